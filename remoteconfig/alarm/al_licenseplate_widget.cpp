/*
 * Loads, edits and saves the licence plate recognition settings of one channel, using the controls
 * of an AL_ItemWidgetFactory item. Loading asks the device for the settings if it supports them,
 * and refreshFromStore copies the texts held in RemoteConfigStore into the schedule columns,
 * combos and sliders. Saving goes the other way: the rectangle on the overlay and the state of the
 * controls become one attribute text that is sent to the device. Combo indexes are used directly
 * as stored numbers in both directions, so the order of the combo entries is part of the format.
 */
#include "al_licenseplate_widget.h"

#include "al_itemwidgetfactory.h"
#include "analysisoverlay.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

constexpr int kGetVehicleAnalysis = 1404;
constexpr int kSetVehicleAnalysis = 1405;

} // namespace

AL_LicensePlate_Widget::AL_LicensePlate_Widget(QWidget *parent)
    : SmartPageFrame(parent, {AL_ItemWidgetFactory::Plate, QT_TR_NOOP("License Plate Recognition"), true, true, 2})
{
}

void AL_LicensePlate_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    // The login handle is handed over first. If the capabilities are missing or lack vehicle
    // analysis, no get request follows.
    beginRequests(loginHandle);
    if (m_deviceCap && m_deviceCap->VehicleAnalysis)
        requestGet(kGetVehicleAnalysis);
}

bool AL_LicensePlate_Widget::hasControls() const
{
    // Refresh, defaults and save all ask this before using the controls, so a control they come to
    // rely on should be added here.
    return item && item->enableCombo && item->detectionModeCombo && item->lightAlarmCombo && item->audioAlarmCombo &&
           item->alarmDurationSlider && item->showWarningLineCheck && item->strongLightSlider;
}

void AL_LicensePlate_Widget::refreshFromStore()
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    // A rectangle is two corner points. With any other count the points from before are kept.
    if (storedNumber(s.m_LineCoordinatesNum_va) == 2)
        parseTwoPointText(s.m_LineCoordinates_va, &storedPoints[0], &storedPoints[1]);
    // The order matches the table columns: entry 0 is recognition in column 1, entry 1 is light in
    // column 2, entry 2 is audio in column 3. Column 0 holds the slot numbers.
    const QPair<const QString *, const QString *> periods[] = {{&s.m_AnalysisPeriod_va, &s.m_AnalysisPeriodNum_va},
                                                               {&s.m_LightAlarmPeriod_va, &s.m_LightAlarmPeriodNum_va},
                                                               {&s.m_AudioAlarmPeriod_va, &s.m_AudioAlarmPeriodNum_va}};
    for (int column = 1; column <= 3; ++column) {
        // A count of 0 leaves the column as it is; it is not cleared.
        const int count = storedNumber(*periods[column - 1].second);
        if (count > 0)
            fillSlotColumnFromPeriods(item, *periods[column - 1].first, count, column);
    }
    if (!hasControls())
        return;
    item->enableCombo->setCurrentIndex(storedNumber(s.m_Enable_va));
    item->detectionModeCombo->setCurrentIndex(storedNumber(s.m_VirtualLoopEnable_va));
    item->lightAlarmCombo->setCurrentIndex(storedNumber(s.m_LightAlarmEnable_va));
    item->audioAlarmCombo->setCurrentIndex(storedNumber(s.m_AudioAlarmEnable_va));
    item->alarmDurationSlider->setValue(storedNumber(s.m_AlarmTime_va));
    item->showWarningLineCheck->setChecked(storedNumber(s.m_ShowAlarmLine_va) != 0);
    const QStringList range = s.m_StrongLightSupprSensRange_va.split(QLatin1Char(','));
    // The range must be set before the value, because a slider cuts a value to its current range.
    // With 1 to 100 still in place, a stored 120 would end up as 100 even if the device's range
    // were "0,200". A text without two parts keeps the old range.
    if (range.size() >= 2)
        item->strongLightSlider->setRange(storedNumber(range[0]), storedNumber(range[1]));
    item->strongLightSlider->setValue(storedNumber(s.m_StrongLightSupprSens_va));
}

void AL_LicensePlate_Widget::onDefaultBtnClicked()
{
    if (!hasControls())
        return;
    // Changes just the controls and the drawn area; nothing is sent until the settings are saved.
    // Index 1 of the detection mode is coil mode.
    item->enableCombo->setCurrentIndex(0);
    item->detectionModeCombo->setCurrentIndex(1);
    item->lightAlarmCombo->setCurrentIndex(0);
    item->audioAlarmCombo->setCurrentIndex(0);
    item->alarmDurationSlider->setValue(30);
    // Written by hand as well, because a slider already at 30 emits no change that could update
    // the field.
    item->alarmDurationEdit->setText(QStringLiteral("30"));
    item->showWarningLineCheck->setChecked(true);
    const QString strong = RemoteConfigStore::instance().m_DefStrongLightSupprSens_va;
    // The device's own default is used if the store has one, otherwise 50. The slider still limits
    // either to its current range.
    item->strongLightSlider->setValue(strong.isEmpty() ? 50 : storedNumber(strong));
    if (AnalysisOverlay *shapes = item->overlay())
        shapes->setDefaultPlateArea();
}

QByteArray AL_LicensePlate_Widget::configText(const QString &coordinates) const
{
    // Each timeSlotListText call returns the period list of one column and fills in its count. All
    // three must run before the text is put together.
    int analysisCount = 0, lightCount = 0, audioCount = 0;
    const QString analysis = item->timeSlotListText(1, &analysisCount);
    const QString light = item->timeSlotListText(2, &lightCount);
    const QString audio = item->timeSlotListText(3, &audioCount);
    // The arguments must follow the placeholders exactly, 17 in all, since a swapped number and
    // text would not be caught at run time. The point count is fixed at 2, the same count
    // refreshFromStore expects before it reads the corners.
    const QString text = QString::asprintf(
        "<VehicleAnalysis\r\nEnable=\"%d\"\r\nVirtualLoopEnable=\"%d\"\r\nAnalysisPeriodNum=\"%d\"\r\n"
        "AnalysisPeriod=\"%s\"\r\nLightAlarmEnable=\"%d\"\r\nLightAlarmPeriodNum=\"%d\"\r\nLightAlarmPeriod=\"%s\"\r\n"
        "AudioAlarmEnable=\"%d\"\r\nAudioAlarmPeriodNum=\"%d\"\r\nAudioAlarmPeriod=\"%s\"\r\nAlarmTime=\"%d\"\r\n"
        "ShowAlarmLine=\"%d\"\r\nVideoResolution=\"%s\"\r\nMaxCoordinateCapability=\"%d\"\r\n"
        "LineCoordinatesNum=\"%d\"\r\nLineCoordinates=\"%s\"\r\nStrongLightSupprSens=\"%d\"\r\n/>\r\n",
        comboIndex(item->enableCombo), comboIndex(item->detectionModeCombo), analysisCount, qUtf8Printable(analysis),
        comboIndex(item->lightAlarmCombo), lightCount, qUtf8Printable(light), comboIndex(item->audioAlarmCombo),
        audioCount, qUtf8Printable(audio), item->alarmDurationSlider->value(),
        item->showWarningLineCheck->isChecked() ? 1 : 0, kPlaneText, 4, 2, qUtf8Printable(coordinates),
        item->strongLightSlider->value());
    return text.toUtf8();
}

void AL_LicensePlate_Widget::onSaveBtnClicked()
{
    // The preview is checked too, because the overlay is used below without a test of its own.
    if (!hasControls() || !item->previewView())
        return;
    const QString coordinates = planeRectangleText(item->overlay()->m_plateStart, item->overlay()->m_plateEnd);
    // The corners are remembered before sending, whatever the result turns out to be.
    parseTwoPointText(coordinates, &storedPoints[0], &storedPoints[1]);
    // The text is a temporary that lives until this call returns, so the pointer is valid just for
    // its duration.
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(
        m_loginHandle, kSetVehicleAnalysis, configText(coordinates).constData(), m_channel);
    // A negative result means failure. The drawn area is then left on the preview, so the user can
    // save again without redrawing; the result is shown in both cases.
    if (result >= 0)
        item->overlay()->clearPlateArea();
    showSaveResult(result);
}
