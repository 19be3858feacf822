// LAN search: discovery requests over UDP to the discovery targets, one
// result per device id, and the two calls that change a found device.
#pragma once

#include "dravik.h"
#include "dravik_wire.h"
#include "net.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dravik {

class LanSearch {
public:
    LanSearch() = default;
    ~LanSearch();

    // Starts (or re-aims) the search. clear drops the results so far.
    int start(const std::string &localAddress, bool clear);
    int stop();
    int count();
    int info(int index, QX_LanSearchResult *out);
    int modify(int index, const QX_LanSearchResult *rec, const uint8_t *modifyTag);
    int restore(int index, const QX_LanSearchResult *rec);

    // Discovery targets from the settings, the environment or the default.
    static std::vector<sockaddr_in> targets();
    // Parses "host:port[,host:port...]"; false when a target is not allowed.
    static bool parseTargets(const std::string &text, bool allowLan, std::vector<sockaddr_in> &out);

private:
    struct Entry {
        QX_LanSearchResult record;
        sockaddr_in from;
        std::string mac;
    };

    void run();
    void sendRequests(int fd);
    void onReply(const wire::DiscoverReply &r, const sockaddr_in &from);
    // Sends one request to `to` and waits for the reply with the same nonce.
    template <class Req, class Reply>
    int exchange(const sockaddr_in &to, Req &request, Reply &reply);

    std::mutex m_mutex;
    std::vector<Entry> m_results;
    std::string m_localAddress;
    uint32_t m_nonce = 0;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};
    Wakeup m_wake;
    std::thread m_thread;
};

}  // namespace dravik
