/*
 * Fills one page of humanoid alarm controls from RemoteConfigStore and turns the controls back
 * into a HumanAlarmConfig document for Save. Refresh, Default and Save first check that the item
 * has the controls they use. Refresh sets the slider ranges, the switches and then the schedules,
 * while Default takes the switches back from the store and resets schedule columns without sending
 * anything. What is hidden during a refresh matters for the save, because the tracking schedule is
 * written only while its controls are shown.
 */
#include "al_humanoidalarm_widget.h"

#include "al_itemwidgetfactory.h"
#include "humanoidlinkage.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTableWidget>

namespace {

constexpr int kGetHumanoidAlarm = 1522;
constexpr int kSetHumanoidAlarm = 1523;

} // namespace

AL_HumanoidAlarm_Widget::AL_HumanoidAlarm_Widget(QWidget *parent)
    : SmartPageFrame(parent, {AL_ItemWidgetFactory::HumanoidAlarm, QT_TR_NOOP("Humanoid detection"), false, false, 0})
{
}

void AL_HumanoidAlarm_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    // Without the capability copy or its humanoid flag nothing is requested, though beginRequests
    // has already run.
    if (m_deviceCap && m_deviceCap->iot_humanoid_alarm)
        requestConfigEx(kGetHumanoidAlarm);
}

// Guards refresh, Default and Save. A control newly used in one of them without its own test
// belongs in this list, since the code behind the guard dereferences the pointers directly.
bool AL_HumanoidAlarm_Widget::hasControls() const
{
    return item && item->timeSlotTable && item->enableCombo && item->lightAlarmCombo && item->lightDurationSlider &&
           item->lightArmingCombo && item->audioAlarmCombo && item->audioTimesSlider && item->audioArmingCombo &&
           item->pushArmingCombo && item->redBlueArmingCombo && item->trackArmingCombo && item->humanoidTrackCombo &&
           item->humanoidTraceCombo && item->alarmPushCombo && item->redBlueLightCombo;
}

// The eleven values that Default also takes back from the last answer.
void AL_HumanoidAlarm_Widget::applyStoredSwitches()
{
    // Shared by refresh and Default. The schedule modes of push, red-and-blue light and tracking
    // are not set here but in refreshFromStore, so Default leaves those three as they stand.
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    item->enableCombo->setCurrentIndex(s.m_Enable_hac_ha);
    item->setSensitivityValue(s.m_DetectionSens_hac_ha);
    item->lightAlarmCombo->setCurrentIndex(s.m_Enable_hac_la);
    item->lightDurationSlider->setValue(s.m_duration_hac_la);
    item->lightArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_la);
    item->audioAlarmCombo->setCurrentIndex(s.m_Enable_hac_aa);
    item->audioTimesSlider->setValue(s.m_AlarmTimes_hac_aa);
    item->audioArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_aa);
    item->humanoidTrackCombo->setCurrentIndex(s.m_Enable_hac_ta);
    item->humanoidTraceCombo->setCurrentIndex(s.m_AlarmShow_hac_ha);
    item->alarmPushCombo->setCurrentIndex(s.m_OfflinePush_hac_ha);
}

void AL_HumanoidAlarm_Widget::refreshFromStore()
{
    if (!hasControls())
        return;
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    // The ranges come before the values because a QSlider clamps a value to the range it has at
    // that moment. With 0 to 60 in place a stored 45 is kept and a stored 75 becomes 60.
    item->lightDurationSlider->setRange(0, 60);
    item->audioTimesSlider->setRange(0, 10);
    applyStoredSwitches();
    // Light and audible schedules sit in the fixed columns 1 and 2, and configText reads them back
    // from the same numbers. The other schedules use the column index kept in the item.
    linkage::fillFromPairs(item, {{&s.m_AlarmStartTime0_hac_la, &s.m_AlarmEndTime0_hac_la, &s.m_AlarmStartTime1_hac_la,
                          &s.m_AlarmEndTime1_hac_la, &s.m_AlarmStartTime2_hac_la, &s.m_AlarmEndTime2_hac_la,
                          &s.m_AlarmStartTime3_hac_la, &s.m_AlarmEndTime3_hac_la}},
                  1);
    linkage::fillFromPairs(item, {{&s.m_AlarmStartTime0_hac_aa, &s.m_AlarmEndTime0_hac_aa, &s.m_AlarmStartTime1_hac_aa,
                          &s.m_AlarmEndTime1_hac_aa, &s.m_AlarmStartTime2_hac_aa, &s.m_AlarmEndTime2_hac_aa,
                          &s.m_AlarmStartTime3_hac_aa, &s.m_AlarmEndTime3_hac_aa}},
                  2);
    item->pushArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_apt);
    linkage::fillFromPairs(item, {{&s.m_AlarmStartTime_hac_apt, &s.m_AlarmEndTime_hac_apt, &s.m_AlarmStartTime1_hac_apt,
                          &s.m_AlarmEndTime1_hac_apt, &s.m_AlarmStartTime2_hac_apt, &s.m_AlarmEndTime2_hac_apt,
                          &s.m_AlarmStartTime3_hac_apt, &s.m_AlarmEndTime3_hac_apt}},
                  item->pushColumn);

    const bool io = m_deviceCap && m_deviceCap->SUPPORT_IOALARM;
    // The casts give the braced list a single element type; labels and combo boxes are different
    // classes, and the list type could not be deduced from a mixture.
    for (QWidget *w : {static_cast<QWidget *>(item->redBlueArmingLabel), static_cast<QWidget *>(item->redBlueArmingCombo),
                       static_cast<QWidget *>(item->redBlueLightLabel), static_cast<QWidget *>(item->redBlueLightCombo)})
        w->setVisible(io);
    if (io) {
        item->redBlueArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_ia);
        item->redBlueLightCombo->setCurrentIndex(s.m_Enable_hac_ia);
        linkage::fillFromPairs(item, {{&s.m_AlarmStartTime0_hac_ia, &s.m_AlarmEndTime0_hac_ia, &s.m_AlarmStartTime1_hac_ia,
                              &s.m_AlarmEndTime1_hac_ia, &s.m_AlarmStartTime2_hac_ia, &s.m_AlarmEndTime2_hac_ia,
                              &s.m_AlarmStartTime3_hac_ia, &s.m_AlarmEndTime3_hac_ia}},
                      item->ioColumn);
    }

    if (m_deviceCap && m_deviceCap->iot_ptz_track) {
        const linkage::StoredSlots track = {{&s.m_AlarmStartTime_hac_ta, &s.m_AlarmEndTime_hac_ta, &s.m_AlarmStartTime1_hac_ta,
                                    &s.m_AlarmEndTime1_hac_ta, &s.m_AlarmStartTime2_hac_ta, &s.m_AlarmEndTime2_hac_ta,
                                    &s.m_AlarmStartTime3_hac_ta, &s.m_AlarmEndTime3_hac_ta}};
        // One empty time among the eight is enough to hide the tracking mode and its column. The
        // tracking switch is not affected, as it can be saved without a schedule.
        bool complete = true;
        for (const QString *time : track.times)
            complete = complete && !time->isEmpty();
        item->trackArmingLabel->setVisible(complete);
        item->trackArmingCombo->setVisible(complete);
        // A negative column index means that there is no tracking column to hide.
        if (item->trackColumn >= 0)
            item->timeSlotTable->setColumnHidden(item->trackColumn, !complete);
        if (complete) {
            item->trackArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_ta);
            linkage::fillFromPairs(item, track, item->trackColumn);
        }
    } else {
        // Without tracking support the switch goes as well as the schedule controls; a null
        // capability copy also ends up here.
        for (QWidget *w : {static_cast<QWidget *>(item->humanoidTrackLabel),
                           static_cast<QWidget *>(item->humanoidTrackCombo),
                           static_cast<QWidget *>(item->trackArmingLabel), static_cast<QWidget *>(item->trackArmingCombo)})
            w->hide();
    }
}

// Brings the switches back to the stored values, not to fixed ones, and then calls setWholeDay for
// columns 1 to 3, of which 1 is the light and 2 the audible schedule. The device is unchanged
// until Save.
void AL_HumanoidAlarm_Widget::onDefaultBtnClicked()
{
    if (!hasControls())
        return;
    applyStoredSwitches();
    for (int column = 1; column <= 3; ++column)
        setWholeDay(item, column);
}

// Dereferences the controls without testing them, so hasControls must hold before the call.
// AudioAlarm is the one section written unconditionally; with a null capability copy it is the
// only one in the document.
QByteArray AL_HumanoidAlarm_Widget::configText() const
{
    const DeviceCapability *cap = m_deviceCap.get();
    const bool push = cap && cap->OfflinePushMsg && devMType() == 101;
    QString text = QStringLiteral("<HumanAlarmConfig>\n");
    if (cap && cap->iot_ptz_track) {
        // Tests visibility relative to the item, so the answer does not depend on whether the page
        // itself is on screen. If the refresh hid the schedule, only Enable is sent for tracking.
        // The list type is spelled out because a bare braced list cannot be an operand of +.
        if (item->trackArmingLabel->isVisibleTo(item) && item->trackArmingCombo->isVisibleTo(item))
            text += linkage::element("TrackAlarm", QList<QPair<QString, QString>>{linkage::number("Enable", comboIndex(item->humanoidTrackCombo)),
                                                                         linkage::number("ScheduleMode", comboIndex(item->trackArmingCombo))}
                                              + linkage::pairAttributes(linkage::columnTimes(item, item->trackColumn), true));
        else
            text += linkage::element("TrackAlarm", {linkage::number("Enable", comboIndex(item->humanoidTrackCombo))});
    }
    if (push) {
        text += linkage::element("HumanAlarm", {linkage::number("Enable", comboIndex(item->enableCombo)),
                                       linkage::number("DetectionSens", item->sensitivityValue()),
                                       linkage::number("OfflinePush", comboIndex(item->alarmPushCombo)),
                                       linkage::number("AlarmShow", comboIndex(item->humanoidTraceCombo))});
        // Column 1 is the one that the refresh filled with the light schedule; a change of column
        // has to be made in both places.
        text += linkage::element("LightAlarm", QList<QPair<QString, QString>>{linkage::number("Enable", comboIndex(item->lightAlarmCombo)),
                                                                     linkage::number("duration", item->lightDurationSlider->value()),
                                                                     linkage::number("ScheduleMode", comboIndex(item->lightArmingCombo))}
                                          + linkage::pairAttributes(linkage::columnTimes(item, 1), false));
    }
    text += linkage::element("AudioAlarm", QList<QPair<QString, QString>>{linkage::number("Enable", comboIndex(item->audioAlarmCombo)),
                                                                 linkage::number("AlarmTimes", item->audioTimesSlider->value()),
                                                                 linkage::number("ScheduleMode", comboIndex(item->audioArmingCombo))}
                                      + linkage::pairAttributes(linkage::columnTimes(item, 2), false));
    // The last argument is true here and for tracking, whose stored first pair has no number, and
    // false for the light, audible and red-and-blue schedules, whose pairs are numbered from 0.
    if (push)
        text += linkage::element("AlarmPushTime", QList<QPair<QString, QString>>{linkage::number("ScheduleMode", comboIndex(item->pushArmingCombo))}
                                             + linkage::pairAttributes(linkage::columnTimes(item, item->pushColumn), true));
    if (cap && cap->SUPPORT_IOALARM)
        text += linkage::element("IoAlarm", QList<QPair<QString, QString>>{linkage::number("Enable", comboIndex(item->redBlueLightCombo)),
                                                                  linkage::number("ScheduleMode", comboIndex(item->redBlueArmingCombo))}
                                       + linkage::pairAttributes(linkage::columnTimes(item, item->ioColumn), false));
    text += QLatin1String("</HumanAlarmConfig>\n");
    return text.toUtf8();
}

void AL_HumanoidAlarm_Widget::onSaveBtnClicked()
{
    if (!hasControls())
        return;
    // The named array keeps the bytes alive while the request reads them through the plain
    // pointer.
    const QByteArray text = configText();
    showSaveResult(requestConfigEx(kSetHumanoidAlarm, text.constData()));
}
