#ifndef PAVOLEN_CORE_SDKCORE_H
#define PAVOLEN_CORE_SDKCORE_H

// The SDK core: starts and stops the device network library (Dravik) and
// the player library (Lumeno) for a log-in type, registers their callbacks
// and turns every callback into a copied message posted as a PavolenEvent:
//   1006 DeviceEventMsg, 1010 DeviceResponseMsg, 1018 PlatformMsg,
//   1023 PlayerEventMsg
// to the receiver set with setEventReceiver() (the main window). The
// receiving handler owns the payload (PavolenEvent::takePayload); while no
// receiver is set a message is freed instead of posted.
//
// It also carries the live streams of the device records (livestreams.cpp):
// log-in and log-out of LAN devices, starting and stopping the main or sub
// stream of a record for a viewer (a FrameSink, or the record itself while
// local recording takes the stream), and the callbacks that open the player
// port on the stream header and hand decoded pictures to every viewer.
//
// Lifetimes: the callbacks reach the core through a process-wide pointer
// that init() sets and uninit() clears before it cleans both libraries up;
// both libraries join their threads in their clean-up, so no callback runs
// once uninit() has returned, and one that arrives late finds no core and
// is dropped. Device records stay allocated for the rest of the run: the
// registry is handed to a keeper at uninit(), not destroyed.

#include "devinfo.h"
#include "sdkservices.h"

#include <QMutex>
#include <QObject>
#include <QSet>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <dravik.h>
#include <lumeno.h>

class DeviceRegistry;
class StreamOpener;

// The live view's audio output and the lock that guards its use.
struct AudioPlayerHolder
{
    AudioPlayerHolder();
    ~AudioPlayerHolder();
    AudioPlayerHolder(const AudioPlayerHolder &) = delete;
    AudioPlayerHolder &operator=(const AudioPlayerHolder &) = delete;

    AudioOutput *player = nullptr; // null when no audio output is installed
    QMutex mutex;
};

// Hooks of the player-device layer: it sees device events, answers and a
// few platform messages before the core copies them (called synchronously
// on the SDK thread). Unset hooks are skipped.
struct PlayerLayerHooks
{
    int (*deviceEvent)(int64_t handle, int32_t type, const char *data, void *user) = nullptr;
    int (*deviceResponse)(int64_t handle, int32_t code, const char *text, void *user) = nullptr;
    int (*platformMessage)(uint32_t type, const char *payload, uint32_t length) = nullptr;
    // True when the player device registered under the cloud id exists and
    // its ability text is still empty (a platform NVR is then asked for 1020).
    bool (*abilityMissing)(const char *devId) = nullptr;
};

// The hooks as currently set (thread-safe copy).
PlayerLayerHooks currentPlayerLayerHooks();

class SdkCore
{
public:
    // Creates, in this order, the audio player holder, the device registry,
    // the PTZ object and the recording engine. owner is handed to the SDK as
    // the user value of the LAN callbacks.
    explicit SdkCore(QObject *owner);
    // Runs uninit() when it was not run, then frees the recording engine.
    ~SdkCore();
    SdkCore(const SdkCore &) = delete;
    SdkCore &operator=(const SdkCore &) = delete;

    // Starts both libraries for log-in type 0 (local) or 1 (platform); any
    // other type registers no device callbacks. Returns LM_Init's result.
    int init(int loginType);
    // Unregisters the callbacks, cleans both libraries up (which joins their
    // threads), then frees the audio holder and the PTZ object and retires
    // the registry (its records stay allocated).
    void uninit();

    int loginType() const { return m_loginType; }
    AudioPlayerHolder *audio() const { return m_audio; }
    DeviceRegistry *registry() const { return m_registry; }
    PtzCommandObject *ptz() const { return m_ptz; }
    RecordEngine *recorder() const { return m_recorder; }
    QObject *owner() const { return m_owner; }

    // ---- Where the messages go (thread-safe) ----
    // The main window sets itself in its constructor and clears it (null)
    // in its destructor.
    static void setEventReceiver(QObject *receiver);
    static QObject *eventReceiver();
    static void setPlayerLayerHooks(const PlayerLayerHooks &hooks);
    // The live view refreshes a record's tree item (called from the
    // recorder's thread as well; the callee marshals to its own thread).
    static void setDeviceItemRefresher(void (*refresh)(DRV_DEV_INFO *));
    // Asks the refresher set above (if any) to refresh the record's item.
    static void refreshDeviceItem(DRV_DEV_INFO *record);

    // ---- LAN log-in (local log-in only; 0 and nothing under a platform log-in) ----
    int login(DRV_DEV_INFO *record);
    int logout(DRV_DEV_INFO *record);
    // A log-in accepted by a device that reports the serial of another
    // listed device is not the record's: instead of event 4 the receiver gets
    // this device event (its text the reported serial), the player-device
    // layer hears nothing and no stream of the record opens on it. The
    // receiver then logs the record out with logoutKeepingViewers.
    static constexpr int32_t kEventOtherDeviceAnswers = 1001;
    // Logs the record out; its streams end, their viewers stay and get them
    // back once a later log-in (login()) is accepted. 0; -1 null record.
    int logoutKeepingViewers(DRV_DEV_INFO *record);
    int setTimeSync(DRV_DEV_INFO *record, int enabled, int maxErrorSeconds, int intervalSeconds);

    // ---- Live streams; stream n: 0 main, 1 sub. GUI thread. ----
    // viewer: viewerKey(FrameSink*), or the record itself for recording.
    // A LAN stream opens on the core's own threads: startRealPlay returns at
    // once, the pictures follow. A stream that could not be opened or that
    // the device library lost is opened again while it has viewers: every
    // few seconds, and at once when its device's log-in comes back.
    int startRealPlay(DRV_DEV_INFO *record, void *viewer, int n);
    int stopRealPlay(DRV_DEV_INFO *record, void *viewer, int n);
    int switchStream(DRV_DEV_INFO *record, void *viewer, int n);
    int replaceViewer(DRV_DEV_INFO *record, void *oldViewer, void *newViewer, int n);
    // After a new platform log-in: every platform stream that still has
    // viewers is watched again (the lost session's watches are gone).
    void rewatchPlatformStreams();
    int startRecordStream(DRV_DEV_INFO *record, int n);
    int stopRecordStream(DRV_DEV_INFO *record, int n);
    // path: at most 1023 bytes (UTF-8).
    int startManualRecord(DRV_DEV_INFO *record, int n, const char *path);
    // The flag clears on success, when the library has no recording on the
    // stream (it ended with it), and when the files could not be written
    // (QX_ERR_WRITE_FAILED, stopped all the same), or when the stream ends.
    int stopManualRecord(DRV_DEV_INFO *record, int n);
    // 0 while the manual recording writes (or waits for its stream to come
    // back), QX_ERR_WRITE_FAILED once its files could not be written,
    // QX_ERR_NOT_FOUND when it has ended (the flag is clear).
    int manualRecordState(DRV_DEV_INFO *record, int n);
    // pictureType 0 JPEG, 1 BMP, 2 PNG.
    int capturePicture(DRV_DEV_INFO *record, int n, int pictureType, const char *path);
    void setAudioFormat(DRV_DEV_INFO *record);
    void startAudio();
    void stopAudio();
    // What runs (on the GUI thread) when the output device fails while it
    // plays; replaces the earlier one.
    void setAudioFailureHandler(std::function<void()> handler);

    // ---- Callbacks (SDK threads). Public so tests can drive them. ----
    static int onDeviceEvent(int64_t handle, int32_t type, const char *data, void *user);
    static int onDeviceResponse(int64_t handle, int32_t code, const char *text, void *user);
    static int onPlatformMessage(uint32_t type, const char *payload, uint32_t length);
    static int onPlayerEvent(int port, int type, long long value, int value2, void *user);
    static void onSdkLog(int level, const char *text);
    static int funRealDataCallBack(int64_t streamHandle, int32_t dataType, const uint8_t *buffer,
                                   uint32_t length, const QX_FrameInfo *info);
    static int platformRealDataCallBack(const char *devId, int32_t dataType, const uint8_t *buffer,
                                        uint32_t length, const QX_PlatformFrameInfo *info);
    static int onDecodedFrame(int port, const YuvFrame *frame, void *user);
    // Opens the player port of the stream that platform message 8196
    // answers. -1 unknown device or a payload too short for the fields it
    // needs (logged, nothing opened); the nonzero result of the answer
    // (stored in both slots' streamError); 0 opened.
    static int openPlatformDecoder(const char *payload, uint32_t length);

    // Per-stream user value of QX_Loc_RealPlayEx (internal).
    struct StreamContext;

private:
    StreamContext *streamContext(DRV_DEV_INFO *record, int n);
    void openLanStream(DRV_DEV_INFO *record, int n);
    // The end of an open started by openLanStream (an opener thread).
    void finishLanOpen(StreamContext *context, uint32_t generation, int64_t handle, const QByteArray &target,
                       int32_t code);
    // A stream the device library reports lost (any thread).
    void streamLost(int64_t handle);
    // logout() and logoutKeepingViewers().
    int endLogin(DRV_DEV_INFO *record, bool keepViewers);
    // Drops a lost stream's handle and port and marks it for the reopen pass.
    void dropLostStream(StreamContext *context, int64_t handle);
    // The reopen pass (on the GUI thread, where the opener lives).
    void reopenLostStreams();
    // Whether the device that accepted the log-in `handle` reports the
    // serial of another listed device (SDK threads).
    bool answersForAnotherDevice(int64_t handle, const char *serial) const;
    void openPlatformStream(DRV_DEV_INFO *record, int n);
    void endStream(DRV_DEV_INFO *record, int n);
    // Frees the audio holder and PTZ object and hands the registry to its
    // keeper; the recording engine stays.
    void releaseSessionObjects();

    // Members in the order the core creates them.
    AudioPlayerHolder *m_audio = nullptr;
    DeviceRegistry *m_registry = nullptr;
    PtzCommandObject *m_ptz = nullptr;
    RecordEngine *m_recorder = nullptr;
    QObject *m_owner = nullptr;

    int m_loginType = -1;
    bool m_initialised = false;
    QMutex m_contextMutex;
    std::map<DRV_DEV_INFO *, std::array<std::unique_ptr<StreamContext>, 2>> m_contexts;
    // Log-ins another listed device accepted, until they are logged out
    // (guarded by m_contextMutex): the reopen pass leaves them alone.
    QSet<int64_t> m_otherDeviceLogins;
    StreamOpener *m_opener = nullptr; // from init() to uninit()
};

// The one SDK core of the program (null before log-in and after shut-down).
extern SdkCore *g_sdkCore;

#endif // PAVOLEN_CORE_SDKCORE_H
