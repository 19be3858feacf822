// The device tree's maintenance commands against the in-process device
// simulator: what each command sends, what the operator is asked and told,
// and opening all channels of an NVR.

#include "cnvrconfig.h"
#include "nvrconfiglivehooks.h"
#include "liveclock.h"
#include "livefolder.h"
#include "livepane.h"
#include "livesession.h"
#include "qnvrwebmessagebox.h"
#include "rendermode.h"

#include <QMenu>
#include <QStandardItem>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace livetest;

namespace {

// Stands in for the main window: the lens index of the next remote
// configuration.
class Router : public SessionReceiver
{
public:
    QList<int64_t> lensIndexes;

protected:
    void handle(PavolenEvent *event) override
    {
        // The number travels in the event's data pointer itself, so the pointer is converted and
        // never dereferenced.
        if (event->eventType() == PE_LensIndex)
            lensIndexes.append(int64_t(reinterpret_cast<intptr_t>(event->data())));
    }
};

} // namespace

// Each test builds its devices in the tree, makes one of them current, runs a menu command and
// compares what the simulator received with what is expected. The session is new for each data
// row; the folder with the database is shared by all of them.
class TestE2eDeviceMenu : public QObject, private LiveSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void maintenance_data();
    void maintenance();
    void followUpAfterPause_data();
    void followUpAfterPause();
    void remoteConfigurationOfAnOfflineDevice_data();
    void remoteConfigurationOfAnOfflineDevice();
    void paneOpensNvrWindowForItsChannel();
    void openAllChannels_data();
    void openAllChannels();

private:
    QStringList receivedCodes(const QString &id) const;
    // Runs `command`; true when it showed the NVR configuration window of `record`.
    bool showsNvrWindow(DRV_DEV_INFO *record, const std::function<void()> &command);

    QTemporaryDir m_dir;
    std::unique_ptr<Router> m_router;
};

void TestE2eDeviceMenu::initTestCase()
{
    installNvrConfigInLiveView(); // as the main window does
    QVERIFY(m_dir.isValid());
    QVERIFY(useLiveFolder(m_dir.path()));
    renderMode = RenderModeD3D9; // the software panes: no GL needed here
}

void TestE2eDeviceMenu::init()
{
    m_router = std::make_unique<Router>();
    QVERIFY(startSession(m_router.get()));
    QVERIFY(addDefaultGroup());
    QVERIFY(makePage());
}

void TestE2eDeviceMenu::cleanup()
{
    // The hook goes first, and also after a failed test: the one set in maintenance() refers to
    // that method's local variables, which no longer exist by now.
    MainviewDeviceList::setMessageHook({});
    stopSession();
    m_router.reset();
}

// Runs a command that may block in a modal window. The timer keeps firing inside the window's own
// event loop, notes that the window is visible and bound to `record`, and rejects it, which lets
// the command return. Without such a window the result stays false.
bool TestE2eDeviceMenu::showsNvrWindow(DRV_DEV_INFO *record, const std::function<void()> &command)
{
    // The NVR configuration window runs modally: it is closed once it shows.
    auto *nvrWindow = qobject_cast<CNVRConfig *>(grid()->nvrConfig());
    bool shown = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, nvrWindow, [&] {
        if (nvrWindow->isVisible() && nvrWindow->device() == record) {
            shown = true;
            nvrWindow->reject();
        }
    });
    // Has to start before the command, which does not return while the window is open.
    closer.start(20);
    command();
    return shown;
}

// Turns what the device received into comparable strings, in the simulator's order: code 1206 on
// channel -1 without text becomes "1206@-1"; a text follows after a space.
QStringList TestE2eDeviceMenu::receivedCodes(const QString &id) const
{
    QStringList out;
    for (const devsim::ReceivedText &r : m_sim->received(id)) {
        QString entry = QString::number(r.code) + QLatin1Char('@') + QString::number(r.channel);
        if (!r.text.isEmpty())
            entry += QLatin1Char(' ') + QString::fromLatin1(r.text);
        out << entry;
    }
    return out;
}

using Command = void (MainviewDeviceList::*)();
// Qt's test tables store values as QVariant, so the member function pointer must be a known
// metatype before it can be a column type.
Q_DECLARE_METATYPE(Command)

void TestE2eDeviceMenu::maintenance_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("maintain");
    QTest::addColumn<QStringList>("funcCodes");
    QTest::addColumn<bool>("gone");        // the log-in is no longer valid: nothing can go out
    QTest::addColumn<bool>("answer");      // the operator's answer to every question
    QTest::addColumn<QStringList>("sent"); // code@channel [text], in order
    QTest::addColumn<QStringList>("shown"); // questions (?) and notices (!) in order

    // Compared character by character with the received text, so the CRLF line ends and the quotes
    // are part of the expectation.
    const QString aging = QStringLiteral("1205@-1 <REQUEST_PARAM\r\nMaxUptimeConfig=\"2\"\r\n/>");
    const QString askHw = QStringLiteral("?Is the default recovery of hardware parameters?");
    const QString askAging = QStringLiteral("?Are you sure to reset the aging time?");
    const Command reboot = &MainviewDeviceList::onMenuDevReboot;
    const Command restore = &MainviewDeviceList::onMenuDevRestore;
    const Command hw = &MainviewDeviceList::onMenuDevHardWareRestore;
    const Command age = &MainviewDeviceList::onMenuDevResetAgingTime;
    const Command remote = &MainviewDeviceList::onMenuDevRemote;
    // A row's values must have exactly the type of their column, and the kind column is int.
    const int ipc = DeviceKindIpc;
    const int nvr = DeviceKindNvr;

    // Rebooting asks nothing, hence the empty last column.
    QTest::newRow("reboot") << reboot << "cam-1" << ipc << false << QStringList() << false << true
                            << QStringList{"1007@-1"} << QStringList();
    const QString askRestore =
        QStringLiteral("?Restore the factory settings of cam-1? All its settings will be lost.");
    // One question, then two requests in this order; followUpAfterPause() checks the pause between
    // them.
    QTest::newRow("restore factory") << restore << "cam-1" << ipc << false << QStringList() << false << true
                                     << QStringList{"1206@-1", "1007@-1"} << QStringList{askRestore};
    // After a "no" nothing may reach the device.
    QTest::newRow("restore factory declined") << restore << "cam-1" << ipc << false << QStringList() << false
                                              << false << QStringList() << QStringList{askRestore};
    QTest::newRow("aging reset of a camera") << age << "cam-1" << ipc << false << QStringList() << false << true
                                             << QStringList{aging, "207@-1"} << QStringList{askAging};
    QTest::newRow("aging reset declined") << age << "cam-1" << ipc << false << QStringList() << false << false
                                          << QStringList() << QStringList{askAging};
    // The question still comes first; the failure shows only when the request is tried on the
    // invalid handle, and is then reported as a notice.
    QTest::newRow("aging reset that cannot go out") << age << "cam-1" << ipc << false << QStringList() << true << true
                                         << QStringList()
                                         << QStringList{askAging, "!Error: Configuration failure"};
    // The operator is asked before the missing support is reported, and nothing is sent.
    QTest::newRow("aging reset of an nvr without it")
        << age << "nvr-1" << nvr << false << QStringList() << false << true << QStringList()
        << QStringList{askAging, "!Tips: The current device firmware does not support this function"};
    // The function codes "1" and "2" call for no second question, so with `maintain` set the
    // single request 1206 does the work.
    QTest::newRow("hardware defaults by maintenance restore")
        << hw << "cam-1" << ipc << true << QStringList{"1", "2"} << false << true << QStringList{"1206@-1"}
        << QStringList{askHw};
    QTest::newRow("hardware defaults declined") << hw << "cam-1" << ipc << true << QStringList() << false << false
                                                << QStringList() << QStringList{askHw};
    // Function code "4" outweighs `maintain`, which is set here too: instead of 1206 there is a
    // second question, then three requests and a success notice.
    QTest::newRow("hardware defaults of a face camera")
        << hw << "cam-1" << ipc << true << QStringList{"4"} << false << true << QStringList{"1002@-1", "1100@-1", "1007@-1"}
        << QStringList{askHw, "?dev contain humanface funcode, please confirm", "!Successe: Configuration successe"};
    // With both "4" and "5" present one combined question is asked, not one for each code. The
    // invalid handle then leads to the error notice.
    QTest::newRow("hardware defaults of a face and plate camera that cannot go out")
        << hw << "cam-1" << ipc << false << QStringList{"5", "4"} << true << true << QStringList()
        << QStringList{askHw, "?dev contain humanface and licesplate funcode, please confirm",
                       "!Error: Configuration failure"};
    // The row's answer is true, but the hook turns the second question down, so neither a request
    // nor a notice follows.
    QTest::newRow("hardware defaults of a plate camera, second thoughts")
        << hw << "cam-1" << ipc << false << QStringList{"5"} << false << true << QStringList()
        << QStringList{askHw, "?dev contain licesplate funcode, please confirm"};
    QTest::newRow("remote configuration of a camera") << remote << "cam-1" << ipc << false << QStringList() << false << true
                                                      << QStringList{"300@-1"} << QStringList();
    // An NVR's own configuration window opens on its General page.
    QTest::newRow("remote configuration of an nvr") << remote << "nvr-1" << nvr << false << QStringList() << false << true
                                                    << QStringList{"2500@-1"} << QStringList();
}

// Runs one row: gives the device the row's properties, records each question and notice through
// the message hook, runs the command on the current tree item, and compares requests and messages
// in order.
void TestE2eDeviceMenu::maintenance()
{
    QFETCH(Command, command);
    QFETCH(QString, device);
    QFETCH(int, kind);
    QFETCH(bool, maintain);
    QFETCH(QStringList, funcCodes);
    QFETCH(bool, gone);
    QFETCH(bool, answer);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, shown);
    DRV_DEV_INFO *record = treeDevice(device, kind);
    QVERIFY(record);
    record->supportMaintainRestore = maintain;
    record->funcCodes = funcCodes;
    // The last question of "second thoughts" is declined.
    const bool secondThoughts = QByteArray(QTest::currentDataTag()).contains("second thoughts");
    QStringList seen;
    // Notices are noted as "!title: text" and questions as "?text" without their title, which is
    // the form of the `shown` column. For a question the return value is the operator's answer.
    MainviewDeviceList::setMessageHook([&](const QString &title, const QString &text, bool question) {
        if (!question) {
            seen << QStringLiteral("!") + title + QStringLiteral(": ") + text;
            return true;
        }
        seen << QStringLiteral("?") + text;
        // The question has already been appended here: at the first one the size is 1 and the
        // row's answer counts, at the second it is 2 and the answer is no.
        return secondThoughts && seen.size() > 1 ? false : answer;
    });
    const int64_t handle = record->loginHandle;
    // Shifting the handle leaves the record with a log-in the core does not know, so requests fail
    // on the client's side. The real handle is put back after the checks.
    if (gone)
        record->loginHandle = handle + 1000;
    // Drops what the log-in caused, so that only the command's own requests are compared.
    m_sim->clearReceived(device);
    // The menu commands take no argument; they work on the tree's current item.
    tree()->treeView()->setCurrentIndex(tree()->deviceItem(deviceKey(record))->index());
    const bool nvrWindowShown = showsNvrWindow(record, [&] { (tree()->*command)(); });
    // Also checked for the other commands: the NVR window may appear only for remote configuration
    // of an NVR.
    QCOMPARE(nvrWindowShown, command == &MainviewDeviceList::onMenuDevRemote && kind == DeviceKindNvr);

    QTRY_COMPARE_WITH_TIMEOUT(receivedCodes(device).size(), sent.size(), kWaitMs);
    QCOMPARE(receivedCodes(device), sent);
    QCOMPARE(seen, shown);
    record->loginHandle = handle;
    // Applies to the row where 1206 is sent alone, the maintenance restore, which tells the
    // operator that it is under way.
    if (sent == QStringList{"1206@-1"}) {
        QVERIFY(tree()->hintBox()->isVisible());
        QCOMPARE(tree()->hintBox()->text(), QStringLiteral("Reseting..."));
    }
    // Remote configuration of a camera posts one lens index, -1; for an NVR, which opens its own
    // window, no such event may come.
    if (command == &MainviewDeviceList::onMenuDevRemote)
        QCOMPARE(m_router->lensIndexes, kind == DeviceKindIpc ? QList<int64_t>{-1} : QList<int64_t>());
}

void TestE2eDeviceMenu::remoteConfigurationOfAnOfflineDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("kind");
    // The cast matches the int column; an enum value would have another type.
    QTest::newRow("camera") << "cam-1" << int(DeviceKindIpc);
    QTest::newRow("nvr") << "nvr-1" << int(DeviceKindNvr);
}

// A device the client has lost (marked offline, its log-in no longer
// valid): "Remote configuration" says so instead of opening a window of old
// values or doing nothing.
void TestE2eDeviceMenu::remoteConfigurationOfAnOfflineDevice()
{
    QFETCH(QString, device);
    QFETCH(int, kind);
    DRV_DEV_INFO *record = treeDevice(device, kind);
    QVERIFY(record);
    const int64_t handle = record->loginHandle;
    // Both signs of a lost device are set: the offline mark and a handle without a session.
    record->online = 0;
    record->loginHandle = handle + 1000;
    m_sim->clearReceived(device);
    tree()->treeView()->setCurrentIndex(tree()->deviceItem(deviceKey(record))->index());
    QVERIFY(!showsNvrWindow(record, [&] { tree()->onMenuDevRemote(); }));
    QTRY_VERIFY_WITH_TIMEOUT(tree()->hintBox()->isVisible(), kWaitMs);
    QCOMPARE(tree()->hintBox()->text(), QStringLiteral("The device is offline"));
    // Nothing may go out to the device either, not even a request that would fail.
    QCOMPARE(receivedCodes(device), QStringList());
    record->loginHandle = handle;
    record->online = 1;
}

void TestE2eDeviceMenu::followUpAfterPause_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("followUp");
    QTest::addColumn<QString>("meanwhile"); // what happens to the device during the pause

    const QString aging = QStringLiteral("1205@-1 <REQUEST_PARAM\r\nMaxUptimeConfig=\"2\"\r\n/>");
    const Command restore = &MainviewDeviceList::onMenuDevRestore;
    const Command age = &MainviewDeviceList::onMenuDevResetAgingTime;
    // Three fates for two commands make six rows. The fate is part of the row's name, which keeps
    // the names distinct.
    for (const QString &meanwhile : {QStringLiteral("nothing"), QStringLiteral("deleted"), QStringLiteral("logged in anew")}) {
        QTest::addRow("restore factory, %s", qPrintable(meanwhile)) << restore << "1206@-1" << "1007@-1" << meanwhile;
        QTest::addRow("aging reset, %s", qPrintable(meanwhile)) << age << aging << "207@-1" << meanwhile;
    }
}

// The pause between a command and its follow-up never holds the GUI thread:
// the command returns at once, and the follow-up goes out when the live
// clock has run the pause, only to the same session of a device still there.
void TestE2eDeviceMenu::followUpAfterPause()
{
    QFETCH(Command, command);
    QFETCH(QString, first);
    QFETCH(QString, followUp);
    QFETCH(QString, meanwhile);
    // Put in place before the command runs, so that the pause is measured on this clock and passes
    // only through the advance() calls below.
    ManualLiveClock clock;
    DRV_DEV_INFO *record = treeDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(record);
    MainviewDeviceList::setMessageHook([](const QString &, const QString &, bool) { return true; });
    m_sim->clearReceived(QStringLiteral("cam-1"));
    tree()->treeView()->setCurrentIndex(tree()->deviceItem(deviceKey(record))->index());
    (tree()->*command)();
    // The clock has not moved yet, so the first request must go out without waiting for the pause.
    QTRY_COMPARE_WITH_TIMEOUT(receivedCodes(QStringLiteral("cam-1")), QStringList{first}, kWaitMs);

    // A later request on the same connection: whatever went out before it
    // arrives before it. (A reboot takes the device down: nothing after it.)
    const int64_t handle = record->loginHandle;
    QStringList expected{first};
    // Compares everything received so far with `expected`. The probe is a harmless query sent
    // last: once it has arrived, a follow-up sent too early or wrongly would stand before it, so
    // its absence is proven without waiting a fixed time.
    auto sentSoFar = [&](bool probe) {
        if (probe) {
            QX_Loc_GetDVRConfig(handle, 300, 0, nullptr, 0, nullptr, -1);
            expected << QStringLiteral("300@-1");
        }
        QTRY_COMPARE_WITH_TIMEOUT(receivedCodes(QStringLiteral("cam-1")).size(), expected.size(), kWaitMs);
        QCOMPARE(receivedCodes(QStringLiteral("cam-1")), expected);
    };
    // The pause is 100 on this clock: at 99 nothing may have followed, and the single step further
    // down completes it.
    clock.advance(99);
    sentSoFar(true);
    // A failing check inside the lambda returns only from the lambda, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    // The device changes within the last step of the pause. In both cases the pending follow-up
    // must be dropped: the device is gone from the registry, or its handle is no longer the one
    // the first request went to.
    if (meanwhile == QLatin1String("deleted"))
        m_core->registry()->removeDevice(deviceKey(record));
    else if (meanwhile == QLatin1String("logged in anew"))
        record->loginHandle = handle + 1000;
    clock.advance(1);
    record->loginHandle = handle;
    // Only here is the follow-up due. It is checked without a probe, since 1007 reboots the
    // device. In the other cases the probe must be the next thing to arrive, giving the first
    // request and two times 300.
    if (meanwhile == QLatin1String("nothing")) {
        expected << followUp;
        sentSoFar(false);
    } else {
        sentSoFar(true);
    }
}

// Opens channel 3 in a pane and uses the pane's own menu command. The window must be bound to the
// NVR and not to the channel's record, with the channel number passed along.
void TestE2eDeviceMenu::paneOpensNvrWindowForItsChannel()
{
    DRV_DEV_INFO *nvr = treeDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(nvr);
    nvr->channelCount = 8;
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    DRV_DEV_INFO *channel = nullptr;
    m_core->registry()->findDevice(channelKey(nvr, 3), &channel);
    QVERIFY(channel);
    QCOMPARE(tree()->openDeviceInPane(channel, 0), 0);
    LivePane *pane = grid()->pane(0);
    QCOMPARE(pane->device(), channel);
    auto *window = qobject_cast<CNVRConfig *>(grid()->nvrConfig());
    // Stays -1 when no window shows; -2 stands for a window bound to another device, so the two
    // failures can be told apart.
    int shownChannel = -1;
    bool flagWhileOpen = false;
    QTimer closer;
    // Runs inside the modal window's event loop, the only time at which its binding and the grid's
    // flag can be read while it is open. Rejecting it lets onMenuActRemote() return.
    connect(&closer, &QTimer::timeout, window, [&] {
        if (!window->isVisible())
            return;
        shownChannel = window->device() == nvr ? window->channel() : -2;
        flagWhileOpen = grid()->isDialogOpen();
        window->reject();
    });
    closer.start(20);
    // The pane's channel binds the NVR's window with that channel.
    pane->onMenuActRemote();
    QCOMPARE(shownChannel, 3);
    QVERIFY(flagWhileOpen);
    QVERIFY(!grid()->isDialogOpen());
    // While a dialog holds the grid's flag, the pane opens nothing.
    shownChannel = -1;
    // The timer is still running, so a window opened in spite of the flag would be closed and
    // would change shownChannel.
    grid()->setDialogOpen(true);
    pane->onMenuActRemote();
    QCOMPARE(shownChannel, -1);
    grid()->setDialogOpen(false);
}

// The second channel is offline in each row, so 6, 11 and 1 channels play, in a grid of 9, 16 and
// 2 panes.
void TestE2eDeviceMenu::openAllChannels_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("panes");
    QTest::newRow("7 channels") << 7 << 9;
    QTest::newRow("12 channels") << 12 << 16;
    QTest::newRow("2 channels") << 2 << 2;
}

void TestE2eDeviceMenu::openAllChannels()
{
    QFETCH(int, channels);
    QFETCH(int, panes);
    DRV_DEV_INFO *cam = treeDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    DRV_DEV_INFO *nvr = treeDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(cam && nvr);
    // Fills pane 0 beforehand, to show that opening the NVR's channels replaces what was playing.
    QCOMPARE(tree()->openDeviceInPane(cam, 0), 0);
    nvr->channelCount = channels;
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    tree()->addNvrChannelItems(nvr);
    QList<DRV_DEV_INFO *> online;
    // Channel numbers start at 1. The online ones are collected in this order, which is also the
    // expected order of the panes.
    for (int n = 1; n <= channels; ++n) {
        DRV_DEV_INFO *channel = nullptr;
        m_core->registry()->findDevice(channelKey(nvr, n), &channel);
        QVERIFY(channel);
        channel->online = n == 2 ? 0 : 1; // the second channel is offline
        if (channel->online == 1)
            online << channel;
    }
    tree()->treeView()->setCurrentIndex(tree()->deviceItem(deviceKey(nvr))->index());
    tree()->onMenuDevAllPlay();

    QCOMPARE(grid()->getPaneCount(), panes);
    // The offline channel leaves no gap: channel 1 is in pane 0 and channel 3 in pane 1.
    for (int i = 0; i < online.size(); ++i)
        QCOMPARE(grid()->pane(i)->device(), online.at(i));
    // The camera that played before is stopped; the panes after the last
    // online channel stay empty.
    QVERIFY(!cam->streams[kSubStream].previewing && !cam->streams[kMainStream].previewing);
    // With 7 channels, 6 are online, so panes 6, 7 and 8 must be empty.
    for (int i = online.size(); i < grid()->getPaneCount(); ++i)
        QVERIFY(!grid()->pane(i)->isPlaying());
}

QTEST_MAIN(TestE2eDeviceMenu)
#include "tst_e2e_devicemenu.moc"
