// What the live-stream benchmarks share: this process's CPU time and memory,
// devsim as a separate process with one camera per stream on 127.0.1.x, the
// cameras logged in through SdkCore, and plain libavcodec decoding of a test
// loop paced as a device sends it.
#ifndef PAVOLEN_BENCH_BENCHSUPPORT_H
#define PAVOLEN_BENCH_BENCHSUPPORT_H

#include "deviceregistry.h"
#include "devinfo.h"
#include "pavolenevent.h"
#include "sdkcore.h"

#include <testvideo.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

namespace bench {

inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of the calling thread.
inline double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

inline double rssMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Runs the event loop (blocking, not spinning) for ms milliseconds.
// Reads "--streams N", "--seconds N" and "--devsim PATH" (devsim defaults
// to the program's own folder); other options are the caller's.
inline void readCommonOptions(const QStringList &args, int &streams, int &seconds, QString &devsimPath)
{
    devsimPath = QCoreApplication::applicationDirPath() + QStringLiteral("/devsim");
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--streams"))
            streams = qBound(1, args[i + 1].toInt(), 250);
        else if (args[i] == QLatin1String("--seconds"))
            seconds = qBound(1, args[i + 1].toInt(), 3600);
        else if (args[i] == QLatin1String("--devsim"))
            devsimPath = args[i + 1];
    }
}

inline void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the completed log-ins among SdkCore's posted events.
class OnlineCounter : public QObject
{
public:
    std::atomic<int> online{0};

protected:
    void customEvent(QEvent *event) override
    {
        if (!PavolenEvent::isPavolenEvent(event))
            return;
        auto *e = static_cast<PavolenEvent *>(event);
        if (e->eventType() == PE_DeviceEvent) {
            auto message = e->takePayload<DeviceEventMsg>();
            if (message && message->type == QX_EV_LOGGED_IN)
                ++online;
        }
    }
};

// devsim with `streams` cameras on 127.0.1.1 .. on `port`, started from a
// scenario file and stopped with the object.
class DevsimProcess
{
public:
    DevsimProcess(const QString &program, int streams, int port, bool realisticVideo)
    {
        QByteArray json = realisticVideo ? "{\"realisticVideo\": true, \"devices\": [" : "{\"devices\": [";
        for (int i = 0; i < streams; ++i) {
            if (i)
                json += ",";
            json += QStringLiteral("{\"id\": \"b-%1\", \"kind\": \"camera\", \"address\": \"127.0.1.%1\", \"port\": %2,"
                                   " \"accounts\": [{\"user\": \"admin\", \"password\": \"724063\"}],"
                                   " \"serial\": \"HXBENCH%3\", \"name\": \"Bench %1\", \"model\": \"HX-IPC-C2\","
                                   " \"capabilities\": \"stream_on_hrx\", \"funcCodes\": \"1\"}")
                        .arg(i + 1)
                        .arg(port)
                        .arg(i + 1, 4, 10, QLatin1Char('0'))
                        .toLatin1();
        }
        json += "], \"platform\": {\"enabled\": false}, \"discovery\": {\"enabled\": false}}";
        const QString scenarioPath = m_dir.filePath(QStringLiteral("bench.json"));
        QFile scenario(scenarioPath);
        if (!scenario.open(QIODevice::WriteOnly) || scenario.write(json) < 0)
            return;
        scenario.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {QStringLiteral("--scenario"), scenarioPath});
        QByteArray banner;
        QElapsedTimer wait;
        wait.start();
        // The realistic loops take a while to encode.
        while (!banner.contains("devsim: serving") && wait.elapsed() < 120000
               && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(500);
            banner += m_process.readAllStandardOutput();
        }
        m_started = banner.contains("devsim: serving");
        if (!m_started)
            std::fprintf(stderr, "devsim did not start (%s)\n", qPrintable(program));
    }
    ~DevsimProcess()
    {
        m_process.terminate();
        m_process.waitForFinished(10000);
    }
    bool isStarted() const { return m_started; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_started = false;
};

// Adds and logs in one record per camera of a DevsimProcess; waits up to 30 s
// for the log-ins. The records stay with the core's registry.
inline std::vector<DRV_DEV_INFO *> loginCameras(SdkCore *core, const OnlineCounter &receiver, int streams, int port)
{
    std::vector<DRV_DEV_INFO *> records;
    for (int i = 0; i < streams; ++i) {
        auto *record = new DRV_DEV_INFO;
        record->reset();
        record->kind = DeviceKindIpc;
        setFieldText(record->devId, QStringLiteral("127.0.1.%1").arg(i + 1).toLatin1());
        record->devicePort = port;
        setFieldText(record->userName, "admin");
        setFieldText(record->password, "724063");
        core->registry()->addDevice(deviceKey(record), record);
        core->login(record);
        records.push_back(record);
    }
    QElapsedTimer wait;
    wait.start();
    while (receiver.online < streams && wait.elapsed() < 30000)
        runEventsFor(50);
    std::fprintf(stderr, "%d of %d cameras online\n", receiver.online.load(), streams);
    return records;
}

// One phase's measurement.
struct Measurement {
    double cpu = 0;                // this process's CPU seconds
    double guiCpu = -1;            // of them the GUI thread's (-1: not measured)
    double wall = 0;               // seconds
    std::vector<uint64_t> frames;  // per stream
    double rssPerStream = 0;       // MiB added per stream
    uint64_t totalFrames() const
    {
        uint64_t n = 0;
        for (uint64_t f : frames)
            n += f;
        return n;
    }
};

// Decodes `video` with plain libavcodec on `streams` threads, one decoder
// each, paced at the loop's frame rate; `use` sees every picture. Measures
// `seconds` after a 3 s warm-up.
inline Measurement decodePlainly(const devsim::TestVideo &video, int streams, int seconds,
                                 const std::function<void(const AVFrame *)> &use)
{
    Measurement result;
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    std::atomic<bool> measuring{false};
    std::atomic<bool> stop{false};
    std::vector<std::atomic<uint64_t>> frames(static_cast<size_t>(streams));
    const double rssBefore = rssMiB();
    std::vector<std::thread> threads;
    for (int s = 0; s < streams; ++s) {
        threads.emplace_back([&, s] {
            AVCodecContext *context = avcodec_alloc_context3(codec);
            context->thread_count = 1;
            if (avcodec_open2(context, codec, nullptr) < 0) {
                avcodec_free_context(&context);
                return;
            }
            AVPacket *packet = av_packet_alloc();
            AVFrame *frame = av_frame_alloc();
            const auto &packets = video.packets();
            const auto period = std::chrono::microseconds(1000000 / video.fps());
            auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(s % 40);
            for (size_t i = 0; !stop; ++i) {
                const auto &p = packets[i % packets.size()];
                av_new_packet(packet, int(p.data.size()));
                std::memcpy(packet->data, p.data.data(), p.data.size());
                if (avcodec_send_packet(context, packet) == 0) {
                    while (avcodec_receive_frame(context, frame) == 0) {
                        if (use)
                            use(frame);
                        if (measuring)
                            frames[size_t(s)].fetch_add(1, std::memory_order_relaxed);
                    }
                }
                av_packet_unref(packet);
                next += period;
                std::this_thread::sleep_until(next); // real-time pacing, as a device sends
            }
            av_frame_free(&frame);
            av_packet_free(&packet);
            avcodec_free_context(&context);
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    measuring = true;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    result.cpu = cpuSeconds() - cpuBefore;
    result.wall = timer.elapsed() / 1000.0;
    for (auto &n : frames)
        result.frames.push_back(n);
    result.rssPerStream = (rssMiB() - rssBefore) / streams;
    stop = true;
    for (std::thread &t : threads)
        t.join();
    return result;
}

} // namespace bench

#endif // PAVOLEN_BENCH_BENCHSUPPORT_H
