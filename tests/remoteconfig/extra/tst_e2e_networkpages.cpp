// The further network pages against a simulated camera. The test plays the
// host these pages need: it stores each answer in the configuration store
// and refreshes the page, as the pages' owner must (the dialog's answer
// handling does neither for them).
#include "nw_ddns_widget.h"
#include "nw_platformjoin_widget.h"
#include "nw_pptp_widget.h"
#include "nw_wifi_widget.h"

#include "dialogharness.h"
#include "systemconfigstore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Id of the camera in the scenario file that the harness loads. Logins, prepared answers and
// received texts all go by it.
const QString kCamera = QStringLiteral("cfg-network");

// Stores every answer and hands it to the page's refresh.
class PageHost : public QObject
{
public:
    std::function<void(int command)> refresh;
    QList<int> commands;

protected:
    // The store is filled before the refresh, so that the page can draw on the new values. A
    // waiting test sees the noted command only after this handler has returned, because qWaitFor()
    // checks its condition between rounds of event processing; by then the refresh has run.
    void customEvent(QEvent *event) override
    {
        if (!PavolenEvent::isPavolenEvent(event))
            return;
        auto *e = static_cast<PavolenEvent *>(event);
        if (e->eventType() != PE_DeviceResponse)
            return;
        const std::unique_ptr<DeviceResponseMsg> m = e->takePayload<DeviceResponseMsg>();
        if (!m)
            return;
        RemoteConfigStore::instance().parseResponse(m->text, m->command(), m->handle);
        commands << m->command();
        if (refresh)
            refresh(m->command());
    }
};

// The number follows the order of the page's child tree, so a line edit added ahead of others
// shifts them, and the inner one of an editable combo box counts as well. It must be below the
// number of line edits found.
QLineEdit *edit(QWidget *page, int n)
{
    return page->findChildren<QLineEdit *>().at(n);
}

QComboBox *combo(QWidget *page, int n)
{
    return page->findChildren<QComboBox *>().at(n);
}

} // namespace

class TestE2eNetworkPages : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The store is one instance shared by all tests, so a default one replaces whatever an
        // earlier test left in it.
        RemoteConfigStore::instance() = RemoteConfigStore();
        m_h = std::make_unique<harness::Harness>();
        m_handle = m_h->login(kCamera);
        QVERIFY(m_handle > 0);
        // Only after the login, which waits for answers counted by the harness's own router. From
        // here on Harness::waitAnswer() sees no new answers, while waitReceived() still works
        // because it asks the simulator.
        SdkCore::setEventReceiver(&m_host);
    }
    void cleanup()
    {
        SdkCore::setEventReceiver(&m_h->router);
        // The function refers to a page on the stack of the finished test. It has to go before the
        // harness is taken down, as events may still be delivered during the logout.
        m_host.refresh = nullptr;
        // The host outlives the single test, and entries left here would satisfy the next test's
        // waitAnswers() at once.
        m_host.commands.clear();
        m_h.reset();
    }

    // Counts answers since the start of the test, not since the call, so a second load waits for
    // times = 2. Qt Test does not run this slot as a test because it takes arguments.
    bool waitAnswers(int command, int times)
    {
        return QTest::qWaitFor([&] { return m_host.commands.count(command) >= times; }, harness::kWaitMs);
    }

    void wifiRoundTripAndScan()
    {
        NW_WiFi_Widget page(nullptr, true);
        m_host.refresh = [&page](int command) { page.onRefreshUI(command); };
        page.getRemoteConfigCmd(m_handle);
        QVERIFY(waitAnswers(306, 1));
        QCOMPARE(edit(&page, 0)->text(), QStringLiteral("pavolen-test"));
        QCOMPARE(combo(&page, 0)->currentIndex(), 0);   // the camera has Wi-Fi off
        QVERIFY(!edit(&page, 0)->isEnabled());

        // With Wi-Fi off a save sends the camera's own values back, whatever the form shows.
        edit(&page, 0)->setText(QStringLiteral("typed while off"));
        page.onSaveBtnClicked();
        QVERIFY(m_h->waitReceived(kCamera, 326));
        const QByteArray off = m_h->received(kCamera, 326).constFirst().text;
        QVERIFY(off.contains("\nEnable=\"0\"\nVersion=\"2.0\""));
        QVERIFY(off.contains("ESSID=\"pavolen-test\""));
        QVERIFY(off.contains("KeyValue=\"dummy-wpa-secret\""));

        // A scan shows the access points; a click fills the form.
        page.onSearchWifiBtnClicked();
        QVERIFY(waitAnswers(1050, 1));
        auto *table = page.findChild<QTableView *>();
        QCOMPARE(table->model()->rowCount(), 2);
        page.onWifiSearchSort(1);   // quality, ascending as text: 35 before 80
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("pavolen-guest"));
        // Wi-Fi has to be on from here, or the saves below would send the camera's own values
        // instead of those in the form.
        combo(&page, 0)->setCurrentIndex(1);
        // Row 1 is counted after the sort: the access point with quality 80.
        page.onTableViewClicked(table->model()->index(1, 0));
        QCOMPARE(edit(&page, 0)->text(), QStringLiteral("pavolen-test"));
        QCOMPARE(combo(&page, 5)->currentText(), QStringLiteral("WPA"));
        QCOMPARE(combo(&page, 6)->currentText(), QStringLiteral("AES"));

        // An empty WPA key is refused before anything is sent.
        edit(&page, 1)->clear();
        QNvrWebMessageBox::clearTestRecords();
        page.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{QStringLiteral("The password can not be empty")});
        QCOMPARE(m_h->received(kCamera, 326).size(), 1);

        // Quotes and ampersands need escaping in an XML attribute. The comparison with the store
        // below shows that the name survives the way to the camera and back.
        edit(&page, 0)->setText(QStringLiteral("office \"5G\" & more"));
        edit(&page, 1)->setText(QStringLiteral("wpa-key-123"));
        page.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration success"));
        // The count of two includes the save made with Wi-Fi off. The wait keeps the next load
        // from being sent before the camera has received the new values.
        QVERIFY(m_h->waitReceived(kCamera, 326, 2));
        page.getRemoteConfigCmd(m_handle);
        QVERIFY(waitAnswers(306, 2));
        const RemoteConfigStore &store = RemoteConfigStore::instance();
        QCOMPARE(store.m_Enable_wific, std::string("1"));
        QCOMPARE(store.m_ESSID_wific, std::string("office \"5G\" & more"));
        QCOMPARE(store.m_EncryptType_wific_we, std::string("wpa"));
        QCOMPARE(store.m_KeyValue_wific_we_wpae, std::string("wpa-key-123"));
        QCOMPARE(combo(&page, 0)->currentIndex(), 1);
        QCOMPARE(edit(&page, 1)->text(), QStringLiteral("wpa-key-123"));
        QVERIFY(store.m_WifiApList.isEmpty());   // a new load forgets the old scan
    }

    void ddnsProvidersAndSave()
    {
        // Prepared before the page asks. The first load gets this text, while the load after the
        // save brings the saved values, as the last checks show. Of the three providers two are
        // listed, and position 1 is the dyn entry.
        m_h->sim->setAnswer(kCamera, 311, 0,
                            "<DDNSConfig Enable=\"1\" Server=\"a.example\" Domain=\"cam.example\" Username=\"u\" "
                            "Password=\"p\" FreshInterval=\"1200\" "
                            "DdnsTypeList=\"none,0,0,off.example;dyn,1,1,dyn.example;third,2,2,x\" />",
                            1);
        NW_DDNS_Widget page;
        m_host.refresh = [&page](int) { page.onRefreshUI(); };
        page.getRemoteConfigCmd(m_handle);
        QVERIFY(waitAnswers(311, 1));
        page.onRefreshUI();   // a second refresh lists the providers once
        QComboBox *providers = combo(&page, 1);
        QCOMPARE(providers->count(), 2);
        QCOMPARE(combo(&page, 0)->currentIndex(), 1);   // as stored, whatever the provider list
        QCOMPARE(combo(&page, 2)->currentIndex(), 2);   // 20 minutes
        providers->setCurrentIndex(1);
        QCOMPARE(edit(&page, 0)->text(), QStringLiteral("dyn.example"));

        edit(&page, 3)->setText(QStringLiteral("secret-1"));
        edit(&page, 4)->setText(QStringLiteral("secret-2"));
        QNvrWebMessageBox::clearTestRecords();
        page.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{QStringLiteral("Two cipher inconsistencies")});
        edit(&page, 4)->setText(QStringLiteral("secret-1"));
        page.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration success"));
        QVERIFY(m_h->waitReceived(kCamera, 331));
        page.getRemoteConfigCmd(m_handle);
        QVERIFY(waitAnswers(311, 2));
        const RemoteConfigStore &store = RemoteConfigStore::instance();
        QCOMPARE(store.m_Server_ddnsc, std::string("dyn.example"));
        QCOMPARE(store.m_Password_ddnsc, std::string("secret-1"));
        // 1200 seconds are the 20 minutes chosen in the combo box, so the interval comes back
        // unchanged from its position in the list.
        QCOMPARE(store.m_FreshInterval_ddnsc, std::string("1200"));
        QCOMPARE(store.m_Enable_ddnsc, std::string("1"));
    }

    void platformAndPptpRoundTrip()
    {
        NW_PlatformJoin_Widget platform;
        QCOMPARE(edit(&platform, 0)->text(), QStringLiteral("192.168.0.1"));
        QCOMPARE(edit(&platform, 3)->text(), SystemConfigStore::instance().defaultPlatformPassword());
        m_host.refresh = [&platform](int) { platform.onRefreshUI(); };
        platform.getRemoteConfigCmd(m_handle);
        QVERIFY(waitAnswers(650, 1));
        QCOMPARE(edit(&platform, 0)->text(), QStringLiteral("127.0.0.2"));
        QCOMPARE(combo(&platform, 0)->currentIndex(), 0);
        QVERIFY(!edit(&platform, 0)->isEnabled());
        combo(&platform, 0)->setCurrentIndex(1);
        edit(&platform, 1)->setText(QStringLiteral("18081"));
        QNvrWebMessageBox::clearTestRecords();
        platform.onSaveBtnClicked();
        // Compared letter for letter, so the text here has to keep the page's own spelling.
        QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{QStringLiteral("Configuration successe")});
        QVERIFY(m_h->waitReceived(kCamera, 670));
        platform.getRemoteConfigCmd(m_handle);
        QVERIFY(waitAnswers(650, 2));
        QCOMPARE(RemoteConfigStore::instance().m_Port_pc_hc, std::string("18081"));
        QCOMPARE(RemoteConfigStore::instance().m_Enable_pc_hc, std::string("1"));

        NW_PPTP_Widget pptp;
        // From here on answers refresh only the second page; the first still exists but no longer
        // follows the store.
        m_host.refresh = [&pptp](int) { pptp.onRefreshUI(); };
        pptp.getRemoteConfigCmd(m_handle);
        QVERIFY(waitAnswers(314, 1));
        QCOMPARE(edit(&pptp, 3)->text(), QStringLiteral("1400"));
        edit(&pptp, 3)->setText(QStringLiteral("1300"));
        pptp.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));
        // The load above and this save make two, since both go out under code 314.
        QVERIFY(m_h->waitReceived(kCamera, 314, 2));
        pptp.getRemoteConfigCmd(m_handle);
        // (the set shares its code with the get: wait for the get's answer itself)
        QVERIFY(QTest::qWaitFor([] { return RemoteConfigStore::instance().m_MTU_pptpc == "1300"; }, harness::kWaitMs));
    }

private:
    std::unique_ptr<harness::Harness> m_h;
    PageHost m_host;
    int64_t m_handle = -1;
};

// Widgets need a QApplication, which this macro creates in a program built with Qt Widgets. The
// moc file has to be included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestE2eNetworkPages)
#include "tst_e2e_networkpages.moc"
