// Saving from remote playback against devsim in-process: a time span
// downloaded into a file (with its progress, its stop and its refusals),
// a replay recorded by hand, and the record-type toggles that narrow the
// next search.

#include "dravikimpl.h"
#include "global.h"
#include "layerdevsim.h"
#include "playerdevice.h"
#include "recorddownload.h"
#include "recordtypefilter.h"
#include "replaycapture.h"

#include "../devicelayer/layertestutil.h"
#include "../platform/dravik/recordtestutil.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "sdkcore.h"

#include <devsim.h>
#include <tessaro.h>

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One day for the whole run: a run across midnight keeps asking for the same day.
const QDate kToday = QDate::currentDate();

constexpr int kWaitMs = 120000;

// The remote window's part in a download: the layer's answers reach the
// download as the window's event handler routes them.
class DownloadRouter : public QObject, public PlaybackWindowLink
{
public:
    explicit DownloadRouter(RecordDownload *download) : m_download(download) {}
    QObject *eventReceiver() override { return this; }
    void devDataChange(const PlayerDevicePtr &, const PlayerDevicePtr &) override {}
    void devDataChange() override {}
    void devStatusChange(const PlayerDevicePtr &) override {}
    void devStatusChange() override {}
    void removeDevice(const PlayerDevicePtr &) override {}
    void stopDeviceReplay(const PlayerDevicePtr &) override {}
    void addGroup(const QString &) override {}
    void delGroup(const QString &) override {}

protected:
    void customEvent(QEvent *event) override
    {
        auto *e = static_cast<QDravikEvent *>(event);
        if (!m_download) // answers that come after the test ended
            return;
        if (e->type() == QEvent::Type(QDravikEvent::DeviceEvent))
            m_download->onDeviceEvent(e->handle, int(e->code), QString::fromLatin1(e->value.toByteArray()));
        if (e->type() != QEvent::Type(QDravikEvent::AuxResponse))
            return;
        answers << int(e->code & 0xFFFFFF);
        if (answers.last() == 3013)
            m_download->onDownloadResult(int(int8_t(uint32_t(e->code) >> 24)));
    }

public:
    QList<int> answers; // commands of the device answers, in order

private:
    QPointer<RecordDownload> m_download;
};

QDateTime todayAt(int h, int m)
{
    return QDateTime(kToday, QTime(h, m));
}

} // namespace

class TestE2eReplaySave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void refusedStarts_data();
    void refusedStarts();
    void downloadWithProgress();
    void downloadStoppedMidway();
    void downloadOfAnEmptySpan();
    void stalledDownloadRestartsInANewFile();
    void refusedRestartEndsTheDownload();
    void downloadPausesLeaveTheWindowFree_data();
    void downloadPausesLeaveTheWindowFree();
    void manualRecordingOfAReplay();
    void typeTogglesNarrowTheSearch();

private:
    PlayerDevicePtr addAndLogin(const QString &id);
    template <class Pred>
    bool waitFor(Pred pred, int ms = kWaitMs)
    {
        return waitUntil(pred, ms);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<devsim::Simulator> m_sim;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<RecordDownload> m_download;
    std::unique_ptr<DownloadRouter> m_router;
    QStringList m_hints;
    QStringList m_progress;
    bool m_answer = true;
    int m_questions = 0;
    int m_replayStops = 0;
    CountingRender m_render;
};

void TestE2eReplaySave::initTestCase()
{
    QString error;
    m_sim = startLayerSimulator(m_dir.path(), &error);
    QVERIFY2(m_sim, qPrintable(error));
}

void TestE2eReplaySave::cleanupTestCase()
{
    SdkCore::setPlayerLayerHooks(PlayerLayerHooks());
    m_sim.reset();
}

void TestE2eReplaySave::init()
{
    Global::instance()->resetForTest();
    Global::instance()->loginType = 0;
    m_hints.clear();
    m_progress.clear();
    m_answer = true;
    m_questions = m_replayStops = 0;
    m_render.frames = 0;
    m_download = std::make_unique<RecordDownload>();
    m_download->setRecordFolder(m_dir.filePath(QStringLiteral("backup")));
    RecordDownload::Hooks hooks;
    hooks.showHint = [this](const QString &title, const QString &text) { m_hints << title + "/" + text; };
    hooks.hintVisible = [] { return false; };
    hooks.ask = [this](const QString &, const QString &) {
        ++m_questions;
        return m_answer;
    };
    hooks.stopReplay = [this] { ++m_replayStops; };
    hooks.lastRecordEnd = [] { return todayAt(23, 0).toMSecsSinceEpoch(); };
    hooks.pauseMs = [](int) { return 0; };
    m_download->setHooks(hooks);
    connect(m_download.get(), &RecordDownload::progressText, this, [this](const QString &t) { m_progress << t; });
    m_router = std::make_unique<DownloadRouter>(m_download.get());
    Global::instance()->setRecordWnd(m_router.get());
    m_owner = std::make_unique<QObject>();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(0), 0);
    QCOMPARE(DravikImpl::instance()->init(), 0);
}

void TestE2eReplaySave::cleanup()
{
    m_download.reset();
    Global::instance()->uninit();
    DravikImpl::instance()->uninit();
    m_core->uninit();
    m_core.reset();
    m_owner.reset();
    QCoreApplication::sendPostedEvents();
    Global::instance()->resetForTest();
    m_router.reset();
}

PlayerDevicePtr TestE2eReplaySave::addAndLogin(const QString &id)
{
    return addOnlineLayerDevice(*m_sim, *m_core, id, DeviceKindIpc);
}

void TestE2eReplaySave::refusedStarts_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QString>("hint");
    QTest::newRow("equal times") << todayAt(8, 0) << todayAt(8, 0)
                                 << "Hint/Start time can not be greater than the end time.";
    QTest::newRow("end before start") << todayAt(8, 10) << todayAt(8, 0)
                                      << "Hint/Start time can not be greater than the end time.";
    QTest::newRow("across midnight") << todayAt(23, 50) << todayAt(23, 50).addSecs(1200)
                                     << "Hint/Cross-day download is not currently supported.";
}

void TestE2eReplaySave::refusedStarts()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QString, hint);
    const PlayerDevicePtr d = device(QStringLiteral("CAM-X"), 0);
    d->playState = 7;
    QVERIFY(!m_download->start(d, from, to));
    QCOMPARE(m_hints, QStringList{hint});
    QVERIFY(!m_download->isDownloading());

    m_hints.clear();
    QVERIFY(!m_download->start(PlayerDevicePtr(), todayAt(8, 0), todayAt(8, 10)));
    QCOMPARE(m_hints, QStringList{"prompt/Please select the device to operate"});
}

void TestE2eReplaySave::downloadWithProgress()
{
    const PlayerDevicePtr d = addAndLogin(QStringLiteral("cam-1"));
    QVERIFY(d);
    QCOMPARE(d->playState, -1);

    // A device that played asks first; refusing leaves everything as it was.
    m_answer = false;
    QVERIFY(!m_download->start(d, todayAt(8, 0), todayAt(8, 10)));
    QCOMPARE(m_questions, 1);
    QCOMPARE(m_replayStops, 0);
    QVERIFY(!m_download->isDownloading());

    m_answer = true;
    QVERIFY2(m_download->start(d, todayAt(8, 0), todayAt(8, 10)), qPrintable(m_hints.join(";")));
    QCOMPARE(m_replayStops, 1);
    QVERIFY(m_download->isDownloading());
    const QString file = m_download->currentFile();
    QVERIFY2(file.startsWith(m_dir.filePath("backup/") + QString::fromLatin1(d->connInfo.address) + "/CH_01/"),
             qPrintable(file));
    QVERIFY(waitFor([&] { return !m_progress.isEmpty(); }));
    QCOMPARE(m_progress.first(), QStringLiteral("Start download"));

    // A second start while it runs is refused.
    QVERIFY(!m_download->start(d, todayAt(8, 0), todayAt(8, 10)));
    QCOMPARE(m_hints.last(), QStringLiteral("Hint/Video is downloading, please wait for the download to finish."));

    QVERIFY(waitFor([&] { return !m_download->isDownloading(); }));
    QVERIFY(waitFor([&] { return m_progress.last() == QLatin1String("Download finished...100%"); }));
    QVERIFY(m_hints.contains(QStringLiteral("prompt/Download success!")));
    QVERIFY(m_progress.size() >= 5);
    QVERIFY(m_progress.filter(QRegularExpression("^downloading\\.\\.\\.\\d+\\.\\d{3}%$")).size() >= 3);

    const rectest::ReadResult r = rectest::readAll(file, devsim::TestVideo::get(320, 180)->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    QCOMPARE(QX_Loc_GetRecordTimeFromFile(QFile::encodeName(file).constData()), 600);
    QVERIFY(r.counterMatches);
    QCOMPARE(r.decoded, r.video);
    // The download's own log-in is gone.
    QVERIFY(!m_download->downloadingDevice());
}

void TestE2eReplaySave::downloadStoppedMidway()
{
    const PlayerDevicePtr d = addAndLogin(QStringLiteral("cam-2"));
    QVERIFY(d);
    d->playState = 7;
    m_sim->setRecordingDay("cam-2", 0, -1, kToday, QByteArray(1440, 'A'));
    m_sim->setDownloadsStalled("cam-2", true);
    QVERIFY2(m_download->start(d, todayAt(9, 0), todayAt(10, 0)), qPrintable(m_hints.join(";")));
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-2", true) == 1; }));
    m_sim->setDownloadsStalled("cam-2", false);
    QVERIFY(waitFor([&] { return m_progress.filter(QRegularExpression("^downloading\\.\\.\\.([3-9]|\\d\\d)\\.\\d{3}%$")).size(); }));
    m_sim->setDownloadsStalled("cam-2", true);
    const QString file = m_download->currentFile();
    m_download->stop();
    QVERIFY(waitFor([&] { return !m_download->isDownloading(); }));
    QCOMPARE(m_progress.last(), QStringLiteral("download is over"));
    QVERIFY(!m_download->isWatching());
    const int seconds = QX_Loc_GetRecordTimeFromFile(QFile::encodeName(file).constData());
    QVERIFY2(seconds >= 60 && seconds < 3600, qPrintable(QString::number(seconds)));
    const rectest::ReadResult r = rectest::readAll(file, devsim::TestVideo::get(320, 180)->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    QVERIFY(r.counterMatches);
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-2", true) == 0; }));
}

void TestE2eReplaySave::downloadOfAnEmptySpan()
{
    const PlayerDevicePtr d = addAndLogin(QStringLiteral("cam-1"));
    QVERIFY(d);
    d->playState = 7;
    QVERIFY2(m_download->start(d, todayAt(21, 0), todayAt(21, 10)), qPrintable(m_hints.join(";")));
    QVERIFY(waitFor([&] { return !m_download->isDownloading(); }));
    QCOMPARE(m_hints, QStringList{"Hint/There is no video in this time period."});
    QVERIFY(!QFileInfo::exists(m_download->currentFile()));

    // A record folder that cannot be made refuses the start and keeps no
    // download (and no log-in) behind.
    m_hints.clear();
    QFile blocker(m_dir.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_download->setRecordFolder(blocker.fileName());
    QVERIFY(!m_download->start(d, todayAt(8, 0), todayAt(8, 10)));
    QCOMPARE(m_hints, QStringList{"Hint/Failed to create file directory"});
    QVERIFY(!m_download->isDownloading());
    m_download->setRecordFolder(m_dir.filePath(QStringLiteral("backup")));

    // The limit of the device ends the next one with its own text.
    m_hints.clear();
    m_sim->setDownloadLimit("cam-1", 0, -14);
    QVERIFY2(m_download->start(d, todayAt(8, 0), todayAt(8, 10)), qPrintable(m_hints.join(";")));
    QVERIFY(waitFor([&] { return !m_download->isDownloading(); }));
    QCOMPARE(m_hints, QStringList{"Hint/The maximum number of connections has been reached"});
    m_sim->setDownloadLimit("cam-1", -1);
}

void TestE2eReplaySave::stalledDownloadRestartsInANewFile()
{
    const PlayerDevicePtr d = addAndLogin(QStringLiteral("cam-4"));
    QVERIFY(d);
    d->playState = 7;
    QDateTime clock = todayAt(12, 0);
    RecordDownload::Hooks hooks;
    hooks.showHint = [this](const QString &title, const QString &text) { m_hints << title + "/" + text; };
    hooks.pauseMs = [](int) { return 0; };
    hooks.now = [&clock] { return clock; };
    hooks.lastRecordEnd = [] { return todayAt(23, 0).toMSecsSinceEpoch(); };
    m_download->setHooks(hooks);
    m_sim->setRecordingDay("cam-4", 0, -1, kToday, QByteArray(1440, 'A'));
    m_sim->setDownloadsStalled("cam-4", true);
    QVERIFY2(m_download->start(d, todayAt(8, 0), todayAt(8, 30)), qPrintable(m_hints.join(";")));
    const QString first = m_download->currentFile();
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-4", true) == 1; }));
    m_sim->setDownloadsStalled("cam-4", false);
    QVERIFY(waitFor([&] { return m_download->progress() >= todayAt(8, 3).toMSecsSinceEpoch(); }));
    m_sim->setDownloadsStalled("cam-4", true);
    // Checks until one sees no movement since the one before: that one
    // stops the download and asks again from 10 s before, into a new file.
    // (The restart follows the stop after a pause the loop lets pass.)
    int64_t reached = 0;
    QVERIFY(waitFor([&] {
        if (m_download->currentFile() != first)
            return true;
        clock = clock.addSecs(10);
        reached = m_download->progress();
        m_download->onWatchdog();
        return false;
    }));
    QVERIFY(m_download->isDownloading());
    QVERIFY(m_download->isWatching());
    const QString second = m_download->currentFile();
    QVERIFY(second != first);
    QVERIFY(second.endsWith(clock.toString("yyyyMMddHHmmss") + ".mp4"));
    m_sim->setDownloadsStalled("cam-4", false);
    QVERIFY(waitFor([&] { return !m_download->isDownloading(); }));
    // The second file asks again from 10 s before the point the download
    // had reached when it stalled, or later: frames already on their way
    // when the device stalled still reach the first file after the check
    // that saw no movement, more of them the busier the machine. So the two
    // files hold the span with no gap between them, and at least those 10 s
    // twice.
    const rectest::ReadResult r = rectest::readAll(second, devsim::TestVideo::get(320, 180)->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    const int firstSeconds = QX_Loc_GetRecordTimeFromFile(QFile::encodeName(first).constData());
    const int seconds = QX_Loc_GetRecordTimeFromFile(QFile::encodeName(second).constData());
    const int reachedSeconds = int((reached - todayAt(8, 0).toMSecsSinceEpoch()) / 1000);
    const QString sizes = QStringLiteral("%1 s + %2 s, stalled at %3 s").arg(firstSeconds).arg(seconds).arg(reachedSeconds);
    QVERIFY2(seconds <= 30 * 60 - (reachedSeconds - 10) + 3, qPrintable(sizes));
    QVERIFY2(firstSeconds + seconds >= 30 * 60 + 10 - 3, qPrintable(sizes));
}

// The library refuses the restart of a stalled download (its log-in is gone):
// the download ends with a message and no longer holds the device.
void TestE2eReplaySave::refusedRestartEndsTheDownload()
{
    const PlayerDevicePtr d = addAndLogin(QStringLiteral("cam-3"));
    QVERIFY(d);
    d->playState = 7;
    RecordDownload::Hooks hooks;
    hooks.showHint = [this](const QString &title, const QString &text) { m_hints << title + "/" + text; };
    hooks.pauseMs = [](int) { return 0; };
    hooks.lastRecordEnd = [] { return todayAt(23, 0).toMSecsSinceEpoch(); };
    m_download->setHooks(hooks);
    m_sim->setRecordingDay("cam-3", 0, -1, kToday, QByteArray(1440, 'A'));
    m_sim->setDownloadsStalled("cam-3", true);
    QVERIFY2(m_download->start(d, todayAt(8, 0), todayAt(8, 30)), qPrintable(m_hints.join(";")));
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-3", true) == 1; }));
    QVERIFY(m_download->isWatching());
    QCOMPARE(QX_Loc_Logout(m_download->downloadingDevice()->loginHandle), 0);
    m_download->onWatchdog(); // no progress since the start
    QVERIFY(waitFor([&] { return !m_download->isDownloading(); }));
    QCOMPARE(m_hints, QStringList{"prompt/Download failed, please download again!"});
    QVERIFY(!m_download->downloadingDevice());
    QVERIFY(!m_download->isWatching());
    m_sim->setDownloadsStalled("cam-3", false);
}

void TestE2eReplaySave::downloadPausesLeaveTheWindowFree_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("stopped before the request") << "stop";
    QTest::newRow("window gone before the request") << "deleted";
    QTest::newRow("stopped before the restart") << "stop in restart";
}

// The device's pauses (log-in to request, stop to log-out, a stalled
// download's stop to its restart) run on a timer: the window handles what
// comes meanwhile, and a stop or the window's end in a pause cancels what
// was due after it.
void TestE2eReplaySave::downloadPausesLeaveTheWindowFree()
{
    QFETCH(QString, meanwhile);
    constexpr int kStartPauseMs = 1000;
    constexpr int kStopPauseMs = 1000;
    // A download of its own where the window goes away (the router keeps
    // the fixture's); the device's own pauses.
    std::unique_ptr<RecordDownload> alone;
    RecordDownload *dl = m_download.get();
    if (meanwhile == "deleted") {
        alone = std::make_unique<RecordDownload>();
        alone->setRecordFolder(m_dir.filePath(QStringLiteral("backup")));
        dl = alone.get();
    }
    RecordDownload::Hooks hooks;
    hooks.showHint = [this](const QString &title, const QString &text) { m_hints << title + "/" + text; };
    hooks.lastRecordEnd = [] { return todayAt(23, 0).toMSecsSinceEpoch(); };
    dl->setHooks(hooks);
    const PlayerDevicePtr d = addAndLogin(QStringLiteral("cam-3"));
    QVERIFY(d);
    d->playState = 7;
    m_sim->setRecordingDay("cam-3", 0, -1, kToday, QByteArray(1440, 'A'));
    m_sim->setDownloadsStalled("cam-3", true);

    QElapsedTimer clock;
    clock.start();
    QVERIFY2(dl->start(d, todayAt(9, 0), todayAt(10, 0)), qPrintable(m_hints.join(";")));
    const PlayerDevicePtr own = dl->downloadingDevice();
    QVERIFY(own && own->isLoggedIn());
    // The request waits for the pause; the window's events go first.
    QVERIFY(!dl->isWatching());
    bool freeBeforeRequest = false;
    QMetaObject::invokeMethod(
        m_router.get(), [&] { freeBeforeRequest = !dl || !dl->isWatching(); }, Qt::QueuedConnection);
    if (meanwhile == "stop" || meanwhile == "deleted") {
        if (alone) {
            alone.reset();
            dl = nullptr;
        } else {
            dl->stop();
            QVERIFY(!dl->isDownloading());
        }
        QVERIFY(!own->isLoggedIn());
        bool pauseOver = false;
        QTimer::singleShot(2 * kStartPauseMs, Qt::PreciseTimer, m_router.get(), [&] { pauseOver = true; });
        QVERIFY(waitFor([&] { return pauseOver; }));
        QVERIFY(freeBeforeRequest);
        QVERIFY(!dl || !dl->isWatching());
        QCOMPARE(m_sim->replaysRunning("cam-3", true), 0);
        return;
    }
    QVERIFY(waitFor([&] { return dl->isWatching(); }));
    QVERIFY2(clock.elapsed() >= kStartPauseMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(freeBeforeRequest);
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-3", true) == 1; }));
    const QString file = dl->currentFile();

    if (meanwhile == "stop in restart") {
        // No movement since the last check: the stop goes out and the
        // restart waits for its pause (a check meanwhile changes nothing);
        // the user's stop comes first.
        dl->onWatchdog();
        dl->onWatchdog();
        QVERIFY(dl->isDownloading());
        QVERIFY(!dl->isWatching());
    }
    clock.restart();
    dl->stop();
    // The stop is asked for at once; the log-in goes after the pause.
    QVERIFY(dl->isStopping());
    QVERIFY(dl->isDownloading());
    QVERIFY(own->isLoggedIn());
    QVERIFY(!m_progress.contains(QStringLiteral("download is over")));
    QVERIFY(waitFor([&] { return !dl->isDownloading(); }));
    QVERIFY2(clock.elapsed() >= kStopPauseMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!own->isLoggedIn());
    QCOMPARE(m_progress.last(), QStringLiteral("download is over"));
    QCOMPARE(dl->currentFile(), file); // never restarted into a new file
    QVERIFY(!dl->isWatching());
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-3", true) == 0; }));
}

void TestE2eReplaySave::manualRecordingOfAReplay()
{
    const PlayerDevicePtr d = addAndLogin(QStringLiteral("cam-2"));
    QVERIFY(d);
    m_sim->setRecordingDay("cam-2", 0, -1, kToday, QByteArray(1440, 'A'));
    // Without a running manual recording a stop reports -1.
    QCOMPARE(stopReplayRecording(d), -1);
    d->openglRender = &m_render;
    const QDate today = kToday;
    QCOMPARE(d->startReplay(1, today.toString("yyyyMMdd") + "080000"), 0);
    QVERIFY(waitFor([&] { return m_render.frames >= 2; }));
    const QString folder = m_dir.filePath("video/cam-2/") + today.toString("yyyyMMdd");
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(startReplayRecording(d, folder), 0);
    QVERIFY(d->manualRecording);
    const int before = m_render.frames;
    QVERIFY(waitFor([&] { return m_render.frames >= before + 75; }));
    QCOMPARE(stopReplayRecording(d), 0);
    QVERIFY(!d->manualRecording);
    QCOMPARE(d->stopReplay(), 0);
    d->openglRender = nullptr;

    const QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    const rectest::ReadResult r = rectest::readAll(QDir(folder).filePath(files[0]),
                                                   devsim::TestVideo::get(320, 180)->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    QVERIFY(r.firstIsKey);
    QVERIFY(r.video >= 50);
    QCOMPARE(r.decoded, r.video);
}

void TestE2eReplaySave::typeTogglesNarrowTheSearch()
{
    const PlayerDevicePtr d = addAndLogin(QStringLiteral("cam-1"));
    QVERIFY(d);
    QVERIFY(waitFor([&] { return !d->abilityText().isEmpty(); }, 20000));
    const QDate today = kToday;
    QByteArray map(1440, 'C');
    map.replace(8 * 60, 30, QByteArray(30, 'A'));
    map.replace(9 * 60, 10, QByteArray(10, 'B'));
    map.replace(10 * 60, 10, QByteArray(10, 'D'));
    m_sim->setRecordingDay("cam-1", 0, -1, today, map);
    d->queryDate = today.toString("yyyyMMdd");

    // Under a LAN log-in only a device that announces the filter takes it;
    // the platform takes it always.
    const QString abilities = d->abilityText();
    d->setAbilityText(QString(abilities).remove("AlarmRecType_Set"));
    QVERIFY(!applyRecordTypeFlag(d, 0, 1, false));
    QVERIFY(!applyRecordTypeFlag(PlayerDevicePtr(), 1, 1, false));
    QCOMPARE(DravikImpl::recordTypeMask(*d), 0x17CD);
    QVERIFY(applyRecordTypeFlag(d, 1, 1, true));
    d->setAbilityText(abilities + ",AlarmRecType_Set");
    QVERIFY(applyRecordTypeFlag(d, 0, 1, false));
    QCOMPARE(DravikImpl::recordTypeMask(*d), 0x17C5);

    QCOMPARE(d->queryDayRecords(), 0);
    QVERIFY(waitFor([&] { return d->dayRecords().size() == 2; }, 20000));
    QCOMPARE(d->dayRecords().at(1)->startTime(), QDateTime(today, QTime(10, 0)).toMSecsSinceEpoch());
    QStringList types;
    for (const ArchiveRecordPtr &r : d->dayRecords())
        types << r->typeCode;
    QVERIFY2(!types.contains("1"), qPrintable(types.join(',')));

    // Every toggle off: mask 0, and the next search finds nothing.
    for (int flag : {0, 1, 2, 5, 6, 7, 8, 9, 10})
        QVERIFY(applyRecordTypeFlag(d, 0, flag, false));
    QCOMPARE(DravikImpl::recordTypeMask(*d), 0);
    const int answered = m_router->answers.count(3001);
    QCOMPARE(d->queryDayRecords(), 0);
    QVERIFY(waitFor([&] { return m_router->answers.count(3001) > answered; }, 20000));
    QVERIFY(d->dayRecords().isEmpty());
}

QTEST_MAIN(TestE2eReplaySave)
#include "tst_e2e_replaysave.moc"
