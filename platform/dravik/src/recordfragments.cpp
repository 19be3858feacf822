#include "recordfragments.h"

#include "recordheader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dravik::recordfile {

namespace {

constexpr uint32_t kVideoTrack = 1;
constexpr uint32_t kAudioTrack = 2;
// Sample flags: a sync sample; a sample that depends on others and is not
// a sync sample.
constexpr uint32_t kSyncFlags = 0x02000000;
constexpr uint32_t kNonSyncFlags = 0x01010000;

void putBe32(uint8_t *p, uint64_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Appends big-endian fields and boxes whose size is filled in at their end.
struct BoxWriter {
    std::vector<uint8_t> &out;

    void u8(uint8_t v) { out.push_back(v); }
    void u32(uint64_t v)
    {
        const size_t at = out.size();
        out.resize(at + 4);
        putBe32(out.data() + at, v);
    }
    void u64(uint64_t v)
    {
        u32(v >> 32);
        u32(v & 0xffffffffu);
    }
    size_t begin(const char *type)
    {
        const size_t at = out.size();
        u32(0);
        out.insert(out.end(), type, type + 4);
        return at;
    }
    void end(size_t at) { putBe32(out.data() + at, out.size() - at); }
};

// Reads the fields of an H.264 SPS (NAL header included) that avcC repeats
// for the high profiles: Exp-Golomb codes over the payload without its
// emulation-prevention bytes.
class SpsBits {
public:
    SpsBits(const uint8_t *nal, size_t size)
    {
        for (size_t i = 1; i < size && m_rbsp.size() < 64; ++i) {
            if (i >= 3 && nal[i] == 3 && nal[i - 1] == 0 && nal[i - 2] == 0)
                continue;
            m_rbsp.push_back(nal[i]);
        }
    }
    bool bit(uint32_t &out)
    {
        if (m_pos >= m_rbsp.size() * 8)
            return false;
        out = (m_rbsp[m_pos / 8] >> (7 - m_pos % 8)) & 1;
        ++m_pos;
        return true;
    }
    bool ue(uint32_t &out)
    {
        int zeros = 0;
        uint32_t b = 0;
        while (bit(b) && b == 0) {
            if (++zeros > 31)
                return false;
        }
        if (b != 1)
            return false;
        uint32_t value = 0;
        for (int i = 0; i < zeros; ++i) {
            if (!bit(b))
                return false;
            value = (value << 1) | b;
        }
        out = value + ((1u << zeros) - 1);
        return true;
    }
    void skip(size_t bits) { m_pos += bits; }

private:
    std::vector<uint8_t> m_rbsp;
    size_t m_pos = 0;
};

// Rewrites an Annex B access unit as 4-byte length-prefixed NAL units in
// place: possible when it starts with a start code and every start code has
// four bytes (what encoders send). False, and nothing changed, otherwise.
bool lengthPrefixInPlace(uint8_t *p, size_t size, std::vector<size_t> &starts)
{
    starts.clear();
    bool inPlace = size > 4 && p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 1;
    for (size_t code = 0; inPlace;) {
        starts.push_back(code);
        const size_t next = findStartCode(p, size, code + 4);
        if (next == size)
            break;
        inPlace = p[next - 1] == 0 && next - 1 > code + 4;
        code = next - 1;
    }
    if (!inPlace)
        return false;
    for (size_t i = 0; i < starts.size(); ++i)
        putBe32(p + starts[i], (i + 1 < starts.size() ? starts[i + 1] : size) - starts[i] - 4);
    return true;
}

// Appends an Annex B access unit as length-prefixed NAL units, rebuilt NAL
// unit by NAL unit; a packet without a start code is one unit.
void appendLengthPrefixed(std::vector<uint8_t> &out, const uint8_t *p, size_t size)
{
    const size_t at = out.size();
    forEachNal(p, size, [&out](const uint8_t *nal, size_t n) {
        const size_t length = out.size();
        out.resize(length + 4);
        putBe32(out.data() + length, n);
        out.insert(out.end(), nal, nal + n);
    });
    if (out.size() == at) {
        out.resize(at + 4);
        putBe32(out.data() + at, size);
        out.insert(out.end(), p, p + size);
    }
}

bool cutTo(int fd, uint64_t size)
{
    return ::ftruncate(fd, off_t(size)) == 0;
}

}  // namespace

size_t findStartCode(const uint8_t *data, size_t size, size_t from)
{
    // Slice data holds many 0 and 1 bytes (a 1 every hundred bytes in a
    // quiet scene), but seldom 00 00 01: test 16 positions at once.
    size_t p = from;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi8(1);
    for (; p + 18 <= size; p += 16) {
        const auto at = [data, p](size_t k) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + p + k)); };
        const __m128i hit = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(at(0), zero), _mm_cmpeq_epi8(at(1), zero)),
                                          _mm_cmpeq_epi8(at(2), one));
        if (const int mask = _mm_movemask_epi8(hit))
            return p + size_t(__builtin_ctz(unsigned(mask)));
    }
#endif
    for (; p + 2 < size; ++p) {
        if (data[p + 2] == 1 && data[p + 1] == 0 && data[p] == 0)
            return p;
    }
    return size;
}

std::vector<uint8_t> avcConfig(const std::vector<uint8_t> &sets)
{
    std::vector<std::pair<const uint8_t *, size_t>> sps, pps;
    forEachNal(sets.data(), sets.size(), [&](const uint8_t *nal, size_t size) {
        const int type = nal[0] & 0x1f;
        if (type == 7 && size >= 4 && size <= 0xffff && sps.size() < 31)
            sps.emplace_back(nal, size);
        else if (type == 8 && size <= 0xffff && pps.size() < 255)
            pps.emplace_back(nal, size);
    });
    if (sps.empty() || pps.empty())
        return {};
    const uint8_t *first = sps.front().first;
    std::vector<uint8_t> out = {1, first[1], first[2], first[3], 0xff, uint8_t(0xe0 | sps.size())};
    const auto put = [&out](const std::pair<const uint8_t *, size_t> &nal) {
        out.push_back(uint8_t(nal.second >> 8));
        out.push_back(uint8_t(nal.second));
        out.insert(out.end(), nal.first, nal.first + nal.second);
    };
    for (const auto &nal : sps)
        put(nal);
    out.push_back(uint8_t(pps.size()));
    for (const auto &nal : pps)
        put(nal);
    // Every profile but Baseline, Main and Extended repeats the chroma
    // format and bit depths; the SPS holds them for the high profiles
    // (4:2:0 and 8 bits otherwise).
    const int profile = first[1];
    if (profile != 66 && profile != 77 && profile != 88) {
        uint32_t chroma = 1, lumaDepth = 0, chromaDepth = 0;
        static const int kHigh[] = {100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135};
        if (std::find(std::begin(kHigh), std::end(kHigh), profile) != std::end(kHigh)) {
            SpsBits bits(first, sps.front().second);
            bits.skip(24);  // profile, constraint flags, level
            uint32_t id = 0, separate = 0;
            if (!bits.ue(id) || !bits.ue(chroma) || (chroma == 3 && !bits.bit(separate)) || !bits.ue(lumaDepth) ||
                !bits.ue(chromaDepth) || chroma > 3 || lumaDepth > 7 || chromaDepth > 7)
                return {};
        }
        out.push_back(uint8_t(0xfc | chroma));
        out.push_back(uint8_t(0xf8 | lumaDepth));
        out.push_back(uint8_t(0xf8 | chromaDepth));
        out.push_back(0);  // no SPS extensions
    }
    return out;
}

FragmentFile::~FragmentFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FragmentFile::open(int fd, const std::vector<uint8_t> &header)
{
    m_fd = fd;
    m_header = header;
    const bool ok = m_fd >= 0 && writeAll(header.data(), header.size());
    m_wholeEnd = m_offset;
    return ok;
}

bool FragmentFile::addVideo(const uint8_t *data, size_t size, bool key, int64_t dts, bool kept)
{
    bool ok = true;
    if (key && (!m_video.empty() || !m_audio.empty()))
        ok = flush(dts, 0);
    if (kept && lengthPrefixInPlace(const_cast<uint8_t *>(data), size, m_starts)) {
        m_video.push_back(Sample{data, 0, uint32_t(size), dts, 0, key});
        return ok;
    }
    const size_t at = m_videoData.size();
    m_videoData.insert(m_videoData.end(), data, data + size);
    if (!lengthPrefixInPlace(m_videoData.data() + at, size, m_starts)) {
        m_videoData.resize(at);
        appendLengthPrefixed(m_videoData, data, size);
    }
    m_video.push_back(Sample{nullptr, at, uint32_t(m_videoData.size() - at), dts, 0, key});
    return ok;
}

void FragmentFile::addAudio(const uint8_t *data, size_t size, int64_t dts, int64_t duration, bool kept)
{
    if (kept) {
        m_audio.push_back(Sample{data, 0, uint32_t(size), dts, duration, true});
        return;
    }
    const size_t at = m_audioData.size();
    m_audioData.insert(m_audioData.end(), data, data + size);
    m_audio.push_back(Sample{nullptr, at, uint32_t(size), dts, duration, true});
}

void FragmentFile::addPieces(const std::vector<Sample> &samples, const std::vector<uint8_t> &data)
{
    for (const Sample &s : samples) {
        const uint8_t *p = s.kept ? s.kept : data.data() + s.offset;
        // Neighbours in memory (the usual case for our own copies) are one piece.
        if (!m_pieces.empty() && static_cast<const uint8_t *>(m_pieces.back().iov_base) + m_pieces.back().iov_len == p)
            m_pieces.back().iov_len += s.size;
        else
            m_pieces.push_back(iovec{const_cast<uint8_t *>(p), s.size});
    }
}

bool FragmentFile::flush(int64_t nextVideoDts, int64_t lastVideoDuration)
{
    if (m_video.empty() && m_audio.empty())
        return true;
    m_box.clear();
    BoxWriter w{m_box};
    const size_t moof = w.begin("moof");
    const size_t mfhd = w.begin("mfhd");
    w.u32(0);
    w.u32(++m_sequence);
    w.end(mfhd);
    size_t videoOffsetAt = 0, audioOffsetAt = 0;
    int64_t videoEnd = m_videoEnd, audioEnd = m_audioEnd;
    const auto traf = [&](uint32_t track, const std::vector<Sample> &samples, bool video, size_t &offsetAt) {
        if (samples.empty())
            return;
        int64_t &end = video ? videoEnd : audioEnd;
        const size_t t = w.begin("traf");
        const size_t tfhd = w.begin("tfhd");
        w.u32(0x020000);  // default-base-is-moof
        w.u32(track);
        w.end(tfhd);
        const size_t tfdt = w.begin("tfdt");
        w.u32(0x01000000);  // version 1: 64-bit time
        w.u64(uint64_t(samples.front().dts));
        w.end(tfdt);
        const size_t trun = w.begin("trun");
        // data offset, then per sample: duration, size (and flags for video)
        w.u32(video ? 0x701 : 0x301);
        w.u32(samples.size());
        offsetAt = m_box.size();
        w.u32(0);
        for (size_t i = 0; i < samples.size(); ++i) {
            const Sample &s = samples[i];
            int64_t duration = s.duration;
            if (i + 1 < samples.size())
                duration = samples[i + 1].dts - s.dts;
            else if (video)
                duration = nextVideoDts > s.dts ? nextVideoDts - s.dts : lastVideoDuration;
            duration = std::max<int64_t>(duration, 0);
            end = std::max(end, s.dts + duration);
            w.u32(uint64_t(duration));
            w.u32(s.size);
            if (video)
                w.u32(s.key ? kSyncFlags : kNonSyncFlags);
        }
        w.end(trun);
        w.end(t);
    };
    traf(kVideoTrack, m_video, true, videoOffsetAt);
    traf(kAudioTrack, m_audio, false, audioOffsetAt);
    w.end(moof);
    const size_t moofSize = m_box.size();
    uint64_t videoBytes = 0, audioBytes = 0;
    for (const Sample &s : m_video)
        videoBytes += s.size;
    for (const Sample &s : m_audio)
        audioBytes += s.size;
    if (videoOffsetAt)
        putBe32(m_box.data() + videoOffsetAt, moofSize + 8);
    if (audioOffsetAt)
        putBe32(m_box.data() + audioOffsetAt, moofSize + 8 + videoBytes);
    w.u32(8 + videoBytes + audioBytes);
    m_box.insert(m_box.end(), {'m', 'd', 'a', 't'});

    const uint64_t start = m_offset;
    m_pieces.clear();
    m_pieces.push_back(iovec{m_box.data(), m_box.size()});
    addPieces(m_video, m_videoData);
    addPieces(m_audio, m_audioData);
    const bool ok = writePieces();
    if (ok) {
        if (!m_video.empty())
            m_index.emplace_back(m_video.front().dts, start);
        m_wholeEnd = m_offset;
        ++m_whole;
        m_videoEnd = videoEnd;
        m_audioEnd = audioEnd;
    }
    m_video.clear();
    m_audio.clear();
    m_videoData.clear();
    m_audioData.clear();
    return ok;
}

bool FragmentFile::close(int64_t lastVideoDuration)
{
    if (m_fd < 0)
        return m_errno == 0;
    bool ok = flush(-1, lastVideoDuration);
    if (m_errno != 0) {
        // Cut back to the last whole fragment: its end and length go after
        // it if the disk takes them (a full disk often takes the few bytes
        // once the failed fragment is gone); else it stays cut there.
        if (m_whole > 0 && cutTo(m_fd, m_wholeEnd) && !writeEnd())
            cutTo(m_fd, m_wholeEnd);
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    ok = writeEnd() && ok;
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    return ok;
}

bool FragmentFile::writeEnd()
{
    // The fragment index, found from the end of the file through mfro, then
    // the length in the header: a reader that trusts the header sees the
    // whole file only once the file is whole.
    const std::vector<uint8_t> index = fragmentIndex(kVideoTrack, m_index);
    if (!writeAt(m_fd, index.data(), index.size(), m_wholeEnd))
        return false;
    size_t moov = 0, moovSize = 0;
    if (!findMovieBox(m_header.data(), m_header.size(), &moov, &moovSize))
        return false;
    const std::vector<DurationField> fields = durationFields(
        m_header.data() + moov, moovSize, {{kVideoTrack, m_videoEnd}, {kAudioTrack, m_audioEnd}});
    return writeDurationFields(m_fd, moov, fields);
}

bool FragmentFile::writeAll(const uint8_t *data, size_t size)
{
    m_pieces.assign(1, iovec{const_cast<uint8_t *>(data), size});
    return writePieces();
}

bool FragmentFile::writePieces()
{
    if (m_fd < 0 || m_errno != 0)
        return false;
    iovec *next = m_pieces.data();
    size_t left = m_pieces.size();
    while (left > 0) {
        const ssize_t n = ::writev(m_fd, next, int(std::min<size_t>(left, IOV_MAX)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // A full disk or a failing one: what was written of this piece
            // goes, and so does everything after it.
            m_errno = errno;
            if (::ftruncate(m_fd, off_t(m_wholeEnd)) == 0)
                m_offset = m_wholeEnd;
            return false;
        }
        m_offset += uint64_t(n);
        size_t done = size_t(n);
        while (left > 0 && done >= next->iov_len) {
            done -= next->iov_len;
            ++next;
            --left;
        }
        if (left > 0) {
            next->iov_base = static_cast<uint8_t *>(next->iov_base) + done;
            next->iov_len -= done;
        }
    }
    return true;
}

}  // namespace dravik::recordfile
