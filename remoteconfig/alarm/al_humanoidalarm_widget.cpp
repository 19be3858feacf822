#include "al_humanoidalarm_widget.h"

#include "al_itemwidgetfactory.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTableWidget>

namespace {

constexpr int kGetHumanoidAlarm = 1522;
constexpr int kSetHumanoidAlarm = 1523;

// The four stored start/end pairs of one schedule.
struct StoredSlots
{
    const QString *times[8];   // start 0, end 0, ... start 3, end 3
};

// The pairs a schedule shows: all but those whose both ends read 00:00:00.
void fillFromPairs(AL_ItemWidgetFactory *item, const StoredSlots &stored, int column)
{
    QStringList starts, ends;
    for (int i = 0; i < 4; ++i) {
        const QString &start = *stored.times[2 * i];
        const QString &end = *stored.times[2 * i + 1];
        if (start == QLatin1String("00:00:00") && end == QLatin1String("00:00:00"))
            continue;
        starts << start;
        ends << end;
    }
    if (column >= 0)
        SmartPageFrame::fillSlotColumn(item, starts, ends, starts.size(), column);
}

// The eight start/end texts of a column's rows; a missing column or row reads 00:00:00.
QStringList columnTimes(const AL_ItemWidgetFactory *item, int column)
{
    QStringList times = column >= 0 ? item->timeSlotBoundsText(column, 4).split(QLatin1Char(',')) : QStringList();
    times = times.mid(0, 8);
    while (times.size() < 8)
        times << QStringLiteral("00:00:00");
    return times;
}

// name="value" lines of one element, each ended by a line feed.
QString element(const char *name, const QList<QPair<QString, QString>> &attributes)
{
    QString text = QLatin1Char('<') + QLatin1String(name) + QLatin1Char('\n');
    for (const auto &a : attributes)
        text += a.first + QLatin1String("=\"") + a.second + QLatin1String("\"\n");
    return text + QLatin1String("/>\n");
}

// The eight pair attributes: "AlarmStartTime0"... or, digitless first, "AlarmStartTime".
QList<QPair<QString, QString>> pairAttributes(const QStringList &times, bool digitlessFirst)
{
    QList<QPair<QString, QString>> attributes;
    for (int i = 0; i < 4; ++i) {
        const QString suffix = i == 0 && digitlessFirst ? QString() : QString::number(i);
        attributes << qMakePair(QStringLiteral("AlarmStartTime") + suffix, times[2 * i])
                   << qMakePair(QStringLiteral("AlarmEndTime") + suffix, times[2 * i + 1]);
    }
    return attributes;
}

QPair<QString, QString> number(const char *name, int value)
{
    return qMakePair(QString::fromLatin1(name), QString::number(value));
}

} // namespace

AL_HumanoidAlarm_Widget::AL_HumanoidAlarm_Widget(QWidget *parent)
    : SmartPageFrame(parent, {AL_ItemWidgetFactory::HumanoidAlarm, QT_TR_NOOP("Humanoid detection"), false, false, 0})
{
}

void AL_HumanoidAlarm_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    if (m_deviceCap && m_deviceCap->iot_humanoid_alarm)
        requestConfigEx(kGetHumanoidAlarm);
}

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
    item->lightDurationSlider->setRange(0, 60);
    item->audioTimesSlider->setRange(0, 10);
    applyStoredSwitches();
    fillFromPairs(item, {{&s.m_AlarmStartTime0_hac_la, &s.m_AlarmEndTime0_hac_la, &s.m_AlarmStartTime1_hac_la,
                          &s.m_AlarmEndTime1_hac_la, &s.m_AlarmStartTime2_hac_la, &s.m_AlarmEndTime2_hac_la,
                          &s.m_AlarmStartTime3_hac_la, &s.m_AlarmEndTime3_hac_la}},
                  1);
    fillFromPairs(item, {{&s.m_AlarmStartTime0_hac_aa, &s.m_AlarmEndTime0_hac_aa, &s.m_AlarmStartTime1_hac_aa,
                          &s.m_AlarmEndTime1_hac_aa, &s.m_AlarmStartTime2_hac_aa, &s.m_AlarmEndTime2_hac_aa,
                          &s.m_AlarmStartTime3_hac_aa, &s.m_AlarmEndTime3_hac_aa}},
                  2);
    item->pushArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_apt);
    fillFromPairs(item, {{&s.m_AlarmStartTime_hac_apt, &s.m_AlarmEndTime_hac_apt, &s.m_AlarmStartTime1_hac_apt,
                          &s.m_AlarmEndTime1_hac_apt, &s.m_AlarmStartTime2_hac_apt, &s.m_AlarmEndTime2_hac_apt,
                          &s.m_AlarmStartTime3_hac_apt, &s.m_AlarmEndTime3_hac_apt}},
                  item->pushColumn);

    const bool io = m_deviceCap && m_deviceCap->SUPPORT_IOALARM;
    for (QWidget *w : {static_cast<QWidget *>(item->redBlueArmingLabel), static_cast<QWidget *>(item->redBlueArmingCombo),
                       static_cast<QWidget *>(item->redBlueLightLabel), static_cast<QWidget *>(item->redBlueLightCombo)})
        w->setVisible(io);
    if (io) {
        item->redBlueArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_ia);
        item->redBlueLightCombo->setCurrentIndex(s.m_Enable_hac_ia);
        fillFromPairs(item, {{&s.m_AlarmStartTime0_hac_ia, &s.m_AlarmEndTime0_hac_ia, &s.m_AlarmStartTime1_hac_ia,
                              &s.m_AlarmEndTime1_hac_ia, &s.m_AlarmStartTime2_hac_ia, &s.m_AlarmEndTime2_hac_ia,
                              &s.m_AlarmStartTime3_hac_ia, &s.m_AlarmEndTime3_hac_ia}},
                      item->ioColumn);
    }

    if (m_deviceCap && m_deviceCap->iot_ptz_track) {
        const StoredSlots track = {{&s.m_AlarmStartTime_hac_ta, &s.m_AlarmEndTime_hac_ta, &s.m_AlarmStartTime1_hac_ta,
                                    &s.m_AlarmEndTime1_hac_ta, &s.m_AlarmStartTime2_hac_ta, &s.m_AlarmEndTime2_hac_ta,
                                    &s.m_AlarmStartTime3_hac_ta, &s.m_AlarmEndTime3_hac_ta}};
        bool complete = true;
        for (const QString *time : track.times)
            complete = complete && !time->isEmpty();
        item->trackArmingLabel->setVisible(complete);
        item->trackArmingCombo->setVisible(complete);
        if (item->trackColumn >= 0)
            item->timeSlotTable->setColumnHidden(item->trackColumn, !complete);
        if (complete) {
            item->trackArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_ta);
            fillFromPairs(item, track, item->trackColumn);
        }
    } else {
        for (QWidget *w : {static_cast<QWidget *>(item->humanoidTrackLabel),
                           static_cast<QWidget *>(item->humanoidTrackCombo),
                           static_cast<QWidget *>(item->trackArmingLabel), static_cast<QWidget *>(item->trackArmingCombo)})
            w->hide();
    }
}

void AL_HumanoidAlarm_Widget::onDefaultBtnClicked()
{
    if (!hasControls())
        return;
    applyStoredSwitches();
    for (int column = 1; column <= 3; ++column)
        setWholeDay(item, column);
}

QByteArray AL_HumanoidAlarm_Widget::configText() const
{
    const DeviceCapability *cap = m_deviceCap.get();
    const bool push = cap && cap->OfflinePushMsg && devMType() == 101;
    QString text = QStringLiteral("<HumanAlarmConfig>\n");
    if (cap && cap->iot_ptz_track) {
        if (item->trackArmingLabel->isVisibleTo(item) && item->trackArmingCombo->isVisibleTo(item))
            text += element("TrackAlarm", QList<QPair<QString, QString>>{number("Enable", comboIndex(item->humanoidTrackCombo)),
                                                                         number("ScheduleMode", comboIndex(item->trackArmingCombo))}
                                              + pairAttributes(columnTimes(item, item->trackColumn), true));
        else
            text += element("TrackAlarm", {number("Enable", comboIndex(item->humanoidTrackCombo))});
    }
    if (push) {
        text += element("HumanAlarm", {number("Enable", comboIndex(item->enableCombo)),
                                       number("DetectionSens", item->sensitivityValue()),
                                       number("OfflinePush", comboIndex(item->alarmPushCombo)),
                                       number("AlarmShow", comboIndex(item->humanoidTraceCombo))});
        text += element("LightAlarm", QList<QPair<QString, QString>>{number("Enable", comboIndex(item->lightAlarmCombo)),
                                                                     number("duration", item->lightDurationSlider->value()),
                                                                     number("ScheduleMode", comboIndex(item->lightArmingCombo))}
                                          + pairAttributes(columnTimes(item, 1), false));
    }
    text += element("AudioAlarm", QList<QPair<QString, QString>>{number("Enable", comboIndex(item->audioAlarmCombo)),
                                                                 number("AlarmTimes", item->audioTimesSlider->value()),
                                                                 number("ScheduleMode", comboIndex(item->audioArmingCombo))}
                                      + pairAttributes(columnTimes(item, 2), false));
    if (push)
        text += element("AlarmPushTime", QList<QPair<QString, QString>>{number("ScheduleMode", comboIndex(item->pushArmingCombo))}
                                             + pairAttributes(columnTimes(item, item->pushColumn), true));
    if (cap && cap->SUPPORT_IOALARM)
        text += element("IoAlarm", QList<QPair<QString, QString>>{number("Enable", comboIndex(item->redBlueLightCombo)),
                                                                  number("ScheduleMode", comboIndex(item->redBlueArmingCombo))}
                                       + pairAttributes(columnTimes(item, item->ioColumn), false));
    text += QLatin1String("</HumanAlarmConfig>\n");
    return text.toUtf8();
}

void AL_HumanoidAlarm_Widget::onSaveBtnClicked()
{
    if (!hasControls())
        return;
    const QByteArray text = configText();
    showSaveResult(requestConfigEx(kSetHumanoidAlarm, text.constData()));
}
