/*
 * Finds the duration fields inside an MP4 movie box held in memory, overwrites them in a file, and
 * builds the index that closes the file. children lists one level of boxes, find picks one by type
 * and timeBox locates its fields; deeper boxes repeat these steps. Offsets count from the start of
 * the movie box until writeDurationFields adds its place in the file. durationFields gives the
 * full list or an empty one, never part of it.
 */
#include "recordheader.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace dravik::recordfile {

namespace {

uint64_t readBe(const uint8_t *p, int bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

void putBe(uint8_t *p, int bytes, uint64_t v)
{
    // Fills from the last byte back; the high part of a value too wide for the field is dropped,
    // so durations go through fit first.
    for (int i = bytes - 1; i >= 0; --i, v >>= 8)
        p[i] = uint8_t(v);
}

// Offsets count from the start of the buffer, not of the parent, so body and end can go straight
// into the next children call.
struct Child {
    uint32_t type;
    size_t body;  // offset of the box's content
    size_t end;
};

constexpr uint32_t type(const char (&s)[5])
{
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
           uint32_t(uint8_t(s[3]));
}

// The size of the box at the start of `data` when it is a `t` box that fits
// in `size`; 0 otherwise.
size_t boxSize(const uint8_t *data, size_t size, uint32_t t)
{
    if (size < 8 || readBe(data + 4, 4) != t)
        return 0;
    // Sizes 0 and 1 are special forms, refused here because the callers take the content to start
    // at byte 8.
    const uint64_t n = readBe(data, 4);
    return n >= 8 && n <= size ? size_t(n) : 0;
}

// The boxes directly inside [begin, end); false when one is malformed.
bool children(const uint8_t *data, size_t begin, size_t end, std::vector<Child> &out)
{
    out.clear();
    for (size_t pos = begin; pos < end;) {
        if (end - pos < 8)
            return false;
        uint64_t size = readBe(data + pos, 4);
        size_t header = 8;
        // Size 1 means that a 64-bit size follows the type, size 0 that the box runs to the end of
        // the range.
        if (size == 1) {
            if (end - pos < 16)
                return false;
            size = readBe(data + pos + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = end - pos;
        }
        // A size of at least the header keeps pos moving; comparing with what remains avoids an
        // overflow in pos + size.
        if (size < header || size > end - pos)
            return false;
        out.push_back(Child{uint32_t(readBe(data + pos + 4, 4)), pos + header, pos + size_t(size)});
        pos += size_t(size);
    }
    return true;
}

// The pointer goes into `boxes` and dies when children refills that vector.
const Child *find(const std::vector<Child> &boxes, uint32_t t)
{
    for (const Child &c : boxes)
        if (c.type == t)
            return &c;
    return nullptr;
}

// A full box's time fields: where its time scale (or track id) and its
// duration lie, for version 0 (32-bit times) or 1 (64-bit).
struct TimeBox {
    size_t idOrScale = 0;
    size_t duration = 0;
    int durationBytes = 4;
};

// mvhd and mdhd: times, time scale, duration. tkhd: times, track id,
// reserved, duration.
bool timeBox(const uint8_t *data, const Child &box, bool tkhd, TimeBox &out)
{
    if (box.end - box.body < 4)
        return false;
    const bool v1 = data[box.body] == 1;
    // After 4 bytes of version and flags come two times of 4 or 8 bytes each. For a version 0 tkhd
    // with its body at 100, the track id is at 112 and the duration at 120, ending at 124.
    const size_t times = v1 ? 16 : 8;
    out.idOrScale = box.body + 4 + times;
    out.duration = out.idOrScale + 4 + (tkhd ? 4 : 0);
    out.durationBytes = v1 ? 8 : 4;
    return out.duration + size_t(out.durationBytes) <= box.end;
}

uint64_t fit(uint64_t value, int bytes)
{
    // Saturates, as a wrapped value would show a long recording as a short one.
    return bytes == 4 ? std::min<uint64_t>(value, 0xffffffffu) : value;
}

}  // namespace

bool findMovieBox(const uint8_t *head, size_t size, size_t *offset, size_t *moovSize)
{
    for (size_t pos = 0; size - pos >= 8;) {
        const uint64_t n = readBe(head + pos, 4);
        if (n < 8 || n > size - pos)
            return false;
        if (readBe(head + pos + 4, 4) == type("moov")) {
            *offset = pos;
            *moovSize = size_t(n);
            return true;
        }
        pos += size_t(n);
    }
    return false;
}

std::vector<DurationField> durationFields(const uint8_t *moov, size_t size, const std::vector<TrackEnd> &ends)
{
    std::vector<Child> top, trak, mdia;
    std::vector<DurationField> fields;
    size = boxSize(moov, size, type("moov"));
    if (size == 0 || !children(moov, 8, size, top))
        return {};
    const Child *mvhd = find(top, type("mvhd"));
    TimeBox movie;
    if (!mvhd || !timeBox(moov, *mvhd, false, movie))
        return {};
    const uint64_t movieScale = readBe(moov + movie.idOrScale, 4);
    if (movieScale == 0)
        return {};
    uint64_t longest = 0;
    for (const Child &t : top) {
        if (t.type != type("trak"))
            continue;
        if (!children(moov, t.body, t.end, trak))
            return {};
        const Child *tkhd = find(trak, type("tkhd"));
        const Child *media = find(trak, type("mdia"));
        TimeBox track, mediaTimes;
        if (!tkhd || !media || !timeBox(moov, *tkhd, true, track) || !children(moov, media->body, media->end, mdia))
            return {};
        const Child *mdhd = find(mdia, type("mdhd"));
        if (!mdhd || !timeBox(moov, *mdhd, false, mediaTimes))
            return {};
        const uint32_t id = uint32_t(readBe(moov + track.idOrScale, 4));
        const uint64_t scale = readBe(moov + mediaTimes.idOrScale, 4);
        uint64_t ticks = 0;
        for (const TrackEnd &e : ends)
            if (e.trackId == id && e.ticks > 0)
                ticks = uint64_t(e.ticks);
        // Rounds to the nearest movie tick, in 128 bits so that the product cannot overflow: 90045
        // ticks at scale 90000 and a movie scale of 1000 make 90090000 / 90000 = 1001.
        const uint64_t inMovie = scale > 0 ? uint64_t((__int128(ticks) * movieScale + scale / 2) / scale) : 0;
        longest = std::max(longest, inMovie);
        fields.push_back(DurationField{mediaTimes.duration, mediaTimes.durationBytes, fit(ticks, mediaTimes.durationBytes)});
        fields.push_back(DurationField{track.duration, track.durationBytes, fit(inMovie, track.durationBytes)});
    }
    fields.push_back(DurationField{movie.duration, movie.durationBytes, fit(longest, movie.durationBytes)});
    return fields;
}

int64_t headerDuration(const uint8_t *moov, size_t size)
{
    std::vector<Child> top;
    TimeBox movie;
    size = boxSize(moov, size, type("moov"));
    if (size == 0 || !children(moov, 8, size, top))
        return -1;
    const Child *mvhd = find(top, type("mvhd"));
    if (!mvhd || !timeBox(moov, *mvhd, false, movie))
        return -1;
    // Without the top bit, a 64-bit field of all ones stays positive and cannot pass for the -1 of
    // a failure.
    return int64_t(readBe(moov + movie.duration, movie.durationBytes) & 0x7fffffffffffffffull);
}

namespace {

// All of a buffer through pread or pwrite at an offset; false (errno set)
// when a call failed or the file ended first.
template <class Call, class Byte>
bool wholeAt(Call call, int fd, Byte *data, size_t size, uint64_t offset)
{
    // pread and pwrite may move fewer bytes than asked, so each pass goes on at `done`; a size of
    // 0 succeeds without a call.
    for (size_t done = 0; done < size;) {
        const ssize_t n = call(fd, data + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // A call that returns 0 sets no errno, so one is supplied for the caller.
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace

bool writeAt(int fd, const uint8_t *data, size_t size, uint64_t offset)
{
    return wholeAt(::pwrite, fd, data, size, offset);
}

bool readAt(int fd, uint8_t *data, size_t size, uint64_t offset)
{
    return wholeAt(::pread, fd, data, size, offset);
}

bool writeDurationFields(int fd, uint64_t moovOffset, const std::vector<DurationField> &fields)
{
    if (fields.empty())
        return false;
    for (const DurationField &f : fields) {
        uint8_t bytes[8];
        putBe(bytes, f.bytes, f.value);
        if (!writeAt(fd, bytes, size_t(f.bytes), moovOffset + f.offset))
            return false;
    }
    return true;
}

std::vector<uint8_t> fragmentIndex(uint32_t track, const std::vector<std::pair<int64_t, uint64_t>> &fragments)
{
    std::vector<uint8_t> out;
    const auto u32 = [&out](uint64_t v) {
        const size_t at = out.size();
        out.resize(at + 4);
        putBe(out.data() + at, 4, v);
    };
    const auto u64 = [&](uint64_t v) {
        u32(v >> 32);
        u32(v & 0xffffffffu);
    };
    // 8 bytes of box header, 16 of fixed fields and 19 per fragment (8 + 8 + 3). Two fragments
    // give 62, and 86 for the whole mfra.
    const uint64_t tfraSize = 8 + 16 + uint64_t(fragments.size()) * 19;
    u32(8 + tfraSize + 16);
    out.insert(out.end(), {'m', 'f', 'r', 'a'});
    u32(tfraSize);
    out.insert(out.end(), {'t', 'f', 'r', 'a'});
    u32(0x01000000);  // version 1: 64-bit times and offsets
    u32(track);
    u32(0);  // 1-byte fragment, run and sample numbers
    u32(fragments.size());
    for (const auto &[time, offset] : fragments) {
        u64(uint64_t(time));
        u64(offset);
        // These numbers count from 1: the entry points at the first sample of the fragment's first
        // run.
        out.insert(out.end(), {1, 1, 1});
    }
    u32(16);
    out.insert(out.end(), {'m', 'f', 'r', 'o'});
    u32(0);
    // Equals the mfra size written at the start, once this field's own 4 bytes are added: 82 + 4
    // for two fragments.
    u32(out.size() + 4);
    return out;
}

}  // namespace dravik::recordfile
