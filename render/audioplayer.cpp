#include "audioplayer.h"

#include "logger.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>

#include <lumeno.h>

#include <algorithm>
#include <cstring>

namespace {

// At most this much PCM waits for the output; older bytes are dropped.
constexpr int kMaxPendingBytes = 256 * 1024;

AudioOutput *makeSdkAudioPlayer()
{
    return new AudioPlayer;
}

} // namespace

AudioGenerator::AudioGenerator(AudioPlayer *player)
    : QIODevice(player), m_player(player)
{
}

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
    connect(this, &AudioPlayer::startPlay, this, &AudioPlayer::onStartPlay);
}

AudioPlayer::~AudioPlayer()
{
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
        m_notReady = true;
    }
    const int rate = (sampleRate >= 4000 && sampleRate <= 48000) ? sampleRate : 8000;
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setSampleSize(sampleBits);
    format.setChannelCount(channels);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    m_format = format;

    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (device.isNull() || device.deviceName().isEmpty()) {
        writeLog(0, "QAudioDeviceInfo::defaultOutputDevice DeviceName is NULL\n");
        return false;
    }
    if (device.isFormatSupported(format))
        return true;
    writeLog(0, "JDefault format not supported, trying to use the nearest\n");
    m_format = device.nearestFormat(format);
    return false;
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
    if (identity != playIdentity())
        return;
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    {
        QMutexLocker lock(&m_mutex);
        m_paused = false;
    }
    delete m_output;
    m_output = nullptr;
    if (device.isNull() || !m_format.isValid()) {
        writeLog(0, "AudioPlayer::onStartPlay, no audio output device or format");
        return;
    }
    m_output = new QAudioOutput(device, m_format);
    connect(m_output, &QAudioOutput::stateChanged, this, &AudioPlayer::handleStateChanged);
    {
        QMutexLocker lock(&m_mutex);
        m_lastChunk.append(4, '\0');
    }
    if (!m_generator->isOpen())
        m_generator->open(QIODevice::ReadOnly);
    m_output->start(m_generator);
    m_output->setVolume(m_soundOn ? m_volume : 0.0);
    QMutexLocker lock(&m_mutex);
    m_notReady = false;
}

void AudioPlayer::inputAudioData(int identity, const YuvFrame *frame)
{
    if (!frame || frame->kind != LM_FRAME_PCM || !frame->data[0] || frame->pcmLength <= 0)
        return;
    QMutexLocker lock(&m_mutex);
    if (identity != m_identity || m_notReady || m_paused || !m_soundOn || !m_output)
        return;
    m_pending.append(reinterpret_cast<const char *>(frame->data[0]), frame->pcmLength);
    if (m_pending.size() > kMaxPendingBytes)
        m_pending.remove(0, m_pending.size() - kMaxPendingBytes);
}

qint64 AudioPlayer::readBuffer(char *destination, qint64 maximum)
{
    if (maximum <= 0 || !destination)
        return 0;
    QMutexLocker lock(&m_mutex);
    if (!m_pending.isEmpty()) {
        const int n = int(std::min<qint64>(m_pending.size(), maximum));
        std::memcpy(destination, m_pending.constData(), size_t(n));
        m_lastChunk = m_pending.left(n);
        m_pending.remove(0, n);
        return n;
    }
    if (m_lastChunk.isEmpty())
        return -1;
    const int n = int(std::min<qint64>(m_lastChunk.size(), maximum));
    std::memcpy(destination, m_lastChunk.constData(), size_t(n));
    return n;
}

qint64 AudioPlayer::pendingBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending.size();
}

void AudioPlayer::setPause(bool pause)
{
    {
        QMutexLocker lock(&m_mutex);
        m_paused = pause;
    }
    if (!pause) {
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
        m_notReady = true;
    }
    m_output->stop();
    delete m_output;
    m_output = nullptr;
    QMutexLocker lock(&m_mutex);
    m_pending.clear();
    m_lastChunk.clear();
}

void AudioPlayer::setVolumeEnable(bool on)
{
    {
        QMutexLocker lock(&m_mutex);
        m_soundOn = on;
    }
    if (m_output)
        m_output->setVolume(on ? m_volume : 0.0);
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
    if (m_output && isVolumeEnable())
        m_output->setVolume(m_volume);
}

void AudioPlayer::onVolumeChanged(int volume)
{
    setVolume(volume / 100.0);
}

void AudioPlayer::handleStateChanged(QAudio::State state)
{
    if (state == QAudio::StoppedState && m_output && m_output->error() != QAudio::NoError)
        writeLog(1, "AudioPlayer, output stopped with error %d", int(m_output->error()));
}

void installAudioPlayerForSdk()
{
    sdkServiceFactories().audio = &makeSdkAudioPlayer;
}
