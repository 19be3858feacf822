// Files moved between the client and a LAN device over its log-in
// connection: firmware packages and configuration files up, configuration
// files down. Each transfer runs on a thread of its own, one per log-in at
// a time; the firmware upload's progress is polled by the caller.
#include "dravik.h"

#include "filetransfer.h"
#include "library.h"
#include "loginsession.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

using namespace dravik;
using wire::FileKind;
using wire::Op;

namespace {

// Longest path the calls take (the devices' own tools are limited likewise).
constexpr size_t kMaxPathBytes = 259;
// Each piece is sent with its own request, and the result decides whether the next one is read. A
// file of 600 KiB goes out as 262144, 262144 and 90112 bytes.
constexpr size_t kChunkBytes = 256 * 1024;
// Sent in the lock field by uploads that have no lock option, so they stay distinct from the 0 and
// 1 of QX_Loc_UploadConfigFileEx.
constexpr int kNoLock = -1;

// State shared by the map, the worker thread and whoever stops it. Each holds a shared_ptr, so the
// map entry can go while the thread still uses the object.
struct Transfer {
    std::thread thread;
    std::atomic<int> progress{0};  // firmware: 0..100, -1 failed
    // Set as the worker's last step. Until then claim() refuses another transfer for the same
    // log-in.
    std::atomic<bool> done{false};
    std::atomic<bool> stop{false};
    // Written by claim() before the entry enters the map and not changed afterwards, so it needs
    // no atomic.
    bool firmware = false;
};

// Guards the map only. Threads are joined after it is released, because a callback raised by a
// transfer may call back into functions that take it.
std::mutex g_mutex;
// Keyed by log-in handle. A finished transfer stays here until the next one replaces it or the
// log-in's transfer is stopped, so a final progress of 100 or -1 can still be polled.
std::map<int64_t, std::shared_ptr<Transfer>> g_transfers;

bool validPath(const char *path)
{
    return path && *path && std::strlen(path) <= kMaxPathBytes;
}

std::string baseName(const std::string &path)
{
    // "/tmp/fw/a.bin" gives "a.bin", and a path without a slash is returned whole.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Size of a regular readable file, -1 when it cannot be read.
int64_t readableSize(const char *path)
{
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return -1;
    // Stays -1 when the seek fails, and ftell also reports failure as -1. An empty file gives 0,
    // which startUpload() refuses as well.
    int64_t size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    std::fclose(f);
    return size;
}

// Waits for a transfer's thread; a stop asked from that thread (a callback
// the transfer raised) only lets it go.
void endThread(Transfer &t)
{
    if (!t.thread.joinable())
        return;
    // A thread that joins itself makes std::thread throw. Once detached, it runs on with its own
    // reference to the Transfer.
    if (t.thread.get_id() == std::this_thread::get_id())
        t.thread.detach();
    else
        t.thread.join();
}

// Registers a transfer for the log-in unless one is still running there.
std::shared_ptr<Transfer> claim(int64_t handle, bool firmware)
{
    std::shared_ptr<Transfer> previous;
    auto t = std::make_shared<Transfer>();
    t->firmware = firmware;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_transfers.find(handle);
        if (it != g_transfers.end()) {
            if (!it->second->done)
                return nullptr;
            // Kept alive past the replacement below: destroying a Transfer whose thread is still
            // joinable would end the process through std::terminate.
            previous = it->second;
        }
        g_transfers[handle] = t;
    }
    // Joined outside the lock. The old worker has already set done, so only the very end of its
    // thread is waited for.
    if (previous)
        endThread(*previous);
    return t;
}

// Thread body of an upload: sends the file in chunks at rising offsets, then UploadEnd with the
// total size and the base name. The first failed request or a stop ends the loop, and UploadEnd is
// then not sent.
void sendFile(const std::shared_ptr<LoginSession> &session, const std::shared_ptr<Transfer> &t, FileKind kind,
              int lock, const std::string &path, int64_t total)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    int rc = f ? QX_OK : QX_ERR_INVALID_ARG;
    std::string chunk;
    int64_t sent = 0;
    while (rc == QX_OK && sent < total && !t->stop) {
        // The last chunk is cut to what is left. The offset fits an int because startUpload()
        // refuses files above INT32_MAX bytes.
        chunk.resize(size_t(std::min<int64_t>(int64_t(kChunkBytes), total - sent)));
        if (std::fread(&chunk[0], 1, chunk.size(), f) != chunk.size()) {
            rc = QX_ERR_INVALID_ARG;  // the file shrank under us
            break;
        }
        rc = session->request(Op::UploadChunk, int(kind), lock, int(sent), chunk, true);
        sent += int64_t(chunk.size());
        // Held at 99 until the device has accepted UploadEnd. A 1 MiB package shows 25, 50, 75 and
        // then 99 rather than 100 after its fourth chunk.
        if (rc == QX_OK && t->firmware)
            t->progress = int(std::min<int64_t>(99, sent * 100 / total));
    }
    if (f)
        std::fclose(f);
    // The loop also ends with QX_OK when a stop was asked, so the stop is turned into an error
    // here to keep UploadEnd from being sent.
    if (rc == QX_OK && t->stop)
        rc = QX_ERR_GENERAL;
    if (rc == QX_OK)
        rc = session->request(Op::UploadEnd, int(kind), lock, int(total), baseName(path), true);
    if (rc != QX_OK) {
        logf(1, "upload to login %lld failed (%d)", static_cast<long long>(session->handle()), rc);
        // The device never saw the end: the library reports the failure.
        if (!t->firmware && !t->stop)
            raiseEvent(session->handle(), QX_EV_CONFIG_UPLOAD_FAILED, std::string());
    }
    // Stored before done, so whoever sees the transfer finished also finds its final progress.
    t->progress = rc == QX_OK ? 100 : -1;
    t->done = true;
}

// Thread body of a download: the whole document is fetched into memory first, so the target is not
// opened when the request fails or a stop came meanwhile.
void receiveFile(const std::shared_ptr<LoginSession> &session, const std::shared_ptr<Transfer> &t, FileKind kind,
                 const std::string &target)
{
    std::string document;
    int rc = session->requestText(Op::DownloadConfig, int(kind), -1, 0, std::string(), &document);
    if (rc == QX_OK && !t->stop) {
        FILE *f = std::fopen(target.c_str(), "wb");
        const bool written = f && std::fwrite(document.data(), 1, document.size(), f) == document.size();
        // fwrite may only fill the buffer. A full disk can show up first when fclose flushes it,
        // so both results count.
        const bool closed = f && std::fclose(f) == 0;
        if (!written || !closed) {
            rc = QX_ERR_GENERAL;
            std::remove(target.c_str());
        }
    }
    // Raised before done is set: a transfer started for this log-in from inside the callback still
    // gets QX_ERR_BUSY.
    if (!t->stop)
        raiseEvent(session->handle(), rc == QX_OK ? QX_EV_CONFIG_DOWNLOAD_OK : QX_EV_CONFIG_DOWNLOAD_FAILED,
                   std::string());
    t->done = true;
}

int32_t startUpload(int64_t handle, const char *path, FileKind kind, int lock)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    if (!validPath(path))
        return QX_ERR_INVALID_ARG;
    auto session = handle > 0 ? lib->login(handle) : nullptr;
    if (!session)
        return QX_ERR_INVALID_HANDLE;
    if (!session->online())
        return QX_ERR_NOT_CONNECTED;
    const int64_t total = readableSize(path);
    // Offsets and the total travel as int in the requests, which sets the upper limit.
    if (total <= 0 || total > INT32_MAX) {
        logf(1, "upload: %s cannot be read, is empty or too large", baseName(path).c_str());
        return QX_ERR_INVALID_ARG;
    }
    // Claimed after all the checks, so a refused call leaves the previous transfer and its
    // progress in place.
    auto t = claim(handle, kind == FileKind::Firmware);
    if (!t)
        return QX_ERR_BUSY;
    // The thread gets its own copies of the path and the shared pointers, so the session object
    // outlives a log-out that happens during the transfer.
    t->thread = std::thread(sendFile, session, t, kind, lock, std::string(path), total);
    return QX_OK;
}

}  // namespace

namespace dravik::transfers {

void stop(int64_t loginHandle)
{
    std::shared_ptr<Transfer> t;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_transfers.find(loginHandle);
        if (it == g_transfers.end())
            return;
        t = std::move(it->second);
        g_transfers.erase(it);
    }
    // Set before the wait. An upload sees it before its next chunk, a download once its request
    // has returned.
    t->stop = true;
    endThread(*t);
}

void stopAll()
{
    std::map<int64_t, std::shared_ptr<Transfer>> all;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        all.swap(g_transfers);
    }
    for (auto &t : all) {
        t.second->stop = true;
        endThread(*t.second);
    }
}

}  // namespace dravik::transfers

extern "C" {

int32_t QX_Loc_UpgradeFirmware(int64_t loginHandle, const char *path)
{
    return startUpload(loginHandle, path, FileKind::Firmware, kNoLock);
}

// Only firmware uploads are reported. A configuration transfer under the same handle gives
// QX_ERR_NOT_FOUND, just as no transfer does.
int32_t QX_Loc_GetUpgradeProgress(int64_t loginHandle)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_transfers.find(loginHandle);
    if (it == g_transfers.end() || !it->second->firmware)
        return QX_ERR_NOT_FOUND;
    return it->second->progress;
}

int32_t QX_Loc_UploadConfigFile(int64_t loginHandle, const char *path)
{
    return startUpload(loginHandle, path, FileKind::ConfigXml, kNoLock);
}

int32_t QX_Loc_UploadConfigFileEx(int64_t loginHandle, const char *path, uint8_t locked)
{
    return startUpload(loginHandle, path, FileKind::ConfigArchive, locked ? 1 : 0);
}

int32_t QX_Loc_DownloadConfigFile(int64_t loginHandle, const char *targetPath)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    if (!validPath(targetPath))
        return QX_ERR_INVALID_ARG;
    auto session = loginHandle > 0 ? lib->login(loginHandle) : nullptr;
    if (!session)
        return QX_ERR_INVALID_HANDLE;
    if (!session->online())
        return QX_ERR_NOT_CONNECTED;
    const std::string target(targetPath);
    const size_t dot = target.find_last_of('.');
    // The ending of the target picks the format, and case matters: "cfg.tgz" asks for the archive,
    // while "cfg.TGZ", "cfg.tgz.bak" and "cfg" ask for XML.
    const FileKind kind = dot != std::string::npos && target.compare(dot, std::string::npos, ".tgz") == 0
                              ? FileKind::ConfigArchive
                              : FileKind::ConfigXml;
    auto t = claim(loginHandle, false);
    if (!t)
        return QX_ERR_BUSY;
    t->thread = std::thread(receiveFile, session, t, kind, target);
    return QX_OK;
}

}  // extern "C"
