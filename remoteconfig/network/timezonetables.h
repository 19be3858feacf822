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

// Both tables end with the row {-1, ""}. The half-hour table holds the 30-
// and 45-minute zones as well; the whole-hour table leaves those eight out.
extern const TimeZoneEntry timeZoneTableHalfHour[];
extern const TimeZoneEntry timeZoneTable[];

namespace timezones {

const TimeZoneEntry *table(bool halfHour);
// Rows before the end marker.
int rowCount(bool halfHour);
// The row whose value, written in decimal, equals the text exactly; -1 when none.
int rowOfValue(bool halfHour, const QString &text);
// The value of a row; -1 for a row outside the table.
int valueOfRow(bool halfHour, int row);

} // namespace timezones

#endif
