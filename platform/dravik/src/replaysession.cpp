/*
 * Runs each replay or download on a thread of its own, from connecting to the final verdict, and
 * keeps the running ones in a table. run() connects, sends the opening request and any controls
 * queued meanwhile, waits for the reply and then lets onFrame() handle the frames. onHeader() and
 * onMedia() pass the data to the record file of a download, or to the tap and the replay callback.
 * Controls and taps come from other threads, so each has its own mutex. finish() silences the
 * verdict, which is why a session that was stopped on purpose reports nothing.
 */
#include "replaysession.h"

#include "library.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace dravik {

using namespace wire;

// Uses only the last six of the 14 digits: 013005 gives ((1 * 60 + 30) * 60 + 5) * 1000 = 5405000.
// The date part must be digits but is not checked further.
int64_t msAfterMidnight(const std::string &t)
{
    // The digit check has to come before std::stoi, which throws on text that is no number.
    if (t.size() != 14 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int h = std::stoi(t.substr(8, 2)), m = std::stoi(t.substr(10, 2)), s = std::stoi(t.substr(12, 2));
    if (h > 23 || m > 59 || s > 59)
        return -1;
    return ((int64_t(h) * 60 + m) * 60 + s) * 1000;
}

// A lens of 0 or more is used as the frame channel as it is; otherwise channel1 is made 0-based,
// so 3 gives 2 and 0 stays 0. The index is read from m_request, which therefore has to be declared
// before m_channelIndex.
ReplaySession::ReplaySession(int64_t loginHandle, const sockaddr_in &addr, ReplayOpen request, std::string target)
    : m_login(loginHandle), m_addr(addr), m_request(std::move(request)), m_target(std::move(target)),
      m_channelIndex(m_request.lens >= 0 ? m_request.lens : std::max(0, m_request.channel1 - 1))
{
    m_spanStartMs = double(msAfterMidnight(m_request.start));
    m_spanEndMs = double(msAfterMidnight(m_request.end));
    // An end at or before the start belongs to the next day: 23:00 to 01:00 is 82800000 to 3600000
    // and becomes 82800000 to 90000000. It also keeps the span above zero, since progress()
    // divides by it.
    if (m_spanEndMs <= m_spanStartMs)
        m_spanEndMs += 24.0 * 3600 * 1000;
}

ReplaySession::~ReplaySession()
{
    // The connection stops before the file, because frames still arriving would be written into
    // it.
    stop();
    closeFile();
}

void ReplaySession::start()
{
    // The thread's copy of the pointer keeps the session alive until run() returns, even when the
    // table has dropped it. The session must therefore be owned by a shared_ptr before start() is
    // called.
    auto self = shared_from_this();
    startThread([self] { self->run(); });
}

bool ReplaySession::control(const ReplayControl &c)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    if (stopping())
        return false;
    // Until run() has sent the request, commands wait in order in m_earlyControls. True then means
    // accepted, not sent.
    if (!m_requestSent) {
        m_earlyControls.push_back(c);
        return true;
    }
    // Sent under the mutex that run() holds while it sends the request and the queue, so a new
    // command cannot overtake an earlier one.
    return send(nextSeq(), c);
}

void ReplaySession::finish(const wire::ReplayControl *last)
{
    // Set before the last command goes out: the device may close the connection on it at once, and
    // run() must already see finishing() to stay silent.
    m_finishing = true;
    if (last)
        send(nextSeq(), *last);
    stop();
    closeFile();
}

void ReplaySession::setTap(std::shared_ptr<StreamTap> tap)
{
    // onMedia() calls the tap under the same mutex, so once this returns the previous tap gets no
    // more frames. A tap must not call setTap() itself, as the mutex is not recursive.
    std::lock_guard<std::mutex> lock(m_tapMutex);
    m_tap = std::move(tap);
    // m_header is all zero until a header arrives, so hasVideo also tells whether there is one to
    // hand over.
    if (m_tap && m_header.hasVideo)
        m_tap->onHeader(m_header);
}

void ReplaySession::closeFile()
{
    // There is no file for a replay, or for a download whose header has not come. The pointer
    // stays set, so run(), finish() and the destructor may each get here for the same file.
    if (m_file)
        m_file->stop();
}

void ReplaySession::run()
{
    markThread();
    const Settings s = settings();
    m_sendTimeoutMs = s.requestTimeoutMs;
    const int verdict = isDownload() ? kAnswerDownload : kAnswerReplay;
    // One deadline covers both the connecting and the wait for the reply.
    const auto deadline = Clock::now() + std::chrono::milliseconds(s.requestTimeoutMs);
    int err = 0;
    const int fd = connectWithDeadline(m_addr, deadline, &err);
    if (fd < 0) {
        {
            // Controls from now on find no connection.
            std::lock_guard<std::mutex> lock(m_controlMutex);
            // Queued commands are dropped, and the flag is set although nothing was sent, so that
            // control() stops queueing for a request that will never go out.
            m_earlyControls.clear();
            m_requestSent = true;
        }
        // Codes are held to the range of a signed byte, so -500 would be reported as -128.
        if (!finishing())
            deliverAnswer(m_login, std::clamp(err, -128, 127), verdict, std::string());
        return;
    }
    attach(fd);
    bool sent = false;
    {
        // Held over the request and the whole queue, which keeps the request first and the
        // commands in the order given.
        std::lock_guard<std::mutex> lock(m_controlMutex);
        sent = send(nextSeq(), m_request);
        // After the first failed send the rest are skipped, and the failure is handled below.
        for (const ReplayControl &c : m_earlyControls)
            sent = sent && send(nextSeq(), c);
        m_earlyControls.clear();
        m_requestSent = true;
    }
    FrameView f;
    ReplayReply reply;
    // A failed send, no frame before the deadline and an undecodable reply all end as the same
    // timeout answer.
    if (!sent || !readOneFrame(f, deadline) || !decodeFrame(f, reply)) {
        closeSocket();
        logf(1, "replay of login %lld: no answer from the device (%s)", static_cast<long long>(m_login),
             m_reason.c_str());
        if (!finishing())
            deliverAnswer(m_login, QX_ERR_TIMEOUT, verdict, std::string());
        return;
    }
    if (reply.result != QX_OK) {
        closeSocket();
        logf(2, "replay of login %lld channel %d from %s refused: %d", static_cast<long long>(m_login),
             m_request.channel1, m_request.start.c_str(), reply.result);
        if (!finishing())
            deliverAnswer(m_login, std::clamp(reply.result, -128, 127), verdict, std::string());
        return;
    }
    // A replay reports its start now. A download stays silent on success until its data has ended.
    if (!isDownload())
        deliverAnswer(m_login, QX_OK, kAnswerReplay, std::string());

    const End end = runLoop(s.keepAliveTimeoutMs, 0);
    closeSocket();
    // The file is closed before the done event below, so that a listener can open the finished
    // file.
    closeFile();
    // A stop that came while frames were being handled leaves no verdict.
    if (end == End::Stopped || finishing())
        return;
    // Only a decoded ReplayEnd sets this. A download then reports 100 percent, the done event and
    // the end-of-data answer, in that order.
    if (m_ended) {
        if (isDownload()) {
            progress(m_spanEndMs, true);
            raiseEvent(m_login, QX_EV_DOWNLOAD_DONE, std::string());
        }
        deliverAnswer(m_login, kEndOfData, verdict, std::string());
        return;
    }
    logf(1, "replay of login %lld channel %d lost: %s", static_cast<long long>(m_login), m_request.channel1,
         m_reason.c_str());
    // A lost download uses its usual answer code with a general error, while a lost replay has a
    // code of its own, so it is not confused with a refused start.
    deliverAnswer(m_login, isDownload() ? QX_ERR_GENERAL : QX_ERR_NOT_CONNECTED,
                  isDownload() ? kAnswerDownload : kAnswerReplayLost, m_reason);
}

// Returning false ends the connection, and m_reason is set first in each such case because run()
// logs and reports it.
bool ReplaySession::onFrame(const FrameView &f)
{
    // Switches on the plain number because the end-of-replay type is declared apart from MsgType.
    switch (uint16_t(f.header.type)) {
    case uint16_t(MsgType::StreamHeader): {
        StreamHeaderMsg h;
        if (m_haveHeader || !decodeFrame(f, h)) {
            m_reason = m_haveHeader ? "second stream header" : "malformed stream header";
            return false;
        }
        m_haveHeader = true;
        onHeader(h);
        return true;
    }
    case uint16_t(MsgType::Media): {
        Media m;
        if (!decodeFrame(f, m) || !m_haveHeader) {
            m_reason = m_haveHeader ? "malformed media packet" : "media before the stream header";
            return false;
        }
        onMedia(m);
        return true;
    }
    case uint16_t(ReplayEnd::kType): {
        ReplayEnd e;
        if (!decodeFrame(f, e)) {
            m_reason = "malformed end of replay";
            return false;
        }
        m_ended = true;
        m_reason = "end of data";
        // False here is the normal end; m_ended tells it from a loss.
        return false;
    }
    case uint16_t(MsgType::KeepAlive):
        // The acknowledgement carries the sequence number of the message it answers.
        send(f.header.seq, KeepAliveAck{});
        return true;
    case uint16_t(MsgType::KeepAliveAck):
        return true;
    case uint16_t(MsgType::StreamClose):
        m_reason = "replay closed by the device";
        return false;
    default:
        m_reason = "unexpected message type " + std::to_string(f.header.type);
        return false;
    }
}

void ReplaySession::onHeader(const StreamHeaderMsg &h)
{
    QX_StreamHeader header;
    // Copied rather than cast, as the bytes lie in a frame payload without guaranteed alignment.
    // decode() has already refused headers of another size.
    std::memcpy(&header, h.data, sizeof header);
    if (isDownload()) {
        std::string target = m_target;
        // The path function gives out the target on its first call and an empty path after that.
        // It holds its own copy of the target and its own flag, so it does not depend on the
        // session.
        m_file = std::make_unique<RecordStream>(header, 0, [target, first = true]() mutable {
            const std::string path = first ? target : std::string();
            first = false;
            return path;
        });
        // Raises the first event, at 0 percent, because m_lastPercent starts at -1.
        progress(m_spanStartMs, false);
        return;
    }
    {
        // Storing the header and telling the tap is one step under the lock, so a tap set at the
        // same moment gets the header once, either here or from setTap().
        std::lock_guard<std::mutex> lock(m_tapMutex);
        m_header = header;
        if (m_tap)
            m_tap->onHeader(header);
    }
    const Callbacks cb = callbacks();
    if (!cb.replay)
        return;
    QX_FrameInfo info{};
    info.user = cb.replayUser;
    info.channel = m_channelIndex;
    cb.replay(m_login, QX_DATA_HEADER, h.data, h.size, &info);
}

void ReplaySession::onMedia(const Media &m)
{
    if (isDownload()) {
        // The file keeps the frames; a full queue waits (a download is not
        // real time, so nothing is dropped).
        while (m_file && !stopping() &&
               m_file->input(m.data, m.size, m.dataType == 0, m.frameType != 0, m.timeStampMs) == QX_ERR_NO_RESOURCES)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        progress(m.timeStampMs, false);
        return;
    }
    {
        // The lock ends before the callback below, which may therefore start or stop a recording
        // without a deadlock.
        std::lock_guard<std::mutex> lock(m_tapMutex);
        if (m_tap)
            m_tap->onMedia(m.dataType == 0, m.frameType, m.timeStampMs, m.data, m.size);
    }
    const Callbacks cb = callbacks();
    if (!cb.replay)
        return;
    QX_FrameInfo info{};
    info.frameType = m.frameType;
    info.timeStamp = m.timeStampMs;
    info.user = cb.replayUser;
    info.channel = m_channelIndex;
    cb.replay(m_login, m.dataType == 0 ? QX_DATA_VIDEO : QX_DATA_AUDIO, m.data, m.size, &info);
}

void ReplaySession::progress(double timeStampMs, bool done)
{
    const double span = m_spanEndMs - m_spanStartMs;
    // Stays within 0 to 99 until the end is confirmed. With a span of 3600000 to 7200000, a stamp
    // of 5400000 gives 50, and a stamp past the end gives 99.
    int percent = done ? 100 : int(std::clamp((timeStampMs - m_spanStartMs) * 100.0 / span, 0.0, 99.0));
    // Many frames share a percentage; only a change raises an event.
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    const long long stamp = std::llround(done ? m_spanEndMs : timeStampMs);
    raiseEvent(m_login, QX_EV_DOWNLOAD_PROGRESS,
               "<RESPONSE_PARAM DownloadPos=\"" + std::to_string(percent) + "\" Timestamp=\"" +
                   std::to_string(stamp) + "\"/>");
}

// ------------------------------------------------------------- the table

namespace replays {

namespace {
using Key = std::tuple<int64_t, int, int, bool>;
// Guards the table only. Sessions are finished after it is released, so a slow stop does not hold
// up other lookups.
std::mutex g_mutex;
std::map<Key, std::shared_ptr<ReplaySession>> g_sessions;
}  // namespace

void add(const std::shared_ptr<ReplaySession> &s)
{
    std::shared_ptr<ReplaySession> old;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto &slot = g_sessions[Key{s->loginHandle(), s->channel1(), s->lens(), s->isDownload()}];
        // The old session is moved out under the lock and finished after it, and the slot never
        // appears empty to others in between.
        old.swap(slot);
        slot = s;
    }
    if (old)
        old->finish();
}

std::shared_ptr<ReplaySession> find(int64_t login, int channel1, int lens, bool download)
{
    // The returned pointer keeps the session alive even if another thread takes it out of the
    // table right after.
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_sessions.find(Key{login, channel1, lens, download});
    return it == g_sessions.end() ? nullptr : it->second;
}

// Lookup and removal are one step under the lock, so when two threads stop the same session only
// one gets it and the other gets null.
std::shared_ptr<ReplaySession> take(int64_t login, int channel1, int lens, bool download)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_sessions.find(Key{login, channel1, lens, download});
    if (it == g_sessions.end())
        return nullptr;
    auto s = std::move(it->second);
    g_sessions.erase(it);
    return s;
}

std::vector<std::shared_ptr<ReplaySession>> of(int64_t login)
{
    std::vector<std::shared_ptr<ReplaySession>> out;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto &e : g_sessions)
        if (std::get<0>(e.first) == login && !e.second->isDownload())
            out.push_back(e.second);
    return out;
}

void stopAll(int64_t login)
{
    std::vector<std::shared_ptr<ReplaySession>> stopped;
    {
        // Sessions are first moved out under the lock and then finished one by one without it.
        std::lock_guard<std::mutex> lock(g_mutex);
        for (auto it = g_sessions.begin(); it != g_sessions.end();) {
            if (login <= 0 || std::get<0>(it->first) == login) {
                stopped.push_back(std::move(it->second));
                // erase() returns the next entry, so the iterator is advanced by hand only when
                // nothing was erased.
                it = g_sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto &s : stopped)
        s->finish();
}

}  // namespace replays

}  // namespace dravik
