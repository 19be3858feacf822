// Local playback of the client's own record files: the day and month scans
// over drive letters mapped to temporary folders, and a file replayed
// through the real reader and decoder into a test renderer.

#include "dravikimpl.h"
#include "draviktask.h"
#include "global.h"
#include "layertestutil.h"
#include "playerdevice.h"

#include "../platform/dravik/recordtestutil.h"
#include "volumetable.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace rectest;

namespace {

// An upper limit, not a delay: waits end as soon as their condition holds, so the size costs time
// in a failing run alone.
constexpr int kWaitMs = 20000;
const char *const kKey = "127.0.0.99";

// Turns a list into texts such as "08:00+4:3" (start, whole seconds, type code), so one comparison
// checks content and order together. The division drops a broken second, and the date is left out.
QStringList describe(const QList<ArchiveRecordPtr> &list)
{
    QStringList out;
    for (const auto &r : list)
        out << QStringLiteral("%1+%2:%3")
                   .arg(QDateTime::fromMSecsSinceEpoch(r->startTime()).toString(QStringLiteral("HH:mm")))
                   .arg(r->duration() / 1000)
                   .arg(r->typeCode);
    return out;
}

// Writes `seconds` of the test loop with audio as <folder>/f0.mp4; the
// path, or empty on a failure.
QString writeRecording(const QString &folder, int seconds)
{
    const auto v = devsim::TestVideo::get(320, 180);
    if (!v || !QDir().mkpath(folder))
        return QString();
    const QX_StreamHeader h = header(*v, true);
    // The stream receives the address of this object as its callback context, so it has to stay
    // alive until the stop call below.
    Names names;
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), folder.toLocal8Bit().constData(),
                                               600, -1, 0, &Names::callback, &names);
    if (w <= 0)
        return QString();
    // The result is kept instead of returned at once, so the stream is stopped after a failed feed
    // too.
    const bool fed = feed(w, *v, seconds, true);
    if (QX_Loc_StopRecordStream(w) != QX_OK || !fed)
        return QString();
    return folder + "/f0.mp4";
}

} // namespace

// The tests share one recording and one folder tree, built once; the window and the registry
// content are renewed for each test. Scans are checked through the device's record list and month
// map, replays through the frame counter of the renderer.
class TestLocalPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dayScan_data();
    void dayScan();
    void namesAreLiteral();
    void rescanSeesChanges();
    void monthScan();
    void fileReplay();
    void stepAndEnd();

private:
    QString dayFolder(char letter, const QString &key, const QString &day);
    void place(char letter, const QString &day, const QString &name, const QString &key = QLatin1String(kKey));
    PlayerDevicePtr localDevice(const QString &address);
    // Runs the event loop while it polls, which lets queued task events and answers arrive during
    // the wait.
    template <class Pred>
    bool waitFor(Pred pred)
    {
        return QTest::qWaitFor(pred, kWaitMs);
    }

    QTemporaryDir m_dir;
    QString m_file; // a 4-second recording with audio
    // Length of m_file as the library reports it. Expected durations are built from this value,
    // because the report may differ from the four seconds written.
    int m_seconds = 0;
    std::unique_ptr<FakeWindow> m_window;
    CountingRender m_render; // outlives every device that draws into it
};

// The order matters: place() copies m_file, so the recording has to exist before the folders are
// filled, and dayFolder() puts those folders under the two directories mapped here.
void TestLocalPlayback::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(LM_Init(), 0);
    m_file = writeRecording(m_dir.filePath("src"), 4);
    QVERIFY(!m_file.isEmpty());
    m_seconds = QX_Loc_GetRecordTimeFromFile(m_file.toLocal8Bit().constData());
    // The tests seek to second 1 and compare with a two-second recording, so a file much shorter
    // than intended would make them meaningless.
    QVERIFY(m_seconds >= 3);

    VolumeTable::instance().setVolume('D', m_dir.filePath("D"));
    VolumeTable::instance().setVolume('E', m_dir.filePath("E"));
    // D: two files of the day with an index; E: one without. Names that are
    // no record files, an impossible hour and a foreign file are skipped.
    place('D', "20260105", "093000-av-0.mp4");
    place('D', "20260105", "100000-vv-1.mp4");
    place('D', "20260105", "0930-av.mp4");
    place('D', "20260105", "250000-av-0.mp4");
    // One letter per minute of the day, 24 * 60 = 1440. The file of 09:30 is looked up at 9 * 60 +
    // 30 = 570 and the one of 10:00 at 600; dayScan() expects type 0 for A and 1 for B.
    QByteArray index(1440, 'C');
    index[9 * 60 + 30] = 'A';
    index[10 * 60] = 'B';
    QFile idx(dayFolder('D', kKey, "20260105") + "/record.idx");
    QVERIFY(idx.open(QIODevice::WriteOnly) && idx.write(index) == 1440);
    idx.close();
    place('E', "20260105", "080000-av-0.mp4");
    // The name fits the pattern, so nothing but the content can keep this file out of the 11:00
    // place in the list.
    QFile foreign(dayFolder('E', kKey, "20260105") + "/110000-av-0.mp4");
    QVERIFY(foreign.open(QIODevice::WriteOnly) && foreign.write("not a record file") > 0);
    foreign.close();
    // Another day with an empty index.
    place('E', "20260106", "120000-av-0.mp4");
    // An index that exists without content is a case of its own: dayScan() expects type 0 here,
    // but type 3 for the day on E that has no index file.
    QFile empty(dayFolder('E', kKey, "20260106") + "/record.idx");
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Upper case on purpose: namesAreLiteral() looks this folder up with a lower-case address.
    place('D', "20260105", "093000-av-0.mp4", "CAM-A");
    // The recorder's folder of the id "cam:7/b".
    place('E', "20260105", "110000-av-0.mp4", "cam_7_b");
    // A leap February: recordings on the 3rd and the 29th.
    place('D', "20280203", "080000-av-0.mp4");
    place('E', "20280229", "080000-av-0.mp4");
}

void TestLocalPlayback::cleanupTestCase()
{
    Global::instance()->resetForTest();
    LM_Cleanup();
}

void TestLocalPlayback::init()
{
    // The renderer is shared by the tests, so a count left from an earlier replay would satisfy
    // the next wait at once.
    m_render.frames = 0;
    PlayerDevice::setRenderChoice(0);
    Global::instance()->resetForTest();
    m_window = std::make_unique<FakeWindow>();
    Global::instance()->setLocalReplayWnd(m_window.get());
}

// Devices are closed while the registry still lists them. The window goes last, because the
// registry was given a plain pointer to it.
void TestLocalPlayback::cleanup()
{
    for (const PlayerDevicePtr &d : Global::instance()->localDevices())
        d->closeAll();
    Global::instance()->resetForTest();
    m_window.reset();
}

QString TestLocalPlayback::dayFolder(char letter, const QString &key, const QString &day)
{
    return m_dir.filePath(QStringLiteral("%1/record/%2/%3").arg(QLatin1Char(letter)).arg(key, day));
}

// Copies the shared recording under the given name. QFile::copy does not overwrite, so placing the
// same name twice fails. A failed check leaves this helper only; the test is marked as failed, but
// the caller goes on.
void TestLocalPlayback::place(char letter, const QString &day, const QString &name, const QString &key)
{
    const QString folder = dayFolder(letter, key, day);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(m_file, folder + "/" + name));
}

// The serial id differs from the address on purpose: scans are called with the id, while the
// folders are named after the address. A scan that took the id for the folder name would find
// nothing.
PlayerDevicePtr TestLocalPlayback::localDevice(const QString &address)
{
    auto d = std::make_shared<PlayerDevice>();
    d->serialId = "HX-" + address;
    d->connInfo.address = address.toLatin1();
    d->localPlayback = 1;
    d->loginBorrowed = 1;
    Global::instance()->addLocalDevice(d, false);
    return d;
}

// Media 10 and stream 0 let everything through. Media 0 keeps the av files, whether their type is
// 3 or 0, and 1 keeps the vv file. Stream 2 selects the file whose name ends in -1, so the query
// counts one higher than the name. The expected order is by time, across both letters.
void TestLocalPlayback::dayScan_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("media");
    QTest::addColumn<int>("stream");
    QTest::addColumn<QStringList>("records");
    const QString s = QString::number(m_seconds);
    QTest::newRow("all") << "20260105" << 10 << 0
                         << QStringList{"08:00+" + s + ":3", "09:30+" + s + ":0", "10:00+" + s + ":1"};
    QTest::newRow("av") << "20260105" << 0 << 0 << QStringList{"08:00+" + s + ":3", "09:30+" + s + ":0"};
    QTest::newRow("vv") << "20260105" << 1 << 0 << QStringList{"10:00+" + s + ":1"};
    QTest::newRow("stream 2") << "20260105" << 10 << 2 << QStringList{"10:00+" + s + ":1"};
    QTest::newRow("empty index") << "20260106" << 10 << 0 << QStringList{"12:00+" + s + ":0"};
    // This day has no folder at all. The query still succeeds and is still answered, with an empty
    // list.
    QTest::newRow("no recordings") << "20260107" << 10 << 0 << QStringList{};
}

void TestLocalPlayback::dayScan()
{
    QFETCH(QString, day);
    const PlayerDevicePtr d = localDevice(kKey);
    QFETCH(int, media);
    QFETCH(int, stream);
    d->mediaTypeIndex = media;
    d->queryStreamIndex = stream;
    d->queryDate = day;
    // Zero means that the query was accepted. The records are there once the window has its
    // answer, so the list is read after the wait; the filters above must be set before the call.
    QCOMPARE(d->queryLocalDayRecords(), 0);
    QVERIFY(waitFor([&] { return !m_window->answers.empty(); }));
    QCOMPARE(m_window->answers.back().command, int64_t(2));
    QCOMPARE(m_window->answers.back().devId, d->serialId);
    QTEST(describe(d->dayRecords(day)), "records");
    for (const auto &r : d->dayRecords(day)) {
        QVERIFY(QFile::exists(r->filePath));
        QCOMPARE(r->rangeEnd(), r->startTime() + r->duration());
        // 0x0000FF is 255, so types 0 and 3 share a colour and type 1 is the one that differs.
        QCOMPARE(r->colour, r->typeCode == "0" ? 0x0000FF : r->typeCode == "1" ? 0x00FF00 : 255);
    }
}

void TestLocalPlayback::namesAreLiteral()
{
    // A key with pattern characters lists no other device's folder.
    const PlayerDevicePtr d = localDevice("127.0.0.*");
    // Called directly, the scan has finished on return and no window answer is needed. Finding
    // nothing counts as success, not as a failure.
    QCOMPARE(Global::instance()->taskB->scanLocalDay(d->serialId, "20260105"), 0);
    QVERIFY(d->dayRecords("20260105").isEmpty());
    QCOMPARE(Global::instance()->taskB->scanLocalMonth(d->serialId, "20280201"), 0);
    // The map is stored under the year and month, one digit per day. A month without recordings
    // still gets its full length, 29 zeros for February 2028.
    QCOMPARE(d->configValue("202802"), QString(29, '0'));
    // Letters match ignoring case.
    const PlayerDevicePtr lower = localDevice("cam-a");
    QCOMPARE(Global::instance()->taskB->scanLocalDay(lower->serialId, "20260105"), 0);
    QCOMPARE(lower->dayRecords("20260105").size(), 1);
    // An id with a colon and a slash is found under the folder name the
    // recorder gives it.
    const PlayerDevicePtr odd = localDevice("cam:7/b");
    QCOMPARE(Global::instance()->taskB->scanLocalDay(odd->serialId, "20260105"), 0);
    QCOMPARE(describe(odd->dayRecords("20260105")), QStringList{"11:00+" + QString::number(m_seconds) + ":3"});
    QCOMPARE(Global::instance()->taskB->scanLocalMonth(odd->serialId, "20260101"), 0);
    // January has 31 digits, and the 5th is the one at index 4.
    QCOMPARE(odd->configValue("202601"), "0000100000000000000000000000000");
}

void TestLocalPlayback::rescanSeesChanges()
{
    // A day opened again reads a file again once it changed (written anew
    // here, or a recording that went on); record names match in any case,
    // hidden files stay out.
    const QString shorter = writeRecording(m_dir.filePath("src2"), 2);
    QVERIFY(!shorter.isEmpty());
    const int seconds = QX_Loc_GetRecordTimeFromFile(shorter.toLocal8Bit().constData());
    // The two lengths must differ, or the second scan below could return stale values and still
    // pass.
    QVERIFY(seconds > 0 && seconds < m_seconds);

    const PlayerDevicePtr d = localDevice("cam-b");
    const QString folder = dayFolder('E', "cam-b", "20260108");
    place('E', "20260108", "080000-av-0.mp4", "cam-b");
    place('E', "20260108", "090000-av-0.MP4", "cam-b");
    place('E', "20260108", ".100000-av-0.mp4", "cam-b");
    // A failed scan yields an empty list, which cannot match the expected lists, so the return
    // code needs no check of its own.
    auto scan = [&] {
        return Global::instance()->taskB->scanLocalDay(d->serialId, "20260108") == 0
            ? describe(d->dayRecords("20260108"))
            : QStringList();
    };
    const QString s = QString::number(m_seconds);
    QCOMPARE(scan(), (QStringList{"08:00+" + s + ":3", "09:00+" + s + ":3"}));
    // Removed first, because QFile::copy refuses an existing target.
    QVERIFY(QFile::remove(folder + "/080000-av-0.mp4"));
    QVERIFY(QFile::copy(shorter, folder + "/080000-av-0.mp4"));
    // Two records and not four: the second scan replaces the first one's list. The unchanged 09:00
    // file keeps its length.
    QCOMPARE(scan(), (QStringList{"08:00+" + QString::number(seconds) + ":3", "09:00+" + s + ":3"}));
}

void TestLocalPlayback::monthScan()
{
    const PlayerDevicePtr d = localDevice(kKey);
    QCOMPARE(d->queryMonthDays("20280201"), 0);
    QVERIFY(waitFor([&] { return !m_window->answers.empty(); }));
    QString expected(29, '0');
    // Day n is at index n - 1, so the 3rd is at 2 and the 29th at 28.
    expected[2] = '1';
    expected[28] = '1';
    QCOMPARE(d->configValue("202802"), expected);
    // A stopped task stores nothing and keeps the month's map.
    Global::instance()->taskB->stop();
    QCOMPARE(Global::instance()->taskB->scanLocalMonth(d->serialId, "20280201"), -1);
    QCOMPARE(Global::instance()->taskB->scanLocalDay(d->serialId, "20260105"), -1);
    // Running again, so the -1 results below come from the malformed date and the unknown id and
    // not from the stopped task.
    Global::instance()->taskB->start();
    QCOMPARE(d->configValue("202802"), expected);
    QCOMPARE(Global::instance()->taskB->scanLocalMonth(d->serialId, "2028-02-01"), -1);
    QCOMPARE(Global::instance()->taskB->scanLocalMonth("nobody", "20280201"), -1);
}

void TestLocalPlayback::fileReplay()
{
    const PlayerDevicePtr d = localDevice(kKey);
    CountingRender &render = m_render;
    d->openglRender = &render;
    // Taken before the first replay; the same count at the end shows that both replays gave their
    // ports back.
    const size_t ports = DravikImpl::instance()->portCount();
    QCOMPARE(d->playLocalFile(0, m_file), 0);
    QVERIFY(!render.stopped);
    QVERIFY(d->replayPort >= 1);
    QCOMPARE(d->streamFlags.load(), 0x101);
    QCOMPARE(QByteArray(d->streamInfo.path), m_file.toLocal8Bit());
    QTRY_VERIFY_WITH_TIMEOUT(render.frames >= 10, kWaitMs);
    QCOMPARE(render.width.load(), 320);
    QVERIFY(d->lastFrameTime > 0);
    QCOMPARE(d->controlReplay(5, 1), 0); // seek to second 1
    // Another file while one plays: the first ends, the picture runs on.
    QCOMPARE(d->playLocalFile(0, m_file), 0);
    QVERIFY(!render.stopped);
    // Read after the second call has returned, so the five further frames have to be shown after
    // the change of file.
    const int shown = render.frames;
    QTRY_VERIFY_WITH_TIMEOUT(render.frames >= shown + 5, kWaitMs);
    d->stopLocalReplay();
    QVERIFY(!d->isRunning());
    QVERIFY(render.stopped);
    QCOMPARE(d->replayPort.load(), int64_t(-1));
    QCOMPARE(d->localFileHandle.load(), int64_t(0));
    QCOMPARE(DravikImpl::instance()->portCount(), ports);
    QCOMPARE(d->playLocalFile(0, m_dir.filePath("missing.mp4")), -1);
    // The device stays in the registry until cleanup() closes it, so the renderer is detached
    // here.
    d->openglRender = nullptr;
}

void TestLocalPlayback::stepAndEnd()
{
    const PlayerDevicePtr d = localDevice(kKey);
    CountingRender &render = m_render;
    d->openglRender = &render;
    QCOMPARE(d->playLocalFile(0, m_file), 0);
    QCOMPARE(d->controlReplay(1, 0), 0);
    // The pause takes effect when the pacing waits. Reading the counter earlier could miss a frame
    // still on its way and make the step count wrong.
    QVERIFY(waitFor([&] { return d->isPacingWaiting(); }));
    const int before = d->pacedFrames;
    QCOMPARE(d->controlReplay(6, 0), 0);
    QCOMPARE(d->controlReplay(6, 0), 0);
    // Two step commands must add exactly two frames, even when the second is given before the
    // first is shown. Waiting for the pause again makes sure no further frame is running.
    QVERIFY(waitFor([&] { return d->pacedFrames == before + 2 && d->isPacingWaiting(); }));
    QCOMPARE(d->pacedFrames.load(), before + 2);

    // Fast forward to the end: key frames only, and the end goes to the window.
    d->speed = 8;
    QCOMPARE(d->controlReplay(3, 8), 0);
    QCOMPARE(d->controlReplay(2, 0), 0);
    // The list is searched from the start, as the end message need not be the latest answer.
    QVERIFY(waitFor([&] {
        for (const auto &a : m_window->answers) {
            if (a.command == 3 && a.devId == d->serialId)
                return true;
        }
        return false;
    }));
    d->stopLocalReplay();
    QVERIFY(!d->isRunning());
    d->openglRender = nullptr;
}

// Starts a core application without a display, which is enough for the event loop the queued
// answers need.
QTEST_GUILESS_MAIN(TestLocalPlayback)
#include "tst_localplayback.moc"
