/*
 * Puts one interface over two video view classes, so a page need not know which renderer draws its
 * picture. The constructor creates exactly one view and leaves the other pointer null; the methods
 * then pick the view by testing m_gl. A later change of renderMode therefore does not affect an
 * existing preview.
 */
#include "mediapreview.h"

#include "hrx_videoview_rmcfg.h"
#include "rendermode.h"

MediaPreview::MediaPreview(QWidget *page, int channel, int paneIndex)
{
    if (renderMode == RenderModeD3D9) {
        m_d3d = new HRX_VideoView_RmCfg_D3D(page, channel);
        m_d3d->m_paneIndex = paneIndex;
    } else {
        m_gl = new HRX_VideoView_RmCfg(page, channel);
        m_gl->m_paneIndex = paneIndex;
    }
}

QWidget *MediaPreview::widget() const
{
    return m_gl ? static_cast<QWidget *>(m_gl) : static_cast<QWidget *>(m_d3d);
}

// A start while playing is ignored, even for another slot; switching slots needs a stop first.
void MediaPreview::start(DeviceCapability *record, int slot)
{
    if (!record || isPlaying())
        return;
    if (m_gl)
        m_gl->startVideo(record, slot);
    else
        m_d3d->startVideo(record, slot);
}

void MediaPreview::stop(DeviceCapability *record, int slot)
{
    if (!record || !isPlaying())
        return;
    if (m_gl)
        m_gl->stopVideo(record, slot);
    else
        m_d3d->stopVideo(record, slot);
}

bool MediaPreview::isPlaying() const
{
    return m_gl ? m_gl->isPlaying() : m_d3d->isPlaying();
}

bool MediaPreview::isOpen() const
{
    return m_gl ? m_gl->hasStream() : m_d3d->hasStream();
}

bool MediaPreview::isFullScreen() const
{
    return m_gl ? m_gl->isFullScreen() : m_d3d->isFullScreen();
}

void MediaPreview::setStop(bool stop)
{
    if (m_gl)
        m_gl->setStop(stop);
    else
        m_d3d->setStop(stop);
}

// Does nothing for the Direct3D view, so a page can call it from its timer without checking the
// renderer.
void MediaPreview::repaint()
{
    if (m_gl && m_gl->isPlaying())
        m_gl->update();
}

int MediaPreview::frameWidth() const
{
    return m_gl ? m_gl->frameWidth() : m_d3d->frameWidth();
}

int MediaPreview::frameHeight() const
{
    return m_gl ? m_gl->frameHeight() : m_d3d->frameHeight();
}

MaskGridOverlay *MediaPreview::masks() const
{
    return m_gl ? static_cast<MaskGridOverlay *>(m_gl) : static_cast<MaskGridOverlay *>(m_d3d);
}
