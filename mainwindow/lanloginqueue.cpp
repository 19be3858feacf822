/*
 * Calls a log-in function for a list of devices, in passes of limited time so that the event loop
 * runs in between. start notes each record with its login handle and runs the first pass at once;
 * the timer triggers further passes until the list is done and finished is emitted.
 */
#include "lanloginqueue.h"

#include "deviceregistry.h"
#include "devinfo.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

int s_passBudgetMs = LanLoginQueue::kPassBudgetMs;

} // namespace

void LanLoginQueue::setPassBudgetMs(int ms)
{
    s_passBudgetMs = ms;
}

LanLoginQueue::LanLoginQueue(QObject *parent) : QObject(parent), m_pass(new QTimer(this))
{
    // Zero: the next pass runs as soon as the event loop has handled what
    // waits, the posted log-in answers and the paint events included.
    m_pass->setSingleShot(true);
    m_pass->setInterval(0);
    connect(m_pass, &QTimer::timeout, this, &LanLoginQueue::runPass);
}

LanLoginQueue::~LanLoginQueue() = default;

void LanLoginQueue::start(DeviceRegistry *registry, const QStringList &keys, LogIn logIn)
{
    stop();
    m_registry = registry;
    m_logIn = std::move(logIn);
    m_entries.reserve(keys.size());
    for (const QString &key : keys) {
        DRV_DEV_INFO *record = nullptr;
        if (m_registry)
            m_registry->findDevice(key, &record);
        if (record)
            m_entries.append({key, record, __atomic_load_n(&record->loginHandle, __ATOMIC_ACQUIRE)});
    }
    runPass();
}

void LanLoginQueue::stop()
{
    m_pass->stop();
    m_entries.clear();
    m_next = 0;
}

void LanLoginQueue::runPass()
{
    QElapsedTimer clock;
    clock.start();
    bool first = true;
    // first grants every pass one log-in even with a budget of 0, so the queue keeps moving.
    while (m_next < m_entries.size() && (first || clock.elapsed() < s_passBudgetMs)) {
        const Entry entry = m_entries.at(m_next++);
        DRV_DEV_INFO *record = nullptr;
        m_registry->findDevice(entry.key, &record);
        // Skips a device that was removed, replaced or given another login handle since start; a
        // skip does not use up the pass's guaranteed log-in.
        if (record != entry.record || __atomic_load_n(&record->loginHandle, __ATOMIC_ACQUIRE) != entry.handle)
            continue;
        first = false;
        m_logIn(record);
    }
    if (m_next < m_entries.size()) {
        m_pass->start();
        return;
    }
    m_entries.clear();
    m_next = 0;
    emit finished();
}
