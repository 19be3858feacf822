#ifndef PAVOLEN_DEVICELAYER_DRAVIKIMPL_H
#define PAVOLEN_DEVICELAYER_DRAVIKIMPL_H

// The one object through which the player-device layer uses the device
// network library (Dravik) and the player library (Lumeno): the port, log-in
// and play-handle maps, start and stop, LAN log-in, live streams, replays,
// record queries, local record files (dravikimpl_replay.cpp) and the data
// callbacks that feed the player (dravikimpl_data.cpp).
//
// Threads: operations run on the GUI thread; the callbacks on the SDK's
// threads and the decoder's. The maps are guarded by one mutex, never held
// across an SDK or player call. The stop flag makes every callback return 0
// at once while the playback side is down.

#include "playerdevice.h"

#include <QByteArray>
#include <QMutex>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

#include <dravik.h>
#include <lumeno.h>

class DravikImpl
{
public:
    static std::shared_ptr<DravikImpl> instance();
    static bool stopping() { return s_stop.load(); }

    int init();
    int uninit();

    int64_t login(const PlayerDevicePtr &device);
    int logout(const PlayerDevicePtr &device);
    void registerLoginHandle(int64_t handle, const PlayerDevicePtr &device);
    void unregisterLoginHandle(const PlayerDevicePtr &device);
    PlayerDevicePtr deviceByLoginHandle(int64_t handle) const;
    int64_t startRealPlay(const PlayerDevicePtr &device);
    int stopRealPlay(const PlayerDevicePtr &device);
    int onDeviceGroupChanged() { return 0; }
    int onDeviceListChanged() { return 0; }
    int onRecordConfigChanged() { return 0; }
    int yuvToRgb(int width, int height, const void *frame, void *rgb);
    int yuvToRgbStrided(int width, int height, int lineSizes[4], const void *planes, void *rgb, int bits);
    int forwardDeviceResponse(int64_t handle, int code, const char *text, void *user);
    int forwardDeviceEvent(int64_t handle, int type, const char *payload, void *user);

    // ---- Replay, search and control ----
    static int recordTypeMask(const PlayerDevice &device);
    int replayByTime(const PlayerDevicePtr &device, const QString &timeText);
    int controlReplay(const PlayerDevicePtr &device, int code, int64_t value);
    int stopReplay(const PlayerDevicePtr &device);
    int queryDayRecords(const PlayerDevicePtr &device);
    int queryMonthDays(const PlayerDevicePtr &device, const QString &day);
    bool hasReplaySupportSec(const PlayerDevicePtr &device) const;
    int queryLocalDayRecords(const PlayerDevicePtr &device);
    int queryLocalMonthDays(const PlayerDevicePtr &device, const QString &day);
    int openRecordFile(const PlayerDevicePtr &device, const QString &path);
    int readRecordFrame(const PlayerDevicePtr &device);
    int seekRecordFile(const PlayerDevicePtr &device, int64_t position);
    int skipToKeyFrame(const PlayerDevicePtr &device);
    int closeRecordFile(const PlayerDevicePtr &device);
    int getRecordTimeFromFile(const QString &path);
    int sendXmlCommand(const PlayerDevicePtr &device, int command, const QByteArray &xml);
    int queryDeviceConfig(const PlayerDevicePtr &device);

    // ---- Data callbacks (SDK threads; public so tests and the core can drive them) ----
    static int RealData_CB_Entry(int64_t handle, int32_t type, const uint8_t *data, uint32_t length,
                                 const QX_FrameInfo *info);
    static int ReplayData_CB_Entry(int64_t handle, int32_t type, const uint8_t *data, uint32_t length,
                                   const QX_FrameInfo *info);
    static int RealData_CB_Cloud(const char *devId, int32_t type, const uint8_t *data, uint32_t length,
                                 const QX_PlatformFrameInfo *info);
    static int Message_CB_Entry(uint32_t type, const char *payload, uint32_t length);
    static int DecodeFrame_CB(int port, const YuvFrame *frame, void *user);

    int RealData_CB(int64_t handle, int32_t type, const uint8_t *data, uint32_t length, const QX_FrameInfo *info);
    int ReplayData_CB(int64_t handle, int32_t type, const uint8_t *data, uint32_t length, const QX_FrameInfo *info);
    int Message_CB(uint32_t type, const char *payload, uint32_t length);
    int ReplayData_CB_Cloud(uint32_t type, const char *payload, uint32_t length);

    // Map lookups (thread-safe copies).
    PlayerDevicePtr deviceByPort(int64_t port) const;
    PlayerDevicePtr deviceByPlayHandle(int64_t handle, bool *present) const;
    size_t portCount() const;
    size_t playCount() const;

    DravikImpl(const DravikImpl &) = delete;
    DravikImpl &operator=(const DravikImpl &) = delete;
    DravikImpl() = default;

private:
    enum class PortVariant { Live, Replay };
    int openPort(const PlayerDevicePtr &device, const QX_StreamHeader *header, PortVariant variant);
    void closePort(const PlayerDevicePtr &device, std::atomic<int64_t> &portField);
    void mapPlay(int64_t handle, const PlayerDevicePtr &device);
    void unmapPlay(int64_t handle);
    static int channel1(const PlayerDevice &device);
    static int trailingChannel(const PlayerDevice &device);

    static std::atomic<bool> s_stop;
    mutable QMutex m_mutex;
    std::map<int64_t, PlayerDevicePtr> portMap;
    std::map<int64_t, PlayerDevicePtr> loginMap;
    std::map<int64_t, PlayerDevicePtr> playMap;
};

// Installs the layer's hooks in the SDK core (device events, answers,
// platform messages, the ability test of platform NVRs).
void installPlayerLayerHooks();

#endif
