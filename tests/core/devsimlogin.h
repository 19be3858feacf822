// Devices of the in-process simulator logged in through an SDK core, the
// way the end-to-end tests of every folder above the core need them: the
// simulator started, the record of a scenario device, the receiver that
// notes the log-ins, and the log-in with its wait. Other test folders add
// tests/core to their include path for it.
#pragma once

#include "deviceregistry.h"
#include "devinfo.h"
#include "pavolenevent.h"
#include "sdkcore.h"

#include <devsim.h>
#include <devsimnet.h>
#include <waitreport.h>

#include <QHash>
#include <QSet>
#include <QtTest>

#include <functional>
#include <memory>

namespace devsimlogin {

// Generous: a log-in under a sanitizer run on a loaded machine.
constexpr int kWaitMs = 20000;

using ScenarioEdit = std::function<void(devsim::Scenario &)>;

// The simulator on the scenario file `path` (the default scenario when
// empty) changed by `edit`, on free ports and the program's own addresses
// (testnet.h); null, with the reason in `error`, when the file does not
// load or the simulator does not start.
inline std::unique_ptr<devsim::Simulator> startSimulator(QString *error, const QString &path = QString(),
                                                         const ScenarioEdit &edit = {})
{
    devsim::Scenario scenario;
    if (!devsim::Scenario::fromFile(path.isEmpty() ? devsim::defaultScenarioPath() : path, &scenario, error))
        return nullptr;
    scenario.ephemeralPorts = true;
    if (edit)
        edit(scenario);
    relocateToTestNet(scenario);
    auto sim = std::make_unique<devsim::Simulator>(scenario);
    return sim->start(error) ? std::move(sim) : nullptr;
}

// The scenario file `name` beside the default scenario.
inline QString scenarioFile(const QString &name)
{
    return QFileInfo(devsim::defaultScenarioPath()).dir().filePath(name);
}

// Takes the core's posted events: notes the handles that reported "logged
// in" and counts the answers of each command, then hands every event to
// handle() with its payload untaken.
class LoginWatcher : public QObject
{
public:
    bool loggedIn(int64_t handle) const { return m_loggedIn.contains(handle); }
    // The answers of `command` seen so far, refusals included.
    int answers(int command) const { return m_answers.value(command); }

protected:
    virtual void handle(PavolenEvent *event) { Q_UNUSED(event) }

    void customEvent(QEvent *event) final
    {
        if (!PavolenEvent::isPavolenEvent(event))
            return;
        auto *e = static_cast<PavolenEvent *>(event);
        if (e->eventType() == PE_DeviceEvent) {
            const DeviceEventMsg *message = e->payload<DeviceEventMsg>();
            if (message && message->type == QX_EV_LOGGED_IN)
                m_loggedIn.insert(message->handle);
        } else if (e->eventType() == PE_DeviceResponse) {
            if (const DeviceResponseMsg *message = e->payload<DeviceResponseMsg>())
                ++m_answers[message->command()];
        }
        handle(e);
    }

private:
    QSet<int64_t> m_loggedIn;
    QHash<int, int> m_answers;
};

// Points `record` at the simulator's device `id` (its address and port)
// with the scenario's account; its other fields stay.
inline void setEndpoint(DRV_DEV_INFO *record, const devsim::Simulator &sim, const QString &id)
{
    const devsim::Endpoint ep = sim.endpoint(id);
    setFieldText(record->devId, ep.address.toLatin1());
    record->devicePort = ep.port;
    setFieldText(record->userName, "admin");
    setFieldText(record->password, "724063");
}

// A new record of `kind` for the simulator's device `id`.
inline std::unique_ptr<DRV_DEV_INFO> newRecord(const devsim::Simulator &sim, const QString &id, int kind)
{
    auto record = std::make_unique<DRV_DEV_INFO>();
    record->reset();
    record->kind = kind;
    setEndpoint(record.get(), sim, id);
    return record;
}

// A stream's handle as the core's threads store it (atomically, the open
// runs on the core's own threads): what a test polls while a stream opens.
inline int64_t streamHandle(const DRV_DEV_INFO *record, int stream)
{
    return __atomic_load_n(&record->streams[stream].handle, __ATOMIC_ACQUIRE);
}

// `record` handed to the core's registry under its key; null when the key
// is taken (the record is then deleted).
inline DRV_DEV_INFO *addToRegistry(SdkCore &core, std::unique_ptr<DRV_DEV_INFO> record)
{
    if (core.registry()->addDevice(deviceKey(record.get()), record.get()) != 0)
        return nullptr;
    return record.release();
}

// Logs `record` in and waits until `watcher` has seen the device's answer;
// false when the core refuses the log-in or the answer does not come
// within `waitMs`.
inline bool login(SdkCore &core, DRV_DEV_INFO *record, const LoginWatcher &watcher, int waitMs = kWaitMs)
{
    if (core.login(record) != 0 || record->loginHandle <= 0)
        return false;
    const int64_t handle = record->loginHandle;
    return QTest::qWaitFor([&] { return watcher.loggedIn(handle); }, waitMs);
}

// The simulator's device `id` in the registry and logged in; null when
// either fails.
inline DRV_DEV_INFO *addAndLogin(SdkCore &core, const devsim::Simulator &sim, const QString &id, int kind,
                                 const LoginWatcher &watcher, int waitMs = kWaitMs)
{
    DRV_DEV_INFO *record = addToRegistry(core, newRecord(sim, id, kind));
    return record && login(core, record, watcher, waitMs) ? record : nullptr;
}

// A record's state for a failure message: online, log-in, and each
// stream's handle, player port and who takes it.
inline QString deviceState(const DRV_DEV_INFO *record)
{
    if (!record)
        return QStringLiteral("no record");
    QString text = QStringLiteral("%1: online %2, log-in %3").arg(QString::fromLatin1(fieldText(record->devId)))
                       .arg(record->online).arg(record->loginHandle);
    for (int s = 0; s < 2; ++s) {
        const DevStreamSlot &slot = record->streams[s];
        text += QStringLiteral("; stream %1: handle %2, opened %3, schedule recording %4, manual recording %5, "
                               "viewers %6, error %7")
                    .arg(s).arg(streamHandle(record, s)).arg(slot.opened).arg(slot.scheduleRecording)
                    .arg(slot.manualRecording).arg(slot.viewerCount()).arg(slot.streamError);
    }
    return text;
}

// What the simulator's device `id` sees: up, sessions, streams, log-ins.
inline QString simState(const devsim::Simulator &sim, const QString &id)
{
    const devsim::DeviceStatus s = sim.status(id);
    return QStringLiteral("devsim %1: %2, %3 session(s), %4 stream(s), %5 log-in(s), %6 refused, %7 video frames sent")
        .arg(id, s.up ? QStringLiteral("up") : QStringLiteral("down"))
        .arg(s.sessions).arg(s.streams).arg(s.logins).arg(s.refusedLogins).arg(s.videoFramesSent);
}

} // namespace devsimlogin
