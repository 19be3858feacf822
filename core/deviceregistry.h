#ifndef PAVOLEN_CORE_DEVICEREGISTRY_H
#define PAVOLEN_CORE_DEVICEREGISTRY_H

#include "devinfo.h"

#include <tessaro.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The device records of the logged-in user, keyed by text, and the user's
// device groups.
//
// Keys: a device is registered under its devId; channel n of an NVR or of a
// dual-lens camera under channelKey(devId, n) = "<devId>-CH-<n>". Iteration is
// in ascending key order.
//
// Ownership: the registry owns every record it holds. removeDevice() only
// forgets the key; the record moves to a list of retired records and stays
// valid until the registry itself is destroyed (after every stream has been
// stopped and every device logged out). Callers never delete a record that
// was handed to the registry.
//
// Locks: one mutex for the device map, one for the group list; no operation
// holds both. The records themselves are read and written outside them.
//
// Results are 0 for success and negative for failure, as listed per call.
// Lookups that find nothing set the out pointer to null.
class DeviceRegistry
{
public:
    using DeviceMap = QMap<QString, DRV_DEV_INFO *>;

    static constexpr int kMaxDeviceRows = TESSARO_MAX_DEVICES;
    static constexpr int kMaxGroupRows = TESSARO_MAX_GROUPS;
    static constexpr int kMaxChannelNameRows = TESSARO_MAX_CHANNEL_NAMES;
    // More channel records than this for one device are refused (a bogus
    // channel count must not create millions of records).
    static constexpr int kMaxChannels = 256;

    DeviceRegistry();
    ~DeviceRegistry();
    DeviceRegistry(const DeviceRegistry &) = delete;
    DeviceRegistry &operator=(const DeviceRegistry &) = delete;

    // Who is logged in: the database keeps devices and groups per user name;
    // loginType 0 local, 1 platform; channel names are stored under
    // channelNameOwner (the user name locally, the platform account key under
    // a platform log-in; empty = the user name).
    void setSession(const QByteArray &user, int loginType, const QByteArray &channelNameOwner = QByteArray());
    QByteArray user() const { return m_user; }
    int loginType() const { return m_loginType; }

    // ---- Loading from the local database ----
    void loadAll();     // loadDevices, then loadGroups
    void loadDevices(); // the user's rows; the first row of a devId wins
    // The database's result of the last loadDevices(): 0 read. While it is
    // not 0 the stored list is unknown, and saveDevices() stores nothing
    // over it (TESSARO_E_DAMAGED: the file is damaged).
    int32_t devicesReadResult() const { return m_devicesRead; }
    void loadGroups();  // the user's groups; "Default" is stored when there is none

    // ---- Devices ----
    // -1 null record or empty key, -2 key taken (the old record stays), 0
    // inserted; the registry then owns the record.
    int addDevice(const QString &key, DRV_DEV_INFO *record);
    // Merges one device built by the caller (the caller keeps `source`):
    // -1 null, -2 empty devId, -3 the known device took user, password and
    // name (and *out is that record), -4 the key holds another device (a
    // different real serial id; it is left as it is, *out untouched), 0 a new
    // record was inserted (*out).
    int addOrUpdateDevice(const DRV_DEV_INFO *source, DRV_DEV_INFO **out = nullptr);
    // Creates the channel records 1..channelCount (existing keys stay):
    // -1 null or neither NVR kind nor dual-lens camera; else 0.
    int addNvrChannels(DRV_DEV_INFO *device);
    // A device told its serial number: the record and its channel records
    // (NVR channels, lenses) take it, then the serial listener hears of the
    // change. GUI thread. 0; -1 null record or a serial of 32 bytes or more;
    // -2 another device record holds the serial (nothing changes: no two
    // devices share one serial).
    int setSerial(DRV_DEV_INFO *device, const QByteArray &serial);
    // What setSerial changed: one row per record of the device (channel 0 the
    // device itself), with the serial it had. A record that had none is
    // `soleWithoutSerial` when no other record of its kind and channel had
    // none either, so that an entry stored without a serial for that kind
    // and channel can only have meant it.
    struct SerialChange
    {
        struct Record
        {
            int channel = 0;
            QByteArray oldSerial;
            bool soleWithoutSerial = false;
        };
        int32_t kind = 0;
        QByteArray serial;
        QList<Record> records;
    };
    using SerialListener = std::function<void(const SerialChange &change)>;
    // Process-wide; the record manager repairs its scheme entries there.
    static void setSerialListener(SerialListener listener);

    // Forgets the key; the record stays allocated. 0.
    int removeDevice(const QString &key);
    int removeChannel(const QString &key) { return removeDevice(key); }

    // ---- Lookups ----
    int findDevice(const QString &key, DRV_DEV_INFO **out) const; // always 0
    int findDeviceByKey(QString key, DRV_DEV_INFO **out) const { return findDevice(key, out); }
    // Device records only (channel records of NVRs and dual-lens cameras are
    // skipped): loginHandle or a positive stream handle equal to `handle`.
    // 0 found, -1 not found (also for a handle below 1).
    int findByHandle(int64_t handle, DRV_DEV_INFO **out) const;
    int findByAnyHandle(int64_t handle, DRV_DEV_INFO **out) const; // channel records too
    // 0 found, -1 not found, -2 null text or negative channel.
    int findBySerialAndChannel(const char *serialId, int channel, DRV_DEV_INFO **out) const;
    int findByDevIdAndChannel(const char *devId, int channel, DRV_DEV_INFO **out) const;
    // The records of that serial, kind and channel: 0 one (*out), -1 none,
    // -2 null text or negative channel, -3 several (*out the first; records
    // without a serial are told apart by nothing else).
    int findBySerialKindAndChannel(const char *serialId, int kind, int channel, DRV_DEV_INFO **out) const;
    // Device records only. 0 found, -1 not found (or null text).
    int findBySerial(const char *serialId, DRV_DEV_INFO **out) const;
    int findByDevSn(const char *devSn, DRV_DEV_INFO **out) const;
    // The client's record of a device found with `serialId` at `address`:
    // the device record of that real serial, else the record at the address
    // unless it belongs to another device (another real serial). Null when
    // the client does not know the device.
    DRV_DEV_INFO *findKnownDevice(const char *serialId, const char *address) const;
    // The device record that holds the real serial `serial`, other than
    // `device` itself (or a copy of it: the same key) and its channel
    // records; null when there is none, when the serial is no real one, and
    // when the record listed under `device`'s key holds it too. A
    // serial is stored for one device only: where this finds a record, a
    // device reporting the serial is that record's, not `device`'s. Any
    // thread.
    DRV_DEV_INFO *otherHolderOfSerial(const QByteArray &serial, const DRV_DEV_INFO *device) const;
    // Whether two records name different devices: both real serial ids, and
    // they differ.
    static bool isOtherDevice(const DRV_DEV_INFO *a, const DRV_DEV_INFO *b);
    int getDevices(DeviceMap &out) const; // 0
    int deviceCount() const;
    int retiredCount() const; // records forgotten by removeDevice, still allocated

    // Stores `handle` in slot `streamIndex` of the record registered under
    // `key`: 0; -1 null record; -2 key not registered; -3 bad stream index.
    int setStreamHandle(const QString &key, DRV_DEV_INFO *record, int streamIndex, int64_t handle);

    // ---- Groups ----
    int addGroup(const DeviceGroupRecord &group);   // 0; a repeated name replaces its row
    int removeGroup(const QByteArray &name);        // 0
    bool findGroup(const QByteArray &name, DeviceGroupRecord *out) const;
    int getGroups(QList<DeviceGroupRecord> &out) const; // 0

    // The reset of a record to its defaults; 0 (-1 for null).
    static int initDeviceInfo(DRV_DEV_INFO *record);

    // The stored local names of a device's channels by 1-based channel
    // number (texts in the local 8-bit code page, under channelNameOwner()).
    // The database's result: 0 read (a failure leaves `names` empty).
    int32_t readChannelNames(const QByteArray &serialId, QMap<int, QByteArray> *names) const;

    // ---- Stored rows ----
    // Platform log-in: copies recentPlayText and recentPlayCode (and the row
    // id when the record has none) of the user's stored row with the same
    // devId. The rows are read once and cached until freeDeviceDbCache().
    void fillDeviceDbExtras(DRV_DEV_INFO *record);
    void freeDeviceDbCache();

    // A run of additions (a search result, the platform's list): while one
    // is open, the user's stored rows are read once, on the first look-up,
    // and serve storedDbId() for every device of the run; saveDevices() keeps
    // them current. The run that read them drops them when it ends. Open it
    // on the thread that adds the devices.
    class StoredRowsBatch
    {
    public:
        explicit StoredRowsBatch(DeviceRegistry *registry);
        ~StoredRowsBatch();
        StoredRowsBatch(const StoredRowsBatch &) = delete;
        StoredRowsBatch &operator=(const StoredRowsBatch &) = delete;

    private:
        DeviceRegistry *m_registry = nullptr;
    };

    // Builds the database row of a record. 0; -1 null argument; -2 a text
    // does not fit its narrower database field (nothing is cut; `error`
    // names the field).
    static int toDeviceDbRow(const DRV_DEV_INFO *record, DeviceDbRow *row, QString *error = nullptr);
    // Stores the records' rows (new rows or replacing the row of the same
    // devId) and writes the id the database gave back into each record's
    // dbId (and into the registered record of that devId), storeResult 0 or
    // negative for a row that was not stored. A record is never stored over
    // the row of another device registered under its devId (-9), nor
    // anything while the stored list could not be read (-3). 0 when every
    // row was stored, else the first failure (-1 bad arguments, -2 text too
    // wide, or the database's code).
    int saveDevices(DRV_DEV_INFO *const *records, int count, QString *error = nullptr);
    // Moves the stored row of a device to `address` under `name` (its row
    // id and every other field stay): 0, or the database's code (`error`
    // says why). The record itself is not changed.
    int storeNewAddress(const DRV_DEV_INFO *record, const QByteArray &address, const QByteArray &name,
                        QString *error = nullptr);
    // Row id of the user's stored row with that devId; 0 when none. Reads
    // the database each time, unless a StoredRowsBatch or the rows cached by
    // fillDeviceDbExtras() serve it.
    int storedDbId(const char *devId) const;

    // The owner that stored channel names are kept under.
    QByteArray channelNameOwner() const;

private:
    int findFirst(DRV_DEV_INFO **out, bool skipChannels,
                  const std::function<bool(const DRV_DEV_INFO *)> &match) const;
    void retireLocked(DRV_DEV_INFO *record);
    // Stores a record built here under `key`, or deletes it when the key is
    // taken already (the record was never handed out).
    void insertNew(const QString &key, DRV_DEV_INFO *record);

    DeviceMap m_devices;
    QList<DeviceGroupRecord> m_groups;
    mutable QMutex m_deviceMutex;
    mutable QMutex m_groupMutex;
    QList<DRV_DEV_INFO *> m_retired; // guarded by m_deviceMutex

    QByteArray m_user;
    QByteArray m_channelNameOwner;
    int m_loginType = 0;
    int32_t m_devicesRead = 0;

    // Reads the user's rows into m_rowCache unless they are there: false when
    // the database could not be read. m_rowMutex held.
    bool loadRowCacheLocked() const;
    // A row saveDevices() or storeNewAddress() stored: replaces the cached
    // row of its id or devId, or joins the cache when there is room.
    void rememberStoredRow(const DeviceDbRow &row);

    // The user's stored rows, read once for fillDeviceDbExtras or a batch
    // of additions (a cache, hence mutable).
    mutable QMutex m_rowMutex;
    mutable std::unique_ptr<std::vector<DeviceDbRow>> m_rowCache;
    mutable int m_rowCacheCount = 0;
    bool m_rowBatchOpen = false; // a StoredRowsBatch owns m_rowCache
};

#endif // PAVOLEN_CORE_DEVICEREGISTRY_H
