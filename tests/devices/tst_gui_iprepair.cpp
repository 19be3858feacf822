// The address repair dialogs: the ten-second count-down, and the dialog
// that moves devsim cameras one by one onto free addresses of the computer's
// subnet.
#include "cautomodifyipdlg.h"
#include "ccountdowndlg.h"
#include "lansim.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include "testnet.h"

using namespace devicepage;

namespace {

const NetAdapterInfo kLocal{testAddress("127.0.71.1"), "255.255.255.0", QString(), "test0"};

// One record per entry, as the main window's import builds them.
std::unique_ptr<DRV_DEV_INFO[]> recordsOf(const QList<LanSearchEntry> &entries)
{
    // The records stay parallel to the entries: records[i] belongs to entries[i], and the tests
    // compare them by index after the dialog has changed the records. The caller owns the array
    // and has to keep it alive for as long as a dialog works on it.
    std::unique_ptr<DRV_DEV_INFO[]> records(new DRV_DEV_INFO[size_t(entries.size())]);
    for (int i = 0; i < entries.size(); ++i) {
        records[i].reset();
        copyField(records[i].serialId, entries[i].result.deviceId);
        // Address and name both start as the device's address. A record whose name is still its
        // address gets the new address as name too when the device moves, while a name of its own
        // is kept.
        setFieldText(records[i].devId, fieldText(entries[i].result.net.ip));
        setFieldText(records[i].name, fieldText(entries[i].result.net.ip));
    }
    return records;
}

} // namespace

class TestIpRepair : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void countDownShowsEverySecond();
    void countDownRunsOutOrIsClosed();
    void movesEveryDeviceOntoAFreeAddress();
    void fewerFreeAddressesThanDevicesKeepItOpen();
    void refusedChangeKeepsTheRecord();
    void closingMidwayKeepsWhatWasDone();
    void wideSubnetSearchEndsAndSaysWhy();
    void closingDuringTheProbeReturnsAtOnce_data();
    void closingDuringTheProbeReturnsAtOnce();

private:
    std::unique_ptr<Session> m_session;
    std::unique_ptr<LanSim> m_lan;
};

// Qt Test runs this before every test function and every data row, so address changes or refusals
// set in one test do not reach the next.
void TestIpRepair::init()
{
    m_session = std::make_unique<Session>();
    DeviceSeams::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) { list = {kLocal}; });
    m_lan = std::make_unique<LanSim>();
    QString error;
    // A failed check here makes Qt Test skip the test function, so no test runs against a
    // simulation that did not start.
    QVERIFY2(m_lan->start(camerasScenario(3, 70), &error), qPrintable(error));
}

// Runs after a failed test as well, where a QCOMPARE has returned early. The simulation is torn
// down before the session, the reverse of the order in init().
void TestIpRepair::cleanup()
{
    m_lan.reset();
    m_session.reset();
}

void TestIpRepair::countDownShowsEverySecond()
{
    CCountDownDlg dialog;
    // With the dialog's own timer stopped, counts come only from the direct calls below, so the
    // test does not depend on the clock.
    dialog.findChild<QTimer *>()->stop();
    QCOMPARE(dialog.m_lblTextInfo->text(), QString());
    // Ten calls cover the whole count: the first changes the empty label to 9, the tenth shows 0
    // and accepts the dialog. Until then result() has to stay 0, which shows that no earlier count
    // closes it.
    for (int left = 9; left >= 0; --left) {
        dialog.OnTimeCountTimer();
        QCOMPARE(dialog.m_lblTextInfo->text(), QStringLiteral("Searching devices, please wait.....%1").arg(left));
        QCOMPARE(dialog.result(), left == 0 ? int(QDialog::Accepted) : 0);
    }
}

void TestIpRepair::countDownRunsOutOrIsClosed()
{
    {
        CCountDownDlg dialog;
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(dialog.remaining(), 0);
    }
    // Closed at once, with a second between the counts (at the suite's pace
    // a busy machine may show the dialog only after some counts or all).
    DeviceSeams::setPacePercent(100);
    CCountDownDlg dialog;
    // The zero timer fires only once exec() runs its event loop, so the click reaches a dialog
    // that is already open. A remaining count above 0 then proves that the click ended it and not
    // the count-down.
    QTimer::singleShot(0, dialog.m_btnClose, &QPushButton::click);
    QCOMPARE(dialog.exec(), 0);
    QVERIFY2(dialog.remaining() > 0, qPrintable(QString::number(dialog.remaining())));
}

void TestIpRepair::movesEveryDeviceOntoAFreeAddress()
{
    const QList<LanSearchEntry> entries = m_lan->search(3);
    QCOMPARE(entries.size(), 3);
    auto records = recordsOf(entries);
    setFieldText(records[1].name, "Hall"); // a device the list knows by its own name
    CAutoModifyIPDlg dialog;
    dialog.setTitleText(QStringLiteral("modify different network segment devices"));
    QElapsedTimer took;
    took.start();
    dialog.setDevices(entries, records.get(), 3);
    QCOMPARE(dialog.exec(), 1);
    // The dialog waits once per device, after the last one too. The bound goes through waitMs(),
    // so it follows the suite's pace: at 100 percent it is 3 x 2500 = 7500 ms.
    QVERIFY(took.elapsed() >= 3 * DeviceSeams::waitMs(2500));
    QCOMPARE(dialog.m_lblFinshInfo->text(), QStringLiteral("Total:3Finish:3"));
    QVERIFY(dialog.m_lblModifyInfo->text().startsWith(QLatin1String("Modifying device's IP...")));

    // The highest free addresses, one per device in order; devsim took them.
    const QList<devsim::ModifyRequest> asked = m_lan->sim->modifyRequests();
    QCOMPARE(asked.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Addresses are handed out from the top of the subnet: i = 0 gets .254, i = 1 gets .253
        // and i = 2 gets .252. The broadcast address .255 is left out.
        const QString address = testAddress(QStringLiteral("127.0.71.%1").arg(254 - i));
        QCOMPARE(asked[i].deviceId, QString::fromLatin1(entries[i].result.deviceId));
        QCOMPARE(asked[i].ip, address);
        QCOMPARE(asked[i].gateway, testAddress(QStringLiteral("127.0.71.1")));
        QCOMPARE(asked[i].netmask, QStringLiteral("255.255.255.0"));
        QCOMPARE(asked[i].dhcp, 0);
        QCOMPARE(QString::fromLatin1(records[i].devId), address);
        // Only record 1 was renamed before the dialog ran, so it keeps "Hall", while the other two
        // names follow their new addresses.
        QCOMPARE(QString::fromLatin1(records[i].name), i == 1 ? QStringLiteral("Hall") : address);
        QCOMPARE(QByteArray(records[i].netInfoGateway()), testAddress(QByteArray("127.0.71.1")));
    }
    // The next search finds them at their new addresses.
    m_lan->sim->clearDiscoveryRecords();
    QStringList found;
    for (const LanSearchEntry &e : m_lan->search(3))
        found << QString::fromLatin1(e.result.net.ip);
    // Sorting makes the check independent of the order in which the cameras answer. Plain text
    // order is enough, as the addresses differ only in their last digit.
    found.sort();
    QCOMPARE(found, (QStringList{testAddress("127.0.71.252"), testAddress("127.0.71.253"), testAddress("127.0.71.254")}));
}

void TestIpRepair::fewerFreeAddressesThanDevicesKeepItOpen()
{
    // The simulation has three cameras, so the search may return more than the two asked for;
    // mid() cuts the list to the two that the dialog is told about.
    const QList<LanSearchEntry> entries = m_lan->search(2).mid(0, 2);
    auto records = recordsOf(entries);
    // The prober is assigned in place, so a pointer to it stays valid. A result of 0 means that
    // the address answers and is taken, 1 that nobody answers and it is free.
    m_lan->prober = FakeIcmpProber(0); // every address answers ...
    m_lan->prober.setResult(testIpv4(0x7F0047FE), 1); // ... but 127.0.71.254
    CAutoModifyIPDlg dialog;
    dialog.setDevices(entries, records.get(), 2);
    // show() rather than exec(), since the dialog is expected to stay open: exec() would not
    // return, while the QTRY checks below run the event loop themselves.
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.m_lblFinshInfo->text(), QStringLiteral("Total:2Finish:1"), kWait);
    // It waits for the operator and says why the second device stays.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.m_lblModifyInfo->text(),
                              QStringLiteral("Free addresses were found for 1 of 2 devices. Every other address of "
                                             "the computer's networks answers."),
                              kWait);
    QVERIFY(dialog.isVisible());
    QCOMPARE(QString::fromLatin1(records[0].devId), testAddress(QStringLiteral("127.0.71.254")));
    // The only free address went to the first device, so the second record must still hold the
    // address it was found with.
    QCOMPARE(QByteArray(records[1].devId), QByteArray(entries[1].result.net.ip));
    dialog.m_btnClose->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestIpRepair::refusedChangeKeepsTheRecord()
{
    const QList<LanSearchEntry> entries = m_lan->search(3).mid(0, 2);
    auto records = recordsOf(entries);
    m_lan->sim->setRefuseModify(QStringLiteral("cam-1"), true);
    // Finds which entry is the refusing camera, because the search order need not be the
    // scenario's order. Index 1 is assumed when entry 0 is not that camera, so it has to be among
    // the first two entries.
    const int refused = QString::fromLatin1(entries[0].result.deviceId) == m_lan->sim->scenario().devices[0].serial
        ? 0 : 1;
    CAutoModifyIPDlg dialog;
    dialog.setDevices(entries, records.get(), 2);
    QCOMPARE(dialog.exec(), 1);
    // Finish counts the devices dealt with, not the successful changes: it reaches 2 and the
    // dialog is accepted although one camera refused. The difference shows only in the records,
    // where the refused one keeps its old address.
    QCOMPARE(dialog.m_lblFinshInfo->text(), QStringLiteral("Total:2Finish:2"));
    QCOMPARE(QByteArray(records[refused].devId), QByteArray(entries[refused].result.net.ip));
    QVERIFY(QByteArray(records[1 - refused].devId).startsWith(testAddress("127.0.71.")));
    QCOMPARE(m_lan->sim->modifyRequests().size(), 2);
}

void TestIpRepair::closingMidwayKeepsWhatWasDone()
{
    DeviceSeams::setPacePercent(100); // 2.5 s between devices
    const QList<LanSearchEntry> entries = m_lan->search(3);
    auto records = recordsOf(entries);
    CAutoModifyIPDlg dialog;
    dialog.setDevices(entries, records.get(), 3);
    // The lambda runs inside the event loop of exec(). If its QTRY check fails, it returns before
    // the click; the dialog then goes on to its own end and the check for 0 below fails as well.
    QTimer::singleShot(0, &dialog, [this, &dialog] {
        QTRY_COMPARE_WITH_TIMEOUT(m_lan->sim->modifyRequests().size(), 1, kWait);
        dialog.m_btnClose->click();
    });
    QCOMPARE(dialog.exec(), 0);
    // The click falls into the wait after the first device, so no second request may follow. What
    // was already changed is not undone: record 0 keeps its new address.
    QCOMPARE(m_lan->sim->modifyRequests().size(), 1);
    QCOMPARE(QString::fromLatin1(records[0].devId), testAddress(QStringLiteral("127.0.71.254")));
    QCOMPARE(QByteArray(records[1].devId), QByteArray(entries[1].result.net.ip));
    QCOMPARE(QByteArray(records[2].devId), QByteArray(entries[2].result.net.ip));
}

// A 255.0.0.0 network where every address answers: the search shows its
// budget while it runs, ends at it and says so; no device is touched.
void TestIpRepair::wideSubnetSearchEndsAndSaysWhy()
{
    DeviceSeams::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) {
        list = {NetAdapterInfo{kLocal.address, "255.0.0.0", QString(), "test0"}};
    });
    const QList<LanSearchEntry> entries = m_lan->search(2).mid(0, 2);
    auto records = recordsOf(entries);
    // Every address answers; the tenth waits until the search was seen
    // running.
    struct LateProber : FakeIcmpProber
    {
        LateProber() : FakeIcmpProber(0) {}
        std::atomic<bool> release{false};
        int probeUntil(quint32 address, const std::atomic<bool> *stop) override
        {
            // Once nine addresses are recorded, the tenth call holds its thread here until the
            // test has read the progress text. This works only while probing runs outside the GUI
            // thread, which has to update that text. The stop flag also ends the wait, so that
            // closing the dialog is not held up.
            while (probed().size() == 9 && !release && !(stop && *stop))
                QThread::msleep(1);
            return probe(address);
        }
    } late;
    setIcmpProber(&late);
    CAutoModifyIPDlg dialog;
    dialog.setDevices(entries, records.get(), 2);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.m_lblModifyInfo->text().startsWith(QLatin1String("Looking for free addresses: ")),
                             kWait);
    QVERIFY2(dialog.m_lblModifyInfo->text().contains(QLatin1String(" of at most 1024 probed, ")),
             qPrintable(dialog.m_lblModifyInfo->text()));
    late.release = true;
    QTRY_VERIFY_WITH_TIMEOUT(dialog.m_lblModifyInfo->text().startsWith(
                                 QLatin1String("No free address was found. The search stopped after 1024 addresses and ")),
                             kWait);
    QCOMPARE(dialog.m_lblFinshInfo->text(), QStringLiteral("Total:2Finish:0"));
    QVERIFY(dialog.isVisible());
    dialog.m_btnCancel->click();
    // late is a local object, so the simulation's own prober is installed again before late goes
    // out of scope.
    setIcmpProber(&m_lan->prober);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(late.probed().size(), 1024);
    QVERIFY(m_lan->sim->modifyRequests().isEmpty());
    QCOMPARE(QByteArray(records[0].devId), QByteArray(entries[0].result.net.ip));
}

void TestIpRepair::closingDuringTheProbeReturnsAtOnce_data()
{
    QTest::addColumn<bool>("cancel"); // Cancel rather than the close button
    QTest::newRow("close button") << false;
    QTest::newRow("Cancel") << true;
}

// The probe of an address nobody has lasts until the dialog gives up on it:
// closing must not wait for the probe to run its course.
void TestIpRepair::closingDuringTheProbeReturnsAtOnce()
{
    QFETCH(bool, cancel);
    // Stands for an address that never answers. Each probe lasts until the stop flag is set; the
    // 30-second cap only keeps a dialog that never sets it from hanging the test for good.
    struct SilentProber : IcmpProber
    {
        std::atomic<int> asked{0};
        int probe(quint32) override { return 1; }
        int probeUntil(quint32, const std::atomic<bool> *stop) override
        {
            ++asked;
            QElapsedTimer waited;
            waited.start();
            while (!(stop && stop->load()) && waited.elapsed() < 30000)
                QThread::msleep(1);
            return 1;
        }
    } silent;
    const QList<LanSearchEntry> entries = m_lan->search(3);
    auto records = recordsOf(entries);
    setIcmpProber(&silent);
    // Stays at -1 if the lambda gives up before the click, so the check for closedMs >= 0 tells
    // "never clicked" from "closed quickly".
    qint64 closedMs = -1;
    {
        // The inner block destroys the dialog while silent is still the installed prober and still
        // exists; only after that is the other prober put back.
        CAutoModifyIPDlg dialog;
        dialog.setDevices(entries, records.get(), 3);
        QTimer::singleShot(0, &dialog, [&] {
            // A count above 0 proves that a probe has begun, so the click really falls into a
            // running one. click() returns after the dialog's handler has run, so the time
            // measured covers all that the handler waits for.
            QTRY_VERIFY_WITH_TIMEOUT(silent.asked.load() > 0, kWait);
            QElapsedTimer took;
            took.start();
            (cancel ? dialog.m_btnCancel : dialog.m_btnClose)->click();
            closedMs = took.elapsed();
        });
        QCOMPARE(dialog.exec(), 0);
    }
    setIcmpProber(&m_lan->prober);
    QVERIFY2(closedMs >= 0 && closedMs < 100, qPrintable(QString::number(closedMs)));
    // The stopped probe still returns 1, the result for a free address. Closing must discard it,
    // or a camera would be moved after the user had cancelled.
    QVERIFY(m_lan->sim->modifyRequests().isEmpty());
    QCOMPARE(QByteArray(records[0].devId), QByteArray(entries[0].result.net.ip));
}

QTEST_MAIN(TestIpRepair)
#include "tst_gui_iprepair.moc"
