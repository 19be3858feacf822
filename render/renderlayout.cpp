/*
 * Computes the picture's rectangle for an aspect mode, as an OpenGL viewport in surface pixels or
 * a Direct3D rectangle in picture pixels. Both share the native-size centring and fit by the
 * smaller of the two scales. When they return false, the output rectangle is untouched.
 */
#include "renderlayout.h"

#include <algorithm>

namespace renderlayout {

namespace {

// Native size, centred: the integer offset and the size cut to the area.
void centred(int area, int frame, int *offset, int *size)
{
    *offset = area > frame ? (area - frame) / 2 : 0;
    *size = frame + *offset > area ? area : frame;
}

} // namespace

bool glViewport(int W, int H, int fw, int fh, int mode, float zoomFactor, QRect *viewport)
{
    if (fw <= 0 || fh <= 0)
        return false;
    switch (mode) {
    case 0:
    case 2: {
        int x, y, w, h;
        centred(W, fw, &x, &w);
        centred(H, fh, &y, &h);
        *viewport = QRect(x, y, w, h);
        return true;
    }
    case 1:
    case 4: {
        if (W <= 0 || H <= 0)
            return false;
        const double s = std::min(double(W) / fw, double(H) / fh);
        const double dw = fw * s, dh = fh * s;
        double x = 0, y = 0;
        // The axis with room to spare gets the margin: an 800 x 900 surface and a 1600 x 900
        // picture give s = 0.5, a height of 450 and y = 225.
        if (W / dw > H / dh)
            x = (W - dw) * 0.5;
        else
            y = (H - dh) * 0.5;
        // Mode 1 leaves a one-pixel border. In mode 4 the zoom changes the size only; the corner
        // stays where zoom 1 puts it.
        if (mode == 1)
            *viewport = QRect(int(x + 1), int(y + 1), int(dw - 2), int(dh - 2));
        else
            *viewport = QRect(int(x), int(y), int(dw * zoomFactor), int(dh * zoomFactor));
        return true;
    }
    case 3:
        *viewport = QRect(0, 0, W, H);
        return true;
    default:
        return false;
    }
}

bool d3dDisplayRect(int W, int H, int fw, int fh, int mode, float zoomFactor, D3DRect *rect)
{
    if (fw <= 0 || fh <= 0)
        return false;
    switch (mode) {
    case 0:
    case 2: {
        int w, h;
        centred(W, fw, &rect->left, &w);
        centred(H, fh, &rect->top, &h);
        rect->right = rect->left + w;
        rect->bottom = rect->top + h;
        return true;
    }
    case 1:
    case 4: {
        if (W <= 0 || H <= 0)
            return false;
        // Dividing by sx and sy turns widget pixels into picture pixels. For an 800 x 900 widget
        // and a 1600 x 900 picture, sx = 0.5 and sy = 1, giving 0, 225, 1600, 675 at zoom 1.
        const double sx = double(W) / fw, sy = double(H) / fh;
        const double s = std::min(sx, sy);
        const double zoom = mode == 4 ? double(zoomFactor) : 1.0;
        double left = 0, top = 0;
        if (sx > sy)
            left = (W - fw * s) / sx * 0.5;
        else
            top = (H - fh * s) / sy * 0.5;
        rect->left = int(left);
        rect->top = int(top);
        rect->right = rect->left + int(fw * s * zoom / sx);
        rect->bottom = rect->top + int(fh * s * zoom / sy);
        return true;
    }
    case 3:
        *rect = D3DRect{0, 0, fw, fh};
        return true;
    default:
        return false;
    }
}

} // namespace renderlayout
