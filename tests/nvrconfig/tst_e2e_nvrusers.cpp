// The User page and its two dialogs against devsim's NVR: the account list,
// adding, editing, deleting and the rights, with the password rule and the
// NVR's refusals.
#include "nvrharness.h"

#include "qadduserdlg.h"
#include "qauthorityuserdlg.h"
#include "qsyscnfusersetting.h"
#include "remoteconfighelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace nvrtest;

// Drives the account page end to end: a test clicks through the page and its dialogs, then
// compares the table, the notices, the texts the simulated NVR received and the document it
// stores. init() gives each test a new, logged-in harness, so accounts and queued answers do not
// carry over. The page tests begin with showUsers(), which waits for the account list (2510), then
// use selectRow() or fillDialog() before clicking. Adding, deleting and editing go out as code
// 2530 with OperationType 1, 2 and 3; a change of rights is also an edit. The password and email
// tests call static checks without using the page.
class TestE2eNvrUsers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsAccountsWithoutShowingPasswords();
    void addsAccount();
    void addRefusals_data();
    void addRefusals();
    void addRefusedAtLimitAndByNvr();
    void addLimitKeepsRoomForHiddenAccount();
    void editSendsWholeAccount();
    void anotherNvrShowsNoAccountsOfTheFirst();
    void deleteRules();
    void rightsDialog();
    void passwordRule_data();
    void passwordRule();
    void emailCheck_data();
    void emailCheck();

private:
    void showUsers();
    void selectRow(int row);
    // Looked up on each call, so the helpers hold no page or table pointer of their own between
    // tests.
    QSysCnfUserSetting *page() const { return h->page<QSysCnfUserSetting>(NvrPageUser); }
    QTableWidget *table() const { return child<QTableWidget>(page(), "m_TableWidget"); }
    QStringList column(int c) const;
    void fillDialog(const QString &name, const QString &password, const QString &confirm, const QString &email);
    // Text of the dialog's own message line. Refusals show up either here or as a message box,
    // which is read through Harness::lastNotice().
    QString hintLine() const { return child<QLabel>(page()->addUserDialog(), "m_lblTextInfo")->text(); }
    // Holds the window, the simulator and the device records, so a pointer taken from it is valid
    // only until cleanup().
    std::unique_ptr<Harness> h;
};

// When a check fails here, Qt Test does not run the test function, so the tests can rely on a
// logged-in first NVR. The second NVR exists but is not logged in until a test calls
// loginSecond().
void TestE2eNvrUsers::init()
{
    h = std::make_unique<Harness>(addSecondNvr);
    QVERIFY(h->login());
}

// Destroys the old harness before the next init(). Without this, the assignment there would build
// the new harness while the old one was still alive.
void TestE2eNvrUsers::cleanup()
{
    h.reset();
}

// A failed QVERIFY returns from this helper only, not from the calling test, which then goes on
// with whatever the table holds. Look at the first failure in the log.
void TestE2eNvrUsers::showUsers()
{
    h->open(NvrTabGeneral);
    QVERIFY(h->showAndWait(NvrPageUser, QSysCnfUserSetting::kGet));
}

// Selects through the selection model and also sends a real mouse click, so the table emits its
// selection signals and its click signals. visualItemRect() gives viewport coordinates, which is
// why the click goes to the viewport and not to the table. The row must exist and have an item in
// column 1.
void TestE2eNvrUsers::selectRow(int row)
{
    table()->selectRow(row);
    const QRect cell = table()->visualItemRect(table()->item(row, 1));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
}

// Texts of one column from top to bottom. Each row must have an item in that column, as the
// pointer is used unchecked; an empty table gives an empty list.
QStringList TestE2eNvrUsers::column(int c) const
{
    QStringList out;
    for (int r = 0; r < table()->rowCount(); ++r)
        out << table()->item(r, c)->text();
    return out;
}

// Writes the four text fields only. The enable box keeps its value and nothing is submitted until
// the test clicks OK.
void TestE2eNvrUsers::fillDialog(const QString &name, const QString &password, const QString &confirm,
                                 const QString &email)
{
    QAddUserDlg *dlg = page()->addUserDialog();
    child<QLineEdit>(dlg, "m_lineEditUserName")->setText(name);
    child<QLineEdit>(dlg, "m_lineEditPassword")->setText(password);
    child<QLineEdit>(dlg, "m_lineEditPswConfim")->setText(confirm);
    child<QLineEdit>(dlg, "m_lineEditEmail")->setText(email);
}

void TestE2eNvrUsers::listsAccountsWithoutShowingPasswords()
{
    // The expected values below are the simulator's starting accounts; the other tests count on
    // the same order, with "operator" in row 1.
    showUsers();
    QCOMPARE(column(0), QStringList({"1", "2", "3"}));
    QCOMPARE(column(1), QStringList({"admin", "operator", "local"}));
    // The account this client logged in with is "Locate" whatever the NVR says.
    QCOMPARE(column(2), QStringList({"Locate", "", "NVR Locate"}));
    QCOMPARE(column(3), QStringList({"Enable", "Enable", "Enable"}));
    QCOMPARE(page()->maxUserNum(), 8);
    // Kept for the modify texts, shown nowhere.
    QCOMPARE(page()->findUser(QStringLiteral("operator"))->Password, QStringLiteral("nvr-secret-op1"));
    // No row has been selected yet, so the page has to answer with a notice instead of opening the
    // dialog.
    page()->findChild<QPushButton *>(QStringLiteral("m_btnEditUser"))->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Please select a user first!"));
    // The first row cannot be deleted; another row can.
    selectRow(0);
    QVERIFY(!child<QPushButton>(page(), "m_btnDeleteUser")->isEnabled());
    selectRow(1);
    QVERIFY(child<QPushButton>(page(), "m_btnDeleteUser")->isEnabled());
    // Editing shows no password of the NVR's.
    child<QPushButton>(page(), "m_btnEditUser")->click();
    QVERIFY(page()->addUserDialog()->isVisible());
    // Searches the whole window, not just the dialog, so a password put into any line edit is
    // found; the message names the widget.
    for (const QLineEdit *e : h->window->findChildren<QLineEdit *>())
        QVERIFY2(!e->text().contains(QLatin1String("secret")), qPrintable(e->objectName()));
}

void TestE2eNvrUsers::addsAccount()
{
    showUsers();
    child<QPushButton>(page(), "m_btnAddUser")->click();
    QAddUserDlg *dlg = page()->addUserDialog();
    QVERIFY(dlg->isVisible());
    // A new account starts disabled; index 1 of this box is the enabled state and becomes
    // Status="1" below.
    QCOMPARE(child<QComboBox>(dlg, "m_cbxUsable")->currentText(), QStringLiteral("Disable"));
    // The angle brackets test the escaping: the name must leave as op&lt;2&gt; and still appear
    // unescaped in the table and in findUser().
    fillDialog(QStringLiteral("op<2>"), QStringLiteral("abcd1234"), QStringLiteral("abcd1234"),
               QStringLiteral("a@b.c"));
    child<QComboBox>(dlg, "m_cbxUsable")->setCurrentIndex(1);
    child<QPushButton>(dlg, "m_btnOK")->click();
    QVERIFY(!dlg->isVisible());
    // The comparison is byte for byte, so attribute order and the \r\n after each one matter. A
    // new account gets no rights: nine zeros for local and ten for remote. value(0) yields an
    // empty record if nothing was sent, so the check fails without an out-of-range access.
    QCOMPARE(h->received(2530).value(0).text,
             QByteArray("<UserConfig>\r\n<Account\r\nOperationType=\"1\"\r\nUsername=\"op&lt;2&gt;\"\r\n"
                        "Password=\"abcd1234\"\r\nStatus=\"1\"\r\nLoginStat=\"2\"\r\nEmail=\"a@b.c\"\r\n"
                        "LocalAuthority=\"000000000\"\r\nRemoteAuthority=\"0000000000\"\r\n/>\r\n</UserConfig>"));
    // Checked before the list is read again, so the page must have added the row and kept the
    // password itself.
    QCOMPARE(column(1).last(), QStringLiteral("op<2>"));
    QCOMPARE(page()->findUser(QStringLiteral("op<2>"))->Password, QStringLiteral("abcd1234"));
    // The NVR lists it from now on.
    QVERIFY(h->showAndWait(NvrPageUser, QSysCnfUserSetting::kGet));
    QCOMPARE(column(1), QStringList({"admin", "operator", "local", "op<2>"}));
    QCOMPARE(column(3).last(), QStringLiteral("Enable"));
}

// Each row names the text expected in the dialog's line and the text expected in a message box; an
// empty one means that this channel must stay silent.
void TestE2eNvrUsers::addRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("notice");
    const QString rule = QStringLiteral(
        "The password length is 8-16 digits, and contains at least two of uppercase, lowercase, and numbers. It "
        "cannot be q9031642 or Q9031642, which is similar to consecutive numbers.");
    QTest::newRow("no name") << "" << "abcd1234" << "abcd1234" << "" << "The username cannot be empty" << "";
    // The other fields are valid here, so only the name that is already taken can cause the
    // refusal.
    QTest::newRow("existing") << "operator" << "abcd1234" << "abcd1234" << ""
                              << "Failed to create a new user, the user has been in existence!" << "";
    QTest::newRow("no confirmation") << "op2" << "abcd1234" << "" << "" << "The Password cannot be empty" << "";
    // Eight characters are long enough, but lowercase alone is one class out of the two needed.
    QTest::newRow("one class") << "op2" << "abcdefgh" << "abcdefgh" << "" << "" << rule;
    // Seven characters, one under the minimum, although letters and digits give two classes.
    QTest::newRow("short") << "op2" << "abc1234" << "abc1234" << "" << "" << rule;
    QTest::newRow("differ") << "op2" << "abcd1234" << "abcd12345" << "" << "Two input password is not the same!"
                            << "";
    // This password meets the length and class rules; it is refused because the test stores the
    // same one in the device record.
    QTest::newRow("login password") << "op2" << "Nvr724063" << "Nvr724063" << "" << "Current password is as default"
                                    << "";
    QTest::newRow("email") << "op2" << "abcd1234" << "abcd1234" << "a@b."
                           << "Please enter a legitimate Email address, user@example.com" << "";
}

void TestE2eNvrUsers::addRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, email);
    QFETCH(QString, hint);
    QFETCH(QString, notice);
    // Set after init() has logged in, so it changes what the dialog compares with and not the
    // log-in already made.
    setFieldText(h->nvr.password, "Nvr724063");
    showUsers();
    child<QPushButton>(page(), "m_btnAddUser")->click();
    fillDialog(name, password, confirm, email);
    // Empties the recorded notices, so an empty result below proves that this click raised no
    // message box.
    QNvrWebMessageBox::clearTestRecords();
    child<QPushButton>(page()->addUserDialog(), "m_btnOK")->click();
    QCOMPARE(hintLine(), hint);
    QCOMPARE(Harness::lastNotice(), notice);
    // A refused entry must leave the dialog open and send nothing, whichever field was at fault.
    QVERIFY(page()->addUserDialog()->isVisible());
    QVERIFY(h->received(2530).isEmpty());
}

void TestE2eNvrUsers::addRefusedAtLimitAndByNvr()
{
    // The NVR keeps a hidden default account: three listed of four is full.
    h->sim->setAnswer(kNvr, 2510, 0,
                      "<UserConfig MaxUserNum=\"4\"><Account Username=\"a\"/><Account Username=\"b\"/>"
                      "<Account Username=\"c\"/></UserConfig>",
                      1);
    // Reads the prepared list. That answer serves one request only, so the next read gets the
    // simulator's own accounts and limit again.
    showUsers();
    child<QPushButton>(page(), "m_btnAddUser")->click();
    fillDialog(QStringLiteral("d"), QStringLiteral("abcd1234"), QStringLiteral("abcd1234"), QString());
    child<QPushButton>(page()->addUserDialog(), "m_btnOK")->click();
    QCOMPARE(Harness::lastNotice(),
             QStringLiteral("Failed to create a new user, has been to the maximum number of users!"));
    // The page refuses by itself from the limit it has read; the NVR is not asked.
    QVERIFY(h->received(2530).isEmpty());

    // Below the limit the NVR may still refuse: the dialog keeps its input.
    QVERIFY(h->showAndWait(NvrPageUser, QSysCnfUserSetting::kGet));
    // Refuses just the next 2530 request. The page's own checks pass this time, so the failure
    // comes from the NVR.
    h->sim->setAnswer(kNvr, 2530, -23, QByteArray(), 1);
    child<QPushButton>(page(), "m_btnAddUser")->click();
    fillDialog(QStringLiteral("op2"), QStringLiteral("abcd1234"), QStringLiteral("abcd1234"), QString());
    child<QPushButton>(page()->addUserDialog(), "m_btnOK")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Add User Fail"));
    QVERIFY(page()->addUserDialog()->isVisible());
    QCOMPARE(child<QLineEdit>(page()->addUserDialog(), "m_lineEditUserName")->text(), QStringLiteral("op2"));
    // The refused account must not appear in the table.
    QCOMPARE(table()->rowCount(), 3);
}

void TestE2eNvrUsers::addLimitKeepsRoomForHiddenAccount()
{
    // devsim's NVR: three listed accounts and the hidden default one, of 8.
    showUsers();
    QAddUserDlg *dlg = page()->addUserDialog();
    // Four more make seven listed accounts; with the hidden one that is 8, the maximum. So the
    // fifth attempt below is refused although the table shows only seven rows.
    for (int i = 0; i < 4; ++i) {
        child<QPushButton>(page(), "m_btnAddUser")->click();
        fillDialog(QStringLiteral("op%1").arg(i), QStringLiteral("abcd1234"), QStringLiteral("abcd1234"), QString());
        child<QPushButton>(dlg, "m_btnOK")->click();
        QVERIFY2(!dlg->isVisible(), qPrintable(Harness::lastNotice()));
    }
    QCOMPARE(table()->rowCount(), 7);
    child<QPushButton>(page(), "m_btnAddUser")->click();
    fillDialog(QStringLiteral("op9"), QStringLiteral("abcd1234"), QStringLiteral("abcd1234"), QString());
    child<QPushButton>(dlg, "m_btnOK")->click();
    QCOMPARE(Harness::lastNotice(),
             QStringLiteral("Failed to create a new user, has been to the maximum number of users!"));
    // Only the four accepted accounts were sent; the fifth stopped in the page.
    QCOMPARE(h->received(2530).size(), 4);
}

void TestE2eNvrUsers::editSendsWholeAccount()
{
    showUsers();
    selectRow(1);
    child<QPushButton>(page(), "m_btnEditUser")->click();
    QAddUserDlg *dlg = page()->addUserDialog();
    // The name is fixed while editing, since the request finds the account by its Username.
    QVERIFY(!child<QLineEdit>(dlg, "m_lineEditUserName")->isEnabled());
    QVERIFY(child<QComboBox>(dlg, "m_cbxUsable")->isEnabled());
    QVERIFY(child<QLineEdit>(dlg, "m_lineEditPassword")->text().isEmpty());
    // Without a new password the text carries the account's own; the
    // account keeps its rights.
    child<QLineEdit>(dlg, "m_lineEditEmail")->setText(QStringLiteral("new@pavolen.test"));
    child<QPushButton>(dlg, "m_btnOK")->click();
    QVERIFY2(!dlg->isVisible(), qPrintable(Harness::lastNotice()));
    // An edit replaces the whole account, so the text has to repeat the password and both sets of
    // rights even though only the email changed.
    QCOMPARE(h->received(2530).value(0).text,
             QByteArray("<UserConfig>\r\n<Account\r\nOperationType=\"3\"\r\nUsername=\"operator\"\r\n"
                        "Password=\"nvr-secret-op1\"\r\nStatus=\"1\"\r\nLoginStat=\"2\"\r\nEmail=\"new@pavolen.test\"\r\n"
                        "LocalAuthority=\"111100000\"\r\nRemoteAuthority=\"0000011100\"\r\n/>\r\n</UserConfig>"));
    QVERIFY(h->sim->document(kNvr, 2510).contains(
        "Username=\"operator\" Password=\"nvr-secret-op1\" LoginStat=\"0\" Status=\"1\" Email=\"new@pavolen.test\" "
        "LocalAuthority=\"111100000\""));

    // A new password is sent, kept, and carried by the next edit.
    selectRow(1);
    child<QPushButton>(page(), "m_btnEditUser")->click();
    // Both fields are needed for a new password; when they are left empty, as in the edits before
    // and after this one, the known password is sent.
    child<QLineEdit>(dlg, "m_lineEditPassword")->setText(QStringLiteral("Fresh1234"));
    child<QLineEdit>(dlg, "m_lineEditPswConfim")->setText(QStringLiteral("Fresh1234"));
    child<QComboBox>(dlg, "m_cbxUsable")->setCurrentIndex(0);
    child<QPushButton>(dlg, "m_btnOK")->click();
    // value(1) is the second request of this test. Index 0 of the enable box gives Status="0".
    QVERIFY(h->received(2530).value(1).text.contains("Password=\"Fresh1234\"\r\nStatus=\"0\""));
    QCOMPARE(column(3).at(1), QStringLiteral("Disable"));
    selectRow(1);
    child<QPushButton>(page(), "m_btnEditUser")->click();
    child<QPushButton>(dlg, "m_btnOK")->click();
    // Nothing was typed in this third edit, so the page must have stored the new password after
    // the second one.
    QVERIFY(h->received(2530).value(2).text.contains("Password=\"Fresh1234\""));
    QVERIFY(h->sim->document(kNvr, 2510).contains("Username=\"operator\" Password=\"Fresh1234\""));
    // No widget of the window shows it.
    for (const QLineEdit *e : h->window->findChildren<QLineEdit *>())
        QVERIFY2(!e->text().contains(QLatin1String("Fresh1234")), qPrintable(e->objectName()));

    // An empty password is a password to the NVR: refused as weak.
    const QByteArray empty = "<UserConfig>\r\n<Account\r\nOperationType=\"3\"\r\nUsername=\"operator\"\r\n"
                             "Password=\"\"\r\nStatus=\"1\"\r\nLoginStat=\"2\"\r\nEmail=\"\"\r\n"
                             "LocalAuthority=\"111100000\"\r\nRemoteAuthority=\"0000011100\"\r\n/>\r\n</UserConfig>";
    QVERIFY(RemoteConfigHelper::instance().setQXLocDVRConfig(h->nvr.loginHandle, QSysCnfUserSetting::kSet,
                                                              empty.constData(), -1)
            < 0);
    // The refused text also carried Status="1" and no email, yet the stored account still has its
    // password.
    QVERIFY(h->sim->document(kNvr, 2510).contains("Username=\"operator\" Password=\"Fresh1234\""));

    // The account this client uses cannot be disabled.
    selectRow(0);
    child<QPushButton>(page(), "m_btnEditUser")->click();
    // Row 0 is the account this client is logged in with, shown as "Locate" in the list.
    QVERIFY(!child<QComboBox>(dlg, "m_cbxUsable")->isEnabled());
    child<QPushButton>(dlg, "m_btnCancel")->click();
    QVERIFY(!dlg->isVisible());
    // Cancel also clears the fields, so the next use of the dialog does not start with this
    // account's name.
    QVERIFY(child<QLineEdit>(dlg, "m_lineEditUserName")->text().isEmpty());
}

// Binding another device must drop everything read from the first one before the new list arrives,
// otherwise an edit could send one NVR's account to the other.
void TestE2eNvrUsers::anotherNvrShowsNoAccountsOfTheFirst()
{
    showUsers();
    QCOMPARE(table()->rowCount(), 3);
    selectRow(1);
    child<QPushButton>(page(), "m_btnEditUser")->click();
    // The edit dialog is left open on purpose, to see that the change of NVR closes it.
    QVERIFY(page()->addUserDialog()->isVisible());
    // The second NVR's list answer fails: nothing of the first is offered.
    QVERIFY(h->loginSecond());
    // Queued before the page is shown, so the first list request to the second NVR is the one that
    // fails.
    h->sim->setAnswer(kNvr2, 2510, -23, QByteArray(), 1);
    h->open(NvrTabGeneral, &h->nvr2);
    QVERIFY(h->showAndWait(NvrPageUser, QSysCnfUserSetting::kGet));
    QCOMPARE(h->received(2510, kNvr2).size(), 1);
    QCOMPARE(table()->rowCount(), 0);
    QVERIFY(page()->users().isEmpty());
    // With no list read, the limit falls back to the default and not to the value of the first
    // NVR.
    QCOMPARE(page()->maxUserNum(), int(QSysCnfUserSetting::kDefaultMaxUsers));
    QVERIFY(!page()->addUserDialog()->isVisible());
    QNvrWebMessageBox::clearTestRecords();
    for (const char *button : {"m_btnEditUser", "m_btnDeleteUser"}) {
        child<QPushButton>(page(), button)->click();
        QCOMPARE(Harness::lastNotice(), QStringLiteral("Please select a user first!"));
    }
    // Neither NVR may receive a change while no account is listed.
    QVERIFY(h->received(2530, kNvr).isEmpty());
    QVERIFY(h->received(2530, kNvr2).isEmpty());
    // Its own answer then lists its accounts.
    QVERIFY(h->showAndWait(NvrPageUser, QSysCnfUserSetting::kGet));
    QCOMPARE(column(1), QStringList({"admin", "operator", "local"}));
    QCOMPARE(page()->boundDevice(), &h->nvr2);
}

void TestE2eNvrUsers::deleteRules()
{
    showUsers();
    QPushButton *del = child<QPushButton>(page(), "m_btnDeleteUser");
    // Row 2 is the account shown as "NVR Locate", row 0 the one of this client; neither may be
    // deleted.
    for (int row : {2, 0}) {
        selectRow(row);
        del->click();
        QCOMPARE(Harness::lastNotice(), QStringLiteral("Cannot delete online users!"));
    }
    QVERIFY(h->received(2530).isEmpty());

    h->sim->setAnswer(kNvr, 2530, -23, QByteArray(), 1);
    selectRow(1);
    del->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Delete User Fail"));
    // A refused deletion keeps the row and its selection, so the second click works without
    // selecting again.
    QCOMPARE(table()->rowCount(), 3);
    del->click();
    // The refused request was recorded as value(0), so this is the second one. A deletion names
    // the account and nothing else.
    QCOMPARE(h->received(2530).value(1).text,
             QByteArray("<UserConfig>\r\n<Account\r\nOperationType=\"2\"\r\nUsername=\"operator\"\r\n/>\r\n"
                        "</UserConfig>"));
    // The first column is a running number: after the middle row goes, "local" moves from 3 to 2.
    QCOMPARE(column(0), QStringList({"1", "2"}));
    QCOMPARE(column(1), QStringList({"admin", "local"}));
    QVERIFY(!h->sim->document(kNvr, 2510).contains("operator"));
}

void TestE2eNvrUsers::rightsDialog()
{
    showUsers();
    selectRow(1);
    // Calls the slot by name. A renamed slot still compiles and makes this return false. In the
    // same thread the call is direct, so the dialog can be checked at once.
    QVERIFY(QMetaObject::invokeMethod(page(), "onSetAuthorityBtnClicked"));
    QAuthorityUserDlg *dlg = page()->authorityDialog();
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->localAuthority(), QStringLiteral("111100000"));
    QCOMPARE(dlg->remoteAuthority(), QStringLiteral("0000011100"));
    // Box n stands for character n of the string: clearing Local1 turns 111100000 into 011100000,
    // and setting Remote10 turns 0000011100 into 0000011101.
    child<QCheckBox>(dlg, "m_checkBoxLocal1")->setChecked(false);
    child<QCheckBox>(dlg, "m_checkBoxRemote10")->setChecked(true);

    // The list is rebuilt meanwhile (the page was shown again).
    QVERIFY(h->showAndWait(NvrPageUser, QSysCnfUserSetting::kGet));
    // The dialog must still know its account after the rebuild, as no row is selected again before
    // OK is clicked.
    h->sim->setAnswer(kNvr, 2530, -23, QByteArray(), 1);
    child<QPushButton>(dlg, "m_btnOK")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Authority change failure!"));
    QVERIFY(dlg->isVisible());
    // The stored rights change only after the NVR has accepted them.
    QCOMPARE(page()->findUser(QStringLiteral("operator"))->LocalAuthority, QStringLiteral("111100000"));

    child<QPushButton>(dlg, "m_btnOK")->click();
    QVERIFY(!dlg->isVisible());
    // The rights are sent as a full edit too, with the password, status and email unchanged.
    QCOMPARE(h->received(2530).value(1).text,
             QByteArray("<UserConfig>\r\n<Account\r\nOperationType=\"3\"\r\nUsername=\"operator\"\r\n"
                        "Password=\"nvr-secret-op1\"\r\nStatus=\"1\"\r\nLoginStat=\"0\"\r\nEmail=\"op@pavolen.test\"\r\n"
                        "LocalAuthority=\"011100000\"\r\nRemoteAuthority=\"0000011101\"\r\n/>\r\n</UserConfig>"));
    QCOMPARE(page()->findUser(QStringLiteral("operator"))->LocalAuthority, QStringLiteral("011100000"));
    QVERIFY(h->sim->document(kNvr, 2510).contains("RemoteAuthority=\"0000011101\""));
    // Opened again (the list was rebuilt: the account is selected again),
    // it shows the new rights.
    selectRow(1);
    QVERIFY(QMetaObject::invokeMethod(page(), "onSetAuthorityBtnClicked"));
    QVERIFY(dlg->isVisible());
    QVERIFY(!child<QCheckBox>(dlg, "m_checkBoxLocal1")->isChecked());
    QVERIFY(child<QCheckBox>(dlg, "m_checkBoxRemote10")->isChecked());

    // The NVR's log-in failed meanwhile: nothing is sent, the dialog stays.
    const int sent = h->received(2530).size();
    DRV_DEV_INFO *nvr = page()->boundDevice();
    const int64_t handle = nvr->loginHandle;
    // Invalid only for the one click and put back before the checks, so a failing check does not
    // leave the device without its handle.
    nvr->loginHandle = -1;
    child<QPushButton>(dlg, "m_btnOK")->click();
    nvr->loginHandle = handle;
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Please Load Device First!"));
    QVERIFY(dlg->isVisible());
    QCOMPARE(h->received(2530).size(), sent);
}

// Results: 0 accepted, -1 wrong length, -2 fewer than two character classes, -3 one of the two
// forbidden passwords. "seven" mixes letters and digits, so its -1 comes from the length alone;
// the forbidden ones have eight characters and two classes and would otherwise pass.
void TestE2eNvrUsers::passwordRule_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    QTest::newRow("lower only") << "abcdefgh" << -2;
    QTest::newRow("digits only") << "12345678" << -2;
    QTest::newRow("lower and digits") << "abcd1234" << 0;
    QTest::newRow("upper and digits") << "ABCD1234" << 0;
    QTest::newRow("seven") << "abc1234" << -1;
    QTest::newRow("weak q") << "q9031642" << -3;
    QTest::newRow("weak Q") << "Q9031642" << -3;
}

void TestE2eNvrUsers::passwordRule()
{
    QFETCH(QString, password);
    QFETCH(int, result);
    QCOMPARE(QAddUserDlg::checkPassword(password), result);
}

// An empty address is valid because the email is optional. Otherwise something must stand before
// the @, and a dot must follow it without being the last character; the dot in "a.b@c" comes
// before the @ and does not count.
void TestE2eNvrUsers::emailCheck_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("plain") << "a@b.c" << true;
    QTest::newRow("no at") << "ab.c" << false;
    QTest::newRow("leading at") << "@b.c" << false;
    QTest::newRow("no dot after at") << "a.b@c" << false;
    QTest::newRow("dot last") << "a@b." << false;
}

void TestE2eNvrUsers::emailCheck()
{
    QFETCH(QString, email);
    QFETCH(bool, valid);
    QCOMPARE(QAddUserDlg::isValidEmail(email), valid);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here for the test to link.
QTEST_MAIN(TestE2eNvrUsers)
#include "tst_e2e_nvrusers.moc"
