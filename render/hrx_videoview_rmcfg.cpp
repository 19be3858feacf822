/*
 * Gives both configuration previews their behaviour by putting one set of member bodies on two
 * renderer bases, OpenGL and Direct3D. The renderer base is built first, with the receiver as its
 * parent if that is a widget, then m_preview, which gets pointers to the view itself. Starting and
 * stopping call the renderer's setStop() before the request goes on to m_preview, which the
 * header's state accessors ask. Mouse and hover events reach the widget side first and m_preview
 * after it.
 */
#include "hrx_videoview_rmcfg.h"

#include <QMouseEvent>

namespace {

// Turns the event receiver into the parent for the renderer base, which has to be a QWidget while
// the receiver may be any QObject. The constructor calls it in its initialiser list, before the
// base exists, so it is a free function that needs no view. The receiver itself still goes to
// m_preview, whether or not the cast succeeds.
QWidget *parentWidgetOf(QObject *receiver)
{
    // qobject_cast gives null for a null receiver and for one that is not a widget. The view then
    // gets no parent, so Qt's parent ownership does not delete it and its creator has to.
    return qobject_cast<QWidget *>(receiver);
}

} // namespace

// The twins differ only in their renderer base; each handler runs the base's
// own handling, then the shared preview's.
#define PAVOLEN_RMCFG_VIEW_MEMBERS(View, Base)                                                                 \
    View::View(QObject *receiver, int channel)                                                                 \
        : Base(parentWidgetOf(receiver))                                                                       \
        , m_preview(this, this, this, this, receiver, channel)                                                 \
    {                                                                                                          \
    }                                                                                                          \
    View::~View() = default;                                                                                   \
    int View::startVideo(DeviceCapability *record, int index)                                                  \
    {                                                                                                          \
        if (!record)                                                                                           \
            return -1;                                                                                         \
        setStop(false);                                                                                        \
        return m_preview.startVideo(record, index);                                                            \
    }                                                                                                          \
    int View::stopVideo(DeviceCapability *record, int index)                                                   \
    {                                                                                                          \
        setStop(true);                                                                                         \
        return m_preview.stopVideo(record, index);                                                             \
    }                                                                                                          \
    void View::mousePressEvent(QMouseEvent *event)                                                             \
    {                                                                                                          \
        Base::mousePressEvent(event);                                                                          \
        m_preview.pressed(event);                                                                              \
    }                                                                                                          \
    void View::mouseReleaseEvent(QMouseEvent *event)                                                           \
    {                                                                                                          \
        QWidget::mouseReleaseEvent(event);                                                                     \
        m_preview.released(event);                                                                             \
    }                                                                                                          \
    void View::mouseMoveEvent(QMouseEvent *event)                                                              \
    {                                                                                                          \
        QWidget::mouseMoveEvent(event);                                                                        \
        m_preview.moved(event);                                                                                \
    }                                                                                                          \
    void View::mouseDoubleClickEvent(QMouseEvent *event)                                                       \
    {                                                                                                          \
        Base::mouseDoubleClickEvent(event);                                                                    \
        m_preview.doubleClicked();                                                                             \
        Base::mouseDoubleClickEvent(event);                                                                    \
    }                                                                                                          \
    void View::enterEvent(QEvent *event)                                                                       \
    {                                                                                                          \
        Base::enterEvent(event);                                                                               \
        m_preview.hovered(true);                                                                               \
    }                                                                                                          \
    void View::leaveEvent(QEvent *event)                                                                       \
    {                                                                                                          \
        Base::leaveEvent(event);                                                                               \
        m_preview.hovered(false);                                                                              \
    }

// Each use expands to the member bodies for one class, so a handler added to the macro must be
// declared in both classes. m_preview is a member, hence built after the renderer base and
// destroyed before it, which keeps the pointers it was given valid for its whole life.
// startVideo() turns a null record away with -1 before setStop(false), leaving the renderer's stop
// state alone; stopVideo() sets it first and passes the record on as it comes. Release and move
// call QWidget's handler directly, so an override in the renderer base does not run for them.
PAVOLEN_RMCFG_VIEW_MEMBERS(HRX_VideoView_RmCfg, OpenglRender)
PAVOLEN_RMCFG_VIEW_MEMBERS(HRX_VideoView_RmCfg_D3D, D3DRender)

#undef PAVOLEN_RMCFG_VIEW_MEMBERS
