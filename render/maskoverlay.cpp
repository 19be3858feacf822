/*
 * Edits the mask rectangles and the motion grid from mouse messages, converts masks between widget
 * and picture pixels, and prepares both for drawing. Mask edits change the live state on the GUI
 * thread, then publishMasks() copies it under a mutex and maskChanged() reports it. masksToDraw()
 * works on the live state, while maskSnapshotToDraw() works on a copy of the published one and
 * asks for a refresh if that copy had to be altered. The grid has no such copy: its cells are
 * edited and burned into the luma and chroma planes under m_gridMutex.
 */
#include "maskoverlay.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isMaskMessage(unsigned message)
{
    switch (message) {
    case mousemsg::Move:
    case mousemsg::LeftDown:
    case mousemsg::LeftUp:
    case mousemsg::Wheel:
    case mousemsg::Leave:
        return true;
    default:
        return false;
    }
}

// Integer a * b / c without overflow for any int inputs (c > 0).
int scaled(int a, int b, int c)
{
    // The division truncates, so a text need not survive a round trip: with a picture 1920 wide
    // and a widget 500 wide, x 100 loads as 26 and is written back as 99.
    return int(qint64(a) * b / c);
}

// The tokens of a mask text: split at ',' and ';' (runs count as one), each
// read as a decimal integer from its first 7 characters; at most 16.
std::vector<int> maskTokens(const char *text)
{
    std::vector<int> tokens;
    const char *p = text;
    // 16 tokens are four masks of four numbers. As runs of separators collapse, an empty field is
    // dropped and the later numbers move up: "1,,2" gives 1 and 2.
    while (*p && tokens.size() < 16) {
        const size_t len = std::strcspn(p, ",;");
        if (len > 0) {
            // The eighth byte stays zero and ends the string for strtol, which yields 0 for a
            // token that does not start with a number.
            char digits[8] = {};
            std::memcpy(digits, p, std::min<size_t>(len, 7));
            tokens.push_back(int(std::strtol(digits, nullptr, 10)));
        }
        p += len;
        if (*p)
            ++p;
    }
    return tokens;
}

} // namespace

// ---- Masks ----

namespace {

// Loads up to `count` masks from text into `s`: the editing state, or the
// drawing's own copy of it (see setMaskAreas).
int loadMaskText(MaskEditState &s, const char *text, int count, const MaskGeometry &g)
{
    if (!text || count > 4)
        return -1;
    // The text may be the kept copy (a waiting text applied later).
    char kept[sizeof s.m_maskText] = {};
    // s.m_maskText may itself be the source, and snprintf must not read from the buffer it writes,
    // hence the detour through kept. Text beyond 255 characters is cut.
    std::snprintf(kept, sizeof kept, "%s", text);
    std::memcpy(s.m_maskText, kept, sizeof s.m_maskText);
    s.m_maskTextCount = count;
    const int fw = g.picture.width(), fh = g.picture.height();
    if (fh <= 10 || fw <= 10) {
        // -1 marks the text as waiting; waitingTextApplies() looks for it at each drawing and uses
        // the same limit of 10 pixels.
        s.m_maskTextState = -1;
        return -1;
    }
    // Ends the waiting, so that later drawings do not load the text again over the user's edits.
    s.m_maskTextState = 1;
    const std::vector<int> tokens = maskTokens(kept);
    const int w = g.widget.width(), h = g.widget.height();
    for (int i = 0; i < count; ++i) {
        if (size_t(4 * i + 3) >= tokens.size())
            break;
        const int x = tokens[4 * i], y = tokens[4 * i + 1], mw = tokens[4 * i + 2], mh = tokens[4 * i + 3];
        // Skipped entries leave their slot as it was, since entry i belongs to slot i and loading
        // does not clear the masks first.
        if (mw <= 10 || mh <= 10)
            continue;
        if (!g.sizeKnown)
            return -1;
        // A rectangle reaching outside the picture is cut at the widget's
        // edges; one wholly outside it is skipped.
        const qint64 left = qint64(x) * w / fw, top = qint64(y) * h / fh;
        // With a picture 1920 wide and a widget 640 wide, x 1800 and width 300 give left 600 and
        // right 700, which is cut to 640.
        const int x1 = int(std::clamp(left, qint64(0), qint64(w)));
        const int y1 = int(std::clamp(top, qint64(0), qint64(h)));
        const int x2 = int(std::clamp(left + qint64(mw) * w / fw, qint64(0), qint64(w)));
        const int y2 = int(std::clamp(top + qint64(mh) * h / fh, qint64(0), qint64(h)));
        if (x1 == x2 || y1 == y2)
            continue;
        MaskRect &mask = s.m_masks[i];
        const bool wasComplete = mask.state == MaskRect::Complete;
        mask.x1 = x1;
        mask.y1 = y1;
        mask.x2 = x2;
        mask.y2 = y2;
        mask.state = MaskRect::Complete;
        // Overwriting a complete mask must not count twice, because a count of 4 stops new masks
        // from being drawn.
        if (!wasComplete)
            ++s.m_maskCount;
        s.m_currentMask = s.firstFreeMask();
    }
    return 0;
}

// A text waits (mode 1 only) and the last picture is now large enough for it.
bool waitingTextApplies(const MaskEditState &s, const MaskGeometry &g)
{
    return s.m_maskMode == 1 && s.m_maskTextState == -1 && g.picture.width() > 10 && g.picture.height() > 10;
}

// The masks of `s` to draw (mode 1 only): the entry being dragged, clamped
// to the widget in `s` (true in *clamped when that moved a corner), then
// every complete entry.
std::vector<QRect> maskRects(MaskEditState &s, const MaskGeometry &g, bool *clamped)
{
    std::vector<QRect> out;
    if (s.m_maskMode != 1)
        return out;
    MaskRect &c = s.m_masks[s.currentMask()];
    if (c.state == MaskRect::Dragged) {
        const MaskRect before = c;
        // Raises the smaller coordinate to at least 1 and lowers the larger to at most high,
        // whichever way the drag went. With a width of 640, the pair 700 and 0 becomes 640 and 1.
        const auto clampPair = [](int *a, int *b, int high) {
            int *low = *a <= *b ? a : b;
            int *top = low == a ? b : a;
            *low = std::max(*low, 1);
            *top = std::min(*top, high);
        };
        clampPair(&c.x1, &c.x2, g.widget.width());
        clampPair(&c.y1, &c.y2, g.widget.height());
        *clamped = c.x1 != before.x1 || c.y1 != before.y1 || c.x2 != before.x2 || c.y2 != before.y2;
        out.push_back(c.rect());
    }
    for (const MaskRect &m : s.m_masks) {
        if (m.state == MaskRect::Complete)
            out.push_back(m.rect());
    }
    return out;
}

} // namespace

// Goes by the coordinates and not by the state. It also returns 0 when no slot is free, so callers
// check m_maskCount before starting a mask.
int MaskEditState::firstFreeMask() const
{
    for (int i = 0; i < 4; ++i) {
        if (m_masks[i].isFree())
            return i;
    }
    return 0;
}

// Copies only the MaskEditState part. Callers run it before maskChanged(), so that a redraw on
// another thread finds the new masks.
void MaskGridOverlay::publishMasks()
{
    QMutexLocker lock(&m_publishedMutex);
    m_published = *this;
}

// Only staying in mode 1 keeps the masks. Set the mode before loading them, since going from 0 to
// 1 clears what is loaded; a text still waiting for a picture survives.
int MaskGridOverlay::setMaskDrawMode(int mode)
{
    if (mode > 1)
        mode = 0;
    if (!(mode == 1 && m_maskMode == 1))
        clearMaskAreas();
    m_maskMode = mode;
    publishMasks();
    maskChanged();
    return mode;
}

// Leaves the kept text and its waiting state alone and does not call maskChanged(), which is up to
// the caller.
void MaskGridOverlay::clearMaskAreas()
{
    for (MaskRect &mask : m_masks)
        mask = MaskRect();
    m_currentMask = 0;
    m_maskCount = 0;
    publishMasks();
}

int MaskGridOverlay::setMaskAreas(const char *text, int count)
{
    const int result = loadMaskText(*this, text, count, maskGeometry());
    // Published even after a failure, because a text that now waits must reach the drawing thread
    // too.
    publishMasks();
    if (result == 0)
        maskChanged();
    return result;
}

// The caller must pass a zero-terminated buffer, empty for a fresh list, as the masks are appended
// to what it holds. A widget or picture without a size gives -1, which also avoids dividing by
// zero.
int MaskGridOverlay::getMaskAreas(char *out, size_t size)
{
    if (!out || size == 0)
        return 0;
    const MaskGeometry g = maskGeometry();
    const int fw = g.picture.width(), fh = g.picture.height();
    const int w = g.widget.width(), h = g.widget.height();
    if (fw <= 0 || fh <= 0 || w <= 0 || h <= 0)
        return -1;
    bool any = false;
    for (const MaskRect &m : m_masks) {
        if (m.state != MaskRect::Complete)
            continue;
        any = true;
        const size_t len = strnlen(out, size);
        if (len + 1 >= size)
            break;
        // Corners may be stored in any drag order, so the smaller one is written as the origin. If
        // room runs out, snprintf cuts the entry and still terminates it.
        std::snprintf(out + len, size - len, "%d,%d,%d,%d;", scaled(fw, std::min(m.x1, m.x2), w),
                      scaled(fh, std::min(m.y1, m.y2), h), scaled(fw, std::abs(m.x2 - m.x1), w),
                      scaled(fh, std::abs(m.y2 - m.y1), h));
    }
    return any ? 0 : -1;
}

// Takes widget pixels and clears overlapping masks together. m_currentMask is not moved here;
// onMaskMouseMessage() does that afterwards.
int MaskGridOverlay::removeMaskAreaAt(int x, int y)
{
    int removed = 0;
    for (MaskRect &m : m_masks) {
        // Only finished masks: an entry being drawn has no rectangle yet.
        if (m.state != MaskRect::Complete)
            continue;
        const int left = std::min(m.x1, m.x2), top = std::min(m.y1, m.y2);
        const int right = left + std::abs(m.x2 - m.x1), bottom = top + std::abs(m.y2 - m.y1);
        // Right and bottom are exclusive and the exact top left corner does not count: a mask from
        // (10,10) to (110,60) takes x 10 to 109 and y 10 to 59, except the point (10,10).
        if (left <= x && x < right && top <= y && y < bottom && !(x == left && y == top)) {
            m = MaskRect();
            --m_maskCount;
            removed = 1;
        }
    }
    if (removed) {
        publishMasks();
        maskChanged();
    }
    return removed;
}

// Ends a drag: more than 10 widget pixels both ways make a mask, so a width of 11 stays and 10 is
// discarded. It returns true for a discarded one as well, since its rectangle has to vanish from
// the screen.
bool MaskGridOverlay::completeMask(MaskRect &mask)
{
    if (mask.state != MaskRect::Dragged)
        return false;
    if (std::abs(mask.x1 - mask.x2) > 10 && std::abs(mask.y1 - mask.y2) > 10) {
        mask.state = MaskRect::Complete;
        ++m_maskCount;
    } else {
        mask = MaskRect();
    }
    m_currentMask = firstFreeMask();
    return true;
}

int MaskGridOverlay::onMaskMouseMessage(unsigned message, unsigned, int lParam)
{
    const MaskGeometry g = maskGeometry();
    if (m_maskMode == 0 || !g.sizeKnown)
        return 0;
    // For example 1536 becomes 512, a move. Other numbers above the alias base stay as they are.
    if (message >= mousemsg::MaskAlias && isMaskMessage(message - mousemsg::MaskAlias))
        message -= mousemsg::MaskAlias;
    MaskRect &c = m_masks[currentMask()];
    // With all four masks complete there is no slot to draw into, so only a left release acts,
    // deleting what lies under it.
    if (m_maskCount >= 4) {
        if (message == mousemsg::LeftUp) {
            removeMaskAreaAt(mousemsg::xOf(lParam), mousemsg::yOf(lParam));
            m_currentMask = firstFreeMask();
            // removeMaskAreaAt() published before m_currentMask moved, so the state is published
            // again.
            publishMasks();
        }
        return 0;
    }
    int x = mousemsg::xOf(lParam), y = mousemsg::yOf(lParam);
    if (message == mousemsg::Leave || message == mousemsg::LeftUp || message == mousemsg::Wheel) {
        if (c.state == MaskRect::Empty && message != mousemsg::Wheel)
            return 0;
        // Wheel and leave use the last corner of the drag instead of the position in lParam.
        if (message != mousemsg::LeftUp) {
            x = c.x2;
            y = c.y2;
        }
    }
    x = std::clamp(x, 0, g.widget.width());
    y = std::clamp(y, 0, g.widget.height());
    bool changed = false;
    switch (message) {
    case mousemsg::Move:
        if (c.state == MaskRect::Started || c.state == MaskRect::Dragged) {
            c.x2 = x;
            c.y2 = y;
            c.state = MaskRect::Dragged;
            changed = true;
        }
        break;
    case mousemsg::LeftDown:
        // A press on a finished mask deletes it and starts nothing. The entry is then Empty, so
        // the release that follows returns early.
        if (removeMaskAreaAt(x, y)) {
            c = MaskRect();
            m_currentMask = firstFreeMask();
        } else if (c.state == MaskRect::Empty) {
            c.x1 = x;
            c.y1 = y;
            // Only the first corner is known now; maskRects() leaves the entry out until a move
            // makes it Dragged.
            c.state = MaskRect::Started;
        }
        break;
    case mousemsg::LeftUp:
        changed = completeMask(c);
        break;
    case mousemsg::Wheel:
    case mousemsg::Leave:
        if (removeMaskAreaAt(x, y)) {
            c = MaskRect();
            m_currentMask = firstFreeMask();
        } else {
            changed = completeMask(c);
        }
        break;
    default:
        break;
    }
    publishMasks();
    if (changed)
        maskChanged();
    return 0;
}

std::vector<QRect> MaskGridOverlay::masksToDraw()
{
    // Reset before the state is read, so that a request raised by the drawing thread during this
    // call is kept for another round.
    m_refreshAsked = false;
    const MaskGeometry g = maskGeometry();
    if (waitingTextApplies(*this, g))
        setMaskAreas(m_maskText, m_maskTextCount);
    bool clamped = false;
    std::vector<QRect> out = maskRects(*this, g, &clamped);
    if (clamped)
        publishMasks();
    return out;
}

std::vector<QRect> MaskGridOverlay::maskSnapshotToDraw()
{
    MaskEditState s;
    {
        // Held only for the copy, so the GUI thread does not wait while the masks are worked out.
        QMutexLocker lock(&m_publishedMutex);
        s = m_published;
    }
    const MaskGeometry g = maskGeometry();
    bool changed = waitingTextApplies(s, g);
    if (changed)
        loadMaskText(s, s.m_maskText, s.m_maskTextCount, g);
    bool clamped = false;
    std::vector<QRect> out = maskRects(s, g, &clamped);
    // exchange() lets one request through until masksToDraw() resets the flag; otherwise each
    // picture would post another.
    if ((changed || clamped) && !m_refreshAsked.exchange(true))
        maskRefreshWanted();
    return out;
}

void drawMaskRects(QPainter &painter, const std::vector<QRect> &masks)
{
    // The painter keeps this pen and the empty brush afterwards.
    painter.setPen(QPen(Qt::green, 4));
    painter.setBrush(Qt::NoBrush);
    for (const QRect &r : masks)
        painter.drawRect(r);
}

// ---- Motion grid ----

void MaskGridOverlay::setMotionGrid(int columns, int rows, const char *cells)
{
    {
        // The inner block frees the mutex before maskChanged(): QMutex is not recursive by
        // default, and an override that reads the grid would deadlock.
        QMutexLocker lock(&m_gridMutex);
        m_gridColumns = columns;
        m_gridRows = rows;
        // A null pointer empties the grid, and drawMotionGridInFrame() then draws nothing because
        // the length does not match.
        m_gridCells = cells ? std::string(cells) : std::string();
    }
    maskChanged();
}

void MaskGridOverlay::getMotionGrid(char *out, size_t size) const
{
    if (!out || size == 0)
        return;
    QMutexLocker lock(&m_gridMutex);
    const size_t n = std::min(m_gridCells.size(), size - 1);
    std::memcpy(out, m_gridCells.data(), n);
    out[n] = '\0';
}

// Cell geometry on screen: cell width and height, and the grid's top.
struct GridScreen {
    // Fractional, so that cell positions do not add up rounding errors across the grid.
    double cw = 0, ch = 0;
    int yo = 0;
};

static bool gridScreen(const MaskGeometry &g, int columns, int rows, GridScreen *s)
{
    if (!g.gridUsable || columns <= 0 || rows <= 0)
        return false;
    s->cw = double(g.widget.width()) / columns;
    s->ch = double(g.gridHeight) / rows;
    // Centres the grid vertically: a widget 600 high with a grid of 360 gives 120.
    s->yo = (g.widget.height() - g.gridHeight) / 2;
    return true;
}

void MaskGridOverlay::onMotionGridMouseMessage(unsigned message, unsigned, int lParam)
{
    const int x = mousemsg::xOf(lParam), y = mousemsg::yOf(lParam);
    switch (message) {
    case mousemsg::LeftDown:
    case mousemsg::RightDown:
        m_gridPainting = true;
        m_gridPaintValue = message == mousemsg::LeftDown ? '1' : '0';
        m_gridDragStart[0] = x;
        m_gridDragStart[1] = y;
        break;
    case mousemsg::Move: {
        GridScreen s;
        if (!m_gridPainting || !gridScreen(maskGeometry(), m_gridColumns, m_gridRows, &s))
            break;
        int &ax = m_gridDragStart[0], &ay = m_gridDragStart[1];
        const int x0 = std::min(x, ax), x1 = std::max(x, ax);
        const int y0 = std::min(y, ay), y1 = std::max(y, ay);
        // The start moves to the upper left corner of the area, even if nothing is painted yet:
        // from (100,100) to (80,120) it becomes (80,100), and later moves measure from there.
        ax = x0;
        ay = y0;
        if (x1 - x0 <= s.cw / 2 || y1 - y0 <= s.ch / 2)
            break;
        bool changed = false;
        QMutexLocker lock(&m_gridMutex);
        for (qint64 index = 0; index < gridCellCount(); ++index) {
            const qint64 i = index / m_gridColumns, j = index % m_gridColumns;
            const int cx = int(j * s.cw + s.cw / 2), cy = int(i * s.ch + s.yo + s.ch / 2);
            // A cell is painted when its centre lies strictly inside the dragged area. With cells
            // 40 wide, a drag from x 50 to 100 takes column 1 (centre 60) but not column 2 (centre
            // 100).
            if (x0 < cx && cx < x1 && y0 < cy && cy < y1) {
                m_gridCells[size_t(index)] = m_gridPaintValue;
                changed = true;
            }
        }
        lock.unlock();
        if (changed)
            maskChanged();
        break;
    }
    case mousemsg::LeftUp:
        m_gridPainting = false;
        toggleMotionGridCell(lParam);
        break;
    case mousemsg::RightUp:
        m_gridPainting = false;
        break;
    default:
        break;
    }
}

void MaskGridOverlay::toggleMotionGridCell(int lParam)
{
    GridScreen s;
    if (!m_gridEnabled || !gridScreen(maskGeometry(), m_gridColumns, m_gridRows, &s))
        return;
    const int x = mousemsg::xOf(lParam), y = mousemsg::yOf(lParam);
    // A release more than half a cell away both ways ends a painting drag and is no click, so it
    // toggles nothing.
    if (std::abs(x - m_gridDragStart[0]) > s.cw / 2 && std::abs(y - m_gridDragStart[1]) > s.ch / 2)
        return;
    QMutexLocker lock(&m_gridMutex);
    for (qint64 index = 0; index < gridCellCount(); ++index) {
        const qint64 i = index / m_gridColumns, j = index % m_gridColumns;
        const int left = int(j * s.cw), top = int(i * s.ch + s.yo);
        // The edges are exclusive: with cells 40 wide, column 1 answers to x 41 to 79.
        if (left < x && x < left + s.cw && top < y && y < top + s.ch) {
            char &cell = m_gridCells[size_t(index)];
            cell = cell == '0' ? '1' : '0';
            lock.unlock();
            maskChanged();
            return;
        }
    }
}

// The limit by string length keeps the index inside m_gridCells when the text is shorter than the
// grid; the product is 64-bit so that it cannot overflow.
qint64 MaskGridOverlay::gridCellCount() const
{
    return std::min(qint64(m_gridColumns) * m_gridRows, qint64(m_gridCells.size()));
}

void MaskGridOverlay::drawMotionGridInFrame(const YuvPlanes &planes) const
{
    const int fw = planes.width, fh = planes.height;
    QMutexLocker lock(&m_gridMutex);
    // Stricter than the editing: the text must have exactly one character per cell.
    if (!m_gridEnabled || fw < 10 || fh < 10 || m_gridColumns <= 0 || m_gridRows <= 0
        || qint64(m_gridColumns) * m_gridRows != qint64(m_gridCells.size()))
        return;
    // Whole pixels here, unlike on screen: 22 columns in a width of 1920 are 87 wide and leave 6
    // pixels free on the right.
    const int cw = fw / m_gridColumns, ch = fh / m_gridRows;
    for (int i = 0; i < m_gridRows; ++i) {
        for (int j = 0; j < m_gridColumns; ++j) {
            if (m_gridCells[size_t(i) * size_t(m_gridColumns) + size_t(j)] != '0')
                drawRectInFrame(planes, QRect(j * cw, i * ch, cw, ch), 0x0000FF00u);
        }
    }
}

void MaskGridOverlay::drawRectInFrame(const YuvPlanes &planes, QRect cell, unsigned colour)
{
    const int x0 = cell.x(), y0 = cell.y(), x1 = x0 + cell.width(), y1 = y0 + cell.height();
    // Moves the outline inside the cell and onto even pixels, to match chroma at half resolution.
    // A cell at (80,40) of 80 x 40 gives 82, 42, 158 and 78.
    const int X0 = (x0 + 2) & ~1, Y0 = (y0 + 2) & ~1, X1 = (x1 - 2) & ~1, Y1 = (y1 - 2) & ~1;
    // A cell too small for an outline, or one outside the picture.
    if (X1 <= X0 + 1 || Y1 <= Y0 + 1 || X0 < 0 || Y0 < 0 || X1 >= planes.width || Y1 >= planes.height)
        return;
    const double r = (colour >> 24) & 0xff, g = (colour >> 16) & 0xff, b = (colour >> 8) & 0xff;
    // The grid's 0x0000FF00 gives r 0, g 0 and b 255, hence luma 40, 109 in the u plane and 239 in
    // the v plane, which shows as red.
    const uint8_t luma = uint8_t(int(16 + 0.257 * r + 0.504 * g + 0.098 * b));
    const uint8_t cr = uint8_t(int(128 - 0.148 * r - 0.291 * g + 0.439 * b));
    const uint8_t cb = uint8_t(int(128 + 0.439 * r - 0.368 * g - 0.071 * b));

    const auto lumaAt = [&](int x, int y) -> uint8_t & { return planes.y[size_t(y) * size_t(planes.lineSize) + size_t(x)]; };
    for (const int row : {Y0, Y0 + 1, Y1 - 1, Y1}) {
        for (int x = X0; x < X1; ++x)
            lumaAt(x, row) = luma;
    }
    for (const int col : {X0, X0 + 1, X1 - 1, X1}) {
        for (int y = Y0; y < Y1; ++y)
            lumaAt(col, y) = luma;
    }
    // Without chroma planes the outline remains a change of brightness only.
    if (!planes.u || !planes.v)
        return;
    const auto chroma = [&](int x, int y) {
        // With interleaved chroma a step of 2 skips the other component's bytes.
        const size_t at = size_t(y) * size_t(planes.chromaLineSize) + size_t(x) * size_t(planes.chromaStep);
        planes.u[at] = cb;
        planes.v[at] = cr;
    };
    // One chroma row spans two luma rows, so Y0 of 42 maps to row 21, which also covers luma row
    // 43.
    for (const int row : {Y0 / 2, Y1 / 2}) {
        for (int k = 0; k < (X1 - X0) / 2; ++k)
            chroma(X0 / 2 + k, row);
    }
    for (const int col : {X0 / 2, X1 / 2}) {
        for (int k = 0; k < (Y1 - Y0 + 1) / 2; ++k)
            chroma(col, Y0 / 2 + k);
    }
}
