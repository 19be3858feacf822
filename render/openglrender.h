#ifndef PAVOLEN_RENDER_OPENGLRENDER_H
#define PAVOLEN_RENDER_OPENGLRENDER_H

// The OpenGL video surface of a live pane (render mode 0).
//
// The renderer draws through a GlSurface: its own, filling it, or one that
// an owner shares among many renderers (the live grid, setSharedSurface);
// the surface calls initializeGL, resizeGL and paintGL with the renderer's
// rectangle set, and the overlays are painted into the GL picture.
//
// Decoded pictures arrive on the player's decode thread (pushYuvFrame, also
// reached through FrameSink) and are copied into a queue of three
// FrameBuffers; every paint draws the oldest waiting picture with a
// three-texture YUV shader. The owner paces painting by calling update()
// on the renderer or its surface (the live grid repaints its shared surface
// every 40 ms); one paint draws at most one picture.
//
// A started pane shows the wait spinner until its first picture, and again
// when no picture was drawn for more than 10 s; the first such silence after
// a picture emits renderTimeout(m_paneIndex) once.
//
// Threads: pushYuvFrame runs on a decode thread; everything else, including
// the public members, belongs to the GUI thread. m_frameMutex guards the
// queue: every read or write of a queued buffer happens under it (the decode
// thread packs into a buffer of its own first and swaps it in under the
// lock), so a picture is never drawn or saved while it is being written.

#include "analysisoverlay.h"
#include "framebuffer.h"
#include "maskoverlay.h"
#include "dragrect.h"
#include "framesink.h"
#include "renderwait.h"

#include <QImage>
#include <QMutex>
#include <QOpenGLFunctions>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class GlSurface;
class QOpenGLContext;
class QSurfaceFormat;

class OpenglRender : public QWidget, protected QOpenGLFunctions, public FrameSink, public DragRectOverlay,
                     public AnalysisOverlay, public MaskGridOverlay
{
    Q_OBJECT
public:
    explicit OpenglRender(QWidget *parent = nullptr);
    ~OpenglRender() override;

    // Decode thread: queues a copy of the picture. Ignored while stopped,
    // before the GL setup, for a null frame or a Y line size below the width.
    void pushYuvFrame(const YuvFrame *frame, int yuvStyle);
    // FrameSink: the same (the zoom state is not used by this renderer).
    void pushYuvFrame(const YuvFrame *frame, int planeLayout, const ZoomState *zoom) override;

    // Stop: hides the spinner, forgets the picture size, discards waiting
    // pictures and paints black. Start: pictures are accepted again.
    void setStop(bool stop);
    bool isStopped() const { return m_stopped; }
    void setChecked(bool checked);
    int isChecked() const { return m_checked; }
    void showWaiting();
    void hideWaiting();
    bool isWaitingHidden() const;
    // The next drawn picture is saved to `path`: raw packed YUV when the path
    // contains "yuv", else an image (format from the file name), followed by
    // captured(path). Always true.
    bool capturePicture(const char *path);
    void setViewport(int x, int y, int w, int h);
    void setDisplayViewport(int frameWidth, int frameHeight, int mode);


    // Size of the picture drawn last (0 when stopped).
    int frameWidth() const { return m_frameWidth; }
    int frameHeight() const { return m_frameHeight; }
    // True once the shader program and textures exist.
    bool isGlReady() const { return m_glReady; }
    // Pictures drawn since construction (diagnostics and benchmarks).
    quint64 framesDrawn() const { return m_framesDrawn; }

    // Draws into `surface` (which the caller owns, placed under this
    // renderer) instead of a surface of its own; set before the first show.
    void setSharedSurface(GlSurface *surface);
    // Renders the surface and returns this renderer's part of it (null
    // before the GL setup).
    QImage grabFramebuffer();

    // Written directly by the owner.
    int m_paneIndex = -1;    // carried by renderTimeout
    int m_aspectMode = 3;    // 3 fill the pane, 4 keep the proportions (see renderlayout.h)
    float m_zoomFactor = 1.0f;

signals:
    void updateSurface();
    void checked();
    void captured(char *path);
    void renderTimeout(int index);

public slots:
    void cleanup();
    void onUpdate();

protected:
    // Called by the surface with its context current.
    virtual void initializeGL();
    virtual void resizeGL(int w, int h);
    virtual void paintGL();
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A left press edits the analysis shapes and selects the pane
    // (checked()) unless every shape is being drawn; a right press closes
    // the region; a double click discards the shapes being drawn. The pane
    // classes call these from their own handlers.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    // The playback renderer shows its own skin folder's spinner.
    void setWaitSkinFolder(const QString &folder) { m_wait.setSkinFolder(folder); }
    // The format asked of the renderer's own surface; before it is shown.
    void setSurfaceFormat(const QSurfaceFormat &format);
    // The lines written about the context (from initializeGL) and about the
    // program set-up (from setupGraphics, before the program is built or
    // found built already); the context is current.
    virtual void logContextStrings();
    virtual void logProgramSetup(bool programExists);
    // Writes each of the version, vendor and renderer strings the context
    // has, in its format (one %s), at log level 3.
    void writeContextStrings(const char *versionFormat, const char *vendorFormat, const char *rendererFormat);

    // Read by the pane classes.
    std::atomic<bool> m_stopped{true};
    int m_checked = 0;

    // For the playback renderer: pictures are refused and the last one stays
    // while paused; the silence report (spinner and renderTimeout) can be
    // switched off and comes after m_timeoutAfterMs; two-plane pictures
    // lower the luma by m_style0LumaOffset.
    std::atomic<bool> m_paused{false};
    bool m_timeoutCheck = true;
    quint64 m_timeoutAfterMs = 10000;
    float m_style0LumaOffset = 0.0f;
    qint64 m_lastFrameTime = 0;
    bool m_snapshotPending = false;
    std::string m_snapshotPath;
    // Handles a pending snapshot of the picture being drawn (queue lock
    // held); true when captured(path) is to be emitted.
    virtual bool saveSnapshot(const FrameBuffer &buffer);

    // Analysis shapes, masks and motion grid (openglrender_overlays.cpp).
    QSize overlayWidgetSize() const override;
    MaskGeometry maskGeometry() const override;
    void maskChanged() override;

private:
    friend class GlSurface;
    // The surface's context and its use.
    QOpenGLContext *context() const;
    void makeCurrent();
    void doneCurrent();
    // Called by the surface: sets up a new context or size, then paints
    // into `deviceRect` (surface pixels, y down) of a surface `surfaceHeight`
    // pixels high.
    void paintInSurface(const QRect &deviceRect, int surfaceHeight);

    void burnMotionGrid(FrameBuffer &buffer) const;
    // Draws the oldest waiting picture; tells whether the silence time-out
    // fell due and whether a snapshot was saved (signals go out later).
    void renderNextFrame(bool *timedOut, bool *saved);
    bool renderFrame(FrameBuffer &buffer);
    void uploadPlane(int unit, GLenum format, int w, int h, const uint8_t *pixels);
    void drawQuad();
    void paintOverlays();
    bool setupGraphics(int w, int h);
    GLuint createProgram(const char *vertexSource, const char *fragmentSource);
    // Deletes the vertex and pixel shaders made so far.
    void deleteShaders();
    GLuint loadShader(GLenum type, const char *source);
    void checkGlError(const char *name);
    // The buffer a new picture goes to; call with m_frameMutex held.
    std::shared_ptr<FrameBuffer> freeFrameBuffer() const;

    std::vector<std::shared_ptr<FrameBuffer>> m_frameQueue;
    QMutex m_frameMutex;
    QMutex m_stagingMutex;  // a pane moved between streams may briefly have two feeders
    FrameBuffer m_staging;  // the decode thread's packing buffer
    bool m_hasPicture = false; // the textures hold a picture (guarded by m_frameMutex)
    std::atomic<bool> m_glReady{false};

    QPointer<GlSurface> m_surface;
    GlSurface *m_ownSurface = nullptr;       // null with a shared surface
    QOpenGLContext *m_initializedFor = nullptr; // the context initializeGL ran for
    QSize m_glSize;                          // the size given to resizeGL last
    QPoint m_glOrigin;                       // the rectangle's lower left corner in GL pixels
    int m_surfaceWidth = 0;
    int m_surfaceHeight = 0;
    int m_setupWidth = 0;
    int m_setupHeight = 0;
    int m_yuvStyle = 1;
    int m_fullRange = 0; // the picture's levels span 0..255 (else 16..235)
    GLuint m_program = 0;
    GLuint m_vertexShader = 0;
    GLuint m_pixelShader = 0;
    GLint m_positionLocation = -1;
    GLint m_texCoordLocation = -1;
    GLint m_styleLocation = -1;
    GLint m_lumaOffsetLocation = -1;
    GLint m_fullRangeLocation = -1;
    GLint m_yLocation = -1;
    GLint m_uLocation = -1;
    GLint m_vLocation = -1;
    // Two sets of the Y, U and V textures, used in turn: a picture is never
    // uploaded into textures that the previous draw may still be reading,
    // so an upload never waits for the GL to finish that draw.
    static constexpr int kTextureSets = 2;
    GLuint m_textures[kTextureSets * 3] = {};
    QSize m_textureSizes[kTextureSets * 3];
    GLenum m_textureFormats[kTextureSets * 3] = {};
    int m_textureSet = 0; // the set holding the picture drawn last

    WaitSpinner m_wait;

    int m_frameWidth = 0;
    int m_frameHeight = 0;
    quint64 m_framesDrawn = 0;
};

#endif // PAVOLEN_RENDER_OPENGLRENDER_H
