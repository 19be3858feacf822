/*
 * Keeps the analysis shapes, lets the mouse edit them and turns them into strokes to draw. An edit
 * changes the inherited AnalysisShapes members on the GUI thread, and its Publisher copies them to
 * m_published under the mutex when the method returns. Presses fill the free point slots in order,
 * moves update the rubber points, and strokes() joins the two into lines and rectangles. The same
 * strokes() serves the live state and the published copy.
 */
#include "analysisoverlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

bool isSet(QPoint p)
{
    return !p.isNull();
}

// The pages write the points directly, possibly from device data: keep the
// arithmetic of the drawing far from overflow. (0, 0) stays "not set".
QPoint bounded(QPoint p)
{
    // Differences of two bounded coordinates stay within 2^21. A coordinate other than 0 never
    // clamps to 0, so a set point stays set: (3000000, 5) becomes (1048576, 5).
    constexpr int kLimit = 1 << 20;
    return QPoint(std::clamp(p.x(), -kLimit, kLimit), std::clamp(p.y(), -kLimit, kLimit));
}

template<size_t N>
std::array<QPoint, N> bounded(const QPoint (&points)[N])
{
    std::array<QPoint, N> out;
    std::transform(points, points + N, out.begin(), [](QPoint p) { return bounded(p); });
    return out;
}

// The 16 : 9 height of a rectangle's corner below or above `start`.
int sixteenByNineY(QPoint start, QPoint p)
{
    // The width alone sets the height; p.y picks the direction. From (100, 100) to (260, 50) the
    // width 160 gives 160 * 9 / 16 = 90, and as 50 is above the start the result is 10.
    const qint64 d = std::abs(qint64(start.x()) - p.x()) * 9 / 16;
    const qint64 ey = start.y() < p.y() ? start.y() + d : start.y() - d;
    return int(std::clamp(ey, qint64(INT_MIN), qint64(INT_MAX)));
}

int countSet(const QPoint *points, int count)
{
    return int(std::count_if(points, points + count, isSet));
}

int firstUnset(const QPoint *points, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!isSet(points[i]))
            return i;
    }
    return -1;
}

// The outline of a polygon being drawn: p[0..n-1], ending at the rubber
// point while a corner is still missing.
void polygonLines(const QPoint *p, int n, QPoint rubber, std::vector<QLine> *out)
{
    // With three corners set of n = 4 this gives p0-p1, p1-p2, p2-rubber and rubber-p0. The first
    // unset corner ends the outline, so corners have to be filled without gaps.
    for (int j = 0; j + 1 < n; ++j) {
        if (!isSet(p[j]))
            break;
        if (isSet(p[j + 1])) {
            out->emplace_back(p[j], p[j + 1]);
            if (j == n - 2)
                out->emplace_back(p[j + 1], p[0]);
        } else if (isSet(rubber)) {
            out->emplace_back(p[j], rubber);
            if (j >= 2)
                out->emplace_back(rubber, p[0]);
        }
    }
}

// One direction arrow at M, perpendicular to A->B, `sign` choosing the side.
void arrowLines(QPoint a, QPoint b, QPoint m, double len, double size, int sign, QSize widget,
                std::vector<QLine> *out)
{
    // The side vector is as long as A-B, so size / len scales it to `size`; len must not be 0. For
    // A (100, 100), B (200, 100), M (150, 100) and size 20 the tip is (150, 120) with sign 1 and
    // (150, 80) with sign -1.
    const double tx = std::clamp(m.x() + sign * (a.y() - b.y()) * size / len, 0.0, double(widget.width()));
    const double ty = std::clamp(m.y() + sign * (b.x() - a.x()) * size / len, 0.0, double(widget.height()));
    const QPoint tip{int(tx), int(ty)};
    out->emplace_back(m, tip);
    const double theta = std::atan2(ty - m.y(), tx - m.x()) + 3.1415926;
    for (const double phi : {theta - 0.5, theta + 0.5})
        out->emplace_back(tip, QPoint(int(tx + std::cos(phi) * size / 2), int(ty + std::sin(phi) * size / 2)));
}

// A rectangle shape: start and end, or start and the rubber-band corner.
void rectangleStroke(QPoint start, QPoint current, QPoint end, std::vector<AnalysisStroke> *out)
{
    if (!isSet(start))
        return;
    AnalysisStroke stroke;
    stroke.complete = isSet(end);
    const QPoint corner = stroke.complete ? end : current;
    if (!isSet(corner))
        return;
    stroke.isRect = true;
    stroke.rect = QRect(std::min(start.x(), corner.x()), std::min(start.y(), corner.y()),
                        std::abs(corner.x() - start.x()), std::abs(corner.y() - start.y()));
    out->push_back(stroke);
}

} // namespace

// ---- Flags ----

int AnalysisOverlay::setRegionEnabled(int enabled)
{
    // The Publisher has to be a named local: its destructor then runs after the change. A
    // temporary would publish the state from before it.
    const Publisher published{*this};
    m_regionEnabled = enabled;
    return 0;
}

int AnalysisOverlay::setRegionDrawing(int drawing)
{
    const Publisher published{*this};
    m_regionDrawing = drawing != 0;
    return 0;
}

void AnalysisOverlay::setRegionPointCount(int count)
{
    const Publisher published{*this};
    m_regionPointCount = std::clamp(count, 0, 8);
}

int AnalysisOverlay::setCrossLineEnabled(int enabled)
{
    const Publisher published{*this};
    m_lineEnabled = enabled;
    return 0;
}

int AnalysisOverlay::setCrossLineDrawing(int drawing)
{
    const Publisher published{*this};
    m_lineDrawing = drawing != 0;
    return 0;
}

int AnalysisOverlay::setFaceAreaEnabled(int enabled)
{
    const Publisher published{*this};
    m_faceEnabled = enabled != 0;
    return 0;
}

int AnalysisOverlay::setFaceAreaDrawing(int drawing)
{
    const Publisher published{*this};
    m_faceDrawing = drawing != 0;
    return 0;
}

int AnalysisOverlay::setPlateAreaEnabled(int enabled)
{
    const Publisher published{*this};
    m_plateEnabled = enabled != 0;
    return 0;
}

int AnalysisOverlay::setPlateAreaDrawing(int drawing)
{
    const Publisher published{*this};
    m_plateDrawing = drawing != 0;
    return 0;
}

int AnalysisOverlay::setParabolaAreaEnabled(int enabled)
{
    const Publisher published{*this};
    m_parabolaEnabled = enabled != 0;
    return 0;
}

int AnalysisOverlay::setParabolaAreaDrawing(int drawing)
{
    const Publisher published{*this};
    m_parabolaDrawing = drawing != 0;
    return 0;
}

void AnalysisOverlay::setParabolaPointCount(int count)
{
    const Publisher published{*this};
    m_parabolaPointCount = std::clamp(count, 0, 4);
}

void AnalysisOverlay::setRegionIsDefault(int isDefault)
{
    const Publisher published{*this};
    m_regionIsDefault = isDefault != 0;
}

void AnalysisOverlay::setRegionClosed(int closed)
{
    const Publisher published{*this};
    m_regionClosed = closed != 0;
}

void AnalysisOverlay::setLineDirection(int direction)
{
    const Publisher published{*this};
    m_lineBothWays = direction == 0;
}

void AnalysisOverlay::publishShapes()
{
    QMutexLocker lock(&m_publishedMutex);
    // Copies just the AnalysisShapes part of this object. The lock is taken here and not in the
    // edit methods, so setDefaultRegion() can call clearRegion() without locking twice.
    m_published = *this;
}

std::vector<AnalysisStroke> AnalysisOverlay::publishedAnalysisStrokes(QSize size) const
{
    // The lock covers the copy alone, so an edit on the GUI thread does not wait while the strokes
    // are built.
    AnalysisShapes shapes;
    {
        QMutexLocker lock(&m_publishedMutex);
        shapes = m_published;
    }
    return shapes.strokes(size);
}

// ---- Clear and default shapes ----

void AnalysisOverlay::clearRegion()
{
    const Publisher published{*this};
    std::fill(std::begin(m_regionPoints), std::end(m_regionPoints), QPoint());
    m_regionRubber = QPoint();
    m_regionIsDefault = false;
    m_regionClosed = false;
}

void AnalysisOverlay::setDefaultRegion()
{
    const Publisher published{*this};
    const QSize s = overlayWidgetSize();
    // Has to come before the corners are written, as it empties all eight slots. It also resets
    // the default flag, so setRegionIsDefault(1) must follow this method, not precede it, to have
    // strokes() take four corners as the whole polygon.
    clearRegion();
    // Starts at (1, 1) because (0, 0) would count as not set.
    m_regionPoints[0] = QPoint(1, 1);
    m_regionPoints[1] = QPoint(s.width() - 1, 1);
    m_regionPoints[2] = QPoint(s.width() - 1, s.height() - 1);
    m_regionPoints[3] = QPoint(1, s.height() - 1);
}

void AnalysisOverlay::clearCrossLine()
{
    const Publisher published{*this};
    m_lineStart = m_lineCurrent = m_lineEnd = QPoint();
}

void AnalysisOverlay::setDefaultCrossLine()
{
    const Publisher published{*this};
    const QSize s = overlayWidgetSize();
    m_lineStart = QPoint(s.width() / 2, 1);
    m_lineEnd = QPoint(s.width() / 2, s.height());
}

void AnalysisOverlay::clearFaceArea()
{
    const Publisher published{*this};
    m_faceStart = m_faceCurrent = m_faceEnd = QPoint();
}

void AnalysisOverlay::setDefaultFaceArea()
{
    const Publisher published{*this};
    const QSize s = overlayWidgetSize();
    m_faceStart = QPoint(1, 1);
    m_faceEnd = QPoint(s.width() - 1, s.height() - 1);
}

void AnalysisOverlay::clearPlateArea()
{
    const Publisher published{*this};
    m_plateStart = m_plateCurrent = m_plateEnd = QPoint();
}

void AnalysisOverlay::setDefaultPlateArea()
{
    const Publisher published{*this};
    const QSize s = overlayWidgetSize();
    m_plateStart = QPoint(1, 1);
    m_plateEnd = QPoint(s.width() - 1, s.height() - 1);
}

void AnalysisOverlay::clearParabolaArea()
{
    const Publisher published{*this};
    std::fill(std::begin(m_parabolaPoints), std::end(m_parabolaPoints), QPoint());
    m_parabolaRubber = QPoint();
}

void AnalysisOverlay::setDefaultParabolaArea()
{
    const Publisher published{*this};
    const QSize s = overlayWidgetSize();
    m_parabolaPoints[0] = QPoint(1, 1);
    m_parabolaPoints[1] = QPoint(s.width() - 1, 1);
    m_parabolaPoints[2] = QPoint(s.width() - 1, s.height() - 1);
    m_parabolaPoints[3] = QPoint(1, s.height() - 1);
    clearRegion();
}

// ---- Mouse editing ----

bool AnalysisOverlay::segmentsIntersect(QPoint a, QPoint b, QPoint c, QPoint d)
{
    // den is the cross product of the two directions; u1 / den is the crossing's position along
    // c-d, u2 / den along a-b. For a (0, 0), b (4, 0), c (2, -2), d (2, 2), den is 16 and u1 and
    // u2 are 8: they cross halfway.
    const double den = double(d.y() - c.y()) * (b.x() - a.x()) - double(d.x() - c.x()) * (b.y() - a.y());
    // Parallel segments count as not crossing, even when they overlap.
    if (den == 0)
        return false;
    const double u1 = double(a.y() - c.y()) * (b.x() - a.x()) - double(a.x() - c.x()) * (b.y() - a.y());
    const double u2 = double(a.y() - c.y()) * (d.x() - c.x()) - double(a.x() - c.x()) * (d.y() - c.y());
    if (den > 0)
        return u1 >= 0 && u1 <= den && u2 >= 0 && u2 <= den;
    return u1 < 0 && u1 > den && u2 < 0 && u2 > den;
}

// Fills the first free slot and returns true only when that was the last one. False means a full
// array, a refused point or corners still to come, so callers end the drawing on true alone.
bool AnalysisOverlay::insertPoint(QPoint *p, int count, QPoint point, bool parabola)
{
    const int i = firstUnset(p, count);
    if (i < 0)
        return false;
    if (i >= 3) {
        // Tests both edges the new corner adds, the second being the one that closes back to p[0].
        // Edges sharing a corner with them are left out. For i = 3 that is p2-point against p0-p1
        // and point-p0 against p1-p2.
        for (int j = 0; j <= i - 3; ++j) {
            if (segmentsIntersect(p[i - 1], point, p[j], p[j + 1])
                || segmentsIntersect(point, p[0], p[j + 1], p[j + 2]))
                return false;
        }
    }
    if (parabola) {
        // Free slots hold (0, 0), so a press at (0, 0) is found here and refused like a repeated
        // corner.
        if (std::find(p, p + count, point) != p + count)
            return false;
        if (i >= 3 && i + 1 == count) {
            const bool sameX = p[0].x() == point.x() && p[1].x() == point.x() && p[2].x() == point.x();
            const bool sameY = p[0].y() == point.y() && p[1].y() == point.y() && p[2].y() == point.y();
            if (sameX || sameY)
                return false;
        }
    }
    p[i] = point;
    return i + 1 == count;
}

// The first press sets the start, the second the end, whose y follows from the width. If that y
// falls outside the widget, the last rubber corner is taken: at height 360, start (100, 100) and
// press (740, 300) give y = 460, so *end becomes *current.
void AnalysisOverlay::pressRectangle(QPoint p, QPoint *start, QPoint *current, QPoint *end, bool *drawing,
                                     bool plate) const
{
    if (!isSet(*start)) {
        *start = p;
        return;
    }
    if (isSet(*end))
        return;
    const int h = overlayWidgetSize().height();
    const int ey = sixteenByNineY(*start, p);
    const bool inside = ey > 1 && (plate ? ey < h - 1 : ey <= h - 1);
    *end = inside ? QPoint(p.x(), ey) : *current;
    *drawing = false;
}

bool AnalysisOverlay::analysisLeftPress(QPoint pos)
{
    const Publisher published{*this};
    if (m_regionEnabled && m_regionDrawing) {
        const int i = firstUnset(m_regionPoints, regionCount());
        if (i >= 0 && !(m_regionClosed && i >= 3) && insertPoint(m_regionPoints, regionCount(), pos, false))
            m_regionDrawing = false;
    }
    if (m_lineEnabled && m_lineDrawing) {
        if (!isSet(m_lineStart)) {
            m_lineStart = pos;
        } else if (!isSet(m_lineEnd)) {
            m_lineEnd = pos;
            m_lineDrawing = false;
        }
    }
    if (m_faceEnabled && m_faceDrawing)
        pressRectangle(pos, &m_faceStart, &m_faceCurrent, &m_faceEnd, &m_faceDrawing, false);
    if (m_plateEnabled && m_plateDrawing)
        pressRectangle(pos, &m_plateStart, &m_plateCurrent, &m_plateEnd, &m_plateDrawing, true);
    if (m_parabolaEnabled && m_parabolaDrawing && insertPoint(m_parabolaPoints, parabolaCount(), pos, true))
        m_parabolaDrawing = false;
    // Read after the shapes have taken the press: one that finishes the cross line has already
    // cleared m_lineDrawing and so gives true.
    const bool allDrawing = (m_lineEnabled && m_lineDrawing) && (m_faceEnabled && m_faceDrawing)
        && (m_plateEnabled && m_plateDrawing) && (m_parabolaEnabled && m_parabolaDrawing);
    return !allDrawing;
}

void AnalysisOverlay::analysisRightPress()
{
    const Publisher published{*this};
    // Closing makes strokes() use the number of set corners instead of the planned count, which
    // draws the line back to the first corner.
    if (m_regionEnabled && countSet(m_regionPoints, 8) >= 3) {
        m_regionClosed = true;
        m_regionDrawing = false;
    }
}

// A finished shape has its drawing flag off and is kept. A discarded one keeps its flag on, so the
// next press starts it afresh.
void AnalysisOverlay::analysisDoubleClick()
{
    const Publisher published{*this};
    if (m_regionEnabled && m_regionDrawing)
        clearRegion();
    if (m_lineEnabled && m_lineDrawing)
        clearCrossLine();
    if (m_faceEnabled && m_faceDrawing)
        clearFaceArea();
    if (m_plateEnabled && m_plateDrawing)
        clearPlateArea();
    if (m_parabolaEnabled && m_parabolaDrawing)
        clearParabolaArea();
}

void AnalysisOverlay::updateShapesOnMove(QMouseEvent *event)
{
    const Publisher published{*this};
    const QPoint p = event->pos();
    if (m_regionEnabled && isSet(m_regionPoints[0]))
        m_regionRubber = p;
    if (m_lineEnabled && isSet(m_lineStart))
        m_lineCurrent = p;
    const int h = overlayWidgetSize().height();
    // True means go on, also for a shape that is off or not started. False means y is outside 2 to
    // h - 2; *current then keeps its last position, which pressRectangle() may take as the end.
    const auto follow = [&](bool enabled, QPoint start, QPoint *current) {
        if (!enabled || !isSet(start))
            return true;
        const int ey = sixteenByNineY(start, p);
        if (ey < 2 || ey >= h - 1)
            return false;
        *current = QPoint(p.x(), ey);
        return true;
    };
    // A corner out of range ends the move here, so the shapes after it keep their rubber points;
    // region and cross line have moved already.
    if (!follow(m_faceEnabled, m_faceStart, &m_faceCurrent) || !follow(m_plateEnabled, m_plateStart, &m_plateCurrent))
        return;
    if (m_parabolaEnabled && isSet(m_parabolaPoints[0]))
        m_parabolaRubber = p;
}

// ---- Drawing ----

std::vector<AnalysisStroke> AnalysisShapes::strokes(QSize size) const
{
    std::vector<AnalysisStroke> out;
    if (m_regionEnabled) {
        // With 8 corners planned and 5 set, an open region gives n = 8 and its last line runs to
        // the rubber point; a closed one gives n = 5, complete, with a line from p4 to p0.
        const int n = m_regionIsDefault ? 4
            : m_regionClosed            ? countSet(m_regionPoints, regionCount())
                                        : regionCount();
        AnalysisStroke stroke;
        stroke.complete = n > 0 && countSet(m_regionPoints, n) == n;
        // The temporary array from bounded() lives until the end of this statement, so the pointer
        // must not be kept.
        polygonLines(bounded(m_regionPoints).data(), n, bounded(m_regionRubber), &stroke.lines);
        if (!stroke.lines.empty())
            out.push_back(stroke);
    }
    if (m_lineEnabled && isSet(m_lineStart)) {
        AnalysisStroke stroke;
        stroke.complete = isSet(m_lineEnd);
        const QPoint a = bounded(m_lineStart);
        const QPoint b = bounded(stroke.complete ? m_lineEnd : m_lineCurrent);
        if (isSet(b)) {
            stroke.lines.emplace_back(a, b);
            const QPoint m(a.x() + (b.x() - a.x()) / 2, a.y() + (b.y() - a.y()) / 2);
            const double len = std::hypot(double(b.x() - a.x()), double(b.y() - a.y()));
            if (len > 0) {
                const double arrow = std::min(double(size.height() / 15), len / 3);
                arrowLines(a, b, m, len, arrow, 1, size, &stroke.lines);
                if (m_lineBothWays)
                    arrowLines(a, b, m, len, arrow, -1, size, &stroke.lines);
            }
            out.push_back(stroke);
        }
    }
    if (m_faceEnabled)
        rectangleStroke(bounded(m_faceStart), bounded(m_faceCurrent), bounded(m_faceEnd), &out);
    if (m_plateEnabled)
        rectangleStroke(bounded(m_plateStart), bounded(m_plateCurrent), bounded(m_plateEnd), &out);
    if (m_parabolaEnabled) {
        const int set = countSet(m_parabolaPoints, parabolaCount());
        AnalysisStroke stroke;
        stroke.complete = parabolaCount() > 0 && set == parabolaCount();
        // The rubber point counts as one more corner while one is missing: 2 corners set give k =
        // 3 and the lines p0-p1 and p1-rubber. k never exceeds 4, the size of the array.
        const int k = set + (isSet(m_parabolaRubber) && set < 4 ? 1 : 0);
        polygonLines(bounded(m_parabolaPoints).data(), k, bounded(m_parabolaRubber), &stroke.lines);
        if (!stroke.lines.empty())
            out.push_back(stroke);
    }
    return out;
}

// Leaves the last stroke's pen on the painter. drawRect() also fills with whatever brush the
// painter already has.
void drawAnalysisStrokes(QPainter &painter, const std::vector<AnalysisStroke> &strokes)
{
    for (const AnalysisStroke &stroke : strokes) {
        const QColor colour = stroke.complete ? QColor::fromRgba(AnalysisOverlay::kCompleteColor) : QColor(Qt::yellow);
        painter.setPen(QPen(colour, 2, Qt::SolidLine));
        if (stroke.isRect)
            painter.drawRect(stroke.rect);
        else
            painter.drawLines(stroke.lines.data(), int(stroke.lines.size()));
    }
}
