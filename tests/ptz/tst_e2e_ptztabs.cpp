// The PTZ panel's tabs and dialogs against the simulator's PTZ dome camera
// and an NVR with an ONVIF channel (scenario ptz.json): what each button
// sends, what the device's replies show, and what a failed send leaves.
// A failed send is a device connection the simulator dropped.
#include "devsimlogin.h"
#include "mainviewptzwidget.h"
#include "presetdialogs.h"
#include "ptzcommands.h"
#include "ptzcontroller.h"
#include "ptzcruiseeditwidget.h"
#include "ptzcruisewidget.h"
#include "ptzlocatewidget.h"
#include "ptzorbitwidget.h"
#include "ptzpresetwidget.h"
#include "qnvrwebmessagebox.h"
#include "watchpresetdlg.h"

#include <dravik.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Runs the PTZ panel against a simulated device: a test clicks the panel's buttons, compares the
// texts the simulator received and checks what the panel shows after the replies. Replies come
// back through Router, which hands them to the panel and notes lost connections. init builds
// simulator, event receiver, core, log-ins and panel anew for each test, in that order, and
// cleanup takes them down from the panel back. Most tests begin with openPanelOn, which loads the
// device's lists and then clears the received texts, so later comparisons start from nothing. This
// wait, in milliseconds, bounds the log-ins and the polling.
constexpr int kWait = 20000;

// Hands the PTZ replies to the panel, as the main window does, and notes
// log-ins and lost connections.
class Router : public devsimlogin::LoginWatcher
{
public:
    // Null while no panel exists. init sets it after building the panel and cleanup clears it
    // before destroying the panel, so an answer that arrives in between is dropped.
    MainviewPTZWidget *panel = nullptr;
    // Login handles of dropped connections, which dropConnection waits for. The router is new for
    // each test, so no handle is left over from an earlier one.
    QSet<qint64> lost;

protected:
    void handle(PavolenEvent *e) override
    {
        if (e->eventType() != PE_DeviceEvent)
            return;
        // The message is taken out of the event and freed when this function returns.
        // onPtzResponse gets a plain pointer, which is good for the length of that call.
        std::unique_ptr<DeviceEventMsg> message = e->takePayload<DeviceEventMsg>();
        if (!message)
            return;
        if (message->type == QX_EV_DISCONNECTED)
            lost.insert(message->handle);
        else if (message->type == QX_EV_PTZ_ANSWER && panel)
            panel->onPtzResponse(message.get(), false);
    }
};

QStringList rows(const QStandardItemModel *model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->item(r)->text();
    return out;
}

// Goes through the selection model, so no mouse event is needed and the view may be hidden.
// ClearAndSelect leaves this one row selected.
void selectRow(QAbstractItemView *view, int row)
{
    view->selectionModel()->select(view->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Emits the button's clicked signal by name. This works for a hidden or disabled button too, and
// it does not toggle a checkable one, which is why orbits() uses click() of the check box itself.
void click(QPushButton *button)
{
    QMetaObject::invokeMethod(button, "clicked");
}

} // namespace

class TestE2ePtzTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void presetTab();
    void addPreset();
    void addPresetOnOnvifChannel();
    void presetNamesWithMarkup();
    void watchPosition();
    void cruiseRoutes();
    void cruiseTrackingRoutePoints();
    void orbits();
    void locateSave();
    void removedDeviceIsSentNothing();

private:
    DRV_DEV_INFO *login(const QString &id, int kind);
    // PTZ texts the device received since the last clear.
    QList<QByteArray> sent(const char *id) const;
    // Selects the device, shows the preset page and asks for its lists as
    // the device tree does; waits until the preset list arrived.
    void openPanelOn(DRV_DEV_INFO *device, const char *id);
    // Drops the device's connection and waits until the client saw it.
    void dropConnection(const char *id, DRV_DEV_INFO *device);

    std::unique_ptr<devsim::Simulator> m_sim;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<MainviewPTZWidget> m_panel;
    // What the panel's device source hands out. Null makes the source return -2, as if no device
    // were chosen.
    DRV_DEV_INFO *m_selected = nullptr;
    DRV_DEV_INFO *m_dome = nullptr;
    DRV_DEV_INFO *m_nvr = nullptr;
    // The reply given to the message boxes: in addPreset, 1 goes on with the overwrite and 0
    // declines it. init sets it back to 1.
    int m_answer = 1;
};

void TestE2ePtzTabs::initTestCase()
{
    installPtzControllerForSdk();
    // The responder reads m_answer when a box appears, so a test can change the reply between two
    // clicks without installing it again.
    QNvrWebMessageBox::setTestResponder([this](const QString &) { return m_answer; });
}

void TestE2ePtzTabs::init()
{
    QString error;
    m_sim = devsimlogin::startSimulator(&error, devsimlogin::scenarioFile(QStringLiteral("ptz.json")));
    QVERIFY2(m_sim, qPrintable(error));
    m_owner = std::make_unique<QObject>();
    m_router = std::make_unique<Router>();
    // The receiver is in place before the core starts and logs in, because the log-in helper is
    // given this same router to watch.
    SdkCore::setEventReceiver(m_router.get());
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(0), 0);
    g_sdkCore = m_core.get();
    QX_SetReconnectInterval(0); // a dropped connection stays dropped
    m_core->registry()->setSession("admin", 0);
    m_dome = login(QStringLiteral("dome-1"), DeviceKindIpc);
    QVERIFY(m_dome);
    m_nvr = login(QStringLiteral("nvr-2"), DeviceKindNvr);
    QVERIFY(m_nvr);
    // The two channels are announced by hand before they are added to the registry.
    // addPresetOnOnvifChannel looks up channel 1 of them.
    m_nvr->channelCount = 2;
    QCOMPARE(m_core->registry()->addNvrChannels(m_nvr), 0);
    m_panel = std::make_unique<MainviewPTZWidget>(nullptr);
    m_panel->setDeviceSource([this](DRV_DEV_INFO **out) {
        if (!m_selected)
            return -2;
        *out = m_selected;
        return 0;
    });
    m_router->panel = m_panel.get();
    m_answer = 1;
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2ePtzTabs::cleanup()
{
    // The router must let go of the panel before the panel is destroyed, since replies may still
    // arrive until the core is shut down.
    m_router->panel = nullptr;
    m_panel.reset();
    m_selected = nullptr;
    g_sdkCore = nullptr;
    // The core shuts down while its receiver still exists. After that the receiver is unset, and
    // the router it pointed to can be deleted.
    m_core->uninit();
    m_core.reset();
    SdkCore::setEventReceiver(nullptr);
    m_router.reset();
    m_owner.reset();
    m_sim.reset();
    // The interval is set for the whole SDK and not for one core, so the 0 from init is undone
    // here.
    QX_SetReconnectInterval(5000);
}

DRV_DEV_INFO *TestE2ePtzTabs::login(const QString &id, int kind)
{
    return devsimlogin::addAndLogin(*m_core, *m_sim, id, kind, *m_router, kWait);
}

// Returns the PTZ commands in the order of the simulator's record and leaves out other kinds of
// traffic. The record keeps growing until clearReceived, so tests clear it between steps to
// compare whole lists.
QList<QByteArray> TestE2ePtzTabs::sent(const char *id) const
{
    QList<QByteArray> out;
    for (const devsim::ReceivedText &t : m_sim->received(QLatin1String(id))) {
        if (t.kind == devsim::CommandKind::Ptz)
            out << t.text;
    }
    return out;
}

// A failed check in here ends just this helper. QtTest marks the test as failed, but the calling
// test runs on.
void TestE2ePtzTabs::openPanelOn(DRV_DEV_INFO *device, const char *id)
{
    m_selected = device;
    m_panel->showPresetPage();
    m_panel->switchPage(1);
    for (const QByteArray &query : {PtzCommands::getPresetList(), PtzCommands::getLocusList(),
                                    PtzCommands::getOrbitList(), PtzCommands::getLocateCfg()})
        QCOMPARE(ptzController()->ptzControlEx(device, query.constData()), 0);
    // All four queries must have arrived before the record is cleared below, or a late one would
    // turn up among the commands a test compares.
    QTRY_COMPARE_WITH_TIMEOUT(sent(id).size(), 4, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!m_panel->presets().isEmpty(), kWait);
    // A time step other than 0 shows that the 3D-locate settings, asked for last, have come back.
    // This is required of the dome alone; for another device the condition holds at once.
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->lists().locateCfg.time_step != 0 || device != m_dome, kWait);
    m_sim->clearReceived(QLatin1String(id));
}

void TestE2ePtzTabs::dropConnection(const char *id, DRV_DEV_INFO *device)
{
    // Reconnecting is switched off in init, so sends after this point go on failing for the rest
    // of the test. The wait makes sure the client knows of the loss before the next click.
    m_sim->dropConnections(QLatin1String(id));
    QTRY_VERIFY_WITH_TIMEOUT(m_router->lost.contains(device->loginHandle), kWait);
}

void TestE2ePtzTabs::presetTab()
{
    openPanelOn(m_dome, "dome-1");
    PTZPresetWidget *tab = m_panel->presetPage();
    // Of the device's ten names only the first five are listed, in its order.
    QCOMPARE(rows(tab->presetModel()), QStringList({"Preset point:1", "Preset point:S2", "Preset point:#3",
                                                    "Preset point:#3#", "Preset point:12"}));

    click(tab->m_btnPresetRun);
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList{"Please select a preset point"});
    QVERIFY(!tab->runDialog()->isVisible());

    selectRow(tab->m_listView, 3);
    click(tab->m_btnPresetRun);
    click(tab->m_btnPresetDelte);
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::callPreset("#3#"),
                                                                 PtzCommands::clearPreset("#3#")}),
                              kWait);
    // The tab removes the row itself after a delete that was sent: five rows become four without a
    // new list from the device.
    QCOMPARE(tab->presetModel()->rowCount(), 4);
    QVERIFY(!m_sim->ptzState(QStringLiteral("dome-1")).presets.contains(QStringLiteral("#3#")));
    m_sim->clearReceived(QStringLiteral("dome-1"));

    // The number dialogs (a platform log-in without a list opens them) send
    // by number and stay open.
    RunPresetDlg *run = tab->runDialog();
    DelPresetDlg *del = tab->delDialog();
    run->setDevice(m_dome);
    del->setDevice(m_dome);
    run->show();
    del->show();
    // The entries count from preset 1, so index 6 is preset 7 and index 11 further down is preset
    // 12.
    run->m_cbxPreset->setCurrentIndex(6);
    click(run->m_btnRun);
    del->m_cbxPreset->setCurrentIndex(11);
    click(del->m_btnDel);
    QVERIFY(run->isVisible() && del->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::callPreset(7), PtzCommands::clearPreset(12)}),
                              kWait);
    QVERIFY(!m_sim->ptzState(QStringLiteral("dome-1")).presets.contains(QStringLiteral("12")));

    // A delete the device does not get keeps its row and says why.
    QNvrWebMessageBox::clearTestRecords();
    dropConnection("dome-1", m_dome);
    selectRow(tab->m_listView, 0);
    click(tab->m_btnPresetDelte);
    // Still the four rows left by the first delete. Deleting 12 through the number dialog took it
    // from the device but not from this list.
    QCOMPARE(tab->presetModel()->rowCount(), 4);
    QCOMPARE(QNvrWebMessageBox::testNotices().size(), 1);
    QVERIFY(QNvrWebMessageBox::testNotices().first().contains(QLatin1String("did not take")));
}

void TestE2ePtzTabs::addPreset()
{
    openPanelOn(m_dome, "dome-1");
    PTZPresetWidget *tab = m_panel->presetPage();
    AddPresetDlg *dlg = tab->addDialog();
    click(tab->m_btnPresetEdit);
    QVERIFY(dlg->isVisible());
    // The dome gets the box of numbers. addPresetOnOnvifChannel checks the other form of the
    // dialog, where a name is typed.
    QVERIFY(dlg->m_cbBoxPreset->isVisible() && !dlg->m_lineEditPreset->isVisible());

    // A new number: the short form, a row at once, then a fresh list.
    dlg->m_cbBoxPreset->setCurrentText(QStringLiteral("7"));
    click(dlg->m_btnOK);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(rows(tab->presetModel()).last(), QStringLiteral("Preset point:7"));
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::setPreset("7", false),
                                                                 PtzCommands::getPresetList()}),
                              kWait);
    QVERIFY(PtzCommands::setPreset("7", false).contains("\n\t\t\t<preset>7</preset>\n\t\t\t<flag>"));
    // Waits for the device's fresh list as well. If that reply came later, it would replace the
    // list that is put in by hand below.
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(m_panel->presets().last().name), QByteArray("7"), kWait);
    m_sim->clearReceived(QStringLiteral("dome-1"));

    // A listed "3" asks first; "13" alone does not count as "3".
    VEC_PTZPRESET listed(2);
    qstrcpy(listed[0].name, "13");
    qstrcpy(listed[1].name, "3");
    tab->updatePresetList(listed);
    click(tab->m_btnPresetEdit);
    dlg->m_cbBoxPreset->setCurrentText(QStringLiteral("3"));
    m_answer = 0;
    // Declined: the question is recorded, nothing is stored and the dialog stays open, so the same
    // click can be repeated with the other answer.
    click(dlg->m_btnOK);
    QCOMPARE(QNvrWebMessageBox::testQuestions(),
             QStringList{"Whether to overwrite the previous preset point position"});
    QVERIFY(dlg->isVisible());
    m_answer = 1;
    click(dlg->m_btnOK);
    QVERIFY(!dlg->isVisible());
    // Overwriting adds no second row for 3, so the count stays at the two rows put in above.
    QCOMPARE(tab->presetModel()->rowCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::setPreset("3", true),
                                                                 PtzCommands::getPresetList()}),
                              kWait);
    // The device's fresh list (which now holds 3) has come back.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_panel->presets().begin(), m_panel->presets().end(),
                                         [](const PTZPRESET &p) { return qstrcmp(p.name, "3") == 0; }),
                             kWait);
    m_sim->clearReceived(QStringLiteral("dome-1"));

    QNvrWebMessageBox::clearTestRecords();
    // Leaves just "13" in the list. The dialog still offers 3 from the last time, so the same
    // number now counts as new: no question, and the store goes out with false instead of true.
    tab->updatePresetList(VEC_PTZPRESET(listed.mid(0, 1)));
    click(tab->m_btnPresetEdit);
    click(dlg->m_btnOK);
    QVERIFY(QNvrWebMessageBox::testQuestions().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::setPreset("3", false),
                                                                 PtzCommands::getPresetList()}),
                              kWait);

    // Escape does nothing; Return stores. A store the device does not get
    // adds no row and keeps the dialog open.
    click(tab->m_btnPresetEdit);
    QTest::keyClick(dlg, Qt::Key_Escape);
    QVERIFY(dlg->isVisible());
    dropConnection("dome-1", m_dome);
    const int before = tab->presetModel()->rowCount();
    dlg->m_cbBoxPreset->setCurrentText(QStringLiteral("9"));
    // Return takes the same way as the OK button. The send fails here, so the row that a
    // successful store adds at once must not appear.
    QTest::keyClick(dlg, Qt::Key_Return);
    QVERIFY(dlg->isVisible());
    QCOMPARE(tab->presetModel()->rowCount(), before);
    QVERIFY(QNvrWebMessageBox::testNotices().last().contains(QLatin1String("did not take")));
}

void TestE2ePtzTabs::addPresetOnOnvifChannel()
{
    DRV_DEV_INFO *channel = nullptr;
    m_core->registry()->findDevice(channelKey(m_nvr, 1), &channel);
    QVERIFY(channel);
    channel->protocol = 1; // ONVIF, as the NVR's channel list reports it
    // The channel sends over the recorder's connection, so it needs the recorder's login handle.
    channel->loginHandle = m_nvr->loginHandle;
    openPanelOn(channel, "nvr-2");
    PTZPresetWidget *tab = m_panel->presetPage();
    AddPresetDlg *dlg = tab->addDialog();
    click(tab->m_btnPresetEdit);
    QVERIFY(dlg->m_lineEditPreset->isVisible() && !dlg->m_cbBoxPreset->isVisible());

    click(dlg->m_btnOK);
    QCOMPARE(dlg->m_lblTextInfo->text(), QStringLiteral("The Preset point can not be empty"));
    QVERIFY(dlg->isVisible());
    QVERIFY(sent("nvr-2").isEmpty());

    QCOMPARE(dlg->m_lineEditPreset->maxLength(), 12);
    const QValidator *validator = dlg->m_lineEditPreset->validator();
    int pos = 0;
    // U+04BB is refused and U+04BA, tried below, is accepted, so the limit lies between these two
    // neighbours. The other two lie far above it, one of them after plain Latin letters.
    for (const QString &refused : {QStringLiteral("\u04BB"), QStringLiteral("Gate\u4E2D"), QStringLiteral("\uFFFD")}) {
        // validate takes its text by non-const reference, so it gets a copy.
        QString text = refused;
        QCOMPARE(validator->validate(text, pos), QValidator::Invalid);
    }
    QString latin = QStringLiteral("Gate 1\u04BA");
    QCOMPARE(validator->validate(latin, pos), QValidator::Acceptable);

    dlg->m_lineEditPreset->setText(QStringLiteral("Gate"));
    click(dlg->m_btnOK);
    // Channel 1 of the registry goes out as channelid 0, and the simulator files the preset under
    // its channel 1 again. value(0) gives an empty text while nothing has arrived, so the wait can
    // poll it.
    QTRY_COMPARE_WITH_TIMEOUT(sent("nvr-2").value(0),
                              QByteArray("<channelid>0</channelid>\n") + PtzCommands::setPreset("Gate", false), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->ptzState(QStringLiteral("nvr-2"), 1).presets.contains(QStringLiteral("Gate")),
                             kWait);
    QVERIFY(!m_sim->ptzState(QStringLiteral("nvr-2"), 2).presets.contains(QStringLiteral("Gate")));
}

void TestE2ePtzTabs::presetNamesWithMarkup()
{
    // A device's names are shown as they are and go back escaped: one with
    // markup and one of 63 bytes (the most a preset record keeps).
    const QByteArray markup = "<b>1&amp;</b>";
    const QByteArray longName = QByteArray(60, '7') + "<i>";
    // The reply is a count followed by names that each end in '^'. The second name is sent as 64
    // bytes, 63 of longName and a "9", and the panel must drop that last byte.
    m_sim->setPtzReply(QStringLiteral("dome-1"), "GetPresetList", "<xml>\n2^" + markup + '^' + longName + "9^\n</xml>");
    openPanelOn(m_dome, "dome-1");
    PTZPresetWidget *tab = m_panel->presetPage();
    QCOMPARE(rows(tab->presetModel()),
             QStringList({"Preset point:" + QString::fromLatin1(markup), "Preset point:" + QString::fromLatin1(longName)}));
    selectRow(tab->m_listView, 0);
    click(tab->m_btnPresetRun);
    selectRow(tab->m_listView, 1);
    click(tab->m_btnPresetRun);
    // The markup is escaped once more on the way out: the "&amp;" that is part of the name becomes
    // "&amp;amp;", so the device reads back the very name it sent.
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"),
                              QList<QByteArray>({"<xml><cmd>callpreset</cmd>\n\t\t\t<preset>&lt;b&gt;1&amp;amp;&lt;/b&gt;"
                                                 "</preset>\n\t\t\t<flag>1</flag></xml>",
                                                 PtzCommands::callPreset(longName)}),
                              kWait);
    QVERIFY(PtzCommands::callPreset(longName).contains(QByteArray(60, '7') + "&lt;i&gt;</preset>"));
}

void TestE2ePtzTabs::watchPosition()
{
    m_sim->setPtzReply(QStringLiteral("dome-1"), "GetPresetList", "<xml>\n3^1^12^2^\n</xml>");
    openPanelOn(m_dome, "dome-1");
    PTZPresetWidget *tab = m_panel->presetPage();
    WatchPresetDlg *dlg = tab->watchDialog();
    click(tab->m_btnPresetWatch);
    QVERIFY(dlg->isVisible());
    // The device's guard 2 marks the row of 2, not the row of 12.
    QTRY_COMPARE_WITH_TIMEOUT(rows(dlg->model()), QStringList({"Preset point:1", "Preset point:12",
                                                               "Preset point:2(watch postion)"}),
                              kWait);
    QCOMPARE(sent("dome-1"), QList<QByteArray>{PtzCommands::getWatchGuard()});
    m_sim->clearReceived(QStringLiteral("dome-1"));

    // Without a selected row Set just asks for one. In particular the old position is not deleted
    // first.
    click(dlg->m_btnSet);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"please select a preset point"});
    QVERIFY(sent("dome-1").isEmpty());

    // Set sends the bare name after deleting the old position; only the
    // chosen row carries the mark.
    selectRow(dlg->m_listview, 0);
    click(dlg->m_btnSet);
    QCOMPARE(rows(dlg->model()), QStringList({"Preset point:1(watch postion)", "Preset point:12", "Preset point:2"}));
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::deleteWatchGuard(),
                                                                 PtzCommands::setWatchGuard("1")}),
                              kWait);
    QVERIFY(PtzCommands::setWatchGuard("1").contains("<guard>1</guard>"));
    QCOMPARE(m_sim->ptzState(QStringLiteral("dome-1")).guard, 1);
    // The same row again: still the bare name.
    click(dlg->m_btnSet);
    // The second Set adds another delete and another set, so its set command is the fourth text.
    // The row now shows its mark, which must not get into the name that is sent.
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1").value(3), PtzCommands::setWatchGuard("1"), kWait);

    // A delete the device does not get leaves the mark.
    dropConnection("dome-1", m_dome);
    click(dlg->m_btnDelete);
    // markedItem must still agree with the row that carries the text. The dialog may change
    // neither before the delete has been sent.
    QCOMPARE(dlg->markedItem(), dlg->model()->item(0));
    QCOMPARE(dlg->model()->item(0)->text(), QStringLiteral("Preset point:1(watch postion)"));
    QVERIFY(QNvrWebMessageBox::testQuestions().last().contains(QLatin1String("did not take")));
}

void TestE2ePtzTabs::cruiseRoutes()
{
    // Before any orbit list the editor opens at once and has no route.
    m_selected = m_dome;
    m_panel->switchPage(3);
    PTZCruiseWidget *tab = m_panel->cruisePage();
    PTZCruiseEditWidget *editor = tab->editor();
    click(tab->m_btnCruiseEdit);
    QVERIFY(editor->isVisible());
    click(editor->m_btnAdd);
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList{"No patrol route to choose from"});
    QNvrWebMessageBox::clearTestRecords();

    openPanelOn(m_dome, "dome-1");
    m_panel->switchPage(3);
    QCOMPARE(rows(tab->routeModel()), QStringList({"Cruise route:1", "Cruise route:2", "Tracking cruise:1"}));
    selectRow(tab->m_listView, 2);
    click(tab->m_btnCruiseRun);
    click(tab->m_btnCruiseStop);
    // Row 2 is the first tracking route, so route number 1 goes out with type 2. Ordinary routes
    // have type 1, as the addOrbit calls below show. The route number starts again at 1 for each
    // type and is not the row.
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::autoOrbit(1, 2), PtzCommands::stopOrbit()}),
                              kWait);
    m_sim->clearReceived(QStringLiteral("dome-1"));

    click(tab->m_btnCruiseEdit);
    QCOMPARE(editor->m_lblStayTime->text(), QStringLiteral("Stay Time(5-60s)"));
    QCOMPARE(editor->m_leStayTime->text(), QStringLiteral("5"));
    QCOMPARE(editor->tableModel()->rowCount(), 2);
    // 4 lies just under the lower limit of 5, and the empty text is no number at all. Both are
    // turned down before anything is sent.
    for (const QString &bad : {QStringLiteral("4"), QString()}) {
        editor->m_leStayTime->setText(bad);
        click(editor->m_btnAdd);
    }
    QCOMPARE(QNvrWebMessageBox::testNotices(),
             QStringList({"Please enter a correct stay time", "Please enter a correct stay time"}));
    QVERIFY(sent("dome-1").isEmpty());

    // Route 1 gains a point on the device; at four points it is full.
    editor->m_leStayTime->setText(QStringLiteral("30"));
    editor->m_cbbAddPreset->setCurrentIndex(4); // the device's "12"
    click(editor->m_btnAdd);
    QCOMPARE(editor->tableModel()->rowCount(), 3);
    // The arguments are route 1, type 1, preset 12 and a stay of 30 seconds, which the device then
    // lists as [12:30]. The new list is asked for after each stored point.
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::addOrbit(1, 1, 12, 30),
                                                                 PtzCommands::getOrbitList()}),
                              kWait);
    QCOMPARE(devsim::PtzSpec::routeLine(m_sim->ptzState(QStringLiteral("dome-1")).normalRoutes.value(0)),
             QByteArray("1[1:10],[12:15],[12:30]"));
    // Three points of route 1 and one of route 2 make four. Waiting for this list keeps a late
    // reply from disturbing the next add.
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->lists().normalPoints.size(), 4, kWait);
    editor->m_cbbAddPreset->setCurrentIndex(5); // "s1": not a number, preset 0
    click(editor->m_btnAdd);
    QCOMPARE(editor->tableModel()->rowCount(), 4);
    QTRY_VERIFY_WITH_TIMEOUT(sent("dome-1").contains(PtzCommands::addOrbit(1, 1, 0, 30)), kWait);
    QNvrWebMessageBox::clearTestRecords();
    // The device allows four points a route and route 1 now has them, so this click ends in a
    // notice.
    click(editor->m_btnAdd);
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList{"Added preset points to the upper limit"});

    // The tracking route offers its stepped stay times.
    editor->m_cbblCruiseRoute->setCurrentIndex(2);
    QCOMPARE(editor->m_lblStayTime->text(), QStringLiteral("Stay Time(10-30s)"));
    // isVisibleTo asks whether the widget is hidden within the editor, whatever the state of the
    // editor's own window.
    QVERIFY(editor->m_cbbStayTime->isVisibleTo(editor) && !editor->m_leStayTime->isVisibleTo(editor));
    QStringList times;
    for (int i = 0; i < editor->m_cbbStayTime->count(); ++i)
        times << editor->m_cbbStayTime->itemText(i);
    // Built from the device's limits: from 10 up to 30 in steps of 10, both ends included.
    QCOMPARE(times, QStringList({"10", "20", "30"}));

    // A point the device does not get stays out of the table.
    dropConnection("dome-1", m_dome);
    // Route 2 has a single point and so has room for more. The add can fail here because of the
    // connection alone.
    editor->m_cbblCruiseRoute->setCurrentIndex(1);
    const VEC_CRUISE_POINT before = editor->cruisePoints();
    click(editor->m_btnAdd);
    QCOMPARE(editor->tableModel()->rowCount(), 1);
    QCOMPARE(editor->cruisePoints().size(), before.size());
    QVERIFY(QNvrWebMessageBox::testNotices().last().contains(QLatin1String("did not take")));
}

void TestE2ePtzTabs::cruiseTrackingRoutePoints()
{
    // One ordinary and two tracking routes, so index 2 in the editor is tracking route 2. Its
    // three points use preset 2 twice, so a point cannot be found by its preset number alone.
    m_sim->setPtzReply(QStringLiteral("dome-1"), "GetOrbitList",
                       "<GetOrbitList time_min=\"5\" time_max=\"60\" track_time_min=\"10\" track_time_max=\"30\" "
                       "tarck_time_step=\"10\" preset_max=\"4\" normal_line_max=\"1\" track_line_max=\"2\"/>\n"
                       "<normal_line_data line_0=\"1[1:10]\"/>\n"
                       "<track_line_data line_0=\"1[1:10]\" line_1=\"2[1:10],[12:20],[2:30]\"/>\n");
    openPanelOn(m_dome, "dome-1");
    m_panel->switchPage(3);
    PTZCruiseEditWidget *editor = m_panel->cruisePage()->editor();
    click(m_panel->cruisePage()->m_btnCruiseEdit);
    editor->m_cbblCruiseRoute->setCurrentIndex(2); // Tracking cruise:2
    QCOMPARE(editor->tableModel()->rowCount(), 3);
    selectRow(editor->m_tbvCruisePreset, 1);
    const VEC_CRUISE_POINT cruise = editor->cruisePoints();
    click(editor->m_btnDelete);
    // Route 2, type 2, point 2. The selected row 1 holds preset 12, so the last number is the
    // point's place counted from 1 and not its preset.
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1").value(0), PtzCommands::clearOrbit(2, 2, 2), kWait);
    QCOMPARE(editor->tableModel()->rowCount(), 2);
    QCOMPARE(editor->tableModel()->item(1, 0)->text(), QStringLiteral("2"));
    // The tracking routes had 1 + 3 = 4 points and lose one. Ordinary points are kept in a list of
    // their own, which the checks below expect to be unchanged.
    QCOMPARE(editor->trackPoints().size(), 3);
    QCOMPARE(editor->cruisePoints().size(), cruise.size());
    QCOMPARE(editor->cruisePoints().first().preset_id, cruise.first().preset_id);
}

void TestE2ePtzTabs::orbits()
{
    openPanelOn(m_dome, "dome-1");
    m_panel->switchPage(2);
    PTZOrbitWidget *tab = m_panel->orbitPage();
    QCOMPARE(rows(tab->routeModel()), QStringList({"Orbit route:1", "Orbit route:2", "Orbit route:3"}));
    // Row 2 is route 3, as the routes count from 1.
    selectRow(tab->m_listView, 2);
    click(tab->m_btnOrbitRun);
    click(tab->m_btnOrbitStop);
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::startLocus(3), PtzCommands::stopLocus()}),
                              kWait);
    m_sim->clearReceived(QStringLiteral("dome-1"));

    // Route 2 (2,1,2) may track and does; route 3 has no record.
    PTZOrbitEditWidget *editor = tab->editor();
    click(tab->m_btnOrbitEdit);
    QVERIFY(editor->isVisible() && !editor->m_ckbTrack->isVisibleTo(editor));
    editor->m_cbbOrbitRoute->setCurrentIndex(1);
    QVERIFY(editor->m_ckbTrack->isVisibleTo(editor) && editor->m_ckbTrack->isChecked());
    editor->m_cbbOrbitRoute->setCurrentIndex(2);
    // Without a record for route 3, the box stays as route 2 left it.
    QVERIFY(editor->m_ckbTrack->isVisibleTo(editor) && editor->m_ckbTrack->isChecked());
    // Choosing a route sets the check box but must not send a change. Only a click by the user
    // does.
    QVERIFY(sent("dome-1").isEmpty());
    editor->m_cbbOrbitRoute->setCurrentIndex(1);
    // The first click turns tracking off and sends type 1, the second turns it on again and sends
    // type 2. The list is asked for after each of them.
    editor->m_ckbTrack->click();
    editor->m_ckbTrack->click();
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::setLocus(2, 1), PtzCommands::getLocusList(),
                                                                 PtzCommands::setLocus(2, 2), PtzCommands::getLocusList()}),
                              kWait);
    QCOMPARE(m_sim->ptzState(QStringLiteral("dome-1")).loci.value(1).type, 2);
    m_sim->clearReceived(QStringLiteral("dome-1"));

    // Recording route 1 locks the route and the editor.
    editor->m_cbbOrbitRoute->setCurrentIndex(0);
    click(editor->m_btnRecord);
    QVERIFY(editor->isRecording() && !editor->m_cbbOrbitRoute->isEnabled());
    QCOMPARE(editor->m_btnRecord->text(), QStringLiteral("Stop record"));
    // Closing is refused while a recording runs. The route list stays locked as well, so the stop
    // command goes to the route that was started.
    click(editor->m_btnClose);
    QVERIFY(editor->isVisible());
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Please finish recording track first"));
    click(editor->m_btnRecord);
    QVERIFY(!editor->isRecording() && editor->m_cbbOrbitRoute->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(sent("dome-1"), QList<QByteArray>({PtzCommands::recordLocus(1), PtzCommands::stopRecordLocus(1)}),
                              kWait);
    click(editor->m_btnClose);
    QVERIFY(!editor->isVisible());

    // A record the device does not get changes nothing; a tracking switch
    // it does not get goes back.
    click(tab->m_btnOrbitEdit);
    editor->m_cbbOrbitRoute->setCurrentIndex(1);
    dropConnection("dome-1", m_dome);
    QNvrWebMessageBox::clearTestRecords();
    click(editor->m_btnRecord);
    QVERIFY(!editor->isRecording() && editor->m_cbbOrbitRoute->isEnabled());
    // Remembers the state before the click, because the box switches at once and has to be put
    // back when the send fails.
    const bool tracking = editor->m_ckbTrack->isChecked();
    editor->m_ckbTrack->click();
    QCOMPARE(editor->m_ckbTrack->isChecked(), tracking);
    // One notice for the refused recording and one for the tracking switch.
    QCOMPARE(QNvrWebMessageBox::testNotices().size(), 2);

    // No routes: nothing to record.
    editor->setRouteCount(0);
    editor->initEditor();
    click(editor->m_btnRecord);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("No optional track lines"));
}

void TestE2ePtzTabs::locateSave()
{
    openPanelOn(m_dome, "dome-1");
    m_panel->switchPage(4);
    PTZLocateWidget *tab = m_panel->locatePage();
    QCOMPARE(tab->m_cbbLocateStatus->currentText(), QStringLiteral("open"));
    QCOMPARE(tab->m_cbbTrackTime->currentText(), QStringLiteral("15"));
    // Set to 0 by hand, so the 1 found after the save must have been written by the save itself.
    m_dome->locateStatus = 0;
    tab->m_cbbTrackTime->setCurrentText(QStringLiteral("20"));
    click(tab->m_btnSave);
    QCOMPARE(m_dome->locateStatus, 1);
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList{"Successfully saved"});
    QTRY_COMPARE_WITH_TIMEOUT(
        sent("dome-1"),
        QList<QByteArray>({"\t\t\t<xml>\t\t\t\t<SetLocateCfg\t\t\t\t\tstatus=\"1\"\t\t\t\t\ttime_now=\"20\"\t\t\t\t/>\t\t\t</xml>",
                           PtzCommands::getLocateCfg()}),
        kWait);
    // The new time comes back through the settings query that follows the save, not straight from
    // the box.
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->lists().locateCfg.time_now, 20, kWait);

    // A save the device does not get says so and leaves the device's flag.
    dropConnection("dome-1", m_dome);
    QNvrWebMessageBox::clearTestRecords();
    // Picks a status other than the saved "open". The device's flag must still be 1 afterwards,
    // since it may change only when the command was sent.
    tab->m_cbbLocateStatus->setCurrentIndex(0);
    click(tab->m_btnSave);
    QCOMPARE(m_dome->locateStatus, 1);
    QCOMPARE(QNvrWebMessageBox::testNotices().size(), 1);
    QVERIFY(QNvrWebMessageBox::testNotices().first().contains(QLatin1String("did not take")));
}

void TestE2ePtzTabs::removedDeviceIsSentNothing()
{
    // Every tab and dialog that held the device forgets it once the
    // registry removed it (event 1008), the watch dialog across openings.
    openPanelOn(m_dome, "dome-1");
    PTZPresetWidget *presets = m_panel->presetPage();
    click(presets->m_btnPresetWatch);
    // Opening the watch dialog asks for the guard. That query has to arrive before the record is
    // cleared, or it would look like a command sent after the removal.
    QTRY_VERIFY_WITH_TIMEOUT(!sent("dome-1").isEmpty(), kWait);
    // Visits the orbit, cruise and locate pages so that they take the device over before it is
    // removed.
    for (int page = 2; page <= 4; ++page)
        m_panel->switchPage(page);
    click(m_panel->cruisePage()->m_btnCruiseEdit);
    click(m_panel->orbitPage()->m_btnOrbitEdit);
    m_sim->clearReceived(QStringLiteral("dome-1"));

    m_core->registry()->removeDevice(deviceKey(m_dome));
    // The panel's device source now returns -2, so no page can get the device back by asking for
    // it again.
    m_selected = nullptr;
    selectRow(presets->m_listView, 0);
    click(presets->m_btnPresetRun);
    click(presets->m_btnPresetDelte);
    click(presets->m_btnPresetWatch);
    WatchPresetDlg *watch = presets->watchDialog();
    selectRow(watch->m_listview, 0);
    click(watch->m_btnSet);
    click(watch->m_btnGet);
    // Handing the removed device to a dialog again must not bring it back either: the run that
    // follows sends nothing.
    presets->runDialog()->setDevice(m_dome);
    click(presets->runDialog()->m_btnRun);
    selectRow(m_panel->cruisePage()->m_listView, 0);
    click(m_panel->cruisePage()->m_btnCruiseRun);
    click(m_panel->cruisePage()->editor()->m_btnAdd);
    click(m_panel->orbitPage()->m_btnOrbitStop);
    click(m_panel->orbitPage()->editor()->m_btnRecord);
    click(m_panel->locatePage()->m_btnSave);
    // A command that would reach the device now arrives after all of the above.
    QCOMPARE(ptzController()->ptzControlEx(m_dome, PtzCommands::stop().constData()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sent("dome-1").isEmpty(), kWait);
    QCOMPARE(sent("dome-1"), QList<QByteArray>{PtzCommands::stop()});
    // All five presets are still listed: the delete clicked after the removal was not sent and so
    // took no row away.
    QCOMPARE(presets->presetModel()->rowCount(), 5);
    QVERIFY(!m_panel->orbitPage()->editor()->isRecording());
}

QTEST_MAIN(TestE2ePtzTabs)
#include "tst_e2e_ptztabs.moc"
