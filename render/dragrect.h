#ifndef PAVOLEN_RENDER_DRAGRECT_H
#define PAVOLEN_RENDER_DRAGRECT_H

#include <QMouseEvent>
#include <QMutex>
#include <QPoint>

// The drag rectangle both live renderers draw while the pane positions a PTZ
// camera: press point and current point in widget pixels, (0, 0) = not set.
// Set on the GUI thread; the Direct3D renderer reads it while drawing on
// the decode thread (under the lock, as one piece), so a change shows from
// the next picture on.
class DragRectOverlay
{
public:
    int setDragRectEnabled(int enabled)
    {
        QMutexLocker lock(&m_dragMutex);
        m_dragRectEnabled = enabled != 0;
        return 0;
    }
    void setDragRectStart(QMouseEvent *event)
    {
        QMutexLocker lock(&m_dragMutex);
        m_dragStart = event->pos();
    }
    // Only while the drag rectangle is enabled.
    void updateDragRectEnd(QMouseEvent *event)
    {
        QMutexLocker lock(&m_dragMutex);
        if (m_dragRectEnabled)
            m_dragEnd = event->pos();
    }
    bool dragRectEnabled() const
    {
        QMutexLocker lock(&m_dragMutex);
        return m_dragRectEnabled;
    }
    QPoint dragRectStart() const
    {
        QMutexLocker lock(&m_dragMutex);
        return m_dragStart;
    }
    void clearDragRect()
    {
        QMutexLocker lock(&m_dragMutex);
        m_dragStart = QPoint();
        m_dragEnd = QPoint();
    }

protected:
    // Enabled with both corners set: true, and the corners.
    bool dragRectShown(QPoint *start, QPoint *end) const
    {
        QMutexLocker lock(&m_dragMutex);
        *start = m_dragStart;
        *end = m_dragEnd;
        return m_dragRectEnabled && !m_dragStart.isNull() && !m_dragEnd.isNull();
    }

private:
    mutable QMutex m_dragMutex;
    bool m_dragRectEnabled = false;
    QPoint m_dragStart;
    QPoint m_dragEnd;
};

#endif // PAVOLEN_RENDER_DRAGRECT_H
