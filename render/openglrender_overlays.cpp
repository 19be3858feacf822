// The OpenGL renderer's analysis shapes, privacy masks and motion grid:
// the sizes the editing rests on, the painting over the picture and the
// burning of the grid into the queued picture.

#include "openglrender.h"

QSize OpenglRender::overlayWidgetSize() const
{
    return size();
}

MaskGeometry OpenglRender::maskGeometry() const
{
    MaskGeometry g;
    g.widget = size();
    g.picture = QSize(m_frameWidth, m_frameHeight);
    g.sizeKnown = m_setupWidth != 0;
    // The grid lies over the picture's proportions, centred vertically.
    g.gridUsable = m_frameWidth >= 10 && m_frameHeight >= 10;
    if (g.gridUsable)
        g.gridHeight = int(qint64(width()) * m_frameHeight / m_frameWidth);
    return g;
}

void OpenglRender::maskChanged()
{
    update();
}

void OpenglRender::burnMotionGrid(FrameBuffer &buffer) const
{
    YuvPlanes planes;
    const int w = buffer.width, h = buffer.height;
    planes.width = w;
    planes.height = h;
    planes.lineSize = w;
    planes.y = buffer.data.data();
    uint8_t *chroma = planes.y + size_t(w) * size_t(h);
    const int halfW = chromaWidth(w);
    if (buffer.yuvStyle == 0) {
        planes.u = chroma;
        planes.v = chroma + 1;
        planes.chromaLineSize = 2 * halfW;
        planes.chromaStep = 2;
    } else {
        // Packed V then U, each halfW x halfH.
        planes.v = chroma;
        planes.u = chroma + size_t(halfW) * size_t(chromaHeight(h));
        planes.chromaLineSize = halfW;
    }
    drawMotionGridInFrame(planes);
}
