#include "wardexfixture.h"

// The watch itself: start-up, restarts of a client that is gone or hangs,
// what is no client of ours, and the log.
class TestWardex : public WardexFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void killedClientComesBack()
    {
        QProcess *wardex = startWardex({m_name}, kShort);
        // No client yet: the first cycle starts one.
        qint64 first = 0;
        QTRY_VERIFY_WITH_TIMEOUT(restartedClientAnswers(&first), kLimit);
        QVERIFY(logCount("Wardex First restartProcess!\r\n") >= 1);

        // A second copy leaves at once, and the first goes on watching.
        QProcess *second = startWardex({m_name}, kShort);
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, kLimit);
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 255);
        QCOMPARE(logCount("Wardex is already started!\r\n"), 1);
        QCOMPARE(wardex->state(), QProcess::Running);

        QCOMPARE(::kill(pid_t(first), SIGKILL), 0);
        // Wardex started it, and nothing is left of it: no zombie, no socket,
        // and the log tells it died.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(first)), kLimit);
        qint64 next = 0;
        QTRY_VERIFY_WITH_TIMEOUT(restartedClientAnswers(&next) && next != first, kLimit);
        QCOMPARE(sockets(), QStringList{QStringLiteral("wardex-ping-%1").arg(next)});
        QCOMPARE(logCount(QStringLiteral("Wardex the process id:%1 died of signal 9!\r\n").arg(first)), 1);
        QVERIFY(logCount("Wardex First restartProcess!\r\n") >= 2);
        QCOMPARE(wardex->state(), QProcess::Running);

        // Every line: a time stamp, the message, CR LF; never a level-1 line.
        const QByteArray text = log();
        QVERIFY(text.endsWith("\r\n"));
        const QList<QByteArray> lines = text.left(text.size() - 1).split('\n');
        static const QRegularExpression stamped("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2} ");
        for (const QByteArray &line : lines) {
            QVERIFY2(line.endsWith('\r') && stamped.match(QString::fromUtf8(line)).hasMatch(), line.constData());
        }
        QCOMPARE(lines.value(0).size(), 21); // the time stamp alone marks the start
        QVERIFY2(QRegularExpression(" Wardex start daemon " + m_name + " \\w{3} [ \\d]\\d \\d{4}_\\d{2}:\\d{2}:\\d{2}!\r$")
                     .match(QString::fromUtf8(lines.value(1)))
                     .hasMatch(),
                 lines.value(1).constData());
        for (const char *level1 : {"Wardex cmd:", "Sleep", "SendMessageTimeout"})
            QVERIFY2(!text.contains(level1), level1);
    }

    void clientThatDoesNotAnswerIsKilledAndRestarted_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("GUI thread blocked") << "block";
        QTest::newRow("wrong answer") << "garbage";
        QTest::newRow("half a line") << "half";
        QTest::newRow("connection left open") << "open";
        QTest::newRow("no answer socket") << "silent";
    }
    void clientThatDoesNotAnswerIsKilledAndRestarted()
    {
        QFETCH(QString, mode);
        QProcess *client = startClient(mode);
        const qint64 pid = client->processId();
        QTRY_VERIFY_WITH_TIMEOUT(Processes::findByName(m_name) == QList<qint64>{pid}, kLimit);
        if (mode != "silent")
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtimeFolder() + QStringLiteral("/wardex-ping-%1").arg(pid)), kLimit);

        startWardex({m_name}, kShort);
        QVERIFY(client->waitForFinished(kLimit));
        QCOMPARE(client->exitStatus(), QProcess::CrashExit);
        QVERIFY(logCount("Wardex forceKillProcess and restartProcess!\r\n") >= 1);
        QCOMPARE(logCount(QStringLiteral("Wardex kill the process g_ProcessName:%1 id:%2\r\n").arg(m_name).arg(pid)), 1);
        qint64 next = 0;
        QTRY_VERIFY_WITH_TIMEOUT(restartedClientAnswers(&next), kLimit);
        QVERIFY(next != pid);
    }

    // A program of the same name run from another folder (a second install,
    // a test run) is never the watched client: not pinged, not killed, not
    // counted as running, while the own client is still restarted when it
    // dies and replaced when it hangs.
    void clientOfAnotherFolderIsLeftAlone()
    {
        QTemporaryDir otherDir;
        QVERIFY(otherDir.isValid());
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/wardex_testclient", otherDir.filePath(m_name)));
        QFile::setPermissions(otherDir.filePath(m_name), QFile::ReadOwner | QFile::ExeOwner);
        // Without an answer socket: were it taken for the watched client, the
        // first cycle would kill it.
        QProcess *other = start(otherDir.filePath(m_name), {"silent"}, kShort, otherDir.path());
        const qint64 otherPid = other->processId();
        QTRY_VERIFY_WITH_TIMEOUT(Processes::findByName(m_name) == QList<qint64>{otherPid}, kLimit);

        QProcess *wardex = startWardex({m_name}, kShort);
        qint64 own = 0;
        QTRY_VERIFY_WITH_TIMEOUT(restartedClientAnswers(&own), kLimit);
        QVERIFY(own != otherPid);

        // Killed: it comes back.
        QCOMPARE(::kill(pid_t(own), SIGKILL), 0);
        qint64 next = 0;
        QTRY_VERIFY_WITH_TIMEOUT(restartedClientAnswers(&next) && next != own, kLimit);

        // Hung (stopped, so it cannot answer): it is killed and replaced.
        QCOMPARE(::kill(pid_t(next), SIGSTOP), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(next)), kLimit);
        QCOMPARE(logCount(QStringLiteral("Wardex kill the process g_ProcessName:%1 id:%2\r\n").arg(m_name).arg(next)), 1);
        qint64 third = 0;
        QTRY_VERIFY_WITH_TIMEOUT(restartedClientAnswers(&third) && third != next, kLimit);

        // All these cycles later the other program still runs untouched.
        QCOMPARE(other->state(), QProcess::Running);
        QCOMPARE(other->processId(), otherPid);
        QVERIFY(!log().contains(QStringLiteral("id:%1").arg(otherPid).toUtf8()));
        QCOMPARE(wardex->state(), QProcess::Running);
    }

    // A restarted client that ends while it starts (it found another copy of
    // itself running) is no restart: never logged as a success.
    void clientEndingAtStartIsNoRestart()
    {
        startWardex({m_name}, kShort, "exit");
        QTRY_VERIFY_WITH_TIMEOUT(logCount("ended while starting") >= 2, kLimit);
        QVERIFY(log().contains(("path:" + m_dir->filePath(m_name) + "!\r\n").toUtf8()));
        QVERIFY(!log().contains("restartProcess success"));
    }

    void startUpAndNames_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: keeps running
        QTest::addColumn<QString>("line");
        QTest::newRow("no argument watches Pavolen") << QStringList() << -1 << "Wardex start daemon Pavolen ";
        QTest::newRow("longest name") << QStringList{QString(259, 'x')} << -1
                                      << "Wardex start daemon " + QString(150, 'x');
        QTest::newRow("name too long") << QStringList{QString(260, 'x')} << 2 << "Wardex refuses the process name xxx";
        QTest::newRow("name with a folder") << QStringList{"bin/Pavolen"} << 2
                                            << "Wardex refuses the process name bin/Pavolen!";
    }
    void startUpAndNames()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        QProcess *wardex = startWardex(arguments, kNoCycle);
        QTRY_VERIFY_WITH_TIMEOUT(logCount(line) == 1, kLimit);
        if (exitCode >= 0) {
            QTRY_COMPARE_WITH_TIMEOUT(wardex->state(), QProcess::NotRunning, kLimit);
            QCOMPARE(wardex->exitCode(), exitCode);
            QVERIFY(!log().contains("start daemon"));
            return;
        }
        // SIGTERM ends it in the middle of its day-long first wait.
        QCOMPARE(wardex->state(), QProcess::Running);
        wardex->terminate();
        QVERIFY(wardex->waitForFinished(kLimit));
        QCOMPARE(wardex->exitStatus(), QProcess::CrashExit);
    }

    void killedWardexBlocksNothing()
    {
        const auto lockedId = [this] {
            QFile lock(WatchdogPaths::lockFilePath(runtimeFolder(), QFileInfo(m_dir->path()).canonicalFilePath()));
            return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLongLong() : 0;
        };
        QProcess *first = startWardex({m_name}, kNoCycle);
        QTRY_COMPARE_WITH_TIMEOUT(lockedId(), first->processId(), kLimit);
        first->kill();
        QVERIFY(first->waitForFinished(kLimit));
        QProcess *next = startWardex({m_name}, kNoCycle);
        QTRY_COMPARE_WITH_TIMEOUT(lockedId(), next->processId(), kLimit);
        QCOMPARE(logCount("Wardex is already started!"), 0);
    }

    void emptyNameFailsEveryCycle()
    {
        startWardex({QString()}, kShort);
        QTRY_VERIFY_WITH_TIMEOUT(logCount("Wardex restartProcess failured _access lastError:") >= 2, kLimit);
        QVERIFY(logCount("Wardex First restartProcess!\r\n") >= 2);
        QVERIFY(logCount("Wardex restartProcess failured _access: -1!\r\n") >= 2);
        QVERIFY(log().contains(("path:" + m_dir->path() + "/!\r\n").toUtf8()));
        QVERIFY(!log().contains("success"));
    }

    void unwritableLogKeepsWatching()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("Wcrash.txt"));
        QProcess *wardex = startWardex({m_name}, kShort);
        wardex->setReadChannel(QProcess::StandardOutput);
        QTRY_VERIFY_WITH_TIMEOUT(!Processes::findByName(m_name).isEmpty(), kLimit);
        QTRY_VERIFY_WITH_TIMEOUT(wardex->bytesAvailable() > 0, kLimit);
        QVERIFY(wardex->readAllStandardOutput().startsWith("Wardex Open logCrash.txt failured!\n"));
        QCOMPARE(wardex->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestWardex)
#include "tst_e2e_wardex.moc"
