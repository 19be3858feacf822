// RGB conversion of known pictures: every layout the renderers hand in.
#include "lumeno.h"

#include <QImage>
#include <QtTest>

#include <cstring>
#include <vector>

namespace {

// Converts pictures of eight known colour bars to RGB and compares sampled pixels with a table.
// BarPicture builds packed 4:2:0 planes from kColours, and the tests arrange them as the
// conversion calls take them: interleaved chroma, one buffer with V ahead of U, or a YuvFrame with
// plane pointers. checkBars then looks at each bar and returns an empty string when all samples
// fit, else a description of the first that doesn't. Bad sizes, pointers and line sizes have to be
// refused with LM_ERR_PARAM.
struct Colour {
    const char* name;
    uint8_t y, u, v;
    int r, g, b;
};

// BT.601 limited-range YUV of the usual bar colours and their RGB.
const Colour kColours[] = {
    {"white", 235, 128, 128, 255, 255, 255}, {"yellow", 210, 16, 146, 255, 255, 0},
    {"cyan", 170, 166, 16, 0, 255, 255},     {"green", 145, 54, 34, 0, 255, 0},
    {"magenta", 106, 202, 222, 255, 0, 255}, {"red", 81, 90, 240, 255, 0, 0},
    {"blue", 41, 240, 110, 0, 0, 255},       {"black", 16, 128, 128, 0, 0, 0},
};
// Has to match the number of rows in kColours, which is indexed by bar.
constexpr int kBars = 8;
// The YUV values in the table are whole numbers, so the RGB that comes back can be off by a
// little.
constexpr int kTolerance = 4;

// A picture of eight vertical bars; each bar is barWidth wide (even).
struct BarPicture {
    int width, height;
    std::vector<uint8_t> y, u, v; // plane per plane, packed
    // Each chroma plane has a quarter of the luma samples. v takes its size from u, which works
    // because members are initialised in the order they are declared.
    BarPicture(int w, int h) : width(w), height(h), y(size_t(w) * h), u(size_t(w / 2) * (h / 2)), v(u.size())
    {
        for (int row = 0; row < h; ++row) {
            for (int x = 0; x < w; ++x) {
                // Picks the bar from the column: at width 64, x = 40 gives 40 * 8 / 64 = 5, red.
                const Colour& c = kColours[x * kBars / w];
                y[size_t(row) * w + x] = c.y;
                // One chroma sample serves a 2 x 2 block and is written at the block's upper left
                // pixel. Bars of even width keep a block from spanning two colours.
                if (row % 2 == 0 && x % 2 == 0) {
                    u[size_t(row / 2) * (w / 2) + x / 2] = c.u;
                    v[size_t(row / 2) * (w / 2) + x / 2] = c.v;
                }
            }
        }
    }
};

QString checkBars(const std::vector<uint8_t>& rgb, int width, int height)
{
    for (int bar = 0; bar < kBars; ++bar) {
        const Colour& c = kColours[bar];
        // Sample the middle of each bar on the first, middle and last row.
        const int x = width * bar / kBars + width / (2 * kBars);
        for (int row : {0, height / 2, height - 1}) {
            // Output rows are packed, three bytes per pixel. At width 64, bar 5 is sampled at x =
            // 40 + 4 = 44, byte 132 of its row.
            const uint8_t* px = rgb.data() + (size_t(row) * width + x) * 3;
            if (std::abs(px[0] - c.r) > kTolerance || std::abs(px[1] - c.g) > kTolerance
                || std::abs(px[2] - c.b) > kTolerance)
                return QString("%1 at row %2: %3 %4 %5").arg(c.name).arg(row).arg(px[0]).arg(px[1]).arg(px[2]);
        }
    }
    return QString();
}

} // namespace

class TestLumenoConvert : public QObject {
    Q_OBJECT

private slots:
    void twoPlanes();
    void threePlanes_data();
    void threePlanes();
    void frameRecord();
    void readsAsQImage();
    void refusesBadArguments();
};

void TestLumenoConvert::twoPlanes()
{
    const BarPicture pic(64, 16);
    // The chroma follows the luma directly as one plane of U, V pairs.
    std::vector<uint8_t> nv12(pic.y);
    for (size_t i = 0; i < pic.u.size(); ++i) {
        nv12.push_back(pic.u[i]);
        nv12.push_back(pic.v[i]);
    }
    // Guard bytes behind the output: exactly width * height * 3 are written.
    std::vector<uint8_t> rgb(size_t(pic.width) * pic.height * 3 + 16, 0xA5);
    QCOMPARE(LM_ConvertToRGB(pic.width, pic.height, nv12.data(), rgb.data()), LM_OK);
    const QString error = checkBars(rgb, pic.width, pic.height);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (size_t i = rgb.size() - 16; i < rgb.size(); ++i)
        QCOMPARE(rgb[i], uint8_t(0xA5));
}

void TestLumenoConvert::threePlanes_data()
{
    QTest::addColumn<int>("padY");
    QTest::addColumn<int>("padC");
    QTest::addColumn<bool>("zeroLineSizes");
    QTest::newRow("packed") << 0 << 0 << false;
    QTest::newRow("padded rows") << 32 << 16 << false;
    QTest::newRow("line sizes 0 refused") << 0 << 0 << true;
}

void TestLumenoConvert::threePlanes()
{
    QFETCH(int, padY);
    QFETCH(int, padC);
    QFETCH(bool, zeroLineSizes);
    const BarPicture pic(96, 10);
    // The padded case has rows of 96 + 32 = 128 and 48 + 16 = 64 bytes, so the buffer takes 128 *
    // 10 + 2 * 64 * 5 = 1920 bytes. The padding holds 0x33, so a conversion that ignored the line
    // sizes would show wrong colours.
    const int ly = pic.width + padY, lc = pic.width / 2 + padC;
    // One buffer: Y, then V, then U, with the given row lengths.
    std::vector<uint8_t> buf(size_t(ly) * pic.height + 2 * size_t(lc) * (pic.height / 2), 0x33);
    for (int row = 0; row < pic.height; ++row)
        std::memcpy(buf.data() + size_t(row) * ly, pic.y.data() + size_t(row) * pic.width, size_t(pic.width));
    // V and U have the same row length, so a mix-up of the two would show only in the colours.
    uint8_t* v = buf.data() + size_t(ly) * pic.height;
    uint8_t* u = v + size_t(lc) * (pic.height / 2);
    for (int row = 0; row < pic.height / 2; ++row) {
        std::memcpy(v + size_t(row) * lc, pic.v.data() + size_t(row) * (pic.width / 2), size_t(pic.width / 2));
        std::memcpy(u + size_t(row) * lc, pic.u.data() + size_t(row) * (pic.width / 2), size_t(pic.width / 2));
    }
    const int lineSizes[4] = {zeroLineSizes ? 0 : ly, zeroLineSizes ? 0 : lc, zeroLineSizes ? 0 : lc, 0};
    std::vector<uint8_t> rgb(size_t(pic.width) * pic.height * 3);
    if (zeroLineSizes) {
        // Line sizes must describe the buffer: shorter rows than the planes
        // are refused instead of guessed.
        QCOMPARE(LM_ConvertPlanesToRGB(pic.width, pic.height, lineSizes, buf.data(), rgb.data(), 24), LM_ERR_PARAM);
        return;
    }
    QCOMPARE(LM_ConvertPlanesToRGB(pic.width, pic.height, lineSizes, buf.data(), rgb.data(), 24), LM_OK);
    const QString error = checkBars(rgb, pic.width, pic.height);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestLumenoConvert::frameRecord()
{
    const BarPicture pic(32, 8);
    YuvFrame frame;
    std::memset(&frame, 0, sizeof(frame));
    frame.kind = LM_FRAME_YUV420;
    frame.width = pic.width;
    frame.height = pic.height;
    frame.lineSize[0] = pic.width;
    frame.lineSize[1] = frame.lineSize[2] = pic.width / 2;
    // The picture is const and would give only const plane pointers; the copies are writable and
    // live as long as the frame is used.
    std::vector<uint8_t> y(pic.y), u(pic.u), v(pic.v);
    frame.data[0] = y.data();
    frame.data[1] = u.data();
    frame.data[2] = v.data();
    std::vector<uint8_t> rgb(size_t(pic.width) * pic.height * 3);
    QCOMPARE(LM_ConvertFrameToRGB(&frame, rgb.data()), LM_OK);
    QString error = checkBars(rgb, pic.width, pic.height);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The same picture in two planes.
    std::vector<uint8_t> uv;
    for (size_t i = 0; i < pic.u.size(); ++i) {
        uv.push_back(pic.u[i]);
        uv.push_back(pic.v[i]);
    }
    // In the two-plane form a chroma row holds 16 pairs and is as long as a luma row, 32 bytes.
    // The third plane is null with line size 0.
    frame.lineSize[1] = pic.width;
    frame.lineSize[2] = 0;
    frame.data[1] = uv.data();
    frame.data[2] = nullptr;
    // Cleared so that the first conversion's pixels can't pass for the second's.
    std::fill(rgb.begin(), rgb.end(), 0);
    QCOMPARE(LM_ConvertFrameToRGB(&frame, rgb.data()), LM_OK);
    error = checkBars(rgb, pic.width, pic.height);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Only the kind changes, so the refusal can't be due to the planes or sizes, which have just
    // been accepted.
    frame.kind = LM_FRAME_PCM;
    QCOMPARE(LM_ConvertFrameToRGB(&frame, rgb.data()), LM_ERR_PARAM);
}

void TestLumenoConvert::readsAsQImage()
{
    // The renderer wraps the output as Format_RGB888: red must read as red.
    const BarPicture pic(64, 4);
    std::vector<uint8_t> buf(pic.y);
    buf.insert(buf.end(), pic.v.begin(), pic.v.end());
    buf.insert(buf.end(), pic.u.begin(), pic.u.end());
    const int lineSizes[4] = {64, 32, 32, 0};
    std::vector<uint8_t> rgb(size_t(64) * 4 * 3);
    QCOMPARE(LM_ConvertPlanesToRGB(64, 4, lineSizes, buf.data(), rgb.data(), 24), LM_OK);
    // The image wraps the buffer without copying, so rgb has to outlive it. The row length is
    // passed because QImage otherwise takes rows as aligned to four bytes.
    const QImage image(rgb.data(), 64, 4, 64 * 3, QImage::Format_RGB888);
    const QColor red = image.pixelColor(5 * 8 + 4, 1); // bar 5 is red
    QVERIFY2(red.red() > 250 && red.green() < 5 && red.blue() < 5, qPrintable(red.name()));
    const QColor blue = image.pixelColor(6 * 8 + 4, 2);
    QVERIFY2(blue.blue() > 250 && blue.red() < 5 && blue.green() < 5, qPrintable(blue.name()));
}

void TestLumenoConvert::refusesBadArguments()
{
    std::vector<uint8_t> in(64 * 64 * 2), out(64 * 64 * 3);
    const int ls[4] = {64, 32, 32, 0};
    QCOMPARE(LM_ConvertToRGB(0, 64, in.data(), out.data()), LM_ERR_PARAM);
    QCOMPARE(LM_ConvertToRGB(64, -2, in.data(), out.data()), LM_ERR_PARAM);
    // An odd width has no whole number of chroma samples per row.
    QCOMPARE(LM_ConvertToRGB(63, 64, in.data(), out.data()), LM_ERR_PARAM);
    QCOMPARE(LM_ConvertToRGB(64, 64, nullptr, out.data()), LM_ERR_PARAM);
    QCOMPARE(LM_ConvertToRGB(64, 64, in.data(), nullptr), LM_ERR_PARAM);
    QCOMPARE(LM_ConvertPlanesToRGB(64, 64, ls, in.data(), out.data(), 32), LM_ERR_PARAM);
    QCOMPARE(LM_ConvertPlanesToRGB(64, 64, nullptr, in.data(), out.data(), 24), LM_ERR_PARAM);
    QCOMPARE(LM_ConvertPlanesToRGB(100000, 64, ls, in.data(), out.data(), 24), LM_ERR_PARAM);
    // A line size below its plane's width (Y 64, chroma 32) would read past
    // the buffer: refused, one plane at a time.
    const int shortLines[3][4] = {{63, 32, 32, 0}, {64, 31, 32, 0}, {64, 32, 31, 0}};
    for (const auto &lines : shortLines)
        QCOMPARE(LM_ConvertPlanesToRGB(64, 64, lines, in.data(), out.data(), 24), LM_ERR_PARAM);
    QCOMPARE(LM_ConvertFrameToRGB(nullptr, out.data()), LM_ERR_PARAM);
}

QTEST_GUILESS_MAIN(TestLumenoConvert)
#include "tst_convert.moc"
