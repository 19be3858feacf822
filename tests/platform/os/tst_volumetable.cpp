// Drive letters from pavolen.ini: folders, types, free space and the
// mapping of "X:/..." paths.
#include "volumetable.h"

#include <QDir>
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

QTEST_GUILESS_MAIN(TestVolumeTable)
#include "tst_volumetable.moc"
