#ifndef PAVOLEN_RENDER_AUDIOINPUT_H
#define PAVOLEN_RENDER_AUDIOINPUT_H

// The microphone capture of a talk with a device. The live view owns one.
// A capture runs in the PCM format the device announced for the talk: 16-bit
// samples cut into blocks (2048 bytes for G.711, 4096 for AAC), each block
// encoded by the player library and sent to the talk targets as one talk
// packet with the program-wide sequence number. When the microphone cannot
// give that format, its nearest format is captured and converted (sample
// size and channels); a microphone without the announced rate refuses the
// capture. Runs on the GUI thread.

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <cstdint>

class AudioSource;
class QIODevice;
struct DRV_DEV_INFO;

class AudioInput : public QObject
{
    Q_OBJECT
public:
    // Results of initializeAudio.
    enum { Started = 0, BadFormat = -1, RateUnavailable = -2 };

    explicit AudioInput(QObject *parent = nullptr);
    ~AudioInput() override;

    // Starts a capture for `count` consecutive records from `targets`
    // (audiotype 0 G.711, 1 AAC); a running capture is stopped first.
    // BadFormat (logged) for an absurd format, RateUnavailable when the
    // microphone cannot capture at the rate.
    int initializeAudio(DRV_DEV_INFO *targets, int count, int audiotype, int samplerate, int bitspersample,
                        int channels);
    // Ends the capture; nothing when none runs.
    void stopAudio();
    bool isCapturing() const { return m_source != nullptr; }
    // The format captured from the microphone (the announced one, or the
    // nearest one that is converted).
    QAudioFormat captureFormat() const { return m_captureFormat; }
    // The sequence number the next talk packet carries.
    static int32_t nextSequence();

public slots:
    void notified();
    void readMore();

private:
    void encodeAndSend(const char *block);
    void send(int length);

    DRV_DEV_INFO *m_targets = nullptr;
    int m_count = 0;
    int m_audiotype = 0;
    int m_blockSize = 2048;
    int m_captureStep = 640;       // bytes read from the microphone at a time
    int m_captureMax = 10240;      // most bytes read on one notice
    QAudioFormat m_format;         // what the device takes
    QAudioFormat m_captureFormat;  // what the microphone gives
    AudioSource *m_source = nullptr;
    QIODevice *m_device = nullptr;
    QByteArray m_pcm;              // announced PCM waiting for a whole block
    QByteArray m_read;             // one read from the microphone
    QByteArray m_encoded;
};

#endif // PAVOLEN_RENDER_AUDIOINPUT_H
