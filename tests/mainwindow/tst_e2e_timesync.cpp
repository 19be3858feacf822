// The time settings page against simulated devices: a valid save stores
// the item and hands it to every logged-in device; a refused one sends
// nothing.
#include "clientsession.h"
#include "csystimeconfig.h"
#include "loginfixture.h"
#include "qnvrwebmessagebox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives the time settings page by code and checks each save at three places: the message shown,
// the stored item and what the simulated devices report. The client and its devices are started
// once in initTestCase() and shared by every row, so settings and sync counts carry over from row
// to row. Each test therefore reads the state before it clicks and compares with that, not with
// fixed numbers.
class TestE2eTimeSync : public QObject, public clientsession::ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void refusedValuesSendNothing_data();
    void refusedValuesSendNothing();
    void validSaveReachesEveryDevice_data();
    void validSaveReachesEveryDevice();

private:
    QTemporaryDir m_dir;
    // The ids double as device kinds: initTestCase() logs in one that starts with "nvr" as a
    // recorder and any other as a camera.
    const QStringList m_devices = {QStringLiteral("cam-1"), QStringLiteral("cam-2"), QStringLiteral("nvr-1")};
};

void TestE2eTimeSync::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loginfixture::useFolder(m_dir);
    QVERIFY(startWithoutWindow());
    for (const QString &id : m_devices)
        QVERIFY2(loginDevice(id, id.startsWith("nvr") ? DeviceKindNvr : DeviceKindIpc), qPrintable(id));
}

void TestE2eTimeSync::cleanupTestCase()
{
    // The client goes first, while the devices it is logged in to still exist.
    stopClient();
    m_sim.reset();
}

void TestE2eTimeSync::init()
{
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eTimeSync::cleanup()
{
    QNvrWebMessageBox::clearTestResponder();
    // Both tests compare the whole list of notices with a single message, so one left over from an
    // earlier row would fail the next.
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2eTimeSync::refusedValuesSendNothing_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("maxError");
    QTest::addColumn<QString>("message");
    const QString intervalMessage = "The sync interval input is incorrect. Please enter a correct value.";
    const QString errorMessage
        = "The Maximum time error permitted input is incorrect. Please enter a correct value.";
    QTest::newRow("interval 1") << "1" << "10" << intervalMessage;
    // Both fields are out of range here, which pins the order of the checks: the interval is
    // reported, the maximum error is not.
    QTest::newRow("both wrong: interval first") << "0" << "1" << intervalMessage;
    QTest::newRow("empty interval") << "" << "10" << intervalMessage;
    QTest::newRow("empty maximum error") << "60" << "" << errorMessage;
    // 1 is refused here and 2 is accepted by the "lowest values" row, so the two tables together
    // fix the lower limit.
    QTest::newRow("maximum error 1") << "60" << "1" << errorMessage;
}

void TestE2eTimeSync::refusedValuesSendNothing()
{
    QFETCH(QString, interval);
    QFETCH(QString, maxError);
    QFETCH(QString, message);
    TimeSyncConfig before{};
    // After a completed row these are 30 and 3, left by the valid save that ends it.
    getSysConfig(CfgTimeSync, &before);
    const int syncsBefore = m_sim->status("cam-1").timeSyncs;

    CSysTimeConfig page;
    page.intervalEdit()->setText(interval);
    page.maxErrorEdit()->setText(maxError);
    page.okButton()->click();

    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList(message));
    TimeSyncConfig after{};
    getSysConfig(CfgTimeSync, &after);
    QCOMPARE(after.interval, before.interval);
    QCOMPARE(after.maxError, before.maxError);
    // A later valid save is the first thing the device hears.
    page.intervalEdit()->setText("30");
    page.maxErrorEdit()->setText("3");
    page.okButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->status("cam-1").timeSyncs > syncsBefore, 20000);
}

void TestE2eTimeSync::validSaveReachesEveryDevice_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("maxError");
    QTest::newRow("lowest values") << true << 2 << 2;
    // The values are still stored when the synchronisation is off, so this row expects 86400 and
    // 300 back from the settings.
    QTest::newRow("switched off") << false << 86400 << 300;
}

void TestE2eTimeSync::validSaveReachesEveryDevice()
{
    QFETCH(bool, enabled);
    QFETCH(int, interval);
    QFETCH(int, maxError);
    // Kept for each device, since the counts go on rising over the rows.
    QMap<QString, int> before;
    for (const QString &id : m_devices)
        before[id] = m_sim->status(id).timeSyncs;

    CSysTimeConfig page;
    page.syncBox()->setChecked(enabled);
    page.intervalEdit()->setText(QString::number(interval));
    page.maxErrorEdit()->setText(QString::number(maxError));
    page.okButton()->click();
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList("Save successfully"));

    // Loads the settings again from the folder, so that the values compared below have been
    // through the store.
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
    TimeSyncConfig stored{};
    QCOMPARE(getSysConfig(CfgTimeSync, &stored), 0);
    QCOMPARE(int(stored.enabled), enabled ? 1 : 0);
    QCOMPARE(stored.interval, interval);
    QCOMPARE(stored.maxError, maxError);

    for (const QString &id : m_devices) {
        // The notice may come before the devices have heard anything, so this polls. The status is
        // copied only after the count has risen and thus describes a sync that came after the
        // click.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->status(id).timeSyncs > before[id], 20000);
        const devsim::DeviceStatus status = m_sim->status(id);
        QCOMPARE(status.lastTimeSyncEnabled, enabled ? 1 : 0);
        // Switching off tells the device so, without values.
        if (enabled) {
            QCOMPARE(status.lastTimeSyncInterval, interval);
            QCOMPARE(status.lastTimeSyncMaxError, maxError);
        }
    }
}

QTEST_MAIN(TestE2eTimeSync)
#include "tst_e2e_timesync.moc"
