// What the main window tells the playback pages about a device, as the
// playback windows and panes see it: live-view and record flags, the data
// plan stopping a replay, the network mode of a camera and its lenses.

#include "global.h"
#include "layertestutil.h"
#include "playbackpages.h"
#include "playerdevice.h"

#include "devinfo.h"

#include <QtTest>

namespace {

void fillRecord(DRV_DEV_INFO &r, const char *serial, int kind, int channel = 0)
{
    r.reset();
    r.kind = kind;
    r.channel = channel;
    setFieldText(r.serialId, serial);
}

} // namespace

class TestDeviceState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void liveFlags_data();
    void liveFlags();
    void unknownRecords();
    void deviceHeldUnderItsAddress_data();
    void deviceHeldUnderItsAddress();
    void dataPlan_data();
    void dataPlan();
    void networkMode();

private:
    FakeWindow m_remote;
    FakeWindow m_local;
    CountingRender m_pane;
};

void TestDeviceState::init()
{
    Global::instance()->resetForTest();
    Global::instance()->setRecordWnd(&m_remote);
    Global::instance()->setLocalReplayWnd(&m_local);
    m_remote.statusChanges.clear();
    m_local.statusChanges.clear();
    m_remote.replayStops.clear();
    m_pane.refreshes = 0;
    PlayerDevice::setRenderChoice(0);
}

void TestDeviceState::cleanup()
{
    Global::instance()->resetForTest();
}

void TestDeviceState::liveFlags_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("flag"); // which stream-slot flag is set
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("record");
    QTest::newRow("nothing") << 0 << "" << false << false;
    QTest::newRow("main previewing") << 0 << "preview" << true << false;
    QTest::newRow("sub previewing") << 1 << "preview" << true << false;
    QTest::newRow("sub manual recording") << 1 << "manual" << false << true;
    QTest::newRow("main schedule recording") << 0 << "schedule" << false << true;
}

void TestDeviceState::liveFlags()
{
    QFETCH(int, slot);
    QFETCH(QString, flag);
    // An NVR known to both registries; the record of channel 2 reaches
    // channel object 1 on each side, never the NVR itself.
    const PlayerDevicePtr nvr = device("HXN", 1);
    const PlayerDevicePtr localNvr = device("HXN", 1);
    Global::instance()->addRemoteDevice(nvr, false);
    Global::instance()->addLocalDevice(localNvr, false);
    Global::instance()->createChannels(nvr, 4);
    const PlayerDevicePtr channel = nvr->channel(1);
    const PlayerDevicePtr localChannel = localNvr->channel(1);
    QVERIFY(channel && localChannel);
    // Stale flags are overwritten, not kept.
    channel->previewFlag = channel->recordFlag = 1;
    localChannel->previewFlag = localChannel->recordFlag = 1;
    m_remote.statusChanges.clear();
    m_local.statusChanges.clear();

    DRV_DEV_INFO rec;
    fillRecord(rec, "HXN", 1, 2);
    DevStreamSlot &s = rec.streams[slot];
    s.previewing = flag == "preview";
    s.manualRecording = flag == "manual";
    s.scheduleRecording = flag == "schedule";

    QCOMPARE(CDeviceVideoPlayback::updateDeviceState(&rec), 0);
    QCOMPARE(CLocalVideoPlayback::updateDeviceState(&rec), 0);
    for (const PlayerDevicePtr &d : {channel, localChannel}) {
        QTEST(bool(d->previewFlag), "preview");
        QTEST(bool(d->recordFlag), "record");
    }
    QCOMPARE(nvr->previewFlag + nvr->recordFlag + localNvr->previewFlag + localNvr->recordFlag, 0);
    // Each page refreshes its own window's row of that channel.
    QCOMPARE(m_remote.statusChanges, std::vector<PlayerDevicePtr>{channel});
    QCOMPARE(m_local.statusChanges, std::vector<PlayerDevicePtr>{localChannel});
}

void TestDeviceState::unknownRecords()
{
    const PlayerDevicePtr cam = device("HXC", 0);
    Global::instance()->addRemoteDevice(cam, false);
    DRV_DEV_INFO rec;
    QCOMPARE(CDeviceVideoPlayback::updateDeviceState(nullptr), -1);
    QCOMPARE(CLocalVideoPlayback::updateDeviceState(nullptr), -1);
    fillRecord(rec, "nobody", 0);
    rec.streams[0].previewing = 1;
    QCOMPARE(CDeviceVideoPlayback::updateDeviceState(&rec), -1);
    // Known remotely only: the local page has no copy of it.
    fillRecord(rec, "HXC", 0);
    rec.streams[0].previewing = 1;
    QCOMPARE(CLocalVideoPlayback::updateDeviceState(&rec), -1);
    // A channel record of a device without channel objects.
    fillRecord(rec, "HXC", 0, 3);
    rec.streams[0].previewing = 1;
    QCOMPARE(CDeviceVideoPlayback::updateDeviceState(&rec), -1);
    QCOMPARE(cam->previewFlag, uint8_t(0));
    QVERIFY(m_remote.statusChanges.empty() && m_local.statusChanges.empty());

    // Neither the data plan nor the network mode of an unknown record lands anywhere.
    fillRecord(rec, "nobody", 0);
    CDeviceVideoPlayback::setDeviceComboInfo(&rec, 0, 1, 2);
    CDeviceVideoPlayback::setNetworkMode(&rec, 2);
    CDeviceVideoPlayback::setDeviceComboInfo(nullptr, 0, 1, 2);
    CDeviceVideoPlayback::setNetworkMode(nullptr, 2);
    QCOMPARE(cam->remind, 0);
    QCOMPARE(cam->netWorkMode, -1);
}

void TestDeviceState::deviceHeldUnderItsAddress_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("found");
    // Published before its serial was known, the device stays under its
    // address in both registries; a serial learnt since does not hide it.
    QTest::newRow("serial not known") << "" << "127.0.0.11" << true;
    QTest::newRow("serial learnt since") << "HXC0001" << "127.0.0.11" << true;
    QTest::newRow("another address") << "" << "127.0.0.12" << false;
}

void TestDeviceState::deviceHeldUnderItsAddress()
{
    QFETCH(QString, serial);
    QFETCH(QString, address);
    QFETCH(bool, found);
    const PlayerDevicePtr cam = device("127.0.0.11", 0);
    const PlayerDevicePtr localCam = device("127.0.0.11", 0);
    Global::instance()->addRemoteDevice(cam, false);
    Global::instance()->addLocalDevice(localCam, false);
    DRV_DEV_INFO rec;
    fillRecord(rec, serial.toLatin1().constData(), 0);
    setFieldText(rec.devId, address.toLatin1());
    rec.streams[kSubStream].previewing = 1;
    QCOMPARE(CDeviceVideoPlayback::updateDeviceState(&rec), found ? 0 : -1);
    QCOMPARE(CLocalVideoPlayback::updateDeviceState(&rec), found ? 0 : -1);
    QCOMPARE(bool(cam->previewFlag), found);
    QCOMPARE(bool(localCam->previewFlag), found);
}

void TestDeviceState::dataPlan_data()
{
    QTest::addColumn<int>("remind");
    QTest::addColumn<bool>("replaying");
    QTest::addColumn<bool>("paneStopped");
    QTest::addColumn<bool>("stops");
    QTest::newRow("remind 1 while replaying") << 1 << true << false << true;
    QTest::newRow("remind 2 while replaying") << 2 << true << false << true;
    QTest::newRow("remind 5 while replaying") << 5 << true << false << true;
    QTest::newRow("remind 3 while replaying") << 3 << true << false << false;
    QTest::newRow("remind 0 while replaying") << 0 << true << false << false;
    QTest::newRow("remind 1, no replay") << 1 << false << false << false;
    QTest::newRow("remind 1, pane stopped") << 1 << true << true << false;
}

void TestDeviceState::dataPlan()
{
    QFETCH(int, remind);
    QFETCH(bool, replaying);
    QFETCH(bool, paneStopped);
    QFETCH(bool, stops);
    const PlayerDevicePtr cam = device("HX4G", 2);
    Global::instance()->addRemoteDevice(cam, false);
    cam->replayPlaying = replaying ? 1 : 0;
    m_pane.stopped = paneStopped;
    DRV_DEV_INFO rec;
    fillRecord(rec, "HX4G", 2);

    // Without a pane the values are still kept.
    CDeviceVideoPlayback::setDeviceComboInfo(&rec, 7, remind, 9);
    QCOMPARE(cam->tstcard, 7);
    QCOMPARE(cam->remind, remind);
    QCOMPARE(cam->comboType, 9);
    QVERIFY(m_remote.replayStops.empty());

    cam->openglRender = &m_pane;
    CDeviceVideoPlayback::setDeviceComboInfo(&rec, 0, remind, 1);
    QCOMPARE(m_remote.replayStops, stops ? std::vector<PlayerDevicePtr>{cam} : std::vector<PlayerDevicePtr>{});
    QCOMPARE(m_pane.refreshes, 1);
    // The Direct3D choice looks at the Direct3D pane only: there is none.
    PlayerDevice::setRenderChoice(1);
    CDeviceVideoPlayback::setDeviceComboInfo(&rec, 0, remind, 1);
    QCOMPARE(m_pane.refreshes, 1);
    // No remote window: the pane is still painted, nothing else happens.
    PlayerDevice::setRenderChoice(0);
    Global::instance()->setRecordWnd(nullptr);
    CDeviceVideoPlayback::setDeviceComboInfo(&rec, 0, remind, 1);
    QCOMPARE(m_pane.refreshes, 2);
    cam->openglRender = nullptr;
}

void TestDeviceState::networkMode()
{
    // A dual-lens camera passes its mode to both lenses; an NVR keeps its
    // channels' own.
    const PlayerDevicePtr cam = device("HXD", 2, 1);
    const PlayerDevicePtr nvr = device("HXN", 3);
    Global::instance()->addRemoteDevice(cam, false);
    Global::instance()->addRemoteDevice(nvr, false);
    Global::instance()->createChannels(cam, 2);
    Global::instance()->createChannels(nvr, 2);
    QCOMPARE(cam->channels().size(), 2);
    DRV_DEV_INFO rec;
    fillRecord(rec, "HXD", 2);
    CDeviceVideoPlayback::setNetworkMode(&rec, 2);
    QCOMPARE(cam->netWorkMode, 2);
    for (const auto &lens : cam->channels())
        QCOMPARE(lens.second->netWorkMode, 2);
    fillRecord(rec, "HXN", 3);
    CDeviceVideoPlayback::setNetworkMode(&rec, 1);
    QCOMPARE(nvr->netWorkMode, 1);
    for (const auto &channel : nvr->channels())
        QCOMPARE(channel.second->netWorkMode, -1);
}

QTEST_GUILESS_MAIN(TestDeviceState)
#include "tst_devicestate.moc"
