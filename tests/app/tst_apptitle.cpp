/*
 * Checks the scan that finds AppTitle in an ini file, alone and together with the key writer. Qt
 * Test runs each _data slot first, then the slot of the same name once per row, so the column
 * names and types must match the QFETCH lines. Each row works on a file in a temporary folder of
 * its own, so no row sees another's text.
 */
#include "apptitle.h"
#include "inifile.h"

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
        // No title found and an empty title both give an empty string; a caller cannot tell them
        // apart.
        QTest::newRow("other section only") << QByteArray("[OTHER]\nAppTitle=No\n[UI_CONFIG]\nInstall=false\n") << "";
        QTest::newRow("empty value") << QByteArray("[UI_CONFIG]\nAppTitle=\n") << "";
        QTest::newRow("later section ends it") << QByteArray("[UI_CONFIG]\nTestMode=0\n[X]\nAppTitle=No\n") << "";
        QTest::newRow("comment skipped") << QByteArray("[UI_CONFIG]\n;AppTitle=No\nAppTitle=Yes\n") << "Yes";
        QTest::newRow("cut to 259 bytes") << QByteArray("[UI_CONFIG]\nAppTitle=" + QByteArray(400, 'x') + "\n")
                                          << QString(259, QLatin1Char('x'));
        // 258 x's and a three-byte character make 261 bytes. A cut at 259 would keep only the
        // character's first byte, so that byte goes too and 258 remain.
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

    // The key writer (the store's, as it writes Install) and the start-up's
    // scan read lines alike: the title written is the title found. (Before,
    // the writer saw a byte-order mark on the first line only, so in files
    // pasted together it wrote a second title the scan never reached.)
    void titleWrittenIsTitleRead_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // Empty text means the file is never created, so writeIniKey has to make both the file and
        // the section.
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("replaced") << QByteArray("[UI_CONFIG]\r\nAppTitle=Old\r\nInstall=1\r\n");
        QTest::newRow("added to the section") << QByteArray("[UI_CONFIG]\nInstall=1\n[Settings]\nplatformPort=1\n");
        QTest::newRow("bom on a later section") << QByteArray("[Volumes]\nD=/d\n\xEF\xBB\xBF[UI_CONFIG]\nAppTitle=Old\n");
        // The blank also ends the hex escape: without it the A of AppTitle would be read as
        // another hex digit.
        QTest::newRow("bom on the key") << QByteArray("[UI_CONFIG]\n\xEF\xBB\xBF AppTitle=Old\n");
        QTest::newRow("second section") << QByteArray("[UI_CONFIG]\nInstall=0\n[UI_CONFIG]\nAppTitle=Old\n");
        // Read in pieces, the line's tail once passed for a section.
        QTest::newRow("line longer than a setting")
            << QByteArray("[UI_CONFIG]\nX=" + QByteArray(65533, 'x') + "[Other]\nAppTitle=Old\n");
    }
    void titleWrittenIsTitleRead()
    {
        QFETCH(QByteArray, ini);
        QTemporaryDir dir;
        const QString path = dir.filePath("pavolen.ini");
        if (!ini.isEmpty()) {
            // The inner scope closes the file, which flushes it, before writeIniKey opens the same
            // path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ini);
        }
        QVERIFY(writeIniKey(path, "UI_CONFIG", "AppTitle", "New"));
        QCOMPARE(readAppTitleFrom(path), QStringLiteral("New"));
    }

    void missingFileKeepsTheTitle()
    {
        QCOMPARE(readAppTitleFrom(QStringLiteral("/nonexistent/pavolen.ini")), QString());
        // Reading other files in the earlier tests must not have changed this title either.
        QCOMPARE(appTitle(), QStringLiteral("Pavolen"));
        QCOMPARE(executableFolder(), QCoreApplication::applicationDirPath());
    }
};

// Creates the QCoreApplication that applicationDirPath needs, without requiring a display.
QTEST_GUILESS_MAIN(TestAppTitle)
#include "tst_apptitle.moc"
