// The replay windows' month calendar: which day cells get the red dot for a
// month's day flags, and the dot as it is painted.

#include "mycalendar.h"

#include <QTableView>
#include <QtTest>

namespace {

// Reaches the calendar's own cell painting.
class PaintableCalendar : public MyCalendar
{
public:
    // Paints one day cell off screen, so the dot can be checked by pixel without showing the
    // calendar or finding the cell in its grid.
    QImage paintDay(const QDate &date) const
    {
        QImage image(40, 30, QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels. The white fill makes sure that any red found
        // later was put there by paintCell().
        image.fill(Qt::white);
        QPainter painter(&image);
        paintCell(&painter, image.rect(), date);
        return image;
    }
};

} // namespace

// Each test builds its own calendar, so nothing carries over from one test or data row to the
// next. Qt Test pairs a slot with the one of the same name ending in _data and runs it once for
// each row.
class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    void paintsDot();
    void setUpForReplay();
    void highlightIsTheSelectedDay_data();
    void highlightIsTheSelectedDay();
};

void TestCalendar::marks_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("marked");

    // The character at position n stands for day n, so "0100" flags the 2nd and nothing else. The
    // rows below keep these flags and vary the month or the date.
    QTest::newRow("flagged day") << "202403" << "0100" << QDate(2024, 3, 2) << true;
    QTest::newRow("first day unflagged") << "202403" << "0100" << QDate(2024, 3, 1) << false;
    QTest::newRow("fourth day unflagged") << "202403" << "0100" << QDate(2024, 3, 4) << false;
    QTest::newRow("beyond the flags") << "202403" << "0100" << QDate(2024, 3, 5) << false;
    QTest::newRow("other month's day") << "202402" << "0100" << QDate(2024, 3, 2) << false;
    QTest::newRow("flagged day of February") << "202402" << "0100" << QDate(2024, 2, 2) << true;
    // 26 February 2024 falls in the same week as 2 March, but lies past the four flags given for
    // February.
    QTest::newRow("February row day unflagged") << "202402" << "0100" << QDate(2024, 2, 26) << false;
    QTest::newRow("other year") << "202303" << "0100" << QDate(2024, 3, 2) << false;
    // Forty flags are more than a month can use. February 2024 takes 29 of them, and the thirtieth
    // must not run over onto 1 March.
    const QString longFlags(40, QLatin1Char('1'));
    QTest::newRow("long flags: last day") << "202402" << longFlags << QDate(2024, 2, 29) << true;
    QTest::newRow("long flags: next month") << "202402" << longFlags << QDate(2024, 3, 1) << false;
    QTest::newRow("cleared") << "" << "" << QDate(2024, 3, 2) << false;
    QTest::newRow("malformed month") << "20x403" << "0100" << QDate(2024, 3, 2) << false;
}

void TestCalendar::marks()
{
    QFETCH(QString, month);
    QFETCH(QString, flags);
    QFETCH(QDate, date);
    QFETCH(bool, marked);
    MyCalendar calendar;
    // Flags 1 to 4 March first, so that each row also proves replacement. In the "cleared" and
    // "malformed month" rows 2 March is marked by this call and must be unmarked after the next
    // one; ignoring the bad input and keeping the old flags would fail there.
    calendar.setRecordDays(QStringLiteral("202403"), QStringLiteral("1111"));
    calendar.setRecordDays(month, flags);
    QCOMPARE(calendar.isMarked(date), marked);
}

void TestCalendar::paintsDot()
{
    PaintableCalendar calendar;
    calendar.setRecordDays(QStringLiteral("202403"), QStringLiteral("0100"));
    const QImage marked = calendar.paintDay(QDate(2024, 3, 2));
    // Column 35, row 5 of the 40 by 30 cell: five pixels in from the right edge and five down from
    // the top, where the dot has to be solid red.
    QCOMPARE(marked.pixelColor(40 - 5, 5), QColor(Qt::red));
    const QImage plain = calendar.paintDay(QDate(2024, 3, 3));
    QVERIFY(plain.pixelColor(40 - 5, 5) != QColor(Qt::red));
}

void TestCalendar::setUpForReplay()
{
    MyCalendar calendar;
    calendar.setUpForReplay(QSize(260, 200), 1);
    QCOMPARE(calendar.size(), QSize(260, 200));
    QCOMPARE(calendar.verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    QVERIFY(calendar.isGridVisible());
    QCOMPARE(calendar.minimumDate(), QDate(1900, 1, 1));
    QCOMPARE(calendar.locale().language(), QLocale::English);
    // The same calendar is set up again, so a later language has to replace the earlier one. The
    // codes are 1 for English, 2 for Turkish and 0 for Chinese.
    calendar.setUpForReplay(QSize(260, 200), 2);
    QCOMPARE(calendar.locale().language(), QLocale::Turkish);
    calendar.setUpForReplay(QSize(260, 200), 0);
    QCOMPARE(calendar.locale().language(), QLocale::Chinese);
    QCOMPARE(calendar.locale().monthName(12), QStringLiteral("十二月"));
}

void TestCalendar::highlightIsTheSelectedDay_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QDate>("day");
    QTest::newRow("English, Friday") << 1 << QDate(2026, 12, 18);
    // A Sunday moves furthest: it ends a week that starts on Monday, but opens the next row where
    // the week starts on Sunday.
    QTest::newRow("English, Sunday") << 1 << QDate(2026, 12, 20);
    QTest::newRow("Turkish, Monday") << 2 << QDate(2026, 12, 21);
    QTest::newRow("Chinese, Saturday") << 0 << QDate(2026, 12, 19);
}

// A language whose week starts on another day moves every date to another
// cell: the highlighted cell still shows the selected day, not its
// neighbour.
void TestCalendar::highlightIsTheSelectedDay()
{
    QFETCH(int, language);
    QFETCH(QDate, day);
    MyCalendar calendar;
    calendar.setLocale(QLocale(QLocale::German)); // the week starts on Monday
    // The day is selected before the language is set, so the change of locale has to carry an
    // existing selection along.
    calendar.setSelectedDate(day);
    calendar.setUpForReplay(QSize(260, 200), language);
    QCOMPARE(calendar.selectedDate(), day);
    // QCalendarWidget does not expose its table view, so it is found by the object name Qt gives
    // it.
    auto *view = calendar.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(view);
    const QModelIndex highlighted = view->currentIndex();
    QVERIFY(highlighted.isValid());
    // A cell's text is its day number. Days 18 to 21 occur once in the grid, as the neighbouring
    // months only add their last or first days.
    QCOMPARE(highlighted.data().toInt(), day.day());
    QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList{highlighted});
}

QTEST_MAIN(TestCalendar)
#include "tst_gui_calendar.moc"
