// The device page's table of the client's devices and the manual add
// dialog, against the real database file and the registry.
#include "addclientdevdlg.h"
#include "batchoperationdlg.h"
#include "cdevicemanagement.h"
#include "devicemanagewidget.h"
#include "devicepagefixture.h"
#include "editclientdevdlg.h"
#include "modifyallipdlg.h"
#include "modifynetinfodlg.h"
#include "platformfont.h"
#include "qnvrwebmessagebox.h"

#include <dravik.h>
#include <tessaro.h>

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include "testnet.h"

using namespace devicepage;

namespace {

// Reads the stored devices of user "admin" straight from the database, so a test sees what was
// written and not what the registry holds in memory. A failed read gives an empty vector, the same
// as a table without rows.
QVector<DeviceDbRow> storedRows()
{
    QVector<DeviceDbRow> rows(TESSARO_MAX_DEVICES);
    // Goes in as the capacity of the buffer and comes back as the number of rows filled, which the
    // resize below relies on.
    int32_t count = TESSARO_MAX_DEVICES;
    if (cms_db_getDevices("admin", rows.data(), &count, 0) != 0)
        return {};
    rows.resize(count);
    return rows;
}

// Finds a row by its devId field, which holds the device's address. The result points into the
// given vector, so the vector must outlive it; null means no row has that address.
const DeviceDbRow *storedRow(const QVector<DeviceDbRow> &rows, const char *address)
{
    // The comparison stops at the field's size, so a devId that fills its field without a
    // terminator is not read past its end.
    for (const DeviceDbRow &r : rows)
        if (std::strncmp(r.devId, address, sizeof r.devId) == 0)
            return &r;
    return nullptr;
}

// Builds a LAN search answer as if a camera had been heard. The result is zeroed first, so the
// fields not set here read as empty; id and ip must fit their fields.
LanSearchEntry foundEntry(const char *id, const char *ip, int index)
{
    LanSearchEntry e;
    std::memset(&e.result, 0, sizeof e.result);
    std::strcpy(e.result.deviceId, id);
    std::strcpy(e.result.deviceType, "IPC-C2");
    std::strcpy(e.result.net.ip, ip);
    e.index = index;
    return e;
}

} // namespace

// Each test fills the registry through the session, builds a page on top of it and compares the
// page's models with the registry and the database. Pages and dialogs are locals of the tests, so
// they are gone before cleanup() releases the session they use.
class TestDevicePage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and again before every row of a data-driven
    // one, so rows never see each other's devices.
    void init();
    void cleanup();

    void addedTableShowsDevicesNotChannels();
    void layoutAt1000x600();
    void setDeviceIdChangesDatabaseAndCell();
    void removedDeviceComesBackAmongTheFound();
    void statusAndVersionFollowTheDevice();
    void oneClickAddAsksForTheRepair();
    void batchButtonOpensTheBatchDialog();

    void addDialogRefuses_data();
    void addDialogRefuses();
    void addDialogKeysCannotTypeCjk();
    void messagesStandUnderTheForm_data();
    void messagesStandUnderTheForm();
    void addDialogStores_data();
    void addDialogStores();
    void addDialogStoreRefused();

private:
    // Holds what the page works against: the registry, the directory of the test's files and a
    // main window that counts repair requests and records the devices reported as added.
    std::unique_ptr<Session> m_session;
};

void TestDevicePage::init()
{
    m_session = std::make_unique<Session>();
    // Answers message boxes with 1 in place of a user, so a test does not stop at one.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QNvrWebMessageBox::clearTestRecords();
}

void TestDevicePage::cleanup()
{
    // The responder is static and would otherwise stay in force after this test.
    QNvrWebMessageBox::clearTestResponder();
    m_session.reset();
}

// Registers four devices, two of them with channels (3 and 2), and expects exactly four rows. The
// online values 0, 1, 2 and 7 cover the three status texts and a value without one.
void TestDevicePage::addedTableShowsDevicesNotChannels()
{
    DRV_DEV_INFO *big = m_session->addDevice(testAddress("127.0.0.100"), "HX1C20A0000100", DeviceKindIpc, testAddress("127.0.0.100"));
    big->online = 1;
    // An id starting with "DV_" is only a provisional one, so the id column shows an empty cell
    // for this device.
    DRV_DEV_INFO *manual = m_session->addDevice(testAddress("127.0.0.20"), "DV_20261217101010123", DeviceKindIpc, testAddress("127.0.0.20"));
    manual->online = 0;
    DRV_DEV_INFO *nvr = m_session->addDevice(testAddress("127.0.0.30"), "HXN8A0000000030", DeviceKindNvr, "Recorder");
    nvr->online = 2;
    nvr->channelCount = 3;
    QCOMPARE(m_session->registry()->addNvrChannels(nvr), 0);
    // A camera with two channels: it goes through addNvrChannels() like a recorder, but is still
    // listed once and as "IPC".
    DRV_DEV_INFO *twin = m_session->addDevice(testAddress("127.0.0.40"), "HX2D40B0000040", DeviceKindIpc, "Twin");
    twin->feature = 1;
    twin->channelCount = 2;
    twin->online = 7;
    setFieldText(twin->model, "V3.1.0");
    QCOMPARE(m_session->registry()->addNvrChannels(twin), 0);

    // The page is built after the registry is filled, and its constructor fills the table; no
    // reload is called here.
    CDeviceManagement page;
    QStandardItemModel *model = page.widget()->addedModel();
    // Numeric names first in address order, then the others by text.
    QCOMPARE(column(model, 0), (QStringList{testAddress("127.0.0.20"), testAddress("127.0.0.100"), "Recorder", "Twin"}));
    // Sorted as text, the name ending in .100 would come before the one ending in .20; comparing
    // them as addresses puts 20 before 100.
    QCOMPARE(column(model, 1), (QStringList{testAddress("127.0.0.20"), testAddress("127.0.0.100"), testAddress("127.0.0.30"), testAddress("127.0.0.40")}));
    QCOMPARE(column(model, 2), (QStringList{"", "HX1C20A0000100", "HXN8A0000000030", "HX2D40B0000040"}));
    QCOMPARE(column(model, 3), (QStringList{"IPC", "IPC", "NVR", "IPC"}));
    // In row order the online values are 0, 1, 2 and 7; the 7 has no text and leaves the cell
    // empty.
    QCOMPARE(column(model, 4),
             (QStringList{"Connection failed", "connection succeed", "user or password error", ""}));
    QCOMPARE(column(model, 5), (QStringList{"", "", "", "V3.1.0"}));
    QVERIFY(model->item(0, 0)->isCheckable());
    QVERIFY(page.widget()->isAddressInDeviceTable(testAddress(QStringLiteral("127.0.0.30"))));
    // The lookup goes by the address column: "Recorder" stands in the table, but as a name, so it
    // is not found.
    QVERIFY(!page.widget()->isAddressInDeviceTable(QStringLiteral("Recorder")));

    // The order goes back to by name whatever the user chose before.
    page.widget()->m_AddDevTableView->horizontalHeader()->sectionClicked(0);
    // One click on the name header turns the order round completely, addresses included.
    QCOMPARE(column(model, 0), (QStringList{"Twin", "Recorder", testAddress("127.0.0.100"), testAddress("127.0.0.20")}));
    page.widget()->reloadDeviceTable();
    // A reload replaces the rows; were they appended, there would be 8.
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->item(0, 0)->text(), testAddress(QStringLiteral("127.0.0.20")));
}

void TestDevicePage::layoutAt1000x600()
{
    // The form's places in the client's font; a text wider than its button
    // (another font, a longer translation) widens it.
    const QFont before = QApplication::font();
    // Set before the page is built, so that its captions are measured in this font. The font
    // belongs to the whole application, which is why the earlier one is kept and put back at the
    // end.
    applyPlatformFont();
    CDeviceManagement page;
    QCOMPARE(page.objectName(), QStringLiteral("CDeviceManagement"));
    page.resize(1000, 600);
    // A widget that has not been shown gets no resize event yet, so the layout has to be asked for
    // directly.
    page.adjustLayout();
    DeviceManageWidget *w = page.widget();
    QCOMPARE(w->geometry(), QRect(0, 0, 1000, 600));
    // The lower half starts at 600 / 2 = 300. The tables keep 20 pixels at each side (1000 - 40 =
    // 960) and end 10 pixels above what follows: 64 + 226 = 290 and 359 + 231 = 590.
    QCOMPARE(w->m_lblAddTitle->geometry().y(), 300);
    QCOMPARE(w->m_AddDevBtn->geometry(), QRect(20, 327, 120, 30));
    QCOMPARE(w->m_BatchUpgradeBtn->geometry(), QRect(395, 327, 120, 30));
    QCOMPARE(w->m_AddDevTableView->geometry(), QRect(20, 359, 960, 231));
    QCOMPARE(w->m_SearchDevTableView->geometry(), QRect(20, 64, 960, 226));
    QCOMPARE(w->m_RestoreBtn->geometry(), QRect(895, 32, 120, 30));
    // isHidden() tells whether the widget itself was hidden. isVisible() would prove nothing here,
    // being false for all children of a page that is not shown.
    QVERIFY(w->m_ModifyAllIPBtn->isHidden());
    QVERIFY(w->m_UpLoadConfigBtn->isHidden());

    w->m_AddDevBtn->setText(QStringLiteral("A much longer caption of the first button"));
    page.adjustLayout();
    QCOMPARE(w->m_AddDevBtn->geometry().topLeft(), QPoint(20, 327));
    // Strictly wider than the text, so some room is left around the caption.
    QVERIFY(w->m_AddDevBtn->width() > w->m_AddDevBtn->fontMetrics().horizontalAdvance(w->m_AddDevBtn->text()));
    // QRect::right() is x + width - 1, so adding 6 leaves a gap of 5 pixels. At the normal width
    // that is 20 + 120 - 1 + 6 = 145.
    QCOMPARE(w->m_DelDevBtn->x(), w->m_AddDevBtn->geometry().right() + 6);
    // Only the button with the long caption grows; the others keep their width and move along.
    QCOMPARE(w->m_BatchUpgradeBtn->width(), 120);
    QApplication::setFont(before);
}

void TestDevicePage::setDeviceIdChangesDatabaseAndCell()
{
    DRV_DEV_INFO *stored = m_session->addDevice(testAddress("127.0.0.21"), "DV_20261217101010123");
    // The last argument keeps this device out of the database, so it exists in the registry and
    // the table only.
    DRV_DEV_INFO *unstored = m_session->addDevice(testAddress("127.0.0.22"), "DV_20261217101010456", DeviceKindIpc, nullptr, false);
    CDeviceManagement page;
    QStandardItemModel *model = page.widget()->addedModel();

    // One call has to change three places: the registry record, the table cell and the stored row,
    // each checked below.
    page.setDeviceId("HX1C20A0000021", testAddress("127.0.0.21"));
    QCOMPARE(QByteArray(stored->serialId), QByteArray("HX1C20A0000021"));
    QCOMPARE(model->item(0, 2)->text(), QStringLiteral("HX1C20A0000021"));
    // Reads the database again. The row pointer refers to a temporary vector that lives to the end
    // of the full expression, so the id is copied into a QByteArray within it.
    QCOMPARE(QByteArray(storedRow(storedRows(), testAddress("127.0.0.21"))->serialId), QByteArray("HX1C20A0000021"));

    // The database refuses (no stored row): record and cell keep the old id.
    page.setDeviceId("HX1C20A0000022", testAddress("127.0.0.22"));
    QCOMPARE(QByteArray(unstored->serialId), QByteArray("DV_20261217101010456"));
    // The id kept is the "DV_" one, which the table shows as an empty cell.
    QCOMPARE(model->item(1, 2)->text(), QString());

    // An id that does not fit the field is refused before anything changes.
    QCOMPARE(page.widget()->setDeviceId(QByteArray(40, 'X').constData(), testAddress("127.0.0.21")), -1);
    // 40 characters are too many for the field; the record still has the id set by the first call.
    QCOMPARE(QByteArray(stored->serialId), QByteArray("HX1C20A0000021"));
    QCOMPARE(page.widget()->setDeviceId("HX9", testAddress("127.0.0.99")), 0); // no row: nothing
}

void TestDevicePage::removedDeviceComesBackAmongTheFound()
{
    DRV_DEV_INFO *record = m_session->addDevice(testAddress("127.0.0.23"), "HX1C20A0000023");
    CDeviceManagement page;
    DeviceManageWidget *w = page.widget();
    // The search hears a device the client already has: the entry is remembered, but no row
    // appears among the found ones.
    w->addSearchEntry(foundEntry("HX1C20A0000023", testAddress("127.0.0.23"), 4));
    QCOMPARE(w->searchModel()->rowCount(), 0);
    // The record is passed to restoreSearchRow() again below, so it must stay valid after its
    // removal from the page.
    page.removeDevices(record, 1);
    QCOMPARE(w->addedModel()->rowCount(), 0);
    // The row is rebuilt from the entry remembered above, without a new search.
    QCOMPARE(column(w->searchModel(), 2), QStringList{"HX1C20A0000023"});
    QCOMPARE(w->searchModel()->item(0, 0)->text(), testAddress(QStringLiteral("127.0.0.23")));
    // The count says what the table shows.
    QCOMPARE(w->m_lbSearchDevNum->text(), QStringLiteral("1"));
    // Again: the row is there once.
    QCOMPARE(w->restoreSearchRow(record), 0);
    QCOMPARE(w->searchModel()->rowCount(), 1);
    QCOMPARE(w->restoreSearchRow(nullptr), -1);
}

// The table does not watch the records. Each step changes the record first and then calls the
// update method that copies the value into the row.
void TestDevicePage::statusAndVersionFollowTheDevice()
{
    DRV_DEV_INFO *record = m_session->addDevice(testAddress("127.0.0.24"), "HX1C20A0000024");
    CDeviceManagement page;
    QStandardItemModel *model = page.widget()->addedModel();
    QCOMPARE(model->item(0, 4)->text(), QStringLiteral("Connection failed"));
    record->online = 2;
    page.updateDeviceStatus(record);
    QCOMPARE(model->item(0, 4)->text(), QStringLiteral("user or password error"));
    setFieldText(record->model, "V2.6.1.20260310");
    page.updateDeviceVersion(record);
    QCOMPARE(model->item(0, 5)->text(), QStringLiteral("V2.6.1.20260310"));
    setFieldText(record->name, "Gate");
    // Despite its name, this call also refreshes the name cell in column 0.
    page.widget()->updateDeviceAddress(record);
    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("Gate"));
}

void TestDevicePage::oneClickAddAsksForTheRepair()
{
    CDeviceManagement page;
    DeviceManageWidget *w = page.widget();
    LanSearchEntry stale;
    std::strcpy(stale.result.deviceId, "STALE-1");
    std::strcpy(stale.result.net.ip, testAddress("127.0.0.90"));
    // The list of entries and the rows of the table are filled separately, so the stale device is
    // put into both, and both must be emptied by the click.
    w->addSearchEntry(stale);
    w->addSearchRow(stale.result, 0);
    w->m_lbSearchDevNum->setText(QStringLiteral("1"));
    w->m_OneClickAddBtn->click();
    // The old results are gone as soon as click() returns, before the event loop runs again.
    QCOMPARE(w->searchModel()->rowCount(), 0);
    QVERIFY(w->searchList().isEmpty());
    QCOMPARE(w->m_lbSearchDevNum->text(), QString());
    // The request reaches the main window through the event loop, so it has to be waited for.
    QTRY_COMPARE(m_session->mainWindow.repairs, 1);
    // Ends the search that the click began, so it does not run on into the next test.
    QX_StopSearchDevice();
}

void TestDevicePage::batchButtonOpensTheBatchDialog()
{
    CDeviceManagement page;
    DeviceManageWidget *w = page.widget();
    QWidget *shown = nullptr;
    // The click below does not return while the modal dialog is open. The timer is therefore set
    // beforehand and fires inside the dialog's own event loop, where it notes the dialog and
    // closes it.
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget();
        if (shown)
            shown->close();
    });
    w->m_BatchUpgradeBtn->click();
    // Stays null if no modal dialog was open when the timer fired.
    QVERIFY(shown);
    QCOMPARE(shown, static_cast<QWidget *>(w->batchDialog()));
}

// Each row spoils one input of an otherwise acceptable form and names the message expected for it.
// The column names must match those fetched in addDialogRefuses().
void TestDevicePage::addDialogRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    const QString incomplete = QStringLiteral("The Device information is incomplete, please confirm");
    const QString illegal = QStringLiteral("Input is not legal");
    QTest::newRow("no name") << "" << testAddress(QStringLiteral("127.0.0.50")) << "554" << "admin" << "pw" << incomplete;
    QTest::newRow("no password") << "Cam" << testAddress(QStringLiteral("127.0.0.50")) << "554" << "admin" << "" << incomplete;
    QTest::newRow("no port") << "Cam" << testAddress(QStringLiteral("127.0.0.50")) << "" << "admin" << "pw" << incomplete;
    // 256 is one above the largest value of an address part, as 65536 below is one above the
    // largest port.
    QTest::newRow("256") << "Cam" << "256.1.1.1" << "554" << "admin" << "pw" << illegal;
    QTest::newRow("three parts") << "Cam" << "192.168.1" << "554" << "admin" << "pw" << illegal;
    QTest::newRow("command after it") << "Cam" << "999.1.2.3; rm -rf /" << "554" << "admin" << "pw" << illegal;
    QTest::newRow("host name") << "Cam" << "cam.example" << "554" << "admin" << "pw" << illegal;
    QTest::newRow("port 65536") << "Cam" << testAddress(QStringLiteral("127.0.0.50")) << "65536" << "admin" << "pw" << illegal;
    QTest::newRow("cjk user") << "Cam" << testAddress(QStringLiteral("127.0.0.50")) << "554" << QString::fromUtf8("管理") << "pw" << illegal;
    QTest::newRow("cjk password") << "Cam" << testAddress(QStringLiteral("127.0.0.50")) << "554" << "admin" << QString::fromUtf8("密码")
                                  << illegal;
    // The test itself adds a device at this address before it opens the dialog.
    QTest::newRow("known address") << "Cam" << testAddress(QStringLiteral("127.0.0.51")) << "554" << "admin" << "pw"
                                   << "The device has been added!";
    // The limit counts bytes, not characters: U+00E9 takes two bytes in UTF-8, so 32 of them make
    // 64, one more than fits.
    QTest::newRow("name of 64 bytes") << QString(32, QChar(0xE9)) << testAddress(QStringLiteral("127.0.0.50")) << "554" << "admin" << "pw"
                                      << "The device name is too long (at most 63 bytes)";
}

void TestDevicePage::addDialogRefuses()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    // The one device already known. It accounts for the single stored row and the single table row
    // expected after the refusal.
    m_session->addDevice(testAddress("127.0.0.51"), "HX1C20A0000051");
    CDeviceManagement page;
    AddClientDevDlg dialog(page.widget());
    // Opened with show() and not exec(), so the test keeps control; the geometry is taken only
    // once the window is exposed.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect shown = dialog.geometry();
    dialog.m_DevNamelineEdit->setText(name);
    dialog.m_IPlineEdit->setText(ip);
    dialog.m_VideoPortlineEdit->setText(port);
    // setText() passes by the validator of a line edit, so the text gets in as it is and the check
    // made on OK has to refuse it.
    dialog.m_UserNamelineEdit->setText(user);
    dialog.m_PassWdlineEdit->setText(password);
    dialog.m_OKBtn->click();
    QTEST(dialog.m_lblTextInfo->text(), "message");
    // The message has its room: the dialog neither grows nor moves.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.geometry(), shown);
    // 0 is also the result of a dialog that was never accepted: the refusal leaves it open for
    // correction.
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(storedRows().size(), 1);
    QCOMPARE(page.widget()->addedModel()->rowCount(), 1);
    // Lets a notification that might have been posted arrive, so that the empty list below means
    // none was sent.
    QCoreApplication::processEvents();
    QVERIFY(m_session->mainWindow.addedAddresses.isEmpty());
}

void TestDevicePage::addDialogKeysCannotTypeCjk()
{
    CDeviceManagement page;
    AddClientDevDlg dialog(page.widget());
    QCOMPARE(dialog.m_VideoPortlineEdit->text(), QStringLiteral("554"));
    QCOMPARE(dialog.m_UserNamelineEdit->text(), QStringLiteral("admin"));
    dialog.m_UserNamelineEdit->clear();
    // The characters are sent one by one as key events, which do go through the field's input
    // check: 管 is dropped while the letters and "!" around it stay.
    for (const QChar c : QString::fromUtf8("ad管min!"))
        QTest::sendKeyEvent(QTest::Click, dialog.m_UserNamelineEdit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(dialog.m_UserNamelineEdit->text(), QStringLiteral("admin!"));
    // 40 characters are typed and the field stops at 31.
    QTest::keyClicks(dialog.m_PassWdlineEdit, QString(40, QLatin1Char('p')));
    QCOMPARE(dialog.m_PassWdlineEdit->text().size(), 31);
    // Index 1 is the recorder, which has no channel type to choose; going back to the camera must
    // bring the field back.
    dialog.m_DevTypeCmbBox->setCurrentIndex(1);
    QVERIFY(dialog.m_ChannelTypeCmbBox->isHidden());
    dialog.m_DevTypeCmbBox->setCurrentIndex(0);
    QVERIFY(!dialog.m_ChannelTypeCmbBox->isHidden());
}

// The red message of the device dialogs stands under the form, from its
// labels' left edge to its fields' right edge, not at the dialog's edge.
void TestDevicePage::messagesStandUnderTheForm_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *name : {"add", "edit", "modify net info", "modify all"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDevicePage::messagesStandUnderTheForm()
{
    QFETCH(QString, dialog);
    CDeviceManagement page;
    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("add"))
        shown = std::make_unique<AddClientDevDlg>(page.widget());
    else if (dialog == QLatin1String("edit"))
        shown = std::make_unique<EditClientDevDlg>(page.widget());
    else if (dialog == QLatin1String("modify net info"))
        shown = std::make_unique<ModifyNetInfoDlg>(page.widget(), [](const QString &) { return false; });
    else
        shown = std::make_unique<ModifyAllIPDlg>(page.widget());
    // Looked up by object name, since the four dialogs share no base class here but QDialog.
    auto *hint = shown->findChild<QLabel *>(QStringLiteral("m_lblTextInfo"));
    auto *form = shown->findChild<QFormLayout *>();
    QVERIFY(hint && form);
    hint->setText(QStringLiteral("Input is not legal"));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // The first row stands for the form: its label gives the left edge and its field the right
    // edge.
    QWidget *label = form->itemAt(0, QFormLayout::LabelRole)->widget();
    QWidget *field = form->itemAt(0, QFormLayout::FieldRole)->widget();
    // contentsRect() is in the hint's own coordinates; moving it by the hint's position makes it
    // comparable with the geometry of the form's widgets.
    const QRect text = hint->contentsRect().translated(hint->pos());
    QCOMPARE(text.left(), label->geometry().left());
    // A difference of one pixel is allowed at the right edge.
    QVERIFY2(qAbs(text.right() - field->geometry().right()) <= 1,
             qPrintable(QStringLiteral("%1 / %2").arg(text.right()).arg(field->geometry().right())));
}

// For a camera the stored channel type is the chosen index plus one (0 gives 1, 1 gives 2), while
// a recorder stores 0. The device port follows the kind too: 8091 or 555.
void TestDevicePage::addDialogStores_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channelType");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("devicePort");
    QTest::addColumn<int>("storedChannelType");
    QTest::addColumn<int>("channels");
    QTest::newRow("camera") << 0 << 0 << int(DeviceKindIpc) << 8091 << 1 << 0;
    QTest::newRow("dual channel camera") << 0 << 1 << int(DeviceKindIpc) << 8091 << 2 << 2;
    QTest::newRow("nvr") << 1 << 0 << int(DeviceKindNvr) << 555 << 0 << 0;
}

void TestDevicePage::addDialogStores()
{
    QFETCH(int, type);
    QFETCH(int, channelType);
    CDeviceManagement page;
    DeviceManageWidget *w = page.widget();
    w->addSearchEntry(foundEntry("HX1C20A0000060", testAddress("127.0.0.60"), 0));
    // A throwaway record with nothing but the serial set is enough for restoreSearchRow(), which
    // finds the remembered entry by it.
    DRV_DEV_INFO gone;
    gone.reset();
    setFieldText(gone.serialId, "HX1C20A0000060");
    w->restoreSearchRow(&gone);
    QCOMPARE(w->searchModel()->rowCount(), 1);

    AddClientDevDlg dialog(w);
    dialog.m_DevNamelineEdit->setText(QStringLiteral("Gate"));
    dialog.m_IPlineEdit->setText(testAddress(QStringLiteral("127.0.0.60")));
    dialog.m_PassWdlineEdit->setText(QStringLiteral("secret"));
    dialog.m_DevTypeCmbBox->setCurrentIndex(type);
    dialog.m_ChannelTypeCmbBox->setCurrentIndex(channelType);
    // exec() blocks until the dialog closes, so the click is queued first and carried out by the
    // dialog's event loop.
    QTimer::singleShot(0, dialog.m_OKBtn, &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    // Kept in a variable because row points into it and is read until the end of the test.
    const QVector<DeviceDbRow> rows = storedRows();
    const DeviceDbRow *row = storedRow(rows, testAddress("127.0.0.60"));
    QVERIFY(row);
    QTEST(row->kind, "kind");
    QTEST(row->devicePort, "devicePort");
    QTEST(row->channelType, "storedChannelType");
    QCOMPARE(row->videoPort, 554);
    QCOMPARE(QByteArray(row->name), QByteArray("Gate"));
    QCOMPARE(QByteArray(row->groupName), QByteArray("Default"));
    // The device has not reported its own id yet, so "DV_" and 17 digits are stored in its place.
    QVERIFY(QRegularExpression(QStringLiteral("^DV_\\d{17}$")).match(QString::fromLatin1(row->serialId)).hasMatch());

    QCOMPARE(column(w->addedModel(), 1), QStringList{testAddress("127.0.0.60")});
    QCOMPARE(w->addedModel()->item(0, 2)->text(), QString());
    // The found row had another serial than the new "DV_" id, so it is the address that ties the
    // two together and takes the row away.
    QCOMPARE(w->searchModel()->rowCount(), 0);
    QTRY_COMPARE(m_session->mainWindow.addedAddresses, QList<QByteArray>{testAddress("127.0.0.60")});
    // The main window is told the same provisional id that was stored, so both sides mean the same
    // device.
    QCOMPARE(m_session->mainWindow.addedSerials.first(), QByteArray(row->serialId));
}

void TestDevicePage::addDialogStoreRefused()
{
    // The database file is replaced by one the store refuses to open.
    const QString bad = m_session->dir.filePath(QStringLiteral("not-a-database.db"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4096 bytes of "x" do not form a database header, so opening the file has to fail.
    file.write(QByteArray(4096, 'x'));
    file.close();
    CDeviceManagement page;
    // The failure is the precondition of the test: from here on the store has no usable database.
    // The page was built before that, with an empty table.
    QVERIFY(cms_db_init(bad.toLocal8Bit().constData(), 1) != 0);
    AddClientDevDlg dialog(page.widget());
    dialog.m_DevNamelineEdit->setText(QStringLiteral("Gate"));
    dialog.m_IPlineEdit->setText(testAddress(QStringLiteral("127.0.0.61")));
    dialog.m_PassWdlineEdit->setText(QStringLiteral("secret"));
    dialog.m_OKBtn->click();
    QCOMPARE(dialog.m_lblTextInfo->text(), QStringLiteral("Add device failure"));
    // The dialog is not accepted, and neither the table nor the main window hears of the device.
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(page.widget()->addedModel()->rowCount(), 0);
    QCoreApplication::processEvents();
    QVERIFY(m_session->mainWindow.addedAddresses.isEmpty());
}

QTEST_MAIN(TestDevicePage)
#include "tst_gui_devicepage.moc"
