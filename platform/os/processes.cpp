#include "processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace Processes {

QString executableName(qint64 pid)
{
    const QString base = QStringLiteral("/proc/%1/").arg(pid);
    QString target = QFile::symLinkTarget(base + QLatin1String("exe"));
    if (!target.isEmpty()) {
        // A replaced or deleted binary reads "<path> (deleted)".
        if (target.endsWith(QLatin1String(" (deleted)")))
            target.chop(10);
        return QFileInfo(target).fileName();
    }
    QFile comm(base + QLatin1String("comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

namespace {

// An ended process that its parent has not reaped yet keeps its name.
bool isZombie(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true; // gone meanwhile
    const QByteArray text = stat.readAll();
    // "pid (comm) S ...": the state follows the last ')'.
    const int close = text.lastIndexOf(')');
    return close < 0 || close + 2 >= text.size() || text.at(close + 2) == 'Z' || text.at(close + 2) == 'X';
}

} // namespace

QList<qint64> findByName(const QString &name)
{
    QList<qint64> found;
    if (name.isEmpty())
        return found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid <= 0)
            continue;
        if (executableName(pid) == name && !isZombie(pid))
            found.append(pid);
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool terminate(qint64 pid, int *errorCode, int signal)
{
    if (pid <= 0) {
        if (errorCode)
            *errorCode = ESRCH;
        return false;
    }
    if (::kill(pid_t(pid), signal) == 0) {
        if (errorCode)
            *errorCode = 0;
        return true;
    }
    if (errorCode)
        *errorCode = errno;
    return false;
}

bool startDetached(const QString &program, const QStringList &arguments, qint64 *pid)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    return process.startDetached(pid);
}

} // namespace Processes
