#include "apptitle.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAppTitle : public QObject
{
    Q_OBJECT

private slots:
    void fromIni_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << QByteArray("[UI_CONFIG]\nAppTitle=Site Viewer\n") << "Site Viewer";
        QTest::newRow("names ignore case, blanks trimmed")
            << QByteArray("[ui_config]\r\n  apptitle =  Yard 2  \r\n") << "Yard 2";
        QTest::newRow("quotes dropped") << QByteArray("[UI_CONFIG]\nAppTitle=\"A, B\"\n") << "A, B";
        QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF[UI_CONFIG]\nAppTitle=\xE7\x9B\x91\xE6\x8E\xA7\n")
                                        << QString::fromUtf8("监控");
        QTest::newRow("other section only") << QByteArray("[OTHER]\nAppTitle=No\n[UI_CONFIG]\nInstall=false\n") << "";
        QTest::newRow("empty value") << QByteArray("[UI_CONFIG]\nAppTitle=\n") << "";
        QTest::newRow("later section ends it") << QByteArray("[UI_CONFIG]\nTestMode=0\n[X]\nAppTitle=No\n") << "";
        QTest::newRow("comment skipped") << QByteArray("[UI_CONFIG]\n;AppTitle=No\nAppTitle=Yes\n") << "Yes";
        QTest::newRow("cut to 259 bytes") << QByteArray("[UI_CONFIG]\nAppTitle=" + QByteArray(400, 'x') + "\n")
                                          << QString(259, QLatin1Char('x'));
        QTest::newRow("cut never splits a character")
            << QByteArray("[UI_CONFIG]\nAppTitle=" + QByteArray(258, 'x') + "\xE7\x9B\x91\n")
            << QString(258, QLatin1Char('x'));
    }
    void fromIni()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, title);
        QTemporaryDir dir;
        QFile f(dir.filePath("pavolen.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        QCOMPARE(readAppTitleFrom(f.fileName()), title);
    }

    void missingFileKeepsTheTitle()
    {
        QCOMPARE(readAppTitleFrom(QStringLiteral("/nonexistent/pavolen.ini")), QString());
        QCOMPARE(appTitle(), QStringLiteral("Pavolen"));
        QCOMPARE(executableFolder(), QCoreApplication::applicationDirPath());
    }
};

QTEST_GUILESS_MAIN(TestAppTitle)
#include "tst_apptitle.moc"
