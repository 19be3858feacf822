/*
 * Builds the client's frameless main window in two stages and switches between its pages. The
 * constructor creates the header widgets, loads settings and translations and registers the window
 * for SDK events; init() later runs initPages and showPages once the log-in type is known. Pages
 * come from buildPage, which fills m_pageSlots on demand, while a chain of short timers builds the
 * rest after the window is shown. Tab indexes mean different pages for the two log-in types, so
 * m_loginType has to be set before tabs or pages are built. switchPage stops replays that must not
 * run beside the new page, then updates m_currentPage, from which the tabs and the visible page
 * are refreshed.
 */
#include "mainwindow.h"
#include "nvrconfiglivehooks.h"

#include "cdevicemanagement.h"
#include "devicemanagewidget.h"
#include "csystemconfig.h"
#include "deviceregistry.h"
#include "logger.h"
#include "loginsession.h"
#include "mainview.h"
#include "modetips.h"
#include "pavolenevent.h"
#include "playbackpages.h"
#include "qnvrwebmessagebox.h"
#include "recordschedule.h"
#include "remoteconfigsetting.h"
#include "sdkcore.h"
#include "skinhelper.h"
#include "skinpaths.h"
#include "systemutils.h"
#include "toolpage.h"

#include <dravik.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include <cstring>

MainWindow *mainWindowInstance = nullptr;
char platformAccountKey[256] = {};
QString appFolder;

namespace {

// The function-local static is constructed on first use, so a handler can be installed before any
// window exists.
std::function<void()> &restartHandler()
{
    static std::function<void()> handler;
    return handler;
}

// Width of one navigation tab. On a 1280-pixel screen six tabs of 145 start at x = 230 behind the
// logo and end at 1100, left of the title buttons, the first of which starts at 1203.
int tabWidthFor(int availableWidth)
{
    if (availableWidth >= 1280)
        return 145;
    if (availableWidth > 800)
        return 120;
    return 80;
}

} // namespace

// An empty function brings back the plain exit in onActChangeUser.
void MainWindow::setRestartHandler(std::function<void()> handler)
{
    restartHandler() = std::move(handler);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    installNvrConfigInLiveView();
    buildForm();
    mainWindowInstance = this;
    SdkCore::setEventReceiver(this);
    connectRecordManager();

    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(235, 235, 235));
    setPalette(pal);
    setAutoFillBackground(true);

    connect(m_btnClose, &QPushButton::clicked, this, &MainWindow::onBtnCloseClicked);
    connect(m_btnMax, &QPushButton::clicked, this, &MainWindow::onBtnMaxClicked);
    connect(m_btnMin, &QPushButton::clicked, this, &MainWindow::onBtnMinClicked);
    connect(m_btnMenu, &QPushButton::clicked, this, &MainWindow::onBtnMenuClicked);

    setWindowTitle(QCoreApplication::applicationName());
    // Set before the settings, translations and style sheets are loaded, because their paths start
    // with this folder.
    appFolder = SystemConfigStore::instance().applicationFolder();
    // The settings store is loaded once by start-up; a window built without
    // it (tests, tools) loads it here.
    if (!isSysConfigLoaded())
        loadSysConfig(appFolder);

    const QString skin = SkinPaths::mainWindowFolder();
    setButtonSkin(m_btnClose, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closA.png"),
                  QStringLiteral("mw_closeA.png"));
    setButtonSkin(m_btnMax, SkinMainWindow, QStringLiteral("mw_maxsize.png"), QStringLiteral("mw_maxsizeA.png"),
                  QStringLiteral("mw_maxsizeA.png"));
    setButtonSkin(m_btnMin, SkinMainWindow, QStringLiteral("mw_minsize.png"), QStringLiteral("mw_minsizeA.png"),
                  QStringLiteral("mw_minsizeA.png"));
    m_btnMenu->setIcon(QIcon(skin + QStringLiteral("mw_user.png")));
    // The user icon is drawn white on the dark header: no button face behind it.
    m_btnMenu->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none}"
                                            "QPushButton:hover{background:rgba(255,255,255,60)}"));
    m_lblImage->setPixmap(QPixmap(skin + QStringLiteral("login_logo.png")));

    m_remoteConfigChannel = -1;
    m_maximized = true;
    // Fills m_liveView and m_autoLogin, which the full-screen and autostart steps below read.
    loadSettings();
    loadTranslators(0);

    // setWindowFlags replaces the whole set of flags, so the stays-on-top flag has to be added
    // after this call.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    if (m_liveView.values[0] == 1) {
        // Left in full screen: the window comes back covering the screen,
        // above the other windows.
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        setWindowState(windowState() | Qt::WindowFullScreen);
    }

    m_centralWidget->setMouseTracking(true);
    m_leftPressed = false;
    refreshScreenGeometry();
    bootAutomaticFlag = m_autoLogin.startWithOs != 0;
    m_watchdogTimer = startTimer(60000, Qt::CoarseTimer);
    m_lbFactorymodetips->hide();
}

// Qt deletes the child widgets after this body has run, so the pages still exist while stopAll
// works. The event receiver and the global pointer are cleared only if they still name this
// window; a window created later may have taken them over.
MainWindow::~MainWindow()
{
    // A window that was never closed (tests, a log-in that was cancelled)
    // still releases the SDK core it may be holding.
    if (!m_closing && g_sdkCore)
        stopAll();
    if (SdkCore::eventReceiver() == this)
        SdkCore::setEventReceiver(nullptr);
    disconnectRecordManager();
    if (mainWindowInstance == this)
        mainWindowInstance = nullptr;
    for (QTranslator *translator : qAsConst(m_translators))
        QCoreApplication::removeTranslator(translator);
    // The translators are created without a parent, so this list is what owns them.
    qDeleteAll(m_translators);
}

// Creates the header widgets without placing them: their geometry comes from layoutWidgets, and
// the size set here lasts until initPages gives the window the available screen area.
void MainWindow::buildForm()
{
    setObjectName(QStringLiteral("MainWindowClass"));
    resize(738, 406);
    setMouseTracking(true);
    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(m_centralWidget);
    auto button = [this](const char *name) {
        auto *b = new QPushButton(m_centralWidget);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_btnMin = button("m_btnMin");
    m_btnMax = button("m_btnMax");
    m_btnClose = button("m_btnClose");
    m_btnMenu = button("m_btnMenu");
    m_lblImage = new QLabel(tr("Picture"), m_centralWidget);
    m_lblImage->setObjectName(QStringLiteral("m_lblImage"));
    m_lbFactorymodetips = new QLabel(m_centralWidget);
    m_lbFactorymodetips->setObjectName(QStringLiteral("m_lbFactorymodetips"));
    m_lbFactorymodetips->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lbFactorymodetips->setLayoutDirection(Qt::LeftToRight);
}

// Both records are reset first, so a failed read leaves default values and not those of an earlier
// load. renderMode changes only when the basic settings could be read.
void MainWindow::loadSettings()
{
    m_autoLogin = AutoLoginRecord{};
    m_liveView = LiveViewState{};
    getSysConfig(CfgAutoLoginRecord, &m_autoLogin);
    getSysConfig(CfgLiveView, &m_liveView);
    BasicConfig basic{};
    if (getSysConfig(CfgBasic, &basic) == 0)
        renderMode = basic[BasicVideoOutput];
}

// Picks the language and installs its files. During an installation the store's language type
// decides; otherwise, with settings loaded, the stored language does, or 1 if it cannot be read.
// The argument counts only when neither case applies. A file that fails to load is skipped, and
// its texts then appear as written in the source.
void MainWindow::loadTranslators(int language)
{
    SystemConfigStore &store = SystemConfigStore::instance();
    m_install = store.install();
    int l = language;
    QStringList files;
    if (m_install) {
        l = store.languageType();
    } else if (isSysConfigLoaded()) {
        l = 1;
        int stored = 0;
        if (getSysConfig(CfgLanguage, &stored) == 0)
            l = stored;
    }
    if (l == 0)
        files << appFolder + QStringLiteral("/pavolen_zh.qm") << appFolder + QStringLiteral("/translations/qt_zh_CN.qm");
    else if (l == 2)
        files << appFolder + QStringLiteral("/pavolen_turkey.qm");
    else
        // The forms whose source texts are Chinese read English from this
        // file; every other text is English in the source.
        files << appFolder + QStringLiteral("/pavolen_en.qm");
    for (const QString &file : qAsConst(files)) {
        auto *translator = new QTranslator;
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator);
            m_translators.append(translator);
        } else {
            delete translator;
        }
    }
    // Puts the language actually chosen back into the settings, so later readers of CfgLanguage
    // agree with the installed translators.
    setSysConfigNoSave(CfgLanguage, &l);
}

// The callback reloads the settings before it returns the mode flags, so m_autoLogin, and with it
// isFactoryMode, follows a change made during the step.
void MainWindow::initStartMode()
{
    StartModeStep::run(m_autoLogin.modeFlags,
                       [this] {
                           loadSettings();
                           return int(m_autoLogin.modeFlags);
                       },
                       m_lbFactorymodetips);
    layoutWidgets();
}

// One set bit out of FactoryBits is enough.
bool MainWindow::isFactoryMode() const
{
    return (m_autoLogin.modeFlags & StartModeStep::FactoryBits) != 0;
}

void MainWindow::init(int type)
{
    initPages(type);
    showPages();
}

void MainWindow::initPages(int type)
{
    // The menu's entries depend on the log-in type.
    m_loginType = type;
    createMenu();
    setGeometry(0, 0, m_availableWidth, m_availableHeight);
    // Before the pages are built: each widget is then polished once, with
    // the sheets, when it is first shown, instead of without them and again
    // when they come. The local playback page gives the whole program its
    // sheet; set later, it would polish every built widget again.
    if (type == 0)
        LocalVideoReplayWnd::applyStyleSheet();
    QFile css(appFolder + QStringLiteral("/replay.css"));
    // A sheet that cannot be opened gives an empty string, which leaves the window without a sheet
    // of its own.
    setStyleSheet(css.open(QIODevice::ReadOnly) ? QString::fromUtf8(css.readAll()) : QString());
    createTabs();
    m_maximized = true;
    layoutWidgets();
    // buildPage returns null until this is set, so it must precede the calls below.
    m_pagesWanted = true;
    // The playback pages list the player layer's devices from the first
    // log-in on; the record schedule page runs the schedules. The local
    // log-in's live page is built by showPages (or when asked for), the
    // device and settings pages in passes of the event loop of their own
    // afterwards, so that the window answers while they are built. The
    // platform's log-in builds its live page here, before its playback
    // page, in the order its pages always had.
    if (type == 1) {
        buildPage(0);
        buildPage(1);
        startPlatformSession();
        m_comboInfoTimer = startTimer(60000, Qt::CoarseTimer);
    } else {
        // For the local log-in these are local playback, remote playback and the record schedule.
        for (int index : {2, 3, 4})
            buildPage(index);
        m_lanLoginTimer = startTimer(300, Qt::CoarseTimer);
    }
}

void MainWindow::showPages()
{
    refreshTabs();
    showCurrentPage();
    // From here on loadTranslators follows the stored language and no longer the installation's.
    SystemConfigStore::instance().setInstall(false);
    // Starts the chain that builds the remaining pages; buildNextPage arms each further step
    // itself.
    QTimer::singleShot(kPassMs, this, &MainWindow::buildNextPage);
}

// Builds the menu once; a second call keeps the first menu. A log-in type other than 0 or 1 gets
// none, and the menu button then does nothing.
void MainWindow::createMenu()
{
    if (m_menu)
        return;
    if (m_loginType != 0 && m_loginType != 1)
        return;
    m_menu = new QMenu(this);
    auto add = [this](int index, const QString &text, void (MainWindow::*slot)()) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, slot);
        // The same index can hold different actions: 3 is the password entry for a local log-in
        // but About for the platform, where 4 and 5 stay null.
        m_actions[size_t(index)] = action;
        m_menu->addAction(action);
        return action;
    };
    QAction *boot = add(0, tr("Boot Automatic"), &MainWindow::onActBootAutomatic);
    boot->setCheckable(true);
    boot->setChecked(bootAutomaticFlag);
    add(1, tr("Lock screen"), &MainWindow::onActLockScreen);
    add(2, tr("Change user"), &MainWindow::onActChangeUser);
    if (m_loginType == 0) {
        add(3, tr("modify password"), &MainWindow::onActModifyPassword);
        add(4, tr("Clipvan"), &MainWindow::onClipvan);
        m_menu->addSeparator();
        add(5, tr("About"), &MainWindow::onActAbout);
    } else {
        m_menu->addSeparator();
        add(3, tr("About"), &MainWindow::onActAbout);
    }
}

// Leaves out the empty slots and the separators, so a platform log-in yields four actions and a
// local one six.
QList<QAction *> MainWindow::menuActions() const
{
    QList<QAction *> list;
    for (QAction *action : m_actions)
        if (action)
            list.append(action);
    return list;
}

// Creates the missing tabs, hidden until refreshTabs shows them, and goes back to the first page.
// With a tab width of 120, tab 2 starts at 230 + 2 * 120 = 470.
void MainWindow::createTabs()
{
    const int w = tabWidthFor(m_availableWidth);
    for (int i = 0; i < tabCount(); ++i) {
        if (m_tabs[size_t(i)])
            continue;
        auto *tab = new ToolPage(i, m_loginType, this);
        tab->setGeometry(230 + i * w, 0, w, kHeaderHeight);
        tab->relayout();
        tab->setAutoFillBackground(true);
        tab->hide();
        m_tabs[size_t(i)] = tab;
    }
    m_currentPage = 0;
}

// Builds all six pages in one go, without the menu, style sheets and timers of initPages. It
// relies on m_loginType being 0, since buildPage limits and translates the index by it.
void MainWindow::createLocalPages()
{
    createTabs();
    m_pagesWanted = true;
    for (int index : {2, 3, 0, 1, 4, 5})
        buildPage(index);
}

// Needs m_loginType to be 1 already: with 0, the same three indexes would give live view, device
// management and local playback.
void MainWindow::createPlatformPages()
{
    createTabs();
    m_pagesWanted = true;
    for (int index = 0; index < 3; ++index)
        buildPage(index);
    startPlatformSession();
}

// The one place where the tab pages are created. A page built earlier is returned as it is, so
// callers may ask repeatedly. Besides the slot, each case sets a typed pointer, which placePage
// compares to find the page's own layout method.
QWidget *MainWindow::buildPage(int index)
{
    if (!m_pagesWanted || index < 0 || index >= tabCount())
        return nullptr;
    if (QWidget *built = m_pageSlots[size_t(index)])
        return built;
    // The platform log-in has live view, remote playback and settings.
    static constexpr int kPlatformKinds[] = {0, 3, 5};
    // Turns the tab index into a page kind. Platform tab 2 becomes kind 5, the settings page,
    // while for a local log-in index and kind are equal.
    const int kind = m_loginType == 1 ? kPlatformKinds[index] : index;
    QWidget *page = nullptr;
    switch (kind) {
    case 0:
        page = m_mainView = new MainView(this);
        m_live.setPage(m_mainView);
        connectPlaybackPages();
        break;
    case 1:
        page = m_deviceManagement = new CDeviceManagement(this);
        // Passed as a query and not as a value, so the page sees the mode flags as they are when
        // it asks.
        m_deviceManagement->widget()->setFactoryModeQuery([this] { return isFactoryMode(); });
        break;
    case 2:
        page = m_localPlayback = new CLocalVideoPlayback(this);
        break;
    case 3:
        page = m_remotePlayback = new CDeviceVideoPlayback(this);
        break;
    case 4:
        page = m_recordSchedule = RecordSchedule::create(this);
        connectRecordSchedule();
        break;
    default:
        page = m_systemConfig = createSystemConfig();
        break;
    }
    page->hide();
    m_pageSlots[size_t(index)] = page;
    placePage(page); // the window's geometry may change later: layoutWidgets places it again
    return page;
}

// Builds one page per pass and arms the next. After a local initPages and showPages, slots 0, 2, 3
// and 4 are filled, so the first pass builds 1, the second 5, and the third finds nothing and ends
// the chain. Pages asked for in between are simply skipped, and clearing m_pagesWanted also ends
// it.
void MainWindow::buildNextPage()
{
    if (!m_pagesWanted)
        return;
    for (int i = 0; i < tabCount(); ++i) {
        if (!m_pageSlots[size_t(i)]) {
            buildPage(i);
            QTimer::singleShot(kPassMs, this, &MainWindow::buildNextPage);
            return;
        }
    }
}

QWidget *MainWindow::page(int index)
{
    return buildPage(index);
}

// Builds the settings page if need be; its tab is 2 for the platform and 5 for a local log-in. The
// result is null while pages are not wanted.
CSystemConfig *MainWindow::systemConfig()
{
    if (!m_systemConfig)
        buildPage(m_loginType == 1 ? 2 : 5);
    return m_systemConfig;
}

// The platform log-in has no tab for this page, so callers must be ready for null.
CDeviceManagement *MainWindow::deviceManagement()
{
    if (!m_deviceManagement && m_loginType != 1)
        buildPage(1);
    return m_deviceManagement;
}

// If the account query fails, platformAccountKey keeps its earlier content, and the registry is
// still given that key when it is not empty.
void MainWindow::startPlatformSession()
{
    char name[256] = {};
    char id[256] = {};
    char key[256] = {};
    if (QX_GetAccountInfo(name, id, key) == 0) {
        // The key is read as a C string below, so it must end within the buffer even if the call
        // filled all 256 bytes.
        key[sizeof key - 1] = '\0';
        std::memcpy(platformAccountKey, key, sizeof platformAccountKey);
    }
    // NVR channel names of this account are stored under its key.
    if (g_sdkCore && g_sdkCore->registry() && platformAccountKey[0] != '\0')
        g_sdkCore->registry()->setSession(QByteArray(loggedInUser), 1, QByteArray(platformAccountKey));
}

// Only stores the size; layoutWidgets has to run afterwards for the header to follow, and tabs
// already created keep their width.
void MainWindow::setAvailableSize(int width, int height)
{
    m_availableWidth = width;
    m_availableHeight = height;
}

// Places the header and then every built page. Title buttons are squares of one hundredth of the
// screen width, at least 15 pixels, set from right to left with gaps of 5. For a window and screen
// 1920 wide, a is 19: close starts at x = 1899, maximize at 1875, minimize at 1851 and menu at
// 1827.
void MainWindow::layoutWidgets()
{
    const int W = width();
    const int a = qMax(15, m_availableWidth / 100);
    m_lblImage->setGeometry(0, 0, 230, kHeaderHeight);
    m_btnClose->setGeometry(W - a - 2, 2, a, a);
    m_btnMax->setGeometry(W - 2 * a - 7, 2, a, a);
    m_btnMin->setGeometry(W - 3 * a - 12, 2, a, a);
    m_btnMenu->setGeometry(W - 4 * a - 17, 2, a, a);

    QPalette pal = m_lbFactorymodetips->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, Qt::red);
    m_lbFactorymodetips->setPalette(pal);
    QFont font = m_lbFactorymodetips->font();
    font.setPixelSize(20);
    m_lbFactorymodetips->setFont(font);
    // Starts below the title buttons' top edge by one button size and reaches the right border:
    // with a = 19 and W = 1920 it begins at 1702 and is 218 wide and 61 high.
    m_lbFactorymodetips->setGeometry(W - 4 * a - 142, a, 4 * a + 142, kHeaderHeight - a);

    for (QWidget *page : m_pageSlots)
        placePage(page);
}

// The page area starts two pixels under the 80-pixel header. Maximized, the page reaches the
// bottom and leaves one pixel at the right; otherwise it leaves 6 pixels free at the right and 5
// at the bottom.
QRect MainWindow::pageRect() const
{
    const int W = width();
    const int H = height();
    return m_maximized ? QRect(1, 82, W - 2, H - 82) : QRect(1, 82, W - 7, H - 87);
}

// Slots of pages not built yet are null and must be turned away here, or they would match the
// first typed pointer that is null too. The geometry is set before the page's own layout method
// runs, so that method works with the new size.
void MainWindow::placePage(QWidget *page)
{
    if (!page)
        return;
    page->setGeometry(pageRect());
    if (page == m_mainView)
        m_mainView->relayout();
    else if (page == m_deviceManagement)
        m_deviceManagement->adjustLayout();
    else if (page == m_localPlayback)
        m_localPlayback->adjustLayout();
    else if (page == m_remotePlayback)
        m_remotePlayback->adjustLayout();
    else if (page == m_recordSchedule)
        m_recordSchedule->adjustLayout();
    else if (page == m_systemConfig)
        m_systemConfig->initLayout();
}

int MainWindow::refreshTabs()
{
    for (int i = 0; i < tabCount(); ++i) {
        ToolPage *tab = m_tabs[size_t(i)];
        if (!tab)
            continue;
        if (tab->pageIndex() == m_currentPage) {
            tab->setSelected(true);
        } else {
            tab->setSelected(false);
            QPalette pal = tab->palette();
            // Alpha 0 makes the background of an unselected tab transparent, so the header shows
            // through.
            pal.setColor(QPalette::Window, QColor(233, 233, 233, 0));
            tab->setPalette(pal);
            tab->repaint();
        }
        tab->show();
    }
    return tabCount();
}

void MainWindow::showCurrentPage()
{
    for (int i = 0; i < tabCount(); ++i) {
        // Only the current page is built on demand; the others are taken from their slots, so
        // showing one page does not force the rest into being.
        QWidget *page = i == m_currentPage ? buildPage(i) : m_pageSlots[size_t(i)];
        if (!page)
            continue;
        if (i == m_currentPage) {
            page->show();
            page->setFocus(Qt::OtherFocusReason);
            if (i == 0 && m_mainView)
                m_mainView->repaintPanes();
        } else {
            page->hide();
        }
    }
}

// Checks against the array size and not tabCount, so a platform log-in gets null for the slots it
// never fills.
ToolPage *MainWindow::tab(int index) const
{
    return index >= 0 && index < kMaxTabs ? m_tabs[size_t(index)] : nullptr;
}

// The result is 0 whether the page changed or not, so a caller that needs to know must read
// currentPage().
int MainWindow::switchPage(int index)
{
    if (index < 0 || index >= tabCount())
        return 0;
    // Remote playback is tab 1 for the platform and tab 3 locally. The question is asked only for
    // moves that stop its replays below; going to the settings, for example, leaves a download
    // running.
    const bool leavingRemote = (m_loginType == 1 && m_currentPage == 1 && index == 0)
        || (m_loginType == 0 && m_currentPage == 3 && (index == 0 || index == 2));
    if (leavingRemote && m_remotePlayback && m_remotePlayback->isDownloading()) {
        QNvrWebMessageBox box;
        box.setTitle(tr("Hint"));
        box.setCancelVisible(true);
        box.setButtonTexts(tr("Yes"), tr("No"));
        box.setText(tr("Currently downloading, do you want to end the download and jump to the interface?"));
        // Any answer but Yes keeps the current page, before anything has been stopped.
        if (box.exec() != 1)
            return 0;
    }
    if (m_loginType == 1) {
        if (index == 0 && m_remotePlayback) {
            // Registered before the recovery below, so that the restarted live streams find the
            // callback in place.
            QX_SetRealDataCallBack(&SdkCore::platformRealDataCallBack);
            m_remotePlayback->stopAllReplay();
            // The streams are restarted only if they were given up for a replay. Clearing the flag
            // keeps the next visit to the live page from restarting them again.
            if (m_liveReleasedForReplay) {
                m_live.recoverRecentlyPlayStatusCloud(1);
                m_liveReleasedForReplay = false;
                m_live.setHeldForRecovery(false);
            }
        }
    } else {
        // Live view stops both kinds of replay, local playback stops the remote one, and remote
        // playback stops the local one. Tabs 1, 4 and 5 stop nothing.
        if (index == 0 || index == 2) {
            if (index == 0 && m_localPlayback)
                m_localPlayback->stopAllReplay();
            if (m_remotePlayback)
                m_remotePlayback->stopAllReplay();
        } else if (index == 3 && m_localPlayback) {
            m_localPlayback->stopAllReplay();
        }
    }
    // refreshTabs and showCurrentPage both read this, so it has to be set before them.
    m_currentPage = index;
    refreshTabs();
    showCurrentPage();
    return 0;
}

// Zero means that no timer runs. The id is taken by reference and reset, so a repeated call does
// nothing and cannot kill a later timer that reuses the number.
void MainWindow::stopTimer(int &id)
{
    if (id) {
        killTimer(id);
        id = 0;
    }
}

void MainWindow::onBtnMenuClicked()
{
    if (m_menu)
        m_menu->exec(QCursor::pos());
}

void MainWindow::onActBootAutomatic()
{
    const bool wanted = !bootAutomaticFlag;
    if (!(wanted ? setAutoStart() : deleteAutoStart())) {
        // Nothing changed: the mark and the stored value stay as they were.
        if (m_actions[0])
            m_actions[0]->setChecked(bootAutomaticFlag);
        QNvrWebMessageBox box(this);
        box.setTitle(tr("Hint"));
        box.setText(wanted ? tr("The client cannot start with the session: its autostart entry %1 cannot be written")
                                 .arg(QDir::toNativeSeparators(autoStartFile()))
                           : tr("The client still starts with the session: its autostart entry %1 cannot be removed")
                                 .arg(QDir::toNativeSeparators(autoStartFile())));
        box.exec();
        return;
    }
    bootAutomaticFlag = wanted;
    if (m_actions[0])
        m_actions[0]->setChecked(bootAutomaticFlag);
    // Asking for the settings page may build it. While no pages are wanted the result is null and
    // the value is not stored.
    if (systemConfig()) {
        int value = bootAutomaticFlag ? 1 : 0;
        setSysConfig(CfgStartWithOs, &value);
    }
}

void MainWindow::onActLockScreen()
{
    runLockScreen();
}

void MainWindow::onActModifyPassword()
{
    runPasswordModify();
}

void MainWindow::onActAbout()
{
    runAbout();
}

void MainWindow::onClipvan()
{
    // The maker's separate export tool, installed beside the client or not.
    const QString tool = appFolder + QStringLiteral("/Tool/Clipvane/Clipvan");
    // A missing tool and one that fails to start both end in the message below.
    if (QFileInfo(tool).isExecutable() && QProcess::startDetached(tool, QStringList()))
        return;
    writeLog(0, "onClipvan: %s cannot be started", qPrintable(tool));
    QNvrWebMessageBox box(this);
    box.setTitle(tr("Hint"));
    box.setText(tr("The video export tool Clipvan is not installed beside the client (%1)")
                    .arg(QDir::toNativeSeparators(tool)));
    box.exec();
}

// Turns off automatic log-in and autostart, then shuts down and restarts. The record is stored
// before stopAll and the restart, so the new start reads the cleared flags and does not log the
// old user in again.
void MainWindow::onActChangeUser()
{
    // The log-in this window was built before has stored its user since:
    // start from what is stored now, so the restarted dialog offers it.
    getSysConfig(CfgAutoLoginRecord, &m_autoLogin);
    m_autoLogin.startWithOs = 0;
    m_autoLogin.autoLogin = 0;
    deleteAutoStart();
    setSysConfig(CfgAutoLoginRecord, &m_autoLogin);
    stopAll();
    // Without an installed handler the event loop just ends with this exit code, and restarting is
    // left to whoever started the program.
    if (restartHandler())
        restartHandler()();
    else
        QCoreApplication::exit(777);
}

