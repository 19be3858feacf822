// The remote playback window's use of the pane cells: selection border,
// speed label, the device id a cell shows, pause and stop, and which cell a
// device draws into. Every cell call of the window goes through here.

#include "recordwnd.h"

#include "videownd.h"
#include "videowidget.h"
#include "videowidget_d3d.h"

namespace {

// Runs f on the cell as the cell class of its renderer; nothing (or the
// fallback) for anything else.
template <class F>
void forCell(QWidget *cell, F f)
{
    if (auto *gl = qobject_cast<VideoWidget *>(cell))
        f(gl);
    else if (auto *d3d = qobject_cast<VideoWidget_D3D *>(cell))
        f(d3d);
}

template <class R, class F>
R readCell(QWidget *cell, R fallback, F f)
{
    if (auto *gl = qobject_cast<VideoWidget *>(cell))
        return f(gl);
    if (auto *d3d = qobject_cast<VideoWidget_D3D *>(cell))
        return f(d3d);
    return fallback;
}

} // namespace

QWidget *RecordWnd::paneCell(int pane) const
{
    return m_videoWnd ? m_videoWnd->renderAt(pane) : nullptr;
}

ReplayRender *RecordWnd::cellRender(QWidget *cell)
{
    return dynamic_cast<ReplayRender *>(cell);
}

int RecordWnd::paneIndexOfCell(QObject *cell) const
{
    for (int i = 0; i < 4; ++i) {
        if (cell && paneCell(i) == cell)
            return i;
    }
    return -1;
}

void RecordWnd::setCellChecked(QWidget *cell, bool on)
{
    forCell(cell, [on](auto *c) { c->setChecked(on); });
}

void RecordWnd::setCellInfoText(QWidget *cell, const QString &text)
{
    forCell(cell, [&text](auto *c) { c->setInfoText(text); });
}

void RecordWnd::setCellDeviceId(QWidget *cell, const QString &id)
{
    forCell(cell, [&id](auto *c) { c->setDeviceId(id); });
}

QString RecordWnd::cellDeviceId(QWidget *cell) const
{
    return readCell(cell, QString(), [](auto *c) { return c->deviceId(); });
}

bool RecordWnd::isCellPlaying(QWidget *cell) const
{
    return readCell(cell, false, [](auto *c) { return c->isPlaying(); });
}

bool RecordWnd::isCellPaused(QWidget *cell) const
{
    return readCell(cell, false, [](auto *c) { return c->isPause(); });
}

void RecordWnd::setCellPause(QWidget *cell, bool on)
{
    forCell(cell, [on](auto *c) { c->setPause(on); });
}

void RecordWnd::takeOverCell(QWidget *cell, QWidget *full)
{
    // Both grids of a window have cells of the same renderer.
    forCell(cell, [full](auto *from) {
        auto *to = qobject_cast<std::remove_pointer_t<decltype(from)> *>(full);
        if (!to)
            return;
        to->setStop(false);
        to->m_aspectMode = from->m_aspectMode;
        to->setRecordStatusVisible(from->isRecordStatusVisible());
    });
}

void RecordWnd::giveBackCell(QWidget *full, QWidget *cell)
{
    forCell(full, [cell](auto *from) {
        if (auto *to = qobject_cast<std::remove_pointer_t<decltype(from)> *>(cell))
            to->m_aspectMode = from->m_aspectMode;
    });
}

void RecordWnd::setDeviceCell(const PlayerDevicePtr &dev, QWidget *cell)
{
    if (!dev)
        return;
    // A device draws into the cell of the renderer in use; null clears it.
    if (qobject_cast<VideoWidget_D3D *>(cell))
        dev->d3dRender = cellRender(cell);
    else if (qobject_cast<VideoWidget *>(cell))
        dev->openglRender = cellRender(cell);
    else if (!cell)
        dev->openglRender = dev->d3dRender = nullptr;
}

QWidget *RecordWnd::deviceCell(const PlayerDevicePtr &dev) const
{
    return dev ? dynamic_cast<QWidget *>(dev->activeRender()) : nullptr;
}

void RecordWnd::setElectronicZoom(bool on)
{
    for (int i = 0; i < VideoWnd::s_cellCount; ++i) {
        if (VideoWidget_D3D *cell = m_videoWnd->d3dCell(i))
            cell->setZoomMode(on);
    }
}

void RecordWnd::moveOverlays()
{
    for (int i = 0; i < VideoWnd::s_cellCount; ++i) {
        if (VideoWidget_D3D *cell = m_videoWnd->d3dCell(i))
            cell->updateOverlayPosition();
    }
}
