// The device tree's model without a network: items, keys and nodes, the
// state icons and colours that follow the device records, and the search.

#include "deviceregistry.h"
#include "devicetreenode.h"
#include "devinfo.h"
#include "global.h"
#include "playerdevice.h"
#include "mainviewdevicelist.h"
#include "mainviewptzwidget.h"
#include "ptzpresetwidget.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include "testnet.h"

namespace {

// Allocates a record, fills it and registers it. If addDevice returns anything but 0 the record is
// deleted here and null comes back. After a successful add the tests only borrow the pointer: none
// of them deletes it.
DRV_DEV_INFO *makeRecord(DeviceRegistry *registry, const char *devId, int kind, const char *group, const char *name)
{
    auto *r = new DRV_DEV_INFO;
    // The reset comes before the fields are filled: the tests set just the fields they need and
    // leave the others at whatever reset gives them.
    r->reset();
    r->kind = kind;
    setFieldText(r->devId, devId);
    setFieldText(r->groupName, group);
    setFieldText(r->name, name);
    // The key is computed from the record itself, so the fields have to be in place before this
    // call.
    if (registry->addDevice(deviceKey(r), r) != 0) {
        delete r;
        return nullptr;
    }
    return r;
}

// Looks up the record of one channel by the key made from its parent and its number. Channels
// count from 1. The return code of findDevice is dropped, so r stays null unless the lookup writes
// to it.
DRV_DEV_INFO *channelOf(DeviceRegistry *registry, DRV_DEV_INFO *parent, int n)
{
    DRV_DEV_INFO *r = nullptr;
    registry->findDevice(channelKey(parent, n), &r);
    return r;
}

// Counts how often the view measures an item.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Counted before the base class does the real measuring, so the view gets its usual sizes
        // and the count is the sole difference.
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint is const in the base class and still has to count.
    mutable int measured = 0;
};

// True when the column is as wide as its widest shown item.
bool fitsContents(QTreeView *view)
{
    // The present width is kept first, because the next call overwrites it with the width the
    // contents ask for.
    const int width = view->columnWidth(0);
    view->resizeColumnToContents(0);
    const int wanted = view->columnWidth(0);
    // Putting the old width back matters because callers poll this function with QTRY_VERIFY. If
    // the fitted width stayed, the second poll would succeed through the helper's own resize
    // instead of the tree's.
    view->setColumnWidth(0, width); // measured only
    // A column of width 0 does not count as fitting, even if the contents asked for 0.
    return width > 0 && wanted == width;
}

} // namespace

// Qt Test runs init before and cleanup after each test function, and again for each data row, so
// no records or items pass from one row to the next. Tests put records into the registry, build
// the tree, change record fields and then call an update method to see the item follow.
class TestGuiDeviceTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void itemsAndKeys();
    void stateIcons_data();
    void stateIcons();
    void nvrOfflineTurnsChannelsOffline();
    void dualLensChannels();
    void searchIsCaseSensitiveAndEndsOnTheLastGroup();
    void hostileNamesAndCounts();
    void manyDevicesChangeWithoutRemeasuringTheTree();
    void platformPermissions_data();
    void platformPermissions();
    void platformPtzTabs();

private:
    void startCore(int loginType);
    // Null until the test has created m_tree, which it does itself once its records are
    // registered.
    MainviewDeviceList *tree() const { return m_tree.get(); }
    // Goes through the global pointer, so it can be used only between startCore and cleanup.
    DeviceRegistry *registry() const { return g_sdkCore->registry(); }

    // Declared in the order they are built: the owner is handed to the core, and the tree works on
    // the core's registry. Members are destroyed in reverse, so the tree would go first even
    // without cleanup.
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<MainviewDeviceList> m_tree;
};

// Builds a core for the given login type with the groups "Default" and "Yard". It tears down the
// running core first, so a test can call it again after init to change the login type. Records and
// tree items from before that call are gone.
void TestGuiDeviceTree::startCore(int loginType)
{
    cleanup();
    m_owner = std::make_unique<QObject>();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(loginType), 0);
    m_core->registry()->setSession("admin", loginType);
    // Published only after init and setSession have run, so code that reaches the core through the
    // global finds it ready.
    g_sdkCore = m_core.get();
    DeviceGroupRecord group{};
    for (const char *name : {"Default", "Yard"}) {
        // One record is reused for both groups, so it is cleared on each turn and nothing of
        // "Default" can remain behind "Yard".
        std::memset(&group, 0, sizeof group);
        // qstrncpy ends the text with a null byte even when it has to cut it.
        qstrncpy(group.name, name, sizeof group.name);
        m_core->registry()->addGroup(group);
    }
}

// Login type 0 is the starting point; tests that need type 1 call startCore again.
void TestGuiDeviceTree::init()
{
    startCore(0);
}

// Takes things down in reverse order of use: the tree while core and registry still exist, then
// the global pointer, then the core, and the owner last. It can run twice in a row, as it does
// when startCore follows init, because resetting an empty pointer does nothing and uninit is
// guarded.
void TestGuiDeviceTree::cleanup()
{
    m_tree.reset();
    g_sdkCore = nullptr;
    if (m_core)
        m_core->uninit();
    m_core.reset();
    m_owner.reset();
}

// Follows one camera and one 12-channel NVR through creation, repeated adds, a rename and removal,
// checking the return codes along with the items.
void TestGuiDeviceTree::itemsAndKeys()
{
    DRV_DEV_INFO *cam = makeRecord(registry(), testAddress("127.0.0.11"), DeviceKindIpc, "Default", "Gate");
    DRV_DEV_INFO *nvr = makeRecord(registry(), testAddress("127.0.0.15"), DeviceKindNvr, "Default", "Recorder");
    // The count has to be set before addNvrChannels, which takes nothing but the NVR and so has to
    // learn the number of channels from it.
    nvr->channelCount = 12;
    QCOMPARE(registry()->addNvrChannels(nvr), 0);
    // Built after the records are registered: the tree picks them up by itself, as the two rows
    // below "Default" show without any call to addDeviceItem.
    m_tree = std::make_unique<MainviewDeviceList>();

    QStandardItem *root = tree()->rootItem();
    QCOMPARE(root->text(), QStringLiteral("Device List"));
    QCOMPARE(MainviewDeviceList::iconName(root), QStringLiteral("icnService.png"));
    QStandardItem *group = tree()->groupItem(QStringLiteral("Default"));
    QVERIFY(group);
    QCOMPARE(MainviewDeviceList::iconName(group), QStringLiteral("icnGroup.png"));
    // The item carries its node as an integer holding the pointer, so it is read back through
    // quintptr before the cast.
    const auto *node = reinterpret_cast<DeviceTreeNode *>(quintptr(group->data(kDeviceTreeNodeRole).toULongLong()));
    QCOMPARE(node->kind, int(DeviceTreeNode::Group));
    // Two rows are the camera and the NVR. Channels hang below the NVR's item and never count as
    // rows of the group.
    QCOMPARE(group->rowCount(), 2);
    QCOMPARE(MainviewDeviceList::iconName(tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15")))), QStringLiteral("icnNvrDev.png"));

    // A second add changes nothing; a device of a group without item is refused.
    QCOMPARE(tree()->addDeviceItem(cam), 0);
    QCOMPARE(group->rowCount(), 2);
    DRV_DEV_INFO *lost = makeRecord(registry(), testAddress("127.0.0.30"), DeviceKindIpc, "Nowhere", "Lost");
    QCOMPARE(tree()->addDeviceItem(lost), -2);
    // The two refusals can be told apart: -1 for an empty name, -2 for a group that already has an
    // item.
    QCOMPARE(tree()->addGroupItem(QString()), -1);
    QCOMPARE(tree()->addGroupItem(QStringLiteral("Default")), -2);

    // Channels: keyed "<devId>-CH-<n>", an NVR stays collapsed; the NVR
    // contributes its channels to getAllDevices, the empty group nothing.
    tree()->addNvrChannelItems(nvr);
    QCOMPARE(tree()->getChannelItemCount(nvr), 12);
    QStandardItem *ch12 = tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15-CH-12")));
    QVERIFY(ch12);
    QCOMPARE(MainviewDeviceList::iconName(ch12), QStringLiteral("icnOffline.png"));
    QVERIFY(!tree()->treeView()->isExpanded(tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15")))->index()));
    const QList<DRV_DEV_INFO *> all = tree()->getAllDevices();
    // 13 is the one camera plus the 12 channels. The NVR itself is left out, and so is the refused
    // device, which has no item.
    QCOMPARE(all.size(), 13);
    QVERIFY(all.contains(cam) && !all.contains(nvr));

    // A renamed channel shows its new name under its channel key.
    setFieldText(channelOf(registry(), nvr, 10)->name, "Dock");
    // The record is changed first and the item second: the call receives only the record and takes
    // the new name from it.
    QCOMPARE(tree()->updateDeviceItemName(channelOf(registry(), nvr, 10)), 0);
    QCOMPARE(tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15-CH-10")))->text(), QStringLiteral("Dock"));
    QCOMPARE(tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15-CH-10")))->toolTip(), QStringLiteral("Dock"));

    QCOMPARE(tree()->removeDeviceItem(nvr), 0);
    // Removing the NVR's item takes its channel items along; no separate call for the channels is
    // needed.
    QVERIFY(!tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15-CH-3"))));
    QCOMPARE(group->rowCount(), 1);
    // With the item gone a second removal reports -3 and changes nothing, so only the camera is
    // left in the next check.
    QCOMPARE(tree()->removeDeviceItem(nvr), -3);
    QCOMPARE(tree()->getAllDevices(), QList<DRV_DEV_INFO *>{cam});
}

// Each row is one combination of record fields with the icon and text colour it must give. Online
// is 0 for offline, 1 for online and 2 for a wrong password.
void TestGuiDeviceTree::stateIcons_data()
{
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("online");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("record");
    QTest::addColumn<bool>("dormant");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("red");
    QTest::newRow("offline") << 0 << 0 << false << false << false << false << "icnOffline.png" << false;
    QTest::newRow("online") << 0 << 1 << false << false << false << false << "icnOnline.png" << false;
    QTest::newRow("wrong password") << 0 << 2 << false << false << false << false << "icnErrPwCamera.png" << false;
    // Preview and recording flags count only while a stream has a viewer. Both are set here, yet
    // the plain online icon stays and the text is not red.
    QTest::newRow("flags without viewer") << 0 << 1 << false << true << true << false << "icnOnline.png" << false;
    QTest::newRow("previewing") << 0 << 1 << true << true << false << false << "icnPlay.png" << false;
    // The red text belongs to recording: this row and the next one have it, while previewing alone
    // does not.
    QTest::newRow("recording") << 0 << 1 << true << false << true << false << "icnRecord.png" << true;
    QTest::newRow("previewing and recording") << 0 << 1 << true << true << true << false << "icnPlayRecord.png" << true;
    // Dormancy outranks the rest. Preview and recording are both on with a viewer, yet the
    // dormancy icon wins and the text is not red.
    QTest::newRow("4G dormant") << 1 << 1 << true << true << true << true << "icn4gDormancy.png" << false;
    QTest::newRow("4G dormant, no viewer") << 1 << 1 << false << false << false << true << "icn4gDormancy.png" << false;
    // The same dormant fields under login type 0 have no effect, so the icon is the ordinary
    // online one.
    QTest::newRow("4G but local log-in") << 0 << 1 << false << false << false << true << "icnOnline.png" << false;
}

void TestGuiDeviceTree::stateIcons()
{
    QFETCH(int, loginType);
    QFETCH(int, online);
    QFETCH(bool, viewer);
    QFETCH(bool, preview);
    QFETCH(bool, record);
    QFETCH(bool, dormant);
    QFETCH(QString, icon);
    QFETCH(bool, red);
    // Replaces the core from init, which always has login type 0, before any record of this row is
    // made.
    startCore(loginType);
    DRV_DEV_INFO *cam = makeRecord(registry(), testAddress("127.0.0.11"), loginType == 1 ? DeviceKindPlatformCamera : DeviceKindIpc,
                                   "Default", "Gate");
    m_tree = std::make_unique<MainviewDeviceList>();
    cam->online = online;
    // Only its address is used: it stands in the viewer list as an entry, and an entry is all the
    // "has a viewer" case needs.
    int viewerMark = 0;
    if (viewer)
        cam->streams[1].viewers.append(&viewerMark);
    cam->streams[1].previewing = preview;
    // Recording is flagged on stream 0 while viewer and preview sit on stream 1, so the combined
    // icon has to draw on both streams.
    cam->streams[0].scheduleRecording = record;
    // The three fields are set together; the dormant rows depend on this combination.
    if (dormant) {
        cam->netWorkMode = 2;
        cam->devSubType = 3;
        cam->remind = 1;
    }
    // Changing the record alone does not touch the item. This call brings icon and colour in line
    // with the fields set above.
    QCOMPARE(tree()->updateDeviceItem(cam), 0);
    QStandardItem *item = tree()->deviceItem(testAddress(QStringLiteral("127.0.0.11")));
    QCOMPARE(MainviewDeviceList::iconName(item), icon);
    QCOMPARE(item->foreground().color() == Qt::red, red);
    // The list holds the address of a local variable, so it is emptied before that variable goes
    // out of scope.
    cam->streams[1].viewers.clear();

    QCOMPARE(tree()->updateDeviceItem(nullptr), -1);
    // A video server keeps its first icon.
    DRV_DEV_INFO *dvs = makeRecord(registry(), testAddress("127.0.0.20"), DeviceKindVideoServer, "Default", "Server");
    // This record was registered after the tree was built, so its item has to be added by hand.
    tree()->addDeviceItem(dvs);
    dvs->online = 1;
    // The server is online by now, but the update is refused with -2 and the icon from the item's
    // creation stays.
    QCOMPARE(tree()->updateDeviceItem(dvs), -2);
    QCOMPARE(MainviewDeviceList::iconName(tree()->deviceItem(testAddress(QStringLiteral("127.0.0.20")))), QStringLiteral("icnOffline.png"));
}

// Brings four channels online, then drops only the NVR and checks that icons and channel records
// both follow from one update of the parent.
void TestGuiDeviceTree::nvrOfflineTurnsChannelsOffline()
{
    DRV_DEV_INFO *nvr = makeRecord(registry(), testAddress("127.0.0.15"), DeviceKindNvr, "Default", "Recorder");
    nvr->channelCount = 4;
    // The channel records must exist before the tree is given their items and before channelOf can
    // find them below.
    registry()->addNvrChannels(nvr);
    m_tree = std::make_unique<MainviewDeviceList>();
    tree()->addNvrChannelItems(nvr);
    nvr->online = 1;
    // The states are characters, '0' or '1', not numbers, one per channel. The array counts from 0
    // and the channels from 1, so channel 4 is entry 3.
    std::memset(nvr->channelOnline, '1', 4);
    for (int n = 1; n <= 4; ++n)
        channelOf(registry(), nvr, n)->online = 1;
    QCOMPARE(tree()->updateNvrChannelItems(nvr), 0);
    QCOMPARE(MainviewDeviceList::iconName(tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15-CH-4")))), QStringLiteral("icnOnline.png"));

    nvr->online = 0;
    // Only the NVR is passed in. The loop below finds the channel items offline and the channel
    // records themselves set to 0, so the update writes to the records as well as to the tree.
    QCOMPARE(tree()->updateDeviceItem(nvr), 0);
    // The offline NVR shows the same icon it gets on creation; its state is seen on its channels.
    QCOMPARE(MainviewDeviceList::iconName(tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15")))), QStringLiteral("icnNvrDev.png"));
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(MainviewDeviceList::iconName(tree()->deviceItem(channelKey(nvr, n))), QStringLiteral("icnOffline.png"));
        QCOMPARE(channelOf(registry(), nvr, n)->online, 0);
    }
    // The NVR's own state array is brought back to '0' too, so it cannot disagree with the channel
    // records.
    QCOMPARE(nvr->channelOnline[0], '0');

    // Wrong password on the NVR: its channels show the camera's icon for it.
    nvr->online = 2;
    QCOMPARE(tree()->updateNvrChannelItems(nvr), 0);
    QCOMPARE(MainviewDeviceList::iconName(tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15-CH-1")))), QStringLiteral("icnErrPwCamera.png"));
    // A channel's record is no parent with channels of its own and is refused with -2.
    QCOMPARE(tree()->updateNvrChannelItems(channelOf(registry(), nvr, 1)), -2);
}

// A camera with feature 1 and two channels gets child items the way an NVR does, but with its own
// set of icons and expanded from the start.
void TestGuiDeviceTree::dualLensChannels()
{
    DRV_DEV_INFO *twin = makeRecord(registry(), testAddress("127.0.0.13"), DeviceKindIpc, "Default", "Twin");
    twin->feature = 1;
    twin->channelCount = 2;
    registry()->addNvrChannels(twin);
    m_tree = std::make_unique<MainviewDeviceList>();
    tree()->addNvrChannelItems(twin);
    QStandardItem *parent = tree()->deviceItem(testAddress(QStringLiteral("127.0.0.13")));
    QCOMPARE(MainviewDeviceList::iconName(parent), QStringLiteral("icnGunBall.png"));
    QVERIFY(tree()->treeView()->isExpanded(parent->index()));
    QCOMPARE(MainviewDeviceList::iconName(parent->child(0)), QStringLiteral("icnGunOffline.png"));
    QCOMPARE(MainviewDeviceList::iconName(parent->child(1)), QStringLiteral("icnBallOffline.png"));

    // Channel 2 is child(1) of the parent item, since channels count from 1 and rows from 0.
    DRV_DEV_INFO *ball = channelOf(registry(), twin, 2);
    ball->online = 1;
    int viewerMark = 0;
    // Viewer and preview are on stream 0 here, on stream 1 in stateIcons. Either stream is enough
    // for the playing icon.
    ball->streams[0].viewers.append(&viewerMark);
    ball->streams[0].previewing = 1;
    QCOMPARE(tree()->updateDeviceItem(ball), 0);
    QCOMPARE(MainviewDeviceList::iconName(parent->child(1)), QStringLiteral("icnBallPlay.png"));
    ball->streams[0].viewers.clear();
    twin->online = 2;
    // The parent has its own icon for a wrong password, separate from those of its two children.
    QCOMPARE(tree()->updateDeviceItem(twin), 0);
    QCOMPARE(MainviewDeviceList::iconName(parent), QStringLiteral("icnGunBallErrPw.png"));
}

// Setting the search text moves the current index at once. With several hits the last one in tree
// order wins, so the tests read the result from currentIndex.
void TestGuiDeviceTree::searchIsCaseSensitiveAndEndsOnTheLastGroup()
{
    makeRecord(registry(), testAddress("127.0.0.11"), DeviceKindIpc, "Default", "Gate North");
    makeRecord(registry(), testAddress("127.0.0.12"), DeviceKindIpc, "Yard", "Gate South");
    DRV_DEV_INFO *nvr = makeRecord(registry(), testAddress("127.0.0.15"), DeviceKindNvr, "Default", "Recorder");
    nvr->channelCount = 2;
    registry()->addNvrChannels(nvr);
    // Named before the tree exists, so the channel's item has this text from the start.
    setFieldText(channelOf(registry(), nvr, 2)->name, "Loading bay");
    m_tree = std::make_unique<MainviewDeviceList>();
    tree()->addNvrChannelItems(nvr);
    QTreeView *view = tree()->treeView();

    // Matches "Gate North" in "Default" and "Gate South" in "Yard"; the hit in the later group
    // ends up current.
    tree()->searchEdit()->setText(QStringLiteral("Gate"));
    QCOMPARE(view->currentIndex(), tree()->deviceItem(testAddress(QStringLiteral("127.0.0.12")))->index());
    // Without this the hit for "Gate" would still be current, and a search that finds nothing
    // could not be told from one that does.
    view->setCurrentIndex(QModelIndex());
    tree()->searchEdit()->setText(QStringLiteral("gate"));
    QVERIFY(!view->currentIndex().isValid());
    // The text may stand anywhere in the name, and channels below an NVR are searched too: "bay"
    // finds "Loading bay".
    tree()->searchEdit()->setText(QStringLiteral("bay"));
    QCOMPARE(view->currentIndex(), tree()->deviceItem(testAddress(QStringLiteral("127.0.0.15-CH-2")))->index());
}

void TestGuiDeviceTree::hostileNamesAndCounts()
{
    // A name longer than the node's field is cut to 127 bytes; a channel
    // count beyond the records never walks past them.
    DRV_DEV_INFO *cam = makeRecord(registry(), testAddress("127.0.0.11"), DeviceKindIpc, "Default", "x");
    setFieldText(cam->name, QByteArray(250, 'n'));
    DRV_DEV_INFO *nvr = makeRecord(registry(), testAddress("127.0.0.15"), DeviceKindNvr, "Default", "Recorder");
    nvr->channelCount = 2;
    registry()->addNvrChannels(nvr);
    m_tree = std::make_unique<MainviewDeviceList>();
    const auto *node = reinterpret_cast<DeviceTreeNode *>(
        quintptr(tree()->deviceItem(testAddress(QStringLiteral("127.0.0.11")))->data(kDeviceTreeNodeRole).toULongLong()));
    // qstrlen counts up to the null byte, so 127 also shows that the cut name is still terminated.
    QCOMPARE(qstrlen(node->name), 127u);
    // Two channel records exist while the count claims 100000. Items must come from records that
    // are found, which leaves 2.
    nvr->channelCount = 100000;
    tree()->addNvrChannelItems(nvr);
    QCOMPARE(tree()->getChannelItemCount(nvr), 2);
    nvr->online = 0;
    QCOMPARE(tree()->updateDeviceItem(nvr), 0);
    // A negative count must act like no channels at all: the update still returns 0, and so does
    // the removal after it.
    nvr->channelCount = -4;
    QCOMPARE(tree()->updateNvrChannelItems(nvr), 0);
    QCOMPARE(tree()->removeDeviceItem(nvr), 0);
}

void TestGuiDeviceTree::manyDevicesChangeWithoutRemeasuringTheTree()
{
    // A site's worth of cameras log in at once: each state change must not
    // measure every row of the tree again (that made a start with hundreds
    // of devices stall the window for seconds), and the column still fits
    // its widest item.
    constexpr int kCameras = 200;
    QList<DRV_DEV_INFO *> cameras;
    for (int i = 0; i < kCameras; ++i) {
        const QByteArray address = testAddress("127.0.90." + QByteArray::number(i + 1));
        cameras << makeRecord(registry(), address.constData(), DeviceKindIpc, "Default", address.constData());
    }
    m_tree = std::make_unique<MainviewDeviceList>();
    tree()->resize(240, 600);
    tree()->show();
    // The width of the column is checked on a real window, so the test waits until it is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(tree()));
    QTreeView *view = tree()->treeView();
    // The first fit has to be over before the counting delegate goes in, or the measuring done at
    // start would count against the updates.
    QTRY_VERIFY(fitsContents(view));
    // Allows 10 × 200 = 2000 measurements for all changes together. Measuring every row on every
    // change would take 200 × 200 = 40000. The delegate lives on the stack, and the view does not
    // take ownership of it.
    CountingDelegate delegate;
    view->setItemDelegate(&delegate);

    // One log-in event after another, each in its own pass of the loop.
    for (DRV_DEV_INFO *camera : qAsConst(cameras)) {
        camera->online = 1;
        QCOMPARE(tree()->updateDeviceItem(camera), 0);
        // Handles pending work after every single change. Without it all 200 changes would fall
        // into one pass, and work repeated per change would go unnoticed.
        QCoreApplication::processEvents();
    }
    QCOMPARE(MainviewDeviceList::iconName(tree()->deviceItem(testAddress(QStringLiteral("127.0.90.200")))),
             QStringLiteral("icnOnline.png"));
    // A few measurements per change and one fit of the column, not one
    // measurement of every row per change (40000 here).
    QVERIFY2(delegate.measured < 10 * kCameras, qPrintable(QString::number(delegate.measured)));

    // A longer name widens the column; a collapsed group narrows it.
    const int narrow = view->columnWidth(0);
    // Longer than any address used as a name, so this one item now sets the width of the column.
    setFieldText(cameras[7]->name, "Loading bay, north gate, second floor camera");
    QCOMPARE(tree()->updateDeviceItemName(cameras[7]), 0);
    QTRY_VERIFY(fitsContents(view));
    QVERIFY(view->columnWidth(0) > narrow);
    view->collapse(tree()->groupItem(QStringLiteral("Default"))->index());
    QTRY_VERIFY(fitsContents(view));
    // With the group collapsed its 200 rows no longer count, so the column gets narrower than it
    // was before the rename.
    QVERIFY(view->columnWidth(0) < narrow);
    // Taken out before the local delegate is destroyed, since the view outlives this function.
    view->setItemDelegate(nullptr);
}

// The permissions are a comma-separated list of codes: 001 allows the preview and 005 steering. A
// binder of 1 allows both even with an empty list.
void TestGuiDeviceTree::platformPermissions_data()
{
    QTest::addColumn<QByteArray>("permissions");
    QTest::addColumn<int>("binder");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("steer");
    QTest::newRow("both codes") << QByteArray("001,005") << 0 << true << true;
    QTest::newRow("preview only") << QByteArray("001") << 0 << true << false;
    QTest::newRow("neither") << QByteArray("002") << 0 << false << false;
    QTest::newRow("owner") << QByteArray() << 1 << true << true;
}

void TestGuiDeviceTree::platformPermissions()
{
    QFETCH(QByteArray, permissions);
    QFETCH(int, binder);
    QFETCH(bool, preview);
    QFETCH(bool, steer);
    startCore(1);
    DRV_DEV_INFO *cam = makeRecord(registry(), "100200300011", DeviceKindPlatformCamera, "Default", "Gate");
    setFieldText(cam->sharePermissions, permissions);
    cam->isBinder = binder;
    m_tree = std::make_unique<MainviewDeviceList>();
    // Messages are answered by this lambda, which returns 1 whatever the text.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    // The records are static and outlast a data row. Without clearing them, the refusal from
    // "neither" would still be listed in "owner", which expects none.
    QNvrWebMessageBox::clearTestRecords();
    QCOMPARE(tree()->openDevicePreview(tree(), cam), preview ? 0 : -1);
    QCOMPARE(QNvrWebMessageBox::testQuestions().contains(QStringLiteral("No video preview permission")), !preview);

    // The PTZ right is checked for whichever device is selected when a
    // command is sent, not only when the panel opened.
    tree()->ptzWidget()->setDeviceSource([cam](DRV_DEV_INFO **out) {
        *out = cam;
        return 0;
    });
    // Starts as null so that the last comparison can tell a refused call, which must leave it
    // null, from one that delivers the camera.
    DRV_DEV_INFO *selected = nullptr;
    QCOMPARE(tree()->ptzWidget()->getSelectedDevice(&selected), steer ? 0 : -3);
    QCOMPARE(selected, steer ? cam : nullptr);
    // The responder is static as well, so it would otherwise stay in place for later tests.
    QNvrWebMessageBox::clearTestResponder();
}

// The orbit and cruise buttons depend on what the remote device can do, so they are hidden at
// first and appear once a device with that ability is known.
void TestGuiDeviceTree::platformPtzTabs()
{
    startCore(1);
    DRV_DEV_INFO *cam = makeRecord(registry(), "100200300011", DeviceKindPlatformCamera, "Default", "Gate");
    cam->isBinder = 1;
    // The same serial as the player's below; it is what ties the tree's record to the remote
    // device.
    setFieldText(cam->serialId, "HX1C20A0000011");
    m_tree = std::make_unique<MainviewDeviceList>();
    MainviewPTZWidget *panel = tree()->ptzWidget();
    // The panel itself need not be on screen: isVisibleTo tells whether a button would show if the
    // panel did, where isVisible would also depend on the window.
    QVERIFY(!panel->m_btnOrbit->isVisibleTo(panel) && !panel->m_btnCruise->isVisibleTo(panel));
    panel->setDeviceSource([cam](DRV_DEV_INFO **out) {
        *out = cam;
        return 0;
    });
    auto player = std::make_shared<PlayerDevice>();
    player->serialId = QStringLiteral("HX1C20A0000011");
    player->setAbilityText(QStringLiteral("stream_on_hrx,Ptz_Orbit_Locus_Locate"));
    Global::instance()->addRemoteDevice(player, false);
    // Called after the device source and the player are both in place, so the page decides about
    // its buttons with the ability text at hand.
    panel->showPresetPage();
    QVERIFY(panel->m_btnOrbit->isVisibleTo(panel) && panel->m_btnCruise->isVisibleTo(panel));
    QVERIFY(panel->m_btnAdvanced->isVisibleTo(panel));
    QVERIFY(!panel->presetPage()->m_btnPresetWatch->isVisibleTo(panel->presetPage()));
    // Global::instance() outlives the test, so the player is taken out again.
    Global::instance()->removeRemoteDevice(player);
}

QTEST_MAIN(TestGuiDeviceTree)
#include "tst_gui_devicetree.moc"
