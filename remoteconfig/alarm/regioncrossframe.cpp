/*
 * Carries what detection pages with a region tab and a line crossing tab have in common: building
 * the tabs, filling them from stored texts, applying defaults, producing the lines to send and
 * running the previews. A derived page calls buildTabs first, since the other steps work on the
 * two items made there. Shapes live in two places: the overlay holds what is drawn, in pixels of
 * the preview, and regionPoints and crossLinePoints hold points in the kPlaneWidth by kPlaneHeight
 * plane. When the lines are built, a drawn shape is converted to the plane and takes precedence;
 * without one the plane points are used.
 */
#include "regioncrossframe.h"

#include "al_itemwidgetfactory.h"
#include "analysisoverlay.h"
#include "rendermode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QSlider>
#include <QTabWidget>

namespace {

constexpr int kTabPreviewSlot = 1;   // the sub stream

// The comma belongs to each point, so a list is made by plain appending: (799, 0) gives
// "[799,0],".
QString planePointText(QPoint p)
{
    return QStringLiteral("[%1,%2],").arg(p.x()).arg(p.y());
}

} // namespace

// The pointer is dereferenced untested, so each RegionRuleTexts field that is read must point to a
// string.
int ruleNumber(const std::string *text)
{
    return storedNumber(QString::fromStdString(*text));
}

QString ruleText(const std::string *text)
{
    return QString::fromStdString(*text);
}

QString attributeLine(const char *name, const QString &value)
{
    return QLatin1String(name) + QLatin1String("=\"") + value + QLatin1Char('"');
}

QString attributeLine(const char *name, int value)
{
    return attributeLine(name, QString::number(value));
}

// A missing check box counts as unticked.
int checkValue(const QCheckBox *check)
{
    return check && check->isChecked() ? 1 : 0;
}

RegionCrossFrame::RegionCrossFrame(QWidget *parent, const char *groupTitle)
    : SmartPageFrame(parent, {-1, groupTitle, true, true, 0})
{
}

RegionCrossFrame::~RegionCrossFrame()
{
    // Done in the destructor body, while the members and base class that stopPreview relies on
    // still exist.
    stopPreview();
}

void RegionCrossFrame::buildTabs(QHBoxLayout *box, int regionKind, int crossKind, bool regionTab, bool crossTab)
{
    tabWidget = new QTabWidget(this);
    // Both items are made even when a tab is left out; only the tabs depend on the flags.
    regionItem = makeItem(regionKind);
    crossItem = makeItem(crossKind);
    if (regionTab)
        regionTabIndex = tabWidget->insertTab(0, regionItem, tr("Region"));
    if (crossTab)
        crossTabIndex = tabWidget->insertTab(1, crossItem, tr("CrossBoundary"));
    tabWidget->setCurrentIndex(0);
    // Connected after the first tab is selected, so building the page does not start a preview;
    // startPreview does that.
    connect(tabWidget, &QTabWidget::currentChanged, this, &RegionCrossFrame::onTabwidget_currentChange);
    box->addWidget(tabWidget);
}

bool RegionCrossFrame::onTab(bool region) const
{
    if (!tabWidget)
        return false;
    return tabWidget->currentIndex() == (region ? regionTabIndex : crossTabIndex);
}

// Counts from 3 to 8 are kept, 8 being the size of regionPoints. Anything else becomes 3, so 12
// gives 3 and not 8.
int RegionCrossFrame::cornerCount(const RegionRuleTexts &texts)
{
    const int c = ruleNumber(texts.MaxCoordinateCapability);
    return c >= 3 && c <= 8 ? c : 3;
}

void RegionCrossFrame::parseRegionPoints(const QString &text, int count)
{
    parsePointList(text, count, regionPoints, 8);
}

// A region needs a positive count and a line exactly two points; otherwise the points held so far
// stay.
void RegionCrossFrame::readStoredShape(bool region, const RegionRuleTexts &texts)
{
    const int count = ruleNumber(texts.LineCoordinatesNum);
    if (region && count > 0)
        parseRegionPoints(ruleText(texts.LineCoordinates), count);
    else if (!region && count == 2)
        parseTwoPointText(ruleText(texts.LineCoordinates), &crossLinePoints[0], &crossLinePoints[1]);
}

// Empties only the overlay. The plane points remain and are what the next save sends if nothing
// new is drawn.
void RegionCrossFrame::clearShape(bool region)
{
    AnalysisOverlay *shapes = (region ? regionItem : crossItem)->overlay();
    if (!shapes)
        return;
    if (region)
        shapes->clearRegion();
    else
        shapes->clearCrossLine();
}

void RegionCrossFrame::fillRule(bool region, const RegionRuleTexts &d)
{
    AL_ItemWidgetFactory *it = region ? regionItem : crossItem;
    if (!it->lightDurationSlider || !it->audioTimesSlider || !it->timeSlotTable)
        return;
    it->enableCombo->setCurrentIndex(ruleNumber(d.Enable));
    it->directionCombo->setCurrentIndex(ruleNumber(d.DetectionAttr));
    const QStringList sens = ruleText(d.DefDetectionSensRange).split(QLatin1Char(','));
    const QStringList light = ruleText(d.DefLightdurationRange).split(QLatin1Char(','));
    const QStringList audio = ruleText(d.DefAudioAlarmTimesRange).split(QLatin1Char(','));
    // The ranges come before the values set below, because a slider clips its value to the range
    // it has at that moment. They change only if all three texts have at least two parts.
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
    it->showIdentifyBoxCheck->setChecked(ruleNumber(d.ShowAlarmCount) != 0);
    it->showWarningLineCheck->setChecked(ruleNumber(d.ShowAlarmLine) != 0);
    // ruleLines reads this corner count back from the overlay and sends it as
    // MaxCoordinateCapability.
    if (region && it->overlay())
        it->overlay()->setRegionPointCount(cornerCount(d));
    clearShape(region);
    const int lightCount = ruleNumber(d.LightAlarmPeriodNum);
    // Column 1 holds the light periods and column 2 the audio periods, the same columns ruleLines
    // reads.
    if (lightCount > 0)
        fillSlotColumnFromPeriods(it, ruleText(d.LightAlarmPeriod), lightCount, 1);
    const int audioCount = ruleNumber(d.AudioAlarmPeriodNum);
    if (audioCount > 0)
        fillSlotColumnFromPeriods(it, ruleText(d.AudioAlarmPeriod), audioCount, 2);
}

void RegionCrossFrame::showDefaultShape(bool region)
{
    AnalysisOverlay *shapes = (region ? regionItem : crossItem)->overlay();
    if (!shapes)
        return;
    if (region) {
        shapes->setDefaultRegion();
        shapes->setRegionIsDefault(1);
    } else {
        shapes->setDefaultCrossLine();
    }
}

// Changes the controls and the overlay but sends nothing and leaves the time slots alone.
void RegionCrossFrame::defaultRule(bool region, const RegionRuleTexts &d)
{
    AL_ItemWidgetFactory *it = region ? regionItem : crossItem;
    if (!it->lightDurationSlider || !it->audioTimesSlider)
        return;
    // A default that reads as 0 is replaced by the fallback: a sensitivity of 0 becomes 80, while
    // 65 stays 65.
    const auto orElse = [](const std::string *text, int fallback) {
        const int value = ruleNumber(text);
        return value == 0 ? fallback : value;
    };
    it->enableCombo->setCurrentIndex(ruleNumber(d.DefEnable));
    it->directionCombo->setCurrentIndex(0);
    it->setSensitivityValue(orElse(d.DefDetectionSens, 80));
    it->lightDurationSlider->setValue(orElse(d.DefLightduration, 30));
    it->audioTimesSlider->setValue(orElse(d.DefAudioAlarmTimes, 5));
    it->lightAlarmCombo->setCurrentIndex(ruleNumber(d.DefLightAlarmEnable));
    it->lightArmingCombo->setCurrentIndex(ruleNumber(d.DefLightScheduleMode));
    it->audioAlarmCombo->setCurrentIndex(ruleNumber(d.DefAudioAlarmEnable));
    it->audioArmingCombo->setCurrentIndex(ruleNumber(d.DefAudioScheduleMode));
    it->showIdentifyBoxCheck->setChecked(true);
    it->showWarningLineCheck->setChecked(true);
    showDefaultShape(region);
}

// Besides returning the lines, this copies the shape being sent into the plane points, whether or
// not the later send succeeds. That lets the caller clear the overlay after a save without losing
// the shape.
QStringList RegionCrossFrame::ruleLines(bool region, const char *element)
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
    // This is the number of corners the shape may have, while n counts the points actually listed.
    // A line has 2.
    const int corners = region && it->overlay() ? it->overlay()->m_regionPointCount : 2;
    return {
        QLatin1Char('<') + QLatin1String(element),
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
    };
}

void RegionCrossFrame::setDefaultShape()
{
    // The same vertical line that lineListText sends for a line down the middle of the view.
    crossLinePoints[0] = QPoint(799, 0);
    crossLinePoints[1] = QPoint(799, kPlaneHeight - 1);
}

void RegionCrossFrame::setDefaultRegionShape()
{
    // The corners start at (1, 1) because a QPoint of (0, 0) is null and would be taken as no
    // point. The four unused entries are left null for that reason.
    const QPoint corners[4] = {QPoint(1, 1), QPoint(kPlaneWidth - 1, 1), QPoint(kPlaneWidth - 1, kPlaneHeight - 1),
                               QPoint(1, kPlaneHeight - 1)};
    for (int i = 0; i < 8; ++i)
        regionPoints[i] = i < 4 ? corners[i] : QPoint();
}

void RegionCrossFrame::startPreview()
{
    // The argument is a dummy; the slot finds the current tab through onTab.
    onTabwidget_currentChange(-1);
}

void RegionCrossFrame::onTabwidget_currentChange(int)
{
    if (!tabWidget || !m_deviceCap)
        return;
    AL_ItemWidgetFactory *it = onTab(true) ? regionItem : onTab(false) ? crossItem : nullptr;
    if (it)
        it->startPreview(m_deviceCap.get(), kTabPreviewSlot);
}

void RegionCrossFrame::stopPreview()
{
    if (!m_deviceCap)
        return;
    // Both items are stopped, not just the current one, since switching tabs starts a preview
    // without stopping the other here.
    for (AL_ItemWidgetFactory *it : {regionItem, crossItem}) {
        if (it)
            it->stopPreview(m_deviceCap.get(), kTabPreviewSlot);
    }
}

void RegionCrossFrame::timerEvent(QTimerEvent *)
{
    // Only the OpenGL mode needs the timer to repaint the views, and only those with a running
    // preview are updated.
    if (renderMode != RenderModeOpenGL || !m_deviceCap)
        return;
    for (AL_ItemWidgetFactory *it : {regionItem, crossItem}) {
        if (it && it->isPreviewPlaying())
            it->previewView()->update();
    }
}

// Writes the region in plane coordinates and counts the points written. The overlay is used if its
// first point is set, otherwise regionPoints.
QString RegionCrossFrame::regionListText(int *count) const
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
        // Works on a copy, so the overlay keeps its points in view pixels.
        std::copy(std::begin(shapes->m_regionPoints), std::end(shapes->m_regionPoints), p);
        const int w = view->width();
        const int h = view->height();
        // A rectangle filling the view is mapped straight to the full plane. Proportional scaling
        // would take w - 1 to less than kPlaneWidth - 1 whenever the plane is wider than the view.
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
            list += planePointText(p[i]);
            ++*count;
        }
        return list;
    }
    // With points 0, 1 and 3 set and c = 4, point 2 is written as "[0,0]," and counted, giving 4,
    // so point 3 keeps its place. The i >= 7 test comes first to keep i + 1 inside the array.
    for (int i = 0; i < c; ++i) {
        // An empty point stands only as a gap before a set one.
        if (regionPoints[i].isNull() && (i >= 7 || regionPoints[i + 1].isNull()))
            continue;
        list += planePointText(regionPoints[i]);
        ++*count;
    }
    return list;
}

QString RegionCrossFrame::lineListText(const QWidget *sizeView, int *count) const
{
    const AnalysisOverlay *shapes = crossItem->overlay();
    QPoint a = shapes ? shapes->m_lineStart : QPoint();
    QPoint b = shapes ? shapes->m_lineEnd : QPoint();
    const int w = sizeView ? sizeView->width() : 0;
    const int h = sizeView ? sizeView->height() : 0;
    // A null start means no line is drawn, so the held plane points are sent unscaled.
    if (a.isNull()) {
        a = crossLinePoints[0];
        b = crossLinePoints[1];
    } else if (w > 0 && h > 0) {
        // The middle line gets fixed plane points, as scaling its end at y = h would give
        // kPlaneHeight, one past the last row.
        if (a == QPoint(w / 2, 1) && b == QPoint(w / 2, h)) {
            a = QPoint(799, 0);
            b = QPoint(799, kPlaneHeight - 1);
        } else {
            // Multiplying before dividing keeps the integer result useful: x = 100 in a view 400
            // wide gives a quarter of kPlaneWidth, whereas 100 / 400 first would give 0.
            a = QPoint(a.x() * kPlaneWidth / w, a.y() * kPlaneHeight / h);
            b = QPoint(b.x() * kPlaneWidth / w, b.y() * kPlaneHeight / h);
        }
    }
    *count = (a.isNull() ? 0 : 1) + (b.isNull() ? 0 : 1);
    return planePointText(a) + planePointText(b);
}
