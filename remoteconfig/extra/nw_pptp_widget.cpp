/*
 * Shows and saves the camera's PPTP settings through a single command number used in both
 * directions. The request goes out from getRemoteConfigCmd, onRefreshUI fills the form from
 * RemoteConfigStore, and the save sends the form's values as one PPTPConfig element. Both the
 * refresh and the combo's slot go through showEnabled, which keeps the combo and the edits in
 * step.
 */
#include "nw_pptp_widget.h"

#include "configtextbuilder.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// The camera reads and writes its PPTP settings under one command.
constexpr int kPptpConfig = 314;

} // namespace

NW_PPTP_Widget::NW_PPTP_Widget(QWidget *parent)
    : FormPage(parent)
{
    buildGroup(tr("PPTP Setup"), QMargins(20, 0, 100, 0));
    setGroupWidth(550);
    m_enableCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")}, 200);
    m_serverEdit = makeEdit(200);
    m_accountEdit = makeEdit(200);
    m_passwordEdit = makeEdit(200, true);
    m_mtuEdit = makeEdit(200);
    m_mtuEdit->setText(QStringLiteral("1460"));
    addRow(0, tr("Login Server"), m_enableCombo);
    addRow(1, tr("Server IP"), m_serverEdit);
    addRow(2, tr("Server Account"), m_accountEdit);
    addRow(3, tr("Server Password"), m_passwordEdit);
    addRow(4, tr("Maximum Transmission Unit"), m_mtuEdit);
    finishPage();
    connect(m_saveButton, &PushButton::clicked, this, &NW_PPTP_Widget::onSaveBtnClicked);
    connect(m_enableCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NW_PPTP_Widget::onClickedComboBoxStartServer);
    // Runs after the connects, so a move to Enable also reaches the slot and sets m_enable.
    showEnabled(RemoteConfigStore::instance().m_Enable_pptpc != "0");
}

NW_PPTP_Widget::~NW_PPTP_Widget() = default;

void NW_PPTP_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kPptpConfig);
}

void NW_PPTP_Widget::setEditsEnabled(bool on)
{
    setAllEnabled({m_serverEdit, m_accountEdit, m_passwordEdit, m_mtuEdit}, on);
}

void NW_PPTP_Widget::showEnabled(bool on)
{
    // A changed index calls the slot, which calls showEnabled again with the same value; that
    // second setCurrentIndex changes nothing and emits nothing, so the nesting ends there. From 0
    // to 1 the edits are simply enabled twice.
    m_enableCombo->setCurrentIndex(on ? 1 : 0);
    setEditsEnabled(on);
}

void NW_PPTP_Widget::onClickedComboBoxStartServer(int index)
{
    showEnabled(index != 0);
    m_enable = index != 0 ? "1" : "0";
}

void NW_PPTP_Widget::onRefreshUI()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    showEnabled(store.m_Enable_pptpc != "0");
    m_serverEdit->setText(storeText(store.m_Server_pptpc));
    m_accountEdit->setText(storeText(store.m_Username_pptpc));
    m_passwordEdit->setText(storeText(store.m_Password_pptpc));
    m_mtuEdit->setText(storeText(store.m_MTU_pptpc));
}

void NW_PPTP_Widget::onSaveBtnClicked()
{
    // Taken from the combo, since m_enable is empty if its slot has not run yet. Only index 1
    // gives "1".
    m_enable = m_enableCombo->currentIndex() == 1 ? "1" : "0";
    saveConfig(kPptpConfig, ConfigTextBuilder("PPTPConfig")
                                .add("Enable", storeText(m_enable))
                                .add("Server", m_serverEdit->text())
                                .add("Username", m_accountEdit->text())
                                .add("Password", m_passwordEdit->text())
                                .add("MTU", m_mtuEdit->text())
                                .text());
}
