// An NVR's channel media, GB28181 and storage settings in devsim: the sets
// it refuses, and what the accepted ones change.
#include "deviceconfig.h"
#include "nvrmediaconfig.h"

#include <QtTest>

using namespace devsim;

// Feeds command codes and their text straight into one NvrMediaConfig and compares result numbers
// and documents. handle() takes both the changes and the reads that carry parameters, while
// document() gives the stored state as text, so a test can tell whether a set took effect. The
// table in refusedSets_data() feeds refusedSets() one row at a time; the other two tests are fixed
// sequences. They share m_spec and m_config, which init() rebuilds, so the order of the tests does
// not matter but the order of calls inside one does.
class TestNvrMediaConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void refusedSets_data();
    void refusedSets();
    void channelRequests();
    void formatShowsProgress();

private:
    DeviceSpec m_spec;
    NvrMediaConfig m_config;
};

namespace {

// Attributes are split by CRLF here, while the stored document is expected with single spaces
// between them. The accepted row therefore shows that the values are parsed and written anew, not
// echoed.
const QByteArray kStreams = "<EncodeConfig\r\nStream=\"1\"\r\nResolution=\"1280*720\"\r\nEncodeFormat=\"H.264\"\r\n"
                            "BitRateControl=\"VBR\"\r\nInitquant=\"30\"\r\nBitRate=\"1024\"\r\nFrameRate=\"20\"\r\n/>\r\n"
                            "<EncodeConfig\r\nStream=\"2\"\r\nResolution=\"352*288\"\r\nEncodeFormat=\"H.264\"\r\n"
                            "BitRateControl=\"CBR\"\r\nInitquant=\"30\"\r\nBitRate=\"256\"\r\nFrameRate=\"10\"\r\n/>";

// The leading CRLF lets blocks be appended directly after "ChannelCount=N" or after each other.
// The channel number goes out unchanged and counts from 0.
QByteArray encodeBlock(int channel)
{
    return "\r\n<Encode\r\nChannelId=\"" + QByteArray::number(channel) + "\"\r\nLockPara=\"1\"\r\n>\r\n" + kStreams
           + "\r\n</Encode>";
}

} // namespace

// Qt Test runs this before every test function and every data row, so an accepted set in one row
// cannot change the "before" text of the next.
void TestNvrMediaConfig::init()
{
    m_spec = DeviceSpec();
    m_spec.kind = DeviceKind::Nvr;
    m_spec.capabilities = QStringLiteral("GB28181_NVR,GB28181_ALARM_INPUT");
    // Four channels make 0 to 3 the valid ids. The tests rely on that: 3 is accepted, 4 and 9 give
    // -24, and a request for 0xff returns four blocks.
    m_spec.channels = QList<ChannelSpec>() << ChannelSpec() << ChannelSpec() << ChannelSpec() << ChannelSpec();
    m_config = NvrMediaConfig();
    m_config.load(m_spec);
}

void TestNvrMediaConfig::refusedSets_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("result");
    QTest::newRow("encode ok") << 2565 << "ChannelCount=2" + encodeBlock(0) + encodeBlock(3) + "\r\n" << 0;
    QTest::newRow("count not the blocks") << 2565 << "ChannelCount=3" + encodeBlock(0) + encodeBlock(3) + "\r\n" << -2;
    // Channel 0 is valid and comes first, so a set applied block by block would already have
    // changed it when channel 4 fails. The comparison in refusedSets() would catch that.
    QTest::newRow("no such channel") << 2565 << "ChannelCount=2" + encodeBlock(0) + encodeBlock(4) + "\r\n" << -24;
    QTest::newRow("not xml") << 2565 << QByteArray("ChannelCount=1\r\n<Encode") << -2;
    QTest::newRow("policy outside the set") << 3503 << QByteArray("<StrategyConfig\r\nStoragePolicy = \"5\"\r\n/>") << -2;
    QTest::newRow("policy") << 3503 << QByteArray("<StrategyConfig\r\nStoragePolicy = \"2\"\r\n/>") << 0;
    QTest::newRow("gb28181") << 2035 << QByteArray("<GB28181Config\r\nEnable=\"0\"\r\n/>\r\n<AlarmInputID \r\nAlarmIn_1=\"x\"\r\n/>") << 0;
    QTest::newRow("gb28181 without config") << 2035 << QByteArray("<AlarmInputID AlarmIn_1=\"x\"/>") << -2;
}

void TestNvrMediaConfig::refusedSets()
{
    QFETCH(int, code);
    QFETCH(QByteArray, text);
    QFETCH(int, result);
    // The three documents are joined so that a set of one kind which disturbs another is noticed
    // too.
    const QByteArray before = m_config.document(2560) + m_config.document(3502) + m_config.document(2015);
    QCOMPARE(m_config.handle(CommandKind::Set, code, text).result, result);
    const QByteArray after = m_config.document(2560) + m_config.document(3502) + m_config.document(2015);
    // A refused set changes nothing (all or nothing for several channels).
    QCOMPARE(after == before, result != 0);
    // Looks at channel 3, the last block of the accepted row, to show that the set does not stop
    // after the first block.
    if (result == 0 && code == 2565) {
        QVERIFY(m_config.document(2560).contains("<Encode ChannelId=\"3\" LockPara=\"1\"><EncodeConfig Stream=\"1\" "
                                                 "Resolution=\"1280*720\""));
    }
}

void TestNvrMediaConfig::channelRequests()
{
    // Reads with parameters are sent as CommandKind::Set too; the code tells them from changes.
    // 0xff stands for all channels here.
    const CommandAnswer all = m_config.handle(CommandKind::Set, 2560, "<REQUEST_PARAM\r\nChannelId=\"0xff\"\r\n/>");
    QCOMPARE(all.text.count("<Encode "), 4);
    const CommandAnswer one = m_config.handle(CommandKind::Set, 2560, "<REQUEST_PARAM\r\nChannelId=\"2\"\r\n/>");
    QVERIFY(one.text.startsWith("<Encode ChannelId=\"2\""));
    QCOMPARE(one.text.count("<Encode "), 1);
    QCOMPARE(m_config.handle(CommandKind::Set, 2561, "<REQUEST_PARAM\r\nChannelId=\"9\"\r\n/>").result, -24);
    // Code 2561 answers for a single channel, so 0xff is refused with -2, unlike an id that does
    // not exist, which gives -24.
    QCOMPARE(m_config.handle(CommandKind::Set, 2561, "<REQUEST_PARAM\r\nChannelId=\"0xff\"\r\n/>").result, -2);
    const CommandAnswer caps = m_config.handle(CommandKind::Set, 2561, "<REQUEST_PARAM\r\nChannelId=\"1\"\r\n/>");
    QVERIFY(caps.text.startsWith("<ChannelInfo>ChannelId=\"1\";<VideoCap CapList=\"1920*1080,H.264,0,"));
}

void TestNvrMediaConfig::formatShowsProgress()
{
    const QByteArray list = "<RESPONSE_PARAM DiskNum=\"1\" />";
    // The same DevIndex is accepted below with another VerifyMark, so the mark alone causes this
    // refusal.
    QCOMPARE(m_config.handle(CommandKind::SystemControl, 3501, "<FORMAT_PARAM\r\nDevIndex=\"2\"\r\nVerifyMark=\"1\"\r\n/>")
                 .result,
             -2);
    // The disk without capacity cannot be formatted.
    QCOMPARE(m_config.handle(CommandKind::SystemControl, 3501,
                             "<FORMAT_PARAM\r\nDevIndex=\"1\"\r\nVerifyMark=\"7102\"\r\n/>").result,
             -2);
    QCOMPARE(m_config.handle(CommandKind::SystemControl, 3501,
                             "<FORMAT_PARAM\r\nDevIndex=\"2\"\r\nVerifyMark=\"7103\"\r\n/>").result,
             0);
    // The order of these calls matters. The first list after the format shows Status 6 with the
    // old Used value, and the next shows Status 0 with Used 0, so reading the list is what moves
    // the format on. An extra withDisks() call before them would break the test.
    QVERIFY(m_config.withDisks(list).contains("DevIndex=\"2\" DevName=\"sata-3\" Used=\"1023\" Total=\"476940\" Status=\"6\""));
    QVERIFY(m_config.withDisks(list).contains("DevIndex=\"2\" DevName=\"sata-3\" Used=\"0\" Total=\"476940\" Status=\"0\""));
    // The self-closed element passed in has to be opened to hold the Disk children.
    QVERIFY(m_config.withDisks(list).startsWith("<RESPONSE_PARAM DiskNum=\"1\"><Disk "));
    // Without disks the answer stays as the record searches give it.
    QCOMPARE(m_config.withDisks("<RESPONSE_PARAM DiskNum=\"0\" />"), QByteArray("<RESPONSE_PARAM DiskNum=\"0\" />"));
}

QTEST_GUILESS_MAIN(TestNvrMediaConfig)
#include "tst_nvrmediaconfig.moc"
