#include "al_humandetregioncross_widget.h"

#include "al_itemwidgetfactory.h"
#include "analysisoverlay.h"
#include "humanoidlinkage.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"
#include "rendermode.h"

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
constexpr int kRegionPreviewSlot = 1;   // the sub stream

// The stored texts of one rule (RegionDetection or CrossBoundaryDetection).
#define DETECTION_FIELDS(X)                                                                                         \
    X(Enable) X(DetectionAttr) X(DetectionSens) X(LightAudioAlarmStartTime) X(LightAudioAlarmEndTime)                \
    X(LightAlarmEnable) X(AudioAlarmEnable) X(AlarmTime) X(ShowAlarmCount) X(ShowAlarmLine)                          \
    X(MaxCoordinateCapability) X(LineCoordinatesNum) X(LineCoordinates) X(DefDetectionSensRange)                    \
    X(DefLightdurationRange) X(DefAudioAlarmTimesRange) X(DefDetectionSens) X(DefLightduration)                     \
    X(DefAudioAlarmTimes) X(Lightduration) X(LightScheduleMode) X(AudioAlarmTimes) X(AudioScheduleMode)             \
    X(LightAlarmPeriodNum) X(LightAlarmPeriod) X(AudioAlarmPeriodNum) X(AudioAlarmPeriod) X(DefEnable)              \
    X(DefLightAlarmEnable) X(DefLightScheduleMode) X(DefAudioAlarmEnable) X(DefAudioScheduleMode)

struct Detection
{
#define DETECTION_MEMBER(n) const std::string *n;
    DETECTION_FIELDS(DETECTION_MEMBER)
#undef DETECTION_MEMBER
};

Detection storedDetection(bool region)
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    if (region) {
#define DETECTION_REGION(n) &s.m_##n##_sc_rd,
        return Detection{DETECTION_FIELDS(DETECTION_REGION)};
#undef DETECTION_REGION
    }
#define DETECTION_CROSS(n) &s.m_##n##_sc_cbd,
    return Detection{DETECTION_FIELDS(DETECTION_CROSS)};
#undef DETECTION_CROSS
}

int ruleNumber(const std::string *text)
{
    return storedNumber(QString::fromStdString(*text));
}

QString ruleText(const std::string *text)
{
    return QString::fromStdString(*text);
}

QString pointText(QPoint p)
{
    return QStringLiteral("[%1,%2],").arg(p.x()).arg(p.y());
}

void showAll(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets) {
        if (w)
            w->setVisible(visible);
    }
}

} // namespace

AL_HumanDetRegionCross_Widget::AL_HumanDetRegionCross_Widget(QWidget *parent)
    : SmartPageFrame(parent, {-1, QT_TR_NOOP("Humanoid detection"), true, true, 0})
{
}

AL_HumanDetRegionCross_Widget::~AL_HumanDetRegionCross_Widget()
{
    stopPreview();
}

void AL_HumanDetRegionCross_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    if (!m_deviceCap)
        return;
    requestGet(kGetRegionCross);
    if (m_deviceCap->iot_ptz_track || m_deviceCap->SUPPORT_IOALARM || pushShown())
        requestConfigEx(kGetLinkage);
}

bool AL_HumanDetRegionCross_Widget::pushShown() const
{
    return m_deviceCap && m_deviceCap->OfflinePushMsg && devMType() == 101;
}

void AL_HumanDetRegionCross_Widget::buildGroupContent(QHBoxLayout *box)
{
    const DeviceCapability &cap = *m_deviceCap;
    tabWidget = new QTabWidget(this);
    regionItem = makeItem(cap.RegionDet_V1 ? AL_ItemWidgetFactory::RegionB : AL_ItemWidgetFactory::RegionA);
    crossItem = makeItem(cap.CrossDet_V1 ? AL_ItemWidgetFactory::CrossB : AL_ItemWidgetFactory::CrossA);
    if (cap.RegionDetection || cap.RegionDet_V1)
        regionTabIndex = tabWidget->insertTab(0, regionItem, tr("Region"));
    if (cap.CrossBoundaryDetection || cap.CrossDet_V1)
        crossTabIndex = tabWidget->insertTab(1, crossItem, tr("CrossBoundary"));
    tabWidget->setCurrentIndex(0);
    connect(tabWidget, &QTabWidget::currentChanged, this, &AL_HumanDetRegionCross_Widget::onTabwidget_currentChange);
    box->addWidget(tabWidget);
}

void AL_HumanDetRegionCross_Widget::onRefreshUI(int tab)
{
    if (!m_deviceCap)
        return;
    refreshPage([this, tab] {
        if (tab == 0 || tab == 1)
            refreshTab(tab == 0);
    });
}

int AL_HumanDetRegionCross_Widget::regionCornerCount() const
{
    const int c = ruleNumber(&RemoteConfigStore::instance().m_MaxCoordinateCapability_sc_rd);
    return c >= 3 && c <= 8 ? c : 3;
}

void AL_HumanDetRegionCross_Widget::parseRegionPoints(const QString &text, int count)
{
    parsePointList(text, count, regionPoints, 8);
}

void AL_HumanDetRegionCross_Widget::refreshTab(bool region)
{
    const Detection d = storedDetection(region);
    AL_ItemWidgetFactory *it = region ? regionItem : crossItem;
    const int count = ruleNumber(d.LineCoordinatesNum);
    if (region && count > 0)
        parseRegionPoints(ruleText(d.LineCoordinates), count);
    else if (!region && count == 2)
        parseTwoPointText(ruleText(d.LineCoordinates), &crossLinePoints[0], &crossLinePoints[1]);
    const bool variantB = region ? m_deviceCap->RegionDet_V1 : m_deviceCap->CrossDet_V1;
    const bool variantA = region ? m_deviceCap->RegionDetection : m_deviceCap->CrossBoundaryDetection;
    if (!variantB && !variantA)
        return;
    it->enableCombo->setCurrentIndex(ruleNumber(d.Enable));
    it->directionCombo->setCurrentIndex(ruleNumber(d.DetectionAttr));
    if (variantB && it->lightDurationSlider && it->audioTimesSlider) {
        const QStringList sens = ruleText(d.DefDetectionSensRange).split(QLatin1Char(','));
        const QStringList light = ruleText(d.DefLightdurationRange).split(QLatin1Char(','));
        const QStringList audio = ruleText(d.DefAudioAlarmTimesRange).split(QLatin1Char(','));
        if (sens.size() >= 2 && light.size() >= 2 && audio.size() >= 2) {
            it->lightDurationSlider->setRange(storedNumber(light[0]), storedNumber(light[1]));
            it->audioTimesSlider->setRange(storedNumber(audio[0]), storedNumber(audio[1]));
        }
        it->setSensitivityValue(ruleNumber(d.DetectionSens));
        it->lightAlarmCombo->setCurrentIndex(ruleNumber(d.LightAlarmEnable));
        it->lightDurationSlider->setValue(ruleNumber(d.Lightduration));
        it->lightArmingCombo->setCurrentIndex(ruleNumber(d.LightScheduleMode));
        it->audioAlarmCombo->setCurrentIndex(ruleNumber(d.AudioAlarmEnable));
        it->audioTimesSlider->setValue(ruleNumber(d.AudioAlarmTimes));
        it->audioArmingCombo->setCurrentIndex(ruleNumber(d.AudioScheduleMode));
    } else if (it->alarmStartEdit && it->alarmEndEdit && it->alarmDurationSlider) {
        it->setSensitivityValue(ruleNumber(d.DetectionSens));
        for (const auto &edit : {qMakePair(it->alarmStartEdit, d.LightAudioAlarmStartTime),
                                 qMakePair(it->alarmEndEdit, d.LightAudioAlarmEndTime)}) {
            QString time = ruleText(edit.second);
            normalizeTimeText(time);
            edit.first->setTime(QTime::fromString(time, QStringLiteral("hh:mm:ss")));
        }
        it->lightAlarmCombo->setCurrentIndex(ruleNumber(d.LightAlarmEnable));
        it->audioAlarmCombo->setCurrentIndex(ruleNumber(d.AudioAlarmEnable));
        it->alarmDurationSlider->setValue(ruleNumber(d.AlarmTime));
    }
    it->showIdentifyBoxCheck->setChecked(ruleNumber(d.ShowAlarmCount) != 0);
    it->showWarningLineCheck->setChecked(ruleNumber(d.ShowAlarmLine) != 0);
    if (AnalysisOverlay *shapes = it->overlay()) {
        if (region) {
            shapes->setRegionPointCount(regionCornerCount());
            shapes->clearRegion();
        } else {
            shapes->clearCrossLine();
        }
    }
    if (!variantB || !it->timeSlotTable)
        return;
    const int lightCount = ruleNumber(d.LightAlarmPeriodNum);
    if (lightCount > 0)
        fillSlotColumnFromPeriods(it, ruleText(d.LightAlarmPeriod), lightCount, 1);
    const int audioCount = ruleNumber(d.AudioAlarmPeriodNum);
    if (audioCount > 0)
        fillSlotColumnFromPeriods(it, ruleText(d.AudioAlarmPeriod), audioCount, 2);
    refreshLinkage(it);
}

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
    bool complete = true;
    for (const QString *time : track.times)
        complete = complete && !time->isEmpty();
    showAll({it->trackArmingLabel, it->trackArmingCombo}, complete);
    if (it->trackColumn >= 0)
        it->timeSlotTable->setColumnHidden(it->trackColumn, !complete);
    if (complete) {
        it->trackArmingCombo->setCurrentIndex(s.m_ScheduleMode_hac_ta);
        linkage::fillFromPairs(it, track, it->trackColumn);
    }
}

void AL_HumanDetRegionCross_Widget::setDefaultShape()
{
    crossLinePoints[0] = QPoint(799, 0);
    crossLinePoints[1] = QPoint(799, kPlaneHeight - 1);
}

void AL_HumanDetRegionCross_Widget::setDefaultRegionShape()
{
    const QPoint corners[4] = {QPoint(1, 1), QPoint(kPlaneWidth - 1, 1), QPoint(kPlaneWidth - 1, kPlaneHeight - 1),
                               QPoint(1, kPlaneHeight - 1)};
    for (int i = 0; i < 8; ++i)
        regionPoints[i] = i < 4 ? corners[i] : QPoint();
}

void AL_HumanDetRegionCross_Widget::startPreview()
{
    onTabwidget_currentChange(-1);
}

void AL_HumanDetRegionCross_Widget::onTabwidget_currentChange(int)
{
    if (!tabWidget || !m_deviceCap)
        return;
    const int current = tabWidget->currentIndex();
    AL_ItemWidgetFactory *it = current == regionTabIndex ? regionItem : current == crossTabIndex ? crossItem : nullptr;
    if (it)
        it->startPreview(m_deviceCap.get(), kRegionPreviewSlot);
}

void AL_HumanDetRegionCross_Widget::stopPreview()
{
    if (!m_deviceCap)
        return;
    for (AL_ItemWidgetFactory *it : {regionItem, crossItem}) {
        if (it)
            it->stopPreview(m_deviceCap.get(), kRegionPreviewSlot);
    }
}

void AL_HumanDetRegionCross_Widget::timerEvent(QTimerEvent *)
{
    if (renderMode != RenderModeOpenGL || !m_deviceCap)
        return;
    for (AL_ItemWidgetFactory *it : {regionItem, crossItem}) {
        if (it && it->isPreviewPlaying())
            it->previewView()->update();
    }
}

void AL_HumanDetRegionCross_Widget::defaultTab(bool region)
{
    AL_ItemWidgetFactory *it = region ? regionItem : crossItem;
    const bool variantB = region ? m_deviceCap->RegionDet_V1 : m_deviceCap->CrossDet_V1;
    it->directionCombo->setCurrentIndex(0);
    if (variantB && it->lightDurationSlider && it->audioTimesSlider) {
        const Detection d = storedDetection(region);
        const auto orElse = [](const std::string *text, int fallback) {
            const int value = ruleNumber(text);
            return value == 0 ? fallback : value;
        };
        it->enableCombo->setCurrentIndex(ruleNumber(d.DefEnable));
        it->setSensitivityValue(orElse(d.DefDetectionSens, 80));
        it->lightDurationSlider->setValue(orElse(d.DefLightduration, 30));
        it->audioTimesSlider->setValue(orElse(d.DefAudioAlarmTimes, 5));
        it->lightAlarmCombo->setCurrentIndex(ruleNumber(d.DefLightAlarmEnable));
        it->lightArmingCombo->setCurrentIndex(ruleNumber(d.DefLightScheduleMode));
        it->audioAlarmCombo->setCurrentIndex(ruleNumber(d.DefAudioAlarmEnable));
        it->audioArmingCombo->setCurrentIndex(ruleNumber(d.DefAudioScheduleMode));
    } else if (it->alarmStartEdit && it->alarmEndEdit && it->alarmDurationSlider) {
        it->enableCombo->setCurrentIndex(0);
        it->setSensitivityValue(80);
        it->alarmStartEdit->setTime(QTime(0, 0));
        it->alarmEndEdit->setTime(QTime(23, 59, 59));
        it->lightAlarmCombo->setCurrentIndex(0);
        it->audioAlarmCombo->setCurrentIndex(0);
        it->alarmDurationSlider->setValue(30);
    }
    it->showIdentifyBoxCheck->setChecked(true);
    it->showWarningLineCheck->setChecked(true);
    if (AnalysisOverlay *shapes = it->overlay()) {
        if (region) {
            shapes->setDefaultRegion();
            shapes->setRegionIsDefault(1);
        } else {
            shapes->setDefaultCrossLine();
        }
    }
}

void AL_HumanDetRegionCross_Widget::onDefaultBtnClicked()
{
    if (!tabWidget || !m_deviceCap)
        return;
    const int current = tabWidget->currentIndex();
    if (current == regionTabIndex && regionItem)
        defaultTab(true);
    else if (current == crossTabIndex && crossItem)
        defaultTab(false);
}

QString AL_HumanDetRegionCross_Widget::regionListText(int *count) const
{
    *count = 0;
    const AnalysisOverlay *shapes = regionItem->overlay();
    const QWidget *view = regionItem->previewView();
    if (!shapes || !view)
        return QString();
    const int c = qBound(0, shapes->m_regionPointCount, 8);
    QString list;
    if (!shapes->m_regionPoints[0].isNull()) {
        QPoint p[8];
        std::copy(std::begin(shapes->m_regionPoints), std::end(shapes->m_regionPoints), p);
        const int w = view->width();
        const int h = view->height();
        if (p[0] == QPoint(1, 1) && p[1] == QPoint(w - 1, 1) && p[2] == QPoint(w - 1, h - 1) && p[3] == QPoint(1, h - 1)) {
            p[0] = QPoint(1, 1);
            p[1] = QPoint(kPlaneWidth - 1, 1);
            p[2] = QPoint(kPlaneWidth - 1, kPlaneHeight - 1);
            p[3] = QPoint(1, kPlaneHeight - 1);
        } else if (w > 0 && h > 0) {
            scalePoints(kPlaneWidth, kPlaneHeight, w, h, p, c);
        }
        for (int i = 0; i < c; ++i) {
            if (p[i].isNull())
                continue;
            list += pointText(p[i]);
            ++*count;
        }
        return list;
    }
    for (int i = 0; i < c; ++i) {
        // An empty point stands only as a gap before a set one.
        if (regionPoints[i].isNull() && (i >= 7 || regionPoints[i + 1].isNull()))
            continue;
        list += pointText(regionPoints[i]);
        ++*count;
    }
    return list;
}

QString AL_HumanDetRegionCross_Widget::lineListText(const QWidget *sizeView, int *count) const
{
    const AnalysisOverlay *shapes = crossItem->overlay();
    QPoint a = shapes ? shapes->m_lineStart : QPoint();
    QPoint b = shapes ? shapes->m_lineEnd : QPoint();
    const int w = sizeView ? sizeView->width() : 0;
    const int h = sizeView ? sizeView->height() : 0;
    if (a.isNull()) {
        a = crossLinePoints[0];
        b = crossLinePoints[1];
    } else if (w > 0 && h > 0) {
        if (a == QPoint(w / 2, 1) && b == QPoint(w / 2, h)) {
            a = QPoint(799, 0);
            b = QPoint(799, kPlaneHeight - 1);
        } else {
            a = QPoint(a.x() * kPlaneWidth / w, a.y() * kPlaneHeight / h);
            b = QPoint(b.x() * kPlaneWidth / w, b.y() * kPlaneHeight / h);
        }
    }
    *count = (a.isNull() ? 0 : 1) + (b.isNull() ? 0 : 1);
    return pointText(a) + pointText(b);
}

void AL_HumanDetRegionCross_Widget::onSaveBtnClicked()
{
    if (!tabWidget || !m_deviceCap || !regionItem || !crossItem)
        return;
    const int current = tabWidget->currentIndex();
    if (current == regionTabIndex && m_deviceCap->RegionDet_V1)
        saveVariantB(true);
    else if (current == crossTabIndex && m_deviceCap->CrossDet_V1)
        saveVariantB(false);
    else
        saveCombined();
}

namespace {

QString attributeLine(const char *name, const QString &value)
{
    return QLatin1String(name) + QLatin1String("=\"") + value + QLatin1Char('"');
}

QString attributeLine(const char *name, int value)
{
    return attributeLine(name, QString::number(value));
}

int checkValue(const QCheckBox *check)
{
    return check && check->isChecked() ? 1 : 0;
}

} // namespace

void AL_HumanDetRegionCross_Widget::saveVariantB(bool region)
{
    AL_ItemWidgetFactory *it = region ? regionItem : crossItem;
    int lightCount = 0, audioCount = 0, n = 0;
    const QString light = it->timeSlotListText(1, &lightCount);
    const QString audio = it->timeSlotListText(2, &audioCount);
    QString list;
    if (region) {
        list = regionListText(&n);
        parseRegionPoints(list, n);
    } else {
        list = lineListText(crossItem->previewView(), &n);
        parseTwoPointText(list, &crossLinePoints[0], &crossLinePoints[1]);
    }
    const int corners = region && it->overlay() ? it->overlay()->m_regionPointCount : 2;
    const QStringList lines = {
        QStringLiteral("<SmartConfig>"),
        region ? QStringLiteral("<RegionDetection") : QStringLiteral("<CrossBoundaryDetection"),
        attributeLine("Enable", comboIndex(it->enableCombo)),
        attributeLine("DetectionAttr", comboIndex(it->directionCombo)),
        attributeLine("DetectionSens", it->sensitivityValue()),
        attributeLine("LightAlarmEnable", comboIndex(it->lightAlarmCombo)),
        attributeLine("Lightduration", it->lightDurationSlider->value()),
        attributeLine("LightScheduleMode", comboIndex(it->lightArmingCombo)),
        attributeLine("LightAlarmPeriodNum", lightCount),
        attributeLine("LightAlarmPeriod", light),
        attributeLine("AudioAlarmTimes", it->audioTimesSlider->value()),
        attributeLine("AudioScheduleMode", comboIndex(it->audioArmingCombo)),
        attributeLine("AudioAlarmPeriodNum", audioCount),
        attributeLine("AudioAlarmPeriod", audio),
        attributeLine("AudioAlarmEnable", comboIndex(it->audioAlarmCombo)),
        attributeLine("ShowAlarmCount", checkValue(it->showIdentifyBoxCheck)),
        attributeLine("ShowAlarmLine", checkValue(it->showWarningLineCheck)),
        attributeLine("VideoResolution", QString::fromLatin1(kPlaneText)),
        attributeLine("MaxCoordinateCapability", corners),
        attributeLine("LineCoordinatesNum", n),
        attributeLine("LineCoordinates", list),
        QStringLiteral("/>"),
        QStringLiteral("</SmartConfig>"),
    };
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(
        m_loginHandle, kSetRegionCross, lines.join(QLatin1Char('\n')).toUtf8().constData(), m_channel);
    if (result < 0) {
        showSaveResult(result);
        return;
    }
    if (AnalysisOverlay *shapes = it->overlay()) {
        if (region)
            shapes->clearRegion();
        else
            shapes->clearCrossLine();
    }
    const QByteArray text = linkageText(it);
    showSaveResult(requestConfigEx(kSetLinkage, text.constData()));
}

// The fourteen attributes of a rule in the combined save. A variant-B item
// has no alarm span or duration: it sends the empty span and 0.
QString AL_HumanDetRegionCross_Widget::ruleAttributes(AL_ItemWidgetFactory *rule, bool region, bool, QString *list)
{
    int n = 0;
    if (region) {
        *list = regionListText(&n);
        parseRegionPoints(*list, n);
    } else {
        *list = lineListText(regionItem->previewView(), &n);
        parseTwoPointText(*list, &crossLinePoints[0], &crossLinePoints[1]);
    }
    const QString empty = QStringLiteral("00:00:00");
    const int corners = region && rule->overlay() ? rule->overlay()->m_regionPointCount : 2;
    const QStringList lines = {
        attributeLine("Enable", comboIndex(rule->enableCombo)),
        attributeLine("DetectionAttr", comboIndex(rule->directionCombo)),
        attributeLine("DetectionSens", rule->sensitivityValue()),
        attributeLine("LightAudioAlarmStartTime", rule->alarmStartEdit ? rule->alarmStartEdit->text() : empty),
        attributeLine("LightAudioAlarmEndTime", rule->alarmEndEdit ? rule->alarmEndEdit->text() : empty),
        attributeLine("LightAlarmEnable", comboIndex(rule->lightAlarmCombo)),
        attributeLine("AudioAlarmEnable", comboIndex(rule->audioAlarmCombo)),
        attributeLine("AlarmTime", rule->alarmDurationSlider ? rule->alarmDurationSlider->value() : 0),
        attributeLine("ShowAlarmCount", checkValue(rule->showIdentifyBoxCheck)),
        attributeLine("ShowAlarmLine", checkValue(rule->showWarningLineCheck)),
        attributeLine("VideoResolution", QString::fromLatin1(kPlaneText)),
        attributeLine("MaxCoordinateCapability", corners),
        attributeLine("LineCoordinatesNum", n),
        attributeLine("LineCoordinates", *list),
    };
    return lines.join(QLatin1Char('\n'));
}

void AL_HumanDetRegionCross_Widget::saveCombined()
{
    QString regionList, lineList;
    const QString region = ruleAttributes(regionItem, true, false, &regionList);
    const QString cross = ruleAttributes(crossItem, false, false, &lineList);
    const QString text = QStringLiteral("<SmartConfig>\n<RegionDetection\n") + region +
                         QStringLiteral("\n/>\n<CrossBoundaryDetection\n") + cross + QStringLiteral("\n/>\n</SmartConfig>");
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, kSetRegionCross,
                                                                           text.toUtf8().constData(), m_channel);
    if (result >= 0) {
        if (AnalysisOverlay *shapes = regionItem->overlay())
            shapes->clearRegion();
        if (AnalysisOverlay *shapes = crossItem->overlay())
            shapes->clearCrossLine();
    }
    showSaveResult(result);
}

QByteArray AL_HumanDetRegionCross_Widget::linkageText(AL_ItemWidgetFactory *it) const
{
    using namespace linkage;
    const bool push = pushShown();
    QString text = QStringLiteral("<HumanAlarmConfig>\n");
    if (push)
        text += element("HumanAlarm", {number("OfflinePush", checkValue(it->alarmPushCheck))});
    if (m_deviceCap->iot_ptz_track) {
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
