// The live view's device tree and PTZ panel after a local log-in to the
// simulator's default scenario: the tree that the log-in builds, opening
// devices from it, the selection both ways, the default group, and PTZ
// commands and replies between the panel and the simulated devices. Devices
// deleted or edited while a pane shows them leave the pane, and a rename in
// the tree reaches the device page.
#include "cdevicemanagement.h"
#include "clientsession.h"
#include "devicemanagewidget.h"
#include "devicetreenode.h"
#include "global.h"
#include "livepane.h"
#include "mainviewconsoleform.h"
#include "mainviewdevicelist.h"
#include "mainviewptzwidget.h"
#include "ptzcommands.h"
#include "pavolenevent.h"
#include "ptzcontroller.h"
#include "ptzpresetwidget.h"
#include "qnvrwebmessagebox.h"
#include "seedclient.h"
#include "systemconfigstore.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstring>
#include <functional>

using namespace clientsession;
using namespace loginfixture;

namespace {


// The default scenario on addresses of this test program; cam-2 steers
// orbits and locate (its PTZ lists are asked in full). No platform.
devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    for (devsim::DeviceSpec &d : s.devices) {
        d.address.replace(QStringLiteral("127.0.0."), QStringLiteral("127.0.116."));
        if (d.id == QLatin1String("cam-2"))
            d.capabilities += QStringLiteral(",Ptz_Orbit_Locus_Locate");
    }
    s.platform.enabled = false;
    s.discovery.enabled = false;
    return relocateToTestNet(s);
}

QString address(const char *id)
{
    static const QMap<QString, QString> map = {
        {"cam-1", testAddress("127.0.116.11")}, {"cam-2", testAddress("127.0.116.12")},
        {"cam-3", testAddress("127.0.116.13")}, {"cam-4", testAddress("127.0.116.14")},
        {"nvr-1", testAddress("127.0.116.15")}};
    return map.value(QLatin1String(id));
}

} // namespace

class TestE2eDeviceTree : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void learntSerialsKeepThePlaybackChannels(); // first: the stored rows have no serial yet
    void treeAfterLocalLogin();
    void openAndSelectFromTheTree();
    void defaultGroupFillsThePanes();
    void viewStateComesBackOnTheConsole();
    void ptzListsAndReplies();
    void ptzSteering();
    void ptzPanelFollowsLateAbilities();
    void editedAndDeletedDevicesLeaveThePanes();
    void treeRenameReachesTheDevicePage();

private:
    MainviewPTZWidget *ptz() const { return tree()->ptzWidget(); }
    QModelIndex indexOf(const QString &key) const { return tree()->deviceItem(key)->index(); }
    // PTZ texts the device (or its channel) received.
    QList<QByteArray> ptzTexts(const char *id) const;
    // Opens a record in the grid from the tree and selects its pane.
    int openAndSelect(const QString &key);
    // Hands the record's edited copy to the main window, as the device page
    // does after its edit dialog.
    void sendEdit(const QString &key, const std::function<void(DRV_DEV_INFO &)> &change);
    // Whether a pane shows the record or its stream still runs for a pane.
    bool isShown(const DRV_DEV_INFO *record) const;
    // Renames the item of `key` in the tree's editor, as the operator does.
    void renameInTree(const QString &key, const QString &name);
    DeviceManageWidget *devicePage() const { return m_window->deviceManagement()->widget(); }

    QTemporaryDir m_dir;
};

void TestE2eDeviceTree::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    installPtzControllerForSdk();
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eDeviceTree::init()
{
    // Every case starts from the device list as first seeded, whatever an
    // earlier case stored (passwords, serials, names, deleted rows).
    deleteStoredDevices();
    QFile::remove(devsim::seedMarkerPath(m_dir.path()));
    QString message;
    QCOMPARE(devsim::seedClientDatabase(scenario(), m_dir.path(), "admin", &message), devsim::SeedResult::Seeded);
    QVERIFY(startSimulator(scenario()));
    startLocalClient(true);
    for (const char *id : {"cam-1", "cam-2", "cam-3", "cam-4", "nvr-1"})
        QTRY_VERIFY2_WITH_TIMEOUT(isOnline(address(id)), qPrintable(stateOf(address(id))), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(tree()->getChannelItemCount(record(address("nvr-1"))), 8, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(tree()->getChannelItemCount(record(address("cam-3"))), 2, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(record(address("nvr-1") + "-CH-8")->online == 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->liveView().treeEnabled(), kWait);
    // A device announces a changed configuration (event 23, kind 48); the
    // client then asks for its capabilities, among them its PTZ abilities.
    QByteArray notice(168, '\0');
    notice[28] = 48;
    for (const char *id : {"cam-1", "cam-2"})
        m_sim->injectEvent(QLatin1String(id), 23, notice);
    QTRY_VERIFY_WITH_TIMEOUT(record(address("cam-2"))->ptzOrbitLocusLocate == 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(record(address("cam-1"))->iotPtzControl == 1, kWait);
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2eDeviceTree::cleanup()
{
    // Each case starts from an empty grid.
    clearPanes();
    stopClient();
    m_sim.reset();
}

void TestE2eDeviceTree::learntSerialsKeepThePlaybackChannels()
{
    // Each device tells its serial after the log-in; remote playback then
    // holds it under the serial, with its lenses or channels online.
    for (const char *id : {"cam-3", "nvr-1"}) {
        const DRV_DEV_INFO *r = record(address(id));
        QTRY_VERIFY2_WITH_TIMEOUT(isRealSerialId(r->serialId), id, kWait);
        const QString serial = QString::fromLatin1(fieldText(r->serialId));
        QTRY_VERIFY2_WITH_TIMEOUT(Global::instance()->findDevice(serial), id, kWait);
        const PlayerDevicePtr player = Global::instance()->findDevice(serial);
        for (int j = 0; j < r->channelCount; ++j)
            QTRY_VERIFY2_WITH_TIMEOUT(player->channel(j) && player->channel(j)->online == 1, id, kWait);
    }
}

QList<QByteArray> TestE2eDeviceTree::ptzTexts(const char *id) const
{
    QList<QByteArray> out;
    for (const devsim::ReceivedText &t : m_sim->received(QLatin1String(id))) {
        if (t.kind == devsim::CommandKind::Ptz)
            out << t.text;
    }
    return out;
}

int TestE2eDeviceTree::openAndSelect(const QString &key)
{
    tree()->on_m_treeDevlist_doubleClicked(indexOf(key));
    for (int i = 0; i < grid()->getPaneCount(); ++i) {
        LivePane *p = grid()->pane(i);
        if (p->isPlaying() && p->device() == record(key)) {
            grid()->selectPane(i);
            return i;
        }
    }
    return -1;
}

void TestE2eDeviceTree::treeAfterLocalLogin()
{
    QCOMPARE(tree()->rootItem()->text(), QStringLiteral("Device List"));
    QStandardItem *group = tree()->groupItem(QStringLiteral("Default"));
    QVERIFY(group);
    QCOMPARE(group->rowCount(), 5);

    // The NVR: eight channel items keyed "<devId>-CH-<n>", collapsed.
    const QString nvr = address("nvr-1");
    QStandardItem *nvrItem = tree()->deviceItem(nvr);
    QCOMPARE(MainviewDeviceList::iconName(nvrItem), QStringLiteral("icnNvrDev.png"));
    QCOMPARE(nvrItem->rowCount(), 8);
    for (int n = 1; n <= 8; ++n) {
        QStandardItem *channel = tree()->deviceItem(QStringLiteral("%1-CH-%2").arg(nvr).arg(n));
        QVERIFY(channel && channel->parent() == nvrItem);
        QTRY_COMPARE_WITH_TIMEOUT(MainviewDeviceList::iconName(channel), QStringLiteral("icnOnline.png"), kWait);
    }
    // The dual-lens camera: expanded, its gun and ball lens.
    QStandardItem *twin = tree()->deviceItem(address("cam-3"));
    QCOMPARE(MainviewDeviceList::iconName(twin), QStringLiteral("icnGunBall.png"));
    QVERIFY(tree()->treeView()->isExpanded(twin->index()));
    QVERIFY(MainviewDeviceList::iconName(twin->child(0)).startsWith(QLatin1String("icnGun")));
    QVERIFY(MainviewDeviceList::iconName(twin->child(1)).startsWith(QLatin1String("icnBall")));
    QCOMPARE(MainviewDeviceList::iconName(tree()->deviceItem(address("cam-1"))), QStringLiteral("icnOnline.png"));

    // The NVR drops out: its channels go offline, it keeps its own icon.
    m_sim->restartDevice(QStringLiteral("nvr-1"), -1);
    QTRY_COMPARE_WITH_TIMEOUT(record(nvr)->online, 0, kWait);
    for (int n = 1; n <= 8; ++n) {
        const QString key = QStringLiteral("%1-CH-%2").arg(nvr).arg(n);
        QTRY_COMPARE_WITH_TIMEOUT(MainviewDeviceList::iconName(tree()->deviceItem(key)), QStringLiteral("icnOffline.png"), kWait);
        QCOMPARE(record(key)->online, 0);
    }
    QCOMPARE(MainviewDeviceList::iconName(nvrItem), QStringLiteral("icnNvrDev.png"));
}

void TestE2eDeviceTree::openAndSelectFromTheTree()
{
    grid()->setSplitCount(4);
    // A camera opens and its item turns to "playing"; twice stays one pane.
    const QString cam1 = address("cam-1");
    const int pane = openAndSelect(cam1);
    QCOMPARE(pane, 0);
    QTRY_COMPARE_WITH_TIMEOUT(MainviewDeviceList::iconName(tree()->deviceItem(cam1)), QStringLiteral("icnPlay.png"), kWait);
    tree()->on_m_treeDevlist_doubleClicked(indexOf(cam1));
    QVERIFY(!grid()->pane(1)->isPlaying());

    // An NVR parent and an offline camera do not open.
    tree()->on_m_treeDevlist_doubleClicked(indexOf(address("nvr-1")));
    QVERIFY(!grid()->pane(1)->isPlaying());
    m_sim->restartDevice(QStringLiteral("cam-4"), -1);
    QTRY_COMPARE_WITH_TIMEOUT(record(address("cam-4"))->online, 0, kWait);
    tree()->on_m_treeDevlist_doubleClicked(indexOf(address("cam-4")));
    QVERIFY(!grid()->pane(1)->isPlaying());

    // An NVR channel opens in the next pane; selecting its pane selects
    // its channel row, a click on the camera's item selects its pane.
    const QString ch3 = address("nvr-1") + QStringLiteral("-CH-3");
    QCOMPARE(openAndSelect(ch3), 1);
    QCOMPARE(tree()->treeView()->currentIndex(), indexOf(ch3));
    tree()->on_m_treeDevlist_clicked(indexOf(cam1));
    QCOMPARE(grid()->getSelectedIndex(), 0);
    grid()->selectPane(1);
    QCOMPARE(tree()->treeView()->currentIndex(), indexOf(ch3));
}

void TestE2eDeviceTree::defaultGroupFillsThePanes()
{
    // Four panes: the online cameras and channels of "Default" in tree
    // order (Gate, Hall, then the NVR's channels 1 and 2), nothing more.
    grid()->setSplitCount(4);
    QCOMPARE(grid()->getPaneCount(), 4);
    tree()->playDefaultGroup();
    const QString nvr = address("nvr-1");
    const QStringList expected = {address("cam-1"), address("cam-4"), nvr + "-CH-1", nvr + "-CH-2"};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(grid()->pane(i)->isPlaying());
        QCOMPARE(grid()->pane(i)->device(), record(expected[i]));
    }
    QVERIFY(!record(nvr + "-CH-3")->streams[0].previewing && !record(nvr + "-CH-3")->streams[1].previewing);
    QVERIFY(!grid()->pane(4)->isPlaying());
    DeviceTreeNode *defaultGroup = reinterpret_cast<DeviceTreeNode *>(
        quintptr(tree()->groupItem(QStringLiteral("Default"))->data(kDeviceTreeNodeRole).toULongLong()));
    QVERIFY(defaultGroup->playAll);

    // Stop all on the console bar: every pane stops, the recently played
    // layout and the group's play-all mark are cleared, also in the database.
    DeviceGroupRecord stored{};
    std::strcpy(stored.name, "Default");
    stored.playAll = 1;
    QCOMPARE(cms_db_saveDeviceGroup("admin", &stored, 1), 0);
    record(expected[0])->recentPlayCode = 2 << 16;
    QTest::mouseClick(m_window->liveView().page()->consoleForm()->m_btnStop, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!grid()->pane(i)->isPlaying());
    QCOMPARE(record(expected[0])->recentPlayCode, 0);
    QVERIFY(!defaultGroup->playAll);
    DeviceGroupRecord rows[8] = {};
    int32_t count = 8;
    QCOMPARE(cms_db_loadDeviceGroup("admin", rows, &count), 0);
    QCOMPARE(count, 1);
    QCOMPARE(rows[0].playAll, 0);
}

// Patrol and the paved display were on when the client last ran: after the
// log-in the console bar switches them on again (and says so).
void TestE2eDeviceTree::viewStateComesBackOnTheConsole()
{
    stopClient();
    LiveViewState state{};
    state.values[1] = 1;
    state.values[2] = 1;
    QCOMPARE(setSysConfig(CfgLiveView, &state), 0);
    startLocalClient(true);
    MainViewConsoleForm *console = m_window->liveView().page()->consoleForm();
    QTRY_VERIFY_WITH_TIMEOUT(console->patrolOn && console->pavedDisplay, kWait);
    QVERIFY(grid()->isPatrolRunning() && grid()->isPavedDisplay());
    QVERIFY(console->m_labPatrol->isVisibleTo(console));
    QCOMPARE(console->m_btnDisplayMode->toolTip(), QStringLiteral("Paved display"));

    // Stop all ends the patrol, which the saved state then says too.
    QTest::mouseClick(console->m_btnStop, Qt::LeftButton);
    QVERIFY(!grid()->isPatrolRunning());
    QCOMPARE(getSysConfig(CfgLiveView, &state), 0);
    QCOMPARE(state.values[1], 0);
    state = LiveViewState{};
    QCOMPARE(setSysConfig(CfgLiveView, &state), 0);
}

void TestE2eDeviceTree::ptzListsAndReplies()
{
    grid()->setSplitCount(4);
    const QString cam2 = address("cam-2");
    DRV_DEV_INFO *yard = record(cam2);
    QCOMPARE(openAndSelect(cam2), 0);
    // The device's 3D locate is switched on first: its reply sets the flag.
    QCOMPARE(ptzController()->ptzControlEx(yard, PtzCommands::setLocateCfg(1, 30).constData()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(ptzTexts("cam-2").contains(PtzCommands::setLocateCfg(1, 30)), kWait);
    m_sim->clearReceived(QStringLiteral("cam-2"));

    tree()->on_m_btnPTZ_clicked();
    QVERIFY(tree()->isPtzShown());
    const QList<QByteArray> asked = {PtzCommands::getPresetList(), PtzCommands::getLocusList(), PtzCommands::getOrbitList(),
                                     PtzCommands::getLocateCfg()};
    QTRY_COMPARE_WITH_TIMEOUT(ptzTexts("cam-2"), asked, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->presets().size(), 3, kWait);
    QCOMPARE(QByteArray(ptz()->presets()[2].name), QByteArray("5"));
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->lists().locusCount, 2, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->lists().normalPoints.size(), 2, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(yard->locateStatus, 1, kWait);
    QCOMPARE(ptz()->lists().locateCfg.time_now, 30);
    QVERIFY(ptz()->m_btnOrbit->isVisibleTo(ptz()) && ptz()->m_btnAdvanced->isVisibleTo(ptz()));

    // A reply from another device's log-in handle is ignored.
    m_sim->injectEvent(QStringLiteral("cam-1"), QX_EV_PTZ_ANSWER, "<xml>\n1^9^\n</xml>");
    m_sim->injectEvent(QStringLiteral("cam-2"), QX_EV_PTZ_ANSWER, "<xml>\n2^7^8^\n</xml>");
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->presets().size(), 2, kWait);
    QCOMPARE(QByteArray(ptz()->presets()[0].name), QByteArray("7"));

    // A platform reply counts only when it names the selected device.
    DeviceEventMsg late;
    late.type = 21;
    late.hasData = true;
    late.data = QByteArray("<xml>\n1^4^\n</xml>") + '\0' + "another-device";
    ptz()->onPtzResponse(&late, true);
    QCOMPARE(ptz()->presets().size(), 2);
    late.data = QByteArray("<xml>\n1^4^\n</xml>") + '\0' + cam2.toLatin1();
    ptz()->onPtzResponse(&late, true);
    QCOMPARE(ptz()->presets().size(), 1);

    // cam-1 advertises iot_ptz_control: only its preset list is asked, and
    // the orbit, cruise and locate tabs hide.
    m_sim->clearReceived(QStringLiteral("cam-1"));
    QCOMPARE(openAndSelect(address("cam-1")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(ptzTexts("cam-1").contains(PtzCommands::getPresetList()), kWait);
    QVERIFY(!ptzTexts("cam-1").contains(PtzCommands::getLocusList()));
    QVERIFY(!ptz()->m_btnOrbit->isVisibleTo(ptz()));
    QVERIFY(ptz()->presetPage()->m_btnPresetWatch->isVisibleTo(ptz()->presetPage()));
}

void TestE2eDeviceTree::ptzPanelFollowsLateAbilities()
{
    // The panel opens on the dome before its abilities have come: only the
    // preset tab, only the preset list asked.
    grid()->setSplitCount(4);
    const QString cam2 = address("cam-2");
    DRV_DEV_INFO *yard = record(cam2);
    yard->ptzOrbitLocusLocate = 0;
    QCOMPARE(openAndSelect(cam2), 0);
    m_sim->clearReceived(QStringLiteral("cam-2"));
    tree()->on_m_btnPTZ_clicked();
    QVERIFY(tree()->isPtzShown());
    QTRY_COMPARE_WITH_TIMEOUT(ptzTexts("cam-2"), QList<QByteArray>({PtzCommands::getPresetList()}), kWait);
    QVERIFY(!ptz()->m_btnOrbit->isVisibleTo(ptz()));

    // The abilities arrive while it is open: the tabs appear and every list
    // is asked and shown, with no reopening.
    m_sim->clearReceived(QStringLiteral("cam-2"));
    QByteArray notice(168, '\0');
    notice[28] = 48;
    m_sim->injectEvent(QStringLiteral("cam-2"), 23, notice);
    QTRY_VERIFY_WITH_TIMEOUT(ptz()->m_btnOrbit->isVisibleTo(ptz()), kWait);
    QVERIFY(ptz()->m_btnCruise->isVisibleTo(ptz()) && ptz()->m_btnAdvanced->isVisibleTo(ptz()));
    QTRY_VERIFY_WITH_TIMEOUT(ptzTexts("cam-2").contains(PtzCommands::getLocusList())
                                 && ptzTexts("cam-2").contains(PtzCommands::getOrbitList()),
                             kWait);
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->presets().size(), 3, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(ptz()->lists().locusCount, 2, kWait);
    tree()->on_m_btnPTZ_clicked();
}

void TestE2eDeviceTree::ptzSteering()
{
    grid()->setSplitCount(4);
    // Without a playing selected pane the panel stays shut and sends nothing.
    tree()->on_m_btnPTZ_clicked();
    QVERIFY(!tree()->isPtzShown());
    DRV_DEV_INFO *none = nullptr;
    QCOMPARE(ptz()->getSelectedDevice(&none), -2);
    QMetaObject::invokeMethod(ptz()->m_btnAuto, "clicked");
    QVERIFY(!ptz()->autoRunning());

    QCOMPARE(openAndSelect(address("cam-2")), 0);
    tree()->on_m_btnPTZ_clicked();
    QVERIFY(tree()->isPtzShown());
    QTRY_VERIFY_WITH_TIMEOUT(ptzTexts("cam-2").contains(PtzCommands::getLocateCfg()), kWait);
    m_sim->clearReceived(QStringLiteral("cam-2"));

    // The buttons reach the device through their by-name connections.
    ptz()->m_sldSpeed->setValue(7);
    QMetaObject::invokeMethod(ptz()->m_btnUp, "pressed");
    QMetaObject::invokeMethod(ptz()->m_btnUp, "released");
    QMetaObject::invokeMethod(ptz()->m_btnLightAdd, "pressed");
    QMetaObject::invokeMethod(ptz()->m_btnAuto, "clicked");
    QMetaObject::invokeMethod(ptz()->m_btnAuto, "clicked");
    ptz()->m_cbBAdvancePtz->setCurrentIndex(25);
    QMetaObject::invokeMethod(ptz()->m_btnAdvancePtz, "clicked");
    const QList<QByteArray> sent = {PtzCommands::direction(PtzCommands::Up, 7), PtzCommands::stop(),
                                    PtzCommands::zoomButton(true, DeviceKindIpc), PtzCommands::autoPan(7),
                                    PtzCommands::stop(), PtzCommands::advanced(25)};
    QTRY_COMPARE_WITH_TIMEOUT(ptzTexts("cam-2"), sent, kWait);
    QVERIFY(sent[2].contains("zoomtele") && sent[5].contains("<cmd>ScanBegin</cmd>"));

    // A LAN NVR channel: the channel prefix, and Exposure+ zooms wide.
    const QString ch3 = address("nvr-1") + QStringLiteral("-CH-3");
    QCOMPARE(openAndSelect(ch3), 1);
    QMetaObject::invokeMethod(ptz()->m_btnLightAdd, "pressed");
    QTRY_VERIFY_WITH_TIMEOUT(ptzTexts("nvr-1").contains("<channelid>2</channelid>\n" + PtzCommands::zoomButton(true, DeviceKindNvr)),
                             kWait);
    QVERIFY(PtzCommands::zoomButton(true, DeviceKindNvr).contains("zoomwide"));

    // The gun lens of the dual-lens camera refuses PTZ; the ball lens takes it.
    DRV_DEV_INFO *gun = record(address("cam-3") + QStringLiteral("-CH-1"));
    DRV_DEV_INFO *ball = record(address("cam-3") + QStringLiteral("-CH-2"));
    QCOMPARE(ptzController()->ptzControlEx(gun, PtzCommands::stop().constData()), -2);
    QCOMPARE(ptzController()->ptzControlEx(ball, PtzCommands::stop().constData()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ptzTexts("cam-3"), QList<QByteArray>{PtzCommands::stop()}, kWait);
}

void TestE2eDeviceTree::sendEdit(const QString &key, const std::function<void(DRV_DEV_INFO &)> &change)
{
    DRV_DEV_INFO edited;
    edited.reset();
    edited.copyFieldsFrom(*record(key));
    change(edited);
    PavolenEvent e(PE_DevicesEdited, &edited, 1);
    QCoreApplication::sendEvent(m_window.get(), &e);
}

bool TestE2eDeviceTree::isShown(const DRV_DEV_INFO *record) const
{
    for (int i = 0; i < MainviewVideoWidget::kPaneSlots; ++i)
        if (grid()->pane(i)->isPlaying() && grid()->pane(i)->device() == record)
            return true;
    for (const DevStreamSlot &slot : record->streams)
        if (slot.previewing || slot.playPort != 0 || !slot.viewerSnapshot().isEmpty())
            return true;
    return false;
}

void TestE2eDeviceTree::editedAndDeletedDevicesLeaveThePanes()
{
    grid()->setSplitCount(4);
    const QString cam = address("cam-1");
    const QString nvr = address("nvr-1");
    const QString channel = nvr + QStringLiteral("-CH-1");
    QVERIFY(openAndSelect(cam) >= 0);
    QVERIFY(openAndSelect(channel) >= 0);
    DRV_DEV_INFO *camRecord = record(cam);
    DRV_DEV_INFO *channelRecord = record(channel);
    QTRY_VERIFY_WITH_TIMEOUT(camRecord->streams[0].playPort != 0 || camRecord->streams[1].playPort != 0, kWait);
    // The playback pages' trees show the live preview too.
    QTRY_VERIFY_WITH_TIMEOUT(isRealSerialId(camRecord->serialId), kWait);
    const QString serial = QString::fromLatin1(fieldText(camRecord->serialId));
    QTRY_VERIFY_WITH_TIMEOUT(Global::instance()->findDevice(serial), kWait);
    const PlayerDevicePtr player = Global::instance()->findDevice(serial);
    QCOMPARE(int(player->previewFlag), 1);

    // A new password: the camera's pane stops and gives its player port
    // back; with the right password again it opens as before.
    sendEdit(cam, [](DRV_DEV_INFO &e) { setFieldText(e.password, "wrong-one"); });
    QVERIFY(!isShown(camRecord));
    QCOMPARE(int(player->previewFlag), 0);
    QTRY_COMPARE_WITH_TIMEOUT(camRecord->online, 2, kWait);
    sendEdit(cam, [](DRV_DEV_INFO &e) { setFieldText(e.password, "724063"); });
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(cam), qPrintable(stateOf(cam)), kWait);
    QVERIFY(openAndSelect(cam) >= 0);

    // A new port of the NVR: its channel's pane stops; the channel comes
    // back with the NVR's next log-in and opens again.
    const int port = record(nvr)->videoPort;
    sendEdit(nvr, [port](DRV_DEV_INFO &e) { e.videoPort = port + 1; });
    QVERIFY(!isShown(channelRecord));
    sendEdit(nvr, [port](DRV_DEV_INFO &e) { e.videoPort = port; });
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(channel), qPrintable(stateOf(channel)), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(tree()->deviceItem(channel), kWait);
    QVERIFY(openAndSelect(channel) >= 0);
    channelRecord = record(channel);
    camRecord = record(cam);

    // Deleted on the device page: both panes stop, and the saved layout
    // names neither device.
    std::vector<DeviceDbRow> rows(16);
    int32_t count = 16;
    QCOMPARE(cms_db_getDevices("admin", rows.data(), &count, 0), 0);
    std::vector<DeviceDbRow> deleted;
    for (int i = 0; i < count; ++i)
        if (fieldText(rows[size_t(i)].devId) == cam.toLatin1() || fieldText(rows[size_t(i)].devId) == nvr.toLatin1())
            deleted.push_back(rows[size_t(i)]);
    QCOMPARE(int(deleted.size()), 2);
    QStandardItemModel *added = devicePage()->addedModel();
    for (int r = 0; r < added->rowCount(); ++r) {
        const QString shown = added->item(r, 1)->text();
        added->item(r, 0)->setCheckState(shown == cam || shown == nvr ? Qt::Checked : Qt::Unchecked);
    }
    devicePage()->m_DelDevBtn->click();
    QVERIFY(!record(cam) && !record(nvr) && !record(channel));
    QVERIFY(!isShown(camRecord));
    QVERIFY(!isShown(channelRecord));
    grid()->SaveRecentlyPlayStatus();
    count = 16;
    QCOMPARE(cms_db_getDevices("admin", rows.data(), &count, 0), 0);
    for (int i = 0; i < count; ++i) {
        const QString stored = QString::fromLatin1(fieldText(rows[size_t(i)].devId));
        QVERIFY2(stored != cam && stored != nvr, qPrintable(stored));
    }
    // The panes take other devices again.
    QVERIFY(openAndSelect(address("cam-2")) >= 0);

    // Back as the next case expects them.
    for (DeviceDbRow &row : deleted) {
        row.id = 0;
        row.recentPlayCode = 0;
        std::memset(row.recentPlayText, 0, sizeof row.recentPlayText);
    }
    QCOMPARE(cms_db_saveDevices("admin", deleted.data(), int32_t(deleted.size()), 0), 0);
}

void TestE2eDeviceTree::renameInTree(const QString &key, const QString &name)
{
    tree()->treeView()->setCurrentIndex(indexOf(key));
    tree()->treeView()->setFocus();
    tree()->onMenuDevRename();
    auto *edit = qobject_cast<QLineEdit *>(tree()->treeView()->indexWidget(indexOf(key)));
    QVERIFY(edit);
    QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), kWait);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->insert(name);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!tree()->treeView()->indexWidget(indexOf(key)), kWait);
}

void TestE2eDeviceTree::treeRenameReachesTheDevicePage()
{
    // The seeded camera's row in the device page, and its tree item.
    const QString cam = address("cam-4");
    QStandardItemModel *added = devicePage()->addedModel();
    auto pageName = [added, cam] {
        for (int r = 0; r < added->rowCount(); ++r)
            if (added->item(r, 1)->text() == cam)
                return added->item(r, 0)->text();
        return QString();
    };
    QCOMPARE(pageName(), QStringLiteral("Hall"));
    QCOMPARE(tree()->deviceItem(cam)->text(), QStringLiteral("Hall"));

    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    renameInTree(cam, QStringLiteral("Lobby"));

    QCOMPARE(QByteArray(record(cam)->name), QByteArray("Lobby"));
    QCOMPARE(tree()->deviceItem(cam)->text(), QStringLiteral("Lobby"));
    QCOMPARE(pageName(), QStringLiteral("Lobby"));

    // Back as the next case expects it.
    renameInTree(cam, QStringLiteral("Hall"));
    QCOMPARE(pageName(), QStringLiteral("Hall"));
}

QTEST_MAIN(TestE2eDeviceTree)
#include "tst_e2e_devicetree.moc"
