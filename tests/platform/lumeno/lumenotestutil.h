// Shared fixture of the player library tests: a port that records what its
// decode callback saw (the frame memory is only valid during the call, so
// everything worth checking is read there).
#ifndef LUMENOTESTUTIL_H
#define LUMENOTESTUTIL_H

#include "lumeno.h"
#include "testvideo.h"

#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

// Drives a player port from a test and keeps what its decode callback was given. openVideoPort
// takes a port, opens the stream and registers Recorder::callback with the recorder as user
// pointer; feed then pushes packets, and each callback turns one frame into a SeenFrame. The
// recorded vectors are shared between the callback's thread and the test's under one mutex, so
// tests read them through snapshot, count or waitFor. The recorder is registered by raw pointer
// and has to outlive the callbacks of its port.
struct SeenFrame {
    int kind = -1;
    int width = 0, height = 0, timeStamp = 0, frameNumber = 0, keyFrame = 0;
    int lineSize[4] = {};
    bool planesSet[4] = {};
    int counter = -1;               // frame index read from the picture
    int markerY = -1, markerU = -1, markerV = -1;
    std::vector<uint8_t> pcm;
};

class Recorder {
public:
    // Read without the lock, so it may be changed only while no callback can run. A hook that
    // blocks also holds back count() and waitFor(), because the frame is added after it returns.
    std::function<void(const YuvFrame*)> hook; // runs inside the callback, before recording

    static int callback(int port, const YuvFrame* frame, void* user)
    {
        auto* self = static_cast<Recorder*>(user);
        self->record(port, frame);
        return 0;
    }

    void record(int port, const YuvFrame* f)
    {
        if (hook)
            hook(f);
        SeenFrame s;
        s.kind = f->kind;
        s.width = f->width;
        s.height = f->height;
        s.timeStamp = f->timeStamp;
        s.frameNumber = f->frameNumber;
        s.keyFrame = f->keyFrame;
        for (int i = 0; i < 4; ++i) {
            s.lineSize[i] = f->lineSize[i];
            s.planesSet[i] = f->data[i] != nullptr;
        }
        if (f->kind == LM_FRAME_YUV420 && f->data[0]) {
            s.counter = devsim::TestVideo::readCounter(f->data[0], f->lineSize[0], f->width, f->height);
            // Without a readable counter the marker's place is unknown, and a two-plane picture
            // has no third plane to read, so in both cases the markers stay -1.
            if (s.counter >= 0 && f->lineSize[2] > 0) {
                const auto m = devsim::TestVideo::markerFor(s.counter, f->width, f->height);
                s.markerY = f->data[0][size_t(m.centreY()) * f->lineSize[0] + m.centreX()];
                // Chroma is half size both ways: a marker centred at luma (100, 60) is read at
                // (50, 30) in U and V.
                s.markerU = f->data[1][size_t(m.centreY() / 2) * f->lineSize[1] + m.centreX() / 2];
                s.markerV = f->data[2][size_t(m.centreY() / 2) * f->lineSize[2] + m.centreX() / 2];
            }
        } else if (f->kind == LM_FRAME_PCM && f->data[0] && f->pcmLength > 0) {
            s.pcm.assign(f->data[0], f->data[0] + f->pcmLength);
        }
        // Taken only for the appends, so a slow hook or the pixel reads don't block a test that is
        // polling count().
        std::lock_guard<std::mutex> lock(mutex);
        ports.push_back(port);
        frames.push_back(std::move(s));
        changed.notify_all();
    }

    std::vector<SeenFrame> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames;
    }

    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.size();
    }

    bool waitFor(size_t n, int timeoutMs = 60000)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is tested before sleeping, so frames that came before the call count too.
        // The result is false if fewer than n arrived in time.
        return changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&]() { return frames.size() >= n; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<SeenFrame> frames;
    std::vector<int> ports;
};

// Opens a port on the test video with the given header form (536 or 316).
inline int openVideoPort(const devsim::TestVideo& video, int headerSize, int bufferedFrames, Recorder* recorder)
{
    const int port = LM_GetPort();
    if (port < 1)
        return port;
    int result;
    if (headerSize == int(sizeof(StreamVideoBlock))) {
        StreamVideoBlock block;
        video.fillVideoBlock(&block);
        result = LM_OpenStream(port, &block, sizeof(block), LM_STREAM_VIDEO, bufferedFrames);
    } else {
        PlayerVideoHeader header;
        video.fillPlayerHeader(&header);
        result = LM_OpenStream(port, &header, sizeof(header), LM_STREAM_VIDEO, bufferedFrames);
    }
    if (result != LM_OK) {
        // The port goes back before the error is returned, so the caller has nothing to free.
        LM_FreePort(port);
        return result;
    }
    if (recorder)
        LM_SetDecodeCallBack(port, &Recorder::callback, recorder);
    return port;
}

// Feeds packets, waiting out a full queue (the caller's usual retry).
inline int feed(int port, const devsim::TestVideo& video, int first, int count, int64_t ptsOffset = 0)
{
    for (int i = first; i < first + count; ++i) {
        // The index wraps at the end of the loop while the time stamps start over, unless
        // ptsOffset carries them on.
        const auto& p = video.packets()[size_t(i % video.frameCount())];
        int r;
        int attempts = 0;
        while ((r = LM_InputVideoData(port, p.data.data(), int(p.data.size()), p.key ? 1 : 0,
                                      int(p.ptsMs + ptsOffset)))
               == LM_ERR_BUFFER_FULL) {
            // A refused packet is offered again after each wait. The 601st refusal, or a port that
            // is in no state to wait, ends the feed with LM_ERR_BUFFER_FULL.
            if (LM_WaitIdle(port, 1000) == LM_ERR_STATE || ++attempts > 600)
                return r;
        }
        if (r != LM_OK)
            return r;
    }
    return LM_OK;
}

#endif
