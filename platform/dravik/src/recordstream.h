// A stream written into record files on a thread of its own: the record
// writer of the schedule recording, manual recordings and downloads. Frames
// are queued by the caller (a device stream's thread) and written by the
// writer's thread; a new file starts after the set length at a key frame.
#pragma once

#include "recordfile.h"
#include "streamsession.h"

#include <condition_variable>
#include <vector>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace dravik {

class RecordStream {
public:
    // Full path of the next file; empty: no file now (frames are dropped
    // until the next key frame asks again). Runs on the writer's thread.
    using Namer = std::function<std::string()>;
    // Called on the writer's thread when a file is closed.
    using Closed = std::function<void(const std::string &path, bool ok)>;

    // fileSeconds <= 0: one file for the whole stream.
    RecordStream(const QX_StreamHeader &header, int fileSeconds, Namer namer, Closed closed = {});
    ~RecordStream();

    void start();
    // Queues one frame; QX_ERR_NO_RESOURCES when the queue is full (the
    // disk does not keep up), QX_ERR_INVALID_ARG for a bad frame.
    int input(const uint8_t *data, size_t size, bool video, bool key, double timeStampMs);
    // Writes what is queued, closes the file and joins the thread.
    void stop();
    // Files opened so far.
    int filesOpened() const;

    static constexpr size_t kMaxQueuedBytes = 64u << 20;
    static constexpr size_t kWakeBytes = 1u << 20;

private:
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
    void run();
    void write(const Item &item, uint8_t *data);
    void closeFile();

    QX_StreamHeader m_header;
    const int64_t m_fileMs;
    Namer m_namer;
    Closed m_closed;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Batch m_queue;
    bool m_stop = false;
    int m_files = 0;
    std::thread m_thread;

    // Writer thread only.
    std::unique_ptr<recordfile::Writer> m_file;
    double m_fileStartMs = 0;
    bool m_failed = false;
};

// Records a live stream or a replay into "yyyyMMddHHmmss.mp4" files in a
// folder (a name already taken gets "-1", "-2", ...).
class FolderRecording : public StreamTap {
public:
    FolderRecording(std::string folder, int fileSeconds);
    ~FolderRecording() override;
    void onHeader(const QX_StreamHeader &header) override;
    void onMedia(bool video, int frameType, double timeStampMs, const uint8_t *data, size_t size) override;
    void stop();

private:
    const std::string m_folder;
    const int m_seconds;
    std::mutex m_mutex;
    std::unique_ptr<RecordStream> m_stream;
};

bool writableFolder(const std::string &folder);
std::string joinPath(const std::string &folder, const std::string &name);
// The local time now in strftime's format.
std::string localTimeName(const char *format);

}  // namespace dravik
