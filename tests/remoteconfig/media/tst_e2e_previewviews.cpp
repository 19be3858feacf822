// The configuration preview views against the simulated camera: the stream
// request of each device kind, one stream shared by the views of a slot,
// opened on a thread of its own and again when the camera comes back, the
// mouse messages of the mask editor and full screen with the events posted
// to the page. The Direct3D twin draws on the software surface here.
#include "hrx_videoview_rmcfg.h"
#include "mediaharness.h"

#include <QElapsedTimer>
#include <QMouseEvent>

using namespace mediaharness;

namespace {

// The page's side: the events the views post.
class Receiver : public QWidget
{
public:
    QList<QPair<int, intptr_t>> events;

protected:
    void customEvent(QEvent *event) override
    {
        if (PavolenEvent::isPavolenEvent(event)) {
            auto *e = static_cast<PavolenEvent *>(event);
            events.append({int(e->eventType()), e->intData()});
        }
    }
};

int completeMasks(const MaskGridOverlay &masks)
{
    int n = 0;
    for (const MaskRect &m : masks.m_masks)
        n += m.state == MaskRect::Complete ? 1 : 0;
    return n;
}

// Player ports nobody holds: every free one taken, counted and handed back.
int freePorts()
{
    QVector<int> taken;
    for (int port = LM_GetPort(); port > 0; port = LM_GetPort())
        taken.append(port);
    for (const int port : qAsConst(taken))
        LM_FreePort(port);
    return taken.size();
}

void drag(QWidget *view, QPoint from, QPoint to)
{
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

} // namespace

class TestPreviewViews : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_h = std::make_unique<MediaHarness>(); }
    void cleanup()
    {
        m_receiver.reset();
        m_h.reset();
    }

    void streamRequest_data();
    void streamRequest();
    void viewsOfASlotShareOneStream();
    void failedOpenRetriedOnItsOwnPort();
    void streamComesBackWithItsCamera_data();
    void streamComesBackWithItsCamera();
    void stoppedWhileTheCameraHoldsItsAnswer();
    void nullRecord();
    void maskMessagesNeedAPlayingView();
    void fullScreenAndHover_data();
    void fullScreenAndHover();

private:
    // A record of the logged-in media camera, as a page's copy.
    bool makeRecord()
    {
        const int64_t handle = m_h->loginMedia();
        if (handle <= 0)
            return false;
        m_record = deviceCapabilityMap().value(handle);
        m_receiver = std::make_unique<Receiver>();
        m_receiver->resize(800, 600);
        m_receiver->show();
        return true;
    }
    HRX_VideoView_RmCfg_D3D *makeView(int channel = -1)
    {
        auto *view = new HRX_VideoView_RmCfg_D3D(m_receiver.get(), channel);
        view->setGeometry(0, 0, 320, 180);
        view->show();
        return view;
    }
    std::unique_ptr<MediaHarness> m_h;
    std::unique_ptr<Receiver> m_receiver;
    DeviceCapability m_record;
};

void TestPreviewViews::streamRequest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("recordChannel");
    QTest::addColumn<bool>("dualLens");
    QTest::addColumn<int>("viewChannel");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("mediaPort");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("channel");
    QTest::newRow("NVR channel 5, sub") << 1 << 5 << false << -1 << 1 << "hrx://127.0.0.9" << 554
                                        << (0x20000 | (1 << 8) | 4) << -1;
    QTest::newRow("NVR itself") << 1 << 0 << false << -1 << 1 << "127.0.0.9" << 8554 << 1 << -1;
    QTest::newRow("dual lens, view 2") << 0 << 0 << true << 2 << 0 << "hrx://127.0.0.9" << 8554 << 0 << 2;
    QTest::newRow("dual lens, view -1") << 0 << 0 << true << -1 << 0 << "hrx://127.0.0.9" << 8554 << 0 << -1;
    QTest::newRow("single lens, view 2") << 0 << 0 << false << 2 << 1 << "hrx://127.0.0.9" << 8554 << 1 << -1;
    QTest::newRow("other kind") << 4 << 0 << false << -1 << 0 << "127.0.0.9" << 8554 << 0 << -1;
}

void TestPreviewViews::streamRequest()
{
    QFETCH(int, kind);
    QFETCH(int, recordChannel);
    QFETCH(bool, dualLens);
    QFETCH(int, viewChannel);
    QFETCH(int, index);
    DeviceCapability record;
    record.kind = kind;
    record.channel = recordChannel;
    record.feature = dualLens ? 1 : 0;
    record.videoPort = 8554;
    copyText(record.address, sizeof record.address, "127.0.0.9");
    const RmCfgPreview::Request r = RmCfgPreview::requestFor(record, index, viewChannel);
    QTEST(QString::fromLatin1(r.target), "target");
    QTEST(int(r.mediaPort), "mediaPort");
    QTEST(int(r.streamCode), "code");
    QTEST(int(r.channel), "channel");
}

void TestPreviewViews::viewsOfASlotShareOneStream()
{
    QVERIFY(makeRecord());
    HRX_VideoView_RmCfg_D3D *first = makeView();
    HRX_VideoView_RmCfg_D3D *second = makeView();
    QCOMPARE(first->startVideo(&m_record, 1), 0);
    QCOMPARE(second->startVideo(&m_record, 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first->hasStream() && second->hasStream(), harness::kWaitMs);
    QCOMPARE(m_record.streamSlots[1].lstStreamWnd.size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(first->framesDrawn() > 2 && second->framesDrawn() > 2, harness::kWaitMs);
    QCOMPARE(first->frameSize(), QSize(320, 180));   // the sub stream
    QCOMPARE(m_h->sim->streamRequests(kMedia).size(), 1);

    // The first view leaves: the second still gets pictures.
    QCOMPARE(first->stopVideo(&m_record, 1), 0);
    QVERIFY(!first->isPlaying());
    const quint64 drawn = second->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(second->framesDrawn() > drawn + 2, harness::kWaitMs);
    QCOMPARE(m_h->sim->status(kMedia).streams, 1);

    // The last one closes port and stream, though the first had opened them.
    QCOMPARE(second->stopVideo(&m_record, 1), 0);
    QCOMPARE(m_record.streamSlots[1].streamHandle, int64_t(0));
    QCOMPARE(m_record.streamSlots[1].playerPort, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_h->sim->status(kMedia).streams, 0, harness::kWaitMs);
    // Started again, the slot opens a new stream.
    QCOMPARE(second->startVideo(&m_record, 1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_h->sim->streamRequests(kMedia).size(), 2, harness::kWaitMs);
    second->stopVideo(&m_record, 1);
}

// A slot whose open failed is tried again on the port the slot already
// holds; stopping both views hands every port back.
void TestPreviewViews::failedOpenRetriedOnItsOwnPort()
{
    QVERIFY(makeRecord());
    const int64_t loginHandle = m_record.loginHandle;
    m_record.loginHandle = 0; // no log-in: the device library refuses the stream
    const int before = freePorts();
    HRX_VideoView_RmCfg_D3D *first = makeView();
    HRX_VideoView_RmCfg_D3D *second = makeView();
    QCOMPARE(first->startVideo(&m_record, 0), 0);
    QVERIFY(first->isPlaying() && !first->hasStream());
    const int port = m_record.streamSlots[0].playerPort;
    QVERIFY(port > 0);
    m_record.loginHandle = loginHandle;
    QCOMPARE(second->startVideo(&m_record, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(second->hasStream(), harness::kWaitMs);
    QCOMPARE(m_record.streamSlots[0].playerPort, port);
    QTRY_VERIFY_WITH_TIMEOUT(first->framesDrawn() > 2 && second->framesDrawn() > 2, harness::kWaitMs);
    QCOMPARE(second->stopVideo(&m_record, 0), 0);
    QCOMPARE(first->stopVideo(&m_record, 0), 0);
    QCOMPARE(freePorts(), before);
}

void TestPreviewViews::streamComesBackWithItsCamera_data()
{
    QTest::addColumn<bool>("restart");
    QTest::newRow("camera restarts") << true;
    QTest::newRow("camera stalls") << false;
}

// The camera restarts (or goes silent) under a playing preview: the view
// opens the stream again, once the camera answers, and shows pictures.
void TestPreviewViews::streamComesBackWithItsCamera()
{
    QFETCH(bool, restart);
    QVERIFY(makeRecord());
    HRX_VideoView_RmCfg_D3D *view = makeView();
    QCOMPARE(view->startVideo(&m_record, 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(view->framesDrawn() > 2, harness::kWaitMs);
    QCOMPARE(view->preview().opens(), 1);
    if (restart) {
        m_h->sim->restartDevice(kMedia, 500);
        QTRY_VERIFY_WITH_TIMEOUT(m_h->sim->streamRequests(kMedia).size() >= 2, harness::kWaitMs);
    } else {
        // Silent past the watch's limit: the view asks again meanwhile.
        m_h->sim->setStalled(kMedia, true);
        QTRY_VERIFY_WITH_TIMEOUT(view->preview().opens() >= 2, harness::kWaitMs);
        m_h->sim->setStalled(kMedia, false);
    }
    const quint64 drawn = view->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(view->hasStream() && view->framesDrawn() > drawn + 2, harness::kWaitMs);
    QCOMPARE(m_h->sim->status(kMedia).streams, 1);
    QCOMPARE(view->stopVideo(&m_record, 1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_h->sim->status(kMedia).streams, 0, harness::kWaitMs);
}

// The open runs on a thread of its own: a camera that holds its answer
// stops nothing on the GUI thread, and a view stopped meanwhile leaves no
// stream open once the answer comes.
void TestPreviewViews::stoppedWhileTheCameraHoldsItsAnswer()
{
    QVERIFY(makeRecord());
    const int before = freePorts();
    m_h->sim->holdStreamReplies(kMedia, true);
    HRX_VideoView_RmCfg_D3D *view = makeView();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(view->startVideo(&m_record, 0), 0);
    QVERIFY(clock.elapsed() < 1000);
    QTRY_COMPARE_WITH_TIMEOUT(m_h->sim->streamRequests(kMedia).size(), 1, harness::kWaitMs);
    QVERIFY(!view->hasStream());
    QCOMPARE(view->stopVideo(&m_record, 0), 0);
    m_h->sim->holdStreamReplies(kMedia, false);
    // Started again, the view gets a stream of its own; the late one closes.
    QCOMPARE(view->startVideo(&m_record, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(view->framesDrawn() > 2, harness::kWaitMs);
    QCOMPARE(m_h->sim->streamRequests(kMedia).size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_h->sim->status(kMedia).streams, 1, harness::kWaitMs);
    QCOMPARE(view->stopVideo(&m_record, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_h->sim->status(kMedia).streams, 0, harness::kWaitMs);
    QCOMPARE(freePorts(), before);
}

void TestPreviewViews::nullRecord()
{
    QVERIFY(makeRecord());
    HRX_VideoView_RmCfg_D3D *view = makeView();
    QCOMPARE(view->startVideo(nullptr, 0), -1);
    QVERIFY(!view->isPlaying());
    QVERIFY(view->isStopped());
    QCOMPARE(view->stopVideo(nullptr, 0), -1);
    QCOMPARE(m_h->sim->streamRequests(kMedia).size(), 0);
}

void TestPreviewViews::maskMessagesNeedAPlayingView()
{
    QVERIFY(makeRecord());
    HRX_VideoView_RmCfg_D3D *view = makeView();
    view->setMaskDrawMode(1);
    drag(view, QPoint(20, 20), QPoint(120, 100));
    QCOMPARE(completeMasks(*view), 0);   // no stream yet

    view->startVideo(&m_record, 0);
    QTRY_VERIFY_WITH_TIMEOUT(view->framesDrawn() > 0, harness::kWaitMs);
    drag(view, QPoint(20, 20), QPoint(120, 100));
    QCOMPARE(completeMasks(*view), 1);
    // The rectangle is drawn into the picture.
    const quint64 drawn = view->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(view->framesDrawn() > drawn + 1, harness::kWaitMs);
    const QImage picture = view->presentedImage();
    QVERIFY(!picture.isNull());
    const QColor edge = picture.pixelColor(picture.width() * 20 / view->width() + 1,
                                           picture.height() * 60 / view->height());
    QVERIFY2(edge.green() > 150 && edge.red() < 100 && edge.blue() < 100, qPrintable(edge.name()));
    view->stopVideo(&m_record, 0);
}

void TestPreviewViews::fullScreenAndHover_data()
{
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("none") << QString() << true;
    QTest::newRow("region") << "region" << false;
    QTest::newRow("grid") << "grid" << false;
    QTest::newRow("parabola only") << "parabola" << true;
}

void TestPreviewViews::fullScreenAndHover()
{
    QFETCH(QString, overlay);
    QFETCH(bool, toggles);
    QVERIFY(makeRecord());
    HRX_VideoView_RmCfg_D3D *view = makeView();
    view->m_regionEnabled = overlay == "region";
    view->m_gridEnabled = overlay == "grid";
    view->m_parabolaEnabled = overlay == "parabola";
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(view, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    QTest::mouseDClick(view, Qt::LeftButton);
    QCOMPARE(view->isFullScreen(), toggles);
    QTest::mouseDClick(view, Qt::LeftButton);
    QVERIFY(!view->isFullScreen());
    QList<QPair<int, intptr_t>> expected = {{PE_PreviewHover, 1}, {PE_PreviewHover, 0}};
    if (toggles)
        expected.append({PE_PreviewFullScreenEnd, 0});
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->events, expected, harness::kWaitMs);
}

QTEST_MAIN(TestPreviewViews)
#include "tst_e2e_previewviews.moc"
