#ifndef PAVOLEN_MAINWINDOW_LIVEVIEWBRIDGE_H
#define PAVOLEN_MAINWINDOW_LIVEVIEWBRIDGE_H

// The one place where the main window reaches into the live-view page: its
// device tree, video grid, console bar, PTZ panel and the NVR configuration
// window that the grid holds. Every call checks that the page exists.
//
// The device tree calls reach the page's tree, the console calls its
// console bar, the patrol and pane calls its grid. Without a page the calls
// whose effect is on the device records (data plan, network mode) still
// make it here.

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>

class MainView;
class MainviewDeviceList;
struct DRV_DEV_INFO;
struct DeviceEventMsg;
struct PlatformMsg;
struct PlayerEventMsg;

class LiveViewBridge
{
public:
    void setPage(MainView *page);
    MainView *page() const;
    bool exists() const { return !m_page.isNull(); }

    // ---- Page ----
    void updateDeviceItem(DRV_DEV_INFO *record);
    void updatePaneByDeviceId(const char *devId);
    void setDeviceComboInfo(DRV_DEV_INFO *record, int32_t tstcard, int32_t remind, int32_t comboType);
    void setNetWorkMode(DRV_DEV_INFO *record, int32_t mode);
    void stopAllPreview();
    void saveAndStopAllPreview();
    void funcEventCallBack(PlayerEventMsg *message);
    void setFullScreen(bool on);

    // ---- Device tree ----
    void addGroupItem(const QString &group);
    void addDeviceItem(DRV_DEV_INFO *record);
    void removeDeviceItem(DRV_DEV_INFO *record);
    void updateDeviceItemName(DRV_DEV_INFO *record);
    void onRecordScheduleStateChanged(const QString &schName, bool running);
    void addNvrChannelItems(DRV_DEV_INFO *record);
    void updateNvrChannelItems(DRV_DEV_INFO *record);
    int getChannelItemCount(DRV_DEV_INFO *record) const;
    void updateNvrChannelsFromList(int64_t loginHandle, const QByteArray &text);
    void onDevicesDeleted(DRV_DEV_INFO *records, int count);
    void getAllDevices(QList<DRV_DEV_INFO *> &out) const;
    void playDefaultGroup();
    void sortDefaultGroup();
    void setTreeEnabled(bool enabled);
    bool treeEnabled() const { return m_treeEnabled; }
    // False when there is no tree to show the hint in.
    bool showHint(const QString &text);
    QString lastHint() const { return m_lastHint; }
    // The answer 300 of this log-in came: the tree's "Remote configuration"
    // waits no longer.
    void endRemoteConfigWait(int64_t loginHandle);

    // ---- Video grid ----
    void stopDevicePreview(DRV_DEV_INFO *record);
    void onTalkbackStatus(DRV_DEV_INFO *record, DeviceEventMsg *message);
    void onTalkbackNotify(PlatformMsg *message);
    void resetPatrolPosition();
    void patrolNext(const QList<DRV_DEV_INFO *> &devices);
    // The grid's patrol state (the console's last toggle without a page).
    bool isPatrolRunning() const;
    // A running patrol starts again with the tree's devices, so that a new
    // interval takes effect.
    void restartPatrol();
    void recoverRecentlyPlayStatus();
    void recoverRecentlyPlayStatusCloud(int force);
    // The playback page holds (true) or gave back the live streams.
    void setHeldForRecovery(bool held);
    void onNvrChannelReply(int command, int64_t loginHandle, const QByteArray &text);
    // The NVR configuration window, when it is visible: hands it the answer
    // and returns true.
    bool forwardToNvrConfig(const QByteArray &text, int code);

    // ---- Console bar and PTZ panel ----
    void setConsolePatrolRunning(bool running) { m_consolePatrolFlag = running; }
    // Toggles the patrol by the console's flag.
    void togglePatrol();
    // Switches a running patrol off through the console's patrol button.
    void switchPatrolOff();
    void toggleDisplayMode();
    void onPtzResponse(DeviceEventMsg *message, bool forced);
    // The device's PTZ abilities arrived: an open PTZ panel on it follows.
    void onPtzAbilities(DRV_DEV_INFO *record);

private:
    MainviewDeviceList *deviceTree() const;

    QPointer<MainView> m_page;
    QPointer<MainviewDeviceList> m_stateSource; // the tree whose state changes reach the playback pages
    bool m_treeEnabled = true;
    bool m_patrolRunning = false;
    bool m_consolePatrolFlag = false;
    QString m_lastHint;
};

#endif
