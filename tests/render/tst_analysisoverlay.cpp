// The analysis shapes of the live renderers without a window: point
// insertion and its refusals, the 16 : 9 rectangles, closing, discarding,
// selection, and the segments the renderers draw.

#include "analysisoverlay.h"

#include <QMouseEvent>
#include <QtTest>

#include <algorithm>
#include <climits>

namespace {

// Drives AnalysisOverlay without a window: Shapes reports a fixed widget size and passes presses,
// clicks and moves straight to the handlers. A test enables a shape, switches its drawing on, sets
// a point count where the shape has one, then feeds points and checks both the overlay's members
// and the strokes analysisStrokes() builds from them. Every test makes its own Shapes, so no state
// passes from one to the next.
class Shapes : public AnalysisOverlay
{
public:
    // The last column is 399 and the last row 299; the expected corners and edge cases below
    // follow from these.
    QSize size{400, 300};
    QSize overlayWidgetSize() const override { return size; }
    bool left(int x, int y) { return analysisLeftPress(QPoint(x, y)); }
    void right() { analysisRightPress(); }
    void doubleClick() { analysisDoubleClick(); }
    void move(int x, int y)
    {
        // No button is held: the rubber point follows the bare pointer between presses.
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        updateShapesOnMove(&event);
    }
};

// An unset slot is a null QPoint, which is the same as (0, 0). A real corner there would not be
// counted, so the presses in these tests stay away from it.
int setCount(const QPoint *points, int n)
{
    return int(std::count_if(points, points + n, [](QPoint p) { return !p.isNull(); }));
}

// QLine compares its ends in order, so a line drawn from b to a does not match.
bool hasLine(const AnalysisStroke &stroke, QPoint a, QPoint b)
{
    return std::find(stroke.lines.begin(), stroke.lines.end(), QLine(a, b)) != stroke.lines.end();
}

} // namespace

using PointList = QVector<QPoint>;

// Qt Test runs the private slots as test functions, and a slot ending in _data supplies the rows
// for the one it is named after. Q_OBJECT in a .cpp needs the .moc include at the end of the file.
class TestAnalysisOverlay : public QObject
{
    Q_OBJECT

private slots:
    void segmentsIntersect_data();
    void segmentsIntersect();
    void regionRefusesSelfCrossingPoints_data();
    void regionRefusesSelfCrossingPoints();
    void rightPressClosesRegionOfThree();
    void defaultRegionIsCompleteFourCorners();
    void rectanglesKeepSixteenByNine_data();
    void rectanglesKeepSixteenByNine();
    void rubberCornerStopsAtTheEdge();
    void parabolaRefusals();
    void doubleClickDiscardsOnlyShapesBeingDrawn();
    void pressSelectsUnlessAllShapesDraw();
    void crossLineArrows_data();
    void crossLineArrows();
    void polygonOutlineFollowsTheRubberPoint();
    void membersWrittenOutOfRangeAreSafe();
};

void TestAnalysisOverlay::segmentsIntersect_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QPoint>("c");
    QTest::addColumn<QPoint>("d");
    QTest::addColumn<bool>("crosses");
    QTest::newRow("x") << QPoint(0, 0) << QPoint(10, 10) << QPoint(0, 10) << QPoint(10, 0) << true;
    QTest::newRow("x reversed") << QPoint(10, 10) << QPoint(0, 0) << QPoint(0, 10) << QPoint(10, 0) << true;
    QTest::newRow("parallel") << QPoint(0, 0) << QPoint(10, 0) << QPoint(0, 5) << QPoint(10, 5) << false;
    // The two overlap from x = 5 to 10, yet count as not crossing, like any parallel pair.
    QTest::newRow("collinear") << QPoint(0, 0) << QPoint(10, 0) << QPoint(5, 0) << QPoint(15, 0) << false;
    // The endless lines y = x and y = 6 - x meet at (3, 3). That lies on the first segment but not
    // on the second, which starts at x = 6, so both ranges have to be tested.
    QTest::newRow("apart") << QPoint(0, 0) << QPoint(4, 4) << QPoint(6, 0) << QPoint(10, -4) << false;
    // A shared end point does count as a crossing.
    QTest::newRow("touching end") << QPoint(0, 0) << QPoint(10, 0) << QPoint(10, 0) << QPoint(10, 10) << true;
}

void TestAnalysisOverlay::segmentsIntersect()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QPoint, c);
    QFETCH(QPoint, d);
    QFETCH(bool, crosses);
    QCOMPARE(AnalysisOverlay::segmentsIntersect(a, b, c, d), crosses);
}

void TestAnalysisOverlay::regionRefusesSelfCrossingPoints_data()
{
    QTest::addColumn<PointList>("presses");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<bool>("stillDrawing");
    // A five-point region over a square 100..200.
    QTest::newRow("convex") << PointList{{100, 100}, {200, 100}, {200, 200}, {100, 200}, {50, 150}} << 5 << false;
    // Three points cannot cross themselves in any order, so all are taken; two of the five are
    // still missing, so drawing goes on.
    QTest::newRow("three always") << PointList{{100, 100}, {200, 200}, {200, 100}} << 3 << true;
    // Third -> fourth crosses first -> second.
    QTest::newRow("edge crosses first edge")
        << PointList{{100, 100}, {200, 100}, {150, 50}, {150, 150}} << 3 << true;
    // The closing edge from the fourth point to the first crosses 2 -> 3.
    QTest::newRow("closing edge crosses")
        << PointList{{100, 100}, {200, 100}, {200, 200}, {250, 150}} << 3 << true;
    // The edge from (200, 200) to (150, 50) passes y = 100 at about x = 167, on the first edge, so
    // the fourth press is refused. The next press takes its slot, and six presses give five
    // corners.
    QTest::newRow("refused then accepted")
        << PointList{{100, 100}, {200, 100}, {200, 200}, {150, 50}, {100, 200}, {50, 150}} << 5 << false;
}

void TestAnalysisOverlay::regionRefusesSelfCrossingPoints()
{
    QFETCH(PointList, presses);
    QFETCH(int, accepted);
    QFETCH(bool, stillDrawing);
    Shapes s;
    s.setRegionEnabled(1);
    s.setRegionDrawing(1);
    s.setRegionPointCount(5);
    for (const QPoint &p : presses)
        s.left(p.x(), p.y());
    // Counts all eight slots, not just the five asked for, so a refused point left in a later slot
    // would show.
    QCOMPARE(setCount(s.m_regionPoints, 8), accepted);
    // Drawing switches itself off once the asked number of corners is in.
    QCOMPARE(s.m_regionDrawing, stillDrawing);
    QCOMPARE(s.m_regionPoints[0], presses.first());
}

void TestAnalysisOverlay::rightPressClosesRegionOfThree()
{
    Shapes s;
    s.setRegionEnabled(1);
    s.setRegionDrawing(1);
    // Asks for more corners than are pressed, so only the right press can end the drawing.
    s.setRegionPointCount(8);
    s.left(100, 100);
    s.left(200, 100);
    // Two corners enclose nothing: the right press is ignored and drawing stays on.
    s.right();
    QVERIFY(!s.m_regionClosed);
    QVERIFY(s.m_regionDrawing);
    s.left(150, 200);
    s.right();
    QVERIFY(s.m_regionClosed);
    QVERIFY(!s.m_regionDrawing);
    const std::vector<AnalysisStroke> strokes = s.analysisStrokes(s.size);
    QCOMPARE(strokes.size(), size_t(1));
    QVERIFY(strokes[0].complete);
    QCOMPARE(strokes[0].lines.size(), size_t(3));
    QVERIFY(hasLine(strokes[0], QPoint(150, 200), QPoint(100, 100)));
    // A closed region takes no further corner.
    s.setRegionDrawing(1);
    s.left(120, 250);
    // Drawing was switched on again, so it is the closed flag that turned the press away.
    QCOMPARE(setCount(s.m_regionPoints, 8), 3);
}

void TestAnalysisOverlay::defaultRegionIsCompleteFourCorners()
{
    Shapes s;
    s.setRegionEnabled(1);
    s.setRegionPointCount(6);
    // A stray corner past the four default ones, to show that setDefaultRegion() also empties the
    // remaining slots.
    s.m_regionPoints[5] = QPoint(7, 7);
    s.setDefaultRegion();
    // One pixel in from the top left, which keeps the first corner from being the null point that
    // means unset.
    const QPoint corners[4] = {{1, 1}, {399, 1}, {399, 299}, {1, 299}};
    QVERIFY(std::equal(corners, corners + 4, s.m_regionPoints));
    QVERIFY(s.m_regionPoints[5].isNull());
    // With this flag four corners are complete, although the point count still says six.
    s.setRegionIsDefault(1);
    const std::vector<AnalysisStroke> strokes = s.analysisStrokes(s.size);
    QCOMPARE(strokes.size(), size_t(1));
    QVERIFY(strokes[0].complete);
    QCOMPARE(strokes[0].lines.size(), size_t(4));
    QVERIFY(hasLine(strokes[0], QPoint(1, 299), QPoint(1, 1)));
    // Without the default flag six corners are asked for: in progress.
    s.setRegionIsDefault(0);
    QVERIFY(!s.analysisStrokes(s.size)[0].complete);
}

void TestAnalysisOverlay::rectanglesKeepSixteenByNine_data()
{
    QTest::addColumn<bool>("plate");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QPoint>("rubber");
    QTest::addColumn<QPoint>("end");
    // Only x of the second press sets the size: 160 * 9 / 16 = 90, so the corner lands on y = 190,
    // not 300.
    QTest::newRow("face below") << false << QPoint(100, 100) << QPoint(260, 300) << QPoint() << QPoint(260, 190);
    // The y of the second press still chooses the direction: above the start the height is taken
    // off, 200 - 90 = 110.
    QTest::newRow("face above") << false << QPoint(100, 200) << QPoint(260, 0) << QPoint() << QPoint(260, 110);
    // 320 * 9 / 16 = 180 would reach 280 + 180 > 299: the rubber corner.
    QTest::newRow("face past the bottom")
        << false << QPoint(50, 280) << QPoint(370, 299) << QPoint(90, 290) << QPoint(90, 290);
    // ey = 299 = H - 1: the face takes it, the plate does not.
    QTest::newRow("face on the last row") << false << QPoint(10, 200) << QPoint(186, 290) << QPoint(30, 211)
                                          << QPoint(186, 299);
    // 176 * 9 / 16 = 99 reaches row 299 exactly. The plate falls back to its rubber corner, where
    // the face in the row above accepts the same presses.
    QTest::newRow("plate on the last row") << true << QPoint(10, 200) << QPoint(186, 290) << QPoint(30, 211)
                                           << QPoint(30, 211);
}

void TestAnalysisOverlay::rectanglesKeepSixteenByNine()
{
    QFETCH(bool, plate);
    QFETCH(QPoint, start);
    QFETCH(QPoint, second);
    QFETCH(QPoint, rubber);
    QFETCH(QPoint, end);
    Shapes s;
    if (plate) {
        s.setPlateAreaEnabled(1);
        s.setPlateAreaDrawing(1);
    } else {
        s.setFaceAreaEnabled(1);
        s.setFaceAreaDrawing(1);
    }
    s.left(start.x(), start.y());
    (plate ? s.m_plateCurrent : s.m_faceCurrent) = rubber;
    // The rubber corner was written directly, in place of a move, so each row picks its own
    // fallback. It is taken as it stands: (90, 290) is not 16 : 9 from (50, 280).
    s.left(second.x(), second.y());
    QCOMPARE(plate ? s.m_plateEnd : s.m_faceEnd, end);
    QVERIFY(!(plate ? s.m_plateDrawing : s.m_faceDrawing));
    const std::vector<AnalysisStroke> strokes = s.analysisStrokes(s.size);
    QCOMPARE(strokes.size(), size_t(1));
    QVERIFY(strokes[0].isRect && strokes[0].complete);
    // A QRect built from two points includes both, so x from 100 to 260 is 161 wide; taking one
    // off gives the drawn width of 160. normalized() serves the row whose end lies above its
    // start.
    QCOMPARE(strokes[0].rect, QRect(start, end).normalized().adjusted(0, 0, -1, -1));
}

void TestAnalysisOverlay::rubberCornerStopsAtTheEdge()
{
    Shapes s;
    s.setFaceAreaEnabled(1);
    s.setFaceAreaDrawing(1);
    s.setParabolaAreaEnabled(1);
    s.setParabolaAreaDrawing(1);
    s.setParabolaPointCount(4);
    s.left(100, 100); // face start and the first parabola point
    s.move(260, 150);
    // The face corner is pulled to 16 : 9, 100 + 160 * 9 / 16 = 190, while the parabola's rubber
    // point is the pointer itself.
    QCOMPARE(s.m_faceCurrent, QPoint(260, 190));
    QCOMPARE(s.m_parabolaRubber, QPoint(260, 150));
    // 100 + 400 * 9 / 16 leaves the widget: the face keeps its corner and
    // the later shapes are not updated by this move.
    s.move(500, 120);
    QCOMPARE(s.m_faceCurrent, QPoint(260, 190));
    QCOMPARE(s.m_parabolaRubber, QPoint(260, 150));
    const std::vector<AnalysisStroke> strokes = s.analysisStrokes(s.size);
    QCOMPARE(strokes.size(), size_t(2));
    // Shapes with only a rubber corner already give strokes, marked as not complete.
    QVERIFY(!strokes[0].complete && !strokes[1].complete);
}

void TestAnalysisOverlay::parabolaRefusals()
{
    Shapes s;
    s.setParabolaAreaEnabled(1);
    s.setParabolaAreaDrawing(1);
    s.setParabolaPointCount(4);
    s.left(100, 50);
    // The same point again is refused and uses up no slot.
    s.left(100, 50);
    QCOMPARE(setCount(s.m_parabolaPoints, 4), 1);
    s.left(100, 100);
    s.left(100, 150);
    s.left(100, 200); // the fourth on one vertical line
    // Three points on one vertical line are accepted; the check comes with the fourth, which is
    // refused while drawing stays on for another try.
    QCOMPARE(setCount(s.m_parabolaPoints, 4), 3);
    QVERIFY(s.m_parabolaDrawing);
    s.left(150, 200);
    QCOMPARE(setCount(s.m_parabolaPoints, 4), 4);
    QVERIFY(!s.m_parabolaDrawing);
    QVERIFY(s.analysisStrokes(s.size)[0].complete);

    // The default area clears the region with it.
    s.setRegionEnabled(1);
    s.setRegionPointCount(4);
    s.setDefaultRegion();
    // The region is filled first, so that its clearing can be seen.
    s.setDefaultParabolaArea();
    QCOMPARE(setCount(s.m_regionPoints, 8), 0);
    QCOMPARE(s.m_parabolaPoints[2], QPoint(399, 299));
}

void TestAnalysisOverlay::doubleClickDiscardsOnlyShapesBeingDrawn()
{
    Shapes s;
    s.setCrossLineEnabled(1);
    s.setCrossLineDrawing(1);
    s.setFaceAreaEnabled(1);
    // The face is set but not being drawn, so the double click below must leave it alone.
    s.setDefaultFaceArea();
    s.left(10, 10);
    s.move(50, 50);
    s.doubleClick();
    QVERIFY(s.m_lineStart.isNull() && s.m_lineCurrent.isNull());
    QCOMPARE(s.m_faceEnd, QPoint(399, 299));
    // A complete line survives a double click.
    s.left(10, 10);
    // The line can be drawn anew without switching drawing on again: the discard dropped its
    // points but not the mode.
    s.left(60, 60);
    s.doubleClick();
    QCOMPARE(s.m_lineEnd, QPoint(60, 60));
}

void TestAnalysisOverlay::pressSelectsUnlessAllShapesDraw()
{
    Shapes s;
    // With no shape enabled the press returns true.
    QVERIFY(s.left(5, 5));
    s.setCrossLineEnabled(1);
    s.setCrossLineDrawing(1);
    s.setFaceAreaEnabled(1);
    s.setFaceAreaDrawing(1);
    s.setPlateAreaEnabled(1);
    s.setPlateAreaDrawing(1);
    // Line, face and plate all drawing are not enough to change the answer.
    QVERIFY(s.left(5, 5));
    s.clearCrossLine();
    s.clearFaceArea();
    s.clearPlateArea();
    s.setParabolaAreaEnabled(1);
    s.setParabolaAreaDrawing(1);
    s.setParabolaPointCount(4);
    // The answer turns false once the parabola is drawing too; the region is never enabled here,
    // so it is not needed for that.
    QVERIFY(!s.left(20, 20));
}

void TestAnalysisOverlay::crossLineArrows_data()
{
    QTest::addColumn<bool>("bothWays");
    QTest::addColumn<int>("lines");
    // The line itself, one arrow shaft and two head strokes make 4; a second arrow adds three more
    // for 7.
    QTest::newRow("one way") << false << 4;
    QTest::newRow("both ways") << true << 7;
}

void TestAnalysisOverlay::crossLineArrows()
{
    QFETCH(bool, bothWays);
    QFETCH(int, lines);
    Shapes s;
    s.setCrossLineEnabled(1);
    // Direction 0 draws arrows on both sides, 1 on one side only.
    s.setLineDirection(bothWays ? 0 : 1);
    s.m_lineStart = QPoint(0, 100);
    s.m_lineEnd = QPoint(200, 100);
    const std::vector<AnalysisStroke> strokes = s.analysisStrokes(s.size);
    QCOMPARE(strokes.size(), size_t(1));
    QCOMPARE(int(strokes[0].lines.size()), lines);
    QVERIFY(hasLine(strokes[0], QPoint(0, 100), QPoint(200, 100)));
    // The shaft starts at the middle of the line and runs 20 pixels at a right angle to it. For a
    // line from left to right the single arrow points down, towards larger y.
    QVERIFY(hasLine(strokes[0], QPoint(100, 100), QPoint(100, 120)));
    QCOMPARE(hasLine(strokes[0], QPoint(100, 100), QPoint(100, 80)), bothWays);
    // The head strokes go back from the tip, 10 pixels long.
    const QLine head = strokes[0].lines[2];
    // Index 2 relies on the order line, shaft, head strokes; a change in how the strokes are built
    // moves it.
    QCOMPARE(head.p1(), QPoint(100, 120));
    QVERIFY(head.p2().y() < 120 && head.p2().y() >= 110);
}

void TestAnalysisOverlay::polygonOutlineFollowsTheRubberPoint()
{
    Shapes s;
    s.setRegionEnabled(1);
    s.setRegionDrawing(1);
    s.setRegionPointCount(4);
    s.left(100, 100);
    // A single corner with no rubber point yet has nothing to join, so there is no stroke at all,
    // not an empty one.
    QVERIFY(s.analysisStrokes(s.size).empty());
    s.move(150, 120);
    std::vector<AnalysisStroke> strokes = s.analysisStrokes(s.size);
    // One corner and the rubber point give a single line, with no edge back to the start.
    QCOMPARE(strokes[0].lines, std::vector<QLine>{QLine(100, 100, 150, 120)});
    s.left(200, 100);
    s.left(200, 200);
    s.move(120, 180);
    strokes = s.analysisStrokes(s.size);
    QVERIFY(!strokes[0].complete);
    // From three corners on, the rubber point stands in for the next one: the outline runs from
    // the last corner to it and from there back to the first.
    QVERIFY(hasLine(strokes[0], QPoint(200, 200), QPoint(120, 180)));
    QVERIFY(hasLine(strokes[0], QPoint(120, 180), QPoint(100, 100)));
}

void TestAnalysisOverlay::membersWrittenOutOfRangeAreSafe()
{
    // The pages write members directly, possibly from malformed device data.
    Shapes s;
    // Direct writes go past the setters, so the handlers and analysisStrokes() have to cope with
    // such values themselves.
    s.m_regionEnabled = 1;
    s.m_regionDrawing = true;
    s.m_regionPointCount = 50;
    s.m_parabolaEnabled = true;
    s.m_parabolaDrawing = true;
    s.m_parabolaPointCount = -7;
    s.m_lineEnabled = 1;
    // INT_MAX - INT_MIN is 4294967295, more than an int holds, so the ends of this line stress the
    // arithmetic for its length and middle.
    s.m_lineStart = QPoint(INT_MIN, INT_MAX);
    s.m_lineEnd = QPoint(INT_MAX, INT_MIN);
    s.m_faceEnabled = true;
    s.m_faceDrawing = true;
    s.m_faceStart = QPoint(INT_MIN, INT_MIN);
    for (QPoint &p : s.m_regionPoints)
        p = QPoint(INT_MAX, 3);
    s.left(10, 10);
    s.move(20, 20);
    QCOMPARE(s.m_faceEnd, QPoint()); // the 16 : 9 corner leaves the widget, no rubber corner yet
    const std::vector<AnalysisStroke> strokes = s.analysisStrokes(s.size);
    // Only the region and the line are drawn; the face has no usable corner, and the parabola,
    // asked for -7 points, adds nothing.
    QCOMPARE(strokes.size(), size_t(2));
    QVERIFY(strokes[0].complete); // eight region corners, all set
    // The count of 50 comes down to the eight corners there are, each with one edge.
    QCOMPARE(strokes[0].lines.size(), size_t(8));
    // The direction was left at its default, which draws both arrows.
    QCOMPARE(strokes[1].lines.size(), size_t(7));
}

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestAnalysisOverlay)
#include "tst_analysisoverlay.moc"
