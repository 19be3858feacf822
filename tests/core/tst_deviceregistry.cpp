/*
 * Runs a device registry against a real database file in a temporary directory and checks what it
 * keeps in memory against what it stores. Records enter in three ways: rows loaded for one user,
 * records a caller merges or adds, and entries parsed from a platform device list. The session
 * must be set before anything is loaded or merged, because the user name picks the rows and the
 * kind of log-in picks the ids and name owner of channel records. An NVR's channel records are
 * made from its registered record, so its channel count and log-in handle have to be there first.
 * Result codes are compared as exact numbers, so renumbering them in the registry breaks these
 * tests.
 */
#include "clouddevicelist.h"
#include "damagedfile.h"
#include "deviceregistry.h"

#include <tessaro.h>

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Holds the columns that differ between the tests' rows; makeRow fills the others with fixed
// values, which the loading tests then expect to find again.
struct RowDef {
    const char *devId;
    int kind;
    const char *group;
    int videoPort;
    int channelType;
    const char *name;
};

DeviceDbRow makeRow(const RowDef &def)
{
    DeviceDbRow row;
    // Zeroing first leaves the row id at 0 and the text columns padded with zero bytes, so no
    // stack contents reach the database.
    std::memset(&row, 0, sizeof row);
    std::strcpy(row.devId, def.devId);
    std::strcpy(row.name, def.name);
    std::strcpy(row.serialId, (QByteArray("SN-") + def.devId).constData());
    std::strcpy(row.groupName, def.group);
    row.kind = def.kind;
    std::strcpy(row.userName, "admin");
    std::strcpy(row.password, "secret");
    row.recentPlayCode = 4;
    std::strcpy(row.recentPlayText, "1,2,3");
    row.devicePort = 1; // the loader derives the port from the kind
    row.videoPort = def.videoPort;
    row.channelType = def.channelType;
    return row;
}

// Takes the rows by value, so whatever the store writes into them stays in this copy; a test that
// needs the assigned ids reads them back with storedRows. A failed check returns from this helper
// alone, and the calling test runs on, already marked as failed.
void saveRows(const char *user, std::vector<DeviceDbRow> rows)
{
    QCOMPARE(cms_db_saveDevices(user, rows.data(), int32_t(rows.size()), 0), 0);
}

// A channel name is found by owner, serial and channel together. The owner is the user name under
// a local log-in and the account key under a platform log-in, as the two channel record tests
// show.
void saveChannelName(const char *owner, const char *serial, int channel, const char *name)
{
    NvrChannelNameRecord r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.owner, owner);
    std::strcpy(r.serialId, serial);
    r.channel = channel;
    std::strcpy(r.name, name);
    QCOMPARE(cms_db_saveNVRChannelName(&r), 0);
}

// Reads the rows straight from the database, past the registry, so a test can tell what was stored
// from what the registry merely holds in memory. A failed read gives an empty list, the same as a
// user without rows.
std::vector<DeviceDbRow> storedRows(const char *user)
{
    std::vector<DeviceDbRow> rows(TESSARO_MAX_DEVICES);
    // Goes in as the room in the array and comes back as the number of rows read; the resize below
    // cuts the list to it.
    int32_t count = TESSARO_MAX_DEVICES;
    if (cms_db_getDevices(user, rows.data(), &count, 0) != 0)
        return {};
    rows.resize(size_t(count));
    return rows;
}

// Gives null for an unknown key. The registry still owns the record, so callers must not free it.
DRV_DEV_INFO *find(const DeviceRegistry &registry, const QString &key)
{
    DRV_DEV_INFO *r = nullptr;
    registry.findDevice(key, &r);
    return r;
}

// Makes a record the caller owns. addOrUpdateDevice copies from it, so the caller's record can go
// afterwards; addDevice registers the very pointer it is given, and the caller must then release
// it. The serial is derived from the id as in makeRow, so a record for a stored address counts as
// the same device unless a test changes the serial.
std::unique_ptr<DRV_DEV_INFO> newRecord(const char *devId, int kind, int channelCount = 0)
{
    auto r = std::make_unique<DRV_DEV_INFO>();
    // Puts the record defaults in before the fields are set; called later it would wipe them.
    r->reset();
    std::strcpy(r->devId, devId);
    std::strcpy(r->serialId, (QByteArray("SN-") + devId).constData());
    r->kind = kind;
    r->channelCount = channelCount;
    std::strcpy(r->userName, "admin");
    std::strcpy(r->password, "pw");
    return r;
}

// Five entries that make three devices: NVRA with channels 1 to 3, the camera CAMB with an empty
// name, and NVRC known by a single channel entry. Channel 2 of NVRA is offline while the NVR
// itself is online, and NVRC is offline as a whole, so both states can be told apart.
const char kCloudList[] = R"(<DeviceList>
  <Device><DevId>NVRA-CH-1</DevId><DevSN>SNA</DevSN><DevName>front</DevName><DevGroupName>Warehouse NVR</DevGroupName>
    <IsBinder>1</IsBinder><NvrOnLine>1</NvrOnLine><OnLine>1</OnLine><LoginName>admin</LoginName>
    <LoginPassword>p1</LoginPassword><DevType>200</DevType><DevSubType>0</DevSubType><feature>0</feature></Device>
  <Device><DevId>NVRA-CH-2</DevId><DevGroupName>Warehouse NVR</DevGroupName><NvrOnLine>1</NvrOnLine>
    <OnLine>0</OnLine><DevType>200</DevType></Device>
  <Device><DevId>NVRA-CH-3</DevId><DevGroupName>Warehouse NVR</DevGroupName><NvrOnLine>1</NvrOnLine>
    <OnLine>1</OnLine><DevType>200</DevType></Device>
  <Device><DevId>CAMB</DevId><DevSN>SNB</DevSN><DevName></DevName><IsBinder>0</IsBinder><OnLine>1</OnLine>
    <LoginName>admin</LoginName><LoginPassword>p2</LoginPassword><DevType>100</DevType><DevSubType>3</DevSubType></Device>
  <Device><DevId>NVRC-CH-1</DevId><DevGroupName>Lone NVR</DevGroupName><NvrOnLine>0</NvrOnLine><DevType>201</DevType></Device>
</DeviceList>)";

// What the main window does with each entry of the platform list.
void mergeCloudList(DeviceRegistry &registry, const QByteArray &xml, QList<int> *results = nullptr)
{
    std::vector<CloudDeviceEntry> entries;
    QVERIFY(parseCloudDeviceList(xml, &entries));
    for (CloudDeviceEntry &entry : entries) {
        // The parser reports the count beside the record. It has to be in the record before the
        // merge, since addNvrChannels reads it from the registered copy.
        entry.record->channelCount = entry.channelCount;
        DRV_DEV_INFO *stored = nullptr;
        const int result = registry.addOrUpdateDevice(entry.record.get(), &stored);
        if (results)
            results->append(result);
        // Results 0 (added) and -3 (updated) both hand back the registered record. A refusal such
        // as -4 leaves the pointer null and stops the merge here.
        QVERIFY(stored);
        // Channel records are made just for an NVR that is new to the registry. On a repeated list
        // the result is -3 and the existing channel records stay untouched.
        if (result == 0 && isNvrDevice(stored))
            QCOMPARE(registry.addNvrChannels(stored), 0);
    }
}

} // namespace

// Qt Test runs the private slots as tests, apart from init and cleanup, which surround each test
// and each of its data rows. A slot ending in "_data" supplies the rows for the slot of the same
// name without that ending.
class TestDeviceRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsRowsOfOneUser_data();
    void loadsRowsOfOneUser();
    void emptyTablesLoadNothingAndStoreDefaultGroup();
    void channelRecords();
    void channelRecordsUnderPlatformLogin();
    void platformListMerge();
    void platformListRefusesWhatDoesNotFit();
    void platformListRuns_data();
    void platformListRuns();
    void addOrUpdate();
    void anotherDeviceUnderTheKeyIsKept();
    void knownDeviceMovesItsStoredRow();
    void unreadableListIsNotWrittenOver();
    void handleLookups();
    void serialAndIdLookups();
    void learntSerialReachesChannels();
    void aSerialBelongsToOneDevice();
    void groups();
    void removedRecordStaysValid();
    void lookupsFromAnotherThreadDuringRemoval();
    void runtimeDeviceGetsDatabaseId();
    void textTooWideForDatabaseIsRefused();
    void storedExtrasForPlatformDevices();
    void siteOfDevicesReadsStoredRowsOnce();

private:
    // Owns the directory of the database file and deletes it with its contents when reset, so the
    // database has to be closed before that.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Gives each test and each data row a database of its own, so row ids, groups and channel names
// from one cannot show up in another.
void TestDeviceRegistry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QCOMPARE(cms_db_init(QFile::encodeName(m_dir->filePath("pavolen.db")).constData(), 1), 0);
}

void TestDeviceRegistry::cleanup()
{
    // Closing comes first, so the file is no longer open when its directory is deleted.
    tessaro_close();
    m_dir.reset();
}

// The columns hold what the registry should make of the stored rows, not what the rows contain.
// The device port follows the kind (8091 for kinds 0 and 5, 555 for kinds 1 and 3) although each
// row stores 1. A video port of 0 or -1 becomes 554, while 9000 and 8554 are kept. Channel type 2
// turns into feature 1 with two channels.
void TestDeviceRegistry::loadsRowsOfOneUser_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("devicePort");
    QTest::addColumn<int>("videoPort");
    QTest::addColumn<qlonglong>("feature");
    QTest::addColumn<int>("channelCount");
    QTest::newRow("empty group -> Default, port 0 keeps 554") << "10.0.0.1" << "Default" << 8091 << 554 << 0LL << 0;
    QTest::newRow("LAN NVR") << "10.0.0.2" << "Hall" << 555 << 9000 << 0LL << 0;
    QTest::newRow("platform NVR") << "CLOUD3" << "Hall" << 555 << 554 << 0LL << 0;
    QTest::newRow("dual-lens camera") << "10.0.0.4" << "Yard" << 8091 << 8554 << 1LL << 2;
    QTest::newRow("video server") << "10.0.0.5" << "Yard" << 8091 << 554 << 0LL << 0;
}

// Loads the same six rows for every data row and then looks at the one device named by the key. A
// rule that leaked from one kind of device to another would therefore show.
void TestDeviceRegistry::loadsRowsOfOneUser()
{
    // The videoPort values 0 and -1 both stand for a port that was not set, and the empty group
    // name of the first row is the case that must end up as "Default".
    saveRows("alice", {makeRow({"10.0.0.1", 0, "", 0, 1, "cam"}), makeRow({"10.0.0.2", 1, "Hall", 9000, 0, "nvr"}),
                       makeRow({"CLOUD3", 3, "Hall", -1, 0, "pnvr"}), makeRow({"10.0.0.4", 0, "Yard", 8554, 2, "dual"}),
                       makeRow({"10.0.0.5", 5, "Yard", 0, 0, "dvs"})});
    saveRows("bob", {makeRow({"10.9.9.9", 0, "Bob", 0, 1, "bobcam"})});

    DeviceRegistry registry;
    registry.setSession("alice", 0);
    registry.loadAll();
    QCOMPARE(registry.deviceCount(), 5);
    QVERIFY(!find(registry, "10.9.9.9")); // bob's device stays bob's

    QFETCH(QString, key);
    DRV_DEV_INFO *r = find(registry, key);
    QVERIFY(r);
    QTEST(QString::fromUtf8(fieldText(r->groupName)), "group");
    QTEST(int(r->devicePort), "devicePort");
    QTEST(int(r->videoPort), "videoPort");
    QTEST(qlonglong(r->feature), "feature");
    QTEST(int(r->channelCount), "channelCount");
    QCOMPARE(fieldText(r->userName), QByteArray("admin"));
    QCOMPARE(fieldText(r->recentPlayText), QByteArray("1,2,3"));
    QCOMPARE(r->recentPlayCode, 4);
    QCOMPARE(r->channel, 0);
    QCOMPARE(r->netWorkMode, -1); // record defaults underneath

    // dbId is the stored row's id.
    bool matched = false;
    // The row is found by address in a separate read, so the check compares the registry with the
    // database and not with itself. If no row matched, the flag stays false and the test fails.
    for (const DeviceDbRow &row : storedRows("alice"))
        if (key == QLatin1String(row.devId))
            matched = row.id == r->dbId && row.id > 0;
    QVERIFY(matched);
}

// A user without stored groups gets one called "Default", in memory and in the database. The
// second registry starts empty, so its group can only come from the store or be added anew, and a
// size of 1 rules out both happening together.
void TestDeviceRegistry::emptyTablesLoadNothingAndStoreDefaultGroup()
{
    DeviceRegistry registry;
    registry.setSession("carol", 0);
    registry.loadAll();
    QCOMPARE(registry.deviceCount(), 0);
    QList<DeviceGroupRecord> groups;
    registry.getGroups(groups);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(fieldText(groups[0].name), QByteArray("Default"));
    // The record in memory keeps id 0 even though the group has been stored; a group read from the
    // database has an id above 0, as the groups test checks.
    QCOMPARE(groups[0].id, 0);

    // Stored: a second load reads it back instead of adding another.
    DeviceRegistry again;
    again.setSession("carol", 0);
    again.loadGroups();
    // The list still holds the earlier result, so a size of 1 also shows that getGroups replaces
    // the contents and does not append.
    again.getGroups(groups);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(fieldText(groups[0].name), QByteArray("Default"));

    // Another user's groups are not carol's.
    DeviceGroupRecord g;
    std::memset(&g, 0, sizeof g);
    std::strcpy(g.name, "Dave's");
    QCOMPARE(cms_db_saveDeviceGroup("dave", &g, 1), 0);
    again.loadGroups();
    QVERIFY(!again.findGroup("Dave's", nullptr));
}

// Follows one NVR from its merge to its channel records, and then covers repeated calls, refused
// kinds and an oversized count.
void TestDeviceRegistry::channelRecords()
{
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    // Three names for one serial, of which one applies: channel 3 for alice. Channel 200 lies
    // beyond the four channels and must not create a record, and bob's name for channel 1 must not
    // replace the default "CH_01".
    saveChannelName("alice", "SN-10.0.0.2", 3, "Loading bay");
    saveChannelName("alice", "SN-10.0.0.2", 200, "Far away");
    saveChannelName("bob", "SN-10.0.0.2", 1, "Bob's name");

    auto nvr = newRecord("10.0.0.2", DeviceKindNvr, 4);
    std::strcpy(nvr->groupName, "Hall");
    DRV_DEV_INFO *stored = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(nvr.get(), &stored), 0);
    stored->loginHandle = 42; // logged in before its channel count arrived
    QCOMPARE(registry.addNvrChannels(stored), 0);

    // One NVR record plus four channel records.
    QCOMPARE(registry.deviceCount(), 5);
    const QStringList names = {"CH_01", "CH_02", "Loading bay", "CH_04"};
    for (int n = 1; n <= 4; ++n) {
        DRV_DEV_INFO *ch = find(registry, QStringLiteral("10.0.0.2-CH-%1").arg(n));
        QVERIFY2(ch, qPrintable(QString::number(n)));
        QCOMPARE(ch->channel, n);
        QCOMPARE(QString::fromUtf8(fieldText(ch->name)), names[n - 1]);
        QCOMPARE(fieldText(ch->devId), QByteArray("10.0.0.2")); // local log-in: the device's address
        QCOMPARE(fieldText(ch->groupName), QByteArray("Hall"));
        QCOMPARE(ch->loginHandle, int64_t(42));
        QCOMPARE(ch->kind, int32_t(DeviceKindNvr));
        QCOMPARE(ch->channelCount, 4);
    }

    // A second call keeps existing channel records as they are.
    DRV_DEV_INFO *ch2 = find(registry, "10.0.0.2-CH-2");
    // Changes the record behind the registry's back. If the second call rebuilt the channels, this
    // name would turn back into "CH_02".
    std::strcpy(ch2->name, "renamed");
    QCOMPARE(registry.addNvrChannels(stored), 0);
    // Compares pointers and not contents, because panes and callbacks keep these pointers: a
    // record replaced by an equal one would still be wrong.
    QCOMPARE(find(registry, "10.0.0.2-CH-2"), ch2);
    QCOMPARE(fieldText(ch2->name), QByteArray("renamed"));

    // Lookup by address and channel finds channel records of LAN devices.
    DRV_DEV_INFO *hit = nullptr;
    QCOMPARE(registry.findByDevIdAndChannel("10.0.0.2", 3, &hit), 0);
    QCOMPARE(hit, find(registry, "10.0.0.2-CH-3"));

    // Only NVR kinds and dual-lens cameras have channel records.
    auto cam = newRecord("10.0.0.7", DeviceKindIpc, 2);
    // The camera has a channel count of 2 but no dual-lens feature, which shows that the count by
    // itself does not earn it channel records.
    QCOMPARE(registry.addNvrChannels(cam.get()), -1);
    QCOMPARE(registry.addNvrChannels(nullptr), -1);
    cam->feature = 1;
    // addDevice keeps this pointer instead of copying. The release comes in the next statement,
    // after the check, so a refused record would still be freed by its owner here.
    QCOMPARE(registry.addDevice("10.0.0.7", cam.get()), 0);
    QCOMPARE(registry.addNvrChannels(cam.release()), 0);
    // Two lenses give channels 1 and 2; key 3 proves that the loop stops at the channel count.
    QVERIFY(find(registry, "10.0.0.7-CH-2"));
    QVERIFY(!find(registry, "10.0.0.7-CH-3"));

    // A bogus channel count cannot create an unbounded number of records.
    auto huge = newRecord("10.0.0.8", DeviceKindNvr, 1000000);
    DRV_DEV_INFO *hugeStored = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(huge.get(), &hugeStored), 0);
    // The call succeeds with a count of 1000000 and simply stops at kMaxChannels, so the last key
    // that exists ends in that number and the next one does not.
    QCOMPARE(registry.addNvrChannels(hugeStored), 0);
    QVERIFY(find(registry, QStringLiteral("10.0.0.8-CH-%1").arg(DeviceRegistry::kMaxChannels)));
    QVERIFY(!find(registry, QStringLiteral("10.0.0.8-CH-%1").arg(DeviceRegistry::kMaxChannels + 1)));
}

// With a platform log-in the account key owns the channel names, and a channel record's id is its
// whole key instead of the device's address.
void TestDeviceRegistry::channelRecordsUnderPlatformLogin()
{
    DeviceRegistry registry;
    registry.setSession("alice", 1, "account-key-7");
    saveChannelName("account-key-7", "SN-P1", 1, "Gate");
    // Stored under the user name, so it must not be found: channel 2 falls back to "CH_02" below.
    saveChannelName("alice", "SN-P1", 2, "not this owner");

    auto nvr = newRecord("P1", DeviceKindPlatformNvr, 2);
    DRV_DEV_INFO *stored = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(nvr.get(), &stored), 0);
    QCOMPARE(registry.addNvrChannels(stored), 0);
    DRV_DEV_INFO *ch1 = find(registry, "P1-CH-1");
    DRV_DEV_INFO *ch2 = find(registry, "P1-CH-2");
    QVERIFY(ch1 && ch2);
    QCOMPARE(fieldText(ch1->devId), QByteArray("P1-CH-1")); // the key itself
    QCOMPARE(fieldText(ch1->name), QByteArray("Gate"));
    QCOMPARE(fieldText(ch2->name), QByteArray("CH_02"));

    // A channel key that does not fit the id field is refused, not cut.
    const QByteArray longId(60, 'L');
    // The device id of 60 characters is accepted, but its channel key needs 5 more, which makes 65
    // and no longer fits.
    auto longNvr = newRecord(longId.constData(), DeviceKindPlatformNvr, 1);
    QCOMPARE(registry.addOrUpdateDevice(longNvr.get(), &stored), 0);
    // Still returns 0 although the one channel was left out. A caller cannot learn from the result
    // that a channel record was refused.
    QCOMPARE(registry.addNvrChannels(stored), 0);
    QVERIFY(!find(registry, QString::fromLatin1(longId) + "-CH-1"));
}

// Checks the parser's entries first and then the registry after merging the same list twice, so a
// failure shows which of the two steps went wrong.
void TestDeviceRegistry::platformListMerge()
{
    std::vector<CloudDeviceEntry> entries;
    QStringList errors;
    QVERIFY(parseCloudDeviceList(kCloudList, &entries, &errors));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QCOMPARE(int(entries.size()), 3);
    QCOMPARE(fieldText(entries[0].record->devId), QByteArray("NVRA"));
    // The three "NVRA-CH-n" entries follow one another and become one entry with the id before
    // "-CH-".
    QCOMPARE(entries[0].channelCount, 3);
    // Position n - 1 holds the state of channel n: channels 1 and 3 are online, channel 2 is not,
    // and the fourth character is the '0' of a channel the list does not have.
    QCOMPARE(QByteArray(entries[0].record->channelOnline, 4), QByteArray("1010"));
    QCOMPARE(fieldText(entries[0].record->name), QByteArray("Warehouse NVR"));
    QCOMPARE(entries[0].record->kind, int32_t(DeviceKindPlatformNvr));
    QCOMPARE(fieldText(entries[1].record->name), QByteArray("CAMB")); // empty DevName
    QCOMPARE(entries[1].record->kind, int32_t(DeviceKindPlatformCamera));
    QCOMPARE(entries[1].record->devSubType, 3);
    QCOMPARE(entries[1].channelCount, 0);
    QCOMPARE(entries[2].channelCount, 1); // a lone "-CH-1" entry is an NVR with one channel
    QCOMPARE(entries[2].record->kind, int32_t(DeviceKindPlatformNvr));
    QCOMPARE(entries[2].record->online, 0); // NvrOnLine 0 decides

    DeviceRegistry registry;
    registry.setSession("alice", 1, "acct");
    QList<int> results;
    // The merge parses the list again into entries of its own, so the registry's records do not
    // depend on the entries checked above.
    mergeCloudList(registry, kCloudList, &results);
    QCOMPARE(results, QList<int>({0, 0, 0}));
    // In sorted order, because the map hands out its keys sorted. Seven in all: CAMB, NVRA with
    // three channels, and NVRC with one.
    const QStringList keys = {"CAMB", "NVRA", "NVRA-CH-1", "NVRA-CH-2", "NVRA-CH-3", "NVRC", "NVRC-CH-1"};
    DeviceRegistry::DeviceMap map;
    registry.getDevices(map);
    QCOMPARE(map.keys(), keys);
    DRV_DEV_INFO *nvr = map.value("NVRA");
    // The platform's group name has become the NVR's name, so the registry's own group is still
    // unset and falls back to "Default".
    QCOMPARE(fieldText(nvr->groupName), QByteArray("Default"));
    QCOMPARE(nvr->devicePort, 555);
    QCOMPARE(map.value("CAMB")->devicePort, 8091);
    QCOMPARE(fieldText(nvr->password), QByteArray("p1"));

    // The same list again with a new password: updated in place, nothing added.
    QByteArray changed(kCloudList);
    changed.replace("<LoginPassword>p1</LoginPassword>", "<LoginPassword>p9</LoginPassword>");
    // Replaced in all three NVRA entries, so the new name does not depend on which of them the
    // parser takes it from.
    changed.replace("<DevGroupName>Warehouse NVR</DevGroupName>", "<DevGroupName>Renamed</DevGroupName>");
    results.clear();
    mergeCloudList(registry, changed, &results);
    // Every device is already known, so each merge is an update. The unchanged pointer below shows
    // that it happened in the registered record itself.
    QCOMPARE(results, QList<int>({-3, -3, -3}));
    QCOMPARE(registry.deviceCount(), keys.size());
    QCOMPARE(find(registry, "NVRA"), nvr);
    QCOMPARE(fieldText(nvr->password), QByteArray("p9"));
    QCOMPARE(fieldText(nvr->name), QByteArray("Renamed"));
}

// Text that is too long costs just its own entry, while broken XML makes the whole call return
// false. Callers can still use the entries read before the break.
void TestDeviceRegistry::platformListRefusesWhatDoesNotFit()
{
    const QByteArray longId(64, 'X');
    // Four devices: an id of 64 characters, a password of 64 characters, a good one, and one cut
    // off in the middle. Just OK2 gets through, even though it stands after two refused entries.
    const QByteArray xml = "<L><Device><DevId>" + longId + "-CH-1</DevId><DevType>200</DevType></Device>"
                           "<Device><DevId>OK1</DevId><LoginPassword>" + QByteArray(64, 'p') + "</LoginPassword></Device>"
                           "<Device><DevId>OK2</DevId><DevType>100</DevType></Device>"
                           "<Device><DevId>BROKEN";
    std::vector<CloudDeviceEntry> entries;
    QStringList errors;
    QVERIFY(!parseCloudDeviceList(xml, &entries, &errors)); // not well formed
    QCOMPARE(int(entries.size()), 1);                        // what came before the fault is kept
    QCOMPARE(fieldText(entries[0].record->devId), QByteArray("OK2"));
    // One message for the long id, one for the long password and one for the input that breaks
    // off; the first two are in list order.
    QCOMPARE(errors.size(), 3);
    QVERIFY(errors[0].contains("does not fit"));
    QVERIFY(errors[1].contains("password"));

    // Emptied first, so the check below proves that nothing was added for text that is not XML.
    entries.clear();
    QVERIFY(!parseCloudDeviceList("not xml at all", &entries, &errors));
    QVERIFY(entries.empty());
    // Empty input is a failure, unlike "<L/>", which is a valid list without devices. The error
    // list is optional, so null is accepted for it.
    QVERIFY(!parseCloudDeviceList(QByteArray(), &entries, nullptr));
}

// A run is a row of neighbouring entries with the same id before "-CH-"; these rows fix where one
// run ends and the next begins.
void TestDeviceRegistry::platformListRuns_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QList<int>>("channelCounts"); // per entry, in order
    QTest::addColumn<QByteArray>("firstStates");   // channelOnline of the first entry

    // The NVR is reported online in every entry, so the states expected below come from each
    // entry's own OnLine value.
    auto dev = [](const QByteArray &id, const QByteArray &online = "1") {
        return "<Device><DevId>" + id + "</DevId><OnLine>" + online + "</OnLine><NvrOnLine>1</NvrOnLine>"
               "<DevType>200</DevType></Device>";
    };
    // Odd channels are online and even ones offline, so a state written one position off would
    // show at once.
    QByteArray many = "<L>";
    for (int n = 1; n <= 200; ++n)
        many += dev("BIG-CH-" + QByteArray::number(n), n % 2 ? "1" : "0");
    many += "</L>";
    // Built to the size of the state field. Of 200 channels the count keeps all, but the states
    // end with the field; writing on would run over whatever follows it in the record.
    QByteArray manyStates;
    for (int n = 1; n <= kChannelOnlineSize; ++n)
        manyStates += n % 2 ? '1' : '0';

    // The plain entry "A" is online, yet its first state is '0': the field is filled from channel
    // entries, and "A" has none. The id without a suffix does not join the run of "A-CH-1" either.
    QTest::newRow("plain id then its channel: two entries")
        << "<L>" + dev("A") + dev("A-CH-1", "0") + "</L>" << QList<int>{0, 1} << QByteArray("0");
    // The change of id from A to B ends the run, giving counts 2 and 1. The states "10" are A's,
    // with channel 1 online and channel 2 offline.
    QTest::newRow("runs of two NVRs back to back")
        << "<L>" + dev("A-CH-1") + dev("A-CH-2", "0") + dev("B-CH-1", "0") + "</L>" << QList<int>{2, 1}
        << QByteArray("10");
    // Parts of one NVR that are not neighbours stay separate entries, so the order of the
    // platform's list matters: the counts are 1, 0, 1 and not 2, 0.
    QTest::newRow("the same NVR split by a camera")
        << "<L>" + dev("A-CH-1") + dev("C") + dev("A-CH-2") + "</L>" << QList<int>{1, 0, 1} << QByteArray("1");
    QTest::newRow("200 channels: states stop at 129") << many << QList<int>{200} << manyStates;
    // The DevId inside Extra must not replace the device's own or start another entry, and the
    // markup inside the outer DevId must not make the parse fail.
    QTest::newRow("other elements and nesting ignored")
        << QByteArray("<L><Note>x</Note><Device><DevId>D<b>1</b></DevId><Extra><DevId>no</DevId></Extra>"
                      "<DevType>100</DevType></Device></L>")
        << QList<int>{0} << QByteArray("0");
    // No entries at all, so the test skips the check of the first entry's states.
    QTest::newRow("empty list") << QByteArray("<L/>") << QList<int>{} << QByteArray();
}

void TestDeviceRegistry::platformListRuns()
{
    QFETCH(QByteArray, xml);
    QFETCH(QList<int>, channelCounts);
    QFETCH(QByteArray, firstStates);
    std::vector<CloudDeviceEntry> entries;
    QStringList errors;
    QVERIFY2(parseCloudDeviceList(xml, &entries, &errors), qPrintable(errors.join('\n')));
    QList<int> counts;
    for (const CloudDeviceEntry &e : entries)
        counts << e.channelCount;
    QCOMPARE(counts, channelCounts);
    // The state field is compared by length, since it holds one character per channel and not a
    // text to be read up to its end.
    if (!entries.empty())
        QCOMPARE(QByteArray(entries[0].record->channelOnline, firstStates.size()), firstStates);
}

// Fixes the results of a merge: -1 for no record, -2 for an empty id, 0 for a new device and -3
// for an update of a known one.
void TestDeviceRegistry::addOrUpdate()
{
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    QCOMPARE(registry.addOrUpdateDevice(nullptr), -1);
    auto empty = newRecord("", 0);
    QCOMPARE(registry.addOrUpdateDevice(empty.get()), -2);

    auto first = newRecord("10.0.0.1", DeviceKindNvr);
    first->channelCount = 8;
    first->videoPort = 9554;
    // The name and group are empty in the given record, so the registered copy takes its id as
    // name, "Default" as group and 555 as the port of an NVR. The video port and channel count
    // come over as they are.
    QCOMPARE(registry.addOrUpdateDevice(first.get()), 0);
    DRV_DEV_INFO *stored = find(registry, "10.0.0.1");
    QVERIFY(stored && stored != first.get()); // the caller keeps its own record
    QCOMPARE(fieldText(stored->name), QByteArray("10.0.0.1"));
    QCOMPARE(fieldText(stored->groupName), QByteArray("Default"));
    QCOMPARE(stored->devicePort, 555);
    QCOMPARE(stored->videoPort, 9554);
    QCOMPARE(stored->channelCount, 8);

    // Has the same id and therefore the same serial as the first record, which makes it the same
    // device. The name and password are taken over; the group, video port and kind of the
    // registered record stay, although this one differs in all three.
    auto again = newRecord("10.0.0.1", DeviceKindIpc);
    std::strcpy(again->name, "Lobby");
    std::strcpy(again->password, "new");
    std::strcpy(again->groupName, "Other");
    again->videoPort = 1;
    DRV_DEV_INFO *out = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(again.get(), &out), -3);
    QCOMPARE(out, stored);
    QCOMPARE(fieldText(stored->name), QByteArray("Lobby"));
    QCOMPARE(fieldText(stored->password), QByteArray("new"));
    QCOMPARE(fieldText(stored->groupName), QByteArray("Default"));
    QCOMPARE(stored->videoPort, 9554);
    QCOMPARE(stored->kind, int32_t(DeviceKindNvr));

    auto other = std::make_unique<DRV_DEV_INFO>();
    // Unlike a merge, addDevice refuses a key that is taken. The refused record still belongs to
    // the caller, which is why it stays in its smart pointer.
    QCOMPARE(registry.addDevice("10.0.0.1", other.get()), -2);
    QCOMPARE(find(registry, "10.0.0.1"), stored);
    QCOMPARE(registry.addDevice("x", nullptr), -1);
}

// An address can pass to another device, and the serial shows it. Neither merging nor storing may
// then touch the old device's record or row.
void TestDeviceRegistry::anotherDeviceUnderTheKeyIsKept()
{
    // The stored camera at 10.0.1.1; another camera answers there now.
    DeviceDbRow row = makeRow({"10.0.1.1", DeviceKindIpc, "Yard", 554, 1, "Hall"});
    saveRows("alice", {row});
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    registry.loadDevices();
    DRV_DEV_INFO *stored = find(registry, "10.0.1.1");
    QVERIFY(stored);
    auto newcomer = newRecord("10.0.1.1", DeviceKindIpc);
    // newRecord has given it the serial that belongs to the address, the same as the stored
    // camera's. Without this line it would count as that camera and the merge would return -3.
    std::strcpy(newcomer->serialId, "SN-OTHER");
    std::strcpy(newcomer->name, "10.0.1.1");

    DRV_DEV_INFO *out = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(newcomer.get(), &out), -4);
    // No record is handed back with -4, so a caller cannot go on working with the other device's
    // record by mistake.
    QVERIFY(!out);
    DRV_DEV_INFO *list[] = {newcomer.get()};
    QString error;
    // The same clash is caught when a page stores the record directly, without merging it first.
    // The call's result names the reason, and storeResult marks which record failed.
    QCOMPARE(registry.saveDevices(list, 1, &error), TESSARO_E_CONFLICT);
    QCOMPARE(newcomer->storeResult, -1);
    QVERIFY2(error.contains("another device"), qPrintable(error));
    // Neither the record nor the stored row took anything of it.
    for (const QByteArray &name : {fieldText(stored->name), QByteArray(storedRows("alice").at(0).name)})
        QCOMPARE(name, QByteArray("Hall"));
    QCOMPARE(QByteArray(storedRows("alice").at(0).serialId), QByteArray("SN-10.0.1.1"));
    QCOMPARE(QByteArray(stored->password), QByteArray("secret"));

    // Which record a found device is.
    QCOMPARE(registry.findKnownDevice("SN-10.0.1.1", "10.0.1.9"), stored); // moved
    QCOMPARE(registry.findKnownDevice("SN-OTHER", "10.0.1.1"), nullptr);   // another one
    QCOMPARE(registry.findKnownDevice("", "10.0.1.1"), stored);            // no serial to tell
    // Neither the serial nor the address is known, so there is nothing to match.
    QCOMPARE(registry.findKnownDevice("SN-NEW", "10.0.1.2"), nullptr);
}

// Moving a device to a new address changes its row in place. The row id and the texts set by the
// user have to survive, which a delete followed by an insert would not ensure.
void TestDeviceRegistry::knownDeviceMovesItsStoredRow()
{
    saveRows("alice", {makeRow({"10.0.1.1", DeviceKindIpc, "Yard", 8554, 2, "Hall"}),
                       makeRow({"10.0.1.3", DeviceKindIpc, "Yard", 554, 1, "Gate"})});
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    registry.loadDevices();
    DRV_DEV_INFO *stored = find(registry, "10.0.1.1");
    // Noted before the move, to show afterwards that the row is the same one and not a new row
    // with the same contents.
    const int id = stored->dbId;
    QString error;
    QCOMPARE(registry.storeNewAddress(stored, "10.0.1.2", "Hall", &error), 0);
    QVERIFY(error.isEmpty());
    std::vector<DeviceDbRow> rows = storedRows("alice");
    // Still two rows: the old address has not been left behind as a third.
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(QByteArray(rows[0].devId), QByteArray("10.0.1.2"));
    QCOMPARE(rows[0].id, id);
    QCOMPARE(QByteArray(rows[0].name), QByteArray("Hall"));
    QCOMPARE(QByteArray(rows[0].password), QByteArray("secret"));
    QCOMPARE(QByteArray(rows[0].recentPlayText), QByteArray("1,2,3"));
    // The registry holds this as feature 1 and two channels, so the value 2 must also survive the
    // move.
    QCOMPARE(rows[0].channelType, 2);
    // An address another stored device has is refused, the row stays.
    QCOMPARE(registry.storeNewAddress(find(registry, "10.0.1.3"), "10.0.1.2", "Gate", &error), TESSARO_E_CONFLICT);
    // The error text was empty after the successful move, so this message comes from the refused
    // one.
    QVERIFY(!error.isEmpty());
    QCOMPARE(QByteArray(storedRows("alice").at(1).devId), QByteArray("10.0.1.3"));
}

// When the stored list cannot be read, the registry holds no devices, which looks just like a new
// user. Storing in that state could replace rows nobody has seen, so writes are refused until a
// read succeeds.
void TestDeviceRegistry::unreadableListIsNotWrittenOver()
{
    const QString path = m_dir->filePath("pavolen.db");
    saveRows("alice", {makeRow({"10.0.1.1", DeviceKindIpc, "Yard", 554, 1, "Hall"})});
    // The database must be closed while its file is damaged from outside, and opened again
    // afterwards.
    tessaro_close();
    QVERIFY(damagedfile::damageDeviceTable(path).done);
    QCOMPARE(cms_db_init(QFile::encodeName(path).constData(), 0), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Taken after the reopening, so that changes made by opening the file do not count as writes
    // by the registry.
    const QByteArray before = file.readAll();

    DeviceRegistry registry;
    registry.setSession("alice", 0);
    registry.loadDevices();
    // The read result is what separates this case from an empty list; the device count is 0 in
    // both.
    QCOMPARE(registry.devicesReadResult(), TESSARO_E_DAMAGED);
    QCOMPARE(registry.deviceCount(), 0);
    // The same address found again: nothing goes over the unread row.
    auto found = newRecord("10.0.1.1", DeviceKindIpc);
    DRV_DEV_INFO *list[] = {found.get()};
    QString error;
    // This is -3 and not the conflict code, because the registry cannot tell whether the address
    // is taken. The same goes for storeNewAddress below.
    QCOMPARE(registry.saveDevices(list, 1, &error), -3);
    QCOMPARE(found->storeResult, -1);
    QVERIFY2(error.contains("could not be read"), qPrintable(error));
    QCOMPARE(registry.storeNewAddress(found.get(), "10.0.1.2", "10.0.1.2"), -3);
    // The first read left the position at the end, so without going back the comparison would see
    // an empty remainder.
    file.seek(0);
    QVERIFY(file.readAll() == before);
    // With write-ahead logging a change goes to the "-wal" file before it reaches the main one, so
    // an unchanged main file alone would not prove that nothing was written.
    QVERIFY(!QFile::exists(path + "-wal") || QFileInfo(path + "-wal").size() == 0);
}

// findByHandle looks at device records and their streams, while findByAnyHandle includes channel
// records too. The tests give both sorts handles of their own to show the difference.
void TestDeviceRegistry::handleLookups()
{
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    auto nvr = newRecord("10.0.0.2", DeviceKindNvr, 2);
    DRV_DEV_INFO *n = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(nvr.get(), &n), 0);
    // Set before the channel records are made, so that these share the handle 500 and the lookup
    // has three candidates.
    n->loginHandle = 500;
    QCOMPARE(registry.addNvrChannels(n), 0);
    DRV_DEV_INFO *ch2 = find(registry, "10.0.0.2-CH-2");
    ch2->streams[kSubStream].handle = 900;
    auto cam = newRecord("10.0.0.1", DeviceKindIpc);
    DRV_DEV_INFO *c = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(cam.get(), &c), 0);
    c->streams[kMainStream].handle = 700;

    DRV_DEV_INFO *hit = nullptr;
    QCOMPARE(registry.findByHandle(500, &hit), 0);
    QCOMPARE(hit, n); // not a channel record sharing the handle
    QCOMPARE(registry.findByAnyHandle(500, &hit), 0);
    QCOMPARE(hit, n); // the NVR's key sorts before its channels'
    // Handle 900 belongs to a stream of a channel record, which this lookup passes over. It also
    // sets the pointer to null on failure, so the record found before does not linger.
    QCOMPARE(registry.findByHandle(900, &hit), -1);
    QVERIFY(!hit);
    QCOMPARE(registry.findByAnyHandle(900, &hit), 0);
    QCOMPARE(hit, ch2);
    QCOMPARE(registry.findByHandle(700, &hit), 0);
    QCOMPARE(hit, c);
    // Handle 0 means "none": it must not match the records that are not logged in.
    QCOMPARE(registry.findByAnyHandle(0, &hit), -1);
    QCOMPARE(registry.findByHandle(-1, &hit), -1);

    // setStreamHandle writes the registered record's slot only.
    QCOMPARE(registry.setStreamHandle("10.0.0.1", c, kSubStream, 777), 0);
    QCOMPARE(c->streams[kSubStream].handle, int64_t(777));
    // Writing a handle under an unknown key must fail without creating a record for that key, so
    // the count is compared before and after.
    const int before = registry.deviceCount();
    QCOMPARE(registry.setStreamHandle("10.0.0.99", c, kMainStream, 1), -2);
    QCOMPARE(registry.deviceCount(), before);
    QVERIFY(!find(registry, "10.0.0.99"));
    QCOMPARE(registry.setStreamHandle("10.0.0.1", nullptr, kMainStream, 1), -1);
    // The two streams have the indexes of kMainStream and kSubStream; index 2 is out of range and
    // is refused before anything is written.
    QCOMPARE(registry.setStreamHandle("10.0.0.1", c, 2, 1), -3);
}

// Separates "no such record" (-1) from "unusable question" (-2, for a negative channel or a null
// serial).
void TestDeviceRegistry::serialAndIdLookups()
{
    DeviceRegistry registry;
    registry.setSession("alice", 1, "acct");
    auto nvr = newRecord("P7", DeviceKindPlatformNvr, 2);
    // A second serial with its own lookup, set to a different text so that a mix-up of the two
    // fields would be noticed.
    std::strcpy(nvr->devSn, "SN-CLOUD");
    DRV_DEV_INFO *n = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(nvr.get(), &n), 0);
    QCOMPARE(registry.addNvrChannels(n), 0);

    DRV_DEV_INFO *hit = nullptr;
    QCOMPARE(registry.findBySerial("SN-P7", &hit), 0);
    QCOMPARE(hit, n);
    QCOMPARE(registry.findBySerialAndChannel("SN-P7", 2, &hit), 0);
    QCOMPARE(hit, find(registry, "P7-CH-2"));
    // Channel 0 means the device itself, so this gives the NVR's record and not one of its
    // channels.
    QCOMPARE(registry.findBySerialAndChannel("SN-P7", 0, &hit), 0);
    QCOMPARE(hit, n);
    QCOMPARE(registry.findBySerialAndChannel("SN-P7", -1, &hit), -2);
    QCOMPARE(registry.findBySerialAndChannel(nullptr, 1, &hit), -2);
    // The NVR has two channels. A channel past them is a valid question without a match, hence -1
    // and a null pointer.
    QCOMPARE(registry.findBySerialAndChannel("SN-P7", 3, &hit), -1);
    QVERIFY(!hit);
    QCOMPARE(registry.findByDevSn("SN-CLOUD", &hit), 0);
    QCOMPARE(hit, n);
    QCOMPARE(registry.findBySerial("sn-p7", &hit), -1); // exact bytes
    QCOMPARE(registry.findBySerial("SN-P", &hit), -1);  // no prefix match
    // With a platform log-in the channel record's id is already "P7-CH-1", so the lookup takes
    // that id together with channel 1.
    QCOMPARE(registry.findByDevIdAndChannel("P7-CH-1", 1, &hit), 0);
    QCOMPARE(registry.findByDevIdAndChannel("P7", -3, &hit), -2);
}

// A device listed by address tells its serial after log-in: its channel
// records (made with the empty serial) take it too, and the listener hears
// which records had which serial and whether another record of the same
// kind and channel was without one as well.
void TestDeviceRegistry::learntSerialReachesChannels()
{
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    // newRecord fills in a serial, so it is wiped here to get a device whose serial is not known
    // yet. The merge copies the record, so the temporary may go at the end of the call.
    const auto unknown = [](const char *devId, int kind, int channels) {
        auto r = newRecord(devId, kind, channels);
        std::memset(r->serialId, 0, sizeof r->serialId);
        return r;
    };
    DRV_DEV_INFO *nvr = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(unknown("10.0.0.2", DeviceKindNvr, 2).get(), &nvr), 0);
    QCOMPARE(registry.addNvrChannels(nvr), 0);
    auto twin = unknown("10.0.0.3", DeviceKindIpc, 2);
    twin->feature = 1;
    DRV_DEV_INFO *lenses = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(twin.get(), &lenses), 0);
    // addNvrChannels accepts a camera of this kind just with the dual-lens feature, and it looks
    // at the registered record, so the feature is set there.
    lenses->feature = 1;
    QCOMPARE(registry.addNvrChannels(lenses), 0);
    DRV_DEV_INFO *cam = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(unknown("10.0.0.4", DeviceKindIpc, 0).get(), &cam), 0);

    // The listener belongs to the class and not to one registry, and it refers to the local list;
    // it is taken away again at the end of the test.
    QList<DeviceRegistry::SerialChange> heard;
    DeviceRegistry::setSerialListener([&heard](const DeviceRegistry::SerialChange &c) { heard << c; });
    // Without serials, kind and channel tell the NVR's channel 1 from the
    // lens 1; channel 0 of a camera is the twin's or the single camera's.
    DRV_DEV_INFO *hit = nullptr;
    QCOMPARE(registry.findBySerialKindAndChannel("", DeviceKindNvr, 1, &hit), 0);
    QCOMPARE(hit, find(registry, "10.0.0.2-CH-1"));
    QCOMPARE(registry.findBySerialKindAndChannel("", DeviceKindIpc, 1, &hit), 0);
    QCOMPARE(hit, find(registry, "10.0.0.3-CH-1"));
    // Two records fit, so the answer is ambiguous: -3, yet with one of them in the pointer. A
    // caller has to look at the result and not just at the pointer.
    QCOMPARE(registry.findBySerialKindAndChannel("", DeviceKindIpc, 0, &hit), -3); // the twin and the camera
    QVERIFY(hit);

    QCOMPARE(registry.setSerial(nvr, "NVR-SN"), 0);
    for (const char *key : {"10.0.0.2", "10.0.0.2-CH-1", "10.0.0.2-CH-2"})
        QCOMPARE(fieldText(find(registry, key)->serialId), QByteArray("NVR-SN"));
    // One notice for the whole change, listing the NVR and its two channels, and not one notice
    // per record.
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].kind, int32_t(DeviceKindNvr));
    QCOMPARE(heard[0].serial, QByteArray("NVR-SN"));
    QCOMPARE(heard[0].records.size(), 3);
    // No other record of the NVR kind lacks a serial, so whatever was kept under the empty serial
    // for channels 0, 1 and 2 can only have meant these records.
    for (const DeviceRegistry::SerialChange::Record &r : heard[0].records) {
        QVERIFY(r.oldSerial.isEmpty());
        QVERIFY(r.soleWithoutSerial);
    }
    QCOMPARE(registry.findBySerialKindAndChannel("NVR-SN", DeviceKindNvr, 2, &hit), 0);
    QCOMPARE(hit, find(registry, "10.0.0.2-CH-2"));
    // Serial and channel fit, but the kind does not, and all three have to.
    QCOMPARE(registry.findBySerialKindAndChannel("NVR-SN", DeviceKindIpc, 2, &hit), -1);

    // The camera and the twin both had no serial: the twin's own record is
    // not the only one that channel 0 of its kind could have meant.
    QCOMPARE(registry.setSerial(lenses, "TWIN-SN"), 0);
    QCOMPARE(heard.size(), 2);
    QCOMPARE(heard[1].records.size(), 3);
    QCOMPARE(heard[1].records[0].channel, 0);
    // Channel 0 without a serial could also have meant the single camera at 10.0.0.4. Lens 1 has
    // no such double, because that camera has no channel records.
    QVERIFY(!heard[1].records[0].soleWithoutSerial);
    QVERIFY(heard[1].records[1].soleWithoutSerial);
    QCOMPARE(fieldText(find(registry, "10.0.0.3-CH-2")->serialId), QByteArray("TWIN-SN"));
    // A serial the records had before (the add dialog's "DV_..." placeholder)
    // is handed on with the change.
    QCOMPARE(registry.setSerial(cam, "CAM-SN"), 0);
    // The second change shows the serial that is replaced: the old one reported is "CAM-SN" and
    // not an empty text. The camera has no channels, so the notice lists one record.
    QCOMPARE(registry.setSerial(cam, "CAM-SN-2"), 0);
    QCOMPARE(heard.last().records.size(), 1);
    QCOMPARE(heard.last().records[0].oldSerial, QByteArray("CAM-SN"));
    // 32 bytes are too many for a serial, and the text is refused instead of being cut, since a
    // shortened serial could match another device.
    QCOMPARE(registry.setSerial(cam, QByteArray(32, 'x')), -1);
    QCOMPARE(registry.setSerial(nullptr, "X"), -1);
    DeviceRegistry::setSerialListener(nullptr);
}

// Recordings and schedule entries are kept by serial: a serial another
// device record holds is never stored for a second one.
void TestDeviceRegistry::aSerialBelongsToOneDevice()
{
    saveRows("alice", {makeRow({"10.0.1.1", DeviceKindNvr, "Yard", 554, 0, "Yard"})});
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    registry.loadDevices();
    DRV_DEV_INFO *yard = find(registry, "10.0.1.1");
    // A loaded NVR row brings no channel count, so it is set here before the channel records are
    // made.
    yard->channelCount = 2;
    QCOMPARE(registry.addNvrChannels(yard), 0);
    auto unknown = newRecord("10.0.1.7", DeviceKindIpc);
    // Leaves the device without a serial, as one that has not reported it yet; "vault" is then the
    // record that tries to take the other's.
    std::memset(unknown->serialId, 0, sizeof unknown->serialId);
    DRV_DEV_INFO *vault = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(unknown.get(), &vault), 0);

    // Another record's serial, seen from any record but its own, a copy of
    // it or its channels; placeholders and unknown serials belong to nobody.
    QCOMPARE(registry.otherHolderOfSerial("SN-10.0.1.1", vault), yard);
    QCOMPARE(registry.otherHolderOfSerial("SN-10.0.1.1", nullptr), yard);
    // A device does not count as another holder of its own serial, and neither do its channel
    // records, which carry the same one.
    QCOMPARE(registry.otherHolderOfSerial("SN-10.0.1.1", yard), nullptr);
    QCOMPARE(registry.otherHolderOfSerial("SN-10.0.1.1", find(registry, "10.0.1.1-CH-2")), nullptr);
    // A copy with the same id and no serial: it has to be recognised as the same device by its
    // address, since neither the pointer nor the serial could show it.
    auto copy = newRecord("10.0.1.1", DeviceKindNvr);
    std::memset(copy->serialId, 0, sizeof copy->serialId);
    QCOMPARE(registry.otherHolderOfSerial("SN-10.0.1.1", copy.get()), nullptr);
    QCOMPARE(registry.otherHolderOfSerial("FFFFFFFF", vault), nullptr);
    QCOMPARE(registry.otherHolderOfSerial("SN-NEW", vault), nullptr);

    // Learning it is refused, and heard of by nobody.
    int heard = 0;
    DeviceRegistry::setSerialListener([&heard](const DeviceRegistry::SerialChange &) { ++heard; });
    // The refusal leaves the serial empty and sends no notice; -2 tells it apart from the -1 for a
    // serial that does not fit.
    QCOMPARE(registry.setSerial(vault, "SN-10.0.1.1"), -2);
    DeviceRegistry::setSerialListener(nullptr);
    QCOMPARE(heard, 0);
    QCOMPARE(fieldText(vault->serialId), QByteArray());
    // Storing a new device with it is refused; the stored rows stay.
    auto newcomer = newRecord("10.0.1.9", DeviceKindIpc);
    std::strcpy(newcomer->serialId, "SN-10.0.1.1");
    DRV_DEV_INFO *list[] = {newcomer.get()};
    QString error;
    QCOMPARE(registry.saveDevices(list, 1, &error), TESSARO_E_CONFLICT);
    QCOMPARE(newcomer->storeResult, -1);
    QVERIFY2(error.contains("belongs to the device at 10.0.1.1"), qPrintable(error));
    QCOMPARE(int(storedRows("alice").size()), 1);
}

// Group names are compared with their case, so "Hall" and "hall" are two groups, and removing one
// leaves the other.
void TestDeviceRegistry::groups()
{
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    DeviceGroupRecord a, b;
    std::memset(&a, 0, sizeof a);
    std::memset(&b, 0, sizeof b);
    std::strcpy(a.name, "Hall");
    a.recordAll = 1;
    std::strcpy(b.name, "hall");
    QCOMPARE(registry.addGroup(a), 0);
    // Adding a group again returns 0 as well but does not add a second entry; the size of 2 below
    // counts "Hall" once.
    QCOMPARE(registry.addGroup(a), 0);
    QCOMPARE(registry.addGroup(b), 0);
    QList<DeviceGroupRecord> list;
    registry.getGroups(list);
    QCOMPARE(list.size(), 2);
    DeviceGroupRecord found;
    QVERIFY(registry.findGroup("Hall", &found));
    QCOMPARE(found.recordAll, 1);
    QCOMPARE(registry.removeGroup("hall"), 0);
    QVERIFY(!registry.findGroup("hall", nullptr));
    QVERIFY(registry.findGroup("Hall", nullptr));

    // Stored groups load once per name, in the database's order.
    QCOMPARE(cms_db_saveDeviceGroup("alice", &a, 1), 0);
    QCOMPARE(cms_db_saveDeviceGroup("alice", &b, 1), 0);
    // "Hall" is in memory with id 0 and "hall" has been removed there. Loading brings "hall" back
    // and gives "Hall" the id of its stored row without doubling it.
    registry.loadGroups();
    registry.getGroups(list);
    QCOMPARE(list.size(), 2);
    QVERIFY(registry.findGroup("Hall", &found));
    QVERIFY(found.id > 0);
}

// Removing takes a record out of the lookups but does not free it, because other code may still
// hold the pointer. Retired records live until the registry itself goes.
void TestDeviceRegistry::removedRecordStaysValid()
{
    // Held by pointer so that the test can destroy the registry itself, after the last use of its
    // records.
    auto registry = std::make_unique<DeviceRegistry>();
    registry->setSession("alice", 0);
    auto nvr = newRecord("10.0.0.2", DeviceKindNvr, 2);
    DRV_DEV_INFO *n = nullptr;
    QCOMPARE(registry->addOrUpdateDevice(nvr.get(), &n), 0);
    QCOMPARE(registry->addNvrChannels(n), 0);
    DRV_DEV_INFO *ch1 = find(*registry, "10.0.0.2-CH-1");

    // A callback or pane still holding the pointers after the delete.
    int dummyViewer = 0;
    QVERIFY(n->streams[0].addViewer(&dummyViewer));
    QCOMPARE(registry->removeChannel("10.0.0.2-CH-1"), 0);
    QCOMPARE(registry->removeDevice("10.0.0.2"), 0);
    QCOMPARE(registry->removeDevice("10.0.0.2"), 0); // forgetting twice is harmless
    QVERIFY(!find(*registry, "10.0.0.2"));
    // The NVR and channel 1. Channel 2 was not removed and does not count, which also shows that
    // removing a device leaves its channel records to the caller.
    QCOMPARE(registry->retiredCount(), 2);
    DRV_DEV_INFO *hit = nullptr;
    // Channel 2 still carries this serial, but the lookup by serial alone answers with device
    // records.
    QCOMPARE(registry->findBySerial("SN-10.0.0.2", &hit), -1);

    // Still valid memory (ASan reports any use after free here).
    n->online = 0;
    std::strcpy(ch1->name, "still here");
    QVERIFY(n->streams[0].removeViewer(&dummyViewer));
    QCOMPARE(fieldText(ch1->name), QByteArray("still here"));

    // Re-adding a forgotten record makes it live again; freed once at the end.
    QCOMPARE(registry->addDevice("10.0.0.2", n), 0);
    // The NVR has left the retired list, and channel 1 is still on it. Were the NVR on both sides,
    // destroying the registry would free it twice.
    QCOMPARE(registry->retiredCount(), 1);
    registry.reset(); // LeakSanitizer checks that both were freed, once
}

// One thread reads without pause while the other adds and removes, which gives a thread checker
// something to find and would expose records freed too early.
void TestDeviceRegistry::lookupsFromAnotherThreadDuringRemoval()
{
    // An SDK callback thread looks records up by key and handle while the GUI
    // thread deletes and re-adds devices; every pointer it ever got stays
    // readable afterwards.
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    QAtomicInt stop(0);
    // Filled by the reader thread alone and read by the test after that thread has ended, so it
    // needs no lock.
    QSet<DRV_DEV_INFO *> seen;
    std::unique_ptr<QThread> reader(QThread::create([&] {
        while (!stop.loadAcquire()) {
            DRV_DEV_INFO *r = nullptr;
            registry.findDevice("10.0.0.1", &r);
            if (r)
                seen.insert(r);
            // The handle 31 belongs to the NVR and to its channels in turn, so the pointer may be
            // any of the three records of a round, or null between rounds.
            registry.findByAnyHandle(31, &r);
            if (r)
                seen.insert(r);
        }
    }));
    reader->start();
    for (int round = 0; round < 40; ++round) {
        auto source = newRecord("10.0.0.1", DeviceKindNvr, 2);
        DRV_DEV_INFO *r = nullptr;
        QCOMPARE(registry.addOrUpdateDevice(source.get(), &r), 0);
        __atomic_store_n(&r->loginHandle, int64_t(31), __ATOMIC_RELEASE); // as a log-in does
        QCOMPARE(registry.addNvrChannels(r), 0);
        // The channels are removed by name as well, since removing the device does not take them
        // along; left over, they would be missing from the count of retired records.
        registry.removeChannel("10.0.0.1-CH-1");
        registry.removeChannel("10.0.0.1-CH-2");
        registry.removeDevice("10.0.0.1");
    }
    stop.storeRelease(1);
    // Waiting for the thread to end is also what makes its set of pointers readable here.
    QVERIFY(reader->wait(60000));
    // Three records a round, one NVR and two channels, over 40 rounds: 120. None was freed or used
    // again in between.
    QCOMPARE(registry.retiredCount(), 120);
    // Channel records of a local log-in carry the device's address too, so the same text is
    // expected of each pointer. Reading it touches records that were removed long ago.
    for (DRV_DEV_INFO *r : qAsConst(seen))
        QCOMPARE(fieldText(r->devId), QByteArray("10.0.0.1"));
}

// Follows the row id through the ways a device can be stored: loaded, merged and then stored,
// stored as a copy before the merge, and stored as a copy after it.
void TestDeviceRegistry::runtimeDeviceGetsDatabaseId()
{
    saveRows("alice", {makeRow({"10.0.0.1", 0, "G", 0, 1, "one"}), makeRow({"10.0.0.2", 0, "G", 0, 1, "two"})});
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    registry.loadDevices();
    const int id1 = find(registry, "10.0.0.1")->dbId;
    const int id2 = find(registry, "10.0.0.2")->dbId;

    // A device added while running, not stored yet: no row id at all (and in
    // particular not "1", the id of another row).
    auto added = newRecord("10.0.0.3", DeviceKindIpc);
    DRV_DEV_INFO *r = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(added.get(), &r), 0);
    QCOMPARE(r->dbId, 0);

    // Storing it gives it the id the database assigned.
    QCOMPARE(registry.saveDevices(&r, 1), 0);
    QCOMPARE(r->storeResult, 0);
    QVERIFY(r->dbId > 0);
    // The new id must not be one of the two loaded rows, or the next save would replace that
    // device.
    QVERIFY(r->dbId != id1 && r->dbId != id2);

    // Saving it again (a later layout change) replaces its own row only.
    std::strcpy(r->recentPlayText, "9,9");
    QCOMPARE(registry.saveDevices(&r, 1), 0);
    const std::vector<DeviceDbRow> rows = storedRows("alice");
    // Three rows after two saves of the same record: the second one found its row by id and did
    // not add a fourth.
    QCOMPARE(int(rows.size()), 3);
    for (const DeviceDbRow &row : rows) {
        if (row.id == id1)
            QCOMPARE(QByteArray(row.name), QByteArray("one"));
        else if (row.id == id2)
            QCOMPARE(QByteArray(row.name), QByteArray("two"));
        else
            QCOMPARE(QByteArray(row.recentPlayText), QByteArray("9,9"));
    }

    // A page that stored a temporary copy first: the registered record learns
    // the same id when the copy is merged, and when the copy is stored later.
    auto page = newRecord("10.0.0.4", DeviceKindIpc);
    DRV_DEV_INFO *pageRecord = page.get();
    QCOMPARE(registry.saveDevices(&pageRecord, 1), 0);
    DRV_DEV_INFO *r4 = nullptr;
    auto merged = newRecord("10.0.0.4", DeviceKindIpc); // dbId 0 in the event
    // The merged record has no id of its own, so the registry looks up the row stored for that
    // address and takes the id from there.
    QCOMPARE(registry.addOrUpdateDevice(merged.get(), &r4), 0);
    QCOMPARE(r4->dbId, page->dbId);

    auto late = newRecord("10.0.0.5", DeviceKindIpc);
    DRV_DEV_INFO *r5 = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(late.get(), &r5), 0);
    DRV_DEV_INFO *lateCopy = late.get();
    QCOMPARE(registry.saveDevices(&lateCopy, 1), 0);
    // Storing a copy also gives the id to the registered record of the same device. Otherwise a
    // later save of the registered one would go out without a row id.
    QVERIFY(r5->dbId > 0);
    QCOMPARE(r5->dbId, late->dbId);
}

// A record's fields can hold longer texts than the database columns. Such a record is refused
// whole, since a shortened id would be another device and a shortened password would no longer log
// in.
void TestDeviceRegistry::textTooWideForDatabaseIsRefused()
{
    DeviceRegistry registry;
    registry.setSession("alice", 0);
    auto wide = newRecord("cam-with-a-very-long-host-name.example.lan", DeviceKindIpc); // 42 > 31
    auto fine = newRecord("10.0.0.6", DeviceKindIpc);
    // The refused record stands first, so the second one shows that the loop goes on after a
    // failure. The call as a whole still returns -2, and storeResult tells the two apart.
    DRV_DEV_INFO *both[] = {wide.get(), fine.get()};
    QString error;
    QCOMPARE(registry.saveDevices(both, 2, &error), -2);
    QVERIFY2(error.contains("id"), qPrintable(error));
    QCOMPARE(wide->storeResult, -1);
    QCOMPARE(wide->dbId, 0);
    QCOMPARE(fine->storeResult, 0); // the others are still stored
    QVERIFY(fine->dbId > 0);
    const std::vector<DeviceDbRow> rows = storedRows("alice");
    QCOMPARE(int(rows.size()), 1);
    QCOMPARE(QByteArray(rows[0].devId), QByteArray("10.0.0.6"));

    // Every record text wider than its column is checked, not only the id.
    DeviceDbRow row;
    auto longPassword = newRecord("10.0.0.7", DeviceKindIpc);
    std::memset(longPassword->password, 'p', 40);
    QCOMPARE(DeviceRegistry::toDeviceDbRow(longPassword.get(), &row, &error), -2);
    QVERIFY(error.contains("password"));
    auto longName = newRecord("10.0.0.7", DeviceKindIpc);
    std::memset(longName->name, 'n', 64);
    QCOMPARE(DeviceRegistry::toDeviceDbRow(longName.get(), &row, &error), -2);
    QVERIFY(error.contains("name"));
    auto dual = newRecord("10.0.0.7", DeviceKindPlatformCamera);
    dual->feature = 1;
    QCOMPARE(DeviceRegistry::toDeviceDbRow(dual.get(), &row, &error), 0);
    // The reverse of loading: feature 1 is stored as channel type 2 and read back as feature 1. An
    // NVR is stored with 0.
    QCOMPARE(row.channelType, 2);
    auto nvr = newRecord("10.0.0.7", DeviceKindNvr);
    QCOMPARE(DeviceRegistry::toDeviceDbRow(nvr.get(), &row, &error), 0);
    QCOMPARE(row.channelType, 0);
    QCOMPARE(DeviceRegistry::toDeviceDbRow(nullptr, &row), -1);
}

// Platform devices come from the account's list, but the last layout played and the row id are
// kept in the local database. This copies them into a record that exists already.
void TestDeviceRegistry::storedExtrasForPlatformDevices()
{
    saveRows("alice", {makeRow({"CLOUD1", 2, "", 0, 1, "c"})});
    DeviceRegistry registry;
    // The rows are found under the user name "alice" even with a platform log-in, unlike channel
    // names, which are kept under the account key.
    registry.setSession("alice", 1, "acct");
    auto cloud = newRecord("CLOUD1", DeviceKindPlatformCamera);
    auto unknown = newRecord("CLOUD2", DeviceKindPlatformCamera);
    registry.fillDeviceDbExtras(cloud.get());
    registry.fillDeviceDbExtras(unknown.get());
    QCOMPARE(fieldText(cloud->recentPlayText), QByteArray("1,2,3"));
    QCOMPARE(cloud->recentPlayCode, 4);
    QVERIFY(cloud->dbId > 0);
    QCOMPARE(fieldText(unknown->recentPlayText), QByteArray());

    // The rows are cached until freed.
    saveRows("alice", {makeRow({"CLOUD2", 2, "", 0, 1, "c2"})});
    // The row is in the database by now, but the first call has cached the rows, so the record
    // stays empty. A caller that needs fresh rows has to free the cache first.
    registry.fillDeviceDbExtras(unknown.get());
    QCOMPARE(fieldText(unknown->recentPlayText), QByteArray());
    registry.freeDeviceDbCache();
    registry.fillDeviceDbExtras(unknown.get());
    QCOMPARE(fieldText(unknown->recentPlayText), QByteArray("1,2,3"));
}

// Shows that merging many devices in a batch reads the stored rows once, by taking the database
// away in the middle and going on.
void TestDeviceRegistry::siteOfDevicesReadsStoredRowsOnce()
{
    // A site of 256 stored devices (rows stored in an order unlike their
    // addition order), and another user with the same addresses.
    const int kSite = 256;
    auto siteId = [](int i) { return QByteArray("10.7.") + QByteArray::number(i / 100) + '.' + QByteArray::number(i % 100); };
    std::vector<DeviceDbRow> rows;
    for (int i = kSite - 1; i >= 0; --i)
        rows.push_back(makeRow({siteId(i).constData(), 0, "Site", 0, 1, "cam"}));
    // Bob's row has the address of alice's first device, so taking a row id without looking at the
    // user would show up in the first comparison.
    saveRows("bob", {makeRow({siteId(0).constData(), 0, "Bob", 0, 1, "bobcam"})});
    saveRows("alice", rows);
    QHash<QByteArray, int> expected;
    for (const DeviceDbRow &row : storedRows("alice"))
        expected.insert(QByteArray(row.devId), row.id);
    // Every address is there once, so each comparison below has a real id to compare with and not
    // the 0 that a missing key would give.
    QCOMPARE(expected.size(), kSite);

    DeviceRegistry registry;
    registry.setSession("alice", 0);
    // Kept so that the same file can be opened again after the close in the middle of the test.
    const QByteArray dbPath = QFile::encodeName(m_dir->filePath("pavolen.db"));
    int pageId = 0;
    {
        // The batch lasts as long as this block, and its end is what makes the registry read the
        // database again.
        DeviceRegistry::StoredRowsBatch batch(&registry);
        DRV_DEV_INFO *r = nullptr;
        QCOMPARE(registry.addOrUpdateDevice(newRecord(siteId(0).constData(), DeviceKindIpc).get(), &r), 0);
        QCOMPARE(r->dbId, expected.value(siteId(0)));
        // A page stores a new device during the run.
        auto page = newRecord("10.7.9.1", DeviceKindIpc);
        DRV_DEV_INFO *pageRecord = page.get();
        QCOMPARE(registry.saveDevices(&pageRecord, 1), 0);
        pageId = page->dbId;
        QVERIFY(pageId > 0);

        // From here on the database cannot be read: every further device can
        // only take its row id from the one read above.
        tessaro_close();
        // Starts at 1, because device 0 was merged while the database was still open.
        for (int i = 1; i < kSite; ++i) {
            QCOMPARE(registry.addOrUpdateDevice(newRecord(siteId(i).constData(), DeviceKindIpc).get(), &r), 0);
            QCOMPARE(r->dbId, expected.value(siteId(i)));
        }
        QCOMPARE(registry.addOrUpdateDevice(newRecord("10.7.9.1", DeviceKindIpc).get(), &r), 0);
        QCOMPARE(r->dbId, pageId);
        QCOMPARE(registry.addOrUpdateDevice(newRecord("10.7.9.2", DeviceKindIpc).get(), &r), 0);
        // An address without a stored row gets 0 and not an error, even though the database is
        // closed.
        QCOMPARE(r->dbId, 0); // never stored
    }
    // Opened again for the last check.
    QCOMPARE(cms_db_init(dbPath.constData(), 1), 0);

    // The run is over: a row stored meanwhile by someone else is found.
    saveRows("alice", {makeRow({"10.7.9.3", 0, "Site", 0, 1, "late"})});
    DRV_DEV_INFO *late = nullptr;
    QCOMPARE(registry.addOrUpdateDevice(newRecord("10.7.9.3", DeviceKindIpc).get(), &late), 0);
    // This row was not there when the batch read the database, so an id above 0 proves a fresh
    // read after the batch has ended.
    QVERIFY(late->dbId > 0);
    QVERIFY(late->dbId != pageId);
}

// Supplies a main function with an event loop but no GUI, so the tests run without a display. The
// class is declared in a source file, so its generated meta-object code has to be included after
// it.
QTEST_GUILESS_MAIN(TestDeviceRegistry)
#include "tst_deviceregistry.moc"
