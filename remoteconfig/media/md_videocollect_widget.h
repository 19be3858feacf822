#ifndef PAVOLEN_REMOTECONFIG_MEDIA_MD_VIDEOCOLLECT_WIDGET_H
#define PAVOLEN_REMOTECONFIG_MEDIA_MD_VIDEOCOLLECT_WIDGET_H

#include "remotecfg_widget.h"
#include "sentvalues.h"

#include <QHash>
#include <QList>
#include <QPair>

#include <memory>

class MediaPreview;
class PushButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTimeEdit;

// The "Video Capture" page: the camera's IR-cut behaviour, picture
// adjustments, video format and flips, on capable devices the advanced
// exposure, white-balance, dynamic-range, lens, starlight and defog pane,
// and for analog boards (IPC type 100) the analog video pane; read from
// answer 501, saved whole with set 524 from Save, Default and every slider
// release, with day and night commands (1046) and a main-stream preview.
//
// The settings document has four forms by device model (captureForm()):
// advanced, IR-cut, plain and analog; other IPC types save nothing.
//
// Files: md_videocollect_widget.cpp (state, refresh, handlers, preview),
// md_videocollect_layout.cpp (the controls), md_videocollect_save.cpp
// (the settings document, save and defaults).
class MD_VideoCollect_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    enum Form { NoForm, AdvancedForm, IrcutForm, PlainForm, AnalogForm };
    // Exposure-time codes of the shutter lists, by list index.
    static const int kExposureCodes[16];

    MD_VideoCollect_Widget(QWidget *parent, DeviceCapability *capability = nullptr);
    ~MD_VideoCollect_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override;

    int ipcType() const { return m_ipcType; }
    Form captureForm() const;
    // The set-524 text of the controls' current values (empty for NoForm).
    QByteArray captureText() const;
    // The device IR-cut mode of each workmode item.
    const QList<int> &workModeValues() const { return m_workModeValues; }
    bool hasLumaList() const { return m_hasLumaList; }
    bool isAdvancedLayout() const { return m_advancedLayout; }
    MediaPreview *preview() const { return m_view.get(); }
    // A row's widgets (label, control, value box) are all visible to the page.
    bool isRowShown(const QWidget *control) const;

    // Controls (null until the first refresh, or when the device has none).
    QComboBox *cbbox_workmode = nullptr;
    QComboBox *cbbox_softluma = nullptr;
    QComboBox *cbbox_ircutluma = nullptr;
    QComboBox *cbbox_softsensitivity = nullptr;
    QComboBox *cbbox_ircutdelay = nullptr;
    QComboBox *cbbox_softresdelay = nullptr;
    PushButton *btn_daymodel = nullptr;
    PushButton *btn_nightmodel = nullptr;
    QTimeEdit *time_nightstart = nullptr;
    QTimeEdit *time_nightend = nullptr;
    QSlider *slider_brightness = nullptr;
    QSlider *slider_contrast = nullptr;
    QSlider *slider_saturation = nullptr;
    QSlider *slider_sharpness = nullptr;
    QSlider *slider_backlight = nullptr;
    QComboBox *cbbox_tvsystem = nullptr;
    QComboBox *cbbox_daynight = nullptr;
    QComboBox *cbbox_whitebalance = nullptr;
    QComboBox *cbbox_switch2a = nullptr;
    QComboBox *cbbox_binningskip = nullptr;
    QComboBox *cbbox_hflip = nullptr;
    QComboBox *cbbox_vflip = nullptr;
    QComboBox *cbbox_rotation = nullptr;
    PushButton *btn_default = nullptr;
    PushButton *btn_save = nullptr;
    QGroupBox *group_ircut = nullptr;
    QGroupBox *group_capture = nullptr;
    QGroupBox *group_advance = nullptr;
    QGroupBox *group_buttons = nullptr;
    // Advanced pane.
    QSlider *slider_aestep = nullptr;
    QSlider *slider_aetolerance = nullptr;
    QComboBox *cbbox_exposuremode = nullptr;
    QComboBox *cbbox_exposuretime = nullptr;
    QCheckBox *chk_longestexposure = nullptr;
    QSlider *slider_daygain = nullptr;
    QSlider *slider_nightgain = nullptr;
    QComboBox *cbbox_awbmode = nullptr;
    QSlider *slider_awbrgain = nullptr;
    QSlider *slider_awbbgain = nullptr;
    QComboBox *cbbox_drmode = nullptr;
    QSlider *slider_strenthtarget = nullptr;
    QTimeEdit *time_drcstart = nullptr;
    QTimeEdit *time_drcend = nullptr;
    QComboBox *cbbox_ldcenable = nullptr;
    QSlider *slider_centorx = nullptr;
    QSlider *slider_centory = nullptr;
    QSlider *slider_ratio = nullptr;
    QComboBox *cbbox_starlight = nullptr;
    QComboBox *cbbox_defogmode = nullptr;
    QSlider *slider_defogintensity = nullptr;
    // Analog pane.
    QComboBox *cbbox_videoproduction = nullptr;
    QSlider *slider_n_brightness = nullptr;
    QSlider *slider_n_saturationcb = nullptr;
    QSlider *slider_n_saturationcr = nullptr;
    QSlider *slider_n_contrast = nullptr;
    QComboBox *cbbox_xoffset = nullptr;
    QComboBox *cbbox_yoffset = nullptr;

    // The value box beside a slider (null for another widget).
    QLineEdit *valueBox(const QSlider *slider) const { return m_valueBoxes.value(slider); }

public slots:
    void onRefreshUI();
    void setIpcType(int type) { m_ipcType = type; }
    void startPreview();
    void stopPreview();
    void showWorkModeUI(int mode);

    void onClickedComboBoxWorkMode(int index);
    void onDefualtParBtnClicked();
    void onSaveBtnClicked();
    void onClickedComboBoxExposureMode(int index);
    void onClickedComboBoxExposureTime(int index);
    void onClickedComboBoxAWBmode(int index);
    void onClickedComboBoxDRmode(int index);
    void onClickedComboBoxColorStyleMode(int index);
    void onClickedComboBoxLDCenable(int index);
    void onClickedComboBoxTVSystem(int index);
    void onClickedComboBoxDefogMode(int index);
    void onBtnDayModelClicked();
    void onBtnNightModelClicked();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // Layout (md_videocollect_layout.cpp).
    void initUI(const DeviceCapability *cap);
    QGridLayout *buildIrcutGrid(const DeviceCapability *cap);
    QGridLayout *buildImageGrid(const DeviceCapability *cap);
    QGridLayout *initAnalogUI(const DeviceCapability *cap);
    QGridLayout *showAdvanceConfigUI(const DeviceCapability *cap);
    void buildAdvancedLayout(const DeviceCapability *cap, QGridLayout *ircut, QGridLayout *image);
    void buildNormalLayout(const DeviceCapability *cap, QGridLayout *ircut, QGridLayout *image,
                           QGridLayout *analog);
    void showAnalogUI(const DeviceCapability *cap, bool analog);
    QComboBox *combo(const QStringList &items);
    QSlider *slider(int maximum, const QString &initial, bool fixedWidth);
    QLabel *placeholder();
    // Registers a row: its label, control and value box show and hide together.
    void addRow(QGridLayout *grid, int row, const QString &label, QWidget *control, QWidget *third = nullptr);
    void setRowShown(QWidget *control, bool shown);
    void fillShutterList(bool fiftyHz);

    // Refresh (md_videocollect_widget.cpp).
    void refreshIrcut(const DeviceCapability &cap);
    void refreshImage(const DeviceCapability &cap);
    void refreshAdvanced(const DeviceCapability &cap);
    void refreshAnalog();
    void setSlider(QSlider *slider, int value);
    // setSlider, remembering the device's value for the save.
    void showSlider(QSlider *slider, int value);
    void showIndex(QComboBox *box, int value);
    void setExposureRowsShown(bool shown, bool withLongest);
    void sendDayNight(const char *mode);

    // Save (md_videocollect_save.cpp).
    void saveCaptureConfig();
    void restoreDefaultCaptureConfig();
    void sendCaptureText(const QByteArray &text);

    int m_ipcType = 101;
    bool uiBuilt = false;
    bool m_hasLumaList = false;
    bool m_advancedLayout = false;
    int sliderWidth = 160;
    QList<int> m_workModeValues;
    QHash<const QSlider *, QLineEdit *> m_valueBoxes;
    // The last answer's values, sent back for the controls left untouched.
    SentValues m_sent;
    QHash<const QWidget *, QList<QWidget *>> m_rows;
    QList<QWidget *> m_analogWidgets;
    QLabel *m_exposureLabel = nullptr;
    std::unique_ptr<MediaPreview> m_view;
};

#endif
