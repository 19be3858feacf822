// The device tree's context menus as real widgets: which entries each item
// offers by log-in type and factory mode, and the renames and the delete
// against the real database file.

#include "deviceregistry.h"
#include "devicetreenode.h"
#include "devinfo.h"
#include "livefolder.h"
#include "mainviewdevicelist.h"
#include "pavolenevent.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <tessaro.h>

#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <cstring>
#include <memory>
#include "testnet.h"

namespace {

// Stands in for the main window: the renamed or deleted records it was sent.
class EventLog : public QObject
{
public:
    // The text fields are copies, so an entry can be checked after the event and its record are
    // gone. The data pointer is kept for comparing addresses and is not followed.
    struct Entry {
        int type = 0;
        QString devId;
        QByteArray name;
        int channel = 0;
        const void *data = nullptr;
    };
    QList<Entry> entries;

    // Catches the two record events at delivery and reports them handled. Other events go on to
    // QObject, which needs them for its own work, such as deferred deletion.
    bool event(QEvent *e) override
    {
        const int type = int(e->type());
        if (type != PE_DevicesDeleted && type != PE_DevicesEdited)
            return QObject::event(e);
        auto *pe = static_cast<PavolenEvent *>(e);
        // The cast holds only because the type test above let nothing but deleted and edited
        // events through. Both are taken to carry a device record as their data.
        const auto *record = static_cast<const DRV_DEV_INFO *>(pe->data());
        entries.append({type, QString::fromUtf8(fieldText(record->devId)), fieldText(record->name), record->channel,
                        pe->data()});
        return true;
    }
};

// Lists captions in menu order, so comparing against an expected list checks the sequence of the
// entries as well as their presence. Hidden actions still belong to the menu and have to be
// skipped here.
QStringList visibleCaptions(const QMenu *menu)
{
    QStringList out;
    for (const QAction *action : menu->actions()) {
        if (action->isVisible())
            out << action->text();
    }
    return out;
}

} // namespace

class TestGuiDeviceMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void menus_data();
    void menus();
    void dualLensRemoteEntryComesBack();
    void renameDevice_data();
    void renameDevice();
    void renameChannelIsStoredLocally();
    void deleteDevice();

private:
    void start(int loginType, int modeFlags = 0);
    DRV_DEV_INFO *addDevice(const char *devId, int kind, const char *name, bool store = true);
    void select(DRV_DEV_INFO *record);
    // The last argument is the tree's slot behind a rename entry. Calling it directly leaves the
    // popup menu out of the test.
    void typeName(DRV_DEV_INFO *record, const QString &text, void (MainviewDeviceList::*open)());
    DRV_DEV_INFO *withChannels(DRV_DEV_INFO *record, int count, bool dual);
    void makeTree();
    QByteArray storedName(const char *devId, QByteArray *recent = nullptr) const;
    DeviceRegistry *registry() const { return m_core->registry(); }

    // Declared in the order start() fills them. Members are destroyed in reverse, so the tree goes
    // before the core and the folder goes last, as in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<EventLog> m_events;
    std::unique_ptr<MainviewDeviceList> m_tree;
};

void TestGuiDeviceMenu::initTestCase()
{
    // An application-wide setting, so doing it once covers every test and data row.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
}

// Builds a fresh environment for one test or data row. The folder and the mode flags are set
// before the core is initialised, and devices and tree come later, through addDevice() and
// makeTree(). The caller gives login type 0 for the LAN rows and 1 for the platform rows.
void TestGuiDeviceMenu::start(int loginType, int modeFlags)
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(useLiveFolder(m_dir->path()));
    QCOMPARE(setSysConfigNoSave(CfgModeFlags, &modeFlags), 0);
    m_owner = std::make_unique<QObject>();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(loginType), 0);
    // The same user name is used for saving the group below and for reading rows in storedName();
    // the three have to agree.
    registry()->setSession("admin", loginType);
    // The global holds a plain pointer while m_core keeps ownership, so cleanup() must clear it
    // before the core is destroyed.
    g_sdkCore = m_core.get();
    m_events = std::make_unique<EventLog>();
    SdkCore::setEventReceiver(m_events.get());
    // The group goes into both the database and the registry. Its name must match the groupName
    // that addDevice() writes and the one menus() looks up.
    DeviceGroupRecord group{};
    qstrncpy(group.name, "Default", sizeof group.name);
    QCOMPARE(cms_db_saveDeviceGroup("admin", &group, 1), 0);
    registry()->addGroup(group);
}

// Qt Test runs this after each test and each data row, also after a failed check. Users are taken
// down before what they use: the tree first, then the event receiver, the core and finally the
// folder with the database.
void TestGuiDeviceMenu::cleanup()
{
    // The hook in deleteDevice() refers to local variables of that test. If a check there fails,
    // the test returns before removing the hook itself, so it has to be dropped here.
    MainviewDeviceList::setMessageHook({});
    m_tree.reset();
    SdkCore::setEventReceiver(nullptr);
    m_events.reset();
    g_sdkCore = nullptr;
    // The core is missing when start() stopped at one of its earlier checks.
    if (m_core)
        m_core->uninit();
    m_core.reset();
    m_owner.reset();
    m_dir.reset();
}

// Returns the record once the registry has accepted it, after which the test no longer deletes it;
// a refused record is freed here and null comes back. With store false the device is in the
// registry but has no database row, which is how renameDevice() provokes a refused rename.
DRV_DEV_INFO *TestGuiDeviceMenu::addDevice(const char *devId, int kind, const char *name, bool store)
{
    auto *r = new DRV_DEV_INFO;
    r->reset();
    r->kind = kind;
    setFieldText(r->devId, devId);
    // Derived from the address, so devices with different addresses get different serials.
    setFieldText(r->serialId, QByteArray("SN-") + devId);
    setFieldText(r->groupName, "Default");
    setFieldText(r->name, name);
    // A marker value: renameDevice() reads it back to see that a rename leaves the other columns
    // alone.
    setFieldText(r->recentPlayText, "7:3");
    // The key is computed from the record, so the identifying fields must be filled in before this
    // call.
    if (registry()->addDevice(deviceKey(r), r) != 0) {
        delete r;
        return nullptr;
    }
    if (store)
        registry()->saveDevices(&r, 1);
    return r;
}

// Makes the item current, since the menu slots take no argument and work on the current item. A
// channel record is found through its device's address plus its channel number, a device record
// through its own key.
void TestGuiDeviceMenu::select(DRV_DEV_INFO *record)
{
    const QString key = record->channel > 0 ? channelKey(QString::fromUtf8(record->devId), record->channel)
                                            : deviceKey(record);
    QStandardItem *item = m_tree->deviceItem(key);
    QVERIFY(item);
    m_tree->treeView()->setCurrentIndex(item->index());
}

// Performs a whole inline rename: select the item, open the editor, replace the text, press Return
// and wait for the editor to go. An empty text leaves the field blank when Return is pressed.
void TestGuiDeviceMenu::typeName(DRV_DEV_INFO *record, const QString &text, void (MainviewDeviceList::*open)())
{
    // The editor can get keyboard focus only in an active window, and the focus check further down
    // would otherwise time out.
    QApplication::setActiveWindow(m_tree.get());
    QVERIFY(QTest::qWaitForWindowActive(m_tree.get()));
    select(record);
    // Taken before the editor opens, because the editor is looked up by this index. It is a plain
    // index, valid only while the model's rows stay in place.
    const QModelIndex index = m_tree->treeView()->currentIndex();
    (m_tree.get()->*open)();
    auto *edit = qobject_cast<QLineEdit *>(m_tree->treeView()->indexWidget(index));
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), 16);
    QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), 5000);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Inserted in one go rather than as key clicks, since characters such as U+6C34 have no key to
    // click. The 16-character limit checked above still applies to inserted text.
    edit->insert(text);
    QTest::keyClick(edit, Qt::Key_Return);
    // The editor may be removed only after the event loop has run again, hence a wait instead of a
    // single check.
    QTRY_VERIFY_WITH_TIMEOUT(!m_tree->treeView()->indexWidget(index), 5000);
}

// Reads the name back from the database, not from the registry, so it shows what was really
// written. An empty result means that no row has this address, while a failed read gives a text
// that no expected name equals. The recent value is written only when a row matches.
QByteArray TestGuiDeviceMenu::storedName(const char *devId, QByteArray *recent) const
{
    std::vector<DeviceDbRow> rows(16);
    // Goes in as the room in the array and comes back as the number of rows read. The tests store
    // two devices at most, well below 16.
    int32_t count = 16;
    if (cms_db_getDevices("admin", rows.data(), &count, 0) != 0)
        return "<read failed>";
    for (int i = 0; i < count; ++i) {
        if (fieldText(rows[size_t(i)].devId) == devId) {
            if (recent)
                *recent = fieldText(rows[size_t(i)].recentPlayText);
            return fieldText(rows[size_t(i)].name);
        }
    }
    return QByteArray();
}

// Turns a registered device into one with channels. The count and the dual-lens mark are set first
// because addNvrChannels() gets nothing but the record. addDevice() has already saved its row by
// then, so that row was written without these values.
DRV_DEV_INFO *TestGuiDeviceMenu::withChannels(DRV_DEV_INFO *record, int count, bool dual)
{
    record->channelCount = count;
    if (dual)
        record->feature = 1;
    if (registry()->addNvrChannels(record) != 0)
        return nullptr;
    return record;
}

// Call it after the devices and channels are registered, as the channel items are added from what
// the registry holds at this moment.
void TestGuiDeviceMenu::makeTree()
{
    m_tree = std::make_unique<MainviewDeviceList>();
    DeviceRegistry::DeviceMap devices;
    registry()->getDevices(devices);
    for (DRV_DEV_INFO *record : qAsConst(devices)) {
        // Only a device's own record, channel 0, gets channel items, and only if it has channels.
        // A recorder with channelCount 4 passes, its channel 3 does not.
        if (record->channel == 0 && record->channelCount > 0)
            m_tree->addNvrChannelItems(record);
    }
    m_tree->resize(260, 520);
    // The widget must be on screen for typeName() to activate it and focus an editor.
    m_tree->show();
}

// ---- Which menu, which entries ----

void TestGuiDeviceMenu::menus_data()
{
    QTest::addColumn<int>("login");
    QTest::addColumn<int>("kind"); // -1 the root, -2 a group
    QTest::addColumn<bool>("dual");
    // 0 asks for the menu of the device itself, a higher number for that channel's menu.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("modeFlags");
    QTest::addColumn<bool>("maintain");
    QTest::addColumn<QStringList>("captions"); // empty: no menu opens

    const QStringList lanDevice{"Rename device", "Delete device", "Remote configuration", "Reboot device",
                                "Restore factory", "Reset the aging time"};
    QStringList factory = lanDevice;
    // The plain list has six entries, so index 5 puts the new one between "Restore factory" and
    // "Reset the aging time".
    factory.insert(5, QStringLiteral("Factory hardware restored"));
    QStringList hwDefault = lanDevice;
    hwDefault.insert(5, QStringLiteral("HWDefRecovery"));
    QStringList dualCamera = lanDevice;
    dualCamera.removeAll(QStringLiteral("Remote configuration"));

    QTest::newRow("lan root") << 0 << -1 << false << 0 << 0 << false << QStringList{"Add group"};
    QTest::newRow("platform root") << 1 << -1 << false << 0 << 0 << false << QStringList();
    QTest::newRow("lan group") << 0 << -2 << false << 0 << 0 << false
                               << QStringList{"Open all video preview", "Close all video preview", "Open all video record",
                                              "Close all video record", "Rename the group", "Delete the group",
                                              "Ascending sort", "Descending sort"};
    QTest::newRow("platform group") << 1 << -2 << false << 0 << 0 << false
                                    << QStringList{"Open all video preview", "Close all video preview", "Ascending sort",
                                                   "Descending sort"};
    QTest::newRow("lan ipc") << 0 << int(DeviceKindIpc) << false << 0 << 0 << false << lanDevice;
    // This row and the next two separate the conditions: flags 1 with maintenance restore give one
    // extra entry, flags 8 without it give the other, and flags 16 give neither even though
    // maintenance restore is on.
    QTest::newRow("lan ipc, factory, maintenance restore") << 0 << int(DeviceKindIpc) << false << 0 << 1 << true << factory;
    QTest::newRow("lan ipc, factory") << 0 << int(DeviceKindIpc) << false << 0 << 8 << false << hwDefault;
    QTest::newRow("lan ipc, high mode bit only") << 0 << int(DeviceKindIpc) << false << 0 << 16 << true << lanDevice;
    QTest::newRow("lan dual-lens camera") << 0 << int(DeviceKindIpc) << true << 0 << 0 << false << dualCamera;
    // The lens offers the remote configuration that its camera's own menu leaves out.
    QTest::newRow("lan dual-lens channel") << 0 << int(DeviceKindIpc) << true << 2 << 0 << false
                                           << QStringList{"Rename NVR channel", "Remote configuration"};
    // Flags 1 alone, without maintenance restore, add no factory entry; the additional caption
    // here belongs to the recorder.
    QTest::newRow("lan nvr") << 0 << int(DeviceKindNvr) << false << 0 << 1 << false
                             << QStringList{"Rename device", "Delete device", "Remote configuration", "Reboot device",
                                            "Restore factory", "Video Manage", "Reset the aging time"};
    QTest::newRow("lan nvr channel") << 0 << int(DeviceKindNvr) << false << 3 << 0 << false
                                     << QStringList{"Rename NVR channel"};
    QTest::newRow("lan decoder") << 0 << int(DeviceKindDecoder) << false << 0 << 0 << false << lanDevice;
    QTest::newRow("platform ipc") << 1 << int(DeviceKindIpc) << false << 0 << 0 << false << QStringList();
    QTest::newRow("platform nvr") << 1 << int(DeviceKindPlatformNvr) << false << 0 << 0 << false
                                  << QStringList{"Rename device", "Open all video preview"};
    QTest::newRow("platform nvr channel") << 1 << int(DeviceKindPlatformNvr) << false << 1 << 0 << false
                                          << QStringList{"Rename NVR channel"};
    // One lens gives just the rename. The dual-lens row after it, which has channels, also gets
    // the preview entry.
    QTest::newRow("platform camera") << 1 << int(DeviceKindPlatformCamera) << false << 0 << 1 << false
                                     << QStringList{"Rename device"};
    QTest::newRow("platform dual-lens camera") << 1 << int(DeviceKindPlatformCamera) << true << 0 << 0 << false
                                               << QStringList{"Rename device", "Open all video preview"};
    QTest::newRow("platform dual-lens channel") << 1 << int(DeviceKindPlatformCamera) << true << 1 << 0 << false
                                                << QStringList{"Rename NVR channel"};
}

void TestGuiDeviceMenu::menus()
{
    QFETCH(int, login);
    QFETCH(int, kind);
    QFETCH(bool, dual);
    QFETCH(int, channel);
    QFETCH(int, modeFlags);
    QFETCH(bool, maintain);
    QFETCH(QStringList, captions);
    start(login, modeFlags);
    DRV_DEV_INFO *record = nullptr;
    QString key;
    // The root and group rows use negative kinds and register no device, so their key stays empty
    // and is not looked up.
    if (kind >= 0) {
        record = addDevice(testAddress("127.0.0.31"), kind, "Gate");
        QVERIFY(record);
        record->supportMaintainRestore = maintain;
        // Two channels for a dual-lens camera, four for a recorder. The channel column has to stay
        // within that: the rows go up to 2 and 3.
        if (dual || isNvrDevice(record))
            QVERIFY(withChannels(record, dual ? 2 : 4, dual));
        key = channel > 0 ? channelKey(record, channel) : deviceKey(record);
    }
    makeTree();
    QStandardItem *item = kind == -1 ? m_tree->rootItem()
        : kind == -2                 ? m_tree->groupItem(QStringLiteral("Default"))
                                     : m_tree->deviceItem(key);
    QVERIFY(item);
    QMenu *menu = m_tree->menuFor(item->index());
    // A null menu is read as an empty list, which is how the rows without a menu are written.
    QCOMPARE(menu ? visibleCaptions(menu) : QStringList(), captions);
}

// The order of the two menuFor() calls is the point: the camera's menu hides the entry first, and
// the lens's menu must then make it visible again. The rows of menus() open one menu each on a
// fresh tree and cannot show this.
void TestGuiDeviceMenu::dualLensRemoteEntryComesBack()
{
    start(0);
    DRV_DEV_INFO *camera = withChannels(addDevice(testAddress("127.0.0.31"), DeviceKindIpc, "Twin"), 2, true);
    QVERIFY(camera);
    DRV_DEV_INFO *lens = nullptr;
    registry()->findDevice(channelKey(camera, 1), &lens);
    makeTree();
    QMenu *own = m_tree->menuFor(m_tree->deviceItem(deviceKey(camera))->index());
    QVERIFY(!visibleCaptions(own).contains(QStringLiteral("Remote configuration")));
    // The hidden entry is one action with the lens's menu: it shows there.
    QMenu *lensMenu = m_tree->menuFor(m_tree->deviceItem(channelKey(deviceKey(camera), 1))->index());
    QVERIFY(visibleCaptions(lensMenu).contains(QStringLiteral("Remote configuration")));
}

// ---- Renames ----

void TestGuiDeviceMenu::renameDevice_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("inDatabase"); // empty: no row
    QTest::newRow("new name") << true << "Porch" << "Porch" << QByteArray("Porch");
    QTest::newRow("empty text keeps the name") << true << "" << "Gate" << QByteArray("Gate");
    // Exactly the editor's limit of 16 characters. Each takes three bytes in UTF-8, so the stored
    // name is 48 bytes long and must come back uncut.
    QTest::newRow("wide characters") << true << QString(16, QChar(0x6C34)) << QString(16, QChar(0x6C34))
                                     << QString(16, QChar(0x6C34)).toUtf8();
    // The device has no row to update, so the item must fall back to the old name and no row may
    // appear.
    QTest::newRow("refused by the database") << false << "Porch" << "Gate" << QByteArray();
}

void TestGuiDeviceMenu::renameDevice()
{
    QFETCH(bool, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, inDatabase);
    start(0);
    DRV_DEV_INFO *gate = addDevice(testAddress("127.0.0.31"), DeviceKindIpc, "Gate", stored);
    QVERIFY(gate);
    makeTree();
    typeName(gate, typed, &MainviewDeviceList::onMenuDevRename);

    QCOMPARE(m_tree->deviceItem(deviceKey(gate))->text(), shown);
    QByteArray recent;
    QCOMPARE(storedName(testAddress("127.0.0.31"), &recent), inDatabase);
    // A refused rename must not be announced to the main window either.
    if (!stored) {
        QVERIFY(m_events->entries.isEmpty());
        return;
    }
    // The rest of the row stays as it was stored.
    QCOMPARE(recent, QByteArray("7:3"));
    // Also holds for the empty text: the device rename still sends one event, carrying the
    // unchanged name "Gate".
    QCOMPARE(m_events->entries.size(), 1);
    QCOMPARE(m_events->entries.first().type, int(PE_DevicesEdited));
    QCOMPARE(m_events->entries.first().devId, testAddress(QStringLiteral("127.0.0.31")));
    QCOMPARE(m_events->entries.first().name, shown.toUtf8());
}

// Channel names are kept apart from the device rows, under the recorder's serial and by channel
// number, so this test reads them with readChannelNames() instead of storedName().
void TestGuiDeviceMenu::renameChannelIsStoredLocally()
{
    start(0);
    DRV_DEV_INFO *nvr = withChannels(addDevice(testAddress("127.0.0.32"), DeviceKindNvr, "Recorder"), 4, false);
    QVERIFY(nvr);
    DRV_DEV_INFO *third = nullptr;
    registry()->findDevice(channelKey(nvr, 3), &third);
    QVERIFY(third);
    makeTree();

    typeName(third, QStringLiteral("Lobby"), &MainviewDeviceList::onMenuNvrChannelRename);
    QMap<int, QByteArray> names;
    QCOMPARE(registry()->readChannelNames(nvr->serialId, &names), 0);
    QCOMPARE(names.value(3), QByteArray("Lobby"));
    // Only the renamed channel has an entry; the other three were not written along with it.
    QCOMPARE(names.size(), 1);
    QCOMPARE(m_events->entries.size(), 1);
    QCOMPARE(m_events->entries.first().channel, 3);
    QCOMPARE(m_events->entries.first().name, QByteArray("Lobby"));

    // Nothing typed: the item shows the record's name again, nothing is stored.
    typeName(third, QString(), &MainviewDeviceList::onMenuNvrChannelRename);
    QCOMPARE(m_tree->deviceItem(channelKey(nvr, 3))->text(), QString::fromLocal8Bit(third->name));
    // Still the one event from the first rename. Unlike a device, a channel sends nothing when the
    // text is empty.
    QCOMPARE(m_events->entries.size(), 1);
}

// ---- Delete ----

void TestGuiDeviceMenu::deleteDevice()
{
    start(0);
    DRV_DEV_INFO *gate = addDevice(testAddress("127.0.0.31"), DeviceKindIpc, "Gate");
    // A second device, there to show that the delete removes the selected row and no other.
    DRV_DEV_INFO *door = addDevice(testAddress("127.0.0.33"), DeviceKindIpc, "Door");
    QVERIFY(gate && door);
    makeTree();
    select(gate);
    // Asked first: "No" deletes nothing.
    QStringList asked;
    // The hook captures this by reference, so changing it later changes the reply without
    // installing a new hook.
    bool answer = false;
    // Answers in place of a message box, which would block the test. Only questions are recorded;
    // plain notices are let through unrecorded.
    MainviewDeviceList::setMessageHook([&](const QString &, const QString &text, bool question) {
        if (question)
            asked << text;
        return answer;
    });
    m_tree->onMenuDevDel();
    QCOMPARE(asked, QStringList{"Delete the device Gate from the list?"});
    QCOMPARE(storedName(testAddress("127.0.0.31")), QByteArray("Gate"));
    QVERIFY(m_events->entries.isEmpty());
    answer = true;
    // No new select(): after the refusal the same item is still current.
    m_tree->onMenuDevDel();
    MainviewDeviceList::setMessageHook({});
    QCOMPARE(storedName(testAddress("127.0.0.31")), QByteArray());
    QCOMPARE(storedName(testAddress("127.0.0.33")), QByteArray("Door"));
    QCOMPARE(m_events->entries.size(), 1);
    QCOMPARE(m_events->entries.first().type, int(PE_DevicesDeleted));
    // Compares addresses only, so it does not matter whether the record still exists after the
    // delete.
    QCOMPARE(m_events->entries.first().data, static_cast<const void *>(gate));
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestGuiDeviceMenu)
#include "tst_gui_devicemenu.moc"
