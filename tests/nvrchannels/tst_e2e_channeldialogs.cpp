// The channel dialogs of the video-management dialog against the
// simulator's NVR: address changes of found cameras (one and a batch) with
// the dialogs' address checks, the login of a channel, a channel added by
// hand, and the channel name with its copy to other channels.
#include "channelfixture.h"

#include "addchanneldevdlg.h"
#include "channeleditdevdlg.h"
#include "channelmodifyallipdlg.h"
#include "channelmodifyipdlg.h"
#include "editchannelnamedlg.h"
#include "qnvrwebmessagebox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTranslator>
#include "testnet.h"

using namespace channeltest;

namespace {

// Ticks the given channels when shown, as the operator would in the
// channel selector, through the owner's map.
class TickingSelector : public ChannelCopySelector
{
public:
    // The owner is kept as a plain pointer and is asked for its channel map at the moment show()
    // runs.
    explicit TickingSelector(EditChannelNameDlg *owner) : m_owner(owner) {}
    // Channel indexes counted from 0, to be marked on the next show(). A test has to fill this
    // before it clicks the copy button, because show() reads it during that click.
    QList<int> ticks;
    // This and the next two start at -1, a value no test expects, so a comparison with 0 (the
    // current channel in the copy test) also proves that the dialog really called the setter.
    int count = -1;
    int current = -1;
    int type = -1;
    QString title;

    void setChannelCount(int c, int cur) override
    {
        count = c;
        current = cur;
    }
    void setCopyType(int t) override { type = t; }
    void setTitle(const QString &t) override { title = t; }
    // Opens no window: it applies the ticks at once and returns, so a test can go on without an
    // operator. The dialog has to pass the channel count beforehand.
    void show() override
    {
        // The map holds pointers, so setting copyName below marks the dialog's own records and not
        // copies of them.
        QMap<int, ChannelOsdInfo *> map;
        m_owner->getChannelMap(map);
        for (int c : ticks) {
            // An index at or past the count is skipped, and with the count still at -1 nothing
            // gets ticked. value() gives null for a channel the map does not hold, hence the
            // second condition.
            if (c < count && map.value(c))
                map.value(c)->copyName = 1;
        }
    }

private:
    EditChannelNameDlg *m_owner;
};

// The selector made last by the factory in init(), through which a test sets the ticks and reads
// what the dialog passed in. The tests never delete it.
TickingSelector *g_selector = nullptr;

} // namespace

// Qt Test runs init() and cleanup() around every test function and around every data row, so no
// test can rely on cameras, names or requests left by an earlier one. Request counts therefore
// start from zero each time.
class TestE2eChannelDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void singleAddressChange_data();
    void singleAddressChange();
    void batchAddressChange();
    void loginEditBeforeReAdding();
    void addChannelByHand();
    void channelNameReadSetAndCopied();
    void channelNameEscapeForgetsCopies();
    void channelNameRefusals();
    void loginFormTranslated();

private:
    // Selects the row in the view without ticking it. The single address change works on the
    // selected row, the batch change on ticked ones, which tickSearchRow() of the fixture sets.
    void selectSearchRow(const QString &address);
    Fixture m_f;
};

void TestE2eChannelDialogs::init()
{
    // Installed before the fixture opens anything, so that a selector is the recording one
    // whenever it gets created. The cast is unchecked: it relies on the owner of a selector being
    // the channel name dialog.
    NvrChannelSeams::setSelectorFactory([](QWidget *owner) {
        g_selector = new TickingSelector(static_cast<EditChannelNameDlg *>(owner));
        return g_selector;
    });
    // A failure here makes Qt Test skip the test function, so the tests may use the dialog without
    // checking it again.
    QVERIFY(m_f.start());
    QVERIFY(m_f.open());
}

void TestE2eChannelDialogs::cleanup()
{
    m_f.stop();
    // Cleared so that the check for a selector in the next test proves that its own dialog made
    // one.
    g_selector = nullptr;
}

void TestE2eChannelDialogs::selectSearchRow(const QString &address)
{
    m_f.dialog->searchView()->selectRow(m_f.searchRow(address));
}

// One row per address check of the dialog. An empty hint means that the input is accepted and a
// request goes out; any other text is the refusal expected with the dialog left open.
void TestE2eChannelDialogs::singleAddressChange_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("hint");

    const QString mask = QStringLiteral("255.255.255.0");
    const QString gw = testAddress(QStringLiteral("127.0.0.1"));
    // A plain QString() stands for a field left blank. The other two fields stay valid in this
    // row, so the message can come from the address alone.
    QTest::newRow("empty address") << QString() << mask << gw << "The IP address can not be empty";
    QTest::newRow("empty netmask") << testAddress(QStringLiteral("127.0.0.60")) << QString() << gw << "The Subnet mask can not be empty";
    QTest::newRow("address is gateway") << gw << mask << gw << "The IP address is the same as the gateway";
    QTest::newRow("incomplete") << "127.0.0" << mask << gw << "Input is not legal";
    // The selected camera's own address: it gets its own message and not the one for an occupied
    // address, although the camera is shown in the search.
    QTest::newRow("current address") << testAddress(QStringLiteral("127.0.0.11")) << mask << gw << "Modify the IP failure, please re-enter IP!";
    QTest::newRow("other subnet") << testAddress(QStringLiteral("127.0.0.64")) << mask << testAddress(QStringLiteral("127.0.2.1"))
                                  << "IP and Subnet mask is inconsistent,now use old settings!";
    // Under this mask the last number is the host part: 0 names the network itself and 255, in the
    // next row, is its broadcast address. Neither can belong to a camera.
    QTest::newRow("host part zero") << testAddress(QStringLiteral("127.0.0.0")) << mask << gw << "IP address is invalid";
    QTest::newRow("broadcast") << testAddress(QStringLiteral("127.0.0.255")) << mask << gw << "IP address is invalid";
    QTest::newRow("shown in the search") << testAddress(QStringLiteral("127.0.0.13")) << mask << gw << "The IP address is occupied";
    // This address belongs to the camera of channel 1, so the check has to look beyond the rows
    // the search view shows.
    QTest::newRow("a channel's") << testAddress(QStringLiteral("127.0.0.12")) << mask << gw << "The IP address is occupied";
    QTest::newRow("free") << testAddress(QStringLiteral("127.0.0.60")) << mask << gw << QString();
}

void TestE2eChannelDialogs::singleAddressChange()
{
    QFETCH(QString, address);
    QFETCH(QString, netmask);
    QFETCH(QString, gateway);
    QFETCH(QString, hint);

    selectSearchRow(testAddress(QStringLiteral("127.0.0.11")));
    // Called by name through the meta-object, as the button's click would reach it. A renamed slot
    // would only print a warning here; the visibility check below is what fails then.
    QMetaObject::invokeMethod(m_f.dialog.get(), "onModifyIPBtnClicked");
    ChannelModifyIPDlg *dlg = m_f.dialog->modifyIpDialog();
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->findChild<QLabel *>(QStringLiteral("m_lblTextTitle"))->text(), testAddress(QStringLiteral("Modify IP-127.0.0.11")));
    // An HRX camera keeps its login.
    QVERIFY(!dlg->userEdit()->isEnabled());
    QCOMPARE(dlg->userEdit()->text(), QStringLiteral("admin"));
    dlg->form().address->setText(address);
    dlg->form().netmask->setText(netmask);
    dlg->form().gateway->setText(gateway);
    QTest::mouseClick(dlg->form().ok, Qt::LeftButton);
    // Compared in the accepted case too: the row "free" expects an empty hint.
    QCOMPARE(dlg->form().hint->text(), hint);
    if (!hint.isEmpty()) {
        QVERIFY(dlg->isVisible());
        // A refused input must not reach the NVR, so the log of this request has to be empty.
        QVERIFY(m_f.sent(3809).isEmpty());
        return;
    }
    QVERIFY(!dlg->isVisible());
    QVERIFY(m_f.waitSent(3809, 1));
    // The whole body is compared, so the order of the fields, the quoting and the line ends are
    // part of what is checked.
    QCOMPARE(m_f.sent(3809).first(),
             testAddress("<REQUEST_PARAM \nProtocol=\"HRX\"\nIPAddressOld=\"127.0.0.11\"\nIPAddressNew=\"127.0.0.60\"\n"
                         "Username=\"admin\"\nPassword=\"724063\"\nSN=\"SN-127.0.0.11\"\nMacAddress=\"00:1A:2B:00:00:11\"\n"
                         "Netmask=\"255.255.255.0\"\nGateway=\"127.0.0.1\"\n")
                 + "DNS1=\"127.0.0.1\"\nDNS2=\"\"\n" // the camera's own, as the NVR's search reported it
                   "CtrlPort=\"8091\"\n/>");
    // The NVR's answer moves the camera in the view and in the list.
    QVERIFY(m_f.waitFor([&] { return m_f.searchRow(testAddress(QStringLiteral("127.0.0.60"))) >= 0; }));
    // The old address has no row any more: the camera was changed in place and not listed a second
    // time.
    QCOMPARE(m_f.searchRow(testAddress(QStringLiteral("127.0.0.11"))), -1);
    QCOMPARE(m_f.sim->lanCameras(kNvr).first().ip, testAddress(QStringLiteral("127.0.0.60")));
    // The dialog's records are checked apart from the view, since a row could show the new address
    // while the record behind it still held the old one.
    bool moved = false;
    for (const NvrCameraInfo *c : m_f.dialog->searchList())
        moved = moved || (textOf(c->ipAddress) == testAddress("127.0.0.60") && textOf(c->netmask) == "255.255.255.0");
    QVERIFY(moved);
}

void TestE2eChannelDialogs::batchAddressChange()
{
    QMetaObject::invokeMethod(m_f.dialog.get(), "onModifyAllIPBtnClicked"); // nothing ticked
    ChannelModifyAllIPDlg *dlg = m_f.dialog->modifyAllIpDialog();
    QVERIFY(!dlg->isVisible());
    // Two cameras from different segments, 127.0.0 and 127.0.1. Both are to end up in one run of
    // new addresses.
    m_f.tickSearchRow(testAddress(QStringLiteral("127.0.0.14")));
    m_f.tickSearchRow(testAddress(QStringLiteral("127.0.1.40")));
    QMetaObject::invokeMethod(m_f.dialog.get(), "onModifyAllIPBtnClicked");
    QVERIFY(dlg->isVisible());
    // The NVR's segment, host 11, which is taken.
    QCOMPARE(dlg->form().address->text(), testAddress(QStringLiteral("127.0.0.11")));
    dlg->form().netmask->setText(QStringLiteral("255.0.0.0"));
    dlg->form().gateway->setText(testAddress(QStringLiteral("127.0.0.1")));
    QTest::mouseClick(dlg->form().ok, Qt::LeftButton);
    QCOMPARE(dlg->form().hint->text(), QStringLiteral("The IP address is occupied"));
    // A free start address. The cameras get consecutive numbers from it: .100 for the first
    // ticked, .101 for the second.
    dlg->form().address->setText(testAddress(QStringLiteral("127.0.0.100")));
    QTest::mouseClick(dlg->form().ok, Qt::LeftButton);
    QVERIFY(!dlg->isVisible());
    QVERIFY(m_f.waitSent(3810, 1));
    const QByteArray sent = m_f.sent(3810).first();
    // One request carries both cameras, so the count is of entries inside a single body.
    QCOMPARE(sent.count("<ChannelInfo"), 2);
    QVERIFY(sent.contains(testAddress("IPAddressOld=\"127.0.0.14\"\nIPAddressNew=\"127.0.0.100\"")));
    QVERIFY(sent.contains(testAddress("Protocol=\"ONVIF\"\nIPAddressOld=\"127.0.1.40\"\nIPAddressNew=\"127.0.0.101\"")));
    QVERIFY(sent.contains(testAddress("Netmask=\"255.0.0.0\"\nGateway=\"127.0.0.1\"\nDNS1")));
    // Waits for the second camera, then expects the first to have moved as well, as both changes
    // went out in one request.
    QVERIFY(m_f.waitFor([&] { return m_f.searchRow(testAddress(QStringLiteral("127.0.0.101"))) >= 0; }));
    QVERIFY(m_f.searchRow(testAddress(QStringLiteral("127.0.0.100"))) >= 0);
    QCOMPARE(m_f.searchRow(testAddress(QStringLiteral("127.0.0.14"))), -1);

    // Numbers past host 254 are not given out: from .254 only the first
    // ticked camera gets an address.
    m_f.dialog->batchModifyIp(testAddress(QStringLiteral("127.0.0.254")), QStringLiteral("255.255.255.0"),
                              testAddress(QStringLiteral("127.0.0.1")));
    // The count covers the whole test, so the second request is number 2 and is read with last().
    // The batch was started directly, past the dialog and its input checks; the number after .254
    // would be .255, so one entry remains.
    QVERIFY(m_f.waitSent(3810, 2));
    QCOMPARE(m_f.sent(3810).last().count("<ChannelInfo"), 1);
    QVERIFY(m_f.sent(3810).last().contains(testAddress("IPAddressNew=\"127.0.0.254\"")));
}

void TestE2eChannelDialogs::loginEditBeforeReAdding()
{
    // A free row says why nothing opens; an occupied one, selected or only
    // ticked, opens the login dialog.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    // The recorded notices are shared by the whole program and the complete list is compared
    // below, so leftovers have to go first.
    QNvrWebMessageBox::clearTestRecords();
    // Rows count from 0, so this is channel 4, which has no camera.
    m_f.table()->selectRow(3);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onEditDevBtnClicked");
    ChannelEditDevDlg *dlg = m_f.dialog->editDialog();
    QVERIFY(!dlg->isVisible());
    // Now nothing is selected or ticked, which has to give the second notice instead of the first.
    m_f.table()->clearSelection();
    QMetaObject::invokeMethod(m_f.dialog.get(), "onEditDevBtnClicked");
    QVERIFY(!dlg->isVisible());
    QCOMPARE(QNvrWebMessageBox::testNotices(),
             QStringList({"This channel has no device to edit", "Please select a channel first"}));
    QNvrWebMessageBox::clearTestResponder();
    m_f.table()->item(0, 0)->setCheckState(Qt::Checked);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onEditDevBtnClicked");
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->form().title->text(), testAddress(QStringLiteral("127.0.0.12-Login Set")));
    // Hidden and unticked again, so that the double click alone can be what opens the dialog next.
    // On an occupied row that slot opens the login dialog; on a free row, as in
    // addChannelByHand(), the one for adding.
    dlg->hide();
    m_f.table()->item(0, 0)->setCheckState(Qt::Unchecked);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onAddDevTableWidgetDoubleClicked",
                              Q_ARG(QModelIndex, m_f.table()->model()->index(0, 1)));
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->form().title->text(), testAddress(QStringLiteral("127.0.0.12-Login Set")));
    QCOMPARE(dlg->form().portEdit->text(), QStringLiteral("8091"));
    QCOMPARE(dlg->form().protocolBox->count(), 3);

    // Unchanged: nothing is sent and the dialog stays.
    QTest::mouseClick(dlg->form().ok, Qt::LeftButton);
    QVERIFY(dlg->isVisible());
    QVERIFY(m_f.sent(3804).isEmpty());

    dlg->form().passwordEdit->clear();
    QTest::mouseClick(dlg->form().ok, Qt::LeftButton);
    QCOMPARE(dlg->form().hint->text(), QStringLiteral("The password cannot be empty"));
    dlg->form().passwordEdit->setText(QStringLiteral("n3w-secret"));
    QTest::mouseClick(dlg->form().ok, Qt::LeftButton);
    QVERIFY(!dlg->isVisible());
    QVERIFY(m_f.waitSent(3804, 1));
    // ChannelId counts from 0, so channel 1 is sent as "0". The unchanged fields go along with the
    // new password.
    QCOMPARE(m_f.sent(3804).first(),
             testAddress("<ChannelInfo\nChannelId=\"0\"\nProtocol=\"HRX\"\nIPAddress=\"127.0.0.12\"\nCtrlPort=\"8091\"\n"
                         "Username=\"admin\"\nPassword=\"n3w-secret\"\n/>\n"));
    // waitSent() proves just that the request went out. This waits until the simulator has stored
    // the new login.
    QVERIFY(m_f.waitFor([&] { return m_f.sim->nvrChannels(kNvr).first().password == QLatin1String("n3w-secret"); }));
    // The hidden search entry of the camera carries the new login.
    bool updated = false;
    for (const NvrCameraInfo *c : m_f.dialog->searchList())
        updated = updated || (textOf(c->ipAddress) == testAddress("127.0.0.12") && textOf(c->password) == "n3w-secret");
    QVERIFY(updated);

    // An RTSP channel with empty sub-stream values opens with the defaults.
    NvrCameraInfo rtsp = zeroRecord<NvrCameraInfo>();
    // The record starts zeroed, so the sub-stream port and path stay unset and the dialog has to
    // fill in its own defaults. The title falls back to the domain, as there is no address.
    rtsp.protocol = NvrProtocolRtsp;
    putText(rtsp.rtspDomain, "cam.local");
    putText(rtsp.userName, "u");
    putText(rtsp.password, "p");
    dlg->setChannel(&rtsp, m_f.nvr, 4);
    QCOMPARE(dlg->form().title->text(), QStringLiteral("cam.local-Login Set"));
    QCOMPARE(dlg->form().subPortEdit->text(), QStringLiteral("554"));
    QCOMPARE(dlg->form().subPathEdit->text(), QStringLiteral("mpeg4cif"));
    // Leaves port 554 without a path, a half-filled pair, which is refused. Both fields empty is
    // allowed, as addChannelByHand() shows.
    dlg->form().subPathEdit->clear();
    QTest::mouseClick(dlg->form().ok, Qt::LeftButton);
    QCOMPARE(dlg->form().hint->text(), QStringLiteral("The sub stream config of rtsp should be all empty or all not empty"));
}

void TestE2eChannelDialogs::addChannelByHand()
{
    QMetaObject::invokeMethod(m_f.dialog.get(), "onAddDevTableWidgetDoubleClicked",
                              Q_ARG(QModelIndex, m_f.table()->model()->index(2, 1)));
    AddChannelDevDlg *dlg = m_f.dialog->addChannelDialog();
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->channel(), 2);
    const ChannelLoginForm &form = dlg->form();
    QCOMPARE(form.userEdit->text(), QStringLiteral("admin"));
    QCOMPARE(form.passwordEdit->text(), QStringLiteral("724063"));
    QCOMPARE(form.portEdit->text(), QStringLiteral("8091"));

    form.ipEdit->setText(QStringLiteral("127.0.0"));
    QTest::mouseClick(form.ok, Qt::LeftButton);
    QCOMPARE(form.hint->text(), QStringLiteral("IP address is not legal"));
    // The camera of channel 1 again, by the same protocol: a duplicate.
    form.ipEdit->setText(testAddress(QStringLiteral("127.0.0.12")));
    QTest::mouseClick(form.ok, Qt::LeftButton);
    QCOMPARE(form.hint->text(), QStringLiteral("The device has already existed"));

    // RTSP by domain name: the RTSP rows and their defaults.
    form.protocolBox->setCurrentIndex(form.protocolBox->findData(int(NvrProtocolRtsp)));
    QVERIFY(form.ipEdit->text().isEmpty());
    QCOMPARE(form.portEdit->text(), QStringLiteral("554"));
    QCOMPARE(form.mainPathEdit->text(), QStringLiteral("mpeg4"));
    // isVisibleTo() asks whether the row would show if the dialog did. The last check of this test
    // needs that, because the dialog is hidden by then and isVisible() would be false for any row.
    QVERIFY(form.mainPathEdit->isVisibleTo(dlg));
    form.ipEdit->setText(QStringLiteral("cam.local"));
    // Port and path are emptied together, meaning no sub stream. They are sent as port "0" and an
    // empty path.
    form.subPortEdit->clear();
    form.subPathEdit->clear();
    QTest::mouseClick(form.ok, Qt::LeftButton);
    QVERIFY(!dlg->isVisible());
    QVERIFY(m_f.waitSent(3804, 1));
    // For RTSP the typed text goes into RtspDomain and IPAddress stays empty, while the port field
    // is sent twice, as the main stream's port and as CtrlPort.
    QCOMPARE(m_f.sent(3804).first(),
             QByteArray("<ChannelInfo\nChannelId=\"2\"\nProtocol=\"RTSP\"\nRtspDomain=\"cam.local\"\n"
                        "RtspMainResPort=\"554\"\nRtspMainResPath=\"mpeg4\"\nRtspSubResPort=\"0\"\nRtspSubResPath=\"\"\n"
                        "IPAddress=\"\"\nCtrlPort=\"554\"\nUsername=\"admin\"\nPassword=\"724063\"\n/>\n"));
    // The channel shows the domain; the same domain again is a duplicate.
    QVERIFY(m_f.waitFor([&] { return m_f.cell(2, 1) == QLatin1String("cam.local"); }));
    QCOMPARE(m_f.cell(2, 2), QStringLiteral("RTSP"));
    // Moves the dialog on to channel 4, still with RTSP offered, without going through the table.
    dlg->setChannel(3, true);
    QCOMPARE(form.protocolBox->currentIndex(), 0); // a successful add resets the fields
    form.protocolBox->setCurrentIndex(form.protocolBox->findData(int(NvrProtocolRtsp)));
    form.ipEdit->setText(QStringLiteral("cam.local"));
    QTest::mouseClick(form.ok, Qt::LeftButton);
    QCOMPARE(form.hint->text(), QStringLiteral("The device has already existed"));

    // An NVR without RTSP support offers HRX and ONVIF only.
    dlg->setChannel(3, false);
    // The RTSP item was current: another one is, with its own defaults.
    QCOMPARE(form.protocolBox->count(), 2);
    // Which of the two remaining protocols becomes current is left open; the port just has to be
    // the default of whichever it is.
    QVERIFY(form.protocol() != NvrProtocolRtsp);
    QCOMPARE(form.portEdit->text(), ChannelLoginForm::defaultPort(form.protocol()));
    QVERIFY(form.ipEdit->text().isEmpty());
    QVERIFY(!form.mainPathEdit->isVisibleTo(dlg));
}

void TestE2eChannelDialogs::channelNameReadSetAndCopied()
{
    m_f.table()->selectRow(0);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onEditChannelBtnClicked");
    EditChannelNameDlg *dlg = m_f.dialog->channelNameDialog();
    QVERIFY(dlg->isVisible());
    auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("m_lineEditChannelName"));
    // The name comes with the NVR's answer, so it is not there yet when the dialog opens.
    QVERIFY(m_f.waitFor([&] { return name->text() == QLatin1String("Yard"); }));
    QCOMPARE(m_f.sent(2550).first(), QByteArray("<REQUEST_PARAM\r\nChannelId=\"0\"\r\n/>"));

    // Copy asks for every channel's overlay, then the selector marks 2 and 5
    // (5 is attached by ONVIF and is left out).
    QVERIFY(g_selector);
    g_selector->ticks = {2, 5};
    // The selector's show() runs within this click, so its recorded values can be compared right
    // after it.
    QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("m_btnChannelNameCopy")), Qt::LeftButton);
    QCOMPARE(g_selector->count, 8);
    QCOMPARE(g_selector->current, 0);
    QCOMPARE(g_selector->type, 5);
    QCOMPARE(g_selector->title, QStringLiteral("Channel Name-Channel options"));
    // Channel 6 (index 5) is ONVIF: no request for it; the others are asked.
    QVERIFY(m_f.waitSent(2550, 8));
    QVERIFY(!m_f.sent(2550).contains("<REQUEST_PARAM\r\nChannelId=\"5\"\r\n/>"));
    // Waits for the answers and not just for the requests: the name check below would prove
    // nothing while answers could still arrive.
    QVERIFY(m_f.waitFor([&] { return m_f.router->answered.count(2550) >= 8; }));
    // Answers of other channels no longer replace the name.
    QCOMPARE(name->text(), QStringLiteral("Yard"));

    name->setText(QStringLiteral("Gate Left"));
    QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("m_OKBtn")), Qt::LeftButton);
    QVERIFY(!dlg->isVisible());
    QVERIFY(m_f.waitSent(2555, 1));
    // Two overlays are expected, the edited channel 0 and the copy target 2. Channel 5 was ticked
    // as well but must not be written.
    const QByteArray body = m_f.sent(2555).first();
    // The name travels as the hex digits of its bytes, in lower case: "Gate" becomes 47617465.
    const QByteArray hex = QByteArray("Gate Left").toHex();
    QVERIFY2(body.startsWith("ChannelCount=2\r\n<Overlay\r\nChannelId=\"0\"\r\nEnable=\"1\"\r\n"), body.constData());
    QVERIFY(body.contains("ChannelId=\"2\""));
    QVERIFY(!body.contains("ChannelId=\"5\""));
    QCOMPARE(body.count("OsdTitle=\"" + hex + "\""), 2);
    QVERIFY(body.contains("Format=\"yyyy-mm-dd hh:mm:ss\"")); // as the NVR reported it
    // The records are reset after the save.
    QMap<int, ChannelOsdInfo *> map;
    dlg->getChannelMap(map);
    // A mark that outlived the save would make the next save write channel 3 again.
    QCOMPARE(map.value(2)->copyTarget, 0);

    // The NVR's next channel list carries the names.
    QVERIFY(QMetaObject::invokeMethod(m_f.dialog.get(), "OnGetNVRListTimer"));
    // The timer's slot was invoked by hand, so the test need not wait for its interval. The table
    // takes the names from the list the NVR sends and not from the dialog.
    QVERIFY(m_f.waitFor([&] { return m_f.cell(0, 3) == QLatin1String("Gate Left"); }));
    QCOMPARE(m_f.cell(2, 3), QStringLiteral("Gate Left"));
    // The ONVIF channel was ticked but keeps its old name.
    QCOMPARE(m_f.cell(5, 3), QStringLiteral("Camera 6"));
}

void TestE2eChannelDialogs::channelNameEscapeForgetsCopies()
{
    m_f.table()->selectRow(0);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onEditChannelBtnClicked");
    EditChannelNameDlg *dlg = m_f.dialog->channelNameDialog();
    auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("m_lineEditChannelName"));
    QVERIFY(m_f.waitFor([&] { return name->text() == QLatin1String("Yard"); }));
    g_selector->ticks = {2};
    QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("m_btnChannelNameCopy")), Qt::LeftButton);
    // The copy's answers are all in before Escape is pressed, so the ninth answer further down can
    // only belong to the reopened dialog.
    QVERIFY(m_f.waitFor([&] { return m_f.router->answered.count(2550) >= 8; }));
    // Escape leaves as Cancel does: the marks are gone.
    QTest::keyClick(dlg, Qt::Key_Escape);
    QVERIFY(!dlg->isVisible());
    QMap<int, ChannelOsdInfo *> map;
    dlg->getChannelMap(map);
    // Either there is no record for the channel or its mark is cleared; both mean that nothing is
    // left to copy to.
    QVERIFY(!map.value(2) || map.value(2)->copyTarget == 0);

    // Opened again and saved without copying: channel 1 alone is written.
    QMetaObject::invokeMethod(m_f.dialog.get(), "onEditChannelBtnClicked");
    QVERIFY(dlg->isVisible());
    // The ninth answer is the one to the new opening. It sets the name field, so a text typed
    // before it arrived would be overwritten.
    QVERIFY(m_f.waitFor([&] { return m_f.router->answered.count(2550) >= 9; }));
    name->setText(QStringLiteral("Gate"));
    QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("m_OKBtn")), Qt::LeftButton);
    QVERIFY(m_f.waitSent(2555, 1));
    QVERIFY2(m_f.sent(2555).first().startsWith("ChannelCount=1\r\n"), m_f.sent(2555).first().constData());
}

void TestE2eChannelDialogs::channelNameRefusals()
{
    // The record is looked up by channel number from 1, the box below by index from 0: record 4 is
    // index 3. It is set before the dialog opens.
    m_f.channelRecord(4)->online = 0;
    m_f.table()->selectRow(0);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onEditChannelBtnClicked");
    EditChannelNameDlg *dlg = m_f.dialog->channelNameDialog();
    auto *box = dlg->findChild<QComboBox *>(QStringLiteral("m_cbxIPChannel"));
    auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("m_lineEditChannelName"));
    auto *hint = dlg->findChild<QLabel *>(QStringLiteral("m_lblTextInfo"));
    auto *ok = dlg->findChild<QPushButton *>(QStringLiteral("m_OKBtn"));
    QVERIFY(m_f.waitFor([&] { return name->text() == QLatin1String("Yard"); }));

    box->setCurrentIndex(3);
    QCOMPARE(hint->text(), QStringLiteral("The device is not online"));
    QVERIFY(!ok->isEnabled());
    // The previous channel's name must not stay in the field of a channel that cannot be read.
    QVERIFY(name->text().isEmpty());
    box->setCurrentIndex(5);
    QCOMPARE(hint->text(), QStringLiteral("Onvif protocol access devices do not support channel setting functions"));
    // Going back to a usable channel has to undo the refusal: the button works again and the hint
    // is gone.
    box->setCurrentIndex(1);
    QVERIFY(ok->isEnabled());
    QVERIFY(hint->text().isEmpty());
    // The answer has to be in before a name is typed, or it would replace the text under test.
    QVERIFY(m_f.waitFor([&] { return name->text() == QLatin1String("Camera 2"); }));

    // 128 Chinese characters are 256 GBK bytes: refused; 127 are sent.
    const QString han = QString::fromUtf8("\xe4\xb8\xad");
    name->setText(han.repeated(128));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(hint->text(), QStringLiteral("Maximum support input Two hundred and fifty-five bytes,\n"
                                          "one chinese character is two bytes."));
    QVERIFY(m_f.sent(2555).isEmpty());
    name->setText(han.repeated(127));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(m_f.waitSent(2555, 1));
    // The two GBK bytes of each character become four hex digits, 508 in all, so a name close to
    // the limit arrives uncut.
    QVERIFY(m_f.sent(2555).first().contains("OsdTitle=\"" + QByteArray("d6d0").repeated(127) + "\""));
    QVERIFY(m_f.sent(2555).first().startsWith("ChannelCount=1\r\n"));
}

// The login form both channel dialogs share speaks the interface language
// in either dialog: its rows, buttons and input checks, and each dialog's
// own title.
void TestE2eChannelDialogs::loginFormTranslated()
{
    QTranslator turkish;
    // The translation file has to lie beside the test program; without it the test stops here
    // instead of failing on every label.
    QVERIFY(turkish.load(QCoreApplication::applicationDirPath() + QStringLiteral("/pavolen_turkey.qm")));
    QCoreApplication::installTranslator(&turkish);
    // QVERIFY and QCOMPARE leave the function on failure, so the removal is tied to the scope.
    // Otherwise a failed check would leave Turkish texts to tests that compare English ones.
    const auto removeTranslator = qScopeGuard([&turkish] { QCoreApplication::removeTranslator(&turkish); });
    // Built after the translator is installed, because tr() translates at the moment it is called
    // and texts set during construction would stay English.
    AddChannelDevDlg add(nullptr);
    ChannelEditDevDlg edit(nullptr);
    for (const ChannelLoginForm *form : {&add.form(), &edit.form()}) {
        QCOMPARE(QStringList({form->userLabel->text(), form->passwordLabel->text(), form->protocolLabel->text(),
                              form->mainPathLabel->text(), form->subPortLabel->text(), form->ok->text(),
                              form->cancel->text()}),
                 QStringList({"Kullanıcı Adı", "Şifre", "Protokol", "ana akış yolu", "alt akış portu", "Tamam",
                              "İptal"}));
    }
    QCOMPARE(add.form().ipLabel->text(), QStringLiteral("IP Adresi"));
    // Both forms are untouched, yet they complain about different fields: the one for adding
    // misses its address first, while the login form, with no channel set, misses the user name.
    QCOMPARE(add.form().inputError(), QStringLiteral("IP adresi boş olamaz"));
    QCOMPARE(edit.form().inputError(), QStringLiteral("Kullanıcı adı boş olamaz"));
    QCOMPARE(add.form().title->text(), QStringLiteral("Belirtilen Cihaz Giriş Ayarları"));
    QCOMPARE(edit.form().title->text(), QStringLiteral("Giriş Ayarı"));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestE2eChannelDialogs)
#include "tst_e2e_channeldialogs.moc"
