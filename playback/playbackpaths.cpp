/*
 * Builds the folders and file names for snapshots and manual recordings, and reads the related
 * path settings. The path functions join a base folder, a folder for the device, and where needed
 * a day and a channel folder, each part ending in a slash so that the next can simply be appended.
 * They only compose text: no folder is created here, and a null device gives an empty path.
 */
#include "playbackpaths.h"

#include "asciitime.h"
#include "playeroptions.h"
#include "systemconfigstore.h"

#include <QCoreApplication>

namespace {

QString withSlash(const QString &folder)
{
    // Both separators count, so a folder typed with a trailing backslash does not get a second
    // separator.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

// The folder itself, or "<program folder>/<fallback>" when it is empty.
QString folderOr(const QString &folder, const char *fallback)
{
    if (!folder.isEmpty())
        return withSlash(folder);
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(fallback) + QLatin1Char('/');
}

QString channelFolder(const PlayerDevice &device)
{
    // channelIndex counts from 0 and the folders from 1: index 0 gives "CH_01/".
    return QString::asprintf("CH_%02d/", device.channelIndex + 1);
}

QString snapshotName(int format, const QDateTime &now)
{
    return asciitime::text(now, QStringLiteral("yyyyMMddHHmmss")) + captureExtension(format);
}

QString dayFolder(const QDate &day)
{
    return QString::asprintf("%04d%02d%02d/", day.year(), day.month(), day.day());
}

QString addressOf(const PlayerDevice &device)
{
    return safeFolderName(QString::fromUtf8(device.connInfo.address));
}

} // namespace

int captureFormatSetting()
{
    PathConfig paths{};
    // Settings that cannot be read give 0, which is JPEG.
    return getSysConfig(CfgPath, &paths) == 0 ? paths.extra : 0;
}

QString videoFolderSetting()
{
    PathConfig paths{};
    if (getSysConfig(CfgPath, &paths) != 0)
        return QString();
    // The length is bounded by the field's size, so a text that fills the field without a
    // terminating zero is not read past its end.
    return QString::fromUtf8(paths.videoFolder, int(qstrnlen(paths.videoFolder, sizeof paths.videoFolder)));
}

QString captureExtension(int format)
{
    switch (format) {
    case 0: return QStringLiteral(".jpg");
    case 1: return QStringLiteral(".bmp");
    case 2: return QStringLiteral(".yuv");
    default: return QString();
    }
}

QString remoteSnapshotPath(const QString &pictureFolder, const PlayerDevicePtr &device, int loginType, int format,
                           const QDateTime &now)
{
    if (!device)
        return QString();
    const QString part = loginType == 1
                             ? deviceIdWithoutChannel(device->serialId.toLatin1().constData())
                             : QString::fromUtf8(device->connInfo.address);
    // With no picture folder set, the path starts at "picture" in the program's folder. A snapshot
    // on 5 March 2024 goes into the day folder "20240305/".
    QString path = folderOr(pictureFolder, "picture") + safeFolderName(part) + QLatin1Char('/') + dayFolder(now.date());
    if (isNvrPlayerDevice(device) || isDualChannelPlayerDevice(device))
        path += channelFolder(*device);
    return path + snapshotName(format, now);
}

QString localSnapshotPath(const QString &pictureFolder, const PlayerDevicePtr &device, int format,
                          const QDateTime &now)
{
    if (!device)
        return QString();
    QString path = withSlash(pictureFolder) + addressOf(*device) + QLatin1Char('/');
    // Channels of one recorder or dual-lens camera share an address, so the channel folder keeps
    // their pictures apart.
    if (device->isNvrChannel() || device->isDualChannelChannel())
        path += channelFolder(*device);
    return path + snapshotName(format, now);
}

QString manualRecordFolder(const QString &videoFolder, const PlayerDevicePtr &device, int loginType,
                           const QDate &today)
{
    if (!device)
        return QString();
    QString part;
    if (loginType == 1)
        part = isNvrPlayerDevice(device) ? deviceIdWithoutChannel(device->serialId.toLatin1().constData())
                                         : device->serialId;
    else
        part = device->name;
    // With folder "D:/rec", a LAN device named "Gate" and 5 March 2024, this gives
    // "D:/rec/Gate/20240305/". An empty folder setting leads to "video" in the program's folder
    // instead.
    QString path = folderOr(videoFolder, "video") + safeFolderName(part) + QLatin1Char('/') + dayFolder(today);
    if (isNvrPlayerDevice(device))
        path += channelFolder(*device);
    return path;
}
