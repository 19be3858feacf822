/*
 * Carries a face detection rule between the device, the settings store and the page's controls.
 * getRemoteConfigCmd asks for the rule, refreshFromStore copies the stored texts into the
 * controls, and onSaveBtnClicked has configText turn the controls back into a document and sends
 * it. The rectangle takes its own path: the overlay holds the drawn one, storedPoints the last
 * known one, and a save writes the rectangle it sends into storedPoints first.
 */
#include "al_facerec_widget.h"

#include "al_itemwidgetfactory.h"
#include "analysisoverlay.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

constexpr int kGetFaceRecognition = 1407;
constexpr int kSetFaceRecognition = 1408;

} // namespace

// QT_TR_NOOP marks the title for the translation files but passes it on untranslated.
AL_FaceRec_Widget::AL_FaceRec_Widget(QWidget *parent)
    : SmartPageFrame(parent, {AL_ItemWidgetFactory::Face, QT_TR_NOOP("Face recognition"), true, true, 2})
{
}

void AL_FaceRec_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    // Runs for a device without the feature too; then no request follows.
    beginRequests(loginHandle);
    if (m_deviceCap && m_deviceCap->FaceAnalysis)
        requestGet(kGetFaceRecognition);
}

void AL_FaceRec_Widget::refreshFromStore()
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    // The rectangle is given by two opposite corners. With another count the earlier storedPoints
    // stay.
    if (storedNumber(s.m_LineCoordinatesNum_hfr) == 2)
        parseTwoPointText(s.m_LineCoordinates_hfr, &storedPoints[0], &storedPoints[1]);
    // The position in this array gives the table column: 1 analysis, 2 light alarm, 3 audio alarm.
    // configText reads the same columns, so the two must change together.
    const QPair<const QString *, const QString *> periods[] = {{&s.m_AnalysisPeriod_hfr, &s.m_AnalysisPeriodNum_hfr},
                                                               {&s.m_LightAlarmPeriod_hfr, &s.m_LightAlarmPeriodNum_hfr},
                                                               {&s.m_AudioAlarmPeriod_hfr, &s.m_AudioAlarmPeriodNum_hfr}};
    for (int column = 1; column <= 3; ++column) {
        // A count of zero leaves the column as it is, so old slots are not wiped here.
        const int count = storedNumber(*periods[column - 1].second);
        if (count > 0)
            fillSlotColumnFromPeriods(item, *periods[column - 1].first, count, column);
    }
    if (!item || !item->enableCombo || !item->hasSensitivity() || !item->lightAlarmCombo || !item->audioAlarmCombo ||
        !item->alarmDurationSlider || !item->showIdentifyBoxCheck || !item->showWarningLineCheck)
        return;
    // The stored numbers serve directly as combo indexes, and configText sends the indexes back.
    // Reordering the entries of a combo would therefore change what is sent.
    item->enableCombo->setCurrentIndex(storedNumber(s.m_Enable_hfr));
    item->setSensitivityValue(storedNumber(s.m_DetectionSens_hfr));
    item->lightAlarmCombo->setCurrentIndex(storedNumber(s.m_LightAlarmEnable_hfr));
    item->audioAlarmCombo->setCurrentIndex(storedNumber(s.m_AudioAlarmEnable_hfr));
    item->alarmDurationSlider->setValue(storedNumber(s.m_AlarmTime_hfr));
    item->showIdentifyBoxCheck->setChecked(storedNumber(s.m_ShowFaceBox_hfr) != 0);
    item->showWarningLineCheck->setChecked(storedNumber(s.m_ShowAlarmLine_hfr) != 0);
}

// Fills in default values without sending them; the device learns of them at the next save. The
// schedule columns and storedPoints are not written here.
void AL_FaceRec_Widget::onDefaultBtnClicked()
{
    if (!item || !item->enableCombo || !item->hasSensitivity() || !item->lightAlarmCombo || !item->audioAlarmCombo ||
        !item->alarmDurationSlider || !item->showIdentifyBoxCheck || !item->showWarningLineCheck)
        return;
    item->enableCombo->setCurrentIndex(0);
    const int sensitivity = storedNumber(RemoteConfigStore::instance().m_DefDetectionSens_hfr);
    // A stored default of 0 counts as not given, and 80 takes its place.
    item->setSensitivityValue(sensitivity == 0 ? 80 : sensitivity);
    item->lightAlarmCombo->setCurrentIndex(0);
    item->audioAlarmCombo->setCurrentIndex(0);
    item->alarmDurationSlider->setValue(10);
    item->alarmDurationEdit->setText(QStringLiteral("10"));
    item->showIdentifyBoxCheck->setChecked(true);
    item->showWarningLineCheck->setChecked(true);
    if (AnalysisOverlay *shapes = item->overlay())
        shapes->setDefaultFaceArea();
}

// Reads the overlay's corners, so a save must call it before clearFaceArea.
QString AL_FaceRec_Widget::rectangleText() const
{
    return planeRectangleText(item->overlay()->m_faceStart, item->overlay()->m_faceEnd);
}

QByteArray AL_FaceRec_Widget::configText(const QString &coordinates) const
{
    // timeSlotListText fills the counts through its pointer. The lists are built ahead of the
    // asprintf call because C++ does not fix the order in which arguments are evaluated, and a
    // count could be read before it is set.
    int analysisCount = 0, lightCount = 0, audioCount = 0;
    const QString analysis = item->timeSlotListText(1, &analysisCount);
    const QString light = item->timeSlotListText(2, &lightCount);
    const QString audio = item->timeSlotListText(3, &audioCount);
    // The arguments must follow the fields of the format one for one. The fixed 4 goes out as
    // MaxCoordinateCapability and the fixed 2 as LineCoordinatesNum, the count refreshFromStore
    // looks for when it takes a rectangle back. asprintf reads %s as UTF-8, hence qUtf8Printable.
    const QString text =
        QString::asprintf("<HumanFaceRecognition\r\nEnable=\"%d\"\r\nDetectionSens=\"%d\"\r\nAnalysisPeriodNum=\"%d\"\r\n"
                          "AnalysisPeriod=\"%s\"\r\nLightAlarmEnable=\"%d\"\r\nLightAlarmPeriodNum=\"%d\"\r\n"
                          "LightAlarmPeriod=\"%s\"\r\nAudioAlarmEnable=\"%d\"\r\nAudioAlarmPeriodNum=\"%d\"\r\n"
                          "AudioAlarmPeriod=\"%s\"\r\nAlarmTime=\"%d\"\r\nShowFaceBox=\"%d\"\r\nShowAlarmLine=\"%d\"\r\n"
                          "VideoResolution=\"%s\"\r\nMaxCoordinateCapability=\"%d\"\r\nLineCoordinatesNum=\"%d\"\r\n"
                          "LineCoordinates=\"%s\"\r\n/>\r\n",
                          comboIndex(item->enableCombo), item->sensitivityValue(), analysisCount,
                          qUtf8Printable(analysis), comboIndex(item->lightAlarmCombo), lightCount,
                          qUtf8Printable(light), comboIndex(item->audioAlarmCombo), audioCount, qUtf8Printable(audio),
                          item->alarmDurationSlider->value(), item->showIdentifyBoxCheck->isChecked() ? 1 : 0,
                          item->showWarningLineCheck->isChecked() ? 1 : 0, kPlaneText, 4, 2,
                          qUtf8Printable(coordinates));
    return text.toUtf8();
}

void AL_FaceRec_Widget::onSaveBtnClicked()
{
    if (!item || !item->enableCombo || !item->hasSensitivity() || !item->lightAlarmCombo || !item->audioAlarmCombo ||
        !item->alarmDurationSlider || !item->showIdentifyBoxCheck || !item->showWarningLineCheck ||
        !item->previewView())
        return;
    const QString coordinates = rectangleText();
    // Done before the send, so the page still knows the rectangle once the overlay is cleared. A
    // failed send does not undo it.
    parseTwoPointText(coordinates, &storedPoints[0], &storedPoints[1]);
    const int64_t result =
        RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, kSetFaceRecognition,
                                                         configText(coordinates).constData(), m_channel);
    // A negative result means failure; the drawing then stays for another try.
    if (result >= 0)
        item->overlay()->clearFaceArea();
    showSaveResult(result);
}
