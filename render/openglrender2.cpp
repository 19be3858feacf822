/*
 * Adds replay behaviour to the live renderer, leaving the queueing and drawing to the base class.
 * Frames enter through draw(). A snapshot takes two steps: saveSnapshot() fills m_snapshot and
 * raises m_capturePending, then paintGL() emits it after the base has painted. While the time-out
 * check is on, resuming and restarting renew m_lastFrameTime, so idle periods do not count as
 * missing pictures.
 */
#include "openglrender2.h"

#include "logger.h"
#include "renderclock.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QSurfaceFormat>

OpenglRender2::OpenglRender2(QWidget *parent) : OpenglRender(parent)
{
    m_timeoutAfterMs = kRenderTimeoutMs;
    m_aspectMode = 4;
    m_style0LumaOffset = 0.063f;
    setWaitSkinFolder(QStringLiteral("Playback"));
    // Qt uses the format when it creates the widget's context, so it has to be set before the
    // widget is first shown.
    QSurfaceFormat format;
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setVersion(2, 0);
    format.setProfile(QSurfaceFormat::CoreProfile);
    setSurfaceFormat(format);
    m_infoLabel = new QLabel(this);
    m_infoLabel->setStyleSheet(QStringLiteral("QLabel{color:white;font:bold 14px;}"));
    // A dark edge keeps the white text readable over a bright picture.
    auto *shadow = new QGraphicsDropShadowEffect(m_infoLabel);
    shadow->setBlurRadius(0);
    shadow->setOffset(1, 1);
    shadow->setColor(Qt::black);
    m_infoLabel->setGraphicsEffect(shadow);
    // Below the centred spinner of the base layout.
    if (auto *box = qobject_cast<QBoxLayout *>(layout())) {
        box->setDirection(QBoxLayout::TopToBottom);
        // With the spinner as the layout's only item, this stretch takes index 0 and pushes it to
        // index 1, the item aligned below; the info label ends up at index 3.
        box->insertStretch(0);
        box->addStretch();
        box->addWidget(m_infoLabel);
        box->setAlignment(box->itemAt(1)->widget(), Qt::AlignCenter);
    }
}

OpenglRender2::~OpenglRender2() = default;

void OpenglRender2::draw(const YuvFrame *frame, int yuvStyle, const ReplayZoomInfo *)
{
    pushYuvFrame(frame, yuvStyle);
}

void OpenglRender2::capturePicture(const QString &path)
{
    // The temporary byte array lives until the call returns, so the pointer must not be kept
    // beyond it.
    capturePicture(path.toLocal8Bit().constData());
}

bool OpenglRender2::capturePicture(const char *path)
{
    return OpenglRender::capturePicture(path);
}

void OpenglRender2::setPause(bool pause)
{
    m_paused = pause;
    // Without a fresh time, resuming after a 60 s pause would look like 60 s without a picture,
    // well past the 15 s limit.
    if (pause)
        hideWaiting();
    else if (m_timeoutCheck)
        m_lastFrameTime = renderclock::nowMs();
    update();
}

void OpenglRender2::setStop(bool stop)
{
    if (!stop && m_timeoutCheck)
        m_lastFrameTime = renderclock::nowMs();
    OpenglRender::setStop(stop);
}

void OpenglRender2::setTimeoutCheck(bool on)
{
    m_timeoutCheck = on;
    if (on)
        m_lastFrameTime = renderclock::nowMs();
}

void OpenglRender2::setInfoText(const QString &text)
{
    m_infoLabel->setText(text);
}

QString OpenglRender2::infoText() const
{
    return m_infoLabel->text();
}

bool OpenglRender2::saveSnapshot(const FrameBuffer &buffer)
{
    // Kept for the owner instead of written here: the copy goes out with
    // captured() once painting is over.
    m_snapshotPending = false;
    // The request is already cleared at this point, so a free buffer drops it instead of leaving
    // it for a later frame.
    if (buffer.free)
        return false;
    m_snapshot.yuvStyle = buffer.yuvStyle;
    m_snapshot.fullRange = buffer.fullRange;
    m_snapshot.width = buffer.width;
    m_snapshot.height = buffer.height;
    std::copy(std::begin(buffer.lineSize), std::end(buffer.lineSize), std::begin(m_snapshot.lineSize));
    m_snapshot.data = buffer.data;
    // A separate string, so a new request cannot change the path before the signal goes out.
    m_capturedPath = m_snapshotPath;
    m_capturePending = true;
    return false;
}

void OpenglRender2::paintGL()
{
    OpenglRender::paintGL();
    if (!m_capturePending)
        return;
    // Cleared before the signal, so a slot that causes another paint does not get the same
    // snapshot twice.
    m_capturePending = false;
    emit captured(&m_capturedPath[0], m_snapshot.width, m_snapshot.height, m_snapshot.lineSize,
                  m_snapshot.yuvStyle, reinterpret_cast<char *>(m_snapshot.data.data()), int(m_snapshot.data.size()));
}

void OpenglRender2::logContextStrings()
{
    writeContextStrings("OpenGL:GL_VERSION %s.", "OpenGL:GL_VENDOR %s.", "OpenGL:GL_RENDERER %s.");
}

void OpenglRender2::logProgramSetup(bool programExists)
{
    if (programExists)
        return;
    const struct {
        const char *label;
        GLenum name;
    } strings[] = {{"Version", GL_VERSION}, {"Vendor", GL_VENDOR}, {"Renderer", GL_RENDERER}, {"Extensions", GL_EXTENSIONS}};
    for (const auto &s : strings) {
        const GLubyte *text = glGetString(s.name);
        // glGetString() returns null on an error, and %s needs a real string.
        qDebug("GL %s = %s", s.label, text ? reinterpret_cast<const char *>(text) : "");
    }
}

void OpenglRender2::mousePressEvent(QMouseEvent *event)
{
    OpenglRender::mousePressEvent(event);
    // The press also reaches the parent widgets.
    event->ignore();
}

void OpenglRender2::mouseDoubleClickEvent(QMouseEvent *event)
{
    OpenglRender::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit mouseDoubleClick();
}
