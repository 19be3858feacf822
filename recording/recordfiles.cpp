// Day folders, record file names and the per-minute day index.

#include "asciitime.h"
#include "devinfo.h"
#include "logger.h"
#include "recordfoldercheck.h"
#include "recordjobs_p.h"
#include "volumetable.h"

#include <dravik.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSaveFile>
#include <QTime>

#include <cstring>

namespace recordfiles {

QString localPath(const QString &path)
{
    // A drive letter resolves through the volume table; an unmapped letter
    // is a missing volume (empty), never a relative "D:" folder.
    return VolumeTable::instance().toLocal(path);
}

QMutex &indexMutex()
{
    static QMutex mutex;
    return mutex;
}

namespace {

bool isIndexLetter(char c)
{
    return c == 'A' || c == 'B' || c == 'C' || c == 'I';
}

// Marks the minutes that each record file of the folder spans, from its
// name's start time and its length.
void markFileMinutes(const QString &folder, QByteArray &map)
{
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files)) {
        const QTime start = QTime::fromString(name.left(6), QStringLiteral("HHmmss"));
        if (!start.isValid())
            continue;
        const int seconds = QX_Loc_GetRecordTimeFromFile(QFile::encodeName(folder + name).constData());
        if (seconds < 0)
            continue;
        const qint64 from = start.msecsSinceStartOfDay() / 60000;
        const qint64 to = qMin<qint64>((start.msecsSinceStartOfDay() + qMax(qint64(seconds) * 1000 - 1, qint64(0))) / 60000,
                                       kMinutesPerDay - 1);
        for (qint64 m = from; m <= to; ++m)
            map[int(m)] = 'A';
    }
}

} // namespace

QByteArray loadDayIndex(const QString &folder, QByteArray *stored)
{
    QByteArray bytes;
    QFile file(folder + QStringLiteral("record.idx"));
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(kMinutesPerDay + 1);
    QByteArray map(kMinutesPerDay, 'C');
    for (int i = 0; i < qMin(bytes.size(), kMinutesPerDay); ++i) {
        if (isIndexLetter(bytes.at(i)))
            map[i] = bytes.at(i);
    }
    markFileMinutes(folder, map);
    if (stored)
        *stored = bytes;
    return map;
}

bool writeDayIndex(const QString &folder, const QByteArray &map, QString *error)
{
    // Replaced whole or not at all: the new index goes to a file beside it,
    // unbuffered so that every write that fails is seen here, and replaces
    // the old one only once all of it is written.
    QSaveFile file(folder + QStringLiteral("record.idx"));
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(map) == map.size()
        && file.flush() && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

IndexCheck rebuildDayIndex(const QString &folder, QString *error)
{
    QMutexLocker lock(&indexMutex());
    QByteArray stored;
    const QByteArray map = loadDayIndex(folder, &stored);
    if (map == stored || (stored.isEmpty() && !map.contains('A')))
        return IndexCheck::Kept; // whole, or a day without a file or a mark
    return writeDayIndex(folder, map, error) ? IndexCheck::Rebuilt : IndexCheck::WriteFailed;
}

} // namespace recordfiles

QString RecordManager::deviceFolderName(const DRV_DEV_INFO *record)
{
    QString key = QString::fromUtf8(fieldText(record->devId));
    if (isNvrDevice(record) || isDualChannelCamera(record))
        key += QStringLiteral("-CH-%1").arg(record->channel);
    return safeFolderName(key);
}

QString RecordManager::deviceFolder(const QString &savePath, const DRV_DEV_INFO *record)
{
    QString folder = savePath;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("record/") + deviceFolderName(record) + QLatin1Char('/');
}

int RecordManager::onRecordFileName(int64_t, char *buffer, int32_t size, void *user)
{
    RecordManager *manager = instance();
    if (manager && user)
        manager->makeRecordFileName(static_cast<DRV_DEV_INFO *>(user), buffer, size);
    return 0;
}

bool RecordManager::makeRecordFileName(DRV_DEV_INFO *record, char *buffer, int size)
{
    if (!record || !buffer || size <= recordfiles::kNameLength)
        return false;
    const std::shared_ptr<DeviceRecordJob> job = deviceJob(record);
    if (!job)
        return false;
    QByteArray name;
    int streamType;
    {
        QMutexLocker lock(&job->fieldMutex);
        name = job->schemeName;
        streamType = job->writerStreamType;
    }
    RecordScheme scheme;
    if (getScheme(name, &scheme) != 0 || streamType < 0 || streamType > 1)
        return false;
    int16_t hasAudio = 0;
    {
        DevStreamSlot &slot = record->streams[streamType];
        QMutexLocker lock(&slot.mutex);
        std::memcpy(&hasAudio, slot.header + recordfiles::kHasAudioOffset, sizeof hasAudio);
    }
    const QByteArray text = asciitime::text(now().time(), QStringLiteral("HHmmss")).toLatin1()
        + (hasAudio != 0 && scheme.iRecordAudio != 0 ? "-av-" : "-vv-") + QByteArray::number(streamType);
    std::memcpy(buffer, text.constData(), size_t(recordfiles::kNameLength));
    buffer[recordfiles::kNameLength] = '\0';
    QMutexLocker lock(&job->fieldMutex);
    job->fileName = text.left(recordfiles::kNameLength);
    return true;
}

bool RecordManager::writeRecordIndex(DRV_DEV_INFO *record)
{
    const std::shared_ptr<DeviceRecordJob> job = deviceJob(record);
    if (!job)
        return true;
    QString folder;
    QDate day;
    {
        QMutexLocker lock(&job->fieldMutex);
        folder = job->dayFolder;
        day = job->folderDay;
    }
    const QDateTime time = now();
    // After midnight the old day's file takes frames until the next key
    // frame; its index has no minute for them.
    if (folder.isEmpty() || day != time.date())
        return true;
    QMutexLocker lock(&recordfiles::indexMutex());
    if (job->minuteMap.size() != recordfiles::kMinutesPerDay) {
        // The first write into this folder: the index is taken as the
        // files show it, and the folder's cut files are mended meanwhile.
        job->minuteMap = recordfiles::loadDayIndex(folder);
        job->indexWritten = false;
        m_folderCheck->check(folder);
    }
    const int minute = qBound(0, time.time().msecsSinceStartOfDay() / 60000, recordfiles::kMinutesPerDay - 1);
    // The file already says what the map says unless this minute is new.
    if (job->indexWritten && job->minuteMap.at(minute) == 'A')
        return true;
    job->minuteMap[minute] = 'A';
    QString error;
    job->indexWritten = recordfiles::writeDayIndex(folder, job->minuteMap, &error);
    // A day folder removed under the recording is made again by the watch
    // over its files, and its index written then.
    if (job->indexWritten || !QFileInfo(folder).isDir())
        return true;
    writeLog(0, "recordSchedule: record index cannot be written, path=%s, error=%s, dev=%s-%d",
             QFile::encodeName(folder).constData(), error.toUtf8().constData(), fieldText(record->devId).constData(),
             record->channel);
    return false;
}

void RecordManager::checkRecordFolders()
{
    // A crash, a full disk or failing writes cut the files being written
    // then: the newest file of a channel, in its newest day folder.
    QSet<QString> roots;
    {
        QMutexLocker lock(&m_mutex);
        for (const RecordScheme *scheme : m_schemes) {
            for (int i = 0; i < qBound(0, scheme->iStoragePathCount, 32); ++i) {
                const QString local = recordfiles::localPath(QString::fromUtf8(fieldText(scheme->storagePath[i])));
                if (!local.isEmpty())
                    roots.insert(QDir(local).filePath(QStringLiteral("record")));
            }
        }
    }
    const QRegularExpression dayName(QStringLiteral("^\\d{8}$"));
    for (const QString &root : roots) {
        for (const QFileInfo &device : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QStringList days = QDir(device.filePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)
                                         .filter(dayName);
            if (!days.isEmpty())
                m_folderCheck->check(device.filePath() + QLatin1Char('/') + days.last() + QLatin1Char('/'));
        }
    }
}
