// Cloud platform against devsim: log-in results, device list and permissions,
// a watched stream decoded from message 8196 and the relayed packets,
// requests and notices, bad payloads and a lost or silent connection.
#include "e2e_support.h"
#include "lumeno.h"

using namespace e2e;

namespace {

const char *kUser = "demo@pavolen.test";
const char *kPassword = "cloud-demo";
// The platform's id for the device the simulator calls "cam-1": restarting "cam-1" announces this
// id.
const char *kCam = "100200300011";

// Shared between the callbacks and the test function. The fields are atomic so that the two sides
// can run on different threads without a lock. A port of 0 means that no player is open and
// packets are only counted.
struct PlatformDecoder {
    std::atomic<int> port{0};
    std::atomic<int> decoded{0};
    std::atomic<int> width{0};
} g_decoder;

int onDecoded(int, const YuvFrame *frame, void *)
{
    // Audio also arrives through this callback, and its frames must not count as pictures or
    // overwrite the width.
    if (frame->kind != LM_FRAME_PCM) {
        // Stored before the counter goes up, so a test that has seen a picture counted also sees a
        // width.
        g_decoder.width = frame->width;
        ++g_decoder.decoded;
    }
    return 0;
}

// Feeds relayed video into the player port opened from message 8196, and
// counts for the recorder as well.
int onPlatformData(const char *devId, int32_t type, const uint8_t *buffer, uint32_t length,
                   const QX_PlatformFrameInfo *info)
{
    // Only one data callback is installed at a time, so this one passes everything on to the
    // recorder to keep platformVideoCount() right.
    Recorder::onPlatformData(devId, type, buffer, length, info);
    // Read once, so the check and the call below use the same port even if the test resets it in
    // between.
    const int port = g_decoder.port.load();
    if (type == QX_DATA_VIDEO && port > 0)
        LM_InputVideoData(port, buffer, int(length), info->frameType, int(info->timeStamp));
    return 0;
}

}  // namespace

// Unlike a device log-in, QX_Login returns the final result itself and there is one log-in for the
// process, not a handle. Requests return QX_OK once accepted, and their answers arrive later as
// numbered messages that the tests poll for in the Recorder. The simulator is started anew for
// each test, while the player library is set up once for the whole run.
class TestE2ePlatform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loginResults_data();
    void loginResults();
    void unreachableAndSilentPlatform();
    void deviceListAndAccount();
    void watchedStreamDecodes();
    void requestsAndNotices();
    void badPayloadsAreDropped();
    void lostConnection();
    void silentPlatformIsLost();

private:
    // host() returns a temporary, which lives until the end of the full expression, so its pointer
    // is valid for the whole call.
    int login() { return QX_Login(kUser, kPassword, host().constData(), port(), "Pavolen_x64_1.0.7.2_2026-12-17", "", ""); }
    QByteArray host() const { return m_sim.sim->platformEndpoint().address.toLatin1(); }
    int port() const { return m_sim.sim->platformEndpoint().port; }
    Sim m_sim;
};

void TestE2ePlatform::initTestCase()
{
    QCOMPARE(LM_Init(), 0);
}

void TestE2ePlatform::cleanupTestCase()
{
    LM_Cleanup();
}

void TestE2ePlatform::init()
{
    QString error;
    QVERIFY2(m_sim.start(&error), qPrintable(error));
}

void TestE2ePlatform::cleanup()
{
    // Tests can end while logged in, whether they pass or fail. Logging out first keeps the
    // simulator's stop from looking like a lost connection. The result is ignored, as there may be
    // no log-in.
    QX_Logout();
    m_sim.stop();
}

// "forced" is a result the platform is told to give, with 0 for none. The first three rows let the
// simulator judge the account. In the last two the password is right, so -228 and -201 can only
// come from the forced value, which must pass through unchanged.
void TestE2ePlatform::loginResults_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("forced");
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << QByteArray(kUser) << QByteArray(kPassword) << 0 << 0;
    QTest::newRow("wrong password") << QByteArray(kUser) << QByteArray("nope") << 0 << int(QX_PERR_USER_PASSWORD);
    QTest::newRow("unknown account") << QByteArray("who@x") << QByteArray("x") << 0 << int(QX_PERR_USER_NOT_FIND);
    QTest::newRow("version stopped") << QByteArray(kUser) << QByteArray(kPassword) << -228 << -228;
    QTest::newRow("server mode") << QByteArray(kUser) << QByteArray(kPassword) << -201 << -201;
}

void TestE2ePlatform::loginResults()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(int, forced);
    QFETCH(int, expected);
    if (forced)
        m_sim.sim->setPlatformLoginResult(QString::fromLatin1(user), forced, 1);
    QCOMPARE(QX_Login(user.constData(), password.constData(), host().constData(), port(), "c", "", ""), expected);
    char a[256], b[256], c[256];
    // The account data exists only after an accepted log-in. After any refusal the call answers as
    // if there were no connection.
    QCOMPARE(QX_GetAccountInfo(a, b, c), expected == 0 ? QX_OK : QX_PERR_SOCKET);
    for (const QByteArray &line : Recorder::instance().logs())
        QVERIFY2(!line.contains(kPassword) && !line.contains("nope"), line.constData());
}

void TestE2ePlatform::unreachableAndSilentPlatform()
{
    // Keeps the two failing log-ins short, since QX_Login blocks until it has a result.
    QCOMPARE(QX_SetRequestTimeout(300), QX_OK);
    QCOMPARE(QX_Login(kUser, kPassword, testAddress("127.0.0.98"), 18080, "c", "", ""), QX_PERR_SOCKET);
    m_sim.sim->setPlatformStalled(true);
    // The platform accepts the connection but does not answer, which gives a different result from
    // the unreachable address above.
    QCOMPARE(login(), QX_PERR_LOGIN_SERVER_TIMEOUT);
    m_sim.sim->setPlatformStalled(false);
    // The attempt that timed out must leave nothing behind that blocks the next one.
    QCOMPARE(login(), QX_OK);
}

void TestE2ePlatform::deviceListAndAccount()
{
    QCOMPARE(login(), QX_OK);
    char name[256], id[256], key[256];
    QCOMPARE(QX_GetAccountInfo(name, id, key), QX_OK);
    QCOMPARE(QByteArray(name), QByteArray(kUser));
    QVERIFY(key[0] != '\0');
    // QX_OK only means the request went out; the list comes as a message.
    QCOMPARE(QX_RequestDeviceList(""), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_DEVICE_LIST).isEmpty(), 10000);
    const PlatformMessage list = Recorder::instance().platform(QX_PMSG_DEVICE_LIST).first();
    QCOMPARE(int(list.length), list.payload.size());
    QVERIFY(list.payload.contains("<DevId>100200300011</DevId>"));
    QVERIFY(list.payload.contains("100200300015-CH-5"));
    QVERIFY(!list.payload.contains("100200300012"));  // not this account's
    // Nothing further is requested for this: the permissions follow by themselves.
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_SHARE_PERMISSIONS).isEmpty(), 10000);
}

void TestE2ePlatform::watchedStreamDecodes()
{
    // Installed before the watch starts, so that no relayed packet bypasses it.
    QX_SetRealDataCallBack(&onPlatformData);
    QCOMPARE(login(), QX_OK);
    QCOMPARE(QX_AddWatch(kCam, 0, 0, 1), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_STREAM_ANSWER).isEmpty(), 10000);
    const QByteArray answer = Recorder::instance().platform(QX_PMSG_STREAM_ANSWER).first().payload;
    // The answer is a fixed layout of 448 bytes. This test uses the device id at offset 0, the
    // result at 32, the audio codec at 52 and the video header from 76 on.
    QCOMPARE(answer.size(), 448);
    QCOMPARE(QByteArray(answer.constData()), QByteArray(kCam));
    int32_t result, audioCodec, streamIndex;
    // Copied with memcpy because the bytes at these offsets need not be aligned for an int32_t.
    std::memcpy(&result, answer.constData() + 32, 4);
    std::memcpy(&audioCodec, answer.constData() + 52, 4);
    std::memcpy(&streamIndex, answer.constData() + 76, 4);
    QCOMPARE(result, 0);
    QVERIFY(audioCodec == 256 || audioCodec == 257);
    QCOMPARE(streamIndex, 0);

    // The platform's 316-byte video header opens the player port.
    const int port = LM_GetPort();
    QVERIFY(port > 0);
    // The header spans bytes 76 to 391 of the answer, so it begins with the stream index read
    // above.
    QCOMPARE(LM_OpenStream(port, answer.constData() + 76, 316, LM_STREAM_VIDEO, 40), 0);
    LM_SetDecodeCallBack(port, &onDecoded, nullptr);
    QCOMPARE(LM_Play(port, 0), 0);
    // Published last, once the port is open, has its callback and plays. Packets that arrive
    // earlier are counted but not fed to the player.
    g_decoder.port = port;
    QTRY_VERIFY_WITH_TIMEOUT(g_decoder.decoded.load() >= 10, 20000);
    QCOMPARE(g_decoder.width.load(), 640);

    QCOMPARE(QX_DelWatch(kCam), QX_OK);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->platformStatus().watches, 0, 5000);
    // Cleared before the port is stopped and freed, so later packets skip the player.
    g_decoder.port = 0;
    LM_Stop(port);
    LM_FreePort(port);
    // Nothing of that device comes through once the watch is gone.
    const int after = Recorder::instance().platformVideoCount();
    // That nothing arrives cannot be waited for. The marker is sent after the watch has ended, so
    // once it is here the video count can be compared.
    m_sim.sim->injectPlatformMessage(8202, "marker");
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(8202).isEmpty(), 10000);
    QCOMPARE(Recorder::instance().platformVideoCount(), after);
    QX_SetRealDataCallBack(&Recorder::onPlatformData);

    // A watch the platform refuses answers 8196 with a result and no media.
    QCOMPARE(QX_AddWatch("100200300012", 0, 0, 1), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().platform(QX_PMSG_STREAM_ANSWER).size() == 2, 10000);
    std::memcpy(&result, Recorder::instance().platform(QX_PMSG_STREAM_ANSWER).last().payload.constData() + 32, 4);
    QVERIFY(result < 0);
}

void TestE2ePlatform::requestsAndNotices()
{
    QCOMPARE(login(), QX_OK);
    QCOMPARE(QX_StartSpeak(kCam), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_TALK_OPENED).isEmpty(), 10000);
    const QByteArray talk = Recorder::instance().platform(QX_PMSG_TALK_OPENED).first().payload;
    // Another fixed layout: the device id at offset 0 and the sample rate at 92.
    QCOMPARE(talk.size(), 104);
    QCOMPARE(QByteArray(talk.constData()), QByteArray(kCam));
    int32_t rate;
    std::memcpy(&rate, talk.constData() + 92, 4);
    QCOMPARE(rate, 8000);
    uint8_t audio[320] = {};
    QX_SpeakPacket p{};
    p.length = sizeof audio;
    p.data = audio;
    QCOMPARE(QX_InputSpeakData(kCam, &p), QX_OK);
    QCOMPARE(QX_StopSpeak(kCam, 0), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_TALK_CLOSED).isEmpty(), 10000);

    QCOMPARE(QX_PTZControlEx(kCam, "<xml><cmd>up</cmd></xml>"), QX_OK);
    QCOMPARE(QX_PTZChannelControlEx("100200300015", "<xml><cmd>up</cmd></xml>", 2), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().platform(QX_PMSG_PTZ_ANSWER).size() >= 2, 10000);

    // Has to be in place before the query, as the simulator answers with what it holds at that
    // time.
    m_sim.sim->setComboInfo("cam-1", "<r><flow><tstcard>1</tstcard><remind>3</remind><comboType>0</comboType></flow></r>");
    QCOMPARE(QX_QueryComboInfo("HX1C20A0000011", "4g", ""), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_COMBO_INFO).isEmpty(), 10000);
    const QByteArray combo = Recorder::instance().platform(QX_PMSG_COMBO_INFO).first().payload;
    // The text begins after 296 bytes of header. The size is checked first so that the read below
    // starts inside the payload.
    QVERIFY(combo.size() > 296);
    QVERIFY(QByteArray(combo.constData() + 296).contains("<remind>3</remind>"));

    QCOMPARE(QX_ChannelSystemControl("100200300015", 1020, "", 4), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_CAPABILITY).isEmpty(), 10000);
    QVERIFY(Recorder::instance().platform(QX_PMSG_CAPABILITY).first().payload.contains("SystemConfigString"));

    QCOMPARE(QX_ModifyDeviceName(kCam, "Front gate", 1), QX_OK);
    // An id that is not in the account fails in the call itself, with no message to wait for.
    QVERIFY(QX_ModifyDeviceName("999", "x", 1) < 0);

    // A device going down and up is announced.
    m_sim.sim->restartDevice("cam-1", -1);
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_DEVICE_OFFLINE).isEmpty(), 10000);
    m_sim.sim->bringUp("cam-1");
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_DEVICE_ONLINE).isEmpty(), 10000);
    QCOMPARE(Recorder::instance().platform(QX_PMSG_DEVICE_ONLINE).first().payload, QByteArray(kCam));

    // Null arguments are refused before anything is sent.
    QCOMPARE(QX_AddWatch(nullptr, 0, 0, 1), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_InputSpeakData(kCam, nullptr), QX_ERR_INVALID_ARG);
}

// The payloads are injected in a fixed order, with the one valid 8196 last. Once it has arrived,
// the earlier ones have been dealt with, so a single wait serves all the checks that follow it.
void TestE2ePlatform::badPayloadsAreDropped()
{
    QCOMPARE(login(), QX_OK);
    // Fixed layouts of the wrong size never reach the callback.
    m_sim.sim->injectPlatformMessage(QX_PMSG_STREAM_ANSWER, QByteArray(100, 'x'));
    m_sim.sim->injectPlatformMessage(QX_PMSG_TALK_OPENED, QByteArray(500, 'x'));
    // Texts end at their first NUL; the length says so. A PTZ reply keeps
    // the sender's id after its text's NUL.
    m_sim.sim->injectPlatformMessage(QX_PMSG_DEVICE_LIST, QByteArray("ok\0hidden", 9));
    m_sim.sim->injectPlatformMessage(QX_PMSG_PTZ_ANSWER, QByteArray("ok\0sender\0hidden", 16));
    // An unterminated 8196 id is cut inside its field.
    m_sim.sim->injectPlatformMessage(QX_PMSG_STREAM_ANSWER, QByteArray(448, 'y'));
    QTRY_VERIFY_WITH_TIMEOUT(!Recorder::instance().platform(QX_PMSG_STREAM_ANSWER).isEmpty(), 10000);
    QVERIFY(!Recorder::instance().platform(QX_PMSG_PTZ_ANSWER).isEmpty());
    QCOMPARE(Recorder::instance().platform(QX_PMSG_DEVICE_LIST).first().payload, QByteArray("ok"));
    // Of the 16 bytes sent, 9 remain: "ok", its NUL and "sender". The second NUL ends the id, and
    // "hidden" is cut.
    QCOMPARE(Recorder::instance().platform(QX_PMSG_PTZ_ANSWER).first().payload, QByteArray("ok\0sender", 9));
    QCOMPARE(Recorder::instance().platform(QX_PMSG_TALK_OPENED).size(), 0);
    const auto answers = Recorder::instance().platform(QX_PMSG_STREAM_ANSWER);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.first().payload.size(), 448);
    // The id field has 32 bytes and was filled with 'y' throughout. The last one becomes the NUL,
    // which leaves 31 characters, while the total stays at 448 bytes.
    QCOMPARE(int(qstrlen(answers.first().payload.constData())), 31);
}

void TestE2ePlatform::lostConnection()
{
    QCOMPARE(login(), QX_OK);
    QCOMPARE(QX_RequestDeviceList(""), QX_OK);
    m_sim.sim->dropPlatformConnections();
    // The client hears of the loss once, with its reason.
    QTRY_COMPARE_WITH_TIMEOUT(Recorder::instance().platform(QX_PMSG_PLATFORM_LOST).size(), 1, 10000);
    QVERIFY(!Recorder::instance().platform(QX_PMSG_PLATFORM_LOST).first().payload.isEmpty());
    // Requests after the loss fail at once and do not reconnect by themselves.
    QCOMPARE(QX_RequestDeviceList(""), QX_PERR_SOCKET);
    QCOMPARE(QX_AddWatch(kCam, 0, 0, 1), QX_PERR_SOCKET);
    // A new log-in works, and its own log-out is no loss.
    QCOMPARE(login(), QX_OK);
    QCOMPARE(QX_RequestDeviceList(""), QX_OK);
    QCOMPARE(QX_Logout(), QX_OK);
    QCOMPARE(login(), QX_OK);
    QX_Logout();
    QCOMPARE(Recorder::instance().platform(QX_PMSG_PLATFORM_LOST).size(), 1);
    // Nor when the platform closes the connection on the log-out frame
    // before the log-out has stopped the reader (a busy machine lets the
    // reader see the close first). The reader is joined before QX_Logout
    // returns, so a notice would be counted here.
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(login(), QX_OK);
        QCOMPARE(QX_Logout(), QX_OK);
    }
    QCOMPARE(Recorder::instance().platform(QX_PMSG_PLATFORM_LOST).size(), 1);
}

// A platform that goes silent is lost after the keep-alive time-out.
void TestE2ePlatform::silentPlatformIsLost()
{
    // Set before the log-in, so that the connection is watched with these limits from its start.
    QCOMPARE(QX_SetKeepAlive(100, 600), QX_OK);
    QCOMPARE(login(), QX_OK);
    m_sim.sim->setPlatformStalled(true);
    QTRY_COMPARE_WITH_TIMEOUT(Recorder::instance().platform(QX_PMSG_PLATFORM_LOST).size(), 1, 10000);
    // The platform answers again before the request below is made, which shows that a lost log-in
    // is not revived.
    m_sim.sim->setPlatformStalled(false);
    QCOMPARE(QX_RequestDeviceList(""), QX_PERR_SOCKET);
}

QTEST_GUILESS_MAIN(TestE2ePlatform)
#include "tst_e2e_platform.moc"
