// The import of a finished LAN search: records filled from the results,
// unreadable and unusable results skipped, devices in another network
// segment and devices sharing an address sorted out for re-addressing.
#include "devinfo.h"
#include "lanimport.h"

#include <QtTest>

#include <cstring>

namespace {

// One made-up search result. The texts are plain pointers that are not owned, so the strings
// behind them must live as long as any reader made from this.
struct Found
{
    const char *id;
    const char *type;
    const char *ip;
    const char *mask;
    int64_t feature;
    // When false, the reader answers with an error code in place of the result.
    bool readable;
};

// The result starts out zeroed and each copy stops one byte short of its array. The last byte
// therefore stays 0, and even a text that is too long ends properly.
QX_LanSearchResult resultOf(const Found &f)
{
    QX_LanSearchResult r{};
    std::strncpy(r.deviceId, f.id, sizeof r.deviceId - 1);
    std::strncpy(r.deviceType, f.type, sizeof r.deviceType - 1);
    std::strncpy(r.net.ip, f.ip, sizeof r.net.ip - 1);
    std::strncpy(r.net.netmask, f.mask, sizeof r.net.netmask - 1);
    r.feature = f.feature;
    return r;
}

// The list is captured by value, so the reader may outlive the caller's vector, though not the
// strings its entries point to.
LanResultReader readerOf(const QVector<Found> &found)
{
    // The same code answers an index out of range and a result marked unreadable; 0 means that out
    // was filled.
    return [found](int index, QX_LanSearchResult *out) {
        if (index < 0 || index >= found.size() || !found[index].readable)
            return -24;
        *out = resultOf(found[index]);
        return 0;
    };
}

// The computer's one interface: 127.0.61.1/24.
std::vector<NetAdapterInfo> localNets()
{
    return {NetAdapterInfo{"127.0.61.1", "255.255.255.0", QString(), "lo-test"}};
}

// Keeps the order of the list, so comparing the numbers also checks the order of the entries.
QList<int> indexes(const QList<LanSearchEntry> &list)
{
    QList<int> out;
    for (const LanSearchEntry &e : list)
        out << e.index;
    return out;
}

} // namespace

// Each test feeds made-up search results to importLanResults() through a reader function and then
// looks at the records and lists in LanImport. No device or network is involved.
class TestLanImport : public QObject
{
    Q_OBJECT

private slots:
    void unreadableResultIsSkipped();
    void kindsPortsAndCredentials();
    void otherSegmentAndConflicts();
    void fullWidthTextsAreLeftOut();
    void addressThatIsNotOneIsLeftOut_data();
    void addressThatIsNotOneIsLeftOut();
    void nothingFoundOrNoInterface();
    void existingDeviceKeepsNameAndGroup();
};

void TestLanImport::unreadableResultIsSkipped()
{
    QVector<Found> found;
    // All five start with the same id and address; the loop below points them at texts of their
    // own. Only the third is unreadable.
    for (int i = 0; i < 5; ++i)
        found.append({"ID", "IPC", "127.0.61.20", "255.255.255.0", 0, i != 2});
    // Distinct ids and addresses so that nothing conflicts.
    QVector<QByteArray> ids{"A0", "A1", "A2", "A3", "A4"}, ips{"127.0.61.20", "127.0.61.21", "127.0.61.22",
                                                                 "127.0.61.23", "127.0.61.24"};
    for (int i = 0; i < 5; ++i) {
        // found keeps pointers into ids and ips, so neither list may change or go away before the
        // import is done.
        found[i].id = ids[i].constData();
        found[i].ip = ips[i].constData();
    }
    LanImport import;
    QCOMPARE(importLanResults(5, readerOf(found), localNets(), "pw", nullptr, &import), 1);
    QCOMPARE(import.count, 4);
    QCOMPARE(import.skipped, QList<int>{2});
    // Records are packed without gaps: with result 2 skipped, record 2 comes from result 3, whose
    // address ends in 23.
    QCOMPARE(QByteArray(import.records[2].devId), QByteArray("127.0.61.23"));
    QVERIFY(import.otherSegment.isEmpty());
    QVERIFY(import.conflicts.isEmpty());
}

void TestLanImport::kindsPortsAndCredentials()
{
    // The kind is read from the start of the type text. The NVR and the camera have the same
    // feature value, to show that it is used for only one of them.
    const QVector<Found> found{{"N1", "NVR-3216", "127.0.61.30", "255.255.255.0", 1, true},
                               {"D1", "DVS-8", "127.0.61.31", "255.255.255.0", 0, true},
                               {"K1", "KVD-DM365", "127.0.61.32", "255.255.255.0", 0, true},
                               {"C1", "IPC-D4", "127.0.61.33", "255.255.255.0", 1, true}};
    LanImport import;
    QCOMPARE(importLanResults(4, readerOf(found), localNets(), "dev-secret", nullptr, &import), 1);
    QCOMPARE(import.count, 4);
    const DRV_DEV_INFO *r = import.records.get();
    QCOMPARE(r[0].kind, int32_t(DeviceKindNvr));
    QCOMPARE(r[0].devicePort, 555);
    QCOMPARE(r[0].feature, int64_t(0)); // an NVR's feature word is not a lens count
    QCOMPARE(r[1].kind, int32_t(DeviceKindVideoServer));
    QCOMPARE(r[1].devicePort, 8091);
    QCOMPARE(r[2].kind, int32_t(DeviceKindDecoder));
    QCOMPARE(r[3].kind, int32_t(DeviceKindIpc));
    // For a camera, feature 1 gives two channels; fullWidthTextsAreLeftOut() shows that 0 gives
    // one.
    QCOMPARE(r[3].channelCount, 2);
    QVERIFY(isDualChannelCamera(&r[3]));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QByteArray(r[i].userName), QByteArray("admin"));
        QCOMPARE(QByteArray(r[i].password), QByteArray("dev-secret"));
        // With no callback for existing devices, the address serves as the name and the group is
        // "Default".
        QCOMPARE(QByteArray(r[i].name), QByteArray(found[i].ip));
        QCOMPARE(QByteArray(r[i].groupName), QByteArray("Default"));
        QCOMPARE(QByteArray(r[i].serialId), QByteArray(found[i].id));
    }
    // The network block travels with the record.
    QCOMPARE(r[0].netInfoNetmask(), QByteArray("255.255.255.0"));
}

void TestLanImport::otherSegmentAndConflicts()
{
    const QVector<Found> found{{"A", "IPC", "127.0.61.40", "255.255.255.0", 0, true},
                               {"A", "IPC", "127.0.61.40", "255.255.255.0", 0, true},  // A again: no conflict
                               {"B", "IPC", "127.0.62.41", "255.255.255.0", 0, true},  // other segment
                               {"C", "IPC", "127.0.61.40", "255.255.255.0", 0, true},  // A's address
                               {"D", "IPC", "127.0.62.41", "255.255.255.0", 0, true}}; // other and conflict
    LanImport import;
    QCOMPARE(importLanResults(5, readerOf(found), localNets(), "pw", nullptr, &import), 1);
    QCOMPARE(indexes(import.otherSegment), (QList<int>{2, 4}));
    // The first device with an address keeps it and later ones conflict: C at 3 with A, D at 4
    // with B. The second result is A itself, told by its id, so it is not listed.
    QCOMPARE(indexes(import.conflicts), (QList<int>{3, 4}));
    // The first dialog offers each device once; the conflict one only those left.
    QCOMPARE(indexes(readdressWorkList(import.otherSegment, import.conflicts)), (QList<int>{2, 4, 3}));
}

void TestLanImport::fullWidthTextsAreLeftOut()
{
    QX_LanSearchResult wide{};
    // With every byte set there is no zero at the end, and reading the array as a C string would
    // run on into whatever follows it.
    std::memset(wide.deviceId, 'I', sizeof wide.deviceId);       // no terminator
    std::memset(wide.deviceType, 'T', sizeof wide.deviceType);   // no terminator
    std::memset(wide.net.ip, '7', sizeof wide.net.ip);           // no terminator
    std::memset(wide.net.netmask, '2', sizeof wide.net.netmask); // no terminator
    // Here everything but the id is usable, which shows that an unterminated id alone is enough to
    // leave a result out.
    QX_LanSearchResult wideIdOnly = resultOf({"", "IPC", "127.0.61.50", "255.255.255.0", 0, true});
    // resultOf() would have cut the id short and ended it with a zero, so the array is filled
    // afterwards.
    std::memset(wideIdOnly.deviceId, 'I', sizeof wideIdOnly.deviceId);
    const QX_LanSearchResult good = resultOf({"G", "IPC", "127.0.61.51", "255.255.255.0", 0, true});
    const QVector<QX_LanSearchResult> results{wide, wideIdOnly, good};
    LanImport import;
    // The reader holds results by reference, which is enough because the import is finished before
    // the list goes away.
    const auto reader = [&results](int index, QX_LanSearchResult *out) {
        *out = results[index];
        return 0;
    };
    QCOMPARE(importLanResults(3, reader, localNets(), "pw", nullptr, &import), 1);
    QCOMPARE(import.count, 1);
    QCOMPARE(import.skipped, (QList<int>{0, 1}));
    QCOMPARE(QByteArray(import.records[0].devId), QByteArray("127.0.61.51"));
    QCOMPARE(import.records[0].channelCount, 1);
}

void TestLanImport::addressThatIsNotOneIsLeftOut_data()
{
    // Each text must be refused as a whole: no valid beginning may be cut out of it, nor a blank
    // trimmed off.
    QTest::addColumn<QByteArray>("address");
    QTest::newRow("command after it") << QByteArray("999.1.2.3; rm -rf /");
    QTest::newRow("number above 255") << QByteArray("127.0.61.300");
    QTest::newRow("three numbers") << QByteArray("127.0.61");
    QTest::newRow("host name") << QByteArray("cam.example");
    QTest::newRow("blank after it") << QByteArray("127.0.61.52 ");
}

void TestLanImport::addressThatIsNotOneIsLeftOut()
{
    QFETCH(QByteArray, address);
    // found points into address, so address must stay unchanged until the last check.
    const QVector<Found> found{{"BAD", "IPC", address.constData(), "255.255.255.0", 0, true},
                               {"GOOD", "IPC", "127.0.61.51", "255.255.255.0", 0, true}};
    LanImport import;
    QCOMPARE(importLanResults(2, readerOf(found), localNets(), "pw", nullptr, &import), 1);
    QCOMPARE(import.count, 1);
    QCOMPARE(QByteArray(import.records[0].serialId), QByteArray("GOOD"));
    QCOMPARE(import.skipped, QList<int>{0});
    // A refused address also appears in skipped, but its entry is kept here with the text just as
    // the device sent it.
    QCOMPARE(import.notAddresses.size(), 1);
    QCOMPARE(QByteArray(import.notAddresses[0].result.net.ip), address);
    // GOOD was search result 1, yet its entry has index 0: an entry's index is the place of its
    // record, while skipped holds places in the search.
    QCOMPARE(indexes(import.entries), QList<int>{0});
    QVERIFY(import.otherSegment.isEmpty() && import.conflicts.isEmpty());
    // Shown to the operator as plain text, whatever the device sent.
    QCOMPARE(shownDeviceText("<b>x</b>\n"), QStringLiteral("?b?x?/b??"));
}

// Having no results and having no interface give different negative codes, and neither may leave
// any records behind.
void TestLanImport::nothingFoundOrNoInterface()
{
    const QVector<Found> found{{"A", "IPC", "127.0.61.40", "255.255.255.0", 0, true}};
    LanImport import;
    QCOMPARE(importLanResults(0, readerOf(found), localNets(), "pw", nullptr, &import), -1);
    QCOMPARE(importLanResults(1, readerOf(found), {}, "pw", nullptr, &import), -2);
    QCOMPARE(import.count, 0);
    QVERIFY(!import.records);
}

void TestLanImport::existingDeviceKeepsNameAndGroup()
{
    const QVector<Found> found{{"A", "IPC", "127.0.61.40", "255.255.255.0", 0, true}};
    LanImport import;
    // The callback gets the entry and may set the name and group through the pointers. A QCOMPARE
    // that fails in here leaves only the lambda, but still marks the test as failed.
    const LanExistingDevice existing = [](const LanSearchEntry &entry, QByteArray *name, QByteArray *group) {
        QCOMPARE(QByteArray(entry.result.deviceId), QByteArray("A"));
        *name = "Gate";
        *group = "Outside";
    };
    QCOMPARE(importLanResults(1, readerOf(found), localNets(), "pw", existing, &import), 1);
    QCOMPARE(QByteArray(import.records[0].name), QByteArray("Gate"));
    QCOMPARE(QByteArray(import.records[0].groupName), QByteArray("Outside"));
}

// The tests need neither an event loop nor widgets, so no application object is created.
QTEST_APPLESS_MAIN(TestLanImport)
#include "tst_lanimport.moc"
