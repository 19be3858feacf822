// The record schedule page on real widgets over the real record manager and
// database file: the device table, the time modes and their saving, adding
// and deleting strategies and devices, and stored records that are bad.

#include "pagefixture.h"
#include "scheduletimes.h"

#include <QLineEdit>

using namespace schedtest;

namespace {

struct Week
{
    QList<QList<QPair<int, int>>> days; // Monday first
};

// Works on its own copy of the record and returns it. Times are minutes of the day with an
// exclusive end, so 8:00 to 18:00 is {480, 1080}. Pass at most eight ranges a day, because iCount
// takes the full number while only eight are copied.
RecordScheme withWeek(RecordScheme s, const QList<QList<QPair<int, int>>> &days)
{
    for (int d = 0; d < 7; ++d) {
        // value() gives an empty list past the end, so a week of five entries leaves Saturday and
        // Sunday without ranges.
        const QList<QPair<int, int>> ranges = days.value(d);
        s.days[d].iCount = ranges.size();
        for (int i = 0; i < ranges.size() && i < 8; ++i) {
            s.days[d].ranges[i].start = int16_t(ranges[i].first);
            s.days[d].ranges[i].end = int16_t(ranges[i].second);
        }
    }
    return s;
}

// Trusts iCount as stored, so it is meant for records the page has saved, which hold at most eight
// ranges a day.
QList<QPair<int, int>> storedDay(const RecordScheme &s, int d)
{
    QList<QPair<int, int>> out;
    for (int i = 0; i < s.days[d].iCount; ++i)
        out << qMakePair(int(s.days[d].ranges[i].start), int(s.days[d].ranges[i].end));
    return out;
}

using Days = QList<QList<QPair<int, int>>>;

} // namespace

// Lets QFETCH and addColumn carry the type. The macro must stand outside the namespace, and it
// needs the alias because it would split the full type at its comma.
Q_DECLARE_METATYPE(Days)

class TestRecordSchedulePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void deviceTableRowsOfFive();
    void timeMode_data();
    void timeMode();
    void unchangedRowsSaveSameMinutes();
    void workdayWithoutSaveStoresNothing();
    void dayKeepsEightEarliestRanges();
    void badStoredRecordsShowClamped();
    void addStrategy_data();
    void addStrategy();
    void deleteStrategy();
    void deleteDevices();
    void bottomButtonsFitTheirTexts_data();
    void bottomButtonsFitTheirTexts();

private:
    // Updates the manager's record and saves it as well. Call it before building the Page, which
    // takes its content from there.
    void store(const RecordScheme &s)
    {
        m_world->manager->updateScheme(&s);
        m_world->manager->saveScheme(s);
    }
    std::unique_ptr<World> m_world;
};

void TestRecordSchedulePage::init()
{
    m_world = std::make_unique<World>();
    QVERIFY(m_world->start());
}

void TestRecordSchedulePage::cleanup()
{
    m_world.reset();
}

// 12 devices: rows of 5, 5 and 2; entry 7 at (1, 2) carries 7. Channels are
// labelled by their device's name, an entry whose device is gone by its id.
void TestRecordSchedulePage::deviceTableRowsOfFive()
{
    QList<DRV_DEV_INFO *> devices;
    for (int i = 0; i < 10; ++i)
        devices << m_world->addRecord("127.0.3." + QByteArray::number(i + 1), DeviceKindIpc);
    // Element 0 is the NVR itself, so nvr[2] below is its second channel and becomes entry 10.
    const QList<DRV_DEV_INFO *> nvr = m_world->addWithChannels("127.0.3.50", DeviceKindNvr, 2);
    devices << nvr[2];
    RecordScheme s = m_world->addScheme(QStringLiteral("Default Strategy"), devices);
    // Entry 11 is written by hand with a serial number that no device has.
    qstrncpy(s.devices[11].serialId, "GONE-1", 32);
    s.devices[11].channel = 3;
    // The strategy was made with 11 devices; without the higher count the added entry would not be
    // shown.
    s.iDevCount = 12;
    store(s);

    Page page;
    QTableWidget *table = page.table();
    // Entry n stands at row n / 5, column n % 5. Entry 11 is therefore at (2, 1), and (2, 2) has
    // no item because there is no entry 12.
    QCOMPARE(table->rowCount(), 3);
    QVERIFY(table->item(2, 1));
    QVERIFY(!table->item(2, 2));
    // The cell carries the entry's index, here 1 * 5 + 2 = 7, which is the eighth camera,
    // 127.0.3.8.
    QCOMPARE(table->item(1, 2)->data(Qt::UserRole).toInt(), 7);
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("cam 127.0.3.8"));
    // Channels by their device's name and their own; an entry whose device
    // is gone says so.
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("cam 127.0.3.50 - CH_02"));
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("GONE-1 - channel 3 (not found)"));
    QCOMPARE(table->item(1, 2)->textAlignment(), int(Qt::AlignCenter));
}

void TestRecordSchedulePage::timeMode_data()
{
    QTest::addColumn<Days>("days");
    QTest::addColumn<QString>("mode");
    // 8:00 to 18:00, the hours that the workday button itself sets.
    const QList<QPair<int, int>> work{{480, 1080}};
    // A whole day ends at 1440, one past the last minute.
    const QList<QPair<int, int>> whole{{0, 1440}};
    // Each row pairs a stored week with the object name of the button that has to be checked for
    // it.
    QTest::newRow("every day whole") << Days{whole, whole, whole, whole, whole, whole, whole} << "btn_every_day";
    QTest::newRow("workday") << Days{work, work, work, work, work} << "btn_work_day";
    QTest::newRow("workday, Monday 540-1020")
        << Days{{{540, 1020}}, work, work, work, work} << "btn_work_day";
    // One range on a Saturday is enough to leave the workday mode, even with the usual hours.
    QTest::newRow("Saturday range") << Days{work, work, work, work, work, work} << "btn_custom";
    QTest::newRow("two ranges on Tuesday")
        << Days{work, {{480, 600}, {700, 1080}}, work, work, work} << "btn_custom";
    // One range on each weekday is not enough either: a whole day among them makes the week
    // custom.
    QTest::newRow("weekday whole") << Days{whole, work, work, work, work} << "btn_custom";
}

void TestRecordSchedulePage::timeMode()
{
    QFETCH(Days, days);
    QFETCH(QString, mode);
    store(withWeek(m_world->scheme(QStringLiteral("Default Strategy")), days));
    Page page;
    QVERIFY(page.checked(mode.toLatin1().constData()));
    // The day rows can be edited in custom mode alone; the other two modes show them disabled.
    QCOMPARE(page.page->dayRow(0)->isEnabled(), mode == QLatin1String("btn_custom"));
    // Tuesday is the row with the most to lose: "two ranges on Tuesday" expects 2 here, the other
    // weeks 1.
    QCOMPARE(page.page->dayRow(1)->timeRanges().size(), days[1].size());
}

void TestRecordSchedulePage::unchangedRowsSaveSameMinutes()
{
    const QList<QPair<int, int>> work{{480, 1080}};
    // Wednesday mixes ranges of 2, 15 and 1 minutes, and Sunday has a single one of 1 minute, so
    // one day loses part of its ranges and another loses its whole content.
    const Days week{work, {{0, 1440}}, {{1, 3}, {60, 75}, {1439, 1440}}, work, work, {}, {{600, 601}}};
    store(withWeek(m_world->scheme(QStringLiteral("Default Strategy")), week));
    Page page;
    // Nothing was edited, so a difference in the stored minutes could come only from the way into
    // the rows and back.
    page.click("btn_save_time");
    const RecordScheme stored = m_world->stored(QStringLiteral("Default Strategy"));
    QCOMPARE(storedDay(stored, 0), work);
    QCOMPARE(storedDay(stored, 1), (QList<QPair<int, int>>{{0, 1440}}));
    // Ranges under three minutes never reach a row.
    QCOMPARE(storedDay(stored, 2), (QList<QPair<int, int>>{{60, 75}}));
    // Saturday was stored empty and must not gain a range by saving.
    QCOMPARE(storedDay(stored, 5), (QList<QPair<int, int>>{}));
    QCOMPARE(storedDay(stored, 6), (QList<QPair<int, int>>{}));
}

void TestRecordSchedulePage::workdayWithoutSaveStoresNothing()
{
    Page page;
    // A new World's "Default Strategy" records around the clock, which is the starting point of
    // the steps below.
    QVERIFY(page.checked("btn_every_day"));
    QTest::mouseClick(page.child<QRadioButton>("btn_work_day"), Qt::LeftButton);
    QCOMPARE(page.page->dayRow(5)->timeRanges().size(), 0);
    // A row shows the last second inside the range: the exclusive minute 1080 appears as 17:59:59.
    QCOMPARE(page.page->dayRow(0)->timeRanges()[0]->end, page.page->dayRow(0)->timeOfDay(17, 59, 59));
    // The click changed the rows and not the database, where Saturday is still a whole day.
    QCOMPARE(storedDay(m_world->stored(QStringLiteral("Default Strategy")), 5), (QList<QPair<int, int>>{{0, 1440}}));
    // Custom brings back the stored week.
    QTest::mouseClick(page.child<QRadioButton>("btn_custom"), Qt::LeftButton);
    // Saturday has its whole-day range again because the workday week was never saved.
    QCOMPARE(page.page->dayRow(5)->timeRanges().size(), 1);
    QVERIFY(page.page->dayRow(5)->isEnabled());
    // Saved, the workday week is stored.
    QTest::mouseClick(page.child<QRadioButton>("btn_work_day"), Qt::LeftButton);
    page.click("btn_save_time");
    const RecordScheme stored = m_world->stored(QStringLiteral("Default Strategy"));
    QCOMPARE(storedDay(stored, 0), (QList<QPair<int, int>>{{480, 1080}}));
    QCOMPARE(storedDay(stored, 6), (QList<QPair<int, int>>{}));
}

// A row can hold more than eight ranges; a stored day holds the eight
// earliest.
void TestRecordSchedulePage::dayKeepsEightEarliestRanges()
{
    // An empty list clears the seven days, so the ranges added below are Monday's only ones.
    store(withWeek(m_world->scheme(QStringLiteral("Default Strategy")), Days{}));
    Page page;
    TimeRangeCtrl *monday = page.page->dayRow(0);
    // Added from 20:00 back to 0:00, the latest first. Keeping the first eight as they were added
    // would therefore store the wrong ones.
    for (int h = 10; h >= 0; --h) {
        auto r = std::make_shared<_TimeRangeRecord>();
        r->start = monday->timeOfDay(h * 2, 0, 0);
        r->end = monday->timeOfDay(h * 2, 30, 0);
        monday->addTimeRange(r);
    }
    // The row itself accepts the eleven ranges; the limit of eight applies when they are saved.
    QCOMPARE(monday->timeRanges().size(), 11);
    page.click("btn_save_time");
    QList<QPair<int, int>> expected;
    // An end of 0:30:00 lies in minute 30, and the exclusive end is the minute after it, hence 31.
    // The last range kept is h = 7, 840 to 871; those from 16:00, 18:00 and 20:00 are dropped.
    for (int h = 0; h < 8; ++h)
        expected << qMakePair(h * 120, h * 120 + 31);
    QCOMPARE(storedDay(m_world->stored(QStringLiteral("Default Strategy")), 0), expected);
}

// Counts above the arrays, reversed ranges and ends above 1440 show clamped.
void TestRecordSchedulePage::badStoredRecordsShowClamped()
{
    RecordScheme s = m_world->scheme(QStringLiteral("Default Strategy"));
    // The count says 40, but a day has room for eight ranges. They get valid values, so the row
    // must show exactly those eight.
    s.days[0].iCount = 40;
    for (int i = 0; i < 8; ++i) {
        s.days[0].ranges[i].start = int16_t(i * 100);
        s.days[0].ranges[i].end = int16_t(i * 100 + 50);
    }
    s.days[1].iCount = 2;
    // Starts after it ends, so it is dropped.
    s.days[1].ranges[0] = {900, 600};
    // Starts inside the day and is kept with its end cut to 1440, which the row shows as 23:59:59.
    // That leaves one range on Tuesday.
    s.days[1].ranges[1] = {1300, 3000};
    // A negative count has to read as an empty day.
    s.days[2].iCount = -5;
    s.iDevCount = 9999;
    // Fills the field to its last byte, leaving no terminating zero. The page must stop after 31
    // characters and not read on into the next field.
    std::memset(s.devices[0].serialId, 'A', sizeof s.devices[0].serialId);
    store(s);
    Page page;
    QCOMPARE(page.page->dayRow(0)->timeRanges().size(), 8);
    QCOMPARE(page.page->dayRow(1)->timeRanges().size(), 1);
    QCOMPARE(page.page->dayRow(1)->timeRanges()[0]->end, page.page->dayRow(1)->timeOfDay(23, 59, 59));
    QCOMPARE(page.page->dayRow(2)->timeRanges().size(), 0);
    // The count is cut to the 256 entries of the array: 51 full rows and one more for the last
    // entry, 52 in all.
    QCOMPARE(page.table()->rowCount(), 256 / 5 + 1);
    QCOMPARE(page.table()->item(0, 0)->text(), QString(31, QLatin1Char('A')) + QStringLiteral(" (not found)"));
}

void TestRecordSchedulePage::addStrategy_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("strategies");
    QTest::addColumn<QStringList>("messages");
    const QString defaultName = QStringLiteral("Default Strategy");
    // The blanks around the name are cut off before it is stored, and the new strategy goes to the
    // end of the list.
    QTest::newRow("name") << " Gate " << QStringList{defaultName, "Yard", "Gate"} << QStringList();
    // Blanks alone count as no name: nothing is added and nothing is said.
    QTest::newRow("blanks") << "   " << QStringList{defaultName, "Yard"} << QStringList();
    QTest::newRow("name in use") << "Yard" << QStringList{defaultName, "Yard"} << QStringList();
    // Ten characters of four UTF-8 bytes each overrun the 31-byte field.
    QTest::newRow("over 31 bytes") << QString::fromUtf8("\xF0\x9F\x8E\xA5\xF0\x9F\x8E\xA5\xF0\x9F\x8E\xA5\xF0\x9F\x8E"
                                                        "\xA5\xF0\x9F\x8E\xA5\xF0\x9F\x8E\xA5\xF0\x9F\x8E\xA5\xF0\x9F\x8E\xA5")
                                   << QStringList{defaultName, "Yard"}
                                   << QStringList{"The strategy name is too long, please enter a shorter name"};
}

void TestRecordSchedulePage::addStrategy()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, strategies);
    QFETCH(QStringList, messages);
    // Gives the "name in use" row something to collide with.
    m_world->addScheme(QStringLiteral("Yard"), {});
    Page page;
    ScheduleDialogs::setRunner([&](QDialog &dialog) {
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("m_edtStrategyName"));
        // The byte check holds whatever length the edit lets through.
        edit->setMaxLength(32);
        // The long row has eight characters of four bytes, 32 in all. As a QString they are 16
        // units and pass the edit's limit, so the check on bytes has to refuse them.
        edit->setText(typed);
        QTest::keyClick(&dialog, Qt::Key_Return);
        return dialog.result();
    });
    page.click("m_btnAddSchedule");
    QCOMPARE(page.strategies(), strategies);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), messages);
    QStringList names;
    m_world->manager->getScheduleNames(names);
    // The page's tree and the manager's list are compared with the same names, so a strategy added
    // to one of them alone is noticed.
    QCOMPARE(names, strategies);
    // Only the row that adds "Gate" expects three names; there the new strategy also has to be the
    // one shown and selected.
    if (strategies.size() == 3) {
        QCOMPARE(page.page->shownSchemeName(), QStringLiteral("Gate"));
        QCOMPARE(page.tree()->currentIndex().data().toString(), QStringLiteral("Gate"));
        QCOMPARE(m_world->stored(QStringLiteral("Gate")).iSchType, 1);
    }
}

void TestRecordSchedulePage::deleteStrategy()
{
    m_world->addScheme(QStringLiteral("Gate"), {});
    Page page;
    QVERIFY(page.strategyIndex(QStringLiteral("Gate")).isValid());
    // "Default Strategy" is never deleted and nothing is asked.
    QVERIFY(page.select(QStringLiteral("Default Strategy")));
    page.click("m_btnDelSchedule");
    QVERIFY(QNvrWebMessageBox::testQuestions().isEmpty());
    QCOMPARE(page.strategies().size(), 2);

    QVERIFY(page.select(QStringLiteral("Gate")));
    // The answer the message box will give: 0 declines, 1 agrees.
    m_world->answer = 0;
    page.click("m_btnDelSchedule");
    // One question so far, which also shows that the attempt on "Default Strategy" asked nothing.
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Are you sure you want to delete this strategy?"});
    QCOMPARE(page.strategies().size(), 2);
    m_world->answer = 1;
    page.click("m_btnDelSchedule");
    QCOMPARE(page.strategies(), QStringList{"Default Strategy"});
    QVERIFY(!m_world->manager->containsScheme("Gate"));
    // stored() gives a record with an empty name when the database has no such strategy, so this
    // proves that it is gone there and not just from the manager.
    QCOMPARE(m_world->stored(QStringLiteral("Gate")).schName[0], '\0');
    // The deleted strategy was on show, so the page has to move to one that still exists.
    QCOMPARE(page.page->shownSchemeName(), QStringLiteral("Default Strategy"));
}

void TestRecordSchedulePage::deleteDevices()
{
    QList<DRV_DEV_INFO *> devices;
    for (int i = 0; i < 3; ++i)
        devices << m_world->addRecord("127.0.4." + QByteArray::number(i + 1), DeviceKindIpc);
    m_world->addScheme(QStringLiteral("Default Strategy"), devices);
    Page page;
    // Nothing is selected yet, so the click brings up a hint and deletes nothing.
    page.click("m_btnDelDevices");
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Please select the device you want to delete!"});
    // The arguments are top, left, bottom and right: the single cell (0, 1), which is the second
    // camera.
    page.table()->setRangeSelected(QTableWidgetSelectionRange(0, 1, 0, 1), true);
    page.click("m_btnDelDevices");
    const RecordScheme s = m_world->stored(QStringLiteral("Default Strategy"));
    QCOMPARE(World::entryIds(s), (QStringList{"SN-127.0.4.1/0", "SN-127.0.4.3/0"}));
    // The third camera has moved up into the gap, so its old cell no longer has an item.
    QCOMPARE(page.table()->item(0, 1)->text(), QStringLiteral("cam 127.0.4.3"));
    QVERIFY(!page.table()->item(0, 2));
}

// The buttons under the day rows grow with their texts (translations are
// longer) and keep the text off their edges.
void TestRecordSchedulePage::bottomButtonsFitTheirTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("Config");
    QTest::newRow("Turkish") << QStringLiteral("Yapılandırma");
    QTest::newRow("long") << QStringLiteral("Advanced configuration of the strategy");
}

void TestRecordSchedulePage::bottomButtonsFitTheirTexts()
{
    QFETCH(QString, text);
    Page page;
    for (const char *name : {"m_btnAdvance", "m_btnOn"}) {
        auto *button = page.child<QPushButton>(name);
        QVERIFY(button);
        button->setText(text);
        // Has to follow setText(), because this is the call that fits the buttons to their texts.
        page.page->adjustLayout();
        // The width of the text in the button's own font, with 4 pixels kept free on both sides.
        const int need = button->fontMetrics().horizontalAdvance(text) + 2 * 4;
        QVERIFY2(button->width() >= need, qPrintable(QStringLiteral("%1: %2 < %3").arg(name).arg(button->width()).arg(need)));
    }
    const auto *advance = page.child<QPushButton>("m_btnAdvance");
    // Checked after the loop, when both buttons carry the text. right() is the last pixel inside
    // the button, so a greater x means that they do not overlap.
    QVERIFY(page.child<QPushButton>("m_btnOn")->x() > advance->geometry().right());
}

// The QApplication that this main() creates must exist before the first widget, which is why the
// tests build their pages inside the test functions.
QTEST_MAIN(TestRecordSchedulePage)
#include "tst_gui_recordschedule.moc"
