/*
 * Exercises the log writer from end to end: a UDP socket on loopback stands in for the log viewer,
 * setLogPort() points the logger at it, and each test reads back the datagrams that writeLog()
 * sent. Lines are told apart by markers, so a test can use a later marker as a fence and conclude
 * that whatever has not come before it was filtered. The tests share the socket, the marker
 * counter and the global logLevelMask, which cleanup() resets after each of them. The socket has
 * to be bound before its port is handed to the logger.
 */
#include "logger.h"

#include <QRegularExpression>
#include <QUdpSocket>
#include <QtTest>

// Lines arrive on a port of this test's own (the client's 3000 may be held
// by a log viewer); each line still carries a marker.
class TestLogger : public QObject
{
    Q_OBJECT

    QUdpSocket m_listener;
    // Holds the process id, so lines of another run on the same machine do not match.
    QString m_tag;
    int m_serial = 0;

    // The closing '#' keeps one marker from being found inside another: "...-1#" does not occur in
    // "...-12#".
    QString marker() { return QStringLiteral("%1-%2#").arg(m_tag).arg(++m_serial); }

    // Datagrams of this test until one contains `until`.
    QList<QByteArray> receiveUntil(const QString &until)
    {
        // Returns the matching datagram together with the tagged ones that came before it, so a
        // size of 1 also proves that nothing leaked through earlier. On timeout it returns what it
        // has, and the caller's size check fails. Datagrams behind the match stay queued for the
        // next call.
        QList<QByteArray> got;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (!m_listener.hasPendingDatagrams() && !m_listener.waitForReadyRead(200))
                continue;
            while (m_listener.hasPendingDatagrams()) {
                // The buffer must have the full pending size, because readDatagram() discards what
                // does not fit.
                QByteArray datagram(int(m_listener.pendingDatagramSize()), '\0');
                m_listener.readDatagram(datagram.data(), datagram.size());
                if (!datagram.contains(m_tag.toLatin1()))
                    continue;
                got.append(datagram);
                if (datagram.contains(until.toLatin1()))
                    return got;
            }
        }
        return got;
    }

private slots:
    void initTestCase()
    {
        m_tag = QStringLiteral("logtest%1").arg(QCoreApplication::applicationPid());
        // Port 0 lets the system pick a free port; localPort() knows it only after the bind.
        QVERIFY(m_listener.bind(QHostAddress(QHostAddress::LocalHost), 0));
        // Asks for 4 MiB, so that a burst of lines can wait in the socket until the test reads
        // them.
        m_listener.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 << 20);
        setLogPort(m_listener.localPort());
    }
    void cleanupTestCase() { setLogPort(kLogPort); }

    // Runs after a failed test too, so a narrowed mask does not silence the next one. 0x0FFFFFFF
    // has bits 0 to 27 set.
    void cleanup() { logLevelMask = 0x0FFFFFFFu; }

    void lineFormat()
    {
        // This test is declared first, so it sees the logger's initial mask, before cleanup() has
        // ever written one.
        QCOMPARE(logLevelMask, 0x0FFFFFFFu);
        const QString m = marker();
        const QDateTime before = QDateTime::currentDateTime();
        const int sent = writeLog(0, "%s value=%d name=%s", qPrintable(m), 42, "cam");
        const QList<QByteArray> got = receiveUntil(m);
        QCOMPARE(got.size(), 1);
        const QByteArray line = got.first();
        // The return value counts the whole datagram, with stamp and newline.
        QCOMPARE(sent, line.size());
        // Groups 1 to 6 are month, day, hour, minute, second and millisecond; group 7 is the text.
        static const QRegularExpression format(
            QStringLiteral("^\\[Pavolen\\]:(\\d\\d)-(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d):(\\d\\d\\d),(.*)\\n$"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = format.match(QString::fromLatin1(line));
        QVERIFY2(match.hasMatch(), line.constData());
        QCOMPARE(match.captured(7), m + QStringLiteral(" value=42 name=cam"));
        // Month and day are those of the local clock around the call.
        const QDateTime after = QDateTime::currentDateTime();
        const int month = match.captured(1).toInt(), day = match.captured(2).toInt();
        // Either date is accepted, so a run across midnight does not fail.
        QVERIFY((month == before.date().month() && day == before.date().day())
                || (month == after.date().month() && day == after.date().day()));
    }

    void levelMask()
    {
        // Levels 28-31 are filtered from the start, 27 passes; after
        // setLogLevel(8) levels above 8 stop; -1 silences everything.
        const QString filtered28 = marker(), filtered31 = marker(), passes27 = marker();
        QCOMPARE(writeLog(28, "%s", qPrintable(filtered28)), 0);
        QCOMPARE(writeLog(31, "%s", qPrintable(filtered31)), 0);
        writeLog(27, "%s", qPrintable(passes27));
        QList<QByteArray> got = receiveUntil(passes27);
        // The lines for 28 and 31 were written first; had one been sent, it would be counted here
        // as well.
        QCOMPARE(got.size(), 1);

        setLogLevel(8);
        // 0x1FF is bits 0 to 8, so level 8 itself still passes.
        QCOMPARE(logLevelMask, 0x1FFu);
        const QString level9 = marker(), level8 = marker();
        QCOMPARE(writeLog(9, "%s", qPrintable(level9)), 0);
        writeLog(8, "%s", qPrintable(level8));
        got = receiveUntil(level8);
        QCOMPARE(got.size(), 1);
        QVERIFY(got.first().contains(level8.toLatin1()));

        // Level 40 tests bit 8 (40 modulo 32).
        const QString level40 = marker();
        writeLog(40, "%s", qPrintable(level40));
        QCOMPARE(receiveUntil(level40).size(), 1);

        setLogLevel(-1);
        QCOMPARE(logLevelMask, 0u);
        const QString silenced = marker();
        QCOMPARE(writeLog(0, "%s", qPrintable(silenced)), 0);
        setLogLevel(0);
        const QString after = marker();
        writeLog(0, "%s", qPrintable(after));
        got = receiveUntil(after);
        QCOMPARE(got.size(), 1); // the silenced line never came
    }

    void longTextIsCut()
    {
        const QString m = marker();
        QByteArray text = m.toLatin1() + ' ';
        // Fills up to exactly 20000 bytes. The marker stands in front, where the cut cannot remove
        // it.
        text += QByteArray(20000 - text.size(), 'x');
        writeLog(0, "%s", text.constData());
        const QList<QByteArray> got = receiveUntil(m);
        QCOMPARE(got.size(), 1);
        const QByteArray line = got.first();
        // The stamp contains no comma, so the first one ends it: 10 characters of prefix and 18 of
        // time put it at index 28.
        const int comma = line.indexOf(',');
        QVERIFY(comma > 0);
        QCOMPARE(line.size() - comma - 1 - 1, kLogTextMax); // text behind the stamp, then '\n'
        QVERIFY(line.endsWith("x\n"));
    }

    // Four threads at once: every line arrives whole, none merged or split,
    // and each thread's lines in the order it wrote them.
    void concurrentWritersEachSendWholeLines()
    {
        // One marker serves all four threads; the t and i numbers tell the lines apart.
        const QString base = marker();
        constexpr int kThreads = 4;
        constexpr int kLines = 50;
        QVector<QThread *> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.append(QThread::create([t, base] {
                for (int i = 0; i < kLines; ++i)
                    writeLog(0, "%s t%d i%d", qPrintable(base), t, i);
            }));
            threads.last()->start();
        }
        // next[t] is the line number expected from thread t, so a lost, repeated or swapped line
        // fails at once.
        QVector<int> next(kThreads, 0);
        int received = 0;
        static const QRegularExpression line(
            QStringLiteral("^\\[Pavolen\\]:[0-9 :-]{18},(\\S+) t(\\d) i(\\d+)\n$"));
        QElapsedTimer clock;
        clock.start();
        // Unlike receiveUntil(), this loop does not skip foreign datagrams: each one must match
        // the pattern and carry this marker. It ends after 4 * 50 = 200 lines or 20 seconds, and
        // the final count reveals a timeout.
        while (received < kThreads * kLines && clock.elapsed() < 20000) {
            if (!m_listener.hasPendingDatagrams() && !m_listener.waitForReadyRead(200))
                continue;
            while (m_listener.hasPendingDatagrams()) {
                QByteArray datagram(int(m_listener.pendingDatagramSize()), '\0');
                m_listener.readDatagram(datagram.data(), datagram.size());
                const QRegularExpressionMatch m = line.match(QString::fromLatin1(datagram));
                QVERIFY2(m.hasMatch(), datagram.constData());
                QCOMPARE(m.captured(1), base);
                const int t = m.captured(2).toInt();
                QVERIFY(t < kThreads);
                QCOMPARE(m.captured(3).toInt(), next[t]);
                ++next[t];
                ++received;
            }
        }
        for (QThread *thread : threads) {
            // A QThread may be deleted only once it has finished.
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        QCOMPARE(received, kThreads * kLines);
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
