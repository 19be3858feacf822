// The data side of the player-device layer: stream headers open player
// ports, packets feed them, decoded frames go to the device's renderer and
// audio output. Runs on the SDK's threads and the decoder's.

#include "dravikimpl.h"

#include "global.h"

#include "playeroptions.h"

#include <QDebug>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace {

// Only the video loop of ReplayData_CB compares with this value. The live and audio loops retry on
// whatever nonzero result they get.
constexpr int kBusy = -33; // the player's buffer is full

// Blocks the calling thread, here an SDK callback thread or the one reading a record file, so each
// retry loop has a fixed count of attempts to bound the wait.
void pause50()
{
    QThread::msleep(50);
}

// Writes "start-DravikImpl:<message>" then "end-DravikImpl" while the
// device's trace count is raised.
void tracePacket(const PlayerDevice &device, const char *what, int type, uint32_t length)
{
    // Tested first, so the id conversion and the formatting cost nothing per packet while tracing
    // is off.
    if (device.traceCount.load() == 0)
        return;
    qDebug("start-%s:%s: devId=%s, dataType=%d, len=%u", "DravikImpl", what,
           device.serialId.toUtf8().constData(), type, length);
    qDebug("end-%s", "DravikImpl");
}

// Builds the player's header from the stream's. The struct is zeroed first, so codec or extra
// bytes that are not filled in go to the player as 0 and not as stack contents.
PlayerVideoHeader videoHeaderOf(const QX_StreamHeader &h)
{
    PlayerVideoHeader v;
    std::memset(&v, 0, sizeof v);
    std::memcpy(v.codec, h.video.codec, sizeof v.codec);
    v.width = h.video.width;
    v.height = h.video.height;
    v.frameRate = h.video.frameRate;
    // The player's header carries the rate a second time, multiplied by four: 25 frames give 100
    // here.
    v.frameRateX4 = h.video.frameRate * 4;
    v.keyFrameInterval = h.video.keyFrameInterval;
    // A length outside 0..256 copies at most the block (never past it).
    const int length = std::clamp(h.video.extraDataLength, 0, 256);
    // A stated length of 300 copies 256 bytes and one of -5 copies none. The clamped value is also
    // what the player is told, so it does not read beyond what was copied.
    std::memcpy(v.extraData, h.video.extraData, size_t(length));
    v.extraDataLength = length;
    return v;
}

// Audio counterpart of videoHeaderOf, used when the stream header says that there is audio.
PlayerAudioHeader audioHeaderOf(const QX_StreamHeader &h)
{
    PlayerAudioHeader a;
    std::memset(&a, 0, sizeof a);
    std::memcpy(a.codec, h.audio.codec, sizeof a.codec);
    a.sampleRate = h.audio.sampleRate;
    a.sampleBits = h.audio.bitsPerSample;
    a.channels = h.audio.channels;
    a.samplesPerFrame = h.audio.samplesPerFrame;
    a.bitRate = h.audio.bitRate;
    return a;
}

} // namespace

// Turns a stream header into a playing port: get a port, open video, open audio if present, set
// options and the decode callback, play, then publish the port. A port the device already holds is
// used again, so a second header on the same stream takes no new one. Returns 0, or -1 when no
// port, video stream or playback could be had.
int DravikImpl::openPort(const PlayerDevicePtr &device, const QX_StreamHeader *header, PortVariant variant)
{
    // Live and replay ports are separate fields of the device. All that follows works on the one
    // chosen here.
    std::atomic<int64_t> &field = variant == PortVariant::Live ? device->livePort : device->replayPort;
    int port = int(field.load());
    if (port < 0) {
        port = LM_GetPort();
        // A negative number means that no port was free. One more try follows after 50 ms before
        // the header is given up.
        if (port < 0) {
            pause50();
            port = LM_GetPort();
            if (port < 0)
                return -1;
        }
    }
    const PlayerVideoHeader video = videoHeaderOf(*header);
    device->streamFlags = 1;
    device->videoHeader = video;
    if (LM_OpenStream(port, &video, sizeof video, 0, variant == PortVariant::Live ? 25 : 50) != 0) {
        // Only a port taken in this call is given back. If it equals the field, the device still
        // owns it and closes it on its own path.
        if (port != field.load())
            LM_FreePort(port);
        return -1;
    }
    if (header->hasAudio) {
        const PlayerAudioHeader audio = audioHeaderOf(*header);
        // Bit 0 stands for video and bit 8 for audio: 1 is video alone, 0x101 both. The result of
        // opening audio is not checked, so a stream can still play without sound.
        device->streamFlags = 0x101;
        device->audioHeader = audio;
        LM_OpenStream(port, &audio, sizeof audio, 1, 20);
        device->setAudioFormat(&audio);
    }
    // Hardware acceleration and multi-threaded decoding are applied for replay ports only, and
    // before LM_Play starts the decoder.
    if (variant == PortVariant::Replay) {
        applyHwAccelSetting(port);
        applyMultiThreadDecodeSetting(port);
    }
    // Passing this object as the user pointer lets DecodeFrame_CB reach the maps without going
    // through instance().
    LM_SetDecodeCallBack(port, &DravikImpl::DecodeFrame_CB, this);
    applyPlayModeSetting(port);
    if (LM_Play(port, 0) != 0) {
        pause50();
        if (LM_Play(port, 0) != 0) {
            if (port != field.load())
                LM_FreePort(port);
            return -1;
        }
    }
    {
        // DecodeFrame_CB is given only a port number and finds the device through this entry.
        // Until it exists, decoded frames are refused with -1.
        QMutexLocker lock(&m_mutex);
        portMap[port] = device;
    }
    // Published last: the feeding loops take a negative port as "not open yet" and send video only
    // once this is set.
    field = port;
    return 0;
}

// Static entry handed to the SDK. The user pointer in the frame info selects the object; without
// info or pointer the shared instance is used.
int DravikImpl::RealData_CB_Entry(int64_t handle, int32_t type, const uint8_t *data, uint32_t length,
                                  const QX_FrameInfo *info)
{
    if (s_stop)
        return 0;
    auto *self = info && info->user ? static_cast<DravikImpl *>(info->user) : instance().get();
    return self->RealData_CB(handle, type, data, length, info);
}

int DravikImpl::ReplayData_CB_Entry(int64_t handle, int32_t type, const uint8_t *data, uint32_t length,
                                    const QX_FrameInfo *info)
{
    if (s_stop)
        return 0;
    auto *self = info && info->user ? static_cast<DravikImpl *>(info->user) : instance().get();
    return self->ReplayData_CB(handle, type, data, length, info);
}

// Platform messages carry no user pointer, so they go to the shared instance.
int DravikImpl::Message_CB_Entry(uint32_t type, const char *payload, uint32_t length)
{
    if (s_stop)
        return 0;
    return instance()->Message_CB(type, payload, length);
}

int DravikImpl::RealData_CB(int64_t handle, int32_t type, const uint8_t *data, uint32_t length,
                            const QX_FrameInfo *info)
{
    bool present = false;
    const PlayerDevicePtr device = deviceByPlayHandle(handle, &present);
    // An unknown handle is normal just after a stop, when late packets still arrive, and gives 0.
    // A handle that is mapped to an empty device gives -1.
    if (!present)
        return 0;
    if (!device)
        return -1;
    tracePacket(*device, "RealData_CB", type, length);
    const int ts = info ? int(info->timeStamp) : 0;
    switch (type) {
    case QX_DATA_VIDEO:
        if (length == 0)
            return -1;
        if (!device->livePlaying)
            return 0;
        if (!device->activeRender())
            return -1;
        // A live view prefers losing a packet to falling behind: three attempts with 50 ms between
        // them, about 150 ms at most, then the packet is dropped and 0 is returned all the same.
        // The flag and port are read again on each round so that a stop ends the loop early.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!device->livePlaying || device->livePort < 0)
                break;
            if (LM_InputVideoData(int(device->livePort), data, int(length), info ? info->frameType : 0, ts) == 0)
                break;
            pause50();
        }
        return 0;
    case QX_DATA_AUDIO:
        if (length == 0)
            return -1;
        return LM_InputAudioData(int(device->livePort), data, int(length), ts) != 0 ? -1 : 0;
    case QX_DATA_HEADER:
        if (length < sizeof(QX_StreamHeader))
            return -1;
        // The length test above is what allows the data to be read as a whole stream header.
        return openPort(device, reinterpret_cast<const QX_StreamHeader *>(data), PortVariant::Live);
    default:
        return 0;
    }
}

// Feeds replay packets from a device and from local files; openRecordFile and readRecordFrame call
// it directly. The replay flag must be set before the header comes, or the header is ignored and
// no port is opened.
int DravikImpl::ReplayData_CB(int64_t handle, int32_t type, const uint8_t *data, uint32_t length,
                              const QX_FrameInfo *info)
{
    bool present = false;
    const PlayerDevicePtr device = deviceByPlayHandle(handle, &present);
    if (!present)
        return 0;
    if (!device)
        return -1;
    // Both lenses share one log-in: each sees the other's packets too.
    if (device->isDualChannelChannel() && !device->localPlayback && info && info->channel != device->channelIndex)
        return 0;
    tracePacket(*device, "ReplayData_CB", type, length);
    if (!device->replayPlaying)
        return 0;
    const int ts = info ? int(info->timeStamp) : 0;
    const int key = info ? info->frameType : 0;
    switch (type) {
    case QX_DATA_VIDEO: {
        if (length == 0)
            return -1;
        if (!device->activeRender())
            return -1;
        int ret = 0;
        int attempt = 0;
        // A replay must not lose video, so a full buffer makes the caller wait: 300 rounds of 50
        // ms, about 15 seconds. This also slows the source to the player's pace. Stopping, a
        // cleared replay flag or a closed port ends the wait within one pause.
        for (; attempt < 300; ++attempt) {
            if (s_stop || !device->replayPlaying || device->replayPort < 0)
                break;
            ret = LM_InputVideoData(int(device->replayPort), data, int(length), key, ts);
            // Success and errors other than a full buffer both leave the loop, since waiting helps
            // only when the buffer is full.
            if (ret != kBusy)
                break;
            pause50();
        }
        // The count reaches 300 only if every attempt found the buffer full; a break leaves it
        // lower, so normal packets are not logged.
        if (attempt == 300)
            qDebug("ReplayData_CB:Video, ret=%d,port=%lld,dwBufSize=%u,isKey=%d,timestamp=%d", ret,
                   static_cast<long long>(device->replayPort.load()), length, key, ts);
        return 0;
    }
    case QX_DATA_AUDIO: {
        if (length == 0)
            return -1;
        int ret = 0;
        // Audio gets three attempts on whatever error, then is dropped with a log line, so that
        // sound cannot hold up the video behind it for long.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (s_stop)
                return 0;
            ret = LM_InputAudioData(int(device->replayPort), data, int(length), ts);
            if (ret == 0)
                return 0;
            pause50();
        }
        qDebug("ReplayData_CB:Audio, ret=%d,port=%lld,dwBufSize=%u,isKey=%d,timestamp=%f", ret,
               static_cast<long long>(device->replayPort.load()), length, 1, info ? info->timeStamp : 0.0);
        return 0;
    }
    case QX_DATA_HEADER:
    // Type 3 carries a stream header too and is treated the same way.
    case 3:
        if (length < sizeof(QX_StreamHeader))
            return -1;
        return openPort(device, reinterpret_cast<const QX_StreamHeader *>(data), PortVariant::Replay);
    default:
        return 0;
    }
}

// Platform streams name the device by id instead of by handle, so the device list is searched and
// the play map is not used.
int DravikImpl::RealData_CB_Cloud(const char *devId, int32_t type, const uint8_t *data, uint32_t length,
                                  const QX_PlatformFrameInfo *info)
{
    if (s_stop || !devId)
        return s_stop ? 0 : -1;
    const PlayerDevicePtr device = Global::instance()->findDevice(QString::fromUtf8(devId));
    if (!device)
        return -1;
    if (device->isDualChannelChannel() && info && info->channel != device->channelIndex)
        return 0;
    tracePacket(*device, "RealData_CB", type, length);
    const int ts = info ? int(info->timeStamp) : 0;
    if (type == QX_DATA_VIDEO) {
        if (length == 0 || !device->activeRender())
            return -1;
        if (info)
            device->lastFrameTime = info->timeStamp;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Platform pictures go to the replay port, because ReplayData_CB_Cloud opens their
            // port as a replay. Until that message has come the port is negative and video is
            // dropped.
            if (device->replayPort < 0)
                break;
            if (LM_InputVideoData(int(device->replayPort), data, int(length), info ? info->frameType : 0, ts) == 0)
                break;
            pause50();
        }
        return 0;
    }
    if (type == QX_DATA_AUDIO) {
        if (length == 0)
            return -1;
        return LM_InputAudioData(int(device->replayPort), data, int(length), ts) != 0 ? -1 : 0;
    }
    return 0;
}

int DravikImpl::Message_CB(uint32_t type, const char *payload, uint32_t length)
{
    // Message 8218 carries the stream header of a platform stream and is handled at once on this
    // thread, since the packets that follow need the port. Other messages are passed on through
    // Global.
    if (type == 8218)
        return ReplayData_CB_Cloud(type, payload, length);
    Global::instance()->postSdkMessage(type, payload, length);
    return 0;
}

int DravikImpl::ReplayData_CB_Cloud(uint32_t type, const char *payload, uint32_t length)
{
    // The whole record is read: a short one is dropped.
    if (!payload || length < sizeof(StreamInfoRecord)) {
        qWarning("ReplayData_CB_Cloud: message %u of %u bytes dropped (needs %zu)", type, length,
                 sizeof(StreamInfoRecord));
        return -1;
    }
    // At most 31 bytes are taken as the id, so a field without a terminating zero cannot run into
    // the data behind it.
    const QString devId = QString::fromUtf8(payload, int(qstrnlen(payload, 31)));
    const PlayerDevicePtr device = Global::instance()->findDevice(devId);
    if (!device)
        return -1;
    if (device->traceCount.load()) {
        qDebug("start-%s:ReplayData_CB_Cloud: devId=%s, nMsgType=%u, nDataLen=%u", "DravikImpl",
               devId.toUtf8().constData(), type, length);
        qDebug("end-%s", "DravikImpl");
    }
    if (!device->replayPlaying)
        return 0;
    QX_StreamHeader header{};
    // Copied into a local header because the payload is plain bytes with no promise of alignment.
    std::memcpy(&header, payload + offsetof(StreamInfoRecord, header), sizeof(StreamInfoRecord::header));
    return openPort(device, &header, PortVariant::Replay);
}

// Receives decoded pictures and sound for live and replay ports alike, and passes them to the
// device's renderer or to the shared audio output.
int DravikImpl::DecodeFrame_CB(int port, const YuvFrame *frame, void *user)
{
    if (s_stop)
        return 0;
    auto *self = user ? static_cast<DravikImpl *>(user) : instance().get();
    const PlayerDevicePtr device = self->deviceByPort(port);
    if (!device || !frame)
        return -1;
    // A live port that is still open while live play is off delivers leftovers: the watch is
    // removed and the frame is not drawn.
    if (!device->livePlaying && device->livePort >= 0) {
        QX_DelWatch(device->serialId.toUtf8().constData());
        return 0;
    }
    if (!device->replayPlaying && device->replayPort >= 0)
        return 0;
    ReplayRender *render = device->activeRender();
    if (!render)
        return -1;
    // Style 0 means two planes, style 1 the rest. Line sizes 1920, 1920, 0 give 0; 1920, 960, 960
    // give 1.
    const int yuvStyle = frame->lineSize[0] > 0 && frame->lineSize[1] > 0 && frame->lineSize[2] == 0 ? 0 : 1;
    if (frame->kind == LM_FRAME_YUV420) {
        if (frame->width >= 1 && frame->height >= 1) {
            // The zoom data is handed over only when the active renderer is the device's Direct3D
            // one; others get a null pointer.
            render->draw(frame, yuvStyle, device->d3dRender.load() == render ? &device->zoomInfo : nullptr);
            device->updateReplayPosition(frame->timeStamp);
            device->frameShown = 1;
        }
    } else if (frame->kind == LM_FRAME_PCM) {
        if (AudioOutput *out = playerAudio().output)
            out->inputAudioData(device->audioId, frame);
    }
    return 0;
}
