// The cloud platform session: log-in, requests, platform messages and the
// relayed streams of watched devices.
#pragma once

#include "connection.h"
#include "dravik.h"
#include "pendingrequests.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace dravik {

class PlatformSession : public Connection, public std::enable_shared_from_this<PlatformSession> {
public:
    PlatformSession() = default;
    ~PlatformSession() override;

    // Connects and logs in on the calling thread; returns the platform's
    // result (QX_OK or a QX_PERR_* code). On QX_OK the reader thread runs.
    int login(const sockaddr_in &addr, const wire::PlatformLogin &request);
    void logout();
    bool online() const { return m_online.load(); }

    void accountInfo(std::string &name, std::string &id, std::string &key);
    int request(wire::PlatformOp op, const std::string &devId, int a, int b, int c, const std::string &text,
                bool wait);
    int sendTalk(const std::string &devId, uint32_t sequence, uint32_t timeMs, const uint8_t *data, size_t size);
    void watch(const std::string &devId, bool on);

private:
    void run();
    bool onFrame(const wire::FrameView &frame) override;
    void onTick() override;

    struct Pending {
        wire::PlatformOp op;
    };

    std::atomic<bool> m_online{false};
    std::atomic<bool> m_leaving{false};      // logout() has begun
    std::atomic<bool> m_lossReported{false}; // QX_PMSG_PLATFORM_LOST sent
    std::mutex m_mutex;
    PendingRequests<Pending> m_pending;
    std::set<std::string> m_watched;
    std::string m_accountName, m_accountId, m_accountKey;
    Clock::time_point m_nextKeepAlive;
    int m_keepAliveMs = 2000;
    int m_silenceMs = 10000;
};

}  // namespace dravik
