// Shared by the tests that drive the player-device layer against devsim: a
// simulated device added to the SDK core's registry, logged in and handed
// to the layer, as the main window does.
#pragma once

#include "global.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "sdkcore.h"

#include <devsim.h>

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
