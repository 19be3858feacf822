// The main window's share of patrol: the console starts it, saving the
// patrol interval on the local settings page restarts a running patrol with
// the new interval, and handing the live streams to remote playback or the
// device page's one-click add stops it.
#include "csysbasicconfig.h"
#include "csystemconfig.h"
#include "liveclock.h"
#include "loginfixture.h"
#include "mainview.h"
#include "mainviewconsoleform.h"
#include "mainviewvideowidget.h"
#include "mainwindow.h"
#include "pavolenevent.h"
#include "testnet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace loginfixture;

class TestMainWindowPatrol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { releaseSdkCore(); }
    void settingsRestartAndPlaybackStops();
    void oneClickAddStopsPatrol();

private:
    QTemporaryDir m_dir;
};

void TestMainWindowPatrol::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useFolder(m_dir);
}

void TestMainWindowPatrol::settingsRestartAndPlaybackStops()
{
    ManualLiveClock clock;
    MainWindow window;
    window.init(0);
    auto *view = qobject_cast<MainView *>(window.page(0));
    QVERIFY(view && window.systemConfig());
    MainviewVideoWidget *grid = view->videoWidget();
    CSysBasicConfig *settings = window.systemConfig()->basicPage();

    settings->patrolEdit()->setText(QStringLiteral("4"));
    settings->saveButton()->click();
    QVERIFY(!grid->isPatrolRunning()); // saving starts no patrol

    view->consoleForm()->on_m_btnPatrol_clicked();
    QVERIFY(grid->isPatrolRunning());
    QCOMPARE(grid->patrolIntervalMs(), 4000);
    QVERIFY(window.liveView().isPatrolRunning());

    settings->patrolEdit()->setText(QStringLiteral("7"));
    settings->saveButton()->click();
    QVERIFY(grid->isPatrolRunning());
    QCOMPARE(grid->patrolIntervalMs(), 7000);

    window.releaseLiveViewForReplay();
    QVERIFY(!grid->isPatrolRunning());
    QVERIFY(!view->consoleForm()->patrolOn);
    QCOMPARE(grid->patrolIntervalMs(), 0);
}

void TestMainWindowPatrol::oneClickAddStopsPatrol()
{
    ManualLiveClock clock;
    MainWindow window;
    window.init(0);
    auto *view = qobject_cast<MainView *>(window.page(0));
    QVERIFY(view);
    MainviewVideoWidget *grid = view->videoWidget();
    view->consoleForm()->on_m_btnPatrol_clicked();
    QVERIFY(grid->isPatrolRunning());

    // A computer on a network, so that the repair's search runs.
    MainWindow::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) {
        list = {{testAddress(QStringLiteral("127.0.70.1")), QStringLiteral("255.255.255.0"),
                 testAddress(QStringLiteral("127.0.70.254")), QStringLiteral("test0")}};
    });
    int countDowns = 0;
    MainWindow::setCountDownRunner([&countDowns](QWidget *) {
        ++countDowns;
        return 0; // closed: the repair imports nothing
    });
    PavolenEvent repair(PE_LanAddressRepair, nullptr);
    QCoreApplication::sendEvent(&window, &repair);
    MainWindow::setCountDownRunner({});
    MainWindow::setLocalNetProvider({});
    QCOMPARE(countDowns, 1);
    QVERIFY(!grid->isPatrolRunning());
    QVERIFY(!view->consoleForm()->patrolOn);
}

QTEST_MAIN(TestMainWindowPatrol)
#include "tst_gui_mainwindowpatrol.moc"
