// Recordings of devices against devsim: replays with their controls and
// verdicts, record searches, downloads into record files and manual
// recording of live streams.
#include "e2e_support.h"
#include "recordtestutil.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

using namespace e2e;

namespace {

// One day for the whole run: a run across midnight keeps asking for the same day.
const QDate kToday = QDate::currentDate();

// A limit and not a delay: the waits end as soon as their condition holds. It leaves room for slow
// machines.
constexpr int kWaitMs = 30000;
// A bit mask of record types to replay. Bit 8 stands for the move recordings, as
// maskSkipsMinutes_data() uses it.
constexpr int kAllTypes = 0x17CD;
// 08:00 in milliseconds after midnight, 28,800,000, the unit of the replay's time stamps. LL makes
// the product 64-bit.
constexpr qint64 kMs8 = 8LL * 3600 * 1000;

// What is kept of a delivered frame. The payload is not stored; ts is in milliseconds after
// midnight, and key is 1 for a key frame.
struct Frame {
    int type;
    int channel;
    double ts;
    int key;
};

// Everything the replay callback delivered, per log-in handle.
struct ReplaySink {
    // Guards the frames, the counter and the decoder, which the callback uses while the test
    // function polls.
    std::mutex m;
    QList<QPair<qint64, Frame>> frames;
    int decoded = 0;
    AVCodecContext *decoder = nullptr;

    ReplaySink()
    {
        decoder = avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264));
        avcodec_open2(decoder, nullptr, nullptr);
    }
    ~ReplaySink() { avcodec_free_context(&decoder); }

    // A static function, because the library takes a plain function pointer. The sink given at
    // registration comes back through info->user.
    static int callback(int64_t handle, int32_t type, const uint8_t *data, uint32_t length, const QX_FrameInfo *info)
    {
        auto *self = static_cast<ReplaySink *>(info->user);
        std::lock_guard<std::mutex> lock(self->m);
        // Appended before the channel is compared, so frames.first() exists even on the very first
        // call.
        self->frames.append({handle, Frame{type, info->channel, info->timeStamp, info->frameType}});
        // Frames of one log-in's first channel go through a real decoder.
        if (type == QX_DATA_VIDEO && info->channel == self->frames.first().second.channel) {
            AVPacket *p = av_packet_alloc();
            // The decoder needs padding behind the data, which av_new_packet() provides and the
            // callback's buffer does not promise. Hence the copy.
            av_new_packet(p, int(length));
            std::memcpy(p->data, data, length);
            if (avcodec_send_packet(self->decoder, p) == 0) {
                AVFrame *f = av_frame_alloc();
                // A packet can give no picture, one or several, so the decoder is drained until it
                // asks for more input.
                while (avcodec_receive_frame(self->decoder, f) == 0)
                    ++self->decoded;
                av_frame_free(&f);
            }
            av_packet_free(&p);
        }
        return 0;
    }

    // Returns a copy made under the lock, so callers can walk through it while more frames arrive.
    // A negative channel matches every channel.
    QList<Frame> of(qint64 handle, int type, int channel = -1)
    {
        std::lock_guard<std::mutex> lock(m);
        QList<Frame> out;
        for (const auto &f : frames)
            if (f.first == handle && f.second.type == type && (channel < 0 || f.second.channel == channel))
                out.append(f.second);
        return out;
    }
    // Takes no lock of its own, because of() does. Locking here as well would deadlock, since
    // std::mutex is not recursive.
    QList<Frame> videoFrom(qint64 handle, double fromMs, int channel = -1)
    {
        QList<Frame> out;
        for (const Frame &f : of(handle, QX_DATA_VIDEO, channel))
            if (f.ts >= fromMs)
                out.append(f);
        return out;
    }
    int decodedCount()
    {
        std::lock_guard<std::mutex> lock(m);
        return decoded;
    }
};

// Polls the condition and keeps the event loop running in between. The condition runs many times,
// so it must have no side effects.
template <class F>
bool waitFor(F &&condition, int timeoutMs = kWaitMs)
{
    return QTest::qWaitFor(std::forward<F>(condition), timeoutMs);
}

// Gives the 14 digits yyyyMMddhhmmss that the replay and download calls take. As a number, used
// for seeking, it needs 64 bits.
QByteArray todayAt(const char *hhmmss)
{
    return kToday.toString("yyyyMMdd").toLatin1() + hhmmss;
}

// The result codes in order of arrival. Comparing the whole list also proves that no further
// answer came before it.
QList<int> results(qint64 handle, int command)
{
    QList<int> out;
    for (const Answer &a : Recorder::instance().answersFor(handle, command))
        out << QX_ANSWER_RESULT(a.code);
    return out;
}

// Reads the latest answer only, so a test that asks twice must first wait for the second answer.
// Without an answer, or with invalid XML, the element is null and its attributes are empty, which
// fails a comparison but does not crash.
QDomElement answerRoot(qint64 handle, int command)
{
    const auto answers = Recorder::instance().answersFor(handle, command);
    QDomDocument doc;
    if (!answers.isEmpty())
        doc.setContent(QString::fromLatin1(answers.last().text));
    return doc.documentElement();
}

}  // namespace

// Replays and downloads return QX_OK when they are accepted. Their verdicts come later: as answers
// 3002 (replay), 3010 (replay lost) and 3013 (download) on a device log-in, and as messages 8227
// and 8236 on the platform. Replayed frames of device log-ins go to m_sink, while platform video
// is counted by the Recorder. Written files are read back to check their content, not just their
// existence.
class TestE2eRecords : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cameraReplayAndControls();
    void controlRightAfterStart();
    void replayVerdicts_data();
    void replayVerdicts();
    void maskSkipsMinutes_data();
    void maskSkipsMinutes();
    void lensesAndChannelsSideBySide();
    void searches_data();
    void searches();
    void fileSearchPages();
    void diskQuery();
    void download();
    void downloadStoppedMidway();
    void downloadOfAnEmptySpan();
    void manualRecordingOfALiveStream();
    void replayRecording();
    void platformSearchesAndDisk();
    void platformReplay();
    void platformDownload();
    void platformManualRecording();
    void platformLayoutsAreChecked_data();
    void platformLayoutsAreChecked();

private:
    bool platformLogin()
    {
        const auto ep = m_sim.sim->platformEndpoint();
        return QX_Login("demo@pavolen.test", "cloud-demo", ep.address.toLatin1().constData(), ep.port, "c", "",
                        "") == QX_OK;
    }
    static QList<PlatformMessage> messages(quint32 type) { return Recorder::instance().platform(type); }
    Sim m_sim;
    // The library holds a raw pointer to this between init() and cleanup().
    std::unique_ptr<ReplaySink> m_sink;
    // Replaced in the next init(), which deletes the previous folder and the recordings in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestE2eRecords::init()
{
    QString error;
    QVERIFY2(m_sim.start(&error), qPrintable(error));
    m_sink = std::make_unique<ReplaySink>();
    // The sink has to exist before this call, since its address is passed along for the callback.
    QX_Loc_SetReplayDataCallBack(&ReplaySink::callback, m_sink.get());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestE2eRecords::cleanup()
{
    m_sim.stop();
    // The callback is taken away before the sink is destroyed; in the other order a late frame
    // would reach a dead object.
    QX_Loc_SetReplayDataCallBack(nullptr, nullptr);
    m_sink.reset();
}

void TestE2eRecords::cameraReplayAndControls()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    QCOMPARE(QX_Loc_ReplayByTime(h, 0, todayAt("080000").constData(), kAllTypes, -1), QX_OK);
    // Exactly one answer with result 0: the replay was accepted and has not ended.
    QVERIFY(waitFor([&] { return results(h, 3002) == QList<int>{0}; }));
    QVERIFY(waitFor([&] { return m_sink->of(h, QX_DATA_VIDEO).size() >= 30; }));

    // The header first, then frames stamped from 08:00 on, 40 ms apart,
    // starting on a key frame, that decode.
    QCOMPARE(m_sink->of(h, QX_DATA_HEADER).size(), 1);
    const QList<Frame> video = m_sink->of(h, QX_DATA_VIDEO);
    QCOMPARE(video.first().ts, double(kMs8));
    QCOMPARE(video.first().key, 1);
    QCOMPARE(video.first().channel, 0);
    // 40 ms between frames is 25 a second. An exact match for every pair proves that no frame is
    // missing, doubled or out of order.
    for (int i = 1; i < video.size(); ++i)
        QCOMPARE(video[i].ts - video[i - 1].ts, 40.0);
    QVERIFY(!m_sink->of(h, QX_DATA_AUDIO).isEmpty());
    QVERIFY(waitFor([&] { return m_sink->decodedCount() >= 20; }));

    // Pause, seek to 10:00 while paused: nothing plays until a step; each
    // step is one frame. A later seek while still paused proves no frame
    // came in between.
    const double ten = 10.0 * 3600 * 1000;
    // The commands used in this test are 1 resume, 2 pause, 3 stop, 4 speed, 6 seek and 7 step.
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 2, 0, 0, 0, -1), QX_OK);
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 6, 0, 0, todayAt("100000").toLongLong(), -1), QX_OK);
    for (int step = 1; step <= 3; ++step) {
        QCOMPARE(QX_Loc_ControlReplay(h, 0, 7, 0, 0, 0, -1), QX_OK);
        // Compares for equality, so a seek or step that let several frames through would be
        // noticed here or by the total of four below.
        QVERIFY(waitFor([&] { return m_sink->videoFrom(h, ten).size() == step; }));
    }
    const double eleven = 11.0 * 3600 * 1000;
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 6, 0, 0, todayAt("110000").toLongLong(), -1), QX_OK);
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 7, 0, 0, 0, -1), QX_OK);
    QVERIFY(waitFor([&] { return !m_sink->videoFrom(h, eleven).isEmpty(); }));
    const QList<Frame> stepped = m_sink->videoFrom(h, ten);
    // Three steps from 10:00 and one from 11:00. Had the paused replay run on after any step,
    // there would be more.
    QCOMPARE(stepped.size(), 4);
    QCOMPARE(stepped[0].ts, ten);
    QCOMPARE(stepped[0].key, 1);
    // The third step: two frames of 40 ms after 10:00:00.
    QCOMPARE(stepped[2].ts, ten + 80);
    QCOMPARE(stepped[3].ts, eleven);

    // Resume fast with key frames only, then seek by seconds from the
    // replay's start (08:00 + 3 h): only key frames, one a second.
    const double elevenThirty = kMs8 + 3.5 * 3600 * 1000;
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 4, 4, 1, 0, -1), QX_OK);
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 1, 0, 1, 0, -1), QX_OK);
    // The earlier seeks passed 0 and a date with time; this one passes 1 and a number of seconds.
    // 3 * 3600 + 1800 = 12,600 s after 08:00 is 11:30, or 41,400,000 ms.
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 6, 0, 1, 3 * 3600 + 1800, -1), QX_OK);
    QVERIFY(waitFor([&] { return m_sink->videoFrom(h, elevenThirty).size() >= 4; }));
    const QList<Frame> keys = m_sink->videoFrom(h, elevenThirty);
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(keys[i].key, 1);
        // Key frames are a second apart, so steps of exactly 1000 ms show that the frames between
        // them were left out.
        QCOMPARE(keys[i].ts, elevenThirty + i * 1000.0);
    }

    // devsim saw every command as sent.
    QList<int> commands;
    for (const auto &c : m_sim.sim->replayControls("cam-1"))
        commands << c.command;
    // Compares order and number: two seeks with their steps, then speed, resume and the last seek.
    // Index 7 below is the speed command.
    QCOMPARE(commands, (QList<int>{2, 6, 7, 7, 7, 6, 7, 4, 1, 6}));
    QCOMPARE(m_sim.sim->replayControls("cam-1").at(7).value, 4);

    // Stop: the device's replay ends, later controls find nothing.
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 3, 0, 0, 0, -1), QX_OK);
    QVERIFY(waitFor([&] { return m_sim.sim->replaysRunning("cam-1") == 0; }));
    // The stop has ended the replay, so a pause finds nothing to act on, although the log-in is
    // still valid.
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 2, 0, 0, 0, -1), QX_ERR_NOT_FOUND);
    // Answer 3010 reports a replay that was lost. A stop the caller asked for must not raise it.
    QVERIFY(results(h, 3010).isEmpty());
}

void TestE2eRecords::controlRightAfterStart()
{
    // A speed given at once, while the replay's connection is still being
    // made, reaches the device after the replay's request (before it, the
    // device would take the connection for broken).
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    QCOMPARE(QX_Loc_ReplayByTime(h, 0, todayAt("080000").constData(), kAllTypes, -1), QX_OK);
    // There is deliberately no wait for answer 3002 before this call; with one, the connection
    // would already be up and the case would not be tested.
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 4, 4, 0, 0, -1), QX_OK);
    QVERIFY(waitFor([&] { return results(h, 3002) == QList<int>{0}; }));
    // The command must be neither lost nor sent twice.
    QVERIFY(waitFor([&] { return m_sim.sim->replayControls("cam-1").size() == 1; }));
    QCOMPARE(m_sim.sim->replayControls("cam-1").first().command, 4);
    QCOMPARE(m_sim.sim->replayControls("cam-1").first().value, 4);
    QVERIFY(waitFor([&] { return m_sink->of(h, QX_DATA_VIDEO).size() >= 10; }));
    QCOMPARE(QX_Loc_ControlReplay(h, 0, 3, 0, 0, 0, -1), QX_OK);
    QVERIFY(waitFor([&] { return m_sim.sim->replaysRunning("cam-1") == 0; }));
}

// The default day is recorded until 20:00. A start at 19:59:58 plays for two seconds and then
// reports -16, while a start at 21:00 finds nothing and reports only -15. The refusals also give a
// single answer, with no 0 before it.
void TestE2eRecords::replayVerdicts_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QList<int>>("expected");  // 3002 results in order
    QTest::addColumn<bool>("lost");            // a 3010 follows
    QTest::newRow("the day's end") << QByteArray("195958") << "" << QList<int>{0, -16} << false;
    QTest::newRow("nothing later") << QByteArray("210000") << "" << QList<int>{-15} << false;
    QTest::newRow("no right") << QByteArray("080000") << "refuse" << QList<int>{-12} << false;
    QTest::newRow("replays full") << QByteArray("080000") << "limit14" << QList<int>{-14} << false;
    QTest::newRow("channels full") << QByteArray("080000") << "limit8" << QList<int>{-8} << false;
    QTest::newRow("broken") << QByteArray("080000") << "break" << QList<int>{0} << true;
}

void TestE2eRecords::replayVerdicts()
{
    QFETCH(QByteArray, start);
    QFETCH(QString, setup);
    QFETCH(QList<int>, expected);
    QFETCH(bool, lost);
    // The limits are set before the replay is asked for, because the device decides when the
    // request comes in.
    if (setup == "refuse")
        m_sim.sim->setRecordsRefused("cam-1", "admin", true);
    else if (setup == "limit14")
        m_sim.sim->setReplayLimit("cam-1", 0, -14);
    else if (setup == "limit8")
        m_sim.sim->setReplayLimit("cam-1", 0, -8);
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    QCOMPARE(QX_Loc_ReplayByTime(h, 0, todayAt(start.constData()).constData(), kAllTypes, -1), QX_OK);
    // Waits for the number of answers and compares them afterwards, so a wrong code shows up as a
    // readable difference and not as a time-out.
    QVERIFY2(waitFor([&] { return results(h, 3002).size() >= expected.size(); }),
             qPrintable(QString::number(results(h, 3002).size())));
    QCOMPARE(results(h, 3002), expected);
    if (setup == "break") {
        // The replay must be running when it is broken, so at least one frame has to be through.
        QVERIFY(waitFor([&] { return !m_sink->of(h, QX_DATA_VIDEO).isEmpty(); }));
        m_sim.sim->breakReplays("cam-1");
    }
    if (lost) {
        QVERIFY(waitFor([&] { return !results(h, 3010).isEmpty(); }));
        QVERIFY(results(h, 3010).first() != 0);
    }
    if (expected.last() == -16) {
        const QList<Frame> video = m_sink->of(h, QX_DATA_VIDEO);
        QVERIFY(!video.isEmpty());
        // The frames are read without another wait, so the verdict must come after the last one.
        // That frame is stamped 72,000,000 - 40 = 71,999,960 ms, one frame before 20:00.
        QCOMPARE(video.last().ts, 20.0 * 3600 * 1000 - 40);
    }
}

void TestE2eRecords::maskSkipsMinutes_data()
{
    // The default day records 'B' (move) from 08:01 to 08:02.
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("playsB");
    QTest::newRow("all types") << kAllTypes << true;
    // Clears bit 8 only: 0x17CD becomes 0x17C5, and the other types still play.
    QTest::newRow("without move") << (kAllTypes & ~8) << false;
}

void TestE2eRecords::maskSkipsMinutes()
{
    QFETCH(int, mask);
    QFETCH(bool, playsB);
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    // Starts two seconds before the 'B' minute, so some frames come first and the jump can be
    // seen.
    QCOMPARE(QX_Loc_ReplayByTime(h, 0, todayAt("080058").constData(), mask, -1), QX_OK);
    // 08:01 and 08:02, the bounds of the 'B' minute: 28,860,000 and 28,920,000 ms.
    const double minute1 = kMs8 + 60000, minute2 = kMs8 + 120000;
    if (playsB) {
        QVERIFY(waitFor([&] { return !m_sink->videoFrom(h, minute1).isEmpty(); }));
        QCOMPARE(m_sink->videoFrom(h, minute1).first().ts, minute1);
        return;
    }
    QVERIFY(waitFor([&] { return !m_sink->videoFrom(h, minute2).isEmpty(); }));
    const QList<Frame> video = m_sink->of(h, QX_DATA_VIDEO);
    int i = 0;
    // Ends in any case, because the wait above has seen a frame from 08:02 or later.
    while (video[i].ts < minute1)
        ++i;
    // The last frame before the gap is 28,859,960 ms, so the minute before is played to its end.
    QCOMPARE(video[i - 1].ts, minute1 - 40);
    QCOMPARE(video[i].ts, minute2);
    // What follows the gap cannot refer back to skipped frames, so it has to begin with a key
    // frame.
    QCOMPARE(video[i].key, 1);
}

void TestE2eRecords::lensesAndChannelsSideBySide()
{
    // cam-3's two lenses on one log-in, tagged by lens; NVR channels 2 and 5.
    const qint64 cam = m_sim.loggedIn("cam-3");
    const qint64 nvr = m_sim.loggedIn("nvr-1");
    QVERIFY(cam > 0 && nvr > 0);
    // The last argument picks the lens and becomes the channel in the frames. For the NVR it is
    // -1, and the frames carry the channel counted from 0: channel 2 arrives as 1 and channel 5 as
    // 4.
    QCOMPARE(QX_Loc_ReplayByTime(cam, 1, todayAt("090000").constData(), kAllTypes, 0), QX_OK);
    QCOMPARE(QX_Loc_ReplayByTime(cam, 2, todayAt("090000").constData(), kAllTypes, 1), QX_OK);
    QCOMPARE(QX_Loc_ReplayByTime(nvr, 2, todayAt("090000").constData(), kAllTypes, -1), QX_OK);
    QCOMPARE(QX_Loc_ReplayByTime(nvr, 5, todayAt("093000").constData(), kAllTypes, -1), QX_OK);
    QVERIFY(waitFor([&] {
        return m_sink->of(cam, QX_DATA_VIDEO, 0).size() >= 10 && m_sink->of(cam, QX_DATA_VIDEO, 1).size() >= 10 &&
               m_sink->of(nvr, QX_DATA_VIDEO, 1).size() >= 10 && m_sink->of(nvr, QX_DATA_VIDEO, 4).size() >= 10;
    }));
    QCOMPARE(results(cam, 3002), (QList<int>{0, 0}));
    QCOMPARE(results(nvr, 3002), (QList<int>{0, 0}));
    // 9.5 hours are 34,200,000 ms. Channel 5 keeps its own start time although channel 2 of the
    // same log-in plays from 09:00.
    QCOMPARE(m_sink->of(nvr, QX_DATA_VIDEO, 4).first().ts, 9.5 * 3600 * 1000);
    QCOMPARE(m_sink->of(nvr, QX_DATA_VIDEO).size(),
             m_sink->of(nvr, QX_DATA_VIDEO, 1).size() + m_sink->of(nvr, QX_DATA_VIDEO, 4).size());
    QCOMPARE(m_sim.sim->replaysRunning("cam-3"), 2);

    // Pausing one lens leaves the other running.
    QCOMPARE(QX_Loc_ControlReplay(cam, 1, 2, 0, 0, 0, 0), QX_OK);
    QCOMPARE(QX_Loc_ControlReplay(cam, 1, 3, 0, 0, 0, 0), QX_OK);
    // Only the first lens was stopped, so one of the two replays must remain.
    QVERIFY(waitFor([&] { return m_sim.sim->replaysRunning("cam-3") == 1; }));
    const int lens1 = m_sink->of(cam, QX_DATA_VIDEO, 1).size();
    // The other lens has to go on delivering; more than five new frames rule out a few that were
    // still on their way.
    QVERIFY(waitFor([&] { return m_sink->of(cam, QX_DATA_VIDEO, 1).size() > lens1 + 5; }));
}

// "channelId" is what the answer must name. For a camera with one lens it is 0, for an NVR the
// channel counted from 1, and for a second lens the lens index: channel 2 with lens 1 answers "1".
void TestE2eRecords::searches_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("channel1");
    QTest::addColumn<int>("lens");
    QTest::addColumn<QString>("channelId");
    QTest::newRow("camera") << "cam-1" << 0 << -1 << "0";
    QTest::newRow("NVR channel 3") << "nvr-1" << 3 << -1 << "3";
    QTest::newRow("second lens") << "cam-3" << 2 << 1 << "1";
}

void TestE2eRecords::searches()
{
    QFETCH(QString, device);
    QFETCH(int, channel1);
    QFETCH(int, lens);
    QFETCH(QString, channelId);
    const QDate today = kToday;
    // One character for each minute of the day. Here 'A' covers minutes 60 to 89 and 'K' minutes
    // 600 to 604. The 'C' around them does not appear in the list of time slices checked below.
    QByteArray map(1440, 'C');
    map.replace(60, 30, QByteArray(30, 'A'));
    map.replace(600, 5, QByteArray(5, 'K'));
    m_sim.sim->setRecordingDay(device, channel1, lens, today, map);
    const qint64 h = m_sim.loggedIn(device);
    QVERIFY(h > 0);
    const QByteArray day = today.toString("yyyyMMdd").toLatin1();

    // In spite of its name, this asks for a single day and gets that day's 1440 characters.
    QCOMPARE(QX_Loc_QueryRecordMonth(h, channel1, day.constData(), lens), QX_OK);
    QVERIFY(waitFor([&] { return Recorder::instance().hasAnswer(h, 3001); }));
    QDomElement root = answerRoot(h, 3001);
    QCOMPARE(root.tagName(), QString("RESPONSE_PARAM"));
    QCOMPARE(root.attribute("ChannelId"), channelId);
    QCOMPARE(root.attribute("Time"), QString::fromLatin1(day));
    QCOMPARE(root.attribute("Stream").toLatin1(), map);

    QCOMPARE(QX_Loc_QueryDayRecordsSec(h, channel1, day.constData(), lens), QX_OK);
    QVERIFY(waitFor([&] { return Recorder::instance().hasAnswer(h, 3017); }));
    root = answerRoot(h, 3017);
    QCOMPARE(root.attribute("ChannelId"), channelId);
    // Slices run from the first minute to the one after the last: 60 is 01:00 and 60 + 30 = 90 is
    // 01:30, then 600 is 10:00 and 605 is 10:05. Each ends with its type.
    QCOMPARE(root.attribute("TimeSliceInfo"), QString("010000-013000-A,100000-100500-K"));

    // The month: one character a day, '1' for the recorded days (a week).
    QCOMPARE(QX_Loc_QueryMonthRecordDays(h, channel1, day.left(6).constData(), lens), QX_OK);
    QVERIFY(waitFor([&] { return Recorder::instance().hasAnswer(h, 3016); }));
    root = answerRoot(h, 3016);
    QCOMPARE(root.attribute("Time"), QString::fromLatin1(day.left(6)));
    QCOMPARE(root.attribute("ChannelId"), channelId);
    const QString days = root.attribute("RecordData");
    QCOMPARE(days.size(), today.daysInMonth());
    for (int d = 1; d <= today.daysInMonth(); ++d) {
        const QDate date(today.year(), today.month(), d);
        // Recorded are today and the six days before it. Days of the previous month are not in
        // this answer, so on the 3rd only days 1 to 3 are '1'.
        const bool recorded = date <= today && date > today.addDays(-7);
        QCOMPARE(days[d - 1], recorded ? QChar('1') : QChar('0'));
    }

    // A refused account gets -12.
    m_sim.sim->setRecordsRefused(device, "admin", true);
    QCOMPARE(QX_Loc_QueryDayRecords(h, channel1, day.constData(), lens), QX_OK);
    // QX_Loc_QueryDayRecords answers with 3001 as well, like the first search, so this is the
    // second 3001.
    QVERIFY(waitFor([&] { return Recorder::instance().answersFor(h, 3001).size() == 2; }));
    QCOMPARE(results(h, 3001).last(), -12);
    // The month call above takes six digits and this one eight; a text of another form is refused
    // without asking the device.
    QCOMPARE(QX_Loc_QueryRecordMonth(h, channel1, "2026-1", lens), QX_ERR_INVALID_ARG);
}

void TestE2eRecords::fileSearchPages()
{
    // 1021 pages: the default day records 00:00-20:00, forty 30-minute
    // files, twenty a page, then a page without files.
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    const QString day = kToday.toString("yyyyMMdd");
    QStringList paths;
    // Pages count from 0. With 40 files and 20 a page, pages 0 and 1 are full, and page 2 is empty
    // but still a valid answer.
    for (int page = 0; page < 3; ++page) {
        const QByteArray request = QStringLiteral("<REQUEST_PARAM\nRecordMode=\"ALL\"\nStartTime=\"%1 00:00:00\"\n"
                                                  "EndTime=\"%1 23:59:59\"\nMediaType=\"AUDIOVIDEO\"\nStreamIndex=\"0\"\n"
                                                  "MinSize=\"-1\"\nMaxSize=\"-1\"\nPage=\"%2\"\n/>")
                                       .arg(day).arg(page).toLatin1();
        QCOMPARE(QX_Loc_DVRSystemControl(h, 1021, 0, request.constData(), -1), QX_OK);
        // Each page adds one answer. Waiting for the exact number makes answerRoot(), which reads
        // the last one, see this page and not the one before.
        QVERIFY(waitFor([&] { return Recorder::instance().answersFor(h, 1021).size() == page + 1; }));
        const QDomElement root = answerRoot(h, 1021);
        // The total of all pages, so it stays at 40 even on the empty page.
        QCOMPARE(root.attribute("FileCount"), QString("40"));
        int files = 0;
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++files) {
            paths << e.attribute("FilePath");
            QCOMPARE(e.attribute("FileDuration"), QString("1800"));
        }
        QCOMPARE(files, page < 2 ? 20 : 0);
    }
    QCOMPARE(paths.first(), QString("/mnt/record/%1/000000.mp4").arg(day));
    // The last half hour before 20:00 begins at 19:30. Together with the first path this shows
    // that the pages run through the day in order.
    QCOMPARE(paths.last(), QString("/mnt/record/%1/193000.mp4").arg(day));
}

void TestE2eRecords::diskQuery()
{
    const qint64 h = m_sim.loggedIn("nvr-1");
    QVERIFY(h > 0);
    QCOMPARE(QX_Loc_DVRSystemControl(h, 3500, 0, "", 2), QX_OK);
    QVERIFY(waitFor([&] { return Recorder::instance().hasAnswer(h, 3500); }));
    QCOMPARE(answerRoot(h, 3500).attribute("DiskNum"), QString("1"));
    m_sim.sim->setDiskCount("nvr-1", 0);
    QCOMPARE(QX_Loc_DVRSystemControl(h, 3500, 0, "", 2), QX_OK);
    // A second answer under the same number, so its arrival is told by the count; hasAnswer()
    // would be true at once.
    QVERIFY(waitFor([&] { return Recorder::instance().answersFor(h, 3500).size() == 2; }));
    QCOMPARE(answerRoot(h, 3500).attribute("DiskNum"), QString("0"));
}

void TestE2eRecords::download()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    const QString file = m_dir->filePath("download.mp4");
    QCOMPARE(QX_Loc_DownloadByTime(h, 0, todayAt("080000").constData(), todayAt("081000").constData(),
                                   file.toLocal8Bit().constData(), -1),
             QX_OK);
    // Ten minutes of video are written to a file, which gets a longer limit than the default.
    QVERIFY(waitFor([&] { return Recorder::instance().hasEvent(h, QX_EV_DOWNLOAD_DONE); }, 120000));
    // On a complete download, -16 is the regular end and the only answer. A zero is not sent
    // first, unlike with a replay.
    QVERIFY(waitFor([&] { return results(h, 3013) == QList<int>{-16}; }));

    // Progress events rise to "100" with the time after midnight; 80 last.
    QList<int> positions;
    qint64 lastStamp = -1;
    const QList<int> codes = Recorder::instance().eventCodes(h);
    QList<DeviceEvent> events;
    {
        // Copies the events under the recorder's lock, so that the XML is parsed below without
        // holding up the callbacks.
        std::lock_guard<std::mutex> lock(Recorder::instance().m);
        events = Recorder::instance().events;
    }
    for (const DeviceEvent &e : events) {
        if (e.handle != h || e.code != QX_EV_DOWNLOAD_PROGRESS)
            continue;
        QDomDocument doc;
        QVERIFY(doc.setContent(QString::fromLatin1(e.data)));
        positions << doc.documentElement().attribute("DownloadPos").toInt();
        lastStamp = doc.documentElement().attribute("Timestamp").toLongLong();
    }
    QVERIFY(positions.size() >= 10);
    QCOMPARE(positions.last(), 100);
    // Equal neighbours are allowed: the position may repeat but must not go back.
    QVERIFY(std::is_sorted(positions.begin(), positions.end()));
    // The last stamp is the end of the span, 28,800,000 + 600,000 = 29,400,000 ms, which is 08:10.
    QCOMPARE(lastStamp, kMs8 + 600000);
    // The end is reported last, so a client may close its progress display on it.
    QCOMPARE(codes.last(), int(QX_EV_DOWNLOAD_DONE));

    // The file: 600 s of the loop, readable and decodable.
    QCOMPARE(QX_Loc_GetRecordTimeFromFile(file.toLocal8Bit().constData()), 600);
    const rectest::ReadResult r = rectest::readAll(file, devsim::TestVideo::get(320, 180)->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    // 600 s at 25 frames a second are 15,000 frames, with none missing at either end of the span.
    QCOMPARE(r.video, 600 * 25);
    QVERIFY(r.firstIsKey);
    QVERIFY(r.counterMatches);
    // Every frame must decode, so a damaged or misplaced one cannot hide behind a right count.
    QCOMPARE(r.decoded, r.video);
    const rectest::Probe p = rectest::probe(file);
    QVERIFY(p.opened);
    QVERIFY(qAbs(p.seconds - 600) <= 1);
}

void TestE2eRecords::downloadStoppedMidway()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    const QString file = m_dir->filePath("partial.mp4");
    // Stalled before the start, so the download cannot finish before the test has seen it running.
    m_sim.sim->setDownloadsStalled("cam-1", true);
    QCOMPARE(QX_Loc_DownloadByTime(h, 0, todayAt("090000").constData(), todayAt("100000").constData(),
                                   file.toLocal8Bit().constData(), -1),
             QX_OK);
    // Let some through, then stall and stop: the file holds what came.
    QVERIFY(waitFor([&] { return m_sim.sim->replaysRunning("cam-1", true) == 1; }));
    m_sim.sim->setDownloadsStalled("cam-1", false);
    // Until the first progress event there is no XML to parse, and the condition is simply false.
    // Three percent of the hour is 108 s of video.
    QVERIFY(waitFor([&] {
        const auto e = Recorder::instance().lastEvent(h, QX_EV_DOWNLOAD_PROGRESS);
        QDomDocument doc;
        return doc.setContent(QString::fromLatin1(e.data)) &&
               doc.documentElement().attribute("DownloadPos").toInt() >= 3;
    }, 120000));
    m_sim.sim->setDownloadsStalled("cam-1", true);
    QCOMPARE(QX_Loc_StopDownload(h, 0, -1), QX_OK);
    // The first stop has removed the download, so the second finds none.
    QCOMPARE(QX_Loc_StopDownload(h, 0, -1), QX_ERR_NOT_FOUND);
    // Read straight after the stop, so the file must be complete and closed when
    // QX_Loc_StopDownload returns.
    const int seconds = QX_Loc_GetRecordTimeFromFile(file.toLocal8Bit().constData());
    // About 108 s had come through when the download was stalled, so 60 s is a loose lower limit.
    // Less than 3600 proves that it really was cut short.
    QVERIFY2(seconds >= 60 && seconds < 3600, qPrintable(QString::number(seconds)));
    const rectest::ReadResult r = rectest::readAll(file, devsim::TestVideo::get(320, 180)->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    QVERIFY(r.counterMatches);
    // The time is in whole seconds, so the frame count may be off by up to one second, or 25
    // frames.
    QVERIFY(qAbs(r.video - seconds * 25) <= 25);
    // Answer 3013 is for downloads that end by themselves; a stop by the caller is already
    // answered by its return value.
    QVERIFY(results(h, 3013).isEmpty());
}

void TestE2eRecords::downloadOfAnEmptySpan()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    const QString file = m_dir->filePath("empty.mp4");
    // 21:00 lies after the last recording of the default day, so the request is valid but there is
    // nothing to send.
    QCOMPARE(QX_Loc_DownloadByTime(h, 0, todayAt("210000").constData(), todayAt("211000").constData(),
                                   file.toLocal8Bit().constData(), -1),
             QX_OK);
    QVERIFY(waitFor([&] { return !results(h, 3013).isEmpty(); }));
    QCOMPARE(results(h, 3013), QList<int>{-15});
    // No file may be left behind, as an empty one would look like a recording.
    QVERIFY(!QFileInfo::exists(file));
    // With a limit of 0 the device refuses the download itself, and the code given here, -8, must
    // reach the caller.
    m_sim.sim->setDownloadLimit("cam-1", 0, -8);
    QCOMPARE(QX_Loc_DownloadByTime(h, 0, todayAt("080000").constData(), todayAt("081000").constData(),
                                   file.toLocal8Bit().constData(), -1),
             QX_OK);
    QVERIFY(waitFor([&] { return results(h, 3013).size() == 2; }));
    QCOMPARE(results(h, 3013).last(), -8);
}

void TestE2eRecords::manualRecordingOfALiveStream()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    QX_StreamParam param{};
    param.one = 1;
    param.channel = -1;
    // The stream's callback throws all frames away, so whatever the file holds was written by the
    // library on its own.
    const qint64 stream = QX_Loc_RealPlayEx(h, ("hrx://" + m_sim.sim->endpoint("cam-1").address).toLatin1().constData(),
                                            nullptr, nullptr, [](int64_t, int32_t, const uint8_t *, uint32_t,
                                                                 const QX_FrameInfo *) { return 0; },
                                            &param, "");
    QVERIFY(stream > 0);
    const QString folder = m_dir->filePath("manual");
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(QX_Loc_StartRecord(stream, folder.toLocal8Bit().constData(), 1800, 6000), QX_OK);
    // A stream has at most one manual recording at a time; a second start is refused and leaves
    // the first running.
    QCOMPARE(QX_Loc_StartRecord(stream, folder.toLocal8Bit().constData(), 1800, 6000), QX_ERR_BUSY);
    // Reads the file while it is still being written. The recording must therefore be readable at
    // any time, not just after the stop.
    auto recorded = [&] {
        const QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
        return files.size() == 1 &&
               QX_Loc_GetRecordTimeFromFile(QDir(folder).filePath(files[0]).toLocal8Bit().constData()) >= 2;
    };
    QVERIFY(waitFor(recorded));
    QCOMPARE(QX_Loc_StopRecord(stream), QX_OK);
    QCOMPARE(QX_Loc_StopRecord(stream), QX_ERR_NOT_FOUND);
    const QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // The library chooses the name: 14 digits, the length of a date with time, and nothing else
    // before the extension.
    QVERIFY2(QRegularExpression("^\\d{14}\\.mp4$").match(files[0]).hasMatch(), qPrintable(files[0]));
    const rectest::ReadResult r = rectest::readAll(QDir(folder).filePath(files[0]),
                                                   devsim::TestVideo::get(640, 360)->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    QVERIFY(r.firstIsKey);
    QCOMPARE(r.videoBlock.width, 640);
    QCOMPARE(QByteArray(r.audioBlock.codec), QByteArray("G711A"));
    // The file had reached two seconds before the stop, which is 50 frames at 25 a second.
    QVERIFY(r.video >= 50);
    QVERIFY(r.counterMatches);
    QCOMPARE(QX_Loc_StopRealPlay(stream), QX_OK);
    // Stopping the stream ends its handle, so this is an invalid handle and not a stream without a
    // recording.
    QCOMPARE(QX_Loc_StartRecord(stream, folder.toLocal8Bit().constData(), 1800, 6000), QX_ERR_INVALID_HANDLE);
}

void TestE2eRecords::replayRecording()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    const QString folder = m_dir->filePath("replayed");
    QVERIFY(QDir().mkpath(folder));
    // Without a running replay there is nothing to record, although the log-in is valid and the
    // folder exists.
    QCOMPARE(QX_Loc_StartReplayRecord(h, folder.toLocal8Bit().constData()), QX_ERR_NOT_FOUND);
    QCOMPARE(QX_Loc_ReplayByTime(h, 0, todayAt("080000").constData(), kAllTypes, -1), QX_OK);
    QVERIFY(waitFor([&] { return !m_sink->of(h, QX_DATA_VIDEO).isEmpty(); }));
    QCOMPARE(QX_Loc_StartReplayRecord(h, folder.toLocal8Bit().constData()), QX_OK);
    // The replay was running before the recording began, so the 75 frames, three seconds of video,
    // are counted from here.
    const int before = m_sink->of(h, QX_DATA_VIDEO).size();
    QVERIFY(waitFor([&] { return m_sink->of(h, QX_DATA_VIDEO).size() >= before + 75; }));
    QCOMPARE(QX_Loc_StopReplayRecord(h), QX_OK);
    const QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    const rectest::ReadResult r = rectest::readAll(QDir(folder).filePath(files[0]),
                                                   devsim::TestVideo::get(320, 180)->frameCount());
    QVERIFY(r.firstIsKey);
    // The recording starts in the middle of the replay but the file has to begin with a key frame.
    // Up to a second may pass until one comes, hence 25 frames and not 75.
    QVERIFY(r.video >= 25);
    QVERIFY(r.counterMatches);
}

void TestE2eRecords::platformSearchesAndDisk()
{
    // The platform serves "<id>-CH-n": the NVR's channel 3 here.
    QVERIFY(platformLogin());
    const QDate today = kToday;
    QByteArray map(1440, 'C');
    // Minutes 480 to 539, which is 08:00 to 09:00 and appears below as one slice.
    map.replace(480, 60, QByteArray(60, 'A'));
    m_sim.sim->setRecordingDay("nvr-1", 3, -1, today, map);
    const QByteArray id = "100200300015-CH-3";
    const QByteArray day = today.toString("yyyyMMdd").toLatin1();

    QCOMPARE(QX_QueryRecordMonth(id.constData(), day.constData()), QX_OK);
    QVERIFY(waitFor([&] { return !messages(8217).isEmpty(); }));
    PlatformMessage m = messages(8217).first();
    // The id is a NUL-terminated text at the start of the payload, so building a QByteArray from
    // the bare pointer reads just the id.
    QCOMPARE(QByteArray(m.payload.constData()), id);
    // The minute map follows 36 bytes of header, which makes 1476 bytes in all.
    QCOMPARE(m.payload.mid(36), map);
    QCOMPARE(m.length, 36u + 1440u);

    QCOMPARE(QX_QueryDayRecordsSec(id.constData(), day.constData()), QX_OK);
    QVERIFY(waitFor([&] { return !messages(8249).isEmpty(); }));
    m = messages(8249).first();
    QCOMPARE(QByteArray(m.payload.constData()), id);
    // This message has a longer header than the others here: its text begins at offset 296.
    QCOMPARE(m.payload.mid(296), QByteArray("080000-090000-A"));

    QCOMPARE(QX_QueryMonthRecordDays(id.constData(), day.left(6).constData(), 1), QX_OK);
    QVERIFY(waitFor([&] { return !messages(8229).isEmpty(); }));
    const QByteArray month = messages(8229).first().payload.mid(36);
    QVERIFY2(month.startsWith(day.left(6) + ":"), month.constData());
    QCOMPARE(month.size(), 7 + today.daysInMonth());
    // The text is "yyyyMM:" and then one character a day. Day 1 is at index 7, so today is at 6 +
    // day: the 17th is at index 23.
    QCOMPARE(month.at(6 + today.day()), '1');

    QCOMPARE(QX_DVRSystemControl("100200300015", 3500, ""), QX_OK);
    QVERIFY(waitFor([&] { return !messages(3500).isEmpty(); }));
    QCOMPARE(messages(3500).first().payload, QByteArray("<DevId DiskNum=\"1\">100200300015</DevId>"));
    QCOMPARE(QX_QueryRecordMonth(id.constData(), "yesterday"), QX_ERR_INVALID_ARG);
}

void TestE2eRecords::platformReplay()
{
    QVERIFY(platformLogin());
    const QByteArray id = "100200300015-CH-3";
    QCOMPARE(QX_ReplayByTime(id.constData(), todayAt("080000").constData(), kAllTypes, 1), QX_OK);
    // The result and the stream header are two messages; the test waits for both and assumes no
    // order between them.
    QVERIFY(waitFor([&] { return !messages(8227).isEmpty() && !messages(8218).isEmpty(); }));
    const QByteArray result = messages(8227).first().payload;
    QCOMPARE(QByteArray(result.constData()), id);
    int32_t code = -1;
    std::memcpy(&code, result.constData() + 32, 4);
    QCOMPARE(code, 0);
    const PlatformMessage header = messages(8218).first();
    // 1036 bytes come before the stream header of 848 bytes, together 1884.
    QCOMPARE(header.length, 1884u);
    QCOMPARE(QByteArray(header.payload.constData()), id);
    QX_StreamHeader h{};
    std::memcpy(reinterpret_cast<char *>(&h), header.payload.constData() + 1036, 848);
    QCOMPARE(QByteArray(h.video.codec), QByteArray("H264"));
    QCOMPARE(h.hasAudio, int16_t(1));
    QVERIFY(waitFor([&] { return Recorder::instance().platformVideoCount() >= 10; }));
    QVERIFY(Recorder::instance().platformDevIds.contains(id));

    QCOMPARE(QX_ControlReplay(id.constData(), 2, 0, 0), QX_OK);
    QCOMPARE(QX_ControlReplay(id.constData(), 3, 0, 0), QX_OK);
    // The platform passes the commands on to the recorder behind the id, so they show up at
    // "nvr-1" just as those of a direct log-in would.
    QVERIFY(waitFor([&] { return m_sim.sim->replayControls("nvr-1").size() == 2; }));
    QCOMPARE(m_sim.sim->replayControls("nvr-1").last().command, 3);

    // Nothing later than 20:00: the verdict -15.
    QCOMPARE(QX_ReplayByTime(id.constData(), todayAt("220000").constData(), kAllTypes, 1), QX_OK);
    // The first replay's result is still in the list, so the new one is told by the count and read
    // from the end.
    QVERIFY(waitFor([&] { return messages(8227).size() == 2; }));
    std::memcpy(&code, messages(8227).last().payload.constData() + 32, 4);
    QCOMPARE(code, -15);
}

void TestE2eRecords::platformDownload()
{
    QVERIFY(platformLogin());
    const QByteArray id = "100200300015-CH-3";
    const QString file = m_dir->filePath("cloud.mp4");
    QCOMPARE(QX_DownloadByTime(id.constData(), todayAt("080000").constData(), todayAt("081000").constData(),
                               file.toLocal8Bit().constData()),
             QX_OK);
    QVERIFY(waitFor([&] { return !messages(8236).isEmpty(); }, 120000));
    int32_t result = -1;
    std::memcpy(&result, messages(8236).first().payload.constData() + 32, 4);
    QCOMPARE(result, 0);
    const QByteArray last = messages(8237).last().payload.mid(36);
    QVERIFY2(last.contains("DownloadPos=\"100\""), last.constData());
    QVERIFY(messages(8218).isEmpty());  // the download's header stays in the library
    // A download that has ended by itself can still be stopped with success.
    QCOMPARE(QX_StopDownload(id.constData()), QX_OK);
    QCOMPARE(QX_Loc_GetRecordTimeFromFile(file.toLocal8Bit().constData()), 600);
    const rectest::ReadResult r = rectest::readAll(file, devsim::TestVideo::get(320, 180)->frameCount());
    QCOMPARE(r.video, 600 * 25);
    QVERIFY(r.counterMatches);

    // An empty span: "No record!" (-10), and no file.
    const QString none = m_dir->filePath("none.mp4");
    QCOMPARE(QX_DownloadByTime(id.constData(), todayAt("220000").constData(), todayAt("221000").constData(),
                               none.toLocal8Bit().constData()),
             QX_OK);
    QVERIFY(waitFor([&] { return messages(8236).size() == 2; }));
    std::memcpy(&result, messages(8236).last().payload.constData() + 32, 4);
    // The platform reports an empty span as -10, where a direct log-in gets -15 for the same case.
    QCOMPARE(result, -10);
    QCOMPARE(QX_StopDownload(id.constData()), QX_OK);
    QVERIFY(!QFileInfo::exists(none));
}

void TestE2eRecords::platformManualRecording()
{
    QVERIFY(platformLogin());
    const QByteArray id = "100200300011";
    QCOMPARE(QX_AddWatch(id.constData(), 1, 0, 1), QX_OK);
    // The stream must have been answered before it can be recorded.
    QVERIFY(waitFor([&] { return !messages(8196).isEmpty(); }));
    const QString folder = m_dir->filePath("cloud-manual");
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(QX_StartRecord(id.constData(), folder.toLocal8Bit().constData(), 60000), QX_OK);
    // As with a direct log-in, a device's stream takes one recording at a time.
    QCOMPARE(QX_StartRecord(id.constData(), folder.toLocal8Bit().constData(), 60000), QX_ERR_BUSY);
    QVERIFY(waitFor([&] {
        const QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
        return files.size() == 1 &&
               QX_Loc_GetRecordTimeFromFile(QDir(folder).filePath(files[0]).toLocal8Bit().constData()) >= 2;
    }));
    QCOMPARE(QX_StopRecord(id.constData()), QX_OK);
    QCOMPARE(QX_StopRecord(id.constData()), QX_ERR_NOT_FOUND);
    const QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
    // value(0) gives an empty name if there is no file, so the test fails in its checks and does
    // not run past the end of the list.
    const rectest::ReadResult r = rectest::readAll(QDir(folder).filePath(files.value(0)),
                                                   devsim::TestVideo::get(320, 180)->frameCount());
    QVERIFY(r.firstIsKey);
    // The watch was opened with 1 as its second argument and delivers 320 pixels, where
    // watchedStreamDecodes() passes 0 and gets 640.
    QCOMPARE(r.videoBlock.width, 320);
    QCOMPARE(QByteArray(r.audioBlock.codec), QByteArray("G711A"));
    QVERIFY(r.video >= 50);
    QVERIFY(r.counterMatches);
}

// Several short sizes are one byte below the limit, such as 35 for a header of 36 bytes, 295 for
// 296 and 1883 for 1884, so a check that is off by one would fail. A size of 0 covers the payload
// that is missing altogether.
void TestE2eRecords::platformLayoutsAreChecked_data()
{
    // Fixed layouts the client reads at fixed offsets: a short one is
    // dropped and logged, a whole one handed on.
    QTest::addColumn<uint>("type");
    QTest::addColumn<int>("shortSize");
    QTest::addColumn<int>("wholeSize");
    QTest::newRow("8217 minute map") << 8217u << 35 << 36 + 1440;
    QTest::newRow("8218 replay header") << 8218u << 1883 << 1884;
    QTest::newRow("8227 replay result") << 8227u << 20 << 36;
    QTest::newRow("8229 month") << 8229u << 35 << 36 + 9;
    QTest::newRow("8236 download result") << 8236u << 32 << 36;
    QTest::newRow("8237 download progress") << 8237u << 0 << 60;
    QTest::newRow("8249 slices") << 8249u << 295 << 296 + 15;
}

void TestE2eRecords::platformLayoutsAreChecked()
{
    QFETCH(uint, type);
    QFETCH(int, shortSize);
    QFETCH(int, wholeSize);
    QVERIFY(platformLogin());
    QByteArray whole(wholeSize, 'x');
    // An id with its NUL at the start and a zero result at offset 32. The smallest whole payload
    // has 36 bytes, so both writes fit.
    std::memcpy(whole.data(), "dev-1\0", 6);
    std::memset(whole.data() + 32, 0, 4);
    // The short payload goes first. Once the whole one has arrived, the short one has been dealt
    // with, and a single message in the list proves that it was dropped.
    m_sim.sim->injectPlatformMessage(type, whole.left(shortSize));
    m_sim.sim->injectPlatformMessage(type, whole);
    QVERIFY(waitFor([&] { return !messages(type).isEmpty(); }));
    QCOMPARE(messages(type).size(), 1);
    QCOMPARE(int(messages(type).first().length), wholeSize);
    QCOMPARE(QByteArray(messages(type).first().payload.constData()), QByteArray("dev-1"));
    bool logged = false;
    // One line must hold both the message number and "dropped", so a log about another message
    // does not count.
    for (const QByteArray &line : Recorder::instance().logs())
        logged |= line.contains(QByteArray::number(type)) && line.contains("dropped");
    QVERIFY(logged);
}

QTEST_GUILESS_MAIN(TestE2eRecords)
#include "tst_e2e_records.moc"
