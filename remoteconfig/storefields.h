#ifndef PAVOLEN_REMOTECONFIG_STOREFIELDS_H
#define PAVOLEN_REMOTECONFIG_STOREFIELDS_H

// The element tables of the configuration store: for each answer element,
// which attribute goes into which member, in the member order of the
// element's format. The parsers read through them and the group reset
// empties through them, so an element's members are named once.

#include "answerdocument.h"
#include "remoteconfigstore.h"

#include <QDomElement>

#include <cstddef>
#include <string>

namespace storefields {

template <typename M>
struct Field
{
    const char *attribute;
    M RemoteConfigStore::*member;
};

using S = RemoteConfigStore;

inline void assign(std::string &member, const QString &value) { member = value.toStdString(); }
inline void assign(QString &member, const QString &value) { member = value; }
inline void assign(int &member, const QString &value) { member = answerdocument::decimal(value); }

// Writes every member of the table from the element's attributes, in table
// order; an absent attribute gives the empty text (or 0).
template <typename M, size_t N>
void read(S *store, const QDomElement &element, const Field<M> (&table)[N])
{
    for (const Field<M> &f : table)
        assign(store->*(f.member), element.attribute(QLatin1String(f.attribute)));
}

// Puts every member of the table back to its start value (empty, or 0).
template <typename M, size_t N>
void clear(S *store, const Field<M> (&table)[N])
{
    for (const Field<M> &f : table)
        store->*(f.member) = M();
}

using Text = Field<std::string>;
using QText = Field<QString>;

// LANConfig of answers 300 and 305.
inline constexpr Text kLan[] = {
    {"MacAddress", &S::m_MacAddress_lanc}, {"DHCP", &S::m_DHCP_lanc},
    {"IPAddress", &S::m_IPAddress_lanc},   {"Netmask", &S::m_Netmask_lanc},
    {"Gateway", &S::m_Gateway_lanc},       {"DNS1", &S::m_DNS1_lanc},
    {"DNS2", &S::m_DNS2_lanc},             {"MTU", &S::m_MTU_lanc},
    {"AllNetConnectEnable", &S::m_AllNetConnectEnable_lanc},
};

// WIRE_NETWORK of answer 1026: the same members under partly other names.
inline constexpr Text kWireNetwork[] = {
    {"MacAddress", &S::m_MacAddress_lanc}, {"IPType", &S::m_DHCP_lanc},
    {"IPAddress", &S::m_IPAddress_lanc},   {"Netmask", &S::m_Netmask_lanc},
    {"Gateway", &S::m_Gateway_lanc},       {"Dns1", &S::m_DNS1_lanc},
    {"Dns2", &S::m_DNS2_lanc},             {"MTU", &S::m_MTU_lanc},
    {"AllNetConnectEnable", &S::m_AllNetConnectEnable_lanc},
};

// WIFIConfig of answers 300 and 306.
inline constexpr Text kWifi[] = {
    {"Version", &S::m_Version_wific},             {"Enable", &S::m_Enable_wific},
    {"DHCP", &S::m_DHCP_wific},                   {"IPAddress", &S::m_IPAddress_wific},
    {"Netmask", &S::m_Netmask_wific},             {"Gateway", &S::m_Gateway_wific},
    {"OperationMode", &S::m_OperationMode_wific}, {"MacAddress", &S::m_MacAddress_wific},
    {"ChannelNumber", &S::m_ChannelNumber_wific}, {"Region", &S::m_Region_wific},
    {"ESSID", &S::m_ESSID_wific},                 {"BitRate", &S::m_BitRate_wific},
    {"MacMode", &S::m_MacMode_wific},
};

inline constexpr Text kWirelessEncrypt[] = {
    {"Enable", &S::m_Enable_wific_we},
    {"EncryptType", &S::m_EncryptType_wific_we},
};

inline constexpr Text kWep[] = {
    {"AuthMode", &S::m_AuthMode_wific_we_wepe},       {"KeyIndex", &S::m_KeyIndex_wific_we_wepe},
    {"EncryptType", &S::m_EncryptType_wific_we_wepe}, {"KeyMode", &S::m_KeyMode_wific_we_wepe},
    {"KeyValue", &S::m_KeyValue_wific_we_wepe},
};

inline constexpr Text kWpa[] = {
    {"EncryptType", &S::m_EncryptType_wific_we_wpae},
    {"AuthMode", &S::m_AuthMode_wific_we_wpae},
    {"KeyValue", &S::m_KeyValue_wific_we_wpae},
};

inline constexpr Text kPingWatch[] = {
    {"Enable", &S::m_Enable_wific_pwc},     {"PingAddress", &S::m_PingAddress_wific_pwc},
    {"Interval", &S::m_Interval_wific_pwc}, {"MaxFail", &S::m_MaxFail_wific_pwc},
};

inline constexpr Text kAdsl[] = {
    {"Enable", &S::m_Enable_adslc},
    {"Username", &S::m_Username_adslc},
    {"Password", &S::m_Password_adslc},
};

// DDNSConfig of answers 300 and 311.
inline constexpr Text kDdns[] = {
    {"Enable", &S::m_Enable_ddnsc},   {"Server", &S::m_Server_ddnsc},
    {"Domain", &S::m_Domain_ddnsc},   {"Username", &S::m_Username_ddnsc},
    {"Password", &S::m_Password_ddnsc}, {"FreshInterval", &S::m_FreshInterval_ddnsc},
    {"DdnsTypeList", &S::m_DdnsTypeList_ddnsc},
};

inline constexpr Text kUpnp[] = {
    {"Enable", &S::m_Enable_upnpc},
};

inline constexpr Text kG3[] = {
    {"Enable", &S::m_Enable_g3c},         {"Type", &S::m_Type_g3c},
    {"DialNumber", &S::m_DialNumber_g3c}, {"APN", &S::m_APN_g3c},
    {"Username", &S::m_Username_g3c},     {"Password", &S::m_Password_g3c},
    {"DialOption", &S::m_DialOption_g3c}, {"CenterNumber", &S::m_CenterNumber_g3c},
    {"SMSC", &S::m_SMSC_g3c},
};

// PPTPConfig of answers 300 and 314.
inline constexpr Text kPptp[] = {
    {"Enable", &S::m_Enable_pptpc},     {"Server", &S::m_Server_pptpc},
    {"Username", &S::m_Username_pptpc}, {"Password", &S::m_Password_pptpc},
    {"MTU", &S::m_MTU_pptpc},
};

// P2PConfig: answer 300 carries the first two, answer 315 the password too.
inline constexpr Text kP2p[] = {
    {"Enable", &S::m_Enable_p2pc},
    {"SyncTime", &S::m_SyncTime_p2pc},
};
inline constexpr Text kP2pWithPassword[] = {
    {"Enable", &S::m_Enable_p2pc},
    {"SyncTime", &S::m_SyncTime_p2pc},
    {"Passwd", &S::m_Passwd_p2pc},
};

inline constexpr QText kGb28181[] = {
    {"Enable", &S::m_Enable_gb28181},         {"DevPort", &S::m_DevPort_gb28181},
    {"ServerID", &S::m_ServerID_gb28181},     {"ServerName", &S::m_ServerName_gb28181},
    {"ServerIP", &S::m_ServerIP_gb28181},     {"ServerPort", &S::m_ServerPort_gb28181},
    {"DevName", &S::m_DevName_gb28181},       {"DevID", &S::m_DevID_gb28181},
    {"Passwd", &S::m_Passwd_gb28181},         {"Expires", &S::m_Expires_gb28181},
    {"KeepAlive", &S::m_KeepAlive_gb28181},   {"KeepAliveNum", &S::m_KeepAliveNum_gb28181},
    {"StreamIdx", &S::m_StreamIdx_gb28181},   {"AlarmID", &S::m_AlarmID_gb28181},
};

// StreamAccess of answer 600.
inline constexpr Text kStreamAccess[] = {
    {"Auth", &S::m_Auth_msc_sa},         {"VideoPort", &S::m_VideoPort_msc_sa},
    {"RTPOverRTSP", &S::m_RTPOverRTSP_msc_sa}, {"PTZPort", &S::m_PTZPort_msc_sa},
    {"WEBPort", &S::m_WEBPort_msc_sa},   {"RTPPacketSize", &S::m_RTPPacketSize_msc_sa},
};

// HarluxConfig of answer 650.
inline constexpr Text kPlatform[] = {
    {"Enable", &S::m_Enable_pc_hc},     {"Server", &S::m_Server_pc_hc},
    {"Port", &S::m_Port_pc_hc},         {"Username", &S::m_Username_pc_hc},
    {"Password", &S::m_Password_pc_hc},
};

// WIRELESS_NETWORK and CLOUD of answer 1026.
inline constexpr Text kWirelessNetwork[] = {
    {"MacAddress", &S::m_MacAddress_rp_wn},       {"IPAddress", &S::m_IPAddress_rp_wn},
    {"Netmask", &S::m_Netmask_rp_wn},             {"Gateway", &S::m_Gateway_rp_wn},
    {"ESSID", &S::m_ESSID_rp_wn},                 {"OperationMode", &S::m_OperationMode_rp_wn},
    {"AccessPoint", &S::m_AccessPoint_rp_wn},     {"Bitrate", &S::m_Bitrate_rp_wn},
    {"Frequency", &S::m_Frequency_rp_wn},         {"EncrptType", &S::m_EncrptType_rp_wn},
    {"LinkQuality", &S::m_LinkQuality_rp_wn},     {"SignalLevel", &S::m_SignalLevel_rp_wn},
    {"Noise", &S::m_Noise_rp_wn},
};
inline constexpr Text kCloud[] = {
    {"LoginStatus", &S::m_LoginStatus_rp_cloud},
    {"ID", &S::m_ID_rp_cloud},
};

// Answer 1030 (the numbers are read apart: their start values are not 0).
inline constexpr Text kDeviceTypeTexts[] = {
    {"DefaultIP", &S::m_DefaultIP_rp},
};

} // namespace storefields

#endif
