// Process-wide state of the library: settings and callbacks (kept across
// QX_Cleanup / QX_Init), the handle tables and the running sessions.
#pragma once

#include "dravik.h"

#include <atomic>
#include <cstdarg>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <netinet/in.h>

namespace dravik {

class LoginSession;
class StreamSession;
class PlatformSession;
class LanSearch;

struct Settings {
    bool allowLan = false;
    int keepAliveIntervalMs = 2000;
    int keepAliveTimeoutMs = 10000;
    int requestTimeoutMs = 5000;
    int reconnectIntervalMs = 5000;  // 0: a lost log-in stays lost
    std::vector<sockaddr_in> discoveryTargets;  // empty: default / environment
    int workMode = 0;
};

struct Callbacks {
    QX_StatusCallBack status = nullptr;
    void *statusUser = nullptr;
    QX_MessageCallBack message = nullptr;
    void *messageUser = nullptr;
    QX_PlatformMessageCallBack platformMessage = nullptr;
    QX_PlatformRealDataCallBack platformData = nullptr;
    QX_ReplayDataCallBack replay = nullptr;
    void *replayUser = nullptr;
    QX_LogCallBack log = nullptr;
    int logLevel = 3;
};

Settings settings();
void updateSettings(const std::function<void(Settings &)> &change);
Callbacks callbacks();
void updateCallbacks(const std::function<void(Callbacks &)> &change);

// Log line through the log callback; callers never pass secrets.
void logf(int level, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Raises a device event on the status callback.
void raiseEvent(int64_t handle, int32_t code, const std::string &data);
// Delivers an asynchronous answer on the message callback.
void deliverAnswer(int64_t handle, int32_t result, int32_t command, const std::string &text);

class Library {
public:
    // Null before QX_Init and after QX_Cleanup.
    static std::shared_ptr<Library> get();
    static int init();
    static int cleanup();

    int64_t newHandle() { return m_nextHandle.fetch_add(1); }

    void addLogin(int64_t h, std::shared_ptr<LoginSession> s);
    std::shared_ptr<LoginSession> login(int64_t h);
    std::shared_ptr<LoginSession> takeLogin(int64_t h);

    // Publishes a started stream; false (nothing kept) when its log-in has
    // gone meanwhile, so no stream outlives the log-out that missed it.
    bool addStream(int64_t h, std::shared_ptr<StreamSession> s);
    std::shared_ptr<StreamSession> stream(int64_t h);
    std::shared_ptr<StreamSession> takeStream(int64_t h);
    std::vector<std::shared_ptr<StreamSession>> takeStreamsOf(int64_t loginHandle);

    std::shared_ptr<PlatformSession> platform();
    void setPlatform(std::shared_ptr<PlatformSession> p);
    std::shared_ptr<PlatformSession> takePlatform();

    LanSearch &search() { return *m_search; }

    void shutdown();

    Library();
    ~Library();

private:
    std::atomic<int64_t> m_nextHandle{1};
    std::mutex m_mutex;
    std::map<int64_t, std::shared_ptr<LoginSession>> m_logins;
    std::map<int64_t, std::shared_ptr<StreamSession>> m_streams;
    std::shared_ptr<PlatformSession> m_platform;
    std::unique_ptr<LanSearch> m_search;
};

}  // namespace dravik
