// devsim's server side over real loopback sockets, driven by a bare protocol
// client: log-in, answers, set recording, streams, discovery, platform, and
// bad input that must cost the sender its connection and nothing else.
#include "wireclient.h"

#include "devsimnet.h"

#include <QDomDocument>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

#include <cstring>

using namespace devsim;
namespace wire = dravik::wire;

namespace {

// Gives expected literals the std::string type of the wire message fields, because QCOMPARE wants
// the same type on both sides.
std::string s(const char *text) { return std::string(text); }

// Copies by explicit length, so zero bytes inside a message text survive the conversion instead of
// ending it early.
QByteArray bytes(const std::string &t) { return QByteArray(t.data(), int(t.size())); }

// Reads four bytes in host byte order. The copy through memcpy is needed because the offsets used
// below point into plain byte buffers, where a cast to int32_t* would break the alignment and
// aliasing rules.
int32_t readI32(const uint8_t *p)
{
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

// All test functions share one running Simulator, started in initTestCase(), and Qt Test runs them
// in the order they are declared here. A function that changes a device (channel offline, refused
// log-ins, stall, restart, new address) therefore has to put it back, or later functions meet a
// changed device. Counters in the simulator keep growing, so tests compare against a value read
// beforehand. Slots ending in _data supply the rows for the slot of the same name.
class TestServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void loginAndNvrEvents();
    void loginRefused_data();
    void loginRefused();
    void keepAlive();
    void configAnswers_data();
    void configAnswers();
    void setIsRecordedAndForcedAnswers();
    void badInputDropsOnlyThatConnection_data();
    void badInputDropsOnlyThatConnection();
    void streams_data();
    void streams();
    void stalledDeviceAnswersNothing();
    void restartRefusesThenAccepts();
    void discovery();
    void platformLogin_data();
    void platformLogin();
    void platformDeviceListAndWatch();

private:
    // Returns a logged-in client or nullptr, so callers check the pointer before use. m_clients
    // keeps ownership: the pointer stays valid until cleanupTestCase() and must not be deleted by
    // the caller.
    WireClient *login(const QString &deviceId, const char *user = "admin", const char *password = "724063");

    // Kept after start-up because discovery() takes the number of devices to wait for from it.
    Scenario m_scenario;
    std::unique_ptr<Simulator> m_sim;
    // Holds pointers rather than clients, so the raw pointers handed out by login() survive when
    // the vector grows and reallocates.
    std::vector<std::unique_ptr<WireClient>> m_clients;
};

void TestServer::initTestCase()
{
    QString error;
    QVERIFY2(Scenario::fromFile(defaultScenarioPath(), &m_scenario, &error), qPrintable(error));
    m_scenario.ephemeralPorts = true; // side by side with other tests
    // The simulator is built from the relocated scenario, so neither addresses nor ports match the
    // scenario file. Tests have to ask endpoint(), platformEndpoint() or discoveryEndpoint() where
    // to connect.
    m_sim = std::make_unique<Simulator>(relocateToTestNet(m_scenario));
    QVERIFY2(m_sim->start(&error), qPrintable(error));
}

void TestServer::cleanupTestCase()
{
    // Clients go before the simulator, so their sockets are closed while the server side still
    // exists.
    m_clients.clear();
    m_sim.reset();
}

WireClient *TestServer::login(const QString &deviceId, const char *user, const char *password)
{
    // The client is stored before it connects. After a failed log-in the caller gets nullptr, but
    // the object stays in m_clients until clean-up.
    m_clients.push_back(std::make_unique<WireClient>());
    WireClient *c = m_clients.back().get();
    if (!c->connectTo(m_sim->endpoint(deviceId)))
        return nullptr;
    wire::LoginRequest request;
    request.user = user;
    request.password = password;
    c->send(request, 1);
    wire::LoginReply reply;
    // No reply at all and a reply with a non-zero result look the same to the caller; tests that
    // care about the refusal code do the log-in by hand, as loginRefused() does.
    if (!c->nextOf(&reply) || reply.result != 0)
        return nullptr;
    return c;
}

// Logs in by hand instead of through login(), because it checks the fields of the reply and the
// events that follow it on the same connection.
void TestServer::loginAndNvrEvents()
{
    WireClient c;
    QVERIFY(c.connectTo(m_sim->endpoint(QStringLiteral("nvr-1"))));
    wire::LoginRequest request;
    request.user = "admin";
    request.password = "724063";
    // The number is arbitrary; what matters is that the reply carries the same one.
    c.send(request, 7);
    wire::LoginReply reply;
    uint32_t seq = 0;
    QVERIFY(c.nextOf(&reply, &seq));
    QCOMPARE(seq, 7u);
    QCOMPARE(reply.result, 0);
    QCOMPARE(reply.serial, s("HXN8A0000000015"));
    QCOMPARE(reply.channelCount, 8);
    // rfind() with start position 0 can match only at index 0, which makes this a "starts with"
    // test.
    QVERIFY(reply.deviceType.rfind("NVR", 0) == 0);
    QVERIFY(reply.session != 0);

    // An NVR tells its channel count, then its channel states.
    wire::Event count, states;
    QVERIFY(c.nextOf(&count));
    QCOMPARE(count.code, 50);
    QCOMPARE(count.data, s("8"));
    QVERIFY(c.nextOf(&states));
    QCOMPARE(states.code, 51);
    QCOMPARE(states.data, s("11111111"));

    // A channel going offline is announced to the session.
    m_sim->setChannelOnline(QStringLiteral("nvr-1"), 3, false);
    QVERIFY(c.nextOf(&states));
    QCOMPARE(states.data, s("11011111"));
    // Also restores the shared recorder for the tests that follow.
    m_sim->setChannelOnline(QStringLiteral("nvr-1"), 3, true);
    QVERIFY(c.nextOf(&states));
    QCOMPARE(states.data, s("11111111"));

    // Injected events reach every session as given.
    m_sim->injectEvent(QStringLiteral("nvr-1"), 23, QByteArray(168, '\x01'));
    wire::Event injected;
    QVERIFY(c.nextOf(&injected));
    QCOMPARE(injected.code, 23);
    QCOMPARE(injected.data.size(), size_t(168));
    QVERIFY(m_sim->status(QStringLiteral("nvr-1")).sessions >= 1);
}

void TestServer::loginRefused_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("refuseAll");
    QTest::newRow("wrong password") << "admin" << "nope" << false;
    QTest::newRow("unknown user") << "root" << "724063" << false;
    // The viewer account exists with a password of its own, so this row fails unless user and
    // password are checked as a pair.
    QTest::newRow("other account's password") << "viewer" << "724063" << false;
    // The credentials are right here; the refusal comes from the switch set through
    // setRefuseLogins().
    QTest::newRow("refused by control") << "admin" << "724063" << true;
}

void TestServer::loginRefused()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, refuseAll);
    const QString id = QStringLiteral("cam-2");
    // Set in each row, also to false, so a row does not depend on what the one before left behind.
    m_sim->setRefuseLogins(id, refuseAll);
    // The counter runs on over the rows, so the test checks for an increase of exactly one instead
    // of a fixed value.
    const int refusedBefore = m_sim->status(id).refusedLogins;

    WireClient c;
    QVERIFY(c.connectTo(m_sim->endpoint(id)));
    wire::LoginRequest request;
    request.user = user.toStdString();
    request.password = password.toStdString();
    c.send(request, 1);
    wire::LoginReply reply;
    QVERIFY(c.nextOf(&reply));
    QCOMPARE(reply.result, -10);
    QCOMPARE(reply.session, quint64(0));
    QVERIFY(c.waitClosed()); // the device closes after refusing
    QCOMPARE(m_sim->status(id).refusedLogins, refusedBefore + 1);

    // The switch has to be off before the log-in below, which would otherwise be refused despite
    // its valid password.
    m_sim->setRefuseLogins(id, false);
    QVERIFY(login(id, "viewer", "look-only")); // the second account works
}

void TestServer::keepAlive()
{
    WireClient *c = login(QStringLiteral("cam-4"));
    QVERIFY(c);
    c->send(wire::KeepAlive{}, 77);
    wire::KeepAliveAck ack;
    uint32_t seq = 0;
    QVERIFY(c->nextOf(&ack, &seq));
    QCOMPARE(seq, 77u);
}

// An empty root means the answer must have no text at all; an empty attribute means that the name
// of the first element is checked and nothing more.
void TestServer::configAnswers_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    const int sys = int(wire::Op::SystemControl), get = int(wire::Op::GetConfig);
    QTest::newRow("camera version") << "cam-1" << sys << 1012 << 0 << "RESPONSE_PARAM" << "FileSystemVersion" << "V2.6.1.20260310";
    QTest::newRow("camera serial") << "cam-1" << sys << 1019 << 0 << "RESPONSE_PARAM" << "SerialNumber" << "HX1C20A0000011";
    QTest::newRow("camera type, dual lens") << "cam-3" << sys << 1030 << 0 << "RESPONSE_PARAM" << "Feature" << "1";
    QTest::newRow("camera type, one lens") << "cam-1" << sys << 1030 << 0 << "RESPONSE_PARAM" << "Feature" << "0";
    QTest::newRow("function codes") << "cam-2" << sys << 1700 << 0 << "RESPONSE_PARAM" << "FuncCode" << "1,2";
    QTest::newRow("capabilities") << "nvr-1" << sys << 1020 << 0 << "RESPONSE_PARAM" << "SystemConfigString"
                                  << "stream_on_hrx,GB28181_NVR,GB28181_ALARM_INPUT,SupportRtspAdd,Multiple_IP,AgingData_Reset,DateFormat_V2";
    QTest::newRow("nvr version") << "nvr-1" << sys << 1012 << 0 << "SystemInfo" << "ProductModel" << "N8";
    QTest::newRow("nvr serial") << "nvr-1" << sys << 3000 << 0 << "SystemInfo" << "SerialNumber" << "HXN8A0000000015";
    QTest::newRow("network") << "cam-1" << get << 300 << 0 << "NetworkConfig" << "" << "";
    QTest::newRow("channel list") << "nvr-1" << get << 3803 << 0 << "ChannelInfo" << "ChannelId" << "1";
    // A command the device does not know is still answered, with -20 and no text, and the
    // connection is not dropped as it is for malformed frames.
    QTest::newRow("unknown command") << "cam-1" << get << 4242 << -20 << "" << "" << "";
}

void TestServer::configAnswers()
{
    QFETCH(QString, device);
    QFETCH(int, op);
    QFETCH(int, command);
    QFETCH(int, result);
    QFETCH(QString, root);
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    WireClient *c = login(device);
    QVERIFY(c);
    wire::Request request;
    request.op = op;
    request.command = command;
    // The answer has to repeat this sequence number together with op and command. On a recorder
    // the log-in is also followed by events, so the answer need not be the next frame to arrive.
    c->send(request, 4711);
    wire::Response response;
    uint32_t seq = 0;
    QVERIFY(c->nextOf(&response, &seq));
    QCOMPARE(seq, 4711u);
    QCOMPARE(response.op, op);
    QCOMPARE(response.command, command);
    QCOMPARE(response.result, result);
    if (root.isEmpty()) {
        QVERIFY(response.text.empty());
        return;
    }
    // The client reads answers as Latin-1 XML; a list answer has no root.
    QDomDocument doc;
    // XML allows a single root element, so a list of sibling elements would not parse by itself.
    // The wrapper becomes the root, and the first child below it is the answer's own element: for
    // the channel list that is the first ChannelInfo, with ChannelId 1.
    QVERIFY(doc.setContent(QString::fromLatin1("<MESSAGE_BODY>" + bytes(response.text) + "</MESSAGE_BODY>")));
    const QDomElement e = doc.documentElement().firstChildElement();
    QCOMPARE(e.tagName(), root);
    if (!attribute.isEmpty())
        QCOMPARE(e.attribute(attribute), value);
}

void TestServer::setIsRecordedAndForcedAnswers()
{
    const QString id = QStringLiteral("cam-1");
    WireClient *c = login(id);
    QVERIFY(c);
    // Empties the record so that the count of two below covers just the sets sent by this test.
    m_sim->clearReceived(id);

    const std::string lan = "<LANConfig IPAddress=\"127.0.0.11\" DNS1=\"127.0.0.53\" />";
    wire::Request set;
    set.op = int(wire::Op::SetConfig);
    set.command = 325;
    set.channel = 0;
    set.text = lan;
    c->send(set, 1);
    wire::Response response;
    QVERIFY(c->nextOf(&response));
    QCOMPARE(response.result, 0);
    // The text breaks off inside an attribute. It is refused, yet it still has to appear in the
    // record, because received() keeps what arrived and not what was accepted.
    set.text = "<LANConfig DNS1=";
    c->send(set, 2);
    QVERIFY(c->nextOf(&response));
    QCOMPARE(response.result, -2); // malformed document

    const QList<ReceivedText> got = m_sim->received(id);
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0].kind, CommandKind::Set);
    QCOMPARE(got[0].code, 325);
    QCOMPARE(got[0].channel, 0);
    QCOMPARE(got[0].text, bytes(lan));
    QCOMPARE(got[1].text, QByteArray("<LANConfig DNS1="));
    // What was set with command 325 is read back from the document under 305. The DNS1 value is
    // that of the first set, which also shows that the malformed second one did not overwrite it.
    QVERIFY(m_sim->document(id, 305).contains("DNS1=\"127.0.0.53\""));

    // A forced answer, once: a chosen result and a malformed document.
    m_sim->setAnswer(id, 1012, -1, "<RESPONSE_PARAM KernelVersion=", 1);
    wire::Request get;
    get.op = int(wire::Op::SystemControl);
    get.command = 1012;
    c->send(get, 3);
    QVERIFY(c->nextOf(&response));
    QCOMPARE(response.result, -1);
    QCOMPARE(response.text, s("<RESPONSE_PARAM KernelVersion="));
    c->send(get, 4);
    QVERIFY(c->nextOf(&response));
    QCOMPARE(response.result, 0);
    QVERIFY(bytes(response.text).contains("KernelVersion=\"V3.10.14\""));
}

void TestServer::badInputDropsOnlyThatConnection_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("afterLogin");

    // Builds a frame with a proper header around the given payload, so that a row using it
    // unchanged is wrong in its type or payload and not in its framing.
    auto frame = [](wire::MsgType type, const std::vector<uint8_t> &payload) {
        const auto f = wire::buildFrame(type, 1, payload);
        return QByteArray(reinterpret_cast<const char *>(f.data()), int(f.size()));
    };
    // A header with no payload behind it. The announced length is one above the limit, so the
    // device has to drop the connection on the length field alone instead of waiting for the
    // bytes.
    QByteArray oversized(16, '\0');
    wire::FrameHeader h;
    h.type = uint16_t(wire::MsgType::Request);
    h.length = wire::kMaxPayload + 1;
    wire::writeHeader(reinterpret_cast<uint8_t *>(oversized.data()), h);
    QByteArray badVersion = frame(wire::MsgType::KeepAlive, {});
    // Overwrites the version in an otherwise well-formed keep-alive frame.
    badVersion[4] = 9;
    std::vector<uint8_t> shortRequest;
    wire::Writer(shortRequest).i32(1).i32(1012); // fields missing
    std::vector<uint8_t> longText;
    // The text length is one above kMaxText and the payload ends right after it, so not one of the
    // announced bytes is there.
    wire::Writer(longText).i32(1).i32(1012).i32(-1).i32(0).u32(wire::kMaxText + 1);

    QTest::newRow("garbage") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << false;
    QTest::newRow("bad version") << badVersion << false;
    QTest::newRow("oversized length") << oversized << true;
    QTest::newRow("truncated payload") << frame(wire::MsgType::Request, shortRequest) << true;
    QTest::newRow("text length past the end") << frame(wire::MsgType::Request, longText) << true;
    QTest::newRow("media before log-in") << frame(wire::MsgType::Media, {}) << false;
    // StreamOpen is a proper first message on a connection of its own, as streams() sends it; here
    // it arrives on a connection that has already logged in.
    QTest::newRow("stream frame on a session") << frame(wire::MsgType::StreamOpen, {}) << true;
}

// Keeps one good session open on the same device while a second connection sends the bad input,
// then checks that the second is closed and counted and that the first still gets an answer.
void TestServer::badInputDropsOnlyThatConnection()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, afterLogin);
    const QString id = QStringLiteral("cam-4");
    WireClient *healthy = login(id);
    QVERIFY(healthy);
    const int droppedBefore = m_sim->status(id).droppedForBadInput;

    WireClient bad;
    // Rows with afterLogin need a session first, so that the input is judged as session traffic;
    // the others send it as the very first bytes on a new connection.
    if (afterLogin) {
        WireClient *c = login(id);
        QVERIFY(c);
        c->sendRaw(input);
        QVERIFY(c->waitClosed());
    } else {
        QVERIFY(bad.connectTo(m_sim->endpoint(id)));
        bad.sendRaw(input);
        QVERIFY(bad.waitClosed());
    }
    // Polls, because the client can see its connection close before the counter read from the
    // simulator has gone up.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(id).droppedForBadInput, droppedBefore + 1, 10000);

    // The other session of the same device still answers.
    wire::Request request;
    request.op = int(wire::Op::SystemControl);
    request.command = 1019;
    healthy->send(request, 9);
    wire::Response response;
    QVERIFY(healthy->nextOf(&response));
    QCOMPARE(response.result, 0);
}

// Without the 0x20000 flag the code is the stream itself: 0 gives width 640, 1 gives 320, and 2 is
// refused. With the flag, the low byte is the recorder channel counted from 0 and the next byte
// the stream, so channel 5 sub is 1 << 8 | 4 | 0x20000 = 131332. The channel column is separate
// and picks a lens, with -1 for none.
void TestServer::streams_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("target");    // %1 = the device's address
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("width");
    QTest::newRow("camera main") << "cam-1" << "hrx://%1" << 0 << -1 << true << 0 << 640;
    QTest::newRow("camera sub, by password") << "cam-1" << "hrx://%1" << 1 << -1 << false << 0 << 320;
    QTest::newRow("dual-lens second lens") << "cam-3" << "hrx://%1" << 0 << 1 << true << 0 << 640;
    QTest::newRow("nvr channel 5 main") << "nvr-1" << "hrx://%1" << (0 << 8 | 4 | 0x20000) << -1 << true << 0 << 640;
    QTest::newRow("nvr channel 5 sub") << "nvr-1" << "hrx://%1" << (1 << 8 | 4 | 0x20000) << -1 << true << 0 << 320;
    QTest::newRow("nvr itself") << "nvr-1" << "%1" << 0 << -1 << true << 0 << 640;
    // Index 8 means a ninth channel, one past the end of the eight-channel recorder.
    QTest::newRow("nvr channel 9") << "nvr-1" << "hrx://%1" << (8 | 0x20000) << -1 << true << -24 << 0;
    QTest::newRow("third lens") << "cam-3" << "hrx://%1" << 0 << 2 << true << -24 << 0;
    QTest::newRow("lens of a single camera") << "cam-2" << "hrx://%1" << 0 << 1 << true << -24 << 0;
    QTest::newRow("other address") << "cam-1" << "hrx://127.0.0.99" << 0 << -1 << true << -24 << 0;
    QTest::newRow("stream 2") << "cam-1" << "hrx://%1" << 2 << -1 << true << -24 << 0;
    // The expected result -10 also steers the test: streams() sends a wrong password when it sees
    // this value without a session.
    QTest::newRow("no session, wrong password") << "cam-1" << "hrx://%1" << 0 << -1 << false << -10 << 0;
}

// Uses two connections: an optional one that logs in and yields a session number, and a second one
// that opens the stream with either that number or a password. It then follows the stream through
// reply, header, media, notice and close.
void TestServer::streams()
{
    QFETCH(QString, device);
    QFETCH(QString, target);
    QFETCH(int, code);
    QFETCH(int, channel);
    QFETCH(bool, withSession);
    QFETCH(int, result);
    QFETCH(int, width);

    quint64 session = 0;
    // Declared at function scope so that the log-in connection stays open for as long as the
    // stream that refers to its session.
    WireClient sessionClient;
    if (withSession) {
        QVERIFY(sessionClient.connectTo(m_sim->endpoint(device)));
        wire::LoginRequest request;
        request.user = "admin";
        request.password = "724063";
        sessionClient.send(request, 1);
        wire::LoginReply reply;
        QVERIFY(sessionClient.nextOf(&reply));
        session = reply.session;
    }

    const Endpoint e = m_sim->endpoint(device);
    // Must come before the open below, since the test then expects exactly one request on record.
    m_sim->clearStreamRequests(device);
    WireClient c;
    QVERIFY(c.connectTo(e));
    wire::StreamOpen open;
    open.user = "admin";
    // With a session the password is left empty, so a successful row proves that the session
    // number alone is enough.
    open.password = withSession ? "" : (result == -10 ? "wrong" : "724063");
    // Rows without %1 name a fixed address and go out unchanged; calling arg() on a text without a
    // place marker would make Qt print a warning.
    open.target = (target.contains(QLatin1String("%1")) ? target.arg(e.address) : target).toStdString();
    open.streamCode = code;
    open.channel = channel;
    open.session = session;
    c.send(open, 3);
    wire::StreamReply reply;
    QVERIFY(c.nextOf(&reply));
    QCOMPARE(reply.result, result);
    // The request is on record as received, without the password.
    const QList<StreamRequest> requests = m_sim->streamRequests(device);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].target, QString::fromStdString(open.target));
    QCOMPARE(requests[0].streamCode, code);
    QCOMPARE(requests[0].channel, channel);
    QCOMPARE(requests[0].withSession, withSession);
    QCOMPARE(requests[0].result, result);
    if (result != 0) {
        QVERIFY(c.waitClosed());
        return;
    }

    // The 1360-byte header first ...
    WireFrame f;
    // next() takes whatever frame arrives, so the conversion to StreamHeaderMsg also proves that
    // the header comes directly after the reply, ahead of any media.
    QVERIFY(c.next(&f));
    wire::StreamHeaderMsg header;
    QVERIFY(f.as(header));
    QCOMPARE(header.size, wire::kStreamHeaderSize);
    QCOMPARE(int(header.data[32]), 1);                                    // hasVideo
    QCOMPARE(int(header.data[34]), 1);                                    // hasAudio
    // The video part starts at offset 36 and the audio part at 572. Codec names are read up to
    // their terminating zero, and the numbers lie at fixed distances from the start of their part:
    // width at 36 + 256 = 292, sample rate at 572 + 256 = 828.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(header.data + 36)), QByteArray("H264"));
    QCOMPARE(readI32(header.data + 36 + 256), width);
    QVERIFY(readI32(header.data + 36 + 532) > 0);                         // extra data (SPS/PPS)
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(header.data + 572)), QByteArray("G711A"));
    QCOMPARE(readI32(header.data + 572 + 256), 8000);

    // ... then media in real time, starting with a key frame.
    QElapsedTimer timer;
    timer.start();
    int video = 0, audio = 0;
    // Starts below zero so that a first time stamp of 0 still counts as later.
    double lastVideoTs = -1;
    // Counts video frames alone; audio frames arrive in between and do not bring the loop closer
    // to its end.
    while (video < 13) {
        wire::Media media;
        QVERIFY(c.nextOf(&media));
        if (media.dataType == 0) {
            if (video == 0)
                QCOMPARE(media.frameType, 1);
            QVERIFY(media.timeStampMs > lastVideoTs);
            lastVideoTs = media.timeStampMs;
            // An explicit lens wins, then the low byte of a flagged code, else -1. The row for
            // recorder channel 5 sub has channel -1 and code 131332, so its frames must carry 4.
            QCOMPARE(media.channel, channel >= 0 ? channel : ((code & 0x20000) ? (code & 0xFF) : -1));
            ++video;
        } else {
            QCOMPARE(media.size, 320u); // 40 ms of A-law at 8 kHz
            ++audio;
        }
    }
    // Thirteen frames span 12 × 40 = 480 ms. The limit of 400 leaves two frame periods of slack
    // for frames that were already on their way when the timer started.
    QVERIFY2(timer.elapsed() >= 400, "12 frame periods of 40 ms cannot pass in less"); // paced, not bursted
    QVERIFY(audio > 0);

    // Stream notices travel on the stream connection.
    m_sim->injectStreamEvent(device, 76, "<StreamStatus Code=\"1\" />");
    wire::Event notice;
    QVERIFY(c.nextOf(&notice));
    QCOMPARE(notice.code, 76);
    QCOMPARE(notice.data, s("<StreamStatus Code=\"1\" />"));
    c.send(wire::StreamClose{}, 0);
    QVERIFY(c.waitClosed());
}

void TestServer::stalledDeviceAnswersNothing()
{
    const QString id = QStringLiteral("cam-4");
    WireClient *c = login(id);
    QVERIFY(c);
    m_sim->setStalled(id, true);
    wire::Request request;
    request.op = int(wire::Op::SystemControl);
    request.command = 1019;
    c->send(request, 1);
    c->send(wire::KeepAlive{}, 2);
    WireFrame f;
    // Uses next() and not nextOf(), so a frame of any type within the 1.5 seconds fails the test.
    QVERIFY(!c->next(&f, 1500)); // neither answer nor keep-alive comes back
    // Also needed by later tests, which log in to the same camera again.
    m_sim->setStalled(id, false);
    c->send(request, 3);
    wire::Response response;
    uint32_t seq = 0;
    QVERIFY(c->nextOf(&response, &seq));
    QCOMPARE(seq, 3u); // what came in while stalled was lost
}

void TestServer::restartRefusesThenAccepts()
{
    const QString id = QStringLiteral("cam-2");
    // Taken before the restart, to try the old address while the device is down and to compare the
    // port afterwards.
    const Endpoint e = m_sim->endpoint(id);
    WireClient *c = login(id, "admin", "724063");
    QVERIFY(c);
    // With -1 the device does not return by itself; it stays down until bringUp() is called.
    m_sim->restartDevice(id, -1);
    QVERIFY(c->waitClosed());
    QVERIFY(!m_sim->status(id).up);

    QTcpSocket refused;
    refused.connectToHost(e.address, e.port);
    QVERIFY(!refused.waitForConnected(WireClient::kWaitMs));
    // The connection has to be refused at once, as by a host with no listener on that port; a
    // time-out would be a different failure for a client.
    QCOMPARE(refused.error(), QAbstractSocket::ConnectionRefusedError);

    m_sim->bringUp(id);
    QVERIFY(m_sim->status(id).up);
    // The port was picked by the system at start-up, so keeping it over a restart is not a matter
    // of course; clients that stored the endpoint rely on it.
    QCOMPARE(m_sim->endpoint(id).port, e.port); // back on the same port
    QVERIFY(login(id));
}

void TestServer::discovery()
{
    QUdpSocket udp;
    QVERIFY(udp.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const Endpoint e = m_sim->discoveryEndpoint();
    // A bad datagram is ignored, the next good one answered.
    udp.writeDatagram("garbage", QHostAddress(e.address), e.port);
    wire::DiscoverRequest request;
    request.nonce = 0xC0FFEE;
    const auto frame = wire::encodeFrame(1, request);
    udp.writeDatagram(reinterpret_cast<const char *>(frame.data()), qint64(frame.size()), QHostAddress(e.address), e.port);

    // Keyed by serial number, so a device that answers twice counts once and cannot end the loop
    // early.
    QMap<QString, wire::DiscoverReply> found;
    QElapsedTimer timer;
    timer.start();
    while (found.size() < m_scenario.devices.size() && timer.elapsed() < WireClient::kWaitMs) {
        // A datagram already queued is read without waiting. Otherwise the wait is cut into steps
        // of 500 ms so that the overall time limit is checked in between.
        if (!udp.hasPendingDatagrams() && !udp.waitForReadyRead(500))
            continue;
        const QNetworkDatagram d = udp.receiveDatagram();
        wire::FrameView view;
        const QByteArray data = d.data();
        QCOMPARE(wire::decodeDatagram(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), view),
                 wire::DecodeError::None);
        wire::DiscoverReply reply;
        QVERIFY(wire::decodeFrame(view, reply));
        QCOMPARE(reply.nonce, 0xC0FFEEu);
        found.insert(QString::fromStdString(reply.deviceId), reply);
    }
    QCOMPARE(found.size(), 5);
    const wire::DiscoverReply dual = found.value(QStringLiteral("HX2D40B0000013"));
    QCOMPARE(dual.ip, s(testAddress("127.0.0.13")));
    QCOMPARE(dual.feature, int64_t(1));
    QCOMPARE(dual.cloudId, s("100200300013"));
    QCOMPARE(dual.channelName, s("Twin"));
    const wire::DiscoverReply nvr = found.value(QStringLiteral("HXN8A0000000015"));
    QVERIFY(nvr.deviceType.rfind("NVR", 0) == 0);
    // The reply must name the port the device really listens on, not the one from the scenario
    // file, because ports are ephemeral here.
    QCOMPARE(nvr.devicePort, int32_t(m_sim->endpoint(QStringLiteral("nvr-1")).port));
    QCOMPARE(found.value(QStringLiteral("HX1C20A0000014")).cloudId, s("")); // not on the platform

    // Re-addressing: loopback addresses are taken, others refused.
    auto modify = [&](const char *serial, const char *ip) {
        wire::ModifyNetRequest m;
        m.nonce = 99;
        m.deviceId = serial;
        m.ip = ip;
        m.netmask = "255.0.0.0";
        const auto f = wire::encodeFrame(2, m);
        udp.writeDatagram(reinterpret_cast<const char *>(f.data()), qint64(f.size()), QHostAddress(e.address), e.port);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < WireClient::kWaitMs) {
            if (!udp.hasPendingDatagrams() && !udp.waitForReadyRead(500))
                continue;
            const QByteArray data = udp.receiveDatagram().data();
            wire::FrameView view;
            wire::ModifyNetReply reply;
            if (wire::decodeDatagram(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), view)
                    == wire::DecodeError::None
                && wire::decodeFrame(view, reply) && reply.nonce == 99)
                return reply.result;
        }
        return 1;
    };
    QCOMPARE(modify("HX1C20A0000014", "192.168.1.20"), -2);
    QCOMPARE(modify("NO-SUCH-DEVICE", testAddress("127.0.0.44")), -24);
    QCOMPARE(modify("HX1C20A0000014", testAddress("127.0.0.44")), 0);
    QCOMPARE(m_sim->endpoint(QStringLiteral("cam-4")).address, testAddress(QStringLiteral("127.0.0.44")));
    // A fresh log-in shows that the device really listens on the new address and does not just
    // report it.
    QVERIFY(login(QStringLiteral("cam-4")));
    // Moves the shared camera back to where the scenario put it.
    QCOMPARE(modify("HX1C20A0000014", testAddress("127.0.0.14")), 0);
    QCOMPARE(m_sim->endpoint(QStringLiteral("cam-4")).address, testAddress(QStringLiteral("127.0.0.14")));
}

void TestServer::platformLogin_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("forced");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << "demo@pavolen.test" << "cloud-demo" << 0 << 0;
    QTest::newRow("wrong password") << "demo@pavolen.test" << "x" << 0 << -105;
    QTest::newRow("no such account") << "nobody@pavolen.test" << "x" << 0 << -122;
    QTest::newRow("forced time-out") << "demo@pavolen.test" << "cloud-demo" << -108 << -108;
    QTest::newRow("forced version stop") << "demo@pavolen.test" << "cloud-demo" << -228 << -228;
}

void TestServer::platformLogin()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, forced);
    QFETCH(int, result);
    if (forced)
        m_sim->setPlatformLoginResult(user, forced, 1);
    // Rows with a forced result run twice: with -108 the first attempt must give -108 and the
    // second 0, as the credentials are valid. Other rows run once. Each attempt needs a new
    // connection, since a refused log-in ends the old one.
    for (int attempt = 0; attempt < (forced ? 2 : 1); ++attempt) {
        WireClient c;
        QVERIFY(c.connectTo(m_sim->platformEndpoint()));
        wire::PlatformLogin login;
        login.user = user.toStdString();
        login.password = password.toStdString();
        c.send(login, 1);
        wire::PlatformLoginReply reply;
        QVERIFY(c.nextOf(&reply));
        // A forced result holds once; the next attempt is checked normally.
        QCOMPARE(reply.result, attempt == 0 ? result : 0);
        if (reply.result == 0) {
            QCOMPARE(reply.accountName, user.toStdString());
            QVERIFY(!reply.accountKey.empty());
        } else {
            QVERIFY(c.waitClosed());
        }
    }
}

// Walks one platform session through a chain of steps that build on each other. The request object
// is reused, so fields set for an earlier step stay in place until they are overwritten.
void TestServer::platformDeviceListAndWatch()
{
    WireClient c;
    QVERIFY(c.connectTo(m_sim->platformEndpoint()));
    wire::PlatformLogin login;
    login.user = "demo@pavolen.test";
    login.password = "cloud-demo";
    c.send(login, 1);
    wire::PlatformLoginReply loginReply;
    QVERIFY(c.nextOf(&loginReply));
    QCOMPARE(loginReply.result, 0);

    wire::PlatformRequest request;
    request.op = int(wire::PlatformOp::DeviceList);
    c.send(request, 2);
    wire::PlatformMessage list;
    QVERIFY(c.nextOf(&list));
    QCOMPARE(list.msgType, 8195u);
    QDomDocument doc;
    QVERIFY(doc.setContent(bytes(list.payload)));
    const QDomNodeList devices = doc.documentElement().elementsByTagName(QStringLiteral("Device"));
    QCOMPARE(devices.size(), 1 + 8); // cam-1, then one entry per NVR channel
    QDomElement first = devices.at(0).toElement();
    QCOMPARE(first.firstChildElement(QStringLiteral("DevId")).text(), QStringLiteral("100200300011"));
    QCOMPARE(first.firstChildElement(QStringLiteral("IsBinder")).text(), QStringLiteral("1"));
    QCOMPARE(first.firstChildElement(QStringLiteral("LoginPassword")).text(), QStringLiteral("724063"));
    // Entry 0 is the camera and entries 1 to 8 are the recorder's channels, so the list index
    // equals the channel number.
    QDomElement channel5 = devices.at(5).toElement();
    QCOMPARE(channel5.firstChildElement(QStringLiteral("DevId")).text(), QStringLiteral("100200300015-CH-5"));
    QCOMPARE(channel5.firstChildElement(QStringLiteral("DevType")).text(), QStringLiteral("200"));
    QCOMPARE(channel5.firstChildElement(QStringLiteral("DevGroupName")).text(), QStringLiteral("Recorder"));
    wire::PlatformMessage share;
    QVERIFY(c.nextOf(&share));
    QCOMPARE(share.msgType, 8261u);
    QVERIFY(bytes(share.payload).contains("<DevID>100200300015</DevID>"));

    // Watch NVR channel 5: the stream answer, then relayed media.
    request.op = int(wire::PlatformOp::AddWatch);
    request.devId = "100200300015-CH-5";
    request.a = 1;
    c.send(request, 3);
    wire::PlatformMessage answer;
    QVERIFY(c.nextOf(&answer));
    QCOMPARE(answer.msgType, 8196u);
    QCOMPARE(answer.payload.size(), wire::kStreamAnswerSize);
    // The answer is a fixed-size binary block with a zero-terminated device id at its start and
    // integers at fixed offsets.
    const auto *p = reinterpret_cast<const uint8_t *>(answer.payload.data());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(p)), QByteArray("100200300015-CH-5"));
    QCOMPARE(readI32(p + 32), 0);   // result
    QCOMPARE(readI32(p + 52), 256); // audio
    QCOMPARE(readI32(p + 76), 1);   // stream index
    QCOMPARE(readI32(p + 392 + 36), 8000);
    wire::PlatformMedia media;
    QVERIFY(c.nextOf(&media));
    QCOMPARE(media.devId, s("100200300015-CH-5"));
    // The id counts channels from 1 and the media from 0, so CH-5 arrives as channel 4.
    QCOMPARE(media.channel, 4);
    QCOMPARE(int(media.dataType), 0);
    QCOMPARE(media.frameType, 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->platformStatus().watches, 1, 10000);

    // A device the account does not see.
    request.devId = "100200300012";
    c.send(request, 4);
    // The watch on channel 5 is still running, so other messages can come first. The loop skips
    // them until the wanted type turns up, and the QVERIFY inside ends the test if nothing more
    // arrives. The loops below work the same way.
    do {
        QVERIFY(c.nextOf(&answer));
    } while (answer.msgType != 8196u);
    QCOMPARE(readI32(reinterpret_cast<const uint8_t *>(answer.payload.data()) + 32), -12);

    // The NVR going down ends the watch and is announced; coming up too.
    m_sim->restartDevice(QStringLiteral("nvr-1"), -1);
    do {
        QVERIFY(c.nextOf(&answer));
    } while (answer.msgType != 8205u);
    // The notice carries the id of the recorder itself, without a channel suffix.
    QCOMPARE(answer.payload, s("100200300015"));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->platformStatus().watches, 0, 10000);
    m_sim->bringUp(QStringLiteral("nvr-1"));
    do {
        QVERIFY(c.nextOf(&answer));
    } while (answer.msgType != 8202u);

    // The capability notice names the device first.
    request.op = int(wire::PlatformOp::ChannelSystemControl);
    request.devId = "100200300011";
    request.a = 1020;
    request.b = 0;
    c.send(request, 5);
    do {
        QVERIFY(c.nextOf(&answer));
    } while (answer.msgType != 1020u);
    // The payload is two elements side by side and so not a complete XML document, which is why it
    // is compared as text.
    QVERIFY(bytes(answer.payload).startsWith("<DevId>100200300011</DevId><RESPONSE_PARAM SystemConfigString="));

    // A new name is kept and listed.
    request.op = int(wire::PlatformOp::ModifyDeviceName);
    request.devId = "100200300011";
    // The ampersand is deliberate: the name is sent raw and must come back escaped in the XML
    // device list.
    request.text = "Front & gate";
    c.send(request, 6);
    wire::PlatformReply renamed;
    do {
        QVERIFY(c.nextOf(&renamed));
    } while (renamed.op != int(wire::PlatformOp::ModifyDeviceName));
    QCOMPARE(renamed.result, 0);
    request.op = int(wire::PlatformOp::DeviceList);
    c.send(request, 7);
    do {
        QVERIFY(c.nextOf(&answer));
    } while (answer.msgType != 8195u);
    QVERIFY(bytes(answer.payload).contains("<DevName>Front &amp; gate</DevName>"));

    // Injected messages reach the session unchanged.
    m_sim->injectPlatformMessage(8207, "100200300011");
    do {
        QVERIFY(c.nextOf(&answer));
    } while (answer.msgType != 8207u);
    QCOMPARE(answer.payload, s("100200300011"));
}

// Provides a main() with a QCoreApplication, enough for the sockets and the event loop, so the
// test runs without a display.
QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
