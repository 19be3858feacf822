// The configuration store's answer parsers: the answer tables of
// tests/data/remoteconfig (good, guarded and malformed answers), the start
// values, the routing by command, the clamped packet size, the order in
// which answers of one device merge, and the reset when another device's
// answer arrives.
#include "answercases.h"
#include "logcapture.h"
#include "remoteconfigstore.h"

#include <QtTest>

using answercases::Snapshot;
using answercases::snapshot;

Q_DECLARE_METATYPE(answercases::Case)

namespace {

constexpr int64_t kDeviceA = 11;
constexpr int64_t kDeviceB = 12;

QString dataDir()
{
    return QStringLiteral(PAVOLEN_TEST_DATA "/remoteconfig");
}

// Fails with the first member whose value differs.
bool sameState(const Snapshot &expected, const Snapshot &actual, QString *difference)
{
    *difference = answercases::firstDifference(expected, actual);
    if (difference->isEmpty())
        return true;
    *difference = QStringLiteral("%1: \"%2\" became \"%3\"")
                      .arg(*difference, expected.value(*difference).left(80), actual.value(*difference).left(80));
    return false;
}

} // namespace

class TestAnswerParsers : public QObject
{
    Q_OBJECT

private slots:
    void answerTables_data();
    void answerTables();
    void startValues();
    void routing_data();
    void routing();
    void unroutedCommandsChangeNothing_data();
    void unroutedCommandsChangeNothing();
    void rtpPacketSize_data();
    void rtpPacketSize();
    void mergeOrder_data();
    void mergeOrder();
    void anotherDeviceResetsGroups_data();
    void anotherDeviceResetsGroups();
    void simulatorFixturesParseAndLogNoSecret();
};

void TestAnswerParsers::answerTables_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<answercases::Case>("prime");
    QTest::addColumn<answercases::Case>("answer");
    const QStringList files = QDir(dataDir()).entryList({QStringLiteral("*.cases")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 13);
    for (const QString &name : files) {
        answercases::File file;
        QString error;
        QVERIFY2(answercases::load(QDir(dataDir()).filePath(name), &file, &error), qPrintable(error));
        const answercases::Case prime = file.cases.first();
        // The prime case itself, on a fresh store.
        QTest::addRow("%d: prime", file.command) << file.command << answercases::Case() << prime;
        for (int i = 1; i < file.cases.size(); ++i) {
            const answercases::Case &c = file.cases.at(i);
            QTest::addRow("%d: %s", file.command, qPrintable(c.name)) << file.command << prime << c;
        }
    }
}

void TestAnswerParsers::answerTables()
{
    QFETCH(int, command);
    QFETCH(answercases::Case, prime);
    QFETCH(answercases::Case, answer);
    RemoteConfigStore store;
    LogCapture log;
    LogCapture::clear();
    if (!prime.name.isEmpty())
        QCOMPARE(store.parseResponse(prime.text(), command, kDeviceA), prime.result);
    const Snapshot before = snapshot(store);

    QCOMPARE(store.parseResponse(answer.text(), command, kDeviceA), answer.result);
    const Snapshot after = snapshot(store);
    QString difference;
    if (answer.unchanged)
        QVERIFY2(sameState(before, after, &difference), qPrintable(difference));
    for (const auto &e : answer.expect) {
        QVERIFY2(after.contains(e.first), qPrintable(QStringLiteral("no member %1").arg(e.first)));
        QCOMPARE(after.value(e.first), e.second);
    }
    // Passwords and keys of the answers never reach a log line.
    QCOMPARE(LogCapture::containing(QStringLiteral("secret")), QStringList());
}

void TestAnswerParsers::startValues()
{
    const RemoteConfigStore store;
    const Snapshot s = snapshot(store);
    for (auto it = s.constBegin(); it != s.constEnd(); ++it) {
        QString expected;
        if (it.key() == QLatin1String("type.IPC_Type"))
            expected = QStringLiteral("101");
        else if (it.key() == QLatin1String("type.DevMType"))
            expected = QStringLiteral("100");
        else if (it.key().startsWith(QLatin1String("iot.")))
            expected = QStringLiteral("-1");
        else if (it.key().endsWith(QLatin1String(".Present")) || it.key() == QLatin1String("vcap.Has")
                 || it.key() == QLatin1String("ap.count"))
            expected = QStringLiteral("0");
        QVERIFY2(it.value() == expected, qPrintable(it.key()));
    }
    QVERIFY(store.m_WifiApList.isEmpty());
    QCOMPARE(store.groupOwner(RemoteConfigStore::GroupLan), RemoteConfigStore::kNoOwner);
    // The program's one store is made once.
    QCOMPARE(&RemoteConfigStore::instance(), &RemoteConfigStore::instance());
}

void TestAnswerParsers::routing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    QTest::newRow("300") << 300 << QByteArray("<NetworkConfig><UPNPConfig Enable=\"7\"/></NetworkConfig>")
                         << "upnp.Enable" << "7";
    QTest::newRow("305") << 305 << QByteArray("<LANConfig MacAddress=\"m\" Gateway=\"g\"/>") << "lan.Gateway" << "g";
    QTest::newRow("306") << 306 << QByteArray("<WIFIConfig MacAddress=\"m\" Version=\"v\"/>") << "wifi.Version"
                         << "v";
    QTest::newRow("311") << 311 << QByteArray("<DDNSConfig Domain=\"d\" FreshInterval=\"f\"/>") << "ddns.Domain"
                         << "d";
    QTest::newRow("314") << 314 << QByteArray("<PPTPConfig Server=\"s\" MTU=\"m\"/>") << "pptp.Server" << "s";
    QTest::newRow("315") << 315 << QByteArray("<P2PConfig Enable=\"e\" SyncTime=\"t\" Passwd=\"p\"/>")
                         << "p2p.PasswdConfirm" << "p";
    QTest::newRow("316") << 316 << QByteArray("<GB28181 Enable=\"e\"/>") << "gb.Enable" << "e";
    QTest::newRow("600") << 600 << QByteArray("<MediaStreamConfig><StreamAccess Auth=\"a\"/></MediaStreamConfig>")
                         << "sa.Auth" << "a";
    QTest::newRow("650") << 650 << QByteArray("<PlatformConfig><HarluxConfig Port=\"p\"/></PlatformConfig>")
                         << "pc.Port" << "p";
    QTest::newRow("1026") << 1026 << QByteArray("<RESPONSE_PARAM><CLOUD ID=\"c\"/></RESPONSE_PARAM>") << "cloud.ID"
                          << "c";
    QTest::newRow("1030") << 1030 << QByteArray("<RESPONSE_PARAM IPC_Type=\"4\"/>") << "type.IPC_Type" << "4";
    QTest::newRow("1031") << 1031 << QByteArray("<RESPONSE_PARAM><AudioCap CapList=\"a\"/></RESPONSE_PARAM>")
                          << "acap.CapList" << "a";
    QTest::newRow("1050") << 1050 << QByteArray("<RESPONSE_PARAM><WifiAp Ssid=\"s\"/></RESPONSE_PARAM>")
                          << "ap0.Ssid" << "s";
}

void TestAnswerParsers::routing()
{
    QFETCH(int, command);
    QFETCH(QByteArray, answer);
    QFETCH(QString, member);
    QFETCH(QString, value);
    RemoteConfigStore store;
    QCOMPARE(store.parseResponse(answer, command, kDeviceA), 0);
    QCOMPARE(snapshot(store).value(member), value);
    QCOMPARE(store.groupOwner(RemoteConfigStore::GroupLan) == kDeviceA,
             command == 300 || command == 305 || command == 1026);
    // A whole answer code routes by its command; the result byte is not read.
    RemoteConfigStore other;
    QCOMPARE(other.parseResponse(answer, int(0xFE000000u) | command, kDeviceA), 0);
    QCOMPARE(snapshot(other), snapshot(store));
}

void TestAnswerParsers::unroutedCommandsChangeNothing_data()
{
    QTest::addColumn<int>("command");
    // Unknown codes, and the families whose formats the store does not read
    // yet (their answers carry roots that the network parsers would take).
    for (int command : {999, 0, -1, 325, 1020, 500, 501, 700, 800, 1201, 1300, 1402, 1404, 1407, 1412, 1417, 1429,
                        1520, 1522})
        QTest::addRow("%d", command) << command;
}

void TestAnswerParsers::unroutedCommandsChangeNothing()
{
    QFETCH(int, command);
    RemoteConfigStore store;
    const Snapshot before = snapshot(store);
    QCOMPARE(store.parseResponse("<RESPONSE_PARAM IPC_Type=\"4\"><CLOUD ID=\"c\"/></RESPONSE_PARAM>", command,
                                 kDeviceA),
             -1);
    QCOMPARE(store.parseResponse("<LANConfig MacAddress=\"m\" Gateway=\"g\"/>", command, kDeviceA), -1);
    QString difference;
    QVERIFY2(sameState(before, snapshot(store), &difference), qPrintable(difference));
    QCOMPARE(store.groupOwner(RemoteConfigStore::GroupLan), RemoteConfigStore::kNoOwner);
}

void TestAnswerParsers::rtpPacketSize_data()
{
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<QString>("stored");
    QTest::newRow("70000") << QByteArray(" RTPPacketSize=\"70000\"") << "65536";
    QTest::newRow("65537") << QByteArray(" RTPPacketSize=\"65537\"") << "65536";
    QTest::newRow("65536 kept") << QByteArray(" RTPPacketSize=\"65536\"") << "65536";
    QTest::newRow("576 kept") << QByteArray(" RTPPacketSize=\"576\"") << "576";
    QTest::newRow("1400 kept") << QByteArray(" RTPPacketSize=\"1400\"") << "1400";
    QTest::newRow("trailing characters kept") << QByteArray(" RTPPacketSize=\"1400 bytes\"") << "1400 bytes";
    QTest::newRow("575") << QByteArray(" RTPPacketSize=\"575\"") << "576";
    QTest::newRow("100") << QByteArray(" RTPPacketSize=\"100\"") << "576";
    QTest::newRow("-5") << QByteArray(" RTPPacketSize=\"-5\"") << "576";
    QTest::newRow("abc") << QByteArray(" RTPPacketSize=\"abc\"") << "576";
    QTest::newRow("absent") << QByteArray() << "576";
}

void TestAnswerParsers::rtpPacketSize()
{
    QFETCH(QByteArray, attribute);
    QFETCH(QString, stored);
    RemoteConfigStore store;
    const QByteArray answer = "<MediaStreamConfig><StreamAccess Auth=\"1\"" + attribute + "/></MediaStreamConfig>";
    QCOMPARE(store.parseResponse(answer, 600, kDeviceA), 0);
    QCOMPARE(QString::fromStdString(store.m_RTPPacketSize_msc_sa), stored);
}

void TestAnswerParsers::mergeOrder_data()
{
    QTest::addColumn<int>("firstCommand");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<int>("secondCommand");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QStringList>("expected");   // member=value
    const QByteArray lan300 = "<NetworkConfig><LANConfig MacAddress=\"m300\" IPAddress=\"127.0.0.30\" "
                              "Gateway=\"g300\"/></NetworkConfig>";
    const QByteArray lan305 = "<LANConfig MacAddress=\"m305\" IPAddress=\"127.0.0.35\" Gateway=\"g305\"/>";
    QTest::newRow("300 then 305") << 300 << lan300 << 305 << lan305
                                  << QStringList{"lan.IPAddress=127.0.0.35", "lan.MacAddress=m305"};
    QTest::newRow("305 then 300") << 305 << lan305 << 300 << lan300
                                  << QStringList{"lan.IPAddress=127.0.0.30", "lan.Gateway=g300"};
    QTest::newRow("305 without Gateway keeps 300's") << 300 << lan300 << 305
                                                     << QByteArray("<LANConfig MacAddress=\"x\" IPAddress=\"y\"/>")
                                                     << QStringList{"lan.IPAddress=127.0.0.30"};
    QTest::newRow("315 then 300 keeps both passwords")
        << 315 << QByteArray("<P2PConfig Enable=\"1\" SyncTime=\"1\" Passwd=\"dummy-p2p-secret\"/>") << 300
        << QByteArray("<NetworkConfig><P2PConfig Enable=\"0\" SyncTime=\"0\"/></NetworkConfig>")
        << QStringList{"p2p.Enable=0", "p2p.SyncTime=0", "p2p.Passwd=dummy-p2p-secret",
                       "p2p.PasswdConfirm=dummy-p2p-secret"};
    QTest::newRow("1026 then 305") << 1026
                                   << QByteArray("<RESPONSE_PARAM><WIRE_NETWORK IPType=\"1\" Dns2=\"d\"/>"
                                                 "</RESPONSE_PARAM>")
                                   << 305 << lan305
                                   << QStringList{"lan.DHCP=", "lan.DNS2=", "lan.IPAddress=127.0.0.35"};
    QTest::newRow("1026 wireless, then 1026 without")
        << 1026 << QByteArray("<RESPONSE_PARAM><WIRELESS_NETWORK ESSID=\"e\" Noise=\"-90\"/></RESPONSE_PARAM>")
        << 1026 << QByteArray("<RESPONSE_PARAM><CLOUD ID=\"c\"/></RESPONSE_PARAM>")
        << QStringList{"wn.Present=0", "wn.ESSID=", "wn.Noise=", "cloud.Present=1"};
    QTest::newRow("1050 twice keeps the second list")
        << 1050 << QByteArray("<RESPONSE_PARAM><WifiAp Ssid=\"a\"/><WifiAp Ssid=\"b\"/></RESPONSE_PARAM>") << 1050
        << QByteArray("<RESPONSE_PARAM><WifiAp Ssid=\"c\"/></RESPONSE_PARAM>")
        << QStringList{"ap.count=1", "ap0.Ssid=c"};
    QTest::newRow("311 then 300 DDNS") << 311 << QByteArray("<DDNSConfig Domain=\"d311\" FreshInterval=\"1\"/>") << 300
                                       << QByteArray("<NetworkConfig><DDNSConfig Domain=\"d300\"/></NetworkConfig>")
                                       << QStringList{"ddns.Domain=d300", "ddns.FreshInterval="};
}

void TestAnswerParsers::mergeOrder()
{
    QFETCH(int, firstCommand);
    QFETCH(QByteArray, first);
    QFETCH(int, secondCommand);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, expected);
    RemoteConfigStore store;
    QCOMPARE(store.parseResponse(first, firstCommand, kDeviceA), 0);
    QCOMPARE(store.parseResponse(second, secondCommand, kDeviceA), 0);
    const Snapshot s = snapshot(store);
    for (const QString &e : expected) {
        const int eq = e.indexOf(QLatin1Char('='));
        QCOMPARE(s.value(e.left(eq)), e.mid(eq + 1));
    }
}

void TestAnswerParsers::anotherDeviceResetsGroups_data()
{
    QTest::addColumn<int>("firstCommand");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<int>("secondCommand");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("secondResult");
    QTest::addColumn<QStringList>("expected");   // member=value after B's answer
    const QByteArray wep300 = "<NetworkConfig><LANConfig MacAddress=\"mA\" Gateway=\"gA\"/>"
                              "<WIFIConfig Version=\"1\" ESSID=\"netA\"><WirelessEncrypt Enable=\"1\">"
                              "<WEPEncrypt KeyValue=\"dummy-wep-secret\"/></WirelessEncrypt></WIFIConfig>"
                              "<P2PConfig Enable=\"1\" SyncTime=\"1\"/></NetworkConfig>";
    QTest::newRow("B's 306 with WPA only")
        << 300 << wep300 << 306
        << QByteArray("<WIFIConfig MacAddress=\"mB\" Version=\"1\"><WirelessEncrypt Enable=\"1\">"
                      "<WPAEncrypt KeyValue=\"dummy-wpa-secret\"/></WirelessEncrypt></WIFIConfig>")
        << 0 << QStringList{"wep.KeyValue=", "wpa.KeyValue=dummy-wpa-secret", "wifi.ESSID=", "lan.MacAddress=mA"};
    QTest::newRow("B's 305 refused by its guard still clears A's LAN")
        << 300 << wep300 << 305 << QByteArray("<LANConfig MacAddress=\"mB\"/>") << 0
        << QStringList{"lan.MacAddress=", "lan.Gateway=", "wep.KeyValue=dummy-wep-secret"};
    QTest::newRow("B's 315 after A's 300")
        << 300 << wep300 << 315 << QByteArray("<P2PConfig Enable=\"0\" Passwd=\"x\"/>") << 0
        << QStringList{"p2p.Enable=", "p2p.SyncTime=", "p2p.Passwd="};
    QTest::newRow("B's 1031 without CapListV2")
        << 1031
        << QByteArray("<RESPONSE_PARAM><VideoCap CapList=\"a\" CapListV2=\"v2\"/><AudioCap CapList=\"g\"/>"
                      "</RESPONSE_PARAM>")
        << 1031 << QByteArray("<RESPONSE_PARAM><VideoCap CapList=\"b\"/></RESPONSE_PARAM>") << 0
        << QStringList{"vcap.Has=0", "vcap.CapListV2=", "vcap.CapList=b", "acap.CapList="};
    QTest::newRow("B's 1030 without IPC_Type")
        << 1030 << QByteArray("<RESPONSE_PARAM IPC_Type=\"3\" DevMType=\"7\" DefaultIP=\"x\"/>") << 1030
        << QByteArray("<RESPONSE_PARAM DevMType=\"9\"/>") << -2
        << QStringList{"type.IPC_Type=101", "type.DevMType=100", "type.DefaultIP="};
    QTest::newRow("B's 1026 with WIRE_NETWORK only")
        << 1026 << QByteArray("<RESPONSE_PARAM><CLOUD LoginStatus=\"1\" ID=\"idA\"/></RESPONSE_PARAM>") << 1026
        << QByteArray("<RESPONSE_PARAM><WIRE_NETWORK IPAddress=\"127.0.0.2\"/></RESPONSE_PARAM>") << 0
        << QStringList{"cloud.ID=", "cloud.LoginStatus=", "lan.IPAddress=127.0.0.2"};
    QTest::newRow("B's empty 1050 empties A's list")
        << 1050 << QByteArray("<RESPONSE_PARAM><WifiAp Ssid=\"a\"/></RESPONSE_PARAM>") << 1050
        << QByteArray("<RESPONSE_PARAM/>") << -2 << QStringList{"ap.count=0"};
    QTest::newRow("B's 650 without HarluxConfig")
        << 650
        << QByteArray("<PlatformConfig><HarluxConfig Password=\"dummy-platform-secret\"/></PlatformConfig>")
        << 650 << QByteArray("<PlatformConfig><Other/></PlatformConfig>") << 0 << QStringList{"pc.Password="};
}

void TestAnswerParsers::anotherDeviceResetsGroups()
{
    QFETCH(int, firstCommand);
    QFETCH(QByteArray, first);
    QFETCH(int, secondCommand);
    QFETCH(QByteArray, second);
    QFETCH(int, secondResult);
    QFETCH(QStringList, expected);
    RemoteConfigStore store;
    QCOMPARE(store.parseResponse(first, firstCommand, kDeviceA), 0);
    QCOMPARE(store.parseResponse(second, secondCommand, kDeviceB), secondResult);
    const Snapshot s = snapshot(store);
    for (const QString &e : expected) {
        const int eq = e.indexOf(QLatin1Char('='));
        QCOMPARE(s.value(e.left(eq)), e.mid(eq + 1));
    }
    // The groups B's command writes are B's now; A's answer of the same
    // command takes them back the same way.
    QCOMPARE(store.parseResponse(first, firstCommand, kDeviceA), 0);
    QCOMPARE(snapshot(store), [&] {
        RemoteConfigStore fresh;
        fresh.parseResponse(first, firstCommand, kDeviceA);
        return snapshot(fresh);
    }());
}

void TestAnswerParsers::simulatorFixturesParseAndLogNoSecret()
{
    // The simulated camera's answer documents as they are served (the
    // placeholders left in are plain attribute text).
    const QDir dir(QStringLiteral(PAVOLEN_DEVSIM_FIXTURES "/camera"));
    RemoteConfigStore store;
    LogCapture log;
    LogCapture::clear();
    int parsed = 0;
    for (int command : {300, 305, 306, 311, 314, 315, 316, 600, 650, 1026, 1030, 1031, 1050}) {
        QFile file(dir.filePath(QStringLiteral("%1.xml").arg(command)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray text = file.readAll();
        QVERIFY2(store.parseResponse(text, command, kDeviceA) == 0, qPrintable(file.fileName()));
        ++parsed;
    }
    QCOMPARE(parsed, 13);
    QCOMPARE(QString::fromStdString(store.m_Password_ddnsc), QStringLiteral("dummy-ddns-secret"));
    QCOMPARE(QString::fromStdString(store.m_KeyValue_wific_we_wpae), QStringLiteral("dummy-wpa-secret"));
    QCOMPARE(store.m_WifiApList.size(), 2);
    QCOMPARE(store.m_WifiApList.at(1).SignalLevel, -71);
    QVERIFY(store.m_HasCapListV2_rp_vcap);
    QVERIFY(!LogCapture::lines().isEmpty());   // the capability parser's lines were caught
    QCOMPARE(LogCapture::containing(QStringLiteral("secret")), QStringList());
}

QTEST_GUILESS_MAIN(TestAnswerParsers)
#include "tst_answerparsers.moc"
