// "One-Click Add" through the main window: devsim cameras of another
// loopback subnet are found behind the count-down, moved onto free
// addresses of the computer's subnet by the repair dialog, added, stored,
// logged in and listed on the device page.
#include "addclientdevdlg.h"
#include "cdevicemanagement.h"
#include "devicemanagewidget.h"
#include "lansim.h"
#include "mainwindow.h"
#include "qnvrwebmessagebox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

using namespace devicepage;

namespace {

const char kPassword[] = "lan-secret";
const NetAdapterInfo kLocal{testAddress("127.0.75.1"), "255.255.255.0", QString(), "test0"};

devsim::Scenario scenario()
{
    devsim::Scenario s = camerasScenario(3, 76);
    // The import logs devices in on the kind's own port.
    s.ephemeralPorts = false;
    s.discovery.address = testAddress(QStringLiteral("127.0.76.1"));
    for (devsim::DeviceSpec &d : s.devices)
        for (devsim::Account &a : d.accounts)
            if (a.user == QLatin1String("admin"))
                a.password = QString::fromLatin1(kPassword);
    return s;
}

} // namespace

class TestE2eOneClick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readdressesAndAddsDevicesOfAnotherSubnet();
    void manualAddLogsTheDeviceIn();

private:
    std::unique_ptr<Session> m_session;
    std::unique_ptr<LanSim> m_lan;
    std::unique_ptr<MainWindow> m_window;
};

void TestE2eOneClick::init()
{
    m_session = std::make_unique<Session>(
        QVariantMap{{QStringLiteral("Settings/defaultDevicePassword"), QString::fromLatin1(kPassword)}});
    m_lan = std::make_unique<LanSim>();
    QString error;
    QVERIFY2(m_lan->start(scenario(), &error), qPrintable(error));
    auto locals = [](std::vector<NetAdapterInfo> &list) { list = {kLocal}; };
    DeviceSeams::setLocalNetProvider(locals);
    MainWindow::setLocalNetProvider(locals);
    DeviceSeams::setEventTarget(nullptr); // events go to the main window
    loginType = 0;
    std::strcpy(loggedInUser, "admin");
    m_window = std::make_unique<MainWindow>();
    m_window->init(0);
    MainWindow::setCountDownRunner([](QWidget *) { return 0; });
    m_window->loginLanDevices();
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eOneClick::cleanup()
{
    m_window.reset();
    MainWindow::setLocalNetProvider({});
    MainWindow::setCountDownRunner({});
    QNvrWebMessageBox::clearTestResponder();
    m_lan.reset();
    m_session.reset();
}

void TestE2eOneClick::readdressesAndAddsDevicesOfAnotherSubnet()
{
    MainWindow::setCountDownRunner([](QWidget *) {
        if (!QTest::qWaitFor([] { return QX_GetSearchDeviceCount() >= 3; }, kWait))
            qWarning("the search heard fewer than 3 devices");
        return 1;
    });
    auto *page = qobject_cast<CDeviceManagement *>(m_window->page(1));
    QVERIFY(page);
    page->widget()->m_OneClickAddBtn->click();

    // Every camera was asked to move, highest free address first.
    QTRY_COMPARE_WITH_TIMEOUT(m_lan->sim->modifyRequests().size(), 3, kWait);
    QStringList moved;
    for (const devsim::ModifyRequest &r : m_lan->sim->modifyRequests()) {
        QCOMPARE(r.result, 0);
        QCOMPARE(r.gateway, testAddress(QStringLiteral("127.0.75.1")));
        moved << r.ip;
    }
    QCOMPARE(moved, (QStringList{testAddress("127.0.75.254"), testAddress("127.0.75.253"), testAddress("127.0.75.252")}));

    // Added at their new addresses, stored and logged in there.
    QTRY_COMPARE_WITH_TIMEOUT(m_session->registry()->deviceCount(), 3, kWait);
    for (const QString &address : qAsConst(moved)) {
        DRV_DEV_INFO *r = nullptr;
        m_session->registry()->findDevice(address, &r);
        QVERIFY2(r, qPrintable(address));
        QVERIFY(r->dbId > 0);
        QCOMPARE(QByteArray(r->netInfoGateway()), testAddress(QByteArray("127.0.75.1")));
        QTRY_COMPARE_WITH_TIMEOUT(r->online, 1, kWait);
    }
    QStringList listed = column(page->widget()->addedModel(), 1);
    listed.sort();
    QCOMPARE(listed, (QStringList{testAddress("127.0.75.252"), testAddress("127.0.75.253"), testAddress("127.0.75.254")}));
}

void TestE2eOneClick::manualAddLogsTheDeviceIn()
{
    auto *page = qobject_cast<CDeviceManagement *>(m_window->page(1));
    QVERIFY(page);
    AddClientDevDlg dialog(page->widget());
    dialog.m_DevNamelineEdit->setText(QStringLiteral("Gate"));
    dialog.m_IPlineEdit->setText(testAddress(QStringLiteral("127.0.76.11")));
    dialog.m_PassWdlineEdit->setText(QString::fromLatin1(kPassword));
    dialog.m_OKBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(column(page->widget()->addedModel(), 1), QStringList{testAddress("127.0.76.11")});
    // The main window takes the device in and logs it in.
    DRV_DEV_INFO *r = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((m_session->registry()->findDevice(testAddress(QStringLiteral("127.0.76.11")), &r), r), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(r->online, 1, kWait);
    QVERIFY(r->dbId > 0);
    // Its own id replaces the "DV_" one, in the record and on the page.
    const QString serial = m_lan->sim->scenario().devices[0].serial;
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromLatin1(r->serialId), serial, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(page->widget()->addedModel()->item(0, 2)->text(), serial, kWait);
}

QTEST_MAIN(TestE2eOneClick)
#include "tst_e2e_oneclick.moc"
