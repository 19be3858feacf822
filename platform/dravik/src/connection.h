// One framed TCP connection served by its own thread.
#pragma once

#include "dravik_wire.h"
#include "net.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dravik {

class Connection {
public:
    Connection() = default;
    virtual ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Thread-safe; false when the connection is not up or the peer does not
    // take the bytes before the deadline.
    bool sendFrame(const std::vector<uint8_t> &frame);
    template <class Msg>
    bool send(uint32_t seq, const Msg &m)
    {
        return sendFrame(wire::encodeFrame(seq, m));
    }
    uint32_t nextSeq() { return m_seq.fetch_add(1) + 1; }

    // Asks the thread to end and waits for it. Called on the connection's own
    // thread (from a callback) it only asks; the thread ends after the
    // callback returns.
    void stop();
    bool onOwnThread() const { return std::this_thread::get_id() == m_threadId.load(); }
    bool stopping() const { return m_stop.load(); }

protected:
    enum class End { Stopped, Closed, Protocol, Timeout };

    // Starts `body` on the connection's thread.
    template <class F>
    void startThread(F &&body)
    {
        m_thread = std::thread(std::forward<F>(body));
    }
    void markThread() { m_threadId.store(std::this_thread::get_id()); }

    // Installs a connected socket (takes ownership).
    void attach(int fd);
    void closeSocket();
    // Waits ms on the connection's thread; false as soon as stop() is asked.
    bool pauseUnlessStopped(int ms);

    // Reads until the stop flag, the peer closes, a frame is refused or the
    // peer stays silent for silenceMs (0: never). onFrame returns false to
    // refuse a frame (set m_reason). onTick runs every tickMs (0: never).
    End runLoop(int silenceMs, int tickMs);
    // Waits for one frame on the calling thread (used before the thread runs).
    // Returns false on time-out, close or a bad frame.
    bool readOneFrame(wire::FrameView &out, Clock::time_point deadline);

    virtual bool onFrame(const wire::FrameView &frame) = 0;
    virtual void onTick() {}

    std::string m_reason;
    int m_sendTimeoutMs = 5000;

private:
    bool readSome();  // false: closed or error
    static constexpr size_t kMinRead = 32 * 1024;

    int m_fd = -1;
    std::mutex m_sendMutex;
    std::atomic<bool> m_stop{false};
    std::atomic<uint32_t> m_seq{0};
    std::atomic<std::thread::id> m_threadId{};
    Wakeup m_wake;
    std::thread m_thread;
    wire::StreamDecoder m_decoder;
    bool m_closed = false;
};

}  // namespace dravik
