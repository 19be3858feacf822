/*
 * Finds devices by sending a discovery request to each target once a second from a background
 * thread and turning the replies into a list of records, one per device id. Starting a search
 * draws a new nonce, and a reply counts only when it carries the current one. The list, the nonce
 * and the local address are shared with the callers under one mutex, which is not held during
 * network waits. Changing or restoring a device uses a separate socket and a nonce of its own, and
 * goes to the address the device last answered from. Callers name a device by its list index
 * together with its id, since the list can be cleared and refilled between calls.
 */
#include "lansearch.h"

#include "library.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <random>

namespace dravik {

using namespace wire;

namespace {

// Opens the modifyTag of every record; modify() refuses a tag that starts with anything else.
constexpr char kTagMarker[4] = {'D', 'R', 'V', 'K'};

// The lowest bit is forced on, so the result is never 0, the value m_nonce has before the first
// start: 0x10 becomes 0x11. The generator is shared by all callers and needs the lock.
uint32_t randomNonce()
{
    static std::mt19937 rng{std::random_device{}()};
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    return rng() | 1u;
}

// A fixed text field read with its length limit.
std::string fieldText(const char *field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Returns a non-blocking socket on a port picked by the system, or -1. Non-blocking matters to
// run(), which reads until nothing is queued and would otherwise hang there.
int udpSocket()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&any), sizeof any) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The send result is ignored because both users repeat: run() every second and exchange() every
// 500 ms.
void sendDatagram(int fd, const std::vector<uint8_t> &frame, const sockaddr_in &to)
{
    ::sendto(fd, frame.data(), frame.size(), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
}

// Writes two digits per byte, stops before a byte that would not fit whole, and always ends with a
// NUL, so outSize must be at least 1. With outSize 5, "ABC" gives "4142".
void toHex(const std::string &bytes, char *out, size_t outSize)
{
    static const char digits[] = "0123456789ABCDEF";
    size_t o = 0;
    for (unsigned char c : bytes) {
        if (o + 2 >= outSize)
            break;
        out[o++] = digits[c >> 4];
        out[o++] = digits[c & 15];
    }
    out[o] = '\0';
}

}  // namespace

// The thread uses this object's members and must be joined before they go; destroying a joinable
// std::thread would also end the process.
LanSearch::~LanSearch()
{
    stop();
}

bool LanSearch::parseTargets(const std::string &text, bool allowLan, std::vector<sockaddr_in> &out)
{
    std::vector<sockaddr_in> parsed;
    size_t pos = 0;
    // The position ends one past the text: for "a,b" it runs 0, 2, 4 and stops because 4 is above
    // the length of 3.
    while (pos <= text.size()) {
        size_t end = text.find_first_of(",;", pos);
        if (end == std::string::npos)
            end = text.size();
        std::string item = text.substr(pos, end - pos);
        pos = end + 1;
        if (item.empty())
            continue;
        const size_t colon = item.rfind(':');
        std::string host = item;
        int port = kDefaultDiscoveryPort;
        if (colon != std::string::npos) {
            host = item.substr(0, colon);
            char *endp = nullptr;
            const long p = std::strtol(item.c_str() + colon + 1, &endp, 10);
            // Text after the number, as in "80x", leaves endp short of the end. A missing number
            // reads as 0 and is refused by the range check.
            if (!endp || *endp != '\0' || p <= 0 || p > 65535)
                return false;
            port = int(p);
        }
        sockaddr_in a{};
        if (checkTarget(host, port, allowLan, a) != QX_OK)
            return false;
        parsed.push_back(a);
        // A ninth target refuses the whole list instead of cutting it.
        if (parsed.size() > 8)
            return false;
    }
    out = parsed;
    return !out.empty();
}

// Worked out anew for each round of requests, so changed settings take effect while a search runs.
// An environment list that does not parse is logged and the loopback default is used.
std::vector<sockaddr_in> LanSearch::targets()
{
    const Settings s = settings();
    if (!s.discoveryTargets.empty())
        return s.discoveryTargets;
    std::vector<sockaddr_in> out;
    if (const char *env = std::getenv("DRAVIK_DISCOVERY")) {
        if (parseTargets(env, s.allowLan, out))
            return out;
        logf(1, "DRAVIK_DISCOVERY ignored: not a list of allowed host:port targets");
    }
    sockaddr_in def{};
    resolveIpv4("127.0.0.1", kDefaultDiscoveryPort, false, def);
    return {def};
}

int LanSearch::start(const std::string &localAddress, bool clear)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (clear)
            m_results.clear();
        // Replacing the nonce makes replies to earlier requests stale, so a late answer cannot
        // refill a list that was just cleared.
        m_localAddress = localAddress.substr(0, 255);
        m_nonce = randomNonce();
    }
    if (m_running.load()) {
        m_wake.signal();  // send at once with the new address
        return QX_OK;
    }
    // A run that ended by itself for want of a socket leaves a finished but joinable thread, and
    // assigning over it would end the process.
    if (m_thread.joinable())
        m_thread.join();
    // Both flags are set before the thread exists, so a run() that fails at once can clear
    // m_running without this call setting it again.
    m_stop = false;
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return QX_OK;
}

// The stop flag is set before the wake-up, so the woken thread finds it. Without the signal the
// wait could last until the next send, up to a second.
int LanSearch::stop()
{
    m_stop = true;
    m_wake.signal();
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
    return QX_OK;
}

// The lock covers only the copying of nonce and address. The nonce stays the same from round to
// round, so a slow reply to an earlier round still counts.
void LanSearch::sendRequests(int fd)
{
    DiscoverRequest rq;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        rq.nonce = m_nonce;
        rq.localAddress = m_localAddress;
    }
    const auto frame = encodeFrame(0, rq);
    for (const auto &t : targets())
        sendDatagram(fd, frame, t);
}

void LanSearch::run()
{
    const int fd = udpSocket();
    if (fd < 0) {
        logf(0, "LAN search: no UDP socket");
        m_running = false;
        return;
    }
    // The spare byte makes an over-long datagram show a length above kMaxDatagram instead of being
    // cut to exactly that size.
    std::vector<uint8_t> buf(kMaxDatagram + 1);
    auto nextSend = Clock::now();
    while (!m_stop.load()) {
        if (Clock::now() >= nextSend) {
            sendRequests(fd);
            nextSend = Clock::now() + std::chrono::seconds(1);
        }
        pollfd p[2] = {{fd, POLLIN, 0}, {m_wake.fd(), POLLIN, 0}};
        // At least 1 ms, because poll takes a negative time-out as waiting without end.
        const int n = ::poll(p, 2, std::max(1, msUntil(nextSend)));
        if (n <= 0)
            continue;
        // Signalled by start() and stop(). The next send becomes due at once; after a stop the
        // loop condition ends the thread before it sends.
        if (p[1].revents) {
            m_wake.drain();
            nextSend = Clock::now();
        }
        if (!(p[0].revents & POLLIN))
            continue;
        // Takes everything that is queued, since one wake-up may stand for replies from many
        // devices.
        for (;;) {
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t got = ::recvfrom(fd, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr *>(&from), &len);
            if (got < 0)
                break;
            // Read for each datagram, so switching LAN access off also silences devices during a
            // running search.
            if (!isLoopback(from) && !settings().allowLan)
                continue;
            FrameView f;
            DiscoverReply r;
            if (decodeDatagram(buf.data(), size_t(got), f) != DecodeError::None || !decodeFrame(f, r)) {
                logf(2, "LAN search: malformed datagram from %s ignored", addressText(from).c_str());
                continue;
            }
            onReply(r, from);
        }
    }
    ::close(fd);
}

void LanSearch::onReply(const DiscoverReply &r, const sockaddr_in &from)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (r.nonce != m_nonce || r.deviceId.empty())
        return;
    Entry *e = nullptr;
    for (auto &x : m_results) {
        // Ids are compared on their first 31 characters because the record holds the id only as
        // far as its field allows.
        if (fieldText(x.record.deviceId, sizeof x.record.deviceId) == r.deviceId.substr(0, 31)) {
            e = &x;
            break;
        }
    }
    if (!e) {
        // Bounds the memory a flood of different ids can take. Devices already listed are still
        // refreshed.
        if (m_results.size() >= 4096)
            return;
        m_results.emplace_back();
        e = &m_results.back();
    }
    // Taken after emplace_back, which may move the entries. Entries are only appended until a
    // clearing start, so a device keeps its index through repeated replies.
    const int index = int(e - m_results.data());
    QX_LanSearchResult &rec = e->record;
    // A repeated reply rewrites the whole record, so values the device no longer sends do not
    // linger.
    std::memset(&rec, 0, sizeof rec);
    copyText(rec.deviceId, sizeof rec.deviceId, r.deviceId);
    copyText(rec.deviceType, sizeof rec.deviceType, r.deviceType);
    copyText(rec.net.mac, sizeof rec.net.mac, r.mac);
    rec.net.devicePort = r.devicePort;
    rec.net.httpPort = r.httpPort;
    rec.net.dhcp = r.dhcp;
    copyText(rec.net.ip, sizeof rec.net.ip, r.ip);
    copyText(rec.net.netmask, sizeof rec.net.netmask, r.netmask);
    copyText(rec.net.gateway, sizeof rec.net.gateway, r.gateway);
    copyText(rec.net.dns1, sizeof rec.net.dns1, r.dns1);
    copyText(rec.net.dns2, sizeof rec.net.dns2, r.dns2);
    rec.net.fullNetcomSupport = r.fullNetcomSupport;
    rec.net.fullNetcomState = r.fullNetcomState;
    // The marker is set only along with a cloud id; without one both stay zero.
    if (!r.cloudId.empty()) {
        rec.extMarker = QX_LAN_EXT_MARKER;
        copyText(rec.cloudId, sizeof rec.cloudId, r.cloudId);
    }
    toHex(r.channelName, rec.channelNameHex, sizeof rec.channelNameHex);
    copyText(rec.fsVersion, sizeof rec.fsVersion, r.fsVersion);
    rec.feature = r.feature;
    // Tag layout: the marker in bytes 0 to 3, the index in host byte order in bytes 4 to 7, and
    // the device id field from byte 8.
    std::memcpy(rec.modifyTag, kTagMarker, 4);
    std::memcpy(rec.modifyTag + 4, &index, 4);
    std::memcpy(rec.modifyTag + 8, rec.deviceId, sizeof rec.deviceId);
    // The sender's address, not the reported ip, is where modify() and restore() send their
    // requests.
    e->from = from;
    e->mac = r.mac;
}

int LanSearch::count()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_results.size());
}

int LanSearch::info(int index, QX_LanSearchResult *out)
{
    if (!out)
        return QX_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || size_t(index) >= m_results.size())
        return QX_ERR_NOT_FOUND;
    *out = m_results[size_t(index)].record;
    return QX_OK;
}

// Returns the device's own result, QX_ERR_TIMEOUT when no matching reply came, or
// QX_ERR_NO_RESOURCES without a socket. The wait is the request time-out but at most 3 seconds,
// which allows about six sends. All of them carry the same nonce, so the answer to any copy is
// accepted.
template <class Req, class Reply>
int LanSearch::exchange(const sockaddr_in &to, Req &request, Reply &reply)
{
    const int fd = udpSocket();
    if (fd < 0)
        return QX_ERR_NO_RESOURCES;
    request.nonce = randomNonce();
    const auto frame = encodeFrame(0, request);
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::min(settings().requestTimeoutMs, 3000));
    std::vector<uint8_t> buf(kMaxDatagram + 1);
    int result = QX_ERR_TIMEOUT;
    auto resendAt = Clock::now();
    while (Clock::now() < deadline) {
        if (Clock::now() >= resendAt) {
            sendDatagram(fd, frame, to);
            resendAt = Clock::now() + std::chrono::milliseconds(500);
        }
        pollfd p{fd, POLLIN, 0};
        // Wakes for whichever comes first, the next resend or the deadline.
        const int wait = std::max(1, std::min(msUntil(deadline), msUntil(resendAt)));
        if (::poll(&p, 1, wait) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t got = ::recvfrom(fd, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr *>(&from), &len);
        if (got < 0)
            continue;
        FrameView f;
        if (decodeDatagram(buf.data(), size_t(got), f) != DecodeError::None || !decodeFrame(f, reply) ||
            reply.nonce != request.nonce)
            continue;
        result = reply.result;
        break;
    }
    ::close(fd);
    return result;
}

// Looks the device up under the lock, then releases it for the exchange, which can take seconds,
// so the search and the other calls go on. The id in rec must match the entry at index, because a
// new search may have put another device there. The tag is optional.
int LanSearch::modify(int index, const QX_LanSearchResult *rec, const uint8_t *modifyTag)
{
    if (!rec)
        return QX_ERR_INVALID_ARG;
    sockaddr_in to{};
    ModifyNetRequest rq;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (index < 0 || size_t(index) >= m_results.size())
            return QX_ERR_NOT_FOUND;
        const Entry &e = m_results[size_t(index)];
        const std::string id = fieldText(rec->deviceId, sizeof rec->deviceId);
        if (id != fieldText(e.record.deviceId, sizeof e.record.deviceId))
            return QX_ERR_NOT_FOUND;
        if (modifyTag && std::memcmp(modifyTag, kTagMarker, 4) != 0)
            return QX_ERR_INVALID_ARG;
        to = e.from;
        rq.deviceId = id;
        rq.mac = e.mac;
    }
    rq.dhcp = rec->net.dhcp;
    rq.ip = fieldText(rec->net.ip, sizeof rec->net.ip);
    rq.netmask = fieldText(rec->net.netmask, sizeof rec->net.netmask);
    rq.gateway = fieldText(rec->net.gateway, sizeof rec->net.gateway);
    rq.dns1 = fieldText(rec->net.dns1, sizeof rec->net.dns1);
    rq.dns2 = fieldText(rec->net.dns2, sizeof rec->net.dns2);
    rq.fullNetcomState = rec->net.fullNetcomState;
    ModifyNetReply reply;
    const int result = exchange(to, rq, reply);
    // The list takes over the accepted values at once instead of waiting for the next reply. The
    // index is checked against the size again because a clearing start may have emptied the list
    // during the exchange.
    if (result == QX_OK) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (size_t(index) < m_results.size()) {
            QX_NetParams &n = m_results[size_t(index)].record.net;
            n.dhcp = rq.dhcp;
            copyText(n.ip, sizeof n.ip, rq.ip);
            copyText(n.netmask, sizeof n.netmask, rq.netmask);
            copyText(n.gateway, sizeof n.gateway, rq.gateway);
            copyText(n.dns1, sizeof n.dns1, rq.dns1);
            copyText(n.dns2, sizeof n.dns2, rq.dns2);
            n.fullNetcomState = rq.fullNetcomState;
        }
    }
    logf(2, "LAN search: modify %s -> %s: %d", rq.deviceId.c_str(), rq.ip.c_str(), result);
    return result;
}

// Checks index and id as modify() does, but sends only the id and the MAC. The listed record keeps
// its old values until the device answers a search again.
int LanSearch::restore(int index, const QX_LanSearchResult *rec)
{
    if (!rec)
        return QX_ERR_INVALID_ARG;
    sockaddr_in to{};
    RestoreRequest rq;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (index < 0 || size_t(index) >= m_results.size())
            return QX_ERR_NOT_FOUND;
        const Entry &e = m_results[size_t(index)];
        const std::string id = fieldText(rec->deviceId, sizeof rec->deviceId);
        if (id != fieldText(e.record.deviceId, sizeof e.record.deviceId))
            return QX_ERR_NOT_FOUND;
        to = e.from;
        rq.deviceId = id;
        rq.mac = e.mac;
    }
    RestoreReply reply;
    const int result = exchange(to, rq, reply);
    logf(2, "LAN search: restore %s: %d", rq.deviceId.c_str(), result);
    return result;
}

}  // namespace dravik
