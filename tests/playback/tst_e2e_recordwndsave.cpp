// Saving from the remote playback window against devsim in-process: the
// record-type toggles, a download from the "Record Backup" group, a manual
// recording and a capture of a replaying pane, all through the window's own
// buttons.

#include "devicetree.h"
#include "dravikimpl.h"
#include "global.h"
#include "layerdevsim.h"
#include "gltestsupport.h"
#include "playbackpages.h"
#include "playerdevice.h"
#include "recorddownload.h"
#include "recordwnd.h"
#include "timeline.h"
#include "videownd.h"
#include "videowidget.h"

#include "../platform/dravik/recordtestutil.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <devsim.h>
#include <tessaro.h>

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One day for the whole run: a run across midnight keeps asking for the same day.
const QDate kToday = QDate::currentDate();

// Two minutes in milliseconds, passed explicitly where a case waits on a download. The other waits
// take the waitFor() default from devsimlogin.
constexpr int kWaitMs = 120000;

QDateTime todayAt(int h, int m)
{
    return QDateTime(kToday, QTime(h, m));
}

} // namespace

// Qt Test runs the private slots: initTestCase() and cleanupTestCase() once around the run, init()
// and cleanup() around each case. The simulator and its folder therefore live for the whole run,
// while the core, the page and the window are new in each case. A setting made on the simulator,
// such as a recording day or a stall, outlasts the case that made it.
class TestE2eRecordWndSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void typeToggles();
    void downloadControlsFollowTheDevice();
    void downloadFromTheWindow();
    void brokenDownloadKeepsItsPart();
    void manualRecordingAndCapture();

private:
    PlayerDevicePtr addAndLogin(const QString &id);
    void open(const PlayerDevicePtr &dev);
    // cam-4 with a day of records, open in the window, the download span set.
    void openForDownload(PlayerDevicePtr *out, const QDateTime &from, const QDateTime &to);
    // Finds a button by its object name. The result is null when the window has no such button,
    // and the cases use it unchecked, so renaming a button in the window crashes a case instead of
    // failing a comparison.
    QPushButton *button(const char *name) const
    {
        return m_wnd->findChild<QPushButton *>(QLatin1String(name));
    }
    template <class Pred>
    bool waitFor(Pred pred, int ms = devsimlogin::kWaitMs)
    {
        return waitUntil(pred, ms);
    }

    // Declared first and so destroyed last: the folder outlives everything that may still write
    // into it.
    QTemporaryDir m_dir;
    std::unique_ptr<devsim::Simulator> m_sim;
    // Passed to the SdkCore constructor, so it has to outlive m_core. The member order and the
    // resets in cleanup() both see to that.
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SdkCore> m_core;
    // Owned here by raw pointer: created in init() and deleted in cleanup().
    CDeviceVideoPlayback *m_page = nullptr;
    // Borrowed from m_page, so it is valid between init() and cleanup() and must not be deleted
    // here.
    RecordWnd *m_wnd = nullptr;
};

void TestE2eRecordWndSave::initTestCase()
{
    keepGlDriverLoaded();
    QString error;
    m_sim = startLayerSimulator(m_dir.path(), &error);
    QVERIFY2(m_sim, qPrintable(error));
    // Value-initialised so that fields not set below go into the configuration as zeros. The three
    // folders lie in the temporary directory, which keeps the output of the run off the user's own
    // folders.
    PathConfig paths{};
    setFieldText(paths.videoFolder, m_dir.filePath("video").toUtf8());
    setFieldText(paths.pictureFolder, m_dir.filePath("picture").toUtf8());
    setFieldText(paths.recordFolder, m_dir.filePath("backup").toUtf8());
    QCOMPARE(setSysConfig(CfgPath, &paths), 0);
    // Answers 1 to every question, so that a click which asks something can carry on without a
    // person at the message box.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eRecordWndSave::cleanupTestCase()
{
    QNvrWebMessageBox::clearTestResponder();
    // The hooks are static to SdkCore and would outlive this object, so they are replaced by empty
    // ones before the simulator goes away.
    SdkCore::setPlayerLayerHooks(PlayerLayerHooks());
    m_sim.reset();
}

void TestE2eRecordWndSave::init()
{
    Global::instance()->resetForTest();
    Global::instance()->loginType = 0;
    // Notices and questions pile up across cases. Without this a case could find the text of an
    // earlier one and pass wrongly.
    QNvrWebMessageBox::clearTestRecords();
    m_owner = std::make_unique<QObject>();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(0), 0);
    m_page = new CDeviceVideoPlayback;
    m_page->resize(1280, 800);
    m_page->show();
    m_wnd = m_page->replayWindow();
    QVERIFY(m_wnd);
    // Shows that the path stored in initTestCase() reached Global again after the reset above,
    // with a trailing slash added. The download cases look for their files below this folder.
    QCOMPARE(Global::instance()->recordDir, m_dir.filePath("backup") + "/");
}

void TestE2eRecordWndSave::cleanup()
{
    // The teardown runs from the top down: replay window, page, core, then the core's owner. The
    // page goes while the core is still initialised.
    m_page->closeReplayWindow();
    delete m_page;
    m_page = nullptr;
    m_core->uninit();
    m_core.reset();
    m_owner.reset();
    // Delivers events still queued for this case now, before Global is reset, so that they do not
    // surface in the next case.
    QCoreApplication::sendPostedEvents();
    Global::instance()->resetForTest();
    // Each case counts only its own downloads.
    QDir(m_dir.filePath(QStringLiteral("backup"))).removeRecursively();
}

// Returns a null pointer on failure, because QVERIFY expands to a plain return and cannot be used
// in a function with a result. Callers must check it.
PlayerDevicePtr TestE2eRecordWndSave::addAndLogin(const QString &id)
{
    // Waiting for the ability text matters because the cases edit it afterwards: they need the
    // device's real text to start from.
    const PlayerDevicePtr d = addOnlineLayerDevice(*m_sim, *m_core, id, DeviceKindIpc);
    if (!d || !waitFor([&] { return !d->abilityText().isEmpty(); }))
        return {};
    return d;
}

// Chooses the device as a user would, by a click in the tree. A QVERIFY that fails in here leaves
// this function but not the calling case, which runs on although it is already marked as failed.
void TestE2eRecordWndSave::open(const PlayerDevicePtr &dev)
{
    DeviceTree *tree = m_wnd->deviceTree();
    QVERIFY(waitFor([&] { return tree->itemById(dev->serialId) != nullptr; }));
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(tree->model());
    QVERIFY(proxy);
    // The item's index belongs to the source model while the view shows the proxy, so it has to be
    // mapped before it is sent with the view's signal.
    emit tree->clicked(proxy->mapFromSource(tree->itemById(dev->serialId)->index()));
}

void TestE2eRecordWndSave::typeToggles()
{
    // One letter per minute of the day, 1440 in all. The run of A starts at index 480 and covers
    // 08:00 to 08:30, the run of B starts at 540 and covers 09:00 to 09:10. The C minutes in
    // between yield no record, which is why two records are expected below.
    QByteArray map(1440, 'C');
    map.replace(8 * 60, 30, QByteArray(30, 'A'));
    map.replace(9 * 60, 10, QByteArray(10, 'B'));
    m_sim->setRecordingDay("cam-1", 0, -1, kToday, map);
    const PlayerDevicePtr cam = addAndLogin("cam-1");
    QVERIFY(cam);
    const QString abilities = cam->abilityText();
    // Removes from a copy, since remove() changes the string it is called on and the full text in
    // abilities is needed again further down.
    cam->setAbilityText(QString(abilities).remove("AlarmRecType_Set"));
    open(cam);
    QVERIFY(waitFor([&] { return m_wnd->timeLine()->records().size() == 2; }));
    // The first record starts at 08:00. Waiting for that position makes sure the toggle meets a
    // replay that is really running.
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= todayAt(8, 0).toMSecsSinceEpoch(); }));

    // A LAN device that does not announce the filter: the toggle snaps back
    // and the replay goes on.
    QPushButton *move = button("btn_move");
    move->click();
    QVERIFY(move->isChecked());
    QVERIFY(cam->recordTypeFilter[1]);
    QCOMPARE(cam->playState, 0);

    // Announced: the motion recordings leave the day and the replay starts
    // again with the narrower mask.
    cam->setAbilityText(abilities + ",AlarmRecType_Set");
    move->click();
    QVERIFY(!move->isChecked());
    QVERIFY(!cam->recordTypeFilter[1]);
    QCOMPARE(DravikImpl::recordTypeMask(*cam), 0x17C5);
    // Of the two records one is left. The list is refreshed after the click returns, so it has to
    // be waited for, unlike the button and the filter flag.
    QVERIFY(waitFor([&] { return m_wnd->timeLine()->records().size() == 1; }));
    QVERIFY(waitFor([&] { return cam->playState == 0 && cam->replayPositionMs() > 0; }));
}

void TestE2eRecordWndSave::downloadControlsFollowTheDevice()
{
    const PlayerDevicePtr cam = addAndLogin("cam-2");
    QVERIFY(cam);
    cam->setAbilityText(QString(cam->abilityText()).remove("iot_support_replay_down"));
    open(cam);
    QVERIFY(!button("btn_Start_Download")->isEnabled());
    QVERIFY(!m_wnd->findChild<QDateTimeEdit *>()->isEnabled());
    // An NVR channel can always download.
    const DRV_DEV_INFO *record = addLayerDevice(*m_sim, *m_core, "nvr-1", DeviceKindNvr);
    QVERIFY(record);
    const PlayerDevicePtr nvr = Global::instance()->findDevice(QString::fromLatin1(record->serialId));
    // The channels appear some time after the device is added. The size is tested first, so
    // channel(0) is not touched before it exists.
    QVERIFY(waitFor([&] { return nvr->channels().size() == 8 && nvr->channel(0)->online; }));
    open(nvr->channel(0));
    QVERIFY(button("btn_Start_Download")->isEnabled());
    QVERIFY(button("btn_End_Download")->isEnabled());
}

// Sets *out as its very last step. A failed check returns early and leaves the caller's pointer
// null, which is why both callers test it right after the call.
void TestE2eRecordWndSave::openForDownload(PlayerDevicePtr *out, const QDateTime &from, const QDateTime &to)
{
    const PlayerDevicePtr cam = addAndLogin("cam-4");
    QVERIFY(cam);
    m_sim->setRecordingDay("cam-4", 0, -1, kToday, QByteArray(1440, 'A'));
    cam->setAbilityText(cam->abilityText() + ",iot_support_replay_down");
    open(cam);
    // The replay must be running before the download starts, otherwise there would be nothing to
    // stop and no question to ask.
    QVERIFY(waitFor([&] { return cam->playState == 0; }));
    // The two fields are told apart by the order in which findChildren() returns them: the first
    // takes the start and the second the end. Another date field in the window would break the
    // count check.
    const QList<QDateTimeEdit *> edits = m_wnd->findChildren<QDateTimeEdit *>();
    QCOMPARE(edits.size(), 2);
    edits[0]->setDateTime(from);
    edits[1]->setDateTime(to);
    *out = cam;
}

void TestE2eRecordWndSave::downloadFromTheWindow()
{
    PlayerDevicePtr cam;
    openForDownload(&cam, todayAt(8, 0), todayAt(8, 2));
    QVERIFY(cam);
    button("btn_Start_Download")->click();
    // The replay was asked about and stopped; the download runs on its own log-in.
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Stop playback and start downloading videos?"});
    QCOMPARE(cam->playState, 7);
    QVERIFY(m_wnd->isDownloading());
    // While it runs a replay is refused.
    m_wnd->startReplay(0, m_wnd->timeLine()->firstRecord(), todayAt(8, 0).toMSecsSinceEpoch());
    QVERIFY(QNvrWebMessageBox::testNotices().contains("Video is downloading, please stop downloading video first."));
    QVERIFY(waitFor([&] { return !m_wnd->isDownloading(); }, kWaitMs));
    QVERIFY(QNvrWebMessageBox::testNotices().contains("Download success!"));
    const QString folder = m_dir.filePath("backup/") + QString::fromLatin1(cam->connInfo.address) + "/CH_01";
    const QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // The span from 08:00 to 08:02 is two minutes, so the finished file must report 120 seconds.
    QCOMPARE(QX_Loc_GetRecordTimeFromFile(QFile::encodeName(QDir(folder).filePath(files[0])).constData()), 120);
}

void TestE2eRecordWndSave::brokenDownloadKeepsItsPart()
{
    PlayerDevicePtr cam;
    // Two hours of recording, against two minutes in the case above, leave time to break the
    // download while it is still running.
    openForDownload(&cam, todayAt(9, 0), todayAt(11, 0));
    QVERIFY(cam);
    auto *label = m_wnd->findChild<QLabel *>("m_lblProgress");
    QVERIFY(label);
    const QString folder = m_dir.filePath("backup/") + QString::fromLatin1(cam->connInfo.address) + "/CH_01";
    const QStringList before = QDir(folder).entryList({"*.mp4"}, QDir::Files);
    button("btn_Start_Download")->click();
    QVERIFY(m_wnd->isDownloading());
    QVERIFY(waitFor([&] { return label->text().startsWith("downloading..."); }, kWaitMs));
    // The device stops in the middle and the connection breaks.
    m_sim->setDownloadsStalled("cam-4", true);
    m_sim->breakReplays("cam-4");
    QVERIFY(waitFor([&] { return !m_wnd->isDownloading(); }, kWaitMs));
    m_sim->setDownloadsStalled("cam-4", false);
    QCOMPARE(label->text(), QString("Download failed"));
    QVERIFY(QNvrWebMessageBox::testNotices().contains("Download failed, please download again!"));
    // The group speaks of that download until another device is chosen.
    auto *device = m_wnd->findChild<QLabel *>("m_lblBackup");
    QVERIFY(device && !device->text().isEmpty());
    open(cam);
    QCOMPARE(label->text(), QString("Download failed"));
    const PlayerDevicePtr other = addAndLogin("cam-1");
    QVERIFY(other);
    open(other);
    QCOMPARE(device->text(), QString());
    QCOMPARE(label->text(), QString());
    // The part that came stays, named as incomplete, and plays.
    QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
    // Files that were there before the click are taken out, so what remains is what this download
    // wrote.
    for (const QString &f : before)
        files.removeOne(f);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].endsWith("_incomplete.mp4"), qPrintable(files[0]));
    QVERIFY(QX_Loc_GetRecordTimeFromFile(QFile::encodeName(QDir(folder).filePath(files[0])).constData()) > 0);
    // A second broken download of the same second takes the next name.
    const QString taken = QDir(folder).filePath(files[0]);
    // The 15 characters cut off are "_incomplete.mp4", which gives back the plain name:
    // x_incomplete.mp4 becomes x.mp4. As the first incomplete name is already on disk, the answer
    // must be x_incomplete_2.mp4.
    QCOMPARE(QFileInfo(RecordDownload::incompleteFile(taken.left(taken.size() - 15) + ".mp4")).fileName(),
             files[0].left(files[0].size() - 4) + "_2.mp4");
}

void TestE2eRecordWndSave::manualRecordingAndCapture()
{
    m_sim->setRecordingDay("cam-2", 0, -1, kToday, QByteArray(1440, 'A'));
    const PlayerDevicePtr cam = addAndLogin("cam-2");
    QVERIFY(cam);
    open(cam);
    VideoWidget *cell = m_wnd->videoWnd()->glCell(0);
    // Frames must have been drawn before the capture, so that there is a picture to save.
    QVERIFY(waitFor([&] { return cam->playState == 0 && cell->framesDrawn() >= 2; }));

    button("btn_capture")->click();
    QVERIFY(waitFor([&] { return !QNvrWebMessageBox::testNotices().isEmpty(); }));
    const QString notice = QNvrWebMessageBox::testNotices().last();
    const QString pictures = m_dir.filePath("picture/") + QString::fromLatin1(cam->connInfo.address) + "/"
                             + kToday.toString("yyyyMMdd") + "/";
    QVERIFY2(notice.startsWith("Save path:" + pictures), qPrintable(notice));
    // "Save path:" is 10 characters long, so the rest of the notice is the file path. QImage stays
    // null if that file is missing or cannot be decoded.
    QVERIFY(!QImage(notice.mid(10)).isNull());

    QPushButton *record = button("btn_manual_record");
    record->click();
    QVERIFY(cam->manualRecording);
    QVERIFY(cell->isRecordStatusVisible());
    const quint64 drawn = cell->framesDrawn();
    // Fifty more drawn frames give the recording some content. The check below asks for 25, which
    // leaves room for frames that were drawn but not written.
    QVERIFY(waitFor([&] { return cell->framesDrawn() >= drawn + 50; }));
    record->click();
    QVERIFY(!cam->manualRecording);
    QVERIFY(!cell->isRecordStatusVisible());
    // Manual recordings are filed under the device id and the day, whereas captures and downloads
    // use the device address.
    const QString folder =
        m_dir.filePath("video/cam-2/") + kToday.toString("yyyyMMdd") + "/";
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), "Save path:" + folder);
    const QStringList files = QDir(folder).entryList({"*.mp4"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // Reads the file back to its end. Reaching end of file rather than another error shows that it
    // was closed properly, and equal counts show that each video frame read could also be decoded.
    const rectest::ReadResult r = rectest::readAll(QDir(folder).filePath(files[0]),
                                                   devsim::TestVideo::get(320, 180)->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    QVERIFY(r.video >= 25);
    QCOMPARE(r.decoded, r.video);

    // Stopping a replay that records ends the recording without a word.
    record->click();
    QVERIFY(cam->manualRecording);
    // Counted after the recording has begun, so that a notice caused by the stop would show up as
    // a difference.
    const int notices = QNvrWebMessageBox::testNotices().size();
    button("btn_stop")->click();
    QVERIFY(!cam->manualRecording);
    QVERIFY(!cell->isRecordStatusVisible());
    QCOMPARE(QNvrWebMessageBox::testNotices().size(), notices);
}

QTEST_MAIN(TestE2eRecordWndSave)
#include "tst_e2e_recordwndsave.moc"
