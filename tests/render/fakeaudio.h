// A sound card for tests: an output that records what it pulls when the
// test asks it to, and a microphone that captures one fixed format and
// delivers the PCM the test feeds it.
#pragma once

#include "audiodevices.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <cstring>

// Plays the sound hardware in memory. The backend's create calls hand out a Sink or Source that
// enters itself in the backend's sink or source pointer, which is how a test reaches the object
// the program made. Playback moves only when the test calls pull(), which reads from the device
// given to start(); capture moves only when it calls feed(), which queues bytes and announces them
// through readyRead. The backend must outlive both objects, because their destructors look at it.
class FakeMicDevice : public QIODevice
{
public:
    // Unbuffered keeps QIODevice from holding bytes back in a buffer of its own, so waiting()
    // drops by exactly what a reader took.
    FakeMicDevice() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() + QIODevice::bytesAvailable(); }
    void feed(const QByteArray &pcm)
    {
        // Append before the signal: a directly connected slot reads inside the emit and must find
        // the new bytes.
        m_data.append(pcm);
        emit readyRead();
    }
    int waiting() const { return m_data.size(); }

protected:
    // Takes from the front of the queue: with 320 bytes waiting, a read of 200 leaves 120. An
    // empty queue gives 0, which for a sequential device means nothing yet, not the end.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const int n = int(qMin<qint64>(maxSize, m_data.size()));
        std::memcpy(data, m_data.constData(), size_t(n));
        m_data.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
};

class FakeAudioBackend : public AudioBackend
{
public:
    class Sink : public AudioSink
    {
    public:
        explicit Sink(FakeAudioBackend *owner) : m_owner(owner) { owner->sink = this; }
        ~Sink() override
        {
            // A replacement may be created before the old sink is deleted; the check keeps the old
            // one from wiping the pointer to the new one.
            if (m_owner->sink == this)
                m_owner->sink = nullptr;
        }
        void start(QIODevice *source) override { m_source = source; }
        void stop() override { m_source = nullptr; }
        // Only a flag: pull() still reads while suspended, so a test has to look at it itself.
        void suspend() override { suspended = true; }
        void resume() override { suspended = false; }
        void setVolume(double v) override { volume = v; }
        QAudio::Error error() const override { return failure; }
        // The device fails while it plays, as a pulled-out headset does.
        void fail(QAudio::Error error)
        {
            // The error and the cleared source come before the callback, so a callback that asks
            // error() sees the reason, and one that calls start() again keeps its new source.
            failure = error;
            m_source = nullptr;
            if (onState)
                onState(QAudio::StoppedState);
        }
        // Pulls up to n bytes as the sound card would; what came.
        QByteArray pull(int n)
        {
            QByteArray out(n, '\0');
            // No source and a failed read both give -1 and end as an empty array; a short read of
            // 320 out of 640 is cut to 320.
            const qint64 got = m_source ? m_source->read(out.data(), n) : -1;
            out.resize(got > 0 ? int(got) : 0);
            return out;
        }
        bool suspended = false;
        // Outside the 0 to 1 volume range, so a test can tell that setVolume was not called.
        double volume = -1;
        QAudio::Error failure = QAudio::NoError;
        std::function<void(QAudio::State)> onState;

    private:
        FakeAudioBackend *m_owner;
        QIODevice *m_source = nullptr;
    };

    class Source : public AudioSource
    {
    public:
        explicit Source(FakeAudioBackend *owner) : m_owner(owner) { owner->source = this; }
        ~Source() override
        {
            if (m_owner->source == this)
                m_owner->source = nullptr;
        }
        QIODevice *start() override
        {
            running = true;
            // The device is a member of the Source, so the pointer dies with it. Bytes fed before
            // the start are still queued.
            return &device;
        }
        void stop() override { running = false; }
        int bytesReady() const override { return device.waiting(); }
        qint64 elapsedUSecs() const override { return 0; }
        qint64 processedUSecs() const override { return 0; }
        FakeMicDevice device;
        bool running = false;
        std::function<void()> notify; // the capture's periodic notice

    private:
        FakeAudioBackend *m_owner;
    };

    bool hasOutputDevice() const override { return outputPresent; }
    bool outputSupports(const QAudioFormat &) const override { return true; }
    QAudioFormat nearestOutputFormat(const QAudioFormat &format) const override { return format; }
    AudioSink *createOutput(const QAudioFormat &format, std::function<void(QAudio::State)> onState) override
    {
        outputFormat = format;
        auto *created = new Sink(this);
        created->onState = std::move(onState);
        return created;
    }
    bool hasInputDevice() const override { return inputPresent; }
    // Any other format is refused and nearestInputFormat offers micFormat instead, so the caller
    // has to convert.
    bool inputSupports(const QAudioFormat &format) const override { return format == micFormat; }
    QAudioFormat nearestInputFormat(const QAudioFormat &) const override { return micFormat; }
    AudioSource *createInput(const QAudioFormat &format, std::function<void()> onNotify) override
    {
        capturedFormat = format;
        auto *created = new Source(this);
        created->notify = std::move(onNotify);
        return created;
    }

    bool outputPresent = true;
    bool inputPresent = true;
    QAudioFormat micFormat = pcmFormat(8000, 16, 1);
    QAudioFormat outputFormat;
    QAudioFormat capturedFormat;
    Sink *sink = nullptr;
    Source *source = nullptr;
};

// `frames` sample frames of a 1 kHz tone at `rate` in `format`'s layout
// (8-bit unsigned, 16-bit signed or 32-bit float; every channel alike).
inline QByteArray tone(const QAudioFormat &format, int frames)
{
    const int bytes = format.sampleSize() / 8;
    QByteArray out(frames * format.channelCount() * bytes, '\0');
    auto *p = reinterpret_cast<uchar *>(out.data());
    for (int i = 0; i < frames; ++i) {
        // Half amplitude. At 8000 Hz a period is 8 frames, and frame 2 is the peak of 0.5: 16383
        // in 16 bits, 128 + 63 = 191 in 8 bits.
        const double v = 0.5 * std::sin(2 * M_PI * 1000.0 * i / format.sampleRate());
        for (int c = 0; c < format.channelCount(); ++c, p += bytes) {
            if (bytes == 1)
                *p = uchar(128 + int(v * 127));
            else if (bytes == 2)
                qToLittleEndian<qint16>(qint16(v * 32767), p);
            else
                qToLittleEndian<float>(float(v), p);
        }
    }
    return out;
}
