// The movie fragments of an H.264 record file, written by us rather than by
// libavformat's muxer: each group of pictures (moof, then the mdat of its
// video and audio samples) goes to the file in one call, the samples from
// where the caller keeps them or from a buffer of ours. The file's
// header (ftyp, moov with the track ids 1 video, 2 audio) still comes from
// libavformat; RECORDFILE.md gives the layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <sys/uio.h>

namespace dravik::recordfile {

// Offset of the next "00 00 01" at or after `from` in an Annex B stream;
// size when there is none.
size_t findStartCode(const uint8_t *data, size_t size, size_t from);

// Calls f(nal, size) for each NAL unit of an Annex B access unit, without
// its start code and trailing zero bytes.
template <typename F>
void forEachNal(const uint8_t *data, size_t size, F f)
{
    for (size_t code = findStartCode(data, size, 0); code < size;) {
        const size_t begin = code + 3;
        const size_t next = findStartCode(data, size, begin);
        size_t last = next;
        while (last > begin && data[last - 1] == 0)
            --last;
        if (begin < last)
            f(data + begin, last - begin);
        code = next;
    }
}

// The avcC record (ISO/IEC 14496-15, 4-byte NAL lengths) of Annex B H.264
// parameter sets, as libavformat writes it; empty when they hold no usable
// SPS and PPS.
std::vector<uint8_t> avcConfig(const std::vector<uint8_t> &annexBSets);

class FragmentFile {
public:
    FragmentFile() = default;
    ~FragmentFile();
    FragmentFile(const FragmentFile &) = delete;
    FragmentFile &operator=(const FragmentFile &) = delete;

    // Takes over `fd`, a new empty file, and writes `header` (ftyp and moov).
    bool open(int fd, const std::vector<uint8_t> &header);
    // Times in each track's time scale, rising. A video key frame first
    // writes the fragment before it. Video is an Annex B access unit.
    // kept: the caller keeps the bytes valid until that fragment is written
    // (the next video key frame or close()) and lets us rewrite them, so
    // they go to the file from where they are instead of through a copy.
    bool addVideo(const uint8_t *data, size_t size, bool key, int64_t dts, bool kept = false);
    void addAudio(const uint8_t *data, size_t size, int64_t dts, int64_t duration, bool kept = false);
    // Writes the open fragment, the fragment index and the file's length
    // into its header; lastVideoDuration is the last video frame's. False
    // when any write failed. After a failed write nothing more of the
    // stream is written: the file is cut back to its last whole fragment (or
    // its header), so that it reads without an error, and is given its end
    // and length there when the disk takes them.
    bool close(int64_t lastVideoDuration);
    // Whole fragments in the file.
    uint32_t fragments() const { return m_whole; }
    // errno of the failed write; 0 while every write went through.
    int failure() const { return m_errno; }

private:
    struct Sample {
        const uint8_t *kept;  // the caller's bytes, or null: ours at offset
        size_t offset;
        uint32_t size;
        int64_t dts;
        int64_t duration;  // audio; video takes the distance to the next frame
        bool key;
    };
    // Writes the open fragment; nextVideoDts (or the last duration when
    // negative) ends its last video frame.
    bool flush(int64_t nextVideoDts, int64_t lastVideoDuration);
    void addPieces(const std::vector<Sample> &samples, const std::vector<uint8_t> &data);
    bool writeAll(const uint8_t *data, size_t size);
    bool writePieces();
    // The index and the header's durations after the last whole fragment.
    bool writeEnd();

    int m_fd = -1;
    uint64_t m_offset = 0;
    uint64_t m_wholeEnd = 0;  // the end of the last whole fragment
    uint32_t m_whole = 0;
    int m_errno = 0;
    uint32_t m_sequence = 0;
    std::vector<Sample> m_video, m_audio;
    std::vector<uint8_t> m_videoData, m_audioData, m_box;
    std::vector<size_t> m_starts;
    std::vector<struct iovec> m_pieces;  // what flush() writes
    std::vector<std::pair<int64_t, uint64_t>> m_index;  // first video time, moof offset
    std::vector<uint8_t> m_header;  // ftyp and moov, as written
    int64_t m_videoEnd = 0, m_audioEnd = 0;  // of the whole fragments, in track time
};

}  // namespace dravik::recordfile
