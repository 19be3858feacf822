// Record files, the record writer and manual recording of live streams.
#include "dravik.h"

#include "library.h"
#include "recordfile.h"
#include "recordstream.h"
#include "streamsession.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

using namespace dravik;

namespace {

// A reader keeps its position and its frame buffer between calls, so calls on one file take turns
// on this mutex. It is separate from g_mutex, so a slow read does not hold up other files.
struct OpenFile {
    std::mutex mutex;
    std::unique_ptr<recordfile::Reader> reader;
};

// File and writer handles live apart from log-in handles (callers keep both
// kinds in one map), so they count from their own base.
std::atomic<int64_t> g_nextHandle{1000000000};
// Guards the two maps only; it is not held while a file is read or a stream is written.
std::mutex g_mutex;
std::map<int64_t, std::shared_ptr<OpenFile>> g_files;
std::map<int64_t, std::shared_ptr<RecordStream>> g_writers;

std::shared_ptr<OpenFile> openFile(int64_t h)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_files.find(h);
    return it == g_files.end() ? nullptr : it->second;
}

// Hands out a shared reference, so the writer still exists for an input in progress when another
// thread stops it and takes it off the map.
std::shared_ptr<RecordStream> writer(int64_t h)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_writers.find(h);
    return it == g_writers.end() ? nullptr : it->second;
}

// A file name from a caller must stay inside its folder.
bool safeName(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::string pathArg(const char *p)
{
    return p ? std::string(p, strnlen(p, 4096)) : std::string();
}

// Gives null both without a library and for an unknown handle; callers ask Library::get() again to
// choose between the two error codes.
std::shared_ptr<StreamSession> liveStream(int64_t handle)
{
    auto lib = Library::get();
    return lib && handle > 0 ? lib->stream(handle) : nullptr;
}

}  // namespace

extern "C" {

// Returns a handle or 0; handles count up from 1000000000, so 0 is never one. Either block may be
// null; one that is given must have room for the whole structure.
int64_t QX_Loc_OpenRecordFile(const char *path, uint8_t *videoBlock536, uint8_t *audioBlock276)
{
    const std::string p = pathArg(path);
    if (p.empty())
        return 0;
    std::string why;
    auto reader = recordfile::Reader::open(p, &why);
    if (!reader) {
        logf(1, "record file %s: %s", p.c_str(), why.c_str());
        return 0;
    }
    if (videoBlock536)
        std::memcpy(videoBlock536, &reader->videoBlock(), sizeof(QX_VideoBlock));
    if (audioBlock276)
        std::memcpy(audioBlock276, &reader->audioBlock(), sizeof(QX_AudioBlock));
    auto f = std::make_shared<OpenFile>();
    f->reader = std::move(reader);
    const int64_t h = g_nextHandle.fetch_add(1);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_files[h] = f;
    return h;
}

// `data` points into the reader's own buffer: it holds until the next read on this handle or its
// closing, so a caller that needs the frame longer must copy it. All output pointers are required.
// After QX_ERR_BAD_FILE the position has not moved.
int32_t QX_Loc_ReadRecordFrame(int64_t fileHandle, int32_t *isVideo, const uint8_t **data, int32_t *length,
                               int64_t *timeStamp, int64_t *frameGapMs, int32_t *keyFrame)
{
    if (!isVideo || !data || !length || !timeStamp || !frameGapMs || !keyFrame)
        return QX_ERR_INVALID_ARG;
    auto f = openFile(fileHandle);
    if (!f)
        return QX_ERR_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(f->mutex);
    recordfile::Frame frame;
    switch (f->reader->read(frame)) {
    case recordfile::Reader::Result::End:
        return QX_ERR_END_OF_FILE;
    case recordfile::Reader::Result::Error:
        return QX_ERR_BAD_FILE;
    case recordfile::Reader::Result::Frame:
        break;
    }
    *isVideo = frame.video ? 1 : 0;
    *data = frame.data;
    *length = int32_t(frame.size);
    *timeStamp = frame.timeMs;
    *frameGapMs = frame.gapMs;
    *keyFrame = frame.key ? 1 : 0;
    return QX_OK;
}

// The position is in seconds. The bound keeps the product below within 64 bits. Reading goes on
// from a key frame, which is usually earlier than the position asked for; QX_ERR_NOT_FOUND means
// that the file has none.
int32_t QX_Loc_SeekRecordFile(int64_t fileHandle, int64_t position)
{
    if (position < 0 || position > INT32_MAX)
        return QX_ERR_INVALID_ARG;
    auto f = openFile(fileHandle);
    if (!f)
        return QX_ERR_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(f->mutex);
    return f->reader->seekMs(position * 1000) ? QX_OK : QX_ERR_NOT_FOUND;
}

// Stays where it is when the next frame is already a key frame. With none left, the file is at its
// end and the next read says so too.
int32_t QX_Loc_SkipToKeyFrame(int64_t fileHandle)
{
    auto f = openFile(fileHandle);
    if (!f)
        return QX_ERR_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(f->mutex);
    return f->reader->skipToKeyFrame() ? QX_OK : QX_ERR_END_OF_FILE;
}

int32_t QX_Loc_CloseRecordFile(int64_t fileHandle)
{
    // Taken off the map under g_mutex, which is released before the wait for the file's own mutex;
    // other handles stay usable while a long read ends.
    std::shared_ptr<OpenFile> f;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_files.find(fileHandle);
        if (it == g_files.end())
            return QX_ERR_INVALID_HANDLE;
        f = std::move(it->second);
        g_files.erase(it);
    }
    std::lock_guard<std::mutex> lock(f->mutex);  // a read in progress ends first
    f->reader.reset();
    return QX_OK;
}

int32_t QX_Loc_GetRecordTimeFromFile(const char *path)
{
    const std::string p = pathArg(path);
    if (p.empty())
        return QX_ERR_INVALID_ARG;
    const int64_t ms = recordfile::durationMs(p);
    if (ms < 0)
        return QX_ERR_BAD_FILE;
    // Rounded to the nearest second: 1499 ms gives 1 and 1500 ms gives 2. A file without a whole
    // fragment has length 0, which is no error.
    return int32_t(std::min<int64_t>(INT32_MAX, (ms + 500) / 1000));
}

// Three outcomes matter to the caller: QX_OK for a file that needed nothing, 1 for one that was
// mended, and an error code for one left alone.
int32_t QX_Loc_RepairRecordFile(const char *path)
{
    const std::string p = pathArg(path);
    if (p.empty())
        return QX_ERR_INVALID_ARG;
    std::string why;
    switch (recordfile::repair(p, &why)) {
    case recordfile::Repair::Whole:
        return QX_OK;
    case recordfile::Repair::Mended:
        logf(1, "record file %s: its writing had been cut; given its end and length", p.c_str());
        return 1;
    case recordfile::Repair::InUse:
        return QX_ERR_BUSY;
    case recordfile::Repair::WriteFailed:
        logf(1, "record file %s: %s; left as it is", p.c_str(), why.c_str());
        return QX_ERR_WRITE_FAILED;
    case recordfile::Repair::NotARecord:
        break;
    }
    return QX_ERR_BAD_FILE;
}

int64_t QX_Loc_StartRecordStream(const uint8_t *header1360, const char *folder, int32_t fileSeconds,
                                 int32_t /*reserved*/, int32_t streamType, QX_RecordFileNameCallBack callBack,
                                 void *user)
{
    if (!header1360)
        return 0;
    QX_StreamHeader header;
    std::memcpy(&header, header1360, sizeof header);
    const std::string dir = pathArg(folder);
    if (!recordfile::videoSupported(header)) {
        logf(1, "record writer: the stream header has no H.264 or H.265 video");
        return 0;
    }
    if (!writableFolder(dir)) {
        logf(1, "record writer: %s is not a writable folder", dir.c_str());
        return 0;
    }
    const int64_t h = g_nextHandle.fetch_add(1);
    // Captured by value, as the writer may ask for a name after this call has returned. `user` is
    // only passed through, so the caller must keep what it points to for as long as the writer
    // runs.
    auto namer = [h, dir, callBack, user, streamType]() -> std::string {
        std::string name;
        if (callBack) {
            // The buffer is zeroed and the callback is told 255 of its 256 bytes, so one that
            // keeps to its limit leaves a terminated text.
            char buf[256] = {};
            callBack(h, buf, int32_t(sizeof buf - 1), user);
            name.assign(buf, strnlen(buf, sizeof buf - 1));
        } else {
            // At 14:25:30 with stream type 1 the file is called 142530-vv-1.mp4.
            name = localTimeName("%H%M%S") + "-vv-" + std::to_string(streamType);
        }
        // The callback's text is checked before it becomes part of a path; a refused one yields an
        // empty string instead of a path.
        if (!safeName(name)) {
            logf(1, "record writer %lld: refused file name \"%.64s\"", static_cast<long long>(h), name.c_str());
            return std::string();
        }
        return joinPath(dir, name + ".mp4");
    };
    auto w = std::make_shared<RecordStream>(header, fileSeconds, namer);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_writers[h] = w;
    return h;
}

int32_t QX_Loc_InputRecordStream(int64_t writerHandle, const uint8_t *data, int32_t length, int32_t isVideo,
                                 int32_t frameType, double timeStamp)
{
    if (!data || length <= 0)
        return QX_ERR_INVALID_ARG;
    auto w = writer(writerHandle);
    if (!w)
        return QX_ERR_INVALID_HANDLE;
    // Only video can be a key frame: a frameType other than 0 on audio is not passed on as one.
    return w->input(data, size_t(length), isVideo != 0, isVideo != 0 && frameType != 0, timeStamp);
}

int32_t QX_Loc_StopRecordStream(int64_t writerHandle)
{
    // Removed from the map first, so that no new input finds the writer, and stopped outside
    // g_mutex, as finishing a file can take time.
    std::shared_ptr<RecordStream> w;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_writers.find(writerHandle);
        if (it == g_writers.end())
            return QX_ERR_INVALID_HANDLE;
        w = std::move(it->second);
        g_writers.erase(it);
    }
    w->stop();
    return QX_OK;
}

int32_t QX_Loc_StartRecord(int64_t streamHandle, const char *path, int32_t fileSeconds, int32_t /*reserved*/)
{
    const std::string folder = pathArg(path);
    auto s = liveStream(streamHandle);
    if (!s)
        return Library::get() ? QX_ERR_INVALID_HANDLE : QX_ERR_NOT_INITIALIZED;
    if (!writableFolder(folder)) {
        logf(1, "manual recording: %s is not a writable folder", folder.c_str());
        return QX_ERR_INVALID_ARG;
    }
    // A stream has a single tap, so any tap, also one that is not a manual recording, makes this
    // busy.
    if (s->tap())
        return QX_ERR_BUSY;
    s->setTap(std::make_shared<FolderRecording>(folder, fileSeconds));
    return QX_OK;
}

int32_t QX_Loc_StopRecord(int64_t streamHandle)
{
    auto s = liveStream(streamHandle);
    if (!s)
        return Library::get() ? QX_ERR_INVALID_HANDLE : QX_ERR_NOT_INITIALIZED;
    auto tap = s->tap();
    if (!tap)
        return QX_ERR_NOT_FOUND;
    // Detached before it is stopped, so the stream hands it nothing more. A tap of another kind is
    // only detached. The state is read after stop(), so it can tell how the recording ended.
    s->setTap(nullptr);
    auto m = std::dynamic_pointer_cast<FolderRecording>(tap);
    if (!m)
        return QX_OK;
    m->stop();
    return m->state();
}

int32_t QX_Loc_GetRecordState(int64_t streamHandle)
{
    auto s = liveStream(streamHandle);
    if (!s)
        return Library::get() ? QX_ERR_INVALID_HANDLE : QX_ERR_NOT_INITIALIZED;
    // The cast gives null both for no tap and for one of another kind, so both count as no
    // recording.
    auto m = std::dynamic_pointer_cast<FolderRecording>(s->tap());
    return m ? m->state() : QX_ERR_NOT_FOUND;
}

}  // extern "C"
