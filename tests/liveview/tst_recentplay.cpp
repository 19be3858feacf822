// The texts of the recently played layout kept in the device records.

#include "recentplaycodec.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<RecentPlayCodec::ChannelEntry>)

class TestRecentPlay : public QObject
{
    Q_OBJECT

private slots:
    void singleCode_data();
    void singleCode();
    void channelListRoundTrip();
    void malformedChannelList_data();
    void malformedChannelList();
};

void TestRecentPlay::singleCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("stream");
    // The upper 16 bits hold the kind and the lower bits the pane: (3 << 16) | 5 is 196613 and
    // decodes to slot 5, stream 1. Kind 2 stands for stream 0.
    QTest::newRow("pane 5 sub") << ((3 << 16) | 5) << true << 5 << 1;
    QTest::newRow("pane 0 main") << (2 << 16) << true << 0 << 0;
    QTest::newRow("pane 63 main") << ((2 << 16) | 63) << true << 63 << 0;
    // 63 is the last valid slot, so 64 is refused and not wrapped to pane 0.
    QTest::newRow("slot 64 passed over") << ((2 << 16) | 64) << false << 0 << 0;
    QTest::newRow("cleared") << 0 << false << 0 << 0;
    QTest::newRow("kind 4") << (4 << 16) << false << 0 << 0;
    QTest::newRow("negative") << -1 << false << 0 << 0;
}

void TestRecentPlay::singleCode()
{
    QFETCH(int, code);
    QFETCH(bool, valid);
    QFETCH(int, slot);
    QFETCH(int, stream);
    // Starting at -1 shows up a decoder that returns true without writing its outputs, because 0
    // is a valid slot and stream.
    int s = -1, st = -1;
    QCOMPARE(RecentPlayCodec::decodeSingleCode(code, &s, &st), valid);
    if (valid) {
        QCOMPARE(s, slot);
        QCOMPARE(st, stream);
        // Encoding the decoded pair must give back the same number, which ties the two directions
        // together.
        QCOMPARE(RecentPlayCodec::singleCode(slot, stream), code);
    }
}

void TestRecentPlay::channelListRoundTrip()
{
    QByteArray text = RecentPlayCodec::appendChannelEntry(QByteArray(), 1, 0, 1);
    // The text is a two-digit count, a colon, then channel,slot,stream with a closing dash for
    // each entry. Appending also rewrites the count in front.
    QCOMPARE(text, QByteArray("01:1,0,1-"));
    text = RecentPlayCodec::appendChannelEntry(text, 3, 1, 1);
    QCOMPARE(text, QByteArray("02:1,0,1-3,1,1-"));
    // Adds slots 2 to 11, ten entries on top of two. Channel 8 repeats in all of them, and none is
    // merged.
    for (int i = 2; i < 12; ++i)
        text = RecentPlayCodec::appendChannelEntry(text, 8, i, 0);
    QVERIFY(text.startsWith("12:"));
    const QList<RecentPlayCodec::ChannelEntry> entries = RecentPlayCodec::channelEntries(text);
    QCOMPARE(entries.size(), 12);
    QCOMPARE(entries[1].channel, 3);
    QCOMPARE(entries[1].slot, 1);
    QCOMPARE(entries[1].stream, 1);
    QCOMPARE(entries[11].slot, 11);
    QCOMPARE(entries[11].stream, 0);
}

void TestRecentPlay::malformedChannelList_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("no colon") << QByteArray("1,0,1-") << 0;
    // The count is an upper limit: 05 with two entries yields two, while 01 with two entries
    // yields one.
    QTest::newRow("count larger than the entries") << QByteArray("05:1,0,1-2,1,0-") << 2;
    QTest::newRow("count smaller") << QByteArray("01:1,0,1-2,1,0-") << 1;
    // The broken second entry stops the parsing, so the well-formed 3,2,0 after it is lost as
    // well.
    QTest::newRow("missing comma ends the list") << QByteArray("03:1,0,1-2;1-3,2,0-") << 1;
    QTest::newRow("empty entry ends the list") << QByteArray("02:-1,0,1-") << 0;
    // Unlike a malformed entry, a well-formed one with slot 64 is skipped and parsing goes on to
    // 2,3,0.
    QTest::newRow("slot outside the grid passed over") << QByteArray("02:1,64,1-2,3,0-") << 1;
    QTest::newRow("huge count") << QByteArray("99999999:1,0,1-") << 1;
}

void TestRecentPlay::malformedChannelList()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QCOMPARE(RecentPlayCodec::channelEntries(text).size(), count);
}

QTEST_APPLESS_MAIN(TestRecentPlay)
#include "tst_recentplay.moc"
