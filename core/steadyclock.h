#ifndef PAVOLEN_CORE_STEADYCLOCK_H
#define PAVOLEN_CORE_STEADYCLOCK_H

// Milliseconds of the system's monotonic clock. It runs on at the pace of
// real time whatever becomes of the wall clock, which time synchronisation
// may step back or forward at any moment: every interval, wait, retry and
// time-out is measured on it, while the wall clock only names things and is
// compared with schedules.

#include <QtGlobal>

#include <chrono>

namespace steadyclock {

inline qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace steadyclock

#endif // PAVOLEN_CORE_STEADYCLOCK_H
