// Start-up restore of the recently played layout: the panes are reopened
// once the devices they showed have answered their log-in, so that an NVR's
// channel records (made when the NVR reports its channels) exist and its
// saved channels are not passed over. The device events drive the wait; a
// give-up timer ends it for devices that never answer.
#include "mainwindow.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "liveclock.h"
#include "logger.h"
#include "sdkcore.h"

namespace {

// How long the restore waits for slow devices before it opens the panes
// anyway (a device still offline then is handed to its pane like any other).
constexpr int kRecentPlayWaitMs = 12000;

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

QByteArray MainWindow::recentPlayWaitingFor() const
{
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!registry)
        return QByteArray();
    DeviceRegistry::DeviceMap devices;
    registry->getDevices(devices);
    for (const DRV_DEV_INFO *record : qAsConst(devices)) {
        if (record && record->channel == 0 && carriesLayout(record) && !answered(registry, record))
            return fieldText(record->devId);
    }
    return QByteArray();
}

void MainWindow::restoreRecentPlayWhenReady()
{
    if (recentPlayWaitingFor().isEmpty()) {
        recoverLiveLayout();
        return;
    }
    if (!m_recentPlayGiveUp) {
        m_recentPlayGiveUp = new LiveTimer(kRecentPlayWaitMs, this);
        connect(m_recentPlayGiveUp, &LiveTimer::timeout, this, [this] {
            const QByteArray waitingFor = recentPlayWaitingFor();
            if (!waitingFor.isEmpty())
                writeLog(2, "restoring the live panes without waiting further for %s", waitingFor.constData());
            recoverLiveLayout();
        });
    }
    m_recentPlayGiveUp->start();
}

void MainWindow::recheckRecentPlayDevices()
{
    if (!m_recentPlayGiveUp || !m_recentPlayGiveUp->isActive() || !recentPlayWaitingFor().isEmpty())
        return;
    m_recentPlayGiveUp->stop();
    recoverLiveLayout();
}
