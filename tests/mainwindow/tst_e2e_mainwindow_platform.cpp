// The main window after a platform log-in against the simulator's cloud
// platform: the account's device list becomes records (an NVR with its
// channels, a 4G camera), share permissions, data plans, network mode and
// online notices update them, and short notices are ignored.
#include "clientsession.h"
#include "cnvrconfig.h"
#include "devicetree.h"
#include "dravikimpl.h"
#include "global.h"
#include "mycalendar.h"
#include "pavolenevent.h"
#include "platformnotices.h"
#include "playbackpages.h"
#include "playerdevice.h"
#include "qnvrwebmessagebox.h"
#include "recordwnd.h"
#include "timeline.h"

#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItem>

#include <cstring>

using namespace clientsession;
using namespace loginfixture;

namespace {

const char kUser[] = "demo@pavolen.test";
const char kPassword[] = "cloud-demo";
const QString kCamId = QStringLiteral("100200300011");
const QString kNvrId = QStringLiteral("100200300015");
const QByteArray kCamSerial = "HX1C20A0000011";

devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    keepDevices(s, {{QStringLiteral("cam-1"), QStringLiteral("127.0.62.11")},
                    {QStringLiteral("nvr-1"), QStringLiteral("127.0.62.15")}});
    for (devsim::DeviceSpec &d : s.devices) {
        if (d.id == QLatin1String("cam-1"))
            d.devSubType = 3; // a 4G camera
        if (d.id == QLatin1String("nvr-1"))
            d.channels = d.channels.mid(0, 3);
    }
    s.ephemeralPorts = true;
    s.discovery.enabled = false;
    s.platform.address = QStringLiteral("127.0.62.2");
    return relocateToTestNet(s);
}

PlatformMsg *textNotice(int type, const QByteArray &text)
{
    auto *msg = new PlatformMsg;
    msg->type = type;
    msg->data = text;
    return msg;
}

} // namespace

class TestE2eMainWindowPlatform : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deviceListBuildsRecords();
    void listOnlineReachesPlayback_data();
    void listOnlineReachesPlayback();
    void permissionsAndDataPlan();
    void onlineOfflineAndNetworkMode();
    void listBeforeThePagesIsLoadedOnce();
    void nvrSystemInformationThroughThePlatform();
    void nvrChannelsReplayFromThePlaybackTree();

private:
    void deliver(PlatformMsg *msg);
    void loadList();

    QTemporaryDir m_dir;
    int64_t m_now = 1700000000000;
};

void TestE2eMainWindowPlatform::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    installPlayerLayerHooks(); // as the program's start-up: replies reach the playback windows
    MainWindow::setClock([this] { return m_now; });
}

void TestE2eMainWindowPlatform::init()
{
    devsim::Scenario s = scenario();
    for (devsim::PlatformAccount &account : s.platform.accounts)
        account.shareNotice = QLatin1String(QTest::currentDataTag()) != QLatin1String("no share notice");
    QVERIFY(startSimulator(s));
    m_sim->setComboInfo(QStringLiteral("cam-1"),
                        "<ComboInfo><flow><tstcard>2</tstcard><remind>4</remind><comboType>1</comboType></flow>"
                        "</ComboInfo>");
    startCore(1, kUser);
    Global::instance()->loginType = 1; // as start-up sets it after the log-in dialog
    QCOMPARE(loginPlatform(kUser, kPassword), 0);
    m_window = std::make_unique<MainWindow>();
}

void TestE2eMainWindowPlatform::cleanup()
{
    stopClient();
    Global::instance()->loginType = 0;
    m_sim.reset();
}

void TestE2eMainWindowPlatform::deliver(PlatformMsg *msg)
{
    QCoreApplication::postEvent(m_window.get(), PavolenEvent::withPayload(PE_PlatformMessage, msg));
    QCoreApplication::sendPostedEvents(m_window.get());
}

void TestE2eMainWindowPlatform::loadList()
{
    m_window->init(1);
    QCOMPARE(QX_RequestDeviceList(""), 0);
    QTRY_VERIFY_WITH_TIMEOUT(record(kCamId) && record(kNvrId), kWait);
}

void TestE2eMainWindowPlatform::deviceListBuildsRecords()
{
    loadList();
    DRV_DEV_INFO *nvr = record(kNvrId);
    QCOMPARE(nvr->kind, int32_t(DeviceKindPlatformNvr));
    QCOMPARE(nvr->channelCount, 3);
    QCOMPARE(QByteArray(nvr->name), QByteArray("Recorder")); // named after its group name
    QCOMPARE(QByteArray(nvr->channelOnline, 3), QByteArray("111"));
    for (int ch = 1; ch <= 3; ++ch) {
        DRV_DEV_INFO *channel = record(QStringLiteral("%1-CH-%2").arg(kNvrId).arg(ch));
        QVERIFY(channel);
        QCOMPARE(channel->online, 1);
    }
    QVERIFY(!record(kNvrId + QStringLiteral("-CH-4")));
    DRV_DEV_INFO *cam = record(kCamId);
    QCOMPARE(cam->kind, int32_t(DeviceKindPlatformCamera));
    QCOMPARE(QByteArray(cam->name), QByteArray("Gate"));
    QCOMPARE(QByteArray(cam->groupName), QByteArray("Default"));
    QCOMPARE(QByteArray(cam->devSn), kCamSerial);
    // Both are stored for this account, with the ids the database gave.
    QVERIFY(cam->dbId > 0);
    QVERIFY(nvr->dbId > 0);
}

void TestE2eMainWindowPlatform::listOnlineReachesPlayback_data()
{
    QTest::addColumn<bool>("shareNotice");
    QTest::newRow("share notice") << true;
    QTest::newRow("no share notice") << false;
}

void TestE2eMainWindowPlatform::listOnlineReachesPlayback()
{
    QFETCH(bool, shareNotice);
    loadList();
    if (shareNotice)
        QTRY_VERIFY_WITH_TIMEOUT(record(kCamId)->sharePermissions[0] != '\0', kWait);
    // The remote playback registry holds the devices online as the list
    // says, whether or not a notice follows it.
    for (const QString &id : {kCamId, kNvrId}) {
        const DRV_DEV_INFO *r = record(id);
        QCOMPARE(r->online, 1);
        const PlayerDevicePtr player = Global::instance()->findDevice(QString::fromUtf8(fieldText(r->serialId)));
        QVERIFY2(player, qPrintable(id));
        QCOMPARE(int(player->online.load()), 1);
    }
}

void TestE2eMainWindowPlatform::permissionsAndDataPlan()
{
    loadList();
    DRV_DEV_INFO *cam = record(kCamId);
    // The simulator's own notice after the list: the account's permissions.
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(cam->sharePermissions), QByteArray("001,002,005"), kWait);
    // The 4G camera was asked for its data plan when it was added.
    QTRY_COMPARE_WITH_TIMEOUT(cam->remind, 4, kWait);
    QCOMPARE(cam->tstcard, 2);
    QCOMPARE(cam->comboType, 1);
    QCOMPARE(cam->comboQueryTime, m_now);
    // The remote playback side holds the same plan.
    const PlayerDevicePtr player = Global::instance()->findDevice(QString::fromUtf8(fieldText(cam->serialId)));
    QVERIFY(player);
    QCOMPARE((QList<int>{player->tstcard, player->remind, player->comboType}), (QList<int>{2, 4, 1}));

    // Channels 1 and 3 of 3 shared: channel 2 loses the permissions.
    deliver(textNotice(8261, "<r><ls><DevID>" + kNvrId.toLatin1() + "</DevID><SharePermissions>001</SharePermissions>"
                             "<DevTypeID>200</DevTypeID><ChannelPermissions>1,3</ChannelPermissions>"
                             "<DevChannelCount>3</DevChannelCount></ls></r>"));
    QCOMPARE(QByteArray(record(kNvrId + "-CH-1")->sharePermissions), QByteArray("001"));
    QCOMPARE(QByteArray(record(kNvrId + "-CH-2")->sharePermissions), QByteArray());
    QCOMPARE(QByteArray(record(kNvrId + "-CH-3")->sharePermissions), QByteArray("001"));

    // Short and malformed notices change nothing.
    deliver(textNotice(8243, kCamSerial));
    deliver(textNotice(8243, QByteArray()));
    deliver(textNotice(8261, "<r><ls>"));
    QCOMPARE(cam->remind, 4);
    QCOMPARE(QByteArray(cam->sharePermissions), QByteArray("001,002,005"));

    // The data-plan query: an online 4G camera on the cellular network with
    // remind 4 is asked at most once an hour.
    deliver(textNotice(1112, "<DevId>" + kCamId.toLatin1() + "</DevId><RESPONSE_PARAM NetWorkMode=\"2\"/>"));
    QCOMPARE(cam->netWorkMode, 2);
    QCOMPARE(player->netWorkMode, 2);
    const int before = m_sim->platformStatus().requestOps.count(7);
    m_now += 59 * 60000;
    m_window->onGetComboInfoTimer();
    QCOMPARE(cam->comboQueryTime, m_now - 59 * 60000);
    m_now += 60000;
    m_window->onGetComboInfoTimer();
    QCOMPARE(cam->comboQueryTime, m_now);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->platformStatus().requestOps.count(7), before + 1, kWait);
}

void TestE2eMainWindowPlatform::onlineOfflineAndNetworkMode()
{
    loadList();
    DRV_DEV_INFO *nvr = record(kNvrId);
    DRV_DEV_INFO *cam = record(kCamId);
    deliver(textNotice(8205, (kNvrId + "-CH-3").toLatin1()));
    QCOMPARE(QByteArray(nvr->channelOnline, 3), QByteArray("110"));
    QCOMPARE(record(kNvrId + "-CH-3")->online, 0);
    QCOMPARE(nvr->online, 1);

    const PlayerDevicePtr nvrPlayer = Global::instance()->findDevice(QString::fromUtf8(fieldText(nvr->serialId)));
    QVERIFY(nvrPlayer && nvrPlayer->channel(0));
    QCOMPARE(int(nvrPlayer->channel(0)->online.load()), 1);
    deliver(textNotice(8206, kNvrId.toLatin1()));
    QCOMPARE(nvr->online, 0);
    QCOMPARE(QByteArray(nvr->channelOnline, 3), QByteArray("000"));
    QCOMPARE(record(kNvrId + "-CH-1")->online, 0);
    // Remote playback hears it too: the NVR and its channels are offline.
    QCOMPARE(int(nvrPlayer->online.load()), 0);
    QCOMPARE(QByteArray(nvrPlayer->channelStates, 3), QByteArray("000"));
    QCOMPARE(int(nvrPlayer->channel(0)->online.load()), 0);
    deliver(textNotice(8202, kNvrId.toLatin1()));
    QCOMPARE(nvr->online, 1);
    QCOMPARE(int(nvrPlayer->online.load()), 1);

    deliver(textNotice(8205, kCamId.toLatin1()));
    QCOMPARE(cam->online, 0);
    deliver(textNotice(8202, kCamId.toLatin1()));
    QCOMPARE(cam->online, 1);
    deliver(textNotice(8202, "unknown-id"));

    // Capability notice: the PTZ flags are set, never cleared.
    deliver(textNotice(1020, "<DevId>" + kCamId.toLatin1()
                                 + "</DevId><RESPONSE_PARAM SystemConfigString=\"iot_ptz_control\"/>"));
    QCOMPARE(int(cam->iotPtzControl), 1);
    QCOMPARE(int(cam->iotPtz232Support), 0);
    deliver(textNotice(1020, "<DevId>" + kCamId.toLatin1() + "</DevId><RESPONSE_PARAM SystemConfigString=\"\"/>"));
    QCOMPARE(int(cam->iotPtzControl), 1);

    // The simulator takes the camera down: the platform says so.
    m_sim->restartDevice(QStringLiteral("cam-1"), -1);
    QTRY_COMPARE_WITH_TIMEOUT(cam->online, 0, kWait);
    m_sim->bringUp(QStringLiteral("cam-1"));
    QTRY_COMPARE_WITH_TIMEOUT(cam->online, 1, kWait);
}

void TestE2eMainWindowPlatform::listBeforeThePagesIsLoadedOnce()
{
    // The list and the permissions arrive while the log-in dialog is still
    // open: the window keeps them.
    QCOMPARE(QX_RequestDeviceList(""), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->hasStoredDeviceList(), kWait);
    QCOMPARE(g_sdkCore->registry()->deviceCount(), 0);
    // Once the pages exist, start-up loads what was stored, exactly once,
    // and the permissions that came with it apply.
    m_window->init(1);
    m_window->loadCloudDeviceList(nullptr);
    QVERIFY(!m_window->hasStoredDeviceList());
    const int count = g_sdkCore->registry()->deviceCount();
    QCOMPARE(count, 5); // camera, NVR and its three channels
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(record(kCamId)->sharePermissions), QByteArray("001,002,005"), kWait);
    m_window->loadCloudDeviceList(nullptr);
    QCOMPARE(g_sdkCore->registry()->deviceCount(), count);
}

void TestE2eMainWindowPlatform::nvrSystemInformationThroughThePlatform()
{
    loadList();
    DRV_DEV_INFO *nvr = record(kNvrId);
    MainviewVideoWidget *grid = m_window->liveView().page() ? m_window->liveView().page()->videoWidget() : nullptr;
    QVERIFY(nvr && grid);
    auto *window = qobject_cast<CNVRConfig *>(grid->nvrConfig());
    auto *version = window->findChild<QLineEdit *>(QStringLiteral("m_lineEditSoftVersion"));
    auto *serial = window->findChild<QLineEdit *>(QStringLiteral("m_lineEditProductSerialNum"));
    QVERIFY(version && serial);
    m_sim->clearReceived(QStringLiteral("nvr-1"));
    // The platform relays the request (1012) and its answer, which the main
    // window hands to the visible window as 3030.
    bool shown = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, window, [&] {
        if (window->isVisible() && version->text() == QLatin1String("N8-V5.2.0")) {
            shown = serial->text() == QLatin1String("HXN8A0000000015");
            window->reject();
        }
    });
    closer.start(20);
    QTimer::singleShot(kWait, window, [window] { window->reject(); });
    grid->openNvrConfig(nvr, 1, NvrTabSystem);
    QVERIFY(shown);
    QList<int> codes;
    for (const devsim::ReceivedText &r : m_sim->received(QStringLiteral("nvr-1")))
        codes << r.code;
    QVERIFY(codes.contains(1012));
    QVERIFY(!codes.contains(3000));
}

// The NVR's channels stream through the platform: Device Video Playback
// shows them online as the list says, a click replays the channel's day,
// and a channel the platform reports offline says why nothing plays.
void TestE2eMainWindowPlatform::nvrChannelsReplayFromThePlaybackTree()
{
    loadList();
    QCOMPARE(m_window->switchPage(1), 0); // the platform's second page
    auto *page = qobject_cast<CDeviceVideoPlayback *>(m_window->page(1));
    QVERIFY(page && page->replayWindow());
    RecordWnd *wnd = page->replayWindow();
    DeviceTree *tree = wnd->deviceTree();
    const auto channelId = [](int ch) { return QStringLiteral("%1-CH-%2").arg(kNvrId).arg(ch); };
    // The share notice that follows the list leaves the channels' states.
    QTRY_VERIFY_WITH_TIMEOUT(record(kNvrId)->sharePermissions[0] != '\0', kWait);
    for (int ch = 1; ch <= 3; ++ch) {
        QTRY_VERIFY_WITH_TIMEOUT(tree->itemById(channelId(ch)), kWait);
        QCOMPARE(DeviceTree::iconName(tree->itemById(channelId(ch))), QStringLiteral("icnOnline.png"));
    }
    const auto click = [tree](const QString &id) {
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(tree->model());
        const QModelIndex index = proxy ? proxy->mapFromSource(tree->itemById(id)->index()) : QModelIndex();
        QVERIFY(index.isValid());
        emit tree->clicked(index);
    };

    const PlayerDevicePtr played = Global::instance()->findDevice(channelId(2));
    QVERIFY(played);
    click(channelId(2));
    QCOMPARE(wnd->paneDevice(0), played);
    QTRY_VERIFY_WITH_TIMEOUT(!wnd->timeLine()->records().isEmpty(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(wnd->calendar()->isMarked(QDate::currentDate()), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(played->replayPlaying && played->replayPositionMs() > 0, kWait);
    const int64_t shown = played->replayPositionMs();
    QTRY_VERIFY_WITH_TIMEOUT(played->replayPositionMs() > shown, kWait);

    deliver(textNotice(8205, channelId(3).toLatin1()));
    QTRY_COMPARE_WITH_TIMEOUT(DeviceTree::iconName(tree->itemById(channelId(3))), QStringLiteral("icnOffline.png"),
                              kWait);
    QNvrWebMessageBox::clearTestRecords();
    click(channelId(3));
    QVERIFY(QNvrWebMessageBox::testNotices().contains(QStringLiteral("The device is offline")));
    QCOMPARE(wnd->paneDevice(1), PlayerDevicePtr());
}

QTEST_MAIN(TestE2eMainWindowPlatform)
#include "tst_e2e_mainwindow_platform.moc"
