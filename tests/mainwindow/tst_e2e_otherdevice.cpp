// A listed device's address taken by another listed device, through the
// main window against the simulator: camera Yard moves onto the address of
// the listed device Vault, where nothing answered. Vault's row is not given
// Yard: it stays offline and says who answers there, no serial is stored for
// two rows, Yard stays in the playback trees, the LAN search names the
// right rows, and Vault shows its plain state once Yard has left.
#include "cdevicemanagement.h"
#include "clientsession.h"
#include "devicemanagewidget.h"
#include "devicetree.h"
#include "deviceseams.h"
#include "pavolenevent.h"
#include "playbackpages.h"
#include "qnvrwebmessagebox.h"
#include "recordwnd.h"

#include <QStandardItemModel>

using namespace clientsession;
using namespace loginfixture;

namespace {

const QString kDiscovery = testAddress(QStringLiteral("127.0.68.250"));
constexpr quint16 kDiscoveryPort = 18197;
const QString kYard = testAddress(QStringLiteral("127.0.68.12"));
const QString kVault = testAddress(QStringLiteral("127.0.68.77"));
const NetAdapterInfo kLocal{testAddress("127.0.68.1"), "255.255.255.0", testAddress("127.0.68.254"), "test0"};

devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    keepDevices(s, {{QStringLiteral("cam-2"), kYard}});
    for (devsim::DeviceSpec &d : s.devices)
        d.netmask = QStringLiteral("255.255.255.0");
    s.platform.enabled = false;
    s.platform.accounts.clear();
    s.discovery.address = kDiscovery;
    s.discovery.port = kDiscoveryPort;
    return s;
}

// A row as the client stores a device added by hand: no serial yet.
DeviceDbRow storedRow(const QString &address, const char *name)
{
    DeviceDbRow row{};
    row.kind = DeviceKindIpc;
    setFieldText(row.devId, address.toLatin1());
    setFieldText(row.name, name);
    setFieldText(row.groupName, "Default");
    setFieldText(row.userName, "admin");
    setFieldText(row.password, "724063");
    row.devicePort = 8091;
    row.videoPort = 554;
    row.channelType = 1;
    return row;
}

// Counts the events the main window is handed, by type.
class EventTap : public QObject
{
public:
    explicit EventTap(QObject *watched) { watched->installEventFilter(this); }
    int count(int type) const { return m_types.count(type); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (PavolenEvent::isPavolenEvent(event)) {
            auto *e = static_cast<PavolenEvent *>(event);
            if (e->eventType() == PE_DeviceEvent)
                m_types << e->payload<DeviceEventMsg>()->type;
        }
        return false;
    }

private:
    QList<int> m_types;
};

} // namespace

class TestE2eOtherDevice : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void deviceAtAnotherRowsAddressIsNotTaken();

private:
    DeviceManageWidget *page() const { return m_window->deviceManagement()->widget(); }
    // The device page's state cell of `address`, and its tool tip.
    QString stateCell(const QString &address) const;
    QString yardSerial() const { return m_sim->scenario().device(QStringLiteral("cam-2"))->serial; }

    QTemporaryDir m_dir;
};

void TestE2eOtherDevice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    MainWindow::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) { list = {kLocal}; });
    DeviceSeams::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) { list = {kLocal}; });
    MainWindow::setReaddressRunner([](QWidget *, const QString &, const QList<LanSearchEntry> &, DRV_DEV_INFO *, int) {});
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    MainWindow::setOtherDeviceRetryMs(300);
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 0; });
}

void TestE2eOtherDevice::cleanupTestCase()
{
    stopClient();
    m_sim.reset();
    MainWindow::setLocalNetProvider({});
    DeviceSeams::setLocalNetProvider({});
    MainWindow::setReaddressRunner({});
    MainWindow::setCountDownRunner({});
    MainWindow::setOtherDeviceRetryMs(MainWindow::kOtherDeviceRetryMs);
    QNvrWebMessageBox::clearTestResponder();
    deleteStoredDevices();
}

QString TestE2eOtherDevice::stateCell(const QString &address) const
{
    const QStandardItemModel *added = page()->addedModel();
    for (int r = 0; r < added->rowCount(); ++r)
        if (added->item(r, 1)->text() == address)
            return added->item(r, 4)->text() + QLatin1Char('|') + added->item(r, 4)->toolTip();
    return QStringLiteral("(no row)");
}

void TestE2eOtherDevice::deviceAtAnotherRowsAddressIsNotTaken()
{
    QVERIFY(startSimulator(scenario()));
    QCOMPARE(QX_SetDiscoveryTargets(QStringLiteral("%1:%2").arg(kDiscovery).arg(kDiscoveryPort).toLatin1().constData()),
             0);
    DeviceDbRow rows[] = {storedRow(kYard, "Yard"), storedRow(kVault, "Vault")};
    QCOMPARE(cms_db_saveDevices("admin", rows, 2, 0), 0);
    startLocalClient(true);
    QX_SetReconnectInterval(300);
    EventTap events(m_window.get());
    m_window->switchPage(3); // remote playback: its tree
    m_window->switchPage(1);
    // Yard logs in and tells its serial; nothing answers at Vault's address.
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kYard) && QByteArray(record(kYard)->serialId) == yardSerial().toLatin1(),
                              qPrintable(stateOf(kYard)), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(stateCell(kVault), QStringLiteral("Connection failed|"), kWait);

    // Yard answers at Vault's address now.
    QVERIFY(m_sim->moveDevice(QStringLiteral("cam-2"), kVault));
    QTRY_VERIFY2_WITH_TIMEOUT(events.count(SdkCore::kEventOtherDeviceAnswers) >= 2, qPrintable(stateOf(kVault)),
                              kWait);
    DRV_DEV_INFO *vault = record(kVault);
    DRV_DEV_INFO *yard = record(kYard);
    const QString said = QStringLiteral("Connection failed: Yard (%1) answers at this address").arg(yardSerial());
    QVERIFY2(stateCell(kVault).startsWith(said + QLatin1Char('|')), qPrintable(stateCell(kVault)));
    QVERIFY2(stateCell(kVault).contains(QStringLiteral("The device at %1 reports the serial number of Yard").arg(kVault)),
             qPrintable(stateCell(kVault)));
    QCOMPARE(int(vault->online), 0);
    QCOMPARE(QByteArray(vault->serialId), QByteArray());
    QVERIFY(events.count(QX_EV_LOGGED_IN) >= 1); // Yard's own log-in, before the move
    // No serial is stored for two rows; Yard's row keeps its own.
    DeviceRegistry stored;
    stored.setSession("admin", 0);
    stored.loadDevices();
    DRV_DEV_INFO *storedVault = nullptr, *storedYard = nullptr;
    stored.findDevice(kVault, &storedVault);
    stored.findDevice(kYard, &storedYard);
    QVERIFY(storedVault && storedYard);
    QCOMPARE(QByteArray(storedVault->serialId), QByteArray());
    QCOMPARE(QByteArray(storedYard->serialId), yardSerial().toLatin1());
    QCOMPARE(QByteArray(yard->serialId), yardSerial().toLatin1());
    // Yard stays in the playback tree, at its own address; Vault stays too.
    auto *remote = qobject_cast<CDeviceVideoPlayback *>(m_window->page(3));
    QVERIFY(remote && remote->replayWindow());
    const PlayerDevicePtr yardPlayer = Global::instance()->findDevice(yardSerial());
    QVERIFY(yardPlayer);
    QCOMPARE(QString::fromLatin1(yardPlayer->connInfo.address), kYard);
    QVERIFY(remote->replayWindow()->deviceTree()->itemById(yardSerial()));
    QVERIFY(remote->replayWindow()->deviceTree()->itemById(kVault));
    QVERIFY(!Global::instance()->findDevice(kVault)->online);

    // The LAN search finds Yard at Vault's address: the message names both.
    MainWindow::setCountDownRunner([](QWidget *) {
        if (!QTest::qWaitFor([] { return QX_GetSearchDeviceCount() >= 1; }, kWait))
            qWarning("the search heard no device");
        return 1;
    });
    QNvrWebMessageBox::clearTestRecords();
    page()->m_OneClickAddBtn->click();
    QCoreApplication::sendPostedEvents(m_window.get());
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    const QString told = QStringLiteral("Yard (%1) now at %2 keeps its old address %3 in the list: the address "
                                        "belongs to Vault")
                             .arg(yardSerial(), kVault, kYard);
    QVERIFY2(QNvrWebMessageBox::testNotices().contains(told), qPrintable(QNvrWebMessageBox::testNotices().join('|')));
    QVERIFY(record(kYard) == yard && record(kVault) == vault);
    QCOMPARE(QByteArray(vault->serialId), QByteArray());

    // Yard goes back: its row comes back online, Vault's says only that
    // nothing answers at its address.
    QVERIFY(m_sim->moveDevice(QStringLiteral("cam-2"), kYard));
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kYard), qPrintable(stateOf(kYard)), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(stateCell(kVault), QStringLiteral("Connection failed|"), kWait);
    QCOMPARE(QByteArray(vault->answeringSerial), QByteArray());
}

QTEST_MAIN(TestE2eOtherDevice)
#include "tst_e2e_otherdevice.moc"
