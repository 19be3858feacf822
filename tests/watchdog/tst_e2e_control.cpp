#include "processes.h"
#include "systemutils.h"
#include "watchdogpaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The client's side: startWatchdog and killWatchdog against the real Wardex,
// each Wardex with a runtime folder of its own and waits so long that it never
// looks at a process.
class TestWatchdogControl : public QObject
{
    Q_OBJECT

    static constexpr int kLimit = 60000;
    QTemporaryDir m_dir;
    QList<QProcess *> m_processes;

    QString wardexProgram() const { return QCoreApplication::applicationDirPath() + "/Wardex"; }

    QString runtimeFolder(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    QProcess *startWardex(const QString &runtime)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime);
        auto *process = new QProcess(this);
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(runtime);
        process->start(wardexProgram(), {QStringLiteral("wdnothing%1").arg(QCoreApplication::applicationPid())});
        process->waitForStarted(kLimit);
        m_processes.append(process);
        return process;
    }

    // The id a running Wardex wrote into its lock, 0 until then.
    static qint64 lockedId(const QString &runtime)
    {
        QFile lock(WatchdogPaths::lockFilePath(runtime));
        return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLongLong() : 0;
    }

    static bool isRunning(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
    }

private slots:
    void initTestCase()
    {
        // Wardex and the answer socket of this process live in the test's
        // runtime folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder("program")));
        qputenv("WARDEX_TIMINGS", "86400000,86400000,86400000");
    }

    void cleanup()
    {
        // A Wardex that startWatchdog started, should a test have failed.
        const qint64 started = lockedId(m_dir.filePath("program"));
        if (started > 0 && Processes::executableName(started) == "Wardex")
            Processes::terminate(started);
        for (QProcess *process : qAsConst(m_processes)) {
            process->kill();
            process->waitForFinished(kLimit);
        }
        qDeleteAll(m_processes);
        m_processes.clear();
    }

    void killEndsTheWatchdogOfItsRuntimeFolderOnly()
    {
        const QString mine = runtimeFolder("mine");
        const QString other = runtimeFolder("other");
        QProcess *ours = startWardex(mine);
        QProcess *theirs = startWardex(other);
        QTRY_COMPARE_WITH_TIMEOUT(lockedId(mine), ours->processId(), kLimit);
        QTRY_COMPARE_WITH_TIMEOUT(lockedId(other), theirs->processId(), kLimit);

        QCOMPARE(killWatchdogIn(mine), ours->processId());
        QVERIFY(ours->waitForFinished(kLimit));
        // Its lock is left behind, naming a gone process: nothing to end.
        QCOMPARE(killWatchdogIn(mine), qint64(0));
        QCOMPARE(theirs->state(), QProcess::Running);
    }

    // Last: it switches the program's watchdog on for this process.
    void startsFromTheProgramFolderOnlyWhenEnabled()
    {
        const QString runtime = runtimeFolder("program");
        const QString log = QCoreApplication::applicationDirPath() + "/Wcrash.txt";
        const bool hadLog = QFileInfo::exists(log);

        // A test program never starts or ends a watchdog by itself.
        QVERIFY(!startWatchdog());
        QCOMPARE(killWatchdog(), qint64(0));
        QVERIFY(!QFileInfo::exists(WatchdogPaths::lockFilePath(runtime)));

        enableWatchdog(this);
        QVERIFY(QFileInfo::exists(WatchdogPaths::pingSocketPath(runtime, QCoreApplication::applicationPid())));
        QVERIFY(startWatchdog());
        QTRY_VERIFY_WITH_TIMEOUT(lockedId(runtime) > 0, kLimit);
        const qint64 pid = lockedId(runtime);
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget(),
                 QCoreApplication::applicationDirPath());
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QVERIFY(commandLine.open(QIODevice::ReadOnly));
        QCOMPARE(commandLine.readAll(), QFile::encodeName(wardexProgram()) + '\0' +
                                            QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + '\0');

        QCOMPARE(killWatchdog(), pid);
        QTRY_VERIFY_WITH_TIMEOUT(!isRunning(pid), kLimit);

        if (!hadLog)
            QFile::remove(log);
    }
};

QTEST_MAIN(TestWatchdogControl)
#include "tst_e2e_control.moc"
