/*
 * Adds pause, snapshots and mouse signals to the base renderer's drawing. Pictures enter through
 * pushYuvFrame or draw on the decode thread, and both go to DisplayYuvBuffer, which drops them
 * while stopped or paused and otherwise takes a requested snapshot before the base class draws.
 * The GUI thread steers this through atomic flags, and finished snapshots travel back to it as a
 * queued call.
 */
#include "d3drender2.h"

#include "renderclock.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <memory>
#include <utility>

D3DRender2::D3DRender2(QWidget *parent) : D3DRender(parent)
{
    m_aspectMode = 4;
}

D3DRender2::~D3DRender2() = default;

int D3DRender2::DisplayYuvBuffer(const YuvFrame *frame, int yuvStyle, const ZoomState *zoom)
{
    // Stop is tested before pause, so a cell that is both stopped and paused reports Stopped and
    // asks for no pause picture.
    if (m_stopped)
        return Stopped;
    if (m_paused) {
        // Only the first picture of a pause asks for the pause picture.
        if (!m_pausePictureRequested.exchange(true))
            emit savePausePictue();
        return NoSurface;
    }
    m_pausePictureRequested = false;
    // The exchange makes one request yield one snapshot. A request made during a pause stays
    // pending until a picture gets past the check above.
    if (m_snapshotPending2.exchange(false))
        saveSnapshot(frame);
    return D3DRender::DisplayYuvBuffer(frame, yuvStyle, zoom);
}

void D3DRender2::pushYuvFrame(const YuvFrame *frame, int planeLayout, const ZoomState *zoom)
{
    // The base version would call its own non-virtual DisplayYuvBuffer and so bypass the pause and
    // snapshot handling.
    DisplayYuvBuffer(frame, planeLayout, zoom);
}

void D3DRender2::draw(const YuvFrame *frame, int yuvStyle, const ReplayZoomInfo *zoom)
{
    DisplayYuvBuffer(frame, yuvStyle, zoom);
}

void D3DRender2::capturePicture(const QString &path)
{
    capturePicture(path.toLocal8Bit().constData());
}

bool D3DRender2::capturePicture(const char *path)
{
    m_snapshotPath2 = path ? path : "";
    // Raised after the path is stored, because the decode thread reads the path once it sees the
    // flag.
    m_snapshotPending2 = true;
    return true;
}

void D3DRender2::saveSnapshot(const YuvFrame *frame)
{
    // The layout is judged from the line sizes: 1920, 1920, 0 gives two planes, 1920, 960, 960
    // gives three. A null frame gets 1 and is then refused by packYuvFrame.
    const int style = frame && frame->lineSize[0] > 0 && frame->lineSize[1] > 0 && frame->lineSize[2] == 0 ? 0 : 1;
    if (!packYuvFrame(frame, style, m_snapshotBuffer))
        return;
    // Handed over on the GUI thread, where the owner's slot runs, as a copy
    // of its own: a next snapshot may be packed meanwhile.
    auto shot = std::make_shared<std::pair<std::string, FrameBuffer>>(m_snapshotPath2, m_snapshotBuffer);
    QPointer<D3DRender2> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, shot] {
            if (!self)
                return;
            FrameBuffer &b = shot->second;
            emit self->captured(&shot->first[0], b.width, b.height, b.lineSize, b.yuvStyle,
                                reinterpret_cast<char *>(b.data.data()), int(b.data.size()));
        },
        Qt::QueuedConnection);
}

void D3DRender2::setPause(bool pause)
{
    m_paused = pause;
    if (pause) {
        hideWaiting();
        // Ends paint-on-screen, so that paintEvent can show the pause picture.
        m_firstFrameShown = false;
    } else {
        m_pausePicture = QPixmap();
        // Restarts the waiting time, so the length of the pause does not count as time without a
        // picture.
        if (m_timeoutCheck)
            m_lastFrameTime = renderclock::nowMs();
    }
    update();
}

void D3DRender2::setStop(bool stop)
{
    D3DRender::setStop(stop);
}

void D3DRender2::setTimeoutCheck(bool on)
{
    m_timeoutCheck = on;
    if (on)
        m_lastFrameTime = renderclock::nowMs();
}

void D3DRender2::onSavePausePicture()
{
    // The picture on screen when the pause began: the last one presented.
    m_pausePicture = QPixmap::fromImage(presentedImage());
    update();
}

void D3DRender2::paintEvent(QPaintEvent *event)
{
    // Until the pause picture has been stored, the base class goes on painting the cell.
    if (m_paused && m_pausePictureRequested && !m_pausePicture.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(rect(), m_pausePicture);
        return;
    }
    D3DRender::paintEvent(event);
}

void D3DRender2::mousePressEvent(QMouseEvent *event)
{
    // Not passed on to the parent widgets.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit checked();
}

void D3DRender2::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit mouseDoubleClick();
}
