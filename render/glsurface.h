#ifndef PAVOLEN_RENDER_GLSURFACE_H
#define PAVOLEN_RENDER_GLSURFACE_H

// The GL surface that OpenGL renderers draw into. A renderer on its own
// owns one that fills it; the live grid gives all its panes one surface
// under them, so a repaint of the grid is one GL context drawing every pane
// in its own rectangle and one texture to compose, instead of one context,
// framebuffer and finish per pane (on a software rasteriser each of those
// waits for the rasteriser threads).
//
// Each renderer keeps its own queue, textures, program, viewport, spinner,
// time-out and snapshot; the surface only makes its context current, sets
// the renderer's rectangle and calls it. The surface takes no mouse input:
// the renderers above it (or around it) do. GUI thread only.

#include <QList>
#include <QOpenGLWidget>
#include <QPointer>

class OpenglRender;

class GlSurface : public QOpenGLWidget
{
    Q_OBJECT
public:
    explicit GlSurface(QWidget *parent);
    ~GlSurface() override;

    // Draws `render` from the next paint on; its rectangle is where it lies
    // on this surface.
    void attach(OpenglRender *render);
    // Releases the renderer's GL objects and stops drawing it.
    void detach(OpenglRender *render);
    // The renderer's rectangle in this surface's device pixels.
    QRect deviceRect(const OpenglRender *render) const;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void releaseAll();

    QList<QPointer<OpenglRender>> m_renders;
};

#endif // PAVOLEN_RENDER_GLSURFACE_H
