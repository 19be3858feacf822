// The main window's part of the camera configuration: the capability record
// it keeps for a logged-in camera, and the configuration dialog that a
// camera's answer 300 opens, replaces and frees. And the NVR configuration
// window that the live view's grid owns and runs for an NVR, with the NVR's
// answers handed to it while it is visible.
#include "clientsession.h"
#include "cnvrconfig.h"
#include "devicecapability.h"
#include "dravikimpl.h"
#include "hrx_videoview_rmcfg.h"
#include "hrx_wait_widge.h"
#include "mainviewdevicelist.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "recordschedule.h"
#include "remotecfg_widget.h"
#include "remoteconfigsetting.h"
#include "rendermode.h"
#include "seedclient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <functional>

using namespace clientsession;
using namespace loginfixture;

namespace {

const QString kCam = QStringLiteral("cam-1");
const QString kCam2 = QStringLiteral("cam-2");
const QByteArray kCamAddress = testAddress("127.0.62.11");
const QByteArray kCam2Address = testAddress("127.0.62.12");
const QString kNvr = QStringLiteral("nvr-1");
const QByteArray kNvrAddress = testAddress("127.0.62.15");

devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    keepDevices(s, {{kCam, kCamAddress}, {kCam2, kCam2Address}, {kNvr, kNvrAddress}});
    s.platform.enabled = false;
    s.platform.accounts.clear();
    s.discovery.enabled = false;
    return relocateToTestNet(s);
}

class SchedulePage : public RecordSchedule
{
public:
    using RecordSchedule::RecordSchedule;
    void stopAllSchedules() override {}
};

// True when a row across the middle of the picture crosses the test video's
// red marker square (on its dark band).
bool showsMarker(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const int y = picture.height() / 2;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 90 && c.blue() < 120)
            return true;
    }
    return false;
}

} // namespace

class TestE2eMainWindowRemoteConfig : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void capabilityRecordOfALoggedInCamera();
    void answer300OpensAndASecondReplaces();
    void noDialogWithoutALogIn();
    void gridRunsNvrWindowWithAnswers();
    void previewPagesShowTheCamera_data();
    void previewPagesShowTheCamera();

private:
    DRV_DEV_INFO *addCamera(const char *address, const char *name, const char *group);

    QTemporaryDir m_dir;
};

void TestE2eMainWindowRemoteConfig::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    // As the program starts: the player-device layer sees the device events.
    installPlayerLayerHooks();
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    RecordSchedule::setFactory([](QWidget *parent) { return new SchedulePage(parent); });
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eMainWindowRemoteConfig::init()
{
    QVERIFY(startSimulator(scenario()));
    startLocalClient(false);
}

void TestE2eMainWindowRemoteConfig::cleanup()
{
    stopClient();
    m_sim.reset();
    deleteStoredDevices();
}

DRV_DEV_INFO *TestE2eMainWindowRemoteConfig::addCamera(const char *address, const char *name, const char *group)
{
    auto *added = new DRV_DEV_INFO[1];
    added[0].reset();
    added[0].kind = DeviceKindIpc;
    setFieldText(added[0].devId, address);
    setFieldText(added[0].name, name);
    setFieldText(added[0].userName, "admin");
    setFieldText(added[0].password, "724063");
    setFieldText(added[0].groupName, group);
    QCoreApplication::postEvent(m_window.get(), new PavolenEvent(PE_DevicesAdded, added, 1));
    if (!QTest::qWaitFor([&] { return isOnline(address); }, kWait))
        return nullptr;
    // The capability record comes from the client's own request at log-in.
    return record(address);
}

void TestE2eMainWindowRemoteConfig::capabilityRecordOfALoggedInCamera()
{
    DRV_DEV_INFO *cam = addCamera(kCamAddress, "", "");
    QVERIFY(cam);
    const int64_t h = cam->loginHandle;
    QTRY_VERIFY_WITH_TIMEOUT(deviceCapabilityMap().contains(h) && deviceCapabilityMap()[h].loginHandle == h, kWait);
    const DeviceCapability &c = deviceCapabilityMap()[h];
    QCOMPARE(c.kind, int32_t(DeviceKindIpc));
    QCOMPARE(QByteArray(c.address), QByteArray(kCamAddress));
    QCOMPARE(QByteArray(c.name), QByteArray(kCamAddress));
    QCOMPARE(QByteArray(c.groupName), QByteArray("Default"));
    QCOMPARE(QByteArray(c.userName), QByteArray("admin"));
    QCOMPARE(c.videoPort, 554);
    QCOMPARE(c.devicePort, 8091);
    // cam-1 lists audio_support, video_mask and iot_ptz_control.
    QVERIFY(c.audio_support && c.video_mask && c.ptz_control && c.p2p_function_config);
    QVERIFY(!c.iot_humanoid_alarm && c.log);
}

void TestE2eMainWindowRemoteConfig::answer300OpensAndASecondReplaces()
{
    DRV_DEV_INFO *cam = addCamera(kCamAddress, "Gate", "Default");
    DRV_DEV_INFO *cam2 = addCamera(kCam2Address, "Yard", "Default");
    QVERIFY(cam && cam2);
    const int64_t h = cam->loginHandle;
    const int64_t h2 = cam2->loginHandle;
    QTRY_VERIFY_WITH_TIMEOUT(deviceCapabilityMap().contains(h) && deviceCapabilityMap().contains(h2), kWait);

    // The first dialog runs modally; inside its loop the second camera's 300
    // arrives with answers of the first still on their way. The first is
    // closed, no answer reaches it any more, and it is freed once its own
    // loop has returned.
    QPointer<RemoteConfigSetting> first;
    QPointer<RemoteConfigSetting> second;
    bool firstClosedWhileSecondRan = false;
    Steps steps;
    int phase = 0;
    steps.step = [&] {
        RemoteConfigSetting *d = m_window->remoteConfigDialog();
        if (phase == 0 && d && d->isVisible()) {
            first = d;
            if (d->loginHandle() != h || d->channel() != -1)
                return true;
            for (const int command : {1026, 1030, 1031})
                QX_Loc_DVRSystemControl(h, command, 0, nullptr, -1);
            QX_Loc_GetDVRConfig(h, 305, 0, nullptr, 0, nullptr, -1);
            QX_Loc_GetDVRConfig(h2, 300, 0, nullptr, 0, nullptr, -1);
            phase = 1;
        } else if (phase == 1 && d && d != first && d->isVisible()) {
            second = d;
            firstClosedWhileSecondRan = first && !first->isVisible();
            // The first camera's late answers and a 1206 reach nobody.
            QX_Loc_DVRSystemControl(h, 1026, 0, nullptr, -1);
            QX_Loc_HardwareConfig(h2, 1206, 0, "");
            phase = 2;
        } else if (phase == 2 && second && second->lastCode() == 1206) {
            second->onCloseBtnClick();
            return true;
        }
        return false;
    };
    steps.start();
    QX_Loc_GetDVRConfig(h, 300, 0, nullptr, 0, nullptr, -1);
    QTRY_VERIFY_WITH_TIMEOUT(steps.done, kWait);
    QVERIFY(firstClosedWhileSecondRan);
    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(m_window->remoteConfigDialog(), second.data());
    QCOMPARE(second->loginHandle(), h2);
    QVERIFY(!second->isVisible());
    // The closed dialog stays until the next one opens, which frees it at once.
    Steps third;
    bool secondGone = false;
    third.step = [&] {
        RemoteConfigSetting *d = m_window->remoteConfigDialog();
        if (!d || d == second.data() || !d->isVisible())
            return false;
        secondGone = !second;
        d->onCloseBtnClick();
        return true;
    };
    third.start();
    QX_Loc_GetDVRConfig(h, 300, 0, nullptr, 0, nullptr, -1);
    QTRY_VERIFY_WITH_TIMEOUT(third.done, kWait);
    QVERIFY(secondGone);
}

void TestE2eMainWindowRemoteConfig::noDialogWithoutALogIn()
{
    m_window->openRemoteConfig(0, -1);
    QVERIFY(!m_window->remoteConfigDialog());
}

void TestE2eMainWindowRemoteConfig::gridRunsNvrWindowWithAnswers()
{
    auto *added = new DRV_DEV_INFO[1];
    added[0].reset();
    added[0].kind = DeviceKindNvr;
    setFieldText(added[0].devId, kNvrAddress);
    setFieldText(added[0].userName, "admin");
    setFieldText(added[0].password, "724063");
    added[0].channelCount = 8;
    QCoreApplication::postEvent(m_window.get(), new PavolenEvent(PE_DevicesAdded, added, 1));
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kNvrAddress), qPrintable(stateOf(kNvrAddress)), kWait);
    DRV_DEV_INFO *nvr = record(kNvrAddress);
    MainviewVideoWidget *grid = m_window->liveView().page() ? m_window->liveView().page()->videoWidget() : nullptr;
    QVERIFY(grid);
    auto *window = qobject_cast<CNVRConfig *>(grid->nvrConfig());
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    // The grid finds the NVR from one of its channels' records.
    DRV_DEV_INFO *channel = nullptr;
    g_sdkCore->registry()->findDevice(channelKey(nvr, 3), &channel);
    QVERIFY(channel);
    QCOMPARE(MainviewVideoWidget::nvrRecordOf(channel), nvr);

    auto *devId = window->findChild<QLineEdit *>(QStringLiteral("m_lineEditDeviceID"));
    auto *model = window->findChild<QLineEdit *>(QStringLiteral("m_lineEditProductModel"));
    QVERIFY(devId && model);
    QStringList models;
    QObject watcher;
    QObject::connect(model, &QLineEdit::textChanged, &watcher, [&models](const QString &t) { models << t; });
    bool sawAnswer = false;
    bool flagWhileOpen = false;
    bool filtered = false;
    int phase = 0;
    Steps steps;
    steps.step = [&] {
        if (!window->isVisible())
            return false;
        if (phase == 0 && devId->text() == QLatin1String("HXN8A0000000015")) {
            sawAnswer = window->device() == nvr && window->currentTab() == NvrTabGeneral;
            flagWhileOpen = grid->isDialogOpen();
            // An answer 3000 of another form than the NVR's own stops at
            // the main window; the NVR's own reaches the page.
            m_sim->setAnswer(kNvr, 3000, 0, "<RESPONSE_PARAM ProductModel=\"WRONG\"/>", 1);
            window->setCurrentTab(NvrTabSystem);
            phase = 1;
        } else if (phase == 1) {
            QX_Loc_DVRSystemControl(nvr->loginHandle, 3000, 0, "", -1);
            phase = 2;
        } else if (phase == 2 && model->text() == QLatin1String("N8")) {
            // Both answers came on the one log-in in order: the first was dropped.
            filtered = !models.contains(QStringLiteral("WRONG"));
            window->findChild<QPushButton *>(QStringLiteral("m_btnClose"))->click();
            return true;
        }
        return false;
    };
    steps.start();
    grid->openNvrConfig(MainviewVideoWidget::nvrRecordOf(nvr), 1, NvrTabGeneral);
    QVERIFY(steps.done);
    QVERIFY(sawAnswer);
    QVERIFY(flagWhileOpen);
    QVERIFY(filtered);
    QVERIFY(!window->isVisible());
    QVERIFY(!grid->isDialogOpen());

    // Hidden, the window takes no answer.
    m_sim->setAnswer(kNvr, 2500, 0, "<GeneralConfig DevID=\"LATE\"/>", 1);
    m_sim->clearReceived(kNvr);
    AnswerTap late(m_window.get(), 2500);
    QX_Loc_GetDVRConfig(nvr->loginHandle, 2500, 0, "", 0, nullptr, -1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->received(kNvr).isEmpty(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(late.count(nvr->loginHandle), 1, kWait);
    QCOMPARE(devId->text(), QStringLiteral("HXN8A0000000015"));
}

// The configuration pages that preview the camera, in the dialog the main
// window opens: each preview decodes the camera's own stream and shows it.
void TestE2eMainWindowRemoteConfig::previewPagesShowTheCamera_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("address");
    QTest::newRow("added by the operator") << false << QString::fromLatin1(kCamAddress);
    // As the program starts on a seeded folder: every stored device, none of
    // them with a serial yet, is loaded before any log-in has ended. Each
    // camera asks for its capabilities at its own log-in, not only the last
    // one loaded.
    QTest::newRow("stored, first camera") << true << QString::fromLatin1(kCamAddress);
    QTest::newRow("stored, second camera") << true << QString::fromLatin1(kCam2Address);
}

void TestE2eMainWindowRemoteConfig::previewPagesShowTheCamera()
{
    QFETCH(bool, stored);
    QFETCH(QString, address);
    DRV_DEV_INFO *cam = nullptr;
    if (stored) {
        stopClient();
        QFile::remove(devsim::seedMarkerPath(m_dir.path()));
        QString message;
        QCOMPARE(devsim::seedClientDatabase(scenario(), m_dir.path(), "admin", &message), devsim::SeedResult::Seeded);
        startLocalClient(true);
        for (const char *other : {kCamAddress, kCam2Address, kNvrAddress})
            QTRY_VERIFY2_WITH_TIMEOUT(isOnline(other), qPrintable(stateOf(other)), kWait);
        cam = record(address);
    } else {
        cam = addCamera(kCamAddress, "Gate", "Default");
    }
    QVERIFY(cam);
    // After the window started: its start-up sets the mode from the settings.
    // The software surface: the shell tests run without GL (PAVOLEN_TEST_GL
    // set: the OpenGL views, on an X server with GL).
    const int savedMode = renderMode;
    renderMode = qEnvironmentVariableIsSet("PAVOLEN_TEST_GL") ? RenderModeOpenGL : RenderModeD3D9;
    const int64_t h = cam->loginHandle;
    QTRY_VERIFY_WITH_TIMEOUT(deviceCapabilityMap().contains(h), kWait);

    const QList<int> pages = {302, 300, 201}; // Video Encode, Video Capture, Motion Alarm
    QMap<int, int> shown;                      // page -> previews that showed the marker
    QMap<int, int> views;                      // page -> previews on the page
    int current = 0;
    QElapsedTimer pageClock;
    Steps steps;
    steps.step = [&] {
        RemoteConfigSetting *d = m_window->remoteConfigDialog();
        if (!d || !d->isVisible())
            return false;
        if (current >= pages.size()) {
            d->onCloseBtnClick();
            return true;
        }
        const int id = pages[current];
        QWidget *page = d->page(id);
        if (!page || d->shownWidget() != page) {
            const QModelIndex index = d->pageIndex(id);
            if (!index.isValid()) {
                ++current; // the page does not exist for this camera: counted as failed below
                return false;
            }
            if (!page)
                d->onTreeViewTreeClicked(index);
            else if (d->shownWidget() != d->waitPage())
                d->onTreeViewTreeClicked(index);
            pageClock.start();
            return false;
        }
        // The previews the page plays (the encode page plays its main
        // stream only while "Main Stream" is ticked).
        int playing = 0;
        int withMarker = 0;
        for (HRX_VideoView_RmCfg_D3D *view : page->findChildren<HRX_VideoView_RmCfg_D3D *>()) {
            playing += view->isPlaying() ? 1 : 0;
            withMarker += view->isPlaying() && showsMarker(view->presentedImage()) ? 1 : 0;
        }
        for (HRX_VideoView_RmCfg *view : page->findChildren<HRX_VideoView_RmCfg *>()) {
            playing += view->isPlaying() ? 1 : 0;
            withMarker += view->isPlaying() && showsMarker(view->grabFramebuffer()) ? 1 : 0;
        }
        views[id] = playing;
        shown[id] = withMarker;
        if ((withMarker == playing && withMarker > 0) || pageClock.elapsed() > kWait)
            ++current;
        return false;
    };
    steps.start();
    // As the user opens it: the device tree's "Remote configuration".
    QVERIFY(tree()->selectDevice(cam) == 0);
    tree()->onMenuDevRemote();
    QTRY_VERIFY_WITH_TIMEOUT(steps.done, 4 * kWait);
    renderMode = savedMode;
    for (const int id : pages) {
        QVERIFY2(views.value(id) > 0, qPrintable(QStringLiteral("page %1 plays no preview").arg(id)));
        QVERIFY2(shown.value(id) == views.value(id),
                 qPrintable(QStringLiteral("page %1: %2 of %3 previews show the camera")
                                .arg(id)
                                .arg(shown.value(id))
                                .arg(views.value(id))));
    }
}

QTEST_MAIN(TestE2eMainWindowRemoteConfig)
#include "tst_e2e_mainwindow_remoteconfig.moc"
