// The system pages against simulated cameras: accounts added, deleted and
// changed with the camera keeping the list, regular maintenance, language,
// log settings, the recoveries and reboot, and the device information.
#include "asciitime.h"
#include "pagetestkit.h"

#include "../logcapture.h"
#include "pushbutton.h"
#include "remoteconfighelper.h"
#include "sy_account_widget.h"
#include "sy_devlanguage_widget.h"
#include "sy_log_widget.h"
#include "sy_systemmaintain_widget.h"
#include "sy_timemaintain_widget.h"
#include "sy_versioninfor_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>
#include <QTableView>
#include <QTimeEdit>

using namespace harness;
using namespace pagetest;

namespace {

// The exact text of the fixture's first account as a save writes it: one attribute per line, CRLF
// between them and the closing mark on its own line. The expected saves are compared byte for
// byte, so this must agree with both the fixture and the page's writer.
const QByteArray kAdminAccount =
    "<Account\r\nUsername=\"admin\"\r\nPassword=\"724063\"\r\nGroup=\"Administrator\"\r\nStatus=\"Enable\"\r\n/>";
// The fixture's second account, in the same layout. Its password is longer than the 16 characters
// the edits hold, which is why accountChanges compares a shortened copy.
const QByteArray kGuestAccount =
    "<Account\r\nUsername=\"guest\"\r\nPassword=\"dummy-account-secret\"\r\nGroup=\"Viewer\"\r\nStatus=\"Disable\"\r\n/>";

// Builds the text of a whole save from single accounts. CRLF goes before every account and before
// the closing tag, so an empty list would give the two tags on two lines.
QByteArray userConfig(const QList<QByteArray> &accounts)
{
    QByteArray text = "<UserConfig>";
    for (const QByteArray &a : accounts)
        text += "\r\n" + a;
    return text + "\r\n</UserConfig>";
}

} // namespace

// Drives the real pages against a simulated camera. Most tests prepare the camera's answer, open
// the page, compare what it shows, then press a button and compare the text the camera received.
// Qt Test runs init and cleanup around every data row, so a setting changed in one row does not
// reach the next.
class TestE2eSystemPages : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_h = std::make_unique<Harness>();
        // The clipboard outlives a single test, so it is emptied here; otherwise a text copied
        // earlier could satisfy the comparisons in deviceInfo.
        QApplication::clipboard()->clear();
    }
    void cleanup()
    {
        // Destroys the harness at the end of the row. Left to the assignment in init, the new
        // harness would be built while the old one still existed.
        m_h.reset();
    }

    void accountsShownInTheCamerasOrder();
    // Qt Test finds a test's rows by name: the slot with the suffix _data runs first and fills the
    // table that the slot without it fetches from, so the two must be renamed together.
    void accountChanges_data();
    void accountChanges();
    void refusedChangeNotSentAgain();
    void regularMaintenance_data();
    void regularMaintenance();
    void language_data();
    void language();
    void logSetup_data();
    void logSetup();
    void logDefaultsAndAllTypes();
    void recoveries_data();
    void recoveries();
    void hardwareDefaults_data();
    void hardwareDefaults();
    void deviceInfo();
    void deviceInfoAnswers_data();
    void deviceInfoAnswers();

private:
    std::unique_ptr<Harness> m_h;
};

// Checks that the table keeps the order of the camera's answer while a save sorts the accounts,
// and that words the page does not know are shown as blank or as a default.
void TestE2eSystemPages::accountsShownInTheCamerasOrder()
{
    // The names are out of alphabetical order on purpose, and an unrelated element sits between
    // two accounts to show that it is skipped. The answer has to be set before the page opens,
    // because the page fills its table from it.
    m_h->sim->setAnswer(kNetwork, 203, 0,
                        "<UserConfig><Account Username=\"zed\" Password=\"z1\" Group=\"administrator\" Status=\"enable\"/>"
                        "<Account Username=\"admin\" Password=\"a1\" Group=\"Operator\" Status=\"Enable\"/>"
                        "<Other/><Account Username=\"bob\" Password=\"b1\" Group=\"Viewer\" Status=\"\"/></UserConfig>");
    auto *page = openPage<SY_Account_Widget>(m_h.get(), kNetwork, 500);
    QVERIFY(page);
    // Name, group and status of each row. Words are matched with their case: "administrator" gives
    // an empty group and "enable" gives Disable, as does the empty status of bob.
    const QStringList rows = {"zed||Disable", "admin|Operator|Enable", "bob|Viewer|Disable"};
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(QStringList({page->cellText(r, 0), page->cellText(r, 1), page->cellText(r, 2)}).join('|'), rows.at(r));
    // The account behind the row still holds the group as the camera wrote it, although the table
    // cell is blank.
    QCOMPARE(page->findUser("zed")->group, QStringLiteral("administrator"));
    // Passwords never reach the table.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            QVERIFY(!QStringList({"z1", "a1", "b1"}).contains(page->cellText(r, c)));
    }
    // A save lists the accounts by name.
    type(page, "m_editUser", "carl");
    type(page, "m_editPassword", "c1");
    type(page, "m_editConfirm", "c1");
    // Forgets the requests made while the page opened, so that the list read below starts with
    // this save.
    m_h->sim->clearReceived(kNetwork);
    click(page);
    // With no save sent, value(0) is an empty text, every indexOf gives -1 and the first
    // comparison fails, so a missing save cannot pass unnoticed.
    const QByteArray sent = texts(m_h.get(), kNetwork, 223).value(0);
    QVERIFY(sent.indexOf("\"admin\"") < sent.indexOf("\"bob\""));
    QVERIFY(sent.indexOf("\"bob\"") < sent.indexOf("\"zed\""));
    // The sorting covers the accounts the camera already had; the one just added goes last, so
    // carl comes after zed.
    QVERIFY(sent.indexOf("\"zed\"") < sent.indexOf("\"carl\""));
}

// Rows for adding, deleting and modifying an account, each with the one message expected and the
// whole list expected at the camera. Group indexes are 0 Administrator, 1 Operator and 2 Viewer;
// status indexes are 0 Disable and 1 Enable.
void TestE2eSystemPages::accountChanges_data()
{
    QTest::addColumn<int>("mode");             // 0 add, 1 delete, 2 modify
    QTest::addColumn<int>("row");              // clicked row, -1 none
    QTest::addColumn<QStringList>("inputs");   // user, password, confirm (null: as filled)
    QTest::addColumn<int>("group");            // -1: as filled
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("sent");      // empty: nothing sent
    // Group index 1 gives Operator. The row leaves the status combo alone, and the untouched combo
    // is saved as Disable.
    const QByteArray newUser =
        "<Account\r\nUsername=\"operator1\"\r\nPassword=\"Op123456\"\r\nGroup=\"Operator\"\r\nStatus=\"Disable\"\r\n/>";
    QTest::newRow("add") << 0 << -1 << QStringList{"operator1", "Op123456", "Op123456"} << 1 << -1
                         << "Configuration successe" << userConfig({kAdminAccount, kGuestAccount, newUser});
    // Names are compared with their case, so "Admin" is accepted beside the existing "admin" and
    // both are sent.
    QTest::newRow("add, other case") << 0 << -1 << QStringList{"Admin", "x", "x"} << 0 << 1 << "Configuration successe"
                                     << userConfig({kAdminAccount, kGuestAccount,
                                                    "<Account\r\nUsername=\"Admin\"\r\nPassword=\"x\"\r\n"
                                                    "Group=\"Administrator\"\r\nStatus=\"Enable\"\r\n/>"});
    // The quote and the ampersand would break the attribute text if sent as they are; the save has
    // to carry them as entities.
    QTest::newRow("add, quote escaped") << 0 << -1 << QStringList{"q\"x", "a&b", "a&b"} << 2 << -1
                                        << "Configuration successe"
                                        << userConfig({kAdminAccount, kGuestAccount,
                                                       "<Account\r\nUsername=\"q&quot;x\"\r\nPassword=\"a&amp;b\"\r\n"
                                                       "Group=\"Viewer\"\r\nStatus=\"Disable\"\r\n/>"});
    // An empty confirmation counts as incomplete input, not as a mismatch, although "p1" and ""
    // differ as well. This fixes the order of the two checks.
    QTest::newRow("add, empty confirmation") << 0 << -1 << QStringList{"u", "p1", ""} << -1 << -1
                                             << "The information added to the user is incomplete, please confirm!"
                                             << QByteArray();
    // The two passwords differ only in case, which is enough to refuse them.
    QTest::newRow("add, mismatch") << 0 << -1 << QStringList{"u", "p1", "P1"} << -1 << -1
                                   << "The input user password is not consistent, please confirm!" << QByteArray();
    QTest::newRow("add, existing") << 0 << -1 << QStringList{"guest", "p1", "p1"} << -1 << -1
                                   << "The added user has already existed, please confirm!" << QByteArray();
    // Sixteen times U+00E9 fits an edit of 16 characters but takes 32 bytes in UTF-8. The page has
    // to refuse it itself, since the edit's own limit lets it through.
    QTest::newRow("add, too long") << 0 << -1 << QStringList{"u", QString(16, QChar(0x00E9)), QString(16, QChar(0x00E9))}
                                   << -1 << -1 << "The user name or password is too long, please confirm!" << QByteArray();
    // Row 1 is guest. A delete is sent as the list that remains, here admin alone.
    QTest::newRow("delete guest") << 1 << 1 << QStringList() << -1 << -1 << "Configuration successe"
                                  << userConfig({kAdminAccount});
    QTest::newRow("delete admin") << 1 << 0 << QStringList() << -1 << -1
                                  << "Cannot delete your own user, please confirm!" << QByteArray();
    QTest::newRow("delete, nothing chosen") << 1 << -1 << QStringList() << -1 << -1
                                            << "Please select the user to delete!" << QByteArray();
    // The null user entry leaves the name as the row click filled it; only the password and its
    // confirmation are replaced. Changing admin's password is allowed, unlike its group or status.
    QTest::newRow("modify admin password")
        << 2 << 0 << QStringList{QString(), "Adm1n9876", "Adm1n9876"} << -1 << -1 << "Configuration successe"
        << userConfig({"<Account\r\nUsername=\"admin\"\r\nPassword=\"Adm1n9876\"\r\nGroup=\"Administrator\"\r\n"
                       "Status=\"Enable\"\r\n/>",
                       kGuestAccount});
    QTest::newRow("modify guest") << 2 << 1 << QStringList{QString(), "Guest1234", "Guest1234"} << 1 << 1
                                  << "Configuration successe"
                                  << userConfig({kAdminAccount, "<Account\r\nUsername=\"guest\"\r\nPassword=\"Guest1234\"\r\n"
                                                                "Group=\"Operator\"\r\nStatus=\"Enable\"\r\n/>"});
    // Admin is enabled, so choosing index 0 (Disable) is a real change, and it must be refused
    // without anything being sent.
    QTest::newRow("modify admin status") << 2 << 0 << QStringList() << -1 << 0
                                         << "Can't modify user [User Group] and [User Status], please confirm!"
                                         << QByteArray();
    QTest::newRow("modify admin group") << 2 << 0 << QStringList() << 2 << -1
                                        << "Can't modify user [User Group] and [User Status], please confirm!"
                                        << QByteArray();
    QTest::newRow("modify, nothing chosen") << 2 << -1 << QStringList() << -1 << -1 << "Please select the user to edit!"
                                            << QByteArray();
    // Here "" is empty but not null, so the test does clear both password edits, while QString()
    // leaves the name as filled.
    QTest::newRow("modify, empty password")
        << 2 << 1 << QStringList{QString(), "", ""} << -1 << -1
        << "The information modifyed to the user is incomplete, please confirm!" << QByteArray();
}

// Runs one account change as a user would: choose the mode, click a row, fill the edits, press the
// button. It then compares the message, the text sent, the log, the list the camera keeps and the
// table after the page has read that list again.
void TestE2eSystemPages::accountChanges()
{
    QFETCH(int, mode);
    QFETCH(int, row);
    QFETCH(QStringList, inputs);
    QFETCH(int, group);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QByteArray, sent);
    int64_t h = 0;
    auto *page = openPage<SY_Account_Widget>(m_h.get(), kNetwork, 500, &h);
    QVERIFY(page);
    // Confirms the fixture's order first, because the data rows address the accounts by number: 0
    // is admin, 1 is guest.
    QCOMPARE(page->cellText(0, 0), QStringLiteral("admin"));
    QCOMPARE(page->cellText(1, 1), QStringLiteral("Viewer"));
    child<QRadioButton>(page, qPrintable(QStringLiteral("m_radioMode%1").arg(mode)))->click();
    auto *table = child<QTableView>(page, "m_table");
    if (row >= 0) {
        const QModelIndex index = table->model()->index(row, 1);
        // An item view takes its mouse events on the viewport, and visualRect is in viewport
        // coordinates, so the click must go there and not to the table itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
        QCOMPARE(edit(page, "m_editUser")->text(), page->cellText(row, 0));
        // (The edits hold 16 characters.)
        QCOMPARE(edit(page, "m_editPassword")->text(), page->findUser(page->cellText(row, 0))->password.left(16));
        QCOMPARE(combo(page, "m_comboGroup")->currentText(), page->cellText(row, 1));
    }
    // The name can be typed only when adding. The password is open for adding and modifying and
    // locked for deleting.
    QCOMPARE(edit(page, "m_editUser")->isEnabled(), mode == 0);
    QCOMPARE(edit(page, "m_editPassword")->isEnabled(), mode != 1);
    const char *fields[] = {"m_editUser", "m_editPassword", "m_editConfirm"};
    // setText also works on a disabled edit, so an entry meant to keep its filled value must be
    // null. An empty list, as in the delete rows, touches nothing.
    for (int i = 0; i < inputs.size(); ++i) {
        if (!inputs.at(i).isNull())
            edit(page, fields[i])->setText(inputs.at(i));
    }
    if (group >= 0)
        combo(page, "m_comboGroup")->setCurrentIndex(group);
    if (status >= 0)
        combo(page, "m_comboStatus")->setCurrentIndex(status);
    m_h->sim->clearReceived(kNetwork);
    LogCapture log;
    // Emptied after the page has opened and just before the save, so the password search further
    // down concerns the lines logged from here on.
    LogCapture::clear();
    click(page);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{message});
    // Settled before counting, so that a count of zero does not merely mean that a save is still
    // on its way.
    QVERIFY(m_h->settle(h, kNetwork));
    if (sent.isEmpty()) {
        QCOMPARE(texts(m_h.get(), kNetwork, 223).size(), 0);
        return;
    }
    // Exactly one save, holding the complete list: the camera is sent all accounts and not just
    // the changed one.
    QCOMPARE(texts(m_h.get(), kNetwork, 223), QList<QByteArray>{sent});
    // No password in any log line.
    for (const QString &password : {QStringLiteral("Op123456"), QStringLiteral("Guest1234"), QStringLiteral("dummy")})
        QCOMPARE(LogCapture::containing(password), QStringList());
    // The camera keeps the list; the dialog reads it again.
    QCOMPARE(m_h->sim->document(kNetwork, 203), sent);
    // The expected row count is the number of "<Account" in the sent text, for example 3 after an
    // add and 1 after deleting guest. The page reads the list again asynchronously, hence the
    // wait.
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), int(sent.count("<Account")), kWaitMs);
}

// A change the camera refuses stays out of the list: the next change sends
// the accounts as the camera holds them, and the camera still lets the
// client log in with its own password afterwards.
void TestE2eSystemPages::refusedChangeNotSentAgain()
{
    int64_t h = 0;
    auto *page = openPage<SY_Account_Widget>(m_h.get(), kNetwork, 500, &h);
    QVERIFY(page);
    child<QRadioButton>(page, "m_radioMode2")->click();
    auto *table = child<QTableView>(page, "m_table");
    // Row 1 is guest, whose password is then changed in the edits.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 0)).center());
    edit(page, "m_editPassword")->setText("Guest1234");
    edit(page, "m_editConfirm")->setText("Guest1234");
    // The refusal is good for one save: the second save below succeeds without this answer being
    // changed back.
    m_h->sim->setAnswer(kNetwork, 223, -1, QByteArray(), 1);
    m_h->sim->clearReceived(kNetwork);
    click(page);
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration failure"));
    QVERIFY(m_h->settle(h, kNetwork));
    // One save and no more, so the page does not repeat a refused change by itself.
    QCOMPARE(texts(m_h.get(), kNetwork, 223).size(), 1);
    // The account held by the page must still have the camera's password. Had the new one been
    // stored before the answer came, the next save would carry it along.
    QCOMPARE(page->findUser("guest")->password, QStringLiteral("dummy-account-secret"));

    // The next change: only what the user changed differs from the camera's list.
    child<QRadioButton>(page, "m_radioMode0")->click();
    type(page, "m_editUser", "carl");
    type(page, "m_editPassword", "c1");
    type(page, "m_editConfirm", "c1");
    // Drops the refused save from the record, so the comparison below sees the second one alone.
    m_h->sim->clearReceived(kNetwork);
    click(page);
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));
    QVERIFY(m_h->settle(h, kNetwork));
    // Group and status are not touched here. After the switch back to adding they are saved as
    // Administrator and Disable, not with the Viewer of the guest row chosen earlier.
    const QByteArray carl = "<Account\r\nUsername=\"carl\"\r\nPassword=\"c1\"\r\nGroup=\"Administrator\"\r\n"
                            "Status=\"Disable\"\r\n/>";
    // Guest has to appear with its old password; the refused one in this text would mean that a
    // failed change was sent again.
    QCOMPARE(texts(m_h.get(), kNetwork, 223), QList<QByteArray>{userConfig({kAdminAccount, kGuestAccount, carl})});

    // The camera's log-in still takes admin's own password.
    QVERIFY(m_h->login(kNetwork) > 0);
}

// Answers with odd values and what the page makes of them. The number columns are the expected
// combo indexes, not the values in the answer.
void TestE2eSystemPages::regularMaintenance_data()
{
    QTest::addColumn<QByteArray>("answer");   // empty: the fixture's
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("time");        // empty: the edit keeps its time
    QTest::addColumn<QByteArray>("sentTail"); // the set's text after Enable, empty: not saved
    QTest::newRow("fixture") << QByteArray() << 1 << 3 << "03:00:00" << QByteArray();
    // An Enable other than 0 counts as on, here 2 and in the next row -1. A time without leading
    // zeros is accepted and shown padded, so 3:5:9 becomes 03:05:09.
    QTest::newRow("enable 2, 3:5:9") << QByteArray("<MaintainConfig Enable=\"2\" Day=\"7\" Time=\"3:5:9\"/>") << 1 << 7
                                     << "03:05:09" << QByteArray();
    QTest::newRow("enable -1") << QByteArray("<MaintainConfig Enable=\"-1\" Day=\"0\" Time=\"23:59:59\"/>") << 1 << 0
                               << "23:59:59" << QByteArray();
    // Day 7 still has an entry but 8 has none, so the combo ends with no choice, and saving writes
    // that index as -1. The time has no colons; with the time column empty, the edit's content is
    // not compared.
    QTest::newRow("day 8, time 0305")
        << QByteArray("<MaintainConfig Enable=\"0\" Day=\"8\" Time=\"0305\"/>") << 0 << -1 << "" << QByteArray("\r\nDay=\"-1\"");
    // Without a time the answer is not applied at all: it says day 1, yet the combo stays at 0.
    QTest::newRow("missing time") << QByteArray("<MaintainConfig Enable=\"0\" Day=\"1\"/>") << 0 << 0 << ""
                                  << QByteArray();
}

// Compares the opened page with the row, then saves in two cases: the row with a sentTail checks
// part of the text, and the fixture row edits the page and checks all of it.
void TestE2eSystemPages::regularMaintenance()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, enable);
    QFETCH(int, day);
    QFETCH(QString, time);
    QFETCH(QByteArray, sentTail);
    if (!answer.isEmpty())
        m_h->sim->setAnswer(kNetwork, 206, 0, answer);
    auto *page = openPage<SY_TimeMaintain_Widget>(m_h.get(), kNetwork, 505);
    QVERIFY(page);
    // Worked out from the answer itself, to tell an answer the page ignores from one it applies.
    const bool missing = !answer.isEmpty() && !answer.contains("Time=");
    QCOMPARE(combo(page, "m_comboEnable")->currentIndex(), missing ? 0 : enable);
    QCOMPARE(combo(page, "m_comboDay")->currentIndex(), day);
    // The day can be chosen only while maintenance is enabled. After an ignored answer the combo
    // keeps the enabled state it opened with, even though Enable is 0 there.
    QCOMPARE(combo(page, "m_comboDay")->isEnabled(), missing || enable == 1);
    auto *timeEdit = child<QTimeEdit>(page, "m_time");
    if (!time.isEmpty())
        QCOMPARE(asciitime::text(timeEdit->time(), "hh:mm:ss"), time);
    if (!sentTail.isEmpty()) {
        m_h->sim->clearReceived(kNetwork);
        click(page);
        // Only a part is compared, because this row leaves the time at whatever the edit holds.
        QVERIFY(texts(m_h.get(), kNetwork, 228).value(0).contains(sentTail));
        return;
    }
    if (!answer.isEmpty())
        return;
    // "Enable", "Sunday", 04:30:00; the camera keeps it.
    combo(page, "m_comboDay")->setCurrentIndex(6);
    timeEdit->setTime(QTime(4, 30));
    m_h->sim->clearReceived(kNetwork);
    click(page);
    QCOMPARE(texts(m_h.get(), kNetwork, 228),
             QList<QByteArray>{"<MaintainConfig\r\nEnable=\"1\"\r\nDay=\"6\"\r\nTime=\"04:30:00\"\r\n/>"});
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration successe"});
    // Read from the camera's side, to show that the save changed what it will answer next time.
    QVERIFY(m_h->sim->document(kNetwork, 206).contains("Day=\"6\""));
}

// Index 1 is zh_tw and 2 is en_us. Index 0 is also where the page lands for a code in other case,
// an unlisted code or an answer with another root element.
void TestE2eSystemPages::language_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("shown");
    QTest::newRow("fixture en_us") << QByteArray() << 2;
    QTest::newRow("zh_tw") << QByteArray("<MiscConfig Language=\"zh_tw\"/>") << 1;
    QTest::newRow("ZH_TW") << QByteArray("<MiscConfig Language=\"ZH_TW\"/>") << 0;
    QTest::newRow("en_gb") << QByteArray("<MiscConfig Language=\"en_gb\"/>") << 0;
    QTest::newRow("other root") << QByteArray("<Misc Language=\"zh_tw\"/>") << 0;
}

void TestE2eSystemPages::language()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, shown);
    if (!answer.isEmpty())
        m_h->sim->setAnswer(kNetwork, 205, 0, answer);
    auto *page = openPage<SY_DevLanguage_Widget>(m_h.get(), kNetwork, 502);
    QVERIFY(page);
    QCOMPARE(combo(page, "m_comboLanguage")->currentIndex(), shown);
    // Only the fixture row goes on to save; the others are about reading.
    if (!answer.isEmpty())
        return;
    combo(page, "m_comboLanguage")->setCurrentIndex(1);
    m_h->sim->clearReceived(kNetwork);
    click(page);
    QCOMPARE(texts(m_h.get(), kNetwork, 227), QList<QByteArray>{"<MiscConfig\r\nLanguage=\"zh_tw\"\r\n/>"});
    QVERIFY(m_h->sim->document(kNetwork, 205).contains("Language=\"zh_tw\""));
}

// The ticked column has one digit per box, in the order DEBUG, RUN, ERROR, OPERATION, ALARM, STAT,
// COMMON and All Type. The fixture's +RUN+ERROR+ALARM therefore reads 01101000. Policy 0 is
// FULLSTOP and 1 is OVERWRITE.
void TestE2eSystemPages::logSetup_data()
{
    QTest::addColumn<QByteArray>("answer");   // empty: the fixture's
    QTest::addColumn<QString>("ticked");      // the seven kinds and All Type, 1 ticked
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("backup");
    QTest::addColumn<int>("backupWay");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("fixture") << QByteArray() << "01101000" << 1 << 0 << 0
                             << QByteArray("<SystemLogConfig\r\nLogLevel=\"+RUN+ERROR+ALARM\"\r\nMaxDay=\"30\"\r\n"
                                           "StoreMedia=\"FLASH\"\r\nStorePolicy=\"OVERWRITE\"\r\nAutoBackup=\"0\"\r\n"
                                           "BackupWay=\"FTP\"\r\n/>");
    // The words may come in any order and with other separators; the save writes them in box
    // order, each with a plus sign. With all seven present, All Type is ticked too. The lower case
    // "overwrite" is not recognised and falls to index 0, and AutoBackup 2 counts as on.
    QTest::newRow("all words, any order")
        << QByteArray("<SystemLogConfig LogLevel=\"COMMON STAT ALARM OPERATION ERROR RUN DEBUG\" StorePolicy=\"overwrite\" "
                      "AutoBackup=\"2\" BackupWay=\"EMAIL\"/>")
        << "11111111" << 0 << 1 << 1
        << QByteArray("<SystemLogConfig\r\nLogLevel=\"+DEBUG+RUN+ERROR+OPERATION+ALARM+STAT+COMMON\"\r\nMaxDay=\"\"\r\n"
                      "StoreMedia=\"FLASH\"\r\nStorePolicy=\"FULLSTOP\"\r\nAutoBackup=\"1\"\r\nBackupWay=\"EMAIL\"\r\n/>");
    // "STATUS" ticks STAT because it contains that word, while "debug" ticks nothing because case
    // counts. SMTP is not a known way and falls to index 0, so the save turns it into FTP.
    QTest::newRow("lower case, STATUS, SMTP")
        << QByteArray("<SystemLogConfig LogLevel=\"debug+STATUS\" BackupWay=\"SMTP\" AutoBackup=\"0\"/>") << "00000100"
        << 0 << 0 << 0
        << QByteArray("<SystemLogConfig\r\nLogLevel=\"+STAT\"\r\nMaxDay=\"\"\r\nStoreMedia=\"FLASH\"\r\n"
                      "StorePolicy=\"FULLSTOP\"\r\nAutoBackup=\"0\"\r\nBackupWay=\"FTP\"\r\n/>");
    // Missing attributes take index 0 in the combos, an empty MaxDay and FLASH. Saving with no box
    // ticked is allowed and sends an empty LogLevel.
    QTest::newRow("nothing ticked") << QByteArray("<SystemLogConfig LogLevel=\"\"/>") << "00000000" << 0 << 0 << 0
                                    << QByteArray("<SystemLogConfig\r\nLogLevel=\"\"\r\nMaxDay=\"\"\r\nStoreMedia=\"FLASH\"\r\n"
                                                  "StorePolicy=\"FULLSTOP\"\r\nAutoBackup=\"0\"\r\nBackupWay=\"FTP\"\r\n/>");
}

// Opens the page on the row's answer and saves without touching anything, so the text sent shows
// how the page rewrites what it has read.
void TestE2eSystemPages::logSetup()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, ticked);
    QFETCH(int, policy);
    QFETCH(int, backup);
    QFETCH(int, backupWay);
    QFETCH(QByteArray, sent);
    if (!answer.isEmpty())
        m_h->sim->setAnswer(kNetwork, 204, 0, answer);
    auto *page = openPage<SY_Log_Widget>(m_h.get(), kNetwork, 503);
    QVERIFY(page);
    QString shown;
    // Gathers the eight boxes into one text, so a failure shows the whole pattern and not just the
    // first box that differs.
    for (int i = 0; i < 8; ++i)
        shown += child<QCheckBox>(page, qPrintable(QStringLiteral("m_checkKind%1").arg(i)))->isChecked() ? '1' : '0';
    QCOMPARE(shown, ticked);
    QCOMPARE(combo(page, "m_comboPolicy")->currentIndex(), policy);
    QCOMPARE(combo(page, "m_comboBackup")->currentIndex(), backup);
    QCOMPARE(combo(page, "m_comboBackupWay")->currentIndex(), backupWay);
    // The backup way is usable only with automatic backup on. The row whose answer lacks
    // AutoBackup is left out of this check.
    if (answer.isEmpty() || answer.contains("AutoBackup"))
        QCOMPARE(combo(page, "m_comboBackupWay")->isEnabled(), backup == 1);
    m_h->sim->clearReceived(kNetwork);
    click(page);
    QCOMPARE(texts(m_h.get(), kNetwork, 224), QList<QByteArray>{sent});
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration successful"});
}

void TestE2eSystemPages::logDefaultsAndAllTypes()
{
    auto *page = openPage<SY_Log_Widget>(m_h.get(), kNetwork, 503);
    QVERIFY(page);
    // Box 7 is All Type. The fixture ticks three kinds, so the first click ticks all seven and the
    // second clears them, including those the camera had set.
    auto *all = child<QCheckBox>(page, "m_checkKind7");
    all->click();
    for (int i = 0; i < 7; ++i)
        QVERIFY(child<QCheckBox>(page, qPrintable(QStringLiteral("m_checkKind%1").arg(i)))->isChecked());
    all->click();
    for (int i = 0; i < 7; ++i)
        QVERIFY(!child<QCheckBox>(page, qPrintable(QStringLiteral("m_checkKind%1").arg(i)))->isChecked());
    // Default shows the defaults only; Save sends them. A refusal says so.
    m_h->sim->clearReceived(kNetwork);
    click(page, "m_btnDefault");
    QCOMPARE(texts(m_h.get(), kNetwork, 224).size(), 0);
    // Set after Default was pressed, so the refusal meets the save that follows.
    m_h->sim->setAnswer(kNetwork, 224, -1, QByteArray(), 1);
    click(page);
    // These are the page's own defaults and not the camera's values: the fixture has three kinds
    // and FTP, while this text has all seven and EMAIL, even with AutoBackup at 0.
    QCOMPARE(texts(m_h.get(), kNetwork, 224),
             QList<QByteArray>{"<SystemLogConfig\r\nLogLevel=\"+DEBUG+RUN+ERROR+OPERATION+ALARM+STAT+COMMON\"\r\n"
                               "MaxDay=\"30\"\r\nStoreMedia=\"FLASH\"\r\nStorePolicy=\"OVERWRITE\"\r\nAutoBackup=\"0\"\r\n"
                               "BackupWay=\"EMAIL\"\r\n/>"});
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration failed"});
}

void TestE2eSystemPages::recoveries_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("simple") << "m_btnSimple" << 1096 << true;
    QTest::newRow("full") << "m_btnFull" << 1002 << true;
    QTest::newRow("simple, cancelled") << "m_btnSimple" << 1096 << false;
}

// Presses a recovery button and answers its question. A confirmed recovery sends its command once,
// restores the camera's settings and is followed by the reboot; a cancelled one sends nothing.
void TestE2eSystemPages::recoveries()
{
    QFETCH(QString, button);
    QFETCH(int, command);
    QFETCH(bool, confirmed);
    int64_t h = 0;
    const int64_t login = m_h->login(kNetwork);
    QVERIFY(login > 0);
    h = login;
    RemoteConfigSetting *d = m_h->open(h);
    QVERIFY(m_h->waitShown(100) && m_h->select(504));
    QWidget *page = d->page(504);
    // A changed setting, to see the recovery put it back.
    RemoteConfigHelper::instance().setQXLocDVRConfig(h, 227, "<MiscConfig Language=\"zh_cn\"/>", -1);
    m_h->sim->clearReceived(kNetwork);
    // The responder must be in place before the click, which brings up the question. 1 confirms
    // and 0 cancels. The flag is captured by value, so the responder does not refer to a local
    // variable after this function returns.
    QNvrWebMessageBox::setTestResponder([confirmed](const QString &) { return confirmed ? 1 : 0; });
    click(page, qPrintable(button));
    if (!confirmed) {
        // Only the question itself was shown, with no result message after it.
        QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 1);
        QVERIFY(m_h->settle(h, kNetwork));
        QCOMPARE(m_h->received(kNetwork, command).size(), 0);
        return;
    }
    // The question first, then the result.
    QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 2);
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));
    // The camera's answer leads to the reboot.
    QVERIFY(m_h->waitReceived(kNetwork, 1007));
    QCOMPARE(m_h->received(kNetwork, command).size(), 1);
    // The language was set to zh_cn above, so finding en_us again shows that the recovery really
    // reset the camera and did not merely report success.
    QVERIFY(m_h->sim->document(kNetwork, 205).contains("en_us"));
}

// The hardware recovery takes one of two ways depending on the device's function codes. Code 4
// stands for face and 5 for plate; with either present the page sends three system controls, and
// with neither it sends the single hardware reset.
void TestE2eSystemPages::hardwareDefaults_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("funcCodes");   // 1700 answer's FuncCode; null: the fixture's
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QList<int>>("commands");    // system controls sent, in order
    QTest::addColumn<bool>("hardwareReset");      // 1206 through the hardware call
    QTest::newRow("plate (fixture)") << kNetwork << QByteArray() << "dev contain licesplate funcode, please confirm"
                                     << QList<int>{1002, 1100, 1007} << false;
    QTest::newRow("face") << kNetwork << QByteArray("1,2,4") << "dev contain humanface funcode, please confirm"
                          << QList<int>{1002, 1100, 1007} << false;
    QTest::newRow("face and plate") << kNetwork << QByteArray("5,4")
                                    << "dev contain humanface and licesplate funcode, please confirm"
                                    << QList<int>{1002, 1100, 1007} << false;
    QTest::newRow("neither") << kNetwork << QByteArray("1,2,3") << "Reseting..." << QList<int>{} << true;
    // Codes are compared whole: 14 and 15 contain the digits 4 and 5 but count as neither.
    QTest::newRow("14 and 15") << kNetwork << QByteArray("14,15") << "Reseting..." << QList<int>{} << true;
    // The blank is not trimmed, so " 4" does not count as code 4 and the hardware reset is used.
    QTest::newRow("blank before 4") << kNetwork << QByteArray("1, 4") << "Reseting..." << QList<int>{} << true;
    // This device does not offer the restore. Its page does not ask for the function codes and
    // goes straight to the three controls, with a hint of its own.
    QTest::newRow("no restore support") << kMedia << QByteArray() << "Hardware default values recovery"
                                        << QList<int>{1002, 1100, 1007} << false;
}

void TestE2eSystemPages::hardwareDefaults()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, funcCodes);
    QFETCH(QString, hint);
    QFETCH(QList<int>, commands);
    QFETCH(bool, hardwareReset);
    // Tests for null and not for empty, since a null value is what means keeping the fixture's
    // codes.
    if (!funcCodes.isNull())
        m_h->sim->setAnswer(device, 1700, 0, "<RESPONSE_PARAM FuncCode=\"" + funcCodes + "\"/>");
    const int64_t h = m_h->login(device);
    QVERIFY(h > 0);
    RemoteConfigSetting *d = m_h->open(h);
    QVERIFY(m_h->waitShown(100));
    // Cleared before the page is selected, because selecting it triggers the 1700 request that is
    // counted below.
    m_h->sim->clearReceived(device);
    QVERIFY(m_h->select(504));
    auto *page = qobject_cast<SY_SystemMaintain_Widget *>(d->page(504));
    const bool restore = device == kNetwork;
    QCOMPARE(child<PushButton>(page, "m_btnHardware")->text(),
             restore ? QStringLiteral("Factory hardware restored") : QStringLiteral("HWDefRecovery"));
    // The codes arrive asynchronously and decide which way the button takes, so the click has to
    // wait for them.
    if (restore)
        QTRY_VERIFY_WITH_TIMEOUT(!page->funcCodes().isEmpty(), kWaitMs);
    QVERIFY(m_h->settle(h, device));
    QCOMPARE(m_h->received(device, 1700).size(), restore ? 1 : 0);
    // With these answers held back, the hint is read while the operation is still pending and
    // cannot be replaced by a result.
    m_h->sim->holdAnswers(device, 1206, true);
    m_h->sim->holdAnswers(device, 1002, true);
    click(page, "m_btnHardware");
    QCOMPARE(page->hintText(), hint);
    QVERIFY(m_h->settle(h, device));
    // Collects the three controls in the order of arrival, since their order is part of the
    // expectation. They all arrive although the answer to 1002 is held, so the page does not wait
    // for it before sending the rest.
    QList<int> sent;
    for (const devsim::ReceivedText &r : m_h->sim->received(device)) {
        if (r.code == 1002 || r.code == 1100 || r.code == 1007)
            sent << r.code;
    }
    QCOMPARE(sent, commands);
    QCOMPARE(m_h->received(device, 1206).size(), hardwareReset ? 1 : 0);
}

void TestE2eSystemPages::deviceInfo()
{
    auto *page = openPage<SY_VersionInfor_Widget>(m_h.get(), kNetwork, 506);
    QVERIFY(page);
    // The two boxes become visible when their answers have come in; reading the edits before that
    // could find them empty.
    QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(page, "m_functionBox")->isVisible(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(page, "m_hardwareBox")->isVisible(), kWaitMs);
    QCOMPARE(edit(page, "m_editKernel")->text(), QStringLiteral("V3.10.14"));
    QCOMPARE(edit(page, "m_editFileSystem")->text(), QStringLiteral("V2.6.1.20260310"));
    QCOMPARE(edit(page, "m_editSerial")->text(), QStringLiteral("HX1C20A0000021"));
    QVERIFY(edit(page, "m_editSerial")->isReadOnly());
    // In the order of the edits: audio input, light board, light value and hardware version.
    const QStringList hardware = {"Line-In", "PWM white light board", "70", "HW-2.1"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(edit(page, qPrintable(QStringLiteral("m_editHardware%1").arg(i)))->text(), hardware.at(i));
    QCOMPARE(edit(page, "m_editFunction0")->text(), QStringLiteral("PTZ,PUSH,LICENSEPLATE,VIDEOSUMMAEY"));
    // The row for supported functions stays hidden when the answer has no SupportFuncCode.
    QVERIFY(!edit(page, "m_editFunction1")->isVisible());

    child<QPushButton>(page, "m_btnCopySerial")->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("HX1C20A0000021"));
    child<QPushButton>(page, "m_btnCopyFileSystem")->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("V2.6.1.20260310"));
    QCOMPARE(QNvrWebMessageBox::testQuestions(),
             QStringList({"Serial number has been copied to clipboard.", "File system version has been copied to clipboard."}));
}

// Replaces one answer per row and names the one edit it affects. A null text means that the row is
// hidden, while an empty text means that the edit is there with nothing in it.
void TestE2eSystemPages::deviceInfoAnswers_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");       // null: the row is hidden
    // %1 is the place of the light mode. The rows work on a copy because replace changes the array
    // it is called on.
    const QByteArray hw = "<HardwareConfig AudioInputType=\"1\" LightMode=\"%1\" LightVal=\"70\" HWVersion=\"\"/>";
    QTest::newRow("codes 1,4,5") << kNetwork << 1700 << QByteArray("<RESPONSE_PARAM FuncCode=\"1,4,5\"/>")
                                 << "m_editFunction0" << "PTZ,HUMANFACE,LICENSEPLATE";
    // A number without a name is shown in brackets, as (17). The SupportFuncCode given here does
    // not mix into this field.
    QTest::newRow("codes 3,17") << kNetwork << 1700 << QByteArray("<RESPONSE_PARAM FuncCode=\"3,17\" SupportFuncCode=\"16\"/>")
                                << "m_editFunction0" << "HUMANFORM,(17)";
    // An entry that is not a number is shown as NULL, unlike an unknown number; 16 gives
    // HUMANVEHICLE.
    QTest::newRow("supported") << kNetwork << 1700 << QByteArray("<RESPONSE_PARAM FuncCode=\"3,17\" SupportFuncCode=\"16,x\"/>")
                               << "m_editFunction1" << "HUMANVEHICLE,NULL";
    QTest::newRow("empty codes") << kNetwork << 1700 << QByteArray("<RESPONSE_PARAM FuncCode=\"\"/>") << "m_editFunction0"
                                 << "NULL";
    QTest::newRow("light 255, IoT") << kIot << 1201 << QByteArray(hw).replace("%1", "255") << "m_editHardware1"
                                    << "No light board";
    // The same light mode 5 that has a name on the network camera in the next row leaves the edit
    // empty on this device.
    QTest::newRow("light 5, IoT unchanged") << kIot << 1201 << QByteArray(hw).replace("%1", "5") << "m_editHardware1" << "";
    QTest::newRow("light 5") << kNetwork << 1201 << QByteArray(hw).replace("%1", "5") << "m_editHardware1"
                             << "PWM infrared white light board";
    QTest::newRow("empty version hides") << kNetwork << 1201 << QByteArray(hw).replace("%1", "0") << "m_editHardware3"
                                         << QString();
    QTest::newRow("audio 2 unchanged") << kNetwork << 1201 << QByteArray("<HardwareConfig AudioInputType=\"2\"/>")
                                       << "m_editHardware0" << "";
    // The kernel version is present but is not shown, because the answer lacks the file system
    // version.
    QTest::newRow("no file system version") << kNetwork << 1012
                                            << QByteArray("<RESPONSE_PARAM KernelVersion=\"K2\"/>") << "m_editKernel" << "";
    QTest::newRow("empty serial") << kNetwork << 1019 << QByteArray("<RESPONSE_PARAM SerialNumber=\"\"/>")
                                  << "m_editSerial" << "";
}

void TestE2eSystemPages::deviceInfoAnswers()
{
    QFETCH(QString, device);
    QFETCH(int, command);
    QFETCH(QByteArray, answer);
    QFETCH(QString, field);
    QFETCH(QString, text);
    // Has to come before the page opens, since the page sends its requests then.
    m_h->sim->setAnswer(device, command, 0, answer);
    int64_t h = 0;
    auto *page = openPage<SY_VersionInfor_Widget>(m_h.get(), device, 506, &h);
    QVERIFY(page);
    // All four answers are awaited whichever one the row replaces. Otherwise a row expecting an
    // empty text would pass simply because nothing had arrived yet.
    QVERIFY(m_h->waitAnswer(h, 1012) && m_h->waitAnswer(h, 1019) && m_h->waitAnswer(h, 1201) && m_h->waitAnswer(h, 1700));
    QLineEdit *e = edit(page, qPrintable(field));
    if (text.isNull()) {
        // isHidden tells that the edit itself was hidden; isVisible would also be false if merely
        // a parent were not shown.
        QVERIFY(e->isHidden());
        return;
    }
    QCOMPARE(e->text(), text);
    // With no serial number there is nothing to copy, so its button is not shown either.
    if (command == 1019)
        QVERIFY(!child<QPushButton>(page, "m_btnCopySerial")->isVisible());
    // The second function row depends on the attribute being in the answer, whatever its value.
    if (command == 1700)
        QCOMPARE(edit(page, "m_editFunction1")->isVisible(), answer.contains("SupportFuncCode"));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestE2eSystemPages)
#include "tst_e2e_systempages.moc"
