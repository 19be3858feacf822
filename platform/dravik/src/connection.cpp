/*
 * Keeps one socket connection going: received bytes pass through readSome() into m_decoder and
 * come out as whole frames, while sends are serialised by m_sendMutex. attach() hands over a
 * descriptor, readOneFrame() can then fetch a single reply by a deadline, and runLoop() passes
 * further frames to onFrame() and calls onTick() until the connection ends. stop() sets m_stop and
 * signals m_wake, which the waiting polls watch beside the socket, so they end early.
 */
#include "connection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace dravik {

Connection::~Connection()
{
    // The owner stops the connection first; this only covers error paths.
    m_stop.store(true);
    m_wake.signal();
    if (m_thread.joinable()) {
        // A thread cannot join itself, so on the connection's own thread it is detached instead.
        if (onOwnThread())
            m_thread.detach();
        else
            m_thread.join();
    }
    closeSocket();
}

void Connection::attach(int fd)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    m_fd = fd;
    m_decoder.reset();  // nothing of an earlier connection is read as this one's
    m_closed = false;
}

// Returns true after the full pause and false once a stop is requested. A wake-up without a stop
// only continues the wait: woken after 2000 of 5000 ms, it waits the remaining 3000.
bool Connection::pauseUnlessStopped(int ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (!stopping()) {
        const int left = msUntil(deadline);
        if (left <= 0)
            return true;
        pollfd p{m_wake.fd(), POLLIN, 0};
        if (::poll(&p, 1, left) > 0)
            m_wake.drain();
    }
    return false;
}

void Connection::closeSocket()
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool Connection::sendFrame(const std::vector<uint8_t> &frame)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if (m_fd < 0)
        return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_sendTimeoutMs);
    if (!sendAll(m_fd, frame.data(), frame.size(), deadline)) {
        // A half-written frame leaves the stream unusable: stop writing.
        ::shutdown(m_fd, SHUT_RDWR);
        return false;
    }
    return true;
}

void Connection::stop()
{
    // The flag is set before the signal; the other way round, a woken loop could find it clear,
    // drain the signal and sleep on.
    m_stop.store(true);
    m_wake.signal();
    if (!m_thread.joinable())
        return;
    if (onOwnThread()) {
        m_thread.detach();
        return;
    }
    m_thread.join();
}

bool Connection::readSome()
{
    int fd;
    {
        // Only the copy is made under the lock, so receiving does not hold up senders.
        std::lock_guard<std::mutex> lock(m_sendMutex);
        fd = m_fd;
    }
    if (fd < 0)
        return false;
    // Straight into the decoder's buffer: one copy from the kernel, and a
    // read takes whatever has arrived (several frames at once when the
    // thread was late).
    size_t room = 0;
    uint8_t *at = m_decoder.writeSpace(kMinRead, &room);
    if (!at)
        return true;  // the decoder failed; the caller sees its error
    for (;;) {
        const ssize_t n = ::recv(fd, at, room, 0);
        if (n > 0) {
            m_decoder.commit(size_t(n));
            return true;
        }
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        // Having nothing to read yet is not a loss of the connection.
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

bool Connection::readOneFrame(wire::FrameView &out, Clock::time_point deadline)
{
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        fd = m_fd;
    }
    for (;;) {
        // The decoder is asked before polling, because poll() does not report bytes that were
        // already read.
        if (m_decoder.next(out))
            return true;
        if (m_decoder.error() != wire::DecodeError::None) {
            m_reason = wire::decodeErrorText(m_decoder.error());
            return false;
        }
        if (m_stop.load())
            return false;
        pollfd p[2] = {{fd, POLLIN, 0}, {m_wake.fd(), POLLIN, 0}};
        const int n = ::poll(p, 2, msUntil(deadline));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_reason = "no answer before the deadline";
            return false;
        }
        if (p[1].revents)
            return false;
        if (!readSome()) {
            m_reason = "connection closed by the peer";
            return false;
        }
    }
}

Connection::End Connection::runLoop(int silenceMs, int tickMs)
{
    int fd;
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        fd = m_fd;
    }
    auto lastRx = Clock::now();
    auto nextTick = tickMs > 0 ? lastRx + std::chrono::milliseconds(tickMs) : Clock::time_point::max();
    wire::FrameView f;
    for (;;) {
        // Frames already buffered (e.g. read together with the reply).
        while (m_decoder.next(f)) {
            if (m_stop.load())
                return End::Stopped;
            if (!onFrame(f))
                return End::Protocol;
        }
        if (m_decoder.error() != wire::DecodeError::None) {
            m_reason = wire::decodeErrorText(m_decoder.error());
            return End::Protocol;
        }
        if (m_stop.load())
            return End::Stopped;

        auto now = Clock::now();
        if (tickMs > 0 && now >= nextTick) {
            onTick();
            // Counted from now, so missed ticks are not made up: with 1000 ms, a tick due at 1000
            // but run at 2500 is followed by one at 3500.
            nextTick = now + std::chrono::milliseconds(tickMs);
        }
        if (m_stop.load())
            return End::Stopped;
        auto wakeAt = nextTick;
        if (silenceMs > 0) {
            const auto silentAt = lastRx + std::chrono::milliseconds(silenceMs);
            if (now >= silentAt) {
                m_reason = "no data from the peer within the keep-alive time-out";
                return End::Timeout;
            }
            if (silentAt < wakeAt)
                wakeAt = silentAt;
        }
        // Without a tick or silence limit the wait is endless (-1). Otherwise it is at least 1 ms,
        // so a remainder rounded down to 0 does not spin.
        const int timeout = wakeAt == Clock::time_point::max() ? -1 : std::max(1, msUntil(wakeAt));
        pollfd p[2] = {{fd, POLLIN, 0}, {m_wake.fd(), POLLIN, 0}};
        const int n = ::poll(p, 2, timeout);
        if (n < 0 && errno != EINTR) {
            m_reason = "poll failed";
            return End::Closed;
        }
        // Time-outs and interrupted polls go back to the top, where ticks and silence are judged.
        if (n <= 0)
            continue;
        if (p[1].revents) {
            m_wake.drain();
            if (m_stop.load())
                return End::Stopped;
        }
        if (p[0].revents) {
            if (!readSome()) {
                m_reason = "connection closed by the peer";
                return End::Closed;
            }
            // Any successful read counts as a sign of life, even part of a frame.
            lastRx = Clock::now();
        }
    }
}

}  // namespace dravik
