/*
 * Declares a settings page whose network side comes in through getRemoteConfigCmd, an override
 * taking the login handle of the camera session, while the three slots react to the save button
 * and two combo boxes. Two service types are held as matching name and server strings, so a pair
 * has to be kept in step.
 */
#ifndef PAVOLEN_REMOTECONFIG_EXTRA_NW_DDNS_WIDGET_H
#define PAVOLEN_REMOTECONFIG_EXTRA_NW_DDNS_WIDGET_H

#include "formpage.h"

#include <string>

// Forward declarations are enough here, as only pointers to these widgets are held.
class QComboBox;
class QLineEdit;

// "DDNS Setup": the camera's dynamic DNS client, with the service types the
// camera itself lists (answers 300 and 311, set 331).
class NW_DDNS_Widget : public FormPage
{
    Q_OBJECT
public:
    explicit NW_DDNS_Widget(QWidget *parent = nullptr);
    ~NW_DDNS_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    void onRefreshUI();
    void setInputsEnabled(bool on);

public slots:
    void onSaveBtnClicked();
    void onClickedComboBoxStartDDNS(int index);
    void onClickedComboBoxChangeDDNS(int index);

private:
    void fillProviders(const QString &typeList);
    void showStored();

    QComboBox *m_startCombo = nullptr;
    QComboBox *m_ddnsCombo = nullptr;
    QLineEdit *m_serverEdit = nullptr;
    QLineEdit *m_domainEdit = nullptr;
    QComboBox *m_updateCombo = nullptr;
    QLineEdit *m_userEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QLineEdit *m_confirmEdit = nullptr;
    QString m_firstTypeName;
    QString m_secondTypeName;
    QString m_firstTypeServer;
    QString m_secondTypeServer;
    std::string m_enable;
};

#endif
