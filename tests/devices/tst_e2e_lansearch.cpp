// The device page's LAN search against devsim: rounds over two injected
// local addresses, the rows of what answered, devices already added left
// out, and a found device moved into the computer's subnet.
#include "cdevicemanagement.h"
#include "devicemanagewidget.h"
#include "lansim.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

using namespace devicepage;

namespace {

const std::vector<NetAdapterInfo> kLocals{{testAddress("127.0.73.1"), "255.255.255.0", QString(), "test0"},
                                          {testAddress("127.0.74.1"), "255.255.255.0", QString(), "test1"}};

// cam-1 127.0.72.77 (its channel name in Chinese), cam-2 127.0.72.12,
// cam-4 127.0.72.13 (no cloud id), the NVR at 127.0.72.15.
devsim::Scenario scenario()
{
    devsim::Scenario s = camerasScenario(3, 72);
    s.devices[0].address = testAddress(QStringLiteral("127.0.72.77"));
    s.devices[0].name = QString::fromUtf8("大门");
    devsim::Scenario defaults;
    QString error;
    devsim::Scenario::fromFile(devsim::defaultScenarioPath(), &defaults, &error);
    devsim::DeviceSpec nvr = *defaults.device(QStringLiteral("nvr-1"));
    nvr.address = testAddress(QStringLiteral("127.0.72.15"));
    nvr.netmask = QStringLiteral("255.255.255.0");
    s.devices << nvr;
    return s;
}

// The local addresses of the rounds, each run of re-sent requests once;
// requests of the library's own search (no local address) left out.
QStringList rounds(const QStringList &requests)
{
    QStringList out;
    for (const QString &r : requests)
        if (!r.isEmpty() && (out.isEmpty() || out.last() != r))
            out << r;
    return out;
}

int rowOf(const QStandardItemModel *model, const QString &id)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->item(r, 2)->text() == id)
            return r;
    return -1;
}

} // namespace

class TestE2eLanSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundsAlternateAndRowsShowWhatAnswered();
    void addedDevicesAreLeftOut();
    void movesAFoundDeviceIntoTheLocalSubnet();
    void freeAddressPoolFeedsTheMove();
    void oneFreeAddressJobAtATime();
    void withoutLocalAddressesTheLibrarySearchStillFinds();

private:
    void startSearch(int devices);
    QString serial(int device) const { return m_lan->sim->scenario().devices[device].serial; }

    std::unique_ptr<Session> m_session;
    std::unique_ptr<LanSim> m_lan;
    std::unique_ptr<CDeviceManagement> m_page;
    DeviceManageWidget *m_w = nullptr;
};

void TestE2eLanSearch::init()
{
    m_session = std::make_unique<Session>();
    DeviceSeams::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) { list = kLocals; });
    m_lan = std::make_unique<LanSim>();
    QString error;
    QVERIFY2(m_lan->start(scenario(), &error), qPrintable(error));
}

void TestE2eLanSearch::cleanup()
{
    if (m_w && m_w->isSearching())
        m_w->onSearchDevBtnClicked();
    m_page.reset();
    m_w = nullptr;
    m_lan.reset();
    m_session.reset();
}

void TestE2eLanSearch::startSearch(int devices)
{
    m_page = std::make_unique<CDeviceManagement>();
    m_w = m_page->widget();
    m_w->onSearchDevBtnClicked();
    QVERIFY(m_w->isSearching());
    QCOMPARE(m_w->m_SearchDevBtn->text(), QStringLiteral("Stop SearchDev"));
    QVERIFY(!m_w->m_OneClickAddBtn->isEnabled());
    QCOMPARE(m_w->m_lbSearchDevNum->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(m_w->searchModel()->rowCount(), devices, kWait);
}

void TestE2eLanSearch::roundsAlternateAndRowsShowWhatAnswered()
{
    // Rounds of a second: time enough for the library to send each one
    // even on a busy machine.
    DeviceSeams::setPacePercent(20);
    startSearch(4);
    QTRY_VERIFY_WITH_TIMEOUT(rounds(m_lan->sim->discoveryRequests()).size() >= 4, kWait);
    QCOMPARE(rounds(m_lan->sim->discoveryRequests()).mid(0, 4),
             (QStringList{testAddress("127.0.73.1"), testAddress("127.0.74.1"), testAddress("127.0.73.1"), testAddress("127.0.74.1")}));

    const QStandardItemModel *model = m_w->searchModel();
    // Sorted by address; one row per device whatever the number of rounds.
    QCOMPARE(column(model, 0), (QStringList{testAddress("127.0.72.12"), testAddress("127.0.72.13"), testAddress("127.0.72.15"), testAddress("127.0.72.77")}));
    QCOMPARE(m_w->searchList().size(), 4);
    QCOMPARE(m_w->m_lbSearchDevNum->text(), QStringLiteral("4"));
    const int cam1 = rowOf(model, serial(0));
    const int cam4 = rowOf(model, serial(2));
    const int nvr = rowOf(model, serial(3));
    const QStringList camRow{testAddress("127.0.72.77"), "IPC", serial(0), "100200300011", "Close", "Close",
                             QString::fromUtf8("大门"), "V2.6.1.20260310"};
    for (int c = 0; c < 8; ++c)
        QCOMPARE(model->item(cam1, c)->text(), camRow[c]);
    QCOMPARE(model->item(cam4, 3)->text(), QString()); // no cloud id
    QCOMPARE(model->item(nvr, 1)->text(), QStringLiteral("NVR"));
    QCOMPARE(model->item(nvr, 5)->text(), QStringLiteral("Not Support"));
    QVERIFY(model->item(cam1, 0)->isCheckable());

    m_w->onSearchDevBtnClicked();
    QVERIFY(!m_w->isSearching());
    QCOMPARE(m_w->m_SearchDevBtn->text(), QStringLiteral("Start SearchDev"));
    QVERIFY(m_w->m_OneClickAddBtn->isEnabled());
    QCOMPARE(model->rowCount(), 4); // rows stay until the next start
    QVERIFY(m_w->freeAddressPool().isEmpty());
}

void TestE2eLanSearch::addedDevicesAreLeftOut()
{
    // cam-1 is in the client list at its address: it never gets a row.
    DRV_DEV_INFO *cam1 = m_session->addDevice(testAddress("127.0.72.77"), serial(0).toLatin1().constData());
    // cam-4 is in the list at an address it no longer answers at.
    m_session->addDevice(testAddress("127.0.72.99"), serial(2).toLatin1().constData());
    startSearch(3);
    const QStandardItemModel *model = m_w->searchModel();
    QCOMPARE(rowOf(model, serial(0)), -1);
    QVERIFY(rowOf(model, serial(2)) >= 0);

    // cam-2 added while its row shows: the row goes at the next merge.
    DRV_DEV_INFO *cam2 = m_session->addDevice(testAddress("127.0.72.12"), serial(1).toLatin1().constData());
    m_w->addDeviceRow(cam2);
    QTRY_COMPARE_WITH_TIMEOUT(rowOf(model, serial(1)), -1, kWait);
    QCOMPARE(m_w->m_lbSearchDevNum->text(), QStringLiteral("2"));

    // Removed from the list: back at once, with what the search last saw.
    m_page->removeDevices(cam1, 1);
    QVERIFY(rowOf(model, serial(0)) >= 0);
    QCOMPARE(model->item(rowOf(model, serial(0)), 0)->text(), testAddress(QStringLiteral("127.0.72.77")));
}

void TestE2eLanSearch::movesAFoundDeviceIntoTheLocalSubnet()
{
    startSearch(4);
    m_w->onSearchDevBtnClicked(); // stopped: the free-address pool is empty
    m_lan->sim->clearDiscoveryRecords();
    const QStandardItemModel *model = m_w->searchModel();
    const int row = rowOf(model, serial(0));
    LanSearchEntry entry = *std::find_if(m_w->searchList().begin(), m_w->searchList().end(),
                                         [this](const LanSearchEntry &e) {
                                             return QString::fromLatin1(e.result.deviceId) == serial(0);
                                         });
    const NetAdapterInfo local{testAddress("127.0.1.35"), "255.255.255.0", QString(), "test2"};

    // Refused: row and list keep the old address.
    m_lan->sim->setRefuseModify(QStringLiteral("cam-1"), true);
    LanSearchEntry refused = entry;
    QVERIFY(m_w->moveDeviceToLocalSubnet(refused, refused.index, local, row) != 0);
    QCOMPARE(model->item(row, 0)->text(), testAddress(QStringLiteral("127.0.72.77")));
    m_lan->sim->setRefuseModify(QStringLiteral("cam-1"), false);

    // No usable local address: nothing is sent.
    LanSearchEntry unsent = entry;
    QCOMPARE(m_w->moveDeviceToLocalSubnet(unsent, unsent.index, NetAdapterInfo{}, row), -1);
    QCOMPARE(m_lan->sim->modifyRequests().size(), 1);

    QCOMPARE(m_w->moveDeviceToLocalSubnet(entry, entry.index, local, row), 0);
    const QList<devsim::ModifyRequest> asked = m_lan->sim->modifyRequests();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1].ip, testAddress(QStringLiteral("127.0.1.77")));
    QCOMPARE(asked[1].gateway, testAddress(QStringLiteral("127.0.1.1")));
    QCOMPARE(asked[1].netmask, QStringLiteral("255.255.255.0"));
    QCOMPARE(asked[1].dhcp, 0);
    QCOMPARE(model->item(row, 0)->text(), testAddress(QStringLiteral("127.0.1.77")));
    const auto listed = std::find_if(m_w->searchList().begin(), m_w->searchList().end(),
                                     [this](const LanSearchEntry &e) {
                                         return QString::fromLatin1(e.result.deviceId) == serial(0);
                                     });
    QCOMPARE(QByteArray(listed->result.net.ip), testAddress(QByteArray("127.0.1.77")));
    QCOMPARE(QByteArray(listed->result.net.gateway), testAddress(QByteArray("127.0.1.1")));

    // The next search reports the device there.
    m_w->onSearchDevBtnClicked();
    QTRY_COMPARE_WITH_TIMEOUT(m_w->searchModel()->rowCount(), 4, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(m_w->searchModel(), serial(0)) >= 0
                                 && m_w->searchModel()->item(rowOf(m_w->searchModel(), serial(0)), 0)->text()
                                     == testAddress(QLatin1String("127.0.1.77")),
                             kWait);
}

void TestE2eLanSearch::freeAddressPoolFeedsTheMove()
{
    startSearch(4);
    // Twice as many free addresses as rows, highest first.
    QTRY_COMPARE_WITH_TIMEOUT(m_w->freeAddressPool().size(), 8, kWait);
    QCOMPARE(m_w->freeAddressPool().first().address, testAddress(QStringLiteral("127.0.73.254")));
    const int row = rowOf(m_w->searchModel(), serial(1));
    LanSearchEntry entry = *std::find_if(m_w->searchList().begin(), m_w->searchList().end(),
                                         [this](const LanSearchEntry &e) {
                                             return QString::fromLatin1(e.result.deviceId) == serial(1);
                                         });
    m_lan->sim->clearDiscoveryRecords();
    QCOMPARE(m_w->moveDeviceToLocalSubnet(entry, entry.index, kLocals[0], row), 0);
    QCOMPARE(m_lan->sim->modifyRequests().first().ip, testAddress(QStringLiteral("127.0.73.254")));
    QCOMPARE(m_lan->sim->modifyRequests().first().gateway, testAddress(QStringLiteral("127.0.73.1")));
    // The search goes on with the next round.
    QVERIFY(m_w->isSearching());
    QTRY_VERIFY_WITH_TIMEOUT(!m_lan->sim->discoveryRequests().isEmpty(), kWait);
}

void TestE2eLanSearch::oneFreeAddressJobAtATime()
{
    // Probing a subnet can outlast the 5 s period: the next period starts no
    // second job while one still probes.
    struct GateProber : FakeIcmpProber
    {
        std::atomic<bool> open{false};
        std::atomic<int> waiting{0};
        int probeUntil(quint32 address, const std::atomic<bool> *) override
        {
            ++waiting;
            while (!open)
                QThread::msleep(1);
            return probe(address);
        }
    } gate;
    startSearch(4);
    QTRY_COMPARE_WITH_TIMEOUT(m_w->freeAddressPool().size(), 8, kWait);
    QThreadPool::globalInstance()->waitForDone();
    setIcmpProber(&gate);
    m_w->slotGetFreeIPTimeout();
    QTRY_COMPARE_WITH_TIMEOUT(gate.waiting.load(), 1, kWait);
    m_w->slotGetFreeIPTimeout();
    m_w->slotGetFreeIPTimeout();
    QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 1);
    gate.open = true;
    QThreadPool::globalInstance()->waitForDone();
    setIcmpProber(&m_lan->prober);
    QCOMPARE(gate.probed().size(), 8);
    // Once it has ended, the next period starts one again.
    m_w->slotGetFreeIPTimeout();
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(m_w->freeAddressPool().size(), 8);
}

void TestE2eLanSearch::withoutLocalAddressesTheLibrarySearchStillFinds()
{
    DeviceSeams::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) { list.clear(); });
    startSearch(4);
    QCOMPARE(m_w->searchRound(1), 0);
    QVERIFY(!m_lan->sim->discoveryRequests().contains(testAddress(QStringLiteral("127.0.73.1"))));
    QCOMPARE(m_w->m_lbSearchDevNum->text(), QStringLiteral("4"));
    QVERIFY(m_w->freeAddressPool().isEmpty());
}

QTEST_MAIN(TestE2eLanSearch)
#include "tst_e2e_lansearch.moc"
