#ifndef PAVOLEN_LIVEVIEW_LIVECLOCK_H
#define PAVOLEN_LIVEVIEW_LIVECLOCK_H

// The timers of the live view's waits (talk cool-down and time-out, patrol,
// a device's pause between two commands) on the client's clock
// (renderclock.h). In the program that is the system clock and LiveTimer
// runs a QTimer; a test makes a ManualLiveClock, and then the client's time
// stands still until the test advances it, which fires the due timers at
// once, in order. The timers are GUI thread only.

#include <QObject>

class QTimer;

class LiveTimer : public QObject
{
    Q_OBJECT
public:
    explicit LiveTimer(int intervalMs, QObject *parent = nullptr);
    ~LiveTimer() override;

    void start();
    void stop();
    // Takes effect at the next start.
    void setInterval(int intervalMs) { m_interval = intervalMs; }
    bool isActive() const { return m_active; }
    int interval() const { return m_interval; }
    qint64 dueMs() const { return m_due; }

signals:
    void timeout();

private:
    friend class ManualLiveClock;
    void fire();

    int m_interval;
    bool m_active = false;
    qint64 m_due = 0;
    QTimer *m_timer = nullptr; // system clock only
};

// The live view's monotonic clock in ms, for what it measures (a manual
// recording's shortest length): a step of the wall clock (renderclock.h)
// does not move it. A ManualLiveClock moves it as it moves the client's
// clock; a test may also replace it alone. Read from any thread.
namespace liveclock {
using SteadyFunction = qint64 (*)();
qint64 steadyMs();
// Returns the function it replaces (null for the system's monotonic clock).
SteadyFunction setSteadyFunction(SteadyFunction steady);
} // namespace liveclock

class ManualLiveClock
{
public:
    explicit ManualLiveClock(qint64 startMs = 1700000000000);
    ~ManualLiveClock(); // the client's clock is what it was before again
    ManualLiveClock(const ManualLiveClock &) = delete;
    ManualLiveClock &operator=(const ManualLiveClock &) = delete;

    qint64 nowMs() const;
    // Moves time on; every timer due by then fires, the earliest first.
    void advance(qint64 ms);
    // The timers started and not yet fired or stopped.
    int pendingTimers() const;

private:
    qint64 (*m_previous)(); // the client's clock before this one
    liveclock::SteadyFunction m_previousSteady;
};

#endif // PAVOLEN_LIVEVIEW_LIVECLOCK_H
