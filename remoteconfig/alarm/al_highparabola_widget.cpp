/*
 * Carries the rule of one detection algorithm and its area of up to four corners between the
 * settings store, the controls and the device. Corners exist in two coordinate systems: the
 * overlay holds drawn ones in preview pixels, storedPoints holds plane coordinates as they are
 * sent. areaText chooses between the two and converts; configText wraps its result, and a save
 * parses that same result back into storedPoints.
 */
#include "al_highparabola_widget.h"

#include "al_itemwidgetfactory.h"
#include "analysisoverlay.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

constexpr int kGetParabola = 1429;
constexpr int kSetParabola = 1430;
constexpr int kAreaCorners = 4;

QString cornerText(QPoint p)
{
    return QStringLiteral("[%1,%2],").arg(p.x()).arg(p.y());
}

} // namespace

AL_HighParabola_Widget::AL_HighParabola_Widget(QWidget *parent)
    : SmartPageFrame(parent, {AL_ItemWidgetFactory::Parabola, QT_TR_NOOP("High altitude parabola"), true, true, 4})
{
}

void AL_HighParabola_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    if (!m_deviceCap || !m_deviceCap->hasHighParabola())
        return;
    const QByteArray request = QByteArray("<REQUEST_PARAM\nalgorithmId=\"HA\"/>");
    // The named local keeps the request's bytes alive for the whole call.
    requestGet(kGetParabola, request.constData());
}

bool AL_HighParabola_Widget::hasControls() const
{
    return item && item->enableCombo && item->hasSensitivity() && item->showIdentifyBoxCheck &&
           item->showWarningLineCheck && item->overlay();
}

void AL_HighParabola_Widget::parseLineCoordinates(const QString &text, int count)
{
    // kAreaCorners caps what is written to storedPoints, whatever count the device reports.
    parsePointList(text, count, storedPoints, kAreaCorners);
}

void AL_HighParabola_Widget::refreshFromStore()
{
    if (!hasControls())
        return;
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    parseLineCoordinates(s.m_LineCoordinates_c_hap, s.m_LineCoordinatesNum_c_hap);
    item->enableCombo->setCurrentIndex(s.m_Enable_c_hap);
    item->setSensitivityValue(s.m_DetectionSens_c_hap);
    // On this page showIdentifyBoxCheck carries ShowTrackLine, here and in configText.
    item->showIdentifyBoxCheck->setChecked(s.m_ShowTrackLine_c_hap != 0);
    item->showWarningLineCheck->setChecked(s.m_ShowAlarmLine_c_hap != 0);
    item->overlay()->setParabolaPointCount(s.m_MaxCoordinateCapability_c_hap);
    // Stored corners replace a drawing in progress: while the overlay has no first corner,
    // areaText falls back to storedPoints.
    item->overlay()->clearParabolaArea();
}

// Uses fixed values, not device defaults, and switches the rule on. Nothing is sent until a save.
void AL_HighParabola_Widget::onDefaultBtnClicked()
{
    if (!hasControls())
        return;
    item->enableCombo->setCurrentIndex(1);
    item->setSensitivityValue(80);
    item->showIdentifyBoxCheck->setChecked(true);
    item->showWarningLineCheck->setChecked(true);
    item->overlay()->setDefaultParabolaArea();
}

QString AL_HighParabola_Widget::areaText(int *entries) const
{
    const AnalysisOverlay *shapes = item->overlay();
    // The preview may be told more corners than the area holds: walk four at most.
    const int count = qBound(0, shapes->m_parabolaPointCount, kAreaCorners);
    QString list;
    *entries = 0;
    // A null first corner means nothing is drawn. The stored corners are plane coordinates already
    // and go out unscaled.
    if (shapes->m_parabolaPoints[0].isNull()) {
        for (int i = 0; i < count; ++i) {
            // Stored (0,0), (5,5), (0,0), (0,0) with a count of 4 gives "[0,0],[5,5]," and 2
            // entries: the first empty corner precedes a set one, the last two do not. The test
            // for i >= 3 keeps the look ahead inside the four corners.
            const QPoint p = storedPoints[i];
            // An empty corner stands only as a gap before a set one.
            if (p.isNull() && (i >= 3 || storedPoints[i + 1].isNull()))
                continue;
            list += cornerText(p);
            ++*entries;
        }
        return list;
    }
    const int w = item->previewView()->width();
    const int h = item->previewView()->height();
    QPoint q[kAreaCorners];
    // The full preview, inset by one pixel, in the corner order the comparison below expects.
    const QPoint defaults[kAreaCorners] = {QPoint(1, 1), QPoint(w - 1, 1), QPoint(w - 1, h - 1), QPoint(1, h - 1)};
    bool isDefault = true;
    for (int i = 0; i < kAreaCorners; ++i) {
        q[i] = shapes->m_parabolaPoints[i];
        isDefault = isDefault && q[i] == defaults[i];
    }
    // The full-preview area becomes the full plane with an inset of one unit, without passing
    // through the scaling and its rounding.
    if (isDefault) {
        q[0] = QPoint(1, 1);
        q[1] = QPoint(kPlaneWidth - 1, 1);
        q[2] = QPoint(kPlaneWidth - 1, kPlaneHeight - 1);
        q[3] = QPoint(1, kPlaneHeight - 1);
    } else if (w > 0 && h > 0) {
        scalePoints(kPlaneWidth, kPlaneHeight, w, h, q, count);
    }
    for (int i = 0; i < count; ++i) {
        // Among drawn corners an empty one is left out even before a set one, unlike in the stored
        // list.
        if (q[i].isNull())
            continue;
        list += cornerText(q[i]);
        ++*entries;
    }
    return list;
}

// Both arguments must come from one areaText call, or the number will not match the list.
// MaxCoordinateCapability goes out as the overlay holds it, without the cap of four.
QByteArray AL_HighParabola_Widget::configText(const QString &area, int entries) const
{
    const QString text = QString::asprintf(
        " <config algorithmId=\"HA\">\n<highAltitudeParabolic\nEnable=\"%d\"\nDetectionSens=\"%d\"\n"
        "ShowTrackLine=\"%d\"\nShowAlarmLine=\"%d\"\nVideoResolution=\"%s\"\nMaxCoordinateCapability=\"%d\"\n"
        "LineCoordinatesNum=\"%d\"\nLineCoordinates=\"%s\"\n/>\n</config>",
        comboIndex(item->enableCombo), item->sensitivityValue(), item->showIdentifyBoxCheck->isChecked() ? 1 : 0,
        item->showWarningLineCheck->isChecked() ? 1 : 0, kPlaneText, item->overlay()->m_parabolaPointCount, entries,
        qUtf8Printable(area));
    return text.toUtf8();
}

void AL_HighParabola_Widget::onSaveBtnClicked()
{
    if (!hasControls() || !item->previewView())
        return;
    int entries = 0;
    const QString area = areaText(&entries);
    // What is sent becomes the stored area, so areaText can repeat it after the overlay is cleared
    // below.
    parseLineCoordinates(area, entries);
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(
        m_loginHandle, kSetParabola, configText(area, entries).constData(), m_channel);
    if (result >= 0)
        item->overlay()->clearParabolaArea();
    showSaveResult(result);
}
