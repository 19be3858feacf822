// The device tree's groups and NVR channel list against the in-process
// device simulator: a whole group's previews open in the free panes and
// close again, and the NVR's own channel list names its channels.

#include "livefolder.h"
#include "livepane.h"
#include "livesession.h"
#include "rendermode.h"

#include <QMenu>
#include <QStandardItem>
#include <QTreeView>

using namespace livetest;

namespace {

// Stands in for the main window: the device answers.
class Router : public SessionReceiver
{
public:
    // Each answer is kept with the handle it came from, in order of arrival; the channel list test
    // reads the first one.
    QList<QPair<int64_t, DeviceResponseMsg>> answers;

protected:
    void handle(PavolenEvent *event) override
    {
        if (event->eventType() != PE_DeviceResponse)
            return;
        // The base class leaves the payload untaken, so it is taken here; the message is copied
        // into the list and stays readable once the event is gone.
        if (auto msg = event->takePayload<DeviceResponseMsg>())
            answers.append({msg->handle, *msg});
    }
};

} // namespace

// QObject has to come first among the bases for moc. init() and cleanup() run around each test, so
// each gets its own simulator, SDK core and page, while the folder made in initTestCase() serves
// them all.
class TestE2eDeviceGroups : public QObject, private LiveSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void groupPreviewsOpenAndClose();
    void nvrChannelListNamesChannels();

private:
    bool trigger(const QString &text);

    QTemporaryDir m_dir;
    // Receives the core's events, so it has to outlive the session: cleanup() frees it only after
    // stopSession().
    std::unique_ptr<Router> m_router;
};

void TestE2eDeviceGroups::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(useLiveFolder(m_dir.path()));
    renderMode = RenderModeD3D9; // the software panes: no GL needed here
}

void TestE2eDeviceGroups::init()
{
    m_router = std::make_unique<Router>();
    // The size check covers indexes 1 and 2, which are channels 2 and 3. Channel 1 keeps its
    // protocol, so the three channels can be told apart later as 0, 1 and 2.
    QVERIFY(startSession(m_router.get(), [](devsim::Scenario &scenario) {
        for (devsim::DeviceSpec &device : scenario.devices) {
            if (device.kind == devsim::DeviceKind::Nvr && device.channels.size() >= 3) {
                device.channels[1].protocol = QStringLiteral("ONVIF");
                device.channels[2].protocol = QStringLiteral("RTSP");
            }
        }
    }));
    QVERIFY(addDefaultGroup());
    QVERIFY(makePage());
}

void TestE2eDeviceGroups::cleanup()
{
    stopSession();
    m_router.reset();
}

// Looks the action up by its exact menu text. A renamed or absent entry gives false, which fails
// the caller's QVERIFY.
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
    DRV_DEV_INFO *a = treeDevice(QStringLiteral("cam-1"), DeviceKindIpc);
    DRV_DEV_INFO *b = treeDevice(QStringLiteral("cam-2"), DeviceKindIpc);
    DRV_DEV_INFO *off = treeDevice(QStringLiteral("cam-4"), DeviceKindIpc, false);
    QVERIFY(a && b && off);
    QStandardItem *group = tree()->groupItem(QStringLiteral("Default"));
    // trigger() names no group, so the group is made the tree's current item first.
    tree()->treeView()->setCurrentIndex(group->index());

    QVERIFY(trigger(QStringLiteral("Open all video preview")));
    QList<DRV_DEV_INFO *> shown;
    for (int i = 0; i < grid()->getPaneCount(); ++i) {
        if (grid()->pane(i)->isPlaying())
            shown << grid()->pane(i)->device();
    }
    QCOMPARE(shown.size(), 2); // the offline camera is left out
    QVERIFY(shown.contains(a) && shown.contains(b));
    // The panes count as playing at once, but the requests reach the simulator over a connection
    // and have to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->streamRequests(QStringLiteral("cam-1")).size() == 1
                                 && m_sim->streamRequests(QStringLiteral("cam-2")).size() == 1,
                             kWaitMs);
    // The group's registry row has to follow the commands: playAll is 1 after opening and 0 after
    // closing.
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
    DRV_DEV_INFO *nvr = treeDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(nvr);
    nvr->channelCount = 8;
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    tree()->addNvrChannelItems(nvr);
    // Indexed by channel number, so slot 0 stays unused.
    DRV_DEV_INFO *channel[4] = {};
    for (int n = 1; n <= 3; ++n) {
        m_core->registry()->findDevice(channelKey(nvr, n), &channel[n]);
        QVERIFY(channel[n]);
        // A placeholder that shows whether the list was applied: channel 1 must change from it to
        // "CH_01".
        setFieldText(channel[n]->name, "stale");
    }
    // Only channel 3 gets a name in the database, under the user that startSession() set. That
    // name must win when the list is applied.
    NvrChannelNameRecord stored{};
    qstrncpy(stored.owner, "admin", sizeof stored.owner);
    qstrncpy(stored.serialId, nvr->serialId, sizeof stored.serialId);
    stored.channel = 3;
    qstrncpy(stored.name, "Car park", sizeof stored.name);
    QCOMPARE(cms_db_saveNVRChannelName(&stored), 0);

    // A result of 0 only means that the request went out; the list itself arrives later as an
    // event at the router.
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
