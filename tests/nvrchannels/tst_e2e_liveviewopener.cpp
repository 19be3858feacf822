// The live view opens the video-management dialog from the device tree's
// NVR menu and from a pane of an NVR channel, and hands it the NVR.
#include "channelfixture.h"

#include "cnvrconfig.h"
#include "nvrconfiglivehooks.h"
#include "nvrconfigpage.h"
#include "mainview.h"
#include "mainviewdevicelist.h"
#include "mainviewvideowidget.h"
#include "rendermode.h"

#include <QComboBox>
#include <QTimer>
#include <QTreeView>
#include "testnet.h"

using namespace channeltest;

class TestE2eLiveViewOpener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openers_data();
    void openers();
    void networkSetOpensTheNvrWindow();

private:
    Fixture m_f;
    std::unique_ptr<MainView> m_page;
};

void TestE2eLiveViewOpener::init()
{
    renderMode = RenderModeD3D9; // software panes
    QVERIFY(m_f.start());
    SystemConfigRecord zero;
    std::memset(&zero, 0, sizeof zero);
    QCOMPARE(cms_db_saveSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &zero), 0);
    QCOMPARE(loadSysConfig(m_f.dir.path()), 0);
    DeviceGroupRecord group{};
    qstrncpy(group.name, "Default", sizeof group.name);
    QCOMPARE(cms_db_saveDeviceGroup("admin", &group, 1), 0);
    m_f.core->registry()->addGroup(group);
    setFieldText(m_f.nvr->groupName, "Default");
    installNvrConfigInLiveView(); // as the main window does
    m_page = std::make_unique<MainView>();
    m_page->resize(1229, 640);
    m_page->show();
    m_page->deviceList()->addDeviceItem(m_f.nvr);
    m_f.router->dialog = m_page->videoWidget()->channelManager();
}

void TestE2eLiveViewOpener::cleanup()
{
    m_f.router->dialog = nullptr;
    m_page.reset();
    m_f.stop();
}

void TestE2eLiveViewOpener::openers_data()
{
    QTest::addColumn<bool>("fromPane");
    QTest::addColumn<bool>("escape"); // left with Escape rather than the close button
    QTest::newRow("device tree menu") << false << false;
    QTest::newRow("pane of a channel") << true << false;
    QTest::newRow("device tree menu, Escape") << false << true;
}

void TestE2eLiveViewOpener::openers()
{
    QFETCH(bool, fromPane);
    QFETCH(bool, escape);
    MainviewVideoWidget *grid = m_page->videoWidget();
    MainChannelManageWidget *dialog = grid->channelManager();
    int rows = -1;
    QString firstAddress;
    bool flagWhileOpen = false;
    // The dialog runs modally: look at it once the first channel list is
    // in, then close it as the operator would.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!dialog->isVisible() || !dialog->channelTable()->item(0, 1))
            return;
        watcher.stop();
        rows = dialog->channelTable()->rowCount();
        firstAddress = dialog->channelTable()->item(0, 1)->text();
        flagWhileOpen = grid->isDialogOpen();
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QMetaObject::invokeMethod(dialog, "onbtnCloseclicked");
    });
    watcher.start(20);
    QTimer::singleShot(kWaitMs, dialog, [dialog] { dialog->reject(); });
    if (fromPane) {
        grid->openChannelManager(m_f.channelRecord(3), true);
    } else {
        MainviewDeviceList *tree = m_page->deviceList();
        tree->treeView()->setCurrentIndex(tree->deviceItem(deviceKey(m_f.nvr))->index());
        tree->onMenuDevVideoManage();
    }
    // The dialog opens after the NVR's pause and runs until closed.
    QVERIFY(m_f.waitFor([&] { return rows >= 0 && !dialog->isVisible(); }));
    QCOMPARE(dialog->device(), m_f.nvr);
    QCOMPARE(rows, 8);
    QCOMPARE(firstAddress, testAddress(QStringLiteral("127.0.0.12")));
    QVERIFY(flagWhileOpen);
    // Every way out leaves the same state: no rows, and the panes' own
    // dialogs ("Remote Setting") open again.
    QVERIFY(!grid->isDialogOpen());
    QCOMPARE(dialog->channelTable()->rowCount(), 0);
    QVERIFY(!dialog->isPollingChannels());
    QCOMPARE(m_f.sent(3801).size(), 1);
    QVERIFY(!m_f.sent(3803).isEmpty());
}

void TestE2eLiveViewOpener::networkSetOpensTheNvrWindow()
{
    MainviewVideoWidget *grid = m_page->videoWidget();
    MainChannelManageWidget *dialog = grid->channelManager();
    auto *window = qobject_cast<CNVRConfig *>(grid->nvrConfig());
    QVERIFY(window);
    int tab = -1;
    int channels = -1;
    DRV_DEV_INFO *bound = nullptr;
    bool flagAfter = false;
    // Both windows run modally: the watcher presses NVR Network Set once
    // the manager shows, closes the NVR window once it shows, then the
    // manager.
    QTimer watcher;
    bool pressed = false;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (window->isVisible()) {
            tab = window->currentTab();
            // Its Channel tab loads the NVR's channels as from the tree.
            window->switchTab(NvrTabChannel);
            channels = window->page(NvrPageStream)->findChild<QComboBox *>(QStringLiteral("m_cbxIPChannel"))->count();
            bound = window->device();
            window->reject();
        } else if (dialog->isVisible() && !pressed) {
            pressed = true;
            QMetaObject::invokeMethod(dialog, "onNVRNetBtnClicked", Qt::QueuedConnection);
        } else if (dialog->isVisible() && bound) {
            watcher.stop();
            flagAfter = grid->isDialogOpen();
            QMetaObject::invokeMethod(dialog, "onbtnCloseclicked");
        }
    });
    watcher.start(20);
    QTimer::singleShot(kWaitMs, dialog, [dialog, window] {
        window->reject();
        dialog->reject();
    });
    grid->openChannelManager(m_f.nvr);
    QVERIFY(m_f.waitFor([&] { return bound && !dialog->isVisible(); }));
    QCOMPARE(bound, m_f.nvr);
    QCOMPARE(tab, 7);
    QCOMPARE(channels, 8);
    QVERIFY(m_f.waitSent(2561, 1));
    // The manager stays open under it with the flag still set.
    QVERIFY(flagAfter);
    QVERIFY(!grid->isDialogOpen());
}

QTEST_MAIN(TestE2eLiveViewOpener)
#include "tst_e2e_liveviewopener.moc"
