#ifndef PAVOLEN_SHELL_MAINWINDOW_H
#define PAVOLEN_SHELL_MAINWINDOW_H

#include "systemconfigstore.h"

#include <QList>
#include <QMainWindow>
#include <QMutex>
#include <QString>

#include <array>
#include <functional>

class CDeviceManagement;
class CDeviceVideoPlayback;
class CLocalVideoPlayback;
class CSystemConfig;
class MainView;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTranslator;
class ToolPage;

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

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Builds menu, tabs and pages for loginType (0 local, 1 platform).
    void init(int loginType);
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
    // Loads the device list that a platform log-in stored (nothing to load
    // after a local log-in).
    void loadCloudDeviceList(const char *xml);

    int loginType() const { return m_loginType; }
    bool isClosing() const { return m_closing; }
    ToolPage *tab(int index) const;
    QWidget *page(int index) const;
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

    // Restarts the program after "Change user" (main installs
    // restartApplication; the window cannot reach the application object's
    // single-instance guard itself).
    static void setRestartHandler(std::function<void()> handler);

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
    // Live view (mainwindow_liveview.cpp)
    void handlePlayerEvent(class PavolenEvent *event);

    void buildForm();
    void createMenu();
    void createTabs();
    void logoutLanDevices();
    void stopTimer(int &id);
    void showNotAvailable(const QString &what);

    std::array<ToolPage *, kMaxTabs> m_tabs{};
    CDeviceManagement *m_deviceManagement = nullptr;
    CLocalVideoPlayback *m_localPlayback = nullptr;
    CDeviceVideoPlayback *m_remotePlayback = nullptr;
    QWidget *m_recordSchedule = nullptr;
    CSystemConfig *m_systemConfig = nullptr;
    MainView *m_mainView = nullptr;
    bool m_closing = false;
    bool m_install = false;
    bool m_leftPressed = false;
    QPoint m_pressOffset;
    QMutex m_deviceListLock;
    std::array<QWidget *, kMaxTabs> m_pageSlots{};
    int m_currentPage = 0;
    int m_availableWidth = 0;
    int m_availableHeight = 0;
    bool m_maximized = true;
    int m_remoteConfigChannel = -1;
    QMenu *m_menu = nullptr;
    std::array<QAction *, 6> m_actions{};
    int m_comboInfoTimer = 0;
    int m_lanLoginTimer = 0;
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

// Process-wide values of the main window.
extern MainWindow *mainWindowInstance; // receiver of the main window's events
extern char platformAccountKey[256];   // owner key of the account's NVR channel names
extern QString appFolder;              // the application folder
extern int renderMode;                 // 1 Direct3D 9 (software surface), 0 OpenGL

#endif
