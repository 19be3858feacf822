/*
 * Turns a layout value into pane rectangles, pane counts and stream choices, with no state between
 * calls. paneRects draws the even grids through squareSide and square and lays out the uneven ones
 * by hand. The order in which it appends rectangles defines the slot numbers that the stream
 * functions rely on, so the two have to change together.
 */
#include "gridlayout.h"

#include <algorithm>
#include <iterator>

namespace GridLayout {

namespace {

constexpr int kLayouts[] = {1, 2, 3, 4, 6, 8, 9, 10, 13, 16, 25, 36, 49, 64};

// Every coordinate and size is computed in single precision and truncated.
QRect cell(float x, float y, float w, float h)
{
    return QRect(int(x), int(y), int(w), int(h));
}

// k x k equal cells, row by row.
void square(QVector<QRect> &rects, int k, float width, float height)
{
    // The +1 and -2 leave a one-pixel margin around each pane. A width of 100 with k = 3 gives
    // columns of 33.33, so x is 1, 34 and 67 and each pane is 31 wide after truncation.
    const float cw = width / float(k);
    const float ch = height / float(k);
    for (int r = 0; r < k; ++r) {
        for (int c = 0; c < k; ++c)
            rects.append(cell(float(c) * cw + 1, float(r) * ch + 1, cw - 2, ch - 2));
    }
}

// The side of an even grid, or 0 for a layout that paneRects places by hand. Layout 64 gives 7
// when loginType is 1, which yields the 49 panes visibleCount reports.
int squareSide(int n, int loginType)
{
    switch (n) {
    case 4: return 2;
    case 9: return 3;
    case 16: return 4;
    case 25: return 5;
    case 36: return 6;
    case 49: return 7;
    case 64: return loginType == 1 ? 7 : 8;
    default: return 0;
    }
}

} // namespace

bool isLayout(int n)
{
    return std::find(std::begin(kLayouts), std::end(kLayouts), n) != std::end(kLayouts);
}

int paneCount(int n)
{
    if (!isLayout(n))
        return 0;
    return n == 3 ? 2 : n;
}

int visibleCount(int n, int loginType)
{
    if (n == 64 && loginType == 1)
        return 49;
    return paneCount(n);
}

QVector<QRect> paneRects(int n, int width, int height, int loginType)
{
    QVector<QRect> rects;
    if (!isLayout(n))
        return rects;
    const float W = float(width);
    const float H = float(height);
    // a and b are a quarter and a third of the width, d and c the same of the height; e and f are
    // the halves.
    const float a = W / 4, b = W / 3, c = H / 3, d = H / 4, e = W / 2, f = H / 2;
    if (const int k = squareSide(n, loginType)) {
        square(rects, k, W, H);
        return rects;
    }
    switch (n) {
    case 1:
        rects.append(cell(1, 1, W - 2, H - 2));
        break;
    case 2:
        rects.append(cell(1, 1, W - 2, f - 2));
        rects.append(cell(1, f + 1, W - 2, f - 2));
        break;
    case 3:
        rects.append(cell(1, 1, e - 2, H - 2));
        rects.append(cell(e + 1, 1, e - 2, H - 2));
        break;
    // Slot 0 covers two thirds each way, slots 1 and 2 stand to its right and slots 3 to 5 fill
    // the bottom row.
    case 6:
        rects.append(cell(1, 1, 2 * b - 2, 2 * c - 2));
        rects.append(cell(2 * b + 1, 1, b - 2, c - 2));
        rects.append(cell(2 * b + 1, c + 1, b - 2, c - 2));
        for (int i = 0; i < 3; ++i)
            rects.append(cell(float(i) * b + 1, 2 * c + 1, b - 2, c - 2));
        break;
    // Slot 0 covers three quarters each way, with three panes to its right and four below: 1 + 3 +
    // 4 = 8.
    case 8:
        rects.append(cell(1, 1, 3 * a - 2, 3 * d - 2));
        for (int j = 0; j < 3; ++j)
            rects.append(cell(3 * a + 1, float(j) * d + 1, a - 2, d - 2));
        for (int i = 0; i < 4; ++i)
            rects.append(cell(float(i) * a + 1, 3 * d + 1, a - 2, d - 2));
        break;
    // Two half-width panes on top, then two rows of four: 2 + 8 = 10.
    case 10:
        rects.append(cell(1, 1, 2 * a - 2, c - 2));
        rects.append(cell(2 * a + 1, 1, 2 * a - 2, c - 2));
        for (int r = 1; r <= 2; ++r) {
            for (int j = 0; j < 4; ++j)
                rects.append(cell(float(j) * a + 1, float(r) * c + 1, a - 2, c - 2));
        }
        break;
    // A 4 x 4 raster whose four middle cells form one pane, slot 5, which leaves 12 small panes
    // around it.
    case 13:
        for (int i = 0; i < 4; ++i)
            rects.append(cell(float(i) * a + 1, 1, a - 2, d - 2));
        rects.append(cell(1, d + 1, a - 2, d - 2));
        rects.append(cell(a + 1, d + 1, 2 * a - 2, 2 * d - 2));
        rects.append(cell(3 * a + 1, d + 1, a - 2, d - 2));
        rects.append(cell(1, 2 * d + 1, a - 2, d - 2));
        rects.append(cell(3 * a + 1, 2 * d + 1, a - 2, d - 2));
        for (int i = 0; i < 4; ++i)
            rects.append(cell(float(i) * a + 1, 3 * d + 1, a - 2, d - 2));
        break;
    default:
        break;
    }
    return rects;
}

int streamFor(int n, int slot, int loginType)
{
    // Slots are checked against kMaxPanes first and against the layout's own count only after the
    // log-in case, because hidden slots are treated differently there. Slot 10 in layout 4 gives
    // kSub when loginType is 1 and kKeepStream otherwise.
    if (!isLayout(n) || n == 1 || slot < 0 || slot >= kMaxPanes)
        return kKeepStream;
    // Under the platform log-in every slot, hidden ones too, takes the sub
    // stream.
    if (loginType == 1)
        return kSub;
    if (slot >= paneCount(n))
        return kKeepStream;
    if (n <= 4)
        return kMain;
    // Slot 0 is the large pane of these two layouts, so it alone gets the main stream.
    if (n == 6 || n == 8)
        return slot == 0 ? kMain : kSub;
    return kSub;
}

// Unlike streamFor it names a stream in every case, never kKeepStream, and a single pane takes the
// main stream under either log-in. The parameter paneCount hides the function of that name here.
int openStreamFor(int paneCount, int layoutNumber, int slot, int loginType)
{
    if (loginType == 1)
        return paneCount == 1 ? kMain : kSub;
    if (paneCount <= 4)
        return kMain;
    if (slot == 0 && (layoutNumber == 6 || layoutNumber == 8))
        return kMain;
    return kSub;
}

} // namespace GridLayout
