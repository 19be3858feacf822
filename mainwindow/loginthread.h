#ifndef PAVOLEN_MAINWINDOW_LOGINTHREAD_H
#define PAVOLEN_MAINWINDOW_LOGINTHREAD_H

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// Repeats the platform log-in in the background while the log-in dialog is
// shown. Each attempt is announced with send(999) and reported with
// send(result); the thread ends by itself on success or on a result that a
// retry cannot cure, or when asked to stop. It never touches a widget: the
// user name and password of each attempt come from the credentials source,
// which the dialog guards with its own mutex.
class LoginThread : public QThread
{
    Q_OBJECT
public:
    using Credentials = std::function<void(QByteArray *user, QByteArray *password)>;
    using Attempt = std::function<int(const QByteArray &user, const QByteArray &password)>;

    static constexpr int kDefaultIntervalMs = 5000;
    static constexpr int kAnnounce = 999;

    explicit LoginThread(Credentials credentials);
    ~LoginThread() override;

    // Asks the loop to end and wakes it; an attempt under way is finished.
    void requestStop();
    // requestStop(), then waits until the thread has ended.
    void stopAndWait();
    bool stopRequested() const { return m_stop.load() != 0; }

    // Time between the starts of two attempts (tests shorten it).
    void setRetryInterval(int ms) { m_intervalMs = ms; }
    int retryInterval() const { return m_intervalMs; }
    // Starts the loop. delayFirst: the first attempt waits one interval
    // (after a failed direct attempt, so the platform is not asked twice at
    // once); otherwise it is made at once.
    void startRetrying(bool delayFirst = false);
    // Replaces the platform call (tests); the default is platformLogin().
    void setAttempt(Attempt attempt) { m_attempt = std::move(attempt); }

    // True for the platform results after which another attempt is useless:
    // unknown account, refused session, no authorisation code, wrong user
    // name or password, client version no longer served.
    static bool isFinalResult(int result);
    // One platform log-in with the client id of this build; a result of
    // -201 (the platform asks for work mode 0) resets the work mode.
    static int platformLogin(const QByteArray &user, const QByteArray &password);
    static QByteArray clientId();

signals:
    void send(int ret);

protected:
    void run() override;

private:
    Credentials m_credentials;
    Attempt m_attempt;
    std::atomic<int> m_stop{1};
    std::atomic<int> m_intervalMs{kDefaultIntervalMs};
    std::atomic<bool> m_delayFirst{false};
    QMutex m_waitMutex;
    QWaitCondition m_wake;
};

#endif
