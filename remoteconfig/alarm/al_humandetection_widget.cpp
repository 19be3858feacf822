/*
 * Carries a humanoid detection rule between the settings store, the controls and the device, with
 * no area to draw. refreshFromStore and onDefaultBtnClicked fill the same controls, one from the
 * current values and the other mostly from the device's defaults; configText reads them back and
 * onSaveBtnClicked hands the document to saveConfig. The store keeps these values as std::string,
 * so they pass through humanNumber or applyRange on the way in.
 */
#include "al_humandetection_widget.h"

#include "al_itemwidgetfactory.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTableWidget>

namespace {

// The get number is the higher of the two here, so the pair must not be swapped to match a
// get-then-set order.
constexpr int kGetHumanForm = 1417;
constexpr int kSetHumanForm = 1416;

// "min,max" sets the slider's range; a text without a comma leaves it.
void applyRange(QSlider *slider, const std::string &range)
{
    // "5,60" gives a slider from 5 to 60; parts after the second are ignored. Qt moves the
    // slider's current value into the new range, so a value should be set after this call.
    const QStringList parts = QString::fromStdString(range).split(QLatin1Char(','));
    if (parts.size() > 1)
        slider->setRange(storedNumber(parts[0]), storedNumber(parts[1]));
}

int humanNumber(const std::string &text)
{
    return storedNumber(QString::fromStdString(text));
}

} // namespace

AL_HumanDetection_Widget::AL_HumanDetection_Widget(QWidget *parent)
    : SmartPageFrame(parent, {AL_ItemWidgetFactory::Human, QT_TR_NOOP("Humanoid detection"), false, false, 0})
{
}

void AL_HumanDetection_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    // Comes before the capability test, so it also runs when no request follows.
    beginRequests(loginHandle);
    if (m_deviceCap && m_deviceCap->HumanFormDet_V1)
        requestGet(kGetHumanForm);
}

// The one guard for refresh, default and save: a control newly used by any of them has to be added
// here, since they use the pointers without further tests.
bool AL_HumanDetection_Widget::hasControls() const
{
    return item && item->enableCombo && item->hasSensitivity() && item->lightAlarmCombo && item->lightDurationSlider &&
           item->lightArmingCombo && item->audioAlarmCombo && item->audioTimesSlider && item->audioArmingCombo &&
           item->showIdentifyBoxCheck && item->timeSlotTable;
}

void AL_HumanDetection_Widget::refreshFromStore()
{
    if (!hasControls())
        return;
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    item->enableCombo->setCurrentIndex(humanNumber(s.m_Enable_sc_hfd));
    item->setSensitivityValue(humanNumber(s.m_DetectionSens_sc_hfd));
    item->lightAlarmCombo->setCurrentIndex(humanNumber(s.m_LightAlarmEnable_sc_hfd));
    applyRange(item->lightDurationSlider, s.m_DefLightdurationRange_sc_hfd);
    item->lightDurationSlider->setValue(humanNumber(s.m_Lightduration_sc_hfd));
    item->lightArmingCombo->setCurrentIndex(humanNumber(s.m_LightScheduleMode_sc_hfd));
    item->audioAlarmCombo->setCurrentIndex(humanNumber(s.m_AudioAlarmEnable_sc_hfd));
    // The range first: a stored count above the slider's first maximum stays as stored.
    applyRange(item->audioTimesSlider, s.m_DefAudioAlarmTimesRange_sc_hfd);
    item->audioTimesSlider->setValue(humanNumber(s.m_AudioAlarmTimes_sc_hfd));
    item->audioArmingCombo->setCurrentIndex(humanNumber(s.m_AudioScheduleMode_sc_hfd));
    // An empty text means the device did not report the setting. The check box is then hidden, and
    // the two slot columns take the room, 230 wide each instead of 180.
    const bool showCount = !s.m_ShowAlarmCount_sc_hfd.empty();
    // Despite its name the box carries ShowAlarmCount on this page. Hiding it does not clear its
    // state, and configText reads that state either way.
    item->showIdentifyBoxCheck->setVisible(showCount);
    if (showCount)
        item->showIdentifyBoxCheck->setChecked(humanNumber(s.m_ShowAlarmCount_sc_hfd) != 0);
    for (int column : {1, 2})
        item->setSlotColumnWidth(column, showCount ? 180 : 230);
    // This page has two schedules: light in column 1 and audio in column 2, as in configText. A
    // count of zero leaves its column untouched.
    const int lightCount = humanNumber(s.m_LightAlarmPeriodNum_sc_hfd);
    if (lightCount > 0)
        fillSlotColumnFromPeriods(item, QString::fromStdString(s.m_LightAlarmPeriod_sc_hfd), lightCount, 1);
    const int audioCount = humanNumber(s.m_AudioAlarmPeriodNum_sc_hfd);
    if (audioCount > 0)
        fillSlotColumnFromPeriods(item, QString::fromStdString(s.m_AudioAlarmPeriod_sc_hfd), audioCount, 2);
}

// Relies on defaults already in the store, so an answer must have been stored for them to mean
// anything. Nothing is sent until a save.
void AL_HumanDetection_Widget::onDefaultBtnClicked()
{
    if (!hasControls())
        return;
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    item->enableCombo->setCurrentIndex(humanNumber(s.m_DefEnable_sc_hfd));
    item->showIdentifyBoxCheck->setChecked(true);
    item->setSensitivityValue(humanNumber(s.m_DefDetectionSens_sc_hfd));
    item->lightAlarmCombo->setCurrentIndex(humanNumber(s.m_DefLightAlarmEnable_sc_hfd));
    // The slider's range is not set here: Qt holds the default within the range the last refresh
    // gave it.
    item->lightDurationSlider->setValue(humanNumber(s.m_DefLightduration_sc_hfd));
    item->lightArmingCombo->setCurrentIndex(humanNumber(s.m_DefLightScheduleMode_sc_hfd));
    item->audioAlarmCombo->setCurrentIndex(humanNumber(s.m_DefAudioAlarmEnable_sc_hfd));
    item->audioTimesSlider->setValue(humanNumber(s.m_DefAudioAlarmTimes_sc_hfd));
    item->audioArmingCombo->setCurrentIndex(humanNumber(s.m_DefAudioScheduleMode_sc_hfd));
    // Both schedules are reset along with the controls, so the periods entered before are
    // replaced.
    setWholeDay(item, 1);
    setWholeDay(item, 2);
}

QByteArray AL_HumanDetection_Widget::configText() const
{
    // The counts are set through the pointers, so both calls must be finished before asprintf
    // takes the counts as arguments.
    int lightCount = 0, audioCount = 0;
    const QString light = item->timeSlotListText(1, &lightCount);
    const QString audio = item->timeSlotListText(2, &audioCount);
    // Values are matched to the fields by position alone, so a field added to the text needs its
    // argument at the same place. Combo boxes go out as their index and the check box as 1 or 0.
    const QString text = QString::asprintf(
        "<HumanFormDetection\r\nEnable=\"%d\"\r\nShowAlarmCount=\"%d\"\r\nDetectionSens=\"%d\"\r\n"
        "LightAlarmEnable=\"%d\"\r\nLightduration=\"%d\"\r\nLightScheduleMode=\"%d\"\r\nLightAlarmPeriodNum=\"%d\"\r\n"
        "LightAlarmPeriod=\"%s\"\r\nAudioAlarmEnable=\"%d\"\r\nAudioAlarmTimes=\"%d\"\r\nAudioScheduleMode=\"%d\"\r\n"
        "AudioAlarmPeriodNum=\"%d\"\r\nAudioAlarmPeriod=\"%s\"\r\n/>\r\n",
        comboIndex(item->enableCombo), item->showIdentifyBoxCheck->isChecked() ? 1 : 0, item->sensitivityValue(),
        comboIndex(item->lightAlarmCombo), item->lightDurationSlider->value(), comboIndex(item->lightArmingCombo),
        lightCount, qUtf8Printable(light), comboIndex(item->audioAlarmCombo), item->audioTimesSlider->value(),
        comboIndex(item->audioArmingCombo), audioCount, qUtf8Printable(audio));
    return text.toUtf8();
}

void AL_HumanDetection_Widget::onSaveBtnClicked()
{
    if (!hasControls())
        return;
    // There is no drawing to clear and no stored corner to update, so the document is the whole of
    // the save.
    saveConfig(kSetHumanForm, configText());
}
