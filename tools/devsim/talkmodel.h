// How a device (or the platform) answers talk requests, and what talk
// audio it received. Lives on the simulator's I/O thread.
#pragma once

#include "devsim.h"

namespace devsim {

struct TalkModel
{
    static constexpr int kMaxPackets = 4096;

    QByteArray openText = "audiotype=1,samplerate=8000,bits=16,channels=1,";
    TalkReply startReply = TalkReply::Open;
    TalkReply stopReply = TalkReply::Open;
    PlatformTalkAnswer startAnswer;
    PlatformTalkAnswer stopAnswer;
    TalkStatus status;

    void record(const QString &devId, quint32 sequence, quint32 timeMs, const std::string &data)
    {
        if (status.packets.size() >= kMaxPackets)
            return;
        TalkPacketRecord r;
        r.length = int(data.size());
        r.sequence = int(sequence);
        r.timeMs = timeMs;
        r.devId = devId;
        r.data = QByteArray(data.data(), int(data.size()));
        status.packets.append(r);
    }
};

} // namespace devsim
