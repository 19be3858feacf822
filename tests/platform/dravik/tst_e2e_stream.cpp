// Live streams against devsim, decoded for real by the player library: the
// header comes first, then video and audio that decode to the announced
// picture size; stopping ends every callback; lost and bad streams.
#include "e2e_support.h"
#include "dravik_wire.h"
#include "lumeno.h"

#include <QDeadlineTimer>

#include <atomic>
#include <thread>

using namespace e2e;

namespace {

// What one stream delivered. Filled on the library's thread (and the
// player's decode thread for decoded pictures).
struct Sink {
    // Guards the plain members, which onData() changes while holding it. The atomics can be polled
    // by a test without it.
    std::mutex m;
    QList<int> types;
    QX_StreamHeader header{};
    int headers = 0;
    int video = 0;
    int audio = 0;
    int firstVideoFrameType = -1;
    // Starts below zero so that a first time stamp of 0 does not count as a step back.
    double lastTimeStamp = -1;
    bool timeStampsRise = true;
    void *userSeen = nullptr;
    int port = 0;
    int rejectHeaders = 0;  // answer the first n headers with -2
    std::atomic<int> decoded{0};
    std::atomic<int> pcm{0};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
    std::atomic<int> callbacks{0};
    int inputErrors = 0;

    // The player holds a pointer to this sink for onDecoded(), so it is stopped before the members
    // go away. The port is still 0 if no header was accepted, and then there is nothing to
    // release.
    ~Sink()
    {
        if (port > 0) {
            LM_Stop(port);
            LM_FreePort(port);
        }
    }
};

// Takes no lock on purpose: onData() holds the sink's mutex while it calls into the player, so
// waiting for that mutex here could deadlock.
int onDecoded(int, const YuvFrame *frame, void *user)
{
    auto *s = static_cast<Sink *>(user);
    // Sound is counted and left early so that it never overwrites the picture size.
    if (frame->kind == LM_FRAME_PCM) {
        ++s->pcm;
        return 0;
    }
    // The size is stored before the count goes up, so a test that has seen the count rise can rely
    // on width and height.
    s->width = frame->width;
    s->height = frame->height;
    ++s->decoded;
    return 0;
}

// Records each delivery and passes it on to the player. The first accepted header opens the port;
// media that arrives without a port is counted but not decoded. A return of -2 makes the library
// hand the header over again.
int onData(int64_t, int32_t type, const uint8_t *buffer, uint32_t length, const QX_FrameInfo *info)
{
    auto *s = static_cast<Sink *>(info->user);
    // Counted ahead of the lock and of every early return, so rejected headers are included. The
    // tests compare this number to prove that deliveries have ended.
    ++s->callbacks;
    std::lock_guard<std::mutex> lock(s->m);
    s->types.append(type);
    s->userSeen = info->user;
    if (type == QX_DATA_HEADER) {
        // Must come before the copy below, which reads a whole header from the buffer.
        if (length != sizeof(QX_StreamHeader))
            return -1;
        ++s->headers;
        // Rejecting happens before the header is stored or a port opened, so the next attempt
        // starts from the same state. With rejectHeaders at 2, the first two headers return -2 and
        // the third is taken, leaving headers at 3.
        if (s->rejectHeaders > 0) {
            --s->rejectHeaders;
            return -2;
        }
        std::memcpy(&s->header, buffer, sizeof s->header);
        // A further header on the same sink refreshes the stored copy but does not open a second
        // port.
        if (s->port <= 0) {
            s->port = LM_GetPort();
            if (s->header.hasVideo)
                LM_OpenStream(s->port, &s->header.video, sizeof s->header.video, LM_STREAM_VIDEO, 40);
            if (s->header.hasAudio)
                LM_OpenStream(s->port, &s->header.audio, sizeof s->header.audio, LM_STREAM_AUDIO, 40);
            // Set before LM_Play so that the first decoded picture is already counted.
            LM_SetDecodeCallBack(s->port, &onDecoded, s);
            LM_Play(s->port, 0);
        }
        return 0;
    }
    if (type == QX_DATA_VIDEO) {
        // Has to be tested before the counter goes up, or the first frame's type would never be
        // stored.
        if (s->video == 0)
            s->firstVideoFrameType = info->frameType;
        ++s->video;
        // Equal time stamps pass and only a step back clears the flag: 40, 80, 80 keeps it, 80, 40
        // clears it. Nothing sets it again.
        if (info->timeStamp < s->lastTimeStamp)
            s->timeStampsRise = false;
        s->lastTimeStamp = info->timeStamp;
        if (s->port > 0 && LM_InputVideoData(s->port, buffer, int(length), info->frameType, int(info->timeStamp)) != 0)
            ++s->inputErrors;
    } else if (type == QX_DATA_AUDIO) {
        ++s->audio;
        if (s->port > 0)
            LM_InputAudioData(s->port, buffer, int(length), int(info->timeStamp));
    }
    return 0;
}

}  // namespace

class TestE2eStream : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void streamsDecode_data();
    void streamsDecode();
    void headerIsHandedAgainUntilTaken();
    void stopEndsCallbacks();
    void refusedStreams();
    void lostStreamIsReported();
    void malformedMediaDropsStream();
    void logoutStopsItsStreams();
    void stopWhileStreamOpens();
    void logoutWhileStreamOpens();

private:
    qint64 play(qint64 login, const QString &id, bool plainTarget, int code, int channel, Sink &sink);
    Sim m_sim;
};

// The player library is set up once for the whole run, while init() starts a new simulator for
// each function and data row.
void TestE2eStream::initTestCase()
{
    QCOMPARE(LM_Init(), 0);
}

void TestE2eStream::cleanupTestCase()
{
    LM_Cleanup();
}

void TestE2eStream::init()
{
    QString error;
    QVERIFY2(m_sim.start(&error), qPrintable(error));
}

void TestE2eStream::cleanup()
{
    m_sim.stop();
}

// Returns the stream's handle, or a negative error code. The sink is handed over as a raw pointer
// and must outlive the stream.
qint64 TestE2eStream::play(qint64 login, const QString &id, bool plainTarget, int code, int channel, Sink &sink)
{
    const QByteArray address = m_sim.sim->endpoint(id).address.toLatin1();
    const QByteArray target = plainTarget ? address : "hrx://" + address;
    QX_StreamParam p{};
    p.mediaPort = 554;
    p.one = 1;
    p.streamCode = code;
    // Comes back as info->user in onData(), which has no other way to find its sink.
    p.user = &sink;
    p.channel = channel;
    return QX_Loc_RealPlayEx(login, target.constData(), "admin", "724063", &onData, &p, "");
}

void TestE2eStream::streamsDecode_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("plainTarget");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("camera main") << "cam-1" << false << 0 << -1 << 640 << 360;
    QTest::newRow("camera sub") << "cam-2" << false << 1 << -1 << 320 << 180;
    QTest::newRow("dual-lens second lens") << "cam-3" << false << 0 << 1 << 640 << 360;
    // For a recorder the code holds the channel, counted from 0, in the low byte and the stream
    // above it. Channel 5 is 4, so its sub stream in the next row is (1 << 8) | 4 = 260, plus the
    // flag. The cameras use plain 0 or 1, and the separate channel argument picks the lens.
    QTest::newRow("nvr channel 5 main") << "nvr-1" << false << ((0 << 8) | 4 | QX_STREAM_NVR_CHANNEL) << -1 << 640
                                        << 360;
    QTest::newRow("nvr channel 5 sub") << "nvr-1" << false << ((1 << 8) | 4 | QX_STREAM_NVR_CHANNEL) << -1 << 320
                                       << 180;
}

void TestE2eStream::streamsDecode()
{
    QFETCH(QString, device);
    QFETCH(bool, plainTarget);
    QFETCH(int, code);
    QFETCH(int, channel);
    QFETCH(int, width);
    QFETCH(int, height);
    const qint64 h = m_sim.loggedIn(device);
    QVERIFY(h > 0);
    Sink sink;
    const qint64 s = play(h, device, plainTarget, code, channel, sink);
    QVERIFY2(s > 0, qPrintable(QString::number(s)));
    QVERIFY(s != h);
    QTRY_VERIFY_WITH_TIMEOUT(sink.decoded.load() >= 10, 20000);
    QCOMPARE(sink.width.load(), width);
    QCOMPARE(sink.height.load(), height);
    // Stopped before the plain members are read, so that they no longer change during the checks.
    QCOMPARE(QX_Loc_StopRealPlay(s), QX_OK);

    std::lock_guard<std::mutex> lock(sink.m);
    QCOMPARE(sink.types.first(), int(QX_DATA_HEADER));
    QCOMPARE(sink.headers, 1);
    QCOMPARE(sink.userSeen, static_cast<void *>(&sink));
    QCOMPARE(QByteArray(sink.header.video.codec), QByteArray("H264"));
    QCOMPARE(sink.header.video.width, width);
    QCOMPARE(sink.header.video.height, height);
    QCOMPARE(sink.header.video.frameRate, 25);
    QVERIFY(sink.header.video.keyFrameInterval > 0);
    QCOMPARE(sink.firstVideoFrameType, 1);
    QVERIFY(sink.timeStampsRise);
    QCOMPARE(sink.inputErrors, 0);
    // Sound is optional, so its format is checked only when the header announces it.
    if (sink.header.hasAudio) {
        const QByteArray codec(sink.header.audio.codec);
        QVERIFY2(codec == "G711A" || codec == "G711U", codec.constData());
        QCOMPARE(sink.header.audio.sampleRate, 8000);
    }
}

void TestE2eStream::headerIsHandedAgainUntilTaken()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    Sink sink;
    sink.rejectHeaders = 2;  // as if the caller had not stored the handle yet
    const qint64 s = play(h, "cam-1", false, 0, -1, sink);
    QVERIFY(s > 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.decoded.load() >= 5, 20000);
    QCOMPARE(QX_Loc_StopRealPlay(s), QX_OK);
    std::lock_guard<std::mutex> lock(sink.m);
    // Two rejected headers and the accepted one. No media may come in between, or the sink would
    // have missed the start of the stream.
    QCOMPARE(sink.headers, 3);
    QCOMPARE(sink.types.first(), int(QX_DATA_HEADER));
}

void TestE2eStream::stopEndsCallbacks()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    Sink stopped;
    // The second stream serves as a clock: its progress shows that the library is still delivering
    // while the stopped one must stay silent, which a fixed sleep could not show.
    Sink running;
    const qint64 s1 = play(h, "cam-1", false, 0, -1, stopped);
    const qint64 s2 = play(h, "cam-1", false, 1, -1, running);
    QVERIFY(s1 > 0 && s2 > 0);
    QTRY_VERIFY_WITH_TIMEOUT(stopped.callbacks.load() >= 5, 20000);
    QCOMPARE(QX_Loc_StopRealPlay(s1), QX_OK);
    // Read after the stop has returned, because from then on not a single callback may follow.
    const int atStop = stopped.callbacks.load();
    // Let the other stream run on for a good number of frames.
    const int base = running.callbacks.load();
    QTRY_VERIFY_WITH_TIMEOUT(running.callbacks.load() >= base + 25, 20000);
    QCOMPARE(stopped.callbacks.load(), atStop);
    QCOMPARE(QX_Loc_StopRealPlay(s1), QX_ERR_INVALID_HANDLE);
    QCOMPARE(QX_Loc_StopRealPlay(s2), QX_OK);
    // The device learns of the stop over the network, so its own count may drop a little later.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->status("cam-1").streams, 0, 5000);
}

void TestE2eStream::refusedStreams()
{
    const qint64 h = m_sim.loggedIn("nvr-1");
    QVERIFY(h > 0);
    Sink sink;
    // No channel 20 on an eight-channel recorder.
    const qint64 s = play(h, "nvr-1", false, (0 << 8) | 19 | QX_STREAM_NVR_CHANNEL, -1, sink);
    QVERIFY2(s < 0, qPrintable(QString::number(s)));
    QCOMPARE(sink.callbacks.load(), 0);
    // Not logged in: no stream.
    QCOMPARE(play(987654, "nvr-1", false, 0, -1, sink), int64_t(QX_ERR_INVALID_HANDLE));
    QX_StreamParam p{};
    QCOMPARE(QX_Loc_RealPlayEx(h, nullptr, "admin", "x", &onData, &p, ""), int64_t(QX_ERR_INVALID_ARG));
    QCOMPARE(QX_Loc_RealPlayEx(h, "hrx://x", "admin", "x", &onData, nullptr, ""), int64_t(QX_ERR_INVALID_ARG));
}

void TestE2eStream::lostStreamIsReported()
{
    // Set before the log-in so that both the log-in and the stream are opened under these values.
    QCOMPARE(QX_SetKeepAlive(50, 600), QX_OK);
    const qint64 h = m_sim.loggedIn("cam-2");
    QVERIFY(h > 0);
    Sink sink;
    const qint64 s = play(h, "cam-2", false, 0, -1, sink);
    QVERIFY(s > 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.video >= 3, 20000);
    // The device falls silent without closing anything, so only the missing traffic can reveal the
    // loss. The stream and its log-in each report it under their own handle.
    m_sim.sim->setStalled("cam-2", true);
    QVERIFY(m_sim.waitEvent(s, QX_EV_DISCONNECTED));
    QVERIFY(m_sim.waitEvent(h, QX_EV_DISCONNECTED));
    // A lost stream keeps its handle until the caller stops it, so this still succeeds.
    QCOMPARE(QX_Loc_StopRealPlay(s), QX_OK);
}

void TestE2eStream::malformedMediaDropsStream()
{
    using namespace dravik::wire;
    const qint64 h = m_sim.loggedIn("cam-4");
    QVERIFY(h > 0);
    Sink sink;
    const qint64 s = play(h, "cam-4", false, 0, -1, sink);
    QVERIFY(s > 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.video >= 3, 20000);
    // A media packet whose data length runs past the frame.
    std::vector<uint8_t> payload;
    // The fields written take 1 + 4 + 8 + 4 + 4 = 21 bytes. The last one announces 5000 bytes of
    // data, and none follow.
    Writer(payload).u8(0).i32(1).f64(0).i32(-1).u32(5000);
    const auto frame = buildFrame(MsgType::Media, 0, payload);
    m_sim.sim->sendRaw("cam-4", QByteArray(reinterpret_cast<const char *>(frame.data()), int(frame.size())), true);
    QVERIFY(m_sim.waitEvent(s, QX_EV_PROTOCOL_ERROR));
    // Taken once the error event has been seen. The equal count after the stop shows that nothing
    // more was delivered in between.
    const int after = sink.callbacks.load();
    QVERIFY(after > 0);
    QCOMPARE(QX_Loc_StopRealPlay(s), QX_OK);
    QCOMPARE(sink.callbacks.load(), after);
}

void TestE2eStream::logoutStopsItsStreams()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    Sink sink;
    const qint64 s = play(h, "cam-1", false, 0, -1, sink);
    QVERIFY(s > 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.video >= 3, 20000);
    QCOMPARE(QX_Loc_Logout(h), QX_OK);
    // Read after the log-out has returned, which must already have ended the callbacks of its
    // streams.
    const int atLogout = sink.callbacks.load();
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->status("cam-1").streams, 0, 5000);
    QCOMPARE(sink.callbacks.load(), atLogout);
    // The log-out released the stream's handle too, unlike a lost connection, which leaves it to
    // the caller.
    QCOMPARE(QX_Loc_StopRealPlay(s), QX_ERR_INVALID_HANDLE);
}

// A stop from another thread as soon as the stream can be found: the
// stream's thread already runs and ends, and the opening hands back a
// handle that is gone. The library numbers its handles in order, so the
// stream's is one of the few after its log-in's.
void TestE2eStream::stopWhileStreamOpens()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    Sink sink;
    // 0 means that play() has not returned yet, since handles are positive and errors negative.
    std::atomic<qint64> opened{0};
    std::thread opener([&] { opened = play(h, "cam-1", false, 0, -1, sink); });
    bool stopped = false;
    const QDeadlineTimer deadline(20000);
    // Ends when a stop succeeds, when the opening returns first, or after 20 seconds.
    while (!stopped && opened.load() == 0 && !deadline.hasExpired()) {
        // Starts at h + 1 to leave the log-in's own handle out. Numbers not in use yet are refused
        // and simply tried again on the next round.
        for (qint64 candidate = h + 1; candidate <= h + 4 && !stopped; ++candidate)
            stopped = QX_Loc_StopRealPlay(candidate) == QX_OK;
    }
    // Joined before the first check, because a failing check returns from the function, and
    // destroying a thread that was not joined ends the process.
    opener.join();
    const qint64 s = opened.load();
    // Even when the stop came first, the opening must report a handle and not an error.
    QVERIFY2(s > 0, qPrintable(QString::number(s)));
    if (!stopped)
        QCOMPARE(QX_Loc_StopRealPlay(s), QX_OK); // the opening was quicker
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->status("cam-1").streams, 0, 5000);
    // Whichever side was quicker, the stream has been stopped exactly once by now and its handle
    // is gone.
    QCOMPARE(QX_Loc_StopRealPlay(s), QX_ERR_INVALID_HANDLE);
}

// A log-out while a stream of the log-in waits for the device's answer: the
// opening finds the log-in gone and ends the stream instead of leaving it
// running without an owner.
void TestE2eStream::logoutWhileStreamOpens()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    // Keeps play() waiting for its answer, so the log-out reliably falls into the opening and does
    // not depend on timing.
    m_sim.sim->holdStreamReplies("cam-1", true);
    Sink sink;
    std::atomic<qint64> opened{0};
    std::thread opener([&] { opened = play(h, "cam-1", false, 0, -1, sink); });
    // The request has reached the device, so the opening is past its own check of the log-in.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->streamRequests("cam-1").size(), 1, 10000);
    QCOMPARE(QX_Loc_Logout(h), QX_OK);
    // Released only after the log-out, so the answer finds the log-in already gone.
    m_sim.sim->holdStreamReplies("cam-1", false);
    opener.join();
    QCOMPARE(opened.load(), qint64(QX_ERR_INVALID_HANDLE));
    // The device had accepted the stream, so the library must also close it there and not just
    // return an error.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->status("cam-1").streams, 0, 5000);
}

QTEST_GUILESS_MAIN(TestE2eStream)
#include "tst_e2e_stream.moc"
