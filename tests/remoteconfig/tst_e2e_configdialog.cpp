// The configuration dialog against simulated cameras: which pages a camera
// gets, what the device is asked, which page each answer shows, the network
// restart after a save, the factory-reset outcome, and a page driven from
// request to saved text through the table-driven harness.
#include "dialogharness.h"
#include "mediapreview.h"
#include "rendermode.h"

#include "alarmpages.h"
#include "configtextbuilder.h"
#include "mediapages.h"
#include "networkpages.h"
#include "pagetable.h"
#include "remoteconfighelper.h"
#include "systempages.h"

#include <dravik.h>

#include <QDomDocument>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

using namespace harness;

namespace {

// These names select the simulated camera: the same string goes to the harness's login and to the
// simulator's calls that hold, replace, clear or read that camera's traffic.
const QString kNetwork = QStringLiteral("cfg-network");
const QString kMedia = QStringLiteral("cfg-media");
const QString kSmart = QStringLiteral("cfg-smart");
const QString kIot = QStringLiteral("cfg-iot");
const QString kLens = QStringLiteral("cfg-lens");

// Returns null when the dialog has no page with this id or the page is of another class. Most
// callers use the result without a check, so their camera must own the page; the loop over 252 to
// 258 relies on the null to skip pages a camera lacks.
template <class Page>
Page *pageOf(RemoteConfigSetting *d, int id)
{
    return qobject_cast<Page *>(d->page(id));
}

// A page built on the page base the way the page families build theirs: the
// wired LAN settings, read with 305 and saved with 325. It stands in page
// 101's row of the page table while the harness drives it.
class TestLanPage : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit TestLanPage(QWidget *parent)
        : RemoteCfg_Widget(parent)
    {
    }
    // Has the shape PageTable::replaceCreator expects, so the dialog builds this page like any
    // other. The capability argument is unused here; it reaches the page through setDeviceInfo.
    static RemoteCfg_Widget *create(QWidget *parent, DeviceCapability *) { return new TestLanPage(parent); }

    void getRemoteConfigCmd(int64_t loginHandle) override
    {
        // The handle is passed first because requestGet takes only the command number and so
        // depends on what beginRequests was given.
        beginRequests(loginHandle);
        requestGet(305);
    }
    int setDeviceInfo(DeviceCapability *capability) override { return keepDeviceInfo(capability); }

public slots:
    void onRefreshUI()
    {
        // The fields are filled from the shared store, not from the answer itself, so the store
        // must already hold the parsed 305 answer when this runs.
        refreshPage([this] {
            const RemoteConfigStore &s = RemoteConfigStore::instance();
            // The order must match kFields, because one index serves both: entry 2 is
            // m_IPAddress_lanc here and "IPAddress" there. A swapped pair would show one value
            // under another label and save it under the wrong attribute.
            const std::string *values[] = {&s.m_MacAddress_lanc, &s.m_DHCP_lanc, &s.m_IPAddress_lanc,
                                           &s.m_Netmask_lanc,    &s.m_Gateway_lanc, &s.m_DNS1_lanc,
                                           &s.m_DNS2_lanc};
            for (int i = 0; i < 7; ++i)
                m_edits[i]->setText(QString::fromStdString(*values[i]));
        });
    }
    void restartNetwork()
    {
        // Sends 1027 on the page's own handle and channel. The tests watch for this command to
        // tell whether a save led to a restart.
        RemoteConfigHelper::instance().getNetDVRSystemControl(m_loginHandle, 1027, 0, "", m_channel);
    }
    void onSaveBtnClicked()
    {
        // Fields are added in kFields order, and the harness test compares the sent text byte for
        // byte with a golden file, so reordering the fields changes the expected file too.
        ConfigTextBuilder text("LANConfig");
        for (int i = 0; i < 7; ++i)
            text.add(kFields[i], m_edits[i]->text());
        saveConfig(325, text.text());
    }

protected:
    void buildPage() override
    {
        // The edits are null until this has run, so the refresh and the save both depend on the
        // page having been built.
        auto *form = new QFormLayout(this);
        for (int i = 0; i < 7; ++i) {
            m_edits[i] = new QLineEdit(this);
            m_edits[i]->setObjectName(QString::fromLatin1(kFields[i]));
            // Each field is registered with the base class so that typing counts as a change;
            // pageThroughHarness checks isChanged() before the edits, after them and after the
            // save.
            watchControl(m_edits[i]);
            form->addRow(QString::fromLatin1(kFields[i]), m_edits[i]);
        }
        auto *save = new QPushButton(tr("Save"), this);
        // The test finds the button by this name in order to click it.
        save->setObjectName(QStringLiteral("m_btnSave"));
        connect(save, &QPushButton::clicked, this, &TestLanPage::onSaveBtnClicked);
        form->addRow(save);
    }

private:
    // One list drives the labels, object names and saved attributes. Its length of 7 is repeated
    // in the loops, in m_edits and in the value table of onRefreshUI, so a new field has to be
    // added in all of them.
    static constexpr const char *kFields[7] = {"MacAddress", "DHCP", "IPAddress", "Netmask",
                                               "Gateway",    "DNS1", "DNS2"};
    QLineEdit *m_edits[7] = {};
};

} // namespace

class TestE2eConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void factoryAndFirstRequests_data();
    void factoryAndFirstRequests();
    void twoAlgorithmServicesAskTwice();
    void waitPageAndPagesOnShow();
    void silentCameraEndsTheWait();
    void videoEncodeWaitsForItsSecondAnswer();
    void restartAfterNetworkSave_data();
    void restartAfterNetworkSave();
    void factoryReset_data();
    void factoryReset();
    void otherCameraNeverReboots();
    void accountsReadAgain();
    void everyPageAsksOnTheDialogsChannel_data();
    void everyPageAsksOnTheDialogsChannel();
    void pageThroughHarness_data();
    void pageThroughHarness();

private:
    // Holds the simulator, the answer router and the dialog for one run. Qt Test calls init() and
    // cleanup() around every data row as well as every plain test, so no row sees another row's
    // harness.
    std::unique_ptr<Harness> m_h;
};

void TestE2eConfigDialog::init()
{
    m_h = std::make_unique<Harness>();
    // The built pages' previews draw on the software surface here.
    renderMode = RenderModeD3D9;
}

void TestE2eConfigDialog::cleanup()
{
    // Destroyed here rather than left to init(): assigning a new harness there would construct it
    // while the old one was still alive.
    m_h.reset();
}

// The id lists are compared element by element with the page map's keys, so they stay in ascending
// order. Page 700 is registered in all four rows, but only the IoT row expects it to have an entry
// in the tree, which is what hardwareGroup states.
void TestE2eConfigDialog::factoryAndFirstRequests_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QList<int>>("registered");
    QTest::addColumn<bool>("hardwareGroup");
    QTest::newRow("network") << kNetwork << -1
                             << QList<int>{100, 101, 105, 108, 111, 201, 300, 301, 302, 304, 305, 308, 500, 501, 502,
                                           503, 504, 505, 506, 700}
                             << false;
    QTest::newRow("smart, HA installed")
        << kSmart << -1
        << QList<int>{100, 101, 108, 200, 201, 252, 253, 254, 255, 257, 258, 300, 301, 302, 308, 500, 501, 502, 503,
                      504, 505, 506, 700}
        << false;
    QTest::newRow("IoT") << kIot << -1
                         << QList<int>{100, 101, 108, 252, 256, 300, 301, 302, 306, 308, 500, 501, 502, 503, 504, 505,
                                       506, 700}
                         << true;
    // Opened on channel 0 instead of -1. Against the network row, pages 105, 111 and 503 are
    // absent.
    QTest::newRow("lens channel") << kLens << 0
                                  << QList<int>{100, 101, 108, 201, 300, 301, 302, 304, 305, 308, 500, 501, 502, 504,
                                                505, 506, 700}
                                  << false;
}

void TestE2eConfigDialog::factoryAndFirstRequests()
{
    QFETCH(QString, device);
    QFETCH(int, channel);
    QFETCH(QList<int>, registered);
    QFETCH(bool, hardwareGroup);
    const int64_t h = m_h->login(device);
    QVERIFY(h > 0);
    // The page list is compared straight after open() with no further wait, so the answer to 1428
    // has to be in before the dialog is created.
    if (device == kSmart)
        QVERIFY(m_h->waitAnswer(h, 1428));
    // Drops what the login itself sent, so the counts below cover only what opening the dialog
    // asks.
    m_h->sim->clearReceived(device);
    RemoteConfigSetting *d = m_h->open(h, channel);
    QCOMPARE(d->pageMap().keys(), registered);
    QCOMPARE(d->pageIndex(700).isValid(), hardwareGroup);

    // The type and the network status from the device itself, the cloud
    // host on the dialog's channel.
    QVERIFY(m_h->waitReceived(device, 1030));
    QVERIFY(m_h->waitReceived(device, 1026));
    QVERIFY(m_h->waitReceived(device, 315));
    QCOMPARE(m_h->received(device, 1030).first().channel, -1);
    QCOMPARE(m_h->received(device, 1026).first().channel, -1);
    QCOMPARE(m_h->received(device, 315).first().channel, channel);
    // Exactly one request is expected in every row, although only the network row has page 105
    // registered.
    QCOMPARE(m_h->received(device, 315).size(), 1);
    QCOMPARE(d->waitPage()->text(), QStringLiteral("Get System Config Information..."));

    // The device type reaches the pages that exist.
    QVERIFY(m_h->waitAnswer(h, 1030));
    const bool smart = device == kSmart;
    QCOMPARE(pageOf<MD_VideoCode_Widget>(d, 302)->ipcType(), smart ? 102 : 101);
    QCOMPARE(pageOf<MD_VideoCollect_Widget>(d, 300)->ipcType(), smart ? 102 : 101);
    QCOMPARE(pageOf<NW_NetWorkStatus_Widget>(d, 100)->devMType(), smart ? 3 : 0);
    // Which of these pages exist differs by camera: the IoT row has 252 and 256, the smart row has
    // all but 256, and the other two rows have none, so missing ones are skipped.
    for (const int id : {252, 253, 254, 255, 256, 257, 258}) {
        if (auto *built = pageOf<SmartPageFrame>(d, id))
            QCOMPARE(built->devMType(), smart ? 3 : 0);
    }
}

// The capability appears once as a whole string and once as the second item of a comma-separated
// list. Each occurrence has to cause its own 1428, sent to the device itself on channel -1, hence
// the wait for two.
void TestE2eConfigDialog::twoAlgorithmServicesAskTwice()
{
    const int64_t h = m_h->login(kNetwork);
    QVERIFY(h > 0);
    // Any 1428 sent during login must not count towards the two expected below.
    m_h->sim->clearReceived(kNetwork);
    DeviceCapability c;
    c.parseSystemConfig(h, "<RESPONSE_PARAM SystemConfigString=\"SupportAlgorithmService\"/>"
                           "<RESPONSE_PARAM SystemConfigString=\"x,SupportAlgorithmService\"/>");
    QVERIFY(m_h->waitReceived(kNetwork, 1428, 2));
    QCOMPARE(m_h->received(kNetwork, 1428).first().channel, -1);
}

// A camera that does not answer: the wait ends with a failure text after the
// device library's request time-out; choosing the page again asks again, and
// the answer, when it comes, shows the page.
void TestE2eConfigDialog::silentCameraEndsTheWait()
{
    const int64_t h = m_h->login(kNetwork);
    QVERIFY(h > 0);
    // Shortened so that the failure text appears well within the harness's waiting limit.
    QX_SetRequestTimeout(300);
    RemoteConfigSetting *d = m_h->open(h);
    // The first page has to finish loading before answers are held, so that the wait under test
    // belongs to page 502 alone.
    QVERIFY(m_h->waitShown(100));
    m_h->sim->holdAnswers(kNetwork, 205, true);
    m_h->sim->clearReceived(kNetwork);
    QVERIFY(m_h->select(502));
    QVERIFY(m_h->waitingShown());
    const QString failed = QStringLiteral("Get System Config Information failed: the device did not answer.\n"
                                          "Choose the page again to load it.");
    QTRY_COMPARE_WITH_TIMEOUT(d->waitPage()->text(), failed, kWaitMs);
    QVERIFY(m_h->waitingShown());
    // Still one request after the failure: the dialog does not retry by itself.
    QCOMPARE(m_h->received(kNetwork, 205).size(), 1);

    // Page 502 is already the chosen one, but it was never shown, so choosing it again must ask
    // again. A page that is on show is treated differently, as waitPageAndPagesOnShow checks.
    QVERIFY(m_h->select(502));
    // The count is cumulative because nothing was cleared since the first try: one request from
    // that try and one from this.
    QVERIFY(m_h->waitReceived(kNetwork, 205, 2));
    QCOMPARE(d->waitPage()->text(), QStringLiteral("Get System Config Information..."));
    QX_SetRequestTimeout(5000);
    m_h->sim->holdAnswers(kNetwork, 205, false);
    QVERIFY(m_h->waitShown(502));
}

void TestE2eConfigDialog::waitPageAndPagesOnShow()
{
    const int64_t h = m_h->login(kNetwork);
    QVERIFY(h > 0);
    RemoteConfigSetting *d = m_h->open(h);
    auto *status = pageOf<NW_NetWorkStatus_Widget>(d, 100);
    QVERIFY(m_h->waitShown(100));
    // Reads the label anew on each call, because the test compares it both before and after the
    // store changes.
    const auto shownMac = [status] { return status->findChild<QLabel *>("m_wired0")->text(); };
    QCOMPARE(shownMac(), QStringLiteral("00:1A:2B:00:00:21"));
    // Choosing the page on show again asks nothing.
    m_h->sim->clearReceived(kNetwork);
    QVERIFY(m_h->select(100));
    // Moving on to 101 and waiting for it gives a stray 1026 from the repeated choice time to
    // reach the device before the count of zero is checked.
    QVERIFY(m_h->select(101) && m_h->waitShown(101));
    QCOMPARE(m_h->received(kNetwork, 1026).size(), 0);

    // The maintenance page shows at once, without waiting.
    QVERIFY(m_h->select(504));
    // Compared directly after select() with no wait, so the page has to be on show by the time the
    // selection returns.
    QCOMPARE(d->shownWidget(), d->page(504));

    // An answer for another page only updates the store.
    m_h->sim->holdAnswers(kNetwork, 305, true);
    QVERIFY(m_h->select(101));
    QVERIFY(m_h->waitingShown());
    m_h->sim->setAnswer(kNetwork, 1026, 0,
                        "<RESPONSE_PARAM><WIRE_NETWORK MacAddress=\"02:00:00:00:00:77\"/></RESPONSE_PARAM>", 1);
    // Opening the dialog already produced answers to 1026, so the wait is for one more than the
    // count so far.
    const int answers = m_h->router.count(h, 1026);
    RemoteConfigHelper::instance().getNetDVRSystemControl(h, 1026, 0, nullptr, -1);
    QVERIFY(m_h->waitAnswer(h, 1026, answers + 1));
    QVERIFY(m_h->waitingShown());
    // The label keeps the old address while the store below already has the new one: the answer
    // was parsed, but page 100 was not refreshed and the wait for 101 did not end.
    QCOMPARE(shownMac(), QStringLiteral("00:1A:2B:00:00:21"));
    QCOMPARE(RemoteConfigStore::instance().m_MacAddress_lanc, std::string("02:00:00:00:00:77"));
    m_h->sim->holdAnswers(kNetwork, 305, false);
    QVERIFY(m_h->waitShown(101));

    // Motion alarm: the encode page's preview stops before the request.
    QVERIFY(m_h->select(302) && m_h->waitShown(302));
    auto *encode = pageOf<MD_VideoCode_Widget>(d, 302);
    QVERIFY(encode->subPreview()->isPlaying());
    m_h->sim->clearReceived(kNetwork);
    QVERIFY(m_h->select(201));
    // Checked before any wait, so the preview must stop within the selection itself and not when
    // the answer to 800 arrives.
    QVERIFY(!encode->subPreview()->isPlaying());
    QVERIFY(m_h->waitShown(201));
    QCOMPARE(m_h->received(kNetwork, 800).size(), 1);
    auto *motion = pageOf<AL_MoveDetect_Widget>(d, 201);
    QVERIFY(motion->isPreviewPlaying());

    // Closing stops the previews and collapses the tree.
    d->treeView()->expandAll();
    d->onCloseBtnClick();
    QVERIFY(!motion->isPreviewPlaying());
    QVERIFY(!d->isVisible());
    QVERIFY(!d->treeView()->isExpanded(d->treeView()->model()->index(0, 0)));
}

// Page 302 needs two answers, 1031 and then 501. Holding the second makes the state in between
// visible: the format list is already filled from 1031, yet the wait page stays and the preview
// has not started.
void TestE2eConfigDialog::videoEncodeWaitsForItsSecondAnswer()
{
    const int64_t h = m_h->login(kMedia);
    QVERIFY(h > 0);
    RemoteConfigSetting *d = m_h->open(h);
    auto *encode = pageOf<MD_VideoCode_Widget>(d, 302);
    m_h->sim->holdAnswers(kMedia, 501, true);
    QVERIFY(m_h->select(302));
    QVERIFY(m_h->waitAnswer(h, 1031));
    QVERIFY(encode->mainControls().format->count() > 0);
    QVERIFY(m_h->waitReceived(kMedia, 501));
    QVERIFY(m_h->waitingShown());
    QVERIFY(!encode->subPreview()->isPlaying());
    m_h->sim->holdAnswers(kMedia, 501, false);
    QVERIFY(m_h->waitShown(302));
    QVERIFY(encode->subPreview()->isPlaying());

    // The privacy page gets its redraw event after answer 500.
    QVERIFY(m_h->select(307) && m_h->waitShown(307));
    // (This record has no connection data: no picture comes, so it retries.)
    auto *privacy = pageOf<MD_PrivacyHide_Widget>(d, 307);
    QTRY_VERIFY_WITH_TIMEOUT(privacy->retryCount() > 0, kWaitMs);
    // Leaving the encode page for the privacy page must have stopped the preview that was playing
    // a moment ago.
    QVERIFY(!encode->subPreview()->isPlaying());
}

// Each row pairs a page with the command that saves it. The refused rows use two different
// negative results, -1 and -3, to show that the sign decides and not one particular value.
void TestE2eConfigDialog::restartAfterNetworkSave_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("setCode");
    QTest::addColumn<int>("ackResult");
    QTest::addColumn<int>("channel");
    QTest::newRow("ethernet") << 101 << 325 << 0 << -1;
    QTest::newRow("ethernet, lens") << 101 << 325 << 0 << 1;
    QTest::newRow("cloud host") << 105 << 335 << 0 << -1;
    QTest::newRow("GB28181") << 111 << 336 << 0 << -1;
    QTest::newRow("media stream") << 108 << 620 << 0 << 1;
    QTest::newRow("ethernet refused") << 101 << 325 << -1 << -1;
    QTest::newRow("media stream refused") << 108 << 620 << -3 << -1;
}

void TestE2eConfigDialog::restartAfterNetworkSave()
{
    QFETCH(int, page);
    QFETCH(int, setCode);
    QFETCH(int, ackResult);
    QFETCH(int, channel);
    const int64_t h = m_h->login(kNetwork);
    QVERIFY(h > 0);
    RemoteConfigSetting *d = m_h->open(h, channel);
    QVERIFY(m_h->select(page) && m_h->waitShown(page));
    // The cloud host is asked at creation and again when chosen.
    if (page == 105)
        QVERIFY(m_h->waitAnswer(h, 315, 2));
    m_h->sim->clearReceived(kNetwork);
    // Held so that the restart text stays up long enough to be checked; with an immediate answer
    // the page could be back first.
    m_h->sim->holdAnswers(kNetwork, 1027, true);
    if (ackResult < 0)
        m_h->sim->setAnswer(kNetwork, setCode, ackResult, QByteArray(), 1);
    // A value that differs from the one expected later, so the comparison for page 105 can only
    // pass if the password field was copied into the store.
    RemoteConfigStore::instance().m_Passwd_p2pc = "dummy-kept-secret";
    // The counter is read before sending, so that the wait below ends on this save's answer and
    // not on an earlier one.
    const int before = m_h->router.count(h, setCode);
    // Sent through the helper and not with the page's save button, so the test covers the dialog's
    // reaction to the answer. The text is a dummy: only the command, its result and the channel
    // matter.
    RemoteConfigHelper::instance().setQXLocDVRConfig(h, unsigned(setCode), "<X A=\"1\"/>", channel);
    QVERIFY(m_h->waitAnswer(h, setCode, before + 1));
    if (ackResult < 0) {
        // A refused save restarts nothing: the page stays with what was typed.
        QCOMPARE(d->shownWidget(), d->page(page));
        // Proving that nothing was sent needs the traffic to run out first; a count taken at once
        // would be zero even if a restart were on its way.
        QVERIFY(m_h->settle(h, kNetwork));
        QCOMPARE(m_h->received(kNetwork, 1027).size(), 0);
        return;
    }
    QVERIFY(m_h->waitingShown());
    QCOMPARE(d->waitPage()->text(), QStringLiteral("Restarting the network, please wait..."));
    QVERIFY(m_h->waitReceived(kNetwork, 1027));
    // The restart goes out on the dialog's channel, so the lens row expects 1 where the plain
    // ethernet row expects -1.
    QCOMPARE(m_h->received(kNetwork, 1027).first().channel, channel);
    // The cloud host page's password field becomes the stored password.
    if (page == 105)
        QCOMPARE(QString::fromStdString(RemoteConfigStore::instance().m_Passwd_p2pc), QStringLiteral("p2pSecret2026"));
    m_h->sim->holdAnswers(kNetwork, 1027, false);
    QVERIFY(m_h->waitShown(page));
    QVERIFY(!d->waitPage()->isVisible());
}

// The row names give the result as a byte and the column gives it signed: 0xFF is 255 - 256 = -1
// and 0x80 is 128 - 256 = -128, while 0x02 stays 2. Only -1 has the text about the serial number;
// the other non-zero results share the plain failure text.
void TestE2eConfigDialog::factoryReset_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("Factory reset succeed");
    QTest::newRow("0xFF") << -1 << QStringLiteral("Factory reset failed(Failed to get the serial number)");
    QTest::newRow("0x02") << 2 << QStringLiteral("Factory reset failed");
    QTest::newRow("0x80") << -128 << QStringLiteral("Factory reset failed");
}

void TestE2eConfigDialog::factoryReset()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    const int64_t h = m_h->login(kNetwork);
    QVERIFY(h > 0);
    RemoteConfigSetting *d = m_h->open(h);
    QVERIFY(m_h->select(504));
    m_h->sim->clearReceived(kNetwork);
    m_h->sim->setAnswer(kNetwork, 1206, result, QByteArray(), 1);
    // Sent straight through the device library, so the page has to react to the answer alone,
    // without its own button having been pressed.
    QX_Loc_HardwareConfig(h, 1206, 0, "");
    QVERIFY(m_h->waitAnswer(h, 1206));
    QCOMPARE(pageOf<SY_SystemMaintain_Widget>(d, 504)->hintText(), text);
    // Comparing the whole list also proves that exactly one box appeared, with the same text as
    // the hint on the page.
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{text});
    // Command 1007 is expected in every row, whatever the result was.
    QVERIFY(m_h->waitReceived(kNetwork, 1007));
}

// Two cameras are logged in but the dialog belongs to the first. The answers to 1206, 1096 and
// 1002 arrive for the second, and the dialog has to tell them apart by login handle: the hint
// stays, no box opens and no 1007 goes out.
void TestE2eConfigDialog::otherCameraNeverReboots()
{
    const int64_t a = m_h->login(kNetwork);
    const int64_t b = m_h->login(kMedia);
    QVERIFY(a > 0 && b > 0);
    RemoteConfigSetting *d = m_h->open(a);
    QVERIFY(m_h->select(504));
    m_h->sim->clearReceived(kNetwork);
    m_h->sim->clearReceived(kMedia);
    QX_Loc_HardwareConfig(b, 1206, 0, "");
    QX_Loc_DVRSystemControl(b, 1096, 0, "", -1);
    QX_Loc_DVRSystemControl(b, 1002, 0, "", -1);
    QVERIFY(m_h->waitAnswer(b, 1206) && m_h->waitAnswer(b, 1096) && m_h->waitAnswer(b, 1002));
    QCOMPARE(pageOf<SY_SystemMaintain_Widget>(d, 504)->hintText(), QStringLiteral("Hardware default values recovery"));
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList());
    // Lets pending traffic to the dialog's camera finish, so that the zero below is meaningful.
    QVERIFY(m_h->settle(a, kNetwork));
    QCOMPARE(m_h->received(kNetwork, 1007).size(), 0);
    // Its own 1002 reboots it.
    QX_Loc_DVRSystemControl(a, 1002, 0, "", -1);
    QVERIFY(m_h->waitReceived(kNetwork, 1007));
    // The reboot must go to the dialog's camera only. The second camera's record was cleared
    // before its commands, so this also covers their answers.
    QCOMPARE(m_h->received(kMedia, 1007).size(), 0);
}

void TestE2eConfigDialog::accountsReadAgain()
{
    const int64_t h = m_h->login(kNetwork);
    QVERIFY(h > 0);
    RemoteConfigSetting *d = m_h->open(h);
    QVERIFY(m_h->select(500) && m_h->waitShown(500));
    auto *accounts = pageOf<SY_Account_Widget>(d, 500);
    QCOMPARE(accounts->cellText(1, 0), QStringLiteral("guest"));
    m_h->sim->clearReceived(kNetwork);
    // The new list leaves out "guest", so row 1 of the table has to become empty once the page has
    // read the accounts back with 203.
    RemoteConfigHelper::instance().setQXLocDVRConfig(
        h, 223, "<UserConfig><Account Username=\"admin\" Password=\"p\" Group=\"Administrator\" Status=\"Enable\"/>"
                "</UserConfig>", -1);
    QVERIFY(m_h->waitReceived(kNetwork, 203));
    // Read again: the device's new list.
    QTRY_COMPARE_WITH_TIMEOUT(accounts->cellText(1, 0), QString(), kWaitMs);
    QCOMPARE(accounts->cellText(0, 0), QStringLiteral("admin"));
}

// The commands are listed in the order the page sends them, since the test waits only for the
// last. The same page may ask differently by camera: 306 sends 1300 on the media camera and 1520
// on the IoT one.
void TestE2eConfigDialog::everyPageAsksOnTheDialogsChannel_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("commands");
    struct Row { const QString &device; int page; QList<int> commands; };
    const Row rows[] = {
        {kNetwork, 101, {305}}, {kNetwork, 105, {315}}, {kNetwork, 108, {600}}, {kNetwork, 111, {316}},
        {kSmart, 200, {700, 800}}, {kSmart, 201, {800}}, {kSmart, 252, {1402}}, {kSmart, 253, {1407}},
        {kSmart, 254, {1404}}, {kSmart, 255, {1417}}, {kIot, 256, {1522}}, {kSmart, 257, {1429}},
        {kSmart, 258, {1412}}, {kMedia, 300, {501}}, {kMedia, 301, {500}}, {kMedia, 302, {1031, 501}},
        {kMedia, 303, {500}}, {kMedia, 304, {500}}, {kMedia, 305, {500}}, {kMedia, 306, {1300}},
        {kIot, 306, {1520}}, {kMedia, 307, {500}}, {kMedia, 308, {500}}, {kNetwork, 500, {203}},
        {kNetwork, 501, {202}}, {kNetwork, 502, {205}}, {kNetwork, 503, {204}}, {kNetwork, 504, {1700}},
        {kNetwork, 505, {206}}, {kNetwork, 506, {1012, 1019}}, {kMedia, 700, {1201}},
    };
    for (const Row &r : rows)
        QTest::addRow("%d on %s", r.page, qPrintable(r.device)) << r.device << r.page << r.commands;
}

void TestE2eConfigDialog::everyPageAsksOnTheDialogsChannel()
{
    QFETCH(QString, device);
    QFETCH(int, page);
    QFETCH(QList<int>, commands);
    const int64_t h = m_h->login(device);
    QVERIFY(h > 0);
    if (device == kSmart)
        QVERIFY(m_h->waitAnswer(h, 1428));
    // Neither -1 nor 0, so a page that ignores the dialog's channel and falls back to one of those
    // is noticed.
    constexpr int kChannel = 1;
    m_h->open(h, kChannel);
    QVERIFY(m_h->waitShown(100));
    m_h->sim->clearReceived(device);
    QVERIFY(m_h->select(page));
    const int lastCommand = commands.last();
    // Once the last command is in, the earlier ones have been received too, so first() below has
    // an entry to read for each. For page 302 that means 1031 before 501.
    QVERIFY(m_h->waitReceived(device, lastCommand));
    for (const int command : commands) {
        const devsim::ReceivedText r = m_h->received(device, command).first();
        // GB28181 speaks to the device itself; the hardware call carries no channel.
        const int expected = command == 316 || command == 1201 ? -1 : kChannel;
        QCOMPARE(r.channel, expected);
    }
    // And the answer shows the page (the maintenance page showed at once).
    QVERIFY(m_h->waitShown(page));
}

void TestE2eConfigDialog::pageThroughHarness_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("getCode");
    QTest::addColumn<QByteArray>("document");   // replaces the device's answer; empty: its fixture
    QTest::addColumn<QStringList>("edits");     // "Field=text"
    QTest::addColumn<int>("setCode");
    QTest::addColumn<int>("setResult");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QString>("box");
    // The DNS2 text holds all five characters that XML reserves, so the golden file also checks
    // how the saved text is escaped.
    QTest::newRow("LAN accepted") << 101 << kNetwork << 305 << QByteArray()
                                  << QStringList{"IPAddress=127.0.0.99", "DNS2=a&b<\"c'>"} << 325 << 0
                                  << "101_325_accepted.txt" << "Configuration successe";
    // No edits here: the saved text has to reproduce the values loaded from the replaced document,
    // and the refusal must leave the page on show.
    QTest::newRow("LAN refused")
        << 101 << kNetwork << 305
        << QByteArray("<LANConfig MacAddress=\"02:00:00:00:00:01\" DHCP=\"1\" IPAddress=\"127.0.0.98\" "
                      "Netmask=\"255.255.0.0\" Gateway=\"127.0.0.1\" DNS1=\"127.0.0.1\" DNS2=\"127.0.0.2\"/>")
        << QStringList{} << 325 << -1 << "101_325_refused.txt" << "Configuration failure";
}

void TestE2eConfigDialog::pageThroughHarness()
{
    QFETCH(int, pageId);
    QFETCH(QString, device);
    QFETCH(int, getCode);
    QFETCH(QByteArray, document);
    QFETCH(QStringList, edits);
    QFETCH(int, setCode);
    QFETCH(int, setResult);
    QFETCH(QString, golden);
    QFETCH(QString, box);

    // Replaced before the dialog opens, because the dialog creates its pages from the table. The
    // guard puts the former creator back even when a failing check returns early, so later tests
    // get the real page.
    const PageRow::Creator previous = PageTable::replaceCreator(pageId, &TestLanPage::create);
    const auto restore = qScopeGuard([&] { PageTable::replaceCreator(pageId, previous); });
    const int64_t h = m_h->login(device);
    QVERIFY(h > 0);
    if (!document.isEmpty())
        m_h->sim->setAnswer(device, getCode, 0, document);
    if (setResult < 0)
        m_h->sim->setAnswer(device, setCode, setResult, QByteArray(), 1);
    RemoteConfigSetting *d = m_h->open(h);
    RemoteCfg_Widget *page = d->page(pageId);
    // Confirms that the replaced table row was used; otherwise the rest would drive the built-in
    // page.
    QVERIFY(qobject_cast<TestLanPage *>(page));

    // Select, wait until shown with the device's values.
    QVERIFY(m_h->select(pageId) && m_h->waitShown(pageId));
    // The expected values come from the same document the device answers with, so the fields are
    // checked against the source and not against the store.
    const QByteArray shownDoc = document.isEmpty() ? m_h->sim->document(device, getCode) : document;
    QDomDocument dom;
    QVERIFY(dom.setContent(shownDoc));
    for (QLineEdit *edit : page->findChildren<QLineEdit *>())
        QCOMPARE(edit->text(), dom.documentElement().attribute(edit->objectName()));
    // Filling the fields from the device must not count as an edit by the operator.
    QVERIFY(!page->isChanged());

    // Edit as the operator types, save, read what the device received.
    for (const QString &e : edits) {
        // The part before the first "=" names the field; everything after it, including any
        // further "=", is typed. The text goes in as key events, the way an operator's input
        // arrives, and not through setText.
        auto *edit = page->findChild<QLineEdit *>(e.section(QLatin1Char('='), 0, 0));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, e.section(QLatin1Char('='), 1));
    }
    QCOMPARE(page->isChanged(), !edits.isEmpty());
    // From here the record holds only what the save causes, so exactly one set command can be
    // demanded below.
    m_h->sim->clearReceived(device);
    m_h->sim->holdAnswers(device, 1027, true);
    page->findChild<QPushButton *>(QStringLiteral("m_btnSave"))->click();
    // Read without a wait: the set command must have reached the device, and the result box must
    // have been raised, by the time click() returns.
    const QList<devsim::ReceivedText> sets = m_h->received(device, setCode);
    QCOMPARE(sets.size(), 1);
    QFile file(QStringLiteral(PAVOLEN_PAGE_GOLDENS "/") + golden);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An exact comparison of bytes, so attribute order, escaping and a trailing line break in the
    // golden file all matter.
    QCOMPARE(sets.first().text, file.readAll());
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), box);
    // Edits stay marked as unsaved only when the device refused them. Both present rows expect
    // false: the first was accepted, and the second was refused but had no edits.
    QCOMPARE(page->isChanged(), setResult < 0 && !edits.isEmpty());

    // The acknowledgement: an accepted save restarts the network.
    QVERIFY(m_h->waitAnswer(h, setCode));
    if (setResult < 0) {
        QCOMPARE(d->shownWidget(), page);
        // As in the restart test, the traffic has to run out before a count of zero restarts says
        // anything.
        QVERIFY(m_h->settle(h, device));
        QCOMPARE(m_h->received(device, 1027).size(), 0);
        return;
    }
    QVERIFY(m_h->waitReceived(device, 1027));
    QVERIFY(m_h->waitingShown());
    m_h->sim->holdAnswers(device, 1027, false);
    QVERIFY(m_h->waitShown(pageId));
}

// The moc include that follows is needed because the classes with Q_OBJECT are defined in this
// source file and not in a header.
QTEST_MAIN(TestE2eConfigDialog)
#include "tst_e2e_configdialog.moc"
