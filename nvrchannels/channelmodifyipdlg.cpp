/*
 * Builds the address form that two dialogs share, and runs the dialog that changes the address of
 * a single camera. setCamera copies the camera's record and fills the edits; OK then checks the
 * texts in steps, from empty fields through format and subnet to an occupied address, and sends
 * the new settings through the NVR's login handle. The first failure is shown in the hint and
 * nothing is sent. The dialog closes itself only when the send returns 0.
 */
#include "channelmodifyipdlg.h"

#include "channeladdress.h"
#include "channelloginform.h"
#include "mainchannelmanagewidget.h"
#include "nvrchannelcommands.h"
#include "titlestrip.h"

#include "dialogform.h"
#include "devinfo.h"
#include "remoteconfighelper.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

// Creates the parts that look the same in both dialogs. The title, hint, OK and Cancel members
// stay null here and are set by each dialog's constructor, because their places differ.
void AddressDialogForm::build(QWidget *dialog, const char *addressName, int width)
{
    // The button is placed from the right edge: in a dialog 452 wide it starts at 430 and, being
    // 21 wide, ends one pixel short of the edge.
    close = formButton(dialog, "m_btnClose", QString(), QRect(width - 22, 0, 21, 23));
    skinCloseButton(close, QStringLiteral("mw_closeA.png"));
    const auto edit = [dialog](const char *name, int top) {
        auto *e = new QLineEdit(dialog);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(110, top, 231, 21);
        // The edit is the validator's parent and deletes it. A validator lets an unfinished entry
        // stand while the operator types, so OK still has to check the whole text.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(ChannelAddress::ipv4Pattern()), e));
        return e;
    };
    formLabel(dialog, "m_lblIPAddr", QDialog::tr("IPAddress"), QRect(5, 40, 99, 18))->setAlignment(Qt::AlignRight);
    address = edit(addressName, 40);
    formLabel(dialog, "m_lblNetmask", QDialog::tr("Subnet Mask"), QRect(5, 80, 99, 18))->setAlignment(Qt::AlignRight);
    netmask = edit("m_NetmasklineEdit", 80);
    formLabel(dialog, "m_lblGateway", QDialog::tr("Gateway"), QRect(5, 120, 99, 18))->setAlignment(Qt::AlignRight);
    gateway = edit("m_GatewaylineEdit", 120);
}

// On failure this writes to hint, so the dialog must have created that label before the first
// call.
bool AddressDialogForm::checkAddress(const QString &text)
{
    if (ChannelAddress::isIpv4(text))
        return true;
    hint->setText(QDialog::tr("Input is not legal"));
    return false;
}

ChannelModifyIPDlg::ChannelModifyIPDlg(MainChannelManageWidget *manager) : DropShadowWidget(manager), m_manager(manager)
{
    setObjectName(QStringLiteral("ChannelModifyIPDlg"));
    setWindowTitle(tr("ChannelModifyIPDlg"));
    setFixedSize(400, 302);
    m_form.title = formLabel(this, "m_lblTextTitle", tr("Modify IPAddress"), QRect(60, 5, 281, 22));
    m_form.title->setAlignment(Qt::AlignCenter);
    m_form.build(this, "m_IPAddrlineEdit", 400);
    formLabel(this, "m_lblUserName", tr("User Name"), QRect(5, 160, 99, 18))->setAlignment(Qt::AlignRight);
    m_UserNamelineEdit = new QLineEdit(this);
    m_UserNamelineEdit->setObjectName(QStringLiteral("m_UserNamelineEdit"));
    m_UserNamelineEdit->setGeometry(110, 160, 231, 21);
    formLabel(this, "m_lblPassWd", tr("Password"), QRect(5, 200, 99, 18))->setAlignment(Qt::AlignRight);
    m_PassWdlineEdit = new QLineEdit(this);
    m_PassWdlineEdit->setObjectName(QStringLiteral("m_PassWdlineEdit"));
    m_PassWdlineEdit->setGeometry(110, 200, 231, 21);
    m_PassWdlineEdit->setEchoMode(QLineEdit::Password);
    for (QLineEdit *e : {m_UserNamelineEdit, m_PassWdlineEdit}) {
        ChannelLoginForm::limitLoginEdit(e);
        // The login edits stay locked until setCamera learns the camera's protocol.
        e->setEnabled(false);
    }
    m_form.hint = formLabel(this, "m_lblTextInfo", QString(), QRect(10, 228, 380, 36));
    m_form.hint->setWordWrap(true);
    m_form.ok = formButton(this, "m_OKBtn", tr("OK"), QRect(220, 270, 75, 23));
    m_form.cancel = formButton(this, "m_CancelBtn", tr("Cancel"), QRect(310, 270, 75, 23));
    connect(m_form.close, &QPushButton::clicked, this, &ChannelModifyIPDlg::onbtnCloseclicked);
    connect(m_form.ok, &QPushButton::clicked, this, &ChannelModifyIPDlg::onbtnOkClicked);
    connect(m_form.cancel, &QPushButton::clicked, this, &ChannelModifyIPDlg::onbtnCancleClicked);
}

void ChannelModifyIPDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

void ChannelModifyIPDlg::setCamera(const NvrCameraInfo *camera, DRV_DEV_INFO *nvr)
{
    // With either pointer null, the camera and texts of the previous call stay as they are.
    if (!camera || !nvr)
        return;
    m_nvr = nvr;
    // The camera is copied, so the caller's record may change or go away while the dialog is open.
    // The NVR is kept as a pointer and has to stay valid until OK has run.
    m_camera = *camera;
    m_form.title->setText(tr("Modify IP-") + QString::fromLatin1(textOf(m_camera.ipAddress)));
    m_form.address->setText(QString::fromLatin1(textOf(m_camera.ipAddress)));
    m_form.netmask->setText(QString::fromLatin1(textOf(m_camera.netmask)));
    m_form.gateway->setText(QString::fromLatin1(textOf(m_camera.gateway)));
    m_UserNamelineEdit->setText(QString::fromUtf8(textOf(m_camera.userName)));
    m_PassWdlineEdit->setText(QString::fromUtf8(textOf(m_camera.password)));
    // True for every protocol other than NvrProtocolHrx, not just for ONVIF.
    const bool onvif = m_camera.protocol != NvrProtocolHrx;
    m_UserNamelineEdit->setEnabled(onvif);
    m_PassWdlineEdit->setEnabled(onvif);
    // The camera's own netmask and gateway, set above, are replaced by those of the NVR; an Hrx
    // camera keeps its own.
    if (onvif) {
        m_form.netmask->setText(QString::fromLatin1(nvr->netInfoNetmask()));
        m_form.gateway->setText(QString::fromLatin1(nvr->netInfoGateway()));
    }
}

void ChannelModifyIPDlg::onbtnOkClicked()
{
    const QString address = m_form.address->text();
    const QString netmask = m_form.netmask->text();
    const QString gateway = m_form.gateway->text();
    const QString user = m_UserNamelineEdit->text();
    const QString password = m_PassWdlineEdit->text();
    QString error;
    if (address.isEmpty())
        error = tr("The IP address can not be empty");
    else if (netmask.isEmpty())
        error = tr("The Subnet mask can not be empty");
    else if (gateway.isEmpty())
        error = tr("The Gateway can not be empty");
    else if (address == gateway)
        error = tr("The IP address is the same as the gateway");
    else if (user.isEmpty())
        error = tr("The username cannot be empty");
    else if (password.isEmpty())
        error = tr("The password cannot be empty");
    // The chain above tests the login texts even when their edits are disabled, so an Hrx camera's
    // record needs a user name and a password as well.
    if (!error.isEmpty()) {
        m_form.hint->setText(error);
        return;
    }
    // Runs before subnetError, which therefore receives three texts that have passed the IPv4
    // test.
    if (!checkAddress(address) || !checkAddress(netmask) || !checkAddress(gateway))
        return;
    // An unchanged address is refused, so the netmask or gateway cannot be changed alone.
    if (address.toLatin1() == textOf(m_camera.ipAddress))
        error = tr("Modify the IP failure, please re-enter IP!");
    else
        error = ChannelAddress::subnetError(address, netmask, gateway);
    char normalised[64] = {};
    // The availability check is skipped once an error is known, which also keeps the earlier
    // message from being overwritten.
    if (error.isEmpty() && m_manager->checkIpAvailable(normalised, address.toLatin1().constData()) != 0)
        error = tr("The IP address is occupied");
    if (!error.isEmpty()) {
        m_form.hint->setText(error);
        return;
    }
    const QByteArray body = NvrChannelText::modifyIp(m_camera, address.toLatin1(), netmask.toLatin1(),
                                                     gateway.toLatin1(), user.toUtf8(), password.toUtf8());
    // Without an NVR the result is -1, the same path as a failed send: the hint is cleared and the
    // dialog stays open with the entered texts.
    const int64_t rc = m_nvr ? RemoteConfigHelper::instance().setQXLocDVRConfig(m_nvr->loginHandle,
                                                                                NvrCommand::ModifyIp, body.constData(), -1)
                             : -1;
    m_form.hint->clear();
    if (rc == 0)
        close();
}

void ChannelModifyIPDlg::onbtnCancleClicked()
{
    m_form.hint->clear();
    reject();
}

void ChannelModifyIPDlg::onbtnCloseclicked()
{
    onbtnCancleClicked();
    close();
}
