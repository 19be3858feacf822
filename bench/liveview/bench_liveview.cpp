// Live view under load: N panes in a square grid, each showing a camera's
// realistic sub-stream (640x360, 25 fps, near 512 kbit/s) through SdkCore,
// the player library and the renderer of the chosen mode, against plain
// libavcodec decoding of the same streams in the same run.
//
// devsim runs as its own process (its encoding and sending are not counted)
// with one camera per pane on 127.0.1.x. The panes are painted as the live
// grid paints them: update() on the GL surface under the panes every 40 ms
// (OpenGL); the software mode presents from the decode threads. Run it under
// an X server (Xvfb with Mesa: xvfb-run -s "-screen 0 1920x1080x24").
//
//   bench_liveview [--streams 64] [--seconds 60] [--mode opengl|software|both|opengl-panes]
//                  [--size 1920x1080] [--devsim PATH] [--rounds 1]
//   (rounds: each mode measured in that many slices of `seconds`, each
//   followed by a slice of plain decoding)
//   (opengl-panes: every OpenGL pane on a GL surface of its own, for comparison)
//   bench_liveview --micro     (the software renderer's cost per picture alone)
//   bench_liveview --glmicro   (one repaint of 64 OpenGL panes, no decoding)
//
// Reported per mode: pictures shown per second per pane (lowest, median),
// this process's CPU per pane (and per shown picture), resident memory per
// pane; then the plain decoding phase and the CPU ratio.

#include "benchsupport.h"
#include "d3drender.h"
#include "glsurface.h"
#include "openglrender.h"
#include "systemconfigstore.h"

#include <QApplication>
#include <QGridLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace bench;

namespace {

constexpr int kPort = 18094;
constexpr int kWarmUpMs = 5000;

// One pane of either kind, as the grid holds it.
struct Pane {
    QWidget *widget = nullptr;
    FrameSink *sink = nullptr;
    std::function<quint64()> drawn;
    std::function<void(bool)> setStop;
};

// Adds a slice's figures to `sum` (memory: the first slice's, before any
// plain decoding grew the heap).
void accumulate(Measurement &sum, const Measurement &slice)
{
    if (sum.wall == 0)
        sum.rssPerStream = slice.rssPerStream;
    sum.cpu += slice.cpu;
    sum.wall += slice.wall;
    if (slice.guiCpu >= 0)
        sum.guiCpu = std::max(0.0, sum.guiCpu) + slice.guiCpu;
    sum.frames.resize(std::max(sum.frames.size(), slice.frames.size()));
    for (size_t i = 0; i < slice.frames.size(); ++i)
        sum.frames[i] += slice.frames[i];
}

// `rounds` slices of `seconds` each; between two slices the streams stop
// and `between` runs (the plain decoding of the same round), then the
// streams open again and warm up.
Measurement runPanes(bool opengl, bool sharedSurface, int streams, int seconds, const QSize &windowSize, int rounds,
                     const std::function<void()> &between)
{
    Measurement result;
    OnlineCounter receiver;
    SdkCore::setEventReceiver(&receiver);
    QObject owner;
    auto core = std::make_unique<SdkCore>(&owner);
    core->init(0);
    const std::vector<DRV_DEV_INFO *> records = loginCameras(core.get(), receiver, streams, kPort);

    const double rssBefore = rssMiB();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_liveview"));
    auto *grid = new QGridLayout(&window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    const int side = int(std::ceil(std::sqrt(double(streams))));
    // As the live grid does: one GL surface under all OpenGL panes.
    GlSurface *surface = nullptr;
    if (opengl && sharedSurface) {
        surface = new GlSurface(&window);
        surface->resize(windowSize);
    }
    std::vector<Pane> panes;
    for (int i = 0; i < streams; ++i) {
        Pane pane;
        if (opengl) {
            auto *r = new OpenglRender(&window);
            r->m_paneIndex = i;
            if (surface)
                r->setSharedSurface(surface);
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
    const auto startStreams = [&] {
        for (size_t i = 0; i < panes.size(); ++i) {
            panes[i].setStop(false);
            core->startRealPlay(records[i], viewerKey(panes[i].sink), kSubStream);
        }
    };
    const auto stopStreams = [&] {
        for (size_t i = 0; i < records.size(); ++i) {
            core->stopRealPlay(records[i], viewerKey(panes[i].sink), kSubStream);
            panes[i].setStop(true);
        }
    };
    startStreams();
    // The grid's pacing: the shared surface, or every pane on its own.
    QTimer pacer;
    if (opengl) {
        QObject::connect(&pacer, &QTimer::timeout, [&panes, surface] {
            if (surface) {
                surface->update();
                return;
            }
            for (Pane &p : panes)
                p.widget->update();
        });
        pacer.start(40);
    }
    runEventsFor(kWarmUpMs);

    for (int round = 0; round < rounds; ++round) {
        if (round > 0) {
            stopStreams();
            runEventsFor(500);
            between();
            startStreams();
            runEventsFor(3000);
        }
        Measurement slice;
        std::vector<quint64> before;
        for (Pane &p : panes)
            before.push_back(p.drawn());
        const double cpuBefore = cpuSeconds(), guiBefore = threadCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        runEventsFor(seconds * 1000);
        slice.cpu = cpuSeconds() - cpuBefore;
        slice.guiCpu = threadCpuSeconds() - guiBefore;
        slice.wall = timer.elapsed() / 1000.0;
        for (size_t i = 0; i < panes.size(); ++i)
            slice.frames.push_back(panes[i].drawn() - before[i]);
        slice.rssPerStream = (rssMiB() - rssBefore) / streams;
        accumulate(result, slice);
    }

    pacer.stop();
    stopStreams();
    for (DRV_DEV_INFO *record : records)
        core->logout(record);
    core->uninit();
    core.reset();
    SdkCore::setEventReceiver(nullptr);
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

// What one repaint of the whole OpenGL grid costs, without decoding: every
// pane gets a new picture and the window repaints as fast as it can (upload,
// draw, composition and the swap to the X server), with the panes on one
// shared surface or each on its own; then the shared surface with stopped
// panes (no upload, no YUV shading: what clearing and composing cost).
void runGlMicro(const QSize &windowSize)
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
    for (int run : {0, 1, 2}) {
        const bool shared = run != 1;
        const bool playing = run != 2;
        QWidget window;
        auto *grid = new QGridLayout(&window);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(1);
        GlSurface *surface = shared ? new GlSurface(&window) : nullptr;
        if (surface)
            surface->resize(windowSize);
        std::vector<OpenglRender *> panes;
        for (int i = 0; i < 64; ++i) {
            auto *r = new OpenglRender(&window);
            if (surface)
                r->setSharedSurface(surface);
            grid->addWidget(r, i / 8, i % 8);
            panes.push_back(r);
        }
        window.resize(windowSize);
        window.show();
        runEventsFor(1000);
        for (OpenglRender *r : panes)
            r->setStop(!playing);
        int swaps = 0;
        if (surface)
            QObject::connect(surface, &QOpenGLWidget::frameSwapped, [&swaps] { ++swaps; });
        const int n = 100;
        QElapsedTimer timer;
        timer.start();
        const double before = cpuSeconds();
        for (int i = 0; i < n; ++i) {
            const quint64 drawn = panes.back()->framesDrawn();
            const int swapped = swaps;
            for (OpenglRender *r : panes) {
                r->pushYuvFrame(&frame, 1);
                if (!surface)
                    r->update();
            }
            if (surface)
                surface->update();
            while (playing ? panes.back()->framesDrawn() == drawn : swaps == swapped)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const char *names[] = {"one shared GL surface", "a GL surface per pane", "shared surface, panes stopped"};
        std::printf("%s: %.1f ms per repaint of 64 panes, %.1f ms of CPU\n", names[run], timer.elapsed() / double(n),
                    (cpuSeconds() - before) * 1000 / n);
        std::fflush(stdout);
    }
}

void print(const char *name, const Measurement &r, int streams)
{
    std::vector<double> fps;
    for (uint64_t n : r.frames)
        fps.push_back(r.wall > 0 ? double(n) / r.wall : 0.0);
    std::sort(fps.begin(), fps.end());
    const double lowest = fps.empty() ? 0 : fps.front();
    const double median = fps.empty() ? 0 : fps[fps.size() / 2];
    const uint64_t frames = r.totalFrames();
    std::printf("%-18s fps per pane: lowest %5.1f, median %5.1f | cpu %6.1f%% of a core per pane, %6.1f us per "
                "picture | %5.2f MiB resident memory per pane\n",
                name, lowest, median, r.wall > 0 ? 100.0 * r.cpu / r.wall / streams : 0.0,
                frames ? r.cpu * 1e6 / double(frames) : 0.0, r.rssPerStream);
    if (r.guiCpu >= 0 && r.wall > 0)
        std::printf("%-18s GUI thread %.1f%% of a core, %.1f us per picture\n", "", 100.0 * r.guiCpu / r.wall,
                    frames ? r.guiCpu * 1e6 / double(frames) : 0.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    int streams = 64;
    int seconds = 60;
    int rounds = 1;
    QString mode = QStringLiteral("both");
    QSize windowSize(1920, 1080);
    QString devsimPath = QCoreApplication::applicationDirPath() + QStringLiteral("/devsim");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--streams"))
            streams = qBound(1, args[i + 1].toInt(), 250);
        else if (args[i] == QLatin1String("--seconds"))
            seconds = qBound(1, args[i + 1].toInt(), 3600);
        else if (args[i] == QLatin1String("--rounds"))
            rounds = qBound(1, args[i + 1].toInt(), 100);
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
    if (args.contains(QStringLiteral("--glmicro"))) {
        runGlMicro(windowSize);
        return 0;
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

    const DevsimProcess simulator(devsimPath, streams, kPort, true);
    if (!simulator.isStarted())
        return 1;
    // Encoded before anything is measured.
    const auto video = devsim::TestVideo::get(devsim::TestVideo::kRealisticSubWidth,
                                              devsim::TestVideo::kRealisticSubHeight, devsim::TestVideo::Codec::H264,
                                              devsim::TestVideo::kRealisticSubKbps);
    std::printf("%d panes of a %dx%d sub-stream at 25 fps, %.0f kbit/s, %d s measured\n", streams,
                video->width(), video->height(), double(video->measuredBitRate()) / 1000.0, seconds);

    // With rounds, every mode's slices alternate with slices of plain
    // decoding, so a machine whose speed drifts affects both alike.
    Measurement plain;
    const auto decodeSlice = [&] { accumulate(plain, decodePlainly(*video, streams, seconds, nullptr)); };
    const auto run = [&](bool opengl, bool shared) {
        return runPanes(opengl, shared, streams, seconds, windowSize, rounds, decodeSlice);
    };
    std::vector<std::pair<QString, Measurement>> results;
    if (mode == QLatin1String("opengl") || mode == QLatin1String("both"))
        results.emplace_back(QStringLiteral("OpenGL"), run(true, true));
    if (mode == QLatin1String("opengl-panes"))
        results.emplace_back(QStringLiteral("OpenGL per pane"), run(true, false));
    if (mode == QLatin1String("software") || mode == QLatin1String("both"))
        results.emplace_back(QStringLiteral("software"), run(false, false));
    decodeSlice();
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
