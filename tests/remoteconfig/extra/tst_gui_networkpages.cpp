// The further network pages and the PTZ pages on the offscreen platform,
// over a filled configuration store: what they show, their enabling rules
// and the checks a save makes before anything is sent.
#include "nw_adsl_widget.h"
#include "nw_ddns_widget.h"
#include "nw_wifi_widget.h"
#include "ptzpages.h"

#include "qnvrwebmessagebox.h"
#include "remoteconfigsetting.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace {

// Returns a reference to the one shared store the pages read, so a test can set fields before or
// between refreshes, and init() can reset everything by assigning a new object.
RemoteConfigStore &store()
{
    return RemoteConfigStore::instance();
}

// Finds an edit by its place among all line edits below the page. findChildren() follows the order
// in which children were added, so a field inserted in the middle of a page shifts every later
// number used here and in the enums.
QLineEdit *edit(QWidget *page, int n)
{
    return page->findChildren<QLineEdit *>().at(n);
}

// Same counting as edit(), with combo boxes only; the two sets of numbers are independent.
QComboBox *combo(QWidget *page, int n)
{
    return page->findChildren<QComboBox *>().at(n);
}

// Wi-Fi page combos by row.
enum WifiCombo { Start, WorkMode, MacMode, Region, Rate, Method, KeyType, Auth, KeyIndex, Dhcp, PingDog };
// Wi-Fi page edits by row.
enum WifiEdit { Essid, Key, Ip, Mask, Gateway, PingAddress };

// Mode and authentication are the same in each entry. accessPointTable() relies on both values, as
// it expects to find them in the combos after a click.
WifiApEntry ap(const char *ssid, const char *type, int quality)
{
    WifiApEntry e;
    e.Ssid = ssid;
    e.WirelessMode = "802.11g";
    e.AuthMode = "SHARED";
    e.EncryptType = type;
    e.Quality = quality;
    return e;
}

} // namespace

// Pages are built without a login, so a save either stops at the page's own check or reaches the
// set and fails. The text of the message tells the two apart.
class TestNetworkPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so no row sees settings or messages of the one before.
    // Message boxes are answered with 1.
    void init()
    {
        store() = RemoteConfigStore();
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
        QNvrWebMessageBox::clearTestRecords();
    }
    // Runs after a failed test as well, so the responder never outlives its test.
    void cleanup() { QNvrWebMessageBox::clearTestResponder(); }

    void wifiFreshPage()
    {
        NW_WiFi_Widget page;
        QCOMPARE(combo(&page, Start)->currentText(), QStringLiteral("Disable"));
        QCOMPARE(combo(&page, Region)->currentText(), QStringLiteral("AG"));
        QCOMPARE(combo(&page, Region)->count(), 74);
        QCOMPARE(combo(&page, Rate)->count(), 17);
        QCOMPARE(edit(&page, Key)->echoMode(), QLineEdit::Password);
        QVERIFY(!edit(&page, Key)->isEnabled());
        QVERIFY(!combo(&page, KeyIndex)->isEnabled());
        // The address is open although the first combo reads Disable: on a fresh page that text
        // alone does not lock it.
        QVERIFY(edit(&page, Ip)->isEnabled());
        QVERIFY(!edit(&page, PingAddress)->isEnabled());
        QVERIFY(edit(&page, Ip)->validator());
    }

    void wifiRefresh_data()
    {
        QTest::addColumn<QString>("bitRate");
        QTest::addColumn<QString>("macMode");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("mode");
        // The rate list has 17 entries, 0 to 16, and "33" selects the last one.
        QTest::newRow("auto") << "33" << "3" << 16 << 3;
        QTest::newRow("16 is auto too") << "16" << "9" << 16 << 9;
        // 17 is one past the last rate and 10 one past the highest mode tried above; both fall
        // back to entry 0, as empty texts do.
        QTest::newRow("out of range") << "17" << "10" << 0 << 0;
        QTest::newRow("empty") << "" << "" << 0 << 0;
        QTest::newRow("mcs15") << "15" << "1" << 15 << 1;
    }
    // Argument 306 makes the page load the settings; accessPointTable() passes 1050 to load the
    // scan list instead.
    void wifiRefresh()
    {
        QFETCH(QString, bitRate);
        QFETCH(QString, macMode);
        QFETCH(int, rate);
        QFETCH(int, mode);
        store().m_BitRate_wific = bitRate.toStdString();
        store().m_MacMode_wific = macMode.toStdString();
        store().m_Enable_wific_we = "1";
        // Lower case on purpose: the method must be found whatever the case.
        store().m_EncryptType_wific_we = "wep";
        // The stored key index counts from 1 and the combo from 0, so "3" must select entry 2.
        store().m_KeyIndex_wific_we_wepe = "3";
        store().m_AuthMode_wific_we_wepe = "SHARED";
        store().m_DHCP_wific = "";
        store().m_Enable_wific_pwc = "0";
        NW_WiFi_Widget page;
        page.onRefreshUI(306);
        QCOMPARE(combo(&page, Rate)->currentIndex(), rate);
        QCOMPARE(combo(&page, MacMode)->currentIndex(), mode);
        QCOMPARE(combo(&page, Method)->currentText(), QStringLiteral("WEP"));
        QCOMPARE(combo(&page, Auth)->currentText(), QStringLiteral("SHARED"));
        QCOMPARE(combo(&page, KeyIndex)->currentIndex(), 2);
        QVERIFY(combo(&page, KeyIndex)->isEnabled());
        QCOMPARE(combo(&page, Dhcp)->currentIndex(), 1);   // only "0" reads as off
        QVERIFY(!edit(&page, Ip)->isEnabled());
        QVERIFY(!edit(&page, PingAddress)->isEnabled());

        store().m_Enable_wific = "0";
        page.onRefreshUI(306);
        QCOMPARE(combo(&page, Start)->currentIndex(), 0);
        // Switching off locks the fields but not the switch itself, or the user could not turn
        // Wi-Fi on again.
        QVERIFY(!edit(&page, Essid)->isEnabled());
        QVERIFY(combo(&page, Start)->isEnabled());
    }

    // Choosing a method by hand sets a matching key type and authentication. The key index is open
    // for WEP only.
    void wifiEncryptionSwitch()
    {
        NW_WiFi_Widget page;
        combo(&page, Start)->setCurrentIndex(1);
        // Kept to show that opening the key field neither clears nor replaces its text.
        const QString key = edit(&page, Key)->text();
        combo(&page, Method)->setCurrentIndex(1);
        QVERIFY(edit(&page, Key)->isEnabled());
        QCOMPARE(edit(&page, Key)->text(), key);
        QCOMPARE(combo(&page, KeyType)->currentText(), QStringLiteral("TKIP"));
        QCOMPARE(combo(&page, Auth)->currentText(), QStringLiteral("WPA2PSK"));
        QVERIFY(!combo(&page, KeyIndex)->isEnabled());
        combo(&page, Method)->setCurrentIndex(2);
        QCOMPARE(combo(&page, KeyType)->currentText(), QStringLiteral("WEP"));
        QCOMPARE(combo(&page, Auth)->currentText(), QStringLiteral("OPEN"));
        QVERIFY(combo(&page, KeyIndex)->isEnabled());
    }

    // The accepted lengths are single values, not a range: 12 and 14 are refused on either side of
    // 13. An empty key is refused as well.
    void wepKeyLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        for (int n : {5, 10, 13, 16, 26})
            QTest::newRow(qPrintable(QString::number(n))) << n << true;
        for (int n : {0, 4, 8, 12, 14, 31})
            QTest::newRow(qPrintable(QString::number(n))) << n << false;
    }
    void wepKeyLength()
    {
        QFETCH(int, length);
        QFETCH(bool, accepted);
        NW_WiFi_Widget page;
        combo(&page, Start)->setCurrentIndex(1);
        combo(&page, Method)->setCurrentIndex(2);
        // The letter k is no hexadecimal digit, so lengths 10 and 26 pass on length alone.
        edit(&page, Key)->setText(QString(length, QLatin1Char('k')));
        page.onSaveBtnClicked();
        // One message is due in both cases. Checking the count first also keeps first() from
        // reading an empty list.
        QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 1);
        // No device: an accepted key goes on to the set, which fails.
        QCOMPARE(QNvrWebMessageBox::testQuestions().first() == QLatin1String("Configuration failure"), accepted);
    }

    void accessPointTable()
    {
        NW_WiFi_Widget page;
        // The scan entries made here set no key index; the later click on c-net takes it from this
        // field, "2" giving entry 1.
        store().m_KeyIndex_wific_we_wepe = "2";
        store().m_WifiApList = {ap("b-net", "aes", 100), ap("a-net", "NONE", 20), ap("c-net", "WEP", 9),
                                ap("d-net", "WPA3", 80)};
        page.onRefreshUI(1050);
        auto *table = page.findChild<QTableView *>();
        QCOMPARE(table->model()->rowCount(), 4);
        const auto column = [table](int c) {
            QStringList out;
            for (int r = 0; r < table->model()->rowCount(); ++r)
                out << table->model()->index(r, c).data().toString();
            return out;
        };
        page.onWifiSearchSort(1);
        QCOMPARE(column(1), (QStringList{"100", "20", "80", "9"}));   // as text
        // A second call for the same column reverses the order.
        page.onWifiSearchSort(1);
        QCOMPARE(column(1), (QStringList{"9", "80", "20", "100"}));
        // A different column starts ascending again. The clicks below need this order: rows 0 to 3
        // are now a-net, b-net, c-net and d-net, not the order of the stored list.
        page.onWifiSearchSort(0);
        QCOMPARE(column(0).first(), QStringLiteral("a-net"));

        // Switched on first, so that the locked key below comes from the open network and not from
        // the switch.
        combo(&page, Start)->setCurrentIndex(1);
        page.onTableViewClicked(table->model()->index(0, 0));   // a-net, open
        QCOMPARE(edit(&page, Essid)->text(), QStringLiteral("a-net"));
        QCOMPARE(combo(&page, Method)->currentText(), QStringLiteral("Unencrypted"));
        QVERIFY(!edit(&page, Key)->isEnabled());
        page.onTableViewClicked(table->model()->index(1, 0));   // b-net, "aes"
        QCOMPARE(combo(&page, Method)->currentText(), QStringLiteral("WPA"));
        page.onTableViewClicked(table->model()->index(2, 0));   // c-net, WEP
        QCOMPARE(combo(&page, Method)->currentText(), QStringLiteral("WEP"));
        QCOMPARE(combo(&page, KeyIndex)->currentIndex(), 1);
        // The network's own value wins here; choosing WEP by hand gives OPEN, as
        // wifiEncryptionSwitch() shows.
        QCOMPARE(combo(&page, Auth)->currentText(), QStringLiteral("SHARED"));
        QCOMPARE(combo(&page, MacMode)->currentText(), QStringLiteral("802.11g"));
        page.onTableViewClicked(table->model()->index(3, 0));   // d-net, unknown type
        // An unknown type leaves the method of the previous click, here WEP from c-net, while the
        // name is still taken over.
        QCOMPARE(combo(&page, Method)->currentText(), QStringLiteral("WEP"));

        // A new load empties the scan: a click on the old table does nothing.
        page.getRemoteConfigCmd(-1);
        page.onTableViewClicked(table->model()->index(0, 0));
        // Still the name from the last click; a click that was served would have put a-net here.
        QCOMPARE(edit(&page, Essid)->text(), QStringLiteral("d-net"));

        // With the switch off a click still fills in the name, but must not unlock the field.
        combo(&page, Start)->setCurrentIndex(0);
        store().m_WifiApList = {ap("e-net", "AES", 50)};
        page.onRefreshUI(1050);
        page.onTableViewClicked(table->model()->index(0, 0));
        QCOMPARE(edit(&page, Essid)->text(), QStringLiteral("e-net"));
        QVERIFY(!edit(&page, Essid)->isEnabled());
    }

    void ddnsAndAdsl()
    {
        {
            NW_DDNS_Widget page;   // nothing stored: on
            QCOMPARE(combo(&page, 0)->currentIndex(), 1);
            QVERIFY(edit(&page, 0)->isEnabled());
            store().m_Enable_ddnsc = "0";
            store().m_FreshInterval_ddnsc = "7259";   // 120 minutes and some seconds
            page.onRefreshUI();
            QCOMPARE(combo(&page, 0)->currentIndex(), 0);
            QVERIFY(!edit(&page, 0)->isEnabled());
            // 7259 is 120 x 60 + 59; the spare 59 seconds do not keep the page from finding its
            // entry.
            QCOMPARE(combo(&page, 2)->currentIndex(), 7);
            QCOMPARE(edit(&page, 3)->echoMode(), QLineEdit::Password);
        }
        // Set before the page is built: the constructor already reads the store, and no refresh
        // follows.
        store().m_Password_adslc = "same";
        NW_ADSL_Widget page;
        QCOMPARE(edit(&page, 1)->text(), QStringLiteral("same"));
        // Differs in the first letter's case only, so the comparison of the two passwords must
        // respect case.
        edit(&page, 2)->setText(QStringLiteral("Same"));
        page.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Two cipher inconsistencies"));
        edit(&page, 1)->clear();
        edit(&page, 2)->clear();
        combo(&page, 0)->setCurrentIndex(0);
        QVERIFY(!edit(&page, 0)->isEnabled());
        page.onSaveBtnClicked();   // equal empty passwords go on; no device, so it fails
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration failure"));
    }

    // The PTZ pages are handed a record instead of reading the store, so each refresh states its
    // whole input.
    void ptzProtocol()
    {
        PTZ_CFG_Widget page;
        PtzConfigRecord record;
        record.Protocol = QStringLiteral("PELCO_D");
        record.ComPort = QStringLiteral("300");
        record.StopBits = QStringLiteral("1.5");
        record.Verify = QStringLiteral("EVEN");
        record.FlowControl = QStringLiteral("SOFTWARE");
        record.BootAction = QStringLiteral("1");
        page.onRefreshUI(record);
        QCOMPARE(combo(&page, 0)->currentIndex(), 1);
        QCOMPARE(edit(&page, 0)->text(), QStringLiteral("300"));
        QCOMPARE(combo(&page, 3)->currentIndex(), 1);
        QCOMPARE(combo(&page, 4)->currentIndex(), 2);
        QCOMPARE(combo(&page, 5)->currentIndex(), 2);
        QCOMPARE(combo(&page, 6)->currentIndex(), 1);
        // The second record goes to the same page: "Odd" and "2" leave the combos where "EVEN" and
        // "1" had put them, not back at entry 0. On a new page this would not show.
        record.Verify = QStringLiteral("Odd");
        record.StopBits = QStringLiteral("1.50");
        record.BootAction = QStringLiteral("2");
        page.onRefreshUI(record);
        QCOMPARE(combo(&page, 4)->currentIndex(), 2);
        QCOMPARE(combo(&page, 3)->currentIndex(), 1);
        QCOMPARE(combo(&page, 6)->currentIndex(), 1);
    }

    // A group holds 15 entries and takes 4 columns, begun groups counting in full: 16 entries need
    // 2 groups and 8 columns, 31 need 3 groups and 12.
    void ptzFunctionTable_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("columns");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one group") << 15 << 4;
        QTest::newRow("sixteenth alone") << 16 << 8;
        QTest::newRow("three groups") << 31 << 12;
    }
    void ptzFunctionTable()
    {
        QFETCH(int, entries);
        QFETCH(int, columns);
        PTZ_ADV_Widget page;
        PtzConfigRecord big;
        for (int i = 0; i < 20; ++i)
            big.functions.append({QStringLiteral("Menu"), QString::number(i), QString()});
        // Twenty entries fill two groups first, so anything the next refresh fails to remove shows
        // up as extra edits or columns.
        page.onRefreshUI(big);
        PtzConfigRecord record;
        // Entry 0 has its name in another case and entry 1 the preset 999; the checks at the end
        // look for these two.
        for (int i = 0; i < entries; ++i)
            record.functions.append({i == 0 ? QStringLiteral("scanbegin") : QStringLiteral("ScanBegin"),
                                     QString::number(i == 1 ? 999 : i), QString()});
        page.onRefreshUI(record);
        auto *grid = page.findChild<QGridLayout *>();
        // Counted from the items, because a QGridLayout's columnCount() does not shrink when items
        // are removed.
        int usedColumns = 0;
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rs, cs;
            grid->getItemPosition(i, &row, &column, &rs, &cs);
            usedColumns = qMax(usedColumns, column + 1);
            // Entries start in row 1, so the last row of a full group equals kRowsPerGroup.
            QVERIFY(row <= PTZ_ADV_Widget::kRowsPerGroup);
        }
        QCOMPARE(usedColumns, columns);
        // No events are processed after the refresh, so the old edits must be gone at once; ones
        // left to deleteLater() would still be counted. The entry without a caption keeps its
        // edit.
        QCOMPARE(page.findChildren<QLineEdit *>().size(), entries);   // nothing left of the 20
        if (entries > 15) {
            // Entry 15 opens the second group: row 15 % 15 + 1 = 1, and its edit is in column 1 x
            // 4 + 1 = 5.
            QWidget *sixteenth = grid->itemAtPosition(1, 5)->widget();
            QCOMPARE(qobject_cast<QLineEdit *>(sixteenth)->text(), QStringLiteral("15"));
        }
        if (entries > 1) {
            QVERIFY(!grid->itemAtPosition(1, 0));   // a name in another case has no caption
            // Entry 1 is in row 2, caption in column 0 and preset in column 1.
            QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(2, 0)->widget())->text(),
                     QStringLiteral("Scan Begin"));
            QCOMPARE(qobject_cast<QLineEdit *>(grid->itemAtPosition(2, 1)->widget())->text(),
                     QStringLiteral("999"));
        }
    }

    void placeholders()
    {
        NW_FTP_Widget ftp;
        QCOMPARE(ftp.findChild<QLabel *>()->text(), QStringLiteral("NW_FTP_Widget"));
        AL_VideoLost_Widget lost;
        QVERIFY(lost.findChildren<QWidget *>().isEmpty());
        MD_VideoCollectPtz_Widget ptz;
        // Not derived from RemoteCfg_Widget, so it cannot stand where code expects a settings
        // page.
        QVERIFY(!qobject_cast<RemoteCfg_Widget *>(&ptz));
    }
};

// Creates a QApplication, which widgets need before they are built. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestNetworkPages)
#include "tst_gui_networkpages.moc"
