#ifndef PAVOLEN_CORE_DEVINFO_H
#define PAVOLEN_CORE_DEVINFO_H

// The device record: one per LAN camera, NVR, video server, decoder, platform
// device, and one per channel of an NVR or of a dual-lens camera.
//
// Records are created and owned by DeviceRegistry. Once a record has been
// handed to the registry it stays allocated until the registry is destroyed:
// removing it from the registry only forgets its key, so SDK callbacks, panes
// and recorders that still hold the pointer never touch freed memory. Never
// delete a record that the registry holds or once held.

#include <QList>
#include <QMutex>
#include <QPointF>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QByteArray>

#include "sharedvalue.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

enum DeviceKind : int32_t {
    DeviceKindIpc = 0,            // IP camera on the LAN
    DeviceKindNvr = 1,            // NVR on the LAN
    DeviceKindPlatformCamera = 2, // camera of the platform account
    DeviceKindPlatformNvr = 3,    // NVR of the platform account
    DeviceKindVideoServer = 5,
    DeviceKindDecoder = 6,
    DeviceKindMultiDecoder = 7,
};

constexpr int kStreamHeaderSize = 1360;
constexpr int kNetInfoSize = 1548;
constexpr int kNetInfoNetmaskOffset = 516; // char[256]
constexpr int kNetInfoGatewayOffset = 772; // char[256]
constexpr int kChannelOnlineSize = 129;
constexpr int kMainStream = 0;
constexpr int kSubStream = 1;

// Digital-zoom state of the pane that shows a device.
struct ZoomState {
    double scaleRadio = 1.0; // 1.0 = not zoomed
    QPoint downPoint;        // press point in pane pixels
    QPointF downdisPoint;    // the same point in picture coordinates
    QRectF disRect;          // displayed part of the picture; empty = whole picture
};

// One stream (main or sub) of a device record.
struct DevStreamSlot {
    DevStreamSlot() = default;
    DevStreamSlot(const DevStreamSlot &) = delete;
    DevStreamSlot &operator=(const DevStreamSlot &) = delete;

    // Stream handle of the LAN real-time stream, or for a platform device the
    // number its cloud id reads as; 0 = no stream.
    int64_t handle = 0;
    // Guards `viewers`: the list is changed only while it is held, and the
    // decode fan-out iterates it only while holding it. Not recursive.
    mutable QMutex mutex;
    // Pane renderers (FrameSink, see framesink.h) showing this stream, plus
    // the record itself while local recording takes the stream.
    QList<void *> viewers;
    int32_t playPort = 0;          // player port, 0 = none
    uint8_t previewing = 0;        // a pane shows (or was asked to show) this stream
    // Saved by a manual recording. Set and cleared only under the stream's
    // control lock in the SDK core (with the recording's folder, which a
    // reopened stream records on into); panes and lists read it as it
    // stands, without the lock.
    SharedValue<uint8_t> manualRecording;
    SharedValue<uint8_t> scheduleRecording; // local recording takes the stream (set by its thread)
    uint8_t audioOn = 0;           // the stream's audio is played (live panes)
    unsigned char header[kStreamHeaderSize] = {}; // last stream header of a LAN stream
    uint8_t opened = 0;            // player port opened with the header and playing
    SharedValue<int64_t> recordWriter; // local record writer handle (local recording)
    int32_t recordWeekday = 0;     // 1 Monday .. 7 Sunday; 0 = none
    int32_t streamError = 0;       // last platform result for this stream; 0 = playing
    // The result of the last failed open of the LAN stream (a QX_ERR_* code)
    // while it is tried again; 0 once it opened, or when nobody watches it.
    // Written on the opener's threads, read by the panes.
    int32_t openError = 0;
    // Raised by every stream header stored: a new count is a stream opened
    // again. Never cleared, so that packets of an older stream are told
    // from those of the newer one.
    std::atomic<uint32_t> streamCount{0};

    // Clears every field except the mutex, the viewer list and the stream
    // count.
    void clearState();

    // Viewer list operations; each takes the slot's mutex.
    bool addViewer(void *viewer);    // false when already present or null
    bool removeViewer(void *viewer); // false when absent
    bool hasViewer(void *viewer) const;
    int viewerCount() const;
    QList<void *> viewerSnapshot() const;
};

struct DRV_DEV_INFO {
    // Every field zero, both slots empty, no function codes. Call reset() (or
    // DeviceRegistry::initDeviceInfo) before filling a new record.
    DRV_DEV_INFO() = default;
    ~DRV_DEV_INFO() = default;
    DRV_DEV_INFO(const DRV_DEV_INFO &) = delete;
    DRV_DEV_INFO &operator=(const DRV_DEV_INFO &) = delete;

    // Sets the defaults: texts, ids, handles, states and capability bytes
    // zero; netWorkMode -1, tstcard 1, videoPort 554, devicePort 8091;
    // channelOnline all '0'; both slots' states cleared; funcCodes empty;
    // zoom factor 1.0. Keeps isBinder, comboType, the slots' mutexes and
    // viewer lists and the zoom points and rectangle. Returns 0.
    int reset();

    // Copies every field of `other` except the two stream slots (their
    // handles, viewers and player state belong to the record they live in).
    void copyFieldsFrom(const DRV_DEV_INFO &other);

    // Empties model and fileSystemId (done whenever the device goes offline,
    // so the version is asked again at the next log-in).
    void clearVersionTexts();

    // The netmask and gateway texts inside netInfo (zero for a device that
    // was not added from a LAN search).
    QByteArray netInfoNetmask() const;
    QByteArray netInfoGateway() const;

    // audioSupport as the streams' threads store it from their headers
    // (atomically, while the GUI thread reads it).
    bool hasAudio() const { return __atomic_load_n(&audioSupport, __ATOMIC_RELAXED) != 0; }

    int32_t kind = 0;                          // DeviceKind
    unsigned char netInfo[kNetInfoSize] = {};  // LAN search network block, opaque here
    char devId[64] = {};                       // log-in address or cloud id; registry key
    uint8_t addressChanged = 0;                // set by the edit dialog
    char newAddress[64] = {};                  // address entered in the edit dialog
    char serialId[32] = {};                    // unique id; key of stored channel names
    char devSn[32] = {};                       // cloud serial ("DevSN")
    char userName[64] = {};
    char password[64] = {};
    char groupName[128] = {};                  // "Default" when empty
    char name[264] = {};                       // display name
    char model[128] = {};                      // model and version text; cleared when offline
    char fileSystemId[32] = {};                // cleared with model
    // While the device that answers at this record's address is another
    // listed device: the serial it reported. The record stays offline and
    // logged out meanwhile; empty otherwise. GUI thread only.
    char answeringSerial[32] = {};
    int32_t storeResult = 0;                   // -1: the database row was not stored
    int32_t dbId = 0;                          // database row id; 0 = not stored yet
    int32_t netWorkMode = 0;                   // cloud "NetWorkMode"; -1 until known
    int32_t tstcard = 0;                       // 4G data-plan value, default 1
    int32_t comboType = 0;                     // 4G data-plan value, default 0
    int32_t videoPort = 0;                     // media port, default 554
    int32_t devicePort = 0;                    // log-in port: 555 NVR kinds, else 8091
    int32_t channelCount = 0;                  // channels of an NVR; 2 for a dual-lens camera
    int32_t channel = 0;                       // 0 device, n for the record of channel n
    int32_t recentPlayCode = 0;                // recently played layout, numeric part
    char recentPlayText[1280] = {};            // recently played layout, text part
    char channelOnline[kChannelOnlineSize] = {}; // '0'/'1'/'2' per channel; not NUL-terminated when full
    int64_t loginHandle = 0;                   // device SDK log-in handle; valid when > 0
    int32_t locateStatus = 0;                  // PTZ click-to-locate mode state (1 = on)
    SharedValue<int32_t> online;               // 1 online, 0 offline, 2 refused; read by the recording threads
    int32_t nvrOnline = 0;                     // cloud "NvrOnLine"
    DevStreamSlot streams[2];                  // 0 main stream, 1 sub stream
    uint8_t streamOnHrx = 0;
    uint8_t audioSupport = 0;
    int32_t sampleRate = 0;
    int32_t sampleBits = 0;
    int32_t audioChannels = 0;
    int32_t protocol = 0;                      // NVR channel: 0 "HRX", 1 "ONVIF", 2 "RTSP"
    char sharePermissions[128] = {};           // cloud permission codes ("005" = PTZ)
    int32_t isBinder = 0;                      // the account owns the device
    int64_t feature = 0;                       // cloud feature bits; bit 0 dual-lens camera
    int32_t devSubType = 0;                    // 3 and 6 are 4G devices
    int32_t remind = 0;                        // 4G data-plan remind code
    int64_t comboQueryTime = 0;                // monotonic ms of the last data-plan query (0: none)
    uint8_t multipleIp = 0;
    uint8_t gb28181Nvr = 0;
    uint8_t gb28181AlarmInput = 0;
    uint8_t ptzOrbitLocusLocate = 0;
    uint8_t iotPtzControl = 0;
    uint8_t iotPtz232Support = 0;
    uint8_t supportMaintainRestore = 0;
    uint8_t agingDataReset = 0;
    uint8_t dateFormatV2 = 0;
    uint8_t supportRtspAdd = 0;
    QStringList funcCodes;                     // the device's "FuncCode" list
    ZoomState zoom;                            // scaleRadio, downPoint, downdisPoint, disRect
};

static_assert(sizeof(DRV_DEV_INFO::devId) == 64, "devId width");
static_assert(sizeof(DRV_DEV_INFO::name) == 264, "name width");
static_assert(sizeof(DRV_DEV_INFO::recentPlayText) == 1280, "recentPlayText width");

// ---- Predicates (all false for a null record) ----

bool isNvrDevice(const DRV_DEV_INFO *record);         // kinds 1 and 3
bool isPlatformDevice(const DRV_DEV_INFO *record);    // kinds 2 and 3
bool isCameraKind(const DRV_DEV_INFO *record);        // kinds 0 and 2
bool isDualChannelCamera(const DRV_DEV_INFO *record); // kinds 0 and 2 with feature bit 0
bool isNvrKind(int32_t kind);
// Live view and playback refuse to play a 4G device with these remind codes.
bool isDataPlanBlocked(int32_t remind);
// False for an empty or null text, a "DV_" prefix and the placeholders
// "FFFFFFFF", "ffffffff", "00000000" (a shorter text is compared whole).
bool isRealSerialId(const char *id);

// Kind of a LAN search result from its type text: "DVS" prefix 5,
// "KVD-DM365" 6, "KVM-DM365" 7, "NVR" prefix 1, anything else 0.
int32_t deviceKindFromSearchType(const char *typeText);
// Kind of a platform list entry from its "DevType": "200"/"201" 3, else 2.
int32_t deviceKindFromPlatformType(const QString &devType);

// Registry key of channel n (1-based) of a device: "<devId>-CH-<n>".
QString channelKey(const QString &deviceKey, int channel);
QString channelKey(const DRV_DEV_INFO *device, int channel);
// A record's devId as a key text.
QString deviceKey(const DRV_DEV_INFO *record);
// One folder name made of a key or name: separators, drive colons and
// control characters become '_', and "." or ".." (or nothing) becomes "_".
// The recorder names a device's folder under "record/" with it and the local
// playback scan looks for that same name.
QString safeFolderName(const QString &text);

// ---- Fixed-width texts ----

// The text of a field: up to its NUL or its width, whichever comes first.
template <size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N)));
}

// Stores `text` whole or not at all: false (field unchanged) when it does not
// fit with its NUL, or holds a NUL itself.
template <size_t N>
bool setFieldText(char (&field)[N], const QByteArray &text)
{
    if (text.size() >= int(N) || text.contains('\0'))
        return false;
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), size_t(text.size()));
    return true;
}

// Copies a field of another record of the same width; the copy always ends
// with a NUL within the field.
template <size_t N>
void copyField(char (&dst)[N], const char (&src)[N])
{
    const size_t len = strnlen(src, N - 1);
    std::memset(dst, 0, N);
    std::memcpy(dst, src, len);
}

#endif // PAVOLEN_CORE_DEVINFO_H
