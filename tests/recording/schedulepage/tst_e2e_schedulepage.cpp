// Switching strategies on the page end to end: the real record manager's
// jobs record a devsim camera onto a temporary volume, the database keeps
// the running flag, start-up restarts what ran, full disks and deleted
// devices stop what they must.

#include "devsimlogin.h"
#include "pagefixture.h"

#include <QComboBox>
#include <QDirIterator>

using namespace schedtest;

namespace {

// Upper limit in milliseconds, so 20 s, for the camera log-in and for the first recorded bytes.
// The file wait polls and goes on as soon as its condition holds, so a fast run does not spend
// this time.
constexpr int kWaitMs = 20000;

// Walks the folder and its subfolders and returns full paths in the order the iterator finds them,
// unsorted. A missing folder gives an empty list, so check for that before taking element 0.
QStringList recordFiles(const QString &root)
{
    QStringList out;
    QDirIterator it(root, {QStringLiteral("*.mp4")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

} // namespace

// One simulator serves the whole run, while a new World is built around each test and data row.
// Jobs that really record need loginCamera(); the other tests add bare device records, which is
// enough for a strategy to count as running.
class TestSchedulePageE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void onOffRecordsToVolume();
    void onOffRefused_data();
    void onOffRefused();
    void lastDeviceDeletedStops();
    void advancedChangeRestartsOnce();
    void startupRestart_data();
    void startupRestart();
    void shutDownAndNextLogIn();
    void startAllFillsDefaultStrategy();
    void storageStop_data();
    void storageStop();
    void deletedNvrLeavesEveryStrategy();

private:
    // Returns null when the log-in fails. QVERIFY cannot be used inside, because it returns
    // without a value, so the caller has to check the pointer.
    DRV_DEV_INFO *loginCamera();
    // State changes in the order they were reported, as "Gate on" or "Gate off". Tests compare the
    // whole list, so an extra start or stop shows up too.
    QStringList m_states;
    std::unique_ptr<devsim::Simulator> m_sim;
    // Set as the SDK's event receiver in init() and handed to the log-in, which needs it to be in
    // place by then.
    devsimlogin::LoginWatcher m_watcher;
    std::unique_ptr<World> m_world;
};

void TestSchedulePageE2e::initTestCase()
{
    QString error;
    m_sim = devsimlogin::startSimulator(&error);
    // A failure here ends the run before the first test, since Qt Test skips the test functions
    // when initTestCase() fails.
    QVERIFY2(m_sim, qPrintable(error));
}

void TestSchedulePageE2e::cleanupTestCase()
{
    m_sim.reset();
}

void TestSchedulePageE2e::init()
{
    // The receiver is set before the World exists and is taken away after the World is gone, so it
    // covers the World's whole life.
    SdkCore::setEventReceiver(&m_watcher);
    m_world = std::make_unique<World>();
    QVERIFY(m_world->start());
    // The test object is shared by the tests, and the listener of the test before is still
    // installed while the World starts. Clearing at this point drops whatever it added.
    m_states.clear();
    // The listener captures this object and writes into m_states; the next init() replaces it.
    RecordSchedule::setStateListener([this](const QString &name, bool running) {
        m_states << QStringLiteral("%1 %2").arg(name, running ? "on" : "off");
    });
}

void TestSchedulePageE2e::cleanup()
{
    // The reverse of init(): the World is torn down while the event receiver is still set.
    m_world.reset();
    SdkCore::setEventReceiver(nullptr);
}

DRV_DEV_INFO *TestSchedulePageE2e::loginCamera()
{
    const QString id = QStringLiteral("cam-1");
    // The address comes from the simulator's endpoint for "cam-1". The last argument, 0, adds the
    // record as offline.
    DRV_DEV_INFO *cam = m_world->addRecord(m_sim->endpoint(id).address.toLatin1(), DeviceKindIpc, 0, "Default", 0);
    // Has to come before the log-in, which connects with what the record holds.
    devsimlogin::setEndpoint(cam, *m_sim, id);
    if (!devsimlogin::login(*m_world->core, cam, m_watcher, kWaitMs))
        return nullptr;
    // The record was added offline, so the flag is raised by hand, and not before the log-in has
    // succeeded.
    cam->online = 1;
    return cam;
}

// On: the job records the camera into the volume and iTurnOn 1 is stored;
// off: the job ends and 0 is stored.
void TestSchedulePageE2e::onOffRecordsToVolume()
{
    DRV_DEV_INFO *cam = loginCamera();
    QVERIFY(cam);
    m_world->addScheme(QStringLiteral("Gate"), {cam});
    Page page;
    QVERIFY(page.select(QStringLiteral("Gate")));
    // The button names what a click will do: "Start" on a stopped strategy, "Stop" on a running
    // one.
    QCOMPARE(page.onText(), QStringLiteral("Start"));
    page.click("m_btnOn");
    QCOMPARE(page.onText(), QStringLiteral("Stop"));
    QVERIFY(m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))));
    // The job in the manager and the flag in the database are checked separately, since either
    // could change without the other.
    QCOMPARE(m_world->stored(QStringLiteral("Gate")).iTurnOn, 1);
    QCOMPARE(m_states, QStringList{"Gate on"});
    const QString volume = m_world->volumes.filePath(QStringLiteral("D/record"));
    // The folder is read again at each poll. The emptiness test guards element 0, and the size
    // test is needed because a file can exist before its first bytes are written. On a timeout the
    // message gives the folder, both running flags and the device state, which tells whether the
    // strategy, the recording or the connection stood still.
    QTRY_VERIFY2_WITH_TIMEOUT(!recordFiles(volume).isEmpty() && QFileInfo(recordFiles(volume)[0]).size() > 0,
                              qPrintable(waitreport::folder(volume) + QStringLiteral("\nscheme running %1, device recording %2\n")
                                             .arg(m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))))
                                             .arg(m_world->manager->isDeviceRecording(cam))
                                         + devsimlogin::deviceState(cam)),
                              kWaitMs);

    // The same button switches off again, so this click takes the opposite path of the first one.
    page.click("m_btnOn");
    QCOMPARE(page.onText(), QStringLiteral("Start"));
    QVERIFY(!m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))));
    // Checked apart from the strategy's job: the camera's own recording has to end as well.
    QVERIFY(!m_world->manager->isDeviceRecording(cam));
    QCOMPARE(m_world->stored(QStringLiteral("Gate")).iTurnOn, 0);
    QCOMPARE(m_states, (QStringList{"Gate on", "Gate off"}));
    // The camera is logged out here, while the core in m_world still exists.
    m_world->core->logout(cam);
}

void TestSchedulePageE2e::onOffRefused_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QByteArray>("paths");
    QTest::addColumn<QString>("message");
    // Each row lacks exactly one of the two things a strategy needs, so the expected message can
    // have one cause only.
    QTest::newRow("no save path") << true << QByteArray() << "Please add at least one video save path";
    QTest::newRow("no device") << false << QByteArray("D") << "Please add at least one device";
}

void TestSchedulePageE2e::onOffRefused()
{
    QFETCH(bool, device);
    QFETCH(QByteArray, paths);
    QFETCH(QString, message);
    QList<DRV_DEV_INFO *> devices;
    if (device)
        devices << m_world->addRecord("127.0.5.1", DeviceKindIpc);
    m_world->addScheme(QStringLiteral("Gate"), devices, paths);
    Page page;
    QVERIFY(page.select(QStringLiteral("Gate")));
    page.click("m_btnOn");
    // Comparing the whole list also proves that a single message came up.
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{message});
    QCOMPARE(page.onText(), QStringLiteral("Start"));
    QVERIFY(!m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))));
    QCOMPARE(m_world->stored(QStringLiteral("Gate")).iTurnOn, 0);
    // A refused start reports no state change, not even an "on" followed by an "off".
    QVERIFY(m_states.isEmpty());
}

void TestSchedulePageE2e::lastDeviceDeletedStops()
{
    // The camera is a bare record that is never logged in. The strategy still counts as running
    // after the click, which is all this test needs.
    m_world->addScheme(QStringLiteral("Gate"), {m_world->addRecord("127.0.5.1", DeviceKindIpc)});
    Page page;
    QVERIFY(page.select(QStringLiteral("Gate")));
    page.click("m_btnOn");
    QVERIFY(page.page->isMarkedRunning(QStringLiteral("Gate")));
    // Cell (0, 0) holds the strategy's one device. The delete button works on the selected cells,
    // so the selection has to come first.
    page.table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
    page.click("m_btnDelDevices");
    QCOMPARE(m_world->scheme(QStringLiteral("Gate")).iDevCount, 0);
    QVERIFY(!m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))));
    // The manager's job and the page's own running mark are separate states and both have to be
    // cleared.
    QVERIFY(!page.page->isMarkedRunning(QStringLiteral("Gate")));
    QCOMPARE(page.onText(), QStringLiteral("Start"));
}

// A changed file length on a running strategy stops and starts its job
// once; the button ends on "Stop".
void TestSchedulePageE2e::advancedChangeRestartsOnce()
{
    m_world->addScheme(QStringLiteral("Gate"), {m_world->addRecord("127.0.5.1", DeviceKindIpc)});
    Page page;
    QVERIFY(page.select(QStringLiteral("Gate")));
    page.click("m_btnOn");
    // Drops the "Gate on" of the first start, so that the list below holds the restart alone.
    m_states.clear();
    // The runner acts on the dialog in place of a user and returns its result. It has to be set
    // before the click on m_btnAdvance, which opens the dialog.
    ScheduleDialogs::setRunner([](QDialog &dialog) {
        dialog.findChild<QComboBox *>(QStringLiteral("m_cbxFileLength"))->setCurrentText(QStringLiteral("20"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("m_btnOK")), Qt::LeftButton);
        return dialog.result();
    });
    page.click("m_btnAdvance");
    // A restart is reported as one "Gate on" without a "Gate off" before it; a second restart
    // would add another entry.
    QCOMPARE(m_states, QStringList{"Gate on"});
    QCOMPARE(page.onText(), QStringLiteral("Stop"));
    QVERIFY(m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))));
    QCOMPARE(m_world->stored(QStringLiteral("Gate")).iTimeFile, 20);
    // The stop inside the restart must not leave 0 behind in the stored flag.
    QCOMPARE(m_world->stored(QStringLiteral("Gate")).iTurnOn, 1);

    // Unchanged settings: no restart.
    ScheduleDialogs::setRunner([](QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("m_btnOK")), Qt::LeftButton);
        return dialog.result();
    });
    page.click("m_btnAdvance");
    // The list was not cleared after the first change, so its single entry is still the earlier
    // restart.
    QCOMPARE(m_states, QStringList{"Gate on"});
}

void TestSchedulePageE2e::startupRestart_data()
{
    // Free space on drive E in GiB.
    QTest::addColumn<int>("freeE");
    QTest::addColumn<bool>("running");
    QTest::newRow("3 GiB on the second path") << 3 << true;
    // With 0 the strategy stays off at start-up although it is stored as turned on.
    QTest::newRow("under 1 GiB") << 0 << false;
}

// The first save path is on a drive that is not there, the second has the
// free space of the row.
void TestSchedulePageE2e::startupRestart()
{
    QFETCH(int, freeE);
    QFETCH(bool, running);
    // The letters of "XE" give one save path each, in that order: X is the missing drive, E the
    // one that counts. The final 1 stores the strategy as turned on.
    m_world->addScheme(QStringLiteral("Gate"),
                       {m_world->addRecord("127.0.5.1", DeviceKindIpc), m_world->addRecord("127.0.5.2", DeviceKindIpc)},
                       "XE", 1);
    // Has to come before the Page, because building the page is what restarts the stored
    // strategies.
    m_world->setFree('E', freeE);
    Page page;
    QCOMPARE(m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))), running);
    QCOMPARE(page.page->isMarkedRunning(QStringLiteral("Gate")), running);
    // The flag stays 1 in both rows. A start-up that finds too little space does not turn the
    // strategy off for good.
    QCOMPARE(m_world->stored(QStringLiteral("Gate")).iTurnOn, 1);
    // A restart at start-up is not reported to the listener, even in the row where the strategy
    // runs.
    QVERIFY(m_states.isEmpty());
}

// Shut-down stops every job and keeps iTurnOn: the next log-in starts them.
void TestSchedulePageE2e::shutDownAndNextLogIn()
{
    m_world->addScheme(QStringLiteral("Gate"), {m_world->addRecord("127.0.5.1", DeviceKindIpc)});
    // Never switched on, so it shows that the next log-in restarts what ran and not simply
    // everything.
    m_world->addScheme(QStringLiteral("Yard"), {m_world->addRecord("127.0.5.2", DeviceKindIpc)});
    {
        Page page;
        QVERIFY(page.select(QStringLiteral("Gate")));
        page.click("m_btnOn");
        // Unlike onStopAllSchedule, which stores 0, this stop leaves the stored flag alone.
        page.page->stopAllSchedules();
        QVERIFY(!m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))));
    }
    QCOMPARE(m_world->stored(QStringLiteral("Gate")).iTurnOn, 1);
    // Reads the strategies again as a log-in does; 0 means success. The first page is already
    // gone, closed by the end of its block.
    QVERIFY(m_world->manager->loadSchemes(m_world->userName) == 0);
    Page next;
    QVERIFY(m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))));
    QVERIFY(!m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Yard"))));
}

// Start all fills an empty "Default Strategy" with the online NVR channels
// of no strategy (not single cameras) and starts what can run.
void TestSchedulePageE2e::startAllFillsDefaultStrategy()
{
    m_world->addRecord("127.0.6.1", DeviceKindIpc);
    const QList<DRV_DEV_INFO *> nvr = m_world->addWithChannels("127.0.6.2", DeviceKindNvr, 5);
    m_world->addRecord("127.0.6.3", DeviceKindIpc);
    m_world->addScheme(QStringLiteral("Default Strategy"), {}, "D");
    // Has a device but no save path, so it cannot run and must be passed over without holding up
    // the others.
    m_world->addScheme(QStringLiteral("Pathless"), {m_world->addRecord("127.0.6.4", DeviceKindIpc)}, "");
    Page page;
    // The slot is called by name and, being in the same thread, has finished when the call
    // returns. A renamed slot makes invokeMethod return false.
    QVERIFY(QMetaObject::invokeMethod(page.page.get(), "onStartAllSchedule"));
    const RecordScheme filled = m_world->stored(QStringLiteral("Default Strategy"));
    // An entry id is the device's serial number and the channel, so the five ids are channels 1 to
    // 5 of the NVR in order.
    QCOMPARE(World::entryIds(filled), (QStringList{"SN-127.0.6.2/1", "SN-127.0.6.2/2", "SN-127.0.6.2/3",
                                                   "SN-127.0.6.2/4", "SN-127.0.6.2/5"}));
    QCOMPARE(filled.iTurnOn, 1);
    QVERIFY(m_world->manager->isScheduleRunning(filled));
    QCOMPARE(page.onText(), QStringLiteral("Stop"));
    // Five entries fill the first row, so the fifth, channel 5, stands in column 4.
    QCOMPARE(page.table()->item(0, 4)->text(), QStringLiteral("cam 127.0.6.2 - CH_05"));
    QVERIFY(!m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Pathless"))));
    QCOMPARE(m_states, QStringList{"Default Strategy on"});

    QVERIFY(QMetaObject::invokeMethod(page.page.get(), "onStopAllSchedule"));
    QVERIFY(!m_world->manager->isScheduleRunning(filled));
    // Stop all is a user's choice and is stored, so the next start-up does not bring the strategy
    // back.
    QCOMPARE(m_world->stored(QStringLiteral("Default Strategy")).iTurnOn, 0);
}

void TestSchedulePageE2e::storageStop_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QStringList>("messages");
    // Reasons 1 and 2 differ only in the first line of their message. Reason 0 stops the strategy
    // without one.
    QTest::newRow("reason 1") << 1
                              << QStringList{"There is not enough storage space to save the video file.\n"
                                             "Strategy \"Gate\" stopped."};
    QTest::newRow("reason 2") << 2
                              << QStringList{"There is not enough disk space, the video will stop.\n"
                                             "Strategy \"Gate\" stopped."};
    QTest::newRow("group recording") << 0 << QStringList();
}

// A strategy that is not shown stops, is stored off and the button keeps
// the shown strategy's text.
void TestSchedulePageE2e::storageStop()
{
    QFETCH(int, reason);
    QFETCH(QStringList, messages);
    m_world->addScheme(QStringLiteral("Gate"), {m_world->addRecord("127.0.5.1", DeviceKindIpc)});
    m_world->addScheme(QStringLiteral("Default Strategy"), {m_world->addRecord("127.0.5.2", DeviceKindIpc)});
    Page page;
    QVERIFY(page.select(QStringLiteral("Gate")));
    // Both strategies are running from here on, and the one selected last, "Default Strategy",
    // stays on show.
    page.click("m_btnOn");
    QVERIFY(page.select(QStringLiteral("Default Strategy")));
    page.click("m_btnOn");
    QCOMPARE(page.onText(), QStringLiteral("Stop"));

    // The handler is called directly, so no disk has to run full.
    page.page->onRecordScheduleToStop(QStringLiteral("Gate"), reason);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), messages);
    QCOMPARE(m_world->stored(QStringLiteral("Gate")).iTurnOn, 0);
    QVERIFY(!m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Gate"))));
    QCOMPARE(page.onText(), QStringLiteral("Stop"));
    // An unknown name is ignored: reason 2 has a message, yet the list stays as it was.
    page.page->onRecordScheduleToStop(QStringLiteral("Nowhere"), 2);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), messages);
}

// Deleting an NVR (channels first, then the device) takes every channel out
// of every strategy; a strategy left empty stops.
void TestSchedulePageE2e::deletedNvrLeavesEveryStrategy()
{
    // Element 0 is the NVR itself, elements 1 to 4 are its channels.
    const QList<DRV_DEV_INFO *> nvr = m_world->addWithChannels("127.0.7.1", DeviceKindNvr, 4);
    DRV_DEV_INFO *cam = m_world->addRecord("127.0.7.2", DeviceKindIpc);
    // The camera stands between two channels, so both neighbours have to go while it survives and
    // moves to the front.
    m_world->addScheme(QStringLiteral("Gate"), {nvr[1], cam, nvr[2]});
    m_world->addScheme(QStringLiteral("Yard"), {nvr[3]});
    Page page;
    QVERIFY(page.select(QStringLiteral("Yard")));
    page.click("m_btnOn");
    // "Gate" is shown during the deletion, so "Yard" has to be emptied and stopped without being
    // on the page.
    QVERIFY(page.select(QStringLiteral("Gate")));
    // Channel 4 is in no strategy; its deletion must pass without effect.
    for (int n = 1; n <= 4; ++n)
        emit page.page->delDevice(nvr[n]);
    emit page.page->delDevice(nvr[0]);
    QCOMPARE(World::entryIds(m_world->stored(QStringLiteral("Gate"))), QStringList{"SN-127.0.7.2/0"});
    QCOMPARE(m_world->stored(QStringLiteral("Yard")).iDevCount, 0);
    QVERIFY(!m_world->manager->isScheduleRunning(m_world->scheme(QStringLiteral("Yard"))));
    QCOMPARE(page.table()->item(0, 0)->text(), QStringLiteral("cam 127.0.7.2"));
    QVERIFY(!page.table()->item(0, 1));
}

// Supplies a main() with a QApplication, which the page's widgets need. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSchedulePageE2e)
#include "tst_e2e_schedulepage.moc"
