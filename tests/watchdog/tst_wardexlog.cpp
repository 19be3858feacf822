/*
 * Checks how Wardex builds and writes its log lines and how it reads its three wait times from
 * text. formatLogLine is called with a fixed time, so its result can be compared byte for byte;
 * logCrash stamps its lines itself, so only their ends and the cut length are compared.
 * parseTimings must take a text whole or refuse it whole, leaving the defaults of Timings.
 */
#include "wardexdaemon.h"
#include "wardexlog.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestWardexLog : public QObject
{
    Q_OBJECT

private slots:
    void lineIsStampedAndCut_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("four-digit year") << QByteArray("Wardex First restartProcess!\n")
                                         << QByteArray("2026/03/07 09:05:01 Wardex First restartProcess!\n");
        QTest::newRow("stamp alone") << QByteArray("\n") << QByteArray("2026/03/07 09:05:01 \n");
        // 20 characters of stamp leave 179 for the message.
        QTest::newRow("cut at 199") << QByteArray(300, 'm') << "2026/03/07 09:05:01 " + QByteArray(179, 'm');
    }
    void lineIsStampedAndCut()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, line);
        std::tm time{};
        // std::tm counts years from 1900 and months from 0, so 126 and 2 give 2026/03.
        time.tm_year = 126;
        time.tm_mon = 2;
        time.tm_mday = 7;
        time.tm_hour = 9;
        time.tm_min = 5;
        time.tm_sec = 1;
        QCOMPARE(QByteArray::fromStdString(wardex::formatLogLine(time, message.constData())), line);
    }

    void fileGetsLevelZeroLinesWithCrLf()
    {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        // logCrash writes Wcrash.txt into the current folder, so the test moves into its own and
        // moves back before a failing check can end it early.
        QVERIFY(QDir::setCurrent(dir.path()));
        wardex::logCrash(0, "Wardex kill the process g_ProcessName:%s id:%d\n", "Pavolen", 42);
        wardex::logCrash(1, "Sleep 5s\n");
        wardex::logCrash(0, "%s", QByteArray(400, 'x').append('\n').constData()); // cut: no line end left
        QDir::setCurrent(before);

        QFile file(dir.filePath("Wcrash.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Two pieces, as only the first line written ends in a line feed: a level-1 line in the
        // file, or a line end left on the cut one, would make a third.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(" Wardex kill the process g_ProcessName:Pavolen id:42\r"));
        QCOMPARE(lines[1].size(), 199);
        QVERIFY(lines[1].endsWith(QByteArray(179, 'x')));
    }

    void timings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("restart");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("timeout");
        QTest::newRow("short") << QByteArray("1000,200,3000") << true << 1000 << 200 << 3000;
        // 86400000 ms is one day, the largest value taken; one more is refused below.
        QTest::newRow("longest") << QByteArray("86400000,1,1") << true << 86400000 << 1 << 1;
        // A refused text changes none of the three, even where its first values are good by
        // themselves: here 1000 and 200 are dropped for 40000 and 5000.
        QTest::newRow("two values") << QByteArray("1000,200") << false << 40000 << 5000 << 30000;
        QTest::newRow("four values") << QByteArray("1,2,3,4") << false << 40000 << 5000 << 30000;
        QTest::newRow("zero") << QByteArray("0,200,3000") << false << 40000 << 5000 << 30000;
        QTest::newRow("negative") << QByteArray("1000,-1,3000") << false << 40000 << 5000 << 30000;
        QTest::newRow("over a day") << QByteArray("86400001,1,1") << false << 40000 << 5000 << 30000;
        QTest::newRow("not a number") << QByteArray("fast,1,1") << false << 40000 << 5000 << 30000;
        QTest::newRow("trailing text") << QByteArray("1,1,1s") << false << 40000 << 5000 << 30000;
        QTest::newRow("empty") << QByteArray("") << false << 40000 << 5000 << 30000;
    }
    void timings()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        wardex::Timings timings;
        QCOMPARE(wardex::parseTimings(text.constData(), timings), valid);
        QTEST(timings.restartWaitMs, "restart");
        QTEST(timings.answeredWaitMs, "answered");
        QTEST(timings.answerTimeoutMs, "timeout");
    }
};

QTEST_GUILESS_MAIN(TestWardexLog)
#include "tst_wardexlog.moc"
