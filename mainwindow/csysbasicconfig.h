#ifndef PAVOLEN_MAINWINDOW_CSYSBASICCONFIG_H
#define PAVOLEN_MAINWINDOW_CSYSBASICCONFIG_H

#include "systemconfigstore.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QNvrWebMessageBox;
class QPushButton;

// First page of the local settings: language, video output, play mode,
// decoding options, the live-view patrol interval, the NVR fast-frame type
// and the network-segment adaptation (settings item 3), saved with Save.
class CSysBasicConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CSysBasicConfig(QWidget *parent = nullptr);
    ~CSysBasicConfig() override;

    void initLayout();
    void setBasicConfig(const BasicConfig *config);
    // The player reported a failing hardware decoder: hardware acceleration
    // off, stored at once, nothing shown.
    void disableHwAccel();

    const BasicConfig &shownConfig() const { return m_config; }
    QComboBox *languageBox() const { return m_cbxLanguage; }
    QComboBox *videoOutputBox() const { return m_cbxVideoOutput; }
    QComboBox *playModeBox() const { return m_cbxPlayMode; }
    QComboBox *hwaccelBox() const { return m_cbxHwaccelMode; }
    QComboBox *multiThreadBox() const { return m_cbxMultiThreadDecode; }
    QComboBox *fastFrameBox() const { return m_cbxNVRFastFrameType; }
    QComboBox *networkAdaptionBox() const { return m_cbxm_lbNetworkAdaption; }
    QLineEdit *patrolEdit() const { return m_edtPatrolInterval; }
    QPushButton *saveButton() const { return m_btnSave; }
    QNvrWebMessageBox *messageBox() const { return m_messageBox; }

signals:
    // A save was attempted with a valid interval (stored or not). The live
    // view restarts a running patrol so that the interval takes effect.
    void patrolSettingsSaved();

public slots:
    void OnSaveBtnClicked();
    void onHardwareAccel_currentIndexChanged(int index);

private:
    BasicConfig configFromControls(int patrol) const;
    bool isPlatformLogin() const;

    BasicConfig m_config{};
    QNvrWebMessageBox *m_messageBox = nullptr;

    QLabel *m_lbLanguage = nullptr;
    QComboBox *m_cbxLanguage = nullptr;
    QLabel *m_lbHint = nullptr;
    QLabel *m_lbVideoOutput = nullptr;
    QComboBox *m_cbxVideoOutput = nullptr;
    QLabel *m_lbHint_2 = nullptr;
    QLabel *m_lbPlayMode = nullptr;
    QComboBox *m_cbxPlayMode = nullptr;
    QLabel *m_lbHint_3 = nullptr;
    QLabel *m_lbHwaccelMode = nullptr;
    QComboBox *m_cbxHwaccelMode = nullptr;
    QLabel *m_lbHint_4 = nullptr;
    QLabel *m_lbMultiThreadDecode = nullptr;
    QComboBox *m_cbxMultiThreadDecode = nullptr;
    QLabel *m_lbHint_5 = nullptr;
    QLabel *m_lbPatrolInterval = nullptr;
    QLineEdit *m_edtPatrolInterval = nullptr;
    QLabel *m_lbNVRFastFrameType = nullptr;
    QComboBox *m_cbxNVRFastFrameType = nullptr;
    QLabel *m_lbNetworkAdaption = nullptr;
    QComboBox *m_cbxm_lbNetworkAdaption = nullptr;
    QLabel *m_lbNetAdaptionTips = nullptr;
    QPushButton *m_btnSave = nullptr;
};

#endif
