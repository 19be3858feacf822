// The main window against the in-process device simulator after a local
// log-in: devices added by event 1007 log in and are asked, in order, for
// what the client does not know yet; device events and answers update the
// records; edits, deletes and the shut-down leave the devices as they must.
#include "batchoperationdlg.h"
#include "cdevicemanagement.h"
#include "clientsession.h"
#include "devicemanagewidget.h"
#include "lanloginqueue.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "recordschedule.h"
#include "remoteconfigsetting.h"
#include "seedclient.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>

#include <cstring>

using namespace clientsession;
using namespace loginfixture;

namespace {

const QString kCam = QStringLiteral("cam-1");
const QString kCam2 = QStringLiteral("cam-2");
const QString kNvr = QStringLiteral("nvr-1");
const QByteArray kCamAddress = testAddress("127.0.61.11");
const QByteArray kCam2Address = testAddress("127.0.61.12");
const QByteArray kNvrAddress = testAddress("127.0.61.15");

// The default scenario on addresses of this test program, the NVR with
// four channels, no platform and no discovery.
devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    keepDevices(s, {{kCam, kCamAddress}, {kCam2, kCam2Address}, {kNvr, kNvrAddress}});
    for (devsim::DeviceSpec &d : s.devices) {
        if (d.id == kNvr) {
            d.softwareVersion = QStringLiteral("V2");
            d.serial = QStringLiteral("FFFFFFFF0015");
            while (d.channels.size() > 4)
                d.channels.removeLast();
        }
    }
    s.platform.enabled = false;
    s.discovery.enabled = false;
    return relocateToTestNet(s);
}

void fillRecord(DRV_DEV_INFO &r, int kind, const char *address, const char *name)
{
    r.reset();
    r.kind = kind;
    setFieldText(r.devId, address);
    setFieldText(r.name, name);
    setFieldText(r.userName, "admin");
    setFieldText(r.password, "724063");
    setFieldText(r.groupName, "Default");
}

QList<int> codesReceived(const devsim::Simulator &sim, const QString &device)
{
    QList<int> codes;
    for (const devsim::ReceivedText &r : sim.received(device))
        codes << r.code;
    return codes;
}

// The recording page, counting the shut-down's stop of all schedules.
class SchedulePage : public RecordSchedule
{
public:
    using RecordSchedule::RecordSchedule;
    void stopAllSchedules() override { ++stopped; }
    int stopped = 0;
};

QByteArray noticeBlock(int32_t kind)
{
    QByteArray block(QX_NOTICE_BLOCK_SIZE, '\0');
    std::memcpy(block.data() + 28, &kind, sizeof kind);
    return block;
}

} // namespace

class TestE2eMainWindow : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seededDevicesLogInAfterTheLogIn();
    void logInPassSpreadsAndSkipsChangedDevices_data();
    void logInPassSpreadsAndSkipsChangedDevices();
    void addedDevicesLogInAndAreAsked();
    void eventsAndAnswersUpdateTheRecords();
    void lostComesBackRefusedStays();
    void factoryResetHintAfterTheDialogClosed();
    void editAndDelete();
    void closeLogsOutAndDropsLateEvents();
    void channelChangeAsksForTheListAgain();
    void savingDevicesReportsTheDatabase();
    void refusedRowsAreNotRegistered();
    void batchRestartRefusedSaysSo();

private:
    // Adds the camera and the NVR by event 1007 and waits until both are online.
    void addCameraAndNvr();

    QTemporaryDir m_dir;
};

void TestE2eMainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    QX_SetKeepAlive(200, 1500);
    QX_SetReconnectInterval(500);
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    RecordSchedule::setFactory([](QWidget *parent) { return new SchedulePage(parent); });
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eMainWindow::init()
{
    QVERIFY(startSimulator(scenario()));
    startLocalClient(false); // the pass after the log-in: nothing to log in yet
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2eMainWindow::cleanup()
{
    LanLoginQueue::setPassBudgetMs(LanLoginQueue::kPassBudgetMs);
    stopClient();
    m_sim.reset();
    deleteStoredDevices();
    QFile::remove(devsim::seedMarkerPath(m_dir.path())); // the next test seeds afresh
}

void TestE2eMainWindow::addCameraAndNvr()
{
    auto *added = new DRV_DEV_INFO[2];
    fillRecord(added[0], DeviceKindIpc, kCamAddress, "Gate");
    fillRecord(added[1], DeviceKindNvr, kNvrAddress, "Recorder");
    QCoreApplication::postEvent(m_window.get(), new PavolenEvent(PE_DevicesAdded, added, 2));
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kCamAddress), qPrintable(stateOf(kCamAddress)), kWait);
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kNvrAddress), qPrintable(stateOf(kNvrAddress)), kWait);
}

void TestE2eMainWindow::seededDevicesLogInAfterTheLogIn()
{
    // The run script's first start: the simulator's devices are in the
    // device list; the log-in pass logs in to each of them.
    QString message;
    QCOMPARE(devsim::seedClientDatabase(scenario(), m_dir.path(), "admin", &message), devsim::SeedResult::Seeded);
    g_sdkCore->registry()->loadAll();
    QCOMPARE(g_sdkCore->registry()->deviceCount(), 3);
    m_window->loginLanDevices();
    QVERIFY(!m_window->liveView().treeEnabled());
    for (const char *address : {kCamAddress, kCam2Address, kNvrAddress})
        QTRY_VERIFY2_WITH_TIMEOUT(isOnline(address), qPrintable(stateOf(address)), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(record(QStringLiteral("%1-CH-4").arg(QLatin1String(kNvrAddress))), kWait);
    // The recently played layout is restored and the tree enabled again.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->liveView().treeEnabled(), kWait);
}

void TestE2eMainWindow::logInPassSpreadsAndSkipsChangedDevices_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("deleted while waiting") << true;
    QTest::newRow("edited while waiting") << false;
}

void TestE2eMainWindow::logInPassSpreadsAndSkipsChangedDevices()
{
    // One device per pass of the event loop: the list's first device logs
    // in at once, the others in later passes in the list's order. The NVR,
    // last in the list, changes before its turn: deleted, it is never
    // logged in; edited, the edit's own log-in is its only one.
    QFETCH(bool, deleted);
    LanLoginQueue::setPassBudgetMs(0);
    QFile::remove(devsim::seedMarkerPath(m_dir.path()));
    QString message;
    QCOMPARE(devsim::seedClientDatabase(scenario(), m_dir.path(), "admin", &message), devsim::SeedResult::Seeded);
    g_sdkCore->registry()->loadAll();
    m_window->loginLanDevices();
    QVERIFY(record(kCamAddress)->loginHandle > 0);
    QCOMPARE(record(kCam2Address)->loginHandle, int64_t(0));
    QCOMPARE(record(kNvrAddress)->loginHandle, int64_t(0));
    QVERIFY(!m_window->liveView().treeEnabled());

    DRV_DEV_INFO *nvr = record(kNvrAddress);
    if (deleted) {
        QCOMPARE(m_window->handleDevicesDeleted(nvr, 1), 0);
    } else {
        DRV_DEV_INFO edited;
        edited.reset();
        edited.copyFieldsFrom(*nvr);
        setFieldText(edited.password, "not-the-password");
        QCOMPARE(m_window->handleDevicesEdited(&edited, 1), 0);
        QVERIFY(nvr->loginHandle > 0);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kCamAddress), qPrintable(stateOf(kCamAddress)), kWait);
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kCam2Address), qPrintable(stateOf(kCam2Address)), kWait);
    // The layout is restored once the pass is over.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->liveView().treeEnabled(), kWait);
    QCOMPARE(m_sim->status(kCam).logins, 1);
    QCOMPARE(m_sim->status(kCam2).logins, 1);
    if (deleted) {
        QVERIFY(!record(kNvrAddress));
        QCOMPARE(m_sim->status(kNvr).logins + m_sim->status(kNvr).refusedLogins, 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(kNvr).refusedLogins, 1, kWait);
        QCOMPARE(m_sim->status(kNvr).logins, 0);
    }
}

void TestE2eMainWindow::addedDevicesLogInAndAreAsked()
{
    addCameraAndNvr();
    // What each device was asked after its log-in, in the order the client
    // asks: type (camera) or channel list (NVR), the serial that is not real
    // yet, the version, the function codes.
    QTRY_COMPARE_WITH_TIMEOUT(codesReceived(*m_sim, kCam).mid(0, 4), (QList<int>{1030, 1019, 1012, 1700}), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(codesReceived(*m_sim, kNvr).mid(0, 4), (QList<int>{3803, 3000, 1012, 1700}), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->status(kCam).timeSyncs >= 1, kWait);

    // The NVR announced four channels and their states.
    DRV_DEV_INFO *nvr = record(kNvrAddress);
    QTRY_COMPARE_WITH_TIMEOUT(nvr->channelCount, 4, kWait);
    for (int ch = 1; ch <= 4; ++ch) {
        const QString key = QStringLiteral("%1-CH-%2").arg(QLatin1String(kNvrAddress)).arg(ch);
        QTRY_VERIFY2_WITH_TIMEOUT(isOnline(key), qPrintable(stateOf(key)), kWait);
        QCOMPARE(record(key)->channel, ch);
    }
    QVERIFY(!record(QStringLiteral("%1-CH-5").arg(QLatin1String(kNvrAddress))));
    m_sim->setChannelOnline(kNvr, 2, false);
    QTRY_COMPARE_WITH_TIMEOUT(record(QStringLiteral("%1-CH-2").arg(QLatin1String(kNvrAddress)))->online, 0, kWait);
    QCOMPARE(record(QStringLiteral("%1-CH-3").arg(QLatin1String(kNvrAddress)))->online, 1);
}

void TestE2eMainWindow::eventsAndAnswersUpdateTheRecords()
{
    // cam-2 answers its version with a broken document and its function
    // codes with a failure: both records stay as they were.
    m_sim->setAnswer(kCam2, 1012, 0, "<RESPONSE_PARAM KernelVersion=");
    m_sim->setAnswer(kCam2, 1700, -5, "<RESPONSE_PARAM FuncCode=\"9\"/>");
    addCameraAndNvr();
    AnswerTap versions(m_window.get(), 1030);
    auto *second = new DRV_DEV_INFO[1];
    fillRecord(second[0], DeviceKindIpc, kCam2Address, "Yard");
    QCoreApplication::postEvent(m_window.get(), new PavolenEvent(PE_DevicesAdded, second, 1));

    DRV_DEV_INFO *cam = record(kCamAddress);
    DRV_DEV_INFO *nvr = record(kNvrAddress);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(nvr->model), QByteArray("N8 V2"), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(cam->model), QByteArray("V2.6.1.20260310"), kWait);
    QCOMPARE(QByteArray(cam->fileSystemId), QByteArray("FS-C2-0611"));
    QTRY_COMPARE_WITH_TIMEOUT(cam->funcCodes, (QStringList{"1", "2", "5", "7"}), kWait);

    DRV_DEV_INFO *cam2 = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((cam2 = record(kCam2Address)) && cam2->online == 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(codesReceived(*m_sim, kCam2).contains(1700), kWait);
    // Both broken answers were handled once the next request's answer is
    // in: the second 1030 the camera answers.
    QX_Loc_DVRSystemControl(cam2->loginHandle, 1030, 0, nullptr, -1);
    QTRY_VERIFY_WITH_TIMEOUT(codesReceived(*m_sim, kCam2).count(1030) == 2, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(versions.count(cam2->loginHandle) >= 2, kWait);
    QCOMPARE(QByteArray(cam2->model), QByteArray());
    QVERIFY(cam2->funcCodes.isEmpty());

    // A notice block naming a capability change makes the client ask for
    // the capability string (1020) again; the flags follow the device kind.
    QVERIFY(!cam->audioSupport);
    m_sim->injectEvent(kCam, QX_EV_NOTICE_BLOCK, noticeBlock(48));
    m_sim->injectEvent(kNvr, QX_EV_NOTICE_BLOCK2, noticeBlock(50));
    m_sim->injectEvent(kCam2, QX_EV_NOTICE_BLOCK, noticeBlock(47)); // not a capability change
    QTRY_VERIFY_WITH_TIMEOUT(cam->audioSupport && cam->supportMaintainRestore && cam->iotPtzControl, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(nvr->gb28181Nvr && nvr->gb28181AlarmInput && nvr->agingDataReset, kWait);
    QVERIFY(!nvr->audioSupport);
    QVERIFY(!cam->gb28181Nvr);
    QVERIFY(!codesReceived(*m_sim, kCam2).contains(1020));
}

void TestE2eMainWindow::lostComesBackRefusedStays()
{
    addCameraAndNvr();
    DRV_DEV_INFO *cam = record(kCamAddress);
    QTRY_VERIFY_WITH_TIMEOUT(cam->model[0] != '\0', kWait);
    m_sim->injectEvent(kCam, QX_EV_AUTH_REFUSED, QByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(cam->online, 2, kWait);
    // The connection goes; the log-in that follows is refused too.
    m_sim->setRefuseLogins(kCam, true);
    m_sim->dropConnections(kCam);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(cam->model), QByteArray(), kWait);
    QCOMPARE(cam->online, 2);
    QCOMPARE(QByteArray(cam->fileSystemId), QByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(kCam).refusedLogins, 1, kWait);

    // A device that is only lost goes offline, and comes back when the
    // simulator listens again: it is asked for its version once more.
    DRV_DEV_INFO *nvr = record(kNvrAddress);
    QTRY_VERIFY_WITH_TIMEOUT(nvr->model[0] != '\0', kWait);
    m_sim->restartDevice(kNvr, -1);
    QTRY_COMPARE_WITH_TIMEOUT(nvr->online, 0, kWait);
    QCOMPARE(QByteArray(nvr->model), QByteArray());
    m_sim->clearReceived(kNvr);
    m_sim->bringUp(kNvr);
    QTRY_COMPARE_WITH_TIMEOUT(nvr->online, 1, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(nvr->model), QByteArray("N8 V2"), kWait);
    QVERIFY(codesReceived(*m_sim, kNvr).contains(1012));
    // The refused camera was not tried again.
    QCOMPARE(cam->online, 2);
    QCOMPARE(m_sim->status(kCam).refusedLogins, 1);
}

void TestE2eMainWindow::factoryResetHintAfterTheDialogClosed()
{
    addCameraAndNvr();
    DRV_DEV_INFO *cam = record(kCamAddress);
    const int64_t h = cam->loginHandle;
    m_sim->setAnswer(kCam, 1206, -1, QByteArray());

    // Answer 300 opens the configuration dialog, which runs modally; while
    // it is open the factory-reset answer is the dialog's. The steps run
    // from a timer inside the dialog's own event loop.
    bool sent = false;
    bool checkedWhileOpen = false;
    QTimer step;
    step.setInterval(20);
    connect(&step, &QTimer::timeout, this, [&] {
        RemoteConfigSetting *dialog = m_window->remoteConfigDialog();
        if (!dialog || !dialog->isVisible())
            return;
        if (!sent) {
            QCOMPARE(dialog->loginHandle(), h);
            QCOMPARE(dialog->channel(), -1);
            QX_Loc_HardwareConfig(h, 1206, 0, "");
            sent = true;
        } else if (dialog->lastCode() == QX_ANSWER_CODE(-1, 1206)) {
            checkedWhileOpen = m_window->liveView().lastHint().isEmpty();
            step.stop();
            dialog->reject();
        }
    });
    step.start();
    QX_Loc_GetDVRConfig(h, 300, 0, nullptr, 0, nullptr, -1);
    QTRY_VERIFY_WITH_TIMEOUT(!step.isActive(), kWait);
    QVERIFY(checkedWhileOpen);
    QVERIFY(!m_window->remoteConfigDialog()->isVisible());

    // Closed: the main window shows the hint and tells the device to reboot.
    m_sim->clearReceived(kCam);
    QX_Loc_HardwareConfig(h, 1206, 0, "");
    QTRY_COMPARE_WITH_TIMEOUT(m_window->liveView().lastHint(),
                              QString("Factory reset failed(Failed to get the serial number)"), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(codesReceived(*m_sim, kCam).contains(1007), kWait);
}

void TestE2eMainWindow::editAndDelete()
{
    addCameraAndNvr();
    DRV_DEV_INFO *nvr = record(kNvrAddress);
    QTRY_VERIFY_WITH_TIMEOUT(record(QStringLiteral("%1-CH-4").arg(QLatin1String(kNvrAddress))), kWait);

    // A new password logs the NVR in again; its channel records go and come
    // back with the next channel-count event.
    DRV_DEV_INFO edited;
    edited.reset();
    edited.copyFieldsFrom(*nvr);
    setFieldText(edited.password, "wrong-one");
    m_sim->clearReceived(kNvr);
    {
        PavolenEvent e(PE_DevicesEdited, &edited, 1);
        QCoreApplication::sendEvent(m_window.get(), &e);
    }
    QVERIFY(!record(QStringLiteral("%1-CH-1").arg(QLatin1String(kNvrAddress))));
    QTRY_COMPARE_WITH_TIMEOUT(nvr->online, 2, kWait); // the simulator refuses that password
    setFieldText(edited.password, "724063");
    {
        PavolenEvent e(PE_DevicesEdited, &edited, 1);
        QCoreApplication::sendEvent(m_window.get(), &e);
    }
    QTRY_COMPARE_WITH_TIMEOUT(nvr->online, 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(record(QStringLiteral("%1-CH-4").arg(QLatin1String(kNvrAddress))), kWait);

    // Only the name: no new log-in.
    DRV_DEV_INFO *cam = record(kCamAddress);
    const int logins = m_sim->status(kCam).logins;
    DRV_DEV_INFO renamed;
    renamed.reset();
    renamed.copyFieldsFrom(*cam);
    setFieldText(renamed.name, "Front gate");
    {
        PavolenEvent e(PE_DevicesEdited, &renamed, 1);
        QCoreApplication::sendEvent(m_window.get(), &e);
    }
    QCOMPARE(QByteArray(cam->name), QByteArray("Front gate"));
    QTest::qWait(0);
    QCOMPARE(m_sim->status(kCam).logins, logins);

    // A new address replaces the record under the new key.
    renamed.addressChanged = 1;
    setFieldText(renamed.newAddress, kCam2Address);
    {
        PavolenEvent e(PE_DevicesEdited, &renamed, 1);
        QCoreApplication::sendEvent(m_window.get(), &e);
    }
    QVERIFY(!record(kCamAddress));
    DRV_DEV_INFO *moved = record(kCam2Address);
    QVERIFY(moved);
    QCOMPARE(QByteArray(moved->name), QByteArray("Front gate"));
    QTRY_COMPARE_WITH_TIMEOUT(moved->online, 1, kWait);

    // Deleting a batch whose first entry the registry does not hold removes the rest.
    DRV_DEV_INFO batch[3];
    fillRecord(batch[0], DeviceKindIpc, testAddress("127.0.61.99"), "unknown");
    batch[1].reset();
    batch[1].copyFieldsFrom(*moved);
    batch[2].reset();
    batch[2].copyFieldsFrom(*nvr);
    {
        PavolenEvent e(PE_DevicesDeleted, batch, 3);
        QCoreApplication::sendEvent(m_window.get(), &e);
    }
    QVERIFY(!record(kCam2Address));
    QVERIFY(!record(kNvrAddress));
    QVERIFY(!record(QStringLiteral("%1-CH-1").arg(QLatin1String(kNvrAddress))));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(kNvr).sessions, 0, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(kCam2).sessions, 0, kWait);
}

void TestE2eMainWindow::closeLogsOutAndDropsLateEvents()
{
    addCameraAndNvr();
    auto *schedules = dynamic_cast<SchedulePage *>(m_window->page(4));
    QVERIFY(schedules);
    m_window->show();
    QVERIFY(m_window->close());
    QCOMPARE(schedules->stopped, 1);
    QVERIFY(m_window->isClosing());
    QVERIFY(!g_sdkCore);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(kCam).sessions, 0, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(kNvr).sessions, 0, kWait);

    // Late events find the window closing: dropped and freed (the sanitizer
    // reports a leak or a use after free otherwise).
    auto *late = new DeviceEventMsg;
    late->handle = 1;
    late->type = QX_EV_DISCONNECTED;
    QCoreApplication::postEvent(m_window.get(), PavolenEvent::withPayload(PE_DeviceEvent, late));
    QCoreApplication::postEvent(m_window.get(), new PavolenEvent(PE_DevicesAdded, new DRV_DEV_INFO[2], 2));
    QCoreApplication::sendPostedEvents(m_window.get());
}

void TestE2eMainWindow::channelChangeAsksForTheListAgain()
{
    addCameraAndNvr();
    const int64_t h = record(kNvrAddress)->loginHandle;
    QTRY_VERIFY_WITH_TIMEOUT(codesReceived(*m_sim, kNvr).contains(3803), kWait);
    // The NVR acknowledges a channel change; the list is asked for again.
    for (int ack : {3804, 3805, 3811}) {
        m_sim->clearReceived(kNvr);
        auto *answer = new DeviceResponseMsg;
        answer->handle = h;
        answer->code = QX_ANSWER_CODE(0, ack);
        QCoreApplication::postEvent(m_window.get(), PavolenEvent::withPayload(PE_DeviceResponse, answer));
        QTRY_VERIFY2_WITH_TIMEOUT(codesReceived(*m_sim, kNvr).contains(3803), qPrintable(QString::number(ack)),
                                  kWait);
    }
}

void TestE2eMainWindow::savingDevicesReportsTheDatabase()
{
    DRV_DEV_INFO rows[2];
    fillRecord(rows[0], DeviceKindIpc, kCamAddress, "Gate");
    QCOMPARE(m_window->saveDevicesToDb(rows, 1), 0);
    QVERIFY(rows[0].dbId > 0);
    QVERIFY(QNvrWebMessageBox::testNotices().isEmpty());
    // An id the database row cannot hold is refused and said so.
    fillRecord(rows[1], DeviceKindIpc, "127.0.61.200-a-name-too-long-for-a-row", "Long");
    QVERIFY(m_window->saveDevicesToDb(&rows[1], 1) != 0);
    QCOMPARE(rows[1].dbId, 0);
    QCOMPARE(QNvrWebMessageBox::testNotices().size(), 1);
    QVERIFY(QNvrWebMessageBox::testNotices().first().startsWith("The device list could not be saved"));
    QCOMPARE(m_window->saveDevicesToDb(nullptr, 1), -1);
}

void TestE2eMainWindow::refusedRowsAreNotRegistered()
{
    // The device page hands over every device it tried to store; the row the
    // database refused is marked and must not become a device of the list.
    auto *added = new DRV_DEV_INFO[2];
    fillRecord(added[0], DeviceKindIpc, kCamAddress, "Gate");
    fillRecord(added[1], DeviceKindIpc, kCam2Address, "Yard");
    added[1].storeResult = -1;
    QCoreApplication::postEvent(m_window.get(), new PavolenEvent(PE_DevicesAdded, added, 2));
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kCamAddress), qPrintable(stateOf(kCamAddress)), kWait);
    QVERIFY(!record(kCam2Address));
    QVERIFY(!tree()->deviceItem(kCam2Address));
    QCOMPARE(m_sim->status(kCam2).logins, 0);
}

void TestE2eMainWindow::batchRestartRefusedSaysSo()
{
    // The device page's batch dialog hears the camera's answer to its
    // restart through the main window.
    addCameraAndNvr();
    m_sim->setAnswer(kCam, 1007, -1, QByteArray());
    BatchOperationDlg *dialog = m_window->findChild<CDeviceManagement *>()->widget()->batchDialog();
    dialog->prepareToShow();
    QStandardItemModel *rows = dialog->model();
    int row = -1;
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->item(r, 0)->text() == QLatin1String(kCamAddress))
            row = r;
    QVERIFY(row >= 0);
    rows->item(row, 0)->setCheckState(Qt::Checked);
    dialog->OnbtnRestartClicked();
    QTRY_COMPARE_WITH_TIMEOUT(rows->item(row, 3)->text(), QString("The device refused to restart"), kWait);
    QVERIFY(!dialog->isRestarting());
}

QTEST_MAIN(TestE2eMainWindow)
#include "tst_e2e_mainwindow.moc"
