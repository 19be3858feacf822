#include "humanoidlinkage.h"

#include "al_itemwidgetfactory.h"
#include "smartpageframe.h"

namespace linkage {

// The pairs a schedule shows: all but those whose both ends read 00:00:00.
void fillFromPairs(AL_ItemWidgetFactory *item, const StoredSlots &stored, int column)
{
    QStringList starts, ends;
    for (int i = 0; i < 4; ++i) {
        const QString &start = *stored.times[2 * i];
        const QString &end = *stored.times[2 * i + 1];
        if (start == QLatin1String("00:00:00") && end == QLatin1String("00:00:00"))
            continue;
        starts << start;
        ends << end;
    }
    if (column >= 0)
        SmartPageFrame::fillSlotColumn(item, starts, ends, starts.size(), column);
}

// The eight start/end texts of a column's rows; a missing column or row reads 00:00:00.
QStringList columnTimes(const AL_ItemWidgetFactory *item, int column)
{
    QStringList times = column >= 0 ? item->timeSlotBoundsText(column, 4).split(QLatin1Char(',')) : QStringList();
    times = times.mid(0, 8);
    while (times.size() < 8)
        times << QStringLiteral("00:00:00");
    return times;
}

// name="value" lines of one element, each ended by a line feed.
QString element(const char *name, const QList<QPair<QString, QString>> &attributes)
{
    QString text = QLatin1Char('<') + QLatin1String(name) + QLatin1Char('\n');
    for (const auto &a : attributes)
        text += a.first + QLatin1String("=\"") + a.second + QLatin1String("\"\n");
    return text + QLatin1String("/>\n");
}

// The eight pair attributes: "AlarmStartTime0"... or, digitless first, "AlarmStartTime".
QList<QPair<QString, QString>> pairAttributes(const QStringList &times, bool digitlessFirst)
{
    QList<QPair<QString, QString>> attributes;
    for (int i = 0; i < 4; ++i) {
        const QString suffix = i == 0 && digitlessFirst ? QString() : QString::number(i);
        attributes << qMakePair(QStringLiteral("AlarmStartTime") + suffix, times[2 * i])
                   << qMakePair(QStringLiteral("AlarmEndTime") + suffix, times[2 * i + 1]);
    }
    return attributes;
}

QPair<QString, QString> number(const char *name, int value)
{
    return qMakePair(QString::fromLatin1(name), QString::number(value));
}

} // namespace linkage
