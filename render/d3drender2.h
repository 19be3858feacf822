#ifndef PAVOLEN_RENDER_D3DRENDER2_H
#define PAVOLEN_RENDER_D3DRENDER2_H

// The Direct3D 9 video surface of a playback cell (render mode 1).
//
// The live renderer's device, surface and drawing on the decode thread, with
// what a replay needs on top: pause (pictures are not drawn; the first one
// of a pause asks for the pause picture, which then stands for the cell), a
// snapshot handed to the owner as the picture's bytes, the device's zoom
// rectangle presented while electronic zoom is on, and the info text that
// the cell class shows. No renderTimeout: the spinner shows after 6 s
// without a picture.
//
// The player-device layer reaches it as a ReplayRender: draw() on the decode
// thread, the rest on the GUI thread.

#include "d3drender.h"
#include "framebuffer.h"
#include "replayrender.h"

#include <QPixmap>

class D3DRender2 : public D3DRender, public ReplayRender
{
    Q_OBJECT
public:
    explicit D3DRender2(QWidget *parent = nullptr);
    ~D3DRender2() override;

    // Decode thread: D3DRender's results (0 drawn, -1 stopped, -2 paused or
    // no surface, -3 lock failed, -4 no device, -5 device lost).
    int DisplayYuvBuffer(const YuvFrame *frame, int yuvStyle, const ZoomState *zoom);
    void pushYuvFrame(const YuvFrame *frame, int planeLayout, const ZoomState *zoom) override;

    // ReplayRender.
    void draw(const YuvFrame *frame, int yuvStyle, const ReplayZoomInfo *zoom) override;
    void capturePicture(const QString &path) override;
    bool capturePicture(const char *path);
    void setPause(bool pause) override;
    void setStop(bool stop) override;
    void setTimeoutCheck(bool on) override;
    bool isStopped() const override { return m_stopped; }
    void refresh() override { update(); }

    bool isPause() const { return m_paused; }
    bool isPlaying() const { return !m_stopped && !m_paused; }
    QString deviceId() const { return QString::fromStdString(m_deviceId); }
    void setDeviceId(const QString &id) { m_deviceId = id.toStdString(); }
    virtual void setInfoText(const QString &text) = 0;
    bool hasPausePicture() const { return !m_pausePicture.isNull(); }

    // Written directly by the owner and the grid.
    std::string m_deviceId;
    int m_registryKind = -1; // 0 local playback, 1 remote playback

signals:
    void checked();
    void mouseDoubleClick();
    // Emitted on the GUI thread; the pointers stay valid while the signal
    // is delivered.
    void captured(char *path, int width, int height, int *pLineSize, int frame_format, char *data, int size);
    // The first picture of a pause arrived (decode thread).
    void savePausePictue();

public slots:
    void onSavePausePicture();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void saveSnapshot(const YuvFrame *frame);

    std::atomic<bool> m_timeoutCheck{true};
    std::atomic<bool> m_pausePictureRequested{false};
    std::atomic<bool> m_snapshotPending2{false};
    QPixmap m_pausePicture;
    FrameBuffer m_snapshotBuffer;
    std::string m_snapshotPath2;
};

#endif // PAVOLEN_RENDER_D3DRENDER2_H
