/*
 * Reduces a folder to one canonical path and hashes that path, so different spellings of an
 * existing folder, or links to it, give the same tag.
 */
#include "installfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace InstallFolder {

QString canonical(const QString &folder)
{
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : resolved;
}

QString ofThisProgram()
{
    return canonical(QCoreApplication::applicationDirPath());
}

QString tag(const QString &folder)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char byte : QFile::encodeName(canonical(folder))) {
        // Without the quint8 cast, bytes above 0x7F could be sign-extended and change the upper
        // hash bits.
        hash ^= quint64(quint8(byte));
        hash *= 0x100000001b3ULL;
    }
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}

} // namespace InstallFolder
