// The main window's timers, the hand-over of the live streams to playback,
// and the orderly stop when the window closes or the user changes.
#include "mainwindow.h"

#include "dravikimpl.h"

#include "deviceregistry.h"
#include "lanloginqueue.h"
#include "devinfo.h"
#include "logger.h"
#include "platformrelogin.h"
#include "playbackpages.h"
#include "recordschedule.h"
#include "sdkcore.h"
#include "systemutils.h"

#include <dravik.h>

#include <QCloseEvent>
#include <QTimerEvent>

// Timer ids are matched here to the window's delayed work, the live layout is restored or given up
// for playback, and the client is shut down in a fixed order. Timers meant to fire once are
// stopped before their work, since Qt repeats them otherwise; the data-plan and LAN log-in timers
// are left running. m_loginType selects the platform or the LAN path in recovery and in shutdown.
// m_liveReleasedForReplay holds back the cloud recovery once playback has the streams, and
// m_closing keeps closeEvent from stopping everything twice.
void MainWindow::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    if (id == 0)
        return;
    if (id == m_comboInfoTimer) {
        onGetComboInfoTimer();
    } else if (id == m_lanLoginTimer) {
        loginLanDevices();
    } else if (id == m_recoverPlayTimer) {
        stopTimer(m_recoverPlayTimer);
        if (m_loginType == 0)
            restoreRecentPlayWhenReady();
        else
            recoverLiveLayout();
    } else if (id == m_defaultGroupTimer) {
        stopTimer(m_defaultGroupTimer);
        m_live.playDefaultGroup();
        m_live.setTreeEnabled(true);
    } else if (id == m_watchdogTimer) {
        stopTimer(m_watchdogTimer);
        startWatchdog();
    } else if (id == m_repairPatrolTimer) {
        onRepairPatrolTimer();
    }
}

// The three saved view values are applied after the streams are asked for, and also when the cloud
// recovery is skipped because playback holds the streams. Only the value 1 switches a mode on.
void MainWindow::recoverLiveLayout()
{
    if (m_loginType == 1) {
        if (!m_liveReleasedForReplay)
            m_live.recoverRecentlyPlayStatusCloud(0);
    } else {
        m_live.recoverRecentlyPlayStatus();
        m_live.setTreeEnabled(true);
    }
    if (m_liveView.values[0] == 1)
        m_live.setFullScreen(true);
    if (m_liveView.values[1] == 1) {
        // The running flag is put to a known state first, because togglePatrol takes no argument
        // saying which way to go.
        m_live.setConsolePatrolRunning(false);
        m_live.togglePatrol();
    }
    if (m_liveView.values[2] == 1)
        m_live.toggleDisplayMode();
}

void MainWindow::onTimer_RecoverRecentlyPlayStatus()
{
    if (m_loginType == 1 && !m_liveReleasedForReplay)
        m_live.recoverRecentlyPlayStatusCloud(0);
}

// The stream callback is redirected and local replay stopped even when no live view exists. The
// released flag is set only if there is one to give up.
void MainWindow::releaseLiveViewForReplay()
{
    // The platform streams now go to the playback layer.
    QX_SetRealDataCallBack(&DravikImpl::RealData_CB_Cloud);
    if (m_localPlayback)
        m_localPlayback->stopAllReplay();
    if (m_live.exists()) {
        m_liveReleasedForReplay = true;
        m_live.setHeldForRecovery(true);
        m_live.stopAllPreview();
        m_live.switchPatrolOff();
    }
}

void MainWindow::logoutLanDevices()
{
    if (!g_sdkCore || !g_sdkCore->registry())
        return;
    DeviceRegistry *registry = g_sdkCore->registry();
    DeviceRegistry::DeviceMap devices;
    registry->getDevices(devices);
    // The loop walks a local map, so removals from the registry do not disturb the iterator. The
    // record is used for the log-out and for its channel count before its own entry is removed.
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        DRV_DEV_INFO *record = it.value();
        if (!record)
            continue;
        g_sdkCore->logout(record);
        // Channel 0 is the recorder itself and its channels count from 1: with a channelCount of
        // 4, the keys for channels 1 to 4 are removed.
        if (isNvrDevice(record) && record->channel == 0) {
            for (int ch = 1; ch <= record->channelCount; ++ch)
                registry->removeChannel(channelKey(it.key(), ch));
        }
        registry->removeDevice(it.key());
    }
}

// Playback, recording and previews end while the session still exists, then the session is closed,
// and the SDK core goes last because the LAN log-out needs its registry.
void MainWindow::stopAll()
{
    if (m_localPlayback)
        m_localPlayback->closeReplayWindow();
    if (m_remotePlayback)
        m_remotePlayback->closeReplayWindow();
    // Schedules stop recording; their stored running flag stays, so they
    // start again at the next start.
    if (m_recordSchedule)
        m_recordSchedule->stopAllSchedules();
    m_live.saveAndStopAllPreview();
    if (m_loginType == 1) {
        stopTimer(m_comboInfoTimer);
        // A log-in under way ends first: it would leave a session behind.
        if (m_platformRelogin)
            m_platformRelogin->stop();
        QX_Logout();
    } else {
        logoutLanDevices();
    }
    m_closing = true;
    stopTimer(m_lanLoginTimer);
    if (m_lanLogins)
        m_lanLogins->stop();
    stopTimer(m_recoverPlayTimer);
    stopTimer(m_defaultGroupTimer);
    stopTimer(m_repairPatrolTimer);
    // Clearing the pointer matters as much as the delete: methods such as handlePlatformNotice and
    // onGetComboInfoTimer test it and return early once the core is gone.
    if (g_sdkCore) {
        g_sdkCore->uninit();
        delete g_sdkCore;
        g_sdkCore = nullptr;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The watchdog goes first, so that it does not start the client again.
    killWatchdog();
    // stopAll may already have run, for instance on a change of user; m_closing tells.
    if (!m_closing)
        stopAll();
    event->accept();
}
