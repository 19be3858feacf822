#ifndef PAVOLEN_REMOTECONFIG_WEEKPERIODS_H
#define PAVOLEN_REMOTECONFIG_WEEKPERIODS_H

#include <QString>
#include <QStringList>

class QComboBox;
class QStandardItemModel;
class QTableView;

// The weekly periods of a camera's schedules, as the configuration store
// keeps them: "day;start;end" per period, day "0" (Sunday) to "6", "7" for
// every day, times "hh:mm:ss".
namespace weekperiods {

// The translated name of a day code, empty for anything else.
QString dayName(const QString &day);
// What the "Period" column shows for the period in row `row`: periods are
// counted from 1, as the smart pages count their time slots.
QString periodLabel(int row);
// Gives every row of the table's first column its period label again.
void renumber(QStandardItemModel *model);
// The eight day choices, Sunday first, "Everyday" last.
void fillDayChoice(QComboBox *combo);
// Rows "n, day, start, end" in list order (n counted from 1); a period
// with fewer than three fields leaves its row empty.
void fillTable(QStandardItemModel *model, const QStringList &periods);
// The table that shows them: four left-aligned columns, whole rows selected.
void setUpTable(QTableView *table, QStandardItemModel *model);
// Removes the selected rows from the table and their periods from the list,
// the rows left numbered again; false when nothing was selected.
bool removeSelected(QTableView *table, QStandardItemModel *model, QStringList *periods);
// The EnableTimeList content the cameras take: one Workday per day code in
// day order, its spans in list order; other periods are left out. Values
// are escaped.
QByteArray workdays(const QStringList &periods);

} // namespace weekperiods

#endif
