#ifndef PAVOLEN_RENDER_ANALYSISOVERLAY_H
#define PAVOLEN_RENDER_ANALYSISOVERLAY_H

// The editable analysis shapes both live renderers carry for the smart
// analysis pages: a region polygon of up to eight points, a cross line with
// direction arrows, a face and a licence-plate rectangle (16 : 9) and a
// four-point parabola area.
//
// Every coordinate is a widget pixel of the renderer; a point equal to
// (0, 0) counts as "not set". The configuration pages set the flags through
// the set* operations and read the points of a complete shape directly.
//
// Editing runs on the GUI thread. The OpenGL renderer draws on the GUI
// thread too; the Direct3D renderer draws on the decode thread from the copy
// each edit publishes, so an edit shows from the next picture on.

#include <QColor>
#include <QLine>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <vector>

class QMouseEvent;
class QPainter;

// One shape as drawn: segments, or a rectangle, in widget pixels.
struct AnalysisStroke {
    bool complete = false;   // orange when complete, yellow while in progress
    bool isRect = false;
    QRect rect;              // isRect: the rectangle, normalised
    std::vector<QLine> lines;
};

// The shapes' state, on the GUI thread; the drawing on another thread works
// on a copy.
struct AnalysisShapes {
    // Written through AnalysisOverlay's operations, read directly by the
    // configuration pages.
    int m_regionEnabled = 0;
    bool m_regionDrawing = false;
    bool m_regionIsDefault = false;
    bool m_regionClosed = false;
    QPoint m_regionPoints[8];
    QPoint m_regionRubber;
    int m_regionPointCount = 0;
    int m_lineEnabled = 0;
    bool m_lineDrawing = false;
    QPoint m_lineStart, m_lineCurrent, m_lineEnd;
    bool m_lineBothWays = true;
    bool m_faceEnabled = false, m_faceDrawing = false;
    QPoint m_faceStart, m_faceCurrent, m_faceEnd;
    bool m_plateEnabled = false, m_plateDrawing = false;
    QPoint m_plateStart, m_plateCurrent, m_plateEnd;
    bool m_parabolaEnabled = false, m_parabolaDrawing = false;
    int m_parabolaPointCount = 0;
    QPoint m_parabolaPoints[4];
    QPoint m_parabolaRubber;


    // The counts as the pages may have written them, kept to the arrays.
    int regionCount() const { return std::clamp(m_regionPointCount, 0, 8); }
    int parabolaCount() const { return std::clamp(m_parabolaPointCount, 0, 4); }
    // The shapes to draw, in drawing order (region, cross line with its
    // arrows, face, plate, parabola), for a widget of `size`.
    std::vector<AnalysisStroke> strokes(QSize size) const;
};

class AnalysisOverlay : public AnalysisShapes
{
public:
    virtual ~AnalysisOverlay() = default;

    int setRegionEnabled(int enabled);
    int setRegionDrawing(int drawing);
    void setRegionIsDefault(int isDefault);
    void setRegionClosed(int closed);
    void setRegionPointCount(int count);
    int setCrossLineEnabled(int enabled);
    int setCrossLineDrawing(int drawing);
    // The index of the page's direction choice: 0 is both ways.
    void setLineDirection(int direction);
    int setFaceAreaEnabled(int enabled);
    int setFaceAreaDrawing(int drawing);
    int setPlateAreaEnabled(int enabled);
    int setPlateAreaDrawing(int drawing);
    int setParabolaAreaEnabled(int enabled);
    int setParabolaAreaDrawing(int drawing);
    void setParabolaPointCount(int count);

    void clearRegion();
    void setDefaultRegion();
    void clearCrossLine();
    void setDefaultCrossLine();
    void clearFaceArea();
    void setDefaultFaceArea();
    void clearPlateArea();
    void setDefaultPlateArea();
    void clearParabolaArea();
    void setDefaultParabolaArea();

    // Moves the rubber-band points of the shapes being drawn.
    void updateShapesOnMove(QMouseEvent *event);

    static bool segmentsIntersect(QPoint a, QPoint b, QPoint c, QPoint d);

    // GUI thread: the shapes to draw (AnalysisShapes::strokes).
    std::vector<AnalysisStroke> analysisStrokes(QSize size) const { return strokes(size); }
    // Any thread: the same from the copy the last edit published.
    std::vector<AnalysisStroke> publishedAnalysisStrokes(QSize size) const;

    // Complete shapes and shapes in progress (ARGB).
    static constexpr unsigned kCompleteColor = 0xffec6c00;
    static constexpr unsigned kDrawingColor = 0xffffff00;

protected:
    // The renderer's widget size (W x H).
    virtual QSize overlayWidgetSize() const = 0;
    // A left press at `pos` (the shapes' part of the renderers' press
    // handler); true when the press selects the pane, which it does unless
    // the cross line, face, plate and parabola are all being drawn.
    bool analysisLeftPress(QPoint pos);
    // A right press: closes a region of at least three points.
    void analysisRightPress();
    // A double click discards every shape being drawn.
    void analysisDoubleClick();

private:
    // Publishes the shapes when an edit ends, whichever way it returns.
    struct Publisher {
        AnalysisOverlay &overlay;
        ~Publisher() { overlay.publishShapes(); }
    };
    void publishShapes();
    bool insertPoint(QPoint *points, int count, QPoint p, bool parabola);
    void pressRectangle(QPoint p, QPoint *start, QPoint *current, QPoint *end, bool *drawing, bool plate) const;

    mutable QMutex m_publishedMutex;
    AnalysisShapes m_published; // guarded by m_publishedMutex
};

// Draws the shapes with a 2-pixel pen (the OpenGL renderer's drawing).
void drawAnalysisStrokes(QPainter &painter, const std::vector<AnalysisStroke> &strokes);

#endif // PAVOLEN_RENDER_ANALYSISOVERLAY_H
