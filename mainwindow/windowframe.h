#ifndef PAVOLEN_MAINWINDOW_WINDOWFRAME_H
#define PAVOLEN_MAINWINDOW_WINDOWFRAME_H

#include <Qt>
#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of a frameless window's own frame: which 2-pixel edge band
// a pointer is on, and the rectangle a resize step asks for.
namespace WindowFrame {

enum Edge {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    TopLeft = 4,
    BottomLeft = 5,
    BottomRight = 6,
    TopRight = 7,
    None = 8,
};

constexpr int kBand = 2;
constexpr int kMinWidth = 1024;
constexpr int kMinHeight = 768;
// Room kept for the desktop's task bar when resizing.
constexpr int kTaskBarHeight = 40;

// inner: the window's inner rectangle in global coordinates.
Edge edgeAt(const QRect &inner, const QPoint &globalPos);
Qt::CursorShape cursorFor(int edge);
// The rectangle one resize step on `edge` gives with the pointer at p.
QRect resized(int edge, const QRect &inner, const QPoint &p, const QSize &minimumSize);
// Whether a resized rectangle may be applied on a desktop of that size.
bool acceptable(const QRect &rect, const QSize &desktop);

} // namespace WindowFrame

#endif
