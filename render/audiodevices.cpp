/*
 * Implements the audio interfaces on Qt Multimedia by forwarding calls to QAudioOutput,
 * QAudioInput and QAudioDeviceInfo. Callers get a backend from audioBackend(), ask it about
 * formats and have it create a sink or source, which they then start. Nothing about the devices is
 * cached: the default device is looked up again for each question and each creation.
 */
#include "audiodevices.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>

#include <memory>

// Virtual, so that deleting through the interface pointer also destroys the Qt object held by the
// implementation.
AudioSink::~AudioSink() = default;
AudioSource::~AudioSource() = default;
AudioBackend::~AudioBackend() = default;

namespace {

class QtAudioSink : public AudioSink
{
public:
    QtAudioSink(const QAudioFormat &format, std::function<void(QAudio::State)> onState)
        : m_output(QAudioDeviceInfo::defaultOutputDevice(), format)
    {
        // There is no context object, so the connection lasts as long as m_output. Whatever the
        // callback captures has to outlive this sink. An empty callback is not connected.
        if (onState)
            QObject::connect(&m_output, &QAudioOutput::stateChanged, std::move(onState));
    }
    void start(QIODevice *source) override { m_output.start(source); }
    void stop() override { m_output.stop(); }
    void suspend() override { m_output.suspend(); }
    void resume() override { m_output.resume(); }
    void setVolume(double volume) override { m_output.setVolume(volume); }
    QAudio::Error error() const override { return m_output.error(); }

private:
    QAudioOutput m_output;
};

class QtAudioSource : public AudioSource
{
public:
    QtAudioSource(const QAudioFormat &format, std::function<void()> onNotify)
        : m_input(QAudioDeviceInfo::defaultInputDevice(), format)
    {
        if (onNotify)
            QObject::connect(&m_input, &QAudioInput::notify, std::move(onNotify));
    }
    QIODevice *start() override { return m_input.start(); }
    void stop() override { m_input.stop(); }
    int bytesReady() const override { return m_input.bytesReady(); }
    qint64 elapsedUSecs() const override { return m_input.elapsedUSecs(); }
    qint64 processedUSecs() const override { return m_input.processedUSecs(); }

private:
    QAudioInput m_input;
};

class QtAudioBackend : public AudioBackend
{
public:
    bool hasOutputDevice() const override
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
        // A default device without a name is treated as no device.
        return !device.isNull() && !device.deviceName().isEmpty();
    }
    bool outputSupports(const QAudioFormat &format) const override
    {
        return QAudioDeviceInfo::defaultOutputDevice().isFormatSupported(format);
    }
    QAudioFormat nearestOutputFormat(const QAudioFormat &format) const override
    {
        return QAudioDeviceInfo::defaultOutputDevice().nearestFormat(format);
    }
    AudioSink *createOutput(const QAudioFormat &format, std::function<void(QAudio::State)> onState) override
    {
        return new QtAudioSink(format, std::move(onState));
    }
    bool hasInputDevice() const override
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
        return !device.isNull() && !device.deviceName().isEmpty();
    }
    bool inputSupports(const QAudioFormat &format) const override
    {
        return QAudioDeviceInfo::defaultInputDevice().isFormatSupported(format);
    }
    QAudioFormat nearestInputFormat(const QAudioFormat &format) const override
    {
        return QAudioDeviceInfo::defaultInputDevice().nearestFormat(format);
    }
    AudioSource *createInput(const QAudioFormat &format, std::function<void()> onNotify) override
    {
        // The caller owns the new object and has to delete it, as AudioInput::stopAudio() does.
        return new QtAudioSource(format, std::move(onNotify));
    }
};

// Not owned: an installed backend has to stay alive until another one or null replaces it. Sinks
// and sources already created are not affected by a change.
AudioBackend *s_installed = nullptr;

} // namespace

AudioBackend *audioBackend()
{
    static QtAudioBackend qtBackend;
    return s_installed ? s_installed : &qtBackend;
}

void setAudioBackend(AudioBackend *backend)
{
    s_installed = backend;
}

// pcmFormat(8000, 16, 1) describes frames of 2 bytes, 16000 bytes a second.
QAudioFormat pcmFormat(int sampleRate, int sampleBits, int channels)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setSampleSize(sampleBits);
    format.setChannelCount(channels);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    return format;
}
