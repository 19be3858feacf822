// Patrol on the real grid and panes: which records a step shows, in which
// panes, where the next step starts, the tick on the live clock and the
// saved view state. The records are not logged in; a pane that shows one
// still counts as playing it.

#include "devinfo.h"
#include "liveclock.h"
#include "livefolder.h"
#include "livepane.h"
#include "mainview.h"
#include "mainviewvideowidget.h"
#include "pavolenevent.h"
#include "rendermode.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <tessaro.h>

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Plays the main window's part of a tick: the next step over the list.
class TickReceiver : public QObject
{
public:
    // Borrowed from the page that init() builds; cleanup() unregisters this receiver before that
    // page is destroyed, so no later tick can reach a dead grid.
    MainviewVideoWidget *grid = nullptr;
    // Handed to each tick's step. Tests that leave it empty can still count ticks, but the step
    // then has no records to show.
    QVector<DRV_DEV_INFO *> devices;
    int ticks = 0;

protected:
    void customEvent(QEvent *event) override
    {
        // The order matters: the cast to PavolenEvent is valid only once isPavolenEvent() has
        // accepted the event. Other events are dropped without counting.
        if (!PavolenEvent::isPavolenEvent(event) || static_cast<PavolenEvent *>(event)->eventType() != PE_PatrolStep)
            return;
        ++ticks;
        grid->patrolNext(devices);
    }
};

} // namespace

// init() and cleanup() run around each test and each data row, so page, clock, receiver and
// records start fresh every time; the temporary folder and the render mode last for the whole run.
class TestGuiPatrol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void candidates_data();
    void candidates();
    void platformNeedsThePreviewRight();
    void stepsWrapAroundTheList();
    void nvrChannelsAndOfflineCameras();
    void deletedRecordMovesTheStart();
    void nothingOnlineLeavesPanesEmpty();
    void tickInterval_data();
    void tickInterval();
    void stopEndsTicksAndSavesTheState();

private:
    // The returned pointer is borrowed from m_records and is valid until cleanup() clears that
    // vector.
    DRV_DEV_INFO *record(const char *id, int kind, int channel = 0, bool online = true, int64_t feature = 0);
    MainviewVideoWidget *grid() const { return m_page->videoWidget(); }
    // The ids shown by the layout's panes in slot order ("" for an empty one).
    QStringList shown() const;
    void setInterval(int seconds);

    QTemporaryDir m_dir;
    // Held by pointer so that a record keeps its address when the vector grows; the lists and the
    // grid are given raw pointers to these records.
    std::vector<std::unique_ptr<DRV_DEV_INFO>> m_records;
    std::unique_ptr<ManualLiveClock> m_clock;
    std::unique_ptr<TickReceiver> m_receiver;
    std::unique_ptr<MainView> m_page;
};

void TestGuiPatrol::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(useLiveFolder(m_dir.path()));
    renderMode = RenderModeD3D9;
}

void TestGuiPatrol::init()
{
    // The manual clock is installed before the page is built, and cleanup() removes it after the
    // page is gone, so the page lives entirely on time that the tests advance by hand.
    m_clock = std::make_unique<ManualLiveClock>();
    m_page = std::make_unique<MainView>();
    m_page->setDesktopWidth(1920);
    m_page->resize(1229, 640);
    m_page->show();
    m_page->relayout();
    m_receiver = std::make_unique<TickReceiver>();
    m_receiver->grid = grid();
    // From here patrol ticks land in m_receiver, which takes the main window's place and calls
    // patrolNext() itself.
    SdkCore::setEventReceiver(m_receiver.get());
    // Zero means unset, which gives a tick of 10000 ms; that is why the tests below advance the
    // clock by 10000 for one step.
    setInterval(0);
}

void TestGuiPatrol::cleanup()
{
    // Teardown runs from user to used: first no more events to the receiver, then the page, then
    // the receiver and the clock, and last the records whose pointers the page's grid was given.
    SdkCore::setEventReceiver(nullptr);
    m_page.reset();
    m_receiver.reset();
    m_clock.reset();
    m_records.clear();
    // startPatrol() saves a running flag in this state, so it is zeroed here to keep one test's
    // patrol from showing up in the next test's page.
    const LiveViewState off{};
    setSysConfig(CfgLiveView, &off);
}

DRV_DEV_INFO *TestGuiPatrol::record(const char *id, int kind, int channel, bool online, int64_t feature)
{
    auto r = std::make_unique<DRV_DEV_INFO>();
    r->reset();
    // Cuts an id that is too long for the field and still terminates it.
    qstrncpy(r->devId, id, sizeof r->devId);
    r->kind = kind;
    r->channel = channel;
    r->online = online ? 1 : 0;
    r->feature = feature;
    m_records.push_back(std::move(r));
    // The move has left r null, so the pointer must come from the vector.
    return m_records.back().get();
}

QStringList TestGuiPatrol::shown() const
{
    QStringList ids;
    for (int i = 0; i < grid()->getPaneCount(); ++i) {
        const LivePane *p = grid()->pane(i);
        // A channel other than 0 is appended to the id: device N gives "N", its channel 2 gives
        // "N/2". A pane that holds a device but is not playing counts as empty.
        ids << (p->isPlaying() && p->device()
                    ? QString::fromLatin1(p->device()->devId) + (p->device()->channel ? QStringLiteral("/%1").arg(p->device()->channel) : QString())
                    : QString());
    }
    return ids;
}

void TestGuiPatrol::setInterval(int seconds)
{
    BasicConfig basic{};
    // Reads the whole block first so that writing it back changes the interval alone. A failed
    // check in this helper returns from the helper, not from the calling test.
    QCOMPARE(getSysConfig(CfgBasic, &basic), 0);
    basic[BasicPatrolInterval] = seconds;
    QCOMPARE(setSysConfig(CfgBasic, &basic), 0);
}

void TestGuiPatrol::candidates_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channel");
    QTest::addColumn<qint64>("feature");
    QTest::addColumn<bool>("candidate");
    QTest::newRow("LAN camera") << int(DeviceKindIpc) << 0 << qint64(0) << true;
    QTest::newRow("platform camera") << int(DeviceKindPlatformCamera) << 0 << qint64(0) << true;
    // Feature 1 at channel 0 is refused while the same feature at channel 2 is accepted, so patrol
    // shows the lenses and not the camera record that stands for them. The NVR rows follow the
    // same pattern.
    QTest::newRow("dual-lens camera itself") << int(DeviceKindIpc) << 0 << qint64(1) << false;
    QTest::newRow("dual-lens lens 2") << int(DeviceKindIpc) << 2 << qint64(1) << true;
    QTest::newRow("NVR itself") << int(DeviceKindNvr) << 0 << qint64(0) << false;
    QTest::newRow("NVR channel") << int(DeviceKindNvr) << 3 << qint64(0) << true;
    QTest::newRow("platform NVR channel") << int(DeviceKindPlatformNvr) << 1 << qint64(0) << true;
    QTest::newRow("video server") << 5 << 0 << qint64(0) << false;
    QTest::newRow("decoder") << 6 << 1 << qint64(0) << false;
}

void TestGuiPatrol::candidates()
{
    QFETCH(int, kind);
    QFETCH(int, channel);
    QFETCH(qint64, feature);
    QFETCH(bool, candidate);
    QCOMPARE(MainviewVideoWidget::isPatrolCandidate(record("dev", kind, channel, true, feature)), candidate);
    QVERIFY(!MainviewVideoWidget::isPatrolCandidate(nullptr));
}

void TestGuiPatrol::platformNeedsThePreviewRight()
{
    QObject owner;
    SdkCore core(&owner);
    QCOMPARE(core.init(1), 0);
    // The three answers are stored and checked only after the global pointer is cleared. A failing
    // QVERIFY returns at once and would otherwise leave g_sdkCore pointing at a destroyed local.
    g_sdkCore = &core;
    DRV_DEV_INFO *shared = record("P", DeviceKindPlatformCamera);
    // The list "005" alone is refused and "001,005" is accepted, so 001 is the entry that decides.
    qstrncpy(shared->sharePermissions, "005", sizeof shared->sharePermissions);
    const bool withoutRight = MainviewVideoWidget::isPatrolCandidate(shared);
    qstrncpy(shared->sharePermissions, "001,005", sizeof shared->sharePermissions);
    const bool withRight = MainviewVideoWidget::isPatrolCandidate(shared);
    DRV_DEV_INFO *owned = record("O", DeviceKindPlatformCamera);
    // An owned camera qualifies without any permission list being filled in here.
    owned->isBinder = 1;
    const bool owns = MainviewVideoWidget::isPatrolCandidate(owned);
    g_sdkCore = nullptr;
    core.uninit();
    QVERIFY(!withoutRight);
    QVERIFY(withRight);
    QVERIFY(owns);
}

void TestGuiPatrol::stepsWrapAroundTheList()
{
    QCOMPARE(grid()->setSplitCount(4), 0);
    QVector<DRV_DEV_INFO *> list;
    for (const char *id : {"A", "B", "C", "D", "E", "F"})
        list << record(id, DeviceKindIpc);
    // A null entry of the list is passed over.
    list.insert(2, nullptr);
    // Taken after the null was inserted, so the ticks walk the same seven entries as
    // startPatrol().
    m_receiver->devices = list;

    grid()->startPatrol(list);
    QCOMPARE(shown(), QStringList({"A", "B", "C", "D"}));
    m_clock->advance(10000);
    QCOMPARE(m_receiver->ticks, 1);
    // Only E and F are left after D. The other two panes are emptied instead of being filled from
    // the top, and the wrap to A waits for the next step.
    QCOMPARE(shown(), QStringList({"E", "F", "", ""}));
    m_clock->advance(10000);
    QCOMPARE(shown(), QStringList({"A", "B", "C", "D"}));
    // Hidden panes of the 64 stop too: nothing plays outside the layout.
    for (int i = 4; i < MainviewVideoWidget::kPaneSlots; ++i)
        QVERIFY(!grid()->pane(i)->isPlaying());
}

void TestGuiPatrol::nvrChannelsAndOfflineCameras()
{
    QCOMPARE(grid()->setSplitCount(1), 0);
    DRV_DEV_INFO *nvr = record("N", DeviceKindNvr);
    // Four entries for a single pane, of which two can be shown: A is offline and the first N is
    // the recorder itself at channel 0.
    QVector<DRV_DEV_INFO *> list{record("A", DeviceKindIpc, 0, false), nvr, record("N", DeviceKindNvr, 1),
                                 record("N", DeviceKindNvr, 2)};
    m_receiver->devices = list;
    grid()->startPatrol(list);
    QCOMPARE(shown(), QStringList{"N/1"});
    m_clock->advance(10000);
    QCOMPARE(shown(), QStringList{"N/2"});
    // The pass after N/2 finds nothing to the end and starts again at the
    // top, where A is offline and N itself never shown.
    m_clock->advance(10000);
    QCOMPARE(shown(), QStringList{"N/1"});
    // Two ticks gave two changes of picture: startPatrol() shows N/1 without a tick, and the wrap
    // past the end takes place within the second tick.
    QCOMPARE(m_receiver->ticks, 2);
}

void TestGuiPatrol::deletedRecordMovesTheStart()
{
    QCOMPARE(grid()->setSplitCount(4), 0);
    QVector<DRV_DEV_INFO *> list;
    for (const char *id : {"A", "B", "C", "D", "E", "F"})
        list << record(id, DeviceKindIpc);
    grid()->startPatrol(list);
    QCOMPARE(shown(), QStringList({"A", "B", "C", "D"}));
    // D, reached last, leaves the tree: the next step starts at the second
    // entry of the new list.
    list.removeAll(list.at(3));
    // The step is called directly with the shortened list A B C E F. Starting at index 1 gives B C
    // E F; D's record itself is still alive in m_records.
    grid()->patrolNext(list);
    QCOMPARE(shown(), QStringList({"B", "C", "E", "F"}));
    // After the main window reset the position, a step starts at the top.
    grid()->resetPatrolPosition();
    grid()->patrolNext(list);
    QCOMPARE(shown(), QStringList({"A", "B", "C", "E"}));
}

void TestGuiPatrol::nothingOnlineLeavesPanesEmpty()
{
    QCOMPARE(grid()->setSplitCount(4), 0);
    DRV_DEV_INFO *a = record("A", DeviceKindIpc);
    QVector<DRV_DEV_INFO *> list{a};
    grid()->openDevice(a);
    QCOMPARE(shown(), QStringList({"A", "", "", ""}));
    a->online = 0;
    // Starting patrol clears the pane that was already playing A, since A is now offline and no
    // other record can take its place.
    grid()->startPatrol(list);
    QCOMPARE(shown(), QStringList({"", "", "", ""}));
    QVector<DRV_DEV_INFO *> empty;
    grid()->patrolNext(empty); // nothing happens, nothing breaks
    // Neither a step without an online camera nor an empty list ends the patrol.
    QVERIFY(grid()->isPatrolRunning());
}

void TestGuiPatrol::tickInterval_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("tickMs");
    QTest::newRow("unset: 10 s") << 0 << 10000;
    QTest::newRow("3 s") << 3 << 3000;
}

void TestGuiPatrol::tickInterval()
{
    QFETCH(int, setting);
    QFETCH(int, tickMs);
    setInterval(setting);
    QVector<DRV_DEV_INFO *> list{record("A", DeviceKindIpc)};
    grid()->startPatrol(list);
    QCOMPARE(grid()->patrolIntervalMs(), tickMs);
    // One millisecond short of the interval must give no tick, and the next millisecond must give
    // exactly one. The counts are read straight after advance(), so the event has to arrive within
    // that call.
    m_clock->advance(tickMs - 1);
    QCOMPARE(m_receiver->ticks, 0);
    m_clock->advance(1);
    QCOMPARE(m_receiver->ticks, 1);
    // A single jump over three intervals delivers three separate ticks, 1 + 3 = 4; at the 3 s
    // setting the jump is 9000 ms.
    m_clock->advance(tickMs * 3);
    QCOMPARE(m_receiver->ticks, 4);
}

void TestGuiPatrol::stopEndsTicksAndSavesTheState()
{
    LiveViewState state{};
    QVector<DRV_DEV_INFO *> list{record("A", DeviceKindIpc)};
    grid()->startPatrol(list);
    QVERIFY(grid()->isPatrolRunning());
    QCOMPARE(getSysConfig(CfgLiveView, &state), 0);
    // values[1] is the saved running flag, already written when patrol starts and set back to 0 by
    // stopPatrol().
    QCOMPARE(state.values[1], 1);
    grid()->stopPatrol();
    QVERIFY(!grid()->isPatrolRunning());
    QCOMPARE(getSysConfig(CfgLiveView, &state), 0);
    QCOMPARE(state.values[1], 0);
    // Six unset intervals pass, enough to expose a timer that outlived the stop.
    m_clock->advance(60000);
    QCOMPARE(m_receiver->ticks, 0);
    // Started again from the console, patrol ticks again.
    grid()->startPatrol(list);
    m_clock->advance(10000);
    QCOMPARE(m_receiver->ticks, 1);
}

QTEST_MAIN(TestGuiPatrol)
#include "tst_gui_patrol.moc"
