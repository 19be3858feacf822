#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_ITEMWIDGETFACTORY_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_ITEMWIDGETFACTORY_H

#include <QWidget>

class AnalysisOverlay;
class HRX_VideoView_RmCfg;
class HRX_VideoView_RmCfg_D3D;
class PushButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTableWidget;
class QTimeEdit;
struct DeviceCapability;

// The editor of one smart-analysis rule, of a fixed kind chosen by its page:
// label/control rows, a live preview with the rule's shape for the kinds that
// draw one, a table of four time slots per alarm output, and option checks.
// The item only holds controls: its page fills them from the store and reads
// them back when it saves, through the members below.
class AL_ItemWidgetFactory : public QWidget
{
    Q_OBJECT
public:
    enum Kind {
        RegionA = 0, CrossA = 1, Face = 2, Plate = 3, Human = 4, RegionB = 5, CrossB = 6,
        HumanoidAlarm = 7, Parabola = 9, VehicleRegion = 10, VehicleCross = 11
    };

    AL_ItemWidgetFactory(int kind, QWidget *page, int channel);
    ~AL_ItemWidgetFactory() override;

    void setDeviceInfo(const DeviceCapability *capability);
    void setDevMType(int type) { devMType = type; }
    void buildItem();
    void layoutItem();

    // The preview renderMode chose (may be null), and its overlay shapes.
    QWidget *previewView() const;
    AnalysisOverlay *overlay() const;
    bool isPreviewPlaying() const;
    // Starts or stops the preview on a stream slot of the page's record.
    void startPreview(DeviceCapability *record, int slot);
    void stopPreview(DeviceCapability *record, int slot);

    bool hasSensitivity() const;
    int sensitivityValue() const;
    void setSensitivityValue(int value);
    QString sensitivityText() const;
    void initSensitivityRow();
    void setLightAudioRowsVisible(bool visible);
    void setTrackRowsVisible(bool visible);

    // Time-slot cells: label 0 start, 1 separator, 2 end, entry 3 the add button.
    void setSlotCellText(QWidget *cell, int n, const QString &text);
    QString slotCellText(QWidget *cell, int n) const;
    void showSlotCellEmpty(QWidget *cell);
    void showSlotCellFilled(QWidget *cell);
    QString timeSlotListText(int column, int *count) const;
    QString timeSlotBoundsText(int column, int rows) const;
    // One cell set and shown: filled unless start and end are both 00:00:00.
    void setSlotCell(int row, int column, const QString &start, const QString &end);
    // A column `width` pixels wide, or wider where its heading or a slot
    // would be cut; the table keeps all its columns in sight.
    void setSlotColumnWidth(int column, int width);

    int kind() const { return m_kind; }

    QWidget *page = nullptr;
    DeviceCapability *deviceInfo = nullptr;
    int devMType = 100;
    int channel = -1;
    int pushColumn = -1, ioColumn = -1, trackColumn = -1;

    QLabel *titleLabel = nullptr;
    QComboBox *enableCombo = nullptr;
    QLabel *detectionModeLabel = nullptr;
    QComboBox *detectionModeCombo = nullptr;
    QLabel *directionLabel = nullptr;
    QComboBox *directionCombo = nullptr;
    QLabel *sensitivityLabel = nullptr;
    QSlider *sensitivitySlider = nullptr;
    QLineEdit *sensitivityEdit = nullptr;
    QLabel *alarmTimeLabel = nullptr;
    QTimeEdit *alarmStartEdit = nullptr;
    QLabel *alarmTimeSepLabel = nullptr;
    QTimeEdit *alarmEndEdit = nullptr;
    QLabel *lightAlarmLabel = nullptr;
    QComboBox *lightAlarmCombo = nullptr;
    QLabel *audioAlarmLabel = nullptr;
    QComboBox *audioAlarmCombo = nullptr;
    QLabel *alarmDurationLabel = nullptr;
    QSlider *alarmDurationSlider = nullptr;
    QLineEdit *alarmDurationEdit = nullptr;
    QLabel *lightDurationLabel = nullptr;
    QSlider *lightDurationSlider = nullptr;
    QLineEdit *lightDurationEdit = nullptr;
    QLabel *lightArmingLabel = nullptr;
    QComboBox *lightArmingCombo = nullptr;
    QLabel *audioTimesLabel = nullptr;
    QSlider *audioTimesSlider = nullptr;
    QLineEdit *audioTimesEdit = nullptr;
    QLabel *audioArmingLabel = nullptr;
    QComboBox *audioArmingCombo = nullptr;
    QLabel *pushArmingLabel = nullptr;
    QComboBox *pushArmingCombo = nullptr;
    QLabel *strongLightLabel = nullptr;
    QSlider *strongLightSlider = nullptr;
    QLineEdit *strongLightEdit = nullptr;
    QLabel *redBlueArmingLabel = nullptr;
    QComboBox *redBlueArmingCombo = nullptr;
    QLabel *trackArmingLabel = nullptr;
    QComboBox *trackArmingCombo = nullptr;
    QTableWidget *timeSlotTable = nullptr;
    QLabel *drawHintLabel = nullptr;
    HRX_VideoView_RmCfg *glView = nullptr;
    HRX_VideoView_RmCfg_D3D *d3dView = nullptr;
    PushButton *redrawButton = nullptr;
    QCheckBox *showIdentifyBoxCheck = nullptr;
    QCheckBox *showWarningLineCheck = nullptr;
    QCheckBox *humanoidTrackCheck = nullptr;
    QCheckBox *alarmPushCheck = nullptr;
    QCheckBox *redBlueLightCheck = nullptr;
    QLabel *humanoidTrackLabel = nullptr;
    QComboBox *humanoidTrackCombo = nullptr;
    QLabel *humanoidTraceLabel = nullptr;
    QComboBox *humanoidTraceCombo = nullptr;
    QLabel *alarmPushLabel = nullptr;
    QComboBox *alarmPushCombo = nullptr;
    QLabel *redBlueLightLabel = nullptr;
    QComboBox *redBlueLightCombo = nullptr;

private slots:
    void onSetSensitivityValue(int value);
    void onSetAlarmDurationValue(int value);
    void onSetStrongLightSupprSensValue(int value);
    void onSetLightAlarmDurationValue(int value);
    void onSetAudioAlarmTimesValue(int value);
    void onLightAlarmArmingModeChanged(int iIndex);
    void onAudioAlarmArmingModeChanged(int iIndex);
    void onAlarmPushArmingModeChanged(int iIndex);
    void onRedBlueLightAlarmArmingModeChanged(int iIndex);
    void onTrackAlarmArmingModeChanged(int iIndex);
    void onReDrawLineBtnClicked();
    void onDerection_currentindexChanged(int index);
    void onTimeSoltEditWidgetClicked();

private:
    // Create and init routines of the region and line kinds (variants A, B, C).
    void createRegionControls();
    void initRegionControls();
    void createCrossControls();
    void initCrossControls();
    void createRegionV1Controls();
    void initRegionV1Controls();
    void createCrossV1Controls();
    void initCrossV1Controls();
    void createVehicleRegionControls();
    void initVehicleRegionControls();
    void createVehicleCrossControls();
    void initVehicleCrossControls();
    void createVariantA();
    void createVariantBC(bool variantB);
    void initVariantA();
    void initVariantBC(bool variantB);
    void initRegionLineHead();
    void initRegionLineTail();
    bool isRegionKind() const;
    // Create and init routines of the single-purpose kinds.
    void createFaceControls();
    void initFaceControls();
    void createPlateControls();
    void initPlateControls();
    void createHumanControls();
    void initHumanControls();
    void createHumanoidAlarmControls();
    void initHumanoidAlarmControls();
    void createParabolaControls();
    void initParabolaControls();

    // Construction helpers: each makes its members only while they are null.
    void createTitle();
    void createSensitivity();
    void createCombo(QLabel **label, QComboBox **combo);
    void createSlider(QLabel **label, QSlider **slider, QLineEdit **edit);
    void createPreview();
    void createCheck(QCheckBox **check);
    // Init steps shared by the kinds.
    void initSwitch(QLabel *label, const char *caption, QComboBox *combo);
    void initSlider(QLabel *label, const char *caption, QSlider *slider, QLineEdit *edit, int maximum,
                    void (AL_ItemWidgetFactory::*slot)(int));
    void initArming(QLabel *label, const char *caption, QComboBox *combo, void (AL_ItemWidgetFactory::*slot)(int),
                    bool connectFirst);
    void initRedrawButton();
    // Widths of 0 keep the header's default width.
    void initTable(const QStringList &headers, const QList<int> &widths, bool stretchLast);
    // The humanoid kinds' optional push, IO and track columns after the first three.
    void appendOptionalColumns(QStringList *headers, QList<int> *widths);
    QWidget *makeSlotCell();
    int slotColumnMinimum(int column) const;
    void fitTableToColumns();
    void setColumnEnabled(int column, bool enabled);

    int m_kind;
};

#endif
