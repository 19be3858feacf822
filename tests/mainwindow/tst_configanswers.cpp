// The device answers the main window reads itself: aging time, version,
// serial number, function codes and capability flags, over tables of the
// answers devices send (malformed ones included).
#include "configanswers.h"
#include "devinfo.h"

#include <QtTest>

using namespace ConfigAnswers;

// Feeds literal XML answers to the ConfigAnswers functions and compares what they read with the
// expected texts, values and flags. Each slot ending in _data fills a table, and Qt Test runs the
// slot of the same name once per row; a QFETCH there must match a column's name and type. The two
// tests without a table check fixed result texts and the copying of flags to a lens record. Each
// test builds its own records, so none depends on the order of the others.
class TestConfigAnswers : public QObject
{
    Q_OBJECT

private slots:
    void agingTime_data();
    void agingTime();
    void factoryResetTexts();
    void version_data();
    void version();
    void serialNumber_data();
    void serialNumber();
    void funcCodes_data();
    void funcCodes();
    void capabilityFlags_data();
    void capabilityFlags();
    void lensFlagsLeaveTheNvrKeys();
};

void TestConfigAnswers::agingTime_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no attributes") << QByteArray("<RESPONSE_PARAM/>") << "Get aging time failed";
    // One zero is enough, although the uptime here is 7; the next row has it the other way round.
    QTest::newRow("sensor time 0") << QByteArray("<RESPONSE_PARAM TSENSOR_TIME=\"0\" MAX_UPTIME=\"7\"/>")
                                   << "Aging time reset succeed";
    QTest::newRow("uptime 0") << QByteArray("<RESPONSE_PARAM TSENSOR_TIME=\"3\" MAX_UPTIME=\"0\"/>")
                              << "Aging time reset succeed";
    // The missing sensor time must not be read as 0, or this row would show a successful reset.
    QTest::newRow("only uptime 5") << QByteArray("<RESPONSE_PARAM MAX_UPTIME=\"5\"/>") << "Aging time reset failed";
    // An empty value counts as absent, not as the number 0.
    QTest::newRow("empty values") << QByteArray("<RESPONSE_PARAM TSENSOR_TIME=\"\"/>") << "Get aging time failed";
    // The element is never closed: the zero that could be read before the break must not count as
    // a reset.
    QTest::newRow("malformed") << QByteArray("<RESPONSE_PARAM TSENSOR_TIME=\"0\"") << "Get aging time failed";
    // The attribute is accepted only under the RESPONSE_PARAM root.
    QTest::newRow("other root") << QByteArray("<SystemInfo TSENSOR_TIME=\"0\"/>") << "Get aging time failed";
}

void TestConfigAnswers::agingTime()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    // The query's result goes straight into agingText(), so the rows fix only the final text and
    // not the code passed between the two.
    QCOMPARE(QString::fromLatin1(agingText(agingTimeQuery(text))), shown);
}

void TestConfigAnswers::factoryResetTexts()
{
    QCOMPARE(QString(factoryResetText(0)), QString("Factory reset succeed"));
    // Of the two failures, only -1 names the serial number as the cause.
    QCOMPARE(QString(factoryResetText(-1)), QString("Factory reset failed(Failed to get the serial number)"));
    QCOMPARE(QString(factoryResetText(-2)), QString("Factory reset failed"));
}

void TestConfigAnswers::version_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("fsId");
    // The model is taken from FileSystemVersion; KernelVersion is sent but its value appears in no
    // result.
    QTest::newRow("camera") << int(DeviceKindIpc)
                            << QByteArray("<RESPONSE_PARAM KernelVersion=\"K\" FileSystemVersion=\"V2.6\" "
                                          "FileSystemIdentify=\"FS-1\"/>")
                            << true << QByteArray("V2.6") << QByteArray("FS-1");
    // Without KernelVersion the answer still parses, yet the model stays empty even though
    // FileSystemVersion is present.
    QTest::newRow("camera without kernel version")
        << int(DeviceKindIpc) << QByteArray("<RESPONSE_PARAM FileSystemVersion=\"V2.6\"/>") << true << QByteArray()
        << QByteArray();
    // The device kind decides which root is expected, so an NVR's answer fails for a camera.
    QTest::newRow("camera answering as NVR") << int(DeviceKindIpc) << QByteArray("<SystemInfo ProductModel=\"N8\"/>")
                                             << false << QByteArray() << QByteArray();
    // Model and software version are joined by one space; the next row shows that no space is left
    // over when the version is missing.
    QTest::newRow("nvr N8 V2") << int(DeviceKindNvr)
                               << QByteArray("<SystemInfo ProductModel=\"N8\" SoftwareVersion=\"V2\"/>") << true
                               << QByteArray("N8 V2") << QByteArray();
    QTest::newRow("nvr model only") << int(DeviceKindNvr) << QByteArray("<SystemInfo ProductModel=\"N8\"/>") << true
                                    << QByteArray("N8") << QByteArray();
    QTest::newRow("nvr malformed") << int(DeviceKindNvr) << QByteArray("<SystemInfo ProductModel=") << false
                                   << QByteArray() << QByteArray();
    // Far over the limit: of the 300 characters the first 127 are kept, and the answer still
    // counts as read.
    const QByteArray longModel(300, 'M');
    QTest::newRow("cut to the field")
        << int(DeviceKindIpc)
        << QByteArray("<RESPONSE_PARAM KernelVersion=\"K\" FileSystemVersion=\"" + longModel + "\"/>") << true
        << longModel.left(127) << QByteArray();
}

void TestConfigAnswers::version()
{
    // The table casts the device kinds to int because the column and this fetch must have the same
    // type.
    QFETCH(int, kind);
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, fsId);
    const VersionInfo info = parseVersion(kind, text);
    QCOMPARE(info.ok, ok);
    QCOMPARE(info.model, model);
    QCOMPARE(info.fileSystemId, fsId);
}

void TestConfigAnswers::serialNumber_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("serial");
    // Command 1019 reads the RESPONSE_PARAM root and 3000 the SystemInfo root, as the next row
    // shows.
    QTest::newRow("camera") << 1019 << QByteArray("<RESPONSE_PARAM SerialNumber=\"HX1\"/>") << true << QByteArray("HX1");
    QTest::newRow("nvr") << 3000 << QByteArray("<SystemInfo SerialNumber=\"HXN\"/>") << true << QByteArray("HXN");
    QTest::newRow("nvr root for camera") << 1019 << QByteArray("<SystemInfo SerialNumber=\"HXN\"/>") << false
                                         << QByteArray();
    // A readable answer without the attribute is a success with an empty serial number; only a
    // wrong root, as in the row above, gives false.
    QTest::newRow("missing attribute") << 1019 << QByteArray("<RESPONSE_PARAM/>") << true << QByteArray();
    // 40 characters go in and 31 come out, without an error.
    QTest::newRow("cut to 31") << 1019 << QByteArray("<RESPONSE_PARAM SerialNumber=\"" + QByteArray(40, 'S') + "\"/>")
                               << true << QByteArray(31, 'S');
}

void TestConfigAnswers::serialNumber()
{
    QFETCH(int, command);
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, serial);
    // Starts empty, so the row that fails also checks that nothing was written to it.
    QByteArray read;
    QCOMPARE(parseSerialNumber(command, text, &read), ok);
    QCOMPARE(read, serial);
}

void TestConfigAnswers::funcCodes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("codes");
    // Splitting at the commas gives four entries; dropping the empty one would move "5" from the
    // fourth place to the third.
    QTest::newRow("empty part kept") << QByteArray("<RESPONSE_PARAM FuncCode=\"1,2,,5\"/>") << true
                                     << QStringList{"1", "2", "", "5"};
    // An absent attribute gives an empty list, not a list holding one empty string.
    QTest::newRow("absent") << QByteArray("<RESPONSE_PARAM/>") << true << QStringList();
    QTest::newRow("other root") << QByteArray("<SystemInfo FuncCode=\"1\"/>") << false << QStringList();
}

void TestConfigAnswers::funcCodes()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QStringList, codes);
    QStringList read;
    QCOMPARE(parseFuncCodes(text, &read), ok);
    QCOMPARE(read, codes);
}

void TestConfigAnswers::capabilityFlags_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("caps");
    QTest::addColumn<QList<int>>("flags"); // hrx audio maintain gbNvr gbAlarm rtsp multiIp aging date orbit iot iot232
    // SupportRtspAdd is sent too, but its flag, the sixth, stays 0 for a camera. The odd spelling
    // of support_maintian_restore is the key that sets the third flag, so keep it.
    QTest::newRow("camera") << int(DeviceKindIpc)
                            << QByteArray("stream_on_hrx,audio_support,support_maintian_restore,SupportRtspAdd,"
                                          "iot_ptz_control")
                            << QList<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    // The reverse case: the seven NVR flags are set, while audio_support is ignored for this kind.
    QTest::newRow("nvr") << int(DeviceKindNvr)
                         << QByteArray("GB28181_NVR,GB28181_ALARM_INPUT,SupportRtspAdd,Multiple_IP,AgingData_Reset,"
                                       "DateFormat_V2,audio_support,Ptz_Orbit_Locus_Locate")
                         << QList<int>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    // The alarm input key has no effect on its own; the row above sets its flag because
    // GB28181_NVR is there as well.
    QTest::newRow("alarm input without GB28181 NVR") << int(DeviceKindNvr) << QByteArray("GB28181_ALARM_INPUT")
                                                     << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A platform camera takes the stream and iot_ptz_232 keys but not audio_support, which a plain
    // camera does take.
    QTest::newRow("platform camera") << int(DeviceKindPlatformCamera)
                                     << QByteArray("audio_support,stream_on_hrx,iot_ptz_232_support")
                                     << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
}

void TestConfigAnswers::capabilityFlags()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, caps);
    QFETCH(QList<int>, flags);
    DRV_DEV_INFO r;
    r.reset();
    // Set after reset(), so that the reset cannot overwrite it, and before the call, which chooses
    // the keys by kind.
    r.kind = kind;
    applyCapabilityFlags(&r, "<RESPONSE_PARAM SystemConfigString=\"" + caps + "\"/>");
    // The order must match the one noted at the "flags" column, since the lists are compared
    // position by position.
    const QList<int> got{r.streamOnHrx,  r.audioSupport,   r.supportMaintainRestore, r.gb28181Nvr,
                         r.gb28181AlarmInput, r.supportRtspAdd, r.multipleIp, r.agingDataReset,
                         r.dateFormatV2, r.ptzOrbitLocusLocate, r.iotPtzControl, r.iotPtz232Support};
    QCOMPARE(got, flags);
    // A later answer without a key never clears its flag.
    applyCapabilityFlags(&r, "<RESPONSE_PARAM SystemConfigString=\"\"/>");
    // This tells most in the two camera rows, where the flag was 1 and has to survive the empty
    // answer.
    QCOMPARE(int(r.streamOnHrx), flags[0]);
}

void TestConfigAnswers::lensFlagsLeaveTheNvrKeys()
{
    DRV_DEV_INFO device, lens;
    device.reset();
    lens.reset();
    // Two flags a lens takes over, then two that belong to the NVR; all four are set, so a copy of
    // the whole record would show.
    device.audioSupport = 1;
    device.iotPtz232Support = 1;
    device.gb28181Nvr = 1;
    device.supportRtspAdd = 1;
    copyLensCapabilityFlags(&lens, &device);
    QCOMPARE(int(lens.audioSupport), 1);
    QCOMPARE(int(lens.iotPtz232Support), 1);
    // Still as lens.reset() left them, although the device has both set to 1.
    QCOMPARE(int(lens.gb28181Nvr), 0);
    QCOMPARE(int(lens.supportRtspAdd), 0);
}

// Runs without an application object, as these tests need no event loop.
QTEST_APPLESS_MAIN(TestConfigAnswers)
#include "tst_configanswers.moc"
