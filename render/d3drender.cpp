/*
 * Draws decoded YUV pictures with Direct3D 9 calls on the decode thread and paints the presented
 * result into the widget on the GUI thread. Device objects are made on demand at the size of the
 * picture, not of the widget, so overlays are drawn in picture pixels. Repeated lock or present
 * failures release the device, and a later picture builds it again. m_d3dLock is held for a whole
 * picture while the creation and release methods take it again, so it has to be recursive. A timer
 * watches the time of the last picture and shows the waiting sign when pictures stop coming.
 */
#include "d3drender.h"

#include "devinfo.h"
#include "logger.h"
#include "lumeno.h"
#include "renderclock.h"
#include "renderwait.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstring>

using namespace d3d9;

namespace {

// Retries come on top of the first attempt, so one picture tries the lock up to 11 times.
constexpr int kLockRetries = 10;
constexpr int kLockBudgetStep = 50;
// The 126th lost present in a row releases the device; a successful present resets the count.
constexpr int kDeviceLostLimit = 125;
constexpr qint64 kSpinnerSilenceMs = 6000;
constexpr D3DCOLOR kBlack = 0xff000000;
constexpr D3DCOLOR kGreen = 0xff00ff00;

// Copies `rows` rows of at most `width` bytes (and never more than the
// source line size or the destination pitch) from src to dst.
void copyRows(uint8_t *dst, int pitch, const uint8_t *src, int lineSize, int width, int rows)
{
    // The minimum is cast to size_t, so a negative value would become a huge copy;
    // DisplayYuvBuffer checks the line sizes before it gets here.
    const size_t n = size_t(std::min({width, lineSize, pitch}));
    for (int row = 0; row < rows; ++row)
        std::memcpy(dst + size_t(row) * size_t(pitch), src + size_t(row) * size_t(lineSize), n);
}

} // namespace

D3DRender::D3DRender(QWidget *parent) : QWidget(parent), m_hwnd(this), m_wait(this)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // paintEvent fills with this brush when there is no picture to show.
    palette.setBrush(QPalette::Window, Qt::black);
    setPalette(palette);
    // paintEvent covers every pixel: no fill under each presented picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_target = presentTargetFor(m_hwnd);
    m_waitTimer = new QTimer(this);
    m_waitTimer->setObjectName(QStringLiteral("waitTimer"));
    connect(m_waitTimer, &QTimer::timeout, this, &D3DRender::onCheckWiatTimer);
    m_waitTimer->start(1000);
    setAttribute(Qt::WA_MouseTracking);
}

D3DRender::~D3DRender()
{
    // Takes the picture lock, so destruction waits for a drawing in progress before the device
    // objects go.
    releaseD3D();
}

// ---- Device objects ----

int D3DRender::initD3D(HWND window, int width, int height, int yuvStyle)
{
    // Returns 0 when everything was made, -1 when a device already exists, -2 for an invalid
    // window, -3 without Direct3D, and -4, -5 or -6 when the device, the line or the surface could
    // not be created.
    if (m_deviceMade)
        return -1;
    if (!IsWindow(window))
        return -2;
    QMutexLocker lock(&m_d3dLock);
    m_d3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!m_d3d)
        return -3;
    D3DDISPLAYMODE mode;
    m_d3d->GetAdapterDisplayMode(0, &mode);
    D3DCAPS9 caps;
    m_d3d->GetDeviceCaps(0, &caps);
    const unsigned behaviour = (caps.devCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) ? D3DCREATE_HARDWARE_VERTEXPROCESSING
                                                                               : D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    m_presentParams = D3DPRESENT_PARAMETERS();
    // The back buffer has the picture's size; paintEvent scales the presented image to the widget.
    m_presentParams.backBufferWidth = width;
    m_presentParams.backBufferHeight = height;
    m_presentParams.backBufferFormat = mode.format;
    m_presentParams.backBufferCount = 0;
    m_presentParams.windowed = true;
    m_presentParams.deviceWindow = nullptr;
    int result = 0;
    // The chain stops at the first failure, since the line and the surface both need the device.
    if (m_d3d->CreateDevice(0, window, behaviour, &m_presentParams, &m_device) != D3D_OK)
        result = -4;
    else if (D3DXCreateLine(m_device.get(), &m_line) != D3D_OK)
        result = -5;
    else if (m_device->CreateOffscreenPlainSurface(width, height, yuvStyle == 1 ? D3DFORMAT::YV12 : D3DFORMAT::NV12,
                                                   &m_surface)
             != D3D_OK)
        result = -6;
    if (result != 0) {
        // Nothing made counts as made: the next picture tries again.
        m_line.reset();
        m_surface.reset();
        m_device.reset();
        m_d3d.reset();
        return result;
    }
    m_deviceMade = true;
    m_device->Clear(kBlack);
    return 0;
}

int D3DRender::releaseD3D()
{
    QMutexLocker lock(&m_d3dLock);
    if (!m_deviceMade)
        return -1;
    // The line and the surface were made from the device, so they are released before it.
    m_line.reset();
    m_surface.reset();
    m_device.reset();
    m_d3d.reset();
    m_deviceMade = false;
    return 0;
}

// ---- Decode thread ----

void D3DRender::pushYuvFrame(const YuvFrame *frame, int planeLayout, const ZoomState *zoom)
{
    DisplayYuvBuffer(frame, planeLayout, zoom);
}

int D3DRender::DisplayYuvBuffer(const YuvFrame *frame, int yuvStyle, const ZoomState *zoom)
{
    // One lock around the whole picture: setStop's clear, creation and
    // release on the GUI thread never overlap a drawing.
    QMutexLocker lock(&m_d3dLock);
    // Tested under the lock: once setStop(true) has returned, no further picture is drawn until
    // the stop is lifted.
    if (m_stopped)
        return Stopped;
    if (!frame || !frame->data[0] || !frame->data[1] || frame->width <= 0 || frame->height <= 0
        || frame->width > LM_MAX_DIMENSION || frame->height > LM_MAX_DIMENSION)
        return NoSurface;
    const int w = frame->width, h = frame->height;
    const bool threePlanes = yuvStyle != 0;
    // Rows shorter than the picture would leave the planes: nothing to draw.
    const int *ls = frame->lineSize;
    // Chroma is half the width, rounded up. For a width of 1919 three planes need chroma lines of
    // at least 960 bytes, and interleaved chroma needs 1920.
    if (ls[0] < w
        || (threePlanes ? (!frame->data[2] || ls[1] < (w + 1) / 2 || ls[2] < (w + 1) / 2) : ls[1] < 2 * ((w + 1) / 2)))
        return NoSurface;

    m_firstFrameShown = true;
    const int surfaceStyle = threePlanes ? 1 : 0;
    // The surface is tied to one size and one layout, so a change of either rebuilds the device
    // objects.
    if (w != m_frameWidth || h != m_frameHeight || surfaceStyle != m_surfaceStyle) {
        releaseD3D();
        initD3D(m_hwnd, w, h, surfaceStyle);
        m_frameWidth = w;
        m_frameHeight = h;
        m_surfaceStyle = surfaceStyle;
    }
    // Covers a device released after earlier failures and a creation that has just failed. The
    // size is remembered even on failure, so without this test an unchanged picture size would not
    // lead to another attempt.
    if (!m_deviceMade)
        initD3D(m_hwnd, w, h, surfaceStyle);
    if (!m_surface)
        return NoSurface;

    // Stamped before the lock and the present, so a picture that fails there still counts as a
    // sign of life for the timer.
    m_lastFrameTime = renderclock::nowMs();
    // Worked out again for each picture because the widget size, the mode and the zoom factor can
    // change in between.
    setDisplayMode(w, h, m_aspectMode);

    // The new scene starts before the surface is written: the previous
    // scene, kept until then, would still read the surface's bytes, and the
    // lock would copy them all for nothing.
    if (m_device)
        m_device->Clear(kBlack);
    D3DLOCKED_RECT locked;
    // With this flag a busy surface returns an error at once, so the decode thread does not block
    // in the call.
    HRESULT hr = m_surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT);
    for (int retry = 0; hr != D3D_OK && retry < kLockRetries; ++retry)
        hr = m_surface->LockRect(&locked, nullptr, D3DLOCK_DONOTWAIT);
    if (hr != D3D_OK) {
        // With a budget of 50, failures 1 to 50 only skip their picture; the 51st releases the
        // device and raises the budget to 100, which puts the next release further off.
        if (++m_lockFailCount <= m_lockFailBudget)
            return LockFailed;
        releaseD3D();
        m_lockFailBudget += kLockBudgetStep;
        m_lockFailCount = 0;
        writeLog(3, "D3DRender::DisplayYuvBuffer() lock buffer return error, hResult=%d", int(hr));
        return LockFailed;
    }

    // The motion grid is burnt into a copy of the picture in the surface
    // (chroma planes of two pitches are copied too); otherwise the stretch
    // reads the decoder's planes, which stay valid for this call (Present
    // draws the scene before it returns).
    const bool copied = isMotionGridShown() || (threePlanes && ls[1] != ls[2]);
    if (copied) {
        const int pitch = locked.pitch;
        const int chromaRows = (h + 1) / 2;
        const int chromaWidth = (w + 1) / 2;
        uint8_t *bits = locked.bits;
        copyRows(bits, pitch, frame->data[0], frame->lineSize[0], w, h);
        if (threePlanes) {
            // In YV12 the V plane comes before U, so data[2] is copied first. With a pitch of 1920
            // and a height of 1080, V starts at byte 2073600 and U 960 * 540 bytes later, at
            // 2592000.
            uint8_t *v = bits + size_t(pitch) * size_t(h);
            uint8_t *u = v + size_t(pitch / 2) * size_t(chromaRows);
            copyRows(v, pitch / 2, frame->data[2], frame->lineSize[2], chromaWidth, chromaRows);
            copyRows(u, pitch / 2, frame->data[1], frame->lineSize[1], chromaWidth, chromaRows);
        } else {
            // Interleaved chroma keeps the full pitch. Twice the rounded half width keeps the last
            // pair whole: a width of 1919 copies 1920 bytes.
            copyRows(bits + size_t(pitch) * size_t(h), pitch, frame->data[1], frame->lineSize[1], 2 * chromaWidth,
                     chromaRows);
        }
        // Writes into the locked bytes, so it has to come before UnlockRect.
        burnMotionGrid(bits, pitch, w, h, threePlanes);
    }
    m_surface->UnlockRect();

    if (!m_device)
        return NoDevice;
    m_device->BeginScene();
    // Clipped to the back buffer. An empty result skips the stretch, but overlays and border are
    // still drawn on black.
    const QRect dest = m_displayRect.toQRect().intersected(QRect(0, 0, w, h));
    if (!dest.isEmpty() && copied) {
        m_device->StretchRect(m_surface.get(), &dest, D3DTEXTUREFILTERTYPE::LINEAR);
    } else if (!dest.isEmpty()) {
        d3d9::Yuv420Planes planes;
        planes.y = frame->data[0];
        planes.yPitch = frame->lineSize[0];
        planes.width = w;
        planes.height = h;
        if (threePlanes) {
            planes.u = frame->data[1];
            planes.v = frame->data[2];
            // One pitch serves both chroma planes, which holds here because planes with different
            // pitches took the copied path.
            planes.chromaPitch = frame->lineSize[1];
        } else {
            planes.u = frame->data[1];
            // U and V alternate byte by byte: sample k has U at 2k and V at 2k + 1, hence the
            // offset of one and the step of two.
            planes.v = frame->data[1] + 1;
            planes.chromaPitch = frame->lineSize[1];
            planes.chromaStep = 2;
        }
        m_device->StretchPlanes(planes, &dest, D3DTEXTUREFILTERTYPE::LINEAR);
    }
    // Drawn after the stretch, so shapes, border and drag rectangle lie on top of the picture.
    drawShapeOverlays(w, h);
    drawBorder(w, h);
    QPoint dragStart, dragEnd;
    if (dragRectShown(&dragStart, &dragEnd))
        drawDragRect(w, h, dragStart, dragEnd);
    m_device->EndScene();

    QRect zoomRect;
    const bool zoomed = m_bEelectZoom && zoom && zoom->scaleRadio != 1.0;
    if (zoomed) {
        const QRectF &r = zoom->disRect;
        // Edges are cut to whole pixels before the size is taken: a left of 10.6 and a right of
        // 50.2 give 10 and 50, so a width of 40.
        const int left = int(r.left()), top = int(r.top()), right = int(r.right()), bottom = int(r.bottom());
        zoomRect = QRect(left, top, right - left, bottom - top);
    }
    hr = m_device->Present(zoomed ? &zoomRect : nullptr);
    if (hr == D3DERR_DEVICELOST) {
        if (!copied)
            m_device->Clear(kBlack); // the scene not drawn must not keep the decoder's planes
        if (++m_deviceLostCount > kDeviceLostLimit) {
            releaseD3D();
            writeLog(3, "D3DRender::DisplayYuvBuffer() present return error, hResult=%d", int(hr));
            m_deviceLostCount = 0;
        }
        return DeviceLost;
    }
    m_deviceLostCount = 0;
    ++m_framesDrawn;
    return Drawn;
}

QSize D3DRender::frameSize() const
{
    // Keeps width and height a matching pair, at the price of waiting for a picture being drawn.
    // After a stop the size is 0 x 0.
    QMutexLocker lock(&m_d3dLock);
    return QSize(m_frameWidth, m_frameHeight);
}

void D3DRender::setDisplayMode(int frameWidth, int frameHeight, int mode)
{
    renderlayout::d3dDisplayRect(m_widgetWidth, m_widgetHeight, frameWidth, frameHeight, mode, m_zoomFactor,
                                 &m_displayRect);
}

void D3DRender::drawBorder(int width, int height)
{
    m_borderVertices[0] = QPointF(1, 1);
    m_borderVertices[1] = QPointF(width - 2, 1);
    m_borderVertices[2] = QPointF(width - 2, height - 2);
    m_borderVertices[3] = QPointF(1, height - 2);
    // Repeats the first corner to close the line strip.
    m_borderVertices[4] = QPointF(1, 1);
    // Picture pixels per widget pixel. A 1920 x 1080 picture in a 480 x 270 widget gives 4, so the
    // line is 8 wide and looks 2 wide on screen. The lower bound of 1 avoids a division by zero
    // while the widget has no size.
    const float sx = float(width) / float(std::max(1, m_widgetWidth.load()));
    const float sy = float(height) / float(std::max(1, m_widgetHeight.load()));
    m_line->SetWidth(std::max(sx, sy) * 2);
    m_line->SetAntialias(true);
    m_line->Begin();
    m_line->Draw(m_borderVertices, 5, m_checked ? kGreen : kBlack);
    m_line->End();
}

void D3DRender::drawDragRect(int width, int height, QPoint from, QPoint to)
{
    const float sx = float(width) / float(std::max(1, m_widgetWidth.load()));
    const float sy = float(height) / float(std::max(1, m_widgetHeight.load()));
    // Mouse points are in widget pixels: x = 100 in a 480 wide widget becomes 400 in a 1920 wide
    // picture.
    const QPointF start(from.x() * sx, from.y() * sy);
    const QPointF end(to.x() * sx, to.y() * sy);
    const QPointF strip[5] = {start, QPointF(end.x(), start.y()), end, QPointF(start.x(), end.y()), start};
    m_line->SetWidth(std::max(sx, sy) * 3);
    m_line->SetAntialias(true);
    m_line->Begin();
    m_line->Draw(strip, 5, kGreen);
    m_line->End();
}

// ---- GUI thread ----

void D3DRender::setStop(bool stop)
{
    // Waits for a picture being drawn, so the clearing below cannot be overwritten by it.
    QMutexLocker lock(&m_d3dLock);
    m_stopped = stop;
    if (stop) {
        m_wait.stop();
        // A zero size matches no valid picture, so the first one after a restart rebuilds the
        // device objects.
        m_frameWidth = 0;
        m_frameHeight = 0;
        // Sends paintEvent back to the plain background until a new picture arrives.
        m_firstFrameShown = false;
        m_target->clear();
    }
    if (m_device)
        m_device->Clear(kBlack);
    lock.unlock();
    update();
}

void D3DRender::setChecked(bool checked)
{
    m_checked = checked ? 1 : 0;
    // While pictures flow the next one draws the border in the new colour; a repaint is needed
    // only when stopped or waiting.
    if (m_stopped || !m_wait.isHidden())
        update();
}

void D3DRender::showWaiting()
{
    if (m_wait.isHidden()) {
        m_wait.start();
        update();
    }
}

void D3DRender::hideWaiting()
{
    m_wait.stop();
}

bool D3DRender::isWaitingHidden() const
{
    return m_wait.isHidden();
}

bool D3DRender::capturePicture(const char *path)
{
    // Only records the request, with a null path kept as an empty one; no picture is taken in this
    // call.
    m_snapshotPath = path ? path : "";
    m_snapshotPending = true;
    return true;
}

void D3DRender::setDisplayRect(int left, int top, int right, int bottom)
{
    QMutexLocker lock(&m_d3dLock);
    m_displayRect = renderlayout::D3DRect{left, top, right, bottom};
}

renderlayout::D3DRect D3DRender::displayRect() const
{
    QMutexLocker lock(&m_d3dLock);
    return m_displayRect;
}

int D3DRender::lockFailBudget() const
{
    QMutexLocker lock(&m_d3dLock);
    return m_lockFailBudget;
}

QImage D3DRender::presentedImage() const
{
    return m_target->frontImage();
}



void D3DRender::onCheckWiatTimer()
{
    if (m_stopped || m_paused) {
        m_wait.stop();
        return;
    }
    // Read once, so both tests below use the same value even if the decode thread stamps a new
    // picture meanwhile.
    const qint64 last = m_lastFrameTime;
    // Zero means no picture has come yet. With a tick each second the sign appears roughly 6 to 7
    // seconds after the last picture.
    if (last != 0 && renderclock::nowMs() - last > kSpinnerSilenceMs) {
        m_lastFrameTime = 1; // stays silent until a picture comes
        if (m_wait.isHidden()) {
            m_wait.start();
            update();
        }
        return;
    }
    if (!m_wait.isHidden())
        m_wait.stop();
}

void D3DRender::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!painter.isActive())
        return;
    if (m_firstFrameShown) {
        // Paint-on-screen: the presented picture stands for the window.
        const QImage front = m_target->frontImage();
        if (!front.isNull()) {
            painter.drawImage(rect(), front);
            return;
        }
    }
    // The widget is declared opaque, so this fill has to cover it whenever no presented picture
    // does.
    painter.fillRect(rect(), palette().window());
    painter.setPen(m_checked ? Qt::green : Qt::black);
    painter.drawRect(1, 0, width() - 2, height() - 1);
}

void D3DRender::resizeEvent(QResizeEvent *event)
{
    // Stored for the decode thread, which scales the display rectangle, the border and the drag
    // rectangle by these values.
    m_widgetWidth = width();
    m_widgetHeight = height();
    m_target->setSize(size());
    QWidget::resizeEvent(event);
}

QPaintEngine *D3DRender::paintEngine() const
{
    // The presented picture is painted by paintEvent in this form, so the
    // widget keeps Qt's paint engine.
    return QWidget::paintEngine();
}

void D3DRender::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        analysisRightPress();
    } else if (event->button() == Qt::LeftButton && analysisLeftPress(event->pos())) {
        // The view becomes checked only when analysisLeftPress accepts the press; the repaint
        // follows the same rule as in setChecked.
        m_checked = 1;
        if (m_stopped || !m_wait.isHidden())
            update();
    }
}

void D3DRender::mouseDoubleClickEvent(QMouseEvent *)
{
    analysisDoubleClick();
}
