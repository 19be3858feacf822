/*
 * Turns a caller's binary stream header into a StreamConfig and tells whether a video packet can
 * start decoding. parseStreamHeader picks a record layout from the stream kind and the exact byte
 * size, copies the record out, and hands its fields to videoValues or audioValues, which check
 * them and fill the result. Failures come back as an LM_ERR code with a readable reason in the
 * caller's string. The functions keep no state between calls; the only shared data is the constant
 * name table.
 */
#include "lmstream.h"

#include "lumeno.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace lumeno {

namespace {

struct NameMap {
    const char* name;
    Codec codec;
};

// Two names may map to one codec: HEVC and H265 both give Codec::H265.
constexpr NameMap kNames[] = {
    {"H264", Codec::H264}, {"H265", Codec::H265}, {"HEVC", Codec::H265},
    {"G711A", Codec::G711A}, {"G711U", Codec::G711U}, {"AAC", Codec::AAC},
    {"PCM", Codec::PCM},
};

Codec codecFromName(const char* raw, size_t capacity)
{
    // The name must end inside its field; anything else is not a name.
    const size_t len = strnlen(raw, capacity);
    // A length equal to capacity means no terminator was found, so strcasecmp below would run past
    // the field.
    if (len == 0 || len == capacity)
        return Codec::None;
    for (const NameMap& m : kNames) {
        if (strcasecmp(raw, m.name) == 0)
            return m.codec;
    }
    return Codec::None;
}

// Copying, rather than casting the pointer, lets the caller's header sit at any alignment.
template <typename T>
void copyRecord(T* out, const void* in)
{
    std::memcpy(out, in, sizeof(T));
}

// Makes a codec field fit for an error message. It stops at the first zero byte or at capacity, so
// an unterminated field works too, and bytes outside printable ASCII become '?'.
std::string printable(const char* raw, size_t capacity)
{
    std::string s;
    for (size_t i = 0; i < capacity && raw[i]; ++i)
        s += (raw[i] >= 32 && raw[i] < 127) ? raw[i] : '?';
    return s;
}

int videoValues(StreamConfig* out, const char* codecField, int32_t width, int32_t height, int32_t fps,
                int32_t gop, const uint8_t* extra, int32_t extraLength, std::string* why)
{
    out->codec = codecFromName(codecField, 32);
    if (!isVideo(out->codec)) {
        *why = "video codec \"" + printable(codecField, 32) + "\" not supported";
        return LM_ERR_CODEC;
    }
    // Zero passes, so a header may leave the picture size open.
    if (width < 0 || height < 0 || width > LM_MAX_DIMENSION || height > LM_MAX_DIMENSION) {
        *why = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
        return LM_ERR_HEADER;
    }
    if (extraLength < 0) {
        *why = "negative extra data length";
        return LM_ERR_HEADER;
    }
    out->width = width;
    out->height = height;
    // Rate and key-frame interval are informative only; nonsense reads as unknown.
    out->frameRate = (fps > 0 && fps <= 1000) ? fps : 0;
    out->keyFrameInterval = (gop > 0 && gop <= 100000) ? gop : 0;
    // A longer length than the field holds is cut to the field.
    const int32_t n = extraLength > 256 ? 256 : extraLength;
    out->extraData.assign(extra, extra + n);
    return LM_OK;
}

int audioValues(StreamConfig* out, const char* codecField, int32_t rate, int32_t bits, int32_t channels,
                int32_t bitRate, int32_t samplesPerFrame, std::string* why)
{
    out->codec = codecFromName(codecField, 32);
    if (out->codec == Codec::None || isVideo(out->codec)) {
        *why = "audio codec \"" + printable(codecField, 32) + "\" not supported";
        return LM_ERR_CODEC;
    }
    if (rate < 4000 || rate > 192000) {
        *why = "sample rate " + std::to_string(rate) + " out of range";
        return LM_ERR_HEADER;
    }
    // Zero channels is accepted for the compressed codecs and becomes 1 below; PCM must state its
    // count.
    if (channels < 0 || channels > 8 || (out->codec == Codec::PCM && channels == 0)) {
        *why = "channel count " + std::to_string(channels) + " out of range";
        return LM_ERR_HEADER;
    }
    if (out->codec == Codec::PCM && bits != 8 && bits != 16) {
        *why = "PCM sample size " + std::to_string(bits) + " not supported";
        return LM_ERR_HEADER;
    }
    if ((out->codec == Codec::G711A || out->codec == Codec::G711U) && channels > 2) {
        *why = "G.711 with " + std::to_string(channels) + " channels";
        return LM_ERR_HEADER;
    }
    out->sampleRate = rate;
    // Only PCM takes its sample size from the header; for the other codecs the field is ignored
    // and 16 is stored.
    out->sampleBits = out->codec == Codec::PCM ? bits : 16;
    out->channels = channels == 0 ? 1 : channels;
    out->bitRate = bitRate > 0 ? bitRate : 0;
    out->samplesPerFrame = samplesPerFrame > 0 ? samplesPerFrame : 0;
    return LM_OK;
}

} // namespace

const char* codecName(Codec codec)
{
    switch (codec) {
    case Codec::H264: return LM_CODEC_H264;
    case Codec::H265: return LM_CODEC_H265;
    case Codec::G711A: return LM_CODEC_G711A;
    case Codec::G711U: return LM_CODEC_G711U;
    case Codec::AAC: return LM_CODEC_AAC;
    case Codec::PCM: return LM_CODEC_PCM;
    case Codec::None: break;
    }
    return "none";
}

bool isVideo(Codec codec)
{
    return codec == Codec::H264 || codec == Codec::H265;
}

// On failure *out may be partly filled, for example with the codec already set when the size is
// rejected, so use it only after LM_OK. The reason is written only on failure, and why must not be
// null.
int parseStreamHeader(const void* header, int size, int kind, StreamConfig* out, std::string* why)
{
    *out = StreamConfig();
    if (!header) {
        *why = "no header";
        return LM_ERR_PARAM;
    }
    // The exact size match selects the layout and also bounds the copy: copyRecord reads sizeof(T)
    // bytes, just what the caller declared.
    if (kind == LM_STREAM_VIDEO && size == int(sizeof(StreamVideoBlock))) {
        StreamVideoBlock b;
        copyRecord(&b, header);
        return videoValues(out, b.codec, b.width, b.height, b.frameRate, b.keyFrameInterval, b.extraData,
                           b.extraDataLength, why);
    }
    if (kind == LM_STREAM_VIDEO && size == int(sizeof(PlayerVideoHeader))) {
        PlayerVideoHeader h;
        copyRecord(&h, header);
        return videoValues(out, h.codec, h.width, h.height, h.frameRate, h.keyFrameInterval, h.extraData,
                           h.extraDataLength, why);
    }
    if (kind == LM_STREAM_AUDIO && size == int(sizeof(StreamAudioBlock))) {
        StreamAudioBlock b;
        copyRecord(&b, header);
        return audioValues(out, b.codec, b.sampleRate, b.sampleBits, b.channels, b.bitRate, b.samplesPerFrame,
                           why);
    }
    if (kind == LM_STREAM_AUDIO && size == int(sizeof(PlayerAudioHeader))) {
        PlayerAudioHeader h;
        copyRecord(&h, header);
        return audioValues(out, h.codec, h.sampleRate, h.sampleBits, h.channels, h.bitRate, h.samplesPerFrame,
                           why);
    }
    char text[96];
    std::snprintf(text, sizeof(text), "header of %d bytes is no %s header", size,
                  kind == LM_STREAM_VIDEO ? "video" : kind == LM_STREAM_AUDIO ? "audio" : "known");
    *why = text;
    return LM_ERR_HEADER;
}

bool isKeyAccessUnit(Codec codec, const uint8_t* data, size_t size)
{
    bool sawStartCode = false;
    // Writing the bound as i + 3 < size avoids unsigned underflow for tiny buffers and keeps the
    // byte after the start code readable. A four-byte start code 00 00 00 01 matches from its
    // second zero.
    for (size_t i = 0; i + 3 < size; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        sawStartCode = true;
        const uint8_t b = data[i + 3];
        if (codec == Codec::H264) {
            const int type = b & 0x1f;
            // Type 5 is an IDR slice and 7 a sequence parameter set: 0x65 & 0x1f gives 5, 0x67
            // gives 7.
            if (type == 5 || type == 7)
                return true;
        } else if (codec == Codec::H265) {
            const int type = (b >> 1) & 0x3f;
            // Types 16 to 23 are random access pictures, 32 to 34 parameter sets: 0x26 gives 19,
            // 0x40 gives 32.
            if ((type >= 16 && type <= 23) || (type >= 32 && type <= 34))
                return true;
        }
        // With the loop's own increment this resumes at the byte after the start code.
        i += 2;
    }
    // Without start codes this is no Annex B unit; let the decoder judge.
    return !sawStartCode;
}

} // namespace lumeno
