// LAN search against devsim's discovery service: the 4880-byte records of
// the default devices, and changing or restoring a found device.
#include "e2e_support.h"

using namespace e2e;

namespace {

// Reads indexes 0 to count - 1 and skips a record whose read fails. A position in the returned
// list therefore equals the library's index only while every read succeeds, which indexOf()
// depends on.
QList<QX_LanSearchResult> results()
{
    QList<QX_LanSearchResult> out;
    const int n = QX_GetSearchDeviceCount();
    for (int i = 0; i < n; ++i) {
        QX_LanSearchResult r;
        // Cleared so that a field the call leaves alone reads as zero and not as leftover stack
        // bytes.
        std::memset(&r, 0, sizeof r);
        if (QX_GetSearchDeviceInfo(i, &r) == QX_OK)
            out.append(r);
    }
    return out;
}

// Takes a fresh snapshot on each call and returns the first match, or -1 when no record has the
// id. Callers hand the position on as the library's device index.
int indexOf(const QByteArray &deviceId)
{
    const auto all = results();
    for (int i = 0; i < all.size(); ++i) {
        // Building a QByteArray from the char array stops at the first zero byte, so only the id's
        // text is compared and not its padding.
        if (QByteArray(all[i].deviceId) == deviceId)
            return i;
    }
    return -1;
}

}  // namespace

class TestE2eSearch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findsDefaultDevices();
    void recordFields_data();
    void recordFields();
    void modifyMovesDevice();
    void badIndexes();

private:
    Sim m_sim;
};

// Qt Test runs this before each test function and each data row, so every case has its own
// simulator and its own search.
void TestE2eSearch::init()
{
    QString error;
    QVERIFY2(m_sim.start(&error), qPrintable(error));
    QCOMPARE(QX_StartSearchDevice(), QX_OK);
    // Answers arrive after the start call has returned. The >= lets a surplus device through here;
    // findsDefaultDevices() then fails on the exact count.
    QTRY_VERIFY_WITH_TIMEOUT(QX_GetSearchDeviceCount() >= 5, 10000);
}

void TestE2eSearch::cleanup()
{
    // The result is not checked because findsDefaultDevices() has already stopped the search by
    // itself.
    QX_StopSearchDevice();
    m_sim.stop();
}

void TestE2eSearch::findsDefaultDevices()
{
    QCOMPARE(QX_GetSearchDeviceCount(), 5);
    QSet<QByteArray> ids;
    for (const auto &r : results())
        ids.insert(QByteArray(r.deviceId));
    // A set ignores the order of arrival but also merges duplicates. Only together with the count
    // of 5 above does it prove five different devices.
    QCOMPARE(ids, (QSet<QByteArray>{"HX1C20A0000011", "HX1C20A0000012", "HX2D40B0000013", "HX1C20A0000014",
                                    "HXN8A0000000015"}));
    // Later rounds on an interface address keep the results and their indexes.
    const int before = indexOf("HXN8A0000000015");
    QCOMPARE(QX_StartSearchDeviceEx(testAddress("127.0.0.1"), ""), QX_OK);
    QCOMPARE(QX_GetSearchDeviceCount(), 5);
    QCOMPARE(indexOf("HXN8A0000000015"), before);
    QCOMPARE(QX_StopSearchDevice(), QX_OK);
    // Stopping ends the search but keeps its results, so indexes can still be used afterwards.
    QCOMPARE(QX_GetSearchDeviceCount(), 5);
}

void TestE2eSearch::recordFields_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("typePrefix");
    QTest::addColumn<QByteArray>("cloudId");
    QTest::addColumn<QByteArray>("nameHex");
    QTest::addColumn<qint64>("feature");
    QTest::newRow("camera with cloud id") << "cam-1" << QByteArray("HX1C20A0000011") << QByteArray("IPC")
                                          << QByteArray("100200300011") << QByteArray("47617465") << qint64(0);
    QTest::newRow("dual-lens camera") << "cam-3" << QByteArray("HX2D40B0000013") << QByteArray("IPC")
                                      << QByteArray("100200300013") << QByteArray("5477696E") << qint64(1);
    // The empty cloud id also changes the marker that recordFields() expects at offset 4440 from
    // QX_LAN_EXT_MARKER to 0.
    QTest::newRow("camera without cloud") << "cam-4" << QByteArray("HX1C20A0000014") << QByteArray("IPC")
                                          << QByteArray() << QByteArray("48616C6C") << qint64(0);
    QTest::newRow("nvr") << "nvr-1" << QByteArray("HXN8A0000000015") << QByteArray("NVR") << QByteArray("100200300015")
                         << QByteArray("5265636F72646572") << qint64(0);
}

// Reads most fields at fixed byte offsets instead of through the struct's members, so a member
// that moves or changes its size fails here even when the header and the library still agree with
// each other.
void TestE2eSearch::recordFields()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, typePrefix);
    QFETCH(QByteArray, cloudId);
    QFETCH(QByteArray, nameHex);
    QFETCH(qint64, feature);
    const int i = indexOf(serial);
    QVERIFY(i >= 0);
    QX_LanSearchResult r;
    // A nonzero fill shows up in the checks below: an untouched DHCP field would read as
    // 0xABABABAB and not pass for 0.
    std::memset(&r, 0xAB, sizeof r);  // every byte must be rewritten
    QCOMPARE(QX_GetSearchDeviceInfo(i, &r), QX_OK);
    const auto bytes = reinterpret_cast<const char *>(&r);
    const auto ep = m_sim.sim->endpoint(device);
    QCOMPARE(QByteArray(bytes + 0), serial);
    QVERIFY2(QByteArray(bytes + 32).startsWith(typePrefix), bytes + 32);
    QCOMPARE(QByteArray(bytes + 2880), ep.address.toLatin1());
    QCOMPARE(QByteArray(bytes + 3136), QByteArray("255.0.0.0"));
    QCOMPARE(QByteArray(bytes + 3392), QByteArray("127.0.0.1"));
    int32_t v;
    // Copied out because dereferencing a cast char pointer would break the aliasing rules.
    std::memcpy(&v, bytes + 2876, 4);
    QCOMPARE(v, 0);  // DHCP off
    std::memcpy(&v, bytes + 4160, 4);
    QCOMPARE(v, 255);
    std::memcpy(&v, bytes + 4440, 4);
    QCOMPARE(v, cloudId.isEmpty() ? 0 : QX_LAN_EXT_MARKER);
    QCOMPARE(QByteArray(bytes + 4448), cloudId);
    QCOMPARE(QByteArray(bytes + 4480), nameHex);
    // Only the recorder may leave this text empty; for the cameras it must be filled.
    QVERIFY(!QByteArray(bytes + 4736).isEmpty() || device == "nvr-1");
    int64_t f;
    std::memcpy(&f, bytes + 4808, 8);
    QCOMPARE(qint64(f), feature);
    QCOMPARE(int(r.net.devicePort), int(ep.port));
    // The fields a caller reads are terminated inside their size.
    QVERIFY(memchr(bytes + 0, 0, 32));
    QVERIFY(memchr(bytes + 4448, 0, 32));
    QVERIFY(memchr(bytes + 4736, 0, 72));
}

void TestE2eSearch::modifyMovesDevice()
{
    const int i = indexOf("HX1C20A0000014");
    QVERIFY(i >= 0);
    QX_LanSearchResult r;
    std::memset(&r, 0, sizeof r);
    QCOMPARE(QX_GetSearchDeviceInfo(i, &r), QX_OK);
    // Only the address is changed, so the log-in below must find the device on this same port.
    const quint16 port = quint16(r.net.devicePort);
    std::strcpy(r.net.ip, testAddress("127.0.0.24"));
    QCOMPARE(QX_ModifyDeviceNetParam(i, &r, r.modifyTag), QX_OK);
    // The stored result follows, and the device answers at its new address.
    QX_LanSearchResult again;
    QCOMPARE(QX_GetSearchDeviceInfo(i, &again), QX_OK);
    QCOMPARE(QByteArray(again.net.ip), testAddress("127.0.0.24"));
    // Logging in at the new address shows that the device itself moved, not just the stored
    // record.
    const qint64 h = QX_Loc_Login(testAddress("127.0.0.24"), port, "admin", "724063", 0, "", -1);
    QVERIFY(m_sim.waitEvent(h, QX_EV_LOGGED_IN));

    // A device that refuses the values keeps its address.
    std::strcpy(r.net.ip, testAddress("127.0.0.25"));
    // The request carries both a new address and DHCP. Reading .24 afterwards shows that a refusal
    // changes nothing in the stored result.
    r.net.dhcp = 1;
    QVERIFY(QX_ModifyDeviceNetParam(i, &r, r.modifyTag) != QX_OK);
    QCOMPARE(QX_GetSearchDeviceInfo(i, &again), QX_OK);
    QCOMPARE(QByteArray(again.net.ip), testAddress("127.0.0.24"));

    // Uses the record just read back, since r still holds the refused values.
    QCOMPARE(QX_RestoreSearchDevice(i, &again), QX_OK);
}

void TestE2eSearch::badIndexes()
{
    QX_LanSearchResult r;
    std::memset(&r, 0, sizeof r);
    QVERIFY(QX_GetSearchDeviceInfo(-1, &r) != QX_OK);
    // Five devices give the valid indexes 0 to 4, so 5 is the first one past the end.
    QVERIFY(QX_GetSearchDeviceInfo(5, &r) != QX_OK);
    QVERIFY(QX_GetSearchDeviceInfo(0, nullptr) != QX_OK);
    // Also fills r with device 0's real record, which the calls below need so that they fail for
    // the index or the id alone.
    QCOMPARE(QX_GetSearchDeviceInfo(0, &r), QX_OK);
    // The index must still name the same device.
    const int other = indexOf("HX1C20A0000012");
    QVERIFY(other >= 0);
    QX_LanSearchResult wrong = r;
    std::strcpy(wrong.deviceId, "HX1C20A0000012");
    // The order of discovery is not fixed. If this device happens to sit at index 0, id and index
    // agree and there is no mismatch to test.
    if (other != 0)
        QCOMPARE(QX_ModifyDeviceNetParam(0, &wrong, wrong.modifyTag), QX_ERR_NOT_FOUND);
    QCOMPARE(QX_ModifyDeviceNetParam(99, &r, r.modifyTag), QX_ERR_NOT_FOUND);
    QCOMPARE(QX_ModifyDeviceNetParam(0, nullptr, nullptr), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_RestoreSearchDevice(99, &r), QX_ERR_NOT_FOUND);
}

QTEST_GUILESS_MAIN(TestE2eSearch)
#include "tst_e2e_search.moc"
