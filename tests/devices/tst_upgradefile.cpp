// Which firmware package may go to which device: the "FIRMWARE88" header
// reader, the two matchers on real files, the version order of a folder's
// packages and the folder scan.
#include "devinfo.h"
#include "firmwarefileheader.h"
#include "fmwbuilder.h"
#include "upgradefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace upgradefile;

class TestUpgradeFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void headerReader_data();
    void headerReader();
    void firmware88Match_data();
    void firmware88Match();
    void packageMatch_data();
    void packageMatch();
    void unreadableFiles();
    void checkerVerifiesEachPackageOnce();
    void versionOrder_data();
    void versionOrder();
    void folderScanKeepsNewest();
    void driveRoots();

private:
    // Writes the bytes below m_dir, creating missing folders, and returns the full path, or an
    // empty string if the file cannot be opened. An existing file of that name is overwritten.
    QString write(const QString &name, const std::vector<uint8_t> &bytes);
    // One directory serves the whole run: files of earlier tests and rows stay in it until the
    // test object is destroyed. Tests that need a known set of files use a folder of their own.
    QTemporaryDir m_dir;
};

namespace {

// A camera record with these identity and version texts.
struct Camera
{
    // The copies stop one byte short of each field, so a text that is too long is cut and leaves
    // room for the terminator.
    explicit Camera(const char *fileSystemId, const char *model = "IPC-V5.2")
    {
        d.kind = DeviceKindIpc;
        std::strncpy(d.fileSystemId, fileSystemId, sizeof d.fileSystemId - 1);
        std::strncpy(d.model, model, sizeof d.model - 1);
    }
    // Lets a test write &d where a matcher expects a device record. The pointer leads into this
    // object, so it is valid only as long as the Camera lives.
    const DRV_DEV_INFO *operator&() const { return &d; }
    DRV_DEV_INFO d;
};

std::vector<uint8_t> bytesOf(const std::string &s)
{
    // The length comes from the string and not from a terminator, so zero bytes inside it are
    // kept; the cut package in unreadableFiles() needs that.
    return std::vector<uint8_t>(s.begin(), s.end());
}

} // namespace

void TestUpgradeFile::init()
{
    QVERIFY(m_dir.isValid());
}

QString TestUpgradeFile::write(const QString &name, const std::vector<uint8_t> &bytes)
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    // f is closed and flushed as it goes out of scope, so the caller gets the path of a complete
    // file.
    return path;
}

void TestUpgradeFile::headerReader_data()
{
    QTest::addColumn<int>("damage");  // 0 none, 1 CRC byte, 2 magic (resealed), 3 part size (resealed),
                                      // 4 short buffer, 5 negative part size (resealed)
    QTest::addColumn<int>("expected");
    QTest::newRow("valid") << 0 << 0;
    QTest::newRow("crc flip") << 1 << -1;
    QTest::newRow("magic") << 2 << -1;
    QTest::newRow("sizes disagree") << 3 << -1;
    QTest::newRow("buffer shorter than the header") << 4 << -1;
    QTest::newRow("negative part size") << 5 << -1;
}

void TestUpgradeFile::headerReader()
{
    QFETCH(int, damage);
    QFETCH(int, expected);
    std::vector<uint8_t> b = fmwtest::buildFirmware88("HX_B_C", {std::string(100, 'a'), std::string(50, 'b')});
    // Case 1 leaves the checksum as it was, so the checksum has to catch the flip. The other
    // damaged headers are resealed: their checksum is right again and only the changed field can
    // cause the refusal. Damage 4 changes no byte and works through the length below.
    switch (damage) {
    case 1: b[300] ^= 0x01; break;
    case 2: b[0] = 'X'; fmwtest::resealFirmware88(b); break;
    // The parts have 100 and 50 bytes, so 51 agrees with neither of them.
    case 3: fmwtest::putU32(b, 292, 51); fmwtest::resealFirmware88(b); break;
    // Read as a signed 32-bit number, 0xFFFFFFF0 is -16.
    case 5: fmwtest::putU32(b, 24, 0xFFFFFFF0u); fmwtest::resealFirmware88(b); break;
    default: break;
    }
    const int length = damage == 4 ? int(fmwtest::kF88HeaderSize) - 1 : int(b.size());
    // The sizes start at -5, a value no result has, so a reader that leaves one of the checked
    // outputs unwritten is noticed. After a refusal, s3 is still expected to be 0.
    int32_t s1 = -5, s2 = -5, s3 = -5;
    FirmwareFileHeader header;
    QCOMPARE(readFirmwareFileHeader(b.data(), length, int64_t(b.size()), &s1, &s2, &s3, &header), expected);
    if (expected == 0) {
        QCOMPARE(s1, 100);
        QCOMPARE(s2, 50);
        QCOMPARE(s3, 0);
        int n = 0;
        const char *text = header.targetText(&n);
        // The text is compared by the returned length, so the test does not rely on a terminator
        // after it.
        QCOMPARE(QByteArray(text, n), QByteArray("HX_B_C"));
        // A file-size field unlike the given total is logged, not refused.
        QCOMPARE(readFirmwareFileHeader(b.data(), int(b.size()), 8192, &s1, &s2, &s3, &header), 0);
    } else {
        QCOMPARE(s3, 0);
    }
}

void TestUpgradeFile::firmware88Match_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("fileSystemId");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("damage");  // 0 none, 1 header CRC, 2 file shorter than its size field
    QTest::addColumn<int>("expected");
    // The identity decides when the device has one: 1 for found in the target text, 0 for not
    // found. Without an identity the model decides, with 1 or 2. Damage gives -3, even where the
    // identity would match.
    QTest::newRow("identity in text") << QByteArray("pkg for A_B_C and D") << QByteArray("A_B_C") << QByteArray() << 0 << 1;
    // The device says A_B and the file A_LITEOS_B; the extra LITEOS field must not prevent the
    // match.
    QTest::newRow("liteos identity") << QByteArray("A_LITEOS_B") << QByteArray("A_B") << QByteArray() << 0 << 1;
    QTest::newRow("other identity") << QByteArray("Z_Q") << QByteArray("A_B") << QByteArray() << 0 << 0;
    // The prefix is the part of the model before '-': IPC9-V1.0 gives IPC9, which occurs in the
    // text.
    QTest::newRow("model prefix") << QByteArray("for IPC9 cams") << QByteArray() << QByteArray("IPC9-V1.0") << 0 << 1;
    QTest::newRow("other model") << QByteArray("for NVR cams") << QByteArray() << QByteArray("IPC9-V1.0") << 0 << 2;
    QTest::newRow("empty text") << QByteArray() << QByteArray() << QByteArray("IPC9-V1.0") << 0 << 2;
    // A model without '-' gives no prefix: it must not match every file.
    QTest::newRow("no model prefix") << QByteArray("anything") << QByteArray() << QByteArray("IPC9") << 0 << 2;
    QTest::newRow("bad header crc") << QByteArray("A_B_C") << QByteArray("A_B_C") << QByteArray() << 1 << -3;
    QTest::newRow("truncated file") << QByteArray("A_B_C") << QByteArray("A_B_C") << QByteArray() << 2 << -3;
}

void TestUpgradeFile::firmware88Match()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, fileSystemId);
    QFETCH(QByteArray, model);
    QFETCH(int, damage);
    QFETCH(int, expected);
    std::vector<uint8_t> b = fmwtest::buildFirmware88(target.toStdString());
    // The header is not resealed, so the flipped bit alone must be enough for the refusal.
    if (damage == 1)
        b[296] ^= 0x20;
    // The header stays intact and its checksum valid; only the size it states no longer agrees
    // with the file, which is ten bytes shorter.
    if (damage == 2)
        b.resize(b.size() - 10);
    const QString path = write(QStringLiteral("f88.bin"), b);
    // Both texts are passed explicitly, so an empty model in a row stays empty and does not become
    // the default "IPC-V5.2".
    const Camera d(fileSystemId.constData(), model.constData());
    QCOMPARE(IsUpgradeFile(&d, path.toLocal8Bit()), expected);
    Checker checker;
    // The checker gets only device and path and must reach the same verdict as the matcher called
    // directly. For that it has to tell the two package formats apart by itself.
    QCOMPARE(checker.check(&d, path.toLocal8Bit()), expected);
}

void TestUpgradeFile::packageMatch_data()
{
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QByteArray>("identityText");
    QTest::addColumn<QByteArray>("fileSystemId");
    // Negative values select a case and are not offsets: -2 flips the first byte of the identity
    // text, -3 the tenth byte from the end of the file.
    QTest::addColumn<int>("flip");  // byte offset flipped after building, -1 none
    QTest::addColumn<int>("expected");
    // Only the middle field has to agree: A_B_C and X_B_Y share B and match although both outer
    // fields differ.
    QTest::newRow("A_B_C vs X_B_Y") << QByteArray(FMW_MAGIC_FIRMWARE) << QByteArray("X_B_Y") << QByteArray("A_B_C") << -1 << 1;
    // LITEOS is skipped when the fields are compared, so B of A_B meets the B that follows it.
    QTest::newRow("A_B vs X_LITEOS_B_Y") << QByteArray(FMW_MAGIC_FIRMWARE) << QByteArray("X_LITEOS_B_Y") << QByteArray("A_B") << -1 << 1;
    QTest::newRow("algorithm package") << QByteArray(FMW_MAGIC_ALGORITHM) << QByteArray("X_B_Y") << QByteArray("A_B_C") << -1 << 1;
    QTest::newRow("other identity") << QByteArray(FMW_MAGIC_FIRMWARE) << QByteArray("X_Q_Y") << QByteArray("A_B_C") << -1 << -8;
    // A missing identity on either side gives -7, distinct from -8, where both are present but
    // differ.
    QTest::newRow("device without identity") << QByteArray(FMW_MAGIC_FIRMWARE) << QByteArray("X_B_Y") << QByteArray() << -1 << -7;
    QTest::newRow("package without identity") << QByteArray(FMW_MAGIC_FIRMWARE) << QByteArray() << QByteArray("A_B_C") << -1 << -7;
    // A flipped byte anywhere fails the package library's checks.
    QTest::newRow("text byte flipped") << QByteArray(FMW_MAGIC_FIRMWARE) << QByteArray("X_B_Y") << QByteArray("A_B_C") << -2 << -3;
    QTest::newRow("image byte flipped") << QByteArray(FMW_MAGIC_FIRMWARE) << QByteArray("X_B_Y") << QByteArray("A_B_C") << -3 << -3;
    QTest::newRow("algorithm flipped") << QByteArray(FMW_MAGIC_ALGORITHM) << QByteArray("X_B_Y") << QByteArray("A_B_C") << -3 << -3;
}

void TestUpgradeFile::packageMatch()
{
    QFETCH(QByteArray, magic);
    QFETCH(QByteArray, identityText);
    QFETCH(QByteArray, fileSystemId);
    QFETCH(int, flip);
    QFETCH(int, expected);
    fmwtest::Package p = fmwtest::cameraPackage();
    p.magic = magic.toStdString();
    if (magic == FMW_MAGIC_ALGORITHM)
        p.type = 8;
    // The text is replaced before the package is built, so the checksums cover it. A row without a
    // flip is thus a valid package and its verdict depends on the identity alone.
    for (auto &t : p.texts) {
        if (t.first == FMW_TAG_IDENTITY)
            t.second = identityText.toStdString();
    }
    std::vector<uint8_t> b = fmwtest::build(p);
    if (flip == -2) {
        // the identity text's first byte
        const auto at = std::search(b.begin(), b.end(), identityText.begin(), identityText.end());
        // The flip needs the text to stand in the built file as it is; this check fails the row if
        // it does not, instead of leaving the package undamaged.
        QVERIFY(at != b.end());
        *at ^= 0x01;
    } else if (flip == -3) {
        b[b.size() - 10] ^= 0x01;
    }
    const QString path = write(QStringLiteral("pkg.bin"), b);
    const Camera d(fileSystemId.constData());
    QCOMPARE(ChaeckNewFirmwareFile(&d, path.toLocal8Bit()), expected);
    Checker checker;
    QCOMPARE(checker.check(&d, path.toLocal8Bit()), expected);
}

void TestUpgradeFile::unreadableFiles()
{
    const Camera d("A_B_C");
    // One checker handles all these files, so the verdict on one path must not carry over to the
    // next.
    Checker checker;
    QCOMPARE(checker.check(nullptr, "x"), int(NoDeviceOrPath));
    QCOMPARE(checker.check(&d, QByteArray()), int(NoDeviceOrPath));
    QCOMPARE(checker.check(&d, m_dir.filePath("missing.bin").toLocal8Bit()), int(CannotOpen));
    // A folder exists as a path but cannot be read as a package, so it gets the same verdict as a
    // missing file.
    QCOMPARE(checker.check(&d, m_dir.path().toLocal8Bit()), int(CannotOpen));
    QCOMPARE(checker.check(&d, write("short.bin", bytesOf("HRXFM")).toLocal8Bit()), int(BadPackage));
    QCOMPARE(checker.check(&d, write("empty.bin", {}).toLocal8Bit()), int(BadPackage));
    // Package magic on a file too short for its header.
    QCOMPARE(checker.check(&d, write("cut.bin", bytesOf("HRXFMW22" + std::string(100, '\0'))).toLocal8Bit()),
             int(BadPackage));
    // The file has no package magic but is not short like the ones above, so it is judged by its
    // header and gets a different verdict.
    QCOMPARE(checker.check(&d, write("junk.bin", bytesOf(std::string(5000, 'j'))).toLocal8Bit()), int(DamagedHeader));
}

void TestUpgradeFile::checkerVerifiesEachPackageOnce()
{
    const QString path = write(QStringLiteral("once.bin"), fmwtest::build(fmwtest::cameraPackage()));
    const Camera a("A_B_C");
    // The middle field is Q where the package has B, so this device gets -8 from an intact
    // package.
    const Camera other("A_Q_C");
    Checker checker;
    QCOMPARE(checker.check(&a, path.toLocal8Bit()), 1);
    // Damaging the file now does not change this action's verdict: the
    // package was verified once and is matched against each device.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Overwriting the last byte keeps the length, so only a check of the content can notice the
    // change.
    f.seek(f.size() - 1);
    f.write("!");
    f.close();
    // -8 and not -3 shows that the identity was compared without verifying the file again. The
    // stored result belongs to the checker object, so the new one below reads the damaged file and
    // reports -3.
    QCOMPARE(checker.check(&other, path.toLocal8Bit()), -8);
    QCOMPARE(checker.check(&a, path.toLocal8Bit()), 1);
    Checker fresh;
    QCOMPARE(fresh.check(&a, path.toLocal8Bit()), -3);
}

void TestUpgradeFile::versionOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    // Version parts are compared as numbers: 10 is greater than 2, although "10" sorts before "2"
    // as text.
    QTest::newRow("newer minor") << "/d/x_A_V1.10.0.0.bin" << "/d/x_A_V1.2.0.0.bin" << 1;
    QTest::newRow("older") << "/d/x_A_V1.2.0.0.bin" << "/d/x_A_V1.10.0.0.bin" << -1;
    // Missing parts count as 0, so V2.0 equals V2.0.0.0. The first field, y against x, plays no
    // role; only the kind in the second field must agree.
    QTest::newRow("equal") << "/d/y_A_V2.0.bin" << "/d/x_A_V2.0.0.0.bin" << 0;
    // -2 means that the two cannot be ordered. It must be kept apart from -1, or a package of
    // another kind would pass for an older one.
    QTest::newRow("other kind") << "/d/x_A_V1.2.bin" << "/d/x_B_V1.3.bin" << -2;
    QTest::newRow("too few fields") << "/d/ab.bin" << "/d/x_A_V1.bin" << -2;
    QTest::newRow("unparsable version") << "/d/x_A_Vbeta.bin" << "/d/x_A_V1.bin" << -2;
    QTest::newRow("empty kind") << "/d/x__V1.bin" << "/d/y__V2.bin" << -2;
    // A '_' in the folder does not shift the fields.
    QTest::newRow("folder with underscore") << "/my_dir/x_A_V3.bin" << "/my_dir/x_A_V2.bin" << 1;
    QTest::newRow("empty") << "" << "/d/x_A_V1.bin" << -2;
}

void TestUpgradeFile::versionOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(compareFirmwareVersion(a, b), expected);
}

void TestUpgradeFile::folderScanKeepsNewest()
{
    const std::vector<uint8_t> any = bytesOf("pkg");
    // The folder has two versions of kind A, so one of them must go. UPPER_A_V9.BIN would be the
    // newest of kind A if it were collected; as V1.10 is expected to remain, the suffix has to be
    // matched in lower case only.
    for (const char *name : {"x_A_V1.2.0.0.bin", "x_A_V1.10.0.0.bin", "x_B_V1.0.bin", "ab.bin", "UPPER_A_V9.BIN",
                             "sub/x_C_V1.0.bin"})
        write(QStringLiteral("scan/") + QLatin1String(name), any);
    const QString scan = m_dir.filePath("scan");
    // A folder whose name ends in .bin must not be taken for a package.
    QVERIFY(QDir(scan).mkpath("dir.bin"));
    // A link back to the folder itself must not loop.
    QVERIFY(QFile::link(scan, scan + "/sub/loop"));

    QStringList files = collectFirmwareFiles(scan);
    // Works on the list in place and drops a file only when a newer one of its kind is present.
    // ab.bin has no kind or version, cannot be ordered against the others and therefore stays.
    keepNewest(files);
    QStringList names;
    for (const QString &f : files)
        names << QDir(scan).relativeFilePath(f);
    // Sorted so that the order in which the folders are read does not matter.
    names.sort();
    QCOMPARE(names, QStringList({"ab.bin", "sub/x_C_V1.0.bin", "x_A_V1.10.0.0.bin", "x_B_V1.0.bin"}));
}

void TestUpgradeFile::driveRoots()
{
    QVERIFY(isDriveRoot(QStringLiteral("/")));
    // The path has to be resolved before it is compared: /tmp/.. is the root under another name.
    QVERIFY(isDriveRoot(QStringLiteral("/tmp/..")));
    // A path that does not exist must give false and not pass for a root.
    QVERIFY(!isDriveRoot(m_dir.path() + "/sub-that-is-missing"));
    QDir().mkpath(m_dir.filePath("plain"));
    QVERIFY(!isDriveRoot(m_dir.filePath("plain")));
}

// These tests need a core application but no windows, so they also run without a display.
QTEST_GUILESS_MAIN(TestUpgradeFile)
#include "tst_upgradefile.moc"
