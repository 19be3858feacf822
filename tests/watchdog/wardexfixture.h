// The real Wardex with short waits, in a folder and runtime folder of its own,
// watching a copy of a test client under a name no other process has: what
// the watchdog's end-to-end tests share. Each test function starts from
// setUp() and ends with tearDown().
#pragma once

#include "processes.h"
#include "wardexping.h"
#include "watchdogpaths.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class WardexFixture : public QObject
{
protected:
    // Start and restart wait, wait after an answer, answer time-out (ms).
    const QString kShort = QStringLiteral("3000,200,5000");
    // Long enough that no cycle runs while a test looks at start-up.
    const QString kNoCycle = QStringLiteral("86400000,86400000,86400000");
    static constexpr int kLimit = 60000;

    QTemporaryDir *m_dir = nullptr;
    QString m_name; // the watched client's file name
    QList<QProcess *> m_processes;
    QMap<QString, QString> m_env; // more environment for Wardex and its clients

    QString runtimeFolder() const { return m_dir->filePath("run"); }

    QProcess *start(const QString &program, const QStringList &arguments, const QString &timings,
                    const QString &folder = QString(), const QString &clientMode = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtimeFolder());
        env.insert("WARDEX_TIMINGS", timings);
        if (!clientMode.isEmpty())
            env.insert("WDCLIENT_MODE", clientMode);
        for (auto it = m_env.cbegin(); it != m_env.cend(); ++it)
            env.insert(it.key(), it.value());
        auto *process = new QProcess(this);
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(folder.isEmpty() ? m_dir->path() : folder);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, arguments);
        process->waitForStarted(kLimit);
        process->setProperty("pid", process->processId());
        m_processes.append(process);
        return process;
    }

    QProcess *startWardex(const QStringList &arguments, const QString &timings, const QString &clientMode = QString())
    {
        return start(m_dir->filePath("wardex"), arguments, timings, QString(), clientMode);
    }

    QProcess *startClient(const QString &mode)
    {
        return start(m_dir->filePath(m_name), {mode}, kShort);
    }

    QByteArray log() const
    {
        QFile file(m_dir->filePath("Wcrash.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int logCount(const QString &text) const { return int(log().count(text.toUtf8())); }

    // Ids of the clients Wardex started, in order.
    QList<qint64> restarted() const
    {
        static const QRegularExpression success(
            "Wardex restartProcess success retAC:0 retCP:(\\d+) path:(.*)!\r\n");
        QList<qint64> ids;
        auto it = success.globalMatch(QString::fromUtf8(log()));
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            if (match.captured(2) == m_dir->filePath(m_name))
                ids.append(match.captured(1).toLongLong());
        }
        return ids;
    }

    QString socketOf(qint64 pid) const { return runtimeFolder() + QStringLiteral("/wardex-ping-%1").arg(pid); }

    // The answer sockets in the runtime folder.
    QStringList sockets() const { return QDir(runtimeFolder()).entryList({"wardex-ping-*"}, QDir::System); }

    // Leaves a socket file behind on which nothing listens, as a client
    // killed or crashed does; named by an id no process has now.
    void leaveStaleSocket(qint64 pid)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketOf(pid));
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(fd, 1), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(socketOf(pid)));
    }

    // The id of a process that has ended.
    qint64 endedProcess()
    {
        QProcess ended;
        ended.start("true", QStringList());
        ended.waitForStarted(kLimit);
        const qint64 pid = ended.processId();
        ended.waitForFinished(kLimit);
        return pid;
    }

    bool answers(qint64 pid) const
    {
        int error = 0;
        return wardex::processAnswers(
            QFile::encodeName(runtimeFolder() + QStringLiteral("/wardex-ping-%1").arg(pid)).toStdString(), 2000, error);
    }

    // The last client Wardex started answers (a slow start may have cost
    // one more restart).
    bool restartedClientAnswers(qint64 *pid = nullptr) const
    {
        const QList<qint64> ids = restarted();
        if (ids.isEmpty() || !answers(ids.last()))
            return false;
        if (pid)
            *pid = ids.last();
        return true;
    }

    void setUp()
    {
        m_env.clear();
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkdir(runtimeFolder()));
        QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_name = QStringLiteral("wdclient%1").arg(QCoreApplication::applicationPid());
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/wardex_testclient", m_dir->filePath(m_name)));
        // A copy of Wardex under another name: a client that ends "the
        // watchdog" by name would end this one too.
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/Wardex", m_dir->filePath("wardex")));
    }

    void tearDown()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "Wcrash.txt:\n" << QString::fromUtf8(log());
        // Wardex first, so that nothing starts the client again.
        for (QProcess *process : qAsConst(m_processes)) {
            process->kill();
            process->waitForFinished(kLimit);
        }
        qDeleteAll(m_processes);
        m_processes.clear();
        for (const qint64 pid : Processes::findByName(m_name))
            ::kill(pid_t(pid), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(Processes::findByName(m_name).isEmpty(), kLimit);
        delete m_dir;
        m_dir = nullptr;
    }
};
