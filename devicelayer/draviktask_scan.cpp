// The scans of the client's own recordings on the drive letters:
// <letter>/record/<device key>/<yyyyMMdd>/HHmmss-av-N.mp4 and record.idx.

#include "draviktask.h"

#include "asciitime.h"
#include "devinfo.h"
#include "dravikimpl.h"
#include "global.h"

#include "volumetable.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

#include <sys/stat.h>

namespace {

constexpr int kIndexBytes = 1440;

// The first entry of a folder whose name is `name`, ignoring case. Names are
// matched literally: a key holding '*', '?' or '[' names no other folder.
QString findEntry(const QString &folder, const QString &name)
{
    // The usual case: the name as written.
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    QDir dir(folder);
    if (!dir.exists())
        return QString();
    QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Drives,
                                        QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString dayFolder(QChar letter, const QString &deviceKey, const QString &dayKey)
{
    const QString root = VolumeTable::instance().folder(letter);
    if (root.isEmpty())
        return QString();
    // The recorder's folder name of the key (devinfo.h).
    const QString device = findEntry(root + QStringLiteral("/record"), safeFolderName(deviceKey));
    return device.isEmpty() ? QString() : findEntry(device, dayKey);
}

// The record files of a folder, sorted by name: files (not hidden) whose
// name ends in ".mp4" in any case. Matched by hand: a name filter costs a
// pattern compiled per listing.
QStringList recordFiles(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive))
            names << name;
    }
    std::sort(names.begin(), names.end());
    return names;
}

int indexType(char byte)
{
    switch (byte) {
    case 'B': return 1;
    case 'C': return 3;
    case 'I': return 4;
    default: return 0;
    }
}

// Lengths of closed files read before, by path, size and change time: a
// day opened again costs a stat per file instead of a read of its fragment
// index. A file still being written changes size and is read again. Only
// the GUI thread scans. The stat is a plain one: the change time stays a
// number (QFileInfo's local time asks the time zone for every file).
struct KnownLength
{
    qint64 size = -1;
    qint64 modified = 0; // ns since the epoch
    int seconds = -1;
};

int recordSeconds(DravikImpl &impl, const QString &path)
{
    static QHash<QString, KnownLength> known;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return impl.getRecordTimeFromFile(path);
    const qint64 size = qint64(st.st_size);
    const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    auto it = known.constFind(path);
    if (it != known.constEnd() && it->size == size && it->modified == modified)
        return it->seconds;
    const int seconds = impl.getRecordTimeFromFile(path);
    if (seconds >= 0) {
        if (known.size() > 100000)
            known.clear();
        known.insert(path, {size, modified, seconds});
    }
    return seconds;
}

// "HHmmss" at the start of a name; invalid when not six digits of a time.
QTime nameTime(const QString &name)
{
    if (name.size() < 6)
        return QTime();
    int v[3];
    for (int i = 0; i < 3; ++i) {
        const QChar a = name.at(2 * i), b = name.at(2 * i + 1);
        if (!a.isDigit() || !b.isDigit())
            return QTime();
        v[i] = a.digitValue() * 10 + b.digitValue();
    }
    return QTime::isValid(v[0], v[1], v[2]) ? QTime(v[0], v[1], v[2]) : QTime();
}

// Local times of one day in ms since the epoch. The zone is asked once
// unless the day has a clock change.
class DayClock
{
public:
    explicit DayClock(const QDate &day) : m_day(day)
    {
        if (!day.isValid())
            return;
        const QDateTime midnight(day, QTime(0, 0));
        const QDateTime next(day.addDays(1), QTime(0, 0));
        m_midnight = midnight.toMSecsSinceEpoch();
        m_uniform = midnight.offsetFromUtc() == next.offsetFromUtc();
    }
    int64_t at(const QTime &t) const
    {
        return m_uniform ? m_midnight + t.msecsSinceStartOfDay() : QDateTime(m_day, t).toMSecsSinceEpoch();
    }

private:
    QDate m_day;
    int64_t m_midnight = 0;
    bool m_uniform = false;
};

int leadingNumber(const QString &text)
{
    int n = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || n > 100000)
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

} // namespace

int DravikTask::scanLocalDay(const QString &devId, const QString &dayKey)
{
    if (m_stopped)
        return -1;
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(devId);
    if (!d)
        return -1;
    d->clearDayRecords(dayKey);
    const QDate day = QDate::fromString(dayKey, QStringLiteral("yyyyMMdd"));
    const QString key = d->deviceKey();
    const DayClock clock(day);
    auto impl = DravikImpl::instance();
    for (char l = 'A'; l <= 'Z'; ++l) {
        if (m_stopped)
            return -1;
        const QString folder = dayFolder(QLatin1Char(l), key, dayKey);
        if (folder.isEmpty())
            continue;
        QByteArray index(kIndexBytes, 'C');
        QFile idx(folder + QStringLiteral("/record.idx"));
        if (idx.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = idx.read(kIndexBytes);
            if (bytes.isEmpty())
                index.clear();
            else
                index.replace(0, bytes.size(), bytes);
        }
        for (const QString &name : recordFiles(folder)) {
            const QStringList pieces = splitText(name, QStringLiteral("-"));
            if (pieces.size() < 3)
                continue;
            const QString media = pieces.at(1);
            if ((d->mediaTypeIndex == 0 && media != QLatin1String("av"))
                || (d->mediaTypeIndex == 1 && media != QLatin1String("vv")))
                continue;
            if (d->queryStreamIndex > 0 && leadingNumber(pieces.at(2)) + 1 != d->queryStreamIndex)
                continue;
            const QTime time = nameTime(name);
            if (!time.isValid() || !day.isValid())
                continue;
            const QString path = folder + QLatin1Char('/') + name;
            const int seconds = recordSeconds(*impl, path);
            if (seconds < 0) {
                qDebug("GetRecordTimeFromFile: fname=%s, ret=%d", qPrintable(path), seconds);
                continue;
            }
            auto r = std::make_shared<ArchiveRecord>();
            r->deviceId = d->serialId;
            r->filePath = path;
            r->setSpan(clock.at(time), int64_t(seconds) * 1000);
            const int minute = time.msecsSinceStartOfDay() / 60000;
            const int type = minute < index.size() ? indexType(index.at(minute)) : 0;
            r->typeCode = QChar(QLatin1Char('0').unicode() + type);
            if (type == 0)
                r->colour = 0x0000FF;
            else if (type == 1)
                r->colour = 0x00FF00;
            d->addRecord(r, dayKey);
        }
    }
    return 0;
}

int DravikTask::scanLocalMonth(const QString &devId, const QString &dayText)
{
    if (m_stopped)
        return -1;
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(devId);
    if (!d)
        return -1;
    const QDate first = QDate::fromString(dayText, QStringLiteral("yyyyMMdd"));
    if (!first.isValid())
        return -1;
    const QString key = d->deviceKey();
    QString map;
    for (QDate t = first; t.month() == first.month(); t = t.addDays(1)) {
        if (m_stopped)
            return -1;
        bool has = false;
        const QString dayKey = asciitime::text(t, QStringLiteral("yyyyMMdd"));
        for (char l = 'A'; l <= 'Z' && !has; ++l) {
            const QString folder = dayFolder(QLatin1Char(l), key, dayKey);
            has = !folder.isEmpty() && !recordFiles(folder).isEmpty();
        }
        map += has ? QLatin1Char('1') : QLatin1Char('0');
    }
    d->setConfigValue(asciitime::text(first, QStringLiteral("yyyyMM")), map);
    return 0;
}
