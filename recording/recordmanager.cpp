// The record manager's seams and its scheme list.

#include "recordmanager.h"

#include "devinfo.h"
#include "diskspace.h"
#include "logger.h"
#include "recordfoldercheck.h"
#include "recordjobs_p.h"
#include "recordnotices.h"
#include "sdkcore.h"
#include "steadyclock.h"
#include "volumetable.h"

#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kMaxSchemes = 256;
constexpr int kFirstRead = 8;
// RecordJob's per-path arrays have 32 entries as well, so the two sizes have to change together.
constexpr int kMaxPaths = 32;
constexpr int kMaxDevices = 256;
constexpr int kMaxRanges = 8;
const char kDefaultSchemeName[] = "Default Strategy";
// A default save path needs this much room to be chosen.
constexpr qint64 kDefaultPathBytes = qint64(5) << 30;
// A channel's next fragments (a group of pictures each, a second or two of
// stream) fit in this; a volume with less than this per channel is full.
constexpr qint64 kFloorPerChannel = qint64(1) << 20;

std::atomic<RecordManager *> s_instance{nullptr};

QMutex s_hookMutex;
RecordManager::FreeBytesQuery s_freeBytesQuery;
RecordManager::StopNotifier s_stopNotifier;
RecordManager::DeviceStopHook s_deviceStopHook;

// A copy of a seam taken under its lock, to be called outside it.
template <typename F>
F copied(QMutex &mutex, const F &seam)
{
    QMutexLocker lock(&mutex);
    return seam;
}

RecordEngine *makeRecordManager()
{
    return new RecordManager;
}

QByteArray schemeName(const RecordScheme &scheme)
{
    return fieldText(scheme.schName);
}

// Stored records are outside input: counts become loop bounds and texts are
// read as C strings, so both are brought into their ranges.
void sanitize(RecordScheme &scheme)
{
    scheme.schName[sizeof scheme.schName - 1] = '\0';
    // A stored count of 40 becomes 32 and a negative one becomes 0, so loops up to it stay within
    // kMaxPaths.
    scheme.iStoragePathCount = qBound(0, scheme.iStoragePathCount, kMaxPaths);
    for (auto &path : scheme.storagePath)
        path[sizeof path - 1] = '\0';
    scheme.iDevCount = qBound(0, scheme.iDevCount, kMaxDevices);
    for (RecordSchemeDevice &device : scheme.devices)
        device.serialId[sizeof device.serialId - 1] = '\0';
    for (RecordSchemeDay &day : scheme.days)
        day.iCount = qBound(0, day.iCount, kMaxRanges);
}

// The serial alone does not decide: kind and channel must match too.
bool namesRecord(const RecordSchemeDevice &entry, const DRV_DEV_INFO *record)
{
    return fieldText(entry.serialId) == fieldText(record->serialId) && entry.kind == record->kind
        && entry.channel == record->channel;
}

bool hasDevice(const RecordScheme &scheme, const DRV_DEV_INFO *record)
{
    for (int i = 0; i < scheme.iDevCount; ++i) {
        if (namesRecord(scheme.devices[i], record))
            return true;
    }
    return false;
}

} // namespace

RecordManager::RecordManager()
    : m_notices(std::make_unique<RecordNotices>()), m_folderCheck(std::make_unique<RecordFolderCheck>())
{
    s_instance.store(this);
}

RecordManager::~RecordManager()
{
    // The order matters: recordings queue folders with the folder check and read the scheme list,
    // so their threads must have ended before either goes. Resetting m_folderCheck then joins its
    // worker.
    stopAllSchedules();
    m_folderCheck.reset();
    RecordManager *self = this;
    // Clears the pointer only while it still names this manager; one built later has put itself
    // there and stays reachable.
    s_instance.compare_exchange_strong(self, nullptr);
    QMutexLocker lock(&m_mutex);
    qDeleteAll(m_schemes);
    m_schemes.clear();
}

RecordManager *RecordManager::fromSdk()
{
    return g_sdkCore ? dynamic_cast<RecordManager *>(g_sdkCore->recorder()) : nullptr;
}

RecordManager *RecordManager::instance()
{
    return s_instance.load();
}

void RecordManager::setClock(Clock clock)
{
    QMutexLocker lock(&m_clockMutex);
    m_clock = std::move(clock);
}

QDateTime RecordManager::now() const
{
    // The clock is called on a copy with the lock released, so one that is slow or calls setClock
    // itself blocks nobody.
    const Clock clock = copied(m_clockMutex, m_clock);
    return clock ? clock() : localTime(QDateTime::currentMSecsSinceEpoch());
}

QDateTime RecordManager::localTime(qint64 msecsSinceEpoch)
{
    // localtime_r applies the rules of the zone as last loaded to the moment
    // itself, so no offset outlives its daylight-saving period; tzset loads
    // the zone again (a stat of the zone file when TZ is unset), at most
    // once a second, so a new zone is seen within a second.
    static std::atomic<qint64> nextZoneRead{std::numeric_limits<qint64>::min()};
    const qint64 tick = steadyclock::nowMs();
    qint64 due = nextZoneRead.load();
    // Of several threads that arrive when the read is due, the exchange lets one through; the
    // others find the value changed and go on with the zone as loaded. The initial minimum makes
    // the first call load it.
    if (tick >= due && nextZoneRead.compare_exchange_strong(due, tick + 1000))
        tzset();
    // Rounds down before 1970 too, where plain division would round towards zero: -1 ms gives
    // -(1000 / 1000) = -1 and -1001 ms gives -(2000 / 1000) = -2.
    const qint64 seconds = msecsSinceEpoch >= 0 ? msecsSinceEpoch / 1000 : -((999 - msecsSinceEpoch) / 1000);
    const std::time_t t = std::time_t(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
    // Only the offset comes from the broken-down time; the moment itself keeps its milliseconds.
    // Two hours east of UTC give a tm_gmtoff of 7200.
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::OffsetFromUTC, int(local.tm_gmtoff));
}

void RecordManager::setSteadyClock(SteadyClock clock)
{
    QMutexLocker lock(&m_clockMutex);
    m_steadyClock = std::move(clock);
}

qint64 RecordManager::steadyMs() const
{
    const SteadyClock clock = copied(m_clockMutex, m_steadyClock);
    return clock ? clock() : steadyclock::nowMs();
}

void RecordManager::setFreeBytesQuery(FreeBytesQuery query)
{
    QMutexLocker lock(&s_hookMutex);
    s_freeBytesQuery = std::move(query);
}

bool RecordManager::freeBytes(const QString &path, qint64 &bytes)
{
    FreeBytesQuery query;
    {
        QMutexLocker lock(&s_hookMutex);
        query = s_freeBytesQuery;
    }
    // Called after the lock is released, since a query may be slow or set another one, and
    // s_hookMutex is not recursive.
    if (query)
        return query(path, bytes);
    const QString local = recordfiles::localPath(path);
    quint64 free = 0;
    if (local.isEmpty() || !DiskSpace::freeBytes(local, &free))
        return false;
    // Capped first, because a count above the signed maximum would turn negative in the cast and
    // look like a full volume.
    bytes = qint64(qMin<quint64>(free, quint64(std::numeric_limits<qint64>::max())));
    return true;
}

RecordManager::PathState RecordManager::measurePath(const QString &path, qint64 *bytes)
{
    if (recordfiles::localPath(path).isEmpty() || !VolumeTable::instance().isPresentPath(path))
        return PathState::Gone;
    qint64 free = 0;
    // The caller's bytes are left alone unless the result is Measured, so the state has to be
    // looked at first.
    if (!freeBytes(path, free))
        return PathState::Unknown;
    if (bytes)
        *bytes = free;
    return PathState::Measured;
}

qint64 RecordManager::neededBytes(int channels, qint64 takenPerCheck)
{
    // With 4 channels and 10 MiB taken between checks, the floor is 4 MiB and three times the loss
    // is 30 MiB, so 30 MiB are needed; with 1 MiB taken the floor of 4 MiB wins. A negative loss,
    // as when space was freed, counts as 0, and no channels count as one.
    return qMax(kFloorPerChannel * qMax(1, channels), 3 * qMax<qint64>(0, takenPerCheck));
}

void RecordManager::setStopNotifier(StopNotifier notifier)
{
    QMutexLocker lock(&s_hookMutex);
    s_stopNotifier = std::move(notifier);
}

void RecordManager::setDeviceStopHook(DeviceStopHook hook)
{
    QMutexLocker lock(&s_hookMutex);
    s_deviceStopHook = std::move(hook);
}

void RecordManager::runDeviceStopHook(DRV_DEV_INFO *record)
{
    DeviceStopHook hook;
    {
        QMutexLocker lock(&s_hookMutex);
        hook = s_deviceStopHook;
    }
    if (hook)
        hook(record);
}

void RecordManager::notifyStop(const QByteArray &name, int reason)
{
    StopNotifier notifier;
    {
        QMutexLocker lock(&s_hookMutex);
        notifier = s_stopNotifier;
    }
    if (notifier)
        notifier(QString::fromUtf8(name), reason);
}

int RecordManager::initDefaultScheme(RecordScheme *scheme)
{
    if (!scheme)
        return -1;
    // Zeroing ends the text fields and sets the counts to 0, which the code below and addScheme
    // build on. It also wipes a name, so callers set theirs afterwards.
    std::memset(scheme, 0, sizeof *scheme);
    scheme->iSchType = 1;
    scheme->reserved8256 = 3;
    scheme->reserved8260 = 30;
    scheme->iRecordAudio = 1;
    // The fixed disks D, E and F with room, in this order.
    const VolumeTable &volumes = VolumeTable::instance();
    for (const char letter : {'D', 'E', 'F'}) {
        if (!volumes.exists(QLatin1Char(letter)) || !volumes.isFixed(QLatin1Char(letter)))
            continue;
        const QByteArray root = QByteArray(1, letter) + ":/";
        qint64 bytes = 0;
        // A letter whose space cannot be queried is still taken; only a known shortage passes it
        // over. With 4.9 GiB free the line logs 4 and the letter is skipped. When no letter
        // qualifies, the path count stays 0 and the call still returns 0.
        if (freeBytes(QString::fromLatin1(root), bytes)) {
            writeLog(0, "init schedule, path=%s, space=%lld", root.constData(), static_cast<long long>(bytes >> 30));
            if (bytes < kDefaultPathBytes)
                continue;
        }
        std::memcpy(scheme->storagePath[scheme->iStoragePathCount++], root.constData(), size_t(root.size()) + 1);
    }
    scheme->iTimeFile = 10;
    // Every minute of every day.
    for (RecordSchemeDay &day : scheme->days) {
        day.iCount = 1;
        day.ranges[0].start = 0;
        day.ranges[0].end = 1440;
    }
    return 0;
}

int RecordManager::loadSchemes(const QByteArray &user)
{
    if (user.isEmpty())
        return -1;
    // A scheme is 20 KB and a user has a few: a short read first, all the
    // room only when it comes back full (the log-in waits on this read).
    std::vector<RecordScheme> rows(kFirstRead);
    int32_t count = kFirstRead;
    int rc = cms_db_getRecordScheme(user.constData(), rows.data(), &count);
    // Exactly 8 rows also cause the second read, since a full buffer does not show whether more
    // are stored.
    if (rc == 0 && count >= kFirstRead) {
        rows.resize(kMaxSchemes);
        count = kMaxSchemes;
        rc = cms_db_getRecordScheme(user.constData(), rows.data(), &count);
    }
    if (rc != 0) {
        // Nothing is known about the stored schemes: the list in memory
        // stays, and no default is written over a scheme that may exist.
        writeLog(0, "loadSchemes, cms_db_getRecordScheme return %d, user=%s", rc, user.constData());
        return rc;
    }
    count = qBound(0, count, kMaxSchemes);

    // Taken only now, so that nobody who needs the list waits for the reads above.
    QMutexLocker lock(&m_mutex);
    qDeleteAll(m_schemes);
    m_schemes.clear();
    m_user = user;
    // Schedule threads compare this number in refreshScheme and copy their scheme again when it
    // has moved.
    ++m_schemeVersion;
    for (int i = 0; i < count; ++i) {
        auto *scheme = new RecordScheme(rows[size_t(i)]);
        sanitize(*scheme);
        m_schemes.append(scheme);
    }
    if (m_schemes.isEmpty()) {
        auto scheme = std::make_unique<RecordScheme>();
        initDefaultScheme(scheme.get());
        // The size counts the terminator. Name and type are set after initDefaultScheme, which
        // would overwrite both.
        std::memcpy(scheme->schName, kDefaultSchemeName, sizeof kDefaultSchemeName);
        scheme->iSchType = 0;
        // Listed even when the store fails, so the user has a scheme to work
        // with; the next log-in tries to store it again.
        const int saved = cms_db_saveRecordScheme(user.constData(), scheme.get(), 1);
        if (saved != 0)
            writeLog(0, "loadSchemes, cms_db_saveRecordScheme return %d", saved);
        m_schemes.append(scheme.release());
    }
    // Let go before the folder search, as the manager's locks are not to be held two at a time.
    lock.unlock();
    checkRecordFolders();
    return 0;
}

int RecordManager::addScheme(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    if (utf8.isEmpty() || utf8.size() >= int(sizeof(RecordScheme::schName)))
        return -1;
    auto scheme = std::make_unique<RecordScheme>();
    initDefaultScheme(scheme.get());
    // No terminator is copied: the field was zeroed and the size test left room for one.
    std::memcpy(scheme->schName, utf8.constData(), size_t(utf8.size()));
    QMutexLocker lock(&m_mutex);
    // Stored before it is listed, under one lock, so a refusal leaves the list as it was and the
    // unique_ptr frees the scheme.
    const int rc = cms_db_saveRecordScheme(m_user.constData(), scheme.get(), 1);
    if (rc != 0) {
        writeLog(0, "addScheme, cms_db_saveRecordScheme return %d, schName=%s", rc, utf8.constData());
        return -2;
    }
    m_schemes.append(scheme.release());
    ++m_schemeVersion;
    return 0;
}

int RecordManager::deleteScheme(const QByteArray &name)
{
    QMutexLocker lock(&m_mutex);
    RecordScheme *scheme = findLocked(name);
    if (!scheme)
        return -1;
    // The database goes first; if it refuses, the entry stays listed and its pointer valid.
    const int rc = cms_db_delRecordScheme(m_user.constData(), scheme, 1);
    if (rc != 0) {
        writeLog(0, "deleteScheme, cms_db_delRecordScheme return %d, schName=%s", rc, name.constData());
        return -2;
    }
    m_schemes.removeOne(scheme);
    delete scheme;
    ++m_schemeVersion;
    return 0;
}

int RecordManager::saveScheme(const RecordScheme &scheme)
{
    QByteArray user;
    {
        QMutexLocker lock(&m_mutex);
        // Copied so that the database call below runs without the list lock.
        user = m_user;
    }
    const int rc = cms_db_saveRecordScheme(user.constData(), &scheme, 1);
    if (rc != 0)
        writeLog(0, "saveScheme, cms_db_saveRecordScheme return %d, schName=%s", rc,
                 schemeName(scheme).constData());
    return rc;
}

int RecordManager::updateScheme(const RecordScheme *scheme)
{
    if (!scheme)
        return -1;
    QMutexLocker lock(&m_mutex);
    // The entry is found by the new record's own name, so a scheme cannot be renamed through here.
    RecordScheme *entry = findLocked(schemeName(*scheme));
    if (!entry)
        return -2;
    *entry = *scheme;
    // Done on the list's copy, since the caller's record is const and its counts have not been
    // checked here.
    sanitize(*entry);
    ++m_schemeVersion;
    return 0;
}

// The caller must hold m_mutex and may use the pointer only while it does: a reload or a delete
// frees the scheme.
RecordScheme *RecordManager::findLocked(const QByteArray &name) const
{
    for (RecordScheme *scheme : m_schemes) {
        if (schemeName(*scheme) == name)
            return scheme;
    }
    return nullptr;
}

int RecordManager::getScheme(const QByteArray &name, RecordScheme *out) const
{
    if (!out)
        return -1;
    QMutexLocker lock(&m_mutex);
    const RecordScheme *scheme = findLocked(name);
    if (!scheme)
        return -2;
    *out = *scheme;
    return 0;
}

int RecordManager::refreshScheme(const QByteArray &name, RecordScheme *copy, quint64 *version) const
{
    QMutexLocker lock(&m_mutex);
    // The list's version starts at 1 and rises, so 0 forces a copy.
    if (*version != 0 && *version == m_schemeVersion)
        return 0;
    const RecordScheme *scheme = findLocked(name);
    // Copy and version stay as they were here. A copy taken at version 5 keeps 5 after a delete
    // raised the list to 6, so later calls look again instead of reporting no change.
    if (!scheme)
        return -2;
    *copy = *scheme;
    *version = m_schemeVersion;
    return 0;
}

bool RecordManager::containsScheme(const QByteArray &name) const
{
    QMutexLocker lock(&m_mutex);
    return findLocked(name) != nullptr;
}

void RecordManager::getScheduleNames(QStringList &names) const
{
    QMutexLocker lock(&m_mutex);
    for (const RecordScheme *scheme : m_schemes)
        names.append(QString::fromUtf8(schemeName(*scheme)));
}

bool RecordManager::findSchemesWithDevice(const DRV_DEV_INFO *record, QList<RecordScheme> &out) const
{
    if (!record)
        return false;
    bool found = false;
    QMutexLocker lock(&m_mutex);
    // Matches are appended as full copies, which stay valid once the lock goes; what the list held
    // before is kept, unlike in getSchemes.
    for (const RecordScheme *scheme : m_schemes) {
        if (hasDevice(*scheme, record)) {
            out.append(*scheme);
            found = true;
        }
    }
    return found;
}

bool RecordManager::getSchemeNamesWithDevice(const DRV_DEV_INFO *record, QStringList &names) const
{
    if (!record)
        return false;
    bool found = false;
    QMutexLocker lock(&m_mutex);
    for (const RecordScheme *scheme : m_schemes) {
        if (hasDevice(*scheme, record)) {
            names.append(QString::fromUtf8(schemeName(*scheme)));
            found = true;
        }
    }
    return found;
}

void RecordManager::getSchemes(QList<RecordScheme> &out) const
{
    // Emptied before the lock is taken, so freeing the old copies holds up nobody.
    out.clear();
    QMutexLocker lock(&m_mutex);
    for (const RecordScheme *scheme : m_schemes)
        out.append(*scheme);
}

int RecordManager::schemeCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_schemes.size();
}

void installRecordManagerForSdk()
{
    sdkServiceFactories().recorder = &makeRecordManager;
    // The manager is looked up at each change, not captured, so the listener does nothing while
    // there is no core and otherwise reaches the current manager.
    DeviceRegistry::setSerialListener([](const DeviceRegistry::SerialChange &change) {
        if (RecordManager *manager = RecordManager::fromSdk())
            manager->repairEntries(change);
    });
}
