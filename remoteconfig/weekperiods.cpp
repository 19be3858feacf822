/*
 * Turns a list of weekly periods, each a "day;start;end" string, into table rows for display and
 * into Workday text for a configuration. The string list holds the data and the table model
 * mirrors it by position: row r stands for entry r, which deletion relies on to remove the right
 * entry. Entries with fewer than three fields are passed over both when filling the table and when
 * writing text. The table has to be set up before a selection can be removed.
 */
#include "weekperiods.h"

#include "configtextbuilder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <array>

namespace weekperiods {

namespace {

// The position is the day code, so "0" is Sunday and "7" is Everyday. Reordering the names would
// change what stored codes display, and the order of the combo box entries with them.
const char *const kDayNames[] = {QT_TRANSLATE_NOOP("WeekPeriods", "Sunday"),   QT_TRANSLATE_NOOP("WeekPeriods", "Monday"),
                                 QT_TRANSLATE_NOOP("WeekPeriods", "Tuesday"),  QT_TRANSLATE_NOOP("WeekPeriods", "Wednesday"),
                                 QT_TRANSLATE_NOOP("WeekPeriods", "Thursday"), QT_TRANSLATE_NOOP("WeekPeriods", "Friday"),
                                 QT_TRANSLATE_NOOP("WeekPeriods", "Saturday"), QT_TRANSLATE_NOOP("WeekPeriods", "Everyday")};

// 0-7 for a day code, -1 for anything else.
int dayIndex(const QString &day)
{
    bool ok = false;
    // The length test comes first because toInt alone would also accept forms such as "07" or "
    // 3". With any other length ok stays false, so the result is -1; "8" parses but fails the
    // range check.
    const int index = day.size() == 1 ? day.toInt(&ok) : -1;
    return ok && index >= 0 && index <= 7 ? index : -1;
}

} // namespace

QString dayName(const QString &day)
{
    const int index = dayIndex(day);
    return index < 0 ? QString() : QCoreApplication::translate("WeekPeriods", kDayNames[index]);
}

QString periodLabel(int row)
{
    return QString::number(row + 1);
}

void renumber(QStandardItemModel *model)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        // Rows left blank by fillTable have no item in column 0, so they are skipped and stay
        // unlabelled.
        if (QStandardItem *item = model->item(r, 0))
            item->setText(periodLabel(r));
    }
}

void fillDayChoice(QComboBox *combo)
{
    for (const char *day : kDayNames)
        combo->addItem(QCoreApplication::translate("WeekPeriods", day));
}

void fillTable(QStandardItemModel *model, const QStringList &periods)
{
    model->removeRows(0, model->rowCount());
    for (int i = 0; i < periods.size(); ++i) {
        const QStringList fields = periods[i].split(QLatin1Char(';'));
        if (fields.size() < 3)
            continue;
        // Rows are placed by list index, not appended, to keep row and entry numbers equal. If
        // entry 0 is malformed and entry 1 is valid, row 0 stays blank and row 1 is labelled "2".
        if (model->rowCount() <= i)
            model->setRowCount(i + 1);
        model->setItem(i, 0, new QStandardItem(periodLabel(i)));
        model->setItem(i, 1, new QStandardItem(dayName(fields[0])));
        model->setItem(i, 2, new QStandardItem(fields[1]));
        model->setItem(i, 3, new QStandardItem(fields[2]));
    }
}

void setUpTable(QTableView *table, QStandardItemModel *model)
{
    model->setColumnCount(4);
    model->setHorizontalHeaderLabels({QCoreApplication::translate("WeekPeriods", "Period"),
                                      QCoreApplication::translate("WeekPeriods", "Date"),
                                      QCoreApplication::translate("WeekPeriods", "Start Time"),
                                      QCoreApplication::translate("WeekPeriods", "End Time")});
    table->setModel(model);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Text typed into a cell would change only the model, not the period list behind it.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

bool removeSelected(QTableView *table, QStandardItemModel *model, QStringList *periods)
{
    QItemSelectionModel *selection = table->selectionModel();
    if (!selection->hasSelection())
        return false;
    // The selection is read afresh on each pass because removing a row shifts those below it and
    // drops its own indexes from the selection. This ends only if the table is showing this same
    // model.
    while (selection->hasSelection()) {
        const int row = selection->selectedIndexes().constFirst().row();
        if (row < periods->size())
            periods->removeAt(row);
        model->removeRow(row);
    }
    renumber(model);
    return true;
}

QByteArray workdays(const QStringList &periods)
{
    // One bucket per day code gathers periods of the same day wherever they stand in the list.
    // Entries for days 1, 0, 1 produce the day 0 block first, then a single day 1 block with two
    // time spans in list order.
    std::array<QByteArray, 8> buckets;
    for (const QString &entry : periods) {
        const QStringList fields = entry.split(QLatin1Char(';'));
        const int day = fields.size() >= 3 ? dayIndex(fields[0]) : -1;
        if (day >= 0 && buckets[size_t(day)].isEmpty())
            buckets[size_t(day)] = "\n<Workday\nDay=\"" + ConfigTextBuilder::escape(fields[0]) + "\" >";
    }
    for (const QString &entry : periods) {
        const QStringList fields = entry.split(QLatin1Char(';'));
        const int day = fields.size() >= 3 ? dayIndex(fields[0]) : -1;
        if (day >= 0)
            buckets[size_t(day)] += "\n<TimeSpan\nStartTime=\"" + ConfigTextBuilder::escape(fields[1]) +
                                    "\"\nEndTime=\"" + ConfigTextBuilder::escape(fields[2]) + "\" />";
    }
    QByteArray out;
    for (size_t day = 0; day < buckets.size(); ++day) {
        // An empty bucket means the day has no periods, so it gets no closing tag and adds nothing
        // to the output.
        if (!buckets[day].isEmpty())
            buckets[day] += "\n</Workday>";
        qDebug("qvd xx reqTimeSpan0 len%d = %d", int(day), int(buckets[day].size()));
        out += buckets[day];
    }
    return out;
}

} // namespace weekperiods
