#include "streamopener.h"

#include <QMetaObject>

namespace {

// One device that holds its answer back must not hold up the opens of the
// others: a wall of 64 panes opens at most 128 streams.
constexpr int kOpenThreads = 32;

} // namespace

StreamOpener::StreamOpener(std::function<void()> pass, int intervalMs)
    : m_pass(std::move(pass))
{
    m_pool.setMaxThreadCount(kOpenThreads);
    m_pool.setExpiryTimeout(30000);
    // The relay's thread stays: starting it is what the callers must not
    // wait for.
    m_relay.setMaxThreadCount(1);
    m_relay.setExpiryTimeout(-1);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_pass(); });
    m_timer.start();
}

StreamOpener::~StreamOpener()
{
    m_timer.stop();
    waitForDone();
}

void StreamOpener::run(std::function<void()> job)
{
    m_relay.start([this, job = std::move(job)]() mutable { m_pool.start(std::move(job)); });
}

void StreamOpener::soon()
{
    QMetaObject::invokeMethod(this, [this] { m_pass(); }, Qt::QueuedConnection);
}

void StreamOpener::waitForDone()
{
    // A job may hand on another job (through run()) while the open threads
    // are waited for: wait until neither holds one.
    do {
        m_relay.waitForDone();
        m_pool.waitForDone();
    } while (m_relay.activeThreadCount() > 0);
}
