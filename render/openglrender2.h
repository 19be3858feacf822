#ifndef PAVOLEN_RENDER_OPENGLRENDER2_H
#define PAVOLEN_RENDER_OPENGLRENDER2_H

// The OpenGL video surface of a playback cell (render mode 0).
//
// The live renderer's queue, GL surface, shader and upload, with what a
// replay needs on top: pause (pictures are refused and the last one stays),
// a no-frame check that the owner switches off while the replay is paused
// (spinner after 10 s, renderTimeout(m_paneIndex) once after 15 s), a
// snapshot handed to the owner as the picture's bytes, and one line of info
// text. Two-plane pictures are drawn with their luma lowered by 0.063.
//
// The player-device layer reaches it as a ReplayRender: draw() on the decode
// thread, the rest on the GUI thread. The owner paces the painting (the cell
// grid repaints every 40 ms).

#include "openglrender.h"
#include "replayrender.h"

class QLabel;

class OpenglRender2 : public OpenglRender, public ReplayRender
{
    Q_OBJECT
public:
    static constexpr quint64 kRenderTimeoutMs = 15000;

    explicit OpenglRender2(QWidget *parent = nullptr);
    ~OpenglRender2() override;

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
    bool isTimeoutCheckOn() const { return m_timeoutCheck; }
    QString deviceId() const { return QString::fromStdString(m_deviceId); }
    void setDeviceId(const QString &id) { m_deviceId = id.toStdString(); }
    void setInfoText(const QString &text);
    QString infoText() const;

    // Written directly by the owning window.
    std::string m_deviceId;

signals:
    void mouseDoubleClick();
    // A snapshot: the picture packed without row padding (Y, then V and U
    // or the UV pairs), the decoder's line sizes, the plane layout. The
    // pointers stay valid while the signal is delivered.
    void captured(char *path, int width, int height, int *pLineSize, int frame_format, char *data, int size);

protected:
    void paintGL() override;
    void logContextStrings() override;
    void logProgramSetup(bool programExists) override;
    bool saveSnapshot(const FrameBuffer &buffer) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLabel *m_infoLabel = nullptr;
    FrameBuffer m_snapshot;
    std::string m_capturedPath;
    bool m_capturePending = false;
};

#endif // PAVOLEN_RENDER_OPENGLRENDER2_H
