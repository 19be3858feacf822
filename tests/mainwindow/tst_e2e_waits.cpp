// Waits that end with a word, through the main window of a local log-in
// against the simulated camera: a pane whose stream request goes
// unanswered says so and keeps trying; "Remote configuration" shows that it
// waits for the camera and says why when no answer comes; a configuration
// preview comes back when its camera does. The panes and previews draw on
// the software surface (the shell tests run without GL).
#include "clientsession.h"
#include "devicecapability.h"
#include "dravikimpl.h"
#include "hrx_videoview_rmcfg.h"
#include "liveclock.h"
#include "livepane.h"
#include "qnvrwebmessagebox.h"
#include "recordschedule.h"
#include "hrx_wait_widge.h"
#include "remotecfg_widget.h"
#include "remoteconfigsetting.h"
#include "remoteconfigwait.h"
#include "videoform_d3d.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include "testnet.h"

using namespace clientsession;
using namespace loginfixture;

namespace {

const QString kCam = QStringLiteral("cam-1");
const QByteArray kCamAddress = testAddress("127.0.66.11");

devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    keepDevices(s, {{kCam, kCamAddress}});
    s.platform.enabled = false;
    s.platform.accounts.clear();
    s.discovery.enabled = false;
    return s;
}

class SchedulePage : public RecordSchedule
{
public:
    using RecordSchedule::RecordSchedule;
    void stopAllSchedules() override {}
};

} // namespace

class TestE2eWaits : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unansweredStreamRequestSaysSo();
    void remoteConfigurationWaitEnds_data();
    void remoteConfigurationWaitEnds();
    void previewComesBackWithItsCamera();

private:
    QTemporaryDir m_dir;
    DRV_DEV_INFO *m_cam = nullptr;
};

void TestE2eWaits::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    // The panes on the software surface, as the local settings choose it.
    BasicConfig basic{};
    getSysConfig(CfgBasic, &basic);
    basic[BasicVideoOutput] = 1;
    QCOMPARE(setSysConfig(CfgBasic, &basic), 0);
    // A stream request the camera never answers fails after this long.
    QX_SetRequestTimeout(1000);
    QX_SetReconnectInterval(500);
    // As the program starts: the player-device layer sees the device events.
    installPlayerLayerHooks();
    // The LAN repair after a log-in with no devices ends at once.
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    RecordSchedule::setFactory([](QWidget *parent) { return new SchedulePage(parent); });
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eWaits::init()
{
    QVERIFY(startSimulator(scenario()));
    startLocalClient(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *added = new DRV_DEV_INFO[1];
    added[0].reset();
    added[0].kind = DeviceKindIpc;
    setFieldText(added[0].devId, kCamAddress);
    setFieldText(added[0].name, "Gate");
    setFieldText(added[0].userName, "admin");
    setFieldText(added[0].password, "724063");
    setFieldText(added[0].groupName, "Default");
    QCoreApplication::postEvent(m_window.get(), new PavolenEvent(PE_DevicesAdded, added, 1));
    QTRY_VERIFY_WITH_TIMEOUT(isOnline(kCamAddress), kWait);
    m_cam = record(kCamAddress);
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2eWaits::cleanup()
{
    clearPanes();
    stopClient();
    m_sim.reset();
    deleteStoredDevices();
}

// The camera holds its answers to stream requests back: after the first
// try has failed, the pane says so over its picture and the client goes on
// asking; once the camera answers, the pictures come and the text goes.
void TestE2eWaits::unansweredStreamRequestSaysSo()
{
    m_sim->holdStreamReplies(kCam, true);
    tree()->on_m_treeDevlist_doubleClicked(tree()->deviceItem(kCamAddress)->index());
    LivePane *pane = paneOf(m_cam);
    QVERIFY(pane);
    auto *view = dynamic_cast<VideoForm_D3D *>(pane->paneWidget());
    QVERIFY(view);
    QCOMPARE(pane->shownStatus(), QString()); // nothing to say while the first try runs
    const QString noAnswer = QStringLiteral("The device does not answer. Trying again...");
    QTRY_COMPARE_WITH_TIMEOUT(pane->shownStatus(), noAnswer, kWait);
    const int asked = m_sim->streamRequests(kCam).size();
    QVERIFY(asked >= 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->streamRequests(kCam).size() > asked, kWait);
    QCOMPARE(pane->shownStatus(), noAnswer);
    QCOMPARE(view->framesDrawn(), quint64(0));

    m_sim->holdStreamReplies(kCam, false);
    QTRY_VERIFY_WITH_TIMEOUT(view->framesDrawn() > 2, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(pane->shownStatus(), QString(), kWait);
}

void TestE2eWaits::remoteConfigurationWaitEnds_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("no answer") << "hold" << "The device did not answer in time. Please try again later";
    QTest::newRow("device drops") << "drop" << "The device is offline";
    QTest::newRow("answered") << "" << "";
}

// "Remote configuration" asks the camera for its network configuration and
// shows a wait sign over the tree until the answer opens the dialog. When
// the camera keeps its answer past the request time-out, or drops off
// meanwhile, the sign goes and a message says why; no dialog opens.
void TestE2eWaits::remoteConfigurationWaitEnds()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    ManualLiveClock clock;
    if (!fault.isEmpty())
        m_sim->holdAnswers(kCam, 300, true);
    bool waitedWhileOpen = true;
    Steps closeDialog;
    closeDialog.step = [&] {
        RemoteConfigSetting *d = m_window->remoteConfigDialog();
        if (!d || !d->isVisible())
            return false;
        waitedWhileOpen = tree()->remoteConfigWait()->isWaiting();
        d->onCloseBtnClick();
        return true;
    };
    closeDialog.start();
    QCOMPARE(tree()->selectDevice(m_cam), 0);
    tree()->onMenuDevRemote();
    RemoteConfigWait *wait = tree()->remoteConfigWait();
    QVERIFY(wait);
    if (fault.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(closeDialog.done, kWait);
        QVERIFY(!waitedWhileOpen);
        QVERIFY(!wait->sign()->isVisible());
        return;
    }
    QVERIFY(wait->isWaiting());
    QVERIFY(wait->sign()->isVisible());
    const auto asked = [this] {
        for (const devsim::ReceivedText &t : m_sim->received(kCam))
            if (t.code == 300)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(asked(), kWait);
    if (fault == QLatin1String("hold")) {
        clock.advance(QX_GetRequestTimeout() - 1);
        QVERIFY(wait->isWaiting());
        clock.advance(1);
    } else {
        m_sim->restartDevice(kCam, -1);
        QTRY_VERIFY_WITH_TIMEOUT(m_cam->online == 0, kWait);
    }
    QVERIFY(!wait->isWaiting());
    QVERIFY(!wait->sign()->isVisible());
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList{message});
    QVERIFY(!m_window->remoteConfigDialog());
}

// The "Video Capture" page of the configuration dialog previews the camera;
// the camera restarts under it. Once the camera is back the preview opens
// its stream again and shows it, as the live panes do.
void TestE2eWaits::previewComesBackWithItsCamera()
{
    QTRY_VERIFY_WITH_TIMEOUT(deviceCapabilityMap().contains(m_cam->loginHandle), kWait);
    enum { OpenPage, Playing, Restarted, Back, Done } phase = OpenPage;
    HRX_VideoView_RmCfg_D3D *view = nullptr;
    quint64 drawnWhenBack = 0;
    QElapsedTimer clock;
    clock.start();
    Steps steps;
    steps.step = [&] {
        RemoteConfigSetting *d = m_window->remoteConfigDialog();
        if (!d || !d->isVisible())
            return false;
        if (clock.elapsed() > 2 * kWait) {
            d->onCloseBtnClick(); // the phase it stopped in fails the test
            return true;
        }
        QWidget *page = d->page(300);
        switch (phase) {
        case OpenPage:
            if (!page || d->shownWidget() != page) {
                if (d->shownWidget() != d->waitPage())
                    d->onTreeViewTreeClicked(d->pageIndex(300));
                return false;
            }
            for (HRX_VideoView_RmCfg_D3D *v : page->findChildren<HRX_VideoView_RmCfg_D3D *>())
                view = v->isPlaying() ? v : view;
            phase = view ? Playing : OpenPage;
            return false;
        case Playing:
            if (view->framesDrawn() > 2) {
                m_sim->restartDevice(kCam, 500);
                phase = Restarted;
            }
            return false;
        case Restarted:
            if (m_sim->streamRequests(kCam).size() >= 2 && m_cam->online == 1) {
                drawnWhenBack = view->framesDrawn();
                phase = Back;
            }
            return false;
        case Back:
            if (view->framesDrawn() <= drawnWhenBack + 2 || !view->hasStream())
                return false;
            phase = Done;
            d->onCloseBtnClick();
            return true;
        case Done:
            break;
        }
        return true;
    };
    steps.start();
    m_sim->clearStreamRequests(kCam);
    QCOMPARE(tree()->selectDevice(m_cam), 0);
    tree()->onMenuDevRemote();
    QTRY_VERIFY_WITH_TIMEOUT(steps.done, 3 * kWait);
    QCOMPARE(int(phase), int(Done));
}

QTEST_MAIN(TestE2eWaits)
#include "tst_e2e_waits.moc"
