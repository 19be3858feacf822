// Test controls of the devices' PTZ side.
#include "device.h"
#include "simcore.h"

namespace devsim {

// An unknown device id is ignored without any sign to the caller, so a mistyped id looks like a
// reply that was set.
void Simulator::setPtzReply(const QString &deviceId, const QByteArray &command, const QByteArray &reply, int times)
{
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            d->ptzDevice().setReply(command, reply, times);
    });
}

void Simulator::clearPtzReplies(const QString &deviceId)
{
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            d->ptzDevice().clearReplies();
    });
}

// The state is copied out inside run(); an unknown device gives a default-constructed PtzSpec.
PtzSpec Simulator::ptzState(const QString &deviceId, int channel) const
{
    PtzSpec state;
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            state = d->ptz(channel).state;
    });
    return state;
}

} // namespace devsim
