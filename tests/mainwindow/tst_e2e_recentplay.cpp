// The recently played layout across a restart of the main window: panes
// played after a local log-in to the simulator are written to the real
// database file, and a new main window on that file opens them again once
// the devices have logged in, also when the NVR logs in late, and gives up
// waiting for a device that never answers.
#include "clientsession.h"
#include "liveclock.h"
#include "livepane.h"
#include "qnvrwebmessagebox.h"
#include "seedclient.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace clientsession;
using namespace loginfixture;

namespace {

devsim::Scenario scenario()
{
    devsim::Scenario s = loadScenario();
    for (devsim::DeviceSpec &d : s.devices)
        d.address.replace(QStringLiteral("127.0.0."), QStringLiteral("127.0.133."));
    s.platform.enabled = false;
    s.discovery.enabled = false;
    return relocateToTestNet(s);
}

const QString kCam = testAddress("127.0.133.11");
const QString kNvr = testAddress("127.0.133.15");
const QString kChannel = kNvr + QStringLiteral("-CH-3");

} // namespace

class TestE2eRecentPlay : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void panesComeBackAfterRestart_data();
    void panesComeBackAfterRestart();
    void heldPanesKeepTheirLayout();
    void saveWritesChangedRowsOnly();

private:
    // Starts the client and, once every device is online, plays in layout 9
    // the camera on the sub stream in pane 5 and the NVR's channel 3 on the
    // main stream in pane 1.
    void playCameraAndChannel();
    // The stored row of a device, read back from the database file.
    DeviceDbRow storedRow(const QString &devId) const;
    // Every stored row holds its record as it stands (the rows a save or a
    // clear writes); the first difference, or an empty text.
    QString rowsDifferFromRecords() const;

    QTemporaryDir m_dir;
};

void TestE2eRecentPlay::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QString message;
    QCOMPARE(devsim::seedClientDatabase(scenario(), m_dir.path(), "admin", &message), devsim::SeedResult::Seeded);
}

void TestE2eRecentPlay::cleanup()
{
    stopClient();
    m_sim.reset();
}

void TestE2eRecentPlay::playCameraAndChannel()
{
    startLocalClient(true);
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kCam), qPrintable(stateOf(kCam)), kWait);
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kChannel), qPrintable(stateOf(kChannel)), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->liveView().treeEnabled(), kWait);
    grid()->stopPreview(QString());
    QCOMPARE(grid()->setSplitCount(9), 0);
    QCOMPARE(grid()->pane(5)->startPreview(record(kCam), 1), 0);
    QCOMPARE(grid()->pane(1)->startPreview(record(kChannel), 0), 0);
}

DeviceDbRow TestE2eRecentPlay::storedRow(const QString &devId) const
{
    std::vector<DeviceDbRow> rows(64);
    int32_t count = int32_t(rows.size());
    DeviceDbRow found{};
    if (cms_db_getDevices("admin", rows.data(), &count, 0) == 0) {
        for (int i = 0; i < count && i < int(rows.size()); ++i) {
            if (devId == QLatin1String(rows[i].devId))
                found = rows[i];
        }
    }
    return found;
}

QString TestE2eRecentPlay::rowsDifferFromRecords() const
{
    std::vector<DeviceDbRow> rows(TESSARO_MAX_DEVICES);
    int32_t count = int32_t(rows.size());
    if (cms_db_getDevices("admin", rows.data(), &count, 0) != 0 || count < 1)
        return QStringLiteral("no stored rows");
    for (int32_t i = 0; i < count; ++i) {
        DRV_DEV_INFO *r = record(QString::fromLatin1(rows[size_t(i)].devId));
        if (!r)
            return QStringLiteral("no record for %1").arg(QLatin1String(rows[size_t(i)].devId));
        DeviceDbRow expected;
        if (DeviceRegistry::toDeviceDbRow(r, &expected) != 0)
            return QStringLiteral("no row for %1").arg(QLatin1String(rows[size_t(i)].devId));
        expected.id = rows[size_t(i)].id = 0;
        if (std::memcmp(&expected, &rows[size_t(i)], sizeof expected) != 0)
            return QStringLiteral("%1 stored as %2 \"%3\", record %4 \"%5\"")
                .arg(QLatin1String(expected.devId))
                .arg(rows[size_t(i)].recentPlayCode)
                .arg(QLatin1String(rows[size_t(i)].recentPlayText))
                .arg(expected.recentPlayCode)
                .arg(QLatin1String(expected.recentPlayText));
    }
    return QString();
}

void TestE2eRecentPlay::panesComeBackAfterRestart_data()
{
    QTest::addColumn<QString>("nvr");
    QTest::newRow("all devices up") << "up";
    // The NVR is down when the window starts and logs in only after the
    // camera: its channel is opened once its channel records exist.
    QTest::newRow("NVR logs in late") << "late";
    // The NVR stays down: the camera's pane comes back when the wait gives
    // up, the NVR's channel has no record to open.
    QTest::newRow("NVR never answers") << "never";
}

void TestE2eRecentPlay::panesComeBackAfterRestart()
{
    QFETCH(QString, nvr);
    QVERIFY(startSimulator(scenario()));

    // First run.
    playCameraAndChannel();
    if (QTest::currentTestFailed())
        return;
    grid()->markPlayStateDirty();
    // The save thread writes the rows within a second.
    QTRY_COMPARE_WITH_TIMEOUT(storedRow(kCam).recentPlayCode, (3 << 16) | 5, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(storedRow(kNvr).recentPlayText), QByteArray("01:3,1,0-"), kWait);
    QCOMPARE(QByteArray(storedRow(kCam).recentPlayText), QByteArray("9"));
    QCOMPARE(storedRow(kNvr).recentPlayCode, 9);
    stopClient();

    // Second run on the same database file. The give-up runs on the live
    // clock, which stands still here unless the test moves it: a restore
    // before that is the device events' doing.
    ManualLiveClock clock;
    const bool nvrUp = nvr != QLatin1String("never");
    if (nvr != QLatin1String("up"))
        m_sim->restartDevice(QStringLiteral("nvr-1"), -1);
    m_sim->clearStreamRequests(QStringLiteral("cam-1"));
    m_sim->clearStreamRequests(QStringLiteral("nvr-1"));
    startLocalClient(true);
    if (nvr != QLatin1String("up")) {
        QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kCam), qPrintable(stateOf(kCam)), kWait);
        // The restore waits for the NVR.
        QTRY_COMPARE_WITH_TIMEOUT(clock.pendingTimers(), 1, kWait);
        QVERIFY(!grid()->pane(5)->isPlaying());
    }
    if (nvr == QLatin1String("late"))
        m_sim->bringUp(QStringLiteral("nvr-1"));
    if (!nvrUp)
        clock.advance(12000);
    QTRY_VERIFY_WITH_TIMEOUT(grid()->pane(5)->isPlaying(), kWait);
    QCOMPARE(grid()->pane(1)->isPlaying(), nvrUp);
    QCOMPARE(clock.pendingTimers(), 0);
    QVERIFY(m_window->liveView().treeEnabled());
    QCOMPARE(grid()->getLayoutNumber(), 9);
    QCOMPARE(grid()->pane(5)->device(), record(kCam));
    QCOMPARE(grid()->pane(5)->stream(), 1);
    for (int i = 0; i < 64; ++i) {
        if (i != 1 && i != 5)
            QVERIFY2(!grid()->pane(i)->isPlaying(), qPrintable(QString::number(i)));
    }
    // The devices really send their streams again.
    QTRY_VERIFY_WITH_TIMEOUT(streamOpened(kCam, 1), kWait);
    QVERIFY(!m_sim->streamRequests(QStringLiteral("cam-1")).isEmpty());
    if (!nvrUp)
        return;
    QCOMPARE(grid()->pane(1)->device(), record(kChannel));
    QCOMPARE(grid()->pane(1)->stream(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(streamOpened(kChannel, 0), kWait);
    QVERIFY(!m_sim->streamRequests(QStringLiteral("nvr-1")).isEmpty());
}

// While the playback page holds the live streams, the stopped panes neither
// clear nor overwrite the saved layout (a save at closing time included);
// given back, the panes reopen from it.
void TestE2eRecentPlay::heldPanesKeepTheirLayout()
{
    QVERIFY(startSimulator(scenario()));
    startLocalClient(true);
    QTRY_VERIFY2_WITH_TIMEOUT(isOnline(kCam), qPrintable(stateOf(kCam)), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->liveView().treeEnabled(), kWait);
    grid()->stopPreview(QString());
    QCOMPARE(grid()->setSplitCount(4), 0);
    QCOMPARE(grid()->pane(2)->startPreview(record(kCam), 0), 0);
    QCOMPARE(grid()->SaveRecentlyPlayStatus(), 0);
    QCOMPARE(storedRow(kCam).recentPlayCode, (2 << 16) | 2);

    m_window->liveView().setHeldForRecovery(true);
    grid()->stopPreview(QString());
    QCOMPARE(grid()->SaveRecentlyPlayStatus(), 0);
    grid()->ClearRecentlyPlayStatus(1, QString());
    QCOMPARE(storedRow(kCam).recentPlayCode, (2 << 16) | 2);
    QCOMPARE(QByteArray(storedRow(kCam).recentPlayText), QByteArray("4"));
    QCOMPARE(record(kCam)->recentPlayCode, (2 << 16) | 2);

    QCOMPARE(grid()->setSplitCount(1), 0);
    m_window->liveView().recoverRecentlyPlayStatus();
    m_window->liveView().setHeldForRecovery(false);
    QCOMPARE(grid()->getLayoutNumber(), 4);
    QVERIFY(grid()->pane(2)->isPlaying());
    QCOMPARE(grid()->pane(2)->device(), record(kCam));
    // Given back, clearing works again.
    grid()->ClearRecentlyPlayStatus(1, QString());
    QCOMPARE(storedRow(kCam).recentPlayCode, 0);
}

// Each save writes the rows whose layout changed, and only those: a second
// save of the same panes leaves the file alone.
void TestE2eRecentPlay::saveWritesChangedRowsOnly()
{
    // The file's change counter, as another connection sees it.
    sqlite3 *reader = nullptr;
    QCOMPARE(sqlite3_open_v2(qPrintable(m_dir.filePath(QStringLiteral(TESSARO_DB_FILE_NAME))), &reader,
                             SQLITE_OPEN_READONLY, nullptr),
             SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3 *)> closer(reader, sqlite3_close);
    auto dataVersion = [reader] {
        sqlite3_stmt *st = nullptr;
        qint64 v = -1;
        if (sqlite3_prepare_v2(reader, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return v;
    };

    QVERIFY(startSimulator(scenario()));
    playCameraAndChannel();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(grid()->pane(2)->startPreview(record(kNvr + QStringLiteral("-CH-1")), 1), 0);
    QCOMPARE(grid()->SaveRecentlyPlayStatus(), 0);
    QCOMPARE(storedRow(kCam).recentPlayCode, (3 << 16) | 5);
    QCOMPARE(QByteArray(storedRow(kCam).recentPlayText), QByteArray("9"));
    QCOMPARE(storedRow(kNvr).recentPlayCode, 9);
    QCOMPARE(QByteArray(storedRow(kNvr).recentPlayText), QByteArray("02:3,1,0-1,2,1-"));
    QCOMPARE(rowsDifferFromRecords(), QString());

    const qint64 saved = dataVersion();
    QVERIFY(saved >= 0);
    QCOMPARE(grid()->SaveRecentlyPlayStatus(), 0);
    QCOMPARE(dataVersion(), saved);

    // The camera's pane stops: its row is cleared, the NVR's stays.
    grid()->pane(5)->stopPreview();
    QCOMPARE(grid()->SaveRecentlyPlayStatus(), 0);
    QVERIFY(dataVersion() != saved);
    QCOMPARE(storedRow(kCam).recentPlayCode, 0);
    QCOMPARE(QByteArray(storedRow(kCam).recentPlayText), QByteArray());
    QCOMPARE(QByteArray(storedRow(kNvr).recentPlayText), QByteArray("02:3,1,0-1,2,1-"));
    QCOMPARE(rowsDifferFromRecords(), QString());

    // Clearing writes the NVR's row; a second clear nothing.
    grid()->ClearRecentlyPlayStatus(1, QString());
    QCOMPARE(storedRow(kNvr).recentPlayCode, 0);
    QCOMPARE(rowsDifferFromRecords(), QString());
    const qint64 cleared = dataVersion();
    grid()->ClearRecentlyPlayStatus(1, QString());
    QCOMPARE(dataVersion(), cleared);
}

QTEST_MAIN(TestE2eRecentPlay)
#include "tst_e2e_recentplay.moc"
