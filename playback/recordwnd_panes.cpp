// The remote playback window's use of the pane cells: selection border,
// speed label, the device id a cell shows, pause and stop, and which cell a
// device draws into. Every cell call of the window goes through here.

#include "recordwnd.h"

#include "videownd.h"

namespace {

VideoWidget *glCell(QWidget *cell)
{
    return dynamic_cast<VideoWidget *>(cell);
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
    if (VideoWidget *c = glCell(cell))
        c->setChecked(on);
}

void RecordWnd::setCellInfoText(QWidget *cell, const QString &text)
{
    if (VideoWidget *c = glCell(cell))
        c->setInfoText(text);
}

void RecordWnd::setCellDeviceId(QWidget *cell, const QString &id)
{
    if (VideoWidget *c = glCell(cell))
        c->setDeviceId(id);
}

QString RecordWnd::cellDeviceId(QWidget *cell) const
{
    const VideoWidget *c = glCell(cell);
    return c ? c->deviceId() : QString();
}

bool RecordWnd::isCellPlaying(QWidget *cell) const
{
    const VideoWidget *c = glCell(cell);
    return c && c->isPlaying();
}

bool RecordWnd::isCellPaused(QWidget *cell) const
{
    const VideoWidget *c = glCell(cell);
    return c && c->isPause();
}

void RecordWnd::setCellPause(QWidget *cell, bool on)
{
    if (VideoWidget *c = glCell(cell))
        c->setPause(on);
}

void RecordWnd::takeOverCell(QWidget *cell, QWidget *full)
{
    VideoWidget *from = glCell(cell);
    VideoWidget *to = glCell(full);
    if (!from || !to)
        return;
    to->setStop(false);
    to->displayMode = from->displayMode;
    to->setRecordStatusVisible(from->isRecordStatusVisible());
}

void RecordWnd::giveBackCell(QWidget *full, QWidget *cell)
{
    VideoWidget *from = glCell(full);
    VideoWidget *to = glCell(cell);
    if (from && to)
        to->displayMode = from->displayMode;
}

void RecordWnd::setDeviceCell(const PlayerDevicePtr &dev, QWidget *cell)
{
    if (!dev)
        return;
    dev->openglRender = cellRender(cell);
}

QWidget *RecordWnd::deviceCell(const PlayerDevicePtr &dev) const
{
    if (!dev)
        return nullptr;
    return dynamic_cast<QWidget *>(dev->openglRender.load());
}

void RecordWnd::setElectronicZoom(bool)
{
    // Electronic zoom belongs to the Direct3D cells; the OpenGL cells have none.
}

void RecordWnd::moveOverlays()
{
    // Only the Direct3D cells keep floating overlays.
}
