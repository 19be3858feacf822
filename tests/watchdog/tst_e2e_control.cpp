#include "processes.h"
#include "systemutils.h"
#include "watchdogpaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The client's side: startWatchdog and killWatchdog against the real Wardex,
// with waits so long that it never looks at a process.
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

    // A Wardex copied into the install folder, run from there as the client
    // runs it, with the runtime folder given.
    QProcess *startWardex(const QString &install, const QString &runtime)
    {
        QDir().mkpath(install);
        const QString program = install + "/Wardex";
        if (!QFileInfo::exists(program))
            QFile::copy(wardexProgram(), program);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime);
        auto *process = new QProcess(this);
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(install);
        process->start(program, {QStringLiteral("wdnothing%1").arg(QCoreApplication::applicationPid())});
        process->waitForStarted(kLimit);
        m_processes.append(process);
        return process;
    }

    // The id the running Wardex of the install wrote into its lock, 0 until
    // then.
    static qint64 lockedId(const QString &runtime, const QString &install)
    {
        QFile lock(WatchdogPaths::lockFilePath(runtime, QFileInfo(install).canonicalFilePath()));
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
        const qint64 started = lockedId(m_dir.filePath("program"), QCoreApplication::applicationDirPath());
        if (started > 0 && Processes::executableName(started) == "Wardex")
            Processes::terminate(started);
        for (QProcess *process : qAsConst(m_processes)) {
            process->kill();
            process->waitForFinished(kLimit);
        }
        qDeleteAll(m_processes);
        m_processes.clear();
    }

    // Two installs of one user: each Wardex takes a lock of its own in the
    // shared runtime folder, and ending one install's watchdog leaves the
    // other's running.
    void killEndsTheWatchdogOfItsInstallOnly()
    {
        const QString runtime = runtimeFolder("shared");
        const QString mine = m_dir.filePath("mine");
        const QString other = m_dir.filePath("other");
        QProcess *ours = startWardex(mine, runtime);
        QProcess *theirs = startWardex(other, runtime);
        QTRY_COMPARE_WITH_TIMEOUT(lockedId(runtime, mine), ours->processId(), kLimit);
        QTRY_COMPARE_WITH_TIMEOUT(lockedId(runtime, other), theirs->processId(), kLimit);

        QCOMPARE(killWatchdogIn(mine), ours->processId());
        QVERIFY(ours->waitForFinished(kLimit));
        // Its lock is left behind, naming a gone process: nothing to end.
        QCOMPARE(killWatchdogIn(mine), qint64(0));
        QCOMPARE(theirs->state(), QProcess::Running);
        // A second Wardex of the same install still finds its lock held.
        QProcess *again = startWardex(other, runtime);
        QVERIFY(again->waitForFinished(kLimit));
        QCOMPARE(again->exitCode(), 255);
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
        QVERIFY(lockedId(runtime, QCoreApplication::applicationDirPath()) == 0);

        enableWatchdog(this);
        QVERIFY(QFileInfo::exists(WatchdogPaths::pingSocketPath(runtime, QCoreApplication::applicationPid())));
        QVERIFY(startWatchdog());
        QTRY_VERIFY_WITH_TIMEOUT(lockedId(runtime, QCoreApplication::applicationDirPath()) > 0, kLimit);
        const qint64 pid = lockedId(runtime, QCoreApplication::applicationDirPath());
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
