#ifndef PAVOLEN_REMOTECONFIG_MEDIA_MD_FILLLIGHT_WIDGET_H
#define PAVOLEN_REMOTECONFIG_MEDIA_MD_FILLLIGHT_WIDGET_H

#include "remotecfg_widget.h"
#include "sentvalues.h"

class PushButton;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSlider;
class QTimeEdit;

// The "Light setting" page: the light board's type, control mode and
// brightness (1300, saved with 1301) and, on IoT lights, the switching
// mode by sensitivity or time (1520 and 1521 through the extended call).
class MD_FillLight_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit MD_FillLight_Widget(QWidget *parent);

    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override { return keepDeviceInfo(capability); }

    // The two request texts of a save (the IoT one empty without the IoT part).
    QByteArray lightText() const;
    QByteArray iotText() const;

    QGroupBox *lightGroup() const { return m_lightGroup; }
    QGroupBox *iotGroup() const { return m_iotGroup; }
    QComboBox *typeBox() const { return m_type; }
    QComboBox *controlBox() const { return m_control; }
    QSlider *brightnessSlider() const { return m_brightness; }
    QComboBox *switchBox() const { return m_switch; }
    QSlider *onSensitivitySlider() const { return m_onSensitivity; }
    QSlider *offSensitivitySlider() const { return m_offSensitivity; }
    QTimeEdit *onTimeEdit() const { return m_onTime; }
    QTimeEdit *offTimeEdit() const { return m_offTime; }
    // A row is shown (its label and control visible to the page).
    bool isRowShown(const QWidget *control) const;

public slots:
    void onRefreshUI();
    void onRefreshIotLightUI();

private slots:
    void onSetLightBrightnessValue(int value);
    void onLightSwitchIndexChanged(int iSelected);
    void onSetLightOnSensitivityValue(int iValue);
    void onSetLightOffSensitivityValue(int iValue);
    void onSaveBtnClicked();
    void onDefaultBtnClicked();

private:
    void initUI();
    void initIotLightUI();
    QWidget *sliderBox(QWidget *parent, QSlider **slider, QLineEdit **edit, int maximum, int value);
    void setRow(QWidget *control, bool shown);

    bool uiBuilt = false;
    bool m_defaultsPending = false;
    // The answers' values, sent back for the controls left untouched.
    SentValues m_sent;
    QGroupBox *m_lightGroup = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_control = nullptr;
    QSlider *m_brightness = nullptr;
    QLineEdit *m_brightnessEdit = nullptr;
    QGroupBox *m_iotGroup = nullptr;
    QComboBox *m_switch = nullptr;
    QSlider *m_onSensitivity = nullptr;
    QLineEdit *m_onEdit = nullptr;
    QSlider *m_offSensitivity = nullptr;
    QLineEdit *m_offEdit = nullptr;
    QTimeEdit *m_onTime = nullptr;
    QTimeEdit *m_offTime = nullptr;
    PushButton *m_defaultBtn = nullptr;
    PushButton *m_saveBtn = nullptr;
};

#endif
