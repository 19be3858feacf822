// Decodes N simultaneous streams of the 640x360 test loop twice in one run:
// once with plain libavcodec (one context and thread per stream) and once
// through the player library's ports (LM_OpenStream .. LM_InputVideoData,
// decode callback), both touching every plane of every picture. Prints the
// CPU time per stream (best of three runs), the ratio of the two and the
// memory per open port.
//
//   bench_lumeno_decode [loops per stream (default 4)] [N ...(default 1 16 64)]
#include "lumeno.h"
#include "testvideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Sum of the bytes that touch() reads in both paths, added to from many decoding threads at once.
// Because main's exit code depends on it, the compiler cannot drop the plane reads as unused work.
std::atomic<uint64_t> g_sink{0};

// The process clock adds up the CPU time of every thread, including ones that have already ended.
// It therefore also counts threads the player library starts itself, and it can run faster than
// wallSeconds().
double cpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes the second number in statm, the resident pages, and converts it: 1000 pages of 4096 bytes
// give 1000 * 4 = 4000 KiB. A failed open or parse gives 0.
long rssKiB()
{
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Reads one byte per cache line of every row of every plane.
uint64_t touch(const uint8_t* const planes[3], const int lineSizes[3], int width, int height)
{
    uint64_t sum = 0;
    for (int p = 0; p < 3; ++p) {
        // The chroma planes have half the size, rounded up so that an odd last column or row is
        // kept: 640x360 gives 320x180, and a width of 5 gives 3.
        const int w = p ? (width + 1) / 2 : width;
        const int h = p ? (height + 1) / 2 : height;
        for (int y = 0; y < h; ++y) {
            // Rows are lineSizes[p] bytes apart, which may be more than the visible width because
            // decoders pad their rows.
            const uint8_t* row = planes[p] + size_t(y) * size_t(lineSizes[p]);
            for (int x = 0; x < w; x += 64)
                sum += row[x];
        }
    }
    return sum;
}

// Totals of one run over all its streams; main divides cpu by the stream count when it prints a
// row.
struct Result {
    double cpu = 0, wall = 0;
    long frames = 0;
    long rssDeltaKiB = 0;
};

// Opening and freeing the contexts stays outside the clock readings, as portDecode does with its
// ports. The two CPU figures therefore compare feeding and decoding only.
Result plainDecode(const devsim::TestVideo& video, int streams, int loops)
{
    std::vector<AVCodecContext*> ctxs;
    const long rss0 = rssKiB();
    for (int i = 0; i < streams; ++i) {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        // Decoding then runs inside the thread that sends the packets, matching the one decode
        // thread set per port in portDecode.
        ctx->thread_count = 1;
        avcodec_open2(ctx, codec, nullptr);
        ctxs.push_back(ctx);
    }
    std::atomic<long> frames{0};
    std::atomic<long> peakRss{0};
    const double c0 = cpuSeconds(), w0 = wallSeconds();
    std::vector<std::thread> threads;
    for (int i = 0; i < streams; ++i) {
        // ctx is copied into the lambda when it is created, so the thread does not depend on the
        // loop variable i, which changes while the thread runs.
        threads.emplace_back([&, ctx = ctxs[size_t(i)]]() {
            AVPacket* pkt = av_packet_alloc();
            AVFrame* frame = av_frame_alloc();
            long n = 0;
            for (int loop = 0; loop < loops; ++loop) {
                for (const auto& p : video.packets()) {
                    // libavcodec needs zeroed padding behind the packet data, which av_new_packet
                    // supplies and the loop's own vectors do not promise. The allocation and the
                    // copy count towards this path's CPU time.
                    av_new_packet(pkt, int(p.data.size()));
                    std::memcpy(pkt->data, p.data.data(), p.data.size());
                    // Each further pass is shifted by the length of the loop, so timestamps keep
                    // rising instead of jumping back to the start.
                    pkt->pts = p.ptsMs + loop * video.durationMs();
                    avcodec_send_packet(ctx, pkt);
                    av_packet_unref(pkt);
                    // Taking out every ready picture after each packet keeps the decoder from
                    // refusing the next one. The usual end of this loop is the decoder asking for
                    // more input.
                    while (avcodec_receive_frame(ctx, frame) == 0) {
                        const uint8_t* planes[3] = {frame->data[0], frame->data[1], frame->data[2]};
                        const int ls[3] = {frame->linesize[0], frame->linesize[1], frame->linesize[2]};
                        g_sink += touch(planes, ls, frame->width, frame->height);
                        av_frame_unref(frame);
                        ++n;
                    }
                }
                // One reading per thread, after its first pass, when its decoder has allocated its
                // picture buffers. The value covers the whole process, so the threads keep the
                // largest one.
                if (loop == 0) {
                    const long r = rssKiB();
                    long cur = peakRss.load();
                    // A failed exchange reloads cur with the stored value, so the loop ends as
                    // soon as this thread has stored r or another has stored something at least as
                    // large.
                    while (r > cur && !peakRss.compare_exchange_weak(cur, r)) {
                    }
                }
            }
            frames += n;
            av_frame_free(&frame);
            av_packet_free(&pkt);
        });
    }
    for (auto& t : threads)
        t.join();
    Result r;
    r.cpu = cpuSeconds() - c0;
    r.wall = wallSeconds() - w0;
    r.frames = frames;
    r.rssDeltaKiB = peakRss - rss0;
    for (auto* ctx : ctxs)
        avcodec_free_context(&ctx);
    return r;
}

// Does the same reads per picture as plainDecode, so the ratio shows the library's overhead. user
// points to the caller's frame counter, which must outlive the ports.
int onFrame(int, const YuvFrame* f, void* user)
{
    const uint8_t* planes[3] = {f->data[0], f->data[1], f->data[2]};
    const int ls[3] = {f->lineSize[0], f->lineSize[1], f->lineSize[2]};
    g_sink += touch(planes, ls, f->width, f->height);
    static_cast<std::atomic<long>*>(user)->fetch_add(1, std::memory_order_relaxed);
    return 0;
}

Result portDecode(const devsim::TestVideo& video, int streams, int loops)
{
    std::atomic<long> frames{0};
    const long rss0 = rssKiB();
    std::vector<int> ports;
    StreamVideoBlock block;
    video.fillVideoBlock(&block);
    for (int i = 0; i < streams; ++i) {
        const int port = LM_GetPort();
        LM_OpenStream(port, &block, sizeof(block), LM_STREAM_VIDEO, 40);
        LM_SetHardwareDecode(port, 2);
        LM_SetDecodeThread(port, 1);
        LM_SetPlayMode(port, 0);
        // Set before LM_Play and before any input, so no picture can be decoded without being
        // counted.
        LM_SetDecodeCallBack(port, onFrame, &frames);
        LM_Play(port, 0);
        ports.push_back(port);
    }
    long peak = 0;
    const double c0 = cpuSeconds(), w0 = wallSeconds();
    // One feeder per stream, as each device stream arrives on its own thread.
    std::vector<std::thread> feeders;
    std::atomic<long> peakRss{0};
    for (int port : ports) {
        feeders.emplace_back([&, port]() {
            for (int loop = 0; loop < loops; ++loop) {
                for (const auto& p : video.packets()) {
                    // A full buffer repeats the same packet after a wait instead of skipping it,
                    // because a lost packet would make this path decode less than the plain one.
                    // Any other result moves on to the next packet.
                    while (LM_InputVideoData(port, p.data.data(), int(p.data.size()), p.key,
                                             int(p.ptsMs + loop * video.durationMs()))
                           == LM_ERR_BUFFER_FULL)
                        LM_WaitIdle(port, 1000);
                }
                if (loop == 0) {
                    const long r = rssKiB();
                    long cur = peakRss.load();
                    while (r > cur && !peakRss.compare_exchange_weak(cur, r)) {
                    }
                }
            }
            // Waiting inside the feeder puts the decoding of queued packets before the joins, and
            // so before the final CPU reading.
            LM_WaitIdle(port, 600000);
        });
    }
    for (auto& t : feeders)
        t.join();
    peak = std::max<long>(peakRss, rssKiB());
    Result r;
    r.cpu = cpuSeconds() - c0;
    r.wall = wallSeconds() - w0;
    r.frames = frames;
    r.rssDeltaKiB = peak - rss0;
    for (int port : ports) {
        LM_Stop(port);
        LM_FreePort(port);
    }
    return r;
}

// Resident memory of `streams` open ports, each having decoded one loop
// (queues, decoders, the kept last picture), measured in a process that has
// not decoded anything before, so freed memory cannot hide the growth.
double memoryPerPortMiB(const devsim::TestVideo& video, int streams)
{
    std::atomic<long> frames{0};
    const long rss0 = rssKiB();
    StreamVideoBlock block;
    video.fillVideoBlock(&block);
    std::vector<int> ports;
    for (int i = 0; i < streams; ++i) {
        const int port = LM_GetPort();
        LM_OpenStream(port, &block, sizeof(block), LM_STREAM_VIDEO, 40);
        LM_SetDecodeThread(port, 1);
        LM_SetDecodeCallBack(port, onFrame, &frames);
        LM_Play(port, 0);
        ports.push_back(port);
    }
    // All ports are fed from this one thread, one after the other. They all stay open until the
    // second reading, so the growth covers them together.
    for (int port : ports) {
        for (const auto& p : video.packets()) {
            while (LM_InputVideoData(port, p.data.data(), int(p.data.size()), p.key, int(p.ptsMs))
                   == LM_ERR_BUFFER_FULL)
                LM_WaitIdle(port, 1000);
        }
    }
    for (int port : ports)
        LM_WaitIdle(port, 600000);
    const long rss1 = rssKiB();
    for (int port : ports)
        LM_FreePort(port);
    // KiB to MiB, then per port: a growth of 131072 KiB over 64 ports gives 2.0.
    return double(rss1 - rss0) / 1024.0 / streams;
}

} // namespace

int main(int argc, char** argv)
{
    int loops = argc > 1 ? std::atoi(argv[1]) : 4;
    if (loops < 1)
        loops = 1;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {1, 16, 64};
    LM_Init();
    auto video = devsim::TestVideo::get(640, 360);
    if (!video) {
        std::fprintf(stderr, "no test video\n");
        return 1;
    }
    const double seconds = double(loops) * video->durationMs() / 1000.0;
    std::printf("640x360 H.264 loop, %d frames x %d loops per stream (%.0f s of video), %u CPUs\n",
                video->frameCount(), loops, seconds, std::thread::hardware_concurrency());
    // The largest count is used, and the measurement has to stay ahead of the decoding runs below,
    // whose freed memory would otherwise be reused and hide the growth.
    const int memoryPorts = *std::max_element(counts.begin(), counts.end());
    std::printf("memory: %d open ports after one loop each: %.2f MiB per port\n", memoryPorts,
                memoryPerPortMiB(*video, memoryPorts));
    std::printf("%4s | %-6s | %8s | %12s | %10s | %s\n", "N", "path", "frames", "CPU/stream s", "%core/str",
                "wall s");
    for (int n : counts) {
        // Warm both paths once so that first-use costs do not count.
        plainDecode(*video, 1, 1);
        portDecode(*video, 1, 1);
        // Best of three alternating runs: other load on the machine only
        // ever adds CPU time.
        Result plain, lib;
        for (int rep = 0; rep < 3; ++rep) {
            const Result p = plainDecode(*video, n, loops);
            const Result l = portDecode(*video, n, loops);
            // The first run must be taken unconditionally, since a default Result has cpu 0 and no
            // run could beat it. The whole Result is kept, so frames and wall time belong to the
            // same run as the CPU time.
            if (rep == 0 || p.cpu < plain.cpu)
                plain = p;
            if (rep == 0 || l.cpu < lib.cpu)
                lib = l;
        }
        // With 12.8 s of CPU for 64 streams and 40 s of video, a row shows 0.200 s per stream and
        // 0.5% of a core.
        auto row = [&](const char* name, const Result& r) {
            std::printf("%4d | %-6s | %8ld | %12.3f | %9.1f%% | %.2f\n", n, name, r.frames, r.cpu / n,
                        100.0 * r.cpu / n / seconds, r.wall);
        };
        row("plain", plain);
        row("LM_*", lib);
        std::printf("%4d | ratio LM_*/plain CPU = %.3f (overhead %+.1f%%)\n", n, lib.cpu / plain.cpu,
                    100.0 * (lib.cpu / plain.cpu - 1.0));
    }
    LM_Cleanup();
    return g_sink == 42 ? 1 : 0;
}
