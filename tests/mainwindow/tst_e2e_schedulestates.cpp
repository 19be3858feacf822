// Record schemes at their edges in the whole client logged in to the
// simulator's cameras, dual-lens camera and NVR: entries stored before the
// devices told their serials, a Cover scheme on a disk that holds only
// today's recordings, and a scheme the start-up cannot start. What the
// "Record Schedule" page shows of each, and what reaches the disk. Every
// test function has an application folder (database, D) of its own.
#include "clientsession.h"
#include "devsimnet.h"
#include "../render/loglistener.h"
#include "qnvrwebmessagebox.h"
#include "recordmanager.h"
#include "recordschedule.h"
#include "seedclient.h"
#include "steadyclock.h"
#include "volumetable.h"

#include <QDirIterator>
#include <QPushButton>

#include <atomic>
#include <cstring>
#include <memory>

using namespace clientsession;
using namespace loginfixture;

namespace {

const QString kDefault = QStringLiteral("Default Strategy");

devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    for (devsim::DeviceSpec &d : s.devices)
        d.address.replace(QStringLiteral("127.0.0."), QStringLiteral("127.0.149."));
    s.platform.enabled = false;
    s.discovery.enabled = false;
    // Seeded into the database as well as served: on the program's own addresses.
    relocateToTestNet(s);
    return s;
}

QString key(int host, int channel = 0)
{
    const QString device = testAddress(QStringLiteral("127.0.149.%1").arg(host));
    return channel ? channelKey(device, channel) : device;
}

RecordSchemeDevice entry(const QByteArray &serial, int kind, int channel)
{
    RecordSchemeDevice e;
    std::memset(&e, 0, sizeof e);
    qstrncpy(e.serialId, serial.constData(), sizeof e.serialId);
    e.kind = kind;
    e.channel = channel;
    return e;
}

} // namespace

class TestE2eScheduleStates : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void entriesStoredWithoutSerialsRecord();
    void coverKeepsTodayAndStops();
    void startupSkipIsShown();

private:
    // The core of a local log-in, its devices and schemes loaded from the
    // folder's database (the main window not yet built).
    void startSession()
    {
        startCore(0, "admin");
        g_sdkCore->registry()->loadAll();
        m_manager = RecordManager::fromSdk();
        QVERIFY(m_manager);
        QCOMPARE(m_manager->loadSchemes("admin"), 0);
        // Time moved on by the offset, on both of the manager's clocks.
        m_manager->setClock([this] { return QDateTime::currentDateTime().addSecs(m_clockOffset.load()); });
        m_manager->setSteadyClock(
            [this] { return steadyclock::nowMs() + m_clockOffset.load() * 1000; });
    }
    // "Default Strategy" with these entries on D.
    void storeScheme(const QList<RecordSchemeDevice> &entries, int turnOn, int policy = 0)
    {
        RecordScheme s = scheme();
        std::memset(s.storagePath, 0, sizeof s.storagePath);
        qstrncpy(s.storagePath[0], "D:\\", 256);
        s.iStoragePathCount = 1;
        std::memset(s.devices, 0, sizeof s.devices);
        s.iDevCount = entries.size();
        for (int i = 0; i < entries.size(); ++i)
            s.devices[i] = entries[i];
        s.iTurnOn = turnOn;
        s.iFullPolicy = policy;
        m_manager->updateScheme(&s);
        QCOMPARE(m_manager->saveScheme(s), 0);
    }
    RecordScheme scheme() const
    {
        RecordScheme s;
        std::memset(&s, 0, sizeof s);
        m_manager->getScheme(kDefault.toUtf8(), &s);
        return s;
    }
    RecordSchedule *page() const { return qobject_cast<RecordSchedule *>(m_window->page(4)); }
    // The record files of a device folder under D, and whether one of them
    // that was not there before has a whole fragment.
    QStringList files(const QString &device) const
    {
        QStringList found;
        QDirIterator it(m_volume + QStringLiteral("/record/") + device, {QStringLiteral("*.mp4")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }
    bool recordsAnew(const QString &device, const QStringList &before) const
    {
        for (const QString &f : files(device)) {
            if (!before.contains(f) && QFileInfo(f).size() > 8192)
                return true;
        }
        return false;
    }
    // One disk check of the running scheme with D's free space set (the
    // clock moved past the next check): true once it was logged.
    bool spaceCheck(LogListener &log, qint64 freeMiB)
    {
        // The lines so far, a check by the real clock's time among them.
        log.count("disk space, path=");
        m_freeMiB = freeMiB;
        m_clockOffset += 11;
        m_manager->applyRecordSchedule(scheme());
        return log.waitFor("disk space, path=D:\\", kWait);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_volume; // the folder of D
    RecordManager *m_manager = nullptr;
    std::atomic<qint64> m_clockOffset{0};
    std::atomic<qint64> m_freeMiB{100 * 1024};
};

void TestE2eScheduleStates::initTestCase()
{
    installRecordManagerForSdk();
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    RecordManager::setFreeBytesQuery([this](const QString &path, qint64 &bytes) {
        bytes = path.startsWith(QLatin1Char('D')) ? m_freeMiB.load() << 20 : 0;
        return true;
    });
}

void TestE2eScheduleStates::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    useFolder(*m_dir);
    QString message;
    QCOMPARE(devsim::seedClientDatabase(scenario(), m_dir->path(), "admin", &message), devsim::SeedResult::Seeded);
    VolumeTable::load(m_dir->filePath(QStringLiteral("pavolen.ini")), m_dir->path());
    m_volume = VolumeTable::instance().folder(QLatin1Char('D'));
    QVERIFY(VolumeTable::instance().exists(QLatin1Char('D')));
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QNvrWebMessageBox::clearTestRecords();
    m_clockOffset = 0;
    m_freeMiB = 100 * 1024;
    QVERIFY(startSimulator(scenario()));
}

void TestE2eScheduleStates::cleanup()
{
    stopClient();
    m_sim.reset();
    m_manager = nullptr;
    QNvrWebMessageBox::clearTestResponder();
    QNvrWebMessageBox::clearTestRecords();
}

// A lens of the dual-lens camera and channel 1 of the NVR, stored in a
// switched-on scheme while the device list still knew no serials (as the
// add dialog stores them in the session that first logs the devices in by
// address): both record in that session, their entries take the serials
// the devices tell, and both record again after a restart. An entry whose
// device is not in the list is shown as such and logged once.
void TestE2eScheduleStates::entriesStoredWithoutSerialsRecord()
{
    LogListener log;
    QVERIFY(log.isBound());
    startSession();
    for (int host : {11, 13, 15})
        QVERIFY2(record(key(host)) && record(key(host))->serialId[0] == '\0', qPrintable(key(host)));
    storeScheme({entry("", DeviceKindIpc, 1), entry("", DeviceKindNvr, 1), entry("NOT-LISTED", DeviceKindIpc, 0)},
                1);
    startLocalWindow();
    QVERIFY(page());
    QTRY_VERIFY_WITH_TIMEOUT(recordsAnew(key(13, 1), {}) && recordsAnew(key(15, 1), {}), 3 * kWait);

    // The serials were told: the stored entries carry them.
    QTRY_VERIFY_WITH_TIMEOUT(isRealSerialId(record(key(13))->serialId) && isRealSerialId(record(key(15))->serialId),
                             kWait);
    const QByteArray twin = fieldText(record(key(13))->serialId);
    const QByteArray nvr = fieldText(record(key(15))->serialId);
    QCOMPARE(fieldText(record(key(15, 1))->serialId), nvr);
    QTRY_COMPARE_WITH_TIMEOUT(fieldText(scheme().devices[0].serialId), twin, kWait);
    QCOMPARE(fieldText(scheme().devices[1].serialId), nvr);
    QCOMPARE(fieldText(page()->workingCopy().devices[1].serialId), nvr);
    const QString twinName = QString::fromUtf8(fieldText(record(key(13))->name));
    const QString nvrName = QString::fromUtf8(fieldText(record(key(15))->name));
    QCOMPARE(page()->deviceCells(), (QStringList{twinName + QStringLiteral(" - CH_01"),
                                                  nvrName + QStringLiteral(" - CH_01"),
                                                  QStringLiteral("NOT-LISTED (not found)")}));
    QTRY_VERIFY_WITH_TIMEOUT(page()->deviceCells(Qt::ToolTipRole).value(1).endsWith(QStringLiteral("\nRecording")), kWait);
    QVERIFY(page()->stateText().startsWith(QStringLiteral("Recording to D:\\, 2 of 3 devices recording")));
    QCOMPARE(log.count("not found device, schName=Default Strategy, dev=NOT-LISTED-0"), 1);

    // The next start finds both by their serials.
    const QStringList lens = files(key(13, 1));
    const QStringList channel = files(key(15, 1));
    stopClient();
    startSession();
    startLocalWindow();
    QTRY_VERIFY_WITH_TIMEOUT(recordsAnew(key(13, 1), lens) && recordsAnew(key(15, 1), channel), 3 * kWait);
    QVERIFY(m_manager->isScheduleRunning(scheme()));
}

// Cover on a small disk: while it has room for the recording nothing is
// deleted; once it is full and holds only today's recordings, they stay and
// the scheme stops with its reason, on the page and in a message.
void TestE2eScheduleStates::coverKeepsTodayAndStops()
{
    LogListener log;
    QVERIFY(log.isBound());
    startSession();
    startLocalWindow();
    QTRY_VERIFY_WITH_TIMEOUT(isOnline(key(11)) && isRealSerialId(record(key(11))->serialId), kWait);
    DRV_DEV_INFO *cam = record(key(11));
    storeScheme({entry(fieldText(cam->serialId), cam->kind, 0)}, 0, 0);
    QCOMPARE(page()->loadScheme(kDefault), 0);
    m_freeMiB = 64;
    auto *on = page()->findChild<QPushButton *>(QStringLiteral("m_btnOn"));
    QVERIFY(on);
    on->click();
    QTRY_VERIFY_WITH_TIMEOUT(recordsAnew(key(11), {}), 2 * kWait);

    // 64 MiB are room for one camera.
    QVERIFY(spaceCheck(log, 64));
    QVERIFY(spaceCheck(log, 64));
    QCOMPARE(int(m_manager->scheduleStatus(kDefault.toUtf8()).state), int(RecordManager::ScheduleState::Recording));
    QVERIFY(page()->stateText().startsWith(QStringLiteral("Recording to D:\\")));
    QVERIFY(QNvrWebMessageBox::testQuestions().isEmpty());

    const QStringList today = files(key(11));
    QVERIFY(spaceCheck(log, 0));
    const QString told = QStringLiteral("There is not enough storage space to save the video file.\n"
                                        "Strategy \"Default Strategy\" stopped, save path D:\\.");
    QTRY_COMPARE_WITH_TIMEOUT(QNvrWebMessageBox::testQuestions(), QStringList{told}, kWait);
    QVERIFY(!m_manager->isScheduleRunning(scheme()));
    QCOMPARE(scheme().iTurnOn, 0);
    QCOMPARE(on->text(), QStringLiteral("Start"));
    QCOMPARE(page()->stateText(), QStringLiteral("Stopped: There is not enough storage space to save the video file."));
    for (const QString &f : today)
        QVERIFY2(QFileInfo(f).size() > 0, qPrintable(f));
    QCOMPARE(log.count("space full, delete old file"), 0);
}

// A scheme left on whose save path has no room is not started at start-up:
// it stays on for the next start, and the page and a notice say so.
void TestE2eScheduleStates::startupSkipIsShown()
{
    startSession();
    storeScheme({entry("", DeviceKindIpc, 0)}, 1);
    m_freeMiB = 0;
    startLocalWindow();
    QVERIFY(page());
    QVERIFY(!m_manager->isScheduleRunning(scheme()));
    QCOMPARE(scheme().iTurnOn, 1);
    QCOMPARE(page()->stateText(),
             QStringLiteral("Not started at start-up: none of its save paths is available with room"));
    const QStringList notices = QNvrWebMessageBox::testNotices();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].startsWith(QStringLiteral("The strategy \"Default Strategy\" was not started")),
             qPrintable(notices[0]));
}

QTEST_MAIN(TestE2eScheduleStates)
#include "tst_e2e_schedulestates.moc"
