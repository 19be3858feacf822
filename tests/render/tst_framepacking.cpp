// The widget-free parts of the live renderers: packing a decoded picture
// into a queued buffer, and where a picture goes by aspect mode.

#include "framebuffer.h"
#include "lumeno.h"
#include "renderlayout.h"

#include <QtTest>

#include <cstring>
#include <vector>

namespace {

// A picture whose every byte tells its plane, row and column, with line
// sizes of its own; padding bytes are 0xEE so a copied pad shows.
struct Picture {
    int width, height;
    int lineSize[3];
    std::vector<uint8_t> planes[3];
    YuvFrame frame{};

    Picture(int w, int h, int ly, int lu, int lv, bool twoPlanes) : width(w), height(h), lineSize{ly, lu, lv}
    {
        const int rows[3] = {h, h / 2, h / 2};
        const int widths[3] = {w, twoPlanes ? w : w / 2, w / 2};
        for (int p = 0; p < (twoPlanes ? 2 : 3); ++p) {
            planes[p].assign(size_t(lineSize[p]) * size_t(rows[p]), 0xEE);
            for (int r = 0; r < rows[p]; ++r)
                for (int c = 0; c < widths[p]; ++c)
                    planes[p][size_t(r) * size_t(lineSize[p]) + size_t(c)] = value(p, r, c);
            frame.data[p] = planes[p].data();
            frame.lineSize[p] = lineSize[p];
        }
        if (twoPlanes)
            frame.lineSize[2] = 0;
        frame.width = w;
        frame.height = h;
        frame.kind = LM_FRAME_YUV420;
    }
    static uint8_t value(int plane, int row, int col) { return uint8_t(plane * 80 + (row * 7 + col) % 61); }
};

} // namespace

class TestFramePacking : public QObject
{
    Q_OBJECT

private slots:
    void packs_data();
    void packs();
    void refusesPicturesItCannotCopy();
    void keepsStorageAcrossPictures();
    void glViewport_data();
    void glViewport();
    void d3dDisplayRect_data();
    void d3dDisplayRect();
};

void TestFramePacking::packs_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lineY");
    QTest::addColumn<int>("lineC");
    QTest::addColumn<int>("style");
    QTest::newRow("three planes packed") << 64 << 16 << 64 << 32 << 1;
    // The decoder's padded rows: 720 wide in rows of 768.
    QTest::newRow("three planes padded 720/768") << 720 << 8 << 768 << 384 << 1;
    QTest::newRow("two planes packed") << 64 << 16 << 64 << 64 << 0;
    QTest::newRow("two planes padded") << 96 << 10 << 128 << 128 << 0;
    // Y packed but chroma padded: chroma still goes row by row.
    QTest::newRow("chroma alone padded") << 64 << 8 << 64 << 48 << 1;
}

void TestFramePacking::packs()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lineY);
    QFETCH(int, lineC);
    QFETCH(int, style);
    const bool two = style == 0;
    const Picture pic(width, height, lineY, lineC, two ? 0 : lineC, two);
    FrameBuffer buffer;
    QVERIFY(packYuvFrame(&pic.frame, style, buffer));
    QCOMPARE(buffer.width, width);
    QCOMPARE(buffer.height, height);
    QCOMPARE(buffer.yuvStyle, style);
    QCOMPARE(buffer.lineSize[0], lineY); // the source's, as they were
    const int hw = width / 2, hh = height / 2;
    const size_t ySize = size_t(width) * height;
    QCOMPARE(buffer.data.size(), ySize + (two ? size_t(width) * hh : 2 * size_t(hw) * hh));
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            QCOMPARE(buffer.data[size_t(r) * width + c], Picture::value(0, r, c));
    if (two) {
        for (int r = 0; r < hh; ++r)
            for (int c = 0; c < width; ++c)
                QCOMPARE(buffer.data[ySize + size_t(r) * width + c], Picture::value(1, r, c));
    } else {
        // YV12 order: V first, then U.
        for (int r = 0; r < hh; ++r)
            for (int c = 0; c < hw; ++c) {
                QCOMPARE(buffer.data[ySize + size_t(r) * hw + c], Picture::value(2, r, c));
                QCOMPARE(buffer.data[ySize + size_t(hw) * hh + size_t(r) * hw + c], Picture::value(1, r, c));
            }
    }
    int packed[4];
    buffer.packedLineSizes(packed);
    QCOMPARE(packed[0], width);
    QCOMPARE(packed[1], two ? width : hw);
    QCOMPARE(packed[2], two ? 0 : hw);
}

void TestFramePacking::refusesPicturesItCannotCopy()
{
    FrameBuffer buffer;
    buffer.data.assign(10, 0x55);
    QVERIFY(!packYuvFrame(nullptr, 1, buffer));
    Picture shortY(64, 8, 64, 32, 32, false);
    shortY.frame.lineSize[0] = 60; // below the width: never read past a row
    QVERIFY(!packYuvFrame(&shortY.frame, 1, buffer));
    Picture shortChroma(64, 8, 64, 32, 32, false);
    shortChroma.frame.lineSize[2] = 16;
    QVERIFY(!packYuvFrame(&shortChroma.frame, 1, buffer));
    Picture twoPlanes(64, 8, 64, 64, 0, true);
    QVERIFY(!packYuvFrame(&twoPlanes.frame, 1, buffer)); // read as three planes: no V plane
    twoPlanes.frame.lineSize[1] = 32;
    QVERIFY(!packYuvFrame(&twoPlanes.frame, 0, buffer)); // U,V rows shorter than the width
    // Nothing refused touched the buffer.
    QCOMPARE(buffer.data, std::vector<uint8_t>(10, 0x55));
    QCOMPARE(buffer.width, 0);
}

void TestFramePacking::keepsStorageAcrossPictures()
{
    FrameBuffer buffer;
    const Picture big(128, 64, 128, 64, 64, false);
    QVERIFY(packYuvFrame(&big.frame, 1, buffer));
    const uint8_t *storage = buffer.data.data();
    const Picture small(64, 32, 64, 32, 32, false);
    QVERIFY(packYuvFrame(&small.frame, 1, buffer));
    QCOMPARE(buffer.data.size(), size_t(64 * 32 * 3 / 2));
    QCOMPARE(buffer.data.data(), storage);
}

void TestFramePacking::glViewport_data()
{
    QTest::addColumn<int>("surfaceW");
    QTest::addColumn<int>("surfaceH");
    QTest::addColumn<int>("frameW");
    QTest::addColumn<int>("frameH");
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QRect>("expected");
    // A 320x180 picture in a surface of 640x360 (the widget less one pixel).
    QTest::newRow("fill") << 640 << 360 << 320 << 180 << 3 << 1.0f << QRect(0, 0, 640, 360);
    QTest::newRow("native centred") << 640 << 360 << 320 << 180 << 0 << 1.0f << QRect(160, 90, 320, 180);
    QTest::newRow("native cut") << 300 << 100 << 320 << 180 << 2 << 1.0f << QRect(0, 0, 300, 100);
    // Same proportions: a one-pixel margin on every side.
    QTest::newRow("fit margin") << 640 << 360 << 320 << 180 << 1 << 1.0f << QRect(1, 1, 638, 358);
    QTest::newRow("fit pillarbox") << 640 << 360 << 180 << 180 << 1 << 1.0f << QRect(141, 1, 358, 358);
    QTest::newRow("zoom 1.0 no margin") << 640 << 360 << 320 << 180 << 4 << 1.0f << QRect(0, 0, 640, 360);
    QTest::newRow("zoom 2 corner stays") << 640 << 360 << 180 << 180 << 4 << 2.0f << QRect(140, 0, 720, 720);
}

void TestFramePacking::glViewport()
{
    QFETCH(int, surfaceW);
    QFETCH(int, surfaceH);
    QFETCH(int, frameW);
    QFETCH(int, frameH);
    QFETCH(int, mode);
    QFETCH(float, zoom);
    QFETCH(QRect, expected);
    QRect viewport;
    QVERIFY(renderlayout::glViewport(surfaceW, surfaceH, frameW, frameH, mode, zoom, &viewport));
    QCOMPARE(viewport, expected);
    QVERIFY(!renderlayout::glViewport(surfaceW, surfaceH, frameW, frameH, 7, zoom, &viewport));
    QVERIFY(!renderlayout::glViewport(surfaceW, surfaceH, 0, frameH, mode, zoom, &viewport));
}

void TestFramePacking::d3dDisplayRect_data()
{
    QTest::addColumn<int>("widgetW");
    QTest::addColumn<int>("widgetH");
    QTest::addColumn<int>("frameW");
    QTest::addColumn<int>("frameH");
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QRect>("expected"); // left, top, right - left, bottom - top
    QTest::newRow("fill is the whole back buffer") << 400 << 300 << 640 << 360 << 3 << 1.0f << QRect(0, 0, 640, 360);
    QTest::newRow("native, widget larger") << 800 << 600 << 640 << 360 << 0 << 1.0f << QRect(80, 120, 640, 360);
    QTest::newRow("native, widget smaller") << 400 << 300 << 640 << 360 << 2 << 1.0f << QRect(0, 0, 400, 300);
    // 640x360 in a square 400x400 window: the rectangle is in back-buffer
    // pixels, so that after Present stretches the back buffer (x 0.625,
    // y 1.11) the picture keeps 16:9: 400 x 225 on screen, centred.
    QTest::newRow("fit letterbox") << 400 << 400 << 640 << 360 << 1 << 1.0f << QRect(0, 78, 640, 202);
    QTest::newRow("fit pillarbox") << 800 << 300 << 640 << 360 << 1 << 1.0f << QRect(106, 0, 426, 360);
    QTest::newRow("zoom 1.0 as fit") << 400 << 400 << 640 << 360 << 4 << 1.0f << QRect(0, 78, 640, 202);
    // The size scales, the corner stays.
    QTest::newRow("zoom 0.5") << 400 << 400 << 640 << 360 << 4 << 0.5f << QRect(0, 78, 320, 101);
}

void TestFramePacking::d3dDisplayRect()
{
    QFETCH(int, widgetW);
    QFETCH(int, widgetH);
    QFETCH(int, frameW);
    QFETCH(int, frameH);
    QFETCH(int, mode);
    QFETCH(float, zoom);
    QFETCH(QRect, expected);
    renderlayout::D3DRect rect;
    QVERIFY(renderlayout::d3dDisplayRect(widgetW, widgetH, frameW, frameH, mode, zoom, &rect));
    QCOMPARE(rect.toQRect(), expected);
    const renderlayout::D3DRect before = rect;
    QVERIFY(!renderlayout::d3dDisplayRect(widgetW, widgetH, frameW, frameH, 9, zoom, &rect));
    QVERIFY(rect == before); // another mode leaves the rectangle as it was
}

QTEST_APPLESS_MAIN(TestFramePacking)
#include "tst_framepacking.moc"
