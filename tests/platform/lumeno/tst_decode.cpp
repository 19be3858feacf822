// The player library decoding the real H.264 test loop through its ports:
// picture layout and content, back-pressure, stopping, bad input.
#include "lumenotestutil.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <random>
#include <thread>

namespace {

// Plays the generated H.264 loop through real ports and checks pictures, order, back-pressure,
// stopping, reopening, refusals and captures. A typical test opens a port with a Recorder, plays,
// feeds packets, waits for idle and frees the port before it reads the snapshot, so that nothing
// is still being added. Frame counters read from the pixels tie each picture to its packet. Hooks
// in the Recorder hold or stop the decoding from inside a callback, with atomics or a gate shared
// between that thread and the test's. Tests have to free their ports, because one of them counts
// the whole port table.
constexpr int kWaitMs = 60000;

// initTestCase checks that this is not null. When it fails QtTest skips the other tests, which is
// why they use the pointer unchecked.
std::shared_ptr<const devsim::TestVideo> video360()
{
    return devsim::TestVideo::get(640, 360);
}

// Collects the type and value of each event a port reports. The lock is there because the callback
// can come from another thread than the one asking has().
struct Events {
    std::mutex mutex;
    std::vector<std::pair<int, long long>> seen;
    static int callback(int port, int type, long long value, int value2, void* user)
    {
        auto* self = static_cast<Events*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->seen.emplace_back(type, value);
        return 0;
    }
    bool has(int type)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& e : seen) {
            if (e.first == type)
                return true;
        }
        return false;
    }
};

} // namespace

class TestLumenoDecode : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void decodesLoop_data();
    void decodesLoop();
    void fullQueueAnswers33AndRecovers();
    void stopWaitsForRunningCallback();
    void stopFromOwnCallback();
    void decodeOnInputRunsOnTheFeedingThread();
    void decodeOnInputStop_data();
    void decodeOnInputStop();
    void reopenWhilePlaying();
    void badHeaders_data();
    void badHeaders();
    void badPortsAndOrder();
    void corruptPacketsAreSurvived();
    void failingDecoderReportsAbnormalWithHardwareChosen();
    void capture_data();
    void capture();
};

void TestLumenoDecode::initTestCase()
{
    QCOMPARE(LM_Init(), LM_OK);
    QVERIFY(video360());
}

void TestLumenoDecode::cleanupTestCase()
{
    QCOMPARE(LM_Cleanup(), LM_OK);
}

void TestLumenoDecode::decodesLoop_data()
{
    // The thread count also decides how many pictures a row must deliver: with one thread a
    // picture for each packet, with two up to four fewer.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("headerSize");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("hevc");
    QTest::addColumn<int>("kbps"); // 0 the light loop, else the realistic loop at that rate
    QTest::newRow("640x360 LAN block, one thread") << 640 << 360 << 536 << 1 << false << 0;
    QTest::newRow("640x360 platform header, several threads") << 640 << 360 << 316 << 2 << false << 0;
    QTest::newRow("1920x1080 LAN block, several threads") << 1920 << 1080 << 536 << 2 << false << 0;
    QTest::newRow("realistic sub-stream") << 640 << 360 << 536 << 1 << false << 512;
}

void TestLumenoDecode::decodesLoop()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, headerSize);
    QFETCH(int, threads);
    QFETCH(bool, hevc);
    QFETCH(int, kbps);
    auto video = devsim::TestVideo::get(width, height, hevc ? devsim::TestVideo::Codec::H265 : devsim::TestVideo::Codec::H264,
                                        kbps);
    QVERIFY(video);
    if (kbps > 0) {
        // A camera's rate, not the light loop's handful of kilobits.
        const double rate = double(video->measuredBitRate()) / 1000.0;
        // For the 512 kbit/s row this accepts 358.4 to 665.6.
        QVERIFY2(rate > kbps * 0.7 && rate < kbps * 1.3, qPrintable(QString::number(rate)));
    }
    Recorder rec;
    const int port = openVideoPort(*video, headerSize, 40, &rec);
    QVERIFY(port >= 1);
    QCOMPARE(LM_SetDecodeThread(port, threads), LM_OK);
    QCOMPARE(LM_SetHardwareDecode(port, 2), LM_OK);
    QCOMPARE(LM_SetPlayMode(port, 1), LM_OK);
    QCOMPARE(LM_Play(port, 0), LM_OK);
    QCOMPARE(feed(port, *video, 0, video->frameCount()), LM_OK);
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    QCOMPARE(LM_Stop(port), LM_OK);
    QCOMPARE(LM_FreePort(port), LM_OK);

    const auto frames = rec.snapshot();
    // Frame threads may still hold the last pictures when the input ends.
    const int expected = video->frameCount();
    QVERIFY2(int(frames.size()) <= expected && int(frames.size()) >= (threads == 1 ? expected : expected - 4),
             qPrintable(QString::number(frames.size())));
    // Pictures may be missing only at the end: each one present must match the packet with the
    // same index.
    for (size_t i = 0; i < frames.size(); ++i) {
        const SeenFrame& f = frames[i];
        const auto& packet = video->packets()[i];
        QCOMPARE(f.kind, LM_FRAME_YUV420);
        QCOMPARE(f.width, width);
        QCOMPARE(f.height, height);
        // Three planes, chroma at half size.
        QVERIFY(f.lineSize[0] >= width);
        QVERIFY(f.lineSize[1] >= width / 2 && f.lineSize[2] >= width / 2);
        QVERIFY(f.planesSet[0] && f.planesSet[1] && f.planesSet[2] && !f.planesSet[3]);
        // The frame number comes from the port and the counter from the pixels. Both matching
        // rules out a lost, doubled or reordered picture.
        QCOMPARE(f.frameNumber, int(i));
        QCOMPARE(f.counter, packet.index);
        QCOMPARE(f.timeStamp, int(packet.ptsMs));
        QCOMPARE(f.keyFrame != 0, packet.key);
        // Lossy coding shifts the marker's colour a little, hence a tolerance of 12 per component.
        QVERIFY2(std::abs(f.markerY - devsim::TestVideo::kMarkerY) <= 12 && std::abs(f.markerU - devsim::TestVideo::kMarkerU) <= 12
                     && std::abs(f.markerV - devsim::TestVideo::kMarkerV) <= 12,
                 qPrintable(QString("frame %1 marker %2 %3 %4").arg(i).arg(f.markerY).arg(f.markerU).arg(f.markerV)));
    }
}

void TestLumenoDecode::fullQueueAnswers33AndRecovers()
{
    auto video = video360();
    Recorder rec;
    // A depth of 10 is small enough to be filled on purpose.
    const int port = openVideoPort(*video, 536, 10, &rec);
    QVERIFY(port >= 1);
    const auto& packets = video->packets();
    // A single attempt without the retry in feed, so that the refusal itself can be seen.
    auto put = [&](int i) {
        const auto& p = packets[size_t(i)];
        return LM_InputVideoData(port, p.data.data(), int(p.data.size()), 0, int(p.ptsMs));
    };
    // Not playing yet: the queue takes exactly its depth.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(put(i), LM_OK);
    QCOMPARE(put(10), LM_ERR_BUFFER_FULL);

    // Playing, with the consumer held up inside its callback.
    std::mutex gateMutex;
    std::condition_variable gateCv;
    bool gateOpen = false;
    // Holds the decoding inside the callback until the gate opens. The wait is timed, so a test
    // that fails before opening the gate doesn't hang for ever.
    rec.hook = [&](const YuvFrame*) {
        std::unique_lock<std::mutex> lock(gateMutex);
        gateCv.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&]() { return gateOpen; });
    };
    QCOMPARE(LM_Play(port, 0), LM_OK);
    int next = 10;
    int refused = 0;
    // Packets the decoder took before it was held up have freed some places, so a few more may go
    // in. The limit of 40 ends the loop if no refusal comes, and a refused packet leaves next
    // where it is.
    while (refused == 0 && next < 40) {
        const int r = put(next);
        if (r == LM_ERR_BUFFER_FULL)
            ++refused;
        else if (r == LM_OK)
            ++next;
        else
            QFAIL("unexpected input result");
    }
    QCOMPARE(refused, 1);
    {
        // The flag changes under the mutex, so a callback that has just tested it can't fall
        // asleep after the notification and miss it.
        std::lock_guard<std::mutex> lock(gateMutex);
        gateOpen = true;
    }
    gateCv.notify_all();
    // Recovery: the refused packet and the rest go in once the queue drains.
    QCOMPARE(feed(port, *video, next, video->frameCount() - next), LM_OK);
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    LM_FreePort(port);
    const auto frames = rec.snapshot();
    QCOMPARE(int(frames.size()), video->frameCount());
    // Packet next was refused once and then fed again; had the refused attempt been queued all the
    // same, its counter would appear twice here.
    for (size_t i = 0; i < frames.size(); ++i)
        QCOMPARE(frames[i].counter, int(i));
}

void TestLumenoDecode::stopWaitsForRunningCallback()
{
    auto video = video360();
    Recorder rec;
    const int port = openVideoPort(*video, 536, 40, &rec);
    QVERIFY(port >= 1);
    // The two counters enclose the hook's work, so they are equal only when no callback is inside
    // it.
    std::atomic<int> entered{0}, finished{0};
    std::atomic<bool> stopCalled{false};
    rec.hook = [&](const YuvFrame*) {
        ++entered;
        // A slow consumer: it is still working when the stop comes.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        // Keeps the callback busy until the stop is on its way, and the sleep after it for another
        // 150 ms, so that LM_Stop meets a running callback. The deadline ends the wait if the test
        // fails first.
        while (!stopCalled && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ++finished;
    };
    QCOMPARE(LM_Play(port, 0), LM_OK);
    QCOMPARE(feed(port, *video, 0, 30), LM_OK);
    // Stopping earlier could find no callback running and prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(entered.load() >= 1, kWaitMs);

    // Has to come before LM_Stop, which waits for the callback while the callback waits for this
    // flag. The other way round both would sit there until the hook's deadline.
    stopCalled = true;
    QCOMPARE(LM_Stop(port), LM_OK);
    // The callback that was running has returned, and none began after it.
    QCOMPARE(finished.load(), entered.load());
    const int atStop = entered.load();
    QCOMPARE(LM_InputVideoData(port, video->packets()[30].data.data(), int(video->packets()[30].data.size()), 0, 0),
             LM_ERR_STATE);

    // Let another port decode a whole loop: a late callback of the stopped
    // port would have come by then.
    Recorder other;
    const int port2 = openVideoPort(*video, 536, 40, &other);
    QVERIFY(port2 >= 1);
    QCOMPARE(LM_Play(port2, 0), LM_OK);
    QCOMPARE(feed(port2, *video, 0, video->frameCount()), LM_OK);
    QCOMPARE(LM_WaitIdle(port2, kWaitMs), LM_OK);
    QCOMPARE(int(other.count()), video->frameCount());
    QCOMPARE(entered.load(), atStop);
    // The Recorder adds a frame after its hook, so this also shows that the interrupted callback
    // ran to its end.
    QCOMPARE(int(rec.count()), atStop);

    // The port plays again after a stop, from the next key frame.
    rec.hook = nullptr;
    QCOMPARE(LM_Play(port, 0), LM_OK);
    // Packets 25 to 49 go in, starting at a key frame, so 25 more pictures must come and the last
    // one shows counter 49.
    QCOMPARE(feed(port, *video, 25, 25), LM_OK);
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    QCOMPARE(int(rec.count()), atStop + 25);
    QCOMPARE(rec.snapshot().back().counter, 49);
    LM_FreePort(port);
    LM_FreePort(port2);
}

// A stop from inside the callback can't wait for that same callback to return. It must come back
// without a deadlock and still keep further frames from being delivered.
void TestLumenoDecode::stopFromOwnCallback()
{
    auto video = video360();
    Recorder rec;
    const int port = openVideoPort(*video, 536, 40, &rec);
    QVERIFY(port >= 1);
    rec.hook = [&](const YuvFrame*) { LM_Stop(port); };
    // Fed before playing, so that nine more packets are waiting when the first callback stops the
    // port; the final count of 1 shows that they were dropped.
    QCOMPARE(feed(port, *video, 0, 10), LM_OK);
    QCOMPARE(LM_Play(port, 0), LM_OK);
    QVERIFY(rec.waitFor(1));
    // Polled, so the test doesn't depend on how soon after the callback the port begins to refuse
    // input.
    QTRY_COMPARE_WITH_TIMEOUT(LM_InputVideoData(port, video->packets()[1].data.data(),
                                                int(video->packets()[1].data.size()), 0, 0),
                              int(LM_ERR_STATE), kWaitMs);
    QCOMPARE(LM_FreePort(port), LM_OK);
    QCOMPARE(int(rec.count()), 1);
}

void TestLumenoDecode::decodeOnInputRunsOnTheFeedingThread()
{
    auto video = video360();
    Recorder rec;
    const int port = openVideoPort(*video, 536, 40, &rec);
    QVERIFY(port >= 1);
    QCOMPARE(LM_SetDecodeThread(port, 1), LM_OK);
    QCOMPARE(LM_SetDecodeOnInput(port, 2), LM_ERR_PARAM);
    QCOMPARE(LM_SetDecodeOnInput(port, 1), LM_OK);
    std::atomic<bool> otherThread{false};
    // The test's own thread does all the feeding, so callbacks must report this id.
    const auto feeder = std::this_thread::get_id();
    rec.hook = [&](const YuvFrame*) {
        if (std::this_thread::get_id() != feeder)
            otherThread = true;
    };
    // Input before playing waits in the queue and goes with the first
    // packet after LM_Play.
    QCOMPARE(feed(port, *video, 0, 5), LM_OK);
    QCOMPARE(int(rec.count()), 0);
    QCOMPARE(LM_Play(port, 0), LM_OK);
    // Playing alone decodes nothing in this mode; the queued packets wait for the next input call.
    QCOMPARE(int(rec.count()), 0);
    for (int i = 5; i < video->frameCount(); ++i) {
        QCOMPARE(feed(port, *video, i, 1), LM_OK);
        // One decoding thread has no picture delay: each packet's picture
        // has been delivered when its input call returns.
        QCOMPARE(int(rec.count()), i + 1);
    }
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    QCOMPARE(LM_FreePort(port), LM_OK);
    // Read after the port is freed, when no callback can set it any more.
    QVERIFY(!otherThread);
    const auto frames = rec.snapshot();
    for (size_t i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i].counter, int(i));
        QCOMPARE(frames[i].timeStamp, int(video->packets()[i].ptsMs));
    }
}

void TestLumenoDecode::decodeOnInputStop_data()
{
    QTest::addColumn<bool>("fromCallback");
    QTest::newRow("from another thread during a callback") << false;
    QTest::newRow("from the port's own callback") << true;
}

void TestLumenoDecode::decodeOnInputStop()
{
    QFETCH(bool, fromCallback);
    auto video = video360();
    Recorder rec;
    const int port = openVideoPort(*video, 536, 40, &rec);
    QVERIFY(port >= 1);
    QCOMPARE(LM_SetDecodeOnInput(port, 1), LM_OK);
    QCOMPARE(LM_Play(port, 0), LM_OK);
    std::atomic<int> entered{0}, finished{0};
    std::atomic<bool> stopCalled{false};
    std::atomic<int> stopResult{1};
    rec.hook = [&](const YuvFrame*) {
        ++entered;
        // Covers both ways to stop: here the callback stops its own port, in the other case it
        // stays busy until the test's thread has asked for the stop.
        if (fromCallback) {
            stopResult = LM_Stop(port);
        } else {
            // A slow consumer, still working when the stop comes.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
            while (!stopCalled && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        ++finished;
    };
    std::atomic<int> feedResult{1};
    // In this mode the callback runs inside the input call and blocks whoever feeds. A thread of
    // its own does that, which leaves the test free to call LM_Stop.
    std::thread feeder([&] { feedResult = feed(port, *video, 0, 10); });
    if (!fromCallback) {
        QTRY_VERIFY_WITH_TIMEOUT(entered.load() >= 1, kWaitMs);
        // Set ahead of the stop, since the callback waits for the flag and LM_Stop for the
        // callback.
        stopCalled = true;
        QCOMPARE(LM_Stop(port), LM_OK);
        // The callback that was running has returned.
        QCOMPARE(finished.load(), entered.load());
    }
    // The feeder has to end before its result is read and before the port and the locals it refers
    // to go away.
    feeder.join();
    if (fromCallback)
        QCOMPARE(stopResult.load(), int(LM_OK));
    // Ten packets were to be fed, but the stop during the first picture makes the input fail and
    // ends the feed. Hence exactly one callback was entered and finished.
    QCOMPARE(feedResult.load(), int(LM_ERR_STATE));
    QCOMPARE(entered.load(), 1);
    QCOMPARE(finished.load(), 1);
    QCOMPARE(LM_InputVideoData(port, video->packets()[1].data.data(), int(video->packets()[1].data.size()), 0, 0),
             LM_ERR_STATE);
    QCOMPARE(LM_FreePort(port), LM_OK);
    QCOMPARE(int(rec.count()), 1);
}

void TestLumenoDecode::reopenWhilePlaying()
{
    auto small = video360();
    auto big = devsim::TestVideo::get(1920, 1080);
    QVERIFY(big);
    Recorder rec;
    Events events;
    const int port = openVideoPort(*small, 536, 40, &rec);
    QVERIFY(port >= 1);
    QCOMPARE(LM_SetEventCallBack(port, &Events::callback, &events), LM_OK);
    QCOMPARE(LM_Play(port, 0), LM_OK);
    QCOMPARE(feed(port, *small, 0, 10), LM_OK);
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);

    // A new header on the same port (the device's stream changed): decoding
    // goes on without another LM_Play.
    StreamVideoBlock block;
    big->fillVideoBlock(&block);
    QCOMPARE(LM_OpenStream(port, &block, sizeof(block), LM_STREAM_VIDEO, 40), LM_OK);
    // The new stream begins with its own packet 0, so its decoding doesn't depend on anything from
    // the old one.
    QCOMPARE(feed(port, *big, 0, 10), LM_OK);
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    LM_FreePort(port);

    const auto frames = rec.snapshot();
    QCOMPARE(int(frames.size()), 20);
    // Ten pictures come from each stream: index 9 is the last small one, 10 the first large one,
    // and 19 shows the large loop's counter 9.
    QCOMPARE(frames[9].width, 640);
    QCOMPARE(frames[10].width, 1920);
    QCOMPARE(frames[10].height, 1080);
    QCOMPARE(frames[19].counter, 9);
}

void TestLumenoDecode::badHeaders_data()
{
    // Each row describes one header. The sizeDelta is added to the header's true size, so -1 on
    // the LAN video block announces 535 bytes, and kind is the stream type passed to
    // LM_OpenStream.
    QTest::addColumn<int>("form");      // 0 LAN video block, 1 platform video header, 2 LAN audio block, 3 platform audio
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("a");          // width or sample rate
    QTest::addColumn<int>("b");          // height or channels
    QTest::addColumn<int>("extraLength");
    QTest::addColumn<int>("sizeDelta");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected");

    QTest::newRow("H.264 accepted") << 0 << "H264" << 640 << 360 << 36 << 0 << 0 << int(LM_OK);
    QTest::newRow("lower-case hevc accepted") << 1 << "hevc" << 1280 << 720 << 0 << 0 << 0 << int(LM_OK);
    // A size of 0 x 0 is allowed, unlike a negative or absurd one.
    QTest::newRow("unknown size 0x0 accepted") << 0 << "h265" << 0 << 0 << 0 << 0 << 0 << int(LM_OK);
    QTest::newRow("unknown video codec") << 0 << "MJPEG" << 640 << 360 << 0 << 0 << 0 << int(LM_ERR_CODEC);
    QTest::newRow("empty codec name") << 1 << "" << 640 << 360 << 0 << 0 << 0 << int(LM_ERR_CODEC);
    // The 32 characters are copied without a terminating zero, so reading the name must stop at
    // the end of its field.
    QTest::newRow("unterminated codec name") << 0 << QString(32, 'H') << 640 << 360 << 0 << 0 << 0 << int(LM_ERR_CODEC);
    QTest::newRow("audio codec as video") << 0 << "G711A" << 640 << 360 << 0 << 0 << 0 << int(LM_ERR_CODEC);
    QTest::newRow("negative width") << 0 << "H264" << -640 << 360 << 0 << 0 << 0 << int(LM_ERR_HEADER);
    QTest::newRow("absurd height") << 1 << "H264" << 640 << 100000 << 0 << 0 << 0 << int(LM_ERR_HEADER);
    QTest::newRow("negative extra data length") << 0 << "H264" << 640 << 360 << -1 << 0 << 0 << int(LM_ERR_HEADER);
    // Unlike a negative length, one that is too large is not refused.
    QTest::newRow("extra data length above field is cut") << 1 << "H264" << 640 << 360 << 5000 << 0 << 0 << int(LM_OK);
    QTest::newRow("video block one byte short") << 0 << "H264" << 640 << 360 << 0 << -1 << 0 << int(LM_ERR_HEADER);
    QTest::newRow("video block as audio") << 0 << "H264" << 640 << 360 << 0 << 0 << 1 << int(LM_ERR_HEADER);
    // An unknown stream kind is a wrong argument, while a known kind that doesn't fit the header
    // counts as a wrong header.
    QTest::newRow("stream kind 7") << 0 << "H264" << 640 << 360 << 0 << 0 << 7 << int(LM_ERR_PARAM);
    QTest::newRow("G.711 A-law accepted") << 2 << "G711A" << 8000 << 1 << 0 << 0 << 1 << int(LM_OK);
    QTest::newRow("AAC platform accepted") << 3 << "aac" << 16000 << 2 << 0 << 0 << 1 << int(LM_OK);
    QTest::newRow("PCM accepted") << 2 << "PCM" << 8000 << 1 << 0 << 0 << 1 << int(LM_OK);
    QTest::newRow("unknown audio codec") << 3 << "OPUS" << 48000 << 2 << 0 << 0 << 1 << int(LM_ERR_CODEC);
    QTest::newRow("video codec as audio") << 2 << "H264" << 8000 << 1 << 0 << 0 << 1 << int(LM_ERR_CODEC);
    QTest::newRow("sample rate 0") << 2 << "G711U" << 0 << 1 << 0 << 0 << 1 << int(LM_ERR_HEADER);
    QTest::newRow("absurd channels") << 3 << "G711A" << 8000 << 200 << 0 << 0 << 1 << int(LM_ERR_HEADER);
    QTest::newRow("audio header one byte long") << 3 << "G711A" << 8000 << 1 << 0 << 1 << 1 << int(LM_ERR_HEADER);
}

// Writes one header form into raw bytes, opens a fresh port with it and compares the result, then
// opens a good stream on the same port.
void TestLumenoDecode::badHeaders()
{
    QFETCH(int, form);
    QFETCH(QString, codec);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, extraLength);
    QFETCH(int, sizeDelta);
    QFETCH(int, kind);
    QFETCH(int, expected);

    // Larger than any of the four headers, so a size one byte too long still lies within the
    // buffer. The zeros also end codec names shorter than 32 characters.
    std::vector<uint8_t> bytes(2048, 0);
    int size = 0;
    const QByteArray name = codec.toLatin1();
    switch (form) {
    case 0: {
        auto* h = reinterpret_cast<StreamVideoBlock*>(bytes.data());
        std::memcpy(h->codec, name.constData(), size_t(std::min<int>(name.size(), 32)));
        h->width = a;
        h->height = b;
        h->frameRate = 25;
        h->extraDataLength = extraLength;
        size = sizeof(*h);
        break;
    }
    case 1: {
        auto* h = reinterpret_cast<PlayerVideoHeader*>(bytes.data());
        std::memcpy(h->codec, name.constData(), size_t(std::min<int>(name.size(), 32)));
        h->width = a;
        h->height = b;
        h->extraDataLength = extraLength;
        size = sizeof(*h);
        break;
    }
    case 2: {
        auto* h = reinterpret_cast<StreamAudioBlock*>(bytes.data());
        std::memcpy(h->codec, name.constData(), size_t(std::min<int>(name.size(), 32)));
        h->sampleRate = a;
        h->channels = b;
        h->sampleBits = 16;
        size = sizeof(*h);
        break;
    }
    default: {
        auto* h = reinterpret_cast<PlayerAudioHeader*>(bytes.data());
        std::memcpy(h->codec, name.constData(), size_t(std::min<int>(name.size(), 32)));
        h->sampleRate = a;
        h->channels = b;
        h->sampleBits = 16;
        size = sizeof(*h);
        break;
    }
    }
    const int port = LM_GetPort();
    QVERIFY(port >= 1);
    QCOMPARE(LM_OpenStream(port, bytes.data(), size + sizeDelta, kind, 40), expected);
    // A refused header leaves the port usable for a good one.
    StreamVideoBlock good;
    video360()->fillVideoBlock(&good);
    QCOMPARE(LM_OpenStream(port, &good, sizeof(good), LM_STREAM_VIDEO, 40), LM_OK);
    QCOMPARE(LM_FreePort(port), LM_OK);
}

void TestLumenoDecode::badPortsAndOrder()
{
    auto video = video360();
    StreamVideoBlock block;
    video->fillVideoBlock(&block);
    const auto& pkt = video->packets()[0].data;
    Recorder rec;

    // Zero, a negative number, the first one above the range and one far beyond it.
    for (int bad : {0, -1, LM_MAX_PORT + 1, 1 << 30}) {
        QCOMPARE(LM_OpenStream(bad, &block, sizeof(block), LM_STREAM_VIDEO, 40), LM_ERR_PORT);
        QCOMPARE(LM_InputVideoData(bad, pkt.data(), int(pkt.size()), 1, 0), LM_ERR_PORT);
        QCOMPARE(LM_Play(bad, 0), LM_ERR_PORT);
        QCOMPARE(LM_Stop(bad), LM_ERR_PORT);
        QCOMPARE(LM_FreePort(bad), LM_ERR_PORT);
        QCOMPARE(LM_SetDecodeCallBack(bad, &Recorder::callback, &rec), LM_ERR_PORT);
    }

    const int port = LM_GetPort();
    QVERIFY(port >= 1);
    // Data and play before the header.
    QCOMPARE(LM_InputVideoData(port, pkt.data(), int(pkt.size()), 1, 0), LM_ERR_STATE);
    // The bytes are video data, but that doesn't matter: the port has no stream yet and must
    // refuse before looking at them.
    QCOMPARE(LM_InputAudioData(port, pkt.data(), 10, 0), LM_ERR_STATE);
    QCOMPARE(LM_Play(port, 0), LM_ERR_STATE);
    QCOMPARE(LM_OpenStream(port, nullptr, 536, LM_STREAM_VIDEO, 40), LM_ERR_PARAM);
    // Header and kind are good here, so the negative buffer count alone is refused; the next call
    // differs only in that count.
    QCOMPARE(LM_OpenStream(port, &block, sizeof(block), LM_STREAM_VIDEO, -1), LM_ERR_PARAM);
    QCOMPARE(LM_OpenStream(port, &block, sizeof(block), LM_STREAM_VIDEO, 40), LM_OK);
    // Audio data while only video is open.
    QCOMPARE(LM_InputAudioData(port, pkt.data(), 10, 0), LM_ERR_STATE);
    QCOMPARE(LM_InputVideoData(port, nullptr, 10, 1, 0), LM_ERR_PARAM);
    QCOMPARE(LM_InputVideoData(port, pkt.data(), 0, 1, 0), LM_ERR_PARAM);
    QCOMPARE(LM_InputVideoData(port, pkt.data(), -5, 1, 0), LM_ERR_PARAM);
    QCOMPARE(LM_SetHardwareDecode(port, 3), LM_ERR_PARAM);
    QCOMPARE(LM_SetDecodeThread(port, 0), LM_ERR_PARAM);
    QCOMPARE(LM_SetPlayMode(port, -1), LM_ERR_PARAM);
    // The stream is open but nothing has been decoded, so there is no picture to write.
    QCOMPARE(LM_CapturePicture(port, "/tmp/none.bmp", 2, 1), LM_ERR_NO_PICTURE);
    QCOMPARE(LM_FreePort(port), LM_OK);
    // Freed: every call is refused, twice freeing included.
    QCOMPARE(LM_FreePort(port), LM_ERR_PORT);
    QCOMPARE(LM_InputVideoData(port, pkt.data(), int(pkt.size()), 1, 0), LM_ERR_PORT);
    QCOMPARE(LM_Play(port, 0), LM_ERR_PORT);
    QCOMPARE(LM_Stop(port), LM_ERR_PORT);

    // Every port can be taken once, never 0, then the table is full.
    std::vector<int> taken;
    for (;;) {
        const int p = LM_GetPort();
        if (p < 0) {
            QCOMPARE(p, LM_ERR_NO_PORT);
            break;
        }
        QVERIFY(p >= 1 && p <= LM_MAX_PORT);
        taken.push_back(p);
        // Ends the loop if the library should keep handing out ports without limit.
        QVERIFY(taken.size() <= size_t(LM_MAX_PORT));
    }
    // Holds only if the tests before this one gave back all of their ports.
    QCOMPARE(int(taken.size()), LM_MAX_PORT);
    std::sort(taken.begin(), taken.end());
    // After sorting, a port handed out twice would stand next to itself.
    QVERIFY(std::adjacent_find(taken.begin(), taken.end()) == taken.end());
    // The later tests need free ports again.
    for (int p : taken)
        QCOMPARE(LM_FreePort(p), LM_OK);
}

void TestLumenoDecode::corruptPacketsAreSurvived()
{
    auto video = video360();
    Recorder rec;
    // Codec data in the header that does not parse: the in-band parameter
    // sets of the key frames must carry the stream.
    StreamVideoBlock block;
    video->fillVideoBlock(&block);
    // The fixed seed makes each run use the same damaged data.
    std::mt19937 rng(1234);
    for (int i = 4; i < block.extraDataLength; ++i)
        block.extraData[i] = uint8_t(rng());
    const int port = LM_GetPort();
    QVERIFY(port >= 1);
    // The 4 + 20 + 24 = 48 bad packets fit into a queue of 200 together, so each push can be
    // expected to succeed at once.
    QCOMPARE(LM_OpenStream(port, &block, sizeof(block), LM_STREAM_VIDEO, 200), LM_OK);
    QCOMPARE(LM_SetDecodeCallBack(port, &Recorder::callback, &rec), LM_OK);
    QCOMPARE(LM_Play(port, 0), LM_OK);

    auto push = [&](const std::vector<uint8_t>& bytes) {
        return LM_InputVideoData(port, bytes.data(), int(bytes.size()), 0, 0);
    };
    const auto& key = video->packets()[0].data;
    std::vector<std::vector<uint8_t>> bad;
    bad.emplace_back(key.begin(), key.begin() + key.size() / 3);      // truncated key frame
    bad.emplace_back(std::vector<uint8_t>{0, 0, 1});                   // bare start code
    bad.emplace_back(std::vector<uint8_t>{0, 0, 0, 1, 0x65});          // IDR slice without body
    bad.emplace_back(std::vector<uint8_t>(4096, 0));                    // zeros
    for (int n = 0; n < 20; ++n) {                                      // noise behind start codes
        // Sizes run from 200 to 200 + 19 * 997 = 19143 bytes.
        std::vector<uint8_t> noise(size_t(200 + n * 997));
        for (auto& x : noise)
            x = uint8_t(rng());
        // Even packets claim to be an IDR slice (0x65), odd ones a sequence parameter set (0x67),
        // so both ways into the decoder get noise.
        noise[0] = 0, noise[1] = 0, noise[2] = 1, noise[3] = uint8_t(n % 2 ? 0x67 : 0x65);
        bad.push_back(noise);
    }
    for (int n = 1; n < 25; ++n) {                                      // flipped bits in real frames
        std::vector<uint8_t> p = video->packets()[size_t(n)].data;
        // The first five bytes stay as they are, so the damage falls into the data behind them.
        // Eight flips are made, and two may hit the same bit.
        for (int k = 0; k < 8; ++k)
            p[5 + rng() % (p.size() - 5)] ^= uint8_t(1u << (rng() % 8));
        bad.push_back(p);
    }
    // Input checks the arguments and the size but not the content, so broken data is accepted here
    // and fails only in decoding.
    for (const auto& b : bad)
        QCOMPARE(push(b), LM_OK);
    std::vector<uint8_t> huge(LM_MAX_PACKET_BYTES + 1, 0);
    // One byte above the limit is refused at once and never reaches the queue.
    QCOMPARE(push(huge), LM_ERR_PARAM);
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);

    // The clean stream decodes correctly again from its next key frame.
    const size_t before = rec.count();
    QCOMPARE(feed(port, *video, 25, 50), LM_OK);
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    LM_FreePort(port);
    const auto frames = rec.snapshot();
    // More than 50 new pictures are allowed. Only the last 50 are checked, so leftovers of the
    // damaged input may come before them.
    QVERIFY(frames.size() >= before + 50);
    for (size_t i = frames.size() - 50; i < frames.size(); ++i) {
        QCOMPARE(frames[i].width, 640);
        // Counts from the start of the last 50: the first of them must show 25, the last 74.
        QCOMPARE(frames[i].counter, int(25 + i - (frames.size() - 50)));
    }
}

// The same undecodable input runs with two hardware settings. Both must report decode errors, but
// only setting 1 also reports the abnormal decode thread.
void TestLumenoDecode::failingDecoderReportsAbnormalWithHardwareChosen()
{
    auto video = video360();
    for (int hardware : {2, 1}) {
        Events events;
        // No parameter sets anywhere: no slice can be decoded.
        StreamVideoBlock block;
        video->fillVideoBlock(&block);
        // Drops the codec data of the header; the noise packets below begin as IDR slices, so the
        // decoder isn't given valid parameter sets in-band either.
        block.extraDataLength = 0;
        const int port = LM_GetPort();
        QVERIFY(port >= 1);
        QCOMPARE(LM_OpenStream(port, &block, sizeof(block), LM_STREAM_VIDEO, 200), LM_OK);
        QCOMPARE(LM_SetHardwareDecode(port, hardware), LM_OK);
        QCOMPARE(LM_SetEventCallBack(port, &Events::callback, &events), LM_OK);
        QCOMPARE(LM_Play(port, 0), LM_OK);
        std::mt19937 rng(99);
        // The 80 packets stay below the queue depth of 200, so no input call has to be repeated.
        for (int n = 0; n < 80; ++n) {
            std::vector<uint8_t> noise(600);
            for (auto& x : noise)
                x = uint8_t(rng());
            noise[0] = 0, noise[1] = 0, noise[2] = 1, noise[3] = 0x65;
            QCOMPARE(LM_InputVideoData(port, noise.data(), int(noise.size()), 1, n * 40), LM_OK);
        }
        QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
        // Freed before the events are judged, and before the collector the port points to goes out
        // of scope.
        QCOMPARE(LM_FreePort(port), LM_OK);
        QVERIFY(events.has(LM_EVENT_DECODE_ERROR));
        QCOMPARE(events.has(LM_EVENT_VIDEO_DECODE_THREAD_ABNORMAL), hardware == 1);
    }
}

void TestLumenoDecode::capture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("imageFormat");
    // A known extension wins over the format code. Code 1 means JPEG and 2 BMP for a name without
    // one, yet shot.bmp with code 1 has to become a BMP.
    QTest::newRow("bmp by extension") << "shot.bmp" << 1 << QByteArray("BMP");
    // The upper-case extension shows that case must not matter.
    QTest::newRow("jpeg by extension") << "shot.JPG" << 2 << QByteArray("JPEG");
    QTest::newRow("png by extension") << "shot.png" << 1 << QByteArray("PNG");
    QTest::newRow("jpeg by format code") << "shot" << 1 << QByteArray("JPEG");
    QTest::newRow("bmp by format code") << "shot" << 2 << QByteArray("BMP");
}

void TestLumenoDecode::capture()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(QByteArray, imageFormat);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto video = video360();
    Recorder rec;
    const int port = openVideoPort(*video, 536, 40, &rec);
    QVERIFY(port >= 1);
    QCOMPARE(LM_Play(port, 0), LM_OK);
    QCOMPARE(feed(port, *video, 0, 20), LM_OK);
    QCOMPARE(LM_WaitIdle(port, kWaitMs), LM_OK);
    const QString path = dir.filePath(name);
    QCOMPARE(LM_CapturePicture(port, path.toLocal8Bit().constData(), format, 0), LM_OK);
    // Missing folders are not created; the capture fails with a file error instead.
    QCOMPARE(LM_CapturePicture(port, dir.filePath("no/such/dir.bmp").toLocal8Bit().constData(), 2, 0),
             LM_ERR_FILE);
    // A folder as the target: a file named after the time goes into it.
    QTemporaryDir folder;
    QCOMPARE(LM_CapturePicture(port, folder.path().toLocal8Bit().constData(), format, 0), LM_OK);
    // The test doesn't know the chosen name, so it lists the fresh folder, which must hold exactly
    // one file.
    const QStringList made = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(made.size(), 1);
    QVERIFY(QImage(folder.filePath(made.first())).size() == QSize(640, 360));
    LM_FreePort(port);

    QImage image;
    QVERIFY(image.load(path, imageFormat.constData()));
    QCOMPARE(image.size(), QSize(640, 360));
    // Packets 0 to 19 were fed, so the captured picture is number 19 and the marker has to be
    // where that frame puts it.
    const auto m = video->marker(19);
    const QColor c = image.pixelColor(m.centreX(), m.centreY());
    // The marker must read as red. Its centre is sampled, away from edges blurred by video and
    // JPEG coding, and the wide limits leave room for both losses.
    QVERIFY2(c.red() > 200 && c.green() < 60 && c.blue() < 60, qPrintable(c.name()));
}

QTEST_GUILESS_MAIN(TestLumenoDecode)
#include "tst_decode.moc"
