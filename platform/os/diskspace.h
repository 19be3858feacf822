#pragma once

#include <QString>

namespace DiskSpace {

// Bytes available to this user on the volume that holds path (statvfs).
// False when the volume cannot be queried (missing path, no permission).
bool freeBytes(const QString &path, quint64 *bytes);

} // namespace DiskSpace
