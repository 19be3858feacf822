/*
 * Converts a strategy's recording times between minutes of the day, as stored, and absolute
 * seconds, as used in time range records. rangesOfDay() and dayOfRanges() are each other's reverse
 * for ordered, valid ranges. Stored ends are exclusive, while the ends of range records are
 * inclusive.
 */
#include "scheduletimes.h"

#include "logger.h"

#include <algorithm>
#include <cstring>

namespace ScheduleTimes {

namespace {

int storedCount(const RecordSchemeDay &day)
{
    return std::clamp(day.iCount, 0, maxDayRanges);
}

} // namespace

QList<TimeRangePtr> rangesOfDay(const RecordSchemeDay &day, int64_t dayStart)
{
    QList<TimeRangePtr> out;
    for (int i = 0; i < storedCount(day); ++i) {
        const int start = std::clamp<int>(day.ranges[i].start, 0, 1440);
        const int end = std::clamp<int>(day.ranges[i].end, 0, 1440);
        if (end <= start)
            continue;
        auto range = std::make_shared<_TimeRangeRecord>();
        // Stored 480 to 1080 becomes dayStart + 28800 to dayStart + 64799, the last second before
        // minute 1080.
        range->start = dayStart + 60 * int64_t(start);
        range->end = dayStart + 60 * int64_t(end) - 1;
        out << range;
    }
    return out;
}

RecordSchemeDay dayOfRanges(const QList<TimeRangePtr> &ranges, int64_t dayStart, int dayIndex)
{
    QList<TimeRangePtr> sorted;
    for (const auto &r : ranges) {
        if (r)
            sorted << r;
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TimeRangePtr &a, const TimeRangePtr &b) { return a->start < b->start; });
    RecordSchemeDay day;
    std::memset(&day, 0, sizeof day);
    for (int i = 0; i < sorted.size(); ++i) {
        const int start = int(std::clamp<int64_t>((sorted[i]->start - dayStart) / 60, 0, 1440));
        // Adding 1 turns the inclusive end back into an exclusive minute: 64799 / 60 is 1079,
        // which gives 1080. Since the ranges are sorted by start, those beyond maxDayRanges are
        // the latest ones.
        const int end = int(std::clamp<int64_t>((sorted[i]->end - dayStart) / 60 + 1, 0, 1440));
        if (i >= maxDayRanges) {
            writeLog(1, "dayOfRanges, range dropped, day=%d, start=%d, end=%d", dayIndex, start, end);
            continue;
        }
        day.ranges[i].start = int16_t(start);
        day.ranges[i].end = int16_t(end);
        day.iCount = i + 1;
    }
    return day;
}

TimeMode timeModeOf(const RecordScheme &scheme)
{
    const auto whole = [](const RecordSchemeRange &r) { return r.start == 0 && r.end == 1440; };
    bool allDay = true;
    for (const RecordSchemeDay &day : scheme.days)
        allDay = allDay && day.iCount == 1 && whole(day.ranges[0]);
    if (allDay)
        return TimeMode::AllDay;
    // Workday needs days 5 and 6 empty and, on each of days 0 to 4, one range within 480 to 1080,
    // which is 08:00 to 18:00.
    bool workday = scheme.days[5].iCount == 0 && scheme.days[6].iCount == 0;
    for (int i = 0; i < 5 && workday; ++i) {
        const RecordSchemeDay &day = scheme.days[i];
        workday = day.iCount == 1 && !whole(day.ranges[0]) && day.ranges[0].start >= 480 && day.ranges[0].end <= 1080;
    }
    return workday ? TimeMode::Workday : TimeMode::Custom;
}

} // namespace ScheduleTimes
