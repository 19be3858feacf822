/*
 * Keeps the zoom factor and the shown part of the frame in step with each other. A step moves each
 * edge by a share of a tenth of the frame, set by the cursor position. Zooming in stops below 2.0,
 * and zooming out ends in a reset to the whole frame.
 */
#include "electroniczoom.h"

#include "devinfo.h"

namespace electroniczoom {

void reset(ZoomState &zoom, const QSize &frame)
{
    zoom.scaleRadio = 1.0;
    zoom.disRect = QRectF(0, 0, frame.width(), frame.height());
}

void step(ZoomState &zoom, const QSize &pane, const QSize &frame, const QPoint &at, bool zoomIn)
{
    if (pane.isEmpty() || frame.isEmpty())
        return;
    const float w = float(pane.width()), h = float(pane.height());
    const float fw = float(frame.width()), fh = float(frame.height());
    const float x = float(at.x()), y = float(at.y());
    zoom.downPoint = at;
    zoom.downdisPoint = QPointF(x * (fw / w), y * (fh / h));
    if (zoom.disRect.isEmpty())
        zoom.disRect = QRectF(0, 0, fw, fh);

    // The two shares of an axis add up to a tenth of the frame: at a quarter of the pane's width,
    // a 1920 wide frame gives 48 on the left and 144 on the right.
    const float dl = fw / 10 * (x / w);
    const float dt = fh / 10 * (y / h);
    const float dr = fw / 10 * (1 - x / w);
    const float db = fh / 10 * (1 - y / h);
    QRectF &r = zoom.disRect;
    if (zoomIn) {
        zoom.scaleRadio += 0.1;
        // Compared with a margin: ten steps of 0.1 do not add up to 2.0
        // exactly.
        if (zoom.scaleRadio >= 2.0 - 1e-9) {
            // Takes the refused step back, so factor and rectangle still match.
            zoom.scaleRadio -= 0.1;
            return;
        }
        r.setCoords(r.left() + dl, r.top() + dt, r.right() - dr, r.bottom() - db);
        return;
    }
    zoom.scaleRadio -= 0.1;
    if (zoom.scaleRadio <= 1.0 + 1e-9) {
        reset(zoom, frame);
        return;
    }
    // An edge pushed outside is moved back and the opposite edge shifts equally, which keeps the
    // size. With 100..1636 in a 1920 wide frame and the cursor at the right edge, left becomes
    // -92, and the result is 0..1728.
    double l = r.left() - dl, t = r.top() - dt, rr = r.right() + dr, b = r.bottom() + db;
    if (l < 0) {
        rr -= l;
        l = 0;
    }
    if (t < 0) {
        b -= t;
        t = 0;
    }
    if (rr > fw) {
        l -= rr - fw;
        rr = fw;
    }
    if (b > fh) {
        t -= b - fh;
        b = fh;
    }
    r.setCoords(l, t, rr, b);
}

} // namespace electroniczoom
