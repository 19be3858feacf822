#ifndef PAVOLEN_REMOTECONFIG_MEDIA_MEDIAPREVIEW_H
#define PAVOLEN_REMOTECONFIG_MEDIA_MEDIAPREVIEW_H

#include <QWidget>

class HRX_VideoView_RmCfg;
class HRX_VideoView_RmCfg_D3D;
class MaskGridOverlay;
struct DeviceCapability;

// One live preview of a media page: the OpenGL view or its Direct3D twin,
// as renderMode chose when the page built it, behind one interface.
class MediaPreview
{
public:
    // The view is the page's child; pane index as the page's layout says.
    MediaPreview(QWidget *page, int channel, int paneIndex);

    QWidget *widget() const;
    // Start and stop on a stream slot of the page's record, only when the
    // view is (not) playing already; a null record does nothing.
    void start(DeviceCapability *record, int slot);
    void stop(DeviceCapability *record, int slot);
    bool isPlaying() const;
    // Open: the view holds a device stream.
    bool isOpen() const;
    bool isFullScreen() const;
    void setStop(bool stop);
    // The 40 ms repaint: OpenGL views that play only.
    void repaint();
    // The last picture's size (0 before the first).
    int frameWidth() const;
    int frameHeight() const;
    MaskGridOverlay *masks() const;

private:
    HRX_VideoView_RmCfg *m_gl = nullptr;
    HRX_VideoView_RmCfg_D3D *m_d3d = nullptr;
};

#endif
