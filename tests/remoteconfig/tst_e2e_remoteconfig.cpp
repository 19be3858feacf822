// The configuration helper and the answer store against simulated cameras:
// requests reach the device through the real device library, answers come
// back as posted event 1010 through the SDK core and go into the store the
// way the main window's answer handler hands them on.
#include "answercases.h"
#include "logcapture.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include "devsimlogin.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kWaitMs = 20000;

const QString kCam1 = QStringLiteral("cam-1");
const QString kCam2 = QStringLiteral("cam-2");

// Stands in for the main window: every device answer (event 1010) goes to
// the store with the answer's command and the sender's log-in handle.
class AnswerRouter : public devsimlogin::LoginWatcher
{
public:
    RemoteConfigStore *store = nullptr;
    std::vector<std::unique_ptr<DeviceResponseMsg>> answers;
    std::vector<int> storeResults;

    const DeviceResponseMsg *answer(int64_t handle, int command) const
    {
        for (const auto &a : answers) {
            if (a->handle == handle && a->command() == command)
                return a.get();
        }
        return nullptr;
    }
    int count(int64_t handle, int command) const
    {
        int n = 0;
        for (const auto &a : answers)
            n += a->handle == handle && a->command() == command;
        return n;
    }

protected:
    void handle(PavolenEvent *e) override
    {
        if (e->eventType() == PE_DeviceResponse) {
            std::unique_ptr<DeviceResponseMsg> message = e->takePayload<DeviceResponseMsg>();
            storeResults.push_back(store->parseResponse(message->text, message->command(), message->handle));
            answers.push_back(std::move(message));
        }
    }
};

} // namespace

class TestE2eRemoteConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void refusedHandlesSendNothing();
    void nullRequestAndSystemControl();
    void networkAnswerReachesStore();
    void lanSetChangesNextGetAndIsAcknowledged();
    void refusedSetReturnsAndAcknowledgesItsResult();
    void setsChangeNextGet_data();
    void setsChangeNextGet();
    void twoCamerasDoNotMix();
    void cameraAnswersReachStore_data();
    void cameraAnswersReachStore();
    void parabolaAsksByAlgorithm();
    void cameraSetsChangeNextGet_data();
    void cameraSetsChangeNextGet();
    void twoCamerasRecordAndEncoding();

private:
    int64_t login(const QString &id);
    // Sends a get by the call its family uses (Call) and waits until its
    // answer is in the store.
    enum Call { Config, ConfigEx, Hardware };
    bool requestAndWait(Call call, int64_t handle, int command, const QByteArray &text = QByteArray());
    // Sends a get and waits until its answer is in the store.
    bool getAndWait(int64_t handle, int command);

    std::unique_ptr<devsim::Simulator> m_sim;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<AnswerRouter> m_router;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<RemoteConfigStore> m_store;
    std::vector<std::unique_ptr<DRV_DEV_INFO>> m_records;
};

void TestE2eRemoteConfig::initTestCase()
{
    QString error;
    m_sim = devsimlogin::startSimulator(&error);
    QVERIFY2(m_sim, qPrintable(error));
}

void TestE2eRemoteConfig::cleanupTestCase()
{
    m_sim.reset();
}

void TestE2eRemoteConfig::init()
{
    // Every test starts from the fixtures: a restart reloads the documents.
    m_sim->stop();
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_store = std::make_unique<RemoteConfigStore>();
    m_owner = std::make_unique<QObject>();
    m_router = std::make_unique<AnswerRouter>();
    m_router->store = m_store.get();
    SdkCore::setEventReceiver(m_router.get());
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(0), 0);
}

void TestE2eRemoteConfig::cleanup()
{
    for (const auto &record : m_records)
        m_core->logout(record.get());
    m_core->uninit();
    m_core.reset();
    m_records.clear();
    SdkCore::setEventReceiver(nullptr);
    m_router.reset();
    m_owner.reset();
    m_store.reset();
}

int64_t TestE2eRemoteConfig::login(const QString &id)
{
    m_records.push_back(devsimlogin::newRecord(*m_sim, id, DeviceKindIpc));
    DRV_DEV_INFO *record = m_records.back().get();
    return devsimlogin::login(*m_core, record, *m_router, kWaitMs) ? record->loginHandle : -1;
}

bool TestE2eRemoteConfig::getAndWait(int64_t handle, int command)
{
    const int before = m_router->count(handle, command);
    if (RemoteConfigHelper::instance().getQXLocDVRConfig(handle, unsigned(command), nullptr, -1) != 0)
        return false;
    return QTest::qWaitFor([&] { return m_router->count(handle, command) > before; }, kWaitMs);
}

bool TestE2eRemoteConfig::requestAndWait(Call call, int64_t handle, int command, const QByteArray &text)
{
    const int before = m_router->count(handle, command);
    const char *t = text.isNull() ? nullptr : text.constData();
    int64_t rc = 0;
    switch (call) {
    case Config: rc = RemoteConfigHelper::instance().getQXLocDVRConfig(handle, unsigned(command), t, -1); break;
    case ConfigEx: rc = QX_Loc_DVRConfigEx(handle, command, 0, t, -1); break;
    case Hardware: rc = QX_Loc_HardwareConfig(handle, command, 0, t); break;
    }
    if (rc < 0)
        return false;
    return QTest::qWaitFor([&] { return m_router->count(handle, command) > before; }, kWaitMs);
}

void TestE2eRemoteConfig::refusedHandlesSendNothing()
{
    const int64_t handle = login(kCam1);
    QVERIFY(handle > 0);
    m_sim->clearReceived(kCam1);
    RemoteConfigHelper &helper = RemoteConfigHelper::instance();
    const QByteArray setText = "<LANConfig MacAddress=\"m\" Gateway=\"g\" Password=\"dummy-set-secret\"/>";
    {
        LogCapture log;
        LogCapture::clear();
        QCOMPARE(helper.getQXLocDVRConfig(-1, 305, "<REQUEST_PARAM/>", -1), int64_t(-1));
        QCOMPARE(helper.setQXLocDVRConfig(-1, 325, setText.constData(), -1), int64_t(-1));
        QCOMPARE(helper.getNetDVRSystemControl(-7, 1026, 0, "dummy-sysctl-secret", -1), -1);
        QCOMPARE(LogCapture::lines(), QStringList({QStringLiteral("qvd getQXLocDVRConfig failed (cmd = 305)"),
                                                   QStringLiteral("qvd setQXLocDVRConfig failed (cmd = 325)"),
                                                   QStringLiteral("qvd getNetDVRSystemControl failed (cmd = 1026)")}));
        // An accepted set logs nothing either.
        QCOMPARE(helper.setQXLocDVRConfig(handle, 325, setText.constData(), -1), int64_t(0));
        QCOMPARE(LogCapture::lines().size(), 3);
        QCOMPARE(LogCapture::containing(QStringLiteral("secret")), QStringList());
    }
    // The device saw only the accepted set.
    const QList<devsim::ReceivedText> received = m_sim->received(kCam1);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().code, 325);
    QCOMPARE(received.first().text, setText);
}

void TestE2eRemoteConfig::nullRequestAndSystemControl()
{
    const int64_t handle = login(kCam1);
    QVERIFY(handle > 0);
    m_sim->clearReceived(kCam1);
    RemoteConfigHelper &helper = RemoteConfigHelper::instance();
    QCOMPARE(helper.getQXLocDVRConfig(handle, 305, nullptr, 1), int64_t(0));
    QTRY_VERIFY_WITH_TIMEOUT(m_router->answer(handle, 305), kWaitMs);
    const QList<devsim::ReceivedText> received = m_sim->received(kCam1);
    QCOMPARE(received.size(), 1);
    QCOMPARE(int(received.first().kind), int(devsim::CommandKind::Get));
    QCOMPARE(received.first().code, 305);
    QCOMPARE(received.first().channel, 1);
    QCOMPARE(received.first().text, QByteArray());

    // Handle 0 is not the helper's to refuse: the library answers it.
    LogCapture log;
    LogCapture::clear();
    QCOMPARE(helper.getNetDVRSystemControl(0, 1026, 0, nullptr, -1),
             QX_Loc_DVRSystemControl(0, 1026, 0, nullptr, -1));
    QVERIFY(helper.getNetDVRSystemControl(0, 1026, 0, nullptr, -1) != -1);
    QCOMPARE(LogCapture::lines(), QStringList());

    // A system control with data answers like a get.
    QCOMPARE(helper.getNetDVRSystemControl(handle, 1026, 0, nullptr, -1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_router->answer(handle, 1026), kWaitMs);
    QCOMPARE(m_store->m_IPAddress_lanc, std::string(testAddress("127.0.0.11")));
    QVERIFY(m_store->m_Present_rp_cloud);
    QCOMPARE(m_store->m_ID_rp_cloud, std::string("100200300011"));
}

void TestE2eRemoteConfig::networkAnswerReachesStore()
{
    const int64_t handle = login(kCam1);
    QVERIFY(handle > 0);
    QVERIFY(getAndWait(handle, 300));
    QCOMPARE(m_router->storeResults.back(), 0);
    QCOMPARE(m_store->m_IPAddress_lanc, std::string(testAddress("127.0.0.11")));
    QCOMPARE(m_store->m_MacAddress_lanc, std::string("00:1A:2B:00:00:11"));
    QCOMPARE(m_store->m_Version_wific, std::string("1"));
    QCOMPARE(m_store->m_EncryptType_wific_we, std::string("0"));
    QCOMPARE(m_store->m_Domain_ddnsc, std::string("camera.pavolen.test"));
    QCOMPARE(m_store->m_Password_pptpc, std::string("dummy-pptp-secret"));
    QCOMPARE(m_store->m_SyncTime_p2pc, std::string("1"));
    QCOMPARE(m_store->groupOwner(RemoteConfigStore::GroupLan), handle);
}

void TestE2eRemoteConfig::lanSetChangesNextGetAndIsAcknowledged()
{
    const int64_t handle = login(kCam2);
    QVERIFY(handle > 0);
    QVERIFY(getAndWait(handle, 305));
    QCOMPARE(m_store->m_DNS1_lanc, std::string("127.0.0.1"));

    const QByteArray set = "<LANConfig MacAddress=\"00:1A:2B:00:00:12\" DHCP=\"0\" IPAddress=\"127.0.0.12\" "
                           "Netmask=\"255.0.0.0\" Gateway=\"127.0.0.1\" DNS1=\"127.0.0.53\" DNS2=\"127.0.0.54\" "
                           "MTU=\"1400\" AllNetConnectEnable=\"0\"/>";
    QCOMPARE(RemoteConfigHelper::instance().setQXLocDVRConfig(handle, 325, set.constData(), -1), int64_t(0));
    QTRY_VERIFY_WITH_TIMEOUT(m_router->answer(handle, 325), kWaitMs);
    QCOMPARE(m_router->answer(handle, 325)->code, 325);   // result 0 in the high byte
    QCOMPARE(m_router->storeResults.back(), -1);          // an acknowledgement is no stored answer

    QVERIFY(getAndWait(handle, 305));
    QCOMPARE(m_store->m_DNS1_lanc, std::string("127.0.0.53"));
    QCOMPARE(m_store->m_MTU_lanc, std::string("1400"));
}

void TestE2eRemoteConfig::refusedSetReturnsAndAcknowledgesItsResult()
{
    const int64_t handle = login(kCam2);
    QVERIFY(handle > 0);
    m_sim->setAnswer(kCam2, 325, -2, "", 1);
    const QByteArray set = "<LANConfig MacAddress=\"m\" Gateway=\"g\" DNS1=\"127.0.0.99\"/>";
    QCOMPARE(RemoteConfigHelper::instance().setQXLocDVRConfig(handle, 325, set.constData(), -1), int64_t(-2));
    QTRY_VERIFY_WITH_TIMEOUT(m_router->answer(handle, 325), kWaitMs);
    const DeviceResponseMsg *ack = m_router->answer(handle, 325);
    QCOMPARE(ack->result(), -2);
    QCOMPARE(ack->command(), 325);
    // The refused values never reached the device's state.
    QVERIFY(getAndWait(handle, 305));
    QCOMPARE(m_store->m_DNS1_lanc, std::string("127.0.0.1"));
}

void TestE2eRemoteConfig::setsChangeNextGet_data()
{
    QTest::addColumn<int>("setCommand");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("getCommand");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    QTest::newRow("326 Wi-Fi") << 326
                               << QByteArray("<WIFIConfig ESSID=\"new-net\"><WirelessEncrypt Enable=\"0\"/></WIFIConfig>")
                               << 306 << "ESSID" << "new-net";
    QTest::newRow("331 DDNS") << 331 << QByteArray("<DDNSConfig Domain=\"new.pavolen.test\"/>") << 311 << "Domain"
                              << "new.pavolen.test";
    QTest::newRow("314 PPTP") << 314 << QByteArray("<PPTPConfig Server=\"127.0.0.3\"/>") << 314 << "Server"
                              << "127.0.0.3";
    QTest::newRow("335 P2P") << 335 << QByteArray("<P2PConfig Enable=\"0\" Passwd=\"dummy-new-secret\"/>") << 315
                             << "Passwd" << "dummy-new-secret";
    QTest::newRow("336 GB28181") << 336 << QByteArray("<GB28181 Enable=\"1\" ServerIP=\"127.0.0.4\"/>") << 316
                                 << "ServerIP" << "127.0.0.4";
    QTest::newRow("620 media stream")
        << 620 << QByteArray("<MediaStreamConfig><StreamAccess RTPPacketSize=\"1200\"/></MediaStreamConfig>") << 600
        << "RTPPacketSize" << "1200";
    QTest::newRow("670 platform")
        << 670 << QByteArray("<PlatformConfig><HarluxConfig Server=\"127.0.0.5\"/></PlatformConfig>") << 650
        << "Server" << "127.0.0.5";
}

void TestE2eRemoteConfig::setsChangeNextGet()
{
    QFETCH(int, setCommand);
    QFETCH(QByteArray, text);
    QFETCH(int, getCommand);
    QFETCH(QString, member);
    QFETCH(QString, value);
    const int64_t handle = login(kCam1);
    QVERIFY(handle > 0);
    const auto current = [&]() -> QString {
        const RemoteConfigStore &s = *m_store;
        const std::map<QString, QString> members = {
            {"ESSID", QString::fromStdString(s.m_ESSID_wific)},
            {"Domain", QString::fromStdString(s.m_Domain_ddnsc)},
            {"Server", QString::fromStdString(getCommand == 314 ? s.m_Server_pptpc : s.m_Server_pc_hc)},
            {"Passwd", QString::fromStdString(s.m_PasswdConfirm_p2pc)},
            {"ServerIP", s.m_ServerIP_gb28181},
            {"RTPPacketSize", QString::fromStdString(s.m_RTPPacketSize_msc_sa)},
        };
        return members.at(member);
    };
    QVERIFY(getAndWait(handle, getCommand));
    QCOMPARE(m_router->storeResults.back(), 0);
    QVERIFY(current() != value);

    // The set's acknowledgement comes first (for PPTP under the get's code).
    const int acks = m_router->count(handle, setCommand);
    QCOMPARE(RemoteConfigHelper::instance().setQXLocDVRConfig(handle, unsigned(setCommand), text.constData(), -1),
             int64_t(0));
    QTRY_VERIFY_WITH_TIMEOUT(m_router->count(handle, setCommand) > acks, kWaitMs);
    QVERIFY(getAndWait(handle, getCommand));
    QCOMPARE(m_router->storeResults.back(), 0);
    QCOMPARE(current(), value);
}

void TestE2eRemoteConfig::twoCamerasDoNotMix()
{
    const int64_t a = login(kCam1);
    const int64_t b = login(kCam2);
    QVERIFY(a > 0 && b > 0);
    m_sim->setAnswer(kCam1, 300, 0,
                     "<NetworkConfig><WIFIConfig Version=\"1\" ESSID=\"net-a\"><WirelessEncrypt Enable=\"1\" "
                     "EncryptType=\"1\"><WEPEncrypt KeyIndex=\"1\" KeyValue=\"dummy-wep-secret\"/></WirelessEncrypt>"
                     "</WIFIConfig></NetworkConfig>");
    m_sim->setAnswer(kCam1, 1031, 0, "<RESPONSE_PARAM><VideoCap CapList=\"a\" CapListV2=\"a2\"/></RESPONSE_PARAM>");
    m_sim->setAnswer(kCam2, 1031, 0, "<RESPONSE_PARAM><VideoCap CapList=\"b\"/></RESPONSE_PARAM>");

    QVERIFY(getAndWait(a, 300));
    QCOMPARE(m_store->m_KeyValue_wific_we_wepe, std::string("dummy-wep-secret"));
    // B's Wi-Fi answer (WPA only, from its fixture) leaves no WEP key of A's.
    QVERIFY(getAndWait(b, 306));
    QCOMPARE(m_store->m_KeyValue_wific_we_wepe, std::string());
    QCOMPARE(m_store->m_KeyIndex_wific_we_wepe, std::string());
    QCOMPARE(m_store->m_KeyValue_wific_we_wpae, std::string("dummy-wpa-secret"));
    QCOMPARE(m_store->m_ESSID_wific, std::string("pavolen-test"));

    RemoteConfigHelper &helper = RemoteConfigHelper::instance();
    QCOMPARE(helper.getNetDVRSystemControl(a, 1031, 0, nullptr, -1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_router->answer(a, 1031), kWaitMs);
    QVERIFY(m_store->m_HasCapListV2_rp_vcap);
    QCOMPARE(helper.getNetDVRSystemControl(b, 1031, 0, nullptr, -1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_router->answer(b, 1031), kWaitMs);
    QVERIFY(!m_store->m_HasCapListV2_rp_vcap);
    QCOMPARE(m_store->m_CapListV2_rp_vcap, std::string());
    QCOMPARE(m_store->m_CapList_rp_vcap, std::string("b"));
}

void TestE2eRemoteConfig::cameraAnswersReachStore_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QStringList>("expected");   // member=value, as the camera's documents hold them
    QTest::newRow("500") << int(Config) << 500 << QByteArray()
                         << QStringList{"mc_ec1.Resolution=1920x1080", "mask_s.Area4Height=144",
                                        "titleo.Title=4761746520d6d0", "aplay.Volume=70"};
    QTest::newRow("501") << int(Config) << 501 << QByteArray()
                         << QStringList{"vc.Brightness=50", "ve_ec2.FrameRate=15", "ve_aec.H265plus=1",
                                        "vamc_dl.WeightCoefficient=70"};
    QTest::newRow("700") << int(Config) << 700 << QByteArray()
                         << QStringList{"rc.StoragePolicy=1", "rc_sr.EnableTimeList=1;00:00:00;12:00:00|1;13:00:00;23:59:59",
                                        "rc_lc.TotalTakeTime=5"};
    QTest::newRow("800") << int(Config) << 800 << QByteArray()
                         << QStringList{"ac_ia_ac.TriggerType=HIGH-LOW", "ac_mda.BlockCount=1441814",
                                        "ac_mda_ptz.PositionIndex=5"};
    QTest::newRow("1300") << int(Config) << 1300 << QByteArray() << QStringList{"lightc.LightModeRange=0,1,2"};
    QTest::newRow("1402") << int(Config) << 1402 << QByteArray()
                          << QStringList{"sc_rd.DetectionSens=50", "sc_cbd.MaxCoordinateCapability=4"};
    QTest::newRow("1404") << int(Config) << 1404 << QByteArray() << QStringList{"va.StrongLightSupprSensRange=1,5"};
    QTest::newRow("1407") << int(Config) << 1407 << QByteArray() << QStringList{"hfr.DefDetectionSens=50"};
    QTest::newRow("1412") << int(Config) << 1412 << QByteArray()
                          << QStringList{"sc_vr.DetectionSens=60", "sc_vsapt.AlarmEndTime3=23:59:59"};
    QTest::newRow("1417") << int(Config) << 1417 << QByteArray() << QStringList{"sc_hfd.AudioAlarmFileSize=2048"};
    QTest::newRow("1429") << int(Config) << 1429 << QByteArray("<config algorithmId=\"HA\"/>")
                          << QStringList{"c_hap.MaxCoordinateCapability=8", "c_hap.LineCoordinates=0,0;9,9"};
    QTest::newRow("1520 extended") << int(ConfigEx) << 1520 << QByteArray()
                                   << QStringList{"iot.IotTimingEnd=06:00:00", "iot.DefIotLightOnSensitivity=3"};
    QTest::newRow("1522 extended") << int(ConfigEx) << 1522 << QByteArray()
                                   << QStringList{"hac_la.duration=30", "hac_ta.AlarmStartTime1=10:00:00"};
    QTest::newRow("1201 hardware") << int(Hardware) << 1201 << QByteArray()
                                   << QStringList{"hardwarec.SupportLightMode=0,1,2", "hardwarec.HWVersion=HW-2.1"};
}

void TestE2eRemoteConfig::cameraAnswersReachStore()
{
    QFETCH(int, call);
    QFETCH(int, command);
    QFETCH(QByteArray, request);
    QFETCH(QStringList, expected);
    const int64_t handle = login(kCam1);
    QVERIFY(handle > 0);
    QVERIFY(requestAndWait(Call(call), handle, command, request));
    QCOMPARE(m_router->answer(handle, command)->result(), 0);
    QCOMPARE(m_router->storeResults.back(), 0);
    const answercases::Snapshot s = answercases::snapshot(*m_store);
    for (const QString &e : expected) {
        const int eq = e.indexOf(QLatin1Char('='));
        QCOMPARE(s.value(e.left(eq)), e.mid(eq + 1));
    }
}

void TestE2eRemoteConfig::parabolaAsksByAlgorithm()
{
    // Without the algorithm's id the camera refuses; the store keeps nothing.
    const int64_t handle = login(kCam1);
    QVERIFY(handle > 0);
    QVERIFY(requestAndWait(Config, handle, 1429));
    QVERIFY(m_router->answer(handle, 1429)->result() < 0);
    QCOMPARE(m_router->storeResults.back(), -1);
    QCOMPARE(m_store->m_MaxCoordinateCapability_c_hap, 0);
}

void TestE2eRemoteConfig::cameraSetsChangeNextGet_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("setCommand");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("getCommand");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QStringList>("expected");   // member=value after the set and the get
    QTest::newRow("826 input alarm, motion detection unchanged")
        << int(Config) << 826
        << QByteArray("<AlarmConfig><InputAlarm><AlarmChannel PortIndex=\"1\" ChannelType=\"0\" "
                      "TriggerType=\"LOW-HIGH\" Enable=\"0\"><EnableTimeList><Workday Day=\"3\"><TimeSpan "
                      "StartTime=\"09:00:00\" EndTime=\"10:00:00\"/></Workday></EnableTimeList></AlarmChannel>"
                      "</InputAlarm></AlarmConfig>")
        << 800 << QByteArray()
        << QStringList{"ac_ia_ac.TriggerType=LOW-HIGH", "ac_ia_ac.EnableTimeList=3;09:00:00;10:00:00",
                       "ac_mda.NightStartTime=19:00:00",
                       "ac_mda.EnableTimeList=0;00:00:00;12:00:00", "ac_mda_ptz.WalkCount=2"};
    QTest::newRow("822 motion detection, input alarm unchanged")
        << int(Config) << 822
        << QByteArray("<AlarmConfig><MotionDetectAlarm Enable=\"0\" Sensitivity=\"9\"><EnableTimeList>"
                      "</EnableTimeList></MotionDetectAlarm></AlarmConfig>")
        << 800 << QByteArray()
        << QStringList{"ac_mda.Sensitivity=9", "ac_mda.NightStartTime=", "ac_mda.EnableTimeList=",
                       "ac_ia_ac.TriggerType=HIGH-LOW"};
    QTest::newRow("523 video encode into 500 and 501")
        << int(Config) << 523
        << QByteArray("<Video><Encode><EncodeConfig Stream=\"2\" BitRate=\"256\"/></Encode></Video>") << 501
        << QByteArray() << QStringList{"ve_ec2.BitRate=256", "ve_ec2.Resolution=640x360", "ve_ec1.BitRate=4096"};
    QTest::newRow("523 video encode, seen by 500")
        << int(Config) << 523
        << QByteArray("<Video><Encode><EncodeConfig Stream=\"2\" BitRate=\"256\"/></Encode></Video>") << 500
        << QByteArray() << QStringList{"mc_ec2.BitRate=256", "mc_ec1.BitRate=4096"};
    QTest::newRow("529 privacy mask")
        << int(Config) << 529 << QByteArray("<MediaConfig><Video><Mask><SubStream Area1PosX=\"7\"/></Mask></Video></MediaConfig>")
        << 500 << QByteArray() << QStringList{"mask_s.Area1PosX=7", "mask_s.Area1PosY=102"};
    QTest::newRow("720 replaces the record configuration")
        << int(Config) << 720
        << QByteArray("<RecordConfig><Common LocalEnable=\"0\" StorageSequence=\"1\"/></RecordConfig>") << 700
        << QByteArray() << QStringList{"rc.LocalEnable=0", "rc.StoragePolicy=", "rc_sr.FileFormat=mp4"};
    QTest::newRow("1301 light") << int(Config) << 1301 << QByteArray("<LightConfig LightMode=\"0\" LightVal=\"20\"/>")
                                << 1300 << QByteArray() << QStringList{"lightc.LightVal=20", "lightc.LightCtrl=2"};
    QTest::newRow("1403 region")
        << int(Config) << 1403 << QByteArray("<SmartConfig><CrossBoundaryDetection Enable=\"1\"/></SmartConfig>")
        << 1402 << QByteArray() << QStringList{"sc_cbd.Enable=1", "sc_cbd.AlarmTime=5", "sc_rd.Enable=1"};
    QTest::newRow("1405 vehicle analysis") << int(Config) << 1405 << QByteArray("<VehicleAnalysis AlarmTime=\"3\"/>")
                                           << 1404 << QByteArray() << QStringList{"va.AlarmTime=3", "va.Enable=1"};
    QTest::newRow("1408 face") << int(Config) << 1408 << QByteArray("<HumanFaceRecognition Enable=\"0\"/>") << 1407
                               << QByteArray() << QStringList{"hfr.Enable=0", "hfr.DefDetectionSens=50"};
    QTest::newRow("1413 vehicle shape")
        << int(Config) << 1413
        << QByteArray("<SmartConfig><VehicleShapeAlarmPushTime OfflinePush=\"0\"/></SmartConfig>") << 1412
        << QByteArray() << QStringList{"sc_vsapt.OfflinePush=0", "sc_vsapt.ScheduleMode=2"};
    QTest::newRow("1416 human form") << int(Config) << 1416 << QByteArray("<HumanFormDetection DetectionSens=\"11\"/>")
                                     << 1417 << QByteArray() << QStringList{"sc_hfd.DetectionSens=11", "sc_hfd.Enable=1"};
    QTest::newRow("1430 parabola")
        << int(Config) << 1430
        << QByteArray("<config algorithmId=\"HA\"><highAltitudeParabolic DetectionSens=\"2\"/></config>") << 1429
        << QByteArray("<config algorithmId=\"HA\"/>") << QStringList{"c_hap.DetectionSens=2", "c_hap.Enable=1"};
    QTest::newRow("1521 IoT light") << int(ConfigEx) << 1521
                                    << QByteArray("<IotLightControl IotLightMode=\"0\" IotTimingStart=\"20:00:00\"/>")
                                    << 1520 << QByteArray()
                                    << QStringList{"iot.IotLightMode=0", "iot.IotTimingStart=20:00:00",
                                                   "iot.DefIotLightMode=1"};
    QTest::newRow("1523 humanoid alarm")
        << int(ConfigEx) << 1523
        << QByteArray("<HumanAlarmConfig><TrackAlarm Enable=\"0\" AlarmStartTime=\"07:30:00\"/></HumanAlarmConfig>")
        << 1522 << QByteArray()
        << QStringList{"hac_ta.Enable=0", "hac_ta.AlarmStartTime=07:30:00", "hac_ta.AlarmStartTime1=10:00:00",
                       "hac_ha.OfflinePush=1"};
    QTest::newRow("1200 hardware") << int(Hardware) << 1200 << QByteArray("<HardwareConfig AudioInputType=\"0\"/>")
                                   << 1201 << QByteArray()
                                   << QStringList{"hardwarec.AudioInputType=0", "hardwarec.HWVersion=HW-2.1"};
}

void TestE2eRemoteConfig::cameraSetsChangeNextGet()
{
    QFETCH(int, call);
    QFETCH(int, setCommand);
    QFETCH(QByteArray, text);
    QFETCH(int, getCommand);
    QFETCH(QByteArray, request);
    QFETCH(QStringList, expected);
    const int64_t handle = login(kCam2);
    QVERIFY(handle > 0);
    const Call getCall = call == Config ? Config : Call(call);
    QVERIFY(requestAndWait(getCall, handle, getCommand, request));
    QCOMPARE(m_router->storeResults.back(), 0);

    // Sets return the device's result once it has answered.
    int rc = -1;
    switch (call) {
    case Config: rc = int(RemoteConfigHelper::instance().setQXLocDVRConfig(handle, unsigned(setCommand), text, -1)); break;
    case ConfigEx: rc = QX_Loc_DVRConfigEx(handle, setCommand, 0, text.constData(), -1); break;
    case Hardware: rc = QX_Loc_HardwareConfig(handle, setCommand, 0, text.constData()); break;
    }
    QCOMPARE(rc, 0);
    QVERIFY(requestAndWait(getCall, handle, getCommand, request));
    QCOMPARE(m_router->storeResults.back(), 0);
    const answercases::Snapshot s = answercases::snapshot(*m_store);
    for (const QString &e : expected) {
        const int eq = e.indexOf(QLatin1Char('='));
        QCOMPARE(s.value(e.left(eq)), e.mid(eq + 1));
    }
}

void TestE2eRemoteConfig::twoCamerasRecordAndEncoding()
{
    const int64_t a = login(kCam1);
    const int64_t b = login(kCam2);
    QVERIFY(a > 0 && b > 0);
    m_sim->setAnswer(kCam2, 700, 0, "<RecordConfig><Common LocalEnable=\"0\" StorageSequence=\"1\"/></RecordConfig>");
    m_sim->setAnswer(kCam2, 500, 0, "<MediaConfig><Video><JpegConfig Quality=\"10\"/></Video></MediaConfig>");

    // A's record configuration has all eight elements; B's only Common.
    QVERIFY(requestAndWait(Config, a, 700));
    QCOMPARE(m_store->m_FileFormat_rc_lr, std::string("mp4"));
    QVERIFY(requestAndWait(Config, b, 700));
    QCOMPARE(m_store->m_LocalEnable_rc, std::string("0"));
    const answercases::Snapshot s = answercases::snapshot(*m_store);
    for (auto it = s.constBegin(); it != s.constEnd(); ++it) {
        if (it.key().startsWith(QLatin1String("rc_")))
            QVERIFY2(it.value().isEmpty() || it.value() == QLatin1String("0"), qPrintable(it.key()));
    }

    // A's H.265+ switch is not B's.
    QVERIFY(requestAndWait(Config, a, 501));
    QCOMPARE(m_store->m_H265plus_ve_aec, std::string("1"));
    QVERIFY(requestAndWait(Config, b, 500));
    QCOMPARE(m_store->m_Quality_jpegc, 10);
    QCOMPARE(m_store->m_H265plus_ve_aec, std::string());
    QCOMPARE(m_store->m_H265subplus_ve_aec, std::string());
}

QTEST_MAIN(TestE2eRemoteConfig)
#include "tst_e2e_remoteconfig.moc"
