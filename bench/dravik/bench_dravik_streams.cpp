// Client side of the live-stream benchmark. Starts the devsim program with
// the benchmark scenario (four cameras and a sixteen-channel NVR on
// 127.0.1.x), logs in to every device through the device library, opens N
// main streams (640x360, 25 fps) whose callback only counts bytes and
// packets, and after D seconds reports this process's CPU (the library's
// I/O threads: receive, frame decoding, callbacks) and devsim's, in all and
// per stream.
//
//   bench_dravik_streams [--streams 64] [--seconds 60] [--devsim PATH]
#include "dravik.h"

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Runs devsim as a child process and repeats the log-ins until all the devices have answered, then
// spreads the streams over their channels and lenses. The library's callbacks do nothing but add
// to global atomic counters, so the measured CPU is almost wholly the library's own. Main samples
// the counters and both CPU times on either side of a sleep and derives the rates from the
// differences. Streams, log-ins, library and child are then shut down in that order.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// Written by callbacks on the library's threads while main reads them, hence atomic. Relaxed order
// is enough for the data counters because no other data depends on their values.
std::atomic<uint64_t> g_bytes{0};
std::atomic<uint64_t> g_video{0};
std::atomic<uint64_t> g_audio{0};
std::atomic<uint64_t> g_headers{0};
std::atomic<int> g_loggedIn{0};

// Whatever is neither video nor audio is counted as a header, and main waits for that count before
// the warm-up.
int onData(int64_t, int32_t type, const uint8_t *, uint32_t length, const QX_FrameInfo *)
{
    g_bytes.fetch_add(length, std::memory_order_relaxed);
    if (type == QX_DATA_VIDEO)
        g_video.fetch_add(1, std::memory_order_relaxed);
    else if (type == QX_DATA_AUDIO)
        g_audio.fetch_add(1, std::memory_order_relaxed);
    else
        g_headers.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

int onStatus(int64_t, int32_t type, const char *, void *)
{
    if (type == QX_EV_LOGGED_IN)
        g_loggedIn.fetch_add(1);
    return 0;
}

double selfCpu()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double processCpu(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The name before the last parenthesis may contain spaces, which would shift the fields. An
    // unreadable file leaves the text empty, so nothing is found and the result is -1.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    // Counting starts at 3 because the first word after the name is the third field of the stat
    // line; utime is then 14 and stime 15.
    for (int i = 3; rest >> field; ++i) {
        if (i == 14)
            utime = std::atof(field.c_str());
        if (i == 15) {
            stime = std::atof(field.c_str());
            break;
        }
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

struct Device {
    const char *address;
    int port;
    int channels;  // NVR channels, 0 for cameras
    bool dualLens;
    // Only a value above 0 is a log-in that has to be logged out before the next try.
    int64_t handle = 0;
};

// Tests the condition before the clock, so one that already holds returns without sleeping. The
// limit is checked only between tests, so a condition that itself takes 2 s can overrun it by
// about that much.
bool waitFor(const std::function<bool()> &cond, int seconds)
{
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (!cond()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    int streams = 64;
    int seconds = 60;
    std::string devsimPath;
    {
        // readlink adds no terminator; the zeroed buffer and the byte held back provide it.
        char self[4096] = {};
        if (readlink("/proc/self/exe", self, sizeof self - 1) > 0) {
            std::string dir(self);
            devsimPath = dir.substr(0, dir.rfind('/')) + "/devsim";
        }
    }
    // Options are read in pairs, so an unknown one is skipped together with its value. Text that
    // is no number becomes 0 and is refused below.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--streams"))
            streams = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--devsim"))
            devsimPath = argv[i + 1];
    }
    if (streams < 1 || seconds < 1) {
        std::fprintf(stderr, "usage: %s [--streams N] [--seconds S] [--devsim PATH]\n", argv[0]);
        return 2;
    }

    pid_t devsim = 0;
    std::string scenario = BENCH_SCENARIO;
    char *args[] = {const_cast<char *>(devsimPath.c_str()), const_cast<char *>("--scenario"),
                    const_cast<char *>(scenario.c_str()), nullptr};
    // posix_spawn returns the error number itself, so anything but 0 is a failure. The child
    // inherits this process's environment.
    if (posix_spawn(&devsim, devsimPath.c_str(), nullptr, nullptr, args, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", devsimPath.c_str());
        return 1;
    }

    QX_Init();
    // Registered before the first log-in so that no completion is missed.
    QX_Loc_SetStatusCallBack(&onStatus, nullptr);
    // Has to agree with the scenario file, which this program does not read itself. The log-in
    // wait compares with the number of entries, 5, so adding a device means changing that number
    // too.
    std::vector<Device> devices = {{"127.0.1.11", 28091, 0, false}, {"127.0.1.12", 28091, 0, false},
                                   {"127.0.1.13", 28091, 0, true},  {"127.0.1.14", 28091, 0, false},
                                   {"127.0.1.15", 28555, 16, false}};
    // devsim encodes its test video first; log in once it listens.
    const bool up = waitFor(
        [&] {
            // Each try starts over: handles from the previous one are logged out and the count
            // returns to 0, as completions left over from a failed try would otherwise count
            // towards the five.
            for (auto &d : devices) {
                if (d.handle > 0)
                    QX_Loc_Logout(d.handle);
                d.handle = 0;
            }
            g_loggedIn = 0;
            for (auto &d : devices)
                d.handle = QX_Loc_Login(d.address, d.port, "admin", "bench", 0, "", -1);
            // A try gets 2 s to complete; the outer wait repeats it for up to about a minute.
            return waitFor([] { return g_loggedIn.load() == 5; }, 2);
        },
        60);
    if (!up) {
        std::fprintf(stderr, "devsim did not come up\n");
        kill(devsim, SIGTERM);
        waitpid(devsim, nullptr, 0);
        return 1;
    }

    // Stream targets as the client builds them.
    struct Target {
        // Points into the device list, which must not grow after the targets are built.
        Device *device;
        std::string target;
        int code;
        int channel;
    };
    std::vector<Target> targets;
    for (auto &d : devices) {
        const std::string hrx = std::string("hrx://") + d.address;
        if (d.channels > 0) {
            // The channel number travels in the stream code, so channel 5 gives 5 combined with
            // the NVR flag, and the channel field stays -1.
            for (int ch = 0; ch < d.channels; ++ch)
                targets.push_back({&d, hrx, (0 << 8) | ch | QX_STREAM_NVR_CHANNEL, -1});
        } else if (d.dualLens) {
            targets.push_back({&d, hrx, 0, 0});
            targets.push_back({&d, hrx, 0, 1});
        } else {
            targets.push_back({&d, hrx, 0, -1});
        }
    }
    std::vector<int64_t> handles;
    for (int i = 0; i < streams; ++i) {
        // The devices give 1 + 1 + 2 + 1 + 16 = 21 targets, so with 64 streams the first target is
        // opened four times, as streams 0, 21, 42 and 63.
        const Target &t = targets[size_t(i) % targets.size()];
        QX_StreamParam p{};
        p.mediaPort = 554;
        p.one = 1;
        p.streamCode = t.code;
        p.channel = t.channel;
        const int64_t h = QX_Loc_RealPlayEx(t.device->handle, t.target.c_str(), "admin", "bench", &onData, &p, "");
        // A refused stream is reported and left out. The figures per stream later divide by the
        // handles kept here, not by the number asked for.
        if (h <= 0) {
            std::fprintf(stderr, "stream %d refused: %lld\n", i, static_cast<long long>(h));
            continue;
        }
        handles.push_back(h);
    }
    std::printf("streams open: %zu of %d\n", handles.size(), streams);
    // The result is not checked: after 10 s the run goes on with whatever has arrived.
    waitFor([&] { return g_headers.load() >= handles.size(); }, 10);

    // Warm up, then measure.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // Sampled after the warm-up, so log-ins, stream set-up and the first packets stay out of the
    // differences.
    const double cpu0 = selfCpu();
    const double sim0 = processCpu(devsim);
    const uint64_t bytes0 = g_bytes, video0 = g_video, audio0 = g_audio;
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    // The measured time is the divisor, since a sleep may last longer than asked.
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = selfCpu() - cpu0;
    // Read while the child still runs, because its entry in /proc goes once it has been reaped.
    const double sim = processCpu(devsim) - sim0;
    const uint64_t bytes = g_bytes - bytes0, video = g_video - video0, audio = g_audio - audio0;

    // The streams stop before the log-ins they were opened through, and devsim is ended only after
    // the library's cleanup, so the library closes its connections while the other side still
    // answers.
    for (int64_t h : handles)
        QX_Loc_StopRealPlay(h);
    for (auto &d : devices)
        QX_Loc_Logout(d.handle);
    QX_Cleanup();
    kill(devsim, SIGTERM);
    // Collects the child's exit status so that it does not remain as a zombie.
    waitpid(devsim, nullptr, 0);

    const double n = double(handles.size());
    std::printf("wall time            %.1f s\n", wall);
    // 96000 video packets in 60 s over 64 streams come to 25 per second each.
    std::printf("video packets        %.1f /s per stream (goal 25)\n", double(video) / wall / n);
    std::printf("audio packets        %.1f /s per stream\n", double(audio) / wall / n);
    std::printf("received             %.2f MiB/s in all\n", double(bytes) / wall / (1024.0 * 1024.0));
    // 48 s of CPU in 60 s are 80% of one core, or 1.25% for each of 64 streams. The total may
    // exceed 100% because the times of all threads are added up.
    std::printf("library CPU          %.2f%% of one core in all, %.3f%% per stream (goal <= 2%%)\n",
                100.0 * cpu / wall, 100.0 * cpu / wall / n);
    std::printf("devsim CPU           %.2f%% of one core in all, %.3f%% per stream\n", 100.0 * sim / wall,
                100.0 * sim / wall / n);
    return 0;
}
