// Drive letters from pavolen.ini: folders, types, free space and the
// mapping of "X:/..." paths.
#include "volumetable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestVolumeTable : public QObject
{
    Q_OBJECT

private slots:
    void readsTheIniFile();
    void defaultsToDUnderTheDataFolder();
    void mapsPaths_data();
    void mapsPaths();
    void unreadableIniMapsNothing_data();
    void unreadableIniMapsNothing();
    void unmountedDriveIsGone();
};

void TestVolumeTable::readsTheIniFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath("d")));
    const QString ini = dir.filePath("pavolen.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        s.beginGroup("Volumes");
        s.setValue("D", dir.filePath("d"));
        s.setValue("e", dir.filePath("missing"));
        s.setValue("E_Type", "Removable");
        s.setValue("DD", "/ignored");
        s.setValue("1", "/ignored");
        s.setValue("F", "");
        s.endGroup();
    }
    VolumeTable::load(ini);
    const VolumeTable &t = VolumeTable::instance();
    QCOMPARE(t.letters(), (QList<QChar>{'D', 'E'}));
    QCOMPARE(t.folder('d'), dir.filePath("d"));
    QVERIFY(t.exists('D'));
    QVERIFY(!t.exists('E'));   // mapped, but its folder is missing
    QVERIFY(!t.exists('C'));
    QVERIFY(t.isFixed('D'));
    QVERIFY(!t.isFixed('E'));
    QVERIFY(!t.isFixed('Z'));
    quint64 bytes = 0;
    QVERIFY(t.freeBytes('D', &bytes));
    QVERIFY(bytes > 0);
    QVERIFY(!t.freeBytes('E', &bytes));
    QVERIFY(!t.freeBytes('Q', &bytes));
}

void TestVolumeTable::defaultsToDUnderTheDataFolder()
{
    QTemporaryDir dir;
    QSettings s(dir.filePath("empty.ini"), QSettings::IniFormat);
    const VolumeTable t = VolumeTable::fromSettings(s, dir.path());
    QCOMPARE(t.letters(), QList<QChar>{'D'});
    QCOMPARE(t.folder('D'), dir.filePath("D"));
    QVERIFY(t.isFixed('D'));
}

void TestVolumeTable::mapsPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("local");
    QTest::newRow("forward slashes") << "D:/record/cam/20261217" << "/srv/d/record/cam/20261217";
    QTest::newRow("backslashes") << "d:\\record\\x.mp4" << "/srv/d/record/x.mp4";
    QTest::newRow("the root") << "D:/" << "/srv/d";
    QTest::newRow("dot-dot stays inside") << "D:/../../etc/passwd" << "/srv/d/etc/passwd";
    QTest::newRow("unmapped letter") << "K:/record" << "";
    QTest::newRow("no letter") << "/tmp/x" << "/tmp/x";
}

void TestVolumeTable::mapsPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, local);
    VolumeTable t;
    t.setVolume('D', "/srv/d/");
    QCOMPARE(t.toLocal(path), local);
}

void TestVolumeTable::unreadableIniMapsNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: a folder stands in the file's place
    QTest::addColumn<int>("state");
    QByteArray noise(1024, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 256);
    QTest::newRow("random bytes") << noise << int(IniFile::State::NotText);
    QTest::newRow("a folder") << QByteArray() << int(IniFile::State::NotAFile);
    QTest::newRow("section header left open")
        << QByteArray("[Volumes\nD=/srv/d\n") << int(IniFile::State::NotText);
    QTest::newRow("UTF-16 text") << QByteArray("[\0V\0o\0l\0]\0", 10) << int(IniFile::State::NotText);
}

// A settings file that cannot be read maps no letter, not even the default
// D beside the program: a scheme for D must record nowhere rather than on
// the program's disk. The file itself is left as it was.
void TestVolumeTable::unreadableIniMapsNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, state);
    QTemporaryDir dir;
    const QString ini = dir.filePath("pavolen.ini");
    if (bytes.isEmpty()) {
        QVERIFY(QDir().mkpath(ini));
    } else {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    VolumeTable::load(ini, dir.path());
    QCOMPARE(int(VolumeTable::settingsState()), state);
    QCOMPARE(VolumeTable::settingsPath(), ini);
    QVERIFY(VolumeTable::instance().letters().isEmpty());
    QCOMPARE(VolumeTable::instance().toLocal("D:/record"), QString());
    QVERIFY(!QFileInfo::exists(dir.filePath("D")));
    if (!bytes.isEmpty()) {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }

    // A readable file (or none) maps again.
    QVERIFY(bytes.isEmpty() ? QDir(ini).removeRecursively() : QFile::remove(ini));
    VolumeTable::load(ini, dir.path());
    QCOMPARE(int(VolumeTable::settingsState()), int(IniFile::State::Readable));
    QCOMPARE(VolumeTable::instance().letters(), QList<QChar>{'D'});
}

// A drive seen mounted is the drive only while it stays mounted: the empty
// folder an unmount leaves behind is gone, not a volume with free space.
void TestVolumeTable::unmountedDriveIsGone()
{
    QTemporaryDir dir;
    const QString drive = dir.filePath("usb");
    QVERIFY(QDir().mkpath(drive));
    bool mounted = true;
    VolumeTable::setMountProbe([&](const QString &folder) { return folder == drive && mounted; });
    VolumeTable t;
    t.setVolume('E', drive, false);
    t.setVolume('D', dir.filePath("plain"));
    QVERIFY(QDir().mkpath(dir.filePath("plain")));
    quint64 bytes = 0;
    QVERIFY(t.exists('E'));
    QVERIFY(t.isPresentPath("E:\\"));
    QVERIFY(t.freeBytes('E', &bytes));
    mounted = false;
    QVERIFY(!t.exists('E'));
    QVERIFY(!t.isPresentPath("E:/record"));
    QVERIFY(!t.freeBytes('E', &bytes));
    // A folder that never was a mount point stays a volume.
    QVERIFY(t.exists('D'));
    mounted = true;
    QVERIFY(t.exists('E'));
    // A drive whose folder went away is gone as well.
    QVERIFY(QDir(drive).removeRecursively());
    QVERIFY(!t.exists('E'));
    VolumeTable::setMountProbe(nullptr);
}

QTEST_GUILESS_MAIN(TestVolumeTable)
#include "tst_volumetable.moc"
