// Live streams through SdkCore against plain libavcodec decoding.
//
// devsim runs as its own process (so its encoding and sending are not
// counted) with N cameras on 127.0.1.x. Phase 1 opens the main stream of
// every camera through SdkCore into renderers that only touch each frame:
// the device library receives, the player library decodes and the core fans
// the pictures out. Phase 2 decodes the same test video with plain
// libavcodec, one decoder and one thread per stream, paced at the same
// frame rate. Both phases measure this process's CPU time over the same
// wall time; the report gives CPU per decoded frame and the ratio. The two
// phases alternate for a number of rounds, and the median ratio is the
// result: on a shared machine one pair alone says little.
//
//   bench_livestreams [--streams 64] [--seconds 20] [--rounds 3] [--devsim PATH] [--multithread]
//
// By default the player decodes each port on one thread, as the plain
// decoders do; --multithread uses the setting's "several threads".

#include "deviceregistry.h"
#include "devinfo.h"
#include "framesink.h"
#include "pavolenevent.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include "benchutil.h"

#include <testvideo.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>


#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

using benchutil::cpuSeconds;
using benchutil::rssMiB;
using benchutil::runEventsFor;

std::atomic<uint64_t> g_touch{0};

// Reads one byte of each row of the luma plane: the frame is "used".
void touch(const uint8_t *luma, int lineSize, int height)
{
    uint64_t sum = 0;
    for (int y = 0; y < height; ++y)
        sum += luma[size_t(y) * size_t(lineSize)];
    g_touch.fetch_add(sum, std::memory_order_relaxed);
}

class TouchRenderer : public FrameSink
{
public:
    void pushYuvFrame(const YuvFrame *frame, int, const ZoomState *) override
    {
        if (frame->data[0] && frame->lineSize[0] > 0)
            touch(frame->data[0], frame->lineSize[0], frame->height);
        frames.fetch_add(1, std::memory_order_relaxed);
    }
    std::atomic<uint64_t> frames{0};
};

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

struct PhaseResult
{
    double cpu = 0;
    double wall = 0;
    uint64_t frames = 0;
    double rssPerStream = 0;
};

PhaseResult runSdkCore(int streams, int seconds, int port)
{
    PhaseResult result;
    OnlineCounter receiver;
    SdkCore::setEventReceiver(&receiver);
    QObject owner;
    auto core = std::make_unique<SdkCore>(&owner);
    core->init(0);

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
    std::fprintf(stderr, "sdkcore: %d of %d cameras online\n", receiver.online.load(), streams);

    const double rssBefore = rssMiB();
    std::vector<std::unique_ptr<TouchRenderer>> panes;
    for (DRV_DEV_INFO *record : records) {
        panes.push_back(std::make_unique<TouchRenderer>());
        core->startRealPlay(record, viewerKey(panes.back().get()), kMainStream);
    }
    runEventsFor(3000); // warm-up: headers, first key frames, decoder set-up

    uint64_t framesBefore = 0;
    for (const auto &pane : panes)
        framesBefore += pane->frames;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    runEventsFor(seconds * 1000);
    result.cpu = cpuSeconds() - cpuBefore;
    result.wall = timer.elapsed() / 1000.0;
    for (const auto &pane : panes)
        result.frames += pane->frames;
    result.frames -= framesBefore;
    result.rssPerStream = (rssMiB() - rssBefore) / streams;

    for (size_t i = 0; i < records.size(); ++i)
        core->stopRealPlay(records[i], viewerKey(panes[i].get()), kMainStream);
    for (DRV_DEV_INFO *record : records)
        core->logout(record);
    core->uninit();
    core.reset();
    SdkCore::setEventReceiver(nullptr);
    return result;
}

PhaseResult runPlainDecoding(int streams, int seconds)
{
    PhaseResult result;
    const auto video = devsim::TestVideo::get(640, 360);
    if (!video)
        return result;
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    std::atomic<bool> measuring{false};
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> frames{0};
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
            const auto &packets = video->packets();
            const auto period = std::chrono::microseconds(1000000 / video->fps());
            auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(s % 40);
            for (size_t i = 0; !stop; ++i) {
                const auto &p = packets[i % packets.size()];
                av_new_packet(packet, int(p.data.size()));
                std::memcpy(packet->data, p.data.data(), p.data.size());
                if (avcodec_send_packet(context, packet) == 0) {
                    while (avcodec_receive_frame(context, frame) == 0) {
                        touch(frame->data[0], frame->linesize[0], frame->height);
                        if (measuring)
                            frames.fetch_add(1, std::memory_order_relaxed);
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
    result.frames = frames;
    result.rssPerStream = (rssMiB() - rssBefore) / streams;
    stop = true;
    for (std::thread &t : threads)
        t.join();
    return result;
}

void print(const char *name, const PhaseResult &r, int streams)
{
    const double perFrameUs = r.frames ? r.cpu * 1e6 / double(r.frames) : 0;
    std::printf("%-16s cpu %7.2f s over %5.1f s (%5.1f%% of a core per stream), %8llu frames, %7.1f us/frame, "
                "rss %.2f MiB/stream\n",
                name, r.cpu, r.wall, r.wall > 0 ? 100.0 * r.cpu / r.wall / streams : 0.0,
                static_cast<unsigned long long>(r.frames), perFrameUs, r.rssPerStream);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int streams = 64;
    int seconds = 20;
    int rounds = 3;
    const int port = 18091;
    QString devsimPath;
    const QStringList args = app.arguments();
    benchutil::readCommonOptions(args, streams, seconds, devsimPath);
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds"))
            rounds = qBound(1, args[i + 1].toInt(), 20);
    }

    // The decoding-thread choice of the local settings (not stored).
    BasicConfig basic{};
    getSysConfig(CfgBasic, &basic);
    basic[BasicMultiThreadDecode] = args.contains(QStringLiteral("--multithread")) ? 1 : 0;
    setSysConfigNoSave(CfgBasic, &basic);
    int32_t multi = -1;
    getSysConfig(CfgMultiThread, &multi);
    std::printf("player decoding threads per port: %s\n", multi == 0 ? "one" : "several");

    QTemporaryDir dir;
    QProcess devsimProcess;
    if (!benchutil::startDevsim(devsimProcess, devsimPath, dir, streams, port))
        return 1;

    // The test video is encoded once before anything is measured.
    devsim::TestVideo::get(640, 360);

    // devsim stays up between rounds; it sends nothing while no stream is
    // open, so the plain phase runs on a quiet loopback.
    std::printf("%d streams of 640x360 at 25 fps, %d s measured each, %d rounds\n", streams, seconds, rounds);
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
        const PhaseResult sdk = runSdkCore(streams, seconds, port);
        const PhaseResult plain = runPlainDecoding(streams, seconds);
        std::printf("round %d\n", round);
        print("SdkCore", sdk, streams);
        print("plain libavcodec", plain, streams);
        const double sdkPerFrame = sdk.frames ? sdk.cpu / double(sdk.frames) : 0;
        const double plainPerFrame = plain.frames ? plain.cpu / double(plain.frames) : 0;
        if (plainPerFrame > 0 && sdkPerFrame > 0) {
            ratios.push_back(sdkPerFrame / plainPerFrame);
            std::printf("CPU ratio per frame (SdkCore / plain): %.3f\n", ratios.back());
        }
        std::fflush(stdout);
    }
    devsimProcess.terminate();
    devsimProcess.waitForFinished(10000);
    if (ratios.empty())
        return 1;
    std::sort(ratios.begin(), ratios.end());
    std::printf("median CPU ratio per frame over %zu rounds: %.3f (goal <= 1.15; lowest %.3f, highest %.3f)\n",
                ratios.size(), ratios[ratios.size() / 2], ratios.front(), ratios.back());
    return 0;
}
