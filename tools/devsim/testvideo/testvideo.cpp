/*
 * Encodes three-second loops of H.264 or H.265 test pictures and of an A-law tone, and reads the
 * frame number back from decoded pictures. The two get() functions check their parameters, look in
 * a process-wide cache under a mutex and run an encoder struct on a miss, so callers with equal
 * parameters share one constant object. The video encoder paints each frame into tightly packed
 * planes, copies them into a libavcodec frame and collects the packets. Painting and readCounter()
 * rely on the same cell geometry and luma levels, so these must change together. The fill
 * functions describe a finished loop in the stream and player structs.
 */
#include "testvideo.h"

#include "lumeno.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

namespace devsim {

namespace {

// Three whole key-frame intervals, with key frames at 0, 25 and 50, so a repeated loop starts on a
// key frame again.
constexpr int kLoopFrames = 75; // 3 s at 25 fps
constexpr int kFps = 25;
// The x264 and x265 option strings in encode() spell out 25 as well; change them together with
// this.
constexpr int kGop = 25;

struct Yuv {
    uint8_t y, u, v;
};

constexpr Yuv kBars[8] = {
    {235, 128, 128}, {210, 16, 146}, {170, 166, 16}, {145, 54, 34},
    {106, 202, 222}, {81, 90, 240},  {41, 240, 110}, {16, 128, 128},
};

// readCounter() accepts 88 to 168 for this grey, which leaves room for coding loss.
constexpr uint8_t kGuardY = 128;

// The low bit is cleared because fillRect() needs even edges. For height 1080 the band runs from
// 404 (405 rounded down) to 674, and the bars start at 810.
int bandTop(int height) { return (height * 3 / 8) & ~1; }
int bandBottom(int height) { return (height * 5 / 8) & ~1; }
int barsTop(int height) { return (height * 3 / 4) & ~1; }

void fillRect(uint8_t* y, uint8_t* u, uint8_t* v, int width, int x0, int y0, int w, int h, Yuv c)
{
    // x0, y0, w, h are even, so the chroma rectangle is exact.
    for (int row = y0; row < y0 + h; ++row)
        std::memset(y + size_t(row) * width + x0, c.y, size_t(w));
    // The chroma planes have half the width and height and no padding, so their row step is width
    // / 2.
    const int cw = width / 2;
    for (int row = y0 / 2; row < (y0 + h) / 2; ++row) {
        std::memset(u + size_t(row) * cw + x0 / 2, c.u, size_t(w / 2));
        std::memset(v + size_t(row) * cw + x0 / 2, c.v, size_t(w / 2));
    }
}

// Returns the units with a four-byte start code each, whatever code length the input used, or an
// empty vector if there are none.
std::vector<uint8_t> parameterSets(const uint8_t* data, size_t size, bool hevc)
{
    // Collects the parameter set units of an Annex B access unit.
    std::vector<uint8_t> out;
    // Gives the length of the start code at i, or 0 if none begins there. The size checks come
    // first, so no read passes the end.
    auto startAt = [&](size_t i) -> size_t {
        if (i + 3 <= size && data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1)
            return 3;
        if (i + 4 <= size && data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 0 && data[i + 3] == 1)
            return 4;
        return 0;
    };
    size_t i = 0;
    while (i < size) {
        const size_t sc = startAt(i);
        if (!sc) {
            ++i;
            continue;
        }
        const size_t begin = i + sc;
        // The unit ends where the next start code begins. A four-byte code is found at its first
        // zero, so that zero isn't taken as part of this unit.
        size_t end = begin;
        while (end < size && !startAt(end))
            ++end;
        if (begin < end) {
            // H.265 keeps the type in bits 1 to 6 of the first byte, where 32 to 34 are VPS, SPS
            // and PPS. H.264 uses the low five bits, with 7 for SPS and 8 for PPS: 0x67 & 0x1f is
            // 7.
            const int type = hevc ? (data[begin] >> 1) & 0x3f : data[begin] & 0x1f;
            if (hevc ? (type >= 32 && type <= 34) : (type == 7 || type == 8)) {
                static const uint8_t code[4] = {0, 0, 0, 1};
                out.insert(out.end(), code, code + 4);
                out.insert(out.end(), data + begin, data + end);
            }
        }
        i = end;
    }
    return out;
}

} // namespace

// Builds one loop; a struct so it can reach the private members.
struct TestVideoEncoder {
    // Returns null on any failure. A bit rate of 0 selects the plain picture at constant quality,
    // a positive one the textured picture at constant bit rate.
    static std::shared_ptr<TestVideo> encode(int width, int height, TestVideo::Codec which, int bitRateKbps)
    {
        const bool realistic = bitRateKbps > 0;
        const bool hevc = which == TestVideo::Codec::H265;
        const char* encoderName = hevc ? "libx265" : "libx264";
        const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
        if (!codec) {
            std::fprintf(stderr, "testvideo: the %s encoder is not available\n", encoderName);
            return nullptr;
        }
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        AVFrame* frame = av_frame_alloc();
        AVPacket* pkt = av_packet_alloc();
        auto video = std::make_shared<TestVideo>();
        video->m_codec = which;
        video->m_width = width;
        video->m_height = height;
        video->m_fps = kFps;
        video->m_gop = kGop;
        video->m_bitRateKbps = bitRateKbps;
        // From here on failures clear ok instead of returning, so every path reaches the frees
        // below, which accept null pointers.
        bool ok = ctx && frame && pkt;
        if (ok) {
            ctx->width = width;
            ctx->height = height;
            ctx->pix_fmt = AV_PIX_FMT_YUV420P;
            ctx->time_base = AVRational{1, kFps};
            ctx->framerate = AVRational{kFps, 1};
            ctx->gop_size = kGop;
            ctx->keyint_min = kGop;
            // Without B-frames packets come out in display order, so the position in m_packets
            // matches the frame number.
            ctx->max_b_frames = 0;
            ctx->thread_count = 4;
            if (realistic) {
                // A camera's encoder: CABAC and deblocking on (what the
                // decoder pays for), constant bit rate over one second.
                const int64_t rate = int64_t(bitRateKbps) * 1000;
                ctx->bit_rate = rate;
                ctx->rc_max_rate = rate;
                ctx->rc_min_rate = rate;
                // One second's worth of bits. get() caps the rate at 100000 kbit/s, so the value,
                // at most 100,000,000, fits an int.
                ctx->rc_buffer_size = int(rate);
                av_opt_set(ctx->priv_data, "preset", "veryfast", 0);
                av_opt_set(ctx->priv_data, "tune", "zerolatency", 0);
                av_opt_set(ctx->priv_data, "nal-hrd", "cbr", 0);
            } else {
                av_opt_set(ctx->priv_data, "preset", "ultrafast", 0);
                av_opt_set(ctx->priv_data, "tune", "zerolatency", 0);
                av_opt_set(ctx->priv_data, "crf", "20", 0);
            }
            // One slice per picture, fixed key-frame cadence, headers before
            // every key frame so a receiver can start at any second.
            if (hevc)
                av_opt_set(ctx->priv_data, "x265-params",
                           "log-level=error:scenecut=0:repeat-headers=1:keyint=25:min-keyint=25:bframes=0:"
                           "open-gop=0:frame-threads=1:sao=0",
                           0);
            else
                av_opt_set(ctx->priv_data, "x264-params",
                           "scenecut=0:sliced-threads=0:repeat-headers=1:keyint=25:min-keyint=25", 0);
            ok = avcodec_open2(ctx, codec, nullptr) >= 0;
        }
        if (ok) {
            frame->format = AV_PIX_FMT_YUV420P;
            frame->width = width;
            frame->height = height;
            ok = av_frame_get_buffer(frame, 0) >= 0;
        }
        std::vector<uint8_t> y(size_t(width) * height), u(size_t(width / 2) * (height / 2)),
            v(size_t(width / 2) * (height / 2));
        // Takes out the packets that are ready. EAGAIN means the encoder wants another frame and
        // EOF that it is flushed; both are normal ends, while other errors clear ok.
        auto drain = [&]() {
            while (ok) {
                const int r = avcodec_receive_packet(ctx, pkt);
                if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                    return;
                if (r < 0) {
                    ok = false;
                    return;
                }
                TestPacket p;
                p.data.assign(pkt->data, pkt->data + pkt->size);
                p.key = (pkt->flags & AV_PKT_FLAG_KEY) != 0;
                // With a time base of 1/25 the pts is the frame number: frame 26 gets 26 * 1000 /
                // 25 = 1040 ms.
                p.index = int(pkt->pts);
                p.ptsMs = int64_t(pkt->pts) * 1000 / kFps;
                // repeat-headers puts the parameter sets into the key packets themselves, so the
                // first one supplies the extra data.
                if (p.key && video->m_extraData.empty())
                    video->m_extraData = parameterSets(p.data.data(), p.data.size(), hevc);
                video->m_packets.push_back(std::move(p));
                av_packet_unref(pkt);
            }
        };
        for (int i = 0; ok && i < kLoopFrames; ++i) {
            if (realistic)
                TestVideo::paintTextured(i, width, height, y.data(), u.data(), v.data());
            else
                TestVideo::paint(i, width, height, y.data(), u.data(), v.data());
            // The encoder may still hold a reference to the previous picture's buffer; this gives
            // the frame its own copy before it is overwritten.
            ok = av_frame_make_writable(frame) >= 0;
            if (!ok)
                break;
            // Copied row by row because libavcodec may pad its rows, so linesize can exceed the
            // width.
            for (int row = 0; row < height; ++row)
                std::memcpy(frame->data[0] + size_t(row) * frame->linesize[0], y.data() + size_t(row) * width, size_t(width));
            for (int row = 0; row < height / 2; ++row) {
                std::memcpy(frame->data[1] + size_t(row) * frame->linesize[1], u.data() + size_t(row) * (width / 2), size_t(width / 2));
                std::memcpy(frame->data[2] + size_t(row) * frame->linesize[2], v.data() + size_t(row) * (width / 2), size_t(width / 2));
            }
            frame->pts = i;
            ok = avcodec_send_frame(ctx, frame) >= 0;
            drain();
        }
        if (ok) {
            // A null frame starts the flush; the drain after it fetches pictures the encoder still
            // held back.
            avcodec_send_frame(ctx, nullptr);
            drain();
        }
        av_packet_free(&pkt);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
        // A loop with a frame missing would break the link between packet position and counter, so
        // anything but 75 packets counts as failure.
        if (!ok || int(video->m_packets.size()) != kLoopFrames || video->m_extraData.empty()) {
            std::fprintf(stderr, "testvideo: encoding %s %dx%d failed\n", encoderName, width, height);
            return nullptr;
        }
        return video;
    }
};

struct TestAudioEncoder {
    static std::shared_ptr<TestAudio> encode(int packetMs)
    {
        auto audio = std::make_shared<TestAudio>();
        audio->m_packetMs = packetMs;
        const int perPacket = audio->samplesPerPacket();
        // Three seconds, as long as the video loop.
        const int total = TestAudio::kSampleRate * 3;
        audio->m_pcm.resize(size_t(total));
        // 440 Hz over three seconds is 1320 whole periods, so the end of the samples joins the
        // start without a jump.
        for (int i = 0; i < total; ++i)
            audio->m_pcm[size_t(i)] = int16_t(std::lround(8000.0 * std::sin(2.0 * 3.14159265358979323846 * 440.0 * i / TestAudio::kSampleRate)));

        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_ALAW);
        AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
        AVFrame* frame = av_frame_alloc();
        AVPacket* pkt = av_packet_alloc();
        bool ok = ctx && frame && pkt;
        if (ok) {
            ctx->sample_rate = TestAudio::kSampleRate;
            ctx->sample_fmt = AV_SAMPLE_FMT_S16;
            av_channel_layout_default(&ctx->ch_layout, 1);
            ok = avcodec_open2(ctx, codec, nullptr) >= 0;
        }
        // Steps through whole packets; a remainder shorter than one packet would stay unencoded.
        for (int at = 0; ok && at + perPacket <= total; at += perPacket) {
            // av_frame_unref() below resets the frame, so its format, size and channel layout are
            // set again for each packet before the buffer is allocated.
            frame->format = AV_SAMPLE_FMT_S16;
            frame->nb_samples = perPacket;
            frame->sample_rate = TestAudio::kSampleRate;
            av_channel_layout_default(&frame->ch_layout, 1);
            ok = av_frame_get_buffer(frame, 0) >= 0;
            if (!ok)
                break;
            std::memcpy(frame->data[0], audio->m_pcm.data() + at, size_t(perPacket) * 2);
            ok = avcodec_send_frame(ctx, frame) >= 0;
            av_frame_unref(frame);
            while (ok && avcodec_receive_packet(ctx, pkt) >= 0) {
                audio->m_packets.emplace_back(pkt->data, pkt->data + pkt->size);
                av_packet_unref(pkt);
            }
        }
        av_packet_free(&pkt);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
        if (!ok || audio->m_packets.empty())
            return nullptr;
        return audio;
    }
};

// Moves the marker from the left edge at frame 0 to the right edge at frame 74, at even positions.
// At 1920x1080 the size is 134, y is 472 and the travel 1786, so frame 37 gives x = 893, rounded
// down to 892.
MarkerRect TestVideo::markerFor(int index, int width, int height)
{
    MarkerRect m;
    m.size = std::max(8, (height / 8) & ~1);
    const int top = bandTop(height), bottom = bandBottom(height);
    m.y = (top + (bottom - top - m.size) / 2) & ~1;
    const int travel = std::max(0, width - m.size);
    // The second modulo brings negative indices into range: -1 becomes 74.
    const int i = ((index % kLoopFrames) + kLoopFrames) % kLoopFrames;
    m.x = (travel * i / (kLoopFrames - 1)) & ~1;
    return m;
}

int TestVideo::cellSize(int height)
{
    // A multiple of 8 and at least 8, so cell edges are even as fillRect() needs: height 1080
    // gives 24, 480 gives 10, rounded down to 8. At the smallest height, 64, the three counter
    // rows end at 24, just where the band starts.
    return std::max(8, (height / 45) / 8 * 8);
}

// Order matters: the background covers the whole picture first and the counter, band, marker and
// bars are drawn over it.
void TestVideo::paint(int index, int width, int height, uint8_t* y, uint8_t* u, uint8_t* v)
{
    const int cw = width / 2;
    // Background: a luma ramp scrolling left by 4 pixels a frame, with a
    // fine diagonal texture, so every frame carries real motion to decode.
    const int frameIndex = ((index % kLoopFrames) + kLoopFrames) % kLoopFrames;
    const int shift = frameIndex * 4;
    for (int row = 0; row < height; ++row) {
        uint8_t* line = y + size_t(row) * width;
        // The ramp spans 60 to 179 and the texture adds 0 to 7, so the sum stays at or below 186
        // and can't overflow a byte.
        for (int x = 0; x < width; ++x)
            line[x] = uint8_t(60 + ((x + shift) % width) * 120 / width + (((x + row + shift) >> 2) & 7));
    }
    std::memset(u, 128, size_t(cw) * (height / 2));
    std::memset(v, 128, size_t(cw) * (height / 2));

    // Counter cells on a grey guard band.
    const int cell = cellSize(height);
    fillRect(y, u, v, width, 0, 0, width, 3 * cell, Yuv{kGuardY, 128, 128});
    // The most significant bit is leftmost. Cells start one cell in from the edge, leaving grey
    // for readCounter() to check.
    for (int bit = 0; bit < kCounterBits; ++bit) {
        const bool on = (frameIndex >> (kCounterBits - 1 - bit)) & 1;
        fillRect(y, u, v, width, cell * (1 + bit), cell, cell, cell,
                 Yuv{on ? kCellOnY : kCellOffY, 128, 128});
    }

    // The dark band and the moving marker.
    fillRect(y, u, v, width, 0, bandTop(height), width, bandBottom(height) - bandTop(height), Yuv{kBandY, 128, 128});
    const MarkerRect m = markerFor(index, width, height);
    fillRect(y, u, v, width, m.x, m.y, m.size, m.size, Yuv{kMarkerY, kMarkerU, kMarkerV});

    // Colour bars.
    const int top = barsTop(height);
    // Neighbouring bars compute their common edge with the same formula, so rounding leaves no gap
    // or overlap. At width 100 the first bar is 0 to 12 and the second 12 to 24.
    for (int b = 0; b < 8; ++b) {
        const int x0 = (width * b / 8) & ~1;
        const int x1 = (width * (b + 1) / 8) & ~1;
        fillRect(y, u, v, width, x0, top, x1 - x0, height - top, kBars[b]);
    }
}

namespace {

// A fixed pseudo-random value per position: the texture's grain.
inline uint32_t grain(uint32_t x, uint32_t y)
{
    // Unsigned arithmetic wraps by definition, so a position gives the same grain on every run.
    uint32_t h = x * 73856093u ^ y * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

} // namespace

void TestVideo::paintTextured(int index, int width, int height, uint8_t* y, uint8_t* u, uint8_t* v)
{
    paint(index, width, height, y, u, v);
    const int frameIndex = ((index % kLoopFrames) + kLoopFrames) % kLoopFrames;
    const int cw = width / 2;
    const int cell = cellSize(height);
    // The texture moves 3 pixels right and 1 down a frame over the
    // background between the counter row and the band, and between the
    // band and the bars.
    const int dx = frameIndex * 3, dy = frameIndex;
    // The counter rows, band and bars are left out, so the texture can't disturb the counter or
    // marker.
    auto texture = [&](int row0, int row1) {
        for (int row = row0; row < row1; ++row) {
            uint8_t* line = y + size_t(row) * width;
            for (int x = 0; x < width; ++x) {
                // Dividing by 2 makes grains of 2x2 pixels. Left of the starting point x - dx is
                // negative; the cast wraps it to a large number, which is still a valid input to
                // the hash.
                const uint32_t g = grain(uint32_t(x - dx) / 2, uint32_t(row - dy) / 2);
                // Adds -40 to 40 to the background and keeps luma within the 16 to 235 video
                // range.
                line[x] = uint8_t(std::clamp(int(line[x]) + int(g % 81) - 40, 16, 235));
            }
        }
        for (int row = row0 / 2; row < row1 / 2; ++row) {
            for (int x = 0; x < cw; ++x) {
                // Chroma positions are doubled to luma units so that colour moves with the luma
                // texture. The added 7919 picks other grain values than luma uses.
                const uint32_t g = grain(uint32_t(x * 2 - dx) / 4 + 7919u, uint32_t(row * 2 - dy) / 4);
                u[size_t(row) * cw + x] = uint8_t(128 + int(g % 33) - 16);
                v[size_t(row) * cw + x] = uint8_t(128 + int((g >> 8) % 33) - 16);
            }
        }
    };
    texture(3 * cell, bandTop(height));
    texture(bandBottom(height), barsTop(height));
    // Sensor noise, new every frame, over the whole luma plane.
    uint32_t seed = 0x9e3779b9u * uint32_t(frameIndex + 1);
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i) {
        // A linear congruential step modulo 2^32. The noise uses the top byte because the low bits
        // of such a generator repeat quickly. Seeding from the frame index makes a frame's noise
        // the same in each encoding.
        seed = seed * 1664525u + 1013904223u;
        // The noise of -3 to 3 also covers the counter cells, well inside the tolerances of
        // readCounter().
        y[i] = uint8_t(std::clamp(int(y[i]) + int((seed >> 24) % 7) - 3, 16, 235));
    }
}

// Average over the loop in bits per second: 750,000 bytes in 75 packets at 25 fps give 750,000 * 8
// * 25 / 75 = 2,000,000.
int64_t TestVideo::measuredBitRate() const
{
    int64_t bytes = 0;
    for (const TestPacket& p : m_packets)
        bytes += int64_t(p.data.size());
    return m_packets.empty() ? 0 : bytes * 8 * m_fps / int64_t(m_packets.size());
}

// Returns the frame number within the loop, not a running count, or -1 if the picture is too small
// or the cells can't be read clearly. Width and height must be those the picture was painted with,
// since the cell size follows from the height.
int TestVideo::readCounter(const uint8_t* luma, int lineSize, int width, int height)
{
    if (!luma || width < 64 || height < 64 || lineSize < width)
        return -1;
    const int cell = cellSize(height);
    // Room for the counter bits plus a guard cell on either side.
    if (cell * (kCounterBits + 2) > width)
        return -1;
    auto at = [&](int x, int yy) { return int(luma[size_t(yy) * lineSize + x]); };
    // The guard band left of the first cell must be grey.
    if (std::abs(at(cell / 2, cell + cell / 2) - kGuardY) > 40)
        return -1;
    int value = 0;
    for (int bit = 0; bit < kCounterBits; ++bit) {
        const int cx = cell * (1 + bit) + cell / 2;
        const int cy = cell + cell / 2;
        // Averages the four pixels around the cell's centre, away from edges blurred by coding.
        const int sample = (at(cx - 1, cy - 1) + at(cx, cy - 1) + at(cx - 1, cy) + at(cx, cy)) / 4;
        // Shifts bits in from the most significant: 1, 1, 0, 1, 0 builds 1, 3, 6, 13, 26. A sample
        // from 70 to 180 is neither level and rejects the whole reading rather than guess a bit.
        if (sample > 180)
            value = (value << 1) | 1;
        else if (sample < 70)
            value <<= 1;
        else
            return -1;
    }
    return value;
}

void TestVideo::fillVideoBlock(StreamVideoBlock* block) const
{
    std::memset(block, 0, sizeof(*block));
    std::snprintf(block->codec, sizeof(block->codec), "%s", codecName());
    block->width = m_width;
    block->height = m_height;
    block->frameRate = m_fps;
    block->keyFrameInterval = m_gop;
    // Copies no more than the field holds; extraDataLength gives the number of bytes actually
    // copied.
    const size_t n = std::min(m_extraData.size(), sizeof(block->extraData));
    std::memcpy(block->extraData, m_extraData.data(), n);
    block->extraDataLength = int32_t(n);
}

void TestVideo::fillPlayerHeader(PlayerVideoHeader* header) const
{
    std::memset(header, 0, sizeof(*header));
    std::snprintf(header->codec, sizeof(header->codec), "%s", codecName());
    header->width = m_width;
    header->height = m_height;
    header->frameRate = m_fps;
    // The frame rate in quarter frames, so 25 fps is written as 100.
    header->frameRateX4 = m_fps * 4;
    header->keyFrameInterval = m_gop;
    const size_t n = std::min(m_extraData.size(), sizeof(header->extraData));
    std::memcpy(header->extraData, m_extraData.data(), n);
    header->extraDataLength = int32_t(n);
}

std::shared_ptr<const TestVideo> TestVideo::get(int width, int height, Codec codec, int bitRateKbps)
{
    // Odd sizes are refused because 4:2:0 chroma needs even ones; the upper limits bound the
    // planes and the rate-control buffer.
    if (width < 64 || height < 64 || width > 4096 || height > 4096 || (width & 1) || (height & 1)
        || bitRateKbps < 0 || bitRateKbps > 100000)
        return nullptr;
    static std::mutex mutex;
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<const TestVideo>> cache;
    // Encoding holds the lock: a second caller for the same loop waits for
    // the first instead of encoding twice.
    std::lock_guard<std::mutex> lock(mutex);
    // A new key creates an empty slot. If encoding fails the slot stays null, so the next call
    // tries again; a finished loop stays cached for the life of the process.
    auto& slot = cache[{width, height, int(codec), bitRateKbps}];
    if (!slot)
        slot = TestVideoEncoder::encode(width, height, codec, bitRateKbps);
    return slot;
}

void TestAudio::fillAudioBlock(StreamAudioBlock* block) const
{
    std::memset(block, 0, sizeof(*block));
    std::snprintf(block->codec, sizeof(block->codec), "%s", LM_CODEC_G711A);
    block->sampleRate = kSampleRate;
    block->sampleBits = 16;
    block->channels = 1;
    block->bitRate = kBitRate;
    block->samplesPerFrame = samplesPerPacket();
}

void TestAudio::fillPlayerHeader(PlayerAudioHeader* header) const
{
    std::memset(header, 0, sizeof(*header));
    std::snprintf(header->codec, sizeof(header->codec), "%s", LM_CODEC_G711A);
    header->sampleRate = kSampleRate;
    header->sampleBits = 16;
    header->channels = 1;
    header->samplesPerFrame = samplesPerPacket();
    header->bitRate = kBitRate;
}

std::shared_ptr<const TestAudio> TestAudio::get(int packetMs)
{
    // Other packet lengths are refused before they can create a cache entry.
    if (packetMs != 20 && packetMs != 40)
        return nullptr;
    static std::mutex mutex;
    static std::map<int, std::shared_ptr<const TestAudio>> cache;
    // Held during encoding, as for video, but with its own mutex, so audio callers don't wait for
    // a video loop.
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = cache[packetMs];
    if (!slot)
        slot = TestAudioEncoder::encode(packetMs);
    return slot;
}

} // namespace devsim
