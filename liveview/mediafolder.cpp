/*
 * Builds the paths under which pictures and videos are filed. The base comes from the settings or
 * a default, and each device then gets its own subfolder, split by day and, for multi-channel
 * devices, by channel. Paths are only composed here; no folder is created.
 */
#include "mediafolder.h"

#include "asciitime.h"
#include "devinfo.h"
#include "playeroptions.h"
#include "systemconfigstore.h"

#include <QDir>

namespace mediafolder {

QString baseFolder(bool pictures)
{
    PathConfig paths{};
    if (getSysConfig(CfgPath, &paths) == 0) {
        const QByteArray set = fieldText(pictures ? paths.pictureFolder : paths.videoFolder);
        // An empty setting counts like a failed read: both fall through to the default below the
        // application folder.
        if (!set.isEmpty())
            return QString::fromUtf8(set);
    }
    return SystemConfigStore::instance().applicationFolder()
        + (pictures ? QStringLiteral("/picture") : QStringLiteral("/Video"));
}

QString safeComponent(const QString &name)
{
    QString safe = name;
    // Separators, colons and control characters become underscores, so "a/b:c" yields the single
    // level "a_b_c".
    for (QChar &c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    // These pass the loop unchanged, but would drop a level or climb out of one.
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_");
    return safe;
}

QString folderFor(const QString &base, const DRV_DEV_INFO *record, const QDate &day)
{
    if (!record || base.isEmpty())
        return QString();
    QString folder = base;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    const QString date = asciitime::text(day, QStringLiteral("yyyyMMdd")) + QLatin1Char('/');
    // Channels share their device's folder: channel 3 ends in "CH_03/" below the day.
    if (isNvrDevice(record) || isDualChannelCamera(record)) {
        folder += safeComponent(deviceIdWithoutChannel(fieldText(record->devId).constData())) + QLatin1Char('/') + date
            + QStringLiteral("CH_%1/").arg(record->channel, 2, 10, QLatin1Char('0'));
    } else {
        folder += safeComponent(QString::fromUtf8(fieldText(record->devId))) + QLatin1Char('/') + date;
    }
    // Whatever the base holds, the device's folders stay below it.
    const QString root = QDir::cleanPath(base) + QLatin1Char('/');
    if (!QDir::cleanPath(folder).startsWith(root))
        return QString();
    return folder;
}

} // namespace mediafolder
