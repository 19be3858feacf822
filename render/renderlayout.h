#ifndef PAVOLEN_RENDER_RENDERLAYOUT_H
#define PAVOLEN_RENDER_RENDERLAYOUT_H

// Where a picture goes inside a pane, by aspect mode, for both renderers:
//   0 and 2 native size centred, 1 fit keeping the proportions, 3 fill,
//   4 fit keeping the proportions scaled by a zoom factor.
// Other modes have no rectangle (the caller keeps its previous one).

#include <QRect>

namespace renderlayout {

// The OpenGL viewport: x, y, width, height in surface pixels. surfaceWidth
// and surfaceHeight are the widget's size less one pixel.
bool glViewport(int surfaceWidth, int surfaceHeight, int frameWidth, int frameHeight, int mode, float zoomFactor,
                QRect *viewport);

// The Direct3D destination rectangle in back-buffer (picture) pixels, as a
// Windows RECT: left, top, right, bottom (right and bottom exclusive).
struct D3DRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const D3DRect &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
};
bool d3dDisplayRect(int widgetWidth, int widgetHeight, int frameWidth, int frameHeight, int mode, float zoomFactor,
                    D3DRect *rect);

} // namespace renderlayout

#endif // PAVOLEN_RENDER_RENDERLAYOUT_H
