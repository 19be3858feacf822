/*
 * Reads, edits and writes the network settings of an NVR with one or two LAN ports. m_lan holds
 * one record per port, while a single set of address fields shows one port at a time.
 * parseLanConfig fills records and fields, the edit slots copy changes from the fields into the
 * selected record, and switching the port loads the fields from the other record. The save first
 * checks both the fields and the records, then builds its text mostly from the records, taking the
 * DNS and cloud values from the widgets. Answers about the cloud password pass through this page
 * to its dialog.
 */
#include "qsyscnfethernetsetting.h"

#include "addressentryvalidator.h"

#include "cnvrconfig.h"
#include "devinfo.h"
#include "nvranswer.h"
#include "nvrform.h"
#include "pagewidgets.h"
#include "qethernetcloudpwset.h"

#include <dravik.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopWidget>
#include <QDomDocument>
#include <QDomElement>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// The address set of one port as an answer element carries it.
void readPort(const QDomElement &e, LanPortSettings *port)
{
    // Texts are cut to 255 characters. toInt gives 0 for a missing or unreadable number, so a port
    // without a DHCP attribute counts as DHCP off.
    const auto attr = [&e](const char *name) { return e.attribute(QLatin1String(name)).left(255); };
    port->dhcp = e.attribute(QStringLiteral("DHCP")).toInt();
    port->ipAddress = attr("IPAddress");
    port->netmask = attr("Netmask");
    port->gateway = attr("Gateway");
    port->macAddress = attr("MacAddress");
    port->conflictSelfAdaption = e.attribute(QStringLiteral("ConflictSelfAda")).toInt();
}

// The attributes a port's element starts with, in the NVR's order.
NvrText::Builder &addPort(NvrText::Builder *b, const LanPortSettings &port)
{
    // What comes back refers to the caller's builder, so the caller can add the attributes in
    // which the two ports differ. The builder must outlive that use, which is why buildSaveText
    // keeps it in a named local.
    return b->add("DHCP", port.dhcp)
        .add("IPAddress", port.ipAddress)
        .add("Netmask", port.netmask)
        .add("Gateway", port.gateway)
        .add("MacAddress", port.macAddress);
}

quint32 ipv4(const QString &text)
{
    return QHostAddress(text).toIPv4Address();
}

// A field row: the label at x 150, the field at x 261.
void placeRow(QLabel *label, QWidget *field, int y, int fieldWidth = 220)
{
    label->setGeometry(100, y, 146, 22);
    field->setGeometry(261, y, fieldWidth, 22);
}

} // namespace

QSysCnfEthernetSetting::QSysCnfEthernetSetting(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    m_labelMultipleIP = NvrForm::rowLabel(this, "m_labelMultipleIP", tr("Multiple IP Address Setting"));
    m_labelMultipleIP->setWordWrap(true);
    m_MultipleIPChkBox = new QCheckBox(this);
    m_MultipleIPChkBox->setObjectName(QStringLiteral("m_MultipleIPChkBox"));
    m_cbxLanMode = NvrForm::combo(this, "m_cbxLanMode", {tr("LAN1"), tr("LAN2")});
    m_labelAutoGetIP = NvrForm::rowLabel(this, "m_labelAutoGetIP", tr("DHCP"));
    m_AutoGetIPChkBox = new QCheckBox(this);
    m_AutoGetIPChkBox->setObjectName(QStringLiteral("m_AutoGetIPChkBox"));
    m_labelConflictSelfAda = NvrForm::rowLabel(this, "m_labelConflictSelfAda", tr("ConflictSelf-adaption"));
    m_ConflictSelfAdaChkBox = new QCheckBox(this);
    m_ConflictSelfAdaChkBox->setObjectName(QStringLiteral("m_ConflictSelfAdaChkBox"));
    m_labelIPAddress = NvrForm::rowLabel(this, "m_labelIPAddress", tr("IP Address"));
    m_lineEditIPAddress = NvrForm::lineEdit(this, "m_lineEditIPAddress");
    m_labelSubnetMask = NvrForm::rowLabel(this, "m_labelSubnetMask", tr("Subnet Mask"));
    m_lineEditSubnetMask = NvrForm::lineEdit(this, "m_lineEditSubnetMask");
    m_labelGateway = NvrForm::rowLabel(this, "m_labelGateway", tr("Gateway"));
    m_lineEditGateway = NvrForm::lineEdit(this, "m_lineEditGateway");
    m_labelMacAddress = NvrForm::rowLabel(this, "m_labelMacAddress", tr("MAC Address"));
    m_lineEditMacAddress = NvrForm::lineEdit(this, "m_lineEditMacAddress");
    // Shown but not editable; the save sends the address from the port's record.
    m_lineEditMacAddress->setEnabled(false);
    m_labelFirstDNS = NvrForm::rowLabel(this, "m_labelFirstDNS", tr("Primary DNS"));
    m_lineEditFirstDNS = NvrForm::lineEdit(this, "m_lineEditFirstDNS");
    m_labelSecondDNS = NvrForm::rowLabel(this, "m_labelSecondDNS", tr("Secondary DNS"));
    m_lineEditSecondDNS = NvrForm::lineEdit(this, "m_lineEditSecondDNS");
    for (QLineEdit *e : {m_lineEditIPAddress, m_lineEditSubnetMask, m_lineEditGateway, m_lineEditFirstDNS,
                         m_lineEditSecondDNS})
        e->setValidator(new AddressEntryValidator(e));   // the save checks the numbers
    m_labelMTUSet = NvrForm::rowLabel(this, "m_labelMTUSet", tr("MTU setting"));
    m_lineEditMTUSet = NvrForm::lineEdit(this, "m_lineEditMTUSet");
    // Four digits are enough for the top of the range, 1500. The validator lets digits through and
    // no more, so a value such as 9999 can still be typed and is left for saveRefusal to catch.
    m_lineEditMTUSet->setMaxLength(4);
    m_lineEditMTUSet->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]+$")), m_lineEditMTUSet));
    // The hint names the range the save accepts.
    m_labelMTUInfo = NvrForm::label(this, "m_labelMTUInfo", tr("(500~1500)"));
    m_labelCloudID = NvrForm::rowLabel(this, "m_labelCloudID", tr("Device Cloud ID"));
    m_lineEditCloudID = NvrForm::lineEdit(this, "m_lineEditCloudID");
    m_labelCloudState = NvrForm::rowLabel(this, "m_labelCloudState", tr("Cloud State"));
    m_lineEditCloudState = NvrForm::lineEdit(this, "m_lineEditCloudState");
    // Besides showing the cloud ID and state, these fields are where the page keeps them:
    // buildSaveText reads both back to send them again.
    for (QLineEdit *e : {m_lineEditCloudID, m_lineEditCloudState}) {
        e->setReadOnly(true);
        e->setEnabled(false);
    }
    m_labelDefaultRoute = NvrForm::rowLabel(this, "m_labelDefaultRoute", tr("Default Route"));
    m_cbxDefaultRoute = NvrForm::combo(this, "m_cbxDefaultRoute", {tr("LAN1"), tr("LAN2")});
    m_btnCloudPwSet = NvrForm::button(this, "m_btnCloudPwSet", tr("Cloud password settings"));
    m_btnCloudPwSet->hide();
    m_SplitLine = new QLabel(this);
    m_btnSave = NvrForm::button(this, "m_btnSave", tr("Apply"));
    m_lblTextInfo = NvrForm::label(this, "m_lblTextInfo", QString());
    m_lblTextInfo->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    // Made with the page and not on first use, because onAnswer hands it the cloud password answer
    // whether or not it is open.
    m_cloudPwDialog = new QEthernetCloudPwSet(this);

    connect(m_btnSave, &QPushButton::clicked, this, &QSysCnfEthernetSetting::onSaveBtnClicked);
    connect(m_btnCloudPwSet, &QPushButton::clicked, this, &QSysCnfEthernetSetting::onCloudPwSetBtnClicked);
    // The check boxes use clicked, which setChecked does not emit, so filling the page from an
    // answer or a record does not run these slots.
    connect(m_AutoGetIPChkBox, &QCheckBox::clicked, this, &QSysCnfEthernetSetting::ChkBoxAutoGetIP);
    connect(m_MultipleIPChkBox, &QCheckBox::clicked, this, &QSysCnfEthernetSetting::ChkBoxMultipleIP);
    connect(m_ConflictSelfAdaChkBox, &QCheckBox::clicked, this, &QSysCnfEthernetSetting::ChkBoxConflictSelfAda);
    // This signal also fires when code changes the index, unlike the clicked signals above.
    connect(m_cbxLanMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QSysCnfEthernetSetting::CmbBoxLanModeChanged);
    // editingFinished comes on Return or when the field loses the focus, so a record changes once
    // per edit and not per key. DNS and MTU have no such slot: they do not belong to the selected
    // port and are read at the save.
    connect(m_lineEditIPAddress, &QLineEdit::editingFinished, this, &QSysCnfEthernetSetting::FinishIPAddrEdit);
    connect(m_lineEditSubnetMask, &QLineEdit::editingFinished, this, &QSysCnfEthernetSetting::FinishSubnetMaskEdit);
    connect(m_lineEditGateway, &QLineEdit::editingFinished, this, &QSysCnfEthernetSetting::FinishGatewayEdit);
    showMultipleIpRows(false);
}

void QSysCnfEthernetSetting::layoutUi()
{
    m_labelMultipleIP->setGeometry(60, 26, 186, 30);
    m_MultipleIPChkBox->setGeometry(261, 30, 30, 22);
    m_cbxLanMode->setGeometry(301, 30, 150, 22);
    m_labelAutoGetIP->setGeometry(100, 62, 146, 22);
    m_AutoGetIPChkBox->setGeometry(261, 62, 30, 22);
    m_labelConflictSelfAda->setGeometry(261, 62, 196, 22);
    m_ConflictSelfAdaChkBox->setGeometry(467, 62, 30, 22);
    placeRow(m_labelIPAddress, m_lineEditIPAddress, 94);
    placeRow(m_labelSubnetMask, m_lineEditSubnetMask, 126);
    placeRow(m_labelGateway, m_lineEditGateway, 158);
    placeRow(m_labelMacAddress, m_lineEditMacAddress, 190);
    placeRow(m_labelFirstDNS, m_lineEditFirstDNS, 222);
    placeRow(m_labelSecondDNS, m_lineEditSecondDNS, 254);
    placeRow(m_labelMTUSet, m_lineEditMTUSet, 286, 80);
    m_labelMTUInfo->setGeometry(346, 286, 100, 22);
    placeRow(m_labelCloudID, m_lineEditCloudID, 318);
    placeRow(m_labelCloudState, m_lineEditCloudState, 350);
    placeRow(m_labelDefaultRoute, m_cbxDefaultRoute, 382);
    m_btnCloudPwSet->setGeometry(210, 320, 150, 23);
    m_SplitLine->setGeometry(50, 424, 600, 1);
    styleSeparator(m_SplitLine);
    // Needs the cloud state field placed first: its right edge is 261 + 220 - 1 = 480, which
    // becomes the button's x. The hint is then 440 wide from x 30 and ends 10 short of the button.
    m_btnSave->setGeometry(m_lineEditCloudState->geometry().right(), 434, 75, 23);
    // Beside Apply, above the window's bottom frame line.
    m_lblTextInfo->setGeometry(30, 434, m_btnSave->x() - 40, 23);
}

void QSysCnfEthernetSetting::requestData(DRV_DEV_INFO *)
{
    getConfig(kGet);
}

// The cloud password answer is claimed here as well, because the dialog gets it through this
// page's onAnswer.
QVector<int> QSysCnfEthernetSetting::answerCommands() const
{
    return {kGet, QEthernetCloudPwSet::kGet};
}

void QSysCnfEthernetSetting::onAnswer(int command, const char *text)
{
    // The else branch relies on answerCommands naming just two commands; a third one there would
    // need its own case here.
    if (command == kGet)
        parseLanConfig(text);
    else
        m_cloudPwDialog->parseCloudConfig(text);
}

void QSysCnfEthernetSetting::forgetAnswers()
{
    NvrConfigPage::forgetAnswers();
    // Another NVR's addresses are never carried over into a save.
    m_lan[0] = LanPortSettings();
    m_lan[1] = LanPortSettings();
}

bool QSysCnfEthernetSetting::isValidIpv4(const QString &text)
{
    // match() finds a hit anywhere in the text, so the pattern itself has to be anchored at both
    // ends to turn down extra characters. Being static, it is compiled once.
    static const QRegularExpression pattern(QString::fromLatin1(kIpv4Pattern));
    return pattern.match(text).hasMatch();
}

// Gives a reference into m_lan, so an assignment through it changes the record that is saved.
// Every index but 0, including -1 for no selection, means the second port.
LanPortSettings &QSysCnfEthernetSetting::selectedPort()
{
    return m_lan[m_cbxLanMode->currentIndex() == 0 ? 0 : 1];
}

// Changes what is visible and nothing else; the records and the chosen port stay as they are.
void QSysCnfEthernetSetting::showMultipleIpRows(bool show)
{
    m_cbxLanMode->setVisible(show);
    m_labelDefaultRoute->setVisible(show);
    m_cbxDefaultRoute->setVisible(show);
}

void QSysCnfEthernetSetting::applyDhcpState()
{
    const bool dhcp = m_AutoGetIPChkBox->isChecked();
    // The list type is spelled out because line edits and a check box have no common type to
    // deduce. MTU is left out and stays editable under DHCP.
    for (QWidget *w : std::initializer_list<QWidget *>{m_lineEditIPAddress, m_lineEditSubnetMask, m_lineEditGateway,
                                                       m_lineEditFirstDNS, m_lineEditSecondDNS,
                                                       m_ConflictSelfAdaChkBox})
        w->setEnabled(!dhcp);
}

// Fills the records and the widgets from the elements LANConfig, NetworkLanMode and LAN1Config.
// Their order does not matter, an unknown element is skipped, and a missing one leaves its part of
// the page as it was.
void QSysCnfEthernetSetting::parseLanConfig(const char *text)
{
    m_lblTextInfo->clear();
    QDomDocument doc;
    // The answer is a row of sibling elements, which is not a well-formed document by itself, so a
    // root is wrapped around it. Null is ruled out before the text is used, and a refused answer
    // does not reach markAnswered.
    if (!device() || !text
        || !doc.setContent(QByteArray("<MESSAGE_BODY>") + QByteArray(text) + "</MESSAGE_BODY>"))
        return;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const auto attr = [&e](const char *name) { return e.attribute(QLatin1String(name)).left(255); };
        const auto number = [&e](const char *name) { return e.attribute(QLatin1String(name)).toInt(); };
        if (e.tagName() == QLatin1String("LANConfig")) {
            LanPortSettings &lan1 = m_lan[0];
            readPort(e, &lan1);
            lan1.mtu = number("MTU");
            m_AutoGetIPChkBox->setChecked(lan1.dhcp == 1);
            // Called by hand because setChecked does not emit clicked; without it the address
            // fields would keep the enabled state of the earlier setting.
            applyDhcpState();
            m_ConflictSelfAdaChkBox->setChecked(lan1.conflictSelfAdaption == 1);
            m_lineEditIPAddress->setText(lan1.ipAddress);
            m_lineEditSubnetMask->setText(lan1.netmask);
            m_lineEditGateway->setText(lan1.gateway);
            m_lineEditMacAddress->setText(lan1.macAddress);
            m_lineEditFirstDNS->setText(attr("DNS1"));
            m_lineEditSecondDNS->setText(attr("DNS2"));
            m_lineEditMTUSet->setText(attr("MTU").left(4));
            // A missing Login reads as 0 and shows Offline. A number other than 0 and 1 leaves the
            // earlier text in place.
            const int login = number("Login");
            if (login == 1)
                m_lineEditCloudState->setText(tr("Online"));
            else if (login == 0)
                m_lineEditCloudState->setText(tr("Offline"));
            // The attribute name is spelled the same way in buildSaveText; the two must stay
            // alike.
            m_lineEditCloudID->setText(attr("CloundID"));
        } else if (e.tagName() == QLatin1String("NetworkLanMode")) {
            // Any Mode but 0 counts as multiple addresses here, while the save writes just 0 or 1.
            const bool multiple = number("Mode") != 0;
            m_MultipleIPChkBox->setChecked(multiple);
            if (window())
                window()->setMultipleIpMode(multiple);
            showMultipleIpRows(multiple);
            m_cbxDefaultRoute->setCurrentIndex(number("DefaultGateWayIndex") == 1 ? 1 : 0);
        } else if (e.tagName() == QLatin1String("LAN1Config")) {
            // The element called LAN1Config holds the port that the page calls LAN2; the page's
            // LAN1 comes from LANConfig.
            readPort(e, &m_lan[1]);
        }
    }
    markAnswered();
}

// Stores the tick in the selected port at once, because buildSaveText reads the record and not the
// box.
void QSysCnfEthernetSetting::ChkBoxAutoGetIP()
{
    applyDhcpState();
    selectedPort().dhcp = m_AutoGetIPChkBox->isChecked() ? 1 : 0;
}

void QSysCnfEthernetSetting::ChkBoxConflictSelfAda()
{
    selectedPort().conflictSelfAdaption = m_ConflictSelfAdaChkBox->isChecked() ? 1 : 0;
}

// Ticking only shows or hides the rows. The mode reaches the NVR and the window with a successful
// save.
void QSysCnfEthernetSetting::ChkBoxMultipleIP()
{
    showMultipleIpRows(m_MultipleIPChkBox->isChecked());
}

// Runs after the index has changed, so selectedPort already gives the port to be shown. It loads
// the fields from that record; what was typed for the other port is kept only as far as the edit
// slots have stored it.
void QSysCnfEthernetSetting::CmbBoxLanModeChanged()
{
    if (!m_MultipleIPChkBox->isChecked())
        return;
    const bool lan1 = m_cbxLanMode->currentIndex() == 0;
    LanPortSettings &port = selectedPort();
    m_lineEditIPAddress->setText(port.ipAddress);
    m_lineEditSubnetMask->setText(port.netmask);
    m_lineEditGateway->setText(port.gateway);
    m_lineEditMacAddress->setText(port.macAddress);
    // The MTU is read and sent for the first port alone, so with LAN2 selected the field keeps
    // showing that same value.
    if (lan1)
        m_lineEditMTUSet->setText(QString::number(port.mtu));
    // A value other than 0 and 1 leaves the box as it stood for the previous port.
    if (port.dhcp == 0 || port.dhcp == 1)
        m_AutoGetIPChkBox->setChecked(port.dhcp == 1);
    m_ConflictSelfAdaChkBox->setChecked(port.conflictSelfAdaption == 1);
    // The DHCP box can be changed for LAN1 only; for LAN2 it just shows the record.
    m_AutoGetIPChkBox->setEnabled(lan1);
    m_labelConflictSelfAda->setText(tr("ConflictSelf-adaption") + (lan1 ? QStringLiteral("-LAN1")
                                                                        : QStringLiteral("-LAN2")));
    // Has to follow the setChecked calls, since it takes the enabled state from the DHCP box.
    applyDhcpState();
    // Brings the record in line with the box, so from here on it holds 0 or 1.
    port.dhcp = m_AutoGetIPChkBox->isChecked() ? 1 : 0;
}

// An emptied field leaves the record's old address in place. Field and record then differ, which
// is one reason why saveRefusal tests the fields as well as the records. The mask and gateway
// slots work the same way.
void QSysCnfEthernetSetting::FinishIPAddrEdit()
{
    if (!m_lineEditIPAddress->text().isEmpty())
        selectedPort().ipAddress = m_lineEditIPAddress->text();
}

void QSysCnfEthernetSetting::FinishSubnetMaskEdit()
{
    if (!m_lineEditSubnetMask->text().isEmpty())
        selectedPort().netmask = m_lineEditSubnetMask->text();
}

void QSysCnfEthernetSetting::FinishGatewayEdit()
{
    if (!m_lineEditGateway->text().isEmpty())
        selectedPort().gateway = m_lineEditGateway->text();
}

QString QSysCnfEthernetSetting::checkSubnet(const LanPortSettings &port, const QString &inconsistent,
                                            const QString &invalid)
{
    // Tested first because ipv4 turns an unreadable text into 0, which would make the masking
    // below meaningless.
    if (!isValidIpv4(port.ipAddress) || !isValidIpv4(port.netmask) || !isValidIpv4(port.gateway))
        return invalid;
    const quint32 ip = ipv4(port.ipAddress);
    const quint32 mask = ipv4(port.netmask);
    const quint32 gateway = ipv4(port.gateway);
    if ((ip & mask) != (gateway & mask))
        return inconsistent;
    const quint32 host = ip & ~mask;
    if (host == 0 || host == ~mask)
        return invalid;
    return QString();
}

// Returns the message for the first rule broken, or an empty text when the save may go on. The
// visible fields are tested first, whichever port they show, and then the records that will be
// sent.
QString QSysCnfEthernetSetting::saveRefusal()
{
    // An empty field reads as 0 and is refused by the range, so it needs no test of its own.
    const int mtu = m_lineEditMTUSet->text().toInt();
    if (mtu < 500 || mtu > 1500)
        return tr("The setting value is out of scope");
    const QString ip = m_lineEditIPAddress->text();
    const QString mask = m_lineEditSubnetMask->text();
    const QString gateway = m_lineEditGateway->text();
    if (ip.isEmpty())
        return tr("The IP address can not be empty");
    if (mask.isEmpty())
        return tr("The Subnet mask can not be empty");
    if (gateway.isEmpty())
        return tr("The Gateway can not be empty");
    // A comparison of the texts as typed, done before the format is checked.
    if (ip == gateway)
        return tr("The IP address is the same as the gateway");
    for (const QString &field : {ip, mask, gateway}) {
        if (!isValidIpv4(field))
            return tr("Input is not legal");
    }
    // Under DHCP the DNS fields are disabled and may be empty. The address, mask and gateway tests
    // above apply either way.
    if (!m_AutoGetIPChkBox->isChecked()) {
        if (m_lineEditFirstDNS->text().isEmpty())
            return tr("The Primary DNS can not be empty");
        if (!isValidIpv4(m_lineEditFirstDNS->text()))
            return tr("Input is not legal");
        if (m_lineEditSecondDNS->text().isEmpty())
            return tr("The Secondary DNS can not be empty");
        if (!isValidIpv4(m_lineEditSecondDNS->text()))
            return tr("Input is not legal");
    }
    // The records are tested whichever port is shown, so an error in the hidden port stops the
    // save too.
    QString refusal = checkSubnet(m_lan[0], tr("LAN1  IP and Subnet mask is inconsistent,now use old settings!"),
                                  tr("LAN1 IP address is invalid"));
    if (refusal.isEmpty() && m_MultipleIPChkBox->isChecked())
        refusal = checkSubnet(m_lan[1], tr("LAN2 IP and Subnet mask is inconsistent,now use old settings!"),
                              tr("LAN2 IP address is invalid"));
    // Applies whether or not multiple addresses are on. LAN1's address has passed checkSubnet by
    // now, so two empty records cannot be taken for equal addresses.
    if (refusal.isEmpty() && m_lan[0].ipAddress == m_lan[1].ipAddress)
        refusal = tr("The LAN1 IP address is the same as LAN2 IP address");
    return refusal;
}

// Writes three elements separated by line breaks, in the form parseLanConfig reads. The second
// port is sent in both modes. The MTU comes from the record, so the caller has to store the
// field's value there first.
QByteArray QSysCnfEthernetSetting::buildSaveText(int mode) const
{
    const LanPortSettings &lan1 = m_lan[0];
    const LanPortSettings &lan2 = m_lan[1];
    NvrText::Builder lanConfig("LANConfig");
    // DNS, login state and cloud ID are not in the port record and come from the widgets. Login is
    // 1 only if the state field shows the same translated word that parseLanConfig put there; an
    // empty field gives 0.
    const QByteArray first = addPort(&lanConfig, lan1)
                                 .add("DNS1", m_lineEditFirstDNS->text())
                                 .add("DNS2", m_lineEditSecondDNS->text())
                                 .add("Login", m_lineEditCloudState->text() == tr("Online") ? 1 : 0)
                                 .add("CloundID", m_lineEditCloudID->text())
                                 .add("MTU", lan1.mtu)
                                 .add("ConflictSelfAda", lan1.conflictSelfAdaption)
                                 .closed();
    const QByteArray second = NvrText::Builder("NetworkLanMode")
                                  .add("Mode", mode)
                                  .add("DefaultGateWayIndex", m_cbxDefaultRoute->currentIndex())
                                  .closed();
    NvrText::Builder lan1Config("LAN1Config");
    const QByteArray third = addPort(&lan1Config, lan2)
                                 .add("ConflictSelfAda", lan2.conflictSelfAdaption)
                                 .closed();
    return first + "\r\n" + second + "\r\n" + third;
}

void QSysCnfEthernetSetting::onSaveBtnClicked()
{
    if (!deviceToSave())
        return;
    // A refusal is shown on the page and nothing is sent.
    const QString refusal = saveRefusal();
    if (!refusal.isEmpty()) {
        m_lblTextInfo->setText(refusal);
        return;
    }
    const int mode = m_MultipleIPChkBox->isChecked() ? 1 : 0;
    // The MTU field has no edit slot, so its value enters the record here, after the range check
    // and before buildSaveText reads it.
    m_lan[0].mtu = m_lineEditMTUSet->text().toInt();
    const int64_t result = setConfig(kSet, buildSaveText(mode));
    showResult(result);
    // The window learns the new mode only once the NVR has accepted it. After a failure the
    // earlier mode stands and the hint text is left as it is.
    if (result >= 0) {
        if (window())
            window()->setMultipleIpMode(mode != 0);
        m_lblTextInfo->clear();
    }
}

void QSysCnfEthernetSetting::onCloudPwSetBtnClicked()
{
    DRV_DEV_INFO *d = loggedInDevice();
    if (!d)
        return;
    // The result of the call is not used: the answer reaches the dialog by way of onAnswer, under
    // the same command number.
    int32_t out = 0;
    QX_Loc_GetDVRConfig(d->loginHandle, QEthernetCloudPwSet::kGet, 0, "", 0, &out, -1);
    // One dialog serves all openings, so the tip is set anew each time and replaces whatever it
    // showed last.
    m_cloudPwDialog->setTipText(
        tr("The length is 8-16 characters,\nMust contain numbers, letters (can not use special symbols)"));
    // Centres the dialog on the desktop area: 1920 wide and a dialog of 400 would give x = 760.
    const QRect desktop = QApplication::desktop()->geometry();
    m_cloudPwDialog->move((desktop.width() - m_cloudPwDialog->width()) / 2,
                          (desktop.height() - m_cloudPwDialog->height()) / 2);
    m_cloudPwDialog->show();
}
