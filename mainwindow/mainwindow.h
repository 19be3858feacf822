#ifndef PAVOLEN_MAINWINDOW_MAINWINDOW_H
#define PAVOLEN_MAINWINDOW_MAINWINDOW_H

#include "lansearchentry.h"
#include "liveviewbridge.h"
#include "systemconfigstore.h"

#include <netadapters.h>

#include <QList>
#include <QMainWindow>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CDeviceManagement;
class CDeviceVideoPlayback;
class CLocalVideoPlayback;
class CSystemConfig;
class LanLoginQueue;
class LiveTimer;
class MainView;
class PlatformRelogin;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QTranslator;
class RecordSchedule;
class RemoteConfigSetting;
class ToolPage;
struct DRV_DEV_INFO;
struct DeviceEventMsg;
struct DeviceResponseMsg;
struct PlatformMsg;
struct PlayerEventMsg;

// The client's one top-level window: a frameless window with an 80-pixel
// header (logo, navigation tabs, title buttons) and a page area below it in
// which exactly one page is visible. It is built before the log-in; init()
// builds the tabs and pages for the log-in type afterwards. It receives
// every PavolenEvent meant for the main window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kMaxTabs = 6;
    static constexpr int kHeaderHeight = 80;
    // The delay of a step of the start that runs in a pass of the event loop
    // of its own: a timer, not a posted call (a zero delay posts the call,
    // and posted calls run before any timer is due, so the steps would run
    // as one).
    static constexpr int kPassMs = 1;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Builds menu, tabs and the pages for loginType (0 local, 1 platform):
    // initPages then showPages. The program runs them in passes of the event
    // loop of their own, with page(0) between them.
    void init(int loginType);
    // Menu, style sheets, tabs, the playback and record schedule pages.
    void initPages(int loginType);
    // Shows the tabs and the current page (built now if need be); the pages
    // not built yet follow, each in a pass of its own (or when asked for).
    void showPages();
    // The start-up mode step: factory mode shows its dialog and the header
    // label before the log-in dialog.
    void initStartMode();
    void loadSettings();
    void loadTranslators(int language);
    void createLocalPages();
    void createPlatformPages();
    void layoutWidgets();
    int refreshTabs();
    void showCurrentPage();
    int tabCount() const { return m_loginType == 1 ? 3 : 6; }
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int index) { m_currentPage = index; }
    bool isFactoryMode() const;
    // Shows another page; always 0.
    int switchPage(int index);
    // Stops everything and releases the SDK core (close and change user).
    void stopAll();

    int loginType() const { return m_loginType; }
    bool isClosing() const { return m_closing; }
    ToolPage *tab(int index) const;
    // The page of a tab; one not built yet is built now (null beyond the
    // tabs, and after destroyPages).
    QWidget *page(int index);
    QMenu *menu() const { return m_menu; }
    QList<QAction *> menuActions() const;
    QLabel *factoryModeLabel() const { return m_lbFactorymodetips; }
    QPushButton *closeButton() const { return m_btnClose; }
    QPushButton *maxButton() const { return m_btnMax; }
    QPushButton *minButton() const { return m_btnMin; }
    QPushButton *menuButton() const { return m_btnMenu; }
    int availableWidth() const { return m_availableWidth; }
    int availableHeight() const { return m_availableHeight; }
    // Tests describe screens the machine does not have.
    void setAvailableSize(int width, int height);
    const AutoLoginRecord &autoLoginCopy() const { return m_autoLogin; }

    // Helpers (mainwindow_helpers.cpp): delete the tabs and every page and
    // clear their pointers; set bootAutomaticFlag and the Boot Automatic
    // check mark from the automatic log-in copy; re-read the screen's
    // available size.
    void destroyPages();
    void syncBootAutomaticAction();
    void refreshScreenGeometry();

    // Restarts the program after "Change user" (main installs
    // restartApplication; the window cannot reach the application object's
    // single-instance guard itself).
    static void setRestartHandler(std::function<void()> handler);

    // Window frame, lock screen and the dialogs of the menu
    // (mainwindow_frame.cpp, mainwindow_dialogs.cpp).
    void hitTestEdge(const QPoint &globalPos);
    void applyWindowFlags();
    int resizeEdge() const { return m_resizeEdge; }
    bool isMaximizedByFrame() const { return m_maximized; }
    // Tests describe screens the machine does not have: the available
    // geometry of the screen under the pointer and the desktop's size.
    void setFrameScreens(const QRect &available, const QSize &desktop);
    void runLockScreen();
    void runPasswordModify();
    void runAbout();
    CSystemConfig *systemConfig();
    CDeviceManagement *deviceManagement();
    // ---- Event routing, device list, configuration answers, platform
    // notices, LAN import and repair, timers and shut-down
    // (mainwindow_events/devices/config/platform/import/lanrepair/lifecycle.cpp) ----
    // Devices added (1007; the caller keeps the array), deleted (1008) and
    // edited (1009): 0, or -1 for a null array or count < 1.
    int handleDevicesAdded(DRV_DEV_INFO *records, int count);
    int handleDevicesDeleted(const DRV_DEV_INFO *records, int count);
    int handleDevicesEdited(const DRV_DEV_INFO *records, int count);
    // The log-in pass after a local log-in.
    void loginLanDevices();
    // Device event (1006): 0; -1 no SDK core or null message; -2 no record
    // for the handle. Frees the message.
    int handleDeviceEvent(DeviceEventMsg *message);
    int addChannelRecords(DRV_DEV_INFO *device);
    int updateChannelStates(DRV_DEV_INFO *device);
    void updatePlayerChannelStates(const DRV_DEV_INFO *device, int channels);
    // Configuration answer (1010): 0 forwarded, -1 stopped early. Frees it.
    int handleConfigResponse(DeviceResponseMsg *message);
    int applyCapabilityFlags(const DeviceResponseMsg *message);
    void openRemoteConfig(int64_t loginHandle, int channel);
    void openRemoteConfigByHandle(int64_t key);
    void forwardConfigResponse(const DeviceResponseMsg *message);
    RemoteConfigSetting *remoteConfigDialog() const;
    // Platform notice (1018): 0, -1 without an SDK core. Frees it.
    int handlePlatformNotice(PlatformMsg *message);
    // Parses the account's device list; null parses the stored list text.
    void loadCloudDeviceList(const PlatformMsg *message);
    void applySharePermissions(const PlatformMsg *message);
    void handleComboInfo(const PlatformMsg *message);
    void handleNetWorkMode(const PlatformMsg *message);
    void handlePlatformCapability(const PlatformMsg *message);
    void onGetComboInfoTimer();
    // The device library lost the platform session (notice 9001): the cloud
    // devices go offline and the account logs in again, with growing waits
    // (mainwindow_platformloss.cpp).
    void onPlatformLost(const QByteArray &reason);
    PlatformRelogin *platformRelogin() const { return m_platformRelogin; }
    // LAN import: 1 done (the caller owns *records, delete[]); -1 nothing
    // found; -2 no usable local interface.
    int importLanSearch(DRV_DEV_INFO **records, int *count);
    // Stores the records' rows: 0; -1 for a null array or count < 1; the
    // database's failure otherwise (logged and shown).
    int saveDevicesToDb(DRV_DEV_INFO *records, int count);
    void addCloudDevice(DRV_DEV_INFO *record, int channelCount);
    void handlePlatformDeviceStatus(const char *key, bool online);
    void setDeviceOnline(const char *key, bool online);
    void setNvrOnline(const char *key, bool online);
    void setComboInfo(DRV_DEV_INFO *record, int32_t tstcard, int32_t remind, int32_t comboType);
    void updateDeviceNetworkMode(DRV_DEV_INFO *record, int32_t mode);
    void refreshDeviceViews(DRV_DEV_INFO *record);
    // The device at the record's address reports `serial`, that of another
    // listed device: the record stays offline and logged out with the state
    // that says so, and logs in again after the retry time.
    void refuseOtherDevice(DRV_DEV_INFO *record, const QByteArray &serial);
    static constexpr int kOtherDeviceRetryMs = 10000;
    static void setOtherDeviceRetryMs(int ms); // tests
    // The device learnt its serial id (it had `previous`, empty or
    // provisional): the player-device layer takes it under the serial.
    void publishLearntSerial(DRV_DEV_INFO *record, const QByteArray &previous);
    bool repairLanAddresses(int *count);
    // The records of a LAN import, after the re-addressing: new devices are
    // stored and added, known ones moved to their new address; a device
    // whose address a listed or an earlier found device has is left out
    // (named for the operator). The number added or moved.
    int addImportedDevices(DRV_DEV_INFO *records, int count);
    void onRepairPatrolTimer();
    void releaseLiveViewForReplay();
    // Playback pages: the live view's electronic zoom and the platform
    // streams handed to remote playback (mainwindow_playback.cpp).
    void connectPlaybackPages();
    LiveViewBridge &liveView() { return m_live; }
    bool manyDevices() const { return m_manyDevices; }
    const QList<LanSearchEntry> &otherSegmentList() const { return m_otherSegment; }
    const QList<LanSearchEntry> &conflictList() const { return m_conflicts; }
    bool hasStoredDeviceList() const { return !m_storedDeviceList.isEmpty(); }

    // Seams of the modal steps of the LAN repair (tests, and the device
    // pages once they exist): the ten-second count-down (1 ran out, 0
    // closed early) and a re-addressing dialog for a work list.
    using CountDownRunner = std::function<int(QWidget *parent)>;
    using ReaddressRunner = std::function<void(QWidget *parent, const QString &title,
                                               const QList<LanSearchEntry> &work, DRV_DEV_INFO *records, int count)>;
    using LocalNetProvider = std::function<void(std::vector<NetAdapterInfo> &list)>;
    static void setCountDownRunner(CountDownRunner runner);
    static void setReaddressRunner(ReaddressRunner runner);
    static void setLocalNetProvider(LocalNetProvider provider);
    // Milliseconds of a monotonic clock for the data-plan schedule (tests).
    static void setClock(std::function<int64_t()> clock);

signals:
    void recordScheduleToStop(QString schName, int reason);

protected:
    void timerEvent(QTimerEvent *event) override;
    void customEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onBtnCloseClicked();
    void onBtnMaxClicked();
    void onBtnMinClicked();
    void onBtnMenuClicked();
    void onActBootAutomatic();
    void onActLockScreen();
    void onActChangeUser();
    void onActModifyPassword();
    void onActAbout();
    void onClipvan();
    void onTimer_RecoverRecentlyPlayStatus();
    void slotSearchTimeout();

private:
    // ---- Pages (mainwindow.cpp) ----
    // Builds the page of tab `index` (hidden, placed once the window is
    // laid out); the page, or null beyond the tabs of the log-in type.
    QWidget *buildPage(int index);
    // Builds the first page not built yet, and asks for the next pass.
    void buildNextPage();
    QRect pageRect() const;
    void placePage(QWidget *page);
    // The platform account's key for the NVR channel names of this session.
    void startPlatformSession();

    // ---- Local recording (mainwindow_recording.cpp) ----
    // Routes the record manager's storage stops to recordScheduleToStop and
    // its device item refreshes (asked for on recording threads) to the
    // live view, queued into the GUI thread.
    void connectRecordManager();
    void disconnectRecordManager();
    static void refreshDeviceItemQueued(DRV_DEV_INFO *record);

    // ---- Record schedule page (mainwindow_recordschedule.cpp) ----
    void connectRecordSchedule();

    // ---- Patrol (mainwindow_patrol.cpp) ----
    // The local settings page; saving its patrol settings restarts a
    // running patrol.
    CSystemConfig *createSystemConfig();

    void buildForm();
    void createMenu();
    void createTabs();
    void logoutLanDevices();
    void stopTimer(int &id);
    QRect innerGlobalRect() const;
    QRect screenUnderPointer() const;
    QSize desktopSize() const;

    // ---- Event routing, device list, notices, repair (mainwindow_*.cpp) ----
    void logInAndPublish(DRV_DEV_INFO *record, const TimeSyncConfig &sync, bool addTreeItem = false);
    DRV_DEV_INFO *replaceForNewAddress(DRV_DEV_INFO *record, const DRV_DEV_INFO &edited, bool multiChannel);
    void removeChannelRecords(DRV_DEV_INFO *device, int count);
    void sendLoginFollowUps(DRV_DEV_INFO *record);
    // A new log-in of a record that another device answered for: the
    // channel records and the player device take its handle.
    void logInAgain(DRV_DEV_INFO *record);
    void handleGroupRecording(const char *key, int64_t value);
    void handlePatrolStep();
    void handleOneClickAdd();
    // A known device found at another address: its stored row, record,
    // tree item, page row and player device follow it there.
    void moveKnownDevice(DRV_DEV_INFO *known, const DRV_DEV_INFO &found);
    // Tells the operator which found devices the import left out.
    void showImportLeftOut();
    // Says why a LAN search brought no device (a result of importLanSearch).
    void showSearchFailure(int result);
    // The stored device list could not be read: asks whether to keep the
    // file as it is (nothing is stored over it) or to start a new list with
    // the rows still readable, a copy of the whole file kept beside it. True
    // when the new list is loaded.
    bool setUnreadableDevicesAside();
    void handlePlayerEvent(PlayerEventMsg *message);
    void recoverLiveLayout();
    void showInformation(const QString &title, const QString &text, QWidget *parent);
    DRV_DEV_INFO *registryRecord(const QString &key) const;
    static int64_t nowMs();
    static void readLocalNetInfo(std::vector<NetAdapterInfo> &list);

    LiveViewBridge m_live;
    QPointer<RemoteConfigSetting> m_remoteConfig;
    bool m_remoteConfigOpen = false;
    bool m_manyDevices = false;
    bool m_liveReleasedForReplay = false;
    int m_recoverPlayTimer = 0;
    // ---- Recently played layout at start-up (mainwindow_recentplay.cpp) ----
    // Restores the layout once every device that carries it has answered its
    // log-in (an NVR also with its channel records): at once when they have,
    // else at the device event that completes them, at the latest when the
    // wait gives up.
    void restoreRecentPlayWhenReady();
    // A device event changed what the restore waits for.
    void recheckRecentPlayDevices();
    // The devId the restore still waits for; empty when none.
    QByteArray recentPlayWaitingFor() const;
    LiveTimer *m_recentPlayGiveUp = nullptr; // on the live clock
    int m_defaultGroupTimer = 0;
    int m_repairPatrolTimer = 0;
    QTimer *m_searchTimer = nullptr;
    int m_searchPosition = 0;
    std::vector<NetAdapterInfo> m_localNets;
    QList<LanSearchEntry> m_otherSegment;
    QList<LanSearchEntry> m_conflicts;
    QStringList m_importLeftOut; // why found devices were not added, for the operator
    QByteArray m_storedDeviceList;
    // The platform logged in again after a loss: the list and the streams
    // are asked for anew.
    void onPlatformBack();
    PlatformRelogin *m_platformRelogin = nullptr; // from the first loss on
    QByteArray m_storedSharePermissions;

    std::array<ToolPage *, kMaxTabs> m_tabs{};
    CDeviceManagement *m_deviceManagement = nullptr;
    CLocalVideoPlayback *m_localPlayback = nullptr;
    CDeviceVideoPlayback *m_remotePlayback = nullptr;
    RecordSchedule *m_recordSchedule = nullptr;
    CSystemConfig *m_systemConfig = nullptr;
    MainView *m_mainView = nullptr;
    bool m_closing = false;
    bool m_install = false;
    bool m_leftPressed = false;
    QPoint m_pressOffset;
    int m_resizeEdge = 8;
    QRect m_frameScreen;
    QSize m_frameDesktop;
    QMutex m_deviceListLock;
    std::array<QWidget *, kMaxTabs> m_pageSlots{};
    bool m_pagesWanted = false; // from init or a builder until destroyPages
    int m_currentPage = 0;
    int m_availableWidth = 0;
    int m_availableHeight = 0;
    bool m_maximized = true;
    int m_remoteConfigChannel = -1;
    QMenu *m_menu = nullptr;
    std::array<QAction *, 6> m_actions{};
    int m_comboInfoTimer = 0;
    int m_lanLoginTimer = 0;
    LanLoginQueue *m_lanLogins = nullptr; // the log-in pass, spread over passes of the event loop
    int m_loginType = 0;
    int m_watchdogTimer = 0;
    QList<QTranslator *> m_translators;
    AutoLoginRecord m_autoLogin{};
    LiveViewState m_liveView{};

    QWidget *m_centralWidget = nullptr;
    QPushButton *m_btnMin = nullptr;
    QPushButton *m_btnMax = nullptr;
    QPushButton *m_btnClose = nullptr;
    QPushButton *m_btnMenu = nullptr;
    QLabel *m_lblImage = nullptr;
    QLabel *m_lbFactorymodetips = nullptr;
};

// Texts of the platform's XML notices (mainwindow_helpers.cpp): the text of
// the element's first child node, and the text of its first child element
// named exactly `name`; "" when there is none.
class TiXmlElement;
QString elementText(const TiXmlElement *element);
QString childElementText(const TiXmlElement *element, const char *name);

// Process-wide values of the main window.
extern MainWindow *mainWindowInstance; // receiver of the main window's events
extern char platformAccountKey[256];   // owner key of the account's NVR channel names
extern QString appFolder;              // the application folder
extern int renderMode;                 // 1 Direct3D 9 (software surface), 0 OpenGL

#endif
