// The live streams of the device records: SdkCore's stream operations and
// the callbacks that carry a stream from the device library into the player
// library and on to the panes.
//
// A slot is idle (no handle, no port), opening (the device library's open
// call runs on a StreamOpener thread), streaming (handle set, waiting for
// the header) or playing (port opened). A slot that still has viewers when
// its stream could not be opened or was lost is marked lost, and the
// opener's pass opens it again. The port is opened by the first
// header of a LAN stream or by the platform's stream answer 8196, and again
// from the stored header when a pane joins a running stream.
//
// Threads: a LAN stream has a connection thread of its own in the device
// library, and its port decodes on that thread, inside the input call: one
// thread wake per frame instead of two. Platform streams share the platform
// connection's thread, so their ports keep a decode thread each.
//
// Locking: the viewer list, the port number and the opened flag change only
// under the slot's mutex, and packets are fed to the port under it too, so a
// port is never fed after it was handed back. The player calls that wait for
// the decode (LM_Stop) run outside the mutex, because the decode callback
// takes it; a callback running inside the feed finds the mutex held by its
// own thread already (t_feedingSlot).

#include "sdkcore.h"

#include "deviceregistry.h"
#include "framesink.h"
#include "logger.h"
#include "playeroptions.h"
#include "sdkcore_p.h"
#include "streamopener.h"
#include "systemconfigstore.h"

#include <QByteArray>

#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

using namespace sdkcore_detail;

namespace {

constexpr int kBufferedFrames = 40;
constexpr int kHeaderVideoOffset = 36;
constexpr int kHeaderAudioOffset = 572;
constexpr int kVideoBlockSize = 536;
constexpr int kAudioBlockSize = 276;

// Fields of the platform stream answer (message 8196).
constexpr uint32_t kAnswerIdSize = 32;
constexpr uint32_t kAnswerResultOffset = 32;
constexpr uint32_t kAnswerAudioCodecOffset = 52;
constexpr uint32_t kAnswerVideoOffset = 76;
constexpr uint32_t kAnswerVideoSize = 316;
constexpr uint32_t kAnswerAudioOffset = 392;
constexpr uint32_t kAnswerAudioSize = 56;
constexpr uint32_t kAnswerFullSize = kAnswerAudioOffset + kAnswerAudioSize; // 448

constexpr int kMaxPathBytes = 1023;

// What a failed open leaves in the slot: the library's code, or a general
// failure for a result that names none.
int32_t openErrorCode(int64_t handle)
{
    return handle < 0 && handle >= std::numeric_limits<int32_t>::min() ? int32_t(handle) : int32_t(QX_ERR_GENERAL);
}

bool validStream(int n)
{
    return n == kMainStream || n == kSubStream;
}

bool isPlatformKind(const DRV_DEV_INFO *record)
{
    return record->kind == DeviceKindPlatformCamera || record->kind == DeviceKindPlatformNvr;
}

int32_t readInt32(const void *base, size_t offset)
{
    int32_t value;
    std::memcpy(&value, static_cast<const char *>(base) + offset, sizeof value);
    return value;
}

int16_t readInt16(const void *base, size_t offset)
{
    int16_t value;
    std::memcpy(&value, static_cast<const char *>(base) + offset, sizeof value);
    return value;
}

// The player options of the local settings, and where the port decodes:
// a LAN stream on its connection's thread, a platform stream on a thread of
// the port's own.
void applyPlayerOptions(int port, int loginType)
{
    applyHwAccelSetting(port);
    applyMultiThreadDecodeSetting(port);
    applyPlayModeSetting(port);
    LM_SetDecodeOnInput(port, loginType == 1 ? 0 : 1);
}

// The value a platform stream's slot holds as its handle while the stream is
// watched: the cloud id read as a number, or, for ids that are not plain
// numbers (NVR channels such as "100200300015-CH-1", lettered ids), a
// positive hash of the id. The platform callback finds the slot again by the
// same value.
int64_t platformStreamHandle(const QByteArray &devId)
{
    bool ok = false;
    const qlonglong number = devId.toLongLong(&ok);
    if (ok && number > 0)
        return number;
    if (devId.isEmpty())
        return 0;
    uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char c : devId) {
        hash ^= uint8_t(c);
        hash *= 1099511628211ULL;
    }
    return int64_t(hash >> 1) | 1;
}

// Opens the port with the given blocks, sets the callbacks and plays.
// Returns true when at least one block was taken.
bool openPort(DRV_DEV_INFO *record, int port, const void *video, int videoSize, const void *audio,
              int audioSize, int loginType)
{
    if (port < 1)
        return false;
    bool opened = false;
    if (video) {
        const int rc = LM_OpenStream(port, video, videoSize, LM_STREAM_VIDEO, kBufferedFrames);
        if (rc == LM_OK)
            opened = true;
        else
            writeLog(0, "LM_OpenStream video return error code=%d, port=%d", rc, port);
    }
    if (audio) {
        const int rc = LM_OpenStream(port, audio, audioSize, LM_STREAM_AUDIO, kBufferedFrames);
        if (rc == LM_OK)
            opened = true;
        else
            writeLog(0, "LM_OpenStream audio return error code=%d, port=%d", rc, port);
    }
    if (!opened)
        return false;
    applyPlayerOptions(port, loginType);
    LM_SetDecodeCallBack(port, &SdkCore::onDecodedFrame, record);
    LM_SetEventCallBack(port, &SdkCore::onPlayerEvent, record);
    LM_Play(port, 0);
    return true;
}

// Takes the port out of the slot and hands it back to the player.
void closePort(DevStreamSlot &slot)
{
    int port;
    {
        QMutexLocker lock(&slot.mutex);
        port = slot.playPort;
        slot.playPort = 0;
        slot.opened = 0;
    }
    if (port > 0) {
        LM_SetDecodeCallBack(port, nullptr, nullptr);
        LM_SetEventCallBack(port, nullptr, nullptr);
        LM_Stop(port);
        LM_FreePort(port);
    }
}

// Opens the slot's port from a LAN stream header: the one just received, or
// a copy of the stored one taken under the slot's mutex (the device
// library's thread may store a new one at any time). Stores the audio
// values when the header has audio.
void openPortFromHeader(DRV_DEV_INFO *record, DevStreamSlot &slot, const unsigned char *header, int loginType)
{
    const bool hasVideo = readInt16(header, 32) != 0;
    const bool hasAudio = readInt16(header, 34) != 0;
    if (hasAudio) {
        // Both streams of a device may bring their header at once, each on
        // its connection's thread.
        __atomic_store_n(&record->sampleRate, readInt32(header, 828), __ATOMIC_RELAXED);
        __atomic_store_n(&record->sampleBits, readInt32(header, 832), __ATOMIC_RELAXED);
        __atomic_store_n(&record->audioChannels, readInt32(header, 836), __ATOMIC_RELAXED);
        __atomic_store_n(&record->audioSupport, decltype(record->audioSupport)(1), __ATOMIC_RELAXED);
    }
    int port;
    {
        QMutexLocker lock(&slot.mutex);
        port = slot.playPort;
    }
    if (openPort(record, port, hasVideo ? header + kHeaderVideoOffset : nullptr, kVideoBlockSize,
                 hasAudio ? header + kHeaderAudioOffset : nullptr, kAudioBlockSize, loginType)) {
        QMutexLocker lock(&slot.mutex);
        if (slot.playPort == port)
            slot.opened = 1;
    }
}

// True when local recording takes the stream and nothing else watches it.
// Call with the slot's mutex held.
bool recorderIsOnlyViewer(const DRV_DEV_INFO *record, const DevStreamSlot &slot)
{
    return slot.scheduleRecording && slot.viewers.size() == 1
        && slot.viewers.first() == static_cast<const void *>(record);
}

// The slot whose mutex this thread holds while it feeds the slot's port.
thread_local DevStreamSlot *t_feedingSlot = nullptr;

// Marks the slot as being fed by this thread for the scope's lifetime.
class FeedingScope
{
public:
    explicit FeedingScope(DevStreamSlot *slot) : m_previous(t_feedingSlot) { t_feedingSlot = slot; }
    ~FeedingScope() { t_feedingSlot = m_previous; }
    FeedingScope(const FeedingScope &) = delete;
    FeedingScope &operator=(const FeedingScope &) = delete;

private:
    DevStreamSlot *m_previous;
};

// Hands a decoded picture to every pane of the slot. Call with the slot's
// mutex held.
void pushToPanes(DRV_DEV_INFO *record, const DevStreamSlot &slot, const YuvFrame *frame)
{
    const int layout = (frame->lineSize[0] > 0 && frame->lineSize[1] > 0 && frame->lineSize[2] == 0) ? 0 : 1;
    for (void *viewer : slot.viewers) {
        if (viewer != static_cast<void *>(record))
            sinkFromViewer(viewer)->pushYuvFrame(frame, layout, &record->zoom);
    }
}

// Video (0) and audio (1) packets of a stream: to the recorder, then to the
// player. Returns the callback's result.
int feedPacket(SdkCore *core, DRV_DEV_INFO *record, DevStreamSlot &slot, int32_t dataType, const uint8_t *buffer,
               uint32_t length, const RecordFrameInfo &info, bool platform)
{
    if (!buffer || length == 0 || length > uint32_t(LM_MAX_PACKET_BYTES))
        return 0;
    if (slot.scheduleRecording && core->recorder())
        core->recorder()->inputRecordFrame(record, dataType, buffer, int(length), info);
    QMutexLocker lock(&slot.mutex);
    if (slot.viewers.isEmpty())
        return -3;
    if (recorderIsOnlyViewer(record, slot))
        return 0;
    const int port = slot.playPort;
    if (port < 1)
        return 0;
    const FeedingScope feeding(&slot);
    if (dataType == QX_DATA_VIDEO) {
        const int rc = LM_InputVideoData(port, buffer, int(length), info.frameType, playerTimeStamp(info.timeStamp));
        if (rc != 0) {
            if (platform)
                writeLog(0, "LM_InputVideoData return error code=%d==lPlayPort=%d,", rc, port);
            else
                writeLog(0, "funRealDataCallBack() LM_InputVideoData return error code=%d\xEF\xBC\x8ClPlayPort=%d,",
                         rc, port);
        }
    } else if (dataType == QX_DATA_AUDIO && __atomic_load_n(&slot.audioOn, __ATOMIC_RELAXED)) {
        const int rc = LM_InputAudioData(port, buffer, int(length), playerTimeStamp(info.timeStamp));
        if (rc != 0) {
            if (platform)
                writeLog(0, "LM_InputAudioData return error code=%d,", rc);
            else
                writeLog(0, "funRealDataCallBack() LM_InputAudioData return error code=%d,lPlayPort=%d,", rc, port);
        }
    }
    return 0;
}

void (*s_refreshDeviceItem)(DRV_DEV_INFO *) = nullptr;

} // namespace

void SdkCore::setDeviceItemRefresher(void (*refresh)(DRV_DEV_INFO *))
{
    s_refreshDeviceItem = refresh;
}

void SdkCore::refreshDeviceItem(DRV_DEV_INFO *record)
{
    if (s_refreshDeviceItem && record)
        s_refreshDeviceItem(record);
}

// ---- LAN log-in ----

int SdkCore::login(DRV_DEV_INFO *record)
{
    if (m_loginType == 1)
        return 0;
    if (!record)
        return -1;
    const int64_t handle = QX_Loc_Login(fieldText(record->devId).constData(), record->devicePort,
                                        fieldText(record->userName).constData(),
                                        fieldText(record->password).constData(), 0, "", -1);
    // The SDK threads look records up by their handles (DeviceRegistry::findByAnyHandle).
    __atomic_store_n(&record->loginHandle, handle, __ATOMIC_RELEASE);
    writeLog(3, "QX_Loc_Login, devID=%s, port=%d, user=%s, handle=%lld", fieldText(record->devId).constData(),
             record->devicePort, fieldText(record->userName).constData(),
             static_cast<long long>(record->loginHandle));
    if (handle == QX_ERR_ADDRESS_NOT_ALLOWED)
        writeLog(1, "device %s not logged in: addresses outside 127.0.0.0/8 need AllowLanDevices=true in pavolen.ini",
                 fieldText(record->devId).constData());
    return 0;
}

int SdkCore::logout(DRV_DEV_INFO *record)
{
    return endLogin(record, false);
}

int SdkCore::logoutKeepingViewers(DRV_DEV_INFO *record)
{
    return endLogin(record, true);
}

int SdkCore::endLogin(DRV_DEV_INFO *record, bool keepViewers)
{
    if (m_loginType == 1)
        return 0;
    if (!record)
        return -1;
    for (int n = 0; n < 2; ++n) {
        StreamContext *context = streamContext(record, n);
        if (keepViewers) {
            // The streams end as lost ones do: the reopen pass brings them
            // back to their viewers once the record is logged in again.
            const int64_t stream = context->streamHandle.load();
            if (stream > 0)
                dropLostStream(context, stream);
            continue;
        }
        // No open under way or reopen later touches the record: it may be freed.
        QMutexLocker control(&context->control);
        context->retired = true;
        context->lost = false;
        context->pending = false;
        context->streamHandle.store(0);
    }
    const int64_t handle = record->loginHandle;
    if (handle > 0) {
        QX_Loc_Logout(handle);
        __atomic_store_n(&record->loginHandle, int64_t(0), __ATOMIC_RELEASE);
        QMutexLocker lock(&m_contextMutex);
        m_otherDeviceLogins.remove(handle);
    }
    return 0;
}

int SdkCore::setTimeSync(DRV_DEV_INFO *record, int enabled, int maxErrorSeconds, int intervalSeconds)
{
    if (m_loginType == 1)
        return 0;
    if (!record)
        return -1;
    QX_Loc_SetTimeSync(record->loginHandle, enabled, maxErrorSeconds, intervalSeconds);
    return 0;
}

// ---- Streams ----

SdkCore::StreamContext *SdkCore::streamContext(DRV_DEV_INFO *record, int n)
{
    QMutexLocker lock(&m_contextMutex);
    std::unique_ptr<StreamContext> &slot = m_contexts[record][size_t(n)];
    if (!slot) {
        slot = std::make_unique<StreamContext>();
        slot->record = record;
        slot->index = n;
    }
    return slot.get();
}

void SdkCore::openLanStream(DRV_DEV_INFO *record, int n)
{
    const QByteArray devId = fieldText(record->devId);
    QByteArray target;
    int32_t code = n;
    int32_t channelIndex = -1;
    if (record->kind == DeviceKindIpc) {
        target = "hrx://" + devId;
        if (record->channel > 0 && isDualChannelCamera(record))
            channelIndex = record->channel - 1;
    } else if (record->kind == DeviceKindNvr && record->channel > 0) {
        target = "hrx://" + devId;
        code = (n << 8) | (record->channel - 1) | QX_STREAM_NVR_CHANNEL;
    } else {
        target = devId;
    }

    StreamContext *context = streamContext(record, n);
    QMutexLocker control(&context->control);
    if (context->pending)
        return; // the open under way serves the new viewer too
    context->pending = true;
    context->lost = false;
    const uint32_t generation = ++context->generation;
    QX_StreamParam param{};
    param.mediaPort = record->videoPort;
    param.one = 1;
    param.streamCode = code;
    param.user = context;
    param.channel = channelIndex;
    const int64_t loginHandle = record->loginHandle;
    const QByteArray user = fieldText(record->userName);
    const QByteArray password = fieldText(record->password);
    context->headerDropped.store(false);
    context->opening.store(true);
    if (!m_opener) {
        control.unlock();
        finishLanOpen(context, generation,
                      QX_Loc_RealPlayEx(loginHandle, target.constData(), user.constData(), password.constData(),
                                        &SdkCore::funRealDataCallBack, &param, ""),
                      target, code);
        return;
    }
    m_opener->run([this, context, generation, loginHandle, target, user, password, param, code] {
        const int64_t handle = QX_Loc_RealPlayEx(loginHandle, target.constData(), user.constData(),
                                                 password.constData(), &SdkCore::funRealDataCallBack, &param, "");
        finishLanOpen(context, generation, handle, target, code);
    });
}

void SdkCore::finishLanOpen(StreamContext *context, uint32_t generation, int64_t handle, const QByteArray &target,
                            int32_t code)
{
    QMutexLocker control(&context->control);
    const bool current = context->generation == generation && !context->retired;
    if (current)
        context->pending = false;
    DRV_DEV_INFO *record = current ? context->record : nullptr;
    DevStreamSlot *slot = record ? &record->streams[context->index] : nullptr;
    // Nobody waits for it any more (stopped meanwhile, or the record left).
    if (!slot || slot->viewerCount() == 0) {
        if (current)
            context->opening.store(false);
        if (handle > 0)
            QX_Loc_StopRealPlay(handle);
        return;
    }
    storeHandle(*slot, handle > 0 ? handle : 0);
    context->streamHandle.store(handle > 0 ? handle : 0);
    context->opening.store(false);
    // The registry keeps the handle under the device's key too, so stream
    // events (24, 76) find the device by it. A channel record's handle stays
    // in its own slot: writing it into the device's slot would make the
    // device's own stream look running.
    if (record->channel == 0 && m_registry)
        m_registry->setStreamHandle(deviceKey(record), record, context->index, handle > 0 ? handle : 0);
    writeLog(3, "QX_Loc_RealPlayEx, loginHandle=%lld, target=%s, user=%s, stream=%d, code=0x%x, ret=%lld",
             static_cast<long long>(record->loginHandle), target.constData(), fieldText(record->userName).constData(),
             context->index, unsigned(code), static_cast<long long>(handle));
    // The panes say why they show nothing while the reopen pass tries again.
    __atomic_store_n(&slot->openError, handle > 0 ? int32_t(0) : openErrorCode(handle), __ATOMIC_RELAXED);
    // A manual recording goes on in a new file on the stream opened again;
    // when it cannot, it has ended and the pane says so.
    if (handle > 0 && slot->manualRecording && !context->manualFolder.isEmpty()) {
        const int rc = QX_Loc_StartRecord(handle, context->manualFolder.constData(), 1800, 6000);
        writeLog(rc == 0 ? 2 : 0, "manual recording of %s on the reopened stream %d: %d",
                 fieldText(record->devId).constData(), context->index, rc);
        if (rc != 0) {
            slot->manualRecording = 0;
            context->manualFolder.clear();
        }
    }
    if (handle <= 0) {
        context->lost = true; // the reopen pass tries again
        return;
    }
    // A header that came while the slot had no viewer was kept, not used.
    if (context->headerDropped.exchange(false)) {
        unsigned char header[kStreamHeaderSize];
        {
            QMutexLocker lock(&slot->mutex);
            if (slot->opened || slot->playPort < 1 || recorderIsOnlyViewer(record, *slot))
                return;
            std::memcpy(header, slot->header, sizeof header);
        }
        openPortFromHeader(record, *slot, header, m_loginType);
    }
}

void SdkCore::streamLost(int64_t handle)
{
    if (handle <= 0 || !m_opener)
        return;
    StreamContext *lost = nullptr;
    {
        QMutexLocker lock(&m_contextMutex);
        for (auto &entry : m_contexts) {
            for (const std::unique_ptr<StreamContext> &context : entry.second) {
                if (context && context->streamHandle.load() == handle)
                    lost = context.get();
            }
        }
    }
    if (lost)
        m_opener->run([this, lost, handle] { dropLostStream(lost, handle); });
}

void SdkCore::dropLostStream(StreamContext *context, int64_t handle)
{
    QMutexLocker control(&context->control);
    if (context->retired || context->streamHandle.load() != handle)
        return; // stopped or reopened meanwhile
    DRV_DEV_INFO *record = context->record;
    DevStreamSlot &slot = record->streams[context->index];
    writeLog(1, "stream %lld of %s lost; opened again when the device answers", static_cast<long long>(handle),
             fieldText(record->devId).constData());
    storeHandle(slot, 0);
    context->streamHandle.store(0);
    if (record->channel == 0 && m_registry)
        m_registry->setStreamHandle(deviceKey(record), record, context->index, 0);
    QX_Loc_StopRealPlay(handle);
    // The next stream brings its own header: a fresh port takes it.
    closePort(slot);
    context->lost = true;
}

void SdkCore::reopenLostStreams()
{
    if (activeCore() != this)
        return;
    std::vector<StreamContext *> contexts;
    QSet<int64_t> otherDeviceLogins;
    {
        QMutexLocker lock(&m_contextMutex);
        otherDeviceLogins = m_otherDeviceLogins;
        for (auto &entry : m_contexts) {
            for (const std::unique_ptr<StreamContext> &context : entry.second) {
                if (context)
                    contexts.push_back(context.get());
            }
        }
    }
    for (StreamContext *context : contexts) {
        // The pass runs on the GUI thread. A context whose lock is held is
        // being opened, stopped or dropped right now (a device call, a decoder
        // ending): the next pass looks at it again.
        if (!context->lost.load())
            continue;
        std::unique_lock<QRecursiveMutex> control(context->control, std::try_to_lock);
        if (!control.owns_lock())
            continue;
        if (!context->lost.load() || context->pending || context->retired)
            continue;
        DRV_DEV_INFO *record = context->record;
        DevStreamSlot &slot = record->streams[context->index];
        if (loadHandle(slot) > 0 || slot.viewerCount() == 0) {
            context->lost = false;
            continue;
        }
        if (record->loginHandle <= 0 || otherDeviceLogins.contains(record->loginHandle))
            continue; // not logged in (or not to its device): its log-in brings it back
        {
            QMutexLocker lock(&slot.mutex);
            if (slot.playPort < 1) {
                const int port = LM_GetPort();
                slot.playPort = port > 0 ? port : 0;
            }
        }
        openLanStream(record, context->index);
    }
}

void SdkCore::openPlatformStream(DRV_DEV_INFO *record, int n)
{
    DevStreamSlot &slot = record->streams[n];
    const QByteArray devId = fieldText(record->devId);
    const int64_t handle = platformStreamHandle(devId);
    // Set before the watch starts: relayed media finds the slot by it.
    storeHandle(slot, handle);
    const int ret = handle > 0 ? QX_AddWatch(devId.constData(), n, 0, 1) : -1;
    writeLog(3, "QX_AddWatch, devID=%s, stream=%lld, ret=%d", devId.constData(), static_cast<long long>(handle), ret);
    // A platform NVR whose player device has no ability text yet is asked
    // for it (the answer fills it in the player-device layer).
    if (ret >= 0 && record->kind == DeviceKindPlatformNvr) {
        const PlayerLayerHooks layer = currentPlayerLayerHooks();
        if (layer.abilityMissing && layer.abilityMissing(devId.constData()))
            QX_ChannelSystemControl(devId.constData(), 1020, "", record->channel - 1);
    }
    if (ret < 0) {
        // Not watching: the next start tries again.
        storeHandle(slot, 0);
    }
}

void SdkCore::rewatchPlatformStreams()
{
    std::vector<StreamContext *> contexts;
    {
        QMutexLocker lock(&m_contextMutex);
        for (auto &entry : m_contexts) {
            for (const std::unique_ptr<StreamContext> &context : entry.second) {
                if (context && isPlatformKind(context->record))
                    contexts.push_back(context.get());
            }
        }
    }
    for (StreamContext *context : contexts) {
        QMutexLocker control(&context->control);
        DRV_DEV_INFO *record = context->record;
        DevStreamSlot &slot = record->streams[context->index];
        if (context->retired || slot.viewerCount() == 0)
            continue;
        // The stream answer of the new watch brings its own header: a fresh
        // port takes it.
        closePort(slot);
        {
            QMutexLocker lock(&slot.mutex);
            const int port = LM_GetPort();
            slot.playPort = port > 0 ? port : 0;
        }
        storeHandle(slot, 0);
        openPlatformStream(record, context->index);
    }
}

void SdkCore::endStream(DRV_DEV_INFO *record, int n)
{
    DevStreamSlot &slot = record->streams[n];
    const int64_t handle = loadHandle(slot);
    storeHandle(slot, 0);
    __atomic_store_n(&slot.openError, int32_t(0), __ATOMIC_RELAXED);
    StreamContext *context = streamContext(record, n);
    context->streamHandle.store(0);
    context->lost = false;
    if (handle <= 0)
        return;
    // A manual recording ends with its stream.
    if (slot.manualRecording && isPlatformKind(record))
        QX_StopRecord(fieldText(record->devId).constData());
    slot.manualRecording = 0;
    context->manualFolder.clear();
    if (isPlatformKind(record))
        QX_DelWatch(fieldText(record->devId).constData());
    else
        QX_Loc_StopRealPlay(handle);
}

int SdkCore::startRealPlay(DRV_DEV_INFO *record, void *viewer, int n)
{
    if (!record || !viewer || !validStream(n))
        return -1;
    StreamContext *context = streamContext(record, n);
    QMutexLocker control(&context->control);
    context->retired = false;
    DevStreamSlot &slot = record->streams[n];
    {
        QMutexLocker lock(&slot.mutex);
        if (slot.playPort < 1) {
            const int port = LM_GetPort();
            slot.playPort = port > 0 ? port : 0;
            if (port < 1)
                writeLog(0, "startRealPlay, LM_GetPort return error code=%d, dev=%s", port,
                         fieldText(record->devId).constData());
        }
        if (viewer != static_cast<void *>(record))
            slot.previewing = 1;
        // The viewer joins before the stream opens: the header may arrive
        // before the open call returns, and a slot without viewers drops it.
        if (!slot.viewers.contains(viewer))
            slot.viewers.append(viewer);
    }

    if (loadHandle(slot) < 1) {
        if (isPlatformKind(record))
            openPlatformStream(record, n);
        else
            openLanStream(record, n);
        return 0;
    }

    if (isPlatformKind(record))
        return 0;
    unsigned char header[kStreamHeaderSize];
    {
        QMutexLocker lock(&slot.mutex);
        if (slot.opened || slot.playPort < 1 || recorderIsOnlyViewer(record, slot))
            return 0;
        std::memcpy(header, slot.header, sizeof header);
    }
    openPortFromHeader(record, slot, header, m_loginType);
    return 0;
}

int SdkCore::stopRealPlay(DRV_DEV_INFO *record, void *viewer, int n)
{
    if (!record || !validStream(n))
        return -1;
    QMutexLocker control(&streamContext(record, n)->control);
    DevStreamSlot &slot = record->streams[n];
    const bool leavingIsRecord = viewer == static_cast<void *>(record);
    bool lastViewer;
    bool onlyRecorderLeft;
    {
        QMutexLocker lock(&slot.mutex);
        if (!leavingIsRecord)
            slot.previewing = 0;
        slot.viewers.removeAll(viewer);
        lastViewer = slot.viewers.isEmpty();
        onlyRecorderLeft = recorderIsOnlyViewer(record, slot);
    }
    if (lastViewer) {
        // The stream ends first, so no packet is fed to the port after it
        // has been handed back.
        endStream(record, n);
        closePort(slot);
        return 0;
    }
    // Panes still watch: they keep the picture. When only local recording
    // is left the port has no one to show it to.
    if (onlyRecorderLeft)
        closePort(slot);
    return 0;
}

int SdkCore::switchStream(DRV_DEV_INFO *record, void *viewer, int n)
{
    if (!record || !viewer || !validStream(n))
        return -1;
    // The viewer leaves the other stream as from stopRealPlay: that stream
    // ends only when nothing else (another pane, local recording) uses it.
    if (record->streams[1 - n].hasViewer(viewer))
        stopRealPlay(record, viewer, 1 - n);
    return startRealPlay(record, viewer, n);
}

int SdkCore::replaceViewer(DRV_DEV_INFO *record, void *oldViewer, void *newViewer, int n)
{
    if (!record || !oldViewer || !newViewer || !validStream(n))
        return -1;
    DevStreamSlot &slot = record->streams[n];
    QMutexLocker lock(&slot.mutex);
    slot.viewers.removeAll(oldViewer);
    if (!slot.viewers.contains(newViewer))
        slot.viewers.append(newViewer);
    return 0;
}

// Called on the recording threads as well as the GUI thread.
int SdkCore::startRecordStream(DRV_DEV_INFO *record, int n)
{
    if (!record || !validStream(n))
        return -1;
    QMutexLocker control(&streamContext(record, n)->control);
    record->streams[n].scheduleRecording = 1;
    const int rc = startRealPlay(record, record, n);
    if (s_refreshDeviceItem)
        s_refreshDeviceItem(record);
    return rc;
}

int SdkCore::stopRecordStream(DRV_DEV_INFO *record, int n)
{
    if (!record || !validStream(n))
        return -1;
    QMutexLocker control(&streamContext(record, n)->control);
    const int rc = stopRealPlay(record, record, n);
    record->streams[n].scheduleRecording = 0;
    if (s_refreshDeviceItem)
        s_refreshDeviceItem(record);
    return rc;
}

int SdkCore::startManualRecord(DRV_DEV_INFO *record, int n, const char *path)
{
    if (!record || !path || !validStream(n))
        return -1;
    if (strnlen(path, kMaxPathBytes + 1) > size_t(kMaxPathBytes))
        return -1;
    DevStreamSlot &slot = record->streams[n];
    // The stream's lock is held from the start to the flag and the folder:
    // an open of the stream that ends meanwhile (finishLanOpen) sees the
    // recording whole or not at all, and carries it over to its stream.
    StreamContext *context = streamContext(record, n);
    QMutexLocker control(&context->control);
    int rc;
    if (m_loginType == 1) {
        rc = QX_StartRecord(fieldText(record->devId).constData(), path, 60000);
    } else {
        const int64_t handle = loadHandle(slot);
        // A watched stream being opened (again, after a loss) has no handle
        // yet: the recording starts when it opens, as one that ran through
        // the loss goes on.
        if (handle <= 0 && (context->pending || context->lost) && !context->retired && slot.viewerCount() > 0)
            rc = 0;
        else
            rc = QX_Loc_StartRecord(handle, path, 1800, 6000);
    }
    if (rc == 0) {
        slot.manualRecording = 1;
        context->manualFolder = QByteArray(path);
    } else {
        writeLog(0, "startManualRecord, dev=%s, stream=%d, return error code=%d", fieldText(record->devId).constData(),
                 n, rc);
    }
    return rc;
}

int SdkCore::stopManualRecord(DRV_DEV_INFO *record, int n)
{
    if (!record || !validStream(n))
        return -1;
    DevStreamSlot &slot = record->streams[n];
    StreamContext *context = streamContext(record, n);
    QMutexLocker control(&context->control);
    int rc;
    if (m_loginType == 1) {
        rc = QX_StopRecord(fieldText(record->devId).constData());
    } else {
        const int64_t handle = loadHandle(slot);
        rc = QX_Loc_StopRecord(handle);
        // No recording on the stream (it ended with a lost stream that has
        // not come back, or could not start again on the new one): stopped.
        if (rc == QX_ERR_NOT_FOUND || (rc == QX_ERR_INVALID_HANDLE && handle <= 0))
            rc = 0;
        if (rc == 0 || rc == QX_ERR_WRITE_FAILED)
            context->manualFolder.clear();
    }
    // A refused stop may leave the recording running: the flag stays so the
    // caller can say so and try again. The stream's end clears it.
    if (rc == 0 || rc == QX_ERR_WRITE_FAILED)
        slot.manualRecording = 0;
    if (rc != 0)
        writeLog(0, "stopManualRecord, dev=%s, stream=%d, return error code=%d", fieldText(record->devId).constData(),
                 n, rc);
    return rc;
}

int SdkCore::manualRecordState(DRV_DEV_INFO *record, int n)
{
    if (!record || !validStream(n) || !record->streams[n].manualRecording)
        return QX_ERR_NOT_FOUND;
    if (m_loginType == 1)
        return 0;
    const int rc = QX_Loc_GetRecordState(loadHandle(record->streams[n]));
    // Between a lost stream and its reopening the recording waits for it.
    return rc == QX_ERR_WRITE_FAILED ? rc : 0;
}

int SdkCore::capturePicture(DRV_DEV_INFO *record, int n, int pictureType, const char *path)
{
    if (!path || !record || !validStream(n))
        return -1;
    const int format = pictureType == 0 ? 1 : pictureType == 1 ? 2 : 0;
    return LM_CapturePicture(record->streams[n].playPort, path, format, pictureType);
}

void SdkCore::setAudioFormat(DRV_DEV_INFO *record)
{
    // The streams' threads store the audio values from their headers.
    const int32_t rate = record ? __atomic_load_n(&record->sampleRate, __ATOMIC_RELAXED) : 0;
    if (rate == 0 || !m_audio)
        return;
    QMutexLocker lock(&m_audio->mutex);
    if (m_audio->player)
        m_audio->player->setAudioFormat(rate, __atomic_load_n(&record->sampleBits, __ATOMIC_RELAXED),
                                        __atomic_load_n(&record->audioChannels, __ATOMIC_RELAXED));
}

void SdkCore::startAudio()
{
    if (!m_audio)
        return;
    QMutexLocker lock(&m_audio->mutex);
    if (m_audio->player)
        m_audio->player->requestStartPlay(1);
}

void SdkCore::setAudioFailureHandler(std::function<void()> handler)
{
    if (!m_audio)
        return;
    QMutexLocker lock(&m_audio->mutex);
    if (m_audio->player)
        m_audio->player->setFailureHandler(std::move(handler));
}

void SdkCore::stopAudio()
{
    if (!m_audio)
        return;
    QMutexLocker lock(&m_audio->mutex);
    if (m_audio->player)
        m_audio->player->stopPlay(1);
}

// ---- Stream callbacks ----

int SdkCore::funRealDataCallBack(int64_t streamHandle, int32_t dataType, const uint8_t *buffer, uint32_t length,
                                 const QX_FrameInfo *info)
{
    if (!info || !info->user)
        return -1;
    SdkCore *core = activeCore();
    if (!core)
        return -1;
    auto *context = static_cast<StreamContext *>(info->user);
    DRV_DEV_INFO *record = context->record;
    if (!record)
        return -1;

    DevStreamSlot *slot = nullptr;
    for (DevStreamSlot &candidate : record->streams) {
        if (loadHandle(candidate) == streamHandle) {
            slot = &candidate;
            break;
        }
    }
    if (!slot && context->opening.load() && loadHandle(record->streams[context->index]) < 1)
        slot = &record->streams[context->index];
    if (!slot)
        return -2;

    if (dataType == QX_DATA_HEADER) {
        if (!buffer || length < uint32_t(kStreamHeaderSize)) {
            writeLog(0, "funRealDataCallBack() stream header of %u bytes ignored, dev=%s", length,
                     fieldText(record->devId).constData());
            return 0;
        }
        bool open;
        {
            QMutexLocker lock(&slot->mutex);
            if (slot->viewers.isEmpty()) {
                // Between a stop and a new start while the open runs: the
                // open's end uses the header if a viewer came back.
                if (context->opening.load()) {
                    std::memcpy(slot->header, buffer, size_t(kStreamHeaderSize));
                    ++slot->streamCount;
                    context->headerDropped.store(true);
                }
                return -3;
            }
            std::memcpy(slot->header, buffer, size_t(kStreamHeaderSize));
            ++slot->streamCount;
            open = !recorderIsOnlyViewer(record, *slot);
        }
        if (open)
            openPortFromHeader(record, *slot, buffer, core->m_loginType);
        return 0;
    }
    if (dataType != QX_DATA_VIDEO && dataType != QX_DATA_AUDIO)
        return 0;
    RecordFrameInfo frame;
    frame.frameType = info->frameType;
    frame.timeStamp = info->timeStamp;
    frame.channel = info->channel;
    frame.stream = slot->streamCount.load();
    return feedPacket(core, record, *slot, dataType, buffer, length, frame, false);
}

int SdkCore::platformRealDataCallBack(const char *devId, int32_t dataType, const uint8_t *buffer, uint32_t length,
                                      const QX_PlatformFrameInfo *info)
{
    SdkCore *core = activeCore();
    if (!core || !devId || !core->m_registry)
        return -1;
    const QByteArray id(devId, int(strnlen(devId, sizeof(DRV_DEV_INFO::devId))));
    DRV_DEV_INFO *record = nullptr;
    core->m_registry->findDevice(QString::fromUtf8(id), &record);
    if (!record)
        return -1;
    const int64_t handle = platformStreamHandle(id);
    if (handle <= 0)
        return -2;
    DevStreamSlot *slot = nullptr;
    for (DevStreamSlot &candidate : record->streams) {
        if (loadHandle(candidate) == handle) {
            slot = &candidate;
            break;
        }
    }
    if (!slot)
        return -2;
    if (dataType != QX_DATA_VIDEO && dataType != QX_DATA_AUDIO)
        return 0; // headers come with message 8196
    RecordFrameInfo frame;
    if (info) {
        frame.frameType = info->frameType;
        frame.timeStamp = info->timeStamp;
        frame.channel = info->channel;
    }
    return feedPacket(core, record, *slot, dataType, buffer, length, frame, true);
}

int SdkCore::openPlatformDecoder(const char *payload, uint32_t length)
{
    SdkCore *core = activeCore();
    if (!core || !core->m_registry)
        return -1;
    if (!payload || length < kAnswerResultOffset + 4) {
        writeLog(0, "openPlatformDecoder, stream answer of %u bytes ignored", payload ? length : 0);
        return -1;
    }
    const QByteArray id(payload, int(strnlen(payload, kAnswerIdSize)));
    DRV_DEV_INFO *record = nullptr;
    core->m_registry->findDevice(QString::fromUtf8(id), &record);
    if (!record) {
        writeLog(1, "openPlatformDecoder, no device %s", id.constData());
        return -1;
    }
    const int32_t result = readInt32(payload, kAnswerResultOffset);
    if (result != 0) {
        // The panes read it on the GUI thread.
        __atomic_store_n(&record->streams[0].streamError, result, __ATOMIC_RELAXED);
        __atomic_store_n(&record->streams[1].streamError, result, __ATOMIC_RELAXED);
        writeLog(1, "openPlatformDecoder, devID=%s, result=%d", id.constData(), result);
        return result;
    }
    if (length < kAnswerFullSize) {
        writeLog(0, "openPlatformDecoder, devID=%s: stream answer of %u bytes ignored (%u needed)", id.constData(),
                 length, kAnswerFullSize);
        return -1;
    }
    const int32_t index = readInt32(payload, kAnswerVideoOffset);
    if (!validStream(index)) {
        writeLog(0, "openPlatformDecoder, devID=%s: stream index %d ignored", id.constData(), index);
        return -1;
    }
    DevStreamSlot &slot = record->streams[index];
    __atomic_store_n(&slot.streamError, int32_t(0), __ATOMIC_RELAXED);
    int port;
    {
        QMutexLocker lock(&slot.mutex);
        if (recorderIsOnlyViewer(record, slot))
            return 0;
        port = slot.playPort;
    }
    const int32_t audioCodec = readInt32(payload, kAnswerAudioCodecOffset);
    const bool hasAudio = audioCodec == 256 || audioCodec == 257;
    if (hasAudio) {
        // As the LAN headers: stored atomically, read by the GUI thread.
        __atomic_store_n(&record->sampleRate, readInt32(payload, kAnswerAudioOffset + 36), __ATOMIC_RELAXED);
        __atomic_store_n(&record->sampleBits, readInt32(payload, kAnswerAudioOffset + 40), __ATOMIC_RELAXED);
        __atomic_store_n(&record->audioChannels, readInt32(payload, kAnswerAudioOffset + 44), __ATOMIC_RELAXED);
        __atomic_store_n(&record->audioSupport, decltype(record->audioSupport)(1), __ATOMIC_RELAXED);
    }
    if (openPort(record, port, payload + kAnswerVideoOffset, int(kAnswerVideoSize),
                 hasAudio ? payload + kAnswerAudioOffset : nullptr, int(kAnswerAudioSize), core->m_loginType)) {
        QMutexLocker lock(&slot.mutex);
        if (slot.playPort == port)
            slot.opened = 1;
    }
    return 0;
}

int SdkCore::onDecodedFrame(int port, const YuvFrame *frame, void *user)
{
    auto *record = static_cast<DRV_DEV_INFO *>(user);
    if (!record || !frame)
        return -1;
    if (frame->kind == LM_FRAME_PCM) {
        SdkCore *core = activeCore();
        if (core && core->m_audio) {
            QMutexLocker lock(&core->m_audio->mutex);
            if (core->m_audio->player)
                core->m_audio->player->inputAudioData(1, frame);
        }
        return 0;
    }
    // Decoded inside the feed: the slot's mutex is held by this thread.
    if (DevStreamSlot *fed = t_feedingSlot) {
        if (fed->playPort != port)
            return -1;
        pushToPanes(record, *fed, frame);
        return 0;
    }
    for (DevStreamSlot &slot : record->streams) {
        QMutexLocker lock(&slot.mutex);
        if (slot.playPort != port)
            continue;
        pushToPanes(record, slot, frame);
        return 0;
    }
    return -1;
}
