// The Time page against devsim's NVR: zone, date format, daylight-saving
// rule and clock read and written, the zone change keeping the instant, and
// the save's checks.
#include "asciitime.h"
#include "nvrharness.h"

#include "qsyscnftimesetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

using namespace nvrtest;

// Drives the NVR time page through its real widgets and checks both what it shows and what it
// sends. The tests that log in read from and save to the simulated NVR, matching the bytes it
// received. Others skip the login and hand the window a device record, two of them with a
// hand-written XML answer as well, to reach values the simulator would not report. They all share
// one harness, rebuilt for every test function and data row, so no page state carries over. In the
// login tests the page must have received its answer before its fields are compared or edited.
class TestE2eNvrTime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsAndSaves();
    void zoneChangeKeepsInstant_data();
    void zoneChangeKeepsInstant();
    void saveChecks_data();
    void saveChecks();
    void answerEdges_data();
    void answerEdges();
    void zoneOffsets();
    void dateFormatsFollowCapability();

private:
    QSysCnfTimeSetting *page() const { return h->page<QSysCnfTimeSetting>(NvrPageTime); }
    // Looks the widget up afresh on every call, so no pointer is kept from a harness that init()
    // has since replaced.
    template <class T> T *w(const char *name) const { return child<T>(page(), name); }
    std::unique_ptr<Harness> h;
};

// Qt Test runs this before every data row as well as every function, so expected defaults such as
// zone 0 can rely on an untouched page.
void TestE2eNvrTime::init()
{
    h = std::make_unique<Harness>();
}

// Destroys the old harness before init() builds the next one. Without this, make_unique would
// construct the new one while the old was still alive.
void TestE2eNvrTime::cleanup()
{
    h.reset();
}

void TestE2eNvrTime::readsAndSaves()
{
    QVERIFY(h->login());
    h->open(NvrTabGeneral);
    QVERIFY(h->showAndWait(NvrPageTime, QSysCnfTimeSetting::kGet));
    QCOMPARE(w<QComboBox>("m_cbxTimezoneSet")->currentIndex(), 13);
    QCOMPARE(w<QComboBox>("m_cbxDateFormate")->count(), 6);
    QVERIFY(!w<QCheckBox>("m_checkBoxDST")->isChecked());
    // The rule's widgets are locked while daylight saving is off, yet the checks below show they
    // are still filled from the answer.
    QVERIFY(!w<QComboBox>("m_StartTimeMonth")->isEnabled());
    QCOMPARE(w<QComboBox>("m_cbxClockAdjust")->currentText(), QStringLiteral("Delayed"));
    QCOMPARE(w<QLineEdit>("m_lineEditAdjust")->text(), QStringLiteral("60"));
    QCOMPARE(w<QComboBox>("m_StartTimeMonth")->currentText(), QStringLiteral("March"));
    QCOMPARE(w<QComboBox>("m_StartTimeOrder")->currentText(), QStringLiteral("Finally"));
    QCOMPARE(w<QComboBox>("m_StartTimeWeek")->currentText(), QStringLiteral("Sunday"));
    QCOMPARE(asciitime::editText(w<QTimeEdit>("m_StartTimeHourMinute")), QStringLiteral("02:00"));
    QCOMPARE(w<QComboBox>("m_EndTimeMonth")->currentText(), QStringLiteral("October"));

    w<QDateTimeEdit>("m_dateTimeEditSystemTime")->setDateTime(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
    w<QComboBox>("m_cbxDateFormate")->setCurrentIndex(4);
    w<QCheckBox>("m_checkBoxDST")->setChecked(true);
    QVERIFY(w<QComboBox>("m_StartTimeMonth")->isEnabled());
    // Index 1 is "Advance", which is sent as a negative offset: 30 minutes becomes OffSet="-30" in
    // the message below.
    w<QComboBox>("m_cbxClockAdjust")->setCurrentIndex(1);
    w<QLineEdit>("m_lineEditAdjust")->setText(QStringLiteral("30"));
    w<QPushButton>("m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config Success"));
    // The match is byte for byte, so attribute order and CRLF breaks count. A rule is
    // month:order:weekday:time with month and order counted from 1 and Sunday as 0, so 3:5:0:02:00
    // is March, "Finally", Sunday, 02:00. The rule was not edited here, so it must return as it
    // was read.
    QCOMPARE(h->received(2525).value(0).text,
             QByteArray("<TimeConfig\r\nEnable=\"1\"\r\nTimezone=\"13\"\r\nFormat=\"4\"\r\nTime=\"2026-05-06 07:08:09\"\r\n>"
                        "\r\n<SummerTime\r\nEnable=\"1\"\r\nOffSet=\"-30\"\r\nWeekStartTime=\"3:5:0:02:00\"\r\n"
                        "WeekEndTime=\"10:5:0:03:00\"\r\n/>\r\n</TimeConfig>"));

    // Read back: the NVR's clock runs on from what was set.
    w<QCheckBox>("m_checkBoxDST")->setChecked(false);
    QVERIFY(h->showAndWait(NvrPageTime, QSysCnfTimeSetting::kGet));
    // Compares the date alone because the clock is running; from 07:08:09 there are almost 17
    // hours before the date would change.
    QCOMPARE(w<QDateTimeEdit>("m_dateTimeEditSystemTime")->date(), QDate(2026, 5, 6));
    // The box was cleared just before the second read, so a tick here has to come from the NVR's
    // answer.
    QVERIFY(w<QCheckBox>("m_checkBoxDST")->isChecked());
    QCOMPARE(w<QComboBox>("m_cbxDateFormate")->currentIndex(), 4);
    QCOMPARE(w<QComboBox>("m_cbxClockAdjust")->currentText(), QStringLiteral("Advance"));
    QCOMPARE(w<QLineEdit>("m_lineEditAdjust")->text(), QStringLiteral("30"));

    // The NVR refuses a rule it cannot keep; the page says so.
    h->sim->setAnswer(kNvr, 2525, -2, QByteArray(), 1);
    w<QPushButton>("m_btnSave")->click();
    // The earlier save left "Config Success" as the last notice, so a stale notice cannot satisfy
    // this check.
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config Fail"));
}

// The zones are list indexes: 13 is +8:00, 28 is -4:30, 9 is +5:45 and 0 is GMT. The shown time
// must move by the difference between the two offsets. From +8:00 to -4:30 that is 12 h 30 min
// back, so 12:00 on 5 March becomes 23:30 on 4 March.
void TestE2eNvrTime::zoneChangeKeepsInstant_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QDateTime>("shown");
    const QDateTime start(QDate(2024, 3, 5), QTime(12, 0, 0));
    QTest::newRow("+8 to 0") << 13 << 0 << start.addSecs(-8 * 3600);
    QTest::newRow("+8 to -4:30") << 13 << 28 << start.addSecs(-(12 * 3600 + 30 * 60));
    QTest::newRow("0 to +5:45") << 0 << 9 << start.addSecs(5 * 3600 + 45 * 60);
}

void TestE2eNvrTime::zoneChangeKeepsInstant()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QDateTime, shown);
    DRV_DEV_INFO nvr;
    nvr.reset();
    h->window->setDevice(&nvr, 1);
    // The month, day and time parts are deliberately unpadded; the page has to parse them all the
    // same.
    const QByteArray answer = "<TimeConfig Timezone=\"" + QByteArray::number(from) + "\" Time=\"2024-3-5 12:0:0\"/>";
    h->window->onConfigResponse(answer.constData(), QSysCnfTimeSetting::kGet);
    QCOMPARE(w<QDateTimeEdit>("m_dateTimeEditSystemTime")->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    // Changing the index from code still emits the combo box's change signal, so the page
    // recalculates as it would for a user's choice.
    w<QComboBox>("m_cbxTimezoneSet")->setCurrentIndex(to);
    QCOMPARE(w<QDateTimeEdit>("m_dateTimeEditSystemTime")->dateTime(), shown);
}

// A zero or empty adjustment is refused with daylight saving on, but zero passes with it off; 61
// is refused even with it off. For the clock, 1970 and the current year plus 20 pass, while 1969
// and the current year plus 21 do not.
void TestE2eNvrTime::saveChecks_data()
{
    QTest::addColumn<bool>("dst");
    QTest::addColumn<QString>("adjust");
    QTest::addColumn<int>("yearFromNow");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero with dst") << true << "0" << 0 << 0 << "NVR clock adjustment can not be less than or equal to zero!";
    QTest::newRow("empty with dst") << true << "" << 0 << 0 << "NVR clock adjustment can not be less than or equal to zero!";
    QTest::newRow("61") << false << "61" << 0 << 0 << "NVR clock adjustment can not be greater than 60 minutes!";
    QTest::newRow("1969") << false << "60" << 0 << 1969 << "Time Config Fail!";
    QTest::newRow("now + 21") << false << "60" << 21 << 0 << "Time Config Fail!";
    QTest::newRow("3001") << false << "60" << 0 << 3001 << "Time Config Fail!";
    QTest::newRow("zero without dst") << false << "0" << 20 << 0 << "Config Success";
    QTest::newRow("1 and 1970") << true << "1" << 0 << 1970 << "Config Success";
}

void TestE2eNvrTime::saveChecks()
{
    QFETCH(bool, dst);
    QFETCH(QString, adjust);
    QFETCH(int, yearFromNow);
    QFETCH(int, year);
    QFETCH(QString, message);
    QVERIFY(h->login());
    h->open(NvrTabGeneral);
    QVERIFY(h->showAndWait(NvrPageTime, QSysCnfTimeSetting::kGet));
    w<QCheckBox>("m_checkBoxDST")->setChecked(dst);
    w<QLineEdit>("m_lineEditAdjust")->setText(adjust);
    // A nonzero year is used as it stands; otherwise the year is counted from today, so the upper
    // limit's rows stay valid as time passes.
    const int y = year ? year : QDate::currentDate().year() + yearFromNow;
    w<QDateTimeEdit>("m_dateTimeEditSystemTime")->setDateTime(QDateTime(QDate(y, 1, 2), QTime(3, 4, 5)));
    w<QPushButton>("m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), message);
    // A refused save must stop before anything is sent, so the NVR has received nothing; an
    // accepted one sends exactly one message.
    QCOMPARE(h->received(2525).size(), message == QLatin1String("Config Success") ? 1 : 0);
}

// The elements are named T and S on purpose: the values must be found by attribute, whatever the
// tags are called. A zero offset reads as "Advance", while a missing one shows "Delayed" 60. A
// rule with out-of-range parts gives 1:1:0:00:00, an unlisted zone such as 40 gives index 0, and
// broken XML leaves the same defaults.
void TestE2eNvrTime::answerEdges_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("adjust");
    QTest::addColumn<QString>("startRule");
    QTest::addColumn<int>("zone");
    QTest::newRow("advance") << QByteArray("<T><S OffSet=\"-30\"/></T>") << "Advance" << "30" << "1:1:0:00:00" << 0;
    QTest::newRow("zero") << QByteArray("<T><S OffSet=\"0\"/></T>") << "Advance" << "0" << "1:1:0:00:00" << 0;
    QTest::newRow("delayed") << QByteArray("<T><S OffSet=\"45\"/></T>") << "Delayed" << "45" << "1:1:0:00:00" << 0;
    QTest::newRow("rule") << QByteArray("<T><S WeekStartTime=\"12:3:6:23:59\"/></T>") << "Delayed" << "60"
                          << "12:3:6:23:59" << 0;
    QTest::newRow("rule zeros") << QByteArray("<T><S WeekStartTime=\"0:0:0:0:0\"/></T>") << "Delayed" << "60"
                                << "1:1:0:00:00" << 0;
    QTest::newRow("rule out of range") << QByteArray("<T><S WeekStartTime=\"13:9:9:25:61\"/></T>") << "Delayed"
                                       << "60" << "1:1:0:00:00" << 0;
    QTest::newRow("zone outside") << QByteArray("<T Timezone=\"40\"/>") << "Delayed" << "60" << "1:1:0:00:00" << 0;
    QTest::newRow("zone") << QByteArray("<T Timezone=\"33\"/>") << "Delayed" << "60" << "1:1:0:00:00" << 33;
    QTest::newRow("not xml") << QByteArray("<T Timezone=") << "Delayed" << "60" << "1:1:0:00:00" << 0;
}

void TestE2eNvrTime::answerEdges()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, direction);
    QFETCH(QString, adjust);
    QFETCH(QString, startRule);
    QFETCH(int, zone);
    DRV_DEV_INFO nvr;
    nvr.reset();
    h->window->setDevice(&nvr, 1);
    const QDateTime before = w<QDateTimeEdit>("m_dateTimeEditSystemTime")->dateTime();
    h->window->onConfigResponse(answer.constData(), QSysCnfTimeSetting::kGet);
    QCOMPARE(w<QComboBox>("m_cbxClockAdjust")->currentText(), direction);
    QCOMPARE(w<QLineEdit>("m_lineEditAdjust")->text(), adjust);
    // Rebuilds the rule in the NVR's own notation from the widgets. Month and order add 1 to their
    // index and the weekday does not, so indexes 11, 2 and 6 with 23:59 give 12:3:6:23:59.
    const QString rule = QStringLiteral("%1:%2:%3:%4")
                             .arg(w<QComboBox>("m_StartTimeMonth")->currentIndex() + 1)
                             .arg(w<QComboBox>("m_StartTimeOrder")->currentIndex() + 1)
                             .arg(w<QComboBox>("m_StartTimeWeek")->currentIndex())
                             .arg(asciitime::editText(w<QTimeEdit>("m_StartTimeHourMinute")));
    QCOMPARE(rule, startRule);
    QCOMPARE(w<QComboBox>("m_cbxTimezoneSet")->currentIndex(), zone);
    // No answer here carries a time: the shown one stays.
    QCOMPARE(w<QDateTimeEdit>("m_dateTimeEditSystemTime")->dateTime(), before);
}

void TestE2eNvrTime::zoneOffsets()
{
    const QStringList offsets = QSysCnfTimeSetting::buildZoneOffsets(
        {"(GMT)Dublin", "(GMT+08:00)Beijing", "(GMT+4:30)Kabul", "(GMT-4:30)Caracas", "no offset"});
    // A bare GMT counts as +00:00, hours keep the padding they had, and a name without an offset
    // is dropped, so five names give four entries.
    QCOMPARE(offsets, QStringList({"+00:00", "+08:00", "+4:30", "-4:30"}));
    int seconds = 0;
    QVERIFY(QSysCnfTimeSetting::offsetSeconds(QStringLiteral("-4:30"), &seconds));
    // The minus sign covers the minutes too: -4:30 is -16200 seconds, not -4 hours plus 30
    // minutes.
    QCOMPARE(seconds, -(4 * 3600 + 30 * 60));
    // An offset without a leading sign is rejected rather than taken as positive.
    QVERIFY(!QSysCnfTimeSetting::offsetSeconds(QStringLiteral("4:30"), &seconds));
}

void TestE2eNvrTime::dateFormatsFollowCapability()
{
    DRV_DEV_INFO nvr;
    nvr.reset();
    nvr.dateFormatV2 = 1;
    h->window->setDevice(&nvr, 1);
    QCOMPARE(w<QComboBox>("m_cbxDateFormate")->count(), 6);
    // Picks the last of the six formats, an index the four-entry list below does not have.
    w<QComboBox>("m_cbxDateFormate")->setCurrentIndex(5);
    DRV_DEV_INFO old;
    old.reset();
    h->window->setDevice(&old, 1);
    QCOMPARE(w<QComboBox>("m_cbxDateFormate")->count(), 4);
    // When the list shrinks, the selection must fall back to the first format instead of pointing
    // past the end or at nothing.
    QCOMPARE(w<QComboBox>("m_cbxDateFormate")->currentIndex(), 0);
}

QTEST_MAIN(TestE2eNvrTime)
#include "tst_e2e_nvrtime.moc"
