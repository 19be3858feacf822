// The record-file container: fragmented ISO BMFF (RECORDFILE.md beside the
// library). Files are written through libavformat and read back by a small box
// parser of our own that only trusts what it has checked against the file's
// size, so a file cut by a crash reads to its last whole fragment.
#pragma once

#include "dravik.h"
#include "recordheader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dravik::recordfile {

struct FileSource;

// Video codec and audio kind of a stream header, as the container stores them.
enum class AudioKind { None, G711A, G711U, Pcm };
AudioKind audioKind(const QX_StreamHeader &header);
// True when the header names H.264 or H.265 video.
bool videoSupported(const QX_StreamHeader &header);

// One open file being written. Frames must come with non-decreasing times;
// the first one must be a video key frame.
class Writer {
public:
    // Creates a new file for a stream header; `keyFrame` (Annex B) supplies
    // the parameter sets when the header carries none. An existing file is
    // never opened: when `path` is taken the file is "<stem>-N.mp4" with the
    // first free N (path() tells). Null and `error` on failure, and then no
    // file is left behind; `fileError` gets errno when the file itself could
    // not be created or written (0 for a stream that cannot be filed).
    static std::unique_ptr<Writer> create(const std::string &path, const QX_StreamHeader &header,
                                          const uint8_t *keyFrame, size_t keySize, std::string *error,
                                          int *fileError = nullptr);
    ~Writer();
    // ms: milliseconds from the file's first frame. kept: the caller keeps
    // the bytes valid, and lets the writer rewrite them, until the next video
    // key frame or close(), so they need not be copied.
    bool writeVideo(const uint8_t *data, size_t size, bool key, int64_t ms, bool kept = false);
    bool writeAudio(const uint8_t *data, size_t size, int64_t ms, bool kept = false);
    // Writes the last fragment and closes the file; false when that failed.
    // A write that fails ends the file: nothing more is written, and the
    // file is cut back to its last whole fragment.
    bool close();
    // The whole fragments the file holds (after close(): 0, no frame in it).
    uint32_t fragments() const;
    // errno of the write that failed; 0 while none has.
    int failure() const;
    const std::string &path() const { return m_path; }

private:
    struct Impl;
    explicit Writer(std::string path);
    std::string m_path;
    std::unique_ptr<Impl> m_impl;
};

struct Frame {
    bool video = true;
    bool key = false;
    const uint8_t *data = nullptr;  // valid until the next read
    size_t size = 0;
    int64_t timeMs = 0;             // from the file's first frame
    int64_t gapMs = 0;              // to the next video frame
};

class Reader {
public:
    enum class Result { Frame, End, Error };

    // Null and `error` for a missing, foreign or damaged file.
    static std::unique_ptr<Reader> open(const std::string &path, std::string *error);
    ~Reader();

    // The stream blocks of the file (codec empty when the file has none).
    const QX_VideoBlock &videoBlock() const { return m_video; }
    const QX_AudioBlock &audioBlock() const { return m_audio; }
    int64_t durationMs() const { return m_durationMs; }

    Result read(Frame &out);
    // Positions at the last video key frame at or before ms; false when the
    // file has none.
    bool seekMs(int64_t ms);
    // Positions at the next video key frame from the current one on.
    bool skipToKeyFrame();

    // Bytes read from the file so far (tests and the benchmark count them).
    uint64_t bytesRead() const;

    struct Sample {
        uint64_t offset;
        uint32_t size;
        bool video;
        bool key;
        int64_t timeMs;
    };
    struct Track;

private:
    Reader();
    bool toAnnexB(const Sample &s);

    std::unique_ptr<FileSource> m_src;
    std::vector<Sample> m_samples;
    size_t m_next = 0;
    std::vector<uint8_t> m_buffer;
    std::vector<uint8_t> m_frame;
    int m_nalLength = 4;
    bool m_hevc = false;
    QX_VideoBlock m_video{};
    QX_AudioBlock m_audio{};
    int64_t m_durationMs = 0;
};

// Length of a record file in ms from its fragment headers only (never the
// media data); negative for a missing, foreign or damaged file. bytesRead
// (optional) gets the bytes read.
int64_t durationMs(const std::string &path, uint64_t *bytesRead = nullptr);

// What a file holds as far as its fragments are whole, read from its box
// headers (never the media data).
struct Extent {
    uint64_t moovOffset = 0;
    std::vector<uint8_t> moov;      // the movie box
    uint32_t videoTrack = 0;
    uint32_t whole = 0;             // whole fragments
    uint64_t wholeEnd = 0;          // the end of the last one
    std::vector<TrackEnd> ends;     // where each track ends there
    // Per whole fragment with video: its first video decode time, its offset.
    std::vector<std::pair<int64_t, uint64_t>> fragments;
    bool indexed = false;           // a fragment index ends the file
};
// False and `error` for a missing, foreign or damaged file.
bool readExtent(const std::string &path, Extent &out, std::string *error);

// Gives a file whose writing was cut (a crash, a full or failing disk) the
// end a closed file has: its length in the header and the fragment index
// after its last whole fragment. Nothing is re-encoded, and the file is
// never changed in place: the mended copy is written beside it (a hidden
// ".<name>.mending"), flushed to the disk, and renamed over it, keeping
// its times and the folder's. A file a writer holds is left alone.
enum class Repair { Whole, Mended, InUse, WriteFailed, NotARecord };
Repair repair(const std::string &path, std::string *error);

}  // namespace dravik::recordfile
