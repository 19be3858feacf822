#ifndef PAVOLEN_REMOTECONFIG_NETWORK_NW_NETWORKSTATUS_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_NW_NETWORKSTATUS_WIDGET_H

#include "remotecfg_widget.h"

class PushButton;
class QGroupBox;
class QLabel;

// "Network Status": how the camera is connected (system control 1026), read
// only: the wired addresses beside a QR code for the mobile app, the
// wireless addresses when the camera has Wi-Fi, and its cloud login. Copies
// the cloud ID and opens the cloud host page.
class NW_NetWorkStatus_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit NW_NetWorkStatus_Widget(QWidget *parent);
    ~NW_NetWorkStatus_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override;

    int devMType() const { return m_devModelType; }
    // The address the QR code shows last (empty before the first).
    QString qrText() const { return m_qrText; }
    // Encodes the text and paints it into the QR label.
    void showQRCode(const QString &text);
    // The "IP Type" row: the words for the camera's type, other texts as sent.
    static QString ipTypeText(const QString &type);

public slots:
    void onRefreshUI();
    void onCopyBtnClicked();
    void onOpenCloudClicked();
    void onShowUI(int ipcType);

protected:
    void buildPage() override;

private:
    QGroupBox *initWirelessUI();
    void runQrStep();

    int m_devModelType = 100;
    QString m_qrText;
    QLabel *m_qrLabel = nullptr;
    QLabel *m_wired[8] = {};
    QGroupBox *m_wirelessGroup = nullptr;
    QLabel *m_wireless[13] = {};
    QLabel *m_loginStatus = nullptr;
    QLabel *m_cloudId = nullptr;
    PushButton *m_btnEnable = nullptr;
    PushButton *m_btnCopy = nullptr;
};

#endif
