// File transfers over the log-in connection: firmware packages in chunks
// with progress and the device's verdict, configuration files up and down,
// refused and stalled transfers, and arguments the calls refuse.
#include "e2e_support.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace e2e;

// The simulator is new for every test and data row, while the folder lives as long as the test
// object. Files of earlier tests are thus still there, and one written again under the same name
// is replaced.
class TestE2eFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firmwareArrivesWholeAndDeviceReboots();
    void nvrRefusesPackageWith1022();
    void failedTransferEndsProgressAtMinusOne_data();
    void failedTransferEndsProgressAtMinusOne();
    void configUploadCarriesLockByte_data();
    void configUploadCarriesLockByte();
    void configDownloadWritesDeviceDocument();
    void refusedArguments();
    void logoutEndsTheTransfer();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Polls the upload's progress until 100 or -1; the values seen, in order.
    QList<int> followProgress(qint64 handle);

    Sim m_sim;
    QTemporaryDir m_dir;
};

void TestE2eFiles::init()
{
    QString error;
    QVERIFY2(m_sim.start(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void TestE2eFiles::cleanup()
{
    m_sim.stop();
}

// Returns an empty path when the file cannot be opened or is written short. The file is closed
// when the function returns, so its bytes are on hand before a library call opens the path.
QString TestE2eFiles::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A value is noted only when it differs from the one before: polls of 0, 0, 40, 40, 100 give 0,
// 40, 100. The list has at least one entry, so callers may use last(). After 30 seconds it returns
// what it has, and the caller's check of the last value then fails.
QList<int> TestE2eFiles::followProgress(qint64 handle)
{
    QList<int> seen;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000) {
        const int p = QX_Loc_GetUpgradeProgress(handle);
        if (seen.isEmpty() || seen.last() != p)
            seen.append(p);
        if (p == 100 || p == -1)
            break;
        // Keeps events running between polls, and the short pause gives a good chance of seeing
        // the steps in between.
        QTest::qWait(2);
    }
    return seen;
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. The array may
// start uninitialized because the loop writes each byte.
static QByteArray randomBytes(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (int i = 0; i < size; ++i)
        b[i] = char(gen.generate() & 0xff);
    return b;
}

// Follows a package through its stages: progress up to 100, the upload event, the bytes on the
// device, the verdict as answer 1009, then the restart and a new log-in.
void TestE2eFiles::firmwareArrivesWholeAndDeviceReboots()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    m_sim.sim->setUpgradeVerdict("cam-1", 50, 0, 300);
    // The size is 3145745 bytes. Being odd, it cannot be a whole number of even-sized chunks, so
    // the end of the package has to travel in a shorter one.
    const QByteArray package = randomBytes(3 * 1024 * 1024 + 17);
    const QString path = writeFile("cam_A_V1.2.0.0.bin", package);
    QCOMPARE(QX_Loc_UpgradeFirmware(h, path.toLocal8Bit().constData()), QX_OK);
    const QList<int> progress = followProgress(h);
    QCOMPARE(progress.last(), 100);
    // followProgress has already dropped repeated values, so each step must be a rise and equality
    // needs no allowance.
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY2(progress[i] > progress[i - 1], "progress never goes back");

    QVERIFY(m_sim.waitEvent(h, QX_EV_CONFIG_UPLOAD_OK));
    const devsim::FileTransferStatus files = m_sim.sim->files("cam-1");
    QCOMPARE(files.firmwareUploads, 1);
    // The device is told the bare file name, without the folder the package was read from.
    QCOMPARE(files.lastFirmwareName, QStringLiteral("cam_A_V1.2.0.0.bin"));
    QVERIFY(files.lastFirmware == package);

    // The verdict, then the restart: offline and back.
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().hasAnswer(h, 1009), 10000);
    QCOMPARE(QX_ANSWER_RESULT(Recorder::instance().answersFor(h, 1009).first().code), 0);
    // Either event shows that the device went away, depending on when the loss is noticed. The
    // second wait starts only if the first one ends without its event.
    QVERIFY(m_sim.waitEvent(h, QX_EV_DISCONNECTED) || m_sim.waitEvent(h, QX_EV_CONNECT_FAILED));
    // The first log-in is the one made at the top. The test does not log in again, so the second
    // must come from the library reconnecting by itself.
    QTRY_COMPARE_WITH_TIMEOUT(Recorder::instance().eventCount(h, QX_EV_LOGGED_IN), 2, 20000);
}

// Progress speaks about the transfer and not about the verdict: it reaches 100 although the
// recorder then refuses with -3. The verdict comes under command 1022 here, where the camera uses
// 1009.
void TestE2eFiles::nvrRefusesPackageWith1022()
{
    const qint64 h = m_sim.loggedIn("nvr-1");
    QVERIFY(h > 0);
    m_sim.sim->setUpgradeVerdict("nvr-1", 10, -3);
    const QString path = writeFile("nvr.bin", randomBytes(1000));
    QCOMPARE(QX_Loc_UpgradeFirmware(h, path.toLocal8Bit().constData()), QX_OK);
    QCOMPARE(followProgress(h).last(), 100);
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().hasAnswer(h, 1022), 10000);
    QCOMPARE(QX_ANSWER_RESULT(Recorder::instance().answersFor(h, 1022).first().code), -3);
    QVERIFY(!Recorder::instance().hasAnswer(h, 1009));
}

void TestE2eFiles::failedTransferEndsProgressAtMinusOne_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("refused") << int(devsim::TransferFault::Refuse);
    QTest::newRow("stalled") << int(devsim::TransferFault::Stall);
}

// Starting the transfer succeeds in both rows, so the failure has to show later. For firmware it
// shows as progress -1, for a configuration file as an event.
void TestE2eFiles::failedTransferEndsProgressAtMinusOne()
{
    QFETCH(int, fault);
    // Keeps the stalled row short. Giving up must happen well inside the 30 seconds that
    // followProgress allows.
    QX_SetRequestTimeout(300);
    const qint64 h = m_sim.loggedIn("cam-2");
    QVERIFY(h > 0);
    m_sim.sim->setTransferFault("cam-2", devsim::TransferFault(fault));
    const QString path = writeFile("f.bin", randomBytes(600 * 1024));
    QCOMPARE(QX_Loc_UpgradeFirmware(h, path.toLocal8Bit().constData()), QX_OK);
    QCOMPARE(followProgress(h).last(), -1);
    QCOMPARE(m_sim.sim->files("cam-2").firmwareUploads, 0);

    // A configuration upload that fails on the way ends with event 15.
    const QString cfg = writeFile("c.xml", "<Config/>");
    // The transfer fault is still set on the device, so this upload fails the same way. No answer
    // 1001 may follow, as that is the device's reply to a completed upload.
    QCOMPARE(QX_Loc_UploadConfigFile(h, cfg.toLocal8Bit().constData()), QX_OK);
    QVERIFY(m_sim.waitEvent(h, QX_EV_CONFIG_UPLOAD_FAILED));
    QVERIFY(!Recorder::instance().hasAnswer(h, 1001));
}

// The plain call takes no lock argument, and the device then reports -1. The compressed form is
// kind 3 and reports the lock it was given, 1 or 0.
void TestE2eFiles::configUploadCarriesLockByte_data()
{
    QTest::addColumn<int>("call");  // 0 plain, 1 compressed locked, 2 compressed unlocked
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lock");
    QTest::newRow("xml") << 0 << 2 << -1;
    QTest::newRow("tgz locked") << 1 << 3 << 1;
    QTest::newRow("tgz unlocked") << 2 << 3 << 0;
}

// All rows send the same XML text, also where the call is meant for a compressed file. The device
// must receive the file's bytes unchanged, and only kind and lock may differ.
void TestE2eFiles::configUploadCarriesLockByte()
{
    QFETCH(int, call);
    QFETCH(int, kind);
    QFETCH(int, lock);
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    const QByteArray doc("<Config Brightness=\"40\"/>");
    const QByteArray path = writeFile("cfg", doc).toLocal8Bit();
    const int rc = call == 0 ? QX_Loc_UploadConfigFile(h, path.constData())
                             : QX_Loc_UploadConfigFileEx(h, path.constData(), call == 1 ? 1 : 0);
    QCOMPARE(rc, QX_OK);
    QVERIFY(m_sim.waitEvent(h, QX_EV_CONFIG_UPLOAD_OK));
    QTRY_VERIFY_WITH_TIMEOUT(Recorder::instance().hasAnswer(h, 1001), 10000);
    const devsim::FileTransferStatus files = m_sim.sim->files("cam-1");
    QCOMPARE(files.configUploads, 1);
    QCOMPARE(files.lastConfig, doc);
    QCOMPARE(files.lastConfigKind, kind);
    QCOMPARE(files.lastConfigLock, lock);
}

// The call returns before the file exists, so it is read after the event. The device's own address
// in the text shows that the document came from the right device.
void TestE2eFiles::configDownloadWritesDeviceDocument()
{
    const qint64 h = m_sim.loggedIn("cam-2");
    QVERIFY(h > 0);
    const QString target = m_dir.filePath("cam-2.xml");
    QCOMPARE(QX_Loc_DownloadConfigFile(h, target.toLocal8Bit().constData()), QX_OK);
    QVERIFY(m_sim.waitEvent(h, QX_EV_CONFIG_DOWNLOAD_OK));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray doc = f.readAll();
    QVERIFY2(doc.contains(m_sim.sim->endpoint("cam-2").address.toLatin1()), doc.constData());

    // A target in a folder that does not exist: event 17, nothing left.
    const QString bad = m_dir.filePath("missing/cam-2.xml");
    QCOMPARE(QX_Loc_DownloadConfigFile(h, bad.toLocal8Bit().constData()), QX_OK);
    QVERIFY(m_sim.waitEvent(h, QX_EV_CONFIG_DOWNLOAD_FAILED));
    QVERIFY(!QFile::exists(bad));
}

// Each refusal has one cause: a path of 260 characters, a missing file, an empty file, an unknown
// handle or a null path. The file used with the unknown handle is good, so the handle is what gets
// refused.
void TestE2eFiles::refusedArguments()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    const QString ok = writeFile("ok.bin", randomBytes(100));
    const QByteArray longPath = "/" + QByteArray(259, 'a');
    QCOMPARE(QX_Loc_UpgradeFirmware(h, longPath.constData()), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_Loc_DownloadConfigFile(h, longPath.constData()), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_Loc_UpgradeFirmware(h, m_dir.filePath("none.bin").toLocal8Bit().constData()), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_Loc_UpgradeFirmware(h, writeFile("empty.bin", QByteArray()).toLocal8Bit().constData()),
             QX_ERR_INVALID_ARG);
    QCOMPARE(QX_Loc_UpgradeFirmware(h + 1000, ok.toLocal8Bit().constData()), QX_ERR_INVALID_HANDLE);
    QCOMPARE(QX_Loc_UploadConfigFile(h, nullptr), QX_ERR_INVALID_ARG);
    // No transfer yet or an unknown handle: no news, never "failed".
    QVERIFY(QX_Loc_GetUpgradeProgress(h) < -1);
    QVERIFY(QX_Loc_GetUpgradeProgress(h + 1000) < -1);

    // One transfer per log-in at a time.
    m_sim.sim->setTransferFault("cam-1", devsim::TransferFault::Stall);
    // Being accepted here also shows that the refused calls above did not take up the log-in's
    // single transfer. The stall keeps this one running, which is why the next call finds the
    // log-in busy.
    QCOMPARE(QX_Loc_UpgradeFirmware(h, ok.toLocal8Bit().constData()), QX_OK);
    QCOMPARE(QX_Loc_UpgradeFirmware(h, ok.toLocal8Bit().constData()), QX_ERR_BUSY);
}

// A log-out ends the log-in's transfer, also one the device stalls: its
// thread is joined and the handle holds no transfer any more (before, every
// log-in that ever moved a file kept its finished thread to the end).
void TestE2eFiles::logoutEndsTheTransfer()
{
    const qint64 h = m_sim.loggedIn("cam-1");
    QVERIFY(h > 0);
    m_sim.sim->setTransferFault("cam-1", devsim::TransferFault::Stall);
    const QString path = writeFile("stalled.bin", randomBytes(1000));
    QCOMPARE(QX_Loc_UpgradeFirmware(h, path.toLocal8Bit().constData()), QX_OK);
    // Progress 0 means that a transfer exists and has not moved. Checking it first gives the
    // QX_ERR_NOT_FOUND after the log-out its meaning, since a log-in without a transfer has no
    // progress to report either.
    QCOMPARE(QX_Loc_GetUpgradeProgress(h), 0);
    QCOMPARE(QX_Loc_Logout(h), QX_OK);
    QCOMPARE(QX_Loc_GetUpgradeProgress(h), QX_ERR_NOT_FOUND);
}

// The event loop of the application object is needed for qWait and the event waits, and for the
// reconnect after the firmware restart.
QTEST_GUILESS_MAIN(TestE2eFiles)
#include "tst_e2e_files.moc"
