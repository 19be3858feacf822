/*
 * Carries one live stream over its own connection, in two phases. open() connects and gets the
 * device's answer on the caller's thread, then start() moves the reading to a thread where
 * onFrame() passes the header, packets and events on. The header is kept, because a tap may be set
 * later and the callback may refuse it at first. The header and tap are shared between threads
 * under m_tapMutex. A stream that ends without being stopped raises one event with the reason.
 */
#include "streamsession.h"

#include "library.h"

#include <cstring>

namespace dravik {

using namespace wire;

StreamSession::StreamSession(int64_t handle, int64_t loginHandle, QX_RealDataCallBack callBack, void *user,
                             int channel)
    : m_handle(handle), m_loginHandle(loginHandle), m_callBack(callBack), m_user(user), m_channel(channel)
{
}

StreamSession::~StreamSession()
{
    stop();
}

int StreamSession::open(const sockaddr_in &addr, const StreamOpen &request)
{
    const Settings s = settings();
    m_sendTimeoutMs = s.requestTimeoutMs;
    m_silenceMs = s.keepAliveTimeoutMs;
    // Connecting and waiting for the reply share this deadline.
    const auto deadline = Clock::now() + std::chrono::milliseconds(s.requestTimeoutMs);
    int err = 0;
    const int fd = connectWithDeadline(addr, deadline, &err);
    if (fd < 0)
        return err;
    attach(fd);
    FrameView f;
    StreamReply reply;
    if (!send(nextSeq(), request))
        return QX_ERR_CONNECT;
    // The two failures are told apart by the word "deadline" in m_reason, so this depends on the
    // wording of that text.
    if (!readOneFrame(f, deadline))
        return m_reason.find("deadline") != std::string::npos ? QX_ERR_TIMEOUT : QX_ERR_CONNECT;
    if (!decodeFrame(f, reply))
        return QX_ERR_PROTOCOL;
    // Callers expect a negative code on failure: -3 is passed on, while a positive 5 becomes
    // QX_ERR_DEVICE_REFUSED.
    if (reply.result != QX_OK)
        return reply.result < 0 ? reply.result : QX_ERR_DEVICE_REFUSED;
    return QX_OK;
}

void StreamSession::start()
{
    // Keeps the session alive for as long as run() needs it; the object must already belong to a
    // shared_ptr.
    auto self = shared_from_this();
    startThread([self] { self->run(); });
}

void StreamSession::run()
{
    markThread();
    const End end = runLoop(m_silenceMs, 0);
    closeSocket();
    // A stop that was asked for raises no event.
    if (end == End::Stopped || stopping())
        return;
    logf(1, "stream %lld lost: %s", static_cast<long long>(m_handle), m_reason.c_str());
    // A StreamClose also ends the loop through a false from onFrame(); m_peerClosed makes it count
    // as a disconnection and not as a protocol error.
    raiseEvent(m_handle, end == End::Protocol && !m_peerClosed ? QX_EV_PROTOCOL_ERROR : QX_EV_DISCONNECTED,
               m_reason);
}

void StreamSession::setTap(std::shared_ptr<StreamTap> tap)
{
    std::lock_guard<std::mutex> lock(m_tapMutex);
    m_tap = std::move(tap);
    // Done under the same lock as the exchange, so the new tap sees the header before any packet.
    headerToTap();
}

void StreamSession::headerToTap()
{
    // Does nothing without a tap or before the header has arrived, when m_header is still empty.
    if (m_tap && m_header.size() == sizeof(QX_StreamHeader)) {
        QX_StreamHeader h;
        std::memcpy(&h, m_header.data(), sizeof h);
        m_tap->onHeader(h);
    }
}

// Returns a counted copy, so the caller can use the tap after the lock is gone.
std::shared_ptr<StreamTap> StreamSession::tap() const
{
    std::lock_guard<std::mutex> lock(m_tapMutex);
    return m_tap;
}

void StreamSession::deliverHeader()
{
    QX_FrameInfo info{};
    info.user = m_user;
    info.channel = m_channel;
    if (!m_callBack) {
        // Without a callback nobody can refuse the header, so no retries follow.
        m_headerTaken = true;
        return;
    }
    // The callback gets its own copy: it may keep nothing past the call.
    std::vector<uint8_t> copy = m_header;
    // A negative result means not taken, and onFrame() offers the header again before later
    // packets.
    m_headerTaken = m_callBack(m_handle, QX_DATA_HEADER, copy.data(), uint32_t(copy.size()), &info) >= 0;
}

bool StreamSession::onFrame(const FrameView &f)
{
    switch (MsgType(f.header.type)) {
    case MsgType::StreamHeader: {
        StreamHeaderMsg h;
        if (m_haveHeader || !decodeFrame(f, h)) {
            m_reason = m_haveHeader ? "second stream header" : "malformed stream header";
            return false;
        }
        m_haveHeader = true;
        {
            // The header is stored and handed to the tap in one step; the callback gets it
            // afterwards, outside the lock, so it may call setTap().
            std::lock_guard<std::mutex> lock(m_tapMutex);
            m_header.assign(h.data, h.data + h.size);
            headerToTap();
        }
        deliverHeader();
        return true;
    }
    case MsgType::Media: {
        Media m;
        if (!decodeFrame(f, m)) {
            m_reason = "malformed media packet";
            return false;
        }
        if (!m_haveHeader) {
            m_reason = "media before the stream header";
            return false;
        }
        // A callback that keeps refusing gets the header once on arrival and once before each of
        // the next 100 packets, then no more. The packets themselves are delivered either way.
        if (!m_headerTaken && m_headerRetries < kHeaderRetries && !stopping()) {
            ++m_headerRetries;
            deliverHeader();
        }
        QX_FrameInfo info{};
        info.frameType = m.frameType;
        info.timeStamp = m.timeStampMs;
        info.user = m_user;
        // Packets carry their own channel, whereas the header is reported with the channel given
        // to the constructor.
        info.channel = m.channel;
        if (m_callBack)
            m_callBack(m_handle, m.dataType == 0 ? QX_DATA_VIDEO : QX_DATA_AUDIO, m.data, m.size, &info);
        // The lock is not held during the call, so a tap removed at this moment may still get this
        // one packet.
        if (auto t = tap())
            t->onMedia(m.dataType == 0, m.frameType, m.timeStampMs, m.data, m.size);
        return true;
    }
    case MsgType::Event: {
        Event ev;
        if (!decodeFrame(f, ev)) {
            m_reason = "malformed event";
            return false;
        }
        raiseEvent(m_handle, ev.code, ev.data);
        return true;
    }
    case MsgType::KeepAlive:
        send(f.header.seq, KeepAliveAck{});
        return true;
    case MsgType::KeepAliveAck:
        return true;
    case MsgType::StreamClose:
        m_peerClosed = true;
        m_reason = "stream closed by the device";
        return false;
    case MsgType::Error: {
        ErrorMsg e;
        // A device error is only logged, with its text cut to 200 bytes, and the stream goes on.
        if (decodeFrame(f, e))
            logf(1, "stream %lld: device error %d: %.200s", static_cast<long long>(m_handle), e.code, e.text.c_str());
        return true;
    }
    default:
        m_reason = "unexpected message type " + std::to_string(f.header.type);
        return false;
    }
}

}  // namespace dravik
