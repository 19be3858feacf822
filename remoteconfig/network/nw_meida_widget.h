#ifndef PAVOLEN_REMOTECONFIG_NETWORK_NW_MEIDA_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_NW_MEIDA_WIDGET_H

#include "networkpage.h"

class QComboBox;
class QLineEdit;

// "MediaStream Setup": how the camera's streams are reached: authentication,
// media, PTZ and web ports, the access protocol and, where announced, the
// RTP packet size (get 600, set 620). Reports the set's result itself.
class NW_Meida_Widget : public NetworkPage
{
    Q_OBJECT
public:
    NW_Meida_Widget(QWidget *parent, DeviceCapability *capability);
    ~NW_Meida_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;

public slots:
    void onRefreshUI();
    void onSaveBtnClicked();
    void onDefaultParameterBtnClicked();
    void onClickedComboBoxChangeAuth(int index);

protected:
    void buildPage() override;

private:
    void setAccessRowsEnabled(bool enabled);

    bool m_packetSizeRow = false;
    QString m_auth, m_videoPort, m_rtpOverRtsp, m_ptzPort, m_webPort, m_rtpPacketSize;
    QComboBox *m_comboAuth = nullptr;
    QLineEdit *m_editVideoPort = nullptr;
    QComboBox *m_comboProtocol = nullptr;
    QLineEdit *m_editPtzPort = nullptr;
    QLineEdit *m_editWebPort = nullptr;
    QLineEdit *m_editPacketSize = nullptr;
};

#endif
