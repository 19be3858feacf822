#ifndef PAVOLEN_REMOTECONFIG_NETWORK_TIMEZONETABLES_H
#define PAVOLEN_REMOTECONFIG_NETWORK_TIMEZONETABLES_H

#include <QString>

#include <cstdint>

// One row of a camera's time-zone list: the zone's offset from GMT-12:00 in
// minutes (its UTC offset plus 720) and its display text (translated in the
// "TimeZone" context).
struct TimeZoneEntry
{
    int32_t value;
    const char *name;
};

// The zones of devices with half-hour zones, ending with the row {-1, ""}.
extern const TimeZoneEntry timeZoneTableHalfHour[];

namespace timezones {

// The half-hour table, or the whole-hour table (the same rows without the
// eight zones of 30 or 45 minutes); both end with the row {-1, ""}.
const TimeZoneEntry *table(bool halfHour);
// Rows before the end marker.
int rowCount(bool halfHour);
// The row whose value, written in decimal, equals the text exactly; -1 when none.
int rowOfValue(bool halfHour, const QString &text);
// The value of a row; -1 for a row outside the table.
int valueOfRow(bool halfHour, int row);

} // namespace timezones

#endif
