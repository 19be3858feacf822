/*
 * Shows decoded YUV pictures in a widget by uploading their planes as textures and letting a
 * shader turn them into RGB. pushYuvFrame fills a small ring of buffers on the decode thread; the
 * GUI thread empties it from the front, one picture per paint. Painting is indirect: paintEvent
 * asks the GlSurface to update, and paintInSurface then prepares the context and size before
 * calling paintGL, which draws the picture and then the overlays. setupGraphics has to succeed
 * before pictures are accepted, and cleanup undoes it. m_stopped, m_paused and m_glReady are
 * atomics shared by both threads, while the ring and m_hasPicture are used under m_frameMutex.
 */
#include "openglrender.h"

#include "glsurface.h"
#include "logger.h"
#include "lumeno.h"
#include "renderclock.h"
#include "renderlayout.h"
#include "renderwait.h"

#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QSurfaceFormat>

#include <algorithm>
#include <cstdio>

namespace {

// Number of slots in the ring. Once all of them wait, a further picture replaces the newest one,
// so this also bounds how far the display can lag behind the decoder.
constexpr int kQueueLength = 3;
// Silence before the spinner appears. The renderTimeout signal has its own limit,
// m_timeoutAfterMs, so changing one leaves the other as it was.
constexpr quint64 kSilenceMs = 10000;

// Positions pass through untransformed: the quad fills the viewport, so aspect ratio and zoom come
// entirely from the rectangle given to glViewport.
const char kVertexShader[] = "attribute vec4 vPosition;\n"
                             "attribute vec2 textureCoords;\n"
                             "varying vec2 tc;\n"
                             "void main()\n"
                             "{\n"
                             "    gl_Position = vPosition;\n"
                             "    tc = textureCoords;\n"
                             "}\n";

// Style 0 reads both chroma values from one texture, U from r and V from a; other styles read two
// textures. Video range example: Y 235 is 0.92157, less 0.0627451, times 1.1643836, gives 1.0, and
// Y 16 gives 0. mat3 takes its values column by column, so red is Y - 0.001 U + 1.402 V although
// the text looks like rows. The luma offset is subtracted after the range stretch.
const char kFragmentShader[] = "#ifdef GL_ES\n"
                               "precision highp float;\n"
                               "#else\n"
                               "#define highp\n"
                               "#define mediump\n"
                               "#define lowp\n"
                               "#endif\n"
                               "varying vec2 tc;\n"
                               "uniform sampler2D yTexture;\n"
                               "uniform sampler2D uTexture;\n"
                               "uniform sampler2D vTexture;\n"
                               "uniform int iYuvStyle;\n"
                               "uniform float fLumaOffset;\n"
                               "uniform int iFullRange;\n"
                               "void main()\n"
                               "{\n"
                               "    vec3 yuv;\n"
                               "    yuv.x = texture2D(yTexture, tc).r;\n"
                               "    if (iYuvStyle == 0) {\n"
                               "        yuv.y = texture2D(uTexture, tc).r - 0.5;\n"
                               "        yuv.z = texture2D(uTexture, tc).a - 0.5;\n"
                               "    } else {\n"
                               "        yuv.y = texture2D(uTexture, tc).r - 0.5;\n"
                               "        yuv.z = texture2D(vTexture, tc).r - 0.5;\n"
                               "    }\n"
                               // Video range (Y 16..235, chroma 16..240) is
                               // stretched to 0..255 as the software renderer does.
                               "    if (iFullRange == 0) {\n"
                               "        yuv.x = (yuv.x - 0.0627451) * 1.1643836;\n"
                               "        yuv.yz *= 1.1383929;\n"
                               "    }\n"
                               "    if (iYuvStyle == 0)\n"
                               "        yuv.x -= fLumaOffset;\n"
                               "    vec3 rgb = mat3(1.0, 1.0, 1.0,\n"
                               "                    -0.001, -0.3441, 1.772,\n"
                               "                    1.402, -0.7141, 0.001) * yuv;\n"
                               "    gl_FragColor = vec4(rgb, 1.0);\n"
                               "}\n";

// Triangle strip order: top left, bottom left, top right, bottom right. kTexCoords must list its
// corners in the same order.
const GLfloat kVertices[] = {-1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f, -1.0f};
// The top corners get 0 in the second coordinate because the first row uploaded, the top of the
// picture, lies at texture coordinate 0. Swapping the values would turn the picture upside down.
const GLfloat kTexCoords[] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f};

} // namespace

// Starts with a surface of its own, which setSharedSurface can later replace. The ring is filled
// here because renderNextFrame and freeFrameBuffer call front() and back() without checking for an
// empty queue.
OpenglRender::OpenglRender(QWidget *parent) : QWidget(parent), m_wait(this)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_MouseTracking);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, Qt::black);
    setPalette(palette);
    setStyleSheet(QStringLiteral("QOpenGLWidget {border:0px solid red}"));
    // Under the spinner and the owner's overlays.
    m_ownSurface = new GlSurface(this);
    m_ownSurface->lower();
    m_surface = m_ownSurface;
    m_surface->attach(this);
    for (int i = 0; i < kQueueLength; ++i)
        m_frameQueue.push_back(std::make_shared<FrameBuffer>());
}

// m_surface is a QPointer, so it reads as null when the surface was destroyed first, and the
// detach is then skipped.
OpenglRender::~OpenglRender()
{
    // The surface outlives this object's part (it is a child, or the
    // owner's): release the GL objects while this part exists.
    if (m_surface)
        m_surface->detach(this);
}

void OpenglRender::setSharedSurface(GlSurface *surface)
{
    // Null or the surface already in use changes nothing. The old surface is detached before it is
    // deleted, while both it and this renderer are still whole.
    if (!surface || surface == m_surface)
        return;
    m_surface->detach(this);
    delete m_ownSurface;
    m_ownSurface = nullptr;
    m_surface = surface;
    m_surface->attach(this);
    // The surface below shows through: nothing may paint over it.
    setAutoFillBackground(false);
}

QImage OpenglRender::grabFramebuffer()
{
    if (!m_surface)
        return QImage();
    const QImage whole = m_surface->grabFramebuffer();
    // An own surface covers just this widget, so its whole image is the answer. A shared one also
    // shows other renderers, so this pane's rectangle is cut out.
    return m_ownSurface ? whole : whole.copy(m_surface->deviceRect(this));
}

QOpenGLContext *OpenglRender::context() const
{
    return m_surface ? m_surface->context() : nullptr;
}

void OpenglRender::makeCurrent()
{
    if (m_surface)
        m_surface->makeCurrent();
}

void OpenglRender::doneCurrent()
{
    if (m_surface)
        m_surface->doneCurrent();
}

// ---- Decode thread ----

void OpenglRender::pushYuvFrame(const YuvFrame *frame, int yuvStyle)
{
    // Cheap refusal before any lock is taken. These flags are written on the GUI thread and read
    // here on the decode thread, which is why they are atomics.
    if (!m_glReady || m_stopped || m_paused || !frame)
        return;
    // Held for the whole push, so two feeders cannot pack into m_staging at once. Painting takes
    // just m_frameMutex and therefore does not wait while a picture is being packed.
    QMutexLocker staging(&m_stagingMutex);
    // Pack into the thread's own buffer, then swap it into the queue under
    // the queue lock: the queued buffers are only touched under that lock.
    if (!packYuvFrame(frame, yuvStyle, m_staging))
        return;
    QMutexLocker lock(&m_frameMutex);
    // Checked again because setStop may have run during packing. It sets the flag before it takes
    // this lock, so either the flag is seen here or the picture is already queued and setStop
    // discards it.
    if (m_stopped)
        return;
    const std::shared_ptr<FrameBuffer> target = freeFrameBuffer();
    // Swapping exchanges the storage without copying pixels, which keeps the time under the lock
    // short. m_staging receives the slot's old storage and can reuse it for the next picture.
    target->data.swap(m_staging.data);
    target->yuvStyle = m_staging.yuvStyle;
    target->fullRange = m_staging.fullRange;
    target->width = m_staging.width;
    target->height = m_staging.height;
    std::copy(std::begin(m_staging.lineSize), std::end(m_staging.lineSize), std::begin(target->lineSize));
    target->free = false;
}

void OpenglRender::pushYuvFrame(const YuvFrame *frame, int planeLayout, const ZoomState *)
{
    pushYuvFrame(frame, planeLayout);
}

std::shared_ptr<FrameBuffer> OpenglRender::freeFrameBuffer() const
{
    // Waiting slots come first, oldest at the front, and free ones follow, so the first free slot
    // continues the order of arrival. With pictures 1, 2, 3 waiting, picture 4 takes the place of
    // 3 and the ring holds 1, 2, 4.
    for (const auto &buffer : m_frameQueue) {
        if (buffer->free)
            return buffer;
    }
    return m_frameQueue.back(); // every slot waits: the newest picture is replaced
}

// ---- GUI thread ----

void OpenglRender::setStop(bool stop)
{
    // The flag must change before the queue is emptied below; otherwise a push could slip a
    // picture in after the flush and it would wait there until the next start. The flush runs on
    // starting too, so a restarted pane begins with an empty queue and no old picture.
    m_stopped = stop;
    if (stop) {
        m_wait.stop();
        m_frameWidth = 0;
        m_frameHeight = 0;
    }
    {
        QMutexLocker lock(&m_frameMutex);
        for (const auto &buffer : m_frameQueue)
            buffer->free = true;
        m_hasPicture = false;
    }
    update();
}

void OpenglRender::setChecked(bool checked)
{
    m_checked = checked ? 1 : 0;
    update();
}

void OpenglRender::showWaiting()
{
    if (m_wait.isHidden())
        m_wait.start();
}

void OpenglRender::hideWaiting()
{
    m_wait.stop();
}

bool OpenglRender::isWaitingHidden() const
{
    return m_wait.isHidden();
}

bool OpenglRender::capturePicture(const char *path)
{
    // This just records the request; renderFrame carries it out with the next new picture. While
    // the pane is paused or the queue is empty the request stays pending, and a second call before
    // then replaces the path. A null path is stored as an empty string.
    m_snapshotPath = path ? path : "";
    m_snapshotPending = true;
    return true;
}

void OpenglRender::setViewport(int x, int y, int w, int h)
{
    // Relative to this renderer's rectangle on the surface; the surface
    // keeps the scissor box on that rectangle.
    glViewport(m_glOrigin.x() + x, m_glOrigin.y() + y, w, h);
}

void OpenglRender::setDisplayViewport(int frameWidth, int frameHeight, int mode)
{
    QRect viewport;
    // When glViewport in renderlayout returns false, the viewport set earlier stays in force.
    if (renderlayout::glViewport(m_surfaceWidth, m_surfaceHeight, frameWidth, frameHeight, mode, m_zoomFactor,
                                 &viewport))
        setViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
}


void OpenglRender::onUpdate()
{
    if (!m_stopped)
        update();
}


// ---- GL setup ----

void OpenglRender::initializeGL()
{
    initializeOpenGLFunctions();
    logContextStrings();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OpenglRender::logContextStrings()
{
    writeContextStrings("GL_VERSION:%s.", "GL_VENDOR:%s.", "GL_RENDERER:%s.");
}

void OpenglRender::writeContextStrings(const char *versionFormat, const char *vendorFormat, const char *rendererFormat)
{
    const struct {
        GLenum name;
        const char *format;
    } strings[] = {{GL_VERSION, versionFormat}, {GL_VENDOR, vendorFormat}, {GL_RENDERER, rendererFormat}};
    for (const auto &s : strings) {
        // glGetString returns null when it fails, and null must not reach a %s, so such a string
        // is left out of the log.
        if (const GLubyte *text = glGetString(s.name))
            writeLog(3, s.format, reinterpret_cast<const char *>(text));
    }
}

void OpenglRender::logProgramSetup(bool programExists)
{
    if (programExists)
        writeLog(3, "setupGraphics:m_program already exists");
}

void OpenglRender::setSurfaceFormat(const QSurfaceFormat &format)
{
    // With a shared surface this does nothing, as the format is then the surface owner's matter.
    if (m_ownSurface)
        m_ownSurface->setFormat(format);
}

void OpenglRender::resizeGL(int w, int h)
{
    m_surfaceWidth = w - 1;
    m_surfaceHeight = h - 1;
    setupGraphics(w, h);
    if (!m_glReady)
        setViewport(0, 0, w, h);
}

bool OpenglRender::setupGraphics(int w, int h)
{
    logProgramSetup(m_program != 0);
    // resizeGL calls this for each new size, but the program and textures do not depend on the
    // size, so they are built once per set-up.
    if (m_program)
        return true;
    m_setupWidth = w;
    m_setupHeight = h;
    m_program = createProgram(kVertexShader, kFragmentShader);
    if (!m_program) {
        writeLog(3, "setupGraphics:m_program createProgram failed");
        return false;
    }
    m_positionLocation = glGetAttribLocation(m_program, "vPosition");
    m_texCoordLocation = glGetAttribLocation(m_program, "textureCoords");
    checkGlError("glGetAttribLocation");
    m_styleLocation = glGetUniformLocation(m_program, "iYuvStyle");
    m_lumaOffsetLocation = glGetUniformLocation(m_program, "fLumaOffset");
    m_fullRangeLocation = glGetUniformLocation(m_program, "iFullRange");
    m_yLocation = glGetUniformLocation(m_program, "yTexture");
    m_uLocation = glGetUniformLocation(m_program, "uTexture");
    m_vLocation = glGetUniformLocation(m_program, "vTexture");
    glGenTextures(kTextureSets * 3, m_textures);
    for (GLuint texture : m_textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        checkGlError("glBindTexture");
        // OpenGL ES 2 needs edge clamping for textures whose sides are not powers of two. It also
        // keeps the linear filter from blending in the opposite edge of the picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        checkGlError("glTexParameteri-1");
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        checkGlError("glTexParameteri-2");
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        checkGlError("glTexParameteri-3");
        // The default minifying filter expects mipmaps. None are made here, and without this line
        // the textures would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        checkGlError("glTexParameteri-4");
    }
    // The new texture names have no storage yet. An invalid size matches no picture, so
    // uploadPlane allocates with glTexImage2D first instead of calling glTexSubImage2D on an empty
    // texture.
    for (QSize &size : m_textureSizes)
        size = QSize();
    // Set last, since the decode thread starts queueing pictures as soon as it sees this flag.
    m_glReady = true;
    return true;
}

// Returns the linked program, or 0 with nothing left allocated. On success the two shaders stay in
// their members until cleanup.
GLuint OpenglRender::createProgram(const char *vertexSource, const char *fragmentSource)
{
    // A failed set-up is tried again at the next paint: the shaders made so
    // far go, so the retry does not leave them behind.
    deleteShaders();
    m_vertexShader = loadShader(GL_VERTEX_SHADER, vertexSource);
    if (!m_vertexShader) {
        writeLog(3, "createProgram:loadShader m_vertexShader GL_VERTEX_SHADER failed");
        return 0;
    }
    m_pixelShader = loadShader(GL_FRAGMENT_SHADER, fragmentSource);
    if (!m_pixelShader) {
        writeLog(3, "createProgram:loadShader m_pixelShader GL_FRAGMENT_SHADER failed");
        deleteShaders();
        return 0;
    }
    GLuint program = glCreateProgram();
    if (!program) {
        writeLog(3, "createProgram:glCreateProgram program failed");
        deleteShaders();
        return 0;
    }
    glAttachShader(program, m_vertexShader);
    checkGlError("glAttachShader");
    glAttachShader(program, m_pixelShader);
    checkGlError("glAttachShader");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glDeleteProgram(program);
        program = 0;
        deleteShaders();
    }
    return program;
}

void OpenglRender::deleteShaders()
{
    // Zeroing each name allows repeated calls: a second one finds nothing to delete.
    for (GLuint *name : {&m_vertexShader, &m_pixelShader}) {
        if (*name)
            glDeleteShader(*name);
        *name = 0;
    }
}

GLuint OpenglRender::loadShader(GLenum type, const char *source)
{
    GLuint shader = glCreateShader(type);
    if (!shader) {
        writeLog(3, "glCreateShader:loadShader shaderType %d failed", int(type));
        return 0;
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void OpenglRender::checkGlError(const char *name)
{
    // glGetError hands out one recorded error per call. Looping until none is left keeps an old
    // error from being blamed on a later call.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        qDebug("after %s() glError (0x%x)", name, error);
}

void OpenglRender::cleanup()
{
    m_stopped = true;
    m_frameWidth = 0;
    m_frameHeight = 0;
    // Forgetting the context makes the next paintInSurface run initializeGL and resizeGL again,
    // even if a new context happens to get the same address as the old one. It stands before the
    // early return so that it also happens when the set-up never finished. The pane is left
    // stopped until setStop(false).
    m_initializedFor = nullptr;
    if (!m_glReady)
        return;
    // The context is going away (destruction, or a new top-level window):
    // it is not current by itself when it says so.
    makeCurrent();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDeleteTextures(kTextureSets * 3, m_textures);
    std::fill(std::begin(m_textures), std::end(m_textures), 0u);
    m_glReady = false;
    // Shaders still attached to a program are merely marked for deletion; they go when the program
    // itself is deleted just below.
    deleteShaders();
    if (m_program)
        glDeleteProgram(m_program);
    m_program = 0;
    m_hasPicture = false;
    doneCurrent();
}

// ---- Painting ----

// A GL surface repaints only when asked itself: a repaint of this widget
// (update(), the owner's pacing) is one of the surface, which draws every
// renderer on it once.
void OpenglRender::paintEvent(QPaintEvent *)
{
    if (m_surface)
        m_surface->update();
}

void OpenglRender::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A shared surface keeps the geometry its owner gave it.
    if (m_ownSurface)
        m_ownSurface->setGeometry(rect());
}

void OpenglRender::paintInSurface(const QRect &deviceRect, int surfaceHeight)
{
    // Qt counts y downwards from the top and GL upwards from the bottom. On a surface 600 pixels
    // high, a rectangle at y 100 with height 200 gets the GL origin 600 - 100 - 200 = 300.
    m_glOrigin = QPoint(deviceRect.x(), surfaceHeight - deviceRect.y() - deviceRect.height());
    // A new context (first show, or the pane moved into another window) or
    // a new size: what the widget's own context would have been told.
    if (m_initializedFor != context()) {
        initializeGL();
        m_initializedFor = context();
        // An invalid size differs from that of a real pane, so resizeGL runs below and builds the
        // program and textures in the new context even when the size is unchanged.
        m_glSize = QSize();
    }
    if (m_glSize != deviceRect.size()) {
        m_glSize = deviceRect.size();
        resizeGL(deviceRect.width(), deviceRect.height());
    }
    if (m_glReady)
        paintGL();
}

void OpenglRender::paintGL()
{
    bool timedOut = false;
    bool saved = false;
    if (m_stopped) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (m_paused) {
        // The last picture stays; nothing new is taken from the queue.
        QMutexLocker lock(&m_frameMutex);
        if (m_hasPicture)
            drawQuad();
    } else {
        renderNextFrame(&timedOut, &saved);
    }
    paintOverlays();
    // Signals go out after the queue lock is released: a slot may stop the pane.
    if (saved)
        emit captured(&m_snapshotPath[0]);
    if (timedOut)
        emit renderTimeout(m_paneIndex);
}

void OpenglRender::renderNextFrame(bool *timedOut, bool *saved)
{
    const qint64 now = renderclock::nowMs();
    const quint64 elapsed = quint64(now - m_lastFrameTime);
    // Held until the picture is uploaded and drawn, so a push has to wait that long before it can
    // swap a new picture in.
    QMutexLocker lock(&m_frameMutex);
    const std::shared_ptr<FrameBuffer> front = m_frameQueue.front();
    if (front->free) {
        // The comparison is strict: 10000 ms of silence does nothing, 10001 ms starts the spinner.
        // The isHidden test keeps later paints from starting it again.
        if (m_timeoutCheck && m_wait.isHidden() && elapsed > kSilenceMs)
            m_wait.start();
        // Clearing m_lastFrameTime is what limits the report to one per silence: zero fails this
        // test until another picture is drawn and sets the time again.
        if (m_timeoutCheck && m_lastFrameTime != 0 && elapsed > m_timeoutAfterMs) {
            m_lastFrameTime = 0;
            *timedOut = true;
        }
        // PartialUpdate keeps the picture, but overlays painted over it must
        // not pile up: draw the last picture again from its textures.
        if (m_hasPicture)
            drawQuad();
        return;
    }
    if (!m_wait.isHidden())
        m_wait.stop();
    m_lastFrameTime = now;
    *saved = renderFrame(*front);
    // The slot is freed after drawing because saveSnapshot refuses a free buffer. The rotation
    // then moves it behind the others: A, B, free becomes B, free, A, which keeps the waiting
    // slots in front for freeFrameBuffer.
    front->free = true;
    std::rotate(m_frameQueue.begin(), m_frameQueue.begin() + 1, m_frameQueue.end());
}

bool OpenglRender::renderFrame(FrameBuffer &buffer)
{
    setDisplayViewport(buffer.width, buffer.height, m_aspectMode);
    // The snapshot is taken before burnMotionGrid gets the buffer for writing, so the file holds
    // the picture as it was queued.
    const bool saved = m_snapshotPending && saveSnapshot(buffer);
    if (!m_glReady)
        return saved;
    m_yuvStyle = buffer.yuvStyle;
    m_fullRange = buffer.fullRange;
    m_frameWidth = buffer.width;
    m_frameHeight = buffer.height;
    burnMotionGrid(buffer);
    const int w = buffer.width, h = buffer.height;
    const uint8_t *data = buffer.data.data();
    // The rows are packed without padding. With the default alignment of 4, a row of 642 bytes
    // would be read as 644 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    m_textureSet = (m_textureSet + 1) % kTextureSets;
    // The planes where packYuvFrame put them: Y, then the U,V pairs, or V
    // and then U (halves rounded up).
    const int halfW = chromaWidth(w), halfH = chromaHeight(h);
    const size_t ySize = size_t(w) * size_t(h);
    uploadPlane(0, GL_LUMINANCE, w, h, data);
    if (m_yuvStyle == 0) {
        // One texel holds a U,V pair: U lands in luminance, which the shader reads as r, and V in
        // alpha.
        uploadPlane(1, GL_LUMINANCE_ALPHA, halfW, halfH, data + ySize);
    } else if (m_yuvStyle == 1 || m_yuvStyle == 2) {
        // V is stored before U, so U lies one chroma plane further on. For 640x480 the Y plane
        // takes 307200 bytes and each chroma plane 76800: V starts at 307200 and U at 384000.
        uploadPlane(1, GL_LUMINANCE, halfW, halfH, data + ySize + size_t(halfW) * size_t(halfH));
        uploadPlane(2, GL_LUMINANCE, halfW, halfH, data + ySize);
    }
    m_hasPicture = true;
    drawQuad();
    ++m_framesDrawn;
    return saved;
}

void OpenglRender::uploadPlane(int unit, GLenum format, int w, int h, const uint8_t *pixels)
{
    // Each set owns three neighbouring entries; unit 2 of set 1 is index 5. drawQuad uses the same
    // formula to find the textures again.
    const int index = m_textureSet * 3 + unit;
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, m_textures[index]);
    // The same size and format again: replace the pixels, keep the storage.
    const QSize size(w, h);
    if (m_textureSizes[index] == size && m_textureFormats[index] == format) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, format, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
        m_textureSizes[index] = size;
        m_textureFormats[index] = format;
    }
}

void OpenglRender::drawQuad()
{
    glClearColor(0, 0, 0, 0);
    // glClear ignores the viewport, so the bars beside a picture that does not fill the pane turn
    // black as well.
    glClear(GL_COLOR_BUFFER_BIT);
    // The viewport is worked out at each draw, so a changed aspect mode or zoom also shows when
    // the last picture is drawn again.
    if (m_frameWidth > 0)
        setDisplayViewport(m_frameWidth, m_frameHeight, m_aspectMode);
    glUseProgram(m_program);
    glVertexAttribPointer(GLuint(m_positionLocation), 2, GL_FLOAT, GL_FALSE, 0, kVertices);
    glEnableVertexAttribArray(GLuint(m_positionLocation));
    glVertexAttribPointer(GLuint(m_texCoordLocation), 2, GL_FLOAT, GL_FALSE, 0, kTexCoords);
    glEnableVertexAttribArray(GLuint(m_texCoordLocation));
    glUniform1i(m_styleLocation, m_yuvStyle);
    glUniform1f(m_lumaOffsetLocation, m_style0LumaOffset);
    glUniform1i(m_fullRangeLocation, m_fullRange);
    for (int unit = 0; unit < 3; ++unit) {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, m_textures[m_textureSet * 3 + unit]);
    }
    // A sampler uniform takes the number of a texture unit, not the name of a texture; the numbers
    // match the units bound in the loop above.
    glUniform1i(m_yLocation, 0);
    glUniform1i(m_uLocation, 1);
    glUniform1i(m_vLocation, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(GLuint(m_positionLocation));
    glDisableVertexAttribArray(GLuint(m_texCoordLocation));
    // Puts the unit and program back to their defaults for whatever draws next in this context,
    // such as the QPainter of paintOverlays.
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(0);
}

void OpenglRender::paintOverlays()
{
    QPoint dragStart, dragEnd;
    const bool dragRect = dragRectShown(&dragStart, &dragEnd);
    const std::vector<AnalysisStroke> shapes = analysisStrokes(size());
    const std::vector<QRect> masks = masksToDraw();
    // With nothing to show, no QPainter is opened on the surface at all.
    if (!m_checked && !dragRect && shapes.empty() && masks.empty())
        return;
    // QPainter draws over the whole surface: move it to this rectangle.
    QPainter painter(m_surface);
    // The renderer and the surface need not be parent and child, so both positions are taken
    // relative to their common window and subtracted.
    painter.translate(mapTo(window(), QPoint()) - m_surface->mapTo(window(), QPoint()));
    painter.setClipRect(rect());
    drawAnalysisStrokes(painter, shapes);
    drawMaskRects(painter, masks);
    if (m_checked) {
        painter.setPen(Qt::green);
        // An outline drawn by QPainter reaches one pixel past the given width and height. In a
        // 320x240 pane this covers columns 1 to 319 and rows 0 to 239, so the right and bottom
        // edges stay visible.
        painter.drawRect(1, 0, width() - 2, height() - 1);
    }
    if (dragRect) {
        painter.setPen(Qt::green);
        // A drag up or to the left gives a rectangle of negative size; normalized() swaps its
        // corners.
        painter.drawRect(QRect(dragStart, dragEnd).normalized());
    }
}

bool OpenglRender::saveSnapshot(const FrameBuffer &buffer)
{
    // Cleared before anything can fail, so a request is tried once and not repeated with each
    // picture.
    m_snapshotPending = false;
    if (buffer.free)
        return false;
    // A match anywhere in the path counts, folder names included. This branch returns false, so
    // paintGL emits no captured() after a raw dump.
    if (m_snapshotPath.find("yuv") != std::string::npos) {
        if (FILE *file = std::fopen(m_snapshotPath.c_str(), "wb+")) {
            std::fwrite(buffer.data.data(), 1, buffer.data.size(), file);
            std::fclose(file);
        }
        return false;
    }
    const int w = buffer.width, h = buffer.height;
    // The two-plane conversion reads rows of the picture's width only.
    if (buffer.yuvStyle == 0 && ((w | h) & 1))
        return false;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    int rc;
    if (buffer.yuvStyle != 0) {
        // The line sizes of the packed copy handed over, not those of the
        // decoder's picture it was made from.
        int lineSizes[4];
        buffer.packedLineSizes(lineSizes);
        rc = LM_ConvertPlanesToRGB(w, h, lineSizes, buffer.data.data(), rgb.data(), 24);
    } else {
        rc = LM_ConvertToRGB(w, h, buffer.data.data(), rgb.data());
    }
    if (rc != LM_OK)
        return false;
    // The row length is passed because QImage otherwise expects rows padded to 4 bytes. The image
    // borrows the memory of rgb, which must live until save() returns.
    const QImage image(rgb.data(), w, h, w * 3, QImage::Format_RGB888);
    return image.save(QString::fromLocal8Bit(m_snapshotPath.c_str()));
}

// ---- Input ----

void OpenglRender::timerEvent(QTimerEvent *)
{
    update();
}

// QWidget's own handler ignores keys it does not use, which passes them to the parent. This empty
// one leaves the event accepted, so key presses stop here.
void OpenglRender::keyPressEvent(QKeyEvent *) {}

void OpenglRender::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        analysisRightPress();
        update();
    } else if (event->button() == Qt::LeftButton) {
        const bool selects = analysisLeftPress(event->pos());
        // Set before checked() is emitted, so a slot that asks isChecked() already sees the new
        // state.
        if (selects)
            m_checked = 1;
        update();
        if (selects)
            emit checked();
    }
}

void OpenglRender::mouseDoubleClickEvent(QMouseEvent *)
{
    // The base handler would treat a double click as another press; leaving it out keeps
    // mousePressEvent from running a second time.
    analysisDoubleClick();
    update();
}
