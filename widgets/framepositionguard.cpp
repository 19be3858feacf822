/*
 * Filters a window's move events and undoes a jump to the origin reported by the window system.
 * The filter only notes the previous position; a zero timer moves the window back later.
 */
#include "framepositionguard.h"

#include <QMoveEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

FramePositionGuard::FramePositionGuard(QWidget *window)
    : QObject(window)
{
}

void FramePositionGuard::install(QWidget *window)
{
    // A second install on the same window adds no further filter.
    if (window && !window->findChild<FramePositionGuard *>(QString(), Qt::FindDirectChildrenOnly))
        window->installEventFilter(new FramePositionGuard(window));
}

bool FramePositionGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Move || !event->spontaneous())
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    const auto *move = static_cast<QMoveEvent *>(event);
    if (!window || !window->isWindow() || !window->isVisible()
        || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return false;
    // With the old position also at the origin there is no other place to restore.
    if (move->pos() != QPoint(0, 0) || move->oldPos() == QPoint(0, 0))
        return false;
    // The report came from the window system while it handles the window:
    // the answer goes once that is done.
    const QPoint place = move->oldPos();
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(0, this, [guarded, place] {
        // Checked again because the window may be gone or have moved on meanwhile.
        if (guarded && guarded->pos() == QPoint(0, 0))
            guarded->move(place);
    });
    return false;
}
