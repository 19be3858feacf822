// Fuzz target: a hostile device or platform at the other end of the device
// library's sessions. A peer of the target's own listens on an ephemeral
// port of 127.0.0.1 and answers the connection the input picks with the
// frames the input describes; the library's log-in, stream, replay,
// download and platform sessions act on them (answers matched to requests,
// events, stream headers and packets, manual and replay recordings and
// downloads into files, platform messages and relayed media) and hand what
// they make of them to the callbacks. The callbacks check what the library
// promises its callers: texts terminated, notice blocks and headers of
// their size, the stream's own user pointer, and no stream callback once
// its stop has returned.
//
// Input layout:
//   byte 0   the session (modulo 5): 0 log-in, 1 live stream, 2 replay,
//            3 download, 4 platform log-in
//   byte 1   what the client does once the session is up (bits, per
//            session, see runLogin .. runPlatform)
//   then     frames, each an op byte and its fields (Script::add). An op
//            "barrier" ends the first part: the peer sends it in answer to
//            the client's first frame, and the rest once the client has
//            done its part and its requests are on the wire. Without a
//            barrier everything goes at once. Then the peer closes its side.
//
// Live streams, replays and downloads ride on a log-in that a well-behaved
// peer serves for the whole run (user "keeper").
#include "dravik.h"
#include "dravik_wire.h"
#include "dravik_wire_replay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace dravik::wire;

namespace {

using Clock = std::chrono::steady_clock;
// How long the target waits for the library: far beyond what a loopback
// exchange takes, so that only a session that hangs runs into it.
constexpr int kWaitMs = 3000;
constexpr const char *kKeeperUser = "keeper";
constexpr const char *kPlatformDevice = "dev-1";

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "contract broken: %s\n", what);
    __builtin_trap();
}

// ------------------------------------------------------------- the input

class Bytes
{
public:
    Bytes(const uint8_t *data, size_t size) : m_p(data), m_end(data + size) {}
    bool empty() const { return m_p >= m_end; }
    uint8_t u8() { return m_p < m_end ? *m_p++ : 0; }
    uint16_t u16()
    {
        const uint16_t low = u8();
        return uint16_t(low | (u8() << 8));
    }
    uint32_t u32()
    {
        const uint32_t low = u16();
        return low | (uint32_t(u16()) << 16);
    }
    uint64_t u64()
    {
        const uint64_t low = u32();
        return low | (uint64_t(u32()) << 32);
    }
    std::string take(size_t n)
    {
        n = std::min(n, size_t(m_end - m_p));
        std::string s(reinterpret_cast<const char *>(m_p), n);
        m_p += n;
        return s;
    }
    std::string shortText() { return take(u8()); }
    std::string text() { return take(u16()); }
    // A value the protocol knows (byte below 0x80), or any 32 bits.
    int32_t pick(std::initializer_list<int32_t> known)
    {
        const uint8_t b = u8();
        if (b >= 0x80)
            return int32_t(u32());
        return known.begin()[b % known.size()];
    }
    std::string pickText(std::initializer_list<const char *> known)
    {
        const uint8_t b = u8();
        if (b >= 0x80)
            return shortText();
        return known.begin()[b % known.size()];
    }

private:
    const uint8_t *m_p;
    const uint8_t *m_end;
};

const std::initializer_list<int32_t> kResults = {0, -1, -2, -5, -7, -8, -10, -12, -14, -15, -16, -24, 1};

std::string streamHeader(Bytes &in)
{
    QX_StreamHeader h{};
    const uint8_t form = in.u8();
    if (form & 0x80) {
        const std::string raw = in.take(sizeof h);
        std::memcpy(&h, raw.data(), raw.size());
        return std::string(reinterpret_cast<const char *>(&h), sizeof h);
    }
    h.hasVideo = int16_t(form & 1 ? 1 : 0);
    h.hasAudio = int16_t(form & 2 ? 1 : 0);
    const std::string video = in.pickText({"H264", "H265", "MJPEG", ""});
    copyText(h.video.codec, sizeof h.video.codec, video);
    h.video.width = in.pick({1920, 1280, 704, 352, 0, -1, 65536});
    h.video.height = in.pick({1080, 720, 576, 288, 0, -1, 65536});
    h.video.frameRate = in.pick({25, 30, 1, 0, -1, 1000});
    h.video.keyFrameInterval = in.pick({50, 25, 1, 0, -1});
    const std::string extra = in.shortText();
    std::memcpy(h.video.extraData, extra.data(), std::min(extra.size(), sizeof h.video.extraData));
    h.video.extraDataLength = in.pick({int32_t(extra.size()), 0, 256, 257, -1});
    const std::string audio = in.pickText({"G711A", "G711U", "AAC", "PCM", ""});
    copyText(h.audio.codec, sizeof h.audio.codec, audio);
    h.audio.sampleRate = in.pick({8000, 16000, 44100, 0, -1});
    h.audio.bitsPerSample = in.pick({16, 8, 0, -1, 64});
    h.audio.channels = in.pick({1, 2, 0, -1, 255});
    h.audio.bitRate = in.pick({64000, 0, -1});
    h.audio.samplesPerFrame = in.pick({160, 1024, 0, -1});
    return std::string(reinterpret_cast<const char *>(&h), sizeof h);
}

std::string platformPayload(Bytes &in)
{
    const std::string devId = in.pickText({kPlatformDevice, "dev-2", "dev-1-CH-1", ""});
    const int32_t result = in.pick(kResults);
    switch (in.u8() % 7) {
    case 1: {
        std::string video = in.take(kPlayerVideoHeaderSize);
        std::string audio = in.take(kPlayerAudioHeaderSize);
        video.resize(kPlayerVideoHeaderSize);
        audio.resize(kPlayerAudioHeaderSize);
        return buildStreamAnswer(devId, result, in.pick({0, 256, 257}), reinterpret_cast<const uint8_t *>(video.data()),
                                 reinterpret_cast<const uint8_t *>(audio.data()));
    }
    case 2:
        return buildTalkAnswer(devId, result, in.pickText({"G711A", "G711U", "AAC", ""}), in.pick({8000, 0, -1}),
                               in.pick({16, 8, 0}), in.pick({1, 2, 0}));
    case 3:
        return buildComboInfo(devId, in.text());
    case 4:
        return buildRecordAnswer(devId, result, in.text());
    case 5: {
        const std::string header = streamHeader(in);
        return buildStreamInfo(devId, in.shortText(), reinterpret_cast<const uint8_t *>(header.data()));
    }
    case 6:
        return buildSliceAnswer(devId, in.text());
    default:
        return in.text();
    }
}

// ------------------------------------------------------------ the script

// What the peer sends: the frames of the first part, those of the second.
struct Script
{
    std::vector<uint8_t> first;
    std::vector<uint8_t> second;
    bool split = false;

    void append(const std::vector<uint8_t> &frame)
    {
        std::vector<uint8_t> &to = split ? second : first;
        to.insert(to.end(), frame.begin(), frame.end());
    }
    template <class Msg>
    void frame(uint32_t seq, const Msg &m)
    {
        append(encodeFrame(seq, m));
    }

    // Reads one op and its fields; false at the end of the input.
    bool add(Bytes &in)
    {
        if (in.empty())
            return false;
        const uint8_t op = in.u8();
        switch (op % 18) {
        case 0: { // bytes as they stand: torn or hostile framing
            const std::string raw = in.shortText();
            append(std::vector<uint8_t>(raw.begin(), raw.end()));
            break;
        }
        case 1: { // a frame of any type around any payload
            const uint16_t type = uint16_t(in.pick({0x0001, 0x0003, 0x0101, 0x0103, 0x0111, 0x0201, 0x0202, 0x0203,
                                                    0x0204, 0x0211, 0x0213, 0x0401, 0x0404, 0x0405, 0x0406, 0x0999}));
            const uint32_t seq = in.u8();
            const std::string payload = in.text();
            append(buildFrame(MsgType(type), seq, std::vector<uint8_t>(payload.begin(), payload.end())));
            break;
        }
        case 2:
            frame(in.u8(), KeepAlive{});
            break;
        case 3: {
            ErrorMsg e;
            e.code = in.pick(kResults);
            e.text = in.shortText();
            frame(0, e);
            break;
        }
        case 4: {
            LoginReply r;
            r.result = in.pick(kResults);
            r.serial = in.shortText();
            r.model = in.shortText();
            r.deviceType = in.pickText({"IPC", "NVR", "DVS", ""});
            r.channelCount = in.pick({0, 1, 8, 64, -1});
            r.session = in.u64();
            frame(1, r);
            break;
        }
        case 5: {
            Event e;
            e.code = in.pick({2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 21, 23, 24, 31, 50, 51, 55, 76, 79, 80});
            e.channel = in.pick({-1, 0, 1, 7});
            e.data = in.text();
            frame(0, e);
            break;
        }
        case 6: {
            const uint32_t seq = in.u8();
            Response r;
            r.op = in.pick({1, 2, 3, 4, 5, 8, 12, 15, 16, 17});
            r.command = in.pick({1020, 3001, 3016, 3017, 1021, 3500, 1001, 1009, 1022, 3801, 2});
            r.result = in.pick(kResults);
            r.channel = in.pick({-1, 0, 1});
            r.text = in.text();
            frame(seq, r);
            break;
        }
        case 7: {
            StreamReply r;
            r.result = in.pick(kResults);
            frame(1, r);
            break;
        }
        case 8: {
            const std::string header = streamHeader(in);
            std::vector<uint8_t> payload;
            Writer(payload).blob(header.data(), header.size());
            append(buildFrame(MsgType::StreamHeader, 0, payload));
            break;
        }
        case 9: {
            Media m;
            m.dataType = uint8_t(in.pick({0, 1, 2}));
            m.frameType = in.pick({1, 0, 2, -1});
            m.timeStampMs = double(in.pick({0, 40, 1000, 43200000, 86400000, -40}));
            m.channel = in.pick({-1, 0, 1});
            const std::string data = in.text();
            m.data = reinterpret_cast<const uint8_t *>(data.data());
            m.size = uint32_t(data.size());
            frame(0, m);
            break;
        }
        case 10: {
            StreamClose c;
            c.reason = in.pick(kResults);
            frame(0, c);
            break;
        }
        case 11: {
            ReplayReply r;
            r.result = in.pick(kResults);
            frame(1, r);
            break;
        }
        case 12: {
            ReplayEnd e;
            e.result = in.pick({-16, 0, -1});
            frame(0, e);
            break;
        }
        case 13: {
            PlatformLoginReply r;
            r.result = in.pick({0, -100, -101, -108, -228, -1});
            r.accountName = in.shortText();
            r.accountId = in.shortText();
            r.accountKey = in.shortText();
            frame(1, r);
            break;
        }
        case 14: {
            const uint32_t seq = in.u8();
            PlatformReply r;
            r.op = in.pick({1, 2, 3, 5, 12, 13, 17, 18});
            r.result = in.pick(kResults);
            r.text = in.shortText();
            frame(seq, r);
            break;
        }
        case 15: {
            PlatformMessage m;
            m.msgType = uint32_t(in.pick({8195, 8196, 8197, 8198, 8199, 8202, 8205, 8217, 8218, 8227, 8229, 8236,
                                          8237, 8243, 8249, 8261, 1012, 1020, 1112, 3500, 9001}));
            m.payload = platformPayload(in);
            frame(0, m);
            break;
        }
        case 16: {
            PlatformMedia m;
            m.devId = in.pickText({kPlatformDevice, "dev-2", ""});
            m.dataType = uint8_t(in.pick({0, 1, 2}));
            m.frameType = in.pick({1, 0});
            m.timeStampMs = double(in.pick({0, 40, 43200000, -1}));
            m.channel = in.pick({0, 1, -1});
            const std::string data = in.text();
            m.data = reinterpret_cast<const uint8_t *>(data.data());
            m.size = uint32_t(data.size());
            frame(0, m);
            break;
        }
        default:
            split = true; // the barrier
            break;
        }
        return true;
    }
};

// ------------------------------------------------------------ the peer

// Reads whole frames off a socket (the client's side of the talk).
class FrameReader
{
public:
    explicit FrameReader(int fd) : m_fd(fd) {}
    // The next frame's type; false on close, error or time-out.
    bool next(uint16_t *type, int timeoutMs)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            FrameView f;
            if (m_decoder.next(f)) {
                *type = f.header.type;
                m_lastUser.clear();
                if (f.header.type == uint16_t(MsgType::LoginRequest)) {
                    LoginRequest rq;
                    if (decodeFrame(f, rq))
                        m_lastUser = rq.user;
                }
                return true;
            }
            if (m_decoder.error() != DecodeError::None)
                return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int(left)) <= 0)
                return false;
            uint8_t buf[16384];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0)
                return false;
            m_decoder.append(buf, size_t(n));
        }
    }
    const std::string &lastUser() const { return m_lastUser; }

private:
    int m_fd;
    StreamDecoder m_decoder;
    std::string m_lastUser;
};

bool sendAll(int fd, const std::vector<uint8_t> &bytes)
{
    size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        at += size_t(n);
    }
    return true;
}

// The listening peer. Connections of the keeper log-in get a device that
// logs in and answers keep-alives; every other connection plays the script
// of the input that runs.
class Peer
{
public:
    bool start()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof addr;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0
            || ::listen(m_listen, 16) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &length) != 0)
            return false;
        m_port = ntohs(addr.sin_port);
        std::thread([this] { acceptLoop(); }).detach();
        return true;
    }
    int port() const { return m_port; }

    void setScript(Script script)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_script = std::move(script);
        m_go = false;
        m_expect = 0;
        m_played = false;
        m_taken = false;
    }
    // The client has done its part and sent `frames` more frames.
    void go(int frames)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_go = true;
        m_expect = frames;
        m_changed.notify_all();
    }
    // Waits until the script's connection ended (or none came).
    void waitPlayed(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_played || !m_taken; });
    }

private:
    void acceptLoop()
    {
        for (;;) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            FrameReader reader(fd);
            uint16_t type = 0;
            if (!reader.next(&type, kWaitMs)) {
                ::close(fd);
                continue;
            }
            if (type == uint16_t(MsgType::LoginRequest) && reader.lastUser() == kKeeperUser) {
                std::thread([fd] { keep(fd); }).detach();
                continue;
            }
            play(fd, reader);
        }
    }

    // The keeper's device: logs in, answers keep-alives, until closed.
    static void keep(int fd)
    {
        LoginReply reply;
        reply.serial = "KEEPER";
        reply.session = 77;
        sendAll(fd, encodeFrame(1, reply));
        FrameReader reader(fd);
        uint16_t type = 0;
        for (;;) {
            if (!reader.next(&type, 3600 * 1000))
                break;
            if (type == uint16_t(MsgType::KeepAlive))
                sendAll(fd, encodeFrame(0, KeepAliveAck{}));
        }
        ::close(fd);
    }

    void play(int fd, FrameReader &reader)
    {
        Script script;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_taken) { // one connection per input: a second one gets nothing
                ::close(fd);
                return;
            }
            m_taken = true;
            script = m_script;
        }
        bool up = sendAll(fd, script.first);
        if (script.split) {
            int expect = 0;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [this] { return m_go; });
                expect = m_expect;
            }
            uint16_t type = 0;
            for (int seen = 0; up && seen < expect && reader.next(&type, kWaitMs);) {
                if (type != uint16_t(MsgType::KeepAlive) && type != uint16_t(MsgType::KeepAliveAck))
                    ++seen;
            }
            up = up && sendAll(fd, script.second);
        }
        ::shutdown(fd, SHUT_WR);
        // Reads what the client still says until it closes.
        uint16_t type = 0;
        while (reader.next(&type, kWaitMs)) {
        }
        ::close(fd);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_played = true;
        m_changed.notify_all();
    }

    int m_listen = -1;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Script m_script;
    bool m_go = false;
    int m_expect = 0;
    bool m_taken = false;
    bool m_played = false;
};

// ------------------------------------------------- what the client hears

struct Heard
{
    int64_t handle;
    int32_t code;
};

class Ears
{
public:
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
        m_answers.clear();
        m_platform.clear();
    }
    void event(int64_t handle, int32_t code) { add(m_events, handle, code); }
    void answer(int64_t handle, int32_t code) { add(m_answers, handle, code); }
    void platform(uint32_t type) { add(m_platform, 0, int32_t(type)); }

    // Waits for an event of the handle with one of the codes.
    bool waitEvent(int64_t handle, std::initializer_list<int32_t> codes, int after = 0)
    {
        return waitFor(m_events, handle, codes, after, false);
    }
    // Waits for an answer of the handle to one of the commands.
    bool waitAnswer(int64_t handle, std::initializer_list<int32_t> commands, int after = 0)
    {
        return waitFor(m_answers, handle, commands, after, true);
    }
    bool waitPlatform(uint32_t type) { return waitFor(m_platform, 0, {int32_t(type)}, 0, false); }
    // The last event of the handle (0: none).
    int32_t lastEvent(int64_t handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
            if (it->handle == handle)
                return it->code;
        return 0;
    }
    // Answers to one command so far, and the result of the last.
    int answers(int64_t handle, int32_t command, int32_t *lastResult = nullptr)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const Heard &h : m_answers) {
            if (h.handle == handle && QX_ANSWER_COMMAND(h.code) == command) {
                ++n;
                if (lastResult)
                    *lastResult = QX_ANSWER_RESULT(h.code);
            }
        }
        return n;
    }

private:
    void add(std::vector<Heard> &to, int64_t handle, int32_t code)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        to.push_back({handle, code});
        m_changed.notify_all();
    }
    bool waitFor(std::vector<Heard> &in, int64_t handle, std::initializer_list<int32_t> codes, int after, bool command)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] {
            int seen = 0;
            for (const Heard &h : in) {
                const int32_t code = command ? QX_ANSWER_COMMAND(h.code) : h.code;
                if (h.handle == handle && std::find(codes.begin(), codes.end(), code) != codes.end() && seen++ >= after)
                    return true;
            }
            return false;
        });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Heard> m_events;
    std::vector<Heard> m_answers;
    std::vector<Heard> m_platform;
};

Ears *g_ears = nullptr;
Peer *g_peer = nullptr;
std::string *g_folder = nullptr;
int64_t g_keeper = 0;
// The stream whose stop has returned: no callback may name it any more.
std::atomic<int64_t> g_stopped{0};
// The header calls of a stream that refuses its first headers.
std::atomic<int> g_headersRefused{0};
char g_streamUser = 0;

// Reads every byte of a buffer the library hands over, so that a buffer
// shorter than it says shows.
uint32_t touch(const void *data, size_t size)
{
    uint32_t sum = 0;
    const auto *p = static_cast<const uint8_t *>(data);
    for (size_t i = 0; i < size; ++i)
        sum += p[i];
    return sum;
}

int onStatus(int64_t handle, int32_t code, const char *data, void *)
{
    if (code == QX_EV_NOTICE_BLOCK || code == QX_EV_NOTICE_BLOCK2) {
        if (!data)
            broken("notice block without its bytes");
        touch(data, QX_NOTICE_BLOCK_SIZE);
    } else if (data) {
        touch(data, std::strlen(data));
    }
    if (handle == g_stopped.load())
        broken("status callback of a stopped stream");
    g_ears->event(handle, code);
    return 0;
}

int onMessage(int64_t handle, int32_t code, const char *text, void *)
{
    if (!text)
        broken("answer without a text");
    touch(text, std::strlen(text));
    g_ears->answer(handle, code);
    return 0;
}

int onStreamData(int64_t handle, int32_t type, const uint8_t *buffer, uint32_t length, const QX_FrameInfo *info)
{
    if (handle == g_stopped.load())
        broken("stream callback after its stop returned");
    if (!info || info->user != &g_streamUser)
        broken("stream callback without the stream's user pointer");
    if (type == QX_DATA_HEADER && length != sizeof(QX_StreamHeader))
        broken("stream header of another size");
    if (length && !buffer)
        broken("stream data without its bytes");
    touch(buffer, length);
    if (type == QX_DATA_HEADER && g_headersRefused.load() > 0) {
        --g_headersRefused;
        return -1; // as a caller that has not stored the handle yet
    }
    return 0;
}

int onReplayData(int64_t, int32_t type, const uint8_t *data, uint32_t length, const QX_FrameInfo *info)
{
    if (!info)
        broken("replay callback without frame information");
    if (type == QX_DATA_HEADER && length != sizeof(QX_StreamHeader))
        broken("replay header of another size");
    if (length && !data)
        broken("replay data without its bytes");
    touch(data, length);
    return 0;
}

int onPlatformMessage(uint32_t type, const char *payload, uint32_t length)
{
    if (!payload || payload[length] != '\0')
        broken("platform message not terminated behind its length");
    touch(payload, length);
    g_ears->platform(type);
    return 0;
}

int onPlatformData(const char *devId, int32_t, const uint8_t *buffer, uint32_t length, const QX_PlatformFrameInfo *info)
{
    if (!devId || !info || (length && !buffer))
        broken("platform media without its id, information or bytes");
    touch(devId, std::strlen(devId));
    touch(buffer, length);
    return 0;
}

std::string inFolder(const char *name)
{
    return *g_folder + "/" + name;
}

void emptyFolder()
{
    std::error_code ignored;
    for (const auto &entry : std::filesystem::directory_iterator(*g_folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

bool keeperOnline()
{
    if (g_keeper > 0 && QX_Loc_GetLastError(g_keeper) == QX_OK)
        return true;
    if (g_keeper > 0)
        QX_Loc_Logout(g_keeper);
    g_keeper = QX_Loc_Login("127.0.0.1", g_peer->port(), kKeeperUser, "pw", 0, "", -1);
    return g_keeper > 0 && g_ears->waitEvent(g_keeper, {QX_EV_LOGGED_IN});
}

bool init()
{
    static bool done = false;
    static bool ok = false;
    if (done)
        return ok;
    done = true;
    const char *base = std::getenv("TMPDIR");
    std::string folder = std::string(base && *base ? base : "/tmp") + "/dravik-sessions-XXXXXX";
    if (!::mkdtemp(&folder[0]))
        return false;
    g_folder = new std::string(folder);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(*g_folder, ignored);
    });
    g_ears = new Ears;
    g_peer = new Peer;
    if (!g_peer->start())
        return false;
    QX_Init();
    QX_SetReconnectInterval(0); // a session that ends stays ended
    QX_SetKeepAlive(30000, 60000);
    QX_SetRequestTimeout(1000);
    QX_Loc_SetStatusCallBack(onStatus, nullptr);
    QX_Loc_SetMessageCallBack(onMessage, nullptr);
    QX_Loc_SetReplayDataCallBack(onReplayData, nullptr);
    QX_SetMessageCallBack(onPlatformMessage);
    QX_SetRealDataCallBack(onPlatformData);
    ok = true;
    return ok;
}

// A small file to upload.
std::string uploadFile()
{
    const std::string path = inFolder("upload.xml");
    std::ofstream(path) << "<Config/>";
    return path;
}

// bits: 0 configuration get, 1 record search, 2 PTZ text, 3 talk start, 4
// configuration download, 5 configuration upload, 6 firmware upload, 7 key
// frame request.
void runLogin(uint8_t bits)
{
    const int64_t h = QX_Loc_Login("127.0.0.1", g_peer->port(), "fuzz", "pw", 0, "", bits & 0x80 ? 0 : -1);
    if (h <= 0)
        return;
    int sent = 0;
    if (g_ears->waitEvent(h, {QX_EV_LOGGED_IN, QX_EV_CONNECT_FAILED, QX_EV_AUTH_REFUSED, QX_EV_PROTOCOL_ERROR,
                              QX_EV_DISCONNECTED})
        && g_ears->lastEvent(h) == QX_EV_LOGGED_IN) {
        const auto count = [&sent](int rc) { sent += rc == QX_OK; };
        if (bits & 1)
            count(QX_Loc_GetDVRConfig(h, 1020, 0, "", 0, nullptr, -1));
        if (bits & 2)
            count(QX_Loc_QueryDayRecords(h, 0, "20261219", -1));
        if (bits & 4)
            count(QX_Loc_PTZControlEx(h, "<PTZ cmd=\"GetPresetList\"/>"));
        if (bits & 8)
            count(QX_Loc_StartSpeak(h, -1));
        if (bits & 0x40)
            count(QX_Loc_RequestKeyFrame(h, 0, -1, 0));
        // A transfer sends from a thread of its own: the last one.
        if (bits & 0x10)
            count(QX_Loc_DownloadConfigFile(h, inFolder("download.xml").c_str()));
        else if (bits & 0x20)
            count(QX_Loc_UploadConfigFile(h, uploadFile().c_str()));
    }
    g_peer->go(sent);
    g_ears->waitEvent(h, {QX_EV_DISCONNECTED, QX_EV_PROTOCOL_ERROR, QX_EV_CONNECT_FAILED, QX_EV_AUTH_REFUSED});
    QX_Loc_Logout(h);
}

// bits: 0 manual recording, 1 the first headers refused, 2 the lens 0, 3
// stopped at once after the second part.
void runStream(uint8_t bits)
{
    if (!keeperOnline()) {
        g_peer->go(0);
        return;
    }
    g_headersRefused = bits & 2 ? 3 : 0;
    QX_StreamParam param{};
    param.one = 1;
    param.user = &g_streamUser;
    param.channel = bits & 4 ? 0 : -1;
    const int64_t h = QX_Loc_RealPlayEx(g_keeper, "hrx://127.0.0.1", nullptr, nullptr, onStreamData, &param, "");
    if (h <= 0) {
        g_peer->go(0);
        return;
    }
    if (bits & 1)
        QX_Loc_StartRecord(h, g_folder->c_str(), 1800, 0);
    g_peer->go(0);
    if (!(bits & 8))
        g_ears->waitEvent(h, {QX_EV_DISCONNECTED, QX_EV_PROTOCOL_ERROR});
    QX_Loc_GetRecordState(h);
    QX_Loc_StopRecord(h);
    QX_Loc_StopRealPlay(h);
    g_stopped = h;
}

// bits: 0 replay recording, 1 control commands, 2 the lens 0, 3 stopped at
// once after the second part.
void runReplay(uint8_t bits)
{
    if (!keeperOnline()) {
        g_peer->go(0);
        return;
    }
    const int lens = bits & 4 ? 0 : -1;
    if (QX_Loc_ReplayByTime(g_keeper, 0, "20261219120000", -1, lens) != QX_OK) {
        g_peer->go(0);
        return;
    }
    int32_t verdict = -1;
    int sent = 0;
    const bool opened =
        g_ears->waitAnswer(g_keeper, {3002, 3010}) && g_ears->answers(g_keeper, 3002, &verdict) == 1 && verdict == 0;
    if (opened) {
        if (bits & 1)
            QX_Loc_StartReplayRecord(g_keeper, g_folder->c_str());
        if (bits & 2) {
            sent += QX_Loc_ControlReplay(g_keeper, 0, 2, 0, 0, 0, lens) == QX_OK;
            sent += QX_Loc_ControlReplay(g_keeper, 0, 4, 2, 1, 0, lens) == QX_OK;
            sent += QX_Loc_ControlReplay(g_keeper, 0, 6, 0, 0, 20261219123000ll, lens) == QX_OK;
        }
    }
    g_peer->go(sent);
    if (opened && !(bits & 8))
        g_ears->waitAnswer(g_keeper, {3002, 3010}, 1);
    QX_Loc_StopReplayRecord(g_keeper);
    QX_Loc_ControlReplay(g_keeper, 0, 3, 0, 0, 0, lens);
}

// bits: 0 the lens 0, 1 a span past midnight, 3 stopped at once.
void runDownload(uint8_t bits)
{
    if (!keeperOnline()) {
        g_peer->go(0);
        return;
    }
    const int lens = bits & 1 ? 0 : -1;
    const char *end = bits & 2 ? "20261220001000" : "20261219121000";
    const int rc = QX_Loc_DownloadByTime(g_keeper, 0, "20261219235000", end, inFolder("download.mp4").c_str(), lens);
    g_peer->go(0);
    if (rc == QX_OK && !(bits & 8))
        g_ears->waitAnswer(g_keeper, {3013});
    QX_Loc_StopDownload(g_keeper, 0, lens);
}

// bits: 0 watch the device, 1 record it, 2 download from it, 3 ask for the
// device list, 4 replay another device.
void runPlatform(uint8_t bits)
{
    const int rc = QX_Login("fuzz", "pw", "127.0.0.1", g_peer->port(), "client", "", "");
    int sent = 0;
    if (rc == QX_OK) {
        if (bits & 1)
            sent += QX_AddWatch(kPlatformDevice, 0, 0, 1) == QX_OK;
        if (bits & 2)
            QX_StartRecord(kPlatformDevice, g_folder->c_str(), 60000);
        if (bits & 4)
            sent += QX_DownloadByTime(kPlatformDevice, "20261219120000", "20261219121000",
                                      inFolder("platform.mp4").c_str())
                == QX_OK;
        if (bits & 8)
            sent += QX_RequestDeviceList("") == QX_OK;
        if (bits & 16)
            sent += QX_ReplayByTime("dev-2", "20261219120000", -1, 0) == QX_OK;
    }
    g_peer->go(sent);
    if (rc == QX_OK)
        g_ears->waitPlatform(QX_PMSG_PLATFORM_LOST);
    QX_StopRecord(kPlatformDevice);
    QX_StopDownload(kPlatformDevice);
    QX_Logout();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!init())
        return 0;
    Bytes in(data, size);
    const uint8_t kind = in.u8() % 5;
    const uint8_t bits = in.u8();
    Script script;
    while (script.add(in)) {
    }
    g_ears->clear();
    g_peer->setScript(std::move(script));
    switch (kind) {
    case 0:
        runLogin(bits);
        break;
    case 1:
        runStream(bits);
        break;
    case 2:
        runReplay(bits);
        break;
    case 3:
        runDownload(bits);
        break;
    default:
        runPlatform(bits);
        break;
    }
    g_peer->waitPlayed(kWaitMs);
    emptyFolder();
    return 0;
}
