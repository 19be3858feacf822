/*
 * Maps drive letters to local folders and translates paths such as "D:\x" into them. load() fills
 * the one shared table from the settings file, or with a default D when no volumes are listed, and
 * leaves it empty when the file cannot be read. Beside the table, a mutex-guarded state remembers
 * which folders were seen as mount points. exists() consults it, so a drive that was unmounted
 * counts as missing although its bare folder is still there.
 */
#include "volumetable.h"

#include "diskspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace {
VolumeTable &table()
{
    static VolumeTable t;
    return t;
}

// What the last load() found, and the folders seen as mount points so far
// (they are the drive only while they stay mounted).
struct VolumeState
{
    // Guards the fields below. It is not recursive, so no code may call back into this state while
    // holding it.
    QMutex mutex;
    IniFile::State settings = IniFile::State::Readable;
    QString settingsPath;
    VolumeTable::MountProbe probe;
    QSet<QString> mounts;
};

VolumeState &state()
{
    static VolumeState s;
    return s;
}

bool isMountPoint(const QString &folder)
{
    struct stat own {};
    struct stat parent {};
    const QByteArray path = QFile::encodeName(folder);
    if (::stat(path.constData(), &own) != 0)
        return false;
    // A folder on another device than its parent is where a file system is mounted.
    if (::stat(QFile::encodeName(folder + QStringLiteral("/..")).constData(), &parent) != 0)
        return false;
    // The root of the tree is its own parent, and a mount of its own.
    return own.st_dev != parent.st_dev || own.st_ino == parent.st_ino;
}

// The folder is the volume it was: a mount point now, or never seen as one.
bool stillTheVolume(const QString &folder)
{
    // The probe is copied and then run without the lock, so a slow one holds nobody up and one
    // that calls back into the table cannot deadlock.
    VolumeTable::MountProbe probe;
    {
        QMutexLocker lock(&state().mutex);
        probe = state().probe;
    }
    const bool mounted = probe ? probe(folder) : isMountPoint(folder);
    QMutexLocker lock(&state().mutex);
    if (mounted) {
        state().mounts.insert(folder);
        return true;
    }
    // A plain folder never seen mounted passes. One that was mounted earlier and no longer is
    // fails, as writes would land on the disk beneath it.
    return !state().mounts.contains(folder);
}

bool hasVolumeKeys(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("Volumes"));
    const bool any = !settings.childKeys().isEmpty();
    // The group must be closed again, or fromSettings() would open "Volumes" inside "Volumes" and
    // find nothing.
    settings.endGroup();
    return any;
}

// The first root whose "D" folder exists (made when missing) and takes a
// file; empty when none does.
QString writableDefaultRoot(const QStringList &roots)
{
    for (const QString &root : roots) {
        // QDir takes an empty path as the current folder, so an empty root would create "D" there.
        if (root.isEmpty())
            continue;
        const QString folder = QDir(root).filePath(QStringLiteral("D"));
        if (!QDir().mkpath(folder))
            continue;
        // Creating a real file tests for write access; the temporary file is removed when probe
        // goes out of scope.
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
        if (probe.open())
            return root;
    }
    return QString();
}
} // namespace

int VolumeTable::index(QChar letter)
{
    // Both cases map alike: 'd' and 'D' give 3. The result -1 is never stored as a key, so looking
    // it up finds no volume.
    const QChar up = letter.toUpper();
    return up >= QLatin1Char('A') && up <= QLatin1Char('Z') ? up.unicode() - 'A' : -1;
}

VolumeTable VolumeTable::fromSettings(QSettings &settings, const QString &defaultRoot)
{
    VolumeTable t;
    settings.beginGroup(QStringLiteral("Volumes"));
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        // Also skips the "_Type" entries, which are read together with their letter.
        if (key.size() != 1 || index(key[0]) < 0)
            continue;
        const QString folder = settings.value(key).toString();
        // For key "d" this tries "d_Type", then "D_Type", then falls back to "fixed". Any value
        // other than "removable" counts as fixed.
        const QString type = settings.value(key + QStringLiteral("_Type"),
                                            settings.value(key.toUpper() + QStringLiteral("_Type"),
                                                           QStringLiteral("fixed")))
                                 .toString();
        if (!folder.isEmpty())
            t.setVolume(key[0], folder, type.compare(QLatin1String("removable"), Qt::CaseInsensitive) != 0);
    }
    settings.endGroup();
    // The default applies only when the group has no keys at all; a group with nothing but
    // unusable keys leaves the table empty.
    if (keys.isEmpty()) {
        const QString root = defaultRoot.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                 : defaultRoot;
        t.setVolume(QLatin1Char('D'), QDir(root).filePath(QStringLiteral("D")));
    }
    return t;
}

VolumeTable &VolumeTable::instance()
{
    return table();
}

void VolumeTable::load(const QString &iniPath, const QString &programFolder)
{
    const IniFile::State read = IniFile::check(iniPath);
    {
        QMutexLocker lock(&state().mutex);
        state().settings = read;
        state().settingsPath = iniPath;
    }
    if (read != IniFile::State::Readable) {
        // Not even the default D: the file may well map D elsewhere.
        table() = VolumeTable();
        return;
    }
    QSettings settings(iniPath, QSettings::IniFormat);
    QString root;
    // Looked up only when the default is needed, because the search creates the "D" folder as it
    // goes.
    if (!hasVolumeKeys(settings)) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        root = writableDefaultRoot({programFolder, data});
        if (root.isEmpty()) // mapped all the same: the letter shows as missing
            root = programFolder.isEmpty() ? data : programFolder;
    }
    table() = fromSettings(settings, root);
    // The drives mounted now are expected to stay mounted.
    for (const QChar letter : table().letters())
        table().exists(letter);
}

IniFile::State VolumeTable::settingsState()
{
    QMutexLocker lock(&state().mutex);
    return state().settings;
}

QString VolumeTable::settingsPath()
{
    QMutexLocker lock(&state().mutex);
    return state().settingsPath;
}

void VolumeTable::setMountProbe(MountProbe probe)
{
    QMutexLocker lock(&state().mutex);
    state().probe = std::move(probe);
    // What another probe saw says nothing about this one, so the record starts again. An empty
    // probe brings back the check by device number.
    state().mounts.clear();
}

void VolumeTable::setVolume(QChar letter, const QString &folder, bool fixed)
{
    const int i = index(letter);
    // cleanPath() drops a trailing slash, so "/data/" is stored as "/data" and toLocal() can add
    // its own separator. A letter already mapped is replaced.
    if (i >= 0)
        m_volumes.insert(i, Volume{QDir::cleanPath(folder), fixed});
}

QList<QChar> VolumeTable::letters() const
{
    QList<QChar> out;
    for (auto it = m_volumes.cbegin(); it != m_volumes.cend(); ++it)
        out << QChar('A' + it.key());
    return out;
}

QString VolumeTable::folder(QChar letter) const
{
    return m_volumes.value(index(letter)).folder;
}

bool VolumeTable::exists(QChar letter) const
{
    const QString f = folder(letter);
    return !f.isEmpty() && QFileInfo(f).isDir() && stillTheVolume(f);
}

bool VolumeTable::isPresentPath(const QString &path) const
{
    // With a mapped or unmapped letter only the drive is judged, not the rest of the path; other
    // paths must be existing folders themselves.
    if (path.size() >= 2 && path[1] == QLatin1Char(':') && index(path[0]) >= 0)
        return exists(path[0]);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool VolumeTable::isFixed(QChar letter) const
{
    const int i = index(letter);
    return m_volumes.contains(i) && m_volumes.value(i).fixed;
}

bool VolumeTable::freeBytes(QChar letter, quint64 *bytes) const
{
    // The check for existence comes first, since an unmounted folder would report the space of the
    // disk beneath it.
    return exists(letter) && DiskSpace::freeBytes(folder(letter), bytes);
}

QString VolumeTable::toLocal(const QString &path) const
{
    if (path.size() < 2 || path[1] != QLatin1Char(':') || index(path[0]) < 0)
        return path;
    const QString root = folder(path[0]);
    // An unmapped letter gives a null string, unlike a path without a letter, which is returned
    // unchanged above.
    if (root.isEmpty())
        return QString();
    QString rest = path.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Resolve "." and ".." inside the letter's own tree only.
    QStringList parts;
    // With D at /data, "D:\a\..\..\b" drops "a", ignores the second ".." because nothing is left
    // to remove, and ends as "/data/b".
    for (const QString &part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != QLatin1String("."))
            parts << part;
    }
    return parts.isEmpty() ? root : root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}
