#ifndef PAVOLEN_RECORDING_RECORDMANAGER_H
#define PAVOLEN_RECORDING_RECORDMANAGER_H

// The local-recording engine. It keeps the logged-in user's record schemes
// (stored in the local database), runs one schedule thread per started
// scheme and one recording thread per device channel that a running scheme
// records now, and writes the channels' live streams through the device
// library's record writer into day folders with a per-minute index:
//
//     <save path>/record/<device key>/<yyyyMMdd>/HHmmss-av-0.mp4
//     <save path>/record/<device key>/<yyyyMMdd>/record.idx
//
// Locks: the scheme lock, the job lock, the device-job lock, the buffer-map
// lock and each buffer's lock are never held two at a time (the schedule
// thread starts a device thread under the device-job lock; that thread takes
// the lock first and so waits for its job). A stop releases every lock
// before it waits for a thread.

#include "sdkservices.h"

#include <tessaro.h>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class RecordThread;
class RecordDevThread;
struct DeviceRecordBuffer;
struct DeviceRecordJob;
struct RecordJob;

class RecordManager : public RecordEngine
{
public:
    RecordManager();
    // Stops every running scheme and device recording.
    ~RecordManager() override;

    // The SDK core's manager, or null while there is no core.
    static RecordManager *fromSdk();
    // The manager the record writer's name callback reaches (the last one
    // built and not yet destroyed).
    static RecordManager *instance();

    // ---- Seams ----
    // Local date and time for the schedule passes, the day folders, file
    // names and the minute index (default: the system clock, its offset from
    // UTC taken once a minute). May throw; a
    // throw ends the schedule thread like any other exception.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);
    QDateTime now() const;
    // Free whole GiB of a save path ("D:/", "D:\" or a folder); false when
    // it cannot be queried. Default: diskFreeGB through the volume table.
    using FreeSpaceQuery = std::function<bool(const QString &path, qint64 &gigabytes)>;
    static void setFreeSpaceQuery(FreeSpaceQuery query);
    static bool freeSpaceGB(const QString &path, qint64 &gigabytes);
    // Told from a schedule thread when a scheme must stop: reason 1 the
    // disks stay full after deleting old recordings, 2 the disks are full
    // and the scheme stops by policy. The main window re-emits it.
    using StopNotifier = std::function<void(const QString &schName, int reason)>;
    static void setStopNotifier(StopNotifier notifier);
    // Called on the stopping thread by every stop of a device channel once
    // it has taken the channel's job and before it waits for the channel's
    // thread (tests hold a stop there).
    using DeviceStopHook = std::function<void(DRV_DEV_INFO *record)>;
    static void setDeviceStopHook(DeviceStopHook hook);

    // ---- Scheme list ----
    // Replaces the list with the user's stored schemes (at most 256); with
    // none stored, creates, stores and lists "Default Strategy". 0; -1 for
    // an empty user name; the database's code when the read failed (the
    // list is then left as it was).
    int loadSchemes(const QByteArray &user) override;
    // Fills the defaults of a new scheme. -1 for null, else 0.
    static int initDefaultScheme(RecordScheme *scheme);
    // Stores and lists a new scheme of that name with the defaults. 0; -1
    // for an empty name or one over 31 UTF-8 bytes; -2 when the database
    // refused it (the list is unchanged).
    int addScheme(const QString &name);
    // 0; -1 no scheme of that name; -2 the database refused (list unchanged).
    int deleteScheme(const QByteArray &name);
    // Stores the record (the list is not touched). 0, or the database code.
    int saveScheme(const RecordScheme &scheme);
    // Copies the record over the list entry of its name. 0; -1 null; -2
    // not found.
    int updateScheme(const RecordScheme *scheme);
    // Copies the first scheme of that name: 0; -1 null; -2 not found.
    int getScheme(const QByteArray &name, RecordScheme *out) const;
    bool containsScheme(const QByteArray &name) const;
    void getScheduleNames(QStringList &names) const override;
    bool findSchemesWithDevice(const DRV_DEV_INFO *record, QList<RecordScheme> &out) const;
    bool getSchemeNamesWithDevice(const DRV_DEV_INFO *record, QStringList &names) const;
    void getSchemes(QList<RecordScheme> &out) const;
    int schemeCount() const;

    // ---- Schedules ----
    int startRecordSchedule(const QByteArray &name);
    // Returns once the schedule thread and all its device threads ended.
    int stopRecordSchedule(const QByteArray &name);
    void applyRecordSchedule(const RecordScheme &scheme);
    bool isScheduleRunning(const RecordScheme &scheme) const;
    int doStopSchedule(const RecordScheme &scheme);
    bool stopSchemeDeviceRecord(const RecordSchemeDevice &entry);
    bool stopDeviceRecord(DRV_DEV_INFO *record) override;
    // Stops every device channel that the scheme's thread started, whether
    // or not the scheme still lists it.
    void stopSchemeDevices(const QByteArray &name);
    // Stops every started scheme (shut-down).
    void stopAllSchedules();
    // Body of a schedule thread.
    int recordSchedule(const QByteArray &name);

    // ---- Device recording ----
    // Queues a copy of one packet; called on the device library's threads.
    // 0 queued, -1 dropped.
    int inputRecordFrame(DRV_DEV_INFO *record, int type, const uint8_t *data, int length,
                         const RecordFrameInfo &info) override;
    int recordDevThread(DRV_DEV_INFO *record, const QByteArray &name);
    int recordDevice(DRV_DEV_INFO *record, int streamType, const RecordScheme &scheme);
    int openRecordStream(DRV_DEV_INFO *record, int streamType, const RecordScheme &scheme);
    bool isDeviceRecording(DRV_DEV_INFO *record) const;
    // Packets waiting for the writer; -1 when the channel has no queue.
    int queuedFrames(DRV_DEV_INFO *record) const;

    // ---- Record files ----
    // The record writer's file-name callback (user = the device record).
    static int onRecordFileName(int64_t writer, char *buffer, int32_t size, void *user);
    // Fills the 11-character name and its terminator; false when the
    // device has no job, the scheme is gone or the buffer is too small.
    bool makeRecordFileName(DRV_DEV_INFO *record, char *buffer, int size);
    // Marks the current minute in the device's day index and writes it.
    void writeRecordIndex(DRV_DEV_INFO *record);
    // The device's folder name under "record/": the device id, with
    // "-CH-n" for an NVR or dual-lens channel, made one safe folder name.
    static QString deviceFolderName(const DRV_DEV_INFO *record);
    // "<path>/record/<key>/" in the stored (drive-letter) form.
    static QString deviceFolder(const QString &savePath, const DRV_DEV_INFO *record);

    static constexpr int max_buffer = 75;

private:
    using BufferPtr = std::shared_ptr<DeviceRecordBuffer>;

    RecordScheme *findLocked(const QByteArray &name) const;
    // getScheme for a thread that keeps its copy: copies only when the list
    // changed since *version (0: never copied). 0, or -2 not found.
    int refreshScheme(const QByteArray &name, RecordScheme *copy, quint64 *version) const;
    std::shared_ptr<RecordJob> findJob(const QByteArray &name) const;
    std::shared_ptr<DeviceRecordJob> deviceJob(DRV_DEV_INFO *record) const;
    BufferPtr buffer(DRV_DEV_INFO *record) const;
    // Stops one device channel; stream type -1 takes the buffer's own.
    void stopOneDevice(DRV_DEV_INFO *record, int streamType, bool skipStopping, bool refreshAlways);
    // The part of a stop after the job was taken: the channel's thread, its
    // stream, writer and buffer.
    void finishDeviceStop(DRV_DEV_INFO *record, const std::shared_ptr<DeviceRecordJob> &job, int streamType,
                          bool skipStopping, bool refreshAlways);
    bool inSchedule(const RecordScheme &scheme, const QDateTime &now) const;
    void startDevices(const RecordScheme &scheme, const QByteArray &name, RecordJob &job);
    // false: leave the schedule loop (after emitting a stop when asked).
    bool checkDisk(RecordScheme &scheme, const QByteArray &name, RecordJob &job);
    void deleteOldestDays(const RecordScheme &scheme, RecordJob &job);
    void orderPaths(RecordScheme &scheme, const QByteArray &name);
    void wait(RecordJob &job, int ms);
    DRV_DEV_INFO *findRecord(const RecordSchemeDevice &entry) const;
    void notifyStop(const QByteArray &name, int reason);
    static void runDeviceStopHook(DRV_DEV_INFO *record);

    mutable QMutex m_mutex; // the scheme list
    QList<RecordScheme *> m_schemes; // owned
    quint64 m_schemeVersion = 1;     // raised by every change of the list
    QByteArray m_user;

    mutable QMutex m_jobMutex;
    std::map<QByteArray, std::shared_ptr<RecordJob>> m_jobs;
    mutable QMutex m_bufferMutex;
    std::map<DRV_DEV_INFO *, BufferPtr> m_buffers;
    mutable QMutex m_devJobMutex;
    std::map<DRV_DEV_INFO *, std::shared_ptr<DeviceRecordJob>> m_devJobs;
    // Channels whose stop has not finished (count of stops under way), under
    // the device-job lock: a schedule pass starts none of them, or the
    // ending stop would close the stream of the new recording.
    std::map<DRV_DEV_INFO *, int> m_stoppingDevices;
    std::atomic<bool> m_restartWaiting{false}; // a pass passed over a stopping channel

    mutable QMutex m_clockMutex;
    Clock m_clock;
};

// Lets the SDK core create its RecordManager. Call once at start.
void installRecordManagerForSdk();

#endif // PAVOLEN_RECORDING_RECORDMANAGER_H
