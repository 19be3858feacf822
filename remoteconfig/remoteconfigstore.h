#ifndef PAVOLEN_REMOTECONFIG_REMOTECONFIGSTORE_H
#define PAVOLEN_REMOTECONFIG_REMOTECONFIGSTORE_H

#include <QByteArray>
#include <QMap>
#include <QMutex>

// The answers of the configuration commands, one per command. This build
// keeps each answer's text; the per-family records come with the pages.
class RemoteConfigStore
{
public:
    static RemoteConfigStore &instance();
    void parseResponse(const QByteArray &text, int command);
    QByteArray answer(int command) const;

private:
    mutable QMutex m_mutex;
    QMap<int, QByteArray> m_answers;
};

#endif
