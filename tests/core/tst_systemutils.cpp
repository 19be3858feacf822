/*
 * Tests the system helpers by their visible effects: return values, bytes written to a buffer,
 * files made, processes started or ended, and widget properties. The two conversions with many
 * edge cases run from tables, where a `_data` slot supplies the rows for the slot of the same
 * name. Tests that touch the disk work in a temporary folder of their own. The watchdog tests
 * start real child processes and wait for their effects, since these come later than the call that
 * starts them.
 */
#include "processes.h"
#include "systemutils.h"

#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class TestSystemUtils : public QObject
{
    Q_OBJECT

private slots:
    void hexToBytes_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("two bytes") << QByteArray("4142") << 256 << 0 << QByteArray("AB");
        // "41" gives A and "00" a zero byte, so the result read as text stops after A; the fifth
        // digit has no partner.
        QTest::newRow("zero ends the text") << QByteArray("41004") << 256 << 0 << QByteArray("A");
        QTest::newRow("upper and lower digits") << QByteArray("4a4B") << 256 << 0 << QByteArray("JK");
        QTest::newRow("odd digit ignored") << QByteArray("414") << 256 << 0 << QByteArray("A");
        // Three bytes of room hold two decoded bytes and the closing zero, so 43 is dropped and
        // the call still succeeds.
        QTest::newRow("cut to the buffer") << QByteArray("414243") << 3 << 0 << QByteArray("AB");
        // Cutting down to nothing is a success with empty text, unlike empty input below, which
        // fails with -1.
        QTest::newRow("room for the zero only") << QByteArray("41") << 1 << 0 << QByteArray("");
        QTest::newRow("empty") << QByteArray("") << 256 << -1 << QByteArray("");
        QTest::newRow("not hex") << QByteArray("41zz") << 256 << -1 << QByteArray("");
        QTest::newRow("no buffer room") << QByteArray("41") << 0 << -1 << QByteArray("");
    }
    void hexToBytes()
    {
        QFETCH(QByteArray, hex);
        QFETCH(int, size);
        QFETCH(int, result);
        QFETCH(QByteArray, text);
        char out[300];
        // The filler makes a missing terminator or a write too far visible. The largest size in
        // the table is 256, so `out[size]` stays inside the 300 bytes.
        memset(out, '#', sizeof out);
        // The `::` is needed because this slot has the same name and would hide the tested
        // function.
        QCOMPARE(::hexToBytes(hex.constData(), out, size), result);
        if (result == 0) {
            QCOMPARE(QByteArray(out), text);
            QCOMPARE(out[size], '#'); // nothing written past the buffer's size
        }
        QCOMPARE(::hexToBytes(nullptr, out, 256), -1);
    }

    void gbk()
    {
        QCOMPARE(toGbkHex(QStringLiteral("AB")), QStringLiteral("4142"));
        // The two Chinese characters take two bytes each (cda8, b5c0) and the digit stays the
        // single byte 31.
        QCOMPARE(toGbkHex(QString::fromUtf8("通道1")), QStringLiteral("cda8b5c031"));
        QCOMPARE(utf8ToGbk("中文/录像"), QByteArray("\xD6\xD0\xCE\xC4/\xC2\xBC\xCF\xF1"));
        QCOMPARE(utf8ToGbk(nullptr), QByteArray());
        // A GBK name sent back by an NVR decodes to the same bytes.
        char out[256];
        QCOMPARE(::hexToBytes(qPrintable(toGbkHex(QString::fromUtf8("通道1"))), out, 256), 0);
        // The literal is split because "\xC01" would be read as one hex escape that swallows the
        // digit.
        QCOMPARE(QByteArray(out), QByteArray("\xCD\xA8\xB5\xC0" "1"));
    }

    void buildDate_data()
    {
        QTest::addColumn<QByteArray>("compiler");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("august") << QByteArray("Aug 26 2024") << 32 << QByteArray("2024-08-26");
        // Compilers pad a one-digit day with a space, so two spaces stand before the 5 and the
        // result needs a zero there.
        QTest::newRow("single digit day") << QByteArray("Jan  5 2025") << 32 << QByteArray("2025-01-05");
        // Eleven bytes are the exact fit: ten characters and the closing zero.
        QTest::newRow("december") << QByteArray("Dec 31 1999") << 11 << QByteArray("1999-12-31");
        // Five bytes leave room for four characters, so only the year remains.
        QTest::newRow("short buffer") << QByteArray("Aug 26 2024") << 5 << QByteArray("2024");
        QTest::newRow("unknown month") << QByteArray("Xyz 26 2024") << 32 << QByteArray("Xyz 26 2024");
    }
    void buildDate()
    {
        QFETCH(QByteArray, compiler);
        QFETCH(int, length);
        QFETCH(QByteArray, text);
        char buffer[64];
        memset(buffer, '#', sizeof buffer);
        buildDateTextFrom(compiler.constData(), buffer, length);
        QCOMPARE(QByteArray(buffer), text);
        // The byte just behind the given length must keep its filler; the lengths in the table
        // stay below the 64 bytes of the buffer.
        QCOMPARE(buffer[length], '#');
    }

    void buildDateOfThisProgram()
    {
        char buffer[16];
        buildDateText(buffer, sizeof buffer);
        // The build day is not known to the test, so only the shape of the text is checked.
        QVERIFY2(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(QString::fromLatin1(buffer)).hasMatch(), buffer);
        buildDateText(nullptr, 10); // nothing happens
        buildDateText(buffer, 0);
    }

    void foldersAndSpace()
    {
        QTemporaryDir dir;
        const QByteArray nested = QFile::encodeName(dir.filePath("a/b/c"));
        QVERIFY(makePath(nested.constData()));
        QVERIFY(QFileInfo(dir.filePath("a/b/c")).isDir());
        QVERIFY(makePath(nested.constData())); // already there
        // A plain file in the middle of a path cannot hold a folder, which makes makePath fail
        // whatever rights the user has.
        QFile file(dir.filePath("plain"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!makePath(QFile::encodeName(dir.filePath("plain/sub")).constData()));
        QVERIFY(!makePath(nullptr));
        QVERIFY(!makePath(""));

        uint64_t gb = 12345;
        QVERIFY(diskFreeGB(dir.path(), gb));
        // The bound is 2^30 = 1073741824. A result left in bytes would pass it as soon as more
        // than 1 GiB is free.
        QVERIFY(gb < 1024ull * 1024 * 1024);
        QVERIFY(!diskFreeGB(dir.filePath("missing/folder"), gb));
    }

    void autoStartEntry()
    {
        QTemporaryDir dir;
        // Points the entry into the temporary folder, so the user's own autostart folder is not
        // touched. The "autostart" subfolder does not exist yet, and the test does not make it.
        setAutoStartFile(dir.filePath("autostart/pavolen.desktop"));
        setAutoStart();
        QFile f(dir.filePath("autostart/pavolen.desktop"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The quotes keep a program path with spaces together as one argument.
        QVERIFY(f.readAll().contains("Exec=\"" + QFile::encodeName(QCoreApplication::applicationFilePath()) + "\"\n"));
        f.close();
        deleteAutoStart();
        QVERIFY(!f.exists());
        setAutoStartFile(QString());
    }

    void watchdogIsStartedByAbsolutePath()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath("Wardex");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes down how it was called: its own path, the number of arguments and the
        // first one. It puts the file beside itself, found through `$0`.
        f.write("#!/bin/sh\necho \"$0|$#|$1\" > \"$(dirname \"$0\")/args.txt\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Started from any current folder, by its full path.
        const QString before = QDir::currentPath();
        // From the root folder a bare or relative script name would not be found.
        QDir::setCurrent(QDir::rootPath());
        QVERIFY(startWatchdog(dir.path(), QStringLiteral("Pavolen")));
        QDir::setCurrent(before);
        // The shell creates the file before echo fills it, so the wait is for a size above zero
        // and not for the file to exist.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir.filePath("args.txt")).size() > 0, 10000);
        QFile args(dir.filePath("args.txt"));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll().trimmed(), (script + "|1|Pavolen").toUtf8());

        QTemporaryDir empty;
        QVERIFY(!startWatchdog(empty.path(), QStringLiteral("Pavolen"))); // missing: a logged no-op
    }

    // Two installs, each with its "Wardex" (a copy of sleep): the watchdog
    // of one folder ends, the other's runs on, also when the folder is named
    // through a link.
    void killEndsTheWatchdogOfItsOwnFolderOnly()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("one") && QDir(dir.path()).mkpath("two"));
        QVERIFY(QFile::link(dir.filePath("one"), dir.filePath("link")));
        QCOMPARE(killWatchdogIn(dir.filePath("one")), qint64(0)); // none runs yet
        QList<QProcess *> watchdogs;
        for (const char *folder : {"one", "two"}) {
            const QString exe = dir.filePath(QString::fromLatin1(folder) + "/Wardex");
            QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), exe));
            auto *child = new QProcess(this);
            // Five minutes of sleep keep both processes alive well past the checks, so an early
            // end can only come from a kill.
            child->start(exe, {QStringLiteral("300")});
            QVERIFY(child->waitForStarted(5000));
            watchdogs << child;
        }
        QTRY_COMPARE_WITH_TIMEOUT(Processes::findByExecutable(dir.filePath("two/Wardex")),
                                  QList<qint64>{watchdogs[1]->processId()}, 5000);

        // The folder is given as the link, while the process was started through "one"; the
        // returned id shows that both were taken as the same folder.
        QCOMPARE(killWatchdogIn(dir.filePath("link")), watchdogs[0]->processId());
        QVERIFY(watchdogs[0]->waitForFinished(10000));
        QCOMPARE(watchdogs[1]->state(), QProcess::Running);
        // With its process ended, the folder counts as having none again, although the one in
        // "two" still runs.
        QCOMPARE(killWatchdogIn(dir.filePath("one")), qint64(0));
        watchdogs[1]->kill();
        QVERIFY(watchdogs[1]->waitForFinished(10000));
        qDeleteAll(watchdogs);
    }

    void screens()
    {
        QScreen *primary = QGuiApplication::primaryScreen();
        QVERIFY(primary);
        const QRect g = primary->geometry();
        QCOMPARE(screenIndexAt(g.center()), 0);
        QCOMPARE(screenIndexAt(g.topLeft()), 0);
        // QRect's bottomRight is the last pixel inside the rectangle, at left + width - 1 and top
        // + height - 1.
        QCOMPARE(screenIndexAt(g.bottomRight()), 0); // edges included
        QCOMPARE(screenIndexAt(g.bottomRight() + QPoint(1000, 1000)), -1);

        QWidget noWindow;
        moveToCursorScreen(&noWindow); // no native window yet: nothing happens
        // Asking for the window must not create it as a side effect.
        QVERIFY(!noWindow.windowHandle());
        QWidget shown;
        shown.show();
        QVERIFY(shown.windowHandle());
        moveToCursorScreen(&shown);
        QCOMPARE(shown.windowHandle()->screen(), primary);
        moveToCursorScreen(nullptr);
    }

    void labelStyle()
    {
        QLabel label;
        setLabelStyle(&label, QColor(Qt::red), 18);
        QCOMPARE(label.font().pixelSize(), 18);
        QCOMPARE(label.font().weight(), 75);
        // A colour set for the active group alone would be lost when the window loses focus or the
        // label is disabled.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(label.palette().color(group, QPalette::WindowText), QColor(Qt::red));
        setLabelStyle(nullptr, Qt::red, 12);
    }
};

// Widgets and screens need a GUI application object, which this main function creates before the
// slots run.
QTEST_MAIN(TestSystemUtils)
#include "tst_systemutils.moc"
