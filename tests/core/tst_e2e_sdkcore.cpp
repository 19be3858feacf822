// SdkCore against devsim in-process: real log-ins and streams over loopback
// sockets, real decoding by the player library, decoded pictures at test
// renderers, and every callback arriving as a posted event.

#include "devsimlogin.h"
#include "framesink.h"

#include <testvideo.h>

#include <QtTest>

#include <algorithm>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// This is an upper limit, not a delay. The QTRY macros run the event loop and return as soon as
// their condition holds, so a passing run rarely spends this long.
constexpr int kWaitMs = 20000;

using devsimlogin::streamHandle;

// Keeps every device, platform and player message the core posts, so that a test can look back
// over what has arrived. The lists grow while the event loop runs, which in these tests happens
// inside the QTRY waits, qWait and the log-in helper. Each test gets a fresh receiver from init(),
// so no message carries over from an earlier test.
class Receiver : public devsimlogin::LoginWatcher
{
public:
    std::vector<std::unique_ptr<DeviceEventMsg>> events;
    std::vector<std::unique_ptr<PlatformMsg>> platform;
    std::vector<std::unique_ptr<PlayerEventMsg>> player;

    // Both the log-in handle and the type must match, so the same kind of event from another
    // log-in does not end a wait early.
    bool hasEvent(int64_t handle, int type) const
    {
        for (const auto &e : events) {
            if (e->handle == handle && e->type == type)
                return true;
        }
        return false;
    }
    // Searches from the back because one type may arrive several times and the tests want the
    // latest. The list keeps ownership. The returned pointer stays valid when more messages
    // arrive, since the vector moves its unique_ptrs and not the messages. Returns null when none
    // of that type has come.
    const PlatformMsg *lastPlatform(int type) const
    {
        for (auto it = platform.rbegin(); it != platform.rend(); ++it) {
            if ((*it)->type == type)
                return it->get();
        }
        return nullptr;
    }
    // Compares the record's address only. The port and the event type are left to the caller to
    // check.
    bool hasPlayerEvent(const DRV_DEV_INFO *record) const
    {
        for (const auto &p : player) {
            if (p->device == record)
                return true;
        }
        return false;
    }

protected:
    // The payload moves out of the event into the list, so it outlives the event, and each event
    // must be taken once. Events of other types are passed over.
    void handle(PavolenEvent *e) override
    {
        if (e->eventType() == PE_DeviceEvent)
            events.push_back(e->takePayload<DeviceEventMsg>());
        else if (e->eventType() == PE_PlatformMessage)
            platform.push_back(e->takePayload<PlatformMsg>());
        else if (e->eventType() == PE_PlayerEvent)
            player.push_back(e->takePayload<PlayerEventMsg>());
    }
};

// A renderer that only remembers what it was shown.
class TestRenderer : public FrameSink
{
public:
    // The size is stored before the counter goes up. A test that has seen frames reach its target
    // can therefore read width and height and find values from a real picture. The frame pointer
    // is used only during the call and not kept.
    void pushYuvFrame(const YuvFrame *frame, int planeLayout, const ZoomState *zoom) override
    {
        width = frame->width;
        height = frame->height;
        layout = planeLayout;
        zoomSeen = zoom != nullptr;
        ++frames;
    }
    // Atomic because the test polls these while pictures are pushed from another thread. Tests
    // compare them with QCOMPARE through load(), which yields a plain int.
    std::atomic<int> frames{0};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
    std::atomic<int> layout{-1};
    std::atomic<bool> zoomSeen{false};
};

// Tells whether the stored stream header announces video, by a two-byte field at offset 32. The
// copy through memcpy avoids reading an int16_t from a byte address that may not be aligned.
bool headerHasVideo(const DevStreamSlot &slot)
{
    int16_t hasVideo;
    QMutexLocker lock(&slot.mutex); // the stream's thread writes the header under it
    std::memcpy(&hasVideo, slot.header + 32, 2);
    return hasVideo != 0;
}

} // namespace

// One simulator serves the whole run, while init() and cleanup() give each test its own core,
// owner and receiver. Device state in the simulator therefore carries over, which is why tests
// clear the recorded stream requests before counting them and wait for the stream count to return
// to 0 at the end.
class TestE2eSdkCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cameraMainAndSubStream();
    void secondPaneAndLastPaneLeaving();
    void recorderOnlyThenPaneJoinsFromStoredHeader();
    void recorderAndPaneOpenOneStream();
    void nvrChannelFiveSubStream();
    void dualLensSecondLens();
    void deviceEventsFromDevice();
    void droppedConnectionMidStream();
    void platformStreamAndRefusedAnswer();
    void platformNvrChannelStream_data();
    void platformNvrChannelStream();

private:
    DRV_DEV_INFO *addLanDevice(const QString &id, int kind);
    bool loginAndWait(DRV_DEV_INFO *record);
    // The core under a platform log-in, logged in to devsim's account.
    bool startPlatformSession();

    std::unique_ptr<devsim::Simulator> m_sim;
    // Handed to the SdkCore constructor. Device events carry this pointer back in their user
    // field, which deviceEventsFromDevice() checks.
    std::unique_ptr<QObject> m_owner;
    // Registered with SdkCore as a raw pointer, so it has to live until the core has been shut
    // down and the registration withdrawn.
    std::unique_ptr<Receiver> m_receiver;
    std::unique_ptr<SdkCore> m_core;
};

void TestE2eSdkCore::initTestCase()
{
    // A second NVR whose cloud id is not a plain number.
    bool added = false;
    QString error;
    // The callback edits the scenario before the simulator runs with it. It reports success
    // through the captured flag, because it has no return value of its own.
    m_sim = devsimlogin::startSimulator(&error, QString(), [&added](devsim::Scenario &scenario) {
        const devsim::DeviceSpec *nvr = scenario.device(QStringLiteral("nvr-1"));
        if (!nvr || scenario.platform.accounts.isEmpty())
            return;
        // A copy by value, so the new NVR inherits every setting not replaced below. It also keeps
        // the append further down from touching the source through a pointer into the same list.
        devsim::DeviceSpec lettered = *nvr;
        lettered.id = QStringLiteral("nvr-2");
        lettered.address = testAddress(QStringLiteral("127.0.0.16"));
        lettered.serial = QStringLiteral("HXN8A0000000016");
        // The second row of platformNvrChannelStream_data() uses this same id, so the two must be
        // changed together.
        lettered.cloudId = QStringLiteral("HXN-CLOUD-A16");
        lettered.mac = QStringLiteral("00:1A:2B:00:00:16");
        scenario.devices.append(lettered);
        // Ownership is recorded by device id, not by cloud id, in the first account of the
        // scenario.
        scenario.platform.accounts[0].owned.append(lettered.id);
        added = true;
    });
    QVERIFY2(m_sim, qPrintable(error));
    // Fails here with a clear cause if the scenario lacked nvr-1 or an account, instead of much
    // later in the lettered row of the platform test.
    QVERIFY(added);
}

void TestE2eSdkCore::cleanupTestCase()
{
    m_sim.reset();
}

// The receiver is registered before the core is created, so the core never runs without a target
// for its events.
void TestE2eSdkCore::init()
{
    m_owner = std::make_unique<QObject>();
    m_receiver = std::make_unique<Receiver>();
    SdkCore::setEventReceiver(m_receiver.get());
    m_core = std::make_unique<SdkCore>(m_owner.get());
}

// The order matters: the core is shut down and destroyed first, then the receiver is unregistered,
// and only then deleted, so the registered pointer never dangles. The owner goes last because the
// core was built with it. Qt Test also runs this after a failed test.
void TestE2eSdkCore::cleanup()
{
    m_core->uninit();
    m_core.reset();
    SdkCore::setEventReceiver(nullptr);
    m_receiver.reset();
    m_owner.reset();
}

// Builds a record from the simulator's description of the device and enters it in the core's
// registry. Callers check the result for null before they log in.
DRV_DEV_INFO *TestE2eSdkCore::addLanDevice(const QString &id, int kind)
{
    return devsimlogin::addToRegistry(*m_core, devsimlogin::newRecord(*m_sim, id, kind));
}

bool TestE2eSdkCore::loginAndWait(DRV_DEV_INFO *record)
{
    return devsimlogin::login(*m_core, record, *m_receiver, kWaitMs);
}

// Tests for LAN devices call init(0), while this one passes 1 and then logs in to the simulator's
// platform endpoint. It returns false as soon as one of the two steps fails. The tests that use it
// finish with QX_Logout().
bool TestE2eSdkCore::startPlatformSession()
{
    if (m_core->init(1) != 0)
        return false;
    const devsim::Endpoint platform = m_sim->platformEndpoint();
    // The temporary QByteArray from toLatin1() lives until the end of the full expression, so the
    // address pointer is valid for the whole call but must not be stored.
    return QX_Login("demo@pavolen.test", "cloud-demo", platform.address.toLatin1().constData(), platform.port,
                    "Pavolen_test", "", "")
        == 0;
}

void TestE2eSdkCore::cameraMainAndSubStream()
{
    QCOMPARE(m_core->init(0), 0);
    DRV_DEV_INFO *cam = addLanDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(loginAndWait(cam));

    // Earlier tests may have opened streams on this camera. Without the reset, the count of
    // exactly two requests below could include theirs.
    m_sim->clearStreamRequests(QStringLiteral("cam-1"));
    TestRenderer mainPane, subPane;
    QCOMPARE(m_core->startRealPlay(cam, viewerKey(&mainPane), kMainStream), 0);
    QCOMPARE(m_core->startRealPlay(cam, viewerKey(&subPane), kSubStream), 0);
    // The streams open on the core's own threads.
    QTRY_VERIFY_WITH_TIMEOUT(streamHandle(cam, 0) > 0 && streamHandle(cam, 1) > 0, kWaitMs);
    QVERIFY(cam->streams[0].previewing);
    // Ports start at 1; each stream has its own.
    QVERIFY(cam->streams[0].playPort >= 1);
    QVERIFY(cam->streams[1].playPort >= 1);
    QVERIFY(cam->streams[0].playPort != cam->streams[1].playPort);

    // Waiting for pictures comes before the size checks, since width and height stay 0 until the
    // first picture is shown.
    QTRY_VERIFY_WITH_TIMEOUT(mainPane.frames >= 5 && subPane.frames >= 5, kWaitMs);
    QCOMPARE(mainPane.width.load(), 640);
    QCOMPARE(mainPane.height.load(), 360);
    QCOMPARE(subPane.width.load(), 320);
    QCOMPARE(subPane.height.load(), 180);
    QVERIFY(mainPane.zoomSeen);
    // What the camera was asked for: its own address with the stream index.
    // The two opens run at once: in stream order here.
    QList<devsim::StreamRequest> requests = m_sim->streamRequests(QStringLiteral("cam-1"));
    QCOMPARE(requests.size(), 2);
    // After sorting, the request at index i must carry stream code i: 0 for the main stream and 1
    // for the sub stream.
    std::sort(requests.begin(), requests.end(),
              [](const devsim::StreamRequest &a, const devsim::StreamRequest &b) { return a.streamCode < b.streamCode; });
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(requests[i].target, testAddress(QStringLiteral("hrx://127.0.0.11")));
        QCOMPARE(requests[i].streamCode, i);
        QCOMPARE(requests[i].channel, -1);
        QCOMPARE(requests[i].mediaPort, 554);
        QCOMPARE(requests[i].user, QStringLiteral("admin"));
        QCOMPARE(requests[i].result, 0);
    }
    QVERIFY(cam->streams[0].opened);
    QCOMPARE(m_sim->status(QStringLiteral("cam-1")).streams, 2);
    // Pictures of another size on the port make the player announce the
    // change: it arrives as event 1023 naming the record and the port.
    const auto small = devsim::TestVideo::get(160, 90);
    // This clip is 160x90 while the port is showing 640x360, so feeding it has to count as a
    // change of size.
    QVERIFY(small);
    const int port = cam->streams[0].playPort;
    for (int i = 0; i < 3; ++i) {
        const devsim::TestPacket &packet = small->packets()[size_t(i)];
        // The macro repeats the call until the player returns LM_OK, so a port that cannot take
        // the packet yet does not fail the test. The packets go straight into the live port,
        // beside the camera's own data.
        QTRY_COMPARE_WITH_TIMEOUT(LM_InputVideoData(port, packet.data.data(), int(packet.data.size()),
                                                    packet.key ? 1 : 0, int(packet.ptsMs)),
                                  int(LM_OK), kWaitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver->hasPlayerEvent(cam), kWaitMs);
    // Checks every player event received so far, so an event for the sub stream's port or of
    // another type would fail here as well.
    for (const auto &event : m_receiver->player) {
        QCOMPARE(event->port, port);
        QCOMPARE(event->type, LM_EVENT_RESOLUTION_CHANGED);
    }

    QCOMPARE(m_core->stopRealPlay(cam, viewerKey(&mainPane), kMainStream), 0);
    QCOMPARE(m_core->stopRealPlay(cam, viewerKey(&subPane), kSubStream), 0);
    // Covers all slots of the record, including any this test never opened. The values are
    // compared without a wait, so stopRealPlay() must have cleared the slot by the time it
    // returns.
    for (const DevStreamSlot &slot : cam->streams) {
        QCOMPARE(slot.handle, int64_t(0));
        QCOMPARE(slot.playPort, 0);
        QCOMPARE(slot.opened, uint8_t(0));
        QCOMPARE(slot.viewerCount(), 0);
    }
    // The camera learns of the stop over its socket, a little after the local call returns, so its
    // count is polled rather than compared once.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(QStringLiteral("cam-1")).streams, 0, kWaitMs);
    // The count is taken after the camera reports no streams. The wait then gives a late picture
    // time to show up before the count is compared.
    const int shown = mainPane.frames;
    QTest::qWait(200);
    QCOMPARE(mainPane.frames.load(), shown); // nothing reaches a pane that left
    QCOMPARE(m_core->logout(cam), 0);
    QCOMPARE(cam->loginHandle, int64_t(0));
}

// Follows one stream through panes that join, leave, are replaced and switch streams. The handle
// and port show whether the stream was kept or opened again, and the frame counters show which
// pane is being served.
void TestE2eSdkCore::secondPaneAndLastPaneLeaving()
{
    QCOMPARE(m_core->init(0), 0);
    DRV_DEV_INFO *cam = addLanDevice(QStringLiteral("cam-2"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(loginAndWait(cam));

    TestRenderer first, second;
    QCOMPARE(m_core->startRealPlay(cam, viewerKey(&first), kMainStream), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first.frames >= 3, kWaitMs);
    // Remembered so that later checks can prove the stream was shared and not reopened, which
    // would give another handle or port.
    const int64_t handle = streamHandle(cam, 0);
    const int port = cam->streams[0].playPort;

    QCOMPARE(m_core->startRealPlay(cam, viewerKey(&second), kMainStream), 0);
    QCOMPARE(streamHandle(cam, 0), handle); // the same stream
    QCOMPARE(cam->streams[0].viewerCount(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(second.frames >= 3, kWaitMs);
    // Adding the same pane twice keeps one entry.
    QCOMPARE(m_core->startRealPlay(cam, viewerKey(&second), kMainStream), 0);
    QCOMPARE(cam->streams[0].viewerCount(), 2);

    // The first pane leaves: the stream and the picture stay for the other.
    QCOMPARE(m_core->stopRealPlay(cam, viewerKey(&first), kMainStream), 0);
    QCOMPARE(streamHandle(cam, 0), handle);
    QCOMPARE(cam->streams[0].playPort, port);
    // The second pane already has pictures, so the wait counts from the present number. With 7
    // shown, it needs 10, which proves the stream still runs.
    const int before = second.frames;
    QTRY_VERIFY_WITH_TIMEOUT(second.frames >= before + 3, kWaitMs);

    // Panes trade places: the new one gets the pictures, the old one none.
    TestRenderer third;
    // The swap leaves the viewer count at 1 throughout the checks: the new pane takes the old
    // one's entry instead of being added beside it.
    QCOMPARE(m_core->replaceViewer(cam, viewerKey(&second), viewerKey(&third), kMainStream), 0);
    QCOMPARE(cam->streams[0].viewerCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(third.frames >= 3, kWaitMs);
    // Taken once the third pane has pictures, so the swap is complete. The later comparison, made
    // after the switch of streams, shows that the replaced pane got nothing more.
    const int secondShown = second.frames;

    // The pane switches to the sub stream: the main stream, now unwatched,
    // ends and its port is handed back.
    QCOMPARE(m_core->switchStream(cam, viewerKey(&third), kSubStream), 0);
    // Read without a wait: the old stream must be closed by the time switchStream() returns, while
    // the new one opens in the background and is polled below.
    QCOMPARE(streamHandle(cam, 0), int64_t(0));
    QCOMPARE(cam->streams[0].playPort, 0);
    QTRY_VERIFY_WITH_TIMEOUT(streamHandle(cam, 1) > 0, kWaitMs);
    // The pane still holds 640 from the main stream, so 320 appears only when the first sub stream
    // picture has reached it.
    QTRY_VERIFY_WITH_TIMEOUT(third.width == 320, kWaitMs);
    QCOMPARE(second.frames.load(), secondShown);

    // The last pane leaves: the stream stops and the port is handed back.
    QCOMPARE(m_core->stopRealPlay(cam, viewerKey(&third), kSubStream), 0);
    QCOMPARE(streamHandle(cam, 1), int64_t(0));
    QCOMPARE(cam->streams[1].playPort, 0);
    QVERIFY(!cam->streams[1].previewing);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(QStringLiteral("cam-2")).streams, 0, kWaitMs);
    // Ports come from 1 again: the freed one is free.
    const int again = LM_GetPort();
    QVERIFY(again >= 1);
    LM_FreePort(again);
}

void TestE2eSdkCore::recorderOnlyThenPaneJoinsFromStoredHeader()
{
    QCOMPARE(m_core->init(0), 0);
    DRV_DEV_INFO *cam = addLanDevice(QStringLiteral("cam-4"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(loginAndWait(cam));

    // Local recording alone takes the stream: the header is kept, no
    // picture is decoded for it.
    QCOMPARE(m_core->startRecordStream(cam, kMainStream), 0);
    QVERIFY(cam->streams[0].scheduleRecording);
    QVERIFY(!cam->streams[0].previewing);
    QTRY_VERIFY_WITH_TIMEOUT(headerHasVideo(cam->streams[0]), kWaitMs);
    QCOMPARE(cam->streams[0].opened, uint8_t(0));

    // A pane joins: the port is opened from the stored header.
    TestRenderer pane;
    QCOMPARE(m_core->startRealPlay(cam, viewerKey(&pane), kMainStream), 0);
    // Checked straight after the call. The header has already arrived, so the port can be opened
    // at once and need not wait for new data from the camera.
    QVERIFY(cam->streams[0].opened);
    QTRY_VERIFY_WITH_TIMEOUT(pane.frames >= 3, kWaitMs);
    QCOMPARE(pane.width.load(), 640);

    // The pane leaves; recording keeps the stream but needs no port.
    QCOMPARE(m_core->stopRealPlay(cam, viewerKey(&pane), kMainStream), 0);
    // The handle stays while the port goes back: recording needs the stream's data but no decoder.
    // Only when recording stops as well does the handle become 0.
    QVERIFY(streamHandle(cam, 0) > 0);
    QCOMPARE(cam->streams[0].playPort, 0);
    QCOMPARE(m_core->stopRecordStream(cam, kMainStream), 0);
    QCOMPARE(streamHandle(cam, 0), int64_t(0));
    QVERIFY(!cam->streams[0].scheduleRecording);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(QStringLiteral("cam-4")).streams, 0, kWaitMs);
}

// Local recording asks for a stream on its recording thread while a pane
// asks for the same stream: the second caller waits for the first open and
// joins it, so the device serves one stream to both.
void TestE2eSdkCore::recorderAndPaneOpenOneStream()
{
    QCOMPARE(m_core->init(0), 0);
    const QString id = QStringLiteral("cam-4");
    DRV_DEV_INFO *cam = addLanDevice(id, DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(loginAndWait(cam));
    m_sim->clearStreamRequests(id);
    // With the answer held back, the recorder's open stays unfinished for as long as the test
    // needs, so the pane's request can arrive in the middle of it.
    m_sim->holdStreamReplies(id, true);
    std::thread recorder([&] { m_core->startRecordStream(cam, kMainStream); });
    // The recorder's open call waits for the device's answer.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->streamRequests(id).size(), 1, kWaitMs);
    TestRenderer pane;
    // Says only that the second thread is about to ask, not that it is already waiting inside the
    // core. The result must be one stream whichever way the threads interleave.
    std::atomic<bool> asking{false};
    std::thread gui([&] {
        asking = true;
        m_core->startRealPlay(cam, viewerKey(&pane), kMainStream);
    });
    QTRY_VERIFY_WITH_TIMEOUT(asking.load(), kWaitMs);
    // Must come before the joins: the recorder's thread cannot finish until the device's answer is
    // let through.
    m_sim->holdStreamReplies(id, false);
    recorder.join();
    gui.join();

    // Still the one request the recorder made. A second would mean that the pane had opened a
    // stream of its own.
    QCOMPARE(m_sim->streamRequests(id).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(pane.frames >= 3, kWaitMs);
    QCOMPARE(m_sim->status(id).streams, 1);
    QVERIFY(cam->streams[0].scheduleRecording);
    // The pane and the recorder each hold the stream, so both have to let go before the camera's
    // stream count can reach 0.
    QCOMPARE(m_core->stopRealPlay(cam, viewerKey(&pane), kMainStream), 0);
    QCOMPARE(m_core->stopRecordStream(cam, kMainStream), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(id).streams, 0, kWaitMs);
}

void TestE2eSdkCore::nvrChannelFiveSubStream()
{
    QCOMPARE(m_core->init(0), 0);
    DRV_DEV_INFO *nvr = addLanDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(nvr);
    // Set before addNvrChannels() is called, so that channel 5 lies within the range of channels
    // and can be looked up afterwards.
    nvr->channelCount = 8;
    QVERIFY(loginAndWait(nvr));
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    DRV_DEV_INFO *ch5 = nullptr;
    m_core->registry()->findDevice(channelKey(nvr, 5), &ch5);
    QVERIFY(ch5);
    QCOMPARE(ch5->channel, 5);
    // A channel has a record of its own with its own log-in handle. The NVR is what logged in, so
    // its handle is copied to let the channel stream under that log-in.
    ch5->loginHandle = nvr->loginHandle;

    m_sim->clearStreamRequests(QStringLiteral("nvr-1"));
    TestRenderer pane;
    QCOMPARE(m_core->startRealPlay(ch5, viewerKey(&pane), kSubStream), 0);
    QTRY_VERIFY_WITH_TIMEOUT(streamHandle(ch5, 1) > 0, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(pane.frames >= 3, kWaitMs);
    QCOMPARE(pane.width.load(), 320);
    const QList<devsim::StreamRequest> requests = m_sim->streamRequests(QStringLiteral("nvr-1"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].target, testAddress(QStringLiteral("hrx://127.0.0.15")));
    // The sub stream index 1 is shifted to 256, and channel 5 counts from zero as 4. Together with
    // 0x20000 the code is 0x20104, or 131332. The channel travels inside this code, so the
    // separate channel field stays -1.
    QCOMPARE(requests[0].streamCode, (1 << 8) | 4 | 0x20000);
    QCOMPARE(requests[0].channel, -1);
    QCOMPARE(requests[0].result, 0);
    // The channel's stream handle stays in the channel's own slot.
    QCOMPARE(streamHandle(nvr, 1), int64_t(0));

    QCOMPARE(m_core->stopRealPlay(ch5, viewerKey(&pane), kSubStream), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(QStringLiteral("nvr-1")).streams, 0, kWaitMs);
}

void TestE2eSdkCore::dualLensSecondLens()
{
    QCOMPARE(m_core->init(0), 0);
    DRV_DEV_INFO *cam = addLanDevice(QStringLiteral("cam-3"), DeviceKindIpc);
    QVERIFY(cam);
    cam->feature = 1; // dual-lens camera
    // The two lenses are handled as channels, so the camera's record goes through addNvrChannels()
    // like an NVR and the second lens is found under channel key 2.
    cam->channelCount = 2;
    QVERIFY(loginAndWait(cam));
    QCOMPARE(m_core->registry()->addNvrChannels(cam), 0);
    DRV_DEV_INFO *lens2 = nullptr;
    m_core->registry()->findDevice(channelKey(cam, 2), &lens2);
    QVERIFY(lens2);
    lens2->loginHandle = cam->loginHandle;

    m_sim->clearStreamRequests(QStringLiteral("cam-3"));
    TestRenderer pane;
    QCOMPARE(m_core->startRealPlay(lens2, viewerKey(&pane), kMainStream), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pane.frames >= 3, kWaitMs);
    const QList<devsim::StreamRequest> requests = m_sim->streamRequests(QStringLiteral("cam-3"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].target, testAddress(QStringLiteral("hrx://127.0.0.13")));
    QCOMPARE(requests[0].streamCode, 0);
    // Lens 2 counts from zero as 1. Unlike an NVR channel, the lens is named in the channel field,
    // and the stream code stays the bare index 0.
    QCOMPARE(requests[0].channel, 1); // the second lens
    QCOMPARE(m_core->stopRealPlay(lens2, viewerKey(&pane), kMainStream), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(QStringLiteral("cam-3")).streams, 0, kWaitMs);
}

void TestE2eSdkCore::deviceEventsFromDevice()
{
    QCOMPARE(m_core->init(0), 0);
    DRV_DEV_INFO *cam = addLanDevice(QStringLiteral("cam-3"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(loginAndWait(cam));
    const DeviceEventMsg *online = nullptr;
    // Only the handle's owner is of interest here, so the loop keeps the last log-in event it
    // finds, and the check below fails if there was none.
    for (const auto &e : m_receiver->events) {
        if (e->type == QX_EV_LOGGED_IN)
            online = e.get();
    }
    QVERIFY(online);
    QCOMPARE(online->user, static_cast<void *>(m_owner.get()));

    QByteArray block(QX_NOTICE_BLOCK_SIZE, '\0');
    // Puts a zero byte at every fifth position, starting with the first: 0, b, c, d, e, 0, g and
    // so on. Code that treated the block as a C string would deliver it empty, so the comparison
    // proves that the full length is carried.
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i % 5 == 0 ? 0 : 'a' + i % 26);
    m_sim->injectEvent(QStringLiteral("cam-3"), QX_EV_NOTICE_BLOCK, block);
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver->hasEvent(cam->loginHandle, QX_EV_NOTICE_BLOCK), kWaitMs);
    for (const auto &e : m_receiver->events) {
        if (e->type == QX_EV_NOTICE_BLOCK) {
            QVERIFY(e->hasData);
            QCOMPARE(e->data, block);
        }
    }
}

void TestE2eSdkCore::droppedConnectionMidStream()
{
    QCOMPARE(m_core->init(0), 0);
    DRV_DEV_INFO *cam = addLanDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(loginAndWait(cam));
    TestRenderer pane;
    QCOMPARE(m_core->startRealPlay(cam, viewerKey(&pane), kMainStream), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pane.frames >= 3, kWaitMs);

    // The stream that replaces the lost one must have a different handle, so the old one is kept
    // to tell them apart.
    const int64_t lostHandle = streamHandle(cam, 0);
    m_sim->dropConnections(QStringLiteral("cam-1"));
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver->hasEvent(cam->loginHandle, QX_EV_DISCONNECTED), kWaitMs);
    // The device answers again: the stream opens anew by itself and the
    // pane gets pictures again, through a new port.
    QTRY_VERIFY_WITH_TIMEOUT(streamHandle(cam, 0) > 0 && streamHandle(cam, 0) != lostHandle, kWaitMs);
    // Counting starts after the new handle is seen, so pictures shown before the drop cannot
    // satisfy the wait.
    const int before = pane.frames;
    QTRY_VERIFY_WITH_TIMEOUT(pane.frames >= before + 3, kWaitMs);
    QVERIFY(cam->streams[0].playPort >= 1);
    // The pane can still leave, and everything is handed back.
    QCOMPARE(m_core->stopRealPlay(cam, viewerKey(&pane), kMainStream), 0);
    QCOMPARE(streamHandle(cam, 0), int64_t(0));
    QCOMPARE(cam->streams[0].playPort, 0);
    QCOMPARE(m_core->logout(cam), 0);
}

void TestE2eSdkCore::platformStreamAndRefusedAnswer()
{
    QVERIFY(startPlatformSession());

    // Built by hand because platform devices are not taken from the simulator's LAN list. reset()
    // puts the fields into a known state before the kind and id are set.
    auto *cam = new DRV_DEV_INFO;
    cam->reset();
    cam->kind = DeviceKindPlatformCamera;
    setFieldText(cam->devId, "100200300011");
    QCOMPARE(m_core->registry()->addDevice(QStringLiteral("100200300011"), cam), 0);
    // Log-in calls do nothing under a platform log-in.
    QCOMPARE(m_core->login(cam), 0);
    QCOMPARE(cam->loginHandle, int64_t(0));

    TestRenderer pane;
    QCOMPARE(m_core->startRealPlay(cam, viewerKey(&pane), kMainStream), 0);
    // For a platform camera with a numeric id, the handle is that id as a number, and it is set
    // before startRealPlay() returns. LAN streams get theirs later.
    QCOMPARE(streamHandle(cam, 0), int64_t(100200300011LL));
    // Message 8196 opens the port; the relayed stream reaches the pane.
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver->lastPlatform(QX_PMSG_STREAM_ANSWER) != nullptr, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(pane.frames >= 3, kWaitMs);
    QVERIFY(cam->streams[0].opened);
    // The error field is written from another thread, so it is read with an atomic load. Relaxed
    // order is enough, as no other data is read on the strength of it.
    QCOMPARE(__atomic_load_n(&cam->streams[0].streamError, __ATOMIC_RELAXED), 0);

    // The platform refuses the stream: both slots carry the result.
    QByteArray refused(448, '\0');
    // The id fills the first 12 bytes and the zeros around it end the text. The result goes in at
    // offset 32, in the machine's own byte order.
    std::memcpy(refused.data(), "100200300011", 12);
    const int32_t result = -12;
    std::memcpy(refused.data() + 32, &result, 4);
    m_sim->injectPlatformMessage(QX_PMSG_STREAM_ANSWER, refused);
    // Slot 1 is polled and slot 0 is then read once, so this relies on slot 0 being filled no
    // later than slot 1.
    QTRY_COMPARE_WITH_TIMEOUT(__atomic_load_n(&cam->streams[1].streamError, __ATOMIC_RELAXED), -12, kWaitMs);
    QCOMPARE(__atomic_load_n(&cam->streams[0].streamError, __ATOMIC_RELAXED), -12);
    int32_t posted = 0;
    // The first, successful answer is already in the list, so the pointer is not null, but the
    // newest message may still be that one. The wait goes on until the latest answer reads -12 at
    // offset 32.
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver->lastPlatform(QX_PMSG_STREAM_ANSWER)->readInt32(32, &posted) && posted == -12,
                             kWaitMs);

    QCOMPARE(m_core->stopRealPlay(cam, viewerKey(&pane), kMainStream), 0);
    QCOMPARE(streamHandle(cam, 0), int64_t(0));
    QCOMPARE(cam->streams[0].playPort, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->platformStatus().watches, 0, kWaitMs);
    QX_Logout();
}

void TestE2eSdkCore::platformNvrChannelStream_data()
{
    QTest::addColumn<QByteArray>("cloudId");
    QTest::newRow("numeric cloud id") << QByteArray("100200300015");
    // Has letters, so it cannot be turned into a number. It belongs to the NVR that initTestCase()
    // adds to the scenario.
    QTest::newRow("lettered cloud id") << QByteArray("HXN-CLOUD-A16");
}

// A channel of a platform NVR is watched under its channel key
// ("<cloud id>-CH-<n>"), which is never a plain number.
void TestE2eSdkCore::platformNvrChannelStream()
{
    QFETCH(QByteArray, cloudId);
    QVERIFY(startPlatformSession());

    auto *nvr = new DRV_DEV_INFO;
    nvr->reset();
    nvr->kind = DeviceKindPlatformNvr;
    setFieldText(nvr->devId, cloudId);
    setFieldText(nvr->serialId, cloudId);
    nvr->channelCount = 8;
    QCOMPARE(m_core->registry()->addDevice(QString::fromLatin1(cloudId), nvr), 0);
    m_core->registry()->setSession("demo@pavolen.test", 1);
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    // The key is spelled out here instead of being made with channelKey(), so the test also pins
    // its format. For the lettered NVR it is HXN-CLOUD-A16-CH-3.
    const QString key = QString::fromLatin1(cloudId) + QStringLiteral("-CH-3");
    DRV_DEV_INFO *channel = nullptr;
    m_core->registry()->findDevice(key, &channel);
    QVERIFY(channel);
    QCOMPARE(fieldText(channel->devId), key.toLatin1());

    TestRenderer pane;
    QCOMPARE(m_core->startRealPlay(channel, viewerKey(&pane), kSubStream), 0);
    // Only a positive handle is asked for, because the channel key has no numeric value to compare
    // with as the platform camera's id has.
    QVERIFY(streamHandle(channel, 1) > 0);
    QTRY_VERIFY_WITH_TIMEOUT(pane.frames >= 3, kWaitMs);
    QVERIFY(channel->streams[1].opened);
    QCOMPARE(m_sim->platformStatus().watches, 1);
    // The NVR's own slots stay idle.
    QCOMPARE(streamHandle(nvr, 0), int64_t(0));
    // The stream belongs to the channel's record, so a handle here would mean that it was started
    // on the NVR as a whole.
    QCOMPARE(streamHandle(nvr, 1), int64_t(0));

    QCOMPARE(m_core->stopRealPlay(channel, viewerKey(&pane), kSubStream), 0);
    QCOMPARE(streamHandle(channel, 1), int64_t(0));
    QCOMPARE(channel->streams[1].playPort, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->platformStatus().watches, 0, kWaitMs);
    QX_Logout();
}

// Supplies main() with an application object, which the posted events need for delivery. The moc
// file is included below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestE2eSdkCore)

#include "tst_e2e_sdkcore.moc"
