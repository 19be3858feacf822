// The configuration store's answer parsers: the answer tables of
// tests/data/remoteconfig (good, guarded and malformed answers), the start
// values, the routing by command, the clamped packet size, the order in
// which answers of one device merge, and the reset when another device's
// answer arrives.
#include "answercases.h"
#include "logcapture.h"
#include "remoteconfigstore.h"

#include <QtTest>

#include <type_traits>

using answercases::Snapshot;
using answercases::snapshot;

// QTest keeps its table columns as QVariant values, so a type used with addColumn and QFETCH has
// to be a registered meta type. The macro specialises a Qt template and therefore stands at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(answercases::Case)

namespace {

// Which of the two ids comes with an answer decides between merging and resetting: a second answer
// under the same id merges into what the first left, one under the other id clears the groups its
// command writes first. The ids have to differ from each other and from kNoOwner, or the owner
// comparisons below would prove nothing.
constexpr int64_t kDeviceA = 11;
constexpr int64_t kDeviceB = 12;

// The build defines PAVOLEN_TEST_DATA as a string literal. The compiler joins it with the literal
// beside it, which QStringLiteral needs; a path known only at run time would not compile here.
QString dataDir()
{
    return QStringLiteral(PAVOLEN_TEST_DATA "/remoteconfig");
}

// Fails with the first member whose value differs.
bool sameState(const Snapshot &expected, const Snapshot &actual, QString *difference)
{
    *difference = answercases::firstDifference(expected, actual);
    // firstDifference returns a member name, empty when both snapshots agree, so the caller's text
    // stays empty on success. Below, the name is still read as the key for both values before the
    // message replaces it. The three-argument arg() fills the placeholders in one pass, so a
    // percent sign inside a value does no harm, and each value is cut to 80 characters.
    if (difference->isEmpty())
        return true;
    *difference = QStringLiteral("%1: \"%2\" became \"%3\"")
                      .arg(*difference, expected.value(*difference).left(80), actual.value(*difference).left(80));
    return false;
}

// The prime answer of a code's answer table.
QByteArray answerFixture(int command)
{
    // Looks for a file named after the command, such as 700.cases for 700. The first case of each
    // table is its prime answer, an ordering that answerTables_data relies on as well, so a case
    // inserted at the top of a file changes the rows built on it.
    answercases::File file;
    QString error;
    // QVERIFY returns without a value and so cannot be used in a function that returns one. qFatal
    // stops the whole program instead, with the loader's message.
    if (!answercases::load(QStringLiteral("%1/%2.cases").arg(dataDir()).arg(command), &file, &error))
        qFatal("%s", qPrintable(error));
    return file.cases.first().document;
}

// The value everyAttribute gives an attribute: its name behind a prefix for
// text members, a number made of the prefix's length and the attribute's
// place for integer members.
template <typename M>
QByteArray sampleValue(const storefields::Field<M> &f, const QByteArray &prefix, int place)
{
    // With prefix "ss" and place 4 an integer member gets 2 * 100 + 4 = 204, a text member gets
    // the prefix followed by the attribute's name. Numbers are needed for integers because a name
    // would not convert. Places below 100 keep the numbers of a one-letter and a two-letter prefix
    // apart.
    if constexpr (std::is_same_v<M, int>)
        return QByteArray::number(prefix.size() * 100 + place);
    else
        return prefix + f.attribute;
}

// One element carrying every attribute of the tables with its sample value.
template <typename... Tables>
QByteArray everyAttribute(const char *element, const QByteArray &prefix, const Tables &...tables)
{
    // The result is one closed element. Callers that need children inside it cut the final two
    // characters with chopped(2) and append ">" themselves. Tables passed together must not share
    // an attribute name, since XML forbids the same attribute twice in one element.
    QByteArray doc = "<" + QByteArray(element);
    // A generic lambda, because the tables differ in type: each holds fields of one member type,
    // so an element with both integer and text members is passed as two tables. The place starts
    // again at 0 for each table, so a value depends on the position in its own table and not on
    // the order of the tables.
    const auto add = [&](const auto &table) {
        int place = 0;
        for (const auto &f : table)
            doc += " " + QByteArray(f.attribute) + "=\"" + sampleValue(f, prefix, place++) + "\"";
    };
    (add(tables), ...);
    return doc + "/>";
}

// The first member of the tables that does not hold its sample value.
template <typename... Tables>
QString missingSample(const RemoteConfigStore &store, const QByteArray &prefix, const Tables &...tables)
{
    // Stays empty when each member holds its sample, which is why callers compare the result with
    // QString(). Once set it is kept, so the first mismatch is reported and later ones do not
    // replace it.
    QString missing;
    // Has to count places just as everyAttribute does, because the expected integers are worked
    // out from them again. The prefix must be the one the element was built with; the tables may
    // come in another order or in several calls.
    const auto check = [&](const auto &table) {
        int place = 0;
        for (const auto &f : table) {
            // The field holds a pointer to a member of the store, so the same table that drives
            // the parser also says where the value must have arrived. valueText turns integers and
            // texts alike into a QString for the comparison.
            const QString value = answercases::valueText(store.*(f.member));
            if (missing.isEmpty() && value != QString::fromLatin1(sampleValue(f, prefix, place)))
                missing = QStringLiteral("%1 holds \"%2\"").arg(QLatin1String(f.attribute), value);
            // Counted outside the condition, so that a mismatch does not shift the numbers
            // expected of the fields after it.
            ++place;
        }
    };
    (check(tables), ...);
    return missing;
}

} // namespace

// QTest runs each private slot as a test and calls the slot of the same name ending in _data
// beforehand to fill its rows. Each test works on stores of its own, so no answer carries over
// from one row or slot to the next. As the class stands in a source file and has Q_OBJECT, the
// .moc include at the end of the file has to stay.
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
    void sharedMembersFollowTheLastAnswer();
    void everyAttributeReachesItsMember();
    void vehiclePushTimesWhereverTheyStand_data();
    void vehiclePushTimesWhereverTheyStand();
    void longSchedules();
    void simulatorFixturesParseAndLogNoSecret();
};

// A file with four cases gives four rows: the prime case on a fresh store, then the other three,
// each on a store that has taken the prime answer. A new case in a data file becomes a row with no
// change here.
void TestAnswerParsers::answerTables_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<answercases::Case>("prime");
    QTest::addColumn<answercases::Case>("answer");
    // Sorted by name as text, so 1300.cases comes before 700.cases. This affects only the order of
    // the rows, as each row starts with a new store.
    const QStringList files = QDir(dataDir()).entryList({QStringLiteral("*.cases")}, QDir::Files, QDir::Name);
    // Guards against a wrong or half-filled data folder, which would otherwise just give fewer
    // rows or none and still look like a success. It is a lower limit, so further tables can be
    // added freely.
    QVERIFY(files.size() >= 13);
    for (const QString &name : files) {
        answercases::File file;
        QString error;
        // A failed check returns from this function, so the rows of the files that follow are not
        // added either.
        QVERIFY2(answercases::load(QDir(dataDir()).filePath(name), &file, &error), qPrintable(error));
        const answercases::Case prime = file.cases.first();
        // The prime case itself, on a fresh store.
        QTest::addRow("%d: prime", file.command) << file.command << answercases::Case() << prime;
        // Starts at 1 because case 0 is the prime, which has its own row above. The names go in as
        // arguments of the format and not as the format itself, so a percent sign in a name is
        // harmless.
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
    // The captured lines are reached through static functions and so are shared between rows.
    // Clearing them before the first parse drops what earlier rows logged, while the search for
    // secrets at the end still covers the prime answer too.
    LogCapture::clear();
    // The empty name of a default Case marks the prime row, whose store must stay at its start
    // values. The first case in a data file therefore needs a name; without one the rows after it
    // would run unprimed.
    if (!prime.name.isEmpty())
        QCOMPARE(store.parseResponse(prime.text(), command, kDeviceA), prime.result);
    // Taken after priming, so that "unchanged" means the prime answer's values survived, not that
    // the store is still empty.
    const Snapshot before = snapshot(store);

    // The same device as in the prime answer, so nothing is reset between the two. What differs
    // afterwards comes from the answer itself.
    QCOMPARE(store.parseResponse(answer.text(), command, kDeviceA), answer.result);
    const Snapshot after = snapshot(store);
    QString difference;
    // Compares the whole snapshot, whereas the expectations below look at single members. A case
    // may use both, either or neither; the result code is compared in any case.
    if (answer.unchanged)
        QVERIFY2(sameState(before, after, &difference), qPrintable(difference));
    for (const auto &e : answer.expect) {
        // value() returns an empty text for an unknown key, so a misspelled member that is
        // expected to be empty would pass the comparison below. Asking contains() first turns the
        // misspelling into a failure.
        QVERIFY2(after.contains(e.first), qPrintable(QStringLiteral("no member %1").arg(e.first)));
        QCOMPARE(after.value(e.first), e.second);
    }
    // Passwords and keys of the answers never reach a log line.
    QCOMPARE(LogCapture::containing(QStringLiteral("secret")), QStringList());
}

// Walks over the snapshot instead of a list of names, so a member added to it is covered at once.
// If its start value is neither empty nor "0", it needs a branch of its own here.
void TestAnswerParsers::startValues()
{
    const RemoteConfigStore store;
    const Snapshot s = snapshot(store);
    for (auto it = s.constBegin(); it != s.constEnd(); ++it) {
        // Left empty, this is what a text member must hold. The named exceptions come before the
        // branch for "0", so iot.DefIotLightMode at 0 fails, because -1 is expected of it, while
        // an ordinary integer at 0 passes.
        QString expected;
        if (it.key() == QLatin1String("type.IPC_Type"))
            expected = QStringLiteral("101");
        else if (it.key() == QLatin1String("type.DevMType"))
            expected = QStringLiteral("100");
        else if (it.key().startsWith(QLatin1String("iot.Def")))
            expected = QStringLiteral("-1");
        else if (it.value() == QLatin1String("0"))
            continue;   // an integer, a flag or a count
        QVERIFY2(it.value() == expected, qPrintable(it.key()));
    }
    QVERIFY(store.m_WifiApList.isEmpty());
    QVERIFY(store.m_EnableTimeList_ac_ia_ac.isEmpty() && store.m_EnableTimeList_ac_mda.isEmpty());
    // Before the first answer a group belongs to no device, so the first device to answer finds
    // nobody else's values to clear.
    QCOMPARE(store.groupOwner(RemoteConfigStore::GroupLan), RemoteConfigStore::kNoOwner);
    // The program's one store is made once.
    QCOMPARE(&RemoteConfigStore::instance(), &RemoteConfigStore::instance());
}

// Each row is a short answer of its command and one member that must arrive. The expected values
// all differ from the start values, so an answer that went nowhere cannot pass. Some answers carry
// an extra attribute because their parser ignores the element without it: LANConfig in 305 needs
// its Gateway, P2PConfig in 315 its SyncTime.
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
    // The answer has only Passwd, yet the row asks for PasswdConfirm: a 315 answer fills both
    // members from the one attribute.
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
    // The access points are a list; the snapshot names their members by position, so ap0 is the
    // first one.
    QTest::newRow("1050") << 1050 << QByteArray("<RESPONSE_PARAM><WifiAp Ssid=\"s\"/></RESPONSE_PARAM>")
                          << "ap0.Ssid" << "s";
    QTest::newRow("500") << 500 << QByteArray("<MediaConfig><Video><JpegConfig Quality=\"7\"/></Video></MediaConfig>")
                         << "jpegc.Quality" << "7";
    QTest::newRow("501") << 501 << QByteArray("<Video><AdvacedMediaConfig><ColorStyle ColorStyleMode=\"3\"/>"
                                              "</AdvacedMediaConfig></Video>")
                         << "vamc_cs.ColorStyleMode" << "3";
    QTest::newRow("700") << 700 << QByteArray("<RecordConfig><Common LocalEnable=\"1\" StorageSequence=\"s\"/>"
                                              "</RecordConfig>")
                         << "rc.StorageSequence" << "s";
    QTest::newRow("800") << 800 << QByteArray("<AlarmConfig><MotionDetectAlarm Enable=\"e\"/></AlarmConfig>")
                         << "ac_mda.Enable" << "e";
    QTest::newRow("1201") << 1201 << QByteArray("<HardwareConfig HWVersion=\"h\"/>") << "hardwarec.HWVersion" << "h";
    QTest::newRow("1300") << 1300 << QByteArray("<LightConfig LightMode=\"2\"/>") << "lightc.LightMode" << "2";
    QTest::newRow("1402") << 1402 << QByteArray("<SmartConfig><RegionDetection Enable=\"r\"/></SmartConfig>")
                          << "sc_rd.Enable" << "r";
    QTest::newRow("1404") << 1404 << QByteArray("<VehicleAnalysis Enable=\"v\"/>") << "va.Enable" << "v";
    QTest::newRow("1407") << 1407 << QByteArray("<HumanFaceRecognition Enable=\"f\"/>") << "hfr.Enable" << "f";
    QTest::newRow("1412") << 1412 << QByteArray("<SmartConfig><VehicleRegion Enable=\"v\"/></SmartConfig>")
                          << "sc_vr.Enable" << "v";
    QTest::newRow("1417") << 1417 << QByteArray("<SmartConfig><HumanFormDetection Enable=\"h\"/></SmartConfig>")
                          << "sc_hfd.Enable" << "h";
    QTest::newRow("1429") << 1429 << QByteArray("<config algorithmId=\"HA\"><highAltitudeParabolic Enable=\"4\"/>"
                                                "</config>")
                          << "c_hap.Enable" << "4";
    QTest::newRow("1520") << 1520 << QByteArray("<RESPONSE_PARAM IotLightMode=\"3\"/>") << "iot.IotLightMode" << "3";
    QTest::newRow("1522") << 1522 << QByteArray("<HumanAlarmConfig><IoAlarm Enable=\"5\"/></HumanAlarmConfig>")
                          << "hac_ia.Enable" << "5";
}

void TestAnswerParsers::routing()
{
    QFETCH(int, command);
    QFETCH(QByteArray, answer);
    QFETCH(QString, member);
    QFETCH(QString, value);
    RemoteConfigStore store;
    // 0 means the command has a parser and the document was acceptable. It does not say that a
    // value was stored: an element stopped by its own guard also gives 0, which is why the member
    // is read back next.
    QCOMPARE(store.parseResponse(answer, command, kDeviceA), 0);
    QCOMPARE(snapshot(store).value(member), value);
    // Ownership follows the command and not the content. The row for 1026 carries only a CLOUD
    // element and the one for 300 only UPNPConfig, and still both claim the LAN group, while the
    // other commands besides 305 must leave it alone.
    QCOMPARE(store.groupOwner(RemoteConfigStore::GroupLan) == kDeviceA,
             command == 300 || command == 305 || command == 1026);
    // A whole answer code routes by its command; the result byte is not read.
    RemoteConfigStore other;
    // For command 300 (0x12C) the code becomes 0xFE00012C, as a signed int -33554132. A route
    // looked up by the whole number would miss; only the part below the top byte may count.
    QCOMPARE(other.parseResponse(answer, int(0xFE000000u) | command, kDeviceA), 0);
    // Comparing whole snapshots also shows that the extra byte has no side effect on members the
    // row does not name.
    QCOMPARE(snapshot(other), snapshot(store));
}

// The test feeds two documents to each command, so a command that wrongly reached some parser
// would have something to store. -1 has its bits set below the top byte as well, so dropping that
// byte does not turn it into a known command.
void TestAnswerParsers::unroutedCommandsChangeNothing_data()
{
    QTest::addColumn<int>("command");
    // Unknown codes, sets and answers the store does not hold (their texts
    // carry roots that the parsers would take).
    for (int command : {999, 0, -1, 325, 1020, 1200, 1403, 1428, 1521, 1523, 522, 720, 822})
        QTest::addRow("%d", command) << command;
}

void TestAnswerParsers::unroutedCommandsChangeNothing()
{
    QFETCH(int, command);
    RemoteConfigStore store;
    const Snapshot before = snapshot(store);
    // -1 stands for a command without a parser. It is distinct from -2, which a routed command
    // gives for a document it refuses, such as 1030 without IPC_Type.
    QCOMPARE(store.parseResponse("<RESPONSE_PARAM IPC_Type=\"4\"><CLOUD ID=\"c\"/></RESPONSE_PARAM>", command,
                                 kDeviceA),
             -1);
    // Command 305 takes this very document, so only the routing keeps it out here.
    QCOMPARE(store.parseResponse("<LANConfig MacAddress=\"m\" Gateway=\"g\"/>", command, kDeviceA), -1);
    QString difference;
    QVERIFY2(sameState(before, snapshot(store), &difference), qPrintable(difference));
    // An unrouted answer must not claim a group either, even if it leaves the values alone: a
    // wrong owner would make the next answer of the real device clear the group.
    QCOMPARE(store.groupOwner(RemoteConfigStore::GroupLan), RemoteConfigStore::kNoOwner);
}

// The rows sit on both sides of the limits 576 and 65536: 575 is raised to 576 and 576 stays,
// 65537 is lowered to 65536 and 65536 stays.
void TestAnswerParsers::rtpPacketSize_data()
{
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<QString>("stored");
    QTest::newRow("70000") << QByteArray(" RTPPacketSize=\"70000\"") << "65536";
    QTest::newRow("65537") << QByteArray(" RTPPacketSize=\"65537\"") << "65536";
    QTest::newRow("65536 kept") << QByteArray(" RTPPacketSize=\"65536\"") << "65536";
    QTest::newRow("576 kept") << QByteArray(" RTPPacketSize=\"576\"") << "576";
    QTest::newRow("1400 kept") << QByteArray(" RTPPacketSize=\"1400\"") << "1400";
    // The member is a text. While the number at its start lies within the limits the text is
    // stored as it came, not rewritten as a plain number.
    QTest::newRow("trailing characters kept") << QByteArray(" RTPPacketSize=\"1400 bytes\"") << "1400 bytes";
    QTest::newRow("575") << QByteArray(" RTPPacketSize=\"575\"") << "576";
    QTest::newRow("100") << QByteArray(" RTPPacketSize=\"100\"") << "576";
    QTest::newRow("-5") << QByteArray(" RTPPacketSize=\"-5\"") << "576";
    // A text without a number ends at the lower limit, the same as a missing attribute, so the
    // store holds a usable size after any of these answers.
    QTest::newRow("abc") << QByteArray(" RTPPacketSize=\"abc\"") << "576";
    QTest::newRow("absent") << QByteArray() << "576";
}

void TestAnswerParsers::rtpPacketSize()
{
    QFETCH(QByteArray, attribute);
    QFETCH(QString, stored);
    RemoteConfigStore store;
    // The attribute brings its own leading space, so the row without one still yields a
    // well-formed element, with Auth alone.
    const QByteArray answer = "<MediaStreamConfig><StreamAccess Auth=\"1\"" + attribute + "/></MediaStreamConfig>";
    QCOMPARE(store.parseResponse(answer, 600, kDeviceA), 0);
    QCOMPARE(QString::fromStdString(store.m_RTPPacketSize_msc_sa), stored);
}

// Both answers of a row come from one device. The rows show three outcomes for a member the second
// answer does not carry: it is emptied, it is kept because that command does not write it, or it
// is kept because a guard stopped the whole element.
void TestAnswerParsers::mergeOrder_data()
{
    QTest::addColumn<int>("firstCommand");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<int>("secondCommand");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QStringList>("expected");   // member=value
    // The two LAN documents carry their command's number in their values, so an expected value
    // such as m305 or g300 tells which answer it came from.
    const QByteArray lan300 = "<NetworkConfig><LANConfig MacAddress=\"m300\" IPAddress=\"127.0.0.30\" "
                              "Gateway=\"g300\"/></NetworkConfig>";
    const QByteArray lan305 = "<LANConfig MacAddress=\"m305\" IPAddress=\"127.0.0.35\" Gateway=\"g305\"/>";
    QTest::newRow("300 then 305") << 300 << lan300 << 305 << lan305
                                  << QStringList{"lan.IPAddress=127.0.0.35", "lan.MacAddress=m305"};
    QTest::newRow("305 then 300") << 305 << lan305 << 300 << lan300
                                  << QStringList{"lan.IPAddress=127.0.0.30", "lan.Gateway=g300"};
    // Without Gateway the guard of 305 drops the whole element, so neither x nor y is stored and
    // 300's address stays. The answer still returns 0, as mergeOrder demands of both.
    QTest::newRow("305 without Gateway keeps 300's") << 300 << lan300 << 305
                                                     << QByteArray("<LANConfig MacAddress=\"x\" IPAddress=\"y\"/>")
                                                     << QStringList{"lan.IPAddress=127.0.0.30"};
    // A 300 answer writes the P2P switches but not the passwords, so it must not empty what 315
    // delivered. Compare the DDNS row below, where 300 empties the interval it does not mention.
    QTest::newRow("315 then 300 keeps both passwords")
        << 315 << QByteArray("<P2PConfig Enable=\"1\" SyncTime=\"1\" Passwd=\"dummy-p2p-secret\"/>") << 300
        << QByteArray("<NetworkConfig><P2PConfig Enable=\"0\" SyncTime=\"0\"/></NetworkConfig>")
        << QStringList{"p2p.Enable=0", "p2p.SyncTime=0", "p2p.Passwd=dummy-p2p-secret",
                       "p2p.PasswdConfirm=dummy-p2p-secret"};
    // 305 writes the whole LAN group: a member its element does not name becomes empty, so nothing
    // of 1026 is left in lan.DHCP and lan.DNS2 beside the new address.
    QTest::newRow("1026 then 305") << 1026
                                   << QByteArray("<RESPONSE_PARAM><WIRE_NETWORK IPType=\"1\" Dns2=\"d\"/>"
                                                 "</RESPONSE_PARAM>")
                                   << 305 << lan305
                                   << QStringList{"lan.DHCP=", "lan.DNS2=", "lan.IPAddress=127.0.0.35"};
    // A missing WIRELESS_NETWORK is itself information: the second 1026 sets Present back to 0 and
    // empties the values, although the device is the same.
    QTest::newRow("1026 wireless, then 1026 without")
        << 1026 << QByteArray("<RESPONSE_PARAM><WIRELESS_NETWORK ESSID=\"e\" Noise=\"-90\"/></RESPONSE_PARAM>")
        << 1026 << QByteArray("<RESPONSE_PARAM><CLOUD ID=\"c\"/></RESPONSE_PARAM>")
        << QStringList{"wn.Present=0", "wn.ESSID=", "wn.Noise=", "cloud.Present=1"};
    // The list is replaced, not extended. Appending would give a count of 3 with "a" still in
    // front.
    QTest::newRow("1050 twice keeps the second list")
        << 1050 << QByteArray("<RESPONSE_PARAM><WifiAp Ssid=\"a\"/><WifiAp Ssid=\"b\"/></RESPONSE_PARAM>") << 1050
        << QByteArray("<RESPONSE_PARAM><WifiAp Ssid=\"c\"/></RESPONSE_PARAM>")
        << QStringList{"ap.count=1", "ap0.Ssid=c"};
    // An alarm section without EnableTimeList keeps its schedule while its plain attributes are
    // overwritten, so PortIndex becomes 2. The expected spans come from the prime case of
    // 800.cases and change with it. A span reads day;start;end, and a bar separates the spans.
    QTest::newRow("800 without lists keeps both")
        << 800 << answerFixture(800) << 800
        << QByteArray("<AlarmConfig><InputAlarm><AlarmChannel PortIndex=\"2\" ChannelType=\"1\"/></InputAlarm>"
                      "<MotionDetectAlarm Enable=\"0\"/></AlarmConfig>")
        << QStringList{"ac_ia_ac.PortIndex=2", "ac_ia_ac.EnableTimeList=1;08:00:00;18:00:00|7;00:00:00;23:59:59",
                       "ac_mda.EnableTimeList=0;00:00:00;12:00:00"};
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
        // Splits at the first equals sign only, so a value may contain further ones, and nothing
        // behind the sign means an empty value. An unknown name also reads as empty here, so names
        // must be spelled exactly as in the snapshot.
        const int eq = e.indexOf(QLatin1Char('='));
        QCOMPARE(s.value(e.left(eq)), e.mid(eq + 1));
    }
}

// The first answer of each row comes from device A, the second from B. The second ones leave out
// much on purpose: what they do not mention must be back at its start value, because A's value
// shown as B's would be wrong.
void TestAnswerParsers::anotherDeviceResetsGroups_data()
{
    QTest::addColumn<int>("firstCommand");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<int>("secondCommand");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("secondResult");
    QTest::addColumn<QStringList>("expected");   // member=value after B's answer
    // Fills the LAN, wireless and P2P groups of A in one go, so that the rows using it can show
    // both the group B's command clears and one that it must leave alone.
    const QByteArray wep300 = "<NetworkConfig><LANConfig MacAddress=\"mA\" Gateway=\"gA\"/>"
                              "<WIFIConfig Version=\"1\" ESSID=\"netA\"><WirelessEncrypt Enable=\"1\">"
                              "<WEPEncrypt KeyValue=\"dummy-wep-secret\"/></WirelessEncrypt></WIFIConfig>"
                              "<P2PConfig Enable=\"1\" SyncTime=\"1\"/></NetworkConfig>";
    // 306 writes the wireless group alone. A's WEP key and ESSID go although B's answer does not
    // name them, while A's LAN address stays, since that group is not touched.
    QTest::newRow("B's 306 with WPA only")
        << 300 << wep300 << 306
        << QByteArray("<WIFIConfig MacAddress=\"mB\" Version=\"1\"><WirelessEncrypt Enable=\"1\">"
                      "<WPAEncrypt KeyValue=\"dummy-wpa-secret\"/></WirelessEncrypt></WIFIConfig>")
        << 0 << QStringList{"wep.KeyValue=", "wpa.KeyValue=dummy-wpa-secret", "wifi.ESSID=", "lan.MacAddress=mA"};
    // The reset comes before the guard. B's element lacks Gateway and stores nothing, but A's
    // values are gone all the same; with the order reversed, A's address would remain under B's
    // name.
    QTest::newRow("B's 305 refused by its guard still clears A's LAN")
        << 300 << wep300 << 305 << QByteArray("<LANConfig MacAddress=\"mB\"/>") << 0
        << QStringList{"lan.MacAddress=", "lan.Gateway=", "wep.KeyValue=dummy-wep-secret"};
    // B's element lacks SyncTime, so its guard stops it: even the password "x" it carries is not
    // stored, and the group is left empty.
    QTest::newRow("B's 315 after A's 300")
        << 300 << wep300 << 315 << QByteArray("<P2PConfig Enable=\"0\" Passwd=\"x\"/>") << 0
        << QStringList{"p2p.Enable=", "p2p.SyncTime=", "p2p.Passwd="};
    QTest::newRow("B's 1031 without CapListV2")
        << 1031
        << QByteArray("<RESPONSE_PARAM><VideoCap CapList=\"a\" CapListV2=\"v2\"/><AudioCap CapList=\"g\"/>"
                      "</RESPONSE_PARAM>")
        << 1031 << QByteArray("<RESPONSE_PARAM><VideoCap CapList=\"b\"/></RESPONSE_PARAM>") << 0
        << QStringList{"vcap.Has=0", "vcap.CapListV2=", "vcap.CapList=b", "acap.CapList="};
    // Start values are not simply zero: IPC_Type returns to 101 and DevMType to 100. B's DevMType
    // of 9 is not stored, because the answer is refused as a whole with -2.
    QTest::newRow("B's 1030 without IPC_Type")
        << 1030 << QByteArray("<RESPONSE_PARAM IPC_Type=\"3\" DevMType=\"7\" DefaultIP=\"x\"/>") << 1030
        << QByteArray("<RESPONSE_PARAM DevMType=\"9\"/>") << -2
        << QStringList{"type.IPC_Type=101", "type.DevMType=100", "type.DefaultIP="};
    QTest::newRow("B's 1026 with WIRE_NETWORK only")
        << 1026 << QByteArray("<RESPONSE_PARAM><CLOUD LoginStatus=\"1\" ID=\"idA\"/></RESPONSE_PARAM>") << 1026
        << QByteArray("<RESPONSE_PARAM><WIRE_NETWORK IPAddress=\"127.0.0.2\"/></RESPONSE_PARAM>") << 0
        << QStringList{"cloud.ID=", "cloud.LoginStatus=", "lan.IPAddress=127.0.0.2"};
    // Unlike a guarded element this answer is refused with -2, and yet the list is emptied: the
    // reset does not depend on the result.
    QTest::newRow("B's empty 1050 empties A's list")
        << 1050 << QByteArray("<RESPONSE_PARAM><WifiAp Ssid=\"a\"/></RESPONSE_PARAM>") << 1050
        << QByteArray("<RESPONSE_PARAM/>") << -2 << QStringList{"ap.count=0"};
    QTest::newRow("B's 650 without HarluxConfig")
        << 650
        << QByteArray("<PlatformConfig><HarluxConfig Password=\"dummy-platform-secret\"/></PlatformConfig>")
        << 650 << QByteArray("<PlatformConfig><Other/></PlatformConfig>") << 0 << QStringList{"pc.Password="};
    const QByteArray record700 = answerFixture(700);
    // The prime answer of 700 fills the record sections, then B sends Common alone. The sections
    // named here belong to the same command and must be cleared, time list included.
    QTest::newRow("B's 700 with Common only")
        << 700 << record700 << 700
        << QByteArray("<RecordConfig><Common LocalEnable=\"0\" StorageSequence=\"1\"/></RecordConfig>") << 0
        << QStringList{"rc.LocalEnable=0", "rc_sr.FileFormat=", "rc_sr.EnableTimeList=", "rc_mdr.RecordTime=",
                       "rc_mdc.PreTakeTime=", "rc_iar.MediaType=", "rc_iac.TotalTakeTime=", "rc_lr.FileFormat=",
                       "rc_lc.PreTakeTime="};
    // The counterpart of the 800 row in mergeOrder_data: there the missing schedules are kept
    // because the device is the same, here they go because it is another one.
    QTest::newRow("B's 800 with motion detection only")
        << 800 << answerFixture(800) << 800
        << QByteArray("<AlarmConfig><MotionDetectAlarm Enable=\"0\"/></AlarmConfig>") << 0
        << QStringList{"ac_ia_ac.PortIndex=", "ac_ia_ac.EnableTimeList=", "ac_aa_ptz.PositionIndex=",
                       "ac_mda.EnableTimeList=", "ac_mda_ptz.PositionIndex=", "ac_mda.Enable=0"};
    QTest::newRow("B's 1412 without push times or line crossing")
        << 1412 << answerFixture(1412) << 1412
        << QByteArray("<SmartConfig><VehicleRegion Enable=\"0\"/></SmartConfig>") << 0
        << QStringList{"sc_vsapt.OfflinePush=", "sc_vsapt.AlarmEndTime3=", "sc_vcb.DetectionSens=",
                       "sc_vr.Enable=0"};
    // Without LightMode the element is ignored, so LightVal stays at 0 and does not become 3.
    // Integer members reset to 0, text members such as the range to empty.
    QTest::newRow("B's 1300 without LightMode")
        << 1300 << answerFixture(1300) << 1300 << QByteArray("<LightConfig LightVal=\"3\"/>") << 0
        << QStringList{"lightc.LightMode=0", "lightc.LightVal=0", "lightc.LightModeRange="};
    // The defaults do not depend on the light mode: DefIotLightMode is stored as 2 even though
    // IotLightMode is missing and falls back to 0.
    QTest::newRow("B's 1520 without the light mode")
        << 1520 << answerFixture(1520) << 1520 << QByteArray("<RESPONSE_PARAM DefIotLightMode=\"2\"/>") << 0
        << QStringList{"iot.IotLightMode=0", "iot.IotTimingStart=", "iot.DefIotLightMode=2"};
    QTest::newRow("B's 1407 without Enable")
        << 1407 << answerFixture(1407) << 1407 << QByteArray("<HumanFaceRecognition DetectionSens=\"1\"/>") << 0
        << QStringList{"hfr.Enable=", "hfr.DefDetectionSens="};
    QTest::newRow("B's 1522 with IoAlarm only")
        << 1522 << answerFixture(1522) << 1522
        << QByteArray("<HumanAlarmConfig><IoAlarm Enable=\"1\"/></HumanAlarmConfig>") << 0
        << QStringList{"hac_ha.OfflinePush=0", "hac_la.AlarmEndTime3=", "hac_ia.Enable=1"};
    QTest::newRow("B's 1402 refused") << 1402 << answerFixture(1402) << 1402 << QByteArray("<SmartConfig/>") << -2
                                      << QStringList{"sc_rd.Enable=", "sc_cbd.LineCoordinates="};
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
    // Read under the other id, with a result of its own per row, as a refused answer must reset
    // the groups as well.
    QCOMPARE(store.parseResponse(second, secondCommand, kDeviceB), secondResult);
    const Snapshot s = snapshot(store);
    for (const QString &e : expected) {
        const int eq = e.indexOf(QLatin1Char('='));
        QCOMPARE(s.value(e.left(eq)), e.mid(eq + 1));
    }
    // The groups B's command writes are B's now; A's answer of the same
    // command takes them back the same way.
    QCOMPARE(store.parseResponse(first, firstCommand, kDeviceA), 0);
    // Equality with a store that has seen only A's answer shows that nothing of B remains. It
    // holds because in each row A's command writes every group that B's command writes; a new row
    // has to keep to that. The lambda is called on the spot so the second store fits into the
    // macro, where commas are allowed only inside parentheses.
    QCOMPARE(snapshot(store), [&] {
        RemoteConfigStore fresh;
        fresh.parseResponse(first, firstCommand, kDeviceA);
        return snapshot(fresh);
    }());
}

// Commands 500 and 501 both write into the advanced encoding group, but 500 knows just two of its
// members. The first store shows how this plays out for one device, the second what happens when
// the devices differ.
void TestAnswerParsers::sharedMembersFollowTheLastAnswer()
{
    using namespace storefields;
    const QByteArray h265From501 = "<Video><Encode><AdvanceEncodeConfig H265plus=\"1\" WDRMode=\"2\"/></Encode></Video>";
    const QByteArray jpegOnly500 = "<MediaConfig><Video><JpegConfig Quality=\"5\"/></Video></MediaConfig>";
    // One device: a 500 without AdvanceEncodeConfig keeps what 501 left,
    // one with it overwrites the two switches and nothing else of 501's.
    RemoteConfigStore store;
    QCOMPARE(store.parseResponse(h265From501, 501, kDeviceA), 0);
    QCOMPARE(store.parseResponse(jpegOnly500, 500, kDeviceA), 0);
    QCOMPARE(store.m_H265plus_ve_aec, std::string("1"));
    // The element is present but names only H265subplus, so of the two switches 500 writes,
    // H265plus becomes empty and H265subplus "1". WDRMode is not among them and keeps the "2" from
    // 501.
    QCOMPARE(store.parseResponse(
                 "<MediaConfig><Video><Encode><AdvanceEncodeConfig H265subplus=\"1\"/></Encode></Video></MediaConfig>",
                 500, kDeviceA),
             0);
    QCOMPARE(store.m_H265plus_ve_aec, std::string());
    QCOMPARE(store.m_H265subplus_ve_aec, std::string("1"));
    QCOMPARE(store.m_WDRMode_ve_aec, std::string("2"));

    // Another device's 500 without AdvanceEncodeConfig: none of A's
    // advanced encoding is left, A's capture members stay until B's 501.
    RemoteConfigStore two;
    QCOMPARE(two.parseResponse(h265From501, 501, kDeviceA), 0);
    // The document has no AdvanceEncodeConfig, yet B's 500 takes over the group and clears it,
    // WDRMode included, although 500 could not have written that member.
    QCOMPARE(two.parseResponse(jpegOnly500, 500, kDeviceB), 0);
    QCOMPARE(two.m_H265plus_ve_aec, std::string());
    QCOMPARE(two.m_WDRMode_ve_aec, std::string());
    QCOMPARE(two.m_Quality_jpegc, 5);
    QCOMPARE(two.groupOwner(RemoteConfigStore::GroupAdvanceEncode), kDeviceB);
    // The capture group is written by 501 but not by 500, so B's answer leaves it with its former
    // owner.
    QCOMPARE(two.groupOwner(RemoteConfigStore::GroupVideoCapture), kDeviceA);
}

// Builds documents from the field tables and reads the members back through the same tables, so a
// new table entry is covered without an edit. A new table has to be added twice, to the document
// and to the check after it. One device sends them all, so no reset comes between.
void TestAnswerParsers::everyAttributeReachesItsMember()
{
    using namespace storefields;
    RemoteConfigStore store;
    // The empty prefix gives EncodeConfig's text attributes their own names as values. Stream is
    // then replaced by "1", because that number says which stream the element describes and so
    // which members it fills.
    const QByteArray video = "<Video>" + everyAttribute("Capture", "c", kVideoCapture, kVideoCaptureTexts)
        + "<Encode>" + everyAttribute("EncodeConfig", "", kVideoEncode1).replace("Stream=\"Stream\"", "Stream=\"1\"")
        + everyAttribute("AdvanceEncodeConfig", "a", kAdvanceEncode) + "</Encode><AdvacedMediaConfig>"
        + everyAttribute("AEConfig", "b", kAeConfig) + everyAttribute("ExposureConfig", "b", kExposureConfig)
        + everyAttribute("AWBConfig", "b", kAwbConfig) + everyAttribute("DRCConfig", "b", kDrcConfig, kDrcConfigTimes)
        + everyAttribute("DenoiseConfig", "b", kDenoiseConfig) + everyAttribute("ColorStyle", "b", kColorStyle)
        + everyAttribute("LDCConfig", "b", kLdcConfig) + everyAttribute("StarlightConfig", "b", kStarlightConfig)
        + everyAttribute("DefogConfig", "b", kDefogConfig) + everyAttribute("DoubleLight", "b", kDoubleLight)
        + "</AdvacedMediaConfig></Video>";
    QCOMPARE(store.parseResponse(video, 501, kDeviceA), 0);
    QCOMPARE(missingSample(store, "c", kVideoCapture, kVideoCaptureTexts), QString());
    // Checked by hand instead of through missingSample, since Stream no longer holds its sample
    // value.
    QCOMPARE(store.m_Stream_ve_ec1, std::string("1"));
    QCOMPARE(store.m_FrameRate_ve_ec1, std::string("FrameRate"));
    QCOMPARE(missingSample(store, "a", kAdvanceEncode), QString());
    QCOMPARE(missingSample(store, "b", kAeConfig, kExposureConfig, kAwbConfig, kDrcConfig, kDrcConfigTimes,
                           kDenoiseConfig, kColorStyle, kLdcConfig, kStarlightConfig, kDefogConfig, kDoubleLight),
             QString());

    // Overlay has children, so its closing "/>" is cut off and a plain ">" put in its place. The
    // mask streams use prefixes of different length, so integers would differ as well as texts:
    // place 3 gives 103 for one and 203 for the other.
    const QByteArray media = "<MediaConfig><Video>" + everyAttribute("JpegConfig", "j", kJpeg) + "<Mask>"
        + everyAttribute("MainStream", "m", kMaskMain) + everyAttribute("SubStream", "ss", kMaskSub) + "</Mask>"
        + everyAttribute("Overlay", "o", kOverlay).chopped(2) + ">"
        + everyAttribute("TimeOverlay", "t", kTimeOverlay, kTimeOverlayFormat)
        + everyAttribute("TitleOverlay", "t", kTitleOverlay, kTitleOverlayTitle) + "</Overlay></Video><Audio>"
        + everyAttribute("Capture", "u", kAudioCapture) + everyAttribute("Encode", "u", kAudioEncode)
        + everyAttribute("Play", "p", kAudioPlay) + "</Audio></MediaConfig>";
    QCOMPARE(store.parseResponse(media, 500, kDeviceA), 0);
    QCOMPARE(missingSample(store, "j", kJpeg), QString());
    QCOMPARE(missingSample(store, "m", kMaskMain), QString());
    QCOMPARE(missingSample(store, "ss", kMaskSub), QString());
    QCOMPARE(missingSample(store, "o", kOverlay), QString());
    QCOMPARE(missingSample(store, "t", kTimeOverlay, kTimeOverlayFormat, kTitleOverlay, kTitleOverlayTitle), QString());
    QCOMPARE(missingSample(store, "u", kAudioCapture, kAudioEncode), QString());
    QCOMPARE(missingSample(store, "p", kAudioPlay), QString());

    // The sections share attribute names, so each has a digit of its own as prefix. A FileFormat
    // reads 2FileFormat in ScheduleRecord and 7FileFormat in LinkdownRecord, and a value landing
    // in the wrong section shows up.
    QByteArray record = "<RecordConfig>" + everyAttribute("Common", "1", kRecordCommon)
        + everyAttribute("ScheduleRecord", "2", kScheduleRecord) + everyAttribute("MotionDetectRecord", "3", kMotionDetectRecord)
        + everyAttribute("MotionDetectCapture", "4", kMotionDetectCapture)
        + everyAttribute("InputAlarmRecord", "5", kInputAlarmRecord)
        + everyAttribute("InputAlarmCapture", "6", kInputAlarmCapture) + everyAttribute("LinkdownRecord", "7", kLinkdownRecord)
        + everyAttribute("LinkdownCapture", "8", kLinkdownCapture) + "</RecordConfig>";
    QCOMPARE(store.parseResponse(record, 700, kDeviceA), 0);
    QCOMPARE(missingSample(store, "1", kRecordCommon), QString());
    QCOMPARE(missingSample(store, "2", kScheduleRecord), QString());
    QCOMPARE(missingSample(store, "3", kMotionDetectRecord), QString());
    QCOMPARE(missingSample(store, "4", kMotionDetectCapture), QString());
    QCOMPARE(missingSample(store, "5", kInputAlarmRecord), QString());
    QCOMPARE(missingSample(store, "6", kInputAlarmCapture), QString());
    QCOMPARE(missingSample(store, "7", kLinkdownRecord), QString());
    QCOMPARE(missingSample(store, "8", kLinkdownCapture), QString());

    // The elements nest several levels deep, and each one with children is opened by the same cut.
    // The two alarms use different prefixes because their actions have the same element names.
    // Under PTZAction the input alarm has PresetPosition, the motion alarm PositionWalk.
    const QByteArray alarm = "<AlarmConfig><InputAlarm>" + everyAttribute("AlarmChannel", "i", kAlarmChannel).chopped(2)
        + "><AlarmAction>" + everyAttribute("AlarmOutputAction", "io", kInputOutputAction)
        + everyAttribute("PTZAction", "ip", kInputPtzAction).chopped(2) + ">"
        + everyAttribute("PresetPosition", "ip", kInputPresetPosition).chopped(2) + ">"
        + everyAttribute("PTZPosition", "ip", kInputPtzPosition)
        + "</PresetPosition></PTZAction></AlarmAction></AlarmChannel></InputAlarm>"
        + everyAttribute("MotionDetectAlarm", "m", kMotionDetect).chopped(2) + "><AlarmAction>"
        + everyAttribute("AlarmOutputAction", "mo", kMotionOutputAction)
        + everyAttribute("PTZAction", "mp", kMotionPtzAction).chopped(2) + ">"
        + everyAttribute("PositionWalk", "mp", kMotionPositionWalk).chopped(2) + ">"
        + "<PTZPosition PositionIndex=\"mpPositionIndex\"/></PositionWalk></PTZAction></AlarmAction>"
          "</MotionDetectAlarm></AlarmConfig>";
    QCOMPARE(store.parseResponse(alarm, 800, kDeviceA), 0);
    QCOMPARE(missingSample(store, "i", kAlarmChannel), QString());
    QCOMPARE(missingSample(store, "io", kInputOutputAction), QString());
    QCOMPARE(missingSample(store, "ip", kInputPtzAction, kInputPresetPosition, kInputPtzPosition), QString());
    QCOMPARE(missingSample(store, "m", kMotionDetect), QString());
    QCOMPARE(missingSample(store, "mo", kMotionOutputAction), QString());
    // The motion alarm's PTZPosition was written out by hand above; its value mpPositionIndex is
    // just what the prefix "mp" yields for that text attribute, so the table check applies to it
    // too.
    QCOMPARE(missingSample(store, "mp", kMotionPtzAction, kMotionPositionWalk, kMotionPtzPosition), QString());

    const QByteArray region = "<SmartConfig>" + everyAttribute("RegionDetection", "r", kRegionDetection)
        + everyAttribute("CrossBoundaryDetection", "c", kCrossBoundaryDetection) + "</SmartConfig>";
    QCOMPARE(store.parseResponse(region, 1402, kDeviceA), 0);
    QCOMPARE(missingSample(store, "r", kRegionDetection), QString());
    QCOMPARE(missingSample(store, "c", kCrossBoundaryDetection), QString());
    QCOMPARE(store.parseResponse("<SmartConfig>" + everyAttribute("HumanFormDetection", "h", kHumanFormDetection)
                                     + "</SmartConfig>",
                                 1417, kDeviceA),
             0);
    QCOMPARE(missingSample(store, "h", kHumanFormDetection), QString());

    const QByteArray human = "<HumanAlarmConfig>" + everyAttribute("HumanAlarm", "h", kHumanAlarm)
        + everyAttribute("LightAlarm", "l", kLightAlarm, kLightAlarmTimes)
        + everyAttribute("AudioAlarm", "au", kAudioAlarm, kAudioAlarmTimes)
        + everyAttribute("TrackAlarm", "t", kTrackAlarm, kTrackAlarmTimes)
        + everyAttribute("AlarmPushTime", "ap", kAlarmPushTime, kAlarmPushTimeTimes)
        + everyAttribute("IoAlarm", "io", kIoAlarm, kIoAlarmTimes) + "</HumanAlarmConfig>";
    QCOMPARE(store.parseResponse(human, 1522, kDeviceA), 0);
    QCOMPARE(missingSample(store, "h", kHumanAlarm), QString());
    QCOMPARE(missingSample(store, "l", kLightAlarm, kLightAlarmTimes), QString());
    QCOMPARE(missingSample(store, "au", kAudioAlarm, kAudioAlarmTimes), QString());
    QCOMPARE(missingSample(store, "t", kTrackAlarm, kTrackAlarmTimes), QString());
    QCOMPARE(missingSample(store, "ap", kAlarmPushTime, kAlarmPushTimeTimes), QString());
    QCOMPARE(missingSample(store, "io", kIoAlarm, kIoAlarmTimes), QString());

    // The answers whose root carries the values.
    QCOMPARE(store.parseResponse(everyAttribute("HumanFaceRecognition", "f", kFaceRecognition), 1407, kDeviceA), 0);
    QCOMPARE(missingSample(store, "f", kFaceRecognition), QString());
    QCOMPARE(store.parseResponse(everyAttribute("VehicleAnalysis", "v", kVehicleAnalysis), 1404, kDeviceA), 0);
    QCOMPARE(missingSample(store, "v", kVehicleAnalysis), QString());
    // Four tables go into a single root element, so their attribute names must differ from one
    // another.
    QCOMPARE(store.parseResponse(everyAttribute("RESPONSE_PARAM", "i", kIotLightMode, kIotTiming, kIotSensitivity,
                                                kIotLightDefaults),
                                 1520, kDeviceA),
             0);
    QCOMPARE(missingSample(store, "i", kIotLightMode, kIotTiming, kIotSensitivity, kIotLightDefaults), QString());
    QCOMPARE(store.parseResponse(everyAttribute("LightConfig", "l", kLight, kLightRange), 1300, kDeviceA), 0);
    QCOMPARE(missingSample(store, "l", kLight, kLightRange), QString());
    QCOMPARE(store.parseResponse(everyAttribute("HardwareConfig", "w", kHardware), 1201, kDeviceA), 0);
    QCOMPARE(missingSample(store, "w", kHardware), QString());
    QCOMPARE(store.parseResponse("<config algorithmId=\"HA\">"
                                     + everyAttribute("highAltitudeParabolic", "p", kParabola, kParabolaTexts)
                                     + "</config>",
                                 1429, kDeviceA),
             0);
    QCOMPARE(missingSample(store, "p", kParabola, kParabolaTexts), QString());
}

// The same three elements in different order, each with its own prefix, must give the same
// members. The order in which a device sends them must not matter.
void TestAnswerParsers::vehiclePushTimesWhereverTheyStand_data()
{
    using namespace storefields;
    QTest::addColumn<QByteArray>("answer");
    const QByteArray region = everyAttribute("VehicleRegion", "r", kVehicleRegion);
    const QByteArray cross = everyAttribute("VehicleCrossBoundary", "c", kVehicleCrossBoundary);
    const QByteArray push = everyAttribute("VehicleShapeAlarmPushTime", "p", kVehiclePushTime);
    QTest::newRow("push time last") << "<SmartConfig>" + region + cross + push + "</SmartConfig>";
    QTest::newRow("push time first") << "<SmartConfig>" + push + region + cross + "</SmartConfig>";
    // Here the last child of the root is text and not an element, and a comment stands before it.
    // Taking the last node for the push times would find nothing.
    QTest::newRow("push time between, comment and text after")
        << "<SmartConfig>" + region + push + cross + "<!-- c -->text</SmartConfig>";
}

void TestAnswerParsers::vehiclePushTimesWhereverTheyStand()
{
    using namespace storefields;
    QFETCH(QByteArray, answer);
    RemoteConfigStore store;
    QCOMPARE(store.parseResponse(answer, 1412, kDeviceA), 0);
    QCOMPARE(missingSample(store, "r", kVehicleRegion), QString());
    QCOMPARE(missingSample(store, "c", kVehicleCrossBoundary), QString());
    QCOMPARE(missingSample(store, "p", kVehiclePushTime), QString());
}

void TestAnswerParsers::longSchedules()
{
    // Far more spans than a device sends, within the largest answer the
    // library takes: every one is kept, in order.
    constexpr int kDays = 2000;
    // One list takes roughly 207 KB and the alarm answer below holds it twice, about 414 KB.
    // Raising the number of days brings that answer nearer to the size limit.
    QByteArray list = "<EnableTimeList>";
    for (int d = 0; d < kDays; ++d)
        list += "<Workday Day=\"" + QByteArray::number(d) + "\"><TimeSpan StartTime=\"a\" EndTime=\"b\"/>"
                "<TimeSpan StartTime=\"c\" EndTime=\"d\"/></Workday>";
    list += "</EnableTimeList>";
    RemoteConfigStore store;
    QCOMPARE(store.parseResponse("<RecordConfig><ScheduleRecord FileFormat=\"1\" MediaType=\"1\">" + list
                                     + "</ScheduleRecord></RecordConfig>",
                                 700, kDeviceA),
             0);
    QCOMPARE(store.m_EnableTimeList_rc_sr.size(), 2 * kDays);
    // Two spans a day give 4000 entries, and the last is the second span of day 1999. An end entry
    // in the right place shows that nothing was cut off or reordered.
    QCOMPARE(store.m_EnableTimeList_rc_sr.last(), QStringLiteral("1999;c;d"));
    QCOMPARE(store.parseResponse("<AlarmConfig><InputAlarm><AlarmChannel PortIndex=\"1\" ChannelType=\"0\">" + list
                                     + "</AlarmChannel></InputAlarm><MotionDetectAlarm>" + list
                                     + "</MotionDetectAlarm></AlarmConfig>",
                                 800, kDeviceA),
             0);
    QCOMPARE(store.m_EnableTimeList_ac_ia_ac.size(), 2 * kDays);
    // Day 0 takes the entries 0 and 1, so entry 2 is the first span of day 1.
    QCOMPARE(store.m_EnableTimeList_ac_mda.at(2), QStringLiteral("1;a;b"));
}

void TestAnswerParsers::simulatorFixturesParseAndLogNoSecret()
{
    // The simulated camera's answer documents as they are served (the
    // placeholders left in are plain attribute text).
    const QDir dir(QStringLiteral(PAVOLEN_DEVSIM_FIXTURES "/camera"));
    // One store takes all the documents in the order listed, as it would from a single camera, so
    // later ones merge into the values of earlier ones.
    RemoteConfigStore store;
    LogCapture log;
    LogCapture::clear();
    int parsed = 0;
    for (int command : {300, 305, 306, 311, 314, 315, 316, 600, 650, 1026, 1030, 1031, 1050, 500, 501, 700, 800,
                        1201, 1300, 1402, 1404, 1407, 1412, 1417, 1429, 1520, 1522}) {
        QFile file(dir.filePath(QStringLiteral("%1.xml").arg(command)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray text = file.readAll();
        // A plain condition with QVERIFY2 instead of QCOMPARE, so that a failure names the file.
        QVERIFY2(store.parseResponse(text, command, kDeviceA) == 0, qPrintable(file.fileName()));
        ++parsed;
    }
    // One for each command in the list above, the same commands that routing_data covers. The
    // number has to follow when a command is added to the list or taken out.
    QCOMPARE(parsed, 27);
    // Reading the passwords back proves that secrets did pass through the parsers. Without this,
    // the search of the log at the end would also succeed on fixtures that contain none.
    QCOMPARE(QString::fromStdString(store.m_Password_ddnsc), QStringLiteral("dummy-ddns-secret"));
    QCOMPARE(QString::fromStdString(store.m_KeyValue_wific_we_wpae), QStringLiteral("dummy-wpa-secret"));
    QCOMPARE(store.m_WifiApList.size(), 2);
    // The second entry of the list, with a negative number, shows that the sign survives the
    // conversion to an integer.
    QCOMPARE(store.m_WifiApList.at(1).SignalLevel, -71);
    QVERIFY(store.m_HasCapListV2_rp_vcap);
    QVERIFY(!LogCapture::lines().isEmpty());   // the capability parser's lines were caught
    QCOMPARE(LogCapture::containing(QStringLiteral("secret")), QStringList());
}

// Runs with a QCoreApplication only, so the test needs no display; a test that uses widgets would
// need a different main macro.
QTEST_GUILESS_MAIN(TestAnswerParsers)
#include "tst_answerparsers.moc"
