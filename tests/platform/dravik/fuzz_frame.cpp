// Fuzz target: arbitrary bytes as a TCP stream and as a datagram through the
// frame decoder and every message decoder.
#include "dravik_wire.h"
#include "dravik_wire_replay.h"

#include <cstddef>
#include <cstdint>

using namespace dravik::wire;

namespace {

template <class Msg>
void tryDecode(const FrameView &f)
{
    Msg m;
    if (decodeFrame(f, m)) {
        // Re-encode what was accepted: it must decode to the same frame size.
        const auto again = encodeFrame(f.header.seq, m);
        if (again.size() != kHeaderSize + f.length)
            __builtin_trap();
    }
}

void decodeAll(const FrameView &f)
{
    tryDecode<ErrorMsg>(f);
    tryDecode<LoginRequest>(f);
    tryDecode<LoginReply>(f);
    tryDecode<Event>(f);
    tryDecode<TimeSync>(f);
    tryDecode<Request>(f);
    tryDecode<Response>(f);
    tryDecode<TalkData>(f);
    tryDecode<StreamOpen>(f);
    tryDecode<StreamReply>(f);
    tryDecode<StreamHeaderMsg>(f);
    tryDecode<Media>(f);
    tryDecode<StreamClose>(f);
    tryDecode<DiscoverRequest>(f);
    tryDecode<DiscoverReply>(f);
    tryDecode<ModifyNetRequest>(f);
    tryDecode<ModifyNetReply>(f);
    tryDecode<RestoreRequest>(f);
    tryDecode<RestoreReply>(f);
    tryDecode<PlatformLogin>(f);
    tryDecode<PlatformLoginReply>(f);
    tryDecode<PlatformRequest>(f);
    tryDecode<PlatformReply>(f);
    tryDecode<PlatformMedia>(f);
    tryDecode<PlatformTalkData>(f);
    tryDecode<ReplayOpen>(f);
    tryDecode<ReplayReply>(f);
    tryDecode<ReplayControl>(f);
    tryDecode<ReplayEnd>(f);
    PlatformMessage pm;
    if (decodeFrame(f, pm))
        sanitizePlatformPayload(pm.msgType, pm.payload);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FrameView f;
    if (decodeDatagram(data, size, f) == DecodeError::None)
        decodeAll(f);

    // The same bytes as a stream, in two uneven pieces.
    StreamDecoder d(1u << 20);
    const size_t half = size / 3;
    d.append(data, half);
    while (d.next(f))
        decodeAll(f);
    d.append(data + half, size - half);
    while (d.next(f))
        decodeAll(f);
    return 0;
}
