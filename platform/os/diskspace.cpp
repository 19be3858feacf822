/*
 * Turns a statvfs() query into a byte count; f_bavail leaves out blocks reserved for root, and
 * *bytes changes only on success.
 */
#include "diskspace.h"

#include <QFile>

#include <sys/statvfs.h>

namespace DiskSpace {

bool freeBytes(const QString &path, quint64 *bytes)
{
    if (path.isEmpty() || !bytes)
        return false;
    struct statvfs st;
    if (::statvfs(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *bytes = quint64(st.f_bavail) * quint64(st.f_frsize);
    return true;
}

} // namespace DiskSpace
