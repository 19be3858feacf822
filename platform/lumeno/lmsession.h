// One playing run of a port: its input queue, its decode thread and the
// decoders living on that thread.
#ifndef LUMENO_LMSESSION_H
#define LUMENO_LMSESSION_H

#include "lmstream.h"
#include "lumeno.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <semaphore.h>

struct AVPacket;
struct AVFrame;

namespace lumeno {

// The callbacks of a port; shared by the port and its sessions so that a
// change reaches a running thread.
struct Callbacks {
    std::mutex mutex;
    LM_DecodeCallBack decode = nullptr;
    void* decodeUser = nullptr;
    LM_EventCallBack event = nullptr;
    void* eventUser = nullptr;
};

struct PortOptions {
    int hardwareDecode = 2; // 1 hardware, 2 software
    int decodeThreads = 1;  // 1 single, 2 several
    int playMode = 0;       // 0 smooth, 1 little delay, 2 real time
    int decodeOnInput = 0;  // 1 decodes on the inputting thread
};

class Session : public std::enable_shared_from_this<Session> {
public:
    // Queue bytes above which input is refused like a full queue.
    static constexpr size_t kMaxQueuedBytes = 64u * 1024 * 1024;

    Session(int port, const std::optional<StreamConfig>& video, const std::optional<StreamConfig>& audio,
            int videoCapacity, int audioCapacity, std::shared_ptr<Callbacks> callbacks);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Queues a copy of the packet; LM_OK, LM_ERR_BUFFER_FULL or LM_ERR_NOMEM.
    int push(bool video, const void* data, int length, int timeStamp, int frameType);
    // Starts decoding with the port's options as they are now: on a decode
    // thread, or (decodeOnInput) on the threads that push.
    void start(const PortOptions& options);
    // Ends the run: no callback runs after this returns (unless called from
    // the session's own thread, which then ends after its current callback).
    void stop();
    // Waits until every queued packet is decoded and delivered.
    bool waitIdle(int timeoutMs);
    int capture(const char* path, int format, int pictureType);

private:
    struct Item {
        bool video = true;
        AVPacket* packet = nullptr;
    };
    struct Decoders;

    void run();
    void openDecoders(Decoders& d);
    void decode(Decoders& d, const Item& item);
    // Decodes what is queued on the calling thread (decodeOnInput).
    void decodeQueued();
    void decodeVideo(Decoders& d, AVPacket* packet);
    void decodeAudio(Decoders& d, AVPacket* packet);
    void deliverPicture(Decoders& d, AVFrame* frame);
    bool deliver(const YuvFrame& frame);
    void emitEvent(int type, long long value, int value2);
    bool openVideo(Decoders& d, bool withExtraData);
    bool openAudio(Decoders& d);
    void rememberPicture(AVFrame* frame);
    // A packet of at least `length` bytes: a recycled one when its buffer is
    // ours alone and large enough, a new one otherwise. Under m_mutex.
    AVPacket* takeSparePacket(int length);
    void recyclePacket(AVPacket* packet);
    // The oldest queued packet, taken out. Under m_mutex, queue not empty.
    Item popQueued();

    const int m_port;
    const std::optional<StreamConfig> m_video, m_audio;
    const size_t m_videoCapacity, m_audioCapacity;
    PortOptions m_options; // set by start(), read only by the thread
    const std::shared_ptr<Callbacks> m_callbacks;

    std::mutex m_mutex;
    // Wakes the decode thread. Whoever clears m_workerWaiting posts it, so
    // its count never exceeds one; unlike a condition variable it leaves the
    // queue mutex uncontended after the wake-up.
    sem_t m_wake;
    std::condition_variable m_idle;
    std::deque<Item> m_queue;
    // Decoded packets kept for reuse, so that a steady stream allocates no
    // packet memory per packet.
    std::vector<AVPacket*> m_spare;
    size_t m_queuedVideo = 0, m_queuedAudio = 0, m_queuedBytes = 0;
    bool m_busy = false;
    bool m_workerWaiting = false;
    std::atomic<bool> m_stopping{false};
    bool m_started = false;
    bool m_decodeOnInput = false;
    std::thread m_thread;

    // Decoding on the inputting threads: one at a time, the one that set
    // m_busy; it owns m_inputDecoders until it clears m_busy.
    std::unique_ptr<Decoders> m_inputDecoders;
    std::thread::id m_inputThread; // the thread decoding now, under m_mutex

    std::mutex m_pictureMutex;
    AVFrame* m_lastPicture = nullptr; // a reference to the last delivered picture
};

// Stopped sessions' decoders are freed on a thread of the library's own, so
// that stopping never waits for a decoder's threads to end. Returns once
// every decoder retired so far is freed (LM_Cleanup).
void finishRetiredDecoders();

} // namespace lumeno

#endif
