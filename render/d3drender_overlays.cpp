// The Direct3D renderer's analysis shapes, privacy masks and motion grid:
// the sizes the editing rests on, the grid burned into the surface copy and
// the line strips drawn into the back buffer, scaled from widget pixels to
// picture pixels.

#include "d3drender.h"

#include <algorithm>

namespace {

constexpr d3d9::D3DCOLOR kMaskColor = 0xff00ff00;

} // namespace

QSize D3DRender::overlayWidgetSize() const
{
    return size();
}

MaskGeometry D3DRender::maskGeometry() const
{
    MaskGeometry g;
    const int w = m_widgetWidth, h = m_widgetHeight;
    g.widget = QSize(w, h);
    g.picture = frameSize();
    g.sizeKnown = w >= 1 && h >= 1;
    // The grid covers the whole widget.
    g.gridUsable = w >= 10 && h >= 10;
    if (g.gridUsable)
        g.gridHeight = int(qint64(w) * h / w);
    return g;
}

void D3DRender::maskRefreshWanted()
{
    // Decode thread: the masks are changed on the GUI thread, shown from the
    // next picture on.
    QMetaObject::invokeMethod(this, [this] { masksToDraw(); }, Qt::QueuedConnection);
}

void D3DRender::burnMotionGrid(uint8_t *bits, int pitch, int width, int height, bool threePlanes) const
{
    YuvPlanes planes;
    planes.y = bits;
    planes.width = width;
    planes.height = height;
    planes.lineSize = pitch;
    uint8_t *chroma = bits + size_t(pitch) * size_t(height);
    if (threePlanes) {
        planes.v = chroma;
        planes.u = chroma + size_t(pitch / 2) * size_t((height + 1) / 2);
        planes.chromaLineSize = pitch / 2;
    } else {
        planes.u = chroma;
        planes.v = chroma + 1;
        planes.chromaLineSize = pitch;
        planes.chromaStep = 2;
    }
    drawMotionGridInFrame(planes);
}

void D3DRender::drawShapeOverlays(int width, int height)
{
    const int ww = std::max(1, m_widgetWidth.load()), wh = std::max(1, m_widgetHeight.load());
    const float sx = float(width) / float(ww), sy = float(height) / float(wh);
    const auto scaled = [sx, sy](QPoint p) { return QPointF(p.x() * sx, p.y() * sy); };
    const auto drawRect = [&](const QRect &r, d3d9::D3DCOLOR colour) {
        const QPoint a = r.topLeft(), b(r.x() + r.width(), r.y() + r.height());
        const QPointF strip[5] = {scaled(a), scaled(QPoint(b.x(), a.y())), scaled(b), scaled(QPoint(a.x(), b.y())),
                                  scaled(a)};
        m_line->Draw(strip, 5, colour);
    };

    const std::vector<AnalysisStroke> strokes = publishedAnalysisStrokes(QSize(ww, wh));
    if (!strokes.empty()) {
        m_line->SetWidth(std::max(sx, sy) * 2);
        m_line->SetAntialias(true);
        m_line->Begin();
        for (const AnalysisStroke &stroke : strokes) {
            const d3d9::D3DCOLOR colour = stroke.complete ? kCompleteColor : kDrawingColor;
            if (stroke.isRect) {
                drawRect(stroke.rect, colour);
                continue;
            }
            for (const QLine &line : stroke.lines) {
                const QPointF segment[2] = {scaled(line.p1()), scaled(line.p2())};
                m_line->Draw(segment, 2, colour);
            }
        }
        m_line->End();
    }

    const std::vector<QRect> masks = maskSnapshotToDraw();
    if (masks.empty() || width <= 0 || height <= 0)
        return;
    m_line->SetWidth(std::max(sx, sy) * 3);
    m_line->SetAntialias(true);
    m_line->Begin();
    for (const QRect &mask : masks)
        drawRect(mask, kMaskColor);
    m_line->End();
}
