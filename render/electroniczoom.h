#ifndef PAVOLEN_RENDER_ELECTRONICZOOM_H
#define PAVOLEN_RENDER_ELECTRONICZOOM_H

#include <QPoint>
#include <QSize>

struct ZoomState;

// The wheel zoom of the Direct3D panes, live and playback: each step in
// removes a tenth of the frame's width and height from the shown part,
// split on the two sides of the cursor in proportion to its position so
// the point under it stays put; the factor runs from 1.0 (whole frame) to
// 1.9. Zooming out never lets the shown part leave the frame.
namespace electroniczoom {

// One step around pane point `at`; pane and frame sizes in pixels.
void step(ZoomState &zoom, const QSize &pane, const QSize &frame, const QPoint &at, bool zoomIn);
// Back to the whole frame (empty frame: an empty rectangle, which the next
// step and the renderer read as the whole frame).
void reset(ZoomState &zoom, const QSize &frame);

} // namespace electroniczoom

#endif // PAVOLEN_RENDER_ELECTRONICZOOM_H
