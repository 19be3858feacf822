#ifndef PAVOLEN_CORE_STREAMOPENER_H
#define PAVOLEN_CORE_STREAMOPENER_H

// Where the SDK core opens its LAN streams: the device library's open call
// connects and waits for the device's answer (up to the request time-out),
// so it runs on threads of its own, never on the thread that asked. And the
// pass that reopens the streams that were lost or could not be opened: every
// few seconds, and at once when a device's log-in comes back.
//
// The opener lives on the thread that created it (the GUI thread); jobs and
// soon() may be called from any thread. A job is handed to the open threads
// by a relay thread of the opener's, so the caller never waits while a new
// open thread starts (a wall of 64 panes starts 32 of them).

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>

class StreamOpener : public QObject
{
    Q_OBJECT
public:
    // pass: the reopen pass, run on the opener's thread every intervalMs
    // and after soon().
    StreamOpener(std::function<void()> pass, int intervalMs);
    // Waits for the jobs in flight.
    ~StreamOpener() override;

    // Runs job on one of the opener's threads.
    void run(std::function<void()> job);
    // Runs the reopen pass on the opener's thread as soon as it is free.
    void soon();
    // Blocks until no job runs any more.
    void waitForDone();

private:
    std::function<void()> m_pass;
    QThreadPool m_pool;
    QThreadPool m_relay; // one thread that starts the jobs in m_pool
    QTimer m_timer;
};

#endif // PAVOLEN_CORE_STREAMOPENER_H
