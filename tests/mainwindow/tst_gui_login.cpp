// The log-in dialog against the real database file: first run, local
// log-in errors, remembered passwords, automatic log-in, factory mode and
// the dialog's keys and input rules.
#include "deviceregistry.h"
#include "loginfixture.h"
#include "loginwidget.h"
#include "mainwindow.h"
#include "modetips.h"
#include "qlineeditpassword.h"
#include "systemconfigstore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace loginfixture;

class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRunCreatesDefaultAdmin();
    void localLoginErrors_data();
    void localLoginErrors();
    void passwordKeptOnlyWhenRemembered();
    void automaticLocalLogin();
    void lockedStartOffersNoRememberedPassword();
    void emptyLastUserKeepsConstructedState();
    void typingRefusesCharactersFromU04BB_data();
    void typingRefusesCharactersFromU04BB();
    void escapeIsIgnoredEnterLogsIn();
    void factoryModeForcesLocalLogin();

private:
    // What a start after the first run finds: the local user "admin" with
    // the password "first-9" remembered, and "admin" as the last user.
    void startAfterFirstRun();

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Every test function starts on an empty application folder of its own.
void TestLogin::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The default account's password is a setting.
    useFolder(*m_dir, {{QStringLiteral("Settings/defaultLocalPassword"), QStringLiteral("first-9")}});
    QVERIFY(!isSysConfigLoaded());
    QVERIFY(users().isEmpty());
    // Nothing of an earlier folder's settings stays in memory.
    AutoLoginRecord none{};
    QCOMPARE(setSysConfigNoSave(CfgAutoLoginRecord, &none), 0);
    modeFlag = 0;
    bootAutomaticFlag = false;
}

void TestLogin::cleanup()
{
    releaseSdkCore();
    bootAutomaticFlag = false;
    modeFlag = 0;
}

void TestLogin::startAfterFirstRun()
{
    QCOMPARE(saveUser("admin", "first-9", 0, true), 0);
    setAutoLoginRecord(0, "admin");
    QCOMPARE(loadSysConfig(m_dir->path()), 0);
}

void TestLogin::firstRunCreatesDefaultAdmin()
{
    LoginWidget dialog;
    QCOMPARE(dialog.selectedLoginType(), 0);
    QCOMPARE(dialog.userBox()->currentText(), QStringLiteral("admin"));
    QCOMPARE(dialog.passwordEdit()->text(), QStringLiteral("first-9"));
    QVERIFY(dialog.rememberBox()->isChecked());
    QVERIFY(!dialog.userBox()->isEnabled());

    const QVector<LocalUserRecord> list = users();
    QCOMPARE(list.size(), 1);
    QCOMPARE(QByteArray(list[0].name), QByteArray("admin"));
    QCOMPARE(list[0].loginType, 0);
    QCOMPARE(list[0].rememberPassword, 1);
    char last[32] = {};
    QCOMPARE(getSysConfig(CfgLastUser, last), 0);
    QCOMPARE(QByteArray(last), QByteArray("admin"));

    QCOMPARE(dialog.login(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(loginType, 0);
    QCOMPARE(QByteArray(loggedInUser), QByteArray("admin"));
    QCOMPARE(QByteArray(loggedInPassword), QByteArray("first-9"));
    QVERIFY(g_sdkCore);
    QCOMPARE(g_sdkCore->loginType(), 0);
    QCOMPARE(g_sdkCore->registry()->user(), QByteArray("admin"));

    // The next start finds the settings the first run stored.
    QCOMPARE(loadSysConfig(m_dir->path()), 0);
    QVERIFY(isSysConfigLoaded());
}

void TestLogin::localLoginErrors_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << QString() << "first-9" << -1 << "The user does not exist";
    QTest::newRow("empty password") << "admin" << QString() << -2 << "The password error";
    QTest::newRow("wrong password") << "admin" << "first-8" << -3 << "Login failed and the password was incorrect";
    QTest::newRow("password of other case") << "admin" << "FIRST-9" << -3 << "Login failed and the password was incorrect";
    QTest::newRow("unknown user") << "nobody" << "first-9" << -3 << "Login failed and the password was incorrect";
    // 31 bytes of the name would match a stored name: a longer name is refused.
    QTest::newRow("40-byte name") << QString(40, QLatin1Char('a')) << "first-9" << -3
                                  << "Login failed and the password was incorrect";
}

void TestLogin::localLoginErrors()
{
    startAfterFirstRun();
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, result);
    QFETCH(QString, message);
    QCOMPARE(saveUser(QByteArray(31, 'a').constData(), "first-9", 0, false), 0);

    LoginWidget dialog;
    dialog.userBox()->setEditText(user);
    dialog.passwordEdit()->setText(password);
    QCOMPARE(dialog.login(), result);
    QCOMPARE(dialog.infoLabel()->text(), message);
    QVERIFY(dialog.result() != QDialog::Accepted);
}

void TestLogin::passwordKeptOnlyWhenRemembered()
{
    startAfterFirstRun();
    {
        LoginWidget dialog;
        QCOMPARE(dialog.userBox()->currentText(), QStringLiteral("admin"));
        QVERIFY(dialog.rememberBox()->isChecked());
        dialog.rememberBox()->setChecked(false);
        QCOMPARE(dialog.login(), 1);
    }
    releaseSdkCore();
    const QVector<LocalUserRecord> list = users();
    const LocalUserRecord *admin = find(list, "admin", 0);
    QVERIFY(admin);
    QCOMPARE(admin->rememberPassword, 0);
    QCOMPARE(QByteArray(admin->password), QByteArray());
    // The hash stays: the user still logs in with the typed password.
    QCOMPARE(cms_db_checkUser("admin", "first-9"), 0);

    LoginWidget next;
    QCOMPARE(next.userBox()->currentText(), QStringLiteral("admin"));
    QVERIFY(next.passwordEdit()->text().isEmpty());
    QVERIFY(!next.rememberBox()->isChecked());
    next.passwordEdit()->setText(QStringLiteral("first-9"));
    next.rememberBox()->setChecked(true);
    QCOMPARE(next.login(), 1);
    QCOMPARE(QByteArray(find(users(), "admin", 0)->password), QByteArray("first-9"));
}

void TestLogin::automaticLocalLogin()
{
    startAfterFirstRun();
    // The automatic-log-in box checked at log-in is remembered (item 12).
    {
        LoginWidget dialog;
        dialog.autoLoginBox()->click();
        QVERIFY(dialog.rememberBox()->isChecked());
        QCOMPARE(dialog.login(), 1);
    }
    releaseSdkCore();
    int flag = 0;
    QCOMPARE(getSysConfig(CfgAutoLogin, &flag), 0);
    QCOMPARE(flag, 1);

    {
        LoginWidget dialog;
        QVERIFY(dialog.autoLoginBox()->isChecked());
        QCOMPARE(dialog.autoLogin(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }
    releaseSdkCore();

    // Without the flag, start with the desktop session still ticks the box.
    setAutoLoginRecord(0, "admin");
    {
        LoginWidget dialog;
        QVERIFY(!dialog.autoLoginBox()->isChecked());
        QCOMPARE(dialog.autoLogin(), -1);
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
    bootAutomaticFlag = true;
    {
        LoginWidget dialog;
        QVERIFY(dialog.autoLoginBox()->isChecked());
    }
}

// A client left locked (killed with the lock screen up) that has to show
// its dialog: the remembered password is not filled in, not even when the
// user is chosen again, so the lock opens only with the typed password. An
// automatic log-in still goes through (the lock screen follows it).
void TestLogin::lockedStartOffersNoRememberedPassword()
{
    startAfterFirstRun();
    QCOMPARE(SystemConfigStore::instance().setScreenLocked(true), 0);
    QCOMPARE(loadSysConfig(m_dir->path()), 0); // as the next start reads it
    QVERIFY(SystemConfigStore::instance().screenLocked());
    {
        LoginWidget dialog;
        QCOMPARE(dialog.passwordEdit()->text(), QStringLiteral("first-9")); // before the automatic attempt
        QCOMPARE(dialog.autoLogin(), -1);
        QVERIFY(dialog.passwordEdit()->text().isEmpty());
        QVERIFY(dialog.rememberBox()->isChecked());
        emit dialog.userBox()->currentIndexChanged(dialog.userBox()->currentIndex());
        QVERIFY(dialog.passwordEdit()->text().isEmpty());
        QCOMPARE(dialog.login(), -2);
        dialog.passwordEdit()->setText(QStringLiteral("first-9"));
        QCOMPARE(dialog.login(), 1);
    }
    releaseSdkCore();

    setAutoLoginRecord(1, "admin");
    LoginWidget automatic;
    QCOMPARE(automatic.autoLogin(), 0);
    QCOMPARE(SystemConfigStore::instance().setScreenLocked(false), 0);
}

void TestLogin::emptyLastUserKeepsConstructedState()
{
    startAfterFirstRun();
    setAutoLoginRecord(0, "");
    LoginWidget dialog;
    QCOMPARE(dialog.selectedLoginType(), 0);
    QVERIFY(!dialog.userBox()->isEnabled());
    QCOMPARE(dialog.userBox()->count(), 0);
    QVERIFY(dialog.localTypeButton()->styleSheet().isEmpty());
    QVERIFY(dialog.cloudTypeButton()->styleSheet().isEmpty());
    setAutoLoginRecord(0, "admin");
}

void TestLogin::typingRefusesCharactersFromU04BB_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("latin") << "admin-1" << true;
    QTest::newRow("greek") << QString::fromUtf8("αβγ") << true;
    QTest::newRow("cyrillic up to U+04BA") << QString(QChar(0x04BA)) << true;
    QTest::newRow("U+04BB") << QString(QChar(0x04BB)) << false;
    QTest::newRow("chinese") << QString::fromUtf8("管理员") << false;
}

void TestLogin::typingRefusesCharactersFromU04BB()
{
    startAfterFirstRun();
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    LoginWidget dialog;
    dialog.cloudTypeButton()->click(); // the user box is editable for platform accounts
    for (QLineEdit *edit : {dialog.userBox()->lineEdit(), static_cast<QLineEdit *>(dialog.passwordEdit())}) {
        edit->clear();
        // Key events that carry the text, as an input method delivers them.
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
        QCOMPARE(edit->text() == text, accepted);
    }
}

void TestLogin::escapeIsIgnoredEnterLogsIn()
{
    startAfterFirstRun();
    LoginWidget dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.result() != QDialog::Accepted);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestLogin::factoryModeForcesLocalLogin()
{
    startAfterFirstRun();
    QCOMPARE(saveUser("cloud-1", "pw", 1, true), 0);
    setAutoLoginRecord(0, "cloud-1", StartModeStep::FactoryBits);
    modeFlag = 1;
    {
        LoginWidget dialog;
        QCOMPARE(dialog.selectedLoginType(), 0);
        QVERIFY(!dialog.localTypeButton()->isEnabled());
        QVERIFY(!dialog.cloudTypeButton()->isEnabled());
        QCOMPARE(dialog.infoLabel()->text(), QStringLiteral("Factory mode"));
    }
    modeFlag = 0;
    {
        LoginWidget dialog;
        QVERIFY(dialog.infoLabel()->text().isEmpty());
        QVERIFY(!dialog.cloudTypeButton()->isEnabled());
    }
    setAutoLoginRecord(0, "admin");
}

QTEST_MAIN(TestLogin)
#include "tst_gui_login.moc"
