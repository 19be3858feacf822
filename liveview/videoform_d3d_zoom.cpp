// Electronic zoom of the Direct3D pane. The zoom state lives in the device
// record, so every pane of the record shows the same part; the decode
// threads read it under the stream slots' mutexes while they draw.

#include "videoform_d3d.h"

#include "devinfo.h"
#include "electroniczoom.h"

#include <QDebug>
#include <QMutexLocker>
#include <QWheelEvent>

namespace {

// Holds both stream slots of the record: the renderers of either stream
// read the zoom state while drawing.
class ZoomLock
{
public:
    explicit ZoomLock(DRV_DEV_INFO *record)
        : m_main(&record->streams[kMainStream].mutex)
        , m_sub(&record->streams[kSubStream].mutex)
    {
    }

private:
    QMutexLocker m_main;
    QMutexLocker m_sub;
};

} // namespace

void VideoForm_D3D::setElectronicZoom(bool on)
{
    m_bEelectZoom = on;
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    if (!on && LivePane::m_device) {
        ZoomLock lock(LivePane::m_device);
        electroniczoom::reset(LivePane::m_device->zoom, frameSize());
    }
}

void VideoForm_D3D::resetZoom()
{
    if (!m_bEelectZoom || !LivePane::m_device)
        return;
    ZoomLock lock(LivePane::m_device);
    electroniczoom::reset(LivePane::m_device->zoom, QSize());
}

void VideoForm_D3D::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (m_bEelectZoom && LivePane::m_device && m_playing && delta != 0)
        zoomDisplay(event->position().toPoint().x(), event->position().toPoint().y(), delta > 0);
    D3DRender::wheelEvent(event);
}

void VideoForm_D3D::zoomDisplay(int x, int y, bool zoomIn)
{
    if (!LivePane::m_device)
        return;
    ZoomState shown;
    {
        ZoomLock lock(LivePane::m_device);
        electroniczoom::step(LivePane::m_device->zoom, size(), frameSize(), QPoint(x, y), zoomIn);
        shown = LivePane::m_device->zoom;
    }
    const QRectF &r = shown.disRect;
    qDebug().noquote() << "VideoForm_D3D::zoomDisplay(), "
                       << "\nm_bEelectZoom=" << m_bEelectZoom.load() << "\nscaleRadio=" << shown.scaleRadio
                       << "\ndownPoint=[" << shown.downPoint.x() << shown.downPoint.y() << "]"
                       << "\ndowndisPoint=[" << shown.downdisPoint.x() << shown.downdisPoint.y() << "]"
                       << "\ndisRect=[" << r.left() << r.top() << r.right() << r.bottom() << "]";
}
