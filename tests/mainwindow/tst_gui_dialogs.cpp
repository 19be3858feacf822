// The lock screen, the password change, the password prompt, the about box
// and the help dialog, with the real user table of the database file.
#include "aboutwidget.h"
#include "inputpassworddlg.h"
#include "lockscreenwidget.h"
#include "loginwidget.h"
#include "loginfixture.h"
#include "passwordmodifydlg.h"
#include "qnvrwebmessagebox.h"
#include "viewhelpdlg.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <cstring>

namespace {

// Sets only the two global buffers and leaves the user table alone, which lets a test log in a
// name that has no row. Both globals have to stay arrays: with pointers, sizeof would give the
// size of the pointer and not the room for the text.
void setLoggedIn(const char *user, const char *password)
{
    copyCutUtf8(loggedInUser, int(sizeof loggedInUser), QByteArray(user));
    copyCutUtf8(loggedInPassword, int(sizeof loggedInPassword), QByteArray(password));
}

// Runs a lock screen modally and types one password after another; returns
// the dialog's result (-1 while it is still locked after the last one).
class LockRun : public QObject
{
public:
    // The loop does not stop at a successful unlock, so the right password belongs last in the
    // list.
    int unlockWith(LockScreenWidget &lock, const QStringList &passwords)
    {
        int result = -1;
        // exec() blocks until the dialog closes, so the typing is queued first and runs inside the
        // dialog's own event loop. The captured references stay valid because this frame lives
        // until exec() returns.
        QTimer::singleShot(0, &lock, [&] {
            for (const QString &p : passwords) {
                lock.passwordEdit()->setText(p);
                QTest::keyClick(lock.passwordEdit(), Qt::Key_Return); // does nothing
                // If Escape closed the dialog after a wrong password, exec() would return Rejected
                // (0) and the expected -1 would not match.
                QTest::keyClick(&lock, Qt::Key_Escape);               // does nothing
                lock.okButton()->click();
            }
            if (lock.isVisible()) {
                result = -1;
                // -1 is neither Accepted (1) nor Rejected (0), so a screen that stayed locked can
                // be told from one that closed itself.
                lock.done(-1); // end the run only for the test
            }
        });
        const int r = lock.exec();
        // After an unlock r is 1, and 1 is returned although result still holds its initial -1.
        // When the screen stayed locked both are -1.
        return result == -1 && r == -1 ? -1 : r;
    }
};

} // namespace

// Tests each dialog by filling its fields and clicking its buttons, then checks its texts and
// result, and for passwords the user table too. All tests share one folder and its database. What
// a test may change, namely the admin row, the logged-in globals, the message records and the
// delay unit, is set again in init(), which Qt Test runs before every test function and every data
// row.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lockScreenUnlocks_data();
    void lockScreenUnlocks();
    void lockScreenDelaysAfterFailures();
    void passwordChangeChecks_data();
    void passwordChangeChecks();
    void passwordChangeSavesAndUnlocks();
    void passwordChangeWithoutStoredUser();
    void inputPasswordNeedsBothFields();
    void aboutShowsTitleAndVersion();
    void helpRowsWrapAndAreReadOnly();
    void loginHelpButtonRunsTheHelp();

private:
    QTemporaryDir m_dir;
};

void TestDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The title set here is the one aboutShowsTitleAndVersion() looks for.
    loginfixture::useFolder(m_dir, {{QStringLiteral("UI_CONFIG/AppTitle"), QStringLiteral("Site Guard")}});
}

void TestDialogs::init()
{
    // Puts the password back to "Secret1" after passwordChangeSavesAndUnlocks() has replaced it.
    QCOMPARE(loginfixture::saveUser("admin", "Secret1", 0, true), 0);
    setLoggedIn("admin", "Secret1");
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QNvrWebMessageBox::clearTestRecords();
    // The unit is static and outlives a dialog; lockScreenDelaysAfterFailures() shortens it to 50.
    LockScreenWidget::setDelayUnitMs(1000);
}

void TestDialogs::cleanup()
{
    QNvrWebMessageBox::clearTestResponder();
    QNvrWebMessageBox::clearTestRecords();
}

void TestDialogs::lockScreenUnlocks_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("result");
    QTest::newRow("right password") << QStringList{"Secret1"} << int(QDialog::Accepted);
    // Differs from the stored password only in the case of its first letter, so a comparison that
    // ignores case would fail this row.
    QTest::newRow("case differs") << QStringList{"secret1"} << -1;
    QTest::newRow("empty") << QStringList{""} << -1;
    QTest::newRow("wrong then right") << QStringList{"nope", "Secret1"} << int(QDialog::Accepted);
}

void TestDialogs::lockScreenUnlocks()
{
    QFETCH(QStringList, typed);
    QFETCH(int, result);
    QWidget owner;
    LockScreenWidget lock(&owner);
    LockRun run;
    QCOMPARE(run.unlockWith(lock, typed), result);
    QVERIFY(!lock.findChild<QPushButton *>("m_btnClose")->isVisible());
    if (result == -1) {
        QCOMPARE(lock.passwordEdit()->text(), typed.last()); // the typed text stays
        QCOMPARE(lock.hintLabel()->text(), QStringLiteral("The password error"));
    }
}

void TestDialogs::lockScreenDelaysAfterFailures()
{
    // Two failures cost nothing, the third starts a delay of 1 unit, the fifth makes it 4, and
    // kMaxDelayUnits caps it however many follow.
    QCOMPARE(LockScreenWidget::delayUnitsAfter(2), 0);
    QCOMPARE(LockScreenWidget::delayUnitsAfter(3), 1);
    QCOMPARE(LockScreenWidget::delayUnitsAfter(5), 4);
    QCOMPARE(LockScreenWidget::delayUnitsAfter(50), LockScreenWidget::kMaxDelayUnits);

    // Three failures give 1 unit, so the delay below is 50 ms instead of the 1000 ms that init()
    // sets.
    LockScreenWidget::setDelayUnitMs(50);
    LockScreenWidget lock;
    // show() returns at once, unlike exec(), so the test keeps control and can look at the dialog
    // in the middle of its delay.
    lock.show();
    for (int i = 0; i < 3; ++i) {
        lock.passwordEdit()->setText("wrong");
        lock.okButton()->click();
    }
    QCOMPARE(lock.failures(), 3);
    QVERIFY(!lock.okButton()->isEnabled());
    QVERIFY(!lock.hintLabel()->text().isEmpty());
    // While the delay runs even the right password is not tested.
    lock.passwordEdit()->setText("Secret1");
    // click() does nothing on a disabled button, so the slot is called directly to show that it
    // refuses by itself. It is looked up by name at run time; a rename must be carried over here.
    QMetaObject::invokeMethod(&lock, "onOKBtnClicked");
    QVERIFY(lock.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(lock.okButton()->isEnabled(), 10000);
    QCOMPARE(lock.hintLabel()->text(), QStringLiteral("The password error"));
    // "Secret1", typed during the delay, is still in the field, so one click is enough.
    lock.okButton()->click();
    QCOMPARE(lock.result(), int(QDialog::Accepted));
}

void TestDialogs::passwordChangeChecks_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    // The first two rows contain more than one mistake, and the message expected shows which check
    // wins: the old password, then the empty new one, then the confirmation.
    QTest::newRow("wrong old, empty new") << "secret1" << "" << "x" << "old password input error";
    QTest::newRow("empty new, differing confirmation") << "Secret1" << "" << "x" << "new password can't is empty";
    QTest::newRow("differing confirmation") << "Secret1" << "abc" << "abd" << "twice new password is different";
}

void TestDialogs::passwordChangeChecks()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    PasswordModifyDlg dialog;
    QCOMPARE(dialog.userNameEdit()->text(), QStringLiteral("admin"));
    dialog.oldPasswordEdit()->setText(oldPassword);
    dialog.newPasswordEdit()->setText(newPassword);
    dialog.confirmEdit()->setText(confirm);
    dialog.sureButton()->click();
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList(message));
    // A refused change must leave both copies of the password as they were, the one in the table
    // and the one in memory.
    QCOMPARE(cms_db_checkUser("admin", "Secret1"), 0);
    QCOMPARE(QByteArray(loggedInPassword), QByteArray("Secret1"));
}

void TestDialogs::passwordChangeSavesAndUnlocks()
{
    PasswordModifyDlg dialog;
    dialog.show();
    dialog.oldPasswordEdit()->setText("Secret1");
    // The space and the "ä", which is two bytes in UTF-8, check that the password survives the way
    // from the field to the table, where it is compared as a plain byte string.
    dialog.newPasswordEdit()->setText("N3w pässword");
    dialog.confirmEdit()->setText("N3w pässword");
    dialog.sureButton()->click();
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList("modify password succeed"));
    QCOMPARE(dialog.lastSaveResult(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000); // closes by itself shortly after

    QCOMPARE(cms_db_checkUser("admin", "N3w pässword"), 0);
    QVERIFY(cms_db_checkUser("admin", "Secret1") != 0);
    const QVector<LocalUserRecord> users = loginfixture::users();
    const LocalUserRecord *row = loginfixture::find(users, "admin", 0);
    QVERIFY(row);
    QCOMPARE(row->rememberPassword, 0);
    QCOMPARE(row->password[0], '\0'); // no readable copy is kept any more

    // setLoggedIn() is not called again, so the lock screen has to accept the new password within
    // the same session.
    LockScreenWidget lock;
    LockRun run;
    // One failure here does not hold up the next run on the same dialog, as delays begin with the
    // third.
    QCOMPARE(run.unlockWith(lock, {"Secret1"}), -1);
    QCOMPARE(run.unlockWith(lock, {"N3w pässword"}), int(QDialog::Accepted));
}

void TestDialogs::passwordChangeWithoutStoredUser()
{
    setLoggedIn("nobody", "x");
    const int before = loginfixture::users().size();
    PasswordModifyDlg dialog;
    QVERIFY(!dialog.hasUserRecord());
    QVERIFY(!dialog.sureButton()->isEnabled());
    // The button is disabled and would swallow a click. Calling its slot directly shows that the
    // slot adds no row for the unknown user either.
    QMetaObject::invokeMethod(&dialog, "onSureBtnClicked");
    QCOMPARE(loginfixture::users().size(), before);
}

void TestDialogs::inputPasswordNeedsBothFields()
{
    // The dialog gets the addresses of these strings, so they are declared before it and destroyed
    // after it. The marker text shows whether a refused entry has written to them.
    QString user = "unchanged";
    QString password = "unchanged";
    InputPasswordDlg dialog;
    dialog.setPrompt("Device account", &user, &password);
    dialog.show();
    dialog.userNameEdit()->setText("operator");
    // The password is still empty, so Return must neither close the dialog nor hand over the name
    // already typed.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.infoLabel()->text(), QStringLiteral("The added user information is incomplete, please confirm"));
    QCOMPARE(user, QStringLiteral("unchanged"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.passwordEdit()->setText("pw");
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(user, QStringLiteral("operator"));
    QCOMPARE(password, QStringLiteral("pw"));
}

void TestDialogs::aboutShowsTitleAndVersion()
{
    AboutWidget about;
    // The configured title with a suffix; its brackets are full-width characters, not ASCII ones.
    QCOMPARE(about.titleText()->text(), QStringLiteral("Site Guard（64bit）"));
    QCOMPARE(about.versionValue()->text(), QStringLiteral("1.0.7.2"));
    // The build time differs from build to build, so only its form is checked.
    QVERIFY(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$")
                .match(about.buildTimeValue()->text())
                .hasMatch());
    QCOMPARE(about.size(), QSize(288, 150));
    about.show();
    // Dragging anywhere moves it.
    const QPoint start = about.pos();
    // The events are sent straight to the widget, with global positions worked out from its own,
    // so the real mouse pointer plays no part. From (150, 120) to (190, 150) is a drag by (40,
    // 30), the shift expected of the window.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 120), QPointF(start + QPoint(150, 120)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&about, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(190, 150), QPointF(start + QPoint(190, 150)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&about, &move);
    QCOMPARE(about.pos(), start + QPoint(40, 30));
    about.closeButton()->click();
    QCOMPARE(about.result(), int(QDialog::Rejected));
}

void TestDialogs::helpRowsWrapAndAreReadOnly()
{
    QWidget parent;
    parent.setGeometry(100, 100, 800, 600);
    ViewHelpDlg help(&parent);
    // Centred over the parent: 100 + 426 / 2 = 313 across and 100 + 321 / 2 = 260 down, the
    // integer division dropping the half pixel.
    QCOMPARE(help.pos(), QPoint(100 + (800 - 374) / 2, 100 + (600 - 279) / 2));
    QListView *list = help.listView();
    QCOMPARE(list->model()->rowCount(), 3);
    QVERIFY(list->model()->index(2, 0).data().toString().startsWith("3. WeChat registration"));
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(list->wordWrap());
    help.show();
    // Double-clicking is a usual way to open an item editor. The dialog is shown first so that the
    // row has a place on the screen to click.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(!list->isPersistentEditorOpen(list->model()->index(0, 0)));
    QVERIFY(!list->indexWidget(list->model()->index(0, 0)));
    // A long row wraps inside the list: no horizontal scrolling.
    QVERIFY(!list->horizontalScrollBar()->isVisible());
}

void TestDialogs::loginHelpButtonRunsTheHelp()
{
    LoginWidget login;
    QString shown;
    // The button opens the help modally and click() returns only when it is closed, so the reading
    // and closing are queued beforehand. If no help dialog is active by then, the text stays empty
    // and the check below fails.
    QTimer::singleShot(0, &login, [&shown] {
        if (auto *help = qobject_cast<ViewHelpDlg *>(QApplication::activeModalWidget())) {
            shown = help->listView()->model()->index(0, 0).data().toString();
            help->closeButton()->click();
        }
    });
    login.helpButton()->click();
    QVERIFY(shown.startsWith("1. Mobile phone number registration"));
    loginfixture::releaseSdkCore();
}

QTEST_MAIN(TestDialogs)
#include "tst_gui_dialogs.moc"
