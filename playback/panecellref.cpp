/*
 * Forwards the playback windows' calls to a pane cell of either renderer class. A handle is made
 * from a widget or from a device's renderer; the casts leave at most one pointer set for an
 * ordinary cell, and the methods branch on it, the OpenGL one first. An empty handle ignores the
 * setters and answers the getters with a neutral value. The pointers are raw, so a handle must not
 * be used after its cell is deleted.
 */
#include "panecellref.h"

#include "videowidget.h"
#include "videowidget_d3d.h"

// A null widget, or one of another class, gives an empty handle.
PaneCellRef::PaneCellRef(QWidget *cell)
    : m_gl(qobject_cast<VideoWidget *>(cell))
    , m_d3d(qobject_cast<VideoWidget_D3D *>(cell))
{
}

PaneCellRef PaneCellRef::of(ReplayRender *render)
{
    PaneCellRef ref;
    ref.m_gl = dynamic_cast<VideoWidget *>(render);
    ref.m_d3d = dynamic_cast<VideoWidget_D3D *>(render);
    return ref;
}

QWidget *PaneCellRef::widget() const
{
    // The casts give both branches one type; a null pointer stays null through them, so an empty
    // handle returns null.
    return m_gl ? static_cast<QWidget *>(m_gl) : static_cast<QWidget *>(m_d3d);
}

ReplayRender *PaneCellRef::render() const
{
    return m_gl ? static_cast<ReplayRender *>(m_gl) : static_cast<ReplayRender *>(m_d3d);
}

int PaneCellRef::index() const
{
    return m_gl ? m_gl->m_paneIndex : m_d3d ? m_d3d->m_paneIndex : -1;
}

void PaneCellRef::setChecked(bool checked) const
{
    if (m_gl)
        m_gl->setChecked(checked);
    else if (m_d3d)
        m_d3d->setChecked(checked);
}

void PaneCellRef::select() const
{
    // Only the signal is emitted here; the selecting is left to whatever is connected to it.
    if (m_gl)
        emit m_gl->checked();
    else if (m_d3d)
        emit m_d3d->checked();
}

void PaneCellRef::setInfoText(const QString &text) const
{
    if (m_gl)
        m_gl->setInfoText(text);
    else if (m_d3d)
        m_d3d->setInfoText(text);
}

QString PaneCellRef::deviceId() const
{
    return m_gl ? m_gl->deviceId() : m_d3d ? m_d3d->deviceId() : QString();
}

void PaneCellRef::setDeviceId(const QString &id) const
{
    if (m_gl)
        m_gl->setDeviceId(id);
    else if (m_d3d)
        m_d3d->setDeviceId(id);
}

void PaneCellRef::setPause(bool pause) const
{
    if (m_gl)
        m_gl->setPause(pause);
    else if (m_d3d)
        m_d3d->setPause(pause);
}

bool PaneCellRef::isPause() const
{
    return m_gl ? m_gl->isPause() : m_d3d && m_d3d->isPause();
}

bool PaneCellRef::isPlaying() const
{
    return m_gl ? m_gl->isPlaying() : m_d3d && m_d3d->isPlaying();
}

void PaneCellRef::setStop(bool stop) const
{
    if (m_gl)
        m_gl->setStop(stop);
    else if (m_d3d)
        m_d3d->setStop(stop);
}

int PaneCellRef::displayMode() const
{
    // An empty handle reports the fill mode.
    return m_gl ? m_gl->m_aspectMode : m_d3d ? m_d3d->m_aspectMode : 3;
}

void PaneCellRef::setDisplayMode(int mode) const
{
    if (m_gl) {
        m_gl->m_aspectMode = mode;
        // The repaint shows the new mode without waiting for another frame, which matters while
        // the picture is paused.
        m_gl->update();
    } else if (m_d3d) {
        m_d3d->m_aspectMode = mode;
        m_d3d->update();
    }
}

void PaneCellRef::setRecordStatusVisible(bool on) const
{
    if (m_gl)
        m_gl->setRecordStatusVisible(on);
    else if (m_d3d)
        m_d3d->setRecordStatusVisible(on);
}
