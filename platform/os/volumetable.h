// Drive letters on Linux: each letter A..Z the client offers as a save root
// ("D:/record/...") maps to a folder, read from the [Volumes] section of
// pavolen.ini:
//
//     [Volumes]
//     D=/srv/pavolen/D
//     E=/media/usb0
//     E_Type=removable        ; "fixed" (default) or "removable"
//
// Without a [Volumes] section, D maps to "D" in the program's folder, or in
// the user's data folder when the program's folder cannot be written; the
// client creates that folder at start-up. Free space comes from statvfs.
//
// A settings file that cannot be read (a folder in its place, random bytes,
// a malformed section) maps no letter at all, not even the default D: a
// scheme for D: must not record onto the program's own disk because the
// mapping it was given could not be read.
//
// A letter's volume is present while its folder exists and, once the folder
// was seen as a mount point, while it still is one: an unmounted drive
// leaves its empty folder behind on the system disk, which is not the drive.
#pragma once

#include "inifilecheck.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class QSettings;

class VolumeTable
{
public:
    struct Volume
    {
        QString folder;
        bool fixed = true;
    };

    VolumeTable() = default;
    // The table of a settings file (pavolen.ini).
    static VolumeTable fromSettings(QSettings &settings, const QString &defaultRoot = QString());
    // The process-wide table; load() replaces it (the client calls it at
    // start-up with its pavolen.ini and its own folder). Without a [Volumes]
    // section D maps to "D" in programFolder when that can be created and
    // written, else to "D" in the user's data folder (created as well).
    static VolumeTable &instance();
    static void load(const QString &iniPath, const QString &programFolder = QString());
    // What the last load() found of its settings file; anything but
    // Readable left the table empty.
    static IniFile::State settingsState();
    static QString settingsPath();

    // Whether a folder is a mount point now (default: its device differs
    // from its parent's). Tests stand in for mounting and unmounting.
    using MountProbe = std::function<bool(const QString &folder)>;
    static void setMountProbe(MountProbe probe);

    void setVolume(QChar letter, const QString &folder, bool fixed = true);
    // Mapped letters, A to Z.
    QList<QChar> letters() const;
    // The folder of a letter; empty when it is not mapped.
    QString folder(QChar letter) const;
    // Mapped and its volume present (the "X:\" of a letter exists).
    bool exists(QChar letter) const;
    // The volume of a stored save path ("D:\", "D:/record") is present; a
    // path without a drive letter is present when its folder exists.
    bool isPresentPath(const QString &path) const;
    // A fixed disk (false for removable or unmapped letters).
    bool isFixed(QChar letter) const;
    // Bytes free for this user on the letter's volume; false when unmapped,
    // not present or the folder cannot be queried.
    bool freeBytes(QChar letter, quint64 *bytes) const;
    // "D:/record/x" or "D:\record\x" -> "<folder of D>/record/x". A path
    // without a drive letter is returned unchanged; an unmapped letter
    // gives an empty text. ".." never leaves the letter's folder.
    QString toLocal(const QString &path) const;

private:
    static int index(QChar letter);
    QMap<int, Volume> m_volumes;
};
