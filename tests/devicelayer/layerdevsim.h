// Shared by the tests that drive the player-device layer against devsim: a
// simulated device added to the SDK core's registry, logged in and handed
// to the layer, as the main window does.
#pragma once

#include "dravikimpl.h"
#include "global.h"

#include "devsimlogin.h"
#include "layertestutil.h"

#include <tessaro.h>

#include <QDir>
#include <QtTest>

#include <memory>

// Processes events until pred holds; false after the limit.
template <class Pred>
bool waitUntil(Pred pred, int limitMs = devsimlogin::kWaitMs)
{
    return QTest::qWaitFor(pred, limitMs);
}

// The default scenario on free ports, and the layer set up as the program
// sets it: the database and folders in `folder`, the hooks in the SDK core,
// OpenGL panes. Null (with the reason) when something fails.
inline std::unique_ptr<devsim::Simulator> startLayerSimulator(const QString &folder, QString *error)
{
    std::unique_ptr<devsim::Simulator> sim = devsimlogin::startSimulator(error);
    if (!sim)
        return nullptr;
    if (!useLayerFolder(folder)) {
        *error = QStringLiteral("cannot use the folder ") + folder;
        return nullptr;
    }
    installPlayerLayerHooks();
    PlayerDevice::setRenderChoice(0);
    return sim;
}

// The record, owned by the registry; null when the device cannot be added
// or logged in.
inline DRV_DEV_INFO *addLayerDevice(devsim::Simulator &sim, SdkCore &core, const QString &id, int kind)
{
    const devsim::DeviceSpec *spec = sim.scenario().device(id);
    auto fresh = devsimlogin::newRecord(sim, id, kind);
    setFieldText(fresh->serialId, spec->serial.toLatin1());
    setFieldText(fresh->name, id.toLatin1());
    if (spec->dualLens) {
        fresh->feature = 1;
        fresh->channelCount = 2;
    }
    DRV_DEV_INFO *record = devsimlogin::addToRegistry(core, std::move(fresh));
    if (!record || core.login(record) != 0 || record->loginHandle <= 0)
        return nullptr;
    // Registered before the log-in's events are handled (they are queued).
    Global::instance()->addDevice(record);
    return record;
}

// The layer's device for the simulator's device `id` once its log-in has
// brought it online; null when it cannot be added or does not come online.
inline PlayerDevicePtr addOnlineLayerDevice(devsim::Simulator &sim, SdkCore &core, const QString &id, int kind)
{
    const DRV_DEV_INFO *record = addLayerDevice(sim, core, id, kind);
    const PlayerDevicePtr d =
        record ? Global::instance()->findDevice(QString::fromLatin1(record->serialId)) : PlayerDevicePtr();
    return d && waitUntil([&] { return bool(d->online); }) ? d : PlayerDevicePtr();
}
