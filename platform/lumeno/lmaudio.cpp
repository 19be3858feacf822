/*
 * Converts between 16-bit PCM and G.711, and encodes talk audio to AAC with ADTS headers through
 * libavcodec. Single samples are converted by arithmetic; the block decoders look codes up in
 * tables filled once from that same arithmetic. The AAC side is one encoder for the whole process:
 * LM_InitAACEncode creates it, LM_AACEncode feeds it PCM pieces of varying length, and
 * LM_UninitAACEncode frees it, all three under g_aacMutex. Samples that do not fill an encoder
 * frame wait in the encoder object for the next call.
 */
#include "lmaudio.h"

#include "lmlog.h"
#include "lumeno.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace lumeno {

// --- G.711 (ITU-T G.711, segment search form) -----------------------------

namespace {

// Finds the first bound that is not below the value, so the bounds must ascend. A value above the
// last one answers count, which callers treat as out of range.
int segmentOf(int value, const int* ends, int count)
{
    for (int i = 0; i < count; ++i) {
        if (value <= ends[i])
            return i;
    }
    return count;
}

constexpr int kAlawEnds[8] = {0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
constexpr int kUlawEnds[8] = {0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF, 0x1FFF};
constexpr int kUlawBias = 0x84;
constexpr int kUlawClip = 8159;

} // namespace

// The code is a sign bit, three segment bits and four bits of position within the segment, then
// XORed with the mask. Sample 1000 becomes pcm 125, segment 2, position 15, so 0x2F, and with mask
// 0xD5 the code 0xFA. alawToLinear turns that back into 1008.
uint8_t linearToAlaw(int16_t sample)
{
    int pcm = sample >> 3; // 13 significant bits
    int mask;
    if (pcm >= 0) {
        mask = 0xD5;
    } else {
        mask = 0x55;
        // One's complement rather than plain negation: the lowest value, -4096, becomes 4095 and
        // still fits the last segment.
        pcm = -pcm - 1;
    }
    const int seg = segmentOf(pcm, kAlawEnds, 8);
    if (seg >= 8)
        return uint8_t(0x7F ^ mask);
    int code = seg << 4;
    // Segments 0 and 1 have the same step of 2, so both shift by 1; from segment 2 on the step
    // doubles with each segment.
    code |= seg < 2 ? (pcm >> 1) & 0x0F : (pcm >> seg) & 0x0F;
    return uint8_t(code ^ mask);
}

int16_t alawToLinear(uint8_t code)
{
    code ^= 0x55;
    // Adding 8 puts the result in the middle of its 16-wide step, and 0x108 also adds the leading
    // bit that segments above 0 imply.
    int t = (code & 0x0F) << 4;
    const int seg = (code & 0x70) >> 4;
    switch (seg) {
    case 0: t += 8; break;
    case 1: t += 0x108; break;
    default:
        t += 0x108;
        t <<= seg - 1;
        break;
    }
    return int16_t((code & 0x80) ? t : -t);
}

// Sample 1000 becomes 250, plus the bias 33 gives 283, which lies in segment 3 at position 1:
// 0x31, inverted to 0xCE. ulawToLinear answers 988 for it.
uint8_t linearToUlaw(int16_t sample)
{
    int pcm = sample >> 2; // 14 significant bits
    int mask;
    if (pcm < 0) {
        pcm = -pcm;
        mask = 0x7F;
    } else {
        mask = 0xFF;
    }
    // The bias is given for 16-bit samples and is scaled here to 14 bits, 132 to 33. It lifts the
    // smallest magnitude to 33, so every segment has its leading bit set. A clipped value reaches
    // 8159 + 33 = 8192, one above the last bound, and takes the loudest code below.
    pcm = std::min(pcm, kUlawClip) + (kUlawBias >> 2);
    const int seg = segmentOf(pcm, kUlawEnds, 8);
    if (seg >= 8)
        return uint8_t(0x7F ^ mask);
    const int code = (seg << 4) | ((pcm >> (seg + 1)) & 0x0F);
    return uint8_t(code ^ mask);
}

int16_t ulawToLinear(uint8_t code)
{
    code = uint8_t(~code);
    int t = ((code & 0x0F) << 3) + kUlawBias;
    t <<= (code & 0x70) >> 4;
    // The code was inverted above, so a set top bit now means negative.
    return int16_t((code & 0x80) ? (kUlawBias - t) : (t - kUlawBias));
}

namespace {

struct Tables {
    int16_t alaw[256];
    int16_t ulaw[256];
    Tables()
    {
        for (int i = 0; i < 256; ++i) {
            alaw[i] = alawToLinear(uint8_t(i));
            ulaw[i] = ulawToLinear(uint8_t(i));
        }
    }
};

const Tables& tables()
{
    // Filled on the first call; the language makes sure that only one thread does it while others
    // wait.
    static const Tables t;
    return t;
}

// Writes the low byte first whatever the host's byte order, and needs no alignment of out, which
// must hold 2 * n bytes.
void decodeWith(const int16_t* table, const uint8_t* in, size_t n, uint8_t* out)
{
    for (size_t i = 0; i < n; ++i) {
        const uint16_t s = uint16_t(table[in[i]]);
        out[2 * i] = uint8_t(s);
        out[2 * i + 1] = uint8_t(s >> 8);
    }
}

} // namespace

void decodeAlaw(const uint8_t* in, size_t n, uint8_t* out)
{
    decodeWith(tables().alaw, in, n, out);
}

void decodeUlaw(const uint8_t* in, size_t n, uint8_t* out)
{
    decodeWith(tables().ulaw, in, n, out);
}

// --- AAC talk encoder ------------------------------------------------------

namespace {

// Owns the codec context plus one frame and one packet that are reused for all input. It has no
// lock of its own; callers hold g_aacMutex.
class AacEncoder {
public:
    ~AacEncoder() { close(); }

    // May be called again with other parameters, since it closes the old encoder first. The error
    // paths after allocation close again, so isOpen() is false after a failure.
    int open(int sampleRate, int bits, int channels)
    {
        close();
        if (bits != 16 || channels < 1 || channels > 2 || sampleRate < 7350 || sampleRate > 96000) {
            log(LM_LOG_ERROR, "LM_InitAACEncode: %d Hz, %d bits, %d channels not supported", sampleRate, bits,
                channels);
            return LM_ERR_PARAM;
        }
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!codec)
            return LM_ERR_DECODER;
        m_ctx = avcodec_alloc_context3(codec);
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
        if (!m_ctx || !m_frame || !m_packet) {
            close();
            return LM_ERR_NOMEM;
        }
        m_ctx->sample_rate = sampleRate;
        // Planar float is what libavcodec's own AAC encoder takes; encodePending converts to it.
        m_ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&m_ctx->ch_layout, channels);
        // 8000 Hz mono gives 24000 bit/s, 44100 Hz stereo gives 96000.
        m_ctx->bit_rate = (sampleRate <= 16000 ? 24000 : 48000) * channels;
        m_ctx->profile = FF_PROFILE_AAC_LOW;
        if (avcodec_open2(m_ctx, codec, nullptr) < 0) {
            log(LM_LOG_ERROR, "LM_InitAACEncode: encoder for %d Hz, %d channels could not be opened", sampleRate,
                channels);
            close();
            return LM_ERR_DECODER;
        }
        m_channels = channels;
        // The encoder sets its frame size while opening, so it cannot be read earlier. The channel
        // count, frame size and rate index must all be set before encodePending runs below.
        m_frameSize = m_ctx->frame_size > 0 ? m_ctx->frame_size : 1024;
        m_rateIndex = rateIndex(sampleRate);
        // Feed one frame of silence so that the encoder's look-ahead is
        // filled: from then on every frame of input gives one frame out.
        m_pending.assign(size_t(m_frameSize) * size_t(channels), 0);
        std::vector<uint8_t> discard;
        encodePending(&discard);
        return LM_OK;
    }

    void close()
    {
        avcodec_free_context(&m_ctx);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        m_pending.clear();
    }

    bool isOpen() const { return m_ctx != nullptr; }

    // Answers the number of bytes written, which is 0 while no frame is complete. With 1024-sample
    // frames and 640-byte mono pieces, four calls collect 1280 samples: one frame is encoded and
    // 256 samples wait. The caller provides room in out for all frames a call completes; an odd
    // last byte of the input is dropped.
    int encode(uint8_t* out, const uint8_t* pcm, int length)
    {
        const size_t samples = size_t(length) / 2;
        const size_t at = m_pending.size();
        m_pending.resize(at + samples);
        for (size_t i = 0; i < samples; ++i)
            m_pending[at + i] = int16_t(uint16_t(pcm[2 * i]) | uint16_t(pcm[2 * i + 1]) << 8);
        std::vector<uint8_t> bytes;
        if (!encodePending(&bytes))
            return LM_ERR_DECODER;
        std::memcpy(out, bytes.data(), bytes.size());
        return int(bytes.size());
    }

private:
    static int rateIndex(int rate)
    {
        // The position in this list is the rate index of the ADTS header, for example 8 for 16000
        // Hz, so the order must not change.
        static const int rates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
        for (int i = 0; i < 13; ++i) {
            if (rates[i] == rate)
                return i;
        }
        return 11;
    }

    void appendAdts(std::vector<uint8_t>* out, const uint8_t* payload, int size)
    {
        // The length field counts the header too and is split over three bytes in 2, 8 and 3 bits.
        // A payload of 200 gives 207: 0, then 25, then 7 in the top bits of the sixth byte.
        const int length = size + 7;
        const uint8_t header[7] = {
            0xFF,
            0xF1, // MPEG-4, layer 0, no CRC
            uint8_t((1 << 6) | (m_rateIndex << 2) | ((m_channels >> 2) & 1)), // AAC LC
            uint8_t(((m_channels & 3) << 6) | ((length >> 11) & 3)),
            uint8_t((length >> 3) & 0xFF),
            uint8_t(((length & 7) << 5) | 0x1F),
            0xFC,
        };
        out->insert(out->end(), header, header + 7);
        out->insert(out->end(), payload, payload + size);
    }

    // Encodes as many whole blocks as are pending and keeps the rest. The samples used are counted
    // and erased once at the end instead of being shifted after each block.
    bool encodePending(std::vector<uint8_t>* out)
    {
        const size_t block = size_t(m_frameSize) * size_t(m_channels);
        size_t used = 0;
        while (m_pending.size() - used >= block) {
            // The unref after sending clears these fields, so they are set again for each block,
            // before the buffer is requested.
            m_frame->format = AV_SAMPLE_FMT_FLTP;
            m_frame->nb_samples = m_frameSize;
            m_frame->sample_rate = m_ctx->sample_rate;
            av_channel_layout_copy(&m_frame->ch_layout, &m_ctx->ch_layout);
            if (av_frame_get_buffer(m_frame, 0) < 0)
                return false;
            for (int c = 0; c < m_channels; ++c) {
                float* dst = reinterpret_cast<float*>(m_frame->extended_data[c]);
                for (int s = 0; s < m_frameSize; ++s)
                    dst[s] = float(m_pending[used + size_t(s) * size_t(m_channels) + size_t(c)]) / 32768.0f;
            }
            m_frame->pts = m_pts;
            m_pts += m_frameSize;
            used += block;
            const int sent = avcodec_send_frame(m_ctx, m_frame);
            av_frame_unref(m_frame);
            if (sent < 0)
                return false;
            while (avcodec_receive_packet(m_ctx, m_packet) == 0) {
                appendAdts(out, m_packet->data, m_packet->size);
                av_packet_unref(m_packet);
            }
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(used));
        return true;
    }

    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    // Interleaved samples; after a successful call less than one block remains.
    std::vector<int16_t> m_pending;
    int m_channels = 1;
    int m_frameSize = 1024;
    int m_rateIndex = 11;
    int64_t m_pts = 0;
};

// Guards the pointer and also the whole encode call, so the encoder cannot be freed while another
// thread uses it.
std::mutex g_aacMutex;
AacEncoder* g_aac = nullptr;

} // namespace

} // namespace lumeno

using namespace lumeno;

extern "C" {

int LM_InitAACEncode(int sampleRate, int bitsPerSample, int channels)
{
    std::lock_guard<std::mutex> lock(g_aacMutex);
    if (!g_aac)
        g_aac = new AacEncoder;
    const int result = g_aac->open(sampleRate, bitsPerSample, channels);
    if (result != LM_OK) {
        // A failed init leaves no encoder at all, even if one was working before; LM_AACEncode
        // then answers LM_ERR_STATE.
        delete g_aac;
        g_aac = nullptr;
    } else {
        log(LM_LOG_INFO, "LM_InitAACEncode: %d Hz, %d channels", sampleRate, channels);
    }
    return result;
}

int LM_AACEncode(void* out, const void* pcm, int length)
{
    if (!out || !pcm || length <= 0 || length > 1024 * 1024)
        return LM_ERR_PARAM;
    std::lock_guard<std::mutex> lock(g_aacMutex);
    if (!g_aac || !g_aac->isOpen())
        return LM_ERR_STATE;
    return g_aac->encode(static_cast<uint8_t*>(out), static_cast<const uint8_t*>(pcm), length);
}

int LM_UninitAACEncode(void)
{
    std::lock_guard<std::mutex> lock(g_aacMutex);
    delete g_aac;
    g_aac = nullptr;
    return LM_OK;
}

// Encodes to A-law. Two input bytes give one code, and the answer is the number of codes written.
int LM_G711Encode(void* out, const void* pcm, int length)
{
    if (!out || !pcm || length < 2)
        return LM_ERR_PARAM;
    const uint8_t* in = static_cast<const uint8_t*>(pcm);
    uint8_t* dst = static_cast<uint8_t*>(out);
    const int n = length / 2;
    for (int i = 0; i < n; ++i)
        dst[i] = linearToAlaw(int16_t(uint16_t(in[2 * i]) | uint16_t(in[2 * i + 1]) << 8));
    return n;
}

int LM_G711ADecode(void* out, const void* g711, int length)
{
    if (!out || !g711 || length <= 0)
        return LM_ERR_PARAM;
    decodeAlaw(static_cast<const uint8_t*>(g711), size_t(length), static_cast<uint8_t*>(out));
    // In bytes, not samples: 160 codes give 320.
    return length * 2;
}

int LM_G711UDecode(void* out, const void* g711, int length)
{
    if (!out || !g711 || length <= 0)
        return LM_ERR_PARAM;
    decodeUlaw(static_cast<const uint8_t*>(g711), size_t(length), static_cast<uint8_t*>(out));
    return length * 2;
}

} // extern "C"

// Frees the encoder at LM_Cleanup.
namespace lumeno {
// Goes through the public call to get its lock, and does nothing harmful when no encoder exists.
void closeTalkEncoder()
{
    LM_UninitAACEncode();
}
} // namespace lumeno
