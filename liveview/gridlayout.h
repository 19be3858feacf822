#ifndef PAVOLEN_LIVEVIEW_GRIDLAYOUT_H
#define PAVOLEN_LIVEVIEW_GRIDLAYOUT_H

#include <QRect>
#include <QVector>

// The arithmetic of the live grid's fourteen layouts (1, 2, 3, 4, 6, 8, 9,
// 10, 13, 16, 25, 36, 49 and 64 panes): where each pane goes, which panes
// are visible and which stream a pane takes. No widget is involved; the
// video grid applies the results.
//
// A layout value is a number of panes, except 3, which shows two panes side
// by side (2 shows them above each other). Under the platform log-in the
// 64 layout is drawn as 7 x 7.
namespace GridLayout {

constexpr int kMaxPanes = 64;

// Stream indexes of a device record.
constexpr int kMain = 0;
constexpr int kSub = 1;
// streamFor: leave the pane's stream as it is.
constexpr int kKeepStream = -1;

// True for the fourteen layout values; anything else is refused.
bool isLayout(int n);

// Panes counted in the layout (2 for the side-by-side layout 3); 0 for a
// value that is not a layout.
int paneCount(int n);

// Panes shown: the pane count, 49 for layout 64 under the platform log-in,
// 1 for layout 1.
int visibleCount(int n, int loginType);

// Geometry of the shown panes for a grid of width x height pixels, index =
// pane slot. Layout 1 gives one rectangle (the selected pane's). Empty for a
// value that is not a layout. Every pane is inset one pixel on each side.
QVector<QRect> paneRects(int n, int width, int height, int loginType);

// The stream a layout change puts the pane in `slot` on (kMain, kSub), or
// kKeepStream. Layout 1 is not covered here: its selected pane goes to the
// main stream.
int streamFor(int n, int slot, int loginType);

// The stream a device opened into pane `slot` takes, with paneCount panes in
// the layout and layoutNumber the layout value.
int openStreamFor(int paneCount, int layoutNumber, int slot, int loginType);

} // namespace GridLayout

#endif // PAVOLEN_LIVEVIEW_GRIDLAYOUT_H
