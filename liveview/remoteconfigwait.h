#ifndef PAVOLEN_LIVEVIEW_REMOTECONFIGWAIT_H
#define PAVOLEN_LIVEVIEW_REMOTECONFIGWAIT_H

// The wait of the device tree's "Remote configuration": a camera is asked for
// its network configuration (get 300), and its answer opens the
// configuration dialog in the main window. Meanwhile a wait sign covers the
// tree. The wait ends when the answer came (the main window says so), with
// a message when it does not come within the device library's request
// time-out, or when the device goes offline or is logged in anew before.
// A second request replaces the first. GUI thread only; the deadline runs
// on the live clock (liveclock.h).

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class LiveTimer;
class QLabel;
class QMovie;
class QWidget;
struct DRV_DEV_INFO;

class RemoteConfigWait : public QObject
{
    Q_OBJECT
public:
    // The sign is laid over `tree`; `tell` shows the message of a failed wait.
    RemoteConfigWait(QWidget *tree, std::function<void(const QString &)> tell);
    ~RemoteConfigWait() override;

    // The request of `record` was sent on its log-in.
    void begin(DRV_DEV_INFO *record);
    // An answer 300 of this log-in reached the main window.
    void answered(int64_t loginHandle);
    // The tree refreshed a record's state: a device that went offline or
    // logged in anew gives no answer any more.
    void deviceChanged(DRV_DEV_INFO *record);
    bool isWaiting() const { return m_record != nullptr; }
    QWidget *sign() const { return m_sign; }

private:
    void end();
    void fail(const QString &text);
    void placeSign();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *m_tree;
    std::function<void(const QString &)> m_tell;
    QWidget *m_sign = nullptr;
    QLabel *m_spinner = nullptr;
    QMovie *m_movie = nullptr;
    LiveTimer *m_deadline = nullptr;
    DRV_DEV_INFO *m_record = nullptr;
    int64_t m_loginHandle = 0;
};

#endif // PAVOLEN_LIVEVIEW_REMOTECONFIGWAIT_H
