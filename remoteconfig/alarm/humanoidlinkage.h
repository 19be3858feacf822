#ifndef PAVOLEN_REMOTECONFIG_ALARM_HUMANOIDLINKAGE_H
#define PAVOLEN_REMOTECONFIG_ALARM_HUMANOIDLINKAGE_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class AL_ItemWidgetFactory;

// The humanoid linkage schedules (answer 1522, set 1523) as the humanoid
// pages show and send them.
namespace linkage {

// The four stored start/end pairs of one schedule.
struct StoredSlots
{
    const QString *times[8];   // start 0, end 0, ... start 3, end 3
};

// Fills a column with the stored pairs, leaving out those whose both ends
// read 00:00:00; a column of -1 is not filled.
void fillFromPairs(AL_ItemWidgetFactory *item, const StoredSlots &stored, int column);
// The eight start/end texts of a column's rows; a missing column or row reads 00:00:00.
QStringList columnTimes(const AL_ItemWidgetFactory *item, int column);
// "<name" and name="value" lines, each ended by a line feed, then "/>".
QString element(const char *name, const QList<QPair<QString, QString>> &attributes);
// The eight pair attributes: "AlarmStartTime0"... or, digitless first, "AlarmStartTime".
QList<QPair<QString, QString>> pairAttributes(const QStringList &times, bool digitlessFirst);
QPair<QString, QString> number(const char *name, int value);

} // namespace linkage

#endif
