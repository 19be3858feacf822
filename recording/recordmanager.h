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
// before it waits for a thread. The day-index lock (an index is read, marked
// and written back under it, by a recording thread or the folder check) is
// held alone as well; the folder check is only told of a folder under it.

#include "deviceregistry.h"
#include "sdkservices.h"

#include <tessaro.h>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class RecordFolderCheck;
class RecordNotices;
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
    // The wall clock: local date and time for the schedule passes, the day
    // folders, file names and the minute index, and nothing else (default:
    // localTime of the system clock). It may step back or forward at any
    // moment. May throw; a throw ends the schedule thread like any other
    // exception.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);
    QDateTime now() const;
    // A moment (ms since the epoch) as local date and time with the offset
    // the system's zone gives that moment: a daylight-saving change takes
    // effect at its instant, a change of the zone itself within a second.
    static QDateTime localTime(qint64 msecsSinceEpoch);
    // The monotonic clock, in milliseconds: every interval, wait and retry
    // of the manager is measured on it (space checks, refused paths and
    // channels, notices, the watch over the files), so a step of the wall
    // clock neither holds them up nor brings them forward. Default:
    // std::chrono::steady_clock. Tests step the wall clock while this one
    // runs on.
    using SteadyClock = std::function<qint64()>;
    void setSteadyClock(SteadyClock clock);
    qint64 steadyMs() const;
    // Free bytes for this user on the volume of a save path ("D:/", "D:\"
    // or a folder); false when it cannot be queried. Default: statvfs of the
    // letter's folder.
    using FreeBytesQuery = std::function<bool(const QString &path, qint64 &bytes)>;
    static void setFreeBytesQuery(FreeBytesQuery query);
    static bool freeBytes(const QString &path, qint64 &bytes);
    // A save path as the schedule sees it: Gone when its letter is unmapped
    // or its volume not present (never measured: an unmounted drive's empty
    // folder lies on the system disk), Unknown when the query failed.
    enum class PathState { Gone, Unknown, Measured };
    static PathState measurePath(const QString &path, qint64 *bytes);
    // The free space below which a save path counts as full for a scheme of
    // `channels` channels: a floor per channel, or three times what the
    // recording took from the volume between two checks, whichever is more.
    static qint64 neededBytes(int channels, qint64 takenPerCheck = 0);

    // Reasons told to the stop notifier (the page's own stops use 0 and show
    // nothing).
    enum StopReason {
        StopQuietly = 0,
        // Every path is full and nothing older than today is left to delete.
        StopDisksStayFull = 1,
        // Every path is full and the scheme's policy is to stop.
        StopDisksFull = 2,
    };
    // Told from a schedule thread when a scheme must stop (after its status
    // says Stopped). The main window re-emits it.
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

    // ---- What the page shows ----
    // Signals for the page; they live as long as the manager.
    RecordNotices *notices() const { return m_notices.get(); }
    enum class ScheduleState {
        Off,             // no job
        Recording,       // inside the schedule, on `path`
        OutsideSchedule, // the job runs, the time is outside its ranges
        WaitingForDisk,  // no save path is present and takes files; `path` is the one in use
        Stopped,         // the thread ended by itself (`stopReason`); the page stops the job
    };
    struct ScheduleStatus
    {
        ScheduleState state = ScheduleState::Off;
        QString path;
        int stopReason = StopQuietly;
    };
    ScheduleStatus scheduleStatus(const QByteArray &name) const;
    enum class EntryState {
        Idle,          // found; its scheme does not record now
        Recording,     // its channel's recording runs
        Offline,       // its scheme records, its device is not logged in
        NotFound,      // no device record has its serial, kind and channel
        NoSerial,      // stored without a serial, and several records could be meant
        CannotWrite,   // its recording reported failed writes
        WritesNothing, // its recording reported that nothing reached the disk for a while
    };
    // GUI thread (reads the device records' online state).
    EntryState entryState(const RecordScheme &scheme, int index) const;
    // The record a scheme entry names: the same serial, kind and channel. An
    // entry without a serial names the one record of its kind and channel
    // that has none; with several, none (`noSerialAmbiguous` set).
    DRV_DEV_INFO *findRecord(const RecordSchemeDevice &entry, bool *noSerialAmbiguous = nullptr) const;

    // ---- Told by the recordings ----
    enum class ChannelReport {
        Writing,       // frames reach the file (again)
        CannotWrite,   // a write to the record file failed
        WritesNothing, // the channel has written nothing for some seconds
    };
    // Any thread. A failure wakes the channel's schedule, which moves to its
    // next save path (as on a full disk) and tries this one again later.
    void reportChannel(DRV_DEV_INFO *record, ChannelReport report);

    // A device learnt its serial (the registry's serial listener, GUI
    // thread): entries stored under its former serial, or without one where
    // only it can be meant, take the new serial; the schemes are stored,
    // running schedules re-read them and the page is told.
    void repairEntries(const DeviceRegistry::SerialChange &change);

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
    // Once a second while a writer is open: a day folder that has gone while
    // its volume is present is made again with a new writer; files that have
    // not grown for kSilentMs while frames came are reported as writing
    // nothing (and as writing again once they grow).
    void watchRecordFiles(DRV_DEV_INFO *record, int streamType, const RecordScheme &scheme);
    static constexpr qint64 kSilentMs = 10000;
    bool isDeviceRecording(DRV_DEV_INFO *record) const;
    // Packets waiting for the writer; -1 when the channel has no queue.
    int queuedFrames(DRV_DEV_INFO *record) const;

    // ---- Record files ----
    // The record writer's file-name callback (user = the device record).
    static int onRecordFileName(int64_t writer, char *buffer, int32_t size, void *user);
    // Fills the 11-character name and its terminator; false when the
    // device has no job, the scheme is gone or the buffer is too small.
    bool makeRecordFileName(DRV_DEV_INFO *record, char *buffer, int size);
    // Marks the current minute in the device's day index and writes it;
    // false when the index could not be written (it is then left as it was).
    bool writeRecordIndex(DRV_DEV_INFO *record);
    // Queues the newest day folder of every channel on the schemes' save
    // paths for the folder check (recordfoldercheck.h): cut files get their
    // end, indexes their lost minutes. Called when the schemes are loaded.
    void checkRecordFolders();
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
    // doStopSchedule from the schedule thread: every channel, also one
    // waiting for its retry, starts afresh on the next pass.
    void stopAllDevices(const RecordScheme &scheme, RecordJob &job);
    // Channels of the scheme that reported failures (`failed`) on save path
    // `index`: when others of its channels record there and the path takes
    // a file, each failing one is stopped to wait alone for its retry, and
    // true is returned; false when the path as a whole is to be refused.
    bool failuresStayWithChannels(const RecordScheme &scheme, const QByteArray &name, RecordJob &job,
                                  const QSet<DRV_DEV_INFO *> &failed, int index);
    bool hasFailureReport(DRV_DEV_INFO *record) const;
    // What save path `index` can do for the scheme now.
    enum class Room { Enough, Full, Gone, Refusing, Unknown };
    Room pathRoom(const RecordScheme &scheme, int index, RecordJob &job);
    // The first path after `index` (wrapping round, `index` itself last)
    // with room, or -1.
    int nextPathWithRoom(const RecordScheme &scheme, RecordJob &job, int index);
    // Deletes the oldest day folder before today of each device on each
    // path; the number deleted.
    int deleteOldestDays(const RecordScheme &scheme, RecordJob &job);
    void orderPaths(RecordScheme &scheme, const QByteArray &name);
    void wait(RecordJob &job, int ms);
    void setStatus(const QByteArray &name, RecordJob &job, ScheduleState state, const QString &path,
                   int stopReason = StopQuietly);
    void notifyStop(const QByteArray &name, int reason);
    void notifyStatus(const QByteArray &name) const;
    static void runDeviceStopHook(DRV_DEV_INFO *record);
    // A record file or the day index could not be written: the channel's
    // file ends, no writer opens again until the schedule starts the channel
    // anew, and the schedule is told.
    void stopWritingOnPath(DRV_DEV_INFO *record, DevStreamSlot &slot, DeviceRecordJob &job);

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
    SteadyClock m_steadyClock;

    mutable QMutex m_reportMutex;
    std::map<DRV_DEV_INFO *, ChannelReport> m_channelReports; // failures only
    std::unique_ptr<RecordNotices> m_notices;
    std::unique_ptr<RecordFolderCheck> m_folderCheck;
};

// Lets the SDK core create its RecordManager. Call once at start.
void installRecordManagerForSdk();

#endif // PAVOLEN_RECORDING_RECORDMANAGER_H
