// Recording of one device channel: the frame queue fed by the live stream
// callbacks, and the recording thread that drains it into the record writer.

#include "devinfo.h"
#include "asciitime.h"
#include "logger.h"
#include "recordjobs_p.h"
#include "sdkcore.h"
#include "volumetable.h"

#include <dravik.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <exception>

namespace {

constexpr int kMaxKeySpares = 4;
constexpr int kMaxOtherSpares = 26;
constexpr int kMaxPacketBytes = 16 * 1024 * 1024;
constexpr qint64 kNoticeMs = 60000;
// The recording thread takes its queue in batches: when a video key frame
// closes a group of pictures (the writer ends a fragment there), when
// kBatchFrames packets wait, or kBatchMs after the last batch, whichever
// comes first. Far below the 75-frame limit, and the thread wakes about ten
// times a second instead of once or twice per packet.
constexpr int kBatchFrames = 24;
constexpr unsigned long kBatchMs = 100;
// Lines of every batch (ten a second per channel) are for debugging only:
// above the levels the SDK core lets through (0 to 8).
constexpr int kBatchLogLevel = 9;

RecordFrame *takeFirst(std::vector<RecordFrame *> &list)
{
    if (list.empty())
        return nullptr;
    RecordFrame *frame = list.front();
    list.erase(list.begin());
    return frame;
}

// Appends the set-aside frames and cuts the list to limit; the cut frames
// go to `excess` for freeing outside the lock.
void recycle(std::vector<RecordFrame *> &spares, std::vector<RecordFrame *> &aside, size_t limit,
             std::vector<RecordFrame *> &excess)
{
    spares.insert(spares.end(), aside.begin(), aside.end());
    if (spares.size() > limit) {
        excess.insert(excess.end(), spares.begin() + long(limit), spares.end());
        spares.resize(limit);
    }
}

bool headerHasCodec(DevStreamSlot &slot)
{
    QMutexLocker lock(&slot.mutex);
    return slot.header[recordfiles::kCodecOffset] != '\0';
}

QByteArray devText(const DRV_DEV_INFO *record)
{
    return fieldText(record->devId);
}

// True, and `last` set to now, when a line logged at `last` may be logged
// again.
bool noticeDue(qint64 &last, qint64 nowMs)
{
    if (last != DeviceRecordJob::kNever && nowMs - last < kNoticeMs)
        return false;
    last = nowMs;
    return true;
}

} // namespace

DeviceRecordBuffer::~DeviceRecordBuffer()
{
    QMutexLocker lock(&mutex);
    qDeleteAll(queue);
    qDeleteAll(keySpares);
    qDeleteAll(otherSpares);
}

void RecordDevThread::run()
{
    try {
        m_manager->recordDevThread(m_record, m_name);
    } catch (const std::exception &e) {
        const char *what = e.what();
        writeLog(0, "RecordDevThreadFunc: exception, msg=%s", what && *what ? what : "Unknown exception");
    } catch (...) {
        writeLog(0, "RecordDevThreadFunc: exception, msg=%s", "Unknown exception");
    }
}

std::shared_ptr<DeviceRecordJob> RecordManager::deviceJob(DRV_DEV_INFO *record) const
{
    QMutexLocker lock(&m_devJobMutex);
    const auto it = m_devJobs.find(record);
    return it == m_devJobs.end() ? nullptr : it->second;
}

RecordManager::BufferPtr RecordManager::buffer(DRV_DEV_INFO *record) const
{
    QMutexLocker lock(&m_bufferMutex);
    const auto it = m_buffers.find(record);
    return it == m_buffers.end() ? nullptr : it->second;
}

bool RecordManager::isDeviceRecording(DRV_DEV_INFO *record) const
{
    return deviceJob(record) != nullptr;
}

int RecordManager::queuedFrames(DRV_DEV_INFO *record) const
{
    const BufferPtr buf = buffer(record);
    if (!buf)
        return -1;
    QMutexLocker lock(&buf->mutex);
    return int(buf->queue.size());
}

int RecordManager::inputRecordFrame(DRV_DEV_INFO *record, int type, const uint8_t *data, int length,
                                    const RecordFrameInfo &info)
{
    if (!record || !data || length <= 0 || length > kMaxPacketBytes || (type != 0 && type != 1))
        return -1;
    const BufferPtr buf = buffer(record);
    if (!buf || buf->stopping)
        return -1;
    const bool key = type == 0 && info.frameType != 0;
    if (buf->lostCount.load() > 0) {
        if (!key)
            return -1;
        buf->lostCount = 0;
    }
    RecordFrame *frame = nullptr;
    bool fresh = false;
    {
        QMutexLocker lock(&buf->mutex);
        const bool room = buf->queue.size() <= size_t(max_buffer);
        if (key) {
            if (room) {
                frame = takeFirst(buf->keySpares);
                fresh = !frame;
            }
        } else {
            frame = takeFirst(buf->otherSpares);
            fresh = !frame && room;
        }
        if (!frame && !fresh) {
            const int lost = ++buf->lostCount;
            lock.unlock();
            writeLog(0, "%s-%d, buffer is full, lost frame, count=%d, max_buffer=%d", devText(record).constData(),
                     record->channel, lost, max_buffer);
            return -1;
        }
    }
    if (fresh)
        frame = new RecordFrame;
    frame->dataType = type;
    frame->bytes.assign(data, data + length);
    frame->info = info;
    QMutexLocker lock(&buf->mutex);
    buf->queue.push_back(frame);
    buf->keyQueued = buf->keyQueued || key;
    if (key || buf->queue.size() == size_t(kBatchFrames))
        buf->ready.wakeOne();
    return 0;
}

int RecordManager::recordDevThread(DRV_DEV_INFO *record, const QByteArray &name)
{
    const QByteArray dev = devText(record);
    writeLog(0, "recordDevThread, start, schName=%s, dev=%s-%d", name.constData(), dev.constData(), record->channel);
    // The thread's copy of its scheme, taken again when the list changes.
    auto scheme = std::make_unique<RecordScheme>();
    quint64 schemeVersion = 0;
    for (;;) {
        const std::shared_ptr<DeviceRecordJob> job = deviceJob(record);
        if (!job || !job->thread.load())
            break;
        if (refreshScheme(name, scheme.get(), &schemeVersion) != 0)
            break;
        const int online = record->online;
        if (online != job->lastOnline) {
            job->lastOnline = online;
            writeLog(0,
                     online == 1 ? "recordDevThread, dev is online, status=%d, schName=%s, dev=%s-%d"
                                 : "recordDevThread, dev is offline, status=%d, schName=%s, dev=%s-%d",
                     online, name.constData(), dev.constData(), record->channel);
        }
        if (online != 1) {
            // The stream is gone with the device: its file ends here, and
            // the stream it sends once back starts a new one.
            DevStreamSlot &slot = record->streams[job->streamType == 1 ? 1 : 0];
            if (slot.recordWriter) {
                QX_Loc_StopRecordStream(slot.recordWriter);
                slot.recordWriter = 0;
                writeLog(0, "recordDevThread, record file closed, dev is offline, schName=%s, dev=%s-%d",
                         name.constData(), dev.constData(), record->channel);
            }
            // A second, in short steps so a stop does not wait for it.
            for (int i = 0; i < 20 && job->thread.load(); ++i)
                QThread::msleep(50);
            continue;
        }
        if (recordDevice(record, job->streamType, *scheme) == -1)
            QThread::msleep(10);
        if (!job->thread.load())
            break;
    }
    writeLog(0, "recordDevThread, end, schName=%s, dev=%s-%d", name.constData(), dev.constData(), record->channel);
    return 0;
}

int RecordManager::recordDevice(DRV_DEV_INFO *record, int streamType, const RecordScheme &scheme)
{
    const QByteArray name = fieldText(scheme.schName);
    const QByteArray dev = devText(record);
    const std::shared_ptr<RecordJob> schedule = findJob(name);
    if (!schedule || !schedule->thread.load())
        return -1;
    if (streamType != 0 && streamType != 1)
        return -1;

    BufferPtr buf;
    int changedFrom = -1;
    {
        QMutexLocker lock(&m_bufferMutex);
        BufferPtr &entry = m_buffers[record];
        if (!entry) {
            entry = std::make_shared<DeviceRecordBuffer>();
            entry->streamType = streamType;
            entry->keySpares.push_back(new RecordFrame);
        } else if (entry->streamType != streamType) {
            changedFrom = entry->streamType;
            entry->streamType = streamType;
        }
        buf = entry;
    }
    const std::shared_ptr<DeviceRecordJob> job = deviceJob(record);
    if (!job)
        return -1;
    if (changedFrom >= 0) {
        // Done outside the map lock: ending a stream waits for its network
        // thread, which may be feeding this buffer.
        writeLog(2, "recordSchedule, stream type change, streamType=%d-%d, schName=%s, dev=%s-%d", changedFrom,
                 streamType, name.constData(), dev.constData(), record->channel);
        if (g_sdkCore)
            g_sdkCore->stopRecordStream(record, changedFrom);
        DevStreamSlot &old = record->streams[changedFrom];
        if (old.recordWriter) {
            QX_Loc_StopRecordStream(old.recordWriter);
            old.recordWriter = 0;
        }
        // The new stream has to be requested again.
        job->started = false;
    }

    DevStreamSlot &slot = record->streams[streamType];
    const QDateTime time = now();
    const qint64 nowMs = steadyMs();
    if (!job->started) {
        if (noticeDue(job->lastNotice, nowMs)) {
            writeLog(2, "recordSchedule, start record, streamType=%d, schName=%s, dev=%s-%d", streamType,
                     name.constData(), dev.constData(), record->channel);
        }
        slot.scheduleRecording = 0;
        if (g_sdkCore)
            g_sdkCore->startRecordStream(record, streamType);
        else
            SdkCore::refreshDeviceItem(record);
        job->started = true;
        return 0;
    }
    if (!slot.scheduleRecording) {
        slot.scheduleRecording = 1;
        SdkCore::refreshDeviceItem(record);
    }
    if (!headerHasCodec(slot)) {
        if (noticeDue(job->lastNotice, nowMs)) {
            writeLog(1, "recordSchedule, media param invalid, streamType=%d, schName=%s, dev=%s-%d", streamType,
                     name.constData(), dev.constData(), record->channel);
        }
        return -1;
    }
    openRecordStream(record, streamType, scheme);

    std::deque<RecordFrame *> batch;
    {
        QMutexLocker lock(&buf->mutex);
        // The feeding side and a stop wake the wait under this lock, so no
        // wake is lost between the test and the wait.
        if (!buf->keyQueued && buf->queue.size() < size_t(kBatchFrames) && job->thread.load())
            buf->ready.wait(&buf->mutex, kBatchMs);
        if (buf->queue.empty()) {
            if (buf->emptyPause < 100)
                buf->emptyPause += 10;
            const bool first = buf->emptyPause == 10;
            lock.unlock();
            if (first)
                writeLog(3, "recordSchedule:%s-%d, buffer is empty", dev.constData(), record->channel);
            return 0;
        }
        buf->emptyPause = 0;
        buf->keyQueued = false;
        if (buf->queue.size() > size_t(max_buffer)) {
            writeLog(1, "%s-%d, buffer is full, lost frame, valid_count_p=%d, max_buffer=%d", dev.constData(),
                     record->channel, int(buf->queue.size()), max_buffer);
            ++buf->lostCount;
        }
        batch.swap(buf->queue);
    }

    // A new local date (midnight, or the clock set to another day, be it
    // the same weekday) moves the recording into that day's folder at its
    // next key frame.
    const int today = time.date().dayOfWeek();
    QDate writerDay;
    {
        QMutexLocker lock(&job->fieldMutex);
        writerDay = job->folderDay;
    }
    if (slot.recordWeekday == 0)
        slot.recordWeekday = today;
    bool dayChanged = slot.recordWriter && writerDay.isValid() && writerDay != time.date();

    std::vector<RecordFrame *> keyAside, otherAside;
    int written = 0;
    for (RecordFrame *frame : batch) {
        (frame->isKey() ? keyAside : otherAside).push_back(frame);
        if (scheme.iRecordAudio == 0 && frame->dataType == 1)
            continue;
        const int frameType = frame->info.frameType;
        if (frameType != 0 && dayChanged) {
            writeLog(0, "recordSchedule: switch time, schName=%s", name.constData());
            if (slot.recordWriter) {
                QX_Loc_StopRecordStream(slot.recordWriter);
                slot.recordWriter = 0;
            }
            slot.recordWeekday = today;
            openRecordStream(record, streamType, scheme);
            dayChanged = false;
        }
        // Each stream the device opens gets files of its own; packets of a
        // stream that has ended meanwhile are dropped.
        const int32_t newer = int32_t(frame->info.stream - job->writerStream);
        if (slot.recordWriter && newer > 0) {
            writeLog(0, "recordSchedule: stream opened again, new record file, schName=%s, dev=%s-%d",
                     name.constData(), dev.constData(), record->channel);
            QX_Loc_StopRecordStream(slot.recordWriter);
            slot.recordWriter = 0;
            openRecordStream(record, streamType, scheme);
        } else if (newer < 0) {
            continue;
        }
        if (!slot.recordWriter)
            continue; // no writer could be opened: tried again next pass
        const auto input = [&] {
            return QX_Loc_InputRecordStream(slot.recordWriter, frame->bytes.data(), int32_t(frame->bytes.size()),
                                            frame->dataType == 0 ? 1 : 0, frameType, frame->info.timeStamp);
        };
        int rc = input();
        if (rc == QX_ERR_WRITE_FAILED) {
            // The file ends at its last whole fragment; another file on this
            // path would fail alike. The schedule moves to its next path.
            writeLog(0, "recordSchedule: record file cannot be written, schName=%s, dev=%s-%d", name.constData(),
                     dev.constData(), record->channel);
            stopWritingOnPath(record, slot, *job);
            continue;
        }
        if (rc != 0) {
            writeLog(0, "recordSchedule: QX_Loc_InputRecordStream fail, ip=%s-%d, ret=%d", dev.constData(),
                     record->channel + 1, rc);
            if (frameType == 0)
                continue;
            QX_Loc_StopRecordStream(slot.recordWriter);
            slot.recordWriter = 0;
            openRecordStream(record, streamType, scheme);
            rc = slot.recordWriter ? input() : -1;
            writeLog(0, "recordSchedule: QX_Loc_InputRecordStream fail 2, ip=%s-%d, ret=%d", dev.constData(),
                     record->channel + 1, rc);
            if (rc != 0)
                continue;
        }
        ++written;
    }

    std::vector<RecordFrame *> excess;
    int keys, others;
    {
        QMutexLocker lock(&buf->mutex);
        recycle(buf->keySpares, keyAside, kMaxKeySpares, excess);
        recycle(buf->otherSpares, otherAside, kMaxOtherSpares, excess);
        keys = int(buf->keySpares.size());
        others = int(buf->otherSpares.size());
    }
    if (!keyAside.empty())
        writeLog(kBatchLogLevel, "input record stream i buf size=%d, ip=%s, ch=%d", keys, dev.constData(),
                 record->channel + 1);
    if (!otherAside.empty())
        writeLog(kBatchLogLevel, "input record stream p buf size=%d, ip=%s, ch=%d", others, dev.constData(),
                 record->channel + 1);
    qDeleteAll(excess);
    // The index marks minutes in which something reached a record file. An
    // index the folder does not take is a failed write like any other.
    if (written > 0 && !writeRecordIndex(record))
        stopWritingOnPath(record, slot, *job);
    watchRecordFiles(record, streamType, scheme);
    return 0;
}

void RecordManager::stopWritingOnPath(DRV_DEV_INFO *record, DevStreamSlot &slot, DeviceRecordJob &job)
{
    if (slot.recordWriter) {
        QX_Loc_StopRecordStream(slot.recordWriter);
        slot.recordWriter = 0;
    }
    job.writeFailed = true;
    reportChannel(record, ChannelReport::CannotWrite);
}

void RecordManager::watchRecordFiles(DRV_DEV_INFO *record, int streamType, const RecordScheme &scheme)
{
    const std::shared_ptr<DeviceRecordJob> job = deviceJob(record);
    DevStreamSlot &slot = record->streams[streamType];
    if (!job || !slot.recordWriter)
        return;
    const qint64 nowMs = steadyMs();
    const bool looked = job->lastFileLook != DeviceRecordJob::kNever;
    // Runs after batches only; a channel that sent nothing for a while had
    // nothing to write meanwhile.
    if (!looked || nowMs - job->lastFileLook > 3000)
        job->lastGrowth = nowMs;
    if (looked && nowMs - job->lastFileLook < 1000)
        return;
    job->lastFileLook = nowMs;
    QString folder, savePath;
    QByteArray fileName;
    {
        QMutexLocker lock(&job->fieldMutex);
        folder = job->dayFolder;
        savePath = job->savePath;
        fileName = job->fileName;
    }
    const QByteArray name = fieldText(scheme.schName);
    const QByteArray dev = devText(record);
    const QByteArray folderText = QFile::encodeName(folder);
    if (!QFileInfo(folder).isDir()) {
        // Removed under the recording (by hand, or a volume formatted and
        // put back): a new writer makes it again. A volume that is not
        // there is the schedule's business: nothing is made on the disk
        // beneath its mount point.
        if (!VolumeTable::instance().isPresentPath(savePath))
            return;
        writeLog(0, "recordSchedule: day folder gone, made again, path=%s, schName=%s, dev=%s-%d",
                 folderText.constData(), name.constData(), dev.constData(), record->channel);
        QX_Loc_StopRecordStream(slot.recordWriter);
        slot.recordWriter = 0;
        openRecordStream(record, streamType, scheme);
        job->indexWritten = false; // the index went with the folder
        job->fileBytes = -1;
        job->lastGrowth = nowMs;
        return;
    }
    // The writer's files of the name last given (a taken name gets "-1",
    // "-2", ...).
    qint64 bytes = 0;
    if (!fileName.isEmpty()) {
        const QFileInfoList files =
            QDir(folder).entryInfoList({QString::fromLatin1(fileName) + QStringLiteral("*.mp4")}, QDir::Files);
        for (const QFileInfo &file : files)
            bytes += file.size();
    }
    if (bytes != job->fileBytes) {
        // Grown since the last look: a failure reported before (this
        // channel's last writer, or its files stood still) is over.
        const bool grew = job->fileBytes >= 0 && bytes > job->fileBytes;
        job->fileBytes = bytes;
        job->lastGrowth = nowMs;
        job->silentReported = false;
        if (grew)
            reportChannel(record, ChannelReport::Writing);
        return;
    }
    if (!job->silentReported && nowMs - job->lastGrowth >= kSilentMs) {
        writeLog(0, "recordSchedule: nothing written for %lld s, path=%s, schName=%s, dev=%s-%d",
                 static_cast<long long>((nowMs - job->lastGrowth) / 1000), folderText.constData(), name.constData(),
                 dev.constData(), record->channel);
        job->silentReported = true;
        reportChannel(record, ChannelReport::WritesNothing);
    }
}

int RecordManager::openRecordStream(DRV_DEV_INFO *record, int streamType, const RecordScheme &scheme)
{
    DevStreamSlot &slot = record->streams[streamType];
    if (slot.recordWriter)
        return 0;
    const QByteArray name = fieldText(scheme.schName);
    const std::shared_ptr<RecordJob> schedule = findJob(name);
    const int index = schedule ? schedule->pathIndex.load() : 0;
    const std::shared_ptr<DeviceRecordJob> job = deviceJob(record);
    if (!job || job->writeFailed)
        return -1;
    const QDateTime time = now();
    const QString savePath = index < scheme.iStoragePathCount ? QString::fromUtf8(fieldText(scheme.storagePath[index]))
                                                               : QString();
    const QString local = savePath.isEmpty()
        ? QString()
        : recordfiles::localPath(deviceFolder(savePath, record) + asciitime::text(time.date(), QStringLiteral("yyyyMMdd")));
    if (local.isEmpty()) {
        // No save path, or its drive letter maps to no folder.
        if (noticeDue(job->lastPathNotice, steadyMs())) {
            writeLog(0, "openRecordStream, no volume for path=%s, schName=%s, dev=%s-%d", savePath.toUtf8().constData(),
                     name.constData(), devText(record).constData(), record->channel);
        }
        return -1;
    }
    const QString folder = local + QLatin1Char('/');
    {
        QMutexLocker lock(&job->fieldMutex);
        if (job->dayFolder != folder)
            job->minuteMap.clear();
        job->dayFolder = folder;
        job->savePath = savePath;
        job->folderDay = time.date();
        job->writerStreamType = streamType;
        job->schemeName = name;
    }
    if (!QDir().mkpath(local) || !QFileInfo(local).isWritable()) {
        // A read-only volume, or a file where the folder should be: the
        // schedule moves to its next path, as on a full disk.
        writeLog(0, "openRecordStream, day folder refuses files, path=%s, schName=%s, dev=%s-%d",
                 QFile::encodeName(local).constData(), name.constData(), devText(record).constData(),
                 record->channel);
        stopWritingOnPath(record, slot, *job);
        return -1;
    }

    uint8_t header[kStreamHeaderSize];
    {
        QMutexLocker lock(&slot.mutex);
        std::memcpy(header, slot.header, sizeof header);
        job->writerStream = slot.streamCount.load();
    }
    if (scheme.iRecordAudio == 0)
        std::memset(header + recordfiles::kHasAudioOffset, 0, 2);
    const int minutes = qBound(1, scheme.iTimeFile, 60);
    const QByteArray folderText = QFile::encodeName(folder);
    slot.recordWriter = QX_Loc_StartRecordStream(header, folderText.constData(), minutes * 60, -1, streamType,
                                                 &RecordManager::onRecordFileName, record);
    writeLog(0, "start record stream, dev=%s-%d, path=%s,iTimeFile=%d,streamType=%d", devText(record).constData(),
             record->channel, folderText.constData(), scheme.iTimeFile, streamType);
    return 0;
}
