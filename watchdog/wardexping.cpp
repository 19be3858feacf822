/*
 * Runs one ping exchange over a local stream socket and judges the peer by the exact bytes it
 * returns before closing. processAnswers fixes a single deadline at entry, connects and sends,
 * then alternates waitFor with recv until the stream ends or the buffer is full. The Socket object
 * closes the descriptor on whichever return follows.
 */
#include "wardexping.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace wardex {

namespace {

const char kPing[] = "ping\n";
const char kPong[] = "pong\n";

class Socket
{
public:
    // Non-blocking, so connect to a full backlog fails at once instead of waiting past the
    // deadline.
    Socket() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Waits until fd is ready for events or the deadline passed.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        // Recomputed each round, so interrupted polls cannot stretch the wait. The cast truncates:
        // 0.9 ms left counts as 0 and ends it, and poll never sees a negative, endless timeout.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{fd, events, 0};
        const int result = ::poll(&ready, 1, int(left.count()));
        if (result > 0)
            return true;
        if (result < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

bool processAnswers(const std::string &socketPath, int timeoutMs, int &error)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    error = 0;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: of Linux's 108 bytes, a path may use 107.
    if (socketPath.size() >= sizeof address.sun_path) {
        error = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);

    Socket socket;
    if (socket.fd() < 0 || ::connect(socket.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        error = errno;
        return false;
    }
    if (::send(socket.fd(), kPing, sizeof kPing - 1, MSG_NOSIGNAL) != ssize_t(sizeof kPing - 1)) {
        error = errno;
        return false;
    }
    // Read to the end of the connection, but never more than the answer and
    // one byte, which already makes it wrong.
    char answer[sizeof kPong + 1];
    size_t received = 0;
    for (;;) {
        if (!waitFor(socket.fd(), POLLIN, deadline)) {
            error = ETIMEDOUT;
            return false;
        }
        const ssize_t got = ::recv(socket.fd(), answer + received, sizeof answer - received, 0);
        if (got < 0) {
            // Back to waitFor, which still enforces the deadline.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            error = errno;
            return false;
        }
        if (got == 0)
            break;
        received += size_t(got);
        // Seven bytes against the five expected: the length check below refuses them without
        // waiting for the close.
        if (received == sizeof answer)
            break;
    }
    if (received != sizeof kPong - 1 || std::memcmp(answer, kPong, received) != 0) {
        error = EPROTO;
        return false;
    }
    return true;
}

} // namespace wardex
