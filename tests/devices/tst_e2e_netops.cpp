// The device page's operations on found devices against devsim: one
// device's address change, the batch re-addressing with its free-address
// probe, the full-netcom and DHCP switches and the factory restore.
#include "cdevicemanagement.h"
#include "devicemanagewidget.h"
#include "lansearchtexts.h"
#include "lansim.h"
#include "modifyallipdlg.h"
#include "modifynetinfodlg.h"
#include "qnvrwebmessagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

using namespace devicepage;

namespace {

// The first local address has no gateway: the batch dialog starts from the
// second.
const std::vector<NetAdapterInfo> kLocal{{testAddress("127.0.83.5"), "255.255.255.0", QString(), "test0"},
                                         {testAddress("127.0.82.20"), "255.255.255.0", testAddress("127.0.82.1"), "test1"}};

devsim::Scenario scenario()
{
    devsim::Scenario s = camerasScenario(3, 82);
    devsim::Scenario defaults;
    QString error;
    devsim::Scenario::fromFile(devsim::defaultScenarioPath(), &defaults, &error);
    devsim::DeviceSpec nvr = *defaults.device(QStringLiteral("nvr-1"));
    nvr.address = testAddress(QStringLiteral("127.0.82.15"));
    nvr.netmask = QStringLiteral("255.255.255.0");
    s.devices << nvr;
    return s;
}

// Must be called before the click that opens the dialog. That click blocks in the dialog's own
// event loop, and only there does the zero timer fire, with the dialog as the active modal widget.
// The drive functor is copied into the timer, but what it captures by reference has to live until
// the click returns. A failed QVERIFY in here leaves the lambda only, not the test.
template <typename Dialog, typename Drive>
void onNextDialog(Drive drive)
{
    QTimer::singleShot(0, [drive] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        drive(dialog);
    });
}

// Answers like the table prober, except that one address never answers
// until the caller gives up (a real probe of an address nobody has).
class StuckProber : public IcmpProber
{
public:
    // The table prober is borrowed, so it has to outlive this object.
    StuckProber(IcmpProber *table, quint32 stuck) : m_table(table), m_stuck(stuck) {}
    int probe(quint32 address) override { return m_table->probe(address); }
    // Only this call gets stuck; probe() still answers from the table even for the stuck address.
    // The wait ends when the caller raises the stop flag or after 30 s, and a null flag means the
    // full 30 s.
    int probeUntil(quint32 address, const std::atomic<bool> *stop) override
    {
        if (address != m_stuck)
            return probe(address);
        QElapsedTimer waited;
        waited.start();
        while (!(stop && stop->load()) && waited.elapsed() < 30000)
            QThread::msleep(1);
        // Any value but 0 reads as no answer; batchModify marks an answering address with 0.
        return 1;
    }

private:
    IcmpProber *m_table;
    quint32 m_stuck;
};

// The row's first cell keeps the address of its record as an integer. The result is the live
// record, not a copy, so writing through it changes what the page works with, as dhcpOff does on
// purpose. The row has to exist: item() gives null for -1.
LanSearchEntry *entryOfRow(QStandardItemModel *model, int row)
{
    return reinterpret_cast<LanSearchEntry *>(model->item(row, 0)->data(kEntryRole).toLongLong());
}

} // namespace

// Each test starts with the search stopped and four rows in the table. Most tick rows, press a
// page button and then compare three views of the outcome: the requests the simulator recorded,
// the row's text and the record behind the row.
class TestE2eNetOps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void modifyOneDevice();
    void modifyDialogRefuses_data();
    void modifyDialogRefuses();
    void batchModify_data();
    void batchModify();
    void batchModifyLeftMidway_data();
    void batchModifyLeftMidway();
    void fullNetcomSwitch();
    void dhcpOff();
    void factoryRestore_data();
    void factoryRestore();

private:
    // The device argument is a position in the scenario, not a row. The serial finds a device in
    // the table, while simId() names it to the simulator.
    QString serial(int device) const { return m_lan->sim->scenario().devices[device].serial; }
    QString simId(int device) const { return m_lan->sim->scenario().devices[device].id; }
    int rowOf(int device) const;
    void tick(const QList<int> &devices);

    std::unique_ptr<Session> m_session;
    std::unique_ptr<LanSim> m_lan;
    std::unique_ptr<CDeviceManagement> m_page;
    // Obtained from m_page and valid only as long as that page, so cleanup() nulls it right after
    // the reset.
    DeviceManageWidget *m_w = nullptr;
};

// The order counts: the message box responder and the local addresses are in place before the page
// exists, and the simulator is running before the search starts. The same slot starts and stops
// the search.
void TestE2eNetOps::init()
{
    m_session = std::make_unique<Session>();
    // Answers every question with 1, which is yes, so that no test hangs on a box; factoryRestore
    // replaces it to answer 0 as well.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QNvrWebMessageBox::clearTestRecords();
    DeviceSeams::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) { list = kLocal; });
    m_lan = std::make_unique<LanSim>();
    QString error;
    QVERIFY2(m_lan->start(scenario(), &error), qPrintable(error));
    m_page = std::make_unique<CDeviceManagement>();
    m_w = m_page->widget();
    m_w->onSearchDevBtnClicked();
    QTRY_COMPARE_WITH_TIMEOUT(m_w->searchModel()->rowCount(), 4, kWait);
    m_w->onSearchDevBtnClicked(); // off: the rows stay, nothing refreshes them
    m_lan->sim->clearDiscoveryRecords();
}

// Takes down in the reverse order of init(): the page goes while the simulator and session it uses
// still exist.
void TestE2eNetOps::cleanup()
{
    m_page.reset();
    m_w = nullptr;
    m_lan.reset();
    QNvrWebMessageBox::clearTestResponder();
    m_session.reset();
}

// Searches by serial because the address in column 0 is what these tests change. Returns -1 when
// the device has no row.
int TestE2eNetOps::rowOf(int device) const
{
    for (int r = 0; r < m_w->searchModel()->rowCount(); ++r)
        if (m_w->searchModel()->item(r, 2)->text() == serial(device))
            return r;
    return -1;
}

// Only adds ticks; rows that are not named keep their state, so a second call widens the
// selection.
void TestE2eNetOps::tick(const QList<int> &devices)
{
    for (int d : devices)
        m_w->searchModel()->item(rowOf(d), 0)->setCheckState(Qt::Checked);
}

// With one row ticked the modify button opens the single-device dialog; with three, as in
// batchModify, the same button opens the batch dialog.
void TestE2eNetOps::modifyOneDevice()
{
    tick({0});
    onNextDialog<ModifyNetInfoDlg>([](ModifyNetInfoDlg *d) {
        QCOMPARE(d->m_lblTextTitle->text(), testAddress(QStringLiteral("Modify IP-127.0.82.11")));
        QCOMPARE(d->m_GatewaylineEdit->text(), testAddress(QStringLiteral("127.0.82.1")));
        d->m_IPAddrlineEdit->setText(testAddress(QStringLiteral("127.0.82.61")));
        d->m_DNS1lineEdit->setText(testAddress(QStringLiteral("127.0.82.2")));
        d->m_DNS2lineEdit->setText(testAddress(QStringLiteral("127.0.82.3")));
        d->m_OKBtn->click();
    });
    // Blocks until the dialog has closed, so the checks below need no waiting.
    m_w->m_ModifyIPBtn->click();

    const QList<devsim::ModifyRequest> asked = m_lan->sim->modifyRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].ip, testAddress(QStringLiteral("127.0.82.61")));
    QCOMPARE(asked[0].result, 0);
    QCOMPARE(m_w->searchModel()->item(rowOf(0), 0)->text(), testAddress(QStringLiteral("127.0.82.61")));
    QCOMPARE(QByteArray(entryOfRow(m_w->searchModel(), rowOf(0))->result.net.dns1), testAddress(QByteArray("127.0.82.2")));
    bool listed = false;
    // The page's search list has to follow too, not just the row and its record, since no search
    // is running to refresh it.
    for (const LanSearchEntry &e : m_w->searchList())
        listed |= fieldText(e.result.net.ip) == testAddress("127.0.82.61");
    QVERIFY(listed);
}

void TestE2eNetOps::modifyDialogRefuses_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("dns1");
    QTest::addColumn<bool>("refuse"); // the device refuses every change
    // An empty hint stands for an accepted change, and the test derives the expected return value
    // from it.
    QTest::addColumn<QString>("hint");
    QTest::newRow("empty dns1") << testAddress(QStringLiteral("127.0.82.61")) << "255.255.255.0" << testAddress(QStringLiteral("127.0.82.1")) << "" << false
                                << "The DNS1 can not be empty";
    QTest::newRow("address is the gateway") << testAddress(QStringLiteral("127.0.82.1")) << "255.255.255.0" << testAddress(QStringLiteral("127.0.82.1")) << "8.8.8.8"
                                            << false << "The IP address is the same as the gateway";
    QTest::newRow("another subnet") << testAddress(QStringLiteral("127.0.82.64")) << "255.255.255.0" << testAddress(QStringLiteral("127.0.84.1")) << "8.8.8.8" << false
                                    << "IP and Subnet mask is inconsistent,now use old settings!";
    QTest::newRow("host part zero") << testAddress(QStringLiteral("127.0.82.0")) << "255.255.255.0" << testAddress(QStringLiteral("127.0.82.1")) << "8.8.8.8" << false
                                    << "IP address is invalid";
    QTest::newRow("broadcast") << testAddress(QStringLiteral("127.0.82.255")) << "255.255.255.0" << testAddress(QStringLiteral("127.0.82.1")) << "8.8.8.8" << false
                               << "IP address is invalid";
    QTest::newRow("another found device") << testAddress(QStringLiteral("127.0.82.12")) << "255.255.255.0" << testAddress(QStringLiteral("127.0.82.1")) << "8.8.8.8"
                                          << false << "The input IP address has been assigned to the device";
    // The device's own address is in the table as well, yet it must not count as taken, or nobody
    // could change the DNS alone.
    QTest::newRow("own address, new dns") << testAddress(QStringLiteral("127.0.82.11")) << "255.255.255.0" << testAddress(QStringLiteral("127.0.82.1")) << "8.8.8.8"
                                          << false << "";
    // The values pass every local check, so this is the one failing row whose request reaches the
    // device.
    QTest::newRow("device refuses") << testAddress(QStringLiteral("127.0.82.61")) << "255.255.255.0" << testAddress(QStringLiteral("127.0.82.1")) << "8.8.8.8" << true
                                    << "The device did not accept the new settings";
}

// Calls applyChange() directly instead of showing the dialog, so no timer is needed.
void TestE2eNetOps::modifyDialogRefuses()
{
    QFETCH(QString, ip);
    QFETCH(QString, netmask);
    QFETCH(QString, gateway);
    QFETCH(QString, dns1);
    QFETCH(bool, refuse);
    QFETCH(QString, hint);
    m_lan->sim->setRefuseModify(simId(0), refuse);
    // A copy, so that the dialog writes into this record and not into the row's. It is declared
    // before the dialog, which is given a pointer to it, and so outlives it.
    LanSearchEntry entry = *entryOfRow(m_w->searchModel(), rowOf(0));
    ModifyNetInfoDlg dialog(m_w, [this](const QString &a) { return m_w->isAddressInSearchTable(a); });
    dialog.setDevice(&entry.result, entry.index);
    dialog.m_IPAddrlineEdit->setText(ip);
    dialog.m_NetmasklineEdit->setText(netmask);
    dialog.m_GatewaylineEdit->setText(gateway);
    dialog.m_DNS1lineEdit->setText(dns1);
    dialog.m_DNS2lineEdit->setText(QStringLiteral("8.8.4.4"));
    QCOMPARE(dialog.applyChange(), hint.isEmpty() ? 0 : -1);
    QCOMPARE(dialog.m_lblTextInfo->text(), hint);
    // Input turned down by the dialog itself sends nothing. For "empty dns1" the hint is set and
    // refuse is false, giving 0 requests; for "device refuses" the hint is set but refuse is true,
    // giving 1.
    const bool sent = hint.isEmpty() || refuse;
    QCOMPARE(m_lan->sim->modifyRequests().size(), sent ? 1 : 0);
    // The caller's record changes only when the device took the values.
    QCOMPARE(QByteArray(entry.result.net.dns1) == "8.8.8.8", hint.isEmpty());
}

void TestE2eNetOps::batchModify_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<quint32>>("answering");
    QTest::addColumn<int>("refusing"); // device index, -1 none
    QTest::addColumn<QStringList>("addresses"); // of cam-1..3 afterwards
    QTest::addColumn<QStringList>("notices");
    // 0x7F005220 is 127.0.82.32. Device 0 takes the start address .31, .32 answers and is skipped,
    // and devices 1 and 2 get .33 and .34.
    QTest::newRow("an answering address is passed over")
        << testAddress(QStringLiteral("127.0.82.31")) << QList<quint32>{testIpv4(0x7F005220)} << -1
        << QStringList{testAddress("127.0.82.31"), testAddress("127.0.82.33"), testAddress("127.0.82.34")} << QStringList();
    // 0x7F0052FD is 127.0.82.253. From .252 on only .252 and .254 are usable, as .253 answers and
    // .255 is the broadcast address, so device 2 keeps .13 and the shortage is reported.
    QTest::newRow("shortage at the end of the subnet")
        << testAddress(QStringLiteral("127.0.82.252")) << QList<quint32>{testIpv4(0x7F0052FD)} << -1
        << QStringList{testAddress("127.0.82.252"), testAddress("127.0.82.254"), testAddress("127.0.82.13")}
        << QStringList{"Insufficient available IP addresses, some devices have not been modified!"};
    // Device 1 refuses .32 and stays at .12. Its address is not handed on: device 2 still gets
    // .33, and the batch doesn't stop at the refusal.
    QTest::newRow("a refusing device keeps its address")
        << testAddress(QStringLiteral("127.0.82.31")) << QList<quint32>() << 1 << QStringList{testAddress("127.0.82.31"), testAddress("127.0.82.12"), testAddress("127.0.82.33")}
        << QStringList{"1 devices did not accept their new address"};
}

void TestE2eNetOps::batchModify()
{
    QFETCH(QString, start);
    QFETCH(QList<quint32>, answering);
    QFETCH(int, refusing);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, notices);
    // A result of 0 makes the address answer the probe, so the batch treats it as taken.
    for (quint32 a : answering)
        m_lan->prober.setResult(a, 0);
    if (refusing >= 0)
        m_lan->sim->setRefuseModify(simId(refusing), true);
    tick({0, 1, 2});
    // Checks what the dialog offers by itself, the first ticked device's address as start and the
    // gateway of the local adapter that has one, before overwriting the start.
    onNextDialog<ModifyAllIPDlg>([start](ModifyAllIPDlg *d) {
        QCOMPARE(d->m_StartIPAddrlineEdit->text(), testAddress(QStringLiteral("127.0.82.11")));
        QCOMPARE(d->m_GatewaylineEdit->text(), testAddress(QStringLiteral("127.0.82.1")));
        d->m_StartIPAddrlineEdit->setText(start);
        d->m_OKBtn->click();
    });
    m_w->m_ModifyIPBtn->click(); // returns when the dialog closed itself

    QStringList shown;
    for (int d = 0; d < 3; ++d)
        shown << m_w->searchModel()->item(rowOf(d), 0)->text();
    QCOMPARE(shown, addresses);
    // Waits, as the notice may come after the click has returned.
    QTRY_COMPARE(QNvrWebMessageBox::testNotices(), notices);
}

void TestE2eNetOps::batchModifyLeftMidway_data()
{
    QTest::addColumn<bool>("escape"); // Escape rather than Cancel
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// The third address never answers: leaving the dialog during its probe
// returns at once and keeps the two devices already moved.
void TestE2eNetOps::batchModifyLeftMidway()
{
    QFETCH(bool, escape);
    StuckProber stuck(&m_lan->prober, testIpv4(0x7F005221)); // 127.0.82.33
    setIcmpProber(&stuck);
    tick({0, 1, 2});
    // Stays -1 if the driver below gives up before leaving the dialog, which the later check then
    // catches.
    qint64 leftMs = -1;
    onNextDialog<ModifyAllIPDlg>([this, escape, &leftMs](ModifyAllIPDlg *d) {
        d->m_StartIPAddrlineEdit->setText(testAddress(QStringLiteral("127.0.82.31")));
        d->m_OKBtn->click();
        // Two requests mean devices 0 and 1 were handled and only the stuck address is left. The
        // clock starts after this, so it times the leaving alone.
        QTRY_COMPARE_WITH_TIMEOUT(m_lan->sim->modifyRequests().size(), 2, kWait);
        QElapsedTimer took;
        took.start();
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->m_CancelBtn->click();
        leftMs = took.elapsed();
    });
    m_w->m_ModifyIPBtn->click(); // returns when the dialog was left
    // Put back before the checks: a failing check returns from the test, and the global prober
    // would then point at a destroyed local.
    setIcmpProber(&m_lan->prober);
    // At once: the stuck probe would have held it 30 s (a busy machine
    // takes its time to stop and join the worker, never seconds).
    QVERIFY2(leftMs >= 0 && leftMs < 5000, qPrintable(QString::number(leftMs)));
    QStringList shown;
    for (int d = 0; d < 3; ++d)
        shown << m_w->searchModel()->item(rowOf(d), 0)->text();
    // Device 2 keeps .13, as its probe was abandoned before any request went out.
    QCOMPARE(shown, (QStringList{testAddress("127.0.82.31"), testAddress("127.0.82.32"), testAddress("127.0.82.13")}));
    QCOMPARE(m_lan->sim->modifyRequests().size(), 2);
    QVERIFY(QNvrWebMessageBox::testNotices().isEmpty());
}

// Ticks stay set from one button press to the next, so closing acts on the same rows as opening
// did. The simulator's request list keeps growing, hence the rising counts.
void TestE2eNetOps::fullNetcomSwitch()
{
    const int nvr = 3;
    QCOMPARE(m_w->searchModel()->item(rowOf(nvr), 5)->text(), QStringLiteral("Not Support"));
    // The NVR is ticked along with the camera to show that a device without support is skipped
    // rather than asked.
    tick({0, nvr});
    m_w->m_OpenAllNetBtn->click();
    QList<devsim::ModifyRequest> asked = m_lan->sim->modifyRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].deviceId, serial(0));
    QCOMPARE(asked[0].fullNetcomState, 1);
    QCOMPARE(asked[0].ip, testAddress(QStringLiteral("127.0.82.11"))); // nothing else changes
    QCOMPARE(m_w->searchModel()->item(rowOf(0), 5)->text(), QStringLiteral("Open"));

    m_w->m_CloseAllNetBtn->click();
    m_w->m_CloseAllNetBtn->click(); // already closed: nothing sent
    // One request from opening and one from the first close; the second close adds none.
    asked = m_lan->sim->modifyRequests();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1].fullNetcomState, 0);
    QCOMPARE(m_w->searchModel()->item(rowOf(0), 5)->text(), QStringLiteral("Close"));

    // A refusal leaves the row and the row's record as they were.
    m_lan->sim->setRefuseModify(simId(1), true);
    tick({1});
    m_w->m_OpenAllNetBtn->click();
    QCOMPARE(m_w->searchModel()->item(rowOf(1), 5)->text(), QStringLiteral("Close"));
    // The record is compared besides the text, because the next press decides from the state
    // whether a request is needed.
    QCOMPARE(entryOfRow(m_w->searchModel(), rowOf(1))->result.net.fullNetcomState, 0);
}

void TestE2eNetOps::dhcpOff()
{
    // Switches DHCP on in the page's record only, without telling the simulator; the row's text is
    // set to match, so that "Close" at the end proves an update.
    entryOfRow(m_w->searchModel(), rowOf(0))->result.net.dhcp = 1;
    m_w->searchModel()->item(rowOf(0), 4)->setText(QStringLiteral("Open"));
    tick({0, 1});
    m_w->m_CloseDHCPBtn->click();
    const QList<devsim::ModifyRequest> asked = m_lan->sim->modifyRequests();
    QCOMPARE(asked.size(), 1); // the second device's DHCP is off already
    QCOMPARE(asked[0].deviceId, serial(0));
    QCOMPARE(asked[0].dhcp, 0);
    QCOMPARE(m_w->searchModel()->item(rowOf(0), 4)->text(), QStringLiteral("Close"));
}

void TestE2eNetOps::factoryRestore_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("refusing");
    // Counts requests that reached the simulator, refused ones included.
    QTest::addColumn<int>("sent");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("all accepted") << 1 << -1 << 3 << QStringList{"Restore success"};
    // Device 1 refuses, yet device 2 is still asked, so 3 requests go out and the notice counts 1
    // of 3.
    QTest::newRow("a refusal in the middle is reported")
        << 1 << 1 << 3 << QStringList{"1 of 3 devices refused the factory restore"};
    QTest::newRow("not confirmed") << 0 << -1 << 0 << QStringList();
}

// The simulator's modify refusal covers the factory restore too, so the same switch serves here.
void TestE2eNetOps::factoryRestore()
{
    QFETCH(int, answer);
    QFETCH(int, refusing);
    QFETCH(int, sent);
    QFETCH(QStringList, notices);
    // Replaces the responder from init() and has to be set before the click, which asks the
    // question.
    QNvrWebMessageBox::setTestResponder([answer](const QString &) { return answer; });
    if (refusing >= 0)
        m_lan->sim->setRefuseModify(simId(refusing), true);
    tick({0, 1, 2});
    m_w->m_RestoreBtn->click();
    // One question covers the whole selection, not one per device.
    QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 1);
    QCOMPARE(m_lan->sim->restoreRequests().size(), sent);
    QCOMPARE(QNvrWebMessageBox::testNotices(), notices);
}

QTEST_MAIN(TestE2eNetOps)
#include "tst_e2e_netops.moc"
