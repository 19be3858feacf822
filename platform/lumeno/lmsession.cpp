/*
 * Queues the coded packets of one port, decodes them and hands pictures and sound to the user's
 * callback. push() copies a packet into the queue; once start() has run, either a worker thread in
 * run() or the pushing thread in decodeQueued() takes packets out one by one and decodes them
 * outside the lock. m_mutex guards the queue, the spare packets and the state flags,
 * m_pictureMutex the last picture, which capture() reads. stop() ends both ways of decoding, and
 * the decoders are mostly freed on a separate thread.
 */
#include "lmsession.h"

#include "lmaudio.h"
#include "lmlog.h"
#include "lmpicture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <vector>

namespace lumeno {

namespace {

// Failed packets in a row before the port reports a decode error, and
// (with hardware decoding chosen) before it reports the decoder as failed.
constexpr int kErrorsForEvent = 25;
constexpr int kErrorsForAbnormal = 50;

// Decoded packets kept per session for reuse, and the largest buffer kept:
// a steady stream needs one or two; a rare huge packet is not held on to.
constexpr size_t kMaxSparePackets = 3;
constexpr int kMaxSpareBytes = 1024 * 1024;

// Frees the decoders of stopped sessions on a thread of its own: freeing a
// multi-threaded decoder joins its threads, and a wall of panes stops in one
// call on the GUI thread. Nothing decodes or calls back any more by then.
class Reaper
{
public:
    // Jobs still queued are run before the thread ends, because loop() leaves only when the queue
    // is empty. The flag is set under the lock so that loop() cannot miss it between its test and
    // its wait.
    ~Reaper()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // The thread is started by the first job. Jobs run one after another in the order they were
    // added.
    void add(std::function<void()> job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { loop(); });
        m_wake.notify_all();
    }

    void finish()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // An empty queue is not enough: the last job is taken out before it runs, and m_running
        // covers that time.
        m_done.wait(lock, [this] { return m_jobs.empty() && !m_running; });
    }

private:
    void loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
            if (m_jobs.empty())
                return; // quitting, nothing left
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_running = true;
            // Run without the lock, so that add() does not block while a decoder's threads are
            // being joined.
            lock.unlock();
            job();
            // Destroys the job and what it captured before m_running is cleared, so nothing of it
            // is left when finish() returns.
            job = nullptr;
            lock.lock();
            m_running = false;
            if (m_jobs.empty())
                m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
    bool m_quit = false;
    std::thread m_thread;
};

Reaper& reaper()
{
    static Reaper r;
    return r;
}

// One thread unless the option is 2. The hardware count may be reported as 0, which the clamp
// turns into 2; 16 cores give 4.
int decoderThreads(const PortOptions& options)
{
    if (options.decodeThreads != 2)
        return 1;
    const unsigned n = std::thread::hardware_concurrency();
    return int(std::clamp(n, 2u, 4u));
}

// A full-scale 1.0 would become 32768, which does not fit, so both ends are clamped before the
// cast; 0.5 gives 16384.
int16_t sampleToS16(float f)
{
    const float s = f * 32768.0f;
    if (s >= 32767.0f)
        return 32767;
    if (s <= -32768.0f)
        return -32768;
    return int16_t(s);
}

} // namespace

// The state of one decoding run. One thread at a time uses it, so it has no lock. The destructor
// copes with decoders that were never opened.
struct Session::Decoders {
    AVCodecContext* video = nullptr;
    AVCodecContext* aac = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* converted = nullptr; // 4:2:0 copy of pictures in other layouts
    // Reused for each audio packet, so the samples given to the callback last only until it
    // returns.
    std::vector<uint8_t> pcm;
    bool waitingForKey = true;
    bool videoUnavailable = false;
    int width = 0, height = 0;
    // Goes back to 0 when deliverPicture accepts a picture.
    int consecutiveErrors = 0;
    int packetsWithoutPicture = 0;
    long long totalErrors = 0;
    bool abnormalReported = false;
    int frameNumber = 0;

    ~Decoders()
    {
        avcodec_free_context(&video);
        avcodec_free_context(&aac);
        av_frame_free(&frame);
        av_frame_free(&converted);
    }
};

// Capacities below 1 are raised to 1, since with 0 the queue would count as full from the start.
Session::Session(int port, const std::optional<StreamConfig>& video, const std::optional<StreamConfig>& audio,
                 int videoCapacity, int audioCapacity, std::shared_ptr<Callbacks> callbacks)
    : m_port(port)
    , m_video(video)
    , m_audio(audio)
    , m_videoCapacity(size_t(std::max(1, videoCapacity)))
    , m_audioCapacity(size_t(std::max(1, audioCapacity)))
    , m_callbacks(std::move(callbacks))
{
    sem_init(&m_wake, 0, 0);
}

// The worker holds a reference to the session, so the last one may be released on the worker
// itself. A thread cannot join itself, hence the detach in that case. Packets that were never
// decoded are freed here.
Session::~Session()
{
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
    for (Item& item : m_queue)
        av_packet_free(&item.packet);
    for (AVPacket*& packet : m_spare)
        av_packet_free(&packet);
    av_frame_free(&m_lastPicture);
    sem_destroy(&m_wake);
}

// The caller holds m_mutex and becomes the owner of the packet. Its data pointer, size and
// timestamps are left over and must be set again.
AVPacket* Session::takeSparePacket(int length)
{
    // The newest spare first: its buffer is the most likely to be cached.
    for (size_t i = m_spare.size(); i-- > 0;) {
        AVPacket* packet = m_spare[i];
        // Needs room for the padding that libavcodec requires after the data, not just for the
        // data.
        if (packet->buf && packet->buf->size >= size_t(length) + AV_INPUT_BUFFER_PADDING_SIZE) {
            m_spare.erase(m_spare.begin() + std::ptrdiff_t(i));
            return packet;
        }
    }
    return nullptr;
}

// Takes ownership in any case: the packet is either kept as a spare or freed. The caller holds
// m_mutex; null is accepted.
void Session::recyclePacket(AVPacket* packet)
{
    // Only a buffer nobody else refers to (the decoder may keep one) is
    // reused; its bytes are overwritten by the next packet.
    if (packet && packet->buf && av_buffer_is_writable(packet->buf)
        && packet->buf->size <= size_t(kMaxSpareBytes) + AV_INPUT_BUFFER_PADDING_SIZE) {
        // The buffer is taken off first, because av_packet_unref would release it along with the
        // other fields.
        AVBufferRef* buf = packet->buf;
        packet->buf = nullptr;
        av_packet_unref(packet); // side data and properties back to defaults
        packet->buf = buf;
        // The oldest spare makes room, so the list stays at three.
        if (m_spare.size() >= kMaxSparePackets) {
            av_packet_free(&m_spare.front());
            m_spare.erase(m_spare.begin());
        }
        m_spare.push_back(packet);
        return;
    }
    av_packet_free(&packet);
}

// Copies the data, so the caller's buffer is free again on return. When decoding on input, this
// call may also decode and run callbacks on the calling thread before it returns. The timestamp
// becomes the packet's pts, in milliseconds.
int Session::push(bool video, const void* data, int length, int timeStamp, int frameType)
{
    // Video and audio have separate limits on their number of packets but share the limit on
    // bytes. Called with m_mutex held.
    auto full = [&]() {
        return (video ? m_queuedVideo >= m_videoCapacity : m_queuedAudio >= m_audioCapacity)
            || m_queuedBytes + size_t(length) > kMaxQueuedBytes;
    };
    AVPacket* packet = nullptr;
    {
        // Checked before the copy to spare the work when the queue is full. Allocation and copying
        // then run without the lock, so the decoding thread is not held up.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return LM_ERR_STATE;
        if (full())
            return LM_ERR_BUFFER_FULL;
        packet = takeSparePacket(length);
    }
    if (packet) {
        // A recycled packet: its buffer is large enough and ours alone.
        packet->data = packet->buf->data;
        packet->size = length;
        // The decoder may read a little past the end and must find zeros there, not the previous
        // packet's bytes. av_new_packet does this for new packets.
        std::memset(packet->data + length, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    } else {
        packet = av_packet_alloc();
        if (!packet || av_new_packet(packet, length) < 0) {
            av_packet_free(&packet);
            return LM_ERR_NOMEM;
        }
    }
    std::memcpy(packet->data, data, size_t(length));
    packet->pts = timeStamp;
    packet->dts = AV_NOPTS_VALUE;
    (void)frameType; // the device's frame type; key frames are found in the data itself
    bool wake = false;
    bool decodeNow = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Tested again, because other threads may have filled the queue or stopped the session
        // during the copy.
        if (m_stopping || full()) {
            recyclePacket(packet);
            return m_stopping ? LM_ERR_STATE : LM_ERR_BUFFER_FULL;
        }
        m_queue.push_back(Item{video, packet});
        (video ? m_queuedVideo : m_queuedAudio)++;
        m_queuedBytes += size_t(length);
        if (m_decodeOnInput) {
            // Whoever finds nobody decoding decodes; a thread already
            // decoding takes this packet too before it lets go.
            if (!m_busy) {
                m_busy = true;
                m_inputThread = std::this_thread::get_id();
                decodeNow = true;
            }
        } else if (m_workerWaiting) {
            // A busy decode thread looks at the queue again before it sleeps.
            m_workerWaiting = false;
            // Clearing the flag limits each sleep to one post, so later packets do not pile up
            // counts in the semaphore.
            wake = true;
        }
    }
    // Posted after the lock is released, so the worker does not wake up just to wait for the
    // mutex.
    if (wake)
        sem_post(&m_wake);
    if (decodeNow)
        decodeQueued();
    return LM_OK;
}

// Takes effect once; later calls, or a call after stop(), change nothing. Packets pushed before it
// stay in the queue and are decoded first.
void Session::start(const PortOptions& options)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_started || m_stopping)
        return;
    m_options = options;
    m_started = true;
    if (options.decodeOnInput) {
        m_decodeOnInput = true; // what is queued goes with the next packet
        return;
    }
    m_busy = true; // until the thread has opened its decoders and looked at the queue
    // Keeps the session alive while run() is going, even if its owner lets go of it meanwhile. The
    // session must therefore be held by a shared_ptr.
    auto self = shared_from_this();
    m_thread = std::thread([self]() { self->run(); });
}

// May be called from any thread, including from one of the session's own callbacks. After it,
// push() refuses packets; those still queued are not decoded.
void Session::stop()
{
    // The thread object is moved out under the lock and joined without it: the worker needs
    // m_mutex to finish, and of two simultaneous callers only one gets something to join.
    std::thread worker;
    bool wake = false;
    bool waitForInput = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // A decode on an inputting thread is waited for, unless it is this
        // thread's own (stop called from a callback): that one ends after
        // the callback returns and frees the decoders itself.
        waitForInput = m_decodeOnInput && m_inputThread != std::this_thread::get_id();
        if (m_workerWaiting) {
            m_workerWaiting = false;
            wake = true;
        }
        if (m_thread.joinable()) {
            if (m_thread.get_id() == std::this_thread::get_id())
                m_thread.detach(); // called from our own callback: end after it returns
            else
                worker = std::move(m_thread);
        }
    }
    if (wake)
        sem_post(&m_wake);
    // Threads in waitIdle() must look again, as stopping also ends their wait.
    m_idle.notify_all();
    if (worker.joinable())
        worker.join();
    if (waitForInput) {
        Decoders* decoders = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_idle.wait(lock, [&]() { return !m_busy; });
            // Taken over once nobody is decoding. It is null if decodeQueued already freed the
            // decoders or a previous stop() took them.
            decoders = m_inputDecoders.release();
        }
        if (decoders)
            reaper().add([decoders] { delete decoders; });
    }
}

// Answers true when the queue is empty and nothing is being decoded, or when the session is
// stopping; false means the time ran out.
bool Session::waitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&]() { return m_stopping || (!m_busy && m_queue.empty()); });
}

// Takes a reference to the last picture under the lock and encodes without it, so writing a file
// does not hold up decoding. The reference shares the pixels instead of copying them.
int Session::capture(const char* path, int format, int pictureType)
{
    AVFrame* picture = av_frame_alloc();
    if (!picture)
        return LM_ERR_NOMEM;
    {
        std::lock_guard<std::mutex> lock(m_pictureMutex);
        if (!m_lastPicture || !m_lastPicture->buf[0] || av_frame_ref(picture, m_lastPicture) < 0) {
            av_frame_free(&picture);
            log(LM_LOG_WARNING, "LM_CapturePicture: port %d has no picture yet", m_port);
            return LM_ERR_NO_PICTURE;
        }
    }
    const int result = writePicture(picture, path, format);
    log(result == LM_OK ? LM_LOG_INFO : LM_LOG_ERROR, "LM_CapturePicture: port %d type %d %dx%d -> %s (%d)", m_port,
        pictureType, picture->width, picture->height, path, result);
    av_frame_free(&picture);
    return result;
}

void Session::openDecoders(Decoders& d)
{
    // One frame serves video and audio alike, since packets are decoded one after another.
    d.frame = av_frame_alloc();
    // The first attempt uses the codec data of the stream header, the second goes without it,
    // because the stream itself may carry what the decoder needs.
    if (m_video && !openVideo(d, true) && !openVideo(d, false)) {
        d.videoUnavailable = true;
        log(LM_LOG_ERROR, "port %d: the %s decoder could not be opened; video is dropped", m_port,
            codecName(m_video->codec));
        if (m_options.hardwareDecode == 1)
            emitEvent(LM_EVENT_VIDEO_DECODE_THREAD_ABNORMAL, 0, 0);
    }
    if (m_audio && !openAudio(d))
        log(LM_LOG_ERROR, "port %d: the %s decoder could not be opened; audio is dropped", m_port,
            codecName(m_audio->codec));
}

void Session::decode(Decoders& d, const Item& item)
{
    if (item.video)
        decodeVideo(d, item.packet);
    else
        decodeAudio(d, item.packet);
}

// The caller holds m_mutex and has made sure that the queue is not empty. The packet becomes the
// caller's; its size is still the length that push() added to the byte count.
Session::Item Session::popQueued()
{
    const Item item = m_queue.front();
    m_queue.pop_front();
    (item.video ? m_queuedVideo : m_queuedAudio)--;
    m_queuedBytes -= size_t(item.packet->size);
    return item;
}

// Opens the decoders on the first packet, then decodes until the queue is empty. Packets that
// other threads push meanwhile are handled here too, so their calls return without decoding.
void Session::decodeQueued()
{
    // Only the thread that set m_busy gets here, and only it touches
    // m_inputDecoders until it clears m_busy again.
    if (!m_inputDecoders) {
        m_inputDecoders = std::make_unique<Decoders>();
        openDecoders(*m_inputDecoders);
    }
    // The packet just decoded is given back at the next locking, which saves taking the mutex an
    // extra time.
    AVPacket* done = nullptr;
    for (;;) {
        Item item;
        bool stopping;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (done) {
                recyclePacket(done);
                done = nullptr;
            }
            stopping = m_stopping;
            if (!stopping) {
                if (m_queue.empty()) {
                    // Cleared under the same lock that found the queue empty. A later push() thus
                    // sees m_busy false and decodes its packet itself, so no packet is left
                    // behind.
                    m_busy = false;
                    m_inputThread = std::thread::id();
                    break;
                }
                item = popQueued();
            }
        }
        if (stopping) {
            // Stopped meanwhile (perhaps from our own callback): the decoders
            // go now, before anyone waiting in stop() goes on.
            m_inputDecoders.reset();
            std::lock_guard<std::mutex> lock(m_mutex);
            // Comes after the decoders are destroyed: stop() waits for this flag and then takes
            // m_inputDecoders.
            m_busy = false;
            m_inputThread = std::thread::id();
            break;
        }
        decode(*m_inputDecoders, item);
        done = item.packet;
    }
    m_idle.notify_all();
}

// Body of the worker thread. It owns its decoders, opens them itself so that start() returns
// quickly, and decodes until stop() is called.
void Session::run()
{
    auto decoders = std::make_unique<Decoders>();
    Decoders& d = *decoders;
    openDecoders(d);
    AVPacket* done = nullptr;
    for (;;) {
        Item item;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (done) {
                recyclePacket(done);
                done = nullptr;
            }
            m_busy = false;
            if (m_queue.empty())
                m_idle.notify_all();
            while (!m_stopping && m_queue.empty()) {
                // Set before the lock is released. A push() that comes between the unlock and the
                // wait posts the semaphore, which remembers it, so no wake-up is lost.
                m_workerWaiting = true;
                lock.unlock();
                // A signal can interrupt the wait without any post; it is then simply repeated.
                while (sem_wait(&m_wake) != 0 && errno == EINTR) {
                }
                lock.lock();
            }
            m_workerWaiting = false;
            if (m_stopping)
                break;
            item = popQueued();
            // Set before the lock is released, otherwise waitIdle() could see an empty queue while
            // the last packet is still being decoded.
            m_busy = true;
        }
        decode(d, item);
        done = item.packet;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        recyclePacket(done);
        m_busy = false;
    }
    m_idle.notify_all();
    if (d.totalErrors > 0)
        log(LM_LOG_INFO, "port %d: decoding ended, %lld packets failed", m_port, d.totalErrors);
    // Passed as a raw pointer because std::function needs a copyable callable, which a captured
    // unique_ptr would prevent.
    reaper().add([gone = decoders.release()] { delete gone; });
}

// Waits for the decoders handed over so far, so sessions should be stopped before this is called.
void finishRetiredDecoders()
{
    reaper().finish();
}

// On false d.video is null, which makes decodeVideo ignore the packets. A codec other than H265 is
// opened as H.264.
bool Session::openVideo(Decoders& d, bool withExtraData)
{
    avcodec_free_context(&d.video);
    const AVCodec* codec = avcodec_find_decoder(m_video->codec == Codec::H265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264);
    if (!codec)
        return false;
    d.video = avcodec_alloc_context3(codec);
    if (!d.video)
        return false;
    if (withExtraData && !m_video->extraData.empty()) {
        const size_t n = m_video->extraData.size();
        // The context frees this memory itself, so it must come from libav's allocator; the zeroed
        // tail is the padding that libavcodec asks for.
        d.video->extradata = static_cast<uint8_t*>(av_mallocz(n + AV_INPUT_BUFFER_PADDING_SIZE));
        if (d.video->extradata) {
            std::memcpy(d.video->extradata, m_video->extraData.data(), n);
            d.video->extradata_size = int(n);
        }
    }
    d.video->thread_count = decoderThreads(m_options);
    // Real-time play avoids the picture delay of frame threads.
    d.video->thread_type = m_options.playMode == 2 ? FF_THREAD_SLICE : (FF_THREAD_FRAME | FF_THREAD_SLICE);
    // Packet times are in milliseconds.
    d.video->pkt_timebase = AVRational{1, 1000};
    // Makes the decoder refuse pictures of absurd size before it allocates memory for them.
    d.video->max_pixels = int64_t(LM_MAX_DIMENSION) * LM_MAX_DIMENSION / 2;
    if (m_video->width > 0 && m_video->height > 0) {
        // Only a starting value; the size in the stream itself replaces it.
        d.video->width = m_video->width;
        d.video->height = m_video->height;
    }
    if (avcodec_open2(d.video, codec, nullptr) < 0) {
        avcodec_free_context(&d.video);
        if (withExtraData && !m_video->extraData.empty())
            log(LM_LOG_WARNING, "port %d: the stream header's codec data is not usable", m_port);
        return false;
    }
    log(LM_LOG_INFO, "port %d: decoding %s %dx%d, %d thread(s), %s decoding chosen, play mode %d", m_port,
        codecName(m_video->codec), m_video->width, m_video->height, d.video->thread_count,
        m_options.hardwareDecode == 1 ? "hardware" : "software", m_options.playMode);
    return true;
}

// True also when no decoder object is needed. On false d.aac is null, and decodeAudio then drops
// AAC packets.
bool Session::openAudio(Decoders& d)
{
    if (m_audio->codec != Codec::AAC)
        return true; // G.711 and PCM need no decoder object
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_AAC);
    if (!codec)
        return false;
    d.aac = avcodec_alloc_context3(codec);
    if (!d.aac)
        return false;
    d.aac->sample_rate = m_audio->sampleRate;
    av_channel_layout_default(&d.aac->ch_layout, m_audio->channels);
    d.aac->pkt_timebase = AVRational{1, 1000};
    if (avcodec_open2(d.aac, codec, nullptr) < 0) {
        avcodec_free_context(&d.aac);
        return false;
    }
    return true;
}

// Sends one packet and hands out whatever pictures are ready. Those may belong to earlier packets,
// as the decoder can delay its output.
void Session::decodeVideo(Decoders& d, AVPacket* packet)
{
    if (!d.video)
        return;
    if (d.waitingForKey) {
        // Packets before the first key frame are skipped without counting as errors.
        if (!isKeyAccessUnit(m_video->codec, packet->data, size_t(packet->size)))
            return; // nothing can be shown before the first key frame
        d.waitingForKey = false;
    }
    int result = 0;
    bool delivered = false;
    // The decoder refuses input with EAGAIN until its output is fetched. The limit of eight keeps
    // the loop finite, also when stopping prevents the fetching.
    for (int attempt = 0; attempt < 8; ++attempt) {
        result = avcodec_send_packet(d.video, packet);
        if (result != AVERROR(EAGAIN))
            break;
        // The decoder holds finished pictures; hand them out and retry.
        while (!m_stopping && avcodec_receive_frame(d.video, d.frame) == 0) {
            deliverPicture(d, d.frame);
            av_frame_unref(d.frame);
            delivered = true;
        }
    }
    while (!m_stopping && avcodec_receive_frame(d.video, d.frame) == 0) {
        deliverPicture(d, d.frame);
        av_frame_unref(d.frame);
        delivered = true;
    }
    // A packet fails when the decoder refuses it, or when pictures stop
    // coming for longer than the decoder's own delay explains.
    if (delivered) {
        d.packetsWithoutPicture = 0;
        return;
    }
    ++d.packetsWithoutPicture;
    // With 4 threads, five packets in a row may pass without a picture; the sixth counts as failed
    // even if the decoder accepted it.
    if (result < 0 || d.packetsWithoutPicture > d.video->thread_count + 1) {
        ++d.totalErrors;
        ++d.consecutiveErrors;
        // Reports the first failure of a series and then every hundredth, so a broken stream does
        // not flood the log.
        if (d.consecutiveErrors == 1 || d.consecutiveErrors % 100 == 0) {
            char text[AV_ERROR_MAX_STRING_SIZE] = {};
            av_strerror(result < 0 ? result : AVERROR_INVALIDDATA, text, sizeof(text));
            log(LM_LOG_WARNING, "port %d: video packet of %d bytes (time %lld) dropped: %s", m_port, packet->size,
                static_cast<long long>(packet->pts), text);
        }
        // Tested for equality, so each unbroken series of failures raises the event once, at the
        // 25th. The event below is limited to once per decoding run by its own flag.
        if (d.consecutiveErrors == kErrorsForEvent)
            emitEvent(LM_EVENT_DECODE_ERROR, d.consecutiveErrors, 0);
        if (d.consecutiveErrors >= kErrorsForAbnormal && m_options.hardwareDecode == 1 && !d.abnormalReported) {
            d.abnormalReported = true;
            emitEvent(LM_EVENT_VIDEO_DECODE_THREAD_ABNORMAL, 0, 0);
        }
    }
}

// Hands out planar 4:2:0 and NV12 pictures without copying, so the plane pointers refer to the
// decoder's own buffers. Other layouts are converted first.
void Session::deliverPicture(Decoders& d, AVFrame* frame)
{
    if (frame->width <= 0 || frame->height <= 0 || frame->width > LM_MAX_DIMENSION
        || frame->height > LM_MAX_DIMENSION)
        return;
    // A usable picture ends the series of failures.
    d.consecutiveErrors = 0;
    AVFrame* picture = frame;
    YuvFrame out;
    std::memset(&out, 0, sizeof(out));
    switch (frame->format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
        break;
    case AV_PIX_FMT_NV12:
        out.lineSize[0] = frame->linesize[0];
        out.lineSize[1] = frame->linesize[1];
        out.data[0] = frame->data[0];
        out.data[1] = frame->data[1];
        break;
    default:
        // 4:2:2, 4:4:4, high bit depth ...: hand out a 4:2:0 copy.
        if (!d.converted || d.converted->width != frame->width || d.converted->height != frame->height) {
            av_frame_free(&d.converted);
            d.converted = av_frame_alloc();
            if (!d.converted)
                return;
            d.converted->format = AV_PIX_FMT_YUV420P;
            d.converted->width = frame->width;
            d.converted->height = frame->height;
            if (av_frame_get_buffer(d.converted, 0) < 0) {
                av_frame_free(&d.converted);
                return;
            }
        }
        // The copy from the previous picture may still be referenced by m_lastPicture or by a
        // running capture(). In that case this gives d.converted a new buffer, and the older
        // picture stays intact.
        if (av_frame_make_writable(d.converted) < 0 || convertPicture(frame, d.converted) != LM_OK)
            return;
        av_frame_copy_props(d.converted, frame);
        picture = d.converted;
        break;
    }
    // NV12 has two planes, which were filled in above; the others have three.
    if (picture->format != AV_PIX_FMT_NV12) {
        for (int i = 0; i < 3; ++i) {
            out.lineSize[i] = picture->linesize[i];
            out.data[i] = picture->data[i];
        }
    }
    out.width = frame->width;
    out.height = frame->height;
    const int64_t ts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
    // A time that is missing or does not fit into 32 bits is given as 0.
    out.timeStamp = (ts == AV_NOPTS_VALUE || ts < INT_MIN || ts > INT_MAX) ? 0 : int32_t(ts);
    out.keyFrame = frame->key_frame ? 1 : 0;
    out.frameNumber = d.frameNumber++;
    out.kind = LM_FRAME_YUV420;
    out.fullRange = frame->color_range == AVCOL_RANGE_JPEG || frame->format == AV_PIX_FMT_YUVJ420P ? 1 : 0;

    if (d.width != out.width || d.height != out.height) {
        // The first picture only sets the size; the event is for later changes.
        const bool first = d.width == 0;
        d.width = out.width;
        d.height = out.height;
        if (!first) {
            log(LM_LOG_INFO, "port %d: picture size now %dx%d", m_port, out.width, out.height);
            // Width in the upper 32 bits, height in the lower. It is sent before the first picture
            // of the new size, so the receiver can prepare for it.
            emitEvent(LM_EVENT_RESOLUTION_CHANGED, (static_cast<long long>(out.width) << 32) | out.height, 0);
        }
    }
    // Remembered before the callback runs, so a capture() from within the callback gets this very
    // picture.
    rememberPicture(picture);
    deliver(out);
}

// Keeps a new reference in place of the old one, without copying pixels. If that fails the frame
// stays empty, and capture() answers that there is no picture.
void Session::rememberPicture(AVFrame* frame)
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    if (!m_lastPicture)
        m_lastPicture = av_frame_alloc();
    if (!m_lastPicture)
        return;
    av_frame_unref(m_lastPicture);
    if (av_frame_ref(m_lastPicture, frame) < 0)
        av_frame_unref(m_lastPicture);
}

// Turns each supported codec into interleaved 16-bit samples and delivers one block per packet.
void Session::decodeAudio(Decoders& d, AVPacket* packet)
{
    const size_t n = size_t(packet->size);
    YuvFrame out;
    std::memset(&out, 0, sizeof(out));
    out.kind = LM_FRAME_PCM;
    out.timeStamp = int32_t(packet->pts);
    switch (m_audio->codec) {
    case Codec::G711A:
    case Codec::G711U:
        d.pcm.resize(n * 2);
        (m_audio->codec == Codec::G711A ? decodeAlaw : decodeUlaw)(packet->data, n, d.pcm.data());
        break;
    case Codec::PCM:
        if (m_audio->sampleBits == 8) {
            d.pcm.resize(n * 2);
            for (size_t i = 0; i < n; ++i) {
                // 8-bit PCM is unsigned around 128: 128 gives 0, 255 gives 32512 and 0 gives
                // -32768.
                const int16_t s = int16_t((int(packet->data[i]) - 128) * 256); // a shift of a negative is undefined
                d.pcm[2 * i] = uint8_t(s);
                d.pcm[2 * i + 1] = uint8_t(uint16_t(s) >> 8);
            }
        } else {
            // Drops an odd last byte, which would be half a sample.
            d.pcm.assign(packet->data, packet->data + (n & ~size_t(1)));
        }
        break;
    case Codec::AAC: {
        if (!d.aac)
            return;
        d.pcm.clear();
        if (avcodec_send_packet(d.aac, packet) < 0) {
            log(LM_LOG_DEBUG, "port %d: audio packet of %zu bytes dropped", m_port, n);
            return;
        }
        // One packet can give several frames, which are joined into one block.
        while (avcodec_receive_frame(d.aac, d.frame) == 0) {
            const int channels = d.frame->ch_layout.nb_channels;
            const int samples = d.frame->nb_samples;
            const size_t at = d.pcm.size();
            d.pcm.resize(at + size_t(samples) * size_t(channels) * 2);
            int16_t* dst = reinterpret_cast<int16_t*>(d.pcm.data() + at);
            for (int s = 0; s < samples; ++s) {
                for (int c = 0; c < channels; ++c) {
                    int16_t v = 0;
                    // Planar formats keep each channel in its own plane, packed ones mix them in
                    // the first. Any other format gives silence of the right length.
                    switch (d.frame->format) {
                    case AV_SAMPLE_FMT_FLTP: v = sampleToS16(reinterpret_cast<const float*>(d.frame->extended_data[c])[s]); break;
                    case AV_SAMPLE_FMT_FLT: v = sampleToS16(reinterpret_cast<const float*>(d.frame->data[0])[s * channels + c]); break;
                    case AV_SAMPLE_FMT_S16P: v = reinterpret_cast<const int16_t*>(d.frame->extended_data[c])[s]; break;
                    case AV_SAMPLE_FMT_S16: v = reinterpret_cast<const int16_t*>(d.frame->data[0])[s * channels + c]; break;
                    default: break;
                    }
                    dst[size_t(s) * size_t(channels) + size_t(c)] = v;
                }
            }
            av_frame_unref(d.frame);
        }
        break;
    }
    default:
        return;
    }
    // A decoder may accept a packet without giving sound yet; no callback is made then.
    if (d.pcm.empty())
        return;
    out.pcmLength = int32_t(d.pcm.size());
    out.data[0] = d.pcm.data();
    deliver(out);
}

// Callback and user pointer are read together under the lock so that they match. The call itself
// runs without the lock, so the callback may set new callbacks without a deadlock. False means
// nothing was delivered.
bool Session::deliver(const YuvFrame& frame)
{
    LM_DecodeCallBack callback;
    void* user;
    {
        std::lock_guard<std::mutex> lock(m_callbacks->mutex);
        callback = m_callbacks->decode;
        user = m_callbacks->decodeUser;
    }
    if (!callback || m_stopping)
        return false;
    callback(m_port, &frame, user);
    return true;
}

// Like deliver(), calls without the lock held. The event is logged even if no callback is set or
// the session is stopping.
void Session::emitEvent(int type, long long value, int value2)
{
    LM_EventCallBack callback;
    void* user;
    {
        std::lock_guard<std::mutex> lock(m_callbacks->mutex);
        callback = m_callbacks->event;
        user = m_callbacks->eventUser;
    }
    log(LM_LOG_WARNING, "port %d: event %d (%lld, %d)", m_port, type, value, value2);
    if (callback && !m_stopping)
        callback(m_port, type, value, value2, user);
}

} // namespace lumeno
