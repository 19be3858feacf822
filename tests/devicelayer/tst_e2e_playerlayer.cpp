// The player-device layer against devsim in-process: devices logged in by
// the SDK core, registered with the layer, answering its queries and
// replaying their recordings over loopback into a test renderer.

#include "dravikimpl.h"
#include "global.h"
#include "layerdevsim.h"
#include "layertestutil.h"
#include "playerdevice.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "sdkcore.h"

#include <devsim.h>
#include <tessaro.h>

#include <QTemporaryDir>
#include <QtTest>

namespace {

// One day for the whole run: a run across midnight keeps asking for the same day.
const QDate kToday = QDate::currentDate();

// The longest wait in milliseconds, not a delay: a wait ends as soon as its condition holds, so
// only a failing run takes the full time.
constexpr int kWaitMs = 20000;

} // namespace

// One simulator serves the whole run, while the SDK core, the two windows and the registry's
// contents are set up anew around each test. As the simulator is not restarted, a test sets the
// recording day it relies on before it queries or replays. Calls into the layer mostly just start
// something; the results come back as events or on other threads, which is why nearly every check
// sits behind waitFor.
class TestE2ePlayerLayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void loginFillsAbilitiesAndChannels();
    void dayQueryOverLan();
    void fileSearchPagesOverLan();
    void lanReplay();
    void uninitMidReplay();
    void platformReplay();
    void lensDropsOtherLens();

private:
    // The record belongs to the core's registry, so it must not be deleted here or used after
    // cleanup. Null means that the device could not be added or logged in.
    DRV_DEV_INFO *addAndLogin(const QString &id, int kind);
    template <class Pred>
    bool waitFor(Pred pred)
    {
        // Events are processed during the wait. Log-in results and answers are queued, so a plain
        // sleep would never see them arrive.
        return waitUntil(pred, kWaitMs);
    }

    // Declared before the simulator and the core and therefore destroyed after them, as the
    // layer's database and folders lie in it.
    QTemporaryDir m_dir;
    std::unique_ptr<devsim::Simulator> m_sim;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SdkCore> m_core;
    // Receives the answers to record queries; m_local stands in for the local playback window.
    std::unique_ptr<FakeWindow> m_window;
    std::unique_ptr<FakeWindow> m_local;
    CountingRender m_render; // outlives every device that draws into it
};

void TestE2ePlayerLayer::initTestCase()
{
    QString error;
    m_sim = startLayerSimulator(m_dir.path(), &error);
    // A failure here makes Qt Test skip all the test slots, so they can use m_sim without checking
    // it.
    QVERIFY2(m_sim, qPrintable(error));
}

void TestE2ePlayerLayer::cleanupTestCase()
{
    // The hooks are static and would outlive the test's objects, so they are replaced by empty
    // ones first.
    SdkCore::setPlayerLayerHooks(PlayerLayerHooks());
    m_sim.reset();
}

void TestE2ePlayerLayer::init()
{
    // The renderer is shared by the tests and their waits compare absolute counts, such as 5
    // frames, so frames of an earlier test must not count.
    m_render.frames = 0;
    Global::instance()->resetForTest();
    m_window = std::make_unique<FakeWindow>();
    m_local = std::make_unique<FakeWindow>();
    // The registry gets plain pointers. The windows therefore have to stay alive until cleanup has
    // shut the layer down.
    Global::instance()->setRecordWnd(m_window.get());
    Global::instance()->setLocalReplayWnd(m_local.get());
    m_owner = std::make_unique<QObject>();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    // Mode 0 serves the tests that log in to the devices directly; platformReplay replaces this
    // core by one started with 1.
    QCOMPARE(m_core->init(0), 0);
    QCOMPARE(DravikImpl::instance()->init(), 0);
}

void TestE2ePlayerLayer::cleanup()
{
    // The layer is shut down before the core whose log-ins it uses, and the core goes before the
    // owner object it was constructed with.
    Global::instance()->uninit();
    DravikImpl::instance()->uninit();
    m_core->uninit();
    m_core.reset();
    m_owner.reset();
    // Delivers what is still queued while the receiving windows exist, so that it does not turn up
    // in the next test.
    QCoreApplication::sendPostedEvents();
    Global::instance()->resetForTest();
    // The windows go last, after everything that was given a pointer to them has been shut down or
    // reset.
    m_window.reset();
    m_local.reset();
}

DRV_DEV_INFO *TestE2ePlayerLayer::addAndLogin(const QString &id, int kind)
{
    return addLayerDevice(*m_sim, *m_core, id, kind);
}

void TestE2ePlayerLayer::loginFillsAbilitiesAndChannels()
{
    DRV_DEV_INFO *nvr = addAndLogin("nvr-1", DeviceKindNvr);
    QVERIFY(nvr);
    const QString serial = QString::fromLatin1(nvr->serialId);
    // No wait is needed: addAndLogin hands the record to the layer before it returns. Only the
    // online state depends on queued events.
    const PlayerDevicePtr d = Global::instance()->findDevice(serial);
    QVERIFY(d);
    // Event 4 asks for 1020, whose answer fills the ability text.
    QVERIFY(waitFor([&] { return d->online && !d->abilityText().isEmpty(); }));
    QVERIFY(d->allowed);
    // The NVR's channel count and states make its channel objects.
    QVERIFY(waitFor([&] { return d->channels().size() == 8; }));
    // The ids count from 1 and channel() from 0, so "-CH-2" is channel(1). Each channel has to be
    // found in both the device list and the local list.
    for (int i = 1; i <= 8; ++i) {
        QVERIFY(Global::instance()->findDevice(serial + "-CH-" + QString::number(i)));
        QVERIFY(Global::instance()->findLocalDevice(serial + "-CH-" + QString::number(i)));
    }
    // A channel going offline shows in its object.
    m_sim->setChannelOnline("nvr-1", 2, false);
    // Channel 2 of the simulator is channel(1) here. Channel 0 still being online shows that the
    // change hit one channel and not the whole recorder.
    QVERIFY(waitFor([&] { return !d->channel(1)->online && d->channel(0)->online; }));

    DRV_DEV_INFO *twin = addAndLogin("cam-3", DeviceKindIpc);
    QVERIFY(twin);
    const PlayerDevicePtr t = Global::instance()->findDevice(QString::fromLatin1(twin->serialId));
    // The two lenses are there at once, without a wait, because addLayerDevice sets the channel
    // count in the record before the layer sees it.
    QCOMPARE(t->channels().size(), 2);
    QVERIFY(Global::instance()->findDevice(t->serialId + "-CH-2"));
}

void TestE2ePlayerLayer::dayQueryOverLan()
{
    DRV_DEV_INFO *cam = addAndLogin("cam-1", DeviceKindIpc);
    QVERIFY(cam);
    const PlayerDevicePtr d = Global::instance()->findDevice(QString::fromLatin1(cam->serialId));
    QVERIFY(waitFor([&] { return bool(d->online); }));
    const QDate today = kToday;
    // One character for each minute of the day, 24 * 60 = 1440. The 'C' minutes yield no record; a
    // run of equal 'A' or 'B' minutes becomes one.
    QByteArray map(1440, 'C');
    // Index 8 * 60 = 480 is 08:00, so this run lasts until 08:30; the next begins at 540, which is
    // 09:00, and lasts ten minutes.
    map.replace(8 * 60, 30, QByteArray(30, 'A'));
    map.replace(9 * 60, 10, QByteArray(10, 'B'));
    m_sim->setRecordingDay("cam-1", 0, -1, today, map);
    // The query takes its day from this field, so it has to be set first.
    d->queryDate = today.toString("yyyyMMdd");
    // The 0 only says that the request went out; the records appear once the answer has been
    // handled.
    QCOMPARE(d->queryDayRecords(), 0);
    QVERIFY(waitFor([&] { return d->dayRecords().size() == 2; }));
    const QList<ArchiveRecordPtr> list = d->dayRecords();
    QCOMPARE(list[0]->startTime(), QDateTime(today, QTime(8, 0)).toMSecsSinceEpoch());
    QCOMPARE(list[0]->duration(), int64_t(30 * 60000));
    // The second record comes from the run of 'B' minutes, which the layer stores as type "1".
    QCOMPARE(list[1]->typeCode, QStringLiteral("1"));
}

void TestE2ePlayerLayer::fileSearchPagesOverLan()
{
    DRV_DEV_INFO *cam = addAndLogin("cam-1", DeviceKindIpc);
    QVERIFY(cam);
    const PlayerDevicePtr d = Global::instance()->findDevice(QString::fromLatin1(cam->serialId));
    QVERIFY(waitFor([&] { return bool(d->online); }));
    // A whole day recorded: 48 files of 30 minutes, 20 an answer page.
    const QDate today = kToday;
    m_sim->setRecordingDay("cam-1", 0, -1, today, QByteArray(1440, 'A'));
    const QString day = today.toString("yyyyMMdd");
    d->queryDate = day;
    // The number of requests is checked at the end, so texts received in earlier tests must not be
    // counted.
    m_sim->clearReceived("cam-1");
    QCOMPARE(d->searchRecordFiles(day + " 00:00:00", day + " 23:59:59", "VIDEO", 1, 0), 0);

    // The window's paging: one more page after every answer with files,
    // until an answer without any (-2).
    std::vector<int64_t> results;
    // Kept outside the condition, which runs many times during the wait: each answer is handled
    // once, and no page is requested twice.
    size_t seen = 0;
    QVERIFY(waitFor([&] {
        for (; seen < m_window->answers.size(); ++seen) {
            const FakeWindow::Answer &a = m_window->answers[seen];
            // The lower 24 bits carry the command number; answers to other commands are passed
            // over.
            if ((a.code & 0xFFFFFF) != 1021)
                continue;
            results.push_back(a.result);
            if (a.result == 0) {
                // The page is raised before sending, because the request is built from the query's
                // current state.
                ++d->recordQuery->page;
                d->recordQuery->send(d);
            }
        }
        return !results.empty() && results.back() == -2;
    }));
    // 48 files at 20 a page make pages of 20, 20 and 8, and the fourth request finds nothing:
    // three times 0, then -2.
    QCOMPARE(results, std::vector<int64_t>({0, 0, 0, -2}));
    const QList<ArchiveRecordPtr> list = d->dayRecords();
    QCOMPARE(list.size(), 48);
    QCOMPARE(list[0]->startTime(), QDateTime(today, QTime(0, 0)).toMSecsSinceEpoch());
    QCOMPARE(list[47]->startTime(), QDateTime(today, QTime(23, 30)).toMSecsSinceEpoch());
    QCOMPARE(list[1]->duration(), int64_t(1800000));
    QCOMPARE(list[1]->deviceId, d->serialId);
    // The second file starts at 00:30:00, and its name ends with that time.
    QVERIFY(list[1]->filePath.endsWith("003000.mp4"));

    // The device received the request text as built, page by page.
    QStringList pages;
    // The device receives other requests as well, so only the file searches are picked out.
    for (const auto &text : m_sim->received("cam-1")) {
        if (text.code == 1021)
            pages << QString::fromLatin1(text.text);
    }
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages[0], QStringLiteral("<REQUEST_PARAM\nRecordMode=\"ALL\"\nStartTime=\"%1 00:00:00\"\n"
                                      "EndTime=\"%1 23:59:59\"\nMediaType=\"VIDEO\"\nStreamIndex=\"1\"\n"
                                      "MinSize=\"-1\"\nMaxSize=\"-1\"\nPage=\"0\"\n/>")
                           .arg(day));
    // Pages count from 0, so the fourth and last request, the one without files, asks for page 3.
    QVERIFY(pages[3].contains("Page=\"3\""));

    // A new search empties the day and the results first.
    QCOMPARE(d->searchRecordFiles(day + " 23:00:00", day + " 23:59:59", "AUDIOVIDEO", 0, 0), 0);
    // Checked before any event is processed, so it is the search call itself that empties the list
    // and not its answer.
    QVERIFY(d->dayRecords().isEmpty());
    // The last hour holds the files of 23:00 and 23:30.
    QVERIFY(waitFor([&] { return d->dayRecords().size() == 2; }));
}

void TestE2ePlayerLayer::lanReplay()
{
    DRV_DEV_INFO *cam = addAndLogin("cam-2", DeviceKindIpc);
    QVERIFY(cam);
    const PlayerDevicePtr d = Global::instance()->findDevice(QString::fromLatin1(cam->serialId));
    QVERIFY(waitFor([&] { return bool(d->online); }));
    const QDate today = kToday;
    m_sim->setRecordingDay("cam-2", 0, -1, today, QByteArray(1440, 'A'));
    CountingRender &render = m_render;
    d->openglRender = &render;
    // Nothing started: a stop sends nothing.
    QCOMPARE(d->stopReplay(), 0);
    // The later checks match the controls to the table by index, which needs a list that is empty
    // before the replay.
    QVERIFY(m_sim->replayControls("cam-2").isEmpty());

    const QString start = today.toString("yyyyMMdd") + "080000";
    QCOMPARE(d->startReplay(1, start), 0);
    QVERIFY(waitFor([&] { return render.frames >= 5; }));
    // Frame times are milliseconds since midnight: 8 * 3600000 = 28800000 is 08:00. The upper
    // bound allows ten minutes more, so a replay from another part of the day fails.
    QVERIFY(d->lastFrameTime >= 28800000.0);
    QVERIFY(d->lastFrameTime < 28800000.0 + 600000.0);
    QCOMPARE(m_sim->replaysRunning("cam-2"), 1);

    // Controls arrive as the device's commands: 1..7 as 2, 1, 4, 5, 6, 7, 3;
    // others unchanged. The seek carries its position, the speeds their value.
    const struct { int code, value, command; } table[] = {{1, 0, 2}, {2, 0, 1}, {3, 2, 4}, {4, 2, 5},
                                                          {5, 30, 6}, {6, 0, 7}, {9, 1, 9}, {2, 0, 1}};
    for (const auto &row : table)
        QCOMPARE(d->controlReplay(row.code, row.value), 0);
    // The commands travel over the network, so a return of 0 does not mean that the device has
    // them yet.
    QVERIFY(waitFor([&] { return m_sim->replayControls("cam-2").size() >= int(std::size(table)); }));
    const auto controls = m_sim->replayControls("cam-2");
    for (size_t i = 0; i < std::size(table); ++i) {
        QCOMPARE(controls[int(i)].command, table[i].command);
        if (table[i].code == 5)
            QCOMPARE(controls[int(i)].position, qint64(30));
        else if (table[i].code == 3 || table[i].code == 4)
            QCOMPARE(controls[int(i)].value, 2);
    }
    QCOMPARE(d->controlReplay(3, 0), 0); // normal speed again

    // A replay the device broke off restarts where the picture was.
    QVERIFY(waitFor([&] { return d->lastFrameTime >= 28801000.0; }));
    // The wait made sure that the picture is at least one second past 08:00:00. replayStartText
    // has whole seconds, so with less progress a restart could produce the same text as `start`
    // and go unnoticed.
    const double shown = d->lastFrameTime;
    m_sim->breakReplays("cam-2");
    QVERIFY(waitFor([&] { return d->replayStartText != start; }));
    // In yyyyMMddHHmmss form, text order is time order. The restart may lie after the noted time,
    // since frames can still arrive before the break, but not before it.
    QVERIFY(d->replayStartText >= QDateTime(today, QTime(0, 0)).addMSecs(qint64(shown)).toString("yyyyMMddHHmmss"));

    QCOMPARE(d->stopReplay(), 0);
    // Checked without a wait: stopReplay has given up the port by the time it returns.
    QCOMPARE(d->replayPort.load(), int64_t(-1));
    QVERIFY(!d->replayPlaying);
    d->openglRender = nullptr;
}

// Shuts the layer down while frames are coming in, as callbacks from the SDK's threads may still
// arrive then. cleanup calls uninit once more, so a second call has to be harmless.
void TestE2ePlayerLayer::uninitMidReplay()
{
    DRV_DEV_INFO *cam = addAndLogin("cam-4", DeviceKindIpc);
    QVERIFY(cam);
    const PlayerDevicePtr d = Global::instance()->findDevice(QString::fromLatin1(cam->serialId));
    QVERIFY(waitFor([&] { return bool(d->online); }));
    m_sim->setRecordingDay("cam-4", 0, -1, kToday, QByteArray(1440, 'A'));
    CountingRender &render = m_render;
    d->openglRender = &render;
    QCOMPARE(d->startReplay(1, kToday.toString("yyyyMMdd") + "080000"), 0);
    QVERIFY(waitFor([&] { return render.frames >= 2; }));
    DravikImpl::instance()->uninit();
    // Every entry answers 0 and touches nothing.
    QX_FrameInfo info{};
    QCOMPARE(DravikImpl::ReplayData_CB_Entry(cam->loginHandle, 0, reinterpret_cast<const uint8_t *>("x"), 1, &info), 0);
    QCOMPARE(DravikImpl::Message_CB_Entry(8217, "x", 1), 0);
    // The null frame pointers show that the call returns before it reads them.
    QCOMPARE(DravikImpl::DecodeFrame_CB(int(d->replayPort.load()), nullptr, nullptr), 0);
    // Noted after uninit, so the comparison below covers frames drawn by a late callback.
    const int frames = render.frames;
    QCOMPARE(DravikImpl::RealData_CB_Cloud("x", 0, reinterpret_cast<const uint8_t *>("x"), 1, nullptr), 0);
    QCOMPARE(render.frames.load(), frames);
    // The layer's close ends the replay and frees the port.
    d->closeAll();
    QCOMPARE(d->replayPort.load(), int64_t(-1));
}

void TestE2ePlayerLayer::platformReplay()
{
    // The core from init runs in the other mode and has to be shut down first: make_unique builds
    // the new core before the assignment destroys the old one.
    m_core->uninit();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(1), 0);
    const devsim::Endpoint platform = m_sim->platformEndpoint();
    QCOMPARE(QX_Login("demo@pavolen.test", "cloud-demo", platform.address.toLatin1().constData(), platform.port,
                      "Pavolen_test", "", ""),
             0);
    Global::instance()->loginType = 1;
    // Created with plain new because the registry takes the record over in addDevice. There is no
    // log-in for the camera itself; it is reached through the platform account logged in above.
    auto *record = new DRV_DEV_INFO;
    record->reset();
    record->kind = DeviceKindPlatformCamera;
    setFieldText(record->devId, "100200300011");
    setFieldText(record->serialId, "100200300011");
    QCOMPARE(m_core->registry()->addDevice(QStringLiteral("100200300011"), record), 0);
    Global::instance()->addDevice(record);
    const PlayerDevicePtr d = Global::instance()->findDevice("100200300011");
    QVERIFY(d);
    // The main window hands the platform streams to playback.
    QX_SetRealDataCallBack(&DravikImpl::RealData_CB_Cloud);
    const QDate today = kToday;
    m_sim->setRecordingDay("cam-1", 0, -1, today, QByteArray(1440, 'A'));
    d->openglRender = &m_render;
    // Other ports may be open, so the count after the stop is compared with this one rather than
    // with zero.
    const size_t ports = DravikImpl::instance()->portCount();

    QCOMPARE(d->startReplay(1, today.toString("yyyyMMdd") + "080000"), 0);
    // 8227 reaches the window; 8218 opens the port; the frames decode.
    QVERIFY(waitFor([&] {
        // The whole list is searched again at each check, since other answers may come before or
        // after the one wanted.
        for (const auto &a : m_window->answers) {
            if (a.type == 2105 && a.code == 8227)
                return true;
        }
        return false;
    }));
    QVERIFY(waitFor([&] { return m_render.frames >= 3; }));
    QVERIFY(d->replayPort >= 1);
    // The width is taken from the frame handed to draw, so decoded pictures arrived and not just
    // calls.
    QCOMPARE(m_render.width.load(), 320);
    QVERIFY(d->lastFrameTime >= 28800000.0);

    QCOMPARE(d->stopReplay(), 0);
    QCOMPARE(d->replayPort.load(), int64_t(-1));
    QCOMPARE(DravikImpl::instance()->portCount(), ports);
    // The callback and loginType are global and would carry over into the next test, so both are
    // put back.
    QX_SetRealDataCallBack(&SdkCore::platformRealDataCallBack);
    QX_Logout();
    Global::instance()->loginType = 0;
    d->openglRender = nullptr;
}

void TestE2ePlayerLayer::lensDropsOtherLens()
{
    DRV_DEV_INFO *cam = addAndLogin("cam-3", DeviceKindIpc);
    QVERIFY(cam);
    const PlayerDevicePtr d = Global::instance()->findDevice(QString::fromLatin1(cam->serialId));
    QVERIFY(waitFor([&] { return d->online && d->channels().size() == 2; }));
    const PlayerDevicePtr lens2 = d->channel(1);
    // The second lens is a player device of its own, with its own log-in handle, renderer and
    // replay.
    QVERIFY(lens2->isDualChannelChannel());
    // The lens logs in on its own channel and replays from it.
    QVERIFY(lens2->login() > 0);
    // The day is set for channel 1, the lens's own, where the tests that replay a whole camera
    // pass -1.
    m_sim->setRecordingDay("cam-3", 0, 1, kToday, QByteArray(1440, 'A'));
    lens2->openglRender = &m_render;
    // Refused (not connected) until its log-in is through.
    const QString start = kToday.toString("yyyyMMdd") + "080000";
    // startReplay is called again at each check until it returns 0, so a refused attempt must
    // leave nothing behind that blocks the next.
    QVERIFY(waitFor([&] { return lens2->startReplay(1, start) == 0; }));
    QVERIFY(waitFor([&] { return m_render.frames >= 3; }));
    // Without a renderer its own packets are refused (-1); the other
    // lens's are dropped before they are looked at (0).
    lens2->openglRender = nullptr;
    const uint8_t byte = 0;
    QX_FrameInfo own{};
    own.channel = 1;
    QX_FrameInfo other{};
    other.channel = 0;
    // Handle and data are the same in both calls and only the channel differs. The result
    // therefore tells which check ended the call: -1 the missing renderer, 0 the channel filter
    // that comes before it.
    QCOMPARE(DravikImpl::ReplayData_CB_Entry(lens2->loginHandle, 0, &byte, 1, &own), -1);
    QCOMPARE(DravikImpl::ReplayData_CB_Entry(lens2->loginHandle, 0, &byte, 1, &other), 0);
    QCOMPARE(lens2->stopReplay(), 0);
    // The test made this log-in itself, in addition to the camera's, and so ends it itself.
    DravikImpl::instance()->logout(lens2);
}

// The renderer only counts, so no GUI is needed; the application object still provides the event
// loop that the waits depend on.
QTEST_GUILESS_MAIN(TestE2ePlayerLayer)
#include "tst_e2e_playerlayer.moc"
