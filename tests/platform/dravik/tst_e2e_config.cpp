// Configuration over the log-in connection: gets and system controls answer
// through the message callback, sets answer at once (and through the
// callback too) and reach the device verbatim; PTZ and talk requests and their events.
#include "e2e_support.h"

using namespace e2e;

// Faults and prepared answers set by one test must not reach the next, so the simulator is started
// and stopped around every test function and every data row. The Recorder is a single instance
// that all tests ask, by log-in handle.
class TestE2eConfig : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void asyncAnswers_data();
    void asyncAnswers();
    void answerCarriesDeviceResult();
    void setIsRecordedVerbatim();
    void setOnStalledDeviceTimesOut();
    void setsReturnAndAcknowledge_data();
    void setsReturnAndAcknowledge();
    void rebootAndRestoreAnswerAtOnce();
    void ptzReplyArrivesAsEvent21();
    void talkOpensSendsAndCloses();
    void badArguments();

private:
    Sim m_sim;
};

// A failure here keeps the test function from running, so the tests can take a started simulator
// for granted.
void TestE2eConfig::init()
{
    QString error;
    QVERIFY2(m_sim.start(&error), qPrintable(error));
}

// Runs after failed tests too, where a QVERIFY has left the function early. The tests therefore
// need no clean-up of their own for the simulator.
void TestE2eConfig::cleanup()
{
    m_sim.stop();
}

// The call column picks the branch of the switch in asyncAnswers. The expected bytes are looked
// for anywhere in the answer text, so a row names just a telling part of the document.
void TestE2eConfig::asyncAnswers_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("call");  // 0 system control, 1 get, 2 config ex, 3 hardware
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("camera version 1012") << "cam-1" << 0 << 1012 << QByteArray("KernelVersion=\"V3.10.14\"");
    QTest::newRow("camera serial 1019") << "cam-1" << 0 << 1019 << QByteArray("HX1C20A0000011");
    QTest::newRow("camera type 1030") << "cam-3" << 0 << 1030 << QByteArray("Feature");
    QTest::newRow("capabilities 1020") << "cam-1" << 0 << 1020 << QByteArray("stream_on_hrx");
    QTest::newRow("function codes 1700") << "cam-1" << 0 << 1700 << QByteArray("1,2,5,7");
    QTest::newRow("nvr serial 3000") << "nvr-1" << 0 << 3000 << QByteArray("HXN8A0000000015");
    QTest::newRow("nvr channel list 3803") << "nvr-1" << 1 << 3803 << QByteArray("<");
    QTest::newRow("network 300") << "cam-2" << 1 << 300 << testAddress(QByteArray("IPAddress=\"127.0.0.12\""));
    QTest::newRow("hardware reset 1206") << "cam-1" << 3 << 1206 << QByteArray();
}

// Two results are kept apart here. The return value says that the request went out, and the answer
// of the device comes later through the message callback, where the Recorder keeps it by handle
// and command.
void TestE2eConfig::asyncAnswers()
{
    QFETCH(QString, device);
    QFETCH(int, call);
    QFETCH(int, command);
    QFETCH(QByteArray, expected);
    const qint64 h = m_sim.loggedIn(device);
    QVERIFY(h > 0);
    int rc = 0;
    // Starts at a value the call would not leave by chance. A get has nothing to deliver when it
    // returns, so it must set the output length to 0.
    int32_t out = 77;
    switch (call) {
    case 0: rc = QX_Loc_DVRSystemControl(h, command, 0, "", -1); break;
    case 1: rc = QX_Loc_GetDVRConfig(h, command, 0, nullptr, 0, &out, -1); QCOMPARE(out, 0); break;
    case 2: rc = QX_Loc_DVRConfigEx(h, command, 0, nullptr, 0); break;
    default: rc = QX_Loc_HardwareConfig(h, command, 0, ""); break;
    }
    QCOMPARE(rc, QX_OK);
    // Waits with the event loop running and goes on as soon as the answer is there. The ten
    // seconds are just the limit for a failure.
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().hasAnswer(h, command), 10000);
    const Answer a = Recorder::instance().answersFor(h, command).first();
    QCOMPARE(QX_ANSWER_RESULT(a.code), 0);
    // Holds because the result is 0: the packed code is then the bare command number, as
    // answerCode in the codec tests shows.
    QCOMPARE(a.code, command);
    QVERIFY2(a.text.contains(expected), a.text.constData());
}

void TestE2eConfig::answerCarriesDeviceResult()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    // The answer is prepared before the request is sent, otherwise the device could reply with its
    // default first.
    m_sim.sim->setAnswer("cam-1", 1206, -1, "", 1);
    // Returns QX_OK although the device will refuse with -1. The refusal appears in the code of
    // the answer, not in this return value.
    QCOMPARE(QX_Loc_HardwareConfig(h, 1206, 0, ""), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().hasAnswer(h, 1206), 10000);
    const int32_t code = Recorder::instance().answersFor(h, 1206).first().code;
    QCOMPARE(code, int32_t(QX_ANSWER_CODE(-1, 1206)));
    QCOMPARE(QX_ANSWER_RESULT(code), -1);

    // A malformed document is handed on as it came; the library does not parse it.
    m_sim.sim->setAnswer("cam-1", 1012, 0, "<RESPONSE_PARAM broken", 1);
    QCOMPARE(QX_Loc_DVRSystemControl(h, 1012, 0, "", -1), QX_OK);
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().hasAnswer(h, 1012), 10000);
    QCOMPARE(Recorder::instance().answersFor(h, 1012).first().text, QByteArray("<RESPONSE_PARAM broken"));
}

// The document has an entity and a trailing line break on purpose. Parsing it and writing it
// again, or trimming it, would change those bytes and fail the comparison.
void TestE2eConfig::setIsRecordedVerbatim()
{
    const qint64 h = m_sim.loggedIn("cam-2");
    QVERIFY(h > 0);
    // Drops what the device has recorded so far, so that the emptiness check below speaks about
    // this set and not about earlier traffic.
    m_sim.sim->clearReceived("cam-2");
    const QByteArray doc = "<REQUEST_PARAM ChannelName=\"Yard &amp; gate\" Enable=\"1\" />\r\n";
    QCOMPARE(QX_Loc_SetDVRConfig(h, 1003, 0, doc.constData(), doc.size(), -1), QX_OK);
    // The set has been answered when the call returns, so it is recorded.
    const auto received = m_sim.sim->received("cam-2");
    QVERIFY(!received.isEmpty());
    QCOMPARE(received.last().text, doc);
    QCOMPARE(received.last().code, 1003);
    QCOMPARE(int(received.last().kind), int(devsim::CommandKind::Set));

    // The length argument bounds the text.
    const QByteArray longer = "<A B=\"1\"/>NOT-SENT";
    // The first 10 bytes are exactly the element, and the text after it must not reach the device.
    // The last argument is the channel, which the device records as 2.
    QCOMPARE(QX_Loc_SetDVRConfig(h, 1003, 0, longer.constData(), 10, 2), QX_OK);
    QCOMPARE(m_sim.sim->received("cam-2").last().text, longer.left(10));
    QCOMPARE(m_sim.sim->received("cam-2").last().channel, 2);

    // A device refusal is the call's result.
    m_sim.sim->setAnswer("cam-2", 1003, -2, "", 1);
    QCOMPARE(QX_Loc_SetDVRConfig(h, 1003, 0, doc.constData(), doc.size(), -1), -2);
}

// A set waits for the device, so a silent one would hold the caller. The request timeout has to
// end that wait.
void TestE2eConfig::setOnStalledDeviceTimesOut()
{
    // Set before the log-in, so it is already in force when the connection is made.
    QCOMPARE(QX_SetRequestTimeout(300), QX_OK);
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    // Stalled only once the log-in is done. That way the set is what runs out of time, not the
    // log-in.
    m_sim.sim->setStalled("cam-1", true);
    QElapsedTimer t;
    t.start();
    QCOMPARE(QX_Loc_SetDVRConfig(h, 1003, 0, "<a/>", 4, -1), QX_ERR_TIMEOUT);
    // A wide margin over the timeout of 300, so a slow machine does not fail the test, while a
    // call that ignores the setting would.
    QVERIFY(t.elapsed() < 5000);
}

// In the set rows the call returns the device's result. In the two get rows the device answers -6
// and -7 and the call still returns 0, so the command number, and not the function called, decides
// whether it waits.
void TestE2eConfig::setsReturnAndAcknowledge_data()
{
    QTest::addColumn<int>("call");  // 0 set, 1 config ex, 2 hardware
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("deviceResult");
    QTest::addColumn<int>("callResult");
    QTest::newRow("set accepted") << 0 << 1003 << 0 << 0;
    QTest::newRow("set refused") << 0 << 1003 << -3 << -3;
    QTest::newRow("IoT light set 1521") << 1 << 1521 << -4 << -4;
    QTest::newRow("humanoid alarm set 1523") << 1 << 1523 << 0 << 0;
    QTest::newRow("hardware set 1200") << 2 << 1200 << -5 << -5;
    // Gets of the same calls still return once sent; the result comes later.
    QTest::newRow("IoT light get 1520") << 1 << 1520 << -6 << 0;
    QTest::newRow("hardware get 1201") << 2 << 1201 << -7 << 0;
}

// Follows one device result along both ways out: the return value, which carries it for sets, and
// the message callback, which carries it for sets and gets alike.
void TestE2eConfig::setsReturnAndAcknowledge()
{
    QFETCH(int, call);
    QFETCH(int, command);
    QFETCH(int, deviceResult);
    QFETCH(int, callResult);
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    const QByteArray doc = "<REQUEST_PARAM Enable=\"1\"/>";
    m_sim.sim->setAnswer("cam-1", command, deviceResult, "<RESPONSE_PARAM Ack=\"1\"/>", 1);
    int rc = 0;
    switch (call) {
    case 0: rc = QX_Loc_SetDVRConfig(h, command, 0, doc.constData(), doc.size(), -1); break;
    case 1: rc = QX_Loc_DVRConfigEx(h, command, 0, doc.constData(), -1); break;
    default: rc = QX_Loc_HardwareConfig(h, command, 0, doc.constData()); break;
    }
    QCOMPARE(rc, callResult);
    // Every answer, a set's too, reaches the message callback with the
    // device's result and text.
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().hasAnswer(h, command), 10000);
    const Answer a = Recorder::instance().answersFor(h, command).first();
    // For the row with command 1520 the call returned 0, yet the code must hold -6. A caller of a
    // get learns of a refusal here and nowhere else.
    QCOMPARE(a.code, int32_t(QX_ANSWER_CODE(deviceResult, command)));
    QCOMPARE(a.text, QByteArray("<RESPONSE_PARAM Ack=\"1\"/>"));
}

// Both calls need a live log-in and the reboot ends it, so the restore has to come first.
void TestE2eConfig::rebootAndRestoreAnswerAtOnce()
{
    const qint64 h = m_sim.loggedIn("cam-4");
    QVERIFY(h > 0);
    QCOMPARE(QX_Loc_RestoreDefault(h), QX_OK);
    QCOMPARE(QX_Loc_RebootDevice(h), QX_OK);
    // The rebooting device drops the log-in; the library reports it lost.
    QVERIFY(m_sim.waitEvent(h, QX_EV_DISCONNECTED, 15000));
}

// The return value covers the sending alone. The device's reply comes as an event on the same
// handle, for the XML form as well as for the two numeric calls.
void TestE2eConfig::ptzReplyArrivesAsEvent21()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    const char *text = "<xml><cmd>up</cmd>\n<speed>7</speed></xml>";
    QCOMPARE(QX_Loc_PTZControlEx(h, text), QX_OK);
    QVERIFY(m_sim.waitEvent(h, QX_EV_PTZ_ANSWER));
    QVERIFY(!Recorder::instance().lastEvent(h, QX_EV_PTZ_ANSWER).data.isEmpty());
    QCOMPARE(QX_Loc_PTZControl(h, 1, 5), QX_OK);
    QCOMPARE(QX_Loc_PTZControlAux(h, 2, 1), QX_OK);
    // Three PTZ calls were made and their replies share one event code, so waiting for the code
    // again would be satisfied by the first reply. The count shows that the later ones came too.
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().eventCount(h, QX_EV_PTZ_ANSWER) >= 3, 10000);
}

// Opening has its own event, and the test waits for it before it sends sound. The event's data
// describes the audio format as text that ends in a comma.
void TestE2eConfig::talkOpensSendsAndCloses()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    QCOMPARE(QX_Loc_StartSpeak(h, 0), QX_OK);
    QVERIFY(m_sim.waitEvent(h, QX_EV_TALK_OPENED));
    const QByteArray format = Recorder::instance().lastEvent(h, QX_EV_TALK_OPENED).data;
    QVERIFY2(format.startsWith("audiotype") && format.contains("samplerate") && format.endsWith(','),
             format.constData());

    uint8_t audio[1024];
    std::memset(audio, 0xD5, sizeof audio);
    // Four packets of 1024 bytes, with times of 0, 1000, 2000 and 3000 and both sequence fields
    // counting along. The device must end up with 4096 bytes.
    for (int i = 0; i < 4; ++i) {
        QX_SpeakPacket p{};
        p.length = sizeof audio;
        p.timeMs = uint32_t(1000 * i);
        p.sequence = uint16_t(i);
        p.sequence2 = i;
        p.data = audio;
        QCOMPARE(QX_Loc_InputSpeakData(h, &p), QX_OK);
    }
    // The sending calls may return before the device has the bytes, so its counter is polled.
    // Stopping the talk comes after that, so it cannot cut off the last packet.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sim->status("cam-1").talkBytes, qint64(4 * sizeof audio), 10000);

    QCOMPARE(QX_Loc_StopSpeak(h, 0), QX_OK);
    QVERIFY(m_sim.waitEvent(h, QX_EV_TALK_CLOSED));
}

// A valid handle is used throughout, so the refusals come from the other arguments. The calls must
// answer with an error code and not touch the null pointers.
void TestE2eConfig::badArguments()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    QX_SpeakPacket p{};
    p.length = 100;
    p.data = nullptr;
    QCOMPARE(QX_Loc_InputSpeakData(h, &p), QX_ERR_INVALID_ARG);
    p.length = -1;
    QCOMPARE(QX_Loc_InputSpeakData(h, &p), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_Loc_InputSpeakData(h, nullptr), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_Loc_SetDVRConfig(h, 1003, 0, nullptr, 0, -1), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_Loc_SetDVRConfig(h, 1003, 0, "x", -1, -1), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_Loc_PTZControlEx(h, nullptr), QX_ERR_INVALID_ARG);
    // Declared calls of later versions answer clearly.
    QCOMPARE(QX_Loc_ReplayByTime(h, 0, "2026-01-01", 0x17CD, -1), QX_ERR_INVALID_ARG);
    // This call returns a 64-bit handle and no error code, so failure is 0, in line with the h > 0
    // checks used for log-ins.
    QCOMPARE(QX_Loc_OpenRecordFile("/nonexistent", nullptr, nullptr), int64_t(0));
    QCOMPARE(QX_Loc_UpgradeFirmware(h, "/x.bin"), QX_ERR_INVALID_ARG);  // no such file
}

// Creates an application object without a GUI. The waiting macros and the simulator's connections
// need an event loop, which the codec tests do without.
QTEST_GUILESS_MAIN(TestE2eConfig)
#include "tst_e2e_config.moc"
