/*
 * Gathers marked windows in a mutex-guarded hash that a GUI-thread timer swaps out and repaints
 * outside the lock. While m_ticking is set, mark() just adds its window. An empty tick clears the
 * flag and stops the timer.
 */
#include "repaintpacer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

namespace d3d9 {

RepaintPacer::RepaintPacer() : m_tick(this)
{
    m_tick.setInterval(kTickMs);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &RepaintPacer::repaintMarked);
}

RepaintPacer *RepaintPacer::instance()
{
    static QMutex mutex;
    static QPointer<RepaintPacer> pacer;
    QMutexLocker lock(&mutex);
    QCoreApplication *app = QCoreApplication::instance();
    if (!pacer && app) {
        pacer = new RepaintPacer;
        // The child m_tick moves along; setParent needs both objects in one thread, so the move
        // comes first.
        pacer->moveToThread(app->thread());
        pacer->setParent(app);
    }
    return pacer;
}

void RepaintPacer::mark(QWidget *window)
{
    if (!window)
        return;
    QMutexLocker lock(&m_mutex);
    if (!m_marked.contains(window))
        m_marked.insert(window, QPointer<QWidget>(window));
    if (m_ticking)
        return;
    m_ticking = true;
    lock.unlock();
    // A QTimer must be started from its own thread.
    QMetaObject::invokeMethod(this, [this] { m_tick.start(); }, Qt::QueuedConnection);
}

void RepaintPacer::repaintMarked()
{
    QHash<QWidget *, QPointer<QWidget>> marked;
    {
        QMutexLocker lock(&m_mutex);
        marked.swap(m_marked);
        // Tested and cleared under one lock, so a concurrent mark() either lands before the swap
        // or queues a new start.
        if (marked.isEmpty()) {
            m_ticking = false;
            m_tick.stop();
            return;
        }
    }
    for (const QPointer<QWidget> &window : qAsConst(marked)) {
        if (window)
            window->update();
    }
}

} // namespace d3d9
