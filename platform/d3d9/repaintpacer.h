#ifndef PAVOLEN_PLATFORM_D3D9_REPAINTPACER_H
#define PAVOLEN_PLATFORM_D3D9_REPAINTPACER_H

// Repaints the windows that were given new pictures together, once per tick,
// on the GUI thread.
//
// Every live pane presents on its decode thread: 64 panes at 25 pictures a
// second asked for 1600 repaints a second, each a pass of the widget
// painting (the pane's region cut out of its siblings and parents) and a
// flush to the window system. Marked within one tick, they are painted in
// one pass and flushed once. A picture waits at most one tick, far less
// than the 40 ms between the pictures of a 25 fps stream. The tick runs
// while pictures come and stops at the first tick without any.
//
// Threads: mark() from any thread; the repaints on the GUI thread.

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace d3d9 {

class RepaintPacer : public QObject
{
public:
    static constexpr int kTickMs = 10;

    // The one pacer of the program (made on first use, owned by the
    // application object); null without one.
    static RepaintPacer *instance();

    // Any thread: `window` repaints at the next tick.
    void mark(QWidget *window);

private:
    RepaintPacer();
    void repaintMarked();

    QMutex m_mutex;
    QHash<QWidget *, QPointer<QWidget>> m_marked;
    bool m_ticking = false;
    QTimer m_tick; // on the GUI thread
};

} // namespace d3d9

#endif // PAVOLEN_PLATFORM_D3D9_REPAINTPACER_H
