/*
 * Builds the camera's WiFi form beside an access-point panel, loads it from RemoteConfigStore and
 * writes it back as one WIFIConfig document. onRefreshUI sends an access-point answer to the table
 * and other answers to onReloadUI, which fills the form. Four combos (WiFi, encryption, DHCP, ping
 * watch) enable or refill other controls through their slots, so dependent values must be set
 * after those slots have run. On save, onSaveBtnClicked checks the key and configText mixes form
 * values with stored ones.
 */
#include "nw_wifi_widget.h"

#include "configtextbuilder.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"
#include "systemconfigstore.h"

#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegExpValidator>

namespace {

constexpr int kGetWifi = 306;
constexpr int kSetWifi = 326;
constexpr int kBitRateAuto = 16;  // the "Auto" item; the camera's value 33

// Codes are selected and saved by their text, not by position, so their order is free to change
// but their spelling is not.
const char *const kRegions[] = {
    "AG", "AR", "AW", "AU", "AT", "BS", "BB", "BM", "BR", "BE", "BG", "CA", "KY", "CL", "CN", "CO", "CR", "CY", "CZ",
    "DK", "DO", "EC", "SV", "FI", "FR", "DE", "GR", "GU", "GT", "HT", "HN", "HK", "HU", "IS", "IN", "ID", "IE", "IL",
    "IT", "JP", "JO", "LV", "LI", "LT", "LU", "MY", "MT", "MA", "MX", "NL", "NZ", "NO", "PE", "PT", "PL", "RO", "RU",
    "SA", "CS", "SG", "SK", "SI", "ZA", "KR", "ES", "SE", "CH", "TW", "TR", "GB", "UA", "AE", "US", "VE"};

void fillCombo(QComboBox *combo, std::initializer_list<const char *> items)
{
    // Clearing first makes the first new item the current one, so an earlier choice is lost and
    // callers select the stored value afterwards.
    combo->clear();
    for (const char *item : items)
        combo->addItem(QString::fromLatin1(item));
}

} // namespace

NW_WiFi_Widget::NW_WiFi_Widget(QWidget *parent, bool showApSearch)
    : FormPage(parent)
{
    buildGroup(tr("WiFi Setup"), QMargins(20, 0, 10, 0));
    const auto addressEdit = [this] {
        QLineEdit *edit = makeEdit(150);
        edit->setValidator(new QRegExpValidator(QRegExp(QLatin1String(kIpv4Pattern)), edit));
        return edit;
    };
    m_startWifiCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")},
                                  150);
    m_workModeCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Station")}, 150);
    m_essidEdit = makeEdit(150);
    m_essidEdit->setText(QStringLiteral("pjt"));
    // The index itself is the MacMode value sent to the camera, so the order must stay:
    // "802.11b/g/n" is item 9 and is saved as "9".
    m_macModeCombo = makeCombo({"802.11b/g", "802.11b", "802.11a", "802.11a/b/g", "802.11g", "802.11a/b/g/n",
                                "802.11n", "802.11g/n", "802.11a/n", "802.11b/g/n"},
                               150);
    m_channelRegionCombo = makeCombo({}, 150);
    for (const char *region : kRegions)
        m_channelRegionCombo->addItem(QCoreApplication::translate("QWidget", region));
    m_trafficRateCombo = makeCombo({}, 150);
    // Items 0 to 15 are saved as their index, which leaves index 16 for "Auto", as kBitRateAuto
    // expects.
    for (int i = 0; i < 16; ++i)
        m_trafficRateCombo->addItem(QStringLiteral("MCS%1").arg(i));
    m_trafficRateCombo->addItem(QCoreApplication::translate("QWidget", "Auto"));
    // The encryption slot, the reload and the save all rely on these positions: 0 unencrypted, 1
    // WPA, 2 WEP.
    m_encryptMethodCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Unencrypted"), "WPA", "WEP"}, 150);
    // Left empty here, because the items of the key type and authentication combos depend on the
    // encryption method and are filled by its slot.
    m_keyTypeCombo = makeCombo({}, 150);
    m_authModeCombo = makeCombo({}, 150);
    m_secretKeyEdit = makeEdit(150, true);
    m_secretKeyEdit->setText(SystemConfigStore::instance().defaultWifiKey());
    m_keyIndexCombo = makeCombo({"1", "2", "3", "4"}, 150);
    m_dhcpCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")}, 150);
    m_ipAddressEdit = addressEdit();
    m_netmaskEdit = addressEdit();
    m_gatewayEdit = addressEdit();
    m_pingDogCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")}, 150);
    m_pingAddressEdit = addressEdit();
    m_pingIntervalCombo = makeCombo({"3", "5", "10", "20", "30", "40", "50", "60"}, 150);
    m_maxTimeOutCountCombo = makeCombo({"10", "20", "30"}, 150);

    // The position in this list is the form's row number, so moving an entry moves its row.
    const QList<QPair<QString, QWidget *>> rows = {
        {tr("Start-up wifi"), m_startWifiCombo},
        {tr("Working mode"), m_workModeCombo},
        {tr("ESSID"), m_essidEdit},
        {tr("Mac Mode"), m_macModeCombo},
        {tr("Channel region"), m_channelRegionCombo},
        {tr("Communication rate"), m_trafficRateCombo},
        {tr("Encryption method"), m_encryptMethodCombo},
        {tr("Key type"), m_keyTypeCombo},
        {tr("Authentication mode"), m_authModeCombo},
        {tr("Secret key"), m_secretKeyEdit},
        {tr("Key index"), m_keyIndexCombo},
        {tr("DHCP Function"), m_dhcpCombo},
        {tr("IP Address"), m_ipAddressEdit},
        {tr("Net Mask"), m_netmaskEdit},
        {tr("Gateway"), m_gatewayEdit},
        {tr("Start-up ping monitor dogs"), m_pingDogCombo},
        {tr("The IP address of Ping"), m_pingAddressEdit},
        {tr("Ping time interval"), m_pingIntervalCombo},
        {tr("Maximum timeout times"), m_maxTimeOutCountCombo},
    };
    for (int i = 0; i < rows.size(); ++i)
        addRow(i, rows[i].first, rows[i].second);

    // The group holds the form and the access-point panel side by side.
    auto *groupLayout = static_cast<QVBoxLayout *>(m_groupBox->layout());
    // Takes the grid out of the group without deleting it; a layout that still has a parent can't
    // be added to another one. The cast above relies on the group's layout being a QVBoxLayout.
    groupLayout->removeItem(m_gridLayout);
    auto *side = new QHBoxLayout;
    side->addLayout(m_gridLayout);
    side->addWidget(buildApPanel(showApSearch));
    side->addStretch(1);
    groupLayout->insertLayout(0, side);
    finishPage();

    // Called directly since no signal is connected yet: with both combos at 0, the key controls
    // and the ping controls start disabled.
    onClickedComboBoxEncryptMethod(0);
    onClickedComboBoxStartPingDog(0);

    // Connected last, so filling the combos above does not run the slots on a half-built form.
    // QOverload picks the signal that carries the index.
    const auto wire = [this](QComboBox *combo, void (NW_WiFi_Widget::*slot)(int)) {
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, slot);
    };
    wire(m_startWifiCombo, &NW_WiFi_Widget::onClickedComboBoxStartWiFi);
    wire(m_workModeCombo, &NW_WiFi_Widget::onClickedComboBoxWorkMode);
    wire(m_macModeCombo, &NW_WiFi_Widget::onClickedComboBoxMacMode);
    wire(m_channelRegionCombo, &NW_WiFi_Widget::onClickedComboBoxChannelRegion);
    wire(m_trafficRateCombo, &NW_WiFi_Widget::onClickedComboBoxTrafficRate);
    wire(m_authModeCombo, &NW_WiFi_Widget::onClickedComboBoxAuthMode);
    wire(m_keyIndexCombo, &NW_WiFi_Widget::onClickedComboBoxKeyIndex);
    wire(m_pingDogCombo, &NW_WiFi_Widget::onClickedComboBoxStartPingDog);
    wire(m_keyTypeCombo, &NW_WiFi_Widget::onClickedComboBoxKeyType);
    wire(m_encryptMethodCombo, &NW_WiFi_Widget::onClickedComboBoxEncryptMethod);
    wire(m_pingIntervalCombo, &NW_WiFi_Widget::onClickedComboBoxPingInterval);
    wire(m_maxTimeOutCountCombo, &NW_WiFi_Widget::onClickedComboBoxMaxTimeOutCount);
    wire(m_dhcpCombo, &NW_WiFi_Widget::onClickedComboBoxDHCPFunc);
    connect(m_saveButton, &PushButton::clicked, this, &NW_WiFi_Widget::onSaveBtnClicked);
}

NW_WiFi_Widget::~NW_WiFi_Widget() = default;

void NW_WiFi_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    // The store is shared, so access points from an earlier request would otherwise still be
    // listed when the new answers arrive.
    RemoteConfigStore::instance().m_WifiApList.clear();
    requestGet(kGetWifi);
}

void NW_WiFi_Widget::onRefreshUI(int command)
{
    // Command 1050 refreshes only the table, so values being edited in the form stay as they are.
    if (command == 1050)
        fillApTable();
    else
        onReloadUI();
}

QList<QWidget *> NW_WiFi_Widget::rowControls() const
{
    // The WiFi switch itself is left out; if it were disabled with the rest, the user could not
    // turn WiFi on again.
    return {m_workModeCombo,  m_essidEdit,      m_macModeCombo,    m_channelRegionCombo, m_trafficRateCombo,
            m_encryptMethodCombo, m_keyTypeCombo, m_authModeCombo, m_secretKeyEdit,      m_keyIndexCombo,
            m_dhcpCombo,      m_ipAddressEdit,  m_netmaskEdit,     m_gatewayEdit,        m_pingDogCombo,
            m_pingAddressEdit, m_pingIntervalCombo, m_maxTimeOutCountCombo};
}

void NW_WiFi_Widget::setControlsEnabled(bool enabled)
{
    setAllEnabled(rowControls(), enabled);
}

void NW_WiFi_Widget::selectStoredKeyIndex()
{
    const int keyIndex = leadingNumber(RemoteConfigStore::instance().m_KeyIndex_wific_we_wepe);
    // The stored index counts from 1 and the combo from 0, so 3 selects item 2. A number outside 1
    // to 4 leaves the selection alone.
    if (keyIndex > 0 && keyIndex <= m_keyIndexCombo->count())
        m_keyIndexCombo->setCurrentIndex(keyIndex - 1);
}

void NW_WiFi_Widget::onClickedComboBoxEncryptMethod(int index)
{
    // Both lists are rebuilt on each call, which drops the selection. Index 0, or -1 for no
    // selection, leaves them empty and disabled.
    m_authModeCombo->clear();
    m_keyTypeCombo->clear();
    const bool encrypted = index == 1 || index == 2;
    if (index == 1) {
        fillCombo(m_authModeCombo, {"WPA2PSK", "WPAPSK"});
        fillCombo(m_keyTypeCombo, {"TKIP", "AES"});
    } else if (index == 2) {
        fillCombo(m_keyTypeCombo, {"WEP"});
        fillCombo(m_authModeCombo, {"OPEN", "SHARED"});
        selectStoredKeyIndex();
    }
    setAllEnabled({m_authModeCombo, m_keyTypeCombo, m_secretKeyEdit}, encrypted);
    // Only WEP has numbered keys.
    m_keyIndexCombo->setEnabled(index == 2);
}

void NW_WiFi_Widget::onClickedComboBoxDHCPFunc(int index)
{
    // The three addresses are typed by hand only while DHCP is off.
    setAllEnabled({m_ipAddressEdit, m_netmaskEdit, m_gatewayEdit}, index == 0);
}

void NW_WiFi_Widget::onClickedComboBoxStartPingDog(int index)
{
    setAllEnabled({m_pingAddressEdit, m_pingIntervalCombo, m_maxTimeOutCountCombo}, index != 0);
}

void NW_WiFi_Widget::onClickedComboBoxStartWiFi(int index)
{
    if (index == 0) {
        setControlsEnabled(false);
        return;
    }
    // Everything is enabled first and the three slots then disable what the current choices rule
    // out; the other order would undo their work. The encryption slot also refills its two lists,
    // which puts them back to their first items.
    setControlsEnabled(true);
    onClickedComboBoxEncryptMethod(m_encryptMethodCombo->currentIndex());
    onClickedComboBoxDHCPFunc(m_dhcpCombo->currentIndex());
    onClickedComboBoxStartPingDog(m_pingDogCombo->currentIndex());
}

// These choices affect no other control, so the slots do nothing; configText reads the combos it
// needs when saving.
void NW_WiFi_Widget::onClickedComboBoxWorkMode(int) {}
void NW_WiFi_Widget::onClickedComboBoxMacMode(int) {}
void NW_WiFi_Widget::onClickedComboBoxChannelRegion(int) {}
void NW_WiFi_Widget::onClickedComboBoxTrafficRate(int) {}
void NW_WiFi_Widget::onClickedComboBoxAuthMode(int) {}
void NW_WiFi_Widget::onClickedComboBoxKeyIndex(int) {}
void NW_WiFi_Widget::onClickedComboBoxKeyType(int) {}
void NW_WiFi_Widget::onClickedComboBoxPingInterval(int) {}
void NW_WiFi_Widget::onClickedComboBoxMaxTimeOutCount(int) {}

void NW_WiFi_Widget::onReloadUI()
{
    qDebug("onReloadUI()");
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    // Switched on before any value is loaded, because the slot behind it enables the controls and
    // rebuilds the encryption lists. A stored "0" is applied at the very end.
    m_startWifiCombo->setCurrentIndex(1);
    m_workModeCombo->setCurrentIndex(0);
    m_essidEdit->setText(storeText(store.m_ESSID_wific));
    const int macMode = leadingNumber(store.m_MacMode_wific);
    // A value outside the combo's ten items keeps the current selection.
    if (macMode >= 0 && macMode <= 9)
        m_macModeCombo->setCurrentIndex(macMode);
    selectText(m_channelRegionCombo, storeText(store.m_Region_wific));
    const int rate = leadingNumber(store.m_BitRate_wific);
    // "33" has to be tested first, as it lies beyond the range check below. So "33" selects item
    // 16 (Auto), "7" selects MCS7, and "20" changes nothing.
    if (store.m_BitRate_wific == "33")
        m_trafficRateCombo->setCurrentIndex(kBitRateAuto);
    else if (rate >= 0 && rate <= kBitRateAuto)
        m_trafficRateCombo->setCurrentIndex(rate);

    // The camera's encryption as the save writes it back.
    int method = 0;
    // Once encryption is not "0", every type other than "wep" is shown as WPA, an empty one
    // included.
    if (store.m_Enable_wific_we != "0")
        method = store.m_EncryptType_wific_we == "wep" ? 2 : 1;
    m_encryptMethodCombo->setCurrentIndex(method);
    // Called even though the index was just set, since an unchanged index emits no signal. It must
    // come before selectText, which needs the filled lists.
    onClickedComboBoxEncryptMethod(method);
    if (method == 1) {
        selectText(m_keyTypeCombo, storeText(store.m_EncryptType_wific_we_wpae));
        selectText(m_authModeCombo, storeText(store.m_AuthMode_wific_we_wpae));
        m_secretKeyEdit->setText(storeText(store.m_KeyValue_wific_we_wpae));
    } else if (method == 2) {
        // The WEP key type has a single item, and the key index was already selected by the
        // encryption slot, so neither is set here.
        selectText(m_authModeCombo, storeText(store.m_AuthMode_wific_we_wepe));
        m_secretKeyEdit->setText(storeText(store.m_KeyValue_wific_we_wepe));
    }

    // Only an exact "0" shows DHCP as off.
    m_dhcpCombo->setCurrentIndex(store.m_DHCP_wific == "0" ? 0 : 1);
    onClickedComboBoxDHCPFunc(m_dhcpCombo->currentIndex());
    m_ipAddressEdit->setText(storeText(store.m_IPAddress_wific));
    m_netmaskEdit->setText(storeText(store.m_Netmask_wific));
    m_gatewayEdit->setText(storeText(store.m_Gateway_wific));
    const bool ping = store.m_Enable_wific_pwc != "0";
    m_pingDogCombo->setCurrentIndex(ping ? 1 : 0);
    onClickedComboBoxStartPingDog(ping ? 1 : 0);
    m_pingAddressEdit->setText(storeText(store.m_PingAddress_wific_pwc));
    selectText(m_pingIntervalCombo, storeText(store.m_Interval_wific_pwc));
    selectText(m_maxTimeOutCountCombo, storeText(store.m_MaxFail_wific_pwc));
    // Done last so that the stored values are still visible in the disabled controls.
    if (store.m_Enable_wific == "0") {
        m_startWifiCombo->setCurrentIndex(0);
        setControlsEnabled(false);
    }
}

QByteArray NW_WiFi_Widget::configText(bool on, bool blankKeys) const
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    // With WiFi switched off, the stored value is sent in place of the form's, so edits made
    // before switching off are not saved.
    const auto pick = [on](const QString &page, const std::string &kept) { return on ? page : storeText(kept); };
    // Keeps the stored value when the form's field is empty, so a blank field does not erase it.
    const auto orStored = [](const QString &page, const std::string &kept) {
        return page.isEmpty() ? storeText(kept) : page;
    };
    const int method = m_encryptMethodCombo->currentIndex();
    // With "Unencrypted" chosen the stored type is kept; the method then shows in the Enable
    // attribute, which becomes "0".
    QString type = storeText(s.m_EncryptType_wific_we);
    if (on && method == 1)
        type = QStringLiteral("wpa");
    else if (on && method == 2)
        type = QStringLiteral("wep");
    const bool wep = on && type == QLatin1String("wep");
    const bool wpa = on && type == QLatin1String("wpa");
    const int rate = m_trafficRateCombo->currentIndex();
    // blankKeys empties the form's key here and the stored keys through keyOr, so neither gets
    // into a text built for the log.
    const QString key = blankKeys ? QString() : m_secretKeyEdit->text();
    const auto keyOr = [blankKeys](const std::string &kept) { return blankKeys ? QString() : storeText(kept); };

    QByteArray text = "<WIFIConfig";
    // Puts each attribute on its own line; the last one of an element passes the closing bracket
    // as tail, so a new attribute belongs before that one.
    const auto attr = [&text](const char *name, const QString &value, const char *tail = "") {
        text += '\n' + ConfigTextBuilder::attribute(name, value) + tail;
    };
    attr("Enable", on ? QStringLiteral("1") : QStringLiteral("0"));
    attr("Version", QStringLiteral("2.0"));
    attr("DHCP", pick(QString::number(m_dhcpCombo->currentIndex()), s.m_DHCP_wific));
    attr("IPAddress", pick(m_ipAddressEdit->text(), s.m_IPAddress_wific));
    attr("Netmask", pick(m_netmaskEdit->text(), s.m_Netmask_wific));
    attr("Gateway", pick(m_gatewayEdit->text(), s.m_Gateway_wific));
    attr("OperationMode", QStringLiteral("managed"));
    // The MAC address and the channel number have no field in the form and are handed back as
    // stored.
    attr("MacAddress", storeText(s.m_MacAddress_wific));
    attr("Region", on ? orStored(m_channelRegionCombo->currentText(), s.m_Region_wific) : storeText(s.m_Region_wific));
    attr("ChannelNumber", storeText(s.m_ChannelNumber_wific));
    attr("ESSID", pick(m_essidEdit->text(), s.m_ESSID_wific));
    // Reverses the mapping in onReloadUI: item 16 becomes "33" and item 5 becomes "5".
    attr("BitRate", pick(rate == kBitRateAuto ? QStringLiteral("33") : QString::number(rate), s.m_BitRate_wific));
    attr("MacMode", pick(QString::number(m_macModeCombo->currentIndex()), s.m_MacMode_wific), ">");
    text += "\n<WirelessEncrypt";
    attr("Enable", pick(method == 0 ? QStringLiteral("0") : QStringLiteral("1"), s.m_Enable_wific_we));
    attr("EncryptType", type, ">");
    // Both the WEP and the WPA element are written whichever is in use. The one in use takes the
    // form's values and the other repeats its stored ones, so switching methods keeps the other's
    // settings.
    text += "\n<WEPEncrypt";
    attr("AuthMode", wep ? m_authModeCombo->currentText() : storeText(s.m_AuthMode_wific_we_wepe));
    attr("EncryptType", wep ? m_keyTypeCombo->currentText() : storeText(s.m_EncryptType_wific_we_wepe));
    attr("KeyMode", wep ? QStringLiteral("HEX") : storeText(s.m_KeyMode_wific_we_wepe));
    attr("KeyValue", wep ? key : keyOr(s.m_KeyValue_wific_we_wepe));
    attr("KeyIndex", wep ? m_keyIndexCombo->currentText() : storeText(s.m_KeyIndex_wific_we_wepe), " />");
    text += "\n<WPAEncrypt";
    attr("EncryptType", wpa ? m_keyTypeCombo->currentText() : storeText(s.m_EncryptType_wific_we_wpae));
    attr("AuthMode", wpa ? m_authModeCombo->currentText() : storeText(s.m_AuthMode_wific_we_wpae));
    attr("KeyValue", wpa ? key : keyOr(s.m_KeyValue_wific_we_wpae), " />");
    text += "\n</WirelessEncrypt>\n<PingWatchConfig";
    attr("Enable", pick(m_pingDogCombo->currentIndex() != 0 ? QStringLiteral("1") : QStringLiteral("0"),
                        s.m_Enable_wific_pwc));
    attr("PingAddress", on ? orStored(m_pingAddressEdit->text(), s.m_PingAddress_wific_pwc)
                           : storeText(s.m_PingAddress_wific_pwc));
    attr("Interval", on ? orStored(m_pingIntervalCombo->currentText(), s.m_Interval_wific_pwc)
                        : storeText(s.m_Interval_wific_pwc));
    attr("MaxFail", on ? orStored(m_maxTimeOutCountCombo->currentText(), s.m_MaxFail_wific_pwc)
                       : storeText(s.m_MaxFail_wific_pwc),
         " />");
    text += "\n</WIFIConfig>";
    return text;
}

void NW_WiFi_Widget::onSaveBtnClicked()
{
    const bool on = m_startWifiCombo->currentIndex() != 0;
    // No key check is needed when WiFi is off, as configText then sends stored keys and ignores
    // the edit.
    if (on) {
        const int method = m_encryptMethodCombo->currentIndex();
        const QString storedType = storeText(RemoteConfigStore::instance().m_EncryptType_wific_we);
        const bool wpa = method == 1 || (method == 0 && storedType == QLatin1String("wpa"));
        const bool wep = method == 2 || (method == 0 && storedType == QLatin1String("wep"));
        // Counts UTF-8 bytes, not characters, so an accented letter such as "é" counts as 2.
        const int length = m_secretKeyEdit->text().toUtf8().size();
        if (wpa && length == 0) {
            notify(tr("The password can not be empty"), tr("Error"));
            return;
        }
        if (wep) {
            qDebug() << "qvd lenth = " << length;
            static const int kWepLengths[] = {5, 10, 13, 16, 26, 32};
            // The length must equal one of the listed values: 13 passes, while 12 is refused and
            // nothing is sent.
            if (std::find(std::begin(kWepLengths), std::end(kWepLengths), length) == std::end(kWepLengths)) {
                notify(tr("The WEP password can only be 5, 13, 16 ASCII characters, or 10, 26, 32 sixteen characters."),
                       tr("Error"));
                return;
            }
        }
    }
    // Builds the text a second time with blanked keys, so the debug output shows the request
    // without them.
    qDebug().noquote() << "qvd wifiConfig req = " << QString::fromUtf8(configText(on, true));
    const SaveTexts texts = {QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Error"),
                             QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration failure"),
                             on ? QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Success") : "",
                             QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration success")};
    // This text carries the real keys, so it should not be logged.
    saveConfig(kSetWifi, configText(on, false), texts);
}
