/*
 * Binds XML attribute names to members of RemoteConfigStore and supplies the code that moves
 * values along those bindings. A parser finds an element and hands it to read with the matching
 * table; read walks the rows, fetches each attribute and lets the assign overload for the member's
 * type convert it. The clear functions walk the same rows the other way, back to empty values. A
 * table holds members of one type, so an element with numbers and texts has several tables.
 * Neither direction checks whether an attribute is present: parsers that need a guard test it
 * before calling read.
 */
#ifndef PAVOLEN_REMOTECONFIG_STOREFIELDS_H
#define PAVOLEN_REMOTECONFIG_STOREFIELDS_H

// The element tables of the configuration store: for each answer element,
// which attribute goes into which member, in the member order of the
// element's format. The parsers read through them and the group reset
// empties through them, so an element's members are named once.

#include "answerdocument.h"
#include "remoteconfigstore.h"

#include <QDomElement>
#include <QStringList>

#include <cstddef>
#include <string>

namespace storefields {

// One row of a table. The pointer to member names a slot in the class, not in an object, so the
// tables can be constants and work with whatever store is passed in. M is part of the type, so a
// row whose member has another type does not compile.
template <typename M>
struct Field
{
    const char *attribute;
    M RemoteConfigStore::*member;
};

using S = RemoteConfigStore;

// These overloads are where a value changes type; read picks one by the type of the member. An
// overload for a further type has to stand above read, as name lookup inside the template would
// not find it below. For std::string the text is stored as UTF-8.
inline void assign(std::string &member, const QString &value) { member = value.toStdString(); }
// No conversion here: the member shares the text as Qt decoded it from the document.
inline void assign(QString &member, const QString &value) { member = value; }
// An int cannot show that its attribute was absent: the member becomes 0, just as for a received
// "0". Where that difference matters, the parser has to test for the attribute itself.
inline void assign(int &member, const QString &value) { member = answerdocument::decimal(value); }

// Writes every member of the table from the element's attributes, in table
// order; an absent attribute gives the empty text (or 0).
template <typename M, size_t N>
void read(S *store, const QDomElement &element, const Field<M> (&table)[N])
{
    // The attribute name is matched exactly, including case and spelling, so a mistyped row
    // compiles and silently gives an empty text or 0. Two rows may name the same attribute, and
    // both members then get its value.
    for (const Field<M> &f : table)
        assign(store->*(f.member), element.attribute(QLatin1String(f.attribute)));
}

// Puts every member of the table back to its start value (empty, or 0).
template <typename M, size_t N>
void clear(S *store, const Field<M> (&table)[N])
{
    // M() gives an empty text for both string types and 0 for int. Members with another start
    // value need a reset of their own, as clearIotLightDefaults does.
    for (const Field<M> &f : table)
        store->*(f.member) = M();
}

// Several tables of one element (members of different kinds) at once.
template <typename... Tables>
void readEach(S *store, const QDomElement &element, const Tables &...tables)
{
    (read(store, element, tables), ...);
}
// Counterpart of readEach. The fold makes one clear call per table, from left to right, which lets
// tables of different lengths and member types share a call.
template <typename... Tables>
void clearEach(S *store, const Tables &...tables)
{
    (clear(store, tables), ...);
}

// The schedule of an EnableTimeList (answers 700 and 800): one entry
// Day;StartTime;EndTime per TimeSpan of each Workday, in document order, each
// value as received. Replaces what the list held.
inline void readTimeList(const QDomElement &list, QStringList *entries)
{
    // Emptied before the walk, so a list without a Workday ends up empty instead of keeping the
    // earlier schedule.
    entries->clear();
    for (QDomElement day = list.firstChildElement(QStringLiteral("Workday")); !day.isNull();
         day = day.nextSiblingElement(QStringLiteral("Workday"))) {
        // Taken once per Workday and repeated in the entry of each of its spans. A Workday without
        // a TimeSpan leaves no trace in the list.
        const QString d = day.attribute(QStringLiteral("Day"));
        for (QDomElement span = day.firstChildElement(QStringLiteral("TimeSpan")); !span.isNull();
             span = span.nextSiblingElement(QStringLiteral("TimeSpan"))) {
            // Day 1 from 08:00 to 12:00 becomes "1;08:00;12:00". A missing attribute leaves its
            // place empty, as in "1;;12:00", so an entry still has both separators. The values are
            // not escaped or checked.
            entries->append(d + QLatin1Char(';') + span.attribute(QStringLiteral("StartTime")) + QLatin1Char(';')
                            + span.attribute(QStringLiteral("EndTime")));
        }
    }
}

using Text = Field<std::string>;
using QText = Field<QString>;
using Number = Field<int>;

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

// The attributes of WirelessEncrypt itself. Its EncryptType has a member apart from those of the
// WEP and WPA children, which use the same attribute name.
inline constexpr Text kWirelessEncrypt[] = {
    {"Enable", &S::m_Enable_wific_we},
    {"EncryptType", &S::m_EncryptType_wific_we},
};

// Read when a WEPEncrypt child is found inside WirelessEncrypt. KeyIndex and KeyMode are texts
// like the rest, so they are stored as received.
inline constexpr Text kWep[] = {
    {"AuthMode", &S::m_AuthMode_wific_we_wepe},       {"KeyIndex", &S::m_KeyIndex_wific_we_wepe},
    {"EncryptType", &S::m_EncryptType_wific_we_wepe}, {"KeyMode", &S::m_KeyMode_wific_we_wepe},
    {"KeyValue", &S::m_KeyValue_wific_we_wepe},
};

// AuthMode, EncryptType and KeyValue are attribute names of kWep as well, but the members differ,
// so reading one kind of encryption does not overwrite the key of the other.
inline constexpr Text kWpa[] = {
    {"EncryptType", &S::m_EncryptType_wific_we_wpae},
    {"AuthMode", &S::m_AuthMode_wific_we_wpae},
    {"KeyValue", &S::m_KeyValue_wific_we_wpae},
};

// parseWIFIConfig reads this from a child of the root of answer 306. parseNetworkConfig does not
// look for it inside the WIFIConfig of answer 300, so these values survive that answer.
inline constexpr Text kPingWatch[] = {
    {"Enable", &S::m_Enable_wific_pwc},     {"PingAddress", &S::m_PingAddress_wific_pwc},
    {"Interval", &S::m_Interval_wific_pwc}, {"MaxFail", &S::m_MaxFail_wific_pwc},
};

// Read without a guard from answer 300: an ADSLConfig that lacks Password empties the stored one.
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

// An array even for one row, because read and clear take a reference to an array and work out its
// length themselves.
inline constexpr Text kUpnp[] = {
    {"Enable", &S::m_Enable_upnpc},
};

// The numbers to dial are kept as text, so a leading plus sign or leading zeros survive, which an
// int would lose.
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
// Repeats the two rows of kP2p, so a change to Enable or SyncTime belongs in both tables.
// m_PasswdConfirm_p2pc has no row because no attribute carries it: parseP2PConfig copies it from
// the password, and a clear through this table does not reach it.
inline constexpr Text kP2pWithPassword[] = {
    {"Enable", &S::m_Enable_p2pc},
    {"SyncTime", &S::m_SyncTime_p2pc},
    {"Passwd", &S::m_Passwd_p2pc},
};

// The members are QString, so values are stored without a conversion. Ports, Expires and the
// keep-alive values stay texts as well, and code that needs numbers has to convert them.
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
// Whether the element was there at all is not part of the table: parseNetworkStatus keeps that in
// m_Present_rp_cloud.
inline constexpr Text kCloud[] = {
    {"LoginStatus", &S::m_LoginStatus_rp_cloud},
    {"ID", &S::m_ID_rp_cloud},
};

// Answer 1030 (the numbers are read apart: their start values are not 0).
inline constexpr Text kDeviceTypeTexts[] = {
    {"DefaultIP", &S::m_DefaultIP_rp},
};

// Capture of answer 501, full form (BackLight and DayNight present): numbers, then texts.
inline constexpr Number kVideoCapture[] = {
    {"Brightness", &S::m_Brightness_vc},
    {"Contrast", &S::m_Contrast_vc},
    {"Saturation", &S::m_Saturation_vc},
    {"Sharpness", &S::m_Sharpness_vc},
    {"DayNight", &S::m_DayNight_vc},
    {"WhiteBalance", &S::m_WhiteBalance_vc},
    {"BackLight", &S::m_BackLight_vc},
    {"Switch2A", &S::m_Switch2A_vc},
    {"BinningSkip", &S::m_BinningSkip_vc},
    {"TVSystem", &S::m_TVSystem_vc},
    {"HFlip", &S::m_HFlip_vc},
    {"VFlip", &S::m_VFlip_vc},
    {"Rotation", &S::m_Rotation_vc},
    {"PreventOverexposure", &S::m_PreventOverexposure_vc},
    {"TNF", &S::m_TNF_vc},
    {"SNF", &S::m_SNF_vc},
    {"VSTAB", &S::m_VSTAB_vc},
    {"LDC", &S::m_LDC_vc},
    {"FD", &S::m_FD_vc},
    {"IrcutMode", &S::m_IrcutMode_vc},
    {"IrcutSensitivity", &S::m_IrcutSensitivity_vc},
    {"IrcutKeepColor", &S::m_IrcutKeepColor_vc},
    {"SoftResDelayValue", &S::m_SoftResDelayValue_vc},
    {"IrcutLuma", &S::m_IrcutLuma_vc},
    {"IrcutDelayValue", &S::m_IrcutDelayValue_vc},
    {"SoftPhotoresistanceSensitivity", &S::m_SoftPhotoresistanceSensitivity_vc},
    {"soft_pr_luma_day_to_night", &S::m_soft_pr_luma_day_to_night_vc},
};
// The texts of the full form. They cannot be rows of kVideoCapture, whose members are int, so code
// that reads or clears the full form has to name both tables.
inline constexpr Text kVideoCaptureTexts[] = {
    {"IrcutNightStartTime", &S::m_IrcutNightStartTime_vc},
    {"IrcutNightEndTime", &S::m_IrcutNightEndTime_vc},
    {"IrcutLumaList", &S::m_IrcutLumaList_vc},
};

// Capture of answer 501, video-format form (VideoFormat and SaturationCb present).
inline constexpr Text kVideoFormatText[] = {
    {"VideoFormat", &S::m_VideoFormat_vc_vf},
};
// Brightness and Contrast occur in kVideoCapture too, but here they go to the _vc_vf members. The
// two forms of Capture therefore do not overwrite each other's values.
inline constexpr Number kVideoFormat[] = {
    {"Brightness", &S::m_Brightness_vc_vf},
    {"SaturationCb", &S::m_SaturationCb_vc_vf},
    {"SaturationCr", &S::m_SaturationCr_vc_vf},
    {"Contrast", &S::m_Contrast_vc_vf},
    {"XOffset", &S::m_XOffset_vc_vf},
    {"YOffset", &S::m_YOffset_vc_vf},
};

// Encode/EncodeConfig of answer 501, stream "1" and stream "2".
inline constexpr Text kVideoEncode1[] = {
    {"Stream", &S::m_Stream_ve_ec1},
    {"Resolution", &S::m_Resolution_ve_ec1},
    {"EncodeFormat", &S::m_EncodeFormat_ve_ec1},
    {"BitRateControl", &S::m_BitRateControl_ve_ec1},
    {"Initquant", &S::m_Initquant_ve_ec1},
    {"BitRate", &S::m_BitRate_ve_ec1},
    {"FrameRate", &S::m_FrameRate_ve_ec1},
};
// Matches kVideoEncode1 row for row, with the _ec2 members. An attribute added for one stream
// needs its row in the other table as well. The element name is the same for both streams, so the
// caller has to choose the table, by the Stream attribute.
inline constexpr Text kVideoEncode2[] = {
    {"Stream", &S::m_Stream_ve_ec2},
    {"Resolution", &S::m_Resolution_ve_ec2},
    {"EncodeFormat", &S::m_EncodeFormat_ve_ec2},
    {"BitRateControl", &S::m_BitRateControl_ve_ec2},
    {"Initquant", &S::m_Initquant_ve_ec2},
    {"BitRate", &S::m_BitRate_ve_ec2},
    {"FrameRate", &S::m_FrameRate_ve_ec2},
};

// Encode/AdvanceEncodeConfig of answer 501 (H265plus and H265subplus also of 500).
inline constexpr Text kAdvanceEncode[] = {
    {"EncodeProfile", &S::m_EncodeProfile_ve_aec},
    {"WDRMode", &S::m_WDRMode_ve_aec},
    {"WDRStartTime", &S::m_WDRStartTime_ve_aec},
    {"WDREndTime", &S::m_WDREndTime_ve_aec},
    {"DisablePrivateData", &S::m_DisablePrivateData_ve_aec},
    {"DefaultDPrivateData", &S::m_DefaultDPrivateData_ve_aec},
    {"H265plus", &S::m_H265plus_ve_aec},
    {"DefaultH265plus", &S::m_DefaultH265plus_ve_aec},
    {"H265subplus", &S::m_H265subplus_ve_aec},
    {"DefaultH265subplus", &S::m_DefaultH265subplus_ve_aec},
    {"IvpAdvanceIsp", &S::m_IvpAdvanceIsp_ve_aec},
    {"IvpLowBitrate", &S::m_IvpLowBitrate_ve_aec},
};

// The image-processing blocks of AdvacedMediaConfig (answer 501).
inline constexpr Number kAeConfig[] = {
    {"AEStep", &S::m_AEStep_vamc_aec},
    {"AETolerance", &S::m_AETolerance_vamc_aec},
};
// Reading this sets all five members: a block that carries nothing but ExposureMode puts the time
// and both gains to 0.
inline constexpr Number kExposureConfig[] = {
    {"ExposureMode", &S::m_ExposureMode_vamc_ec},
    {"SemiautoMode", &S::m_SemiautoMode_vamc_ec},
    {"ExposureTime", &S::m_ExposureTime_vamc_ec},
    {"DaySystemGain", &S::m_DaySystemGain_vamc_ec},
    {"NightSystemGain", &S::m_NightSystemGain_vamc_ec},
};
// The mode and the two gains are read together, so a gain left out of the element becomes 0
// instead of keeping its last value.
inline constexpr Number kAwbConfig[] = {
    {"AWBMode", &S::m_AWBMode_vamc_awbc},
    {"AWBRGain", &S::m_AWBRGain_vamc_awbc},
    {"AWBBGain", &S::m_AWBBGain_vamc_awbc},
};
// StrenthTarget is the spelling used for the lookup. Changing the text in the first column alone
// would make the attribute appear absent and the member 0; the member's name can change freely.
inline constexpr Number kDrcConfig[] = {
    {"Mode", &S::m_Mode_vamc_drcc},
    {"StrenthTarget", &S::m_StrenthTarget_vamc_drcc},
};
// The text half of the _vamc_drcc members, whose numbers are in kDrcConfig. The two tables have to
// be read and cleared together to keep the group consistent.
inline constexpr Text kDrcConfigTimes[] = {
    {"DRCStartTime", &S::m_DRCStartTime_vamc_drcc},
    {"DRCEndTime", &S::m_DRCEndTime_vamc_drcc},
};
// Day and night strengths have a member each, so both are held whatever the mode is. The spelling
// of the attribute names counts here too.
inline constexpr Number kDenoiseConfig[] = {
    {"DenoiseMode", &S::m_DenoiseMode_vamc_dnc},
    {"DenoiseDayStrenth", &S::m_DenoiseDayStrenth_vamc_dnc},
    {"DenoiseNightStrenth", &S::m_DenoiseNightStrenth_vamc_dnc},
};
// A single number. A block without ColorStyleMode gives 0, the same as a block that sends 0.
inline constexpr Number kColorStyle[] = {
    {"ColorStyleMode", &S::m_ColorStyleMode_vamc_cs},
};
// These attribute names start with a small letter. XML names are case-sensitive, so "Enable" would
// find nothing in an element that carries "enable".
inline constexpr Number kLdcConfig[] = {
    {"enable", &S::m_enable_vamc_ldcc},
    {"centorX", &S::m_centorX_vamc_ldcc},
    {"centorY", &S::m_centorY_vamc_ldcc},
    {"ratio", &S::m_ratio_vamc_ldcc},
};
// Has the same "enable" as kLdcConfig but another member. Nothing in a table says which element it
// belongs to, so pairing the two is up to the caller.
inline constexpr Number kStarlightConfig[] = {
    {"enable", &S::m_enable_vamc_slc},
};
// DefogValue is stored whatever DefogMode says; the table does not link the two.
inline constexpr Number kDefogConfig[] = {
    {"DefogMode", &S::m_DefogMode_vamc_dfc},
    {"DefogValue", &S::m_DefogValue_vamc_dfc},
};
// One int, read by the same rule as the other blocks: an absent WeightCoefficient is stored as 0.
inline constexpr Number kDoubleLight[] = {
    {"WeightCoefficient", &S::m_WeightCoefficient_vamc_dl},
};

// Video/Encode/EncodeConfig of answer 500, stream "1" and stream "2".
inline constexpr Text kMediaEncode1[] = {
    {"Stream", &S::m_Stream_mc_ec1},
    {"Resolution", &S::m_Resolution_mc_ec1},
    {"EncodeFormat", &S::m_EncodeFormat_mc_ec1},
    {"BitRateControl", &S::m_BitRateControl_mc_ec1},
    {"Initquant", &S::m_Initquant_mc_ec1},
    {"BitRate", &S::m_BitRate_mc_ec1},
    {"FrameRate", &S::m_FrameRate_mc_ec1},
};
// Same attributes as kMediaEncode1 and as the stream tables of answer 501, with members of its
// own. Stream settings from answers 500 and 501 therefore stand side by side in the store, while
// those of kMediaAdvanceEncode are shared and the later answer wins.
inline constexpr Text kMediaEncode2[] = {
    {"Stream", &S::m_Stream_mc_ec2},
    {"Resolution", &S::m_Resolution_mc_ec2},
    {"EncodeFormat", &S::m_EncodeFormat_mc_ec2},
    {"BitRateControl", &S::m_BitRateControl_mc_ec2},
    {"Initquant", &S::m_Initquant_mc_ec2},
    {"BitRate", &S::m_BitRate_mc_ec2},
    {"FrameRate", &S::m_FrameRate_mc_ec2},
};

// Video/Encode/AdvanceEncodeConfig of answer 500: two members of answer 501's.
inline constexpr Text kMediaAdvanceEncode[] = {
    {"H265plus", &S::m_H265plus_ve_aec},
    {"H265subplus", &S::m_H265subplus_ve_aec},
};
// Stream is an int here, although the encode tables keep their Stream as text. Comparing the two
// needs a conversion.
inline constexpr Number kJpeg[] = {
    {"Enable", &S::m_Enable_jpegc},
    {"Stream", &S::m_Stream_jpegc},
    {"Quality", &S::m_Quality_jpegc},
    {"Framerate", &S::m_Framerate_jpegc},
};

// Video/Mask/MainStream and SubStream: four rectangles each.
inline constexpr Number kMaskMain[] = {
    {"Area1PosX", &S::m_mArea1PosX},
    {"Area1PosY", &S::m_mArea1PosY},
    {"Area1Width", &S::m_mArea1Width},
    {"Area1Height", &S::m_mArea1Height},
    {"Area2PosX", &S::m_mArea2PosX},
    {"Area2PosY", &S::m_mArea2PosY},
    {"Area2Width", &S::m_mArea2Width},
    {"Area2Height", &S::m_mArea2Height},
    {"Area3PosX", &S::m_mArea3PosX},
    {"Area3PosY", &S::m_mArea3PosY},
    {"Area3Width", &S::m_mArea3Width},
    {"Area3Height", &S::m_mArea3Height},
    {"Area4PosX", &S::m_mArea4PosX},
    {"Area4PosY", &S::m_mArea4PosY},
    {"Area4Width", &S::m_mArea4Width},
    {"Area4Height", &S::m_mArea4Height},
};
// The attribute names equal those of kMaskMain, and the members differ by one letter: m_s here,
// m_m there. All of them are int, so a row with the wrong letter would compile and put a rectangle
// of one stream into the other. Each area takes four rows: position x and y, then width and
// height.
inline constexpr Number kMaskSub[] = {
    {"Area1PosX", &S::m_sArea1PosX},
    {"Area1PosY", &S::m_sArea1PosY},
    {"Area1Width", &S::m_sArea1Width},
    {"Area1Height", &S::m_sArea1Height},
    {"Area2PosX", &S::m_sArea2PosX},
    {"Area2PosY", &S::m_sArea2PosY},
    {"Area2Width", &S::m_sArea2Width},
    {"Area2Height", &S::m_sArea2Height},
    {"Area3PosX", &S::m_sArea3PosX},
    {"Area3PosY", &S::m_sArea3PosY},
    {"Area3Width", &S::m_sArea3Width},
    {"Area3Height", &S::m_sArea3Height},
    {"Area4PosX", &S::m_sArea4PosX},
    {"Area4PosY", &S::m_sArea4PosY},
    {"Area4Width", &S::m_sArea4Width},
    {"Area4Height", &S::m_sArea4Height},
};

// Video/Overlay and its two children.
inline constexpr Number kOverlay[] = {
    {"Enable", &S::m_Enable_ov},
    {"Transparency", &S::m_Transparency_ov},
};
// PosX and PosY are also attributes of the title, so this table has to be given the element of the
// time overlay. The wrong child would still yield a position.
inline constexpr Number kTimeOverlay[] = {
    {"PosX", &S::m_PosX_timeo},
    {"PosY", &S::m_PosY_timeo},
    {"WeekDisplayEn", &S::m_WeekDisplayEn_timeo},
};
// Split from kTimeOverlay because the format is a text. It is stored as received and not checked
// against any known format.
inline constexpr Text kTimeOverlayFormat[] = {
    {"Format", &S::m_Format_timeo},
};
// The position of the title, apart from its text. Reading this table alone leaves the title
// unchanged.
inline constexpr Number kTitleOverlay[] = {
    {"PosX", &S::m_PosX_titleo},
    {"PosY", &S::m_PosY_titleo},
};
// The title becomes UTF-8 in the std::string, so characters outside ASCII are kept but take more
// than one byte. Its size() is therefore not the number of characters.
inline constexpr Text kTitleOverlayTitle[] = {
    {"Title", &S::m_Title_titleo},
};

// Audio/Capture, Encode and Play.
inline constexpr Text kAudioCapture[] = {
    {"Volume", &S::m_Volume_acap},
};
// SampleRate and BitRate are texts too, which keeps a unit or any other suffix that comes with the
// number.
inline constexpr Text kAudioEncode[] = {
    {"Enable", &S::m_Enable_aenc},
    {"SampleRate", &S::m_SampleRate_aenc},
    {"EncodeType", &S::m_EncodeType_aenc},
    {"BitRate", &S::m_BitRate_aenc},
};
// Volume is the attribute name for capture and for playback. Two tables keep the two levels in
// separate members.
inline constexpr Text kAudioPlay[] = {
    {"Volume", &S::m_Volume_aplay},
};

// InputAlarm/AlarmChannel of answer 800 and its actions.
inline constexpr Text kAlarmChannel[] = {
    {"PortIndex", &S::m_PortIndex_ac_ia_ac},
    {"ChannelType", &S::m_ChannelType_ac_ia_ac},
    {"TriggerType", &S::m_TriggerType_ac_ia_ac},
    {"Enable", &S::m_Enable_ac_ia_ac},
};
// PortIndex, ChannelType, TriggerType and Enable are also attributes of kAlarmChannel. There they
// describe the input, here the output that is switched, hence the separate members.
inline constexpr Text kInputOutputAction[] = {
    {"Enable", &S::m_Enable_ac_aa_aoa},
    {"PortIndex", &S::m_PortIndex_ac_aa_aoa},
    {"ChannelType", &S::m_ChannelType_ac_aa_aoa},
    {"TriggerType", &S::m_TriggerType_ac_aa_aoa},
    {"Duration", &S::m_Duration_ac_aa_aoa},
};
// The first of three tables that fill the _ac_aa_ptz members. Their rows do not overlap, so the
// tables can be read in any order, but a full reset has to clear all three.
inline constexpr Text kInputPtzAction[] = {
    {"Enable", &S::m_Enable_ac_aa_ptz},
    {"ActionType", &S::m_ActionType_ac_aa_ptz},
};
// Interval and Duration join the group of kInputPtzAction but come from an element of their own.
// If that element is missing and this table is not read, both keep their earlier values.
inline constexpr Text kInputPresetPosition[] = {
    {"Interval", &S::m_Interval_ac_aa_ptz},
    {"Duration", &S::m_Duration_ac_aa_ptz},
};
// The attribute has no digit although the member does. There is room for one position: reading a
// second element through this table replaces the first.
inline constexpr Text kInputPtzPosition[] = {
    {"PositionIndex", &S::m_PositionIndex1_ac_aa_ptz},
};

// MotionDetectAlarm of answer 800 and its actions.
inline constexpr Text kMotionDetect[] = {
    {"Enable", &S::m_Enable_ac_mda},
    {"BlockCount", &S::m_BlockCount_ac_mda},
    {"BlockConfig", &S::m_BlockConfig_ac_mda},
    {"Sensitivity", &S::m_Sensitivity_ac_mda},
    {"AlarmThreshold", &S::m_AlarmThreshold_ac_mda},
    {"DayNightSwitch", &S::m_DayNightSwitch_ac_mda},
    {"NightSensitivity", &S::m_NightSensitivity_ac_mda},
    {"NightAlarmThreshold", &S::m_NightAlarmThreshold_ac_mda},
    {"NightStartTime", &S::m_NightStartTime_ac_mda},
    {"NightEndTime", &S::m_NightEndTime_ac_mda},
};
// Same attributes as kInputOutputAction, with the _ac_mda_aoa members, so an alarm by motion and
// an alarm by input can switch different outputs for different times.
inline constexpr Text kMotionOutputAction[] = {
    {"Enable", &S::m_Enable_ac_mda_aoa},
    {"PortIndex", &S::m_PortIndex_ac_mda_aoa},
    {"ChannelType", &S::m_ChannelType_ac_mda_aoa},
    {"TriggerType", &S::m_TriggerType_ac_mda_aoa},
    {"Duration", &S::m_Duration_ac_mda_aoa},
};
// Only the switch and the kind of action. The walk and its positions are in the next two tables,
// which a reset of the _ac_mda_ptz members has to include.
inline constexpr Text kMotionPtzAction[] = {
    {"Enable", &S::m_Enable_ac_mda_ptz},
    {"ActionType", &S::m_ActionType_ac_mda_ptz},
};
// Differs from kInputPresetPosition in its second row: the motion walk has a WalkCount where the
// input action has a Duration. The two tables cannot stand in for each other.
inline constexpr Text kMotionPositionWalk[] = {
    {"Interval", &S::m_Interval_ac_mda_ptz},
    {"WalkCount", &S::m_WalkCount_ac_mda_ptz},
};

// Every PTZPosition of the walk goes to all three members.
inline constexpr Text kMotionPtzPosition[] = {
    {"PositionIndex", &S::m_PositionIndex1_ac_mda_ptz},
    {"PositionIndex", &S::m_PositionIndex2_ac_mda_ptz},
    {"PositionIndex", &S::m_PositionIndex3_ac_mda_ptz},
};

// The elements of RecordConfig (answer 700).
inline constexpr Text kRecordCommon[] = {
    {"LocalEnable", &S::m_LocalEnable_rc},
    {"StorageSequence", &S::m_StorageSequence_rc},
    {"RemoteEnable", &S::m_RemoteEnable_rc},
    {"MountParam", &S::m_MountParam_rc},
    {"StoragePolicy", &S::m_StoragePolicy_rc},
    {"RecordFileSize", &S::m_RecordFileSize_rc},
};
// kRecordElements demands FileFormat and MediaType before this is read; the other six attributes
// may be missing and then empty their members. The EnableTimeList schedule is a list filled by
// readTimeList and has no row here, so clearing through this table leaves it alone.
inline constexpr Text kScheduleRecord[] = {
    {"Stream", &S::m_Stream_rc_sr},
    {"FileFormat", &S::m_FileFormat_rc_sr},
    {"MediaType", &S::m_MediaType_rc_sr},
    {"LocalStore", &S::m_LocalStore_rc_sr},
    {"RemoteStore", &S::m_RemoteStore_rc_sr},
    {"JpegInterval", &S::m_JpegInterval_rc_sr},
    {"FtpUpload", &S::m_FtpUpload_rc_sr},
    {"EmailUpload", &S::m_EmailUpload_rc_sr},
};
// Guarded by RecordTime and PreRecordTime. An element with both but without MediaType is read, and
// m_MediaType_rc_mdr becomes empty.
inline constexpr Text kMotionDetectRecord[] = {
    {"Stream", &S::m_Stream_rc_mdr},
    {"FileFormat", &S::m_FileFormat_rc_mdr},
    {"MediaType", &S::m_MediaType_rc_mdr},
    {"PreRecordTime", &S::m_PreRecordTime_rc_mdr},
    {"RecordTime", &S::m_RecordTime_rc_mdr},
    {"LocalStore", &S::m_LocalStore_rc_mdr},
    {"RemoteStore", &S::m_RemoteStore_rc_mdr},
    {"FtpUpload", &S::m_FtpUpload_rc_mdr},
    {"EmailUpload", &S::m_EmailUpload_rc_mdr},
};
// A snapshot has no stream, file format or media type rows, unlike the record tables. Its guard is
// PreTakeTime and TotalTakeTime.
inline constexpr Text kMotionDetectCapture[] = {
    {"PreTakeTime", &S::m_PreTakeTime_rc_mdc},
    {"TotalTakeTime", &S::m_TotalTakeTime_rc_mdc},
    {"LocalStore", &S::m_LocalStore_rc_mdc},
    {"RemoteStore", &S::m_RemoteStore_rc_mdc},
    {"FtpUpload", &S::m_FtpUpload_rc_mdc},
    {"EmailUpload", &S::m_EmailUpload_rc_mdc},
};
// The same attributes as kMotionDetectRecord under a different guard, PreRecordTime and MediaType.
// An element without RecordTime is therefore still read here and empties m_RecordTime_rc_iar,
// while the motion element would be skipped as a whole.
inline constexpr Text kInputAlarmRecord[] = {
    {"Stream", &S::m_Stream_rc_iar},
    {"FileFormat", &S::m_FileFormat_rc_iar},
    {"MediaType", &S::m_MediaType_rc_iar},
    {"PreRecordTime", &S::m_PreRecordTime_rc_iar},
    {"RecordTime", &S::m_RecordTime_rc_iar},
    {"LocalStore", &S::m_LocalStore_rc_iar},
    {"RemoteStore", &S::m_RemoteStore_rc_iar},
    {"FtpUpload", &S::m_FtpUpload_rc_iar},
    {"EmailUpload", &S::m_EmailUpload_rc_iar},
};
// Has the attributes and the guard of kMotionDetectCapture, with the _rc_iac members.
inline constexpr Text kInputAlarmCapture[] = {
    {"PreTakeTime", &S::m_PreTakeTime_rc_iac},
    {"TotalTakeTime", &S::m_TotalTakeTime_rc_iac},
    {"LocalStore", &S::m_LocalStore_rc_iac},
    {"RemoteStore", &S::m_RemoteStore_rc_iac},
    {"FtpUpload", &S::m_FtpUpload_rc_iac},
    {"EmailUpload", &S::m_EmailUpload_rc_iac},
};
// Guarded by FileFormat and MediaType, like ScheduleRecord. PreRecordTime and RecordTime are not
// part of the guard, so they can be emptied by an element that lacks them.
inline constexpr Text kLinkdownRecord[] = {
    {"Stream", &S::m_Stream_rc_lr},
    {"FileFormat", &S::m_FileFormat_rc_lr},
    {"MediaType", &S::m_MediaType_rc_lr},
    {"PreRecordTime", &S::m_PreRecordTime_rc_lr},
    {"RecordTime", &S::m_RecordTime_rc_lr},
    {"LocalStore", &S::m_LocalStore_rc_lr},
    {"RemoteStore", &S::m_RemoteStore_rc_lr},
    {"FtpUpload", &S::m_FtpUpload_rc_lr},
    {"EmailUpload", &S::m_EmailUpload_rc_lr},
};
// The last of the three capture tables, which list the same six attributes. One that all captures
// gain has to be added to each of them.
inline constexpr Text kLinkdownCapture[] = {
    {"PreTakeTime", &S::m_PreTakeTime_rc_lc},
    {"TotalTakeTime", &S::m_TotalTakeTime_rc_lc},
    {"LocalStore", &S::m_LocalStore_rc_lc},
    {"RemoteStore", &S::m_RemoteStore_rc_lc},
    {"FtpUpload", &S::m_FtpUpload_rc_lc},
    {"EmailUpload", &S::m_EmailUpload_rc_lc},
};

// RegionDetection and CrossBoundaryDetection of answer 1402.
inline constexpr Text kRegionDetection[] = {
    {"Enable", &S::m_Enable_sc_rd},
    {"DetectionAttr", &S::m_DetectionAttr_sc_rd},
    {"DetectionSens", &S::m_DetectionSens_sc_rd},
    {"LightAudioAlarmStartTime", &S::m_LightAudioAlarmStartTime_sc_rd},
    {"LightAudioAlarmEndTime", &S::m_LightAudioAlarmEndTime_sc_rd},
    {"LightAlarmEnable", &S::m_LightAlarmEnable_sc_rd},
    {"AudioAlarmEnable", &S::m_AudioAlarmEnable_sc_rd},
    {"AlarmTime", &S::m_AlarmTime_sc_rd},
    {"ShowAlarmCount", &S::m_ShowAlarmCount_sc_rd},
    {"ShowAlarmLine", &S::m_ShowAlarmLine_sc_rd},
    {"VideoResolution", &S::m_VideoResolution_sc_rd},
    {"MaxCoordinateCapability", &S::m_MaxCoordinateCapability_sc_rd},
    {"LineCoordinatesNum", &S::m_LineCoordinatesNum_sc_rd},
    {"LineCoordinates", &S::m_LineCoordinates_sc_rd},
    {"DefDetectionSensRange", &S::m_DefDetectionSensRange_sc_rd},
    {"DefLightdurationRange", &S::m_DefLightdurationRange_sc_rd},
    {"DefAudioAlarmTimesRange", &S::m_DefAudioAlarmTimesRange_sc_rd},
    {"DefDetectionSens", &S::m_DefDetectionSens_sc_rd},
    {"DefLightduration", &S::m_DefLightduration_sc_rd},
    {"DefAudioAlarmTimes", &S::m_DefAudioAlarmTimes_sc_rd},
    {"Lightduration", &S::m_Lightduration_sc_rd},
    {"LightScheduleMode", &S::m_LightScheduleMode_sc_rd},
    {"AudioAlarmTimes", &S::m_AudioAlarmTimes_sc_rd},
    {"AudioScheduleMode", &S::m_AudioScheduleMode_sc_rd},
    {"LightAlarmPeriodNum", &S::m_LightAlarmPeriodNum_sc_rd},
    {"LightAlarmPeriod", &S::m_LightAlarmPeriod_sc_rd},
    {"AudioAlarmPeriodNum", &S::m_AudioAlarmPeriodNum_sc_rd},
    {"AudioAlarmPeriod", &S::m_AudioAlarmPeriod_sc_rd},
    {"DefEnable", &S::m_DefEnable_sc_rd},
    {"DefLightAlarmEnable", &S::m_DefLightAlarmEnable_sc_rd},
    {"DefLightScheduleMode", &S::m_DefLightScheduleMode_sc_rd},
    {"DefAudioAlarmEnable", &S::m_DefAudioAlarmEnable_sc_rd},
    {"DefAudioScheduleMode", &S::m_DefAudioScheduleMode_sc_rd},
};
// Lists the same attributes in the same order as kRegionDetection, with the _sc_cbd members, so
// the tables can be compared row by row when one changes. All values are texts, including counts
// and switches. "Lightduration" has a small d, and the lookup depends on it.
inline constexpr Text kCrossBoundaryDetection[] = {
    {"Enable", &S::m_Enable_sc_cbd},
    {"DetectionAttr", &S::m_DetectionAttr_sc_cbd},
    {"DetectionSens", &S::m_DetectionSens_sc_cbd},
    {"LightAudioAlarmStartTime", &S::m_LightAudioAlarmStartTime_sc_cbd},
    {"LightAudioAlarmEndTime", &S::m_LightAudioAlarmEndTime_sc_cbd},
    {"LightAlarmEnable", &S::m_LightAlarmEnable_sc_cbd},
    {"AudioAlarmEnable", &S::m_AudioAlarmEnable_sc_cbd},
    {"AlarmTime", &S::m_AlarmTime_sc_cbd},
    {"ShowAlarmCount", &S::m_ShowAlarmCount_sc_cbd},
    {"ShowAlarmLine", &S::m_ShowAlarmLine_sc_cbd},
    {"VideoResolution", &S::m_VideoResolution_sc_cbd},
    {"MaxCoordinateCapability", &S::m_MaxCoordinateCapability_sc_cbd},
    {"LineCoordinatesNum", &S::m_LineCoordinatesNum_sc_cbd},
    {"LineCoordinates", &S::m_LineCoordinates_sc_cbd},
    {"DefDetectionSensRange", &S::m_DefDetectionSensRange_sc_cbd},
    {"DefLightdurationRange", &S::m_DefLightdurationRange_sc_cbd},
    {"DefAudioAlarmTimesRange", &S::m_DefAudioAlarmTimesRange_sc_cbd},
    {"DefDetectionSens", &S::m_DefDetectionSens_sc_cbd},
    {"DefLightduration", &S::m_DefLightduration_sc_cbd},
    {"DefAudioAlarmTimes", &S::m_DefAudioAlarmTimes_sc_cbd},
    {"Lightduration", &S::m_Lightduration_sc_cbd},
    {"LightScheduleMode", &S::m_LightScheduleMode_sc_cbd},
    {"AudioAlarmTimes", &S::m_AudioAlarmTimes_sc_cbd},
    {"AudioScheduleMode", &S::m_AudioScheduleMode_sc_cbd},
    {"LightAlarmPeriodNum", &S::m_LightAlarmPeriodNum_sc_cbd},
    {"LightAlarmPeriod", &S::m_LightAlarmPeriod_sc_cbd},
    {"AudioAlarmPeriodNum", &S::m_AudioAlarmPeriodNum_sc_cbd},
    {"AudioAlarmPeriod", &S::m_AudioAlarmPeriod_sc_cbd},
    {"DefEnable", &S::m_DefEnable_sc_cbd},
    {"DefLightAlarmEnable", &S::m_DefLightAlarmEnable_sc_cbd},
    {"DefLightScheduleMode", &S::m_DefLightScheduleMode_sc_cbd},
    {"DefAudioAlarmEnable", &S::m_DefAudioAlarmEnable_sc_cbd},
    {"DefAudioScheduleMode", &S::m_DefAudioScheduleMode_sc_cbd},
};

// VehicleRegion, VehicleCrossBoundary and VehicleShapeAlarmPushTime of answer 1412.
inline constexpr Text kVehicleRegion[] = {
    {"Enable", &S::m_Enable_sc_vr},
    {"DetectionAttr", &S::m_DetectionAttr_sc_vr},
    {"DetectionSens", &S::m_DetectionSens_sc_vr},
    {"LightAlarmEnable", &S::m_LightAlarmEnable_sc_vr},
    {"Lightduration", &S::m_Lightduration_sc_vr},
    {"LightAlarmPeriod", &S::m_LightAlarmPeriod_sc_vr},
    {"LightAlarmPeriodNum", &S::m_LightAlarmPeriodNum_sc_vr},
    {"LightScheduleMode", &S::m_LightScheduleMode_sc_vr},
    {"AudioAlarmEnable", &S::m_AudioAlarmEnable_sc_vr},
    {"AudioAlarmTimes", &S::m_AudioAlarmTimes_sc_vr},
    {"AudioAlarmPeriodNum", &S::m_AudioAlarmPeriodNum_sc_vr},
    {"AudioAlarmPeriod", &S::m_AudioAlarmPeriod_sc_vr},
    {"AudioScheduleMode", &S::m_AudioScheduleMode_sc_vr},
    {"ShowAlarmCount", &S::m_ShowAlarmCount_sc_vr},
    {"ShowAlarmLine", &S::m_ShowAlarmLine_sc_vr},
    {"VideoResolution", &S::m_VideoResolution_sc_vr},
    {"MaxCoordinateCapability", &S::m_MaxCoordinateCapability_sc_vr},
    {"LineCoordinatesNum", &S::m_LineCoordinatesNum_sc_vr},
    {"LineCoordinates", &S::m_LineCoordinates_sc_vr},
    {"DefEnable", &S::m_DefEnable_sc_vr},
    {"DefDetectionSens", &S::m_DefDetectionSens_sc_vr},
    {"DefDetectionSensRange", &S::m_DefDetectionSensRange_sc_vr},
    {"DefLightAlarmEnable", &S::m_DefLightAlarmEnable_sc_vr},
    {"DefLightduration", &S::m_DefLightduration_sc_vr},
    {"DefLightdurationRange", &S::m_DefLightdurationRange_sc_vr},
    {"DefLightScheduleMode", &S::m_DefLightScheduleMode_sc_vr},
    {"DefAudioAlarmEnable", &S::m_DefAudioAlarmEnable_sc_vr},
    {"DefAudioAlarmTimes", &S::m_DefAudioAlarmTimes_sc_vr},
    {"DefAudioAlarmTimesRange", &S::m_DefAudioAlarmTimesRange_sc_vr},
    {"DefAudioScheduleMode", &S::m_DefAudioScheduleMode_sc_vr},
};
// The counterpart of kVehicleRegion for line crossing, with the same attributes in the same order.
// Both differ from the tables of answer 1402 in having no rows for AlarmTime or for the
// LightAudioAlarm start and end times.
inline constexpr Text kVehicleCrossBoundary[] = {
    {"Enable", &S::m_Enable_sc_vcb},
    {"DetectionAttr", &S::m_DetectionAttr_sc_vcb},
    {"DetectionSens", &S::m_DetectionSens_sc_vcb},
    {"LightAlarmEnable", &S::m_LightAlarmEnable_sc_vcb},
    {"Lightduration", &S::m_Lightduration_sc_vcb},
    {"LightAlarmPeriod", &S::m_LightAlarmPeriod_sc_vcb},
    {"LightAlarmPeriodNum", &S::m_LightAlarmPeriodNum_sc_vcb},
    {"LightScheduleMode", &S::m_LightScheduleMode_sc_vcb},
    {"AudioAlarmEnable", &S::m_AudioAlarmEnable_sc_vcb},
    {"AudioAlarmTimes", &S::m_AudioAlarmTimes_sc_vcb},
    {"AudioAlarmPeriodNum", &S::m_AudioAlarmPeriodNum_sc_vcb},
    {"AudioAlarmPeriod", &S::m_AudioAlarmPeriod_sc_vcb},
    {"AudioScheduleMode", &S::m_AudioScheduleMode_sc_vcb},
    {"ShowAlarmCount", &S::m_ShowAlarmCount_sc_vcb},
    {"ShowAlarmLine", &S::m_ShowAlarmLine_sc_vcb},
    {"VideoResolution", &S::m_VideoResolution_sc_vcb},
    {"MaxCoordinateCapability", &S::m_MaxCoordinateCapability_sc_vcb},
    {"LineCoordinatesNum", &S::m_LineCoordinatesNum_sc_vcb},
    {"LineCoordinates", &S::m_LineCoordinates_sc_vcb},
    {"DefEnable", &S::m_DefEnable_sc_vcb},
    {"DefDetectionSens", &S::m_DefDetectionSens_sc_vcb},
    {"DefDetectionSensRange", &S::m_DefDetectionSensRange_sc_vcb},
    {"DefLightAlarmEnable", &S::m_DefLightAlarmEnable_sc_vcb},
    {"DefLightduration", &S::m_DefLightduration_sc_vcb},
    {"DefLightdurationRange", &S::m_DefLightdurationRange_sc_vcb},
    {"DefLightScheduleMode", &S::m_DefLightScheduleMode_sc_vcb},
    {"DefAudioAlarmEnable", &S::m_DefAudioAlarmEnable_sc_vcb},
    {"DefAudioAlarmTimes", &S::m_DefAudioAlarmTimes_sc_vcb},
    {"DefAudioAlarmTimesRange", &S::m_DefAudioAlarmTimesRange_sc_vcb},
    {"DefAudioScheduleMode", &S::m_DefAudioScheduleMode_sc_vcb},
};
// Four periods: the first pair has no digit, and the others are numbered 1 to 3.
// parseVehicleShapeConfig clears this table before it walks the elements, so the members do not
// outlive the answer they came from. The two rule tables above are not cleared that way.
inline constexpr QText kVehiclePushTime[] = {
    {"OfflinePush", &S::m_OfflinePush_sc_vsapt},
    {"ScheduleMode", &S::m_ScheduleMode_sc_vsapt},
    {"AlarmStartTime", &S::m_AlarmStartTime_sc_vsapt},
    {"AlarmEndTime", &S::m_AlarmEndTime_sc_vsapt},
    {"AlarmStartTime1", &S::m_AlarmStartTime1_sc_vsapt},
    {"AlarmEndTime1", &S::m_AlarmEndTime1_sc_vsapt},
    {"AlarmStartTime2", &S::m_AlarmStartTime2_sc_vsapt},
    {"AlarmEndTime2", &S::m_AlarmEndTime2_sc_vsapt},
    {"AlarmStartTime3", &S::m_AlarmStartTime3_sc_vsapt},
    {"AlarmEndTime3", &S::m_AlarmEndTime3_sc_vsapt},
};

// HumanFormDetection of answer 1417.
inline constexpr Text kHumanFormDetection[] = {
    {"Enable", &S::m_Enable_sc_hfd},
    {"DefEnable", &S::m_DefEnable_sc_hfd},
    {"ShowAlarmCount", &S::m_ShowAlarmCount_sc_hfd},
    {"DetectionSens", &S::m_DetectionSens_sc_hfd},
    {"DefDetectionSens", &S::m_DefDetectionSens_sc_hfd},
    {"DefDetectionSensRange", &S::m_DefDetectionSensRange_sc_hfd},
    {"LightAlarmEnable", &S::m_LightAlarmEnable_sc_hfd},
    {"DefLightAlarmEnable", &S::m_DefLightAlarmEnable_sc_hfd},
    {"Lightduration", &S::m_Lightduration_sc_hfd},
    {"DefLightduration", &S::m_DefLightduration_sc_hfd},
    {"DefLightdurationRange", &S::m_DefLightdurationRange_sc_hfd},
    {"LightScheduleMode", &S::m_LightScheduleMode_sc_hfd},
    {"DefLightScheduleMode", &S::m_DefLightScheduleMode_sc_hfd},
    {"LightAlarmPeriodNum", &S::m_LightAlarmPeriodNum_sc_hfd},
    {"LightAlarmPeriod", &S::m_LightAlarmPeriod_sc_hfd},
    {"AudioAlarmEnable", &S::m_AudioAlarmEnable_sc_hfd},
    {"DefAudioAlarmEnable", &S::m_DefAudioAlarmEnable_sc_hfd},
    {"AudioAlarmTimes", &S::m_AudioAlarmTimes_sc_hfd},
    {"DefAudioAlarmTimes", &S::m_DefAudioAlarmTimes_sc_hfd},
    {"DefAudioAlarmTimesRange", &S::m_DefAudioAlarmTimesRange_sc_hfd},
    {"AudioScheduleMode", &S::m_AudioScheduleMode_sc_hfd},
    {"DefAudioScheduleMode", &S::m_DefAudioScheduleMode_sc_hfd},
    {"AudioAlarmPeriodNum", &S::m_AudioAlarmPeriodNum_sc_hfd},
    {"AudioAlarmPeriod", &S::m_AudioAlarmPeriod_sc_hfd},
    {"AudioAlarmFileSize", &S::m_AudioAlarmFileSize_sc_hfd},
};

// The six elements of HumanAlarmConfig (answer 1522).
inline constexpr Number kHumanAlarm[] = {
    {"Enable", &S::m_Enable_hac_ha},
    {"DetectionSens", &S::m_DetectionSens_hac_ha},
    {"OfflinePush", &S::m_OfflinePush_hac_ha},
    {"AlarmShow", &S::m_AlarmShow_hac_ha},
};
// "duration" has a small first letter, while the other two names start with a capital. The three
// values are numbers; the periods of the same _hac_la group are in kLightAlarmTimes.
inline constexpr Number kLightAlarm[] = {
    {"Enable", &S::m_Enable_hac_la},
    {"duration", &S::m_duration_hac_la},
    {"ScheduleMode", &S::m_ScheduleMode_hac_la},
};
// The periods count from 0 to 3, with a digit on the first pair as well. Tables whose first pair
// has no digit, such as kTrackAlarmTimes, are not interchangeable with this one: the first period
// would come out empty.
inline constexpr QText kLightAlarmTimes[] = {
    {"AlarmStartTime0", &S::m_AlarmStartTime0_hac_la},
    {"AlarmEndTime0", &S::m_AlarmEndTime0_hac_la},
    {"AlarmStartTime1", &S::m_AlarmStartTime1_hac_la},
    {"AlarmEndTime1", &S::m_AlarmEndTime1_hac_la},
    {"AlarmStartTime2", &S::m_AlarmStartTime2_hac_la},
    {"AlarmEndTime2", &S::m_AlarmEndTime2_hac_la},
    {"AlarmStartTime3", &S::m_AlarmStartTime3_hac_la},
    {"AlarmEndTime3", &S::m_AlarmEndTime3_hac_la},
};
// AlarmTimes is an int, despite its likeness to the start and end times, which are texts in
// kAudioAlarmTimes.
inline constexpr Number kAudioAlarm[] = {
    {"Enable", &S::m_Enable_hac_aa},
    {"AlarmTimes", &S::m_AlarmTimes_hac_aa},
    {"ScheduleMode", &S::m_ScheduleMode_hac_aa},
};
// Same attribute names as kLightAlarmTimes, from 0 to 3, but for the _hac_aa members. Light and
// sound can thus follow different periods.
inline constexpr QText kAudioAlarmTimes[] = {
    {"AlarmStartTime0", &S::m_AlarmStartTime0_hac_aa},
    {"AlarmEndTime0", &S::m_AlarmEndTime0_hac_aa},
    {"AlarmStartTime1", &S::m_AlarmStartTime1_hac_aa},
    {"AlarmEndTime1", &S::m_AlarmEndTime1_hac_aa},
    {"AlarmStartTime2", &S::m_AlarmStartTime2_hac_aa},
    {"AlarmEndTime2", &S::m_AlarmEndTime2_hac_aa},
    {"AlarmStartTime3", &S::m_AlarmStartTime3_hac_aa},
    {"AlarmEndTime3", &S::m_AlarmEndTime3_hac_aa},
};
// Numbers of the _hac_ta group. ScheduleMode is stored apart from the periods, which are read
// whatever its value is.
inline constexpr Number kTrackAlarm[] = {
    {"Enable", &S::m_Enable_hac_ta},
    {"ScheduleMode", &S::m_ScheduleMode_hac_ta},
};
// Here the first period has no digit and the rest are 1 to 3. Asking for "AlarmStartTime0" would
// find nothing and leave the first start empty.
inline constexpr QText kTrackAlarmTimes[] = {
    {"AlarmStartTime", &S::m_AlarmStartTime_hac_ta},
    {"AlarmEndTime", &S::m_AlarmEndTime_hac_ta},
    {"AlarmStartTime1", &S::m_AlarmStartTime1_hac_ta},
    {"AlarmEndTime1", &S::m_AlarmEndTime1_hac_ta},
    {"AlarmStartTime2", &S::m_AlarmStartTime2_hac_ta},
    {"AlarmEndTime2", &S::m_AlarmEndTime2_hac_ta},
    {"AlarmStartTime3", &S::m_AlarmStartTime3_hac_ta},
    {"AlarmEndTime3", &S::m_AlarmEndTime3_hac_ta},
};
// The one group of answer 1522 without an Enable row. ScheduleMode is an int here, while the push
// times of answer 1412 keep theirs as a QString.
inline constexpr Number kAlarmPushTime[] = {
    {"ScheduleMode", &S::m_ScheduleMode_hac_apt},
};
// Same names as kTrackAlarmTimes, the first pair without a digit, with the _hac_apt members.
inline constexpr QText kAlarmPushTimeTimes[] = {
    {"AlarmStartTime", &S::m_AlarmStartTime_hac_apt},
    {"AlarmEndTime", &S::m_AlarmEndTime_hac_apt},
    {"AlarmStartTime1", &S::m_AlarmStartTime1_hac_apt},
    {"AlarmEndTime1", &S::m_AlarmEndTime1_hac_apt},
    {"AlarmStartTime2", &S::m_AlarmStartTime2_hac_apt},
    {"AlarmEndTime2", &S::m_AlarmEndTime2_hac_apt},
    {"AlarmStartTime3", &S::m_AlarmStartTime3_hac_apt},
    {"AlarmEndTime3", &S::m_AlarmEndTime3_hac_apt},
};
// The numbers of the _hac_ia group, with the same two attributes as kTrackAlarm. An absent Enable
// is stored as 0.
inline constexpr Number kIoAlarm[] = {
    {"Enable", &S::m_Enable_hac_ia},
    {"ScheduleMode", &S::m_ScheduleMode_hac_ia},
};
// Numbered from 0 like the light and audio periods. An unused period that the device leaves out
// becomes a pair of empty texts, not a missing entry.
inline constexpr QText kIoAlarmTimes[] = {
    {"AlarmStartTime0", &S::m_AlarmStartTime0_hac_ia},
    {"AlarmEndTime0", &S::m_AlarmEndTime0_hac_ia},
    {"AlarmStartTime1", &S::m_AlarmStartTime1_hac_ia},
    {"AlarmEndTime1", &S::m_AlarmEndTime1_hac_ia},
    {"AlarmStartTime2", &S::m_AlarmStartTime2_hac_ia},
    {"AlarmEndTime2", &S::m_AlarmEndTime2_hac_ia},
    {"AlarmStartTime3", &S::m_AlarmStartTime3_hac_ia},
    {"AlarmEndTime3", &S::m_AlarmEndTime3_hac_ia},
};

// Root attributes of HumanFaceRecognition (answer 1407).
inline constexpr QText kFaceRecognition[] = {
    {"Enable", &S::m_Enable_hfr},
    {"DetectionSens", &S::m_DetectionSens_hfr},
    {"DefDetectionSens", &S::m_DefDetectionSens_hfr},
    {"LightAlarmEnable", &S::m_LightAlarmEnable_hfr},
    {"AudioAlarmEnable", &S::m_AudioAlarmEnable_hfr},
    {"AlarmTime", &S::m_AlarmTime_hfr},
    {"ShowFaceBox", &S::m_ShowFaceBox_hfr},
    {"ShowAlarmLine", &S::m_ShowAlarmLine_hfr},
    {"VideoResolution", &S::m_VideoResolution_hfr},
    {"LineCoordinatesNum", &S::m_LineCoordinatesNum_hfr},
    {"LineCoordinates", &S::m_LineCoordinates_hfr},
    {"AnalysisPeriodNum", &S::m_AnalysisPeriodNum_hfr},
    {"AnalysisPeriod", &S::m_AnalysisPeriod_hfr},
    {"LightAlarmPeriodNum", &S::m_LightAlarmPeriodNum_hfr},
    {"LightAlarmPeriod", &S::m_LightAlarmPeriod_hfr},
    {"AudioAlarmPeriodNum", &S::m_AudioAlarmPeriodNum_hfr},
    {"AudioAlarmPeriod", &S::m_AudioAlarmPeriod_hfr},
};

// highAltitudeParabolic of answer 1429.
inline constexpr Number kParabola[] = {
    {"Enable", &S::m_Enable_c_hap},
    {"DetectionSens", &S::m_DetectionSens_c_hap},
    {"ShowTrackLine", &S::m_ShowTrackLine_c_hap},
    {"ShowAlarmLine", &S::m_ShowAlarmLine_c_hap},
    {"MaxCoordinateCapability", &S::m_MaxCoordinateCapability_c_hap},
    {"LineCoordinatesNum", &S::m_LineCoordinatesNum_c_hap},
};
// The texts of highAltitudeParabolic, read right after kParabola by the same readEach call.
// LineCoordinates stays one unsplit text, while its count, LineCoordinatesNum, is an int in the
// other table.
inline constexpr QText kParabolaTexts[] = {
    {"VideoResolution", &S::m_VideoResolution_c_hap},
    {"LineCoordinates", &S::m_LineCoordinates_c_hap},
};

// Root attributes of VehicleAnalysis (answer 1404).
inline constexpr QText kVehicleAnalysis[] = {
    {"Enable", &S::m_Enable_va},
    {"VirtualLoopEnable", &S::m_VirtualLoopEnable_va},
    {"LightAlarmEnable", &S::m_LightAlarmEnable_va},
    {"AudioAlarmEnable", &S::m_AudioAlarmEnable_va},
    {"AlarmTime", &S::m_AlarmTime_va},
    {"ShowAlarmLine", &S::m_ShowAlarmLine_va},
    {"VideoResolution", &S::m_VideoResolution_va},
    {"LineCoordinatesNum", &S::m_LineCoordinatesNum_va},
    {"LineCoordinates", &S::m_LineCoordinates_va},
    {"AnalysisPeriodNum", &S::m_AnalysisPeriodNum_va},
    {"AnalysisPeriod", &S::m_AnalysisPeriod_va},
    {"LightAlarmPeriodNum", &S::m_LightAlarmPeriodNum_va},
    {"LightAlarmPeriod", &S::m_LightAlarmPeriod_va},
    {"AudioAlarmPeriodNum", &S::m_AudioAlarmPeriodNum_va},
    {"AudioAlarmPeriod", &S::m_AudioAlarmPeriod_va},
    {"StrongLightSupprSens", &S::m_StrongLightSupprSens_va},
    {"StrongLightSupprSensRange", &S::m_StrongLightSupprSensRange_va},
    {"DefStrongLightSupprSens", &S::m_DefStrongLightSupprSens_va},
};

// Root attributes of answer 1520: the light group, then the defaults.
inline constexpr Number kIotLightMode[] = {
    {"IotLightMode", &S::m_IotLightMode_rp},
};
// The two times are texts between two number tables. parseIotLightConfig reads them only along
// with the mode, so they are not replaced by an answer without IotLightMode.
inline constexpr Text kIotTiming[] = {
    {"IotTimingStart", &S::m_IotTimingStart_rp},
    {"IotTimingEnd", &S::m_IotTimingEnd_rp},
};
// Has the same member type as kIotLightMode and could share a table with it; standing apart keeps
// the reading order mode, times, sensitivities. If IotLightMode is present and a sensitivity is
// not, that sensitivity becomes 0.
inline constexpr Number kIotSensitivity[] = {
    {"IotLightOnSensitivity", &S::m_IotLightOnSensitivity_rp},
    {"IotLightOffSensitivity", &S::m_IotLightOffSensitivity_rp},
};

// Root attributes of LightConfig (answer 1300).
inline constexpr Number kLight[] = {
    {"LightMode", &S::m_LightMode_lightc},
    {"LightCtrl", &S::m_LightCtrl_lightc},
    {"LightVal", &S::m_LightVal_lightc},
};
// The range is a text beside the three numbers of kLight, so a full read of the element needs both
// tables.
inline constexpr Text kLightRange[] = {
    {"LightModeRange", &S::m_LightModeRange_lightc},
};

// Root attributes of HardwareConfig (answer 1201), in reading order.
inline constexpr Text kHardware[] = {
    {"SupportLightMode", &S::m_SupportLightMode_hardwarec},
    {"AudioInputType", &S::m_AudioInputType_hardwarec},
    {"LightMode", &S::m_LightMode_hardwarec},
    {"LightVal", &S::m_LightVal_hardwarec},
    {"LightSwitch", &S::m_LightSwitch_hardwarec},
    {"HWVersion", &S::m_HWVersion_hardwarec},
};

// Read only when DefIotLightMode is present. A sensitivity missing from such an answer becomes 0,
// not kNoIotLightDefault, because read has no notion of that marker. To mark the whole group as
// not given, use clearIotLightDefaults and not the general clear, which writes a plain int().
inline constexpr Number kIotLightDefaults[] = {
    {"DefIotLightMode", &S::m_DefIotLightMode_rp},
    {"DefIotLightOnSensitivity", &S::m_DefIotLightOnSensitivity_rp},
    {"DefIotLightOffSensitivity", &S::m_DefIotLightOffSensitivity_rp},
};
// Back to "the device gave no defaults".
inline void clearIotLightDefaults(S *store)
{
    // Walks the same table that read uses, so a default added as a row there is reset here without
    // further change.
    for (const Number &f : kIotLightDefaults)
        store->*(f.member) = S::kNoIotLightDefault;
}

} // namespace storefields

#endif
