// SdkCore without devices: its callbacks driven directly, as the libraries'
// threads would, and what arrives at the event receiver.

#include "deviceregistry.h"
#include "devinfo.h"
#include "framesink.h"
#include "pavolenevent.h"
#include "sdkcore.h"
#include "streamopener.h"

#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Collects the payloads of the events the core posts.
class Receiver : public QObject
{
public:
    // The vectors own the messages taken from the events. They fill only while the event loop
    // runs, so a test waits with QTRY_COMPARE or calls processEvents() before it reads them.
    std::vector<std::unique_ptr<DeviceEventMsg>> events;
    std::vector<std::unique_ptr<DeviceResponseMsg>> responses;
    std::vector<std::unique_ptr<PlatformMsg>> platform;
    std::vector<std::unique_ptr<PlayerEventMsg>> player;
    // Sums all four kinds, so a test that expects nothing also notices a message of a kind it did
    // not think of.
    int total() const { return int(events.size() + responses.size() + platform.size() + player.size()); }

protected:
    void customEvent(QEvent *event) override
    {
        // The cast below is unchecked, so foreign custom events have to be turned away first.
        if (!PavolenEvent::isPavolenEvent(event))
            return;
        auto *e = static_cast<PavolenEvent *>(event);
        switch (e->eventType()) {
        case PE_DeviceEvent:
            // Qt deletes a posted event once it is handled. Taking the payload out moves its
            // ownership to the vector, so the test can still read it afterwards.
            events.push_back(e->takePayload<DeviceEventMsg>());
            break;
        case PE_DeviceResponse:
            responses.push_back(e->takePayload<DeviceResponseMsg>());
            break;
        case PE_PlatformMessage:
            platform.push_back(e->takePayload<PlatformMsg>());
            break;
        case PE_PlayerEvent:
            player.push_back(e->takePayload<PlayerEventMsg>());
            break;
        default:
            break;
        }
    }
};

// A stand-alone render target that counts the frames and remembers the plane layout. It ignores
// the frame pointer, so the tests may pass dummy pixel data.
class CountingSink : public FrameSink
{
public:
    void pushYuvFrame(const YuvFrame *, int planeLayout, const ZoomState *) override
    {
        ++frames;
        lastLayout = planeLayout;
    }
    int frames = 0;
    // -1 is neither of the layouts the tests expect (0 for two planes, 1 for three), so a sink
    // that got no frame can be told apart.
    int lastLayout = -1;
};

// The hook is a plain function pointer and cannot capture test state, hence the globals. They
// outlive a test function, so a test that counts calls sets the counter to zero first.
std::atomic<int> g_layerCalls{0};
std::atomic<uint32_t> g_layerType{0};

int layerPlatformMessage(uint32_t type, const char *, uint32_t)
{
    g_layerType = type;
    ++g_layerCalls;
    return 0;
}

// Builds a platform stream answer: the id from byte 0, the result at 32 to 35, the stream index at
// 76 to 79, zeros elsewhere. A length below 448 cuts the end off, so 35 loses the last byte of the
// result and 36 just keeps it.
QByteArray streamAnswer(const QByteArray &id, int32_t result, int32_t stream, int length = 448)
{
    // Filled at full size and cut only at the end: with a length of 35 the writes at 32 and 76
    // would otherwise run past the buffer.
    QByteArray payload(qMax(length, 448), '\0');
    // The id is copied without a terminator; the zero fill behind it ends the text as long as it
    // is shorter than 32 bytes.
    std::memcpy(payload.data(), id.constData(), size_t(id.size()));
    std::memcpy(payload.data() + 32, &result, 4);
    std::memcpy(payload.data() + 76, &stream, 4);
    payload.resize(length);
    return payload;
}

} // namespace

class TestSdkCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deviceEventsArriveAsCopies_data();
    void deviceEventsArriveAsCopies();
    void responsesAndPlatformMessages();
    void callbacksFromAnotherThread();
    void withoutReceiverMessagesAreFreed();
    void lateCallbackAfterUninitIsDropped();
    void streamAnswerIsBoundsChecked_data();
    void streamAnswerIsBoundsChecked();
    void playerEventOnlyForUsedPort();
    void decodedFramesReachPanesNotTheRecord();
    void argumentChecks();
    void openerRunsEveryJobBeforeItIsDone();

private:
    // Parent of the core, and also the user pointer passed to the callbacks, whose address the
    // tests expect back unchanged.
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<Receiver> m_receiver;
};

void TestSdkCore::init()
{
    m_owner = std::make_unique<QObject>();
    m_receiver = std::make_unique<Receiver>();
    // The receiver is static state of SdkCore, not of one instance, so it has to be set anew for
    // every test function and every data row.
    SdkCore::setEventReceiver(m_receiver.get());
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(0), 0);
}

void TestSdkCore::cleanup()
{
    // The order matters: the core stops first, then the static receiver pointer is cleared, and
    // only then is the receiver deleted. Otherwise SdkCore would keep a pointer to a dead object
    // into the next test.
    m_core->uninit();
    m_core.reset();
    SdkCore::setEventReceiver(nullptr);
    // The hooks are static as well. Empty ones replace whatever a test installed, so its counting
    // function is not called in later tests.
    SdkCore::setPlayerLayerHooks(PlayerLayerHooks());
    m_receiver.reset();
    m_owner.reset();
}

// Qt Test fills this table once and then runs the function of the same name without _data for each
// row, with init() and cleanup() around every run.
void TestSdkCore::deviceEventsArriveAsCopies_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload"); // null QByteArray = no payload
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("hasData");

    // Byte 0 of the pattern is zero already, as are 7, 14 and so on. A copy that treated the block
    // as text would therefore arrive empty instead of QX_NOTICE_BLOCK_SIZE bytes long.
    QByteArray block(QX_NOTICE_BLOCK_SIZE, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i % 7 == 0 ? 0 : i); // zeros inside: copied by size, not as text
    QTest::newRow("notice block 23") << 23 << block << block << true;
    QTest::newRow("notice block 79") << 79 << block << block << true;
    // Here the length is not passed either, but the type makes it text: the copy ends at the
    // terminator.
    QTest::newRow("text 5") << 5 << QByteArray("bad frame") << QByteArray("bad frame") << true;
    QTest::newRow("no payload") << 4 << QByteArray() << QByteArray() << false;
}

void TestSdkCore::deviceEventsArriveAsCopies()
{
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expected);
    QFETCH(bool, hasData);

    // The library's buffer lives for the call only: it is overwritten
    // before the event is handled.
    QByteArray buffer = payload;
    // The callback has no length argument, so the core must derive the size from the type. A null
    // QByteArray is turned into a real null pointer, which constData() alone would not give.
    QCOMPARE(SdkCore::onDeviceEvent(77, type, payload.isNull() ? nullptr : buffer.constData(), m_owner.get()), 0);
    buffer.fill('X');
    QTRY_COMPARE(m_receiver->events.size(), size_t(1));
    const DeviceEventMsg &m = *m_receiver->events.front();
    QCOMPARE(m.handle, int64_t(77));
    QCOMPARE(m.type, type);
    QCOMPARE(m.user, static_cast<void *>(m_owner.get()));
    QCOMPARE(m.hasData, hasData);
    QCOMPARE(m.data, expected);
    // text() is null exactly when there was no payload. A block that starts with a zero byte still
    // gives a pointer.
    QCOMPARE(m.text() == nullptr, !hasData);
}

void TestSdkCore::responsesAndPlatformMessages()
{
    PlayerLayerHooks hooks;
    hooks.platformMessage = &layerPlatformMessage;
    SdkCore::setPlayerLayerHooks(hooks);
    g_layerCalls = 0;

    // Result and command share one integer. The negative result checks that the sign survives the
    // unpacking done by result() and command().
    SdkCore::onDeviceResponse(5, QX_ANSWER_CODE(-3, 1012), "<xml/>", m_owner.get());
    // A missing answer text arrives as an empty but not null QByteArray, so a handler need not
    // tell the two apart.
    SdkCore::onDeviceResponse(5, QX_ANSWER_CODE(0, 300), nullptr, m_owner.get());
    SdkCore::onPlatformMessage(8195, "", 0);
    const char info[] = {'a', '\0', 'b'};
    // The zero in the middle shows that the length argument decides: all three bytes must arrive,
    // not just the "a".
    SdkCore::onPlatformMessage(8218, info, 3);
    SdkCore::onPlatformMessage(8197, nullptr, 12); // a length without a buffer is empty

    QTRY_COMPARE(m_receiver->total(), 5);
    QCOMPARE(m_receiver->responses[0]->command(), 1012);
    QCOMPARE(m_receiver->responses[0]->result(), -3);
    QCOMPARE(m_receiver->responses[0]->text, QByteArray("<xml/>"));
    QCOMPARE(m_receiver->responses[1]->text, QByteArray(""));
    QVERIFY(!m_receiver->responses[1]->text.isNull());

    QCOMPARE(m_receiver->platform[0]->type, 8195);
    QCOMPARE(m_receiver->platform[0]->length(), 0);
    QCOMPARE(m_receiver->platform[1]->type, 8218);
    QCOMPARE(m_receiver->platform[1]->data, QByteArray(info, 3));
    QCOMPARE(m_receiver->platform[2]->length(), 0);
    // Only 8218 of these goes to the player-device layer first.
    QCOMPARE(g_layerCalls.load(), 1);
    QCOMPARE(g_layerType.load(), 8218u);
}

void TestSdkCore::callbacksFromAnotherThread()
{
    // Four threads with 200 events each make 800 in all; a lost or doubled event changes the
    // count.
    constexpr int kPerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value, because the loop variable moves on while the thread is already
        // running.
        threads.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) {
                // The text dies at the end of each round, usually before the event is handled, so
                // the core has to copy it during the call.
                const QByteArray text = QByteArray::number(t * 1000 + i);
                SdkCore::onDeviceEvent(t + 1, 21, text.constData(), nullptr);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    // All threads are joined by now, so every event has been posted and the wait is for delivery
    // only.
    QTRY_COMPARE(m_receiver->events.size(), size_t(4 * kPerThread));
}

void TestSdkCore::withoutReceiverMessagesAreFreed()
{
    // LeakSanitizer checks that nothing stays allocated.
    SdkCore::setEventReceiver(nullptr);
    SdkCore::onDeviceEvent(1, 4, "serial", nullptr);
    SdkCore::onDeviceResponse(1, 1012, "<xml/>", nullptr);
    SdkCore::onPlatformMessage(8202, "100200300011", 12);
    QCoreApplication::processEvents();
    // The receiver comes back and the events run once more: a message that had been kept for later
    // delivery would show up in the total.
    SdkCore::setEventReceiver(m_receiver.get());
    QCoreApplication::processEvents();
    QCOMPARE(m_receiver->total(), 0);
}

void TestSdkCore::lateCallbackAfterUninitIsDropped()
{
    m_core->uninit();
    // The device, response and platform callbacks still answer 0 after uninit(). The dropped
    // message shows only in the receiver's total staying at zero.
    QCOMPARE(SdkCore::onDeviceEvent(1, 23, QByteArray(168, 'a').constData(), nullptr), 0);
    QCOMPARE(SdkCore::onDeviceResponse(1, 1012, "late", nullptr), 0);
    QCOMPARE(SdkCore::onPlatformMessage(8196, streamAnswer("100", 0, 0).constData(), 448), 0);
    QX_FrameInfo info{};
    // Media data is different: the callback reports -1 once the core is shut down.
    QCOMPARE(SdkCore::funRealDataCallBack(5, QX_DATA_VIDEO, reinterpret_cast<const uint8_t *>("x"), 1, &info), -1);
    QCoreApplication::processEvents();
    QCOMPARE(m_receiver->total(), 0);
    // A second uninit (from the destructor path) is harmless.
    m_core->uninit();
}

// Two lengths decide the outcome. A refusal needs only the 36 bytes up to the end of the result,
// while a success needs the full 448. The error columns hold what both streams must show
// afterwards.
void TestSdkCore::streamAnswerIsBoundsChecked_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("mainError");
    QTest::addColumn<int>("subError");

    QTest::newRow("empty") << QByteArray() << -1 << 0 << 0;
    QTest::newRow("id only") << QByteArray("100200300011") << -1 << 0 << 0;
    // Bytes 32 to 34 are there and byte 35 is missing, so the result must not be read at all and
    // the stream errors stay as they were.
    QTest::newRow("result cut") << streamAnswer("100200300011", -12, 0, 35) << -1 << 0 << 0;
    // The shortest answer with a whole result: -12 is returned and written to the main and the sub
    // stream.
    QTest::newRow("refused, short") << streamAnswer("100200300011", -12, 0, 36) << -12 << -12 << -12;
    QTest::newRow("refused, full") << streamAnswer("100200300011", -12, 1) << -12 << -12 << -12;
    QTest::newRow("ok, no headers") << streamAnswer("100200300011", 0, 0, 100) << -1 << 5 << 5;
    // One byte short of 448 is refused just like 100 bytes, although the result 0 and the stream
    // index are both readable.
    QTest::newRow("ok, audio header cut") << streamAnswer("100200300011", 0, 0, 447) << -1 << 5 << 5;
    // The tests use streams 0 and 1. Index 7 has to be refused before it is used to reach into the
    // record's streams.
    QTest::newRow("ok, bad stream index") << streamAnswer("100200300011", 0, 7) << -1 << 5 << 5;
    QTest::newRow("unknown device") << streamAnswer("999", -12, 0) << -1 << 5 << 5;
    QByteArray noNul = streamAnswer("", -12, 0);
    // All 32 bytes are digits and the result follows directly, so the id must be read with a limit
    // of 32 and not up to a terminator.
    noNul.replace(0, 32, QByteArray(32, '1')); // an id that fills its field
    QTest::newRow("id without end") << noNul << -1 << 5 << 5;
}

void TestSdkCore::streamAnswerIsBoundsChecked()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, result);
    QFETCH(int, mainError);
    QFETCH(int, subError);

    auto *record = new DRV_DEV_INFO;
    record->reset();
    record->kind = DeviceKindPlatformCamera;
    setFieldText(record->devId, "100200300011");
    // The registry works on this very object: the checks below read the changed errors through the
    // same pointer.
    QCOMPARE(m_core->registry()->addDevice(QStringLiteral("100200300011"), record), 0);
    // A stale error that a refused answer must replace and a short one keep.
    if (mainError == 5 || mainError == 0) {
        // Rows that expect 0 or 5 start with that value, so the comparison further down proves the
        // error was not touched. The -12 rows start from what reset() left.
        record->streams[0].streamError = mainError;
        record->streams[1].streamError = subError;
    }

    // Copied into an exactly sized heap block so ASan sees any read past it.
    std::unique_ptr<char[]> exact(new char[size_t(qMax(1, payload.size()))]);
    // With an empty payload nothing is copied, and the calls below get a valid pointer with a
    // length of 0.
    std::memcpy(exact.get(), payload.constData(), size_t(payload.size()));
    QCOMPARE(SdkCore::openPlatformDecoder(exact.get(), uint32_t(payload.size())), result);
    QCOMPARE(record->streams[0].streamError, mainError);
    QCOMPARE(record->streams[1].streamError, subError);
    QCOMPARE(record->streams[0].opened, uint8_t(0));

    // Through the message callback the message is still posted, whole.
    SdkCore::onPlatformMessage(8196, exact.get(), uint32_t(payload.size()));
    QTRY_COMPARE(m_receiver->platform.size(), size_t(1));
    QCOMPARE(m_receiver->platform[0]->data, payload.isNull() ? QByteArray("") : payload);
}

void TestSdkCore::playerEventOnlyForUsedPort()
{
    DRV_DEV_INFO record;
    record.reset();
    // Only stream 1 has a port. Stream 0 keeps 0 from reset(), so a search for port 0 would find
    // it unless that number is refused beforehand.
    record.streams[1].playPort = 9;
    QCOMPARE(SdkCore::onPlayerEvent(8, 9, 0, 0, &record), -1);
    QCOMPARE(SdkCore::onPlayerEvent(9, 9, 0, 0, nullptr), -1);
    QCOMPARE(SdkCore::onPlayerEvent(0, 9, 0, 0, &record), -1); // port 0 is "none", never a port
    // The value needs more than 32 bits: cut to an int it would arrive as 5.
    QCOMPARE(SdkCore::onPlayerEvent(9, 9, (1LL << 33) | 5, 3, &record), 0);
    QTRY_COMPARE(m_receiver->player.size(), size_t(1));
    const PlayerEventMsg &m = *m_receiver->player.front();
    QCOMPARE(m.port, 9);
    QCOMPARE(m.type, 9);
    QCOMPARE(m.value, int64_t((1LL << 33) | 5));
    QCOMPARE(m.value2, 3);
    QCOMPARE(m.device, &record);
}

void TestSdkCore::decodedFramesReachPanesNotTheRecord()
{
    DRV_DEV_INFO record;
    record.reset();
    CountingSink first, second;
    record.streams[0].playPort = 3;
    record.streams[0].addViewer(viewerKey(&first));
    // The record itself serves as a viewer key for recording. The core has to skip it, because
    // treating that pointer as a FrameSink would call into the wrong object.
    record.streams[0].addViewer(&record); // local recording: not a renderer
    record.streams[1].playPort = 4;
    record.streams[1].addViewer(viewerKey(&second));

    // One 16 byte buffer serves as every plane; its contents do not matter because CountingSink
    // never looks at them.
    uint8_t plane[16] = {};
    YuvFrame frame{};
    frame.kind = LM_FRAME_YUV420;
    frame.width = frame.height = 4;
    frame.data[0] = frame.data[1] = plane;
    frame.lineSize[0] = 4;
    frame.lineSize[1] = 4;
    // A third line size of 0 marks the two plane form and gives layout 0. The second frame sets it
    // to 2 and gives layout 1.
    frame.lineSize[2] = 0; // two planes
    QCOMPARE(SdkCore::onDecodedFrame(3, &frame, &record), 0);
    QCOMPARE(first.frames, 1);
    QCOMPARE(first.lastLayout, 0);
    // Port 3 belongs to stream 0, so the viewer of stream 1 must not see the frame.
    QCOMPARE(second.frames, 0);

    frame.data[2] = plane;
    frame.lineSize[2] = 2; // three planes
    QCOMPARE(SdkCore::onDecodedFrame(4, &frame, &record), 0);
    QCOMPARE(second.lastLayout, 1);
    QCOMPARE(SdkCore::onDecodedFrame(5, &frame, &record), -1);
    QCOMPARE(SdkCore::onDecodedFrame(3, &frame, nullptr), -1);

    // PCM goes to the audio output (none installed here), never to a pane.
    YuvFrame pcm{};
    pcm.kind = LM_FRAME_PCM;
    QCOMPARE(SdkCore::onDecodedFrame(3, &pcm, &record), 0);
    QCOMPARE(first.frames, 1);
}

void TestSdkCore::argumentChecks()
{
    DRV_DEV_INFO record;
    record.reset();
    CountingSink sink;
    QCOMPARE(m_core->startRealPlay(nullptr, viewerKey(&sink), 0), -1);
    QCOMPARE(m_core->startRealPlay(&record, nullptr, 0), -1);
    // The stream index may be 0 or 1; 2 is the first value outside.
    QCOMPARE(m_core->startRealPlay(&record, viewerKey(&sink), 2), -1);
    QCOMPARE(m_core->stopRealPlay(nullptr, viewerKey(&sink), 0), -1);
    QCOMPARE(m_core->switchStream(&record, nullptr, 1), -1);
    QCOMPARE(m_core->replaceViewer(&record, viewerKey(&sink), nullptr, 0), -1);
    QCOMPARE(m_core->capturePicture(&record, 0, 0, nullptr), -1);
    // The refused starts above must not have left a port behind in the record.
    QCOMPARE(record.streams[0].playPort, 0);
    QCOMPARE(m_core->startManualRecord(&record, 0, nullptr), -1);
    // A path of 1024 characters, with its terminator on top, is refused rather than shortened.
    QCOMPARE(m_core->startManualRecord(&record, 0, QByteArray(1024, 'a').constData()), -1);
    QCOMPARE(m_core->login(nullptr), -1);
    QCOMPARE(m_core->logout(nullptr), -1);
    QCOMPARE(m_core->setTimeSync(nullptr, 1, 10, 60), -1);
    // Manual recording is not offered by the device library yet: the error
    // comes back and the flag stays clear.
    QVERIFY(m_core->startManualRecord(&record, 0, "/tmp/x.mp4") != 0);
    QCOMPARE(record.streams[0].manualRecording, uint8_t(0));
}

// More jobs than open threads, one of them handing on another: waiting for
// the opener waits for all of them, and none runs on the caller's thread.
void TestSdkCore::openerRunsEveryJobBeforeItIsDone()
{
    StreamOpener opener([] {}, 60000);
    // Starts without permits, so every job that has started holds its thread until the release
    // below. That makes the number of started jobs equal to the number of threads in use.
    QSemaphore gate;
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    std::atomic<int> onCaller{0};
    QThread *const caller = QThread::currentThread();
    const int jobs = 40;
    for (int i = 0; i < jobs; ++i) {
        // Only i is copied. The rest is captured by reference, which holds because waitForDone()
        // returns before these locals go out of scope.
        opener.run([&, i] {
            onCaller += QThread::currentThread() == caller ? 1 : 0;
            ++started;
            gate.acquire();
            // Job 0 queues one more job while it is itself running. It takes no permit, so 40
            // permits are enough for the 41 jobs.
            if (i == 0)
                opener.run([&] { ++finished; });
            ++finished;
        });
    }
    // 32 open threads: the others wait for a free one.
    QTRY_COMPARE(started.load(), 32);
    // All 40 permits are given at once: 32 wake the waiting jobs, and the other eight are ready
    // when the remaining jobs start.
    gate.release(jobs);
    opener.waitForDone();
    QCOMPARE(finished.load(), jobs + 1);
    QCOMPARE(onCaller.load(), 0);
}

// Creates the application object that event delivery needs. The moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSdkCore)
#include "tst_sdkcore.moc"
