// The software surface device behind render mode 1.
//
// A small Direct3D 9 of our own: the objects, calls and result codes the
// Direct3D renderers use (a device with a back buffer, off-screen YV12 and
// NV12 plain surfaces, StretchRect, Present with an optional source
// rectangle, and a line drawer), drawn in memory with QImage and QPainter.
// Present scales the back buffer onto a front image the size of the window
// and asks the window to repaint; the window paints that image (see
// PresentTarget).
//
// A scene that starts with Clear is kept as its drawing calls (stretches and
// line strips) until something reads the back buffer or Present shows it.
// Present of the whole back buffer onto a window smaller than it (a live
// pane is mostly far smaller than its picture) then draws those calls
// straight at the window's size: the YUV surface is converted and scaled in
// one pass onto the front image (yuvstretch.h), with no picture-sized RGB
// copy in between. As with a discarding swap chain, the back buffer's
// content is undefined after such a Present: draw the scene again before the
// next one. Reading the back buffer (backBuffer(), Present of a part of it
// or onto a larger window) draws the kept calls into it first. The back
// buffer's memory is taken only then: panes that are always smaller than
// their pictures never need it.
//
// Threads: one object may be used from any thread, but not from two at once;
// the renderer serialises every call on its device with one mutex. Only the
// PresentTarget is shared with the GUI thread, and it locks itself.
//
// Fault injection (tests): FaultInjection makes the next lock calls fail with
// D3DERR_WASSTILLDRAWING, Present answer D3DERR_DEVICELOST, or creation fail,
// for every device of the process.
#ifndef PAVOLEN_PLATFORM_D3D9_H
#define PAVOLEN_PLATFORM_D3D9_H

#include "yuvstretch.h"

#include <QImage>
#include <QMutex>
#include <QPointF>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QWidget;

namespace d3d9 {

using HRESULT = int32_t;

// Result codes, with the values Direct3D 9 gives them.
constexpr HRESULT D3D_OK = 0;
constexpr HRESULT D3DERR_WASSTILLDRAWING = HRESULT(0x8876021Cu);
constexpr HRESULT D3DERR_DEVICELOST = HRESULT(0x88760868u);
constexpr HRESULT D3DERR_NOTAVAILABLE = HRESULT(0x8876086Au);
constexpr HRESULT D3DERR_INVALIDCALL = HRESULT(0x8876086Cu);
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000Eu);

constexpr int D3D_SDK_VERSION = 32;

// Lock flags.
constexpr unsigned D3DLOCK_DONOTWAIT = 0x4000;

// Device capability bit of DeviceCaps::devCaps.
constexpr unsigned D3DDEVCAPS_HWTRANSFORMANDLIGHT = 0x10000;

// Creation behaviour.
constexpr unsigned D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr unsigned D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;

// Colours are 0xAARRGGBB.
using D3DCOLOR = uint32_t;

// Formats of the off-screen plain surfaces.
enum class D3DFORMAT { X8R8G8B8, YV12, NV12 };

enum class D3DTEXTUREFILTERTYPE { POINT, LINEAR };

// The window a device presents to: a QWidget in this form. Null or a deleted
// widget is "not a window".
using HWND = QWidget *;
bool IsWindow(HWND window);

struct D3DDISPLAYMODE {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    D3DFORMAT format = D3DFORMAT::X8R8G8B8;
};

struct D3DCAPS9 {
    unsigned devCaps = 0;
};

struct D3DPRESENT_PARAMETERS {
    int backBufferWidth = 0;
    int backBufferHeight = 0;
    D3DFORMAT backBufferFormat = D3DFORMAT::X8R8G8B8;
    int backBufferCount = 0;
    bool windowed = true;
    HWND deviceWindow = nullptr; // null: the focus window
};

struct D3DLOCKED_RECT {
    int pitch = 0;          // bytes from one row to the next
    uint8_t *bits = nullptr;
};

// Where presented pictures go: the window's front image. Present writes it on
// the drawing thread; the window's paint takes it on the GUI thread.
class PresentTarget
{
public:
    explicit PresentTarget(HWND window);

    HWND window() const { return m_window; }

    // The window's size in pixels; set by the GUI thread on every resize.
    void setSize(const QSize &size);
    QSize size() const;

    // Replaces the front image with `source` (the back buffer's area
    // `sourceRect`) scaled onto the window's size, then schedules a repaint (RepaintPacer)
    // of the window. Returns false when the window is gone.
    bool present(const QImage &source, const QRect &sourceRect);
    // Replaces the front image with one of the window's size (or
    // `emptyWindowSize` while the window has none) that `draw` paints
    // completely, then schedules a repaint. Returns false when the window
    // is gone.
    bool present(const QSize &emptyWindowSize, const std::function<void(QImage &front)> &draw);

    // The last presented picture (null before the first one).
    QImage frontImage() const;
    // Forgets the front image (the window shows its own painting again).
    void clear();
    // How many pictures were presented so far.
    quint64 presentCount() const;

private:
    QPointer<QWidget> m_window;
    mutable QMutex m_mutex;
    QSize m_size;
    QImage m_front;
    QImage m_spare; // the image the next present draws into
    quint64 m_presentCount = 0;
};

class IDirect3DDevice9;

// An off-screen plain surface of one picture in YV12 (Y, V, U planes) or NV12
// (Y, then U,V pairs). The pitch is the width rounded up to 64 bytes; the
// chroma planes of YV12 have half of it. Chroma planes have (height + 1) / 2
// rows, each plane following the previous one.
class IDirect3DSurface9
{
public:
    IDirect3DSurface9(int width, int height, D3DFORMAT format);

    int width() const { return m_width; }
    int height() const { return m_height; }
    D3DFORMAT format() const { return m_format; }
    int pitch() const { return m_pitch; }

    // The whole surface; D3DERR_WASSTILLDRAWING when the surface is busy
    // (with D3DLOCK_DONOTWAIT), D3DERR_INVALIDCALL when already locked.
    HRESULT LockRect(D3DLOCKED_RECT *locked, const QRect *rect, unsigned flags);
    HRESULT UnlockRect();
    bool isLocked() const { return m_locked; }

    // The surface's bytes (tests).
    const std::vector<uint8_t> &bytes() const { return *m_bytes; }
    // The bytes as they are now, for a stretch drawn later: a lock while
    // they are shared gives the surface a copy of its own.
    std::shared_ptr<const std::vector<uint8_t>> shareBytes() const { return m_bytes; }

private:
    int m_width;
    int m_height;
    D3DFORMAT m_format;
    int m_pitch;
    bool m_locked = false;
    std::shared_ptr<std::vector<uint8_t>> m_bytes;
};

// Draws line strips onto the device's back buffer (the form of ID3DXLine).
class ID3DXLine
{
public:
    explicit ID3DXLine(IDirect3DDevice9 *device);
    HRESULT SetWidth(float width);
    HRESULT SetAntialias(bool on);
    HRESULT Begin();
    // A strip through `count` vertices in back-buffer pixels.
    HRESULT Draw(const QPointF *vertices, int count, D3DCOLOR color);
    HRESULT End();

private:
    IDirect3DDevice9 *m_device;
    float m_width = 1.0f;
    bool m_antialias = false;
    bool m_begun = false;
};

// A device: the back buffer (32-bit RGB in memory) and the window target.
class IDirect3DDevice9
{
public:
    IDirect3DDevice9(HWND focusWindow, const D3DPRESENT_PARAMETERS &params);
    ~IDirect3DDevice9();

    // Fills the back buffer with the colour.
    HRESULT Clear(D3DCOLOR color);
    HRESULT BeginScene();
    HRESULT EndScene();
    HRESULT CreateOffscreenPlainSurface(int width, int height, D3DFORMAT format,
                                        std::unique_ptr<IDirect3DSurface9> *surface);
    // Converts the whole surface to RGB and scales it onto `destRect` of the
    // back buffer (null: the whole back buffer).
    HRESULT StretchRect(IDirect3DSurface9 *source, const QRect *destRect, D3DTEXTUREFILTERTYPE filter);
    // StretchRect from a picture's own planes, without a surface. The
    // planes are read until the scene is presented, read or cleared: the
    // caller keeps them valid until then.
    HRESULT StretchPlanes(const Yuv420Planes &planes, const QRect *destRect, D3DTEXTUREFILTERTYPE filter);
    // Shows `sourceRect` of the back buffer (null: all of it) on the whole
    // window. D3DERR_DEVICELOST when the device was lost.
    HRESULT Present(const QRect *sourceRect);

    // ID3DXLine's strips: `count` vertices in back-buffer pixels.
    HRESULT DrawStrip(const QPointF *vertices, int count, float width, bool antialias, D3DCOLOR color);

    // The back buffer, with the kept scene drawn into it.
    QImage &backBuffer();
    const D3DPRESENT_PARAMETERS &presentParameters() const { return m_params; }
    std::shared_ptr<PresentTarget> target() const { return m_target; }

    // One StretchRect of a kept scene: the surface as it was, the
    // rectangle in back-buffer pixels.
    struct Stretch {
        std::shared_ptr<const std::vector<uint8_t>> bytes; // null: the borrowed planes
        Yuv420Planes borrowed;
        int width = 0;
        int height = 0;
        int pitch = 0;
        D3DFORMAT format = D3DFORMAT::YV12;
        QRect dest;
        D3DTEXTUREFILTERTYPE filter = D3DTEXTUREFILTERTYPE::LINEAR;
    };
    // One line strip of a kept scene, in back-buffer pixels.
    struct Strip {
        std::vector<QPointF> vertices;
        float width = 1.0f;
        bool antialias = false;
        D3DCOLOR color = 0;
    };

private:
    // StretchRect and StretchPlanes: `stretch` onto destRect, kept in the
    // scene or drawn now.
    HRESULT addStretch(Stretch stretch, const QRect *destRect, D3DTEXTUREFILTERTYPE filter);
    // Draws the kept scene into the back buffer and stops keeping it.
    void drawKeptScene();
    // Draws the kept scene onto `front`, the whole back buffer scaled to
    // front's size.
    void drawSceneScaled(QImage &front);

    // The back buffer, made (black) when first drawn into or read: a scene
    // presented whole onto a smaller window never needs it.
    QImage &backBufferImage();
    QRect bounds() const { return QRect(0, 0, m_params.backBufferWidth, m_params.backBufferHeight); }

    D3DPRESENT_PARAMETERS m_params;
    QImage m_backBuffer;
    QImage m_stretchScratch;
    // From Clear until the back buffer is read or presented: the back
    // buffer is m_clearColor under the calls of m_scene.
    bool m_keepingScene = false;
    std::vector<std::variant<Stretch, Strip>> m_scene;
    D3DCOLOR m_clearColor = 0xff000000;
    std::shared_ptr<PresentTarget> m_target;
    bool m_inScene = false;
};

// The entry object (the form of IDirect3D9).
class IDirect3D9
{
public:
    HRESULT GetAdapterDisplayMode(int adapter, D3DDISPLAYMODE *mode) const;
    HRESULT GetDeviceCaps(int adapter, D3DCAPS9 *caps) const;
    // The device presents to presentTargetFor(focusWindow).
    HRESULT CreateDevice(int adapter, HWND focusWindow, unsigned behaviour, D3DPRESENT_PARAMETERS *params,
                         std::unique_ptr<IDirect3DDevice9> *device);
};

// Null for an SDK version other than D3D_SDK_VERSION, or when creation is
// made to fail.
std::unique_ptr<IDirect3D9> Direct3DCreate9(int sdkVersion);
HRESULT D3DXCreateLine(IDirect3DDevice9 *device, std::unique_ptr<ID3DXLine> *line);

// The window's present target, shared by every device made for that window
// (made on first use, kept while the window lives).
std::shared_ptr<PresentTarget> presentTargetFor(HWND window);

// Faults for tests; process-wide, thread-safe. Each counter is used up one
// call at a time.
struct FaultInjection {
    // The next n LockRect calls answer D3DERR_WASSTILLDRAWING.
    static void failLocks(int n);
    // The next n Present calls answer D3DERR_DEVICELOST.
    static void loseDevice(int n);
    // The next n creations fail: which = 0 Direct3DCreate9, 1 CreateDevice,
    // 2 D3DXCreateLine, 3 CreateOffscreenPlainSurface.
    static void failCreation(int which, int n);
    // Clears every pending fault.
    static void reset();
    // Creations, lock calls and presents counted since the last reset.
    static int devicesCreated();
    static int lockCalls();
    static int presentCalls();
};

} // namespace d3d9

#endif // PAVOLEN_PLATFORM_D3D9_H
