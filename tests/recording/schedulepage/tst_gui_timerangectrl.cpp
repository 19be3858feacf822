// The day row driven by real mouse events: drawing, the 180-second minimum,
// the eight-range limit, deleting by a release above the row, moving into a
// neighbour and the merge rules.

#include "scheduletimes.h"
#include "timerangectrl.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// 1440 pixels of bar: one pixel is just under a minute.
constexpr int kWidth = 1473;

// Both times come from the row's own timeOfDay, so the record lies on the day the row shows. Order
// is not checked: 18:00 to 17:00 gives a reversed record, which addTimeRangeMerges relies on.
TimeRangePtr range(const TimeRangeCtrl &row, int h1, int m1, int h2, int m2)
{
    auto r = std::make_shared<_TimeRangeRecord>();
    r->start = row.timeOfDay(h1, m1, 0);
    r->end = row.timeOfDay(h2, m2, 0);
    return r;
}

// Minutes of the day of each range, in row order.
QList<QPair<int, int>> minutes(const TimeRangeCtrl &row)
{
    // Integer division drops the seconds: 08:00 is 28800 s after dayStart and gives 480, while
    // 23:59:59 would give 1439.
    QList<QPair<int, int>> out;
    for (const TimeRangePtr &r : row.timeRanges())
        out << qMakePair(int((r->start - row.dayStart()) / 60), int((r->end - row.dayStart()) / 60));
    return out;
}

} // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so no range
// carries over from one case to the next.
class TestTimeRangeCtrl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rangeLimitBlocksPressInFreeSpace_data();
    void rangeLimitBlocksPressInFreeSpace();
    void drawnRangeNeedsThreeMinutes_data();
    void drawnRangeNeedsThreeMinutes();
    void rightToLeftDrawsNothing();
    void releaseAboveDeletes();
    void movedIntoLeftNeighbourLengthensIt();
    void drawnRangeSwallowsCoveredRanges();
    void addTimeRangeMerges();
    void fillWholeDay();
    void edgeDragKeepsMinimum();
    void clockChangeDayKeepsItsHours_data();
    void clockChangeDayKeepsItsHours();

private:
    int xAt(int64_t t) const;
    int xAt(int h, int m) const { return xAt(m_row->timeOfDay(h, m, 0)); }
    void press(int x) { QTest::mousePress(m_row.get(), Qt::LeftButton, {}, QPoint(x, 20)); }
    // The event names the left button as held, also for the move that drag sends before its press.
    // sendEvent delivers at once, so the row has handled the move when this returns.
    void move(int x, int y = 20)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_row.get(), &event);
    }
    void release(int x, int y = 20) { QTest::mouseRelease(m_row.get(), Qt::LeftButton, {}, QPoint(x, y)); }
    void drag(int x1, int x2)
    {
        // The row sees the pointer at x1 before the button goes down there, as with a real mouse.
        move(x1);
        press(x1);
        move(x2);
        release(x2);
    }

    std::unique_ptr<TimeRangeCtrl> m_row;
};

void TestTimeRangeCtrl::init()
{
    m_row = std::make_unique<TimeRangeCtrl>();
    // The tests expect this 3 as the first argument of timeRangeChanged.
    m_row->setIdentify(3);
    m_row->resize(kWidth, 40);
    m_row->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_row.get()));
}

void TestTimeRangeCtrl::cleanup()
{
    m_row.reset();
}

// The first x whose time is at or after t.
int TestTimeRangeCtrl::xAt(int64_t t) const
{
    // Pixels are coarser than seconds, so the time at the returned x can lie up to about a minute
    // after t. If no pixel reaches t, the last one is returned.
    for (int x = 0; x < kWidth; ++x) {
        if (m_row->timeAtX(x) >= t)
            return x;
    }
    return kWidth - 1;
}

void TestTimeRangeCtrl::rangeLimitBlocksPressInFreeSpace_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("after");
    QTest::newRow("eight: press ignored") << 8 << 8;
    QTest::newRow("seven: an eighth") << 7 << 8;
}

void TestTimeRangeCtrl::rangeLimitBlocksPressInFreeSpace()
{
    QFETCH(int, existing);
    QFETCH(int, after);
    // Half-hour ranges with half-hour gaps do not merge: eight of them end at 07:30, so 12:00 to
    // 13:00 is free in both cases.
    for (int i = 0; i < existing; ++i)
        m_row->addTimeRange(range(*m_row, i, 0, i, 30));
    QSignalSpy changed(m_row.get(), &TimeRangeCtrl::timeRangeChanged);
    drag(xAt(12, 0), xAt(13, 0));
    QCOMPARE(m_row->timeRanges().size(), after);
    QCOMPARE(changed.size(), after > existing ? 1 : 0);
}

void TestTimeRangeCtrl::drawnRangeNeedsThreeMinutes_data()
{
    QTest::addColumn<int>("endMinute");
    QTest::addColumn<int>("count");
    QTest::newRow("10:00-10:02 vanishes") << 2 << 0;
    QTest::newRow("10:00-10:03 stays") << 3 << 1;
}

void TestTimeRangeCtrl::drawnRangeNeedsThreeMinutes()
{
    QFETCH(int, endMinute);
    QFETCH(int, count);
    // A pixel stands for about a minute: two pixels give some 120 s, under the 180 s minimum, and
    // three just reach it.
    const int x0 = xAt(10, 0);
    // Whole pixels: the drawn length is the pixel distance in time.
    const int x1 = x0 + endMinute;
    QSignalSpy changed(m_row.get(), &TimeRangeCtrl::timeRangeChanged);
    drag(x0, x1);
    QCOMPARE(m_row->timeRanges().size(), count);
    // The signal comes once even when the range is too short and vanishes.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 3);
    if (count)
        QVERIFY(m_row->timeRanges()[0]->end - m_row->timeRanges()[0]->start >= TimeRangeCtrl::minimumRange);
}

void TestTimeRangeCtrl::rightToLeftDrawsNothing()
{
    drag(xAt(14, 0), xAt(11, 0));
    QVERIFY(m_row->timeRanges().isEmpty());
}

void TestTimeRangeCtrl::releaseAboveDeletes()
{
    m_row->addTimeRange(range(*m_row, 10, 0, 12, 0));
    QSignalSpy changed(m_row.get(), &TimeRangeCtrl::timeRangeChanged);
    const int x = xAt(11, 0);
    move(x);
    press(x);
    release(x, -9); // 9 pixels above: still the row's
    QCOMPARE(m_row->timeRanges().size(), 1);
    // The first release left the range in place, so the same x hits it again.
    press(x);
    release(x, -11);
    QVERIFY(m_row->timeRanges().isEmpty());
    // Both releases signal, also the one that left the range as it was.
    QCOMPARE(changed.size(), 2);
}

void TestTimeRangeCtrl::movedIntoLeftNeighbourLengthensIt()
{
    m_row->addTimeRange(range(*m_row, 8, 0, 9, 0));
    m_row->addTimeRange(range(*m_row, 10, 0, 11, 0));
    const int from = xAt(10, 30);
    move(from);
    press(from);
    move(xAt(9, 0)); // 90 minutes left: the moved range lies over 08:30-09:30
    // Read before the release: until then the moved range is still a second entry, afterwards only
    // the merged one is left.
    const int64_t movedEnd = m_row->timeRanges()[1]->end;
    release(xAt(9, 0));
    QCOMPARE(m_row->timeRanges().size(), 1);
    QCOMPARE(m_row->timeRanges()[0]->start, m_row->timeOfDay(8, 0, 0));
    QCOMPARE(m_row->timeRanges()[0]->end, movedEnd);
    // Both ends of the drag are rounded to whole pixels, hence a minute of tolerance.
    QVERIFY(qAbs(movedEnd - m_row->timeOfDay(9, 30, 0)) <= 60);
}

void TestTimeRangeCtrl::drawnRangeSwallowsCoveredRanges()
{
    m_row->addTimeRange(range(*m_row, 2, 0, 3, 0));
    m_row->addTimeRange(range(*m_row, 3, 30, 4, 0));
    // The press at 01:00 is in free space, so this draws a new range over both existing ones
    // instead of moving one.
    drag(xAt(1, 0), xAt(5, 0));
    QCOMPARE(m_row->timeRanges().size(), 1);
    const QPair<int, int> drawn = minutes(*m_row)[0];
    QVERIFY2(qAbs(drawn.first - 60) <= 1 && qAbs(drawn.second - 300) <= 1,
             qPrintable(QStringLiteral("%1-%2").arg(drawn.first).arg(drawn.second)));
}

void TestTimeRangeCtrl::addTimeRangeMerges()
{
    QSignalSpy changed(m_row.get(), &TimeRangeCtrl::timeRangeChanged);
    m_row->addTimeRange(range(*m_row, 8, 0, 12, 0));
    m_row->addTimeRange(range(*m_row, 9, 0, 10, 0)); // inside: dropped
    QCOMPARE(minutes(*m_row), (QList<QPair<int, int>>{{480, 720}}));
    m_row->addTimeRange(range(*m_row, 13, 0, 14, 0));
    m_row->addTimeRange(range(*m_row, 7, 0, 15, 0)); // covers both: alone, once
    QCOMPARE(minutes(*m_row), (QList<QPair<int, int>>{{420, 900}}));
    // 16:00 to 16:02 lies outside 07:00 to 15:00, so only its length of 120 s can be the reason it
    // is dropped.
    m_row->addTimeRange(range(*m_row, 16, 0, 16, 2)); // under three minutes
    auto reversed = range(*m_row, 18, 0, 17, 0);
    m_row->addTimeRange(reversed);
    QCOMPARE(m_row->timeRanges().size(), 1);
    // addTimeRange never signalled in all these calls, whether the range was added, merged or
    // dropped; fillWholeDay does signal.
    QCOMPARE(changed.size(), 0);
}

void TestTimeRangeCtrl::fillWholeDay()
{
    QSignalSpy changed(m_row.get(), &TimeRangeCtrl::timeRangeChanged);
    m_row->fillWholeDay(0, 0xffb9cc88);
    QCOMPARE(m_row->timeRanges().size(), 1);
    QCOMPARE(m_row->timeRanges()[0]->start, m_row->timeOfDay(0, 0, 0));
    QCOMPARE(m_row->timeRanges()[0]->end, m_row->timeOfDay(23, 59, 59));
    QCOMPARE(m_row->timeRanges()[0]->colour, 0xffb9cc88u);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 3);
}

// Dragging the start edge of a three-minute range to the right keeps it
// three minutes long.
void TestTimeRangeCtrl::edgeDragKeepsMinimum()
{
    auto r = std::make_shared<_TimeRangeRecord>();
    r->start = m_row->timeOfDay(10, 0, 0);
    r->end = r->start + TimeRangeCtrl::minimumRange;
    m_row->addTimeRange(r);
    // Some 30 to 90 s after the start, close enough to take hold of the start edge.
    const int x = xAt(r->start + 30);
    move(x);
    press(x);
    // If the edge followed the pointer, these two pixels would cut the range from 180 s to about
    // 60 s.
    move(x + 1);
    move(x + 2);
    // Checked before the release: the minimum must hold during the drag, not just at its end.
    QCOMPARE(r->end - r->start, TimeRangeCtrl::minimumRange);
    release(x + 2);
    QCOMPARE(m_row->timeRanges().size(), 1);
}

void TestTimeRangeCtrl::clockChangeDayKeepsItsHours_data()
{
    QTest::addColumn<QDate>("day");
    // Berlin's 23-hour and 25-hour days of 2026, and a plain one.
    QTest::newRow("spring") << QDate(2026, 3, 29);
    QTest::newRow("autumn") << QDate(2026, 10, 25);
    QTest::newRow("summer") << QDate(2026, 6, 1);
}

// A row on a day with a clock change: "All day" still stores the whole day
// (0 to 1440, as on any day: the schedule counts the minutes of the clock),
// and the scale and edit labels read the hours of the clock.
void TestTimeRangeCtrl::clockChangeDayKeepsItsHours()
{
    QFETCH(QDate, day);
    // The destructor puts the zone back even when a failed check returns early. A null value means
    // TZ was not set, so it is unset again rather than set to nothing.
    struct Zone
    {
        QByteArray before = qgetenv("TZ");
        Zone() { qputenv("TZ", "Europe/Berlin"); }
        ~Zone() { before.isNull() ? qunsetenv("TZ") : qputenv("TZ", before); }
    } zone;
    // Comes after the zone is set and before the fill, so that the filled range belongs to this
    // day in Berlin time.
    m_row->setDay(day);
    m_row->fillWholeDay(0, 0xffb9cc88);
    const RecordSchemeDay stored = ScheduleTimes::dayOfRanges(m_row->timeRanges(), m_row->dayStart());
    QCOMPARE(stored.iCount, 1);
    QCOMPARE(int(stored.ranges[0].start), 0);
    // Counting elapsed time would give 23 * 60 = 1380 in spring and 25 * 60 = 1500 in autumn.
    QCOMPARE(int(stored.ranges[0].end), 1440);
    // 04:00 is after both clock changes: three hours after midnight in spring, five in autumn.
    // Adding four hours to midnight would read 05:00 or 03:00.
    QCOMPARE(m_row->timeText(m_row->timeOfDay(4, 0, 0)), QStringLiteral("04:00"));
    QCOMPARE(m_row->timeText(m_row->timeOfDay(20, 0, 0)), QStringLiteral("20:00"));
    QCOMPARE(m_row->timeText(m_row->dayEnd()), QStringLiteral("23:59"));
}

// The Q_OBJECT class is defined in this .cpp, so the .moc include after this line is needed to
// link.
QTEST_MAIN(TestTimeRangeCtrl)
#include "tst_gui_timerangectrl.moc"
