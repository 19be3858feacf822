#include "recordstream.h"

#include "library.h"
#include "recordwriterpool.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>

#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

RecordStream::RecordStream(const QX_StreamHeader &header, int fileSeconds, Namer namer, Closed closed)
    : m_header(header), m_fileMs(fileSeconds > 0 ? int64_t(fileSeconds) * 1000 : 0), m_namer(std::move(namer)),
      m_closed(std::move(closed))
{
}

RecordStream::~RecordStream()
{
    stop();
}

int RecordStream::input(const uint8_t *data, size_t size, bool video, bool key, double ms)
{
    if (!data || size == 0 || size > (16u << 20) || !std::isfinite(ms))
        return QX_ERR_INVALID_ARG;
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop)
            return QX_ERR_INVALID_HANDLE;
        if (m_writeError.load() != 0)
            return QX_ERR_WRITE_FAILED;
        if (m_queue.bytes.size() + size > kMaxQueuedBytes)
            return QX_ERR_NO_RESOURCES;
        m_queue.items.push_back(Item{m_queue.bytes.size(), size, video, key, ms});
        m_queue.bytes.insert(m_queue.bytes.end(), data, data + size);
        // The next packet lands right behind this one, in memory last
        // touched by a writer thread: fetch it for writing now, while the
        // caller goes on with other streams, rather than stall on it then.
        const size_t room = std::min<size_t>(m_queue.bytes.capacity() - m_queue.bytes.size(), 2048);
        for (size_t i = 0; i < room; i += 64)
            __builtin_prefetch(m_queue.bytes.data() + m_queue.bytes.size() + i, 1);
        // The muxer keeps a fragment until the next key frame anyway, so the
        // stream asks for a writer once a group of pictures (or a megabyte),
        // not per packet.
        if ((video && key) || m_queue.bytes.size() >= kWakeBytes)
            post = takeTurn();
    }
    if (post)
        RecordWriterPool::instance().post(this);
    return QX_OK;
}

int RecordStream::state(int *error) const
{
    const int e = m_writeError.load();
    if (error)
        *error = e;
    return e != 0 ? QX_ERR_WRITE_FAILED : QX_OK;
}

bool RecordStream::takeTurn()
{
    m_ready = true;
    if (m_queued)
        return false;
    m_queued = true;
    return true;
}

void RecordStream::stop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_done)
        return;
    m_stop = true;
    if (takeTurn()) {
        lock.unlock();
        RecordWriterPool::instance().post(this);
        lock.lock();
    }
    m_doneChanged.wait(lock, [this] { return m_done; });
}

bool RecordStream::service()
{
    Batch batch;
    bool last;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ready = false;
        last = m_stop;  // nothing is queued after a stop
        batch = std::move(m_queue);
        m_queue = Batch();
        if (!m_spare.empty()) {
            std::swap(m_queue, m_spare.back());
            m_spare.pop_back();
        }
    }
    for (const Item &item : batch.items) {
        write(item, batch.bytes.data() + item.offset);
        // A video key frame wrote (or gave up) the fragment before it.
        if (item.video && item.key)
            releaseHeld();
    }
    m_held.push_back(std::move(batch));
    if (last) {
        closeFile();
        m_held.clear();
        m_spare.clear();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
        m_doneChanged.notify_all();
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ready)
        return true;
    m_queued = false;
    return false;
}

void RecordStream::releaseHeld()
{
    for (Batch &b : m_held) {
        b.bytes.clear();
        b.items.clear();
        if (m_spare.size() < 2)
            m_spare.push_back(std::move(b));
    }
    m_held.clear();
}

void RecordStream::closeFile()
{
    if (!m_file)
        return;
    const std::string path = m_file->path();
    const bool ok = m_file->close();
    const int error = m_file->failure();
    const bool empty = m_file->fragments() == 0;
    m_file.reset();
    if (error != 0) {
        logf(1, "record file %s: writing failed: %s; the file ends at its last whole fragment", path.c_str(),
             std::strerror(error));
        m_writeError = error;
    } else if (!ok) {
        logf(1, "record file %s: closing failed", path.c_str());
    }
    // A file no frame reached would only be an empty entry in the lists.
    if (empty) {
        ::unlink(path.c_str());
        logf(2, "record file %s: no frame reached it, removed", path.c_str());
    }
    if (m_closed)
        m_closed(path, ok && !empty);
}

void RecordStream::write(const Item &item, uint8_t *data)
{
    if (m_writeError.load() != 0)
        return;  // a failed stream writes nothing more
    // A stream time that goes back, or leaps ahead by more than a few
    // seconds, is a reopened stream, a device clock that was set, or an
    // outage: the file ends there, and the next key frame starts a new one,
    // so that no file spans the gap or squeezes frames together.
    if (m_file) {
        const double step = item.ms - (item.video ? m_lastVideoMs : std::max(m_lastVideoMs, m_fileStartMs));
        const bool gap = item.video ? step < 0 || step > kMaxLeapMs : std::abs(step) > kMaxLeapMs;
        if (gap && item.video) {
            logf(2, "record file %s: the stream time jumped by %.0f ms; the file ends", m_file->path().c_str(), step);
            closeFile();
        } else if (gap || item.ms < m_fileStartMs) {
            return;  // audio outside the file's time line
        }
    }
    const bool newFile = item.video && item.key &&
                         (!m_file || (m_fileMs > 0 && item.ms - m_fileStartMs >= double(m_fileMs)));
    if (newFile) {
        closeFile();
        const std::string path = m_namer ? m_namer() : std::string();
        if (path.empty())
            return;
        std::string why;
        int error = 0;
        m_file = recordfile::Writer::create(path, m_header, data, item.size, &why, &error);
        if (!m_file) {
            logf(1, "record file %s: %s", path.c_str(), why.c_str());
            // A folder that refuses files, or a disk without room even for
            // a file's header, is a failed write; a stream whose frames
            // cannot be filed (no parameter sets) drops them and goes on.
            if (error != 0)
                m_writeError = error;
            return;
        }
        m_fileStartMs = item.ms;
        m_lastVideoMs = item.ms;
    }
    if (!m_file)
        return;  // frames before the first key frame
    if (item.video)
        m_lastVideoMs = item.ms;
    const int64_t ms = std::llround(item.ms - m_fileStartMs);
    const bool ok = item.video ? m_file->writeVideo(data, item.size, item.key, ms, true)
                               : m_file->writeAudio(data, item.size, ms, true);
    if (!ok) {
        // A full disk or a removed folder: the file ends at its last whole
        // fragment, and the stream writes nothing more.
        closeFile();
        if (m_writeError.load() == 0)
            m_writeError = EIO;
    }
}

bool writableFolder(const std::string &folder)
{
    struct stat st {};
    return !folder.empty() && stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string joinPath(const std::string &folder, const std::string &name)
{
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string localTimeName(const char *format)
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

FolderRecording::FolderRecording(std::string folder, int fileSeconds)
    : m_folder(std::move(folder)), m_seconds(fileSeconds)
{
}

FolderRecording::~FolderRecording()
{
    stop();
}

void FolderRecording::onHeader(const QX_StreamHeader &header)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stream)
        return;  // a stream has one header
    const std::string folder = m_folder;
    // A name already taken gets the writer's next free suffix.
    m_stream = std::make_unique<RecordStream>(header, m_seconds, [folder] {
        return joinPath(folder, localTimeName("%Y%m%d%H%M%S") + ".mp4");
    });
}

void FolderRecording::onMedia(bool video, int frameType, double ts, const uint8_t *data, size_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stream)
        m_stream->input(data, size, video, video && frameType != 0, ts);
}

int FolderRecording::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stream ? m_stream->state() : QX_OK;
}

void FolderRecording::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stream)
        m_stream->stop();
}

}  // namespace dravik
