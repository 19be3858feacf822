/*
 * Routes a camera's answer to the parser of its command and keeps the values of different devices
 * apart. parseResponse looks the command up in a fixed table, has claimGroups take over the member
 * groups that the route names, and only then runs the parser. A group changing hands is first put
 * back to its start values by resetGroup, using the field lists of storefields. Route entries,
 * field lists and members therefore have to be kept in step: a member left out of any of them can
 * survive a change of device.
 */
#include "remoteconfigstore.h"

#include "storefields.h"

#include <mutex>

using namespace storefields;

// Every answer the store knows: its parser and the member groups it can
// write.
const RemoteConfigStore::Route *RemoteConfigStore::findRoute(int command)
{
    // The groups of a route must cover everything its parser can write, because claimGroups sees
    // only this list. A group may stand in several routes: GroupLan is in 300, 305 and 1026, so
    // any of the three can take it over from another device.
    static const Route kRoutes[] = {
        {300, &S::parseNetworkConfig,
         {GroupLan, GroupWifi, GroupWifiEncrypt, GroupWifiWep, GroupWifiWpa, GroupAdsl, GroupDdns, GroupUpnp, GroupG3,
          GroupPptp, GroupP2p}},
        {305, &S::parseLANConfig, {GroupLan}},
        {306, &S::parseWIFIConfig, {GroupWifi, GroupWifiEncrypt, GroupWifiWep, GroupWifiWpa, GroupWifiPingWatch}},
        {311, &S::parseDDNSConfig, {GroupDdns}},
        {314, &S::parsePPTPConfig, {GroupPptp}},
        {315, &S::parseP2PConfig, {GroupP2p}},
        {316, &S::parseGB28181Config, {GroupGb28181}},
        {500, &S::dealMediaPrivateHideConfigXml, {GroupMediaConfig, GroupAdvanceEncode}},
        {501, &S::parseMediaCode, {GroupVideoCapture, GroupAdvanceEncode}},
        {600, &S::parseMediaStreamConfig, {GroupStreamAccess}},
        {650, &S::parsePlatformConfig, {GroupPlatform}},
        {700, &S::parseRecordConfig, {GroupRecord}},
        {800, &S::parseAlarmConfig, {GroupInputAlarm, GroupMotionAlarm}},
        {1026, &S::parseNetworkStatus, {GroupLan, GroupWirelessStatus, GroupCloudStatus}},
        {1030, &S::parseIpcType, {GroupDeviceType}},
        {1031, &S::parseVideoCapList, {GroupVideoCap, GroupAudioCap}},
        {1050, &S::parseWifiApList, {GroupWifiApList}},
        {1201, &S::parseHardwareConfig, {GroupHardware}},
        {1300, &S::parseLightConfig, {GroupLight}},
        {1402, &S::parseRegionDetection, {GroupRegionDetection}},
        {1404, &S::parseVehicleAnalysis, {GroupVehicleAnalysis}},
        {1407, &S::parseHumanFaceRecognition, {GroupFaceRecognition}},
        {1412, &S::parseVehicleShapeConfig, {GroupVehicleShape}},
        {1417, &S::parseHumanFormDetection, {GroupHumanForm}},
        {1429, &S::parseHighAltitudeParabolic, {GroupParabola}},
        {1520, &S::parseIotLightConfig, {GroupIotLight}},
        {1522, &S::parseHumanAlarmConfig, {GroupHumanAlarm}},
    };
    for (const Route &route : kRoutes) {
        if (route.command == command)
            return &route;
    }
    return nullptr;
}

// The store is allocated once and not deleted here, so the reference stays good even while other
// static objects are being destroyed. If construction throws, call_once leaves the flag unset and
// the next call tries again.
RemoteConfigStore &RemoteConfigStore::instance()
{
    static std::once_flag once;
    static RemoteConfigStore *store = nullptr;
    std::call_once(once, [] { store = new RemoteConfigStore; });
    return *store;
}

RemoteConfigStore::RemoteConfigStore()
{
    // The array has no initialiser of its own, so without this claimGroups would compare handles
    // with indeterminate values.
    m_groupOwner.fill(kNoOwner);
}

// Masks off the result byte, so 0xFF000131 and 0x00000131 both find the route of 305. An unknown
// command returns before any group is touched.
int RemoteConfigStore::parseResponse(const char *text, int command, int64_t loginHandle)
{
    const Route *route = findRoute(command & 0xFFFFFF);
    if (!route || !route->parser)
        return -1;
    // Claiming must come before parsing, or the reset would wipe the new values. It is not undone
    // when the parser fails: a bad answer from another device leaves the groups reset and owned by
    // that device.
    claimGroups(route->groups, loginHandle);
    return (this->*(route->parser))(text);
}

// Ownership is settled group by group. If handle 5 owns GroupLan and 7 answers 305, the LAN
// members are reset and 7 becomes the owner; the next 305 from 7 changes nothing here and merges.
// Groups outside the route stay with handle 5.
void RemoteConfigStore::claimGroups(const std::vector<MemberGroup> &groups, int64_t loginHandle)
{
    for (const MemberGroup group : groups) {
        int64_t &owner = m_groupOwner[size_t(group)];
        if (owner == loginHandle)
            continue;
        // A group without an owner still holds its start values, so the first claim needs no
        // reset.
        if (owner != kNoOwner)
            resetGroup(group);
        owner = loginHandle;
    }
}

// Each case must restore everything that belongs to its group, including flags, lists and members
// whose start value is not zero or empty. There is no default branch, so a compiler that warns
// about unhandled enumerators can point out a new group.
void RemoteConfigStore::resetGroup(MemberGroup group)
{
    switch (group) {
    case GroupLan: clear(this, kLan); break;
    case GroupWifi: clear(this, kWifi); break;
    case GroupWifiEncrypt: clear(this, kWirelessEncrypt); break;
    case GroupWifiWep: clear(this, kWep); break;
    case GroupWifiWpa: clear(this, kWpa); break;
    case GroupWifiPingWatch: clear(this, kPingWatch); break;
    case GroupAdsl: clear(this, kAdsl); break;
    case GroupDdns: clear(this, kDdns); break;
    case GroupUpnp: clear(this, kUpnp); break;
    case GroupG3: clear(this, kG3); break;
    case GroupPptp: clear(this, kPptp); break;
    case GroupP2p:
        clear(this, kP2pWithPassword);
        // The confirmation is cleared with the password, so the two cannot come from different
        // devices.
        m_PasswdConfirm_p2pc.clear();
        break;
    case GroupGb28181: clear(this, kGb28181); break;
    case GroupStreamAccess: clear(this, kStreamAccess); break;
    case GroupPlatform: clear(this, kPlatform); break;
    case GroupWirelessStatus:
        // The flag goes down with the texts, so a reader does not take the emptied members for a
        // reported state.
        m_Present_rp_wn = false;
        clear(this, kWirelessNetwork);
        break;
    case GroupCloudStatus:
        m_Present_rp_cloud = false;
        clear(this, kCloud);
        break;
    case GroupDeviceType:
        // These two start at 101 and 100, so they are assigned by name instead of being zeroed.
        m_IPC_Type_rp = kStartIpcType;
        m_DevMType_rp = kStartDevMType;
        clear(this, kDeviceTypeTexts);
        break;
    case GroupVideoCap:
        m_CapList_rp_vcap.clear();
        m_CapListV2_rp_vcap.clear();
        m_HasCapListV2_rp_vcap = false;
        break;
    case GroupAudioCap: m_CapList_rp_acap.clear(); break;
    case GroupWifiApList: m_WifiApList.clear(); break;
    case GroupVideoCapture:
        clearEach(this, kVideoCapture, kVideoCaptureTexts, kVideoFormatText, kVideoFormat, kVideoEncode1,
                  kVideoEncode2, kAeConfig, kExposureConfig, kAwbConfig, kDrcConfig, kDrcConfigTimes, kDenoiseConfig,
                  kColorStyle, kLdcConfig, kStarlightConfig, kDefogConfig, kDoubleLight);
        break;
    // A group of its own because answers 500 and 501 both claim it.
    case GroupAdvanceEncode: clear(this, kAdvanceEncode); break;
    case GroupMediaConfig:
        clearEach(this, kMediaEncode1, kMediaEncode2, kJpeg, kMaskMain, kMaskSub, kOverlay, kTimeOverlay,
                  kTimeOverlayFormat, kTitleOverlay, kTitleOverlayTitle, kAudioCapture, kAudioEncode, kAudioPlay);
        break;
    case GroupInputAlarm:
        clearEach(this, kAlarmChannel, kInputOutputAction, kInputPtzAction, kInputPresetPosition, kInputPtzPosition);
        // The schedule is a string list outside the field lists above, so it needs its own clear;
        // the motion and record groups do the same.
        m_EnableTimeList_ac_ia_ac.clear();
        break;
    case GroupMotionAlarm:
        clearEach(this, kMotionDetect, kMotionOutputAction, kMotionPtzAction, kMotionPositionWalk,
                  kMotionPtzPosition);
        m_EnableTimeList_ac_mda.clear();
        break;
    case GroupRecord:
        clearEach(this, kRecordCommon, kScheduleRecord, kMotionDetectRecord, kMotionDetectCapture, kInputAlarmRecord,
                  kInputAlarmCapture, kLinkdownRecord, kLinkdownCapture);
        m_EnableTimeList_rc_sr.clear();
        break;
    case GroupRegionDetection: clearEach(this, kRegionDetection, kCrossBoundaryDetection); break;
    case GroupVehicleShape: clearEach(this, kVehicleRegion, kVehicleCrossBoundary, kVehiclePushTime); break;
    case GroupHumanForm: clear(this, kHumanFormDetection); break;
    case GroupHumanAlarm:
        clearEach(this, kHumanAlarm, kLightAlarm, kLightAlarmTimes, kAudioAlarm, kAudioAlarmTimes, kTrackAlarm,
                  kTrackAlarmTimes, kAlarmPushTime, kAlarmPushTimeTimes, kIoAlarm, kIoAlarmTimes);
        break;
    case GroupFaceRecognition: clear(this, kFaceRecognition); break;
    case GroupParabola: clearEach(this, kParabola, kParabolaTexts); break;
    case GroupVehicleAnalysis: clear(this, kVehicleAnalysis); break;
    case GroupIotLight:
        clearEach(this, kIotLightMode, kIotTiming, kIotSensitivity);
        // The defaults start at -1, not 0, and so need a separate reset after the three lists.
        clearIotLightDefaults(this);
        break;
    case GroupLight: clearEach(this, kLight, kLightRange); break;
    case GroupHardware: clear(this, kHardware); break;
    case GroupCount: break;
    }
}
