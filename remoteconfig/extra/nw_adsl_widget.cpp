/*
 * Shows the ADSL account from the shared store and sends the edited values to the device.
 * getRemoteConfigCmd asks for the settings, onRefreshUI fills the form from the store, and
 * onSaveBtnClicked builds the ADSLConfig text from the controls. Saving does not write the store
 * here; the values go straight into the command.
 */
#include "nw_adsl_widget.h"

#include "configtextbuilder.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

constexpr int kGetAdsl = 310;
constexpr int kSetAdsl = 330;

const RemoteCfg_Widget::SaveTexts kAdslSaveTexts = {
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Error"), QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration failure"),
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Success"), QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration success")};

} // namespace

NW_ADSL_Widget::NW_ADSL_Widget(QWidget *parent)
    : FormPage(parent)
{
    buildGroup(tr("ADSL Setup"));
    setGroupWidth(550);
    m_enableCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")}, 120);
    m_userEdit = makeEdit(120);
    m_passwordEdit = makeEdit(120, true);
    m_confirmEdit = makeEdit(120, true);
    addRow(0, tr("User account"), m_userEdit);
    addRow(1, tr("Start-up ADSL"), m_enableCombo);
    addRow(2, tr("User password"), m_passwordEdit);
    addRow(3, tr("Confirm the password"), m_confirmEdit);
    connect(m_enableCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NW_ADSL_Widget::onClickedComboBoxStartADSL);
    finishPage();
    connect(m_saveButton, &PushButton::clicked, this, &NW_ADSL_Widget::onSaveBtnClicked);
    // Runs last because it fills controls created above, giving the form a state before any answer
    // arrives.
    onRefreshUI();
}

NW_ADSL_Widget::~NW_ADSL_Widget() = default;

void NW_ADSL_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kGetAdsl);
}

void NW_ADSL_Widget::setEditsEnabled(bool on)
{
    setAllEnabled({m_userEdit, m_passwordEdit, m_confirmEdit}, on);
}

// Also callable directly: it brings the combo, the edits and m_enable to the same state.
void NW_ADSL_Widget::onClickedComboBoxStartADSL(int index)
{
    m_enableCombo->setCurrentIndex(index != 0 ? 1 : 0);
    setEditsEnabled(index != 0);
    m_enable = index != 0 ? "1" : "0";
}

void NW_ADSL_Widget::onRefreshUI()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    const bool on = store.m_Enable_adslc != "0";
    m_enableCombo->setCurrentIndex(on ? 1 : 0);
    // Set explicitly, as the combo's slot does not run when its index stays the same.
    setEditsEnabled(on);
    m_userEdit->setText(storeText(store.m_Username_adslc));
    m_passwordEdit->setText(storeText(store.m_Password_adslc));
    // Both fields get the stored password, so saving an untouched form passes the equality check.
    m_confirmEdit->setText(storeText(store.m_Password_adslc));
}

void NW_ADSL_Widget::onSaveBtnClicked()
{
    if (m_confirmEdit->text() != m_passwordEdit->text()) {
        notify(tr("Two cipher inconsistencies"), tr("Error"));
        return;
    }
    // Read again from the combo, because the slot updates m_enable only when the index changes.
    m_enable = m_enableCombo->currentIndex() == 1 ? "1" : "0";
    saveConfig(kSetAdsl,
               ConfigTextBuilder("ADSLConfig")
                   .add("Enable", storeText(m_enable))
                   .add("Username", m_userEdit->text())
                   .add("Password", m_passwordEdit->text())
                   .text(),
               kAdslSaveTexts);
}
