// Day folders, record file names and the per-minute day index.

#include "asciitime.h"
#include "devinfo.h"
#include "recordjobs_p.h"
#include "volumetable.h"

#include <QFile>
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

QByteArray readDayIndex(const QString &folder)
{
    QByteArray map;
    QFile file(folder + QStringLiteral("record.idx"));
    if (file.exists() && file.open(QIODevice::ReadOnly))
        map = file.read(kMinutesPerDay);
    if (map.size() < kMinutesPerDay)
        map.append(QByteArray(kMinutesPerDay - map.size(), 'C'));
    return map;
}

bool writeDayIndex(const QString &folder, const QByteArray &map)
{
    // Replaced whole: a reader (the local playback's day scan) or a crash
    // never meets a cut index.
    QSaveFile file(folder + QStringLiteral("record.idx"));
    return file.open(QIODevice::WriteOnly) && file.write(map) == map.size() && file.commit();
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

void RecordManager::writeRecordIndex(DRV_DEV_INFO *record)
{
    const std::shared_ptr<DeviceRecordJob> job = deviceJob(record);
    if (!job)
        return;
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
        return;
    if (job->minuteMap.size() != recordfiles::kMinutesPerDay) {
        job->minuteMap = recordfiles::readDayIndex(folder);
        job->indexWritten = false;
    }
    const int minute = qBound(0, time.time().msecsSinceStartOfDay() / 60000, recordfiles::kMinutesPerDay - 1);
    // The file already says what the map says unless this minute is new
    // (or the last write failed, which the next batch tries again).
    if (job->indexWritten && job->minuteMap.at(minute) == 'A')
        return;
    job->minuteMap[minute] = 'A';
    job->indexWritten = recordfiles::writeDayIndex(folder, job->minuteMap);
}
