/*
 * Implements the device record, its stream slots, and the small functions that classify devices
 * and build keys and folder names from them. A record gets its defaults from reset and can hand
 * its values on through copyFieldsFrom, which leaves the slots out. Viewer lists go through the
 * slot methods, which hold the slot's mutex for a single operation; the other record fields are
 * read and written here without a lock. The predicates work from the kind, a feature bit or a
 * plain code, and the record-based ones accept a null record.
 */
#include "devinfo.h"
#include "framesink.h"

#include <QMutexLocker>

FrameSink::~FrameSink() = default;

// ---- DevStreamSlot ----

void DevStreamSlot::clearState()
{
    // Only the values are forgotten: no handle is closed, no port released and no writer finished
    // here, so whoever started them must stop them before this runs.
    handle = 0;
    playPort = 0;
    previewing = 0;
    manualRecording = 0;
    scheduleRecording = 0;
    audioOn = 0;
    std::memset(header, 0, sizeof header);
    opened = 0;
    recordWriter = 0;
    recordWeekday = 0;
    streamError = 0;
    openError = 0;
}

bool DevStreamSlot::addViewer(void *viewer)
{
    if (!viewer)
        return false;
    // The test and the append share one lock, so two threads adding the same pointer cannot both
    // find it absent and list it twice. Code that already holds the mutex must work on viewers
    // directly, since locking again would deadlock.
    QMutexLocker lock(&mutex);
    if (viewers.contains(viewer))
        return false;
    viewers.append(viewer);
    return true;
}

bool DevStreamSlot::removeViewer(void *viewer)
{
    QMutexLocker lock(&mutex);
    // removeAll gives the number of entries removed, so a second call for the same viewer returns
    // false.
    return viewers.removeAll(viewer) > 0;
}

bool DevStreamSlot::hasViewer(void *viewer) const
{
    QMutexLocker lock(&mutex);
    // The answer can be out of date once the lock is released. Where test and change must be one
    // step, use the result of addViewer or removeViewer instead.
    return viewers.contains(viewer);
}

int DevStreamSlot::viewerCount() const
{
    QMutexLocker lock(&mutex);
    return viewers.size();
}

QList<void *> DevStreamSlot::viewerSnapshot() const
{
    QMutexLocker lock(&mutex);
    // The copy is made before the lock is released, so a caller can walk it while other threads
    // change the list. It does not keep the viewers alive, and one of them may have been removed
    // meanwhile.
    return viewers;
}

// ---- DRV_DEV_INFO ----

int DRV_DEV_INFO::reset()
{
    // Fields are set one by one because a memset over the whole record would wreck the mutexes and
    // Qt containers inside it. A new field needs its default here and its own line in
    // copyFieldsFrom.
    kind = 0;
    std::memset(netInfo, 0, sizeof netInfo);
    std::memset(devId, 0, sizeof devId);
    addressChanged = 0;
    std::memset(newAddress, 0, sizeof newAddress);
    std::memset(serialId, 0, sizeof serialId);
    std::memset(devSn, 0, sizeof devSn);
    std::memset(userName, 0, sizeof userName);
    std::memset(password, 0, sizeof password);
    std::memset(groupName, 0, sizeof groupName);
    std::memset(name, 0, sizeof name);
    std::memset(model, 0, sizeof model);
    std::memset(fileSystemId, 0, sizeof fileSystemId);
    std::memset(answeringSerial, 0, sizeof answeringSerial);
    storeResult = 0;
    dbId = 0;
    netWorkMode = -1;
    tstcard = 1;
    videoPort = 554;
    devicePort = 8091;
    channelCount = 0;
    channel = 0;
    recentPlayCode = 0;
    std::memset(recentPlayText, 0, sizeof recentPlayText);
    // The character '0', not a zero byte: the whole width is filled, so no NUL is left and the
    // array must be read by index or with its width.
    std::memset(channelOnline, '0', sizeof channelOnline);
    // Overwritten without logging out, so a live log-in has to be ended first.
    loginHandle = 0;
    locateStatus = 0;
    online = 0;
    nvrOnline = 0;
    for (DevStreamSlot &slot : streams)
        slot.clearState();
    streamOnHrx = 0;
    audioSupport = 0;
    sampleRate = 0;
    sampleBits = 0;
    audioChannels = 0;
    protocol = 0;
    std::memset(sharePermissions, 0, sizeof sharePermissions);
    feature = 0;
    devSubType = 0;
    remind = 0;
    comboQueryTime = 0;
    multipleIp = 0;
    gb28181Nvr = 0;
    gb28181AlarmInput = 0;
    ptzOrbitLocusLocate = 0;
    iotPtzControl = 0;
    iotPtz232Support = 0;
    supportMaintainRestore = 0;
    agingDataReset = 0;
    dateFormatV2 = 0;
    supportRtspAdd = 0;
    funcCodes.clear();
    zoom.scaleRadio = 1.0;
    return 0;
}

void DRV_DEV_INFO::copyFieldsFrom(const DRV_DEV_INFO &other)
{
    // Copying a record onto itself would give memcpy overlapping buffers, which is undefined.
    if (&other == this)
        return;
    kind = other.kind;
    // Arrays are copied at full width rather than as texts, so binary data and a channelOnline
    // without a NUL arrive whole.
    std::memcpy(netInfo, other.netInfo, sizeof netInfo);
    std::memcpy(devId, other.devId, sizeof devId);
    addressChanged = other.addressChanged;
    std::memcpy(newAddress, other.newAddress, sizeof newAddress);
    std::memcpy(serialId, other.serialId, sizeof serialId);
    std::memcpy(devSn, other.devSn, sizeof devSn);
    std::memcpy(userName, other.userName, sizeof userName);
    std::memcpy(password, other.password, sizeof password);
    std::memcpy(groupName, other.groupName, sizeof groupName);
    std::memcpy(name, other.name, sizeof name);
    std::memcpy(model, other.model, sizeof model);
    std::memcpy(fileSystemId, other.fileSystemId, sizeof fileSystemId);
    std::memcpy(answeringSerial, other.answeringSerial, sizeof answeringSerial);
    storeResult = other.storeResult;
    dbId = other.dbId;
    netWorkMode = other.netWorkMode;
    tstcard = other.tstcard;
    comboType = other.comboType;
    videoPort = other.videoPort;
    devicePort = other.devicePort;
    channelCount = other.channelCount;
    channel = other.channel;
    recentPlayCode = other.recentPlayCode;
    std::memcpy(recentPlayText, other.recentPlayText, sizeof recentPlayText);
    std::memcpy(channelOnline, other.channelOnline, sizeof channelOnline);
    // Copied as a plain number: afterwards both records name the same log-in.
    loginHandle = other.loginHandle;
    locateStatus = other.locateStatus;
    online = other.online;
    nvrOnline = other.nvrOnline;
    streamOnHrx = other.streamOnHrx;
    audioSupport = other.audioSupport;
    sampleRate = other.sampleRate;
    sampleBits = other.sampleBits;
    audioChannels = other.audioChannels;
    protocol = other.protocol;
    std::memcpy(sharePermissions, other.sharePermissions, sizeof sharePermissions);
    isBinder = other.isBinder;
    feature = other.feature;
    devSubType = other.devSubType;
    remind = other.remind;
    comboQueryTime = other.comboQueryTime;
    multipleIp = other.multipleIp;
    gb28181Nvr = other.gb28181Nvr;
    gb28181AlarmInput = other.gb28181AlarmInput;
    ptzOrbitLocusLocate = other.ptzOrbitLocusLocate;
    iotPtzControl = other.iotPtzControl;
    iotPtz232Support = other.iotPtz232Support;
    supportMaintainRestore = other.supportMaintainRestore;
    agingDataReset = other.agingDataReset;
    dateFormatV2 = other.dateFormatV2;
    supportRtspAdd = other.supportRtspAdd;
    funcCodes = other.funcCodes;
    zoom = other.zoom;
}

void DRV_DEV_INFO::clearVersionTexts()
{
    std::memset(model, 0, sizeof model);
    std::memset(fileSystemId, 0, sizeof fileSystemId);
}

QByteArray DRV_DEV_INFO::netInfoNetmask() const
{
    // The text starts at byte 516 and the 256-byte limit ends it at 772, where the gateway begins,
    // so a netmask without a NUL cannot run into it.
    const char *text = reinterpret_cast<const char *>(netInfo) + kNetInfoNetmaskOffset;
    return QByteArray(text, int(strnlen(text, 256)));
}

QByteArray DRV_DEV_INFO::netInfoGateway() const
{
    // Bytes 772 to 1027, well inside the 1548 of netInfo.
    const char *text = reinterpret_cast<const char *>(netInfo) + kNetInfoGatewayOffset;
    return QByteArray(text, int(strnlen(text, 256)));
}

// ---- Predicates ----

bool isNvrKind(int32_t kind)
{
    return kind == DeviceKindNvr || kind == DeviceKindPlatformNvr;
}

bool isNvrDevice(const DRV_DEV_INFO *record)
{
    return record && isNvrKind(record->kind);
}

bool isPlatformDevice(const DRV_DEV_INFO *record)
{
    return record && (record->kind == DeviceKindPlatformCamera || record->kind == DeviceKindPlatformNvr);
}

bool isCameraKind(const DRV_DEV_INFO *record)
{
    return record && (record->kind == DeviceKindIpc || record->kind == DeviceKindPlatformCamera);
}

bool isDualChannelCamera(const DRV_DEV_INFO *record)
{
    // isCameraKind has already turned down a null record when feature is read. An NVR with bit 0
    // set still gives false.
    return isCameraKind(record) && (record->feature & 1) != 0;
}

bool isDataPlanBlocked(int32_t remind)
{
    // Codes 3 and 4 only warn of a plan running low or ending soon (see dataPlanStatusText), so
    // they do not block.
    return remind == 1 || remind == 2 || remind == 5;
}

bool isRealSerialId(const char *id)
{
    if (!id || !*id)
        return false;
    if (std::strncmp(id, "DV_", 3) == 0)
        return false;
    // strncmp compares a shorter text whole (it stops at the NUL).
    for (const char *placeholder : {"FFFFFFFF", "ffffffff", "00000000"}) {
        // Eight characters are compared, so "00000000A1" is refused as well, while "0000" passes
        // because its NUL differs from the fifth '0'.
        if (std::strncmp(id, placeholder, 8) == 0)
            return false;
    }
    return true;
}

int32_t deviceKindFromSearchType(const char *typeText)
{
    if (!typeText)
        return DeviceKindIpc;
    // "DVS" and "NVR" match as prefixes, the other types only as whole texts: "NVR-16" gives an
    // NVR, but "KVD-DM365X" falls through to the IP camera.
    if (std::strncmp(typeText, "DVS", 3) == 0 || std::strcmp(typeText, "KVS4-DM365") == 0)
        return DeviceKindVideoServer;
    if (std::strcmp(typeText, "KVD-DM365") == 0)
        return DeviceKindDecoder;
    if (std::strcmp(typeText, "KVM-DM365") == 0)
        return DeviceKindMultiDecoder;
    if (std::strncmp(typeText, "NVR", 3) == 0)
        return DeviceKindNvr;
    return DeviceKindIpc;
}

int32_t deviceKindFromPlatformType(const QString &devType)
{
    if (devType == QLatin1String("200") || devType == QLatin1String("201"))
        return DeviceKindPlatformNvr;
    return DeviceKindPlatformCamera;
}

QString channelKey(const QString &deviceKey, int channel)
{
    // Key "cam7" and channel 3 give "cam7-CH-3".
    return QStringLiteral("%1-CH-%2").arg(deviceKey).arg(channel);
}

QString deviceKey(const DRV_DEV_INFO *record)
{
    return record ? QString::fromUtf8(fieldText(record->devId)) : QString();
}

QString safeFolderName(const QString &text)
{
    QString name = text;
    // Different names can end up the same: "a:b" and "a/b" both become "a_b".
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    // "." and ".." would name the current or the parent folder, and an empty name the folder above
    // itself.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("_");
    return name;
}

QString channelKey(const DRV_DEV_INFO *device, int channel)
{
    return channelKey(deviceKey(device), channel);
}
