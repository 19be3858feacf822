// Live view under load: N panes in a square grid, each showing a camera's
// realistic sub-stream (640x360, 25 fps, near 512 kbit/s) through SdkCore,
// the player library and the renderer of the chosen mode, against plain
// libavcodec decoding of the same streams in the same run.
//
// devsim runs as its own process (its encoding and sending are not counted)
// with one camera per pane on 127.0.1.x. The panes are painted as the live
// grid paints them: update() on every pane every 40 ms (OpenGL); the
// software mode presents from the decode threads. Run it under an X server
// (Xvfb with Mesa: xvfb-run -s "-screen 0 1920x1080x24").
//
//   bench_liveview [--streams 64] [--seconds 60] [--mode opengl|software|both] [--size 1920x1080]
//                  [--devsim PATH]
//   bench_liveview --micro     (the software renderer's cost per picture alone)
//
// Reported per mode: pictures shown per second per pane (lowest, median),
// this process's CPU per pane (and per shown picture), resident memory per
// pane; then the plain decoding phase and the CPU ratio.

#include "d3drender.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "openglrender.h"
#include "pavolenevent.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <testvideo.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kPort = 18094;
constexpr int kWarmUpMs = 5000;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double rssMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class OnlineCounter : public QObject
{
public:
    int online = 0;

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

QByteArray scenarioJson(int streams)
{
    QByteArray json = "{\"realisticVideo\": true, \"devices\": [";
    for (int i = 0; i < streams; ++i) {
        if (i)
            json += ",";
        json += QStringLiteral("{\"id\": \"p-%1\", \"kind\": \"camera\", \"address\": \"127.0.1.%1\", \"port\": %2,"
                               " \"accounts\": [{\"user\": \"admin\", \"password\": \"724063\"}],"
                               " \"serial\": \"HXPANE%3\", \"name\": \"Pane %1\", \"model\": \"HX-IPC-C2\","
                               " \"capabilities\": \"stream_on_hrx\", \"funcCodes\": \"1\"}")
                    .arg(i + 1)
                    .arg(kPort)
                    .arg(i + 1, 4, 10, QLatin1Char('0'))
                    .toLatin1();
    }
    json += "], \"platform\": {\"enabled\": false}, \"discovery\": {\"enabled\": false}}";
    return json;
}

struct Result {
    double cpu = 0;
    double wall = 0;
    std::vector<double> fps; // per pane
    double rssPerPane = 0;
    double rssTotal = 0;
    uint64_t frames = 0;
};

// One pane of either kind, as the grid holds it.
struct Pane {
    QWidget *widget = nullptr;
    FrameSink *sink = nullptr;
    std::function<quint64()> drawn;
    std::function<void(bool)> setStop;
};

Result runPanes(bool opengl, int streams, int seconds, const QSize &windowSize)
{
    Result result;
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
        record->devicePort = kPort;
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
    std::fprintf(stderr, "%d of %d cameras online\n", receiver.online, streams);

    const double rssBefore = rssMiB();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_liveview"));
    auto *grid = new QGridLayout(&window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    const int side = int(std::ceil(std::sqrt(double(streams))));
    std::vector<Pane> panes;
    for (int i = 0; i < streams; ++i) {
        Pane pane;
        if (opengl) {
            auto *r = new OpenglRender(&window);
            r->m_paneIndex = i;
            pane = {r, r, [r] { return r->framesDrawn(); }, [r](bool stop) { r->setStop(stop); }};
        } else {
            auto *r = new D3DRender(&window);
            r->m_paneIndex = i;
            pane = {r, r, [r] { return r->framesDrawn(); }, [r](bool stop) { r->setStop(stop); }};
        }
        grid->addWidget(pane.widget, i / side, i % side);
        panes.push_back(pane);
    }
    window.resize(windowSize);
    window.show();
    runEventsFor(1000);
    for (size_t i = 0; i < panes.size(); ++i) {
        panes[i].setStop(false);
        core->startRealPlay(records[i], viewerKey(panes[i].sink), kSubStream);
    }
    // The grid's pacing.
    QTimer pacer;
    if (opengl) {
        QObject::connect(&pacer, &QTimer::timeout, [&panes] {
            for (Pane &p : panes)
                p.widget->update();
        });
        pacer.start(40);
    }
    runEventsFor(kWarmUpMs);

    std::vector<quint64> before;
    for (Pane &p : panes)
        before.push_back(p.drawn());
    const double cpuBefore = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    runEventsFor(seconds * 1000);
    result.cpu = cpuSeconds() - cpuBefore;
    result.wall = timer.elapsed() / 1000.0;
    for (size_t i = 0; i < panes.size(); ++i) {
        const quint64 n = panes[i].drawn() - before[i];
        result.frames += n;
        result.fps.push_back(double(n) / result.wall);
    }
    result.rssTotal = rssMiB();
    result.rssPerPane = (result.rssTotal - rssBefore) / streams;

    pacer.stop();
    for (size_t i = 0; i < records.size(); ++i) {
        core->stopRealPlay(records[i], viewerKey(panes[i].sink), kSubStream);
        panes[i].setStop(true);
    }
    for (DRV_DEV_INFO *record : records)
        core->logout(record);
    core->uninit();
    core.reset();
    SdkCore::setEventReceiver(nullptr);
    return result;
}

Result runPlainDecoding(int streams, int seconds)
{
    Result result;
    const auto video = devsim::TestVideo::get(devsim::TestVideo::kRealisticSubWidth,
                                              devsim::TestVideo::kRealisticSubHeight, devsim::TestVideo::Codec::H264,
                                              devsim::TestVideo::kRealisticSubKbps);
    if (!video)
        return result;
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
            const auto &packets = video->packets();
            const auto period = std::chrono::microseconds(1000000 / video->fps());
            auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(s % 40);
            for (size_t i = 0; !stop; ++i) {
                const auto &p = packets[i % packets.size()];
                av_new_packet(packet, int(p.data.size()));
                std::memcpy(packet->data, p.data.data(), p.data.size());
                if (avcodec_send_packet(context, packet) == 0) {
                    while (avcodec_receive_frame(context, frame) == 0) {
                        if (measuring)
                            frames[size_t(s)].fetch_add(1, std::memory_order_relaxed);
                    }
                }
                av_packet_unref(packet);
                next += period;
                std::this_thread::sleep_until(next);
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
    for (auto &n : frames) {
        result.frames += n;
        result.fps.push_back(double(n) / result.wall);
    }
    result.rssTotal = rssMiB();
    result.rssPerPane = (result.rssTotal - rssBefore) / streams;
    stop = true;
    for (std::thread &t : threads)
        t.join();
    return result;
}

// The software renderer's own cost per picture, on this thread: one pane of
// grid size (240x135) drawing a 640x360 picture, no decoding.
void runMicro()
{
    const int w = devsim::TestVideo::kRealisticSubWidth, h = devsim::TestVideo::kRealisticSubHeight;
    std::vector<uint8_t> y(size_t(w) * h), u(size_t(w / 2) * (h / 2)), v(u.size());
    devsim::TestVideo::paintTextured(3, w, h, y.data(), u.data(), v.data());
    YuvFrame frame{};
    frame.width = w;
    frame.height = h;
    frame.kind = LM_FRAME_YUV420;
    frame.lineSize[0] = w;
    frame.lineSize[1] = frame.lineSize[2] = w / 2;
    frame.data[0] = y.data();
    frame.data[1] = u.data();
    frame.data[2] = v.data();
    for (int mode : {3, 4}) {
        D3DRender pane;
        pane.resize(240, 135);
        pane.show();
        runEventsFor(300);
        pane.m_aspectMode = mode;
        pane.setStop(false);
        const int n = 2000;
        const double before = cpuSeconds();
        for (int i = 0; i < n; ++i)
            pane.DisplayYuvBuffer(&frame, 1, nullptr);
        std::printf("software renderer, aspect mode %d: %.1f us of CPU per picture\n", mode,
                    (cpuSeconds() - before) * 1e6 / n);
        pane.setStop(true);
    }
}

void print(const char *name, Result r, int streams)
{
    std::sort(r.fps.begin(), r.fps.end());
    const double lowest = r.fps.empty() ? 0 : r.fps.front();
    const double median = r.fps.empty() ? 0 : r.fps[r.fps.size() / 2];
    std::printf("%-18s fps per pane: lowest %5.1f, median %5.1f | cpu %6.1f%% of a core per pane, %6.1f us per "
                "picture | rss %7.1f MiB (%5.2f MiB per pane added)\n",
                name, lowest, median, r.wall > 0 ? 100.0 * r.cpu / r.wall / streams : 0.0,
                r.frames ? r.cpu * 1e6 / double(r.frames) : 0.0, r.rssTotal, r.rssPerPane);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    int streams = 64;
    int seconds = 60;
    QString mode = QStringLiteral("both");
    QSize windowSize(1920, 1080);
    QString devsimPath = QCoreApplication::applicationDirPath() + QStringLiteral("/devsim");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--streams"))
            streams = qBound(1, args[i + 1].toInt(), 250);
        else if (args[i] == QLatin1String("--seconds"))
            seconds = qBound(1, args[i + 1].toInt(), 3600);
        else if (args[i] == QLatin1String("--mode"))
            mode = args[i + 1];
        else if (args[i] == QLatin1String("--devsim"))
            devsimPath = args[i + 1];
        else if (args[i] == QLatin1String("--size")) {
            const QStringList wh = args[i + 1].split(QLatin1Char('x'));
            if (wh.size() == 2)
                windowSize = QSize(qBound(64, wh[0].toInt(), 7680), qBound(64, wh[1].toInt(), 4320));
        }
    }
    if (args.contains(QStringLiteral("--micro"))) {
        runMicro();
        return 0;
    }
    // One decoding thread per port, as the plain decoders use.
    BasicConfig basic{};
    getSysConfig(CfgBasic, &basic);
    basic[BasicMultiThreadDecode] = 0;
    setSysConfigNoSave(CfgBasic, &basic);

    QTemporaryDir dir;
    const QString scenarioPath = dir.filePath(QStringLiteral("panes.json"));
    QFile scenario(scenarioPath);
    if (!scenario.open(QIODevice::WriteOnly) || scenario.write(scenarioJson(streams)) < 0)
        return 1;
    scenario.close();
    QProcess devsimProcess;
    devsimProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    devsimProcess.start(devsimPath, {QStringLiteral("--scenario"), scenarioPath});
    QByteArray banner;
    QElapsedTimer wait;
    wait.start();
    while (!banner.contains("devsim: serving") && wait.elapsed() < 120000
           && devsimProcess.state() != QProcess::NotRunning) {
        devsimProcess.waitForReadyRead(500);
        banner += devsimProcess.readAllStandardOutput();
    }
    if (!banner.contains("devsim: serving")) {
        std::fprintf(stderr, "devsim did not start (%s)\n", qPrintable(devsimPath));
        return 1;
    }
    // Encoded before anything is measured.
    const auto video = devsim::TestVideo::get(devsim::TestVideo::kRealisticSubWidth,
                                              devsim::TestVideo::kRealisticSubHeight, devsim::TestVideo::Codec::H264,
                                              devsim::TestVideo::kRealisticSubKbps);
    std::printf("%d panes of a %dx%d sub-stream at 25 fps, %.0f kbit/s, %d s measured\n", streams,
                video->width(), video->height(), double(video->measuredBitRate()) / 1000.0, seconds);

    std::vector<std::pair<QString, Result>> results;
    if (mode == QLatin1String("opengl") || mode == QLatin1String("both"))
        results.emplace_back(QStringLiteral("OpenGL"), runPanes(true, streams, seconds, windowSize));
    if (mode == QLatin1String("software") || mode == QLatin1String("both"))
        results.emplace_back(QStringLiteral("software"), runPanes(false, streams, seconds, windowSize));
    const Result plain = runPlainDecoding(streams, seconds);
    devsimProcess.terminate();
    devsimProcess.waitForFinished(10000);

    for (const auto &r : results)
        print(qPrintable(r.first), r.second, streams);
    print("plain libavcodec", plain, streams);
    const double plainCpu = plain.wall > 0 ? plain.cpu / plain.wall : 0;
    for (const auto &r : results) {
        const double cpu = r.second.wall > 0 ? r.second.cpu / r.second.wall : 0;
        if (plainCpu > 0)
            std::printf("CPU ratio %s / plain decoding: %.2f\n", qPrintable(r.first), cpu / plainCpu);
    }
    return 0;
}
