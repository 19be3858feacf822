// Test controls of talk requests and talk audio.
#include "device.h"
#include "platformserver.h"
#include "simcore.h"

namespace devsim {

void Simulator::setTalkOpenText(const QString &deviceId, const QByteArray &text)
{
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            d->talk().openText = text;
    });
}

// Both replies are set within one run() call, so no other work passed to run() comes between the
// two assignments.
void Simulator::setTalkReplies(const QString &deviceId, TalkReply start, TalkReply stop)
{
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId)) {
            d->talk().startReply = start;
            d->talk().stopReply = stop;
        }
    });
}

// Returns a copy of the status, including the packets recorded so far; TalkModel stops adding
// packets at kMaxPackets. An unknown device gives a default status.
TalkStatus Simulator::talk(const QString &deviceId) const
{
    TalkStatus s;
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            s = d->talk().status;
    });
    return s;
}

void Simulator::setStreamAudio(const QString &deviceId, bool on)
{
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            d->setStreamAudio(on);
    });
}

void Simulator::setPlatformTalk(const PlatformTalkAnswer &start, const PlatformTalkAnswer &stop,
                                TalkReply startReply, TalkReply stopReply)
{
    // The platform uses the same TalkModel as the devices but needs no id lookup. Its answers and
    // replies are replaced together, so a test has to pass all four even to change one.
    run([&](SimCore &core) {
        TalkModel &talk = core.platform()->talk();
        talk.startAnswer = start;
        talk.stopAnswer = stop;
        talk.startReply = startReply;
        talk.stopReply = stopReply;
    });
}

TalkStatus Simulator::platformTalk() const
{
    TalkStatus s;
    run([&](SimCore &core) { s = core.platform()->talk().status; });
    return s;
}

} // namespace devsim
