// The live view against the in-process device simulator: devices dropped
// onto panes, real streams decoded by the player library and drawn by the
// OpenGL panes, layouts, pane swaps, NVR channels, the decoder-failure
// restart and a device that drops out and comes back.

#include "devicetreenode.h"
#include "fakeaudio.h"
#include "gltestsupport.h"
#include "gridlayout.h"
#include "livefolder.h"
#include "livepane.h"
#include "livesession.h"
#include "mainviewconsoleform.h"
#include "qnvrwebmessagebox.h"
#include "renderclock.h"
#include "rendermode.h"
#include "systemconfigstore.h"
#include "testshard.h"
#include "videoform.h"
#include "videoform_d3d.h"

#include <testvideo.h>

#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <vector>

using namespace livetest;

namespace {

// Collects the SDK core's posted device events (the main window's job).
class Receiver : public SessionReceiver
{
public:
    std::vector<std::unique_ptr<DeviceEventMsg>> events;
    bool hasEvent(int64_t handle, int type) const
    {
        for (const auto &e : events) {
            if (e->handle == handle && e->type == type)
                return true;
        }
        return false;
    }

protected:
    void handle(PavolenEvent *event) override
    {
        if (event->eventType() == PE_DeviceEvent)
            events.push_back(event->takePayload<DeviceEventMsg>());
    }
};

// The renderers' clock, shifted by the test to pass long silences at once.
std::atomic<qint64> s_clockShift{0};
qint64 shiftedClock()
{
    return QDateTime::currentMSecsSinceEpoch() + s_clockShift.load();
}

bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Leftmost x of the red marker on the picture's marker row, -1 when absent.
int markerX(const QImage &image, int pictureWidth, int pictureHeight)
{
    const devsim::MarkerRect m = devsim::TestVideo::markerFor(0, pictureWidth, pictureHeight);
    const int y = (m.centreY() * image.height()) / pictureHeight;
    for (int x = 0; x < image.width(); ++x) {
        if (isRed(image.pixel(x, y)))
            return x;
    }
    return -1;
}

} // namespace

class TestE2eLiveView : public QObject, private LiveSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { setAudioBackend(nullptr); }
    void init();
    void cleanup();

    void droppedCameraPlaysAndStops();
    void direct3DPanePlaysAndStops();
    void dropsThatDoNothing();
    void layoutsKeepPanesPlaying();
    void fullScreenKeepsStreams();
    void stopByGroupAndByDevice();
    void swapAndMoveByDrag();
    void nvrChannelSharesOneDecoder();
    void decoderFailureReopensPanes();
    void droppedDeviceWaitsAndRecovers();
    void heldStreamNeverBlocksTheWindow();
    void presetOnEveryCamera();

private:
    // Drops the record at the centre of pane `slot`, as a drag from the
    // device tree does.
    void drop(DRV_DEV_INFO *record, int slot);
    QPoint paneCentre(int slot) const;
    VideoForm *glPane(int slot) const { return static_cast<VideoForm *>(grid()->paneWidget(slot)); }
    bool showsPictures(int slot, int frames = 3);
    int streamsOf(const QString &id) const { return m_sim->status(id).streams; }

    QTemporaryDir m_dir;
    std::unique_ptr<Receiver> m_receiver;
    std::unique_ptr<QTreeView> m_tree;
    std::unique_ptr<QStandardItemModel> m_model;
    std::vector<std::unique_ptr<DeviceTreeNode>> m_nodes;
    FakeAudioBackend m_card; // a sound card whatever the machine has
};

void TestE2eLiveView::initTestCase()
{
    keepGlDriverLoaded();
    setAudioBackend(&m_card);
    QVERIFY(m_dir.isValid());
    // A settings database with an empty settings record, as after the first
    // log-in: the view state is read and written there.
    QVERIFY(useLiveFolder(m_dir.path()));
    renderMode = RenderModeOpenGL;
}

void TestE2eLiveView::init()
{
    m_receiver = std::make_unique<Receiver>();
    QVERIFY(startSession(m_receiver.get()));
    QVERIFY(makePage(1920));
    m_model = std::make_unique<QStandardItemModel>();
    m_tree = std::make_unique<QTreeView>();
    m_tree->setModel(m_model.get());
}

void TestE2eLiveView::cleanup()
{
    renderclock::setNowFunction(nullptr);
    s_clockShift = 0;
    QNvrWebMessageBox::clearTestResponder();
    m_page.reset();
    m_tree.reset();
    m_model.reset();
    m_nodes.clear();
    stopSession();
    m_receiver.reset();
}

QPoint TestE2eLiveView::paneCentre(int slot) const
{
    return grid()->pos() + grid()->paneWidget(slot)->geometry().center();
}

void TestE2eLiveView::drop(DRV_DEV_INFO *record, int slot)
{
    auto node = std::make_unique<DeviceTreeNode>();
    node->kind = DeviceTreeNode::Device;
    node->device = record;
    auto *item = new QStandardItem(QString::fromUtf8(fieldText(record->devId)));
    item->setData(QVariant::fromValue<qulonglong>(quintptr(node.get())), kDeviceTreeNodeRole);
    m_model->appendRow(item);
    m_tree->setCurrentIndex(item->index());
    m_nodes.push_back(std::move(node));
    m_page->dropFromTree(m_tree.get(), paneCentre(slot));
}

bool TestE2eLiveView::showsPictures(int slot, int frames)
{
    const quint64 before = glPane(slot)->framesDrawn();
    if (QTest::qWaitFor([&] { return glPane(slot)->framesDrawn() >= before + quint64(frames); }, kWaitMs))
        return true;
    qWarning() << "pane" << slot << "drawn" << glPane(slot)->framesDrawn() << "stopped" << glPane(slot)->isStopped()
               << "ready" << glPane(slot)->isGlReady() << "visible" << glPane(slot)->isVisible()
               << glPane(slot)->geometry() << grid()->pane(slot)->isPlaying();
    return false;
}

void TestE2eLiveView::droppedCameraPlaysAndStops()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"));
    QVERIFY(cam);
    QCOMPARE(grid()->getPaneCount(), 9);
    m_sim->holdMedia(QStringLiteral("cam-1"), true);

    drop(cam, 3);
    LivePane *pane = grid()->pane(3);
    QVERIFY(pane->isPlaying());
    QCOMPARE(pane->device(), cam);
    QCOMPARE(pane->stream(), int(kSubStream)); // nine panes: sub stream
    QCOMPARE(grid()->getSelectedIndex(), 3);
    QVERIFY(cam->streams[kSubStream].previewing);
    // The stream opens on the core's own threads.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->streamRequests(QStringLiteral("cam-1")).isEmpty(), kWaitMs);
    QCOMPARE(m_sim->streamRequests(QStringLiteral("cam-1")).last().streamCode, int(kSubStream));

    // No picture yet: the spinner turns once the pane has painted (under
    // load its first paint can come after this point).
    QTRY_VERIFY_WITH_TIMEOUT((glPane(3)->update(), !glPane(3)->isWaitingHidden()), kWaitMs);
    QVERIFY(glPane(3)->logoLabel()->isHidden());

    // The pictures come: the spinner goes and the marker moves across.
    m_sim->holdMedia(QStringLiteral("cam-1"), false);
    QVERIFY(showsPictures(3));
    QTRY_VERIFY_WITH_TIMEOUT(glPane(3)->isWaitingHidden(), kWaitMs);
    QCOMPARE(glPane(3)->frameWidth(), 320);
    int firstX = -1;
    QTRY_VERIFY_WITH_TIMEOUT((firstX = markerX(glPane(3)->grabFramebuffer(), 320, 180)) >= 0, kWaitMs);
    // It moves: right along the loop, or back to the left edge where the
    // loop starts again (a first look at the loop's last picture sees the
    // marker at its rightmost).
    int nowX = firstX;
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs((nowX = markerX(glPane(3)->grabFramebuffer(), 320, 180)) - firstX) > 2 && nowX >= 0,
                              qPrintable(QStringLiteral("marker at %1, then at %2").arg(firstX).arg(nowX)), kWaitMs);

    // The pane's menu moves it to the main stream; the sub stream closes.
    QCOMPARE(pane->selectStream(kSubStream), -1); // already shown: nothing
    QCOMPARE(pane->toggleStream(), 0);
    QCOMPARE(pane->stream(), int(kMainStream));
    QCOMPARE(devsimlogin::streamHandle(cam, kSubStream), int64_t(0));
    QVERIFY(cam->streams[kMainStream].previewing);
    QTRY_COMPARE_WITH_TIMEOUT(glPane(3)->frameWidth(), 640, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(streamsOf(QStringLiteral("cam-1")), 1, kWaitMs);

    // Stopping shows the idle picture and closes the stream.
    QCOMPARE(pane->stopPreview(), 0);
    QVERIFY(!pane->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!glPane(3)->logoLabel()->isHidden(), kWaitMs);
    QCOMPARE(devsimlogin::streamHandle(cam, kMainStream), int64_t(0));
    QCOMPARE(cam->streams[kMainStream].playPort, 0);
    QVERIFY(!cam->streams[kMainStream].previewing);
    QTRY_COMPARE_WITH_TIMEOUT(streamsOf(QStringLiteral("cam-1")), 0, kWaitMs);
    QCOMPARE(pane->stopPreview(), -1);
}

// The same road in render mode 1: the pane draws through the software
// surface device on the decode thread.
void TestE2eLiveView::direct3DPanePlaysAndStops()
{
    m_page.reset();
    renderMode = RenderModeD3D9;
    m_page = std::make_unique<MainView>();
    renderMode = RenderModeOpenGL;
    m_page->resize(1229, 640);
    m_page->show();
    m_page->relayout();
    QVERIFY(grid()->usesDirect3D());
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-2"));
    QVERIFY(cam);
    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_GridLayout, 4));
    QCoreApplication::sendPostedEvents(m_page.get());
    drop(cam, 1);
    auto *pane = static_cast<VideoForm_D3D *>(grid()->paneWidget(1));
    QCOMPARE(grid()->pane(1)->stream(), int(kMainStream)); // four panes: main stream
    QTRY_VERIFY_WITH_TIMEOUT(pane->framesDrawn() >= 3, kWaitMs);
    QVERIFY(pane->isPaintOnScreen());
    QVERIFY(pane->isIdleImageHidden());
    int firstX = -1;
    QTRY_VERIFY_WITH_TIMEOUT((firstX = markerX(pane->presentedImage(), 640, 360)) >= 0, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(markerX(pane->presentedImage(), 640, 360) != firstX, kWaitMs);

    QCOMPARE(grid()->pane(1)->stopPreview(), 0);
    QVERIFY(!pane->isPaintOnScreen());
    pane->repaint();
    QVERIFY(!pane->isIdleImageHidden()); // the idle picture is painted
    QTRY_COMPARE_WITH_TIMEOUT(streamsOf(QStringLiteral("cam-2")), 0, kWaitMs);
}

void TestE2eLiveView::dropsThatDoNothing()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"));
    QVERIFY(cam);
    drop(cam, 0);
    QVERIFY(grid()->pane(0)->isPlaying());
    // Opened on the core's threads, which store the handle atomically.
    QTRY_VERIFY_WITH_TIMEOUT(__atomic_load_n(&grid()->pane(0)->slot()->handle, __ATOMIC_ACQUIRE) > 0, kWaitMs);
    const int requests = m_sim->streamRequests(QStringLiteral("cam-1")).size();

    // The same device again: already shown, nothing opens.
    drop(cam, 4);
    QVERIFY(!grid()->pane(4)->isPlaying());
    // An offline device is not opened.
    DRV_DEV_INFO *offline = addDevice(QStringLiteral("cam-2"), DeviceKindIpc);
    QVERIFY(offline);
    offline->online = 0;
    drop(offline, 4);
    QVERIFY(!grid()->pane(4)->isPlaying());
    // An NVR itself is not shown (only its channels are).
    DRV_DEV_INFO *nvr = addDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(nvr);
    nvr->online = 1;
    drop(nvr, 4);
    QVERIFY(!grid()->pane(4)->isPlaying());
    QCOMPARE(m_sim->streamRequests(QStringLiteral("cam-1")).size(), requests);
    QCOMPARE(cam->streams[kSubStream].viewerCount(), 1);

    // A drop onto a playing pane replaces what it showed.
    DRV_DEV_INFO *cam4 = onlineDevice(QStringLiteral("cam-4"));
    QVERIFY(cam4);
    drop(cam4, 0);
    QCOMPARE(grid()->pane(0)->device(), cam4);
    QCOMPARE(cam->streams[kSubStream].viewerCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(streamsOf(QStringLiteral("cam-1")), 0, kWaitMs);
}

// 9 -> 4 -> 64: the panes that play keep playing, on the stream their
// place asks for; a pane hidden by the 4 layout keeps its stream.
void TestE2eLiveView::layoutsKeepPanesPlaying()
{
    DRV_DEV_INFO *cams[] = {onlineDevice(QStringLiteral("cam-1")), onlineDevice(QStringLiteral("cam-2")),
                            onlineDevice(QStringLiteral("cam-4"))};
    for (DRV_DEV_INFO *cam : cams)
        QVERIFY(cam);
    QCOMPARE(grid()->openDevice(cams[0]), 0); // double click in the tree
    QCOMPARE(grid()->openDevice(cams[1]), 0);
    drop(cams[2], 6);
    QCOMPARE(grid()->pane(0)->device(), cams[0]);
    QCOMPARE(grid()->pane(1)->device(), cams[1]);
    for (int slot : {0, 1, 6})
        QCOMPARE(grid()->pane(slot)->stream(), int(kSubStream));

    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_GridLayout, 4));
    QTRY_COMPARE(grid()->getPaneCount(), 4);
    for (int slot : {0, 1})
        QCOMPARE(grid()->pane(slot)->stream(), int(kMainStream));
    QVERIFY(!grid()->paneWidget(6)->isVisible());
    QVERIFY(grid()->pane(6)->isPlaying());
    QCOMPARE(grid()->pane(6)->stream(), int(kSubStream));
    QTRY_VERIFY_WITH_TIMEOUT(devsimlogin::streamHandle(cams[0], kMainStream) > 0, kWaitMs); // opened on the core's threads
    QCOMPARE(devsimlogin::streamHandle(cams[0], kSubStream), int64_t(0)); // the sub stream closed
    QVERIFY(showsPictures(0));
    QCOMPARE(glPane(0)->frameWidth(), 640);

    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_GridLayout, 64));
    QTRY_COMPARE(grid()->getPaneCount(), 64);
    for (int slot : {0, 1, 6}) {
        QVERIFY(grid()->paneWidget(slot)->isVisible());
        QCOMPARE(grid()->pane(slot)->stream(), int(kSubStream));
    }
    QCOMPARE(grid()->pane(6)->device(), cams[2]);
    QTRY_COMPARE_WITH_TIMEOUT(streamsOf(QStringLiteral("cam-1")), 1, kWaitMs);
    QVERIFY(showsPictures(6));
    QTRY_COMPARE_WITH_TIMEOUT(glPane(0)->frameWidth(), 320, kWaitMs);
}

void TestE2eLiveView::fullScreenKeepsStreams()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"));
    QVERIFY(cam);
    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_GridLayout, 4));
    QCoreApplication::sendPostedEvents(m_page.get());
    QCOMPARE(grid()->openDevice(cam), 0);
    grid()->pane(0)->selectStream(kSubStream); // chosen from the pane's menu
    QTRY_VERIFY_WITH_TIMEOUT(devsimlogin::streamHandle(cam, kSubStream) > 0, kWaitMs); // opened on the core's threads
    const int requests = m_sim->streamRequests(QStringLiteral("cam-1")).size();

    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_FullScreen, 1));
    QTRY_VERIFY(m_page->isFullScreen());
    QVERIFY(grid()->isWindow());
    QTRY_VERIFY_WITH_TIMEOUT(grid()->isFullScreen(), kWaitMs);
    // The panes follow the window's size (Xvfb has no window manager to
    // grow it to the screen).
    QTRY_COMPARE_WITH_TIMEOUT(grid()->paneWidget(3)->geometry(),
                              GridLayout::paneRects(4, grid()->width(), grid()->height(), 0).at(3), kWaitMs);
    QVERIFY(showsPictures(0));
    QCOMPARE(grid()->pane(0)->stream(), int(kSubStream)); // full screen switches no stream

    QTest::keyClick(grid(), Qt::Key_Escape);
    QTRY_VERIFY(!m_page->isFullScreen());
    QTRY_VERIFY_WITH_TIMEOUT(!grid()->isWindow() && grid()->isVisible(), kWaitMs);
    QCOMPARE(grid()->parentWidget(), m_page.get());
    QVERIFY(showsPictures(0));
    QCOMPARE(grid()->pane(0)->stream(), int(kSubStream));
    QCOMPARE(m_sim->streamRequests(QStringLiteral("cam-1")).size(), requests);
}

// Stopping a group stops its panes, hidden ones too; stopping a device
// stops the first pane that shows it.
void TestE2eLiveView::stopByGroupAndByDevice()
{
    DRV_DEV_INFO *a = onlineDevice(QStringLiteral("cam-1"));
    DRV_DEV_INFO *b = onlineDevice(QStringLiteral("cam-2"));
    DRV_DEV_INFO *c = onlineDevice(QStringLiteral("cam-4"));
    QVERIFY(a && b && c);
    setFieldText(a->groupName, "Gate");
    setFieldText(c->groupName, "Gate");
    drop(a, 0);
    drop(b, 1);
    drop(c, 8);
    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_GridLayout, 4)); // pane 8 hidden
    QCoreApplication::sendPostedEvents(m_page.get());
    QVERIFY(grid()->pane(8)->isPlaying());

    grid()->stopPreview(QStringLiteral("Gate"));
    QVERIFY(!grid()->pane(0)->isPlaying());
    QVERIFY(!grid()->pane(8)->isPlaying());
    QVERIFY(grid()->pane(1)->isPlaying());
    QCOMPARE(grid()->stopDevicePreview(a), -2);
    QCOMPARE(grid()->stopDevicePreview(nullptr), -1);
    QCOMPARE(grid()->stopDevicePreview(b), 0);
    QVERIFY(!grid()->pane(1)->isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(streamsOf(QStringLiteral("cam-2")), 0, kWaitMs);
    QCOMPARE(grid()->onChannelListReply(1, nullptr), -1);
}

void TestE2eLiveView::swapAndMoveByDrag()
{
    DRV_DEV_INFO *a = onlineDevice(QStringLiteral("cam-1"));
    DRV_DEV_INFO *b = onlineDevice(QStringLiteral("cam-2"));
    QVERIFY(a && b);
    drop(a, 0);
    drop(b, 1);
    QVERIFY(showsPictures(0) && showsPictures(1));
    // One pane plays its device's sound at a time.
    grid()->pane(1)->startSound();
    grid()->pane(0)->startSound();
    QCOMPARE(grid()->pane(1)->soundState(), 0);
    QVERIFY(!b->streams[kSubStream].audioOn);
    QVERIFY(a->streams[kSubStream].audioOn);
    const int requestsA = m_sim->streamRequests(QStringLiteral("cam-1")).size();
    const int requestsB = m_sim->streamRequests(QStringLiteral("cam-2")).size();

    // Press on pane 0, release over pane 1: the two swap their content.
    QWidget *p0 = grid()->paneWidget(0);
    QTest::mousePress(p0, Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::sendPostedEvents(grid());
    QTest::mouseRelease(p0, Qt::LeftButton, {}, p0->mapFrom(m_page.get(), paneCentre(1)));
    QCOMPARE(grid()->pane(0)->device(), b);
    QCOMPARE(grid()->pane(1)->device(), a);
    QCOMPARE(grid()->getSelectedIndex(), 1);
    QVERIFY(a->streams[kSubStream].hasViewer(grid()->pane(1)->viewer()));
    QVERIFY(!a->streams[kSubStream].hasViewer(grid()->pane(0)->viewer()));
    QVERIFY(b->streams[kSubStream].hasViewer(grid()->pane(0)->viewer()));
    QVERIFY(showsPictures(0) && showsPictures(1));
    // The sound went with its device.
    QCOMPARE(grid()->pane(1)->soundState(), 1);
    QCOMPARE(grid()->pane(0)->soundState(), 0);
    QVERIFY(a->streams[kSubStream].audioOn);

    // Pane 1 onto the empty pane 5: the content moves, pane 1 goes idle.
    QWidget *p1 = grid()->paneWidget(1);
    QTest::mousePress(p1, Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::sendPostedEvents(grid());
    QTest::mouseRelease(p1, Qt::LeftButton, {}, p1->mapFrom(m_page.get(), paneCentre(5)));
    QCOMPARE(grid()->pane(5)->device(), a);
    QVERIFY(grid()->pane(5)->isPlaying());
    QVERIFY(!grid()->pane(1)->isPlaying());
    QCOMPARE(grid()->pane(1)->device(), static_cast<DRV_DEV_INFO *>(nullptr));
    QCOMPARE(a->streams[kSubStream].viewerCount(), 1);
    QVERIFY(showsPictures(5));
    QTRY_VERIFY_WITH_TIMEOUT(!glPane(1)->logoLabel()->isHidden(), kWaitMs);

    // Streams were handed over, never closed and reopened.
    QCOMPARE(m_sim->streamRequests(QStringLiteral("cam-1")).size(), requestsA);
    QCOMPARE(m_sim->streamRequests(QStringLiteral("cam-2")).size(), requestsB);
    // A pane released on itself changes nothing.
    QTest::mousePress(p0, Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::sendPostedEvents(grid());
    QTest::mouseRelease(p0, Qt::LeftButton, {}, QPoint(12, 12));
    QCOMPARE(grid()->pane(0)->device(), b);
}

void TestE2eLiveView::nvrChannelSharesOneDecoder()
{
    DRV_DEV_INFO *nvr = addDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(nvr);
    nvr->channelCount = 8;
    QVERIFY(login(nvr));
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    DRV_DEV_INFO *ch5 = nullptr;
    m_core->registry()->findDevice(channelKey(nvr, 5), &ch5);
    QVERIFY(ch5);
    ch5->loginHandle = nvr->loginHandle;
    ch5->online = 1;
    m_sim->clearStreamRequests(QStringLiteral("nvr-1"));

    drop(ch5, 2);
    QVERIFY(grid()->pane(2)->isPlaying());
    QVERIFY(showsPictures(2));
    const QList<devsim::StreamRequest> requests = m_sim->streamRequests(QStringLiteral("nvr-1"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].streamCode, (1 << 8) | 4 | QX_STREAM_NVR_CHANNEL);

    // A second pane of the same channel stream joins the running stream:
    // one network stream, one player port, pictures in both panes.
    const int port = ch5->streams[kSubStream].playPort;
    grid()->pane(7)->startPreview(ch5, kSubStream);
    QCOMPARE(ch5->streams[kSubStream].viewerCount(), 2);
    QCOMPARE(ch5->streams[kSubStream].playPort, port);
    QVERIFY(showsPictures(7) && showsPictures(2));
    QCOMPARE(m_sim->streamRequests(QStringLiteral("nvr-1")).size(), 1);
    QCOMPARE(streamsOf(QStringLiteral("nvr-1")), 1);

    // The first pane leaves; the other keeps the stream.
    QCOMPARE(grid()->pane(2)->stopPreview(), 0);
    QCOMPARE(ch5->streams[kSubStream].playPort, port);
    QVERIFY(showsPictures(7));
    QCOMPARE(grid()->pane(7)->stopPreview(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(streamsOf(QStringLiteral("nvr-1")), 0, kWaitMs);
}

// Player event 9: the layout is saved, every pane stops, the panes reopen
// from the saved layout with the saved view state, and a hint is shown
// once until the operator closes it.
void TestE2eLiveView::decoderFailureReopensPanes()
{
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 0; });
    DRV_DEV_INFO *a = onlineDevice(QStringLiteral("cam-1"));
    DRV_DEV_INFO *b = onlineDevice(QStringLiteral("cam-2"));
    QVERIFY(a && b);
    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_GridLayout, 4));
    QCoreApplication::sendPostedEvents(m_page.get());
    drop(a, 0);
    drop(b, 3);
    DRV_DEV_INFO *nvr = addDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(nvr);
    nvr->channelCount = 8;
    QVERIFY(login(nvr));
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    DRV_DEV_INFO *ch2 = nullptr;
    m_core->registry()->findDevice(channelKey(nvr, 2), &ch2);
    QVERIFY(ch2);
    ch2->loginHandle = nvr->loginHandle;
    ch2->online = 1;
    drop(ch2, 2);
    grid()->setDisplayMode(true); // paved, saved in the view state
    m_page->consoleForm()->on_m_btnPatrol_clicked(); // patrol on, saved too
    QVERIFY(grid()->isPatrolRunning());
    QVERIFY(showsPictures(0) && showsPictures(3));
    const int portBefore = a->streams[kMainStream].playPort;
    QVERIFY(portBefore > 0);

    PlayerEventMsg failure;
    failure.port = portBefore;
    failure.type = 9;
    m_page->funcEventCallBack(&failure);

    QCOMPARE(grid()->getLayoutNumber(), 4);
    QCOMPARE(grid()->pane(0)->device(), a);
    QCOMPARE(grid()->pane(3)->device(), b);
    QCOMPARE(grid()->pane(2)->device(), ch2);
    QCOMPARE(grid()->pane(0)->stream(), int(kMainStream));
    QTRY_VERIFY_WITH_TIMEOUT(devsimlogin::streamHandle(a, kMainStream) > 0, kWaitMs); // reopened on the core's threads
    QVERIFY(showsPictures(0) && showsPictures(3));
    QVERIFY(grid()->isPavedDisplay());
    QVERIFY(grid()->isPatrolRunning());
    QVERIFY(m_page->consoleForm()->patrolOn);
    QVERIFY(m_page->deviceList()->isEnabled());
    QCOMPARE(QNvrWebMessageBox::testNotices().last(),
             QStringLiteral("The current graphics card performance may be too low, hardware acceleration has been "
                            "disabled"));

    // The records carry the layout, as the database rows do.
    QCOMPARE(fieldText(a->recentPlayText), QByteArray("4"));
    QCOMPARE(a->recentPlayCode, (2 << 16) | 0);
    QCOMPARE(b->recentPlayCode, (2 << 16) | 3);
    QCOMPARE(nvr->recentPlayCode, 4);
    QCOMPARE(fieldText(nvr->recentPlayText), QByteArray("01:2,2,0-"));

    // Another code is not a decode failure.
    failure.type = 5;
    const int port = a->streams[kMainStream].playPort;
    m_page->funcEventCallBack(&failure);
    QCOMPARE(a->streams[kMainStream].playPort, port);
}

// A camera that drops out: its pane shows the spinner and reports the render
// time-out once; when the camera is back and logged in again the pane shows
// its pictures again by itself.
void TestE2eLiveView::droppedDeviceWaitsAndRecovers()
{
    renderclock::setNowFunction(&shiftedClock);
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"));
    QVERIFY(cam);
    drop(cam, 0);
    QVERIFY(showsPictures(0));
    QTRY_VERIFY_WITH_TIMEOUT(glPane(0)->isWaitingHidden(), kWaitMs);
    QSignalSpy timeouts(glPane(0), &OpenglRender::renderTimeout);

    m_sim->restartDevice(QStringLiteral("cam-1"), -1);
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver->hasEvent(cam->loginHandle, QX_EV_DISCONNECTED), kWaitMs);
    s_clockShift += 10001; // more than ten seconds without a picture
    QTRY_VERIFY_WITH_TIMEOUT(!glPane(0)->isWaitingHidden(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(timeouts.count(), 1, kWaitMs);
    QCOMPARE(timeouts.first().first().toInt(), 0);
    QVERIFY(grid()->pane(0)->isPlaying()); // the pane keeps its device

    // Back: the device library logs in again by itself and the stream opens
    // again without any action on the pane.
    m_sim->bringUp(QStringLiteral("cam-1"));
    QVERIFY(showsPictures(0));
    QTRY_VERIFY_WITH_TIMEOUT(glPane(0)->isWaitingHidden(), kWaitMs);
    QCOMPARE(timeouts.count(), 1);
}

// A camera that holds its answer to the stream request back while a grid of
// sixteen panes paints: opening its pane waits for nothing, the window goes
// on painting the other camera's pane; once the answer comes the pane plays.
void TestE2eLiveView::heldStreamNeverBlocksTheWindow()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-1"));
    DRV_DEV_INFO *cam2 = onlineDevice(QStringLiteral("cam-2"));
    QVERIFY(cam && cam2);
    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_GridLayout, 16));
    QTRY_COMPARE(grid()->getPaneCount(), 16);
    drop(cam2, 15);
    QVERIFY(showsPictures(15));
    m_sim->holdStreamReplies(QStringLiteral("cam-1"), true);
    m_sim->clearStreamRequests(QStringLiteral("cam-1"));

    // The longest pause between two turns of the event loop while the panes
    // open the camera, its request waits and the other camera's pane paints.
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.elapsed();
    qint64 longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
    });
    tick.start(5);
    // Opening the panes waits for no answer: far below the 5 s the device
    // library gives the device for it.
    const qint64 opened = clock.elapsed();
    drop(cam, 0);
    QCoreApplication::processEvents();
    QVERIFY2(longest < 1000, qPrintable(QStringLiteral("opening a pane took %1 ms").arg(longest)));
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->streamRequests(QStringLiteral("cam-1")).isEmpty(), kWaitMs);
    last = clock.elapsed();
    longest = 0;
    QVERIFY(showsPictures(15, 25)); // a second of the other camera's pictures
    tick.stop();
    // Painting sixteen panes on a software rasteriser under the sanitizers
    // takes its time; what must never show is the wait for the device.
    QVERIFY2(longest < 1000, qPrintable(QStringLiteral("the event loop stopped for %1 ms").arg(longest)));
    // One request while it waits; another only once the device's 5 s have
    // passed unanswered (the pane then asks again, as it should), which a
    // starved machine may take to show a second of pictures.
    const int requests = m_sim->streamRequests(QStringLiteral("cam-1")).size();
    if (clock.elapsed() - opened < 5000)
        QCOMPARE(requests, 1);
    else
        QVERIFY2(requests >= 1, qPrintable(QString::number(requests)));

    m_sim->holdStreamReplies(QStringLiteral("cam-1"), false);
    QVERIFY(showsPictures(0));
}

// Event 1022: "call preset n" goes to every camera, and only to cameras.
void TestE2eLiveView::presetOnEveryCamera()
{
    DRV_DEV_INFO *cam = onlineDevice(QStringLiteral("cam-2"));
    DRV_DEV_INFO *nvr = addDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(cam && nvr && login(nvr));
    m_sim->clearReceived(QStringLiteral("cam-2"));
    m_sim->clearReceived(QStringLiteral("nvr-1"));
    QCoreApplication::postEvent(m_page.get(), PavolenEvent::withInt(PE_PresetChosen, 7));
    QCoreApplication::sendPostedEvents(m_page.get());
    const QByteArray expected = "<xml><cmd>callpreset</cmd>\n\t\t\t\t\t\t\t   \t<preset>7</preset>\n"
                                "\t\t\t\t\t\t\t\t<flag>1</flag></xml>";
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->received(QStringLiteral("cam-2")).isEmpty(), kWaitMs);
    QCOMPARE(m_sim->received(QStringLiteral("cam-2")).last().text, expected);
    QVERIFY(m_sim->received(QStringLiteral("nvr-1")).isEmpty());
}

// As the program does: all GL contexts share, so a pane that moves to the
// full-screen window keeps its textures and keeps drawing.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestE2eLiveView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, testshard::arguments(test, argc, argv));
}
#include "tst_e2e_liveview.moc"
