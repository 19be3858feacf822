#ifndef PAVOLEN_REMOTECONFIG_DEVICECAPABILITY_H
#define PAVOLEN_REMOTECONFIG_DEVICECAPABILITY_H

#include <QList>
#include <QMap>

#include <cstdint>

class QObject;

// The capability keys a device lists in its capability string (answer 1020),
// in the order they are searched. Each names a flag of DeviceCapability; the
// misspellings are the devices' own.
#define PAVOLEN_CAPABILITY_KEYS(X)                                                                          \
    X(audio_support) X(schedule_record) X(ftpemail_storage) X(LightBoard_DoublePWM_IPC)                     \
    X(LightBoard_SinglePWM_IPC) X(LightBoard_LightCtrl_IPC) X(picture_capture) X(no_picture_capture)        \
    X(ptz_control) X(RegionDetection) X(CrossBoundaryDetection) X(FaceAnalysis) X(VehicleAnalysis)          \
    X(HumanFormDet_V1) X(RegionDet_V1) X(CrossDet_V1) X(gpio_input) X(gpio_output) X(zh_cn) X(en_us)         \
    X(zh_tw) X(front_replay) X(p2p_replay) X(media_capabiltiy) X(wireless_accesspoint) X(wireless_station)  \
    X(network_storage) X(ptz_action) X(ircut_setting) X(evdo_support) X(wcdma_support) X(tdscdma_support)   \
    X(dst_support) X(P2P_ONE_LINK) X(pptp_support) X(p2p_function_config) X(wifi_ap) X(wdr_setting)         \
    X(wdr_notime_setting) X(profile_setting) X(MEDIA_ADVANCE_CONFIG_SUPPORT) X(video_mask) X(no_ddns)       \
    X(no_adsl) X(no_platform) X(no_record) X(no_log) X(have_ptzadvfunc) X(timezone_halfhour)                \
    X(MOTION_DETECT_22X18_BLOCK_ADD) X(MOTION_DETECT_MORE_BLOCK_SET) X(SUPPORT_GB28181) X(NO_LOCAL_STOARGE)  \
    X(RESTORE_WITHOUT_IP) X(week_display) X(CLOUD_PASSWORD) X(WITHOUT_ACTIVE_IRCUT) X(ircut_yaotouji)       \
    X(Soft_Photoresistance_Sensitivity) X(soft_pr_luma_day_to_night) X(ENABLE_BSD_IRCUT) X(IRCUT_LUMA_CTL)  \
    X(EXPSOURE_SEMIAUTO_MODE) X(video_defog) X(IRCut_Delag_Time) X(BASE_STARLIGHT_ADD)                      \
    X(SUPER_STARLIGHT_ADD) X(Prevent_Overexposure) X(Double_Light_Sensitivity) X(video_rotation)            \
    X(RTP_PACKET_SIZE_ADD) X(NETWORK_MTU_ADD) X(ALL_NET_CONNECT) X(no_qr_code) X(Ivp_Low_Bitrate)           \
    X(Ivp_Advance_Isp) X(HWCFG_INFO_IPC) X(HWCFG_INFO_IOT) X(iot_light_control) X(SoftRes_Delay_Time)       \
    X(iot_video_capture) X(iot_support_replay_down) X(AudioCfg_V1) X(support_maintian_restore)              \
    X(iot_humanoid_alarm) X(iot_ptz_track) X(OfflinePushMsg) X(SUPPORT_IOALARM) X(SupportAlgorithmService) \
    X(VehicleRegionDet) X(VehicleCrossDet)

// One live-preview stream that the configuration pages share: the views
// that show it, and the stream while one is open (0: none).
struct CapStreamSlot
{
    int64_t streamHandle = 0;
    QList<QObject *> lstStreamWnd;
    int32_t playerPort = 0;
};

// What the remote configuration knows about one logged-in device: how to
// reach it, the two preview stream slots, and one flag per capability key.
// A plain value: copies carry every field, the view lists included.
// Widget-free; used on the GUI thread.
struct DeviceCapability
{
    DeviceCapability() = default;

    // Reads the SystemConfigString of every RESPONSE_PARAM of a 1020 answer
    // and sets the flags of the keys found (plain substring search); keys
    // not found change nothing. With SupportAlgorithmService it asks the
    // device for its algorithm list (get 1428). -1 for a null text, else 0.
    int parseSystemConfig(int64_t handle, const char *text);
    // Sets algorithmHAInstalled when the list (1428) has "HA" installed "1".
    // Never clears it. -1 for a null text, else 0.
    int parseAlgorithmList(int64_t handle, const char *text);

    // Number of capability keys.
    static int keyCount();
    // The flag of a key by name (nullptr for no such key): tests and tables.
    uint8_t *flag(const char *key);
    const uint8_t *flag(const char *key) const;

    int64_t loginHandle = -1;
    int32_t kind = 0;
    char address[64] = {};
    char serialId[32] = {};
    char userName[64] = {};
    char password[64] = {};
    char groupName[256] = {};
    char name[64] = {};
    int32_t videoPort = 0;
    int32_t devicePort = 0;
    int32_t channelCount = 0;
    int32_t channel = 0;
    CapStreamSlot streamSlots[2];
    int64_t feature = 0;

#define PAVOLEN_CAPABILITY_FLAG(key) uint8_t key = 0;
    PAVOLEN_CAPABILITY_KEYS(PAVOLEN_CAPABILITY_FLAG)
#undef PAVOLEN_CAPABILITY_FLAG
    // Cleared by no_ddns, no_adsl, no_platform, no_record, no_log.
    uint8_t ddns = 1;
    uint8_t adsl = 1;
    uint8_t platform = 1;
    uint8_t record = 1;
    uint8_t log = 1;

    int32_t starlightLevel = 0;
    uint8_t algorithmHAInstalled = 0;

    // Page 257 exists for a device with the algorithm service and "HA" installed.
    bool hasHighParabola() const { return SupportAlgorithmService && algorithmHAInstalled; }
};

// Every logged-in device's capability record by log-in handle. Created on
// first use under a lock; filled and read on the GUI thread; never pruned.
QMap<int64_t, DeviceCapability> &deviceCapabilityMap();

#endif
