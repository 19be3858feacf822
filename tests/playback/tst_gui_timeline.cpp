// The replay windows' time line as the operator uses it: the day's bars and
// the hour scale on screen, picking a recording by click or drag, the held
// cursor, and wheel zoom.

#include "timeline.h"

#include <QtTest>

namespace {

// Checks a TimeLine widget by sending it Qt mouse and wheel events and then reading its signals,
// its getters and the pixels of a grab. init makes a fresh widget of 1000 by 40 pixels for each
// test, so positions can be worked out by hand: a margin of 16 pixels on either side leaves 968
// for 24 hours, about 40 pixels an hour or 89 seconds a pixel. Tests that read cursorX after
// setCurrentTime grab the widget first. A cursor that has moved is held for a while, so several
// tests wait for isHolding to end before they go on.
const QDate kDay(2024, 3, 5);
constexpr qint64 kHour = 3600 * 1000;

// Local time of the test day in milliseconds since the epoch. Hours end at 23: QTime(24, 0) is
// invalid and QDateTime would fall back to midnight of the same day, so later moments are made by
// adding milliseconds, as in at(0) + 25 * kHour.
qint64 at(int hours, int minutes = 0)
{
    return QDateTime(kDay, QTime(hours, minutes)).toMSecsSinceEpoch();
}

// A ranged record goes through setSpan and carries its own colour. The plain kind fills start and
// duration directly and ignores the colour argument, so it stays a record without play range,
// which bars() expects to see in the default bar colour.
ArchiveRecordPtr makeRecord(qint64 start, qint64 length, bool ranged = false, quint32 colour = 255)
{
    auto record = std::make_shared<ArchiveRecord>();
    if (ranged) {
        record->setSpan(start, length);
        record->colour = int32_t(colour);
    } else {
        record->m_startTime = start;
        record->m_duration = length;
    }
    return record;
}

// sendEvent delivers before it returns, so a test can count signals on the next line. The position
// is halfway down the widget and is given in global coordinates as well.
void sendMouse(QWidget *w, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPoint pos(x, w->height() / 2);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void click(QWidget *w, int x)
{
    sendMouse(w, QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
}

// The moves name no button but report the left one as held, as Qt does for real mouse moves. The
// first stops halfway, so the widget sees the drag in two steps.
void drag(QWidget *w, int from, int to)
{
    sendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The delta is an angle in eighths of a degree, so 120 is one notch of an ordinary mouse wheel.
// The pixel delta stays null.
void wheel(QWidget *w, int x, int delta)
{
    const QPointF pos(x, w->height() / 2);
    QWheelEvent event(pos, w->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// Without y the row is the second from the bottom, 38 for a height of 40, where the bars and the
// cursor are drawn below the scale.
QColor pixel(QWidget *w, int x, int y = -1)
{
    return w->grab().toImage().pixelColor(x, y < 0 ? w->height() - 2 : y);
}

} // namespace

class TestTimeLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scaleAtZoomOne();
    void recordLookups_data();
    void recordLookups();
    void followAndSelect();
    void emptyList();
    void bars();
    void clickPicksAndHolds();
    void clickIntoGapEmitsNothing();
    void dragEndsOnNextRecord();
    void wheelZoomKeepsTimeUnderMouse();
    void zoomLimits();
    void cursorOnlyInsideDay();
    void cursorSeenOnEveryBar_data();
    void cursorSeenOnEveryBar();

private:
    TimeLine *m_line = nullptr;
};

void TestTimeLine::init()
{
    m_line = new TimeLine;
    // The pixel numbers in the tests rest on this width, and the row 38 that some of them read
    // rests on this height.
    m_line->resize(1000, 40);
    m_line->setCursorColor(0xFF0000);
    m_line->setDate(at(0));
    m_line->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_line));
}

void TestTimeLine::cleanup()
{
    delete m_line;
    m_line = nullptr;
}

void TestTimeLine::scaleAtZoomOne()
{
    const QVector<TimeLineTick> ticks = m_line->scaleTicks();
    QCOMPARE(ticks.size(), 25);
    const double span = 1000 - 32;
    QStringList labels;
    // An hour is 968 / 24 = 40.33 pixels. Even hours have the long mark of 12, odd ones 9, and
    // each fourth hour is labelled, so tick 6 lies at 16 + 242 = 258 with a long mark and no
    // label.
    for (int i = 0; i < ticks.size(); ++i) {
        QCOMPARE(ticks.at(i).x, 16 + i * span / 24);
        QCOMPARE(ticks.at(i).length, i % 2 == 0 ? 12 : 9);
        QCOMPARE(ticks.at(i).label.isEmpty(), i % 4 != 0);
        if (!ticks.at(i).label.isEmpty())
            labels << ticks.at(i).label;
    }
    QCOMPARE(labels, QStringList({"00:00", "04:00", "08:00", "12:00", "16:00", "20:00", "24:00"}));

    // The mapping both ways: 06:00 lies a quarter along the scale.
    QVERIFY(qAbs(m_line->xOfTime(at(6)) - (16 + span / 4)) < 0.01); // the day ends at 23:59:59.999
    QVERIFY(qAbs(m_line->timeAt(16 + span / 4) - at(6)) < 100);
}

void TestTimeLine::recordLookups_data()
{
    QTest::addColumn<qint64>("t");
    QTest::addColumn<int>("holding");
    QTest::addColumn<int>("nearest");

    // Records: 0 [02:00, 03:00), 1 [02:30, 04:00) overlapping, 2 [10:00, 11:00),
    // 3 starts at 10:00 too but comes later in the list.
    QTest::newRow("inside first") << at(2, 10) << 0 << 0;
    QTest::newRow("both hold: first in list") << at(2, 45) << 0 << 0;
    QTest::newRow("only second") << at(3, 30) << 1 << 1;
    QTest::newRow("end is exclusive") << at(4) << -1 << 2;
    QTest::newRow("gap: next start, first among equals") << at(6) << -1 << 2;
    QTest::newRow("before all") << at(1) << -1 << 0;
    QTest::newRow("after all") << at(12) << -1 << -1;
}

void TestTimeLine::recordLookups()
{
    QFETCH(qint64, t);
    QFETCH(int, holding);
    QFETCH(int, nearest);
    m_line->setRecords({makeRecord(at(2), kHour), makeRecord(at(2, 30), 90 * 60000), makeRecord(at(10), kHour),
                        makeRecord(at(10), kHour / 2)});
    QCOMPARE(m_line->recordIndexAt(t), holding);
    QCOMPARE(m_line->nearestRecordIndex(t), nearest);
    // The last record in the list ends at 10:30, but the one before it ends at 11:00, so the
    // latest end counts and not the list order.
    QCOMPARE(m_line->lastRecordEnd(), at(11));
    // Setting the records also puts the play time at the start of the first one.
    QCOMPARE(m_line->playTime(), at(2));
    QCOMPARE(m_line->firstRecord(), m_line->records().at(0));
    QCOMPARE(m_line->nextRecord(2), m_line->records().at(3));
    // Stepping past either end of the list gives a null record instead of wrapping round.
    QVERIFY(!m_line->nextRecord(3));
    QCOMPARE(m_line->previousRecord(1), m_line->records().at(0));
    QVERIFY(!m_line->previousRecord(0));
}

void TestTimeLine::followAndSelect()
{
    m_line->setRecords({makeRecord(at(2), kHour), makeRecord(at(5), kHour)});
    QSignalSpy selected(m_line, &TimeLine::recordSelected);
    QSignalSpy over(m_line, &TimeLine::timestampOverAllRecord);
    QSignalSpy notFound(m_line, &TimeLine::recordNotFound);

    m_line->followPlayTime(at(2, 30)); // inside: nothing
    QCOMPARE(selected.count(), 0);
    m_line->followPlayTime(at(3, 10)); // gap: jump to the next start
    QCOMPARE(selected.count(), 1);
    // recordSelected carries the record, its index and the time to play from, in this order. In a
    // gap the time is the start of the next record, 05:00, and not the 03:10 asked for.
    QCOMPARE(selected.at(0).at(1).toInt(), 1);
    QCOMPARE(selected.at(0).at(2).toLongLong(), at(5));
    QCOMPARE(m_line->playTime(), at(5));
    m_line->followPlayTime(at(7)); // past the last
    QCOMPARE(over.count(), 1);

    m_line->selectRecordAt(at(5, 20));
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(1).at(2).toLongLong(), at(5, 20));
    QCOMPARE(selected.at(1).at(0).value<ArchiveRecordPtr>(), m_line->records().at(1));
    // Unlike followPlayTime, selectRecordAt does not jump out of a gap: 04:00 lies between the two
    // records and is reported as not found.
    m_line->selectRecordAt(at(4));
    QCOMPARE(notFound.count(), 1);
}

void TestTimeLine::emptyList()
{
    QSignalSpy selected(m_line, &TimeLine::recordSelected);
    QSignalSpy over(m_line, &TimeLine::timestampOverAllRecord);
    QSignalSpy notFound(m_line, &TimeLine::recordNotFound);
    m_line->setRecords({});
    m_line->followPlayTime(at(3));
    m_line->selectRecordAt(at(3));
    QCOMPARE(selected.count(), 0);
    // The single signal comes from followPlayTime, since with no records any time lies past the
    // last one. The single recordNotFound below comes from selectRecordAt.
    QCOMPARE(over.count(), 1);
    QCOMPARE(notFound.count(), 1);
    QCOMPARE(m_line->lastRecordEnd(), 0);
    QVERIFY(!m_line->firstRecord());
    // Only the background below the scale.
    QCOMPARE(pixel(m_line, 500), QColor(0xF0, 0xF0, 0xF0));
}

void TestTimeLine::bars()
{
    // A record without play range gets the bar colour; one with a range its
    // own colour. A record across the whole day covers every pixel.
    m_line->setRecords({makeRecord(at(2), 2 * kHour), makeRecord(at(12), 2 * kHour, true, 0x00FF00)});
    m_line->setCurrentTime(at(23, 59) + 120000); // keep the cursor off the bars
    QCOMPARE(pixel(m_line, int(m_line->xOfTime(at(3)))), QColor(0, 0, 0xFF));
    QCOMPARE(pixel(m_line, int(m_line->xOfTime(at(13)))), QColor(0, 0xFF, 0));
    QCOMPARE(pixel(m_line, int(m_line->xOfTime(at(8)))), QColor(0xF0, 0xF0, 0xF0));

    // This runs from 19:00 the day before to 11:00 the day after. The columns 0, 1, 998 and 999
    // lie in the side margins, so the bar must be painted there too and not just along the scale.
    m_line->setRecords({makeRecord(at(0) - 5 * kHour, 40 * kHour, true, 0xFFFF00)});
    // Time 0 is far outside the day shown, so no cursor covers the columns read below.
    m_line->setCurrentTime(0);
    const QImage image = m_line->grab().toImage();
    for (int x : {0, 1, 500, 998, 999})
        QCOMPARE(image.pixelColor(x, 38), QColor(0xFF, 0xFF, 0));
}

void TestTimeLine::clickPicksAndHolds()
{
    m_line->setRecords({makeRecord(at(2), 2 * kHour), makeRecord(at(12), 2 * kHour)});
    QSignalSpy selected(m_line, &TimeLine::recordSelected);
    const int x = int(m_line->xOfTime(at(13)));
    click(m_line, x);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(1).toInt(), 1);
    const qint64 picked = selected.at(0).at(2).toLongLong();
    // The column is a whole number and one pixel is about 89 seconds, so the picked time is near
    // 13:00 but not equal to it. The widget's own mapping of the column is the exact value.
    QCOMPARE(picked, m_line->timeAt(x));
    QCOMPARE(m_line->playTime(), picked);

    // The window moves on; the cursor stays at the picked time for 2 s.
    m_line->setCurrentTime(at(3));
    m_line->grab();
    // Turning the column into a time and back again may lose a fraction and land one pixel beside
    // it.
    QVERIFY(qAbs(m_line->cursorX() - x) <= 1);
    // The cursor is three pixels wide from cursorX on. With cursorX between x - 1 and x + 1, the
    // column x + 1 is covered in all three cases.
    QCOMPARE(pixel(m_line, x + 1), QColor(0xFF, 0, 0));
    QVERIFY(m_line->isHolding());
    QTRY_VERIFY_WITH_TIMEOUT(!m_line->isHolding(), 10000);
    m_line->setCurrentTime(at(3));
    m_line->grab();
    QCOMPARE(m_line->cursorX(), int(m_line->xOfTime(at(3))));
}

void TestTimeLine::clickIntoGapEmitsNothing()
{
    m_line->setRecords({makeRecord(at(2), kHour), makeRecord(at(12), kHour)});
    QSignalSpy selected(m_line, &TimeLine::recordSelected);
    click(m_line, int(m_line->xOfTime(at(8))));
    QCOMPARE(selected.count(), 0);
}

void TestTimeLine::dragEndsOnNextRecord()
{
    m_line->setRecords({makeRecord(at(2), kHour), makeRecord(at(12), kHour)});
    m_line->setCurrentTime(at(8));
    m_line->grab(); // the cursor is drawn at 08:00
    const int cursor = m_line->cursorX();
    QCOMPARE(cursor, int(m_line->xOfTime(at(8))));
    QSignalSpy selected(m_line, &TimeLine::recordSelected);

    // The scale slides under the cursor: dragging right by two hours puts
    // 06:00 under it, a gap, so the next record is chosen at its start.
    const int twoHours = int(m_line->xOfTime(at(2)) - m_line->xOfTime(at(0)));
    drag(m_line, 300, 300 + twoHours);
    QCOMPARE(m_line->cursorX(), cursor);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(1).toInt(), 1);
    QCOMPARE(selected.at(0).at(2).toLongLong(), at(12));

    // Past the last recording: nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!m_line->isHolding(), 10000);
    m_line->setCurrentTime(at(20));
    m_line->resize(1000, 41); // back to zoom 1, offset 0
    m_line->grab();
    // Dragging left brings later times under the cursor: 20 pixels are about half an hour, so it
    // ends near 20:30, after the last record's end at 13:00.
    drag(m_line, 500, 480);
    QCOMPARE(selected.count(), 1);
}

void TestTimeLine::wheelZoomKeepsTimeUnderMouse()
{
    m_line->setCurrentTime(at(12));
    m_line->grab();
    const int x = 500;
    const qint64 before = m_line->timeAt(x);
    wheel(m_line, x, 120);
    QCOMPARE(m_line->zoom(), 1.125f);
    QCOMPARE(m_line->scaleWidth(), 1125);
    // One pixel is about 80 seconds at this zoom, so two minutes allow for rounding to a whole
    // pixel and little more.
    QVERIFY(qAbs(m_line->timeAt(x) - before) < 2 * 60000);
    // Small deltas (a touchpad) zoom the way they turn.
    wheel(m_line, x, 30);
    QVERIFY(m_line->zoom() > 1.125f);
    wheel(m_line, x, -30);
    wheel(m_line, x, -120);
    // Turning back by the same amounts has to restore zoom, offset and width exactly, with no
    // rounding left over.
    QCOMPARE(m_line->zoom(), 1.0f);
    QCOMPARE(m_line->offset(), 0);
    QCOMPARE(m_line->scaleWidth(), 1000);
}

void TestTimeLine::zoomLimits()
{
    m_line->setCurrentTime(at(12));
    m_line->grab();
    wheel(m_line, 500, -120); // out at zoom 1: nothing
    QCOMPARE(m_line->zoom(), 1.0f);
    // The count of 100 ends the loop if the zoom stops growing, and the comparison after it then
    // fails instead of the test hanging.
    for (int i = 0; i < 100 && m_line->zoom() < 240.0f; ++i)
        wheel(m_line, 500, 120);
    QCOMPARE(m_line->zoom(), 240.0f);
    const int offset = m_line->offset();
    const int scale = m_line->scaleWidth();
    wheel(m_line, 500, 120); // in at zoom 240: nothing
    QCOMPARE(m_line->offset(), offset);
    QCOMPARE(m_line->scaleWidth(), scale);

    // At full zoom the scale shows one label a minute around the cursor.
    const QVector<TimeLineTick> ticks = m_line->scaleTicks();
    QVERIFY(!ticks.isEmpty());
    QStringList labels;
    for (const TimeLineTick &tick : ticks) {
        if (!tick.label.isEmpty())
            labels << tick.label;
    }
    QVERIFY(labels.size() >= 2);
    // At this zoom 1000 pixels show about six minutes round noon. That keeps both ends of the day
    // out of view, where a label "24:00" would not parse as a QTime.
    const QTime a = QTime::fromString(labels.at(0), QStringLiteral("HH:mm"));
    const QTime b = QTime::fromString(labels.at(1), QStringLiteral("HH:mm"));
    QCOMPARE(a.secsTo(b), 60);
    // The cursor stays on the scale.
    QVERIFY(m_line->offset() <= m_line->cursorX() - 16);
    QVERIFY(m_line->cursorX() + 16 <= m_line->offset() + m_line->scaleWidth());
}

void TestTimeLine::cursorOnlyInsideDay()
{
    m_line->setRecords({});
    m_line->setCurrentTime(at(10));
    m_line->grab();
    QVERIFY(m_line->isHolding()); // the cursor moved, and holds
    // The hold has to end before the time changes, so that the missing cursor below is due to the
    // date and not to a held position.
    QTRY_VERIFY_WITH_TIMEOUT(!m_line->isHolding(), 10000);
    const int cursor = m_line->cursorX();

    m_line->setCurrentTime(at(0) + 25 * kHour); // the next day
    const QImage image = m_line->grab().toImage();
    QVERIFY(!m_line->isHolding());
    // Outside the day the cursor is not painted, but cursorX keeps its last value, so it does not
    // tell whether a cursor is on screen.
    QCOMPARE(m_line->cursorX(), cursor);
    for (int x = 0; x < image.width(); ++x)
        QVERIFY(image.pixelColor(x, 38) != QColor(0xFF, 0, 0));
}

void TestTimeLine::cursorSeenOnEveryBar_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::newRow("alarm, red as the cursor") << quint32(0xFF0000);
    QTest::newRow("motion") << quint32(0x00FF00);
    QTest::newRow("ordinary") << quint32(0x0000FF);
}

// The cursor stands out from the bar under it, also from a bar of its own
// colour: the background shows on both sides of it.
void TestTimeLine::cursorSeenOnEveryBar()
{
    QFETCH(quint32, colour);
    m_line->setRecords({makeRecord(at(9), 3 * kHour, true, colour)});
    m_line->setCurrentTime(at(10, 30));
    const QImage image = m_line->grab().toImage();
    const int x = m_line->cursorX();
    QCOMPARE(x, int(m_line->xOfTime(at(10, 30))));
    const QColor background(0xF0, 0xF0, 0xF0);
    // From left to right the row reads bar, one background pixel, three cursor pixels, one
    // background pixel, bar. The bar reaches about 60 pixels to either side of 10:30, so its ends
    // do not disturb the check.
    QCOMPARE(image.pixelColor(x - 1, 38), background);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(image.pixelColor(x + i, 38), QColor(0xFF, 0, 0));
    QCOMPARE(image.pixelColor(x + 3, 38), background);
    QCOMPARE(image.pixelColor(x - 2, 38), QColor(QRgb(colour | 0xFF000000u)));
    QCOMPARE(image.pixelColor(x + 4, 38), QColor(QRgb(colour | 0xFF000000u)));
}

QTEST_MAIN(TestTimeLine)
#include "tst_gui_timeline.moc"
