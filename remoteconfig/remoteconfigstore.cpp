#include "remoteconfigstore.h"

#include "storefields.h"

#include <mutex>

using namespace storefields;

namespace {

constexpr uint64_t bit(RemoteConfigStore::MemberGroup group)
{
    return uint64_t(1) << unsigned(group);
}

constexpr uint64_t kWifiGroups = bit(S::GroupWifi) | bit(S::GroupWifiEncrypt) | bit(S::GroupWifiWep)
    | bit(S::GroupWifiWpa);

} // namespace

// Every answer the store knows: its parser and the member groups it can
// write. The media, smart-analysis, record and alarm families are listed
// with their codes; they answer -1 until their formats are read here.
const RemoteConfigStore::Route *RemoteConfigStore::findRoute(int command)
{
    static const Route kRoutes[] = {
        {300, &S::parseNetworkConfig,
         bit(GroupLan) | kWifiGroups | bit(GroupAdsl) | bit(GroupDdns) | bit(GroupUpnp) | bit(GroupG3)
             | bit(GroupPptp) | bit(GroupP2p)},
        {305, &S::parseLANConfig, bit(GroupLan)},
        {306, &S::parseWIFIConfig, kWifiGroups | bit(GroupWifiPingWatch)},
        {311, &S::parseDDNSConfig, bit(GroupDdns)},
        {314, &S::parsePPTPConfig, bit(GroupPptp)},
        {315, &S::parseP2PConfig, bit(GroupP2p)},
        {316, &S::parseGB28181Config, bit(GroupGb28181)},
        {500, nullptr, 0},   // MediaConfig
        {501, nullptr, 0},   // Video
        {600, &S::parseMediaStreamConfig, bit(GroupStreamAccess)},
        {650, &S::parsePlatformConfig, bit(GroupPlatform)},
        {700, nullptr, 0},   // RecordConfig
        {800, nullptr, 0},   // AlarmConfig, AlarmConfig1
        {1026, &S::parseNetworkStatus, bit(GroupLan) | bit(GroupWirelessStatus) | bit(GroupCloudStatus)},
        {1030, &S::parseIpcType, bit(GroupDeviceType)},
        {1031, &S::parseVideoCapList, bit(GroupVideoCap) | bit(GroupAudioCap)},
        {1050, &S::parseWifiApList, bit(GroupWifiApList)},
        {1201, nullptr, 0},  // HardwareConfig
        {1300, nullptr, 0},  // LightConfig
        {1402, nullptr, 0},  // SmartConfig: region detection
        {1404, nullptr, 0},  // VehicleAnalysis
        {1407, nullptr, 0},  // HumanFaceRecognition
        {1412, nullptr, 0},  // SmartConfig: vehicle shape
        {1417, nullptr, 0},  // SmartConfig: human form
        {1429, nullptr, 0},  // config: high-altitude parabola
        {1520, nullptr, 0},  // RESPONSE_PARAM: IoT light
        {1522, nullptr, 0},  // HumanAlarmConfig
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
    const Route *route = findRoute(command);
    if (!route || !route->parser)
        return -1;
    claimGroups(route->groups, loginHandle);
    return (this->*(route->parser))(text);
}

void RemoteConfigStore::claimGroups(uint64_t groups, int64_t loginHandle)
{
    for (int g = 0; g < GroupCount; ++g) {
        const auto group = MemberGroup(g);
        if (!(groups & bit(group)) || m_groupOwner[size_t(g)] == loginHandle)
            continue;
        if (m_groupOwner[size_t(g)] != kNoOwner)
            resetGroup(group);
        m_groupOwner[size_t(g)] = loginHandle;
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
