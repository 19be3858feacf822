// Talk-audio encoders (checked against libavcodec's own decoders) and audio
// streams through a port.
#include "lumenotestutil.h"

#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Checks the G.711 and AAC talk encoders and the decoding of audio fed through a port. Generated
// sines are encoded, decoded again by libavcodec or by the library's own G.711 decoder, and
// compared by sample error or by length, pitch and level. The port tests open a stream, register a
// Recorder, play, feed, wait for idle, free the port and only then judge the snapshot. The AAC
// encoder calls take no handle, so a test that leaves the encoder initialised would upset the
// first check of aacRefusals.
constexpr int kWaitMs = 60000;

// All channels get the same sample, so one channel is enough to measure the signal. The count is
// per channel, and the amplitude has to stay within 32767 because the cast does not clamp.
std::vector<int16_t> sine(int rate, int channels, int samples, double hz, double amplitude)
{
    std::vector<int16_t> out(size_t(samples) * size_t(channels));
    for (int i = 0; i < samples; ++i) {
        const auto s = int16_t(std::lround(amplitude * std::sin(2.0 * 3.14159265358979323846 * hz * i / rate)));
        for (int c = 0; c < channels; ++c)
            out[size_t(i) * size_t(channels) + size_t(c)] = s;
    }
    return out;
}

// Runs libavcodec's decoder for `id` over the given packets; interleaved s16 out.
std::vector<int16_t> referenceDecode(AVCodecID id, const std::vector<std::vector<uint8_t>>& packets, int rate,
                                     int channels)
{
    std::vector<int16_t> out;
    const AVCodec* codec = avcodec_find_decoder(id);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    // G.711 data carries neither rate nor channel count, so the context has to know both before it
    // is opened.
    ctx->sample_rate = rate;
    av_channel_layout_default(&ctx->ch_layout, channels);
    // An empty result is enough of an error report here: no caller accepts one.
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        return out;
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // A packet may yield no frame or several, so frames are taken until the decoder asks for more
    // input or has ended.
    auto drain = [&]() {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            const int ch = frame->ch_layout.nb_channels;
            for (int s = 0; s < frame->nb_samples; ++s) {
                for (int c = 0; c < ch; ++c) {
                    float f = 0;
                    switch (frame->format) {
                    // Planar float has one array per channel, while s16 is interleaved in the
                    // first plane. Any other format comes out as zeros and so fails the
                    // comparison.
                    case AV_SAMPLE_FMT_FLTP: f = reinterpret_cast<float*>(frame->extended_data[c])[s]; break;
                    case AV_SAMPLE_FMT_S16:
                        f = reinterpret_cast<int16_t*>(frame->data[0])[s * ch + c] / 32768.0f;
                        break;
                    default: break;
                    }
                    // A float of 1.0 would become 32768, one more than int16_t holds, hence the
                    // clamp. Samples that were s16 pass through unchanged, since dividing and
                    // multiplying by 32768 is exact in float.
                    out.push_back(int16_t(std::lround(std::clamp(f * 32768.0f, -32768.0f, 32767.0f))));
                }
            }
            av_frame_unref(frame);
        }
    };
    for (const auto& p : packets) {
        // libavcodec wants padding behind the packet data, which av_new_packet allocates and the
        // caller's vector doesn't have.
        av_new_packet(pkt, int(p.size()));
        std::memcpy(pkt->data, p.data(), p.size());
        avcodec_send_packet(ctx, pkt);
        av_packet_unref(pkt);
        drain();
    }
    // The null packet flushes the decoder, so frames it still holds are collected before it is
    // freed.
    avcodec_send_packet(ctx, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return out;
}

// Splits a byte run of ADTS frames; empty on a broken frame header.
std::vector<std::vector<uint8_t>> splitAdts(const std::vector<uint8_t>& bytes)
{
    std::vector<std::vector<uint8_t>> frames;
    size_t at = 0;
    while (at < bytes.size()) {
        // An ADTS header has at least seven bytes and begins with twelve set bits.
        if (at + 7 > bytes.size() || bytes[at] != 0xFF || (bytes[at + 1] & 0xF0) != 0xF0)
            return {};
        // The 13-bit length includes the header and is spread over three bytes. With 0x40, 0x2E
        // and 0x7F in bytes 3 to 5 it is 0 + 46 * 8 + 3 = 371.
        const size_t len = (size_t(bytes[at + 3] & 3) << 11) | (size_t(bytes[at + 4]) << 3) | (bytes[at + 5] >> 5);
        // A length of 0 would keep the loop on the same spot for ever, and one past the end means
        // a cut-off frame.
        if (len < 7 || at + len > bytes.size())
            return {};
        frames.emplace_back(bytes.begin() + long(at), bytes.begin() + long(at + len));
        at += len;
    }
    return frames;
}

// Takes interleaved channels together, which equals the level of one channel when all carry the
// same signal. No samples give 0 instead of a division by zero.
double rms(const int16_t* s, size_t n)
{
    double sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += double(s[i]) * s[i];
    return n ? std::sqrt(sum / double(n)) : 0;
}

// Frequency from rising zero crossings of one channel.
double frequency(const std::vector<int16_t>& s, int channels, int rate, size_t from, size_t to)
{
    // The range counts samples per channel. Eleven rising crossings enclose ten periods, so if the
    // first and last lie 2000 samples apart at 16000 Hz, the result is 10 * 16000 / 2000 = 80 Hz.
    // Fewer than two crossings give 0.
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (s[(i - 1) * size_t(channels)] < 0 && s[i * size_t(channels)] >= 0) {
            if (!crossings)
                first = i;
            last = i;
            ++crossings;
        }
    }
    return crossings > 1 ? double(crossings - 1) * rate / double(last - first) : 0;
}

std::vector<uint8_t> bytesOf(const std::vector<int16_t>& s)
{
    std::vector<uint8_t> b(s.size() * 2);
    std::memcpy(b.data(), s.data(), b.size()); // little-endian host
    return b;
}

} // namespace

// QtTest runs the slots in the order declared here, between initTestCase and cleanupTestCase. A
// slot ending in _data is no test itself but fills the rows for its namesake.
class TestLumenoAudio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(LM_Init(), LM_OK); }
    void cleanupTestCase() { QCOMPARE(LM_Cleanup(), LM_OK); }
    void g711MatchesReferenceCodec();
    void g711RoundTripWithinCodecError();
    void aacDecodesBack_data();
    void aacDecodesBack();
    void aacRefusals();
    void g711StreamThroughPort_data();
    void g711StreamThroughPort();
    void aacStreamThroughPort();
    void videoAndAudioOnOnePort();
};

void TestLumenoAudio::g711MatchesReferenceCodec()
{
    // Every code decodes as libavcodec's decoders do, for both laws.
    std::vector<uint8_t> codes(256);
    for (int i = 0; i < 256; ++i)
        codes[size_t(i)] = uint8_t(i);
    std::vector<int16_t> decoded(256);
    // The return value counts bytes: 256 codes become 256 samples of two bytes, hence 512.
    QCOMPARE(LM_G711ADecode(decoded.data(), codes.data(), 256), 512);
    QCOMPARE(referenceDecode(AV_CODEC_ID_PCM_ALAW, {codes}, 8000, 1), decoded);
    QCOMPARE(LM_G711UDecode(decoded.data(), codes.data(), 256), 512);
    QCOMPARE(referenceDecode(AV_CODEC_ID_PCM_MULAW, {codes}, 8000, 1), decoded);

    // Every 16-bit value comes back through libavcodec's A-law decoder
    // within half a quantisation step (4 mantissa bits per segment).
    std::vector<int16_t> all(65536);
    for (int i = 0; i < 65536; ++i)
        all[size_t(i)] = int16_t(i - 32768);
    const auto pcm = bytesOf(all);
    std::vector<uint8_t> encoded(all.size());
    QCOMPARE(LM_G711Encode(encoded.data(), pcm.data(), int(pcm.size())), int(all.size()));
    const auto back = referenceDecode(AV_CODEC_ID_PCM_ALAW, {encoded}, 8000, 1);
    QCOMPARE(back.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const int x = all[i];
        // A-law steps grow with the level, and so does the bound: 16 around zero, 1000 / 32 + 8 =
        // 39 at 1000, and 1008 at 32000.
        const int bound = std::max(8, std::abs(x) / 32) + 8;
        if (std::abs(back[i] - x) > bound)
            QFAIL(qPrintable(QString("%1 -> %2").arg(x).arg(back[i])));
    }
}

void TestLumenoAudio::g711RoundTripWithinCodecError()
{
    // The talk path: 2048 bytes of PCM in, 1024 bytes out.
    const auto pcm = sine(8000, 1, 1024, 300.0, 30000.0);
    const auto in = bytesOf(pcm);
    QCOMPARE(in.size(), size_t(2048));
    // Eight extra bytes are filled with a pattern, and the first of them shows below whether the
    // encoder wrote past its 1024.
    std::vector<uint8_t> encoded(1024 + 8, 0x5A);
    QCOMPARE(LM_G711Encode(encoded.data(), in.data(), 2048), 1024);
    QCOMPARE(encoded[1024], uint8_t(0x5A));
    std::vector<int16_t> back(1024);
    QCOMPARE(LM_G711ADecode(back.data(), encoded.data(), 1024), 2048);
    for (size_t i = 0; i < pcm.size(); ++i) {
        // A-law keeps 4 bits of mantissa: the error is at most half a step.
        const int bound = std::max(8, std::abs(int(pcm[i])) / 16) + 1;
        // A sample of 16000 may be off by 16000 / 16 + 1 = 1001, one near zero by 9.
        QVERIFY2(std::abs(int(back[i]) - int(pcm[i])) <= bound,
                 qPrintable(QString("%1: %2 -> %3").arg(i).arg(pcm[i]).arg(back[i])));
    }
    QCOMPARE(LM_G711Encode(encoded.data(), in.data(), 0), LM_ERR_PARAM);
    QCOMPARE(LM_G711Encode(nullptr, in.data(), 2048), LM_ERR_PARAM);
}

void TestLumenoAudio::aacDecodesBack_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("8 kHz mono") << 8000 << 1;
    QTest::newRow("16 kHz mono") << 16000 << 1;
    QTest::newRow("44.1 kHz stereo") << 44100 << 2;
}

// The codec is lossy and shifts the signal in time, so samples can't be compared one by one.
// Length, frequency and level of the decoded signal are checked instead.
void TestLumenoAudio::aacDecodesBack()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QCOMPARE(LM_InitAACEncode(rate, 16, channels), LM_OK);
    const int samples = rate * 2; // 2 s
    const auto pcm = sine(rate, channels, samples, 440.0, 12000.0);
    const auto in = bytesOf(pcm);
    std::vector<uint8_t> stream;
    std::vector<uint8_t> out(4096 + 1024);
    // Only whole blocks are encoded; what is left of the two seconds is dropped, and the expected
    // length below leaves it out as well.
    for (size_t at = 0; at + 4096 <= in.size(); at += 4096) {
        const int n = LM_AACEncode(out.data(), in.data() + at, 4096);
        QVERIFY2(n > 0, qPrintable(QString("block at %1: %2").arg(at).arg(n)));
        stream.insert(stream.end(), out.begin(), out.begin() + n);
    }
    QCOMPARE(LM_UninitAACEncode(), LM_OK);

    const auto frames = splitAdts(stream);
    QVERIFY(!frames.empty());
    const auto decoded = referenceDecode(AV_CODEC_ID_AAC, frames, rate, channels);
    // Samples per channel that really went in. At 8 kHz mono, 32000 bytes hold 7 whole blocks, so
    // 28672 bytes or 14336 samples.
    const size_t fed = (in.size() / 4096) * 4096 / 2 / size_t(channels);
    const size_t got = decoded.size() / size_t(channels);
    // One frame of priming silence comes first; the rest is the input.
    QVERIFY2(got + 2048 >= fed && got <= fed + 2048, qPrintable(QString("%1 vs %2").arg(got).arg(fed)));
    // The middle half is measured, away from the silence at the start and the cut at the end:
    // 16000 samples give the range 4000 to 12000.
    const size_t from = got / 4, to = got * 3 / 4;
    const double f = frequency(decoded, channels, rate, from, to);
    QVERIFY2(std::abs(f - 440.0) < 10.0, qPrintable(QString::number(f)));
    const double level = rms(decoded.data() + from * size_t(channels), (to - from) * size_t(channels));
    // A sine's RMS level is its amplitude over the square root of two, here about 8485, so levels
    // from roughly 5940 to 11030 pass.
    const double expected = 12000.0 / std::sqrt(2.0);
    QVERIFY2(level > expected * 0.7 && level < expected * 1.3, qPrintable(QString::number(level)));
}

void TestLumenoAudio::aacRefusals()
{
    std::vector<uint8_t> pcm(4096), out(8192);
    QCOMPARE(LM_AACEncode(out.data(), pcm.data(), 4096), LM_ERR_STATE);
    // One bad argument per call: 8-bit samples, then three channels, then a rate of 1000 Hz.
    QCOMPARE(LM_InitAACEncode(8000, 8, 1), LM_ERR_PARAM);
    QCOMPARE(LM_InitAACEncode(8000, 16, 3), LM_ERR_PARAM);
    QCOMPARE(LM_InitAACEncode(1000, 16, 1), LM_ERR_PARAM);
    // The refused inits must not have left a half-made encoder behind.
    QCOMPARE(LM_AACEncode(out.data(), pcm.data(), 4096), LM_ERR_STATE);
    QCOMPARE(LM_InitAACEncode(8000, 16, 1), LM_OK);
    QCOMPARE(LM_AACEncode(out.data(), pcm.data(), 0), LM_ERR_PARAM);
    QCOMPARE(LM_AACEncode(nullptr, pcm.data(), 4096), LM_ERR_PARAM);
    // A second init restarts the encoder.
    QCOMPARE(LM_InitAACEncode(16000, 16, 1), LM_OK);
    QVERIFY(LM_AACEncode(out.data(), pcm.data(), 4096) > 0);
    QCOMPARE(LM_UninitAACEncode(), LM_OK);
    // Closing an encoder that is already closed has to succeed as well.
    QCOMPARE(LM_UninitAACEncode(), LM_OK);
}

void TestLumenoAudio::g711StreamThroughPort_data()
{
    QTest::addColumn<int>("headerSize");
    QTest::newRow("LAN audio block") << 276;
    QTest::newRow("platform audio header") << 56;
}

void TestLumenoAudio::g711StreamThroughPort()
{
    QFETCH(int, headerSize);
    auto audio = devsim::TestAudio::get(40);
    QVERIFY(audio);
    Recorder rec;
    const int port = LM_GetPort();
    QVERIFY(port >= 1);
    int opened;
    if (headerSize == 276) {
        StreamAudioBlock block;
        audio->fillAudioBlock(&block);
        opened = LM_OpenStream(port, &block, sizeof(block), LM_STREAM_AUDIO, 20);
    } else {
        PlayerAudioHeader header;
        audio->fillPlayerHeader(&header);
        opened = LM_OpenStream(port, &header, sizeof(header), LM_STREAM_AUDIO, 20);
    }
    QCOMPARE(opened, LM_OK);
    QCOMPARE(LM_SetDecodeCallBack(port, &Recorder::callback, &rec), LM_OK);
    QCOMPARE(LM_Play(port, 0), LM_OK);
    const auto& packets = audio->packets();
    for (size_t i = 0; i < packets.size(); ++i) {
        int r;
        // With a depth of 20 the input can outrun the decoding. A full queue is then no failure:
        // the loop waits and offers the same packet again.
        while ((r = LM_InputAudioData(port, packets[i].data(), int(packets[i].size()), int(i * 40)))
               == LM_ERR_BUFFER_FULL)
            QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
        QCOMPARE(r, LM_OK);
    }
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    LM_FreePort(port);

    const auto frames = rec.snapshot();
    // One PCM block per packet, none lost or merged, each with the time given at input: block 3
    // must carry 120.
    QCOMPARE(frames.size(), packets.size());
    const int perPacket = audio->samplesPerPacket();
    for (size_t i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i].kind, LM_FRAME_PCM);
        QCOMPARE(frames[i].timeStamp, int(i * 40));
        QCOMPARE(int(frames[i].pcm.size()), perPacket * 2);
        const int16_t* got = reinterpret_cast<const int16_t*>(frames[i].pcm.data());
        for (int s = 0; s < perPacket; ++s) {
            // The source samples lie in one run, where packet i starts at i * perPacket. The bound
            // is the one used for the G.711 round trip.
            const int want = audio->pcm()[i * size_t(perPacket) + size_t(s)];
            QVERIFY(std::abs(got[s] - want) <= std::max(8, std::abs(want) / 16) + 1);
        }
    }
}

void TestLumenoAudio::aacStreamThroughPort()
{
    // What a device sends: ADTS frames of 16 kHz mono.
    QCOMPARE(LM_InitAACEncode(16000, 16, 1), LM_OK);
    const auto pcm = bytesOf(sine(16000, 1, 16000, 500.0, 10000.0));
    std::vector<uint8_t> stream, out(8192);
    for (size_t at = 0; at + 4096 <= pcm.size(); at += 4096) {
        const int n = LM_AACEncode(out.data(), pcm.data() + at, 4096);
        QVERIFY(n > 0);
        stream.insert(stream.end(), out.begin(), out.begin() + n);
    }
    LM_UninitAACEncode();
    const auto frames = splitAdts(stream);
    QVERIFY(!frames.empty());

    StreamAudioBlock block;
    // Cleared first, so that the fields not set below and the rest of the codec name are zero.
    std::memset(&block, 0, sizeof(block));
    std::strcpy(block.codec, "AAC");
    block.sampleRate = 16000;
    block.sampleBits = 16;
    block.channels = 1;
    block.samplesPerFrame = 1024;
    Recorder rec;
    const int port = LM_GetPort();
    // The 7 whole blocks of 2048 samples make about 14 frames, far below the depth of 100, so the
    // input loop needs no retry.
    QCOMPARE(LM_OpenStream(port, &block, sizeof(block), LM_STREAM_AUDIO, 100), LM_OK);
    QCOMPARE(LM_SetDecodeCallBack(port, &Recorder::callback, &rec), LM_OK);
    QCOMPARE(LM_Play(port, 0), LM_OK);
    for (const auto& f : frames)
        QCOMPARE(LM_InputAudioData(port, f.data(), int(f.size()), 0), LM_OK);
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    LM_FreePort(port);
    size_t total = 0;
    for (const auto& f : rec.snapshot()) {
        QCOMPARE(f.kind, LM_FRAME_PCM);
        total += f.pcm.size() / 2;
    }
    // An AAC frame here stands for 1024 samples. Up to two frames' worth may be missing but
    // nothing may be added: 14 frames must give 12288 to 14336 samples.
    QVERIFY2(total + 2048 >= frames.size() * 1024 && total <= frames.size() * 1024, qPrintable(QString::number(total)));
}

void TestLumenoAudio::videoAndAudioOnOnePort()
{
    // The LAN path opens both blocks of one stream header on one port.
    auto video = devsim::TestVideo::get(640, 360);
    auto audio = devsim::TestAudio::get(40);
    QVERIFY(video && audio);
    Recorder rec;
    const int port = openVideoPort(*video, 536, 40, &rec);
    QVERIFY(port >= 1);
    StreamAudioBlock block;
    audio->fillAudioBlock(&block);
    // The second open adds audio to the port and must leave the video stream and the callback
    // registered by openVideoPort in place.
    QCOMPARE(LM_OpenStream(port, &block, sizeof(block), LM_STREAM_AUDIO, 40), LM_OK);
    QCOMPARE(LM_Play(port, 0), LM_OK);
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(feed(port, *video, i, 1), LM_OK);
        const auto& a = audio->packets()[size_t(i)];
        int r;
        while ((r = LM_InputAudioData(port, a.data(), int(a.size()), i * 40)) == LM_ERR_BUFFER_FULL)
            QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
        QCOMPARE(r, LM_OK);
    }
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    LM_FreePort(port);
    int pictures = 0, blocks = 0;
    // Both kinds arrive through the same callback and are told apart by kind alone; whatever is
    // not a picture counts as an audio block.
    for (const auto& f : rec.snapshot())
        (f.kind == LM_FRAME_YUV420 ? pictures : blocks)++;
    QCOMPARE(pictures, 30);
    QCOMPARE(blocks, 30);
}

QTEST_GUILESS_MAIN(TestLumenoAudio)
#include "tst_audio.moc"
