// Shared by the record-file tests: the test loop as a stream header and
// frames, a writer driven through the library's calls, a reader that decodes
// what it reads, and FFmpeg's own demuxer as an outside judge.
#pragma once

#include "dravik.h"
#include "lumeno.h"
#include "testvideo.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include <sys/resource.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace rectest {

// A disk that takes no file beyond `bytes` while it lives: the process's
// file-size limit, which fails a write as a full disk does (EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        m_ok = getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        struct rlimit room = m_before;
        room.rlim_cur = rlim_t(bytes);
        m_ok = m_ok && setrlimit(RLIMIT_FSIZE, &room) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return m_ok; }
    void lift()
    {
        if (m_ok)
            setrlimit(RLIMIT_FSIZE, &m_before);
        m_ok = false;
    }

private:
    struct rlimit m_before {};
    bool m_ok = false;
};

inline QX_StreamHeader header(const devsim::TestVideo &v, bool audio)
{
    QX_StreamHeader h{};
    h.hasVideo = 1;
    v.fillVideoBlock(reinterpret_cast<StreamVideoBlock *>(&h.video));
    if (audio) {
        h.hasAudio = 1;
        devsim::TestAudio::get(40)->fillAudioBlock(reinterpret_cast<StreamAudioBlock *>(&h.audio));
    }
    return h;
}

// Names the files "f0", "f1", ... and remembers them.
struct Names {
    std::mutex mutex;
    QStringList given;
    static int callback(int64_t, char *buffer, int32_t size, void *user)
    {
        auto *self = static_cast<Names *>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        const QByteArray name = "f" + QByteArray::number(self->given.size());
        qstrncpy(buffer, name.constData(), uint(size));
        self->given << QString::fromLatin1(name);
        return 0;
    }
};

// Feeds `frames` pictures of the loop (stream time starting at startMs, no
// pacing) into a writer; audio every 40 ms when asked. Returns false on a
// refused frame.
inline bool feedFrames(int64_t writer, const devsim::TestVideo &v, int frames, bool audio, double startMs = 1000.0,
                       int firstFrame = 0)
{
    const auto &packets = v.packets();
    const auto tone = devsim::TestAudio::get(40);
    for (int i = 0; i < frames; ++i) {
        const auto &p = packets[size_t((firstFrame + i) % int(packets.size()))];
        const double t = startMs + i * 1000.0 / v.fps();
        if (QX_Loc_InputRecordStream(writer, p.data.data(), int32_t(p.data.size()), 1, p.key ? 1 : 0, t) != QX_OK)
            return false;
        if (audio) {
            const auto &a = tone->packets()[size_t(i) % tone->packets().size()];
            if (QX_Loc_InputRecordStream(writer, a.data(), int32_t(a.size()), 0, 0, t) != QX_OK)
                return false;
        }
    }
    return true;
}

// `seconds` of the loop, as feedFrames.
inline bool feed(int64_t writer, const devsim::TestVideo &v, int seconds, bool audio, double startMs = 1000.0,
                 int firstFrame = 0)
{
    return feedFrames(writer, v, seconds * v.fps(), audio, startMs, firstFrame);
}

struct ReadResult {
    int video = 0;
    int audio = 0;
    int keys = 0;
    int decoded = 0;
    bool firstIsKey = false;
    bool counterMatches = true;   // the picture's counter follows the frames read
    bool timesRise = true;
    int64_t firstMs = -1;
    int64_t lastVideoMs = -1;
    int end = 0;                  // the read call's last result
    QX_VideoBlock videoBlock{};
    QX_AudioBlock audioBlock{};
};

// Opens a file through the library and reads it to its end; with the loop's
// frame count, decodes the video with libavcodec and reads the counter
// painted in each picture.
inline ReadResult readAll(const QString &path, int loopFrames = 0)
{
    ReadResult r;
    const QByteArray p = path.toLocal8Bit();
    const int64_t h = QX_Loc_OpenRecordFile(p.constData(), reinterpret_cast<uint8_t *>(&r.videoBlock),
                                            reinterpret_cast<uint8_t *>(&r.audioBlock));
    if (h <= 0) {
        r.end = -1;
        return r;
    }
    const bool hevc = QByteArray(r.videoBlock.codec) == "H265";
    const AVCodec *codec = avcodec_find_decoder(hevc ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264);
    AVCodecContext *ctx = loopFrames > 0 ? avcodec_alloc_context3(codec) : nullptr;
    if (ctx && avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
    }
    AVPacket *pkt = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    int expected = -1;
    int64_t last = -1;
    for (;;) {
        int32_t isVideo = 0, length = 0, key = 0;
        const uint8_t *data = nullptr;
        int64_t ts = 0, gap = 0;
        const int rc = QX_Loc_ReadRecordFrame(h, &isVideo, &data, &length, &ts, &gap, &key);
        if (rc != QX_OK) {
            r.end = rc;
            break;
        }
        if (r.firstMs < 0)
            r.firstMs = ts;
        if (!isVideo) {
            ++r.audio;
            continue;
        }
        if (r.video == 0)
            r.firstIsKey = key != 0;
        ++r.video;
        r.keys += key ? 1 : 0;
        if (ts <= last)
            r.timesRise = false;
        last = ts;
        r.lastVideoMs = ts;
        if (!ctx)
            continue;
        av_new_packet(pkt, length);
        std::memcpy(pkt->data, data, size_t(length));
        if (avcodec_send_packet(ctx, pkt) == 0) {
            while (avcodec_receive_frame(ctx, frame) == 0) {
                const int counter = devsim::TestVideo::readCounter(frame->data[0], frame->linesize[0],
                                                                   frame->width, frame->height);
                if (expected >= 0 && counter != expected)
                    r.counterMatches = false;
                expected = (counter + 1) % loopFrames;
                ++r.decoded;
            }
        }
        av_packet_unref(pkt);
    }
    if (ctx && avcodec_send_packet(ctx, nullptr) == 0) {
        while (avcodec_receive_frame(ctx, frame) == 0)
            ++r.decoded;
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    QX_Loc_CloseRecordFile(h);
    return r;
}

// What FFmpeg's own demuxer (ffprobe's reader) sees in a file.
struct Probe {
    bool opened = false;
    AVCodecID video = AV_CODEC_ID_NONE;
    AVCodecID audio = AV_CODEC_ID_NONE;
    int width = 0, height = 0;
    double seconds = 0;        // the frames' span: the end of the last video frame
    double formatSeconds = 0;  // the length ffprobe's format shows (from the header when it has one)
    int videoPackets = 0;
    // Every track's time stamps rise (what "ffmpeg -v error" checks).
    bool timesRise = true;
    int64_t longestVideoStepMs = 0;
    // Errors FFmpeg logged while reading the file ("partial file", "Invalid
    // NAL unit size", ...).
    int errors = 0;
};

inline std::atomic<int> &ffmpegErrors()
{
    static std::atomic<int> count{0};
    return count;
}

inline Probe probe(const QString &path)
{
    Probe p;
    av_log_set_callback([](void *, int level, const char *, va_list) {
        if (level <= AV_LOG_ERROR)
            ++ffmpegErrors();
    });
    const int errorsBefore = ffmpegErrors().load();
    AVFormatContext *fmt = nullptr;
    const QByteArray name = path.toLocal8Bit();
    if (avformat_open_input(&fmt, name.constData(), nullptr, nullptr) < 0)
        return p;
    if (avformat_find_stream_info(fmt, nullptr) >= 0) {
        p.opened = true;
        if (fmt->duration != AV_NOPTS_VALUE)
            p.formatSeconds = double(fmt->duration) / AV_TIME_BASE;
        int videoIndex = -1;
        for (unsigned i = 0; i < fmt->nb_streams; ++i) {
            const AVCodecParameters *cp = fmt->streams[i]->codecpar;
            if (cp->codec_type == AVMEDIA_TYPE_VIDEO) {
                p.video = cp->codec_id;
                p.width = cp->width;
                p.height = cp->height;
                videoIndex = int(i);
            } else if (cp->codec_type == AVMEDIA_TYPE_AUDIO) {
                p.audio = cp->codec_id;
            }
        }
        // The video is decoded too, as "ffmpeg -i F -f null -" does.
        AVCodecContext *decoder = nullptr;
        if (videoIndex >= 0) {
            decoder = avcodec_alloc_context3(avcodec_find_decoder(p.video));
            if (decoder && (avcodec_parameters_to_context(decoder, fmt->streams[videoIndex]->codecpar) < 0 ||
                            avcodec_open2(decoder, nullptr, nullptr) < 0))
                avcodec_free_context(&decoder);
        }
        AVFrame *picture = av_frame_alloc();
        const auto drain = [&] {
            while (decoder && avcodec_receive_frame(decoder, picture) == 0)
                av_frame_unref(picture);
        };
        AVPacket *pkt = av_packet_alloc();
        int64_t lastEnd = 0;
        std::vector<int64_t> lastDts(fmt->nb_streams, AV_NOPTS_VALUE);
        while (av_read_frame(fmt, pkt) >= 0) {
            int64_t &last = lastDts[size_t(pkt->stream_index)];
            if (last != AV_NOPTS_VALUE && pkt->dts <= last)
                p.timesRise = false;
            if (pkt->stream_index == videoIndex) {
                ++p.videoPackets;
                const AVRational tb = fmt->streams[videoIndex]->time_base;
                lastEnd = std::max(lastEnd, av_rescale_q(pkt->pts + pkt->duration, tb, AVRational{1, 1000}));
                if (last != AV_NOPTS_VALUE)
                    p.longestVideoStepMs =
                        std::max(p.longestVideoStepMs, av_rescale_q(pkt->dts - last, tb, AVRational{1, 1000}));
                if (decoder && avcodec_send_packet(decoder, pkt) == 0)
                    drain();
            }
            last = pkt->dts;
            av_packet_unref(pkt);
        }
        av_packet_free(&pkt);
        if (decoder && avcodec_send_packet(decoder, nullptr) == 0)
            drain();
        av_frame_free(&picture);
        avcodec_free_context(&decoder);
        p.seconds = lastEnd / 1000.0;
    }
    avformat_close_input(&fmt);
    p.errors = ffmpegErrors().load() - errorsBefore;
    return p;
}

// The length GStreamer's discoverer reports (it trusts the file's header);
// -1 when it reports none, -2 when gst-discoverer-1.0 is not installed
// (scripts/setup installs it).
inline double gstSeconds(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-discoverer-1.0"));
    if (tool.isEmpty())
        return -2;
    QProcess proc;
    proc.start(tool, {path});
    if (!proc.waitForFinished(60000))
        return -1;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Duration: (\\d+):(\\d+):(\\d+\\.\\d+)"))
                                          .match(QString::fromUtf8(proc.readAllStandardOutput()));
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toDouble();
}

}  // namespace rectest
