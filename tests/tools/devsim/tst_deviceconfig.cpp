// The per-device configuration: fixture documents with the device's values,
// and the sets it receives: checked, recorded verbatim, applied.
#include "deviceconfig.h"
#include "scenario.h"

#include <QDomDocument>
#include <QtTest>

using namespace devsim;

namespace {

// PAVOLEN_TEST_DATA must expand to a string literal, because the compiler joins it to the text
// after it inside QStringLiteral. `sub` is appended as it stands, so "fixtures" gives
// <data>/tools/devsim/fixtures. These are the test's own folders; the last test reads
// defaultFixtureDir() instead.
QString dataDir(const char *sub)
{
    return QStringLiteral(PAVOLEN_TEST_DATA "/tools/devsim/") + QLatin1String(sub);
}

// The base device of the tests below; those that need another kind, scenario documents or channels
// change a copy. The version and id fields hold different values (K1, FS2, ID3), so a document
// that mixes them up fails its comparison.
DeviceSpec camera()
{
    DeviceSpec d;
    d.id = QStringLiteral("cam");
    d.kind = DeviceKind::Camera;
    d.address = QStringLiteral("127.0.0.11");
    // Holds the five characters XML has predefined entities for. If they were put into a document
    // unescaped, it would no longer parse or the value would come back changed.
    d.serial = QStringLiteral("SN&\"<1>'");
    d.name = QStringLiteral("Hof \u00dc");
    d.model = QStringLiteral("C2");
    d.kernelVersion = QStringLiteral("K1");
    d.fileSystemVersion = QStringLiteral("FS2");
    d.fileSystemId = QStringLiteral("ID3");
    d.capabilities = QStringLiteral("stream_on_hrx,audio_support");
    return d;
}

// Parses a document as UTF-8 and returns its root element. Text that doesn't parse gives a null
// element, whose tag name and attributes read as empty strings, so a caller's comparison with a
// real value fails instead of crashing.
QDomElement root(const QByteArray &text)
{
    static QDomDocument doc; // keeps the returned element alive
    doc = QDomDocument();
    if (!doc.setContent(QString::fromUtf8(text)))
        return QDomElement();
    return doc.documentElement();
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each slot the rows of its _data
// namesake. The class has no fields: a test that needs a configuration loads its own, so no set or
// reset reaches the next test.
class TestDeviceConfig : public QObject
{
    Q_OBJECT
private slots:
    void fixturesTakeDeviceValues();
    void loadErrors_data();
    void loadErrors();
    void scenarioDocumentReplacesFixture();
    void everyTextIsRecordedInOrder();
    void setsChangeDocuments();
    void factoryResetRestoresDocuments();
    void nvrChannelSets();
    void wellFormed_data();
    void wellFormed();
    void shippedFixturesServeTheLoginAnswers();
};

void TestDeviceConfig::fixturesTakeDeviceValues()
{
    DeviceConfig config;
    QString error;
    QVERIFY2(config.load(camera(), dataDir("fixtures"), &error), qPrintable(error));

    // Values with XML specials come back unchanged through a parser.
    QDomElement serial = root(config.document(1019));
    QCOMPARE(serial.tagName(), QStringLiteral("RESPONSE_PARAM"));
    QCOMPARE(serial.attribute(QStringLiteral("SerialNumber")), QStringLiteral("SN&\"<1>'"));
    QCOMPARE(serial.attribute(QStringLiteral("Name")), QStringLiteral("Hof \u00dc"));
    // The name again as the hexadecimal of its UTF-8 bytes: "Hof " is 48 6f 66 20 and the U with
    // diaeresis is the two bytes c3 9c. In Latin-1 it would end in the single byte dc.
    QCOMPARE(serial.attribute(QStringLiteral("Hex")), QStringLiteral("486f6620c39c"));

    QDomElement version = root(config.document(1012));
    QCOMPARE(version.attribute(QStringLiteral("KernelVersion")), QStringLiteral("K1"));
    QCOMPARE(version.attribute(QStringLiteral("FileSystemVersion")), QStringLiteral("FS2"));
    QCOMPARE(version.attribute(QStringLiteral("FileSystemIdentify")), QStringLiteral("ID3"));

    QVERIFY(!config.hasDocument(1700)); // no fixture: unknown command
    // A code without a document is answered with -20 and an empty text, which sets it apart from a
    // malformed set (-2) and from a channel out of range (-24).
    const CommandAnswer unknown = config.handle(CommandKind::SystemControl, 1700, -1, QByteArray());
    QCOMPARE(unknown.result, -20);
    QVERIFY(unknown.text.isEmpty());
}

// Each row gives a device kind, a fixture folder and a part of the expected message. The kind
// travels as an int and loadErrors() casts it back.
void TestDeviceConfig::loadErrors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown placeholder") << int(DeviceKind::Camera) << dataDir("badfixtures")
                                         << "1019.xml: unknown placeholder \"NO_SUCH_VALUE\"";
    // The same folder as in the row above, asked for another kind: load() looks for a folder of
    // the device's kind inside it, and a missing one is an error, not a device without documents.
    QTest::newRow("no folder for the kind") << int(DeviceKind::Nvr) << dataDir("badfixtures") << "does not exist";
}

void TestDeviceConfig::loadErrors()
{
    QFETCH(int, kind);
    QFETCH(QString, dir);
    QFETCH(QString, message);
    DeviceSpec spec = camera();
    spec.kind = DeviceKind(kind);
    DeviceConfig config;
    QString error;
    QVERIFY(!config.load(spec, dir, &error));
    // Looks for a part of the message, so the text around it, such as a path that differs between
    // machines, may vary.
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestDeviceConfig::scenarioDocumentReplacesFixture()
{
    DeviceSpec spec = camera();
    // Scenario text goes through the same placeholder step as a fixture: ${CAPABILITIES} becomes
    // camera()'s "stream_on_hrx,audio_support" and the literal ",GB28181_NVR" stays behind it.
    spec.config.insert(1020, "<RESPONSE_PARAM SystemConfigString=\"${CAPABILITIES},GB28181_NVR\" />");
    // 1700 has no fixture in this folder, as fixturesTakeDeviceValues() checks, so here the
    // scenario adds a document rather than replacing one. The empty entry between the two commas
    // must survive.
    spec.config.insert(1700, "<RESPONSE_PARAM FuncCode=\"1,2,,5\" />");
    DeviceConfig config;
    QString error;
    QVERIFY2(config.load(spec, dataDir("fixtures"), &error), qPrintable(error));
    QCOMPARE(root(config.document(1020)).attribute(QStringLiteral("SystemConfigString")),
             QStringLiteral("stream_on_hrx,audio_support,GB28181_NVR"));
    QCOMPARE(root(config.document(1700)).attribute(QStringLiteral("FuncCode")), QStringLiteral("1,2,,5"));

    // An unknown placeholder in a scenario document fails the load just as one in a fixture file
    // does, and the error names it.
    spec.config.insert(1701, "<X v=\"${TYPO}\"/>");
    QVERIFY(!config.load(spec, dataDir("fixtures"), &error));
    QVERIFY2(error.contains(QLatin1String("TYPO")), qPrintable(error));
}

void TestDeviceConfig::everyTextIsRecordedInOrder()
{
    DeviceConfig config;
    QString error;
    QVERIFY2(config.load(camera(), dataDir("fixtures"), &error), qPrintable(error));

    const QByteArray lan = "<LANConfig IPAddress=\"127.0.0.99\" />";
    // Lacks the closing "/>", so it is refused with -2, yet it has to appear in the record byte
    // for byte.
    const QByteArray broken = "<LANConfig IPAddress=\"127.0.0.98\"";
    QCOMPARE(config.handle(CommandKind::Get, 1012, -1, QByteArray()).result, 0);
    QCOMPARE(config.handle(CommandKind::Set, 325, 0, lan).result, 0);
    QCOMPARE(config.handle(CommandKind::Set, 325, 0, broken).result, -2);
    // An empty text is refused for a set, while the empty system control on the next line
    // succeeds: the text is required by the kind of command, not by handle() as a whole.
    QCOMPARE(config.handle(CommandKind::Set, 331, -1, QByteArray()).result, -2);
    QCOMPARE(config.handle(CommandKind::SystemControl, 1205, -1, QByteArray()).result, 0);

    // The five calls above in order, gets and refused sets included. An entry keeps the channel
    // and the result beside the text, so a test can tell a refused set from an applied one.
    const QList<ReceivedText> &r = config.received();
    QCOMPARE(r.size(), 5);
    QCOMPARE(r[0].kind, CommandKind::Get);
    QCOMPARE(r[0].code, 1012);
    QCOMPARE(r[1].kind, CommandKind::Set);
    QCOMPARE(r[1].code, 325);
    QCOMPARE(r[1].channel, 0);
    QCOMPARE(r[1].text, lan); // verbatim
    QCOMPARE(r[2].text, broken);
    QCOMPARE(r[2].result, -2);
    QCOMPARE(r[3].code, 331);
    QCOMPARE(r[4].kind, CommandKind::SystemControl);
    QCOMPARE(r[4].code, 1205);

    // The malformed set changed nothing.
    QCOMPARE(root(config.document(305)).attribute(QStringLiteral("IPAddress")), QStringLiteral("127.0.0.99"));
}

void TestDeviceConfig::setsChangeDocuments()
{
    DeviceConfig config;
    QString error;
    QVERIFY2(config.load(camera(), dataDir("fixtures"), &error), qPrintable(error));

    // A set is its get plus 20; the same section inside the overview answer
    // takes the values too.
    config.handle(CommandKind::Set, 325, -1, "<LANConfig IPAddress=\"127.0.0.77\" DHCP=\"1\" />");
    QDomElement lan = root(config.document(305));
    QCOMPARE(lan.attribute(QStringLiteral("IPAddress")), QStringLiteral("127.0.0.77"));
    QCOMPARE(lan.attribute(QStringLiteral("DHCP")), QStringLiteral("1"));
    // A set merges attributes into the stored section: the request named IPAddress and DHCP, so
    // Netmask keeps the fixture's value. Replacing the whole element would lose it.
    QCOMPARE(lan.attribute(QStringLiteral("Netmask")), QStringLiteral("255.0.0.0")); // untouched
    // 300 holds a LANConfig section of its own. Updating 305 alone would leave the two answers
    // disagreeing about the address.
    QDomElement overview = root(config.document(300)).firstChildElement(QStringLiteral("LANConfig"));
    QCOMPARE(overview.attribute(QStringLiteral("IPAddress")), QStringLiteral("127.0.0.77"));

    // The aging reset makes the aging query report zeros.
    QCOMPARE(root(config.document(207)).attribute(QStringLiteral("TSENSOR_TIME")), QStringLiteral("36"));
    config.handle(CommandKind::SystemControl, 1205, -1, QByteArray());
    QCOMPARE(root(config.document(207)).attribute(QStringLiteral("TSENSOR_TIME")), QStringLiteral("0"));
    QCOMPARE(root(config.document(207)).attribute(QStringLiteral("MAX_UPTIME")), QStringLiteral("0"));

    // A reboot is carried out after the answer.
    QVERIFY(config.handle(CommandKind::SystemControl, 1007, -1, QByteArray()).reboot);
}

void TestDeviceConfig::factoryResetRestoresDocuments()
{
    DeviceConfig config;
    QString error;
    QVERIFY2(config.load(camera(), dataDir("fixtures"), &error), qPrintable(error));
    config.handle(CommandKind::Set, 325, -1, "<LANConfig IPAddress=\"127.0.0.77\" />");
    QCOMPARE(config.handle(CommandKind::HardwareConfig, 1206, -1, QByteArray()).result, 0);
    QCOMPARE(root(config.document(305)).attribute(QStringLiteral("IPAddress")), QStringLiteral("127.0.0.11"));
    // The set and the reset command itself. The reset restores documents but leaves the history
    // alone.
    QCOMPARE(config.received().size(), 2); // the record survives the reset
}

void TestDeviceConfig::nvrChannelSets()
{
    DeviceSpec spec = camera();
    spec.kind = DeviceKind::Nvr;
    for (int i = 0; i < 4; ++i) {
        ChannelSpec c;
        c.ipAddress = QStringLiteral("10.0.0.%1").arg(i + 1);
        c.name = QStringLiteral("CH%1").arg(i + 1);
        spec.channels.append(c);
    }
    DeviceConfig config;
    QString error;
    QVERIFY2(config.load(spec, dataDir("fixtures"), &error), qPrintable(error));
    // One character per channel, in channel order: '1' for a channel in use, '0' for a deleted
    // one. A loaded channel starts as '1'.
    QCOMPARE(config.channelStates(), QByteArray("1111"));

    // The channel list answer: ChannelInfo elements without a root, 1-based ids.
    QDomDocument doc;
    // An XML document may have just one root, so the list of sibling elements is wrapped in one
    // before parsing.
    QVERIFY(doc.setContent(QString::fromLatin1("<MESSAGE_BODY>" + config.document(3803) + "</MESSAGE_BODY>")));
    QDomElement first = doc.documentElement().firstChildElement(QStringLiteral("ChannelInfo"));
    QCOMPARE(first.attribute(QStringLiteral("ChannelId")), QStringLiteral("1"));
    QCOMPARE(first.attribute(QStringLiteral("IpAddr")), QStringLiteral("10.0.0.1"));
    // The attribute is spelled with three n's in the answer; looking it up under another spelling
    // would give an empty string.
    QCOMPARE(first.attribute(QStringLiteral("ChannnelName")), QStringLiteral("434831")); // "CH1" in hex
    QCOMPARE(doc.documentElement().elementsByTagName(QStringLiteral("ChannelInfo")).size(), 4);

    // Delete one channel (0-based id in the request).
    CommandAnswer a = config.handle(CommandKind::Set, 3805, -1, "<REQUEST_PARAM \nChannelId=\"1\"\n/>");
    QCOMPARE(a.result, 0);
    QVERIFY(a.channelsChanged);
    // Id 1 is the second position, so "1111" becomes "1011". The channel keeps its place and the
    // ids of those after it don't shift.
    QCOMPARE(config.channelStates(), QByteArray("1011"));

    // Add a camera on it again; attribute values travel raw, ampersands included.
    a = config.handle(CommandKind::Set, 3804, -1,
                      "<ChannelInfo\nChannelId=\"1\"\nProtocol=\"RTSP\"\nRtspMainResPath=\"/live?a=1&b=2\"\n"
                      "IPAddress=\"10.0.0.42\"\nCtrlPort=\"80\"\nUsername=\"u\"\nPassword=\"p\"\n/>\n");
    QCOMPARE(a.result, 0);
    QCOMPARE(config.channels().at(1).ipAddress, QStringLiteral("10.0.0.42"));
    QCOMPARE(config.channels().at(1).protocol, QStringLiteral("RTSP"));
    QCOMPARE(config.channelStates(), QByteArray("1111"));

    // A protocol the NVR does not know, or a value its raw channel list
    // cannot carry (written raw, a quote or bracket broke the list): refused
    // whole, and the list stays as it was.
    const QByteArray before = config.document(3803);
    for (const QByteArray &bad : {QByteArray("Protocol=\"RTSP&lt;\"\nIPAddress=\"10.0.0.43\""),
                                  QByteArray("Protocol=\"SIP\"\nIPAddress=\"10.0.0.43\""),
                                  QByteArray("Protocol=\"HRX\"\nIPAddress=\"10.0.0.43\"\nPassword=\"a&quot;b\"")}) {
        // Channel 2 exists, so the refusal comes from the value alone: -2 for bad content, where
        // an unknown channel gives -24.
        a = config.handle(CommandKind::Set, 3804, -1, "<ChannelInfo\nChannelId=\"2\"\n" + bad + "\n/>\n");
        QCOMPARE(a.result, -2);
        QCOMPARE(config.document(3803), before);
    }

    // A channel the NVR does not have: refused, nothing changes.
    a = config.handle(CommandKind::Set, 3811, -1, "<ChannelInfo\nChannelId=\"0\"\n/>\n<ChannelInfo\nChannelId=\"9\"\n/>\n");
    // Ids run from 0 to 3 here, so 9 is out of range. Channel 0 in the same request is valid but
    // must not be deleted either: a partial result would read "0111".
    QCOMPARE(a.result, -24);
    QCOMPARE(config.channelStates(), QByteArray("1111"));

    a = config.handle(CommandKind::Set, 3811, -1, "<ChannelInfo\nChannelId=\"0\"\n/>\n<ChannelInfo\nChannelId=\"3\"\n/>\n");
    QCOMPARE(a.result, 0);
    // With both ids valid, the first and the last position are cleared in one request.
    QCOMPARE(config.channelStates(), QByteArray("0110"));
}

// Well-formed here is not quite the XML standard's sense: several top-level elements and a raw
// ampersand in a value are accepted, as the channel messages carry both. At least one element is
// needed, and text outside the elements, an unclosed tag or an unquoted value is refused.
void TestDeviceConfig::wellFormed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("blank") << QByteArray(" \n") << false;
    QTest::newRow("one element") << QByteArray("<RESPONSE_PARAM A=\"1\" />") << true;
    QTest::newRow("list") << QByteArray("<ChannelInfo\nChannelId=\"0\"\n/>\n<ChannelInfo\nChannelId=\"1\"\n/>\n") << true;
    QTest::newRow("raw ampersand") << QByteArray("<ChannelInfo P=\"/a?x=1&y=2\" />") << true;
    QTest::newRow("entity kept") << QByteArray("<A P=\"x&amp;y\" />") << true;
    QTest::newRow("unclosed") << QByteArray("<A>") << false;
    QTest::newRow("plain text") << QByteArray("reboot now") << false;
    QTest::newRow("trailing text") << QByteArray("<A/>junk") << false;
    QTest::newRow("bad attribute") << QByteArray("<A B=1 />") << false;
}

void TestDeviceConfig::wellFormed()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QCOMPARE(DeviceConfig::isWellFormed(text), ok);
}

// What a client reads from a device right after it logs in, for every
// device of the default scenario: each answer parses as Latin-1 XML and
// carries the attributes the answer handlers look for.
void TestDeviceConfig::shippedFixturesServeTheLoginAnswers()
{
    Scenario scenario;
    QString error;
    QVERIFY2(Scenario::fromFile(defaultScenarioPath(), &scenario, &error), qPrintable(error));
    for (const DeviceSpec &spec : scenario.devices) {
        DeviceConfig config;
        QVERIFY2(config.load(spec, defaultFixtureDir(), &error), qPrintable(error));
        const bool nvr = spec.kind == DeviceKind::Nvr;
        // A null `attribute` means that just the root's tag is checked, and `value` is then
        // unused.
        struct Expect { int code; const char *root; const char *attribute; QString value; };
        // The two kinds answer the same code differently: 1012 has the root SystemInfo on an NVR
        // and RESPONSE_PARAM on a camera, and the serial number is read from 3000 or 1019.
        const QList<Expect> expected = nvr
            ? QList<Expect>{{1012, "SystemInfo", "ProductModel", spec.model},
                            {1012, "SystemInfo", "SoftwareVersion", spec.softwareVersion},
                            {3000, "SystemInfo", "SerialNumber", spec.serial},
                            {1020, "RESPONSE_PARAM", "SystemConfigString", spec.capabilities},
                            {1700, "RESPONSE_PARAM", "FuncCode", spec.funcCodes},
                            {207, "RESPONSE_PARAM", "TSENSOR_TIME", QStringLiteral("36")},
                            {300, "NetworkConfig", nullptr, QString()}}
            : QList<Expect>{{1012, "RESPONSE_PARAM", "KernelVersion", spec.kernelVersion},
                            {1012, "RESPONSE_PARAM", "FileSystemVersion", spec.fileSystemVersion},
                            {1012, "RESPONSE_PARAM", "FileSystemIdentify", spec.fileSystemId},
                            {1019, "RESPONSE_PARAM", "SerialNumber", spec.serial},
                            {1020, "RESPONSE_PARAM", "SystemConfigString", spec.capabilities},
                            {1030, "RESPONSE_PARAM", "IPC_Type", QStringLiteral("101")},
                            {1030, "RESPONSE_PARAM", "Feature", spec.dualLens ? QStringLiteral("1") : QStringLiteral("0")},
                            {1700, "RESPONSE_PARAM", "FuncCode", spec.funcCodes},
                            {207, "RESPONSE_PARAM", "MAX_UPTIME", QStringLiteral("120")},
                            {300, "NetworkConfig", nullptr, QString()},
                            {305, "LANConfig", "IPAddress", spec.address}};
        for (const Expect &e : expected) {
            const QByteArray text = config.document(e.code);
            QDomDocument doc;
            QVERIFY2(doc.setContent(QString::fromLatin1(text)), qPrintable(spec.id + QString::number(e.code)));
            QCOMPARE(doc.documentElement().tagName(), QLatin1String(e.root));
            if (e.attribute) {
                // Checked before the value, because a missing attribute reads as an empty string
                // and would pass for a device whose expected value is empty.
                QVERIFY2(doc.documentElement().hasAttribute(QLatin1String(e.attribute)), e.attribute);
                QCOMPARE(doc.documentElement().attribute(QLatin1String(e.attribute)), e.value);
            }
        }
        // Each channel of the scenario starts in use: four channels give "1111".
        if (nvr)
            QCOMPARE(config.channelStates(), QByteArray(spec.channels.size(), '1'));
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it
// supplies the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestDeviceConfig)
#include "tst_deviceconfig.moc"
