/*
 * Declares the ADSL page, which fills its form from the shared store and sends the edited account
 * as one command.
 */
#ifndef PAVOLEN_REMOTECONFIG_EXTRA_NW_ADSL_WIDGET_H
#define PAVOLEN_REMOTECONFIG_EXTRA_NW_ADSL_WIDGET_H

#include "formpage.h"

#include <string>

class QComboBox;
class QLineEdit;

// "ADSL Setup": the camera's dial-up account (shown from answer 300; get
// 310, set 330).
class NW_ADSL_Widget : public FormPage
{
    Q_OBJECT
public:
    explicit NW_ADSL_Widget(QWidget *parent = nullptr);
    ~NW_ADSL_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    void onRefreshUI();
    // Covers the account and password edits but not the enable combo, which must stay usable.
    void setEditsEnabled(bool on);

public slots:
    void onSaveBtnClicked();
    void onClickedComboBoxStartADSL(int index);

private:
    QComboBox *m_enableCombo = nullptr;
    QLineEdit *m_userEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QLineEdit *m_confirmEdit = nullptr;
    // "1" or "0", set by the combo's slot and again on saving.
    std::string m_enable;
};

#endif
