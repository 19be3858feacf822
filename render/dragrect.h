#ifndef PAVOLEN_RENDER_DRAGRECT_H
#define PAVOLEN_RENDER_DRAGRECT_H

#include <QMouseEvent>
#include <QPoint>

// The drag rectangle both live renderers draw while the pane positions a PTZ
// camera: press point and current point in widget pixels, (0, 0) = not set.
// GUI thread only; the Direct3D renderer reads it while drawing, so a change
// shows from the next picture on.
class DragRectOverlay
{
public:
    int setDragRectEnabled(int enabled)
    {
        m_dragRectEnabled = enabled != 0;
        return 0;
    }
    void setDragRectStart(QMouseEvent *event) { m_dragStart = event->pos(); }
    // Only while the drag rectangle is enabled.
    void updateDragRectEnd(QMouseEvent *event)
    {
        if (m_dragRectEnabled)
            m_dragEnd = event->pos();
    }
    bool dragRectEnabled() const { return m_dragRectEnabled; }
    QPoint dragRectStart() const { return m_dragStart; }
    void clearDragRect()
    {
        m_dragStart = QPoint();
        m_dragEnd = QPoint();
    }

protected:
    // Enabled with both corners set.
    bool dragRectShown() const { return m_dragRectEnabled && !m_dragStart.isNull() && !m_dragEnd.isNull(); }

    bool m_dragRectEnabled = false;
    QPoint m_dragStart;
    QPoint m_dragEnd;
};

#endif // PAVOLEN_RENDER_DRAGRECT_H
