// The record schedule page in the whole client logged in to the simulator's
// cameras, dual-lens camera, NVR and decoder: the devices it offers for a
// strategy, group recording that records the group, and a strategy's
// recording found and played in Local Video Playback. The drive letter D is
// the one the client maps by itself when pavolen.ini names none.
#include "clientsession.h"
#include "devicetree.h"
#include "global.h"
#include "localvideoreplaywnd.h"
#include "mycalendar.h"
#include "playbackpages.h"
#include "recordwnd.h"
#include "timeline.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "recordadddevicesdlg.h"
#include "recordmanager.h"
#include "recordschedule.h"
#include "seedclient.h"
#include "volumetable.h"

#include <QComboBox>
#include <QDirIterator>
#include <QPushButton>
#include <QTableWidget>

#include <cstring>

using namespace clientsession;
using namespace loginfixture;

namespace {

const QString kDefault = QStringLiteral("Default Strategy");

// The default scenario on this program's addresses, with a decoder.
devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    for (devsim::DeviceSpec &d : s.devices)
        d.address.replace(QStringLiteral("127.0.0."), QStringLiteral("127.0.117."));
    s.devices.first().name = QStringLiteral("Hof S\u00fcd");  // a name beyond ASCII, stored as UTF-8
    devsim::DeviceSpec decoder = s.devices.first();
    decoder.id = QStringLiteral("dec-1");
    decoder.kind = devsim::DeviceKind::Decoder;
    decoder.address = QStringLiteral("127.0.117.16");
    decoder.serial = QStringLiteral("HXD0000000016");
    decoder.cloudId.clear();
    decoder.mac.clear();
    s.devices << decoder;
    s.platform.enabled = false;
    s.discovery.enabled = false;
    return relocateToTestNet(s);
}

// The addresses of the devices (not channels) a playback tree lists.
QStringList listedDevices(const DeviceTree *tree, const QModelIndex &parent = QModelIndex())
{
    QStringList found;
    const QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const PlayerDevicePtr device = tree->devicePtrAt(index);
        if (device && !device->hasParent())
            found << QString::fromUtf8(device->connInfo.address);
        found << listedDevices(tree, index);
    }
    found.sort();
    return found;
}

QString key(int host, int channel = 0)
{
    const QString device = testAddress(QStringLiteral("127.0.117.%1").arg(host));
    return channel ? channelKey(device, channel) : device;
}

} // namespace

class TestE2eRecordSchedulePage : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void playbackTreesListEveryDevice();
    void offersDevicesInNoStrategy();
    void groupRecordingRecordsTheGroup();
    void strategyRecordingPlaysLocally();

private:
    RecordScheme scheme(const QString &name) const
    {
        RecordScheme s;
        std::memset(&s, 0, sizeof s);
        m_manager->getScheme(name.toUtf8(), &s);
        return s;
    }
    RecordSchedule *page() const { return qobject_cast<RecordSchedule *>(m_window->page(4)); }

    QTemporaryDir m_dir;
    QString m_volume; // the folder of D
    bool m_storedWithoutSerial = false; // this start's rows had no serials
    RecordManager *m_manager = nullptr;
};

void TestE2eRecordSchedulePage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    installRecordManagerForSdk();
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    VolumeTable::load(m_dir.filePath(QStringLiteral("pavolen.ini")), m_dir.path());
    m_volume = VolumeTable::instance().folder(QLatin1Char('D'));
    QCOMPARE(m_volume, m_dir.filePath(QStringLiteral("D")));
    QVERIFY(VolumeTable::instance().exists(QLatin1Char('D')));
    RecordManager::setFreeBytesQuery([](const QString &, qint64 &bytes) {
        bytes = qint64(100) << 30;
        return true;
    });
}

void TestE2eRecordSchedulePage::init()
{
    // Every function starts from the rows the run script seeds, whatever
    // the functions before it stored (the serials the devices told).
    deleteStoredDevices();
    QFile::remove(devsim::seedMarkerPath(m_dir.path()));
    QString message;
    QCOMPARE(devsim::seedClientDatabase(scenario(), m_dir.path(), "admin", &message), devsim::SeedResult::Seeded);
    QVERIFY(startSimulator(scenario()));
    startCore(0, "admin");
    g_sdkCore->registry()->loadAll();
    // Seeded rows carry no serial: the devices tell it after log-in (and
    // the database keeps it for the next start).
    m_storedWithoutSerial = true;
    for (int host : {11, 12, 13, 14, 15})
        m_storedWithoutSerial = m_storedWithoutSerial && record(key(host)) && record(key(host))->serialId[0] == '\0';
    m_manager = RecordManager::fromSdk();
    QVERIFY(m_manager);
    QCOMPARE(m_manager->loadSchemes("admin"), 0);
    RecordScheme s = scheme(kDefault);
    std::memset(s.storagePath, 0, sizeof s.storagePath);
    qstrncpy(s.storagePath[0], "D:\\", 256);
    s.iStoragePathCount = 1;
    s.iDevCount = 0;
    m_manager->updateScheme(&s);
    m_manager->saveScheme(s);
    startLocalWindow();
    for (int host : {11, 12, 14, 15})
        QTRY_VERIFY2_WITH_TIMEOUT(isOnline(key(host)), qPrintable(stateOf(key(host))), kWait);
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(key(13, 2)), qPrintable(stateOf(key(13, 2))), kWait);
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(key(15, 8)), qPrintable(stateOf(key(15, 8))), kWait);
    QVERIFY(page());
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2eRecordSchedulePage::cleanup()
{
    stopClient();
    m_sim.reset();
}

// Single cameras, both lenses of the dual-lens camera and the NVR's
// channels but the one another strategy holds; never the NVR itself, the
// dual-lens camera itself or the decoder.
void TestE2eRecordSchedulePage::offersDevicesInNoStrategy()
{
    QVERIFY(m_manager->addScheme(QStringLiteral("Other")) == 0);
    RecordScheme other = scheme(QStringLiteral("Other"));
    DRV_DEV_INFO *taken = record(key(15, 2));
    std::memcpy(other.devices[0].serialId, taken->serialId, sizeof other.devices[0].serialId);
    other.devices[0].kind = taken->kind;
    other.devices[0].channel = 2;
    other.iDevCount = 1;
    m_manager->updateScheme(&other);

    QVERIFY(record(key(16)) && record(key(16))->kind == DeviceKindDecoder);
    RecordScheme s = scheme(kDefault);
    recordAddDevicesDlg dialog(&s, page());
    QStringList listed;
    for (DRV_DEV_INFO *r : dialog.listedRecords())
        listed << (r->channel ? channelKey(deviceKey(r), r->channel) : deviceKey(r));
    QStringList expected{key(11), key(12), key(13, 1), key(13, 2), key(14), key(15, 1)};
    for (int n = 3; n <= 8; ++n)
        expected << key(15, n);
    QCOMPARE(listed, expected);
    // The names as the operator gave them.
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("m_twDevice"));
    QVERIFY(table);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Hof S\u00fcd"));
}

// "Open all video record" on the group: its 13 online cameras and channels
// join the chosen strategy, which records them; "Close all video record"
// stops it and stores it off.
void TestE2eRecordSchedulePage::groupRecordingRecordsTheGroup()
{
    // A strategy holds its cameras by serial: the devices have told theirs.
    for (int host : {11, 12, 13, 14, 15})
        QTRY_VERIFY2_WITH_TIMEOUT(record(key(host))->serialId[0] != '\0', qPrintable(stateOf(key(host))), kWait);
    ScheduleChoiceDialog::setRunner([](ScheduleChoiceDialog &dialog) {
        dialog.comboBox()->setCurrentText(kDefault);
        return 1;
    });
    PavolenEvent open(PE_GroupRecording, const_cast<char *>("Default"), 1);
    QCoreApplication::sendEvent(m_window.get(), &open);
    ScheduleChoiceDialog::setRunner({});
    QCOMPARE(scheme(kDefault).iDevCount, 13);
    QCOMPARE(scheme(kDefault).iTurnOn, 1);
    QVERIFY(m_manager->isScheduleRunning(scheme(kDefault)));
    QVERIFY(QNvrWebMessageBox::testQuestions().isEmpty());
    const QString camFolder = m_volume + QStringLiteral("/record/") + key(11);
    const QString channelFolder = m_volume + QStringLiteral("/record/") + key(15, 3);
    const auto hasRecording = [](const QString &folder) {
        QDirIterator it(folder, {QStringLiteral("*.mp4")}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() && QFileInfo(it.next()).size() > 0;
    };
    // Thirteen streams open and start recording at once: on a loaded
    // machine that takes longer than one log-in.
    const auto why = [&] {
        return QStringList{waitreport::folder(camFolder), waitreport::folder(channelFolder),
                           QStringLiteral("scheme running: %1").arg(m_manager->isScheduleRunning(scheme(kDefault))),
                           devsimlogin::deviceState(record(key(11))), devsimlogin::deviceState(record(key(15, 3))),
                           devsimlogin::simState(*m_sim, QStringLiteral("cam-1")),
                           devsimlogin::simState(*m_sim, QStringLiteral("nvr-1"))}
            .join(QStringLiteral("\n"));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(hasRecording(camFolder) && hasRecording(channelFolder), qPrintable(why()), 3 * kWait);

    PavolenEvent close(PE_GroupRecording, const_cast<char *>("Default"), 0);
    QCoreApplication::sendEvent(m_window.get(), &close);
    QVERIFY(!m_manager->isScheduleRunning(scheme(kDefault)));
    QCOMPARE(scheme(kDefault).iTurnOn, 0);
    QCOMPARE(scheme(kDefault).iDevCount, 13);
}

// A camera given to "Default Strategy", switched on on the page, records to
// D within the minute; switched off, Local Video Playback finds its day
// (calendar mark, records on the time line) and plays it.
void TestE2eRecordSchedulePage::strategyRecordingPlaysLocally()
{
    DRV_DEV_INFO *cam = record(key(11));
    QVERIFY(cam);
    // A strategy holds its cameras by serial: the camera has told it.
    QTRY_VERIFY2_WITH_TIMEOUT(cam->serialId[0] != '\0', qPrintable(stateOf(key(11))), kWait);
    RecordScheme s = scheme(kDefault);
    std::memcpy(s.devices[0].serialId, cam->serialId, sizeof s.devices[0].serialId);
    s.devices[0].kind = cam->kind;
    s.devices[0].channel = 0;
    s.iDevCount = 1;
    m_manager->updateScheme(&s);
    m_manager->saveScheme(s);
    QCOMPARE(page()->loadScheme(kDefault), 0);
    auto *on = page()->findChild<QPushButton *>(QStringLiteral("m_btnOn"));
    QVERIFY(on);
    on->click();
    QVERIFY(m_manager->isScheduleRunning(scheme(kDefault)));

    // A file of this recording (the group test may have left others).
    const auto files = [this] {
        QStringList found;
        QDirIterator it(m_volume + QStringLiteral("/record/") + key(11), {QStringLiteral("*.mp4")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    };
    const QStringList before = files();
    QString file;
    const auto recorded = [&] {
        for (const QString &f : files()) {
            if (!before.contains(f) && QFileInfo(f).size() > 8192)
                file = f;
        }
        return !file.isEmpty();
    };
    const auto why = [&] {
        return QStringList{QStringLiteral("no new file over 8192 B; before: ") + before.join(QStringLiteral(", ")),
                           waitreport::folder(m_volume + QStringLiteral("/record/") + key(11)),
                           QStringLiteral("scheme running: %1, camera recording: %2, queued frames: %3")
                               .arg(m_manager->isScheduleRunning(scheme(kDefault)))
                               .arg(m_manager->isDeviceRecording(cam))
                               .arg(m_manager->queuedFrames(cam)),
                           devsimlogin::deviceState(cam), devsimlogin::simState(*m_sim, QStringLiteral("cam-1"))}
            .join(QStringLiteral("\n"));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(recorded(), qPrintable(why()), 2 * kWait);
    on->click();
    QVERIFY(!m_manager->isScheduleRunning(scheme(kDefault)));
    const QDate day = QDate::fromString(QFileInfo(file).dir().dirName(), QStringLiteral("yyyyMMdd"));
    QVERIFY(day.isValid());

    QCOMPARE(m_window->switchPage(2), 0);
    auto *pageWidget = qobject_cast<CLocalVideoPlayback *>(m_window->page(2));
    QVERIFY(pageWidget && pageWidget->replayWindow());
    LocalVideoReplayWnd *local = pageWidget->replayWindow();
    local->calendar()->setSelectedDate(day);
    // Added before its serial was known, the camera may be held under its address.
    PlayerDevicePtr device = Global::instance()->findLocalDevice(QString::fromLatin1(cam->serialId));
    if (!device)
        device = Global::instance()->findLocalDevice(key(11));
    QVERIFY(device);
    local->deviceTree()->selectDevice(device);
    const QModelIndex row = local->deviceTree()->currentIndex();
    QVERIFY(row.isValid());
    emit local->deviceTree()->clicked(row);
    QTRY_VERIFY_WITH_TIMEOUT(!local->timeLine()->records().isEmpty(), kWait);
    QStringList listed;
    for (const ArchiveRecordPtr &r : local->timeLine()->records())
        listed << r->filePath;
    QVERIFY2(listed.contains(file), qPrintable(listed.join(' ')));
    QTRY_VERIFY_WITH_TIMEOUT(local->calendar()->isMarked(day), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(device->replayPlaying && device->replayPositionMs() > 0, kWait);
    QCOMPARE(local->paneDevice(0), device);

    // The operator goes to the schedule page and records again: back on the
    // page, the new recording is listed without a click.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->switchPage(4), 0);
    const QStringList earlier = files();
    file.clear();
    on->click();
    const auto recordedAgain = [&] {
        for (const QString &f : files()) {
            if (!earlier.contains(f) && QFileInfo(f).size() > 8192)
                file = f;
        }
        return !file.isEmpty();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(recordedAgain(), qPrintable(why()), 2 * kWait);
    on->click();
    QCOMPARE(QDate::fromString(QFileInfo(file).dir().dirName(), QStringLiteral("yyyyMMdd")), day);
    QCOMPARE(m_window->switchPage(2), 0);
    const auto listedNow = [&] {
        for (const ArchiveRecordPtr &r : local->timeLine()->records())
            if (r->filePath == file)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(listedNow(), kWait);
}

// Devices added before they told their serial are each listed by both
// playback windows, cameras and the NVR alike.
void TestE2eRecordSchedulePage::playbackTreesListEveryDevice()
{
    QVERIFY(m_storedWithoutSerial);
    QCOMPARE(m_window->switchPage(2), 0);
    auto *localPage = qobject_cast<CLocalVideoPlayback *>(m_window->page(2));
    QVERIFY(localPage && localPage->replayWindow());
    QCOMPARE(m_window->switchPage(3), 0);
    auto *remotePage = qobject_cast<CDeviceVideoPlayback *>(m_window->page(3));
    QVERIFY(remotePage && remotePage->replayWindow());
    for (DeviceTree *tree : {localPage->replayWindow()->deviceTree(), remotePage->replayWindow()->deviceTree()}) {
        QStringList listed = listedDevices(tree);
        for (int host : {11, 12, 13, 14, 15})
            QVERIFY2(listed.contains(key(host)), qPrintable(key(host) + QStringLiteral(" not in ") + listed.join(' ')));
        const QString all = listed.join(' ');
        QVERIFY2(listed.removeDuplicates() == 0, qPrintable(all));
    }
    // The serial answers do not add a second entry for a device.
    QTRY_VERIFY_WITH_TIMEOUT(record(key(11))->serialId[0] != '\0', kWait);
    int entries = 0;
    for (const PlayerDevicePtr &d : Global::instance()->devices())
        entries += d->connInfo.address == testAddress("127.0.117.11") ? 1 : 0;
    QCOMPARE(entries, 1);
}

QTEST_MAIN(TestE2eRecordSchedulePage)
#include "tst_e2e_recordschedulepage.moc"
