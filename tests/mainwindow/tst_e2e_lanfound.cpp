// Devices a LAN search finds, added through the main window against the
// simulator: a listed device found at another address moves there whole, a
// device at the address of another listed device never replaces it, a
// device given a fallback address never gets one that is taken, and a reply
// whose address is no address is refused with its reason.
#include "cdevicemanagement.h"
#include "clientsession.h"
#include "devicemanagewidget.h"
#include "deviceseams.h"
#include "global.h"
#include "netutils.h"
#include "pavolenevent.h"
#include "playerdevice.h"
#include "qnvrwebmessagebox.h"
#include "recentplaycodec.h"

#include <fakeicmpprober.h>

#include <QPushButton>
#include <QStandardItemModel>
#include "testnet.h"

using namespace clientsession;
using namespace loginfixture;

namespace {

const char kPassword[] = "lan-secret";
const char kOperatorPassword[] = "op-secret";
const QString kDiscovery = testAddress(QStringLiteral("127.0.66.250"));
constexpr quint16 kDiscoveryPort = 18196;
const char kBadAddress[] = "999.1.2.3; rm -rf /";

// The computer's one interface.
const NetAdapterInfo kLocal{testAddress("127.0.66.1"), "255.255.255.0", testAddress("127.0.66.254"), "test0"};

// The default devices named in `addresses`, at those addresses, with the
// configured password and an operator account on cam-1.
devsim::Scenario scenario(const QMap<QString, QString> &addresses)
{
    devsim::Scenario s = loadScenario();
    keepDevices(s, addresses);
    for (devsim::DeviceSpec &d : s.devices) {
        d.netmask = QStringLiteral("255.255.255.0");
        for (devsim::Account &a : d.accounts)
            if (a.user == QLatin1String("admin"))
                a.password = QString::fromLatin1(kPassword);
        if (d.id == QLatin1String("cam-1"))
            d.accounts << devsim::Account{QStringLiteral("operator"), QString::fromLatin1(kOperatorPassword)};
        if (d.id == QLatin1String("cam-4"))
            d.port = 8092; // beside cam-2 on one address
    }
    s.platform.enabled = false;
    s.platform.accounts.clear();
    s.discovery.address = kDiscovery;
    s.discovery.port = kDiscoveryPort;
    return s;
}

DeviceDbRow storedRow(const char *address, const QString &serial, const char *name, const char *user,
                      const char *password)
{
    DeviceDbRow row{};
    row.kind = DeviceKindIpc;
    setFieldText(row.devId, address);
    setFieldText(row.serialId, serial.toLatin1());
    setFieldText(row.name, name);
    setFieldText(row.groupName, "Yard");
    setFieldText(row.userName, user);
    setFieldText(row.password, password);
    row.devicePort = 8091;
    row.videoPort = 554;
    row.channelType = 1;
    return row;
}

std::vector<DeviceDbRow> storedRows()
{
    std::vector<DeviceDbRow> rows(TESSARO_MAX_DEVICES);
    int32_t count = TESSARO_MAX_DEVICES;
    if (cms_db_getDevices("admin", rows.data(), &count, 0) != 0)
        return {};
    rows.resize(size_t(count));
    return rows;
}

} // namespace

class TestE2eLanFound : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void oneClickAddMovesAListedDeviceAndNeverReplacesOne();
    void reAddressingMovesAListedDevice();
    void deletingAStaleTwinKeepsThePlayerDevice();
    void fallbackAddressIsNeverOneThatIsTaken();
    void replyWithoutAnAddressIsRefused();

private:
    QString serial(const char *id) const { return m_sim->scenario().device(QLatin1String(id))->serial; }
    DeviceManageWidget *page() const { return m_window->deviceManagement()->widget(); }
    // The LAN repair of the device page's "One-Click Add", its count-down
    // ending once `devices` answered the search.
    void oneClickAdd(int devices);
    // The device page's search, stopped once `rows` rows show.
    void searchOnThePage(int rows);

    QTemporaryDir m_dir;
};

void TestE2eLanFound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir, {{QStringLiteral("Settings/defaultDevicePassword"), QString::fromLatin1(kPassword)}});
    MainWindow::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) { list = {kLocal}; });
    DeviceSeams::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) { list = {kLocal}; });
    // A re-addressing dialog that the operator cancels.
    MainWindow::setReaddressRunner([](QWidget *, const QString &, const QList<LanSearchEntry> &, DRV_DEV_INFO *, int) {});
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eLanFound::cleanupTestCase()
{
    MainWindow::setLocalNetProvider({});
    MainWindow::setReaddressRunner({});
    MainWindow::setCountDownRunner({});
    DeviceSeams::setLocalNetProvider({});
    QNvrWebMessageBox::clearTestResponder();
}

void TestE2eLanFound::cleanup()
{
    stopClient();
    MainWindow::setReaddressRunner([](QWidget *, const QString &, const QList<LanSearchEntry> &, DRV_DEV_INFO *, int) {});
    DeviceSeams::setPacePercent(100);
    m_sim.reset();
    deleteStoredDevices();
    setIcmpProber(nullptr);
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2eLanFound::oneClickAdd(int devices)
{
    MainWindow::setCountDownRunner([devices](QWidget *) {
        if (!QTest::qWaitFor([devices] { return QX_GetSearchDeviceCount() >= devices; }, kWait))
            qWarning("the search heard fewer than %d devices", devices);
        return 1;
    });
    page()->m_OneClickAddBtn->click();
    QCoreApplication::sendPostedEvents(m_window.get());
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
}

void TestE2eLanFound::searchOnThePage(int rows)
{
    m_window->switchPage(1);
    page()->m_SearchDevBtn->click();
    QTRY_COMPARE_WITH_TIMEOUT(page()->searchModel()->rowCount(), rows, kWait);
    page()->m_SearchDevBtn->click();
    QThreadPool::globalInstance()->waitForDone();
}

void TestE2eLanFound::oneClickAddMovesAListedDeviceAndNeverReplacesOne()
{
    // cam-1 and cam-2 are listed, each with its own name, group and log-in;
    // cam-4 answers at cam-2's address too.
    QVERIFY(startSimulator(scenario({{QStringLiteral("cam-1"), testAddress(QStringLiteral("127.0.66.11"))},
                                     {QStringLiteral("cam-2"), testAddress(QStringLiteral("127.0.66.12"))},
                                     {QStringLiteral("cam-4"), testAddress(QStringLiteral("127.0.66.12"))}})));
    QCOMPARE(QX_SetDiscoveryTargets(QStringLiteral("%1:%2").arg(kDiscovery).arg(kDiscoveryPort).toLatin1().constData()),
             0);
    const QByteArray layout = RecentPlayCodec::appendChannelEntry(QByteArray(), 1, 1, 0);
    DeviceDbRow rows[] = {storedRow(testAddress("127.0.66.11"), serial("cam-1"), "Hall", "operator", kOperatorPassword),
                          storedRow(testAddress("127.0.66.12"), serial("cam-2"), "Gate", "admin", kPassword)};
    rows[0].recentPlayCode = 4;
    setFieldText(rows[0].recentPlayText, layout);
    QCOMPARE(cms_db_saveDevices("admin", rows, 2, 0), 0);
    const int hallRow = rows[0].id;
    DeviceGroupRecord yard{};
    setFieldText(yard.name, "Yard");
    QCOMPARE(cms_db_saveDeviceGroup("admin", &yard, 1), 0);
    startLocalClient(true);
    QTRY_VERIFY_WITH_TIMEOUT(isOnline(testAddress("127.0.66.11")) && isOnline(testAddress("127.0.66.12")), kWait);
    QVERIFY(tree()->deviceItem(testAddress(QStringLiteral("127.0.66.11"))));

    // Given another address on the LAN, cam-1 is gone from the old one.
    QVERIFY(m_sim->moveDevice(QStringLiteral("cam-1"), testAddress(QStringLiteral("127.0.66.21"))));
    QTRY_VERIFY_WITH_TIMEOUT(!isOnline(testAddress("127.0.66.11")), kWait);
    oneClickAdd(3);

    // One record, at the new address, with all the operator gave it.
    QVERIFY(!record(testAddress("127.0.66.11")));
    DRV_DEV_INFO *hall = record(testAddress("127.0.66.21"));
    QVERIFY(hall);
    QCOMPARE(QByteArray(hall->name), QByteArray("Hall"));
    QCOMPARE(QByteArray(hall->groupName), QByteArray("Yard"));
    QCOMPARE(QByteArray(hall->userName), QByteArray("operator"));
    QCOMPARE(QByteArray(hall->password), QByteArray(kOperatorPassword));
    QCOMPARE(hall->recentPlayCode, 4);
    QCOMPARE(QByteArray(hall->recentPlayText), layout);
    QCOMPARE(hall->dbId, hallRow);
    QTRY_VERIFY_WITH_TIMEOUT(isOnline(testAddress("127.0.66.21")), kWait); // logged in as the operator
    QVERIFY(tree()->deviceItem(testAddress(QStringLiteral("127.0.66.21"))));
    QVERIFY(!tree()->deviceItem(testAddress(QStringLiteral("127.0.66.11"))));
    // Remote playback still has the device, at its new address.
    const PlayerDevicePtr player = Global::instance()->findDevice(serial("cam-1"));
    QVERIFY(player);
    QCOMPARE(QByteArray(player->connInfo.address), testAddress(QByteArray("127.0.66.21")));

    // cam-2 keeps its row and its name; cam-4 is left out, and the operator
    // is told which device holds the address.
    DRV_DEV_INFO *gate = record(testAddress("127.0.66.12"));
    QCOMPARE(QByteArray(gate->serialId), serial("cam-2").toLatin1());
    QCOMPARE(QByteArray(gate->name), QByteArray("Gate"));
    const std::vector<DeviceDbRow> stored = storedRows();
    QCOMPARE(int(stored.size()), 2);
    for (const DeviceDbRow &row : stored) {
        const bool isHall = row.id == hallRow;
        QCOMPARE(QByteArray(row.devId), QByteArray(isHall ? testAddress("127.0.66.21") : testAddress("127.0.66.12")));
        QCOMPARE(QByteArray(row.name), QByteArray(isHall ? "Hall" : "Gate"));
        QCOMPARE(QByteArray(row.serialId), serial(isHall ? "cam-1" : "cam-2").toLatin1());
        QCOMPARE(QByteArray(row.password), QByteArray(isHall ? kOperatorPassword : kPassword));
    }
    const QString told = testAddress(QStringLiteral("%1 at 127.0.66.12 was not added: the address belongs to Gate (%2)"))
                             .arg(serial("cam-4"), serial("cam-2"));
    QVERIFY2(QNvrWebMessageBox::testNotices().contains(told), qPrintable(QNvrWebMessageBox::testNotices().join('|')));
    // The device page shows each device once.
    QStringList shown;
    for (int r = 0; r < page()->addedModel()->rowCount(); ++r)
        shown << page()->addedModel()->item(r, 0)->text() + '@' + page()->addedModel()->item(r, 1)->text();
    shown.sort();
    QCOMPARE(shown, (QStringList{testAddress("Gate@127.0.66.12"), testAddress("Hall@127.0.66.21")}));
}

void TestE2eLanFound::reAddressingMovesAListedDevice()
{
    // cam-1 is listed in another segment; the repair moves it into the
    // computer's, onto the highest address no probe answers.
    QVERIFY(startSimulator(scenario({{QStringLiteral("cam-1"), testAddress(QStringLiteral("127.0.67.11"))}})));
    QCOMPARE(QX_SetDiscoveryTargets(QStringLiteral("%1:%2").arg(kDiscovery).arg(kDiscoveryPort).toLatin1().constData()),
             0);
    DeviceDbRow row = storedRow(testAddress("127.0.67.11"), serial("cam-1"), "Hall", "operator", kOperatorPassword);
    QCOMPARE(cms_db_saveDevices("admin", &row, 1, 0), 0);
    startLocalClient(true);
    QTRY_VERIFY_WITH_TIMEOUT(isOnline(testAddress("127.0.67.11")), kWait);
    FakeIcmpProber prober(1);
    prober.setResult(testIpv4(0x7F0042FE), 0); // the gateway answers
    prober.setResult(testIpv4(0x7F004201), 0); // and so does the computer
    setIcmpProber(&prober);
    DeviceSeams::setPacePercent(5);
    MainWindow::setReaddressRunner({}); // the real dialog; the segment question is answered Yes
    oneClickAdd(1);

    QCOMPARE(m_sim->modifyRequests().size(), 1);
    QCOMPARE(m_sim->modifyRequests().first().ip, testAddress(QStringLiteral("127.0.66.253")));
    QVERIFY(!record(testAddress("127.0.67.11")));
    DRV_DEV_INFO *hall = record(testAddress("127.0.66.253"));
    QVERIFY(hall);
    QCOMPARE(QByteArray(hall->name), QByteArray("Hall"));
    QCOMPARE(QByteArray(hall->userName), QByteArray("operator"));
    QCOMPARE(hall->dbId, row.id);
    QTRY_VERIFY_WITH_TIMEOUT(isOnline(testAddress("127.0.66.253")), kWait);
    const std::vector<DeviceDbRow> stored = storedRows();
    QCOMPARE(int(stored.size()), 1);
    QCOMPARE(QByteArray(stored[0].devId), testAddress(QByteArray("127.0.66.253")));
    QCOMPARE(QByteArray(stored[0].password), QByteArray(kOperatorPassword));
}

void TestE2eLanFound::deletingAStaleTwinKeepsThePlayerDevice()
{
    // A list written before known devices were moved: cam-1 twice, once at
    // the address it left.
    QVERIFY(startSimulator(scenario({{QStringLiteral("cam-1"), testAddress(QStringLiteral("127.0.66.41"))}})));
    DeviceDbRow rows[] = {storedRow(testAddress("127.0.66.40"), serial("cam-1"), "Old", "admin", kPassword),
                          storedRow(testAddress("127.0.66.41"), serial("cam-1"), "Hall", "admin", kPassword)};
    QCOMPARE(cms_db_saveDevices("admin", rows, 2, 0), 0);
    startLocalClient(true);
    QTRY_VERIFY_WITH_TIMEOUT(isOnline(testAddress("127.0.66.41")), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(Global::instance()->findDevice(serial("cam-1")), kWait);

    // The operator deletes the stale one on the device page.
    QStandardItemModel *added = page()->addedModel();
    for (int r = 0; r < added->rowCount(); ++r)
        added->item(r, 0)->setCheckState(added->item(r, 1)->text() == testAddress(QLatin1String("127.0.66.40")) ? Qt::Checked
                                                                                                  : Qt::Unchecked);
    page()->m_DelDevBtn->click();
    QVERIFY(!record(testAddress("127.0.66.40")));
    // Remote playback still has the live device.
    const PlayerDevicePtr player = Global::instance()->findDevice(serial("cam-1"));
    QVERIFY(player);
    QCOMPARE(QByteArray(player->connInfo.address), testAddress(QByteArray("127.0.66.41")));
}

void TestE2eLanFound::fallbackAddressIsNeverOneThatIsTaken()
{
    // Four cameras in other segments; with no free address found, each
    // would get 127.0.66.<its last number>: .14 twice, .1 is the computer's
    // and .254 the gateway's.
    QVERIFY(startSimulator(scenario({{QStringLiteral("cam-1"), testAddress(QStringLiteral("127.0.67.14"))},
                                     {QStringLiteral("cam-2"), testAddress(QStringLiteral("127.0.68.14"))},
                                     {QStringLiteral("cam-3"), testAddress(QStringLiteral("127.0.67.1"))},
                                     {QStringLiteral("cam-4"), testAddress(QStringLiteral("127.0.67.254"))}})));
    QCOMPARE(QX_SetDiscoveryTargets(QStringLiteral("%1:%2").arg(kDiscovery).arg(kDiscoveryPort).toLatin1().constData()),
             0);
    FakeIcmpProber everyAddressAnswers(0);
    setIcmpProber(&everyAddressAnswers);
    startLocalClient(true);
    searchOnThePage(4);
    QVERIFY(page()->freeAddressPool().isEmpty());
    QList<int> all;
    for (int r = 0; r < page()->searchModel()->rowCount(); ++r)
        all << r;
    page()->addSearchedDevices(all); // the segment question is answered Yes

    QStringList asked;
    for (const devsim::ModifyRequest &request : m_sim->modifyRequests())
        asked << request.ip;
    QCOMPARE(asked, QStringList{testAddress("127.0.66.14")});
    QVERIFY(record(testAddress("127.0.66.14")));
    QCOMPARE(int(storedRows().size()), 1);
    QVERIFY2(QNvrWebMessageBox::testNotices().last().contains(
                 QStringLiteral("3 devices could not be given a free address and were not added")),
             qPrintable(QNvrWebMessageBox::testNotices().last()));
}

void TestE2eLanFound::replyWithoutAnAddressIsRefused()
{
    QVERIFY(startSimulator(scenario({{QStringLiteral("cam-1"), testAddress(QStringLiteral("127.0.66.31"))},
                                     {QStringLiteral("cam-2"), testAddress(QStringLiteral("127.0.66.32"))}})));
    QCOMPARE(QX_SetDiscoveryTargets(QStringLiteral("%1:%2").arg(kDiscovery).arg(kDiscoveryPort).toLatin1().constData()),
             0);
    m_sim->setSearchAddress(QStringLiteral("cam-1"), kBadAddress);
    startLocalClient(true);
    const QString told = QStringLiteral("%1 answered with the address \"%2\", which is no IPv4 address: not added")
                             .arg(serial("cam-1"), QLatin1String(kBadAddress));

    // Listed as it answered; adding it is refused with the reason.
    searchOnThePage(2);
    int bad = -1;
    for (int r = 0; r < page()->searchModel()->rowCount(); ++r)
        if (page()->searchModel()->item(r, 0)->text() == QLatin1String(kBadAddress))
            bad = r;
    QVERIFY(bad >= 0);
    emit page()->m_SearchDevTableView->doubleClicked(page()->searchModel()->index(bad, 0));
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), told);
    QCOMPARE(g_sdkCore->registry()->deviceCount(), 0);
    QVERIFY(storedRows().empty());

    // One-Click Add leaves it out too and says why; the other is added.
    oneClickAdd(2);
    QVERIFY(QNvrWebMessageBox::testNotices().contains(told));
    QCOMPARE(g_sdkCore->registry()->deviceCount(), 1);
    QVERIFY(record(testAddress("127.0.66.32")));
    QCOMPARE(int(storedRows().size()), 1);
}

QTEST_MAIN(TestE2eLanFound)
#include "tst_e2e_lanfound.moc"
