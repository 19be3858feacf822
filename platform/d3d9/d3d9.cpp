#include "d3d9.h"

#include "repaintpacer.h"
#include "yuvstretch.h"

#include <QHash>
#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include <atomic>
#include <cstring>
#include <optional>

extern "C" {
#include <libswscale/swscale.h>
}

namespace d3d9 {

namespace {

struct Faults {
    std::atomic<int> lockFailures{0};
    std::atomic<int> lostPresents{0};
    std::atomic<int> creation[4] = {{0}, {0}, {0}, {0}};
    std::atomic<int> devicesCreated{0};
    std::atomic<int> lockCalls{0};
    std::atomic<int> presentCalls{0};
};

Faults &faults()
{
    static Faults f;
    return f;
}

// Uses up one pending fault of the counter; true when there was one.
bool takeFault(std::atomic<int> &counter)
{
    int n = counter.load();
    while (n > 0) {
        if (counter.compare_exchange_weak(n, n - 1))
            return true;
    }
    return false;
}

enum CreationStep { CreateD3D = 0, CreateDeviceStep = 1, CreateLineStep = 2, CreateSurfaceStep = 3 };

int alignedPitch(int width)
{
    return (width + 63) & ~63;
}

// One scaler per thread for the YUV to RGB stretch, reused while the sizes
// stay the same.
struct ScalerCache {
    SwsContext *ctx = nullptr;
    ~ScalerCache() { sws_freeContext(ctx); }
};
thread_local ScalerCache t_stretch;

// The planes a stretch reads: those of StretchPlanes, or the surface's.
// YV12 is Y, then V, then U, the chroma planes at half the pitch; NV12 is Y,
// then U,V pairs.
Yuv420Planes planesOf(const IDirect3DDevice9::Stretch &s)
{
    if (!s.bytes)
        return s.borrowed;
    const int h = s.height, pitch = s.pitch;
    Yuv420Planes planes;
    planes.y = s.bytes->data();
    planes.yPitch = pitch;
    planes.width = s.width;
    planes.height = h;
    const uint8_t *chroma = planes.y + size_t(pitch) * size_t(h);
    if (s.format == D3DFORMAT::YV12) {
        planes.v = chroma;
        planes.u = chroma + size_t(pitch / 2) * size_t((h + 1) / 2);
        planes.chromaPitch = pitch / 2;
    } else {
        planes.u = chroma;
        planes.v = chroma + 1;
        planes.chromaPitch = pitch;
        planes.chromaStep = 2;
    }
    return planes;
}

// Converts the whole surface of the stretch to 32-bit RGB scaled onto
// `rect` of `target` with libswscale, through `scratch`: the scaler's vector
// code may write a few pixels past the end of a row, so it scales into a
// picture with room for that (rows rounded up to 32 pixels, one spare row)
// whose rows are then copied. Used for pictures drawn at (or above) the
// picture's own size, where libswscale's unscaled conversion is the fastest.
void stretchWithScaler(const IDirect3DDevice9::Stretch &s, QImage &target, const QRect &rect, QImage &scratch)
{
    const Yuv420Planes p = planesOf(s);
    const bool pairs = p.chromaStep == 2;
    const uint8_t *planes[4] = {p.y, p.u, pairs ? nullptr : p.v, nullptr};
    const int strides[4] = {p.yPitch, p.chromaPitch, pairs ? 0 : p.chromaPitch, 0};
    const int flags = s.filter == D3DTEXTUREFILTERTYPE::LINEAR ? SWS_BILINEAR : SWS_POINT;
    t_stretch.ctx = sws_getCachedContext(t_stretch.ctx, s.width, s.height, pairs ? AV_PIX_FMT_NV12 : AV_PIX_FMT_YUV420P,
                                         rect.width(), rect.height(), AV_PIX_FMT_BGRA, flags, nullptr, nullptr,
                                         nullptr);
    if (!t_stretch.ctx)
        return;
    const QSize size(((rect.width() + 31) & ~31), rect.height() + 1);
    if (scratch.size() != size)
        scratch = QImage(size, QImage::Format_RGB32);
    uint8_t *dst[4] = {scratch.bits(), nullptr, nullptr, nullptr};
    const int dstStride[4] = {int(scratch.bytesPerLine()), 0, 0, 0};
    sws_scale(t_stretch.ctx, planes, strides, 0, s.height, dst, dstStride);
    const size_t rowBytes = size_t(rect.width()) * 4;
    for (int row = 0; row < rect.height(); ++row)
        std::memcpy(target.scanLine(rect.y() + row) + size_t(rect.x()) * 4, scratch.constScanLine(row), rowBytes);
}

// Converts and scales the stretch's surface straight onto `rect` of
// `target` in one pass (see yuvstretch.h): for pictures drawn smaller than
// the surface.
void stretchInOnePass(const IDirect3DDevice9::Stretch &s, QImage &target, const QRect &rect)
{
    const size_t stride = size_t(target.bytesPerLine());
    stretchYuv420ToRgb32(planesOf(s), target.bits() + size_t(rect.y()) * stride + size_t(rect.x()) * 4, int(stride),
                         rect.width(), rect.height(), s.filter == D3DTEXTUREFILTERTYPE::LINEAR);
}

// `r` (back-buffer pixels, right and bottom exclusive) in pixels of a
// picture scaled by fx, fy: every edge rounded to the nearest pixel.
QRect scaledRect(const QRectF &r, double fx, double fy)
{
    const int left = qRound(r.left() * fx), top = qRound(r.top() * fy);
    const int right = qRound(r.right() * fx), bottom = qRound(r.bottom() * fy);
    return QRect(left, top, right - left, bottom - top);
}

// Fills `rect` of a 32-bit picture with an opaque colour, as QPainter's
// fillRect would, without a painter.
void fillOpaque(QImage &image, const QRect &rect, QRgb colour)
{
    const QRect r = rect.intersected(image.rect());
    if (r.isEmpty())
        return;
    uchar *bits = image.bits();
    const size_t stride = size_t(image.bytesPerLine());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(bits + size_t(y) * stride) + r.left();
        std::fill(row, row + r.width(), colour);
    }
}

// Fills `rect` with a colour: straight into the picture when the colour is
// opaque (the frame of every pane, the bars), else with `painter`, begun on
// first use.
void fillRect(QImage &image, std::optional<QPainter> &painter, const QRect &rect, const QColor &colour)
{
    if (colour.alpha() == 255) {
        fillOpaque(image, rect, colour.rgba());
        return;
    }
    if (!painter)
        painter.emplace(&image);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect, colour);
}

// Paints a line strip given in back-buffer pixels onto `image`, the back
// buffer scaled by fx, fy.
void paintStrip(QImage &image, std::optional<QPainter> &painter, const IDirect3DDevice9::Strip &strip, double fx,
                double fy)
{
    const QColor colour = QColor::fromRgba(strip.color);
    const qreal half = qreal(strip.width) / 2;
    const std::vector<QPointF> &v = strip.vertices;
    bool axisAligned = true;
    for (size_t i = 1; i < v.size() && axisAligned; ++i)
        axisAligned = v[i].x() == v[i - 1].x() || v[i].y() == v[i - 1].y();
    if (axisAligned) {
        // Borders and rectangles: each segment is a rectangle of the line's
        // width, reaching half a width past its ends so corners close, filled
        // on whole pixels (an axis-aligned edge gains nothing from
        // antialiasing but its cost).
        for (size_t i = 1; i < v.size(); ++i) {
            const QRectF segment = QRectF(v[i - 1], v[i]).normalized().adjusted(-half, -half, half, half);
            fillRect(image, painter, scaledRect(segment, fx, fy), colour);
        }
        return;
    }
    if (!painter)
        painter.emplace(&image);
    painter->setRenderHint(QPainter::Antialiasing, strip.antialias);
    painter->save();
    painter->scale(fx, fy);
    QPen pen(colour);
    pen.setWidthF(qreal(strip.width));
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->drawPolyline(v.data(), int(v.size()));
    painter->restore();
}

} // namespace

bool IsWindow(HWND window)
{
    return window != nullptr;
}

// ---- PresentTarget ----

PresentTarget::PresentTarget(HWND window) : m_window(window)
{
    if (window)
        m_size = window->size();
}

void PresentTarget::setSize(const QSize &size)
{
    QMutexLocker lock(&m_mutex);
    m_size = size;
}

QSize PresentTarget::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_size;
}

bool PresentTarget::present(const QImage &source, const QRect &sourceRect)
{
    return present(sourceRect.size(), [&source, &sourceRect](QImage &front) {
        QPainter painter(&front);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(front.rect(), source, sourceRect);
    });
}

bool PresentTarget::present(const QSize &emptyWindowSize, const std::function<void(QImage &front)> &draw)
{
    QSize size = this->size();
    if (size.isEmpty())
        size = emptyWindowSize;
    // Draw into the spare image outside the lock (the GUI thread may be
    // painting the front one), then swap the two. The spare is reused from
    // picture to picture unless the GUI thread still holds it.
    QImage back;
    {
        QMutexLocker lock(&m_mutex);
        back.swap(m_spare);
    }
    if (back.size() != size || !back.isDetached())
        back = QImage(size, QImage::Format_RGB32);
    if (back.isNull())
        return false;
    draw(back);
    QPointer<QWidget> window;
    {
        QMutexLocker lock(&m_mutex);
        m_spare.swap(m_front);
        m_front.swap(back);
        ++m_presentCount;
        window = m_window;
    }
    if (!window)
        return false;
    if (RepaintPacer *pacer = RepaintPacer::instance())
        pacer->mark(window.data());
    return true;
}

QImage PresentTarget::frontImage() const
{
    QMutexLocker lock(&m_mutex);
    return m_front;
}

void PresentTarget::clear()
{
    QMutexLocker lock(&m_mutex);
    m_front = QImage();
    m_spare = QImage();
}

quint64 PresentTarget::presentCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_presentCount;
}

std::shared_ptr<PresentTarget> presentTargetFor(HWND window)
{
    static QMutex mutex;
    static QHash<QWidget *, std::weak_ptr<PresentTarget>> targets;
    QMutexLocker lock(&mutex);
    // Forget targets of windows that went away (their addresses may be reused).
    for (auto it = targets.begin(); it != targets.end();) {
        const auto target = it.value().lock();
        if (!target || !target->window())
            it = targets.erase(it);
        else
            ++it;
    }
    if (auto existing = targets.value(window).lock())
        return existing;
    auto target = std::make_shared<PresentTarget>(window);
    targets.insert(window, target);
    return target;
}

// ---- IDirect3DSurface9 ----

IDirect3DSurface9::IDirect3DSurface9(int width, int height, D3DFORMAT format)
    : m_width(width), m_height(height), m_format(format), m_pitch(alignedPitch(width))
{
    // YV12 and NV12 both take pitch x height of luma and half as much chroma.
    m_bytes = std::make_shared<std::vector<uint8_t>>(size_t(m_pitch) * size_t(height) * 3 / 2 + size_t(m_pitch), 0);
}

HRESULT IDirect3DSurface9::LockRect(D3DLOCKED_RECT *locked, const QRect *rect, unsigned flags)
{
    ++faults().lockCalls;
    if (!locked || rect)
        return D3DERR_INVALIDCALL;
    if (m_locked)
        return (flags & D3DLOCK_DONOTWAIT) ? D3DERR_WASSTILLDRAWING : D3DERR_INVALIDCALL;
    if (takeFault(faults().lockFailures))
        return D3DERR_WASSTILLDRAWING;
    if (m_bytes.use_count() > 1) // a kept scene still reads these
        m_bytes = std::make_shared<std::vector<uint8_t>>(*m_bytes);
    m_locked = true;
    locked->pitch = m_pitch;
    locked->bits = m_bytes->data();
    return D3D_OK;
}

HRESULT IDirect3DSurface9::UnlockRect()
{
    if (!m_locked)
        return D3DERR_INVALIDCALL;
    m_locked = false;
    return D3D_OK;
}

// ---- ID3DXLine ----

ID3DXLine::ID3DXLine(IDirect3DDevice9 *device) : m_device(device) {}

HRESULT ID3DXLine::SetWidth(float width)
{
    if (!(width > 0.0f))
        return D3DERR_INVALIDCALL;
    m_width = width;
    return D3D_OK;
}

HRESULT ID3DXLine::SetAntialias(bool on)
{
    m_antialias = on;
    return D3D_OK;
}

HRESULT ID3DXLine::Begin()
{
    if (m_begun)
        return D3DERR_INVALIDCALL;
    m_begun = true;
    return D3D_OK;
}

HRESULT ID3DXLine::Draw(const QPointF *vertices, int count, D3DCOLOR color)
{
    return m_device->DrawStrip(vertices, count, m_width, m_antialias, color);
}

HRESULT ID3DXLine::End()
{
    if (!m_begun)
        return D3DERR_INVALIDCALL;
    m_begun = false;
    return D3D_OK;
}

// ---- IDirect3DDevice9 ----

IDirect3DDevice9::IDirect3DDevice9(HWND focusWindow, const D3DPRESENT_PARAMETERS &params)
    : m_params(params),
      m_target(presentTargetFor(params.deviceWindow ? params.deviceWindow : focusWindow))
{
}

QImage &IDirect3DDevice9::backBufferImage()
{
    if (m_backBuffer.isNull()) {
        m_backBuffer = QImage(bounds().size(), QImage::Format_RGB32);
        m_backBuffer.fill(Qt::black);
    }
    return m_backBuffer;
}

IDirect3DDevice9::~IDirect3DDevice9() = default;

HRESULT IDirect3DDevice9::Clear(D3DCOLOR color)
{
    // Filled when the back buffer is next read; a scene presented whole is
    // drawn at the window's size instead.
    m_keepingScene = true;
    m_scene.clear();
    m_clearColor = color;
    return D3D_OK;
}

QImage &IDirect3DDevice9::backBuffer()
{
    if (m_keepingScene)
        drawKeptScene();
    return backBufferImage();
}

void IDirect3DDevice9::drawKeptScene()
{
    m_keepingScene = false;
    QImage &image = backBufferImage();
    if (image.isNull()) { // out of memory: nothing to draw into
        m_scene.clear();
        return;
    }
    const QRect bounds = this->bounds();
    const auto *first = m_scene.empty() ? nullptr : std::get_if<Stretch>(&m_scene.front());
    if (!first || first->dest != bounds) // else every pixel is written
        image.fill(QColor::fromRgba(m_clearColor));
    std::optional<QPainter> painter; // begun at the first strip that needs one, ended for a stretch
    for (const auto &call : m_scene) {
        if (const auto *stretch = std::get_if<Stretch>(&call)) {
            painter.reset();
            stretchWithScaler(*stretch, image, stretch->dest, m_stretchScratch);
        } else {
            paintStrip(image, painter, std::get<Strip>(call), 1.0, 1.0);
        }
    }
    m_scene.clear();
}

void IDirect3DDevice9::drawSceneScaled(QImage &front)
{
    const QRect bounds = this->bounds();
    const double fx = double(front.width()) / bounds.width(), fy = double(front.height()) / bounds.height();
    const QColor clear = QColor::fromRgba(m_clearColor);
    const auto rectOf = [&](const Stretch &stretch) {
        return scaledRect(QRectF(stretch.dest), fx, fy).intersected(front.rect());
    };
    // The clear colour where the first stretch does not draw.
    const auto *first = m_scene.empty() ? nullptr : std::get_if<Stretch>(&m_scene.front());
    const QRegion cleared = QRegion(front.rect()).subtracted(first ? rectOf(*first) : QRect());
    std::optional<QPainter> painter; // begun at the first fill that needs one, ended for a stretch
    for (const QRect &r : cleared)
        fillRect(front, painter, r, clear);
    for (const auto &call : m_scene) {
        if (const auto *stretch = std::get_if<Stretch>(&call)) {
            painter.reset();
            const QRect rect = rectOf(*stretch);
            if (!rect.isEmpty())
                stretchInOnePass(*stretch, front, rect);
            continue;
        }
        paintStrip(front, painter, std::get<Strip>(call), fx, fy);
    }
}

HRESULT IDirect3DDevice9::DrawStrip(const QPointF *vertices, int count, float width, bool antialias, D3DCOLOR color)
{
    if (!vertices || count < 2 || !(width > 0.0f))
        return D3DERR_INVALIDCALL;
    Strip strip;
    strip.vertices.assign(vertices, vertices + count);
    strip.width = width;
    strip.antialias = antialias;
    strip.color = color;
    if (m_keepingScene) {
        m_scene.emplace_back(std::move(strip));
        return D3D_OK;
    }
    QImage &image = backBufferImage();
    if (image.isNull())
        return E_OUTOFMEMORY;
    std::optional<QPainter> painter;
    paintStrip(image, painter, strip, 1.0, 1.0);
    return D3D_OK;
}

HRESULT IDirect3DDevice9::BeginScene()
{
    if (m_inScene)
        return D3DERR_INVALIDCALL;
    m_inScene = true;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::EndScene()
{
    if (!m_inScene)
        return D3DERR_INVALIDCALL;
    m_inScene = false;
    return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateOffscreenPlainSurface(int width, int height, D3DFORMAT format,
                                                      std::unique_ptr<IDirect3DSurface9> *surface)
{
    if (!surface || width <= 0 || height <= 0 || width > 16384 || height > 16384
        || (format != D3DFORMAT::YV12 && format != D3DFORMAT::NV12))
        return D3DERR_INVALIDCALL;
    if (takeFault(faults().creation[CreateSurfaceStep]))
        return D3DERR_NOTAVAILABLE;
    surface->reset(new IDirect3DSurface9(width, height, format));
    return D3D_OK;
}

HRESULT IDirect3DDevice9::StretchPlanes(const Yuv420Planes &planes, const QRect *destRect, D3DTEXTUREFILTERTYPE filter)
{
    if (!planes.y || !planes.u || !planes.v || planes.width <= 0 || planes.height <= 0)
        return D3DERR_INVALIDCALL;
    Stretch stretch;
    stretch.borrowed = planes;
    stretch.width = planes.width;
    stretch.height = planes.height;
    stretch.pitch = planes.yPitch;
    stretch.format = planes.chromaStep == 2 ? D3DFORMAT::NV12 : D3DFORMAT::YV12;
    return addStretch(std::move(stretch), destRect, filter);
}

HRESULT IDirect3DDevice9::StretchRect(IDirect3DSurface9 *source, const QRect *destRect, D3DTEXTUREFILTERTYPE filter)
{
    if (!source || source->isLocked())
        return D3DERR_INVALIDCALL;
    Stretch stretch;
    stretch.bytes = source->shareBytes();
    stretch.width = source->width();
    stretch.height = source->height();
    stretch.pitch = source->pitch();
    stretch.format = source->format();
    return addStretch(std::move(stretch), destRect, filter);
}

HRESULT IDirect3DDevice9::addStretch(Stretch stretch, const QRect *destRect, D3DTEXTUREFILTERTYPE filter)
{
    const QRect bounds = this->bounds();
    const QRect dest = destRect ? *destRect : bounds;
    if (dest.isEmpty() || !bounds.contains(dest))
        return D3DERR_INVALIDCALL;
    stretch.dest = dest;
    stretch.filter = filter;
    if (m_keepingScene) {
        m_scene.emplace_back(std::move(stretch));
        return D3D_OK;
    }
    QImage &image = backBufferImage();
    if (image.isNull())
        return E_OUTOFMEMORY;
    stretchWithScaler(stretch, image, dest, m_stretchScratch);
    return D3D_OK;
}

HRESULT IDirect3DDevice9::Present(const QRect *sourceRect)
{
    ++faults().presentCalls;
    if (m_inScene)
        return D3DERR_INVALIDCALL;
    if (takeFault(faults().lostPresents))
        return D3DERR_DEVICELOST;
    const QRect bounds = this->bounds();
    QRect source = sourceRect ? sourceRect->intersected(bounds) : bounds;
    if (source.isEmpty())
        source = bounds;
    bool shown;
    const QSize window = m_target->size();
    if (m_keepingScene && source == bounds && window.width() < bounds.width() && window.height() < bounds.height()
        && !window.isEmpty()) {
        // The whole scene, shown smaller than drawn: drawn straight at the
        // window's size, and the back buffer is not drawn (its content is
        // undefined from here on).
        shown = m_target->present(bounds.size(), [this](QImage &front) { drawSceneScaled(front); });
        m_keepingScene = false;
        m_scene.clear();
    } else {
        shown = m_target->present(backBuffer(), source);
    }
    return shown ? D3D_OK : D3DERR_DEVICELOST;
}

// ---- IDirect3D9 ----

HRESULT IDirect3D9::GetAdapterDisplayMode(int adapter, D3DDISPLAYMODE *mode) const
{
    if (adapter != 0 || !mode)
        return D3DERR_INVALIDCALL;
    mode->width = 1920;
    mode->height = 1080;
    mode->refreshRate = 60;
    mode->format = D3DFORMAT::X8R8G8B8;
    return D3D_OK;
}

HRESULT IDirect3D9::GetDeviceCaps(int adapter, D3DCAPS9 *caps) const
{
    if (adapter != 0 || !caps)
        return D3DERR_INVALIDCALL;
    caps->devCaps = 0; // no transform and lighting in software
    return D3D_OK;
}

HRESULT IDirect3D9::CreateDevice(int adapter, HWND focusWindow, unsigned behaviour, D3DPRESENT_PARAMETERS *params,
                                 std::unique_ptr<IDirect3DDevice9> *device)
{
    if (adapter != 0 || !params || !device || !IsWindow(focusWindow) || params->backBufferWidth <= 0
        || params->backBufferHeight <= 0 || params->backBufferWidth > 16384 || params->backBufferHeight > 16384
        || !(behaviour & (D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_HARDWARE_VERTEXPROCESSING)))
        return D3DERR_INVALIDCALL;
    if (takeFault(faults().creation[CreateDeviceStep]))
        return D3DERR_NOTAVAILABLE;
    device->reset(new IDirect3DDevice9(focusWindow, *params));
    ++faults().devicesCreated;
    return D3D_OK;
}

std::unique_ptr<IDirect3D9> Direct3DCreate9(int sdkVersion)
{
    if (sdkVersion != D3D_SDK_VERSION || takeFault(faults().creation[CreateD3D]))
        return nullptr;
    return std::unique_ptr<IDirect3D9>(new IDirect3D9);
}

HRESULT D3DXCreateLine(IDirect3DDevice9 *device, std::unique_ptr<ID3DXLine> *line)
{
    if (!device || !line)
        return D3DERR_INVALIDCALL;
    if (takeFault(faults().creation[CreateLineStep]))
        return E_OUTOFMEMORY;
    line->reset(new ID3DXLine(device));
    return D3D_OK;
}

// ---- FaultInjection ----

void FaultInjection::failLocks(int n)
{
    faults().lockFailures = n;
}

void FaultInjection::loseDevice(int n)
{
    faults().lostPresents = n;
}

void FaultInjection::failCreation(int which, int n)
{
    if (which >= 0 && which < 4)
        faults().creation[which] = n;
}

void FaultInjection::reset()
{
    Faults &f = faults();
    f.lockFailures = 0;
    f.lostPresents = 0;
    for (auto &c : f.creation)
        c = 0;
    f.devicesCreated = 0;
    f.lockCalls = 0;
    f.presentCalls = 0;
}

int FaultInjection::devicesCreated()
{
    return faults().devicesCreated;
}

int FaultInjection::lockCalls()
{
    return faults().lockCalls;
}

int FaultInjection::presentCalls()
{
    return faults().presentCalls;
}

} // namespace d3d9
