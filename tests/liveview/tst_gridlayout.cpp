// The layout arithmetic of the live grid: pane geometry, visibility and the
// stream each pane takes.

#include "gridlayout.h"

#include <QtTest>

// Checks GridLayout's static functions against tables of expected numbers. Each function ending in
// _data declares typed columns and adds named rows; Qt Test then runs the function of the same
// name once for each row, where QFETCH reads the columns back by name. Column names and types must
// therefore agree within a pair. The tiling pair tests properties of the rectangles instead of
// fixed values. No state passes from one row to the next.
class TestGridLayout : public QObject
{
    Q_OBJECT

private slots:
    void layoutValues_data();
    void layoutValues();
    void geometry_data();
    void geometry();
    void panesTileTheGrid_data();
    void panesTileTheGrid();
    void streamRule_data();
    void streamRule();
    void openStream_data();
    void openStream();
};

void TestGridLayout::layoutValues_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("paneCount");
    // Kept apart from paneCount because login type 1 shows 49 of the 64 panes.
    QTest::addColumn<int>("visible");
    QTest::newRow("1") << 1 << 0 << 1 << 1;
    // The layout number is not a pane count here: 3 stands for two panes next to each other, while
    // 2 stacks its two panes.
    QTest::newRow("3 side by side") << 3 << 0 << 2 << 2;
    QTest::newRow("13") << 13 << 0 << 13 << 13;
    QTest::newRow("64 local") << 64 << 0 << 64 << 64;
    QTest::newRow("64 platform shows 7x7") << 64 << 1 << 64 << 49;
    // Not layouts: refused, whatever stored data or a caller asks for.
    QTest::newRow("0") << 0 << 0 << 0 << 0;
    QTest::newRow("5") << 5 << 0 << 0 << 0;
    QTest::newRow("12") << 12 << 0 << 0 << 0;
    QTest::newRow("65") << 65 << 0 << 0 << 0;
    QTest::newRow("100 from a database row") << 100 << 0 << 0 << 0;
    QTest::newRow("-9") << -9 << 0 << 0 << 0;
}

void TestGridLayout::layoutValues()
{
    QFETCH(int, n);
    QFETCH(int, loginType);
    QFETCH(int, paneCount);
    QFETCH(int, visible);
    // A paneCount of 0 marks a refused number, so one column gives the expected answer for both
    // functions.
    QCOMPARE(GridLayout::isLayout(n), paneCount > 0);
    QCOMPARE(GridLayout::paneCount(n), paneCount);
    QCOMPARE(GridLayout::visibleCount(n, loginType), visible);
    // The rectangles follow the visible count, so a refused number must give an empty vector.
    QCOMPARE(GridLayout::paneRects(n, 800, 600, loginType).size(), visible);
}

// An expected rectangle is the pane's cell moved in by one pixel and made two pixels smaller each
// way. In the uneven row a cell is 1001/8 = 125.125 by 701/8 = 87.625, so slot 63 starts at 7 *
// 125.125 + 1 = 876.875 and 7 * 87.625 + 1 = 614.375, cut to 876 and 614, with a size of 123 by
// 85.
void TestGridLayout::geometry_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("1 whole grid") << 1 << 800 << 600 << 0 << QRect(1, 1, 798, 598);
    QTest::newRow("2 lower pane") << 2 << 800 << 600 << 1 << QRect(1, 301, 798, 298);
    QTest::newRow("3 right pane") << 3 << 800 << 600 << 1 << QRect(401, 1, 398, 598);
    QTest::newRow("4 last") << 4 << 800 << 600 << 3 << QRect(401, 301, 398, 298);
    // Layout 6 has cells of 300 by 200; slot 0 covers two by two of them, 600 by 400 before the
    // inset.
    QTest::newRow("6 large") << 6 << 900 << 600 << 0 << QRect(1, 1, 598, 398);
    QTest::newRow("6 right middle") << 6 << 900 << 600 << 2 << QRect(601, 201, 298, 198);
    QTest::newRow("6 bottom right") << 6 << 900 << 600 << 5 << QRect(601, 401, 298, 198);
    // Layout 8 has cells of 200 by 150 with slot 0 covering three by three, so the right column
    // starts at 600 and the bottom row at 450.
    QTest::newRow("8 large") << 8 << 800 << 600 << 0 << QRect(1, 1, 598, 448);
    QTest::newRow("8 right column") << 8 << 800 << 600 << 3 << QRect(601, 301, 198, 148);
    QTest::newRow("8 bottom row") << 8 << 800 << 600 << 7 << QRect(601, 451, 198, 148);
    QTest::newRow("9 centre") << 9 << 900 << 600 << 4 << QRect(301, 201, 298, 198);
    QTest::newRow("10 top right") << 10 << 800 << 600 << 1 << QRect(401, 1, 398, 198);
    QTest::newRow("10 last") << 10 << 800 << 600 << 9 << QRect(601, 401, 198, 198);
    // The large pane is slot 5 here, not slot 0 as in layouts 6 and 8; it covers the middle two by
    // two cells of 200 by 150.
    QTest::newRow("13 large middle") << 13 << 800 << 600 << 5 << QRect(201, 151, 398, 298);
    QTest::newRow("13 top row") << 13 << 800 << 600 << 3 << QRect(601, 1, 198, 148);
    QTest::newRow("13 right of middle") << 13 << 800 << 600 << 8 << QRect(601, 301, 198, 148);
    // Fractional cells are truncated after the one-pixel inset.
    QTest::newRow("64 uneven") << 64 << 1001 << 701 << 63 << QRect(876, 614, 123, 85);
}

void TestGridLayout::geometry()
{
    QFETCH(int, n);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, slot);
    QFETCH(QRect, rect);
    // Login type 0 keeps all 64 rectangles; under type 1 slot 63 would not exist.
    const QVector<QRect> rects = GridLayout::paneRects(n, width, height, 0);
    // QVERIFY leaves the function on failure, so a short vector is not indexed past its end.
    QVERIFY(slot < rects.size());
    QCOMPARE(rects[slot], rect);
}

void TestGridLayout::panesTileTheGrid_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("loginType");
    for (int n : {1, 2, 3, 4, 6, 8, 9, 10, 13, 16, 25, 36, 49, 64})
        QTest::newRow(qPrintable(QString::number(n))) << n << 0;
    QTest::newRow("64 platform") << 64 << 1;
}

// Whatever the layout, its panes lie inside the grid and never overlap.
void TestGridLayout::panesTileTheGrid()
{
    QFETCH(int, n);
    QFETCH(int, loginType);
    // 1280 does not divide evenly by 3, 6 or 7, so several layouts get fractional cells and
    // rounding could show up as an overlap.
    const QRect grid(0, 0, 1280, 720);
    const QVector<QRect> rects = GridLayout::paneRects(n, grid.width(), grid.height(), loginType);
    for (int i = 0; i < rects.size(); ++i) {
        QVERIFY(grid.contains(rects[i]));
        QVERIFY(rects[i].width() > 0 && rects[i].height() > 0);
        // Overlap is symmetric, so starting at i + 1 tests each pair once.
        for (int j = i + 1; j < rects.size(); ++j)
            QVERIFY2(!rects[i].intersects(rects[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    }
}

void TestGridLayout::streamRule_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<QVector<int>>("paneSlots");
    QTest::addColumn<QVector<int>>("streams");
    const int M = GridLayout::kMain, S = GridLayout::kSub, K = GridLayout::kKeepStream;
    QTest::newRow("4 local: visible main, hidden kept") << 4 << 0 << QVector<int>{0, 3, 4, 63}
                                                       << QVector<int>{M, M, K, K};
    // Hidden is judged by panes, not by the layout number: layout 3 has two panes, so slot 2
    // already keeps its stream.
    QTest::newRow("3 local: two panes main") << 3 << 0 << QVector<int>{0, 1, 2} << QVector<int>{M, M, K};
    QTest::newRow("6 local: large main") << 6 << 0 << QVector<int>{0, 1, 5, 6} << QVector<int>{M, S, S, K};
    QTest::newRow("8 local: large main") << 8 << 0 << QVector<int>{0, 7, 8} << QVector<int>{M, S, K};
    // The large pane of layout 13 gets no main stream; in these rows that goes to slot 0 of
    // layouts 6 and 8.
    QTest::newRow("13 local: large pane sub") << 13 << 0 << QVector<int>{0, 5, 12, 13}
                                              << QVector<int>{S, S, S, K};
    QTest::newRow("9 local") << 9 << 0 << QVector<int>{0, 8, 9} << QVector<int>{S, S, K};
    QTest::newRow("64 local") << 64 << 0 << QVector<int>{0, 63} << QVector<int>{S, S};
    // Under login type 1 a hidden slot is switched to the sub stream too, where a local log-in
    // would keep what it has.
    QTest::newRow("4 platform: every slot sub") << 4 << 1 << QVector<int>{0, 3, 63} << QVector<int>{S, S, S};
    QTest::newRow("6 platform: hidden too") << 6 << 1 << QVector<int>{0, 40} << QVector<int>{S, S};
    QTest::newRow("1 is the grid's") << 1 << 0 << QVector<int>{0} << QVector<int>{K};
    QTest::newRow("5 is no layout") << 5 << 0 << QVector<int>{0} << QVector<int>{K};
}

void TestGridLayout::streamRule()
{
    QFETCH(int, n);
    QFETCH(int, loginType);
    QFETCH(QVector<int>, paneSlots);
    QFETCH(QVector<int>, streams);
    for (int i = 0; i < paneSlots.size(); ++i)
        QCOMPARE(GridLayout::streamFor(n, paneSlots[i], loginType), streams[i]);
}

void TestGridLayout::openStream_data()
{
    // Pane count and layout number are both passed because they differ for layout 3, which has two
    // panes.
    QTest::addColumn<int>("paneCount");
    QTest::addColumn<int>("layoutNumber");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("stream");
    const int M = GridLayout::kMain, S = GridLayout::kSub;
    QTest::newRow("local 4") << 4 << 4 << 3 << 0 << M;
    QTest::newRow("local 3 (two panes)") << 2 << 3 << 1 << 0 << M;
    QTest::newRow("local 8 large pane") << 8 << 8 << 0 << 0 << M;
    QTest::newRow("local 8 small pane") << 8 << 8 << 1 << 0 << S;
    QTest::newRow("local 13 large pane 5") << 13 << 13 << 5 << 0 << S;
    QTest::newRow("local 9") << 9 << 9 << 0 << 0 << S;
    // Opening needs a definite stream, so a single pane gets main here, where streamFor answers
    // kKeepStream for local layout 1.
    QTest::newRow("platform 1") << 1 << 1 << 0 << 1 << M;
    QTest::newRow("platform 4") << 4 << 4 << 0 << 1 << S;
    QTest::newRow("platform 6 large") << 6 << 6 << 0 << 1 << S;
}

void TestGridLayout::openStream()
{
    QFETCH(int, paneCount);
    QFETCH(int, layoutNumber);
    QFETCH(int, slot);
    QFETCH(int, loginType);
    QFETCH(int, stream);
    QCOMPARE(GridLayout::openStreamFor(paneCount, layoutNumber, slot, loginType), stream);
}

// No application object is created; a test added here that needs widgets or an event loop needs
// another main macro.
QTEST_APPLESS_MAIN(TestGridLayout)
#include "tst_gridlayout.moc"
