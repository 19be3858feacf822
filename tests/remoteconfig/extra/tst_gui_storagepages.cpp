// The record configuration document the storage pages share, and the pages
// themselves on the offscreen platform over a filled configuration store.
#include "alarmrecordpages.h"
#include "alarmsnappages.h"
#include "recordconfigdocument.h"
#include "st_storeset_widget.h"
#include "st_timevideo_widget.h"

#include "qnvrwebmessagebox.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// The pages only get as far as sending when the store holds record settings for the same handle,
// so storeEmptyAnswer() uses this value by default.
constexpr int64_t kHandle = 4711;  // no device behind it: every set is refused

// Seeing this text means the page's own checks passed and the set was tried. The tests use it to
// tell a save that went out from one the page refused itself.
const char kFailed[] = "Configuration failed";
const char kPreRecordRange[] = "添加失败,原因预录时长的值必须1-5!";
const char kRecordRange[] = "添加失败,原因录像时长的值必须10-600!";
// Only the beginning of the notice, because what follows the heading is not compared. It is UTF-8
// in a char array, so the checks convert it with QString::fromUtf8() before startsWith().
const char kMotionConflictStart[] = "添加失败,原因:<font color=\"red\">告警设置";

// Returns a reference to the one shared instance, so a test can set single members or assign a
// whole fresh store, and the pages see the change.
RemoteConfigStore &store()
{
    return RemoteConfigStore::instance();
}

// The store as it is after this device's answer 700 (every member empty).
void storeEmptyAnswer(int64_t handle = kHandle)
{
    // Reset first, so that members the answer does not touch are empty as well. The handle passed
    // to the parser decides which device the settings count for: saveRefusedBeforeAnswer() passes
    // another one to get its refusal.
    store() = RemoteConfigStore();
    // A failing QCOMPARE leaves this helper only; the calling test would go on with whatever the
    // store then holds.
    QCOMPARE(store().parseResponse("<RecordConfig><X/></RecordConfig>", 700, handle), 0);
}

// Empty parts are kept, so a newline after the closing tag would show up as an empty last line.
QStringList lines(const std::string &doc)
{
    return QString::fromStdString(doc).split(QLatin1Char('\n'));
}

// Widgets are found by position, nested ones included, so the numbers used below depend on the
// order in which a page builds its widgets. An n past the end gives a null pointer, which the
// callers do not expect.
template <class T>
T *child(QWidget *page, int n = 0)
{
    return page->findChildren<T *>().value(n);
}

// Texts of the boxes shown since init() cleared the record, oldest first, so last() is the notice
// of the latest action.
QStringList boxTexts()
{
    return QNvrWebMessageBox::testQuestions();
}

} // namespace

// Pages are driven by calling their slots directly and by setting widgets found by position;
// results are read from the shared store and the recorded box texts. A slot named with the ending
// _data supplies the rows for the slot of the same name without it.
class TestStoragePages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so no row sees the store or
    // the boxes of the one before.
    void init()
    {
        store() = RemoteConfigStore();
        // Boxes are answered with 1 at once; no user is there to close one.
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
        QNvrWebMessageBox::clearTestRecords();
    }
    // Called after a failed test too, so the responder does not outlive the test that relied on
    // it.
    void cleanup() { QNvrWebMessageBox::clearTestResponder(); }

    void documentLayout()
    {
        // The members set here have different values, so a value written under the wrong attribute
        // shows. Those left empty must still appear as empty attributes, not be dropped.
        store().m_LocalEnable_rc = "1";
        store().m_StorageSequence_rc = "123";
        store().m_StoragePolicy_rc = "FIFO";
        store().m_RecordFileSize_rc = "20";
        // A period is one text of three fields split by semicolons: day, start, end. The builder
        // turns it into a Workday element with a TimeSpan inside.
        store().m_EnableTimeList_rc_sr = QStringList{"1;08:00:00;12:00:00"};
        const QStringList doc = lines(buildRecordConfigDocument());
        // The list ends with the opening line of the next section, which proves that nothing
        // stands between the schedule and that section.
        const QStringList head = {"<RecordConfig>", "<Common", "LocalEnable=\"1\"", "StorageSequence=\"123\"",
                                  "RemoteEnable=\"\"", "MountParam=\"\"", "StoragePolicy=\"FIFO\"",
                                  "RecordFileSize=\"20\" />", "<ScheduleRecord", "Stream=\"\"", "FileFormat=\"\"",
                                  "MediaType=\"\"", "LocalStore=\"\"", "JpegInterval=\"\"", "RemoteStore=\"\"",
                                  "FtpUpload=\"\"", "EmailUpload=\"\" >", "<EnableTimeList>", "<Workday",
                                  "Day=\"1\" >", "<TimeSpan", "StartTime=\"08:00:00\"", "EndTime=\"12:00:00\" />",
                                  "</Workday>", "</EnableTimeList>", "</ScheduleRecord>", "<MotionDetectRecord"};
        QCOMPARE(doc.mid(0, head.size()), head);
        QCOMPARE(doc.last(), QStringLiteral("</RecordConfig>"));
        // The filter matches parts of lines, but a closing tag has a slash after the bracket and
        // is not counted: two opening elements are expected.
        QCOMPARE(doc.filter(QStringLiteral("<Linkdown")).size(), 2);
        QVERIFY(!doc.join(QString()).contains(QLatin1Char('\r')));
    }

    // The expected texts are written without newlines, as periodsGroupedByDay() removes them
    // before comparing; hence the joined "WorkdayDay".
    void periodsGroupedByDay_data()
    {
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QString>("timeList");
        QTest::newRow("empty") << QStringList() << "<EnableTimeList></EnableTimeList>";
        // Day 1 comes first and last in the store, yet the document has day 0 first and then a
        // single day 1 element with both spans, 08:00 before 13:00 as stored.
        QTest::newRow("scattered day")
            << QStringList{"1;08:00:00;12:00:00", "0;09:00:00;10:00:00", "1;13:00:00;18:00:00"}
            << "<EnableTimeList><WorkdayDay=\"0\" ><TimeSpanStartTime=\"09:00:00\"EndTime=\"10:00:00\" /></Workday>"
               "<WorkdayDay=\"1\" ><TimeSpanStartTime=\"08:00:00\"EndTime=\"12:00:00\" />"
               "<TimeSpanStartTime=\"13:00:00\"EndTime=\"18:00:00\" /></Workday></EnableTimeList>";
        // Day 8, the day "Mon" and the entry of two fields are dropped. "2;;" has three fields,
        // though empty, and is kept with empty times; the fourth field of the last entry is
        // ignored.
        QTest::newRow("bad entries left out")
            << QStringList{"8;08:00:00;09:00:00", "Mon;08:00:00;09:00:00", "1;08:00:00", "2;;",
                           "3;01:00:00;02:00:00;x"}
            << "<EnableTimeList><WorkdayDay=\"2\" ><TimeSpanStartTime=\"\"EndTime=\"\" /></Workday>"
               "<WorkdayDay=\"3\" ><TimeSpanStartTime=\"01:00:00\"EndTime=\"02:00:00\" /></Workday></EnableTimeList>";
    }
    void periodsGroupedByDay()
    {
        QFETCH(QStringList, periods);
        QFETCH(QString, timeList);
        store().m_EnableTimeList_rc_sr = periods;
        const QString doc = QString::fromStdString(buildRecordConfigDocument()).remove(QLatin1Char('\n'));
        // The first time list in the document is the one of the schedule section, so searching
        // from the start finds the right one.
        const int from = doc.indexOf(QLatin1String("<EnableTimeList>"));
        // The length of the closing tag is added so that the cut includes the tag itself.
        const int to = doc.indexOf(QLatin1String("</EnableTimeList>")) + int(strlen("</EnableTimeList>"));
        QCOMPARE(doc.mid(from, to - from), timeList);
    }

    // What the device answered comes back unchanged (schedule normalised),
    // and values with markup characters survive the trip.
    void answerRoundTrip()
    {
        QFile fixture(QStringLiteral(PAVOLEN_DEVSIM_FIXTURES "/camera/700.xml"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QCOMPARE(store().parseResponse(fixture.readAll(), 700, kHandle), 0);
        // Set after parsing, so the quote, the angle brackets and the ampersand must be escaped by
        // the builder. An unescaped quote would end the attribute early in the second parse.
        store().m_MountParam_rc = "a\"b<c>&d";
        // A copy, because the shared store is wiped before the document is read back.
        const RemoteConfigStore first = store();
        const std::string doc = buildRecordConfigDocument();
        // Without this reset, old values would pass the comparisons even if the document had lost
        // them.
        store() = RemoteConfigStore();
        QCOMPARE(store().parseResponse(doc.c_str(), 700, kHandle), 0);
        QCOMPARE(store().m_MountParam_rc, first.m_MountParam_rc);
        QCOMPARE(store().m_EnableTimeList_rc_sr, first.m_EnableTimeList_rc_sr);
        // Pinned to a literal as well: comparing only the two stores would also pass if both had
        // come out empty.
        QCOMPARE(store().m_PreRecordTime_rc_iar, std::string("6"));
        QCOMPARE(store().m_EmailUpload_rc_iac, first.m_EmailUpload_rc_iac);
        // Building again from the reparsed values must give the same bytes, so a save without
        // changes does not alter the document.
        QCOMPARE(buildRecordConfigDocument(), doc);
    }

    // A period is refused when its start or its end falls within an entry of the same day, limits
    // included. With 08:00 to 12:00 stored, 07:00 to 08:00 touches and is refused, while 07:00 to
    // 13:00 fits because neither end lies inside. Day 7 matches any day, on either side.
    void periodRule_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<bool>("fits");
        const QStringList monday{"1;08:00:00;12:00:00"};
        QTest::newRow("end inside") << "1;11:00:00;13:00:00" << monday << false;
        QTest::newRow("end touches start") << "1;07:00:00;08:00:00" << monday << false;
        QTest::newRow("start touches end") << "1;12:00:00;13:00:00" << monday << false;
        QTest::newRow("other day") << "2;09:00:00;10:00:00" << monday << true;
        QTest::newRow("every day against monday") << "7;09:00:00;10:00:00" << monday << false;
        QTest::newRow("enclosing") << "1;07:00:00;13:00:00" << monday << true;
        QTest::newRow("enclosing every day") << "7;07:00:00;13:00:00" << monday << true;
        QTest::newRow("enclosing from its start") << "1;08:00:00;13:00:00" << monday << false;
        QTest::newRow("every day entry") << "4;09:00:00;10:00:00" << QStringList{"7;08:00:00;12:00:00"} << false;
        // From here the table is mostly empty, so the refusal comes from the period itself: its
        // end must be later than its start, counted in whole minutes. 08:00:10 to 08:00:50 is one
        // and the same minute, and 23:00 to 01:00 runs backwards.
        QTest::newRow("empty span") << "1;08:00:00;08:00:00" << QStringList() << false;
        QTest::newRow("backwards") << "1;10:00:00;09:00:00" << QStringList() << false;
        QTest::newRow("same minute") << "1;08:00:10;08:00:50" << QStringList() << false;
        QTest::newRow("across midnight") << "1;23:00:00;01:00:00" << QStringList() << false;
        QTest::newRow("no colon") << "1;8;9" << QStringList() << false;
        // Times without seconds are accepted, and a table entry with only two fields is passed
        // over instead of causing a conflict.
        QTest::newRow("short entry skipped") << "1;08:00;09:00" << QStringList{"1;08:00"} << true;
        // 12:00:59 is read as 12:00, which touches the end of the stored entry; had the seconds
        // counted, the period would have fitted.
        QTest::newRow("seconds ignored") << "1;12:00:59;13:00" << monday << false;
    }
    void periodRule()
    {
        QFETCH(QString, period);
        QFETCH(QStringList, table);
        QFETCH(bool, fits);
        // Rows must have three fields, since they are taken by index without a check.
        const QStringList f = period.split(QLatin1Char(';'));
        QCOMPARE(periodFits(f[0], f[1], f[2], table), fits);
    }

    // Each row gives the four stored texts and the combo indexes they must lead to. Only the exact
    // text "0" switches local storage off; "", "00" and " 0" read as on. The policy is
    // case-sensitive, so "fifo" falls back to index 0, as do an unknown order and an unlisted file
    // size.
    void storageSettingsRefresh_data()
    {
        QTest::addColumn<QStringList>("common");  // LocalEnable, StorageSequence, StoragePolicy, RecordFileSize
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("answer") << QStringList{"1", "132", "FIFO", "30"} << QList<int>{1, 2, 1, 2} << true;
        QTest::newRow("nothing yet") << QStringList{"", "", "", ""} << QList<int>{1, 0, 0, 0} << true;
        QTest::newRow("off") << QStringList{"0", "321", "STOP", "20"} << QList<int>{0, 6, 0, 1} << false;
        QTest::newRow("two zeros count as on") << QStringList{"00", "123x", "fifo", "15"} << QList<int>{1, 1, 0, 0}
                                               << true;
        QTest::newRow("unknown order") << QStringList{" 0", "999", "FIFO", "10"} << QList<int>{1, 0, 1, 0} << true;
    }
    void storageSettingsRefresh()
    {
        QFETCH(QStringList, common);
        QFETCH(QList<int>, indexes);
        QFETCH(bool, enabled);
        store().m_LocalEnable_rc = common[0].toStdString();
        store().m_StorageSequence_rc = common[1].toStdString();
        store().m_StoragePolicy_rc = common[2].toStdString();
        store().m_RecordFileSize_rc = common[3].toStdString();
        ST_StoreSet_Widget page;
        page.onRefreshUI();
        const QList<QComboBox *> combos = page.findChildren<QComboBox *>();
        // Checked before the loop, which takes four combos by index.
        QCOMPARE(combos.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(combos[i]->currentIndex(), indexes[i]);
        // The order and file size combos follow the local storage switch; the state of the policy
        // combo is not tested.
        QCOMPARE(combos[1]->isEnabled(), enabled);
        QCOMPARE(combos[3]->isEnabled(), enabled);
    }

    void storageSettingsSave()
    {
        storeEmptyAnswer();
        // The page has no combo for this member, so the save must leave it as it was.
        store().m_RemoteEnable_rc = "7";
        ST_StoreSet_Widget page;
        page.setLoginHandle(kHandle);
        const QList<QComboBox *> combos = page.findChildren<QComboBox *>();
        page.onRefreshUI();
        combos[0]->setCurrentIndex(0);
        // Changing the switch alone disables the combo, with no refresh in between.
        QVERIFY(!combos[1]->isEnabled());
        // A disabled combo can still be set from code, and its value is saved all the same: index
        // 4 stands for "231".
        combos[1]->setCurrentIndex(4);
        combos[2]->setCurrentIndex(1);
        combos[3]->setCurrentIndex(2);
        page.onSaveBtnClicked();
        QCOMPARE(boxTexts(), QStringList{kFailed});
        // The new values are in the store although the set failed: the page writes the store
        // before sending and does not roll back.
        QCOMPARE(store().m_LocalEnable_rc, std::string("0"));
        QCOMPARE(store().m_StorageSequence_rc, std::string("231"));
        QCOMPARE(store().m_StoragePolicy_rc, std::string("FIFO"));
        QCOMPARE(store().m_RecordFileSize_rc, std::string("30"));
        QCOMPARE(store().m_RemoteEnable_rc, std::string("7"));
        page.onRefreshUI();
        QCOMPARE(combos[1]->currentIndex(), 4);
    }

    // A device whose record settings are not in the store: nothing is
    // written and nothing sent, whichever page saves.
    void saveRefusedBeforeAnswer()
    {
        // The store now belongs to handle 4712, while the pages below are logged in with 4711.
        storeEmptyAnswer(kHandle + 1);
        std::vector<std::unique_ptr<StoragePage>> pages;
        pages.emplace_back(new ST_StoreSet_Widget);
        pages.emplace_back(new ST_TimeVideo_Widget);
        pages.emplace_back(new ST_OffNetVideo_Widget);
        pages.emplace_back(new ST_OffNetCapture_Widget);
        for (const auto &page : pages) {
            page->setLoginHandle(kHandle);
            // The save slot does not have the same name on all storage pages, so it is looked up
            // first. indexOfSlot() needs the signature with parentheses, invokeMethod() the bare
            // name; a page with neither slot fails the check.
            QVERIFY(QMetaObject::invokeMethod(page.get(), page->metaObject()->indexOfSlot("onSaveBtnClicked()") >= 0
                                                              ? "onSaveBtnClicked"
                                                              : "onStoreSetBtnClicked"));
        }
        // One box per page and none of them the failure text: each page stopped with a notice of
        // its own before sending.
        QCOMPARE(boxTexts().size(), int(pages.size()));
        QVERIFY(!boxTexts().contains(kFailed));
        QCOMPARE(store().m_LocalEnable_rc, std::string());
        QCOMPARE(store().m_LocalStore_rc_lr, std::string());
        // Without a log-in the save goes its way and is refused.
        ST_StoreSet_Widget page;
        // This page never got a handle, which skips the check for stored settings, so it reaches
        // the refused set.
        page.onSaveBtnClicked();
        QCOMPARE(boxTexts().last(), QString(kFailed));
    }

    void scheduleAddAndDelete()
    {
        storeEmptyAnswer();
        store().m_EnableTimeList_rc_sr = QStringList{"1;08:00:00;12:00:00"};
        ST_TimeVideo_Widget page;
        page.onRefreshUI();
        // The seventh combo of the page picks the day. Its index equals the day number stored, 0
        // being Sunday.
        auto *day = child<QComboBox>(&page, 6);
        auto *start = child<QDateTimeEdit>(&page, 0);
        auto *end = child<QDateTimeEdit>(&page, 1);
        // Fills the three inputs as a user would and runs the add slot; the outcome is read from
        // the store or the latest box.
        const auto add = [&](int d, const char *from, const char *to) {
            day->setCurrentIndex(d);
            start->setTime(QTime::fromString(QLatin1String(from), QStringLiteral("hh:mm:ss")));
            end->setTime(QTime::fromString(QLatin1String(to), QStringLiteral("hh:mm:ss")));
            page.onAddTimeBtnClicked();
        };
        // 11:00 lies within the stored 08:00 to 12:00 of the same day.
        add(1, "11:00:00", "13:00:00");
        QCOMPARE(boxTexts().last(), QStringLiteral("添加失败,请确认时间是否冲突!"));
        add(0, "09:00:00", "10:00:00");
        add(2, "09:00:00", "10:00:00");
        add(1, "07:00:00", "13:00:00");  // encloses the Monday entry: no conflict
        // New periods are appended in the order they were added, not sorted by day or time.
        QCOMPARE(store().m_EnableTimeList_rc_sr,
                 (QStringList{"1;08:00:00;12:00:00", "0;09:00:00;10:00:00", "2;09:00:00;10:00:00",
                              "1;07:00:00;13:00:00"}));
        // Fetched once and read again after the delete, so the page has to refill this model
        // instead of installing another.
        auto *model = qobject_cast<QStandardItemModel *>(child<QTableView>(&page)->model());
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->item(1, 1)->text(), QStringLiteral("Sunday"));

        // Motion detection armed all Monday: a Monday period collides.
        store().m_Enable_ac_mda = "1";
        // Set after the page was refreshed, so the add must read the arming from the store at that
        // moment. 14:00 to 15:00 clashes with no period in the table, which leaves the arming as
        // the only ground for refusal.
        store().m_EnableTimeList_ac_mda = QStringList{"1;00:00:00;23:59:59"};
        add(1, "14:00:00", "15:00:00");
        QVERIFY(boxTexts().last().startsWith(QString::fromUtf8(kMotionConflictStart)));
        QCOMPARE(store().m_EnableTimeList_rc_sr.size(), 4);
        // ...and a save with the Monday period in the table is refused before anything is written.
        page.onSaveBtnClicked();
        QVERIFY(boxTexts().last().startsWith(QString::fromUtf8(kMotionConflictStart)));
        // Still empty, so the conflict is checked before the save writes any member.
        QCOMPARE(store().m_LocalStore_rc_sr, std::string());

        QTableView *table = child<QTableView>(&page);
        // Table rows and stored periods share their index: row 1 is the Sunday entry that
        // disappears from the list.
        table->selectRow(1);
        page.onDeleteTimeBtnClicked();
        QCOMPARE(store().m_EnableTimeList_rc_sr,
                 (QStringList{"1;08:00:00;12:00:00", "2;09:00:00;10:00:00", "1;07:00:00;13:00:00"}));
        // The row after the deleted one has moved up; column 0 holds the day number, column 1 its
        // name.
        QCOMPARE(model->item(1, 0)->text(), QStringLiteral("2"));
        table->clearSelection();
        page.onDeleteTimeBtnClicked();
        QCOMPARE(boxTexts().last(), QStringLiteral("请选中一个设备"));

        // Filled directly in the store without a refresh, so the table still has three rows. The
        // limit must therefore be counted on the stored list. The repeated entries would not pass
        // the add slot, but they do not matter here.
        while (store().m_EnableTimeList_rc_sr.size() < ST_TimeVideo_Widget::kMaxPeriods)
            store().m_EnableTimeList_rc_sr << QStringLiteral("3;00:00:00;00:01:00");
        // Nothing is stored or armed on day 4, so only the limit can refuse this.
        add(4, "01:00:00", "02:00:00");
        QCOMPARE(boxTexts().last(), QStringLiteral("时段条目不能超过24个"));
    }

    // Motion armed within a whole-day recording period: the period encloses
    // the arming and the save goes on to the device.
    void scheduleSaveAroundArming()
    {
        storeEmptyAnswer();
        store().m_Enable_ac_mda = "1";
        store().m_EnableTimeList_ac_mda = QStringList{"1;10:00:00;11:00:00"};
        // The save asks whether an end of the recording period falls within the arming. 00:00 and
        // 23:59 both lie outside 10:00 to 11:00, so there is no conflict.
        store().m_EnableTimeList_rc_sr = QStringList{"1;00:00:00;23:59:00"};
        ST_TimeVideo_Widget page;
        page.setLoginHandle(kHandle);
        page.onRefreshUI();
        page.onSaveBtnClicked();
        QCOMPARE(boxTexts(), QStringList{kFailed});  // sent, and refused only for want of a device
        // The empty member was read as on by the refresh, so the save writes "1".
        QCOMPARE(store().m_LocalStore_rc_sr, std::string("1"));
    }

    void scheduleRefreshAndSave()
    {
        storeEmptyAnswer();
        ST_TimeVideo_Widget page;
        page.onRefreshUI();
        const QList<QComboBox *> combos = page.findChildren<QComboBox *>();
        QCOMPARE(combos[0]->currentIndex(), 1);  // nothing stored yet reads as on
        QCOMPARE(combos[5]->currentIndex(), 1);
        QVERIFY(!child<QLineEdit>(&page)->isEnabled());  // not on snapshots

        store().m_LocalStore_rc_sr = "0";
        store().m_RemoteStore_rc_sr = "0";
        // Stream values count from 1 and combo indexes from 0: "3" selects index 2, the snapshot
        // stream, the one that enables the interval field.
        store().m_Stream_rc_sr = "3";
        store().m_FileFormat_rc_sr = "MP4";
        store().m_MediaType_rc_sr = "AV";
        page.onRefreshUI();
        QCOMPARE(combos[0]->currentIndex(), 0);
        QCOMPARE(combos[1]->currentIndex(), 2);
        QVERIFY(child<QLineEdit>(&page)->isEnabled());  // the stream's slot ran after the disabling
        QVERIFY(!combos[1]->isEnabled());
        // MP4 is not among the choices, so nothing is selected.
        QCOMPARE(combos[2]->currentIndex(), -1);
        QCOMPARE(combos[3]->currentIndex(), 0);  // no audio on this device

        DeviceCapability audio;
        audio.audio_support = 1;
        QCOMPARE(page.setDeviceInfo(nullptr), -1);
        // Called twice on purpose: the second call must not add the audio entry again, hence the
        // count of two below.
        QCOMPARE(page.setDeviceInfo(&audio), 0);
        QCOMPARE(page.setDeviceInfo(&audio), 0);
        QCOMPARE(combos[3]->count(), 2);
        // "AV" can be selected only once its entry exists, so the refresh has to follow
        // setDeviceInfo().
        page.onRefreshUI();
        QCOMPARE(combos[3]->currentIndex(), 1);

        // The interval is saved exactly as it stands in the field, with no range check as for the
        // alarm recording times.
        child<QLineEdit>(&page)->setText(QStringLiteral("abc"));
        page.setLoginHandle(kHandle);
        page.onSaveBtnClicked();
        QCOMPARE(store().m_LocalStore_rc_sr, std::string("0"));
        QCOMPARE(store().m_Stream_rc_sr, std::string("3"));
        // With nothing selected in the combo, the save keeps the stored format instead of
        // replacing it with an empty one.
        QCOMPARE(store().m_FileFormat_rc_sr, std::string("MP4"));
        QCOMPARE(store().m_MediaType_rc_sr, std::string("AV"));
        QCOMPARE(store().m_JpegInterval_rc_sr, std::string("abc"));

        // Switching local storage off on the settings page also locks this page, including its own
        // enable combo.
        store().m_LocalEnable_rc = "0";
        page.onRefreshUI();
        QVERIFY(!combos[0]->isEnabled());
        QVERIFY(!combos[1]->isEnabled());
    }

    // Local store "0" with remote store "1" reads as enabled: one of the two is enough, and only
    // both at "0" give index 0 further down. The empty upload flag also reads as on, and "05" is
    // shown with its zero.
    void alarmRecordRefresh()
    {
        store().m_Stream_rc_iar = "2";
        store().m_FileFormat_rc_iar = "MP4";
        store().m_MediaType_rc_iar = "AV";
        store().m_LocalStore_rc_iar = "0";
        store().m_RemoteStore_rc_iar = "1";
        store().m_PreRecordTime_rc_iar = "05";
        store().m_FtpUpload_rc_iar = "";
        store().m_EmailUpload_rc_iar = "0";
        ST_IOAlarmVideo_Widget page;
        page.onRefreshUI();
        const QList<QComboBox *> combos = page.findChildren<QComboBox *>();
        QCOMPARE(combos.size(), 6);
        QCOMPARE(combos[0]->currentIndex(), 1);
        QCOMPARE(combos[1]->currentIndex(), 1);
        QCOMPARE(combos[2]->currentIndex(), -1);
        QCOMPARE(combos[3]->currentIndex(), 1);
        QCOMPARE(combos[4]->currentIndex(), 1);
        QCOMPARE(combos[5]->currentIndex(), 0);
        QCOMPARE(child<QLineEdit>(&page, 0)->text(), QStringLiteral("05"));

        store().m_RemoteStore_rc_iar = "0";
        store().m_LocalEnable_rc = "0";
        page.onRefreshUI();
        QCOMPARE(combos[0]->currentIndex(), 0);
        QVERIFY(!combos[0]->isEnabled());
        QVERIFY(!combos[5]->isEnabled());

        ST_OffNetVideo_Widget offNet;
        // Two combos fewer than on the IO page, so positions from one page do not carry over to
        // the other.
        QCOMPARE(offNet.findChildren<QComboBox *>().size(), 4);
    }

    // The IO page checks both ranges even when recording is disabled. The off-network page accepts
    // 0 seconds, and when disabled it corrects instead of refusing: an empty pre-record time
    // becomes "1" and 601 seconds become "10", with no range notice.
    void alarmRecordSave_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<QString>("pre");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("notice");   // empty: saved
        QTest::addColumn<QString>("storedPre");
        QTest::addColumn<QString>("storedRecord");
        QTest::newRow("io ok") << "io" << true << "05" << "600" << "" << "05" << "600";
        QTest::newRow("io pre empty, disabled") << "io" << false << "" << "20" << kPreRecordRange << "" << "";
        QTest::newRow("io record 9") << "io" << true << "3" << "9" << kRecordRange << "" << "";
        QTest::newRow("io record 601") << "io" << true << "3" << "601" << kRecordRange << "" << "";
        QTest::newRow("offnet 0 seconds") << "offnet" << true << "2" << "0" << "" << "2" << "0";
        QTest::newRow("offnet 601 enabled") << "offnet" << true << "2" << "601" << kRecordRange << "" << "";
        QTest::newRow("offnet corrected") << "offnet" << false << "" << "601" << "" << "1" << "10";
    }
    void alarmRecordSave()
    {
        QFETCH(QString, page);
        QFETCH(bool, enable);
        QFETCH(QString, pre);
        QFETCH(QString, record);
        QFETCH(QString, notice);
        QFETCH(QString, storedPre);
        QFETCH(QString, storedRecord);
        storeEmptyAnswer();
        std::unique_ptr<AlarmRecordPage> w;
        if (page == QLatin1String("io"))
            w.reset(new ST_IOAlarmVideo_Widget);
        else
            w.reset(new ST_OffNetVideo_Widget);
        w->setLoginHandle(kHandle);
        w->findChildren<QComboBox *>().first()->setCurrentIndex(enable ? 1 : 0);
        child<QLineEdit>(w.get(), 0)->setText(pre);
        child<QLineEdit>(w.get(), 1)->setText(record);
        w->onSaveBtnClicked();
        QCOMPARE(boxTexts().size(), 1);
        // A row without a notice still ends in a box, because the accepted save is sent to a
        // handle with no device.
        QCOMPARE(boxTexts().first(), notice.isEmpty() ? QString(kFailed) : notice);
        const std::string &p = page == QLatin1String("io") ? store().m_PreRecordTime_rc_iar : store().m_PreRecordTime_rc_lr;
        const std::string &r = page == QLatin1String("io") ? store().m_RecordTime_rc_iar : store().m_RecordTime_rc_lr;
        // On a refused row both members stay empty, even the one whose input was valid: with "3"
        // and "9" the 3 is not stored either.
        QCOMPARE(QString::fromStdString(p), storedPre);
        QCOMPARE(QString::fromStdString(r), storedRecord);
    }

    // Here it is the ends of the arming that are tested against the scheduled recording, the
    // reverse of the schedule page. Arming 08:00 to 10:00 conflicts with recording 09:00 to 12:00,
    // as 10:00 lies inside; arming 08:00 to 13:00 does not. An arming whose start equals its end
    // is refused even with no schedule.
    void armingConflict_data()
    {
        QTest::addColumn<QString>("arming");
        QTest::addColumn<QString>("scheduled");
        QTest::addColumn<bool>("conflict");
        QTest::newRow("end inside") << "1;08:00;10:00" << "1;09:00:00;12:00:00" << true;
        QTest::newRow("around") << "1;08:00;13:00" << "1;09:00:00;12:00:00" << false;
        QTest::newRow("other day") << "2;09:30;10:00" << "1;09:00:00;12:00:00" << false;
        QTest::newRow("every day scheduled") << "2;09:30;10:00" << "7;09:00:00;12:00:00" << true;
        QTest::newRow("every day armed") << "7;09:30;10:00" << "3;09:00:00;12:00:00" << true;
        QTest::newRow("empty arming") << "1;10:00;10:00" << "" << true;
        QTest::newRow("short arming skipped") << "1;08:00" << "1;07:00:00;12:00:00" << false;
    }
    void armingConflict()
    {
        QFETCH(QString, arming);
        QFETCH(QString, scheduled);
        QFETCH(bool, conflict);
        storeEmptyAnswer();
        store().m_Enable_ac_ia_ac = "1";
        store().m_EnableTimeList_ac_ia_ac = QStringList{arming};
        // An empty text must become an empty list, not a list with one empty entry.
        store().m_EnableTimeList_rc_sr = scheduled.isEmpty() ? QStringList() : QStringList{scheduled};
        ST_IOAlarmVideo_Widget page;
        page.setLoginHandle(kHandle);
        page.findChildren<QComboBox *>().first()->setCurrentIndex(1);
        // 2 and 20 are within the allowed ranges, so a refusal can only come from the arming.
        child<QLineEdit>(&page, 0)->setText(QStringLiteral("2"));
        child<QLineEdit>(&page, 1)->setText(QStringLiteral("20"));
        page.onSaveBtnClicked();
        QCOMPARE(boxTexts().size(), 1);
        QCOMPARE(boxTexts().first().contains(QStringLiteral("IO输入告警设置")), conflict);
        // Without a conflict the member is written before the failed set; with one it stays empty.
        QCOMPARE(store().m_LocalStore_rc_iar.empty(), conflict);
    }

    void snapshotPages()
    {
        storeEmptyAnswer();
        ST_MotionAlarmCapture_Widget motion;
        motion.setLoginHandle(kHandle);
        QLineEdit *pre = child<QLineEdit>(&motion, 0);
        QLineEdit *total = child<QLineEdit>(&motion, 1);
        // Key clicks pass through the field's validator, which setText() would bypass: 0 and 7 are
        // both rejected.
        QTest::keyClicks(pre, QStringLiteral("07"));
        QCOMPARE(pre->text(), QString());  // one digit from 1 to 5 only
        QTest::keyClicks(pre, QStringLiteral("3"));
        // The 2 is rejected, but 61 can still be typed, so the save has to check the limit of 60
        // itself.
        QTest::keyClicks(total, QStringLiteral("612"));
        QCOMPARE(total->text(), QStringLiteral("61"));
        motion.onStoreSetBtnClicked();
        QCOMPARE(boxTexts().last(), QStringLiteral("添加失败,原因拍照时长的值必须1-60!"));
        QCOMPARE(store().m_TotalTakeTime_rc_mdc, std::string());
        total->setText(QStringLiteral("60"));
        motion.onStoreSetBtnClicked();
        QCOMPARE(boxTexts().last(), QString(kFailed));
        QCOMPARE(store().m_PreTakeTime_rc_mdc, std::string("3"));
        QCOMPARE(store().m_TotalTakeTime_rc_mdc, std::string("60"));
        // The page was never refreshed and its combo never touched, so it is saved as off.
        QCOMPARE(store().m_LocalStore_rc_mdc, std::string("0"));

        ST_OffNetCapture_Widget offNet;
        offNet.setLoginHandle(kHandle);
        QCOMPARE(offNet.findChildren<QComboBox *>().size(), 1);
        // Unlike the motion page, this one accepts a total of 0. The first field is left empty and
        // is stored that way.
        child<QLineEdit>(&offNet, 1)->setText(QStringLiteral("0"));
        offNet.onSaveBtnClicked();
        QCOMPARE(store().m_TotalTakeTime_rc_lc, std::string("0"));
        QCOMPARE(store().m_PreTakeTime_rc_lc, std::string());

        // As on the recording pages, one of the two stores being on is enough for the page to read
        // as enabled.
        store().m_LocalStore_rc_iac = "0";
        store().m_RemoteStore_rc_iac = "1";
        ST_IOAlarmCapture_Widget io;
        io.onRefreshUI();
        QCOMPARE(io.findChildren<QComboBox *>().first()->currentIndex(), 1);
        QCOMPARE(io.findChildren<QComboBox *>().at(1)->currentIndex(), 1);  // empty is not "0"
    }
};

// Creates the QApplication the widgets need and runs the private slots. The include after it is
// required because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestStoragePages)
#include "tst_gui_storagepages.moc"
