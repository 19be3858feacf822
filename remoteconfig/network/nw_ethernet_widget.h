#ifndef PAVOLEN_REMOTECONFIG_NETWORK_NW_ETHERNET_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_NW_ETHERNET_WIDGET_H

#include "networkpage.h"

class QComboBox;
class QLineEdit;

// "Ethernet Setup": the camera's wired LAN (get 305, set 325). The address
// fields are editable only while DHCP is off; the all-net and MTU rows exist
// only on cameras that announce them.
class NW_Ethernet_Widget : public NetworkPage
{
    Q_OBJECT
public:
    NW_Ethernet_Widget(QWidget *parent, DeviceCapability *capability);
    ~NW_Ethernet_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;

    // The LANConfig text of set 325 from the fields as they stand.
    QByteArray lanConfigText() const;

public slots:
    void onRefreshUI();
    void onSaveBtnClicked();
    void onClickedComboBoxStartDHCP(int index);
    void onClickedComboBoxAllNet(int index);

protected:
    void buildPage() override;

private:
    void setAddressFieldsEnabled(bool enabled);
    QString validate() const;   // the first failure's message, empty when all pass

    bool m_allNet = false;
    bool m_mtu = false;
    QString m_dhcp, m_allNetValue;
    QLineEdit *m_editMac = nullptr;
    QComboBox *m_comboAllNet = nullptr;
    QComboBox *m_comboDhcp = nullptr;
    QLineEdit *m_editIp = nullptr;
    QLineEdit *m_editGateway = nullptr;
    QLineEdit *m_editMask = nullptr;
    QLineEdit *m_editDns1 = nullptr;
    QLineEdit *m_editDns2 = nullptr;
    QLineEdit *m_editMtu = nullptr;
};

#endif
