// The player-device layer without devices: record lists, replay positions,
// the answers' parsers driven through the task queues, the registry and the
// device events, as the playback windows see them.

#include "archiverecord.h"
#include "dravikimpl.h"
#include "draviktask.h"
#include "global.h"
#include "layertestutil.h"
#include "playerdevice.h"
#include "recordquery.h"

#include "devinfo.h"
#include "systemconfigstore.h"

#include <QtTest>
#include <QUdpSocket>

#include <cstring>
#include <thread>

namespace {

constexpr int kWaitMs = 10000;
// A made-up handle: no log-in takes place, the tests tie it to a device themselves through
// registerRemote().
constexpr int64_t kHandle = 7001;

// Reads yyyyMMddHHmmss as local time and returns milliseconds since the epoch. describe() prints
// local time too, so the expected texts do not depend on the time zone.
int64_t at(const char *dayTime)
{
    return QDateTime::fromString(QString::fromLatin1(dayTime), QStringLiteral("yyyyMMddHHmmss")).toMSecsSinceEpoch();
}

ArchiveRecordPtr record(int64_t start, int64_t duration)
{
    auto r = std::make_shared<ArchiveRecord>();
    r->setSpan(start, duration);
    return r;
}

// Clears the whole record before filling it, so nothing remains from an earlier use. Fields such
// as loginHandle must therefore be set after this call. The devId text becomes the device's
// address, as registryReAdd() checks.
void fillRecord(DRV_DEV_INFO &r, const char *serial, int kind)
{
    r.reset();
    r.kind = kind;
    setFieldText(r.serialId, serial);
    setFieldText(r.devId, "127.0.0.99");
    setFieldText(r.name, "front door");
    setFieldText(r.groupName, "Default");
    r.online = 1;
}

// The date is fixed to 20260105, which is why the tests set queryDate to the same day before
// posting the answer.
QByteArray minuteAnswer(int channel, const QByteArray &map)
{
    return "<RESPONSE_PARAM ChannelId=\"" + QByteArray::number(channel) + "\" Time=\"20260105\" Stream=\"" + map
        + "\"/>";
}

} // namespace

// Most device-free answers follow one path here: a test posts raw text or bytes, the task handles
// the event when the event loop runs, the device's lists change and a fake window receives the
// result. Login handles are entered by hand in place of a log-in.
class TestPlayerLayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordContains_data();
    void recordContains();
    void dayListsStaySorted();
    void replayAtEnd_data();
    void replayAtEnd();
    void restartUsesOneTimeBase();
    void recordTypeMask_data();
    void recordTypeMask();
    void pacingDelay_data();
    void pacingDelay();
    void recordQueryText();
    void recordQueryParse_data();
    void recordQueryParse();
    void timeSlice_data();
    void timeSlice();

    void minuteMaps_data();
    void minuteMaps();
    void daySlices_data();
    void daySlices();
    void platformAnswers();
    void fileList();
    void taskStoppedAndReceiverless();
    void unknownTypesAnswerZero();
    void udpLogDatagram();

    void registryReAdd();
    void registryUpdatesNeedRemote();
    void channelEvents_data();
    void channelEvents();
    void onlineEvents();
    void channelParentAcrossThreads();
    void foldersGetSlash();

private:
    // Keeps the event loop running while it polls. Without that the posted events would stay in
    // the queue and no answer could come.
    template <class Pred>
    bool waitAnswer(Pred pred)
    {
        return QTest::qWaitFor(pred, kWaitMs);
    }
    // Posts a device answer and waits for its answer copy; returns its result.
    int64_t answer(int64_t handle, int code, const QByteArray &text);
    // The same round trip for a platform message, whose payload goes with its length because it
    // may contain zero bytes.
    int64_t sdkMessage(int type, const QByteArray &payload);
    PlayerDevicePtr registerRemote(const PlayerDevicePtr &d, int64_t handle);

    std::unique_ptr<FakeWindow> m_window;
    std::unique_ptr<FakeWindow> m_local;
};

// The registry is emptied first and then given the new windows, so each test starts with empty
// answer lists and no devices from the one before.
void TestPlayerLayer::init()
{
    Global::instance()->resetForTest();
    m_window = std::make_unique<FakeWindow>();
    m_local = std::make_unique<FakeWindow>();
    Global::instance()->setRecordWnd(m_window.get());
    Global::instance()->setLocalReplayWnd(m_local.get());
}

void TestPlayerLayer::cleanup()
{
    // Events still in the queue are delivered while this test's windows exist; left there, they
    // could reach the next test and be counted as its answers.
    QCoreApplication::sendPostedEvents();
    Global::instance()->resetForTest();
    m_window.reset();
    m_local.reset();
}

// Both entries are needed: the registry finds a device by its id, while device answers carry just
// the login handle.
PlayerDevicePtr TestPlayerLayer::registerRemote(const PlayerDevicePtr &d, int64_t handle)
{
    Global::instance()->addRemoteDevice(d, false);
    DravikImpl::instance()->registerLoginHandle(handle, d);
    return d;
}

int64_t TestPlayerLayer::answer(int64_t handle, int code, const QByteArray &text)
{
    // Counting before the post keeps an older answer from being taken for the new one.
    const size_t before = m_window->answers.size();
    Global::instance()->postAuxResponse(handle, code, text.constData());
    if (!waitAnswer([&] { return m_window->answers.size() > before; }))
        return INT64_MIN;
    return m_window->answers.back().result;
}

int64_t TestPlayerLayer::sdkMessage(int type, const QByteArray &payload)
{
    const size_t before = m_window->answers.size();
    Global::instance()->postSdkMessage(type, payload.constData(), payload.size());
    if (!waitAnswer([&] { return m_window->answers.size() > before; }))
        return INT64_MIN;
    return m_window->answers.back().result;
}

// The span includes its start and excludes its end: a record at 5000 with length 1000 holds 5000
// but not 6000. With length 0 it does not even hold its own start.
void TestPlayerLayer::recordContains_data()
{
    QTest::addColumn<int64_t>("duration");
    QTest::addColumn<int64_t>("t");
    QTest::addColumn<bool>("inside");
    QTest::newRow("start") << int64_t(1000) << int64_t(5000) << true;
    QTest::newRow("end") << int64_t(1000) << int64_t(6000) << false;
    QTest::newRow("before") << int64_t(1000) << int64_t(4999) << false;
    QTest::newRow("empty") << int64_t(0) << int64_t(5000) << false;
}

void TestPlayerLayer::recordContains()
{
    QFETCH(int64_t, duration);
    QFETCH(int64_t, t);
    QFETCH(bool, inside);
    QCOMPARE(record(5000, duration)->contains(t), inside);
    // A new record: colour 255, every number 0.
    const ArchiveRecord fresh;
    QCOMPARE(fresh.colour, 255);
    QCOMPARE(fresh.startTime() + fresh.duration() + fresh.rangeStart() + fresh.rangeEnd(), int64_t(0));
}

void TestPlayerLayer::dayListsStaySorted()
{
    const PlayerDevicePtr d = device("cam", 0);
    d->queryDate = "20260105";
    const auto first10 = record(at("20260105100000"), 60000);
    const auto nine = record(at("20260105090000"), 60000);
    const auto second10 = record(at("20260105100000"), 60000);
    d->addRecord(first10);
    d->addRecord(nine);
    d->addRecord(second10);
    const QList<ArchiveRecordPtr> list = d->dayRecords();
    // The pointers are compared, not the times, because two records start at ten o'clock. The one
    // added later stands before the earlier one.
    QCOMPARE(list, (QList<ArchiveRecordPtr>{nine, second10, first10}));

    // Starts at the middle of three records, so one step reaches the last. The next step has
    // nowhere to go: it returns false and leaves lastFrameTime as it was.
    d->setCurrentRecord(list.at(1), 1);
    QVERIFY(d->nextRecord());
    QCOMPARE(d->currentRecord(), first10);
    d->lastFrameTime = 1234;
    QVERIFY(!d->nextRecord());
    QCOMPARE(d->lastFrameTime.load(), 1234.0);
    d->clearDayRecords();
    QVERIFY(d->dayRecords().isEmpty());
}

// The tolerance depends on the source. A channel of a recorder counts as finished with 60 s left
// but not with 80; cameras and local files with 2 s left but not with 5. The recorder itself,
// without a parent, is not at its end even with 1 s left.
void TestPlayerLayer::replayAtEnd_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("channel");
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("secondsLeft");
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("nvr channel 60 s left") << 1 << true << false << 60 << true;
    QTest::newRow("nvr channel 80 s left") << 1 << true << false << 80 << false;
    QTest::newRow("platform nvr channel 60 s") << 3 << true << false << 60 << true;
    QTest::newRow("nvr device") << 1 << false << false << 1 << false;
    QTest::newRow("camera 2 s left") << 0 << false << false << 2 << true;
    QTest::newRow("camera 5 s left") << 0 << false << false << 5 << false;
    QTest::newRow("local file 2 s left") << 0 << false << true << 2 << true;
    QTest::newRow("local file 5 s left") << 0 << false << true << 5 << false;
}

void TestPlayerLayer::replayAtEnd()
{
    QFETCH(int, type);
    QFETCH(bool, channel);
    QFETCH(bool, local);
    QFETCH(int, secondsLeft);
    // Has to live as long as the test: a channel does not keep its parent alive, and without the
    // parent the device would be judged by another rule.
    const PlayerDevicePtr nvr = device("nvr", type);
    const PlayerDevicePtr d = device("dev", type);
    if (channel) {
        d->setParentDevice(nvr);
        d->channelIndex = 0;
    }
    d->localPlayback = local ? 1 : 0;
    d->queryDate = "20260105";
    // The only (and last) record: 08:00 for ten minutes.
    const auto r = record(at("20260105080000"), 600000);
    d->addRecord(r);
    d->setCurrentRecord(r, 0);
    // With 60 seconds left this is 600000 - 60000 = 540000 ms. A local file stores that number as
    // it is; a device replay adds the eight hours since midnight, 28800000 + 540000 = 29340000.
    const int64_t playedMs = 600000 - secondsLeft * 1000;
    if (local) {
        d->lastFrameTime = double(playedMs); // files count from their first frame
    } else {
        d->replayStartText = "20260105080000";
        d->lastFrameTime = double(8 * 3600000 + playedMs); // device replays from the day's midnight
    }
    QTEST(d->isReplayAtEnd(), "atEnd");
}

void TestPlayerLayer::restartUsesOneTimeBase()
{
    // The replay restarts at the shown frame's time of day, whatever the
    // record's start.
    const PlayerDevicePtr d = device("nvr-ch", 1);
    d->replayStartText = "20260105080000";
    d->replayBase = double(at("20260105080000"));
    // 30600000 / 3600000 = 8.5 hours since midnight, so the restart is at 08:30. Counted from the
    // record's start at 08:00 it would wrongly give 16:30.
    d->lastFrameTime = 30600000.0; // 08:30:00
    d->restartReplay();
    QCOMPARE(d->replayStartText, QStringLiteral("20260105083000"));
    // Nothing shown yet: the start stays.
    d->lastFrameTime = 0;
    d->restartReplay();
    QCOMPARE(d->replayStartText, QStringLiteral("20260105083000"));
}

// Eleven flag bytes, one per record type. Those at index 3 and 4 add nothing to the mask, so all
// flags together set nine bits, 0x17CD. The lengths are spelled out because the literals contain
// zero bytes, at which a plain C string would end.
void TestPlayerLayer::recordTypeMask_data()
{
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<int>("mask");
    QTest::newRow("all set") << QByteArray(11, 1) << 0x17CD;
    QTest::newRow("all clear") << QByteArray(11, 0) << 0;
    QTest::newRow("only bounds and area") << QByteArray("\0\0\0\1\1\0\0\0\0\0\0", 11) << 0;
    QTest::newRow("ordinary and move") << QByteArray("\1\1\0\0\0\0\0\0\0\0\0", 11) << 0x9;
    QTest::newRow("high parabola") << QByteArray("\0\0\0\0\0\0\0\0\0\0\1", 11) << 0x1000;
}

void TestPlayerLayer::recordTypeMask()
{
    QFETCH(QByteArray, filter);
    PlayerDevice d;
    // Copies a fixed eleven bytes, so every row must supply that many; a shorter one would be read
    // past its end.
    std::memcpy(d.recordTypeFilter, filter.constData(), 11);
    QTEST(DravikImpl::recordTypeMask(d), "mask");
}

// The frame interval is 40 ms. Speed -4 stretches it to 160, speed 2 halves it to 20, and 0 leaves
// it alone. Time already spent is then subtracted: 40 - 15 = 25. A late frame gives a negative
// value, 40 - 60 = -20, which is not raised to zero.
void TestPlayerLayer::pacingDelay_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("delay");
    QTest::newRow("normal") << 0 << 0 << 40;
    QTest::newRow("normal, 15 ms spent") << 0 << 15 << 25;
    QTest::newRow("quarter speed") << -4 << 0 << 160;
    QTest::newRow("twice as fast") << 2 << 0 << 20;
    QTest::newRow("late") << 0 << 60 << -20;
}

void TestPlayerLayer::pacingDelay()
{
    QFETCH(int, speed);
    QFETCH(int, elapsed);
    // The frame before was due at 1000 and the clock now reads 1000 plus the time spent, so the
    // difference counts and not the absolute times.
    QTEST(int(PlayerDevice::pacingDelay(40, 1000, 1000 + elapsed, speed)), "delay");
}

void TestPlayerLayer::recordQueryText()
{
    RecordQuery q;
    // Built at any moment of a day: that whole day.
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    // The date is read after the query was built. If midnight falls between the two, the query
    // holds the day before and this check is left out.
    if (q.startTime.left(8) == today) {
        QCOMPARE(q.startTime, today + " 00:00:00");
        QCOMPARE(q.endTime, today + " 23:59:59");
    }
    q.startTime = "20260105 00:00:00";
    q.endTime = "20260105 23:59:59";
    q.mediaType = "VIDEO";
    q.streamIndex = 1;
    q.page = 2;
    // The whole text is compared, so the order of the attributes, the line breaks and the -1 for
    // unset sizes are all fixed by this test.
    QCOMPARE(q.requestText(), QByteArray("<REQUEST_PARAM\nRecordMode=\"ALL\"\nStartTime=\"20260105 00:00:00\"\n"
                                         "EndTime=\"20260105 23:59:59\"\nMediaType=\"VIDEO\"\nStreamIndex=\"1\"\n"
                                         "MinSize=\"-1\"\nMaxSize=\"-1\"\nPage=\"2\"\n/>"));
    // A quote in a value never ends the attribute.
    q.mediaType = "V\" Page=\"9";
    // Without the escaping the value would close MediaType early and add a second Page attribute
    // to the request.
    QVERIFY(q.requestText().contains("MediaType=\"V&quot; Page=&quot;9\""));
    QCOMPARE(q.send(nullptr), -1);
}

// The names of the child elements do not matter. A duration of 60 s becomes 60000 ms; a missing
// one is taken as half an hour, 1800000 ms, but one that is present and empty as 0. An answer
// without files gives -2, a wrong root or broken text -1.
void TestPlayerLayer::recordQueryParse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("firstDuration");
    QTest::newRow("two files") << QByteArray("<RESPONSE_PARAM FileCount=\"2\"><F FilePath=\"/d/093000-a.mp4\" "
                                             "FileLength=\"9\" FileDuration=\"60\"/><G FilePath=\"/d/1000\"/>"
                                             "</RESPONSE_PARAM>")
                               << 0 << 2 << 60000;
    QTest::newRow("no duration") << QByteArray("<RESPONSE_PARAM><F FilePath=\"/x\"/></RESPONSE_PARAM>") << 0 << 1
                                 << 1800000;
    QTest::newRow("empty duration, three names")
        << QByteArray("<RESPONSE_PARAM FileCount=\"3\"><A FilePath=\"/a\" FileDuration=\"\"/><B FilePath=\"/b\"/>"
                      "<C FilePath=\"/c\"/></RESPONSE_PARAM>")
        << 0 << 3 << 0;
    QTest::newRow("no file") << QByteArray("<RESPONSE_PARAM FileCount=\"0\"/>") << -2 << 0 << 0;
    QTest::newRow("foreign root") << QByteArray("<ANSWER><F/></ANSWER>") << -1 << 0 << 0;
    QTest::newRow("not xml") << QByteArray("<<<") << -1 << 0 << 0;
}

void TestPlayerLayer::recordQueryParse()
{
    QFETCH(QByteArray, text);
    QFETCH(int, files);
    RecordQuery q;
    QTEST(q.parseResponse(text.constData()), "result");
    QCOMPARE(q.results.size(), files);
    // first() must not be called on an empty list, and the failing rows have no duration to
    // compare.
    if (files)
        QTEST(q.results.first().duration, "firstDuration");
    for (const RecordFileInfo &info : q.results)
        QCOMPARE(info.fileCount, q.results.first().fileCount);
    // A second answer into the same query adds to the first.
    q.parseResponse(text.constData());
    // Results are appended, so a caller that wants a fresh list needs a new query. For rows
    // without files both sides are 0.
    QCOMPARE(q.results.size(), 2 * files);
}

// A slice is start, end and a letter, joined by dashes. The end may be 240000, the midnight that
// closes the day, so 235000-240000 lasts ten minutes. A missing letter or an hour of 25 refuses
// the slice.
void TestPlayerLayer::timeSlice_data()
{
    QTest::addColumn<QString>("slice");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("minutes");
    QTest::newRow("to midnight") << "235000-240000-A" << 0 << "20260105235000" << 10;
    QTest::newRow("morning") << "080000-081500-B" << 0 << "20260105080000" << 15;
    QTest::newRow("two parts") << "080000-081500" << -1 << "" << 0;
    QTest::newRow("empty") << "" << -1 << "" << 0;
    QTest::newRow("hour 25") << "250000-260000-A" << -1 << "" << 0;
}

void TestPlayerLayer::timeSlice()
{
    QFETCH(QString, slice);
    QFETCH(int, result);
    QFETCH(QString, start);
    QFETCH(int, minutes);
    int64_t s = 0, d = 0;
    QCOMPARE(DravikTask::parseTimeSlice("20260105", slice, &s, &d), result);
    // The outputs are checked after a success only; the failing rows list placeholders for them.
    if (result == 0) {
        QCOMPARE(s, at(start.toLatin1().constData()));
        QCOMPARE(d, int64_t(minutes) * 60000);
    }
}

namespace {

// "HH:mm+minutes:type" per record of a list.
QStringList describe(const QList<ArchiveRecordPtr> &list)
{
    QStringList out;
    for (const auto &r : list)
        out << QStringLiteral("%1+%2:%3")
                   .arg(QDateTime::fromMSecsSinceEpoch(r->startTime()).toString(QStringLiteral("HH:mm")))
                   .arg(r->duration() / 60000)
                   .arg(r->typeCode);
    return out;
}

// Pads the given letters to the 1440 minutes of a day. The default C means no recording, so
// day("AAB") holds three recorded minutes. The head must not be longer than the day.
QByteArray day(const QByteArray &head, char rest = 'C')
{
    return head + QByteArray(1440 - head.size(), rest);
}

} // namespace

// Neighbouring minutes with the same letter become one record: AAB gives two minutes of type 0 and
// one of type 1. Letters are turned into codes counted from A, so D is 3. A map that was accepted
// replaces the list; one that was refused leaves it alone.
void TestPlayerLayer::minuteMaps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("feature");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("moveOn");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("records");
    // The record every row starts with, whose type is empty. It survives in the rows that fail,
    // and "all C" shows that a valid map without recordings removes it.
    const QStringList old{"23:00+1:"};
    QTest::newRow("A A B") << 0 << 0 << minuteAnswer(0, day("AAB")) << true << "cam" << 0
                           << QStringList{"00:00+2:0", "00:02+1:1"};
    // With the motion flag off the B minute is dropped, while the A minutes before it stay.
    QTest::newRow("move off") << 0 << 0 << minuteAnswer(0, day("AAB")) << false << "cam" << 0
                              << QStringList{"00:00+2:0"};
    QTest::newRow("whole day") << 0 << 0 << minuteAnswer(0, day("", 'A')) << true << "cam" << 0
                               << QStringList{"00:00+1440:0"};
    QTest::newRow("all C") << 0 << 0 << minuteAnswer(0, day("")) << true << "cam" << 0 << QStringList{};
    // K is ten letters after A, and the character ten after '0' is ':'. The expected text
    // therefore ends in two colons, the separator and the code.
    QTest::newRow("animal") << 0 << 0 << minuteAnswer(0, day("KK")) << true << "cam" << 0
                            << QStringList{"00:00+2::"};
    // For a recorder the channel number in the answer is the one in the object's id, 3 for CH-3.
    // The D is the second letter, hence the start at 00:01.
    QTest::newRow("nvr channel 3") << 1 << 0 << minuteAnswer(3, day("CD")) << true << "nvr-CH-3" << 0
                                   << QStringList{"00:01+1:3"};
    // For the lenses of a camera the number counts from 0, so 0 belongs to CH-1.
    QTest::newRow("lens 0") << 0 << 1 << minuteAnswer(0, day("A")) << true << "cam-CH-1" << 0
                            << QStringList{"00:00+1:0"};
    // Four letters instead of 1440: the map is refused as a whole, and not read as the first four
    // minutes.
    QTest::newRow("short map") << 0 << 0 << minuteAnswer(0, "AAAA") << true << "cam" << -1 << old;
    QTest::newRow("foreign root") << 0 << 0 << QByteArray("<X Stream=\"" + day("A") + "\"/>") << true << "cam" << -1
                                  << old;
    QTest::newRow("not xml") << 0 << 0 << QByteArray("<RESPONSE_PARAM") << true << "cam" << -1 << old;
    // Eight channels are created, so number 9 has no object. The first channel is watched to show
    // that the answer does not land on another one.
    QTest::newRow("no such channel") << 1 << 0 << minuteAnswer(9, day("A")) << true << "nvr-CH-1" << -1 << old;
}

void TestPlayerLayer::minuteMaps()
{
    QFETCH(int, type);
    QFETCH(int, feature);
    QFETCH(QByteArray, text);
    QFETCH(bool, moveOn);
    QFETCH(QString, target);
    const QString id = type == 1 ? "nvr" : "cam";
    const PlayerDevicePtr d = registerRemote(device(id, type, feature), kHandle);
    Global::instance()->createChannels(d, type == 1 ? 8 : 2);
    const PlayerDevicePtr t = Global::instance()->findDevice(target);
    QVERIFY(t);
    t->queryDate = "20260105";
    // Index 1 is the motion flag, which decides whether the B minutes are listed.
    t->recordTypeFilter[1] = moveOn ? 1 : 0;
    t->addRecord(record(at("20260105230000"), 60000)); // an earlier answer's record
    QTEST(int(answer(kHandle, 3001, text)), "result");
    QTEST(describe(t->dayRecords()), "records");
}

// Unlike the minute maps, slices keep their letter as the type code, so A stays "A". Empty parts
// and slices with the letter C are passed over. Malformed ones are skipped as well, and the answer
// still reports success.
void TestPlayerLayer::daySlices_data()
{
    QTest::addColumn<QByteArray>("slices");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("to midnight") << QByteArray("235000-240000-A") << QStringList{"23:50+10:A"};
    QTest::newRow("kinds and gaps") << QByteArray("080000-081000-B,,090000-090500-C,100000-100100-K")
                                    << QStringList{"08:00+10:B", "10:00+1:K"};
    QTest::newRow("bad slices") << QByteArray("0800-A,250000-260000-A,x") << QStringList{};
}

void TestPlayerLayer::daySlices()
{
    QFETCH(QByteArray, slices);
    const PlayerDevicePtr d = registerRemote(device("cam", 0), kHandle);
    d->queryDate = "20260105";
    const QByteArray text = "<RESPONSE_PARAM ChannelId=\"0\" Time=\"20260105\" TimeSliceInfo=\"" + slices + "\"/>";
    QCOMPARE(answer(kHandle, 3017, text), int64_t(0));
    QTEST(describe(d->dayRecords()), "records");
}

// These messages name their device by an id inside the payload, so no login handle is registered.
// They address the channel object itself, not the recorder.
void TestPlayerLayer::platformAnswers()
{
    const PlayerDevicePtr nvr = device("HXN1", 3);
    Global::instance()->addRemoteDevice(nvr, false);
    Global::instance()->createChannels(nvr, 4);
    const PlayerDevicePtr ch = Global::instance()->findDevice("HXN1-CH-2");
    QVERIFY(ch);
    ch->queryDate = "20260105";

    // 8217: id at 0, result at 32, the map from 36.
    QByteArray minutes(36, '\0');
    std::memcpy(minutes.data(), "HXN1-CH-2", 9);
    QCOMPARE(sdkMessage(8217, minutes + day("CA")), int64_t(0));
    QCOMPARE(describe(ch->dayRecords()), QStringList{"00:01+1:0"});
    // A complete header with a map of three letters is answered with -2, a payload that ends
    // inside the header with -1. Neither touches the record list, as the comparison below shows.
    QCOMPARE(sdkMessage(8217, minutes + "AAA"), int64_t(-2));
    QCOMPARE(sdkMessage(8217, minutes.left(20)), int64_t(-1)); // short: dropped
    QCOMPARE(describe(ch->dayRecords()), QStringList{"00:01+1:0"});

    // 8249: id at 0, slices at 296; the answer carries the handler's result.
    QByteArray slices(296, '\0');
    std::memcpy(slices.data(), "HXN1-CH-2", 9);
    QCOMPARE(sdkMessage(8249, slices + "120000-123000-D"), int64_t(0));
    // The record from the minute map is gone: slices replace the day's list as well.
    QCOMPARE(describe(ch->dayRecords()), QStringList{"12:00+30:D"});
    const size_t before = m_window->answers.size();
    Global::instance()->postSdkMessage(8249, slices.left(100).constData(), 100); // short: never posted
    // Delivers whatever was queued, so the unchanged count below means that no event was posted,
    // not that one was merely slow.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_window->answers.size(), before);
    QCOMPARE(sdkMessage(3500, "<A/>"), int64_t(-1));
}

// The start time comes from the file name and the length from FileDuration: 093000 with 600 s
// gives 09:30 and ten minutes. A path without a slash is skipped without failing the answer.
void TestPlayerLayer::fileList()
{
    const PlayerDevicePtr d = registerRemote(device("cam", 0), kHandle);
    d->queryDate = "20260105";
    const QByteArray text = "<RESPONSE_PARAM FileCount=\"2\"><F FilePath=\"/rec/093000-av-0.mp4\" FileDuration=\"600\"/>"
                            "<F FilePath=\"noslash.mp4\"/></RESPONSE_PARAM>";
    QCOMPARE(answer(kHandle, 1021, text), int64_t(0));
    QCOMPARE(describe(d->dayRecords()), QStringList{"09:30+10:"});
    QCOMPARE(d->dayRecords().first()->filePath, QStringLiteral("/rec/093000-av-0.mp4"));
    // Added to what is there.
    QCOMPARE(answer(kHandle, 1021, text), int64_t(0));
    // The same file is listed twice now: this answer appends and does not look for duplicates,
    // unlike the maps and slices, which replace the list.
    QCOMPARE(d->dayRecords().size(), 2);
    // Two different failures: an answer without files gives -2, a login handle that belongs to no
    // device -1.
    QCOMPARE(answer(kHandle, 1021, "<RESPONSE_PARAM/>"), int64_t(-2));
    QCOMPARE(answer(kHandle + 1, 1021, text), int64_t(-1));
    // A file name that does not begin with a time of day places nothing.
    QCOMPARE(answer(kHandle, 1021, "<RESPONSE_PARAM><F FilePath=\"/rec/ab3000.mp4\"/><F FilePath=\"/rec/256000.mp4\"/>"
                                   "</RESPONSE_PARAM>"),
             int64_t(0));
    // Letters in place of the hour, or an hour of 25, place no record, yet the answer itself still
    // returns 0.
    QCOMPARE(d->dayRecords().size(), 2);
}

void TestPlayerLayer::taskStoppedAndReceiverless()
{
    const PlayerDevicePtr d = registerRemote(device("cam", 0), kHandle);
    d->setAbilityText("old");
    DravikTask *task = Global::instance()->taskA;
    const QByteArray abilities = "<RESPONSE_PARAM SystemConfigString=\"replay_support_sec\"/>";

    // Queued before the stop: dropped on arrival, no answer.
    Global::instance()->postAuxResponse(kHandle, 1020, abilities.constData());
    // Both posts must have no effect: the one already queued is dropped when it is delivered, the
    // later one is not queued. The old ability text shows that neither was handled.
    task->stop();
    Global::instance()->postAuxResponse(kHandle, 1020, abilities.constData()); // not queued
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_window->answers.empty());
    QCOMPARE(d->abilityText(), QStringLiteral("old"));

    // Without a receiver the handler runs and nobody is answered.
    task->start();
    Global::instance()->setRecordWnd(nullptr);
    Global::instance()->postAuxResponse(kHandle, 1020, abilities.constData());
    QCoreApplication::sendPostedEvents();
    // The text has changed although no window is set, so the handler's work does not depend on a
    // receiver; just the answer is left out.
    QCOMPARE(d->abilityText(), QStringLiteral("replay_support_sec"));
    QVERIFY(m_window->answers.empty());
    QVERIFY(DravikImpl::instance()->hasReplaySupportSec(d));

    // A command without a device id carries an empty "devId".
    Global::instance()->setLocalReplayWnd(m_local.get());
    Global::instance()->postLocalCommand(3, nullptr, 0, 0, nullptr);
    QVERIFY(waitAnswer([&] { return !m_local->answers.empty(); }));
    QCOMPARE(m_local->answers.back().type, 2104);
    QCOMPARE(m_local->answers.back().command, int64_t(3));
    QVERIFY(m_local->answers.back().devId.isEmpty());
    QCOMPARE(m_local->answers.back().result, int64_t(0));
}

void TestPlayerLayer::unknownTypesAnswerZero()
{
    for (int type : {2101, 2103, 2999}) {
        // The queue takes ownership of the event and deletes it after delivery, so it has to be
        // created with new.
        QCoreApplication::postEvent(Global::instance()->taskA, new QDravikEvent(type));
        // Answers of earlier rounds stay in the list, so the type is checked too; otherwise the
        // second round would end at once with the first one's answer.
        QVERIFY(waitAnswer([&] { return !m_window->answers.empty() && m_window->answers.back().type == type; }));
        QCOMPARE(m_window->answers.back().result, int64_t(0));
    }
}

void TestPlayerLayer::udpLogDatagram()
{
    QUdpSocket sink;
    // Port 0 lets the system choose a free one, and the log is then pointed at it.
    QVERIFY(sink.bind(QHostAddress(QHostAddress::LocalHost), 0));
    setUdpLogPort(sink.localPort());
    sendUdpLog(1, "DravikTask====%s====\n", "101");
    const QByteArray longText(3000, 'x');
    sendUdpLog(1, "%s", longText.constData());
    // Put back before the checks, since a failing check leaves the function early and the port
    // setting would outlast this test.
    setUdpLogPort(3000);
    QList<QByteArray> got;
    QVERIFY(waitAnswer([&] {
        while (sink.hasPendingDatagrams()) {
            QByteArray b(int(sink.pendingDatagramSize()), '\0');
            sink.readDatagram(b.data(), b.size());
            got << b;
        }
        return got.size() == 2;
    }));
    const QRegularExpression prefix(QStringLiteral("^\\[Pavolen\\]:\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,"));
    QVERIFY(QString::fromLatin1(got[0]).contains(prefix));
    // Two line ends: one belongs to the logged text, the other is added by the log function.
    QVERIFY(got[0].endsWith(",DravikTask====101====\n\n"));
    // The prefix takes 25 characters: 10 for the tag with its colon, 14 for date and time, 1 for
    // the comma. The 3000 characters of text are cut to 2119, and one line end follows, 2145 in
    // all.
    QCOMPARE(got[1].size(), 25 + 2119 + 1);
    QVERIFY(got[1].endsWith("x\n"));
}

void TestPlayerLayer::registryReAdd()
{
    DRV_DEV_INFO rec;
    fillRecord(rec, "HX001", 0);
    // Set after fillRecord(), which clears the record.
    rec.loginHandle = kHandle;
    Global::instance()->addDevice(&rec);
    const PlayerDevicePtr remote = Global::instance()->findDevice("HX001");
    const PlayerDevicePtr local = Global::instance()->findLocalDevice("HX001");
    // One call creates two objects under the same id, one for the device and one for local
    // playback. They must be distinct, because their online state and replay settings are
    // separate.
    QVERIFY(remote && local && remote != local);
    QCOMPARE(remote->connInfo.address, QByteArray("127.0.0.99"));
    QCOMPARE(DravikImpl::instance()->deviceByLoginHandle(kHandle), remote);
    QVERIFY(remote->loginBorrowed);
    QVERIFY(local->localPlayback && local->loginBorrowed);
    // The record window hears of both objects, the local replay window of its own one.
    QCOMPARE(m_window->dataChanges.size(), size_t(2)); // remote, then the local copy
    QCOMPARE(m_local->dataChanges.size(), size_t(1));

    // Again: a new remote object, the local one reused.
    setFieldText(rec.name, "back door");
    Global::instance()->addDevice(&rec);
    const PlayerDevicePtr remote2 = Global::instance()->findDevice("HX001");
    // Anyone who kept the first remote pointer now holds an object outside the registry. The
    // window is told through its removal list, and the login handle moves to the new object. Local
    // playback goes on with the same object under the new name.
    QVERIFY(remote2 != remote);
    QCOMPARE(Global::instance()->findLocalDevice("HX001"), local);
    QCOMPARE(local->name, QStringLiteral("back door"));
    QCOMPARE(m_window->removed, std::vector<PlayerDevicePtr>{remote});
    QCOMPARE(DravikImpl::instance()->deviceByLoginHandle(kHandle), remote2);
    QCOMPARE(m_window->dataChanges.back().first, remote2);

    Global::instance()->addTreeGroup("Hall");
    Global::instance()->delTreeGroup("Hall");
    QCOMPARE(m_window->groups, (QStringList{"+Hall", "-Hall"}));
    QCOMPARE(m_local->groups, (QStringList{"+Hall", "-Hall"}));

    Global::instance()->removeDevice(&rec);
    QVERIFY(!Global::instance()->findDevice("HX001"));
    QVERIFY(!Global::instance()->findLocalDevice("HX001"));
    // The table of login handles is kept apart from the registry, so the handle is released by
    // hand.
    DravikImpl::instance()->unregisterLoginHandle(remote2);
}

void TestPlayerLayer::registryUpdatesNeedRemote()
{
    // A new player device's password is the configured default.
    QCOMPARE(PlayerDevice().password, SystemConfigStore::instance().defaultDevicePassword());

    const PlayerDevicePtr local = device("HX002", 0);
    Global::instance()->addLocalDevice(local, false);
    DRV_DEV_INFO rec;
    fillRecord(rec, "HX002", 0);
    setFieldText(rec.name, "changed");
    // Without a remote device of this id the update is ignored: the local object keeps its empty
    // name and its window is not told.
    Global::instance()->updateDevice(&rec);
    QVERIFY(local->name.isEmpty());
    QVERIFY(m_local->dataChanges.empty());

    // A plain camera has no channel objects.
    const PlayerDevicePtr cam = device("HX002", 0);
    Global::instance()->addRemoteDevice(cam, false);
    Global::instance()->updateChannel(&rec, 0);
    QVERIFY(cam->channels().isEmpty());
    // The same record as before, but now with a remote device present, so the change reaches the
    // remote and the local object.
    Global::instance()->updateDevice(&rec);
    QCOMPARE(cam->name, QStringLiteral("changed"));
    QCOMPARE(local->name, QStringLiteral("changed"));
}

// Code 50 carries a number of channels, code 51 one digit per channel. A count creates channels
// that are offline, so 3 gives "000". Text that is no number and a count of 100000 create none,
// while a state text of 200 digits is used up to 128.
void TestPlayerLayer::channelEvents_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("online"); // per channel object, "" when none
    QTest::newRow("states 101") << 51 << "101" << "101";
    QTest::newRow("count 3") << 50 << "3" << "000";
    QTest::newRow("count abc") << 50 << "abc" << "";
    QTest::newRow("count 100000") << 50 << "100000" << "";
    QTest::newRow("states of 200") << 51 << QString(200, '1') << QString(128, '1');
}

void TestPlayerLayer::channelEvents()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, online);
    const PlayerDevicePtr nvr = registerRemote(device("HXN", 1), kHandle);
    const PlayerDevicePtr localNvr = device("HXN", 1);
    Global::instance()->addLocalDevice(localNvr, false);
    Global::instance()->postDeviceEvent(kHandle, code, text.toLatin1().constData());
    QVERIFY(waitAnswer([&] { return !m_window->answers.empty(); }));
    // The result is 0 in every row, also where the count was refused, so the channel list has to
    // be checked as well.
    QCOMPARE(m_window->answers.back().result, int64_t(0));
    QString seen;
    for (const auto &entry : nvr->channels())
        seen += entry.second->online ? '1' : '0';
    QCOMPARE(seen, online);
    for (int i = 0; i < online.size(); ++i) {
        // Ids count from 1 and indexes from 0: channel(0) is found as HXN-CH-1.
        const QString id = QStringLiteral("HXN-CH-%1").arg(i + 1);
        QCOMPARE(Global::instance()->findDevice(id), nvr->channel(i));
        QVERIFY(Global::instance()->findLocalDevice(id)); // mirrored for local playback
    }
    // Catches channels made for the local recorder beyond the expected ones, which the loop would
    // not notice.
    QCOMPARE(localNvr->channels().size(), online.size());
}

void TestPlayerLayer::onlineEvents()
{
    const PlayerDevicePtr d = registerRemote(device("cam", 0), kHandle);
    const PlayerDevicePtr l = device("cam", 0);
    Global::instance()->addLocalDevice(l, false);
    // Waits for the event's answer, which comes even when the state does not change. The tests can
    // then tell that the event was handled and the status list was left alone on purpose.
    auto event = [&](int code) {
        const size_t before = m_window->answers.size();
        Global::instance()->postDeviceEvent(kHandle, code, "");
        return waitAnswer([&] { return m_window->answers.size() > before; });
    };
    QVERIFY(event(1));
    QVERIFY(d->online && l->online);
    QCOMPARE(m_window->statusChanges.size(), size_t(1));
    QVERIFY(event(1)); // already online: nothing
    QCOMPARE(m_window->statusChanges.size(), size_t(1));
    QVERIFY(event(31)); // refused: both cleared, nobody told
    QVERIFY(!d->online && !d->allowed && !l->online && !l->allowed);
    QCOMPARE(m_window->statusChanges.size(), size_t(1));
    QVERIFY(event(5)); // lost while not allowed: nothing
    QCOMPARE(m_window->statusChanges.size(), size_t(1));
    // The way back from a refusal: this event sets both flags again on the remote and the local
    // object.
    QVERIFY(event(4));
    QVERIFY(d->online && d->allowed && l->online && l->allowed);
    // No twin: -1.
    Global::instance()->resetForTest();
    Global::instance()->setRecordWnd(m_window.get());
    QVERIFY(event(1));
    QCOMPARE(m_window->answers.back().result, int64_t(-1));
}

void TestPlayerLayer::channelParentAcrossThreads()
{
    // The SDK threads ask a channel for its NVR (the lens filter, the NVR's
    // log-in) while the GUI thread lets channels go or drops the NVR: a
    // reader sees a live NVR or none, never a freed one (ASan).
    const PlayerDevicePtr ch = device("HXN-CH-1", 1);
    ch->channelIndex = 0;
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> wrong{0};
    std::thread reader([&] {
        while (!done) {
            // The shared pointer keeps the recorder alive for the length of this block, even if
            // the other thread drops it meanwhile.
            if (const PlayerDevicePtr p = ch->parentDevice()) {
                if (p->loginHandle != kHandle)
                    ++wrong;
            }
            // Whichever it sees, the key is the channel's or the plain address.
            const QString key = ch->deviceKey();
            // With a recorder the key is the address plus the channel number, index 0 + 1, so
            // "-CH-1" appears twice; without one it is the address alone.
            if (key != QLatin1String("HXN-CH-1-CH-1") && key != QLatin1String("HXN-CH-1"))
                ++wrong;
            ++reads;
        }
    });
    // Makes sure the reader is running before the loop starts; otherwise all the rounds could be
    // over before its first read.
    QVERIFY(waitAnswer([&] { return reads > 0; }));
    for (int i = 0; i < 4000; ++i) {
        auto nvr = device("HXN", 1);
        // Set before the channel is attached, so a reader that gets this recorder finds the handle
        // in place. In the other order the check in the thread could fail by mere timing.
        nvr->loginHandle = kHandle;
        nvr->addChannel(ch);
        // Odd rounds detach the channel explicitly, even rounds just let the recorder go out of
        // scope, so both ways of losing the parent are met by the reader.
        if (i % 2)
            nvr->clearChannels();
    }
    done = true;
    // The counter is compared after the join, when the reader can no longer change it.
    reader.join();
    QCOMPARE(wrong.load(), 0);

    // A channel never keeps its device alive: dropping the device leaves an
    // object without a device, not a cycle.
    PlayerDevicePtr owner = device("HXD", 0, 1);
    const PlayerDevicePtr lens = device("HXD-CH-2", 0, 1);
    owner->addChannel(lens);
    QVERIFY(lens->isDualChannelChannel());
    QCOMPARE(lens->parentDevice(), owner);
    // Observes the device without holding it. It expires only if the channel has no owning
    // reference back, since the device itself holds the channel.
    const std::weak_ptr<PlayerDevice> watch = owner;
    owner.reset();
    QVERIFY(watch.expired());
    QVERIFY(!lens->parentDevice());
    // Being a lens of a two-lens camera is judged through the parent, so the answer changes once
    // the parent is gone.
    QVERIFY(!lens->isDualChannelChannel());
}

void TestPlayerLayer::foldersGetSlash()
{
    QTemporaryDir dir;
    // Zeroed, so the folders not set below are empty strings.
    PathConfig paths{};
    // qstrncpy cuts a long path to the size of the field and still terminates it, unlike strncpy.
    qstrncpy(paths.recordFolder, QFile::encodeName(dir.path() + "/rec").constData(), sizeof paths.recordFolder);
    qstrncpy(paths.pictureFolder, QFile::encodeName(dir.path() + "/pic/").constData(), sizeof paths.pictureFolder);
    qstrncpy(paths.videoFolder, QFile::encodeName(dir.path() + "/vid").constData(), sizeof paths.videoFolder);
    QVERIFY(Global::instance()->setPathConfig(paths));
    // The slash is added where it is missing and not doubled where it is there, so file names can
    // be appended directly.
    QCOMPARE(Global::instance()->recordDir, dir.path() + "/rec/");
    QCOMPARE(Global::instance()->pictureDir, dir.path() + "/pic/");
    // The test did not create this folder, so setPathConfig() must have done it.
    QVERIFY(QDir(dir.path() + "/vid").exists());
}

QTEST_GUILESS_MAIN(TestPlayerLayer)
#include "tst_playerlayer.moc"
