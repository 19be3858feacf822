// The device page's list operations against devsim and the real database:
// adding found devices (clashes, other segments, the list limit, a device
// that moved), deleting, editing, and the re-store of a camera whose
// channel layout changed.
#include "cdevicemanagement.h"
#include "devicemanagewidget.h"
#include "editclientdevdlg.h"
#include "lansim.h"
#include "qnvrwebmessagebox.h"

#include <tessaro.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>
#include "testnet.h"

using namespace devicepage;

namespace {

const std::vector<NetAdapterInfo> kLocal{{testAddress("127.0.80.1"), "255.255.255.0", testAddress("127.0.80.1"), "test0"}};

// Reads the device table back through the database API, so the tests check what was stored and not
// only what the page shows. A failed read also comes back as an empty list.
QVector<DeviceDbRow> storedRows()
{
    QVector<DeviceDbRow> rows(TESSARO_MAX_DEVICES);
    // The count goes in as the room in the buffer and comes back as the number of rows filled,
    // which is why the list is cut to it afterwards.
    int32_t count = TESSARO_MAX_DEVICES;
    if (cms_db_getDevices("admin", rows.data(), &count, 0) != 0)
        return {};
    rows.resize(count);
    return rows;
}

// Finds a row by its address, which is what devId holds. The result points into rows, so the
// caller must keep that list alive and unchanged while using it; null means no row has the
// address.
const DeviceDbRow *storedRow(const QVector<DeviceDbRow> &rows, const QString &address)
{
    for (const DeviceDbRow &r : rows)
        if (QString::fromUtf8(fieldText(r.devId)) == address)
            return &r;
    return nullptr;
}

// Column 0 carries the check box in the page's lists. Ticking goes through the model, as the
// buttons act on check states and need no selection in the view.
void tickAll(QStandardItemModel *model)
{
    for (int r = 0; r < model->rowCount(); ++r)
        model->item(r, 0)->setCheckState(Qt::Checked);
}

// Runs `drive` on the next modal dialog, then returns.
template <typename Dialog, typename Drive>
void onNextDialog(Drive drive)
{
    // Call this before the click that opens the dialog: the click blocks inside the dialog's own
    // event loop, and the zero timer fires there. The lambda holds its own copy of drive because
    // onNextDialog has returned by then. drive has to close the dialog, or the click does not come
    // back.
    QTimer::singleShot(0, [drive] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        drive(dialog);
    });
}

} // namespace

// Qt Test runs init and cleanup around each test, and around each data row, so every row gets its
// own session, simulator and message records. A slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestE2eDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addsFoundDevicesAndMovesAClash();
    void otherSegmentIsAskedOnce_data();
    void otherSegmentIsAskedOnce();
    void aDeviceAlreadyListedIsNotAddedTwice();
    void listLimit_data();
    void listLimit();
    void aMovedDeviceKeepsItsRecordAtTheNewAddress_data();
    void aMovedDeviceKeepsItsRecordAtTheNewAddress();
    void aRefusedStoreKeepsTheOldDevice();
    void deleteRemovesTickedDevicesAndGivesBackFoundOnes();
    void editRefuses_data();
    void editRefuses();
    void editStoresAndTellsTheMainWindow();
    void channelLayoutAnswer_data();
    void channelLayoutAnswer();

private:
    void startSearch(const std::vector<NetAdapterInfo> &local = kLocal);
    QString serial(int device) const { return m_lan->sim->scenario().devices[device].serial; }
    int searchRowOf(const QString &id) const;

    std::unique_ptr<Session> m_session;
    std::unique_ptr<LanSim> m_lan;
    std::unique_ptr<CDeviceManagement> m_page;
    // Borrowed from m_page and set by startSearch. It stays null in the tests that build a page of
    // their own.
    DeviceManageWidget *m_w = nullptr;
};

// Sets up what the tests share but builds no page, because many tests must store devices first for
// the page to list them when it is created.
void TestE2eDeviceList::init()
{
    m_session = std::make_unique<Session>();
    // Answers each question with 1, which is "Yes"; 0 is "No". Tests that need another answer
    // install their own responder afterwards.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    // Several tests compare the complete list of notices or questions, so records left by an
    // earlier test would make them fail.
    QNvrWebMessageBox::clearTestRecords();
    m_lan = std::make_unique<LanSim>();
    QString error;
    QVERIFY2(m_lan->start(camerasScenario(3, 80), &error), qPrintable(error));
}

// Takes things down in the reverse of the order they were built: search, page, simulator, session.
// The page works on the other two, so it has to go first.
void TestE2eDeviceList::cleanup()
{
    // The search button is a toggle. Clicking it without this check would start a search on a page
    // where the test had already stopped it.
    if (m_w && m_w->isSearching())
        m_w->onSearchDevBtnClicked();
    m_page.reset();
    // The widget went with the page. A following test that never calls startSearch would otherwise
    // reach the check above with a dangling pointer.
    m_w = nullptr;
    m_lan.reset();
    QNvrWebMessageBox::clearTestResponder();
    m_session.reset();
}

// Builds the page on a chosen set of adapters, starts the search and waits until all three cameras
// are listed. Devices that the page should show as already added must be stored before this call.
void TestE2eDeviceList::startSearch(const std::vector<NetAdapterInfo> &local)
{
    // The provider keeps a copy of the list, since it is called later and local may be a temporary
    // that ends with the call. It is installed before the page exists, so no step of the page can
    // see other adapters.
    DeviceSeams::setLocalNetProvider([local](std::vector<NetAdapterInfo> &list) { list = local; });
    m_page = std::make_unique<CDeviceManagement>();
    m_w = m_page->widget();
    m_w->onSearchDevBtnClicked();
    QTRY_COMPARE_WITH_TIMEOUT(m_w->searchModel()->rowCount(), 3, kWait);
}

// Column 2 of the found list holds the serial, which stays the same when a device changes address.
// Returns -1 when the device is not listed, which tests use to show that a row has gone.
int TestE2eDeviceList::searchRowOf(const QString &id) const
{
    for (int r = 0; r < m_w->searchModel()->rowCount(); ++r)
        if (m_w->searchModel()->item(r, 2)->text() == id)
            return r;
    return -1;
}

// Three cameras are added while OTHER-1 holds 127.0.80.12. Cameras 1 and 3 keep their addresses,
// and camera 2 is first sent to a free address and then stored there, so the list ends with four
// devices.
void TestE2eDeviceList::addsFoundDevicesAndMovesAClash()
{
    // Another device of the list holds cam-2's address.
    QVERIFY(m_session->addDevice(testAddress("127.0.80.12"), "OTHER-1", DeviceKindIpc, "Door"));
    startSearch();
    // The pool of free addresses fills some time after the search starts. The clash can only be
    // solved once it has an entry, so the click has to wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_w->freeAddressPool().isEmpty(), kWait);
    tickAll(m_w->searchModel());
    m_w->m_AddDevToClientBtn->click();

    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Add device success"));
    // The cameras are in the adapter's segment, and a clash is solved without asking.
    QVERIFY(QNvrWebMessageBox::testQuestions().isEmpty());
    const QList<devsim::ModifyRequest> moved = m_lan->sim->modifyRequests();
    // One request for three added devices: only the camera with the clash is touched.
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved[0].deviceId, serial(1));
    QCOMPARE(moved[0].ip, testAddress(QStringLiteral("127.0.80.254")));
    QCOMPARE(moved[0].result, 0);
    QStringList addresses = column(m_w->addedModel(), 1);
    // Sorted because the order of the rows is not part of what is checked.
    addresses.sort();
    QCOMPARE(addresses, (QStringList{testAddress("127.0.80.11"), testAddress("127.0.80.12"), testAddress("127.0.80.13"), testAddress("127.0.80.254")}));
    QCOMPARE(m_w->searchModel()->rowCount(), 0);
    // Three and not four: OTHER-1 was stored directly through the session, so the page never
    // announced it.
    QCOMPARE(m_session->mainWindow.addedAddresses.size(), 3);

    // Kept in a variable because cam2 points into it.
    const QVector<DeviceDbRow> rows = storedRows();
    const DeviceDbRow *cam2 = storedRow(rows, testAddress(QStringLiteral("127.0.80.254")));
    QVERIFY(cam2);
    QCOMPARE(QString::fromLatin1(fieldText(cam2->serialId)), serial(1));
    QCOMPARE(QByteArray(fieldText(cam2->name)), testAddress(QByteArray("127.0.80.254"))); // a moved device is named by its address
    QCOMPARE(QByteArray(fieldText(cam2->userName)), QByteArray("admin"));
    QCOMPARE(cam2->devicePort, 8091);
    QVERIFY(storedRow(rows, testAddress(QStringLiteral("127.0.80.12")))); // the other device stays
}

// The answer 0 is "No" and leaves all three cameras where they are; 1 is "Yes" and moves all
// three.
void TestE2eDeviceList::otherSegmentIsAskedOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("moves");
    QTest::newRow("no: added unchanged") << 0 << 0;
    QTest::newRow("yes: moved into the local subnet") << 1 << 3;
}

void TestE2eDeviceList::otherSegmentIsAskedOnce()
{
    QFETCH(int, answer);
    QFETCH(int, moves);
    QNvrWebMessageBox::setTestResponder([answer](const QString &) { return answer; });
    startSearch({{testAddress("127.0.81.1"), "255.255.255.0", testAddress("127.0.81.1"), "test0"}});
    // With "Yes" each of the three cameras needs an address of its own, so one free address is not
    // enough here.
    QTRY_VERIFY_WITH_TIMEOUT(m_w->freeAddressPool().size() >= 3, kWait);
    tickAll(m_w->searchModel());
    m_w->m_AddDevToClientBtn->click();

    QCOMPARE(QNvrWebMessageBox::testQuestions(),
             QStringList{QStringLiteral("There are different network segment, modify these device's IP?")});
    QCOMPARE(QNvrWebMessageBox::testQuestionButtons(), (QStringList{"Yes", "No"}));
    QCOMPARE(m_lan->sim->modifyRequests().size(), moves);
    QCOMPARE(m_w->addedModel()->rowCount(), 3);
    // One check serves both rows: with 3 moves each address must start with the new subnet, with 0
    // moves none may.
    for (const QString &address : column(m_w->addedModel(), 1))
        QCOMPARE(address.startsWith(testAddress(QLatin1String("127.0.81."))), moves > 0);
}

// The same camera, by address and by serial, is both in the device list and among the found
// devices. Adding it again must change neither the list nor the database, but its found row is
// dropped.
void TestE2eDeviceList::aDeviceAlreadyListedIsNotAddedTwice()
{
    startSearch();
    m_w->onSearchDevBtnClicked(); // off: the rows stay
    DRV_DEV_INFO *listed = m_session->addDevice(testAddress("127.0.80.11"), serial(0).toLatin1().constData());
    QVERIFY(listed);
    // The record was stored after the page had been built, so its row has to be put in by hand.
    m_w->addDeviceRow(listed);
    const int row = searchRowOf(serial(0));
    QVERIFY(row >= 0);
    // A double-click on a found row adds just that device. Emitting the signal runs the same path
    // without needing mouse positions in a visible table.
    emit m_w->m_SearchDevTableView->doubleClicked(m_w->searchModel()->index(row, 0));

    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList{QStringLiteral("The device has been added")});
    QCOMPARE(searchRowOf(serial(0)), -1);
    QCOMPARE(m_w->addedModel()->rowCount(), 1);
    // The one row is the record stored by the test itself.
    QCOMPARE(storedRows().size(), 1);
    QVERIFY(m_session->mainWindow.addedAddresses.isEmpty());
}

// The list holds at most 512 devices and three are ticked. With 510 listed, 512 - 510 = 2 fit, so
// the page warns, adds two and still reports success; with 512 listed it stops at the first
// notice.
void TestE2eDeviceList::listLimit_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("added");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("510 listed: 2 of 3 fit")
        << 510 << 2
        << QStringList{"Only 2 devices can be added, the maximum device allows 512 devices", "Add device success"};
    QTest::newRow("511 listed: 1 of 3 fits")
        << 511 << 1
        << QStringList{"Only 1 devices can be added, the maximum device allows 512 devices", "Add device success"};
    QTest::newRow("512 listed: none") << 512 << 0
                                      << QStringList{"The maximum number of device management has been reached"};
}

// The filler devices go into the page's list only, not into the database. The limit therefore has
// to be counted on the list, and the database ends up with nothing but the newly added cameras.
void TestE2eDeviceList::listLimit()
{
    QFETCH(int, listed);
    QFETCH(int, added);
    QFETCH(QStringList, notices);
    startSearch();
    m_w->onSearchDevBtnClicked();
    DRV_DEV_INFO filler;
    for (int i = 0; i < listed; ++i) {
        filler.reset();
        setFieldText(filler.devId, testAddress(QStringLiteral("127.0.%1.%2").arg(200 + i / 200).arg(i % 200 + 1)).toLatin1());
        setFieldText(filler.name, fieldText(filler.devId));
        m_w->addDeviceRow(&filler);
    }
    tickAll(m_w->searchModel());
    m_w->m_AddDevToClientBtn->click();
    QCOMPARE(QNvrWebMessageBox::testNotices(), notices);
    QCOMPARE(m_w->addedModel()->rowCount(), listed + added);
    QCOMPARE(m_session->mainWindow.addedAddresses.size(), added);
    QCOMPARE(storedRows().size(), added);
}

// A name the user chose is kept. A name that is merely the old address would be misleading after
// the move, so it becomes the new address.
void TestE2eDeviceList::aMovedDeviceKeepsItsRecordAtTheNewAddress_data()
{
    QTest::addColumn<QByteArray>("oldName");
    QTest::addColumn<QByteArray>("newName");
    QTest::newRow("own name kept") << QByteArray("Gate") << QByteArray("Gate");
    QTest::newRow("old address replaced") << testAddress(QByteArray("127.0.9.9")) << testAddress(QByteArray("127.0.80.11"));
}

// The stored record and the found camera share a serial but not an address, so they are one device
// that moved. Adding it must update the record in place, which the main window hears of as an
// edit.
void TestE2eDeviceList::aMovedDeviceKeepsItsRecordAtTheNewAddress()
{
    QFETCH(QByteArray, oldName);
    QFETCH(QByteArray, newName);
    // cam-1 was stored at an address it no longer has, with its own log-in.
    DRV_DEV_INFO *listed =
        m_session->addDevice(testAddress("127.0.9.9"), serial(0).toLatin1().constData(), DeviceKindIpc, oldName.constData());
    QVERIFY(listed);
    // Noted before the move, to compare with the row id afterwards.
    const int rowId = listed->dbId;
    startSearch();
    m_w->onSearchDevBtnClicked();
    const int row = searchRowOf(serial(0));
    QVERIFY(row >= 0);
    emit m_w->m_SearchDevTableView->doubleClicked(m_w->searchModel()->index(row, 0));

    // One device, moved: no second record, nothing deleted.
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Add device success"));
    QCOMPARE(column(m_w->addedModel(), 1), QStringList{testAddress("127.0.80.11")});
    QCOMPARE(column(m_w->addedModel(), 0), QStringList{QString::fromUtf8(newName)});
    QCOMPARE(searchRowOf(serial(0)), -1);
    QVERIFY(m_session->mainWindow.deletedAddresses.isEmpty());
    QVERIFY(m_session->mainWindow.addedAddresses.isEmpty());
    QCOMPARE(m_session->mainWindow.editedAddresses, QList<QByteArray>{testAddress("127.0.80.11")});
    const QVector<DeviceDbRow> rows = storedRows();
    QCOMPARE(rows.size(), 1);
    // The same id shows that the row was updated and not deleted and inserted again.
    QCOMPARE(rows[0].id, rowId);
    QCOMPARE(QByteArray(fieldText(rows[0].name)), newName);
    QCOMPARE(QByteArray(fieldText(rows[0].devId)), testAddress(QByteArray("127.0.80.11")));
    QCOMPARE(QByteArray(fieldText(rows[0].password)), QByteArray("secret"));
}

// The move from the test above, but with a database that cannot store it. List, main window and
// found row must all stay as they were, and the user must be told which address the device keeps.
void TestE2eDeviceList::aRefusedStoreKeepsTheOldDevice()
{
    QVERIFY(m_session->addDevice(testAddress("127.0.9.9"), serial(0).toLatin1().constData(), DeviceKindIpc, "Gate"));
    startSearch();
    m_w->onSearchDevBtnClicked();
    const QString bad = m_session->dir.filePath(QStringLiteral("not-a-database.db"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    // Closed before the database opens it, so that all 4096 bytes are in the file by then.
    file.close();
    // The failure is wanted here: after it there is no usable database, and the store set off by
    // the double-click is refused.
    QVERIFY(cms_db_init(bad.toLocal8Bit().constData(), 1) != 0);
    const int row = searchRowOf(serial(0));
    emit m_w->m_SearchDevTableView->doubleClicked(m_w->searchModel()->index(row, 0));

    QVERIFY2(QNvrWebMessageBox::testNotices().last().startsWith(testAddress(QStringLiteral("Gate keeps its address 127.0.9.9"))),
             qPrintable(QNvrWebMessageBox::testNotices().last()));
    QCOMPARE(column(m_w->addedModel(), 1), QStringList{testAddress("127.0.9.9")});
    QVERIFY(m_session->mainWindow.deletedAddresses.isEmpty());
    QVERIFY(m_session->mainWindow.addedAddresses.isEmpty());
    QVERIFY(m_session->mainWindow.editedAddresses.isEmpty());
    // The camera was not taken over, so it stays among the found devices and can be added again.
    QVERIFY(searchRowOf(serial(0)) >= 0);
}

// Two devices are stored beforehand and one camera is added from the search, which makes three
// rows. Two of them are ticked, one of each origin, and only the found one has a place in the
// search list to return to.
void TestE2eDeviceList::deleteRemovesTickedDevicesAndGivesBackFoundOnes()
{
    QVERIFY(m_session->addDevice(testAddress("127.0.0.70"), "DV_20260101000000000", DeviceKindIpc, "Manual"));
    QVERIFY(m_session->addDevice(testAddress("127.0.0.71"), "KEEP-1", DeviceKindIpc, "Kept"));
    startSearch();
    m_w->onSearchDevBtnClicked();
    emit m_w->m_SearchDevTableView->doubleClicked(m_w->searchModel()->index(searchRowOf(serial(0)), 0));
    QCOMPARE(m_w->addedModel()->rowCount(), 3);
    QCOMPARE(searchRowOf(serial(0)), -1);
    // Rows are picked by address, so the test does not depend on the order of the list.
    for (int r = 0; r < m_w->addedModel()->rowCount(); ++r)
        if (m_w->addedModel()->item(r, 1)->text() != testAddress(QLatin1String("127.0.0.71")))
            m_w->addedModel()->item(r, 0)->setCheckState(Qt::Checked);
    // Asked first: "No" deletes nothing, in the list or in the database.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 0; });
    m_w->m_DelDevBtn->click();
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Delete 2 device(s) from the list?"));
    QCOMPARE(m_w->addedModel()->rowCount(), 3);
    QCOMPARE(storedRows().size(), 3);
    QVERIFY(m_session->mainWindow.deletedAddresses.isEmpty());
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    m_w->m_DelDevBtn->click();

    QCOMPARE(column(m_w->addedModel(), 1), QStringList{testAddress("127.0.0.71")});
    QCOMPARE(storedRows().size(), 1);
    // A copy, because it is sorted in place; the order of deletion is not checked.
    QList<QByteArray> deleted = m_session->mainWindow.deletedAddresses;
    std::sort(deleted.begin(), deleted.end());
    QCOMPARE(deleted, (QList<QByteArray>{testAddress("127.0.0.70"), testAddress("127.0.80.11")}));
    QVERIFY(searchRowOf(serial(0)) >= 0); // found by the search: shown there again
}

// Each row breaks one rule and leaves the other fields valid, so the hint can only come from that
// rule.
void TestE2eDeviceList::editRefuses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::newRow("empty port") << testAddress(QStringLiteral("127.0.0.60")) << "" << "Gate"
                                << "The Device information is incomplete, please confirm";
    QTest::newRow("another device's address") << testAddress(QStringLiteral("127.0.0.1")) << "554" << "Gate"
                                              << "The device has exist, please comfirm!";
    // The limit is 63 bytes, so 64 letters are the shortest name that must be refused.
    QTest::newRow("name too long for the database") << testAddress(QStringLiteral("127.0.0.60")) << "554" << QString(64, QLatin1Char('n'))
                                                    << "A text is too long (the name holds at most 63 bytes)";
}

// Works on the dialog directly, without running it modally, because a refused OK leaves it open
// and a modal call would not return. After the refusal the hint is shown and neither the record
// nor the database has changed.
void TestE2eDeviceList::editRefuses()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QVERIFY(m_session->addDevice(testAddress("127.0.0.1"), "OTHER-1"));
    DRV_DEV_INFO *record = m_session->addDevice(testAddress("127.0.0.60"), "EDIT-1");
    QVERIFY(record);
    CDeviceManagement page;
    // Declared after the page so that it is destroyed first; it is built on the page's widget.
    EditClientDevDlg dialog(page.widget());
    dialog.setDevice(record);
    dialog.m_IPlineEdit->setText(address);
    dialog.m_VideoPortlineEdit->setText(port);
    dialog.m_DevNamelineEdit->setText(name);
    dialog.m_OKBtn->click();
    QCOMPARE(dialog.m_lblTextInfo->text(), hint);
    // The result is still 0, so OK did not accept the dialog.
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(QByteArray(fieldText(record->devId)), testAddress(QByteArray("127.0.0.60")));
    QCOMPARE(record->addressChanged, uint8_t(0));
    // The list is a temporary that lives until the end of this comparison, and the name is copied
    // within it.
    QCOMPARE(QByteArray(fieldText(storedRow(storedRows(), testAddress(QStringLiteral("127.0.0.60")))->name)),
             testAddress(QByteArray("127.0.0.60")));
}

void TestE2eDeviceList::editStoresAndTellsTheMainWindow()
{
    // An address that only begins with another device's address is free.
    QVERIFY(m_session->addDevice(testAddress("127.0.0.1"), "OTHER-1"));
    QVERIFY(m_session->addDevice(testAddress("127.0.0.60"), "EDIT-1"));
    CDeviceManagement page;
    DeviceManageWidget *w = page.widget();
    // Not const, because the edit changes the address and the row has to be looked up again under
    // the new one.
    int row = column(w->addedModel(), 1).indexOf(testAddress(QStringLiteral("127.0.0.60")));
    // Nothing selected or ticked: the page says so; a ticked row is edited.
    w->m_EditDevBtn->click();
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Please select the device for this operation"));
    w->addedModel()->item(row, 0)->setCheckState(Qt::Checked);
    // Set up before the click below, which does not return until the dialog is closed by its OK
    // button.
    onNextDialog<EditClientDevDlg>([](EditClientDevDlg *d) {
        QCOMPARE(d->m_PassWdlineEdit->echoMode(), QLineEdit::Password);
        d->m_DevNamelineEdit->setText(QStringLiteral("Gate"));
        d->m_IPlineEdit->setText(testAddress(QStringLiteral("127.0.0.10")));
        d->m_VideoPortlineEdit->setText(QStringLiteral("600"));
        d->m_OKBtn->click();
    });
    w->m_EditDevBtn->click();

    row = column(w->addedModel(), 1).indexOf(testAddress(QStringLiteral("127.0.0.10")));
    QVERIFY(row >= 0);
    QCOMPARE(w->addedModel()->item(row, 0)->text(), QStringLiteral("Gate"));
    QCOMPARE(m_session->mainWindow.editedAddresses, QList<QByteArray>{testAddress("127.0.0.10")});
    const QVector<DeviceDbRow> rows = storedRows();
    const DeviceDbRow *stored = storedRow(rows, testAddress(QStringLiteral("127.0.0.10")));
    QVERIFY(stored);
    QCOMPARE(QByteArray(fieldText(stored->name)), QByteArray("Gate"));
    QCOMPARE(stored->videoPort, 600);
    // The old address is gone, so the edit changed the existing row and did not add a second one.
    QVERIFY(!storedRow(rows, testAddress(QStringLiteral("127.0.0.60"))));
}

// The camera starts with channel type 1 and log-in handle 77. Only a well-formed answer with the
// expected root, from that handle, is accepted; Feature 1 then gives type 2 and a re-store, while
// Feature 0 matches what is stored and changes nothing.
void TestE2eDeviceList::channelLayoutAnswer_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("handle");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("channelType"); // of the stored row afterwards
    QTest::addColumn<bool>("restored");
    QTest::newRow("dual answered") << QByteArray("<RESPONSE_PARAM Feature=\"1\" />") << qint64(77) << 0 << 2 << true;
    QTest::newRow("single answered") << QByteArray("<RESPONSE_PARAM Feature=\"0\" />") << qint64(77) << 0 << 1 << false;
    QTest::newRow("other device") << QByteArray("<RESPONSE_PARAM Feature=\"1\" />") << qint64(78) << -1 << 1 << false;
    QTest::newRow("not xml") << QByteArray("<RESPONSE_PARAM Feature=") << qint64(77) << -1 << 1 << false;
    QTest::newRow("other root") << QByteArray("<PARAM Feature=\"1\" />") << qint64(77) << -1 << 1 << false;
}

// Feeds an answer straight into the page, without a camera behind it. The other fields are given
// unusual values first, so that a re-store which lost one of them would show.
void TestE2eDeviceList::channelLayoutAnswer()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, handle);
    QFETCH(int, result);
    QFETCH(int, channelType);
    QFETCH(bool, restored);
    DRV_DEV_INFO *camera = m_session->addDevice(testAddress("127.0.0.60"), "CAM-1", DeviceKindIpc, nullptr, false);
    QVERIFY(camera);
    camera->videoPort = 600;
    // A group name longer than 63 bytes survives the re-store whole.
    const QByteArray group = QByteArray("Yard-") + QByteArray(95, 'g');
    setFieldText(camera->groupName, group);
    DRV_DEV_INFO *list[] = {camera};
    QCOMPARE(m_session->registry()->saveDevices(list, 1), 0);
    // The page matches an answer to a camera by this handle, so the row with handle 78 finds none.
    camera->loginHandle = 77;
    CDeviceManagement page;
    DeviceResponseMsg answer;
    answer.handle = handle;
    answer.code = 1030;
    answer.text = text;
    QCOMPARE(page.widget()->onConfigResponse(&answer), result);

    const QVector<DeviceDbRow> rows = storedRows();
    // Whether re-stored or not, the camera must have exactly one row, so the old one may not stay
    // beside the new.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].channelType, channelType);
    QCOMPARE(rows[0].videoPort, 600);
    QCOMPARE(QByteArray(fieldText(rows[0].groupName)), group);
    // A changed layout reaches the main window as one removal followed by one addition, so both
    // counts move together.
    QCOMPARE(m_session->mainWindow.deletedAddresses.size(), restored ? 1 : 0);
    QCOMPARE(m_session->mainWindow.addedAddresses.size(), restored ? 1 : 0);
    QCOMPARE(column(page.widget()->addedModel(), 1), QStringList{testAddress("127.0.0.60")});
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestE2eDeviceList)
#include "tst_e2e_devicelist.moc"
