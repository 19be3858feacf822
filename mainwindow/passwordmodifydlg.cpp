/*
 * Changes the local user's stored password through a small form. The constructor builds the form,
 * loads the user table and picks the row of the logged-in name; without such a row the input stays
 * locked. The confirm slot checks the old password, then the new one, and saves an altered copy of
 * the row. The copy replaces m_user, and the password in loggedInPassword changes, after the save
 * has succeeded.
 */
#include "passwordmodifydlg.h"

#include "dialogform.h"
#include "logger.h"
#include "loginsession.h"
#include "qnvrwebmessagebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstring>

namespace {

QLineEdit *formEdit(QWidget *parent, const char *name, const QRect &geometry, bool password)
{
    // The parent owns the field and deletes it with the dialog.
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

PasswordModifyDlg::PasswordModifyDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordModifyDlg"));
    resize(359, 196);
    setWindowTitle(tr("PasswordModifyDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    label_4 = formLabel(this, "label_4", tr("用户名："), QRect(90, 20, 51, 20));
    le_UseName = formEdit(this, "le_UseName", QRect(150, 20, 121, 20), false);
    le_UseName->setEnabled(false);
    le_UseName->setStyleSheet(QStringLiteral("font: 75 10pt \"Arial\";"));
    label = formLabel(this, "label", tr("旧密码："), QRect(90, 50, 51, 20));
    le_OldPassword = formEdit(this, "le_OldPassword", QRect(150, 50, 121, 20), true);
    label_2 = formLabel(this, "label_2", tr("新密码："), QRect(90, 80, 48, 21));
    le_NewPassword = formEdit(this, "le_NewPassword", QRect(150, 80, 121, 20), true);
    label_3 = formLabel(this, "label_3", tr("新密码确认："), QRect(67, 110, 71, 21));
    le_NewPasswordSure = formEdit(this, "le_NewPasswordSure", QRect(150, 110, 121, 20), true);
    btn_Sure = formButton(this, "btn_Sure", tr("确认"), QRect(100, 150, 61, 21));
    btn_Cancle = formButton(this, "btn_Cancle", tr("取消"), QRect(200, 150, 61, 21));
    // A translated caption longer than the form's room grows to the left,
    // away from its field.
    for (QLabel *caption : {label_4, label, label_2, label_3}) {
        const QRect room = caption->geometry();
        const int need = caption->fontMetrics().horizontalAdvance(caption->text());
        if (need > room.width()) {
            // The right edge stays fixed. For room at x = 67, 71 wide, a need of 100 gives x = 138
            // - 100 = 38. A need of 150 would give -12, so x stops at 4 and the caption gets 134
            // pixels.
            const int x = qMax(4, room.right() + 1 - need);
            caption->setGeometry(x, room.y(), room.right() + 1 - x, room.height());
        }
    }

    // The bounded length keeps the read inside the array even when the name fills it without a
    // terminating zero.
    const QByteArray user(loggedInUser, int(qstrnlen(loggedInUser, sizeof loggedInUser)));
    le_UseName->setText(QString::fromUtf8(user));

    // The rows are written into this buffer, so it has its full size before the call, and count
    // goes in as its capacity.
    m_users.resize(TESSARO_MAX_USERS);
    int32_t count = TESSARO_MAX_USERS;
    const int result = cms_db_loadUser(m_users.data(), &count);
    writeLog(0, "cms_db_loadUser return error code=%d,iCount=%d", result, count);
    // A failed load leaves no rows, and a count outside the buffer is brought back into range
    // before the rows are walked.
    m_users.resize(result == 0 ? qBound(0, int(count), int(TESSARO_MAX_USERS)) : 0);
    // Rows are keyed by name and log-in type; this dialog changes the local user.
    for (const LocalUserRecord &record : qAsConst(m_users)) {
        // Equal length is tested before the bytes, so "adm" does not match "admin" and memcmp
        // stays within the name field.
        if (record.loginType == 0 && qstrnlen(record.name, sizeof record.name) == size_t(user.size())
            && std::memcmp(record.name, user.constData(), size_t(user.size())) == 0) {
            m_user = record;
            m_hasUser = true;
            break;
        }
    }
    if (!m_hasUser) {
        for (QLineEdit *edit : {le_OldPassword, le_NewPassword, le_NewPasswordSure})
            edit->setEnabled(false);
        btn_Sure->setEnabled(false);
        le_OldPassword->setPlaceholderText(tr("No local user"));
    }
    connect(btn_Sure, &QPushButton::clicked, this, &PasswordModifyDlg::onSureBtnClicked);
    connect(btn_Cancle, &QPushButton::clicked, this, &PasswordModifyDlg::onCancleBtnClicked);
}

PasswordModifyDlg::~PasswordModifyDlg() = default;

void PasswordModifyDlg::showMessage(const QString &title, const QString &text)
{
    QNvrWebMessageBox box(this);
    box.setTitle(title);
    box.setText(text);
    box.exec();
}

void PasswordModifyDlg::onSureBtnClicked()
{
    if (!m_hasUser)
        return;
    const QString newPassword = le_NewPassword->text();
    // Stored passwords are hashes: the database compares the old one.
    const QByteArray old = le_OldPassword->text().toUtf8();
    // An old password that could not fit the field with its terminator is refused without asking
    // the database, with the same message as a wrong one.
    if (old.size() >= int(sizeof m_user.password) || cms_db_checkUser(m_user.name, old.constData()) != 0) {
        showMessage(tr("error"), tr("old password input error"));
        return;
    }
    if (newPassword.isEmpty()) {
        showMessage(tr("error"), tr("new password can't is empty"));
        return;
    }
    // Both entries are compared as typed, before the new one is fitted to the record's field.
    if (newPassword != le_NewPasswordSure->text()) {
        showMessage(tr("error"), tr("twice new password is different"));
        return;
    }
    // Works on a copy, so a failed save leaves m_user as it was and the user can try again.
    LocalUserRecord record = m_user;
    copyCutUtf8(record.password, int(sizeof record.password), newPassword.toUtf8());
    record.rememberPassword = 0;
    m_saveResult = cms_db_saveUser(&record, 1);
    if (m_saveResult != 0) {
        writeLog(0, "modify password of the local user failed: %d", m_saveResult);
        showMessage(tr("error"), tr("modify password failed"));
        return;
    }
    // Later checks take just the name from m_user; the old password is compared by the database.
    m_user = record;
    showMessage(tr("tips"), tr("modify password succeed"));
    // Taken from the record and not from the edit field, so it has passed the same size limit as
    // the saved text. exec() blocks, so this runs once the message box is closed.
    copyCutUtf8(loggedInPassword, int(sizeof loggedInPassword), QByteArray(record.password));
    // Closing waits until this slot has returned. With the dialog as the timer's context, the call
    // is dropped if the dialog is destroyed first.
    QTimer::singleShot(100, this, &PasswordModifyDlg::onDlgClose);
}

void PasswordModifyDlg::onCancleBtnClicked()
{
    reject();
}

void PasswordModifyDlg::onDlgClose()
{
    // Closing a visible QDialog ends it as rejected, just like the cancel button, so the dialog's
    // result does not tell whether the password changed.
    close();
}
