/*
 * Shows the dynamic DNS settings from the shared store and sends the edited ones to the device.
 * getRemoteConfigCmd requests them, and showStored fills the form both at construction and on each
 * refresh. The provider list arrives as one text, from which fillProviders takes names and default
 * servers; choosing a provider later copies its server into the edit. Saving compares the two
 * passwords, then builds the DDNSConfig text from the controls and from the stored values the form
 * cannot edit.
 */
#include "nw_ddns_widget.h"

#include "configtextbuilder.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr int kGetDdns = 311;
constexpr int kSetDdns = 331;
// Update intervals in minutes, by item.
constexpr int kIntervalMinutes[] = {1, 10, 20, 30, 40, 50, 60, 120};

const RemoteCfg_Widget::SaveTexts kDdnsSaveTexts = {
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Error"), QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration failure"),
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "success"), QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration success")};

} // namespace

NW_DDNS_Widget::NW_DDNS_Widget(QWidget *parent)
    : FormPage(parent)
{
    buildGroup(tr("DDNS Setup"), QMargins(20, 0, 100, 0));
    setGroupWidth(550);
    m_startCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")}, 200);
    // Starts empty; fillProviders adds the names found in the store.
    m_ddnsCombo = makeCombo({}, 200);
    m_serverEdit = makeEdit(200);
    m_domainEdit = makeEdit(200);
    // The items must keep the order and number of kIntervalMinutes, since the index is used to
    // look up the minutes on saving.
    m_updateCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "1 minutes"), QT_TRANSLATE_NOOP("QWidget", "10 minutes"),
                               QT_TRANSLATE_NOOP("QWidget", "20 minutes"), QT_TRANSLATE_NOOP("QWidget", "30 minutes"),
                               QT_TRANSLATE_NOOP("QWidget", "40 minutes"), QT_TRANSLATE_NOOP("QWidget", "50 minutes"),
                               QT_TRANSLATE_NOOP("QWidget", "60 minutes"), QT_TRANSLATE_NOOP("QWidget", "120 minutes")},
                               200);
    m_userEdit = makeEdit(200);
    m_passwordEdit = makeEdit(200, true);
    m_confirmEdit = makeEdit(200, true);
    addRow(0, tr("Start-up DDNS"), m_startCombo);
    addRow(1, tr("DDNS"), m_ddnsCombo);
    addRow(2, tr("DDNS server"), m_serverEdit);
    addRow(3, tr("DDNS domain name"), m_domainEdit);
    addRow(4, tr("Update time"), m_updateCombo);
    addRow(5, tr("User account"), m_userEdit);
    addRow(6, tr("User password"), m_passwordEdit);
    addRow(7, tr("Confirm password"), m_confirmEdit);
    finishPage();
    // Runs before the connections, so this first fill does not trigger the slots.
    showStored();

    connect(m_startCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NW_DDNS_Widget::onClickedComboBoxStartDDNS);
    connect(m_ddnsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NW_DDNS_Widget::onClickedComboBoxChangeDDNS);
    connect(m_saveButton, &PushButton::clicked, this, &NW_DDNS_Widget::onSaveBtnClicked);
}

NW_DDNS_Widget::~NW_DDNS_Widget() = default;

void NW_DDNS_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kGetDdns);
}

// The start combo is left out so that the user can switch the client on again.
void NW_DDNS_Widget::setInputsEnabled(bool on)
{
    setAllEnabled({m_ddnsCombo, m_serverEdit, m_domainEdit, m_updateCombo, m_userEdit, m_passwordEdit, m_confirmEdit},
                  on);
}

// Splits the list into providers at ";" and into fields at ",". Field 0 is the name and field 3
// the server, and both are kept for onClickedComboBoxChangeDDNS.
void NW_DDNS_Widget::fillProviders(const QString &typeList)
{
    // Refilled whole: a refresh lists the camera's types once, and picking
    // the first does not switch the client off behind the stored state.
    const QSignalBlocker blocker(m_ddnsCombo);
    m_ddnsCombo->clear();
    const QStringList entries = typeList.split(QLatin1Char(';'));
    // At most two entries are used, because there are two pairs of members to hold them.
    // "a,b,c,d;e,f" adds a with server d and skips the second entry, which has fewer than four
    // fields.
    for (int i = 0; i < 2 && i < entries.size(); ++i) {
        const QStringList fields = entries[i].split(QLatin1Char(','));
        if (fields.size() <= 3)
            continue;
        (i == 0 ? m_firstTypeName : m_secondTypeName) = fields[0];
        (i == 0 ? m_firstTypeServer : m_secondTypeServer) = fields[3];
        m_ddnsCombo->addItem(fields[0]);
    }
}

// The stored settings into the form; the enable state last, as stored.
void NW_DDNS_Widget::showStored()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    fillProviders(storeText(store.m_DdnsTypeList_ddnsc));
    // The store holds seconds. 600 gives 10 minutes and selects index 1; a value with no matching
    // item, such as 300, leaves the selection as it is.
    const int minutes = leadingNumber(store.m_FreshInterval_ddnsc) / 60;
    for (int i = 0; i < int(std::size(kIntervalMinutes)); ++i) {
        if (kIntervalMinutes[i] == minutes)
            m_updateCombo->setCurrentIndex(i);
    }
    m_serverEdit->setText(storeText(store.m_Server_ddnsc));
    m_domainEdit->setText(storeText(store.m_Domain_ddnsc));
    m_userEdit->setText(storeText(store.m_Username_ddnsc));
    m_passwordEdit->setText(storeText(store.m_Password_ddnsc));
    // Filled with the same text as the password, so an unedited form passes the comparison on
    // saving.
    m_confirmEdit->setText(storeText(store.m_Password_ddnsc));
    // Anything but "0" counts as on, an empty value included.
    const bool on = store.m_Enable_ddnsc != "0";
    m_startCombo->setCurrentIndex(on ? 1 : 0);
    // Still needed when the combo index did not change, as no signal is sent then.
    setInputsEnabled(on);
}

void NW_DDNS_Widget::onRefreshUI()
{
    showStored();
}

void NW_DDNS_Widget::onClickedComboBoxStartDDNS(int index)
{
    setInputsEnabled(index != 0);
}

void NW_DDNS_Widget::onClickedComboBoxChangeDDNS(int index)
{
    // The provider is found by its name, compared with the names kept by fillProviders, and not by
    // its index: a skipped first entry would shift the indexes.
    const QString name = m_ddnsCombo->itemText(index);
    if (name == m_firstTypeName)
        m_serverEdit->setText(m_firstTypeServer);
    else if (name == m_secondTypeName)
        m_serverEdit->setText(m_secondTypeServer);
    m_startCombo->setCurrentIndex(index != 0 ? 1 : 0);
    setInputsEnabled(index != 0);
    m_enable = index != 0 ? "1" : "0";
}

void NW_DDNS_Widget::onSaveBtnClicked()
{
    // Checked before anything is built, so a mismatch sends nothing.
    if (m_passwordEdit->text() != m_confirmEdit->text()) {
        notify(tr("Two cipher inconsistencies"), tr("Error"));
        return;
    }
    const int interval = m_updateCombo->currentIndex();
    // Turns the chosen item back into seconds: index 1 means 10 minutes and is sent as "600". With
    // no item selected the index is -1, and the stored interval is sent unchanged.
    const QString fresh = interval >= 0 && interval < int(std::size(kIntervalMinutes))
                              ? QString::number(kIntervalMinutes[interval] * 60)
                              : storeText(RemoteConfigStore::instance().m_FreshInterval_ddnsc);
    // Taken from the start combo at this moment, since its slot does not update m_enable.
    m_enable = m_startCombo->currentIndex() != 0 ? "1" : "0";
    // The provider list goes back exactly as stored, because the form offers no way to edit it.
    const QByteArray text = ConfigTextBuilder("DDNSConfig")
                                .add("Enable", storeText(m_enable))
                                .add("Server", m_serverEdit->text())
                                .add("Domain", m_domainEdit->text())
                                .add("Username", m_userEdit->text())
                                .add("Password", m_passwordEdit->text())
                                .add("FreshInterval", fresh)
                                .add("DdnsTypeList", storeText(RemoteConfigStore::instance().m_DdnsTypeList_ddnsc))
                                .text();
    saveConfig(kSetDdns, text, kDdnsSaveTexts);
}
