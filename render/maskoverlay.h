#ifndef PAVOLEN_RENDER_MASKOVERLAY_H
#define PAVOLEN_RENDER_MASKOVERLAY_H

// The privacy masks and the motion-detection grid both live renderers carry
// for the configuration pages.
//
// Masks: up to four rectangles in widget pixels, exchanged with the pages as
// the text "x,y,w,h;" per mask in picture pixels, and edited with mouse
// messages (the numbers of the mouse-message interface below) that the
// configuration preview forwards. Grid: one character per cell, '1' set and
// '0' clear, row by row from the top; set cells are burned into the picture
// planes as red outlines before the picture is shown.
//
// Editing runs on the GUI thread. The Direct3D renderer draws on the decode
// thread: the masks from the copy each edit publishes (maskSnapshotToDraw),
// which that thread never writes back, and the grid under m_gridMutex; a
// change shows from the next picture on.

#include <QMutex>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;

// The mouse-message interface of the analysis editors.
namespace mousemsg {
enum : unsigned {
    Move = 512,
    LeftDown = 513,
    LeftUp = 514,
    RightDown = 516,
    RightUp = 517,
    Wheel = 522,
    Leave = 675,
    // The masks take each of move, left down/up, wheel and leave also with
    // this added.
    MaskAlias = 1024,
};
// lParam = (y << 16) | (x & 0xFFFF); both read back as signed 16-bit.
inline int pack(int x, int y)
{
    return int((unsigned(y) << 16) | (unsigned(x) & 0xFFFFu));
}
inline int xOf(int lParam)
{
    return int(int16_t(uint16_t(unsigned(lParam) & 0xFFFFu)));
}
inline int yOf(int lParam)
{
    return int(int16_t(uint16_t(unsigned(lParam) >> 16)));
}
} // namespace mousemsg

struct MaskRect {
    enum State { Empty = 0, Started = 1, Dragged = 2, Complete = 3 };
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int state = Empty;
    bool isFree() const { return x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0; }
    // Left, top, |x2 - x1|, |y2 - y1|.
    QRect rect() const { return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)); }
};

// What the editing needs to know of its renderer.
struct MaskGeometry {
    QSize widget;            // W x H: the widget's current size
    QSize picture;           // fw x fh: the last picture's size
    bool sizeKnown = false;  // the renderer's size is known (masks)
    int gridHeight = 0;      // G: the grid's height on screen
    bool gridUsable = false; // the sizes the grid geometry rests on are at least 10 x 10
};

// The picture planes a grid is burned into. Three planes: u and v at half
// resolution with chromaLineSize, chromaStep 1. Two planes: u = the
// interleaved plane, v = u + 1, chromaStep 2.
struct YuvPlanes {
    uint8_t *y = nullptr;
    uint8_t *u = nullptr;
    uint8_t *v = nullptr;
    int width = 0;
    int height = 0;
    int lineSize = 0;
    int chromaLineSize = 0;
    int chromaStep = 1;
};

// The mask editing state, on the GUI thread; the drawing on another thread
// works on a copy.
struct MaskEditState {
    char m_maskText[256] = {};
    int m_maskTextCount = 0;
    MaskRect m_masks[4];
    int m_maskMode = 0;
    int m_currentMask = 0;
    int m_maskCount = 0;
    int m_maskTextState = 0;

    int firstFreeMask() const;
    // The entry the next drag fills, kept to the array (the pages may write
    // m_currentMask directly).
    int currentMask() const { return std::clamp(m_currentMask, 0, 3); }
};

class MaskGridOverlay : public MaskEditState
{
public:
    virtual ~MaskGridOverlay() = default;

    // Mode 1 shows and edits the masks; above 1 counts as 0. Returns the mode.
    int setMaskDrawMode(int mode);
    void clearMaskAreas();
    // Loads up to `count` (at most 4) masks from text; 0, or -1 for a null
    // text, a count above 4, no usable picture yet (the text is kept and
    // applied by the first drawing that has one) or an unknown renderer size.
    int setMaskAreas(const char *text, int count);
    // Appends the complete masks as text to the zero-terminated text in
    // `out` (never past `size` bytes); 0, or -1 when no mask is complete.
    int getMaskAreas(char *out, size_t size);
    // Clears every mask containing the point; 1 when one was cleared.
    int removeMaskAreaAt(int x, int y);
    int onMaskMouseMessage(unsigned message, unsigned wParam, int lParam);

    void setMotionGridEnabled(int enabled)
    {
        QMutexLocker lock(&m_gridMutex);
        m_gridEnabled = enabled != 0;
    }
    // True while the grid is burnt into the pictures (any thread).
    bool isMotionGridShown() const
    {
        QMutexLocker lock(&m_gridMutex);
        return m_gridEnabled;
    }
    void setMotionGrid(int columns, int rows, const char *cells);
    // Copies the cells with a terminating zero into `out` (cut to `size`).
    void getMotionGrid(char *out, size_t size) const;
    const std::string &motionGrid() const { return m_gridCells; }
    void onMotionGridMouseMessage(unsigned message, unsigned wParam, int lParam);
    void toggleMotionGridCell(int lParam);

    // Burns the set cells into a picture of planes.width x planes.height.
    void drawMotionGridInFrame(const YuvPlanes &planes) const;
    // One cell outline (picture pixels, colour 0x00RRGGBB << 8 as given).
    static void drawRectInFrame(const YuvPlanes &planes, QRect cell, unsigned colour);

    bool m_gridEnabled = false;
    std::string m_gridCells; // guarded by m_gridMutex where a decode thread burns it in
    int m_gridColumns = 1, m_gridRows = 1;
    bool m_gridPainting = false;
    char m_gridPaintValue = '0';
    int m_gridDragStart[2] = {0, 0};

protected:
    virtual MaskGeometry maskGeometry() const = 0;
    // Called after an edit that changes what is drawn.
    virtual void maskChanged() {}
    // GUI thread: the masks to draw now (mode 1 only), in widget pixels:
    // applies a waiting text once a picture is there and clamps the mask
    // being dragged.
    std::vector<QRect> masksToDraw();
    // Any thread: the same drawn from the copy the last edit published,
    // which stays as it is. When the drawing would change the masks (a
    // waiting text applied, a dragged corner clamped), maskRefreshWanted()
    // asks the GUI thread to call masksToDraw() (once until it has).
    std::vector<QRect> maskSnapshotToDraw();
    virtual void maskRefreshWanted() {}

    // Held while the cells change or are burned in: a renderer that draws on
    // the decode thread reads them while the GUI thread edits.
    mutable QMutex m_gridMutex;

private:
    // Hands the edited masks to the drawing on other threads.
    void publishMasks();
    // The cells that have a character: columns x rows, cut to the string
    // (call with m_gridMutex held; columns > 0).
    qint64 gridCellCount() const;
    bool completeMask(MaskRect &mask);

    QMutex m_publishedMutex;
    MaskEditState m_published; // guarded by m_publishedMutex
    std::atomic<bool> m_refreshAsked{false};
};

// Draws the masks with a 4-pixel green pen (the OpenGL renderer's drawing).
void drawMaskRects(QPainter &painter, const std::vector<QRect> &masks);

#endif // PAVOLEN_RENDER_MASKOVERLAY_H
