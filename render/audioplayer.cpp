/*
 * Moves decoded PCM from decode threads to the audio output through one byte buffer guarded by a
 * mutex. setAudioFormat picks the format and the size limit, onStartPlay creates an output that
 * pulls through the generator, inputAudioData appends, and readBuffer hands out bytes or silence.
 * PCM is accepted only for the current identity and between a start and a stop, so format and
 * identity have to be set before the start. The mutex covers the buffer and the flags but not the
 * output object, so the methods that use the output belong on one thread.
 */
#include "audioplayer.h"

#include "audiodevices.h"
#include "logger.h"

#include <lumeno.h>

#include <algorithm>
#include <cstring>

namespace {

// At most this much PCM waits for the output; older bytes are dropped.
constexpr int kPendingSeconds = 2;

// 8000 Hz mono with 16-bit samples gives 8000 * 1 * 2 = 16000 bytes a second, so a limit of 32000;
// a format without a usable rate or size falls back to the same figure.
qint64 pendingLimitFor(const QAudioFormat &format)
{
    const qint64 perSecond = qint64(format.sampleRate()) * format.channelCount() * (format.sampleSize() / 8);
    return perSecond > 0 ? perSecond * kPendingSeconds : 16000 * kPendingSeconds;
}

AudioOutput *makeSdkAudioPlayer()
{
    return new AudioPlayer;
}

} // namespace

AudioGenerator::AudioGenerator(AudioPlayer *player)
    : QIODevice(player), m_player(player)
{
}

// Goes through pendingBytes, which takes the player's mutex, so it must not be called with that
// mutex held.
qint64 AudioGenerator::bytesAvailable() const
{
    return m_player->pendingBytes() + QIODevice::bytesAvailable();
}

qint64 AudioGenerator::readData(char *data, qint64 maxSize)
{
    return m_player->readBuffer(data, maxSize);
}

AudioPlayer::AudioPlayer(QObject *parent)
    : QObject(parent)
{
    m_generator = new AudioGenerator(this);
    // A start requested from another thread is queued by this connection, so the output is created
    // on the player's own thread.
    connect(this, &AudioPlayer::startPlay, this, &AudioPlayer::onStartPlay);
}

AudioPlayer::~AudioPlayer()
{
    // The output goes first because it pulls from the generator, which is a child object and is
    // freed only after this body.
    delete m_output;
}

AudioPlayer *AudioPlayer::instance()
{
    static AudioPlayer *shared = new AudioPlayer;
    return shared;
}

bool AudioPlayer::setAudioFormat(int sampleRate, int sampleBits, int channels)
{
    {
        QMutexLocker lock(&m_mutex);
        // Decode threads are shut out before the format changes. The flag stays set until
        // onStartPlay clears it, so a format change needs a new start before sound is queued
        // again.
        m_notReady = true;
    }
    const int rate = (sampleRate >= 4000 && sampleRate <= 48000) ? sampleRate : 8000;
    m_format = pcmFormat(rate, sampleBits, channels);
    bool supported = false;
    AudioBackend *backend = audioBackend();
    if (!backend->hasOutputDevice()) {
        writeLog(0, "QAudioDeviceInfo::defaultOutputDevice DeviceName is NULL\n");
    } else if (backend->outputSupports(m_format)) {
        supported = true;
    } else {
        writeLog(0, "JDefault format not supported, trying to use the nearest\n");
        // The nearest format is adopted, yet the result stays false; the limit and frame size
        // below follow the adopted format.
        m_format = backend->nearestOutputFormat(m_format);
    }
    QMutexLocker lock(&m_mutex);
    m_pendingLimit = pendingLimitFor(m_format);
    m_frameBytes = std::max(1, m_format.bytesPerFrame());
    return supported;
}

void AudioPlayer::setPlayIdentity(int identity)
{
    QMutexLocker lock(&m_mutex);
    m_identity = identity;
}

int AudioPlayer::playIdentity() const
{
    QMutexLocker lock(&m_mutex);
    return m_identity;
}

QAudioFormat AudioPlayer::format() const
{
    return m_format;
}

void AudioPlayer::onStartPlay(int identity)
{
    // A queued start can arrive after the identity has moved on to another stream; it is then
    // dropped.
    if (identity != playIdentity())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_paused = false;
    }
    delete m_output;
    m_output = nullptr;
    if (!m_format.isValid()) {
        writeLog(0, "AudioPlayer::onStartPlay, no audio format");
        return;
    }
    // m_output is still null during this call, so handleStateChanged ignores a notice that comes
    // while the output is being created.
    m_output = audioBackend()->createOutput(m_format, [this](QAudio::State state) { handleStateChanged(state); });
    if (!m_generator->isOpen())
        m_generator->open(QIODevice::ReadOnly | QIODevice::Unbuffered); // no read-ahead of silence
    m_output->start(m_generator);
    m_output->setVolume(isVolumeEnable() ? m_volume : 0.0);
    QMutexLocker lock(&m_mutex);
    m_notReady = false;
    m_running = true;
}

void AudioPlayer::inputAudioData(int identity, const YuvFrame *frame)
{
    if (!frame || frame->kind != LM_FRAME_PCM || !frame->data[0] || frame->pcmLength <= 0)
        return;
    QMutexLocker lock(&m_mutex);
    // Muted or paused sound is dropped here, not queued, so it is not heard late once sound
    // returns.
    if (identity != m_identity || m_notReady || m_paused || !m_soundOn || !m_running)
        return;
    m_pending.append(reinterpret_cast<const char *>(frame->data[0]), frame->pcmLength);
    if (m_pending.size() > m_pendingLimit) {
        // Whole sample frames go, so the output stays on sample boundaries.
        qint64 drop = m_pending.size() - m_pendingLimit;
        // Rounds up to a whole frame: with 4-byte frames a drop of 10 becomes 12, while 8 stays 8.
        // The minimum below keeps the rounded value within the buffer.
        drop += (m_frameBytes - drop % m_frameBytes) % m_frameBytes;
        m_pending.remove(0, int(std::min<qint64>(drop, m_pending.size())));
    }
}

qint64 AudioPlayer::readBuffer(char *destination, qint64 maximum)
{
    if (maximum <= 0 || !destination)
        return 0;
    QMutexLocker lock(&m_mutex);
    if (!m_running)
        return -1;
    if (!m_pending.isEmpty()) {
        // A short read is returned as it is; silence fills only a call that finds the buffer
        // empty.
        const int n = int(std::min<qint64>(m_pending.size(), maximum));
        std::memcpy(destination, m_pending.constData(), size_t(n));
        m_pending.remove(0, n);
        return n;
    }
    // Dry: silence, never the last chunk again.
    std::memset(destination, 0, size_t(maximum));
    return maximum;
}

qint64 AudioPlayer::pendingBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending.size();
}

qint64 AudioPlayer::pendingLimit() const
{
    QMutexLocker lock(&m_mutex);
    return m_pendingLimit;
}

void AudioPlayer::setPause(bool pause)
{
    {
        QMutexLocker lock(&m_mutex);
        m_paused = pause;
    }
    if (!pause) {
        // The mutex is already released, which matters because onStartPlay locks it again. Without
        // an output, resuming means a fresh start.
        if (m_output)
            m_output->resume();
        else
            onStartPlay(playIdentity());
        return;
    }
    if (!m_output)
        return;
    m_output->suspend();
    QMutexLocker lock(&m_mutex);
    // m_paused was set before this, so nothing is appended after the clear and playback resumes
    // with new sound.
    m_pending.clear();
}

void AudioPlayer::stopPlay(int identity)
{
    if (identity != playIdentity())
        return;
    if (m_generator->isOpen())
        m_generator->close();
    if (!m_output)
        return;
    {
        QMutexLocker lock(&m_mutex);
        // Both flags change before the output stops: a pull during the stop gets -1, and no decode
        // thread can refill the buffer that is cleared last.
        m_notReady = true;
        m_running = false;
    }
    m_output->stop();
    delete m_output;
    m_output = nullptr;
    QMutexLocker lock(&m_mutex);
    m_pending.clear();
}

void AudioPlayer::setVolumeEnable(bool on)
{
    {
        QMutexLocker lock(&m_mutex);
        m_soundOn = on;
    }
    if (m_output)
        m_output->setVolume(on ? m_volume : 0.0);
    // Emitted with the mutex released, so a connected slot may call isVolumeEnable.
    emit volumeEnable(on);
}

bool AudioPlayer::isVolumeEnable() const
{
    QMutexLocker lock(&m_mutex);
    return m_soundOn;
}

void AudioPlayer::setVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    // While muted only the value is kept; setVolumeEnable applies it later.
    if (m_output && isVolumeEnable())
        m_output->setVolume(m_volume);
}

void AudioPlayer::onVolumeChanged(int volume)
{
    // Takes percent: 50 becomes 0.5, and 150 is clamped to 1.0.
    setVolume(volume / 100.0);
}

void AudioPlayer::setFailureHandler(std::function<void()> handler)
{
    m_onFailure = std::move(handler);
}

void AudioPlayer::handleStateChanged(QAudio::State state)
{
    if (state != QAudio::StoppedState || !m_output || m_output->error() == QAudio::NoError)
        return;
    writeLog(1, "AudioPlayer, output stopped with error %d", int(m_output->error()));
    {
        QMutexLocker lock(&m_mutex);
        // New PCM is refused from here on, but the failed output object stays until stopPlay or
        // the next start frees it.
        m_running = false;
    }
    // Told after the output's notice has returned: the handler may stop and
    // free the output.
    if (m_onFailure)
        QMetaObject::invokeMethod(this, m_onFailure, Qt::QueuedConnection);
}

void installAudioPlayerForSdk()
{
    sdkServiceFactories().audio = &makeSdkAudioPlayer;
}
