// Fuzz target: a stream header and the packets that follow it, through a
// playing port.
//
// Input layout:
//   byte 0      header form: 0 LAN video block (536), 1 platform video
//               header (316), 2 LAN audio block (276), 3 platform audio (56)
//   byte 1      bit 0 set: replace the codec name by a known one, chosen by
//               the upper bits (so the fuzzer gets past the name check)
//   then        the header bytes (missing bytes read as 0)
//   then        packets: 16-bit little-endian length, then the bytes
#include "lumeno.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

volatile uint32_t g_sink;

int touchFrame(int, const YuvFrame* f, void*)
{
    // Read the last byte of every plane: out-of-bounds planes show up here.
    uint32_t sum = 0;
    if (f->kind == LM_FRAME_YUV420 && f->width > 0 && f->height > 0) {
        sum += f->data[0][size_t(f->height - 1) * size_t(f->lineSize[0]) + size_t(f->width - 1)];
        const int ch = (f->height + 1) / 2;
        if (f->lineSize[2] > 0) {
            sum += f->data[1][size_t(ch - 1) * size_t(f->lineSize[1]) + size_t((f->width + 1) / 2 - 1)];
            sum += f->data[2][size_t(ch - 1) * size_t(f->lineSize[2]) + size_t((f->width + 1) / 2 - 1)];
        } else {
            sum += f->data[1][size_t(ch - 1) * size_t(f->lineSize[1]) + size_t(f->width - 1)];
        }
    } else if (f->kind == LM_FRAME_PCM && f->pcmLength > 0) {
        sum += f->data[0][f->pcmLength - 1];
    }
    g_sink = g_sink + sum;
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (LM_Init(), true);
    (void)started;
    if (size < 2)
        return 0;
    static const int kSizes[4] = {536, 316, 276, 56};
    static const char* kCodecs[6] = {"H264", "H265", "G711A", "G711U", "AAC", "PCM"};
    const int form = data[0] % 4;
    const int kind = form < 2 ? LM_STREAM_VIDEO : LM_STREAM_AUDIO;
    const size_t headerSize = size_t(kSizes[form]);
    std::vector<uint8_t> header(headerSize, 0);
    const size_t avail = size - 2;
    std::memcpy(header.data(), data + 2, avail < headerSize ? avail : headerSize);
    if (data[1] & 1) {
        char* codec = reinterpret_cast<char*>(header.data() + (form % 2 == 0 ? 0 : 4));
        std::memset(codec, 0, 32);
        std::snprintf(codec, 32, "%s", kCodecs[(data[1] >> 1) % 6]);
    }
    size_t at = 2 + headerSize;

    const int port = LM_GetPort();
    if (port < 1)
        return 0;
    if (LM_OpenStream(port, header.data(), int(headerSize), kind, 1000) == LM_OK) {
        LM_SetDecodeCallBack(port, touchFrame, nullptr);
        LM_SetDecodeThread(port, 1);
        LM_Play(port, 0);
        int timeStamp = 0;
        while (at + 2 <= size) {
            size_t len = size_t(data[at]) | size_t(data[at + 1]) << 8;
            at += 2;
            if (len > size - at)
                len = size - at;
            if (kind == LM_STREAM_VIDEO)
                LM_InputVideoData(port, data + at, int(len), 0, timeStamp);
            else
                LM_InputAudioData(port, data + at, int(len), timeStamp);
            timeStamp += 40;
            at += len;
        }
        LM_WaitIdle(port, 60000);
    }
    LM_FreePort(port);
    return 0;
}
