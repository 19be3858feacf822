// Fuzz target: arbitrary bytes as the answers of a camera to a real
// configuration dialog (on the offscreen platform), every page registered.
// The first two bytes (little-endian) name the page chosen in the tree
// before the answer (a number that is no page: one of the pages), the next
// two the answer's command (a command the dialog does not dispatch: one of
// those it does), the fifth its result byte; the rest is the answer's text,
// read as the device layer hands it on: up to its first NUL.
#include "devicecapability.h"
#include "fuzzsupport.h"
#include "qnvrwebmessagebox.h"
#include "remoteconfiggeometry.h"
#include "remoteconfigsetting.h"

#include <QRect>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// A handle no device holds: every request the pages send fails at once.
constexpr int64_t kHandle = 9001;

constexpr uint16_t kCommands[] = {202,  203,  204,  205,  206,  223,  305,  315,  316,  325,  326,  335,
                                  336,  500,  501,  600,  620,  700,  800,  1002, 1005, 1012, 1019, 1026,
                                  1027, 1030, 1031, 1096, 1201, 1206, 1300, 1402, 1404, 1407, 1412, 1417,
                                  1429, 1520, 1522, 1700};

bool dispatched(int command)
{
    for (const uint16_t c : kCommands) {
        if (c == command)
            return true;
    }
    return false;
}

struct Dialog
{
    RemoteConfigSetting *dialog = nullptr;
    std::vector<int> pages;

    Dialog()
    {
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
        // Every capability the devices announce, but none of those that take
        // a page away: every page is built.
        QByteArray keys;
        DeviceCapability probe;
        for (const char *key : {"audio_support", "schedule_record", "picture_capture", "ptz_control",
                                "RegionDet_V1", "CrossDet_V1", "HumanFormDet_V1", "FaceAnalysis",
                                "VehicleAnalysis", "VehicleRegionDet", "VehicleCrossDet", "gpio_input",
                                "gpio_output", "video_mask", "SupportAlgorithmService", "SUPPORT_GB28181",
                                "P2P_ONE_LINK", "HWCFG_INFO_IPC", "iot_light_control", "AudioCfg_V1",
                                "iot_ptz_track", "SUPPORT_IOALARM", "OfflinePushMsg", "iot_humanoid_alarm",
                                "MEDIA_ADVANCE_CONFIG_SUPPORT", "LightBoard_LightCtrl_IPC", "wifi_ap"}) {
            if (probe.flag(key))
                keys += QByteArray(key) + ',';
        }
        DeviceCapability capability;
        capability.parseSystemConfig(kHandle, ("<RESPONSE_PARAM SystemConfigString=\"" + keys + "\" />").constData());
        capability.parseAlgorithmList(
            kHandle, "<Algorithms><ls><algorithmId>HA</algorithmId><install>1</install></ls></Algorithms>");
        deviceCapabilityMap().insert(kHandle, capability);
        dialog = new RemoteConfigSetting(nullptr, kHandle, -1);
        dialog->setGeometry(remoteConfigGeometry(QRect(0, 0, 1366, 728)));
        dialog->setDevice(kHandle, -1);
        for (int id = 0; id < 1000; ++id) {
            if (dialog->pageIndex(id).isValid())
                pages.push_back(id);
        }
    }
};

Dialog &dialog()
{
    fuzzsupport::offscreenApplication();
    static Dialog *d = new Dialog; // lives to the end, as the dialog of the running client does
    return *d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5)
        return 0;
    Dialog &d = dialog();
    const int pageNumber = data[0] | data[1] << 8;
    int page = d.pages.empty() ? -1 : d.pages[size_t(pageNumber) % d.pages.size()];
    for (const int id : d.pages) {
        if (id == pageNumber)
            page = id;
    }
    int command = data[2] | data[3] << 8;
    if (!dispatched(command))
        command = kCommands[size_t(command) % (sizeof kCommands / sizeof kCommands[0])];
    const uint32_t code = uint32_t(data[4]) << 24 | uint32_t(command);
    const QByteArray text = fuzzsupport::text(data + 5, size - 5);

    if (page >= 0)
        d.dialog->onTreeViewTreeClicked(d.dialog->pageIndex(page));
    d.dialog->onConfigResponse(text.constData(), code, kHandle);
    QNvrWebMessageBox::clearTestRecords();
    return 0;
}
