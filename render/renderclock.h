#ifndef PAVOLEN_RENDER_RENDERCLOCK_H
#define PAVOLEN_RENDER_RENDERCLOCK_H

#include <QtGlobal>

// The clock of the renderers' wait spinner and no-picture time-out:
// milliseconds since the epoch. Tests replace it to step time instead of
// sleeping; null restores the system clock. Read from any thread.
namespace renderclock {

using NowFunction = qint64 (*)();

qint64 nowMs();
void setNowFunction(NowFunction now);

} // namespace renderclock

#endif // PAVOLEN_RENDER_RENDERCLOCK_H
