// The live view's device tree and PTZ panel after a platform log-in to the
// simulator's platform scenario: the share permissions the platform gives
// (refused previews and PTZ), PTZ commands to an NVR channel and to a camera
// through the platform with the replies taken from the selected device only,
// and a 4G camera that falls asleep.
#include "clientsession.h"
#include "dravikimpl.h"
#include "livepane.h"
#include "mainviewdevicelist.h"
#include "mainviewptzwidget.h"
#include "ptzcommands.h"
#include "ptzcontroller.h"
#include "ptzpresetwidget.h"
#include "qnvrwebmessagebox.h"

#include <QPushButton>
#include <QSlider>
#include <QStandardItem>
#include <QTreeView>

using namespace clientsession;
using namespace loginfixture;

namespace {

const char kUser[] = "share@pavolen.test";
const char kPassword[] = "cloud-share";
const QString kNvr = QStringLiteral("100200300021");
const QString kCam4g = QStringLiteral("100200300022");
const QString kCamView = QStringLiteral("100200300023");
const QString kCamNone = QStringLiteral("100200300024");

// The platform scenario on addresses of this test program.
devsim::Scenario scenario()
{
    devsim::Scenario s =
        loadScenario(QFileInfo(devsim::defaultScenarioPath()).dir().filePath(QStringLiteral("platform.json")));
    for (devsim::DeviceSpec &d : s.devices)
        d.address.replace(QStringLiteral("127.0.0."), QStringLiteral("127.0.118."));
    s.platform.address = QStringLiteral("127.0.118.3");
    s.ephemeralPorts = true;
    s.discovery.enabled = false;
    return relocateToTestNet(s);
}

} // namespace

class TestE2eDeviceTreePlatform : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sharePermissions();
    void ptzThroughThePlatform();
    void sleeping4gCamera();
    void quickClickSelectsThePane();

private:
    MainviewPTZWidget *ptz() const { return tree()->ptzWidget(); }
    // Double-clicks the item and selects the pane that plays it; -1 when
    // none does.
    int openAndSelect(const QString &key);
    // PTZ texts the device received, each with the channel it was sent for.
    QList<QPair<int, QByteArray>> ptzTexts(const char *id) const;

    QTemporaryDir m_dir;
};

void TestE2eDeviceTreePlatform::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    installPtzControllerForSdk();
    installPlayerLayerHooks();
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eDeviceTreePlatform::init()
{
    QVERIFY(startSimulator(scenario()));
    // The 4G camera's data plan is used up.
    m_sim->setComboInfo(QStringLiteral("cam-4g"),
                        "<ComboInfo><flow><tstcard>1</tstcard><remind>1</remind><comboType>1</comboType></flow>"
                        "</ComboInfo>");
    startCore(1, kUser);
    QCOMPARE(loginPlatform(kUser, kPassword), 0);
    m_window = std::make_unique<MainWindow>();
    m_window->init(1);
    QCOMPARE(QX_RequestDeviceList(""), 0);
    for (const QString &key : {kNvr + QStringLiteral("-CH-4"), kCam4g, kCamView, kCamNone})
        QTRY_VERIFY2_WITH_TIMEOUT(record(key) && tree()->deviceItem(key), qPrintable(key), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(record(kCamNone)->sharePermissions), QByteArray("002"), kWait);
    QNvrWebMessageBox::clearTestRecords();
    grid()->setSplitCount(4);
}

void TestE2eDeviceTreePlatform::cleanup()
{
    // Each case starts from an empty grid.
    clearPanes();
    stopClient();
    m_sim.reset();
}

int TestE2eDeviceTreePlatform::openAndSelect(const QString &key)
{
    tree()->on_m_treeDevlist_doubleClicked(tree()->deviceItem(key)->index());
    for (int i = 0; i < grid()->getPaneCount(); ++i) {
        LivePane *p = grid()->pane(i);
        if (p->isPlaying() && p->device() == record(key)) {
            grid()->selectPane(i);
            return i;
        }
    }
    return -1;
}

QList<QPair<int, QByteArray>> TestE2eDeviceTreePlatform::ptzTexts(const char *id) const
{
    QList<QPair<int, QByteArray>> out;
    for (const devsim::ReceivedText &t : m_sim->received(QLatin1String(id))) {
        if (t.kind == devsim::CommandKind::Ptz)
            out.append({t.channel, t.text});
    }
    return out;
}

void TestE2eDeviceTreePlatform::sharePermissions()
{
    QCOMPARE(QByteArray(record(kCamView)->sharePermissions), QByteArray("001"));
    QCOMPARE(int(record(kCamView)->isBinder), 0);

    // Shared without "001": no preview.
    QCOMPARE(openAndSelect(kCamNone), -1);
    QVERIFY(QNvrWebMessageBox::testQuestions().contains(QStringLiteral("No video preview permission")));
    QVERIFY(!grid()->pane(0)->isPlaying());

    // Shared with "001" only: it plays, but the PTZ panel is refused and
    // its buttons send nothing.
    QCOMPARE(openAndSelect(kCamView), 0);
    QTRY_VERIFY_WITH_TIMEOUT(grid()->pane(0)->renderChecked(), kWait);
    tree()->on_m_btnPTZ_clicked();
    QVERIFY(!tree()->isPtzShown());
    QVERIFY(QNvrWebMessageBox::testQuestions().contains(QStringLiteral("No PTZ control permission")));
    QCOMPARE(ptz()->getSelectedDevice(nullptr), -3);
    QMetaObject::invokeMethod(ptz()->m_btnUp, "pressed");
    QMetaObject::invokeMethod(ptz()->m_btnUp, "released");

    // The owned 4G camera next to it may be steered: the panel opens and
    // its preset list is asked; the shared camera still received nothing.
    QCOMPARE(openAndSelect(kCam4g), 1);
    QTRY_VERIFY_WITH_TIMEOUT(grid()->pane(1)->renderChecked(), kWait);
    tree()->on_m_btnPTZ_clicked();
    QVERIFY(tree()->isPtzShown());
    QTRY_VERIFY_WITH_TIMEOUT(!ptzTexts("cam-4g").isEmpty(), kWait);
    // A pane change to the shared camera while the panel is open: the
    // right is checked again, nothing is sent.
    grid()->selectPane(0);
    QMetaObject::invokeMethod(ptz()->m_btnUp, "pressed");
    QCOMPARE(ptz()->getSelectedDevice(nullptr), -3);
    QVERIFY(ptzTexts("cam-view").isEmpty());
}

void TestE2eDeviceTreePlatform::ptzThroughThePlatform()
{
    // An NVR channel: its player device learns the NVR's abilities when
    // the stream starts, and the channel is steered per channel.
    const QString ch3 = kNvr + QStringLiteral("-CH-3");
    QCOMPARE(openAndSelect(ch3), 0);
    QTRY_VERIFY_WITH_TIMEOUT(grid()->pane(0)->renderChecked(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(int(record(ch3)->iotPtzControl), 1, kWait);
    tree()->on_m_btnPTZ_clicked();
    QVERIFY(tree()->isPtzShown());
    const QByteArray prefix = "<channelid>2</channelid>\n";
    QTRY_COMPARE_WITH_TIMEOUT(ptzTexts("pnvr-1"), (QList<QPair<int, QByteArray>>{{2, prefix + PtzCommands::getPresetList()}}),
                              kWait);
    // The platform's reply (8197, sent by the NVR) fills the list; the
    // NVR's abilities show the watch position and hide the route tabs.
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->presets().size(), 3, kWait);
    QVERIFY(ptz()->presetPage()->m_btnPresetWatch->isVisibleTo(ptz()->presetPage()));
    QVERIFY(!ptz()->m_btnOrbit->isVisibleTo(ptz()) && !ptz()->m_btnAdvanced->isVisibleTo(ptz()));
    m_sim->clearReceived(QStringLiteral("pnvr-1"));
    ptz()->m_sldSpeed->setValue(7);
    QMetaObject::invokeMethod(ptz()->m_btnUp, "pressed");
    QMetaObject::invokeMethod(ptz()->m_btnUp, "released");
    QTRY_COMPARE_WITH_TIMEOUT(ptzTexts("pnvr-1"),
                              (QList<QPair<int, QByteArray>>{{2, prefix + PtzCommands::direction(PtzCommands::Up, 7)},
                                                             {2, prefix + PtzCommands::stop()}}),
                              kWait);

    // A platform camera: the text goes as it is, for no channel (asked
    // when its preview starts and when its pane is selected).
    QCOMPARE(openAndSelect(kCam4g), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!ptzTexts("cam-4g").isEmpty(), kWait);
    for (const auto &text : ptzTexts("cam-4g"))
        QCOMPARE(text, qMakePair(-1, PtzCommands::getPresetList()));
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->presets().size(), 3, kWait);
    // Every request sent so far is answered before the next one: one more
    // command, once the camera has it, leaves no list reply on its way.
    QCOMPARE(ptzController()->ptzControlEx(record(kCam4g), PtzCommands::stop().constData()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ptzTexts("cam-4g").last(), qMakePair(-1, PtzCommands::stop()), kWait);

    // A late reply of the NVR no longer counts; one of the camera does.
    m_sim->injectPlatformMessage(8197, QByteArray("<xml>\n1^9^\n</xml>") + '\0' + kNvr.toLatin1());
    m_sim->injectPlatformMessage(8197, QByteArray("<xml>\n2^7^8^\n</xml>") + '\0' + kCam4g.toLatin1());
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->presets().size(), 2, kWait);
    QCOMPARE(QByteArray(ptz()->presets()[0].name), QByteArray("7"));
    // A reply without a sender is nobody's.
    m_sim->injectPlatformMessage(8197, QByteArray("<xml>\n1^4^\n</xml>"));
    m_sim->injectPlatformMessage(8197, QByteArray("<xml>\n1^6^\n</xml>") + '\0' + kCam4g.toLatin1());
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->presets().size(), 1, kWait);
    QCOMPARE(QByteArray(ptz()->presets()[0].name), QByteArray("6"));
}

void TestE2eDeviceTreePlatform::sleeping4gCamera()
{
    DRV_DEV_INFO *cam = record(kCam4g);
    QCOMPARE(cam->devSubType, 3);
    QTRY_COMPARE_WITH_TIMEOUT(cam->remind, 1, kWait);
    QStandardItem *item = tree()->deviceItem(kCam4g);
    QCOMPARE(MainviewDeviceList::iconName(item), QStringLiteral("icnOnline.png"));

    // The camera reports that it went to sleep: its item says so.
    m_sim->injectPlatformMessage(1112, "<DevId>" + kCam4g.toLatin1() + "</DevId><RESPONSE_PARAM NetWorkMode=\"2\" />");
    QTRY_COMPARE_WITH_TIMEOUT(cam->netWorkMode, 2, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(MainviewDeviceList::iconName(item), QStringLiteral("icn4gDormancy.png"), kWait);

    // Asleep and offline, a double click still tries to open it; another
    // offline camera does not open.
    m_sim->restartDevice(QStringLiteral("cam-4g"), -1);
    m_sim->restartDevice(QStringLiteral("cam-view"), -1);
    QTRY_COMPARE_WITH_TIMEOUT(cam->online, 0, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(record(kCamView)->online, 0, kWait);
    tree()->on_m_treeDevlist_doubleClicked(tree()->deviceItem(kCamView)->index());
    QVERIFY(!grid()->pane(0)->isPlaying());
    tree()->on_m_treeDevlist_doubleClicked(item->index());
    QVERIFY(grid()->pane(0)->isPlaying());
    QCOMPARE(grid()->pane(0)->device(), cam);
}

// The operator opens a camera without the PTZ right, then an NVR channel
// from the tree, and clicks the channel's pane: press and release come
// before the grid took the press's selection. The click selects the pane,
// nothing is swapped, and the panel steers the channel.
void TestE2eDeviceTreePlatform::quickClickSelectsThePane()
{
    QCOMPARE(openAndSelect(kCamView), 0);
    const QString ch3 = kNvr + QStringLiteral("-CH-3");
    tree()->on_m_treeDevlist_doubleClicked(tree()->deviceItem(ch3)->index());
    QCOMPARE(grid()->pane(1)->device(), record(ch3));
    QCOMPARE(grid()->getSelectedIndex(), 0);
    QWidget *pane = grid()->paneWidget(1);
    QTest::mouseClick(pane, Qt::LeftButton, {}, pane->rect().center());
    QCOMPARE(grid()->getSelectedIndex(), 1);
    QCOMPARE(grid()->pane(0)->device(), record(kCamView));
    QCOMPARE(grid()->pane(1)->device(), record(ch3));
    QCOMPARE(tree()->treeView()->currentIndex(), tree()->deviceItem(ch3)->index());
    DRV_DEV_INFO *steered = nullptr;
    QCOMPARE(ptz()->getSelectedDevice(&steered), 0);
    QCOMPARE(steered, record(ch3));
}

QTEST_MAIN(TestE2eDeviceTreePlatform)
#include "tst_e2e_devicetree_platform.moc"
