// The software surface device on its own: locking, the YUV stretch into a
// part of the back buffer, Present with a source rectangle, lines.

#include "d3d9.h"

#include <QtTest>
#include <QWidget>

#include <cstring>

using namespace d3d9;

namespace {

// A device for a window, with a back buffer of the given size.
struct Fixture {
    QWidget window;
    std::unique_ptr<IDirect3D9> d3d = Direct3DCreate9(D3D_SDK_VERSION);
    std::unique_ptr<IDirect3DDevice9> device;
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
    QCOMPARE(surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT), D3D_OK);
    const int h = surface->height(), pitch = locked.pitch, rows = (h + 1) / 2;
    std::memset(locked.bits, y, size_t(pitch) * size_t(h));
    uint8_t *chroma = locked.bits + size_t(pitch) * size_t(h);
    if (surface->format() == D3DFORMAT::YV12) {
        std::memset(chroma, v, size_t(pitch / 2) * size_t(rows));
        std::memset(chroma + size_t(pitch / 2) * size_t(rows), u, size_t(pitch / 2) * size_t(rows));
    } else {
        for (size_t i = 0; i < size_t(pitch) * size_t(rows); i += 2) {
            chroma[i] = u;
            chroma[i + 1] = v;
        }
    }
    QCOMPARE(surface->UnlockRect(), D3D_OK);
}

} // namespace

class TestSurfaceDevice : public QObject
{
    Q_OBJECT

private slots:
    void init() { FaultInjection::reset(); }
    void lockIsExclusive();
    void stretchIntoPartOfTheBackBuffer_data();
    void stretchIntoPartOfTheBackBuffer();
    void presentScalesTheSourceRectangleOntoTheWindow();
    void linesDrawInBackBufferPixels();
    void refusals();
};

void TestSurfaceDevice::lockIsExclusive()
{
    Fixture f(64, 32);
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
    QCOMPARE(surface->UnlockRect(), D3DERR_INVALIDCALL);
    // Injected: the next lock fails once.
    FaultInjection::failLocks(1);
    QCOMPARE(surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT), D3DERR_WASSTILLDRAWING);
    QCOMPARE(surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT), D3D_OK);
}

void TestSurfaceDevice::stretchIntoPartOfTheBackBuffer_data()
{
    QTest::addColumn<bool>("nv12");
    QTest::addColumn<int>("height");
    QTest::newRow("YV12") << false << 32;
    QTest::newRow("NV12") << true << 32;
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
    const QRect dest(20, 10, 60, 30);
    QCOMPARE(f.device->StretchRect(surface.get(), &dest, D3DTEXTUREFILTERTYPE::LINEAR), D3D_OK);
    const QImage &back = f.device->backBuffer();
    const QColor inside = back.pixelColor(50, 25);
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
    QPainter(&f.device->backBuffer()).fillRect(QRect(0, 0, 10, 10), Qt::green);
    QCOMPARE(f.device->Present(nullptr), D3D_OK);
    QImage front = presentTargetFor(&f.window)->frontImage();
    QCOMPARE(front.size(), QSize(200, 100));
    QCOMPARE(front.pixelColor(10, 10), QColor(Qt::green)); // 10x10 became 20x20
    QCOMPARE(front.pixelColor(30, 30), QColor(Qt::blue));
    // Only the green corner, over the whole window.
    const QRect corner(0, 0, 10, 10);
    QCOMPARE(f.device->Present(&corner), D3D_OK);
    front = presentTargetFor(&f.window)->frontImage();
    QCOMPARE(front.pixelColor(190, 90), QColor(Qt::green));
    // A lost device presents nothing.
    FaultInjection::loseDevice(1);
    const quint64 presented = presentTargetFor(&f.window)->presentCount();
    QCOMPARE(f.device->Present(nullptr), D3DERR_DEVICELOST);
    QCOMPARE(presentTargetFor(&f.window)->presentCount(), presented);
}

void TestSurfaceDevice::linesDrawInBackBufferPixels()
{
    Fixture f(100, 50);
    f.device->Clear(0xff000000);
    std::unique_ptr<ID3DXLine> line;
    QCOMPARE(D3DXCreateLine(f.device.get(), &line), D3D_OK);
    QCOMPARE(line->SetWidth(4.0f), D3D_OK);
    QCOMPARE(line->Begin(), D3D_OK);
    const QPointF strip[3] = {QPointF(10, 10), QPointF(90, 10), QPointF(90, 40)};
    QCOMPARE(line->Draw(strip, 3, 0xff00ff00), D3D_OK);
    QCOMPARE(line->End(), D3D_OK);
    const QImage &back = f.device->backBuffer();
    QCOMPARE(back.pixelColor(50, 10), QColor(Qt::green));
    QCOMPARE(back.pixelColor(90, 25), QColor(Qt::green));
    QCOMPARE(back.pixelColor(50, 25), QColor(Qt::black));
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
    QCOMPARE(f.d3d->CreateDevice(0, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &device),
             D3DERR_INVALIDCALL); // not a window
    params.backBufferWidth = 0;
    QCOMPARE(f.d3d->CreateDevice(0, &f.window, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &device),
             D3DERR_INVALIDCALL);
    std::unique_ptr<IDirect3DSurface9> surface;
    QCOMPARE(f.device->CreateOffscreenPlainSurface(64, 32, D3DFORMAT::X8R8G8B8, &surface), D3DERR_INVALIDCALL);
    QCOMPARE(f.device->BeginScene(), D3D_OK);
    QCOMPARE(f.device->BeginScene(), D3DERR_INVALIDCALL);
    QCOMPARE(f.device->Present(nullptr), D3DERR_INVALIDCALL); // inside a scene
    QCOMPARE(f.device->EndScene(), D3D_OK);
    FaultInjection::failCreation(0, 1);
    QVERIFY(!Direct3DCreate9(D3D_SDK_VERSION));
    QVERIFY(Direct3DCreate9(D3D_SDK_VERSION));
}

QTEST_MAIN(TestSurfaceDevice)
#include "tst_gui_surfacedevice.moc"
