#include "watchdogpaths.h"

#include "installfolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace WatchdogPaths {

namespace {

QString environmentFolder(const char *variable)
{
    QString path = QFile::decodeName(qgetenv(variable));
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool isFolder(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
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

QString lockFilePath(const QString &folder, const QString &installFolder)
{
    return folder + QLatin1String("/Wardex-") + InstallFolder::tag(installFolder) + QLatin1String(".lock");
}

} // namespace WatchdogPaths
