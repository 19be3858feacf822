#include "wardexfixture.h"

#include <QDate>

// Starts the watchdog must not take for deaths or hangs: a client its own
// user restarted, and waits across a step of the wall clock.
class TestWardexStarts : public WardexFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // A client its own user restarted ("Change user") while Wardex waited
    // for its start: the copy it started is the client now and is left alone
    // while it comes up, however long that takes within its own start wait;
    // the first one's end is told apart from a death, and neither leaves a
    // socket behind, nor does an earlier client that was killed.
    void clientRestartedByItsUserIsLeftAlone_data()
    {
        QTest::addColumn<bool>("answersFirst");
        QTest::newRow("restart before its first answer") << false;
        QTest::newRow("restart after answering") << true;
    }
    void clientRestartedByItsUserIsLeftAlone()
    {
        QFETCH(bool, answersFirst);
        // The second copy starts late in the first one's start wait (7 s of
        // 10) and answers only 5 s after its start: past the end of the
        // first one's wait, inside its own.
        QVERIFY(QFile::remove(m_dir->filePath(m_name)));
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/wardex_restartclient", m_dir->filePath(m_name)));
        const QString starts = m_dir->filePath("starts.log");
        // Qt's offscreen platform never frees its screen; nothing else is
        // excused (a leak report would change the exit code).
        QFile suppressions(m_dir->filePath("lsan.supp"));
        QVERIFY(suppressions.open(QIODevice::WriteOnly));
        suppressions.write("leak:libqoffscreen.so\nleak:QScreen::QScreen\nleak:QPlatformScreen::QPlatformScreen\n"
                           "leak:QWindowSystemInterface::handleScreenAdded\n");
        suppressions.close();
        m_env = {{"WDRESTART_LOG", starts}, {"WDRESTART_AFTER_MS", "7000"}, {"WDRESTART_ANSWER_MS", "5000"},
                 {"QT_QPA_PLATFORM", "offscreen"}, {"LSAN_OPTIONS", "suppressions=" + suppressions.fileName()}};
        if (!answersFirst)
            m_env.insert("WDRESTART_SILENT", "1");
        const qint64 stale = endedProcess();
        leaveStaleSocket(stale);

        QProcess *wardex = startWardex({m_name}, "10000,200,5000");
        const auto started = [&] {
            QFile file(starts);
            QList<qint64> ids;
            if (file.open(QIODevice::ReadOnly))
                for (const QByteArray &line : file.readAll().split('\n'))
                    if (line.startsWith("start "))
                        ids << line.mid(6).toLongLong();
            return ids;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(started().size() == 2, log().constData(), kLimit);
        const qint64 first = started().value(0);
        const qint64 second = started().value(1);
        QTRY_VERIFY2_WITH_TIMEOUT(logCount(QStringLiteral("Wardex the process id:%1 answers!\r\n").arg(second)) == 1,
                                  log().constData(), kLimit);

        QCOMPARE(logCount(QStringLiteral("Wardex kill the process g_ProcessName:%1 id:%2\r\n").arg(m_name).arg(second)), 0);
        QCOMPARE(started().size(), 2);
        QVERIFY(answers(second));
        QCOMPARE(wardex->state(), QProcess::Running);
        // It ended by itself (777, of which the system keeps 8 bits), and was
        // never taken for a client that died or ended at its start.
        QCOMPARE(logCount(QStringLiteral("Wardex the process id:%1 ended by itself with exit code 9!\r\n").arg(first)), 1);
        QVERIFY(!log().contains("ended while starting"));
        QVERIFY(!log().contains("died of signal"));
        // Silent, it ended within the start wait Wardex gave it, which it
        // knows to be no failure; a start that took that whole wait (a busy
        // machine) ended after it.
        if (!answersFirst)
            QVERIFY2(logCount(QStringLiteral("handed over to id:%1 ").arg(second)) == 1
                         || logCount(QStringLiteral("restartProcess success retAC:0 retCP:%1 ").arg(first)) == 1,
                     log().constData());
        QCOMPARE(sockets(), QStringList{QStringLiteral("wardex-ping-%1").arg(second)});
    }

    // The wall clock stepped back an hour, and later forward two, as time
    // synchronisation steps it, while Wardex watches (libfaketime; the
    // kernel's monotonic clock, which no time synchronisation steps, is left
    // alone). The log's stamps follow the clock; every wait keeps its
    // length: the step back inside the wait after a restart does not hold
    // the next cycle back, the step forward inside an answer test does not
    // cut it short and end the client, and a hung client is still ended.
    void steppedClockNeitherStopsTheWatchNorEndsAClient()
    {
        const QString library = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
        if (!QFileInfo::exists(library))
            QSKIP("libfaketime is not installed (scripts/setup installs it)");
        const QString stamp = m_dir->filePath("faketime");
        const auto setClock = [&](const QByteArray &offset) {
            QFile file(stamp);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(offset + '\n');
        };
        setClock("+0");
        const QString notes = m_dir->filePath("client.log");
        m_env = {{"LD_PRELOAD", library}, {"FAKETIME_TIMESTAMP_FILE", stamp}, {"FAKETIME_NO_CACHE", "1"},
                 {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
                 {"ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0"},
                 {"WDCLIENT_LOG", notes}};
        // What the clients noted, by kind ("start", "ping", "pong").
        const auto noted = [&](const QByteArray &what, qint64 pid) {
            QFile file(notes);
            return file.open(QIODevice::ReadOnly) ? int(file.readAll().count(what + ' ' + QByteArray::number(pid) + '\n'))
                                                  : 0;
        };
        const auto lastStarted = [&] {
            QFile file(notes);
            qint64 pid = 0;
            if (file.open(QIODevice::ReadOnly))
                for (const QByteArray &line : file.readAll().split('\n'))
                    if (line.startsWith("start "))
                        pid = line.mid(6).toLongLong();
            return pid;
        };
        // How far the stamp of the last line with the text is from the
        // clock moved by the offset, in seconds.
        const auto stampOff = [this](const QByteArray &text, int offsetSeconds) {
            const QByteArray all = log();
            const int at = all.lastIndexOf(text);
            if (at < 0)
                return 1000000LL;
            const QString line = QString::fromUtf8(all.mid(all.lastIndexOf('\n', at) + 1, 19));
            const QDateTime logged = QDateTime::fromString(line, "yyyy/MM/dd HH:mm:ss");
            return qAbs(logged.secsTo(QDateTime::currentDateTime().addSecs(offsetSeconds)));
        };

        QProcess *wardex = startWardex({m_name}, kShort, "slow");
        qint64 first = 0;
        QTRY_VERIFY2_WITH_TIMEOUT((first = lastStarted()) > 0 && noted("pong", first) >= 1, log().constData(), kLimit);

        // Back an hour while Wardex waits after starting the next client.
        QCOMPARE(::kill(pid_t(first), SIGKILL), 0);
        qint64 second = 0;
        QTRY_VERIFY2_WITH_TIMEOUT((second = lastStarted()) != first, log().constData(), kLimit);
        setClock("-1h");
        QTRY_VERIFY2_WITH_TIMEOUT(noted("pong", second) >= 2, log().constData(), kLimit);
        QVERIFY2(stampOff("restartProcess success", -3600) < 300, log().constData());

        // Forward two hours while Wardex waits for an answer.
        QTRY_VERIFY2_WITH_TIMEOUT(noted("ping", second) > noted("pong", second), log().constData(), kLimit);
        setClock("+1h");
        const int answered = noted("pong", second);
        QTRY_VERIFY2_WITH_TIMEOUT(noted("pong", second) >= answered + 2, log().constData(), kLimit);
        // (A kill line with the id 0 is no kill: the client killed above was
        // gone by the time Wardex looked again.)
        QCOMPARE(logCount(QStringLiteral("Wardex kill the process g_ProcessName:%1 id:%2\r\n").arg(m_name).arg(second)), 0);

        // Hung: ended and replaced as before.
        QCOMPARE(::kill(pid_t(second), SIGSTOP), 0);
        QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(second)), log().constData(), kLimit);
        QCOMPARE(logCount(QStringLiteral("Wardex kill the process g_ProcessName:%1 id:%2\r\n").arg(m_name).arg(second)), 1);
        QVERIFY2(stampOff("Wardex kill the process", 3600) < 300, log().constData());
        QTRY_VERIFY2_WITH_TIMEOUT(lastStarted() != second && noted("pong", lastStarted()) >= 1, log().constData(), kLimit);
        static const QRegularExpression killed("Wardex kill the process g_ProcessName:\\S+ id:[1-9]");
        QCOMPARE(int(QString::fromUtf8(log()).count(killed)), 1);
        QCOMPARE(wardex->state(), QProcess::Running);
    }

};

QTEST_GUILESS_MAIN(TestWardexStarts)
#include "tst_e2e_wardexstarts.moc"
