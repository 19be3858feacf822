// Schedules: one thread per started scheme starts and stops its device
// channels by the scheme's week, orders and watches the save paths, and
// applies the disk-full policy.

#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "recordjobs_p.h"
#include "sdkcore.h"

#include <dravik.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <exception>
#include <vector>

namespace {

QByteArray nameOf(const RecordScheme &scheme)
{
    return fieldText(scheme.schName);
}

// Creates the local folder of a stored path; false for a missing volume.
bool makeLocalPath(const QString &path)
{
    const QString local = recordfiles::localPath(path);
    return !local.isEmpty() && QDir().mkpath(local);
}

QByteArray pathText(const RecordScheme &scheme, int index)
{
    return index >= 0 && index < scheme.iStoragePathCount ? fieldText(scheme.storagePath[index]) : QByteArray();
}

// True when folder lies strictly inside root, both resolved.
bool isInside(const QString &folder, const QString &root)
{
    const QString f = QFileInfo(folder).canonicalFilePath();
    const QString r = QFileInfo(root).canonicalFilePath();
    return !f.isEmpty() && !r.isEmpty() && f.startsWith(r + QLatin1Char('/'));
}

} // namespace

void RecordThread::run()
{
    try {
        m_manager->recordSchedule(m_name);
        return;
    } catch (const std::exception &e) {
        const char *what = e.what();
        writeLog(0, "RecordThreadFunc, exception, msg=%s", what && *what ? what : "Unknown exception");
    } catch (...) {
        writeLog(0, "RecordThreadFunc, exception, msg=%s", "Unknown exception");
    }
    // The scheme's recordings must not go on without their schedule.
    m_manager->stopSchemeDevices(m_name);
}

std::shared_ptr<RecordJob> RecordManager::findJob(const QByteArray &name) const
{
    QMutexLocker lock(&m_jobMutex);
    const auto it = m_jobs.find(name);
    return it == m_jobs.end() ? nullptr : it->second;
}

DRV_DEV_INFO *RecordManager::findRecord(const RecordSchemeDevice &entry) const
{
    DRV_DEV_INFO *record = nullptr;
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!registry || registry->findBySerialAndChannel(fieldText(entry.serialId).constData(), entry.channel, &record) != 0)
        return nullptr;
    return record;
}

int RecordManager::startRecordSchedule(const QByteArray &name)
{
    QMutexLocker lock(&m_jobMutex);
    if (m_jobs.count(name)) {
        writeLog(0, "startRecordSchedule, job is exists, schName=%s", name.constData());
        return 0;
    }
    // Entered before the thread starts, so the thread finds it at once.
    auto job = std::make_shared<RecordJob>();
    auto *thread = new RecordThread(this, name);
    job->thread.store(thread);
    m_jobs[name] = job;
    thread->start();
    return 0;
}

int RecordManager::stopRecordSchedule(const QByteArray &name)
{
    std::shared_ptr<RecordJob> job;
    RecordThread *thread = nullptr;
    {
        QMutexLocker lock(&m_jobMutex);
        const auto it = m_jobs.find(name);
        if (it == m_jobs.end())
            return 0;
        job = it->second;
        thread = job->thread.exchange(nullptr);
    }
    {
        QMutexLocker lock(&job->wakeMutex);
        job->wake.wakeAll();
    }
    if (thread) {
        thread->wait();
        delete thread;
    }
    QMutexLocker lock(&m_jobMutex);
    const auto it = m_jobs.find(name);
    if (it != m_jobs.end() && it->second == job)
        m_jobs.erase(it);
    return 0;
}

void RecordManager::applyRecordSchedule(const RecordScheme &scheme)
{
    const std::shared_ptr<RecordJob> found = findJob(nameOf(scheme));
    if (!found)
        return;
    QMutexLocker lock(&found->wakeMutex);
    found->changed = true;
    found->wake.wakeAll();
}

bool RecordManager::isScheduleRunning(const RecordScheme &scheme) const
{
    return findJob(nameOf(scheme)) != nullptr;
}

void RecordManager::stopAllSchedules()
{
    std::vector<QByteArray> names;
    {
        QMutexLocker lock(&m_jobMutex);
        for (const auto &entry : m_jobs)
            names.push_back(entry.first);
    }
    for (const QByteArray &name : names)
        stopRecordSchedule(name);
    // Channels whose schedule thread could not stop them.
    std::vector<DRV_DEV_INFO *> records;
    {
        QMutexLocker lock(&m_devJobMutex);
        for (const auto &entry : m_devJobs)
            records.push_back(entry.first);
    }
    for (DRV_DEV_INFO *record : records)
        stopOneDevice(record, -1, false, true);
}

void RecordManager::stopOneDevice(DRV_DEV_INFO *record, int streamType, bool skipStopping, bool refreshAlways)
{
    std::shared_ptr<DeviceRecordJob> job;
    {
        QMutexLocker lock(&m_devJobMutex);
        const auto it = m_devJobs.find(record);
        if (it != m_devJobs.end()) {
            job = it->second;
            m_devJobs.erase(it);
        }
        ++m_stoppingDevices[record];
    }
    runDeviceStopHook(record);
    finishDeviceStop(record, job, streamType, skipStopping, refreshAlways);
    bool last = false;
    {
        QMutexLocker lock(&m_devJobMutex);
        const auto it = m_stoppingDevices.find(record);
        if (it != m_stoppingDevices.end() && --it->second <= 0) {
            m_stoppingDevices.erase(it);
            last = true;
        }
    }
    // A schedule that passed over the channel meanwhile starts it again now
    // rather than after its wait.
    if (last && m_restartWaiting.exchange(false)) {
        std::vector<std::shared_ptr<RecordJob>> jobs;
        {
            QMutexLocker lock(&m_jobMutex);
            for (const auto &entry : m_jobs)
                jobs.push_back(entry.second);
        }
        for (const std::shared_ptr<RecordJob> &scheduled : jobs) {
            QMutexLocker lock(&scheduled->wakeMutex);
            scheduled->wake.wakeAll();
        }
    }
}

void RecordManager::finishDeviceStop(DRV_DEV_INFO *record, const std::shared_ptr<DeviceRecordJob> &job,
                                     int streamType, bool skipStopping, bool refreshAlways)
{
    if (job) {
        if (RecordDevThread *thread = job->thread.exchange(nullptr)) {
            if (const BufferPtr waiting = this->buffer(record)) {
                // Cuts the thread's wait for a batch short.
                QMutexLocker lock(&waiting->mutex);
                waiting->ready.wakeAll();
            }
            thread->wait();
            delete thread;
        }
    }
    if (refreshAlways)
        SdkCore::refreshDeviceItem(record);

    BufferPtr buffer;
    {
        QMutexLocker lock(&m_bufferMutex);
        const auto it = m_buffers.find(record);
        if (it != m_buffers.end() && !(skipStopping && it->second->stopping)) {
            buffer = it->second;
            buffer->stopping = true;
            m_buffers.erase(it);
        }
    }
    if (!buffer)
        return;
    const int n = streamType == 0 || streamType == 1 ? streamType : buffer->streamType;
    if (g_sdkCore)
        g_sdkCore->stopRecordStream(record, n);
    else
        record->streams[n].scheduleRecording = 0;
    DevStreamSlot &slot = record->streams[n];
    if (slot.recordWriter) {
        QX_Loc_StopRecordStream(slot.recordWriter);
        slot.recordWriter = 0;
    }
    // The frames go with the last reference (a feeding call may hold one).
    buffer.reset();
    if (!refreshAlways)
        SdkCore::refreshDeviceItem(record);
}

int RecordManager::doStopSchedule(const RecordScheme &scheme)
{
    const QByteArray name = nameOf(scheme);
    writeLog(0, "doStopSchedule begin, schName=%s, devCount=%d", name.constData(), scheme.iDevCount);
    for (int i = 0; i < scheme.iDevCount && i < 256; ++i) {
        const RecordSchemeDevice &entry = scheme.devices[i];
        if (DRV_DEV_INFO *record = findRecord(entry))
            stopOneDevice(record, entry.streamType, true, false);
    }
    writeLog(0, "doStopSchedule end, schName=%s", name.constData());
    return 0;
}

void RecordManager::stopSchemeDevices(const QByteArray &name)
{
    std::vector<DRV_DEV_INFO *> records;
    {
        QMutexLocker lock(&m_devJobMutex);
        for (const auto &entry : m_devJobs) {
            if (entry.second->owner == name)
                records.push_back(entry.first);
        }
    }
    for (DRV_DEV_INFO *record : records)
        stopOneDevice(record, -1, false, false);
}

bool RecordManager::stopSchemeDeviceRecord(const RecordSchemeDevice &entry)
{
    DRV_DEV_INFO *record = findRecord(entry);
    if (!record)
        return false;
    stopOneDevice(record, entry.streamType, false, true);
    return true;
}

bool RecordManager::stopDeviceRecord(DRV_DEV_INFO *record)
{
    if (!record)
        return false;
    writeLog(0, "stopDeviceRecord, dev=%s-%d", fieldText(record->devId).constData(), record->channel);
    stopOneDevice(record, -1, false, true);
    return true;
}

bool RecordManager::inSchedule(const RecordScheme &scheme, const QDateTime &now) const
{
    const int dayIndex = now.date().dayOfWeek() - 1;
    if (dayIndex < 0 || dayIndex > 6)
        return false;
    const RecordSchemeDay &day = scheme.days[dayIndex];
    const int minute = now.time().msecsSinceStartOfDay() / 60000;
    // Both ends belong to the range: the page stores 08:00:00 to 17:59:59
    // as (480, 1080), which records through minute 1080 (18:00:59); (0,
    // 1440) is the whole day.
    for (int i = 0; i < day.iCount && i < 8; ++i) {
        if (day.ranges[i].start <= minute && minute <= day.ranges[i].end)
            return true;
    }
    return false;
}

void RecordManager::wait(RecordJob &job, int ms)
{
    QMutexLocker lock(&job.wakeMutex);
    if (!job.changed && job.thread.load())
        job.wake.wait(&job.wakeMutex, ulong(ms));
}

void RecordManager::orderPaths(RecordScheme &scheme, const QByteArray &name)
{
    const int count = scheme.iStoragePathCount;
    for (int i = 0; i < count; ++i) {
        for (int k = i; k < count; ++k) {
            const QByteArray first = pathText(scheme, i);
            const QByteArray second = pathText(scheme, k);
            makeLocalPath(QString::fromUtf8(first));
            makeLocalPath(QString::fromUtf8(second));
            qint64 space1 = 0, space2 = 0;
            if (!freeSpaceGB(QString::fromUtf8(first), space1))
                space1 = 0;
            if (!freeSpaceGB(QString::fromUtf8(second), space2))
                space2 = 0;
            writeLog(0, "order disk space, schName=%s, path1=%s, space1=%lld, path2=%s, space2=%lld",
                     name.constData(), first.constData(), static_cast<long long>(space1), second.constData(),
                     static_cast<long long>(space2));
            if (space1 < space2)
                std::swap(scheme.storagePath[i], scheme.storagePath[k]);
        }
    }
    // Only the order goes back, and only while the list holds the same
    // paths: the page may have changed the rest of the scheme (running flag,
    // devices, ranges) since this thread read it. Stored under the lock, so
    // a later change of the page is always stored after this one.
    QMutexLocker lock(&m_mutex);
    RecordScheme *entry = findLocked(name);
    if (!entry || entry->iStoragePathCount != count)
        return;
    for (int i = 0; i < count; ++i) {
        bool listed = false;
        for (int k = 0; k < count && !listed; ++k)
            listed = std::memcmp(entry->storagePath[k], scheme.storagePath[i], sizeof scheme.storagePath[i]) == 0;
        if (!listed)
            return;
    }
    std::memcpy(entry->storagePath, scheme.storagePath, sizeof entry->storagePath);
    scheme = *entry;
    const int rc = cms_db_saveRecordScheme(m_user.constData(), entry, 1);
    if (rc != 0)
        writeLog(0, "orderPaths, cms_db_saveRecordScheme return %d, schName=%s", rc, name.constData());
}

void RecordManager::startDevices(const RecordScheme &scheme, const QByteArray &name, RecordJob &job)
{
    writeLog(0, "recordSchedule, dev count=%d, schName=%s", scheme.iDevCount, name.constData());
    for (int i = 0; i < scheme.iDevCount && i < 256; ++i) {
        const RecordSchemeDevice &entry = scheme.devices[i];
        DRV_DEV_INFO *record = findRecord(entry);
        if (!record) {
            writeLog(0, "recordSchedule, not found device, schName=%s, dev=%s-%d", name.constData(),
                     fieldText(entry.serialId).constData(), entry.channel);
            continue;
        }
        QMutexLocker lock(&m_devJobMutex);
        if (m_stoppingDevices.count(record)) {
            // Started again once that stop has closed the old stream.
            m_restartWaiting = true;
        } else if (!m_devJobs.count(record)) {
            auto deviceJob = std::make_shared<DeviceRecordJob>();
            deviceJob->owner = name;
            deviceJob->streamType = entry.streamType == 1 ? 1 : 0;
            auto *thread = new RecordDevThread(this, record, name);
            deviceJob->thread.store(thread);
            m_devJobs[record] = deviceJob;
            thread->start();
        }
        if (!job.thread.load())
            break;
    }
}

int RecordManager::recordSchedule(const QByteArray &name)
{
    writeLog(0, "recordSchedule, begin, schName=%s", name.constData());
    std::shared_ptr<RecordJob> found;
    while (!(found = findJob(name))) {
        writeLog(0, "recordSchedule, wait thread started, schName=%s", name.constData());
        QThread::sleep(1);
    }
    RecordJob &job = *found;
    job.lastSpaceCheck = now().toSecsSinceEpoch();
    RecordScheme scheme;
    if (getScheme(name, &scheme) != 0) {
        writeLog(0, "recordSchedule: thread exit, schName=%s", name.constData());
        return 0;
    }
    writeLog(0, "recordSchedule, schName=%s, iSchType=%d, iTurnOn=%d, iStoragePathCount=%d, iDevCount=%d",
             name.constData(), scheme.iSchType, scheme.iTurnOn, scheme.iStoragePathCount, scheme.iDevCount);
    job.pathIndex = 0;
    {
        QMutexLocker lock(&job.wakeMutex);
        job.changed = false;
    }
    orderPaths(scheme, name);

    while (job.thread.load()) {
        bool changed;
        {
            QMutexLocker lock(&job.wakeMutex);
            changed = job.changed;
            job.changed = false;
        }
        if (changed && getScheme(name, &scheme) != 0)
            break;
        const QDateTime time = now();
        if (!inSchedule(scheme, time)) {
            writeLog(0, "recordSchedule, current time not in schedule time, schName=%s", name.constData());
            doStopSchedule(scheme);
            wait(job, 1000);
            continue;
        }
        startDevices(scheme, name, job);
        if (!job.thread.load())
            break;
        if (time.toSecsSinceEpoch() - job.lastSpaceCheck > 10) {
            if (!checkDisk(scheme, name, job))
                break;
        } else {
            wait(job, 3000);
        }
    }

    // Every channel this thread started stops with it, also when the scheme
    // has left the list meanwhile.
    RecordScheme last;
    if (getScheme(name, &last) == 0)
        doStopSchedule(last);
    stopSchemeDevices(name);
    writeLog(0, "recordSchedule: thread exit, schName=%s", name.constData());
    return 0;
}

bool RecordManager::checkDisk(RecordScheme &scheme, const QByteArray &name, RecordJob &job)
{
    job.lastSpaceCheck = now().toSecsSinceEpoch();
    const int index = job.pathIndex;
    const QByteArray path = pathText(scheme, index);
    makeLocalPath(QString::fromUtf8(path));
    qint64 space = 0;
    if (!freeSpaceGB(QString::fromUtf8(path), space)) {
        writeLog(0, "get disk space failed, path=%s, space=%lld", path.constData(), static_cast<long long>(space));
        return true;
    }
    writeLog(0, "disk space, path=%s, space=%lld", path.constData(), static_cast<long long>(space));
    if (space >= 3)
        return true;
    writeLog(0, "space full, change path, src=%s, path_index=%d, path_count=%d", path.constData(), index,
             scheme.iStoragePathCount);
    if (index + 1 < scheme.iStoragePathCount) {
        job.pathIndex = index + 1;
        writeLog(0, "space full, change path, dest=%s", pathText(scheme, index + 1).constData());
        doStopSchedule(scheme);
        return true;
    }
    if (scheme.iFullPolicy != 0) {
        writeLog(0, "space full, record setting full is exit");
        notifyStop(name, 2);
        return false;
    }
    job.pathIndex = 0;
    doStopSchedule(scheme);
    deleteOldestDays(scheme, job);
    for (int i = 0; i < scheme.iStoragePathCount; ++i) {
        if (!job.thread.load())
            return false;
        const QString candidate = QString::fromUtf8(pathText(scheme, i));
        makeLocalPath(candidate);
        qint64 free = 0;
        if (freeSpaceGB(candidate, free) && free >= 1)
            return true;
    }
    if (!job.thread.load())
        return false;
    writeLog(0, "space full, exit record.");
    notifyStop(name, 1);
    return false;
}

void RecordManager::deleteOldestDays(const RecordScheme &scheme, RecordJob &job)
{
    for (int p = 0; p < scheme.iStoragePathCount; ++p) {
        const QString path = QString::fromUtf8(pathText(scheme, p));
        const QString local = recordfiles::localPath(path);
        if (local.isEmpty())
            continue;
        const QString recordRoot = local + QStringLiteral("/record");
        for (int i = 0; i < scheme.iDevCount && i < 256 && job.thread.load(); ++i) {
            const DRV_DEV_INFO *record = findRecord(scheme.devices[i]);
            if (!record)
                continue;
            const QString stored = deviceFolder(path, record);
            const QString folder = recordfiles::localPath(stored);
            const QFileInfo info(folder);
            // Only day folders of this device, never through a link and
            // never outside the record root.
            if (!info.isDir() || info.isSymLink() || !isInside(folder, recordRoot))
                continue;
            QStringList days;
            const QFileInfoList entries = QDir(folder).entryInfoList(
                QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
            for (const QFileInfo &entry : entries) {
                const QString day = entry.fileName();
                if (day.size() == 8 && QDate::fromString(day, QStringLiteral("yyyyMMdd")).isValid()
                    && !entry.isSymLink())
                    days << entry.absoluteFilePath();
            }
            if (days.isEmpty())
                continue;
            const QByteArray storedText = stored.toUtf8();
            if (!QDir(days.first()).removeRecursively())
                writeLog(0, "space full, delete old file fail, path=%s", storedText.constData());
            writeLog(0, "space full, delete old file, path=%s", storedText.constData());
        }
    }
}
