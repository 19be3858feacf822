/*
 * Provides one-shot timers and a steady time that follow the real clocks or, while a
 * ManualLiveClock exists, a time moved by hand. The manual clock replaces both time functions and
 * puts the former ones back when it is destroyed. Meanwhile LiveTimer::start queues timers in a
 * shared list instead of starting a QTimer, and advance fires them in order of their due time.
 */
#include "liveclock.h"

#include "renderclock.h"
#include "steadyclock.h"

#include <QList>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

ManualLiveClock *s_manual = nullptr;
QList<LiveTimer *> s_manualTimers; // started timers while a manual clock runs
// The manual clock's time; the renderers read it from their threads.
std::atomic<qint64> s_manualNow{0};

qint64 manualNow()
{
    return s_manualNow.load();
}

std::atomic<liveclock::SteadyFunction> s_steady{nullptr};

} // namespace

namespace liveclock {

qint64 steadyMs()
{
    const SteadyFunction steady = s_steady.load();
    return steady ? steady() : steadyclock::nowMs();
}

// Returns the function it replaces so that the caller can restore it; null stands for steadyclock.
SteadyFunction setSteadyFunction(SteadyFunction steady)
{
    return s_steady.exchange(steady);
}

} // namespace liveclock

LiveTimer::LiveTimer(int intervalMs, QObject *parent)
    : QObject(parent), m_interval(intervalMs)
{
}

LiveTimer::~LiveTimer()
{
    // The list holds plain pointers, so a timer has to leave it before it is gone or advance would
    // use a dead object.
    s_manualTimers.removeAll(this);
}

void LiveTimer::start()
{
    // Stopping first keeps a restarted timer from being in the manual list twice.
    stop();
    m_active = true;
    m_due = renderclock::nowMs() + m_interval;
    if (s_manual) {
        s_manualTimers.append(this);
        return;
    }
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &LiveTimer::fire);
    }
    m_timer->start(m_interval);
}

void LiveTimer::stop()
{
    m_active = false;
    s_manualTimers.removeAll(this);
    if (m_timer)
        m_timer->stop();
}

void LiveTimer::fire()
{
    if (!m_active)
        return;
    // The timer is fully stopped before the signal goes out, so a slot may call start() again and
    // the new run stays in place.
    m_active = false;
    s_manualTimers.removeAll(this);
    emit timeout();
}

ManualLiveClock::ManualLiveClock(qint64 startMs)
{
    s_manualNow.store(startMs);
    s_manual = this;
    m_previous = renderclock::setNowFunction(&manualNow);
    m_previousSteady = liveclock::setSteadyFunction(&manualNow);
}

ManualLiveClock::~ManualLiveClock()
{
    liveclock::setSteadyFunction(m_previousSteady);
    renderclock::setNowFunction(m_previous);
    s_manual = nullptr;
    s_manualTimers.clear();
}

qint64 ManualLiveClock::nowMs() const
{
    return s_manualNow.load();
}

// Searches the list anew after each firing, because a slot may start, stop or delete timers. A 40
// ms timer that restarts itself fires at 40 and 80 during advance(100) from 0 and stays due at
// 120. With equal due times the one started first goes first.
void ManualLiveClock::advance(qint64 ms)
{
    const qint64 end = nowMs() + ms;
    for (;;) {
        LiveTimer *next = nullptr;
        for (LiveTimer *t : qAsConst(s_manualTimers)) {
            if (t->m_due <= end && (!next || t->m_due < next->m_due))
                next = t;
        }
        if (!next)
            break;
        // Time stands at the due moment while the slot runs, and max() keeps an overdue timer from
        // turning it back.
        s_manualNow.store(std::max(nowMs(), next->m_due));
        next->fire();
    }
    s_manualNow.store(end);
}

int ManualLiveClock::pendingTimers() const
{
    return s_manualTimers.size();
}
