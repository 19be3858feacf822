/*
 * Turns messages into framed bytes and back, and builds and checks the payloads with a fixed
 * layout. A frame is a header with magic, version, flags, type, sequence and length, followed by
 * the payload; numbers are little-endian. StreamDecoder cuts frames out of a TCP byte stream,
 * while decodeDatagram() expects exactly one frame. Writer and Reader handle the fields, and each
 * message's encode() and decode() must name them in the same order, since no field is tagged.
 * Errors stick in both the decoder and the Reader, so callers may check once at the end.
 */
#include "dravik_wire.h"
#include "dravik_wire_replay.h"

#include <algorithm>
#include <cstring>

namespace dravik::wire {

namespace {

// Written byte by byte, so the result depends neither on the machine's byte order nor on
// alignment.
void putU32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// The bytes 78 56 34 12 give 0x12345678. The casts keep the shift of the top byte out of signed
// arithmetic.
uint32_t getU32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Does not check bounds: the string must already reach at least four bytes past the offset.
void putI32At(std::string &s, size_t off, int32_t v)
{
    putU32(reinterpret_cast<uint8_t *>(&s[off]), static_cast<uint32_t>(v));
}

void putTextAt(std::string &s, size_t off, size_t size, std::string_view text)
{
    copyText(&s[off], size, text);
}

// Forces a NUL at the last byte of a fixed text field.
void terminateAt(std::string &s, size_t off, size_t size)
{
    s[off + size - 1] = '\0';
}

}  // namespace

const char *decodeErrorText(DecodeError e)
{
    switch (e) {
    case DecodeError::None: return "no error";
    case DecodeError::BadMagic: return "bad frame magic";
    case DecodeError::BadVersion: return "unsupported protocol version";
    case DecodeError::TooLarge: return "frame length above limit";
    case DecodeError::Truncated: return "truncated frame";
    case DecodeError::Trailing: return "bytes after frame";
    case DecodeError::BadPayload: return "malformed payload";
    }
    return "unknown error";
}

// Fills bytes 0 to 15 of the output, which must have room for them.
void writeHeader(uint8_t *out, const FrameHeader &h)
{
    putU32(out, kMagic);
    out[4] = h.version;
    out[5] = h.flags;
    out[6] = uint8_t(h.type);
    out[7] = uint8_t(h.type >> 8);
    putU32(out + 8, h.seq);
    putU32(out + 12, h.length);
}

// The input must hold a whole header. With a bad magic h stays untouched; with a bad version or
// length it is already filled in.
DecodeError readHeader(const uint8_t *in, FrameHeader &h, uint32_t maxPayload)
{
    if (getU32(in) != kMagic)
        return DecodeError::BadMagic;
    h.version = in[4];
    h.flags = in[5];
    h.type = uint16_t(in[6] | in[7] << 8);
    h.seq = getU32(in + 8);
    h.length = getU32(in + 12);
    if (h.version != kVersion)
        return DecodeError::BadVersion;
    // Checked before any payload is awaited, so a wild length cannot make the decoder collect data
    // for it.
    if (h.length > maxPayload)
        return DecodeError::TooLarge;
    return DecodeError::None;
}

// A caller can lower the limit but not raise it above kMaxPayload.
StreamDecoder::StreamDecoder(uint32_t maxPayload) : m_maxPayload(std::min(maxPayload, kMaxPayload)) {}

// Copying form of writeSpace() and commit(). Once the decoder has failed, the data is dropped
// without notice until reset().
void StreamDecoder::append(const uint8_t *data, size_t size)
{
    if (size == 0)
        return;
    size_t room = 0;
    uint8_t *at = writeSpace(size, &room);
    if (!at)
        return;
    std::memcpy(at, data, size);
    commit(size);
}

// Gives room for at least the asked number of bytes behind the unread data; commit() then tells
// how many were written. It may move or replace the buffer, so payload pointers from next() must
// not be used after this call.
uint8_t *StreamDecoder::writeSpace(size_t minimum, size_t *room)
{
    if (room)
        *room = 0;
    if (m_error != DecodeError::None)
        return nullptr;
    // Everything has been read, so writing restarts at the front without a copy.
    if (m_pos == m_end) {
        m_pos = m_end = 0;
    } else if (m_pos > 0 && m_capacity - m_end < minimum) {
        // Move the unread tail to the front before growing.
        std::memmove(m_buf.get(), m_buf.get() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    if (m_capacity - m_end < minimum) {
        // Doubling keeps the number of copies low as the buffer grows. With a capacity of 1000,
        // 900 bytes used and 400 asked, the new size is max(1300, 2000) = 2000.
        const size_t capacity = std::max(m_end + minimum, m_capacity * 2);
        std::unique_ptr<uint8_t[]> grown(new uint8_t[capacity]);
        // The first time there is no old buffer to copy from.
        if (m_end > 0)
            std::memcpy(grown.get(), m_buf.get(), m_end);
        m_buf = std::move(grown);
        m_capacity = capacity;
    }
    if (room)
        *room = m_capacity - m_end;
    return m_buf.get() + m_end;
}

void StreamDecoder::commit(size_t size)
{
    // A size above the room that was given is cut, so m_end never passes the capacity.
    m_end += std::min(size, m_capacity - m_end);
}

// Call it repeatedly after new data, as one read can hold several frames. False means either that
// more bytes are needed or that the decoder has failed.
bool StreamDecoder::next(FrameView &out)
{
    if (m_error != DecodeError::None)
        return false;
    const size_t avail = m_end - m_pos;
    if (avail < kHeaderSize)
        return false;
    FrameHeader h;
    const DecodeError e = readHeader(m_buf.get() + m_pos, h, m_maxPayload);
    if (e != DecodeError::None) {
        // After a bad header the start of the next frame is unknown, so the error stays until
        // reset().
        m_error = e;
        return false;
    }
    // m_pos has not moved, so the same header is read again once more bytes have arrived.
    if (avail - kHeaderSize < h.length)
        return false;
    out.header = h;
    // Points into the decoder's buffer; nothing is copied.
    out.payload = m_buf.get() + m_pos + kHeaderSize;
    out.length = h.length;
    m_pos += kHeaderSize + h.length;
    return true;
}

void StreamDecoder::reset()
{
    // The buffer stays allocated and is used again.
    m_pos = m_end = 0;
    m_error = DecodeError::None;
}

// Length and datagram size must agree exactly. With 10 bytes after the header, a stated length of
// 12 is Truncated and one of 8 is Trailing.
DecodeError decodeDatagram(const uint8_t *data, size_t size, FrameView &out)
{
    if (size < kHeaderSize)
        return DecodeError::Truncated;
    if (size > kMaxDatagram)
        return DecodeError::TooLarge;
    FrameHeader h;
    // The payload limit is what remains of the largest datagram after its header.
    const DecodeError e = readHeader(data, h, kMaxDatagram - kHeaderSize);
    if (e != DecodeError::None)
        return e;
    if (size - kHeaderSize < h.length)
        return DecodeError::Truncated;
    if (size - kHeaderSize > h.length)
        return DecodeError::Trailing;
    out.header = h;
    out.payload = data + kHeaderSize;
    out.length = h.length;
    return DecodeError::None;
}

// ------------------------------------------------------------------ Writer

Writer &Writer::u8(uint8_t v)
{
    m_out.push_back(v);
    return *this;
}

Writer &Writer::u16(uint16_t v)
{
    m_out.push_back(uint8_t(v));
    m_out.push_back(uint8_t(v >> 8));
    return *this;
}

Writer &Writer::u32(uint32_t v)
{
    uint8_t b[4];
    putU32(b, v);
    m_out.insert(m_out.end(), b, b + 4);
    return *this;
}

// The low half goes first, which makes the eight bytes little-endian as a whole.
Writer &Writer::u64(uint64_t v)
{
    u32(uint32_t(v));
    return u32(uint32_t(v >> 32));
}

Writer &Writer::f64(double v)
{
    uint64_t bits;
    static_assert(sizeof bits == sizeof v, "double size");
    // Copies the bits, so the value comes back exactly; no rounding or text form is involved.
    std::memcpy(&bits, &v, sizeof bits);
    return u64(bits);
}

Writer &Writer::str(std::string_view s)
{
    return blob(s.data(), s.size());
}

// A 32-bit length and then the bytes: "ab" becomes 02 00 00 00 61 62. With size 0 the data pointer
// is not used and may be null.
Writer &Writer::blob(const void *data, size_t size)
{
    u32(uint32_t(size));
    if (size > 0) {
        const auto *p = static_cast<const uint8_t *>(data);
        m_out.insert(m_out.end(), p, p + size);
    }
    return *this;
}

// ------------------------------------------------------------------ Reader

bool Reader::take(size_t n)
{
    // Compares with the bytes that are left, not with a pointer moved by n, which could run past
    // the buffer. After one failure each later read fails too, so a decode() can read all its
    // fields and test ok() once.
    if (!m_ok || size_t(m_end - m_p) < n) {
        m_ok = false;
        return false;
    }
    return true;
}

uint8_t Reader::u8()
{
    // A failed read gives 0, which looks like a real zero, so only ok() tells them apart.
    if (!take(1))
        return 0;
    return *m_p++;
}

uint16_t Reader::u16()
{
    if (!take(2))
        return 0;
    const uint16_t v = uint16_t(m_p[0] | m_p[1] << 8);
    m_p += 2;
    return v;
}

uint32_t Reader::u32()
{
    if (!take(4))
        return 0;
    const uint32_t v = getU32(m_p);
    m_p += 4;
    return v;
}

uint64_t Reader::u64()
{
    // Two separate statements fix the order of the reads; inside one expression the compiler could
    // choose it.
    const uint64_t lo = u32();
    const uint64_t hi = u32();
    // If only the low half was there, the result is 0 and not half a number.
    return m_ok ? (lo | hi << 32) : 0;
}

double Reader::f64()
{
    const uint64_t bits = u64();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return m_ok ? v : 0.0;
}

// Returns a copy that outlives the payload. Zero bytes inside are kept, so it also serves for
// binary data.
std::string Reader::str(uint32_t maxLength)
{
    const uint8_t *p = nullptr;
    uint32_t n = 0;
    if (!blob(p, n, maxLength))
        return std::string();
    return std::string(reinterpret_cast<const char *>(p), n);
}

// Gives a pointer into the payload, valid only as long as that buffer is. On failure data and size
// are left as they were.
bool Reader::blob(const uint8_t *&data, uint32_t &size, uint32_t maxLength)
{
    const uint32_t n = u32();
    if (!m_ok)
        return false;
    // A length above the limit fails even when the bytes are there. take() does not know that
    // limit, so the flag is set here.
    if (n > maxLength || !take(n)) {
        m_ok = false;
        return false;
    }
    data = m_p;
    size = n;
    m_p += n;
    return true;
}

// Version and flags keep the defaults of FrameHeader.
std::vector<uint8_t> buildFrame(MsgType type, uint32_t seq, const std::vector<uint8_t> &payload)
{
    std::vector<uint8_t> out(kHeaderSize + payload.size());
    FrameHeader h;
    h.type = static_cast<uint16_t>(type);
    h.seq = seq;
    h.length = uint32_t(payload.size());
    writeHeader(out.data(), h);
    // An empty payload may have no storage, so the copy is skipped.
    if (!payload.empty())
        std::memcpy(out.data() + kHeaderSize, payload.data(), payload.size());
    return out;
}

// ---------------------------------------------------------------- messages

void ErrorMsg::encode(Writer &w) const { w.i32(code).str(text); }
bool ErrorMsg::decode(Reader &r)
{
    // Fields are read one statement at a time because the order of the reads is the format; moving
    // a line here means moving it in encode().
    code = r.i32();
    text = r.str();
    return r.ok();
}

void LoginRequest::encode(Writer &w) const { w.str(user).str(password).i32(channel).str(client); }
bool LoginRequest::decode(Reader &r)
{
    user = r.str();
    password = r.str();
    channel = r.i32();
    client = r.str();
    return r.ok();
}

void LoginReply::encode(Writer &w) const
{
    w.i32(result).str(serial).str(model).str(deviceType).i32(channelCount).u64(session);
}
bool LoginReply::decode(Reader &r)
{
    result = r.i32();
    serial = r.str();
    model = r.str();
    deviceType = r.str();
    channelCount = r.i32();
    session = r.u64();
    return r.ok();
}

void Event::encode(Writer &w) const { w.i32(code).i32(channel).str(data); }
bool Event::decode(Reader &r)
{
    code = r.i32();
    channel = r.i32();
    // Longer texts have their limit named here; one above it makes the whole message fail and is
    // not cut.
    data = r.str(kMaxText);
    return r.ok();
}

void TimeSync::encode(Writer &w) const
{
    w.i32(enabled).i32(maxErrorSeconds).i32(intervalSeconds).i64(clientTimeMs).i32(utcOffsetMinutes);
}
bool TimeSync::decode(Reader &r)
{
    enabled = r.i32();
    maxErrorSeconds = r.i32();
    intervalSeconds = r.i32();
    clientTimeMs = r.i64();
    utcOffsetMinutes = r.i32();
    return r.ok();
}

void Request::encode(Writer &w) const { w.i32(op).i32(command).i32(channel).i32(value).str(text); }
bool Request::decode(Reader &r)
{
    op = r.i32();
    command = r.i32();
    channel = r.i32();
    value = r.i32();
    text = r.str(kMaxText);
    return r.ok();
}

void Response::encode(Writer &w) const { w.i32(op).i32(command).i32(result).i32(channel).str(text); }
bool Response::decode(Reader &r)
{
    op = r.i32();
    command = r.i32();
    result = r.i32();
    channel = r.i32();
    text = r.str(kMaxText);
    return r.ok();
}

void TalkData::encode(Writer &w) const { w.u32(sequence).u32(timeMs).str(data); }
bool TalkData::decode(Reader &r)
{
    sequence = r.u32();
    timeMs = r.u32();
    // The data is raw bytes in a string, limited only by the size of a whole payload.
    data = r.str(kMaxPayload);
    return r.ok();
}

void StreamOpen::encode(Writer &w) const
{
    w.str(user).str(password).str(target).i32(streamCode).i32(channel).i32(mediaPort).u64(session).i32(kind);
}
bool StreamOpen::decode(Reader &r)
{
    user = r.str();
    password = r.str();
    target = r.str();
    streamCode = r.i32();
    channel = r.i32();
    mediaPort = r.i32();
    session = r.u64();
    kind = r.i32();
    return r.ok();
}

void StreamReply::encode(Writer &w) const { w.i32(result); }
bool StreamReply::decode(Reader &r)
{
    result = r.i32();
    return r.ok();
}

void StreamHeaderMsg::encode(Writer &w) const { w.blob(data, size); }
bool StreamHeaderMsg::decode(Reader &r)
{
    // The limit alone would let a shorter header through, so the size is compared as well.
    // Receivers copy a whole QX_StreamHeader out of these bytes and rely on it.
    return r.blob(data, size, kStreamHeaderSize) && size == kStreamHeaderSize;
}

void Media::encode(Writer &w) const
{
    w.u8(dataType).i32(frameType).f64(timeStampMs).i32(channel).blob(data, size);
}
bool Media::decode(Reader &r)
{
    dataType = r.u8();
    frameType = r.i32();
    timeStampMs = r.f64();
    channel = r.i32();
    // The sessions take 0 as video and anything else as audio, so other values are refused here.
    // The data stays a view into the frame, to be used before more bytes are read.
    return r.blob(data, size) && dataType <= 1;
}

void StreamClose::encode(Writer &w) const { w.i32(reason); }
bool StreamClose::decode(Reader &r)
{
    reason = r.i32();
    return r.ok();
}

void DiscoverRequest::encode(Writer &w) const { w.u32(nonce).str(localAddress); }
bool DiscoverRequest::decode(Reader &r)
{
    nonce = r.u32();
    // A text of more than 255 bytes fails the whole message.
    localAddress = r.str(255);
    return r.ok();
}

void DiscoverReply::encode(Writer &w) const
{
    // The three statements write one unbroken run of fields; the split has no meaning in the
    // format.
    w.u32(nonce).str(deviceId).str(deviceType).str(ip).str(netmask).str(gateway).str(dns1).str(dns2).str(mac);
    w.i32(devicePort).i32(httpPort).i32(dhcp).i32(fullNetcomSupport).i32(fullNetcomState);
    w.str(cloudId).str(channelName).str(fsVersion).i64(feature);
}
bool DiscoverReply::decode(Reader &r)
{
    nonce = r.u32();
    deviceId = r.str(255);
    deviceType = r.str(255);
    ip = r.str(255);
    netmask = r.str(255);
    gateway = r.str(255);
    dns1 = r.str(255);
    dns2 = r.str(255);
    mac = r.str(255);
    devicePort = r.i32();
    httpPort = r.i32();
    dhcp = r.i32();
    fullNetcomSupport = r.i32();
    fullNetcomState = r.i32();
    cloudId = r.str(255);
    channelName = r.str(255);
    fsVersion = r.str(255);
    feature = r.i64();
    return r.ok();
}

void ModifyNetRequest::encode(Writer &w) const
{
    // Here dhcp comes before the addresses, unlike in DiscoverReply, so the two field lists cannot
    // be swapped.
    w.u32(nonce).str(deviceId).str(mac).i32(dhcp).str(ip).str(netmask).str(gateway).str(dns1).str(dns2);
    w.i32(fullNetcomState);
}
bool ModifyNetRequest::decode(Reader &r)
{
    nonce = r.u32();
    deviceId = r.str(255);
    mac = r.str(255);
    dhcp = r.i32();
    ip = r.str(255);
    netmask = r.str(255);
    gateway = r.str(255);
    dns1 = r.str(255);
    dns2 = r.str(255);
    fullNetcomState = r.i32();
    return r.ok();
}

void ModifyNetReply::encode(Writer &w) const { w.u32(nonce).i32(result); }
bool ModifyNetReply::decode(Reader &r)
{
    nonce = r.u32();
    result = r.i32();
    return r.ok();
}

void RestoreRequest::encode(Writer &w) const { w.u32(nonce).str(deviceId).str(mac); }
bool RestoreRequest::decode(Reader &r)
{
    nonce = r.u32();
    deviceId = r.str(255);
    mac = r.str(255);
    return r.ok();
}

void RestoreReply::encode(Writer &w) const { w.u32(nonce).i32(result); }
bool RestoreReply::decode(Reader &r)
{
    nonce = r.u32();
    result = r.i32();
    return r.ok();
}

void PlatformLogin::encode(Writer &w) const { w.str(user).str(password).str(clientId).str(extra1).str(extra2); }
bool PlatformLogin::decode(Reader &r)
{
    user = r.str();
    password = r.str();
    clientId = r.str();
    extra1 = r.str();
    extra2 = r.str();
    return r.ok();
}

void PlatformLoginReply::encode(Writer &w) const { w.i32(result).str(accountName).str(accountId).str(accountKey); }
bool PlatformLoginReply::decode(Reader &r)
{
    result = r.i32();
    accountName = r.str();
    accountId = r.str();
    accountKey = r.str();
    return r.ok();
}

void PlatformRequest::encode(Writer &w) const { w.i32(op).str(devId).i32(a).i32(b).i32(c).str(text); }
bool PlatformRequest::decode(Reader &r)
{
    op = r.i32();
    devId = r.str();
    a = r.i32();
    b = r.i32();
    c = r.i32();
    text = r.str(kMaxText);
    return r.ok();
}

void PlatformReply::encode(Writer &w) const { w.i32(op).i32(result).str(text); }
bool PlatformReply::decode(Reader &r)
{
    op = r.i32();
    result = r.i32();
    text = r.str(kMaxText);
    return r.ok();
}

void PlatformMessage::encode(Writer &w) const { w.u32(msgType).str(payload); }
bool PlatformMessage::decode(Reader &r)
{
    msgType = r.u32();
    payload = r.str(kMaxText);
    return r.ok();
}

void PlatformMedia::encode(Writer &w) const
{
    w.str(devId).u8(dataType).i32(frameType).f64(timeStampMs).i32(channel).blob(data, size);
}
bool PlatformMedia::decode(Reader &r)
{
    // The device id comes first; the rest matches the layout of Media, with the same check of the
    // data type.
    devId = r.str(255);
    dataType = r.u8();
    frameType = r.i32();
    timeStampMs = r.f64();
    channel = r.i32();
    return r.blob(data, size) && dataType <= 1;
}

void PlatformTalkData::encode(Writer &w) const { w.str(devId).u32(sequence).u32(timeMs).str(data); }
bool PlatformTalkData::decode(Reader &r)
{
    devId = r.str(255);
    sequence = r.u32();
    timeMs = r.u32();
    data = r.str(kMaxPayload);
    return r.ok();
}

// ----------------------------------------- fixed-layout platform payloads

void copyText(char *dst, size_t size, std::string_view text)
{
    // Fills the whole field: the text, cut to leave room for a zero, and then zeros to the end.
    // With a size of 4, "abcdef" becomes "abc" and a zero.
    if (!dst || size == 0)
        return;
    const size_t n = std::min(text.size(), size - 1);
    if (n > 0)
        std::memcpy(dst, text.data(), n);
    std::memset(dst + n, 0, size - n);
}

// Lays out the device id at 0, the result at 32, the audio codec at 52, the video header at 76 and
// the audio header at 392, right behind the 316 bytes of video header.
std::string buildStreamAnswer(std::string_view devId, int32_t result, int32_t audioCodec,
                              const uint8_t *videoHeader316, const uint8_t *audioHeader56)
{
    // Starts as all zeros, so gaps between fields and headers passed as null stay zero.
    std::string s(kStreamAnswerSize, '\0');
    putTextAt(s, 0, 32, devId);
    putI32At(s, 32, result);
    putI32At(s, 52, audioCodec);
    if (videoHeader316)
        std::memcpy(&s[76], videoHeader316, kPlayerVideoHeaderSize);
    if (audioHeader56)
        std::memcpy(&s[392], audioHeader56, kPlayerAudioHeaderSize);
    return s;
}

// The id fills bytes 0 to 31 and the codec name 60 to 91; the three numbers follow from 92 to 103.
std::string buildTalkAnswer(std::string_view devId, int32_t result, std::string_view codec, int32_t sampleRate,
                            int32_t bits, int32_t channels)
{
    std::string s(kTalkAnswerSize, '\0');
    putTextAt(s, 0, 32, devId);
    putI32At(s, 32, result);
    putTextAt(s, 60, 32, codec);
    putI32At(s, 92, sampleRate);
    putI32At(s, 96, bits);
    putI32At(s, 100, channels);
    return s;
}

std::string buildComboInfo(std::string_view devSn, std::string_view xml)
{
    std::string s(kComboXmlOffset, '\0');
    putTextAt(s, 0, 32, devSn);
    // The XML is cut so that the whole payload stays within kMaxText.
    s.append(xml.data(), std::min<size_t>(xml.size(), kMaxText - kComboXmlOffset));
    return s;
}

// Repairs a received payload in place so that its text fields can be read as C strings. False
// means the size does not fit the message type and the payload should not be used.
bool sanitizePlatformPayload(uint32_t msgType, std::string &payload)
{
    if (isRecordMessage(msgType))
        return sanitizeRecordPayload(msgType, payload);
    switch (msgType) {
    case 8196:
        if (payload.size() != kStreamAnswerSize)
            return false;
        // Even if the sender filled all 32 bytes, reading the id now stops inside its field.
        terminateAt(payload, 0, 32);
        return true;
    case 8198:
    case 8199:
        if (payload.size() != kTalkAnswerSize)
            return false;
        terminateAt(payload, 0, 32);
        // The codec name sits at the offset where buildTalkAnswer() puts it.
        terminateAt(payload, 60, 32);
        return true;
    case 8243:
        // A payload of exactly this size is accepted and has an empty XML part.
        if (payload.size() < kComboXmlOffset)
            return false;
        terminateAt(payload, 0, 32);
        // The XML part ends at the first NUL, if any.
        {
            // The search starts behind the fixed part, which holds zeros of its own.
            const size_t nul = payload.find('\0', kComboXmlOffset);
            if (nul != std::string::npos)
                payload.resize(nul);
        }
        return true;
    case 8197: {
        // A PTZ reply: its text, the text's zero and the id of the device
        // that sent it (at most 63 bytes), nothing after the id.
        const size_t nul = payload.find('\0');
        // Without a zero there is no sender id, and the payload is plain text.
        if (nul == std::string::npos) {
            if (payload.size() > kMaxText)
                payload.resize(kMaxText);
            return true;
        }
        // Copied before the payload is cut below. The start is valid even if the zero is the last
        // byte, and then the id is empty.
        std::string sender = payload.substr(nul + 1, 63);
        // Cuts at a second zero. If there is none, find() gives the largest size_t and the minimum
        // keeps the length, so "OK", zero, "cam1", zero, "x" ends as "OK", zero, "cam1".
        sender.resize(std::min(sender.size(), sender.find('\0')));
        payload.resize(std::min<size_t>(nul, kMaxText));
        // The separating zero is put back even when the id is empty.
        payload += '\0';
        payload += sender;
        return true;
    }
    default:
        // Texts: cut at the first NUL so the callback sees one C string
        // whose length matches.
        if (payload.size() > kMaxText)
            payload.resize(kMaxText);
        {
            const size_t nul = payload.find('\0');
            if (nul != std::string::npos)
                payload.resize(nul);
        }
        return true;
    }
}

}  // namespace dravik::wire
