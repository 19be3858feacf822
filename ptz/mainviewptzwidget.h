#ifndef PAVOLEN_PTZ_MAINVIEWPTZWIDGET_H
#define PAVOLEN_PTZ_MAINVIEWPTZWIDGET_H

// The PTZ panel of the live view, below the device tree: direction, zoom,
// focus and iris buttons, the speed slider, the advanced commands and the
// four tab pages. It steers the device of the selected, playing pane, and
// it takes the PTZ replies (device event 21, platform message 8197) of
// that device only.

#include "global.h"
#include "playerdevice.h"
#include "ptzcommands.h"
#include "ptzreplies.h"

#include <QWidget>

#include <functional>

class PTZCruiseWidget;
class PTZLocateWidget;
class PTZOrbitWidget;
class PTZPresetWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
struct DRV_DEV_INFO;
struct DeviceEventMsg;

class MainviewPTZWidget : public QWidget
{
    Q_OBJECT
public:
    // Resolves the selected device: 0 with the record, -1 without a live
    // view, -2 when no pane is both selected and playing.
    using DeviceSource = std::function<int(DRV_DEV_INFO **)>;

    explicit MainviewPTZWidget(QWidget *parent);
    ~MainviewPTZWidget() override;

    void setDeviceSource(DeviceSource source) { m_deviceSource = std::move(source); }
    // 0 with the device; -1 no live view; -2 no selected playing pane; -3
    // under the platform log-in a device without the PTZ right.
    int getSelectedDevice(DRV_DEV_INFO **out) const;
    // A device event 21 (forced false) or a platform message 8197 (forced
    // true, the sender's device id after the text's terminating zero).
    void onPtzResponse(DeviceEventMsg *message, bool force);
    void showPresetPage();
    void switchPage(int page);

    // What the replies left (read by the tabs and tests).
    const VEC_PTZPRESET &presets() const { return m_presets; }
    const PtzLists &lists() const { return m_lists; }
    int speed() const { return m_speed; }
    bool autoRunning() const { return m_auto; }

    PTZPresetWidget *presetPage() const { return m_presetPage; }
    PTZOrbitWidget *orbitPage() const { return m_orbitPage; }
    PTZCruiseWidget *cruisePage() const { return m_cruisePage; }
    PTZLocateWidget *locatePage() const { return m_locatePage; }

public slots:
    void on_m_btnUp_pressed();
    void on_m_btnUp_released();
    void on_m_btnLeftUp_pressed();
    void on_m_btnLeftUp_released();
    void on_m_btnRightUp_pressed();
    void on_m_btnRightUp_released();
    void on_m_btnLeft_pressed();
    void on_m_btnLeft_released();
    void on_m_btnAuto_clicked();
    void on_m_btnRight_pressed();
    void on_m_btnRight_released();
    void on_m_btnLeftDown_pressed();
    void on_m_btnLeftDown_released();
    void on_m_btnDown_pressed();
    void on_m_btnDown_released();
    void on_m_btnRightDown_pressed();
    void on_m_btnRightDown_released();
    void on_m_btnLightAdd_pressed();
    void on_m_btnLightAdd_released();
    void on_m_btnLightSub_pressed();
    void on_m_btnLightSub_released();
    void on_m_btnFocusAdd_pressed();
    void on_m_btnFocusAdd_released();
    void on_m_btnFocusSub_pressed();
    void on_m_btnFocusSub_released();
    void on_m_btnRangeAdd_pressed();
    void on_m_btnRangeAdd_released();
    void on_m_btnRangeSub_pressed();
    void on_m_btnRangeSub_released();
    void on_m_btnPreset_clicked();
    void on_m_btnOrbit_clicked();
    void on_m_btnCruise_clicked();
    void on_m_btnAdvanced_clicked();
    void on_m_btnAdvancePtz_clicked();
    void setsldSpeedValue(int value);
    int AnalyzeData(char *pData, VEC_PTZPRESET &vecPreset);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    // Sends to the selected device; nothing without one. The send's result.
    int sendToSelected(const QByteArray &text);
    void setTabButtonsVisible(bool visible);

    PTZPresetWidget *m_presetPage = nullptr;
    PTZOrbitWidget *m_orbitPage = nullptr;
    PTZCruiseWidget *m_cruisePage = nullptr;
    PTZLocateWidget *m_locatePage = nullptr;
    VEC_PTZPRESET m_presets;
    PtzLists m_lists;
    PlayerDevicePtr m_playerDevice;
    DeviceSource m_deviceSource;
    int32_t m_speed = 5;
    bool m_auto = false;

public:
    // The form's widgets.
    QPushButton *m_btnLeftUp = nullptr, *m_btnUp = nullptr, *m_btnRightUp = nullptr;
    QPushButton *m_btnLeft = nullptr, *m_btnAuto = nullptr, *m_btnRight = nullptr;
    QPushButton *m_btnLeftDown = nullptr, *m_btnDown = nullptr, *m_btnRightDown = nullptr;
    QPushButton *m_btnLightAdd = nullptr, *m_btnLight = nullptr, *m_btnLightSub = nullptr;
    QPushButton *m_btnFocusAdd = nullptr, *m_btnFocus = nullptr, *m_btnFocusSub = nullptr;
    QPushButton *m_btnRangeAdd = nullptr, *m_btnRange = nullptr, *m_btnRangeSub = nullptr;
    QSlider *m_sldSpeed = nullptr;
    QLabel *m_lblAdvancePtz = nullptr;
    QComboBox *m_cbBAdvancePtz = nullptr;
    QPushButton *m_btnAdvancePtz = nullptr;
    QPushButton *m_btnPreset = nullptr, *m_btnOrbit = nullptr, *m_btnCruise = nullptr, *m_btnAdvanced = nullptr;
    QStackedWidget *m_PTZStackedWidget = nullptr;
};

#endif // PAVOLEN_PTZ_MAINVIEWPTZWIDGET_H
