// The Network Config page with its cloud password dialog, and the
// Information page, against devsim's NVR: addresses read and saved, the
// save's address checks, the cloud password kept for the window only, and
// the system information with its QR code.
#include "nvrharness.h"

#include "nvrqrcredential.h"
#include "qethernetcloudpwset.h"
#include "qsyscnfethernetsetting.h"
#include "qsyscnfsysteminfo.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <zbar.h>

using namespace nvrtest;

namespace {

// appLogin cuts this prefix off by its length, so the scrambled log-in has to start right after
// its last character. If the page draws another prefix, appLogin returns an empty text and the
// log-in comparisons fail.
const QString kAppAddress = QStringLiteral("https://app.pavolen.example/download?s=");

// What a phone's scanner reads from the page as drawn: the QR label with
// the page around it (its quiet zone), decoded by zbar. Empty when no code
// is found.
QString scanQrCode(QWidget *page, QWidget *label)
{
    // geometry() is relative to the label's parent, and grab() takes the page's own coordinates,
    // so the area is right when the page is that parent. The margin adds 16 pixels on each side: a
    // label of 120 by 120 is grabbed as 152 by 152.
    const QRect area = label->geometry().adjusted(-16, -16, 16, 16);
    // One byte per pixel, which is what the Y800 format set below tells zbar to expect.
    const QImage grey = page->grab(area).toImage().convertToFormat(QImage::Format_Grayscale8);
    using namespace zbar; // the C interface, which the header puts in a namespace for C++
    // QImage pads its rows to a multiple of four bytes, while zbar reads rows without gaps.
    // Copying just width() bytes of each row drops the padding: at a width of 150, a row takes 152
    // bytes in the image and 150 here. Handing over the image's bits directly would skew the
    // picture at such widths.
    QByteArray pixels;
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    // ZBAR_NONE addresses every symbology at once, so this must come before the next line, which
    // turns QR codes back on. In the other order nothing would be decoded.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t *image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, unsigned(grey.width()), unsigned(grey.height()));
    // With no cleanup handler, zbar neither copies nor frees the pixels. The byte array must stay
    // alive and unchanged until the image is destroyed below.
    zbar_image_set_data(image, pixels.constData(), unsigned(pixels.size()), nullptr);
    QString text;
    // The result is the number of symbols found, 0 for none and -1 for an error, so both of the
    // latter leave the text empty. When there are several, the first one is taken.
    if (zbar_scan_image(scanner, image) > 0) {
        const zbar_symbol_t *symbol = zbar_image_first_symbol(image);
        // The data belongs to the image, so it is copied into a QString here, before the image is
        // destroyed. The explicit length avoids relying on a terminating null.
        text = QString::fromUtf8(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol)));
    }
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return text;
}

// The log-in the phone app reads from a QR text; empty when it is not one.
QByteArray appLogin(const QString &qrText)
{
    if (!qrText.startsWith(kAppAddress))
        return QByteArray();
    const QByteArray scrambled = qrText.mid(kAppAddress.size()).toLatin1();
    bool ok = false;
    const QByteArray plain = NvrQrCredential::unscramble(scrambled, &ok);
    // A scrambled text is 6 symbols plus two for each plain byte: the 12 bytes of "admin:pw1@C9"
    // make 30 symbols. Checking the length as well as the flag catches surplus symbols that
    // unscramble might pass over. Failure gives an empty array, as an empty log-in would.
    return ok && scrambled.size() == 6 + 2 * plain.size() ? plain : QByteArray();
}

} // namespace

// The private slots are what Qt Test runs; the helpers in the plain private section are kept out
// of the slots so that they are not run as tests. page() and w() go through the harness, so they
// work only between init() and cleanup().
class TestE2eNvrNetwork : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsAndSaves();
    void saveChecks_data();
    void saveChecks();
    void multipleIpAndLan2();
    void dhcpAnswer();
    void cloudPasswordKeptForWindow();
    void cloudPasswordRule_data();
    void cloudPasswordRule();
    void systemInformation();
    void qrCodeCarriesLogin();
    void qrScrambler_data();
    void qrScrambler();
    void platformInformation();

private:
    void showNetwork();
    // Types into an address field and leaves it, as the user does.
    void type(const char *name, const QString &text);
    // Looked up anew on each call, so no page pointer outlives the harness it came from.
    QSysCnfEthernetSetting *page() const { return h->page<QSysCnfEthernetSetting>(NvrPageEthernet); }
    template <class T> T *w(const char *name) const { return child<T>(page(), name); }
    std::unique_ptr<Harness> h;
};

// Runs before each test function, and before each row of the data-driven ones. It does not log in:
// tests that need the simulated NVR's answers do that themselves, while dhcpAnswer and
// platformInformation hand answers straight to the window.
void TestE2eNvrNetwork::init()
{
    h = std::make_unique<Harness>();
}

void TestE2eNvrNetwork::cleanup()
{
    h.reset();
}

// Logs in, opens the network tab and returns once an answer to the page's read has been counted,
// so that callers find the fields filled.
void TestE2eNvrNetwork::showNetwork()
{
    QVERIFY(h->login());
    // Counted before the tab is opened: the wait is for one more answer than this, and an earlier
    // answer to the same command cannot end it too soon.
    const int before = h->router.count(QSysCnfEthernetSetting::kGet);
    h->open(NvrTabNetwork);
    QTRY_VERIFY_WITH_TIMEOUT(h->router.count(QSysCnfEthernetSetting::kGet) > before, kWaitMs);
}

void TestE2eNvrNetwork::type(const char *name, const QString &text)
{
    QLineEdit *edit = w<QLineEdit>(name);
    edit->setText(text);
    // setText() does not emit editingFinished, so it is sent by hand. A real line edit keeps it
    // back while its validator or mask refuses the text, hence the condition: an incomplete
    // address stays in the field without the signal.
    if (edit->hasAcceptableInput())
        emit edit->editingFinished();
}

void TestE2eNvrNetwork::readsAndSaves()
{
    showNetwork();
    QCOMPARE(w<QLineEdit>("m_lineEditIPAddress")->text(), h->sim->endpoint(kNvr).address);
    QCOMPARE(w<QLineEdit>("m_lineEditSubnetMask")->text(), QStringLiteral("255.0.0.0"));
    QCOMPARE(w<QLineEdit>("m_lineEditMacAddress")->text(), QStringLiteral("00:1A:2B:00:00:15"));
    QCOMPARE(w<QLineEdit>("m_lineEditCloudState")->text(), QStringLiteral("Online"));
    QCOMPARE(w<QLineEdit>("m_lineEditCloudID")->text(), QStringLiteral("100200300015"));
    QCOMPARE(w<QLineEdit>("m_lineEditMTUSet")->text(), QStringLiteral("1500"));
    QVERIFY(!w<QCheckBox>("m_MultipleIPChkBox")->isChecked());
    QVERIFY(w<QComboBox>("m_cbxLanMode")->isHidden());

    type("m_lineEditFirstDNS", QStringLiteral("127.0.0.99"));
    // Set without editingFinished, unlike the DNS address above, and still expected in the saved
    // text as 1400.
    w<QLineEdit>("m_lineEditMTUSet")->setText(QStringLiteral("1400"));
    w<QPushButton>("m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config Success"));
    const QByteArray address = h->sim->endpoint(kNvr).address.toLatin1();
    // Compared byte for byte, so the order of attributes and the line ends count too. The second
    // adapter, LAN2 on the page, travels as LAN1Config. value(0) gives an empty record when
    // nothing was received, which makes this a failed comparison instead of an out-of-range
    // access.
    QCOMPARE(h->received(2025).value(0).text,
             "<LANConfig\r\nDHCP=\"0\"\r\nIPAddress=\"" + address + "\"\r\nNetmask=\"255.0.0.0\"\r\n"
             "Gateway=\"127.0.0.1\"\r\nMacAddress=\"00:1A:2B:00:00:15\"\r\nDNS1=\"127.0.0.99\"\r\n"
             "DNS2=\"127.0.0.54\"\r\nLogin=\"1\"\r\nCloundID=\"100200300015\"\r\nMTU=\"1400\"\r\n"
             "ConflictSelfAda=\"0\"\r\n/>\r\n<NetworkLanMode\r\nMode=\"0\"\r\nDefaultGateWayIndex=\"0\"\r\n/>\r\n"
             "<LAN1Config\r\nDHCP=\"0\"\r\nIPAddress=\"127.1.0.15\"\r\nNetmask=\"255.0.0.0\"\r\n"
             "Gateway=\"127.0.0.1\"\r\nMacAddress=\"00:1A:2B:00:01:15\"\r\nConflictSelfAda=\"0\"\r\n/>");
    // Emptied so that the value found after the next read must have come from the NVR and not from
    // the earlier typing.
    w<QLineEdit>("m_lineEditFirstDNS")->clear();
    QVERIFY(h->showAndWait(NvrPageEthernet, QSysCnfEthernetSetting::kGet));
    QCOMPARE(w<QLineEdit>("m_lineEditFirstDNS")->text(), QStringLiteral("127.0.0.99"));
    QCOMPARE(w<QLineEdit>("m_lineEditMTUSet")->text(), QStringLiteral("1400"));
}

// Each row puts one value into one field of an otherwise valid page. The message is the text
// expected in the page's hint label; an empty one means that the save goes through.
void TestE2eNvrNetwork::saveChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // The MTU rows sit on the edges of the range 500 to 1500: 499 and 1501 are refused, 500 is
    // accepted.
    QTest::newRow("mtu 499") << "m_lineEditMTUSet" << "499" << "The setting value is out of scope";
    QTest::newRow("mtu 1501") << "m_lineEditMTUSet" << "1501" << "The setting value is out of scope";
    QTest::newRow("mtu empty") << "m_lineEditMTUSet" << "" << "The setting value is out of scope";
    QTest::newRow("mtu 500") << "m_lineEditMTUSet" << "500" << "";
    QTest::newRow("no ip") << "m_lineEditIPAddress" << "" << "The IP address can not be empty";
    QTest::newRow("ip is gateway") << "m_lineEditIPAddress" << "127.0.0.1" << "The IP address is the same as the gateway";
    QTest::newRow("incomplete ip") << "m_lineEditIPAddress" << "127.0.0" << "Input is not legal";
    QTest::newRow("no dns") << "m_lineEditSecondDNS" << "" << "The Secondary DNS can not be empty";
    QTest::newRow("other subnet") << "m_lineEditGateway" << "10.0.0.1"
                                  << "LAN1  IP and Subnet mask is inconsistent,now use old settings!";
    QTest::newRow("host part zero") << "m_lineEditIPAddress" << "127.0.0.0" << "LAN1 IP address is invalid";
    QTest::newRow("broadcast") << "m_lineEditIPAddress" << "127.255.255.255" << "LAN1 IP address is invalid";
    // The address the simulated NVR reports for its second adapter, as multipleIpAndLan2 reads it.
    QTest::newRow("same as lan2") << "m_lineEditIPAddress" << "127.1.0.15"
                                  << "The LAN1 IP address is the same as LAN2 IP address";
}

void TestE2eNvrNetwork::saveChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    showNetwork();
    type(field.toLatin1().constData(), value);
    // Dropped just before the click, so that lastNotice() below can speak of this save alone.
    QNvrWebMessageBox::clearTestRecords();
    w<QPushButton>("m_btnSave")->click();
    QCOMPARE(w<QLabel>("m_lblTextInfo")->text(), message);
    // A refused save must not reach the NVR at all: one request for an accepted row, none for the
    // others.
    QCOMPARE(h->received(2025).size(), message.isEmpty() ? 1 : 0);
    QCOMPARE(Harness::lastNotice(), message.isEmpty() ? QStringLiteral("Config Success") : QString());
}

// Both adapters share one set of fields, and the LAN combo box picks which one they show and edit.
// The test follows LAN2 through a refused save, an accepted one and a new read.
void TestE2eNvrNetwork::multipleIpAndLan2()
{
    showNetwork();
    w<QCheckBox>("m_MultipleIPChkBox")->click();
    QVERIFY(!w<QComboBox>("m_cbxLanMode")->isHidden());
    QVERIFY(!w<QComboBox>("m_cbxDefaultRoute")->isHidden());
    w<QComboBox>("m_cbxLanMode")->setCurrentIndex(1);
    QCOMPARE(w<QLineEdit>("m_lineEditIPAddress")->text(), QStringLiteral("127.1.0.15"));
    QCOMPARE(w<QLineEdit>("m_lineEditMacAddress")->text(), QStringLiteral("00:1A:2B:00:01:15"));
    QVERIFY(!w<QCheckBox>("m_AutoGetIPChkBox")->isEnabled());
    QCOMPARE(w<QLabel>("m_labelConflictSelfAda")->text(), QStringLiteral("ConflictSelf-adaption-LAN2"));
    // Edits now go to LAN2, whose host part must not be zero.
    type("m_lineEditIPAddress", QStringLiteral("127.0.0.0"));
    // lanSettings() counts from 0, so LAN2 is 1. The edit reaches the stored settings at once,
    // before any save and even though the address is not valid.
    QCOMPARE(page()->lanSettings(1).ipAddress, QStringLiteral("127.0.0.0"));
    type("m_lineEditGateway", QStringLiteral("127.0.0.2"));
    w<QPushButton>("m_btnSave")->click();
    QCOMPARE(w<QLabel>("m_lblTextInfo")->text(), QStringLiteral("LAN2 IP address is invalid"));
    type("m_lineEditIPAddress", QStringLiteral("127.2.0.9"));
    w<QComboBox>("m_cbxDefaultRoute")->setCurrentIndex(1);
    w<QPushButton>("m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config Success"));
    // The first request already carries the corrected address, which shows that the refused save
    // before it sent nothing.
    const QByteArray sent = h->received(2025).value(0).text;
    QVERIFY(sent.contains("<NetworkLanMode\r\nMode=\"1\"\r\nDefaultGateWayIndex=\"1\"\r\n/>"));
    QVERIFY(sent.contains("<LAN1Config\r\nDHCP=\"0\"\r\nIPAddress=\"127.2.0.9\"\r\nNetmask=\"255.0.0.0\"\r\n"
                          "Gateway=\"127.0.0.2\""));
    // The NVR keeps the mode: the next answer shows it.
    w<QCheckBox>("m_MultipleIPChkBox")->click();
    // The box has just been unticked without saving, so its tick below can come only from the
    // NVR's answer.
    QVERIFY(h->showAndWait(NvrPageEthernet, QSysCnfEthernetSetting::kGet));
    QVERIFY(w<QCheckBox>("m_MultipleIPChkBox")->isChecked());
    QCOMPARE(w<QComboBox>("m_cbxDefaultRoute")->currentIndex(), 1);
    QCOMPARE(page()->lanSettings(1).ipAddress, QStringLiteral("127.2.0.9"));
}

// Hands two answers to the window without logging in, to cover values that the other tests do not
// get from the simulated NVR.
void TestE2eNvrNetwork::dhcpAnswer()
{
    DRV_DEV_INFO nvr;
    nvr.reset();
    h->window->setDevice(&nvr, 1);
    h->window->onConfigResponse("<LANConfig DHCP=\"1\" IPAddress=\"127.0.0.5\" Login=\"5\"/>",
                                QSysCnfEthernetSetting::kGet);
    QVERIFY(w<QCheckBox>("m_AutoGetIPChkBox")->isChecked());
    QVERIFY(!w<QLineEdit>("m_lineEditIPAddress")->isEnabled());
    QVERIFY(!w<QCheckBox>("m_ConflictSelfAdaChkBox")->isEnabled());
    // A Login value of 5 leaves the state blank, whereas the next answer, which has no Login at
    // all, shows Offline.
    QCOMPARE(w<QLineEdit>("m_lineEditCloudState")->text(), QString());
    h->window->onConfigResponse("<LANConfig DHCP=\"2\"/><NetworkLanMode Mode=\"1\" DefaultGateWayIndex=\"1\"/>",
                                QSysCnfEthernetSetting::kGet);
    QVERIFY(!w<QCheckBox>("m_AutoGetIPChkBox")->isChecked());
    QVERIFY(w<QLineEdit>("m_lineEditIPAddress")->isEnabled());
    // Just the value 1 ticked the box. The 2 leaves it unticked and the address editable, but the
    // number itself is kept in the settings.
    QCOMPARE(page()->lanSettings(0).dhcp, 2);
    QCOMPARE(w<QLineEdit>("m_lineEditCloudState")->text(), QStringLiteral("Offline"));
    QVERIFY(w<QCheckBox>("m_MultipleIPChkBox")->isChecked());
    QCOMPARE(w<QComboBox>("m_cbxDefaultRoute")->currentIndex(), 1);
}

// Follows the cloud password from the NVR's answer to the window and the hidden dialog, then
// through a mismatch, an accepted change, a refused change and the answer's different encodings.
void TestE2eNvrNetwork::cloudPasswordKeptForWindow()
{
    QVERIFY(h->login());
    h->open(NvrTabSystem);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(QEthernetCloudPwSet::kGet), 1, kWaitMs);
    QCOMPARE(h->window->cloudPassword(), QStringLiteral("cloudsecret1"));
    QEthernetCloudPwSet *dlg = page()->cloudPwDialog();
    QVERIFY(!dlg->isVisible());
    // The answer fills the hidden dialog's two (password-echo) fields, and
    // nothing else.
    for (const char *name : {"m_lineEditPassword", "m_lineEditPasswordComfirm"}) {
        QCOMPARE(child<QLineEdit>(dlg, name)->text(), QStringLiteral("cloudsecret1"));
        QCOMPARE(child<QLineEdit>(dlg, name)->echoMode(), QLineEdit::Password);
    }
    // Looks through the whole window for a field that shows the password in the open. The dialog's
    // own fields are left out by their direct parent, so nesting them in another widget would make
    // this check fail.
    for (const QLineEdit *e : h->window->findChildren<QLineEdit *>()) {
        if (e->parent() != dlg)
            QVERIFY2(!e->text().contains(QLatin1String("secret")), qPrintable(e->objectName()));
    }

    // Setting a new one through the dialog (its button is not shown).
    QVERIFY(QMetaObject::invokeMethod(page(), "onCloudPwSetBtnClicked"));
    QVERIFY(dlg->isVisible());
    child<QLineEdit>(dlg, "m_lineEditPassword")->setText(QStringLiteral("Newpass123"));
    child<QLineEdit>(dlg, "m_lineEditPasswordComfirm")->setText(QStringLiteral("Newpass124"));
    child<QPushButton>(dlg, "m_btnOK")->click();
    QCOMPARE(child<QLabel>(dlg, "m_labelTip")->text(), QStringLiteral("The secret of the two inputs is inconsistent"));
    child<QLineEdit>(dlg, "m_lineEditPasswordComfirm")->setText(QStringLiteral("Newpass123"));
    child<QPushButton>(dlg, "m_btnOK")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config Success"));
    QVERIFY(!dlg->isVisible());
    // The first request is the one with matching inputs, so the mismatch before it was stopped in
    // the dialog.
    QCOMPARE(h->received(2535).value(0).text, QByteArray("<CloudConfig\r\nPasswd=\"Newpass123\"\r\n/>"));
    QCOMPARE(h->window->cloudPassword(), QStringLiteral("Newpass123"));
    // The password is written with 2535 and read with 2515; the simulated NVR's document for
    // reading has taken over the change.
    QVERIFY(h->sim->document(kNvr, 2515).contains("Passwd=\"Newpass123\""));

    // A refused one leaves the dialog open.
    h->sim->setAnswer(kNvr, 2535, -2, QByteArray(), 1);
    QVERIFY(QMetaObject::invokeMethod(page(), "onCloudPwSetBtnClicked"));
    child<QLineEdit>(dlg, "m_lineEditPassword")->setText(QStringLiteral("Other1234"));
    child<QLineEdit>(dlg, "m_lineEditPasswordComfirm")->setText(QStringLiteral("Other1234"));
    child<QPushButton>(dlg, "m_btnOK")->click();
    QCOMPARE(Harness::lastNotice(), QStringLiteral("Config Fail"));
    QVERIFY(dlg->isVisible());
    // The window takes a new password only once the NVR has accepted it, so the refused one has
    // not replaced the last good one.
    QCOMPARE(h->window->cloudPassword(), QStringLiteral("Newpass123"));

    // The answer's encodings.
    h->window->onConfigResponse("<CloudConfig PasswdEncode=\"1\" Passwd=\"a1\" CloudPasswd=\"b2\"/>", 2515);
    // With PasswdEncode 1 the password comes from CloudPasswd, "b2", and not from Passwd, "a1".
    QCOMPARE(h->window->cloudPassword(), QStringLiteral("b2"));
    QCOMPARE(child<QLineEdit>(dlg, "m_lineEditPasswordComfirm")->text(), QStringLiteral("b2"));
    h->window->onConfigResponse("<CloudConfig PasswdEncode=\"2\" Passwd=\"c3\"/>", 2515);
    h->window->onConfigResponse("<CloudConfig PasswdEncode=\"0\"/>", 2515);
    // Neither answer changes what is kept: "c3" is passed over under encoding 2, and the answer
    // with encoding 0 carries no password.
    QCOMPARE(h->window->cloudPassword(), QStringLiteral("b2"));
    QCOMPARE(child<QLineEdit>(dlg, "m_lineEditPassword")->text(), QStringLiteral("b2"));
    // Cancel empties both.
    child<QPushButton>(dlg, "m_btnCancel")->click();
    QVERIFY(child<QLineEdit>(dlg, "m_lineEditPassword")->text().isEmpty());
}

void TestE2eNvrNetwork::cloudPasswordRule_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    const QString kinds = QStringLiteral("Must contain numbers, letters(can not use special symbols)");
    QTest::newRow("letters only") << "abcdefgh" << "abcdefgh" << kinds;
    QTest::newRow("digits only") << "12345678" << "12345678" << kinds;
    // Nine characters with both letters and digits, so the length is fine and the blank alone is
    // the reason for refusal. The accent row does the same with a letter outside ASCII.
    QTest::newRow("blank") << "abcd 1234" << "abcd 1234" << kinds;
    QTest::newRow("accent") << QString::fromUtf8("abcd1234é") << QString::fromUtf8("abcd1234é") << kinds;
    // Letters and digits are both there, but 7 characters are one short of the minimum.
    QTest::newRow("seven") << "abc1234" << "abc1234" << "The length is 8-16 characters";
    // An empty confirmation has a message of its own and is not reported as a mismatch.
    QTest::newRow("no confirmation") << "abcd1234" << "" << "Please enter your password";
    QTest::newRow("good") << "abcd1234" << "abcd1234" << "";
}

void TestE2eNvrNetwork::cloudPasswordRule()
{
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    QCOMPARE(QEthernetCloudPwSet::checkPasswords(password, confirm), message);
}

void TestE2eNvrNetwork::systemInformation()
{
    QVERIFY(h->login());
    h->open(NvrTabSystem);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(QSysCnfSystemInfo::kSystemInfo), 1, kWaitMs);
    auto *info = h->page<QSysCnfSystemInfo>(NvrPageSystemInfo);
    QCOMPARE(child<QLineEdit>(info, "m_lineEditProductModel")->text(), QStringLiteral("N8"));
    QCOMPARE(child<QLineEdit>(info, "m_lineEditCloudIDNum")->text(), QStringLiteral("100200300015"));
    QCOMPARE(child<QLineEdit>(info, "m_lineEditProductSerialNum")->text(), QStringLiteral("HXN8A0000000015"));
    QCOMPARE(child<QLineEdit>(info, "m_lineEditSoftVersion")->text(), QStringLiteral("V5.2.0"));
    QCOMPARE(child<QLineEdit>(info, "m_lineEditHardVersion")->text(), QStringLiteral("HW-N8"));
    QCOMPARE(child<QLineEdit>(info, "m_lineEditTelnetPort")->text(), QStringLiteral("23"));
    QLabel *qr = child<QLabel>(info, "label");
    QVERIFY(qr->isVisible());
    QVERIFY(child<QLabel>(info, "m_labelQRcodeTip")->isVisible());
    // The argument picks the overload that returns a QPixmap by value; the older one returns a
    // pointer.
    QCOMPARE(qr->pixmap(Qt::ReturnByValue).size(), QSize(120, 120));
    // Inside the window's frame, whole.
    QVERIFY(qr->mapTo(h->window.get(), qr->rect().bottomRight()).y() < CNVRConfig::kHeight - 21 - 5);
    child<QPushButton>(info, "m_btnSnCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("HXN8A0000000015"));

    // Another root than the NVR's own, or one with children, changes nothing.
    h->window->onConfigResponse("<SystemInfo ProductModel=\"X\"><A/></SystemInfo>", QSysCnfSystemInfo::kSystemInfo);
    // The empty CloudID takes the QR code away, while the missing ProductModel leaves that field
    // at N8.
    h->window->onConfigResponse("<SystemInfo CloudID=\"\"/>", QSysCnfSystemInfo::kSystemInfo);
    QCOMPARE(child<QLineEdit>(info, "m_lineEditProductModel")->text(), QStringLiteral("N8"));
    QVERIFY(!qr->isVisible());
}

// Reads the code from the drawn pixels, as a phone would, and checks the log-in inside it for each
// source of the password: the cloud password, then the client's own, then none.
void TestE2eNvrNetwork::qrCodeCarriesLogin()
{
    QVERIFY(h->login());
    auto *info = h->page<QSysCnfSystemInfo>(NvrPageSystemInfo);
    QLabel *qr = child<QLabel>(info, "label");
    QLabel *tip = child<QLabel>(info, "m_labelQRcodeTip");
    // The cloud password, read just before the system information.
    h->open(NvrTabSystem);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(QSysCnfSystemInfo::kSystemInfo), 1, kWaitMs);
    // Compares the drawn code with the text the page says it shows, so a drawing fault is told
    // apart from wrong content, which the next line checks.
    QCOMPARE(scanQrCode(info, qr), info->shownQrText());
    QCOMPARE(appLogin(scanQrCode(info, qr)), QByteArray("admin:cloudsecret1@100200300015"));
    QCOMPARE(tip->text(), QStringLiteral("Scan QR code Download APP,\nget the device ID"));
    QVERIFY(tip->isVisible());

    // No cloud password: the one this client logs in with.
    h->sim->setAnswer(kNvr, QSysCnfSystemInfo::kCloudGet, -23, QByteArray(), 1);
    QVERIFY(h->showAndWait(NvrPageSystemInfo, QSysCnfSystemInfo::kSystemInfo));
    QCOMPARE(appLogin(scanQrCode(info, qr)), QByteArray("admin:724063@100200300015"));

    // Neither: no code and no tip.
    setFieldText(h->nvr.password, "");
    // The client's password was emptied after the log-in and there is no new one, so the page has
    // to take it from the device record when it builds the code.
    h->sim->setAnswer(kNvr, QSysCnfSystemInfo::kCloudGet, -23, QByteArray(), 1);
    QVERIFY(h->showAndWait(NvrPageSystemInfo, QSysCnfSystemInfo::kSystemInfo));
    QVERIFY(!qr->isVisible());
    QVERIFY(!tip->isVisible());
    QVERIFY(info->shownQrText().isEmpty());
}

void TestE2eNvrNetwork::qrScrambler_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("login") << QByteArray("admin:cloudsecret1@100200300015");
    QTest::newRow("empty") << QByteArray();
    // A two-byte letter, a blank, a quote and an ampersand: bytes that could not stand in a URL
    // unescaped, though the scrambled text must need no escaping.
    QTest::newRow("utf-8 and symbols") << QByteArray("admin:p\xc3\xa4ss \"&<@ID");
    // 6 + 2 * 508 is 1022 symbols, within the limit of 1023; one more byte would make 1024.
    QTest::newRow("longest") << QByteArray(508, 'z');
}

void TestE2eNvrNetwork::qrScrambler()
{
    QFETCH(QByteArray, plain);
    const QByteArray scrambled = NvrQrCredential::scramble(plain);
    QCOMPARE(scrambled.size(), 6 + 2 * plain.size());
    // URL-safe as it stands, and not the plain text.
    QCOMPARE(QUrl::toPercentEncoding(QString::fromLatin1(scrambled)), scrambled);
    // For the empty row mid() would give an empty array, which every text contains, and the check
    // would fail for no reason.
    if (plain.size() > 4)
        QVERIFY(!scrambled.contains(plain.mid(0, 4)));
    bool ok = false;
    QCOMPARE(NvrQrCredential::unscramble(scrambled, &ok), plain);
    QVERIFY(ok);
    // A changed symbol or a cut text is not read as a log-in.
    if (!plain.isEmpty()) {
        QByteArray changed = scrambled;
        // Picks whichever of two symbols is not already there, so the text is sure to change.
        changed[changed.size() - 1] = changed.at(changed.size() - 1) == 'Q' ? '7' : 'Q';
        NvrQrCredential::unscramble(changed, &ok);
        QVERIFY(!ok);
        // Two symbols stand for one byte, so this cut leaves a text of regular length that is one
        // byte short; the refusal cannot rest on an odd count.
        NvrQrCredential::unscramble(scrambled.left(scrambled.size() - 2), &ok);
        QVERIFY(!ok);
    }
    // Past 1023 symbols there is no scrambled text.
    QVERIFY(NvrQrCredential::scramble(QByteArray(509, 'z')).isEmpty());
}

// The platform's answer carries its values in a RESPONSE_PARAM element, which is found even behind
// another element.
void TestE2eNvrNetwork::platformInformation()
{
    DRV_DEV_INFO nvr;
    nvr.reset();
    h->window->setDevice(&nvr, 1);
    auto *info = h->page<QSysCnfSystemInfo>(NvrPageSystemInfo);
    h->window->onConfigResponse("<X/><RESPONSE_PARAM SoftwareVersion=\"V1\" DeviceIdentify=\"D2\" CloudID=\"C9\"/>",
                                QSysCnfSystemInfo::kPlatformSystemInfo);
    // When both version attributes are present, the later one wins: DeviceIdentify here, and
    // SoftwareVersion further down, where the order is turned round.
    QCOMPARE(child<QLineEdit>(info, "m_lineEditSoftVersion")->text(), QStringLiteral("D2"));
    QVERIFY(info->shownQrText().isEmpty()); // no password: no code
    // Changed after setDevice(), yet the next answer's code contains it: the window works with
    // this record and not with an earlier state of it.
    setFieldText(nvr.password, "pw1");
    h->window->onConfigResponse("<RESPONSE_PARAM CloudID=\"C9\"/>", QSysCnfSystemInfo::kPlatformSystemInfo);
    QCOMPARE(appLogin(info->shownQrText()), QByteArray("admin:pw1@C9"));
    h->window->onConfigResponse("<RESPONSE_PARAM DeviceIdentify=\"D3\" SoftwareVersion=\"V4\"/>",
                                QSysCnfSystemInfo::kPlatformSystemInfo);
    QCOMPARE(child<QLineEdit>(info, "m_lineEditSoftVersion")->text(), QStringLiteral("V4"));
    // Without the element nothing changes; the LAN answer ignores DeviceIdentify.
    h->window->onConfigResponse("<SystemInfo DeviceIdentify=\"D5\"/>", QSysCnfSystemInfo::kPlatformSystemInfo);
    h->window->onConfigResponse("<SystemInfo DeviceIdentify=\"D6\"/>", QSysCnfSystemInfo::kSystemInfo);
    QCOMPARE(child<QLineEdit>(info, "m_lineEditSoftVersion")->text(), QStringLiteral("V4"));
}

QTEST_MAIN(TestE2eNvrNetwork)
#include "tst_e2e_nvrnetwork.moc"
