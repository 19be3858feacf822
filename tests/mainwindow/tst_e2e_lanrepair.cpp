// One-click add against the simulator's LAN search: the search walks the
// local interfaces behind the count-down, the devices found are imported
// with the configured device password, devices in another segment and
// devices sharing an address are offered for re-addressing as the user
// answers, and the devices are added, stored and logged in. Devices the
// client already holds keep what the operator gave them, and no found device
// is moved onto the address of a listed device that is switched off.
#include "cautomodifyipdlg.h"
#include "cdevicemanagement.h"
#include "clientsession.h"
#include "devicemanagewidget.h"
#include "deviceseams.h"
#include "netutils.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "recentplaycodec.h"

#include <fakeicmpprober.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

using namespace clientsession;
using namespace loginfixture;

namespace {

const char kPassword[] = "lan-secret";
const char kOperatorPassword[] = "op-secret";
const QByteArray kDiscovery = testAddress("127.0.63.1");
constexpr quint16 kDiscoveryPort = 18193;

// cam-1 and cam-2 share 127.0.63.11 (cam-2 listens on another port),
// cam-4 is in 127.0.64.0/24, the NVR in the computer's 127.0.63.0/24.
devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    keepDevices(s, {{QStringLiteral("cam-1"), testAddress(QStringLiteral("127.0.63.11"))},
                    {QStringLiteral("cam-2"), testAddress(QStringLiteral("127.0.63.11"))},
                    {QStringLiteral("cam-4"), testAddress(QStringLiteral("127.0.64.14"))},
                    {QStringLiteral("nvr-1"), testAddress(QStringLiteral("127.0.63.15"))}});
    for (devsim::DeviceSpec &d : s.devices) {
        if (d.id == QLatin1String("cam-2"))
            d.port = 8092;
        if (d.id == QLatin1String("nvr-1"))
            d.channels = d.channels.mid(0, 2);
        d.netmask = QStringLiteral("255.255.255.0");
        for (devsim::Account &a : d.accounts)
            if (a.user == QLatin1String("admin"))
                a.password = QString::fromLatin1(kPassword);
        if (d.id == QLatin1String("cam-4"))
            d.accounts << devsim::Account{QStringLiteral("operator"), QString::fromLatin1(kOperatorPassword)};
    }
    s.platform.enabled = false;
    s.discovery.address = QString::fromLatin1(kDiscovery);
    s.discovery.port = kDiscoveryPort;
    return relocateToTestNet(s);
}

// The computer's networks as the searches see them.
void testNets(std::vector<NetAdapterInfo> &list)
{
    list = {NetAdapterInfo{testAddress("127.0.63.1"), "255.255.255.0", QString(), "test0"},
            NetAdapterInfo{testAddress("127.0.65.1"), "255.255.255.0", QString(), "test1"}};
}

// A stored device row as the client keeps it: no serial id until the device
// told it.
DeviceDbRow storedRow(int kind, const char *address, const char *name, const char *user, const char *password,
                      int playCode, const QByteArray &playText)
{
    DeviceDbRow row{};
    row.kind = kind;
    setFieldText(row.devId, address);
    setFieldText(row.name, name);
    setFieldText(row.groupName, "Yard");
    setFieldText(row.userName, user);
    setFieldText(row.password, password);
    row.recentPlayCode = playCode;
    setFieldText(row.recentPlayText, playText);
    row.devicePort = kind == DeviceKindNvr ? 555 : 8091;
    row.videoPort = 554;
    row.channelType = kind == DeviceKindNvr ? 0 : 1;
    return row;
}

// The stored row of `address` as the database file holds it now.
std::unique_ptr<DRV_DEV_INFO> storedDevice(const char *address)
{
    DeviceRegistry registry;
    registry.setSession("admin", 0);
    registry.loadDevices();
    DRV_DEV_INFO *r = nullptr;
    registry.findDevice(QString::fromLatin1(address), &r);
    auto copy = std::make_unique<DRV_DEV_INFO>();
    if (r)
        copy->copyFieldsFrom(*r);
    return copy;
}

// The added-device table's name of `address`; empty when it has no row.
QString tableName(MainWindow *window, const QString &address)
{
    const QStandardItemModel *added = window->deviceManagement()->widget()->addedModel();
    for (int r = 0; r < added->rowCount(); ++r)
        if (added->item(r, 1)->text() == address)
            return added->item(r, 0)->text();
    return QString();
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
    void conflictRepairOnAWideNetworkEnds();
    void oneClickAddKeepsKnownDevices();
    void addingNeverTakesAListedAddress();
    void searchWithOnlyLoopbackSaysWhy();
    void refusedLanAddressSaysWhy();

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
    QCOMPARE(QX_SetDiscoveryTargets(QStringLiteral("%1:%2").arg(QLatin1String(kDiscovery)).arg(kDiscoveryPort).toLatin1().constData()),
             0);
    MainWindow::setLocalNetProvider(&testNets);
}

void TestE2eLanRepair::cleanupTestCase()
{
    MainWindow::setLocalNetProvider({});
    MainWindow::setReaddressRunner({});
    MainWindow::setCountDownRunner({});
    DeviceSeams::setLocalNetProvider({});
    DeviceSeams::setPacePercent(100);
    QNvrWebMessageBox::clearTestResponder();
    m_sim.reset();
}

void TestE2eLanRepair::init()
{
    // The log-in pass after the log-in finds no device and runs the repair;
    // its count-down is closed at once here.
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    // The re-addressing dialogs record what they were offered.
    MainWindow::setReaddressRunner([this](QWidget *, const QString &title, const QList<LanSearchEntry> &work,
                                          DRV_DEV_INFO *records, int count) {
        Offer offer{title, {}};
        for (const LanSearchEntry &e : work) {
            QVERIFY(e.index >= 0 && e.index < count);
            offer.addresses << QByteArray(records[e.index].devId);
        }
        m_offers << offer;
    });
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
                         << QList<QList<QByteArray>>{{testAddress("127.0.64.14"), testAddress("127.0.63.11")}};
    // No: only the conflict is offered; all devices are still added.
    QTest::newRow("no") << 0 << QStringList{"modify conflict ip devices"}
                        << QList<QList<QByteArray>>{{testAddress("127.0.63.11")}};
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
    QCOMPARE(QNvrWebMessageBox::testQuestionButtons(), (QStringList{"Yes", "No"}));
    QStringList shownTitles;
    QList<QList<QByteArray>> shownAddresses;
    for (const Offer &o : qAsConst(m_offers)) {
        shownTitles << o.title;
        shownAddresses << o.addresses;
    }
    QCOMPARE(shownTitles, titles);
    QCOMPARE(shownAddresses, offered);

    // Added with the configured password, stored, logged in.
    for (const char *address : {testAddress("127.0.63.11"), testAddress("127.0.64.14"), testAddress("127.0.63.15")}) {
        DRV_DEV_INFO *r = record(QString::fromLatin1(address));
        QVERIFY2(r, address);
        QCOMPARE(QByteArray(r->password), QByteArray(kPassword));
        QVERIFY(r->dbId > 0);
        QTRY_COMPARE_WITH_TIMEOUT(r->online, 1, kWait);
    }
    QCOMPARE(record(testAddress("127.0.63.15"))->kind, int32_t(DeviceKindNvr));
    QCOMPARE(record(testAddress("127.0.63.15"))->devicePort, 555);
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

// The conflict dialog itself, on a computer whose network has the netmask
// 255.0.0.0 and where every address answers: its search ends at its budget
// with a word, Cancel ends the dialog, and the devices are still added.
void TestE2eLanRepair::conflictRepairOnAWideNetworkEnds()
{
    MainWindow::setReaddressRunner({});
    DeviceSeams::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) {
        list = {NetAdapterInfo{testAddress("127.0.63.1"), "255.0.0.0", QString(), "test0"}};
    });
    DeviceSeams::setPacePercent(5);
    FakeIcmpProber answering(0);
    setIcmpProber(&answering);
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 0; }); // no to the segment question
    MainWindow::setCountDownRunner([](QWidget *) {
        if (!QTest::qWaitFor([] { return QX_GetSearchDeviceCount() >= 4; }, kWait))
            qWarning("the search heard fewer than 4 devices");
        return 1;
    });
    QString title, said;
    Steps steps;
    steps.step = [&] {
        auto *dialog = qobject_cast<CAutoModifyIPDlg *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->m_lblModifyInfo->text().startsWith(QLatin1String("No free address was found.")))
            return false;
        title = dialog->m_titleLb->text();
        said = dialog->m_lblModifyInfo->text();
        dialog->m_btnCancel->click();
        return true;
    };
    steps.start();
    QCoreApplication::sendEvent(m_window.get(), std::make_unique<PavolenEvent>(PE_LanAddressRepair, nullptr).get());
    setIcmpProber(nullptr);
    DeviceSeams::setLocalNetProvider({});
    DeviceSeams::setPacePercent(100);
    QVERIFY(steps.done);
    QCOMPARE(title, QStringLiteral("modify conflict ip devices"));
    QVERIFY2(said.startsWith(QLatin1String("No free address was found. The search stopped after 1024 addresses and ")),
             qPrintable(said));
    QCOMPARE(answering.probed().size(), 1024);
    QVERIFY(m_sim->modifyRequests().isEmpty());
    // The repair went on: the devices are in the list at their addresses.
    QVERIFY(record(testAddress("127.0.63.11")));
    QVERIFY(record(testAddress("127.0.63.15")));
}

void TestE2eLanRepair::oneClickAddKeepsKnownDevices()
{
    // The camera in the other segment and the NVR are in the list already,
    // with their own name, group, log-in and recently played layout.
    stopClient();
    deleteStoredDevices();
    const QByteArray nvrLayout = RecentPlayCodec::appendChannelEntry(QByteArray(), 1, 1, 0);
    DeviceDbRow rows[] = {
        storedRow(DeviceKindIpc, testAddress("127.0.64.14"), "Hall", "operator", kOperatorPassword,
                  RecentPlayCodec::singleCode(0, 0), "4"),
        storedRow(DeviceKindNvr, testAddress("127.0.63.15"), "Recorder", "admin", kPassword, 4, nvrLayout),
    };
    QCOMPARE(cms_db_saveDevices("admin", rows, 2, 0), 0);
    startLocalClient(true);
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(testAddress("127.0.64.14")) && isOnline(testAddress("127.0.63.15")),
                              qPrintable(stateOf(testAddress("127.0.64.14")) + '\n' + stateOf(testAddress("127.0.63.15"))),
                              kWait);
    const int camRow = record(testAddress("127.0.64.14"))->dbId;

    QNvrWebMessageBox::setTestResponder([](const QString &) { return 0; });
    MainWindow::setCountDownRunner([](QWidget *) {
        if (!QTest::qWaitFor([] { return QX_GetSearchDeviceCount() >= 4; }, kWait))
            qWarning("the search heard fewer than 4 devices");
        return 1;
    });
    QCoreApplication::sendEvent(m_window.get(), std::make_unique<PavolenEvent>(PE_LanAddressRepair, nullptr).get());
    QVERIFY(record(testAddress("127.0.63.11"))); // the device not known before is added

    // In memory, in the database file and on the device page alike.
    const std::unique_ptr<DRV_DEV_INFO> storedCam = storedDevice(testAddress("127.0.64.14"));
    for (const DRV_DEV_INFO *cam : {record(testAddress("127.0.64.14")), storedCam.get()}) {
        QCOMPARE(QByteArray(cam->name), QByteArray("Hall"));
        QCOMPARE(QByteArray(cam->groupName), QByteArray("Yard"));
        QCOMPARE(QByteArray(cam->userName), QByteArray("operator"));
        QCOMPARE(QByteArray(cam->password), QByteArray(kOperatorPassword));
        QCOMPARE(cam->recentPlayCode, RecentPlayCodec::singleCode(0, 0));
        QCOMPARE(QByteArray(cam->recentPlayText), QByteArray("4"));
        QCOMPARE(cam->dbId, camRow);
    }
    const std::unique_ptr<DRV_DEV_INFO> storedNvr = storedDevice(testAddress("127.0.63.15"));
    for (const DRV_DEV_INFO *nvr : {record(testAddress("127.0.63.15")), storedNvr.get()}) {
        QCOMPARE(QByteArray(nvr->name), QByteArray("Recorder"));
        QCOMPARE(QByteArray(nvr->groupName), QByteArray("Yard"));
        QCOMPARE(nvr->recentPlayCode, 4);
        QCOMPARE(QByteArray(nvr->recentPlayText), nvrLayout);
    }
    QCOMPARE(tableName(m_window.get(), testAddress("127.0.64.14")), QStringLiteral("Hall"));
    QCOMPARE(tableName(m_window.get(), testAddress("127.0.63.15")), QStringLiteral("Recorder"));
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(testAddress("127.0.64.14")), qPrintable(stateOf(testAddress("127.0.64.14"))), kWait); // still logged in as the operator
    deleteStoredDevices();
}

void TestE2eLanRepair::addingNeverTakesAListedAddress()
{
    // A listed camera that is switched off holds 127.0.63.254, the one
    // address no probe answers.
    stopClient();
    deleteStoredDevices();
    DeviceDbRow row = storedRow(DeviceKindIpc, testAddress("127.0.63.254"), "Storeroom", "admin", kPassword, 0, QByteArray());
    setFieldText(row.serialId, "HX1C20A0000099");
    QCOMPARE(cms_db_saveDevices("admin", &row, 1, 0), 0);
    FakeIcmpProber prober(0);
    prober.setResult(testIpv4(0x7F003FFE), 1);
    setIcmpProber(&prober);
    DeviceSeams::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) {
        list = {NetAdapterInfo{testAddress("127.0.63.1"), "255.255.255.0", QString(), "test0"}};
    });
    DeviceSeams::setPacePercent(5);
    startLocalClient(true);

    // The device page's search finds the two cameras that share
    // 127.0.63.11; the free-address collector has found 127.0.63.254.
    m_window->switchPage(1);
    DeviceManageWidget *page = m_window->deviceManagement()->widget();
    page->m_SearchDevBtn->click();
    QStandardItemModel *search = page->searchModel();
    auto rowsAt = [search](const QString &address) {
        QList<int> rows;
        for (int r = 0; r < search->rowCount(); ++r)
            if (search->item(r, 0)->text() == address)
                rows << r;
        return rows;
    };
    QTRY_COMPARE_WITH_TIMEOUT(rowsAt(testAddress(QStringLiteral("127.0.63.11"))).size(), 2, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!page->freeAddressPool().isEmpty(), kWait);
    page->addSearchedDevices(rowsAt(testAddress(QStringLiteral("127.0.63.11"))));
    page->m_SearchDevBtn->click();
    QThreadPool::globalInstance()->waitForDone();
    setIcmpProber(nullptr);

    // The camera that would have to move stays where it is and is not added;
    // the listed camera keeps its address, its row and its name.
    for (const devsim::ModifyRequest &asked : m_sim->modifyRequests())
        QVERIFY2(asked.ip != testAddress(QLatin1String("127.0.63.254")), qPrintable(asked.deviceId));
    const std::unique_ptr<DRV_DEV_INFO> stored = storedDevice(testAddress("127.0.63.254"));
    QCOMPARE(QByteArray(stored->name), QByteArray("Storeroom"));
    QCOMPARE(QByteArray(stored->serialId), QByteArray("HX1C20A0000099"));
    QCOMPARE(QByteArray(record(testAddress("127.0.63.254"))->serialId), QByteArray("HX1C20A0000099"));
    QCOMPARE(tableName(m_window.get(), testAddress("127.0.63.254")), QStringLiteral("Storeroom"));
    QVERIFY(record(testAddress("127.0.63.11")));
    deleteStoredDevices();
}

void TestE2eLanRepair::searchWithOnlyLoopbackSaysWhy()
{
    // No network but loopback: One-Click Add says why nothing can be
    // searched, with no count-down for a search that reaches nobody.
    MainWindow::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) { list.clear(); });
    int countDowns = 0;
    MainWindow::setCountDownRunner([&countDowns](QWidget *) {
        ++countDowns;
        return 1;
    });
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QCoreApplication::sendEvent(m_window.get(), std::make_unique<PavolenEvent>(PE_LanAddressRepair, nullptr).get());
    MainWindow::setLocalNetProvider(&testNets);
    QCOMPARE(countDowns, 0);
    QCOMPARE(QNvrWebMessageBox::testNotices(),
             QStringList{"No device can be searched: the computer has no network connection but loopback. Add the "
                         "devices by their address."});
    QCOMPARE(g_sdkCore->registry()->deviceCount(), 0);
}

void TestE2eLanRepair::refusedLanAddressSaysWhy()
{
    // A stored camera outside 127.0.0.0/8 while LAN devices are off: the
    // library refuses it before any traffic, and the device page says why.
    stopClient();
    deleteStoredDevices();
    DeviceDbRow row = storedRow(DeviceKindIpc, "192.0.2.10", "Gate", "admin", kPassword, 0, QByteArray());
    QCOMPARE(cms_db_saveDevices("admin", &row, 1, 0), 0);
    startLocalClient(true);
    m_window->switchPage(1);
    const QStandardItemModel *added = m_window->findChild<CDeviceManagement *>()->widget()->addedModel();
    auto state = [added] {
        for (int r = 0; r < added->rowCount(); ++r)
            if (added->item(r, 1)->text() == QLatin1String("192.0.2.10"))
                return added->item(r, 4)->text() + '|' + added->item(r, 4)->toolTip();
        return QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(state(), QString("Connection failed: LAN devices are off|Devices outside 127.0.0.0/8 are "
                                               "reached only with AllowLanDevices=true in section Settings of pavolen.ini"),
                              kWait);
    deleteStoredDevices();
}

QTEST_MAIN(TestE2eLanRepair)
#include "tst_e2e_lanrepair.moc"
