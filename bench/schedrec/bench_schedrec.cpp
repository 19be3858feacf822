// Scheduled recording of N devsim cameras through the record manager,
// against a plain libavformat muxer writing the same packets.
//
// devsim runs as its own process (its encoding and sending are not counted)
// with N cameras on 127.0.1.x, main stream 640x360 at 25 fps with G.711
// audio. Three phases, each measuring this process's CPU time over the same
// wall time:
//   receive - every camera's stream is open for recording, but no scheme
//             runs, so the record manager drops each packet at once: the
//             cost of receiving alone;
//   record  - one all-day scheme records every camera to a temporary save
//             path: receiving, queueing, the recording threads, the record
//             writer, the minute index and the log lines;
//   plain   - one thread per camera hands the test loop's packets, paced at
//             25 fps, to a fragmented-MP4 libavformat muxer of its own.
// The ratio is (record - receive) / plain: what it costs the client to take
// received packets into files, against the bare muxer.
//
//   bench_schedrec [--streams 64] [--seconds 60] [--devsim PATH]

#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "pavolenevent.h"
#include "recordmanager.h"
#include "sdkcore.h"
#include "volumetable.h"

#include "benchsupport.h"

#include <dravik.h>
#include <tessaro.h>
#include <testvideo.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <QCoreApplication>
#include <QDirIterator>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using bench::cpuSeconds;
using bench::rssMiB;
using bench::runEventsFor;

// Counts the cameras that have logged in. main fills records before it starts the logins, then
// polls online while it runs the event loop.
class OnlineMarker : public QObject
{
public:
    std::vector<DRV_DEV_INFO *> records;
    std::atomic<int> online{0};

protected:
    void customEvent(QEvent *event) override
    {
        if (!PavolenEvent::isPavolenEvent(event))
            return;
        auto *e = static_cast<PavolenEvent *>(event);
        if (e->eventType() != PE_DeviceEvent)
            return;
        const auto message = e->takePayload<DeviceEventMsg>();
        if (!message || message->type != QX_EV_LOGGED_IN)
            return;
        for (DRV_DEV_INFO *record : records) {
            // The handle ties the event to its camera, so loginHandle must be set by the time the
            // event is handled. A record already marked online is not counted a second time.
            if (record->loginHandle == message->handle && record->online != 1) {
                record->online = 1;
                ++online;
            }
        }
    }
};

struct Phase
{
    double cpu = 0;
    double wall = 0;
    double rssPerStream = 0;
};

// waitFor receives milliseconds and decides what the main thread does meanwhile: the first two
// phases run Qt events, while the plain phase only sleeps because its work is in other threads.
template <typename Body>
Phase measure(int seconds, int streams, Body waitFor)
{
    Phase phase;
    const double rss = rssMiB();
    const double cpu = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    waitFor(seconds * 1000);
    phase.cpu = cpuSeconds() - cpu;
    // The measured time is used rather than the requested one, since waitFor may overrun.
    phase.wall = timer.elapsed() / 1000.0;
    phase.rssPerStream = (rssMiB() - rss) / streams;
    return phase;
}

// The video frames in the record files under folder.
quint64 framesInFiles(const QString &folder, int *files)
{
    // Reads every recorded file back frame by frame, so the count shows what really reached the
    // disk. It must run after recording has stopped.
    quint64 frames = 0;
    QDirIterator it(folder, {QStringLiteral("*.mp4")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray path = QFile::encodeName(it.next());
        uint8_t video[536];
        uint8_t audio[276];
        const int64_t handle = QX_Loc_OpenRecordFile(path.constData(), video, audio);
        // A file that cannot be opened is left out of both the frame count and the file count.
        if (handle <= 0)
            continue;
        ++*files;
        int32_t isVideo = 0, length = 0, key = 0;
        const uint8_t *data = nullptr;
        int64_t ts = 0, gap = 0;
        // Any result other than QX_OK ends the file, whether it is the end of the data or an
        // error.
        while (QX_Loc_ReadRecordFrame(handle, &isVideo, &data, &length, &ts, &gap, &key) == QX_OK)
            frames += isVideo ? 1 : 0;
        QX_Loc_CloseRecordFile(handle);
    }
    return frames;
}

// The parameter sets in front of the key frame's picture (Annex B).
QByteArray parameterSets(const std::vector<uint8_t> &key)
{
    // Looks for the start code 00 00 01 followed by a NAL unit of type 5, an IDR picture, and
    // returns everything in front of it. If a four-byte start code begins at offset 40, the match
    // is at 41 and the zero before it is dropped too, leaving 40 bytes. Without such a unit the
    // result is empty.
    for (size_t i = 0; i + 3 < key.size(); ++i) {
        if (key[i] == 0 && key[i + 1] == 0 && key[i + 2] == 1 && (key[i + 3] & 0x1f) == 5)
            return QByteArray(reinterpret_cast<const char *>(key.data()), int(i > 0 && key[i - 1] == 0 ? i - 1 : i));
    }
    return QByteArray();
}

// One camera's packets into a fragmented MP4 of its own, paced at 25 fps.
void plainMuxer(const QString &path, const std::atomic<bool> &stop, const std::atomic<bool> &measuring,
                std::atomic<quint64> &frames, int offsetMs)
{
    const auto video = devsim::TestVideo::get(640, 360);
    const auto tone = devsim::TestAudio::get(40);
    AVFormatContext *fmt = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&fmt, nullptr, "mov", name.constData()) < 0)
        return;
    AVStream *vs = avformat_new_stream(fmt, nullptr);
    vs->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    vs->codecpar->codec_id = AV_CODEC_ID_H264;
    vs->codecpar->width = video->width();
    vs->codecpar->height = video->height();
    const QByteArray sets = parameterSets(video->packets()[0].data);
    // This must come from FFmpeg's allocator, because avformat_free_context frees it along with
    // the stream. The extra zeroed bytes are the padding that FFmpeg's parsers may read past the
    // end.
    vs->codecpar->extradata = static_cast<uint8_t *>(av_mallocz(size_t(sets.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
    std::memcpy(vs->codecpar->extradata, sets.constData(), size_t(sets.size()));
    vs->codecpar->extradata_size = sets.size();
    // Only a request: avformat_write_header may pick another time base, which is why each packet
    // is rescaled to the stream's value before writing.
    vs->time_base = {1, 1000};
    AVStream *as = avformat_new_stream(fmt, nullptr);
    as->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    as->codecpar->codec_id = AV_CODEC_ID_PCM_ALAW;
    as->codecpar->sample_rate = devsim::TestAudio::kSampleRate;
    av_channel_layout_default(&as->codecpar->ch_layout, 1);
    as->time_base = {1, devsim::TestAudio::kSampleRate};
    AVDictionary *options = nullptr;
    // With these flags the muxer writes an index without samples first and then a fragment from
    // each key frame on, instead of collecting one index for the whole file until the trailer.
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    // The output must be open before the header can be written. avio_closep accepts a null
    // pointer, so the same cleanup serves both failures.
    if (avio_open(&fmt->pb, name.constData(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(fmt, &options) < 0) {
        av_dict_free(&options);
        avio_closep(&fmt->pb);
        avformat_free_context(fmt);
        return;
    }
    // avformat_write_header leaves the options it did not use in the dictionary, which still has
    // to be freed.
    av_dict_free(&options);
    AVPacket *packet = av_packet_alloc();
    const auto &packets = video->packets();
    const auto period = std::chrono::microseconds(1000000 / video->fps());
    auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(offsetMs);
    // The index keeps growing while the packets wrap around, so timestamps rise without a break
    // across passes of the loop.
    for (int64_t i = 0; !stop; ++i) {
        const auto &p = packets[size_t(i) % packets.size()];
        av_new_packet(packet, int(p.data.size()));
        std::memcpy(packet->data, p.data.data(), p.data.size());
        // 40 ms is one frame at 25 fps. Equal pts and dts suit a stream whose pictures are not
        // reordered.
        packet->pts = packet->dts = i * 40;
        packet->duration = 40;
        packet->flags = p.key ? AV_PKT_FLAG_KEY : 0;
        packet->stream_index = vs->index;
        av_packet_rescale_ts(packet, {1, 1000}, vs->time_base);
        // The call takes over the packet's data and leaves the packet blank, even on failure, so
        // it can be reused for the audio without an unref. Frames outside the measured window are
        // written but not counted.
        if (av_interleaved_write_frame(fmt, packet) == 0 && measuring)
            frames.fetch_add(1, std::memory_order_relaxed);
        const auto &a = tone->packets()[size_t(i) % tone->packets().size()];
        av_new_packet(packet, int(a.size()));
        std::memcpy(packet->data, a.data(), a.size());
        // G.711 uses one byte per sample, so the packet size is also its duration in samples: at
        // 8000 Hz a 40 ms packet has 320 bytes, and packet 3 starts at 960.
        packet->pts = packet->dts = i * int64_t(a.size());
        packet->duration = int64_t(a.size());
        packet->stream_index = as->index;
        av_packet_rescale_ts(packet, {1, devsim::TestAudio::kSampleRate}, as->time_base);
        av_interleaved_write_frame(fmt, packet);
        // Stepping from the previous deadline rather than from the current time keeps delays from
        // adding up. After a late turn the sleep returns at once until the thread has caught up.
        next += period;
        std::this_thread::sleep_until(next); // real-time pacing, as a device sends
    }
    av_packet_free(&packet);
    // Writes out what the muxer still holds, so it has to come before the file is closed.
    av_write_trailer(fmt);
    avio_closep(&fmt->pb);
    avformat_free_context(fmt);
}

// 19.2 s of CPU over 60 s is 32% of a core, which for 64 streams prints as 0.50% each.
void print(const char *name, const Phase &p, int streams)
{
    std::printf("%-8s cpu %7.2f s over %5.1f s (%5.2f%% of a core per stream), rss %+.2f MiB/stream\n", name, p.cpu,
                p.wall, p.wall > 0 ? 100.0 * p.cpu / p.wall / streams : 0.0, p.rssPerStream);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int streams = 64;
    int seconds = 60;
    const int port = 18091;
    QString devsimPath;
    const QStringList args = app.arguments();
    bench::readCommonOptions(args, streams, seconds, devsimPath);
    QTemporaryDir dir;
    auto devsimProcess = std::make_unique<bench::DevsimProcess>(devsimPath, streams, port, false);
    if (!devsimProcess->isStarted())
        return 1;
    devsim::TestVideo::get(640, 360);

    // The client's log lines, counted here (the dropped-packet lines).
    QUdpSocket logSocket;
    // Port 0 lets the system choose a free port, which is then passed on to the logger.
    logSocket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    // Asks for 8 MiB so that a burst of lines can wait while the main thread is busy; the system
    // may grant less.
    logSocket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8 << 20);
    setLogPort(logSocket.localPort());
    quint64 lostLines = 0;
    QObject::connect(&logSocket, &QUdpSocket::readyRead, [&] {
        // readyRead is not emitted again until waiting datagrams have been read, so each call has
        // to empty the socket.
        while (logSocket.hasPendingDatagrams()) {
            QByteArray line(int(logSocket.pendingDatagramSize()), '\0');
            logSocket.readDatagram(line.data(), line.size());
            lostLines += line.contains("lost frame") ? 1 : 0;
        }
    });

    cms_db_init(QFile::encodeName(dir.filePath(QStringLiteral(TESSARO_DB_FILE_NAME))).constData(), 1);
    const QString volume = dir.filePath(QStringLiteral("D"));
    QDir().mkpath(volume);
    VolumeTable table;
    // The scheme's storage path "D:/" refers to this volume, which places the recordings in the
    // temporary folder.
    table.setVolume(QLatin1Char('D'), volume);
    VolumeTable::instance() = table;
    installRecordManagerForSdk();

    OnlineMarker receiver;
    SdkCore::setEventReceiver(&receiver);
    QObject owner;
    auto core = std::make_unique<SdkCore>(&owner);
    g_sdkCore = core.get();
    core->init(0);
    if (args.contains(QStringLiteral("--quiet")))
        setLogLevel(2); // without the per-batch lines of level 3
    RecordManager *manager = RecordManager::fromSdk();
    manager->loadSchemes("bench");
    manager->addScheme(QStringLiteral("Bench"));
    RecordScheme scheme;
    // scheme is a local working copy: the loop below adds the cameras to it, and nothing reaches
    // the manager until updateScheme.
    manager->getScheme("Bench", &scheme);
    scheme.iStoragePathCount = 1;
    std::strcpy(scheme.storagePath[0], "D:/");
    scheme.iTimeFile = 60;
    for (int i = 0; i < streams; ++i) {
        auto *record = new DRV_DEV_INFO;
        record->reset();
        record->kind = DeviceKindIpc;
        setFieldText(record->devId, QStringLiteral("127.0.1.%1").arg(i + 1).toLatin1());
        // The number is padded to four digits, so the seventh camera becomes HXBENCH0007. The
        // scheme entry copies the same field, so both name the same device.
        setFieldText(record->serialId, QStringLiteral("HXBENCH%1").arg(i + 1, 4, 10, QLatin1Char('0')).toLatin1());
        record->devicePort = port;
        setFieldText(record->userName, "admin");
        setFieldText(record->password, "724063");
        core->registry()->addDevice(deviceKey(record), record);
        receiver.records.push_back(record);
        std::memcpy(scheme.devices[i].serialId, record->serialId, sizeof scheme.devices[i].serialId);
        scheme.devices[i].kind = DeviceKindIpc;
        scheme.iDevCount = i + 1;
    }
    manager->updateScheme(&scheme);
    for (DRV_DEV_INFO *record : receiver.records)
        core->login(record);
    QElapsedTimer wait;
    wait.start();
    // Gives up after 30 seconds and carries on with the cameras that are online. The per-stream
    // figures still divide by the full count, so the line printed next tells whether they are
    // meaningful.
    while (receiver.online < streams && wait.elapsed() < 30000)
        runEventsFor(50);
    std::printf("%d of %d cameras online; %d streams of 640x360 at 25 fps with G.711, %d s per phase\n",
                receiver.online.load(), streams, streams, seconds);

    for (DRV_DEV_INFO *record : receiver.records)
        core->startRecordStream(record, kMainStream);
    // Lets the streams start up before the clock does, so that opening them is not counted as
    // receiving.
    runEventsFor(3000);
    const Phase receive = measure(seconds, streams, runEventsFor);

    // Read before the schedule starts, because measure() takes its own first reading only after
    // the 3-second run-up, when much of the recording's memory may already be in use. The result
    // replaces rssPerStream below.
    const double rssBeforeRecording = rssMiB();
    manager->startRecordSchedule("Bench");
    runEventsFor(3000); // threads, headers, first key frames, writers
    // Drops lines from the start-up; the count is read after the 500 ms event run below, so lines
    // still on their way are included.
    lostLines = 0;
    Phase record = measure(seconds, streams, runEventsFor);
    // Memory of the recording itself: queues, spares, writers.
    record.rssPerStream = (rssMiB() - rssBeforeRecording) / streams;
    manager->stopRecordSchedule("Bench");
    runEventsFor(500);
    const quint64 lost = lostLines;
    for (DRV_DEV_INFO *r : receiver.records)
        core->logout(r);
    core->uninit();
    // The global is a plain pointer to the object that core owns, so it is cleared before the
    // object is destroyed.
    g_sdkCore = nullptr;
    core.reset();
    SdkCore::setEventReceiver(nullptr);
    int files = 0;
    const quint64 recorded = framesInFiles(volume, &files);

    std::atomic<bool> stop{false}, measuring{false};
    std::atomic<quint64> plainFrames{0};
    std::vector<std::thread> threads;
    for (int s = 0; s < streams; ++s) {
        // Spreads the start times over 0 to 39 ms, so the threads do not all wake together: thread
        // 45 starts 5 ms in.
        threads.emplace_back(plainMuxer, dir.filePath(QStringLiteral("plain-%1.mp4").arg(s)), std::cref(stop),
                             std::cref(measuring), std::ref(plainFrames), s % 40);
    }
    // Headers and the first fragments are written before measuring begins.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    measuring = true;
    const Phase plain = measure(seconds, streams, [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    stop = true;
    // The threads hold references to stop, measuring and plainFrames and write into the temporary
    // folder, so they must end before main does.
    for (std::thread &t : threads)
        t.join();

    print("receive", receive, streams);
    print("record", record, streams);
    print("plain", plain, streams);
    // The 3.5 is the 3 s run-up plus the 0.5 s after the stop. With 64 streams and 60 s, 101600
    // frames over 63.5 s print as 25.0.
    std::printf("recorded %llu video frames in %d files (%.1f per stream and second over the whole run), "
                "plain muxer %llu frames in the window\n",
                static_cast<unsigned long long>(recorded), files,
                double(recorded) / streams / (seconds + 3.5), static_cast<unsigned long long>(plainFrames.load()));
    std::printf("dropped-packet log lines while recording: %llu\n", static_cast<unsigned long long>(lost));
    // For example, 16 s recording, 10 s receiving and 5 s plain give (16 - 10) / 5 = 1.2. A plain
    // time of 0 gives 0 instead of a division by zero.
    const double ratio = plain.cpu > 0 ? (record.cpu - receive.cpu) / plain.cpu : 0;
    std::printf("CPU ratio (record - receive) / plain: %.3f (goal <= 1.3)\n", ratio);
    devsimProcess.reset();
    return 0;
}
