/*
 * Builds the platform login form and moves its five values between the controls, the shared
 * RemoteConfigStore and the camera. getRemoteConfigCmd asks for the settings, onRefreshUI later
 * copies the store's members into the form, and onSaveBtnClicked reads the form back into one XML
 * text for saveConfig. The enable combo decides whether the four edits can be used.
 */
#include "nw_platformjoin_widget.h"

#include "configtextbuilder.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"
#include "systemconfigstore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegExpValidator>

namespace {

constexpr int kGetPlatform = 650;
constexpr int kSetPlatform = 670;

} // namespace

NW_PlatformJoin_Widget::NW_PlatformJoin_Widget(QWidget *parent)
    : FormPage(parent)
{
    buildGroup(tr("Platform Setup"), QMargins(20, 0, 100, 0));
    setGroupWidth(550);  // the port caption needs it
    m_loginServerCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")},
                                    200);
    m_serverIpEdit = makeEdit(200);
    m_serverIpEdit->setText(tr("192.168.0.1"));
    m_serverIpEdit->setValidator(new QRegExpValidator(QRegExp(QLatin1String(kIpv4Pattern)), m_serverIpEdit));
    m_portEdit = makeEdit(200);
    m_portEdit->setText(tr("10001"));
    // Typed text may hold digits only and can't start with a zero; the edit owns its validator, so
    // both are deleted together.
    m_portEdit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[1-9][0-9]+$")), m_portEdit));
    m_accountEdit = makeEdit(200);
    m_accountEdit->setText(tr("user"));
    m_passwordEdit = makeEdit(200, true);
    // A starting value only: onRefreshUI replaces it with the stored one.
    m_passwordEdit->setText(SystemConfigStore::instance().defaultPlatformPassword());
    addRow(0, tr("Login Server"), m_loginServerCombo);
    addRow(1, tr("Server IP"), m_serverIpEdit);
    addRow(2, tr("Server Access Port(1-65535)"), m_portEdit);
    addRow(3, tr("Server Account"), m_accountEdit);
    addRow(4, tr("Server Password"), m_passwordEdit);
    finishPage();

    connect(m_loginServerCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NW_PlatformJoin_Widget::onClickedComboBoxChangeAuth);
    connect(m_saveButton, &PushButton::clicked, this, &NW_PlatformJoin_Widget::onSaveBtnClicked);
}

NW_PlatformJoin_Widget::~NW_PlatformJoin_Widget() = default;

void NW_PlatformJoin_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kGetPlatform);
}

void NW_PlatformJoin_Widget::setInputsEnabled(bool on)
{
    setAllEnabled({m_serverIpEdit, m_portEdit, m_accountEdit, m_passwordEdit}, on);
}

void NW_PlatformJoin_Widget::onClickedComboBoxChangeAuth(int index)
{
    // Any index but 0 counts as Enable. Setting the index the combo already has emits no signal,
    // so this slot does not call itself without end.
    m_loginServerCombo->setCurrentIndex(index != 0 ? 1 : 0);
    setInputsEnabled(index != 0);
    m_enable = index != 0 ? "1" : "0";
}

void NW_PlatformJoin_Widget::onRefreshUI()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    // Anything other than exactly "0" is shown as enabled, an empty string included.
    const bool on = store.m_Enable_pc_hc != "0";
    m_loginServerCombo->setCurrentIndex(on ? 1 : 0);
    // Needed beside setCurrentIndex, which emits nothing when the index is unchanged: with the
    // combo already at 0 and "0" stored, the slot would not run and the edits would keep their old
    // state.
    setInputsEnabled(on);
    m_serverIpEdit->setText(storeText(store.m_Server_pc_hc));
    m_portEdit->setText(storeText(store.m_Port_pc_hc));
    m_accountEdit->setText(storeText(store.m_Username_pc_hc));
    m_passwordEdit->setText(storeText(store.m_Password_pc_hc));
}

void NW_PlatformJoin_Widget::onSaveBtnClicked()
{
    // Read from the combo again because m_enable stays empty until the slot or a save has set it.
    m_enable = m_loginServerCombo->currentIndex() != 0 ? "1" : "0";
    const QByteArray element = ConfigTextBuilder("HarluxConfig")
                                   .add("Enable", storeText(m_enable))
                                   .add("Server", m_serverIpEdit->text())
                                   .add("Port", m_portEdit->text())
                                   .add("Username", m_accountEdit->text())
                                   .add("Password", m_passwordEdit->text())
                                   .text();
    // The builder makes only the inner HarluxConfig element, so the enclosing PlatformConfig tags
    // are added by hand.
    saveConfig(kSetPlatform, "<PlatformConfig>\n" + element + "</PlatformConfig>");
}
