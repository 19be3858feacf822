// Scheme entries and what the page shows of them: the device record an
// entry names, the entry's state, the recordings' reports, and the repair of
// entries stored before their device's serial was known.

#include "devinfo.h"
#include "logger.h"
#include "recordjobs_p.h"
#include "recordnotices.h"
#include "sdkcore.h"

#include <cstring>

namespace {

// The stream type is left out, so two entries that differ only in it count as the same, and
// dropRepeats keeps the earlier one.
bool sameEntry(const RecordSchemeDevice &a, const RecordSchemeDevice &b)
{
    return a.kind == b.kind && a.channel == b.channel && fieldText(a.serialId) == fieldText(b.serialId);
}

// Drops every entry that repeats an earlier one; true when any went.
bool dropRepeats(RecordScheme &scheme)
{
    // The stored count is clamped before it is used as an index, here and in the other loops over
    // devices.
    const int count = qBound(0, scheme.iDevCount, 256);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        bool repeat = false;
        // Compacts in place: kept never passes i, so no unread entry is overwritten. Entries A, B,
        // A, C become A, B, C with kept at 3, and the fourth slot is cleared below.
        for (int k = 0; k < kept && !repeat; ++k)
            repeat = sameEntry(scheme.devices[k], scheme.devices[i]);
        if (!repeat)
            scheme.devices[kept++] = scheme.devices[i];
    }
    for (int i = kept; i < count; ++i)
        std::memset(&scheme.devices[i], 0, sizeof scheme.devices[i]);
    scheme.iDevCount = kept;
    return kept != count;
}

} // namespace

// Returns null both for an entry that matches nothing and for one that could mean several devices;
// only noSerialAmbiguous tells the two apart.
DRV_DEV_INFO *RecordManager::findRecord(const RecordSchemeDevice &entry, bool *noSerialAmbiguous) const
{
    if (noSerialAmbiguous)
        *noSerialAmbiguous = false;
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!registry)
        return nullptr;
    const QByteArray serial = fieldText(entry.serialId);
    DRV_DEV_INFO *record = nullptr;
    const int found = registry->findBySerialKindAndChannel(serial.constData(), entry.kind, entry.channel, &record);
    if (found == -3 && serial.isEmpty()) {
        // Which of them was meant is known only once their serials are.
        if (noSerialAmbiguous)
            *noSerialAmbiguous = true;
        return nullptr;
    }
    // With a serial in the entry, -3 still yields the record the lookup filled in; any other
    // nonzero result counts as not found.
    return found == 0 || found == -3 ? record : nullptr;
}

// A name without a job gives a default status. The shared pointer keeps the job alive here even if
// stopRecordSchedule erases it meanwhile.
RecordManager::ScheduleStatus RecordManager::scheduleStatus(const QByteArray &name) const
{
    const std::shared_ptr<RecordJob> job = findJob(name);
    if (!job)
        return ScheduleStatus();
    QMutexLocker lock(&job->statusMutex);
    return job->status;
}

// The schedule loop calls this on every pass, so an unchanged status returns early and the page is
// told only of real changes.
void RecordManager::setStatus(const QByteArray &name, RecordJob &job, ScheduleState state, const QString &path,
                              int stopReason)
{
    {
        QMutexLocker lock(&job.statusMutex);
        ScheduleStatus &status = job.status;
        if (status.state == state && status.path == path && status.stopReason == stopReason)
            return;
        status.state = state;
        status.path = path;
        status.stopReason = stopReason;
    }
    // Sent after statusMutex is released, so a slot that reads scheduleStatus on this thread does
    // not meet a lock still held.
    notifyStatus(name);
}

void RecordManager::notifyStatus(const QByteArray &name) const
{
    emit m_notices->statusChanged(QString::fromUtf8(name));
}

// The order of the checks decides what is shown: a schedule that is not recording makes the entry
// Idle, even if its device is offline or carries a failure report.
RecordManager::EntryState RecordManager::entryState(const RecordScheme &scheme, int index) const
{
    if (index < 0 || index >= qBound(0, scheme.iDevCount, 256))
        return EntryState::NotFound;
    bool noSerial = false;
    DRV_DEV_INFO *record = findRecord(scheme.devices[index], &noSerial);
    if (!record)
        return noSerial ? EntryState::NoSerial : EntryState::NotFound;
    if (scheduleStatus(fieldText(scheme.schName)).state != ScheduleState::Recording)
        return EntryState::Idle;
    {
        // The map holds failures only, since Writing is stored as no entry. A report outranks the
        // online check, so an offline device that could not write shows CannotWrite.
        QMutexLocker lock(&m_reportMutex);
        const auto it = m_channelReports.find(record);
        if (it != m_channelReports.end())
            return it->second == ChannelReport::CannotWrite ? EntryState::CannotWrite : EntryState::WritesNothing;
    }
    if (record->online != 1)
        return EntryState::Offline;
    return isDeviceRecording(record) ? EntryState::Recording : EntryState::Idle;
}

void RecordManager::reportChannel(DRV_DEV_INFO *record, ChannelReport report)
{
    if (!record)
        return;
    bool changed = false;
    {
        QMutexLocker lock(&m_reportMutex);
        const auto it = m_channelReports.find(record);
        const ChannelReport before = it == m_channelReports.end() ? ChannelReport::Writing : it->second;
        // Besides saving work, this return keeps the erase below valid: Writing gets past it only
        // when a failure was stored, so the iterator points at an entry.
        if (before == report && report == ChannelReport::Writing)
            return;
        changed = before != report;
        if (report == ChannelReport::Writing)
            m_channelReports.erase(it);
        else
            m_channelReports[record] = report;
    }
    const std::shared_ptr<DeviceRecordJob> channel = deviceJob(record);
    // A channel without a job has no owner; its report is kept, but no schedule is woken and no
    // page notice goes out.
    const QByteArray owner = channel ? channel->owner : QByteArray();
    if (changed)
        writeLog(0, "reportChannel, %s, schName=%s, dev=%s-%d",
                 report == ChannelReport::Writing       ? "writes again"
                 : report == ChannelReport::CannotWrite ? "cannot write"
                                                        : "writes nothing",
                 owner.constData(), fieldText(record->devId).constData(), record->channel);
    if (owner.isEmpty())
        return;
    // Every failure reaches the schedule, also one that repeats the report
    // a channel still carries (it failed again after a retry).
    if (report != ChannelReport::Writing) {
        if (const std::shared_ptr<RecordJob> job = findJob(owner)) {
            // checkDisk takes the set and the flag together under this mutex, and wait tests the
            // flag under it before sleeping, so a failure reported just before the sleep is not
            // missed.
            QMutexLocker lock(&job->wakeMutex);
            job->failedChannels.insert(record);
            job->channelFailed = true;
            job->wake.wakeAll();
        }
    }
    if (changed)
        notifyStatus(owner);
}

void RecordManager::repairEntries(const DeviceRegistry::SerialChange &change)
{
    if (change.serial.isEmpty())
        return;
    QStringList repaired;
    {
        // Held over the edits and the saves, so a scheme stored by orderPaths, which takes the
        // same lock, cannot fall between them.
        QMutexLocker lock(&m_mutex);
        for (RecordScheme *scheme : qAsConst(m_schemes)) {
            bool changed = false;
            const int count = qBound(0, scheme->iDevCount, 256);
            for (int i = 0; i < count; ++i) {
                RecordSchemeDevice &entry = scheme->devices[i];
                if (entry.kind != change.kind)
                    continue;
                const QByteArray serial = fieldText(entry.serialId);
                for (const DeviceRegistry::SerialChange::Record &r : change.records) {
                    // An entry that already has the new serial is passed over, so it alone causes
                    // no save and no restart of the pass.
                    if (r.channel != entry.channel || serial != r.oldSerial || serial == change.serial)
                        continue;
                    // An empty old serial matches any entry stored without one, so it is filled in
                    // only when the record is marked as the sole one without a serial.
                    if (serial.isEmpty() && !r.soleWithoutSerial) {
                        writeLog(0, "repairEntries, entry without serial left, another device may be meant, "
                                    "schName=%s, kind=%d, ch=%d",
                                 fieldText(scheme->schName).constData(), entry.kind, entry.channel);
                        continue;
                    }
                    std::memset(entry.serialId, 0, sizeof entry.serialId);
                    std::memcpy(entry.serialId, change.serial.constData(), size_t(change.serial.size()));
                    changed = true;
                }
            }
            if (!changed)
                continue;
            // The device may have been added again under its serial meanwhile.
            dropRepeats(*scheme);
            const QByteArray name = fieldText(scheme->schName);
            // A failed save is only logged: the repaired entries stay in memory, and the scheme is
            // still announced as repaired.
            const int rc = cms_db_saveRecordScheme(m_user.constData(), scheme, 1);
            writeLog(0, "repairEntries, schName=%s, serial=%s, saved=%d", name.constData(), change.serial.constData(),
                     rc);
            repaired << QString::fromUtf8(name);
        }
        if (!repaired.isEmpty())
            ++m_schemeVersion;
    }
    for (const QString &name : qAsConst(repaired)) {
        // The schedule thread works on its own copy of the scheme; the changed flag makes it read
        // the list again, and the wake ends its wait early.
        if (const std::shared_ptr<RecordJob> job = findJob(name.toUtf8())) {
            QMutexLocker lock(&job->wakeMutex);
            job->changed = true;
            job->wake.wakeAll();
        }
    }
    if (!repaired.isEmpty())
        emit m_notices->entriesRepaired(repaired);
}
