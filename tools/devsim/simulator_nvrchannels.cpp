// Test controls of an NVR's channel management.
#include "devsim.h"

#include "device.h"
#include "simcore.h"

namespace devsim {

// The list is empty both for an unknown device and for one with no cameras, so a caller can't tell
// the two apart.
QList<LanCameraSpec> Simulator::lanCameras(const QString &deviceId) const
{
    QList<LanCameraSpec> cameras;
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            cameras = d->config().nvrChannels().cameras();
    });
    return cameras;
}

// An unknown id gives an empty list here too.
QList<ChannelSpec> Simulator::nvrChannels(const QString &deviceId) const
{
    QList<ChannelSpec> channels;
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            channels = d->config().channels();
    });
    return channels;
}

} // namespace devsim
