// The search table's texts from found-device records, read within each
// field's width whatever the device sent, and the address a found device
// gets next to a local address.
#include "lansearchtexts.h"

#include <QtTest>

#include <cstring>

namespace {

QX_LanSearchResult record(const char *type, int support = 255, int state = 0)
{
    // The whole struct is cleared first, so fields not set here read as empty text or 0, the
    // extension marker included. The type text must fit its field, as strcpy does not check the
    // width.
    QX_LanSearchResult r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.deviceId, "HX1C20A0000011");
    std::strcpy(r.deviceType, type);
    std::strcpy(r.net.ip, "127.0.5.11");
    r.net.fullNetcomSupport = support;
    r.net.fullNetcomState = state;
    return r;
}

} // namespace

class TestLanSearchTexts : public QObject
{
    Q_OBJECT

private slots:
    void kindAndFullNetcom_data();
    void kindAndFullNetcom();
    void cloudIdNeedsTheMarker();
    void channelName_data();
    void channelName();
    void fullWidthFieldsAreReadWithinTheirWidth();
    void ipv4Keys_data();
    void ipv4Keys();
    void subnetAddress_data();
    void subnetAddress();
    void assignableAddress_data();
    void assignableAddress();
};

void TestLanSearchTexts::kindAndFullNetcom_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("support");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("netcom");
    QTest::newRow("camera on") << QByteArray("IPC-C2") << 255 << 1 << "IPC" << "Open";
    QTest::newRow("camera off") << QByteArray("IPC-C2") << 255 << 0 << "IPC" << "Close";
    // The state is 1, but a support value of 1 instead of 255 outweighs it: the text is "Not
    // Support" whatever the state says.
    QTest::newRow("camera without support") << QByteArray("IPC-C2") << 1 << 1 << "IPC" << "Not Support";
    QTest::newRow("nvr") << QByteArray("NVR-N8") << 255 << 1 << "NVR" << "Not Support";
    QTest::newRow("video server") << QByteArray("DVS-4") << 255 << 1 << "DVS" << "Not Support";
    // For recorders, video servers and decoders the text is "Not Support" even with support 255,
    // as full netcom is shown for cameras only.
    QTest::newRow("decoder") << QByteArray("KVD-DM365") << 255 << 1 << "Decoder" << "Not Support";
    QTest::newRow("multi-decoder") << QByteArray("KVM-DM365") << 255 << 0 << "Decoder" << "Not Support";
    // Decoder types are matched as a whole and not by prefix: one more digit makes this an unknown
    // type, and unknown types count as "IPC".
    QTest::newRow("decoder prefix only") << QByteArray("KVM-DM3650") << 255 << 0 << "IPC" << "Close";
}

void TestLanSearchTexts::kindAndFullNetcom()
{
    QFETCH(QByteArray, type);
    QFETCH(int, support);
    QFETCH(int, state);
    const LanSearchTexts t = lanSearchTexts(record(type.constData(), support, state));
    QTEST(t.kind, "kind");
    QTEST(t.fullNetcom, "netcom");
    QCOMPARE(t.ip, QStringLiteral("127.0.5.11"));
    QCOMPARE(t.ipKey, 0x7F00050Bu);
    QCOMPARE(t.dhcp, QStringLiteral("Close"));
}

void TestLanSearchTexts::cloudIdNeedsTheMarker()
{
    QX_LanSearchResult r = record("IPC");
    std::strcpy(r.cloudId, "100200300011");
    // The field is already filled here, but without the marker it must be ignored and not shown.
    // Setting the marker is the only change before the next check.
    QCOMPARE(lanSearchTexts(r).cloudId, QString());
    r.extMarker = QX_LAN_EXT_MARKER;
    QCOMPARE(lanSearchTexts(r).cloudId, QStringLiteral("100200300011"));
    r.net.dhcp = 1;
    QCOMPARE(lanSearchTexts(r).dhcp, QStringLiteral("Open"));
}

void TestLanSearchTexts::channelName_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name");
    // Two digits make one byte: 47 61 74 65 is "Gate".
    QTest::newRow("name") << QByteArray("47617465") << true << "Gate";
    QTest::newRow("lower case") << QByteArray("676174") << true << "gat";
    QTest::newRow("empty") << QByteArray() << true << QString();
    QTest::newRow("odd") << QByteArray("4761746") << false << QString();
    // The first pair is a valid "G", yet the expected name is empty: a text with a bad digit
    // yields no partial name.
    QTest::newRow("not hex") << QByteArray("47zz") << false << QString();
    // 256 digits and no terminator: the whole field, 128 bytes of name.
    QTest::newRow("field full") << QByteArray("41").repeated(128) << true << QString(128, QLatin1Char('A'));
}

void TestLanSearchTexts::channelName()
{
    QFETCH(QByteArray, hex);
    QFETCH(bool, ok);
    char field[256];
    // The cleared field ends a shorter text with a zero byte. With 256 digits the copy fills the
    // field and no zero is left, so the decoder has to stop at the width. Rows must not exceed 256
    // digits.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, hex.constData(), size_t(hex.size()));
    // The old content shows that the output is written on failure too: rows with ok false expect
    // an empty name, not "left over".
    QString decoded = QStringLiteral("left over");
    QCOMPARE(decodeChannelName(field, &decoded), ok);
    QTEST(decoded, "name");
}

void TestLanSearchTexts::fullWidthFieldsAreReadWithinTheirWidth()
{
    // Every text field filled to its last byte, no terminator anywhere.
    QX_LanSearchResult r;
    std::memset(&r, 'A', sizeof r);
    // Filling with 'A' also overwrites the marker, so it is set afterwards; otherwise the cloud id
    // would be left out and its width not tested.
    r.extMarker = QX_LAN_EXT_MARKER;
    const LanSearchTexts t = lanSearchTexts(r);
    QCOMPARE(t.deviceId, QString(32, QLatin1Char('A')));
    QCOMPARE(t.cloudId, QString(32, QLatin1Char('A')));
    QCOMPARE(t.ip, QString(256, QLatin1Char('A')));
    QCOMPARE(t.ipKey, 0xFFFFFFFFu);
    QCOMPARE(t.version, QString(72, QLatin1Char('A')));
    QCOMPARE(t.channelName.size(), 128); // "AA" x 128 = 0xAA x 128
    QCOMPARE(t.kind, QStringLiteral("IPC"));
}

void TestLanSearchTexts::ipv4Keys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("key");
    QTest::newRow("loopback") << "127.0.0.20" << 0x7F000014u;
    // Leading zeros do not mean octal: 010 is ten, 0x0A in the key, and not eight.
    QTest::newRow("leading zeros") << "192.168.001.010" << 0xC0A8010Au;
    QTest::newRow("top") << "255.255.255.255" << 0xFFFFFFFFu;
    QTest::newRow("256") << "256.1.1.1" << 0xFFFFFFFFu;
    QTest::newRow("three parts") << "192.168.1" << 0xFFFFFFFFu;
    QTest::newRow("name") << "Gate" << 0xFFFFFFFFu;
    // These characters are digits to Unicode but not ASCII digits, and an address must consist of
    // the latter.
    QTest::newRow("full-width digits") << QString::fromUtf8("１２７.0.0.1") << 0xFFFFFFFFu;
}

void TestLanSearchTexts::ipv4Keys()
{
    QFETCH(QString, text);
    QTEST(ipv4Key(text), "key");
}

void TestLanSearchTexts::subnetAddress_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("deviceGateway");
    QTest::newRow("private") << "192.168.1.35" << "255.255.255.0" << "" << "10.0.0.77" << true << "192.168.1.77"
                             << "192.168.1.1";
    QTest::newRow("loopback") << "127.0.1.35" << "255.255.255.0" << "" << "127.0.5.77" << true << "127.0.1.77"
                              << "127.0.1.1";
    QTest::newRow("gateway kept") << "127.0.1.35" << "255.255.255.0" << "127.0.1.254" << "127.0.5.9" << true
                                  << "127.0.1.9" << "127.0.1.254";
    QTest::newRow("no local address") << "" << "" << "" << "10.0.0.77" << false << "" << "";
    QTest::newRow("bad netmask") << "127.0.1.35" << "ffff" << "" << "10.0.0.77" << false << "" << "";
    QTest::newRow("bad device address") << "127.0.1.35" << "255.255.255.0" << "" << "fe80::1" << false << ""
                                        << "";
}

void TestLanSearchTexts::subnetAddress()
{
    QFETCH(QString, local);
    QFETCH(QString, netmask);
    QFETCH(QString, gateway);
    QFETCH(QString, device);
    QFETCH(bool, ok);
    NetAdapterInfo out;
    QCOMPARE(subnetAddressFor(NetAdapterInfo{local, netmask, gateway, "eth0"}, device, &out), ok);
    // When no address can be formed there is no result to compare, so the output is not looked at.
    if (!ok)
        return;
    QTEST(out.address, "address");
    QCOMPARE(out.netmask, netmask);
    QTEST(gatewayOrFirstHost(out.gateway, out.address), "deviceGateway");
}

void TestLanSearchTexts::assignableAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("assignable");
    // The computer has 127.0.1.35 and 127.0.2.8.
    QTest::newRow("host address") << "127.0.1.77" << "127.0.1.254" << true;
    QTest::newRow("the computer's") << "127.0.1.35" << "127.0.1.254" << false;
    // This address is on the second adapter, while the gateway of the row is another address. Only
    // a check against every adapter of the computer can refuse it.
    QTest::newRow("the computer's other one") << "127.0.2.8" << "127.0.2.1" << false;
    QTest::newRow("the gateway") << "127.0.1.254" << "127.0.1.254" << false;
    // With an empty gateway the first host takes its place, so .1 is refused just as a named
    // gateway would be.
    QTest::newRow("first host, no gateway") << "127.0.1.1" << "" << false;
    QTest::newRow("network") << "127.0.1.0" << "127.0.1.254" << false;
    QTest::newRow("broadcast") << "127.0.1.255" << "127.0.1.254" << false;
    QTest::newRow("no address") << "127.0.1" << "" << false;
}

void TestLanSearchTexts::assignableAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, gateway);
    const std::vector<NetAdapterInfo> computer{{"127.0.1.35", "255.255.255.0", "127.0.1.254", "eth0"},
                                               {"127.0.2.8", "255.255.255.0", QString(), "eth1"}};
    QTEST(isAssignableAddress(NetAdapterInfo{address, "255.255.255.0", gateway, "eth0"}, computer), "assignable");
}

// No application object is created, so the functions tested here must work without an event loop.
QTEST_APPLESS_MAIN(TestLanSearchTexts)
#include "tst_lansearchtexts.moc"
