/*
 * Declares a form page with an enable combo and four edits. setEditsEnabled touches the edits
 * alone, while showEnabled moves the combo as well.
 */
#ifndef PAVOLEN_REMOTECONFIG_EXTRA_NW_PPTP_WIDGET_H
#define PAVOLEN_REMOTECONFIG_EXTRA_NW_PPTP_WIDGET_H

#include "formpage.h"

#include <string>

class QComboBox;
class QLineEdit;

// "PPTP Setup": the camera's VPN link (answers 300 and 314; set 314).
class NW_PPTP_Widget : public FormPage
{
    Q_OBJECT
public:
    explicit NW_PPTP_Widget(QWidget *parent = nullptr);
    ~NW_PPTP_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    void onRefreshUI();
    void setEditsEnabled(bool on);

public slots:
    void onSaveBtnClicked();
    void onClickedComboBoxStartServer(int index);

private:
    void showEnabled(bool on);

    QComboBox *m_enableCombo = nullptr;
    QLineEdit *m_serverEdit = nullptr;
    QLineEdit *m_accountEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QLineEdit *m_mtuEdit = nullptr;
    // The combo's state as "1" or "0", written by the combo's slot and again by each save.
    std::string m_enable;
};

#endif
