// devsim's side of the live-stream benchmark: starts the devsim program with
// the benchmark scenario, opens N live main streams (640x360, 25 fps) with a
// client that only counts bytes and frames, and reports after D seconds how
// much CPU devsim spent, in all and per stream.
//
//   bench_devsim_streams [--streams 64] [--seconds 60] [--devsim PATH]
#include "devsim.h"
#include "dravik_wire.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace wire = dravik::wire;

namespace {

// Reads the scenario to list what can be streamed, starts devsim on the same file and opens the
// streams round robin over that list. The socket handlers decode the frames and update each
// stream's counters on the main thread's event loop, so the counters need no locks, but they
// advance only while events are processed. Main takes the counters and both processes' CPU times
// before and after a timed run and prints the differences. The exit code is 0 only when all
// requested streams are running at the end.
struct Target
{
    QString address;
    quint16 port;
    int code;
    int channel;
};

// One connection and its counters. It lives on the heap because the socket's handlers keep a plain
// pointer to it, which must stay valid when the vector of streams grows.
struct Stream
{
    std::unique_ptr<QTcpSocket> socket;
    // Keeps the bytes of an incomplete frame until a later read brings the rest, so each
    // connection needs its own.
    wire::StreamDecoder decoder;
    quint64 bytes = 0;
    quint64 videoFrames = 0;
    quint64 audioFrames = 0;
    bool header = false;
    // Starts non-zero so that a stream still without a reply does not count as running; only a
    // decoded StreamReply changes it.
    int result = 1;
};

// utime + stime of a process in seconds, from /proc.
double processCpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The process name stands in parentheses and may hold spaces or parentheses itself, so the
    // fields are split only after the last one.
    const int close = stat.lastIndexOf(')');
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // Fields after the name start at field 3 (state); utime is field 14.
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    // The kernel counts in clock ticks: 250 ticks at 100 per second are 2.5 s.
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double selfCpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption streamsOption(QStringLiteral("streams"), QStringLiteral("Live streams."), QStringLiteral("N"), QStringLiteral("64"));
    QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Duration."), QStringLiteral("S"), QStringLiteral("60"));
    QCommandLineOption devsimOption(QStringLiteral("devsim"), QStringLiteral("devsim program."), QStringLiteral("PATH"),
                                    QCoreApplication::applicationDirPath() + QStringLiteral("/devsim"));
    parser.addOptions({streamsOption, secondsOption, devsimOption});
    parser.process(app);
    const int streamCount = qBound(1, parser.value(streamsOption).toInt(), 1024);
    const int seconds = qBound(1, parser.value(secondsOption).toInt(), 3600);

    devsim::Scenario scenario;
    QString error;
    if (!devsim::Scenario::fromFile(QStringLiteral(BENCH_SCENARIO), &scenario, &error)) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(error));
        return 1;
    }
    QList<Target> targets;
    for (const devsim::DeviceSpec &d : scenario.devices) {
        if (d.kind == devsim::DeviceKind::Nvr) {
            // Each NVR channel becomes a target of its own with its number in the low bits of the
            // code, so channel 3 gives 0x20003, while the separate channel stays -1.
            for (int ch = 0; ch < d.channels.size(); ++ch)
                targets.append({d.address, d.effectivePort(), 0x20000 | ch, -1});
        } else {
            // For cameras the code stays 0; the lens number goes into the channel when dualLens is
            // set, otherwise -1.
            for (int lens = 0; lens < d.streamChannelCount(); ++lens)
                targets.append({d.address, d.effectivePort(), 0, d.dualLens ? lens : -1});
        }
    }

    QProcess devsimProcess;
    devsimProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child gets the same scenario file as the target list above, so the addresses and ports
    // agree.
    devsimProcess.start(parser.value(devsimOption), {QStringLiteral("--scenario"), QStringLiteral(BENCH_SCENARIO)});
    if (!devsimProcess.waitForStarted(10000)) {
        std::fprintf(stderr, "bench: cannot start %s\n", qPrintable(parser.value(devsimOption)));
        return 1;
    }
    // devsim prints its served endpoints once it listens.
    QByteArray out;
    QElapsedTimer wait;
    wait.start();
    // The output is collected because the banner may arrive split over several reads. The state is
    // checked after reading, so an early exit ends the wait without losing what was printed.
    while (!out.contains("devsim: serving") && wait.elapsed() < 60000) {
        devsimProcess.waitForReadyRead(1000);
        out += devsimProcess.readAllStandardOutput();
        if (devsimProcess.state() != QProcess::Running)
            break;
    }
    if (!out.contains("devsim: serving")) {
        std::fprintf(stderr, "bench: devsim did not come up\n");
        return 1;
    }
    const qint64 pid = devsimProcess.processId();

    std::vector<std::unique_ptr<Stream>> streams;
    for (int i = 0; i < streamCount; ++i) {
        // With 21 targets, stream 21 opens target 0 again, so several streams may share one
        // source.
        const Target &t = targets.at(i % targets.size());
        auto s = std::make_unique<Stream>();
        s->socket = std::make_unique<QTcpSocket>();
        Stream *raw = s.get();
        // The request can be sent only once connected. The target is captured as a copy, since the
        // handler runs after this loop iteration has ended.
        QObject::connect(raw->socket.get(), &QTcpSocket::connected, [raw, t] {
            wire::StreamOpen open;
            open.user = "admin";
            open.password = "bench";
            open.target = ("hrx://" + t.address).toStdString();
            open.streamCode = t.code;
            open.channel = t.channel;
            const auto frame = wire::encodeFrame(1, open);
            raw->socket->write(reinterpret_cast<const char *>(frame.data()), qint64(frame.size()));
        });
        QObject::connect(raw->socket.get(), &QTcpSocket::readyRead, [raw] {
            const QByteArray data = raw->socket->readAll();
            raw->bytes += quint64(data.size());
            raw->decoder.append(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
            wire::FrameView f;
            // One read can hold several frames or only part of one, so complete frames are taken
            // until the decoder has none left.
            while (raw->decoder.next(f)) {
                switch (wire::MsgType(f.header.type)) {
                case wire::MsgType::StreamReply: {
                    wire::StreamReply r;
                    if (wire::decodeFrame(f, r))
                        raw->result = r.result;
                    break;
                }
                case wire::MsgType::StreamHeader:
                    raw->header = true;
                    break;
                case wire::MsgType::Media:
                    // Only the media type byte is looked at: a byte counter.
                    if (f.length > 0 && f.payload[0] == 0)
                        ++raw->videoFrames;
                    else
                        ++raw->audioFrames;
                    break;
                default:
                    break;
                }
            }
        });
        raw->socket->connectToHost(t.address, t.port);
        streams.push_back(std::move(s));
    }

    // Measure from the moment every stream runs.
    QElapsedTimer startWait;
    // Running means that a stream header has arrived and the reply was 0. If some streams are
    // still missing after 30 s, the measurement goes ahead anyway and the exit code reports the
    // shortfall.
    startWait.start();
    while (startWait.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        int running = 0;
        for (const auto &s : streams)
            running += (s->header && s->result == 0) ? 1 : 0;
        if (running == streamCount)
            break;
    }
    // The totals so far are subtracted later, which keeps the traffic of the connection phase out
    // of the rates.
    quint64 bytes0 = 0, frames0 = 0;
    for (const auto &s : streams) {
        bytes0 += s->bytes;
        frames0 += s->videoFrames;
    }
    const double devsimCpu0 = processCpuSeconds(pid);
    const double selfCpu0 = selfCpuSeconds();
    QElapsedTimer run;
    run.start();
    // The handlers keep receiving inside exec() until this timer ends it; sleeping instead would
    // leave the sockets unread.
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    app.exec();
    const double elapsed = double(run.elapsed()) / 1000.0;
    // Taken before the streams are closed and devsim is terminated, so the shutdown costs nothing
    // here and the process still has its entry in /proc.
    const double devsimCpu = processCpuSeconds(pid) - devsimCpu0;
    const double selfCpu = selfCpuSeconds() - selfCpu0;

    quint64 bytes = 0, frames = 0;
    int running = 0;
    for (const auto &s : streams) {
        bytes += s->bytes;
        frames += s->videoFrames;
        running += (s->header && s->result == 0) ? 1 : 0;
    }
    bytes -= bytes0;
    frames -= frames0;
    streams.clear();
    devsimProcess.terminate();
    devsimProcess.waitForFinished(10000);

    std::printf("streams running        %d of %d (640x360, 25 fps, G.711 audio)\n", running, streamCount);
    std::printf("measured               %.1f s\n", elapsed);
    std::printf("video frames received  %llu (%.1f fps per stream)\n", static_cast<unsigned long long>(frames),
                double(frames) / elapsed / qMax(1, running));
    std::printf("bytes received         %.1f MB/s\n", double(bytes) / elapsed / 1e6);
    // 30 s of CPU in a 60 s run are 50 % of a core, or 0.781 % for each of 64 streams. Dividing by
    // at least 1 keeps the figure finite when no stream runs.
    std::printf("devsim CPU             %.1f %% of one core, %.3f %% per stream\n",
                100.0 * devsimCpu / elapsed, 100.0 * devsimCpu / elapsed / qMax(1, running));
    std::printf("bench client CPU       %.1f %% of one core (byte counter)\n", 100.0 * selfCpu / elapsed);
    return running == streamCount ? 0 : 2;
}
