#ifndef PAVOLEN_REMOTECONFIG_NETWORK_SY_SYSTEMMAINTAIN_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_SY_SYSTEMMAINTAIN_WIDGET_H

#include "remotecfg_widget.h"

#include <QStringList>

class PushButton;
class QLabel;

// "System Maintain": restores the camera's settings (simply, fully, or to
// its hardware defaults) and reboots it. The dialog completes each recovery
// with a reboot when the camera answers it.
class SY_SystemMaintain_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit SY_SystemMaintain_Widget(QWidget *parent);
    ~SY_SystemMaintain_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override;

    QString hintText() const;
    QStringList funcCodes() const { return m_funcCodes; }

public slots:
    void onSimpleRecoveryBtnClicked();
    void onFullRecoveryBtnClicked();
    void onRebootBtnClicked();
    void onHardwareDefaultsRecoveryBtnClicked();
    // Keeps the function codes of answer 1700.
    void onFuncCodeResponse(const char *text, int command);
    void setHintText(const QString &text);

private:
    void initUI();
    // Asks before a recovery: it throws the camera's settings away.
    bool confirmRecovery(const QString &question);
    void recover(int command, const QString &question);

    QStringList m_funcCodes;
    PushButton *m_btnHardware = nullptr;
    QLabel *m_hint = nullptr;
};

#endif
