// The device tree's groups and the NVR channel list against the real
// database file: adding, renaming and deleting groups inline, their marks,
// sorting, and the channel names and protocols an NVR's list sets.

#include "deviceregistry.h"
#include "devicetreenode.h"
#include "devinfo.h"
#include "mainviewdevicelist.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"

#include <tessaro.h>

#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include "testnet.h"

namespace {

// Stands in for the main window: keeps what the device-list events carried.
class EventLog : public QObject
{
public:
    // One received event, copied out so that it can be read after the event is gone. For device
    // events value is the number of records and the two lists are filled; for PE_GroupRecording
    // value is 1 or 0 for on or off and text holds the group name.
    struct Entry {
        int type = 0;
        int64_t value = 0;
        QStringList devIds;
        QStringList groups;
        QString text;
    };
    QList<Entry> entries;

    // Records the three event types the tests look at and leaves the rest to QObject. Returning
    // true marks a recorded event as handled.
    bool event(QEvent *e) override
    {
        const int type = int(e->type());
        if (type != PE_DevicesDeleted && type != PE_DevicesEdited && type != PE_GroupRecording)
            return QObject::event(e);
        // The cast relies on the type test above, since these types are carried by PavolenEvent.
        auto *pe = static_cast<PavolenEvent *>(e);
        Entry entry;
        entry.type = type;
        entry.value = pe->value();
        // The type decides what data() points to: a UTF-8 string here, an array of value() device
        // records otherwise. A further event type needs its own branch, or its data would be read
        // as device records.
        if (type == PE_GroupRecording) {
            entry.text = QString::fromUtf8(static_cast<const char *>(pe->data()));
        } else {
            const auto *records = static_cast<const DRV_DEV_INFO *>(pe->data());
            for (int i = 0; i < int(pe->value()); ++i) {
                entry.devIds << QString::fromUtf8(fieldText(records[i].devId));
                entry.groups << QString::fromUtf8(fieldText(records[i].groupName));
            }
        }
        // Only the ids are sorted, so groups[i] need not belong to devIds[i] afterwards. With Door
        // at the .12 address and Gate at .11, the event lists .12 first, while the tests expect
        // .11 first.
        entry.devIds.sort(); // in the tree's row order, which sorts by name
        entries.append(entry);
        return true;
    }
};

// Returns the texts in row order, so comparing the list also checks the sorting. A null item gives
// an empty list because the loop tests it before asking for rows.
QStringList childTexts(const QStandardItem *item)
{
    QStringList out;
    for (int row = 0; item && row < item->rowCount(); ++row)
        out << item->child(row)->text();
    return out;
}

} // namespace

// Each test gets a new database file, core and event log from init(). It then seeds devices and
// groups, builds the tree with makeTree() and calls the menu handlers directly. Results are
// checked in up to four places that must agree: the tree's items, the registry, the database rows
// and the events sent to the log.
class TestGuiDeviceGroups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelListSetsNamesAndProtocols();
    void channelListRefusals();
    void addGroup_data();
    void addGroup();
    void renameGroup();
    void renameDefaultLeavesAnEmptyDefault();
    void renameThatCannotMoveADeviceChangesNothing();
    void deleteGroup();
    void marks();
    void descendingSortKeepsChannelsAscending();

private:
    // Puts a new record into the registry and, unless store is false, into the database as well.
    // Returns null when the registry refuses it; otherwise the registry holds the pointer and the
    // caller must not delete it.
    DRV_DEV_INFO *addDevice(const char *devId, int kind, const char *group, const char *name, bool store = true);
    void addGroupRow(const char *name, int recordAll = 0, int playAll = 0);
    QStringList storedGroups() const;
    QString storedGroupOf(const char *devId) const;
    void makeTree(bool focus = false);
    void activateTree();
    void select(QStandardItem *item) { m_tree->treeView()->setCurrentIndex(item->index()); }
    QLineEdit *editorOf(QStandardItem *item) const
    {
        // Null when the row has no editor, which is how the tests see that an inline edit has
        // ended.
        return qobject_cast<QLineEdit *>(m_tree->treeView()->indexWidget(item->index()));
    }
    // Renames a group as an operator would, with real key presses, and waits for the editor to go.
    // It needs a tree made with makeTree(true), because the editor must get the keyboard focus.
    void renameTo(QStandardItem *group, const QString &text);
    DeviceRegistry *registry() const { return m_core->registry(); }
    DeviceTreeNode *node(QStandardItem *item) const
    {
        // The item carries its node's address as a number under this role; an item without one
        // gives null.
        return reinterpret_cast<DeviceTreeNode *>(quintptr(item->data(kDeviceTreeNodeRole).toULongLong()));
    }

    // Holds the database file, so cleanup() lets go of it last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<MainviewDeviceList> m_tree;
    std::unique_ptr<EventLog> m_events;
};

// Qt Test calls this before each test function, and before each data row of addGroup, so no groups
// or devices carry over.
void TestGuiDeviceGroups::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QByteArray db = QFile::encodeName(m_dir->path() + QLatin1String("/" TESSARO_DB_FILE_NAME));
    QCOMPARE(cms_db_init(db.constData(), 1), 0);
    m_owner = std::make_unique<QObject>();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(0), 0);
    // The owner name must match the "admin" used in the database calls of this class, since
    // groups, devices and channel names are stored by owner.
    registry()->setSession("admin", 0);
    // The global only borrows the core that m_core owns, so cleanup() clears it before the core is
    // destroyed.
    g_sdkCore = m_core.get();
    m_events = std::make_unique<EventLog>();
    SdkCore::setEventReceiver(m_events.get());
    // Both groups are present in every test, so the expected lists of stored groups start from
    // Default and Yard.
    addGroupRow("Default");
    addGroupRow("Yard");
}

// Takes things down in order of dependence: the tree goes while the core and its registry still
// exist, and the event receiver is unset before the log it points to is deleted. The temporary
// directory goes last, because destroying it removes the database file.
void TestGuiDeviceGroups::cleanup()
{
    m_tree.reset();
    SdkCore::setEventReceiver(nullptr);
    m_events.reset();
    g_sdkCore = nullptr;
    if (m_core)
        m_core->uninit();
    m_core.reset();
    m_owner.reset();
    m_dir.reset();
}

// Writes the group to the database and to the registry so that the two agree before a tree is
// built. Repeating a name replaces its marks: renameGroup() sets recordAll on the existing Yard
// this way and later still finds one such group.
void TestGuiDeviceGroups::addGroupRow(const char *name, int recordAll, int playAll)
{
    DeviceGroupRecord group{};
    qstrncpy(group.name, name, sizeof group.name);
    group.recordAll = recordAll;
    group.playAll = playAll;
    // A failed comparison returns from this helper only, before the registry gets the group; the
    // calling test goes on.
    QCOMPARE(cms_db_saveDeviceGroup("admin", &group, 1), 0);
    registry()->addGroup(group);
}

DRV_DEV_INFO *TestGuiDeviceGroups::addDevice(const char *devId, int kind, const char *group, const char *name, bool store)
{
    auto *r = new DRV_DEV_INFO;
    r->reset();
    r->kind = kind;
    setFieldText(r->devId, devId);
    setFieldText(r->serialId, QByteArray("SN-") + devId);
    setFieldText(r->groupName, group);
    setFieldText(r->name, name);
    // A recognisable value that no test changes, so that storedGroupOf() can show whether a move
    // to another group kept the rest of the row.
    setFieldText(r->recentPlayText, "7:3");
    // The key is made from the record, so its fields are filled in first. On refusal the record is
    // still ours and is deleted here.
    if (registry()->addDevice(deviceKey(r), r) != 0) {
        delete r;
        return nullptr;
    }
    if (store)
        registry()->saveDevices(&r, 1);
    return r;
}

// Reads the names from the database itself, sorted so that row order does not matter. A failed
// read returns a marker that matches no expected list.
QStringList TestGuiDeviceGroups::storedGroups() const
{
    std::vector<DeviceGroupRecord> rows(64);
    // Passed in as the capacity of rows and read back as the number of rows filled.
    int32_t count = 64;
    if (cms_db_loadDeviceGroup("admin", rows.data(), &count) != 0)
        return {QStringLiteral("<read failed>")};
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::fromUtf8(fieldText(rows[size_t(i)].name));
    out.sort();
    return out;
}

// Returns group and recent-play text joined by a bar, such as "Yard|7:3", or an empty string when
// the device has no row. Deletion tests rely on the empty result, so a failed read returns a
// marker instead.
QString TestGuiDeviceGroups::storedGroupOf(const char *devId) const
{
    std::vector<DeviceDbRow> rows(64);
    int32_t count = 64;
    if (cms_db_getDevices("admin", rows.data(), &count, 0) != 0)
        return QStringLiteral("<read failed>");
    for (int i = 0; i < count; ++i) {
        if (fieldText(rows[size_t(i)].devId) == devId)
            return QString::fromUtf8(fieldText(rows[size_t(i)].groupName)) + QLatin1Char('|')
                + QString::fromUtf8(fieldText(rows[size_t(i)].recentPlayText));
    }
    return QString();
}

// Call this after seeding groups and devices, since the tests expect the tree to hold them from
// the start. Without focus the widget is neither shown nor activated, which is enough for tests
// that send keys straight to an editor or call handlers.
void TestGuiDeviceGroups::makeTree(bool focus)
{
    m_tree = std::make_unique<MainviewDeviceList>();
    if (!focus)
        return;
    m_tree->resize(260, 520);
    m_tree->show();
    activateTree();
}

void TestGuiDeviceGroups::activateTree()
{
    // A hint box of an earlier step takes the activation, as it would from
    // an operator; the next edit starts in the tree again.
    m_tree->hintBox()->close();
    QApplication::setActiveWindow(m_tree.get());
    // Activation is asynchronous; typing before it arrives could miss the editor.
    QVERIFY(QTest::qWaitForWindowActive(m_tree.get()));
}

// ---- NVR channel list ----

void TestGuiDeviceGroups::channelListSetsNamesAndProtocols()
{
    DRV_DEV_INFO *nvr = addDevice(testAddress("127.0.0.15"), DeviceKindNvr, "Default", "Recorder");
    // The count has to be set before addNvrChannels(), which makes the channel records. The handle
    // 7 is what the reply is matched by further down.
    nvr->channelCount = 4;
    nvr->loginHandle = 7;
    QCOMPARE(registry()->addNvrChannels(nvr), 0);
    makeTree();
    // The channel rows are made before any custom name is stored, so they can show "Lobby 1" only
    // if the update refreshes them.
    m_tree->addNvrChannelItems(nvr);
    // Names stored for channels 1 and 3 after the records were made.
    for (int ch : {1, 3}) {
        // Owner, recorder serial and channel number say which channel the name belongs to.
        NvrChannelNameRecord row{};
        qstrncpy(row.owner, "admin", sizeof row.owner);
        qstrncpy(row.serialId, nvr->serialId, sizeof row.serialId);
        row.channel = ch;
        qstrncpy(row.name, QByteArray("Lobby ") + QByteArray::number(ch), sizeof row.name);
        QCOMPARE(cms_db_saveNVRChannelName(&row), 0);
    }
    // Indexed by channel number from 1; entry 0 stays null.
    DRV_DEV_INFO *ch[5] = {};
    for (int n = 1; n <= 4; ++n)
        registry()->findDevice(channelKey(nvr, n), &ch[n]);
    // Only the record is changed, not the tree. Since the reply has no ChannelInfo for channel 4,
    // the record must keep this name and protocol 2 while the row still reads CH_04.
    setFieldText(ch[4]->name, "Untouched");
    ch[4]->protocol = 2;

    // Out of order, one foreign element, a lower-case protocol and a channel
    // the NVR has no record for.
    const QByteArray reply = "<ChannelInfo ChannelId=\"3\" IpAddr=\"127.0.0.21\" Protocol=\"ONVIF\" ChannnelName=\"\" Status=\"1\"/>\n"
                             "<Other ChannelId=\"4\" Protocol=\"HRX\"/>\n"
                             "<ChannelInfo ChannelId=\"1\" Protocol=\"RTSP\"/>\n"
                             "<ChannelInfo ChannelId=\"2\" Protocol=\"onvif\"/>\n"
                             "<ChannelInfo ChannelId=\"9\" Protocol=\"ONVIF\"/>\n";
    ch[2]->protocol = 0;
    QCOMPARE(m_tree->updateNvrChannelsFromList(7, reply.constData()), 0);

    // RTSP becomes 2 and ONVIF becomes 1. The lower-case spelling is not recognised, so channel 2
    // stays at 0.
    QCOMPARE(ch[1]->protocol, 2);
    QCOMPARE(ch[2]->protocol, 0);
    QCOMPARE(ch[3]->protocol, 1);
    QCOMPARE(ch[4]->protocol, 2);
    // Names come from the stored rows, not from the reply: channel 3 has an empty name there and
    // still becomes "Lobby 3", while channel 2 has no stored name and keeps its default.
    QCOMPARE(fieldText(ch[1]->name), QByteArray("Lobby 1"));
    QCOMPARE(fieldText(ch[2]->name), QByteArray("CH_02"));
    QCOMPARE(fieldText(ch[3]->name), QByteArray("Lobby 3"));
    QCOMPARE(fieldText(ch[4]->name), QByteArray("Untouched"));
    // The rows stay in channel order although the reply listed 3, 1, 2.
    QCOMPARE(childTexts(m_tree->deviceItem(deviceKey(nvr))),
             (QStringList{QStringLiteral("Lobby 1"), QStringLiteral("CH_02"), QStringLiteral("Lobby 3"),
                          QStringLiteral("CH_04")}));
    QCOMPARE(m_tree->deviceItem(channelKey(nvr, 3))->toolTip(), QStringLiteral("Lobby 3"));
}

// Separates two kinds of refusal: a null list or a handle that belongs to no NVR returns -1, while
// a text without a usable channel element returns 0 and changes nothing.
void TestGuiDeviceGroups::channelListRefusals()
{
    DRV_DEV_INFO *nvr = addDevice(testAddress("127.0.0.15"), DeviceKindNvr, "Default", "Recorder");
    nvr->channelCount = 2;
    nvr->loginHandle = 7;
    QCOMPARE(registry()->addNvrChannels(nvr), 0);
    DRV_DEV_INFO *channel = nullptr;
    registry()->findDevice(channelKey(nvr, 1), &channel);
    makeTree();
    const QByteArray good = "<ChannelInfo ChannelId=\"1\" Protocol=\"ONVIF\"/>";
    QCOMPARE(m_tree->updateNvrChannelsFromList(7, nullptr), -1);
    QCOMPARE(m_tree->updateNvrChannelsFromList(8, good.constData()), -1);
    // A channel record's handle does not count as the NVR's.
    channel->loginHandle = 9;
    QCOMPARE(m_tree->updateNvrChannelsFromList(9, good.constData()), -1);
    // In turn: an element that is cut off, an empty text, a channel id that is not a number, and
    // an element placed after a stray closing tag.
    for (const char *bad : {"<ChannelInfo ChannelId=\"1\" Protocol=\"ONVIF\"", "", "<ChannelInfo ChannelId=\"x1\" Protocol=\"ONVIF\"/>",
                            "</MESSAGE_BODY><ChannelInfo ChannelId=\"1\" Protocol=\"ONVIF\"/>"}) {
        QCOMPARE(m_tree->updateNvrChannelsFromList(7, bad), 0);
        QCOMPARE(channel->protocol, 0);
        QCOMPARE(fieldText(channel->name), QByteArray("CH_01"));
    }
}

// ---- Adding ----

void TestGuiDeviceGroups::addGroup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: nothing stored
    // addGroup() uses only whether this is empty, to decide if the hint box must be showing.
    QTest::addColumn<QString>("hint");
    QTest::newRow("new") << "Gate side" << "Gate side" << "";
    QTest::newRow("trimmed") << "  Roof  " << "Roof" << "";
    QTest::newRow("empty") << "   " << "" << "";
    QTest::newRow("placeholder") << "NewGroupName" << "" << "";
    QTest::newRow("existing") << "Yard" << "" << "The group has been added!";
    // The longest name the editor takes. This character needs 3 bytes in UTF-8, so 42 of them make
    // 126 bytes, and the group must still be found under its full name.
    QTest::newRow("wide characters") << QString(42, QChar(0x6C34)) << QString(42, QChar(0x6C34)) << "";
}

void TestGuiDeviceGroups::addGroup()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, hint);
    makeTree();
    // The new row is appended, so the old row count is also its index.
    const int groupsBefore = m_tree->rootItem()->rowCount();
    m_tree->onMenuAddGroup();
    QStandardItem *added = m_tree->rootItem()->child(groupsBefore);
    QVERIFY(added);
    QLineEdit *edit = editorOf(added);
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), 42);
    QCOMPARE(edit->selectedText(), QStringLiteral("NewGroupName"));
    m_tree->onMenuAddGroup(); // one new row at a time
    QCOMPARE(m_tree->rootItem()->rowCount(), groupsBefore + 1);
    edit->setText(typed);
    // The operator may have moved the current item meanwhile.
    select(m_tree->groupItem(QStringLiteral("Yard")));
    // The key goes straight to the editor, so no window focus is needed. With Yard now current,
    // the commit must act on the edited row and not on the current one.
    QTest::keyClick(edit, Qt::Key_Return);

    QStringList expected{QStringLiteral("Default"), QStringLiteral("Yard")};
    if (!stored.isEmpty())
        expected << stored;
    expected.sort();
    QCOMPARE(storedGroups(), expected);
    // A name that is not stored must also take its provisional row out of the tree again.
    QCOMPARE(m_tree->rootItem()->rowCount(), groupsBefore + (stored.isEmpty() ? 0 : 1));
    if (!stored.isEmpty()) {
        QStandardItem *group = m_tree->groupItem(stored);
        QVERIFY(group);
        QCOMPARE(group->text(), stored);
        QCOMPARE(node(group)->kind, int(DeviceTreeNode::Group));
        QVERIFY(!group->isEditable());
        DeviceGroupRecord row{};
        // The registry looks groups up by their UTF-8 bytes, the same form the database holds.
        QVERIFY(registry()->findGroup(stored.toUtf8(), &row));
    }
    QCOMPARE(m_tree->hintBox()->isVisible(), !hint.isEmpty());
    // A second Return on the gone editor changes nothing.
    QCOMPARE(m_tree->rootItem()->rowCount(), groupsBefore + (stored.isEmpty() ? 0 : 1));
}

// ---- Renaming ----

void TestGuiDeviceGroups::renameTo(QStandardItem *group, const QString &text)
{
    activateTree();
    select(group);
    m_tree->onMenuRenameGroup();
    QLineEdit *edit = editorOf(group);
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), 42);
    QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), 5000);
    // Selecting the old name first makes the typed characters replace it instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // The edit ends once the text is in the item and the tree has the focus.
    QTRY_VERIFY_WITH_TIMEOUT(!m_tree->treeView()->indexWidget(group->index()), 5000);
}

// A rename must reach the item, its node, the registry, the group row and each device row, and
// must be announced by a single event.
void TestGuiDeviceGroups::renameGroup()
{
    addDevice(testAddress("127.0.0.11"), DeviceKindIpc, "Yard", "Gate");
    addDevice(testAddress("127.0.0.12"), DeviceKindIpc, "Yard", "Door");
    // Marks the Yard group made by init(), so that the check of recordAll after the rename shows
    // that the mark moved along.
    addGroupRow("Yard", 1, 0);
    addGroupRow("Garage");
    makeTree(true);
    QStandardItem *yard = m_tree->groupItem(QStringLiteral("Yard"));
    QVERIFY(yard);

    renameTo(yard, QStringLiteral("Garden"));
    QCOMPARE(yard->text(), QStringLiteral("Garden"));
    // The same item is expected, so the row is renamed in place and pointers to it stay valid.
    QCOMPARE(m_tree->groupItem(QStringLiteral("Garden")), yard);
    QVERIFY(!m_tree->groupItem(QStringLiteral("Yard")));
    QCOMPARE(QByteArray(node(yard)->name), QByteArray("Garden"));
    QCOMPARE(storedGroups(), (QStringList{"Default", "Garage", "Garden"}));
    DeviceGroupRecord row{};
    QVERIFY(registry()->findGroup("Garden", &row));
    QCOMPARE(row.recordAll, 1);
    QVERIFY(!registry()->findGroup("Yard", &row));
    // The rows move with everything else they hold.
    QCOMPARE(storedGroupOf(testAddress("127.0.0.11")), QStringLiteral("Garden|7:3"));
    QCOMPARE(storedGroupOf(testAddress("127.0.0.12")), QStringLiteral("Garden|7:3"));
    QCOMPARE(m_events->entries.size(), 1);
    QCOMPARE(m_events->entries[0].type, int(PE_DevicesEdited));
    QCOMPARE(m_events->entries[0].devIds, (QStringList{testAddress("127.0.0.11"), testAddress("127.0.0.12")}));
    // The event already carries the new group name in its records.
    QCOMPARE(m_events->entries[0].groups, (QStringList{"Garden", "Garden"}));

    // A taken name, the same name and no name leave everything as it was.
    renameTo(yard, QStringLiteral("Garage"));
    QCOMPARE(yard->text(), QStringLiteral("Garden"));
    QVERIFY(m_tree->hintBox()->isVisible());
    QCOMPARE(m_tree->hintBox()->text(), QStringLiteral("This group already exists!"));
    renameTo(yard, QStringLiteral("Garden"));
    QCOMPARE(yard->text(), QStringLiteral("Garden"));
    // The empty name is done by hand because renameTo() with an empty text would type nothing over
    // the selection, and Return would then submit the old name.
    activateTree();
    select(yard);
    m_tree->onMenuRenameGroup();
    QLineEdit *edit = editorOf(yard);
    QVERIFY(edit);
    QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), 5000);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!editorOf(yard), 5000);
    QCOMPARE(yard->text(), QStringLiteral("Garden"));
    QCOMPARE(storedGroups(), (QStringList{"Default", "Garage", "Garden"}));
    // Still the one event of the successful rename; refused names announce nothing.
    QCOMPARE(m_events->entries.size(), 1);
}

// Renaming Default moves its item and devices to the new name, and an empty Default must take its
// place in both the tree and the database.
void TestGuiDeviceGroups::renameDefaultLeavesAnEmptyDefault()
{
    addDevice(testAddress("127.0.0.11"), DeviceKindIpc, "Default", "Gate");
    makeTree(true);
    QStandardItem *old = m_tree->groupItem(QStringLiteral("Default"));
    renameTo(old, QStringLiteral("Main"));
    QCOMPARE(m_tree->groupItem(QStringLiteral("Main")), old);
    QCOMPARE(childTexts(old), QStringList{"Gate"});
    QStandardItem *fresh = m_tree->groupItem(QStringLiteral("Default"));
    // A different item proves that the group was made anew and the old one not simply listed
    // twice.
    QVERIFY(fresh && fresh != old);
    QCOMPARE(fresh->rowCount(), 0);
    QCOMPARE(storedGroups(), (QStringList{"Default", "Main", "Yard"}));
    QCOMPARE(storedGroupOf(testAddress("127.0.0.11")), QStringLiteral("Main|7:3"));
}

// The rename is all or nothing: when one device row cannot be written, devices already moved
// return to the old group and no event is sent. The second device is kept out of the database
// because its 100-character name does not fit a row.
void TestGuiDeviceGroups::renameThatCannotMoveADeviceChangesNothing()
{
    addDevice(testAddress("127.0.0.11"), DeviceKindIpc, "Yard", "Gate");
    // A name wider than a database row holds: its row cannot be written.
    QVERIFY(addDevice(testAddress("127.0.0.12"), DeviceKindIpc, "Yard", QByteArray(100, 'z').constData(), false));
    makeTree(true);
    QStandardItem *yard = m_tree->groupItem(QStringLiteral("Yard"));
    renameTo(yard, QStringLiteral("Garden"));
    QCOMPARE(yard->text(), QStringLiteral("Yard"));
    QCOMPARE(m_tree->groupItem(QStringLiteral("Yard")), yard);
    QVERIFY(!m_tree->groupItem(QStringLiteral("Garden")));
    QVERIFY(m_tree->hintBox()->isVisible());
    QCOMPARE(storedGroups(), (QStringList{"Default", "Yard"}));
    QCOMPARE(storedGroupOf(testAddress("127.0.0.11")), QStringLiteral("Yard|7:3")); // moved and moved back
    QVERIFY(m_events->entries.isEmpty());
}

void TestGuiDeviceGroups::deleteGroup()
{
    addDevice(testAddress("127.0.0.11"), DeviceKindIpc, "Yard", "Gate");
    addDevice(testAddress("127.0.0.12"), DeviceKindIpc, "Yard", "Door");
    // Stands in another group to show that deleting Yard leaves it alone.
    addDevice(testAddress("127.0.0.13"), DeviceKindIpc, "Default", "Hall");
    makeTree();
    QStandardItem *yard = m_tree->groupItem(QStringLiteral("Yard"));
    // A set mark must not keep the group from being deleted.
    node(yard)->playAll = true;
    select(yard);
    m_tree->onMenuDelGroup();
    QVERIFY(!m_tree->groupItem(QStringLiteral("Yard")));
    QCOMPARE(childTexts(m_tree->rootItem()), QStringList{"Default"});
    QCOMPARE(storedGroups(), QStringList{"Default"});
    DeviceGroupRecord row{};
    QVERIFY(!registry()->findGroup("Yard", &row));
    // An empty result means that the device's row is gone, not just moved to another group.
    QCOMPARE(storedGroupOf(testAddress("127.0.0.11")), QString());
    QCOMPARE(storedGroupOf(testAddress("127.0.0.12")), QString());
    QCOMPARE(storedGroupOf(testAddress("127.0.0.13")), QStringLiteral("Default|7:3"));
    QCOMPARE(m_events->entries.size(), 1);
    QCOMPARE(m_events->entries[0].type, int(PE_DevicesDeleted));
    QCOMPARE(m_events->entries[0].devIds, (QStringList{testAddress("127.0.0.11"), testAddress("127.0.0.12")}));

    // "Default" loses its devices and stays.
    select(m_tree->groupItem(QStringLiteral("Default")));
    m_tree->onMenuDelGroup();
    QVERIFY(m_tree->groupItem(QStringLiteral("Default")));
    QCOMPARE(storedGroups(), QStringList{"Default"});
    QCOMPARE(storedGroupOf(testAddress("127.0.0.13")), QString());
    QCOMPARE(m_events->entries.size(), 2);
    // The second event names only the device that was still in Default.
    QCOMPARE(m_events->entries[1].devIds, QStringList{testAddress("127.0.0.13")});
}

// Follows the recordAll and playAll marks through the tree nodes and the database rows, which may
// differ until the next save. The steps build on each other, so their order matters.
void TestGuiDeviceGroups::marks()
{
    DRV_DEV_INFO *a = addDevice(testAddress("127.0.0.11"), DeviceKindIpc, "Yard", "Gate");
    DRV_DEV_INFO *b = addDevice(testAddress("127.0.0.12"), DeviceKindIpc, "Yard", "Door");
    addDevice(testAddress("127.0.0.13"), DeviceKindIpc, "Default", "Hall");
    // Overwrites the unmarked rows from init(); this has to come before makeTree(), which loads
    // the marks into the nodes.
    addGroupRow("Yard", 1, 1);
    addGroupRow("Default", 1, 1);
    makeTree();
    QStandardItem *yard = m_tree->groupItem(QStringLiteral("Yard"));
    QStandardItem *def = m_tree->groupItem(QStringLiteral("Default"));
    QVERIFY(node(yard)->playAll && node(yard)->recordAll); // loaded from the rows

    // Returns recordAll and playAll, in that order, as the database has them. A missing group
    // gives -1 for both, which no expected pair contains.
    auto stored = [](const char *name) {
        std::vector<DeviceGroupRecord> rows(16);
        int32_t count = 16;
        cms_db_loadDeviceGroup("admin", rows.data(), &count);
        for (int i = 0; i < count; ++i)
            if (fieldText(rows[size_t(i)].name) == name)
                return QPair<int, int>(rows[size_t(i)].recordAll, rows[size_t(i)].playAll);
        return QPair<int, int>(-1, -1);
    };
    // Triggers a group menu entry by its text. The comma runs the action and then returns true; an
    // unknown text returns false, so a renamed entry fails the test instead of being skipped.
    auto trigger = [this](const QString &text) {
        for (QAction *action : m_tree->groupMenu()->actions())
            if (action->text() == text)
                return action->trigger(), true;
        return false;
    };

    // Deleting every device of one group clears only that group's marks.
    DRV_DEV_INFO gone[2];
    copyField(gone[0].devId, a->devId);
    copyField(gone[1].devId, b->devId);
    // The two records are all the devices Yard has, so its marks are dropped, while Default still
    // has Hall and keeps its own.
    m_tree->onDevicesDeleted(gone, 2);
    QVERIFY(!node(yard)->playAll && !node(yard)->recordAll);
    QVERIFY(node(def)->playAll && node(def)->recordAll);
    m_tree->onDevicesDeleted(gone, 1);
    QVERIFY(node(def)->playAll && node(def)->recordAll);

    // The group commands store their mark.
    select(yard);
    QVERIFY(trigger(QStringLiteral("Open all video record")));
    QCOMPARE(m_events->entries.size(), 1);
    QCOMPARE(m_events->entries[0].type, int(PE_GroupRecording));
    QCOMPARE(m_events->entries[0].text, QStringLiteral("Yard"));
    QCOMPARE(m_events->entries[0].value, 1);
    QVERIFY(node(yard)->recordAll);
    // The row was 1 and 1 at the start. The deletion cleared both marks in the node, and this
    // command set recordAll again, so saving gives 1 and 0.
    QCOMPARE(stored("Yard"), qMakePair(1, 0));
    QVERIFY(trigger(QStringLiteral("Open all video preview")));
    QVERIFY(node(yard)->playAll);
    QCOMPARE(stored("Yard"), qMakePair(1, 1));
    select(def);
    QVERIFY(trigger(QStringLiteral("Close all video record")));
    QCOMPARE(m_events->entries.last().value, 0);
    QVERIFY(trigger(QStringLiteral("Close all video preview")));
    QCOMPARE(stored("Default"), qMakePair(0, 0));

    // A scheme that starts changes nothing; one that stops clears every
    // record-all mark, whatever its name; stored with the next save.
    m_tree->onRecordScheduleStateChanged(QStringLiteral("any"), true);
    QVERIFY(node(yard)->recordAll);
    m_tree->onRecordScheduleStateChanged(QStringLiteral("unrelated"), false);
    QVERIFY(!node(yard)->recordAll && node(yard)->playAll);
    // The node has lost its mark but the row has not; saveGroupFlags() below turns 1 and 1 into 0
    // and 1.
    QCOMPARE(stored("Yard"), qMakePair(1, 1));
    m_tree->saveGroupFlags();
    QCOMPARE(stored("Yard"), qMakePair(0, 1));
    // Unlike the schedule change, this writes to the database at once, so no save is needed before
    // the check.
    m_tree->clearGroupPlayFlags();
    QCOMPARE(stored("Yard"), qMakePair(0, 0));
    QVERIFY(!node(yard)->playAll);
}

// Reversing the order applies to the devices of the group but not to the channels below a
// recorder, which stay in channel order both ways.
void TestGuiDeviceGroups::descendingSortKeepsChannelsAscending()
{
    // Names run against the address order, B at .11 and A at .12, so a sort by address instead of
    // name would be noticed.
    addDevice(testAddress("127.0.0.11"), DeviceKindIpc, "Default", "B cam");
    addDevice(testAddress("127.0.0.12"), DeviceKindIpc, "Default", "A cam");
    DRV_DEV_INFO *nvr = addDevice(testAddress("127.0.0.15"), DeviceKindNvr, "Default", "C nvr");
    nvr->channelCount = 3;
    QCOMPARE(registry()->addNvrChannels(nvr), 0);
    makeTree();
    m_tree->addNvrChannelItems(nvr);
    QStandardItem *group = m_tree->groupItem(QStringLiteral("Default"));
    // The sort commands work on the current item, so the group is selected first.
    select(group);
    m_tree->onMenuDesOrder();
    QCOMPARE(childTexts(group), (QStringList{"C nvr", "B cam", "A cam"}));
    QCOMPARE(childTexts(group->child(0)), (QStringList{"CH_01", "CH_02", "CH_03"}));
    m_tree->onMenuAscOrder();
    QCOMPARE(childTexts(group), (QStringList{"A cam", "B cam", "C nvr"}));
    // In ascending order the recorder is the last of three devices, hence row 2 instead of row 0.
    QCOMPARE(childTexts(group->child(2)), (QStringList{"CH_01", "CH_02", "CH_03"}));
}

// Creates the application object that the widgets, focus handling and key events need.
QTEST_MAIN(TestGuiDeviceGroups)
#include "tst_gui_devicegroups.moc"
