/*
 * Holds the shared configuration state between the answers of a camera and the pages that display
 * them. An answer enters through parseResponse, which finds its Route, settles who owns the
 * affected groups and lets one private parser fill the public members. The store sends no notice
 * of a change, so whoever passes an answer in must refresh the pages afterwards. Members, the
 * MemberGroup values and the routes describe the same data from three sides, and a new setting
 * usually touches all of them.
 */
#ifndef PAVOLEN_REMOTECONFIG_REMOTECONFIGSTORE_H
#define PAVOLEN_REMOTECONFIG_REMOTECONFIGSTORE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
    // The three numbers need initialisers, since plain ints in a fresh entry would be
    // indeterminate; the strings start empty by themselves.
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
    // Until a 1030 answer is stored for the device, these start values are what
    // distributeDeviceType passes to the pages, because the dispatcher calls it whatever the
    // parser returned.
    static constexpr int kStartDevMType = 100;
    // Start value of the IoT light's defaults (answer 1520): none given.
    static constexpr int kNoIotLightDefault = -1;

    // Returns the same object on every call, so a page may hold the reference. What it reads
    // through it can change with each later answer.
    static RemoteConfigStore &instance();
    // A store with every member at its start value (instance() makes one).
    RemoteConfigStore();

    // Routes the answer of a command to its parser and returns the parser's
    // result: 0 stored, -1 wrong root or not XML, -2 as each format states;
    // -1 for a command without a parser. The command is taken from the low
    // 24 bits, so a whole answer code may be passed; its result byte is not
    // looked at. loginHandle is the sender's (event 1010 carries it).
    int parseResponse(const char *text, int command, int64_t loginHandle);
    // A null QByteArray gives an empty string here, not a null pointer. The length is not passed
    // on, so a parser sees the text as ending at its first zero byte.
    int parseResponse(const QByteArray &text, int command, int64_t loginHandle)
    {
        return parseResponse(text.constData(), command, loginHandle);
    }

    // ---- answers 300, 305 and 1026: wired LAN
    std::string m_MacAddress_lanc;
    // Three commands share this group. With handle 7 as owner, a 1026 from 7 merges into what 305
    // stored, while a 1026 from 9 clears the whole LAN block first.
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
    // The Wi-Fi members are split over five groups. Answer 300 claims four of them and 306 all
    // five, so the parts of this block can have different owners for a time.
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
    // One of three encryption types. The endings _we, _we_wepe and _we_wpae name different
    // elements, so the values are independent and must not be swapped for one another.
    std::string m_EncryptType_wific_we;
    std::string m_AuthMode_wific_we_wepe;
    std::string m_KeyIndex_wific_we_wepe;
    std::string m_EncryptType_wific_we_wepe;
    std::string m_KeyMode_wific_we_wepe;
    std::string m_KeyValue_wific_we_wepe;
    std::string m_EncryptType_wific_we_wpae;
    std::string m_AuthMode_wific_we_wpae;
    std::string m_KeyValue_wific_we_wpae;
    // These four form GroupWifiPingWatch, which 300 does not claim. After a 300 from another
    // device they keep both their values and their former owner until a 306 arrives.
    std::string m_Enable_wific_pwc;       // answer 306 only
    std::string m_PingAddress_wific_pwc;
    std::string m_Interval_wific_pwc;
    std::string m_MaxFail_wific_pwc;

    // ---- answer 300: ADSL
    std::string m_Enable_adslc;
    // Part of GroupAdsl, which stands in the route of 300 alone, so no other answer resets it or
    // takes it over.
    std::string m_Username_adslc;
    std::string m_Password_adslc;

    // ---- answers 300 and 311: DDNS
    std::string m_Enable_ddnsc;
    // Answers 300 and 311 both claim this group; from one device the later answer merges over the
    // earlier one.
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
    // Shared between 300 and 314 in the same way as the DDNS block is between 300 and 311.
    std::string m_Server_pptpc;
    std::string m_Username_pptpc;
    std::string m_Password_pptpc;
    std::string m_MTU_pptpc;

    // ---- answers 300 and 315: P2P (the password comes with 315 only)
    std::string m_Enable_p2pc;
    std::string m_SyncTime_p2pc;
    // Changed from outside the parsers as well: once a cloud save is accepted, restartNetworkWait
    // gives page 105 a pointer to this string through copyPasswordTo. Its type must stay
    // std::string, because Qt matches the slot by that pointer type.
    std::string m_Passwd_p2pc;
    std::string m_PasswdConfirm_p2pc;

    // ---- answer 316: GB28181
    QString m_Enable_gb28181;
    // Everything in this block is a QString, ports and intervals included, so a reader that needs
    // a number has to convert it and handle empty text.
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
    // Shown by page 108 after answer 600. The ports are kept as text, and empty means that no
    // value has been stored.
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
    // Read these together with m_Present_rp_wn. A change of device sets that flag to false and
    // empties the texts in one step, so emptied texts are not mistaken for a reported state.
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
    // A group apart from the wireless part, with its own flag, although 1026 claims both of them
    // and the LAN group at once.
    std::string m_LoginStatus_rp_cloud;
    std::string m_ID_rp_cloud;

    // ---- answer 1030: device type
    int m_IPC_Type_rp = kStartIpcType;
    // Passed by setDevMType to pages 252 to 258 and by onShowUI to page 100, while m_IPC_Type_rp
    // goes to pages 300 and 302. Both are read when 1030 arrives, so a later change here does not
    // reach the pages by itself.
    int m_DevMType_rp = kStartDevMType;
    std::string m_DefaultIP_rp;

    // ---- answer 1031: encoder capabilities
    std::string m_CapList_rp_vcap;
    std::string m_CapListV2_rp_vcap;
    // Reset to false along with both lists, so the next device's answer has to set it again before
    // the V2 list counts as present.
    bool m_HasCapListV2_rp_vcap = false;
    // Belongs to GroupAudioCap, but 1031 is the only route naming it or GroupVideoCap, so the two
    // change owner together.
    std::string m_CapList_rp_acap;

    // ---- answer 1050: Wi-Fi scan
    QList<WifiApEntry> m_WifiApList;

    // ---- answer 501: video capture and image
    int m_Brightness_vc = 0;
    // The image values are plain ints starting at 0. A 0 can therefore be a real setting or one
    // that has not been stored, and the member alone does not tell which.
    int m_Contrast_vc = 0;
    int m_Saturation_vc = 0;
    int m_Sharpness_vc = 0;
    int m_DayNight_vc = 0;
    int m_WhiteBalance_vc = 0;
    int m_BackLight_vc = 0;
    int m_Switch2A_vc = 0;
    int m_BinningSkip_vc = 0;
    int m_TVSystem_vc = 0;
    int m_HFlip_vc = 0;
    int m_VFlip_vc = 0;
    int m_Rotation_vc = 0;
    int m_PreventOverexposure_vc = 0;
    int m_TNF_vc = 0;
    int m_SNF_vc = 0;
    int m_VSTAB_vc = 0;
    int m_LDC_vc = 0;
    int m_FD_vc = 0;
    int m_IrcutMode_vc = 0;
    int m_IrcutSensitivity_vc = 0;
    int m_IrcutKeepColor_vc = 0;
    int m_SoftResDelayValue_vc = 0;
    int m_IrcutLuma_vc = 0;
    int m_IrcutDelayValue_vc = 0;
    int m_SoftPhotoresistanceSensitivity_vc = 0;
    int m_soft_pr_luma_day_to_night_vc = 0;
    // Texts are cleared through a different field list from the ints of the same element. A new
    // member has to be added to the list that fits its type, or resetGroup will leave it with the
    // previous device's value.
    std::string m_IrcutNightStartTime_vc;
    std::string m_IrcutNightEndTime_vc;
    std::string m_IrcutLumaList_vc;
    std::string m_VideoFormat_vc_vf;
    // Not the same setting as m_Brightness_vc: the extra _vf marks a deeper element, and the
    // contrast value is doubled in the same way.
    int m_Brightness_vc_vf = 0;
    int m_SaturationCb_vc_vf = 0;
    int m_SaturationCr_vc_vf = 0;
    int m_Contrast_vc_vf = 0;
    int m_XOffset_vc_vf = 0;
    int m_YOffset_vc_vf = 0;
    // The stream settings of answer 501. Answer 500 keeps its own copy in the members ending in
    // _mc_ec1 and _mc_ec2; the two belong to different groups, so one can be newer than the other
    // or come from another device.
    std::string m_Stream_ve_ec1;
    std::string m_Resolution_ve_ec1;
    std::string m_EncodeFormat_ve_ec1;
    std::string m_BitRateControl_ve_ec1;
    std::string m_Initquant_ve_ec1;
    std::string m_BitRate_ve_ec1;
    std::string m_FrameRate_ve_ec1;
    std::string m_Stream_ve_ec2;
    std::string m_Resolution_ve_ec2;
    std::string m_EncodeFormat_ve_ec2;
    std::string m_BitRateControl_ve_ec2;
    std::string m_Initquant_ve_ec2;
    std::string m_BitRate_ve_ec2;
    std::string m_FrameRate_ve_ec2;
    // These twelve members form GroupAdvanceEncode, which 500 and 501 both claim. A 500 from
    // another device empties them all, even though it can fill only the two H.265+ switches; the
    // rest stays empty until that device's 501 arrives.
    std::string m_EncodeProfile_ve_aec;
    std::string m_WDRMode_ve_aec;
    std::string m_WDRStartTime_ve_aec;
    std::string m_WDREndTime_ve_aec;
    std::string m_DisablePrivateData_ve_aec;
    std::string m_DefaultDPrivateData_ve_aec;
    std::string m_H265plus_ve_aec;
    std::string m_DefaultH265plus_ve_aec;
    std::string m_H265subplus_ve_aec;
    std::string m_DefaultH265subplus_ve_aec;
    std::string m_IvpAdvanceIsp_ve_aec;
    std::string m_IvpLowBitrate_ve_aec;
    // The ending _vamc_aec is not the _ve_aec above: these ints are reset with the video capture
    // group, not with the advanced encoding.
    int m_AEStep_vamc_aec = 0;
    int m_AETolerance_vamc_aec = 0;
    int m_ExposureMode_vamc_ec = 0;
    int m_SemiautoMode_vamc_ec = 0;
    int m_ExposureTime_vamc_ec = 0;
    int m_DaySystemGain_vamc_ec = 0;
    int m_NightSystemGain_vamc_ec = 0;
    int m_AWBMode_vamc_awbc = 0;
    int m_AWBRGain_vamc_awbc = 0;
    int m_AWBBGain_vamc_awbc = 0;
    int m_Mode_vamc_drcc = 0;
    int m_StrenthTarget_vamc_drcc = 0;
    // The two DRC times are texts in the middle of an int block and have a field list of their own
    // for the reset.
    std::string m_DRCStartTime_vamc_drcc;
    std::string m_DRCEndTime_vamc_drcc;
    int m_DenoiseMode_vamc_dnc = 0;
    int m_DenoiseDayStrenth_vamc_dnc = 0;
    int m_DenoiseNightStrenth_vamc_dnc = 0;
    int m_ColorStyleMode_vamc_cs = 0;
    int m_enable_vamc_ldcc = 0;
    int m_centorX_vamc_ldcc = 0;
    int m_centorY_vamc_ldcc = 0;
    int m_ratio_vamc_ldcc = 0;
    int m_enable_vamc_slc = 0;
    int m_DefogMode_vamc_dfc = 0;
    int m_DefogValue_vamc_dfc = 0;
    int m_WeightCoefficient_vamc_dl = 0;

    // ---- answer 500: media configuration
    std::string m_Stream_mc_ec1;
    // Same seven attributes per stream as the _ve_ members of 501, but written by 500. A page has
    // to read the set that belongs to the answer it was refreshed for.
    std::string m_Resolution_mc_ec1;
    std::string m_EncodeFormat_mc_ec1;
    std::string m_BitRateControl_mc_ec1;
    std::string m_Initquant_mc_ec1;
    std::string m_BitRate_mc_ec1;
    std::string m_FrameRate_mc_ec1;
    std::string m_Stream_mc_ec2;
    std::string m_Resolution_mc_ec2;
    std::string m_EncodeFormat_mc_ec2;
    std::string m_BitRateControl_mc_ec2;
    std::string m_Initquant_mc_ec2;
    std::string m_BitRate_mc_ec2;
    std::string m_FrameRate_mc_ec2;
    int m_Enable_jpegc = 0;
    int m_Stream_jpegc = 0;
    int m_Quality_jpegc = 0;
    int m_Framerate_jpegc = 0;
    // Four rectangles, each as x, y, width and height, so 16 ints in all. After a reset every one
    // of them is zero in size as well as position. The m_sArea members below repeat the same
    // layout and are cleared from a second list.
    int m_mArea1PosX = 0;
    int m_mArea1PosY = 0;
    int m_mArea1Width = 0;
    int m_mArea1Height = 0;
    int m_mArea2PosX = 0;
    int m_mArea2PosY = 0;
    int m_mArea2Width = 0;
    int m_mArea2Height = 0;
    int m_mArea3PosX = 0;
    int m_mArea3PosY = 0;
    int m_mArea3Width = 0;
    int m_mArea3Height = 0;
    int m_mArea4PosX = 0;
    int m_mArea4PosY = 0;
    int m_mArea4Width = 0;
    int m_mArea4Height = 0;
    int m_sArea1PosX = 0;
    int m_sArea1PosY = 0;
    int m_sArea1Width = 0;
    int m_sArea1Height = 0;
    int m_sArea2PosX = 0;
    int m_sArea2PosY = 0;
    int m_sArea2Width = 0;
    int m_sArea2Height = 0;
    int m_sArea3PosX = 0;
    int m_sArea3PosY = 0;
    int m_sArea3Width = 0;
    int m_sArea3Height = 0;
    int m_sArea4PosX = 0;
    int m_sArea4PosY = 0;
    int m_sArea4Width = 0;
    int m_sArea4Height = 0;
    // The overlay block mixes ints with two texts, m_Format_timeo and m_Title_titleo, which are
    // reset through lists of their own.
    int m_Enable_ov = 0;
    int m_Transparency_ov = 0;
    int m_PosX_timeo = 0;
    int m_PosY_timeo = 0;
    int m_WeekDisplayEn_timeo = 0;
    std::string m_Format_timeo;
    int m_PosX_titleo = 0;
    int m_PosY_titleo = 0;
    std::string m_Title_titleo;
    // Capture and playback each have a volume, m_Volume_acap and m_Volume_aplay. Both are text and
    // both arrive with answer 500.
    std::string m_Volume_acap;
    std::string m_Enable_aenc;
    std::string m_SampleRate_aenc;
    std::string m_EncodeType_aenc;
    std::string m_BitRate_aenc;
    std::string m_Volume_aplay;

    // ---- answer 800: alarm configuration (the schedule lists are declared apart)
    std::string m_PortIndex_ac_ia_ac;
    // Answer 800 is the only route for the input and the motion groups, so both change owner in
    // the same call. All values up to the two lists are text, switches included.
    std::string m_ChannelType_ac_ia_ac;
    std::string m_TriggerType_ac_ia_ac;
    std::string m_Enable_ac_ia_ac;
    std::string m_Enable_ac_aa_aoa;
    std::string m_PortIndex_ac_aa_aoa;
    std::string m_ChannelType_ac_aa_aoa;
    std::string m_TriggerType_ac_aa_aoa;
    std::string m_Duration_ac_aa_aoa;
    std::string m_Enable_ac_aa_ptz;
    std::string m_ActionType_ac_aa_ptz;
    std::string m_Interval_ac_aa_ptz;
    std::string m_Duration_ac_aa_ptz;
    std::string m_PositionIndex1_ac_aa_ptz;
    // The motion settings of the same answer. The output and PTZ actions repeat names used in the
    // input part; the code _mda in the member name keeps them apart.
    std::string m_Enable_ac_mda;
    std::string m_BlockCount_ac_mda;
    std::string m_BlockConfig_ac_mda;
    std::string m_Sensitivity_ac_mda;
    std::string m_AlarmThreshold_ac_mda;
    std::string m_DayNightSwitch_ac_mda;
    std::string m_NightSensitivity_ac_mda;
    std::string m_NightAlarmThreshold_ac_mda;
    std::string m_NightStartTime_ac_mda;
    std::string m_NightEndTime_ac_mda;
    std::string m_Enable_ac_mda_aoa;
    std::string m_PortIndex_ac_mda_aoa;
    std::string m_ChannelType_ac_mda_aoa;
    std::string m_TriggerType_ac_mda_aoa;
    std::string m_Duration_ac_mda_aoa;
    std::string m_Enable_ac_mda_ptz;
    std::string m_ActionType_ac_mda_ptz;
    std::string m_Interval_ac_mda_ptz;
    std::string m_WalkCount_ac_mda_ptz;
    std::string m_PositionIndex1_ac_mda_ptz;
    std::string m_PositionIndex2_ac_mda_ptz;
    std::string m_PositionIndex3_ac_mda_ptz;
    // Splitting an entry at the semicolons gives the day at index 0, the start at 1 and the end at
    // 2. A reset empties the list, so an empty list can mean no time span or no answer yet.
    QStringList m_EnableTimeList_ac_ia_ac;   // Day;StartTime;EndTime per TimeSpan
    QStringList m_EnableTimeList_ac_mda;

    // ---- answer 700: record configuration (the schedule list is declared apart)
    std::string m_LocalEnable_rc;
    // The dispatcher parses answer 700 without refreshing a page, so these values become visible
    // only when a page next reads the store.
    std::string m_StorageSequence_rc;
    std::string m_RemoteEnable_rc;
    std::string m_MountParam_rc;
    std::string m_StoragePolicy_rc;
    std::string m_RecordFileSize_rc;
    std::string m_Stream_rc_sr;
    std::string m_FileFormat_rc_sr;
    std::string m_MediaType_rc_sr;
    std::string m_LocalStore_rc_sr;
    std::string m_RemoteStore_rc_sr;
    std::string m_JpegInterval_rc_sr;
    std::string m_FtpUpload_rc_sr;
    std::string m_EmailUpload_rc_sr;
    QStringList m_EnableTimeList_rc_sr;      // Day;StartTime;EndTime per TimeSpan
    // The blocks _mdr, _iar and _lr hold the same nine attributes, and _mdc, _iac and _lc the same
    // six. A change made to one block usually has to be repeated in its siblings.
    std::string m_Stream_rc_mdr;
    std::string m_FileFormat_rc_mdr;
    std::string m_MediaType_rc_mdr;
    std::string m_PreRecordTime_rc_mdr;
    std::string m_RecordTime_rc_mdr;
    std::string m_LocalStore_rc_mdr;
    std::string m_RemoteStore_rc_mdr;
    std::string m_FtpUpload_rc_mdr;
    std::string m_EmailUpload_rc_mdr;
    std::string m_PreTakeTime_rc_mdc;
    std::string m_TotalTakeTime_rc_mdc;
    std::string m_LocalStore_rc_mdc;
    std::string m_RemoteStore_rc_mdc;
    std::string m_FtpUpload_rc_mdc;
    std::string m_EmailUpload_rc_mdc;
    std::string m_Stream_rc_iar;
    std::string m_FileFormat_rc_iar;
    std::string m_MediaType_rc_iar;
    std::string m_PreRecordTime_rc_iar;
    std::string m_RecordTime_rc_iar;
    std::string m_LocalStore_rc_iar;
    std::string m_RemoteStore_rc_iar;
    std::string m_FtpUpload_rc_iar;
    std::string m_EmailUpload_rc_iar;
    std::string m_PreTakeTime_rc_iac;
    std::string m_TotalTakeTime_rc_iac;
    std::string m_LocalStore_rc_iac;
    std::string m_RemoteStore_rc_iac;
    std::string m_FtpUpload_rc_iac;
    std::string m_EmailUpload_rc_iac;
    std::string m_Stream_rc_lr;
    std::string m_FileFormat_rc_lr;
    std::string m_MediaType_rc_lr;
    std::string m_PreRecordTime_rc_lr;
    std::string m_RecordTime_rc_lr;
    std::string m_LocalStore_rc_lr;
    std::string m_RemoteStore_rc_lr;
    std::string m_FtpUpload_rc_lr;
    std::string m_EmailUpload_rc_lr;
    std::string m_PreTakeTime_rc_lc;
    std::string m_TotalTakeTime_rc_lc;
    std::string m_LocalStore_rc_lc;
    std::string m_RemoteStore_rc_lc;
    std::string m_FtpUpload_rc_lc;
    std::string m_EmailUpload_rc_lc;

    // ---- answer 1402: region and line-crossing detection
    std::string m_Enable_sc_rd;
    // The endings _rd and _cbd carry the same 33 attributes, one set for each kind of detection.
    // They share one group, and the dispatcher refreshes page 252 twice, with 0 and then with 1.
    std::string m_DetectionAttr_sc_rd;
    std::string m_DetectionSens_sc_rd;
    std::string m_LightAudioAlarmStartTime_sc_rd;
    std::string m_LightAudioAlarmEndTime_sc_rd;
    std::string m_LightAlarmEnable_sc_rd;
    std::string m_AudioAlarmEnable_sc_rd;
    std::string m_AlarmTime_sc_rd;
    std::string m_ShowAlarmCount_sc_rd;
    std::string m_ShowAlarmLine_sc_rd;
    std::string m_VideoResolution_sc_rd;
    std::string m_MaxCoordinateCapability_sc_rd;
    std::string m_LineCoordinatesNum_sc_rd;
    std::string m_LineCoordinates_sc_rd;
    // The members with Def in their name are stored beside the plain ones and do not stand in for
    // them: m_DetectionSens_sc_rd and m_DefDetectionSens_sc_rd are two values, with the range as a
    // third.
    std::string m_DefDetectionSensRange_sc_rd;
    std::string m_DefLightdurationRange_sc_rd;
    std::string m_DefAudioAlarmTimesRange_sc_rd;
    std::string m_DefDetectionSens_sc_rd;
    std::string m_DefLightduration_sc_rd;
    std::string m_DefAudioAlarmTimes_sc_rd;
    std::string m_Lightduration_sc_rd;
    std::string m_LightScheduleMode_sc_rd;
    std::string m_AudioAlarmTimes_sc_rd;
    std::string m_AudioScheduleMode_sc_rd;
    std::string m_LightAlarmPeriodNum_sc_rd;
    std::string m_LightAlarmPeriod_sc_rd;
    std::string m_AudioAlarmPeriodNum_sc_rd;
    std::string m_AudioAlarmPeriod_sc_rd;
    std::string m_DefEnable_sc_rd;
    std::string m_DefLightAlarmEnable_sc_rd;
    std::string m_DefLightScheduleMode_sc_rd;
    std::string m_DefAudioAlarmEnable_sc_rd;
    std::string m_DefAudioScheduleMode_sc_rd;
    // Second half of the region group. Being in the same group, it is reset together with the
    // first half, even if the new answer turns out to carry only one of them.
    std::string m_Enable_sc_cbd;
    std::string m_DetectionAttr_sc_cbd;
    std::string m_DetectionSens_sc_cbd;
    std::string m_LightAudioAlarmStartTime_sc_cbd;
    std::string m_LightAudioAlarmEndTime_sc_cbd;
    std::string m_LightAlarmEnable_sc_cbd;
    std::string m_AudioAlarmEnable_sc_cbd;
    std::string m_AlarmTime_sc_cbd;
    std::string m_ShowAlarmCount_sc_cbd;
    std::string m_ShowAlarmLine_sc_cbd;
    std::string m_VideoResolution_sc_cbd;
    std::string m_MaxCoordinateCapability_sc_cbd;
    std::string m_LineCoordinatesNum_sc_cbd;
    std::string m_LineCoordinates_sc_cbd;
    std::string m_DefDetectionSensRange_sc_cbd;
    std::string m_DefLightdurationRange_sc_cbd;
    std::string m_DefAudioAlarmTimesRange_sc_cbd;
    std::string m_DefDetectionSens_sc_cbd;
    std::string m_DefLightduration_sc_cbd;
    std::string m_DefAudioAlarmTimes_sc_cbd;
    std::string m_Lightduration_sc_cbd;
    std::string m_LightScheduleMode_sc_cbd;
    std::string m_AudioAlarmTimes_sc_cbd;
    std::string m_AudioScheduleMode_sc_cbd;
    std::string m_LightAlarmPeriodNum_sc_cbd;
    std::string m_LightAlarmPeriod_sc_cbd;
    std::string m_AudioAlarmPeriodNum_sc_cbd;
    std::string m_AudioAlarmPeriod_sc_cbd;
    std::string m_DefEnable_sc_cbd;
    std::string m_DefLightAlarmEnable_sc_cbd;
    std::string m_DefLightScheduleMode_sc_cbd;
    std::string m_DefAudioAlarmEnable_sc_cbd;
    std::string m_DefAudioScheduleMode_sc_cbd;

    // ---- answer 1412: vehicle shape detection
    std::string m_Enable_sc_vr;
    // The _vr and _vcb sets have 30 attributes each. They match the region sets less three: the
    // common light and audio start time, its end time, and the alarm time.
    std::string m_DetectionAttr_sc_vr;
    std::string m_DetectionSens_sc_vr;
    std::string m_LightAlarmEnable_sc_vr;
    std::string m_Lightduration_sc_vr;
    std::string m_LightAlarmPeriod_sc_vr;
    std::string m_LightAlarmPeriodNum_sc_vr;
    std::string m_LightScheduleMode_sc_vr;
    std::string m_AudioAlarmEnable_sc_vr;
    std::string m_AudioAlarmTimes_sc_vr;
    std::string m_AudioAlarmPeriodNum_sc_vr;
    std::string m_AudioAlarmPeriod_sc_vr;
    std::string m_AudioScheduleMode_sc_vr;
    std::string m_ShowAlarmCount_sc_vr;
    std::string m_ShowAlarmLine_sc_vr;
    std::string m_VideoResolution_sc_vr;
    std::string m_MaxCoordinateCapability_sc_vr;
    std::string m_LineCoordinatesNum_sc_vr;
    std::string m_LineCoordinates_sc_vr;
    std::string m_DefEnable_sc_vr;
    std::string m_DefDetectionSens_sc_vr;
    std::string m_DefDetectionSensRange_sc_vr;
    std::string m_DefLightAlarmEnable_sc_vr;
    std::string m_DefLightduration_sc_vr;
    std::string m_DefLightdurationRange_sc_vr;
    std::string m_DefLightScheduleMode_sc_vr;
    std::string m_DefAudioAlarmEnable_sc_vr;
    std::string m_DefAudioAlarmTimes_sc_vr;
    std::string m_DefAudioAlarmTimesRange_sc_vr;
    std::string m_DefAudioScheduleMode_sc_vr;
    // Refreshed along with the _vr set: answer 1412 calls page 258 with 10 and then with 11.
    std::string m_Enable_sc_vcb;
    std::string m_DetectionAttr_sc_vcb;
    std::string m_DetectionSens_sc_vcb;
    std::string m_LightAlarmEnable_sc_vcb;
    std::string m_Lightduration_sc_vcb;
    std::string m_LightAlarmPeriod_sc_vcb;
    std::string m_LightAlarmPeriodNum_sc_vcb;
    std::string m_LightScheduleMode_sc_vcb;
    std::string m_AudioAlarmEnable_sc_vcb;
    std::string m_AudioAlarmTimes_sc_vcb;
    std::string m_AudioAlarmPeriodNum_sc_vcb;
    std::string m_AudioAlarmPeriod_sc_vcb;
    std::string m_AudioScheduleMode_sc_vcb;
    std::string m_ShowAlarmCount_sc_vcb;
    std::string m_ShowAlarmLine_sc_vcb;
    std::string m_VideoResolution_sc_vcb;
    std::string m_MaxCoordinateCapability_sc_vcb;
    std::string m_LineCoordinatesNum_sc_vcb;
    std::string m_LineCoordinates_sc_vcb;
    std::string m_DefEnable_sc_vcb;
    std::string m_DefDetectionSens_sc_vcb;
    std::string m_DefDetectionSensRange_sc_vcb;
    std::string m_DefLightAlarmEnable_sc_vcb;
    std::string m_DefLightduration_sc_vcb;
    std::string m_DefLightdurationRange_sc_vcb;
    std::string m_DefLightScheduleMode_sc_vcb;
    std::string m_DefAudioAlarmEnable_sc_vcb;
    std::string m_DefAudioAlarmTimes_sc_vcb;
    std::string m_DefAudioAlarmTimesRange_sc_vcb;
    std::string m_DefAudioScheduleMode_sc_vcb;
    // This push schedule uses QString while the rest of the answer uses std::string. It has four
    // start and end pairs, the first without a number, followed by 1, 2 and 3.
    QString m_OfflinePush_sc_vsapt;
    QString m_ScheduleMode_sc_vsapt;
    QString m_AlarmStartTime_sc_vsapt;
    QString m_AlarmEndTime_sc_vsapt;
    QString m_AlarmStartTime1_sc_vsapt;
    QString m_AlarmEndTime1_sc_vsapt;
    QString m_AlarmStartTime2_sc_vsapt;
    QString m_AlarmEndTime2_sc_vsapt;
    QString m_AlarmStartTime3_sc_vsapt;
    QString m_AlarmEndTime3_sc_vsapt;

    // ---- answer 1417: human form detection
    std::string m_Enable_sc_hfd;
    // One flat set of text values in a single field list, shown by page 255. Unlike the region and
    // vehicle sets it has no line coordinates, and it alone has a file size for the alarm sound.
    std::string m_DefEnable_sc_hfd;
    std::string m_ShowAlarmCount_sc_hfd;
    std::string m_DetectionSens_sc_hfd;
    std::string m_DefDetectionSens_sc_hfd;
    std::string m_DefDetectionSensRange_sc_hfd;
    std::string m_LightAlarmEnable_sc_hfd;
    std::string m_DefLightAlarmEnable_sc_hfd;
    std::string m_Lightduration_sc_hfd;
    std::string m_DefLightduration_sc_hfd;
    std::string m_DefLightdurationRange_sc_hfd;
    std::string m_LightScheduleMode_sc_hfd;
    std::string m_DefLightScheduleMode_sc_hfd;
    std::string m_LightAlarmPeriodNum_sc_hfd;
    std::string m_LightAlarmPeriod_sc_hfd;
    std::string m_AudioAlarmEnable_sc_hfd;
    std::string m_DefAudioAlarmEnable_sc_hfd;
    std::string m_AudioAlarmTimes_sc_hfd;
    std::string m_DefAudioAlarmTimes_sc_hfd;
    std::string m_DefAudioAlarmTimesRange_sc_hfd;
    std::string m_AudioScheduleMode_sc_hfd;
    std::string m_DefAudioScheduleMode_sc_hfd;
    std::string m_AudioAlarmPeriodNum_sc_hfd;
    std::string m_AudioAlarmPeriod_sc_hfd;
    std::string m_AudioAlarmFileSize_sc_hfd;

    // ---- answer 1522: human alarm
    int m_Enable_hac_ha = 0;
    // Switches, counts and modes are ints here, while the older detection answers keep them as
    // text. Each of the six blocks has its own ending, but one group covers all of them, so they
    // are reset together.
    int m_DetectionSens_hac_ha = 0;
    int m_OfflinePush_hac_ha = 0;
    int m_AlarmShow_hac_ha = 0;
    int m_Enable_hac_la = 0;
    int m_duration_hac_la = 0;
    int m_ScheduleMode_hac_la = 0;
    // The pairs of this block are numbered from 0 to 3, as they are for _aa and _ia. The blocks
    // _ta and _apt leave the first pair unnumbered, so code that builds or copies these names must
    // not assume one pattern.
    QString m_AlarmStartTime0_hac_la;
    QString m_AlarmEndTime0_hac_la;
    QString m_AlarmStartTime1_hac_la;
    QString m_AlarmEndTime1_hac_la;
    QString m_AlarmStartTime2_hac_la;
    QString m_AlarmEndTime2_hac_la;
    QString m_AlarmStartTime3_hac_la;
    QString m_AlarmEndTime3_hac_la;
    int m_Enable_hac_aa = 0;
    int m_AlarmTimes_hac_aa = 0;
    int m_ScheduleMode_hac_aa = 0;
    QString m_AlarmStartTime0_hac_aa;
    QString m_AlarmEndTime0_hac_aa;
    QString m_AlarmStartTime1_hac_aa;
    QString m_AlarmEndTime1_hac_aa;
    QString m_AlarmStartTime2_hac_aa;
    QString m_AlarmEndTime2_hac_aa;
    QString m_AlarmStartTime3_hac_aa;
    QString m_AlarmEndTime3_hac_aa;
    int m_Enable_hac_ta = 0;
    int m_ScheduleMode_hac_ta = 0;
    // First of four pairs although it has no number; m_AlarmStartTime1_hac_ta is the second.
    QString m_AlarmStartTime_hac_ta;
    QString m_AlarmEndTime_hac_ta;
    QString m_AlarmStartTime1_hac_ta;
    QString m_AlarmEndTime1_hac_ta;
    QString m_AlarmStartTime2_hac_ta;
    QString m_AlarmEndTime2_hac_ta;
    QString m_AlarmStartTime3_hac_ta;
    QString m_AlarmEndTime3_hac_ta;
    // This block has a schedule mode but no enable member, unlike the light, audio, track and _ia
    // blocks.
    int m_ScheduleMode_hac_apt = 0;
    QString m_AlarmStartTime_hac_apt;
    QString m_AlarmEndTime_hac_apt;
    QString m_AlarmStartTime1_hac_apt;
    QString m_AlarmEndTime1_hac_apt;
    QString m_AlarmStartTime2_hac_apt;
    QString m_AlarmEndTime2_hac_apt;
    QString m_AlarmStartTime3_hac_apt;
    QString m_AlarmEndTime3_hac_apt;
    int m_Enable_hac_ia = 0;
    int m_ScheduleMode_hac_ia = 0;
    QString m_AlarmStartTime0_hac_ia;
    QString m_AlarmEndTime0_hac_ia;
    QString m_AlarmStartTime1_hac_ia;
    QString m_AlarmEndTime1_hac_ia;
    QString m_AlarmStartTime2_hac_ia;
    QString m_AlarmEndTime2_hac_ia;
    QString m_AlarmStartTime3_hac_ia;
    QString m_AlarmEndTime3_hac_ia;

    // ---- answer 1407: face recognition
    QString m_Enable_hfr;
    // All values are QString, counts and switches included. Answer 1407 fills them and the
    // dispatcher then refreshes page 253.
    QString m_DetectionSens_hfr;
    QString m_DefDetectionSens_hfr;
    QString m_LightAlarmEnable_hfr;
    QString m_AudioAlarmEnable_hfr;
    QString m_AlarmTime_hfr;
    QString m_ShowFaceBox_hfr;
    QString m_ShowAlarmLine_hfr;
    QString m_VideoResolution_hfr;
    QString m_LineCoordinatesNum_hfr;
    QString m_LineCoordinates_hfr;
    QString m_AnalysisPeriodNum_hfr;
    QString m_AnalysisPeriod_hfr;
    QString m_LightAlarmPeriodNum_hfr;
    QString m_LightAlarmPeriod_hfr;
    QString m_AudioAlarmPeriodNum_hfr;
    QString m_AudioAlarmPeriod_hfr;

    // ---- answer 1429: high-altitude parabola
    int m_Enable_c_hap = 0;
    // Ints except for the resolution and the coordinates. The count of line coordinates is a
    // number here but text in the other detection blocks, so code shared between them needs a
    // conversion.
    int m_DetectionSens_c_hap = 0;
    int m_ShowTrackLine_c_hap = 0;
    int m_ShowAlarmLine_c_hap = 0;
    int m_MaxCoordinateCapability_c_hap = 0;
    int m_LineCoordinatesNum_c_hap = 0;
    QString m_VideoResolution_c_hap;
    QString m_LineCoordinates_c_hap;

    // ---- answer 1404: vehicle analysis
    QString m_Enable_va;
    // Filled by 1404 and shown by page 254. The analysis, light and audio periods each come as a
    // count and a text, two separate members that must be read as a pair.
    QString m_VirtualLoopEnable_va;
    QString m_LightAlarmEnable_va;
    QString m_AudioAlarmEnable_va;
    QString m_AlarmTime_va;
    QString m_ShowAlarmLine_va;
    QString m_VideoResolution_va;
    QString m_LineCoordinatesNum_va;
    QString m_LineCoordinates_va;
    QString m_AnalysisPeriodNum_va;
    QString m_AnalysisPeriod_va;
    QString m_LightAlarmPeriodNum_va;
    QString m_LightAlarmPeriod_va;
    QString m_AudioAlarmPeriodNum_va;
    QString m_AudioAlarmPeriod_va;
    // The last three values belong together: the setting, the permitted range and the default.
    QString m_StrongLightSupprSens_va;
    QString m_StrongLightSupprSensRange_va;
    QString m_DefStrongLightSupprSens_va;

    // ---- answer 1520: IoT light
    int m_IotLightMode_rp = 0;
    // The start and end of the timed mode are texts and sit in a different field list from the
    // mode and the sensitivities.
    std::string m_IotTimingStart_rp;
    std::string m_IotTimingEnd_rp;
    int m_IotLightOnSensitivity_rp = 0;
    int m_IotLightOffSensitivity_rp = 0;
    // the device's defaults (kNoIotLightDefault: it gave none)
    int m_DefIotLightMode_rp = kNoIotLightDefault;
    // Using -1 keeps a default that was not given apart from a default of 0, so compare with
    // kNoIotLightDefault before using one. The plain members above start at 0 and offer no such
    // test.
    int m_DefIotLightOnSensitivity_rp = kNoIotLightDefault;
    int m_DefIotLightOffSensitivity_rp = kNoIotLightDefault;

    // ---- answer 1300: light
    int m_LightMode_lightc = 0;
    // Shown by page 306, which also serves the IoT light answer through a different slot,
    // onRefreshIotLightUI.
    int m_LightCtrl_lightc = 0;
    int m_LightVal_lightc = 0;
    std::string m_LightModeRange_lightc;

    // ---- answer 1201: hardware
    std::string m_AudioInputType_hardwarec;
    // Light mode and light value exist here as text and in the 1300 block as ints. They come from
    // different answers and belong to different groups, so neither updates the other.
    std::string m_LightSwitch_hardwarec;
    std::string m_LightMode_hardwarec;
    std::string m_LightVal_hardwarec;
    std::string m_SupportLightMode_hardwarec;
    std::string m_HWVersion_hardwarec;

    // Member groups, each reset as a whole when another device's answer is
    // about to write it.
    enum MemberGroup {
        // The enumerators count up from 0 and serve as indexes into m_groupOwner, so they must
        // stay without explicit values or gaps.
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
        GroupVideoCapture,     // 501 but its advanced encoding
        GroupAdvanceEncode,    // 501, and 500's two H.265+ switches
        GroupMediaConfig,      // 500 but the H.265+ switches
        GroupInputAlarm,       // 800
        GroupMotionAlarm,      // 800
        GroupRecord,           // 700
        GroupRegionDetection,  // 1402
        GroupVehicleShape,     // 1412
        GroupHumanForm,        // 1417
        GroupHumanAlarm,       // 1522
        GroupFaceRecognition,  // 1407
        GroupParabola,         // 1429
        GroupVehicleAnalysis,  // 1404
        GroupIotLight,         // 1520
        GroupLight,            // 1300
        GroupHardware,         // 1201
        // Has to remain last: its value, 37 with the present groups, is the length of
        // m_groupOwner. It is not a group itself, and resetGroup does nothing for it.
        GroupCount
    };
    // The log-in handle that last wrote a group (kNoOwner: none yet).
    static constexpr int64_t kNoOwner = INT64_MIN;
    // Comparing the result with its own log-in handle tells a page whether the group holds its
    // device's values. The index is not checked, so GroupCount would read past the end of the
    // array.
    int64_t groupOwner(MemberGroup group) const { return m_groupOwner[size_t(group)]; }

private:
    using Parser = int (RemoteConfigStore::*)(const char *text);
    // One row of the table in findRoute. Several rows may name the same group, but the search
    // returns the first row with a matching command, so a second row for a command would have no
    // effect.
    struct Route
    {
        int command;
        Parser parser;                    // null: answered -1 (its format is not read yet)
        std::vector<MemberGroup> groups;  // what the parser can write
    };
    // The pointer refers to a static table: it stays valid, must not be deleted, and is null for
    // an unknown command. The command has to be masked to its low 24 bits beforehand.
    static const Route *findRoute(int command);

    // Resets a group only when it passes from one handle to another, then records the new owner.
    // Parsers rely on this having run and do not need to clear old values of another device
    // themselves.
    void claimGroups(const std::vector<MemberGroup> &groups, int64_t loginHandle);
    void resetGroup(MemberGroup group);

    // All parsers share one signature so that a Route can hold any of them. Call them through
    // parseResponse: a direct call would skip claimGroups and could mix the values of two devices.
    // The text carries no length and is read up to its terminating zero.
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
    int parseMediaCode(const char *text);
    // The parser behind answer 500. Besides the media members it can write part of
    // GroupAdvanceEncode, which is why its route names two groups.
    int dealMediaPrivateHideConfigXml(const char *text);
    int parseLightConfig(const char *text);
    int parseHardwareConfig(const char *text);
    int parseAlarmConfig(const char *text);
    int parseRecordConfig(const char *text);
    int parseRegionDetection(const char *text);
    int parseVehicleShapeConfig(const char *text);
    int parseHumanFormDetection(const char *text);
    int parseHumanAlarmConfig(const char *text);
    int parseHumanFaceRecognition(const char *text);
    int parseHighAltitudeParabolic(const char *text);
    int parseVehicleAnalysis(const char *text);
    int parseIotLightConfig(const char *text);

    // Indexed by MemberGroup and filled with kNoOwner by the constructor. The marker is INT64_MIN
    // rather than 0, so a handle of 0 can still be recorded as an owner.
    std::array<int64_t, GroupCount> m_groupOwner;
};

#endif
