#ifndef PAVOLEN_RENDER_D3DRENDER_H
#define PAVOLEN_RENDER_D3DRENDER_H

// The Direct3D 9 video surface of a live pane (render mode 1), drawn through
// the software surface device of platform/d3d9.
//
// There is no queue: DisplayYuvBuffer (also reached through FrameSink) draws
// each picture on the decode thread at once: stretch the decoder's planes
// into the back buffer (through a copy in an off-screen YV12 or NV12 surface
// sized to the picture while the motion grid is burnt in), draw the border,
// present. Present hands the picture to the widget, whose paint
// shows it while the pane plays ("paint-on-screen"); before the first picture
// and after a stop the widget paints its own border.
//
// A one-second timer shows the wait spinner when no picture came for more
// than 6 s. No render time-out is reported and no snapshot is written.
//
// Threads: DisplayYuvBuffer runs on a decode thread; everything else on the
// GUI thread. m_d3dLock (recursive) is held around every use of the device:
// creation, the whole drawing of a picture, the clear in setStop, release.
// The overlay members and m_checked are written on the GUI thread and read
// while drawing (the masks from the copy their edits publish); a change
// shows from the next picture on.

#include "analysisoverlay.h"
#include "d3d9.h"
#include "dragrect.h"
#include "framesink.h"
#include "maskoverlay.h"
#include "renderlayout.h"
#include "renderwait.h"

#include <QPoint>
#include <QRecursiveMutex>
#include <QWidget>

#include <atomic>
#include <memory>
#include <string>

class QTimer;

class D3DRender : public QWidget, public FrameSink, public DragRectOverlay, public AnalysisOverlay,
                  public MaskGridOverlay
{
    Q_OBJECT
public:
    // DisplayYuvBuffer results.
    enum Result { Drawn = 0, Stopped = -1, NoSurface = -2, LockFailed = -3, NoDevice = -4, DeviceLost = -5 };

    explicit D3DRender(QWidget *parent = nullptr);
    ~D3DRender() override;

    // Decode thread: draws one picture; a Result.
    int DisplayYuvBuffer(const YuvFrame *frame, int yuvStyle, const ZoomState *zoom);
    // FrameSink: DisplayYuvBuffer with the record's zoom state.
    void pushYuvFrame(const YuvFrame *frame, int planeLayout, const ZoomState *zoom) override;

    void setStop(bool stop);
    bool isStopped() const { return m_stopped; }
    // Repaints only when stopped or while the spinner shows; otherwise the
    // next picture draws the new border.
    void setChecked(bool checked);
    int isChecked() const { return m_checked; }
    void showWaiting();
    void hideWaiting();
    bool isWaitingHidden() const;
    // Accepted and never served by this renderer. Always true.
    bool capturePicture(const char *path);
    void setDisplayRect(int left, int top, int right, int bottom);


    // True while presented pictures are shown instead of the Qt painting
    // (from the first picture of a run until the stop).
    bool isPaintOnScreen() const { return m_firstFrameShown; }
    // Where the last picture went in back-buffer pixels.
    renderlayout::D3DRect displayRect() const;
    // Lock failures tolerated before the device is rebuilt (125, then +50
    // after every rebuild).
    int lockFailBudget() const;
    // The picture last presented to this widget (null before the first).
    QImage presentedImage() const;
    // Size of the last picture drawn (empty before the first).
    QSize frameSize() const;
    // Pictures presented since construction (diagnostics and benchmarks).
    quint64 framesDrawn() const { return m_framesDrawn; }

    // Written directly by the owner.
    int m_paneIndex = -1;
    int m_aspectMode = 3;      // 3 fill the pane, 4 keep the proportions (see renderlayout.h)
    float m_zoomFactor = 1.0f;
    // Electronic zoom: present only the zoom rectangle. Set on the GUI thread,
    // read by the decoding thread that presents each picture.
    std::atomic<bool> m_bEelectZoom{false};

signals:
    void captured(char *path);
    void renderTimeout(int index);

protected:
    int initD3D(d3d9::HWND window, int width, int height, int yuvStyle);
    int releaseD3D();
    void setDisplayMode(int frameWidth, int frameHeight, int mode);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QPaintEngine *paintEngine() const override;

    // Read by the pane classes.
    std::atomic<bool> m_stopped{true};
    std::atomic<int> m_checked{0};
    std::atomic<bool> m_firstFrameShown{false};
    std::atomic<int> m_widgetWidth{0};
    std::atomic<int> m_widgetHeight{0};
    // For the playback renderer: the spinner stays hidden while paused.
    std::atomic<bool> m_paused{false};
    std::atomic<qint64> m_lastFrameTime{0};

    // Analysis shapes, masks and motion grid (d3drender_overlays.cpp).
    QSize overlayWidgetSize() const override;
    MaskGeometry maskGeometry() const override;
    void maskRefreshWanted() override;

private slots:
    void onCheckWiatTimer();

private:
    void drawBorder(int width, int height);
    void drawDragRect(int width, int height, QPoint from, QPoint to);
    // With the device lock held, on the decode thread.
    void burnMotionGrid(uint8_t *bits, int pitch, int width, int height, bool threePlanes) const;
    void drawShapeOverlays(int width, int height);

    mutable QRecursiveMutex m_d3dLock;
    bool m_deviceMade = false;
    std::unique_ptr<d3d9::IDirect3D9> m_d3d;
    std::unique_ptr<d3d9::IDirect3DDevice9> m_device;
    std::unique_ptr<d3d9::IDirect3DSurface9> m_surface;
    std::unique_ptr<d3d9::ID3DXLine> m_line;
    d3d9::D3DPRESENT_PARAMETERS m_presentParams;
    std::shared_ptr<d3d9::PresentTarget> m_target;
    d3d9::HWND m_hwnd = nullptr;

    renderlayout::D3DRect m_displayRect;
    QPointF m_borderVertices[5];

    bool m_snapshotPending = false;
    std::string m_snapshotPath;

    WaitSpinner m_wait;
    QTimer *m_waitTimer = nullptr;

    int m_lockFailBudget = 125;
    int m_lockFailCount = 0;
    int m_deviceLostCount = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_surfaceStyle = 1;
    std::atomic<quint64> m_framesDrawn{0};
};

#endif // PAVOLEN_RENDER_D3DRENDER_H
