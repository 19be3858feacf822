// Group recording from the live tree (event 1014): switching off stops the
// group's schedules; switching on lets the user choose a schedule, resolves
// devices that other schedules hold, and reports the 20-device limit. The
// device-list lock is free while the dialogs run.
#include "loginfixture.h"
#include "mainwindow.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "recordmanager.h"
#include "recordschedule.h"
#include "sdkcore.h"

#include <QComboBox>
#include <QtTest>

#include <memory>

using namespace loginfixture;

namespace {

// The recording page as the main window sees it, with what it was told.
class FakeSchedulePage : public RecordSchedule
{
public:
    using RecordSchedule::RecordSchedule;
    // Like the other overrides, this logs the call with its arguments instead of acting on
    // schedules, so a row can compare what was called, and in which order, through one string
    // list.
    void stopDeviceSchedules(const QString &key) override { calls << "stop " + key; }
    int countDevicesInOtherSchedules(const QString &key, const QString &schedule) override
    {
        calls << QStringLiteral("count %1 %2").arg(key, schedule);
        // The row sets this number: with 0 the window goes straight on, with 3 it has to ask the
        // conflict question first.
        return elsewhere;
    }
    void removeDevicesFromOtherSchedules(const QString &key, const QString &schedule) override
    {
        calls << QStringLiteral("remove %1 %2").arg(key, schedule);
    }
    bool selectSchedule(const QString &schedule) override
    {
        calls << "select " + schedule;
        // Reports success each time, so the window goes on to add the devices.
        return true;
    }
    void addDevicesToSchedule(QPair<int, int> &result, const QString &key) override
    {
        calls << "add " + key;
        // The row's pair goes back through the reference, devices added first and devices named
        // second: 20 of 25 brings up the limit box, 5 of 5 does not.
        result = added;
    }
    void onRecordScheduleToStop(QString schedule, int reason) override
    {
        calls << QStringLiteral("halt %1 %2").arg(schedule).arg(reason);
    }
    // No row lists "stop all", so switching one group in a way that stops every schedule would
    // fail the comparison.
    void stopAllSchedules() override { calls << "stop all"; }

    QStringList calls;
    int elsewhere = 0;
    QPair<int, int> added{0, 0};
};

// sendEvent() delivers at once, so the whole reaction, dialogs included, is over when this
// returns, and the event can live on the stack. The cast only satisfies the constructor: the key
// is a string literal and must not be written to.
void sendGroupRecording(MainWindow &window, const char *key, int on)
{
    PavolenEvent event(PE_GroupRecording, const_cast<char *>(key), on);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

class TestGroupRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void groupRecording_data();
    void groupRecording();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QObject> m_owner;
};

void TestGroupRecording::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    installRecordManagerForSdk();
    m_owner = std::make_unique<QObject>();
    // Has to be set before a MainWindow is built, because the window takes its recording page from
    // this factory; otherwise the cast in groupRecording() yields null.
    RecordSchedule::setFactory([](QWidget *parent) { return new FakeSchedulePage(parent); });
}

void TestGroupRecording::cleanupTestCase()
{
    RecordSchedule::setFactory({});
    // The last row's runner holds references to locals of groupRecording() that are gone by now,
    // so it must not stay installed.
    ScheduleChoiceDialog::setRunner({});
    QNvrWebMessageBox::clearTestResponder();
    releaseSdkCore();
}

void TestGroupRecording::init()
{
    // Each window releases the SDK core when it goes.
    releaseSdkCore();
    g_sdkCore = new SdkCore(m_owner.get());
    QVERIFY(g_sdkCore->recorder());
    QCOMPARE(g_sdkCore->recorder()->loadSchemes("admin"), 0);
}

void TestGroupRecording::groupRecording_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("chosen");    // the schedule dialog's result
    QTest::addColumn<int>("elsewhere"); // devices that other schedules hold
    QTest::addColumn<int>("answer");    // to the conflict question
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("named");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("boxes");
    const QString limit = "The device in the policy has reached the upper limit(20)";
    const QString conflict = "3 devices in the group already exist in other policies. \nIf you continue to enable "
                             "all videos, conflicting devices in other policies will be removed";
    // A schedule choice and a "continue" answer are on offer here, yet neither may be used:
    // switching off stops the schedules without asking.
    QTest::newRow("off") << 0 << 1 << 0 << 1 << 0 << 0 << QStringList{"stop GroupA"} << QStringList();
    QTest::newRow("dialog cancelled") << 1 << 0 << 0 << 1 << 0 << 0 << QStringList() << QStringList();
    QTest::newRow("on") << 1 << 1 << 0 << 1 << 5 << 5
                        << QStringList{"count GroupA Default Strategy", "halt Default Strategy 0",
                                       "select Default Strategy", "add GroupA"}
                        << QStringList();
    QTest::newRow("25 devices, 20 added") << 1 << 1 << 0 << 1 << 20 << 25
                                          << QStringList{"count GroupA Default Strategy", "halt Default Strategy 0",
                                                         "select Default Strategy", "add GroupA"}
                                          << QStringList{limit};
    // Answer 0 ends the work right after the count, so the chosen schedule is neither halted nor
    // changed.
    QTest::newRow("conflict cancelled") << 1 << 1 << 3 << 0 << 0 << 0
                                        << QStringList{"count GroupA Default Strategy"} << QStringList{conflict};
    // The removal has to come after the question and before the schedule is halted, selected and
    // filled; the list comparison fixes that order.
    QTest::newRow("conflict continued")
        << 1 << 1 << 3 << 1 << 4 << 4
        << QStringList{"count GroupA Default Strategy", "remove GroupA Default Strategy", "halt Default Strategy 0",
                       "select Default Strategy", "add GroupA"}
        << QStringList{conflict};
}

void TestGroupRecording::groupRecording()
{
    QFETCH(int, on);
    QFETCH(int, chosen);
    QFETCH(int, elsewhere);
    QFETCH(int, answer);
    QFETCH(int, added);
    QFETCH(int, named);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, boxes);

    MainWindow window;
    window.init(0);
    auto *page = dynamic_cast<FakeSchedulePage *>(window.page(4));
    QVERIFY(page);
    page->elsewhere = elsewhere;
    page->added = {added, named};
    QNvrWebMessageBox::setTestResponder([answer](const QString &) { return answer; });
    // Cleared after the window is set up, so only boxes raised by the group event are compared.
    QNvrWebMessageBox::clearTestRecords();
    int dialogs = 0;
    int listed = 0;
    ScheduleChoiceDialog::setRunner([&](ScheduleChoiceDialog &dialog) {
        ++dialogs;
        listed = dialog.comboBox()->count();
        // The patrol timer fires while the dialog runs: the window must
        // take it, which it could not if the lock were held.
        PavolenEvent patrol(PE_PatrolStep, nullptr);
        QCoreApplication::sendEvent(&window, &patrol);
        return chosen;
    });

    sendGroupRecording(window, "GroupA", on);
    QCOMPARE(page->calls, calls);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), boxes);
    // A cancelled dialog still counts as one; switching off must not open it at all.
    QCOMPARE(dialogs, on == 1 ? 1 : 0);
    QCOMPARE(listed, on == 1 ? 1 : 0); // "Default Strategy"
}

QTEST_MAIN(TestGroupRecording)
#include "tst_gui_grouprecording.moc"
