/*
 * Checks the device record, its two stream slots and the small helper functions that classify
 * devices, against fixed expected values. The reset test is table-driven: one helper dirties a
 * record, another reads a field by its text name, and each row states what a reset must leave in
 * that field. The remaining tests cover copying, viewer lists, serial ids, device kinds and
 * fixed-width texts. Each test builds its own records, so no state passes from one to the next,
 * but a dirtied record lists itself as a viewer and is taken out again at the end of the test that
 * used it.
 */
#include "devinfo.h"
#include "deviceregistry.h"
#include "framesink.h"

#include <QtTest>

#include <memory>

namespace {

// Every field a reset touches or keeps, read as a comparable value.
QVariant fieldValue(const DRV_DEV_INFO &r, const QString &field)
{
    auto text = [](const QByteArray &b) { return QVariant(QString::fromLatin1(b)); };
    if (field == "kind") return r.kind;
    // Counting the NUL bytes turns a whole buffer into one number: the result equals kNetInfoSize
    // only when all bytes are zero, and a single leftover byte lowers it.
    if (field == "netInfo") return QByteArray(reinterpret_cast<const char *>(r.netInfo), kNetInfoSize).count('\0');
    if (field == "devId") return text(fieldText(r.devId));
    if (field == "addressChanged") return int(r.addressChanged);
    if (field == "newAddress") return text(fieldText(r.newAddress));
    if (field == "serialId") return text(fieldText(r.serialId));
    if (field == "devSn") return text(fieldText(r.devSn));
    if (field == "userName") return text(fieldText(r.userName));
    if (field == "password") return text(fieldText(r.password));
    if (field == "groupName") return text(fieldText(r.groupName));
    if (field == "name") return text(fieldText(r.name));
    if (field == "model") return text(fieldText(r.model));
    if (field == "fileSystemId") return text(fieldText(r.fileSystemId));
    if (field == "dbId") return r.dbId;
    if (field == "netWorkMode") return r.netWorkMode;
    if (field == "tstcard") return r.tstcard;
    if (field == "comboType") return r.comboType;
    if (field == "videoPort") return r.videoPort;
    if (field == "devicePort") return r.devicePort;
    if (field == "channelCount") return r.channelCount;
    if (field == "channel") return r.channel;
    if (field == "recentPlayCode") return r.recentPlayCode;
    if (field == "recentPlayText") return text(fieldText(r.recentPlayText));
    // Read over the full fixed width rather than up to a NUL, because after a reset the array is
    // filled with '0' characters and has no terminator.
    if (field == "channelOnline") return text(QByteArray(r.channelOnline, kChannelOnlineSize));
    if (field == "loginHandle") return qlonglong(r.loginHandle);
    if (field == "locateStatus") return r.locateStatus;
    // The value is loaded explicitly so that the variant holds a plain number that can be
    // compared.
    if (field == "online") return r.online.load();
    if (field == "nvrOnline") return r.nvrOnline;
    if (field == "audioSupport") return int(r.audioSupport);
    if (field == "sampleRate") return r.sampleRate;
    if (field == "protocol") return r.protocol;
    if (field == "sharePermissions") return text(fieldText(r.sharePermissions));
    if (field == "isBinder") return r.isBinder;
    if (field == "feature") return qlonglong(r.feature);
    if (field == "devSubType") return r.devSubType;
    if (field == "remind") return r.remind;
    if (field == "comboQueryTime") return qlonglong(r.comboQueryTime);
    // Eleven capability flags are folded into one sum. With each flag set to 1 by scribble() it is
    // 11, so a reset that missed one would show as 1 instead of 0.
    if (field == "capabilityBytes")
        return int(r.multipleIp + r.gb28181Nvr + r.gb28181AlarmInput + r.ptzOrbitLocusLocate + r.iotPtzControl
                   + r.iotPtz232Support + r.supportMaintainRestore + r.agingDataReset + r.dateFormatV2
                   + r.supportRtspAdd + r.streamOnHrx);
    if (field == "funcCodes") return r.funcCodes.size();
    if (field == "scaleRadio") return r.zoom.scaleRadio;
    if (field == "disRect") return r.zoom.disRect;
    if (field == "downPoint") return r.zoom.downPoint;
    // Slot fields are addressed with a prefix, so "stream1.playPort" reads playPort of streams[1].
    // The names must match those built in resetDefaults_data().
    for (int s = 0; s < 2; ++s) {
        const DevStreamSlot &slot = r.streams[s];
        const QString p = QStringLiteral("stream%1.").arg(s);
        if (field == p + "handle") return qlonglong(slot.handle);
        if (field == p + "playPort") return slot.playPort;
        // Five flags in one sum, 5 after scribble() and 0 once all are cleared.
        if (field == p + "flags") return int(slot.previewing + slot.manualRecording + slot.scheduleRecording + slot.audioOn + slot.opened);
        if (field == p + "header") return QByteArray(reinterpret_cast<const char *>(slot.header), kStreamHeaderSize).count('\0');
        if (field == p + "recordWriter") return qlonglong(slot.recordWriter);
        if (field == p + "recordWeekday") return slot.recordWeekday;
        if (field == p + "streamError") return slot.streamError;
        if (field == p + "viewers") return slot.viewers.size();
    }
    // A misspelt row name stops the test program here, instead of returning an empty value that
    // could be mistaken for a result.
    qFatal("unknown field %s", qPrintable(field));
    return {};
}

// A record with every field set to something other than its default.
void scribble(DRV_DEV_INFO &r)
{
    r.kind = 3;
    // A non-zero fill byte, so that the NUL count in fieldValue() starts at 0 and reaches the full
    // size only if the reset clears the whole buffer.
    std::memset(r.netInfo, 0x5a, sizeof r.netInfo);
    for (char *f : {r.devId, r.newAddress, r.serialId, r.devSn, r.userName, r.password, r.fileSystemId})
        std::strcpy(f, "x");
    std::strcpy(r.groupName, "G");
    std::strcpy(r.name, "N");
    std::strcpy(r.model, "M");
    std::strcpy(r.recentPlayText, "layout");
    std::strcpy(r.sharePermissions, "005");
    // The character '1' differs both from the NUL of a constructed record and from the '0' a reset
    // writes, so neither state can be confused with leftovers.
    std::memset(r.channelOnline, '1', sizeof r.channelOnline);
    r.addressChanged = 1;
    // 7 is none of the reset values expected in the table (0, 1, -1, 554, 8091), so a field that
    // was skipped stands out.
    r.dbId = r.netWorkMode = r.tstcard = r.comboType = r.videoPort = r.devicePort = 7;
    r.channelCount = r.channel = r.recentPlayCode = r.locateStatus = r.online = r.nvrOnline = 7;
    r.sampleRate = r.protocol = r.isBinder = r.devSubType = r.remind = 7;
    r.loginHandle = r.feature = r.comboQueryTime = 7;
    r.audioSupport = r.streamOnHrx = r.multipleIp = r.gb28181Nvr = r.gb28181AlarmInput = 1;
    r.ptzOrbitLocusLocate = r.iotPtzControl = r.iotPtz232Support = r.supportMaintainRestore = 1;
    r.agingDataReset = r.dateFormatV2 = r.supportRtspAdd = 1;
    r.funcCodes << "4" << "5";
    r.zoom.scaleRadio = 2.5;
    r.zoom.downPoint = QPoint(3, 4);
    r.zoom.disRect = QRectF(1, 2, 3, 4);
    for (DevStreamSlot &slot : r.streams) {
        slot.handle = 9;
        slot.playPort = 9;
        slot.previewing = slot.manualRecording = slot.scheduleRecording = slot.audioOn = slot.opened = 1;
        std::memset(slot.header, 1, sizeof slot.header);
        slot.recordWriter = 9;
        slot.recordWeekday = 3;
        slot.streamError = -5;
        // The record enters itself in both slots as a viewer. The list then holds a pointer to the
        // record, so the callers remove it again before the record goes out of scope.
        slot.addViewer(&r);
    }
}

// Stands in for a video pane. It ignores its arguments, which lets a test push a null frame and
// just count that the call arrived.
class CountingSink : public FrameSink
{
public:
    void pushYuvFrame(const YuvFrame *, int, const ZoomState *) override { ++frames; }
    int frames = 0;
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once per row. Adding a case therefore means adding a row, not
// a new slot.
class TestDevInfo : public QObject
{
    Q_OBJECT

private slots:
    void resetDefaults_data();
    void resetDefaults();
    void constructedRecordIsZero();
    void resetKeepsViewersAndZoomPoints();
    void copyFieldsLeavesStreamsAlone();
    void viewerList();
    void isRealSerialId_data();
    void isRealSerialId();
    void isDataPlanBlocked_data();
    void isDataPlanBlocked();
    void kindPredicates_data();
    void kindPredicates();
    void kindFromSearchType_data();
    void kindFromSearchType();
    void fixedTextsAreNeverCut();
};

void TestDevInfo::resetDefaults_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("freshAndReset"); // constructed then reset
    QTest::addColumn<QVariant>("afterScribble"); // a used record reset; invalid = same as fresh

    const QString zeros129(kChannelOnlineSize, QLatin1Char('0'));
    // Leaving out the third argument stores an invalid variant, which resetDefaults() takes to
    // mean that a used record must end up equal to a fresh one.
    auto row = [](const char *field, const QVariant &fresh, const QVariant &used = QVariant()) {
        QTest::newRow(field) << QString::fromLatin1(field) << fresh << used;
    };
    row("kind", 0);
    row("netInfo", kNetInfoSize); // all bytes zero
    row("devId", "");
    row("addressChanged", 0);
    row("newAddress", "");
    row("serialId", "");
    row("devSn", "");
    row("userName", "");
    row("password", "");
    row("groupName", "");
    row("name", "");
    row("model", "");
    row("fileSystemId", "");
    row("dbId", 0);
    row("netWorkMode", -1);
    row("tstcard", 1);
    // With 7 written by scribble(), a fresh record gives 0 while a used one must still give 7.
    row("comboType", 0, 7);  // kept by a reset
    row("videoPort", 554);
    row("devicePort", 8091);
    row("channelCount", 0);
    row("channel", 0);
    row("recentPlayCode", 0);
    row("recentPlayText", "");
    // A reset writes the character '0', not a zero byte. A record that was only constructed has
    // NUL here, as constructedRecordIsZero() checks.
    row("channelOnline", zeros129);
    row("loginHandle", 0LL);
    row("locateStatus", 0);
    row("online", 0);
    row("nvrOnline", 0);
    row("audioSupport", 0);
    row("sampleRate", 0);
    row("protocol", 0);
    row("sharePermissions", "");
    row("isBinder", 0, 7);   // kept by a reset
    row("feature", 0LL);
    row("devSubType", 0);
    row("remind", 0);
    row("comboQueryTime", 0LL);
    row("capabilityBytes", 0);
    row("funcCodes", 0);
    // Within the zoom state only the scale is expected to return, from 2.5 to 1.0; the rectangle
    // and point in the next rows must survive.
    row("scaleRadio", 1.0);
    row("disRect", QRectF(), QRectF(1, 2, 3, 4)); // kept by a reset
    row("downPoint", QPoint(), QPoint(3, 4));    // kept by a reset
    for (const char *s : {"stream0.", "stream1."}) {
        const QByteArray p(s);
        QTest::newRow(p + "handle") << QString(p + "handle") << QVariant(0LL) << QVariant();
        QTest::newRow(p + "playPort") << QString(p + "playPort") << QVariant(0) << QVariant();
        QTest::newRow(p + "flags") << QString(p + "flags") << QVariant(0) << QVariant();
        QTest::newRow(p + "header") << QString(p + "header") << QVariant(kStreamHeaderSize) << QVariant();
        QTest::newRow(p + "recordWriter") << QString(p + "recordWriter") << QVariant(0LL) << QVariant();
        QTest::newRow(p + "recordWeekday") << QString(p + "recordWeekday") << QVariant(0) << QVariant();
        QTest::newRow(p + "streamError") << QString(p + "streamError") << QVariant(0) << QVariant();
        // Viewers outlive a reset: scribble() adds one to each slot, so the used record must still
        // have 1 where the fresh one has 0.
        QTest::newRow(p + "viewers") << QString(p + "viewers") << QVariant(0) << QVariant(1);
    }
}

void TestDevInfo::resetDefaults()
{
    QFETCH(QString, field);
    QFETCH(QVariant, freshAndReset);
    QFETCH(QVariant, afterScribble);

    DRV_DEV_INFO fresh;
    // The fresh record goes through the registry's initialiser and the used one through reset()
    // directly, so the table holds both entry points to the same defaults.
    QCOMPARE(DeviceRegistry::initDeviceInfo(&fresh), 0);
    QCOMPARE(fieldValue(fresh, field), freshAndReset);

    DRV_DEV_INFO used;
    scribble(used);
    QCOMPARE(used.reset(), 0);
    // For videoPort the row has no third value, so the 7 from scribble() must become 554; for
    // comboType the third value is valid and 7 must remain.
    QCOMPARE(fieldValue(used, field), afterScribble.isValid() ? afterScribble : freshAndReset);
    for (DevStreamSlot &slot : used.streams)
        slot.removeViewer(&used);
}

void TestDevInfo::constructedRecordIsZero()
{
    // Arrays of records are built by plain construction (device-list events);
    // nothing may be left uninitialised.
    std::unique_ptr<DRV_DEV_INFO[]> records(new DRV_DEV_INFO[3]);
    for (int i = 0; i < 3; ++i) {
        const DRV_DEV_INFO &r = records[i];
        // Construction and reset differ on purpose in this test's expectations: the ports are 0
        // here but 554 and 8091 after a reset, and netWorkMode is 0 here but -1 after one.
        QCOMPARE(r.videoPort, 0);
        QCOMPARE(r.devicePort, 0);
        QCOMPARE(r.netWorkMode, 0);
        QCOMPARE(r.channelOnline[0], '\0');
        QCOMPARE(r.streams[1].playPort, 0);
        QVERIFY(r.streams[0].viewers.isEmpty());
        QVERIFY(r.funcCodes.isEmpty());
        // The one value checked here that is not zero or empty; the scale starts at 1.0 even
        // without a reset.
        QCOMPARE(r.zoom.scaleRadio, 1.0);
    }
}

void TestDevInfo::resetKeepsViewersAndZoomPoints()
{
    DRV_DEV_INFO r;
    r.reset();
    CountingSink pane;
    QVERIFY(r.streams[0].addViewer(viewerKey(&pane)));
    QVERIFY(r.streams[1].addViewer(&r)); // the record itself while recording
    // A changed handle proves that the second reset really cleared the slot, so the surviving
    // viewers are not just the result of a reset that did nothing.
    r.streams[0].handle = 77;
    r.zoom.downdisPoint = QPointF(0.5, 0.25);
    r.reset();
    QCOMPARE(r.streams[0].handle, int64_t(0));
    QCOMPARE(r.streams[0].viewerSnapshot(), QList<void *>{viewerKey(&pane)});
    QVERIFY(r.streams[1].hasViewer(&r));
    QCOMPARE(r.zoom.downdisPoint, QPointF(0.5, 0.25));
}

void TestDevInfo::copyFieldsLeavesStreamsAlone()
{
    DRV_DEV_INFO source;
    scribble(source);
    DRV_DEV_INFO copy;
    copy.reset();
    // The source slot has handle 9 and one viewer. Keeping 5 and an empty list in the copy shows
    // that copying fields brings over neither the stream state nor the viewers.
    copy.streams[0].handle = 5;
    copy.copyFieldsFrom(source);
    QCOMPARE(fieldText(copy.name), QByteArray("N"));
    QCOMPARE(copy.funcCodes, QStringList({"4", "5"}));
    QCOMPARE(copy.zoom.scaleRadio, 2.5);
    QCOMPARE(QByteArray(copy.channelOnline, kChannelOnlineSize), QByteArray(kChannelOnlineSize, '1'));
    QCOMPARE(copy.streams[0].handle, int64_t(5));
    QCOMPARE(copy.streams[0].viewerCount(), 0);
    for (DevStreamSlot &slot : source.streams)
        slot.removeViewer(&source);
}

void TestDevInfo::viewerList()
{
    DevStreamSlot slot;
    CountingSink a, b;
    QVERIFY(!slot.addViewer(nullptr));
    QVERIFY(slot.addViewer(viewerKey(&a)));
    QVERIFY(!slot.addViewer(viewerKey(&a))); // listed once
    QVERIFY(slot.addViewer(viewerKey(&b)));
    QCOMPARE(slot.viewerCount(), 2);
    QVERIFY(slot.removeViewer(viewerKey(&a)));
    QVERIFY(!slot.removeViewer(viewerKey(&a)));
    // With the first pane removed, the first entry left is the second one. Turning the stored key
    // back into a sink and calling it shows that the key leads to the same object, since its
    // counter goes to 1.
    sinkFromViewer(slot.viewerSnapshot().first())->pushYuvFrame(nullptr, 0, nullptr);
    QCOMPARE(b.frames, 1);
    // Clearing a slot's state drops no viewer, which is what lets reset() keep the panes attached.
    slot.clearState();
    QCOMPARE(slot.viewerCount(), 1);
}

void TestDevInfo::isRealSerialId_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<bool>("real");
    // The rows fix these rules: a "DV_" prefix, or eight leading characters that are all 'f', all
    // 'F' or all '0', means not real. Both are case-sensitive, so "dv_123" and a mix of 'f' and
    // 'F' count as real, and four zeros are too few.
    QTest::newRow("hand-added") << QByteArray("DV_20261217103000") << false;
    QTest::newRow("twelve, eight lower f") << QByteArray("ffffffff1234") << false;
    QTest::newRow("eight upper F") << QByteArray("FFFFFFFFABCD") << false;
    QTest::newRow("eight zeros") << QByteArray("000000001234") << false;
    QTest::newRow("four zeros") << QByteArray("0000") << true;
    QTest::newRow("mixed-case f") << QByteArray("fFffffff1234") << true;
    QTest::newRow("dv lower case") << QByteArray("dv_123") << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("real") << QByteArray("HX0123456789") << true;
}

void TestDevInfo::isRealSerialId()
{
    QFETCH(QByteArray, id);
    QFETCH(bool, real);
    // The leading :: is required, because inside the class the plain name finds the test slot,
    // which hides the free function and takes no arguments.
    QCOMPARE(::isRealSerialId(id.constData()), real);
    QVERIFY(!::isRealSerialId(nullptr));
}

void TestDevInfo::isDataPlanBlocked_data()
{
    QTest::addColumn<int>("remind");
    QTest::addColumn<bool>("blocked");
    // Indexed by the remind value: 1, 2 and 5 block, while 0, 3, 4 and 6 do not. The extra row
    // pins a negative value as not blocked.
    const bool expected[] = {false, true, true, false, false, true, false};
    for (int i = 0; i < 7; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i << expected[i];
    QTest::newRow("-1") << -1 << false;
}

void TestDevInfo::isDataPlanBlocked()
{
    QFETCH(int, remind);
    QFETCH(bool, blocked);
    QCOMPARE(::isDataPlanBlocked(remind), blocked);
}

void TestDevInfo::kindPredicates_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qlonglong>("feature");
    QTest::addColumn<bool>("nvr");
    QTest::addColumn<bool>("platform");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("dualLens");
    // Kinds 1 and 3 are recorders, 2 and 3 come from the platform, 0 and 2 are cameras, and 5 and
    // 6 are none of these. Dual-lens needs a camera kind and the lowest feature bit: kind 2 with
    // feature 1 qualifies, with feature 2 it does not, and kind 1 with feature 1 does not either.
    QTest::newRow("LAN camera") << 0 << 0LL << false << false << true << false;
    QTest::newRow("LAN dual-lens") << 0 << 1LL << false << false << true << true;
    QTest::newRow("LAN NVR with feature 1") << 1 << 1LL << true << false << false << false;
    QTest::newRow("platform dual-lens") << 2 << 1LL << false << true << true << true;
    QTest::newRow("platform camera, bit 1 only") << 2 << 2LL << false << true << true << false;
    QTest::newRow("platform NVR") << 3 << 1LL << true << true << false << false;
    QTest::newRow("video server") << 5 << 1LL << false << false << false << false;
    QTest::newRow("decoder") << 6 << 0LL << false << false << false << false;
}

void TestDevInfo::kindPredicates()
{
    QFETCH(int, kind);
    QFETCH(qlonglong, feature);
    DRV_DEV_INFO r;
    r.reset();
    r.kind = kind;
    r.feature = feature;
    QTEST(isNvrDevice(&r), "nvr");
    QTEST(isPlatformDevice(&r), "platform");
    QTEST(isCameraKind(&r), "camera");
    QTEST(isDualChannelCamera(&r), "dualLens");
    // All four predicates must accept a null record and answer false.
    QVERIFY(!isNvrDevice(nullptr) && !isPlatformDevice(nullptr) && !isCameraKind(nullptr)
            && !isDualChannelCamera(nullptr));
}

void TestDevInfo::kindFromSearchType_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("kind");
    // DVS and NVR are matched as prefixes, but the decoder names must match as a whole: one extra
    // letter after "KVD-DM365" falls back to kind 0, as does an empty type.
    QTest::newRow("DVS prefix") << QByteArray("DVS-4") << 5;
    QTest::newRow("decoder") << QByteArray("KVD-DM365") << 6;
    QTest::newRow("multi-decoder") << QByteArray("KVM-DM365") << 7;
    QTest::newRow("decoder with suffix") << QByteArray("KVD-DM365X") << 0;
    QTest::newRow("NVR prefix") << QByteArray("NVR3016") << 1;
    QTest::newRow("camera") << QByteArray("IPC-HX") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestDevInfo::kindFromSearchType()
{
    QFETCH(QByteArray, type);
    // The cast to int is needed because QTEST fetches the column using the type of its first
    // argument, and the "kind" column holds int.
    QTEST(int(deviceKindFromSearchType(type.constData())), "kind");
    QCOMPARE(int(deviceKindFromPlatformType("200")), 3);
    QCOMPARE(int(deviceKindFromPlatformType("201")), 3);
    QCOMPARE(int(deviceKindFromPlatformType("100")), 2);
}

void TestDevInfo::fixedTextsAreNeverCut()
{
    DRV_DEV_INFO r;
    r.reset();
    QVERIFY(setFieldText(r.serialId, QByteArray(31, 'a')));
    // An oversized text is refused, not shortened. 31 characters plus the NUL fit and 32 do not,
    // and the refused call must leave the earlier text in place.
    QVERIFY(!setFieldText(r.serialId, QByteArray(32, 'b'))); // no room for the NUL
    QCOMPARE(fieldText(r.serialId), QByteArray(31, 'a'));    // unchanged
    // A text with a NUL inside is refused as well, since reading it back would stop after the "a".
    QVERIFY(!setFieldText(r.devId, QByteArray("a\0b", 3)));
    // channelOnline fills its whole width without a NUL; reading stays inside.
    QCOMPARE(fieldText(r.channelOnline).size(), kChannelOnlineSize);
    QCOMPARE(channelKey(QStringLiteral("10.0.0.5"), 3), QStringLiteral("10.0.0.5-CH-3"));

    // Firmware upload clears the version texts as one 160-byte block.
    QCOMPARE(reinterpret_cast<const char *>(&r.fileSystemId) - r.model, 128);
    std::strcpy(r.model, "NVR 1.2");
    std::strcpy(r.fileSystemId, "FS");
    r.clearVersionTexts();
    QVERIFY(fieldText(r.model).isEmpty() && fieldText(r.fileSystemId).isEmpty());

    // netInfo texts stay inside their 256 bytes even without a NUL.
    std::memset(r.netInfo + kNetInfoNetmaskOffset, 'm', 256);
    std::strcpy(reinterpret_cast<char *>(r.netInfo) + kNetInfoGatewayOffset, "192.0.2.1");
    // With no NUL in the netmask area the read must stop at 256 characters, while the gateway text
    // ends at its own NUL.
    QCOMPARE(r.netInfoNetmask(), QByteArray(256, 'm'));
    QCOMPARE(r.netInfoGateway(), QByteArray("192.0.2.1"));
}

// Runs without a GUI application object, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDevInfo)
#include "tst_devinfo.moc"
