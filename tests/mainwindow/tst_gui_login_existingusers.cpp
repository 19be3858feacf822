// A database that holds users but no settings record (settings lost or
// unreadable): the dialog takes the first-run path, but the stored users
// keep their passwords and no default account is forced on them.
#include "loginfixture.h"
#include "loginwidget.h"
#include "qlineeditpassword.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

using namespace loginfixture;

class TestLoginExistingUsers : public QObject
{
    Q_OBJECT

private slots:
    void existingAdminKeepsItsPassword();

private:
    QTemporaryDir m_dir;
};

void TestLoginExistingUsers::existingAdminKeepsItsPassword()
{
    QVERIFY(m_dir.isValid());
    const QByteArray db = QFile::encodeName(m_dir.path() + QStringLiteral("/" TESSARO_DB_FILE_NAME));
    QCOMPARE(cms_db_init(db.constData(), 1), 0);
    QCOMPARE(saveUser("admin", "s3cret", 0, false), 0);
    QCOMPARE(saveUser("operator", "op-pass", 0, true), 0);
    QVERIFY(useFolder(m_dir) != 0); // no settings record
    QVERIFY(!isSysConfigLoaded());

    {
        LoginWidget dialog;
        QCOMPARE(dialog.users().size(), 2);
        QVERIFY(dialog.passwordEdit()->text() != SystemConfigStore::instance().defaultLocalPassword());
        QCOMPARE(dialog.selectedLoginType(), 0);
    }
    QCOMPARE(cms_db_checkUser("admin", "s3cret"), 0);
    QVERIFY(cms_db_checkUser("admin", "724063") != 0);
    QCOMPARE(users().size(), 2);
    QCOMPARE(QByteArray(find(users(), "operator", 0)->password), QByteArray("op-pass"));

    // The stored admin still logs in with its own password.
    LoginWidget dialog;
    dialog.userBox()->setEditText(QStringLiteral("admin"));
    dialog.passwordEdit()->setText(QStringLiteral("s3cret"));
    QCOMPARE(dialog.login(), 1);
    releaseSdkCore();
}

QTEST_MAIN(TestLoginExistingUsers)
#include "tst_gui_login_existingusers.moc"
