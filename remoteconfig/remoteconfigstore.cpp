#include "remoteconfigstore.h"

#include "storefields.h"

#include <mutex>

using namespace storefields;

// Every answer the store knows: its parser and the member groups it can
// write. The media, smart-analysis, record and alarm families are listed
// with their codes; they answer -1 until their formats are read here.
const RemoteConfigStore::Route *RemoteConfigStore::findRoute(int command)
{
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
        {500, nullptr, {}},   // MediaConfig
        {501, nullptr, {}},   // Video
        {600, &S::parseMediaStreamConfig, {GroupStreamAccess}},
        {650, &S::parsePlatformConfig, {GroupPlatform}},
        {700, nullptr, {}},   // RecordConfig
        {800, nullptr, {}},   // AlarmConfig, AlarmConfig1
        {1026, &S::parseNetworkStatus, {GroupLan, GroupWirelessStatus, GroupCloudStatus}},
        {1030, &S::parseIpcType, {GroupDeviceType}},
        {1031, &S::parseVideoCapList, {GroupVideoCap, GroupAudioCap}},
        {1050, &S::parseWifiApList, {GroupWifiApList}},
        {1201, nullptr, {}},  // HardwareConfig
        {1300, nullptr, {}},  // LightConfig
        {1402, nullptr, {}},  // SmartConfig: region detection
        {1404, nullptr, {}},  // VehicleAnalysis
        {1407, nullptr, {}},  // HumanFaceRecognition
        {1412, nullptr, {}},  // SmartConfig: vehicle shape
        {1417, nullptr, {}},  // SmartConfig: human form
        {1429, nullptr, {}},  // config: high-altitude parabola
        {1520, nullptr, {}},  // RESPONSE_PARAM: IoT light
        {1522, nullptr, {}},  // HumanAlarmConfig
    };
    for (const Route &route : kRoutes) {
        if (route.command == command)
            return &route;
    }
    return nullptr;
}

RemoteConfigStore &RemoteConfigStore::instance()
{
    static std::once_flag once;
    static RemoteConfigStore *store = nullptr;
    std::call_once(once, [] { store = new RemoteConfigStore; });
    return *store;
}

RemoteConfigStore::RemoteConfigStore()
{
    m_groupOwner.fill(kNoOwner);
}

int RemoteConfigStore::parseResponse(const char *text, int command, int64_t loginHandle)
{
    const Route *route = findRoute(command & 0xFFFFFF);
    if (!route || !route->parser)
        return -1;
    claimGroups(route->groups, loginHandle);
    return (this->*(route->parser))(text);
}

void RemoteConfigStore::claimGroups(const std::vector<MemberGroup> &groups, int64_t loginHandle)
{
    for (const MemberGroup group : groups) {
        int64_t &owner = m_groupOwner[size_t(group)];
        if (owner == loginHandle)
            continue;
        if (owner != kNoOwner)
            resetGroup(group);
        owner = loginHandle;
    }
}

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
        m_PasswdConfirm_p2pc.clear();
        break;
    case GroupGb28181: clear(this, kGb28181); break;
    case GroupStreamAccess: clear(this, kStreamAccess); break;
    case GroupPlatform: clear(this, kPlatform); break;
    case GroupWirelessStatus:
        m_Present_rp_wn = false;
        clear(this, kWirelessNetwork);
        break;
    case GroupCloudStatus:
        m_Present_rp_cloud = false;
        clear(this, kCloud);
        break;
    case GroupDeviceType:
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
    case GroupCount: break;
    }
}
