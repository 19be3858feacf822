#ifndef PAVOLEN_RECORDING_RECORDJOBS_P_H
#define PAVOLEN_RECORDING_RECORDJOBS_P_H

// The record manager's per-scheme and per-device state and its threads.

#include "recordmanager.h"

#include <QByteArray>
#include <QDate>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <vector>

// One started scheme.
struct RecordJob
{
    std::atomic<RecordThread *> thread{nullptr}; // null asks the thread to end
    std::atomic<int> pathIndex{0};
    // A channel reported that it cannot write on the path in use: set with
    // failedChannels, both under wakeMutex (read without it to wake early).
    std::atomic<bool> channelFailed{false};
    bool changed = false;      // under wakeMutex
    QSet<DRV_DEV_INFO *> failedChannels; // under wakeMutex: reported failing since the last disk check
    QMutex wakeMutex;
    QWaitCondition wake;

    // The schedule thread's own; times in ms of the steady clock
    // (RecordManager::steadyMs).
    qint64 lastSpaceCheckMs = 0;
    bool waitingForDisk = false;      // no path takes files: the devices are stopped
    qint64 refusedUntilMs[32] = {};   // per path: its files were refused, it is left alone until then
    qint64 lastFree[32] = {};         // per path, bytes at its last check (0: none yet)
    qint64 takenPerCheck = 0;         // bytes the path in use lost between its last two checks
    QSet<QByteArray> notFoundLogged;  // entries logged as naming no device
    // Channels whose files were refused on a path that takes the others':
    // each waits alone and is started again at retryAtMs, its failure
    // report kept until its files grow again.
    struct ChannelWait
    {
        qint64 retryAtMs = 0;
        int failures = 0;
        bool retrying = false; // started again, not yet seen writing
    };
    std::map<DRV_DEV_INFO *, ChannelWait> channelWaits;

    // Read by the page.
    mutable QMutex statusMutex;
    RecordManager::ScheduleStatus status;
};

// One device channel being recorded.
struct DeviceRecordJob
{
    static constexpr qint64 kNever = std::numeric_limits<qint64>::min();
    std::atomic<RecordDevThread *> thread{nullptr}; // null asks the thread to end
    QByteArray owner; // the scheme whose thread created the job
    int streamType = 0;
    int lastOnline = -1;
    bool started = false;
    // Steady-clock ms of the last "start record" / "media param invalid"
    // line and of the last "no save path" line.
    qint64 lastNotice = kNever;
    qint64 lastPathNotice = kNever;
    QByteArray minuteMap;  // 1440 characters of the day folder, or empty
    QDate folderDay;       // the day of dayFolder
    bool indexWritten = false; // record.idx holds minuteMap
    // Read by the writer's name callback as well.
    mutable QMutex fieldMutex;
    QString dayFolder; // local folder ending in "/"
    QString savePath;  // the save path in its stored (drive-letter) form
    QByteArray fileName; // the name last given to the writer
    QByteArray schemeName;
    int writerStreamType = 0;
    // The recording thread's own: the slot's stream count the writer was
    // opened for (DevStreamSlot::streamCount).
    uint32_t writerStream = 0;
    // A record file could not be written: no writer is opened again until
    // the schedule has started the channel anew (on another path, or once
    // this one takes files again).
    bool writeFailed = false;
    // The watch over the open writer's files (RecordManager::watchRecordFiles),
    // on the steady clock in ms: its last look, the bytes its files held
    // then, when they last grew, and whether "writes nothing" was reported.
    qint64 lastFileLook = kNever;
    qint64 fileBytes = -1;
    qint64 lastGrowth = kNever;
    bool silentReported = false;
};

// One packet waiting for the writer.
struct RecordFrame
{
    int dataType = -1; // 0 video, 1 audio, -1 fresh spare
    std::vector<uint8_t> bytes;
    RecordFrameInfo info;
    bool isKey() const { return dataType == 0 && info.frameType != 0; }
};

// Frame queue of one recorded device channel. The recording thread waits
// on `ready` for a batch (see RecordManager::recordDevice); the feeding side
// wakes it when a video key frame or kBatchFrames packets are queued, a stop
// when the channel ends.
struct DeviceRecordBuffer
{
    QMutex mutex;
    QWaitCondition ready;
    std::deque<RecordFrame *> queue; // owned, oldest first
    bool keyQueued = false;          // a video key frame came since the last batch
    std::vector<RecordFrame *> keySpares;
    std::vector<RecordFrame *> otherSpares;
    std::atomic<bool> stopping{false};
    int streamType = 0;
    std::atomic<int> lostCount{0};
    int emptyPause = 0; // the recording thread's own
    ~DeviceRecordBuffer();
};

class RecordThread : public QThread
{
public:
    RecordThread(RecordManager *manager, const QByteArray &name) : m_manager(manager), m_name(name) {}

protected:
    void run() override;

private:
    RecordManager *m_manager;
    QByteArray m_name;
};

class RecordDevThread : public QThread
{
public:
    RecordDevThread(RecordManager *manager, DRV_DEV_INFO *record, const QByteArray &name)
        : m_manager(manager), m_record(record), m_name(name)
    {
    }

protected:
    void run() override;

private:
    RecordManager *m_manager;
    DRV_DEV_INFO *m_record;
    QByteArray m_name;
};

namespace recordfiles {
// Byte offsets in the 1360-byte stream header.
constexpr int kHasAudioOffset = 34;
constexpr int kCodecOffset = 36;
constexpr int kMinutesPerDay = 1440;
constexpr int kNameLength = 11;
// The local folder of a stored save path; empty for an unmapped letter.
QString localPath(const QString &path);
// Held around every read and write-back of a day index: the recording
// threads and the folder check each read, change and write one whole.
QMutex &indexMutex();
// The day index of a folder as the recorder goes on from it: record.idx
// when it is whole (1440 letters the reader knows), else what it holds of
// them padded with 'C' (a missing, empty, short or damaged index is never
// taken as it stands), and in either case every minute that a record file
// of the day spans marked 'A'. `stored` gets the file's bytes.
QByteArray loadDayIndex(const QString &folder, QByteArray *stored = nullptr);
// Replaces record.idx whole, or leaves it as it was and says why.
bool writeDayIndex(const QString &folder, const QByteArray &map, QString *error = nullptr);
enum class IndexCheck { Kept, Rebuilt, WriteFailed };
// Writes the folder's index back when loadDayIndex finds more than it holds.
IndexCheck rebuildDayIndex(const QString &folder, QString *error);
} // namespace recordfiles

#endif // PAVOLEN_RECORDING_RECORDJOBS_P_H
