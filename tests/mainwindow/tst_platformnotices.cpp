// The platform's notices as the main window reads them (share permissions,
// data plan, capability and network mode) with short and malformed
// payloads, and the schedule of the data-plan query.
#include "devinfo.h"
#include "pavolenevent.h"
#include "platformnotices.h"

#include <QtTest>

using namespace PlatformNotices;

namespace {

// Checks how platform notice payloads are turned into values, and when the data-plan query falls
// due. The slots ending in _data build payloads or record states; the slot of the same name takes
// one row at a time and compares both the returned result and what was filled in. comboNotice()
// lays out a payload as parseComboInfo() reads it: a serial field of fixed width, then the XML.
// The schedule test hands over its own clock value, so nothing here waits or needs an event loop.
PlatformMsg comboNotice(const QByteArray &devSn, const QByteArray &xml)
{
    PlatformMsg msg;
    msg.type = 8243;
    // The last argument also cuts a serial that is longer than the field, so the XML starts
    // exactly at kComboXmlOffset for a serial of any length.
    msg.data = devSn.leftJustified(kComboXmlOffset, '\0', true) + xml;
    return msg;
}

} // namespace

class TestPlatformNotices : public QObject
{
    Q_OBJECT

private slots:
    void sharePermissionsPerChannel();
    void comboInfo_data();
    void comboInfo();
    void devIdNotices_data();
    void devIdNotices();
    void comboSchedule_data();
    void comboSchedule();
};

void TestPlatformNotices::sharePermissionsPerChannel()
{
    // The second entry has nothing but an id, and <other/> is no entry at all, so two entries are
    // expected from three children of the root.
    const QByteArray text = "<root><ls><DevID>A</DevID><SharePermissions>001,005</SharePermissions>"
                            "<DevTypeID>200</DevTypeID><ChannelPermissions>1,3</ChannelPermissions>"
                            "<DevChannelCount>4</DevChannelCount></ls>"
                            "<ls><DevID>B</DevID></ls><other/></root>";
    QList<SharePermission> entries;
    QVERIFY(parseSharePermissions(text, &entries));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].permissions, QByteArray("001,005"));
    QCOMPARE(entries[0].channelCount, 4);
    // channelShared() counts channels from 1: with ChannelPermissions "1,3" the loop over 1 to 4
    // gives true, false, true, false.
    QList<bool> shared;
    for (int j = 1; j <= 4; ++j)
        shared << channelShared(entries[0], j);
    QCOMPARE(shared, (QList<bool>{true, false, true, false}));
    QVERIFY(entries[1].permissions.isEmpty());
    QCOMPARE(entries[1].channelCount, 0);

    // Text that breaks off inside an element must be refused without leaving a half-read entry in
    // the list.
    QList<SharePermission> none;
    QVERIFY(!parseSharePermissions("<root><ls>", &none));
    QVERIFY(none.isEmpty());
}

void TestPlatformNotices::comboInfo_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("values");
    const QByteArray flow = "<r><flow><tstcard>2</tstcard><remind>4</remind><comboType>1</comboType></flow></r>";
    // The values are in the order tstcard, remind, comboType, the order in which comboInfo() puts
    // them together.
    QTest::newRow("complete") << comboNotice("SN1", flow).data << true << QList<int>{2, 4, 1};
    QTest::newRow("missing values read 0") << comboNotice("SN1", "<r><flow><remind>3</remind></flow></r>").data
                                           << true << QList<int>{0, 3, 0};
    QTest::newRow("no flow") << comboNotice("SN1", "<r/>").data << false << QList<int>{0, 0, 0};
    // The explicit length of 6 keeps the three NUL bytes; without it the array would end after
    // "SN1".
    QTest::newRow("shorter than the XML offset") << QByteArray("SN1\0\0\0", 6) << false << QList<int>{0, 0, 0};
    QTest::newRow("empty") << QByteArray() << false << QList<int>{0, 0, 0};
    // No NUL ends this serial, so the reader must stop by length and still find the XML behind it.
    QTest::newRow("serial without terminator") << comboNotice(QByteArray(296, 'S'), flow).data << true
                                               << QList<int>{2, 4, 1};
}

void TestPlatformNotices::comboInfo()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, ok);
    QFETCH(QList<int>, values);
    PlatformMsg msg;
    msg.type = 8243;
    msg.data = payload;
    ComboInfo info;
    QCOMPARE(parseComboInfo(msg, &info), ok);
    // Compared for refused payloads too, so a failed parse has to leave the three values at 0.
    QCOMPARE((QList<int>{info.tstcard, info.remind, info.comboType}), values);
    // This limit bites in the row with 296 letters: the serial read from it may be no longer than
    // 31 bytes.
    QVERIFY(info.devSn.size() <= 31);
}

void TestPlatformNotices::devIdNotices_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("mode");
    QTest::newRow("network mode") << QByteArray("<DevId>100200</DevId><RESPONSE_PARAM NetWorkMode=\"2\"/>") << true
                                  << QByteArray("100200") << QByteArray("2");
    // An empty id refuses the whole notice: the mode is not handed out even though its element is
    // well formed.
    QTest::newRow("empty id") << QByteArray("<DevId></DevId><RESPONSE_PARAM NetWorkMode=\"2\"/>") << false
                              << QByteArray() << QByteArray();
    // The id is read before the response element, so it stays filled in although the result is
    // false.
    QTest::newRow("no response element") << QByteArray("<DevId>1</DevId>") << false << QByteArray("1")
                                         << QByteArray();
    QTest::newRow("unclosed id") << QByteArray("<DevId>1<RESPONSE_PARAM NetWorkMode=\"2\"/>") << false
                                 << QByteArray() << QByteArray();
    QTest::newRow("malformed response") << QByteArray("<DevId>1</DevId><RESPONSE_PARAM NetWorkMode=") << false
                                        << QByteArray("1") << QByteArray();
}

void TestPlatformNotices::devIdNotices()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, mode);
    // Both start empty, so the rows that expect empty values show that a failure wrote nothing.
    QByteArray readId, value;
    QCOMPARE(parseDevIdNotice(text, &readId, "NetWorkMode", &value), ok);
    QCOMPARE(readId, id);
    QCOMPARE(value, mode);
}

void TestPlatformNotices::comboSchedule_data()
{
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("remind");
    QTest::addColumn<int>("netWorkMode");
    QTest::addColumn<QByteArray>("devSn");
    QTest::addColumn<qint64>("sinceLast"); // ms since the last query
    QTest::addColumn<bool>("due");
    const qint64 minute = 60000;
    // This row and the next pin the limit to the millisecond: 60000 is due, 59999 is not.
    QTest::newRow("offline after a minute") << 0 << 4 << 1 << QByteArray("SN1") << minute << true;
    QTest::newRow("offline too soon") << 0 << 4 << 1 << QByteArray("SN1") << minute - 1 << false;
    QTest::newRow("online remind 4 hourly") << 1 << 4 << 2 << QByteArray("SN1") << 59 * minute << false;
    QTest::newRow("online remind 4 after an hour") << 1 << 4 << 2 << QByteArray("SN1") << 60 * minute << true;
    QTest::newRow("online remind 3") << 1 << 3 << 2 << QByteArray("SN1") << 2 * minute << true;
    // One minute short of six hours, 359 of 360, is still too early.
    QTest::newRow("online remind 0 six hours") << 1 << 0 << 2 << QByteArray("SN1") << 359 * minute << false;
    QTest::newRow("online remind 6 never") << 1 << 6 << 2 << QByteArray("SN1") << 1000 * minute << false;
    // Remind 1 and ten minutes, but network mode 1 where the due online rows have 2. The offline
    // row above is due with mode 1, so the mode holds back just the online device.
    QTest::newRow("online, not on the cellular network") << 1 << 1 << 1 << QByteArray("SN1") << 10 * minute
                                                         << false;
    // Offline for ten minutes would be due with a real serial; one that begins with FFFFFFFF is
    // not queried.
    QTest::newRow("placeholder serial") << 0 << 1 << 2 << QByteArray("FFFFFFFF01") << 10 * minute << false;
}

void TestPlatformNotices::comboSchedule()
{
    QFETCH(int, online);
    QFETCH(int, remind);
    QFETCH(int, netWorkMode);
    QFETCH(QByteArray, devSn);
    QFETCH(qint64, sinceLast);
    QFETCH(bool, due);
    DRV_DEV_INFO r;
    // The reset comes first because the fields set below are the only ones the row is meant to
    // differ in.
    r.reset();
    r.kind = DeviceKindPlatformCamera;
    r.devSubType = 6;
    r.online = online;
    r.remind = remind;
    r.netWorkMode = netWorkMode;
    setFieldText(r.devSn, devSn);
    // A fixed time makes the limits exact: with sinceLast 60000 the last query lies at
    // 1699999940000.
    const qint64 now = 1700000000000;
    r.comboQueryTime = now - sinceLast;
    QCOMPARE(comboQueryDue(&r, now), due);
}

QTEST_APPLESS_MAIN(TestPlatformNotices)
#include "tst_platformnotices.moc"
