/*
 * Decides where the watchdog and the client meet in the file system, makes that folder usable and
 * clears out sockets of ended processes. runtimeFolder() picks a path from the environment;
 * prepareRuntimeFolder() takes that path and creates and checks the folder, so it comes before
 * anything is placed there. The other functions work in whatever folder they are given. No state
 * is kept, so a change of the environment moves the folder at the next call.
 */
#include "watchdogpaths.h"

#include "installfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace WatchdogPaths {

namespace {

QString environmentFolder(const char *variable)
{
    QString path = QFile::decodeName(qgetenv(variable));
    // "/run/user/1000//" becomes "/run/user/1000"; the size test keeps a lone "/" from shrinking
    // to nothing.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool isFolder(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// True when nothing listens on the socket at path.
bool refused(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name must leave room for its NUL. A path that does not fit counts as not refused, so its
    // file is kept.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Only ECONNREFUSED counts: a full backlog gives EAGAIN on this non-blocking socket, and then
    // a listener does exist.
    const bool none = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        && errno == ECONNREFUSED;
    ::close(fd);
    return none;
}

} // namespace

QString runtimeFolder()
{
    const QString xdg = environmentFolder("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && isFolder(xdg))
        return xdg;
    QString temporary = environmentFolder("TMPDIR");
    if (temporary.isEmpty())
        temporary = QStringLiteral("/tmp");
    // A root of "/" would otherwise give "//wardex-1000".
    if (temporary == QLatin1String("/"))
        temporary.clear();
    return temporary + QStringLiteral("/wardex-%1").arg(::getuid());
}

bool prepareRuntimeFolder(QString *folder, QString *error)
{
    const QString path = runtimeFolder();
    *folder = path;
    if (path == environmentFolder("XDG_RUNTIME_DIR"))
        return true; // the session's own folder, made by the system
    QString reason;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // An entry that already exists passes here and is judged below; lstat looks at the entry
    // itself, so a link fails S_ISDIR.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (::lstat(native.constData(), &info) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        reason = QStringLiteral("not a folder of ours");
    else if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    if (reason.isEmpty())
        return true;
    if (error)
        *error = path + QLatin1String(": ") + reason;
    return false;
}

QString pingSocketPath(const QString &folder, qint64 pid)
{
    return folder + QStringLiteral("/wardex-ping-%1").arg(pid);
}

void removeStaleSockets(const QString &folder)
{
    const QString prefix = QStringLiteral("wardex-ping-");
    const QStringList names = QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QString digits = name.mid(prefix.size());
        bool ok = !digits.isEmpty();
        for (const QChar c : digits)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const qint64 id = ok ? digits.toLongLong(&ok) : 0;
        // An id of 0 would make kill() address our own process group, and our own socket may be in
        // use.
        if (!ok || id <= 0 || id == qint64(::getpid()))
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
            continue;
        // Signal 0 only tests for the process. EPERM means it runs under another user, so ESRCH
        // alone proves it gone.
        const bool gone = ::kill(pid_t(id), 0) != 0 && errno == ESRCH;
        if (gone || refused(path))
            ::unlink(path.constData());
    }
}

QString lockFilePath(const QString &folder, const QString &installFolder)
{
    return folder + QLatin1String("/Wardex-") + InstallFolder::tag(installFolder) + QLatin1String(".lock");
}

} // namespace WatchdogPaths
