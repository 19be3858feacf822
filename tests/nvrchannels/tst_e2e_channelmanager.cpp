// The video-management dialog against the simulator's NVR: the channel
// table follows the NVR's channel list, the NVR's camera search fills the
// search view, and cameras are added as channels and channels deleted.
#include "channelfixture.h"
#include "qnvrwebmessagebox.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include "testnet.h"

namespace {
constexpr int kProbe = devsimlogin::Marker::kCode;
} // namespace

using namespace channeltest;

class TestE2eChannelManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelTableFollowsTheList();
    void searchMergesAnswersAndHidesChannels();
    void addCheckedThenDeleteOneAndAll();
    void addStopsAtTheFreeChannels();
    void addAllTakesTheNvrSegmentFirst();
    void channelCheckBoxes();
    void closeStopsThePollNotTheSearch();
    void answersOfAnotherNvrLeaveTheTable();
    void openingWaitsThePause_data();
    void openingWaitsThePause();
    void commandsHeldForThePause_data();
    void commandsHeldForThePause();

private:
    Fixture m_f;
};

void TestE2eChannelManager::init()
{
    QVERIFY(m_f.start());
}

void TestE2eChannelManager::cleanup()
{
    m_f.stop();
}

void TestE2eChannelManager::channelTableFollowsTheList()
{
    QVERIFY(m_f.open());
    QCOMPARE(m_f.table()->rowCount(), 8);
    QCOMPARE(m_f.cell(0, 0), QStringLiteral("1"));
    QCOMPARE(m_f.cell(0, 1), testAddress(QStringLiteral("127.0.0.12")));
    QCOMPARE(m_f.cell(0, 2), QStringLiteral("HRX"));
    QCOMPARE(m_f.cell(0, 3), QStringLiteral("Yard"));
    QCOMPARE(m_f.cell(0, 4), QStringLiteral("connection succeed"));
    QVERIFY(m_f.table()->cellWidget(0, 5));
    QCOMPARE(m_f.cell(5, 2), QStringLiteral("ONVIF"));
    // A free channel: its number, no address, no protocol, no button.
    QCOMPARE(m_f.cell(1, 0), QStringLiteral("2"));
    QCOMPARE(m_f.cell(1, 1), QString());
    QCOMPARE(m_f.cell(1, 2), QString());
    QCOMPARE(m_f.cell(1, 4), QStringLiteral("not connected"));
    QVERIFY(!m_f.table()->cellWidget(1, 5));
    // The registry learns how each channel is attached.
    QCOMPARE(m_f.channelRecord(6)->protocol, int(NvrProtocolOnvif));
    QCOMPARE(m_f.channelRecord(1)->protocol, int(NvrProtocolHrx));

    // The poll asks again; an unchanged occupied row keeps its tick.
    m_f.table()->item(0, 0)->setCheckState(Qt::Checked);
    const int lists = m_f.sent(3803).size();
    QVERIFY(QMetaObject::invokeMethod(m_f.dialog.get(), "OnGetNVRListTimer"));
    QVERIFY(m_f.waitSent(3803, lists + 1));
    QVERIFY(QTest::qWaitFor([&] { return m_f.router->answered.count(3803) >= 2; }, kWaitMs));
    QCOMPARE(m_f.table()->item(0, 0)->checkState(), Qt::Checked);

    // Opening again for an NVR with fewer channels gives fewer rows.
    QVERIFY(QMetaObject::invokeMethod(m_f.dialog.get(), "onbtnCloseclicked"));
    m_f.nvr->channelCount = 4;
    QVERIFY(m_f.open());
    QCOMPARE(m_f.table()->rowCount(), 4);
    QCOMPARE(m_f.cell(0, 1), testAddress(QStringLiteral("127.0.0.12")));
}

void TestE2eChannelManager::searchMergesAnswersAndHidesChannels()
{
    QVERIFY(m_f.open());
    QCOMPARE(m_f.sent(3801).size(), 1);
    QCOMPARE(m_f.sent(3802).size(), 1);
    // The list keeps every camera, once; the view leaves out the channels.
    QCOMPARE(m_f.dialog->searchList().size(), 6);
    QCOMPARE(m_f.searchAddresses(), QStringList({testAddress(QStringLiteral("127.0.0.11")), testAddress(QStringLiteral("127.0.0.13")),
                                                 testAddress(QStringLiteral("127.0.0.14")), testAddress(QStringLiteral("127.0.1.40"))}));
    // Twin answered over ONVIF, then over HRX: HRX wins, with its port.
    const int twin = m_f.searchRow(testAddress(QStringLiteral("127.0.0.13")));
    QCOMPARE(m_f.searchModel()->index(twin, 1).data().toString(), QStringLiteral("HRX"));
    QCOMPARE(m_f.searchModel()->index(twin, 2).data().toString(), QStringLiteral("Twin"));
    QCOMPARE(m_f.searchModel()->index(twin, 3).data().toString(), QStringLiteral("V2.6.1"));
    const int dock = m_f.searchRow(testAddress(QStringLiteral("127.0.1.40")));
    QCOMPARE(m_f.searchModel()->index(dock, 1).data().toString(), QStringLiteral("ONVIF"));
    QVERIFY(m_f.dialog->searchView()->isEnabled());

    // The address column sorts by number and flips on each click.
    m_f.dialog->searchView()->horizontalHeader()->sectionClicked(0);
    QCOMPARE(m_f.searchAddresses().first(), testAddress(QStringLiteral("127.0.1.40")));
    m_f.dialog->searchView()->horizontalHeader()->sectionClicked(0);
    QCOMPARE(m_f.searchAddresses().first(), testAddress(QStringLiteral("127.0.0.11")));

    // Searching again starts from an empty list.
    QMetaObject::invokeMethod(m_f.dialog.get(), "onSearchDevBtnClicked");
    QVERIFY(!m_f.dialog->searchView()->isEnabled());
    QCOMPARE(m_f.searchModel()->rowCount(), 0);
    QVERIFY(m_f.waitFor([&] { return !m_f.dialog->isSearching(); }));
    QCOMPARE(m_f.searchModel()->rowCount(), 4);
}

void TestE2eChannelManager::addCheckedThenDeleteOneAndAll()
{
    QVERIFY(m_f.open());
    m_f.tickSearchRow(testAddress(QStringLiteral("127.0.0.11")));
    m_f.tickSearchRow(testAddress(QStringLiteral("127.0.1.40")));
    QMetaObject::invokeMethod(m_f.dialog.get(), "onAddDevBtnClicked");
    QVERIFY(m_f.waitSent(3804, 1));
    QCOMPARE(m_f.sent(3804).first(),
             testAddress("<ChannelInfo\nChannelId=\"1\"\nProtocol=\"HRX\"\nIPAddress=\"127.0.0.11\"\nCtrlPort=\"8091\"\n"
                         "Username=\"admin\"\nPassword=\"724063\"\n/>\n"
                         "<ChannelInfo\nChannelId=\"2\"\nProtocol=\"ONVIF\"\nIPAddress=\"127.0.1.40\"\nCtrlPort=\"80\"\n"
                         "Username=\"admin\"\nPassword=\"724063\"\n/>\n"));
    // The table changes with the channel list the add answer asks for.
    QVERIFY(m_f.waitFor([&] { return m_f.cell(2, 1) == testAddress(QLatin1String("127.0.1.40")); }));
    QCOMPARE(m_f.cell(1, 1), testAddress(QStringLiteral("127.0.0.11")));
    QCOMPARE(m_f.cell(1, 3), QStringLiteral("Gate"));
    QCOMPARE(m_f.searchAddresses(), QStringList({testAddress(QStringLiteral("127.0.0.13")), testAddress(QStringLiteral("127.0.0.14"))}));

    // The delete button of row 2 (channel 3) deletes 0-based channel 2,
    // stops the channel's panes and shows the camera again.
    auto *holder = m_f.table()->cellWidget(2, 5);
    QVERIFY(holder);
    auto *button = holder->findChild<QPushButton *>();
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(m_f.waitSent(3805, 1));
    QCOMPARE(m_f.sent(3805).first(), QByteArray("<REQUEST_PARAM \nChannelId=\"2\"\n/>"));
    QCOMPARE(m_f.host.stopped, QList<DRV_DEV_INFO *>({m_f.channelRecord(3)}));
    QVERIFY(m_f.searchRow(testAddress(QStringLiteral("127.0.1.40"))) >= 0);
    QVERIFY(m_f.waitFor([&] { return m_f.cell(2, 1).isEmpty() && m_f.router->answered.count(3803) >= 3; }));
    QVERIFY(m_f.searchRow(testAddress(QStringLiteral("127.0.1.40"))) >= 0);

    // Delete with the ticked rows: one request for all of them.
    m_f.table()->item(0, 0)->setCheckState(Qt::Checked);
    m_f.table()->item(1, 0)->setCheckState(Qt::Checked);
    m_f.table()->item(3, 0)->setCheckState(Qt::Checked); // free: not sent
    QMetaObject::invokeMethod(m_f.dialog.get(), "onDelDevBtnClicked");
    QVERIFY(m_f.waitSent(3811, 1));
    QCOMPARE(m_f.sent(3811).first(), QByteArray("<ChannelInfo\nChannelId=\"0\"\n/>\n<ChannelInfo\nChannelId=\"1\"\n/>\n"));
    QVERIFY(m_f.waitFor([&] { return m_f.cell(0, 1).isEmpty() && m_f.cell(1, 1).isEmpty(); }));
    QCOMPARE(m_f.cell(5, 1), testAddress(QStringLiteral("127.0.0.31")));
    // The deleted camera that was a channel from the start is shown now.
    QVERIFY(m_f.searchRow(testAddress(QStringLiteral("127.0.0.12"))) >= 0);
    QVERIFY(m_f.searchRow(testAddress(QStringLiteral("127.0.0.11"))) >= 0);
}

void TestE2eChannelManager::addStopsAtTheFreeChannels()
{
    // Three channels, one occupied: of four ticked cameras two are added,
    // into the two lowest free rows; a full NVR sends nothing.
    m_f.nvr->channelCount = 3;
    QVERIFY(m_f.open());
    for (const QString &a : m_f.searchAddresses())
        m_f.tickSearchRow(a);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onAddDevBtnClicked");
    QVERIFY(m_f.waitSent(3804, 1));
    const QByteArray sent = m_f.sent(3804).first();
    QCOMPARE(sent.count("<ChannelInfo"), 2);
    QVERIFY(sent.contains(testAddress("ChannelId=\"1\"\nProtocol=\"HRX\"\nIPAddress=\"127.0.0.11\"")));
    QVERIFY(sent.contains(testAddress("ChannelId=\"2\"\nProtocol=\"HRX\"\nIPAddress=\"127.0.0.13\"")));
    QVERIFY(m_f.waitFor([&] { return m_f.cell(2, 1) == testAddress(QLatin1String("127.0.0.13")); }));

    m_f.sim->clearReceived(kNvr);
    m_f.tickSearchRow(testAddress(QStringLiteral("127.0.0.14")));
    // The buttons say why nothing happens.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QNvrWebMessageBox::clearTestRecords();
    QMetaObject::invokeMethod(m_f.dialog.get(), "onAddDevBtnClicked");
    QMetaObject::invokeMethod(m_f.dialog.get(), "onAddAllDevBtnClicked");
    const QStringList notices = QNvrWebMessageBox::testNotices();
    QNvrWebMessageBox::clearTestResponder();
    const QString full = QStringLiteral("Every channel of the NVR is in use: delete a channel first");
    QCOMPARE(notices, (QStringList{full, full}));
    const QModelIndex row = m_f.searchModel()->index(m_f.searchRow(testAddress(QStringLiteral("127.0.0.14"))), 0);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onSearchDevTableViewDoubleClicked", Q_ARG(QModelIndex, row));
    QVERIFY(QMetaObject::invokeMethod(m_f.dialog.get(), "OnGetNVRListTimer"));
    QVERIFY(m_f.waitSent(3803, 1));
    QVERIFY(m_f.sent(3804).isEmpty());
}

void TestE2eChannelManager::addAllTakesTheNvrSegmentFirst()
{
    m_f.nvr->channelCount = 4;
    QVERIFY(m_f.open());
    // Three free channels, four cameras: the NVR's 127.0.0. segment first.
    QMetaObject::invokeMethod(m_f.dialog.get(), "onAddAllDevBtnClicked");
    QVERIFY(m_f.waitSent(3804, 1));
    const QByteArray sent = m_f.sent(3804).first();
    QCOMPARE(sent.count("<ChannelInfo"), 3);
    QVERIFY(!sent.contains(testAddress("127.0.1.40")));
    QVERIFY(sent.contains("ChannelId=\"3\""));

    // A double-click on a search row adds that camera to the first free row.
    QVERIFY(m_f.waitFor([&] { return m_f.cell(3, 1) == testAddress(QLatin1String("127.0.0.14")); }));
    // Channel 6 is beyond the four rows: its camera is shown.
    QCOMPARE(m_f.searchAddresses(), QStringList({testAddress(QStringLiteral("127.0.0.31")), testAddress(QStringLiteral("127.0.1.40"))}));
    QMetaObject::invokeMethod(m_f.dialog.get(), "onDelDevBtnClicked"); // nothing ticked: nothing sent
    m_f.table()->item(1, 0)->setCheckState(Qt::Checked);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onDelDevBtnClicked");
    QVERIFY(m_f.waitFor([&] { return m_f.cell(1, 1).isEmpty(); }));
    QCOMPARE(m_f.sent(3811).size(), 1);
    const QModelIndex dock = m_f.searchModel()->index(m_f.searchRow(testAddress(QStringLiteral("127.0.1.40"))), 0);
    QMetaObject::invokeMethod(m_f.dialog.get(), "onSearchDevTableViewDoubleClicked", Q_ARG(QModelIndex, dock));
    QVERIFY(m_f.waitSent(3804, 2));
    QVERIFY(m_f.sent(3804).last().startsWith(testAddress("<ChannelInfo\nChannelId=\"1\"\nProtocol=\"ONVIF\"\nIPAddress=\"127.0.1.40\"")));
}

void TestE2eChannelManager::channelCheckBoxes()
{
    QVERIFY(m_f.open());
    auto *all = m_f.dialog->findChild<QCheckBox *>(QStringLiteral("m_AddWidgetAllChkBox"));
    QVERIFY(all);
    QVERIFY(!all->isChecked());
    m_f.table()->horizontalHeader()->sectionPressed(0);
    QVERIFY(all->isChecked());
    for (int r = 0; r < 8; ++r)
        QCOMPARE(m_f.table()->item(r, 0)->checkState(), Qt::Checked);
    m_f.table()->item(4, 0)->setCheckState(Qt::Unchecked);
    emit m_f.table()->itemClicked(m_f.table()->item(4, 0));
    QVERIFY(!all->isChecked());
    m_f.table()->item(4, 0)->setCheckState(Qt::Checked);
    emit m_f.table()->itemClicked(m_f.table()->item(4, 0));
    QVERIFY(all->isChecked());
    m_f.table()->horizontalHeader()->sectionPressed(0);
    QCOMPARE(m_f.table()->item(2, 0)->checkState(), Qt::Unchecked);
}

void TestE2eChannelManager::closeStopsThePollNotTheSearch()
{
    QX_Loc_GetDVRConfig(m_f.nvr->loginHandle, 3803, 0, nullptr, 0, nullptr, -1);
    m_f.dialog->setDevice(m_f.nvr);
    m_f.dialog->startSearch();
    m_f.dialog->prepareShow();
    m_f.dialog->show();
    QVERIFY(m_f.dialog->isSearching());
    QMetaObject::invokeMethod(m_f.dialog.get(), "onbtnCloseclicked");
    QVERIFY(!m_f.dialog->isVisible());
    QCOMPARE(m_f.table()->rowCount(), 0);
    QVERIFY(!m_f.host.dialogOpen);
    // The search ends on its own and stops the NVR's search.
    QVERIFY(m_f.waitSent(3802, 1));
    QVERIFY(!m_f.dialog->isSearching());
    // Answers after closing find no rows.
    QCOMPARE(m_f.table()->rowCount(), 0);
}

void TestE2eChannelManager::answersOfAnotherNvrLeaveTheTable()
{
    QVERIFY(m_f.open());
    // A second NVR record sharing nothing with the first: its list sets its
    // own channel records only.
    auto *other = new DRV_DEV_INFO;
    other->reset();
    other->kind = DeviceKindNvr;
    setFieldText(other->devId, testAddress("127.0.0.99"));
    other->channelCount = 8;
    other->loginHandle = 987654;
    QCOMPARE(m_f.core->registry()->addDevice(deviceKey(other), other), 0);
    m_f.core->registry()->addNvrChannels(other);
    const QByteArray list = testAddress("<ChannelInfo ChannelId=\"1\" IpAddr=\"127.0.0.77\" Protocol=\"RTSP\" Status=\"2\"/>");
    QCOMPARE(m_f.dialog->parseChannelList(987654, list.constData()), 0);
    QCOMPARE(m_f.cell(0, 1), testAddress(QStringLiteral("127.0.0.12")));
    DRV_DEV_INFO *otherChannel = nullptr;
    m_f.core->registry()->findDevice(channelKey(other, 1), &otherChannel);
    QVERIFY(otherChannel);
    QCOMPARE(otherChannel->protocol, int(NvrProtocolRtsp));
    QCOMPARE(m_f.dialog->parseChannelList(555, list.constData()), -1);
    QCOMPARE(m_f.dialog->parseChannelList(m_f.nvr->loginHandle, nullptr), -1);
    // Search answers of the other NVR are not merged.
    QVERIFY(!m_f.dialog->isManagedHandle(987654));
}


void TestE2eChannelManager::openingWaitsThePause_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("second opening") << "open again";
    QTest::newRow("NVR logged in anew") << "new log-in";
    QTest::newRow("NVR deleted") << "deleted";
}

// The NVR has the channel-list request, then a pause in which the GUI goes
// on, then the search as the dialog opens; only for the same log-in of an
// NVR still registered.
void TestE2eChannelManager::openingWaitsThePause()
{
    QFETCH(QString, meanwhile);
    constexpr int kPauseMs = 100;
    MainChannelManageWidget *dialog = m_f.dialog.get();
    const int64_t handle = m_f.nvr->loginHandle;
    devsimlogin::Marker probe(*m_f.router);
    int shown = 0;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(dialog->openAfterListRequest(m_f.nvr, [&] {
        ++shown;
        dialog->show();
    }));
    QVERIFY(dialog->isOpening());
    QVERIFY(!dialog->device());
    probe.post(handle);
    if (meanwhile == "open again")
        QVERIFY(!dialog->openAfterListRequest(m_f.nvr, [&] { shown += 10; }));
    else if (meanwhile == "new log-in")
        m_f.nvr->loginHandle = handle + 1000;
    else if (meanwhile == "deleted")
        m_f.core->registry()->removeDevice(deviceKey(m_f.nvr));
    const bool opens = meanwhile == "nothing" || meanwhile == "open again";
    if (opens) {
        QVERIFY(m_f.waitFor([&] { return shown > 0; }));
        QVERIFY2(clock.elapsed() >= kPauseMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(m_f.waitFor([&] { return m_f.receivedCodes().size() >= 3; }));
        QCOMPARE(m_f.receivedCodes().mid(0, 3), QList<int>({3803, kProbe, 3801}));
        QCOMPARE(dialog->device(), m_f.nvr);
        QVERIFY(dialog->isVisible());
    } else {
        QVERIFY(devsimlogin::waitPast(kPauseMs));
        m_f.nvr->loginHandle = handle;
        QVERIFY(probe.postAndWait(handle));
        QVERIFY(m_f.waitFor([&] { return m_f.receivedCodes().size() >= 3; }));
        QCOMPARE(m_f.receivedCodes(), QList<int>({3803, kProbe, kProbe}));
        QVERIFY(!dialog->device());
        QVERIFY(!dialog->isVisible());
    }
    QCOMPARE(shown, opens ? 1 : 0);
    QVERIFY(!dialog->isOpening());
    // Open, the dialog refuses another opening until it closes.
    QCOMPARE(dialog->openAfterListRequest(m_f.nvr, [] {}), !opens);
}

void TestE2eChannelManager::commandsHeldForThePause_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<bool>("closed"); // the dialog closes in the pause
    QTest::newRow("delete button") << "delete" << 3805 << 500 << false;
    QTest::newRow("double-click add") << "add" << 3804 << 100 << false;
    QTest::newRow("batch address change") << "batch" << 3810 << 100 << false;
    QTest::newRow("delete button, closed") << "delete" << 3805 << 500 << true;
}

// After some commands the NVR wants a pause before the next one: the
// dialog's controls are off for it and a list poll falling due waits for
// its end, while the GUI goes on. A dialog closed meanwhile polls nothing.
void TestE2eChannelManager::commandsHeldForThePause()
{
    QFETCH(QString, command);
    QFETCH(int, code);
    QFETCH(int, pauseMs);
    QFETCH(bool, closed);
    QVERIFY(m_f.open());
    m_f.router->listAfterChanges = false;
    QTRY_VERIFY_WITH_TIMEOUT(m_f.dialog->searchView()->isEnabled(), kWaitMs);
    m_f.sim->clearReceived(kNvr);
    const int64_t handle = m_f.nvr->loginHandle;
    devsimlogin::Marker probe(*m_f.router);

    QElapsedTimer clock;
    clock.start();
    if (command == "delete") {
        auto *button = m_f.table()->cellWidget(0, 5)->findChild<QPushButton *>();
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (command == "add") {
        const QModelIndex row = m_f.searchModel()->index(m_f.searchRow(testAddress(QStringLiteral("127.0.0.11"))), 0);
        QMetaObject::invokeMethod(m_f.dialog.get(), "onSearchDevTableViewDoubleClicked", Q_ARG(QModelIndex, row));
    } else {
        m_f.tickSearchRow(testAddress(QStringLiteral("127.0.0.14")));
        m_f.dialog->batchModifyIp(testAddress(QStringLiteral("127.0.0.100")), QStringLiteral("255.0.0.0"),
                                  testAddress(QStringLiteral("127.0.0.1")));
    }
    // What the NVR had from the command on (a poll sent just before it may
    // arrive after the records were cleared).
    const auto fromCommand = [&] {
        const QList<int> codes = m_f.receivedCodes();
        const int first = codes.indexOf(code);
        return first < 0 ? QList<int>() : codes.mid(first);
    };
    QVERIFY(m_f.dialog->isHoldingCommands());
    QVERIFY(!m_f.table()->isEnabled());
    QVERIFY(!m_f.dialog->searchView()->isEnabled());
    // The poll falls due in the pause; the probe goes out before it.
    QVERIFY(QMetaObject::invokeMethod(m_f.dialog.get(), "OnGetNVRListTimer"));
    probe.post(handle);
    if (closed) {
        QMetaObject::invokeMethod(m_f.dialog.get(), "onbtnCloseclicked");
        QVERIFY(devsimlogin::waitPast(pauseMs));
        QVERIFY(probe.postAndWait(handle));
        QVERIFY(m_f.waitFor([&] { return fromCommand().size() >= 3; }));
        QCOMPARE(fromCommand(), QList<int>({code, kProbe, kProbe}));
        return;
    }
    QVERIFY(m_f.waitFor([&] { return fromCommand().size() >= 3; }));
    QVERIFY2(clock.elapsed() >= pauseMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(fromCommand().mid(0, 3), QList<int>({code, kProbe, 3803}));
    QVERIFY(!m_f.dialog->isHoldingCommands());
    QVERIFY(m_f.table()->isEnabled());
    QVERIFY(m_f.dialog->searchView()->isEnabled());
}

QTEST_MAIN(TestE2eChannelManager)
#include "tst_e2e_channelmanager.moc"
