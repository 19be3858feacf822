// The platform log-in against the in-process device simulator: the retry
// thread retries the curable results and stops on the final ones, a
// platform account never rewrites the local user of the same name, a
// remembered account logs in automatically, and the main window shows the
// platform's three tabs.
#include "csysbasicconfig.h"
#include "csystemconfig.h"
#include "devsimlogin.h"
#include "loginfixture.h"
#include "loginwidget.h"
#include "mainwindow.h"
#include "qlineeditpassword.h"
#include "qnvrwebmessagebox.h"
#include "toolpage.h"

#include <devsim.h>
#include <dravik.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace loginfixture;

namespace {
// The tests script the simulator's answers under this name and later look the same name up among
// the stored users.
const char kAccount[] = "demo@pavolen.test";
const char kPassword[] = "cloud-demo";
// Upper limit in milliseconds for waits on the log-in thread. The waits end as soon as their
// condition holds, so a large value costs time only when a test fails.
const int kLong = 20000;
}

// The log-in thread's results handed to the GUI thread, queued as the
// dialog gets them: a spy on the relay is filled and read on one thread.
class ResultRelay : public QObject
{
    Q_OBJECT
public:
    // The queued connection delivers a result only when the receiving thread's event loop runs.
    // The spy can therefore lag behind a finished thread, which is why its list is polled with
    // QTRY_COMPARE even after wait().
    explicit ResultRelay(LoginThread *thread)
    {
        connect(thread, &LoginThread::send, this, &ResultRelay::result, Qt::QueuedConnection);
    }
signals:
    void result(int ret);
};

// The slots share one settings folder, one user database and one simulator, and Qt Test runs them
// in the order of declaration. Rows stored by the early log-ins are what the later slots find, so
// moving a slot can change its result.
class TestLoginPlatform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void retriesUntilTheAccountIsAccepted_data();
    void retriesUntilTheAccountIsAccepted();
    void stopsOnFinalResults_data();
    void stopsOnFinalResults();
    void cancelEndsTheRetry();
    void retryKeepsTheAccountItStartedWith();
    void switchingTypeEndsTheAttemptAndItsMessage();
    void rememberedAccountIsPreselected();
    void automaticLoginOpensThreeTabs();
    void failedAutomaticLoginKeepsRetrying();
    void platformSaveKeepsTheLocalPlayMode();
    // Adds a local row of the platform account's name: keep it last.
    void platformRowKeepsTheLocalUser();

private:
    // A shown dialog set to the platform account, retrying every 20 ms.
    std::unique_ptr<LoginWidget> platformDialog(const QString &password = QString::fromLatin1(kPassword));
    static QList<int> results(const QSignalSpy &spy);
    // The basic settings page of a main window built for the log-in that
    // `dialog` made, as Sys.Setting shows it.
    static CSysBasicConfig *basicSettings(MainWindow &window);

    QTemporaryDir m_dir;
    std::unique_ptr<devsim::Simulator> m_sim;
};

void TestLoginPlatform::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    // The callback empties the scenario's devices and what the first account owns or has been
    // shared, so these tests deal with the log-in alone.
    m_sim = devsimlogin::startSimulator(&error, QString(), [](devsim::Scenario &scenario) {
        scenario.devices.clear();
        scenario.platform.accounts.first().owned.clear();
        scenario.platform.accounts.first().shared.clear();
    });
    QVERIFY2(m_sim, qPrintable(error));
    const devsim::Endpoint platform = m_sim->platformEndpoint();
    // Host and port come from the running simulator, so it must be started before the settings
    // that lead the client to it are written.
    useFolder(m_dir, {{QStringLiteral("Settings/platformHost"), platform.address},
                      {QStringLiteral("Settings/platformPort"), platform.port}});
    QX_SetRequestTimeout(5000);
    // First run (the default local account), then the next start.
    { LoginWidget firstRun; }
    // The first dialog lived and died in its own block, so this loads what it left in the folder,
    // as a second start of the client would.
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
}

// The client side is released while the simulator still exists; the other order would take the
// server away from under a core that may still be using it.
void TestLoginPlatform::cleanupTestCase()
{
    releaseSdkCore();
    m_sim.reset();
}

// Qt Test calls this after each slot and each data row, also after a failed one. Ending the
// session here lets the next row begin without one, which the check for exactly one session relies
// on.
void TestLoginPlatform::cleanup()
{
    QX_Logout();
    releaseSdkCore();
}

// Builds the common starting point of the platform tests. The retry interval is set before any
// log-in starts, and the remember box is ticked so that a successful log-in leaves a row with its
// password for the later tests. The caller owns the dialog.
std::unique_ptr<LoginWidget> TestLoginPlatform::platformDialog(const QString &password)
{
    auto dialog = std::make_unique<LoginWidget>();
    dialog->loginThread()->setRetryInterval(20);
    dialog->show();
    // Choosing the type refills the user and password fields, so the click has to come before the
    // two texts are set; otherwise it could replace them.
    dialog->cloudTypeButton()->click();
    dialog->userBox()->setEditText(QString::fromLatin1(kAccount));
    dialog->passwordEdit()->setText(password);
    dialog->rememberBox()->setChecked(true);
    return dialog;
}

// Reads the first argument of each recorded signal, so it fits only spies on a signal that carries
// an int. The order of emission is kept.
QList<int> TestLoginPlatform::results(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &args : spy)
        list.append(args.at(0).toInt());
    return list;
}

// Each row gives a result after which the thread has to try again, and how many times in a row the
// simulator answers with it before it accepts the account.
void TestLoginPlatform::retriesUntilTheAccountIsAccepted_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("times");
    QTest::newRow("server time-out three times") << QX_PERR_LOGIN_SERVER_TIMEOUT << 3;
    QTest::newRow("work mode 0 requested") << QX_PERR_SERVER_MODE << 2;
    QTest::newRow("platform unreachable") << QX_PERR_SOCKET << 1;
    QTest::newRow("answer time-out") << QX_PERR_RSP_TIMEOUT << 1;
    // Stands for a code that has no text of its own; the dialog still has to show something other
    // than a raw text key.
    QTest::newRow("code without text") << -5 << 1;
}

void TestLoginPlatform::retriesUntilTheAccountIsAccepted()
{
    QFETCH(int, code);
    QFETCH(int, times);
    // Scripts the answer for this account: the code is returned for the given number of attempts,
    // then log-ins succeed again. Other tests pass -1 for a refusal that does not run out, and 0,
    // 0 to remove the script.
    m_sim->setPlatformLoginResult(QString::fromLatin1(kAccount), code, times);
    auto dialog = platformDialog();
    ResultRelay relay(dialog->loginThread());
    QSignalSpy spy(&relay, &ResultRelay::result);
    QStringList shown;
    // Notes the label's text once per result, on the GUI thread. The checks below expect the text
    // that belongs to that same result, so the dialog must have handled it before this lambda
    // runs.
    connect(dialog->loginThread(), &LoginThread::send, dialog.get(),
            [&] { shown.append(dialog->infoLabel()->text()); }, Qt::QueuedConnection);

    // For a platform account 0 means that the attempt has been handed to the thread; the outcome
    // arrives later through send(). A successful local log-in returns 1 at once.
    QCOMPARE(dialog->login(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(dialog->result(), int(QDialog::Accepted), kLong);
    QVERIFY(dialog->loginThread()->wait(kLong));
    // The thread sends 999 before each attempt and the attempt's result after it. With times = 3
    // the list is 999, code, 999, code, 999, code, 999, 0: eight entries for four attempts.
    QList<int> expected;
    for (int i = 0; i < times; ++i)
        expected << 999 << code;
    expected << 999 << 0;
    QTRY_COMPARE_WITH_TIMEOUT(results(spy), expected, kLong);
    // "Logining..." and the error text alternate.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), expected.size(), kLong);
    QCOMPARE(shown.at(0), QStringLiteral("Logining..."));
    QCOMPARE(shown.at(1), LoginWidget::errorText(code));
    QVERIFY2(!shown.at(1).contains("ipc_err"), qPrintable(shown.at(1))); // a sentence, not a key
    // The log-in leaves its type, user and password in globals; type 1 is the platform, 0 a local
    // user. MainWindow::init() is later given this type.
    QCOMPARE(loginType, 1);
    QCOMPARE(QByteArray(loggedInUser), QByteArray(kAccount));
    QCOMPARE(QByteArray(loggedInPassword), QByteArray(kPassword));
    // Polled because the number is the simulator's own view of its sessions, not a value the
    // client holds.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->platformStatus().sessions, 1, kLong);
}

// Results that must end the run at once. The link column says whether the message's link may be
// opened from the label, which is so just for the version that is no longer served.
void TestLoginPlatform::stopsOnFinalResults_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("link");
    QTest::newRow("wrong password") << QX_PERR_USER_PASSWORD << false;
    QTest::newRow("unknown account") << QX_PERR_USER_NOT_FIND << false;
    QTest::newRow("invalid session") << QX_PERR_INVALID_SESSION << false;
    QTest::newRow("no authorisation code") << QX_PERR_AUTH_CODE_NULL << false;
    QTest::newRow("version no longer served") << QX_PERR_VERSION_STOPPED << true;
}

void TestLoginPlatform::stopsOnFinalResults()
{
    QFETCH(int, code);
    QFETCH(bool, link);
    // Scripted for a single attempt on purpose: a thread that wrongly tried again would succeed,
    // and the list would read 999, code, 999, 0 instead of 999, code.
    m_sim->setPlatformLoginResult(QString::fromLatin1(kAccount), code, 1);
    auto dialog = platformDialog();
    ResultRelay relay(dialog->loginThread());
    QSignalSpy spy(&relay, &ResultRelay::result);

    QCOMPARE(dialog->login(), 0);
    QVERIFY(dialog->loginThread()->wait(kLong));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->infoLabel()->text(), LoginWidget::errorText(code), kLong);
    QTRY_COMPARE_WITH_TIMEOUT(results(spy), (QList<int>{999, code}), kLong);
    QVERIFY(dialog->result() != QDialog::Accepted);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->infoLabel()->openExternalLinks(), link);
    QVERIFY(!dialog->infoLabel()->text().contains("ipc_err"));

    // Pressing Login again starts a new run, which now succeeds.
    QCOMPARE(dialog->login(), 0);
    // The scripted refusal was used up by the first run, so this attempt is accepted. The spy
    // still holds the first run's two entries, hence the four expected below.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->result(), int(QDialog::Accepted), kLong);
    QVERIFY(dialog->loginThread()->wait(kLong));
    QTRY_COMPARE_WITH_TIMEOUT(results(spy), (QList<int>{999, code, 999, 0}), kLong);
}

void TestLoginPlatform::cancelEndsTheRetry()
{
    // With -1 the time-out is returned for as long as the script stands, so the run can end only
    // through the cancel button.
    m_sim->setPlatformLoginResult(QString::fromLatin1(kAccount), QX_PERR_LOGIN_SERVER_TIMEOUT, -1);
    auto dialog = platformDialog();
    // Replaces the 20 ms of platformDialog() with the normal pause, so that the cancel falls
    // between two attempts and no second 999 gets into the list.
    dialog->loginThread()->setRetryInterval(LoginThread::kDefaultIntervalMs);
    ResultRelay relay(dialog->loginThread());
    QSignalSpy spy(&relay, &ResultRelay::result);
    QCOMPARE(dialog->login(), 0);
    // Two entries mean that 999 and the first refusal have arrived, so the thread is now in its
    // pause.
    QTRY_VERIFY_WITH_TIMEOUT(spy.size() >= 2, kLong);
    // A second press while the thread runs changes nothing.
    QCOMPARE(dialog->login(), 0);
    dialog->cancelButton()->click();
    // Checked without polling: the click must not return before the thread has ended.
    QVERIFY(!dialog->loginThread()->isRunning());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // -108 is the value of QX_PERR_LOGIN_SERVER_TIMEOUT. One pair also shows that the second press
    // of Login started no further attempt.
    QTRY_COMPARE_WITH_TIMEOUT(results(spy), (QList<int>{999, -108}), kLong);
    // The simulator is shared, so an endless refusal left in place would also hit the later tests
    // that use this account.
    m_sim->setPlatformLoginResult(QString::fromLatin1(kAccount), 0, 0);
}

// Texts typed while the platform is being retried wait for the next Login:
// the account that logs in is the one loggedInUser names and the one
// remembered, with its own password.
void TestLoginPlatform::retryKeepsTheAccountItStartedWith()
{
    // Two refusals keep the run going long enough to type other texts after the first one and
    // still have attempts to come.
    m_sim->setPlatformLoginResult(QString::fromLatin1(kAccount), QX_PERR_LOGIN_SERVER_TIMEOUT, 2);
    auto dialog = platformDialog();
    // Earlier tests leave the same password in this global. Clearing it makes sure that the value
    // found below was written by this log-in.
    std::memset(loggedInPassword, 0, sizeof loggedInPassword);
    QByteArray passwordAtSuccess("unset");
    // Read on the thread that reports the success, as it reports it.
    connect(dialog->loginThread(), &LoginThread::send, dialog.get(), [&](int ret) {
        // The direct connection runs this on the log-in thread at the moment of sending, so it
        // proves that the password is in place before success is announced, not just some time
        // afterwards.
        if (ret == 0)
            passwordAtSuccess = QByteArray(loggedInPassword);
    }, Qt::DirectConnection);
    ResultRelay relay(dialog->loginThread());
    QSignalSpy spy(&relay, &ResultRelay::result);
    QCOMPARE(dialog->login(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(spy.size() >= 2, kLong);
    dialog->userBox()->setEditText(QStringLiteral("other@pavolen.test"));
    dialog->passwordEdit()->setText(QStringLiteral("other-pw"));

    QTRY_COMPARE_WITH_TIMEOUT(dialog->result(), int(QDialog::Accepted), kLong);
    // The lambda writes passwordAtSuccess on the other thread; waiting for that thread to end
    // makes it valid to read the value here.
    QVERIFY(dialog->loginThread()->wait(kLong));
    QCOMPARE(passwordAtSuccess, QByteArray(kPassword));
    QCOMPARE(QByteArray(loggedInUser), QByteArray(kAccount));
    QCOMPARE(QByteArray(loggedInPassword), QByteArray(kPassword));
    char last[32] = {};
    QCOMPARE(getSysConfig(CfgLastUser, last), 0);
    QCOMPARE(QByteArray(last), QByteArray(kAccount));
    const QVector<LocalUserRecord> list = users();
    // The last argument of find() is the log-in type. Neither the typed name nor its password may
    // have reached the platform rows.
    QVERIFY(!find(list, "other@pavolen.test", 1));
    const LocalUserRecord *row = find(list, kAccount, 1);
    QVERIFY(row);
    QCOMPARE(QByteArray(row->password), QByteArray(kPassword));
}

void TestLoginPlatform::switchingTypeEndsTheAttemptAndItsMessage()
{
    m_sim->setPlatformLoginResult(QString::fromLatin1(kAccount), QX_PERR_LOGIN_SERVER_TIMEOUT, -1);
    auto dialog = platformDialog();
    // The normal pause keeps the error text on the label long enough to be seen; at 20 ms the next
    // "Logining..." could replace it between two polls.
    dialog->loginThread()->setRetryInterval(LoginThread::kDefaultIntervalMs);
    QCOMPARE(dialog->login(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(dialog->infoLabel()->text(), LoginWidget::errorText(QX_PERR_LOGIN_SERVER_TIMEOUT), kLong);
    dialog->localTypeButton()->click();
    // As with cancel, the click itself has to end the thread before it returns.
    QVERIFY(!dialog->loginThread()->isRunning());
    QVERIFY(dialog->infoLabel()->text().isEmpty());
    QVERIFY(dialog->result() != QDialog::Accepted);
    // A result still queued from the abandoned attempt changes nothing.
    QCoreApplication::processEvents();
    QVERIFY(dialog->infoLabel()->text().isEmpty());
    m_sim->setPlatformLoginResult(QString::fromLatin1(kAccount), 0, 0);
}

// Name and log-in type together tell rows apart: one name can have a local and a platform row,
// each with its own id and password.
void TestLoginPlatform::platformRowKeepsTheLocalUser()
{
    QCOMPARE(saveUser(kAccount, "local-pw", 0, false), 0);
    auto dialog = platformDialog();
    QCOMPARE(dialog->login(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(dialog->result(), int(QDialog::Accepted), kLong);

    // Kept in a named vector because the two pointers found in it are read until the end of the
    // test.
    const QVector<LocalUserRecord> list = users();
    const LocalUserRecord *local = find(list, kAccount, 0);
    const LocalUserRecord *platform = find(list, kAccount, 1);
    QVERIFY(local);
    QVERIFY(platform);
    QVERIFY(local->id != platform->id);
    // The last user now has a platform row and, stored later, a local row:
    // the dialog's walk over the list ends on the later one.
    {
        // The first argument switches automatic log-in off, the second names the last user, so the
        // dialog has to preselect a type by looking that name up.
        setAutoLoginRecord(0, kAccount);
        LoginWidget next;
        QCOMPARE(next.selectedLoginType(), 0);
    }
    QCOMPARE(cms_db_checkUser(kAccount, "local-pw"), 0);
    QCOMPARE(QByteArray(platform->password), QByteArray(kPassword));
    QCOMPARE(platform->rememberPassword, 1);
}

// Relies on an earlier slot having logged this account in with the remember box ticked; without
// that row there is nothing to preselect.
void TestLoginPlatform::rememberedAccountIsPreselected()
{
    setAutoLoginRecord(0, kAccount);
    LoginWidget dialog;
    QCOMPARE(dialog.selectedLoginType(), 1);
    QVERIFY(dialog.userBox()->isEnabled());
    QCOMPARE(dialog.userBox()->currentText(), QString::fromLatin1(kAccount));
    QCOMPARE(dialog.passwordEdit()->text(), QString::fromLatin1(kPassword));
    QVERIFY(dialog.rememberBox()->isChecked());
    QVERIFY(!dialog.autoLoginBox()->isChecked());
    QCOMPARE(dialog.userLabel()->text(), QStringLiteral("Cloud UserName"));
    // This dialog is never shown, so isVisible() would be false for the button in any case.
    // isHidden() tells whether the button itself was hidden.
    QVERIFY(!dialog.helpButton()->isHidden());

    // The placeholder gives way while the box has the focus.
    const QString placeholder = QStringLiteral("Please enter the cloud platform registration account");
    QCOMPARE(dialog.userBox()->lineEdit()->placeholderText(), placeholder);
    QFocusEvent in(QEvent::FocusIn);
    // The events are sent directly because a dialog that is not shown cannot gain the real
    // keyboard focus.
    QApplication::sendEvent(dialog.userBox(), &in);
    QVERIFY(dialog.userBox()->lineEdit()->placeholderText().isEmpty());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dialog.userBox(), &out);
    QCOMPARE(dialog.userBox()->lineEdit()->placeholderText(), placeholder);

    // Local: the local rows only.
    dialog.localTypeButton()->click();
    QVERIFY(!dialog.userBox()->isEnabled());
    // The default admin is the one local user so far. platformRowKeepsTheLocalUser() adds a
    // second, which is why it has to run later.
    QCOMPARE(dialog.userBox()->count(), 1);
    QCOMPARE(dialog.userBox()->currentText(), QStringLiteral("admin"));
    QCOMPARE(dialog.userLabel()->text(), QStringLiteral("UserName"));
    QVERIFY(dialog.helpButton()->isHidden());

    dialog.cloudTypeButton()->click();
    QCOMPARE(dialog.userBox()->count(), 1);
    QCOMPARE(dialog.passwordEdit()->text(), QString::fromLatin1(kPassword));
}

// With the flag set, autoLogin() logs in within the call and returns 0 on success, so the dialog
// is accepted without having been shown.
void TestLoginPlatform::automaticLoginOpensThreeTabs()
{
    setAutoLoginRecord(1, kAccount);
    MainWindow window;
    LoginWidget dialog;
    QVERIFY(dialog.autoLoginBox()->isChecked());
    QCOMPARE(dialog.autoLogin(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());

    window.init(loginType);
    QCOMPARE(window.loginType(), 1);
    QCOMPARE(window.tabCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(window.tab(i));
        QVERIFY(window.page(i));
    }
    QVERIFY(!window.tab(3));
    QCOMPARE(window.page(2)->objectName(), QStringLiteral("CSystemConfig"));
    QCOMPARE(window.tab(1)->caption(), ToolPage::captionFor(1, 1));
    // No password change and no export tool under a platform log-in.
    QStringList entries;
    for (QAction *action : window.menuActions())
        entries << action->text();
    // A local log-in gets six entries. The order matters too, since other tests pick menu actions
    // by index.
    QCOMPARE(entries, (QStringList{"Boot Automatic", "Lock screen", "Change user", "About"}));
    window.stopAll();
    QVERIFY(!g_sdkCore);
}

void TestLoginPlatform::failedAutomaticLoginKeepsRetrying()
{
    setAutoLoginRecord(1, kAccount);
    m_sim->setPlatformLoginResult(QString::fromLatin1(kAccount), QX_PERR_LOGIN_SERVER_TIMEOUT, 1);
    LoginWidget dialog;
    // Set before autoLogin(), because that call itself starts the thread once its own first
    // attempt has been refused.
    dialog.loginThread()->setRetryInterval(20);
    // The code returned is that of the first attempt. The script covers just this one, so the
    // thread's next attempt is accepted.
    QCOMPARE(dialog.autoLogin(), QX_PERR_LOGIN_SERVER_TIMEOUT);
    QCOMPARE(dialog.infoLabel()->text(), LoginWidget::errorText(QX_PERR_LOGIN_SERVER_TIMEOUT));
    QVERIFY(dialog.loginThread()->isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), kLong);
}

// Returns null when the window has no settings page, so callers check the pointer. The page
// belongs to the window and must not be used after it.
CSysBasicConfig *TestLoginPlatform::basicSettings(MainWindow &window)
{
    window.init(loginType);
    auto *settings = window.systemConfig();
    if (!settings)
        return nullptr;
    // Settings is the last tab under both log-in types: index 2 of three tabs, index 5 of six.
    window.switchPage(window.tabCount() - 1);
    settings->selectPage(CSystemConfig::kBasicId);
    return settings->basicPage();
}

// The play mode a local log-in saved survives a save of the same page under
// the platform log-in, which always plays with "Delay" and never stores its
// own; each log-in is a start of its own, as after "Change user".
void TestLoginPlatform::platformSaveKeepsTheLocalPlayMode()
{
    // Answers the message boxes in place of a user; a real one would block the test. It stays set
    // until it is cleared at the end.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    // The admin still has the default password, and a local log-in answers 1 at once, so no
    // waiting is needed. Any other answer gives a null page.
    const auto localLogin = [](MainWindow &window) -> CSysBasicConfig * {
        LoginWidget dialog;
        dialog.localTypeButton()->click();
        dialog.userBox()->setCurrentIndex(dialog.userBox()->findText(QStringLiteral("admin")));
        dialog.passwordEdit()->setText(SystemConfigStore::instance().defaultLocalPassword());
        if (dialog.login() != 1)
            return nullptr;
        return basicSettings(window);
    };
    {
        MainWindow window;
        CSysBasicConfig *page = localLogin(window);
        QVERIFY(page);
        page->playModeBox()->setCurrentIndex(2); // "Real Time"
        page->saveButton()->click();
        QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Save successfully"));
        window.stopAll();
    }
    // Reading the folder again makes the next block start from what was saved, not from values
    // still in memory.
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
    {
        MainWindow window;
        auto dialog = platformDialog();
        QCOMPARE(dialog->login(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->result(), int(QDialog::Accepted), kLong);
        CSysBasicConfig *page = basicSettings(window);
        QVERIFY(page);
        QCOMPARE(page->playModeBox()->currentText(), QStringLiteral("Delay"));
        QVERIFY(!page->playModeBox()->isEnabled());
        page->saveButton()->click();
        QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Save successfully"));
        window.stopAll();
        // The session is closed here because cleanup() runs only after the whole slot, and the
        // next block logs in locally.
        QX_Logout();
    }
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
    // 2 is the index chosen in the first block. The platform save showed "Delay" but must not have
    // written it over this value.
    QCOMPARE(SystemConfigStore::instance().record().playMode, 2);
    {
        MainWindow window;
        CSysBasicConfig *page = localLogin(window);
        QVERIFY(page);
        QCOMPARE(page->playModeBox()->currentText(), QStringLiteral("Real Time"));
        window.stopAll();
    }
    QNvrWebMessageBox::clearTestResponder();
    QNvrWebMessageBox::clearTestRecords();
}

QTEST_MAIN(TestLoginPlatform)
#include "tst_gui_login_platform.moc"
