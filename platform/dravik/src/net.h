// Socket helpers of the library: address policy, connect and send with a
// deadline, and a wake-up descriptor for poll loops.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dravik {

using Clock = std::chrono::steady_clock;

// Resolves host:port into an IPv4 address. Only numeric addresses and
// "localhost" are accepted unless allowNames is set (a name lookup may leave
// the machine). Returns QX_OK or a QX_ERR_* code.
int resolveIpv4(const std::string &host, int port, bool allowNames, sockaddr_in &out);

// True when the address lies in 127.0.0.0/8.
bool isLoopback(const sockaddr_in &addr);

// The library's address policy: loopback always; anything else only when
// LAN devices are allowed. Returns QX_OK or QX_ERR_ADDRESS_NOT_ALLOWED /
// QX_ERR_INVALID_ARG.
int checkTarget(const std::string &host, int port, bool allowLan, sockaddr_in &out);

// Non-blocking TCP connect that gives up at the deadline. Returns the socket
// (non-blocking, close-on-exec, no SIGPIPE) or -1 with *error set to
// QX_ERR_CONNECT / QX_ERR_TIMEOUT.
int connectWithDeadline(const sockaddr_in &addr, Clock::time_point deadline, int *error);

// Writes all bytes to a non-blocking socket, waiting for room until the
// deadline. Returns false on error or time-out.
bool sendAll(int fd, const uint8_t *data, size_t size, Clock::time_point deadline);

// Milliseconds left until the deadline, at least 0, at most INT32_MAX.
int msUntil(Clock::time_point deadline);

// An eventfd that wakes a poll loop.
class Wakeup {
public:
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup &) = delete;
    Wakeup &operator=(const Wakeup &) = delete;
    int fd() const { return m_fd; }
    void signal();
    void drain();

private:
    int m_fd = -1;
};

std::string addressText(const sockaddr_in &addr);

}  // namespace dravik
