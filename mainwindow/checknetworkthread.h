#ifndef PAVOLEN_MAINWINDOW_CHECKNETWORKTHREAD_H
#define PAVOLEN_MAINWINDOW_CHECKNETWORKTHREAD_H

#include <QEvent>
#include <QThread>

#include <functional>

// The result of one reachability probe, posted to the page.
class MyEvent : public QEvent
{
public:
    static constexpr int kType = 3021;
    MyEvent(int type, int online)
        : QEvent(QEvent::Type(type))
        , online(online)
        , type(type)
    {
    }
    int online; // 1 when the probe saw an answer
    int type;
};

// Runs one reachability probe (a ping of the probe host of the settings)
// and posts the result to its receiver as a MyEvent.
class CheckNetworkThread : public QThread
{
    Q_OBJECT
public:
    explicit CheckNetworkThread(QObject *receiver);
    ~CheckNetworkThread() override;

    // Test seam: the probe the thread runs instead of the ping.
    using Probe = std::function<bool()>;
    static void setProbe(Probe probe);

protected:
    void run() override;

private:
    QObject *m_receiver;
};

#endif
