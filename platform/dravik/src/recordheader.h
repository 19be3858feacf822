// The movie box of a record file tells the file's length: the durations of
// mvhd and of each track's tkhd and mdhd, which a fragmented file leaves at 0
// while it is written. Readers that trust the header (a player's seek bar,
// GStreamer) take the length from there; FFmpeg takes it from the track
// durations when they are set. The end of a file is its fragment index
// (mfra with one tfra, found from the last 16 bytes through mfro).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace dravik::recordfile {

// Where one track ends: the decode time after its last sample, in the
// track's own time scale.
struct TrackEnd {
    uint32_t trackId = 0;
    int64_t ticks = 0;
};

// One duration field of a movie box: its offset in the box, its width (4 or
// 8 bytes) and the value it is to hold.
struct DurationField {
    size_t offset = 0;
    int bytes = 4;
    uint64_t value = 0;
};

// The movie box among the top-level boxes at the start of a file (`head`,
// the first bytes of the file): its offset and size; false when it is not
// among them whole.
bool findMovieBox(const uint8_t *head, size_t size, size_t *offset, size_t *boxSize);
// The duration fields of `moov` (the whole box) for tracks that end at
// `ends`; empty when the box is not understood. Tracks without an end get 0.
std::vector<DurationField> durationFields(const uint8_t *moov, size_t size, const std::vector<TrackEnd> &ends);
// The movie's duration as its header says (in the movie time scale); -1 when
// the box is not understood.
int64_t headerDuration(const uint8_t *moov, size_t size);
// Writes all of `data` at `offset` of a file; false (errno set) when a
// write failed.
bool writeAt(int fd, const uint8_t *data, size_t size, uint64_t offset);
// Reads all of `size` bytes at `offset`; false (errno set) when a read
// failed or the file ended first.
bool readAt(int fd, uint8_t *data, size_t size, uint64_t offset);
// Writes the fields into a file whose movie box starts at moovOffset, each
// in one small write at its place (a box never changes size): false when a
// write failed.
bool writeDurationFields(int fd, uint64_t moovOffset, const std::vector<DurationField> &fields);
// The fragment index of a file: a tfra of `track` with an entry per fragment
// (its first decode time in the track's time scale, its moof offset), then
// mfro.
std::vector<uint8_t> fragmentIndex(uint32_t track, const std::vector<std::pair<int64_t, uint64_t>> &fragments);

}  // namespace dravik::recordfile
