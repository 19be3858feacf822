// The replay windows' device tree over the playback registry: state icons
// and colours, names from the device registry, filter and sort, and the
// registry's change calls as the windows forward them.

#include "devicetree.h"

#include "deviceregistry.h"
#include "global.h"
#include "layertestutil.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {

// Puts an online device, with its channels if asked for, into the remote registry. The tree is not
// told: a test calls onDataChange() or onUpdateItem() afterwards to get the row. Type 0 is used
// for cameras and 1 for NVRs, and a two-channel camera with feature 1 is shown as dual-lens. The
// name is "dev " plus the id, which the sort, filter and removal tests rely on.
PlayerDevicePtr addToRegistry(const QString &id, int type, const QString &group = QStringLiteral("G"),
                              int channels = 0, int64_t feature = 0)
{
    PlayerDevicePtr d = device(id, type, feature);
    d->groupName = group;
    d->name = QStringLiteral("dev ") + id;
    d->online = 1;
    Global::instance()->addRemoteDevice(d, false);
    if (channels)
        Global::instance()->createChannels(d, channels);
    // Channels carry their own online state, so they are switched on one by one; otherwise the
    // icon tests would not start from a known state.
    for (const auto &c : d->channels())
        c.second->online = 1;
    return d;
}

// Lists the direct children in the order of the source model, so it shows sorting but not what the
// filter hides.
QStringList childTexts(const QStandardItem *item)
{
    QStringList texts;
    for (int r = 0; r < item->rowCount(); ++r)
        texts << item->child(r)->text();
    return texts;
}

// Adds a name record for a device or one of its channels. The record is handed to the registry,
// and no caller deletes the returned pointer.
DRV_DEV_INFO *registryRecord(DeviceRegistry &registry, const QByteArray &devId, int channel, const QByteArray &name)
{
    auto *record = new DRV_DEV_INFO;
    record->reset();
    setFieldText(record->devId, devId);
    setFieldText(record->name, name);
    record->channel = channel;
    // Channel 0 means the device itself, filed under its bare id. Channels count from 1 and get a
    // key of their own, so a device and its channels can be in the registry together.
    const QString key = channel ? channelKey(QString::fromLatin1(devId), channel) : QString::fromLatin1(devId);
    registry.addDevice(key, record);
    return record;
}

} // namespace

// Every test works on a new tree and name registry, but the devices live in the process-wide
// Global, which init() and cleanup() reset around each test function and each data row. Changes
// are made on the device objects first and then announced to the tree by the call under test.
class TestDeviceTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cameraIcons_data();
    void cameraIcons();
    void refusedNvrMarksAllChannels();
    void dualLensChannels();
    void namesFromDeviceRegistry();
    void sortByAddress();
    void filterKeepsContainers();
    void updatesKeepTheLayout();
    void registryChanges();
    void localTreeListsLocalRegistry();
    void removeAndAddAgainBuildsNewRows();
    void rightClick();

private:
    DeviceTree *m_tree = nullptr;
    DeviceRegistry *m_registry = nullptr;
};

void TestDeviceTree::init()
{
    Global::instance()->resetForTest();
    // cameraIcons() switches this to 1 for some rows, so it is put back explicitly on both sides
    // of a test.
    Global::instance()->loginType = 0;
    m_registry = new DeviceRegistry;
    m_tree = new DeviceTree;
    m_tree->setRegistry(m_registry);
    // rightClick() depends on this height: it clicks at y = 380 and expects empty space below the
    // rows.
    m_tree->resize(300, 400);
}

void TestDeviceTree::cleanup()
{
    // The tree was given m_registry as a plain pointer, so it goes before the registry is deleted.
    delete m_tree;
    m_tree = nullptr;
    Global::instance()->resetForTest();
    Global::instance()->loginType = 0;
    delete m_registry;
    m_registry = nullptr;
}

void TestDeviceTree::cameraIcons_data()
{
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("allowed");
    QTest::addColumn<int>("preview");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("red");

    // The columns run login type, online, allowed, preview, record, subtype, then the expected
    // icon and whether the text is red. Red goes with an allowed camera that is recording, whether
    // or not it is also live.
    QTest::newRow("online") << 0 << 1 << 1 << 0 << 0 << 0 << "icnOnline.png" << false;
    QTest::newRow("offline") << 0 << 0 << 1 << 0 << 0 << 0 << "icnOffline.png" << false;
    QTest::newRow("live and recorded") << 0 << 1 << 1 << 1 << 1 << 0 << "icnPlayRecord.png" << true;
    QTest::newRow("live only") << 0 << 1 << 1 << 1 << 0 << 0 << "icnPlay.png" << false;
    QTest::newRow("recorded only") << 0 << 1 << 1 << 0 << 1 << 0 << "icnRecord.png" << true;
    // A refused password outranks everything else: with preview and record both set the camera
    // still gets the password icon and black text.
    QTest::newRow("password refused") << 0 << 1 << 0 << 1 << 1 << 0 << "icnErrPwCamera.png" << false;
    // The sleeping icon needs a platform log-in (1) together with subtype 6. Each of the next two
    // rows changes one of these and falls back to the plain online icon. The network mode and
    // reminder values are the same for all rows and are set in the test body.
    QTest::newRow("4G asleep on the platform") << 1 << 1 << 1 << 0 << 0 << 6 << "icn4gDormancy.png" << false;
    QTest::newRow("4G under a LAN log-in") << 0 << 1 << 1 << 0 << 0 << 6 << "icnOnline.png" << false;
    QTest::newRow("not a 4G kind") << 1 << 1 << 1 << 0 << 0 << 1 << "icnOnline.png" << false;
}

void TestDeviceTree::cameraIcons()
{
    QFETCH(int, loginType);
    QFETCH(int, online);
    QFETCH(int, allowed);
    QFETCH(int, preview);
    QFETCH(int, record);
    QFETCH(int, subType);
    QFETCH(QString, icon);
    QFETCH(bool, red);

    Global::instance()->loginType = loginType;
    PlayerDevicePtr cam = addToRegistry(QStringLiteral("10.0.0.5"), 0);
    cam->online = uint8_t(online);
    cam->allowed = uint8_t(allowed);
    cam->previewFlag = uint8_t(preview);
    cam->recordFlag = uint8_t(record);
    cam->netWorkMode = 2;
    cam->devSubType = subType;
    cam->remind = 2;
    // The camera has no row yet, so this one call both adds it and sets its icon and colour.
    m_tree->onUpdateItem(cam);
    QStandardItem *item = m_tree->itemById(cam->serialId);
    QVERIFY(item);
    QCOMPARE(DeviceTree::iconName(item), icon);
    QCOMPARE(item->foreground().color(), red ? QColor(Qt::red) : QColor(Qt::black));

    // Recording stops: a later update turns the text black again.
    cam->recordFlag = 0;
    m_tree->onUpdateItem(cam);
    QCOMPARE(item->foreground().color(), QColor(Qt::black));
}

void TestDeviceTree::refusedNvrMarksAllChannels()
{
    PlayerDevicePtr nvr = addToRegistry(QStringLiteral("10.0.0.20"), 1, QStringLiteral("G"), 3);
    const auto channels = nvr->channels();
    // Each channel gets a different state, so a row that took its icon from a neighbour or from
    // the NVR would show.
    channels.at(0).second->previewFlag = 1;
    channels.at(1).second->recordFlag = 1;
    m_tree->onUpdateItem(nvr);
    QStandardItem *item = m_tree->itemById(nvr->serialId);
    QCOMPARE(item->rowCount(), 3);
    QCOMPARE(DeviceTree::iconName(item->child(0)), QStringLiteral("icnPlay.png"));
    QCOMPARE(DeviceTree::iconName(item->child(1)), QStringLiteral("icnRecord.png"));
    QCOMPARE(DeviceTree::iconName(item->child(2)), QStringLiteral("icnOnline.png"));

    // Only the NVR's own flag changes; the channels keep theirs. The refusal has to reach the rows
    // below it, and it also hides the recording state: the second channel still has recordFlag 1,
    // yet its text must be black.
    nvr->allowed = 0;
    m_tree->onStatusChange();
    QCOMPARE(DeviceTree::iconName(item), QStringLiteral("icnErrPwNvrDev.png"));
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(DeviceTree::iconName(item->child(r)), QStringLiteral("icnErrPwCamera.png"));
        QCOMPARE(item->child(r)->foreground().color(), QColor(Qt::black));
    }
    // Every channel row carries its own device.
    QCOMPARE(m_tree->devicePtrAt(m_tree->model()->index(1, 0, m_tree->model()->index(0, 0, m_tree->model()->index(0, 0)))),
             channels.at(1).second);
}

void TestDeviceTree::dualLensChannels()
{
    // With feature 1 the two channels are the lenses of one camera. The first gets the "Gun"
    // icons, the second the "Ball" icons, and the row opens without being asked to.
    PlayerDevicePtr twin = addToRegistry(QStringLiteral("10.0.0.30"), 0, QStringLiteral("G"), 2, 1);
    m_tree->onUpdateItem(twin);
    QStandardItem *item = m_tree->itemById(twin->serialId);
    QCOMPARE(DeviceTree::iconName(item), QStringLiteral("icnGunBall.png"));
    QCOMPARE(DeviceTree::iconName(item->child(0)), QStringLiteral("icnGunOnline.png"));
    QCOMPARE(DeviceTree::iconName(item->child(1)), QStringLiteral("icnBallOnline.png"));
    QVERIFY(m_tree->isExpanded(m_tree->model()->index(0, 0, m_tree->model()->index(0, 0))));

    // A lens updated on its own keeps the lens icons.
    PlayerDevicePtr lens = twin->channels().at(1).second;
    lens->online = 0;
    // This overload takes the row and the bare device. The lens icon has to come from the row's
    // place under its parent, not from a walk over the whole tree.
    m_tree->onUpdateItem(item->child(1), lens.get());
    QCOMPARE(DeviceTree::iconName(item->child(1)), QStringLiteral("icnBallOffline.png"));

    // The first lens is still online by its own flag, but it must show as offline once its camera
    // is.
    twin->online = 0;
    m_tree->onStatusChange();
    QCOMPARE(DeviceTree::iconName(item->child(0)), QStringLiteral("icnGunOffline.png"));
}

void TestDeviceTree::namesFromDeviceRegistry()
{
    // Three cases are prepared: a name for a whole device, a name for channel 2 of the NVR, and an
    // empty name for channel 1. Channel 3 has no record at all.
    registryRecord(*m_registry, "10.0.0.5", 0, "Front door");
    registryRecord(*m_registry, "10.0.0.20", 2, "Yard");
    registryRecord(*m_registry, "10.0.0.20", 1, "");
    // A second record of the same address under a later key: the first
    // in key order names the row, in a walk over the tree as for one row.
    auto *later = new DRV_DEV_INFO;
    later->reset();
    setFieldText(later->devId, "10.0.0.5");
    setFieldText(later->name, "Later");
    m_registry->addDevice(QStringLiteral("zz-later"), later);
    PlayerDevicePtr cam = addToRegistry(QStringLiteral("10.0.0.5"), 0);
    PlayerDevicePtr nvr = addToRegistry(QStringLiteral("10.0.0.20"), 1, QStringLiteral("G"), 3);
    m_tree->onDataChange();

    QCOMPARE(m_tree->itemById(cam->serialId)->text(), QStringLiteral("Front door"));
    m_tree->onUpdateItem(cam);
    QCOMPARE(m_tree->itemById(cam->serialId)->text(), QStringLiteral("Front door"));
    m_tree->onStatusChange();
    QCOMPARE(m_tree->itemById(cam->serialId)->text(), QStringLiteral("Front door"));
    QStandardItem *nvrItem = m_tree->itemById(nvr->serialId);
    QCOMPARE(nvrItem->child(0)->text(), QStringLiteral("CH_01")); // empty name: the display name
    QCOMPARE(nvrItem->child(1)->text(), QStringLiteral("Yard"));
    // The name is also written back to the channel's device object, not just shown in the row.
    QCOMPARE(nvr->channels().at(1).second->channelName, QStringLiteral("Yard"));
    QCOMPARE(nvrItem->child(2)->text(), QStringLiteral("CH_03")); // no record: as made
}

void TestDeviceTree::sortByAddress()
{
    addToRegistry(QStringLiteral("10.0.0.10"), 0);
    addToRegistry(QStringLiteral("CLOUD123"), 2);
    addToRegistry(QStringLiteral("10.0.0.9"), 0);
    PlayerDevicePtr nvr = addToRegistry(QStringLiteral("10.0.0.20"), 1, QStringLiteral("G"), 3);
    m_tree->onDataChange();
    QStandardItem *group = m_tree->itemById(QStringLiteral("G"));

    // The sort acts on the group of the current row, so the group is made current first.
    m_tree->setCurrentIndex(m_tree->model()->index(0, 0));
    m_tree->onGroupAscOrder();
    // "CLOUD123" is not an address and gets the highest key, which puts it last when ascending and
    // first when descending.
    QCOMPARE(childTexts(group),
             QStringList({"dev 10.0.0.9", "dev 10.0.0.10", "dev 10.0.0.20", "dev CLOUD123"}));
    m_tree->onGroupDesOrder();
    QCOMPARE(childTexts(group),
             QStringList({"dev CLOUD123", "dev 10.0.0.20", "dev 10.0.0.10", "dev 10.0.0.9"}));
    // Sorting a group moves its devices only; the NVR's channels stay in channel order even after
    // the descending sort.
    QCOMPARE(childTexts(m_tree->itemById(nvr->serialId)), QStringList({"CH_01", "CH_02", "CH_03"}));

    QCOMPARE(DeviceTree::sortKeyOf(QStringLiteral("10.0.0.9")), 0x0A000009u);
    QCOMPARE(DeviceTree::sortKeyOf(QStringLiteral("10.0.0.256")), 0xFFFFFFFFu);
    QCOMPARE(DeviceTree::sortKeyOf(QStringLiteral("10.0.0")), 0xFFFFFFFFu);

    // No current row: nothing.
    m_tree->setCurrentIndex(QModelIndex());
    m_tree->onGroupAscOrder();
    QCOMPARE(childTexts(group).first(), QStringLiteral("dev CLOUD123"));
}

void TestDeviceTree::filterKeepsContainers()
{
    // Each group gets one plain camera and one device with channels, so the filter has something
    // to hide and something to keep in both.
    addToRegistry(QStringLiteral("10.0.0.5"), 0);
    addToRegistry(QStringLiteral("10.0.0.20"), 1, QStringLiteral("G"), 2);
    addToRegistry(QStringLiteral("10.0.0.30"), 0, QStringLiteral("H"), 2, 1);
    addToRegistry(QStringLiteral("10.0.0.6"), 0, QStringLiteral("H"));
    m_tree->onDataChange();
    // This is the filtered model that the tree shows. Its row counts follow the filter, while
    // itemById() returns items of the source model behind it.
    QAbstractItemModel *view = m_tree->model();

    m_tree->setFilterText(QStringLiteral("no such device"));
    // Groups stay even when nothing in them matches, and so do devices that have channels.
    QCOMPARE(view->rowCount(), 2);
    const QModelIndex g = view->index(0, 0);
    const QModelIndex h = view->index(1, 0);
    QCOMPARE(view->rowCount(g), 1); // the NVR only
    QCOMPARE(view->data(view->index(0, 0, g)).toString(), QStringLiteral("dev 10.0.0.20"));
    QCOMPARE(view->rowCount(h), 1); // the dual-lens camera only

    m_tree->setFilterText(QStringLiteral("10.0.0.6"));
    // The matching camera comes back beside the dual-lens one, which the filter keeps in any case.
    QCOMPARE(view->rowCount(h), 2);
    m_tree->setFilterText(QString());
    QCOMPARE(view->rowCount(g), 2);
}

void TestDeviceTree::updatesKeepTheLayout()
{
    // Every device answer updates the tree: with the channels already in
    // order, an update moves no row, and the tree is not laid out again
    // (a site of hundreds of devices would pay that at every answer).
    for (int i = 1; i <= 20; ++i)
        addToRegistry(QStringLiteral("10.0.1.%1").arg(i), 0);
    PlayerDevicePtr nvr = addToRegistry(QStringLiteral("10.0.0.20"), 1, QStringLiteral("G"), 4);
    PlayerDevicePtr twin = addToRegistry(QStringLiteral("10.0.0.30"), 0, QStringLiteral("G"), 2, 1);
    m_tree->onDataChange();
    // The second call runs on a tree that is already built, so any ordering left over from the
    // first fill is done before the spy starts counting.
    m_tree->onDataChange();
    QStandardItem *nvrItem = m_tree->itemById(nvr->serialId);
    const QStringList channels = childTexts(nvrItem);
    QCOMPARE(channels, QStringList({"CH_01", "CH_02", "CH_03", "CH_04"}));
    const QStringList devices = childTexts(m_tree->itemById(QStringLiteral("G")));

    // Sorting the children of a QStandardItem emits layoutChanged from the source model even if no
    // row ends up elsewhere, so the count shows needless sorts that the texts alone would not.
    QSignalSpy layouts(m_tree->sourceModel(), &QAbstractItemModel::layoutChanged);
    for (int i = 0; i < 10; ++i) {
        m_tree->onDataChange();
        m_tree->onStatusChange();
        m_tree->onUpdateItem(nvr);
        m_tree->onUpdateItem(twin);
    }
    QCOMPARE(layouts.count(), 0);
    QCOMPARE(childTexts(nvrItem), channels);
    QCOMPARE(childTexts(m_tree->itemById(twin->serialId)).size(), 2);
    QCOMPARE(childTexts(m_tree->itemById(QStringLiteral("G"))), devices);
}

void TestDeviceTree::registryChanges()
{
    m_tree->onAddGroupItem(QStringLiteral("Empty"));
    // Adding a group that is already there must not make a second row.
    m_tree->onAddGroupItem(QStringLiteral("Empty"));
    QCOMPARE(m_tree->model()->rowCount(), 1);

    PlayerDevicePtr cam = addToRegistry(QStringLiteral("10.0.0.5"), 0);
    m_tree->onUpdateItem(cam, PlayerDevicePtr()); // not in the tree yet: added
    QVERIFY(m_tree->itemById(cam->serialId));

    // The same id registered again in another group: the row goes.
    PlayerDevicePtr moved = device(cam->serialId, 0);
    moved->groupName = QStringLiteral("Other");
    // The second pointer is the new object for the same id. Its group differs, so the old row is
    // taken out but not put under "Other"; that happens with the single-argument update below,
    // once cam carries the new group.
    m_tree->onUpdateItem(cam, moved);
    QVERIFY(!m_tree->itemById(cam->serialId));
    cam->groupName = QStringLiteral("Other");
    m_tree->onUpdateItem(cam);
    QCOMPARE(m_tree->itemById(cam->serialId)->parent()->text(), QStringLiteral("Other"));

    // Removal by text ignores case and takes the rows below.
    PlayerDevicePtr nvr = addToRegistry(QStringLiteral("10.0.0.20"), 1, QStringLiteral("G"), 2);
    m_tree->onUpdateItem(nvr);
    m_tree->onRemoveItem("DEV 10.0.0.20");
    QVERIFY(!m_tree->itemById(nvr->serialId));
    // The channel must be gone from the lookup by id as well, not only from the view.
    QVERIFY(!m_tree->itemById(nvr->channels().at(0).second->serialId));
    // Empty text and a null pointer name no row, and both have to be accepted without a crash.
    m_tree->onRemoveItem("");
    m_tree->onRemoveItem(static_cast<const char *>(nullptr));

    // Deleting a group takes its devices' rows along. The calls after this one then name a group
    // that never existed and a device whose row is already gone; both must do nothing.
    m_tree->onDelGroupItem(QStringLiteral("Other"));
    QVERIFY(!m_tree->itemById(cam->serialId));
    m_tree->onDelGroupItem(QStringLiteral("Missing"));
    m_tree->onRemoveItem(cam);

    // selectDevice makes the row current; an empty pointer clears it.
    m_tree->onUpdateItem(cam);
    m_tree->selectDevice(cam);
    QCOMPARE(m_tree->itemAt(m_tree->currentIndex()), m_tree->itemById(cam->serialId));
    QCOMPARE(m_tree->devicePtrAt(m_tree->currentIndex()), cam);
    m_tree->selectDevice(PlayerDevicePtr());
    QVERIFY(m_tree->selectionModel()->selectedIndexes().isEmpty());
}

void TestDeviceTree::localTreeListsLocalRegistry()
{
    PlayerDevicePtr remote = addToRegistry(QStringLiteral("10.0.0.5"), 0);
    // Both registries now hold a device with the same serial id. Finding a row by id would
    // therefore not tell which registry was listed; the last check compares the device object
    // itself.
    PlayerDevicePtr local = device(remote->serialId, 0);
    local->groupName = QStringLiteral("G");
    Global::instance()->addLocalDevice(local, false);
    // Kind 0 makes the tree list the local registry. It is set before onDataChange(), which fills
    // the tree.
    m_tree->setRegistryKind(0);
    m_tree->onDataChange();
    QStandardItem *item = m_tree->itemById(local->serialId);
    QVERIFY(item);
    QCOMPARE(m_tree->devicePtrAt(m_tree->model()->index(0, 0, m_tree->model()->index(0, 0))), local);
}

void TestDeviceTree::removeAndAddAgainBuildsNewRows()
{
    PlayerDevicePtr nvr = addToRegistry(QStringLiteral("10.0.0.20"), 1, QStringLiteral("G"), 2);
    m_tree->onUpdateItem(nvr);
    // The id is kept because it is looked up both after the removal and after the rows are built
    // again.
    const QString channelId = nvr->channels().at(0).second->serialId;
    m_tree->onRemoveItem(nvr);
    QVERIFY(!m_tree->itemById(nvr->serialId));
    QVERIFY(!m_tree->itemById(channelId));

    m_tree->onUpdateItem(nvr);
    QStandardItem *item = m_tree->itemById(nvr->serialId);
    QCOMPARE(item->rowCount(), 2);
    // The lookup must lead to the new row. An entry left from before the removal would point to a
    // deleted item.
    QCOMPARE(m_tree->itemById(channelId), item->child(0));

    // A device object that is gone yields no device from its row.
    PlayerDevicePtr temp = addToRegistry(QStringLiteral("10.0.0.7"), 0);
    m_tree->onUpdateItem(temp);
    // The NVR has row 0 of the group, so the camera added after it is row 1.
    const QModelIndex row = m_tree->model()->index(1, 0, m_tree->model()->index(0, 0));
    QCOMPARE(m_tree->devicePtrAt(row), temp);
    // The registry's reference and then the test's own are dropped, which destroys the device. A
    // row that held a shared pointer would keep it alive and the next check would fail, so rows
    // may only refer to their device weakly.
    Global::instance()->removeRemoteDevice(temp);
    temp.reset();
    QVERIFY(!m_tree->devicePtrAt(row));
    m_tree->onStatusChange(); // skips the row without touching the gone device
}

void TestDeviceTree::rightClick()
{
    PlayerDevicePtr cam = addToRegistry(QStringLiteral("10.0.0.5"), 0);
    m_tree->onUpdateItem(cam);
    // A row inside a closed group has no rectangle to click on, so the tree is opened before the
    // positions are read.
    m_tree->expandAll();
    m_tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tree));
    const QModelIndex group = m_tree->model()->index(0, 0);
    const QModelIndex row = m_tree->model()->index(0, 0, group);

    // visualRect() gives viewport coordinates, so the click is sent to the viewport and not to the
    // tree widget.
    QTest::mouseClick(m_tree->viewport(), Qt::RightButton, Qt::NoModifier, m_tree->visualRect(row).center());
    // A right click on a device row selects the row and raises the device's trace count by one.
    QCOMPARE(cam->traceCount.load(), 1);
    QCOMPARE(m_tree->currentIndex(), row);

    // On a group row and on empty space the press is swallowed.
    QTest::mouseClick(m_tree->viewport(), Qt::RightButton, Qt::NoModifier, m_tree->visualRect(group).center());
    QTest::mouseClick(m_tree->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(100, 380));
    // Neither click may move the current row away from the camera or count as another trace.
    QCOMPARE(m_tree->currentIndex(), row);
    QCOMPARE(cam->traceCount.load(), 1);
}

QTEST_MAIN(TestDeviceTree)
#include "tst_gui_devicetree.moc"
