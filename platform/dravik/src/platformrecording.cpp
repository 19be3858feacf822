/*
 * Writes platform streams to files, keyed by device id: folder recordings of running streams, and
 * downloads into one target file. onMessage() picks up stream headers and opens or closes download
 * files, while onMedia() passes each packet to the device's download or, failing that, its
 * recording. The start and stop functions add and remove the entries. g_mutex guards all the maps,
 * and files are stopped after it is released.
 */
#include "platformrecording.h"

#include "dravik_wire_replay.h"
#include "library.h"
#include "recordstream.h"

#include <cstring>
#include <map>
#include <mutex>

namespace dravik::platformrecording {

namespace {

// Offsets of the two headers in the answer: the 316-byte video header starts at 76, so the audio
// header follows at 392.
constexpr size_t kAnswerVideoHeader = 76;
constexpr size_t kAnswerAudioHeader = 392;
constexpr int32_t kAudioCodecG711A = 256;
constexpr int32_t kAudioCodecG711U = 257;

// Copies the bytes because the offset need not be aligned. There is no range check: the caller
// must make sure that off + 4 lies within the payload.
int32_t i32At(const std::string &p, size_t off)
{
    int32_t v = 0;
    std::memcpy(&v, p.data() + off, 4);
    return v;
}

// The stream header of a platform stream answer (8196): its 316-byte video
// and 56-byte audio headers back in the LAN layout.
bool headerFromAnswer(const std::string &p, QX_StreamHeader &h)
{
    // The exact size is checked first, as all the fixed offsets below depend on it.
    if (p.size() != wire::kStreamAnswerSize || i32At(p, 32) != 0)
        return false;
    h = QX_StreamHeader{};
    h.hasVideo = 1;
    const size_t v = kAnswerVideoHeader;
    // The field takes up 32 bytes, from 4 to 36; 31 are copied into the cleared header, so an
    // unterminated name does not bring its last byte along.
    std::memcpy(h.video.codec, p.data() + v + 4, 31);
    h.video.width = i32At(p, v + 36);
    h.video.height = i32At(p, v + 40);
    h.video.frameRate = i32At(p, v + 44);
    h.video.keyFrameInterval = i32At(p, v + 52);
    // The extra data lies between offsets 56 and 312 of the video header, so 256 bytes is its
    // limit. A stated length of 300 becomes 256 and -5 becomes 0, which keeps the copy inside the
    // field.
    const int32_t extra = std::clamp(i32At(p, v + 312), 0, 256);
    std::memcpy(h.video.extraData, p.data() + v + 56, size_t(extra));
    h.video.extraDataLength = extra;
    const int32_t codec = i32At(p, 52);
    // Any other codec value leaves hasAudio at 0 and the audio fields cleared.
    if (codec == kAudioCodecG711A || codec == kAudioCodecG711U) {
        const size_t a = kAnswerAudioHeader;
        h.hasAudio = 1;
        std::memcpy(h.audio.codec, p.data() + a + 4, 31);
        h.audio.sampleRate = i32At(p, a + 36);
        h.audio.bitsPerSample = i32At(p, a + 40);
        h.audio.channels = i32At(p, a + 44);
    }
    return true;
}

// A download that has been asked for. The file is null until the replay header arrives, and again
// once the result message has closed it.
struct Download {
    std::string target;
    std::unique_ptr<RecordStream> file;
};

// Guards the three maps and the file pointer of each registered download.
std::mutex g_mutex;
std::map<std::string, QX_StreamHeader> g_headers;                  // by devId, from 8196
std::map<std::string, std::shared_ptr<FolderRecording>> g_records;  // by devId
std::map<std::string, std::shared_ptr<Download>> g_downloads;       // by devId

// The caller must hold g_mutex. The returned reference keeps the download alive even if its entry
// is erased.
std::shared_ptr<Download> download(const std::string &id)
{
    auto it = g_downloads.find(id);
    return it == g_downloads.end() ? nullptr : it->second;
}

}  // namespace

// Returns true only for the replay header that opens a download's file. All other messages give
// false, including those acted on here.
bool onMessage(uint32_t type, const std::string &payload)
{
    const std::string id(payload.c_str());  // sanitised: terminated id at 0
    std::unique_lock<std::mutex> lock(g_mutex);
    if (type == QX_PMSG_STREAM_ANSWER) {
        QX_StreamHeader h;
        if (headerFromAnswer(payload, h)) {
            // Kept even when nothing is recording, so that a later startRecord() can begin with
            // the header of a stream already running.
            g_headers[id] = h;
            auto it = g_records.find(id);
            if (it != g_records.end())
                it->second->onHeader(h);
        }
        return false;
    }
    auto d = download(id);
    if (!d)
        return false;
    if (type == wire::kMsgReplayHeader && !d->file) {
        QX_StreamHeader h{};
        std::memcpy(&h, payload.data() + wire::kStreamInfoHeaderOffset, wire::kStreamInfoHeaderSize);
        // The path function hands out the target on its first call only, so a later call cannot
        // open the same file again and overwrite it.
        d->file = std::make_unique<RecordStream>(h, 0, [target = d->target, first = true]() mutable {
            const std::string path = first ? target : std::string();
            first = false;
            return path;
        });
        return true;
    }
    if (type == wire::kMsgDownloadResult && d->file) {
        // The platform has sent everything: the file is complete before the
        // caller hears the result.
        auto file = std::move(d->file);
        // The file has been moved out, so no other thread can reach it while it is stopped without
        // the lock. The download's entry stays: its media are still consumed, and a new download
        // for the device is busy until stopDownload().
        lock.unlock();
        file->stop();
    }
    return false;
}

// A download takes precedence: its packets never reach a folder recording of the same device.
// Those arriving before the header or after the result are dropped but still reported as consumed.
bool onMedia(const wire::PlatformMedia &m)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (auto d = download(m.devId)) {
        if (d->file)
            d->file->input(m.data, m.size, m.dataType == 0, m.frameType != 0, m.timeStampMs);
        return true;
    }
    auto it = g_records.find(m.devId);
    if (it != g_records.end())
        it->second->onMedia(m.dataType == 0, m.frameType, m.timeStampMs, m.data, m.size);
    return false;
}

int startRecord(const std::string &devId, const std::string &folder, int fileSeconds)
{
    // Checked before taking the lock, so media of other devices do not wait for file system
    // access.
    if (!writableFolder(folder))
        return QX_ERR_INVALID_ARG;
    auto rec = std::make_shared<FolderRecording>(folder, fileSeconds);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_records.count(devId))
        return QX_ERR_BUSY;
    // If the stream's header is already known it is handed over now; otherwise onMessage()
    // supplies it when the stream answer arrives.
    auto h = g_headers.find(devId);
    if (h != g_headers.end())
        rec->onHeader(h->second);
    g_records[devId] = rec;
    return QX_OK;
}

int stopRecord(const std::string &devId)
{
    std::shared_ptr<FolderRecording> rec;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_records.find(devId);
        if (it == g_records.end())
            return QX_ERR_NOT_FOUND;
        // onMedia() feeds a recording under the lock, so once the entry is gone no packet is still
        // being written when stop() runs.
        rec = std::move(it->second);
        g_records.erase(it);
    }
    rec->stop();
    return QX_OK;
}

// Only registers the request; the file is created when the replay header arrives. One download per
// device: a second gets QX_ERR_BUSY until stopDownload() removes the first, even if that has
// finished.
int startDownload(const std::string &devId, const std::string &target)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_downloads.count(devId))
        return QX_ERR_BUSY;
    auto d = std::make_shared<Download>();
    d->target = target;
    g_downloads[devId] = d;
    return QX_OK;
}

int stopDownload(const std::string &devId)
{
    std::shared_ptr<Download> d;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_downloads.find(devId);
        if (it == g_downloads.end())
            return QX_ERR_NOT_FOUND;
        d = std::move(it->second);
        g_downloads.erase(it);
    }
    // There is no file to stop if the header never came or the result message has already closed
    // it.
    if (d->file)
        d->file->stop();
    return QX_OK;
}

// Swapping empties the maps in one step under the lock, so packets arriving meanwhile find no
// entry while the files are being closed. The headers are forgotten too, so a later recording has
// to wait for a new stream answer.
void stopAll()
{
    std::map<std::string, std::shared_ptr<FolderRecording>> records;
    std::map<std::string, std::shared_ptr<Download>> downloads;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        records.swap(g_records);
        downloads.swap(g_downloads);
        g_headers.clear();
    }
    for (auto &r : records)
        r.second->stop();
    for (auto &d : downloads)
        if (d.second->file)
            d.second->file->stop();
}

}  // namespace dravik::platformrecording
