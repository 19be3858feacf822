// The software surface device on its own: locking, the YUV stretch into a
// part of the back buffer, Present with a source rectangle, lines.

#include "d3d9.h"
#include "yuvstretch.h"

#include <QtTest>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using namespace d3d9;

namespace {

// A device for a window, with a back buffer of the given size.
struct Fixture {
    // Members are destroyed in reverse order, so the device goes first, then the Direct3D object,
    // and the window they present to goes last. Keep the window declared first.
    QWidget window;
    std::unique_ptr<IDirect3D9> d3d = Direct3DCreate9(D3D_SDK_VERSION);
    std::unique_ptr<IDirect3DDevice9> device;
    // The back buffer and the window have separate sizes, so a test can choose whether Present
    // enlarges or reduces. The window is not shown; the present target is therefore given its size
    // by hand.
    Fixture(int width, int height, QSize windowSize = QSize(200, 100))
    {
        window.resize(windowSize);
        presentTargetFor(&window)->setSize(windowSize);
        D3DPRESENT_PARAMETERS params;
        params.backBufferWidth = width;
        params.backBufferHeight = height;
        d3d->CreateDevice(0, &window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &device);
    }
};

// Fills a surface with one colour (Y, U, V) through a lock.
void fillSurface(IDirect3DSurface9 *surface, uint8_t y, uint8_t u, uint8_t v)
{
    D3DLOCKED_RECT locked;
    // QCOMPARE returns from the function it stands in, so the helpers that use it must return
    // void.
    QCOMPARE(surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT), D3D_OK);
    // Chroma rows round up: a height of 31 has 16 of them, and the last one serves a single luma
    // row.
    const int h = surface->height(), pitch = locked.pitch, rows = (h + 1) / 2;
    std::memset(locked.bits, y, size_t(pitch) * size_t(h));
    uint8_t *chroma = locked.bits + size_t(pitch) * size_t(h);
    if (surface->format() == D3DFORMAT::YV12) {
        // YV12 stores the whole V plane before the U plane, each with half the luma pitch. For
        // 64x32 with pitch 64, V starts at byte 2048 and U at 2560.
        std::memset(chroma, v, size_t(pitch / 2) * size_t(rows));
        std::memset(chroma + size_t(pitch / 2) * size_t(rows), u, size_t(pitch / 2) * size_t(rows));
    } else {
        // NV12 has one chroma plane at the full pitch, with U and V in turn and U first.
        for (size_t i = 0; i < size_t(pitch) * size_t(rows); i += 2) {
            chroma[i] = u;
            chroma[i + 1] = v;
        }
    }
    QCOMPARE(surface->UnlockRect(), D3D_OK);
}

// Fills a surface with smooth ramps: luma rises to the right, U downwards,
// V to the right, so a picture shifted, mirrored or with its chroma planes
// swapped shows other colours.
void fillRamps(IDirect3DSurface9 *surface)
{
    D3DLOCKED_RECT locked;
    QCOMPARE(surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT), D3D_OK);
    const int w = surface->width(), h = surface->height(), pitch = locked.pitch;
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    // Luma runs from 40 up to just under 210: for a width of 320 the last column gets 40 + 169 =
    // 209. Rows are stepped by the pitch, which may exceed the width.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            locked.bits[size_t(y) * size_t(pitch) + size_t(x)] = uint8_t(40 + 170 * x / w);
    uint8_t *chroma = locked.bits + size_t(pitch) * size_t(h);
    for (int y = 0; y < ch; ++y) {
        for (int x = 0; x < cw; ++x) {
            // With 160 by 90 chroma samples, U goes from 60 to 198 downwards and V from 200 to 61
            // rightwards. The two run along different axes, so swapped planes cannot look alike.
            const uint8_t u = uint8_t(60 + 140 * y / ch), v = uint8_t(200 - 140 * x / cw);
            if (surface->format() == D3DFORMAT::YV12) {
                chroma[size_t(y) * size_t(pitch / 2) + size_t(x)] = v;
                // The U plane starts after ch full rows of V, padding included, so the offset uses
                // the pitch and not cw.
                chroma[size_t(pitch / 2) * size_t(ch) + size_t(y) * size_t(pitch / 2) + size_t(x)] = u;
            } else {
                chroma[size_t(y) * size_t(pitch) + size_t(2 * x)] = u;
                chroma[size_t(y) * size_t(pitch) + size_t(2 * x + 1)] = v;
            }
        }
    }
    QCOMPARE(surface->UnlockRect(), D3D_OK);
}

// Clear, the stretch and a green frame around it: what a renderer draws.
void drawScene(IDirect3DDevice9 *device, IDirect3DSurface9 *surface, const QRect &dest)
{
    std::unique_ptr<ID3DXLine> line;
    QCOMPARE(D3DXCreateLine(device, &line), D3D_OK);
    // The order matters: the stretch covers the cleared background, and the frame must come after
    // it to stay on top.
    QCOMPARE(device->Clear(0xff000000), D3D_OK);
    QCOMPARE(device->StretchRect(surface, &dest, D3DTEXTUREFILTERTYPE::LINEAR), D3D_OK);
    QCOMPARE(line->SetWidth(4.0f), D3D_OK);
    // QRect's right and bottom are the last pixels inside, so for 320x180 the corners are at 319
    // and 179. The fifth point repeats the first to close the frame.
    const QPointF frame[5] = {dest.topLeft(), QPointF(dest.right(), dest.top()), QPointF(dest.right(), dest.bottom()),
                              QPointF(dest.left(), dest.bottom()), dest.topLeft()};
    // Draw is accepted here without a Begin and End pair around it.
    QCOMPARE(line->Draw(frame, 5, 0xff00ff00), D3D_OK);
}

} // namespace

// Each test builds its own Fixture, so devices and surfaces are not shared. The functions ending
// in _data supply the rows for the test of the same name, which runs once per row and fetches the
// columns by name.
class TestSurfaceDevice : public QObject
{
    Q_OBJECT

private slots:
    // The injected faults live outside the fixture, so one left armed by a test would otherwise
    // reach the next one.
    void init() { FaultInjection::reset(); }
    void lockIsExclusive();
    void stretchIntoPartOfTheBackBuffer_data();
    void stretchIntoPartOfTheBackBuffer();
    void presentScalesTheSourceRectangleOntoTheWindow();
    void smallerWindowShowsTheBackBufferScaled_data();
    void smallerWindowShowsTheBackBufferScaled();
    void shuffledStretchMatchesTheRowLoops_data();
    void shuffledStretchMatchesTheRowLoops();
    void surfaceLockedBeforePresentKeepsTheStretchedPicture();
    void linesDrawInBackBufferPixels();
    void refusals();
};

void TestSurfaceDevice::lockIsExclusive()
{
    Fixture f(64, 32);
    // Declared after the fixture, so the surface is released before the device that created it.
    std::unique_ptr<IDirect3DSurface9> surface;
    QCOMPARE(f.device->CreateOffscreenPlainSurface(64, 32, D3DFORMAT::YV12, &surface), D3D_OK);
    QCOMPARE(surface->pitch(), 64);
    D3DLOCKED_RECT locked;
    QCOMPARE(surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT), D3D_OK);
    // Busy: "still drawing" without waiting, an invalid call otherwise.
    QCOMPARE(surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT), D3DERR_WASSTILLDRAWING);
    QCOMPARE(surface->LockRect(&locked, nullptr, 0), D3DERR_INVALIDCALL);
    // A locked surface cannot be stretched.
    QCOMPARE(f.device->StretchRect(surface.get(), nullptr, D3DTEXTUREFILTERTYPE::LINEAR), D3DERR_INVALIDCALL);
    QCOMPARE(surface->UnlockRect(), D3D_OK);
    // Unlocking is not counted: one UnlockRect frees the surface and a second one is an error.
    QCOMPARE(surface->UnlockRect(), D3DERR_INVALIDCALL);
    // Injected: the next lock fails once.
    FaultInjection::failLocks(1);
    // The injected failure reports the same code as a busy surface, although this one is free. It
    // is used up by one call, so the retry succeeds.
    QCOMPARE(surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT), D3DERR_WASSTILLDRAWING);
    QCOMPARE(surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT), D3D_OK);
}

void TestSurfaceDevice::stretchIntoPartOfTheBackBuffer_data()
{
    QTest::addColumn<bool>("nv12");
    QTest::addColumn<int>("height");
    QTest::newRow("YV12") << false << 32;
    QTest::newRow("NV12") << true << 32;
    // An odd height makes the chroma rows round up, from 15.5 to 16, which moves the start of the
    // U plane.
    QTest::newRow("YV12, odd height") << false << 31;
}

void TestSurfaceDevice::stretchIntoPartOfTheBackBuffer()
{
    QFETCH(bool, nv12);
    QFETCH(int, height);
    Fixture f(100, 50);
    std::unique_ptr<IDirect3DSurface9> surface;
    QCOMPARE(f.device->CreateOffscreenPlainSurface(64, height, nv12 ? D3DFORMAT::NV12 : D3DFORMAT::YV12, &surface),
             D3D_OK);
    fillSurface(surface.get(), 81, 90, 240); // red
    QCOMPARE(f.device->Clear(0xff000000), D3D_OK);
    // Covers columns 20 to 79 and rows 10 to 39. The checks below take the last pixel inside,
    // 79,39, and the first pixel outside on each of the four sides.
    const QRect dest(20, 10, 60, 30);
    QCOMPARE(f.device->StretchRect(surface.get(), &dest, D3DTEXTUREFILTERTYPE::LINEAR), D3D_OK);
    const QImage &back = f.device->backBuffer();
    const QColor inside = back.pixelColor(50, 25);
    // The colour is checked with thresholds because the conversion from YUV rounds and need not
    // give pure red.
    QVERIFY2(inside.red() > 200 && inside.green() < 40 && inside.blue() < 40, qPrintable(inside.name()));
    QCOMPARE(back.pixelColor(79, 39).red() > 200, true); // the last pixel of the rectangle
    QCOMPARE(back.pixelColor(19, 25), QColor(Qt::black));
    QCOMPARE(back.pixelColor(80, 25), QColor(Qt::black));
    QCOMPARE(back.pixelColor(50, 9), QColor(Qt::black));
    QCOMPARE(back.pixelColor(50, 40), QColor(Qt::black));
    // A rectangle outside the back buffer is refused.
    const QRect outside(50, 30, 60, 30);
    QCOMPARE(f.device->StretchRect(surface.get(), &outside, D3DTEXTUREFILTERTYPE::LINEAR), D3DERR_INVALIDCALL);
}

void TestSurfaceDevice::presentScalesTheSourceRectangleOntoTheWindow()
{
    Fixture f(100, 50, QSize(200, 100));
    f.device->Clear(0xff0000ff);
    // The painter is a temporary and ends with this statement, so the painting is finished before
    // Present reads the image.
    QPainter(&f.device->backBuffer()).fillRect(QRect(0, 0, 10, 10), Qt::green);
    QCOMPARE(f.device->Present(nullptr), D3D_OK);
    QImage front = presentTargetFor(&f.window)->frontImage();
    QCOMPARE(front.size(), QSize(200, 100));
    QCOMPARE(front.pixelColor(10, 10), QColor(Qt::green)); // 10x10 became 20x20
    // The green square ends at window pixel 20 in both directions, so 30,30 shows the cleared
    // blue.
    QCOMPARE(front.pixelColor(30, 30), QColor(Qt::blue));
    // Only the green corner, over the whole window.
    const QRect corner(0, 0, 10, 10);
    // The 10x10 corner is spread over 200x100, a factor of 20 across and 10 down, so a pixel near
    // the far window corner must be green too.
    QCOMPARE(f.device->Present(&corner), D3D_OK);
    front = presentTargetFor(&f.window)->frontImage();
    QCOMPARE(front.pixelColor(190, 90), QColor(Qt::green));
    // A lost device presents nothing.
    FaultInjection::loseDevice(1);
    // The count is read just before the failing call, so an equal count afterwards shows that
    // nothing reached the window.
    const quint64 presented = presentTargetFor(&f.window)->presentCount();
    QCOMPARE(f.device->Present(nullptr), D3DERR_DEVICELOST);
    QCOMPARE(presentTargetFor(&f.window)->presentCount(), presented);
}

void TestSurfaceDevice::smallerWindowShowsTheBackBufferScaled_data()
{
    QTest::addColumn<bool>("nv12");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("dest");
    QTest::addColumn<QSize>("window");
    QTest::newRow("YV12, whole back buffer") << false << QSize(320, 180) << QRect(0, 0, 320, 180) << QSize(120, 68);
    QTest::newRow("NV12, whole back buffer") << true << QSize(320, 180) << QRect(0, 0, 320, 180) << QSize(120, 68);
    QTest::newRow("odd sizes") << false << QSize(321, 181) << QRect(0, 0, 321, 181) << QSize(97, 53);
    QTest::newRow("NV12, odd sizes") << true << QSize(321, 181) << QRect(0, 0, 321, 181) << QSize(97, 53);
    // The picture takes rows 30 to 149 of 180, which leaves 30 black rows above and below for the
    // check outside the picture. The rows that fill the whole back buffer have nothing outside to
    // check.
    QTest::newRow("bars above and below") << false << QSize(320, 180) << QRect(0, 30, 320, 120) << QSize(150, 85);
    // One pixel less each way still counts as a smaller window, and 8 black columns remain at
    // either side.
    QTest::newRow("barely smaller") << true << QSize(320, 180) << QRect(8, 0, 304, 180) << QSize(319, 179);
}

// A scene presented whole onto a smaller window is drawn straight at the
// window's size; it must show what the back buffer scaled onto the window
// shows (the way a read of the back buffer, or a larger window, takes).
void TestSurfaceDevice::smallerWindowShowsTheBackBufferScaled()
{
    QFETCH(bool, nv12);
    QFETCH(QSize, picture);
    QFETCH(QRect, dest);
    QFETCH(QSize, window);
    Fixture f(picture.width(), picture.height(), window);
    std::unique_ptr<IDirect3DSurface9> surface;
    QCOMPARE(f.device->CreateOffscreenPlainSurface(picture.width(), picture.height(),
                                                   nv12 ? D3DFORMAT::NV12 : D3DFORMAT::YV12, &surface),
             D3D_OK);
    fillRamps(surface.get());
    std::shared_ptr<PresentTarget> target = presentTargetFor(&f.window);

    drawScene(f.device.get(), surface.get(), dest);
    QCOMPARE(f.device->Present(nullptr), D3D_OK);
    // A deep copy, because the second Present draws to the same target and must not change the
    // picture kept for comparison.
    const QImage direct = target->frontImage().copy();
    // The scene is drawn again in full, so the two presents differ only in the read of the back
    // buffer between drawing and Present.
    drawScene(f.device.get(), surface.get(), dest);
    f.device->backBuffer(); // drawn at the picture's size, then scaled
    QCOMPARE(f.device->Present(nullptr), D3D_OK);
    const QImage scaled = target->frontImage().copy();
    QCOMPARE(direct.size(), window);
    QCOMPARE(scaled.size(), window);

    // The picture, away from its edges and the frame (where the two ways
    // round to pixels apart), within a few levels; the bars black.
    const double fx = double(window.width()) / picture.width(), fy = double(window.height()) / picture.height();
    // Scales the edges one past the last pixel and then steps back by one, so neighbouring areas
    // would meet without a gap. For the bars row, 320x180 onto 150x85, rows 30 to 149 become 14 to
    // 70 and the columns 0 to 149.
    const QRect shown(QPoint(qRound(dest.left() * fx), qRound(dest.top() * fy)),
                      QPoint(qRound((dest.right() + 1) * fx) - 1, qRound((dest.bottom() + 1) * fy) - 1));
    // The frame line is 4 pixels wide around the edge, so about 2 reach into the picture at full
    // scale. Four pixels of margin keep it out of the comparison.
    const QRect inner = shown.adjusted(4, 4, -4, -4);
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const QPoint at(x, y);
            if (inner.contains(at)) {
                const QColor a = direct.pixelColor(at), b = scaled.pixelColor(at);
                // The distance of two pixels is the largest difference in any one channel, so a
                // fault in a single colour is not averaged away.
                const int d = std::max({qAbs(a.red() - b.red()), qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())});
                if (d > worst) {
                    worst = d;
                    worstAt = at;
                }
            } else if (!shown.adjusted(-3, -3, 3, 3).contains(at)) {
                // Pixels within 3 of the picture's edge belong to neither check, since the frame
                // reaches out there. Further out, the directly drawn image must be exactly black.
                QCOMPARE(direct.pixelColor(at), QColor(Qt::black));
            }
        }
    }
    // The worst pixel is collected first and judged once, so a failure names the largest
    // difference and its place instead of the first one met.
    QVERIFY2(worst <= 10, qPrintable(QStringLiteral("%1 levels apart at %2,%3: %4 against %5")
                                         .arg(worst)
                                         .arg(worstAt.x())
                                         .arg(worstAt.y())
                                         .arg(direct.pixelColor(worstAt).name(), scaled.pixelColor(worstAt).name())));
    // The frame is on the picture's edges in both.
    for (const QPoint &edge : {QPoint(shown.left(), shown.center().y()), QPoint(shown.right(), shown.center().y()),
                               QPoint(shown.center().x(), shown.top()), QPoint(shown.center().x(), shown.bottom())}) {
        // Scaling mixes the thin line with what lies beside it, so the green may fall well below
        // 255; the limit of 150 allows for that.
        QVERIFY2(direct.pixelColor(edge).green() > 150, qPrintable(direct.pixelColor(edge).name()));
        QVERIFY2(scaled.pixelColor(edge).green() > 150, qPrintable(scaled.pixelColor(edge).name()));
    }
}

void TestSurfaceDevice::shuffledStretchMatchesTheRowLoops_data()
{
    QTest::addColumn<bool>("nv12");
    QTest::addColumn<bool>("bilinear");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("output");
    const struct {
        const char *name;
        QSize picture, output;
    } sizes[] = {
        {"sub-stream in an 8x8 pane", {640, 360}, {240, 135}},
        {"sub-stream in a 4x4 pane", {640, 360}, {479, 269}},
        {"same size", {352, 288}, {352, 288}},
        {"odd sizes", {333, 187}, {97, 53}},
        {"scaled down by 4.4", {1056, 600}, {240, 135}},
        {"main stream in a 64 pane (row loops)", {1920, 1080}, {240, 135}},
        {"narrower than a window", {14, 9}, {5, 3}},
        {"one pixel", {64, 36}, {1, 1}},
        {"scaled up", {160, 90}, {500, 281}},
    };
    // Nine sizes, two layouts and two filters make 36 rows, each named after its combination.
    for (const auto &size : sizes) {
        for (bool nv12 : {false, true}) {
            for (bool bilinear : {true, false}) {
                QTest::addRow("%s, %s, %s", size.name, nv12 ? "NV12" : "YV12", bilinear ? "bilinear" : "nearest")
                    << nv12 << bilinear << size.picture << size.output;
            }
        }
    }
}

// Processors with AVX2 stretch by byte shuffles; every pixel must be the
// one the per-row loops give, and nothing may be written past the output.
void TestSurfaceDevice::shuffledStretchMatchesTheRowLoops()
{
    QFETCH(bool, nv12);
    QFETCH(bool, bilinear);
    QFETCH(QSize, picture);
    QFETCH(QSize, output);
    // Planes of noise with pitches wider than the rows, the padding noise too.
    std::mt19937 random(uint32_t(picture.width() * 7919 + output.width()));
    const int cw = (picture.width() + 1) / 2, ch = (picture.height() + 1) / 2;
    // The extra 19 and 13 bytes make the pitch differ from the row length. Code that steps by the
    // width, or lets padding bytes into a pixel, then gets noise that does not belong there.
    const int yPitch = picture.width() + 19, chromaPitch = (nv12 ? 2 * cw : cw) + 13;
    std::vector<uint8_t> luma(size_t(yPitch) * size_t(picture.height())), u(size_t(chromaPitch) * size_t(ch)),
        v(u.size());
    for (auto *plane : {&luma, &u, &v})
        std::generate(plane->begin(), plane->end(), [&random] { return uint8_t(random()); });
    Yuv420Planes planes;
    planes.y = luma.data();
    planes.yPitch = yPitch;
    planes.u = u.data();
    // In NV12 both pointers go into one buffer, V one byte after U, and a step of 2 skips the
    // other component. The separate v buffer is then left out.
    planes.v = nv12 ? u.data() + 1 : v.data();
    planes.chromaPitch = chromaPitch;
    planes.chromaStep = nv12 ? 2 : 1;
    planes.width = picture.width();
    planes.height = picture.height();

    // Twelve spare bytes follow the pixels of each output row, so 240 pixels use a stride of 972.
    // They are there to catch writes past the row.
    const int stride = output.width() * 4 + 12;
    // Both outputs start with the same 0xa5 fill, so a pixel that just one of the two functions
    // leaves unwritten shows up as a difference.
    std::vector<uint8_t> shuffled(size_t(stride) * size_t(output.height()), 0xa5), rows(shuffled);
    stretchYuv420ToRgb32(planes, shuffled.data(), stride, output.width(), output.height(), bilinear);
    stretchYuv420ToRgb32InRows(planes, rows.data(), stride, output.width(), output.height(), bilinear);
    for (int y = 0; y < output.height(); ++y) {
        const uint8_t *a = shuffled.data() + size_t(y) * size_t(stride), *b = rows.data() + size_t(y) * size_t(stride);
        for (int x = 0; x < output.width(); ++x) {
            uint32_t pa, pb;
            // The bytes are copied into integers because reading a byte buffer through a uint32_t
            // pointer would break the aliasing rules. All four bytes count in the comparison, not
            // just the three colours.
            std::memcpy(&pa, a + 4 * x, 4);
            std::memcpy(&pb, b + 4 * x, 4);
            if (pa != pb)
                QFAIL(qPrintable(QStringLiteral("%1,%2: %3 against %4").arg(x).arg(y).arg(pa, 8, 16).arg(pb, 8, 16)));
        }
        // Vector code that stores a full register at the end of a row would overwrite this fill,
        // even with every pixel right.
        QVERIFY(std::all_of(a + 4 * output.width(), a + stride, [](uint8_t c) { return c == 0xa5; }));
    }
}

// A stretch drawn later reads the surface as it was at StretchRect: a lock
// in between gets the surface a copy of its own.
void TestSurfaceDevice::surfaceLockedBeforePresentKeepsTheStretchedPicture()
{
    // The window is half the back buffer's size, so the scene is drawn at the window's size when
    // presented, and the stretch is still pending when the surface is locked again.
    Fixture f(64, 32, QSize(32, 16));
    std::unique_ptr<IDirect3DSurface9> surface;
    QCOMPARE(f.device->CreateOffscreenPlainSurface(64, 32, D3DFORMAT::YV12, &surface), D3D_OK);
    fillSurface(surface.get(), 81, 90, 240); // red
    QCOMPARE(f.device->Clear(0xff000000), D3D_OK);
    QCOMPARE(f.device->StretchRect(surface.get(), nullptr, D3DTEXTUREFILTERTYPE::LINEAR), D3D_OK);
    // This lock falls between StretchRect and Present. If the pending stretch read the live
    // surface, the window would show blue.
    fillSurface(surface.get(), 41, 240, 110); // blue
    QCOMPARE(f.device->Present(nullptr), D3D_OK);
    const QColor shown = presentTargetFor(&f.window)->frontImage().pixelColor(16, 8);
    QVERIFY2(shown.red() > 200 && shown.blue() < 40, qPrintable(shown.name()));
    // The next scene reads the new content.
    QCOMPARE(f.device->Clear(0xff000000), D3D_OK);
    // A new stretch must pick up the blue. Without this second scene, a surface stuck with its
    // first content would pass as well.
    QCOMPARE(f.device->StretchRect(surface.get(), nullptr, D3DTEXTUREFILTERTYPE::LINEAR), D3D_OK);
    QCOMPARE(f.device->Present(nullptr), D3D_OK);
    const QColor next = presentTargetFor(&f.window)->frontImage().pixelColor(16, 8);
    QVERIFY2(next.blue() > 200 && next.red() < 40, qPrintable(next.name()));
}

void TestSurfaceDevice::linesDrawInBackBufferPixels()
{
    Fixture f(100, 50);
    f.device->Clear(0xff000000);
    std::unique_ptr<ID3DXLine> line;
    QCOMPARE(D3DXCreateLine(f.device.get(), &line), D3D_OK);
    QCOMPARE(line->SetWidth(4.0f), D3D_OK);
    QCOMPARE(line->Begin(), D3D_OK);
    // An open strip: right along row 10, then down column 90. The points are joined in order and
    // the last is not joined to the first.
    const QPointF strip[3] = {QPointF(10, 10), QPointF(90, 10), QPointF(90, 40)};
    QCOMPARE(line->Draw(strip, 3, 0xff00ff00), D3D_OK);
    QCOMPARE(line->End(), D3D_OK);
    const QImage &back = f.device->backBuffer();
    QCOMPARE(back.pixelColor(50, 10), QColor(Qt::green));
    QCOMPARE(back.pixelColor(90, 25), QColor(Qt::green));
    // This point is the middle between the strip's two ends, 90,40 and 10,10, so it would be green
    // if the strip were closed.
    QCOMPARE(back.pixelColor(50, 25), QColor(Qt::black));
    // One point makes no segment. The count is the reason for the refusal, since drawScene draws
    // outside Begin and End with success.
    QCOMPARE(line->Draw(strip, 1, 0xff00ff00), D3DERR_INVALIDCALL);
}

void TestSurfaceDevice::refusals()
{
    QVERIFY(!Direct3DCreate9(31));
    Fixture f(64, 32);
    std::unique_ptr<IDirect3DDevice9> device;
    D3DPRESENT_PARAMETERS params;
    params.backBufferWidth = 64;
    params.backBufferHeight = 32;
    // The parameters are good here, so the null window alone is the cause. The next call turns
    // this round, with a real window and a zero width.
    QCOMPARE(f.d3d->CreateDevice(0, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &device),
             D3DERR_INVALIDCALL); // not a window
    params.backBufferWidth = 0;
    QCOMPARE(f.d3d->CreateDevice(0, &f.window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &device),
             D3DERR_INVALIDCALL);
    std::unique_ptr<IDirect3DSurface9> surface;
    // X8R8G8B8 is refused for offscreen surfaces, while the YV12 and NV12 ones are created in the
    // tests above.
    QCOMPARE(f.device->CreateOffscreenPlainSurface(64, 32, D3DFORMAT::X8R8G8B8, &surface), D3DERR_INVALIDCALL);
    QCOMPARE(f.device->BeginScene(), D3D_OK);
    QCOMPARE(f.device->BeginScene(), D3DERR_INVALIDCALL);
    QCOMPARE(f.device->Present(nullptr), D3DERR_INVALIDCALL); // inside a scene
    // EndScene succeeding shows that the refused BeginScene and Present left the open scene as it
    // was.
    QCOMPARE(f.device->EndScene(), D3D_OK);
    // The first creation after this gives null and the second works, so the fault is spent after
    // one use.
    FaultInjection::failCreation(0, 1);
    QVERIFY(!Direct3DCreate9(D3D_SDK_VERSION));
    QVERIFY(Direct3DCreate9(D3D_SDK_VERSION));
}

QTEST_MAIN(TestSurfaceDevice)
#include "tst_gui_surfacedevice.moc"
