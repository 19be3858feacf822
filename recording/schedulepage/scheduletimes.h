#ifndef PAVOLEN_RECORDING_SCHEDULETIMES_H
#define PAVOLEN_RECORDING_SCHEDULETIMES_H

// Conversion between a stored day of a record scheme (minute ranges) and the
// ranges of a day row (seconds since the epoch), and the time mode a stored
// week shows as. No widgets: the page and the tests both drive these.

#include "timerangectrl.h"

#include <tessaro.h>

#include <QList>

namespace ScheduleTimes {

// Ranges a stored day has room for.
constexpr int maxDayRanges = 8;

enum class TimeMode { AllDay, Workday, Custom };

// Row ranges of a stored day whose midnight is dayStart: minute m1..m2 gives
// the seconds dayStart + 60*m1 .. dayStart + 60*m2 - 1. Counts above eight,
// minutes outside 0..1440 and reversed ranges are clamped or left out.
QList<TimeRangePtr> rangesOfDay(const RecordSchemeDay &day, int64_t dayStart);

// The stored day of a row's ranges: start minute (t1 - d) / 60, end minute
// (t2 - d) / 60 + 1 capped at 1440. A day holds at most eight ranges: the
// eight earliest are kept, in start order, and the rest are logged.
RecordSchemeDay dayOfRanges(const QList<TimeRangePtr> &ranges, int64_t dayStart, int dayIndex = -1);

// All day: every day one range (0, 1440). Workday: Monday to Friday one
// range each within 480..1080 and not (0, 1440), the weekend empty.
TimeMode timeModeOf(const RecordScheme &scheme);

} // namespace ScheduleTimes

#endif
