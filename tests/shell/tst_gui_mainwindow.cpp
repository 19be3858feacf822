// The main window: pages and tabs of a local log-in after the real log-in
// dialog, header layout for several screens, page switching through the
// tabs, factory mode at start-up, and the orderly stop of "Change user".
#include "loginfixture.h"
#include "loginwidget.h"
#include "mainwindow.h"
#include "modetips.h"
#include "toolpage.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace loginfixture;

// Drives MainWindow as a real widget on a temporary settings folder that the test functions share.
// Settings and log-in records written by one function are still there for the next, so a function
// writes the record it depends on, and the first-run log-in comes first in declaration order, the
// order Qt Test runs them in. The usual path is to construct the window, let init() build the
// pages and tabs for a log-in type, and then check the widgets and the global state. Hooks and the
// SDK core are process-wide and are dropped after each function.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void localLoginOpensSixTabs();
    void headerLayout_data();
    void headerLayout();
    void tabClickSwitchesPage();
    void buildersCreateNothingTwice();
    void factoryModeShowsModeTips();
    void changeUserStopsAndRestarts();
    void installKeysChooseTheLanguage();

private:
    QTemporaryDir m_dir;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
}

void TestMainWindow::cleanup()
{
    // The handlers are static and their lambdas hold references to locals of the test function.
    // cleanup() also runs when a failed check returns early, so none of them outlives those
    // locals.
    MainWindow::setRestartHandler({});
    StartModeStep::setDialogRunner({});
    releaseSdkCore();
}

void TestMainWindow::localLoginOpensSixTabs()
{
    MainWindow window;
    QCOMPARE(mainWindowInstance, &window);
    QCOMPARE(SdkCore::eventReceiver(), &window);
    LoginWidget dialog; // first run: admin with the default password
    // Non-zero means the dialog has to ask; changeUserStopsAndRestarts() gets 0 with the automatic
    // log-in recorded.
    QVERIFY(dialog.autoLogin() != 0);
    QCOMPARE(dialog.login(), 1);
    QCOMPARE(loadSysConfig(m_dir.path()), 0); // as at the next start
    window.init(loginType);
    window.show();

    QCOMPARE(window.tabCount(), 6);
    const char *pages[] = {"MainView", "CDeviceManagement", "CLocalVideoPlayback", "CDeviceVideoPlayback",
                           "RecordSchedule", "CSystemConfig"};
    for (int i = 0; i < 6; ++i) {
        QVERIFY(window.tab(i));
        QVERIFY(window.tab(i)->isVisible());
        QCOMPARE(window.tab(i)->caption(), ToolPage::captionFor(i, 0));
        QCOMPARE(window.page(i)->objectName(), QLatin1String(pages[i]));
        QCOMPARE(window.page(i)->isVisible(), i == 0);
    }
    QCOMPARE(window.currentPage(), 0);
    QCOMPARE(window.menuActions().size(), 6);
    QVERIFY(!SystemConfigStore::instance().install());
    // The page leaves one pixel free on the left and right and starts below the 82-pixel header,
    // reaching the window's bottom edge.
    QCOMPARE(window.page(0)->geometry(), QRect(1, 82, window.width() - 2, window.height() - 82));
}

void TestMainWindow::headerLayout_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("tabWidth");
    QTest::newRow("1920") << 1920 << 19 << 145;
    QTest::newRow("1280") << 1280 << 15 << 145;
    QTest::newRow("1024") << 1024 << 15 << 120;
    QTest::newRow("800") << 800 << 15 << 80;
}

void TestMainWindow::headerLayout()
{
    QFETCH(int, screenWidth);
    QFETCH(int, button);
    QFETCH(int, tabWidth);
    MainWindow window;
    window.setAvailableSize(screenWidth, 700);
    window.init(0);
    QCOMPARE(window.width(), screenWidth);
    // At 1920 the 19-pixel button starts at 1920 - 19 - 2 = 1899 and the menu button at 1920 - 4 *
    // 19 - 17 = 1827; at 800, with 15-pixel buttons, they are at 783 and 723.
    QCOMPARE(window.closeButton()->geometry(), QRect(screenWidth - button - 2, 2, button, button));
    QCOMPARE(window.menuButton()->x(), screenWidth - 4 * button - 17);
    QCOMPARE(window.tab(1)->x() - window.tab(0)->x(), tabWidth);
    QCOMPARE(window.tab(0)->x(), 230);
}

void TestMainWindow::tabClickSwitchesPage()
{
    MainWindow window;
    window.init(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.tab(3), Qt::LeftButton);
    QTRY_COMPARE(window.currentPage(), 3);
    QVERIFY(window.page(3)->isVisible());
    QVERIFY(!window.page(0)->isVisible());
    // The event goes to the window that built the tab: an index beyond the
    // tabs is ignored.
    QCOMPARE(window.switchPage(7), 0);
    // The refused index returned 0 and left the page chosen by the click in place.
    QCOMPARE(window.currentPage(), 3);
}

void TestMainWindow::buildersCreateNothingTwice()
{
    MainWindow window;
    window.init(0);
    QWidget *page = window.page(1);
    ToolPage *tab = window.tab(1);
    // init(0) has already run the builders. Equal pointers show that nothing was replaced, and the
    // count of child tabs would reveal one that was created but not stored.
    window.createLocalPages();
    QCOMPARE(window.page(1), page);
    QCOMPARE(window.tab(1), tab);
    QCOMPARE(window.findChildren<ToolPage *>().size(), 6);
}

void TestMainWindow::factoryModeShowsModeTips()
{
    setAutoLoginRecord(0, "admin", StartModeStep::FactoryBits);
    int shown = 0;
    StartModeStep::setDialogRunner([&](ModeTips &) {
        ++shown;
        return 1;
    });
    MainWindow window;
    QVERIFY(window.isFactoryMode());
    window.initStartMode();
    QCOMPARE(shown, 1);
    QCOMPARE(modeFlag, 1);
    // The window is never shown, so isVisible() would be false either way; isHidden() tells the
    // label's own state.
    QVERIFY(!window.factoryModeLabel()->isHidden());
    QCOMPARE(window.factoryModeLabel()->text(), StartModeStep::factoryLabelText());

    setAutoLoginRecord(0, "admin", 0);
    // The first window set this global to 1; it is put back by hand before the ordinary start.
    modeFlag = 0;
    MainWindow ordinary;
    ordinary.initStartMode();
    // Still 1: the second start did not run the dialog.
    QCOMPARE(shown, 1);
    QVERIFY(ordinary.factoryModeLabel()->isHidden());
}

void TestMainWindow::changeUserStopsAndRestarts()
{
    setAutoLoginRecord(1, "admin");
    MainWindow window;
    LoginWidget dialog;
    QCOMPARE(dialog.autoLogin(), 0);
    window.init(loginType);
    QVERIFY(g_sdkCore);

    int restarts = 0;
    // The handler only counts, so the test process lives on and can look at what the stop left
    // behind.
    MainWindow::setRestartHandler([&] { ++restarts; });
    // The position depends on the menu's order; the text check below catches a moved entry before
    // it is triggered.
    QAction *changeUser = window.menuActions().at(2);
    QCOMPARE(changeUser->text(), QStringLiteral("Change user"));
    changeUser->trigger();
    QCOMPARE(restarts, 1);
    QVERIFY(window.isClosing());
    QVERIFY(!g_sdkCore);
    // -1 is a value the store would not give here, so the 0 below must have been read.
    int flag = -1;
    QCOMPARE(getSysConfig(CfgAutoLogin, &flag), 0);
    QCOMPARE(flag, 0);
    // The next start shows the dialog.
    LoginWidget next;
    QVERIFY(next.autoLogin() != 0);
}

void TestMainWindow::installKeysChooseTheLanguage()
{
    {
        // The inner block destroys the QSettings, which writes its keys to the file before the
        // window is constructed.
        QSettings ini(SystemConfigStore::instance().iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("UI_CONFIG/Install"), true);
        ini.setValue(QStringLiteral("UI_CONFIG/LanguageType"), 2);
    }
    MainWindow window;
    int language = -1;
    // The installed language is in force before init() is called; init() then clears the install
    // mark.
    QCOMPARE(getSysConfig(CfgLanguage, &language), 0);
    QCOMPARE(language, 2);
    window.init(0);
    QVERIFY(!SystemConfigStore::instance().install());
    // Not saved: the next start reads the stored language again.
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
    QCOMPARE(getSysConfig(CfgLanguage, &language), 0);
    QVERIFY(language != 2);
}

QTEST_MAIN(TestMainWindow)
#include "tst_gui_mainwindow.moc"
