#ifndef PAVOLEN_RENDER_AUDIODEVICES_H
#define PAVOLEN_RENDER_AUDIODEVICES_H

// The sound card as the audio player and the talkback capture see it: a
// pull output, a push capture, and the format questions asked of the
// default devices. The program uses Qt Multimedia (QAudioOutput,
// QAudioInput); tests install a backend of fakes with setAudioBackend().
// Everything here runs on the GUI thread.

#include <QAudio>
#include <QAudioFormat>

#include <functional>

class QIODevice;

// A running or idle output that pulls PCM from a source device.
class AudioSink
{
public:
    virtual ~AudioSink();
    virtual void start(QIODevice *source) = 0;
    virtual void stop() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void setVolume(double volume) = 0;
    virtual QAudio::Error error() const = 0;
};

// A capture in push mode: start() returns the device that signals
// readyRead and is read for the captured PCM.
class AudioSource
{
public:
    virtual ~AudioSource();
    virtual QIODevice *start() = 0;
    virtual void stop() = 0;
    virtual int bytesReady() const = 0;
    virtual qint64 elapsedUSecs() const = 0;
    virtual qint64 processedUSecs() const = 0;
};

class AudioBackend
{
public:
    virtual ~AudioBackend();
    virtual bool hasOutputDevice() const = 0;
    virtual bool outputSupports(const QAudioFormat &format) const = 0;
    virtual QAudioFormat nearestOutputFormat(const QAudioFormat &format) const = 0;
    // An output on the default device; its state changes go to `onState`.
    virtual AudioSink *createOutput(const QAudioFormat &format, std::function<void(QAudio::State)> onState) = 0;
    virtual bool hasInputDevice() const = 0;
    virtual bool inputSupports(const QAudioFormat &format) const = 0;
    virtual QAudioFormat nearestInputFormat(const QAudioFormat &format) const = 0;
    // A capture on the default device; its periodic notices go to `onNotify`.
    virtual AudioSource *createInput(const QAudioFormat &format, std::function<void()> onNotify) = 0;
};

// The backend in use: Qt Multimedia unless a test installed another (null
// restores it). The caller keeps ownership of what it installs.
AudioBackend *audioBackend();
void setAudioBackend(AudioBackend *backend);

// Little-endian signed integer PCM ("audio/pcm").
QAudioFormat pcmFormat(int sampleRate, int sampleBits, int channels);

#endif // PAVOLEN_RENDER_AUDIODEVICES_H
