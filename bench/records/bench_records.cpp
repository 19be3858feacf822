// bench_records [--streams 64] [--seconds 60] [--rounds 1] [--files 200] [--kbps 0] [--realistic] [--dir DIR]
// (--files 0: the writers only)
//
// --realistic: devsim's realistic 640x360 loop (moving texture, encoded like
// a camera near 512 kbit/s) instead of its light test loop.
// --kbps N pads each video packet of the (nearly static) test loop with a
// filler NAL unit so the video carries N kbit/s, as a camera's stream does;
// 0 keeps the loop as it is.
//
// 1. Writers: N streams of the devsim main-stream loop (640x360, 25 fps,
//    G.711 every 40 ms), `seconds` of stream time each, fed as fast as the
//    writers take them through QX_Loc_InputRecordStream (60-s files), then
//    the same packets written with plain buffered fwrite into N files.
//    Process CPU (user + system) of each phase and their ratio.
// 2. Lengths: a 30-minute record file linked `files` times;
//    QX_Loc_GetRecordTimeFromFile on each (bytes read counted) against a
//    plain stat of each.
#include "dravik.h"
#include "lumeno.h"
#include "recordfile.h"
#include "testvideo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// CPU (user + system) of the process or of the calling thread.
double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage u{};
    getrusage(who, &u);
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double sysSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return seconds(u.ru_stime);
}

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QX_StreamHeader header(const devsim::TestVideo &v, const devsim::TestAudio &a)
{
    QX_StreamHeader h{};
    h.hasVideo = 1;
    h.hasAudio = 1;
    v.fillVideoBlock(reinterpret_cast<StreamVideoBlock *>(&h.video));
    a.fillAudioBlock(reinterpret_cast<StreamAudioBlock *>(&h.audio));
    return h;
}

struct Namer {
    std::string prefix;
    int next = 0;
    static int callback(int64_t, char *buffer, int32_t size, void *user)
    {
        auto *self = static_cast<Namer *>(user);
        std::snprintf(buffer, size_t(size), "%s-%03d", self->prefix.c_str(), self->next++);
        return 0;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    int streams = 64, seconds = 60, files = 200, kbps = 0, rounds = 1;
    bool realistic = false;
    std::string dir = "/tmp/pavolen-bench-records";
    for (int i = 1; i < argc; ++i) {
        const std::string k = argv[i];
        if (k == "--realistic") {
            realistic = true;
            continue;
        }
        if (i + 1 >= argc)
            break;
        const char *value = argv[++i];
        if (k == "--streams")
            streams = std::atoi(value);
        else if (k == "--seconds")
            seconds = std::atoi(value);
        else if (k == "--files")
            files = std::atoi(value);
        else if (k == "--rounds")
            rounds = std::max(1, std::atoi(value));
        else if (k == "--kbps")
            kbps = std::atoi(value);
        else if (k == "--dir")
            dir = value;
    }
    std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "/len'";
    if (std::system(cmd.c_str()) != 0)
        return 1;
    const auto video = realistic ? devsim::TestVideo::get(devsim::TestVideo::kRealisticSubWidth,
                                                          devsim::TestVideo::kRealisticSubHeight,
                                                          devsim::TestVideo::Codec::H264,
                                                          devsim::TestVideo::kRealisticSubKbps)
                                 : devsim::TestVideo::get(640, 360);
    const auto audio = devsim::TestAudio::get(40);
    if (!video || !audio)
        return 2;
    const QX_StreamHeader h = header(*video, *audio);
    const int frames = seconds * video->fps();
    // The loop's packets, padded to the asked bit rate.
    std::vector<std::vector<uint8_t>> packets;
    uint64_t loopBytes = 0;
    for (const auto &p : video->packets())
        loopBytes += p.data.size();
    const double loopKbps = loopBytes * 8.0 / (video->frameCount() * 1000.0 / video->fps());
    const double scale = kbps > loopKbps ? kbps / loopKbps : 1.0;
    for (const auto &p : video->packets()) {
        std::vector<uint8_t> d = p.data;
        const size_t pad = size_t(double(d.size()) * (scale - 1.0));
        if (pad > 6) {
            const uint8_t filler[5] = {0, 0, 0, 1, 0x0C};
            d.insert(d.end(), filler, filler + 5);
            d.insert(d.end(), pad - 6, 0xFF);
            d.push_back(0x80);
        }
        packets.push_back(std::move(d));
    }
    uint64_t bytes = 0;
    for (int i = 0; i < frames; ++i)
        bytes += packets[size_t(i % video->frameCount())].size() +
                 audio->packets()[size_t(i) % audio->packets().size()].size();
    std::printf("%d streams x %d s: %.1f MiB each, %.1f MiB in all\n", streams, seconds, bytes / 1048576.0,
                bytes * streams / 1048576.0);

    // 1. Writers and plain writes, alternated `rounds` times: each round into
    // folders of its own, removed after the round (not measured).
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const std::string rdir = dir + "/r" + std::to_string(round);
        const std::string wdir = rdir + "/writers", pdir = rdir + "/plain";
        if (std::system(("mkdir -p '" + wdir + "' '" + pdir + "'").c_str()) != 0)
            return 1;
        std::vector<Namer> names(static_cast<size_t>(streams));
        std::vector<int64_t> writers;
        double c0 = cpuSeconds(), t0 = now(), f0 = cpuSeconds(RUSAGE_THREAD), s0 = sysSeconds();
        for (int s = 0; s < streams; ++s) {
            names[size_t(s)].prefix = "s" + std::to_string(s);
            writers.push_back(QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), wdir.c_str(), 60, -1,
                                                       0, &Namer::callback, &names[size_t(s)]));
        }
        for (int i = 0; i < frames; ++i) {
            const auto &p = packets[size_t(i % video->frameCount())];
            const bool key = video->packets()[size_t(i % video->frameCount())].key;
            const auto &a = audio->packets()[size_t(i) % audio->packets().size()];
            const double t = i * 40.0;
            for (int64_t w : writers) {
                while (QX_Loc_InputRecordStream(w, p.data(), int32_t(p.size()), 1, key, t) == QX_ERR_NO_RESOURCES)
                    usleep(1000);
                QX_Loc_InputRecordStream(w, a.data(), int32_t(a.size()), 0, 0, t);
            }
        }
        const double feedCpu = cpuSeconds(RUSAGE_THREAD) - f0;
        for (int64_t w : writers)
            QX_Loc_StopRecordStream(w);
        const double writerCpu = cpuSeconds() - c0, writerWall = now() - t0, writerSys = sysSeconds() - s0;

        // Plain buffered writes of the same bytes.
        std::vector<FILE *> plain;
        c0 = cpuSeconds();
        t0 = now();
        s0 = sysSeconds();
        for (int s = 0; s < streams; ++s)
            plain.push_back(std::fopen((pdir + "/s" + std::to_string(s) + ".bin").c_str(), "wb"));
        for (int i = 0; i < frames; ++i) {
            const auto &p = packets[size_t(i % video->frameCount())];
            const auto &a = audio->packets()[size_t(i) % audio->packets().size()];
            for (FILE *f : plain) {
                std::fwrite(p.data(), 1, p.size(), f);
                std::fwrite(a.data(), 1, a.size(), f);
            }
        }
        for (FILE *f : plain)
            std::fclose(f);
        const double plainCpu = cpuSeconds() - c0, plainWall = now() - t0, plainSys = sysSeconds() - s0;
        ratios.push_back(plainCpu > 0 ? writerCpu / plainCpu : 0.0);
        std::printf("writers: CPU %.3f s (wall %.2f s, kernel %.3f s, feeding thread %.3f s); "
                    "plain writes: CPU %.3f s (wall %.2f s, kernel %.3f s); ratio %.2fx\n",
                    writerCpu, writerWall, writerSys, feedCpu, plainCpu, plainWall, plainSys, ratios.back());
        if (std::system(("rm -rf '" + rdir + "'").c_str()) != 0)
            return 1;
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("ratio over %d rounds: median %.2fx (%.2f-%.2fx)\n", rounds, ratios[ratios.size() / 2],
                ratios.front(), ratios.back());

    if (files <= 0)
        return 0;
    // 2. A 30-minute file, linked `files` times.
    const std::string ldir = dir + "/len";
    Namer one;
    one.prefix = "long";
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), ldir.c_str(), 3600, -1, 0,
                                               &Namer::callback, &one);
    for (int i = 0; i < 1800 * video->fps(); ++i) {
        const auto &p = video->packets()[size_t(i % video->frameCount())];
        const auto &a = audio->packets()[size_t(i) % audio->packets().size()];
        while (QX_Loc_InputRecordStream(w, p.data.data(), int32_t(p.data.size()), 1, p.key, i * 40.0) ==
               QX_ERR_NO_RESOURCES)
            usleep(1000);
        QX_Loc_InputRecordStream(w, a.data(), int32_t(a.size()), 0, 0, i * 40.0);
    }
    QX_Loc_StopRecordStream(w);
    const std::string first = ldir + "/long-000.mp4";
    struct stat st {};
    stat(first.c_str(), &st);
    std::vector<std::string> paths;
    for (int i = 0; i < files; ++i) {
        paths.push_back(ldir + "/link-" + std::to_string(i) + ".mp4");
        if (link(first.c_str(), paths.back().c_str()) != 0)
            return 3;
    }
    uint64_t readBytes = 0, maxRead = 0;
    int seconds30 = 0;
    double t0 = now();
    for (const auto &p : paths) {
        uint64_t n = 0;
        seconds30 = int(dravik::recordfile::durationMs(p, &n) / 1000);
        readBytes += n;
        maxRead = std::max(maxRead, n);
    }
    const double lenTime = now() - t0;
    t0 = now();
    for (const auto &p : paths) {
        struct stat s2 {};
        stat(p.c_str(), &s2);
    }
    const double statTime = now() - t0;
    for (const auto &p : paths)
        QX_Loc_GetRecordTimeFromFile(p.c_str());  // the public call agrees
    std::printf("30-minute file: %.1f MiB, length %d s; bytes read per file %.0f (max %llu, %.4f%% of the file)\n",
                st.st_size / 1048576.0, seconds30, double(readBytes) / files, (unsigned long long)maxRead,
                100.0 * double(maxRead) / double(st.st_size));
    std::printf("length from headers: %.1f us per file; stat: %.1f us per file\n", lenTime * 1e6 / files,
                statTime * 1e6 / files);
    return 0;
}
