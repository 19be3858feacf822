// The main window's events reach the real record schedule page: group
// recording from the live tree (1014), deleted devices (1008) and the
// schedule threads' storage stops, over the real record manager.
#include "deviceregistry.h"
#include "devinfo.h"
#include "loginfixture.h"
#include "mainwindow.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "recordmanager.h"
#include "recordschedule.h"
#include "sdkcore.h"
#include "volumetable.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>
#include <thread>

using namespace loginfixture;

namespace {

// init() creates this strategy empty and has the dialog runner choose it, so opening a group's
// recording has a target in each test.
const QString kDefault = QStringLiteral("Default Strategy");
const QString kLimit = QStringLiteral("The device in the policy has reached the upper limit(20)");

QStringList entryIds(const RecordScheme &s)
{
    QStringList out;
    for (int i = 0; i < s.iDevCount; ++i)
        out << QStringLiteral("%1/%2").arg(QString::fromLatin1(s.devices[i].serialId)).arg(s.devices[i].channel);
    return out;
}

} // namespace

// Each test gets a fresh core, record manager and main window from init(). The helpers put devices
// into the registry and strategies into the manager; the tests then send an event, call a page
// slot or emit a window signal, and read the outcome back from the manager and from the questions
// the message box recorded.
class TestRecordScheduleWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void openAllRecordsGroupUpToLimit();
    void openAllAsksAboutOtherStrategies_data();
    void openAllAsksAboutOtherStrategies();
    void closeAllStopsGroupStrategies();
    void deletedNvrLeavesStrategies();
    void storageStopFromScheduleThread();

private:
    DRV_DEV_INFO *addRecord(const QByteArray &devId, int kind, int channel = 0, const QByteArray &group = "G",
                            int channelCount = 0);
    void addScheme(const QString &name, const QList<DRV_DEV_INFO *> &devices);
    RecordScheme scheme(const QString &name) const;
    // Asks the manager for the live state, which the tests check apart from the stored iTurnOn
    // flag: a stop has to change both.
    bool running(const QString &name) const { return m_manager->isScheduleRunning(scheme(name)); }
    void groupRecording(const char *group, int on);

    QTemporaryDir m_dir;
    QTemporaryDir m_volume;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<MainWindow> m_window;
    // Neither pointer is owned. init() looks both up again because cleanup() destroys the window
    // and releases the core.
    RecordSchedule *m_page = nullptr;
    RecordManager *m_manager = nullptr;
    // The responder set in init() reads this at the moment a question is asked, so a test may
    // change it any time before its event. 0 cancels, 1 continues.
    int m_answer = 1;
};

void TestRecordScheduleWindow::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_volume.isValid());
    useFolder(m_dir);
    // Done before the first init() creates a core, since init() then requires
    // RecordManager::fromSdk() to return a manager.
    installRecordManagerForSdk();
    m_owner = std::make_unique<QObject>();
    VolumeTable table;
    // Drive D leads to a temporary folder, so the "D:\" storage path that addScheme() writes works
    // on any platform.
    table.setVolume(QLatin1Char('D'), m_volume.path());
    VolumeTable::instance() = table;
    // Reports a fixed 100 * 2^30 bytes, which keeps the results independent of the machine's real
    // disk. The cast comes before the shift because the product does not fit in 32 bits.
    RecordManager::setFreeBytesQuery([](const QString &, qint64 &bytes) {
        bytes = qint64(100) << 30;
        return true;
    });
}

void TestRecordScheduleWindow::cleanupTestCase()
{
    RecordManager::setFreeBytesQuery(nullptr);
    VolumeTable::instance() = VolumeTable();
}

void TestRecordScheduleWindow::init()
{
    // The global pointer is overwritten on the next line, so a core still held there has to be
    // released first.
    releaseSdkCore();
    g_sdkCore = new SdkCore(m_owner.get());
    m_manager = RecordManager::fromSdk();
    QVERIFY(m_manager);
    // Counts up over all tests and data rows ("window1", "window2", ...), so strategies saved
    // under one name are not loaded by the next run.
    static int user = 0;
    QCOMPARE(m_manager->loadSchemes("window" + QByteArray::number(++user)), 0);
    addScheme(kDefault, {});
    m_answer = 1;
    QNvrWebMessageBox::setTestResponder([this](const QString &) { return m_answer; });
    QNvrWebMessageBox::clearTestRecords();
    ScheduleChoiceDialog::setRunner([](ScheduleChoiceDialog &dialog) {
        dialog.comboBox()->setCurrentText(kDefault);
        return 1;
    });
    m_window = std::make_unique<MainWindow>();
    m_window->init(0);
    // The page is found by its index. If another page sat at 4, the cast would give null and the
    // check below would stop the test.
    m_page = qobject_cast<RecordSchedule *>(m_window->page(4));
    QVERIFY(m_page);
}

void TestRecordScheduleWindow::cleanup()
{
    // Reverse order of init(): the window goes while the core and the manager its page works with
    // still exist.
    m_window.reset();
    m_page = nullptr;
    ScheduleChoiceDialog::setRunner({});
    QNvrWebMessageBox::clearTestResponder();
    QNvrWebMessageBox::clearTestRecords();
    releaseSdkCore();
}

// A record the registry refuses is deleted here and null is returned. Otherwise the registry holds
// the record, and the tests go on using the pointer without deleting it.
DRV_DEV_INFO *TestRecordScheduleWindow::addRecord(const QByteArray &devId, int kind, int channel,
                                                  const QByteArray &group, int channelCount)
{
    auto *record = new DRV_DEV_INFO;
    record->reset();
    record->kind = kind;
    record->channel = channel;
    record->channelCount = channelCount;
    record->online = 1;
    setFieldText(record->devId, devId);
    setFieldText(record->serialId, "SN-" + devId);
    setFieldText(record->groupName, group);
    // An NVR and its channels share one devId, so channels above 0 need a key of their own;
    // channel 0 is stored under the bare id.
    const QString key = channel > 0 ? channelKey(QString::fromLatin1(devId), channel) : QString::fromLatin1(devId);
    if (g_sdkCore->registry()->addDevice(key, record) != 0) {
        delete record;
        return nullptr;
    }
    return record;
}

// Creates the strategy only if it is missing, then replaces its paths and devices, so a repeated
// call overwrites instead of appending. The list must fit devices[]; the tests pass four at most.
void TestRecordScheduleWindow::addScheme(const QString &name, const QList<DRV_DEV_INFO *> &devices)
{
    if (!m_manager->containsScheme(name.toUtf8()))
        m_manager->addScheme(name);
    RecordScheme s = scheme(name);
    std::memset(s.storagePath, 0, sizeof s.storagePath);
    qstrncpy(s.storagePath[0], "D:\\", 256);
    s.iStoragePathCount = 1;
    s.iDevCount = 0;
    for (const DRV_DEV_INFO *d : devices) {
        RecordSchemeDevice &e = s.devices[s.iDevCount++];
        std::memcpy(e.serialId, d->serialId, sizeof e.serialId);
        e.kind = d->kind;
        e.channel = d->channel;
    }
    // scheme() returned a copy, so the edits reach the manager only through this call.
    m_manager->updateScheme(&s);
    m_manager->saveScheme(s);
}

// Zeroed first, so a field that getScheme() does not fill reads as 0 and not as stack garbage.
RecordScheme TestRecordScheduleWindow::scheme(const QString &name) const
{
    RecordScheme s;
    std::memset(&s, 0, sizeof s);
    m_manager->getScheme(name.toUtf8(), &s);
    return s;
}

// sendEvent() returns only after the window has handled the event, so callers can check results at
// once. The event lives on the stack, and the group text has to last as long as the call.
void TestRecordScheduleWindow::groupRecording(const char *group, int on)
{
    PavolenEvent event(PE_GroupRecording, const_cast<char *>(group), on);
    QCoreApplication::sendEvent(m_window.get(), &event);
}

// 25 online cameras: 20 join the chosen strategy, which starts, and the
// limit 20 is reported. Offline devices and other groups never count.
void TestRecordScheduleWindow::openAllRecordsGroupUpToLimit()
{
    for (int i = 0; i < 25; ++i)
        addRecord("127.0.8." + QByteArray::number(i + 1), DeviceKindIpc);
    addRecord("127.0.9.1", DeviceKindIpc, 0, "Other");
    addRecord("127.0.9.2", DeviceKindIpc)->online = 0;
    groupRecording("G", 1);
    const RecordScheme s = scheme(kDefault);
    QCOMPARE(s.iDevCount, 20);
    QCOMPARE(QByteArray(s.devices[0].serialId), QByteArray("SN-127.0.8.1"));
    QVERIFY(running(kDefault));
    QCOMPARE(s.iTurnOn, 1);
    // The limit message stands alone: no other strategy holds these cameras, so no conflict
    // question came before it.
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{kLimit});
    QCOMPARE(m_page->shownSchemeName(), kDefault);
    QCOMPARE(m_page->findChild<QPushButton *>(QStringLiteral("m_btnOn"))->text(), QStringLiteral("Stop"));
}

void TestRecordScheduleWindow::openAllAsksAboutOtherStrategies_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Continue") << 1;
}

// Three of the group's devices record in "Other" (an NVR channel among
// them); the count 3 is asked; Cancel changes nothing, Continue takes every
// channel of those devices out of "Other", which stops when left empty.
void TestRecordScheduleWindow::openAllAsksAboutOtherStrategies()
{
    QFETCH(int, answer);
    QList<DRV_DEV_INFO *> group;
    for (int i = 0; i < 4; ++i)
        group << addRecord("127.0.10." + QByteArray::number(i + 1), DeviceKindIpc);
    // The NVR's own record never becomes an entry; the expected list further down holds only its
    // channel 1.
    addRecord("127.0.10.9", DeviceKindNvr, 0, "G", 2);
    DRV_DEV_INFO *ch1 = addRecord("127.0.10.9", DeviceKindNvr, 1, "G", 2);
    DRV_DEV_INFO *ch2 = addRecord("127.0.10.9", DeviceKindNvr, 2, "Elsewhere", 2);
    ch2->online = 0;
    // Four entries but a count of three: ch2 is offline and in another group, so it is not counted
    // and does not join the default strategy. It still leaves "Other" on Continue, as a channel of
    // the same NVR.
    addScheme(QStringLiteral("Other"), {group[0], group[1], ch1, ch2});
    m_manager->startRecordSchedule("Other");
    m_answer = answer;
    groupRecording("G", 1);
    const QString conflict = QStringLiteral(
        "3 devices in the group already exist in other policies. \nIf you continue to enable all videos, conflicting "
        "devices in other policies will be removed");
    // value(0) gives an empty string when nothing was asked, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(QNvrWebMessageBox::testQuestions().value(0), conflict);
    if (answer == 0) {
        QCOMPARE(scheme(QStringLiteral("Other")).iDevCount, 4);
        QCOMPARE(scheme(kDefault).iDevCount, 0);
        QVERIFY(running(QStringLiteral("Other")));
        return;
    }
    QCOMPARE(scheme(QStringLiteral("Other")).iDevCount, 0);
    QVERIFY(!running(QStringLiteral("Other")));
    QCOMPARE(entryIds(scheme(kDefault)), (QStringList{"SN-127.0.10.1/0", "SN-127.0.10.2/0", "SN-127.0.10.3/0",
                                                      "SN-127.0.10.4/0", "SN-127.0.10.9/1"}));
    QVERIFY(running(kDefault));
}

// "Close all video record" stops and stores off every running strategy
// that holds one of the group's devices; the devices stay.
void TestRecordScheduleWindow::closeAllStopsGroupStrategies()
{
    DRV_DEV_INFO *a = addRecord("127.0.11.1", DeviceKindIpc);
    DRV_DEV_INFO *b = addRecord("127.0.11.2", DeviceKindIpc, 0, "Other");
    addScheme(QStringLiteral("Gate"), {a});
    addScheme(QStringLiteral("Yard"), {b});
    // Calls the slot by name; false means no such slot exists. Starting through the page also sets
    // iTurnOn, which the last check on "Yard" relies on.
    QVERIFY(QMetaObject::invokeMethod(m_page, "onStartAllSchedule"));
    QVERIFY(running(QStringLiteral("Gate")) && running(QStringLiteral("Yard")));
    groupRecording("G", 0);
    QVERIFY(!running(QStringLiteral("Gate")));
    QCOMPARE(scheme(QStringLiteral("Gate")).iTurnOn, 0);
    QCOMPARE(scheme(QStringLiteral("Gate")).iDevCount, 1);
    QVERIFY(running(QStringLiteral("Yard")));
    QCOMPARE(scheme(QStringLiteral("Yard")).iTurnOn, 1);
}

// 1008 for an NVR: every channel leaves every strategy; one left empty
// stops.
void TestRecordScheduleWindow::deletedNvrLeavesStrategies()
{
    DRV_DEV_INFO *nvr = addRecord("127.0.12.1", DeviceKindNvr, 0, "G", 3);
    QList<DRV_DEV_INFO *> channels;
    for (int n = 1; n <= 3; ++n)
        channels << addRecord("127.0.12.1", DeviceKindNvr, n, "G", 3);
    DRV_DEV_INFO *cam = addRecord("127.0.12.2", DeviceKindIpc);
    addScheme(QStringLiteral("Gate"), {channels[0], cam});
    addScheme(QStringLiteral("Yard"), {channels[1], channels[2]});
    m_manager->startRecordSchedule("Yard");

    // Only the NVR's own record is sent, so the page has to find the three channels from it. The
    // event carries a copy, which stays readable whatever happens to the registry's record during
    // the call.
    auto records = std::make_unique<DRV_DEV_INFO[]>(1);
    records[0].copyFieldsFrom(*nvr);
    PavolenEvent event(PE_DevicesDeleted, records.get(), 1);
    QCoreApplication::sendEvent(m_window.get(), &event);
    QCOMPARE(entryIds(scheme(QStringLiteral("Gate"))), QStringList{"SN-127.0.12.2/0"});
    QCOMPARE(scheme(QStringLiteral("Yard")).iDevCount, 0);
    QVERIFY(!running(QStringLiteral("Yard")));
}

// A schedule thread's stop reaches the page queued: the strategy stops and
// is stored off, the message names the reason, the button keeps its text.
void TestRecordScheduleWindow::storageStopFromScheduleThread()
{
    addScheme(QStringLiteral("Gate"), {addRecord("127.0.13.1", DeviceKindIpc)});
    m_manager->startRecordSchedule("Gate");
    RecordScheme s = scheme(QStringLiteral("Gate"));
    // Set by hand so that the 0 checked at the end proves the stop was stored.
    s.iTurnOn = 1;
    m_manager->updateScheme(&s);
    const QString before = m_page->findChild<QPushButton *>(QStringLiteral("m_btnOn"))->text();
    // The signal comes from another thread while the page lives in this one, so join() returns
    // before the page has reacted. The 2 is the reason that yields the disk space text.
    std::thread worker([this] { emit m_window->recordScheduleToStop(QStringLiteral("Gate"), 2); });
    worker.join();
    // Runs the event loop until the message is recorded or the time runs out; a plain comparison
    // here would come before the queued call.
    QTRY_COMPARE(QNvrWebMessageBox::testQuestions(),
                 QStringList{"There is not enough disk space, the video will stop.\nStrategy \"Gate\" stopped."});
    QVERIFY(!running(QStringLiteral("Gate")));
    QCOMPARE(scheme(QStringLiteral("Gate")).iTurnOn, 0);
    QCOMPARE(m_page->findChild<QPushButton *>(QStringLiteral("m_btnOn"))->text(), before);
}

QTEST_MAIN(TestRecordScheduleWindow)
#include "tst_gui_recordschedulewindow.moc"
