#include "liveclock.h"

#include <QDateTime>
#include <QList>
#include <QTimer>

namespace {

ManualLiveClock *s_manual = nullptr;
QList<LiveTimer *> s_manualTimers; // started timers while a manual clock runs

} // namespace

qint64 liveclock::nowMs()
{
    return s_manual ? s_manual->nowMs() : QDateTime::currentMSecsSinceEpoch();
}

LiveTimer::LiveTimer(int intervalMs, QObject *parent)
    : QObject(parent), m_interval(intervalMs)
{
}

LiveTimer::~LiveTimer()
{
    s_manualTimers.removeAll(this);
}

void LiveTimer::start()
{
    stop();
    m_active = true;
    m_due = liveclock::nowMs() + m_interval;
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
    m_active = false;
    s_manualTimers.removeAll(this);
    emit timeout();
}

ManualLiveClock::ManualLiveClock(qint64 startMs)
    : m_now(startMs)
{
    s_manual = this;
}

ManualLiveClock::~ManualLiveClock()
{
    s_manual = nullptr;
    s_manualTimers.clear();
}

void ManualLiveClock::advance(qint64 ms)
{
    const qint64 end = m_now + ms;
    for (;;) {
        LiveTimer *next = nullptr;
        for (LiveTimer *t : qAsConst(s_manualTimers)) {
            if (t->m_due <= end && (!next || t->m_due < next->m_due))
                next = t;
        }
        if (!next)
            break;
        m_now = std::max(m_now, next->m_due);
        next->fire();
    }
    m_now = end;
}

int ManualLiveClock::pendingTimers() const
{
    return s_manualTimers.size();
}
