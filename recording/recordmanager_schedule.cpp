// Schedules: one thread per started scheme starts and stops its device
// channels by the scheme's week, orders and watches the save paths, and
// applies the disk-full policy.
//
// Save paths. A path has room while its volume is present and holds what the
// recording needs (RecordManager::neededBytes); it is full below that, gone
// while its letter is unmapped or its drive not there, and refused for a
// while after a channel reported that its files could not be written while
// the path took them, unless others of the scheme's channels write there:
// then only the failing channel waits, alone, and is started again by
// itself. When the path in use cannot take the recording, the scheme moves
// to the next path with room. With none: full paths are the disk-full
// policy's (stop, or delete the oldest day folders before today and go on),
// while paths that are gone or refuse files are waited for, the devices
// stopped, and the scheme goes on by itself once one is back.
//
// Every interval here (the space check, the pass's wait, the retries) runs
// on the steady clock; the wall clock is only compared with the week's
// ranges and names the day folders.

#include "deviceregistry.h"
#include "asciitime.h"
#include "devinfo.h"
#include "logger.h"
#include "recordjobs_p.h"
#include "sdkcore.h"
#include "volumetable.h"

#include <dravik.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

namespace {

constexpr qint64 kSpaceCheckMs = 10000;
// Inside the schedule a pass waits this long, or until the next space
// check is due.
constexpr qint64 kPassWaitMs = 3000;
// A path whose files were refused is tried again after this long.
constexpr qint64 kRefusedRetryMs = 60000;
// A channel that cannot write where the others of its scheme can waits this
// long, twice as long after each failure that follows, up to the most.
constexpr qint64 kChannelRetryMs = 10000;
constexpr qint64 kChannelRetryMostMs = 60000;

QByteArray nameOf(const RecordScheme &scheme)
{
    return fieldText(scheme.schName);
}

QByteArray entryKey(const RecordSchemeDevice &entry)
{
    return fieldText(entry.serialId) + '/' + QByteArray::number(entry.kind) + '/' + QByteArray::number(entry.channel);
}

QByteArray pathText(const RecordScheme &scheme, int index)
{
    return index >= 0 && index < scheme.iStoragePathCount ? fieldText(scheme.storagePath[index]) : QByteArray();
}

// Whether a save path's volume takes a file now: a small one made, written
// and removed in its record folder. A volume mounted read-only, or one that
// fails every write, does not; one camera's folder that refuses files is no
// matter here.
bool takesFiles(const QString &local)
{
    const QString root = local + QStringLiteral("/record");
    if (local.isEmpty() || !QDir().mkpath(root))
        return false;
    QTemporaryFile probe(root + QStringLiteral("/.probe-XXXXXX"));
    const QByteArray block(4096, '\0');
    return probe.open() && probe.write(block) == block.size() && probe.flush();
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
    if (!job.changed && !job.channelFailed.load() && job.thread.load())
        job.wake.wait(&job.wakeMutex, ulong(ms));
}

void RecordManager::orderPaths(RecordScheme &scheme, const QByteArray &name)
{
    const int count = scheme.iStoragePathCount;
    for (int i = 0; i < count; ++i) {
        for (int k = i; k < count; ++k) {
            const QByteArray first = pathText(scheme, i);
            const QByteArray second = pathText(scheme, k);
            // A path that is gone or cannot be queried counts as empty.
            qint64 space1 = 0, space2 = 0;
            if (measurePath(QString::fromUtf8(first), &space1) != PathState::Measured)
                space1 = 0;
            if (measurePath(QString::fromUtf8(second), &space2) != PathState::Measured)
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
        bool noSerial = false;
        DRV_DEV_INFO *record = findRecord(entry, &noSerial);
        const QByteArray key = entryKey(entry);
        if (!record) {
            // Once per entry and start, not on every pass.
            if (!job.notFoundLogged.contains(key)) {
                job.notFoundLogged.insert(key);
                writeLog(0, "recordSchedule, not found device, schName=%s, dev=%s-%d, kind=%d%s", name.constData(),
                         fieldText(entry.serialId).constData(), entry.channel, entry.kind,
                         noSerial ? ", stored without a serial, several devices could be meant" : "");
                notifyStatus(name);
            }
            continue;
        }
        if (job.notFoundLogged.remove(key)) {
            writeLog(0, "recordSchedule, found device, schName=%s, dev=%s-%d", name.constData(),
                     fieldText(record->devId).constData(), entry.channel);
            notifyStatus(name);
        }
        // A channel that could not write waits alone for its retry; once
        // started again its report stays until its files grow.
        bool retry = false;
        const auto waiting = job.channelWaits.find(record);
        if (waiting != job.channelWaits.end()) {
            RecordJob::ChannelWait &wait = waiting->second;
            if (wait.retrying && !hasFailureReport(record)) {
                job.channelWaits.erase(waiting);
            } else if (!wait.retrying) {
                if (steadyMs() < wait.retryAtMs)
                    continue;
                wait.retrying = true;
                retry = true;
                writeLog(0, "recordSchedule, channel tried again, schName=%s, dev=%s-%d", name.constData(),
                         fieldText(record->devId).constData(), entry.channel);
            }
        }
        bool started = false;
        {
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
                started = true;
            }
        }
        if (started && !retry) {
            // A fresh recording has written nothing wrong yet.
            {
                QMutexLocker lock(&m_reportMutex);
                m_channelReports.erase(record);
            }
            notifyStatus(name);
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
    job.lastSpaceCheckMs = steadyMs();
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
            if (scheduleStatus(name).state != ScheduleState::OutsideSchedule)
                writeLog(0, "recordSchedule, current time not in schedule time, schName=%s", name.constData());
            setStatus(name, job, ScheduleState::OutsideSchedule, QString());
            stopAllDevices(scheme, job);
            wait(job, 1000);
            continue;
        }
        // A drive that went away is noticed on the next pass, not at the
        // next space check; a scheme waiting for one looks on every pass.
        const QString path = QString::fromUtf8(pathText(scheme, job.pathIndex));
        const bool due = job.waitingForDisk || job.channelFailed.load()
                         || steadyMs() - job.lastSpaceCheckMs >= kSpaceCheckMs
                         || !VolumeTable::instance().isPresentPath(path);
        if (due && !checkDisk(scheme, name, job))
            break;
        if (!job.thread.load())
            break;
        if (job.waitingForDisk) {
            wait(job, 3000);
            continue;
        }
        setStatus(name, job, ScheduleState::Recording, QString::fromUtf8(pathText(scheme, job.pathIndex)));
        startDevices(scheme, name, job);
        if (!job.thread.load())
            break;
        const qint64 untilCheck = job.lastSpaceCheckMs + kSpaceCheckMs - steadyMs();
        wait(job, int(qBound<qint64>(1, untilCheck, kPassWaitMs)));
    }

    // Ended by itself (its scheme left the list): the page sees it stopped.
    if (job.thread.load() && scheduleStatus(name).state != ScheduleState::Stopped)
        setStatus(name, job, ScheduleState::Stopped, QString());
    // Every channel this thread started stops with it, also when the scheme
    // has left the list meanwhile.
    RecordScheme last;
    if (getScheme(name, &last) == 0)
        doStopSchedule(last);
    stopSchemeDevices(name);
    writeLog(0, "recordSchedule: thread exit, schName=%s", name.constData());
    return 0;
}

RecordManager::Room RecordManager::pathRoom(const RecordScheme &scheme, int index, RecordJob &job)
{
    const QString path = QString::fromUtf8(pathText(scheme, index));
    qint64 free = 0;
    switch (measurePath(path, &free)) {
    case PathState::Gone:
        return Room::Gone;
    case PathState::Unknown:
        return Room::Unknown;
    case PathState::Measured:
        break;
    }
    if (job.refusedUntilMs[index] > steadyMs())
        return Room::Refusing;
    return free >= neededBytes(scheme.iDevCount, job.takenPerCheck) ? Room::Enough : Room::Full;
}

int RecordManager::nextPathWithRoom(const RecordScheme &scheme, RecordJob &job, int index)
{
    const int count = qBound(0, scheme.iStoragePathCount, 32);
    for (int step = 1; step <= count; ++step) {
        const int candidate = (index + step) % count;
        if (pathRoom(scheme, candidate, job) == Room::Enough)
            return candidate;
    }
    return -1;
}

void RecordManager::stopAllDevices(const RecordScheme &scheme, RecordJob &job)
{
    doStopSchedule(scheme);
    // Every channel starts afresh, the one that waited for its retry too.
    job.channelWaits.clear();
}

bool RecordManager::hasFailureReport(DRV_DEV_INFO *record) const
{
    QMutexLocker lock(&m_reportMutex);
    return m_channelReports.count(record) != 0;
}

bool RecordManager::failuresStayWithChannels(const RecordScheme &scheme, const QByteArray &name, RecordJob &job,
                                             const QSet<DRV_DEV_INFO *> &failed, int index)
{
    // The scheme's channels that record now, and those of them that failed.
    std::vector<std::pair<DRV_DEV_INFO *, int>> failing; // record, stream type
    int recording = 0;
    for (int i = 0; i < scheme.iDevCount && i < 256; ++i) {
        DRV_DEV_INFO *record = findRecord(scheme.devices[i]);
        const std::shared_ptr<DeviceRecordJob> channel = record ? deviceJob(record) : nullptr;
        if (!channel || channel->owner != name)
            continue;
        ++recording;
        if (failed.contains(record))
            failing.emplace_back(record, scheme.devices[i].streamType);
    }
    // Stopped meanwhile: nothing is held against the path.
    if (failing.empty())
        return true;
    // With no channel writing there, nothing keeps the scheme on the path;
    // nor when the path itself refuses a file.
    const QByteArray path = pathText(scheme, index);
    if (int(failing.size()) == recording || !takesFiles(recordfiles::localPath(QString::fromUtf8(path))))
        return false;
    const qint64 nowMs = steadyMs();
    for (const auto &channel : failing) {
        DRV_DEV_INFO *record = channel.first;
        RecordJob::ChannelWait &wait = job.channelWaits[record];
        ++wait.failures;
        wait.retrying = false;
        const qint64 waitMs = qMin(kChannelRetryMs << qMin(wait.failures - 1, 8), kChannelRetryMostMs);
        wait.retryAtMs = nowMs + waitMs;
        writeLog(0,
                 "recordSchedule, channel cannot write, it waits, the others record on, schName=%s, dev=%s-%d, "
                 "path=%s, tried again in %lld s",
                 name.constData(), fieldText(record->devId).constData(), record->channel, path.constData(),
                 static_cast<long long>(waitMs / 1000));
        stopOneDevice(record, channel.second, false, true);
    }
    notifyStatus(name);
    return true;
}

bool RecordManager::checkDisk(RecordScheme &scheme, const QByteArray &name, RecordJob &job)
{
    const qint64 nowMs = steadyMs();
    job.lastSpaceCheckMs = nowMs;
    // The failures reported since the last check, taken with their flag.
    QSet<DRV_DEV_INFO *> failed;
    bool channelFailed;
    {
        QMutexLocker lock(&job.wakeMutex);
        failed.swap(job.failedChannels);
        channelFailed = job.channelFailed.exchange(false);
    }
    const int count = qBound(0, scheme.iStoragePathCount, 32);
    const int index = job.pathIndex < count ? job.pathIndex.load() : 0;
    job.pathIndex = index;
    const QByteArray path = pathText(scheme, index);
    const QString pathString = QString::fromUtf8(path);

    // What the recording took from the volume since the last check sets
    // the room it needs until the next. (A scheme that waits for a drive
    // looks on every pass, and says only when one is back.)
    const bool quiet = job.waitingForDisk;
    qint64 free = 0;
    switch (measurePath(pathString, &free)) {
    case PathState::Gone:
        if (!quiet)
            writeLog(0, "disk space, path=%s, volume not present", path.constData());
        break;
    case PathState::Unknown:
        if (!quiet)
            writeLog(0, "get disk space failed, path=%s", path.constData());
        break;
    case PathState::Measured:
        job.takenPerCheck = job.lastFree[index] > free ? job.lastFree[index] - free : 0;
        job.lastFree[index] = free;
        if (!quiet)
            writeLog(0, "disk space, path=%s, space=%lld, need=%lld", path.constData(), static_cast<long long>(free),
                     static_cast<long long>(neededBytes(scheme.iDevCount, job.takenPerCheck)));
        break;
    }
    if (channelFailed && pathRoom(scheme, index, job) == Room::Enough
        && !failuresStayWithChannels(scheme, name, job, failed, index)) {
        // Room, and yet its files were refused (a read-only volume, a
        // failing disk): the path is left alone for a while.
        job.refusedUntilMs[index] = nowMs + kRefusedRetryMs;
        writeLog(0, "save path refuses files, path=%s, tried again in %lld s", path.constData(),
                 static_cast<long long>(kRefusedRetryMs / 1000));
    }

    const Room room = count > 0 ? pathRoom(scheme, index, job) : Room::Gone;
    if (room == Room::Enough || room == Room::Unknown) {
        if (job.waitingForDisk)
            writeLog(0, "save path takes files again, schName=%s, path=%s", name.constData(), path.constData());
        job.waitingForDisk = false;
        return true;
    }
    if (!job.waitingForDisk)
        writeLog(0, "space full, change path, src=%s, path_index=%d, path_count=%d, room=%d", path.constData(), index,
                 count, int(room));
    const int next = count > 0 ? nextPathWithRoom(scheme, job, index) : -1;
    if (next >= 0 && next != index) {
        job.pathIndex = next;
        job.lastFree[next] = 0;
        job.waitingForDisk = false;
        writeLog(0, "space full, change path, dest=%s", pathText(scheme, next).constData());
        stopAllDevices(scheme, job);
        return true;
    }

    // No path takes the recording. Full paths are the policy's business;
    // paths that are gone or refuse files are waited for.
    bool anyFull = false;
    for (int i = 0; i < count && !anyFull; ++i)
        anyFull = pathRoom(scheme, i, job) == Room::Full;
    if (!anyFull) {
        if (!job.waitingForDisk)
            writeLog(0, "recordSchedule, no save path takes files, waiting, schName=%s, path=%s", name.constData(),
                     path.constData());
        job.waitingForDisk = true;
        stopAllDevices(scheme, job);
        setStatus(name, job, ScheduleState::WaitingForDisk, pathString);
        return true;
    }
    if (scheme.iFullPolicy != 0) {
        writeLog(0, "space full, record setting full is exit, schName=%s", name.constData());
        setStatus(name, job, ScheduleState::Stopped, pathString, StopDisksFull);
        notifyStop(name, StopDisksFull);
        return false;
    }
    stopAllDevices(scheme, job);
    // Older days go, one per device and path at a time, until a path has
    // room; today's folders (and any a recording has open) never do.
    for (;;) {
        const int deleted = deleteOldestDays(scheme, job);
        if (!job.thread.load())
            return false;
        const int usable = nextPathWithRoom(scheme, job, count - 1);
        if (usable >= 0) {
            job.pathIndex = usable;
            job.lastFree[usable] = 0;
            job.waitingForDisk = false;
            return true;
        }
        if (deleted == 0)
            break;
    }
    writeLog(0, "space full, exit record, nothing older than today is left, schName=%s", name.constData());
    setStatus(name, job, ScheduleState::Stopped, pathString, StopDisksStayFull);
    notifyStop(name, StopDisksStayFull);
    return false;
}

int RecordManager::deleteOldestDays(const RecordScheme &scheme, RecordJob &job)
{
    const QString today = asciitime::text(now().date(), QStringLiteral("yyyyMMdd"));
    // The day folders recordings write into now.
    QSet<QString> open;
    {
        std::vector<std::shared_ptr<DeviceRecordJob>> jobs;
        {
            QMutexLocker lock(&m_devJobMutex);
            for (const auto &entry : m_devJobs)
                jobs.push_back(entry.second);
        }
        for (const std::shared_ptr<DeviceRecordJob> &channel : jobs) {
            QMutexLocker lock(&channel->fieldMutex);
            if (!channel->dayFolder.isEmpty())
                open.insert(QFileInfo(channel->dayFolder).canonicalFilePath());
        }
    }
    int deleted = 0;
    for (int p = 0; p < scheme.iStoragePathCount && job.thread.load(); ++p) {
        const QString path = QString::fromUtf8(pathText(scheme, p));
        if (measurePath(path, nullptr) == PathState::Gone)
            continue;
        const QString local = recordfiles::localPath(path);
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
            const QFileInfoList entries =
                QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
            for (const QFileInfo &entry : entries) {
                const QString day = entry.fileName();
                // By the date in the name: a folder of today, or of a day
                // still to come after the clock went back, is never old.
                if (day.size() == 8 && QDate::fromString(day, QStringLiteral("yyyyMMdd")).isValid() && day < today
                    && !entry.isSymLink() && !open.contains(entry.canonicalFilePath()))
                    days << entry.absoluteFilePath();
            }
            if (days.isEmpty())
                continue;
            const QByteArray dayText = QFile::encodeName(days.first());
            if (QDir(days.first()).removeRecursively()) {
                ++deleted;
                writeLog(0, "space full, delete old file, path=%s", dayText.constData());
            } else {
                writeLog(0, "space full, delete old file fail, path=%s", dayText.constData());
            }
        }
    }
    return deleted;
}
