/*
 * Shows and saves the humanoid rules for a region and for a crossing line, each on its own tab,
 * with an older or a newer layout picked per tab from the device capabilities. A refresh copies
 * RemoteConfigStore into the controls of one tab; on the newer layout it also fills the linkage
 * switches and their time-slot columns. Save starts from the open tab: a newer one sends its rule
 * and then the linkage, otherwise both rules go out in a single document. The capability copy
 * decides what is requested, shown and sent, so these three paths have to test the same flags.
 */
#include "al_humandetregioncross_widget.h"

#include "al_itemwidgetfactory.h"
#include "analysisoverlay.h"
#include "asciitime.h"
#include "humanoidlinkage.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>

namespace {

constexpr int kGetRegionCross = 1402;
constexpr int kSetRegionCross = 1403;
constexpr int kGetLinkage = 1522;
constexpr int kSetLinkage = 1523;

// Expands the shared field list once per rule, so that for the region Enable becomes
// &s.m_Enable_sc_rd and for the crossing &s.m_Enable_sc_cbd. The initialisation is positional: the
// order of REGION_RULE_FIELDS must match the member order of RegionRuleTexts. The result holds
// addresses inside the store, not copies, so it shows whatever the store contains when it is read.
RegionRuleTexts storedDetection(bool region)
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    if (region) {
#define DETECTION_REGION(n) &s.m_##n##_sc_rd,
        return RegionRuleTexts{REGION_RULE_FIELDS(DETECTION_REGION)};
#undef DETECTION_REGION
    }
#define DETECTION_CROSS(n) &s.m_##n##_sc_cbd,
    return RegionRuleTexts{REGION_RULE_FIELDS(DETECTION_CROSS)};
#undef DETECTION_CROSS
}

// Null entries are skipped, so a caller can list controls that the item at hand was built without.
void showAll(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets) {
        if (w)
            w->setVisible(visible);
    }
}

} // namespace

AL_HumanDetRegionCross_Widget::AL_HumanDetRegionCross_Widget(QWidget *parent)
    : RegionCrossFrame(parent, QT_TR_NOOP("Humanoid detection"))
{
}

// The rules are requested for every device with a capability copy. The linkage is requested only
// if at least one of its sections (tracking, red-and-blue light, push) applies, the same three
// conditions that refreshLinkage and linkageText test.
void AL_HumanDetRegionCross_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    if (!m_deviceCap)
        return;
    requestGet(kGetRegionCross);
    if (m_deviceCap->iot_ptz_track || m_deviceCap->SUPPORT_IOALARM || pushShown())
        requestConfigEx(kGetLinkage);
}

// Push needs both the capability flag and device type 101. Request, display and save all ask this
// method, which keeps them in agreement; a null capability copy counts as no push.
bool AL_HumanDetRegionCross_Widget::pushShown() const
{
    return m_deviceCap && m_deviceCap->OfflinePushMsg && devMType() == 101;
}

// Dereferences the capability copy without a test, so callers must have checked it first, as the
// refresh, Default and Save entry points do.
bool AL_HumanDetRegionCross_Widget::variantB(bool region) const
{
    return region ? m_deviceCap->RegionDet_V1 : m_deviceCap->CrossDet_V1;
}

void AL_HumanDetRegionCross_Widget::buildGroupContent(QHBoxLayout *box)
{
    if (!m_deviceCap)
        return;
    const DeviceCapability &cap = *m_deviceCap;
    // The layouts are chosen independently, so a newer region tab can stand beside an older
    // crossing tab. The last two arguments are true when the device has the rule in either form.
    buildTabs(box, cap.RegionDet_V1 ? AL_ItemWidgetFactory::RegionB : AL_ItemWidgetFactory::RegionA,
              cap.CrossDet_V1 ? AL_ItemWidgetFactory::CrossB : AL_ItemWidgetFactory::CrossA,
              cap.RegionDetection || cap.RegionDet_V1, cap.CrossBoundaryDetection || cap.CrossDet_V1);
}

void AL_HumanDetRegionCross_Widget::onRefreshUI(int tab)
{
    if (!m_deviceCap)
        return;
    refreshPage([this, tab] {
        // With any other number, such as the -1 of the overload without arguments, refreshPage
        // still runs but no tab is filled.
        if (tab == 0 || tab == 1)
            refreshTab(tab == 0);
    });
}

// Reads the stored shape first for both layouts, then splits: the newer layout is filled by
// fillRule and refreshLinkage and is finished there, while the older one is filled control by
// control below.
void AL_HumanDetRegionCross_Widget::refreshTab(bool region)
{
    const RegionRuleTexts d = storedDetection(region);
    readStoredShape(region, d);
    AL_ItemWidgetFactory *it = region ? regionItem : crossItem;
    if (variantB(region)) {
        fillRule(region, d);
        if (it->timeSlotTable)
            refreshLinkage(it);
        return;
    }
    // The older layout is filled only if the device reports that rule and the item has the span
    // edits and the duration slider, which are dereferenced further down.
    if (!(region ? m_deviceCap->RegionDetection : m_deviceCap->CrossBoundaryDetection) || !it->alarmStartEdit ||
        !it->alarmEndEdit || !it->alarmDurationSlider)
        return;
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    it->enableCombo->setCurrentIndex(ruleNumber(d.Enable));
    it->directionCombo->setCurrentIndex(ruleNumber(d.DetectionAttr));
    it->setSensitivityValue(ruleNumber(d.DetectionSens));
    const std::string &start = region ? s.m_LightAudioAlarmStartTime_sc_rd : s.m_LightAudioAlarmStartTime_sc_cbd;
    const std::string &end = region ? s.m_LightAudioAlarmEndTime_sc_rd : s.m_LightAudioAlarmEndTime_sc_cbd;
    for (const auto &edit : {qMakePair(it->alarmStartEdit, &start), qMakePair(it->alarmEndEdit, &end)}) {
        QString time = ruleText(edit.second);
        // Works on a copy, so the stored text stays as it was. The format "hh:mm:ss" needs two
        // digits per field; a text that still does not parse gives an invalid QTime, which setTime
        // ignores, leaving the former time in the edit.
        normalizeTimeText(time);
        edit.first->setTime(QTime::fromString(time, QStringLiteral("hh:mm:ss")));
    }
    it->lightAlarmCombo->setCurrentIndex(ruleNumber(d.LightAlarmEnable));
    it->audioAlarmCombo->setCurrentIndex(ruleNumber(d.AudioAlarmEnable));
    it->alarmDurationSlider->setValue(ruleNumber(region ? &s.m_AlarmTime_sc_rd : &s.m_AlarmTime_sc_cbd));
    it->showIdentifyBoxCheck->setChecked(ruleNumber(d.ShowAlarmCount) != 0);
    it->showWarningLineCheck->setChecked(ruleNumber(d.ShowAlarmLine) != 0);
    // Only a region has a varying number of corners; a crossing line has two ends.
    if (region && it->overlay())
        it->overlay()->setRegionPointCount(cornerCount(d));
    clearShape(region);
}

// Handles push, red-and-blue light and tracking one after the other: the controls of a section are
// shown or hidden by its capability, and its values and table column are filled only when it is
// shown. Expects an item with a time-slot table, which refreshTab checks.
void AL_HumanDetRegionCross_Widget::refreshLinkage(AL_ItemWidgetFactory *it)
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    const bool push = pushShown();
    showAll({it->alarmPushCheck, it->pushArmingLabel, it->pushArmingCombo}, push);
    if (push) {
        it->pushArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_apt);
        it->alarmPushCheck->setChecked(s.m_OfflinePush_hac_ha != 0);
        linkage::fillFromPairs(it, {{&s.m_AlarmStartTime_hac_apt, &s.m_AlarmEndTime_hac_apt, &s.m_AlarmStartTime1_hac_apt,
                                     &s.m_AlarmEndTime1_hac_apt, &s.m_AlarmStartTime2_hac_apt, &s.m_AlarmEndTime2_hac_apt,
                                     &s.m_AlarmStartTime3_hac_apt, &s.m_AlarmEndTime3_hac_apt}},
                               it->pushColumn);
    }
    const bool io = m_deviceCap->SUPPORT_IOALARM;
    showAll({it->redBlueLightCheck, it->redBlueArmingLabel, it->redBlueArmingCombo}, io);
    if (io) {
        it->redBlueArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_ia);
        it->redBlueLightCheck->setChecked(s.m_Enable_hac_ia != 0);
        linkage::fillFromPairs(it, {{&s.m_AlarmStartTime0_hac_ia, &s.m_AlarmEndTime0_hac_ia, &s.m_AlarmStartTime1_hac_ia,
                                     &s.m_AlarmEndTime1_hac_ia, &s.m_AlarmStartTime2_hac_ia, &s.m_AlarmEndTime2_hac_ia,
                                     &s.m_AlarmStartTime3_hac_ia, &s.m_AlarmEndTime3_hac_ia}},
                               it->ioColumn);
    }
    if (!m_deviceCap->iot_ptz_track) {
        showAll({it->humanoidTrackCheck, it->trackArmingLabel, it->trackArmingCombo}, false);
        return;
    }
    it->humanoidTrackCheck->show();
    it->humanoidTrackCheck->setChecked(s.m_Enable_hac_ta != 0);
    const linkage::StoredSlots track = {{&s.m_AlarmStartTime_hac_ta, &s.m_AlarmEndTime_hac_ta, &s.m_AlarmStartTime1_hac_ta,
                                         &s.m_AlarmEndTime1_hac_ta, &s.m_AlarmStartTime2_hac_ta, &s.m_AlarmEndTime2_hac_ta,
                                         &s.m_AlarmStartTime3_hac_ta, &s.m_AlarmEndTime3_hac_ta}};
    // The tracking schedule counts as present only if all eight stored times are non-empty. With
    // seven times filled and one empty, the mode and the column are hidden and only the tracking
    // switch remains; linkageText later reads that visibility and leaves the schedule out of the
    // save too.
    bool complete = true;
    for (const QString *time : track.times)
        complete = complete && !time->isEmpty();
    showAll({it->trackArmingLabel, it->trackArmingCombo}, complete);
    // A negative index means that the table has no tracking column.
    if (it->trackColumn >= 0)
        it->timeSlotTable->setColumnHidden(it->trackColumn, !complete);
    if (complete) {
        it->trackArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_ta);
        linkage::fillFromPairs(it, track, it->trackColumn);
    }
}

void AL_HumanDetRegionCross_Widget::defaultTab(bool region)
{
    AL_ItemWidgetFactory *it = region ? regionItem : crossItem;
    // The newer layout takes its defaults from defaultRule, which is also given the stored rule;
    // the older one gets the fixed values below.
    if (variantB(region)) {
        defaultRule(region, storedDetection(region));
        return;
    }
    if (!it->alarmStartEdit || !it->alarmEndEdit || !it->alarmDurationSlider)
        return;
    it->enableCombo->setCurrentIndex(0);
    it->directionCombo->setCurrentIndex(0);
    it->setSensitivityValue(80);
    // 00:00:00 to 23:59:59 covers the whole day, the latest end an edit with whole seconds can
    // hold.
    it->alarmStartEdit->setTime(QTime(0, 0));
    it->alarmEndEdit->setTime(QTime(23, 59, 59));
    it->lightAlarmCombo->setCurrentIndex(0);
    it->audioAlarmCombo->setCurrentIndex(0);
    it->alarmDurationSlider->setValue(30);
    it->showIdentifyBoxCheck->setChecked(true);
    it->showWarningLineCheck->setChecked(true);
    showDefaultShape(region);
}

void AL_HumanDetRegionCross_Widget::onDefaultBtnClicked()
{
    if (!m_deviceCap)
        return;
    if (onTab(true) && regionItem)
        defaultTab(true);
    else if (onTab(false) && crossItem)
        defaultTab(false);
}

// The layout of the open tab decides, not that of the device as a whole. With a newer region tab
// and an older crossing tab, Save on the crossing tab goes to saveCombined and sends the region
// rule along with it.
void AL_HumanDetRegionCross_Widget::onSaveBtnClicked()
{
    if (!tabWidget || !m_deviceCap)
        return;
    if (onTab(true) && m_deviceCap->RegionDet_V1)
        saveVariantB(true);
    else if (onTab(false) && m_deviceCap->CrossDet_V1)
        saveVariantB(false);
    else
        saveCombined();
}

// Sends two documents in order: the rule, then the linkage, and the second only if the first was
// accepted. One result is shown per click, either the failure of the rule or the outcome of the
// linkage.
void AL_HumanDetRegionCross_Widget::saveVariantB(bool region)
{
    AL_ItemWidgetFactory *it = region ? regionItem : crossItem;
    if (!it->lightDurationSlider || !it->audioTimesSlider)
        return;
    const QStringList lines = QStringList{QStringLiteral("<SmartConfig>")} +
                              ruleLines(region, region ? "RegionDetection" : "CrossBoundaryDetection") +
                              QStringList{QStringLiteral("</SmartConfig>")};
    // The UTF-8 text is a temporary that lives until this call returns, so its pointer must not be
    // kept beyond it.
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(
        m_loginHandle, kSetRegionCross, lines.join(QLatin1Char('\n')).toUtf8().constData(), m_channel);
    if (result < 0) {
        showSaveResult(result);
        return;
    }
    // The rule has been accepted at this point, so the shape is cleared even if the linkage
    // request then fails.
    clearShape(region);
    const QByteArray text = linkageText(it);
    showSaveResult(requestConfigEx(kSetLinkage, text.constData()));
}

// The fourteen attributes of a rule in the combined save. An item without
// an alarm span or duration (a newer tab beside an older one) sends the
// empty span and 0.
QString AL_HumanDetRegionCross_Widget::combinedRule(bool region)
{
    AL_ItemWidgetFactory *rule = region ? regionItem : crossItem;
    int n = 0;
    QString list;
    // The list call also sets n, the number of points, which is sent as LineCoordinatesNum. The
    // text is then parsed back into the page's own points, so building a rule changes the page and
    // the method cannot be const.
    if (region) {
        list = regionListText(&n);
        parseRegionPoints(list, n);
    } else {
        list = lineListText(regionItem->previewView(), &n);
        parseTwoPointText(list, &crossLinePoints[0], &crossLinePoints[1]);
    }
    const QString empty = QStringLiteral("00:00:00");
    // The region sends the corner count of its overlay; a crossing line, or a region without an
    // overlay, sends 2.
    const int corners = region && rule->overlay() ? rule->overlay()->m_regionPointCount : 2;
    const QStringList lines = {
        attributeLine("Enable", comboIndex(rule->enableCombo)),
        attributeLine("DetectionAttr", comboIndex(rule->directionCombo)),
        attributeLine("DetectionSens", rule->sensitivityValue()),
        attributeLine("LightAudioAlarmStartTime", rule->alarmStartEdit ? asciitime::editText(rule->alarmStartEdit) : empty),
        attributeLine("LightAudioAlarmEndTime", rule->alarmEndEdit ? asciitime::editText(rule->alarmEndEdit) : empty),
        attributeLine("LightAlarmEnable", comboIndex(rule->lightAlarmCombo)),
        attributeLine("AudioAlarmEnable", comboIndex(rule->audioAlarmCombo)),
        attributeLine("AlarmTime", rule->alarmDurationSlider ? rule->alarmDurationSlider->value() : 0),
        attributeLine("ShowAlarmCount", checkValue(rule->showIdentifyBoxCheck)),
        attributeLine("ShowAlarmLine", checkValue(rule->showWarningLineCheck)),
        attributeLine("VideoResolution", QString::fromLatin1(kPlaneText)),
        attributeLine("MaxCoordinateCapability", corners),
        attributeLine("LineCoordinatesNum", n),
        attributeLine("LineCoordinates", list),
    };
    return lines.join(QLatin1Char('\n'));
}

void AL_HumanDetRegionCross_Widget::saveCombined()
{
    const QString region = combinedRule(true);
    const QString cross = combinedRule(false);
    const QString text = QStringLiteral("<SmartConfig>\n<RegionDetection\n") + region +
                         QStringLiteral("\n/>\n<CrossBoundaryDetection\n") + cross + QStringLiteral("\n/>\n</SmartConfig>");
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, kSetRegionCross,
                                                                           text.toUtf8().constData(), m_channel);
    // A refused save leaves both shapes as they are; an accepted one clears both, since both rules
    // were in the document.
    if (result >= 0) {
        clearShape(true);
        clearShape(false);
    }
    showSaveResult(result);
}

// Writes a section only for a feature the device has. The flag given to pairAttributes follows the
// stored names: true for tracking and push, whose first pair has no number (AlarmStartTime), false
// for the red-and-blue light, whose pairs start at 0 (AlarmStartTime0).
QByteArray AL_HumanDetRegionCross_Widget::linkageText(AL_ItemWidgetFactory *it) const
{
    using namespace linkage;
    const bool push = pushShown();
    QString text = QStringLiteral("<HumanAlarmConfig>\n");
    if (push)
        text += element("HumanAlarm", {number("OfflinePush", checkValue(it->alarmPushCheck))});
    if (m_deviceCap->iot_ptz_track) {
        // isVisibleTo asks whether the control would show if the item did, so a tab in the
        // background still counts. It is false only where something below the item was hidden, as
        // refreshLinkage does when the stored schedule is incomplete.
        const bool full = it->trackArmingLabel && it->trackArmingCombo && it->trackArmingLabel->isVisibleTo(it) &&
                          it->trackArmingCombo->isVisibleTo(it);
        if (full)
            text += element("TrackAlarm", QList<QPair<QString, QString>>{number("Enable", checkValue(it->humanoidTrackCheck)),
                                                                         number("ScheduleMode", comboIndex(it->trackArmingCombo))}
                                              + pairAttributes(columnTimes(it, it->trackColumn), true));
        else
            text += element("TrackAlarm", {number("Enable", checkValue(it->humanoidTrackCheck))});
    }
    if (push)
        text += element("AlarmPushTime", QList<QPair<QString, QString>>{number("ScheduleMode", comboIndex(it->pushArmingCombo))}
                                             + pairAttributes(columnTimes(it, it->pushColumn), true));
    if (m_deviceCap->SUPPORT_IOALARM)
        text += element("IoAlarm", QList<QPair<QString, QString>>{number("Enable", checkValue(it->redBlueLightCheck)),
                                                                  number("ScheduleMode", comboIndex(it->redBlueArmingCombo))}
                                       + pairAttributes(columnTimes(it, it->ioColumn), false));
    return (text + QStringLiteral("</HumanAlarmConfig>\n")).toUtf8();
}
