// Test controls of an NVR's channel, platform-access and storage settings.
#include "devsim.h"

#include "device.h"
#include "simcore.h"

namespace devsim {

void Simulator::setFormatPolls(const QString &deviceId, int polls)
{
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            d->config().nvrMedia().formatPolls = qMax(1, polls);
    });
}

} // namespace devsim
