// The main window's event routing: every PavolenEvent meant for the main
// window arrives here, from the SDK core's callbacks (posted, with a heap
// payload this window owns from then on) and from the pages (mostly sent).
#include "mainwindow.h"

#include "csysbasicconfig.h"

#include "cdevicemanagement.h"
#include "csystemconfig.h"
#include "devinfo.h"
#include "logger.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "recordschedule.h"
#include "sdkcore.h"

#include <QMutexLocker>

#include <cstring>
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
        if (m_deviceManagement)
            m_deviceManagement->removeDevices(records, int(e->value()));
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
    if (!m_recordSchedule || !key)
        return;
    const QString devices = QString::fromUtf8(key, int(strnlen(key, 1024)));
    // The lock is never held while a dialog runs: its nested event loop may
    // deliver another locked event (the patrol step) to this window.
    QMutexLocker lock(&m_deviceListLock);
    if (value != 1) {
        m_recordSchedule->stopDeviceSchedules(devices);
        return;
    }
    QStringList names;
    if (g_sdkCore && g_sdkCore->recorder())
        g_sdkCore->recorder()->getScheduleNames(names);
    lock.unlock();
    ScheduleChoiceDialog dialog(nullptr);
    dialog.setScheduleList(names);
    if (dialog.run() != 1 || !m_recordSchedule)
        return;
    const QString schedule = dialog.currentSchedule();

    lock.relock();
    const int elsewhere = m_recordSchedule->countDevicesInOtherSchedules(devices, schedule);
    if (elsewhere > 0) {
        lock.unlock();
        QNvrWebMessageBox box;
        box.setTitle(tr("Hint"));
        box.setCancelVisible(true);
        box.setText(tr("%1 devices in the group already exist in other policies. \nIf you continue to enable all "
                       "videos, conflicting devices in other policies will be removed")
                        .arg(elsewhere));
        if (box.exec() != 1 || !m_recordSchedule)
            return;
        lock.relock();
        m_recordSchedule->removeDevicesFromOtherSchedules(devices, schedule);
    }
    m_recordSchedule->onRecordScheduleToStop(schedule, 0);
    m_recordSchedule->selectSchedule(schedule);
    QPair<int, int> added{0, 0};
    m_recordSchedule->addDevicesToSchedule(added, devices);
    lock.unlock();
    if (added.second > added.first)
        showInformation(tr("Hint"), tr("The device in the policy has reached the upper limit(%1)").arg(20), this);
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
    // Re-addressing devices under a running patrol would chase moving streams.
    m_live.switchPatrolOff();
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
    // The decoder failed: decode in software from now on.
    if (CSystemConfig *settings = systemConfig(); settings && settings->basicPage())
        settings->basicPage()->disableHwAccel();
    m_live.funcEventCallBack(message);
}
