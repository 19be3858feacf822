/*
 * Sets the password of the NVR's cloud access and takes over the one the NVR reports.
 * parseCloudConfig puts a reported password into both fields and into the window's copy; OK checks
 * the two fields, sends the password and then renews that copy. The window and its device are
 * fetched through the page on each use, so nothing here holds on to them.
 */
#include "qethernetcloudpwset.h"

#include "cnvrconfig.h"
#include "devinfo.h"
#include "nvranswer.h"
#include "nvrform.h"
#include "qnvrwebmessagebox.h"
#include "qsyscnfethernetsetting.h"
#include "remoteconfighelper.h"
#include "titlestrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QEthernetCloudPwSet::QEthernetCloudPwSet(QSysCnfEthernetSetting *page)
    : DropShadowWidget(page), m_page(page)
{
    setObjectName(QStringLiteral("QEthernetCloudPwSet"));
    setFixedSize(513, 249);
    m_messageBox = new QNvrWebMessageBox(this);
    m_labelPassword = NvrForm::rowLabel(this, "m_labelPassword", tr("Password"));
    m_labelPassword->setGeometry(50, 50, 131, 20);
    m_lineEditPassword = NvrForm::lineEdit(this, "m_lineEditPassword");
    m_lineEditPassword->setGeometry(210, 50, 171, 20);
    m_labelPasswordComfirm = NvrForm::rowLabel(this, "m_labelPasswordComfirm", tr("PasswordComfirm"));
    m_labelPasswordComfirm->setGeometry(50, 90, 131, 20);
    m_lineEditPasswordComfirm = NvrForm::lineEdit(this, "m_lineEditPasswordComfirm");
    m_lineEditPasswordComfirm->setGeometry(210, 90, 171, 20);
    // The limit of 16 matches the upper bound in checkPasswords. No validator is set, so other
    // characters can be typed and are refused only on OK.
    for (QLineEdit *e : {m_lineEditPassword, m_lineEditPasswordComfirm}) {
        e->setMaxLength(16);
        e->setEchoMode(QLineEdit::Password);
    }
    m_labelTip = NvrForm::label(this, "m_labelTip", QString());
    m_labelTip->setGeometry(50, 130, 421, 41);
    m_labelTip->setAlignment(Qt::AlignCenter);
    m_btnOK = NvrForm::button(this, "m_btnOK", tr("OK"));
    m_btnOK->setGeometry(340, 210, 75, 23);
    m_btnCancel = NvrForm::button(this, "m_btnCancel", tr("Cancel"));
    m_btnCancel->setGeometry(420, 210, 75, 23);
    m_btnClose = NvrForm::closeButton(this);
    connect(m_btnClose, &QPushButton::clicked, this, &QEthernetCloudPwSet::onCloseBtnClicked);
    connect(m_btnOK, &QPushButton::clicked, this, &QEthernetCloudPwSet::onOKBtnClicked);
    // Cancel and the close button share one slot, so both clear the fields.
    connect(m_btnCancel, &QPushButton::clicked, this, &QEthernetCloudPwSet::onCloseBtnClicked);
    hide();
}

void QEthernetCloudPwSet::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

void QEthernetCloudPwSet::setTipText(const QString &text)
{
    m_labelTip->setText(text);
}

void QEthernetCloudPwSet::parseCloudConfig(const char *text)
{
    CNVRConfig *window = m_page->window();
    NvrElement cloud;
    // Without a window, a device or a readable CloudConfig element, the fields and the window's
    // copy keep their values.
    if (!window || !window->device() || !NvrAnswer::readNamed(text, "CloudConfig", &cloud))
        return;
    const QByteArray encode = NvrAnswer::value(cloud.attributes, "PasswdEncode");
    // An answer without PasswdEncode counts as 0. The number picks the attribute to read, Passwd
    // for 0 and CloudPasswd for 1; with any other number the answer is ignored.
    const int how = encode.isNull() ? 0 : NvrAnswer::leadingInt(encode);
    if (how != 0 && how != 1)
        return;
    const QByteArray password = NvrAnswer::value(cloud.attributes, how == 0 ? "Passwd" : "CloudPasswd");
    // Tests for null, not for empty: an empty value that is not null goes on and empties both
    // fields and the window's copy.
    if (password.isNull())
        return;
    // Both fields (password echo) and the window's copy for the system
    // information page; never logged. A hidden dialog stays hidden.
    const QString value = QString::fromUtf8(password);
    m_lineEditPassword->setText(value);
    m_lineEditPasswordComfirm->setText(value);
    // The window gets the whole value, while the fields cut it to their 16 characters.
    window->setCloudPassword(value);
}

bool QEthernetCloudPwSet::isLettersAndDigits(const QString &text)
{
    // Compares with the ASCII ranges, so letters and digits of other scripts are refused. "abc123"
    // passes, "abcdef" has no digit and fails, "abc-123" fails at the dash, and empty text fails
    // because neither flag is set.
    bool letter = false;
    bool digit = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool isDigit = u >= '0' && u <= '9';
        const bool isLetter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        if (!isDigit && !isLetter)
            return false;
        letter |= isLetter;
        digit |= isDigit;
    }
    return letter && digit;
}

QString QEthernetCloudPwSet::checkPasswords(const QString &password, const QString &confirm)
{
    // The checks run from the plainest fault to the finest and the first one found is reported:
    // "abc1" in both fields gets the length message. An empty result means the passwords are
    // accepted.
    if (password.isEmpty() || confirm.isEmpty())
        return tr("Please enter your password");
    for (const QString &p : {password, confirm}) {
        if (p.size() < 8 || p.size() > 16)
            return tr("The length is 8-16 characters");
    }
    if (!isLettersAndDigits(password) || !isLettersAndDigits(confirm))
        return tr("Must contain numbers, letters(can not use special symbols)");
    if (password != confirm)
        return tr("The secret of the two inputs is inconsistent");
    return QString();
}

void QEthernetCloudPwSet::onOKBtnClicked()
{
    CNVRConfig *window = m_page->window();
    DRV_DEV_INFO *d = window ? window->device() : nullptr;
    // With no device or a zero handle the click does nothing, not even a check of the input.
    if (!d || d->loginHandle == 0)
        return;
    const QString refusal = checkPasswords(m_lineEditPassword->text(), m_lineEditPasswordComfirm->text());
    if (!refusal.isEmpty()) {
        m_labelTip->setText(refusal);
        return;
    }
    // Removes the refusal of an earlier click, which would otherwise stay beside a password that
    // now passes.
    m_labelTip->clear();
    m_messageBox->setTitle(tr("Hint"));
    // Comes after the input checks, so a user who is not logged in sees faults in the password
    // first.
    if (d->loginHandle < 0) {
        m_messageBox->setText(tr("Please Login Device First!"));
        m_messageBox->show();
        return;
    }
    // Sent as Passwd, the attribute parseCloudConfig reads when PasswdEncode is 0 or absent.
    const QByteArray text = NvrText::Builder("CloudConfig").add("Passwd", m_lineEditPassword->text()).closed();
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(d->loginHandle, kSet, text.constData(), -1);
    // One message box serves both outcomes. On failure the dialog stays open with the fields
    // filled, so the same password can be sent again.
    m_messageBox->setText(result < 0 ? tr("Config Fail") : tr("Config Success"));
    m_messageBox->show();
    if (result >= 0) {
        // The window's copy follows the NVR, for the system information page.
        window->setCloudPassword(m_lineEditPassword->text());
        // Must come after setCloudPassword, which still reads this field.
        m_lineEditPassword->clear();
        m_lineEditPasswordComfirm->clear();
        close();
    }
}

void QEthernetCloudPwSet::onCloseBtnClicked()
{
    // The dialog object lives on after closing, so the passwords are taken out of its fields. The
    // window's copy is not touched.
    m_lineEditPassword->clear();
    m_lineEditPasswordComfirm->clear();
    close();
}
