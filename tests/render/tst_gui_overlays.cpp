// The analysis shapes, privacy masks and motion grid as both live renderers
// show them: shapes edited with real mouse presses, masks loaded from text
// before the first picture, the grid burned into real pictures; checked on
// the presented image (OpenGL on Xvfb and Mesa, Direct3D on the software
// surface device).

#include "d3drender.h"
#include "decodedvideo.h"
#include "gltestsupport.h"
#include "openglrender.h"
#include "renderclock.h"

#include <QtTest>

#include <QDeadlineTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// One renderer of either kind, seen through what the tests need.
struct Pane {
    std::unique_ptr<OpenglRender> gl;
    std::unique_ptr<D3DRender> d3d;

    explicit Pane(bool opengl)
    {
        if (opengl) {
            gl = std::make_unique<OpenglRender>();
            // The GL picture fills a surface one pixel smaller than the widget.
            gl->resize(kWidth + 1, kHeight + 1);
        } else {
            d3d = std::make_unique<D3DRender>();
            d3d->resize(kWidth, kHeight);
        }
        widget()->show();
    }
    QWidget *widget() const { return gl ? static_cast<QWidget *>(gl.get()) : d3d.get(); }
    FrameSink *sink() const { return gl ? static_cast<FrameSink *>(gl.get()) : d3d.get(); }
    AnalysisOverlay *shapes() const { return gl ? static_cast<AnalysisOverlay *>(gl.get()) : d3d.get(); }
    MaskGridOverlay *masks() const { return gl ? static_cast<MaskGridOverlay *>(gl.get()) : d3d.get(); }
    bool ready() const { return !gl || gl->isGlReady(); }
    void start() { gl ? gl->setStop(false) : d3d->setStop(false); }
    QImage shown() const { return gl ? gl->grabFramebuffer() : d3d->presentedImage(); }
    // GL counts rows from the bottom of its one-pixel-smaller surface.
    int pictureRowOffset() const { return gl ? 1 : 0; }
};

// True when a pixel within one pixel of (x, y) passes `test`.
bool near(const QImage &image, int x, int y, const std::function<bool(const QColor &)> &test)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (test(image.pixelColor(x + dx, y + dy)))
                return true;
        }
    }
    return false;
}

bool isOrange(const QColor &c)
{
    return c.red() > 200 && c.green() > 80 && c.green() < 140 && c.blue() < 60;
}

bool isYellow(const QColor &c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
}

bool isGreen(const QColor &c)
{
    return c.green() > 200 && c.red() < 80 && c.blue() < 80;
}

bool isGridRed(const QColor &c)
{
    return c.red() > 150 && c.green() < 80 && c.blue() < 80;
}

QString describe(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y).name();
}

} // namespace

class TestGuiOverlays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void shapesAndMasksOverDecodedPicture_data();
    void shapesAndMasksOverDecodedPicture();
    void gridBurnedIntoShownPictureOnly_data();
    void gridBurnedIntoShownPictureOnly();
    void pressWhileAllShapesDrawDoesNotSelect();
    void overlaysEditedWhilePicturesDraw();
};

void TestGuiOverlays::initTestCase()
{
    keepGlDriverLoaded();
    QCOMPARE(LM_Init(), LM_OK);
    renderclock::setNowFunction(&FakeRenderClock::read);
}

void TestGuiOverlays::cleanupTestCase()
{
    renderclock::setNowFunction(nullptr);
    LM_Cleanup();
}

void TestGuiOverlays::shapesAndMasksOverDecodedPicture_data()
{
    QTest::addColumn<bool>("opengl");
    QTest::newRow("opengl") << true;
    QTest::newRow("direct3d") << false;
}

void TestGuiOverlays::shapesAndMasksOverDecodedPicture()
{
    QFETCH(bool, opengl);
    Pane pane(opengl);
    QVERIFY(QTest::qWaitForWindowExposed(pane.widget()));
    QTRY_VERIFY_WITH_TIMEOUT(pane.ready(), 20000);
    pane.start();

    // A face rectangle from two presses: 16 : 9, complete.
    AnalysisOverlay *shapes = pane.shapes();
    shapes->setFaceAreaEnabled(1);
    shapes->setFaceAreaDrawing(1);
    QTest::mouseClick(pane.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseClick(pane.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(260, 300));
    QCOMPARE(shapes->m_faceEnd, QPoint(260, 190));
    // A cross line in progress, following the mouse.
    shapes->setCrossLineEnabled(1);
    shapes->setCrossLineDrawing(1);
    QTest::mouseClick(pane.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 60));
    QMouseEvent move(QEvent::MouseMove, QPointF(560, 60), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    shapes->updateShapesOnMove(&move);
    // A mask given before the first picture waits for it.
    MaskGridOverlay *masks = pane.masks();
    QCOMPARE(masks->setMaskDrawMode(1), 1);
    QCOMPARE(masks->setMaskAreas("320,200,200,100;", 1), -1);

    DecodedVideo source(kWidth, kHeight, pane.sink());
    QVERIFY(source.isValid());
    QVERIFY(source.decode(0, 1));
    const QImage image = pane.shown();
    QCOMPARE(image.isNull(), false);
    QVERIFY2(near(image, 180, 100, isOrange), qPrintable(describe(image, 180, 100)));
    QVERIFY2(near(image, 260, 150, isOrange), qPrintable(describe(image, 260, 150)));
    QVERIFY2(near(image, 450, 60, isYellow), qPrintable(describe(image, 450, 60)));
    QVERIFY2(near(image, 320, 250, isGreen), qPrintable(describe(image, 320, 250)));
    QVERIFY2(near(image, 420, 200, isGreen), qPrintable(describe(image, 420, 200)));
    // The Direct3D pane drew the waiting text from its copy; the GUI thread
    // takes it into the masks at its next turn.
    QTRY_COMPARE_WITH_TIMEOUT(masks->m_maskTextState, 1, 5000);
    QCOMPARE(masks->m_maskCount, 1);
    // Inside the face rectangle the picture shows through.
    QVERIFY(!near(image, 180, 150, isOrange));
    char text[256] = {};
    QCOMPARE(masks->getMaskAreas(text, sizeof text), 0);
    QVERIFY2(QByteArray(text).startsWith("3"), text);
}

void TestGuiOverlays::gridBurnedIntoShownPictureOnly_data()
{
    QTest::addColumn<bool>("opengl");
    QTest::addColumn<bool>("twoPlanes");
    QTest::newRow("opengl three planes") << true << false;
    QTest::newRow("opengl two planes") << true << true;
    QTest::newRow("direct3d three planes") << false << false;
    QTest::newRow("direct3d two planes") << false << true;
}

void TestGuiOverlays::gridBurnedIntoShownPictureOnly()
{
    QFETCH(bool, opengl);
    QFETCH(bool, twoPlanes);
    Pane pane(opengl);
    QVERIFY(QTest::qWaitForWindowExposed(pane.widget()));
    QTRY_VERIFY_WITH_TIMEOUT(pane.ready(), 20000);
    pane.start();
    TestPicture picture = TestPicture::packed(0, kWidth, kHeight, twoPlanes);
    const std::vector<uint8_t> lumaBefore = picture.y;
    const std::vector<uint8_t> chromaBefore = picture.u;
    const ZoomState noZoom;
    const int layout = twoPlanes ? 0 : 1;

    pane.sink()->pushYuvFrame(&picture.frame, layout, &noZoom);
    const QImage plain = pane.shown();
    MaskGridOverlay *grid = pane.masks();
    grid->setMotionGrid(2, 2, "0110");
    grid->setMotionGridEnabled(1);
    pane.sink()->pushYuvFrame(&picture.frame, layout, &noZoom);
    const QImage marked = pane.shown();

    const int off = pane.pictureRowOffset();
    // Top-right and bottom-left cells (320 x 180) are outlined two pixels in
    // from their edges; the top-left cell is not.
    for (const QPoint &at : {QPoint(323, 90), QPoint(500, 3), QPoint(3, 270), QPoint(200, 183)})
        QVERIFY2(isGridRed(marked.pixelColor(at.x(), at.y() + off)),
                 qPrintable(QStringLiteral("%1,%2: %3").arg(at.x()).arg(at.y()).arg(describe(marked, at.x(), at.y() + off))));
    QCOMPARE(marked.pixelColor(3, 90 + off), plain.pixelColor(3, 90 + off));
    QCOMPARE(marked.pixelColor(500, 270 + off), plain.pixelColor(500, 270 + off));
    // The decoder's own picture is left as it was: other panes showing the
    // same stream must not get this pane's grid.
    QVERIFY(picture.y == lumaBefore);
    QVERIFY(picture.u == chromaBefore);
}

void TestGuiOverlays::pressWhileAllShapesDrawDoesNotSelect()
{
    Pane pane(true);
    QVERIFY(QTest::qWaitForWindowExposed(pane.widget()));
    QTRY_VERIFY_WITH_TIMEOUT(pane.ready(), 20000);
    QSignalSpy checked(pane.gl.get(), &OpenglRender::checked);
    AnalysisOverlay *shapes = pane.shapes();
    shapes->setCrossLineEnabled(1);
    shapes->setCrossLineDrawing(1);
    shapes->setFaceAreaEnabled(1);
    shapes->setFaceAreaDrawing(1);
    shapes->setPlateAreaEnabled(1);
    shapes->setPlateAreaDrawing(1);
    shapes->setParabolaAreaEnabled(1);
    shapes->setParabolaAreaDrawing(1);
    shapes->setParabolaPointCount(4);
    QTest::mouseClick(pane.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(checked.count(), 0);
    QCOMPARE(pane.gl->isChecked(), 0);
    QCOMPARE(shapes->m_parabolaPoints[0], QPoint(50, 50));
    // A double click discards them all; the next press selects.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(60, 60), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QCoreApplication::sendEvent(pane.widget(), &doubleClick);
    QVERIFY(shapes->m_lineStart.isNull() && shapes->m_parabolaPoints[0].isNull());
    shapes->setCrossLineDrawing(0);
    QTest::mouseClick(pane.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(checked.count(), 1);
}

// A mask dragged and a cross line drawn on the GUI thread while a decode
// thread draws pictures with them over: the drawing never writes the masks,
// the drag ends where the mouse let go and the next picture shows both.
void TestGuiOverlays::overlaysEditedWhilePicturesDraw()
{
    Pane pane(false);
    D3DRender *d3d = pane.d3d.get();
    QVERIFY(QTest::qWaitForWindowExposed(d3d));
    pane.start();
    MaskGridOverlay *masks = pane.masks();
    QCOMPARE(masks->setMaskDrawMode(1), 1);
    AnalysisOverlay *shapes = pane.shapes();
    shapes->setCrossLineEnabled(1);
    shapes->setCrossLineDrawing(1);
    QTest::mouseClick(d3d, Qt::LeftButton, Qt::NoModifier, QPoint(500, 40));

    TestPicture picture = TestPicture::packed(0, kWidth, kHeight);
    std::atomic<bool> stop{false};
    std::thread decoder([&] {
        const ZoomState noZoom;
        while (!stop.load())
            d3d->pushYuvFrame(&picture.frame, 1, &noZoom);
    });
    // Waits for pictures drawn after this point. It runs no event loop:
    // the GUI thread's edits stay unordered with the drawing, as they are
    // while the user drags.
    const auto drawnMore = [d3d](int count) {
        const quint64 until = d3d->framesDrawn() + quint64(count);
        const QDeadlineTimer deadline(20000);
        while (d3d->framesDrawn() < until) {
            if (deadline.hasExpired())
                return false;
            std::this_thread::yield();
        }
        return true;
    };
    const auto send = [masks](unsigned message, int x, int y) {
        masks->onMaskMouseMessage(message, 0, mousemsg::pack(x, y));
    };
    bool drawn = drawnMore(1);
    send(mousemsg::LeftDown, 100, 100);
    for (int x = 150; drawn && x <= 400; x += 50) {
        send(mousemsg::Move, x, x * 5 / 8);
        QMouseEvent move(QEvent::MouseMove, QPointF(500, x), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        shapes->updateShapesOnMove(&move);
        drawn = drawnMore(2);
    }
    send(mousemsg::LeftUp, 400, 250);
    drawn = drawn && drawnMore(2);
    stop = true;
    decoder.join();
    QVERIFY2(drawn, "the decode thread stopped drawing");

    QCOMPARE(masks->m_maskCount, 1);
    QCOMPARE(masks->m_masks[0].rect(), QRect(100, 100, 300, 150));
    const QImage image = pane.shown();
    QVERIFY2(near(image, 250, 100, isGreen), qPrintable(describe(image, 250, 100)));
    QVERIFY2(near(image, 400, 175, isGreen), qPrintable(describe(image, 400, 175)));
    QVERIFY(!near(image, 250, 175, isGreen));
    QVERIFY2(near(image, 500, 300, isYellow), qPrintable(describe(image, 500, 300)));
}

QTEST_MAIN(TestGuiOverlays)
#include "tst_gui_overlays.moc"
