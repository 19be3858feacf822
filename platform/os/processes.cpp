/*
 * Finds, checks, signals and starts processes through /proc and system calls. Both searches run a
 * test over the numeric folders of /proc and leave out ended processes. Their ids are only a
 * snapshot, so terminateRunning() repeats the owner, executable and zombie checks before it
 * signals, while terminate() signals whatever holds the id now.
 */
#include "processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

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
    // The kernel keeps at most 15 characters of this name, so a longer executable name cannot be
    // matched through this fallback.
    QFile comm(base + QLatin1String("comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

QString executablePath(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (target.endsWith(QLatin1String(" (deleted)")))
        target.chop(10);
    return target;
}

namespace {

bool isOurs(qint64 pid)
{
    // The owner of the /proc folder stands for the owner of the process; a failed stat, as for a
    // process that is gone, counts as not ours.
    struct stat info {};
    return ::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &info) == 0
        && info.st_uid == ::getuid();
}

QString resolved(const QString &path)
{
    // The canonical path is empty for a missing file. Keeping the given path then lets a program
    // whose file was deleted after its start still match, since executablePath() cuts the "
    // (deleted)" mark.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// An ended process that its parent has not reaped yet keeps its name.
bool isZombie(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true; // gone meanwhile
    const QByteArray text = stat.readAll();
    // "pid (comm) S ...": the state follows the last ')'.
    const int close = text.lastIndexOf(')');
    // In "12 (sh) Z 1" the ')' is at index 6 and the state at 8. Text too short to hold a state
    // counts as ended.
    return close < 0 || close + 2 >= text.size() || text.at(close + 2) == 'Z' || text.at(close + 2) == 'X';
}

// The live processes that pass the test, in ascending order of id.
template<typename Test>
QList<qint64> processesWhere(Test test)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (ok && pid > 0 && test(pid) && !isZombie(pid))
            found.append(pid);
    }
    // The folder list is sorted as text, where "10" comes before "9".
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

QList<qint64> findByName(const QString &name)
{
    if (name.isEmpty())
        return {};
    return processesWhere([&name](qint64 pid) { return executableName(pid) == name; });
}

QList<qint64> findByExecutable(const QString &path)
{
    const QString target = resolved(path);
    // An empty target would equal the empty path that executablePath() gives for links it cannot
    // read.
    if (target.isEmpty())
        return {};
    return processesWhere([&target](qint64 pid) { return isOurs(pid) && executablePath(pid) == target; });
}

bool terminateRunning(qint64 pid, const QString &path, int *errorCode, int signal)
{
    const auto fail = [errorCode](int error) {
        if (errorCode)
            *errorCode = error;
        return false;
    };
    if (pid <= 0)
        return fail(ESRCH);
    // A process descriptor names this very process even if its id is reused
    // meanwhile, so the program checked is the one signalled.
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (pidfd < 0 && errno != ENOSYS)
        return fail(errno);
    const bool same = isOurs(pid) && executablePath(pid) == resolved(path) && !isZombie(pid);
    long sent = -1;
    // Where the kernel lacks pidfd_open (ENOSYS above), the signal goes by id, directly after the
    // checks.
    if (same)
        sent = pidfd >= 0 ? ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0) : ::kill(pid_t(pid), signal);
    // Saved before close(), which may change errno.
    const int error = same ? errno : ESRCH;
    if (pidfd >= 0)
        ::close(pidfd);
    if (sent != 0)
        return fail(error);
    if (errorCode)
        *errorCode = 0;
    return true;
}

bool terminate(qint64 pid, int *errorCode, int signal)
{
    // kill() takes 0 as the caller's whole process group and negative values as other groups or
    // every process, so these must not reach it.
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
    // A program given without a folder resolves against the current folder here.
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    return process.startDetached(pid);
}

} // namespace Processes
