/*
 * Writes and reads fragmented MP4 and QuickTime record files. Writer::create() makes and locks a
 * new file; writeVideo() and writeAudio() then feed a FragmentFile for H.264 or the libavformat
 * muxer for H.265, and close() completes it. Reading uses its own box parser: the movie box gives
 * the tracks, each moof gives samples, and Reader::open() joins them into one list over which
 * read(), seekMs() and skipToKeyFrame() move a position. durationMs() and readExtent() use the
 * same parser without media data. A cut file counts up to its last intact fragment.
 */
#include "recordfile.h"

#include "library.h"
#include "recordfragments.h"
#include "recordheader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace dravik::recordfile {

namespace {

// These limits bound what a file's own size fields can make the parser allocate or loop over: 16u
// << 20 is 16777216 bytes, for a box as for a sample, and 1u << 20 is 1048576 samples in a run.
constexpr size_t kMaxBoxRead = 16u << 20;     // moov / moof bytes read at most
constexpr uint32_t kMaxSampleSize = 16u << 20;
constexpr uint32_t kMaxSamplesPerRun = 1u << 20;
// Tracks beyond this number are passed over, while boxes nested deeper than kMaxDepth make the
// whole movie box malformed.
constexpr size_t kMaxTracks = 8;
constexpr int kMaxDepth = 8;

// The codec field may fill its array without a terminator, so the length is bounded by the array.
std::string codecName(const char *p, size_t n)
{
    return std::string(p, strnlen(p, n));
}

// ---------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------

// The parameter-set NAL units of an Annex B access unit, with start codes.
std::vector<uint8_t> parameterSets(const uint8_t *data, size_t size, bool hevc)
{
    std::vector<uint8_t> out;
    forEachNal(data, size, [&](const uint8_t *nal, size_t n) {
        // The type sits in the first byte of the unit: in H.264 its low five bits, so 0x67 gives 7
        // (SPS) and 0x68 gives 8 (PPS); in H.265 the six bits above the lowest, so 0x40 gives 32
        // (VPS), 0x42 gives 33 (SPS) and 0x44 gives 34 (PPS).
        const int type = hevc ? (nal[0] >> 1) & 0x3f : nal[0] & 0x1f;
        if (hevc ? (type >= 32 && type <= 34) : (type == 7 || type == 8)) {
            static const uint8_t sc[4] = {0, 0, 0, 1};
            out.insert(out.end(), sc, sc + 4);
            out.insert(out.end(), nal, nal + n);
        }
    });
    return out;
}

// Creates a new file at `path` or, when that name is taken, at the first
// free "<stem>-N<extension>", and sets `path` to the name it took. A file
// that already exists is never opened: a recording that starts again in the
// second the last one started, or after the clock went back, keeps both.
int createNewFile(std::string &path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot counts as the start of the extension only after the last slash: /rec/a.mp4 is retried
    // as /rec/a-1.mp4, while /rec.d/a has no extension and becomes /rec.d/a-1.
    const size_t cut = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : path.size();
    const std::string stem = path.substr(0, cut), extension = path.substr(cut);
    for (int i = 0; i < 1000; ++i) {
        const std::string name = i == 0 ? path : stem + "-" + std::to_string(i) + extension;
        // O_EXCL makes the test for the name and its creation one step, so two recordings that
        // start together cannot end up with the same file.
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Held while the file is written (and let go by the system when
            // the process dies): the mending of cut files leaves it alone.
            ::flock(fd, LOCK_EX | LOCK_NB);
            path = name;
            return fd;
        }
        // Only a taken name is worth another try; any other error ends the search with errno left
        // for the caller.
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// The bytes libavformat writes at the head of a fragmented file (ftyp,
// moov) for the streams of fmt; empty on failure. Runs the muxer into
// memory and shuts it down again.
std::vector<uint8_t> fileHeader(AVFormatContext *fmt)
{
    std::vector<uint8_t> out;
    if (avio_open_dyn_buf(&fmt->pb) < 0)
        return out;
    AVDictionary *options = nullptr;
    // With empty_moov the muxer writes a movie box without samples right away, so ftyp and moov
    // are complete once the header call returns.
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    const bool written = avformat_write_header(fmt, &options) >= 0;
    av_dict_free(&options);
    if (written) {
        avio_flush(fmt->pb);
        uint8_t *bytes = nullptr;
        const int size = avio_get_dyn_buf(fmt->pb, &bytes);
        if (size > 0)
            out.assign(bytes, bytes + size);
        av_write_trailer(fmt);  // frees the muxer's state; what it writes is dropped
    }
    uint8_t *rest = nullptr;
    avio_close_dyn_buf(fmt->pb, &rest);
    av_free(rest);
    // The buffer is gone, so the pointer must not stay: ~Impl() and close() would otherwise close
    // it again.
    fmt->pb = nullptr;
    return out;
}

// Sets the durations in the header of the file open as fd.
bool writeHeaderDurations(int fd, const std::vector<TrackEnd> &ends)
{
    // The movie box stands behind ftyp near the start, so 64 KiB are read; when findMovieBox()
    // finds none in them, nothing is written and the result is false.
    std::vector<uint8_t> head(64 * 1024);
    const ssize_t n = ::pread(fd, head.data(), head.size(), 0);
    size_t moov = 0, moovSize = 0;
    if (n <= 0 || !findMovieBox(head.data(), size_t(n), &moov, &moovSize))
        return false;
    return writeDurationFields(fd, moov, durationFields(head.data() + moov, moovSize, ends));
}

}  // namespace

// The names must match exactly. Anything else counts as no audio: the file then gets no audio
// track, and writeAudio() drops what it is given.
AudioKind audioKind(const QX_StreamHeader &h)
{
    if (!h.hasAudio)
        return AudioKind::None;
    const std::string c = codecName(h.audio.codec, sizeof h.audio.codec);
    if (c == "G711A")
        return AudioKind::G711A;
    if (c == "G711U")
        return AudioKind::G711U;
    if (c == "PCM")
        return AudioKind::Pcm;
    return AudioKind::None;
}

bool videoSupported(const QX_StreamHeader &h)
{
    const std::string c = codecName(h.video.codec, sizeof h.video.codec);
    return h.hasVideo && (c == "H264" || c == "H265");
}

// Serves both ways of writing. For H.264 `fragments` does the work, and fmt is kept only for its
// streams and time bases; for H.265 the muxer in fmt writes the file, and the counters below tell
// what has reached it whole.
struct Writer::Impl {
    AVFormatContext *fmt = nullptr;
    AVStream *video = nullptr;
    AVStream *audio = nullptr;
    AVPacket *packet = nullptr;
    // The time given to the last video frame, after it was made to rise; -1 before the first one.
    int64_t lastVideoMs = -1;
    // The length assumed for the newest frame, whose successor is not known yet: 40 ms until the
    // header's frame rate or two frames give a better value.
    int64_t videoGapMs = 40;
    // The last tick the audio written so far covers, in the audio track's time base; the next
    // packet must start after it.
    int64_t lastAudioTs = -1;
    int audioBytesPerSample = 1;
    bool headerWritten = false;
    // H.265: the end of the last whole fragment, the fragments written, and
    // errno (or EIO) of a failed write, after which nothing is written.
    int64_t wholeEnd = 0;
    uint32_t whole = 0;
    int keys = 0;
    int error = 0;
    int lockFd = -1;  // the created file's descriptor, holding its lock
    // H.264: the fragments are ours (recordfragments.h); H.265 goes through
    // the muxer.
    std::unique_ptr<FragmentFile> fragments;

    // Also cleans up after a create() that failed halfway. close() resets what it releases, so
    // nothing is released twice; in the H.264 way fmt is still there after the first close().
    ~Impl()
    {
        if (lockFd >= 0)
            ::close(lockFd);
        av_packet_free(&packet);
        if (fmt) {
            if (fmt->pb)
                avio_closep(&fmt->pb);
            avformat_free_context(fmt);
        }
    }

    bool write(AVStream *st, const uint8_t *data, size_t size, int64_t ts, int64_t duration, bool key)
    {
        av_packet_unref(packet);
        // Not reference-counted: the muxer copies what it keeps into the
        // fragment it builds, so the caller's bytes are not copied first.
        packet->data = const_cast<uint8_t *>(data);
        packet->size = int(size);
        packet->stream_index = st->index;
        // Decode and display time are the same, so frames must be handed over in the order in
        // which they are shown.
        packet->pts = packet->dts = ts;
        packet->duration = duration;
        packet->flags = key ? AV_PKT_FLAG_KEY : 0;
        return av_write_frame(fmt, packet) >= 0;
    }
};

Writer::Writer(std::string path) : m_path(std::move(path)), m_impl(std::make_unique<Impl>()) {}

// The result of close() is lost here; a caller that must know whether the file was completed calls
// close() itself first.
Writer::~Writer()
{
    close();
}

std::unique_ptr<Writer> Writer::create(const std::string &path, const QX_StreamHeader &h, const uint8_t *keyFrame,
                                       size_t keySize, std::string *error, int *fileError)
{
    // Stays 0 when the stream is at fault and gets an errno value when the file is, so the caller
    // can tell the two apart.
    if (fileError)
        *fileError = 0;
    auto fail = [&](const std::string &why) {
        if (error)
            *error = why;
        return std::unique_ptr<Writer>();
    };
    if (!videoSupported(h))
        return fail("the stream has no H.264 or H.265 video");
    const bool hevc = codecName(h.video.codec, sizeof h.video.codec) == "H265";
    const AudioKind audio = audioKind(h);

    std::unique_ptr<Writer> w(new Writer(path));
    Impl &d = *w->m_impl;
    // G.711 and PCM have no sample entry in the MP4 brand; the QuickTime brand
    // of the same box layout keeps them as they are.
    const char *format = audio == AudioKind::None ? "mp4" : "mov";
    if (avformat_alloc_output_context2(&d.fmt, nullptr, format, path.c_str()) < 0 || !d.fmt)
        return fail("no muxer");
    d.packet = av_packet_alloc();

    std::vector<uint8_t> extra;
    // The length comes from the stream header, so it is held within the array before it is used.
    // The header's parameter sets are preferred; those of the key frame are used only when the
    // header has none.
    const int headerExtra = std::clamp(h.video.extraDataLength, 0, int(sizeof h.video.extraData));
    if (headerExtra > 0)
        extra = parameterSets(h.video.extraData, size_t(headerExtra), hevc);
    if (extra.empty() && keyFrame)
        extra = parameterSets(keyFrame, keySize, hevc);
    if (extra.empty())
        return fail("no parameter sets in the header or the key frame");
    if (!hevc) {
        // avcC instead of Annex B: the muxer writes it as it is.
        extra = avcConfig(extra);
        if (extra.empty())
            return fail("no usable parameter sets");
    }

    d.video = avformat_new_stream(d.fmt, nullptr);
    if (!d.video)
        return fail("no stream");
    AVCodecParameters *vp = d.video->codecpar;
    vp->codec_type = AVMEDIA_TYPE_VIDEO;
    vp->codec_id = hevc ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264;
    vp->width = std::max(0, h.video.width);
    vp->height = std::max(0, h.video.height);
    // libavformat frees this block with the stream, so it must come from its own allocator. The
    // zeroed padding is needed because libavcodec's readers may read past the end of the data.
    vp->extradata = static_cast<uint8_t *>(av_mallocz(extra.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!vp->extradata)
        return fail("out of memory");
    std::memcpy(vp->extradata, extra.data(), extra.size());
    vp->extradata_size = int(extra.size());
    // Milliseconds to begin with, but avformat_write_header() may choose another time base. That
    // is why each time is later converted to the stream's current one instead of being passed on
    // as it is.
    d.video->time_base = AVRational{1, 1000};
    // Rates outside 1 to 240 are ignored and the 40 ms gap stays. A rate of 25 gives 40 ms, and 30
    // gives 33.
    if (h.video.frameRate > 0 && h.video.frameRate <= 240) {
        d.video->avg_frame_rate = AVRational{h.video.frameRate, 1};
        d.videoGapMs = 1000 / h.video.frameRate;
    }
    if (hevc)
        vp->codec_tag = MKTAG('h', 'v', 'c', '1');  // the tag players expect

    if (audio != AudioKind::None) {
        // A rate the header leaves out or gives out of range becomes 8000, and the channels are
        // held to one or two.
        const int rate = h.audio.sampleRate > 0 && h.audio.sampleRate <= 192000 ? h.audio.sampleRate : 8000;
        const int channels = std::clamp(h.audio.channels, 1, 2);
        d.audio = avformat_new_stream(d.fmt, nullptr);
        if (!d.audio)
            return fail("no stream");
        AVCodecParameters *ap = d.audio->codecpar;
        ap->codec_type = AVMEDIA_TYPE_AUDIO;
        ap->codec_id = audio == AudioKind::G711A   ? AV_CODEC_ID_PCM_ALAW
                       : audio == AudioKind::G711U ? AV_CODEC_ID_PCM_MULAW
                                                   : AV_CODEC_ID_PCM_S16LE;
        ap->sample_rate = rate;
        av_channel_layout_default(&ap->ch_layout, channels);
        // The bytes of one sample across all channels: 1 for G.711 mono, 4 for PCM stereo.
        // writeAudio() divides by it, so it must not be 0.
        d.audioBytesPerSample = (audio == AudioKind::Pcm ? 2 : 1) * channels;
        ap->bits_per_coded_sample = audio == AudioKind::Pcm ? 16 : 8;
        ap->block_align = d.audioBytesPerSample;
        // One tick is one sample, so a packet's length in ticks is simply its number of samples.
        d.audio->time_base = AVRational{1, rate};
    }

    std::vector<uint8_t> header;
    if (!hevc) {
        // Made before the file exists: when the muxer refuses the stream, nothing has been created
        // that would need removing.
        header = fileHeader(d.fmt);
        if (header.empty())
            return fail("cannot write the file header");
    }
    // May change m_path to a free name, so the file is not necessarily at `path`.
    const int fd = createNewFile(w->m_path);
    if (fd < 0) {
        if (fileError)
            *fileError = errno;
        return fail(std::string("cannot create the file: ") + std::strerror(errno));
    }
    // From here on the file is ours: one that gets no header is removed, so
    // that a failed start leaves no empty file behind.
    auto failRemoving = [&](const std::string &why) {
        // Taken before the writer is destroyed, as closing files can change errno.
        if (fileError)
            *fileError = errno != 0 ? errno : EIO;
        // Copied out, because w.reset() destroys the writer and its m_path with it.
        const std::string taken = w->m_path;
        w.reset();
        ::unlink(taken.c_str());
        return fail(why);
    };
    if (!hevc) {
        // The descriptor goes to the FragmentFile; lockFd stays -1 in this way, so close() and
        // ~Impl() leave it alone.
        d.fragments = std::make_unique<FragmentFile>();
        if (!d.fragments->open(fd, header)) {
            errno = d.fragments->failure();
            return failRemoving(std::string("cannot write the file header: ") + std::strerror(errno));
        }
        d.headerWritten = true;
        return w;
    }
    // The muxer opens the file by name: the one just created, still empty.
    d.lockFd = fd;
    if (avio_open(&d.fmt->pb, w->m_path.c_str(), AVIO_FLAG_WRITE) < 0)
        return failRemoving("cannot open the file");
    // A fragment per key frame, each written out whole as soon as it is
    // complete: a file cut at any point reads to its last whole fragment.
    d.fmt->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    const int r = avformat_write_header(d.fmt, &options);
    av_dict_free(&options);
    if (r < 0)
        return failRemoving("cannot write the file header");
    d.headerWritten = true;
    // The end of the header counts as the first whole position: if the very first fragment fails,
    // close() cuts the file back to its header.
    d.wholeEnd = avio_tell(d.fmt->pb);
    return w;
}

bool Writer::writeVideo(const uint8_t *data, size_t size, bool key, int64_t ms, bool kept)
{
    Impl &d = *m_impl;
    if (!d.headerWritten || !data || size == 0)
        return false;
    // Times must rise strictly within a track.
    if (ms <= d.lastVideoMs)
        ms = d.lastVideoMs + 1;
    // A jump of 10 seconds or more is a pause, not a frame length, and leaves the gap as it was:
    // after times 1000, 1040 and 20000 it is still 40. The gap also serves as the duration of the
    // frame being written, since its real one is unknown until the next frame.
    if (d.lastVideoMs >= 0 && ms - d.lastVideoMs < 10000)
        d.videoGapMs = ms - d.lastVideoMs;
    d.lastVideoMs = ms;
    const AVRational msBase{1, 1000};
    if (d.fragments)
        return d.fragments->addVideo(data, size, key, av_rescale_q(ms, msBase, d.video->time_base), kept);
    if (d.error)
        return false;
    if (!d.write(d.video, data, size, av_rescale_q(ms, msBase, d.video->time_base),
                 av_rescale_q(d.videoGapMs, msBase, d.video->time_base), key)) {
        // The output's own error gives the errno value; when the muxer failed for another reason,
        // EIO stands in, so that d.error is never 0 after a failure.
        d.error = d.fmt->pb->error < 0 ? AVUNERROR(d.fmt->pb->error) : EIO;
        return false;
    }
    // A key frame makes the muxer write out the fragment before it.
    if (key && d.keys++ > 0) {
        // The first key frame only opens a fragment. At the second, keys was already 1, the
        // fragment before it has been written out, and the position is that fragment's end.
        d.wholeEnd = avio_tell(d.fmt->pb);
        ++d.whole;
    }
    return true;
}

bool Writer::writeAudio(const uint8_t *data, size_t size, int64_t ms, bool kept)
{
    Impl &d = *m_impl;
    if (!d.headerWritten || !d.audio || !data || size == 0)
        return true;  // a file without an audio track ignores audio
    // Bytes that do not make up a whole sample are dropped: 321 bytes of mono PCM give 160
    // samples, and 320 bytes are written.
    const int64_t samples = int64_t(size) / d.audioBytesPerSample;
    if (samples <= 0)
        return true;
    int64_t ts = av_rescale_q(ms, AVRational{1, 1000}, d.audio->time_base);
    // A packet that would overlap the one before is moved up to follow it. At 8000 Hz, 320 samples
    // at 1000 ms cover ticks 8000 to 8319; a next packet at 1039 ms would start at 8312 and is
    // moved to 8320. One that comes late keeps its time, which leaves a gap.
    if (ts <= d.lastAudioTs)
        ts = d.lastAudioTs + 1;
    d.lastAudioTs = ts + samples - 1;
    if (d.fragments) {
        d.fragments->addAudio(data, size_t(samples * d.audioBytesPerSample), ts, samples, kept);
        return true;
    }
    if (d.error)
        return false;
    if (!d.write(d.audio, data, size_t(samples * d.audioBytesPerSample), ts, samples, true)) {
        d.error = d.fmt->pb->error < 0 ? AVUNERROR(d.fmt->pb->error) : EIO;
        return false;
    }
    return true;
}

// Ends the file and may be called again, as the destructor does: headerWritten is then false, so
// nothing more is written. Later calls of writeVideo() are refused for the same reason.
bool Writer::close()
{
    Impl &d = *m_impl;
    if (d.fragments) {
        const bool ok = d.fragments->close(av_rescale_q(d.videoGapMs, AVRational{1, 1000}, d.video->time_base));
        // The count and the error are copied out before the FragmentFile goes, so that fragments()
        // and failure() can still answer after closing.
        d.whole = d.fragments->fragments();
        d.error = d.fragments->failure();
        d.fragments.reset();
        d.headerWritten = false;
        return ok;
    }
    if (!d.fmt)
        return d.error == 0;
    bool ok = d.error == 0;
    const bool written = d.headerWritten;
    if (written && ok) {
        ok = av_write_trailer(d.fmt) >= 0;
        // The trailer writes out the fragment still being built, which no later key frame would
        // have completed.
        if (ok && d.keys > 0)
            ++d.whole;
        else if (!ok)
            d.error = d.fmt->pb && d.fmt->pb->error < 0 ? AVUNERROR(d.fmt->pb->error) : EIO;
    }
    // Closing writes out what is still buffered, so its failure counts too. It stands before `&&
    // ok` so that the file is closed even after an earlier error.
    if (d.fmt->pb)
        ok = avio_closep(&d.fmt->pb) >= 0 && ok;
    std::vector<TrackEnd> ends;
    // Worked out while the streams still exist, as their time bases are needed. The track ids
    // follow the order in which create() made the streams: video is 1, audio is 2. The video ends
    // one gap after its last frame, the audio with its last sample.
    if (d.lastVideoMs >= 0)
        ends.push_back({1, av_rescale_q(d.lastVideoMs + d.videoGapMs, AVRational{1, 1000}, d.video->time_base)});
    if (d.audio && d.lastAudioTs >= 0)
        ends.push_back({2, d.lastAudioTs + 1});
    avformat_free_context(d.fmt);
    d.fmt = nullptr;
    d.headerWritten = false;
    // Cut back to the last whole fragment: what the muxer got out of the
    // one that failed would read as a damaged file. A file closed whole
    // gets its length in its header.
    if (written && d.error != 0 && ::truncate(m_path.c_str(), off_t(d.wholeEnd)) != 0)
        ok = false;
    else if (written && ok && d.keys > 0)
        ok = writeHeaderDurations(d.lockFd, ends);
    // Released only now: with the lock held, the mending of cut files leaves this one alone while
    // it is truncated or gets its durations.
    if (d.lockFd >= 0)
        ::close(d.lockFd);
    d.lockFd = -1;
    return ok;
}

uint32_t Writer::fragments() const
{
    return m_impl->fragments ? m_impl->fragments->fragments() : m_impl->whole;
}

int Writer::failure() const
{
    // An errno value or 0. For H.264 it is filled by close(), so before that it does not show an
    // error of the FragmentFile.
    return m_impl->error;
}

// ---------------------------------------------------------------------
// Reading: a box parser that checks every size against what it holds
// ---------------------------------------------------------------------

struct FileSource {
    int fd = -1;
    uint64_t size = 0;
    // Counts the bytes read successfully, for Reader::bytesRead() and durationMs().
    uint64_t bytes = 0;

    ~FileSource()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool open(const std::string &path)
    {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        // Taken once: a file that grows while it is read is treated as ending here.
        size = uint64_t(st.st_size);
        return true;
    }
    bool readAt(uint64_t offset, size_t n, uint8_t *out)
    {
        // Compared by subtraction, as offset + n could wrap around for an offset taken from a
        // damaged file.
        if (offset > size || n > size - offset)
            return false;
        size_t done = 0;
        // pread() may deliver less than was asked for. A result of 0 means that the file has
        // become shorter since it was opened, and counts as a failure.
        while (done < n) {
            const ssize_t r = pread(fd, out + done, n - done, off_t(offset + done));
            if (r <= 0)
                return false;
            done += size_t(r);
        }
        bytes += n;
        return true;
    }
};

namespace {

// Big-endian reads over a checked byte range.
struct Cursor {
    const uint8_t *p;
    size_t n;
    size_t pos = 0;
    // Once a read runs past the end this stays false and further reads give 0, so a parser can
    // read several fields in a row and check once. pos never exceeds n, which keeps n - pos from
    // wrapping.
    bool ok = true;

    Cursor(const uint8_t *data, size_t size) : p(data), n(size) {}
    bool has(size_t k) const { return ok && k <= n - pos; }
    uint64_t be(int bytes)
    {
        if (!has(size_t(bytes))) {
            ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | p[pos++];
        return v;
    }
    uint32_t u32() { return uint32_t(be(4)); }
    uint16_t u16() { return uint16_t(be(2)); }
    uint8_t u8() { return uint8_t(be(1)); }
    void skip(size_t k)
    {
        if (!has(k))
            ok = false;
        else
            pos += k;
    }
};

struct Box {
    uint32_t type = 0;
    uint64_t offset = 0;      // of the box in its container
    size_t headerSize = 0;
    uint64_t size = 0;        // whole box
};

// Next box inside [pos, end) of a buffer.
bool nextBox(const uint8_t *data, size_t end, size_t pos, Box &b)
{
    // The first test protects the second: with end below 8, end - 8 would wrap to a huge number.
    if (end < 8 || pos > end - 8)
        return false;
    Cursor c(data + pos, end - pos);
    uint64_t size = c.u32();
    b.type = c.u32();
    b.headerSize = 8;
    // A size of 1 means that the real size follows in 64 bits, which makes the header 16 bytes
    // long; a size of 0 means that the box reaches to the end of its container.
    if (size == 1) {
        size = c.be(8);
        b.headerSize = 16;
    } else if (size == 0) {
        size = end - pos;
    }
    // A box smaller than its own header is refused, as the walk in forEachBox() would otherwise
    // stand still or go astray.
    if (!c.ok || size < b.headerSize || size > end - pos)
        return false;
    b.offset = pos;
    b.size = size;
    return true;
}

constexpr uint32_t fourcc(const char (&s)[5])
{
    // The characters make one big-endian number, as Cursor::u32() reads them: "moov" is
    // 0x6d6f6f76. Being constexpr, it can label the cases of a switch.
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
           uint32_t(uint8_t(s[3]));
}

// Calls fn(box) for each box in [begin, end) of a buffer; false on a
// malformed box.
template <class F>
bool forEachBox(const uint8_t *data, size_t begin, size_t end, F &&fn)
{
    // A false from fn ends the walk and becomes the result, so fn returns true for boxes it does
    // not care about. One to seven bytes left over at the end count as malformed.
    size_t pos = begin;
    while (pos < end) {
        Box b;
        if (!nextBox(data, end, pos, b))
            return false;
        if (!fn(b))
            return false;
        pos += size_t(b.size);
    }
    return true;
}

}  // namespace

// Describes one track of the movie box. parseContainer() also uses it to carry a trex box, with
// only the id and the three defaults filled in.
struct Reader::Track {
    uint32_t id = 0;
    uint32_t handler = 0;
    uint32_t timescale = 0;
    uint32_t entry = 0;      // sample entry type
    int width = 0, height = 0, channels = 0, sampleBits = 0, sampleRate = 0;
    // The number of bytes, 1 to 4, of the length that stands before each NAL unit in a sample.
    int nalLength = 4;
    std::vector<uint8_t> parameterSets;  // Annex B
    uint32_t defDuration = 0, defSize = 0, defFlags = 0;
    bool video() const { return handler == fourcc("vide"); }
    bool audio() const { return handler == fourcc("soun"); }
};

namespace {

using Track = Reader::Track;
using Sample = Reader::Sample;

void appendNal(std::vector<uint8_t> &out, const uint8_t *p, size_t n)
{
    static const uint8_t sc[4] = {0, 0, 0, 1};
    out.insert(out.end(), sc, sc + 4);
    out.insert(out.end(), p, p + n);
}

// Skips version, profile, compatibility and level; the low two bits of the next byte plus one are
// the length size, so 0xff gives 4. The first pass reads the SPS units, whose count is in the low
// five bits (0xe1 means 1), the second the PPS units with a whole byte as count. A set that is cut
// ends the parse and keeps those before it.
void parseAvcC(Cursor c, Track &t)
{
    c.skip(4);
    t.nalLength = (c.u8() & 3) + 1;
    for (int kind = 0; kind < 2 && c.ok; ++kind) {
        const int count = kind == 0 ? (c.u8() & 0x1f) : c.u8();
        for (int i = 0; i < count && c.ok; ++i) {
            const uint16_t len = c.u16();
            if (!c.has(len))
                return;
            appendNal(t.parameterSets, c.p + c.pos, len);
            c.skip(len);
        }
    }
}

// The length size stands behind 21 bytes of version, profile and level fields. The units come in
// arrays by type; the type byte of an array is skipped, since each unit carries its type in its
// own header.
void parseHvcC(Cursor c, Track &t)
{
    c.skip(21);
    t.nalLength = (c.u8() & 3) + 1;
    const int arrays = c.u8();
    for (int a = 0; a < arrays && c.ok; ++a) {
        c.skip(1);
        const int count = c.u16();
        for (int i = 0; i < count && c.ok; ++i) {
            const uint16_t len = c.u16();
            if (!c.has(len))
                return;
            appendNal(t.parameterSets, c.p + c.pos, len);
            c.skip(len);
        }
    }
}

// Depends on the track's handler, so hdlr must have been read before stsd; a track of another kind
// keeps only its entry type.
void parseSampleEntry(const uint8_t *data, const Box &b, Track &t)
{
    t.entry = b.type;
    const size_t body = size_t(b.offset + b.headerSize);
    const size_t end = size_t(b.offset + b.size);
    Cursor c(data + body, end - body);
    if (t.video()) {
        // Width and height follow 8 bytes common to all entries and 16 reserved ones. The fixed
        // part of a video entry is 78 bytes long, and the avcC or hvcC box comes behind it.
        c.skip(8 + 16);
        t.width = c.u16();
        t.height = c.u16();
        if (!c.ok || end - body < 78)
            return;
        forEachBox(data, body + 78, end, [&](const Box &child) {
            Cursor cc(data + child.offset + child.headerSize, size_t(child.size - child.headerSize));
            if (child.type == fourcc("avcC"))
                parseAvcC(cc, t);
            else if (child.type == fourcc("hvcC"))
                parseHvcC(cc, t);
            return true;
        });
    } else if (t.audio()) {
        c.skip(8 + 8);
        t.channels = c.u16();
        t.sampleBits = c.u16();
        c.skip(4);
        // The rate is a fixed-point number with 16 bits of fraction: 0x1f400000 gives 8000.
        t.sampleRate = int(c.u32() >> 16);
    }
}

// Walks nested boxes. `track` is null outside a trak; each trak gets a fresh Track, which joins
// `tracks` once its content has parsed. The trex defaults are gathered apart and joined by id in
// applyDefaults(), so the order of trak and mvex does not matter.
bool parseContainer(const uint8_t *data, size_t begin, size_t end, int depth, Track *track,
                    std::vector<Track> &tracks, std::vector<Track> &defaults)
{
    if (depth > kMaxDepth)
        return false;
    return forEachBox(data, begin, end, [&](const Box &b) {
        const size_t body = size_t(b.offset + b.headerSize);
        const size_t boxEnd = size_t(b.offset + b.size);
        Cursor c(data + body, boxEnd - body);
        switch (b.type) {
        case fourcc("trak"): {
            if (tracks.size() >= kMaxTracks)
                return true;
            Track t;
            if (!parseContainer(data, body, boxEnd, depth + 1, &t, tracks, defaults))
                return false;
            tracks.push_back(t);
            return true;
        }
        case fourcc("mdia"):
        case fourcc("minf"):
        case fourcc("stbl"):
        case fourcc("mvex"):
            return parseContainer(data, body, boxEnd, depth + 1, track, tracks, defaults);
        case fourcc("tkhd"):
            if (track) {
                const int version = c.u8();
                // Three bytes of flags, then the creation and change times: two of 8 bytes in
                // version 1, two of 4 otherwise.
                c.skip(3 + (version == 1 ? 16 : 8));
                track->id = c.u32();
            }
            return c.ok;
        case fourcc("mdhd"):
            if (track) {
                const int version = c.u8();
                c.skip(3 + (version == 1 ? 16 : 8));
                track->timescale = c.u32();
            }
            return c.ok;
        case fourcc("hdlr"):
            // The media handler comes first; QuickTime adds a data handler
            // inside minf.
            if (track && !track->handler) {
                c.skip(8);
                track->handler = c.u32();
            }
            return c.ok;
        case fourcc("stsd"): {
            if (!track)
                return true;
            // Behind version, flags and the entry count; only the first sample entry is used.
            c.skip(8);
            Box entry;
            if (c.ok && nextBox(data, boxEnd, body + 8, entry))
                parseSampleEntry(data, entry, *track);
            return c.ok;
        }
        case fourcc("trex"): {
            Track t;
            c.skip(4);
            t.id = c.u32();
            // The default sample description index, which is not needed here.
            c.skip(4);
            t.defDuration = c.u32();
            t.defSize = c.u32();
            t.defFlags = c.u32();
            if (c.ok)
                defaults.push_back(t);
            return c.ok;
        }
        default:
            return true;
        }
    });
}

// Decode times beyond this (centuries at any time scale) are not ours.
constexpr int64_t kMaxDecodeTime = int64_t(1) << 50;

int64_t toMs(int64_t t, uint32_t timescale)
{
    // Multiplied in 128 bits, so that large tick counts cannot overflow, and cut to whole
    // milliseconds. The time scale must not be 0; parseMoof() passes over such tracks before it
    // gets here.
    return int64_t(__int128(t) * 1000 / timescale);
}

bool sampleIsKey(uint32_t flags)
{
    return (flags & 0x10000) == 0;  // sample_is_non_sync_sample clear
}

// One fragment: its samples (times in ms) and its end time per track.
struct Fragment {
    std::vector<Sample> samples;
    int64_t endMs = 0;
    // Stays -1 until the first sample sets it.
    int64_t startMs = -1;
    // In each track's own time scale: where the tracks end, and where the
    // video starts (-1 without video).
    std::vector<TrackEnd> ends;
    int64_t videoStart = -1;
    uint64_t dataEnd = 0;  // the end of the last sample's data
};

// Raises the end of a track in a list of ends (adds it when new).
void raiseEnd(std::vector<TrackEnd> &ends, uint32_t trackId, int64_t ticks)
{
    for (TrackEnd &e : ends)
        if (e.trackId == trackId) {
            e.ticks = std::max(e.ticks, ticks);
            return;
        }
    ends.push_back({trackId, ticks});
}

// Parses a moof read into `data` (at file offset moofOffset). False when the
// fragment is malformed or its data lies beyond the file's end.
bool parseMoof(const uint8_t *data, size_t size, uint64_t moofOffset, uint64_t fileSize,
               const std::vector<Track> &tracks, Fragment &out)
{
    Box moof;
    if (!nextBox(data, size, 0, moof) || moof.type != fourcc("moof"))
        return false;
    bool ok = true;
    // A fragment in which no sample has data is refused like a malformed one.
    bool any = false;
    const bool parsed = forEachBox(data, moof.headerSize, size_t(moof.size), [&](const Box &traf) {
        if (traf.type != fourcc("traf"))
            return true;
        const Track *track = nullptr;
        // Data offsets count from the start of the moof unless tfhd gives its own base.
        uint64_t base = moofOffset;
        uint32_t defDuration = 0, defSize = 0, defFlags = 0;
        int64_t decodeTime = 0;
        uint64_t nextData = 0;
        bool haveNext = false;
        const size_t body = size_t(traf.offset + traf.headerSize);
        return forEachBox(data, body, size_t(traf.offset + traf.size), [&](const Box &b) {
            Cursor c(data + b.offset + b.headerSize, size_t(b.size - b.headerSize));
            // The version is in the top 8 bits and the flags are in the other 24.
            const uint32_t vf = c.u32();
            const uint32_t flags = vf & 0xffffff;
            if (b.type == fourcc("tfhd")) {
                const uint32_t id = c.u32();
                for (const Track &t : tracks)
                    if (t.id == id)
                        track = &t;
                // A fragment of a track that the movie box does not list is no error: its runs are
                // skipped further down.
                if (!track)
                    return true;
                defDuration = track->defDuration;
                defSize = track->defSize;
                defFlags = track->defFlags;
                // The optional fields follow in just this order, each present only when its bit is
                // set, so every one must be read or skipped for the next to be found. Those given
                // replace the track's defaults.
                if (flags & 0x01)
                    base = c.be(8);
                if (flags & 0x02)
                    c.skip(4);
                if (flags & 0x08)
                    defDuration = c.u32();
                if (flags & 0x10)
                    defSize = c.u32();
                if (flags & 0x20)
                    defFlags = c.u32();
                return c.ok;
            }
            if (b.type == fourcc("tfdt")) {
                // The top bit is cleared so that the signed value cannot be negative; times that
                // are too large are then refused.
                decodeTime = int64_t(c.be((vf >> 24) == 1 ? 8 : 4) & 0x7fffffffffffffffull);
                return c.ok && decodeTime < kMaxDecodeTime;
            }
            if (b.type != fourcc("trun") || !track)
                return true;
            if (track->timescale == 0 || !(track->video() || track->audio()))
                return true;
            const uint32_t count = c.u32();
            if (count > kMaxSamplesPerRun)
                return ok = false;
            // A run without an offset of its own goes on where the run before it in the same traf
            // ended. An offset that is given is signed and counts from the base.
            uint64_t offset = haveNext ? nextData : base;
            if (flags & 0x01)
                offset = base + uint64_t(int64_t(int32_t(c.u32())));
            if (track->video() && out.videoStart < 0)
                out.videoStart = decodeTime;
            uint32_t firstFlags = defFlags;
            const bool hasFirst = flags & 0x04;
            // Replaces the flags of the first sample only: a run can so mark its first frame as
            // key and leave the rest to the defaults.
            if (hasFirst)
                firstFlags = c.u32();
            for (uint32_t i = 0; i < count && c.ok; ++i) {
                const uint32_t dur = (flags & 0x100) ? c.u32() : defDuration;
                const uint32_t sz = (flags & 0x200) ? c.u32() : defSize;
                uint32_t sf = (flags & 0x400) ? c.u32() : defFlags;
                // The distance between decode and display time is skipped; all times here are
                // decode times.
                if (flags & 0x800)
                    c.skip(4);
                if (i == 0 && hasFirst)
                    sf = firstFlags;
                // Checks the place of the data in the file, again by subtraction. A fragment whose
                // header is there but whose data was cut off is refused here as a whole.
                if (!c.ok || sz > kMaxSampleSize || offset > fileSize || sz > fileSize - offset)
                    return ok = false;
                const int64_t ms = toMs(decodeTime, track->timescale);
                // A sample without data is not listed, but its duration still moves the time on.
                if (sz > 0) {
                    out.samples.push_back(Sample{offset, sz, track->video(), track->video() ? sampleIsKey(sf) : true, ms});
                    any = true;
                }
                if (out.startMs < 0 || ms < out.startMs)
                    out.startMs = ms;
                offset += sz;
                // Ticks are added up and converted each time, so rounding does not pile up. With
                // time scale 12800 and duration 512 the samples start at 0, 40 and 80 ms.
                decodeTime += dur;
                out.endMs = std::max(out.endMs, toMs(decodeTime, track->timescale));
                out.dataEnd = std::max(out.dataEnd, offset);
            }
            raiseEnd(out.ends, track->id, decodeTime);
            nextData = offset;
            haveNext = true;
            return c.ok;
        });
    });
    if (!parsed || !ok || !any)
        return false;
    // The tracks stand one behind the other in a fragment; this puts them in playing order, video
    // first when the times are equal. The stable sort keeps samples of one track with the same
    // time in their order.
    std::stable_sort(out.samples.begin(), out.samples.end(), [](const Sample &a, const Sample &b) {
        return a.timeMs < b.timeMs || (a.timeMs == b.timeMs && a.video && !b.video);
    });
    return true;
}

// The layout of a file: its tracks and the offsets of its fragments.
struct Layout {
    std::vector<Track> tracks;
    std::vector<std::pair<uint64_t, uint64_t>> moofs;  // offset, size
};

struct FileBox {
    uint32_t type = 0;
    uint64_t headerSize = 8;
    uint64_t size = 0;
};

// The box header at pos; false when it is malformed or runs past the file.
bool boxAt(FileSource &src, uint64_t pos, FileBox &b)
{
    if (pos > src.size || src.size - pos < 8)
        return false;
    uint8_t head[16];
    // Close to the end of the file fewer than 16 bytes may be left; a box that then asks for a
    // 64-bit size fails in the cursor. b keeps the type it read even when the result is false,
    // which readLayout() uses to judge the first box.
    const size_t n = size_t(std::min<uint64_t>(16, src.size - pos));
    if (!src.readAt(pos, n, head))
        return false;
    Cursor c(head, n);
    b.size = c.u32();
    b.type = c.u32();
    b.headerSize = 8;
    if (b.size == 1) {
        b.size = c.be(8);
        b.headerSize = 16;
    } else if (b.size == 0) {
        b.size = src.size - pos;
    }
    return c.ok && b.size >= b.headerSize && b.size <= src.size - pos;
}

// Gives each track the sample defaults of its trex.
void applyDefaults(std::vector<Track> &tracks, const std::vector<Track> &defaults)
{
    for (Track &t : tracks)
        for (const Track &d : defaults)
            if (d.id == t.id) {
                t.defDuration = d.defDuration;
                t.defSize = d.defSize;
                t.defFlags = d.defFlags;
            }
}

// Walks the top-level boxes: the tracks of the movie box and the fragments'
// offsets. headOnly stops after the first fragment.
bool readLayout(FileSource &src, Layout &out, std::string *error, bool headOnly = false)
{
    auto fail = [&](const char *why) {
        if (error)
            *error = why;
        return false;
    };
    uint64_t pos = 0;
    bool haveMoov = false;
    std::vector<Track> defaults;
    FileBox b;
    // headOnly needs both the movie box and one fragment before it stops.
    while (!(headOnly && haveMoov && !out.moofs.empty())) {
        const bool whole = boxAt(src, pos, b);
        if (pos == 0 && (src.size < 8 || b.type != fourcc("ftyp")))
            return fail("not an ISO media file");
        if (!whole)
            break;  // cut here: what came before stands
        if (b.type == fourcc("moov")) {
            if (b.size > kMaxBoxRead)
                return fail("movie box too large");
            std::vector<uint8_t> box(static_cast<size_t>(b.size));
            if (!src.readAt(pos, box.size(), box.data()))
                return fail("read error");
            if (!parseContainer(box.data(), size_t(b.headerSize), box.size(), 0, nullptr, out.tracks, defaults))
                return fail("malformed movie box");
            haveMoov = true;
        } else if (b.type == fourcc("moof") && b.size <= kMaxBoxRead) {
            // Only the place is noted; the fragment itself is read later by readFragment(). A moof
            // over the limit is passed over.
            out.moofs.emplace_back(pos, b.size);
        }
        // boxAt() accepts no box smaller than its header, so the walk always moves forward and
        // ends.
        pos += b.size;
    }
    if (!haveMoov)
        return fail("no movie box");
    applyDefaults(out.tracks, defaults);
    return true;
}

// A file closed normally ends with a fragment index (mfra, found through the
// mfro box at the very end): the offset of its last fragment, read without
// walking the file.
bool lastMoofFromIndex(FileSource &src, std::pair<uint64_t, uint64_t> &moof)
{
    if (src.size < 16)
        return false;
    // The mfro box is exactly 16 bytes long: size, type, version with flags, and the size of the
    // mfra box it closes. Counting that size back from the end of the file gives the start of
    // mfra.
    uint8_t tail[16];
    if (!src.readAt(src.size - 16, 16, tail))
        return false;
    Cursor t(tail, 16);
    if (t.u32() != 16 || t.u32() != fourcc("mfro"))
        return false;
    t.skip(4);
    const uint64_t mfraSize = t.u32();
    FileBox mfra;
    if (mfraSize < 16 || mfraSize > src.size || mfraSize > kMaxBoxRead ||
        !boxAt(src, src.size - mfraSize, mfra) || mfra.type != fourcc("mfra") || mfra.size != mfraSize)
        return false;
    std::vector<uint8_t> box(static_cast<size_t>(mfraSize));
    if (!src.readAt(src.size - mfraSize, box.size(), box.data()))
        return false;
    uint64_t last = 0;
    forEachBox(box.data(), size_t(mfra.headerSize), box.size(), [&](const Box &b) {
        if (b.type != fourcc("tfra"))
            return true;
        Cursor c(box.data() + b.offset + b.headerSize, size_t(b.size - b.headerSize));
        const int version = c.u8();
        c.skip(3 + 4);
        const uint32_t sizes = c.u32();
        const uint32_t count = c.u32();
        // An entry holds a time and an offset, of 8 bytes each in version 1 and 4 otherwise, and
        // three numbers of 1 to 4 bytes, whose lengths less one are packed two bits each in
        // `sizes`. Version 1 with sizes 0 gives 16 + 3 = 19 bytes.
        const size_t entry = (version == 1 ? 16 : 8) + ((sizes >> 4) & 3) + 1 + ((sizes >> 2) & 3) + 1 + (sizes & 3) + 1;
        if (!c.ok || count == 0 || !c.has(size_t(count - 1) * entry + entry))
            return true;
        // Jumps over all entries but the last and over the time in that one: with 3 entries of 19
        // bytes in version 1 it skips 38 + 8 = 46 bytes and reads the offset. With several tracks
        // the largest offset wins.
        c.skip(size_t(count - 1) * entry + (version == 1 ? 8 : 4));
        last = std::max<uint64_t>(last, c.be(version == 1 ? 8 : 4));
        return true;
    });
    FileBox b;
    // The index is used only when a moof box really stands at that offset. 0 means that no entry
    // was found, as a file does not begin with a fragment.
    if (last == 0 || !boxAt(src, last, b) || b.type != fourcc("moof") || b.size > kMaxBoxRead)
        return false;
    moof = {last, b.size};
    return true;
}

// `index` must be within layout.moofs, and `out` must be fresh: parseMoof() adds to what is there
// and leaves a part behind when it fails.
bool readFragment(FileSource &src, const Layout &layout, size_t index, Fragment &out)
{
    const auto [offset, size] = layout.moofs[index];
    std::vector<uint8_t> box(static_cast<size_t>(size));
    if (!src.readAt(offset, box.size(), box.data()))
        return false;
    return parseMoof(box.data(), box.size(), offset, src.size, layout.tracks, out);
}

const Track *findTrack(const std::vector<Track> &tracks, bool video)
{
    for (const Track &t : tracks)
        if (video ? t.video() : t.audio())
            return &t;
    return nullptr;
}

void copyName(char (&dst)[32], const char *name)
{
    // Zeroed first and filled with at most 31 characters, so the name is always terminated and
    // carries no leftover bytes.
    std::memset(dst, 0, sizeof dst);
    std::strncpy(dst, name, sizeof dst - 1);
}

}  // namespace

Reader::Reader() : m_src(std::make_unique<FileSource>()) {}
Reader::~Reader() = default;

uint64_t Reader::bytesRead() const
{
    return m_src->bytes;
}

// Reads the headers of all fragments but none of the media data, and keeps one list of samples for
// the whole file.
std::unique_ptr<Reader> Reader::open(const std::string &path, std::string *error)
{
    std::unique_ptr<Reader> r(new Reader());
    auto fail = [&](const char *why) {
        // readLayout() may already have given a more exact reason, which is kept. The caller must
        // therefore pass in an empty string to get the reason of this call.
        if (error && error->empty())
            *error = why;
        return std::unique_ptr<Reader>();
    };
    if (!r->m_src->open(path))
        return fail("cannot open the file");
    Layout layout;
    if (!readLayout(*r->m_src, layout, error))
        return fail("unreadable file");
    const Track *video = findTrack(layout.tracks, true);
    if (!video)
        return fail("no video track");
    const bool h264 = video->entry == fourcc("avc1") || video->entry == fourcc("avc3");
    const bool hevc = video->entry == fourcc("hvc1") || video->entry == fourcc("hev1");
    if (!h264 && !hevc)
        return fail("the video is neither H.264 nor H.265");
    r->m_hevc = hevc;
    r->m_nalLength = video->nalLength;

    int64_t firstMs = -1;
    for (size_t i = 0; i < layout.moofs.size(); ++i) {
        Fragment f;
        if (!readFragment(*r->m_src, layout, i, f))
            break;  // a cut or damaged fragment ends the file
        if (firstMs < 0)
            firstMs = f.startMs;
        r->m_durationMs = f.endMs;
        r->m_samples.insert(r->m_samples.end(), f.samples.begin(), f.samples.end());
    }
    // Makes the times count from the start of the file: with a first fragment at 5000 ms and an
    // end at 65000, the samples start at 0 and the duration is 60000.
    if (firstMs > 0) {
        for (Sample &s : r->m_samples)
            s.timeMs -= firstMs;
        r->m_durationMs -= firstMs;
    }

    // The blocks a live stream header would carry.
    QX_VideoBlock &vb = r->m_video;
    copyName(vb.codec, hevc ? "H265" : "H264");
    vb.width = video->width;
    vb.height = video->height;
    int videoCount = 0, firstKey = -1, keyInterval = 0;
    int64_t lastVideoMs = 0;
    for (const Sample &s : r->m_samples) {
        if (!s.video)
            continue;
        if (s.key) {
            // The interval is counted in video frames between the first two key frames: keys at
            // frames 0 and 50 give 50. With fewer than two, the number of all video frames is used
            // below.
            if (firstKey >= 0 && keyInterval == 0)
                keyInterval = videoCount - firstKey;
            if (firstKey < 0)
                firstKey = videoCount;
        }
        ++videoCount;
        lastVideoMs = s.timeMs;
    }
    // The average over the file: 251 frames, the last at 10000 ms, make 250 steps and so 25 frames
    // per second.
    if (videoCount > 1 && lastVideoMs > 0)
        vb.frameRate = int(std::lround((videoCount - 1) * 1000.0 / double(lastVideoMs)));
    vb.keyFrameInterval = keyInterval > 0 ? keyInterval : videoCount;
    // Sets that do not fit the block are left out whole, as a cut set would be of no use to a
    // decoder.
    if (!video->parameterSets.empty() && video->parameterSets.size() <= sizeof vb.extraData) {
        std::memcpy(vb.extraData, video->parameterSets.data(), video->parameterSets.size());
        vb.extraDataLength = int32_t(video->parameterSets.size());
    }

    if (const Track *audio = findTrack(layout.tracks, false)) {
        QX_AudioBlock &ab = r->m_audio;
        const char *name = audio->entry == fourcc("alaw")   ? "G711A"
                           : audio->entry == fourcc("ulaw") ? "G711U"
                           : audio->entry == fourcc("sowt") ? "PCM"
                                                            : nullptr;
        // Values a stream header can carry; anything else is not ours.
        const bool sane = audio->timescale >= 1000 && audio->timescale <= 384000 && audio->channels <= 8;
        if (name && sane) {
            copyName(ab.codec, name);
            // Taken from the time scale, not from the sample entry: create() gives audio one tick
            // per sample, so both are the same in the files written here.
            ab.sampleRate = int(audio->timescale);
            ab.channels = std::max(1, audio->channels);
            ab.bitsPerSample = std::string(name) == "PCM" ? 16 : 8;
            ab.bitRate = ab.sampleRate * ab.bitsPerSample * ab.channels;
            for (const Sample &s : r->m_samples)
                if (!s.video) {
                    // Judged by the first audio sample alone: 320 bytes of mono PCM at 16 bits
                    // give 320 / 2 = 160. The channels were raised to at least 1 above, so the
                    // divisor is not 0.
                    ab.samplesPerFrame = int(s.size) / (ab.bitsPerSample / 8 * ab.channels);
                    break;
                }
        } else {
            // Audio this container does not write is left out.
            r->m_samples.erase(std::remove_if(r->m_samples.begin(), r->m_samples.end(),
                                              [](const Sample &s) { return !s.video; }),
                               r->m_samples.end());
        }
    }
    return r;
}

// Replaces the length before each NAL unit by a start code, as decoders of a live stream expect.
// With nalLength 4 the bytes 00 00 00 05 announce a unit of five bytes. A length that runs past
// the sample fails the whole frame, and read() then hands out nothing.
bool Reader::toAnnexB(const Sample &s)
{
    m_buffer.resize(s.size);
    if (!m_src->readAt(s.offset, s.size, m_buffer.data()))
        return false;
    m_frame.clear();
    size_t pos = 0;
    while (pos < m_buffer.size()) {
        if (m_buffer.size() - pos < size_t(m_nalLength))
            return false;
        size_t len = 0;
        for (int i = 0; i < m_nalLength; ++i)
            len = (len << 8) | m_buffer[pos + size_t(i)];
        pos += size_t(m_nalLength);
        if (len > m_buffer.size() - pos)
            return false;
        appendNal(m_frame, m_buffer.data() + pos, len);
        pos += len;
    }
    return true;
}

// Hands out the sample at m_next and moves on. The position stays on an error, so the next call
// tries the same frame again. out.data points to m_frame, which the next read overwrites.
Reader::Result Reader::read(Frame &out)
{
    if (m_next >= m_samples.size())
        return Result::End;
    const Sample &s = m_samples[m_next];
    if (s.video) {
        if (!toAnnexB(s))
            return Result::Error;
    } else {
        m_frame.resize(s.size);
        if (!m_src->readAt(s.offset, s.size, m_frame.data()))
            return Result::Error;
    }
    out.video = s.video;
    out.key = s.key;
    out.data = m_frame.data();
    out.size = m_frame.size();
    out.timeMs = s.timeMs;
    // Time to keep this frame: until the next video frame.
    out.gapMs = 0;
    // Audio frames get a gap too: with video at 0, audio at 10 and video at 40 ms, the gaps are 40
    // and 30.
    for (size_t i = m_next + 1; i < m_samples.size(); ++i)
        if (m_samples[i].video) {
            out.gapMs = std::max<int64_t>(0, m_samples[i].timeMs - s.timeMs);
            break;
        }
    // The last sample of the file has no successor, so for video the average frame length is used.
    // A last video frame with audio behind it keeps a gap of 0.
    if (out.gapMs == 0 && s.video && m_video.frameRate > 0 && m_next + 1 >= m_samples.size())
        out.gapMs = 1000 / m_video.frameRate;
    ++m_next;
    return Result::Frame;
}

// Goes to the last key frame at or before the time or, when there is none, to the first one after
// it. With keys at 0, 2000 and 4000 ms, 3000 leads to 2000 and 9000 to 4000; if the first key is
// at 500, 100 leads to 500. `found` equal to the size means none yet, and then the position is
// left unchanged.
bool Reader::seekMs(int64_t ms)
{
    size_t found = m_samples.size();
    for (size_t i = 0; i < m_samples.size(); ++i) {
        const Sample &s = m_samples[i];
        if (s.video && s.key) {
            if (s.timeMs > ms && found != m_samples.size())
                break;
            found = i;
            if (s.timeMs > ms)
                break;
        }
    }
    if (found == m_samples.size())
        return false;
    m_next = found;
    return true;
}

// The search starts with the sample due next, so a key frame there is kept and calling this twice
// moves no further. Without one the position goes to the end.
bool Reader::skipToKeyFrame()
{
    for (size_t i = m_next; i < m_samples.size(); ++i)
        if (m_samples[i].video && m_samples[i].key) {
            m_next = i;
            return true;
        }
    m_next = m_samples.size();
    return false;
}

namespace {

// Works from the first and the last fragment only, to avoid reading them all. -1 means an
// unreadable file or one without video, 0 one without a readable first fragment.
int64_t lengthMs(FileSource &src, const std::string &path)
{
    Layout layout;
    Fragment first;
    if (!src.open(path) || !readLayout(src, layout, nullptr, true) || !findTrack(layout.tracks, true))
        return -1;
    if (layout.moofs.empty() || !readFragment(src, layout, 0, first))
        return 0;  // no whole fragment
    // The last fragment: from the index of a closed file, else the last one
    // that reads whole (a cut one is passed over).
    std::pair<uint64_t, uint64_t> last;
    if (lastMoofFromIndex(src, last)) {
        // Added to the list only so that readFragment() can take it by its index.
        layout.moofs.push_back(last);
        Fragment f;
        if (readFragment(src, layout, layout.moofs.size() - 1, f))
            return f.endMs - first.startMs;
    }
    // The index was missing or did not help, so the whole file is walked afresh. The search runs
    // backwards and stops before index 0, which has been read as `first`; that one alone gives the
    // length when no later fragment reads whole.
    layout = Layout();
    if (readLayout(src, layout, nullptr)) {
        for (size_t i = layout.moofs.size(); i-- > 1;) {
            Fragment f;  // a fresh one each time: a failed parse leaves half a fragment
            if (readFragment(src, layout, i, f))
                return f.endMs - first.startMs;
        }
    }
    return first.endMs - first.startMs;
}

}  // namespace

int64_t durationMs(const std::string &path, uint64_t *bytesRead)
{
    FileSource src;
    const int64_t ms = lengthMs(src, path);
    // Set after a failure too, with what was read until then.
    if (bytesRead)
        *bytesRead = src.bytes;
    return ms;
}

bool readExtent(const std::string &path, Extent &out, std::string *error)
{
    auto fail = [&](const char *why) {
        if (error)
            *error = why;
        return false;
    };
    out = Extent();
    FileSource src;
    if (!src.open(path))
        return fail("cannot open the file");
    std::vector<Track> tracks, defaults;
    Fragment pending;
    uint64_t pendingAt = 0;
    // True only right after a moof that parsed, so that the mdat box following it can be paired
    // with it.
    bool moofBefore = false;
    FileBox b;
    // The walk ends at the first box that is malformed or runs past the end of the file, so a cut
    // mdat never counts.
    for (uint64_t pos = 0; boxAt(src, pos, b); pos += b.size) {
        if (pos == 0 && b.type != fourcc("ftyp"))
            return fail("not an ISO media file");
        if (b.type == fourcc("moov") && out.moov.empty()) {
            if (b.size > kMaxBoxRead)
                return fail("movie box too large");
            out.moov.resize(size_t(b.size));
            if (!src.readAt(pos, out.moov.size(), out.moov.data()) ||
                !parseContainer(out.moov.data(), size_t(b.headerSize), out.moov.size(), 0, nullptr, tracks, defaults))
                return fail("malformed movie box");
            applyDefaults(tracks, defaults);
            out.moovOffset = pos;
        } else if (b.type == fourcc("moof")) {
            pending = Fragment();
            pendingAt = pos;
            std::vector<uint8_t> box(size_t(std::min<uint64_t>(b.size, kMaxBoxRead)));
            moofBefore = b.size <= kMaxBoxRead && src.readAt(pos, box.size(), box.data()) &&
                         parseMoof(box.data(), box.size(), pos, src.size, tracks, pending);
            if (!moofBefore)
                break;  // a damaged fragment ends the file
            // Skips the reset at the end of the loop, which would otherwise undo moofBefore before
            // the mdat is reached.
            continue;
        } else if (b.type == fourcc("mdat") && moofBefore) {
            // The fragment is whole: its header and all its data are there.
            out.wholeEnd = std::max(pos + b.size, pending.dataEnd);
            for (const TrackEnd &e : pending.ends)
                raiseEnd(out.ends, e.trackId, e.ticks);
            // Each entry pairs the start of the video, in ticks of its own track, with the file
            // offset of the moof; fragments without video get none.
            if (pending.videoStart >= 0)
                out.fragments.emplace_back(pending.videoStart, pendingAt);
            ++out.whole;
        } else if (b.type == fourcc("mfra") && pos + b.size == src.size && out.whole > 0) {
            out.indexed = true;
        }
        // Any other box breaks the pair: a moof counts as whole only when its mdat follows
        // directly.
        moofBefore = false;
    }
    if (out.moov.empty())
        return fail("no movie box");
    const Track *video = findTrack(tracks, true);
    if (!video)
        return fail("no video track");
    out.videoTrack = video->id;
    return true;
}

}  // namespace dravik::recordfile
