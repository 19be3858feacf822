/*
 * Keeps one connection to the cloud platform: login() connects and reads the reply on the caller's
 * thread, then starts a reader thread that runs run() until the connection ends. Callers send
 * through request() and sendTalk() while m_online is set; what comes in goes through onFrame(),
 * first to the recordings and then to the application's callbacks. m_mutex guards the account
 * texts, the watched devices and the next keep-alive time. The session must be held by a
 * shared_ptr, because login() takes a reference to itself for the thread.
 */
#include "platformsession.h"

#include "library.h"
#include "platformrecording.h"

#include <algorithm>

namespace dravik {

using namespace wire;

PlatformSession::~PlatformSession()
{
    stop();
}

int PlatformSession::login(const sockaddr_in &addr, const PlatformLogin &request)
{
    const Settings s = settings();
    m_sendTimeoutMs = s.requestTimeoutMs;
    m_keepAliveMs = s.keepAliveIntervalMs;
    m_silenceMs = s.keepAliveTimeoutMs;
    // One deadline covers both connecting and the reply: with a timeout of 5000 ms, a connection
    // that takes 3000 leaves 2000 for the log-in reply.
    const auto deadline = Clock::now() + std::chrono::milliseconds(s.requestTimeoutMs);
    int err = 0;
    const int fd = connectWithDeadline(addr, deadline, &err);
    if (fd < 0)
        return err == QX_ERR_TIMEOUT ? QX_PERR_LOGIN_SERVER_TIMEOUT : QX_PERR_SOCKET;
    attach(fd);
    if (!send(nextSeq(), request))
        return QX_PERR_SOCKET;
    FrameView f;
    PlatformLoginReply reply;
    // Read directly, as no reader thread runs yet. A timeout is told from other failures by the
    // word "deadline" in m_reason, so that wording must stay as it is where the reason is set.
    if (!readOneFrame(f, deadline))
        return m_reason.find("deadline") != std::string::npos ? QX_PERR_LOGIN_SERVER_TIMEOUT : QX_PERR_SOCKET;
    if (!decodeFrame(f, reply)) {
        logf(1, "platform: malformed log-in reply");
        return QX_PERR_SOCKET;
    }
    if (reply.result != QX_OK)
        return reply.result;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accountName = reply.accountName;
        m_accountId = reply.accountId;
        m_accountKey = reply.accountKey;
        m_nextKeepAlive = Clock::now() + std::chrono::milliseconds(m_keepAliveMs);
    }
    // Set before the thread starts: a run() that ends at once clears it, and setting it afterwards
    // would leave a dead session marked online.
    m_online = true;
    // The thread's function holds this reference, so the session outlives run() even when its
    // owner lets go of it.
    auto self = shared_from_this();
    startThread([self] { self->run(); });
    return QX_OK;
}

void PlatformSession::run()
{
    markThread();
    // The tick is half the keep-alive interval, kept between 20 and 1000 ms: 2000 gives 1000, 500
    // gives 250 and 10 gives 20.
    const End end = runLoop(m_silenceMs, std::clamp(m_keepAliveMs / 2, 20, 1000));
    // Offline first, so that request() refuses new work before the requests still pending are
    // failed.
    m_online = false;
    closeSocket();
    m_pending.failAll(QX_PERR_SOCKET);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_watched.clear();
    }
    // A log-out is no loss, also when the platform closes the connection
    // on its log-out frame before the log-out has stopped this thread.
    if (end == End::Stopped || stopping() || m_leaving.load())
        return;
    // The client holds no session any more: it hears of it once per
    // session, whichever way the end was found.
    if (m_lossReported.exchange(true))
        return;
    logf(1, "platform connection lost: %s", m_reason.c_str());
    if (const auto cb = callbacks().platformMessage)
        cb(QX_PMSG_PLATFORM_LOST, m_reason.c_str(), uint32_t(m_reason.size()));
}

// Repeats the closing steps of run(), so that a session whose thread ended earlier, or never
// started, is also left closed with nothing pending. Recordings are stopped last, after the reader
// thread that feeds them.
void PlatformSession::logout()
{
    m_leaving.store(true);
    if (m_online)
        send(nextSeq(), PlatformLogout{});
    stop();
    m_online = false;
    closeSocket();
    m_pending.failAll(QX_PERR_SOCKET);
    platformrecording::stopAll();
}

void PlatformSession::accountInfo(std::string &name, std::string &id, std::string &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    name = m_accountName;
    id = m_accountId;
    key = m_accountKey;
}

// onFrame() passes media on only for ids in this set. Adding one twice or removing an absent one
// changes nothing.
void PlatformSession::watch(const std::string &devId, bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (on)
        m_watched.insert(devId);
    else
        m_watched.erase(devId);
}

int PlatformSession::request(PlatformOp op, const std::string &devId, int a, int b, int c, const std::string &text,
                             bool wait)
{
    if (!m_online)
        return QX_PERR_SOCKET;
    if (devId.size() > kMaxShortText || text.size() > kMaxText)
        return QX_ERR_INVALID_ARG;
    // The reply is read by the session's own thread, so waiting for it there, for instance from
    // inside a callback, could only end in a timeout.
    if (wait && onOwnThread())
        return QX_ERR_BUSY;
    PlatformRequest rq;
    rq.op = int32_t(op);
    rq.devId = devId;
    rq.a = a;
    rq.b = b;
    rq.c = c;
    rq.text = text;
    // The number is drawn before the sending function is handed over: the reply carries the same
    // one, and onFrame() matches it through m_pending.
    const uint32_t seq = nextSeq();
    return m_pending.exchange(seq, Pending{op}, wait, [&] { return send(seq, rq); }, settings().requestTimeoutMs,
                              QX_ERR_BUSY, QX_PERR_SOCKET, QX_PERR_RSP_TIMEOUT);
}

// No entry is made in m_pending: QX_OK says that the frame was sent, not that the device played
// it.
int PlatformSession::sendTalk(const std::string &devId, uint32_t sequence, uint32_t timeMs, const uint8_t *data,
                              size_t size)
{
    if (!m_online)
        return QX_PERR_SOCKET;
    PlatformTalkData t;
    t.devId = devId;
    t.sequence = sequence;
    t.timeMs = timeMs;
    t.data.assign(reinterpret_cast<const char *>(data), size);
    return send(nextSeq(), t) ? QX_OK : QX_PERR_SOCKET;
}


void PlatformSession::onTick()
{
    bool due = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The next time counts from now, not from the time that was missed, so a late tick causes
        // no burst. Sending is left until the lock is released, so that a slow socket does not
        // hold up watch() or accountInfo().
        const auto now = Clock::now();
        if (now >= m_nextKeepAlive) {
            due = true;
            m_nextKeepAlive = now + std::chrono::milliseconds(m_keepAliveMs);
        }
    }
    if (due)
        send(nextSeq(), KeepAlive{});
}

// Each false return sets m_reason first, which run() logs and passes to the application as the
// cause of the loss. A message that decodes but has a wrong layout is only dropped.
bool PlatformSession::onFrame(const FrameView &f)
{
    switch (MsgType(f.header.type)) {
    case MsgType::KeepAlive:
        send(f.header.seq, KeepAliveAck{});
        return true;
    case MsgType::KeepAliveAck:
        return true;
    case MsgType::Error: {
        ErrorMsg e;
        if (decodeFrame(f, e))
            logf(1, "platform error %d: %.200s", e.code, e.text.c_str());
        return true;
    }
    case MsgType::PlatformMessage: {
        PlatformMessage m;
        if (!decodeFrame(f, m)) {
            m_reason = "malformed platform message";
            return false;
        }
        if (!sanitizePlatformPayload(m.msgType, m.payload)) {
            logf(1, "platform message %u with a wrong layout (%zu bytes) dropped", m.msgType, m.payload.size());
            return true;
        }
        if (platformrecording::onMessage(m.msgType, m.payload))
            return true;
        const auto cb = callbacks().platformMessage;
        if (cb)
            cb(m.msgType, m.payload.c_str(), uint32_t(m.payload.size()));
        return true;
    }
    case MsgType::PlatformMedia: {
        PlatformMedia m;
        if (!decodeFrame(f, m)) {
            m_reason = "malformed platform media packet";
            return false;
        }
        if (platformrecording::onMedia(m))
            return true;
        {
            // Locked for the look-up only. The callback below may call back into watch(), for
            // instance through QX_ControlReplay, and would deadlock on this mutex if it were still
            // held.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_watched.count(m.devId))
                return true;
        }
        const auto cb = callbacks().platformData;
        if (cb) {
            QX_PlatformFrameInfo info{};
            info.frameType = m.frameType;
            info.timeStamp = m.timeStampMs;
            info.channel = m.channel;
            cb(m.devId.c_str(), m.dataType == 0 ? QX_DATA_VIDEO : QX_DATA_AUDIO, m.data, m.size, &info);
        }
        return true;
    }
    case MsgType::PlatformReply: {
        PlatformReply r;
        if (!decodeFrame(f, r)) {
            m_reason = "malformed platform reply";
            return false;
        }
        // answer() fills p with the matched request, so that the log can name its operation.
        Pending p{};
        if (m_pending.answer(f.header.seq, r.result, &p) == PendingRequests<Pending>::Answer::Deliver
            && r.result != QX_OK)
            logf(2, "platform request %d answered %d", int(p.op), r.result);
        return true;
    }
    default:
        m_reason = "unexpected message type " + std::to_string(f.header.type);
        return false;
    }
}

}  // namespace dravik
