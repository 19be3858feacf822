#include "glsurface.h"

#include "openglrender.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

GlSurface::GlSurface(QWidget *parent) : QOpenGLWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

GlSurface::~GlSurface()
{
    // The context goes away in the base destructor: release the renderers'
    // GL objects while they can still reach this surface.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    releaseAll();
    for (const QPointer<OpenglRender> &render : m_renders) {
        if (render)
            render->m_surface = nullptr;
    }
}

void GlSurface::attach(OpenglRender *render)
{
    if (render && !m_renders.contains(render))
        m_renders.append(render);
}

void GlSurface::detach(OpenglRender *render)
{
    if (!m_renders.removeAll(render))
        return;
    if (context()) {
        // A renderer that never drew here owns nothing in this context.
        if (render->m_initializedFor == context())
            render->cleanup();
    }
    render->m_initializedFor = nullptr;
}

QRect GlSurface::deviceRect(const OpenglRender *render) const
{
    const QPoint offset = render->mapTo(window(), QPoint()) - mapTo(window(), QPoint());
    const qreal ratio = devicePixelRatioF();
    return QRect(QPoint(qRound(offset.x() * ratio), qRound(offset.y() * ratio)),
                 QSize(qRound(render->width() * ratio), qRound(render->height() * ratio)));
}

void GlSurface::releaseAll()
{
    for (const QPointer<OpenglRender> &render : m_renders) {
        if (render && render->m_initializedFor)
            render->cleanup();
    }
}

void GlSurface::initializeGL()
{
    // Every renderer drawn here loses its GL objects with the context (the
    // widget moved into another window, or goes away).
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &GlSurface::releaseAll, Qt::DirectConnection);
}

void GlSurface::paintGL()
{
    QOpenGLFunctions *gl = context()->functions();
    const QColor background = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::black);
    gl->glDisable(GL_SCISSOR_TEST);
    gl->glClearColor(GLfloat(background.redF()), GLfloat(background.greenF()), GLfloat(background.blueF()), 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    const QRect whole(QPoint(0, 0), size() * devicePixelRatioF());
    // A renderer's signals may hide, stop or delete renderers: walk a copy.
    const QList<QPointer<OpenglRender>> renders = m_renders;
    for (const QPointer<OpenglRender> &render : renders) {
        if (!render || !render->isVisible())
            continue;
        const QRect rect = deviceRect(render);
        if (!rect.intersects(whole))
            continue;
        // Each renderer clears and draws inside its own rectangle only (its
        // overlays' painter may have reset the state of the one before).
        gl->glEnable(GL_SCISSOR_TEST);
        gl->glScissor(rect.x(), whole.height() - rect.y() - rect.height(), rect.width(), rect.height());
        render->paintInSurface(rect, whole.height());
    }
    // The surface stays opaque: a renderer clears to transparent black, and
    // a grab of the window shows what lies under a transparent pixel. (One
    // clear of the alpha at the end; masking every renderer's writes costs a
    // software rasteriser a read of every pixel it draws.)
    gl->glDisable(GL_SCISSOR_TEST);
    gl->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    gl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}
