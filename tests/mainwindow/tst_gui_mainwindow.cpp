// The main window: pages and tabs of a local log-in after the real log-in
// dialog, header layout for several screens, page switching through the
// tabs, factory mode at start-up, and the orderly stop of "Change user".
#include "loginfixture.h"
#include "csysbasicconfig.h"
#include "csystemconfig.h"
#include "loginwidget.h"
#include "mainwindow.h"
#include "modetips.h"
#include "qnvrwebmessagebox.h"
#include "qlineeditpassword.h"
#include "systemutils.h"
#include "loginsession.h"
#include "systemconfigstore.h"
#include "toolpage.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <tinyxml.h>

using namespace loginfixture;

// The slots share one folder, so stored users and settings carry over from one to the next. Tests
// that need a folder of their own return to m_dir at the end.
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
    void pagesFollowInLaterPasses();
    void factoryModeShowsModeTips();
    void changeUserStopsAndRestarts();
    void changeUserRestartsWithTheLogInItLeaves();
    void installKeysChooseTheLanguage();
    void fullScreenComesBackAboveTheOthers();
    void clipvanMissingIsSaid();
    void bootAutomaticFollowsTheEntry();
    void lockIsStoredUntilTheRightPassword();
    void helpers();
    void textsOfTheXml_data();
    void textsOfTheXml();
    void interfaceLanguage_data();
    void interfaceLanguage();
    void qtCatalogueUnderChinese();

private:
    QTemporaryDir m_dir;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The folder is new and holds no settings record yet, so the result is not checked; the first
    // log-in dialog creates the default user.
    useFolder(m_dir);
}

// Runs after a failed test as well. The handlers capture locals of the test by reference, so one
// left installed would refer to variables that no longer exist.
void TestMainWindow::cleanup()
{
    MainWindow::setRestartHandler({});
    StartModeStep::setDialogRunner({});
    releaseSdkCore();
}

// Follows a real start in its order: window, log-in dialog, then init() with the type the dialog
// found.
void TestMainWindow::localLoginOpensSixTabs()
{
    MainWindow window;
    // The constructor already registers the window as the global instance and as receiver of the
    // SDK's events, before any log-in.
    QCOMPARE(mainWindowInstance, &window);
    QCOMPARE(SdkCore::eventReceiver(), &window);
    LoginWidget dialog; // first run: admin with the default password
    // Automatic log-in is off on a first run, so this has to fail. The login() after it uses the
    // name and password that the dialog filled in.
    QVERIFY(dialog.autoLogin() != 0);
    QCOMPARE(dialog.login(), 1);
    QCOMPARE(loadSysConfig(m_dir.path()), 0); // as at the next start
    window.init(loginType);
    window.show();

    QCOMPARE(window.tabCount(), 6);
    // Object names in tab order; the index in this list is the one that tab(), page() and
    // switchPage() take.
    const char *pages[] = {"MainView", "CDeviceManagement", "CLocalVideoPlayback", "CDeviceVideoPlayback",
                           "RecordSchedule", "CSystemConfig"};
    for (int i = 0; i < 6; ++i) {
        QVERIFY(window.tab(i));
        QVERIFY(window.tab(i)->isVisible());
        QCOMPARE(window.tab(i)->caption(), ToolPage::captionFor(i, 0));
        QCOMPARE(window.page(i)->objectName(), QLatin1String(pages[i]));
        // The pages lie on top of each other in the same place, so exactly one may be visible;
        // after init() it is the live view.
        QCOMPARE(window.page(i)->isVisible(), i == 0);
    }
    QCOMPARE(window.currentPage(), 0);
    QCOMPARE(window.menuActions().size(), 6);
    QVERIFY(!SystemConfigStore::instance().install());
    // The header takes the top 82 pixels and the page leaves one pixel free at the left and right.
    // In a window 1000 wide and 700 high the page is 998 by 618.
    QCOMPARE(window.page(0)->geometry(), QRect(1, 82, window.width() - 2, window.height() - 82));
}

// Expected sizes per screen width: the header buttons shrink from 19 to 15 pixels below the widest
// row, and the distance between tabs goes from 145 to 120 to 80.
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
    // Must come before init(), which lays the header out for the size known at that time. This way
    // the widths do not depend on the real screen.
    window.setAvailableSize(screenWidth, 700);
    window.init(0);
    QCOMPARE(window.width(), screenWidth);
    // Counted from the right edge: at 1920 with 19-pixel buttons the close button starts at 1920 -
    // 19 - 2 = 1899.
    QCOMPARE(window.closeButton()->geometry(), QRect(screenWidth - button - 2, 2, button, button));
    // The menu button is the leftmost of the header buttons: 1920 - 4 * 19 - 17 = 1827, or 1024 -
    // 4 * 15 - 17 = 947 on the smaller screen.
    QCOMPARE(window.menuButton()->x(), screenWidth - 4 * button - 17);
    QCOMPARE(window.tab(1)->x() - window.tab(0)->x(), tabWidth);
    // The first tab starts at the same place whatever the width; only the distance between tabs
    // adapts.
    QCOMPARE(window.tab(0)->x(), 230);
}

void TestMainWindow::tabClickSwitchesPage()
{
    MainWindow window;
    window.init(0);
    window.show();
    // The simulated click needs a window that is on screen and laid out, so the test waits for
    // that first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.tab(3), Qt::LeftButton);
    QTRY_COMPARE(window.currentPage(), 3);
    QVERIFY(window.page(3)->isVisible());
    QVERIFY(!window.page(0)->isVisible());
    // The event goes to the window that built the tab: an index beyond the
    // tabs is ignored.
    QCOMPARE(window.switchPage(7), 0);
    // The ignored index 7 must leave the page chosen by the click in place.
    QCOMPARE(window.currentPage(), 3);
}

// A second call of the builder has to keep the existing widgets. Equal pointers show that nothing
// was replaced.
void TestMainWindow::buildersCreateNothingTwice()
{
    MainWindow window;
    window.init(0);
    QWidget *page = window.page(1);
    ToolPage *tab = window.tab(1);
    window.createLocalPages();
    QCOMPARE(window.page(1), page);
    QCOMPARE(window.tab(1), tab);
    // Counting the children also finds a second tab that was created but not entered in the
    // window's list, which tab() would not reveal.
    QCOMPARE(window.findChildren<ToolPage *>().size(), 6);
}

// The window answers while it is built: init builds the live, playback and
// record schedule pages; the device and settings pages follow in later
// passes by themselves, hidden and placed as the live page.
void TestMainWindow::pagesFollowInLaterPasses()
{
    MainWindow window;
    window.init(0);
    // Looks for the widget by object name instead of calling page(), because page() hands out a
    // page right after init() and so could not show which ones are still to come.
    const auto built = [&window](const char *name) {
        return window.findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly) != nullptr;
    };
    for (const char *name : {"MainView", "CLocalVideoPlayback", "CDeviceVideoPlayback", "RecordSchedule"})
        QVERIFY2(built(name), name);
    // These two checks must stand before anything that runs the event loop, since that is when the
    // remaining pages are built.
    QVERIFY(!built("CDeviceManagement"));
    QVERIFY(!built("CSystemConfig"));
    // Polling runs the event loop, which gives the later passes their chance; the test itself asks
    // for neither page.
    QTRY_VERIFY(built("CDeviceManagement") && built("CSystemConfig"));
    for (int i = 1; i < MainWindow::kMaxTabs; ++i) {
        QCOMPARE(window.page(i)->geometry(), window.page(0)->geometry());
        QVERIFY(window.page(i)->isHidden());
    }
}

void TestMainWindow::factoryModeShowsModeTips()
{
    // The record has to be stored before the window is created, because the window answers
    // isFactoryMode() from what it read then.
    setAutoLoginRecord(0, "admin", StartModeStep::FactoryBits);
    int shown = 0;
    // Takes the place of the modal tips dialog, which would wait for a user. Its return value 1
    // ends up in modeFlag, as checked below.
    StartModeStep::setDialogRunner([&](ModeTips &) {
        ++shown;
        return 1;
    });
    MainWindow window;
    QVERIFY(window.isFactoryMode());
    window.initStartMode();
    QCOMPARE(shown, 1);
    QCOMPARE(modeFlag, 1);
    QVERIFY(!window.factoryModeLabel()->isHidden());
    QCOMPARE(window.factoryModeLabel()->text(), StartModeStep::factoryLabelText());

    // The counterpart: without the factory bits the runner must not be called, so the counter
    // stays at 1. modeFlag is a global and is reset by hand.
    setAutoLoginRecord(0, "admin", 0);
    modeFlag = 0;
    MainWindow ordinary;
    ordinary.initStartMode();
    QCOMPARE(shown, 1);
    QVERIFY(ordinary.factoryModeLabel()->isHidden());
}

void TestMainWindow::changeUserStopsAndRestarts()
{
    setAutoLoginRecord(1, "admin");
    MainWindow window;
    LoginWidget dialog;
    // Automatic log-in works for the local admin too; 0 means success here, while login() reports
    // a local success as 1.
    QCOMPARE(dialog.autoLogin(), 0);
    window.init(loginType);
    QVERIFY(g_sdkCore);

    int restarts = 0;
    // Replaces the real restart, which would end the test program, with a counter.
    MainWindow::setRestartHandler([&] { ++restarts; });
    QAction *changeUser = window.menuActions().at(2);
    QCOMPARE(changeUser->text(), QStringLiteral("Change user"));
    changeUser->trigger();
    QCOMPARE(restarts, 1);
    QVERIFY(window.isClosing());
    // The core must be gone by the time trigger() returns, since the restarted client needs to
    // begin with one of its own.
    QVERIFY(!g_sdkCore);
    int flag = -1;
    QCOMPARE(getSysConfig(CfgAutoLogin, &flag), 0);
    // If the flag stayed set, the restarted client would log the same user straight in again and
    // nobody could change user.
    QCOMPARE(flag, 0);
    // The next start shows the dialog.
    LoginWidget next;
    QVERIFY(next.autoLogin() != 0);
}

// Started with another last user, logged in as "operator": the restarted
// client offers "operator", local, with the remembered password.
void TestMainWindow::changeUserRestartsWithTheLogInItLeaves()
{
    // The arguments are name, password, log-in type (0 is local) and whether the password is
    // remembered.
    QCOMPARE(saveUser("operator", "op-pw-1", 0, true), 0);
    QCOMPARE(saveUser("demo", "demo-pw", 0, true), 0);
    setAutoLoginRecord(0, "demo");
    // At this point the window holds a copy of the settings that names "demo" as the last user. On
    // "Change user" that older copy must not overwrite "operator", which the log-in stored
    // afterwards.
    MainWindow window; // reads the settings before the log-in
    {
        LoginWidget dialog;
        QCOMPARE(dialog.userBox()->currentText(), QStringLiteral("demo"));
        // Choosing a remembered user in the list fills in the password, so the log-in works
        // without typing.
        dialog.userBox()->setCurrentIndex(dialog.userBox()->findText(QStringLiteral("operator")));
        QCOMPARE(dialog.passwordEdit()->text(), QStringLiteral("op-pw-1"));
        QCOMPARE(dialog.login(), 1);
    }
    window.init(loginType);
    int restarts = 0;
    MainWindow::setRestartHandler([&] { ++restarts; });
    window.menuActions().at(2)->trigger();
    QCOMPARE(restarts, 1);

    // The next start reads what was stored.
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
    LoginWidget next;
    QCOMPARE(next.selectedLoginType(), 0);
    QVERIFY(!next.localTypeButton()->styleSheet().isEmpty()); // shown as chosen
    QCOMPARE(next.userBox()->currentText(), QStringLiteral("operator"));
    QCOMPARE(next.passwordEdit()->text(), QStringLiteral("op-pw-1"));
    QVERIFY(next.rememberBox()->isChecked());
    QVERIFY(!next.autoLoginBox()->isChecked());
    // The user is offered but not logged in automatically: the name and password are kept while
    // the automatic flag is off.
    QVERIFY(next.autoLogin() != 0);
    QCOMPARE(next.login(), 1);
    QVERIFY(next.infoLabel()->text().isEmpty());
}

void TestMainWindow::installKeysChooseTheLanguage()
{
    {
        // The block matters: QSettings writes its changes out at the latest when it is destroyed,
        // so the file is complete before the window reads it.
        QSettings ini(SystemConfigStore::instance().iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("UI_CONFIG/Install"), true);
        ini.setValue(QStringLiteral("UI_CONFIG/LanguageType"), 2);
    }
    MainWindow window;
    int language = -1;
    QCOMPARE(getSysConfig(CfgLanguage, &language), 0);
    // The constructor has applied the installer's choice; 2 is Turkish, as in the rows of
    // interfaceLanguage().
    QCOMPARE(language, 2);
    window.init(0);
    // init() takes the install mark back, so the installer's choice applies to a single start and
    // does not override a language that the user picks later.
    QVERIFY(!SystemConfigStore::instance().install());
    // Not saved: the next start reads the stored language again.
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
    QCOMPARE(getSysConfig(CfgLanguage, &language), 0);
    QVERIFY(language != 2);
}

void TestMainWindow::fullScreenComesBackAboveTheOthers()
{
    LiveViewState state{};
    // The first value is the full-screen flag. It is stored before the window is built because the
    // constructor turns it into window state and flags.
    state.values[0] = 1;
    QCOMPARE(setSysConfig(CfgLiveView, &state), 0);
    {
        MainWindow window;
        window.init(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isFullScreen());
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        // Compared with the whole screen and not the available area, as full screen also covers
        // panels and task bars.
        QCOMPARE(window.geometry(), window.screen()->geometry());
    }
    state.values[0] = 0;
    // Also leaves the shared folder in its ordinary state; otherwise the windows of the later
    // tests would open in full screen.
    QCOMPARE(setSysConfig(CfgLiveView, &state), 0);
    MainWindow window;
    QVERIFY(!(window.windowState() & Qt::WindowFullScreen));
    QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
}

void TestMainWindow::clipvanMissingIsSaid()
{
    // The recorded texts outlive a test, so they are cleared first and the count of one below
    // refers to this click alone.
    QNvrWebMessageBox::clearTestRecords();
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    MainWindow window;
    window.init(0);
    QAction *clipvan = window.menuActions().at(4);
    QCOMPARE(clipvan->text(), QStringLiteral("Clipvan"));
    clipvan->trigger();
    // Both kinds of message box are added up, so the test does not depend on which kind the window
    // uses to tell the user.
    const QStringList said = QNvrWebMessageBox::testQuestions() + QNvrWebMessageBox::testNotices();
    // Cleared before the checks, because a failing check leaves the function and would skip a
    // later call.
    QNvrWebMessageBox::clearTestResponder();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith("The video export tool Clipvan is not installed beside the client"),
             qPrintable(said.first()));
    QVERIFY(said.first().contains("Tool/Clipvane/Clipvan"));
}

// "Boot Automatic" is ticked and stored only when the autostart entry was
// written, and unticked only when it is gone; otherwise the user is told
// and nothing changes.
void TestMainWindow::bootAutomaticFollowsTheEntry()
{
    QTemporaryDir dir;
    const QString entry = dir.filePath("autostart/pavolen.desktop");
    // Redirects the autostart entry into the temporary folder, so the test does not touch the real
    // session of whoever runs it.
    setAutoStartFile(entry);
    QNvrWebMessageBox::clearTestRecords();
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    bootAutomaticFlag = false;
    int stored = 0;
    QCOMPARE(setSysConfig(CfgStartWithOs, &stored), 0);
    MainWindow window;
    window.init(0);
    QAction *boot = window.menuActions().at(0);
    const auto said = [] { return QNvrWebMessageBox::testQuestions() + QNvrWebMessageBox::testNotices(); };
    // Puts the tick, the stored value, the file on disk and the number of messages into one
    // string. A single comparison then covers all four, and a failure prints them together.
    const auto state = [&] {
        int value = -1;
        getSysConfig(CfgStartWithOs, &value);
        return QStringLiteral("ticked %1 stored %2 entry %3 said %4")
            .arg(boot->isChecked())
            .arg(value)
            .arg(QFileInfo(entry).isFile())
            .arg(said().size());
    };

    // The entry's folder cannot be made: a file holds its name.
    QFile blocker(dir.filePath("autostart"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Triggering a checkable action flips its tick at once, so after the failed write the window
    // has to take the tick back. Expected are no tick, nothing stored, no entry and one message.
    boot->trigger();
    QCOMPARE(state(), QStringLiteral("ticked 0 stored 0 entry 0 said 1"));
    QVERIFY2(said().value(0).contains("cannot be written"),
             qPrintable(said().value(0)));
    QVERIFY(said().value(0).contains(entry));

    QVERIFY(QFile::remove(blocker.fileName()));
    boot->trigger();
    // Success is silent: the message count stays at 1, the one from the first attempt.
    QCOMPARE(state(), QStringLiteral("ticked 1 stored 1 entry 1 said 1"));

    // The entry cannot be removed: a folder took its place.
    QVERIFY(QFile::remove(entry) && QDir().mkpath(entry + "/x"));
    // The folder at this path holds a subfolder, so deleting the entry fails. The tick and the
    // stored 1 must stay, while "entry 0" only says that the path is no longer a file.
    boot->trigger();
    QCOMPARE(state(), QStringLiteral("ticked 1 stored 1 entry 0 said 2"));
    QVERIFY(said().value(1).contains("cannot be removed"));

    QVERIFY(QDir(entry).removeRecursively());
    // Now nothing is at the path. A missing entry counts as removed, so the tick goes away without
    // a message.
    boot->trigger();
    QCOMPARE(state(), QStringLiteral("ticked 0 stored 0 entry 0 said 2"));
    QNvrWebMessageBox::clearTestResponder();
    setAutoStartFile(QString());
}

// The lock screen's state is stored while it is up (so a killed client
// comes back locked) and cleared only by the right password.
void TestMainWindow::lockIsStoredUntilTheRightPassword()
{
    // No log-in happens in this test, so the password that the lock screen compares with is put
    // into the global by hand.
    std::strcpy(loggedInPassword, "lock-7");
    QCOMPARE(SystemConfigStore::instance().setScreenLocked(false), 0);
    MainWindow window;
    window.init(0);
    QStringList seen;
    // Queued before the action is triggered, because the trigger returns only when the lock screen
    // closes. The timer fires inside the dialog's own event loop and plays the user.
    QTimer::singleShot(0, &window, [&] {
        auto *lock = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(lock && lock->objectName() == "LockScreenWidget");
        auto *password = lock->findChild<QLineEdit *>("m_password");
        auto *ok = lock->findChild<QPushButton *>("m_btnOk");
        QVERIFY(password && ok);
        // As the database holds it, not only in memory.
        const auto stored = [this] {
            // Loads the settings from the folder on each call, so it reports what a client started
            // at that moment would find.
            return loadSysConfig(m_dir.path()) == 0 && SystemConfigStore::instance().screenLocked();
        };
        seen << QStringLiteral("open %1").arg(stored());
        // Differs from the password only in the capital letter, which shows that the comparison
        // respects case.
        password->setText("Lock-7");
        ok->click();
        seen << QStringLiteral("wrong %1 %2").arg(stored()).arg(lock->isVisible());
        password->setText("lock-7");
        QTRY_VERIFY(ok->isEnabled()); // after a wrong password it may wait
        ok->click();
    });
    window.menuActions().at(1)->trigger();
    // The first entry was noted while the lock was up, the second after the wrong password: still
    // stored as locked and still visible. The list also reveals a timer function that stopped
    // early, as its entries would be missing.
    QCOMPARE(seen, (QStringList{"open 1", "wrong 1 1"}));
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
    QVERIFY(!SystemConfigStore::instance().screenLocked());
    std::memset(loggedInPassword, 0, sizeof loggedInPassword);
}

void TestMainWindow::helpers()
{
    AutoLoginRecord stored{};
    QCOMPARE(getSysConfig(CfgAutoLoginRecord, &stored), 0);
    AutoLoginRecord withBoot = stored;
    withBoot.startWithOs = 1;
    QCOMPARE(setSysConfig(CfgAutoLoginRecord, &withBoot), 0);
    MainWindow window;
    // The window was created between the two writes, so its own copy says startWithOs = 1 while
    // the store is back to the old record. The check of syncBootAutomaticAction() below needs this
    // difference.
    QCOMPARE(setSysConfig(CfgAutoLoginRecord, &stored), 0);
    window.init(0);
    // A QPointer becomes null when its object is deleted. Checking it without running the event
    // loop proves that destroyPages() deletes at once and does not postpone it.
    QPointer<QWidget> page = window.page(1);
    QPointer<ToolPage> tab = window.tab(1);
    window.destroyPages();
    QVERIFY(page.isNull());
    QVERIFY(tab.isNull());
    for (int i = 0; i < MainWindow::kMaxTabs; ++i) {
        QVERIFY(!window.page(i));
        QVERIFY(!window.tab(i));
    }
    window.createLocalPages(); // the pages can be built again
    QVERIFY(window.page(1));

    bootAutomaticFlag = false;
    QAction *boot = window.menuActions().at(0);
    // Flag and tick are both off here, so a change after the sync can only come from the window's
    // copy.
    boot->setChecked(false);
    QCOMPARE(window.autoLoginCopy().startWithOs, 1);
    window.syncBootAutomaticAction();
    QVERIFY(bootAutomaticFlag);
    QVERIFY(boot->isChecked());
    bootAutomaticFlag = false;

    // An impossible size, so that the comparison succeeds only if refreshScreenGeometry() really
    // reads the screen again.
    window.setAvailableSize(1, 1);
    window.refreshScreenGeometry();
    QCOMPARE(window.availableWidth(), QGuiApplication::primaryScreen()->availableGeometry().width());
    QCOMPARE(window.availableHeight(), QGuiApplication::primaryScreen()->availableGeometry().height());
}

// Columns: the XML, the root's own text (left empty where it is not checked) and the text expected
// for DevId. In the first row two DevId elements exist and the first one, 1002, wins over 9.
void TestMainWindow::textsOfTheXml_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("devId");
    QTest::newRow("element present") << QByteArray("<Notice>hello<DevId>1002</DevId><DevId>9</DevId></Notice>")
                                     << "hello" << "1002";
    QTest::newRow("names match exactly") << QByteArray("<Notice><devid>7</devid></Notice>") << "" << "";
    QTest::newRow("empty element") << QByteArray("<Notice><DevId/></Notice>") << "" << "";
    QTest::newRow("utf-8 text") << QByteArray("<Notice><DevId>\xE9\x97\xA8</DevId></Notice>") << ""
                                << QString::fromUtf8("\xE9\x97\xA8");
}

void TestMainWindow::textsOfTheXml()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, first);
    QFETCH(QString, devId);
    TiXmlDocument doc;
    // The encoding is named explicitly, so the text does not depend on a declaration in the XML.
    // The last row has three bytes that must come out as one character.
    doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement *root = doc.RootElement();
    QVERIFY(root);
    QCOMPARE(childElementText(root, "DevId"), devId);
    if (!first.isEmpty())
        QCOMPARE(elementText(root), first);
    // A null element or a null name has to give an empty text, so callers need not check whether
    // an element was found before asking for its text.
    QCOMPARE(childElementText(nullptr, "DevId"), QString());
    QCOMPARE(childElementText(root, nullptr), QString());
    QCOMPARE(elementText(nullptr), QString());
}


// The number in a row's name is the stored language value, and also the index in the language box
// of the settings page. The order within each list has to match the order in which
// interfaceLanguage() reads the widgets.
void TestMainWindow::interfaceLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("passwordTexts"); // title, captions, buttons
    QTest::addColumn<QStringList>("consoleTexts");  // preset caption, patrol label, patrol tip
    QTest::addColumn<QString>("qtCatalogue");       // Qt's own catalogue of the language, if any
    QTest::addColumn<QString>("qtCancel");          // a standard button's text with it
    QTest::newRow("0: Simplified Chinese")
        << 0
        << QStringList{"修改密码", "用户名：", "旧密码：", "新密码：", "新密码确认：", "确认", "取消"}
        << QStringList{"预置点：", "正在轮巡...", "开始轮巡"} << "qtbase_zh_CN.qm" << "取消";
    QTest::newRow("1: English")
        << 1
        << QStringList{"Change Password", "User name:", "Old password:", "New password:", "Confirm new password:",
                       "OK", "Cancel"}
        << QStringList{"Preset:", "Patroling...", "Start Patrol"} << "" << "Cancel";
    QTest::newRow("2: Turkish")
        << 2
        << QStringList{"Şifre Değiştir", "Kullanıcı adı:", "Eski şifre:", "Yeni şifre:", "Yeni şifre onayı:",
                       "Tamam", "İptal"}
        << QStringList{"Ön ayar:", "Devriye yapılıyor...", "Devriyeyi Başlat"} << "qtbase_tr.qm" << "İptal";
}

// A fresh folder started as the installer leaves it, in each language: the
// translations installed beside the program give the password dialog and
// the console bar their texts, and the settings page shows the language in
// use. Qt's standard buttons speak the language too where the system has
// Qt's catalogue of it. The next start keeps the language.
void TestMainWindow::interfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, passwordTexts);
    QFETCH(QStringList, consoleTexts);
    QFETCH(QString, qtCatalogue);
    QFETCH(QString, qtCancel);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString built = QCoreApplication::applicationDirPath();
    QVERIFY(QDir().mkpath(dir.filePath("translations")));
    QStringList files{"pavolen_zh.qm", "pavolen_en.qm", "pavolen_turkey.qm"};
    // Picks up whatever Qt catalogues lie in the build's translations folder; there may be none,
    // and the check of the standard button allows for that.
    for (const QString &file : QDir(built + "/translations").entryList({"*.qm"}))
        files << "translations/" + file;
    // The client looks for its translations in the folder it is started in, so they are copied
    // there. A copy that fails stops the test and names the file.
    for (const QString &file : qAsConst(files))
        QVERIFY2(QFile::copy(built + '/' + file, dir.filePath(file)), qPrintable(file));
    // Both keys are needed: the language value is taken from the settings file only when the
    // install mark is set.
    useFolder(dir, {{QStringLiteral("UI_CONFIG/Install"), true}, {QStringLiteral("UI_CONFIG/LanguageType"), language}});

    {
        MainWindow window;
        window.initStartMode();
        LoginWidget dialog; // first run: admin with the default password
        QCOMPARE(dialog.login(), 1);
        window.init(loginType);
        window.show();

        QWidget *console = window.page(0)->findChild<QWidget *>(QStringLiteral("MainViewConsoleForm"));
        QVERIFY(console);
        QCOMPARE(QStringList({console->findChild<QLabel *>(QStringLiteral("lb_Preset"))->text(),
                              console->findChild<QLabel *>(QStringLiteral("m_labPatrol"))->text(),
                              console->findChild<QPushButton *>(QStringLiteral("m_btnPatrol"))->toolTip()}),
                 consoleTexts);

        // The settings page is the last of the six pages of a local log-in.
        auto *settings = qobject_cast<CSystemConfig *>(window.page(5));
        QVERIFY(settings);
        QCOMPARE(settings->basicPage()->languageBox()->currentIndex(), language);

        QStringList shown;
        // runPasswordModify() blocks while its dialog is open, so the reading is queued beforehand
        // and runs inside that dialog's event loop.
        QTimer::singleShot(0, &window, [&shown] {
            // Without a modal dialog the function returns and the list stays empty, so the
            // comparison with passwordTexts fails instead of a null pointer being used.
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            shown << modal->windowTitle();
            for (const char *name : {"label_4", "label", "label_2", "label_3"})
                shown << modal->findChild<QLabel *>(QLatin1String(name))->text();
            for (const char *name : {"btn_Sure", "btn_Cancle"})
                shown << modal->findChild<QPushButton *>(QLatin1String(name))->text();
            // Closing the dialog lets runPasswordModify() return; without this the test would
            // hang.
            qobject_cast<QDialog *>(modal)->reject();
        });
        window.runPasswordModify();
        QCOMPARE(shown, passwordTexts);

        // English names no catalogue because Qt's built-in texts are English, so its row is always
        // checked. For the others the check depends on the catalogue being installed with Qt on
        // this machine.
        const bool qtTranslated = qtCatalogue.isEmpty()
            || QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + '/' + qtCatalogue);
        if (qtTranslated) {
            QDialogButtonBox buttons(QDialogButtonBox::Cancel);
            QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), qtCancel);
        }
    }
    // The window is gone by now, so this reads what was really stored: the installer's language
    // has to survive the log-in and the end of the first run.
    QCOMPARE(loadSysConfig(dir.path()), 0); // as at the next start
    int stored = -1;
    QCOMPARE(getSysConfig(CfgLanguage, &stored), 0);
    QCOMPARE(stored, language);
    // The temporary folder is deleted when the function ends, so the client is pointed back to the
    // shared one first.
    useFolder(m_dir);
}

// Under Chinese the main window also loads Qt's own Chinese catalogue from
// translations/ beside the program: standard buttons and Qt's own tool tips
// read Chinese. That catalogue loads only with every part it names beside it.
void TestMainWindow::qtCatalogueUnderChinese()
{
    const QString built = QCoreApplication::applicationDirPath();
    // The catalogue comes from the installed Qt, so a machine without it skips the test instead of
    // failing it.
    if (!QFile::exists(built + "/translations/qt_zh_CN.qm"))
        QSKIP("Qt's Chinese catalogues are not installed on this system");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(built + "/pavolen_zh.qm", dir.filePath("pavolen_zh.qm")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("translations")));
    // Copies all files, not just the named catalogue, because it refers to further parts that must
    // lie beside it.
    for (const QFileInfo &file : QDir(built + "/translations").entryInfoList(QDir::Files))
        QVERIFY(QFile::copy(file.filePath(), dir.filePath("translations/" + file.fileName())));
    useFolder(dir, {{QStringLiteral("UI_CONFIG/Install"), true}, {QStringLiteral("UI_CONFIG/LanguageType"), 0}});
    {
        MainWindow window;
        // Asks for two texts that belong to Qt itself, under Qt's own contexts, so the client's
        // translation file cannot be what supplies them.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
        QCOMPARE(QCoreApplication::translate("QTabBar", "Scroll Left"), QStringLiteral("向左滚动"));
    }
    // The window has been destroyed, and its translators have to go with it; the lookup then
    // returns the English source text again.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("OK"));
    useFolder(m_dir);
}

QTEST_MAIN(TestMainWindow)
#include "tst_gui_mainwindow.moc"
