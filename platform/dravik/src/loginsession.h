// The connection of one LAN log-in: log-in exchange, events, requests and
// their answers, keep-alive and time synchronisation.
#pragma once

#include "connection.h"
#include "dravik.h"
#include "pendingrequests.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace dravik {

class LoginSession : public Connection, public std::enable_shared_from_this<LoginSession> {
public:
    struct Params {
        std::string address;
        int port = 0;
        std::string user;
        std::string password;
        int channel = -1;
    };

    LoginSession(int64_t handle, Params params, const sockaddr_in &addr);
    ~LoginSession() override;

    void start();
    int64_t handle() const { return m_handle; }
    const Params &params() const { return m_params; }
    uint64_t session() const { return m_session.load(); }
    bool online() const { return m_online.load(); }
    int lastError() const { return m_lastError.load(); }
    sockaddr_in address() const { return m_addr; }

    // Sends a request. wait = true blocks until the answer or the deadline
    // and returns the device's result; otherwise returns QX_OK once sent.
    int request(wire::Op op, int command, int channel, int value, const std::string &text, bool wait);
    // As request(wait = true), and hands back the answer's text.
    int requestText(wire::Op op, int command, int channel, int value, const std::string &text,
                    std::string *answer);
    int sendTalk(uint32_t sequence, uint32_t timeMs, const uint8_t *data, size_t size);
    int setTimeSync(int enabled, int maxErrorSeconds, int intervalSeconds);
    // Sends Logout and stops the thread.
    void logout();

private:
    void run();
    // One connection: log-in, then serve until it ends. True when the
    // device should be tried again.
    bool runOnce();
    bool onFrame(const wire::FrameView &frame) override;
    void onTick() override;
    void sendTimeSync();

    struct Pending {
        wire::Op op;
        int command;
    };

    const int64_t m_handle;
    const Params m_params;
    const sockaddr_in m_addr;
    std::atomic<uint64_t> m_session{0};
    std::atomic<bool> m_online{false};
    std::atomic<int> m_lastError{QX_ERR_NOT_CONNECTED};

    std::mutex m_mutex;
    PendingRequests<Pending> m_pending;
    std::map<uint32_t, std::string> m_answerTexts;  // requests whose caller wants the text
    int m_syncEnabled = 0;
    int m_syncMaxError = 0;
    int m_syncInterval = 0;
    Clock::time_point m_nextSync = Clock::time_point::max();
    Clock::time_point m_nextKeepAlive;
    int m_keepAliveMs = 2000;
};

}  // namespace dravik
