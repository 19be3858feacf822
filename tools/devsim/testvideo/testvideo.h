// The test video and test audio that the device simulator streams and the
// tests decode: a short H.264 (or H.265) loop of a synthetic picture and a G.711
// A-law tone, encoded once per process and shared.
//
// The picture (4:2:0, BT.601 limited range):
//  - a row of 16 counter cells at the top left, each cellSize() square:
//    bit i (most significant first) of the frame index, white (Y 235) for
//    1 and black (Y 16) for 0, on a mid-grey guard band;
//  - a red marker square (Y 81, U 90, V 240) moving left to right across a
//    dark band (Y 40, U = V = 128) in the middle; marker(i) says where;
//  - eight colour bars along the bottom quarter.
#ifndef DEVSIM_TESTVIDEO_H
#define DEVSIM_TESTVIDEO_H

#include <cstdint>
#include <memory>
#include <vector>

struct StreamVideoBlock;
struct StreamAudioBlock;
struct PlayerVideoHeader;
struct PlayerAudioHeader;

namespace devsim {

struct TestPacket {
    std::vector<uint8_t> data; // one Annex B access unit (key frames carry the parameter sets)
    bool key = false;
    int64_t ptsMs = 0;         // index * 1000 / fps within the loop
    int index = 0;             // frame index within the loop (as painted in the picture)
};

struct MarkerRect {
    int x = 0, y = 0, size = 0;
    // A point well inside the square.
    int centreX() const { return x + size / 2; }
    int centreY() const { return y + size / 2; }
};

class TestVideo {
public:
    // Colours of the picture (Y, U, V).
    static constexpr uint8_t kMarkerY = 81, kMarkerU = 90, kMarkerV = 240;
    static constexpr uint8_t kBandY = 40;
    static constexpr uint8_t kCellOnY = 235, kCellOffY = 16;
    static constexpr int kCounterBits = 16;

    enum class Codec { H264, H265 };

    // The loop for one picture size (both even, 64 .. 4096) and codec.
    // Encoded on the first call for that size, codec and rate, then shared;
    // safe from any thread. Null when the size is refused or the encoder is
    // missing.
    //   bitRateKbps 0: the light loop for tests - a nearly static picture
    //     at constant quality (P frames under 1 KiB).
    //   bitRateKbps > 0: the realistic loop for benchmarks - the same picture
    //     over a moving texture with sensor noise, encoded like a camera does
    //     (CABAC, deblocking, constant bit rate near the given rate).
    static std::shared_ptr<const TestVideo> get(int width, int height, Codec codec = Codec::H264,
                                                int bitRateKbps = 0);

    // The realistic loop's sizes and rates: a camera's sub-stream and main
    // stream.
    static constexpr int kRealisticSubWidth = 640, kRealisticSubHeight = 360, kRealisticSubKbps = 512;
    static constexpr int kRealisticMainWidth = 1920, kRealisticMainHeight = 1080, kRealisticMainKbps = 4096;

    Codec codec() const { return m_codec; }
    const char* codecName() const { return m_codec == Codec::H265 ? "H265" : "H264"; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int fps() const { return m_fps; }                 // 25
    int keyFrameInterval() const { return m_gop; }    // 25 (one key frame a second)
    int bitRateKbps() const { return m_bitRateKbps; } // 0 for the light loop
    // Bits per second the loop sends when played in real time.
    int64_t measuredBitRate() const;
    int frameCount() const { return int(m_packets.size()); }
    int durationMs() const { return frameCount() * 1000 / m_fps; }
    const std::vector<TestPacket>& packets() const { return m_packets; }
    // The parameter sets (H.264: SPS, PPS; H.265: VPS, SPS, PPS) with start
    // codes (Annex B), as the stream header carries them.
    const std::vector<uint8_t>& extraData() const { return m_extraData; }

    // Where the marker is in frame `index` of a loop of this size.
    MarkerRect marker(int index) const { return markerFor(index, m_width, m_height); }
    static MarkerRect markerFor(int index, int width, int height);
    static int cellSize(int height);

    // Reads the frame index back from a decoded luma plane; -1 when the
    // cells cannot be read (not a picture of this test video).
    static int readCounter(const uint8_t* luma, int lineSize, int width, int height);

    // Paints frame `index` into three planes (used by the encoder; tests may
    // use it for reference pictures). Line sizes are width and width / 2.
    static void paint(int index, int width, int height, uint8_t* y, uint8_t* u, uint8_t* v);
    // The realistic loop's picture: paint() with a texture moving across the
    // background and noise over the whole frame; the counter cells, marker
    // and bars stay readable.
    static void paintTextured(int index, int width, int height, uint8_t* y, uint8_t* u, uint8_t* v);

    // The stream header blocks of this loop (codec name, A..D, extra data).
    void fillVideoBlock(StreamVideoBlock* block) const;
    void fillPlayerHeader(PlayerVideoHeader* header) const;

    TestVideo(const TestVideo&) = delete;
    TestVideo& operator=(const TestVideo&) = delete;
    TestVideo() = default; // for the cache; use get()

private:
    friend struct TestVideoEncoder;
    Codec m_codec = Codec::H264;
    int m_width = 0, m_height = 0, m_fps = 25, m_gop = 25, m_bitRateKbps = 0;
    std::vector<TestPacket> m_packets;
    std::vector<uint8_t> m_extraData;
};

// A 440 Hz tone as G.711 A-law, 8000 Hz mono, 16-bit source samples.
class TestAudio {
public:
    static constexpr int kSampleRate = 8000;
    static constexpr int kBitRate = 64000;

    // packetMs is 20 or 40; the loop is 3 s long. Encoded once per packet
    // length and shared; safe from any thread. Null for another length.
    static std::shared_ptr<const TestAudio> get(int packetMs = 40);

    int packetMs() const { return m_packetMs; }
    int samplesPerPacket() const { return m_packetMs * kSampleRate / 1000; }
    // A-law packets of samplesPerPacket() bytes each.
    const std::vector<std::vector<uint8_t>>& packets() const { return m_packets; }
    // The PCM the packets were encoded from, one block per packet.
    const std::vector<int16_t>& pcm() const { return m_pcm; }

    // Codec "G711A", 8000 Hz, 16 bits, 1 channel, E = 64000, F = samples per packet.
    void fillAudioBlock(StreamAudioBlock* block) const;
    void fillPlayerHeader(PlayerAudioHeader* header) const;

    TestAudio() = default;
    TestAudio(const TestAudio&) = delete;
    TestAudio& operator=(const TestAudio&) = delete;

private:
    friend struct TestAudioEncoder;
    int m_packetMs = 40;
    std::vector<std::vector<uint8_t>> m_packets;
    std::vector<int16_t> m_pcm;
};

} // namespace devsim

#endif // DEVSIM_TESTVIDEO_H
