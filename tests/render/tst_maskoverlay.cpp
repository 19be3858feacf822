// Privacy masks and the motion grid of the live renderers without a window:
// mask editing by mouse messages, the mask text both ways (also malformed),
// grid painting and toggling, and the cell outlines burned into planes.

#include "maskoverlay.h"

#include <QtTest>

#include <cstring>
#include <vector>

using namespace mousemsg;

namespace {

class Masks : public MaskGridOverlay
{
public:
    MaskGeometry geometry;
    Masks(QSize widget = QSize(352, 288), QSize picture = QSize(704, 576))
    {
        geometry.widget = widget;
        geometry.picture = picture;
        geometry.sizeKnown = true;
        geometry.gridHeight = widget.height();
        geometry.gridUsable = true;
    }
    MaskGeometry maskGeometry() const override { return geometry; }
    std::vector<QRect> drawn() { return masksToDraw(); }
    // The drawing on another thread, and the refreshes it asked for.
    std::vector<QRect> drawnElsewhere() { return maskSnapshotToDraw(); }
    int refreshesAsked = 0;
    void maskRefreshWanted() override { ++refreshesAsked; }
    void msg(unsigned message, int x, int y) { onMaskMouseMessage(message, 0, pack(x, y)); }
    void drag(int x0, int y0, int x1, int y1, unsigned alias = 0)
    {
        msg(LeftDown + alias, x0, y0);
        msg(Move + alias, x1, y1);
        msg(LeftUp + alias, x1, y1);
    }
    QByteArray text()
    {
        char out[256] = {};
        return getMaskAreas(out, sizeof out) == 0 ? QByteArray(out) : QByteArray("-1");
    }
    void grid(unsigned message, int x, int y) { onMotionGridMouseMessage(message, 0, pack(x, y)); }
};

// A picture of grey planes for the grid tests.
struct Planes {
    std::vector<uint8_t> y, c1, c2;
    YuvPlanes planes;
    Planes(int w, int h, bool twoPlanes)
    {
        y.assign(size_t(w) * h, 128);
        c1.assign(twoPlanes ? size_t(w) * (h / 2) : size_t(w / 2) * (h / 2), 128);
        c2.assign(c1.size(), 128);
        planes.y = y.data();
        planes.width = w;
        planes.height = h;
        planes.lineSize = w;
        if (twoPlanes) {
            planes.u = c1.data();
            planes.v = c1.data() + 1;
            planes.chromaLineSize = w;
            planes.chromaStep = 2;
        } else {
            planes.u = c1.data();
            planes.v = c2.data();
            planes.chromaLineSize = w / 2;
        }
    }
    int luma(int x, int yy) const { return y[size_t(yy) * planes.width + x]; }
    int cb(int x, int yy) const { return planes.u[size_t(yy) * planes.chromaLineSize + size_t(x) * planes.chromaStep]; }
    int cr(int x, int yy) const { return planes.v[size_t(yy) * planes.chromaLineSize + size_t(x) * planes.chromaStep]; }
};

} // namespace

class TestMaskOverlay : public QObject
{
    Q_OBJECT

private slots:
    void lParamIsSigned16Bit();
    void dragMakesMaskAndTextRoundTrips_data();
    void dragMakesMaskAndTextRoundTrips();
    void smallDragMakesNoMask();
    void fourMasksThenDeleteAndRefill();
    void pressInsideMaskDeletesIt();
    void leaveCompletesDragAtClampedCorner();
    void clickWithoutMoveKeepsEntryStarted();
    void textWaitsForFirstPicture();
    void drawingElsewhereNeverWritesTheMasks();
    void malformedTextNeverBreaksMasks_data();
    void malformedTextNeverBreaksMasks();
    void textOutputIsBounded();
    void gridClicksAndDrags();
    void gridIgnoresUnusableGeometry();
    void burnsSetCellsIntoPlanes_data();
    void burnsSetCellsIntoPlanes();
};

void TestMaskOverlay::lParamIsSigned16Bit()
{
    QCOMPARE(xOf(pack(-5, 7)), -5);
    QCOMPARE(yOf(pack(-5, 7)), 7);
    QCOMPARE(yOf(pack(300, -2)), -2);
}

void TestMaskOverlay::dragMakesMaskAndTextRoundTrips_data()
{
    QTest::addColumn<unsigned>("alias");
    QTest::newRow("plain messages") << 0u;
    QTest::newRow("messages plus 1024") << unsigned(MaskAlias);
}

void TestMaskOverlay::dragMakesMaskAndTextRoundTrips()
{
    QFETCH(unsigned, alias);
    Masks m;
    QCOMPARE(m.setMaskDrawMode(1), 1);
    m.drag(50, 50, 120, 90, alias);
    QCOMPARE(m.m_maskCount, 1);
    QCOMPARE(m.text(), QByteArray("100,100,140,80;"));
    QCOMPARE(m.drawn(), std::vector<QRect>{QRect(50, 50, 70, 40)});

    Masks back;
    back.setMaskDrawMode(1);
    QCOMPARE(back.setMaskAreas("100,100,140,80;", 1), 0);
    QCOMPARE(back.m_masks[0].rect(), QRect(50, 50, 70, 40));
    QCOMPARE(back.m_currentMask, 1);
    // Mode 2 counts as 0 and clears the masks.
    QCOMPARE(back.setMaskDrawMode(2), 0);
    QCOMPARE(back.m_maskCount, 0);
    QVERIFY(back.drawn().empty());
}

void TestMaskOverlay::smallDragMakesNoMask()
{
    Masks m;
    m.setMaskDrawMode(1);
    m.drag(50, 50, 58, 120);
    m.drag(50, 50, 120, 58);
    QCOMPARE(m.m_maskCount, 0);
    QCOMPARE(m.text(), QByteArray("-1"));
    QVERIFY(m.m_masks[0].isFree());
}

void TestMaskOverlay::fourMasksThenDeleteAndRefill()
{
    Masks m;
    m.setMaskDrawMode(1);
    for (int i = 0; i < 4; ++i)
        m.drag(10 + 80 * i, 10, 60 + 80 * i, 60);
    QCOMPARE(m.m_maskCount, 4);
    // No fifth: the press and the drag do nothing.
    m.drag(20, 200, 100, 260);
    QCOMPARE(m.m_maskCount, 4);
    QCOMPARE(m.drawn().size(), size_t(4));
    // A release inside the third mask deletes it.
    m.msg(LeftUp, 180, 30);
    QCOMPARE(m.m_maskCount, 3);
    QCOMPARE(m.m_currentMask, 2);
    m.drag(20, 200, 100, 260);
    QCOMPARE(m.m_maskCount, 4);
    QCOMPARE(m.m_masks[2].rect(), QRect(20, 200, 80, 60));
}

void TestMaskOverlay::pressInsideMaskDeletesIt()
{
    Masks m;
    m.setMaskDrawMode(1);
    m.drag(100, 100, 200, 200);
    // The exact top-left corner is not inside.
    m.msg(LeftDown, 100, 100);
    QCOMPARE(m.m_maskCount, 1);
    m.msg(LeftUp, 100, 100);
    m.msg(LeftDown, 150, 150);
    QCOMPARE(m.m_maskCount, 0);
    QVERIFY(m.m_masks[0].isFree());
    QVERIFY(m.drawn().empty());
}

void TestMaskOverlay::leaveCompletesDragAtClampedCorner()
{
    Masks m;
    m.setMaskDrawMode(1);
    m.msg(LeftDown, 300, 200);
    m.msg(Move, 400, 320); // beyond the widget: clamped to 352 x 288
    m.msg(Leave, 0, 0);
    QCOMPARE(m.m_maskCount, 1);
    QCOMPARE(m.m_masks[0].state, int(MaskRect::Complete));
    QCOMPARE(m.m_masks[0].rect(), QRect(300, 200, 52, 88));
}

void TestMaskOverlay::clickWithoutMoveKeepsEntryStarted()
{
    Masks m;
    m.setMaskDrawMode(1);
    m.msg(LeftDown, 20, 20);
    m.msg(LeftUp, 20, 20);
    QCOMPARE(m.m_masks[0].state, int(MaskRect::Started));
    m.msg(Move, 80, 90);
    m.msg(LeftUp, 80, 90);
    QCOMPARE(m.m_maskCount, 1);
    QCOMPARE(m.m_masks[0].rect(), QRect(20, 20, 60, 70));
    // An entry index written out of range by a page is kept to the four.
    m.m_currentMask = 9;
    m.drag(150, 150, 250, 250);
    QCOMPARE(m.m_maskCount, 2);
    QVERIFY(!m.drawn().empty());
    // Without the mask mode nothing is edited.
    m.setMaskDrawMode(0);
    m.drag(100, 100, 200, 200);
    QCOMPARE(m.m_maskCount, 0);
}

void TestMaskOverlay::textWaitsForFirstPicture()
{
    Masks m(QSize(352, 288), QSize());
    m.setMaskDrawMode(1);
    QCOMPARE(m.setMaskAreas("100,100,140,80;0,0,704,576;", 2), -1);
    QCOMPARE(m.m_maskTextState, -1);
    QVERIFY(m.drawn().empty());
    m.geometry.picture = QSize(704, 576);
    const std::vector<QRect> drawn = m.drawn();
    QCOMPARE(m.m_maskTextState, 1);
    QCOMPARE(drawn, (std::vector<QRect>{QRect(50, 50, 70, 40), QRect(0, 0, 352, 288)}));
}

// The decode thread's drawing shows a waiting text and a clamped drag from
// the published copy, leaves the masks as they are and asks the GUI thread,
// once, to take the change in.
void TestMaskOverlay::drawingElsewhereNeverWritesTheMasks()
{
    Masks m(QSize(352, 288), QSize());
    m.setMaskDrawMode(1);
    QCOMPARE(m.setMaskAreas("100,100,140,80;", 1), -1);
    m.geometry.picture = QSize(704, 576);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(m.drawnElsewhere(), std::vector<QRect>{QRect(50, 50, 70, 40)});
    QCOMPARE(m.m_maskTextState, -1);
    QCOMPARE(m.m_maskCount, 0);
    QCOMPARE(m.refreshesAsked, 1);
    QCOMPARE(m.drawn(), std::vector<QRect>{QRect(50, 50, 70, 40)});
    QCOMPARE(m.m_maskTextState, 1);

    // A drag from the widget's corner: drawn from (1, 1), kept at (0, 0)
    // until the GUI thread draws.
    m.msg(LeftDown, 0, 0);
    m.msg(Move, 30, 40);
    QCOMPARE(m.drawnElsewhere().front(), QRect(1, 1, 29, 39));
    QCOMPARE(m.m_masks[1].x1, 0);
    QCOMPARE(m.refreshesAsked, 2);
    QCOMPARE(m.drawn().front(), QRect(1, 1, 29, 39));
    QCOMPARE(m.m_masks[1].x1, 1);
    QCOMPARE(m.drawnElsewhere().front(), QRect(1, 1, 29, 39));
    QCOMPARE(m.refreshesAsked, 2);
}

void TestMaskOverlay::malformedTextNeverBreaksMasks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("masks");
    QTest::newRow("count above 4") << QByteArray("1,1,100,100;") << 5 << -1 << 0;
    QTest::newRow("garbage") << QByteArray("abc;;,,x") << 2 << 0 << 0;
    QTest::newRow("too few numbers") << QByteArray("10,10,100") << 1 << 0 << 0;
    QTest::newRow("runs of separators") << QByteArray(";;100,,100;140,80;;") << 1 << 0 << 1;
    QTest::newRow("small items skipped") << QByteArray("0,0,10,100;0,0,100,100;") << 2 << 0 << 1;
    // Rectangles reaching outside the picture are cut at the widget's edges;
    // one wholly outside it is skipped.
    QTest::newRow("partly outside") << QByteArray("-50,-50,200,200;600,500,400,400;") << 2 << 0 << 2;
    QTest::newRow("wholly outside") << QByteArray("9999999999,-99999999,99999999,99999;") << 1 << 0 << 0;
    QTest::newRow("negative count") << QByteArray("1,1,100,100;") << -3 << 0 << 0;
}

void TestMaskOverlay::malformedTextNeverBreaksMasks()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(int, result);
    QFETCH(int, masks);
    Masks m;
    m.setMaskDrawMode(1);
    QCOMPARE(m.setMaskAreas(text.constData(), count), result);
    QCOMPARE(m.m_maskCount, masks);
    for (const QRect &r : m.drawn())
        QVERIFY(r.left() >= 0 && r.top() >= 0 && r.right() < 352 && r.bottom() < 288 && !r.isEmpty());
    QCOMPARE(m.setMaskAreas(nullptr, 1), -1);
}

void TestMaskOverlay::textOutputIsBounded()
{
    Masks m;
    m.setMaskDrawMode(1);
    for (int i = 0; i < 4; ++i)
        m.drag(10 + 80 * i, 10, 60 + 80 * i, 60);
    char out[24];
    std::memset(out, 'x', sizeof out);
    out[0] = '\0';
    QCOMPARE(m.getMaskAreas(out, 20), 0);
    QCOMPARE(std::strlen(out), size_t(19));
    QCOMPARE(out[20], 'x');
    // Appends to the text already there, as the pages expect.
    char full[256] = "A;";
    QCOMPARE(m.getMaskAreas(full, sizeof full), 0);
    QVERIFY(QByteArray(full).startsWith("A;20,20,100,100;180,20,"));
    QCOMPARE(m.getMaskAreas(nullptr, 10), 0);
}

void TestMaskOverlay::gridClicksAndDrags()
{
    Masks m(QSize(200, 100), QSize(400, 200));
    m.setMotionGridEnabled(1);
    m.setMotionGrid(2, 2, "0110");
    // A click in the top-left cell.
    m.grid(LeftDown, 50, 25);
    m.grid(LeftUp, 50, 25);
    QCOMPARE(m.motionGrid(), std::string("1110"));
    m.grid(LeftDown, 1, 1);
    m.grid(Move, 199, 99);
    m.grid(LeftUp, 199, 99);
    QCOMPARE(m.motionGrid(), std::string("1111"));
    m.grid(RightDown, 199, 99);
    m.grid(Move, 1, 1);
    m.grid(RightUp, 1, 1);
    QCOMPARE(m.motionGrid(), std::string("0000"));
    char out[3];
    m.getMotionGrid(out, sizeof out);
    QCOMPARE(QByteArray(out), QByteArray("00"));
    // Disabled: painting still works, a click toggles nothing.
    m.setMotionGridEnabled(0);
    m.grid(LeftDown, 150, 75);
    m.grid(LeftUp, 150, 75);
    QCOMPARE(m.motionGrid(), std::string("0000"));
}

void TestMaskOverlay::gridIgnoresUnusableGeometry()
{
    Masks m(QSize(200, 100), QSize(400, 200));
    m.setMotionGridEnabled(1);
    // No columns: nothing divides by zero, nothing changes.
    m.setMotionGrid(0, 2, "01");
    m.grid(LeftDown, 1, 1);
    m.grid(Move, 199, 99);
    m.grid(LeftUp, 50, 50);
    QCOMPARE(m.motionGrid(), std::string("01"));
    // A cell string shorter than the grid: cells past its end are left alone.
    m.setMotionGrid(2, 2, "0");
    m.grid(LeftDown, 150, 75);
    m.grid(LeftUp, 150, 75);
    QCOMPARE(m.motionGrid(), std::string("0"));
    m.grid(LeftDown, 50, 25);
    m.grid(LeftUp, 50, 25);
    QCOMPARE(m.motionGrid(), std::string("1"));
    m.setMotionGrid(2, 2, nullptr);
    QCOMPARE(m.motionGrid(), std::string());
    Planes p(64, 64, false);
    m.setMotionGrid(2, 2, "111"); // length mismatch: not burned in
    m.drawMotionGridInFrame(p.planes);
    QCOMPARE(p.luma(2, 2), 128);
    // A huge grid over a short string: only the string's cells are visited.
    m.setMotionGrid(1 << 30, 1 << 30, "01");
    m.grid(LeftDown, 1, 1);
    m.grid(Move, 199, 99);
    m.grid(LeftUp, 199, 99);
    QCOMPARE(m.motionGrid(), std::string("01"));
    m.geometry.gridUsable = false;
    m.setMotionGrid(2, 2, "0000");
    m.grid(LeftDown, 50, 25);
    m.grid(LeftUp, 50, 25);
    QCOMPARE(m.motionGrid(), std::string("0000"));
}

void TestMaskOverlay::burnsSetCellsIntoPlanes_data()
{
    QTest::addColumn<bool>("twoPlanes");
    QTest::newRow("three planes") << false;
    QTest::newRow("two planes") << true;
}

void TestMaskOverlay::burnsSetCellsIntoPlanes()
{
    QFETCH(bool, twoPlanes);
    Masks m;
    m.setMotionGridEnabled(1);
    m.setMotionGrid(2, 2, "0110");
    Planes p(64, 48, twoPlanes);
    m.drawMotionGridInFrame(p.planes);
    // Top-right cell 32..64 x 0..24: outline rows 2, 3, 21, 22 and columns
    // 34, 35, 61, 62 in luma.
    for (const QPoint &at : {QPoint(40, 2), QPoint(40, 3), QPoint(40, 21), QPoint(40, 22), QPoint(34, 10),
                             QPoint(35, 10), QPoint(61, 10), QPoint(62, 10)})
        QVERIFY2(p.luma(at.x(), at.y()) == 40, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    QCOMPARE(p.luma(40, 4), 128);
    QCOMPARE(p.luma(36, 10), 128);
    QCOMPARE(p.cb(20, 1), 109);
    QCOMPARE(p.cr(20, 1), 239);
    QCOMPARE(p.cb(17, 5), 109);
    QCOMPARE(p.cr(31, 5), 239);
    QCOMPARE(p.cb(20, 5), 128);
    // Bottom-left cell set, top-left and bottom-right clear.
    QCOMPARE(p.luma(10, 26), 40);
    QCOMPARE(p.luma(10, 2), 128);
    QCOMPARE(p.luma(40, 26), 128);
    QCOMPARE(p.cb(5, 1), 128);
    // Disabled: nothing is burned in.
    Planes q(64, 48, twoPlanes);
    m.setMotionGridEnabled(0);
    m.drawMotionGridInFrame(q.planes);
    QCOMPARE(q.luma(40, 2), 128);
}

QTEST_GUILESS_MAIN(TestMaskOverlay)
#include "tst_maskoverlay.moc"
