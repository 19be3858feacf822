/*
 * Repeats a log-in with growing waits, one attempt at a time. The timer starts attemptNow, whose
 * thread stores m_result; its finished signal leads to attemptEnded, which ends the retries or
 * restarts the timer. A set m_thread means an attempt is under way.
 */
#include "platformrelogin.h"

#include "liveclock.h"
#include "loginthread.h"

#include <QThread>

PlatformRelogin::PlatformRelogin(Attempt attempt, QObject *parent)
    : QObject(parent)
    , m_attempt(std::move(attempt))
{
    m_timer = new LiveTimer(kFirstWaitMs, this);
    connect(m_timer, &LiveTimer::timeout, this, &PlatformRelogin::attemptNow);
}

PlatformRelogin::~PlatformRelogin()
{
    stop();
}

void PlatformRelogin::start()
{
    if (m_running)
        return;
    m_running = true;
    m_attempts = 0;
    m_waitMs = kFirstWaitMs;
    m_timer->setInterval(m_waitMs);
    m_timer->start();
}

void PlatformRelogin::stop()
{
    m_running = false;
    m_timer->stop();
    if (m_thread) {
        // Blocks the caller until the attempt returns; the worker uses this object's members, so
        // it must end before they go.
        m_thread->wait();
        m_thread.reset();
    }
}

int PlatformRelogin::nextWaitMs() const
{
    return m_running && m_timer->isActive() ? m_waitMs : 0;
}

void PlatformRelogin::attemptNow()
{
    if (!m_running || m_thread)
        return;
    ++m_attempts;
    QThread *thread = QThread::create([this] { m_result.store(m_attempt ? m_attempt() : -1); });
    m_thread.reset(thread);
    // finished comes from the attempt's thread: queued into this object's,
    // where it may find the attempt stopped meanwhile (and another begun).
    connect(
        thread, &QThread::finished, this,
        [this, thread] {
            if (m_thread.get() == thread)
                attemptEnded();
        },
        Qt::QueuedConnection);
    thread->start();
}

void PlatformRelogin::attemptEnded()
{
    // finished is emitted while the thread is still winding down, and a running QThread must not
    // be deleted.
    m_thread->wait();
    m_thread.reset();
    if (!m_running)
        return;
    const int result = m_result.load();
    if (result == 0) {
        // Cleared before the signal, so a slot may call start() again.
        m_running = false;
        emit loggedIn();
        return;
    }
    if (LoginThread::isFinalResult(result)) {
        m_running = false;
        emit gaveUp(result);
        return;
    }
    // Waits run 2000, 4000, 8000, 16000, 32000, then 60000 instead of 64000.
    m_waitMs = qMin(m_waitMs * 2, kLongestWaitMs);
    m_timer->setInterval(m_waitMs);
    m_timer->start();
    emit attemptFailed(result, m_waitMs);
}
