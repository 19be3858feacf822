/*
 * Captures the microphone, encodes the sound as G.711 or AAC and sends it to the talk targets.
 * initializeAudio() settles the capture format and starts the source; readMore() then collects PCM
 * in m_pcm, converted if the microphone's layout differs, and cuts it into blocks for
 * encodeAndSend(), which passes the result to send() in m_encoded. stopAudio() undoes the start
 * and also runs before a new one and on destruction.
 */
#include "audioinput.h"

#include "audiodevices.h"
#include "devinfo.h"
#include "logger.h"
#include "sdkcore.h"

#include <dravik.h>
#include <lumeno.h>

#include <QDateTime>
#include <QDebug>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBufferSize = 10240;   // most announced PCM taken from one notice
constexpr int kReadStep = 640;       // bytes of announced PCM per read
constexpr int kG711Block = 2048;
constexpr int kAacBlock = 4096;
// G.711 makes one byte of each 16-bit sample, so a block of 2048 bytes gives 1024.
constexpr int kG711Encoded = 1024;

// One sequence for every talk packet of the program, never reset.
int32_t s_sequence = 0;

bool plausibleFormat(int audiotype, int rate, int bits, int channels)
{
    return (audiotype == 0 || audiotype == 1) && rate >= 1000 && rate <= 96000 && bits == 16 && channels >= 1
           && channels <= 2;
}

// Whether samples of this capture format can be turned into 16-bit ones.
bool convertible(const QAudioFormat &f)
{
    // sample16() decodes just the layouts accepted here, so the two have to change together.
    // Packed 24-bit samples, for instance, are refused.
    if (f.codec() != QLatin1String("audio/pcm") || f.channelCount() < 1 || f.byteOrder() != QAudioFormat::LittleEndian)
        return false;
    switch (f.sampleSize()) {
    case 8:
    case 16:
        return f.sampleType() == QAudioFormat::SignedInt || f.sampleType() == QAudioFormat::UnSignedInt;
    case 32:
        return f.sampleType() == QAudioFormat::SignedInt || f.sampleType() == QAudioFormat::Float;
    default:
        return false;
    }
}

int16_t sample16(const uchar *p, const QAudioFormat &f)
{
    const bool unsignedSamples = f.sampleType() == QAudioFormat::UnSignedInt;
    switch (f.sampleSize()) {
    case 8:
        // Unsigned samples are centred on 0 first: 200 becomes 72, then 72 * 256 = 18432.
        return int16_t((unsignedSamples ? int(p[0]) - 128 : int(int8_t(p[0]))) * 256);
    case 16: {
        const uint16_t v = qFromLittleEndian<quint16>(p);
        return unsignedSamples ? int16_t(int(v) - 32768) : int16_t(v);
    }
    default:
        if (f.sampleType() == QAudioFormat::Float) {
            const float v = qFromLittleEndian<float>(p);
            // The clamp keeps samples beyond full scale from overflowing the cast; 0.5 becomes
            // 16383.
            return int16_t(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        }
        return int16_t(qFromLittleEndian<qint32>(p) >> 16);
    }
}

// Appends `bytes` of captured PCM to `out` as 16-bit little-endian samples
// with `channels` channels: one channel is the mean of all captured ones,
// otherwise channel k takes captured channel k (or the last one).
void convertTo16(const char *in, int bytes, const QAudioFormat &from, int channels, QByteArray *out)
{
    const int sampleBytes = from.sampleSize() / 8;
    const int fromChannels = from.channelCount();
    const int frameBytes = sampleBytes * fromChannels;
    // Bytes of an unfinished frame at the end are dropped. For 32-bit stereo in and mono out, 2560
    // bytes are 320 frames and add 640 bytes.
    const int frames = bytes / frameBytes;
    const int start = out->size();
    out->resize(start + frames * channels * 2);
    auto *dst = reinterpret_cast<uchar *>(out->data() + start);
    const auto *src = reinterpret_cast<const uchar *>(in);
    for (int i = 0; i < frames; ++i, src += frameBytes) {
        if (channels == 1) {
            int sum = 0;
            for (int c = 0; c < fromChannels; ++c)
                sum += sample16(src + c * sampleBytes, from);
            qToLittleEndian<qint16>(qint16(sum / fromChannels), dst);
            dst += 2;
            continue;
        }
        for (int c = 0; c < channels; ++c, dst += 2)
            qToLittleEndian<qint16>(sample16(src + std::min(c, fromChannels - 1) * sampleBytes, from), dst);
    }
}

} // namespace

AudioInput::AudioInput(QObject *parent)
    : QObject(parent)
{
    m_encoded.resize(kBufferSize);
    m_pcm.reserve(kBufferSize);
}

AudioInput::~AudioInput()
{
    stopAudio();
}

// Gives the number the next packet will carry, without using it up.
int32_t AudioInput::nextSequence()
{
    return s_sequence;
}

int AudioInput::initializeAudio(DRV_DEV_INFO *targets, int count, int audiotype, int samplerate, int bitspersample,
                                int channels)
{
    // Has to run before m_audiotype is overwritten, since stopAudio() uses the old value to decide
    // whether to release the AAC encoder. A refused format therefore also ends a running talk.
    stopAudio();
    writeLog(0, "initializeAudio is audiotype=%d, samplerate=%d,bitspersample=%d,channels=%d", audiotype, samplerate,
             bitspersample, channels);
    if (!targets || count <= 0 || !plausibleFormat(audiotype, samplerate, bitspersample, channels)) {
        writeLog(0, "initializeAudio refused the talk audio format");
        return BadFormat;
    }
    m_format = pcmFormat(samplerate, bitspersample, channels);
    AudioBackend *backend = audioBackend();
    m_captureFormat = m_format;
    if (!backend->inputSupports(m_format)) {
        qWarning() << "Default format not supported - trying to use nearest";
        m_captureFormat = backend->nearestInputFormat(m_format);
        // Sample size and channel count may differ, as convertTo16() adapts them. The rate must
        // match because nothing here resamples.
        if (m_captureFormat.sampleRate() != samplerate || !convertible(m_captureFormat)) {
            writeLog(0, "initializeAudio, the microphone cannot capture %d Hz (nearest %d Hz, %d bits)", samplerate,
                     m_captureFormat.sampleRate(), m_captureFormat.sampleSize());
            return RateUnavailable;
        }
    }
    // The pointer is kept, not the entries: the caller's array has to stay valid until
    // stopAudio().
    m_targets = targets;
    m_count = count;
    m_audiotype = audiotype;
    m_blockSize = audiotype == 1 ? kAacBlock : kG711Block;
    // Steps and the most taken at a time hold the same audio whatever the
    // microphone's layout.
    m_captureStep = kReadStep / m_format.bytesPerFrame() * m_captureFormat.bytesPerFrame();
    // Sixteen steps. For 16-bit mono captured as 32-bit stereo a step is 640 / 2 * 8 = 2560 bytes
    // and the maximum 40960.
    m_captureMax = kBufferSize / kReadStep * m_captureStep;
    m_read.resize(m_captureStep);
    if (audiotype == 1) {
        const int rc = LM_InitAACEncode(samplerate, bitspersample, channels);
        if (rc != 0)
            writeLog(0, "LM_InitAACEncode return error code=%d,", rc);
    }
    m_source = backend->createInput(m_captureFormat, [this] { notified(); });
    m_device = m_source->start();
    if (m_device)
        connect(m_device, &QIODevice::readyRead, this, &AudioInput::readMore);
    return Started;
}

void AudioInput::stopAudio()
{
    // Makes a second call do nothing, so the destructor may follow an explicit stop.
    if (!m_source)
        return;
    // Disconnected first, so that stopping the source cannot lead back into readMore(). The device
    // belongs to the source, so its pointer is just cleared below.
    if (m_device)
        disconnect(m_device, nullptr, this, nullptr);
    m_source->stop();
    if (m_audiotype == 1)
        LM_UninitAACEncode();
    delete m_source;
    m_source = nullptr;
    m_device = nullptr;
}

void AudioInput::notified()
{
    if (m_source)
        qWarning("bytesReady = %d, elapsedUSecs = %lld, processedUSecs = %lld", m_source->bytesReady(),
                 static_cast<long long>(m_source->elapsedUSecs()), static_cast<long long>(m_source->processedUSecs()));
}

void AudioInput::readMore()
{
    if (!m_source || !m_device)
        return;
    const int ready = std::min(m_source->bytesReady(), m_captureMax);
    // Less than one step stays in the device until a later notice.
    if (ready < m_captureStep)
        return;
    const bool converting = m_captureFormat != m_format;
    // With 1500 bytes ready and a step of 640 this reads twice and leaves 220 in the device. A
    // failed read uses up its turn, so the loop ends either way.
    for (int i = ready / m_captureStep; i > 0; --i) {
        const qint64 got = m_device->read(m_read.data(), m_captureStep);
        if (got <= 0) {
            writeLog(0, "m_audioInputIODevice->read return =%d!=%d,", int(got), m_captureStep);
            continue;
        }
        if (converting)
            convertTo16(m_read.constData(), int(got), m_captureFormat, m_format.channelCount(), &m_pcm);
        else
            m_pcm.append(m_read.constData(), int(got));
        int used = 0;
        // Reads and blocks differ in size, so the rest waits in m_pcm: four reads of 640 make 2560
        // bytes, one G.711 block of 2048 goes out and 512 remain.
        for (; m_pcm.size() - used >= m_blockSize; used += m_blockSize)
            encodeAndSend(m_pcm.constData() + used);
        m_pcm.remove(0, used);
    }
}

void AudioInput::encodeAndSend(const char *block)
{
    int length;
    if (m_audiotype == 1) {
        length = LM_AACEncode(m_encoded.data(), block, m_blockSize);
    } else {
        LM_G711Encode(m_encoded.data(), block, m_blockSize);
        length = kG711Encoded;
    }
    // A block that fails to encode is dropped and uses no sequence number.
    if (length <= 0) {
        writeLog(0, "audio Encode return error code=%d,m_audiotype=%d", length, m_audiotype);
        return;
    }
    send(length);
}

void AudioInput::send(int length)
{
    QX_SpeakPacket packet{};
    packet.length = length;
    packet.timeMs = uint32_t(QDateTime::currentMSecsSinceEpoch());
    // The low 16 bits of the counter: at 65536 this field is 0 again while sequence2 goes on.
    packet.sequence = uint16_t(s_sequence);
    packet.sequence2 = s_sequence;
    packet.data = reinterpret_cast<const uint8_t *>(m_encoded.constData());
    // Counted once per packet, not per target, so all targets get the same number.
    ++s_sequence;
    const bool platform = g_sdkCore && g_sdkCore->loginType() == 1;
    for (int i = 0; i < m_count; ++i) {
        const DRV_DEV_INFO &target = m_targets[i];
        // The call takes a non-const pointer, so each target gets its own copy of the header. The
        // data pointer still refers to the shared m_encoded, which the next block overwrites.
        QX_SpeakPacket copy = packet;
        if (platform)
            QX_InputSpeakData(fieldText(target.devId).constData(), &copy);
        else
            QX_Loc_InputSpeakData(target.loginHandle, &copy);
    }
}
