#ifndef PAVOLEN_DEVICES_CONFIGFILEOWNER_H
#define PAVOLEN_DEVICES_CONFIGFILEOWNER_H

#include <QByteArray>
#include <QString>

// The device a downloaded configuration file came from, as the file's root
// element names it (attributes Serial and Address, trimmed). Empty texts
// when the file names none or cannot be read. Widget-free.
struct ConfigFileOwner
{
    QByteArray serial;
    QByteArray address;

    // The first 64 KiB of the file are read.
    static constexpr qint64 kMaxHead = 64 * 1024;

    static ConfigFileOwner fromHead(const QByteArray &head);
    static ConfigFileOwner fromFile(const QString &path);
};

#endif
