/*
 * Runs a Direct3D playback cell whose icon strip and info label are separate top-level windows,
 * placed in screen coordinates. Showing the cell starts slotCheckShown, which re-arms a
 * single-shot timer until the cell's centre is uncovered, then places and shows both windows;
 * hiding the cell hides them and ends the checks. Wheel steps change the zoom record kept in the
 * device, looked up anew each time by the cell's device id. The data-plan message is painted into
 * the cell itself.
 */
#include "videowidget_d3d.h"

#include "electroniczoom.h"
#include "global.h"
#include "videorecordstatus.h"
#include "videowidget.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

namespace {

void makeOverlayWindow(QWidget *w)
{
    // The new flags turn a child into a window of its own but keep its parent, so the cell still
    // deletes it.
    w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->hide();
}

} // namespace

VideoWidget_D3D::VideoWidget_D3D(QWidget *parent) : D3DRender2(parent)
{
    m_infoLabel = new QLabel(this);
    m_infoLabel->setStyleSheet(QStringLiteral("QLabel{color:white;font:bold 14px;}"));
    makeOverlayWindow(m_infoLabel);
    m_recordStatus = new VideoRecordStatus(this);
    makeOverlayWindow(m_recordStatus);
    m_overlayTimer = new QTimer(this);
    m_overlayTimer->setSingleShot(true);
    connect(m_overlayTimer, &QTimer::timeout, this, &VideoWidget_D3D::slotCheckShown);
}

VideoWidget_D3D::~VideoWidget_D3D() = default;

void VideoWidget_D3D::setPause(bool pause)
{
    m_cellPaused = pause;
    D3DRender2::setPause(pause);
}

void VideoWidget_D3D::setRecordStatusVisible(bool on)
{
    m_recordStatusVisible = on;
    if (on) {
        // The strip gets its width first, because updateIcons() computes the icon positions and
        // the window mask from it.
        placeOverlays();
        m_recordStatus->setStatus(VideoRecordStatus::Recording, true);
        m_recordStatus->show();
    } else {
        m_recordStatus->setStatus(VideoRecordStatus::Recording, false);
        m_recordStatus->hide();
        m_overlayTimer->stop();
    }
}

void VideoWidget_D3D::setInfoText(const QString &text)
{
    m_infoLabel->setText(text);
}

QString VideoWidget_D3D::infoText() const
{
    return m_infoLabel->text();
}

QWidget *VideoWidget_D3D::infoWindow() const
{
    return m_infoLabel;
}

bool VideoWidget_D3D::isOverlayCheckRunning() const
{
    return m_overlayTimer->isActive();
}

// m_registryKind picks the lookup: 0 searches the local devices, 1 the others. Any other kind, an
// empty id or an unknown device gives null, which the zoom methods take as nothing to do.
PlayerDevicePtr VideoWidget_D3D::cellDevice() const
{
    const QString id = deviceId();
    if (id.isEmpty())
        return PlayerDevicePtr();
    if (m_registryKind == 0)
        return Global::instance()->findLocalDevice(id);
    if (m_registryKind == 1)
        return Global::instance()->findDevice(id);
    return PlayerDevicePtr();
}

void VideoWidget_D3D::setZoomMode(bool on)
{
    m_bEelectZoom = on;
    if (on) {
        setCursor(Qt::CrossCursor);
        return;
    }
    setCursor(Qt::ArrowCursor);
    // Leaving zoom mode resets the device's zoom record; entering it keeps the record as it is.
    if (const PlayerDevicePtr dev = cellDevice())
        electroniczoom::reset(dev->zoomInfo, frameSize());
}

void VideoWidget_D3D::zoomAtPoint(int x, int y, bool in)
{
    if (const PlayerDevicePtr dev = cellDevice())
        electroniczoom::step(dev->zoomInfo, size(), frameSize(), QPoint(x, y), in);
}

void VideoWidget_D3D::wheelEvent(QWheelEvent *event)
{
    if (!m_bEelectZoom || !isPlaying())
        return;
    // A purely horizontal scroll has a vertical delta of 0 and must not count as a step outwards.
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    const QPoint pos = event->position().toPoint();
    zoomAtPoint(pos.x(), pos.y(), delta > 0);
}

void VideoWidget_D3D::placeOverlays()
{
    m_recordStatus->setFixedSize(width(), 20);
    m_recordStatus->move(mapToGlobal(QPoint(0, 3)));
    m_recordStatus->updateIcons();
    m_infoLabel->setFixedSize(100, 20);
    // In a cell 300 high the label starts at 271 and ends at 291, which leaves 9 pixels below it,
    // the same as at its left.
    m_infoLabel->move(mapToGlobal(QPoint(9, height() - 29)));
}

// Moving the enclosing window sends the cell no move event, so its overlays would stay behind;
// this call brings them back over a visible cell.
void VideoWidget_D3D::updateOverlayPosition()
{
    if (isVisible())
        placeOverlays();
}

void VideoWidget_D3D::showOverlays()
{
    m_infoLabel->show();
    // The strip is shown even when nothing is being recorded: with no active state its mask lies
    // outside the widget, so it covers none of the picture.
    m_recordStatus->show();
}

void VideoWidget_D3D::slotCheckShown()
{
    m_overlayTimer->stop();
    // The widget on screen at the cell's centre must be the cell itself (or
    // lie inside it): another window over it keeps the overlays hidden.
    const QPoint centre = mapToGlobal(QPoint(width() / 2, height() / 2));
    for (QWidget *w = QApplication::widgetAt(centre); w; w = w->parentWidget()) {
        if (w == this) {
            placeOverlays();
            showOverlays();
            return;
        }
        // Parent links run on across windows: a dialog owned by the cell would lead back to it.
        // Stopping at the first window makes such a dialog count as a cover.
        if (w->isWindow())
            break;
    }
    m_overlayTimer->start(kOverlayRecheckMs);
}

void VideoWidget_D3D::showEvent(QShowEvent *event)
{
    D3DRender2::showEvent(event);
    slotCheckShown();
}

void VideoWidget_D3D::hideEvent(QHideEvent *event)
{
    D3DRender2::hideEvent(event);
    // Qt does not hide child windows along with their parent widget, so both are hidden here. The
    // timer must stop too, or a pending check would go on re-arming itself for a hidden cell.
    m_infoLabel->hide();
    m_recordStatus->hide();
    m_overlayTimer->stop();
}

void VideoWidget_D3D::moveEvent(QMoveEvent *event)
{
    D3DRender2::moveEvent(event);
    placeOverlays();
}

void VideoWidget_D3D::resizeEvent(QResizeEvent *event)
{
    D3DRender2::resizeEvent(event);
    QPointer<VideoWidget_D3D> self(this);
    QTimer::singleShot(1, this, [self] {
        if (self)
            self->placeOverlays();
    });
}

void VideoWidget_D3D::paintEvent(QPaintEvent *event)
{
    D3DRender2::paintEvent(event);
    QPainter painter(this);
    if (!isPlaying() || !m_firstFrameShown) {
        painter.setPen(m_checked ? Qt::green : Qt::black);
        painter.setBrush(m_stopped ? QBrush(Qt::black) : QBrush());
        // The pen reaches one pixel past the given size: in a 320 x 240 cell the outline runs from
        // x 1 to 319 and y 0 to 239, just inside the cell.
        painter.drawRect(1, 0, width() - 2, height() - 1);
    }
    const QString message = playbackCellMessage(deviceId());
    if (message.isEmpty())
        return;
    const int band = height() * 3 / 4;
    painter.setPen(QColor(255, 255, 255, 255));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(QRect(0, (height() - band) / 2, width(), band), Qt::AlignCenter | Qt::TextWordWrap, message);
}
