// The batch maintenance dialog against the in-process device simulator:
// real log-ins, real transfers and the devices' notices and replies routed
// to the dialog as the device page routes them, the dialog offscreen.
#include "batchoperationdlg.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "devsimlogin.h"
#include "dravik.h"
#include "fmwbuilder.h"
#include "qnvrwebmessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstring>

namespace {

// Tests read a row's progress from this column. Of the others, column 0 holds the address and the
// tick, column 1 the kind and column 2 the version.
constexpr int kStateColumn = 3;

// The dialog under test; the SDK's callbacks post to it.
QPointer<BatchOperationDlg> g_dialog;
// Set by init() and cleared in cleanup() before the registry is destroyed, so a callback that runs
// late finds null instead of a freed registry.
DeviceRegistry *g_registry = nullptr;

// Does no work in the SDK's own call: handle and code are copied into a lambda that runs from the
// event loop of qApp's thread. Records and widgets are therefore touched in that thread alone, and
// a test sees a change only while it runs the event loop, as the QTRY macros and qWaitFor do.
int onStatus(int64_t handle, int32_t code, const char *, void *)
{
    QMetaObject::invokeMethod(qApp, [handle, code] {
        // As the core does: the record follows the connection.
        DRV_DEV_INFO *d = nullptr;
        // The lookup needs the handle that addDevice() stores once the login call returns. Because
        // this runs queued, even a status reported during the login is handled after that
        // assignment. An unknown handle leaves every record alone.
        if (g_registry && g_registry->findByHandle(handle, &d) == 0 && d) {
            if (code == QX_EV_LOGGED_IN) {
                d->online = 1;
                // A camera that forgot its version (an upgrade) is asked anew.
                if (d->model[0] == '\0' && d->kind == DeviceKindIpc)
                    QX_Loc_DVRSystemControl(handle, 1012, 0, "", -1);
            }
            else if (code == QX_EV_CONNECT_FAILED || code == QX_EV_DISCONNECTED || code == QX_EV_PROTOCOL_ERROR)
                d->online = 0;
        }
        // The dialog hears of the status after the record has changed, so its handler already
        // finds the new online value. A status text in the table thus implies that the record is
        // up to date, which the tests rely on when they wait for one and then the other.
        if (g_dialog)
            g_dialog->onDeviceStatus(handle, code);
    }, Qt::QueuedConnection);
    return 0;
}

// Sorts the devices' messages: a version answer updates the record and the version column, and
// anything else goes to the dialog as a response. Like onStatus(), it hands its work to the event
// loop.
int onMessage(int64_t handle, int32_t code, const char *text, void *)
{
    // The bytes are copied because the lambda runs after this call has returned, when the SDK's
    // buffer may be gone. A null text becomes an empty array.
    const QByteArray copy(text ? text : "");
    QMetaObject::invokeMethod(qApp, [handle, code, copy] {
        // The version answer, as the main window reads it.
        DRV_DEV_INFO *d = nullptr;
        // The low 24 bits carry the command and the top byte must be zero. Code 0x000003F4 (1012)
        // passes, while 0x010003F4 has the same low bits but goes on to the dialog as an ordinary
        // response. So does a 1012 whose handle is not registered.
        if ((code & 0xFFFFFF) == 1012 && (quint32(code) >> 24) == 0 && g_registry
            && g_registry->findByHandle(handle, &d) == 0 && d) {
            // The attribute is taken from the root element. If it is missing, the value is empty
            // and strncpy fills the model with zeros, so the camera counts as having no version
            // again and is asked at its next login. Text without a root element changes nothing.
            QXmlStreamReader xml(copy);
            if (xml.readNextStartElement()) {
                const QByteArray version = xml.attributes().value(QLatin1String("FileSystemVersion")).toLatin1();
                std::strncpy(d->model, version.constData(), sizeof d->model - 1);
                if (g_dialog)
                    g_dialog->updateDeviceVersion(d);
            }
            // A version answer ends here even when its text could not be read; the dialog's
            // response handler does not get it.
            return;
        }
        if (g_dialog)
            g_dialog->onDeviceResponse(handle, code, copy);
    }, Qt::QueuedConnection);
    return 0;
}

} // namespace

// Each test starts with a fresh simulator, registry and temporary folder from init(). It adds its
// devices first and then builds the dialog with MAKE_DIALOG, which fills the table from the
// registry as it stands. From there it acts through the dialog's widgets or slots and checks two
// sides: the texts in the row, and what the simulator says it received.
class TestE2eBatchOperation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void tableShowsOnlineDevicesAndSorts();
    void oneFileUpgradeFollowsEachDevice();
    void refusedPackagesSendNothing_data();
    void refusedPackagesSendNothing();
    void deviceThatNeverAnswersTimesOut();
    void stalledUploadEndsAndReopeningFrees();
    void folderUpgradeTakesNewestMatchingPackage();
    void configurationFilesUpAndDown();
    void restartResetAndTime();
    void refusedOrIgnoredRestartEnds_data();
    void refusedOrIgnoredRestartEnds();
    void droppedUploadComesBackFailed();
    void offlineDeviceKeepsItsRowAndTick();

private:
    // Logs a scenario device in and registers its record under its address.
    DRV_DEV_INFO *addDevice(const QString &id, int kind, const char *fileSystemId = "", const char *model = "");
    // Registers a record without any login, for rows that need no simulated device behind them.
    DRV_DEV_INFO *addRecord(const char *devId, int kind, int online = 1, int channel = 0);
    void tick(const DRV_DEV_INFO *d);
    QString status(const DRV_DEV_INFO *d) const;
    int rowOf(const DRV_DEV_INFO *d) const;
    bool seen(const DRV_DEV_INFO *d, const QString &text) const;
    QString writePackage(const QString &name, const std::vector<uint8_t> &bytes);
    QList<devsim::ReceivedText> controls(const QString &id) const;

    std::unique_ptr<devsim::Simulator> m_sim;
    // The dialog is given this registry as a raw pointer, so the registry has to outlive it;
    // cleanup() destroys them in that order.
    std::unique_ptr<DeviceRegistry> m_registry;
    std::unique_ptr<BatchOperationDlg> m_dialog;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Filled by the itemChanged handler in MAKE_DIALOG. Equal texts in a row are stored once, and
    // the history covers the whole test, so a text from an earlier step still counts as seen later
    // on.
    QHash<const DRV_DEV_INFO *, QStringList> m_seen;  // every status each row showed
    // The dialog's clock in milliseconds, handed over through setTickSource(). It stands still
    // until a test adds to it, so time-outs of minutes are reached at once and second counts in
    // the texts are exact.
    quint32 m_now = 1000;
};

void TestE2eBatchOperation::initTestCase()
{
    QX_Init();
    QX_Loc_SetStatusCallBack(&onStatus, nullptr);
    QX_Loc_SetMessageCallBack(&onMessage, nullptr);
    // A short interval, because tests that reboot or drop a device log in once and then wait for
    // the client to reconnect by itself.
    QX_SetReconnectInterval(200);
}

void TestE2eBatchOperation::cleanupTestCase()
{
    QX_Cleanup();
}

void TestE2eBatchOperation::init()
{
    QString error;
    m_sim = devsimlogin::startSimulator(&error);
    QVERIFY2(m_sim, qPrintable(error));
    m_registry.reset(new DeviceRegistry);
    g_registry = m_registry.get();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_seen.clear();
}

// Takes the test apart in an order that leaves no callback with a freed object: dialog, logins,
// registry, simulator, then the events still queued.
void TestE2eBatchOperation::cleanup()
{
    // Restores the time-out for the next test, since the tests with a stalled upload raise it to
    // 60000.
    QX_SetRequestTimeout(5000);
    m_dialog.reset();
    DeviceRegistry::DeviceMap devices;
    if (m_registry)
        m_registry->getDevices(devices);
    for (DRV_DEV_INFO *d : qAsConst(devices)) {
        // Records made by addRecord() alone were never logged in; addDevice() likewise treats a
        // handle of zero or less as no login.
        if (d->loginHandle > 0)
            QX_Loc_Logout(d->loginHandle);
    }
    g_registry = nullptr;
    m_registry.reset();
    m_sim->stop();
    m_sim.reset();
    // Delivers the callbacks still in the queue while both global pointers are null, so they do
    // nothing. Left in the queue, they would run in the next test, after init() has set g_registry
    // again.
    QCoreApplication::processEvents();
}

DRV_DEV_INFO *TestE2eBatchOperation::addRecord(const char *devId, int kind, int online, int channel)
{
    auto *d = new DRV_DEV_INFO;
    d->kind = kind;
    std::strncpy(d->devId, devId, sizeof d->devId - 1);
    d->online = online;
    d->channel = channel;
    const QString key = channel ? QStringLiteral("%1-%2").arg(QLatin1String(devId)).arg(channel)
                                : QLatin1String(devId);
    m_registry->addDevice(key, d);
    return d;
}

// Logs in to the simulated device and returns its record once it is online, or null if the login
// is refused at once or does not complete within ten seconds. Callers check for null before using
// the record.
DRV_DEV_INFO *TestE2eBatchOperation::addDevice(const QString &id, int kind, const char *fileSystemId,
                                              const char *model)
{
    const devsim::Endpoint ep = m_sim->endpoint(id);
    // The record starts offline, so the wait below ends only when onStatus() has seen the login
    // succeed.
    DRV_DEV_INFO *d = addRecord(ep.address.toLatin1().constData(), kind, 0);
    std::strncpy(d->fileSystemId, fileSystemId, sizeof d->fileSystemId - 1);
    // A model given here also keeps onStatus() from asking a camera for its version at login.
    // Cameras added without one are asked with 1012.
    std::strncpy(d->model, model, sizeof d->model - 1);
    d->loginHandle = QX_Loc_Login(ep.address.toLatin1().constData(), ep.port, "admin", "724063", 0, "", -1);
    if (d->loginHandle <= 0)
        return nullptr;
    // The wait runs the event loop, without which the queued status would not be handled and the
    // record would stay offline.
    return QTest::qWaitFor([d] { return d->online == 1; }, 10000) ? d : nullptr;
}

void TestE2eBatchOperation::tick(const DRV_DEV_INFO *d)
{
    const int row = rowOf(d);
    // A failed check here leaves tick() but not the test that called it; the test is marked as
    // failed and carries on with its next line.
    QVERIFY(row >= 0);
    m_dialog->model()->item(row, 0)->setCheckState(Qt::Checked);
}

// Finds the row by address each time instead of keeping an index, since sorting or refilling the
// table can move rows. The result is -1 when the device has no row.
int TestE2eBatchOperation::rowOf(const DRV_DEV_INFO *d) const
{
    QStandardItemModel *m = m_dialog->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->item(r, 0)->text() == QLatin1String(d->devId))
            return r;
    }
    return -1;
}

// A device without a row gives an empty text, so a comparison in a test fails with a readable
// difference instead of reaching for an item that does not exist.
QString TestE2eBatchOperation::status(const DRV_DEV_INFO *d) const
{
    const int row = rowOf(d);
    return row < 0 ? QString() : m_dialog->model()->item(row, kStateColumn)->text();
}

// Looks in the recorded history, for texts that may already have been replaced when a test polls.
// The whole text has to be equal: "Upload" does not find "Upload finish".
bool TestE2eBatchOperation::seen(const DRV_DEV_INFO *d, const QString &text) const
{
    return m_seen.value(d).contains(text);
}

QString TestE2eBatchOperation::writePackage(const QString &name, const std::vector<uint8_t> &bytes)
{
    const QString path = m_dir->filePath(name);
    // The name may contain a folder, as in "pkgs/ab.bin", which has to exist before the file can
    // be opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    // The file object closes on leaving the function, so the content is complete on disk when the
    // caller uses the path. An empty path means the file could not be opened.
    return path;
}

QList<devsim::ReceivedText> TestE2eBatchOperation::controls(const QString &id) const
{
    QList<devsim::ReceivedText> out;
    for (const devsim::ReceivedText &r : m_sim->received(id)) {
        if (r.kind == devsim::CommandKind::SystemControl)
            out.append(r);
    }
    return out;
}

// Builds the dialog over the registry as it stands and records every status
// text each row shows.
#define MAKE_DIALOG()                                                                                    \
    do {                                                                                                 \
        m_dialog.reset(new BatchOperationDlg(m_registry.get()));                                        \
        g_dialog = m_dialog.get();                                                                       \
        m_dialog->setTickSource([this] { return m_now; });                                               \
        connect(m_dialog->model(), &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) { \
            if (item->column() != kStateColumn)                                                          \
                return;                                                                                  \
            const QString ip = m_dialog->model()->item(item->row(), 0)->text();                          \
            DRV_DEV_INFO *d = nullptr;                                                                   \
            m_registry->findDevice(ip, &d);                                                              \
            QStringList &list = m_seen[d];                                                               \
            if (list.isEmpty() || list.last() != item->text())                                           \
                list.append(item->text());                                                               \
        });                                                                                              \
        m_dialog->prepareToShow();                                                                       \
        m_dialog->show();                                                                                \
    } while (0)

void TestE2eBatchOperation::tableShowsOnlineDevicesAndSorts()
{
    // Plain records are enough here, as the test looks at rows and ticks and sends nothing. Five
    // records give three rows.
    addRecord("10.0.0.10", DeviceKindIpc);
    addRecord("10.0.0.9", DeviceKindNvr);
    addRecord("10.0.0.9", DeviceKindNvr, 1, 2);        // an NVR's channel record: no row
    addRecord("10.0.0.30", DeviceKindIpc, 0);          // offline: no row
    addRecord("10.0.0.20", DeviceKindVideoServer, 1, 3); // another kind with a channel: a row
    MAKE_DIALOG();
    QStandardItemModel *m = m_dialog->model();
    QCOMPARE(m->rowCount(), 3);
    auto column = [m](int c) {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->item(r, c)->text();
        return out;
    };
    QCOMPARE(column(kStateColumn), QStringList({"connection succeed", "connection succeed", "connection succeed"}));

    QHeaderView *header = m_dialog->findChild<QTableView *>("m_DevTableView")->horizontalHeader();
    emit header->sectionClicked(0);
    QCOMPARE(column(0), QStringList({"10.0.0.9", "10.0.0.10", "10.0.0.20"}));
    QCOMPARE(column(1), QStringList({"NVR", "IPC", ""}));
    emit header->sectionClicked(0);
    QCOMPARE(column(0), QStringList({"10.0.0.20", "10.0.0.10", "10.0.0.9"}));
    // The toggle is shared: the next column sorts ascending after a descending sort.
    emit header->sectionClicked(1);
    // The row without a kind text does not come first, as it would in a plain ascending order of
    // the texts.
    QCOMPARE(column(1).first(), QString("IPC"));

    // Ticking every row in column 0 ticks the all box; another column does not untick.
    auto *all = m_dialog->findChild<QCheckBox *>("m_BatchAllChkBox");
    // Setting the check state alone is not a click, so the slot for a clicked cell is called as
    // well. Row 0 is clicked in column 1 and has to keep its tick for the all box to become
    // checked.
    for (int r = 0; r < m->rowCount(); ++r) {
        m->item(r, 0)->setCheckState(Qt::Checked);
        m_dialog->BatchViewTableItemClicked(m->index(r, r == 0 ? 1 : 0));
    }
    QVERIFY(all->isChecked());
    all->click();
    // The all box was checked, so clicking it clears the rows. The next step depends on that, as
    // it needs a table with nothing ticked.
    QCOMPARE(m->item(0, 0)->checkState(), Qt::Unchecked);

    // Nothing ticked: every action says so.
    m_dialog->OnbtnRestartClicked();
    QCOMPARE(m_dialog->lastMessage(), QString("Please select the device for this operation"));
}

void TestE2eBatchOperation::oneFileUpgradeFollowsEachDevice()
{
    DRV_DEV_INFO *cam = addDevice("cam-1", DeviceKindIpc, "A_B_C", "IPC-V5");
    DRV_DEV_INFO *nvr = addDevice("nvr-1", DeviceKindNvr, "", "NVR-V3");
    QVERIFY(cam && nvr);
    m_sim->setUpgradeVerdict("cam-1", 4000, 0, 300);
    // The NVR's refusal is set to come quickly, while the camera's verdict is held back long
    // enough for the checking phase to be observed.
    m_sim->setUpgradeVerdict("nvr-1", 50, -3);
    const QString path = writePackage("one.bin", fmwtest::build(fmwtest::cameraPackage()));
    MAKE_DIALOG();
    tick(cam);
    tick(nvr);
    m_dialog->findChild<QLineEdit *>("m_OneUpgradeFilelineEdit")->setText(path);
    m_dialog->findChild<QPushButton *>("m_OneUpgradeBtn")->click();
    // The first recorded text is the upload, not "connection succeed": filling the table does not
    // pass through the recorder. That is also why the check further down, that the camera never
    // showed the bare connection state, can hold.
    QCOMPARE(m_seen.value(cam).value(0), QString("Firmware Uploading..."));
    QVERIFY(m_dialog->isUpgrading());

    QTRY_VERIFY_WITH_TIMEOUT(seen(cam, "Upload finish"), 20000);
    // The identity is forgotten once the package has been delivered, since it described the old
    // firmware. The new version is then asked for in onStatus() at the next login, provided the
    // model is empty too.
    QCOMPARE(cam->fileSystemId[0], '\0');
    // The clock stood still since the upload ended, so 12000 ms give exactly the 12 seconds in the
    // expected text.
    m_now += 12000;
    QTRY_VERIFY_WITH_TIMEOUT(seen(cam, "Checking file12(s)"), 10000);
    // While the camera checks its package, other actions wait.
    m_dialog->findChild<QPushButton *>("m_btnSynTime")->click();
    QCOMPARE(m_dialog->lastMessage(), QString("Upgrading..."));

    QTRY_VERIFY_WITH_TIMEOUT(seen(cam, "Rebooting devices......"), 20000);
    // This wait has to come before the one for online. Until the connection drops, the record is
    // still online from the first login, and the next check would pass before the reboot had
    // happened.
    QTRY_VERIFY_WITH_TIMEOUT(seen(cam, "Connection failed"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(cam->online == 1, 20000);
    QCOMPARE(m_sim->files("cam-1").firmwareUploads, 1);
    // Back with the package's version in the version column and the
    // verdict, not a bare connection state, in the last.
    QTRY_COMPARE_WITH_TIMEOUT(m_dialog->model()->item(rowOf(cam), 2)->text(), QString("V5.2.1"), 20000);
    QVERIFY(!seen(cam, "connection succeed"));
    QCOMPARE(status(cam), QString("Upgrade succeed, version V5.2.1"));
    // Opening the dialog again keeps it.
    m_dialog->onbtnCancleClicked();
    // Reopening refreshes the table, and a finished upgrade's verdict has to survive that instead
    // of turning into the plain connection state.
    m_dialog->prepareToShow();
    QCOMPARE(status(cam), QString("Upgrade succeed, version V5.2.1"));

    // The NVR took the package unchecked and refused it with 1022.
    QTRY_COMPARE_WITH_TIMEOUT(status(nvr), QString("The file can not upgrade"), 20000);
    QCOMPARE(m_sim->files("nvr-1").firmwareUploads, 1);
    QVERIFY(!m_dialog->isUpgrading());
}

void TestE2eBatchOperation::refusedPackagesSendNothing_data()
{
    QTest::addColumn<int>("damage");  // 0 text byte flipped, 1 FIRMWARE88 with a bad CRC, 2 other identity
    QTest::addColumn<QString>("expected");
    QTest::newRow("flipped text byte") << 0 << "Upgrade file match failed(-3), Stop upgrad";
    QTest::newRow("bad FIRMWARE88 crc") << 1 << "Upgrade file match failed(-3), Stop upgrad";
    QTest::newRow("other identity") << 2 << "Upgrade file match failed(-8), Stop upgrad";
}

void TestE2eBatchOperation::refusedPackagesSendNothing()
{
    QFETCH(int, damage);
    QFETCH(QString, expected);
    // For the third case the package is left intact and the camera gets another identity, so the
    // mismatch is the sole reason for the refusal.
    DRV_DEV_INFO *cam = addDevice("cam-2", DeviceKindIpc, damage == 2 ? "A_Q_C" : "A_B_C");
    QVERIFY(cam);
    std::vector<uint8_t> bytes;
    if (damage == 1) {
        bytes = fmwtest::buildFirmware88("A_B_C");
        // Byte 8 is the first one after the eight letters of "FIRMWARE", so the file is still
        // recognised as this form while its content and its CRC no longer agree.
        bytes[8] ^= 0x01;
    } else {
        bytes = fmwtest::build(fmwtest::cameraPackage());
        if (damage == 0) {
            // The flipped bit turns 'X' (0x58) into 'Y' (0x59). The length and the layout stay as
            // they were, so the damage shows in the check over the text and not in the structure.
            const std::string text = "X_B_Y";
            *std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) ^= 0x01;
        }
    }
    MAKE_DIALOG();
    tick(cam);
    m_dialog->findChild<QLineEdit *>("m_OneUpgradeFilelineEdit")->setText(writePackage("bad.bin", bytes));
    m_dialog->onOneUpgradeBtnClicked();
    // The refusal is expected as soon as the slot returns, with no waiting: the package is checked
    // before a transfer starts, and the byte count below confirms that nothing went out.
    QCOMPARE(status(cam), expected);
    QVERIFY(!m_dialog->isUpgrading());
    QCOMPARE(m_sim->files("cam-2").bytesReceived, qint64(0));
}

void TestE2eBatchOperation::deviceThatNeverAnswersTimesOut()
{
    DRV_DEV_INFO *cam = addDevice("cam-1", DeviceKindIpc, "A_B_C");
    QVERIFY(cam);
    // A verdict an hour away cannot arrive during the test, so the dialog's own time-out has to
    // end the upgrade.
    m_sim->setUpgradeVerdict("cam-1", 3600 * 1000, 0);
    MAKE_DIALOG();
    tick(cam);
    m_dialog->findChild<QLineEdit *>("m_OneUpgradeFilelineEdit")
        ->setText(writePackage("one.bin", fmwtest::build(fmwtest::cameraPackage())));
    m_dialog->onOneUpgradeBtnClicked();
    QTRY_VERIFY_WITH_TIMEOUT(seen(cam, "Upload finish"), 20000);
    // One millisecond below the limit of 260000. Whole seconds are shown, so 259999 ms read as 259
    // and the check is still running.
    m_now += 259999;
    QTRY_VERIFY_WITH_TIMEOUT(seen(cam, "Checking file259(s)"), 10000);
    // The last millisecond reaches 260000 and ends the check, which pins the limit from both
    // sides.
    m_now += 1;
    QTRY_COMPARE_WITH_TIMEOUT(status(cam), QString("Checking file timeout, upgrade failed"), 10000);
    QVERIFY(!m_dialog->isUpgrading());
}

void TestE2eBatchOperation::stalledUploadEndsAndReopeningFrees()
{
    DRV_DEV_INFO *cam1 = addDevice("cam-1", DeviceKindIpc, "A_B_C");
    DRV_DEV_INFO *cam2 = addDevice("cam-2", DeviceKindIpc, "A_B_C");
    DRV_DEV_INFO *cam3 = addDevice("cam-3", DeviceKindIpc, "A_B_C");
    QVERIFY(cam1 && cam2 && cam3);
    // 20 chunks of 256 KiB; the devices stop answering after 9 of them.
    fmwtest::Package p = fmwtest::cameraPackage();
    // The package is built twice to hit 5 MiB exactly. The image starts 4096 bytes short, the
    // first build shows how much the rest of the package takes, and the image grows by what is
    // missing. If the rest takes 1000 bytes, 3096 are added. The rest must fit into 4096 bytes, or
    // the unsigned subtraction would wrap.
    p.images = {std::string(5 * 1024 * 1024 - 4096, 'i')};
    std::vector<uint8_t> bytes = fmwtest::build(p);
    const size_t pad = 5 * 1024 * 1024 - bytes.size();
    p.images[0].append(pad, 'i');
    bytes = fmwtest::build(p);
    QCOMPARE(bytes.size(), size_t(5 * 1024 * 1024));
    // Nine chunks of 256 KiB out of twenty are 9/20, the 45% the status has to stop at. The exact
    // package size is what makes this figure dependable.
    m_sim->setTransferFault("cam-3", devsim::TransferFault::Stall, 9 * 256 * 1024);
    m_sim->setTransferFault("cam-2", devsim::TransferFault::Stall, 9 * 256 * 1024);
    // Raised so that the SDK's request time-out does not end the stalled upload before the
    // dialog's own one does.
    QX_SetRequestTimeout(60000);
    MAKE_DIALOG();
    const QString path = writePackage("big.bin", bytes);
    m_dialog->findChild<QLineEdit *>("m_OneUpgradeFilelineEdit")->setText(path);

    // No news for the time-out: the upload ends as failed and frees the dialog.
    tick(cam3);
    m_dialog->onOneUpgradeBtnClicked();
    QTRY_COMPARE_WITH_TIMEOUT(status(cam3), QString("Firmware Uploading(45%)"), 20000);
    QVERIFY(m_dialog->isUpgrading());
    m_now += 260000;
    QTRY_COMPARE_WITH_TIMEOUT(status(cam3), QString("Upload failed"), 10000);
    QVERIFY(!m_dialog->isUpgrading());

    // Closed and opened anew, the dialog no longer follows a stalled upload.
    m_dialog->model()->item(rowOf(cam3), 0)->setCheckState(Qt::Unchecked);
    tick(cam2);
    m_dialog->onOneUpgradeBtnClicked();
    QTRY_COMPARE_WITH_TIMEOUT(status(cam2), QString("Firmware Uploading(45%)"), 20000);
    m_dialog->OnbtnSynTimeClicked();
    QCOMPARE(m_dialog->lastMessage(), QString("Upgrading..."));
    m_dialog->onbtnCancleClicked();
    m_dialog->prepareToShow();
    // The transfer itself is still stalled at this point; it is the dialog that has stopped
    // following it. With no result to keep, the row goes back to its connection state.
    QVERIFY(!m_dialog->isUpgrading());
    QCOMPARE(status(cam2), QString("connection succeed"));
    tick(cam2);
    m_dialog->OnbtnSynTimeClicked();
    QCOMPARE(status(cam2), QString("Successful synchronization time"));

    // A configuration upload that never ends: the same time-out.
    m_dialog->model()->item(rowOf(cam2), 0)->setCheckState(Qt::Unchecked);
    tick(cam1);
    // Stalling at byte 0 means the upload makes no progress at all, so the row keeps its first
    // text until the clock is moved on.
    m_sim->setTransferFault("cam-1", devsim::TransferFault::Stall, 0);
    m_dialog->findChild<QLineEdit *>("m_UploadFilelineEdit")->setText(writePackage("cfg.xml", {'<', 'a', '/', '>'}));
    m_dialog->onUploadBtnClicked();
    QCOMPARE(status(cam1), QString("Config file upload..."));
    m_dialog->OnbtnRestartClicked();
    QCOMPARE(m_dialog->lastMessage(), QString("Config file upload..."));
    m_now += 260000;
    QTRY_COMPARE_WITH_TIMEOUT(status(cam1), QString("Upload failed"), 10000);
    QVERIFY(!m_dialog->isTransferringConfig());

    // A device goes away: its row stays and says so.
    m_sim->restartDevice("cam-3", -1);
    QTRY_COMPARE_WITH_TIMEOUT(status(cam3), QString("Connection failed"), 20000);
}

void TestE2eBatchOperation::folderUpgradeTakesNewestMatchingPackage()
{
    DRV_DEV_INFO *cam = addDevice("cam-1", DeviceKindIpc, "A_B_C");
    DRV_DEV_INFO *other = addDevice("cam-2", DeviceKindIpc, "A_Z_C");
    DRV_DEV_INFO *nvr = addDevice("nvr-1", DeviceKindNvr);
    QVERIFY(cam && other && nvr);
    m_sim->setUpgradeVerdict("cam-1", 3600 * 1000, 0);
    // The older package is given an identity that fits no camera here. If it were tried in place
    // of the newer one, cam-1 would be reported as not matching.
    fmwtest::Package older = fmwtest::cameraPackage();
    for (auto &t : older.texts) {
        if (t.first == FMW_TAG_IDENTITY)
            t.second = "X_Q_Y";  // would match nobody; must not even be tried
    }
    writePackage("pkgs/x_A_V1.2.0.0.bin", fmwtest::build(older));
    // The versions have to be compared by number: 10 is greater than 2, though as text "V1.10"
    // sorts before "V1.2". The older file of the pair is dropped from the list.
    writePackage("pkgs/x_A_V1.10.0.0.bin", fmwtest::build(fmwtest::cameraPackage()));
    writePackage("pkgs/ab.bin", fmwtest::buildFirmware88("nothing here"));
    // The highest version of all, but with an upper-case ending, which keeps it out of the list
    // expected below.
    writePackage("pkgs/y_A_V9.BIN", fmwtest::build(fmwtest::cameraPackage()));
    MAKE_DIALOG();

    m_dialog->chooseUpgradeFolder(QStringLiteral("/"));
    QCOMPARE(m_dialog->findChild<QLabel *>("m_lblErrorTitle")->text(),
             QString("Disable selection of hard disk root directory"));
    QVERIFY(m_dialog->upgradeFiles().isEmpty());

    m_dialog->chooseUpgradeFolder(m_dir->filePath("pkgs"));
    QStringList names;
    for (const QString &f : m_dialog->upgradeFiles())
        names << QFileInfo(f).fileName();
    // Sorted so that the comparison does not depend on the order in which the dialog lists the
    // files.
    names.sort();
    QCOMPARE(names, QStringList({"ab.bin", "x_A_V1.10.0.0.bin"}));

    tick(cam);
    tick(other);
    tick(nvr);
    m_dialog->findChild<QPushButton *>("m_UpgradeBtn")->click();
    // Both refusals are shown as soon as the click returns, while the matching camera's upload
    // goes on. One unsuitable device does not stop the others.
    QCOMPARE(status(nvr), QString("NVR does not support batch upgrades"));
    QCOMPARE(status(other), QString("Failure to match firmware files with devices"));
    QTRY_VERIFY_WITH_TIMEOUT(seen(cam, "Upload finish"), 20000);
    QCOMPARE(m_sim->files("cam-1").lastFirmwareName, QString("x_A_V1.10.0.0.bin"));
    QCOMPARE(m_sim->files("cam-2").bytesReceived, qint64(0));
    QCOMPARE(m_sim->files("nvr-1").bytesReceived, qint64(0));
}

void TestE2eBatchOperation::configurationFilesUpAndDown()
{
    DRV_DEV_INFO *cam1 = addDevice("cam-1", DeviceKindIpc);
    DRV_DEV_INFO *cam2 = addDevice("cam-2", DeviceKindIpc);
    QVERIFY(cam1 && cam2);
    bool factory = false;
    MAKE_DIALOG();
    // The variable is captured by reference, so changing it later in the test changes the dialog's
    // answer without building a new one.
    m_dialog->setFactoryModeQuery([&factory] { return factory; });
    tick(cam1);
    tick(cam2);

    // Download: one file per device, named by its address.
    m_dialog->chooseDownloadFolder(QStringLiteral("/"));
    // The root directory was refused, so the field stays empty.
    QCOMPARE(m_dialog->findChild<QLineEdit *>("m_DownloadFilelineEdit")->text(), QString());
    m_dialog->chooseDownloadFolder(m_dir->path());
    m_dialog->findChild<QPushButton *>("m_DownloadBtn")->click();
    QCOMPARE(status(cam1), QString("Config file download..."));
    m_dialog->OnbtnRestartClicked();
    QCOMPARE(m_dialog->lastMessage(), QString("Config file download..."));
    QTRY_COMPARE_WITH_TIMEOUT(status(cam1), QString("Download finish"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(status(cam2), QString("Download finish"), 20000);
    for (const DRV_DEV_INFO *d : {cam1, cam2}) {
        QFile f(m_dir->filePath(QLatin1String(d->devId) + ".xml"));
        QVERIFY2(f.open(QIODevice::ReadOnly), d->devId);
        // The file has to name its device, because the upload below compares that address with the
        // ticked devices.
        QVERIFY(f.readAll().contains(QByteArray("Address=\"") + d->devId + '"'));
    }

    // cam-1's file names cam-1: uploading it to cam-2 asks first, and "No"
    // sends it nowhere.
    int answer = 0;
    QNvrWebMessageBox::clearTestRecords();
    // The answer is read when a question is asked, so setting the variable to 1 later switches
    // from "No" to "Yes". Questions are counted from the clearing above.
    QNvrWebMessageBox::setTestResponder([&answer](const QString &) { return answer; });
    m_dialog->findChild<QLineEdit *>("m_UploadFilelineEdit")
        ->setText(m_dir->filePath(QLatin1String(cam1->devId) + ".xml"));
    m_dialog->onUploadBtnClicked();
    QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 1);
    QVERIFY2(QNvrWebMessageBox::testQuestions().first().contains(QLatin1String(cam2->devId)),
             qPrintable(QNvrWebMessageBox::testQuestions().first()));
    QVERIFY(!m_dialog->isTransferringConfig());
    // "No" cancels the upload as a whole: cam-1, whose own file it is, keeps its old text as well.
    QCOMPARE(status(cam1), QString("Download finish"));
    // Only cam-1 ticked: its own file goes without a question.
    m_dialog->model()->item(rowOf(cam2), 0)->setCheckState(Qt::Unchecked);
    m_dialog->onUploadBtnClicked();
    // Still the one question from before, so none was asked this time.
    QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(status(cam1), QString("Config file upload success"), 20000);
    // "Yes" sends it to the other device too.
    m_dialog->model()->item(rowOf(cam2), 0)->setCheckState(Qt::Checked);
    answer = 1;
    m_dialog->onUploadBtnClicked();
    QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(status(cam2), QString("Config file upload success"), 20000);
    QCOMPARE(m_sim->files("cam-2").configUploads, 1);
    // cam-1 is ticked too and receives the file again, so both transfers must be over before the
    // next action is accepted.
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isTransferringConfig(), 20000);
    // The responder refers to a local variable of this test and has to be removed before that goes
    // out of scope.
    QNvrWebMessageBox::clearTestResponder();
    m_dialog->findChild<QLineEdit *>("m_UploadFilelineEdit")->clear();
    m_dialog->model()->item(rowOf(cam2), 0)->setCheckState(Qt::Checked);

    // Outside factory mode compressed files can only be downloaded.
    auto *type = m_dialog->findChild<QComboBox *>("m_cbxFileType");
    auto *uploadBtn = m_dialog->findChild<QPushButton *>("m_UploadBtn");
    auto *lock = m_dialog->findChild<QCheckBox *>("m_ckbLockParameter");
    type->setCurrentIndex(1);
    QVERIFY(uploadBtn->isHidden());
    QVERIFY(lock->isHidden());
    // Going back to index 0 also prepares the next step: a combo box reports a change only when
    // the index really differs, and the dialog has to look at the factory mode again.
    type->setCurrentIndex(0);
    QVERIFY(!uploadBtn->isHidden());

    factory = true;
    type->setCurrentIndex(1);
    QVERIFY(!uploadBtn->isHidden() && !lock->isHidden());
    lock->click();  // unticked: the lock byte is 0
    const QString archive = writePackage("cfg.tgz", {'c', 'f', 'g'});
    m_dialog->findChild<QLineEdit *>("m_UploadFilelineEdit")->setText(archive);
    m_dialog->model()->item(rowOf(cam2), 0)->setCheckState(Qt::Unchecked);
    uploadBtn->click();
    QCOMPARE(status(cam1), QString("Config file upload..."));
    QTRY_COMPARE_WITH_TIMEOUT(status(cam1), QString("Config file upload success"), 20000);
    QVERIFY(seen(cam1, "Upload finish"));
    const devsim::FileTransferStatus files = m_sim->files("cam-1");
    QCOMPARE(files.lastConfig, QByteArray("cfg"));
    QCOMPARE(files.lastConfigKind, 3);
    QCOMPARE(files.lastConfigLock, 0);
    // cam-2 was unticked before the archive was sent, so its count is still the one XML upload.
    QCOMPARE(m_sim->files("cam-2").configUploads, 1);
}

void TestE2eBatchOperation::restartResetAndTime()
{
    DRV_DEV_INFO *cam = addDevice("cam-1", DeviceKindIpc);
    DRV_DEV_INFO *nvr = addDevice("nvr-1", DeviceKindNvr);
    // There is no simulated device behind this record; it gets a row because addRecord() marks it
    // online by default.
    DRV_DEV_INFO *platformCam = addRecord("HX0000PLATFORM", DeviceKindPlatformCamera);
    QVERIFY(cam && nvr);
    MAKE_DIALOG();
    tick(cam);
    tick(nvr);

    // Time: each kind its own zone, the exact request text.
    m_sim->clearReceived("cam-1");
    // Commands sent before this point, such as the version question after a login, must not be
    // counted below.
    m_sim->clearReceived("nvr-1");
    m_dialog->OnbtnSynTimeClicked();
    QCOMPARE(status(cam), QString("Successful synchronization time"));
    QTRY_COMPARE_WITH_TIMEOUT(controls("cam-1").size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(controls("nvr-1").size(), 1, 10000);
    // The pattern is anchored at both ends and spells out the line breaks, so an extra or missing
    // attribute fails it. Its one group captures the time zone, which is then compared for each
    // kind of device.
    const QRegularExpression timeRequest(
        QStringLiteral("^<REQUEST_PARAM\r\nTime=\"\\d{8} \\d\\d:\\d\\d:\\d\\d\"\r\nTimeZone=\"(\\d+)\"\r\n/>$"));
    const auto camMatch = timeRequest.match(QString::fromUtf8(controls("cam-1").first().text));
    const auto nvrMatch = timeRequest.match(QString::fromUtf8(controls("nvr-1").first().text));
    QVERIFY2(camMatch.hasMatch(), controls("cam-1").first().text.constData());
    QCOMPARE(controls("cam-1").first().code, 1005);
    QCOMPARE(camMatch.captured(1), QString("4800"));
    QCOMPARE(nvrMatch.captured(1), QString("1200"));

    // Reset: defaults, then restart.
    m_dialog->model()->item(rowOf(nvr), 0)->setCheckState(Qt::Unchecked);
    m_sim->clearReceived("cam-1");
    m_dialog->OnbtnResetClicked();
    QCOMPARE(status(cam), QString("Device reset.."));
    QTRY_COMPARE_WITH_TIMEOUT(controls("cam-1").size(), 2, 10000);
    // The order matters: the defaults have to be requested before the restart, as a device that is
    // already restarting could no longer take the request.
    QCOMPARE(controls("cam-1").at(0).code, 1096);
    QCOMPARE(controls("cam-1").at(1).code, 1007);
    // The action is over when the camera has gone offline. The next part ticks the camera's row
    // again, so its presence is awaited first.
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isRestarting(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(cam) >= 0, 20000);

    // Restart: a platform camera cannot, the others do; until each has gone
    // offline, other actions wait.
    tick(cam);
    tick(nvr);
    tick(platformCam);
    m_sim->clearReceived("nvr-1");
    m_dialog->findChild<QPushButton *>("m_btnRestart")->click();
    QCOMPARE(status(platformCam), QString("Device restart failed"));
    QCOMPARE(status(nvr), QString("Device restart..."));
    m_dialog->OnbtnSynTimeClicked();
    QCOMPARE(m_dialog->lastMessage(), QString("Device restart..."));
    // An NVR restarts on 3010, where a camera takes 1007. The size is tested first, so first() is
    // not called on an empty list while the command is still on its way.
    QTRY_VERIFY_WITH_TIMEOUT(controls("nvr-1").size() == 1 && controls("nvr-1").first().code == 3010, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isRestarting(), 20000);
}

void TestE2eBatchOperation::refusedOrIgnoredRestartEnds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("restartResult");  // the device's answer to its restart command
    QTest::addColumn<QStringList>("expected"); // the row's texts after the answer and after the time-out
    // A single expected text means that the answer itself ends the action. Cases with two texts
    // stay busy after the first one until the dialog's time-out.
    QTest::newRow("camera refuses") << "cam-1" << int(DeviceKindIpc) << false << -1
                                    << QStringList({"The device refused to restart"});
    QTest::newRow("NVR says yes and stays") << "nvr-1" << int(DeviceKindNvr) << false << 0
                                            << QStringList({"Device restart...", "Device restart timeout, restart failed"});
    // The reset is refused, yet the restart command is answered with 0, so the dialog goes on
    // waiting for a camera that stays online.
    QTest::newRow("camera refuses the reset, stays") << "cam-1" << int(DeviceKindIpc) << true << 0
                                                     << QStringList({"The device refused to reset",
                                                                     "Device restart timeout, restart failed"});
}

void TestE2eBatchOperation::refusedOrIgnoredRestartEnds()
{
    QFETCH(QString, id);
    QFETCH(int, kind);
    QFETCH(bool, reset);
    QFETCH(int, restartResult);
    QFETCH(QStringList, expected);
    DRV_DEV_INFO *dev = addDevice(id, kind);
    QVERIFY(dev);
    // A forced answer is not carried out: the device stays.
    m_sim->setAnswer(id, kind == DeviceKindIpc ? 1007 : 3010, restartResult, QByteArray());
    // Refuses the request for defaults as well, on top of the forced answer to the restart
    // command.
    if (reset)
        m_sim->setAnswer(id, 1096, -1, QByteArray());
    MAKE_DIALOG();
    tick(dev);
    if (reset)
        m_dialog->OnbtnResetClicked();
    else
        m_dialog->OnbtnRestartClicked();
    QTRY_COMPARE_WITH_TIMEOUT(status(dev), expected.first(), 10000);
    if (expected.size() > 1) {
        m_dialog->OnbtnSynTimeClicked();
        QCOMPARE(m_dialog->lastMessage(), QString("Device restart..."));
        // A device that stays online never gives the sign the dialog waits for, so 60000 ms on its
        // clock end the action.
        m_now += 60000;
        QTRY_COMPARE_WITH_TIMEOUT(status(dev), expected.last(), 10000);
    }
    QVERIFY(!m_dialog->isRestarting());
    // The dialog takes the next action at once.
    m_dialog->OnbtnSynTimeClicked();
    QCOMPARE(status(dev), QString("Successful synchronization time"));
}

void TestE2eBatchOperation::droppedUploadComesBackFailed()
{
    DRV_DEV_INFO *cam = addDevice("cam-1", DeviceKindIpc, "A_B_C");
    QVERIFY(cam);
    fmwtest::Package p = fmwtest::cameraPackage();
    p.images = {std::string(2 * 1024 * 1024, 'i')};
    // Stalls after 768 KiB of a package a little over 2 MiB, so the connection can be dropped in
    // mid-transfer. The size is not set exactly here, which is why the percentage is not compared.
    m_sim->setTransferFault("cam-1", devsim::TransferFault::Stall, 3 * 256 * 1024);
    // Keeps the request time-out from failing the upload first; the dropped connection is to be
    // the cause.
    QX_SetRequestTimeout(60000);
    MAKE_DIALOG();
    tick(cam);
    m_dialog->findChild<QLineEdit *>("m_OneUpgradeFilelineEdit")->setText(writePackage("big.bin", fmwtest::build(p)));
    m_dialog->onOneUpgradeBtnClicked();
    QTRY_VERIFY_WITH_TIMEOUT(status(cam).startsWith("Firmware Uploading("), 20000);

    // The camera drops in the middle of the upload and comes back.
    m_sim->setTransferFault("cam-1", devsim::TransferFault::None);
    // The stall was lifted beforehand so that it does not affect the camera after it reconnects.
    m_sim->dropConnections("cam-1");
    QTRY_VERIFY_WITH_TIMEOUT(seen(cam, "Connection failed"), 20000);
    // As in the upgrade test, the drop has to be seen first, because the record is still online
    // until then.
    QTRY_VERIFY_WITH_TIMEOUT(cam->online == 1, 20000);
    QVERIFY2(status(cam).startsWith("Upload failed"), qPrintable(status(cam)));
    QVERIFY(!m_dialog->isUpgrading());
    m_dialog->prepareToShow();
    // A failure is a result and survives reopening, unlike an upload that was still running when
    // the dialog was closed.
    QVERIFY2(status(cam).startsWith("Upload failed"), qPrintable(status(cam)));
    // Until the operator starts another action on it.
    tick(cam);
    m_dialog->OnbtnSynTimeClicked();
    QCOMPARE(status(cam), QString("Successful synchronization time"));
}

// A device that goes offline keeps its place and tick in the list and shows
// its state; no action reaches it until it is back, and the rows below it
// stay where the operator ticked them.
void TestE2eBatchOperation::offlineDeviceKeepsItsRowAndTick()
{
    DRV_DEV_INFO *first = addDevice("cam-1", DeviceKindIpc);
    DRV_DEV_INFO *second = addDevice("cam-2", DeviceKindIpc);
    DRV_DEV_INFO *third = addDevice("cam-3", DeviceKindIpc);
    QVERIFY(first && second && third);
    MAKE_DIALOG();
    QStandardItemModel *m = m_dialog->model();
    // Joins address, tick and state of each row into one text, such as "<address> ticked
    // connection succeed", so a single comparison covers order, ticks and states.
    auto rows = [this, m] {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->item(r, 0)->text() + (m->item(r, 0)->checkState() == Qt::Checked ? " ticked " : " ")
                       + m->item(r, kStateColumn)->text();
        return out;
    };
    const QString a = QLatin1String(first->devId), b = QLatin1String(second->devId), c = QLatin1String(third->devId);
    QCOMPARE(m->rowCount(), 3);
    tick(second);
    tick(third);
    const int place = rowOf(second);

    // With -1 the device stays down until bringUp() is called, which gives the test time to act
    // while it is offline.
    m_sim->restartDevice("cam-2", -1);
    QTRY_COMPARE_WITH_TIMEOUT(status(second), QString("Connection failed"), 20000);
    QCOMPARE(rowOf(second), place);
    QCOMPARE(m->item(place, 0)->checkState(), Qt::Checked);
    QCOMPARE(m->rowCount(), 3);

    // The action reaches the ticked device that is online, not the row that
    // took the offline one's place, and not the offline one.
    m_sim->clearReceived("cam-1");
    m_sim->clearReceived("cam-3");
    m_dialog->OnbtnSynTimeClicked();
    QCOMPARE(status(third), QString("Successful synchronization time"));
    QCOMPARE(status(second), QString("Connection failed"));
    QTRY_COMPARE_WITH_TIMEOUT(controls("cam-3").size(), 1, 10000);
    // The command to cam-3 has arrived by now, so one sent wrongly to the unticked cam-1 in the
    // same action would have had its chance to show up.
    QVERIFY(controls("cam-1").isEmpty());
    // Leaves the offline cam-2 as the only ticked row, which calls for a different message from
    // the one for nothing ticked.
    m->item(rowOf(third), 0)->setCheckState(Qt::Unchecked);
    m_dialog->OnbtnRestartClicked();
    QCOMPARE(m_dialog->lastMessage(), QString("The ticked devices are offline"));

    // The client reconnects by itself, and the row returns to its state without being ticked or
    // moved by the test.
    m_sim->bringUp("cam-2");
    QTRY_COMPARE_WITH_TIMEOUT(status(second), QString("connection succeed"), 20000);
    QCOMPARE(rowOf(second), place);
    // cam-3 still shows the result of its last action, since another device's return does not
    // touch its row, and it is unticked because the test cleared it.
    QStringList expected{a + " connection succeed", b + " ticked connection succeed",
                         c + " Successful synchronization time"};
    QCOMPARE(rows(), expected);
}

QTEST_MAIN(TestE2eBatchOperation)
#include "tst_e2e_batchoperation.moc"
