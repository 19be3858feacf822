#ifndef PAVOLEN_RENDER_AUDIOPLAYER_H
#define PAVOLEN_RENDER_AUDIOPLAYER_H

// Plays the decoded PCM audio of one stream at a time through the default
// audio output. Decode threads queue PCM with inputAudioData(); the output
// pulls it through a read-only QIODevice. An identity number chooses which
// stream's audio the player takes: calls naming another identity are
// ignored. While no new audio arrives the output plays silence; at most
// about two seconds of PCM wait for the output, the oldest bytes go first.

#include "sdkservices.h"

#include <QAudio>
#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QObject>

class AudioSink;
class AudioPlayer;

class AudioGenerator : public QIODevice
{
    Q_OBJECT
public:
    explicit AudioGenerator(AudioPlayer *player);
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return 0; }

private:
    AudioPlayer *m_player;
};

class AudioPlayer : public QObject, public AudioOutput
{
    Q_OBJECT
public:
    explicit AudioPlayer(QObject *parent = nullptr);
    ~AudioPlayer() override;

    // The player shared by the playback pages, created on first use.
    static AudioPlayer *instance();

    // A rate outside 4000..48000 becomes 8000. True when the default output
    // device takes the format; false without an output device.
    bool setAudioFormat(int sampleRate, int sampleBits, int channels) override;
    void setPlayIdentity(int identity) override;
    int playIdentity() const;
    void requestStartPlay(int identity) override { emit startPlay(identity); }
    void inputAudioData(int identity, const YuvFrame *frame) override;
    void stopPlay(int identity) override;
    void setFailureHandler(std::function<void()> handler) override;
    void setPause(bool pause);
    void setVolumeEnable(bool on);
    bool isVolumeEnable() const;
    void setVolume(double volume);
    QAudioFormat format() const;

    // The pull of the output: the pending bytes, or silence while none
    // wait; -1 while no output runs.
    qint64 readBuffer(char *destination, qint64 maximum);
    qint64 pendingBytes() const;
    // The most PCM that waits for the output (about 2 s of the format).
    qint64 pendingLimit() const;
    bool hasOutput() const { return m_output != nullptr; }

signals:
    void startPlay(int identity);
    void volumeEnable(bool enable);

public slots:
    void onStartPlay(int identity);
    void onVolumeChanged(int volume);
    void handleStateChanged(QAudio::State state);

private:
    mutable QMutex m_mutex; // guards the buffer and the flags read by decode threads
    bool m_notReady = false;
    bool m_paused = false;
    bool m_soundOn = true;
    int m_identity = -1;
    double m_volume = 1.0;
    AudioSink *m_output = nullptr;
    AudioGenerator *m_generator = nullptr;
    QAudioFormat m_format;
    std::function<void()> m_onFailure;
    QByteArray m_pending;
    bool m_running = false;   // an output pulls
    qint64 m_pendingLimit = 0; // about 2 s of the format
    int m_frameBytes = 1;      // bytes of one sample frame of the format
};

// Lets the SDK core create an AudioPlayer for the live view. Call once at
// start, before the first SdkCore is built.
void installAudioPlayerForSdk();

#endif // PAVOLEN_RENDER_AUDIOPLAYER_H
