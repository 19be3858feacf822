/*
 * Holds the session's devices and groups in memory and ties them to their database rows. Callers
 * receive plain pointers to the records, so a removed record is moved to a retired list and freed
 * only with the registry. setSession must come before loading or saving, because the database
 * calls use its user, and saving is refused after a failed device read. The device map with the
 * retired list, the groups and the cached database rows each have their own mutex. Database calls
 * are made without the device lock, so paths that look up, read and then insert check the map a
 * second time.
 */
#include "deviceregistry.h"

#include <QMutexLocker>
#include <QSet>

#include "logger.h"


namespace {

const char kDefaultGroup[] = "Default";

// Copies a row's text into a wider record field. The row is narrower than the
// record, so everything fits; the read stops at the row field's width.
template <size_t N, size_t M>
void putRowText(char (&dst)[N], const char (&src)[M])
{
    static_assert(M <= N, "record field narrower than the row field");
    // With fields of equal width one byte is kept back for the terminator: from 64 into 64 at most
    // 63 bytes are copied. A narrower source may fill its whole width without a terminator, as the
    // zeroed target supplies one.
    const size_t len = strnlen(src, M < N ? M : N - 1);
    std::memset(dst, 0, N);
    std::memcpy(dst, src, len);
}

// Copies a record text into a database row field, whole or not at all.
template <size_t N, size_t M>
bool putDbText(char (&dst)[N], const char (&src)[M])
{
    // The terminator needs a byte too, so a field of 32 takes at most 31 bytes. On refusal the
    // target is left as it was.
    const size_t len = strnlen(src, M);
    if (len >= N)
        return false;
    std::memset(dst, 0, N);
    std::memcpy(dst, src, len);
    return true;
}

// Compares up to the terminator or the field's width, so fields of different sizes compare
// properly and bytes left behind a terminator do not count.
template <size_t N, size_t M>
bool sameText(const char (&a)[N], const char (&b)[M])
{
    const size_t la = strnlen(a, N);
    const size_t lb = strnlen(b, M);
    return la == lb && std::memcmp(a, b, la) == 0;
}

// The field may fill its width without a terminator; `text` must have one.
template <size_t N>
bool fieldEquals(const char (&field)[N], const char *text)
{
    const size_t len = strnlen(field, N);
    return std::strlen(text) == len && std::memcmp(field, text, len) == 0;
}

// Such a record shares the serial and log-in of its device. Look-ups that want the device itself
// skip it.
bool isChannelOfMultiChannelDevice(const DRV_DEV_INFO *record)
{
    return record->channel > 0 && (isNvrDevice(record) || isDualChannelCamera(record));
}

int32_t devicePortForKind(int32_t kind)
{
    return isNvrKind(kind) ? 555 : 8091;
}

// A device added again keeps its stored record: only the log-in and the
// name follow the new copy. Another device under the same key is no copy of
// it and changes nothing.
int mergeInto(DRV_DEV_INFO *stored, const DRV_DEV_INFO *source, DRV_DEV_INFO **out)
{
    // Both callers hold m_deviceMutex here. The result is -4 for another device, with `out`
    // untouched, and -3 for a merge, with `out` set to the stored record; in both cases `source`
    // stays with the caller.
    if (DeviceRegistry::isOtherDevice(stored, source))
        return -4;
    copyField(stored->userName, source->userName);
    copyField(stored->password, source->password);
    copyField(stored->name, source->name);
    if (out)
        *out = stored;
    return -3;
}

} // namespace

DeviceRegistry::DeviceRegistry() = default;

DeviceRegistry::~DeviceRegistry()
{
    // Registered and retired records alike are freed once, here and only
    // here: the owner has stopped every stream and logged every device out.
    QSet<DRV_DEV_INFO *> all;
    // The set removes duplicates: addDevice can register one record under two keys, and deleting
    // it for each key would free it twice.
    for (DRV_DEV_INFO *record : qAsConst(m_devices))
        all.insert(record);
    for (DRV_DEV_INFO *record : qAsConst(m_retired))
        all.insert(record);
    m_devices.clear();
    m_retired.clear();
    qDeleteAll(all);
}

void DeviceRegistry::setSession(const QByteArray &user, int loginType, const QByteArray &channelNameOwner)
{
    m_user = user;
    m_loginType = loginType;
    m_channelNameOwner = channelNameOwner;
    // The cached rows were read for the previous user. The registered devices and groups are not
    // touched here.
    freeDeviceDbCache();
}

QByteArray DeviceRegistry::channelNameOwner() const
{
    return m_channelNameOwner.isEmpty() ? m_user : m_channelNameOwner;
}

int DeviceRegistry::initDeviceInfo(DRV_DEV_INFO *record)
{
    if (!record)
        return -1;
    return record->reset();
}

// ---- Loading ----

void DeviceRegistry::loadAll()
{
    loadDevices();
    loadGroups();
}

void DeviceRegistry::loadDevices()
{
    // `count` goes in as the capacity of the buffer and comes back as the number of rows.
    std::vector<DeviceDbRow> rows(kMaxDeviceRows);
    int32_t count = kMaxDeviceRows;
    const int32_t result = cms_db_getDevices(m_user.constData(), rows.data(), &count, 0);
    writeLog(0, "cms_db_getDevices return error code=%d,iCount=%d", result, count);
    // Remembered for saveDevices and storeNewAddress, which write nothing while this is not 0.
    m_devicesRead = result;
    if (result != 0)
        return;
    // Keeps the loop inside the buffer whatever count came back; a negative one gives no rows.
    count = qBound(0, count, kMaxDeviceRows);

    for (int i = 0; i < count; ++i) {
        const DeviceDbRow &row = rows[size_t(i)];
        if (strnlen(row.devId, sizeof row.devId) == 0)
            continue;
        auto *record = new DRV_DEV_INFO;
        record->reset();
        record->kind = row.kind;
        record->dbId = row.id;
        putRowText(record->devId, row.devId);
        putRowText(record->serialId, row.serialId);
        putRowText(record->userName, row.userName);
        putRowText(record->password, row.password);
        putRowText(record->groupName, row.groupName);
        if (record->groupName[0] == '\0')
            setFieldText(record->groupName, kDefaultGroup);
        putRowText(record->recentPlayText, row.recentPlayText);
        record->recentPlayCode = row.recentPlayCode;
        putRowText(record->name, row.name);
        record->devicePort = devicePortForKind(record->kind);
        // A row without a port keeps the default that reset() set.
        if (row.videoPort > 0)
            record->videoPort = row.videoPort;
        // The reverse of toDeviceDbRow, which writes channelType 2 for a camera whose lowest
        // feature bit is set. Such a camera has two channels.
        if (row.channelType == 2) {
            record->feature = 1;
            record->channelCount = 2;
        }

        // A record already registered under the key also wins over the row, so loading again does
        // not replace it. insertNew may delete `record`, so it must not be used after this call.
        insertNew(deviceKey(record), record); // the first row of a devId wins
    }
}

void DeviceRegistry::loadGroups()
{
    {
        QMutexLocker lock(&m_groupMutex);
        // Cleared before the read, so a failed read leaves no groups of an earlier load behind.
        m_groups.clear();
    }
    std::vector<DeviceGroupRecord> rows(kMaxGroupRows);
    int32_t count = kMaxGroupRows;
    const int32_t result = cms_db_loadDeviceGroup(m_user.constData(), rows.data(), &count);
    if (result != 0) {
        writeLog(0, "cms_db_loadDeviceGroup return error code=%d,iCount=%d", result, count);
        return;
    }
    // A user without groups gets the default one. It is listed only once the database has accepted
    // it, so memory does not show a group that is not stored.
    if (count == 0) {
        DeviceGroupRecord group;
        std::memset(&group, 0, sizeof group);
        setFieldText(group.name, kDefaultGroup);
        const int32_t saved = cms_db_saveDeviceGroup(m_user.constData(), &group, 1);
        if (saved == 0)
            addGroup(group);
        else
            writeLog(0, "cms_db_saveDeviceGroup return error code=%d", saved);
        return;
    }
    if (count < 0)
        return;
    count = qMin(count, kMaxGroupRows);
    for (int i = 0; i < count; ++i) {
        DeviceGroupRecord group;
        // addGroup compares names over the full width of the field, so the bytes behind the
        // terminator have to be zero.
        std::memset(&group, 0, sizeof group);
        const DeviceGroupRecord &row = rows[size_t(i)];
        group.id = row.id;
        copyField(group.name, row.name);
        group.recordAll = row.recordAll;
        group.playAll = row.playAll;
        addGroup(group);
    }
}

// ---- Devices ----

int DeviceRegistry::addDevice(const QString &key, DRV_DEV_INFO *record)
{
    // The record itself is registered, not a copy. On 0 the registry owns it and frees it in the
    // destructor; on -1 or -2 it stays with the caller.
    if (!record || key.isEmpty())
        return -1;
    QMutexLocker lock(&m_deviceMutex);
    if (m_devices.contains(key))
        return -2;
    m_devices.insert(key, record);
    // A record that was removed earlier may be added again; it then belongs to the map and no
    // longer to the retired list.
    m_retired.removeAll(record);
    return 0;
}

// Registers a copy of `source`, which stays with the caller. Returns 0 for a new record, -3 when
// an existing one was updated, -4 when the key belongs to another device, -1 for null and -2
// without an id. `out` is set only for 0 and -3.
int DeviceRegistry::addOrUpdateDevice(const DRV_DEV_INFO *source, DRV_DEV_INFO **out)
{
    if (!source)
        return -1;
    if (source->devId[0] == '\0')
        return -2;
    const QString key = deviceKey(source);

    {
        // The lock is held for the look-up only, because storedDbId below may read the database.
        QMutexLocker lock(&m_deviceMutex);
        DRV_DEV_INFO *stored = m_devices.value(key, nullptr);
        if (stored)
            return mergeInto(stored, source, out);
    }

    // The log-in handle, the stream handles and the channel number are not copied: the new record
    // starts with what reset() gives, whatever state the source is in.
    auto *record = new DRV_DEV_INFO;
    record->reset();
    record->kind = source->kind;
    copyField(record->devId, source->devId);
    copyField(record->serialId, source->serialId);
    copyField(record->devSn, source->devSn);
    copyField(record->userName, source->userName);
    copyField(record->password, source->password);
    copyField(record->groupName, source->groupName);
    copyField(record->name, source->name);
    record->channelCount = source->channelCount;
    record->recentPlayCode = source->recentPlayCode;
    record->videoPort = source->videoPort;
    record->isBinder = source->isBinder;
    record->feature = source->feature;
    record->devSubType = source->devSubType;
    record->remind = source->remind;
    record->comboQueryTime = source->comboQueryTime;
    copyField(record->recentPlayText, source->recentPlayText);
    std::memcpy(record->channelOnline, source->channelOnline, sizeof record->channelOnline);
    std::memcpy(record->netInfo, source->netInfo, sizeof record->netInfo);
    if (record->groupName[0] == '\0')
        setFieldText(record->groupName, kDefaultGroup);
    if (record->name[0] == '\0')
        setFieldText(record->name, fieldText(source->devId));
    record->devicePort = devicePortForKind(record->kind);
    // The row id comes from the database, never from a position in a list:
    // the one the caller got when it stored the row, or the stored row of
    // this devId.
    record->dbId = source->dbId > 0 ? source->dbId : storedDbId(source->devId);

    {
        // The map was unlocked while the record was built, so the key has to be looked up again
        // before inserting.
        QMutexLocker lock(&m_deviceMutex);
        DRV_DEV_INFO *stored = m_devices.value(key, nullptr);
        if (stored) {
            // Added by another thread meanwhile: merge as above.
            const int merged = mergeInto(stored, source, out);
            lock.unlock();
            delete record;
            return merged;
        }
        m_devices.insert(key, record);
    }
    if (out)
        *out = record;
    return 0;
}

// Adds the stored names to `names` by channel number, keeping entries already there, so the first
// row of a channel wins. The rows are read under channelNameOwner(), which can differ from the
// session's user. `names` may be null when only the result code matters.
int32_t DeviceRegistry::readChannelNames(const QByteArray &serialId, QMap<int, QByteArray> *names) const
{
    std::vector<NvrChannelNameRecord> rows(kMaxChannelNameRows);
    int32_t count = kMaxChannelNameRows;
    const int32_t result = cms_db_getNVRChannelName(channelNameOwner().constData(), serialId.constData(), rows.data(), &count);
    writeLog(0, "cms_db_getNVRChannelName return error code=%d,iCount=%d", result, count);
    if (result != 0 || !names)
        return result;
    count = qBound(0, count, kMaxChannelNameRows);
    for (int i = 0; i < count; ++i) {
        const NvrChannelNameRecord &row = rows[size_t(i)];
        if (row.channel > 0 && !names->contains(row.channel))
            names->insert(row.channel, fieldText(row.name));
    }
    return result;
}

int DeviceRegistry::addNvrChannels(DRV_DEV_INFO *device)
{
    // Accepts only kinds that have channels; for others -1 is returned and nothing is added.
    if (!device || !(isNvrDevice(device) || isDualChannelCamera(device)))
        return -1;

    QMap<int, QByteArray> names;
    // The result is not needed: after a failed read the map is empty and the channels keep their
    // default names.
    readChannelNames(fieldText(device->serialId), &names);

    int channels = device->channelCount;
    if (channels > kMaxChannels) {
        writeLog(0, "addNvrChannels: channel count %d refused, keeping %d", channels, kMaxChannels);
        channels = kMaxChannels;
    }
    const QString parentKey = deviceKey(device);
    // Channels count from 1, as 0 stands for the device itself. Channels already registered are
    // left as they are, so a second call after the count rose from 4 to 8 adds only 5 to 8.
    for (int n = 1; n <= channels; ++n) {
        const QString key = channelKey(parentKey, n);
        {
            // Locked for each look-up only. If another thread adds the same channel before
            // insertNew runs, insertNew drops the record made here.
            QMutexLocker lock(&m_deviceMutex);
            if (m_devices.contains(key))
                continue;
        }
        auto *record = new DRV_DEV_INFO;
        record->reset();
        record->kind = device->kind;
        // With log-in type 1 each channel has its own id, the channel key. Otherwise the channels
        // share the device's id and are told apart by the channel number, as findByDevIdAndChannel
        // does.
        if (m_loginType == 1) {
            if (!setFieldText(record->devId, key.toUtf8())) {
                // The key does not fit the id field; refuse rather than cut it
                // into a text that names another device.
                writeLog(0, "addNvrChannels: channel key too long (%d bytes), channel %d skipped",
                         key.toUtf8().size(), n);
                delete record;
                continue;
            }
        } else {
            copyField(record->devId, device->devId);
        }
        copyField(record->serialId, device->serialId);
        copyField(record->userName, device->userName);
        copyField(record->password, device->password);
        copyField(record->groupName, device->groupName);
        // The number is padded to two digits: channel 3 becomes CH_03 and channel 12 becomes
        // CH_12.
        setFieldText(record->name, QByteArray("CH_") + QByteArray::number(n).rightJustified(2, '0'));
        // A stored name is found by its channel number, not by its position
        // among the rows: only renamed channels have a row.
        if (names.contains(n))
            setFieldText(record->name, names.value(n));
        record->channel = n;
        record->channelCount = device->channelCount;
        // A copy of the device's handle at this moment. As device and channels can hold the same
        // handle, findByHandle skips channel records to return the device.
        record->loginHandle = device->loginHandle;
        record->isBinder = device->isBinder;
        record->feature = device->feature;
        record->devSubType = device->devSubType;

        insertNew(key, record);
    }
    return 0;
}

namespace {
// The listener is shared by all registries in the process, so it has its own mutex rather than one
// of a registry's.
QMutex s_serialListenerMutex;
DeviceRegistry::SerialListener s_serialListener;
} // namespace

void DeviceRegistry::setSerialListener(SerialListener listener)
{
    QMutexLocker lock(&s_serialListenerMutex);
    s_serialListener = std::move(listener);
}

int DeviceRegistry::setSerial(DRV_DEV_INFO *device, const QByteArray &serial)
{
    if (!device || serial.size() >= int(sizeof device->serialId))
        return -1;
    // This look-up takes m_deviceMutex itself, so it comes before the block that locks it. A
    // refused serial leaves the records unchanged and the listener uncalled.
    if (const DRV_DEV_INFO *holder = otherHolderOfSerial(serial, device)) {
        writeLog(1, "setSerial, dev=%s: serial %s belongs to %s, not stored", fieldText(device->devId).constData(),
                 serial.constData(), fieldText(holder->devId).constData());
        return -2;
    }
    SerialChange change;
    change.kind = device->kind;
    change.serial = serial;
    {
        QMutexLocker lock(&m_deviceMutex);
        // The device and the channel records made from it; they were given
        // its serial when they were made, before it was known.
        QList<DRV_DEV_INFO *> family{device};
        // Only the device itself brings its channels along; a channel record passed in is changed
        // alone. An NVR with 8 registered channels gives a list of 9 records.
        if (device->channel == 0 && (isNvrDevice(device) || isDualChannelCamera(device))) {
            const QString parentKey = deviceKey(device);
            for (int n = 1; n <= kMaxChannels; ++n) {
                if (DRV_DEV_INFO *channel = m_devices.value(channelKey(parentKey, n), nullptr))
                    family << channel;
            }
        }
        for (DRV_DEV_INFO *record : qAsConst(family)) {
            SerialChange::Record row;
            row.channel = record->channel;
            row.oldSerial = fieldText(record->serialId);
            if (row.oldSerial.isEmpty()) {
                // An empty old serial identifies nothing by itself. The flag tells the listener
                // whether this is the only registered record of its kind and channel number
                // without one: with two NVRs lacking serials, channel 1 of either gets false.
                row.soleWithoutSerial = true;
                for (const DRV_DEV_INFO *other : qAsConst(m_devices)) {
                    if (other != record && other->kind == record->kind && other->channel == record->channel
                        && other->serialId[0] == '\0') {
                        row.soleWithoutSerial = false;
                        break;
                    }
                }
            }
            change.records << row;
        }
        // Written under the same lock that collected the old serials, so other users of the lock
        // see the family either wholly before or wholly after the change.
        for (DRV_DEV_INFO *record : qAsConst(family))
            setFieldText(record->serialId, serial);
    }
    writeLog(0, "setSerial, dev=%s, serial=%s, records=%d", fieldText(device->devId).constData(), serial.constData(),
             change.records.size());
    // The listener is copied out and called with no lock held, so it may call back into the
    // registry or replace itself without a deadlock.
    SerialListener listener;
    {
        QMutexLocker lock(&s_serialListenerMutex);
        listener = s_serialListener;
    }
    if (listener)
        listener(change);
    return 0;
}

// Takes over `record` in every case: it is registered, or deleted when the key is taken. The
// caller cannot tell which, and must not use the pointer afterwards.
void DeviceRegistry::insertNew(const QString &key, DRV_DEV_INFO *record)
{
    QMutexLocker lock(&m_deviceMutex);
    if (m_devices.contains(key)) {
        lock.unlock();
        delete record;
        return;
    }
    m_devices.insert(key, record);
}

// The caller holds m_deviceMutex. A null record is ignored and a retired one is not listed twice.
void DeviceRegistry::retireLocked(DRV_DEV_INFO *record)
{
    if (record && !m_retired.contains(record))
        m_retired.append(record);
}

// Removes just this key; the channel records of an NVR have keys of their own and stay. Pointers
// handed out earlier remain valid because the record is retired, not freed. An unknown key also
// returns 0.
int DeviceRegistry::removeDevice(const QString &key)
{
    QMutexLocker lock(&m_deviceMutex);
    DRV_DEV_INFO *record = m_devices.take(key);
    retireLocked(record);
    return 0;
}

// ---- Lookups ----

int DeviceRegistry::findDevice(const QString &key, DRV_DEV_INFO **out) const
{
    // The result is 0 whether or not the key exists; callers have to look at `*out`, which is null
    // for an unknown key.
    if (!out)
        return 0;
    QMutexLocker lock(&m_deviceMutex);
    *out = m_devices.value(key, nullptr);
    return 0;
}

// Runs `match` on each record with m_deviceMutex held, so the predicate must not call registry
// methods that take that lock. Returns 0 for the first match in map order, or -1 with `*out` null.
int DeviceRegistry::findFirst(DRV_DEV_INFO **out, bool skipChannels,
                              const std::function<bool(const DRV_DEV_INFO *)> &match) const
{
    if (out)
        *out = nullptr;
    QMutexLocker lock(&m_deviceMutex);
    for (DRV_DEV_INFO *record : m_devices) {
        if (skipChannels && isChannelOfMultiChannelDevice(record))
            continue;
        if (match(record)) {
            if (out)
                *out = record;
            return 0;
        }
    }
    return -1;
}

namespace {
// Runs on the SDK threads while log-ins and streams set the handles.
bool matchesHandle(const DRV_DEV_INFO *record, int64_t handle)
{
    // The callers have already refused handles below 1, so an idle record with handle 0 cannot
    // match here.
    if (__atomic_load_n(&record->loginHandle, __ATOMIC_ACQUIRE) == handle)
        return true;
    for (const DevStreamSlot &slot : record->streams) {
        const int64_t streamHandle = __atomic_load_n(&slot.handle, __ATOMIC_ACQUIRE);
        if (streamHandle >= 1 && streamHandle == handle)
            return true;
    }
    return false;
}

// A look-up refused for its argument finds nothing.
int noMatch(DRV_DEV_INFO **out, int code)
{
    if (out)
        *out = nullptr;
    return code;
}
} // namespace

int DeviceRegistry::findByHandle(int64_t handle, DRV_DEV_INFO **out) const
{
    if (handle < 1) {
        // 0 means "not logged in / no stream": it must not match every idle record.
        return noMatch(out, -1);
    }
    return findFirst(out, true, [handle](const DRV_DEV_INFO *r) { return matchesHandle(r, handle); });
}

int DeviceRegistry::findByAnyHandle(int64_t handle, DRV_DEV_INFO **out) const
{
    if (handle < 1)
        return noMatch(out, -1);
    // Channel records count here, so a stream opened on a channel is found at that channel rather
    // than missed.
    return findFirst(out, false, [handle](const DRV_DEV_INFO *r) { return matchesHandle(r, handle); });
}

int DeviceRegistry::findBySerialAndChannel(const char *serialId, int channel, DRV_DEV_INFO **out) const
{
    if (!serialId || channel < 0)
        return noMatch(out, -2);
    return findFirst(out, false, [serialId, channel](const DRV_DEV_INFO *r) {
        return r->channel == channel && fieldEquals(r->serialId, serialId);
    });
}

// Unlike the other serial look-ups this one notices ambiguity, so it goes through all records
// instead of stopping at the first.
int DeviceRegistry::findBySerialKindAndChannel(const char *serialId, int kind, int channel, DRV_DEV_INFO **out) const
{
    if (!serialId || channel < 0)
        return noMatch(out, -2);
    if (out)
        *out = nullptr;
    int found = 0;
    QMutexLocker lock(&m_deviceMutex);
    for (DRV_DEV_INFO *record : m_devices) {
        if (record->kind != kind || record->channel != channel || !fieldEquals(record->serialId, serialId))
            continue;
        if (++found == 1 && out)
            *out = record;
    }
    // No match gives -1, exactly one gives 0, and two or more give -3. In the last case `*out`
    // still points to the first match, so the return code has to be checked.
    return found == 0 ? -1 : found == 1 ? 0 : -3;
}

int DeviceRegistry::findByDevIdAndChannel(const char *devId, int channel, DRV_DEV_INFO **out) const
{
    if (!devId || channel < 0)
        return noMatch(out, -2);
    // The channel number is needed because channel records can carry the same id as their device.
    return findFirst(out, false, [devId, channel](const DRV_DEV_INFO *r) {
        return r->channel == channel && fieldEquals(r->devId, devId);
    });
}

int DeviceRegistry::findBySerial(const char *serialId, DRV_DEV_INFO **out) const
{
    if (!serialId)
        return noMatch(out, -1);
    return findFirst(out, true, [serialId](const DRV_DEV_INFO *r) { return fieldEquals(r->serialId, serialId); });
}

int DeviceRegistry::findByDevSn(const char *devSn, DRV_DEV_INFO **out) const
{
    if (!devSn)
        return noMatch(out, -1);
    return findFirst(out, true, [devSn](const DRV_DEV_INFO *r) { return fieldEquals(r->devSn, devSn); });
}

DRV_DEV_INFO *DeviceRegistry::findKnownDevice(const char *serialId, const char *address) const
{
    DRV_DEV_INFO *known = nullptr;
    // findBySerial compares plain text, so the serial must count as a real one before it may
    // decide the match. A match by serial goes before the address, which finds a device even after
    // it has moved.
    if (isRealSerialId(serialId) && findBySerial(serialId, &known) == 0 && known)
        return known;
    if (!address)
        return nullptr;
    findDevice(QString::fromUtf8(address), &known);
    // The address leads to a device only; a channel record under that key is not an answer.
    if (!known || known->channel != 0)
        return nullptr;
    // The device at the address is rejected only when both serials are real and differ. If either
    // is missing, the address alone decides.
    const bool other = isRealSerialId(known->serialId) && isRealSerialId(serialId)
        && !fieldEquals(known->serialId, serialId);
    return other ? nullptr : known;
}

DRV_DEV_INFO *DeviceRegistry::otherHolderOfSerial(const QByteArray &serial, const DRV_DEV_INFO *device) const
{
    // A serial that is not a real one can be shared by many records, so nobody counts as its
    // holder.
    if (!isRealSerialId(serial.constData()))
        return nullptr;
    const QString own = device ? deviceKey(device) : QString();
    DRV_DEV_INFO *holder = nullptr;
    QMutexLocker lock(&m_deviceMutex);
    // A listed device that holds the serial itself is that device (a stale
    // second row of it, stored before devices were moved, changes nothing).
    if (const DRV_DEV_INFO *registered = device ? m_devices.value(own, nullptr) : nullptr)
        if (fieldEquals(registered->serialId, serial.constData()))
            return nullptr;
    for (DRV_DEV_INFO *r : qAsConst(m_devices)) {
        // `device` may be a temporary copy of a registered record, so comparing pointers is not
        // enough and the keys are compared too. Channel records are passed over because they
        // repeat the serial of their device.
        if (r != device && r->channel == 0 && fieldEquals(r->serialId, serial.constData())
            && (own.isEmpty() || deviceKey(r) != own)) {
            holder = r;
            break;
        }
    }
    return holder;
}

bool DeviceRegistry::isOtherDevice(const DRV_DEV_INFO *a, const DRV_DEV_INFO *b)
{
    // In doubt the two count as the same device: a null pointer or a missing serial on either side
    // gives false.
    return a && b && isRealSerialId(a->serialId) && isRealSerialId(b->serialId) && !sameText(a->serialId, b->serialId);
}

int DeviceRegistry::getDevices(DeviceMap &out) const
{
    QMutexLocker lock(&m_deviceMutex);
    // The caller gets its own map but the same records. Their pointers outlive a later
    // removeDevice, though not the registry.
    out = m_devices;
    return 0;
}

int DeviceRegistry::deviceCount() const
{
    QMutexLocker lock(&m_deviceMutex);
    return m_devices.size();
}

int DeviceRegistry::retiredCount() const
{
    QMutexLocker lock(&m_deviceMutex);
    return m_retired.size();
}

int DeviceRegistry::setStreamHandle(const QString &key, DRV_DEV_INFO *record, int streamIndex, int64_t handle)
{
    if (!record)
        return -1;
    if (streamIndex != kMainStream && streamIndex != kSubStream)
        return -3;
    QMutexLocker lock(&m_deviceMutex);
    // The handle goes into the record registered under the key; `record` is only checked for null.
    // An unregistered key gives -2.
    DRV_DEV_INFO *stored = m_devices.value(key, nullptr);
    if (!stored)
        return -2;
    // The SDK threads read the handle with an atomic load, without this lock.
    __atomic_store_n(&stored->streams[streamIndex].handle, handle, __ATOMIC_RELEASE);
    return 0;
}

// ---- Groups ----

int DeviceRegistry::addGroup(const DeviceGroupRecord &group)
{
    QMutexLocker lock(&m_groupMutex);
    for (DeviceGroupRecord &existing : m_groups) {
        // Compares the whole field, including the bytes behind the terminator, so callers zero the
        // record before filling it. A group of the same name is replaced in place and keeps its
        // position.
        if (std::memcmp(existing.name, group.name, sizeof group.name) == 0) {
            existing = group;
            return 0;
        }
    }
    m_groups.append(group);
    return 0;
}

int DeviceRegistry::removeGroup(const QByteArray &name)
{
    // Changes the list in memory only, not the database. An unknown name also returns 0.
    QMutexLocker lock(&m_groupMutex);
    for (int i = 0; i < m_groups.size(); ++i) {
        if (fieldText(m_groups.at(i).name) == name) {
            m_groups.removeAt(i);
            break;
        }
    }
    return 0;
}

bool DeviceRegistry::findGroup(const QByteArray &name, DeviceGroupRecord *out) const
{
    QMutexLocker lock(&m_groupMutex);
    for (const DeviceGroupRecord &group : m_groups) {
        if (fieldText(group.name) == name) {
            if (out)
                *out = group;
            return true;
        }
    }
    return false;
}

int DeviceRegistry::getGroups(QList<DeviceGroupRecord> &out) const
{
    QMutexLocker lock(&m_groupMutex);
    out = m_groups;
    return 0;
}

// ---- Stored rows ----

void DeviceRegistry::fillDeviceDbExtras(DRV_DEV_INFO *record)
{
    if (!record)
        return;
    QMutexLocker lock(&m_rowMutex);
    // The first call reads all rows and later calls reuse them, so filling many records costs one
    // read. The rows stay cached until freeDeviceDbCache.
    if (!loadRowCacheLocked())
        return;
    for (int i = 0; i < m_rowCacheCount; ++i) {
        const DeviceDbRow &row = (*m_rowCache)[size_t(i)];
        if (sameText(row.devId, record->devId)) {
            putRowText(record->recentPlayText, row.recentPlayText);
            record->recentPlayCode = row.recentPlayCode;
            // A row id the record already has is kept.
            if (record->dbId <= 0)
                record->dbId = row.id;
            return;
        }
    }
}

void DeviceRegistry::freeDeviceDbCache()
{
    QMutexLocker lock(&m_rowMutex);
    m_rowCache.reset();
    m_rowCacheCount = 0;
    // Dropping the cache also ends an open batch, since a batch without current rows would answer
    // wrongly.
    m_rowBatchOpen = false;
}

// The caller holds m_rowMutex. After a failed read no cache is left, so the next call tries again
// instead of taking the list for empty.
bool DeviceRegistry::loadRowCacheLocked() const
{
    if (m_rowCache)
        return true;
    auto rows = std::make_unique<std::vector<DeviceDbRow>>(kMaxDeviceRows);
    int32_t count = kMaxDeviceRows;
    const int32_t result = cms_db_getDevices(m_user.constData(), rows->data(), &count, 0);
    writeLog(0, "cms_db_getDevices return error code=%d,iCount=%d", result, count);
    if (result != 0)
        return false;
    m_rowCache = std::move(rows);
    m_rowCacheCount = qBound(0, count, kMaxDeviceRows);
    return true;
}

void DeviceRegistry::rememberStoredRow(const DeviceDbRow &row)
{
    QMutexLocker lock(&m_rowMutex);
    // Without a cache there is nothing to keep current; the next read brings the new row.
    if (!m_rowCache)
        return;
    for (int i = 0; i < m_rowCacheCount; ++i) {
        DeviceDbRow &cached = (*m_rowCache)[size_t(i)];
        // The same row, also when it moved to another devId.
        if ((row.id > 0 && cached.id == row.id) || sameText(cached.devId, row.devId)) {
            // If row 7 moves from one address to another, its cached entry is found by the id and
            // overwritten, so the old address no longer leads to it.
            cached = row;
            return;
        }
    }
    // A full cache holds the rows a read would give (the oldest ones).
    if (m_rowCacheCount < kMaxDeviceRows)
        (*m_rowCache)[size_t(m_rowCacheCount++)] = row;
}

// While a batch lives, storedDbId answers from one shared read: adding 200 devices without row ids
// reads the table once instead of 200 times. Only the batch that opened the run gets m_registry
// set; a nested one stays empty and ends nothing.
DeviceRegistry::StoredRowsBatch::StoredRowsBatch(DeviceRegistry *registry)
{
    if (!registry)
        return;
    QMutexLocker lock(&registry->m_rowMutex);
    // An open run, or rows cached for fillDeviceDbExtras, serve this one.
    if (registry->m_rowBatchOpen || registry->m_rowCache)
        return;
    // This only marks the run as open. The rows are read when storedDbId first needs them.
    registry->m_rowBatchOpen = true;
    m_registry = registry;
}

DeviceRegistry::StoredRowsBatch::~StoredRowsBatch()
{
    if (m_registry)
        m_registry->freeDeviceDbCache();
}

// Returns 0, -1 for a null argument or -2 for a text that does not fit, with the field named in
// `error`. Texts are refused, not cut, since a shortened id could name another device. After -2
// the row is only partly filled and must not be stored.
int DeviceRegistry::toDeviceDbRow(const DRV_DEV_INFO *record, DeviceDbRow *row, QString *error)
{
    if (!record || !row)
        return -1;
    std::memset(row, 0, sizeof *row);
    auto refuse = [error](const char *field) {
        if (error)
            *error = QStringLiteral("device %1 too long for the database").arg(QLatin1String(field));
        return -2;
    };
    row->id = record->dbId;
    row->kind = record->kind;
    if (!putDbText(row->devId, record->devId))
        return refuse("id");
    if (!putDbText(row->name, record->name))
        return refuse("name");
    if (!putDbText(row->serialId, record->serialId))
        return refuse("serial id");
    if (!putDbText(row->groupName, record->groupName))
        return refuse("group name");
    if (!putDbText(row->userName, record->userName))
        return refuse("user name");
    if (!putDbText(row->password, record->password))
        return refuse("password");
    row->recentPlayCode = record->recentPlayCode;
    if (!putDbText(row->recentPlayText, record->recentPlayText))
        return refuse("recently played layout");
    row->devicePort = record->devicePort;
    row->videoPort = record->videoPort;
    // Only cameras get a channel type: 2 when the lowest feature bit is set, otherwise 1. Other
    // kinds keep the 0 from the memset. loadDevices turns the 2 back into two channels.
    if (isCameraKind(record))
        row->channelType = (record->feature & 1) ? 2 : 1;
    if (error)
        error->clear();
    return 0;
}

// Stores what it can: a refused record does not hold back the others. Each non-null record gets
// its own storeResult, 0 or -1, while the return value and `error` describe the first failure.
// Null entries are skipped.
int DeviceRegistry::saveDevices(DRV_DEV_INFO *const *records, int count, QString *error)
{
    if (!records || count < 1) {
        if (error)
            *error = QStringLiteral("no devices to store");
        return -1;
    }
    if (m_devicesRead != 0) {
        // The stored rows could not be read: a row stored now could replace
        // one the operator has not seen.
        for (int i = 0; i < count; ++i)
            if (records[i])
                records[i]->storeResult = -1;
        if (error)
            *error = QStringLiteral("the stored device list could not be read");
        return -3;
    }
    int firstFailure = 0;
    QString firstError;
    std::vector<DeviceDbRow> rows;
    // owners[i] is the record behind rows[i]. The index in `records` cannot be used after the
    // call, because null and refused records have no row.
    std::vector<DRV_DEV_INFO *> owners;
    rows.reserve(size_t(count));
    owners.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        DRV_DEV_INFO *record = records[i];
        if (!record)
            continue;
        DeviceDbRow row;
        QString why;
        int built = toDeviceDbRow(record, &row, &why);
        DRV_DEV_INFO *registered = nullptr;
        findDevice(deviceKey(record), &registered);
        // Refuses to overwrite the row of a different device at the same address. This applies
        // only when both serials are real and differ.
        if (built == 0 && registered && registered->channel == 0 && isOtherDevice(registered, record)) {
            why = QStringLiteral("address taken by another device");
            built = TESSARO_E_CONFLICT;
        }
        // Channel records carry their device's serial by design, so the check for a second holder
        // is made for devices only. It takes m_deviceMutex, which is not held here.
        if (built == 0 && record->channel == 0) {
            if (const DRV_DEV_INFO *holder = otherHolderOfSerial(fieldText(record->serialId), record)) {
                why = QStringLiteral("serial number %1 belongs to the device at %2")
                          .arg(QString::fromLatin1(fieldText(record->serialId)),
                               QString::fromUtf8(fieldText(holder->devId)));
                built = TESSARO_E_CONFLICT;
            }
        }
        if (built != 0) {
            record->storeResult = -1;
            writeLog(0, "saveDevices: row %d refused: %s", i, why.toUtf8().constData());
            if (firstFailure == 0) {
                firstFailure = built;
                firstError = why;
            }
            continue;
        }
        rows.push_back(row);
        owners.push_back(record);
    }

    if (!rows.empty()) {
        const int32_t result = cms_db_saveDevices(m_user.constData(), rows.data(), int32_t(rows.size()), 0);
        if (result != 0)
            writeLog(0, "cms_db_saveDevices return error code=%d", result);
        for (size_t i = 0; i < rows.size(); ++i) {
            DRV_DEV_INFO *record = owners[i];
            const DeviceDbRow &row = rows[i];
            // The row's own result and id are checked as well as the call's result, because one
            // row can fail within a batch and a row without a positive id cannot be addressed
            // later.
            const bool stored = result == 0 && row.storeResult == 0 && row.id > 0;
            record->storeResult = stored ? 0 : -1;
            if (!stored) {
                if (firstFailure == 0) {
                    // The most specific code wins: the row's own negative result, then the result
                    // of the call, then -1. A call that returns 0 but leaves the row's id at 0 is
                    // reported as -1.
                    firstFailure = row.storeResult < 0 ? row.storeResult : (result != 0 ? result : -1);
                    firstError = QStringLiteral("the database did not store the device");
                }
                continue;
            }
            record->dbId = row.id;
            // Keeps the cached rows equal to the database, which storedDbId relies on during a
            // batch.
            rememberStoredRow(row);
            // The registered record of this device (the caller may have
            // stored a temporary copy) learns its row id too.
            QMutexLocker lock(&m_deviceMutex);
            if (DRV_DEV_INFO *registered = m_devices.value(deviceKey(record), nullptr))
                if (registered->channel == 0)
                    registered->dbId = row.id;
        }
    }
    if (error)
        *error = firstError;
    return firstFailure;
}

// Moves a stored device to a new address and name in the database. `record` is not changed, so the
// caller has to update it and its key after a result of 0. The steps are chained through `result`:
// after the first failure the rest are skipped and the stored row stays.
int DeviceRegistry::storeNewAddress(const DRV_DEV_INFO *record, const QByteArray &address, const QByteArray &name,
                                    QString *error)
{
    DeviceDbRow current{};
    QString why;
    int result = record ? toDeviceDbRow(record, &current, &why) : -1;
    // Starting from a copy means that only the id text and the name differ between the two rows;
    // the row id and all other fields are carried over.
    DeviceDbRow changed = current;
    if (result == 0 && (!setFieldText(changed.devId, address) || !setFieldText(changed.name, name))) {
        why = QStringLiteral("device id or name too long for the database");
        result = TESSARO_E_TEXT_TOO_LONG;
    }
    if (result == 0 && m_devicesRead != 0) {
        why = QStringLiteral("the stored device list could not be read");
        result = -3;
    }
    if (result == 0) {
        result = cms_db_modifyDevice(m_user.constData(), &current, &changed, 0);
        if (result != 0)
            why = QString::fromUtf8(tessaro_error_text(result));
    }
    if (result == 0) {
        // The row id is unchanged, so a cached entry is replaced rather than added a second time.
        rememberStoredRow(changed);
        why.clear();
    } else {
        writeLog(0, "storeNewAddress: %s keeps its stored address: %s",
                 record ? fieldText(record->devId).constData() : "-", why.toUtf8().constData());
    }
    if (error)
        *error = why;
    return result;
}

// Returns 0 when the device has no row and also when the rows cannot be read, so 0 means only that
// no row id is known.
int DeviceRegistry::storedDbId(const char *devId) const
{
    if (!devId || !*devId)
        return 0;
    {
        QMutexLocker lock(&m_rowMutex);
        // With an open batch or a filled cache the shared rows answer, and the lock is held
        // throughout so they cannot be freed during the search.
        if (m_rowBatchOpen || m_rowCache) {
            // saveDevices() keeps these rows current: a devId missing here has
            // no stored row.
            if (!loadRowCacheLocked())
                return 0;
            for (int i = 0; i < m_rowCacheCount; ++i) {
                if (fieldEquals((*m_rowCache)[size_t(i)].devId, devId))
                    return (*m_rowCache)[size_t(i)].id;
            }
            return 0;
        }
    }
    // Outside a batch each call reads the whole table and keeps nothing, so the answer reflects
    // the database at that moment.
    std::vector<DeviceDbRow> rows(kMaxDeviceRows);
    int32_t count = kMaxDeviceRows;
    if (cms_db_getDevices(m_user.constData(), rows.data(), &count, 0) != 0)
        return 0;
    count = qBound(0, count, kMaxDeviceRows);
    for (int i = 0; i < count; ++i) {
        if (fieldEquals(rows[size_t(i)].devId, devId))
            return rows[size_t(i)].id;
    }
    return 0;
}
