// The controls of the region and line-crossing kinds: variant A (one alarm
// span and duration), B (humanoid: arming modes, schedules, red-blue light
// and tracking) and C (vehicle shape: arming modes and schedules).
#include "al_itemwidgetfactory.h"

#include "analysisoverlay.h"
#include "pushbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableWidget>
#include <QTimeEdit>

// Decides title, direction entries and overlay shape for the shared code below. Any kind not
// listed is handled as line crossing, so a new region kind has to be added here.
bool AL_ItemWidgetFactory::isRegionKind() const
{
    return m_kind == RegionA || m_kind == RegionB || m_kind == VehicleRegion;
}

void AL_ItemWidgetFactory::createVariantA()
{
    // This variant has a single start and end time in place of the schedule table, so
    // timeSlotTable is not created here.
    createTitle();
    createCombo(&directionLabel, &directionCombo);
    createSensitivity();
    if (!alarmTimeLabel)
        alarmTimeLabel = new QLabel(this);
    if (!alarmStartEdit)
        alarmStartEdit = new QTimeEdit(this);
    if (!alarmTimeSepLabel)
        alarmTimeSepLabel = new QLabel(this);
    if (!alarmEndEdit)
        alarmEndEdit = new QTimeEdit(this);
    createCombo(&lightAlarmLabel, &lightAlarmCombo);
    createCombo(&audioAlarmLabel, &audioAlarmCombo);
    createSlider(&alarmDurationLabel, &alarmDurationSlider, &alarmDurationEdit);
    createPreview();
    createCheck(&showIdentifyBoxCheck);
    createCheck(&showWarningLineCheck);
}

void AL_ItemWidgetFactory::createVariantBC(bool variantB)
{
    // With variantB false, the red-blue and tracking combos and two of the check boxes are not
    // created here. The init steps either skip them by the same flag or test the pointer, and the
    // two sides must stay in step.
    createTitle();
    createCombo(&directionLabel, &directionCombo);
    createSensitivity();
    createCombo(&lightAlarmLabel, &lightAlarmCombo);
    createSlider(&lightDurationLabel, &lightDurationSlider, &lightDurationEdit);
    createCombo(&lightArmingLabel, &lightArmingCombo);
    createCombo(&audioAlarmLabel, &audioAlarmCombo);
    createSlider(&audioTimesLabel, &audioTimesSlider, &audioTimesEdit);
    createCombo(&audioArmingLabel, &audioArmingCombo);
    createCombo(&pushArmingLabel, &pushArmingCombo);
    if (variantB) {
        createCombo(&redBlueArmingLabel, &redBlueArmingCombo);
        createCombo(&trackArmingLabel, &trackArmingCombo);
    }
    if (!timeSlotTable)
        timeSlotTable = new QTableWidget(this);
    createPreview();
    if (variantB)
        createCheck(&humanoidTrackCheck);
    createCheck(&alarmPushCheck);
    if (variantB)
        createCheck(&redBlueLightCheck);
    createCheck(&showIdentifyBoxCheck);
    createCheck(&showWarningLineCheck);
}

// Title, enable, direction and sensitivity: the head of every variant.
void AL_ItemWidgetFactory::initRegionLineHead()
{
    titleLabel->setText(isRegionKind() ? tr("Region") : tr("CrossBroundary"));
    initSwitch(nullptr, nullptr, enableCombo);
    directionLabel->setText(tr("Direction"));
    directionCombo->addItem(QIcon(), tr("Bothway"));
    if (isRegionKind()) {
        directionCombo->addItem(QIcon(), tr("Enter"));
        directionCombo->addItem(QIcon(), tr("Leave"));
    } else {
        directionCombo->addItem(QIcon(), tr("One way"));
    }
    // Selected before the connection, so filling the combo does not call the direction slot.
    directionCombo->setCurrentIndex(0);
    connect(directionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AL_ItemWidgetFactory::onDerection_currentindexChanged);
    initSensitivityRow();
}

void AL_ItemWidgetFactory::initRegionLineTail()
{
    drawHintLabel->setText(tr("DrawLine Region"));
    // The overlay may be absent, in which case no shape is enabled. Otherwise the shape is
    // switched on with its drawing flag at 0.
    if (AnalysisOverlay *shapes = overlay()) {
        if (isRegionKind()) {
            shapes->setRegionEnabled(1);
            shapes->setRegionDrawing(0);
        } else {
            shapes->setCrossLineEnabled(1);
            shapes->setCrossLineDrawing(0);
        }
    }
    // These three are tested because the variants differ: A creates none of them, C just the push
    // box, B all three. The two boxes at the end exist in each variant and are used without a
    // test.
    if (humanoidTrackCheck)
        humanoidTrackCheck->setText(tr("humanoid track"));
    if (alarmPushCheck)
        alarmPushCheck->setText(tr("alarm push"));
    if (redBlueLightCheck)
        redBlueLightCheck->setText(tr("red and blue lights alarm"));
    initRedrawButton();
    showIdentifyBoxCheck->setText(tr("ShowIdentifyBox"));
    showWarningLineCheck->setText(tr("ShowWarningLine"));
}

void AL_ItemWidgetFactory::initVariantA()
{
    initRegionLineHead();
    alarmTimeLabel->setText(tr("AlarmTime"));
    // Both ends of the alarm span start at 00:00:00.
    for (QTimeEdit *edit : {alarmStartEdit, alarmEndEdit}) {
        edit->setTime(QTime(0, 0));
        edit->setDisplayFormat(tr("hh:mm:ss"));
    }
    alarmTimeSepLabel->setText(tr("-"));
    initSwitch(lightAlarmLabel, QT_TR_NOOP("LightAlarm"), lightAlarmCombo);
    initSwitch(audioAlarmLabel, QT_TR_NOOP("AudioAlarm"), audioAlarmCombo);
    initSlider(alarmDurationLabel, QT_TR_NOOP("AlarmDuration"), alarmDurationSlider, alarmDurationEdit, 60,
               &AL_ItemWidgetFactory::onSetAlarmDurationValue);
    initRegionLineTail();
}

void AL_ItemWidgetFactory::initVariantBC(bool variantB)
{
    // Head, alarm rows, table, tail: the headings must be complete before initTable runs, and the
    // arming slots for light, audio and push already fire before it.
    initRegionLineHead();
    initSwitch(lightAlarmLabel, QT_TR_NOOP("LightAlarm"), lightAlarmCombo);
    initSlider(lightDurationLabel, QT_TR_NOOP("Light Alarm Duration"), lightDurationSlider, lightDurationEdit, 60,
               &AL_ItemWidgetFactory::onSetLightAlarmDurationValue);
    initArming(lightArmingLabel, QT_TR_NOOP("LightAlarmArmingMode"), lightArmingCombo,
               &AL_ItemWidgetFactory::onLightAlarmArmingModeChanged, true);
    initSwitch(audioAlarmLabel, QT_TR_NOOP("AudioAlarm"), audioAlarmCombo);
    initSlider(audioTimesLabel, QT_TR_NOOP("AudioAlarmTimes"), audioTimesSlider, audioTimesEdit, 10,
               &AL_ItemWidgetFactory::onSetAudioAlarmTimesValue);
    initArming(audioArmingLabel, QT_TR_NOOP("AudioAlarmArmingMode"), audioArmingCombo,
               &AL_ItemWidgetFactory::onAudioAlarmArmingModeChanged, true);
    initArming(pushArmingLabel, QT_TR_NOOP("AlarmPushArmingMode"), pushArmingCombo,
               &AL_ItemWidgetFactory::onAlarmPushArmingModeChanged, true);
    QStringList headers = {tr("Time slot"), tr("Light alarm period"), tr("Audible alarm period")};
    QList<int> widths = {50, 150, 150};
    // B takes its extra columns from the device's capabilities, so their number and positions
    // vary. C has a fixed fourth column.
    if (variantB) {
        initArming(redBlueArmingLabel, QT_TR_NOOP("RedBlueLightAlarmArmingMode"), redBlueArmingCombo,
                   &AL_ItemWidgetFactory::onRedBlueLightAlarmArmingModeChanged, false);
        initArming(trackArmingLabel, QT_TR_NOOP("TrackAlarmArmingMode"), trackArmingCombo,
                   &AL_ItemWidgetFactory::onTrackAlarmArmingModeChanged, false);
        appendOptionalColumns(&headers, &widths);
    } else {
        // The vehicle kinds always have the push column.
        pushColumn = 3;
        headers << tr("Alarm push peroid");
        // The column stays even if the device can't push, so its index is the same on each device.
        // The width is then 0, which initTable reads as "use the current width", not as a width of
        // zero.
        widths << (deviceInfo && deviceInfo->OfflinePushMsg && devMType == 101 ? 150 : 0);
    }
    // The lists are final here. With false, the last row keeps its 21 pixels instead of filling
    // the remaining height.
    initTable(headers, widths, false);
    initRegionLineTail();
}

void AL_ItemWidgetFactory::createRegionControls()
{
    // Region and crossing run the same variant A code; m_kind alone tells them apart, through
    // isRegionKind.
    createVariantA();
}

void AL_ItemWidgetFactory::initRegionControls()
{
    initVariantA();
}

void AL_ItemWidgetFactory::createCrossControls()
{
    createVariantA();
}

void AL_ItemWidgetFactory::initCrossControls()
{
    initVariantA();
}

void AL_ItemWidgetFactory::createRegionV1Controls()
{
    // The V1 kinds take variant B. The flag must be the same in the matching init call, since init
    // uses the red-blue and tracking combos without a null test.
    createVariantBC(true);
}

void AL_ItemWidgetFactory::initRegionV1Controls()
{
    initVariantBC(true);
}

void AL_ItemWidgetFactory::createCrossV1Controls()
{
    createVariantBC(true);
}

void AL_ItemWidgetFactory::initCrossV1Controls()
{
    initVariantBC(true);
}

void AL_ItemWidgetFactory::createVehicleRegionControls()
{
    // The vehicle kinds take variant C, so false has to be passed in both the create and the init
    // step.
    createVariantBC(false);
}

void AL_ItemWidgetFactory::initVehicleRegionControls()
{
    initVariantBC(false);
}

void AL_ItemWidgetFactory::createVehicleCrossControls()
{
    createVariantBC(false);
}

void AL_ItemWidgetFactory::initVehicleCrossControls()
{
    initVariantBC(false);
}
