#ifndef PAVOLEN_RENDER_HRX_VIDEOVIEW_RMCFG_H
#define PAVOLEN_RENDER_HRX_VIDEOVIEW_RMCFG_H

// The live previews of the configuration pages that draw on video (privacy
// masks, motion grid, detection shapes): HRX_VideoView_RmCfg on the OpenGL
// renderer and its twin HRX_VideoView_RmCfg_D3D on the Direct3D 9 renderer.
// A page makes the one renderMode selects, with itself as parent and event
// receiver. The view opens its stream itself from the page's capability
// record and shares it with every view of the same slot of that record
// (rmcfgpreview.h); painting and the overlays are the renderer's.
//
// Events posted to the page: 1016 when the mouse enters (data 1) or leaves
// (data 0) the view, 1017 when the view leaves full screen.

#include "d3drender.h"
#include "openglrender.h"
#include "rmcfgpreview.h"

struct DeviceCapability;

class HRX_VideoView_RmCfg : public OpenglRender
{
    Q_OBJECT
public:
    HRX_VideoView_RmCfg(QObject *receiver, int channel);
    ~HRX_VideoView_RmCfg() override;

    int startVideo(DeviceCapability *record, int index);
    int stopVideo(DeviceCapability *record, int index);
    bool isPlaying() const { return m_preview.isPlaying(); }
    bool hasStream() const { return m_preview.hasStream(); }
    bool isFullScreen() const { return m_preview.isFullScreen(); }
    const RmCfgPreview &preview() const { return m_preview; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    RmCfgPreview m_preview;
};

class HRX_VideoView_RmCfg_D3D : public D3DRender
{
    Q_OBJECT
public:
    HRX_VideoView_RmCfg_D3D(QObject *receiver, int channel);
    ~HRX_VideoView_RmCfg_D3D() override;

    int startVideo(DeviceCapability *record, int index);
    int stopVideo(DeviceCapability *record, int index);
    bool isPlaying() const { return m_preview.isPlaying(); }
    bool hasStream() const { return m_preview.hasStream(); }
    bool isFullScreen() const { return m_preview.isFullScreen(); }
    int frameWidth() const { return frameSize().width(); }
    int frameHeight() const { return frameSize().height(); }
    const RmCfgPreview &preview() const { return m_preview; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    RmCfgPreview m_preview;
};

#endif // PAVOLEN_RENDER_HRX_VIDEOVIEW_RMCFG_H
