/*
 * Describes the dialog's pages as rows that tie an id to a creator, a title and a gate on the
 * device's capabilities. The rows live in one modifiable table that the functions of PageTable
 * read, and replaceCreator writes to that same table, so a swap is visible to later readers. Two
 * separate lists of ids give the creation and registration orders. Both name each row's id exactly
 * once, so a new page needs a row and an entry in each list.
 */
#include "pagetable.h"

#include "pages/alarmpages.h"
#include "pages/mediapages.h"
#include "pages/networkpages.h"
#include "pages/systempages.h"

#include <QtGlobal>

namespace {

// Ignores the capability so that pages with a parent-only constructor still fit the
// PageRow::Creator signature.
template <class Page>
RemoteCfg_Widget *make(QWidget *parent, DeviceCapability *)
{
    return new Page(parent);
}

// For pages whose constructor also wants the capability record. Rows using this creator set
// takesCapability to true and the others set it to false, so the two must be changed together.
template <class Page>
RemoteCfg_Widget *makeWithCapability(QWidget *parent, DeviceCapability *capability)
{
    return new Page(parent, capability);
}

// These gates are plain functions because PageRow::Gate is a function pointer. Each looks only at
// the record it is given.
bool p2p(const DeviceCapability &c) { return c.p2p_function_config; }
bool gb28181(const DeviceCapability &c) { return c.SUPPORT_GB28181; }
bool gpioInput(const DeviceCapability &c) { return c.gpio_input; }
// The exact opposite of humanoidAlarm: a device with iot_humanoid_alarm passes the gate of page
// 256 and fails that of 201, and any other device the reverse.
bool motion(const DeviceCapability &c) { return !c.iot_humanoid_alarm; }
// One of the four flags is enough, so the page can be registered for a device that has only region
// or only crossing detection.
bool humanRegionCross(const DeviceCapability &c)
{
    return c.RegionDetection || c.CrossBoundaryDetection || c.RegionDet_V1 || c.CrossDet_V1;
}
bool face(const DeviceCapability &c) { return c.FaceAnalysis; }
bool plate(const DeviceCapability &c) { return c.VehicleAnalysis; }
bool humanForm(const DeviceCapability &c) { return c.HumanFormDet_V1; }
bool humanoidAlarm(const DeviceCapability &c) { return c.iot_humanoid_alarm; }
bool parabola(const DeviceCapability &c) { return c.hasHighParabola(); }
bool vehicleShape(const DeviceCapability &c) { return c.VehicleRegionDet || c.VehicleCrossDet; }
bool pictureCapture(const DeviceCapability &c) { return c.picture_capture; }
bool audio(const DeviceCapability &c) { return c.audio_support; }
bool fillLight(const DeviceCapability &c)
{
    return c.LightBoard_DoublePWM_IPC || c.LightBoard_SinglePWM_IPC || c.LightBoard_LightCtrl_IPC
        || c.iot_light_control;
}
bool privacyMask(const DeviceCapability &c) { return c.video_mask; }
bool logPage(const DeviceCapability &c) { return c.log; }

// Returned by non-const reference so that replaceCreator can edit it. Callers should hold rows()
// by reference: a QVector copy shares the data, and the next non-const walk here would detach the
// table into a new buffer, leaving pointers from row() on the old one.
QVector<PageRow> &table()
{
    // Identify a page by id, not by title: 252, 255 and 256 share "Humanoid detection" and differ
    // in their gates. QT_TRANSLATE_NOOP only marks a title, and the literal itself is the
    // translation key, so even the trailing space in "Account manage " counts. Rows 252 to 258 are
    // the ones that set gateCreates.
    static QVector<PageRow> rows = {
        {100, &make<NW_NetWorkStatus_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Network Status"), nullptr, false, false},
        {101, &makeWithCapability<NW_Ethernet_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Ethernet Setup"), nullptr, false, true},
        {105, &make<NW_Ptz_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Cloudhost Config"), &p2p, false, false},
        {108, &makeWithCapability<NW_Meida_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "MediaStream Setup"), nullptr, false, true},
        {111, &make<NW_GB28181_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "GB28181 Setup"), &gb28181, false, false},
        {200, &make<AL_IOInput_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "IO Input Alarm"), &gpioInput, false, false},
        {201, &make<AL_MoveDetect_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Motion Alarm"), &motion, false, false},
        {252, &make<AL_HumanDetRegionCross_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Humanoid detection"), &humanRegionCross, true, false},
        {253, &make<AL_FaceRec_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Face recognition"), &face, true, false},
        {254, &make<AL_LicensePlate_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "License Plate Recognition"), &plate, true, false},
        {255, &make<AL_HumanDetection_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Humanoid detection"), &humanForm, true, false},
        {256, &make<AL_HumanoidAlarm_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Humanoid detection"), &humanoidAlarm, true, false},
        {257, &make<AL_HighParabola_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "High altitude parabola"), &parabola, true, false},
        {258, &make<AL_VehicleDetRegionCoss_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Vehicle shape detection"), &vehicleShape, true, false},
        {300, &makeWithCapability<MD_VideoCollect_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Video Capture"), nullptr, false, true},
        {301, &make<MD_TimeTitle_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Time and Title"), nullptr, false, false},
        {302, &makeWithCapability<MD_VideoCode_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Video Encode"), nullptr, false, true},
        {303, &make<MD_PicCapture_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Picture Capture"), &pictureCapture, false, false},
        {304, &make<MD_AudioCollect_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Audio Capture"), &audio, false, false},
        {305, &make<MD_AudioCode_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Audio Encode"), &audio, false, false},
        {306, &make<MD_FillLight_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Light setting"), &fillLight, false, false},
        {307, &make<MD_PrivacyHide_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Privacy Mask"), &privacyMask, false, false},
        {308, &make<MD_MediaStatus_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Media Info"), nullptr, false, false},
        {500, &make<SY_Account_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Account manage "), nullptr, false, false},
        {501, &makeWithCapability<SY_ClockTime_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Time Setup"), nullptr, false, true},
        {502, &make<SY_DevLanguage_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Devices Language"), nullptr, false, false},
        {503, &make<SY_Log_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Log Setup"), &logPage, false, false},
        {504, &make<SY_SystemMaintain_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "System Maintain"), nullptr, false, false},
        {505, &make<SY_TimeMaintain_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Regular Maintain"), nullptr, false, false},
        {506, &make<SY_VersionInfor_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Device Info"), nullptr, false, false},
        // Registered for every device; its tree group needs HWCFG_INFO_IPC or HWCFG_INFO_IOT.
        {700, &make<HW_Audio_Board_Input_Widget>, QT_TRANSLATE_NOOP("RemoteConfigSetting", "Audio board input"), nullptr, false, false},
    };
    return rows;
}

} // namespace

namespace PageTable {

const QVector<PageRow> &rows()
{
    return table();
}

// Returns null for an unknown id. The pointer leads into the live table, so it also shows a
// creator that is replaced later.
const PageRow *row(int id)
{
    for (const PageRow &r : table()) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

const QVector<int> &creationOrder()
{
    // Differs from the registration order: page 305 is created sixth but registered twentieth.
    static const QVector<int> order = {101, 100, 111, 105, 108, 305, 304, 308, 303, 307, 301, 302, 300, 306,
                                       252, 253, 254, 255, 256, 257, 258, 200, 201, 500, 501, 502, 503, 504,
                                       505, 506, 700};
    return order;
}

const QVector<int> &registrationOrder()
{
    // Moving an id here moves its page in the stack. Note that 258 comes before 257, unlike in the
    // creation order.
    static const QVector<int> order = {101, 100, 105, 111, 108, 252, 253, 254, 255, 256, 258, 257, 200, 201,
                                       300, 301, 302, 303, 304, 305, 306, 307, 308, 500, 501, 502, 503, 504,
                                       505, 506, 700};
    return order;
}

bool isSmartAnalysisPage(int id)
{
    // Covers the same ids as the rows with gateCreates set, so a page added to that group outside
    // this range would not be recognised.
    return id >= 252 && id <= 258;
}

PageRow::Creator replaceCreator(int id, PageRow::Creator creator)
{
    for (PageRow &r : table()) {
        if (r.id == id) {
            // The old creator is saved before it is overwritten, so a caller can restore it with a
            // second call. The gate, title and takesCapability stay as they were. For an unknown
            // id nothing changes and the result is null.
            const PageRow::Creator previous = r.create;
            r.create = creator;
            return previous;
        }
    }
    return nullptr;
}

} // namespace PageTable
