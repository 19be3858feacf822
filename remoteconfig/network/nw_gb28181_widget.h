#ifndef PAVOLEN_REMOTECONFIG_NETWORK_NW_GB28181_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_NW_GB28181_WIDGET_H

#include "networkpage.h"

class QCheckBox;
class QComboBox;
class QCtmIPAddressEdit;
class QLineEdit;

// "GB28181 Setup": the camera's registration with a GB/T 28181 video
// platform (get 316, set 336). Speaks to the device itself (channel -1)
// whatever the dialog's channel.
class NW_GB28181_Widget : public NetworkPage
{
    Q_OBJECT
public:
    explicit NW_GB28181_Widget(QWidget *parent);
    ~NW_GB28181_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;

public slots:
    void onRefreshUI();
    void on_28181Enable_stateChanged(int iState);
    void on_btnSave_clicked();

protected:
    void buildPage() override;

private:
    QString validate() const;   // the first failure's message, empty when all pass
    QByteArray fullText() const;
    void setFieldsEnabled(bool enabled);

    QCheckBox *m_checkEnable = nullptr;
    QLineEdit *m_editDevPort = nullptr;
    QLineEdit *m_editServerId = nullptr;
    QLineEdit *m_editServerName = nullptr;
    QCtmIPAddressEdit *m_editServerIp = nullptr;
    QLineEdit *m_editServerPort = nullptr;
    QLineEdit *m_editDevName = nullptr;
    QLineEdit *m_editDevId = nullptr;
    QLineEdit *m_editPassword = nullptr;
    QLineEdit *m_editPasswordAgain = nullptr;
    QLineEdit *m_editExpires = nullptr;
    QLineEdit *m_editKeepAlive = nullptr;
    QLineEdit *m_editKeepAliveNum = nullptr;
    QComboBox *m_comboStream = nullptr;
    QLineEdit *m_editAlarmId = nullptr;
};

#endif
