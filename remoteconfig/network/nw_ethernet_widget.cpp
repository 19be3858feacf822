/*
 * Shows the camera's wired network settings and sends them back after checking them. A get is
 * requested first; onRefreshUI then copies the values from RemoteConfigStore into the fields, and
 * a save runs validate, builds the text with lanConfigText and sends it. The two capability flags
 * read in buildPage decide whether the all-net and MTU controls exist, so each later use of those
 * controls tests the same flag. The page has to be built before a refresh or a save, because the
 * control pointers are null until then.
 */
#include "nw_ethernet_widget.h"

#include "addressentryvalidator.h"

#include "addresschecks.h"
#include "answerdocument.h"
#include "configtextbuilder.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
constexpr int kLanGet = 305;
constexpr int kLanSet = 325;
// Both limits are allowed values. The message in validate spells them out as text, so it has to
// change with them.
constexpr int kMinMtu = 576;
constexpr int kMaxMtu = 1500;
} // namespace

// The capability argument is not kept here: buildPage reads m_deviceCap, which has to be set by
// then.
NW_Ethernet_Widget::NW_Ethernet_Widget(QWidget *parent, DeviceCapability *)
    : NetworkPage(parent)
{
}

NW_Ethernet_Widget::~NW_Ethernet_Widget() = default;

void NW_Ethernet_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    // The answer is not handled here; onRefreshUI finds the values in RemoteConfigStore.
    requestGet(kLanGet);
}

void NW_Ethernet_Widget::buildPage()
{
    // The flags are taken once, so the rows that exist and the tests on them agree for the life of
    // the page.
    m_allNet = m_deviceCap->ALL_NET_CONNECT;
    m_mtu = m_deviceCap->NETWORK_MTU_ADD;
    QGroupBox *group = pagekit::makeRoomyGroup(tr("Ethernet Setup"), this, 550, 260);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(20, 0, 100, 0);
    int row = 1;
    // The shared row counter moves on only when a row is added, so a missing optional row leaves
    // no gap in the grid.
    auto addRow = [&](const QString &label, QWidget *control) {
        grid->addWidget(new QLabel(label, group), row, 0);
        grid->addWidget(control, row, 1);
        watchControl(control);
        ++row;
    };
    auto lineEdit = [&](const char *name, bool validated) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(name));
        edit->setFixedWidth(200);
        if (validated)
            edit->setValidator(new AddressEntryValidator(edit));   // the save checks the numbers
        return edit;
    };
    const QStringList offOn = {tr("Disable"), tr("Enable")};
    m_editMac = lineEdit("m_editMac", false);
    // This only bounds the typing. The exact length of 17 is checked by isValidMac at the save.
    m_editMac->setMaxLength(31);
    addRow(tr("MAC Address"), m_editMac);
    if (m_allNet) {
        m_comboAllNet = makeCombo(group, offOn, 200);
        m_comboAllNet->setObjectName(QStringLiteral("m_comboAllNet"));
        addRow(tr("ALL NET Connect"), m_comboAllNet);
        connect(m_comboAllNet, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &NW_Ethernet_Widget::onClickedComboBoxAllNet);
    }
    m_comboDhcp = makeCombo(group, offOn, 200);
    m_comboDhcp->setObjectName(QStringLiteral("m_comboDhcp"));
    addRow(tr("DHCP Function"), m_comboDhcp);
    connect(m_comboDhcp, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NW_Ethernet_Widget::onClickedComboBoxStartDHCP);
    m_editIp = lineEdit("m_editIp", true);
    m_editIp->setMaxLength(31);
    addRow(tr("IP Address"), m_editIp);
    m_editGateway = lineEdit("m_editGateway", true);
    addRow(tr("Gateway"), m_editGateway);
    m_editMask = lineEdit("m_editMask", true);
    addRow(tr("Net Mask"), m_editMask);
    m_editDns1 = lineEdit("m_editDns1", true);
    addRow(tr("DNS1"), m_editDns1);
    m_editDns2 = lineEdit("m_editDns2", true);
    addRow(tr("DNS2"), m_editDns2);
    if (m_mtu) {
        m_editMtu = lineEdit("m_editMtu", false);
        // The pattern wants at least two digits and no leading zero. It does not know the range,
        // which validate checks.
        m_editMtu->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]+$")), m_editMtu));
        addRow(tr("MTU"), m_editMtu);
    }
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(grid);
    groupLayout->addStretch();

    PushButton *save = makeSkinButton(tr("Save"), this, "m_btnSave");
    connect(save, &QPushButton::clicked, this, &NW_Ethernet_Widget::onSaveBtnClicked);
    makePageColumn(this, {group, save});
}

void NW_Ethernet_Widget::onRefreshUI()
{
    if (!m_deviceCap)
        return;
    refreshPage([this] {
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        auto text = [](const std::string &v) { return QString::fromStdString(v); };
        // Any text other than "0", an empty one included, shows as enabled.
        m_comboDhcp->setCurrentIndex(s.m_DHCP_lanc == "0" ? 0 : 1);
        // Called directly because setCurrentIndex emits nothing when the index does not change,
        // and the address fields would then keep their old enabled state.
        onClickedComboBoxStartDHCP(m_comboDhcp->currentIndex());
        if (m_allNet)
            m_comboAllNet->setCurrentIndex(s.m_AllNetConnectEnable_lanc == "0" ? 0 : 1);
        m_editMac->setText(text(s.m_MacAddress_lanc));
        m_editIp->setText(text(s.m_IPAddress_lanc));
        m_editMask->setText(text(s.m_Netmask_lanc));
        m_editGateway->setText(text(s.m_Gateway_lanc));
        m_editDns1->setText(text(s.m_DNS1_lanc));
        m_editDns2->setText(text(s.m_DNS2_lanc));
        if (m_mtu)
            m_editMtu->setText(text(s.m_MTU_lanc));
    });
}

void NW_Ethernet_Widget::setAddressFieldsEnabled(bool enabled)
{
    // The MAC and MTU fields are left out, so they stay editable under DHCP.
    for (QLineEdit *edit : {m_editIp, m_editGateway, m_editMask, m_editDns1, m_editDns2})
        edit->setEnabled(enabled);
}

void NW_Ethernet_Widget::onClickedComboBoxStartDHCP(int index)
{
    // An index of -1 counts as 1. Setting it emits the signal again and re-enters this slot once
    // with 1; the second setCurrentIndex changes nothing, which ends the recursion.
    const int value = index == 0 ? 0 : 1;
    m_comboDhcp->setCurrentIndex(value);
    m_dhcp = QString::number(value);
    setAddressFieldsEnabled(value == 0);
}

void NW_Ethernet_Widget::onClickedComboBoxAllNet(int index)
{
    // Without the capability the combo box was never created and its pointer is null.
    if (!m_allNet)
        return;
    const int value = index == 0 ? 0 : 1;
    m_comboAllNet->setCurrentIndex(value);
    m_allNetValue = QString::number(value);
}

// The checks run in a fixed order and the first failure ends them, so the user sees one message at
// a time. The DHCP choice plays no part: the address fields are checked even while they are
// disabled.
QString NW_Ethernet_Widget::validate() const
{
    using namespace addresschecks;
    if (!isValidMac(m_editMac->text()))
        return tr("Illegal mac address");
    if (!isValidAddress(m_editIp->text(), false))
        return tr("Illegal IP address");
    if (!isValidAddress(m_editMask->text(), true))
        return tr("Illegal subnet mask");
    if (!isValidAddress(m_editGateway->text(), false))
        return tr("Illegal gateway address");
    // This comes after the three single checks, so that the comparison works on texts that have
    // already passed as addresses.
    if (!inSameSubnet(m_editIp->text(), m_editGateway->text(), m_editMask->text()))
        return tr("IP, Gateway and Subnet mask is inconsistent");
    if (!isValidAddress(m_editDns1->text(), false))
        return tr("Illegal dns1");
    if (!isValidAddress(m_editDns2->text(), false))
        return tr("Illegal dns2");
    if (m_mtu) {
        // 575 and 1501 are refused, 576 and 1500 pass.
        const int mtu = answerdocument::leadingNumber(m_editMtu->text());
        if (mtu < kMinMtu || mtu > kMaxMtu)
            return tr("MTU can only be between 576 and 1500");
    }
    return QString();
}

// Reads the controls directly, so a caller needs a built page. It does not validate; the save does
// that beforehand.
QByteArray NW_Ethernet_Widget::lanConfigText() const
{
    ConfigTextBuilder text("LANConfig");
    text.add("MacAddress", m_editMac->text());
    // Only index 1 counts as on; a box without a selection is written as 0.
    text.add("DHCP", m_comboDhcp->currentIndex() == 1 ? 1 : 0);
    if (m_allNet)
        text.add("AllNetConnectEnable", m_comboAllNet->currentIndex() == 1 ? 1 : 0);
    if (m_mtu)
        text.add("MTU", m_editMtu->text());
    text.add("IPAddress", m_editIp->text());
    text.add("Netmask", m_editMask->text());
    text.add("Gateway", m_editGateway->text());
    text.add("DNS1", m_editDns1->text());
    text.add("DNS2", m_editDns2->text());
    return text.text();
}

void NW_Ethernet_Widget::onSaveBtnClicked()
{
    // validate and lanConfigText dereference the controls, which exist only once the page is
    // built.
    if (!m_deviceCap || !isBuilt())
        return;
    const QString failure = validate();
    if (!failure.isEmpty()) {
        // Nothing is sent after a failed check, and the fields keep what was typed.
        showNotice(this, tr("Error"), failure);
        return;
    }
    m_dhcp = QString::number(m_comboDhcp->currentIndex() == 1 ? 1 : 0);
    if (m_allNet)
        m_allNetValue = QString::number(m_comboAllNet->currentIndex() == 1 ? 1 : 0);
    // The camera answers the set; the dialog then restarts its network.
    sendSet(kLanSet, lanConfigText());
}
