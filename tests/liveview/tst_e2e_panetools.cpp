// The live pane's tools against the in-process device simulator: manual
// recording into playable files, snapshots, the stream-status messages of
// a device (previews full, no authority, resumed) with the 10 s reopen, the
// 4G data-plan block of a platform camera, and the Direct3D pane's zoom.

#include "errortext.h"
#include "gltestsupport.h"
#include "liveclock.h"
#include "livefolder.h"
#include "livepane.h"
#include "livesession.h"
#include "platformnotices.h"
#include "qnvrwebmessagebox.h"
#include "renderclock.h"
#include "rendermode.h"
#include "skinhelper.h"
#include "steadyclock.h"
#include "systemconfigstore.h"
#include "testshard.h"
#include "videoform.h"
#include "videoform_d3d.h"
#include "videorecordstatus.h"

#include <lumeno.h>

#include <QLabel>
#include <QMutexLocker>

#include <atomic>
#include <csignal>
#include <vector>

#include <sys/resource.h>

using namespace livetest;

namespace {

const QString kPreviewsFull = QStringLiteral("<X><MESSAGE_HEADER Msg_flag=\"-8\"/></X>");

// Plays the main window's part: keeps the device and platform messages and
// hands the stream notices (24, 76) to the grid the way it does.
class Receiver : public SessionReceiver
{
public:
    MainviewVideoWidget *grid = nullptr;
    std::vector<std::unique_ptr<PlatformMsg>> platform;
    int streamNotices = 0;

protected:
    void handle(PavolenEvent *event) override
    {
        if (event->eventType() == PE_PlatformMessage) {
            platform.push_back(event->takePayload<PlatformMsg>());
            return;
        }
        if (event->eventType() != PE_DeviceEvent)
            return;
        DeviceEventMsg *msg = event->payload<DeviceEventMsg>();
        if (msg && (msg->type == 24 || msg->type == 76) && grid && g_sdkCore) {
            DRV_DEV_INFO *record = nullptr;
            g_sdkCore->registry()->findByAnyHandle(msg->handle, &record);
            if (record) {
                grid->onTalkbackStatus(record, msg);
                ++streamNotices;
            }
        }
    }
};

// Time moved on (both clocks), and the wall clock stepped alone.
std::atomic<qint64> s_clockShift{0};
std::atomic<qint64> s_wallStep{0};
qint64 shiftedClock()
{
    return QDateTime::currentMSecsSinceEpoch() + s_clockShift.load() + s_wallStep.load();
}
qint64 shiftedSteady()
{
    return steadyclock::nowMs() + s_clockShift.load();
}

// Decodes a record file with the player library, as local playback does:
// the number of pictures that came out.
int decodedPictures(const QString &path)
{
    QX_VideoBlock video{};
    QX_AudioBlock audio{};
    const int64_t file = QX_Loc_OpenRecordFile(QFile::encodeName(path).constData(), reinterpret_cast<uint8_t *>(&video),
                                               reinterpret_cast<uint8_t *>(&audio));
    if (file <= 0)
        return -1;
    const int port = LM_GetPort();
    std::atomic<int> pictures{0};
    LM_OpenStream(port, &video, int(sizeof video), 0, 40);
    LM_SetDecodeCallBack(
        port,
        [](int, const YuvFrame *frame, void *user) {
            if (frame && frame->kind == 1)
                ++*static_cast<std::atomic<int> *>(user);
            return 0;
        },
        &pictures);
    LM_Play(port, 0);
    for (;;) {
        int32_t isVideo = 0, length = 0, key = 0;
        const uint8_t *data = nullptr;
        int64_t ts = 0, gap = 0;
        if (QX_Loc_ReadRecordFrame(file, &isVideo, &data, &length, &ts, &gap, &key) != QX_OK)
            break;
        if (!isVideo)
            continue;
        while (LM_InputVideoData(port, data, length, key, int(ts)) == -33)
            LM_WaitIdle(port, 1000);
    }
    LM_WaitIdle(port, kWaitMs);
    LM_Stop(port);
    LM_FreePort(port);
    QX_Loc_CloseRecordFile(file);
    return pictures;
}

QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

// Seconds held by the one record file of the folder; -1 without exactly one.
int recordedSeconds(const QString &folder)
{
    const QStringList files = filesIn(folder, QStringLiteral("*.mp4"));
    return files.size() == 1 ? QX_Loc_GetRecordTimeFromFile(QFile::encodeName(folder + files.first()).constData()) : -1;
}

// Seconds held by the newest record file of the folder (files are named by
// their start time: the last one is the newest); -1 without a file.
int newestSeconds(const QString &folder)
{
    const QStringList names = filesIn(folder, QStringLiteral("*.mp4"));
    return names.isEmpty() ? -1 : QX_Loc_GetRecordTimeFromFile(QFile::encodeName(folder + names.last()).constData());
}

bool isRed(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100;
}

bool isDark(QRgb c)
{
    return qMax(qRed(c), qMax(qGreen(c), qBlue(c))) < 70;
}

// True when every sampled pixel of the picture shows the test video's dark
// band or its red marker: nothing of the counter row above or the colour
// bars below.
bool onlyBandAndMarker(const QImage &image)
{
    if (image.isNull())
        return false;
    for (int y = 2; y < image.height() - 2; y += 7) {
        for (int x = 2; x < image.width() - 2; x += 7) {
            const QRgb c = image.pixel(x, y);
            if (!isDark(c) && !isRed(c))
                return false;
        }
    }
    return true;
}

} // namespace

class TestE2ePaneTools : public QObject, private LiveSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void manualRecordingWritesPlayableFiles();
    void nvrChannelRecordsIntoItsChannelFolder();
    void unwritableBaseRefusesAStartNotAStop();
    void stopOfAnEndedRecordingCountsAsStopped();
    void recordingGoesOnThroughReconnectAndEndsOnFullDisk();
    void recordingStartedWhileTheStreamReopensRecordsOnIt();
    void refusedStartSaysSoAndMayBeTriedAgain();
    void snapshotWritesThePicture();
    void previewsFullReopensEveryTenSeconds();
    void statusTexts_data();
    void statusTexts();
    void resumedStreamShowsAgain();
    void platformCameraRecordsThroughThePlatform();
    void exhaustedDataPlanBlocksPlatformCamera();
    void direct3DZoom();

private:
    // Opens the record in pane `slot` and waits for its pictures.
    bool play(DRV_DEV_INFO *record, int slot, int stream = kSubStream);
    VideoForm *glPane(int slot) const { return static_cast<VideoForm *>(grid()->paneWidget(slot)); }
    QTimer *retryTimer(int slot) const
    {
        return grid()->paneWidget(slot)->findChild<QTimer *>(QStringLiteral("retryTimer"));
    }
    // What a wait on a recording saw: the folder, the device and the simulator.
    QString recordingReport(const QString &folder, DRV_DEV_INFO *cam, const QString &id) const
    {
        return waitreport::folder(folder) + '\n' + devsimlogin::deviceState(cam) + '\n'
            + devsimlogin::simState(*m_sim, id);
    }
    // Empty folders are the application folder's defaults.
    void setPaths(const QString &video, const QString &picture);
    QString videoBase() const
    {
        PathConfig paths{};
        getSysConfig(CfgPath, &paths);
        return QString::fromUtf8(fieldText(paths.videoFolder));
    }
    QString today() const { return QDateTime::fromMSecsSinceEpoch(shiftedClock()).toString("yyyyMMdd"); }
    void showPage(int mode);
    // Restarts the SDK core under the platform log-in with a new page.
    bool startPlatformSession();
    // cam-1 as the platform account sees it: a 4G camera.
    DRV_DEV_INFO *platformCamera();

    QTemporaryDir m_dir;
    std::unique_ptr<Receiver> m_receiver;
};

void TestE2ePaneTools::initTestCase()
{
    keepGlDriverLoaded();
    QVERIFY(m_dir.isValid());
    QVERIFY(useLiveFolder(m_dir.path()));
    renderMode = RenderModeOpenGL;
}

void TestE2ePaneTools::init()
{
    renderclock::setNowFunction(shiftedClock);
    liveclock::setSteadyFunction(shiftedSteady);
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QNvrWebMessageBox::clearTestRecords();
    setPaths(QString(), QString());
    m_receiver = std::make_unique<Receiver>();
    QVERIFY(startSession(m_receiver.get()));
    showPage(RenderModeOpenGL);
}

void TestE2ePaneTools::showPage(int mode)
{
    m_page.reset();
    renderMode = mode;
    const bool shown = makePage(1920);
    renderMode = RenderModeOpenGL;
    QVERIFY(shown);
    m_receiver->grid = grid();
}

void TestE2ePaneTools::cleanup()
{
    m_page.reset();
    m_receiver->grid = nullptr;
    stopSession();
    m_receiver.reset();
    renderclock::setNowFunction(nullptr);
    liveclock::setSteadyFunction(nullptr);
    s_clockShift = 0;
    s_wallStep = 0;
    QNvrWebMessageBox::clearTestResponder();
}

void TestE2ePaneTools::setPaths(const QString &video, const QString &picture)
{
    PathConfig paths{};
    setFieldText(paths.videoFolder, video.toUtf8());
    setFieldText(paths.pictureFolder, picture.toUtf8());
    QCOMPARE(setSysConfig(CfgPath, &paths), 0);
}

bool TestE2ePaneTools::play(DRV_DEV_INFO *record, int slot, int stream)
{
    if (grid()->pane(slot)->startPreview(record, stream) != 0)
        return false;
    // The stream's thread sets opened under the slot's lock.
    const auto opened = [&] {
        QMutexLocker lock(&record->streams[stream].mutex);
        return record->streams[stream].opened != 0;
    };
    return QTest::qWaitFor([&] { return opened() && glPane(slot)->framesDrawn() >= 3; }, kWaitMs);
}

// Start (key frame asked first), the 10 s guard, the stop with its
// message, and files that the player library decodes.
void TestE2ePaneTools::manualRecordingWritesPlayableFiles()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 0));
    LivePane *pane = grid()->pane(0);
    const QString folder = videoBase() + testAddress("/127.0.0.11/") + today() + "/";
    // Only this case's recording: earlier cases record into the same day folder.
    QDir(folder).removeRecursively();

    QCOMPARE(pane->toggleManualRecord(), 0);
    QVERIFY(cam->streams[kSubStream].manualRecording);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(QStringLiteral("cam-1")).keyFrameRequests, 1, kWaitMs);
    QVERIFY(pane->statusIcons()->isRecording());
    QVERIFY(pane->statusIcons()->isVisible());

    // Within 10 s a second press is refused and the recording goes on, also
    // with the wall clock stepped back an hour meanwhile.
    s_wallStep = -3600 * 1000;
    s_clockShift += 9000;
    QCOMPARE(pane->toggleManualRecord(), -1);
    QCOMPARE(QNvrWebMessageBox::testQuestions(),
             QStringList{QStringLiteral("The recording time is too short. Please stop after 10 seconds")});
    QVERIFY(cam->streams[kSubStream].manualRecording);

    QTRY_VERIFY2_WITH_TIMEOUT(recordedSeconds(folder) >= 2,
                              qPrintable(waitreport::folder(folder) + '\n' + devsimlogin::deviceState(cam) + '\n'
                                         + devsimlogin::simState(*m_sim, QStringLiteral("cam-1"))),
                              kWaitMs);
    s_clockShift += 2000;
    QCOMPARE(pane->toggleManualRecord(), 0);
    QVERIFY(!cam->streams[kSubStream].manualRecording);
    QVERIFY(!pane->statusIcons()->isRecording());
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), "Save Path: " + folder);
    QVERIFY(decodedPictures(folder + filesIn(folder, "*.mp4").first()) >= 25);

    // A new start right after a stop is allowed.
    QCOMPARE(pane->toggleManualRecord(), 0);
    QVERIFY(cam->streams[kSubStream].manualRecording);
    // Stopping the pane ends the recording.
    QCOMPARE(pane->stopPreview(), 0);
    QVERIFY(!cam->streams[kSubStream].manualRecording);
}

void TestE2ePaneTools::nvrChannelRecordsIntoItsChannelFolder()
{
    DRV_DEV_INFO *nvr = onlineDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(nvr);
    nvr->channelCount = 8;
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    DRV_DEV_INFO *ch3 = nullptr;
    m_core->registry()->findDevice(channelKey(nvr, 3), &ch3);
    QVERIFY(ch3);
    ch3->loginHandle = nvr->loginHandle;
    ch3->online = 1;
    QVERIFY(play(ch3, 1));

    const QString folder = videoBase() + testAddress("/127.0.0.15/") + today() + "/CH_03/";
    // Only this case's recording: earlier cases record into the same day folder.
    QDir(folder).removeRecursively();
    QCOMPARE(grid()->pane(1)->toggleManualRecord(), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(filesIn(folder, "*.mp4").size() == 1,
                              qPrintable(waitreport::folder(folder) + '\n' + devsimlogin::deviceState(ch3) + '\n'
                                         + devsimlogin::simState(*m_sim, QStringLiteral("nvr-1"))),
                              kWaitMs);
    s_clockShift += 10001;
    QCOMPARE(grid()->pane(1)->toggleManualRecord(), 0);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), "Save Path: " + folder);
}

// The base the settings name cannot be created (a file stands in its
// way): a start is refused, but a running recording still stops.
void TestE2ePaneTools::unwritableBaseRefusesAStartNotAStop()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-2"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 0));
    LivePane *pane = grid()->pane(0);
    QCOMPARE(pane->toggleManualRecord(), 0);
    const QString started = videoBase() + testAddress("/127.0.0.12/") + today() + "/";

    QFile blocker(m_dir.path() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setPaths(blocker.fileName() + "/Video", QString());
    s_clockShift += 10001;
    QCOMPARE(pane->toggleManualRecord(), 0);
    QVERIFY(!cam->streams[kSubStream].manualRecording);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), "Save Path: " + started);

    QCOMPARE(pane->toggleManualRecord(), -1);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Failed to create file directory"));
    QVERIFY(!cam->streams[kSubStream].manualRecording);
    QVERIFY(!pane->statusIcons()->isRecording());
}

// The library has no recording on the stream any more (it was ended behind
// the pane's back): the stop counts as done, flag and icon clear, and a new
// recording starts at once.
void TestE2ePaneTools::stopOfAnEndedRecordingCountsAsStopped()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 0));
    LivePane *pane = grid()->pane(0);
    QCOMPARE(pane->toggleManualRecord(), 0);
    QCOMPARE(QX_Loc_StopRecord(cam->streams[kSubStream].handle), QX_OK);

    s_clockShift += 10001;
    QCOMPARE(pane->toggleManualRecord(), 0);
    QVERIFY(QNvrWebMessageBox::testNotices().last().startsWith(QStringLiteral("Save Path: ")));
    QVERIFY(!cam->streams[kSubStream].manualRecording);
    QVERIFY(!pane->statusIcons()->isRecording());
    s_clockShift += 10001;
    QCOMPARE(pane->toggleManualRecord(), 0);
    QVERIFY(cam->streams[kSubStream].manualRecording);
    QCOMPARE(pane->stopPreview(), 0);
}

// The camera's connections dropped mid-recording: the recording goes on in a
// new file on the reopened stream, keeping its mark. Then the disk stops
// taking bytes (the file-size limit fails the write as a full disk does):
// the recording ends by itself, its mark clears, the operator is told why,
// and every file it left plays.
void TestE2ePaneTools::recordingGoesOnThroughReconnectAndEndsOnFullDisk()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 0));
    LivePane *pane = grid()->pane(0);
    const QString folder = videoBase() + testAddress("/127.0.0.11/") + today() + "/";
    // Only this case's recording: earlier cases record into the same day folder.
    QDir(folder).removeRecursively();
    QCOMPARE(pane->toggleManualRecord(), 0);
    const auto report = [&] { return recordingReport(folder, cam, QStringLiteral("cam-1")); };
    // (A simulator starved of time skips frames; a long skip starts a file too.)
    const auto newestHolds = [&](int files) {
        return filesIn(folder, QStringLiteral("*.mp4")).size() >= files && newestSeconds(folder) >= 1;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(newestHolds(1), qPrintable(report()), kWaitMs);
    const int before = filesIn(folder, QStringLiteral("*.mp4")).size();

    m_sim->dropConnections(QStringLiteral("cam-1"));
    QTRY_VERIFY2_WITH_TIMEOUT(newestHolds(before + 1), qPrintable(report()), 3 * kWaitMs);
    QVERIFY(cam->streams[kSubStream].manualRecording);
    QVERIFY(pane->statusIcons()->isRecording());

    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit unlimited {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    struct rlimit room = unlimited;
    room.rlim_cur = rlim_t(QFileInfo(folder + filesIn(folder, QStringLiteral("*.mp4")).last()).size() + 64 * 1024);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &room), 0);
    const bool ended = QTest::qWaitFor([&] { return !cam->streams[kSubStream].manualRecording; }, 3 * kWaitMs);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    QVERIFY2(ended, qPrintable(report()));
    QTRY_VERIFY_WITH_TIMEOUT(!pane->statusIcons()->isRecording(), kWaitMs);
    QVERIFY(QNvrWebMessageBox::testNotices().last().startsWith(
        QStringLiteral("Recording stopped: the file could not be written")));

    const QStringList files = filesIn(folder, QStringLiteral("*.mp4"));
    QVERIFY(files.size() >= before + 1);
    for (const QString &file : files)
        QVERIFY2(decodedPictures(folder + file) >= 1, qPrintable(file));
    QVERIFY(decodedPictures(folder + files.last()) >= 25);
    QCOMPARE(pane->stopPreview(), 0);
}

// The camera's connections dropped and the stream is being opened again (the
// camera holds its answer): a recording started now is taken, keeps its
// mark, and writes a growing file once the stream is back.
void TestE2ePaneTools::recordingStartedWhileTheStreamReopensRecordsOnIt()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 0));
    LivePane *pane = grid()->pane(0);
    const QString folder = videoBase() + testAddress("/127.0.0.11/") + today() + "/";
    // Only this case's recording: earlier cases record into the same day folder.
    QDir(folder).removeRecursively();
    const auto report = [&] { return recordingReport(folder, cam, QStringLiteral("cam-1")); };
    const int requests = m_sim->streamRequests(QStringLiteral("cam-1")).size();
    m_sim->holdStreamReplies(QStringLiteral("cam-1"), true);
    m_sim->dropConnections(QStringLiteral("cam-1"));
    QTRY_VERIFY2_WITH_TIMEOUT(m_sim->streamRequests(QStringLiteral("cam-1")).size() > requests, qPrintable(report()),
                              3 * kWaitMs);
    // The stream's opener stores the handle atomically.
    QCOMPARE(__atomic_load_n(&cam->streams[kSubStream].handle, __ATOMIC_ACQUIRE), int64_t(0));

    QCOMPARE(pane->toggleManualRecord(), 0);
    QVERIFY(cam->streams[kSubStream].manualRecording);
    QVERIFY(pane->statusIcons()->isRecording());
    m_sim->holdStreamReplies(QStringLiteral("cam-1"), false);

    QTRY_VERIFY2_WITH_TIMEOUT(newestSeconds(folder) >= 1, qPrintable(report()), 3 * kWaitMs);
    const int seconds = newestSeconds(folder);
    QTRY_VERIFY2_WITH_TIMEOUT(newestSeconds(folder) > seconds, qPrintable(report()), kWaitMs);
    QVERIFY(cam->streams[kSubStream].manualRecording);
    QVERIFY(pane->statusIcons()->isRecording());

    s_clockShift += 10001;
    QCOMPARE(pane->toggleManualRecord(), 0);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), "Save Path: " + folder);
    QVERIFY(decodedPictures(folder + filesIn(folder, QStringLiteral("*.mp4")).last()) >= 25);
    QCOMPARE(pane->stopPreview(), 0);
}

// The device library refuses the start (another recording takes the stream
// already, made here by the test): the pane says so and shows no recording,
// and a press right after is a new start, not a stop within ten seconds.
void TestE2ePaneTools::refusedStartSaysSoAndMayBeTriedAgain()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-2"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 0));
    LivePane *pane = grid()->pane(0);
    const int64_t handle = __atomic_load_n(&cam->streams[kSubStream].handle, __ATOMIC_ACQUIRE);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("other")));
    QCOMPARE(QX_Loc_StartRecord(handle, QFile::encodeName(m_dir.filePath(QStringLiteral("other"))).constData(), 1800, 0),
             QX_OK);

    QCOMPARE(pane->toggleManualRecord(), QX_ERR_BUSY);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Failure!"));
    QVERIFY(!cam->streams[kSubStream].manualRecording);
    QVERIFY(!pane->statusIcons()->isRecording());

    QCOMPARE(QX_Loc_StopRecord(handle), QX_OK);
    QCOMPARE(pane->toggleManualRecord(), 0);
    QVERIFY(cam->streams[kSubStream].manualRecording);
    QVERIFY(pane->statusIcons()->isRecording());
    s_clockShift += 10001;
    QCOMPARE(pane->toggleManualRecord(), 0);
    QCOMPARE(pane->stopPreview(), 0);
}

void TestE2ePaneTools::snapshotWritesThePicture()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 2));
    QCOMPARE(grid()->pane(2)->snapshot(), 0);
    PathConfig paths{};
    QCOMPARE(getSysConfig(CfgPath, &paths), 0);
    const QString folder = QString::fromUtf8(fieldText(paths.pictureFolder)) + testAddress("/127.0.0.11/") + today() + "/";
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), "Save Path: " + folder);
    const QStringList pictures = filesIn(folder, "*.jpg");
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(QImage(folder + pictures.first()).size(), QSize(320, 180));

    // A picture folder that cannot be made: nothing is written.
    setPaths(QString(), folder + pictures.first() + "/x");
    QCOMPARE(grid()->pane(2)->snapshot(), -1);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Failed to create file directory"));
}

// The device refuses every stream it opens with "previews full": the pane
// stays a viewer, shows why, and reopens the stream every 10 s until the
// device accepts it again.
void TestE2ePaneTools::previewsFullReopensEveryTenSeconds()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-2"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 0));
    m_sim->setStreamOpenNotice(QStringLiteral("cam-2"), 76, kPreviewsFull.toUtf8());
    m_sim->injectStreamEvent(QStringLiteral("cam-2"), 76, kPreviewsFull.toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(cam->streams[kSubStream].streamError, -8, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT((glPane(0)->update(), glPane(0)->messageLabel()->isVisible()), kWaitMs);
    QCOMPARE(glPane(0)->messageLabel()->text(), QStringLiteral("The current number of previews is full"));
    QVERIFY(glPane(0)->isStopped());
    QVERIFY(grid()->pane(0)->isPlaying());
    QCOMPARE(cam->streams[kSubStream].viewerCount(), 1);
    QTimer *retry = retryTimer(0);
    QVERIFY(retry->isActive());
    QCOMPARE(retry->interval(), 10000);

    // Each time the timer fires the stream is closed and opened again; the
    // device refuses the new stream too.
    for (int round = 1; round <= 2; ++round) {
        const int requests = m_sim->streamRequests(QStringLiteral("cam-2")).size();
        const int notices = m_receiver->streamNotices;
        QMetaObject::invokeMethod(retry, "timeout", Qt::DirectConnection);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->streamRequests(QStringLiteral("cam-2")).size(), requests + 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_receiver->streamNotices > notices, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT((glPane(0)->update(), retryTimer(0)->isActive()), kWaitMs);
        QVERIFY(glPane(0)->messageLabel()->isVisible());
    }

    // The device takes the stream again: Msg_flag 0 ends the refusal.
    m_sim->setStreamOpenNotice(QStringLiteral("cam-2"), 0, QByteArray());
    m_sim->injectStreamEvent(QStringLiteral("cam-2"), 76, "<X><MESSAGE_HEADER Msg_flag=\"0\"/></X>");
    QTRY_VERIFY_WITH_TIMEOUT((glPane(0)->update(), !glPane(0)->messageLabel()->isVisible()), kWaitMs);
    QVERIFY(!retryTimer(0)->isActive());
    const quint64 drawn = glPane(0)->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(glPane(0)->framesDrawn() > drawn + 3, kWaitMs);
}

// Texts of message 76 that refuse nothing, and the no-authority picture.
void TestE2ePaneTools::statusTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("idleImage");

    QTest::newRow("no authority") << QByteArray("<X><MESSAGE_HEADER Msg_flag=\"-12\"/></X>") << -12
                                  << "No_Authority.png";
    QTest::newRow("header without flag") << QByteArray("<X><MESSAGE_HEADER Other=\"-8\"/></X>") << 0
                                         << "video_logo.png";
    QTest::newRow("no header") << QByteArray("<X><BODY Msg_flag=\"-8\"/></X>") << 0 << "video_logo.png";
    QTest::newRow("nested header") << QByteArray("<X><A><MESSAGE_HEADER Msg_flag=\"-8\"/></A></X>") << 0
                                   << "video_logo.png";
    QTest::newRow("not XML") << QByteArray("<X><MESSAGE_HEADER Msg_flag=\"-8\"></X>") << 0 << "video_logo.png";
    QTest::newRow("flag not a number") << QByteArray("<X><MESSAGE_HEADER Msg_flag=\"full\"/></X>") << 0
                                       << "video_logo.png";
    QTest::newRow("empty") << QByteArray() << 0 << "video_logo.png";
}

void TestE2ePaneTools::statusTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, status);
    QFETCH(QString, idleImage);
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 4));
    m_sim->injectStreamEvent(QStringLiteral("cam-1"), 76, text);
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->streamNotices, 1, kWaitMs);
    QCOMPARE(cam->streams[kSubStream].streamError, status);
    const QPixmap expected(skinApplicationFolder() + "/Skin/Default/MainWinodw/" + idleImage);
    QCOMPARE(grid()->pane(4)->idleImage().toImage(), expected.toImage());
    QVERIFY(grid()->pane(4)->isPlaying());
}

// After "no authority" the device delivers the stream again (message 24):
// the default idle picture comes back and the renderer runs.
void TestE2ePaneTools::resumedStreamShowsAgain()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(play(cam, 3));
    m_sim->injectStreamEvent(QStringLiteral("cam-1"), 76, "<X><MESSAGE_HEADER Msg_flag=\"-12\"/></X>");
    QTRY_COMPARE_WITH_TIMEOUT(cam->streams[kSubStream].streamError, -12, kWaitMs);
    const QImage noAuthority = grid()->pane(3)->idleImage().toImage();
    m_sim->injectStreamEvent(QStringLiteral("cam-1"), 24, QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(grid()->pane(3)->idleImage().toImage() != noAuthority, kWaitMs);
    QVERIFY(!glPane(3)->isStopped());
    const quint64 drawn = glPane(3)->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(glPane(3)->framesDrawn() > drawn + 3, kWaitMs);
}

// A platform 4G camera whose data plan is used up: the data-plan text
// instead of video and no viewer; once the plan is back the pane opens the
// stream by itself at its next paint.
bool TestE2ePaneTools::startPlatformSession()
{
    m_page.reset();
    if (!startPlatformCore())
        return false;
    showPage(RenderModeOpenGL);
    return !QTest::currentTestFailed();
}

DRV_DEV_INFO *TestE2ePaneTools::platformCamera()
{
    auto *cam = new DRV_DEV_INFO;
    cam->reset();
    cam->kind = DeviceKindPlatformCamera;
    cam->devSubType = 3;
    cam->online = 1;
    cam->netWorkMode = 2; // on the mobile network
    cam->isBinder = 1;
    setFieldText(cam->devId, "100200300011");
    setFieldText(cam->devSn, "HX1C20A0000011");
    if (m_core->registry()->addDevice(QStringLiteral("100200300011"), cam) != 0) {
        delete cam;
        return nullptr;
    }
    return cam;
}

// Under the platform log-in the recording is the platform's relayed stream.
void TestE2ePaneTools::platformCameraRecordsThroughThePlatform()
{
    QVERIFY(startPlatformSession());
    DRV_DEV_INFO *cam = platformCamera();
    QVERIFY(cam);
    QVERIFY(play(cam, 0));
    LivePane *pane = grid()->pane(0);
    const QString folder = videoBase() + "/100200300011/" + today() + "/";
    // Only this case's recording: earlier cases record into the same day folder.
    QDir(folder).removeRecursively();
    QCOMPARE(pane->toggleManualRecord(), 0);
    QVERIFY(cam->streams[kSubStream].manualRecording);
    QCOMPARE(m_sim->status(QStringLiteral("cam-1")).keyFrameRequests, 0); // a LAN request only
    QTRY_VERIFY2_WITH_TIMEOUT(recordedSeconds(folder) >= 2,
                              qPrintable(waitreport::folder(folder) + '\n' + devsimlogin::deviceState(cam) + '\n'
                                         + devsimlogin::simState(*m_sim, QStringLiteral("cam-1"))),
                              kWaitMs);
    s_clockShift += 10001;
    QCOMPARE(pane->toggleManualRecord(), 0);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), "Save Path: " + folder);
    QVERIFY(decodedPictures(folder + filesIn(folder, "*.mp4").first()) >= 25);
}

// A platform 4G camera whose data plan is used up: the data-plan text
// instead of video and no viewer; once the plan is back the pane opens the
// stream by itself at its next paint.
void TestE2ePaneTools::exhaustedDataPlanBlocksPlatformCamera()
{
    QVERIFY(startPlatformSession());
    DRV_DEV_INFO *cam = platformCamera();
    QVERIFY(cam);

    // The platform's data-plan notice, applied as the main window does.
    auto applyPlan = [&](const QByteArray &remind) {
        m_sim->setComboInfo(QStringLiteral("cam-1"), "<ComboInfo><flow><tstcard>1</tstcard><remind>" + remind
                                                         + "</remind><comboType>2</comboType></flow></ComboInfo>");
        m_receiver->platform.clear();
        QCOMPARE(QX_QueryComboInfo("HX1C20A0000011", "4g", ""), 0);
        const PlatformMsg *notice = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     for (const auto &m : m_receiver->platform)
                                         if (m->type == QX_PMSG_COMBO_INFO)
                                             notice = m.get();
                                     return notice != nullptr;
                                 }()),
                                 kWaitMs);
        PlatformNotices::ComboInfo info;
        QVERIFY(PlatformNotices::parseComboInfo(*notice, &info));
        cam->tstcard = info.tstcard;
        cam->remind = info.remind;
        cam->comboType = info.comboType;
    };
    applyPlan("1");
    QCOMPARE(cam->remind, 1);

    LivePane *pane = grid()->pane(0);
    QCOMPARE(pane->startPreview(cam, kSubStream), -1);
    QVERIFY(pane->isPlaying());
    QCOMPARE(cam->streams[kSubStream].viewerCount(), 0);
    QVERIFY(cam->streams[kSubStream].previewing);
    QTRY_VERIFY_WITH_TIMEOUT((glPane(0)->update(), glPane(0)->messageLabel()->isVisible()), kWaitMs);
    QCOMPARE(glPane(0)->messageLabel()->text(), dataPlanStatusText(1, 1, 2));
    QVERIFY(!glPane(0)->messageLabel()->text().isEmpty());
    QCOMPARE(m_sim->platformStatus().watches, 0);
    // Recording and snapshots are refused as well.
    QCOMPARE(pane->toggleManualRecord(), -1);
    QCOMPARE(pane->snapshot(), -1);

    applyPlan("0");
    QTRY_COMPARE_WITH_TIMEOUT((glPane(0)->update(), cam->streams[kSubStream].viewerCount()), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->platformStatus().watches, 1, kWaitMs);
    const quint64 drawn = glPane(0)->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(glPane(0)->framesDrawn() > drawn + 3, kWaitMs);
    QVERIFY(!glPane(0)->messageLabel()->isVisible());
}

// Ten wheel steps at the centre of a playing Direct3D pane show the middle
// tenth of the frame; zoom off shows the whole frame again.
void TestE2ePaneTools::direct3DZoom()
{
    showPage(RenderModeD3D9);
    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_GridLayout, 4));
    QCoreApplication::sendPostedEvents(m_page.get());
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    QVERIFY(cam);
    auto *pane = static_cast<VideoForm_D3D *>(grid()->paneWidget(0));
    QCOMPARE(grid()->pane(0)->startPreview(cam, kMainStream), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pane->framesDrawn() >= 3, kWaitMs);
    QVERIFY(!onlyBandAndMarker(pane->presentedImage()));

    auto wheel = [&](int delta) {
        const QPointF centre(pane->width() / 2, pane->height() / 2);
        QWheelEvent event(centre, QPointF(pane->mapToGlobal(centre.toPoint())), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pane, &event);
    };
    // Zoom mode off: the wheel changes nothing.
    wheel(120);
    QCOMPARE(cam->zoom.scaleRadio, 1.0);

    grid()->enableElectronicZoom();
    QCOMPARE(pane->cursor().shape(), Qt::CrossCursor);
    wheel(0);
    QCOMPARE(cam->zoom.scaleRadio, 1.0);
    for (int i = 0; i < 10; ++i)
        wheel(120);
    QVERIFY(qAbs(cam->zoom.scaleRadio - 1.9) < 1e-6);
    QVERIFY(qAbs(cam->zoom.disRect.width() - 64) < 1 && qAbs(cam->zoom.disRect.height() - 36) < 1);
    QTRY_VERIFY_WITH_TIMEOUT(onlyBandAndMarker(pane->presentedImage()), kWaitMs);

    // Out with the cursor near the upper-left corner: clamped at 0.
    const QPoint corner(3, 3);
    for (int i = 0; i < 4; ++i)
        pane->zoomDisplay(corner.x(), corner.y(), false);
    QVERIFY(cam->zoom.disRect.left() >= 0 && cam->zoom.disRect.top() >= 0);
    QVERIFY(cam->zoom.disRect.right() <= 640.001 && cam->zoom.disRect.bottom() <= 360.001);

    grid()->disableElectronicZoom();
    QCOMPARE(cam->zoom.scaleRadio, 1.0);
    QCOMPARE(cam->zoom.disRect, QRectF(0, 0, 640, 360));
    QCOMPARE(pane->cursor().shape(), Qt::ArrowCursor);
    const quint64 drawn = pane->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(pane->framesDrawn() > drawn + 2, kWaitMs);
    QVERIFY(!onlyBandAndMarker(pane->presentedImage()));
    QCOMPARE(grid()->pane(0)->stopPreview(), 0);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestE2ePaneTools test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, testshard::arguments(test, argc, argv));
}
#include "tst_e2e_panetools.moc"
