// The record schedule page in the whole client logged in to the simulator's
// cameras, dual-lens camera, NVR and decoder: the devices it offers for a
// strategy, and group recording that records the group to a volume.
#include "clientsession.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "recordadddevicesdlg.h"
#include "recordmanager.h"
#include "recordschedule.h"
#include "seedclient.h"
#include "volumetable.h"

#include <QComboBox>
#include <QDirIterator>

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
    return s;
}

QString key(int host, int channel = 0)
{
    const QString device = QStringLiteral("127.0.117.%1").arg(host);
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
    void offersDevicesInNoStrategy();
    void groupRecordingRecordsTheGroup();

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
    QTemporaryDir m_volume;
    RecordManager *m_manager = nullptr;
};

void TestE2eRecordSchedulePage::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_volume.isValid());
    useFolder(m_dir);
    installRecordManagerForSdk();
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QString message;
    QCOMPARE(devsim::seedClientDatabase(scenario(), m_dir.path(), "admin", &message), devsim::SeedResult::Seeded);
    VolumeTable table;
    table.setVolume(QLatin1Char('D'), m_volume.path());
    VolumeTable::instance() = table;
    RecordManager::setFreeSpaceQuery([](const QString &, qint64 &gb) {
        gb = 100;
        return true;
    });
}

void TestE2eRecordSchedulePage::init()
{
    QVERIFY(startSimulator(scenario()));
    startCore(0, "admin");
    g_sdkCore->registry()->loadAll();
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
        QTRY_VERIFY2_WITH_TIMEOUT(isOnline(key(host)), qPrintable(key(host)), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(isOnline(key(13, 2)), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(isOnline(key(15, 8)), kWait);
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
}

// "Open all video record" on the group: its 13 online cameras and channels
// join the chosen strategy, which records them; "Close all video record"
// stops it and stores it off.
void TestE2eRecordSchedulePage::groupRecordingRecordsTheGroup()
{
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
    const QString camFolder = m_volume.filePath(QStringLiteral("record/") + key(11));
    const QString channelFolder = m_volume.filePath(QStringLiteral("record/") + key(15, 3));
    const auto hasRecording = [](const QString &folder) {
        QDirIterator it(folder, {QStringLiteral("*.mp4")}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() && QFileInfo(it.next()).size() > 0;
    };
    // Thirteen streams open and start recording at once: on a loaded
    // machine that takes longer than one log-in.
    QTRY_VERIFY_WITH_TIMEOUT(hasRecording(camFolder) && hasRecording(channelFolder), 3 * kWait);

    PavolenEvent close(PE_GroupRecording, const_cast<char *>("Default"), 0);
    QCoreApplication::sendEvent(m_window.get(), &close);
    QVERIFY(!m_manager->isScheduleRunning(scheme(kDefault)));
    QCOMPARE(scheme(kDefault).iTurnOn, 0);
    QCOMPARE(scheme(kDefault).iDevCount, 13);
}

QTEST_MAIN(TestE2eRecordSchedulePage)
#include "tst_e2e_recordschedulepage.moc"
