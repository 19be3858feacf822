// The platform connection lost after a platform log-in, through the main
// window against the simulator's cloud: the simulator stops (its platform
// goes with it) and starts again. The cloud devices go offline in the tree,
// the panes say so, the account logs in again with growing waits, and the
// panes play again once it is back. The panes draw on the software surface
// (the shell tests run without GL).
#include "clientsession.h"
#include "dravikimpl.h"
#include "global.h"
#include "liveclock.h"
#include "livepane.h"
#include "loginsession.h"
#include "platformrelogin.h"
#include "qnvrwebmessagebox.h"
#include "videoform_d3d.h"
#include "testnet.h"

using namespace clientsession;
using namespace loginfixture;

namespace {

const char kUser[] = "demo@pavolen.test";
const char kPassword[] = "cloud-demo";
const QString kCamId = QStringLiteral("100200300011");
const QString kNvrId = QStringLiteral("100200300015");
const QString kChannelId = kNvrId + QStringLiteral("-CH-1");
const QByteArray kPlatformAddress = testAddress("127.0.67.2");
const int kPlatformPort = 18080;

// The camera and a two-channel NVR of the default scenario on this
// program's addresses; the platform on its own fixed address and port, so
// that it comes back where the client looks for it.
devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    keepDevices(s, {{QStringLiteral("cam-1"), testAddress(QStringLiteral("127.0.67.11"))},
                    {QStringLiteral("nvr-1"), testAddress(QStringLiteral("127.0.67.15"))}});
    for (devsim::DeviceSpec &d : s.devices) {
        if (d.id == QLatin1String("nvr-1"))
            d.channels = d.channels.mid(0, 2);
    }
    s.discovery.enabled = false;
    s.platform.address = QString::fromLatin1(kPlatformAddress);
    s.platform.port = kPlatformPort;
    return s;
}

} // namespace

class TestE2ePlatformLoss : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lostPlatformLogsInAgain();
    void refusedLogInEndsTheRetries();

private:
    // Opens the record's pane from the tree; its view, null when none plays it.
    VideoForm_D3D *open(const QString &key);

    QTemporaryDir m_dir;
};

void TestE2ePlatformLoss::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir, {{QStringLiteral("Settings/platformHost"), QString::fromLatin1(kPlatformAddress)},
                      {QStringLiteral("Settings/platformPort"), kPlatformPort}});
    BasicConfig basic{};
    getSysConfig(CfgBasic, &basic);
    basic[BasicVideoOutput] = 1; // the panes on the software surface
    QCOMPARE(setSysConfig(CfgBasic, &basic), 0);
    // The loss is seen at once when the platform closes; a platform that
    // does not answer fails an attempt within a second.
    QX_SetRequestTimeout(1000);
    installPlayerLayerHooks();
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2ePlatformLoss::init()
{
    QVERIFY(startSimulator(scenario()));
    startCore(1, kUser);
    // As the log-in dialog leaves them: the account the client logged in with.
    qstrncpy(loggedInPassword, kPassword, sizeof loggedInPassword);
    Global::instance()->loginType = 1;
    QCOMPARE(loginPlatform(kUser, kPassword), 0);
    m_window = std::make_unique<MainWindow>();
    m_window->init(1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(QX_RequestDeviceList(""), 0);
    for (const QString &key : {kCamId, kChannelId})
        QTRY_VERIFY2_WITH_TIMEOUT(record(key) && record(key)->online == 1 && tree()->deviceItem(key), qPrintable(key),
                                  kWait);
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2ePlatformLoss::cleanup()
{
    clearPanes();
    stopClient();
    Global::instance()->loginType = 0;
    m_sim.reset();
    std::memset(loggedInPassword, 0, sizeof loggedInPassword);
}

VideoForm_D3D *TestE2ePlatformLoss::open(const QString &key)
{
    tree()->on_m_treeDevlist_doubleClicked(tree()->deviceItem(key)->index());
    LivePane *pane = paneOf(record(key));
    return pane ? dynamic_cast<VideoForm_D3D *>(pane->paneWidget()) : nullptr;
}

void TestE2ePlatformLoss::lostPlatformLogsInAgain()
{
    ManualLiveClock clock;
    VideoForm_D3D *cam = open(kCamId);
    VideoForm_D3D *channel = open(kChannelId);
    QVERIFY(cam && channel);
    QTRY_VERIFY_WITH_TIMEOUT(cam->framesDrawn() > 2 && channel->framesDrawn() > 2, kWait);
    LivePane *camPane = paneOf(record(kCamId));
    LivePane *channelPane = paneOf(record(kChannelId));

    // The simulator stops, and its platform with it.
    m_sim.reset();
    QTRY_VERIFY_WITH_TIMEOUT(record(kCamId)->online == 0 && record(kChannelId)->online == 0, kWait);
    const QString offline = QStringLiteral("The device is offline");
    QTRY_VERIFY_WITH_TIMEOUT(camPane->shownStatus() == offline && channelPane->shownStatus() == offline, kWait);
    QCOMPARE(m_window->liveView().lastHint(),
             QStringLiteral("The connection to the cloud platform was lost. Logging in again..."));
    PlatformRelogin *relogin = m_window->platformRelogin();
    QVERIFY(relogin && relogin->isRunning());

    // Nobody answers: each attempt waits twice as long as the one before.
    QCOMPARE(relogin->nextWaitMs(), PlatformRelogin::kFirstWaitMs);
    clock.advance(PlatformRelogin::kFirstWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(relogin->nextWaitMs(), 2 * PlatformRelogin::kFirstWaitMs, kWait);
    QCOMPARE(relogin->attempts(), 1);
    clock.advance(2 * PlatformRelogin::kFirstWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(relogin->nextWaitMs(), 4 * PlatformRelogin::kFirstWaitMs, kWait);
    QCOMPARE(relogin->attempts(), 2);
    QVERIFY(record(kCamId)->online == 0);

    // The platform is back: the next attempt logs in, the devices come back
    // online and the panes play again.
    QVERIFY(startSimulator(scenario()));
    clock.advance(4 * PlatformRelogin::kFirstWaitMs - 1);
    QCOMPARE(relogin->attempts(), 2);
    const quint64 camBefore = cam->framesDrawn();
    const quint64 channelBefore = channel->framesDrawn();
    clock.advance(1);
    QTRY_VERIFY_WITH_TIMEOUT(!relogin->isRunning(), kWait);
    QCOMPARE(relogin->attempts(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(record(kCamId)->online == 1 && record(kChannelId)->online == 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(cam->framesDrawn() > camBefore + 2 && channel->framesDrawn() > channelBefore + 2, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(camPane->shownStatus().isEmpty() && channelPane->shownStatus().isEmpty(), kWait);
    QCOMPARE(m_window->liveView().lastHint(), QStringLiteral("The connection to the cloud platform is back"));
    // The list of the new log-in names the known NVR: its channels stay as they were.
    QCOMPARE(tree()->getChannelItemCount(record(kNvrId)), 2);
}

// The platform answers again but refuses the account: no further attempt,
// and the hint says why.
void TestE2ePlatformLoss::refusedLogInEndsTheRetries()
{
    ManualLiveClock clock;
    m_sim->dropPlatformConnections();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->platformRelogin() && m_window->platformRelogin()->isRunning(), kWait);
    PlatformRelogin *relogin = m_window->platformRelogin();
    m_sim->setPlatformLoginResult(QString::fromLatin1(kUser), QX_PERR_USER_PASSWORD);
    clock.advance(PlatformRelogin::kFirstWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!relogin->isRunning(), kWait);
    QCOMPARE(relogin->attempts(), 1);
    QVERIFY(m_window->liveView().lastHint().startsWith(QStringLiteral("The cloud platform refused the log-in: ")));
    QCOMPARE(relogin->nextWaitMs(), 0);
    QVERIFY(record(kCamId)->online == 0);
}

QTEST_MAIN(TestE2ePlatformLoss)
#include "tst_e2e_platformloss.moc"
