// The port table and the C entry points of the player library.
#include "lumeno.h"

#include "lmlog.h"
#include "lmpicture.h"
#include "lmsession.h"
#include "lmstream.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace lumeno {

// Guards a fixed table of ports and turns the C calls into work on per-port sessions. A port is
// claimed with LM_GetPort, gets its stream settings from LM_OpenStream, runs from LM_Play and
// takes packets through the two input calls, which hand them to the port's session. Each port's
// mutex protects its fields, and the session is held by shared pointer, so a call can copy or move
// it out under the lock and use it after unlocking. Stopping a session is done without the port
// lock. The picture conversions at the end use no port and only check sizes and lay out plane
// pointers.
void closeTalkEncoder();

namespace {

// Used when LM_OpenStream is given 0 buffered frames, and for a kind that has not been opened yet.
constexpr int kDefaultBufferedFrames = 25;
constexpr int kMaxBufferedFrames = 1000;

// State of one port number. Except for the mutex itself, the fields are read and written with the
// mutex held. The stream settings and options outlive a session, so LM_Play after LM_Stop can
// build a new one from them.
struct Port {
    std::mutex mutex;
    bool taken = false;
    // Stays true while LM_OpenStream swaps sessions, so it can be true for a moment with no
    // session present. Code that needs a running session has to test both.
    bool playing = false;
    std::optional<StreamConfig> video, audio;
    int videoCapacity = kDefaultBufferedFrames;
    int audioCapacity = kDefaultBufferedFrames;
    PortOptions options;
    // Shared with the sessions built from this port, so a callback set once still applies after a
    // reopen or a stop and restart. A session that outlives the port's release keeps its own
    // reference.
    std::shared_ptr<Callbacks> callbacks;
    std::shared_ptr<Session> session; // from the first LM_OpenStream until LM_Stop
};

// Ports live for the whole process (index 0 unused): a caller holding a
// stale number never touches freed memory.
Port* ports()
{
    // The extra element lets the port number serve directly as the index, 1 to 256. Initialisation
    // of a local static runs once even when several threads make the first call together.
    static Port* table = new Port[LM_MAX_PORT + 1];
    return table;
}

// Serialises the search in LM_GetPort and guards g_nextPort. It is taken before a port's mutex;
// keep that order, since the reverse elsewhere could deadlock.
std::mutex g_allocMutex;
int g_nextPort = 1;

// Checks the range only. Whether the port is taken can change at any moment, so callers test that
// themselves once they hold the port's mutex.
Port* portFor(int port, const char* call)
{
    if (port < 1 || port > LM_MAX_PORT) {
        log(LM_LOG_WARNING, "%s: port %d out of range", call, port);
        return nullptr;
    }
    return &ports()[port];
}

// Back to the state of a free port (the mutex stays).
void resetPort(Port& p)
{
    p.taken = false;
    p.playing = false;
    p.video.reset();
    p.audio.reset();
    p.videoCapacity = p.audioCapacity = kDefaultBufferedFrames;
    p.options = PortOptions();
    p.callbacks.reset();
    p.session.reset();
}

// Takes both stream configurations, so a session covers video and audio together and reopening one
// kind rebuilds the other from its stored settings. The caller holds the port's mutex. Options are
// not passed here; they arrive with start().
std::shared_ptr<Session> newSession(int number, Port& p)
{
    return std::make_shared<Session>(number, p.video, p.audio, p.videoCapacity, p.audioCapacity, p.callbacks);
}

// Common path of both input calls. It validates the packet, takes a reference to the session under
// the lock and answers with whatever the session's push() reports, such as a full queue.
int input(int port, bool video, const void* data, int length, int frameType, int timeStamp)
{
    const char* call = video ? "LM_InputVideoData" : "LM_InputAudioData";
    Port* p = portFor(port, call);
    if (!p)
        return LM_ERR_PORT;
    if (!data || length <= 0 || length > LM_MAX_PACKET_BYTES) {
        log(LM_LOG_WARNING, "%s: port %d, packet of %d bytes refused", call, port, length);
        return LM_ERR_PARAM;
    }
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        if (!p->taken) {
            log(LM_LOG_WARNING, "%s: port %d is not in use", call, port);
            return LM_ERR_PORT;
        }
        // A port with only an audio stream answers LM_ERR_STATE to video packets, and the reverse.
        // The same happens after LM_Stop, which removes the session, until LM_Play or
        // LM_OpenStream makes another.
        if (!(video ? p->video : p->audio) || !p->session) {
            log(LM_LOG_DEBUG, "%s: port %d has no open %s stream", call, port, video ? "video" : "audio");
            return LM_ERR_STATE;
        }
        session = p->session;
    }
    // Done without the port lock: with decode-on-input the decoding and its callbacks run inside
    // this call, and a callback may itself call a function that needs this port's mutex. The local
    // reference keeps the session alive if another thread stops the port now.
    return session->push(video, data, length, timeStamp, frameType);
}

// Checks the value against the inclusive range low to high and stores it through the member
// pointer, so one function serves all four options. A session sees the stored value only when
// start() is next called with the options.
int setOption(int port, const char* call, int value, int low, int high, int PortOptions::*field)
{
    Port* p = portFor(port, call);
    if (!p)
        return LM_ERR_PORT;
    if (value < low || value > high) {
        log(LM_LOG_WARNING, "%s: port %d, value %d refused", call, port, value);
        return LM_ERR_PARAM;
    }
    std::lock_guard<std::mutex> lock(p->mutex);
    if (!p->taken)
        return LM_ERR_PORT;
    p->options.*field = value;
    log(LM_LOG_INFO, "%s: port %d set to %d", call, port, value);
    return LM_OK;
}

// The callback set of a taken port, or null.
std::shared_ptr<Callbacks> callbacksOf(int port, const char* call)
{
    Port* p = portFor(port, call);
    if (!p)
        return nullptr;
    std::lock_guard<std::mutex> lock(p->mutex);
    return p->taken ? p->callbacks : nullptr;
}

} // namespace

} // namespace lumeno

using namespace lumeno;

extern "C" {

int LM_Init(void)
{
    routeFfmpegLog(true);
    log(LM_LOG_INFO, "LM_Init");
    return LM_OK;
}

// Goes through the table one port at a time, releasing each port's lock before stopping its
// session. The decoder and encoder clean-up follows once the loop has stopped the sessions, and
// the FFmpeg log routing is switched off last so that earlier steps can still log through it.
int LM_Cleanup(void)
{
    for (int port = 1; port <= LM_MAX_PORT; ++port) {
        Port& p = ports()[port];
        std::shared_ptr<Session> session;
        {
            std::lock_guard<std::mutex> lock(p.mutex);
            if (!p.taken)
                continue;
            // Has to come before resetPort, which would otherwise drop the only handle left for
            // calling stop().
            session = std::move(p.session);
            resetPort(p);
        }
        if (session)
            session->stop();
    }
    finishRetiredDecoders();
    closeTalkEncoder();
    log(LM_LOG_INFO, "LM_Cleanup");
    routeFfmpegLog(false);
    return LM_OK;
}

// The callback is one for the whole library, not per port. LM_LogCallBack has no user parameter,
// so the user value is ignored.
int LM_SetLogCallBack(LM_LogCallBack callback, void* user)
{
    (void)user;
    setLogCallback(callback);
    return LM_OK;
}

int LM_GetPort(void)
{
    std::lock_guard<std::mutex> alloc(g_allocMutex);
    // Hand ports out round robin, so a just-freed number is reused last.
    for (int i = 0; i < LM_MAX_PORT; ++i) {
        // Converts to a zero-based index for the wrap and back. With g_nextPort at 256, i = 0
        // gives 255 % 256 + 1 = 256 and i = 1 gives 256 % 256 + 1 = 1, so index 0 of the table is
        // never handed out.
        const int number = (g_nextPort - 1 + i) % LM_MAX_PORT + 1;
        Port& p = ports()[number];
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.taken)
            continue;
        resetPort(p);
        p.taken = true;
        // A fresh set for each owner: callbacks registered by the previous holder of this number
        // are not carried over, even if an old session still refers to them.
        p.callbacks = std::make_shared<Callbacks>();
        g_nextPort = number % LM_MAX_PORT + 1;
        log(LM_LOG_DEBUG, "LM_GetPort: %d", number);
        return number;
    }
    log(LM_LOG_ERROR, "LM_GetPort: all %d ports are in use", LM_MAX_PORT);
    return LM_ERR_NO_PORT;
}

int LM_FreePort(int port)
{
    Port* p = portFor(port, "LM_FreePort");
    if (!p)
        return LM_ERR_PORT;
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        if (!p->taken) {
            log(LM_LOG_WARNING, "LM_FreePort: port %d is not in use", port);
            return LM_ERR_PORT;
        }
        // Taking the session and marking the port free happen under one lock, so of two threads
        // freeing the same port only one gets past the check and stops the session.
        session = std::move(p->session);
        resetPort(*p);
    }
    if (session)
        session->stop();
    log(LM_LOG_DEBUG, "LM_FreePort: %d", port);
    return LM_OK;
}

// Replaces the stream in two locked steps with the old session's stop between them. Since the port
// is unlocked during that stop, the second step checks the port's state again instead of relying
// on the first.
int LM_OpenStream(int port, const void* header, int headerSize, int kind, int bufferedFrames)
{
    Port* p = portFor(port, "LM_OpenStream");
    if (!p)
        return LM_ERR_PORT;
    if (kind != LM_STREAM_VIDEO && kind != LM_STREAM_AUDIO) {
        log(LM_LOG_ERROR, "LM_OpenStream: port %d, stream kind %d unknown", port, kind);
        return LM_ERR_PARAM;
    }
    if (bufferedFrames < 0) {
        log(LM_LOG_ERROR, "LM_OpenStream: port %d, %d buffered frames", port, bufferedFrames);
        return LM_ERR_PARAM;
    }
    StreamConfig config;
    std::string why;
    // Parsed before the port is touched, so a refused header leaves the current stream and session
    // running as they were.
    const int parsed = parseStreamHeader(header, headerSize, kind, &config, &why);
    if (parsed != LM_OK) {
        log(LM_LOG_ERROR, "LM_OpenStream: port %d refused: %s", port, why.c_str());
        return parsed;
    }
    // 0 becomes 25, 40 stays 40 and 5000 is cut to 1000. Only the queue depth of the opened kind
    // changes.
    const int capacity = bufferedFrames == 0 ? kDefaultBufferedFrames : std::min(bufferedFrames, kMaxBufferedFrames);

    std::shared_ptr<Session> old;
    bool wasPlaying;
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        if (!p->taken) {
            log(LM_LOG_WARNING, "LM_OpenStream: port %d is not in use", port);
            return LM_ERR_PORT;
        }
        (kind == LM_STREAM_VIDEO ? p->video : p->audio) = config;
        (kind == LM_STREAM_VIDEO ? p->videoCapacity : p->audioCapacity) = capacity;
        old = std::move(p->session);
        wasPlaying = p->playing;
    }
    // The old run ends before the new one starts: callbacks never overlap.
    if (old)
        old->stop();
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        if (!p->taken)
            return LM_ERR_PORT; // freed meanwhile
        // An LM_Play or another LM_OpenStream may have installed a session while the lock was
        // released; that one is kept.
        if (!p->session) {
            p->session = newSession(port, *p);
            // Restarts only if the port was playing before and no LM_Stop came in between.
            // Otherwise the session waits unstarted, so packets can already be queued before
            // LM_Play.
            if (wasPlaying && p->playing)
                p->session->start(p->options);
        }
    }
    if (kind == LM_STREAM_VIDEO)
        log(LM_LOG_INFO, "LM_OpenStream: port %d video %s %dx%d, %d fps, key every %d, %zu bytes codec data, %d frames",
            port, codecName(config.codec), config.width, config.height, config.frameRate, config.keyFrameInterval,
            config.extraData.size(), capacity);
    else
        log(LM_LOG_INFO, "LM_OpenStream: port %d audio %s %d Hz, %d bits, %d channels, %d frames", port,
            codecName(config.codec), config.sampleRate, config.sampleBits, config.channels, capacity);
    return LM_OK;
}

int LM_SetDecodeCallBack(int port, LM_DecodeCallBack callback, void* user)
{
    const std::shared_ptr<Callbacks> callbacks = callbacksOf(port, "LM_SetDecodeCallBack");
    if (!callbacks)
        return LM_ERR_PORT;
    // The port's mutex is already released here; the set has its own. Function and user pointer
    // change under one lock, so a reader holding it never sees a new function with an old user
    // value.
    std::lock_guard<std::mutex> lock(callbacks->mutex);
    callbacks->decode = callback;
    callbacks->decodeUser = user;
    return LM_OK;
}

int LM_SetEventCallBack(int port, LM_EventCallBack callback, void* user)
{
    const std::shared_ptr<Callbacks> callbacks = callbacksOf(port, "LM_SetEventCallBack");
    if (!callbacks)
        return LM_ERR_PORT;
    std::lock_guard<std::mutex> lock(callbacks->mutex);
    callbacks->event = callback;
    callbacks->eventUser = user;
    return LM_OK;
}

int LM_SetHardwareDecode(int port, int mode)
{
    return setOption(port, "LM_SetHardwareDecode", mode, 1, 2, &PortOptions::hardwareDecode);
}

int LM_SetDecodeThread(int port, int mode)
{
    return setOption(port, "LM_SetDecodeThread", mode, 1, 2, &PortOptions::decodeThreads);
}

int LM_SetPlayMode(int port, int mode)
{
    return setOption(port, "LM_SetPlayMode", mode, 0, 2, &PortOptions::playMode);
}

int LM_SetDecodeOnInput(int port, int enable)
{
    return setOption(port, "LM_SetDecodeOnInput", enable, 0, 1, &PortOptions::decodeOnInput);
}

int LM_Play(int port, int reserved)
{
    (void)reserved;
    Port* p = portFor(port, "LM_Play");
    if (!p)
        return LM_ERR_PORT;
    std::lock_guard<std::mutex> lock(p->mutex);
    if (!p->taken)
        return LM_ERR_PORT;
    if (!p->video && !p->audio) {
        log(LM_LOG_WARNING, "LM_Play: port %d has no open stream", port);
        return LM_ERR_STATE;
    }
    // Missing after LM_Stop, which discards the session; the new one is built from the stored
    // stream settings. After LM_OpenStream the existing session is used, along with the packets it
    // has queued.
    if (!p->session)
        p->session = newSession(port, *p);
    p->session->start(p->options);
    p->playing = true;
    log(LM_LOG_DEBUG, "LM_Play: %d", port);
    return LM_OK;
}

int LM_Stop(int port)
{
    Port* p = portFor(port, "LM_Stop");
    if (!p)
        return LM_ERR_PORT;
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        if (!p->taken)
            return LM_ERR_PORT;
        // The session is given up for good rather than paused, which also means LM_CapturePicture
        // finds no picture source until a new session exists.
        session = std::move(p->session);
        p->playing = false;
    }
    if (session)
        session->stop();
    log(LM_LOG_DEBUG, "LM_Stop: %d", port);
    return LM_OK;
}

int LM_InputVideoData(int port, const void* data, int length, int frameType, int timeStamp)
{
    return input(port, true, data, length, frameType, timeStamp);
}

// Audio has no frame type, so 0 is passed in its place.
int LM_InputAudioData(int port, const void* data, int length, int timeStamp)
{
    return input(port, false, data, length, 0, timeStamp);
}

int LM_WaitIdle(int port, int timeoutMs)
{
    Port* p = portFor(port, "LM_WaitIdle");
    if (!p)
        return LM_ERR_PORT;
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        if (!p->taken)
            return LM_ERR_PORT;
        if (!p->playing || !p->session)
            return LM_ERR_STATE;
        session = p->session;
    }
    // A negative timeout counts as 0. The wait runs unlocked, so other calls on the port,
    // including LM_Stop, are not held up by it.
    return session->waitIdle(std::max(0, timeoutMs)) ? LM_OK : LM_ERR_BUFFER_FULL;
}

int LM_CapturePicture(int port, const char* path, int format, int pictureType)
{
    Port* p = portFor(port, "LM_CapturePicture");
    if (!p)
        return LM_ERR_PORT;
    if (!path || !*path)
        return LM_ERR_PARAM;
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        if (!p->taken)
            return LM_ERR_PORT;
        session = p->session;
    }
    if (!session) {
        log(LM_LOG_WARNING, "LM_CapturePicture: port %d is not playing", port);
        return LM_ERR_NO_PICTURE;
    }
    return session->capture(path, format, pictureType);
}

int LM_ConvertToRGB(int width, int height, const void* nv12, void* rgb)
{
    // Odd sides are refused because the packed layout has chroma rows exactly as wide as the luma
    // rows, with half as many of them.
    if (!nv12 || !rgb || width <= 0 || height <= 0 || width > LM_MAX_DIMENSION || height > LM_MAX_DIMENSION
        || (width & 1) || (height & 1))
        return LM_ERR_PARAM;
    const uint8_t* base = static_cast<const uint8_t*>(nv12);
    // For 640x480 the U,V pairs start at byte 307200, and both planes advance 640 bytes per row.
    const uint8_t* planes[4] = {base, base + size_t(width) * size_t(height), nullptr, nullptr};
    const int lineSizes[4] = {width, width, 0, 0};
    return convertToRgb24(planes, lineSizes, AV_PIX_FMT_NV12, width, height, static_cast<uint8_t*>(rgb));
}

int LM_ConvertPlanesToRGB(int width, int height, const int lineSizes[4], const void* planes, void* rgb, int bits)
{
    if (!lineSizes || !planes || !rgb || bits != 24 || width <= 0 || height <= 0 || width > LM_MAX_DIMENSION
        || height > LM_MAX_DIMENSION || lineSizes[0] > 4 * LM_MAX_DIMENSION || lineSizes[1] > 4 * LM_MAX_DIMENSION
        || lineSizes[2] > 4 * LM_MAX_DIMENSION)
        return LM_ERR_PARAM;
    // Rounded up so that an odd last column or row keeps its chroma sample: a 5x5 picture has 3x3
    // chroma planes.
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    // The line sizes describe the buffer handed over: a row shorter than its
    // plane's width cannot be, and reading on would leave the buffer.
    if (lineSizes[0] < width || lineSizes[1] < chromaWidth || lineSizes[2] < chromaWidth)
        return LM_ERR_PARAM;
    const int ls[4] = {lineSizes[0], lineSizes[1], lineSizes[2], 0};
    const uint8_t* y = static_cast<const uint8_t*>(planes);
    // V comes before U in the buffer. For a packed 640x480 picture V starts at 307200 and U at
    // 307200 + 320 * 240 = 384000. The plane list below puts them back in the Y, U, V order that
    // AV_PIX_FMT_YUV420P expects, matching the order of the line sizes.
    const uint8_t* v = y + size_t(ls[0]) * size_t(height);
    const uint8_t* u = v + size_t(ls[2]) * size_t(chromaHeight);
    const uint8_t* src[4] = {y, u, v, nullptr};
    return convertToRgb24(src, ls, AV_PIX_FMT_YUV420P, width, height, static_cast<uint8_t*>(rgb));
}

int LM_ConvertFrameToRGB(const YuvFrame* frame, void* rgb)
{
    if (!frame || !rgb || frame->kind != LM_FRAME_YUV420 || !frame->data[0] || !frame->data[1])
        return LM_ERR_PARAM;
    // A third line size of 0 marks interleaved chroma. The third pointer is then ignored and
    // passed on as null, and the frame converts as NV12.
    const bool twoPlanes = frame->lineSize[2] == 0;
    if (!twoPlanes && !frame->data[2])
        return LM_ERR_PARAM;
    const uint8_t* planes[4] = {frame->data[0], frame->data[1], twoPlanes ? nullptr : frame->data[2], nullptr};
    const int lineSizes[4] = {frame->lineSize[0], frame->lineSize[1], twoPlanes ? 0 : frame->lineSize[2], 0};
    return convertToRgb24(planes, lineSizes, twoPlanes ? AV_PIX_FMT_NV12 : AV_PIX_FMT_YUV420P, frame->width,
                          frame->height, static_cast<uint8_t*>(rgb));
}

} // extern "C"
