// The main window's event routing: every PavolenEvent meant for the main
// window arrives here, from the SDK core's callbacks (posted, with a heap
// payload this window owns from then on) and from the pages (mostly sent).
#include "mainwindow.h"

#include "csystemconfig.h"
#include "devinfo.h"
#include "logger.h"
#include "pavolenevent.h"
#include "sdkcore.h"

#include <QMutexLocker>

#include <memory>

void MainWindow::customEvent(QEvent *event)
{
    if (!PavolenEvent::isPavolenEvent(event))
        return;
    auto *e = static_cast<PavolenEvent *>(event);
    const int type = int(e->eventType());
    // The device array of 1007 is the one payload that the sender hands
    // over without the event owning it.
    std::unique_ptr<DRV_DEV_INFO[]> added(type == PE_DevicesAdded ? static_cast<DRV_DEV_INFO *>(e->data()) : nullptr);
    if (m_closing)
        return; // owned payloads go with the event
    switch (type) {
    case PE_SwitchPage:
        switchPage(int(e->intData()));
        break;
    case PE_DeviceEvent:
        if (auto message = e->takePayload<DeviceEventMsg>())
            handleDeviceEvent(message.release());
        break;
    case PE_DevicesAdded: {
        QMutexLocker lock(&m_deviceListLock);
        handleDevicesAdded(added.get(), int(e->value()));
        added.reset();
        m_live.resetPatrolPosition();
        break;
    }
    case PE_DevicesDeleted: {
        QMutexLocker lock(&m_deviceListLock);
        auto *records = static_cast<DRV_DEV_INFO *>(e->data());
        m_live.onDevicesDeleted(records, int(e->value()));
        handleDevicesDeleted(records, int(e->value()));
        m_live.resetPatrolPosition();
        break;
    }
    case PE_DevicesEdited: {
        QMutexLocker lock(&m_deviceListLock);
        handleDevicesEdited(static_cast<const DRV_DEV_INFO *>(e->data()), int(e->value()));
        break;
    }
    case PE_DeviceResponse:
        if (auto message = e->takePayload<DeviceResponseMsg>())
            handleConfigResponse(message.release());
        break;
    case PE_GroupRecording:
        handleGroupRecording(static_cast<const char *>(e->data()), e->value());
        break;
    case PE_PlatformMessage:
        if (auto message = e->takePayload<PlatformMsg>())
            handlePlatformNotice(message.release());
        break;
    case PE_PatrolStep:
        handlePatrolStep();
        break;
    case PE_LanAddressRepair:
        handleOneClickAdd();
        break;
    case PE_PlayerEvent:
        if (auto message = e->takePayload<PlayerEventMsg>())
            handlePlayerEvent(message.get());
        break;
    case PE_LensIndex:
        m_remoteConfigChannel = int(e->intData());
        break;
    default:
        break; // other types belong to other receivers
    }
}

void MainWindow::handleGroupRecording(const char *key, int64_t value)
{
    // Group recording works on the record schedules of the recording page;
    // until that page exists there is no schedule to switch.
    writeLog(2, "group recording %s for \"%s\": no record schedule page", value == 1 ? "on" : "off",
             key ? key : "");
}

void MainWindow::handlePatrolStep()
{
    if (m_currentPage != 0)
        return;
    QMutexLocker lock(&m_deviceListLock);
    QList<DRV_DEV_INFO *> devices;
    m_live.getAllDevices(devices);
    m_live.patrolNext(devices);
}

void MainWindow::handleOneClickAdd()
{
    switchPage(0);
    m_manyDevices = true;
    int count = 0;
    if (!repairLanAddresses(&count))
        return;
    m_manyDevices = count > 9;
    stopTimer(m_repairPatrolTimer);
    m_repairPatrolTimer = startTimer(3000, Qt::CoarseTimer);
}

void MainWindow::handlePlayerEvent(PlayerEventMsg *message)
{
    if (!message || message->type != 9)
        return;
    writeLog(1, "player port %d: the video decode thread failed", message->port);
    if (m_systemConfig) {
        // The decoder failed: decode in software from now on.
        BasicConfig basic{};
        if (getSysConfig(CfgBasic, &basic) == 0 && basic[BasicHwAccel] != 0) {
            basic[BasicHwAccel] = 0;
            setSysConfig(CfgBasic, &basic);
        }
    }
    m_live.funcEventCallBack(message);
}
