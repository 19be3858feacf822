/*
 * Keeps one fixed list of time zones and derives a second from it by dropping the zones that are
 * not whole hours. Every lookup picks a list through table(halfHour) and walks it up to the -1
 * marker, so a row number means something only with the flag it was obtained with. GMT, value 720,
 * is row 14 of the half-hour list but row 12 of the whole-hour one.
 */
#include "timezonetables.h"

#include <QtGlobal>

#include <vector>

// Kathmandu at +05:45 shows the arithmetic: 720 + 345 = 1065. Real zones must stay at 0 or above,
// because -1 ends the walk.
const TimeZoneEntry timeZoneTableHalfHour[] = {
    {0, QT_TRANSLATE_NOOP("TimeZone", "(GMT-12:00)On the west, Eniwetok")},
    {60, QT_TRANSLATE_NOOP("TimeZone", "(GMT-11:00)Midway Islands, Samoa Islands")},
    {120, QT_TRANSLATE_NOOP("TimeZone", "(GMT-10:00)Hawaii")},
    {180, QT_TRANSLATE_NOOP("TimeZone", "(GMT-09:00)Alaska")},
    {240, QT_TRANSLATE_NOOP("TimeZone", "(GMT-08:00)Pacific time (USA and Canada), Warner")},
    {300, QT_TRANSLATE_NOOP("TimeZone", "(GMT-07:00)mountain time (USA and Canada), Arizona")},
    {360, QT_TRANSLATE_NOOP("TimeZone", "(GMT-06:00)Central time (USA and Canada), Mexico City")},
    {420, QT_TRANSLATE_NOOP("TimeZone", "(GMT-05:00)Eastern time (U.S. and Canada), Bogota")},
    {450, QT_TRANSLATE_NOOP("TimeZone", "(GMT-04:30)Caracas")},
    {480, QT_TRANSLATE_NOOP("TimeZone", "(GMT-04:00)The Atlantic time (Canada), La Paz")},
    {510, QT_TRANSLATE_NOOP("TimeZone", "(GMT-03:30)Newfoundland")},
    {540, QT_TRANSLATE_NOOP("TimeZone", "(GMT-03:00)Brasilia, Buenos Aires, Georgetown")},
    {600, QT_TRANSLATE_NOOP("TimeZone", "(GMT-02:00)In the Atlantic, ascension islands, the island of St. Helena")},
    {660, QT_TRANSLATE_NOOP("TimeZone", "(GMT-01:00)The fast islands, Cape Verde Islands")},
    {720, QT_TRANSLATE_NOOP("TimeZone", "(GMT)Dublin, London, Lisbon, Casablanca")},
    {780, QT_TRANSLATE_NOOP("TimeZone", "(GMT+01:00)Amsterdam, Berlin, Madrid, Paris, Rome")},
    {840, QT_TRANSLATE_NOOP("TimeZone", "(GMT+02:00)Athens, Jerusalem, Cairo, South Africa, Warsaw")},
    {900, QT_TRANSLATE_NOOP("TimeZone", "(GMT+03:00)Baghdad, Kuwait, Riyadh, Moscow")},
    {930, QT_TRANSLATE_NOOP("TimeZone", "(GMT+03:30)Tehran")},
    {960, QT_TRANSLATE_NOOP("TimeZone", "(GMT+04:00)Caucasian standard time, Abu Dhabi, Baku")},
    {990, QT_TRANSLATE_NOOP("TimeZone", "(GMT+04:30)Kabul")},
    {1020, QT_TRANSLATE_NOOP("TimeZone", "(GMT+05:00)in Fort Ye Catherine, Islamabad, Karachi")},
    {1050, QT_TRANSLATE_NOOP("TimeZone", "(GMT+05:30)Mumbai, Calcutta, Madras, New Delhi")},
    {1065, QT_TRANSLATE_NOOP("TimeZone", "(GMT+05:45)Kathmandu")},
    {1080, QT_TRANSLATE_NOOP("TimeZone", "(GMT+06:00)Almaty, Colombo, Dhaka, Novosibirsk")},
    {1110, QT_TRANSLATE_NOOP("TimeZone", "(GMT+06:30)Yangon")},
    {1140, QT_TRANSLATE_NOOP("TimeZone", "(GMT+07:00)Bangkok, Hanoi, Jakarta")},
    {1200, QT_TRANSLATE_NOOP("TimeZone", "(GMT+08:00)Beijing, Kuala Lumpur, Singapore")},
    {1260, QT_TRANSLATE_NOOP("TimeZone", "(GMT+09:00)Osaka, Sapporo, Seoul, Tokyo, Yakutsk")},
    {1290, QT_TRANSLATE_NOOP("TimeZone", "(GMT+09:30)Adelaide, Darwin")},
    {1320, QT_TRANSLATE_NOOP("TimeZone", "(GMT+10:00)Canberra, Guam, Melbourne, Sydney, Vladivostok")},
    {1380, QT_TRANSLATE_NOOP("TimeZone", "(GMT+11:00)Magadan, New Caledonia, Solomon Islands")},
    {1440, QT_TRANSLATE_NOOP("TimeZone", "(GMT+12:00)Oakland, Wellington, Fiji, Marshall Islands")},
    {1500, QT_TRANSLATE_NOOP("TimeZone", "(GMT+13:00)Nukualofa, the Samoa Islands")},
    {-1, ""},
};

namespace timezones {

// The whole-hour table: the half-hour table without its 30- and 45-minute
// zones, built once.
static const TimeZoneEntry *wholeHourTable()
{
    // The vector is filled on the first call and not changed afterwards, so the pointer from
    // data() stays valid for later callers.
    static const std::vector<TimeZoneEntry> rows = [] {
        std::vector<TimeZoneEntry> out;
        for (const TimeZoneEntry *e = timeZoneTableHalfHour;; ++e) {
            // The marker needs its own test: -1 % 60 is -1 in C++, not 0, so the modulo alone
            // would drop it and leave the copy without an end. Of the real rows, 1065 % 60 = 45 is
            // left out and 1080 % 60 = 0 is kept.
            if (e->value == -1 || e->value % 60 == 0)
                out.push_back(*e);
            if (e->value == -1)
                break;
        }
        return out;
    }();
    return rows.data();
}

const TimeZoneEntry *table(bool halfHour)
{
    return halfHour ? timeZoneTableHalfHour : wholeHourTable();
}

int rowCount(bool halfHour)
{
    int n = 0;
    for (const TimeZoneEntry *e = table(halfHour); e->value != -1; ++e)
        ++n;
    return n;
}

int rowOfValue(bool halfHour, const QString &text)
{
    int row = 0;
    for (const TimeZoneEntry *e = table(halfHour); e->value != -1; ++e, ++row) {
        // Comparing as text means "0720" or " 720" finds nothing. The text "-1" finds nothing
        // either, since the loop stops before the marker.
        if (QString::number(e->value) == text)
            return row;
    }
    return -1;
}

int valueOfRow(bool halfHour, int row)
{
    // The bound excludes the marker row, and a row of -1, as a combo box gives with no selection,
    // comes back as -1.
    return row >= 0 && row < rowCount(halfHour) ? table(halfHour)[row].value : -1;
}

} // namespace timezones
