#include "rmcfgpreview.h"

#include "analysisoverlay.h"
#include "devicecapability.h"
#include "framesink.h"
#include "maskoverlay.h"
#include "pavolenevent.h"
#include "playeroptions.h"

#include <dravik.h>
#include <lumeno.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>
#include <cstring>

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

// Guards every preview slot's view list; held by the decode callback while
// it walks one.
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

// The slot of a stream handle. The handle is stored once QX_Loc_RealPlayEx
// returns, and the header may come before that: a slot that is still
// opening (a port, no handle yet) stands for it then.
CapStreamSlot *slotOfHandle(DeviceCapability *record, int64_t handle)
{
    for (CapStreamSlot &slot : record->streamSlots) {
        if (slot.streamHandle == handle)
            return &slot;
    }
    for (CapStreamSlot &slot : record->streamSlots) {
        if (slot.streamHandle == 0 && slot.playerPort > 0)
            return &slot;
    }
    return nullptr;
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
    if (slot.streamHandle > 0) {
        m_ownHandle = slot.streamHandle;
    } else {
        const Request request = requestFor(*record, index, m_channel);
        QX_StreamParam param{};
        param.mediaPort = request.mediaPort;
        param.one = 1;
        param.streamCode = request.streamCode;
        param.user = record;
        param.channel = request.channel;
        {
            // A slot whose earlier open failed keeps its port: the retry
            // uses it rather than taking another and losing that one.
            QMutexLocker lock(&m_portMutex);
            m_ownPort = slot.playerPort > 0 ? slot.playerPort : LM_GetPort();
        }
        const int port = m_ownPort > 0 ? m_ownPort : 0;
        // The slot knows its port and its view before the first data can
        // arrive: the library may hand over the header before it returns.
        {
            QMutexLocker lock(&viewListMutex());
            slot.playerPort = port;
            if (!slot.lstStreamWnd.contains(m_view))
                slot.lstStreamWnd.append(m_view);
        }
        const QByteArray user = QByteArray(record->userName, int(strnlen(record->userName, sizeof record->userName)));
        const QByteArray password =
            QByteArray(record->password, int(strnlen(record->password, sizeof record->password)));
        m_ownHandle = QX_Loc_RealPlayEx(record->loginHandle, request.target, user.constData(), password.constData(),
                                        &RmCfgPreview::onRmCfgStreamData, &param, "");
        QMutexLocker lock(&viewListMutex());
        slot.streamHandle = m_ownHandle;
    }
    {
        QMutexLocker lock(&viewListMutex());
        if (!slot.lstStreamWnd.contains(m_view))
            slot.lstStreamWnd.append(m_view);
    }
    m_streamIndex = index;
    m_record = record;
    return 0;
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
        }
    }
    if (last) {
        // The stream goes before the port, so no data reaches a port that
        // was handed back.
        if (handle > 0)
            QX_Loc_StopRealPlay(handle);
        if (port > 0) {
            LM_SetDecodeCallBack(port, nullptr, nullptr);
            LM_Stop(port);
            LM_FreePort(port);
        }
    }
    // A view that leaves a stream others still watch forgets its numbers
    // too: its destruction must not stop their stream.
    m_ownPort = 0;
    m_ownHandle = 0;
    m_playing = false;
    return 0;
}

int RmCfgPreview::onRmCfgStreamData(int64_t handle, int32_t dataType, const uint8_t *buffer, uint32_t length,
                                    const QX_FrameInfo *info)
{
    auto *record = info ? static_cast<DeviceCapability *>(info->user) : nullptr;
    if (!record)
        return -1;
    int port;
    {
        QMutexLocker lock(&viewListMutex());
        CapStreamSlot *slot = slotOfHandle(record, handle);
        if (!slot || slot->playerPort <= 0)
            return -2;
        if (slot->lstStreamWnd.isEmpty())
            return -3;
        port = slot->playerPort;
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
