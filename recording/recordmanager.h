#ifndef PAVOLEN_RECORDING_RECORDMANAGER_H
#define PAVOLEN_RECORDING_RECORDMANAGER_H

// The local-recording engine. This build keeps the user's record schemes
// (read from and stored in the local database); the schedule threads and
// the record writer are not built yet, so frames handed to it are refused
// (inputRecordFrame answers -1 and logs once) and no scheme records.

#include "sdkservices.h"

#include <tessaro.h>

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <atomic>

class RecordManager : public RecordEngine
{
public:
    RecordManager();
    ~RecordManager() override;

    // The SDK core's manager, or null while there is no core.
    static RecordManager *fromSdk();

    // Replaces the list with the user's stored schemes (at most 256); with
    // none stored, creates, stores and lists "Default Strategy". 0; -1 for
    // an empty user name.
    int loadSchemes(const QByteArray &user) override;
    // Fills the defaults of a new scheme. -1 for null, else 0.
    static int initDefaultScheme(RecordScheme *scheme);

    int inputRecordFrame(DRV_DEV_INFO *record, int type, const uint8_t *data, int length,
                         const RecordFrameInfo &info) override;
    bool stopDeviceRecord(DRV_DEV_INFO *record) override;
    void getScheduleNames(QStringList &names) const override;

    int schemeCount() const;
    // Copies the first scheme of that name: 0; -1 null; -2 not found.
    int getScheme(const QByteArray &name, RecordScheme *out) const;
    // Frames refused so far because recording is not available.
    quint64 refusedFrames() const { return m_refused.load(); }

private:
    mutable QMutex m_mutex;
    QList<RecordScheme *> m_schemes; // owned
    QByteArray m_user;
    std::atomic<quint64> m_refused{0};
};

// Lets the SDK core create its RecordManager. Call once at start.
void installRecordManagerForSdk();

#endif // PAVOLEN_RECORDING_RECORDMANAGER_H
