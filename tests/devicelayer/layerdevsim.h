// Shared by the tests that drive the player-device layer against devsim: a
// simulated device added to the SDK core's registry, logged in and handed
// to the layer, as the main window does.
#pragma once

#include "dravikimpl.h"
#include "global.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "sdkcore.h"

#include <devsim.h>
#include <tessaro.h>

#include <QDir>
#include <QtTest>

#include <memory>

// Processes events until pred holds; false after the limit.
template <class Pred>
bool waitUntil(Pred pred, int limitMs = 20000)
{
    return QTest::qWaitFor(pred, limitMs);
}

// The default scenario on free ports, and the layer set up as the program
// sets it: the database in `folder`, the hooks in the SDK core, OpenGL
// panes. Null (with the reason) when something fails.
inline std::unique_ptr<devsim::Simulator> startLayerSimulator(const QString &folder, QString *error)
{
    devsim::Scenario scenario;
    if (!devsim::Scenario::fromFile(devsim::defaultScenarioPath(), &scenario, error))
        return nullptr;
    scenario.ephemeralPorts = true;
    auto sim = std::make_unique<devsim::Simulator>(scenario);
    if (!sim->start(error))
        return nullptr;
    const QString db = QDir(folder).filePath(QStringLiteral(TESSARO_DB_FILE_NAME));
    if (cms_db_init(QFile::encodeName(db).constData(), 1) != 0) {
        *error = QStringLiteral("cannot open ") + db;
        return nullptr;
    }
    Global::instance()->databasePath = db;
    installPlayerLayerHooks();
    PlayerDevice::setRenderChoice(0);
    return sim;
}

// The record, owned by the registry; null when the device cannot be added
// or logged in.
inline DRV_DEV_INFO *addLayerDevice(devsim::Simulator &sim, SdkCore &core, const QString &id, int kind)
{
    const devsim::Endpoint ep = sim.endpoint(id);
    const devsim::DeviceSpec *spec = sim.scenario().device(id);
    auto *record = new DRV_DEV_INFO;
    record->reset();
    record->kind = kind;
    setFieldText(record->devId, ep.address.toLatin1());
    setFieldText(record->serialId, spec->serial.toLatin1());
    setFieldText(record->name, id.toLatin1());
    record->devicePort = ep.port;
    setFieldText(record->userName, "admin");
    setFieldText(record->password, "724063");
    if (spec->dualLens) {
        record->feature = 1;
        record->channelCount = 2;
    }
    if (core.registry()->addDevice(deviceKey(record), record) != 0) {
        delete record;
        return nullptr;
    }
    if (core.login(record) != 0 || record->loginHandle <= 0)
        return nullptr;
    // Registered before the log-in's events are handled (they are queued).
    Global::instance()->addDevice(record);
    return record;
}
