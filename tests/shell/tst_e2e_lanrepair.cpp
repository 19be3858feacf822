// One-click add against the simulator's LAN search: the search walks the
// local interfaces behind the count-down, the devices found are imported
// with the configured device password, devices in another segment and
// devices sharing an address are offered for re-addressing as the user
// answers, and the devices are added, stored and logged in.
#include "clientsession.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"

using namespace clientsession;
using namespace loginfixture;

namespace {

const char kPassword[] = "lan-secret";
const char kDiscovery[] = "127.0.63.1";
constexpr quint16 kDiscoveryPort = 18193;

// cam-1 and cam-2 share 127.0.63.11 (cam-2 listens on another port),
// cam-4 is in 127.0.64.0/24, the NVR in the computer's 127.0.63.0/24.
devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    keepDevices(s, {{QStringLiteral("cam-1"), QStringLiteral("127.0.63.11")},
                    {QStringLiteral("cam-2"), QStringLiteral("127.0.63.11")},
                    {QStringLiteral("cam-4"), QStringLiteral("127.0.64.14")},
                    {QStringLiteral("nvr-1"), QStringLiteral("127.0.63.15")}});
    for (devsim::DeviceSpec &d : s.devices) {
        if (d.id == QLatin1String("cam-2"))
            d.port = 8092;
        if (d.id == QLatin1String("nvr-1"))
            d.channels = d.channels.mid(0, 2);
        d.netmask = QStringLiteral("255.255.255.0");
        for (devsim::Account &a : d.accounts)
            if (a.user == QLatin1String("admin"))
                a.password = QString::fromLatin1(kPassword);
    }
    s.platform.enabled = false;
    s.discovery.address = QString::fromLatin1(kDiscovery);
    s.discovery.port = kDiscoveryPort;
    return s;
}

struct Offer
{
    QString title;
    QList<QByteArray> addresses;
};

} // namespace

class TestE2eLanRepair : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void oneClickAdd_data();
    void oneClickAdd();
    void closingTheCountDownImportsNothing();

private:
    QTemporaryDir m_dir;
    QList<Offer> m_offers;
    QStringList m_searchedInterfaces;
};

void TestE2eLanRepair::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir, {{QStringLiteral("Settings/defaultDevicePassword"), QString::fromLatin1(kPassword)}});
    QVERIFY(startSimulator(scenario()));
    QCOMPARE(QX_SetDiscoveryTargets(QStringLiteral("%1:%2").arg(kDiscovery).arg(kDiscoveryPort).toLatin1().constData()),
             0);
    MainWindow::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) {
        list = {NetAdapterInfo{"127.0.63.1", "255.255.255.0", QString(), "test0"},
                NetAdapterInfo{"127.0.65.1", "255.255.255.0", QString(), "test1"}};
    });
    MainWindow::setReaddressRunner([this](QWidget *, const QString &title, const QList<LanSearchEntry> &work,
                                          DRV_DEV_INFO *records, int count) {
        Offer offer{title, {}};
        for (const LanSearchEntry &e : work) {
            QVERIFY(e.index >= 0 && e.index < count);
            offer.addresses << QByteArray(records[e.index].devId);
        }
        m_offers << offer;
    });
}

void TestE2eLanRepair::cleanupTestCase()
{
    MainWindow::setLocalNetProvider({});
    MainWindow::setReaddressRunner({});
    MainWindow::setCountDownRunner({});
    QNvrWebMessageBox::clearTestResponder();
    m_sim.reset();
}

void TestE2eLanRepair::init()
{
    // The log-in pass after the log-in finds no device and runs the repair;
    // its count-down is closed at once here.
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    startLocalClient(false);
    m_offers.clear();
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2eLanRepair::cleanup()
{
    stopClient();
}

void TestE2eLanRepair::oneClickAdd_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<QList<QByteArray>>>("offered");
    // Yes: the device in another segment and the one in conflict are offered
    // once, in the first dialog; no conflict dialog follows.
    QTest::newRow("yes") << 1 << QStringList{"modify different network segment devices"}
                         << QList<QList<QByteArray>>{{"127.0.64.14", "127.0.63.11"}};
    // No: only the conflict is offered; all devices are still added.
    QTest::newRow("no") << 0 << QStringList{"modify conflict ip devices"}
                        << QList<QList<QByteArray>>{{"127.0.63.11"}};
}

void TestE2eLanRepair::oneClickAdd()
{
    QFETCH(int, answer);
    QFETCH(QStringList, titles);
    QFETCH(QList<QList<QByteArray>>, offered);
    QNvrWebMessageBox::setTestResponder([answer](const QString &) { return answer; });
    // The count-down ends once the search has heard every device.
    MainWindow::setCountDownRunner([](QWidget *) {
        if (!QTest::qWaitFor([] { return QX_GetSearchDeviceCount() >= 4; }, kWait))
            qWarning("the search heard fewer than 4 devices");
        return 1;
    });
    m_window->switchPage(1);
    QCoreApplication::sendEvent(m_window.get(), std::make_unique<PavolenEvent>(PE_LanAddressRepair, nullptr).get());

    QCOMPARE(m_window->currentPage(), 0);
    QCOMPARE(QNvrWebMessageBox::testQuestions(),
             QStringList{"There are different network segment, modify these device's IP?"});
    QStringList shownTitles;
    QList<QList<QByteArray>> shownAddresses;
    for (const Offer &o : qAsConst(m_offers)) {
        shownTitles << o.title;
        shownAddresses << o.addresses;
    }
    QCOMPARE(shownTitles, titles);
    QCOMPARE(shownAddresses, offered);

    // Added with the configured password, stored, logged in.
    for (const char *address : {"127.0.63.11", "127.0.64.14", "127.0.63.15"}) {
        DRV_DEV_INFO *r = record(QString::fromLatin1(address));
        QVERIFY2(r, address);
        QCOMPARE(QByteArray(r->password), QByteArray(kPassword));
        QVERIFY(r->dbId > 0);
        QTRY_COMPARE_WITH_TIMEOUT(r->online, 1, kWait);
    }
    QCOMPARE(record("127.0.63.15")->kind, int32_t(DeviceKindNvr));
    QCOMPARE(record("127.0.63.15")->devicePort, 555);
    QVERIFY(!m_window->liveView().treeEnabled());
    // The tree comes back after the default group was opened; with four
    // devices the patrol ends up stopped.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->liveView().treeEnabled(), kWait);
    QVERIFY(!m_window->manyDevices());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->liveView().isPatrolRunning(), kWait);
}

void TestE2eLanRepair::closingTheCountDownImportsNothing()
{
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    int count = -1;
    QVERIFY(!m_window->repairLanAddresses(&count));
    QCOMPARE(count, 0);
    QCOMPARE(g_sdkCore->registry()->deviceCount(), 0);
    QVERIFY(m_offers.isEmpty());
    QVERIFY(m_window->liveView().treeEnabled());
}

QTEST_MAIN(TestE2eLanRepair)
#include "tst_e2e_lanrepair.moc"
