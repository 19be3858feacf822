/*
 * Keeps one log-in to a device alive on its own thread: run() repeats runOnce(), which connects,
 * sends the log-in, then serves frames and ticks until the connection ends. Client threads send
 * through request(), requestText() and sendTalk(); onFrame() matches each response by sequence
 * number and either wakes the blocked caller or hands the answer to the message callback. m_online
 * gates sending from outside, and m_mutex guards the answer texts and the time synchronisation
 * settings. start() must come first; logout() ends the thread and releases callers still waiting.
 */
#include "loginsession.h"

#include "library.h"

#include <algorithm>
#include <ctime>

namespace dravik {

using namespace wire;

namespace {

// Limits a device result to the signed 8-bit range before it reaches the message callback: 200
// becomes 127, -200 becomes -128. The value returned to a blocked caller is not limited this way.
int clampAnswerResult(int r)
{
    return std::clamp(r, -128, 127);
}

// Configuration answers reach the message callback, sets' too: the caller
// of a set also gets the result, the callback the device's text.
bool answersThroughCallback(Op op)
{
    return op == Op::GetConfig || op == Op::SetConfig || op == Op::SystemControl || op == Op::ConfigEx
        || op == Op::HardwareConfig;
}

int utcOffsetMinutes()
{
    // The offset is taken anew for each synchronisation, so a change to or from summer time is
    // picked up by the next one.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, so 7200 gives 120 and -12600 gives -210.
    return int(local.tm_gmtoff / 60);
}

}  // namespace

LoginSession::LoginSession(int64_t handle, Params params, const sockaddr_in &addr)
    : m_handle(handle), m_params(std::move(params)), m_addr(addr)
{
}

LoginSession::~LoginSession()
{
    stop();
}

void LoginSession::start()
{
    // The thread's function holds a shared reference, so the session cannot be destroyed while
    // run() is executing. shared_from_this() needs an existing shared_ptr owner, so this cannot be
    // called from the constructor.
    auto self = shared_from_this();
    startThread([self] { self->run(); });
}

void LoginSession::run()
{
    markThread();
    // A lost or unreachable device is logged in again, as long as the
    // client keeps the handle: every retry interval until it answers.
    while (runOnce() && !stopping()) {
        // Read again after each attempt, so a changed interval applies to the next retry without a
        // new log-in.
        const int retryMs = settings().reconnectIntervalMs;
        if (retryMs <= 0 || !pauseUnlessStopped(retryMs))
            return;
        // runOnce() fills in a default reason only when this is empty; a leftover text would be
        // reported for the wrong attempt.
        m_reason.clear();
        logf(3, "login %lld: trying again", static_cast<long long>(m_handle));
    }
}

// Takes one snapshot of the settings, so changes to time-outs and keep-alive apply from the next
// connection on. Returns false only when the session is stopping or the device refused the
// credentials; every other ending asks run() for a retry.
bool LoginSession::runOnce()
{
    const Settings s = settings();
    m_sendTimeoutMs = s.requestTimeoutMs;
    m_keepAliveMs = s.keepAliveIntervalMs;
    // One deadline covers both the connect and the wait for the log-in reply: with 5000 ms, a
    // connect that takes 1200 ms leaves 3800 ms for the reply.
    const auto deadline = Clock::now() + std::chrono::milliseconds(s.requestTimeoutMs);
    const std::string where = addressText(m_addr);

    int err = 0;
    const int fd = connectWithDeadline(m_addr, deadline, &err);
    if (fd < 0) {
        m_lastError = err;
        logf(1, "login %lld: cannot connect to %s (%d)", static_cast<long long>(m_handle), where.c_str(), err);
        if (!stopping())
            raiseEvent(m_handle, QX_EV_CONNECT_FAILED, std::string());
        return true;
    }
    attach(fd);

    LoginRequest rq;
    rq.user = m_params.user;
    rq.password = m_params.password;
    rq.channel = m_params.channel;
    rq.client = "dravik/1";
    FrameView f;
    LoginReply reply;
    // The steps run left to right and stop at the first failure. The default text is used only if
    // none of them left a reason of its own.
    if (!send(nextSeq(), rq) || !readOneFrame(f, deadline) || !decodeFrame(f, reply)) {
        if (m_reason.empty())
            m_reason = "malformed log-in reply";
        m_lastError = QX_ERR_TIMEOUT;
        logf(1, "login %lld to %s failed: %s", static_cast<long long>(m_handle), where.c_str(), m_reason.c_str());
        closeSocket();
        if (!stopping())
            raiseEvent(m_handle, QX_EV_CONNECT_FAILED, m_reason);
        return true;
    }
    if (reply.result != QX_OK) {
        m_lastError = reply.result;
        closeSocket();
        logf(1, "login %lld to %s refused by the device (%d)", static_cast<long long>(m_handle), where.c_str(),
             reply.result);
        if (!stopping())
            raiseEvent(m_handle, reply.result == QX_ERR_AUTH ? QX_EV_AUTH_REFUSED : QX_EV_CONNECT_FAILED,
                       std::string());
        // Refused credentials stay refused until the client logs in again.
        return reply.result != QX_ERR_AUTH;
    }

    m_session = reply.session;
    m_lastError = QX_OK;
    m_online = true;
    logf(3, "login %lld to %s ok, serial %s, %d channels", static_cast<long long>(m_handle), where.c_str(),
         reply.serial.c_str(), reply.channelCount);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The log-in exchange has just shown the link to work, so the first keep-alive is due one
        // full interval later.
        m_nextKeepAlive = Clock::now() + std::chrono::milliseconds(m_keepAliveMs);
    }
    if (!stopping())
        raiseEvent(m_handle, QX_EV_LOGGED_IN, reply.serial);
    // Repeats the stored synchronisation settings after each log-in, which also covers those set
    // while offline. m_online must already be true here, or sendTimeSync() returns before sending.
    sendTimeSync();

    // Ticking at half the interval keeps a keep-alive from going out much too late: 2000 ms gives
    // a tick of 1000, 500 gives 250. The bounds stop a tiny interval from spinning (30 gives 20,
    // not 15) and a long one from ticking less than once a second.
    const int tick = std::clamp(m_keepAliveMs / 2, 20, 1000);
    const End end = runLoop(s.keepAliveTimeoutMs, tick);
    // Going offline first turns new requests away; failAll() then wakes the callers still blocked,
    // which would otherwise sit out their full time-out.
    m_online = false;
    closeSocket();
    m_pending.failAll(QX_ERR_NOT_CONNECTED);
    // A wanted end raises no disconnect event and is not retried.
    if (end == End::Stopped || stopping())
        return false;
    m_lastError = QX_ERR_NOT_CONNECTED;
    logf(1, "login %lld to %s lost: %s", static_cast<long long>(m_handle), where.c_str(), m_reason.c_str());
    raiseEvent(m_handle, end == End::Protocol ? QX_EV_PROTOCOL_ERROR : QX_EV_DISCONNECTED, m_reason);
    return true;
}

// Returns false for a frame that cannot be decoded or has an unexpected type, with the cause left
// in m_reason for the log line and the event in runOnce(). A device error or an answer without a
// request is only logged and keeps the connection.
bool LoginSession::onFrame(const FrameView &f)
{
    switch (MsgType(f.header.type)) {
    case MsgType::KeepAlive:
        send(f.header.seq, KeepAliveAck{});
        return true;
    case MsgType::KeepAliveAck:
        return true;
    case MsgType::Error: {
        ErrorMsg e;
        if (!decodeFrame(f, e)) {
            m_reason = "malformed error message";
            return false;
        }
        logf(1, "login %lld: device error %d: %.200s", static_cast<long long>(m_handle), e.code, e.text.c_str());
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
    case MsgType::Response: {
        Response r;
        if (!decodeFrame(f, r)) {
            m_reason = "malformed response";
            return false;
        }
        // A device's own report (the verdict on an uploaded package) answers
        // no request: it carries sequence number 0.
        if (f.header.seq == 0) {
            deliverAnswer(m_handle, clampAnswerResult(r.result), r.command, r.text);
            return true;
        }
        {
            // The text must be stored before m_pending.answer(), which wakes the caller in
            // requestText() that reads it. Only requestText() creates a slot, so for other
            // requests nothing is found and r.text stays in place.
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_answerTexts.find(f.header.seq);
            if (it != m_answerTexts.end())
                it->second = std::move(r.text);
        }
        Pending p{};
        switch (m_pending.answer(f.header.seq, r.result, &p)) {
        // An answer that comes after its caller timed out ends up here, because wait() has already
        // erased the entry.
        case PendingRequests<Pending>::Answer::Unknown:
            logf(2, "login %lld: answer %u matches no request", static_cast<long long>(m_handle), f.header.seq);
            return true;
        case PendingRequests<Pending>::Answer::Waiter:
        case PendingRequests<Pending>::Answer::Deliver:
            break;
        }
        // This applies to waited requests too: the blocked caller has its result, and the callback
        // is still told. For the remaining operations a failure is only logged.
        if (answersThroughCallback(p.op)) {
            deliverAnswer(m_handle, clampAnswerResult(r.result), p.command, r.text);
        } else if (r.result != QX_OK) {
            logf(2, "login %lld: request %d/%d answered %d", static_cast<long long>(m_handle), int(p.op), p.command,
                 r.result);
        }
        return true;
    }
    default:
        m_reason = "unexpected message type " + std::to_string(f.header.type);
        return false;
    }
}

// Decides under the lock what is due and sends after releasing it. sendTimeSync() locks m_mutex
// itself, so calling it with the lock held would deadlock.
void LoginSession::onTick()
{
    const auto now = Clock::now();
    bool keepAlive = false;
    bool sync = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (now >= m_nextKeepAlive) {
            keepAlive = true;
            // Counted from now and not from the missed due time, so a late tick causes one
            // keep-alive and no burst to catch up.
            m_nextKeepAlive = now + std::chrono::milliseconds(m_keepAliveMs);
        }
        sync = now >= m_nextSync;
    }
    if (keepAlive)
        send(nextSeq(), KeepAlive{});
    if (sync)
        sendTimeSync();
}

// Plans the next synchronisation, then sends the current one. It runs on the session's thread and,
// through setTimeSync(), on the client's, so the settings are copied under the lock.
void LoginSession::sendTimeSync()
{
    TimeSync ts;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_syncEnabled) {
            m_nextSync = Clock::time_point::max();
            return;
        }
        ts.enabled = m_syncEnabled;
        ts.maxErrorSeconds = m_syncMaxError;
        ts.intervalSeconds = m_syncInterval;
        // An interval of 60 makes the next one due in 60 seconds; 0 means one synchronisation per
        // log-in or settings change, as the maximum time point is never reached.
        m_nextSync = m_syncInterval > 0 ? Clock::now() + std::chrono::seconds(m_syncInterval)
                                        : Clock::time_point::max();
    }
    if (!m_online)
        return;
    ts.clientTimeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    ts.utcOffsetMinutes = utcOffsetMinutes();
    send(nextSeq(), ts);
}

// Stores the settings whether or not the device is connected, so QX_OK does not mean that the
// device has received them.
int LoginSession::setTimeSync(int enabled, int maxErrorSeconds, int intervalSeconds)
{
    if (maxErrorSeconds < 0 || intervalSeconds < 0)
        return QX_ERR_INVALID_ARG;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_syncEnabled = enabled ? 1 : 0;
        m_syncMaxError = maxErrorSeconds;
        m_syncInterval = intervalSeconds;
    }
    if (m_online) {
        if (enabled) {
            sendTimeSync();
        } else {
            // sendTimeSync() returns early when synchronisation is disabled, so switching it off
            // needs this message of its own.
            TimeSync off;
            send(nextSeq(), off);
        }
    }
    return QX_OK;
}

int LoginSession::request(Op op, int command, int channel, int value, const std::string &text, bool wait)
{
    if (!m_online)
        return QX_ERR_NOT_CONNECTED;
    if (text.size() > kMaxText)
        return QX_ERR_INVALID_ARG;
    // Waiting on the thread that reads the answer would never end.
    if (wait && onOwnThread())
        return QX_ERR_BUSY;
    Request rq;
    rq.op = int32_t(op);
    rq.command = command;
    rq.channel = channel;
    rq.value = value;
    rq.text = text;
    const uint32_t seq = nextSeq();
    // exchange() registers the sequence number before sending, so even an immediate answer finds
    // its entry. Without waiting, the entry stays until the answer comes or the connection fails;
    // once 4096 are outstanding, further requests get QX_ERR_BUSY.
    return m_pending.exchange(seq, Pending{op, command}, wait, [&] { return send(seq, rq); },
                              settings().requestTimeoutMs, QX_ERR_BUSY, QX_ERR_NOT_CONNECTED, QX_ERR_TIMEOUT);
}

int LoginSession::requestText(Op op, int command, int channel, int value, const std::string &text,
                              std::string *answer)
{
    if (!m_online)
        return QX_ERR_NOT_CONNECTED;
    if (text.size() > kMaxText)
        return QX_ERR_INVALID_ARG;
    if (onOwnThread())
        return QX_ERR_BUSY;
    Request rq;
    rq.op = int32_t(op);
    rq.command = command;
    rq.channel = channel;
    rq.value = value;
    rq.text = text;
    const uint32_t seq = nextSeq();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Creates the empty slot that tells onFrame() to keep this answer's text. It has to exist
        // before the request is sent, or a fast answer's text would be lost.
        m_answerTexts[seq];
    }
    const int rc = m_pending.exchange(seq, Pending{op, command}, true, [&] { return send(seq, rq); },
                                      settings().requestTimeoutMs, QX_ERR_BUSY, QX_ERR_NOT_CONNECTED,
                                      QX_ERR_TIMEOUT);
    // The slot is removed whatever the result, so failed requests leave nothing behind. Only this
    // call erases it, so find() succeeds; without an answer the caller gets the text still empty.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_answerTexts.find(seq);
    if (answer)
        *answer = std::move(it->second);
    m_answerTexts.erase(it);
    return rc;
}

// Talk data is not entered in m_pending: QX_OK means it was sent, not that the device accepted it.
int LoginSession::sendTalk(uint32_t sequence, uint32_t timeMs, const uint8_t *data, size_t size)
{
    if (!m_online)
        return QX_ERR_NOT_CONNECTED;
    TalkData t;
    t.sequence = sequence;
    t.timeMs = timeMs;
    t.data.assign(reinterpret_cast<const char *>(data), size);
    return send(nextSeq(), t) ? QX_OK : QX_ERR_NOT_CONNECTED;
}

void LoginSession::logout()
{
    // Logout has to go out while the socket is still open. Failing the pending requests last
    // releases callers still blocked on an answer.
    if (m_online)
        send(nextSeq(), Logout{});
    stop();
    closeSocket();
    m_pending.failAll(QX_ERR_NOT_CONNECTED);
}

}  // namespace dravik
