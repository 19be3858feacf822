#include "remoteconfigstore.h"

RemoteConfigStore &RemoteConfigStore::instance()
{
    static RemoteConfigStore store;
    return store;
}

void RemoteConfigStore::parseResponse(const QByteArray &text, int command)
{
    QMutexLocker lock(&m_mutex);
    m_answers.insert(command, text);
}

QByteArray RemoteConfigStore::answer(int command) const
{
    QMutexLocker lock(&m_mutex);
    return m_answers.value(command);
}
