// Frame codec of the Dravik device protocol (see ../PROTOCOL.md).
//
// Plain C++17, no Qt: the library and the device simulator both link it.
// Every length read from the wire is checked against the bytes present and
// against fixed limits before anything is copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dravik::wire {

constexpr uint32_t kMagic = 0x4B565244u;  // bytes "DRVK" on the wire
constexpr uint8_t kVersion = 1;
constexpr size_t kHeaderSize = 16;
constexpr uint32_t kMaxPayload = 4u * 1024u * 1024u;  // largest frame payload over TCP
constexpr uint32_t kMaxDatagram = 8192;               // largest UDP datagram (header included)
constexpr uint32_t kMaxText = 1024u * 1024u;          // largest text field (XML documents)
constexpr uint32_t kMaxShortText = 1024;              // names, ids, addresses, passwords
constexpr uint32_t kStreamHeaderSize = 1360;
constexpr uint16_t kDefaultDiscoveryPort = 18093;

enum class MsgType : uint16_t {
    // any connection
    KeepAlive = 0x0001,
    KeepAliveAck = 0x0002,
    Error = 0x0003,
    // LAN log-in connection
    LoginRequest = 0x0100,
    LoginReply = 0x0101,
    Logout = 0x0102,
    Event = 0x0103,
    TimeSync = 0x0104,
    Request = 0x0110,
    Response = 0x0111,
    TalkData = 0x0120,
    // LAN stream connection
    StreamOpen = 0x0200,
    StreamReply = 0x0201,
    StreamHeader = 0x0202,
    Media = 0x0203,
    StreamClose = 0x0204,
    // discovery (UDP)
    DiscoverRequest = 0x0300,
    DiscoverReply = 0x0301,
    ModifyNetRequest = 0x0302,
    ModifyNetReply = 0x0303,
    RestoreRequest = 0x0304,
    RestoreReply = 0x0305,
    // platform connection
    PlatformLogin = 0x0400,
    PlatformLoginReply = 0x0401,
    PlatformLogout = 0x0402,
    PlatformRequest = 0x0403,
    PlatformReply = 0x0404,
    PlatformMessage = 0x0405,
    PlatformMedia = 0x0406,
    PlatformTalkData = 0x0407,
};

// Operation of a Request / Response on a log-in connection.
enum class Op : int32_t {
    GetConfig = 1,       // answer through the message callback
    SetConfig = 2,       // caller waits for the result
    SystemControl = 3,   // answer through the message callback
    ConfigEx = 4,        // answer through the message callback
    HardwareConfig = 5,  // answer through the message callback
    Reboot = 6,          // caller waits for the result
    RestoreDefault = 7,  // caller waits for the result
    PtzText = 8,         // reply text follows as event 21
    PtzCommand = 9,      // command, value
    PtzAux = 10,         // command, value
    KeyFrame = 11,       // command = stream index, channel
    StartSpeak = 12,     // events 6 / 7 follow
    StopSpeak = 13,      // event 8 follows
    UploadAudio = 14,    // text = the raw PCM alarm sound; caller waits for the result
    UploadChunk = 15,    // command = file kind, value = offset, channel = lock byte or -1, text = bytes
    UploadEnd = 16,      // command = file kind, value = total size, channel = lock byte or -1, text = name
    DownloadConfig = 17, // command = file kind; the answer text is the file
};

// File kinds of UploadChunk, UploadEnd and DownloadConfig.
enum class FileKind : int32_t {
    Firmware = 1,
    ConfigXml = 2,       // plain configuration file
    ConfigArchive = 3,   // compressed configuration
};

// Operation of a PlatformRequest / PlatformReply.
enum class PlatformOp : int32_t {
    DeviceList = 1,           // text = filter; list follows as message 8195
    AddWatch = 2,             // a = stream, b = extra, c = flag; 8196 and media follow
    DelWatch = 3,
    ChannelSystemControl = 4, // a = command, b = channel, text
    DvrSystemControl = 5,     // a = command, text
    ModifyDeviceName = 6,     // text = name (UTF-8), a = flag; caller waits
    QueryComboInfo = 7,       // text = kind; answer as message 8243
    PtzText = 8,              // text, b = channel or -1; reply as message 8197
    PtzCommand = 9,           // a = command, b = value
    StartSpeak = 10,          // answer as message 8198
    StopSpeak = 11,           // a = channel; answer as message 8199
};

struct FrameHeader {
    uint16_t type = 0;
    uint8_t version = kVersion;
    uint8_t flags = 0;
    uint32_t seq = 0;
    uint32_t length = 0;
};

// Why a byte stream or datagram was rejected.
enum class DecodeError {
    None,
    BadMagic,
    BadVersion,
    TooLarge,     // length field above the limit
    Truncated,    // datagram shorter than its header says
    Trailing,     // datagram longer than its header says
    BadPayload,   // payload does not parse as its message type
};

const char *decodeErrorText(DecodeError e);

void writeHeader(uint8_t *out, const FrameHeader &h);
// Checks magic, version and the length limit; does not look at the payload.
DecodeError readHeader(const uint8_t *in, FrameHeader &h, uint32_t maxPayload);

// A frame in the decoder's buffer; the payload pointer is valid until the
// next call of append() or next().
struct FrameView {
    FrameHeader header;
    const uint8_t *payload = nullptr;
    uint32_t length = 0;
};

// Reassembles frames from a TCP byte stream. Once an error is seen the
// decoder stays failed: the caller drops the connection.
class StreamDecoder {
public:
    explicit StreamDecoder(uint32_t maxPayload = kMaxPayload);
    void append(const uint8_t *data, size_t size);
    // Room for at least `minimum` more bytes at the end of the buffer, so a
    // socket can be read straight into it; *room receives the whole free
    // space. Follow with commit(bytes written). Null after an error.
    uint8_t *writeSpace(size_t minimum, size_t *room);
    void commit(size_t size);
    // true with a complete frame; false when more bytes are needed or on error.
    bool next(FrameView &out);
    DecodeError error() const { return m_error; }
    size_t buffered() const { return m_end - m_pos; }
    void reset();

private:
    std::unique_ptr<uint8_t[]> m_buf;  // not value-initialised: bytes are written before read
    size_t m_capacity = 0;
    size_t m_pos = 0;  // first unread byte
    size_t m_end = 0;  // end of the received bytes
    uint32_t m_maxPayload;
    DecodeError m_error = DecodeError::None;
};

// One whole datagram must be exactly one frame.
DecodeError decodeDatagram(const uint8_t *data, size_t size, FrameView &out);

// Little-endian payload writer.
class Writer {
public:
    explicit Writer(std::vector<uint8_t> &out) : m_out(out) {}
    Writer &u8(uint8_t v);
    Writer &u16(uint16_t v);
    Writer &u32(uint32_t v);
    Writer &i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    Writer &u64(uint64_t v);
    Writer &i64(int64_t v) { return u64(static_cast<uint64_t>(v)); }
    Writer &f64(double v);
    Writer &str(std::string_view s);                 // u32 length + bytes
    Writer &blob(const void *data, size_t size);     // u32 length + bytes

private:
    std::vector<uint8_t> &m_out;
};

// Little-endian payload reader with bounds checks. After the first failure
// every read returns a zero value and ok() stays false.
class Reader {
public:
    Reader(const uint8_t *data, size_t size) : m_p(data), m_end(data + size) {}
    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    int32_t i32() { return static_cast<int32_t>(u32()); }
    uint64_t u64();
    int64_t i64() { return static_cast<int64_t>(u64()); }
    double f64();
    std::string str(uint32_t maxLength = kMaxShortText);
    // Blob without copy; the view points into the payload.
    bool blob(const uint8_t *&data, uint32_t &size, uint32_t maxLength = kMaxPayload);
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_p == m_end; }
    // ok() and every byte consumed.
    bool done() const { return m_ok && m_p == m_end; }

private:
    bool take(size_t n);
    const uint8_t *m_p;
    const uint8_t *m_end;
    bool m_ok = true;
};

// Builds a whole frame (header + payload).
std::vector<uint8_t> buildFrame(MsgType type, uint32_t seq, const std::vector<uint8_t> &payload);
template <class Msg>
std::vector<uint8_t> encodeFrame(uint32_t seq, const Msg &m)
{
    std::vector<uint8_t> payload;
    Writer w(payload);
    m.encode(w);
    return buildFrame(Msg::kType, seq, payload);
}
// Decodes a frame's payload as Msg: false when the type differs, a field is
// out of bounds or bytes are left over.
template <class Msg>
bool decodeFrame(const FrameView &f, Msg &m)
{
    if (f.header.type != static_cast<uint16_t>(Msg::kType))
        return false;
    Reader r(f.payload, f.length);
    return m.decode(r) && r.done();
}

// ---------------------------------------------------------------- messages

struct KeepAlive {
    static constexpr MsgType kType = MsgType::KeepAlive;
    void encode(Writer &) const {}
    bool decode(Reader &r) { return r.ok(); }
};

struct KeepAliveAck {
    static constexpr MsgType kType = MsgType::KeepAliveAck;
    void encode(Writer &) const {}
    bool decode(Reader &r) { return r.ok(); }
};

struct ErrorMsg {
    static constexpr MsgType kType = MsgType::Error;
    int32_t code = 0;
    std::string text;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct LoginRequest {
    static constexpr MsgType kType = MsgType::LoginRequest;
    std::string user;
    std::string password;
    int32_t channel = -1;
    std::string client;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct LoginReply {
    static constexpr MsgType kType = MsgType::LoginReply;
    int32_t result = 0;
    std::string serial;
    std::string model;
    std::string deviceType;
    int32_t channelCount = 0;
    uint64_t session = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct Logout {
    static constexpr MsgType kType = MsgType::Logout;
    void encode(Writer &) const {}
    bool decode(Reader &r) { return r.ok(); }
};

struct Event {
    static constexpr MsgType kType = MsgType::Event;
    int32_t code = 0;
    int32_t channel = -1;
    std::string data;  // text, or the 168-byte block of events 23 / 79
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct TimeSync {
    static constexpr MsgType kType = MsgType::TimeSync;
    int32_t enabled = 0;
    int32_t maxErrorSeconds = 0;
    int32_t intervalSeconds = 0;
    int64_t clientTimeMs = 0;      // UTC, milliseconds since the epoch
    int32_t utcOffsetMinutes = 0;  // the client's local offset
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct Request {
    static constexpr MsgType kType = MsgType::Request;
    int32_t op = 0;  // Op
    int32_t command = 0;
    int32_t channel = -1;
    int32_t value = 0;
    std::string text;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct Response {
    static constexpr MsgType kType = MsgType::Response;
    int32_t op = 0;
    int32_t command = 0;
    int32_t result = 0;
    int32_t channel = -1;
    std::string text;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct TalkData {
    static constexpr MsgType kType = MsgType::TalkData;
    uint32_t sequence = 0;
    uint32_t timeMs = 0;
    std::string data;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct StreamOpen {
    static constexpr MsgType kType = MsgType::StreamOpen;
    std::string user;
    std::string password;
    std::string target;  // "hrx://<address>" or the plain address
    int32_t streamCode = 0;
    int32_t channel = -1;
    int32_t mediaPort = 0;
    uint64_t session = 0;  // session of the log-in the stream belongs to
    int32_t kind = 0;      // 0 live (1 replay, 2 download: later versions)
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct StreamReply {
    static constexpr MsgType kType = MsgType::StreamReply;
    int32_t result = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

// Exactly kStreamHeaderSize bytes.
struct StreamHeaderMsg {
    static constexpr MsgType kType = MsgType::StreamHeader;
    const uint8_t *data = nullptr;  // view into the frame when decoded
    uint32_t size = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

// Video or audio packet. Decoding gives a view into the frame.
struct Media {
    static constexpr MsgType kType = MsgType::Media;
    uint8_t dataType = 0;  // 0 video, 1 audio
    int32_t frameType = 0; // video: 1 key frame, 0 other
    double timeStampMs = 0;
    int32_t channel = -1;
    const uint8_t *data = nullptr;
    uint32_t size = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct StreamClose {
    static constexpr MsgType kType = MsgType::StreamClose;
    int32_t reason = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct DiscoverRequest {
    static constexpr MsgType kType = MsgType::DiscoverRequest;
    uint32_t nonce = 0;
    std::string localAddress;  // empty: every interface
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct DiscoverReply {
    static constexpr MsgType kType = MsgType::DiscoverReply;
    uint32_t nonce = 0;
    std::string deviceId;
    std::string deviceType;
    std::string ip;
    std::string netmask;
    std::string gateway;
    std::string dns1;
    std::string dns2;
    std::string mac;
    int32_t devicePort = 0;
    int32_t httpPort = 0;
    int32_t dhcp = 0;
    int32_t fullNetcomSupport = 0;
    int32_t fullNetcomState = 0;
    std::string cloudId;      // empty: no extension fields
    std::string channelName;  // raw bytes (the library writes them as hex)
    std::string fsVersion;
    int64_t feature = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct ModifyNetRequest {
    static constexpr MsgType kType = MsgType::ModifyNetRequest;
    uint32_t nonce = 0;
    std::string deviceId;
    std::string mac;
    int32_t dhcp = 0;
    std::string ip;
    std::string netmask;
    std::string gateway;
    std::string dns1;
    std::string dns2;
    int32_t fullNetcomState = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct ModifyNetReply {
    static constexpr MsgType kType = MsgType::ModifyNetReply;
    uint32_t nonce = 0;
    int32_t result = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct RestoreRequest {
    static constexpr MsgType kType = MsgType::RestoreRequest;
    uint32_t nonce = 0;
    std::string deviceId;
    std::string mac;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct RestoreReply {
    static constexpr MsgType kType = MsgType::RestoreReply;
    uint32_t nonce = 0;
    int32_t result = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct PlatformLogin {
    static constexpr MsgType kType = MsgType::PlatformLogin;
    std::string user;
    std::string password;
    std::string clientId;
    std::string extra1;
    std::string extra2;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct PlatformLoginReply {
    static constexpr MsgType kType = MsgType::PlatformLoginReply;
    int32_t result = 0;
    std::string accountName;
    std::string accountId;
    std::string accountKey;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct PlatformLogout {
    static constexpr MsgType kType = MsgType::PlatformLogout;
    void encode(Writer &) const {}
    bool decode(Reader &r) { return r.ok(); }
};

struct PlatformRequest {
    static constexpr MsgType kType = MsgType::PlatformRequest;
    int32_t op = 0;  // PlatformOp
    std::string devId;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    std::string text;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct PlatformReply {
    static constexpr MsgType kType = MsgType::PlatformReply;
    int32_t op = 0;
    int32_t result = 0;
    std::string text;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

// Payload of a platform message; the library checks the layout per type
// before it hands the bytes on (see the builders below).
struct PlatformMessage {
    static constexpr MsgType kType = MsgType::PlatformMessage;
    uint32_t msgType = 0;
    std::string payload;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct PlatformMedia {
    static constexpr MsgType kType = MsgType::PlatformMedia;
    std::string devId;
    uint8_t dataType = 0;
    int32_t frameType = 0;
    double timeStampMs = 0;
    int32_t channel = 0;
    const uint8_t *data = nullptr;
    uint32_t size = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct PlatformTalkData {
    static constexpr MsgType kType = MsgType::PlatformTalkData;
    std::string devId;
    uint32_t sequence = 0;
    uint32_t timeMs = 0;
    std::string data;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

// ----------------------------------------- fixed-layout platform payloads

constexpr size_t kStreamAnswerSize = 448;  // message 8196
constexpr size_t kPlayerVideoHeaderSize = 316;
constexpr size_t kPlayerAudioHeaderSize = 56;
constexpr size_t kTalkAnswerSize = 104;    // messages 8198 / 8199
constexpr size_t kComboXmlOffset = 296;    // message 8243

// 8196: id text at 0 (32 bytes), result at 32, audio codec at 52,
// 316-byte video header at 76, 56-byte audio header at 392.
std::string buildStreamAnswer(std::string_view devId, int32_t result, int32_t audioCodec,
                              const uint8_t *videoHeader316, const uint8_t *audioHeader56);
// 8198 / 8199: id at 0, result at 32, codec name at 60, rate 92, bits 96, channels 100.
std::string buildTalkAnswer(std::string_view devId, int32_t result, std::string_view codec,
                            int32_t sampleRate, int32_t bits, int32_t channels);
// 8243: serial text at 0, XML from 296.
std::string buildComboInfo(std::string_view devSn, std::string_view xml);

// Checks a received platform payload and makes it safe for the callback:
// fixed layouts must have their size and get their texts terminated, text
// payloads are cut at kMaxText (a PTZ reply, 8197, keeps the sender's id
// after its text's zero). Returns false when the payload is unusable.
bool sanitizePlatformPayload(uint32_t msgType, std::string &payload);

// Copies text into a fixed field of `size` bytes: cut to size-1 and
// NUL-terminated, the rest zero-filled.
void copyText(char *dst, size_t size, std::string_view text);

}  // namespace dravik::wire
