/*
 * Reads the time through an atomic function pointer, loaded once per call so that a concurrent
 * swap cannot null it midway.
 */
#include "renderclock.h"

#include <QDateTime>

#include <atomic>

namespace renderclock {

namespace {
std::atomic<NowFunction> s_now{nullptr};
}

qint64 nowMs()
{
    const NowFunction now = s_now.load();
    return now ? now() : QDateTime::currentMSecsSinceEpoch();
}

NowFunction setNowFunction(NowFunction now)
{
    return s_now.exchange(now);
}

} // namespace renderclock
