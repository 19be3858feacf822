// The widget-free rules of the network and system pages: the time-zone
// tables, the cloud ID shown, the scrambled cloud login and the painted QR
// code, checked module by module against libqrencode.
#include "cloudqrcode.h"
#include "timezonetables.h"

#include <QtTest>

#include <qrencode.h>

namespace {

// Reverses the scrambled login: the text, or a null string when its
// checksum does not match.
QString unscramble(const QString &scrambled)
{
    // A character's position in the alphabet is its six-bit value, so decoding is a lookup by
    // index.
    const QByteArray alphabet(cloudqr::kAlphabet);
    // Six checksum characters come first, then two per byte of the login. An empty login is
    // therefore six characters long: it passes here and skips the loop.
    if (scrambled.size() < 6 || scrambled.size() % 2)
        return QString();
    QByteArray login;
    for (int i = 0; 6 + 2 * i < scrambled.size(); ++i) {
        const int a = alphabet.indexOf(scrambled.at(6 + 2 * i).toLatin1());
        const int b = alphabet.indexOf(scrambled.at(7 + 2 * i).toLatin1());
        // The first character of a pair holds the byte's position modulo 16 above the byte's top
        // two bits. For byte 17 `a >> 2` must be 1, so a pair moved to another place is normally
        // refused before the checksum is looked at.
        if (a < 0 || b < 0 || (a >> 2) != (i & 15))
            return QString();
        // The mask changes with the position: 7 for byte 0, 36 for byte 1. A leading 'a' (97) is
        // stored as 97 ^ 7 = 102, that is 1 in the low bits of the first character and 38 in the
        // second; 64 + 38 = 102, and 102 ^ 7 gives 97 again.
        login += char(quint8(((a & 3) << 6) | b) ^ quint8((i * 29 + 7) & 0xFF));
    }
    // The hash runs over the decoded bytes and relies on the unsigned product wrapping at 32 bits.
    quint32 h = 2166136261u;
    for (const char c : login) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    // The 32 hash bits and the low four bits of the length make 36 bits, exactly six characters,
    // lowest bits first.
    const quint64 check = quint64(h) | (quint64(login.size() & 15) << 32);
    for (int j = 0; j < 6; ++j) {
        if (scrambled.at(j).toLatin1() != alphabet.at(int((check >> (6 * j)) & 63)))
            return QString();
    }
    return QString::fromUtf8(login);
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the table of rows that the
// slot of the same name without it then runs through, one call per row.
class TestNetworkRules : public QObject
{
    Q_OBJECT

private slots:
    void timeZoneTables();
    void timeZoneLookups_data();
    void timeZoneLookups();
    void shortCloudId_data();
    void shortCloudId();
    void scrambledLogin_data();
    void scrambledLogin();
    void qrModules();
};

void TestNetworkRules::timeZoneTables()
{
    QCOMPARE(timezones::rowCount(true), 34);
    QCOMPARE(timezones::rowCount(false), 26);
    for (const bool half : {true, false}) {
        // Starting at -1 lets the first row have the value 0.
        int previous = -1;
        for (int row = 0; row < timezones::rowCount(half); ++row) {
            const int value = timezones::valueOfRow(half, row);
            QVERIFY(value > previous);
            // The longer table also has quarter-hour zones, such as 1065 = 71 * 15, so only
            // multiples of 15 can be asked of it.
            QCOMPARE(value % (half ? 15 : 60), 0);
            QCOMPARE(timezones::rowOfValue(half, QString::number(value)), row);
            previous = value;
        }
        // One past the last row gives -1, and the text "-1" finds no row, so the marker for "none"
        // can't be mistaken for a zone.
        QCOMPARE(timezones::valueOfRow(half, timezones::rowCount(half)), -1);
        QCOMPARE(timezones::rowOfValue(half, QStringLiteral("-1")), -1);
    }
    QCOMPARE(QString::fromLatin1(timezones::table(false)[12].name), QStringLiteral("(GMT)Dublin, London, Lisbon, Casablanca"));
    QCOMPARE(QString::fromLatin1(timezones::table(false)[25].name), QStringLiteral("(GMT+13:00)Nukualofa, the Samoa Islands"));
}

void TestNetworkRules::timeZoneLookups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("halfHourRow");
    QTest::addColumn<int>("wholeHourRow");
    QTest::newRow("0") << "0" << 0 << 0;
    QTest::newRow("1500") << "1500" << 33 << 25;
    // Values are minutes counted from twelve hours behind GMT, so GMT itself is 720. Kathmandu, 5
    // h 45 min ahead, is 720 + 345 = 1065 and has no row among the whole hours.
    QTest::newRow("720") << "720" << 14 << 12;
    QTest::newRow("1200") << "1200" << 27 << 20;
    QTest::newRow("1065 Kathmandu") << "1065" << 23 << -1;
    QTest::newRow("1050") << "1050" << 22 << -1;
    // The lookup compares text, not numbers: this and the next two rows would all parse as 720 and
    // still must find nothing.
    QTest::newRow("0720") << "0720" << -1 << -1;
    QTest::newRow("+720") << "+720" << -1 << -1;
    QTest::newRow("720.0") << "720.0" << -1 << -1;
    QTest::newRow("empty") << "" << -1 << -1;
}

void TestNetworkRules::timeZoneLookups()
{
    QFETCH(QString, text);
    QFETCH(int, halfHourRow);
    QFETCH(int, wholeHourRow);
    QCOMPARE(timezones::rowOfValue(true, text), halfHourRow);
    QCOMPARE(timezones::rowOfValue(false, text), wholeHourRow);
}

void TestNetworkRules::shortCloudId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shown");
    const QString suffix = QStringLiteral(".cloud.pavolen.test");
    QTest::newRow("with suffix") << "HX4F2A" + suffix << "HX4F2A";
    QTest::newRow("suffix twice") << "HX" + suffix + suffix << "HX";
    // An ID that is nothing but the suffix stays whole, so the ID shown isn't blank.
    QTest::newRow("suffix alone") << suffix << suffix;
    QTest::newRow("without suffix") << "HX4F2A" << "HX4F2A";
    QTest::newRow("other case") << "HX.CLOUD.PAVOLEN.TEST" << "HX.CLOUD.PAVOLEN.TEST";
    QTest::newRow("empty") << "" << "";
}

void TestNetworkRules::shortCloudId()
{
    QFETCH(QString, id);
    QFETCH(QString, shown);
    QCOMPARE(cloudqr::shortCloudId(id, QStringLiteral(".cloud.pavolen.test")), shown);
}

void TestNetworkRules::scrambledLogin_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("login");
    QTest::newRow("password") << "HX4F2A.cloud.pavolen.test" << "Cloud1234" << "admin:Cloud1234@HX4F2A.cloud.pavolen.test";
    QTest::newRow("no password") << "HX4F2A" << "" << "admin:@HX4F2A";
    // The whole login is cut to 511 characters: "admin:p1@" takes 9, which leaves 502 of the 600.
    QTest::newRow("long id is cut") << QString(600, QLatin1Char('x')) << "p1" << "admin:p1@" + QString(502, QLatin1Char('x'));
}

void TestNetworkRules::scrambledLogin()
{
    QFETCH(QString, id);
    QFETCH(QString, password);
    QFETCH(QString, login);
    QString out;
    const int length = cloudqr::scrambleCloudLogin(id, QStringLiteral("admin"), password, &out);
    // The scrambled length counts bytes; login.size() can stand in for it because the logins in
    // these rows are plain ASCII.
    QCOMPARE(length, 6 + 2 * login.size());
    QCOMPARE(out.size(), length);
    for (const QChar c : out)
        QVERIFY(QByteArray(cloudqr::kAlphabet).contains(c.toLatin1()));
    QCOMPARE(unscramble(out), login);
    // One changed character changes the checksum.
    QString tampered = out;
    // Character 7 is the second of the first pair and carries no position bits, so the pair still
    // decodes and only the checksum can expose the change. Choosing between two letters makes sure
    // the character really differs.
    tampered[7] = tampered.at(7) == QLatin1Char('m') ? QLatin1Char('w') : QLatin1Char('m');
    QVERIFY(unscramble(tampered) != login);
}

void TestNetworkRules::qrModules()
{
    // A short text is a version 2 symbol of 25 modules: 6 x 6 pixels each in 150 x 150.
    const QImage small = cloudqr::paintQrCode("HX", 150, 150);
    QCOMPARE(small.size(), QSize(150, 150));
    // No quiet border is painted, so module 0 starts at pixel 0, and pixel 41 is the last one of
    // module 6 (36 to 41).
    for (const int x : {0, 41})
        QCOMPARE(small.pixelColor(x, 3), QColor(Qt::black));    // finder, modules 0 and 6
    QCOMPARE(small.pixelColor(43, 3), QColor(Qt::white));        // module 7: the finder's separator

    // The app address, module by module as libqrencode encodes it.
    QString scrambled;
    cloudqr::scrambleCloudLogin(QStringLiteral("HX4F2A"), QStringLiteral("admin"), QStringLiteral("Cloud1234"),
                                &scrambled);
    const QString address = cloudqr::appAddress(scrambled);
    QVERIFY(address.startsWith("http://127.0.0.1/client/goappurl.php?pkgname=com.pavolen.mobile&g_f=991653&q.php?s="));
    const QImage image = cloudqr::paintQrCode(address.toUtf8(), 150, 150);
    QRcode *code = QRcode_encodeString(address.toUtf8().constData(), 2, QR_ECLEVEL_Q, QR_MODE_8, 1);
    QVERIFY(code);
    const int n = code->width;
    // More than the 25 modules of version 2 shows that the address made the symbol grow beyond the
    // smallest version asked for.
    QVERIFY(n > 25);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // libqrencode stores one byte per module, row by row; only the lowest bit tells dark
            // from light, the others describe the module's role.
            const bool dark = code->data[i * n + j] & 1;
            // Sampling at the module's centre keeps clear of rounded edges where modules aren't
            // whole pixels wide. With n = 57 a module is 2.63 pixels, and the centre of module 1
            // falls on pixel 3.
            const QColor pixel = image.pixelColor(int((j + 0.5) * 150 / n), int((i + 0.5) * 150 / n));
            QCOMPARE(pixel, QColor(dark ? Qt::black : Qt::white));
        }
    }
    QRcode_free(code);
}

QTEST_MAIN(TestNetworkRules)
#include "tst_networkrules.moc"
