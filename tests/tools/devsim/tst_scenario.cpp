// Scenario files: the shipped default, and bad files that must be refused
// with a message naming what is wrong.
#include "recordings.h"
#include "scenario.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace devsim;

// Loads scenarios through Scenario::fromFile() and Scenario::fromJson() and checks either the
// filled object or the error text. The shipped files are checked for the device counts, ports and
// permissions they must contain. The bad ones come from a table of small JSON texts, each paired
// with a fragment of the message it must cause. fromJson() is expected to leave its output alone
// on failure, and fromFile() to name the file it could not read and to resolve the fixture folder
// against the file's own place.
class TestScenario : public QObject
{
    Q_OBJECT
private slots:
    void defaultScenario();
    void platformScenario();
    void recordings();
    void badScenario_data();
    void badScenario();
    void missingFile();
    void fixturePathIsRelativeToFile();
};

void TestScenario::defaultScenario()
{
    Scenario s;
    QString error;
    QVERIFY2(Scenario::fromFile(defaultScenarioPath(), &s, &error), qPrintable(error));

    int cameras = 0, dual = 0, nvrs = 0;
    QSet<QString> addresses;
    for (const DeviceSpec &d : s.devices) {
        QVERIFY(d.address.startsWith(QLatin1String("127.")));
        addresses.insert(d.address);
        if (d.kind == DeviceKind::Camera) {
            ++cameras;
            QCOMPARE(d.effectivePort(), quint16(8091));
            // A dual-lens camera is one device with one address, but it counts as two stream
            // channels.
            if (d.dualLens) {
                ++dual;
                QCOMPARE(d.streamChannelCount(), 2);
            }
        } else if (d.kind == DeviceKind::Nvr) {
            ++nvrs;
            QCOMPARE(d.effectivePort(), quint16(555));
            QCOMPARE(d.channels.size(), 8);
        }
        QVERIFY(!d.accounts.isEmpty());
        QVERIFY(!d.serial.isEmpty());
    }
    QCOMPARE(cameras, 4);
    QCOMPARE(dual, 1);
    QCOMPARE(nvrs, 1);
    // A set drops duplicates, so 4 cameras and 1 NVR give 5 only if no two share an address.
    QCOMPARE(addresses.size(), 5); // every device on its own address

    QCOMPARE(s.platform.address, QStringLiteral("127.0.0.2"));
    QCOMPARE(s.platform.port, quint16(18080));
    QCOMPARE(s.platform.accounts.size(), 1);
    QCOMPARE(s.platform.accounts.first().owned.size(), 2);
}

// The platform's special devices: a per-channel steered NVR, a 4G camera
// and two shares with their own permissions.
void TestScenario::platformScenario()
{
    Scenario s;
    QString error;
    const QString path = QFileInfo(defaultScenarioPath()).dir().filePath(QStringLiteral("platform.json"));
    QVERIFY2(Scenario::fromFile(path, &s, &error), qPrintable(error));
    // The list is split at the commas so that only a whole entry matches; a plain text search
    // would also accept a longer name containing this one.
    QVERIFY(s.device(QStringLiteral("pnvr-1"))->capabilities.split(QLatin1Char(',')).contains(QStringLiteral("iot_ptz_control")));
    QCOMPARE(s.device(QStringLiteral("cam-4g"))->devSubType, 3);
    QCOMPARE(s.platform.accounts.size(), 1);
    const PlatformAccount &a = s.platform.accounts.first();
    QCOMPARE(a.devicePermissions.value(QStringLiteral("cam-view")), QStringLiteral("001"));
    QCOMPARE(a.devicePermissions.value(QStringLiteral("cam-none")), QStringLiteral("002"));
    // Tested with contains() because value() returns an empty string for a missing key, which
    // would look the same as an entry with an empty text.
    QVERIFY(!a.devicePermissions.contains(QStringLiteral("cam-4g")));
}

void TestScenario::recordings()
{
    Scenario s;
    QString error;
    // The two segments overlap from 01:30 to 02:00 on purpose, to fix which one wins. 24:00 is
    // allowed as an end.
    QVERIFY2(Scenario::fromJson(R"({"devices":[],"recordings":{"days":3,"segments":["01:00-02:00:K","01:30-24:00:M"]}})",
                                &s, &error),
             qPrintable(error));
    QCOMPARE(s.recordingDays, 3);
    // One letter stands for each minute of the day, hence 1440.
    const QByteArray day = DeviceRecordings::dayFromSegments(s.recordingSegments);
    QCOMPARE(day.size(), 1440);
    // The later segment wins the overlap, so K keeps only 01:00 to 01:30, 30 minutes. M runs from
    // minute 90 to the end, 1350 minutes, and the first 60 minutes, which no segment covers, are
    // C. Together that is 1440.
    QCOMPARE(day.count('K'), 30);
    QCOMPARE(day.count('M'), 1440 - 90);
    QCOMPARE(day.left(60), QByteArray(60, 'C'));
}

void TestScenario::badScenario_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    const QByteArray acc = R"("accounts":[{"user":"admin","password":"x"}])";
    // Builds a camera that is valid apart from the extra text. The extra goes after the accounts
    // and must bring its own leading comma.
    auto dev = [&](const QByteArray &extra) {
        return R"({"devices":[{"id":"a","kind":"camera","address":"127.0.0.11",)" + acc + extra + "}]}";
    };

    QTest::newRow("not json") << QByteArray("{\"devices\": [") << "not valid JSON";
    QTest::newRow("array root") << QByteArray("[]") << "must be a JSON object";
    QTest::newRow("unknown top key") << QByteArray(R"({"devices":[],"devise":1})") << "unknown key \"devise\"";
    QTest::newRow("devices not list") << QByteArray(R"({"devices":{}})") << "\"devices\" must be a list";
    QTest::newRow("missing kind")
        << QByteArray(R"({"devices":[{"id":"a","address":"127.0.0.11",)" + acc + "}]}") << "device 0: \"kind\" is missing";
    // The device still has a valid "kind", so it is the additional key that is refused, not a
    // missing one.
    QTest::newRow("bad kind") << dev(R"(,"kind2":1)") << "unknown key \"kind2\"";
    QTest::newRow("unknown kind")
        << QByteArray(R"({"devices":[{"id":"a","kind":"toaster","address":"127.0.0.11",)" + acc + "}]}")
        << "kind \"toaster\"";
    QTest::newRow("lan address")
        << QByteArray(R"({"devices":[{"id":"a","kind":"camera","address":"192.168.1.5",)" + acc + "}]}")
        << "not an IPv4 address in 127.0.0.0/8";
    // A name is refused even though it usually means loopback; the address has to be written in
    // numbers.
    QTest::newRow("host name")
        << QByteArray(R"({"devices":[{"id":"a","kind":"camera","address":"localhost",)" + acc + "}]}")
        << "127.0.0.0/8";
    // 70000 is above 65535, the highest port. The fraction in the next row gets the same message,
    // so one check covers range and wholeness.
    QTest::newRow("port range") << dev(R"(,"port":70000)") << "\"port\" must be a whole number";
    QTest::newRow("port fraction") << dev(R"(,"port":80.5)") << "\"port\" must be a whole number";
    QTest::newRow("serial type") << dev(R"(,"serial":12)") << "\"serial\" must be a text";
    // The text has 34 characters, three over the limit of 31.
    QTest::newRow("serial too long") << dev(R"(,"serial":"0123456789012345678901234567890123")") << "longer than 31";
    QTest::newRow("no account")
        << QByteArray(R"({"devices":[{"id":"a","kind":"camera","address":"127.0.0.11"}]})") << "at least one account";
    QTest::newRow("account without password")
        << QByteArray(R"({"devices":[{"id":"a","kind":"camera","address":"127.0.0.11","accounts":[{"user":"u"}]}]})")
        << "\"password\" is missing";
    // Neither device gives a port, so both fall back to the camera port 8091 and clash. In the
    // next row the addresses differ, which leaves the repeated id as the only fault.
    QTest::newRow("same endpoint")
        << QByteArray(R"({"devices":[{"id":"a","kind":"camera","address":"127.0.0.11",)" + acc
                      + R"(},{"id":"b","kind":"camera","address":"127.0.0.11",)" + acc + "}]}")
        << "127.0.0.11:8091 is taken";
    QTest::newRow("same id")
        << QByteArray(R"({"devices":[{"id":"a","kind":"camera","address":"127.0.0.11",)" + acc
                      + R"(},{"id":"a","kind":"camera","address":"127.0.0.12",)" + acc + "}]}")
        << "used twice";
    // The channels are given so that the missing-channel error of the next row cannot be the one
    // reported.
    QTest::newRow("dual-lens nvr")
        << QByteArray(R"({"devices":[{"id":"a","kind":"nvr","address":"127.0.0.11","dualLens":true,"channels":2,)" + acc + "}]}")
        << "only cameras can be dual-lens";
    QTest::newRow("nvr without channels")
        << QByteArray(R"({"devices":[{"id":"a","kind":"nvr","address":"127.0.0.11",)" + acc + "}]}")
        << "at least one channel";
    // 129 is the first value past the limit. 0 lies inside the range named in the message, yet an
    // NVR still needs one channel, which is the rule of the row before.
    QTest::newRow("too many channels")
        << QByteArray(R"({"devices":[{"id":"a","kind":"nvr","address":"127.0.0.11","channels":129,)" + acc + "}]}")
        << "from 0 to 128";
    QTest::newRow("bad channel protocol")
        << QByteArray(R"({"devices":[{"id":"a","kind":"nvr","address":"127.0.0.11","channels":[{"protocol":"SIP"}],)" + acc + "}]}")
        << "protocol must be HRX";
    QTest::newRow("config code") << dev(R"(,"config":{"abc":"<x/>"})") << "config entry \"abc\"";
    QTest::newRow("platform unknown device")
        << QByteArray(R"({"devices":[],"platform":{"accounts":[{"user":"u","password":"p","owns":["ghost"]}]}})")
        << "no device \"ghost\"";
    // Unlike "ghost" above, this device exists; it fails because an account can own only devices
    // that have a cloud id.
    QTest::newRow("platform device without cloud id")
        << QByteArray(R"({"devices":[{"id":"a","kind":"camera","address":"127.0.0.11",)" + acc
                      + R"(}],"platform":{"accounts":[{"user":"u","password":"p","owns":["a"]}]}})")
        << "has no cloud id";
    QTest::newRow("platform off loopback")
        << QByteArray(R"({"devices":[],"platform":{"address":"10.0.0.1"}})") << "not a loopback endpoint";
    QTest::newRow("recordings not an object") << QByteArray(R"({"devices":[],"recordings":[]})") << "must be an object";
    // The end lies before the start, and a segment does not wrap past midnight.
    QTest::newRow("recording segment")
        << QByteArray(R"({"devices":[],"recordings":{"segments":["08:00-07:00:A"]}})") << "bad recording segment";
    // The times are valid here, so only the letter can cause the refusal.
    QTest::newRow("recording letter")
        << QByteArray(R"({"devices":[],"recordings":{"segments":["08:00-09:00:Z"]}})") << "letters A to M";
    QTest::newRow("recording days") << QByteArray(R"({"devices":[],"recordings":{"days":-1}})") << "\"days\"";
    QTest::newRow("permissions not a map")
        << QByteArray(R"({"devices":[],"platform":{"accounts":[{"user":"u","password":"p","permissions":["001"]}]}})")
        << "must map device ids";
    QTest::newRow("permissions not a text")
        << QByteArray(R"({"devices":[],"platform":{"accounts":[{"user":"u","password":"p","permissions":{"a":1}}]}})")
        << "\"permissions\" of \"a\" must be a text";
    QTest::newRow("permissions of an unknown device")
        << QByteArray(R"({"devices":[],"platform":{"accounts":[{"user":"u","password":"p","permissions":{"ghost":"001"}}]}})")
        << "no device \"ghost\"";
    // The passwords differ, which shows that the user name alone must be unique.
    QTest::newRow("platform account twice")
        << QByteArray(R"({"devices":[],"platform":{"accounts":[{"user":"u","password":"p"},{"user":"u","password":"q"}]}})")
        << "used twice";
}

void TestScenario::badScenario()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    Scenario s;
    // A marker value: if fromJson() filled the output before finding the fault, this text would be
    // lost and the last check would fail.
    s.fixtureDir = QStringLiteral("untouched");
    QString error;
    QVERIFY(!Scenario::fromJson(json, &s, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(s.fixtureDir, QStringLiteral("untouched")); // the output is left alone
}

void TestScenario::missingFile()
{
    Scenario s;
    QString error;
    QVERIFY(!Scenario::fromFile(QStringLiteral("/nonexistent/scenario.json"), &s, &error));
    QVERIFY2(error.contains(QLatin1String("/nonexistent/scenario.json")), qPrintable(error));
}

void TestScenario::fixturePathIsRelativeToFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("s.json")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"fixtures":"fx","devices":[]})");
    // Closing writes out the buffered text; without it fromFile() could find the file still empty.
    f.close();
    Scenario s;
    QString error;
    QVERIFY2(Scenario::fromFile(f.fileName(), &s, &error), qPrintable(error));
    // "fx" is joined to the folder of the scenario file, not to the working directory, so a
    // scenario finds its fixtures wherever the program is started.
    QCOMPARE(s.fixtureDir, dir.filePath(QStringLiteral("fx")));
}

QTEST_GUILESS_MAIN(TestScenario)
#include "tst_scenario.moc"
