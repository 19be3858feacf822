// The device tree's groups and NVR channel list against the in-process
// device simulator: a whole group's previews open in the free panes and
// close again, and the NVR's own channel list names its channels.

#include "deviceregistry.h"
#include "devinfo.h"
#include "livefolder.h"
#include "livepane.h"
#include "mainview.h"
#include "mainviewdevicelist.h"
#include "mainviewvideowidget.h"
#include "pavolenevent.h"
#include "rendermode.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <devsim.h>
#include <dravik.h>
#include <tessaro.h>

#include <QMenu>
#include <QStandardItem>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;

// Stands in for the main window: log-ins and device answers.
class Router : public QObject
{
public:
    QList<int64_t> loggedIn;
    QList<QPair<int64_t, DeviceResponseMsg>> answers;

protected:
    void customEvent(QEvent *event) override
    {
        if (!PavolenEvent::isPavolenEvent(event))
            return;
        auto *e = static_cast<PavolenEvent *>(event);
        if (e->eventType() == PE_DeviceEvent) {
            auto msg = e->takePayload<DeviceEventMsg>();
            if (msg && msg->type == QX_EV_LOGGED_IN)
                loggedIn.append(msg->handle);
        } else if (e->eventType() == PE_DeviceResponse) {
            if (auto msg = e->takePayload<DeviceResponseMsg>())
                answers.append({msg->handle, *msg});
        }
    }
};

} // namespace

class TestE2eDeviceGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void groupPreviewsOpenAndClose();
    void nvrChannelListNamesChannels();

private:
    DRV_DEV_INFO *onlineDevice(const QString &id, int kind, bool login = true);
    MainviewDeviceList *tree() const { return m_page->deviceList(); }
    MainviewVideoWidget *grid() const { return m_page->videoWidget(); }
    bool trigger(const QString &text);

    QTemporaryDir m_dir;
    std::unique_ptr<devsim::Simulator> m_sim;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<MainView> m_page;
};

void TestE2eDeviceGroups::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(useLiveFolder(m_dir.path()));
    renderMode = RenderModeD3D9; // the software panes: no GL needed here
}

void TestE2eDeviceGroups::init()
{
    devsim::Scenario scenario;
    QString error;
    QVERIFY2(devsim::Scenario::fromFile(devsim::defaultScenarioPath(), &scenario, &error), qPrintable(error));
    scenario.ephemeralPorts = true;
    for (devsim::DeviceSpec &device : scenario.devices) {
        if (device.kind == devsim::DeviceKind::Nvr && device.channels.size() >= 3) {
            device.channels[1].protocol = QStringLiteral("ONVIF");
            device.channels[2].protocol = QStringLiteral("RTSP");
        }
    }
    m_sim = std::make_unique<devsim::Simulator>(scenario);
    QVERIFY2(m_sim->start(&error), qPrintable(error));

    m_owner = std::make_unique<QObject>();
    m_router = std::make_unique<Router>();
    SdkCore::setEventReceiver(m_router.get());
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(0), 0);
    m_core->registry()->setSession("admin", 0);
    g_sdkCore = m_core.get();
    DeviceGroupRecord group{};
    qstrncpy(group.name, "Default", sizeof group.name);
    QCOMPARE(cms_db_saveDeviceGroup("admin", &group, 1), 0);
    m_core->registry()->addGroup(group);
    m_page = std::make_unique<MainView>();
    m_page->resize(1229, 640);
    m_page->show();
    m_page->relayout();
}

void TestE2eDeviceGroups::cleanup()
{
    m_page.reset();
    g_sdkCore = nullptr;
    m_core->uninit();
    m_core.reset();
    SdkCore::setEventReceiver(nullptr);
    m_router.reset();
    m_owner.reset();
    m_sim.reset();
}

DRV_DEV_INFO *TestE2eDeviceGroups::onlineDevice(const QString &id, int kind, bool login)
{
    const devsim::Endpoint ep = m_sim->endpoint(id);
    auto *record = new DRV_DEV_INFO;
    record->reset();
    record->kind = kind;
    setFieldText(record->devId, ep.address.toLatin1());
    setFieldText(record->serialId, id.toLatin1());
    setFieldText(record->name, id.toLatin1());
    setFieldText(record->groupName, "Default");
    record->devicePort = ep.port;
    setFieldText(record->userName, "admin");
    setFieldText(record->password, "724063");
    if (m_core->registry()->addDevice(deviceKey(record), record) != 0) {
        delete record;
        return nullptr;
    }
    tree()->addDeviceItem(record);
    if (!login)
        return record;
    if (m_core->login(record) != 0 || record->loginHandle <= 0)
        return nullptr;
    QElapsedTimer timer;
    timer.start();
    while (!m_router->loggedIn.contains(record->loginHandle)) {
        if (timer.elapsed() > kWaitMs)
            return nullptr;
        QTest::qWait(10);
    }
    record->online = 1;
    return record;
}

bool TestE2eDeviceGroups::trigger(const QString &text)
{
    for (QAction *action : tree()->groupMenu()->actions()) {
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void TestE2eDeviceGroups::groupPreviewsOpenAndClose()
{
    DRV_DEV_INFO *a = onlineDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    DRV_DEV_INFO *b = onlineDevice(QStringLiteral("cam-2"), DeviceKindIpc);
    DRV_DEV_INFO *off = onlineDevice(QStringLiteral("cam-4"), DeviceKindIpc, false);
    QVERIFY(a && b && off);
    QStandardItem *group = tree()->groupItem(QStringLiteral("Default"));
    tree()->treeView()->setCurrentIndex(group->index());

    QVERIFY(trigger(QStringLiteral("Open all video preview")));
    QList<DRV_DEV_INFO *> shown;
    for (int i = 0; i < grid()->getPaneCount(); ++i) {
        if (grid()->pane(i)->isPlaying())
            shown << grid()->pane(i)->device();
    }
    QCOMPARE(shown.size(), 2); // the offline camera is left out
    QVERIFY(shown.contains(a) && shown.contains(b));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->streamRequests(QStringLiteral("cam-1")).size() == 1
                                 && m_sim->streamRequests(QStringLiteral("cam-2")).size() == 1,
                             kWaitMs);
    DeviceGroupRecord row{};
    QVERIFY(m_core->registry()->findGroup("Default", &row));
    QCOMPARE(row.playAll, 1);

    QVERIFY(trigger(QStringLiteral("Close all video preview")));
    for (int i = 0; i < grid()->getPaneCount(); ++i)
        QVERIFY(!grid()->pane(i)->isPlaying());
    QVERIFY(!a->streams[kSubStream].previewing && !b->streams[kSubStream].previewing);
    QVERIFY(m_core->registry()->findGroup("Default", &row));
    QCOMPARE(row.playAll, 0);
}

void TestE2eDeviceGroups::nvrChannelListNamesChannels()
{
    DRV_DEV_INFO *nvr = onlineDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(nvr);
    nvr->channelCount = 8;
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    tree()->addNvrChannelItems(nvr);
    DRV_DEV_INFO *channel[4] = {};
    for (int n = 1; n <= 3; ++n) {
        m_core->registry()->findDevice(channelKey(nvr, n), &channel[n]);
        QVERIFY(channel[n]);
        setFieldText(channel[n]->name, "stale");
    }
    NvrChannelNameRecord stored{};
    qstrncpy(stored.owner, "admin", sizeof stored.owner);
    qstrncpy(stored.serialId, nvr->serialId, sizeof stored.serialId);
    stored.channel = 3;
    qstrncpy(stored.name, "Car park", sizeof stored.name);
    QCOMPARE(cms_db_saveNVRChannelName(&stored), 0);

    QCOMPARE(QX_Loc_GetDVRConfig(nvr->loginHandle, 3803, 0, nullptr, 0, nullptr, -1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_router->answers.isEmpty(), kWaitMs);
    const DeviceResponseMsg answer = m_router->answers.first().second;
    QCOMPARE(answer.command(), 3803);
    QCOMPARE(tree()->updateNvrChannelsFromList(m_router->answers.first().first, answer.text.constData()), 0);

    QCOMPARE(channel[1]->protocol, 0);
    QCOMPARE(channel[2]->protocol, 1);
    QCOMPARE(channel[3]->protocol, 2);
    QCOMPARE(fieldText(channel[1]->name), QByteArray("CH_01"));
    QCOMPARE(fieldText(channel[3]->name), QByteArray("Car park"));
    QCOMPARE(tree()->deviceItem(channelKey(nvr, 3))->text(), QStringLiteral("Car park"));
}

QTEST_MAIN(TestE2eDeviceGroups)
#include "tst_e2e_devicegroups.moc"
