/*
 * Runs the dialog that adds an NVR account or edits one. setUserInfo fills the fields and keeps
 * the device; setMode must follow it for an edit, because it compares the name field with the
 * device's own user. OK checks the input, builds a complete record and sends it through
 * sendUserConfig. The page's list changes and the dialog hides only after that send succeeds.
 */
#include "qadduserdlg.h"

#include "devinfo.h"
#include "nvrform.h"
#include "qnvrwebmessagebox.h"
#include "qsyscnfusersetting.h"
#include "remoteconfighelper.h"
#include "titlestrip.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Names and e-mail addresses: no CJK ideographs.
QRegularExpressionValidator *noIdeographs(QObject *parent)
{
    // The star lets an empty field pass as well; whether empty is allowed is decided when OK is
    // clicked.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[^\\x{4e00}-\\x{9fa5}]*$")), parent);
}

} // namespace

// The mode is only stored here. Which fields are enabled is not settled until setMode runs.
QAddUserDlg::QAddUserDlg(QSysCnfUserSetting *page, int mode)
    : DropShadowWidget(page), m_page(page), m_mode(mode)
{
    setObjectName(QStringLiteral("QAddUserDlg"));
    setFixedSize(372, 274);
    m_messageBox = new QNvrWebMessageBox(this);
    const QStringList labels = {tr("User Name"), tr("Password"), tr("Confirm Password"), tr("Email"), tr("Usable")};
    const char *labelNames[] = {"m_labelUserName", "m_labelPassword", "m_labelPswConfim", "m_labelEmail",
                                "m_labelUsable"};
    // Addresses of the members, so that the loop can create each label and store it in its member.
    // The three arrays share one order, which is also the row order: row 0 sits at y 45, row 4 at
    // 45 + 35 * 4 = 185.
    QLabel **labelsOut[] = {&m_labelUserName, &m_labelPassword, &m_labelPswConfim, &m_labelEmail, &m_labelUsable};
    for (int i = 0; i < 5; ++i) {
        *labelsOut[i] = NvrForm::rowLabel(this, labelNames[i], labels.at(i));
        (*labelsOut[i])->setGeometry(20, 45 + 35 * i, 120, 22);
    }
    m_lineEditUserName = NvrForm::lineEdit(this, "m_lineEditUserName");
    m_lineEditUserName->setMaxLength(15);
    m_lineEditUserName->setValidator(noIdeographs(m_lineEditUserName));
    m_lineEditPassword = NvrForm::lineEdit(this, "m_lineEditPassword");
    m_lineEditPswConfim = NvrForm::lineEdit(this, "m_lineEditPswConfim");
    for (QLineEdit *e : {m_lineEditPassword, m_lineEditPswConfim}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(16);
        // Keeps out other characters while typing, but accepts empty and short text, which an edit
        // needs. The least length and the mix of characters are left to checkPassword; the upper
        // limit of 16 is kept only by the field's maximum length.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[a-zA-Z0-9]*$")), e));
    }
    m_lineEditEmail = NvrForm::lineEdit(this, "m_lineEditEmail");
    m_lineEditEmail->setMaxLength(31);
    m_lineEditEmail->setValidator(noIdeographs(m_lineEditEmail));
    m_cbxUsable = NvrForm::combo(this, "m_cbxUsable", {tr("Disable"), tr("Enable")});
    m_cbxUsable->setCurrentIndex(1);
    QWidget *fields[] = {m_lineEditUserName, m_lineEditPassword, m_lineEditPswConfim, m_lineEditEmail, m_cbxUsable};
    for (int i = 0; i < 5; ++i)
        fields[i]->setGeometry(150, 45 + 35 * i, 180, 22);
    m_lblTextInfo = NvrForm::label(this, "m_lblTextInfo", QString());
    m_lblTextInfo->setGeometry(20, 215, 340, 20);
    m_lblTextInfo->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    m_btnOK = NvrForm::button(this, "m_btnOK", tr("OK"));
    m_btnOK->setGeometry(190, 242, 75, 23);
    m_btnCancel = NvrForm::button(this, "m_btnCancel", tr("Cancel"));
    m_btnCancel->setGeometry(280, 242, 75, 23);
    m_btnClose = NvrForm::closeButton(this);
    connect(m_btnOK, &QPushButton::clicked, this, &QAddUserDlg::onOKBtnClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &QAddUserDlg::onCancelBtnClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &QAddUserDlg::onCancelBtnClicked);
    // The close button has two slots, which Qt runs in the order of connection: the cancel slot
    // clears the inputs and hides, then this one rejects and closes.
    connect(m_btnClose, &QPushButton::clicked, this, &QAddUserDlg::onbtnCloseclicked);
    hide();
}

void QAddUserDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

void QAddUserDlg::setUserInfo(const NvrUserRecord &record, DRV_DEV_INFO *device)
{
    // Without a device nothing changes: the fields, the record and the device of the previous call
    // stay.
    if (!device)
        return;
    // The pointer is kept, not a copy of the device, so the device must outlive its use by this
    // dialog.
    m_device = device;
    m_edited = record;
    m_lineEditUserName->setText(record.Username);
    // Passwords are never shown: an edit leaves them empty to keep them.
    m_lineEditPassword->clear();
    m_lineEditPswConfim->clear();
    m_lineEditEmail->setText(record.Email);
    // A Status that is not a number converts to 0 and so shows as Disable, like every value but 1.
    m_cbxUsable->setCurrentIndex(record.Status.toInt() == 1 ? 1 : 0);
    m_lblTextInfo->clear();
}

void QAddUserDlg::setMode(int mode)
{
    m_mode = mode;
    if (mode == ModeAdd) {
        m_lineEditUserName->setEnabled(true);
        m_cbxUsable->setEnabled(true);
    } else if (mode == ModeEdit) {
        // The name is the key by which OK finds the account in the page's list, so an edit must
        // not change it.
        m_lineEditUserName->setEnabled(false);
        // The account this client is logged in with cannot be disabled.
        const bool own = m_device && m_lineEditUserName->text() == QString::fromUtf8(fieldText(m_device->userName));
        m_cbxUsable->setEnabled(!own);
    }
}

void QAddUserDlg::setMaxUserNum(int n)
{
    // Zero or a negative number is ignored and the former limit stays, 16 at first.
    if (n > 0)
        m_maxUserNum = n;
}

void QAddUserDlg::clearInputs()
{
    m_lineEditUserName->clear();
    m_lineEditPassword->clear();
    m_lineEditPswConfim->clear();
    m_lineEditEmail->clear();
    m_cbxUsable->setCurrentIndex(0);
}

int QAddUserDlg::checkPassword(const QString &password)
{
    // Later rules overwrite earlier results, so the last broken rule is the one returned: "abc" is
    // too short (-1) but also has only one kind of character, so the result is -2.
    int result = password.size() < 8 ? -1 : 0;
    bool upper = false;
    bool lower = false;
    bool digit = false;
    for (const QChar c : password) {
        upper |= c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        lower |= c >= QLatin1Char('a') && c <= QLatin1Char('z');
        digit |= c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }
    if (int(upper) + int(lower) + int(digit) < 2)
        result = -2;
    // Both spellings have eight characters and mix a letter with digits, so they pass the rules
    // above and have to be named here.
    if (password == QLatin1String("q9031642") || password == QLatin1String("Q9031642"))
        result = -3;
    return result;
}

bool QAddUserDlg::isValidEmail(const QString &email)
{
    // The e-mail is optional, so empty text is valid.
    if (email.isEmpty())
        return true;
    const int at = email.indexOf(QLatin1Char('@'));
    if (at <= 0)
        return false;
    const int dot = email.indexOf(QLatin1Char('.'), at + 1);
    return dot > 0 && dot < email.size() - 1;
}

void QAddUserDlg::showMessage(const QString &text)
{
    m_messageBox->setTitle(tr("Hint"));
    m_messageBox->setText(text);
    m_messageBox->show();
}

void QAddUserDlg::onOKBtnClicked()
{
    const bool add = m_mode == ModeAdd;
    // The NVR keeps one hidden default account within its limit.
    if (add && m_page->users().size() >= m_maxUserNum - 1) {
        // With the limit at 16, fifteen listed accounts already lead here, since 15 >= 16 - 1.
        showMessage(tr("Failed to create a new user, has been to the maximum number of users!"));
        return;
    }
    const QString name = m_lineEditUserName->text();
    if (name.isEmpty()) {
        m_lblTextInfo->setText(tr("The username cannot be empty"));
        return;
    }
    const NvrUserRecord *listed = m_page->findUser(name);
    if (add && listed) {
        m_lblTextInfo->setText(tr("Failed to create a new user, the user has been in existence!"));
        return;
    }
    // From here on, listed is not null whenever this is an edit; keeping the password and the
    // rights below relies on that.
    if (!add && !listed) {
        m_lblTextInfo->clear();
        return;
    }
    const QString password = m_lineEditPassword->text();
    const QString confirm = m_lineEditPswConfim->text();
    // An edit with both fields empty keeps the account's password.
    const bool keepPassword = !add && password.isEmpty() && confirm.isEmpty();
    // Text in just one of the two fields is enough to make an edit pass through all the password
    // checks.
    if (!keepPassword) {
        if (password.isEmpty() || confirm.isEmpty()) {
            m_lblTextInfo->setText(tr("The Password cannot be empty"));
            return;
        }
        if (checkPassword(password) != 0) {
            showMessage(tr("The password length is 8-16 digits, and contains at least two of uppercase, "
                           "lowercase, and numbers. It cannot be q9031642 or Q9031642, which is similar to "
                           "consecutive numbers."));
            return;
        }
        if (password != confirm) {
            m_lblTextInfo->setText(tr("Two input password is not the same!"));
            return;
        }
        // Compared with the password in the device record, whichever account is being added or
        // edited. With no device the check is skipped.
        if (m_device && password == QString::fromUtf8(fieldText(m_device->password))) {
            m_lblTextInfo->setText(tr("Current password is as default"));
            return;
        }
    }
    const QString email = m_lineEditEmail->text();
    if (!isValidEmail(email)) {
        m_lblTextInfo->setText(tr("Please enter a legitimate Email address, ") + QStringLiteral("user@example.com"));
        return;
    }
    NvrUserRecord record;
    record.Username = name;
    // The NVR takes the text as the whole account: an unchanged password
    // goes back as the NVR reported it.
    record.Password = keepPassword ? listed->Password : confirm;
    record.Status = m_cbxUsable->currentIndex() == 0 ? QStringLiteral("0") : QStringLiteral("1");
    record.Email = email;
    // Neither of the values isLoggedIn looks for, so the record counts as not logged in.
    record.LoginStat = QStringLiteral("2");
    if (add) {
        // One '0' per right, nine here and ten below: a new account starts with no rights at all.
        record.LocalAuthority = QString(NvrUserRecord::kLocalRights, QLatin1Char('0'));
        record.RemoteAuthority = QString(NvrUserRecord::kRemoteRights, QLatin1Char('0'));
    } else {
        // An edit of the password, e-mail or state keeps the account's rights.
        record.LocalAuthority = listed->LocalAuthority;
        record.RemoteAuthority = listed->RemoteAuthority;
    }
    // On failure the dialog stays open with its inputs, so the user can try again. The page
    // follows only on success, which keeps its list equal to what the NVR accepted.
    if (sendUserConfig(record)) {
        if (add)
            m_page->addUser(record);
        else
            m_page->updateUser(record);
        clearInputs();
        hide();
    }
    m_lblTextInfo->clear();
}

bool QAddUserDlg::sendUserConfig(const NvrUserRecord &record)
{
    // A missing device or a zero handle fails without a message; a negative handle tells the user
    // to log in.
    if (!m_device || m_device->loginHandle == 0)
        return false;
    if (m_device->loginHandle < 0) {
        showMessage(tr("Please Login Device First!"));
        return false;
    }
    // Any mode other than ModeAdd is sent as a modify.
    const QByteArray text = record.setText(m_mode == ModeAdd ? 1 : 3);
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(
        m_device->loginHandle, QSysCnfUserSetting::kSet, text.constData(), -1);
    if (result < 0) {
        showMessage(m_mode == ModeAdd ? tr("Add User Fail") : tr("Edit User Fail"));
        return false;
    }
    return true;
}

void QAddUserDlg::onCancelBtnClicked()
{
    // The dialog is hidden, not destroyed, so the typed passwords have to be cleared from the
    // fields here.
    m_lblTextInfo->clear();
    clearInputs();
    hide();
}

void QAddUserDlg::onbtnCloseclicked()
{
    m_lblTextInfo->clear();
    reject();
    close();
}
