// A stream written into record files off the caller's thread: the record
// writer of the schedule recording, manual recordings and downloads. Frames
// are queued by the caller (a device stream's thread) and written by a
// thread of the record writer pool; a new file starts after the set length
// at a key frame, or at the first key frame after the stream time jumped.
#pragma once

#include "recordfile.h"
#include "streamsession.h"

#include <atomic>
#include <condition_variable>
#include <vector>
#include <functional>
#include <mutex>
#include <string>

namespace dravik {

class RecordStream {
public:
    // Full path of the next file; empty: no file now (frames are dropped
    // until the next key frame asks again). Runs on a writer thread, and
    // must not stop a record stream.
    using Namer = std::function<std::string()>;
    // Called on a writer thread when a file is closed.
    using Closed = std::function<void(const std::string &path, bool ok)>;

    // fileSeconds <= 0: one file for the whole stream.
    RecordStream(const QX_StreamHeader &header, int fileSeconds, Namer namer, Closed closed = {});
    ~RecordStream();

    // Queues one frame; QX_ERR_NO_RESOURCES when the queue is full (the
    // disk does not keep up), QX_ERR_INVALID_ARG for a bad frame,
    // QX_ERR_WRITE_FAILED once a file could not be created or written: the
    // stream then writes nothing more (a new stream tries again).
    int input(const uint8_t *data, size_t size, bool video, bool key, double timeStampMs);
    // QX_OK, or QX_ERR_WRITE_FAILED as above; errno of the failure in `error`.
    int state(int *error = nullptr) const;
    // Writes what is queued, closes the file and waits until that is done.
    void stop();

    static constexpr size_t kMaxQueuedBytes = 64u << 20;
    static constexpr size_t kWakeBytes = 1u << 20;
    // The longest step of the stream time that stays within one file.
    static constexpr double kMaxLeapMs = 3000;

private:
    friend class RecordWriterPool;

    // Queued packets: their bytes back to back in one buffer, so a packet
    // costs no allocation. The writer takes the batch whole and hands the
    // feeding side an emptied one (capacity kept); the file's fragments are
    // written from the batches' bytes, so a batch is emptied only once the
    // fragments that point into it are written (at the next key frame).
    struct Item {
        size_t offset;
        size_t size;
        bool video;
        bool key;
        double ms;
    };
    struct Batch {
        std::vector<uint8_t> bytes;
        std::vector<Item> items;
    };
    // On a writer thread: writes what is queued. True when more is ready
    // (the stream stays queued); after the last pass of a stopped stream,
    // false and the stream is not touched again.
    bool service();
    // Marks work ready; true when the caller has to post the stream to the
    // pool (it was not queued yet). Under m_mutex.
    bool takeTurn();
    void write(const Item &item, uint8_t *data);
    void releaseHeld();
    void closeFile();

    QX_StreamHeader m_header;
    const int64_t m_fileMs;
    Namer m_namer;
    Closed m_closed;

    mutable std::mutex m_mutex;
    std::condition_variable m_doneChanged;
    Batch m_queue;
    bool m_stop = false;
    bool m_queued = false;  // on the pool or being served
    bool m_ready = false;   // a fragment's worth (or a stop) since the last pass
    bool m_done = false;

    // The serving thread only. Batches the open fragment still points
    // into, oldest first; emptied batches for the feeding side.
    std::vector<Batch> m_held, m_spare;
    std::unique_ptr<recordfile::Writer> m_file;
    double m_fileStartMs = 0;
    double m_lastVideoMs = 0;
    std::atomic<int> m_writeError{0};  // errno of the failed create or write
};

// Records a live stream or a replay into "yyyyMMddHHmmss.mp4" files in a
// folder (a name already taken gets "-1", "-2", ..., as every record file).
class FolderRecording : public StreamTap {
public:
    FolderRecording(std::string folder, int fileSeconds);
    ~FolderRecording() override;
    void onHeader(const QX_StreamHeader &header) override;
    void onMedia(bool video, int frameType, double timeStampMs, const uint8_t *data, size_t size) override;
    void stop();
    // QX_OK while the files are written, QX_ERR_WRITE_FAILED after a failure.
    int state() const;

private:
    const std::string m_folder;
    const int m_seconds;
    mutable std::mutex m_mutex;
    std::unique_ptr<RecordStream> m_stream;
};

bool writableFolder(const std::string &folder);
std::string joinPath(const std::string &folder, const std::string &name);
// The local time now in strftime's format.
std::string localTimeName(const char *format);

}  // namespace dravik
