// The NVR configuration window against devsim's NVR: navigation and the
// requests it sends, the answer word filter, and the General and Maintain
// pages read and saved end to end.
#include "asciitime.h"
#include "nvrharness.h"

#include "qsyscnfgeneralsetting.h"
#include "qsysconfiglabel.h"
#include "qsyncnfmaintainsetting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

using namespace nvrtest;

// Tests the configuration window as a whole: which page and labels it shows, which request codes
// leave for the simulated NVR, and how answers reach the General and Maintain pages and are saved
// back. Each test gets a new harness that is not logged in; those that need a session call login()
// themselves. Navigation goes through posted events in hover() or through open(), and requests
// arrive later, so the checks poll for them. To show that nothing was sent, a test reads up to a
// marker and expects the marker alone.
class TestE2eNvrWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutShowsGeneralWithoutDevice();
    void navigationSendsPageRequests();
    void gb28181EntryFollowsCapability();
    void failedAndHiddenAnswersChangeNothing();
    void generalReadsAndSaves();
    void generalRefusals();
    void resolutionList_data();
    void resolutionList();
    void maintainReadsAndSaves();
    void maintainAnswer_data();
    void maintainAnswer();
    void recoveriesAskFirst();

private:
    void hover(int type, int id);
    std::unique_ptr<Harness> h;
};

void TestE2eNvrWindow::init()
{
    h = std::make_unique<Harness>();
}

// Ends the old window and simulator before init() builds new ones, so the two never exist
// together.
void TestE2eNvrWindow::cleanup()
{
    h.reset();
}

// Posts the event a navigation label would cause and delivers it before returning. The event queue
// takes ownership of the event, so it must not be deleted or reused here.
void TestE2eNvrWindow::hover(int type, int id)
{
    QCoreApplication::postEvent(h->window.get(), PavolenEvent::withInt(type, id, 0));
    QCoreApplication::processEvents();
}

void TestE2eNvrWindow::layoutShowsGeneralWithoutDevice()
{
    CNVRConfig *w = h->window.get();
    QCOMPARE(w->size(), QSize(950, 600));
    QCOMPARE(w->currentTab(), int(NvrTabGeneral));
    QCOMPARE(w->shownPage(), int(NvrPageGeneral));
    QCOMPARE(w->tabLabel(NvrTabNetwork)->text(), QStringLiteral("Network"));
    QCOMPARE(w->tabLabel(NvrTabPeripherals)->geometry(), QRect(680, 50, 120, 50));
    QCOMPARE(w->itemLabel(2)->text(), QStringLiteral("Time"));
    // isHidden() reports an explicit hide and does not depend on whether the window itself is on
    // screen. This tab uses labels 0 to 2, so label 3 must be hidden.
    QVERIFY(!w->itemLabel(2)->isHidden());
    QVERIFY(w->itemLabel(3)->isHidden());
    // Nothing is bound: nothing went out.
    QVERIFY(h->sim->received(kNvr).isEmpty());
}

void TestE2eNvrWindow::navigationSendsPageRequests()
{
    QVERIFY(h->login());
    // Drops what the log-in sent, so the positions used with mid() below count from the first page
    // request.
    h->sim->clearReceived(kNvr);
    h->open(NvrTabGeneral);
    QTRY_COMPARE_WITH_TIMEOUT(h->receivedCodes(), QList<int>({2500}), kWaitMs);

    // An item label asks again each time, also for the page already shown.
    hover(PE_NavLabelItem, NvrPageUser);
    hover(PE_NavLabelItem, NvrPageUser);
    QTRY_COMPARE_WITH_TIMEOUT(h->receivedCodes(), QList<int>({2500, 2510, 2510}), kWaitMs);
    QCOMPARE(h->window->shownPage(), int(NvrPageUser));
    // The selected tab again sends nothing.
    hover(PE_NavLabelHeader, NvrTabGeneral);
    // Changing the tab shows its first page and asks for that page's data, here with two codes.
    hover(PE_NavLabelHeader, NvrTabSystem);
    QCOMPARE(h->window->shownPage(), int(NvrPageSystemInfo));
    QCOMPARE(h->window->itemLabel(1)->text(), QStringLiteral("Maintain"));
    QVERIFY(h->window->itemLabel(2)->isHidden());
    // Positions 0 to 2 hold 2500 and two times 2510, so the new tab's requests start at 3. The
    // later offsets 5, 6, 8 and 9 continue this count.
    QTRY_COMPARE_WITH_TIMEOUT(h->receivedCodes().mid(3), QList<int>({2515, 3000}), kWaitMs);
    hover(PE_NavLabelItem, NvrPageMaintain);
    QTRY_COMPARE_WITH_TIMEOUT(h->receivedCodes().mid(5), QList<int>({3020}), kWaitMs);

    // Opening again on the same tab rebuilds it and asks afresh; the channel
    // manager's button opens the Network tab on its first page.
    h->open(NvrTabSystem);
    QTRY_COMPARE_WITH_TIMEOUT(h->receivedCodes().mid(6), QList<int>({2515, 3000}), kWaitMs);
    h->open(NvrTabNetwork);
    QCOMPARE(h->window->shownPage(), int(NvrPageEthernet));
    QTRY_COMPARE_WITH_TIMEOUT(h->receivedCodes().mid(8), QList<int>({2005}), kWaitMs);
    // setCurrentTab alone on the selected tab does nothing.
    h->window->setCurrentTab(NvrTabNetwork);
    // The marker alone at position 9 shows that nothing followed the 2005 request.
    QCOMPARE(h->heardUntilMarker().mid(9), QList<int>{Harness::kMarker});
}

void TestE2eNvrWindow::gb28181EntryFollowsCapability()
{
    DRV_DEV_INFO plain;
    plain.reset();
    DRV_DEV_INFO gb;
    gb.reset();
    gb.gb28181Nvr = 1;
    // Reads the tab's entries afresh on each call, as binding a device changes them.
    const auto ids = [this] {
        QList<int> out;
        for (const NvrNavEntry &e : h->window->group(NvrTabNetwork))
            out.append(e.id);
        return out;
    };
    h->window->setDevice(&gb, 1);
    // Bound a second time to check that the entry is not added twice.
    h->window->setDevice(&gb, 1);
    QCOMPARE(ids(), QList<int>({NvrPageEthernet, NvrPageGb28181}));
    h->open(NvrTabNetwork, &gb);
    QCOMPARE(h->window->itemLabel(1)->text(), QStringLiteral("GB28181"));
    // A device without the capability must take the entry away again, not just leave it unused.
    h->open(NvrTabNetwork, &plain);
    QCOMPARE(ids(), QList<int>({NvrPageEthernet}));
    QVERIFY(h->window->itemLabel(1)->isHidden());
}

void TestE2eNvrWindow::failedAndHiddenAnswersChangeNothing()
{
    QVERIFY(h->login());
    auto *page = h->page<QSysCnfGeneralSetting>(NvrPageGeneral);
    auto *devId = child<QLineEdit>(page, "m_lineEditDeviceID");
    // A failing result that still carries a body: the text must be ignored because of the result.
    // It serves one request, so later reads get the real settings.
    h->sim->setAnswer(kNvr, 2500, -5, "<GeneralConfig DevID=\"WRONG\"/>", 1);
    h->open(NvrTabGeneral);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2500), 1, kWaitMs);
    // "0" is what the field holds as long as no answer has been applied.
    QCOMPARE(devId->text(), QStringLiteral("0"));

    // An answer that comes while the window is hidden is lost.
    h->window->hide();
    QVERIFY(h->showAndWait(NvrPageGeneral, 2500));
    // This answer was a good one, so only the hidden window explains why the field is unchanged.
    QCOMPARE(devId->text(), QStringLiteral("0"));
    // Shown again, the page asks again and takes the answer.
    h->window->show();
    QVERIFY(h->showAndWait(NvrPageGeneral, 2500));
    QCOMPARE(devId->text(), QStringLiteral("HXN8A0000000015"));
}

void TestE2eNvrWindow::generalReadsAndSaves()
{
    QVERIFY(h->login());
    auto *page = h->page<QSysCnfGeneralSetting>(NvrPageGeneral);
    auto *transparency = child<QComboBox>(page, "m_cbxTransparency");
    auto *resolution = child<QComboBox>(page, "m_cbxResolution");
    auto *wizard = child<QComboBox>(page, "m_cbxBootWizard");
    h->open(NvrTabGeneral);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2500), 1, kWaitMs);
    QCOMPARE(transparency->currentText(), QStringLiteral("Translucent"));
    QCOMPARE(resolution->count(), 3);
    QCOMPARE(resolution->currentText(), QStringLiteral("1920*1080"));
    QCOMPARE(wizard->currentText(), QStringLiteral("Disable"));

    transparency->setCurrentIndex(2);
    // On a box that is not editable, setCurrentText() selects only an entry that exists, so this
    // also needs the resolution to be among the three the NVR offered.
    resolution->setCurrentText(QStringLiteral("3840*2160"));
    wizard->setCurrentIndex(1);
    child<QPushButton>(page, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config Success"));
    const QList<devsim::ReceivedText> sets = h->received(2520);
    QCOMPARE(sets.size(), 1);
    // Exact bytes: the last attribute ends in \n alone while the others end in \r\n. The device ID
    // is the one read from the NVR, and the two boxes are sent as their indexes, 2 and 1.
    QCOMPARE(sets.first().text, QByteArray("<GeneralConfig\r\nLanguage=\"English\"\r\nTransparency=\"2\"\r\n"
                                           "DevID=\"HXN8A0000000015\"\r\nResolution=\"3840*2160\"\r\n"
                                           "GuideEnable=\"1\"\n/>"));

    // Read back from the NVR after the form was changed.
    transparency->setCurrentIndex(0);
    // The form was changed without saving, so the values below can only come from the NVR's
    // answer.
    QVERIFY(h->showAndWait(NvrPageGeneral, 2500));
    QCOMPARE(transparency->currentText(), QStringLiteral("Transparent"));
    QCOMPARE(resolution->currentText(), QStringLiteral("3840*2160"));
    QCOMPARE(wizard->currentText(), QStringLiteral("Enable"));
}

void TestE2eNvrWindow::generalRefusals()
{
    auto *page = h->page<QSysCnfGeneralSetting>(NvrPageGeneral);
    auto *save = child<QPushButton>(page, "m_btnSave");
    // No device, and a device not logged in.
    save->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Please Login Device First!"));
    DRV_DEV_INFO offline;
    offline.reset();
    h->window->setDevice(&offline, 1);
    save->click();
    // Both refusals have the same text, so the count is what shows that the second click raised
    // its own notice.
    QCOMPARE(QNvrWebMessageBox::testNotices().size(), 2);
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Please Login Device First!"));

    QVERIFY(h->login());
    // Before this NVR's answer the form holds nothing of it to save.
    h->window->setDevice(&h->nvr, 1);
    save->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("The settings have not been read from the device yet"));
    // Saving now would overwrite the NVR's settings with the form's initial values, so the page
    // must not send anything.
    QVERIFY(h->received(2520).isEmpty());

    h->open(NvrTabGeneral);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2500), 1, kWaitMs);
    // The NVR refuses a resolution it does not offer.
    child<QComboBox>(page, "m_cbxResolution")->addItem(QStringLiteral("640*480"));
    // The entry was added by hand so that the form can send a value the NVR did not list.
    child<QComboBox>(page, "m_cbxResolution")->setCurrentText(QStringLiteral("640*480"));
    save->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config Fail"));
    // The request did go out and was turned down by the NVR, whose stored resolution stays as it
    // was.
    QCOMPARE(h->received(2520).size(), 1);
    QVERIFY(h->sim->document(kNvr, 2500).contains("Resolution=\"1920*1080\""));
}

// A comma ends an item, so text after the last comma is dropped: "1280*800,1920*1080" gives only
// the first. An empty item ends the reading, so a leading comma gives an empty list.
void TestE2eNvrWindow::resolutionList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("two") << QByteArray("1280*800,1920*1080,") << QStringList{"1280*800", "1920*1080"};
    QTest::newRow("last without comma") << QByteArray("1280*800,1920*1080") << QStringList{"1280*800"};
    QTest::newRow("leading comma") << QByteArray(",1280*800,") << QStringList{};
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void TestE2eNvrWindow::resolutionList()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, items);
    QCOMPARE(QSysCnfGeneralSetting::parseResolutionList(list), items);
}

void TestE2eNvrWindow::maintainReadsAndSaves()
{
    QVERIFY(h->login());
    auto *page = h->page<QSynCnfMaintainSetting>(NvrPageMaintain);
    auto *day = child<QComboBox>(page, "m_cbxSetTimeReboot");
    auto *time = child<QTimeEdit>(page, "m_timeEditHourMinute");
    h->open(NvrTabSystem);
    QVERIFY(h->showAndWait(NvrPageMaintain, 3020));
    QCOMPARE(day->currentText(), QStringLiteral("Everyday"));
    QCOMPARE(asciitime::editText(time), QStringLiteral("03:30"));

    // Sunday is sent as Day="0" with Enable="1".
    day->setCurrentIndex(QSynCnfMaintainSetting::kSunday);
    time->setTime(QTime(2, 0));
    child<QPushButton>(page, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config success"));
    QTRY_COMPARE_WITH_TIMEOUT(h->received(3025).size(), 1, kWaitMs);
    QCOMPARE(h->received(3025).value(0).text,
             QByteArray("<REQUEST_PARAM\r\nEnable=\"1\"\r\nDay=\"0\"\r\nTime=\"02:00\"\r\n/>"));
    // Moves the box to its first entry, so "Sunday" below has to come from the NVR.
    day->setCurrentIndex(0);
    QVERIFY(h->showAndWait(NvrPageMaintain, 3020));
    QCOMPARE(day->currentText(), QStringLiteral("Sunday"));
    QCOMPARE(asciitime::editText(time), QStringLiteral("02:00"));

    // Closing sends Enable="0" and Day="0"; the time is still sent as it stands in the form.
    day->setCurrentIndex(QSynCnfMaintainSetting::kClose);
    child<QPushButton>(page, "m_btnSave")->click();
    QTRY_COMPARE_WITH_TIMEOUT(h->received(3025).size(), 2, kWaitMs);
    QCOMPARE(h->received(3025).value(1).text,
             QByteArray("<REQUEST_PARAM\r\nEnable=\"0\"\r\nDay=\"0\"\r\nTime=\"02:00\"\r\n/>"));
    // A log-in the library no longer knows: the call fails at once.
    const int64_t handle = h->nvr.loginHandle;
    // Wrong for this one click only and restored before the check, so the harness keeps its real
    // session whatever the result.
    h->nvr.loginHandle = handle + 1000;
    child<QPushButton>(page, "m_btnSave")->click();
    h->nvr.loginHandle = handle;
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config fail"));
}

// "Close" and 00:00 are what the form shows when an answer gives nothing usable. Sunday may come
// as 0 or 7. Attributes are read in order, so a Day standing before Enable is not taken. An
// element with children is ignored as a whole, even with a valid Enable and Day.
void TestE2eNvrWindow::maintainAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("time");
    QTest::newRow("sunday 0") << QByteArray("<R Enable=\"1\" Day=\"0\" Time=\"03:30\"/>") << "Sunday" << "03:30";
    QTest::newRow("sunday 7") << QByteArray("<R Enable=\"1\" Day=\"7\"/>") << "Sunday" << "00:00";
    QTest::newRow("weekday") << QByteArray("<R Enable=\"1\" Day=\"3\" Time=\"23:59\"/>") << "Wednesday" << "23:59";
    QTest::newRow("off") << QByteArray("<R Enable=\"0\" Day=\"3\"/>") << "Close" << "00:00";
    QTest::newRow("day before enable") << QByteArray("<R Day=\"3\" Enable=\"1\"/>") << "Close" << "00:00";
    QTest::newRow("day out of range") << QByteArray("<R Enable=\"1\" Day=\"12\"/>") << "Close" << "00:00";
    QTest::newRow("bad time") << QByteArray("<R Time=\"25:99\"/>") << "Close" << "00:00";
    QTest::newRow("children") << QByteArray("<R Enable=\"1\" Day=\"3\"><X/></R>") << "Close" << "00:00";
    QTest::newRow("not xml") << QByteArray("<R Enable=") << "Close" << "00:00";
}

void TestE2eNvrWindow::maintainAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, day);
    QFETCH(QString, time);
    DRV_DEV_INFO nvr;
    nvr.reset();
    h->window->setDevice(&nvr, 1);
    // Hands the answer straight to the window, so neither a log-in nor the simulator is needed and
    // each text is tested exactly as written.
    h->window->onConfigResponse(answer.constData(), QSynCnfMaintainSetting::kGet);
    auto *page = h->page<QSynCnfMaintainSetting>(NvrPageMaintain);
    QCOMPARE(child<QComboBox>(page, "m_cbxSetTimeReboot")->currentText(), day);
    QCOMPARE(asciitime::editText(child<QTimeEdit>(page, "m_timeEditHourMinute")), time);
}

void TestE2eNvrWindow::recoveriesAskFirst()
{
    QVERIFY(h->login());
    // The Maintain page is never shown in this test; click() works on a button that is not
    // visible.
    auto *page = h->page<QSynCnfMaintainSetting>(NvrPageMaintain);
    h->window->setDevice(&h->nvr, 1);
    // The NVR's general settings and cloud password change first.
    auto *general = h->page<QSysCnfGeneralSetting>(NvrPageGeneral);
    h->open(NvrTabGeneral);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2500), 1, kWaitMs);
    // Moves the setting away from its default of 1, so that a recovery can be seen in the NVR's
    // document.
    child<QComboBox>(general, "m_cbxTransparency")->setCurrentIndex(0);
    child<QPushButton>(general, "m_btnSave")->click();
    QVERIFY(h->sim->document(kNvr, 2500).contains("Transparency=\"0\""));
    h->sim->clearReceived(kNvr);

    // Answers the confirmation with no: both buttons must ask, and neither may send a request.
    h->confirmAnswer = 0;
    child<QPushButton>(page, "m_btnSimpleRecovery")->click();
    child<QPushButton>(page, "m_btnFullRecovery")->click();
    QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 2);
    QCOMPARE(h->heardUntilMarker(), QList<int>{Harness::kMarker});

    h->confirmAnswer = 1;
    child<QPushButton>(page, "m_btnSimpleRecovery")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Recovery succeeded"));
    QTRY_COMPARE_WITH_TIMEOUT(h->received(3022).size(), 1, kWaitMs);
    // The simple recovery (3022) has put the general settings back to their defaults.
    QVERIFY(h->sim->document(kNvr, 2500).contains("Transparency=\"1\""));
    child<QPushButton>(page, "m_btnFullRecovery")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Recovery succeeded"));
    // The full recovery uses a code of its own, so the two buttons cannot be mixed up unnoticed.
    QTRY_COMPARE_WITH_TIMEOUT(h->received(1206).size(), 1, kWaitMs);
}

QTEST_MAIN(TestE2eNvrWindow)
#include "tst_e2e_nvrwindow.moc"
