/*
 * Declares a form page with one combo that switches four edits on or off. The combo's state is
 * also kept as text in m_enable, in the form the save sends.
 */
#ifndef PAVOLEN_REMOTECONFIG_EXTRA_NW_PLATFORMJOIN_WIDGET_H
#define PAVOLEN_REMOTECONFIG_EXTRA_NW_PLATFORMJOIN_WIDGET_H

#include "formpage.h"

#include <string>

class QComboBox;
class QLineEdit;

// "Platform Setup": the central platform server the camera logs in to
// (answer 650, set 670).
class NW_PlatformJoin_Widget : public FormPage
{
    Q_OBJECT
public:
    explicit NW_PlatformJoin_Widget(QWidget *parent = nullptr);
    ~NW_PlatformJoin_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    void onRefreshUI();
    void setInputsEnabled(bool on);

public slots:
    void onSaveBtnClicked();
    void onClickedComboBoxChangeAuth(int index);

private:
    QComboBox *m_loginServerCombo = nullptr;
    QLineEdit *m_serverIpEdit = nullptr;
    QLineEdit *m_portEdit = nullptr;
    QLineEdit *m_accountEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    // "1" or "0" once the combo has changed or a save has run; empty before that.
    std::string m_enable;
};

#endif
