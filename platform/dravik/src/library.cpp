/*
 * Holds the process-wide state: the settings, the user's callbacks and the one library object with
 * its log-ins, streams and platform session. Readers get copies or shared pointers taken under
 * short locks, so user callbacks and session shut-downs run with none of these locks held. The
 * library object exists from init to cleanup, and a caller that already fetched it keeps it alive
 * for the length of its call. Log lines, events and answers from the sessions pass through here on
 * their way to the user's callbacks.
 */
#include "library.h"

#include "filetransfer.h"
#include "lansearch.h"
#include "loginsession.h"
#include "platformsession.h"
#include "replaysession.h"
#include "streamsession.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace dravik {

namespace {

std::mutex g_settingsMutex;
Settings g_settings;
std::mutex g_callbacksMutex;
Callbacks g_callbacks;
std::mutex g_libMutex;
// Null before init() and again as soon as cleanup() begins, which is how the calls recognise an
// uninitialized library.
std::shared_ptr<Library> g_lib;

}  // namespace

Settings settings()
{
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    return g_settings;
}

// The change runs under the lock, so it must not call settings() or updateSettings() itself: the
// mutex is not recursive.
void updateSettings(const std::function<void(Settings &)> &change)
{
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    change(g_settings);
}

Callbacks callbacks()
{
    std::lock_guard<std::mutex> lock(g_callbacksMutex);
    return g_callbacks;
}

// The change must not log or raise events, since both take this same lock through callbacks().
void updateCallbacks(const std::function<void(Callbacks &)> &change)
{
    std::lock_guard<std::mutex> lock(g_callbacksMutex);
    change(g_callbacks);
}

// Works on a copy of the callbacks, so the user's function may itself change them without a
// deadlock. Lines are cut at 1023 characters.
void logf(int level, const char *format, ...)
{
    const Callbacks cb = callbacks();
    if (!cb.log || level > cb.logLevel)
        return;
    char line[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    cb.log(level, line);
}

// Hands data over in one of three shapes: a block of fixed size for the two notice codes, a null
// pointer when there is no data, otherwise a C string. The pointer is valid only during the
// callback, so the user must copy what is to be kept.
void raiseEvent(int64_t handle, int32_t code, const std::string &data)
{
    const Callbacks cb = callbacks();
    if (!cb.status)
        return;
    if (code == QX_EV_NOTICE_BLOCK || code == QX_EV_NOTICE_BLOCK2) {
        // Fixed block: exactly the size callers copy, cut or zero-padded.
        char block[QX_NOTICE_BLOCK_SIZE] = {};
        std::memcpy(block, data.data(), std::min(data.size(), sizeof block));
        cb.status(handle, code, block, cb.statusUser);
        return;
    }
    if (data.empty()) {
        cb.status(handle, code, nullptr, cb.statusUser);
        return;
    }
    // One C string: a text ends at its first NUL.
    const std::string text(data.c_str());
    cb.status(handle, code, text.c_str(), cb.statusUser);
}

void deliverAnswer(int64_t handle, int32_t result, int32_t command, const std::string &text)
{
    const Callbacks cb = callbacks();
    if (!cb.message)
        return;
    const std::string t(text.c_str());
    // Result and command share one code argument. Unlike raiseEvent(), an empty text arrives as ""
    // and not as a null pointer.
    cb.message(handle, QX_ANSWER_CODE(result, command), t.c_str(), cb.messageUser);
}

Library::Library() : m_search(std::make_unique<LanSearch>()) {}

Library::~Library() = default;

std::shared_ptr<Library> Library::get()
{
    std::lock_guard<std::mutex> lock(g_libMutex);
    return g_lib;
}

// A repeated call keeps the existing object with its sessions and still returns QX_OK.
int Library::init()
{
    std::lock_guard<std::mutex> lock(g_libMutex);
    if (!g_lib)
        g_lib = std::make_shared<Library>();
    return QX_OK;
}

// The object is taken out under the lock but shut down after it. New calls fail at once, and a
// session thread that calls get() while it is being waited for does not deadlock.
int Library::cleanup()
{
    std::shared_ptr<Library> lib;
    {
        std::lock_guard<std::mutex> lock(g_libMutex);
        lib.swap(g_lib);
    }
    if (lib)
        lib->shutdown();
    return QX_OK;
}

// The maps are emptied under the lock and the sessions ended without it, so their threads can
// still enter the methods here. Streams end before the log-ins they belong to, and transfers after
// the log-ins, whose closed connections make a waiting transfer give up.
void Library::shutdown()
{
    std::map<int64_t, std::shared_ptr<LoginSession>> logins;
    std::map<int64_t, std::shared_ptr<StreamSession>> streams;
    std::shared_ptr<PlatformSession> platform;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        logins.swap(m_logins);
        streams.swap(m_streams);
        platform.swap(m_platform);
    }
    for (auto &s : streams)
        s.second->stop();
    replays::stopAll(0);
    for (auto &l : logins)
        l.second->logout();
    if (platform)
        platform->logout();
    transfers::stopAll();
    m_search->stop();
}

namespace {

// Takes no lock itself; the caller must hold m_mutex.
template <typename Session>
std::shared_ptr<Session> findIn(const std::map<int64_t, std::shared_ptr<Session>> &map, int64_t h)
{
    auto it = map.find(h);
    return it == map.end() ? nullptr : it->second;
}

// Removes the entry and hands over its reference, so of several callers taking the same handle
// only one gets the session. The caller must hold m_mutex.
template <typename Session>
std::shared_ptr<Session> takeFrom(std::map<int64_t, std::shared_ptr<Session>> &map, int64_t h)
{
    auto it = map.find(h);
    if (it == map.end())
        return nullptr;
    auto s = std::move(it->second);
    map.erase(it);
    return s;
}

}  // namespace

void Library::addLogin(int64_t h, std::shared_ptr<LoginSession> s)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logins[h] = std::move(s);
}

std::shared_ptr<LoginSession> Library::login(int64_t h)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return findIn(m_logins, h);
}

std::shared_ptr<LoginSession> Library::takeLogin(int64_t h)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return takeFrom(m_logins, h);
}

// Log-in check and insertion share one lock, so no stream can be added once its log-in has been
// taken out. On false the stream is not registered and the caller still has to end it.
bool Library::addStream(int64_t h, std::shared_ptr<StreamSession> s)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_logins.find(s->loginHandle()) == m_logins.end())
        return false;
    m_streams[h] = std::move(s);
    return true;
}

std::shared_ptr<StreamSession> Library::stream(int64_t h)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return findIn(m_streams, h);
}

std::shared_ptr<StreamSession> Library::takeStream(int64_t h)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return takeFrom(m_streams, h);
}

// Only removes and returns the streams; stopping them is left to the caller, outside the lock. The
// loop continues from the iterator erase() returns, as the erased one is no longer valid.
std::vector<std::shared_ptr<StreamSession>> Library::takeStreamsOf(int64_t loginHandle)
{
    std::vector<std::shared_ptr<StreamSession>> out;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_streams.begin(); it != m_streams.end();) {
        if (it->second->loginHandle() == loginHandle) {
            out.push_back(it->second);
            it = m_streams.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

std::shared_ptr<PlatformSession> Library::platform()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_platform;
}

void Library::setPlatform(std::shared_ptr<PlatformSession> p)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_platform = std::move(p);
}

// Leaves no platform session behind, so a second caller gets null and the session is not logged
// out twice.
std::shared_ptr<PlatformSession> Library::takePlatform()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto p = m_platform;
    m_platform.reset();
    return p;
}

}  // namespace dravik
