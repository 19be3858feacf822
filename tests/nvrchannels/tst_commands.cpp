// The NVR channel command texts: every request against its golden text,
// and the answers as the NVR writes them.
#include "nvrchannelcommands.h"

#include <QDomDocument>
#include <QtTest>

// Pins the text protocol between the client and the NVR in both directions. Requests are built
// from records filled by channel() and ipChange() and compared byte for byte with golden texts, so
// attribute order, line breaks and trailing blanks count. Answers are given as literal texts to
// the parsers, with missing, foreign and cut-off elements among them. Two tests guard what users
// type: quotes must stay inside their value, and passwords must not show in the log text. Channel
// names travel as hexadecimal GBK bytes, which the last test converts both ways.
class TestNvrChannelCommands : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void typedQuotesStayInsideTheirValue();
    void passwordsLeftOutOfLog();
    void channelList();
    void cameraAnswers_data();
    void cameraAnswers();
    void ipChangeAnswers();
    void overlays();
    void hexNames_data();
    void hexNames();
};

namespace {

NvrChannelRecord channel(int id, int protocol, const char *ip, int port)
{
    // Starts from a zeroed record, so the texts not set here are empty and the numbers 0.
    NvrChannelRecord r = zeroRecord<NvrChannelRecord>();
    r.channelId = id;
    r.protocol = protocol;
    r.ctrlPort = port;
    putText(r.ipAddress, ip);
    putText(r.userName, "admin");
    putText(r.password, "pw");
    // No golden text contains this name, so a request that began to send it would fail.
    putText(r.name, "not sent");
    return r;
}

NvrIpModifyRecord ipChange(int protocol, const char *oldIp, const char *newIp)
{
    NvrIpModifyRecord r = zeroRecord<NvrIpModifyRecord>();
    r.protocol = protocol;
    putText(r.ipAddress, oldIp);
    putText(r.newIpAddress, newIp);
    putText(r.userName, "admin");
    putText(r.password, "pw");
    putText(r.serialNumber, "SN1");
    putText(r.macAddress, "00:11");
    putText(r.netmask, "255.255.255.0");
    putText(r.gateway, "192.168.1.1");
    putText(r.dns1, "8.8.8.8");
    // Both ports are filled in whatever the protocol; the request must pick the one that fits,
    // which the golden texts check.
    r.hrxPort = 8091;
    r.onvifPort = 80;
    return r;
}

} // namespace

void TestNvrChannelCommands::requests_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("golden");

    // An RTSP channel has no IP address here; its domain, ports and paths take that place, yet
    // IPAddress and CtrlPort are still written.
    NvrChannelRecord rtsp = channel(3, NvrProtocolRtsp, "", 554);
    putText(rtsp.rtspDomain, "cam.example");
    rtsp.rtspMainPort = 554;
    // The & must go out as &amp;, or the NVR would get malformed XML.
    putText(rtsp.rtspMainPath, "live?a=1&b=2");
    // A stream without port or path is not left out: the request carries "0" and an empty path.
    rtsp.rtspSubPort = 0;
    const NvrChannelRecord adds[] = {channel(0, NvrProtocolHrx, "192.168.1.64", 8091),
                                     channel(1, NvrProtocolOnvif, "192.168.1.65", 80), rtsp};
    QTest::newRow("3804 add, HRX ONVIF RTSP")
        << NvrChannelText::addChannels(adds, 3)
        << QByteArray("<ChannelInfo\nChannelId=\"0\"\nProtocol=\"HRX\"\nIPAddress=\"192.168.1.64\"\nCtrlPort=\"8091\"\n"
                      "Username=\"admin\"\nPassword=\"pw\"\n/>\n"
                      "<ChannelInfo\nChannelId=\"1\"\nProtocol=\"ONVIF\"\nIPAddress=\"192.168.1.65\"\nCtrlPort=\"80\"\n"
                      "Username=\"admin\"\nPassword=\"pw\"\n/>\n"
                      "<ChannelInfo\nChannelId=\"3\"\nProtocol=\"RTSP\"\nRtspDomain=\"cam.example\"\n"
                      "RtspMainResPort=\"554\"\nRtspMainResPath=\"live?a=1&amp;b=2\"\nRtspSubResPort=\"0\"\n"
                      "RtspSubResPath=\"\"\nIPAddress=\"\"\nCtrlPort=\"554\"\nUsername=\"admin\"\nPassword=\"pw\"\n/>\n");
    // The row number goes out unchanged as ChannelId, so ids count from 0; 3811 below does the
    // same with rows 0 and 5.
    QTest::newRow("3805 delete row 2") << NvrChannelText::deleteChannel(2)
                                       << QByteArray("<REQUEST_PARAM \nChannelId=\"2\"\n/>");
    const int rows[] = {0, 5};
    QTest::newRow("3811 delete two") << NvrChannelText::deleteChannels(rows, 2)
                                     << QByteArray("<ChannelInfo\nChannelId=\"0\"\n/>\n<ChannelInfo\nChannelId=\"5\"\n/>\n");
    const NvrIpModifyRecord batch[] = {ipChange(NvrProtocolHrx, "192.168.1.64", "192.168.1.100"),
                                       ipChange(NvrProtocolOnvif, "192.168.1.65", "192.168.1.101")};
    // The part that both protocols and both commands share. DNS2 is written empty because
    // ipChange() sets no second server.
    const QByteArray tail = "Username=\"admin\"\nPassword=\"pw\"\nSN=\"SN1\"\nMacAddress=\"00:11\"\n"
                            "Netmask=\"255.255.255.0\"\nGateway=\"192.168.1.1\"\nDNS1=\"8.8.8.8\"\nDNS2=\"\"\n";
    // One element per camera, alike but for protocol, addresses and port: 8091 for HRX, 80 for
    // ONVIF.
    QTest::newRow("3810 batch, HRX and ONVIF ports")
        << NvrChannelText::batchModifyIp(batch, 2)
        << QByteArray("<ChannelInfo\nProtocol=\"HRX\"\nIPAddressOld=\"192.168.1.64\"\nIPAddressNew=\"192.168.1.100\"\n"
                      + tail + "CtrlPort=\"8091\"\n/>\n<ChannelInfo\nProtocol=\"ONVIF\"\nIPAddressOld=\"192.168.1.65\"\n"
                      "IPAddressNew=\"192.168.1.101\"\n" + tail + "CtrlPort=\"80\"\n/>\n");
    NvrCameraInfo camera = zeroRecord<NvrCameraInfo>();
    // Takes serial, MAC, DNS and ports from the first batch record, so the single change can be
    // checked against the same tail.
    copyCameraFields(&camera, batch[0]);
    // The new address, mask, gateway and login come as arguments, the rest from the camera. Unlike
    // the batch elements, this text has no line break at its end.
    QTest::newRow("3809 single")
        << NvrChannelText::modifyIp(camera, "192.168.1.70", "255.255.255.0", "192.168.1.1", "admin", "pw")
        << QByteArray("<REQUEST_PARAM \nProtocol=\"HRX\"\nIPAddressOld=\"192.168.1.64\"\nIPAddressNew=\"192.168.1.70\"\n"
                      + tail + "CtrlPort=\"8091\"\n/>");
    // The overlay commands 2550 and 2555 separate their attributes with \r\n, the commands above
    // with \n.
    QTest::newRow("2550 channel 4") << NvrChannelText::overlayRequest(4)
                                    << QByteArray("<REQUEST_PARAM\r\nChannelId=\"4\"\r\n/>");
    // 255 stands for all channels and is written as 0xff, not as a decimal number.
    QTest::newRow("2550 all channels") << NvrChannelText::overlayRequest(255)
                                       << QByteArray("<REQUEST_PARAM\r\nChannelId=\"0xff\"\r\n/>");
    // The transparency is left unset on purpose of the row's golden text, which expects 0 as its
    // default.
    NvrOsdBlock block;
    block.channelId = 2;
    block.enable = 1;
    block.timePosX = 10;
    block.timePosY = 20;
    block.timeFormat = "YYYY";
    block.titlePosX = 30;
    block.titlePosY = 40;
    // The title is handed over already as hexadecimal, 4142 for "AB", and goes into the text
    // unchanged. ChannelCount is the number of blocks.
    QTest::newRow("2555 one block")
        << NvrChannelText::osdTitleBody({block}, "4142")
        << QByteArray("ChannelCount=1\r\n<Overlay\r\nChannelId=\"2\"\r\nEnable=\"1\"\r\nTransparency=\"0\"\r\n>\r\n"
                      "<TimeOverlay\r\nPosX=\"10\"\r\nPosY=\"20\"\r\nFormat=\"YYYY\"\r\n/>\r\n<TitleOverlay\r\n"
                      "PosX=\"30\"\r\nPosY=\"40\"\r\nOsdTitle=\"4142\"\r\n/>\r\n</Overlay>\r\n");
}

void TestNvrChannelCommands::requests()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, golden);
    QCOMPARE(text, golden);
}

void TestNvrChannelCommands::typedQuotesStayInsideTheirValue()
{
    // A typed quote must not end the value and add attributes or elements.
    NvrChannelRecord r = channel(0, NvrProtocolHrx, "192.168.1.64", 8091);
    // Unescaped, this would close the element and open a second one for channel 7.
    putText(r.password, "a\"/><ChannelInfo ChannelId=\"7");
    const QByteArray text = NvrChannelText::addChannels(&r, 1);
    QDomDocument doc;
    // A command text may hold several elements side by side, so it gets a root of its own before
    // it can be parsed as a document.
    QVERIFY(doc.setContent(QStringLiteral("<L>") + QString::fromLatin1(text) + QStringLiteral("</L>")));
    // One child means the typed text opened no element; the attribute check below then shows that
    // it came through unchanged.
    QCOMPARE(doc.documentElement().childNodes().size(), 1);
    QCOMPARE(doc.documentElement().firstChildElement().attribute(QStringLiteral("Password")),
             QStringLiteral("a\"/><ChannelInfo ChannelId=\"7"));
}

void TestNvrChannelCommands::passwordsLeftOutOfLog()
{
    const NvrIpModifyRecord r = ipChange(NvrProtocolHrx, "192.168.1.64", "192.168.1.100");
    const QByteArray logged = NvrChannelText::withoutPasswords(NvrChannelText::batchModifyIp(&r, 1));
    QVERIFY(logged.contains("Password=\"\""));
    // Works because "pw" occurs in none of the other values of ipChange(); keep that in mind when
    // changing them.
    QVERIFY(!logged.contains("pw"));
    QVERIFY(logged.contains("IPAddressNew=\"192.168.1.100\""));
}

void TestNvrChannelCommands::channelList()
{
    // The list mixes good and odd values: a raw & beside an escaped one, a port that is no number,
    // a foreign element between two channels. The name attribute is spelled ChannnelName, and the
    // parser reads it under that spelling.
    const QByteArray text =
        "<ChannelInfo ChannelId=\"3\" IpAddr=\"\" Protocol=\"RTSP\" ChannnelName=\"4A4b\" Status=\"15\" "
        "RtspDomain=\"cam.example\" RtspMainResPort=\"554\" RtspMainResPath=\"/live?a=1&b=2\" "
        "RtspSubResPort=\"x\" RtspSubResPath=\"/sub&amp;q\"/>\n"
        "<Other ChannelId=\"9\"/>\n"
        "<ChannelInfo ChannelId=\"1\" IpAddr=\"192.168.1.64\" Protocol=\"HRX\" ChannnelName=\"\" Status=\"-1\" "
        "Username=\"admin\" CtrlPort=\"8091\"/>\n";
    const QVector<NvrChannelListEntry> list = NvrChannelText::parseChannelList(text);
    // The foreign element is skipped, and the entries keep the order of the text, 3 before 1.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].channelId, 3);
    QCOMPARE(list[0].protocol, int(NvrProtocolRtsp));
    // With an empty IpAddr the RTSP entry gives its domain as address.
    QCOMPARE(list[0].address(), QStringLiteral("cam.example"));
    // 4A is J and 4b is K, so digits of either case are accepted.
    QCOMPARE(list[0].name, QStringLiteral("JK"));
    // The raw & is kept as it stands, while &amp; in the sub path is turned back into &.
    QCOMPARE(list[0].rtspMainPath, QByteArray("/live?a=1&b=2"));
    QCOMPARE(list[0].rtspSubPath, QByteArray("/sub&q"));
    // The port text "x" reads as 0 and does not cost the entry.
    QCOMPARE(list[0].rtspSubPort, 0);
    // 15 lies just past 14, which still has a text; -1 in the second entry has none either.
    QCOMPARE(QByteArray(NvrChannelText::statusText(list[0].status)), QByteArray("unknown"));
    QCOMPARE(list[1].address(), QStringLiteral("192.168.1.64"));
    QCOMPARE(list[1].name, QString());
    QCOMPARE(QByteArray(NvrChannelText::statusText(list[1].status)), QByteArray("unknown"));
    QCOMPARE(QByteArray(NvrChannelText::statusText(2)), QByteArray("connection succeed"));
    QCOMPARE(QByteArray(NvrChannelText::statusText(14)), QByteArray("sub stream disconnect"));
    QVERIFY(NvrChannelText::parseChannelList("<ChannelInfo ChannelId=").isEmpty());
}

void TestNvrChannelCommands::cameraAnswers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("hrxPort");
    QTest::addColumn<int>("onvifPort");

    // Protocol 0 is HRX and 1 is ONVIF; the port goes into the field of its protocol and the other
    // one stays 0.
    QTest::newRow("HRX") << QByteArray("<IPCINFO Protocol=\"HRX\" IPAddress=\"127.0.0.11\" CtrlPort=\"8091\" "
                                       "OsdName=\"4761\" IpcVer=\"V2\"/>")
                         << true << 0 << 8091 << 0;
    QTest::newRow("ONVIF keeps its port apart") << QByteArray("<IPCINFO Protocol=\"ONVIF\" IPAddress=\"127.0.0.11\" "
                                                              "CtrlPort=\"80\"/>")
                                                << true << 1 << 0 << 80;
    QTest::newRow("other protocol text is ONVIF") << QByteArray("<IPCINFO Protocol=\"X\" CtrlPort=\"81\"/>") << true << 1
                                                  << 0 << 81;
    // A missing Protocol refuses the camera, whereas an unknown one, as in the row above, is taken
    // as ONVIF.
    QTest::newRow("no Protocol") << QByteArray("<IPCINFO IPAddress=\"127.0.0.11\"/>") << false << 0 << 0 << 0;
    QTest::newRow("other root") << QByteArray("<CAMERA Protocol=\"HRX\"/>") << false << 0 << 0 << 0;
    QTest::newRow("malformed") << QByteArray("<IPCINFO Protocol=\"HRX\"") << false << 0 << 0 << 0;
}

void TestNvrChannelCommands::cameraAnswers()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, taken);
    NvrCameraInfo camera;
    QCOMPARE(NvrChannelText::parseCamera(text, &camera), taken);
    // For a refused answer the record's content is not checked, so the numbers in those rows have
    // no effect.
    if (!taken)
        return;
    QTEST(int(camera.protocol), "protocol");
    QTEST(int(camera.hrxPort), "hrxPort");
    QTEST(int(camera.onvifPort), "onvifPort");
    // Applies to each accepted HRX row, so a new one needs OsdName 4761, which is "Ga", and
    // version V2 as well.
    if (camera.protocol == NvrProtocolHrx) {
        QCOMPARE(textOf(camera.osdName), QByteArray("Ga"));
        QCOMPARE(textOf(camera.ipcVersion), QByteArray("V2"));
    }
}

void TestNvrChannelCommands::ipChangeAnswers()
{
    NvrIpChangeAnswer a;
    QVERIFY(NvrChannelText::parseIpChange("<REQUEST_PARAM IsChangIP=\"1\" IPAddressOld=\"a\" IPAddressNew=\"b\" "
                                          "Netmask=\"m\" Gateway=\"g\"/>",
                                          &a));
    QVERIFY(a.changed);
    QCOMPARE(a.newAddress, QByteArray("b"));
    // The attributes alone do not do: the element has to be REQUEST_PARAM.
    QVERIFY(!NvrChannelText::parseIpChange("<RESPONSE_PARAM IsChangIP=\"1\"/>", &a));
    // The list answer has several elements in a row without a common root, and an element with
    // IsChangIP 0 is kept in it as not changed.
    const QVector<NvrIpChangeAnswer> list = NvrChannelText::parseIpChangeList(
        "<REQUEST_PARAM IsChangIP=\"1\" IPAddressOld=\"a\"/><REQUEST_PARAM IsChangIP=\"0\" IPAddressOld=\"c\"/>");
    QCOMPARE(list.size(), 2);
    QVERIFY(list[0].changed);
    QVERIFY(!list[1].changed);
    QCOMPARE(list[1].oldAddress, QByteArray("c"));
}

void TestNvrChannelCommands::overlays()
{
    const QVector<NvrOverlayAnswer> list = NvrChannelText::parseOverlays(
        "<Overlay ChannelId=\"1\" Enable=\"1\" Transparency=\"3\"><TimeOverlay PosX=\"5\" PosY=\"6\" "
        "Format=\"YYYY\"/><TitleOverlay PosX=\"7\" PosY=\"8\" OsdTitle=\"4142\" DefaultOsdTitle=\"43\"/></Overlay>"
        "<Skip/><Overlay ChannelId=\"2\"/>");
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].transparency, 3);
    QCOMPARE(list[0].timeFormat, QByteArray("YYYY"));
    // The title stays in hexadecimal here; turning 4142 into "AB" is left to fromHexName().
    QCOMPARE(list[0].osdTitle, QByteArray("4142"));
    // An overlay without child elements still counts as an entry, marked as having no title.
    QVERIFY(!list[1].hasTitle);
}

void TestNvrChannelCommands::hexNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("AB") << QStringLiteral("AB") << QByteArray("4142");
    // Letters in the digits are written in lower case; hexNames() also reads the upper-case form
    // back.
    QTest::newRow("J lower-case") << QStringLiteral("J") << QByteArray("4a");
    QTest::newRow("empty") << QString() << QByteArray();
    // The three UTF-8 bytes are one Chinese character, which takes the two bytes D6 D0 in GBK.
    QTest::newRow("GBK") << QString::fromUtf8("\xe4\xb8\xad") << QByteArray("d6d0");
}

void TestNvrChannelCommands::hexNames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, hex);
    QCOMPARE(NvrChannelText::toHexName(name), hex);
    QCOMPARE(NvrChannelText::fromHexName(hex), name);
    QCOMPARE(NvrChannelText::fromHexName(hex.toUpper()), name);
    // At most 254 bytes are kept.
    QCOMPARE(NvrChannelText::fromHexName(QByteArray(600, '4')).size(), 254);
}

QTEST_GUILESS_MAIN(TestNvrChannelCommands)
#include "tst_commands.moc"
