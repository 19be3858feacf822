// Frame codec of the device protocol: framing limits, stream reassembly,
// message round trips and the fixed platform layouts.
#include <QtTest>

#include "dravik.h"
#include "dravik_wire.h"

#include <algorithm>
#include <cstring>

using namespace dravik::wire;

namespace {

// Goes through writeHeader, so type, version and length land where the codec itself puts them. The
// sequence number keeps the default of FrameHeader. The result holds header bytes alone, with no
// payload behind them, whatever the length field claims.
std::vector<uint8_t> rawHeader(uint32_t magic, uint8_t version, uint16_t type, uint32_t length)
{
    std::vector<uint8_t> b(kHeaderSize);
    FrameHeader h;
    h.type = type;
    h.version = version;
    h.length = length;
    writeHeader(b.data(), h);
    // writeHeader is given no magic and supplies the right one itself, so just a wrong one has to
    // be patched in. It is copied in host byte order, which is enough for a value that merely has
    // to differ.
    if (magic != kMagic)
        std::memcpy(b.data(), &magic, 4);
    return b;
}

}  // namespace

// The slots share no state and build their own decoder and frames, so they can run in any order. A
// slot with a _data partner runs once for each row that the partner adds.
class TestCodec : public QObject {
    Q_OBJECT
private slots:
    void headerRejects_data();
    void headerRejects();
    void streamReassemblesByteByByte();
    void streamStaysFailedAfterError();
    void streamReadsInPlace_data();
    void streamReadsInPlace();
    void datagramExactSize_data();
    void datagramExactSize();
    void messageRoundTrip();
    void truncatedPayloadIsRejected();
    void oversizedFieldIsRejected();
    void trailingBytesAreRejected();
    void mediaViewPointsIntoFrame();
    void streamHeaderMustBeExact();
    void platformLayouts();
    void platformSanitize_data();
    void platformSanitize();
    void copyTextCutsAndTerminates();
    void answerCode();
};

// Each failing row spoils one field and leaves the others valid, so the expected error can come
// from that field alone. The length rows sit on both sides of the limit: kMaxPayload itself passes
// and one more is TooLarge. The last row takes the largest 32-bit value, where adding a header
// size in 32 bits would wrap round to a small number.
void TestCodec::headerRejects_data()
{
    QTest::addColumn<quint32>("magic");
    QTest::addColumn<int>("version");
    QTest::addColumn<quint32>("length");
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << kMagic << int(kVersion) << 10u << int(DecodeError::None);
    QTest::newRow("bad magic") << 0x12345678u << int(kVersion) << 10u << int(DecodeError::BadMagic);
    QTest::newRow("version 2") << kMagic << 2 << 10u << int(DecodeError::BadVersion);
    QTest::newRow("max length") << kMagic << int(kVersion) << kMaxPayload << int(DecodeError::None);
    QTest::newRow("above max") << kMagic << int(kVersion) << kMaxPayload + 1 << int(DecodeError::TooLarge);
    QTest::newRow("huge") << kMagic << int(kVersion) << 0xFFFFFFFFu << int(DecodeError::TooLarge);
}

// The verdict has to come from the header bytes alone, because the buffer ends there. Error codes
// travel as int so that the rows need no metatype for the enum.
void TestCodec::headerRejects()
{
    QFETCH(quint32, magic);
    QFETCH(int, version);
    QFETCH(quint32, length);
    QFETCH(int, expected);
    const auto b = rawHeader(magic, uint8_t(version), 0x0103, length);
    FrameHeader h;
    QCOMPARE(int(readHeader(b.data(), h, kMaxPayload)), expected);
}

// Two frames of different types are joined and fed one byte at a time, so every possible split
// point is passed, inside the header as well as inside the payload. An incomplete frame must make
// next() return false without setting an error.
void TestCodec::streamReassemblesByteByByte()
{
    Event ev;
    ev.code = 51;
    ev.channel = -1;
    ev.data = "11010000";
    Request rq;
    rq.op = int32_t(Op::SetConfig);
    rq.command = 1001;
    rq.text = "<REQUEST_PARAM A=\"1\"/>";
    std::vector<uint8_t> bytes = encodeFrame(7, ev);
    const auto second = encodeFrame(8, rq);
    bytes.insert(bytes.end(), second.begin(), second.end());

    StreamDecoder d;
    std::vector<std::pair<uint16_t, uint32_t>> seen;
    FrameView f;
    for (uint8_t byte : bytes) {
        d.append(&byte, 1);
        // next() is called until it returns false, the way a reader has to drain the decoder,
        // since one append may complete several frames. Here a single byte completes one at most.
        while (d.next(f)) {
            seen.emplace_back(f.header.type, f.header.seq);
            if (f.header.type == uint16_t(MsgType::Event)) {
                Event back;
                QVERIFY(decodeFrame(f, back));
                QCOMPARE(back.data, ev.data);
                QCOMPARE(back.code, 51);
            } else {
                Request back;
                QVERIFY(decodeFrame(f, back));
                QCOMPARE(back.text, rq.text);
                QCOMPARE(back.command, 1001);
            }
        }
    }
    QCOMPARE(int(seen.size()), 2);
    // The second frame was encoded with sequence 8, so this shows that the frames came out in the
    // order they were sent. The two checks below show that no byte was left behind and no partial
    // state was taken for an error.
    QCOMPARE(seen[1].second, 8u);
    QCOMPARE(int(d.error()), int(DecodeError::None));
    QCOMPARE(int(d.buffered()), 0);
}

void TestCodec::streamStaysFailedAfterError()
{
    // The limit belongs to the decoder: the header announces 2048 bytes against the 1024 given
    // here. The error must appear although no payload byte has arrived, otherwise a peer could
    // make the reader wait for and collect a frame it will refuse anyway.
    StreamDecoder d(1024);
    const auto big = rawHeader(kMagic, kVersion, 0x0203, 2048);
    d.append(big.data(), big.size());
    FrameView f;
    QVERIFY(!d.next(f));
    QCOMPARE(int(d.error()), int(DecodeError::TooLarge));
    // Valid bytes after the error do not revive the connection.
    const auto ok = encodeFrame(1, KeepAlive{});
    d.append(ok.data(), ok.size());
    QVERIFY(!d.next(f));
}

// The chunk is the size of each simulated read. At 1000 bytes the 300000-byte payload needs at
// least 300 reads. The eight payloads add up to 610122 bytes, so a chunk of 614400 takes the whole
// stream at once as long as the framing fits in the remaining 4278 bytes.
void TestCodec::streamReadsInPlace_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("small reads") << 1000;
    QTest::newRow("socket-sized reads") << 32 * 1024;
    QTest::newRow("one big read") << 600 * 1024;
}

// Bytes written straight into the decoder (as a socket read does) come out
// as the same frames, whether a frame spans many reads, a read ends inside a
// frame that needs the buffer to grow, or the unread tail is moved forward.
void TestCodec::streamReadsInPlace()
{
    QFETCH(int, chunk);
    // Tiny and large payloads alternate, so a read can finish one frame, hold a few small ones
    // whole and stop inside the next large one.
    const std::vector<uint32_t> sizes = {100, 70000, 5, 200000, 16, 40000, 300000, 1};
    std::vector<uint8_t> bytes;
    std::vector<std::vector<uint8_t>> payloads;
    for (size_t i = 0; i < sizes.size(); ++i) {
        std::vector<uint8_t> payload(sizes[i]);
        // The pattern depends on the position and on the frame: frame 0 starts 0, 7, 14 and frame
        // 1 starts 1, 8, 15. A payload that is shifted by a few bytes or handed out for the wrong
        // frame therefore fails the comparison.
        for (size_t k = 0; k < payload.size(); ++k)
            payload[k] = uint8_t(k * 7 + i);
        Media m;
        m.data = payload.data();
        m.size = uint32_t(payload.size());
        // Sequence numbers start at 1 and follow the index, which lets the reading loop work out
        // the expected number from its own count of frames seen.
        const auto frame = encodeFrame(uint32_t(i + 1), m);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
        payloads.push_back(std::move(payload));
    }

    StreamDecoder d;
    size_t sent = 0;
    size_t seen = 0;
    FrameView f;
    while (sent < bytes.size()) {
        size_t room = 0;
        // The chunk is the least room asked for, and the decoder may offer more. Bytes written
        // there do not count as received until commit() is told how many there were.
        uint8_t *at = d.writeSpace(size_t(chunk), &room);
        QVERIFY(at);
        QVERIFY(room >= size_t(chunk));
        // The chunk caps the copy even when more room is offered, so the row's read size is really
        // what gets tested. The bytes remaining cap the last read, which is usually shorter.
        const size_t n = std::min({room, size_t(chunk), bytes.size() - sent});
        std::memcpy(at, bytes.data() + sent, n);
        d.commit(n);
        sent += n;
        // Every complete frame is decoded and compared before the next writeSpace(), because that
        // call may move or grow the buffer that the views look into.
        while (d.next(f)) {
            QVERIFY(seen < payloads.size());
            QCOMPARE(f.header.seq, uint32_t(seen + 1));
            Media back;
            QVERIFY(decodeFrame(f, back));
            QCOMPARE(back.size, uint32_t(payloads[seen].size()));
            QVERIFY(std::memcmp(back.data, payloads[seen].data(), back.size) == 0);
            ++seen;
        }
    }
    QCOMPARE(seen, payloads.size());
    QCOMPARE(int(d.error()), int(DecodeError::None));
    QCOMPARE(int(d.buffered()), 0);
    // A failed decoder offers no room: the reader stops feeding it.
    StreamDecoder failed(1024);
    const auto big = rawHeader(kMagic, kVersion, 0x0203, 2048);
    failed.append(big.data(), big.size());
    QVERIFY(!failed.next(f));
    // Room starts at 1 so that the zero checked below must have been written by the refusing call.
    // A reader that looks at the room and not at the pointer then stops as well.
    size_t room = 1;
    QVERIFY(!failed.writeSpace(16, &room));
    QCOMPARE(int(room), 0);
}

// The delta is the number of bytes added to or taken from a well-formed datagram. One byte either
// way is the smallest deviation, and the two directions have errors of their own.
void TestCodec::datagramExactSize_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("exact") << 0 << int(DecodeError::None);
    QTest::newRow("short") << -1 << int(DecodeError::Truncated);
    QTest::newRow("long") << 1 << int(DecodeError::Trailing);
}

// A datagram has to be exactly one frame. Unlike in a stream, a short one cannot be completed by
// later bytes, and an extra byte cannot be the start of the next frame.
void TestCodec::datagramExactSize()
{
    QFETCH(int, delta);
    QFETCH(int, expected);
    DiscoverRequest rq;
    rq.nonce = 42;
    rq.localAddress = "127.0.0.1";
    auto b = encodeFrame(0, rq);
    // Just the buffer changes here. The header keeps the length it was encoded with, so the
    // mismatch lies between that length and the number of bytes handed over.
    if (delta < 0)
        b.pop_back();
    else if (delta > 0)
        b.push_back(0);
    FrameView f;
    QCOMPARE(int(decodeDatagram(b.data(), b.size(), f)), expected);
    // The view is decoded in the accepted row alone, since a refused datagram gives no promise
    // about what it holds.
    if (expected == int(DecodeError::None)) {
        DiscoverRequest back;
        QVERIFY(decodeFrame(f, back));
        QCOMPARE(back.nonce, 42u);
    }
}

// Sends one message through encoding, datagram framing and decoding, and compares text, integer
// and 64-bit fields. The same view is then offered to another message type.
void TestCodec::messageRoundTrip()
{
    DiscoverReply r;
    r.nonce = 9;
    r.deviceId = "HX0011223344";
    r.deviceType = "NVR-8";
    r.ip = "127.0.0.15";
    r.devicePort = 555;
    r.cloudId = "C123";
    // The explicit length of 4 keeps the zero byte inside the string. It shows that text is
    // carried by length: a codec that stopped at the terminator would return "ab".
    r.channelName = std::string("ab\0c", 4);
    r.feature = 1;
    const auto b = encodeFrame(0, r);
    FrameView f;
    QCOMPARE(int(decodeDatagram(b.data(), b.size(), f)), int(DecodeError::None));
    DiscoverReply back;
    QVERIFY(decodeFrame(f, back));
    QCOMPARE(back.deviceId, r.deviceId);
    QCOMPARE(back.channelName, r.channelName);
    QCOMPARE(back.devicePort, 555);
    QCOMPARE(back.feature, int64_t(1));
    // The wrong message type is refused.
    LoginReply wrong;
    QVERIFY(!decodeFrame(f, wrong));
}

// Separates the two layers of checking. The frame is whole, so the stream decoder hands it out,
// and the missing bytes can be noticed only while the fields of the message are read.
void TestCodec::truncatedPayloadIsRejected()
{
    LoginReply r;
    r.serial = "SN1";
    r.session = 77;
    auto b = encodeFrame(1, r);
    // Lie about the length: cut the payload but keep the frame consistent.
    std::vector<uint8_t> payload(b.begin() + kHeaderSize, b.end() - 3);
    // buildFrame writes a header for the shortened payload. Had the original header been kept, the
    // decoder would simply wait for the last three bytes and next() would return false.
    const auto cut = buildFrame(MsgType::LoginReply, 1, payload);
    StreamDecoder d;
    d.append(cut.data(), cut.size());
    FrameView f;
    QVERIFY(d.next(f));
    LoginReply back;
    QVERIFY(!decodeFrame(f, back));
}

// Two ways for a length prefix to be wrong: above the limit with all its bytes present, and far
// beyond the end of the payload. Both frames are valid as frames, so refusing them is up to
// decodeFrame.
void TestCodec::oversizedFieldIsRejected()
{
    // A string length beyond the short-text limit inside an otherwise valid frame.
    std::vector<uint8_t> payload;
    Writer w(payload);
    w.u32(kMaxShortText + 1);
    // The announced bytes really follow, and the remaining fields come after them. The message is
    // thus complete, and the text limit is what is left to refuse it.
    payload.resize(payload.size() + kMaxShortText + 1, 'x');
    w.str("p").i32(-1).str("c");
    const auto b = buildFrame(MsgType::LoginRequest, 1, payload);
    StreamDecoder d;
    d.append(b.data(), b.size());
    FrameView f;
    QVERIFY(d.next(f));
    LoginRequest back;
    QVERIFY(!decodeFrame(f, back));

    // A length field that points far past the payload.
    std::vector<uint8_t> p2;
    // The payload is just these four bytes, a prefix that claims 4294967280 more with nothing
    // behind it. The length has to be checked against what is left before it is used.
    Writer(p2).u32(0xFFFFFFF0u);
    const auto b2 = buildFrame(MsgType::Error, 1, p2);
    StreamDecoder d2;
    d2.append(b2.data(), b2.size());
    QVERIFY(d2.next(f));
    ErrorMsg e;
    QVERIFY(!decodeFrame(f, e));
}

// The extra byte is added before the frame is built, so the header counts it and the framing is
// correct. Decoding must therefore fail because the message does not use up its payload, unlike
// the long datagram, where the extra byte lies outside the frame.
void TestCodec::trailingBytesAreRejected()
{
    StreamReply r;
    std::vector<uint8_t> payload;
    Writer w(payload);
    r.encode(w);
    payload.push_back(0);
    const auto b = buildFrame(MsgType::StreamReply, 1, payload);
    StreamDecoder d;
    d.append(b.data(), b.size());
    FrameView f;
    QVERIFY(d.next(f));
    StreamReply back;
    QVERIFY(!decodeFrame(f, back));
}

// Decoding media yields a pointer into the frame and makes no copy of the data. The decoded
// message is therefore usable only as long as the bytes of the frame stay where they are.
void TestCodec::mediaViewPointsIntoFrame()
{
    const uint8_t nal[] = {0, 0, 0, 1, 0x65, 0x88};
    Media m;
    m.dataType = 0;
    m.frameType = 1;
    m.timeStampMs = 40.0;
    m.channel = 4;
    m.data = nal;
    m.size = sizeof nal;
    const auto b = encodeFrame(0, m);
    StreamDecoder d;
    d.append(b.data(), b.size());
    FrameView f;
    QVERIFY(d.next(f));
    Media back;
    QVERIFY(decodeFrame(f, back));
    QCOMPARE(back.size, uint32_t(sizeof nal));
    QVERIFY(std::memcmp(back.data, nal, sizeof nal) == 0);
    // Both ends are checked: the data starts no earlier than the payload and ends no later. The
    // content check above would pass for a copy too, while this one would not.
    QVERIFY(back.data >= f.payload && back.data + back.size <= f.payload + f.length);
    QCOMPARE(back.timeStampMs, 40.0);
    QCOMPARE(back.channel, 4);

    // Data type 2 is not a media packet.
    Media bad = m;
    // Encoding lets the value through, so the frame is well formed and the refusal has to come
    // from the decoding side.
    bad.dataType = 2;
    const auto b2 = encodeFrame(0, bad);
    StreamDecoder d2;
    d2.append(b2.data(), b2.size());
    QVERIFY(d2.next(f));
    QVERIFY(!decodeFrame(f, back));
}

// The header struct travels as raw bytes, so its size is the one sign that both sides mean the
// same layout. A size one byte short must be refused, not padded.
void TestCodec::streamHeaderMustBeExact()
{
    QX_StreamHeader h;
    // Clears padding along with the fields, since the struct is copied byte by byte below.
    std::memset(&h, 0, sizeof h);
    copyText(h.video.codec, sizeof h.video.codec, "H264");
    for (uint32_t size : {uint32_t(sizeof h), uint32_t(sizeof h - 1)}) {
        StreamHeaderMsg m;
        std::vector<uint8_t> bytes(reinterpret_cast<uint8_t *>(&h), reinterpret_cast<uint8_t *>(&h) + sizeof h);
        bytes.push_back(0);
        m.data = bytes.data();
        m.size = size;
        const auto b = encodeFrame(0, m);
        StreamDecoder d;
        d.append(b.data(), b.size());
        FrameView f;
        QVERIFY(d.next(f));
        StreamHeaderMsg back;
        // The expected result follows from the loop value: true for the full size, false for one
        // byte less. Both frames pass next() first, so the framing is not what tells them apart.
        QCOMPARE(decodeFrame(f, back), size == sizeof h);
    }
}

// Reads the built blocks at literal offsets and not through a struct, so a change of layout shows
// up here even if builder and struct change together. In the stream answer the video block starts
// at 76 and takes 316 bytes, the audio block starts at 392 and takes 56, which gives the total of
// 448.
void TestCodec::platformLayouts()
{
    uint8_t video[316] = {};
    video[0] = 1;  // stream index
    uint8_t audio[56] = {};
    // Low byte first: 0x1F40 is 8000. The value is read back at 392 + 36, the start of the audio
    // block plus its offset in there.
    audio[36] = 0x40;
    audio[37] = 0x1F;  // 8000
    const std::string a = buildStreamAnswer("1234567", -12, 256, video, audio);
    QCOMPARE(int(a.size()), 448);
    // Building the QByteArray from a plain pointer stops at the first zero byte, so this also
    // shows that the text is terminated inside its field.
    QCOMPARE(QByteArray(a.data()), QByteArray("1234567"));
    int32_t v;
    std::memcpy(&v, a.data() + 32, 4);
    QCOMPARE(v, -12);
    std::memcpy(&v, a.data() + 52, 4);
    QCOMPARE(v, 256);
    std::memcpy(&v, a.data() + 76, 4);
    QCOMPARE(v, 1);
    std::memcpy(&v, a.data() + 392 + 36, 4);
    QCOMPARE(v, 8000);

    // The talk answer is 104 bytes long, with the codec name at 60 and the last argument in the
    // final four bytes, from 100 on.
    const std::string t = buildTalkAnswer("ID", 0, "G711A", 8000, 16, 1);
    QCOMPARE(int(t.size()), 104);
    QCOMPARE(QByteArray(t.data() + 60), QByteArray("G711A"));
    std::memcpy(&v, t.data() + 100, 4);
    QCOMPARE(v, 1);

    // The text after the fixed part starts at 296, the same boundary at which the rows for 8243
    // below put their XML.
    const std::string c = buildComboInfo("SN9", "<r><flow><remind>3</remind></flow></r>");
    QCOMPARE(QByteArray(c.data()), QByteArray("SN9"));
    QCOMPARE(QByteArray(c.data() + 296), QByteArray("<r><flow><remind>3</remind></flow></r>"));
}

// The fixed layouts are refused when they are off by one byte: 448 for 8196 and 104 for 8198, the
// sizes built in platformLayouts. Text payloads are accepted and cut at the first zero byte.
// Payloads with a zero byte inside are given with their length, as the literal would otherwise end
// there.
void TestCodec::platformSanitize_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("sizeAfter");
    QTest::newRow("8196 exact") << 8196u << QByteArray(448, 'x') << true << 448;
    QTest::newRow("8196 short") << 8196u << QByteArray(447, 'x') << false << 0;
    QTest::newRow("8198 long") << 8198u << QByteArray(105, 'x') << false << 0;
    QTest::newRow("8243 short") << 8243u << QByteArray(100, 'x') << false << 0;
    // The 296 fixed bytes stay and the text behind them is cut at its zero byte: 296 + 4 = 300.
    QTest::newRow("8243 xml nul") << 8243u << QByteArray(296, 'x') + QByteArray("<a/>\0junk", 9) << true << 300;
    QTest::newRow("text nul") << 8195u << QByteArray("<List/>\0tail", 12) << true << 7;
    QTest::newRow("empty text") << 8202u << QByteArray() << true << 0;
    // For this type a second text follows the first zero byte and has to survive: 6 bytes of XML,
    // the zero byte and 4 of sender make 11. What follows the second zero byte is dropped.
    QTest::newRow("8197 sender kept") << 8197u << QByteArray("<xml/>\0ID-7\0tail", 16) << true << 11;
    QTest::newRow("8197 without sender") << 8197u << QByteArray("<xml/>") << true << 6;
    // The first 5 bytes are the XML and its zero byte. Of the 100 sender bytes 63 stay, which
    // gives 68.
    QTest::newRow("8197 long sender cut") << 8197u << QByteArray("<x/>\0", 5) + QByteArray(100, 'i') << true << 5 + 63;
}

// The payload is changed in place, so a single call gives both the verdict and the cleaned bytes.
// The size is compared for accepted rows only.
void TestCodec::platformSanitize()
{
    QFETCH(uint, type);
    QFETCH(QByteArray, payload);
    QFETCH(bool, accepted);
    QFETCH(int, sizeAfter);
    std::string p(payload.constData(), size_t(payload.size()));
    QCOMPARE(sanitizePlatformPayload(type, p), accepted);
    if (accepted) {
        QCOMPARE(int(p.size()), sizeAfter);
        // The accepted rows of these types are filled with 'x' here, so a zero at index 31 must
        // have been written by the call. It closes the 32-byte text at the start of the layout,
        // even when the sender filled it to the end.
        if (type == 8196 || type == 8198 || type == 8243)
            QCOMPARE(p[31], '\0');
        if (type == 8198)
            QCOMPARE(p[91], '\0');
    }
}

// The size passed is that of the whole field, terminator included: 8 bytes hold 7 characters of
// the ten. Filling the field with 'z' first makes sure that the terminator comes from copyText.
void TestCodec::copyTextCutsAndTerminates()
{
    char field[8];
    std::memset(field, 'z', sizeof field);
    copyText(field, sizeof field, "0123456789");
    QCOMPARE(QByteArray(field), QByteArray("0123456"));
    // A shorter text written over a longer one must end after its own two characters. Without a
    // new terminator the field would read "ab23456".
    copyText(field, sizeof field, "ab");
    QCOMPARE(QByteArray(field), QByteArray("ab"));
    QCOMPARE(field[7], '\0');
}

// Result and command share one 32-bit value. With result 0 it equals the plain command number, and
// a negative result makes it negative, so a caller can tell failure by the sign. The configuration
// tests rely on both.
void TestCodec::answerCode()
{
    QCOMPARE(QX_ANSWER_CODE(0, 1012), 1012);
    const int32_t code = QX_ANSWER_CODE(-1, 1206);
    QCOMPARE(QX_ANSWER_RESULT(code), -1);
    QCOMPARE(QX_ANSWER_COMMAND(code), 1206);
    QVERIFY(code < 0);
    QCOMPARE(QX_ANSWER_RESULT(QX_ANSWER_CODE(5, 3803)), 5);
}

// No application object is created, since no slot here waits for events or uses sockets. The
// include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestCodec)
#include "tst_codec.moc"
