#ifndef PAVOLEN_RENDER_RENDERCLOCK_H
#define PAVOLEN_RENDER_RENDERCLOCK_H

#include <QtGlobal>

// The client's clock: milliseconds since the epoch, read by the renderers'
// wait spinner and no-picture time-out and by the live view (its panes and
// timers, liveclock.h). Tests replace it to step time instead of sleeping;
// null restores the system clock. Read from any thread.
namespace renderclock {

using NowFunction = qint64 (*)();

qint64 nowMs();
// Returns the function it replaces (null for the system clock).
NowFunction setNowFunction(NowFunction now);

} // namespace renderclock

#endif // PAVOLEN_RENDER_RENDERCLOCK_H
