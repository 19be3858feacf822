// Proof of what a client sent to a simulated device, in order: marker
// requests and the device's received list, and the wait past a pause the
// client keeps. Other test folders add tests/core to their include path
// for it.
#pragma once

#include "devsimlogin.h"

#include <dravik.h>

#include <QTimer>

namespace devsimlogin {

// The codes of every text the simulator's device `id` received, in order.
inline QList<int> receivedCodes(const devsim::Simulator &sim, const QString &id)
{
    QList<int> out;
    for (const devsim::ReceivedText &r : sim.received(id))
        out.append(r.code);
    return out;
}

// Marker requests on a device's log-in: a get of a code the client never
// sends, sent when the event loop next runs, so behind what the client sent
// before and the work the loop already held, and ahead of what a timer
// sends later. A log-in's requests reach the device in the order they went
// out and the device notes each before it answers: once the markers are
// answered, all the client sent before them stands ahead of them in the
// device's received list. The device refuses the unknown code, so no part
// of the client acts on the answer.
class Marker : public QObject
{
public:
    static constexpr int kCode = 9901;

    // Counts the answers `watcher` sees from now on.
    explicit Marker(const LoginWatcher &watcher)
        : m_watcher(watcher), m_answeredBefore(watcher.answers(kCode))
    {
    }

    // Sends a marker on `handle` when the event loop next runs; dropped with
    // this object if that comes first.
    void post(int64_t handle)
    {
        ++m_posted;
        QMetaObject::invokeMethod(
            this,
            [this, handle] {
                ++m_run;
                if (QX_Loc_GetDVRConfig(handle, kCode, 0, nullptr, 0, nullptr, -1) != QX_OK)
                    ++m_refused;
            },
            Qt::QueuedConnection);
    }

    // Waits until every marker posted went out and was answered; false when
    // the library refused one or an answer did not come within `waitMs`.
    bool waitAnswered(int waitMs = kWaitMs) const
    {
        const bool settled = QTest::qWaitFor(
            [this] {
                return m_run == m_posted
                       && (m_refused > 0 || m_watcher.answers(kCode) - m_answeredBefore >= m_posted);
            },
            waitMs);
        return settled && m_refused == 0;
    }

    bool postAndWait(int64_t handle, int waitMs = kWaitMs)
    {
        post(handle);
        return waitAnswered(waitMs);
    }

private:
    const LoginWatcher &m_watcher;
    const int m_answeredBefore;
    int m_posted = 0;
    int m_run = 0;
    int m_refused = 0;
};

// Waits until a pause of `ms` the client began before the call has surely
// ended: until a timer of twice its length, started after it, has fired.
inline bool waitPast(int ms, int waitMs = kWaitMs)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(2 * ms);
    return QTest::qWaitFor([&timer] { return !timer.isActive(); }, waitMs);
}

} // namespace devsimlogin
