#ifndef PAVOLEN_REMOTECONFIG_REMOTECONFIGSTORE_H
#define PAVOLEN_REMOTECONFIG_REMOTECONFIGSTORE_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One access point of a camera's Wi-Fi scan (answer 1050).
struct WifiApEntry
{
    std::string Ssid;
    std::string WirelessMode;
    std::string AuthMode;
    std::string EncryptType;
    int Quality = 0;
    int SignalLevel = 0;
    int NoiseLevel = 0;
};

// The last parsed answer of every camera configuration command that the
// configuration pages show. The dispatcher and the main window hand each
// answer to parseResponse() with the command and the log-in handle of the
// device that sent it; the parser of that command writes the answer's
// values into the flat members below (m_<attribute>_<element path code>),
// and the pages read them when they refresh.
//
// Answers of one device merge: an answer writes the members it carries and
// leaves the others as that device's earlier answers left them. The members
// are kept in groups (the LAN members, the Wi-Fi members, the members of
// each element); each group remembers the log-in handle that last wrote
// it, and an answer of another handle first puts every group its command
// can write back to the start values, so no page ever shows or saves one
// device's values as another's.
//
// Texts hold UTF-8 of the answer's bytes read as Latin-1. Passwords and keys
// live here for the pages only and are never logged. Created on first use;
// members are read and written on the GUI thread only.
class RemoteConfigStore
{
public:
    // Start values of the device-type members (answer 1030).
    static constexpr int kStartIpcType = 101;
    static constexpr int kStartDevMType = 100;

    static RemoteConfigStore &instance();
    // A store with every member at its start value (instance() makes one).
    RemoteConfigStore();

    // Routes the answer of a command to its parser and returns the parser's
    // result: 0 stored, -1 wrong root or not XML, -2 as each format states;
    // -1 for a command without a parser. The command is taken from the low
    // 24 bits, so a whole answer code may be passed; its result byte is not
    // looked at. loginHandle is the sender's (event 1010 carries it).
    int parseResponse(const char *text, int command, int64_t loginHandle);
    int parseResponse(const QByteArray &text, int command, int64_t loginHandle)
    {
        return parseResponse(text.constData(), command, loginHandle);
    }

    // ---- answers 300, 305 and 1026: wired LAN
    std::string m_MacAddress_lanc;
    std::string m_DHCP_lanc;
    std::string m_IPAddress_lanc;
    std::string m_Netmask_lanc;
    std::string m_Gateway_lanc;
    std::string m_DNS1_lanc;
    std::string m_DNS2_lanc;
    std::string m_MTU_lanc;
    std::string m_AllNetConnectEnable_lanc;

    // ---- answers 300 and 306: Wi-Fi
    std::string m_Version_wific;
    std::string m_Enable_wific;
    std::string m_DHCP_wific;
    std::string m_IPAddress_wific;
    std::string m_Netmask_wific;
    std::string m_Gateway_wific;
    std::string m_OperationMode_wific;
    std::string m_MacAddress_wific;
    std::string m_ChannelNumber_wific;
    std::string m_Region_wific;
    std::string m_ESSID_wific;
    std::string m_BitRate_wific;
    std::string m_MacMode_wific;
    std::string m_Enable_wific_we;
    std::string m_EncryptType_wific_we;
    std::string m_AuthMode_wific_we_wepe;
    std::string m_KeyIndex_wific_we_wepe;
    std::string m_EncryptType_wific_we_wepe;
    std::string m_KeyMode_wific_we_wepe;
    std::string m_KeyValue_wific_we_wepe;
    std::string m_EncryptType_wific_we_wpae;
    std::string m_AuthMode_wific_we_wpae;
    std::string m_KeyValue_wific_we_wpae;
    std::string m_Enable_wific_pwc;       // answer 306 only
    std::string m_PingAddress_wific_pwc;
    std::string m_Interval_wific_pwc;
    std::string m_MaxFail_wific_pwc;

    // ---- answer 300: ADSL
    std::string m_Enable_adslc;
    std::string m_Username_adslc;
    std::string m_Password_adslc;

    // ---- answers 300 and 311: DDNS
    std::string m_Enable_ddnsc;
    std::string m_Server_ddnsc;
    std::string m_Domain_ddnsc;
    std::string m_Username_ddnsc;
    std::string m_Password_ddnsc;
    std::string m_FreshInterval_ddnsc;
    std::string m_DdnsTypeList_ddnsc;

    // ---- answer 300: UPnP
    std::string m_Enable_upnpc;

    // ---- answer 300: 3G
    std::string m_Enable_g3c;
    std::string m_Type_g3c;
    std::string m_DialNumber_g3c;
    std::string m_APN_g3c;
    std::string m_Username_g3c;
    std::string m_Password_g3c;
    std::string m_DialOption_g3c;
    std::string m_CenterNumber_g3c;
    std::string m_SMSC_g3c;

    // ---- answers 300 and 314: PPTP
    std::string m_Enable_pptpc;
    std::string m_Server_pptpc;
    std::string m_Username_pptpc;
    std::string m_Password_pptpc;
    std::string m_MTU_pptpc;

    // ---- answers 300 and 315: P2P (the password comes with 315 only)
    std::string m_Enable_p2pc;
    std::string m_SyncTime_p2pc;
    std::string m_Passwd_p2pc;
    std::string m_PasswdConfirm_p2pc;

    // ---- answer 316: GB28181
    QString m_Enable_gb28181;
    QString m_DevPort_gb28181;
    QString m_ServerID_gb28181;
    QString m_ServerName_gb28181;
    QString m_ServerIP_gb28181;
    QString m_ServerPort_gb28181;
    QString m_DevName_gb28181;
    QString m_DevID_gb28181;
    QString m_Passwd_gb28181;
    QString m_Expires_gb28181;
    QString m_KeepAlive_gb28181;
    QString m_KeepAliveNum_gb28181;
    QString m_StreamIdx_gb28181;
    QString m_AlarmID_gb28181;

    // ---- answer 600: media stream access
    std::string m_Auth_msc_sa;
    std::string m_VideoPort_msc_sa;
    std::string m_RTPOverRTSP_msc_sa;
    std::string m_PTZPort_msc_sa;
    std::string m_WEBPort_msc_sa;
    std::string m_RTPPacketSize_msc_sa;   // leading number within 576..65536

    // ---- answer 650: platform access
    std::string m_Enable_pc_hc;
    std::string m_Server_pc_hc;
    std::string m_Port_pc_hc;
    std::string m_Username_pc_hc;
    std::string m_Password_pc_hc;

    // ---- answer 1026: network status (the wired part is the LAN group)
    bool m_Present_rp_wn = false;
    std::string m_MacAddress_rp_wn;
    std::string m_IPAddress_rp_wn;
    std::string m_Netmask_rp_wn;
    std::string m_Gateway_rp_wn;
    std::string m_ESSID_rp_wn;
    std::string m_OperationMode_rp_wn;
    std::string m_AccessPoint_rp_wn;
    std::string m_Bitrate_rp_wn;
    std::string m_Frequency_rp_wn;
    std::string m_EncrptType_rp_wn;
    std::string m_LinkQuality_rp_wn;
    std::string m_SignalLevel_rp_wn;
    std::string m_Noise_rp_wn;
    bool m_Present_rp_cloud = false;
    std::string m_LoginStatus_rp_cloud;
    std::string m_ID_rp_cloud;

    // ---- answer 1030: device type
    int m_IPC_Type_rp = kStartIpcType;
    int m_DevMType_rp = kStartDevMType;
    std::string m_DefaultIP_rp;

    // ---- answer 1031: encoder capabilities
    std::string m_CapList_rp_vcap;
    std::string m_CapListV2_rp_vcap;
    bool m_HasCapListV2_rp_vcap = false;
    std::string m_CapList_rp_acap;

    // ---- answer 1050: Wi-Fi scan
    QList<WifiApEntry> m_WifiApList;

    // ---- answer 1520: the IoT light's defaults (-1: the device gave none;
    // the answer itself is not read yet)
    int m_DefIotLightMode_rp = -1;
    int m_DefIotLightOnSensitivity_rp = -1;
    int m_DefIotLightOffSensitivity_rp = -1;

    // Member groups, each reset as a whole when another device's answer is
    // about to write it.
    enum MemberGroup {
        GroupLan,
        GroupWifi,
        GroupWifiEncrypt,
        GroupWifiWep,
        GroupWifiWpa,
        GroupWifiPingWatch,
        GroupAdsl,
        GroupDdns,
        GroupUpnp,
        GroupG3,
        GroupPptp,
        GroupP2p,
        GroupGb28181,
        GroupStreamAccess,
        GroupPlatform,
        GroupWirelessStatus,
        GroupCloudStatus,
        GroupDeviceType,
        GroupVideoCap,
        GroupAudioCap,
        GroupWifiApList,
        GroupCount
    };
    // The log-in handle that last wrote a group (kNoOwner: none yet).
    static constexpr int64_t kNoOwner = INT64_MIN;
    int64_t groupOwner(MemberGroup group) const { return m_groupOwner[size_t(group)]; }

private:
    using Parser = int (RemoteConfigStore::*)(const char *text);
    struct Route
    {
        int command;
        Parser parser;                    // null: answered -1 (its format is not read yet)
        std::vector<MemberGroup> groups;  // what the parser can write
    };
    static const Route *findRoute(int command);

    void claimGroups(const std::vector<MemberGroup> &groups, int64_t loginHandle);
    void resetGroup(MemberGroup group);

    int parseNetworkConfig(const char *text);
    int parseLANConfig(const char *text);
    int parseWIFIConfig(const char *text);
    int parseDDNSConfig(const char *text);
    int parsePPTPConfig(const char *text);
    int parseP2PConfig(const char *text);
    int parseGB28181Config(const char *text);
    int parseMediaStreamConfig(const char *text);
    int parsePlatformConfig(const char *text);
    int parseNetworkStatus(const char *text);
    int parseIpcType(const char *text);
    int parseVideoCapList(const char *text);
    int parseWifiApList(const char *text);

    std::array<int64_t, GroupCount> m_groupOwner;
};

#endif
