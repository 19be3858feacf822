// The Ethernet and time pages against simulated cameras: the device's values
// on show, the checks that stop a save, the exact texts a save sends, what
// the camera keeps, and the network restart behind the wait page.
#include "pagetestkit.h"

#include "nw_ethernet_widget.h"
#include "sy_clocktime_widget.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QTimeEdit>

using namespace harness;
using namespace pagetest;

// Drives the Ethernet and clock pages of the configuration dialog through their widgets, then
// compares the texts the simulated camera received with literal expectations. A test first plants
// the camera's answers where it needs special ones, then opens the page, edits it, clears the
// record of received texts and clicks save, so what is counted belongs to that save. Requests with
// code 1027, the network restart, are held back where the state during or before the restart is
// under test. Where nothing may be sent, the test lets the traffic settle before it counts zero
// texts. The wait page is tried on its own, without a login.
class TestE2eEthernetTime : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // a row starts with its own Harness and its own planted answers.
    void init() { m_h = std::make_unique<Harness>(); }
    // Destroying the harness here keeps two from overlapping: the assignment in init builds the
    // new one before it would release the old.
    void cleanup() { m_h.reset(); }

    void waitPage();
    void ethernetShowsSavesAndRestarts_data();
    void ethernetShowsSavesAndRestarts();
    void ethernetAnswerAfterLeaving();
    void ethernetChecks_data();
    void ethernetChecks();
    void timeShownAndSaved();
    void timeAnswers_data();
    void timeAnswers();
    void timeFollowsLocalClock();
    void timeSaveFailures_data();
    void timeSaveFailures();
    void typedAddressAbove255Refused();

private:
    // Owns the dialog and simulator side of a test. The page helpers get the bare pointer from
    // get() and take no ownership.
    std::unique_ptr<Harness> m_h;
};

void TestE2eEthernetTime::waitPage()
{
    // The wait page is a child of this stack widget, so it is deleted with it at the end of the
    // test.
    QWidget area;
    area.resize(700, 500);
    auto *wait = new HRX_Wait_Widge(&area);
    wait->resize(area.size());
    area.show();
    QCOMPARE(wait->text(), QStringLiteral("Get System Config Information..."));
    wait->setText(QStringLiteral("Restarting the network, please wait..."));
    QCOMPARE(wait->text(), QStringLiteral("Restarting the network, please wait..."));
    auto *label = wait->findChild<QLabel *>();
    // The label's position is read once the window is exposed; before that its geometry need not
    // be the one on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(label->text(), wait->text());
    QCOMPARE(label->y(), 25);   // at the top of the page area
}

// The two cameras differ in the rows they offer, and the saved text must differ with them:
// kNetwork sends nine attributes, kMedia leaves out AllNetConnectEnable and MTU and sends seven.
void TestE2eEthernetTime::ethernetShowsSavesAndRestarts_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("expected");
    // IPAddress, MTU and AllNetConnectEnable are what the test enters; the other values are the
    // camera's own and must come back unchanged.
    QTest::newRow("all rows") << kNetwork
                              << QByteArray("<LANConfig\nMacAddress=\"00:1A:2B:00:00:21\"\nDHCP=\"0\"\n"
                                            "AllNetConnectEnable=\"1\"\nMTU=\"1400\"\nIPAddress=\"127.0.0.99\"\n"
                                            "Netmask=\"255.0.0.0\"\nGateway=\"127.0.0.1\"\nDNS1=\"127.0.0.1\"\n"
                                            "DNS2=\"127.0.0.1\"\n/>");
    QTest::newRow("seven rows") << kMedia
                                << QByteArray("<LANConfig\nMacAddress=\"00:1A:2B:00:00:22\"\nDHCP=\"0\"\n"
                                              "IPAddress=\"127.0.0.99\"\nNetmask=\"255.0.0.0\"\n"
                                              "Gateway=\"127.0.0.1\"\nDNS1=\"127.0.0.1\"\nDNS2=\"127.0.0.1\"\n/>");
}

// One save followed through to its end: values on show, edits, the exact text, what the camera
// stores, the restart with its wait page, and the return to the same page.
void TestE2eEthernetTime::ethernetShowsSavesAndRestarts()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, expected);
    auto *page = openPage<NW_Ethernet_Widget>(m_h.get(), device, 101);
    QVERIFY(page);
    const bool allRows = device == kNetwork;
    QCOMPARE(edit(page, "m_editIp")->text(), m_h->sim->endpoint(device).address);
    // Fifteen characters cover the first five octets with their colons. The last octet is left out
    // because it differs by camera, 21 on one and 22 on the other.
    QCOMPARE(edit(page, "m_editMac")->text().left(15), QStringLiteral("00:1A:2B:00:00:"));
    QCOMPARE(combo(page, "m_comboDhcp")->currentIndex(), 0);
    QVERIFY(edit(page, "m_editIp")->isEnabled());
    // A plain findChild is used because a missing row is a correct result here, and child() would
    // log a warning for it.
    QCOMPARE(page->findChild<QLineEdit *>("m_editMtu") != nullptr, allRows);
    QCOMPARE(page->findChild<QComboBox *>("m_comboAllNet") != nullptr, allRows);
    if (allRows) {
        QCOMPARE(edit(page, "m_editMtu")->text(), QStringLiteral("1500"));
        combo(page, "m_comboAllNet")->setCurrentIndex(1);
        type(page, "m_editMtu", "1400");
    }
    // DHCP on greys the address fields, off makes them editable again.
    combo(page, "m_comboDhcp")->setCurrentIndex(1);
    QVERIFY(!edit(page, "m_editIp")->isEnabled());
    // DHCP has to be off again before typing: a disabled line edit ignores key events, and the
    // expected text carries DHCP="0".
    combo(page, "m_comboDhcp")->setCurrentIndex(0);
    type(page, "m_editIp", "127.0.0.99");

    m_h->sim->clearReceived(device);
    // With the restart's answer held, the dialog stays on the wait page long enough to be
    // examined. An immediate answer could bring the Ethernet page back before the checks below.
    m_h->sim->holdAnswers(device, 1027, true);
    click(page);
    // Read without waiting, so the save must have reached the camera by the time the click
    // returns.
    QCOMPARE(texts(m_h.get(), device, 325), QList<QByteArray>{expected});
    // The camera keeps it, and the dialog restarts its network.
    QVERIFY(m_h->sim->document(device, 305).contains("IPAddress=\"127.0.0.99\""));
    QVERIFY(m_h->waitReceived(device, 1027));
    QVERIFY(m_h->waitingShown());
    QCOMPARE(m_h->dialog->waitPage()->text(), QStringLiteral("Restarting the network, please wait..."));
    // Releasing the answer ends the restart. The page pointer taken at the start is still used
    // afterwards, so the dialog must keep the same page object.
    m_h->sim->holdAnswers(device, 1027, false);
    QVERIFY(m_h->waitShown(101));
    QCOMPARE(edit(page, "m_editIp")->text(), QStringLiteral("127.0.0.99"));
    // The whole list is compared: one box for the save and no further one for the restart.
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration successe"});
}

// Leaving the page between the save and its answer must neither restart the network nor pull the
// operator back from the page chosen meanwhile.
void TestE2eEthernetTime::ethernetAnswerAfterLeaving()
{
    int64_t h = 0;
    auto *page = openPage<NW_Ethernet_Widget>(m_h.get(), kNetwork, 101, &h);
    QVERIFY(page);
    m_h->sim->clearReceived(kNetwork);
    // Counted before the click, so that the wait below is met by this save's answer and not by an
    // earlier one with the same code.
    const int answers = m_h->router.count(h, 325);
    click(page);
    // The operator chooses another page before the camera's answer is handled.
    QVERIFY(m_h->select(502));
    QVERIFY(m_h->waitAnswer(h, 325, answers + 1));
    // A restart request would follow the answer, so the traffic must come to rest before a count
    // of zero proves anything.
    QVERIFY(m_h->settle(h, kNetwork));
    QCOMPARE(m_h->received(kNetwork, 1027).size(), 0);
    QVERIFY(m_h->waitShown(502));
}

// A row changes just the fields it names; the others keep the camera's valid values, so the
// expected message can be traced to the edit.
void TestE2eEthernetTime::ethernetChecks_data()
{
    QTest::addColumn<QStringList>("edits");   // "field=text"
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("message");     // empty: the save goes out
    // This text has seventeen characters, as many as a well-formed address, so a check of the
    // length alone would let it through.
    QTest::newRow("MAC one digit before a colon") << QStringList{"m_editMac=0:1A:2B:3C:4D:5E0"} << false
                                                  << "Illegal mac address";
    QTest::newRow("MAC lower case") << QStringList{"m_editMac=00:1a:2b:3c:4d:5e"} << false << "";
    QTest::newRow("MAC without colons") << QStringList{"m_editMac=001A2B3C4D5E6F7A8"} << false << "";
    QTest::newRow("IP 0.1.2.3") << QStringList{"m_editIp=0.1.2.3"} << false << "Illegal IP address";
    // Switching DHCP on greys the address fields but does not lift their check. With all three
    // empty, the message about the IP address is the one reported.
    QTest::newRow("DHCP with empty addresses")
        << QStringList{"m_editIp=", "m_editGateway=", "m_editMask="} << true << "Illegal IP address";
    QTest::newRow("gateway ends in 0") << QStringList{"m_editGateway=127.0.0.0"} << false
                                       << "Illegal gateway address";
    QTest::newRow("mask ends in 0") << QStringList{"m_editMask=255.255.255.0", "m_editIp=127.0.0.30"} << false << "";
    QTest::newRow("other subnet")
        << QStringList{"m_editIp=127.0.1.10", "m_editMask=255.255.255.0", "m_editGateway=127.0.2.1"} << false
        << "IP, Gateway and Subnet mask is inconsistent";
    QTest::newRow("empty DNS2") << QStringList{"m_editDns2="} << false << "Illegal dns2";
    // The four MTU rows sit on both sides of each limit: 575 and 1501 are refused, 576 and 1500 go
    // out, so the range includes its ends.
    QTest::newRow("MTU 575") << QStringList{"m_editMtu=575"} << false << "MTU can only be between 576 and 1500";
    QTest::newRow("MTU 1501") << QStringList{"m_editMtu=1501"} << false << "MTU can only be between 576 and 1500";
    QTest::newRow("MTU 576") << QStringList{"m_editMtu=576"} << false << "";
    QTest::newRow("MTU 1500") << QStringList{"m_editMtu=1500"} << false << "";
}

void TestE2eEthernetTime::ethernetChecks()
{
    QFETCH(QStringList, edits);
    QFETCH(bool, dhcp);
    QFETCH(QString, message);
    auto *page = openPage<NW_Ethernet_Widget>(m_h.get(), kNetwork, 101);
    QVERIFY(page);
    combo(page, "m_comboDhcp")->setCurrentIndex(dhcp ? 1 : 0);
    // The part before the first equals sign names the field and the rest is its text, so
    // "m_editIp=" empties the field. setText also works on the fields DHCP has greyed, where typed
    // keys would be lost.
    for (const QString &e : edits)
        edit(page, e.section('=', 0, 0).toLatin1().constData())->setText(e.section('=', 1));
    m_h->sim->clearReceived(kNetwork);
    // Keeps an accepted save from running on into a completed restart while the box and the sent
    // text are compared.
    m_h->sim->holdAnswers(kNetwork, 1027, true);
    click(page);
    if (message.isEmpty()) {
        QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration successe"});
        QCOMPARE(texts(m_h.get(), kNetwork, 325).size(), 1);
    } else {
        QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{message});
        // The handle comes from the newest login record because openPage was not asked for it.
        // Settling first makes the zero count below meaningful.
        QVERIFY(m_h->settle(m_h->records.back()->loginHandle, kNetwork));
        QCOMPARE(texts(m_h.get(), kNetwork, 325).size(), 0);
    }
}

// Walks one page object through three states: the camera's NTP settings, a manual time with a
// daylight saving rule, and the third mode, which sends the zone without a time.
void TestE2eEthernetTime::timeShownAndSaved()
{
    auto *page = openPage<SY_ClockTime_Widget>(m_h.get(), kNetwork, 501);
    QVERIFY(page);
    // The camera's answer: NTP, GMT+08:00 (half-hour list), DST off with a 60-minute offset.
    QCOMPARE(combo(page, "m_comboMode")->currentIndex(), 1);
    QCOMPARE(combo(page, "m_comboZone")->count(), 34);
    QCOMPARE(combo(page, "m_comboZone")->currentText(), QStringLiteral("(GMT+08:00)Beijing, Kuala Lumpur, Singapore"));
    QCOMPARE(edit(page, "m_editNtpServer")->text(), QStringLiteral("127.0.0.1"));
    QVERIFY(!edit(page, "m_editNtpServer")->isHidden());
    QVERIFY(page->findChild<QDateTimeEdit *>("m_dateTime")->isHidden());
    QCOMPARE(combo(page, "m_comboDst")->currentIndex(), 0);
    QVERIFY(!combo(page, "m_dstStartMonth")->isEnabled());
    // The offsets run in steps of 30 minutes from index 0, so 60 minutes is index 1 and the 120
    // chosen further down is index 3.
    QCOMPARE(combo(page, "m_comboOffset")->currentIndex(), 1);
    // The rule reads month, week, day and time: M03W2D0T02:00:00 is the second Sunday of March at
    // two o'clock, day 0 being Sunday.
    QCOMPARE(page->getDstStartTime(), QStringLiteral("M03W2D0T02:00:00"));

    // Manual time in GMT+05:30 with a DST rule.
    combo(page, "m_comboMode")->setCurrentIndex(0);
    QVERIFY(edit(page, "m_editNtpServer")->isHidden());
    // Zones travel as minutes counted from GMT-12:00. GMT is therefore 720, and GMT+05:30 is 720 +
    // 330 = 1050, the value expected in both texts below.
    combo(page, "m_comboZone")->setCurrentIndex(22);
    page->findChild<QDateTimeEdit *>("m_dateTime")->setDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    combo(page, "m_comboDst")->setCurrentIndex(1);
    QVERIFY(combo(page, "m_dstStartMonth")->isEnabled());
    // The lists count from 0 and the text from 1: index 9 becomes M10, and index 4 in the week
    // list becomes W5.
    combo(page, "m_dstEndMonth")->setCurrentIndex(9);
    combo(page, "m_dstEndWeek")->setCurrentIndex(4);
    combo(page, "m_comboOffset")->setCurrentIndex(3);
    m_h->sim->clearReceived(kNetwork);
    click(page);
    // The time configuration is the later of the two texts, so once it has arrived the clock text
    // can be read too.
    QVERIFY(m_h->waitReceived(kNetwork, 222));
    QCOMPARE(texts(m_h.get(), kNetwork, 1005),
             QList<QByteArray>{"<REQUEST_PARAM\r\nTime=\"20260304 05:06:07\"\r\nTimeZone=\"1050\"\r\n/>"});
    // The NTP block is sent in manual mode as well, with the server from the field that is now
    // hidden.
    QCOMPARE(texts(m_h.get(), kNetwork, 222),
             QList<QByteArray>{"<TimeConfig\r\nTimeMode=\"MANUAL\"\r\nTimeZone=\"1050\"\r\n>\r\n<NTPConfig\r\n"
                               "ServerIP=\"127.0.0.1\"\r\nServerPort=\"123\"\r\nRefreshInterval=\"24\"\r\n/>\r\n"
                               "<DST\r\nEnable=\"1\"\r\nStartTime=\"M03W2D0T02:00:00\"\r\n"
                               "EndTime=\"M10W5D0T02:00:00\"\r\nDelta=\"120\"\r\n/>\r\n</TimeConfig>"});
    // The clock goes first.
    const QList<devsim::ReceivedText> all = m_h->sim->received(kNetwork);
    QVERIFY(all.size() >= 2 && all.at(0).code == 1005 && all.at(1).code == 222);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration successe"});

    // The camera keeps it: the next visit shows it back.
    QVERIFY(m_h->select(502) && m_h->waitShown(502));
    QVERIFY(m_h->select(501) && m_h->waitShown(501));
    // The zone may be filled in after the page is on show, hence the retry. Once it is right, the
    // other fields are compared without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(combo(page, "m_comboZone")->currentIndex(), 22, kWaitMs);
    QCOMPARE(combo(page, "m_comboMode")->currentIndex(), 0);
    QCOMPARE(combo(page, "m_comboOffset")->currentIndex(), 3);
    QCOMPARE(page->getDstEndTime(), QStringLiteral("M10W5D0T02:00:00"));

    // Cloud mode: the zone-only clock text.
    combo(page, "m_comboMode")->setCurrentIndex(2);
    m_h->sim->clearReceived(kNetwork);
    click(page);
    QVERIFY(m_h->waitReceived(kNetwork, 222));
    QCOMPARE(texts(m_h.get(), kNetwork, 1005), QList<QByteArray>{"<REQUEST_PARAM\r\nTimeZone=\"1050\"\r\n/>"});
    // value(0) yields an empty text if nothing was received, so the check fails cleanly instead of
    // indexing past the end.
    QVERIFY(texts(m_h.get(), kNetwork, 222).value(0).contains("TimeMode=\"PAVOLEN\""));
}

// Answers at the edges of what the page reads. Where an answer gives nothing usable, the expected
// value is the one the page was built with: first zone, first mode, and the rule held in built.
void TestE2eEthernetTime::timeAnswers_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("zone");      // current text of the zone list
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("dst");
    QTest::addColumn<bool>("rulesEnabled");
    const QString beijing = QStringLiteral("(GMT+08:00)Beijing, Kuala Lumpur, Singapore");
    const QString london = QStringLiteral("(GMT)Dublin, London, Lisbon, Casablanca");
    const QString first = QStringLiteral("(GMT-12:00)On the west, Eniwetok");
    const QString built = QStringLiteral("M01W1D0T00:00:00");
    // The mode is matched regardless of case, and 720 is GMT. Without a DST element the rule lists
    // stay enabled, as built.
    QTest::newRow("ntp lower case, 720") << kNetwork << QByteArray("<TimeConfig TimeMode=\"ntp\" TimeZone=\"720\"/>")
                                         << 1 << london << 0 << built << 0 << true;
    // The zone is matched as text, not as a number: the leading zero makes 0720 differ from 720,
    // so the list stays on its first entry.
    QTest::newRow("0720 unchanged, manual")
        << kNetwork << QByteArray("<TimeConfig TimeMode=\"MANUAL\" TimeZone=\"0720\"/>") << 0 << first << 0 << built
        << 0 << true;
    // 1050 is GMT+05:30, which the whole-hour list of this camera lacks, so no entry is selected
    // in place of the first.
    QTest::newRow("1050 not whole-hour")
        << kMedia << QByteArray("<TimeConfig TimeMode=\"PAVOLEN\" TimeZone=\"1050\"/>") << 2 << first << 0 << built
        << 0 << true;
    QTest::newRow("720 whole-hour") << kMedia << QByteArray("<TimeConfig TimeZone=\"720\"/>") << 0 << london << 0
                                    << built << 0 << true;
    // 45 minutes falls to the step below it, 30, at index 0. The zone 1200 is 720 + 480,
    // GMT+08:00.
    QTest::newRow("delta 45, Nov first Sunday")
        << kNetwork
        << QByteArray("<TimeConfig TimeZone=\"1200\"><DST Enable=\"1\" Delta=\"45\" StartTime=\"M11W1D0T02:00:00\"/>"
                      "</TimeConfig>")
        << 0 << beijing << 0 << "M11W1D0T02:00:00" << 1 << true;
    // Only "1" switches the rule on, so "true" leaves it off and greys the lists. 100 minutes
    // falls to 90, index 2. The start lacks its week part, so just the month is taken and the rest
    // keeps the built values.
    QTest::newRow("delta 100, month only")
        << kNetwork
        << QByteArray("<TimeConfig><DST Enable=\"true\" Delta=\"100\" StartTime=\"M07D3T01:00:00\"/></TimeConfig>")
        << 0 << first << 2 << "M07W1D0T00:00:00" << 0 << false;
    // 20 is below the smallest step and the 150 of the next row above the largest; both leave the
    // offset list without a selection.
    QTest::newRow("delta 20") << kNetwork << QByteArray("<TimeConfig><DST Delta=\"20\"/></TimeConfig>") << 0 << first
                              << -1 << built << 0 << false;
    QTest::newRow("delta 150") << kNetwork << QByteArray("<TimeConfig><DST Delta=\"150\"/></TimeConfig>") << 0
                               << first << -1 << built << 0 << false;
    // The attribute would select another mode under the right root element; under this one nothing
    // is read.
    QTest::newRow("other root") << kNetwork << QByteArray("<TimeCfg TimeMode=\"PAVOLEN\"/>") << 0 << first << 0
                                << built << 0 << true;
}

void TestE2eEthernetTime::timeAnswers()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, answer);
    QFETCH(int, mode);
    QFETCH(QString, zone);
    QFETCH(int, offset);
    QFETCH(QString, start);
    QFETCH(int, dst);
    QFETCH(bool, rulesEnabled);
    // The answer must be in place before the page opens, since the page asks for it then.
    m_h->sim->setAnswer(device, 202, 0, answer);
    auto *page = openPage<SY_ClockTime_Widget>(m_h.get(), device, 501);
    QVERIFY(page);
    QCOMPARE(combo(page, "m_comboMode")->currentIndex(), mode);
    // Which of the two fields is hidden is checked just for answers that name a mode; the other
    // rows leave the visibility open.
    if (answer.startsWith("<TimeConfig TimeMode")) {
        QCOMPARE(edit(page, "m_editNtpServer")->isHidden(), mode != 1);
        QCOMPARE(page->findChild<QDateTimeEdit *>("m_dateTime")->isHidden(), mode != 0);
    }
    QCOMPARE(combo(page, "m_comboZone")->currentText(), zone);
    QCOMPARE(combo(page, "m_comboOffset")->currentIndex(), offset);
    QCOMPARE(page->getDstStartTime(), start);
    QCOMPARE(combo(page, "m_comboDst")->currentIndex(), dst);
    QCOMPARE(combo(page, "m_dstStartMonth")->isEnabled(), rulesEnabled);

    // A camera without DST support gets no DST element; no offset sends 30.
    if (mode == 1)
        type(page, "m_editNtpServer", "127.0.0.1");   // the answer named no server
    m_h->sim->clearReceived(device);
    click(page);
    QVERIFY(m_h->waitReceived(device, 222));
    const QByteArray sent = texts(m_h.get(), device, 222).value(0);
    // Without DST support the element's place stays as an empty line between the NTP block and the
    // closing tag.
    if (device == kMedia)
        QVERIFY(sent.endsWith("/>\r\n\r\n</TimeConfig>"));
    else if (offset < 0)
        QVERIFY(sent.contains("Delta=\"30\""));
}

// The checkbox ties the shown time to the computer's clock, and clearing it must stop the movement
// at the last value.
void TestE2eEthernetTime::timeFollowsLocalClock()
{
    auto *page = openPage<SY_ClockTime_Widget>(m_h.get(), kNetwork, 501);
    QVERIFY(page);
    auto *clock = page->findChild<QDateTimeEdit *>("m_dateTime");
    // A start far in the past means the match below can only come from following the clock.
    clock->setDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    page->findChild<QCheckBox *>("m_checkLocalTime")->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(clock->dateTime().secsTo(QDateTime::currentDateTime())) <= 2, kWaitMs);
    page->findChild<QCheckBox *>("m_checkLocalTime")->setChecked(false);
    const QDateTime frozen = clock->dateTime();
    // Two seconds of real time have to pass, enough for a clock that still ran to show a different
    // second.
    const QDateTime later = QDateTime::currentDateTime().addSecs(2);
    QVERIFY(QTest::qWaitFor([&] { return QDateTime::currentDateTime() >= later; }, kWaitMs));
    QCOMPARE(clock->dateTime(), frozen);
}

// The rows separate two kinds of failure: a server name refused on the page, where no clock text
// goes out, and a clock text that goes out but is refused by the camera.
void TestE2eEthernetTime::timeSaveFailures_data()
{
    QTest::addColumn<QString>("ntpServer");
    QTest::addColumn<int>("clockResult");   // the camera's answer to 1005
    QTest::addColumn<bool>("clockSent");
    QTest::addColumn<QString>("message");
    QTest::newRow("clock refused") << "127.0.0.1" << -1 << true
                                   << "Configuration failure\nThe device did not set its clock";
    QTest::newRow("octet above 255") << "999.1.1.1" << 0 << false << "Illegal NTP server address";
    // Only digits and dots, yet one number short of an address: it must not slip through as a host
    // name.
    QTest::newRow("three numbers") << "10.1.1" << 0 << false << "Illegal NTP server address";
    QTest::newRow("blank in a name") << "ntp server" << 0 << false << "Illegal NTP server address";
    QTest::newRow("empty") << "" << 0 << false << "Illegal NTP server address";
    QTest::newRow("host name") << "pool.ntp-1.example" << 0 << true << "Configuration successe";
}

// A save reaches the camera and says so, or says why not: a refused clock
// set stops it before the time configuration; an NTP host the camera could
// not reach is refused before anything goes out.
void TestE2eEthernetTime::timeSaveFailures()
{
    QFETCH(QString, ntpServer);
    QFETCH(int, clockResult);
    QFETCH(bool, clockSent);
    QFETCH(QString, message);
    int64_t h = 0;
    auto *page = openPage<SY_ClockTime_Widget>(m_h.get(), kNetwork, 501, &h);
    QVERIFY(page);
    // The server name matters in NTP mode, so the test makes sure the camera's answer has selected
    // it.
    QCOMPARE(combo(page, "m_comboMode")->currentIndex(), 1);
    type(page, "m_editNtpServer", ntpServer);
    if (clockResult < 0)
        m_h->sim->setAnswer(kNetwork, 1005, clockResult, QByteArray(), 1);
    m_h->sim->clearReceived(kNetwork);
    const int answers = m_h->router.count(h, 1005);
    click(page);
    // Waiting only makes sense where a clock text is expected; a name refused on the page produces
    // no answer.
    if (clockSent)
        QVERIFY(m_h->waitAnswer(h, 1005, answers + 1));
    QTRY_COMPARE_WITH_TIMEOUT(QNvrWebMessageBox::testQuestions(), QStringList{message}, kWaitMs);
    QVERIFY(m_h->settle(h, kNetwork));
    QCOMPARE(texts(m_h.get(), kNetwork, 1005).size(), clockSent ? 1 : 0);
    const QList<QByteArray> sets = texts(m_h.get(), kNetwork, 222);
    // A refused clock leaves one 1005 text and no 222, which shows that the second step depends on
    // the first one's answer.
    QCOMPARE(sets.size(), message == QLatin1String("Configuration successe") ? 1 : 0);
    if (!sets.isEmpty())
        QVERIFY(sets.first().contains("ServerIP=\"" + ntpServer.toLatin1() + '"'));
}

// 999.1.1.1 typed into DNS1 stays as typed and the save refuses it: never
// "99.1.1.1", another valid address.
void TestE2eEthernetTime::typedAddressAbove255Refused()
{
    int64_t h = 0;
    auto *page = openPage<NW_Ethernet_Widget>(m_h.get(), kNetwork, 101, &h);
    QVERIFY(page);
    // Typed key by key, because input rules that drop a digit act on typing and setText would not
    // exercise them in the same way.
    type(page, "m_editDns1", "999.1.1.1");
    QCOMPARE(edit(page, "m_editDns1")->text(), QStringLiteral("999.1.1.1"));
    m_h->sim->clearReceived(kNetwork);
    click(page);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Illegal dns1"});
    QVERIFY(m_h->settle(h, kNetwork));
    QCOMPARE(texts(m_h.get(), kNetwork, 325).size(), 0);
}

// The macro supplies main with a QApplication and runs the private slots as tests. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestE2eEthernetTime)
#include "tst_e2e_ethernettime.moc"
