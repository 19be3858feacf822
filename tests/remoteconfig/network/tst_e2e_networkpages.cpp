// The network status, cloud host, media stream and GB28181 pages against
// simulated cameras: what the camera reports on show, the app QR code, the
// way from the status page to the cloud settings, and every save's text.
#include "pagetestkit.h"

#include "../logcapture.h"
#include "cloudqrcode.h"
#include "nw_gb28181_widget.h"
#include "nw_meida_widget.h"
#include "nw_networkstatus_widget.h"
#include "nw_ptz_widget.h"
#include "qctmipaddressedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>

#include <qrencode.h>

using namespace harness;
using namespace pagetest;

namespace {

// Exercises five behaviours of the network pages with a simulated camera: status labels, the QR
// code, the jump to the cloud settings, saves and refused saves. Answers are planted and
// capabilities changed before the dialog opens, because the pages are built and filled from them.
// A save is then judged from several sides: the text received, the message box or hint, the
// camera's stored document and the restart request 1027. Some tests hold the answer to that
// restart and release it to let the page return. The log is captured around saves that carry
// passwords, which must not appear in it.
QString labelText(QWidget *page, const char *name)
{
    return child<QLabel>(page, name)->text();
}

// Builds the answer to 1026. A null argument omits its element, while an empty but non-null one
// would still produce it; the default for the wireless part is null, so most callers get no
// wireless element.
QByteArray statusAnswer(const QByteArray &wire, const QByteArray &cloud, const QByteArray &wireless = {})
{
    return "<RESPONSE_PARAM>\n<WIRE_NETWORK " + wire + "/>\n" + (cloud.isNull() ? "" : "<CLOUD " + cloud + "/>\n")
        + (wireless.isNull() ? "" : "<WIRELESS_NETWORK " + wireless + "/>\n") + "</RESPONSE_PARAM>";
}

} // namespace

// Fixture for the page tests. The tests share no page or login; the one thing outside the harness
// that they touch is the system clipboard.
class TestE2eNetworkPages : public QObject
{
    Q_OBJECT

private slots:
    // The clipboard belongs to the session and outlives a harness, so text left from an earlier
    // test could satisfy the copy test without a copy.
    void init()
    {
        m_h = std::make_unique<Harness>();
        QApplication::clipboard()->clear();
    }
    void cleanup() { m_h.reset(); }

    void statusShowsTheCamerasAnswer_data();
    void statusShowsTheCamerasAnswer();
    void qrCode_data();
    void qrCode();
    void copyAndOpenCloud();
    void cloudHostSaves_data();
    void cloudHostSaves();
    void mediaStream_data();
    void mediaStream();
    void gb28181Saves();
    void gb28181Checks_data();
    void gb28181Checks();
    void gb28181TypedServerAbove255();
    void refusedSaveSaysSo_data();
    void refusedSaveSaysSo();

private:
    // Owned by the fixture and replaced for each data row; pages and widgets obtained through it
    // must not be used after cleanup.
    std::unique_ptr<Harness> m_h;
};

// The five strings are compared by position, and the fourth also decides whether the wireless
// group is expected at all.
void TestE2eNetworkPages::statusShowsTheCamerasAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("shown");   // IP type, login status, cloud ID, wireless signal, noise
    QTest::addColumn<bool>("copy");
    const QByteArray suffix = ".cloud.pavolen.test";
    // The known suffix is cut from the cloud ID for display, so the label shows HX4F2A alone.
    QTest::newRow("static, online, suffix")
        << statusAnswer("IPType=\"STATIC\" MTU=\"1500\"", "LoginStatus=\"1\" ID=\"HX4F2A" + suffix + "\"")
        << QStringList{"Static IP", "Online", "HX4F2A", "", ""} << true;
    // The type is matched by case: "static" is not recognised and is shown as received. Login
    // status 2 counts as offline, as only 1 is online.
    QTest::newRow("lower-case static, status 2")
        << statusAnswer("IPType=\"static\"", "LoginStatus=\"2\" ID=\"HX4F2A\"")
        << QStringList{"static", "Offline", "HX4F2A", "", ""} << true;
    // An ID made of the suffix alone is shown whole, since cutting it would leave nothing, and it
    // can still be copied.
    QTest::newRow("DHCP, status 0, suffix alone")
        << statusAnswer("IPType=\"DHCP\"", "LoginStatus=\"0\" ID=\"" + suffix + "\"")
        << QStringList{"DHCP", "Offline", QString::fromLatin1(suffix), "", ""} << true;
    // The digit 0 stands for a static address, as 1 does for DHCP in the next row. The unit is
    // added to whatever the camera sends, so an empty noise value is shown as " dB". Without an ID
    // there is nothing to copy and the button is hidden.
    QTest::newRow("no cloud ID, wireless")
        << statusAnswer("IPType=\"0\"", "LoginStatus=\"\" ID=\"\"", "ESSID=\"lab\" SignalLevel=\"-40\" Noise=\"\"")
        << QStringList{"Static IP", "Offline", "", "-40 dB", " dB"} << false;
    QTest::newRow("DHCP switch on") << statusAnswer("IPType=\"1\"", "LoginStatus=\"0\" ID=\"HX4F2A\"")
                                    << QStringList{"DHCP", "Offline", "HX4F2A", "", ""} << true;
}

void TestE2eNetworkPages::statusShowsTheCamerasAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, shown);
    QFETCH(bool, copy);
    // Planted before the login, so the first status the dialog asks for is already this one.
    m_h->sim->setAnswer(kNetwork, 1026, 0, answer);
    const int64_t h = m_h->login(kNetwork);
    QVERIFY(h > 0);
    RemoteConfigSetting *d = m_h->open(h);
    QVERIFY(m_h->waitShown(100));
    QWidget *page = d->page(100);
    QCOMPARE(labelText(page, "m_wired1"), shown.at(0));
    QCOMPARE(labelText(page, "m_loginStatus"), shown.at(1));
    QCOMPARE(labelText(page, "m_cloudId"), shown.at(2));
    // isVisible is true only when the parents are shown too, which is why the page was waited for
    // first.
    QCOMPARE(child<QPushButton>(page, "m_btnCopy")->isVisible(), copy);
    const bool wireless = !shown.at(3).isEmpty();
    QCOMPARE(child<QWidget>(page, "m_wirelessGroup")->isVisible(), wireless);
    if (wireless) {
        QCOMPARE(labelText(page, "m_wireless4"), QStringLiteral("lab"));
        QCOMPARE(labelText(page, "m_wireless11"), shown.at(3));
        QCOMPARE(labelText(page, "m_wireless12"), shown.at(4));
    }
}

// The login column is the plain form of what the code carries, user:password@ID. Where it is
// empty, the page must produce no code.
void TestE2eNetworkPages::qrCode_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("cloudId");
    QTest::addColumn<QByteArray>("cloudAnswer");   // 315; empty: the fixture's
    QTest::addColumn<int>("modelType");
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<QString>("login");            // empty: no code shown
    // The code carries the full ID with its suffix, although the status label cuts the suffix off.
    QTest::newRow("cloud password") << kNetwork << QByteArray("HX4F2A.cloud.pavolen.test") << QByteArray() << 0
                                    << false << "admin:p2pSecret2026@HX4F2A.cloud.pavolen.test";
    // This camera needs no cloud password, so an empty one is valid and the code is made with
    // nothing between the colon and the at sign.
    QTest::newRow("no password needed")
        << kMedia << QByteArray("HX9") << QByteArray("<P2PConfig Enable=\"1\" SyncTime=\"1\" Passwd=\"\"/>") << 0
        << false << "admin:@HX9";
    // The same answer as in the row above, but on a camera that needs a password: the missing one
    // suppresses the code.
    QTest::newRow("password needed, none stored")
        << kNetwork << QByteArray("HX4F2A") << QByteArray("<P2PConfig Enable=\"1\" SyncTime=\"1\" Passwd=\"\"/>") << 0
        << false << "";
    QTest::newRow("model 101") << kNetwork << QByteArray("HX4F2A") << QByteArray() << 101 << false << "";
    QTest::newRow("no cloud ID") << kNetwork << QByteArray() << QByteArray() << 0 << false << "";
    QTest::newRow("suppressed") << kNetwork << QByteArray("HX4F2A") << QByteArray() << 0 << true << "";
}

// Checks the code in three stages: the scrambled login, the address built from it, and the picture
// compared with a code encoded independently from that address.
void TestE2eNetworkPages::qrCode()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, cloudId);
    QFETCH(QByteArray, cloudAnswer);
    QFETCH(int, modelType);
    QFETCH(bool, suppressed);
    QFETCH(QString, login);
    m_h->sim->setAnswer(device, 1026, 0, statusAnswer("IPType=\"STATIC\"", "LoginStatus=\"1\" ID=\"" + cloudId + "\""));
    if (!cloudAnswer.isEmpty())
        m_h->sim->setAnswer(device, 315, 0, cloudAnswer);
    // Zero means the fixture's own model answer is left alone; the nonzero row plants type 101.
    if (modelType)
        m_h->sim->setAnswer(device, 1030, 0, "<RESPONSE_PARAM IPC_Type=\"101\" DevMType=\"101\"/>");
    const int64_t h = m_h->login(device);
    QVERIFY(h > 0);
    // The capability entry is keyed by the login handle, so it can be changed only after the
    // login, and it must be changed before the dialog opens and reads it.
    if (suppressed)
        deviceCapabilityMap()[h].no_qr_code = 1;
    RemoteConfigSetting *d = m_h->open(h);
    if (modelType)
        QVERIFY(m_h->waitAnswer(h, 1030));
    // The device type arrives before the status: the first answer decides.
    QVERIFY(m_h->waitShown(100));
    auto *page = qobject_cast<NW_NetWorkStatus_Widget *>(d->page(100));
    auto *qr = child<QLabel>(page, "m_qrLabel");
    // Rows without a code end here; the picture checks below need one.
    if (login.isEmpty()) {
        // Suppressed: the label stays as built (visible, empty); otherwise hidden.
        QCOMPARE(qr->isVisible(), suppressed);
        QVERIFY(page->qrText().isEmpty());
        return;
    }
    QVERIFY(qr->isVisible());
    QString scrambled;
    // The password is cut out of the expected login: everything after the first colon, then
    // everything before the at sign. For "admin:@HX9" that is the empty text.
    cloudqr::scrambleCloudLogin(QString::fromLatin1(cloudId), QStringLiteral("admin"),
                                login.section(':', 1).section('@', 0, 0), &scrambled);
    // Six characters plus two for each character of the login: "admin:@HX9" has 10, which gives
    // 26.
    QCOMPARE(scrambled.size(), 6 + 2 * login.size());
    QCOMPARE(page->qrText(), cloudqr::appAddress(scrambled));
    // What a phone reads from the label: the address, module by module.
    const QImage image = qr->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(image.size(), QSize(150, 150));
    // The comparison holds only if these parameters match the page's. Version 2 is a minimum that
    // the library raises for longer text, so the size is taken from the result.
    QRcode *code = QRcode_encodeString(page->qrText().toUtf8().constData(), 2, QR_ECLEVEL_Q, QR_MODE_8, 1);
    QVERIFY(code);
    const int n = code->width;
    int mismatches = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Samples the middle of each module, away from edges blurred by scaling. With 25
            // modules on 150 pixels a module is 6 wide, so the first is read at 3 and the last at
            // 147.
            const bool dark = image.pixelColor(int((j + 0.5) * 150 / n), int((i + 0.5) * 150 / n)) == Qt::black;
            // The lowest bit of a module's byte is its colour, 1 for dark; the other bits describe
            // its role and must be masked off.
            mismatches += dark != bool(code->data[i * n + j] & 1);
        }
    }
    // Freed before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leak the code.
    QRcode_free(code);
    QCOMPARE(mismatches, 0);
}

// Follows the operator from the status page to the cloud settings and back, with the cloud
// function first off and then on.
void TestE2eNetworkPages::copyAndOpenCloud()
{
    m_h->sim->setAnswer(kNetwork, 1026, 0,
                        statusAnswer("IPType=\"STATIC\"", "LoginStatus=\"1\" ID=\"HX4F2A.cloud.pavolen.test\""));
    m_h->sim->setAnswer(kNetwork, 315, 0, "<P2PConfig Enable=\"0\" SyncTime=\"1\" Passwd=\"\"/>");
    const int64_t h = m_h->login(kNetwork);
    QVERIFY(h > 0);
    RemoteConfigSetting *d = m_h->open(h);
    // Both are needed: the Enable button depends on the cloud answer 315, and visibility on the
    // page being shown.
    QVERIFY(m_h->waitAnswer(h, 315) && m_h->waitShown(100));
    QWidget *status = d->page(100);
    child<QPushButton>(status, "m_btnCopy")->click();
    // What is copied is the ID as displayed, without the suffix the camera sent.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("HX4F2A"));
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Cloud ID has been copied to clipboard."});

    // The cloud function is off: "Enable" opens the cloud host page with the login switched on.
    auto *enable = child<QPushButton>(status, "m_btnEnable");
    QVERIFY(enable->isVisible());
    enable->click();
    // The page changes at once, before its answer is in. The pending flag carries the wish to
    // switch the login on until the answer has been applied.
    QCOMPARE(d->currentPage(), d->page(105));
    QVERIFY(d->openCloudPending);
    QVERIFY(m_h->waitShown(105));
    QWidget *cloud = d->page(105);
    // The camera still reports Enable="0", so index 1 can only come from the pending request,
    // which is then used up.
    QCOMPARE(combo(cloud, "m_comboLogin")->currentIndex(), 1);
    QVERIFY(edit(cloud, "m_editPassword")->isEnabled());
    QVERIFY(!d->openCloudPending);
    // The tree has to follow a page change it did not start, or it would mark the status page
    // while the cloud page is on show.
    QCOMPARE(d->treeView()->currentIndex(), d->pageIndex(105));

    // With the cloud function on, the button hides.
    m_h->sim->setAnswer(kNetwork, 315, 0, "<P2PConfig Enable=\"1\" SyncTime=\"1\" Passwd=\"\"/>");
    QVERIFY(m_h->select(101) && m_h->waitShown(101));
    // Choosing the cloud page asks for 315 again, which is how the changed answer gets to the
    // status page visited next.
    QVERIFY(m_h->select(105) && m_h->waitShown(105));
    QVERIFY(m_h->select(100) && m_h->waitShown(100));
    QVERIFY(!enable->isVisible());
}

// A null password means the fields are left as the camera filled them; an empty one is a value to
// enter. SyncTime is "0" in the sent texts because the test selects that entry before saving.
void TestE2eNetworkPages::cloudHostSaves_data()
{
    QTest::addColumn<bool>("passwordGroup");
    QTest::addColumn<int>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("hint");             // the failure shown; empty: sent
    QTest::addColumn<QByteArray>("sent");
    // The camera's own password, left as shown, passes the rule and goes back.
    QTest::newRow("password kept") << true << 1 << QString() << QString() << ""
                                   << QByteArray("<P2PConfig\nEnable=\"1\"\nSyncTime=\"0\"\nUser=\"admin\"\n"
                                                 "Passwd=\"p2pSecret2026\"\n/>");
    QTest::newRow("new password") << true << 1 << "Cloud1234" << "Cloud1234" << ""
                                  << QByteArray("<P2PConfig\nEnable=\"1\"\nSyncTime=\"0\"\nUser=\"admin\"\n"
                                                "Passwd=\"Cloud1234\"\n/>");
    // With the login off an empty password is sent, although the field still holds the camera's,
    // and no rule is applied.
    QTest::newRow("login off: no check")
        << true << 0 << "x" << "y" << "" << QByteArray("<P2PConfig\nEnable=\"0\"\nSyncTime=\"0\"\nUser=\"admin\"\nPasswd=\"\"\n/>");
    // A camera without the password group gets neither User nor Passwd.
    QTest::newRow("no password group") << false << 1 << "" << "" << ""
                                       << QByteArray("<P2PConfig\nEnable=\"1\"\nSyncTime=\"0\"\n/>");
    // The empty confirmation has its own hint and is not reported as a difference between the two
    // inputs.
    QTest::newRow("empty confirmation") << true << 1 << "Cloud1234" << "" << "Please enter your password" << QByteArray();
    // Letters and digits are both present, so the length of 6, below the minimum of 8, is the only
    // rule broken.
    QTest::newRow("six characters") << true << 1 << "Abc123" << "Abc123" << "The length is 8-16 characters"
                                    << QByteArray();
    QTest::newRow("letters only") << true << 1 << "Abcdefgh" << "Abcdefgh"
                                  << "Must contain numbers, letters \n(can not use special symbols)" << QByteArray();
    QTest::newRow("a blank") << true << 1 << "Abc 12345" << "Abc 12345"
                             << "Must contain numbers, letters \n(can not use special symbols)" << QByteArray();
    // Letters means ASCII letters here: the accented one is refused as a special symbol would be.
    QTest::newRow("non-ASCII letter") << true << 1 << "Abcé12345" << "Abcé12345"
                                      << "Must contain numbers, letters \n(can not use special symbols)" << QByteArray();
    // Both passwords meet the rule alone and differ in the last digit, so the comparison of the
    // two is what refuses them.
    QTest::newRow("different") << true << 1 << "Cloud1234" << "Cloud1235"
                               << "The secret of the \ntwo inputs is inconsistent" << QByteArray();
}

void TestE2eNetworkPages::cloudHostSaves()
{
    QFETCH(bool, passwordGroup);
    QFETCH(int, login);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, hint);
    QFETCH(QByteArray, sent);
    const int64_t h = m_h->login(kNetwork);
    QVERIFY(h > 0);
    // Changed between login and opening, as the page decides when it is built whether the group is
    // shown.
    if (!passwordGroup)
        deviceCapabilityMap()[h].CLOUD_PASSWORD = 0;
    RemoteConfigSetting *d = m_h->open(h);
    // The cloud host is asked when the dialog opens and again when chosen.
    QVERIFY(m_h->select(105) && m_h->waitAnswer(h, 315, 2) && m_h->waitShown(105));
    auto *page = qobject_cast<NW_Ptz_Widget *>(d->page(105));
    QCOMPARE(child<QWidget>(page, "m_editPassword")->isVisible(), passwordGroup);
    if (passwordGroup) {
        // The camera's password, masked.
        QCOMPARE(edit(page, "m_editPassword")->text(), QStringLiteral("p2pSecret2026"));
        QCOMPARE(edit(page, "m_editPassword")->echoMode(), QLineEdit::Password);
    }
    combo(page, "m_comboLogin")->setCurrentIndex(login);
    QCOMPARE(edit(page, "m_editPassword")->isEnabled(), login == 1);
    combo(page, "m_comboSync")->setCurrentIndex(0);
    // The pair is entered only where the fields can be used and the row supplies one; null, unlike
    // empty, keeps the camera's password.
    if (login == 1 && passwordGroup && !password.isNull()) {
        edit(page, "m_editPassword")->setText(password);
        edit(page, "m_editConfirm")->setText(confirm);
    }
    m_h->sim->clearReceived(kNetwork);
    // Holds the restart so that the box, the store and the camera's document are examined before
    // the page is reloaded.
    m_h->sim->holdAnswers(kNetwork, 1027, true);
    LogCapture log;
    // Clears what was logged while the dialog opened, so the search covers the save alone.
    LogCapture::clear();
    click(page);
    // The search text is the common beginning of Cloud1234 and Cloud1235, so either password in
    // the log would be found.
    QCOMPARE(LogCapture::containing(QStringLiteral("Cloud123")), QStringList());
    if (!hint.isEmpty()) {
        QCOMPARE(page->hintText(), hint);
        // Drawn in red: the refusal does not pass for the rule shown before.
        const QImage drawn = child<QWidget>(page, "m_hint")->grab().toImage();
        // Looks for one clearly red pixel. The limits leave room for smoothed glyph edges, which
        // are paler than the pen colour, and the loops stop at the first hit.
        bool red = false;
        for (int y = 0; y < drawn.height() && !red; ++y) {
            for (int x = 0; x < drawn.width() && !red; ++x) {
                const QColor c = drawn.pixelColor(x, y);
                red = c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        }
        QVERIFY(red);
        // A refused password must cause no 335 at all, so late traffic is awaited before the
        // count.
        QVERIFY(m_h->settle(h, kNetwork));
        QCOMPARE(texts(m_h.get(), kNetwork, 335).size(), 0);
        return;
    }
    QCOMPARE(texts(m_h.get(), kNetwork, 335), QList<QByteArray>{sent});
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration successe"});
    QVERIFY(m_h->waitReceived(kNetwork, 1027));
    // The store takes the password typed (and the state the save chose).
    // (Without the password group the hidden field still holds the camera's.)
    const QString kept = QStringLiteral("p2pSecret2026");
    // Three cases in order: nothing when the login is off, the typed password when one was
    // entered, otherwise the camera's own.
    const QString stored = login == 0 ? QString() : passwordGroup && !password.isNull() ? password : kept;
    QCOMPARE(QString::fromStdString(RemoteConfigStore::instance().m_Passwd_p2pc), stored);
    if (passwordGroup)
        QCOMPARE(RemoteConfigStore::instance().m_Enable_p2pc, std::string(login ? "1" : "0"));
    QVERIFY(m_h->sim->document(kNetwork, 315).contains("Enable=\"" + QByteArray::number(login) + "\""));
    m_h->sim->holdAnswers(kNetwork, 1027, false);
    QVERIFY(m_h->waitShown(105));
}

// Rows cover the limits of the packet size, the default button, a camera without the packet row,
// and a refusal. Ports and flags that a row does not change must be sent as the camera gave them.
void TestE2eNetworkPages::mediaStream_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("answer");   // empty: the fixture's
    QTest::addColumn<QString>("packetSize");  // typed; empty: nothing typed
    QTest::addColumn<bool>("defaults");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("box");
    const QByteArray head = "<MediaStreamConfig>\n<StreamAccess\n";
    // A size above the range is not refused but brought to the upper limit: 70000 goes out as
    // 65536. In the next row 100 is raised to 576.
    QTest::newRow("packet size 70000") << kNetwork << QByteArray() << "70000" << false << 0
                                       << head + "Auth=\"0\"\nVideoPort=\"554\"\nRTPOverRTSP=\"1\"\nPTZPort=\"8092\"\n"
                                                 "WEBPort=\"80\"\nRTPPacketSize=\"65536\"\n/></MediaStreamConfig>"
                                       << "Configuration successe";
    QTest::newRow("packet size 100") << kNetwork << QByteArray() << "100" << false << 0
                                     << head + "Auth=\"0\"\nVideoPort=\"554\"\nRTPOverRTSP=\"1\"\nPTZPort=\"8092\"\n"
                                               "WEBPort=\"80\"\nRTPPacketSize=\"576\"\n/></MediaStreamConfig>"
                                     << "Configuration successe";
    // The defaults differ from the fixture in the login check and the control port, 8091 instead
    // of 8092, so sending the old values would be noticed.
    QTest::newRow("default") << kNetwork << QByteArray() << "" << true << 0
                             << head + "Auth=\"1\"\nVideoPort=\"554\"\nRTPOverRTSP=\"1\"\nPTZPort=\"8091\"\n"
                                       "WEBPort=\"80\"\nRTPPacketSize=\"8192\"\n/></MediaStreamConfig>"
                             << "Configuration successe";
    // RTPOverRTSP="0" has no entry in the protocol list. The list shows no selection, and the save
    // still returns the 0.
    QTest::newRow("no protocol, no packet row")
        << kMedia
        << QByteArray("<MediaStreamConfig><StreamAccess Auth=\"1\" VideoPort=\"1554\" RTPOverRTSP=\"0\" PTZPort=\"801\" "
                      "WEBPort=\"8080\"/></MediaStreamConfig>")
        << "" << false << 0
        << head + "Auth=\"1\"\nVideoPort=\"1554\"\nRTPOverRTSP=\"0\"\nPTZPort=\"801\"\nWEBPort=\"8080\"\n/></MediaStreamConfig>"
        << "Configuration successe";
    QTest::newRow("refused") << kMedia << QByteArray() << "" << false << -1
                             << head + "Auth=\"0\"\nVideoPort=\"554\"\nRTPOverRTSP=\"1\"\nPTZPort=\"8092\"\n"
                                       "WEBPort=\"80\"\n/></MediaStreamConfig>"
                             << "Configuration failure";
}

void TestE2eNetworkPages::mediaStream()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, answer);
    QFETCH(QString, packetSize);
    QFETCH(bool, defaults);
    QFETCH(int, result);
    QFETCH(QByteArray, sent);
    QFETCH(QString, box);
    if (!answer.isEmpty())
        m_h->sim->setAnswer(device, 600, 0, answer);
    // Planted before the page opens; it concerns the set request 620 and leaves the reading of the
    // page untouched.
    if (result < 0)
        m_h->sim->setAnswer(device, 620, result, QByteArray(), 1);
    auto *page = openPage<NW_Meida_Widget>(m_h.get(), device, 108);
    QVERIFY(page);
    // For rows that use the fixture the answer is empty and this is false, which agrees with the
    // Auth="0" expected in their texts.
    const bool authOn = answer.contains("Auth=\"1\"");
    QCOMPARE(combo(page, "m_comboAuth")->currentIndex(), authOn ? 1 : 0);
    // The ports can be edited only while the login check is on, yet they are part of the sent text
    // in both states.
    QCOMPARE(edit(page, "m_editVideoPort")->isEnabled(), authOn);
    QCOMPARE(combo(page, "m_comboProtocol")->currentIndex(), answer.contains("RTPOverRTSP=\"0\"") ? -1 : 0);
    QCOMPARE(page->findChild<QLineEdit *>("m_editPacketSize") != nullptr, device == kNetwork);
    if (!packetSize.isEmpty())
        type(page, "m_editPacketSize", packetSize);
    m_h->sim->clearReceived(device);
    m_h->sim->holdAnswers(device, 1027, true);
    click(page, defaults ? "m_btnDefault" : "m_btnSave");
    QCOMPARE(texts(m_h.get(), device, 620), QList<QByteArray>{sent});
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{box});
    // A refused save has no restart to wait for and nothing stored, so the rest does not apply.
    if (result < 0)
        return;
    // The field must show the size that was sent, not the one typed: after 70000 it reads 65536.
    // The expected number is cut out of the sent text.
    if (!packetSize.isEmpty())
        QCOMPARE(edit(page, "m_editPacketSize")->text(), QString::fromLatin1(sent).section("RTPPacketSize=\"", 1).section('"', 0, 0));
    QVERIFY(m_h->waitReceived(device, 1027));
    // Eight characters from "Auth" cover the attribute with its quoted digit, such as Auth="1",
    // enough to see that the camera took the save.
    QVERIFY(m_h->sim->document(device, 600).contains(sent.mid(sent.indexOf("Auth"), 8)));
}

// Saves the page twice, first with the registration off and then on, since the two states send
// different forms. The dialog is opened for channel 1 so that the channel of each request can be
// told apart.
void TestE2eNetworkPages::gb28181Saves()
{
    int64_t h = 0;
    auto *page = openPage<NW_GB28181_Widget>(m_h.get(), kNetwork, 111, &h, 1);
    QVERIFY(page);
    // The camera's registration is off: the fields are greyed.
    auto *enable = child<QCheckBox>(page, "m_checkEnable");
    // Only the checkbox enables the fields, yet they are filled with the camera's values even
    // while greyed.
    QVERIFY(!enable->isChecked());
    QVERIFY(!edit(page, "m_editServerId")->isEnabled());
    QCOMPARE(edit(page, "m_editServerId")->text(), QStringLiteral("34020000002000000001"));
    QCOMPARE(child<QCtmIPAddressEdit>(page, "m_editServerIp")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(edit(page, "m_editPassword")->echoMode(), QLineEdit::Password);

    // Off: the short form at once, whatever the fields hold, to the device itself.
    edit(page, "m_editDevPort")->setText(QStringLiteral("1"));
    m_h->sim->clearReceived(kNetwork);
    m_h->sim->holdAnswers(kNetwork, 1027, true);
    click(page);
    // The port of 1 entered above would be refused with the registration on; here it is neither
    // checked nor sent.
    QCOMPARE(texts(m_h.get(), kNetwork, 336), QList<QByteArray>{"<GB28181\r\nEnable=\"0\"\r\n\r\n/>"});
    // The settings belong to the device, so they go to channel -1, while the restart checked below
    // goes to channel 1, the one the dialog was opened for.
    QCOMPARE(m_h->received(kNetwork, 336).first().channel, -1);
    QVERIFY(m_h->waitReceived(kNetwork, 1027));
    QCOMPARE(m_h->received(kNetwork, 1027).first().channel, 1);
    m_h->sim->holdAnswers(kNetwork, 1027, false);
    QVERIFY(m_h->waitShown(111));

    // On, with the sub stream: the full form.
    enable->setChecked(true);
    QVERIFY(edit(page, "m_editServerId")->isEnabled());
    // Replaces the port left at 1, which the full form would refuse.
    type(page, "m_editDevPort", "5061");
    child<QCtmIPAddressEdit>(page, "m_editServerIp")->setText(QStringLiteral("127.0.0.40"));
    combo(page, "m_comboStream")->setCurrentIndex(1);
    m_h->sim->clearReceived(kNetwork);
    LogCapture log;
    LogCapture::clear();
    click(page);
    QCOMPARE(LogCapture::containing(QStringLiteral("dummy-gb-secret")), QStringList());
    // Fields not touched by the test must return exactly as the camera sent them; the port, the
    // server address and the stream index are the changes.
    QCOMPARE(texts(m_h.get(), kNetwork, 336),
             QList<QByteArray>{"<GB28181\r\nEnable=\"1\"\r\nDevPort=\"5061\"\r\nServerID=\"34020000002000000001\"\r\n"
                               "ServerName=\"3402000000\"\r\nServerIP=\"127.0.0.40\"\r\nServerPort=\"5060\"\r\n"
                               "DevName=\"Network pages\"\r\nDevID=\"34020000001320000001\"\r\n"
                               "Passwd=\"dummy-gb-secret\"\r\nExpires=\"3600\"\r\nKeepAlive=\"60\"\r\n"
                               "KeepAliveNum=\"3\"\r\nStreamIdx=\"1\"\r\nAlarmID=\"34020000001340000001\"\r\n\r\n/>"});
    QVERIFY(m_h->sim->document(kNetwork, 316).contains("StreamIdx=\"1\""));
    QVERIFY(m_h->waitReceived(kNetwork, 1027));
    m_h->sim->holdAnswers(kNetwork, 1027, false);
    QVERIFY(m_h->waitShown(111));
    // Read back: the sub stream and registration on.
    QVERIFY(m_h->select(101) && m_h->waitShown(101));
    // A detour over another page makes this one read the camera again, so the two checks below
    // test the stored state.
    QVERIFY(m_h->select(111) && m_h->waitShown(111));
    QVERIFY(enable->isChecked());
    QCOMPARE(combo(page, "m_comboStream")->currentIndex(), 1);
}

// Each row breaks or just meets one rule, with the other fields left at the camera's valid values.
// The pairs around a limit show which side it belongs to.
void TestE2eNetworkPages::gb28181Checks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");   // empty: sent
    const char *idOf19 = "3402000000200000000";
    // Local ports start above 1024: this value is refused, and 1025 in the next row goes out.
    QTest::newRow("local port 1024") << "m_editDevPort" << "1024" << "Please enter a valid:Local SIP port";
    QTest::newRow("local port 1025") << "m_editDevPort" << "1025" << "";
    QTest::newRow("server ID 19") << "m_editServerId" << idOf19 << "Please enter a valid:SIP Server ID";
    // The field holds 20 characters, so the last digit is lost and what remains is the camera's
    // own server ID, a valid one.
    QTest::newRow("server ID 21 is cut to 20") << "m_editServerId" << "340200000020000000012" << "";
    QTest::newRow("empty domain") << "m_editServerName" << "" << "Please enter a valid:SIP Server Domain";
    QTest::newRow("server port 0") << "m_editServerPort" << "0" << "Please enter a valid:SIP Server port";
    QTest::newRow("server port 65535") << "m_editServerPort" << "65535" << "";
    QTest::newRow("ID 19") << "m_editDevId" << idOf19 << "Please enter a valid:SIP User Auth ID";
    QTest::newRow("empty password") << "m_editPassword" << "" << "Please enter a valid:SIP User Auth Password";
    // The first password field keeps the camera's lower-case text, so the two differ in case alone
    // and must still count as different.
    QTest::newRow("password case") << "m_editPasswordAgain" << "DUMMY-GB-SECRET"
                                   << "Please enter a valid:Two passwords are different";
    QTest::newRow("period 99") << "m_editExpires" << "99" << "Please enter a valid:Regist Expires Date";
    QTest::newRow("period 100000") << "m_editExpires" << "100000" << "";
    QTest::newRow("heartbeat 4") << "m_editKeepAlive" << "4" << "Please enter a valid:Heart beating cycle";
    QTest::newRow("heartbeat 3600") << "m_editKeepAlive" << "3600" << "";
    // The accepted range is 3 to 255 with both ends included, as this row and the next three show.
    QTest::newRow("times 2") << "m_editKeepAliveNum" << "2" << "Please enter a valid:Max heartbeat timeout times";
    QTest::newRow("times 256") << "m_editKeepAliveNum" << "256" << "Please enter a valid:Max heartbeat timeout times";
    QTest::newRow("times 3") << "m_editKeepAliveNum" << "3" << "";
    QTest::newRow("times 255") << "m_editKeepAliveNum" << "255" << "";
}

void TestE2eNetworkPages::gb28181Checks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    int64_t h = 0;
    auto *page = openPage<NW_GB28181_Widget>(m_h.get(), kNetwork, 111, &h);
    QVERIFY(page);
    // Must come first: with the registration off the save sends the short form without looking at
    // the field under test.
    child<QCheckBox>(page, "m_checkEnable")->setChecked(true);
    edit(page, field.toLatin1().constData())->setText(value);
    m_h->sim->clearReceived(kNetwork);
    m_h->sim->holdAnswers(kNetwork, 1027, true);
    click(page);
    QCOMPARE(QNvrWebMessageBox::testQuestions(),
             QStringList{message.isEmpty() ? QStringLiteral("Configuration successe") : message});
    // Settling serves both outcomes: a refused value must have sent nothing, and an accepted one
    // exactly one text.
    QVERIFY(m_h->settle(h, kNetwork));
    QCOMPARE(texts(m_h.get(), kNetwork, 336).size(), message.isEmpty() ? 1 : 0);
}

// The server address typed as 999.1.1.1 stays so, and the save refuses it.
void TestE2eNetworkPages::gb28181TypedServerAbove255()
{
    int64_t h = 0;
    auto *page = openPage<NW_GB28181_Widget>(m_h.get(), kNetwork, 111, &h);
    QVERIFY(page);
    child<QCheckBox>(page, "m_checkEnable")->setChecked(true);
    auto *server = child<QCtmIPAddressEdit>(page, "m_editServerIp");
    // Each field emptied with Delete, then typed.
    for (const QString &part : {QStringLiteral("999"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}) {
        // An octet has at most three digits, so three deletions empty the field whatever it held.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(server, Qt::Key_Delete);
        QTest::keyClicks(server, part);
        if (part.size() < 3)
            QTest::keyClick(server, Qt::Key_Period);   // three digits move on by themselves
    }
    QCOMPARE(server->text(), QStringLiteral("999.1.1.1"));
    // The control keeps the impossible address but reports it as not acceptable; the two together
    // let the page refuse it without altering what was typed.
    QVERIFY(!server->hasAcceptableInput());
    m_h->sim->clearReceived(kNetwork);
    click(page);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Please enter a valid:SIP Server IP Address"});
    QVERIFY(m_h->settle(h, kNetwork));
    QCOMPARE(texts(m_h.get(), kNetwork, 336).size(), 0);
}

// Pairs a page with the code of its set request; the steps of the test are the same for all three.
void TestE2eNetworkPages::refusedSaveSaysSo_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<int>("set");
    QTest::newRow("Ethernet") << 101 << 325;
    QTest::newRow("cloud host") << 105 << 335;
    QTest::newRow("GB28181") << 111 << 336;
}

// The camera refuses a network save: the box says so, the page stays with
// what was typed, and the network is not restarted.
void TestE2eNetworkPages::refusedSaveSaysSo()
{
    QFETCH(int, pageId);
    QFETCH(int, set);
    int64_t h = 0;
    // The shared base class is enough here, since the widgets are found by name and the cast
    // inside openPage accepts any page derived from it.
    RemoteCfg_Widget *page = openPage<RemoteCfg_Widget>(m_h.get(), kNetwork, pageId, &h);
    QVERIFY(page);
    // Switching the cloud login off takes the password rule out of the way, so the save reaches
    // the camera and is refused there.
    if (pageId == 105)
        combo(page, "m_comboLogin")->setCurrentIndex(0);   // no password check
    m_h->sim->setAnswer(kNetwork, set, -1, QByteArray(), 1);
    m_h->sim->clearReceived(kNetwork);
    click(page);
    // One text means the refused save is not sent a second time.
    QCOMPARE(texts(m_h.get(), kNetwork, set).size(), 1);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration failure"});
    QVERIFY(m_h->waitAnswer(h, set));
    // The restart would come after the answer, so a count of zero holds only once the answer is in
    // and the traffic has settled.
    QVERIFY(m_h->settle(h, kNetwork));
    QCOMPARE(m_h->received(kNetwork, 1027).size(), 0);
    QVERIFY(m_h->waitShown(pageId));
}

QTEST_MAIN(TestE2eNetworkPages)
#include "tst_e2e_networkpages.moc"
