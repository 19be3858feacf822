/*
 * Edits the network settings of one searched device. setDevice puts the caller's record into the
 * five fields. OK runs applyChange, which checks the texts, sends an altered copy of the record
 * through the SDK and writes it back to the caller's record only when the result is 0. Input that
 * fails a check, or a refusal by the device, leaves the dialog open with the reason in the hint
 * label.
 */
#include "modifynetinfodlg.h"

#include "devinfo.h"
#include "logger.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// The address texts a device keeps (the record's fields hold 256 bytes; the
// addresses are converted from at most 63).
constexpr int kAddressChars = 63;

} // namespace

ModifyNetInfoDlg::ModifyNetInfoDlg(QWidget *parent, AddressInUse addressInUse)
    : DropShadowWidget(parent)
    , m_addressInUse(std::move(addressInUse))
{
    setObjectName(QStringLiteral("ModifyNetInfoDlg"));
    m_frame.build(this, tr("Modify IPAddress"), 359, 369);
    // One validator serves all five fields. It only keeps out the characters U+4E00 to U+9FA5;
    // whether a text is a usable address is left to applyChange.
    auto *noCjk = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[^\\x{4E00}-\\x{9FA5}]*$")), this);
    // The array holds the addresses of the member pointers, so the loop both creates each field
    // and stores it in its member.
    QLineEdit **edits[] = {&m_IPAddrlineEdit, &m_NetmasklineEdit, &m_GatewaylineEdit, &m_DNS1lineEdit, &m_DNS2lineEdit};
    for (QLineEdit **edit : edits) {
        *edit = new QLineEdit(this);
        (*edit)->setValidator(noCjk);
        (*edit)->setMaxLength(kAddressChars);
    }
    m_frame.addRow("m_lblIPAddr", tr("IPAddress"), m_IPAddrlineEdit, "m_IPAddrlineEdit");
    m_frame.addRow("m_lblNetmask", tr("Subnet Mask"), m_NetmasklineEdit, "m_NetmasklineEdit");
    m_frame.addRow("m_lblGateway", tr("Gateway"), m_GatewaylineEdit, "m_GatewaylineEdit");
    m_frame.addRow("m_lblDNS1", tr("DNS1"), m_DNS1lineEdit, "m_DNS1lineEdit");
    m_frame.addRow("m_lblDNS2", tr("DNS2"), m_DNS2lineEdit, "m_DNS2lineEdit");
    // These members are shortcuts to widgets the frame holds, so build() has to run before they
    // are copied and connected.
    m_lblTextTitle = m_frame.title;
    m_lblTextInfo = m_frame.hint;
    m_OKBtn = m_frame.ok;
    m_CancelBtn = m_frame.cancel;
    m_btnClose = m_frame.close;
    connect(m_btnClose, &QPushButton::clicked, this, &ModifyNetInfoDlg::onbtnCloseclicked);
    connect(m_OKBtn, &QPushButton::clicked, this, &ModifyNetInfoDlg::onbtnOkClicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &ModifyNetInfoDlg::onbtnCancleClicked);
}

// Keeps the pointer, not a copy: the record has to stay alive while the dialog can still apply a
// change. With null the fields keep their texts and applyChange returns -1.
void ModifyNetInfoDlg::setDevice(QX_LanSearchResult *result, int sdkIndex)
{
    m_result = result;
    m_sdkIndex = sdkIndex;
    if (!result)
        return;
    const QX_NetParams &net = result->net;
    m_lblTextTitle->setText(tr("Modify IP-") + QString::fromLatin1(fieldText(net.ip)));
    m_IPAddrlineEdit->setText(QString::fromLatin1(fieldText(net.ip)));
    m_NetmasklineEdit->setText(QString::fromLatin1(fieldText(net.netmask)));
    m_GatewaylineEdit->setText(QString::fromLatin1(fieldText(net.gateway)));
    m_DNS1lineEdit->setText(QString::fromLatin1(fieldText(net.dns1)));
    m_DNS2lineEdit->setText(QString::fromLatin1(fieldText(net.dns2)));
}

// The checks stop at the first failure, so the hint names one problem at a time: an empty field,
// then IP equal to gateway, then an address in use, then the subnet rules. Without a record it
// returns -1 and leaves the hint as it is.
int ModifyNetInfoDlg::applyChange()
{
    if (!m_result)
        return -1;
    const QString ip = m_IPAddrlineEdit->text().trimmed();
    const QString netmask = m_NetmasklineEdit->text().trimmed();
    const QString gateway = m_GatewaylineEdit->text().trimmed();
    const QString dns1 = m_DNS1lineEdit->text().trimmed();
    const QString dns2 = m_DNS2lineEdit->text().trimmed();
    // The pairs point at the trimmed texts above, so a field holding only spaces counts as empty.
    const std::pair<const QString *, QString> required[] = {
        {&ip, tr("The IP address can not be empty")},  {&netmask, tr("The Subnet mask can not be empty")},
        {&gateway, tr("The Gateway can not be empty")}, {&dns1, tr("The DNS1 can not be empty")},
        {&dns2, tr("The DNS2 can not be empty")}};
    for (const auto &field : required) {
        if (field.first->isEmpty()) {
            m_lblTextInfo->setText(field.second);
            return -1;
        }
    }
    if (ip == gateway) {
        m_lblTextInfo->setText(tr("The IP address is the same as the gateway"));
        return -1;
    }
    // The device's own address is no clash: netmask, gateway or DNS may
    // change alone.
    const QString own = QString::fromLatin1(fieldText(m_result->net.ip));
    // The callback may be unset; it is tested first because calling an empty std::function throws.
    if (ip != own && m_addressInUse && m_addressInUse(ip)) {
        m_lblTextInfo->setText(tr("The input IP address has been assigned to the device"));
        return -1;
    }
    const QString subnet = subnetInputError(ip, netmask, gateway);
    if (!subnet.isEmpty()) {
        m_lblTextInfo->setText(subnet);
        return -1;
    }
    // The new values go into a copy, so the caller's record still shows the old settings if the
    // device refuses them.
    QX_LanSearchResult changed = *m_result;
    QX_NetParams &net = changed.net;
    // The typed addresses go out with dhcp set to 0, whatever the record held before.
    net.dhcp = 0;
    setFieldText(net.ip, ip.toLatin1());
    setFieldText(net.netmask, netmask.toLatin1());
    setFieldText(net.gateway, gateway.toLatin1());
    setFieldText(net.dns1, dns1.toLatin1());
    setFieldText(net.dns2, dns2.toLatin1());
    const int result = QX_ModifyDeviceNetParam(m_sdkIndex, &changed, changed.modifyTag);
    if (result != 0) {
        writeLog(1, "ModifyNetInfoDlg: %s refused the new address (%d)", fieldText(m_result->deviceId).constData(), result);
        m_lblTextInfo->setText(tr("The device did not accept the new settings"));
        return -1;
    }
    *m_result = changed;
    return 0;
}

void ModifyNetInfoDlg::onbtnOkClicked()
{
    if (applyChange() == 0)
        accept();
}

void ModifyNetInfoDlg::onbtnCancleClicked()
{
    // The label keeps its text while the dialog object lives, so an old message would show again
    // if the dialog were reopened.
    m_lblTextInfo->clear();
    reject();
}

void ModifyNetInfoDlg::onbtnCloseclicked()
{
    m_lblTextInfo->clear();
    close();
    reject();
}

void ModifyNetInfoDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    DeviceDialogFrame::paint(this);
}
