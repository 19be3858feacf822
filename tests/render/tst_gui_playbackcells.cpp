// The Direct3D playback renderer on the software surface device, fed with
// pictures decoded by the player library, and the cell grid of the playback
// windows under the Direct3D render mode: pause picture, snapshot, grid
// layout and signals, electronic zoom on the device's record, the overlay
// windows and the data-plan message.

#include "decodedvideo.h"
#include "global.h"
#include "renderclock.h"
#include "rendermode.h"
#include "videowidget.h"
#include "videowidget_d3d.h"
#include "videownd.h"
#include "videorecordstatus.h"

#include <QtTest>

#include <memory>

namespace {

// Size of the decoded pictures, not of the panes. Zoom rectangles are in these picture pixels,
// while mouse positions are in cell pixels, so a test that checks a screen position has to scale
// between the two.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Parent given to the grids under test. The tests never connect these slots themselves: the counts
// rise only when the grid reaches them through the parent it was constructed with, so the slot
// names matter beyond this class.
class GridOwner : public QWidget
{
    Q_OBJECT
public:
    int checks = 0;
    int doubleClicks = 0;
    QObject *lastSender = nullptr;

public slots:
    void onRenderChecked()
    {
        ++checks;
        // Has to be read inside the slot: sender() is null once the signal's delivery is over.
        lastSender = sender();
    }
    void onRenderMouseDoubleClick() { ++doubleClicks; }
};

// Adds a new device to the local or the remote registry, with the id doubling as its address. The
// returned pointer is how the tests set the device's fields and later read back the zoomInfo that
// a cell changed.
PlayerDevicePtr registerDevice(const QString &id, bool local)
{
    auto d = std::make_shared<PlayerDevice>();
    d->serialId = id;
    d->connInfo.address = id.toLatin1();
    if (local)
        Global::instance()->addLocalDevice(d, false);
    else
        Global::instance()->addRemoteDevice(d, false);
    return d;
}

// Sends one wheel event straight to the widget. sendEvent() delivers it before returning, so the
// zoom can be checked on the next line. A delta of 120 is one notch in Qt's units, and a negative
// delta turns the wheel the other way.
void wheel(QWidget *w, QPoint pos, int delta)
{
    QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

} // namespace

// QtTest runs the private slots in the order they are declared, with init() and cleanup() around
// each test and around each data row. A slot ending in _data only supplies the rows for the test
// of the same name.
class TestPlaybackCells : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pausePictureOncePerPause();
    void snapshotAfterResume();
    void gridLayoutAndSignals();
    void stopAllLeavesPausedCells();
    void electronicZoom();
    void zoomOutNearTheEdgeStaysInside();
    void zoomModeOffResetsTheCellsRegistry_data();
    void zoomModeOffResetsTheCellsRegistry();
    void overlaysShowOverAnUncoveredCell();
    void dataPlanMessage_data();
    void dataPlanMessage();
};

void TestPlaybackCells::initTestCase()
{
    QCOMPARE(LM_Init(), LM_OK);
    // Render time now comes from the fake clock instead of the real one, for the whole run, until
    // cleanupTestCase() takes it out again.
    renderclock::setNowFunction(&FakeRenderClock::read);
}

void TestPlaybackCells::cleanupTestCase()
{
    renderclock::setNowFunction(nullptr);
    LM_Cleanup();
}

void TestPlaybackCells::init()
{
    // Has to be set before a test builds its VideoWnd, since the grid tests expect Direct3D cells
    // from d3dCell().
    renderMode = RenderModeD3D9;
    Global::instance()->resetForTest();
    Global::instance()->loginType = 0;
}

// Runs after a failed test too. A failing QCOMPARE leaves the test early, so the shared device
// list, log-in type and render mode are put back here and not at the end of each test.
void TestPlaybackCells::cleanup()
{
    Global::instance()->resetForTest();
    Global::instance()->loginType = 0;
    renderMode = RenderModeOpenGL;
}

// Pictures that arrive during a pause are not drawn, and together they ask just once for a pause
// picture. decode() takes the first picture's number and a count, so the calls here run through
// pictures 0, 1 to 3, 4, and 5 to 6 without a gap.
void TestPlaybackCells::pausePictureOncePerPause()
{
    VideoWidget_D3D cell;
    cell.resize(400, 300);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    // Ties the request to the slot that saves the picture. The spy on the same signal counts the
    // requests, while the saving itself is waited for with QTRY_VERIFY, which lets the event loop
    // run.
    connect(&cell, &D3DRender2::savePausePictue, &cell, &D3DRender2::onSavePausePicture);
    QSignalSpy asked(&cell, &D3DRender2::savePausePictue);
    DecodedVideo source(kWidth, kHeight, &cell);
    QVERIFY(source.isValid());
    cell.setStop(false);
    QVERIFY(source.decode(0, 1));
    QCOMPARE(cell.framesDrawn(), quint64(1));

    cell.setPause(true);
    QVERIFY(cell.isPause());
    QVERIFY(source.decode(1, 3));
    QCOMPARE(cell.framesDrawn(), quint64(1)); // nothing drawn while paused
    // Three pictures came in during this pause, but only one request may go out.
    QCOMPARE(asked.count(), 1);
    QTRY_VERIFY(cell.hasPausePicture());
    // The pause picture (the frame on screen) stands for the cell.
    const devsim::MarkerRect marker = source.video().marker(0);
    // The picture is stretched to fill the cell, so each axis has its own scale: a centre at (320,
    // 180) in the picture would be looked for at (200, 150) in the cell.
    const QPoint onScreen(marker.centreX() * 400 / kWidth, marker.centreY() * 300 / kHeight);
    QVERIFY(isMarkerRed(cell.grab().toImage().pixelColor(onScreen)));

    cell.setPause(false);
    QVERIFY(source.decode(4, 1));
    QCOMPARE(cell.framesDrawn(), quint64(2));
    cell.setPause(true);
    QVERIFY(source.decode(5, 2));
    QCOMPARE(asked.count(), 2); // once more for the new pause

    // The layer's stop goes through the renderer's interface.
    ReplayRender *replay = &cell;
    // The pause is lifted first, so the result checked below comes from the stop and not from a
    // pause still in force.
    replay->setPause(false);
    replay->setStop(true);
    QVERIFY(replay->isStopped());
    TestPicture still = TestPicture::packed(0, kWidth, kHeight);
    QCOMPARE(cell.DisplayYuvBuffer(&still.frame, 1, nullptr), int(D3DRender::Stopped));
}

// A snapshot asked for during a pause is held until the cell draws again, and then takes the new
// picture, not the one frozen on screen.
void TestPlaybackCells::snapshotAfterResume()
{
    VideoWidget_D3D cell;
    cell.resize(400, 300);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    int counter = -1;
    int size = 0;
    QString path;
    // Copies out what the test checks later. The counter is read from the start of the data with
    // the width as row length, which fits a luma plane without padding. A failing QCOMPARE in here
    // leaves only the lambda, so the counter would stay at -1 and the wait further down would fail
    // as well.
    connect(&cell, &D3DRender2::captured, this,
            [&](char *p, int w, int h, int *, int format, char *data, int n) {
                path = QString::fromLocal8Bit(p);
                size = n;
                QCOMPARE(format, 1);
                counter = devsim::TestVideo::readCounter(reinterpret_cast<const uint8_t *>(data), w, w, h);
            });
    DecodedVideo source(kWidth, kHeight, &cell);
    QVERIFY(source.isValid());
    cell.setStop(false);
    QVERIFY(source.decode(0, 1));
    cell.setPause(true);
    cell.capturePicture(QStringLiteral("/tmp/pane.bmp"));
    QVERIFY(source.decode(1, 1));
    // Gives a queued signal the chance to arrive, so that the -1 below really means no snapshot
    // was taken while paused.
    QCoreApplication::processEvents();
    QCOMPARE(counter, -1);
    cell.setPause(false);
    QVERIFY(source.decode(2, 1));
    // Picture 2 is the first one decoded after the pause; a value of 1 would mean the picture from
    // the pause had been captured.
    QTRY_COMPARE(counter, 2);
    QCOMPARE(path, QStringLiteral("/tmp/pane.bmp"));
    // One full-size luma plane plus two quarter-size chroma planes: 640 * 360 * 3 / 2 = 345600
    // bytes.
    QCOMPARE(size, kWidth * kHeight * 3 / 2);
}

void TestPlaybackCells::gridLayoutAndSignals()
{
    GridOwner owner;
    owner.resize(800, 600);
    // The checks below expect four cells although 9 is passed here.
    auto *grid = new VideoWnd(&owner, 0, 9);
    grid->setGeometry(owner.rect());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QCOMPARE(VideoWnd::s_cellCount, 4);
    QCOMPARE(grid->cellCount(), 4);
    for (int i = 0; i < 4; ++i) {
        VideoWidget_D3D *cell = grid->d3dCell(i);
        QVERIFY(cell);
        QCOMPARE(grid->renderAt(i), static_cast<QWidget *>(cell));
        QVERIFY(!qobject_cast<VideoWidget *>(grid->renderAt(i)));
        QCOMPARE(cell->m_paneIndex, i);
        QCOMPARE(cell->m_registryKind, 0);
    }
    // Valid indexes are 0 to 3; outside them renderAt() returns null on either side, so callers
    // can test the pointer.
    QVERIFY(!grid->renderAt(4));
    QVERIFY(!grid->renderAt(-1));
    // Cells 0 1 on the first row, 2 3 on the second.
    QVERIFY(grid->renderAt(1)->x() > grid->renderAt(0)->x());
    QVERIFY(grid->renderAt(2)->y() > grid->renderAt(0)->y());
    QCOMPARE(grid->renderAt(2)->x(), grid->renderAt(0)->x());

    grid->setMaximizedIndex(2);
    QCOMPARE(grid->maximizedIndex(), 2);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(grid->renderAt(i)->isVisible(), i == 2);
    // -1 stands for no maximized cell and brings all four back.
    grid->setMaximizedIndex(-1);
    for (int i = 0; i < 4; ++i)
        QVERIFY(grid->renderAt(i)->isVisible());

    QTest::mouseClick(grid->renderAt(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(owner.checks, 1);
    QCOMPARE(owner.lastSender, static_cast<QObject *>(grid->renderAt(1)));
    QTest::mouseDClick(grid->renderAt(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(owner.doubleClicks, 1);
    grid->setFocus();
    // Escape on the grid reaches the owner through the same slot as a double click, so the count
    // goes from 1 to 2.
    QTest::keyClick(grid, Qt::Key_Escape);
    QCOMPARE(owner.doubleClicks, 2);

    grid->setChecked(3, true);
    QCOMPARE(grid->d3dCell(3)->isChecked(), 1);
    grid->setChecked(7, true); // out of range: nothing
}

// stopAll() unchecks every cell but stops only the one that is playing: cell 0 ends up stopped,
// while cell 1 keeps both its pause and its not-stopped state. Only state is checked, so the owner
// is never shown.
void TestPlaybackCells::stopAllLeavesPausedCells()
{
    GridOwner owner;
    auto *grid = new VideoWnd(&owner, 1);
    for (int i = 0; i < 4; ++i)
        grid->setChecked(unsigned(i), true);
    grid->d3dCell(0)->setStop(false);
    grid->d3dCell(1)->setStop(false);
    grid->d3dCell(1)->setPause(true);
    grid->stopAll();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(grid->d3dCell(i)->isChecked(), 0);
    QVERIFY(grid->d3dCell(0)->isStopped());
    QVERIFY(!grid->d3dCell(1)->isStopped());
    QVERIFY(grid->d3dCell(1)->isPause());
}

void TestPlaybackCells::electronicZoom()
{
    const PlayerDevicePtr dev = registerDevice(QStringLiteral("cam-1"), false);
    GridOwner owner;
    owner.resize(800, 600);
    // Kind 1 makes the cells look the device up in the remote registry, which is where it was
    // registered above.
    auto *grid = new VideoWnd(&owner, 1);
    grid->setGeometry(owner.rect());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    VideoWidget_D3D *cell = grid->d3dCell(0);
    cell->setDeviceId(dev->serialId);
    cell->setStop(false);
    TestPicture picture = TestPicture::packed(0, kWidth, kHeight);
    // Drawing a picture gives the cell its frame size, the full extent from which the zoom
    // rectangle shrinks.
    cell->draw(&picture.frame, 1, &dev->zoomInfo);
    QCOMPARE(cell->frameSize(), QSize(kWidth, kHeight));

    const QPoint centre(cell->width() / 2, cell->height() / 2);
    wheel(cell, centre, 120); // zoom mode off: nothing
    QCOMPARE(dev->zoomInfo.scaleRadio, 1.0);
    cell->setZoomMode(true);
    QRectF last(0, 0, kWidth, kHeight);
    for (int i = 0; i < 9; ++i) {
        wheel(cell, centre, 120);
        const QRectF r = dev->zoomInfo.disRect;
        QVERIFY(r.width() < last.width() && r.height() < last.height());
        last = r;
    }
    // Nine steps of 0.1 take scaleRadio from 1.0 to 1.9, with a small tolerance because the sum is
    // not exact in binary. It is not a plain divisor: the visible width ends at 640 / 10 = 64, not
    // at 640 / 1.9, which is about 337.
    QVERIFY(qAbs(dev->zoomInfo.scaleRadio - 1.9) < 1e-9);
    QVERIFY(qAbs(last.width() - kWidth / 10.0) < 1.0);
    wheel(cell, centre, 120); // the tenth step changes nothing
    QCOMPARE(dev->zoomInfo.disRect, last);
    // The zoomed part is what is presented.
    cell->draw(&picture.frame, 1, &dev->zoomInfo);

    // As many steps out as went in must give the whole picture back, without drift in the scale or
    // the rectangle.
    for (int i = 0; i < 9; ++i)
        wheel(cell, centre, -120);
    QCOMPARE(dev->zoomInfo.scaleRadio, 1.0);
    QCOMPARE(dev->zoomInfo.disRect, QRectF(0, 0, kWidth, kHeight));

    // Paused: the wheel does nothing.
    cell->setPause(true);
    wheel(cell, centre, 120);
    QCOMPARE(dev->zoomInfo.scaleRadio, 1.0);
}

void TestPlaybackCells::zoomOutNearTheEdgeStaysInside()
{
    const PlayerDevicePtr dev = registerDevice(QStringLiteral("cam-2"), false);
    VideoWidget_D3D cell;
    // A cell made without a grid has its registry chosen by hand; 1 matches the remote device
    // registered above.
    cell.m_registryKind = 1;
    cell.resize(400, 300);
    cell.setDeviceId(dev->serialId);
    cell.setStop(false);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    TestPicture picture = TestPicture::packed(0, kWidth, kHeight);
    cell.DisplayYuvBuffer(&picture.frame, 1, nullptr);
    for (int i = 0; i < 5; ++i)
        cell.zoomAtPoint(395, 150, true); // towards the right edge
    cell.zoomAtPoint(0, 150, false);      // out at the left: grows right, then shifts back
    const QRectF r = dev->zoomInfo.disRect;
    QVERIFY2(r.right() <= kWidth && r.left() >= 0,
             qPrintable(QStringLiteral("%1 %2").arg(r.left()).arg(r.right())));
    // Stricter than the range check before it: the rectangle must end exactly on the picture's
    // right edge, so it was moved back only as far as needed.
    QCOMPARE(r.right(), double(kWidth));

    // No device (empty id): nothing changes.
    cell.setDeviceId(QString());
    const QRectF before = dev->zoomInfo.disRect;
    cell.zoomAtPoint(200, 150, true);
    QCOMPARE(dev->zoomInfo.disRect, before);
}

void TestPlaybackCells::zoomModeOffResetsTheCellsRegistry_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("local grid") << 0;
    QTest::newRow("remote grid") << 1;
}

// Leaving zoom mode resets the zoom of the device in the cell's own registry only. Both devices
// share an id and start at 1.5 with an offset rectangle, so a lookup in the wrong registry would
// show up on both.
void TestPlaybackCells::zoomModeOffResetsTheCellsRegistry()
{
    QFETCH(int, kind);
    // The same id in both registries, as separate objects.
    const PlayerDevicePtr local = registerDevice(QStringLiteral("cam-3"), true);
    const PlayerDevicePtr remote = registerDevice(QStringLiteral("cam-3"), false);
    QVERIFY(local != remote);
    for (const PlayerDevicePtr &d : {local, remote}) {
        d->zoomInfo.scaleRadio = 1.5;
        d->zoomInfo.disRect = QRectF(10, 10, 100, 100);
    }
    VideoWidget_D3D cell;
    cell.m_registryKind = kind;
    cell.setDeviceId(QStringLiteral("cam-3"));
    cell.setStop(false);
    TestPicture picture = TestPicture::packed(0, kWidth, kHeight);
    // The reset rectangle is expected to be the full 640 x 360 picture, so the cell is shown one
    // first.
    cell.DisplayYuvBuffer(&picture.frame, 1, nullptr);
    // Turned on first so that the next call is a real change from on to off.
    cell.setZoomMode(true);
    cell.setZoomMode(false);
    const PlayerDevicePtr reset = kind == 0 ? local : remote;
    const PlayerDevicePtr kept = kind == 0 ? remote : local;
    QCOMPARE(reset->zoomInfo.scaleRadio, 1.0);
    QCOMPARE(reset->zoomInfo.disRect, QRectF(0, 0, kWidth, kHeight));
    QCOMPARE(kept->zoomInfo.scaleRadio, 1.5);
}

void TestPlaybackCells::overlaysShowOverAnUncoveredCell()
{
    VideoWidget_D3D cell;
    cell.resize(400, 300);
    cell.setInfoText(QStringLiteral("2.0X"));
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    QTRY_VERIFY(cell.infoWindow()->isVisible());
    QVERIFY(!cell.isOverlayCheckRunning());
    // The info window is placed in screen coordinates, hence mapToGlobal(): 9 pixels in from the
    // cell's left edge and 29 up from its bottom, at y = 271 in a cell 300 high.
    QCOMPARE(cell.infoWindow()->pos(), cell.mapToGlobal(QPoint(9, 300 - 29)));
    QCOMPARE(cell.infoText(), QStringLiteral("2.0X"));
    cell.setRecordStatusVisible(true);
    QVERIFY(cell.isRecordStatusVisible());
    QVERIFY(cell.recordStatus()->isVisible());
    cell.setRecordStatusVisible(false);
    QVERIFY(!cell.recordStatus()->isVisible());

    // Hiding the cell has to take the info window off the screen with it.
    cell.hide();
    QVERIFY(!cell.infoWindow()->isVisible());
}

// The first row is the base case. Each row that expects no message changes exactly one of its
// values, so a failure points at one condition. The offline row expects the message even with
// netWorkMode 0, and the combo row expects it even with remind 0.
void TestPlaybackCells::dataPlanMessage_data()
{
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("tstcard");
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("netWorkMode");
    QTest::addColumn<int>("remind");
    QTest::addColumn<int>("comboType");
    QTest::addColumn<bool>("shown");

    QTest::newRow("blocked plan, 4G mode") << 1 << 1 << 1 << 2 << 2 << 0 << true;
    QTest::newRow("blocked plan, offline") << 1 << 1 << 0 << 0 << 5 << 0 << true;
    QTest::newRow("combo type 1") << 1 << 1 << 1 << 2 << 0 << 1 << true;
    QTest::newRow("local log-in") << 0 << 1 << 1 << 2 << 2 << 0 << false;
    QTest::newRow("no 4G card") << 1 << 0 << 1 << 2 << 2 << 0 << false;
    QTest::newRow("online on the wire") << 1 << 1 << 1 << 0 << 2 << 0 << false;
    QTest::newRow("plan allows use") << 1 << 1 << 1 << 2 << 3 << 0 << false;
}

void TestPlaybackCells::dataPlanMessage()
{
    QFETCH(int, loginType);
    QFETCH(int, tstcard);
    QFETCH(int, online);
    QFETCH(int, netWorkMode);
    QFETCH(int, remind);
    QFETCH(int, comboType);
    QFETCH(bool, shown);
    // init() has set this to 0 before every row, so each row's log-in type starts from the same
    // state.
    Global::instance()->loginType = loginType;
    const PlayerDevicePtr dev = registerDevice(QStringLiteral("cam-4g"), false);
    dev->tstcard = tstcard;
    dev->online = uint8_t(online);
    dev->netWorkMode = netWorkMode;
    dev->remind = remind;
    dev->comboType = comboType;
    // Only whether there is a text is compared, so its wording can change without touching the
    // rows.
    QCOMPARE(!playbackCellMessage(dev->serialId).isEmpty(), shown);
    QVERIFY(playbackCellMessage(QString()).isEmpty());
    // An id that is in no registry gives no message, just like an empty one, whatever the row has
    // set up.
    QVERIFY(playbackCellMessage(QStringLiteral("unknown")).isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT classes, GridOwner among them, are defined in this source file and not in a
// header.
QTEST_MAIN(TestPlaybackCells)
#include "tst_gui_playbackcells.moc"
