#include "rmcfgpreview.h"

#include "analysisoverlay.h"
#include "devicecapability.h"
#include "framesink.h"
#include "maskoverlay.h"
#include "logger.h"
#include "pavolenevent.h"
#include "playeroptions.h"
#include "renderclock.h"

#include <dravik.h>
#include <lumeno.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kKindNvr = 1;
constexpr int kKindIpc = 0;
constexpr int64_t kDualLensBit = 1;
constexpr int kHeaderHasVideo = 32;
constexpr int kHeaderHasAudio = 34;
constexpr int kHeaderVideoBlock = 36;
constexpr int kHeaderAudioBlock = 572;
constexpr int kVideoBlockBytes = 536;
constexpr int kAudioBlockBytes = 276;
constexpr int kHeaderBytes = 1360;
constexpr int kPreviewBufferedFrames = 40;
constexpr int kRtspPort = 554;

constexpr int kWatchMs = 500;
constexpr int kOpenThreads = 4;

// Guards every preview slot's view list, and the slots' streams below;
// held by the decode callback while it walks a list.
QMutex &viewListMutex()
{
    static QMutex mutex;
    return mutex;
}

int16_t headerFlag(const uint8_t *header, int offset)
{
    int16_t value;
    std::memcpy(&value, header + offset, sizeof value);
    return value;
}

CapStreamSlot *slotOfPort(DeviceCapability *record, int port)
{
    for (CapStreamSlot &slot : record->streamSlots) {
        if (slot.playerPort == port)
            return &slot;
    }
    return nullptr;
}

// The views are the renderer widgets; each is a FrameSink as well.
FrameSink *sinkOf(QObject *view)
{
    return dynamic_cast<FrameSink *>(view);
}

int clampIndex(int index)
{
    return index == 1 ? 1 : 0;
}

// The threads the preview streams open on: the device library's open call
// waits for the device.
QThreadPool &openThreads()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(kOpenThreads);
    return pool;
}

// Hands the port back to the player; call without the view-list mutex
// (the decode callback takes it while LM_Stop waits for the decode).
void freePort(int port)
{
    if (port <= 0)
        return;
    LM_SetDecodeCallBack(port, nullptr, nullptr);
    LM_Stop(port);
    LM_FreePort(port);
}

} // namespace

// What the device library's callback reaches through its user pointer: the
// stream of one slot of a record. Its record pointer is cleared when the
// slot's last view leaves, so that late data and late opens find no record;
// the object itself stays for the rest of the run, so that no callback of a
// stream (one opened while the library shut down, say) ever finds it freed.
// Guarded by viewListMutex() except the atomics.
struct RmCfgPreview::SlotStream
{
    DeviceCapability *record = nullptr;
    int index = 0;
    bool opening = false;
    uint32_t generation = 0; // of the last open started
    int opens = 0;
    // Data arrived, or the last open ended, at this time of the client's clock.
    std::atomic<qint64> lastActivityMs{0};
};

namespace {

using SlotStream = RmCfgPreview::SlotStream;

// The stream of each slot that has views. Guarded by viewListMutex().
std::map<const CapStreamSlot *, SlotStream *> &slotStreams()
{
    static std::map<const CapStreamSlot *, SlotStream *> streams;
    return streams;
}

SlotStream *streamOf(const CapStreamSlot &slot)
{
    const auto it = slotStreams().find(&slot);
    return it == slotStreams().end() ? nullptr : it->second;
}

// A new stream for a slot, kept until the process ends. Call with
// viewListMutex() held.
SlotStream *newSlotStream(DeviceCapability *record, int index)
{
    static std::vector<std::unique_ptr<SlotStream>> kept;
    kept.push_back(std::make_unique<SlotStream>());
    SlotStream *stream = kept.back().get();
    stream->record = record;
    stream->index = index;
    return stream;
}

// The end of an open (an open thread): a current open hands its handle to
// the slot; one that nobody waits for any more stops its stream.
void finishOpen(SlotStream *stream, uint32_t generation, int64_t handle)
{
    bool current;
    {
        QMutexLocker lock(&viewListMutex());
        current = stream->record && stream->generation == generation;
        if (current) {
            stream->opening = false;
            stream->record->streamSlots[stream->index].streamHandle = handle > 0 ? handle : 0;
            stream->lastActivityMs.store(renderclock::nowMs());
        }
    }
    if (!current && handle > 0)
        QX_Loc_StopRealPlay(handle);
    else if (current && handle <= 0)
        writeLog(1, "configuration preview: stream request failed with %lld, tried again in %lld ms",
                 static_cast<long long>(handle), static_cast<long long>(RmCfgPreview::kRetryMs));
}

} // namespace

RmCfgPreview::RmCfgPreview(QWidget *view, FrameSink *sink, MaskGridOverlay *masks, AnalysisOverlay *shapes,
                           QObject *receiver, int channel)
    : m_view(view)
    , m_sink(sink)
    , m_masks(masks)
    , m_shapes(shapes)
    , m_receiver(receiver)
    , m_channel(channel)
{
    m_watch = new QTimer(view);
    m_watch->setInterval(kWatchMs);
    QObject::connect(m_watch, &QTimer::timeout, view, [this] { watchStream(); });
}

RmCfgPreview::~RmCfgPreview()
{
    if (m_ownPort > 0) {
        LM_Stop(m_ownPort);
        LM_FreePort(m_ownPort);
    }
    if (m_ownHandle > 0)
        QX_Loc_StopRealPlay(m_ownHandle);
    m_ownPort = 0;
    m_ownHandle = 0;
}

RmCfgPreview::Request RmCfgPreview::requestFor(const DeviceCapability &record, int index, int viewChannel)
{
    Request r{};
    r.mediaPort = record.videoPort;
    r.streamCode = index;
    r.channel = -1;
    const char *address = record.address;
    const int addressLength = int(strnlen(address, sizeof record.address));
    const bool nvrChannel = record.kind == kKindNvr && record.channel >= 1;
    if (nvrChannel || record.kind == kKindIpc) {
        std::snprintf(r.target, sizeof r.target, "hrx://%.*s", addressLength, address);
    } else {
        std::snprintf(r.target, sizeof r.target, "%.*s", addressLength, address);
    }
    if (nvrChannel) {
        r.mediaPort = kRtspPort;
        r.streamCode = QX_STREAM_NVR_CHANNEL | (index << 8) | (record.channel - 1);
    } else if (record.kind == kKindIpc && (record.feature & kDualLensBit)) {
        r.channel = viewChannel < 0 ? -1 : viewChannel;
    }
    return r;
}

int RmCfgPreview::startVideo(DeviceCapability *record, int index)
{
    if (!record)
        return -1;
    index = clampIndex(index);
    m_playing = true;
    CapStreamSlot &slot = record->streamSlots[index];
    SlotStream *stream;
    bool open;
    {
        QMutexLocker lock(&viewListMutex());
        stream = streamOf(slot);
        if (!stream) {
            stream = newSlotStream(record, index);
            slotStreams()[&slot] = stream;
        }
        if (!slot.lstStreamWnd.contains(m_view))
            slot.lstStreamWnd.append(m_view);
        // A slot whose stream runs, or is being opened, is joined.
        open = slot.streamHandle <= 0 && !stream->opening;
        m_ownHandle = slot.streamHandle; // joining the running stream
    }
    m_streamIndex = index;
    m_record = record;
    if (open)
        openStream(record, index, stream);
    m_watch->start();
    return 0;
}

void RmCfgPreview::openStream(DeviceCapability *record, int index, SlotStream *stream)
{
    CapStreamSlot &slot = record->streamSlots[index];
    const Request request = requestFor(*record, index, m_channel);
    {
        // A slot whose earlier open failed keeps its port: the retry uses
        // it rather than taking another and losing that one.
        QMutexLocker lock(&m_portMutex);
        m_ownPort = slot.playerPort > 0 ? slot.playerPort : LM_GetPort();
    }
    uint32_t generation;
    {
        // The slot knows its port before the first data can arrive: the
        // library may hand over the header before its call returns.
        QMutexLocker lock(&viewListMutex());
        slot.playerPort = m_ownPort > 0 ? m_ownPort : 0;
        stream->opening = true;
        generation = ++stream->generation;
        ++stream->opens;
    }
    QX_StreamParam param{};
    param.mediaPort = request.mediaPort;
    param.one = 1;
    param.streamCode = request.streamCode;
    param.user = stream;
    param.channel = request.channel;
    const int64_t loginHandle = record->loginHandle;
    const QByteArray target(request.target);
    const QByteArray user(record->userName, int(strnlen(record->userName, sizeof record->userName)));
    const QByteArray password(record->password, int(strnlen(record->password, sizeof record->password)));
    openThreads().start([stream, generation, loginHandle, target, user, password, param] {
        const int64_t handle = QX_Loc_RealPlayEx(loginHandle, target.constData(), user.constData(),
                                                 password.constData(), &RmCfgPreview::onRmCfgStreamData, &param, "");
        finishOpen(stream, generation, handle);
    });
}

void RmCfgPreview::watchStream()
{
    if (!m_playing || !m_record)
        return;
    CapStreamSlot &slot = m_record->streamSlots[m_streamIndex];
    SlotStream *stream;
    int64_t handle;
    int port;
    {
        QMutexLocker lock(&viewListMutex());
        stream = streamOf(slot);
        if (!stream || stream->opening)
            return;
        handle = slot.streamHandle;
        port = slot.playerPort;
        m_ownHandle = handle;
        const qint64 quiet = renderclock::nowMs() - stream->lastActivityMs.load();
        if (quiet < (handle > 0 ? kSilenceMs : kRetryMs))
            return;
        // Every view of the slot watches it: the first to see it silent
        // reopens it for all.
        stream->opening = true;
        slot.streamHandle = 0;
        if (handle > 0)
            slot.playerPort = 0; // the new stream brings its own header: a fresh port takes it
    }
    if (handle > 0) {
        writeLog(1, "configuration preview of %.64s: no data for %lld ms, the stream is opened again",
                 m_record->address, static_cast<long long>(kSilenceMs));
        // The stream goes before its port, so no data reaches a port that
        // was handed back.
        QX_Loc_StopRealPlay(handle);
        freePort(port);
    }
    m_ownHandle = 0;
    openStream(m_record, m_streamIndex, stream);
}

int RmCfgPreview::stopVideo(DeviceCapability *record, int index)
{
    if (!record)
        return -1;
    index = clampIndex(index);
    CapStreamSlot &slot = record->streamSlots[index];
    bool last;
    int port;
    int64_t handle;
    {
        QMutexLocker lock(&viewListMutex());
        slot.lstStreamWnd.removeOne(m_view);
        last = slot.lstStreamWnd.isEmpty();
        port = slot.playerPort;
        handle = slot.streamHandle;
        if (last) {
            slot.playerPort = 0;
            slot.streamHandle = 0;
            // An open still under way finds no record and stops its stream.
            if (SlotStream *stream = streamOf(slot))
                stream->record = nullptr;
            slotStreams().erase(&slot);
        }
    }
    if (last) {
        // The stream goes before the port, so no data reaches a port that
        // was handed back.
        if (handle > 0)
            QX_Loc_StopRealPlay(handle);
        freePort(port);
    }
    // A view that leaves a stream others still watch forgets its numbers
    // too: its destruction must not stop their stream.
    m_watch->stop();
    m_ownPort = 0;
    m_ownHandle = 0;
    m_playing = false;
    return 0;
}

bool RmCfgPreview::hasStream() const
{
    if (!m_playing || !m_record)
        return false;
    QMutexLocker lock(&viewListMutex());
    return m_record->streamSlots[m_streamIndex].streamHandle > 0;
}

int RmCfgPreview::opens() const
{
    if (!m_playing || !m_record)
        return 0;
    QMutexLocker lock(&viewListMutex());
    const SlotStream *stream = streamOf(m_record->streamSlots[m_streamIndex]);
    return stream ? stream->opens : 0;
}

int RmCfgPreview::onRmCfgStreamData(int64_t handle, int32_t dataType, const uint8_t *buffer, uint32_t length,
                                    const QX_FrameInfo *info)
{
    auto *stream = info ? static_cast<SlotStream *>(info->user) : nullptr;
    if (!stream)
        return -1;
    int port;
    DeviceCapability *record;
    {
        QMutexLocker lock(&viewListMutex());
        record = stream->record;
        if (!record)
            return -3; // the slot's last view left
        const CapStreamSlot &slot = record->streamSlots[stream->index];
        // The slot's stream, or the one being opened before its call returned.
        if (slot.streamHandle > 0 ? slot.streamHandle != handle : !stream->opening)
            return -2;
        if (slot.playerPort <= 0)
            return -2;
        if (slot.lstStreamWnd.isEmpty())
            return -3;
        port = slot.playerPort;
        stream->lastActivityMs.store(renderclock::nowMs());
    }
    if (!buffer)
        return 0;
    switch (dataType) {
    case QX_DATA_HEADER:
        if (length < uint32_t(kHeaderBytes))
            return 0;
        if (headerFlag(buffer, kHeaderHasVideo))
            LM_OpenStream(port, buffer + kHeaderVideoBlock, kVideoBlockBytes, LM_STREAM_VIDEO, kPreviewBufferedFrames);
        if (headerFlag(buffer, kHeaderHasAudio))
            LM_OpenStream(port, buffer + kHeaderAudioBlock, kAudioBlockBytes, LM_STREAM_AUDIO, kPreviewBufferedFrames);
        applyHwAccelSetting(port);
        applyMultiThreadDecodeSetting(port);
        LM_SetDecodeCallBack(port, &RmCfgPreview::onRmCfgDecodedFrame, record);
        applyPlayModeSetting(port);
        LM_Play(port, 0);
        break;
    case QX_DATA_VIDEO:
        LM_InputVideoData(port, buffer, int(length), info->frameType, playerTimeStamp(info->timeStamp));
        break;
    case QX_DATA_AUDIO:
        LM_InputAudioData(port, buffer, int(length), playerTimeStamp(info->timeStamp));
        break;
    default:
        break;
    }
    return 0;
}

int RmCfgPreview::onRmCfgDecodedFrame(int port, const YuvFrame *frame, void *user)
{
    auto *record = static_cast<DeviceCapability *>(user);
    if (!frame || frame->kind == LM_FRAME_PCM)
        return 0;
    if (!record)
        return -1;
    QMutexLocker lock(&viewListMutex());
    CapStreamSlot *slot = slotOfPort(record, port);
    if (!slot)
        return -1;
    const int yuvStyle = frame->lineSize[0] > 0 && frame->lineSize[1] > 0 && frame->lineSize[2] == 0 ? 0 : 1;
    for (QObject *view : qAsConst(slot->lstStreamWnd)) {
        if (FrameSink *sink = sinkOf(view))
            sink->pushYuvFrame(frame, yuvStyle, nullptr);
    }
    return 0;
}

void RmCfgPreview::pressed(QMouseEvent *event)
{
    if (!forwardsMouse())
        return;
    const int lParam = event->pos().y() * 65536 + event->pos().x();
    if (event->button() == Qt::LeftButton) {
        m_masks->onMaskMouseMessage(mousemsg::LeftDown, 0, lParam);
        m_masks->onMotionGridMouseMessage(mousemsg::LeftDown, 0, lParam);
    } else if (event->button() == Qt::RightButton) {
        m_masks->onMotionGridMouseMessage(mousemsg::RightDown, 0, lParam);
    }
}

void RmCfgPreview::released(QMouseEvent *event)
{
    if (!forwardsMouse())
        return;
    const int lParam = event->pos().y() * 65536 + event->pos().x();
    if (event->button() == Qt::LeftButton) {
        m_masks->onMaskMouseMessage(mousemsg::LeftUp, 0, lParam);
        m_masks->onMotionGridMouseMessage(mousemsg::LeftUp, 0, lParam);
    } else if (event->button() == Qt::RightButton) {
        m_masks->onMotionGridMouseMessage(mousemsg::RightUp, 0, lParam);
    }
}

void RmCfgPreview::moved(QMouseEvent *event)
{
    if (!forwardsMouse())
        return;
    const int lParam = event->pos().y() * 65536 + event->pos().x();
    m_masks->onMaskMouseMessage(mousemsg::Move, 0, lParam);
    m_masks->onMotionGridMouseMessage(mousemsg::Move, 0, lParam);
    m_shapes->updateShapesOnMove(event);
}

void RmCfgPreview::doubleClicked()
{
    const AnalysisOverlay &s = *m_shapes;
    if (s.m_regionEnabled || s.m_lineEnabled || s.m_faceEnabled || s.m_plateEnabled || m_masks->m_gridEnabled)
        return;
    if (!m_fullScreen) {
        m_fullScreen = true;
        m_view->setWindowFlags(Qt::Dialog);
        m_view->showFullScreen();
        m_masks->setMaskDrawMode(0);
    } else {
        m_fullScreen = false;
        m_view->setWindowFlags(Qt::SubWindow);
        m_view->showNormal();
        post(PE_PreviewFullScreenEnd, 0);
    }
}

void RmCfgPreview::hovered(bool entered)
{
    post(PE_PreviewHover, entered ? 1 : 0);
}

void RmCfgPreview::post(int type, int data)
{
    if (m_receiver)
        QCoreApplication::postEvent(m_receiver, PavolenEvent::withInt(type, data, 0));
}
