// Start-up restore of the recently played layout: the panes are reopened
// once the devices they showed have answered their log-in, so that an NVR's
// channel records (made when the NVR reports its channels) exist and its
// saved channels are not passed over.
#include "mainwindow.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "sdkcore.h"

#include <chrono>

namespace {

// How long the restore waits for slow devices before it opens the panes
// anyway (a device still offline then is handed to its pane like any other).
constexpr int64_t kRecentPlayWaitMs = 12000;

int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool carriesLayout(const DRV_DEV_INFO *record)
{
    return record->recentPlayCode != 0 || record->recentPlayText[0] != '\0';
}

bool answered(const DeviceRegistry *registry, const DRV_DEV_INFO *record)
{
    if (record->online == 0)
        return false;
    if (record->online != 1 || !isNvrDevice(record))
        return true;
    DRV_DEV_INFO *channel = nullptr;
    registry->findBySerialAndChannel(record->serialId, 1, &channel);
    return channel != nullptr;
}

} // namespace

bool MainWindow::recentPlayDevicesReady()
{
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!registry)
        return true;
    const int64_t now = steadyMs();
    if (m_recentPlayWaitStart == 0)
        m_recentPlayWaitStart = now;
    DeviceRegistry::DeviceMap devices;
    registry->getDevices(devices);
    QByteArray waitingFor;
    for (const DRV_DEV_INFO *record : qAsConst(devices)) {
        if (record && record->channel == 0 && carriesLayout(record) && !answered(registry, record)) {
            waitingFor = fieldText(record->devId);
            break;
        }
    }
    if (waitingFor.isEmpty() || now - m_recentPlayWaitStart >= kRecentPlayWaitMs) {
        if (!waitingFor.isEmpty())
            writeLog(2, "restoring the live panes without waiting further for %s", waitingFor.constData());
        m_recentPlayWaitStart = 0;
        return true;
    }
    return false;
}
