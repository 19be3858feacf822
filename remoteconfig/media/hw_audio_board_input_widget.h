#ifndef PAVOLEN_REMOTECONFIG_MEDIA_HW_AUDIO_BOARD_INPUT_WIDGET_H
#define PAVOLEN_REMOTECONFIG_MEDIA_HW_AUDIO_BOARD_INPUT_WIDGET_H

#include "remotecfg_widget.h"

class PushButton;
class QComboBox;
class QLineEdit;

// The "Audio board input" page: the camera's hardware configuration (1201,
// saved with 1200 through the hardware call): audio input, light board
// switching, type and brightness, or for IoT devices the light board type
// from the modes the device announces.
class HW_Audio_Board_Input_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit HW_Audio_Board_Input_Widget(QWidget *parent);

    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override { return keepDeviceInfo(capability); }

    // The request of the save (CRLF lines).
    QByteArray saveText() const;
    bool isIpcLayout() const { return m_ipcLayout == 1; }
    QComboBox *audioInputBox() const { return m_audioInput; }
    QComboBox *switchBox() const { return m_switch; }
    QComboBox *typeBox() const { return m_type; }
    QLineEdit *brightnessEdit() const { return m_brightness; }

public slots:
    void onRefreshUI();
    void onSaveBtnClicked();

private:
    void initUI();

    int m_ipcLayout = 1;
    bool uiBuilt = false;
    QComboBox *m_audioInput = nullptr;
    QComboBox *m_switch = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_brightness = nullptr;
    PushButton *m_saveBtn = nullptr;
};

#endif
