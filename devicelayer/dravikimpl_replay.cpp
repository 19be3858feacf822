// Replays, record queries, local record files and XML commands of the
// player-device layer.

#include "dravikimpl.h"

#include "global.h"

#include <QDebug>
#include <QFile>

#include <cstring>

// Device indexes count from 0 and the LAN calls from 1, so index 0 is sent as channel 1.
int DravikImpl::channel1(const PlayerDevice &device)
{
    return device.channelIndex + 1;
}

// Last argument of the LAN calls: the zero-based index when bit 0 of the feature word is set,
// otherwise -1.
int DravikImpl::trailingChannel(const PlayerDevice &device)
{
    return (device.feature & 1) ? device.channelIndex : -1;
}

// Packs the window's filter bytes into the bit mask sent with a replay request. With ordinary,
// move and alarm ticked the bits are 0, 3 and 2, so the mask is 1 + 8 + 4 = 13.
int DravikImpl::recordTypeMask(const PlayerDevice &device)
{
    // Filter bytes in the window's order: ordinary, move, alarm, out of
    // bounds, area, vehicle, human, plate, face, animal, high parabola.
    static const int bits[11] = {0, 3, 2, -1, -1, 9, 8, 6, 7, 10, 12};
    int mask = 0;
    for (int i = 0; i < 11; ++i) {
        // Out of bounds and area have no bit of their own. The -1 must be skipped, as shifting by
        // a negative count is undefined.
        if (bits[i] >= 0 && device.recordTypeFilter[i])
            mask |= 1 << bits[i];
    }
    return mask;
}

// Starts a replay at the given time. Types 2 and 3 are asked for through the platform by serial
// id, the others over the LAN log-in. Returns 0 or the SDK's error.
int DravikImpl::replayByTime(const PlayerDevicePtr &device, const QString &timeText)
{
    if (!device)
        return -1;
    device->uiSynced = 0;
    device->replayError = 0;
    const int mask = recordTypeMask(*device);
    const QByteArray time = timeText.toLocal8Bit();
    // The stream header and the first frames can arrive on the library's
    // threads before the request call returns: the device is found and marked
    // as replaying first, and put back as it was if the request fails.
    bool hadMapping = false;
    // The flag is kept beside the old device because a handle can be mapped to an empty pointer.
    // On failure such an entry is restored, while a handle that had none is removed again.
    const PlayerDevicePtr previous = deviceByPlayHandle(device->loginHandle, &hadMapping);
    const uint8_t wasPlaying = device->replayPlaying;
    const uint8_t wasStarted = device->replayStarted;
    const int64_t oldPlayHandle = device->playHandle;
    mapPlay(device->loginHandle, device);
    // Zero counts as an active replay: stopReplay returns early only for a negative handle.
    device->playHandle = 0;
    device->replayStarted = 1;
    // Both ReplayData_CB and ReplayData_CB_Cloud ignore a stream header while this is 0, so it has
    // to be set before the request goes out.
    device->replayPlaying = 1;
    int ret;
    if (device->type == 2 || device->type == 3)
        ret = QX_ReplayByTime(device->serialId.toUtf8().constData(), time.constData(), mask, 1);
    else
        ret = QX_Loc_ReplayByTime(device->loginHandle, channel1(*device), time.constData(), mask,
                                  trailingChannel(*device));
    if (ret != 0) {
        device->replayPlaying = wasPlaying;
        device->replayStarted = wasStarted;
        device->playHandle = oldPlayHandle;
        if (hadMapping)
            mapPlay(device->loginHandle, previous);
        else
            unmapPlay(device->loginHandle);
        return ret;
    }
    return 0;
}

// Translates the window's control codes into the SDK's commands and sends them by platform or LAN.
// It changes no port or map; ending a replay fully is the work of stopReplay.
int DravikImpl::controlReplay(const PlayerDevicePtr &device, int code, int64_t value)
{
    if (!device)
        return -1;
    if (code == 1 || code == 7)
        device->uiSynced = 0;
    // Indexed by code, with entry 0 unused: code 1 becomes command 2, code 2 becomes 1, and code 7
    // becomes 3, the command stopReplay sends. Codes outside 1 to 7 go through unchanged.
    static const int commands[8] = {0, 2, 1, 4, 5, 6, 7, 3};
    const int command = code >= 1 && code <= 7 ? commands[code] : code;
    const bool platform = device->type == 2 || device->type == 3;
    const QByteArray id = device->serialId.toUtf8();
    int ret;
    // Code 5 hands its value over at full width in the 64-bit place, with 0 in the int place. For
    // the other codes the value is cut to int and the wide place is 0.
    if (code == 5) {
        ret = platform ? QX_ControlReplay(id.constData(), 6, 0, value)
                       : QX_Loc_ControlReplay(device->loginHandle, channel1(*device), 6, 0, device->frameMode,
                                              value, trailingChannel(*device));
    } else {
        ret = platform ? QX_ControlReplay(id.constData(), command, int(value), 0)
                       : QX_Loc_ControlReplay(device->loginHandle, channel1(*device), command, int(value),
                                              device->frameMode, 0, trailingChannel(*device));
    }
    qDebug("ControlReplay ret=%d", ret);
    return ret;
}

// Asks the SDK to stop first and tears down the player side only if that succeeds. After an error
// the replay is left running as it was, and the call can be repeated.
int DravikImpl::stopReplay(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    if (device->playHandle < 0)
        return 0;
    device->uiSynced = 0;
    const bool platform = device->type == 2 || device->type == 3;
    const int ret = platform ? QX_ControlReplay(device->serialId.toUtf8().constData(), 3, 0, 0)
                             : QX_Loc_ControlReplay(device->loginHandle, channel1(*device), 3, 0,
                                                    device->frameMode, 0, trailingChannel(*device));
    qDebug("ControlReplay ret=%d", ret);
    if (ret != 0)
        return ret;
    // Flag first: a packet still in flight leaves its feeding loop.
    device->replayPlaying = 0;
    // Unmapped before the port is closed, so packets that arrive from now on find no device and
    // are ignored.
    unmapPlay(device->loginHandle);
    closePort(device, device->replayPort);
    device->replayStarted = 0;
    device->uiSynced = 0;
    device->replayError = 0;
    return 0;
}

// Plain text search in the ability text; a null device gives false.
bool DravikImpl::hasReplaySupportSec(const PlayerDevicePtr &device) const
{
    return device && device->abilityText().contains(QLatin1String("replay_support_sec"));
}

// Asks for the records of the device's query date. The SDK's names run the other way round: this
// uses the Month calls, and queryMonthDays uses the Day calls.
int DravikImpl::queryDayRecords(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    const QByteArray day = device->queryDate.toLatin1();
    if (device->type == 2 || device->type == 3) {
        // For type 3 the ability is read from the parent, but the request still carries the
        // device's own id. Without a parent the query fails with -1.
        const PlayerDevicePtr abilitySource = device->type == 3 ? device->parentDevice() : device;
        if (!abilitySource)
            return -1;
        const QByteArray id = device->serialId.toUtf8();
        return hasReplaySupportSec(abilitySource) ? QX_QueryRecordMonthSec(id.constData(), day.constData())
                                                  : QX_QueryRecordMonth(id.constData(), day.constData());
    }
    // A type 0 device without the feature bit has its own log-in and is asked directly. The
    // remaining ones are reached through their parent's log-in, with their own channel numbers.
    if (device->type == 0 && !(device->feature & 1))
        return QX_Loc_QueryRecordMonth(device->loginHandle, channel1(*device), day.constData(), -1);
    const PlayerDevicePtr parent = device->parentDevice();
    if (!parent)
        return -1;
    return QX_Loc_QueryRecordMonth(parent->loginHandle, channel1(*device), day.constData(),
                                   trailingChannel(*device));
}

// Takes the same three routes as queryDayRecords, but the day comes from the caller and the
// platform call is also told the device type.
int DravikImpl::queryMonthDays(const PlayerDevicePtr &device, const QString &dayText)
{
    if (!device)
        return -1;
    const QByteArray day = dayText.toLatin1();
    if (device->type == 2 || device->type == 3)
        return QX_QueryRecordDay(device->serialId.toUtf8().constData(), day.constData(), device->type);
    if (device->type == 0 && !(device->feature & 1))
        return QX_Loc_QueryRecordDay(device->loginHandle, channel1(*device), day.constData(), -1);
    const PlayerDevicePtr parent = device->parentDevice();
    if (!parent)
        return -1;
    return QX_Loc_QueryRecordDay(parent->loginHandle, channel1(*device), day.constData(),
                                 trailingChannel(*device));
}

// Only queues the query and returns 0. The third argument separates the two local queries that
// share command 2: 0 here, 1 in queryLocalMonthDays, which also sends the day as text.
int DravikImpl::queryLocalDayRecords(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    Global::instance()->postLocalCommand(2, device->serialId.toUtf8().constData(), 0, 0, nullptr);
    return 0;
}

int DravikImpl::queryLocalMonthDays(const PlayerDevicePtr &device, const QString &day)
{
    if (!device)
        return -1;
    const QByteArray text = day.toUtf8();
    Global::instance()->postLocalCommand(2, device->serialId.toUtf8().constData(), 1, 0, text.constData());
    return 0;
}

// Opens a local record file and makes it look like a device stream: its handle goes into the play
// map, and a header built from the file's codec blocks is passed to ReplayData_CB, which opens the
// port.
int DravikImpl::openRecordFile(const PlayerDevicePtr &device, const QString &path)
{
    if (!device || path.isEmpty())
        return -1;
    QX_VideoBlock video{};
    QX_AudioBlock audio{};
    const QByteArray local = QFile::encodeName(path);
    const int64_t handle = QX_Loc_OpenRecordFile(local.constData(), reinterpret_cast<uint8_t *>(&video),
                                                 reinterpret_cast<uint8_t *>(&audio));
    // For this call 0 means failure, so a localFileHandle of 0 can stand for "no file open".
    if (handle == 0)
        return -1;
    device->localFileHandle = handle;
    device->localFilePath = path;
    device->stopFlag = 0;
    device->uiSynced = 0;
    // Mapping and replay flag come before the ReplayData_CB call below, which would otherwise not
    // find the device or would ignore the header.
    mapPlay(handle, device);
    device->replayPlaying = 1;
    device->replayStarted = 1;
    device->playHandle = handle;
    device->localControl = 0;

    // A codec name that starts with a zero byte means that the file has no such stream.
    const bool hasVideo = video.codec[0] != 0;
    const bool hasAudio = audio.codec[0] != 0;
    QX_StreamHeader header{};
    header.hasVideo = hasVideo ? 1 : 0;
    header.hasAudio = hasAudio ? 1 : 0;
    header.video = video;
    header.audio = audio;

    StreamInfoRecord info{};
    // qstrncpy cuts a long id or path to the field and still ends it with a zero.
    qstrncpy(info.devId, device->serialId.toUtf8().constData(), sizeof info.devId);
    qstrncpy(info.path, local.constData(), sizeof info.path);
    std::memcpy(info.header, &header, sizeof info.header);
    device->setStreamInfo(info);

    QX_FrameInfo none{};
    none.user = this;
    return ReplayData_CB(handle, 2, reinterpret_cast<const uint8_t *>(&header), sizeof header, &none);
}

// Reads one frame and feeds it to the player on the calling thread, which can wait there while the
// player's buffer is full. Returns 1 once a frame was read, fed or not, and otherwise the
// library's own result.
int DravikImpl::readRecordFrame(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    int32_t isVideo = 0;
    const uint8_t *data = nullptr;
    int32_t length = 0;
    int64_t timeStamp = 0;
    int64_t gap = 0;
    int32_t key = 0;
    const int ret = QX_Loc_ReadRecordFrame(device->localFileHandle, &isVideo, &data, &length, &timeStamp, &gap, &key);
    if (ret != 0)
        return ret;
    device->frameKey = key;
    device->frameIsVideo = isVideo;
    device->frameGap = gap;
    device->frameTime = timeStamp;
    // Above speed 4 only frames marked as key are fed, and audio without the mark is left out too.
    // The fields above are already updated, so the caller still sees the time and gap of a skipped
    // frame.
    if (device->speed > 4 && !key)
        return 1;
    QX_FrameInfo info{};
    info.frameType = key;
    info.timeStamp = double(timeStamp);
    info.user = this;
    ReplayData_CB(device->localFileHandle, isVideo ? 0 : 1, data, uint32_t(length), &info);
    return 1;
}

int DravikImpl::seekRecordFile(const PlayerDevicePtr &device, int64_t position)
{
    return device ? QX_Loc_SeekRecordFile(device->localFileHandle, position) : -1;
}

int DravikImpl::skipToKeyFrame(const PlayerDevicePtr &device)
{
    return device ? QX_Loc_SkipToKeyFrame(device->localFileHandle) : -1;
}

// Undoes openRecordFile in a fixed order: clear the flag so that a waiting feed gives up, unmap
// the handle, close the port, stop the sound, and only then close the file that the frames came
// from.
int DravikImpl::closeRecordFile(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    device->localControl = 7;
    device->replayPlaying = 0;
    const int64_t handle = device->localFileHandle;
    unmapPlay(handle);
    closePort(device, device->replayPort);
    device->stopAudio();
    device->replayStarted = 0;
    device->uiSynced = 0;
    // Zero means that no file is open, so the library is not asked to close one.
    if (handle != 0)
        QX_Loc_CloseRecordFile(handle);
    device->localFileHandle = 0;
    return 0;
}

// The name is converted to the file system's encoding, as in openRecordFile. An empty path gives
// -1.
int DravikImpl::getRecordTimeFromFile(const QString &path)
{
    if (path.isEmpty())
        return -1;
    return QX_Loc_GetRecordTimeFromFile(QFile::encodeName(path).constData());
}

int DravikImpl::sendXmlCommand(const PlayerDevicePtr &device, int command, const QByteArray &xml)
{
    if (!device)
        return -1;
    return QX_Loc_DVRSystemControl(device->loginHandle, command, 0, xml.constData(), -1);
}

// Requests the configuration with command 3500, the number under which sdkMessageEvent decodes a
// reply as text. Type 3 goes by platform id, type 1 over its parent's log-in, and other types get
// -1.
int DravikImpl::queryDeviceConfig(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    if (device->type == 3)
        return QX_DVRSystemControl(device->serialId.toUtf8().constData(), 3500, "");
    const PlayerDevicePtr parent = device->parentDevice();
    if (device->type == 1 && parent)
        return QX_Loc_DVRSystemControl(parent->loginHandle, 3500, 0, "", trailingChannel(*device));
    return -1;
}
