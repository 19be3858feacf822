#ifndef PAVOLEN_NVRCONFIG_QSYSCNFETHERNETSETTING_H
#define PAVOLEN_NVRCONFIG_QSYSCNFETHERNETSETTING_H

// The Network Config page: the NVR's LAN1 (and, in multiple-IP mode, LAN2)
// addresses, DHCP, DNS, MTU, IP-conflict self-adaption, the default route,
// and its cloud ID and state. Read with get 2005, written with set 2025
// (LANConfig, NetworkLanMode and LAN1Config, which is LAN2). It owns the
// cloud password dialog, which reads the answers to 2515.

#include "nvrconfigpage.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QEthernetCloudPwSet;
class QLabel;
class QLineEdit;
class QPushButton;

struct LanPortSettings
{
    int dhcp = 0;
    QString ipAddress;
    QString netmask;
    QString gateway;
    QString macAddress;
    int mtu = 0; // LAN1 only
    int conflictSelfAdaption = 0;
};

class QSysCnfEthernetSetting : public NvrConfigPage
{
    Q_OBJECT
public:
    static constexpr int kGet = 2005;
    static constexpr int kSet = 2025;

    QSysCnfEthernetSetting(int pageId, CNVRConfig *window);

    void layoutUi() override;
    void requestData(DRV_DEV_INFO *device) override;
    QVector<int> answerCommands() const override;
    void onAnswer(int command, const char *text) override;
    void forgetAnswers() override;

    void parseLanConfig(const char *text);
    QEthernetCloudPwSet *cloudPwDialog() const { return m_cloudPwDialog; }
    const LanPortSettings &lanSettings(int port) const { return m_lan[port == 0 ? 0 : 1]; }
    QByteArray buildSaveText(int mode) const;
    static bool isValidIpv4(const QString &text);
    // The refusal of a port's address set (subnet and host part), or empty.
    static QString checkSubnet(const LanPortSettings &port, const QString &inconsistent, const QString &invalid);

private slots:
    void onSaveBtnClicked();
    void onCloudPwSetBtnClicked();
    void ChkBoxAutoGetIP();
    void ChkBoxMultipleIP();
    void ChkBoxConflictSelfAda();
    void CmbBoxLanModeChanged();
    void FinishIPAddrEdit();
    void FinishSubnetMaskEdit();
    void FinishGatewayEdit();

private:
    LanPortSettings &selectedPort();
    void applyDhcpState();
    void showMultipleIpRows(bool show);
    QString saveRefusal();

    QEthernetCloudPwSet *m_cloudPwDialog = nullptr;
    LanPortSettings m_lan[2];
    QLabel *m_labelMultipleIP = nullptr;
    QCheckBox *m_MultipleIPChkBox = nullptr;
    QComboBox *m_cbxLanMode = nullptr;
    QLabel *m_labelAutoGetIP = nullptr;
    QCheckBox *m_AutoGetIPChkBox = nullptr;
    QLabel *m_labelConflictSelfAda = nullptr;
    QCheckBox *m_ConflictSelfAdaChkBox = nullptr;
    QLabel *m_labelIPAddress = nullptr;
    QLineEdit *m_lineEditIPAddress = nullptr;
    QLabel *m_labelSubnetMask = nullptr;
    QLineEdit *m_lineEditSubnetMask = nullptr;
    QLabel *m_labelGateway = nullptr;
    QLineEdit *m_lineEditGateway = nullptr;
    QLabel *m_labelMacAddress = nullptr;
    QLineEdit *m_lineEditMacAddress = nullptr;
    QLabel *m_labelFirstDNS = nullptr;
    QLineEdit *m_lineEditFirstDNS = nullptr;
    QLabel *m_labelSecondDNS = nullptr;
    QLineEdit *m_lineEditSecondDNS = nullptr;
    QLabel *m_labelMTUSet = nullptr;
    QLineEdit *m_lineEditMTUSet = nullptr;
    QLabel *m_labelMTUInfo = nullptr;
    QLabel *m_labelCloudID = nullptr;
    QLineEdit *m_lineEditCloudID = nullptr;
    QLabel *m_labelCloudState = nullptr;
    QLineEdit *m_lineEditCloudState = nullptr;
    QLabel *m_labelDefaultRoute = nullptr;
    QComboBox *m_cbxDefaultRoute = nullptr;
    QPushButton *m_btnCloudPwSet = nullptr;
    QLabel *m_SplitLine = nullptr;
    QPushButton *m_btnSave = nullptr;
    QLabel *m_lblTextInfo = nullptr;
};

#endif
