/*
 * Does the geometry for resizing a window by its edges, without touching a widget. A pointer
 * position becomes an edge code, the code selects a cursor or a new rectangle, and a last test
 * tells whether that rectangle may be used. The functions keep no state, so the caller holds the
 * edge between steps.
 */
#include "windowframe.h"

namespace WindowFrame {

Edge edgeAt(const QRect &inner, const QPoint &p)
{
    // QRect's right() and bottom() are the last pixels inside. Both ends of a band count: with L =
    // 100 the columns 100, 101 and 102 are on the left edge.
    const int L = inner.left(), T = inner.top(), R = inner.right(), B = inner.bottom();
    const bool left = L <= p.x() && p.x() <= L + kBand;
    const bool right = R - kBand <= p.x() && p.x() <= R;
    const bool top = T <= p.y() && p.y() <= T + kBand;
    const bool bottom = B - kBand <= p.y() && p.y() <= B;
    // Corners go first, because a corner point also satisfies both single-edge tests.
    if (left && top)
        return TopLeft;
    if (right && bottom)
        return BottomRight;
    if (left && bottom)
        return BottomLeft;
    if (right && top)
        return TopRight;
    if (left)
        return Left;
    if (right)
        return Right;
    if (top)
        return Top;
    if (bottom)
        return Bottom;
    return None;
}

Qt::CursorShape cursorFor(int edge)
{
    switch (edge) {
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case BottomLeft:
    case TopRight:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect resized(int edge, const QRect &inner, const QPoint &p, const QSize &minimumSize)
{
    QRect r = inner;
    const int x = p.x(), y = p.y();
    // The opposite edge stays put. With bottom 899 and a minimum height of 768, y = 130 is taken
    // (769 > 768), while y = 131 leaves the top unchanged.
    auto moveTop = [&] {
        if (inner.bottom() - y > minimumSize.height())
            r.setTop(y);
    };
    auto moveLeft = [&] {
        if (inner.right() - x > minimumSize.width())
            r.setLeft(x);
    };
    switch (edge) {
    case Top:
        moveTop();
        break;
    case Bottom:
        r.setHeight(y - inner.top());
        break;
    case Left:
        moveLeft();
        break;
    case Right:
        r.setWidth(x - inner.left());
        break;
    case TopLeft:
        moveLeft();
        moveTop();
        break;
    case BottomLeft:
        r.setLeft(x);
        r.setHeight(y - inner.top());
        break;
    case BottomRight:
        r.setWidth(x - inner.left());
        r.setHeight(y - inner.top());
        break;
    case TopRight:
        r.setWidth(x - inner.left());
        r.setTop(y);
        break;
    default:
        break;
    }
    return r;
}

// The upper limits are exclusive and the lower ones inclusive: a 1920x1080 desktop takes at most
// 1919x1039, and a desktop 1024 wide takes nothing.
bool acceptable(const QRect &rect, const QSize &desktop)
{
    return rect.width() < desktop.width() && rect.height() < desktop.height() - kTaskBarHeight
        && rect.width() >= kMinWidth && rect.height() >= kMinHeight;
}

} // namespace WindowFrame
