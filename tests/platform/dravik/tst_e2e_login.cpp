// LAN log-in against devsim: accepted and refused log-ins, device events,
// lost connections, restarts, bad frames and the loopback-only policy.
#include "e2e_support.h"
#include "dravik_wire.h"

using namespace e2e;

// Qt Test calls init() and cleanup() around every test function and every data row, so each one
// gets a freshly started simulator. A log-in answers in two steps: the call returns a positive
// handle at once, and the outcome follows as an event for that handle. The tests therefore wait
// for an event before they check state. They provoke faults through m_sim.sim and read what the
// library reported from the Recorder.
class TestE2eLogin : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loginAcceptedRaisesEvent4();
    void refusedLogin_data();
    void refusedLogin();
    void nvrReportsChannelsAfterLogin();
    void injectedEventsReachCallback_data();
    void injectedEventsReachCallback();
    void droppedConnectionThenNewLoginAfterRestart();
    void stalledDeviceIsLostByKeepAlive();
    void badFrameDropsConnection_data();
    void badFrameDropsConnection();
    void unreachableDeviceRaisesEvent2();
    void addressPolicy();
    void logoutEndsEvents();
    void timeSyncReachesDevice();

private:
    Sim m_sim;
};

// A failed check here makes Qt Test skip the test function, so nothing runs against a simulator
// that did not start.
void TestE2eLogin::init()
{
    QString error;
    QVERIFY2(m_sim.start(&error), qPrintable(error));
}

// Runs after a failed test too. A failed QVERIFY returns from the test function at once, so the
// stop cannot sit at the end of each test.
void TestE2eLogin::cleanup()
{
    m_sim.stop();
}

void TestE2eLogin::loginAcceptedRaisesEvent4()
{
    const qint64 h = m_sim.login("cam-1");
    QVERIFY(h > 0);
    QVERIFY(m_sim.waitEvent(h, QX_EV_LOGGED_IN));
    QCOMPARE(Recorder::instance().lastEvent(h, QX_EV_LOGGED_IN).data, QByteArray("HX1C20A0000011"));
    QCOMPARE(QX_Loc_GetLastError(h), QX_OK);
    // The session count belongs to the simulator, so it is polled and not expected to be right at
    // the moment the client's event arrives.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->status("cam-1").sessions, 1, 5000);
    // A second account of the same device logs in on its own connection.
    const qint64 h2 = m_sim.login("cam-2", "viewer", "look-only");
    QVERIFY(m_sim.waitEvent(h2, QX_EV_LOGGED_IN));
    QVERIFY(h2 != h);
}

// There are two ways to be refused: the password is wrong, or the device is told to refuse
// whatever it is given. Both must look the same to the caller.
void TestE2eLogin::refusedLogin_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("deviceRefuses");
    QTest::newRow("wrong password") << QByteArray("wrong") << false;
    QTest::newRow("device refuses") << QByteArray("724063") << true;
}

void TestE2eLogin::refusedLogin()
{
    QFETCH(QByteArray, password);
    QFETCH(bool, deviceRefuses);
    if (deviceRefuses)
        m_sim.sim->setRefuseLogins("cam-2", true, QX_ERR_AUTH);
    const qint64 h = m_sim.login("cam-2", "admin", password.constData());
    // Even a log-in that will be refused gets a valid handle. Zero or negative values are for
    // calls rejected on the spot, as in addressPolicy().
    QVERIFY(h > 0);
    QVERIFY(m_sim.waitEvent(h, QX_EV_AUTH_REFUSED));
    QCOMPARE(QX_Loc_GetLastError(h), QX_ERR_AUTH);
    QVERIFY(!Recorder::instance().hasEvent(h, QX_EV_LOGGED_IN));
    // Calls on a refused log-in fail cleanly.
    QCOMPARE(QX_Loc_DVRSystemControl(h, 1012, 0, "", -1), QX_ERR_NOT_CONNECTED);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->status("cam-2").refusedLogins, 1, 5000);
    // No log line carries the password.
    for (const QByteArray &line : Recorder::instance().logs())
        QVERIFY2(!line.contains("724063") && !line.contains("wrong"), line.constData());
}

void TestE2eLogin::nvrReportsChannelsAfterLogin()
{
    const qint64 h = m_sim.login("nvr-1");
    QVERIFY(m_sim.waitEvent(h, QX_EV_LOGGED_IN));
    QVERIFY(m_sim.waitEvent(h, QX_EV_CHANNEL_COUNT));
    QVERIFY(m_sim.waitEvent(h, QX_EV_CHANNEL_STATES));
    QCOMPARE(Recorder::instance().lastEvent(h, QX_EV_CHANNEL_COUNT).data, QByteArray("8"));
    const QByteArray states = Recorder::instance().lastEvent(h, QX_EV_CHANNEL_STATES).data;
    // The states are text with one character per channel, so the length must agree with the count
    // "8" reported above.
    QCOMPARE(states.size(), 8);
    // Event order: logged in before the channel events.
    const QList<int> codes = Recorder::instance().eventCodes(h);
    // indexOf() gives -1 for a missing code, which would pass this comparison. The waits above
    // rule that out.
    QVERIFY(codes.indexOf(QX_EV_LOGGED_IN) < codes.indexOf(QX_EV_CHANNEL_COUNT));

    // A channel going offline is reported as new states.
    m_sim.sim->setChannelOnline("nvr-1", 3, false);
    // One states event already came with the log-in, so waiting for any such event would succeed
    // at once. The second one is the change.
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().eventCount(h, QX_EV_CHANNEL_STATES) >= 2, 5000);
    // Channels count from 1 and the text from 0, so channel 3 is at index 2.
    QCOMPARE(Recorder::instance().lastEvent(h, QX_EV_CHANNEL_STATES).data.at(2), '0');
}

// "sent" is the payload the device sends, "expected" the bytes the callback must see, and "null"
// whether the callback gets no data at all.
void TestE2eLogin::injectedEventsReachCallback_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("null");
    QByteArray block(QX_NOTICE_BLOCK_SIZE, '\0');
    // A single non-zero byte behind 28 zero bytes. Handled as text, this block would end at offset
    // 0, so the row proves that blocks go by size.
    block[28] = 48;
    QTest::newRow("PTZ answer text") << int(QX_EV_PTZ_ANSWER) << QByteArray("<xml>ok</xml>")
                                     << QByteArray("<xml>ok</xml>") << false;
    QTest::newRow("notice block exact") << int(QX_EV_NOTICE_BLOCK) << block << block << false;
    // A short block is padded, a long one cut: callers copy 168 bytes.
    QTest::newRow("notice block short") << int(QX_EV_NOTICE_BLOCK2) << QByteArray("abc")
                                        << QByteArray("abc") + QByteArray(QX_NOTICE_BLOCK_SIZE - 3, '\0') << false;
    QTest::newRow("notice block long") << int(QX_EV_NOTICE_BLOCK) << QByteArray(400, 'x')
                                       << QByteArray(QX_NOTICE_BLOCK_SIZE, 'x') << false;
    QTest::newRow("no payload") << 9 << QByteArray() << QByteArray() << true;
    // The length 7 is needed (2 + 1 + 4 bytes), because without it QByteArray would stop at the
    // NUL itself and the test would send only "11".
    QTest::newRow("text with NUL") << int(QX_EV_CHANNEL_STATES) << QByteArray("11\0junk", 7) << QByteArray("11")
                                   << false;
}

void TestE2eLogin::injectedEventsReachCallback()
{
    QFETCH(int, code);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, expected);
    QFETCH(bool, null);
    const qint64 h = m_sim.login("cam-1");
    QVERIFY(m_sim.waitEvent(h, QX_EV_LOGGED_IN));
    m_sim.sim->injectEvent("cam-1", code, sent);
    QVERIFY(m_sim.waitEvent(h, code));
    const DeviceEvent e = Recorder::instance().lastEvent(h, code);
    // Compared separately because a null and an empty QByteArray are equal to each other, so the
    // data check below cannot tell them apart.
    QCOMPARE(e.null, null);
    QCOMPARE(e.data, expected);
}

// Three handles go through three fates: connected then lost, never connected, and connected. A
// lost handle is not revived when the device returns; a new log-in gets a new one.
void TestE2eLogin::droppedConnectionThenNewLoginAfterRestart()
{
    const qint64 h = m_sim.login("cam-1");
    QVERIFY(m_sim.waitEvent(h, QX_EV_LOGGED_IN));
    m_sim.sim->dropConnections("cam-1");
    QVERIFY(m_sim.waitEvent(h, QX_EV_DISCONNECTED));
    QCOMPARE(QX_Loc_GetLastError(h), QX_ERR_NOT_CONNECTED);
    QCOMPARE(QX_Loc_DVRSystemControl(h, 1012, 0, "", -1), QX_ERR_NOT_CONNECTED);

    // While the device is down a log-in fails with event 2 ...
    m_sim.sim->restartDevice("cam-1", -1);
    const qint64 h2 = m_sim.login("cam-1");
    QVERIFY(m_sim.waitEvent(h2, QX_EV_CONNECT_FAILED));
    // ... and once it is up again a new log-in succeeds.
    m_sim.sim->bringUp("cam-1");
    const qint64 h3 = m_sim.login("cam-1");
    QVERIFY(m_sim.waitEvent(h3, QX_EV_LOGGED_IN));
    // Lost and failed log-ins keep their handles until they are logged out, so all three log-outs
    // succeed. Only the repeated one finds no handle.
    QCOMPARE(QX_Loc_Logout(h), QX_OK);
    QCOMPARE(QX_Loc_Logout(h2), QX_OK);
    QCOMPARE(QX_Loc_Logout(h3), QX_OK);
    QCOMPARE(QX_Loc_Logout(h3), QX_ERR_INVALID_HANDLE);
}

void TestE2eLogin::stalledDeviceIsLostByKeepAlive()
{
    // Set before the log-in, so that the connection is under these limits from its start.
    QCOMPARE(QX_SetKeepAlive(50, 400), QX_OK);
    const qint64 h = m_sim.login("cam-4");
    QVERIFY(m_sim.waitEvent(h, QX_EV_LOGGED_IN));
    m_sim.sim->setStalled("cam-4", true);
    QVERIFY(m_sim.waitEvent(h, QX_EV_DISCONNECTED));
    QVERIFY(!Recorder::instance().lastEvent(h, QX_EV_DISCONNECTED).data.isEmpty());
}

void TestE2eLogin::badFrameDropsConnection_data()
{
    using namespace dravik::wire;
    QTest::addColumn<QByteArray>("bytes");
    // QByteArray copies the bytes here, so a data row stays valid after the local vectors are
    // gone.
    auto raw = [](const std::vector<uint8_t> &v) { return QByteArray(reinterpret_cast<const char *>(v.data()), int(v.size())); };

    Event ev;
    ev.code = 21;
    ev.data = "x";
    auto oversized = encodeFrame(0, ev);
    // Overwrites the length with FF FF FF 7F, which read as a little-endian 32-bit number is
    // 0x7FFFFFFF or 2147483647. A reader that trusted it would wait for, or allocate, about 2 GB.
    oversized[12] = 0xFF;
    oversized[13] = 0xFF;
    oversized[14] = 0xFF;
    oversized[15] = 0x7F;
    QTest::newRow("oversized length") << raw(oversized);
    QTest::newRow("garbage") << QByteArray("GET / HTTP/1.0\r\n\r\nxxxxxxxxxxxxxxxxxxxxxx");
    auto badVersion = encodeFrame(0, ev);
    badVersion[4] = 9;
    QTest::newRow("unknown version") << raw(badVersion);
    // A valid header whose payload lies about a field length.
    std::vector<uint8_t> payload;
    // The last field announces 1000 bytes and none follow. The frame's own length is right for
    // these 12 bytes, so only the check of the field inside the payload can catch it.
    Writer(payload).i32(21).i32(-1).u32(1000);
    QTest::newRow("field past end") << raw(buildFrame(MsgType::Event, 0, payload));
    QTest::newRow("unexpected type") << raw(encodeFrame(0, StreamReply{}));
}

void TestE2eLogin::badFrameDropsConnection()
{
    QFETCH(QByteArray, bytes);
    const qint64 h = m_sim.login("cam-1");
    QVERIFY(m_sim.waitEvent(h, QX_EV_LOGGED_IN));
    m_sim.sim->sendRaw("cam-1", bytes);
    QVERIFY(m_sim.waitEvent(h, QX_EV_PROTOCOL_ERROR));
    QVERIFY(!Recorder::instance().lastEvent(h, QX_EV_PROTOCOL_ERROR).data.isEmpty());
    // After a bad frame the handle is in the same state as after a dropped connection; only the
    // event tells the two apart.
    QCOMPARE(QX_Loc_GetLastError(h), QX_ERR_NOT_CONNECTED);
    // The library goes on: a new log-in works.
    const qint64 h2 = m_sim.login("cam-1");
    QVERIFY(m_sim.waitEvent(h2, QX_EV_LOGGED_IN));
}

void TestE2eLogin::unreachableDeviceRaisesEvent2()
{
    QCOMPARE(QX_SetRequestTimeout(500), QX_OK);
    // A loopback address nothing listens on.
    const qint64 h = QX_Loc_Login(testAddress("127.0.0.99"), 8091, "admin", "x", 0, "", -1);
    // The address passes the loopback policy, so the call itself succeeds and the failure to
    // connect arrives as an event.
    QVERIFY(h > 0);
    QVERIFY(m_sim.waitEvent(h, QX_EV_CONNECT_FAILED));
    QVERIFY(!Recorder::instance().hasEvent(h, QX_EV_LOGGED_IN));
}

// These errors are return values and not events, because no handle is created. The casts give both
// sides of QCOMPARE the same 64-bit type.
void TestE2eLogin::addressPolicy()
{
    // Refused before any packet leaves: no address outside 127.0.0.0/8.
    QCOMPARE(QX_Loc_Login("192.168.1.10", 8091, "admin", "x", 0, "", -1), int64_t(QX_ERR_ADDRESS_NOT_ALLOWED));
    QCOMPARE(QX_Loc_Login("cam.example.com", 8091, "admin", "x", 0, "", -1), int64_t(QX_ERR_ADDRESS_NOT_ALLOWED));
    QCOMPARE(QX_Login("u", "p", "10.0.0.2", 18080, "", "", ""), QX_ERR_ADDRESS_NOT_ALLOWED);
    QCOMPARE(QX_SetDiscoveryTargets("10.0.0.255:18093"), QX_ERR_ADDRESS_NOT_ALLOWED);
    QCOMPARE(QX_Loc_Login(nullptr, 8091, "admin", "x", 0, "", -1), int64_t(QX_ERR_INVALID_ARG));
    // Port 0 here and 70000 below lie on either side of the valid range 1 to 65535.
    QCOMPARE(QX_Loc_Login("127.0.0.11", 0, "admin", "x", 0, "", -1), int64_t(QX_ERR_INVALID_ARG));
    QCOMPARE(QX_Loc_Login("127.0.0.11", 70000, "admin", "x", 0, "", -1), int64_t(QX_ERR_INVALID_ARG));
    // Names that stay on the machine are fine.
    const auto ep = m_sim.sim->endpoint("cam-1");
    Q_UNUSED(ep);
    // Only acceptance is checked: a positive handle means the name passed the policy, not that
    // anything answers on port 1.
    QVERIFY(QX_Loc_Login("localhost", 1, "admin", "x", 0, "", -1) > 0);
    // Calls on handles that never existed.
    QCOMPARE(QX_Loc_DVRSystemControl(0, 1012, 0, "", -1), QX_ERR_INVALID_HANDLE);
    QCOMPARE(QX_Loc_DVRSystemControl(123456, 1012, 0, "", -1), QX_ERR_INVALID_HANDLE);
    QCOMPARE(QX_Loc_StopRealPlay(-5), QX_ERR_INVALID_HANDLE);
}

void TestE2eLogin::logoutEndsEvents()
{
    const qint64 h = m_sim.login("nvr-1");
    // The channel states arrive after the log-in event, so waiting for them keeps late log-in
    // events out of the count taken below.
    QVERIFY(m_sim.waitEvent(h, QX_EV_CHANNEL_STATES));
    QCOMPARE(QX_Loc_Logout(h), QX_OK);
    const int before = Recorder::instance().eventCodes(h).size();
    // Waits until the device has seen the log-out, so the event injected next has no session left
    // to go to.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->status("nvr-1").sessions, 0, 5000);
    m_sim.sim->injectEvent("nvr-1", QX_EV_CHANNEL_STATES, "00000000");
    m_sim.sim->dropConnections("nvr-1");
    // Nothing more for the handle: neither the event nor a lost event. The
    // status query runs on the simulator's thread after both were handled.
    QCOMPARE(m_sim.sim->status("nvr-1").sessions, 0);
    QCOMPARE(Recorder::instance().eventCodes(h).size(), before);
}

void TestE2eLogin::timeSyncReachesDevice()
{
    const qint64 h = m_sim.login("cam-1");
    QCOMPARE(QX_Loc_SetTimeSync(h, 1, 60, 1), QX_OK);  // stored until the log-in is up
    QVERIFY(m_sim.waitEvent(h, QX_EV_LOGGED_IN));
    // Two syncs are required, so a single one sent when the log-in comes up is not enough.
    QTRY_VERIFY_WITH_TIMEOUT(m_sim.sim->status("cam-1").timeSyncs >= 2, 10000);
    QCOMPARE(QX_Loc_SetTimeSync(h, 1, -1, 1), QX_ERR_INVALID_ARG);
}

// Runs on a QCoreApplication, so the test needs no display. The .moc include that follows is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestE2eLogin)
#include "tst_e2e_login.moc"
