#ifndef PAVOLEN_CORE_SDKSERVICES_H
#define PAVOLEN_CORE_SDKSERVICES_H

// What the SDK core needs of the audio output, the PTZ command object and
// the local-recording engine. Those live in their own libraries (render/,
// ptz/, recording/), which build on core; the core sees them only through
// these small interfaces and creates them through factory hooks that the
// program installs once at start (installAudioPlayerForSdk() and friends).
// A hook that was never installed leaves the core without that service:
// no audio, no PTZ object, no recording; nothing pretends to work.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <functional>

struct DRV_DEV_INFO;
struct YuvFrame;

// The PCM output of the live view (implemented by AudioPlayer).
class AudioOutput
{
public:
    virtual ~AudioOutput();
    // True when the default output device takes the format.
    virtual bool setAudioFormat(int sampleRate, int sampleBits, int channels) = 0;
    virtual void setPlayIdentity(int identity) = 0;
    // Starts the output for that identity on the output's own thread; may
    // be called from any thread.
    virtual void requestStartPlay(int identity) = 0;
    virtual void stopPlay(int identity) = 0;
    // Called on a player decode thread with one PCM frame.
    virtual void inputAudioData(int identity, const YuvFrame *frame) = 0;
    // Called on the output's thread, after the notice that reported it,
    // when the output device stops with an error while it plays.
    virtual void setFailureHandler(std::function<void()> handler) = 0;
};

// Frame description handed to the recorder with each packet.
struct RecordFrameInfo
{
    int32_t frameType = 0;  // video: 1 key frame, 0 other
    double timeStamp = 0;   // milliseconds
    int32_t channel = -1;
    uint32_t stream = 0;    // the slot's stream count when the packet came
};

// The local-recording engine (implemented by RecordManager).
class RecordEngine
{
public:
    virtual ~RecordEngine();
    // Replaces the scheme list with the user's stored schemes; creates and
    // stores "Default Strategy" when there is none. 0, or negative.
    virtual int loadSchemes(const QByteArray &user) = 0;
    // Queues a copy of one packet (type 0 video, 1 audio) for the record's
    // recording. Called on the device SDK's threads. 0 queued, negative
    // when the packet was not taken.
    virtual int inputRecordFrame(DRV_DEV_INFO *record, int type, const uint8_t *data, int length,
                                 const RecordFrameInfo &info) = 0;
    virtual bool stopDeviceRecord(DRV_DEV_INFO *record) = 0;
    virtual void getScheduleNames(QStringList &names) const = 0;
};

// The stateless PTZ command object (implemented by PtzController). The core
// only owns it.
class PtzCommandObject
{
public:
    virtual ~PtzCommandObject();
};

// Factories the SDK core calls in its constructor. Set once at start, on
// the GUI thread, before the first SdkCore is built.
struct SdkServiceFactories
{
    AudioOutput *(*audio)() = nullptr;
    PtzCommandObject *(*ptz)() = nullptr;
    RecordEngine *(*recorder)() = nullptr;
};

SdkServiceFactories &sdkServiceFactories();

#endif // PAVOLEN_CORE_SDKSERVICES_H
