/*
 * Resolves and checks target addresses, and opens and writes TCP sockets without blocking past a
 * deadline. The waits are poll() calls whose time-out msUntil() works out again on each pass, so
 * interruptions do not extend them. Wakeup wraps an eventfd that lets another thread interrupt
 * such a poll loop.
 */
#include "net.h"

#include "dravik.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <netinet/tcp.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace dravik {

// Tries the numeric form, then the literal "localhost", and only then a name lookup, so the first
// two never reach the resolver. With allowNames off, any other host text gives
// QX_ERR_ADDRESS_NOT_ALLOWED. The output may be overwritten even when the call fails.
int resolveIpv4(const std::string &host, int port, bool allowNames, sockaddr_in &out)
{
    if (port <= 0 || port > 65535)
        return QX_ERR_INVALID_ARG;
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(uint16_t(port));
    if (inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1)
        return QX_OK;
    if (host == "localhost") {
        out.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return QX_OK;
    }
    if (!allowNames || host.empty())
        return QX_ERR_ADDRESS_NOT_ALLOWED;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *res = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res)
        return QX_ERR_INVALID_ARG;
    // Only the first address found is used; the hints restrict the list to IPv4, which makes the
    // cast valid.
    out.sin_addr = reinterpret_cast<sockaddr_in *>(res->ai_addr)->sin_addr;
    freeaddrinfo(res);
    return QX_OK;
}

bool isLoopback(const sockaddr_in &addr)
{
    // The first octet is the top byte in host order: 0x7F000001 shifted right by 24 is 127.
    return (ntohl(addr.sin_addr.s_addr) >> 24) == 127;
}

int checkTarget(const std::string &host, int port, bool allowLan, sockaddr_in &out)
{
    // allowLan also decides whether names may be looked up. A numeric address outside the loopback
    // range still resolves here and is turned down by the check below.
    const int rc = resolveIpv4(host, port, allowLan, out);
    if (rc != QX_OK)
        return rc;
    if (!allowLan && !isLoopback(out))
        return QX_ERR_ADDRESS_NOT_ALLOWED;
    return QX_OK;
}

int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A passed deadline must give 0, because poll() takes a negative time-out as waiting forever.
    if (left <= 0)
        return 0;
    return left > INT_MAX ? INT_MAX : int(left);
}

int connectWithDeadline(const sockaddr_in &addr, Clock::time_point deadline, int *error)
{
    *error = QX_ERR_CONNECT;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = QX_ERR_NO_RESOURCES;
        return -1;
    }
    // Sends small frames at once instead of holding them back to be merged.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0)
        return fd;
    // On a non-blocking socket EINPROGRESS is the normal case; anything else has already failed.
    if (errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    for (;;) {
        pollfd p{fd, POLLOUT, 0};
        const int n = ::poll(&p, 1, msUntil(deadline));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            *error = n == 0 ? QX_ERR_TIMEOUT : QX_ERR_CONNECT;
            return -1;
        }
        // The socket turns writable when the connect ends, whether it worked or not; SO_ERROR
        // tells which. A refused connection gets here with poll() returning 1 and soerr set.
        int soerr = 0;
        socklen_t len = sizeof soerr;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soerr, &len) != 0 || soerr != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
}

// The deadline counts only while the socket buffer is full. If 600 of 1000 bytes are accepted, the
// loop goes on with the other 400; a false return can therefore leave part of the data sent.
bool sendAll(int fd, const uint8_t *data, size_t size, Clock::time_point deadline)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n > 0) {
            data += n;
            size -= size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            const int r = ::poll(&p, 1, msUntil(deadline));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL)))
                return false;
            continue;
        }
        return false;
    }
    return true;
}

Wakeup::Wakeup() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Wakeup::~Wakeup()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Each call adds 1 to the eventfd counter, which keeps the descriptor readable until drain().
// Several signals before that merge into one wake-up.
void Wakeup::signal()
{
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(m_fd, &one, sizeof one);
}

// One read takes the whole counter back to zero; the descriptor is non-blocking, so draining
// without a signal returns at once.
void Wakeup::drain()
{
    uint64_t v;
    [[maybe_unused]] ssize_t n = ::read(m_fd, &v, sizeof v);
}

std::string addressText(const sockaddr_in &addr)
{
    char buf[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &addr.sin_addr, buf, sizeof buf);
    return std::string(buf) + ":" + std::to_string(ntohs(addr.sin_port));
}

}  // namespace dravik
