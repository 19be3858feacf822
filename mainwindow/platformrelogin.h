#ifndef PAVOLEN_MAINWINDOW_PLATFORMRELOGIN_H
#define PAVOLEN_MAINWINDOW_PLATFORMRELOGIN_H

// Logs the platform account in again after its connection was lost. The
// first attempt follows kFirstWaitMs after start(), each further one twice
// the wait before it, at most kLongestWaitMs, on the live clock
// (liveclock.h), so that a platform that stays away is not asked all the
// time. An attempt waits for the platform (up to the device library's
// request time-out), so it runs on a thread of its own; its result comes
// back on the GUI thread. The retries end on success, on a result that a
// retry cannot cure, or on stop().

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class LiveTimer;
class QThread;

class PlatformRelogin : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFirstWaitMs = 2000;
    static constexpr int kLongestWaitMs = 60000;

    // attempt: one log-in, its platform result (0 success); called on the
    // attempt's thread.
    using Attempt = std::function<int()>;
    explicit PlatformRelogin(Attempt attempt, QObject *parent = nullptr);
    // Waits for an attempt under way.
    ~PlatformRelogin() override;

    // Starts the retries from the first wait; nothing while they run.
    void start();
    // No further attempt; waits for the one under way (its result is dropped).
    void stop();
    bool isRunning() const { return m_running; }
    // The wait before the next attempt (0 while one runs or when stopped).
    int nextWaitMs() const;
    int attempts() const { return m_attempts; }

signals:
    // After each attempt that failed and will be tried again.
    void attemptFailed(int result, int nextWaitMs);
    void loggedIn();
    // A result after which another attempt is useless.
    void gaveUp(int result);

private:
    void attemptNow();
    void attemptEnded();

    Attempt m_attempt;
    LiveTimer *m_timer = nullptr;
    std::unique_ptr<QThread> m_thread;
    std::atomic<int> m_result{0};
    int m_waitMs = kFirstWaitMs;
    int m_attempts = 0;
    bool m_running = false;
};

#endif // PAVOLEN_MAINWINDOW_PLATFORMRELOGIN_H
