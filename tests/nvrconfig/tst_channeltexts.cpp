// The encode capability model and the set texts of the stream and preview
// pages, with the copy marks of the channel copy dialog.
#include "encodecapability.h"
#include "nvrpagesupport.h"
#include "previewosdinfo.h"
#include "streamencodeinfo.h"

#include <QtTest>

#include <climits>
#include <cstring>

// Feeds fixed texts to the capability model, the save text builders and the small parsing helpers,
// and compares what comes back, with no device and no window. Slots ending in _data fill a table,
// and Qt Test then runs the slot of the same name once per row. The save tests write their
// expected bytes out by hand and compare the whole text, so attribute order and CRLFs are pinned
// too. Tests share no state: each builds its own model and records.
class TestChannelTexts : public QObject
{
    Q_OBJECT
private slots:
    void capListOffersEachTextOnce();
    void capListKeepsSlotsAndSkipsShortEntries();
    void frameRates_data();
    void frameRates();
    void bestParametersNeedSevenFields();
    void channelOfText_data();
    void channelOfText();
    void leadingInt_data();
    void leadingInt();
    void streamSaveWritesMarkedChannels();
    void streamSaveEscapesValues();
    void previewSaveKeepsTargetsOwnParts();
    void channelRequest();
    void copyFieldKeepsWholeCharacters();
};

void TestChannelTexts::capListOffersEachTextOnce()
{
    EncodeCapabilityModel m;
    // Entries are split by semicolons and fields by commas. The checks below place the fields:
    // resolution, format, stream, then default, minimum and maximum bit rate at positions four to
    // six, with the default flag eleventh.
    QVERIFY(m.setCapList("1920*1080,H.264,0,4096,512,8192,25,1,25,0,1;"
                         "1920*1080,H.265,0,2048,256,6144,25,1,25,0,0;"
                         "1280*720,H.264,0,2048,256,4096,30,1,30,0,0;"
                         "704*576,H.264,1,512,64,2048,15,1,25,0,1"));
    QCOMPARE(m.formats(0), QStringList({"H.264", "H.265"}));
    QCOMPARE(m.resolutions(0), QStringList({"1920*1080", "1280*720"}));
    QCOMPARE(m.resolutions(1), QStringList({"704*576"}));
    // The last entry of stream 0 is the 1280*720 one, whose maximum is 4096. The first entry also
    // holds 4096, but as its default bit rate.
    QCOMPARE(m.lastEntry(0)->maxBitRate, 4096);
    QCOMPARE(m.lookup(0, "H.265", "1920*1080")->minBitRate, 256);
    // A lookup needs the pair as listed. H.265 and 1280*720 both occur in stream 0, but not in one
    // entry.
    QVERIFY(!m.lookup(0, "H.265", "1280*720"));
    // The format is matched with its case.
    QVERIFY(!m.lookup(0, "h.264", "1920*1080"));
    QCOMPARE(m.defaultEntry(1)->defBitRate, 512);
    // An empty list changes nothing.
    QVERIFY(!m.setCapList(QString()));
    QCOMPARE(m.formats(0).size(), 2);
}

void TestChannelTexts::capListKeepsSlotsAndSkipsShortEntries()
{
    EncodeCapabilityModel m;
    // Entry 1 has nine fields, entry 2 exactly ten (no default flag), entry 3
    // a stream that is never offered; fields read by their leading digits.
    QVERIFY(m.setCapList("720P,H.264,0,x,10k,20,5,1,5,0,1;bad,H.264,0,1,1,1,1,1,1;"
                         "CIF,H.264,1,100,50,200,10,1,10,0;QCIF,H.264,2,1,1,1,1,1,1,0,1;"));
    // The text "x" has no leading digits and reads as 0, while "10k" on the next line reads as 10.
    QCOMPARE(m.slot(0)->defBitRate, 0);
    QCOMPARE(m.slot(0)->minBitRate, 10);
    // The nine-field entry leaves its slot empty instead of closing the gap, so the entries after
    // it keep their place in the list as their slot number.
    QVERIFY(!m.slot(1));
    // Ten fields are enough for an entry to be kept; the absent eleventh, the default flag, counts
    // as 0. That is also why stream 1 has no default entry below.
    QCOMPARE(m.slot(2)->isDefault, 0);
    QCOMPARE(m.slot(3)->stream, 2);
    QVERIFY(m.formats(2).size() == 1 && !m.defaultEntry(1));
    // More than 64 entries: the rest are dropped, the table keeps 64.
    QStringList many;
    // The resolutions R0 to R69 all differ, so dropping repeated texts cannot lower the count.
    // What is left shows the size of the table.
    for (int i = 0; i < 70; ++i)
        many << QString("R%1,F,0,1,1,%2,1,1,1,0,0").arg(i).arg(i + 1);
    // Too many entries do not make the call fail: it still returns true and keeps the first part.
    QVERIFY(m.setCapList(many.join(';')));
    QCOMPARE(m.resolutions(0).size(), 64);
    QVERIFY(!m.slot(64));
    // Texts past 63 characters are cut to the field.
    QVERIFY(m.setCapList(QString(100, 'x') + ",H.264,0,1,1,1,1,1,1,0,0"));
    // A length of 63 also shows that the cut text is terminated inside its field.
    QCOMPARE(int(std::strlen(m.slot(0)->resolution)), 63);
}

void TestChannelTexts::frameRates_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QStringList>("rates");
    QTest::newRow("1 to 5") << 1 << 5 << QStringList({"1", "2", "3", "4", "5"});
    QTest::newRow("one") << 25 << 25 << QStringList({"25"});
    QTest::newRow("min above max") << 30 << 25 << QStringList();
    // Counting up to the largest int must end after 2147483647; stepping once more and comparing
    // again would overflow.
    QTest::newRow("at the largest int") << 2147483646 << 2147483647 << QStringList({"2147483646", "2147483647"});
}

void TestChannelTexts::frameRates()
{
    QFETCH(int, min);
    QFETCH(int, max);
    EncodeCapability e;
    e.minFrameRate = min;
    e.maxFrameRate = max;
    // QTEST compares with the "rates" column of the current row. The checks after it use fixed
    // ranges and repeat unchanged for each row.
    QTEST(EncodeCapabilityModel::frameRates(e), "rates");
    e.minFrameRate = 1;
    e.maxFrameRate = 25;
    QCOMPARE(EncodeCapabilityModel::frameRates(e).size(), 25);
    QCOMPARE(EncodeCapabilityModel::frameRates(e).last(), QString("25"));
    // A corrupt range builds a bounded list.
    e.maxFrameRate = 2147483647;
    // From a minimum of 1 the list stops after 1001 rates, although the maximum would ask for more
    // than two thousand million strings.
    QCOMPARE(EncodeCapabilityModel::frameRates(e).size(), 1001);
}

void TestChannelTexts::bestParametersNeedSevenFields()
{
    // The entries have six, seven, eight and seven fields. Six and eight are dropped for their
    // count, and the last one for its stream number 2, which leaves the second entry alone.
    const QList<BestParameter> p = EncodeCapabilityModel::bestParameters(
        "0,H.264,1080P,CBR,50,4096;1,H.265,D1,VBR,25,512,15;0,a,b,c,d,e,f,g;2,H.264,D1,CBR,1,1,1");
    QCOMPARE(p.size(), 1);
    QCOMPARE(p.first().stream, 1);
    QCOMPARE(p.first().resolution, QString("D1"));
    QCOMPARE(p.first().frameRate, QString("15"));
}

void TestChannelTexts::channelOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("channel");
    QTest::newRow("quoted") << "ChannelId=\"2\";" << 2;
    // The number is taken after the last equals sign, so the 1 of "a=1" is passed over.
    QTest::newRow("last equals") << "a=1 ChannelId=7" << 7;
    // An equals sign with no name before it gives no channel, even though a number follows.
    QTest::newRow("equals first") << "=3" << -1;
    QTest::newRow("no equals") << "ChannelId" << -1;
    QTest::newRow("no number") << "ChannelId=\"\";" << -1;
}

void TestChannelTexts::channelOfText()
{
    QFETCH(QString, text);
    QTEST(EncodeCapabilityModel::channelOfText(text), "channel");
}

namespace {

// Makes a stored record with values unlike the form's in most fields, so a saved block shows
// whether it came from the form or from the record. The caller owns the record and has to delete
// it.
StreamEncodeInfo *streamRecord(int channel, int lock, int bitRate)
{
    auto *r = new StreamEncodeInfo;
    r->channel = channel;
    r->lockPara = lock;
    std::strcpy(r->mainResolution, "1280*720");
    std::strcpy(r->mainEncodeFormat, "H.265");
    std::strcpy(r->mainBitRateControl, "VBR");
    r->mainInitquant = 30;
    r->mainBitRate = bitRate;
    r->mainFrameRate = 20;
    std::strcpy(r->subResolution, "352*288");
    std::strcpy(r->subEncodeFormat, "H.264");
    std::strcpy(r->subBitRateControl, "CBR");
    r->subInitquant = 25;
    r->subBitRate = 256;
    r->subFrameRate = 10;
    r->filled = 1;
    return r;
}

} // namespace

void TestChannelTexts::streamSaveWritesMarkedChannels()
{
    // The values stand in the order resolution, format, bit rate control, Initquant, bit rate,
    // frame rate, as the expected blocks below show.
    const StreamFormValues main{"1920*1080", "H.264", "CBR", "50", "4096", "25"};
    const StreamFormValues sub{"704*576", "H.264", "VBR", "40", "512", "15"};
    QMap<int, StreamEncodeInfo *> records;
    // Channel i gets main bit rate 1000 + i, so a block written from a record can be traced to its
    // channel.
    for (int i = 0; i < 5; ++i)
        records.insert(i, streamRecord(i, 0, 1000 + i));
    records[1]->copyEncode = 1;
    records[1]->lockPara = 1;          // keeps its own lock
    records[2]->copyLock = 1;          // keeps its own streams
    records[3]->copyEncode = 1;
    records[3]->copyLock = 1;
    records[4]->copyEncode = 1;        // refused (offline)
    records[0]->copyEncode = 1;        // the shown channel: written once
    int count = 0;
    // Channel 0 is shown with lock 1, and the callback refuses channel 4. The count returned is of
    // blocks written, not of marks.
    const QByteArray text = buildStreamSaveText(0, 1, main, sub, records, [](int c) { return c == 4; }, &count);
    qDeleteAll(records);
    // Channels 0, 1, 2 and 3 are written. Channel 0 is both shown and marked and still counts
    // once; channel 4 is marked but refused.
    QCOMPARE(count, 4);
    const QByteArray formMain = "<EncodeConfig\r\nStream=\"1\"\r\nResolution=\"1920*1080\"\r\nEncodeFormat=\"H.264\"\r\n"
                                "BitRateControl=\"CBR\"\r\nInitquant=\"50\"\r\nBitRate=\"4096\"\r\nFrameRate=\"25\"\r\n/>";
    const QByteArray formSub = "<EncodeConfig\r\nStream=\"2\"\r\nResolution=\"704*576\"\r\nEncodeFormat=\"H.264\"\r\n"
                               "BitRateControl=\"VBR\"\r\nInitquant=\"40\"\r\nBitRate=\"512\"\r\nFrameRate=\"15\"\r\n/>";
    // Builds the block expected for a channel that takes the form's streams, with the lock given
    // by the caller.
    const auto formBlock = [&](int channel, int lock) {
        return "\r\n<Encode\r\nChannelId=\"" + QByteArray::number(channel) + "\"\r\nLockPara=\""
               + QByteArray::number(lock) + "\"\r\n>\r\n" + formMain + "\r\n" + formSub + "\r\n</Encode>";
    };
    // Channel 2 is marked for the lock alone: LockPara turns from its own 0 into the form's 1,
    // while the streams stay as stored, with bit rate 1000 + 2 = 1002.
    const QByteArray stored = "\r\n<Encode\r\nChannelId=\"2\"\r\nLockPara=\"1\"\r\n>\r\n"
                              "<EncodeConfig\r\nStream=\"1\"\r\nResolution=\"1280*720\"\r\nEncodeFormat=\"H.265\"\r\n"
                              "BitRateControl=\"VBR\"\r\nInitquant=\"30\"\r\nBitRate=\"1002\"\r\nFrameRate=\"20\"\r\n/>\r\n"
                              "<EncodeConfig\r\nStream=\"2\"\r\nResolution=\"352*288\"\r\nEncodeFormat=\"H.264\"\r\n"
                              "BitRateControl=\"CBR\"\r\nInitquant=\"25\"\r\nBitRate=\"256\"\r\nFrameRate=\"10\"\r\n/>\r\n"
                              "</Encode>";
    // The shown channel comes first, then the copies by rising channel number. Each block starts
    // with its own CRLF, so none stands after the count here.
    QCOMPARE(text, "ChannelCount=4" + formBlock(0, 1) + formBlock(1, 1) + stored + formBlock(3, 1) + "\r\n");

    // Without marks: the shown channel alone.
    QMap<int, StreamEncodeInfo *> none;
    // With no records, an empty refusal callback and no place for the count, the builder still
    // writes the shown channel.
    QCOMPARE(buildStreamSaveText(2, 0, main, sub, none, {}),
             "ChannelCount=1" + formBlock(2, 0).replace("ChannelId=\"0\"", "ChannelId=\"2\"") + "\r\n");
}

void TestChannelTexts::streamSaveEscapesValues()
{
    const StreamFormValues bad{"1080\" Extra=\"1", "H<264>", "C&BR", "1", "1", "1"};
    QMap<int, StreamEncodeInfo *> none;
    const QByteArray text = buildStreamSaveText(0, 0, bad, bad, none, {});
    // Unescaped, the quote in the value would close Resolution and turn Extra into an attribute of
    // its own.
    QVERIFY(text.contains("Resolution=\"1080&quot; Extra=&quot;1\""));
    QVERIFY(text.contains("EncodeFormat=\"H&lt;264&gt;\""));
    QVERIFY(text.contains("BitRateControl=\"C&amp;BR\""));
}

void TestChannelTexts::previewSaveKeepsTargetsOwnParts()
{
    PreviewBlockValues page;
    page.enable = 1;
    page.transparency = 3;
    // Position 0 becomes the pair 0,0 and position 3 the pair 1,1, as the expected page block
    // shows.
    osdPosition(0, &page.timePosX, &page.timePosY);
    osdPosition(3, &page.titlePosX, &page.titlePosY);
    page.timeFormat = "yyyy/mm/dd hh:mm:ss";
    page.weekDisplayEn = 1;
    page.osdTitleHex = "b4f3c3c5";
    QMap<int, PreviewOsdInfo *> records;
    for (int i = 0; i < 4; ++i) {
        auto *r = new PreviewOsdInfo;
        r->channelId = i;
        r->enable = 0;
        r->transparency = 1;
        r->timePosX = 2;                // a pair outside the table stays as it is
        r->timePosY = 0;
        std::strcpy(r->timeFormat, "hh:mm:ss dd/mm/yyyy");
        r->titlePosX = 0;
        r->titlePosY = 1;
        std::strcpy(r->osdTitle, "3031");
        r->filled = 1;
        records.insert(i, r);
    }
    // Channel 0 takes the title alone, channel 1 title and overlay settings, and channel 3 is
    // marked but refused by the callback. Channel 2 is the one shown.
    records[0]->copyName = 1;
    records[1]->copyName = 1;
    records[1]->copyPreview = 1;
    records[3]->copyPreview = 1;
    int count = 0;
    const QByteArray text = buildPreviewSaveText(2, page, records, [](int c) { return c == 3; }, &count);
    qDeleteAll(records);
    // The shown channel 2 and the copies 0 and 1 make three.
    QCOMPARE(count, 3);
    // The shown channel is written from the page and not from its record, which still holds Enable
    // 0 and Transparency 1.
    const QByteArray pageBlock = "<Overlay\r\nChannelId=\"2\"\r\nEnable=\"1\"\r\nTransparency=\"3\"\r\n>\r\n"
                                 "<TimeOverlay\r\nPosX=\"0\"\r\nPosY=\"0\"\r\nFormat=\"yyyy/mm/dd hh:mm:ss\"\r\n"
                                 "WeekDisplayEn=\"1\"\r\n/>\r\n<TitleOverlay\r\nPosX=\"1\"\r\nPosY=\"1\"\r\n"
                                 "OsdTitle=\"b4f3c3c5\"\r\n/>\r\n</Overlay>";
    // Of this block only OsdTitle comes from the page. Enable, Transparency, both positions and
    // the time format are the record's own.
    const QByteArray nameOnly = "<Overlay\r\nChannelId=\"0\"\r\nEnable=\"0\"\r\nTransparency=\"1\"\r\n>\r\n"
                                "<TimeOverlay\r\nPosX=\"2\"\r\nPosY=\"0\"\r\nFormat=\"hh:mm:ss dd/mm/yyyy\"\r\n"
                                "WeekDisplayEn=\"0\"\r\n/>\r\n<TitleOverlay\r\nPosX=\"0\"\r\nPosY=\"1\"\r\n"
                                "OsdTitle=\"b4f3c3c5\"\r\n/>\r\n</Overlay>";
    // With both marks set, the target's block equals the page's block except for the channel
    // number.
    QByteArray both = pageBlock;
    both.replace("ChannelId=\"2\"", "ChannelId=\"1\"");
    QCOMPARE(text, "ChannelCount=3\r\n" + pageBlock + "\r\n" + nameOnly + "\r\n" + both + "\r\n");
}

void TestChannelTexts::channelRequest()
{
    // 255 is written as hexadecimal text, while the other numbers stay decimal.
    QCOMPARE(nvrpage::channelRequest(255), QByteArray("<REQUEST_PARAM\r\nChannelId=\"0xff\"\r\n/>"));
    QCOMPARE(nvrpage::channelRequest(7), QByteArray("<REQUEST_PARAM\r\nChannelId=\"7\"\r\n/>"));
    QCOMPARE(nvrpage::channelRequest(0), QByteArray("<REQUEST_PARAM\r\nChannelId=\"0\"\r\n/>"));
}

void TestChannelTexts::copyFieldKeepsWholeCharacters()
{
    char field[8];
    // Eight bytes of field leave seven for text. "ab" and two characters of three bytes each need
    // eight, so the second character is dropped whole and five bytes remain.
    nvrpage::copyField(field, sizeof(field), QString::fromUtf8("ab\xe5\xa4\xa7\xe9\x97\xa8").toUtf8());
    QCOMPARE(QByteArray(field), QByteArray("ab\xe5\xa4\xa7"));
    nvrpage::copyField(field, sizeof(field), "1234567890");
    QCOMPARE(QByteArray(field), QByteArray("1234567"));
}

void TestChannelTexts::leadingInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("channel") << "7" << 7;
    // Blanks in front are skipped, and reading stops at the first character that is not a digit.
    QTest::newRow("blanks and a tail") << " 12;" << 12;
    QTest::newRow("signs") << "-3" << -3;
    // Text without digits gives 0, so a caller cannot tell it from a written 0.
    QTest::newRow("no digits") << "none" << 0;
    // Ten digits and more keep the number whole or stop at the 32-bit range.
    QTest::newRow("ten digits") << "1234567890" << 1234567890;
    // The smallest int has no positive counterpart in 32 bits, so its digits cannot be collected
    // as a positive int and negated afterwards.
    QTest::newRow("smallest") << "-2147483648" << INT_MIN;
    QTest::newRow("beyond the range") << "12345678901" << INT_MAX;
}

void TestChannelTexts::leadingInt()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(nvrpage::leadingInt(text), number);
}

// Runs with a core application only, so no display is needed and no widget may be created in these
// tests.
QTEST_GUILESS_MAIN(TestChannelTexts)
#include "tst_channeltexts.moc"
