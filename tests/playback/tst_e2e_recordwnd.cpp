// The remote playback page against devsim in-process: devices logged in by
// the SDK core, picked in the window's tree, their day found, replayed into
// the panes and steered with the window's own buttons.

#include "devicetree.h"
#include "dravikimpl.h"
#include "global.h"
#include "layerdevsim.h"
#include "gltestsupport.h"
#include "mycalendar.h"
#include "playbackpages.h"
#include "playerdevice.h"
#include "recordwnd.h"
#include "timeline.h"
#include "videownd.h"
#include "videowidget.h"
#include "videowidget_d3d.h"

#include "rendermode.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"

#include <devsim.h>
#include <tessaro.h>

#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QtTest>

#include "testshard.h"

#include <cstring>

namespace {

// One day for the whole run: a run across midnight keeps asking for the same day.
const QDate kToday = QDate::currentDate();

constexpr int kWaitMs = 20000;

// A day with one recording of 30 minutes from each of the given hours.
QByteArray recordingsAt(std::initializer_list<int> hours)
{
    QByteArray map(1440, 'C');
    for (int hour : hours)
        map.replace(hour * 60, 30, QByteArray(30, 'A'));
    return map;
}

// A day with two recordings: 08:00-08:30 and 10:00-10:30.
QByteArray twoRecordings()
{
    return recordingsAt({8, 10});
}

int64_t at(int hour, int minute)
{
    return QDateTime(kToday, QTime(hour, minute)).toMSecsSinceEpoch();
}

} // namespace

class TestE2eRecordWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cameraDayReplaysAndControls();
    void refusalsShown_data();
    void refusalsShown();
    void offlineChannelSaysWhy();
    void nvrDiskCheck_data();
    void nvrDiskCheck();
    void stopAllLeavesWindowEmpty();
    void panesFollowClicks();
    void replayRunsOverGapsToDayEnd();
    void stalledPaneRestarts();
    void stalledPaneRestartsAfterPause_data();
    void stalledPaneRestartsAfterPause();
    void fullScreenTakesPlayingPanes();
    void direct3dPanes();
    void calendarDayClickSearchesThatDay();
    void dualLensPanesShowTheirLens();
    void platformDevicesReplay_data();
    void platformDevicesReplay();
    void platformNvrChannelsMoveTogether();
    void platformDataPlanStopsReplay();

private:
    PlayerDevicePtr addAndLogin(const QString &id, int kind);
    // Logs the SDK in to devsim's platform account, as the log-in dialog
    // does, and lists one of its devices with the layer.
    PlayerDevicePtr addPlatformDevice(const QString &cloudId, int kind, int channels);
    void click(const PlayerDevicePtr &dev);
    QPushButton *button(const char *name) const;
    bool noticeShown(const QString &text) const;
    // The records on the time line, for a wait that gave up.
    QString timeLineText() const
    {
        QStringList starts;
        for (const ArchiveRecordPtr &record : m_wnd->timeLine()->records())
            starts << QDateTime::fromMSecsSinceEpoch(record->startTime()).toString(QStringLiteral("HH:mm:ss"));
        return QStringLiteral("%1 record(s) %2, pane %3 selected")
            .arg(starts.size())
            .arg(starts.join(QLatin1Char(',')))
            .arg(m_wnd->selectedPane());
    }
    template <class Pred>
    bool waitFor(Pred pred)
    {
        return waitUntil(pred, kWaitMs);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<devsim::Simulator> m_sim;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SdkCore> m_core;
    CDeviceVideoPlayback *m_page = nullptr;
    RecordWnd *m_wnd = nullptr;
};

void TestE2eRecordWnd::initTestCase()
{
    QString error;
    m_sim = startLayerSimulator(m_dir.path(), &error);
    QVERIFY2(m_sim, qPrintable(error));
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestE2eRecordWnd::cleanupTestCase()
{
    QNvrWebMessageBox::clearTestResponder();
    SdkCore::setPlayerLayerHooks(PlayerLayerHooks());
    m_sim.reset();
}

void TestE2eRecordWnd::init()
{
    Global::instance()->resetForTest();
    QNvrWebMessageBox::clearTestRecords();
    m_owner = std::make_unique<QObject>();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(0), 0);
    m_page = new CDeviceVideoPlayback;
    m_page->resize(1280, 800);
    m_page->show();
    m_wnd = m_page->replayWindow();
    QVERIFY(m_wnd);
}

void TestE2eRecordWnd::cleanup()
{
    if (Global::instance()->loginType == 1) {
        QX_SetRealDataCallBack(&SdkCore::platformRealDataCallBack);
        QX_Logout();
        Global::instance()->loginType = 0;
        RecordWnd::setLiveViewRelease(nullptr);
    }
    m_page->closeReplayWindow();
    delete m_page;
    m_page = nullptr;
    m_core->uninit();
    m_core.reset();
    m_owner.reset();
    QCoreApplication::sendPostedEvents();
    Global::instance()->resetForTest();
    renderMode = RenderModeOpenGL;
    PlayerDevice::setRenderChoice(0);
}

PlayerDevicePtr TestE2eRecordWnd::addAndLogin(const QString &id, int kind)
{
    return addOnlineLayerDevice(*m_sim, *m_core, id, kind);
}

PlayerDevicePtr TestE2eRecordWnd::addPlatformDevice(const QString &cloudId, int kind, int channels)
{
    m_core->uninit();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    if (m_core->init(1) != 0)
        return {};
    const devsim::Endpoint platform = m_sim->platformEndpoint();
    if (QX_Login("demo@pavolen.test", "cloud-demo", platform.address.toLatin1().constData(), platform.port,
                 "Pavolen_test", "", "")
        != 0)
        return {};
    Global::instance()->loginType = 1;
    // The main window gives the platform streams to playback on a tree click.
    RecordWnd::setLiveViewRelease([] { QX_SetRealDataCallBack(&DravikImpl::RealData_CB_Cloud); });
    auto *record = new DRV_DEV_INFO;
    record->reset();
    record->kind = kind;
    setFieldText(record->devId, cloudId.toLatin1());
    setFieldText(record->serialId, cloudId.toLatin1());
    setFieldText(record->name, "cloud");
    record->online = 1;
    record->isBinder = 1;
    record->channelCount = channels;
    if (m_core->registry()->addDevice(cloudId, record) != 0) {
        delete record;
        return {};
    }
    Global::instance()->addDevice(record);
    const PlayerDevicePtr d = Global::instance()->findDevice(cloudId);
    if (d && channels > 0) {
        // The platform's device list says which channels are online.
        std::memset(d->channelStates, 0, sizeof d->channelStates);
        std::memset(d->channelStates, '1', size_t(channels));
        d->updateChannelStates();
    }
    return d;
}

void TestE2eRecordWnd::click(const PlayerDevicePtr &dev)
{
    DeviceTree *tree = m_wnd->deviceTree();
    QVERIFY(waitFor([&] { return tree->itemById(dev->serialId) != nullptr; }));
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(tree->model());
    QVERIFY(proxy);
    const QModelIndex index = proxy->mapFromSource(tree->itemById(dev->serialId)->index());
    QVERIFY(index.isValid());
    emit tree->clicked(index);
}

QPushButton *TestE2eRecordWnd::button(const char *name) const
{
    return m_wnd->findChild<QPushButton *>(QLatin1String(name));
}

bool TestE2eRecordWnd::noticeShown(const QString &text) const
{
    return QNvrWebMessageBox::testNotices().contains(text);
}

void TestE2eRecordWnd::cameraDayReplaysAndControls()
{
    const QDate today = kToday;
    m_sim->setRecordingDay("cam-1", 0, -1, today, twoRecordings());
    const int earlier = m_sim->replayControls("cam-1").size(); // the simulator outlives each test
    const PlayerDevicePtr cam = addAndLogin("cam-1", DeviceKindIpc);
    QVERIFY(cam);
    click(cam);
    QCOMPARE(m_wnd->selectedDevice(), cam);
    QCOMPARE(m_wnd->paneDevice(0), cam);

    // The day fills the time line, the month is marked on the calendar.
    QVERIFY(waitFor([&] { return m_wnd->timeLine()->records().size() == 2; }));
    QCOMPARE(m_wnd->timeLine()->dayStart(), at(0, 0));
    QVERIFY(waitFor([&] { return m_wnd->calendar()->isMarked(today); }));
    QCOMPARE(m_wnd->calendar()->month(), today.toString("yyyyMM"));

    // The replay starts at the first recording; decoded frames reach the pane.
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(8, 0); }));
    QVERIFY(cam->replayPositionMs() < at(8, 30));
    QCOMPARE(cam->playState, 0);
    QCOMPARE(cam->openglRender.load(), RecordWnd::cellRender(m_wnd->paneCell(0)));
    QVERIFY(waitFor([&] { return button("btn_play")->isChecked(); }));
    QVERIFY(button("btn_stop")->isEnabled());
    // The search took the hidden lists' choice: the device's own recordings,
    // audio and video, all streams. Its records are no local files, so the
    // pane's menu offers no folder to browse.
    QCOMPARE(cam->recordSource, 1);
    QCOMPARE(cam->mediaTypeIndex, 0);
    QCOMPARE(cam->queryStreamIndex, 0);
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            for (QAction *a : popup->actions())
                entries << a->text();
            popup->close();
        }
    });
    emit m_wnd->paneCell(0)->customContextMenuRequested(QPoint(10, 10));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.last(), QStringLiteral("Capture"));

    // Pause and resume: the device gets 2 then 1.
    button("btn_play")->click();
    QCOMPARE(cam->playState, 1);
    QVERIFY(!button("btn_fast")->isEnabled());
    button("btn_play")->click();
    QCOMPARE(cam->playState, 0);
    QVERIFY(button("btn_play")->isChecked());
    // The window has followed the resumed replay once (a pause clears that).
    QVERIFY(waitFor([&] { return bool(cam->uiSynced); }));

    // Fast: 2x with key frames of the setting below 4x; frame step.
    button("btn_fast")->click();
    QCOMPARE(cam->speed.load(), 2);
    button("btn_fast")->click();
    QCOMPARE(cam->speed.load(), 4);
    QCOMPARE(cam->frameMode, 1);
    button("btn_frame_skip")->click();
    QCOMPARE(cam->speed.load(), 0);
    QVERIFY(!button("btn_play")->isChecked());
    QVERIFY(waitFor([&] { return m_sim->replayControls("cam-1").size() >= earlier + 5; }));
    {
        const auto controls = m_sim->replayControls("cam-1").mid(earlier);
        const int expected[][2] = {{2, 0}, {1, 0}, {4, 2}, {4, 4}, {7, 0}};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(controls[i].command, expected[i][0]);
            QCOMPARE(controls[i].value, expected[i][1]);
        }
    }
    button("btn_play")->click(); // back to normal play
    QCOMPARE(cam->playState, 0);

    // Seek from the time line into the second recording.
    m_wnd->timeLine()->selectRecordAt(at(10, 5));
    QVERIFY(waitFor([&] { return m_sim->replayControls("cam-1").last().command == 6; }));
    QCOMPARE(m_sim->replayControls("cam-1").last().position,
             QDateTime::fromMSecsSinceEpoch(at(10, 5)).toString("yyyyMMddHHmmss").toLongLong());
    QCOMPARE(cam->currentIndex(), 1);
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(10, 4); }));

    // Stop frees the pane; play restarts the current recording from its start.
    button("btn_stop")->click();
    QCOMPARE(cam->playState, 7);
    QVERIFY(!m_wnd->paneDevice(0));
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-1") == 0; }));
    button("btn_play")->click();
    QCOMPARE(cam->playState, 0);
    QCOMPARE(m_wnd->paneDevice(0), cam);
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-1") == 1; }));
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(10, 0); }));
}

void TestE2eRecordWnd::refusalsShown_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("refusal"); // account, limit or (gone) recordings
    QTest::addColumn<QString>("text");
    QTest::newRow("-12 no right") << "cam-2" << "account"
                                  << "No remote permissions, the logged in user does not have corresponding "
                                     "remote permissions";
    QTest::newRow("-14 camera") << "cam-2" << "limit" << "The maximum number of connections has been reached";
    QTest::newRow("-15 no video") << "cam-4" << "recordings"
                                  << "Failed to get playback data, locate and play a video at a certain time on "
                                     "a certain day, no video at that time and no video at subsequent times.";
}

void TestE2eRecordWnd::refusalsShown()
{
    QFETCH(QString, device);
    QFETCH(QString, refusal);
    QFETCH(QString, text);
    const QDate today = kToday;
    m_sim->setRecordingDay(device, 0, -1, today, twoRecordings());
    const PlayerDevicePtr cam = addAndLogin(device, DeviceKindIpc);
    QVERIFY(cam);
    m_sim->setRecordsRefused(device, "admin", refusal == "account");
    if (refusal == "limit")
        m_sim->setReplayLimit(device, 0, -14);
    click(cam);
    if (refusal == "recordings") {
        // The recordings are gone from the device by the time play is pressed.
        QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(8, 0); }));
        button("btn_stop")->click();
        m_sim->setRecordingDay(device, 0, -1, today, QByteArray(1440, 'C'));
        button("btn_play")->click();
    }
    QVERIFY(waitFor([&] { return noticeShown(text); }));
    QCOMPARE(cam->playState, 7);
    QVERIFY(!m_wnd->paneDevice(0));
    QVERIFY(!button("btn_play")->isChecked());
    // The device stays selected with its day on the time line.
    QCOMPARE(m_wnd->selectedDevice(), cam);
    m_sim->setRecordsRefused(device, "admin", false);
    m_sim->setReplayLimit(device, -1);
}

// A click on an offline channel tells why nothing plays.
void TestE2eRecordWnd::offlineChannelSaysWhy()
{
    const PlayerDevicePtr nvr = addPlatformDevice(QStringLiteral("100200300015"), DeviceKindPlatformNvr, 2);
    QVERIFY(nvr);
    const PlayerDevicePtr channel = nvr->channel(1);
    QVERIFY(channel);
    channel->online = 0;
    click(channel);
    QVERIFY(waitFor([&] { return noticeShown(QStringLiteral("The device is offline")); }));
    QVERIFY(!m_wnd->paneDevice(0));
    QVERIFY(!m_wnd->selectedDevice());
}

void TestE2eRecordWnd::nvrDiskCheck_data()
{
    QTest::addColumn<int>("disks");
    QTest::newRow("no disk") << 0;
    QTest::newRow("12 disks read as 1") << 12;
}

void TestE2eRecordWnd::nvrDiskCheck()
{
    QFETCH(int, disks);
    m_sim->setDiskCount("nvr-1", disks);
    m_sim->setRecordingDay("nvr-1", 2, -1, kToday, twoRecordings());
    const PlayerDevicePtr nvr = addAndLogin("nvr-1", DeviceKindNvr);
    QVERIFY(nvr);
    QVERIFY(waitFor([&] { return nvr->channels().size() == 8; }));
    const PlayerDevicePtr channel = nvr->channel(1);
    QVERIFY(waitFor([&] { return bool(channel->online); }));
    click(channel);
    QCOMPARE(m_wnd->selectedDevice(), channel);
    if (disks == 0) {
        QVERIFY(waitFor([&] { return noticeShown("The device is not connected to a hard disk"); }));
        QCOMPARE(m_wnd->pendingDiskChecks(), QStringList{channel->serialId});
        QVERIFY(m_wnd->timeLine()->records().isEmpty());
    } else {
        QVERIFY(waitFor([&] { return m_wnd->timeLine()->records().size() == 2; }));
        QVERIFY(m_wnd->pendingDiskChecks().isEmpty());
        QVERIFY(waitFor([&] { return channel->replayPositionMs() >= at(8, 0); }));
        QCOMPARE(m_wnd->paneDevice(0), channel);
    }
    m_sim->setDiskCount("nvr-1", 1);
}

void TestE2eRecordWnd::stopAllLeavesWindowEmpty()
{
    const PlayerDevicePtr cam = addAndLogin("cam-1", DeviceKindIpc);
    QVERIFY(cam);
    m_sim->setRecordingDay("cam-1", 0, -1, kToday, twoRecordings());
    click(cam);
    QVERIFY(waitFor([&] { return cam->replayPositionMs() > 0; }));
    m_page->stopAllReplay();
    QCOMPARE(m_wnd->selectedPane(), 0);
    QVERIFY(!m_wnd->selectedDevice());
    QVERIFY(m_wnd->selectedId().isEmpty());
    QVERIFY(m_wnd->timeLine()->records().isEmpty());
    QVERIFY(!m_wnd->paneDevice(0));
    QCOMPARE(cam->playState, 7);
    QVERIFY(m_wnd->calendar()->month().isEmpty());
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-1") == 0; }));
}

void TestE2eRecordWnd::panesFollowClicks()
{
    QList<PlayerDevicePtr> cams;
    for (const char *id : {"cam-1", "cam-2", "cam-4"}) {
        m_sim->setRecordingDay(id, 0, -1, kToday, twoRecordings());
        const PlayerDevicePtr cam = addAndLogin(id, DeviceKindIpc);
        QVERIFY2(cam, id);
        cams << cam;
    }
    // The fourth is a channel of the NVR.
    m_sim->setRecordingDay("nvr-1", 1, -1, kToday, twoRecordings());
    const PlayerDevicePtr nvr = addAndLogin("nvr-1", DeviceKindNvr);
    QVERIFY(nvr);
    QVERIFY(waitFor([&] { return nvr->channel(0) && nvr->channel(0)->online; }));
    cams << nvr->channel(0);
    // Three devices take panes 0, 1 and 2, each replaying its day.
    for (int i = 0; i < 3; ++i) {
        click(cams[i]);
        QCOMPARE(m_wnd->selectedPane(), i);
        QVERIFY(waitFor([&] { return cams[i]->replayPositionMs() > 0; }));
    }
    // A click on pane 0 selects its device, its day and its calendar month.
    m_wnd->selectPane(0);
    QCOMPARE(m_wnd->selectedDevice(), cams[0]);
    QCOMPARE(m_wnd->selectedId(), cams[0]->serialId);
    QCOMPARE(m_wnd->timeLine()->records().size(), 2);
    // Clicking the device of pane 2 in the tree selects pane 2; no pane is taken.
    click(cams[2]);
    QCOMPARE(m_wnd->selectedPane(), 2);
    QCOMPARE(m_wnd->selectedDevice(), cams[2]);
    QVERIFY(!m_wnd->paneDevice(3));
    // The fourth device takes the free pane 3.
    click(cams[3]);
    QCOMPARE(m_wnd->selectedPane(), 3);
    QVERIFY(waitFor([&] { return m_wnd->paneDevice(3) == cams[3] && cams[3]->replayPositionMs() > 0; }));
    // All busy: a click on a device already shown only selects its pane.
    click(cams[1]);
    QCOMPARE(m_wnd->selectedPane(), 1);
    // With the selected pane stopped and freed, a click on a free pane empties
    // the selection but keeps the label's device in the tree's memory.
    button("btn_stop")->click();
    QVERIFY(!m_wnd->paneDevice(1));
    m_wnd->selectPane(0);
    m_wnd->selectPane(1);
    QVERIFY(!m_wnd->selectedDevice());
    QVERIFY(m_wnd->selectedId().isEmpty());
    QVERIFY(!button("btn_play")->isEnabled());
    // The other panes keep replaying.
    for (int i : {0, 2, 3})
        QVERIFY(m_wnd->paneDevice(i) && m_wnd->paneDevice(i)->playState == 0);
}

void TestE2eRecordWnd::replayRunsOverGapsToDayEnd()
{
    m_sim->setRecordingDay("cam-1", 0, -1, kToday, twoRecordings());
    const PlayerDevicePtr cam = addAndLogin("cam-1", DeviceKindIpc);
    QVERIFY(cam);
    click(cam);
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(8, 0); }));
    // Near the end of the first recording the replay goes on into the second.
    m_wnd->timeLine()->selectRecordAt(at(8, 29) + 55000);
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(10, 0); }));
    QCOMPARE(cam->playState, 0);
    // At the end of the day's last recording it stops and the cursor leaves.
    m_wnd->timeLine()->selectRecordAt(at(10, 29) + 55000);
    QVERIFY(waitFor([&] { return cam->playState == 7; }));
    QVERIFY(!m_wnd->paneDevice(0));
    QCOMPARE(m_wnd->timeLine()->playTime(), 0);
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-1") == 0; }));
}

void TestE2eRecordWnd::stalledPaneRestarts()
{
    m_sim->setRecordingDay("cam-1", 0, -1, kToday, twoRecordings());
    const PlayerDevicePtr cam = addAndLogin("cam-1", DeviceKindIpc);
    QVERIFY(cam);
    click(cam);
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(8, 0) + 1000; }));
    button("btn_fast")->click();
    button("btn_fast")->click();
    QCOMPARE(cam->speed.load(), 4);
    const int64_t stalledAt = cam->replayPositionMs();
    const int controls = m_sim->replayControls("cam-1").size();

    // No frame for too long: the replay starts again where it stalled, at
    // the speed it had, and says so in the pane.
    m_wnd->onRenderTimeout(0);
    QVERIFY(waitFor([&] { return m_wnd->paneDevice(0) == cam; }));
    QCOMPARE(cam->playState, 0);
    QCOMPARE(cam->speed.load(), 4);
    auto *cell = static_cast<VideoWidget *>(m_wnd->paneCell(0));
    QCOMPARE(cell->infoText(), QStringLiteral("4X"));
    // The device gets the speed once it took the new replay.
    QVERIFY(waitFor([&] {
        const auto sent = m_sim->replayControls("cam-1");
        return sent.size() > controls && sent.last().command == 4 && sent.last().value == 4;
    }));
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-1") == 1 && cam->replayPositionMs() > 0; }));
    QVERIFY(cam->replayPositionMs() >= stalledAt - 2000); // from the key frame before it
}

void TestE2eRecordWnd::stalledPaneRestartsAfterPause_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("newReplays");
    QTest::newRow("nothing") << "nothing" << 1;
    QTest::newRow("stopped by the user") << "stop" << 0;
    QTest::newRow("all stopped") << "stop all" << 0;
    QTest::newRow("started anew by the user") << "start" << 1;
}

// The restart of a stalled replay waits its pause on a timer: the window
// handles what comes meanwhile, and a stop or start by the user in the
// pause leaves the device as the user left it.
void TestE2eRecordWnd::stalledPaneRestartsAfterPause()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, newReplays);
    constexpr int kPauseMs = 300;
    m_sim->setRecordingDay("cam-1", 0, -1, kToday, twoRecordings());
    const PlayerDevicePtr cam = addAndLogin("cam-1", DeviceKindIpc);
    QVERIFY(cam);
    click(cam);
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(8, 0) + 1000; }));
    QElapsedTimer clock;
    clock.start();
    m_wnd->onRenderTimeout(0);
    // The stop is done and the window free before the new replay starts.
    QVERIFY(!m_wnd->paneDevice(0));
    QVERIFY(!cam->replayPlaying);
    bool ranBeforeRestart = false;
    QMetaObject::invokeMethod(
        m_wnd, [&] { ranBeforeRestart = !m_wnd->paneDevice(0) && !cam->replayPlaying; }, Qt::QueuedConnection);
    if (meanwhile == "stop") {
        button("btn_stop")->click();
    } else if (meanwhile == "stop all") {
        m_wnd->stopAllReplay();
    } else if (meanwhile == "start") {
        m_wnd->startReplay(0, cam->currentRecord(), at(8, 10));
        QCOMPARE(m_wnd->paneDevice(0), cam);
    } else {
        QVERIFY(waitFor([&] { return m_wnd->paneDevice(0) == cam; }));
        QVERIFY2(clock.elapsed() >= kPauseMs, qPrintable(QString::number(clock.elapsed())));
    }
    bool pauseOver = false;
    QTimer::singleShot(2 * kPauseMs, Qt::PreciseTimer, m_wnd, [&] { pauseOver = true; });
    QVERIFY(waitFor([&] { return pauseOver; }));
    QVERIFY(ranBeforeRestart || meanwhile == "start");
    QCOMPARE(m_wnd->paneDevice(0) == cam, newReplays > 0);
    QCOMPARE(bool(cam->replayPlaying), newReplays > 0);
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-1") == newReplays; }));
}

void TestE2eRecordWnd::fullScreenTakesPlayingPanes()
{
    QList<PlayerDevicePtr> cams;
    for (const char *id : {"cam-1", "cam-2"}) {
        m_sim->setRecordingDay(id, 0, -1, kToday, twoRecordings());
        const PlayerDevicePtr cam = addAndLogin(id, DeviceKindIpc);
        QVERIFY2(cam, id);
        click(cam);
        QVERIFY(waitFor([&] { return cam->replayPositionMs() > 0; }));
        cams << cam;
    }
    button("btn_full_screen")->click();
    VideoWnd *full = m_wnd->fullScreenWnd();
    QVERIFY(full);
    QCOMPARE(full->maximizedIndex(), -1); // both panes show
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(cams[i]->openglRender.load(), RecordWnd::cellRender(full->renderAt(i)));
        QVERIFY(static_cast<VideoWidget *>(m_wnd->paneCell(i))->isPause());
    }
    // Clicks on the normal panes change nothing meanwhile.
    m_wnd->selectPane(0);
    QCOMPARE(m_wnd->selectedPane(), 1);
    // The frames go on in the full-screen cells.
    const int64_t shown = cams[0]->replayPositionMs();
    QVERIFY(waitFor([&] { return cams[0]->replayPositionMs() > shown; }));

    // A double click leaves: the devices draw into their own panes again.
    m_wnd->onRenderMouseDoubleClick();
    QVERIFY(!m_wnd->fullScreenWnd());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(cams[i]->openglRender.load(), RecordWnd::cellRender(m_wnd->paneCell(i)));
        QVERIFY(!static_cast<VideoWidget *>(m_wnd->paneCell(i))->isPause());
    }
    // Out of full screen a double click shows the selected pane alone, then all.
    m_wnd->onRenderMouseDoubleClick();
    QCOMPARE(m_wnd->videoWnd()->maximizedIndex(), 1);
    m_wnd->onRenderMouseDoubleClick();
    QCOMPARE(m_wnd->videoWnd()->maximizedIndex(), -1);

    // A replaying device that leaves the registry stops and frees its pane;
    // the selected device's day stays on the time line.
    Global::instance()->removeRemoteDevice(cams[0]);
    QCOMPARE(cams[0]->playState, 7);
    QVERIFY(!m_wnd->paneDevice(0));
    QCOMPARE(m_wnd->selectedDevice(), cams[1]);
    QCOMPARE(m_wnd->timeLine()->records().size(), 2);
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-1") == 0; }));
}

void TestE2eRecordWnd::direct3dPanes()
{
    // A window made under the Direct3D setting: its devices draw into the
    // Direct3D cells, which follow the live view's electronic zoom.
    cleanup();
    renderMode = RenderModeD3D9;
    PlayerDevice::setRenderChoice(1);
    init();
    m_sim->setRecordingDay("cam-1", 0, -1, kToday, twoRecordings());
    const PlayerDevicePtr cam = addAndLogin("cam-1", DeviceKindIpc);
    QVERIFY(cam);
    click(cam);
    auto *cell = qobject_cast<VideoWidget_D3D *>(m_wnd->paneCell(0));
    QVERIFY(cell);
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(8, 0); }));
    QCOMPARE(cam->d3dRender.load(), RecordWnd::cellRender(cell));
    QVERIFY(!cam->openglRender.load());
    QVERIFY(waitFor([&] { return cell->framesDrawn() > 0; }));
    button("btn_fast")->click();
    QCOMPARE(cell->infoText(), QStringLiteral("2X"));
    m_page->startElectronicZoom();
    QVERIFY(cell->isZoomMode());
    m_page->stopElectronicZoom();
    QVERIFY(!cell->isZoomMode());
    button("btn_stop")->click();
    QCOMPARE(cell->infoText(), QString());
}

void TestE2eRecordWnd::calendarDayClickSearchesThatDay()
{
    const PlayerDevicePtr cam = addAndLogin("cam-2", DeviceKindIpc);
    QVERIFY(cam);
    m_sim->setRecordingDay("cam-2", 0, -1, kToday, twoRecordings());
    click(cam);
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(8, 0); }));
    // The day before, with the simulator's recordings of every past day.
    const QDate day = kToday.addDays(-1);
    const int64_t midnight = QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
    m_wnd->calendar()->setSelectedDate(day);
    emit m_wnd->calendar()->clicked(day);
    QVERIFY(waitFor([&] { return m_wnd->timeLine()->dayStart() == midnight && !m_wnd->timeLine()->records().isEmpty(); }));
    QCOMPARE(cam->queryDate, day.toString("yyyyMMdd"));
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= midnight && cam->replayPositionMs() < at(0, 0); }));
    QCOMPARE(cam->playState, 0);
    QVERIFY(waitFor([&] { return m_wnd->calendar()->isMarked(day); }));
}

void TestE2eRecordWnd::dualLensPanesShowTheirLens()
{
    // Each lens records on its own: the first at 08:00, the second at 10:00.
    const QDate today = kToday;
    m_sim->setRecordingDay("cam-3", 0, 0, today, recordingsAt({8}));
    m_sim->setRecordingDay("cam-3", 0, 1, today, recordingsAt({10}));
    const PlayerDevicePtr cam = addAndLogin("cam-3", DeviceKindIpc);
    QVERIFY(cam);
    QVERIFY(waitFor([&] { return cam->channels().size() == 2; }));
    const PlayerDevicePtr lens[2] = {cam->channel(0), cam->channel(1)};
    QVERIFY(waitFor([&] { return lens[0]->online && lens[1]->online; }));

    // The camera itself is not played; its lenses are.
    click(cam);
    QVERIFY(!m_wnd->selectedDevice());
    for (int i = 0; i < 2; ++i) {
        click(lens[i]);
        QCOMPARE(m_wnd->selectedPane(), i);
        QCOMPARE(m_wnd->paneDevice(i), lens[i]);
        // The selected pane's time line holds that lens's recording only.
        const int64_t from = at(i == 0 ? 8 : 10, 0);
        QVERIFY2(waitFor([&] { return m_wnd->timeLine()->records().size() == 1; }),
                 qPrintable(QStringLiteral("lens %1: the time line holds %2").arg(i).arg(timeLineText())));
        QCOMPARE(m_wnd->timeLine()->records().first()->startTime(), from);
        QVERIFY(waitFor([&] { return lens[i]->replayPositionMs() >= from + 1000; }));
    }

    // Each pane draws the frames of its own lens: the times of its recording.
    for (int i = 0; i < 2; ++i) {
        const int64_t from = at(i == 0 ? 8 : 10, 0);
        auto *cell = static_cast<VideoWidget *>(m_wnd->paneCell(i));
        QCOMPARE(lens[i]->openglRender.load(), RecordWnd::cellRender(cell));
        const quint64 drawn = cell->framesDrawn();
        QVERIFY(waitFor([&] { return cell->framesDrawn() > drawn + 5; }));
        QVERIFY(lens[i]->replayPositionMs() < from + 30 * 60000);
        QCOMPARE(lens[i]->playState, 0);
    }
    QCOMPARE(m_sim->replaysRunning("cam-3"), 2);

    // A seek on the selected lens moves only that lens's replay.
    m_wnd->timeLine()->selectRecordAt(at(10, 20));
    QVERIFY(waitFor([&] { return lens[1]->replayPositionMs() >= at(10, 19); }));
    QVERIFY(waitFor([&] {
        const auto sent = m_sim->replayControls("cam-3");
        return !sent.isEmpty() && sent.last().command == 6;
    }));
    QCOMPARE(m_sim->replayControls("cam-3").last().lens, 1);
    QVERIFY(lens[0]->replayPositionMs() < at(8, 30));
    // A stalled lens starts again where it was, from its own recording.
    const int64_t stalledAt = lens[1]->replayPositionMs();
    m_wnd->onRenderTimeout(1);
    QVERIFY(waitFor([&] { return m_wnd->paneDevice(1) == lens[1]; }));
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-3") == 2 && lens[1]->replayPositionMs() > 0; }));
    QVERIFY(lens[1]->replayPositionMs() >= stalledAt - 2000);
    QVERIFY(lens[1]->replayPositionMs() < at(10, 30));

    // Stopping one lens leaves the other playing.
    button("btn_stop")->click();
    QVERIFY(!m_wnd->paneDevice(1));
    QVERIFY(waitFor([&] { return m_sim->replaysRunning("cam-3") == 1; }));
    const int64_t shown = lens[0]->replayPositionMs();
    QVERIFY(waitFor([&] { return lens[0]->replayPositionMs() > shown; }));
}

void TestE2eRecordWnd::platformDevicesReplay_data()
{
    QTest::addColumn<QString>("simId");
    QTest::addColumn<QString>("cloudId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channel1"); // the NVR channel played, 0 for a camera
    QTest::addColumn<QString>("abilities");
    QTest::addColumn<int>("disks"); // of an NVR that is asked for them first
    const int camera = DeviceKindPlatformCamera;
    const int nvr = DeviceKindPlatformNvr;
    QTest::newRow("camera") << "cam-1" << "100200300011" << camera << 0 << "" << 1;
    QTest::newRow("camera, day in slices") << "cam-1" << "100200300011" << camera << 0 << "replay_support_sec" << 1;
    QTest::newRow("nvr channel") << "nvr-1" << "100200300015" << nvr << 2 << "" << 1;
    QTest::newRow("nvr channel, disk checked") << "nvr-1" << "100200300015" << nvr << 3 << "Engineer_V1" << 1;
    QTest::newRow("nvr channel, no disk") << "nvr-1" << "100200300015" << nvr << 4 << "Engineer_V1" << 0;
}

void TestE2eRecordWnd::platformDevicesReplay()
{
    QFETCH(QString, simId);
    QFETCH(QString, cloudId);
    QFETCH(int, kind);
    QFETCH(int, channel1);
    QFETCH(QString, abilities);
    QFETCH(int, disks);
    const QDate today = kToday;
    m_sim->setRecordingDay(simId, channel1, -1, today, twoRecordings());
    m_sim->setDiskCount(simId, disks);
    const PlayerDevicePtr device = addPlatformDevice(cloudId, kind, channel1 > 0 ? 8 : 0);
    QVERIFY(device);
    device->setAbilityText(abilities);
    const int opsBefore = m_sim->platformStatus().requestOps.size();
    const PlayerDevicePtr played = channel1 > 0 ? device->channel(channel1 - 1) : device;
    QVERIFY(played);
    QCOMPARE(played->serialId, channel1 > 0 ? QStringLiteral("%1-CH-%2").arg(cloudId).arg(channel1) : cloudId);
    QVERIFY(played->online);

    click(played);
    QCOMPARE(m_wnd->selectedDevice(), played);
    QCOMPARE(m_wnd->paneDevice(0), played);
    if (disks == 0) {
        QVERIFY(waitFor([&] { return noticeShown("The device is not connected to a hard disk"); }));
        m_sim->setDiskCount(simId, 1);
        QCOMPARE(m_wnd->pendingDiskChecks(), QStringList{played->serialId});
        QVERIFY(m_wnd->timeLine()->records().isEmpty());
        QVERIFY(!played->replayPlaying);
        // A record-type toggle asks the NVR for its disks again first.
        m_sim->setDiskCount(simId, 0);
        QNvrWebMessageBox::clearTestRecords();
        button("btn_move")->click();
        QVERIFY(waitFor([&] { return noticeShown("The device is not connected to a hard disk"); }));
        QVERIFY(m_wnd->timeLine()->records().isEmpty());
        m_sim->setDiskCount(simId, 1);
        return;
    }
    // The day's records come as platform messages and fill the time line;
    // the month's marks follow.
    QVERIFY(waitFor([&] { return m_wnd->timeLine()->records().size() == 2; }));
    QCOMPARE(m_wnd->timeLine()->records().first()->startTime(), at(8, 0));
    QVERIFY(waitFor([&] { return m_wnd->calendar()->isMarked(today); }));
    QVERIFY(m_wnd->pendingDiskChecks().isEmpty());
    // The day was asked as minutes (op 14) or, where supported, as slices (15).
    const bool slices = abilities.contains("replay_support_sec");
    const QList<int> ops = m_sim->platformStatus().requestOps.mid(opsBefore);
    QVERIFY(ops.contains(slices ? 15 : 14));
    QVERIFY(!ops.contains(slices ? 14 : 15));

    // The relayed replay decodes into the pane from the first recording.
    auto *cell = static_cast<VideoWidget *>(m_wnd->paneCell(0));
    QCOMPARE(played->openglRender.load(), RecordWnd::cellRender(cell));
    QVERIFY(waitFor([&] { return played->replayPositionMs() >= at(8, 0) + 1000; }));
    QVERIFY(played->replayPositionMs() < at(8, 30));
    const quint64 drawn = cell->framesDrawn();
    QVERIFY(waitFor([&] { return cell->framesDrawn() > drawn + 5; }));
    QVERIFY(waitFor([&] { return button("btn_play")->isChecked(); }));

    // Fast goes to the platform with its channel; stop ends the relay.
    const int earlier = m_sim->replayControls(simId).size();
    button("btn_fast")->click();
    QCOMPARE(cell->infoText(), QStringLiteral("2X"));
    button("btn_stop")->click();
    QCOMPARE(played->playState, 7);
    QVERIFY(!m_wnd->paneDevice(0));
    QVERIFY(waitFor([&] { return m_sim->replayControls(simId).size() >= earlier + 2; }));
    const auto controls = m_sim->replayControls(simId).mid(earlier);
    QCOMPARE(controls.first().command, 4);
    QCOMPARE(controls.first().value, 2);
    QCOMPARE(controls.last().command, 3);
    for (const auto &control : controls)
        QCOMPARE(control.channel1, channel1);
    QVERIFY(!played->replayPlaying);
}

void TestE2eRecordWnd::platformNvrChannelsMoveTogether()
{
    const QDate today = kToday;
    for (int channel1 : {1, 2})
        m_sim->setRecordingDay("nvr-1", channel1, -1, today, twoRecordings());
    const PlayerDevicePtr nvr = addPlatformDevice("100200300015", DeviceKindPlatformNvr, 8);
    QVERIFY(nvr);
    const PlayerDevicePtr channels[2] = {nvr->channel(0), nvr->channel(1)};
    for (int i = 0; i < 2; ++i) {
        click(channels[i]);
        QCOMPARE(m_wnd->paneDevice(i), channels[i]);
        QVERIFY(waitFor([&] { return channels[i]->replayPositionMs() >= at(8, 0) + 1000; }));
    }
    // A speed set on one channel shows on the other one's pane as well.
    button("btn_fast")->click();
    QCOMPARE(channels[1]->speed.load(), 2);
    QCOMPARE(channels[0]->speed.load(), 2);
    QCOMPARE(static_cast<VideoWidget *>(m_wnd->paneCell(0))->infoText(), QStringLiteral("2X"));
    // Stopping one stops both, and the platform ends both relays.
    const int earlier = m_sim->replayControls("nvr-1").size();
    button("btn_stop")->click();
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(channels[i]->playState, 7);
        QVERIFY(!m_wnd->paneDevice(i));
    }
    QVERIFY(waitFor([&] { return m_sim->replayControls("nvr-1").size() >= earlier + 2; }));
    QSet<int> stopped;
    for (const auto &control : m_sim->replayControls("nvr-1").mid(earlier)) {
        if (control.command == 3)
            stopped << control.channel1;
    }
    QCOMPARE(stopped, (QSet<int>{1, 2}));
}

void TestE2eRecordWnd::platformDataPlanStopsReplay()
{
    m_sim->setRecordingDay("cam-1", 0, -1, kToday, twoRecordings());
    const PlayerDevicePtr cam = addPlatformDevice("100200300011", DeviceKindPlatformCamera, 0);
    QVERIFY(cam);
    DRV_DEV_INFO *record = nullptr;
    QCOMPARE(m_core->registry()->findDevice(QStringLiteral("100200300011"), &record), 0);
    // A 4G camera on mobile data.
    CDeviceVideoPlayback::setNetworkMode(record, 2);
    click(cam);
    QVERIFY(waitFor([&] { return cam->replayPositionMs() >= at(8, 0) + 1000; }));

    // Its data plan runs out: the replay stops and the platform ends the relay.
    const int earlier = m_sim->replayControls("cam-1").size();
    CDeviceVideoPlayback::setDeviceComboInfo(record, 1, 2, 0);
    QCOMPARE(cam->playState, 7);
    QVERIFY(!m_wnd->paneDevice(0));
    QVERIFY(waitFor([&] { return m_sim->replayControls("cam-1").size() > earlier; }));
    QCOMPARE(m_sim->replayControls("cam-1").last().command, 3);
    // Play only flips back.
    const int ops = m_sim->platformStatus().requestOps.size();
    button("btn_play")->click();
    QVERIFY(!button("btn_play")->isChecked());
    QCOMPARE(cam->playState, 7);

    // Picked again, it takes a pane without a search, and the pane says why.
    m_wnd->selectPane(1);
    click(cam);
    QCOMPARE(m_wnd->paneDevice(0), cam);
    auto *cell = static_cast<VideoWidget *>(m_wnd->paneCell(0));
    QVERIFY(waitFor([&] {
        return cell->messageText() == QStringLiteral("The traffic package is not activated. Activate the traffic "
                                                     "package first");
    }));
    QCOMPARE(m_sim->platformStatus().requestOps.size(), ops);
}

// The panes draw with OpenGL when the suite runs under Xvfb; the driver stays
// loaded so that the leak check can name what it keeps. All contexts share,
// as in the program.
int main(int argc, char **argv)
{
    keepGlDriverLoaded();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestE2eRecordWnd test;
    return QTest::qExec(&test, testshard::arguments(test, argc, argv));
}
#include "tst_e2e_recordwnd.moc"
