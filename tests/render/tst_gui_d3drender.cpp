// The Direct3D live renderer on the software surface device, fed with
// pictures decoded by the player library; faults injected into the device.

#include "d3drender.h"
#include "decodedvideo.h"
#include "loglistener.h"
#include "renderclock.h"

#include <QtTest>

#include <memory>
#include <thread>

using d3d9::FaultInjection;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

const QByteArray kLockLog("D3DRender::DisplayYuvBuffer() lock buffer return error, hResult=-2005532132");
const QByteArray kLostLog("D3DRender::DisplayYuvBuffer() present return error, hResult=-2005530520");

} // namespace

class TestD3DRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstPictureSwitchesToPaintOnScreen();
    void sizeOrLayoutChangeRebuildsDevice();
    void lockFailuresFollowTheGrowingBudget();
    void lostDeviceReleasedAfter125();
    void creationFailureRetriesWithNextPicture();
    void refusesPicturesItCannotCopy();
    void zoomPresentsOnlyTheZoomRectangle_data();
    void zoomPresentsOnlyTheZoomRectangle();
    void spinnerAfterSixSilentSeconds();
    void stopWhileDecodeThreadDraws();
    void oddSizesKeepTheirColours_data();
    void oddSizesKeepTheirColours();
    void copiedPlanesShowTheSamePicture_data();
    void copiedPlanesShowTheSamePicture();
    void playingPaneShowsBorderAndBars_data();
    void playingPaneShowsBorderAndBars();

private:
    std::unique_ptr<D3DRender> m_render;
};

void TestD3DRender::initTestCase()
{
    QCOMPARE(LM_Init(), LM_OK);
    renderclock::setNowFunction(&FakeRenderClock::read);
}

void TestD3DRender::cleanupTestCase()
{
    renderclock::setNowFunction(nullptr);
    LM_Cleanup();
}

void TestD3DRender::init()
{
    FaultInjection::reset();
    m_render = std::make_unique<D3DRender>();
    m_render->resize(400, 300);
    m_render->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_render.get()));
}

void TestD3DRender::cleanup()
{
    m_render.reset();
    FaultInjection::reset();
}

void TestD3DRender::firstPictureSwitchesToPaintOnScreen()
{
    DecodedVideo source(kWidth, kHeight, m_render.get());
    QVERIFY(source.isValid());
    TestPicture still = TestPicture::packed(0, kWidth, kHeight);
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::Stopped));
    m_render->setStop(false);
    QVERIFY(!m_render->isPaintOnScreen());

    QVERIFY(source.decode(0, 1));
    QVERIFY(m_render->isPaintOnScreen());
    QCOMPARE(FaultInjection::devicesCreated(), 1);
    QCOMPARE(m_render->framesDrawn(), quint64(1));
    // Presented onto the whole window; fill mode scales the picture to it.
    const QImage presented = m_render->presentedImage();
    QCOMPARE(presented.size(), QSize(400, 300));
    const devsim::MarkerRect marker = source.video().marker(0);
    const QPoint onScreen(marker.centreX() * 400 / kWidth, marker.centreY() * 300 / kHeight);
    QVERIFY2(isMarkerRed(presented.pixelColor(onScreen)), qPrintable(presented.pixelColor(onScreen).name()));
    // The widget shows the presented picture.
    QTRY_VERIFY(isMarkerRed(m_render->grab().toImage().pixelColor(onScreen)));

    // Stopping returns to Qt's painting: black, with the border.
    m_render->setChecked(true);
    m_render->setStop(true);
    QVERIFY(!m_render->isPaintOnScreen());
    QVERIFY(m_render->presentedImage().isNull());
    const QImage stopped = m_render->grab().toImage();
    QCOMPARE(stopped.pixelColor(onScreen), QColor(Qt::black));
    QCOMPARE(stopped.pixelColor(1, 150), QColor(Qt::green));
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::Stopped));
}

void TestD3DRender::sizeOrLayoutChangeRebuildsDevice()
{
    m_render->setStop(false);
    TestPicture big = TestPicture::packed(0, kWidth, kHeight), small = TestPicture::packed(0, 320, 180),
                nv12 = TestPicture::packed(0, 320, 180, true);
    QCOMPARE(m_render->DisplayYuvBuffer(&big.frame, 1, nullptr), 0);
    QCOMPARE(m_render->DisplayYuvBuffer(&big.frame, 1, nullptr), 0);
    QCOMPARE(FaultInjection::devicesCreated(), 1);
    QCOMPARE(m_render->DisplayYuvBuffer(&small.frame, 1, nullptr), 0);
    QCOMPARE(FaultInjection::devicesCreated(), 2);
    QCOMPARE(m_render->displayRect().toQRect(), QRect(0, 0, 320, 180));
    QCOMPARE(m_render->DisplayYuvBuffer(&nv12.frame, 0, nullptr), 0);
    QCOMPARE(FaultInjection::devicesCreated(), 3);
    // The two-plane picture converts to the same colours.
    const devsim::MarkerRect marker = devsim::TestVideo::markerFor(0, 320, 180);
    const QPoint onScreen(marker.centreX() * 400 / 320, marker.centreY() * 300 / 180);
    QVERIFY(isMarkerRed(m_render->presentedImage().pixelColor(onScreen)));
    // A stop forgets the size: the next picture makes new objects.
    m_render->setStop(true);
    m_render->setStop(false);
    QCOMPARE(m_render->DisplayYuvBuffer(&nv12.frame, 0, nullptr), 0);
    QCOMPARE(FaultInjection::devicesCreated(), 4);
}

void TestD3DRender::lockFailuresFollowTheGrowingBudget()
{
    LogListener log;
    m_render->setStop(false);
    TestPicture still = TestPicture::packed(0, 320, 180);
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), 0);
    QCOMPARE(FaultInjection::devicesCreated(), 1);

    int budget = 125;
    for (int round = 0; round < 2; ++round) {
        // Each picture tries the lock 11 times before it gives up.
        FaultInjection::failLocks(11 * budget);
        for (int i = 0; i < budget; ++i)
            QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::LockFailed));
        QCOMPARE(FaultInjection::devicesCreated(), 1 + round); // kept while within the budget
        QCOMPARE(m_render->lockFailBudget(), budget);
        // One failure more: the objects are released, the budget grows by 50.
        FaultInjection::failLocks(11);
        QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::LockFailed));
        budget += 50;
        QCOMPARE(m_render->lockFailBudget(), budget);
        if (log.isBound())
            QVERIFY(log.waitFor(kLockLog));
        // The next picture makes them again and draws.
        QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), 0);
        QCOMPARE(FaultInjection::devicesCreated(), 2 + round);
    }
    if (!log.isBound())
        qWarning("log port busy: the log lines were not checked");
}

void TestD3DRender::lostDeviceReleasedAfter125()
{
    LogListener log;
    m_render->setStop(false);
    TestPicture still = TestPicture::packed(0, 320, 180);
    FaultInjection::loseDevice(125);
    for (int i = 0; i < 125; ++i)
        QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::DeviceLost));
    QCOMPARE(FaultInjection::devicesCreated(), 1);
    // Any other result resets the count: 125 more are tolerated again.
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), 0);
    FaultInjection::loseDevice(126);
    for (int i = 0; i < 125; ++i)
        QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::DeviceLost));
    QCOMPARE(FaultInjection::devicesCreated(), 1);
    if (log.isBound())
        QCOMPARE(log.count(kLostLog), 0);
    // The 126th in a row releases the objects and logs.
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::DeviceLost));
    if (log.isBound())
        QVERIFY(log.waitFor(kLostLog));
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), 0);
    QCOMPARE(FaultInjection::devicesCreated(), 2);
}

void TestD3DRender::creationFailureRetriesWithNextPicture()
{
    m_render->setStop(false);
    TestPicture still = TestPicture::packed(0, 320, 180);
    // A failed creation leaves nothing made; the picture says what is missing.
    FaultInjection::failCreation(1, 2); // CreateDevice: the change attempt and the retry
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::NoSurface));
    FaultInjection::failCreation(3, 1); // the surface, once
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::NoSurface));
    QCOMPARE(FaultInjection::devicesCreated(), 1);
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), 0);
    QCOMPARE(FaultInjection::devicesCreated(), 2);
}

void TestD3DRender::refusesPicturesItCannotCopy()
{
    m_render->setStop(false);
    QCOMPARE(m_render->DisplayYuvBuffer(nullptr, 1, nullptr), int(D3DRender::NoSurface));
    TestPicture shortRows = TestPicture::packed(0, 320, 180);
    shortRows.frame.lineSize[0] = 300;
    QCOMPARE(m_render->DisplayYuvBuffer(&shortRows.frame, 1, nullptr), int(D3DRender::NoSurface));
    TestPicture twoPlanes = TestPicture::packed(0, 320, 180, true);
    QCOMPARE(m_render->DisplayYuvBuffer(&twoPlanes.frame, 1, nullptr), int(D3DRender::NoSurface)); // no V plane
    QCOMPARE(FaultInjection::devicesCreated(), 0);
    QCOMPARE(m_render->DisplayYuvBuffer(&twoPlanes.frame, 0, nullptr), int(D3DRender::Drawn));
}

void TestD3DRender::zoomPresentsOnlyTheZoomRectangle_data()
{
    QTest::addColumn<bool>("zoomOn");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("markerFillsWindow");
    QTest::newRow("zoomed in on the marker") << true << 4.0 << true;
    QTest::newRow("zoom on, scale exactly 1") << true << 1.0 << false;
    QTest::newRow("zoom off") << false << 4.0 << false;
}

void TestD3DRender::zoomPresentsOnlyTheZoomRectangle()
{
    QFETCH(bool, zoomOn);
    QFETCH(double, scale);
    QFETCH(bool, markerFillsWindow);
    m_render->setStop(false);
    m_render->m_bEelectZoom = zoomOn;
    TestPicture still = TestPicture::packed(0, kWidth, kHeight);
    const devsim::MarkerRect marker = devsim::TestVideo::markerFor(0, kWidth, kHeight);
    ZoomState zoom;
    zoom.scaleRadio = scale;
    zoom.disRect = QRectF(marker.x + 4, marker.y + 4, marker.size - 8, marker.size - 8);
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, &zoom), 0);
    const QImage presented = m_render->presentedImage();
    QCOMPARE(isMarkerRed(presented.pixelColor(20, 280)), markerFillsWindow);
    QCOMPARE(isMarkerRed(presented.pixelColor(380, 20)), markerFillsWindow);
}

void TestD3DRender::spinnerAfterSixSilentSeconds()
{
    m_render->setStop(false);
    // Never before the first picture since construction.
    FakeRenderClock::now() += 60000;
    auto *timer = m_render->findChild<QTimer *>(QStringLiteral("waitTimer"));
    QVERIFY(timer);
    QSignalSpy tick(timer, &QTimer::timeout); // connected after the renderer's own slot
    QVERIFY(tick.wait(10000));
    QVERIFY(m_render->isWaitingHidden());

    TestPicture still = TestPicture::packed(0, 320, 180);
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), 0);
    FakeRenderClock::now() += 6001;
    QTRY_VERIFY_WITH_TIMEOUT(!m_render->isWaitingHidden(), 10000);
    // A picture hides it at the next tick.
    QCOMPARE(m_render->DisplayYuvBuffer(&still.frame, 1, nullptr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_render->isWaitingHidden(), 10000);
    // A stop hides it at once and keeps it hidden.
    FakeRenderClock::now() += 6001;
    QTRY_VERIFY_WITH_TIMEOUT(!m_render->isWaitingHidden(), 10000);
    m_render->setStop(true);
    QVERIFY(m_render->isWaitingHidden());
}

void TestD3DRender::stopWhileDecodeThreadDraws()
{
    // The decode thread draws while the GUI thread stops and starts the pane:
    // the device is used by one thread at a time, and no picture shows while
    // stopped.
    DecodedVideo source(320, 180, m_render.get());
    QVERIFY(source.isValid());
    std::atomic<bool> done{false};
    std::thread feeder([&] {
        for (int i = 0; i < 150 && !done; ++i)
            source.decode(i, 1);
    });
    for (int i = 0; i < 200; ++i) {
        m_render->setStop(i % 2 == 1);
        QCoreApplication::processEvents();
    }
    m_render->setStop(true);
    done = true;
    feeder.join();
    QVERIFY(!m_render->isPaintOnScreen());
    QVERIFY(m_render->presentedImage().isNull());
}

void TestD3DRender::oddSizesKeepTheirColours_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("twoPlanes");
    QTest::addColumn<bool>("levels"); // black and white instead of red and blue
    for (const QSize size : {QSize(641, 361), QSize(642, 362)}) {
        for (const bool two : {false, true}) {
            const QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height())
                + (two ? " two planes" : " three planes");
            QTest::newRow(name.constData()) << size.width() << size.height() << two << false;
        }
    }
    QTest::newRow("video range") << 641 << 361 << false << true;
}

// The same pictures as the OpenGL renderers get: the same colours.
void TestD3DRender::oddSizesKeepTheirColours()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, twoPlanes);
    QFETCH(bool, levels);
    m_render->setStop(false);
    const uint8_t *left = levels ? kYuvBlack : kYuvRed;
    const uint8_t *right = levels ? kYuvWhite : kYuvBlue;
    SplitPicture picture(width, height, twoPlanes, left, right, 5);
    QCOMPARE(m_render->DisplayYuvBuffer(&picture.frame, twoPlanes ? 0 : 1, nullptr), 0);
    const QImage image = m_render->presentedImage();
    QVERIFY(!image.isNull());
    for (const double fy : {0.05, 0.5, 0.95}) {
        for (const double fx : {0.05, 0.2, 0.4, 0.6, 0.8, 0.95}) {
            const QPoint at(int(fx * image.width()), int(fy * (image.height() - 1)));
            const QColor c = image.pixelColor(at);
            QVERIFY2(looksLike(c, fx < 0.5 ? left : right),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(at.x()).arg(at.y())));
        }
    }
}

void TestD3DRender::copiedPlanesShowTheSamePicture_data()
{
    QTest::addColumn<bool>("twoPlanes");
    QTest::addColumn<QSize>("pane");
    QTest::newRow("three planes, pane smaller") << false << QSize(400, 300);
    QTest::newRow("two planes, pane smaller") << true << QSize(400, 300);
    QTest::newRow("three planes, pane larger") << false << QSize(800, 450);
}

// The decoder's planes are stretched as they come; while the motion grid is
// burnt in, a copy of them in the surface is. Both show the same picture.
void TestD3DRender::copiedPlanesShowTheSamePicture()
{
    QFETCH(bool, twoPlanes);
    QFETCH(QSize, pane);
    m_render->resize(pane);
    m_render->setStop(false);
    SplitPicture picture(641, 361, twoPlanes, kYuvRed, kYuvBlue, 7); // rows longer than the picture
    QCOMPARE(m_render->DisplayYuvBuffer(&picture.frame, twoPlanes ? 0 : 1, nullptr), 0);
    const QImage direct = m_render->presentedImage().copy();
    QCOMPARE(direct.size(), pane);
    m_render->setMotionGridEnabled(1); // no cell set: nothing is burnt in
    QCOMPARE(m_render->DisplayYuvBuffer(&picture.frame, twoPlanes ? 0 : 1, nullptr), 0);
    QCOMPARE(m_render->presentedImage(), direct);
}

void TestD3DRender::playingPaneShowsBorderAndBars_data()
{
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<int>("aspectMode");
    // Panes smaller than the picture are drawn at their own size in one
    // pass, larger ones through the picture-sized back buffer.
    QTest::newRow("smaller, filled") << QSize(401, 301) << 3;
    QTest::newRow("smaller, proportions kept") << QSize(401, 301) << 4;
    QTest::newRow("grid pane, proportions kept") << QSize(239, 135) << 4;
    QTest::newRow("larger, filled") << QSize(801, 451) << 3;
    QTest::newRow("larger, proportions kept") << QSize(801, 601) << 4;
}

// A selected pane playing a picture: the green border on the pane's edges,
// the picture's halves in their colours, black bars where the picture does
// not reach.
void TestD3DRender::playingPaneShowsBorderAndBars()
{
    QFETCH(QSize, pane);
    QFETCH(int, aspectMode);
    m_render->resize(pane);
    QTRY_COMPARE(m_render->size(), pane);
    m_render->m_aspectMode = aspectMode;
    m_render->setChecked(true);
    m_render->setStop(false);
    SplitPicture picture(kWidth, kHeight, false, kYuvRed, kYuvBlue);
    QCOMPARE(m_render->DisplayYuvBuffer(&picture.frame, 1, nullptr), 0);
    const QImage image = m_render->presentedImage();
    QCOMPARE(image.size(), pane);
    const int w = pane.width(), h = pane.height();
    // The border lies on the back buffer's outermost pixels but one, so a
    // pane larger than the picture has up to two pixels of picture outside.
    const auto greenNear = [&image](QPoint at, QPoint inward) {
        for (int i = 0; i < 3; ++i, at += inward) {
            const QColor c = image.pixelColor(at);
            if (c.green() > 150 && c.red() < 100 && c.blue() < 100)
                return true;
        }
        return false;
    };
    QVERIFY(greenNear(QPoint(0, h / 2), QPoint(1, 0)));
    QVERIFY(greenNear(QPoint(w - 1, h / 2), QPoint(-1, 0)));
    QVERIFY(greenNear(QPoint(w / 4, 0), QPoint(0, 1)));
    QVERIFY(greenNear(QPoint(w / 4, h - 1), QPoint(0, -1)));
    // Height the picture takes: all of it, or the width's share.
    const int shown = aspectMode == 4 ? w * kHeight / kWidth : h;
    const int top = (h - shown) / 2;
    QVERIFY(looksLike(image.pixelColor(w / 4, h / 2), kYuvRed));
    QVERIFY(looksLike(image.pixelColor(3 * w / 4, h / 2), kYuvBlue));
    QVERIFY(looksLike(image.pixelColor(w / 4, top + 6), kYuvRed));
    QVERIFY(looksLike(image.pixelColor(3 * w / 4, top + shown - 7), kYuvBlue));
    if (top > 8) {
        QCOMPARE(image.pixelColor(w / 2, top / 2), QColor(Qt::black));
        QCOMPARE(image.pixelColor(w / 2, h - 1 - top / 2), QColor(Qt::black));
    }
}

QTEST_MAIN(TestD3DRender)
#include "tst_gui_d3drender.moc"
