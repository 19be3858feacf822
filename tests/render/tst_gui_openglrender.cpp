// The OpenGL live renderer on a real GL context (Xvfb and Mesa), fed with
// pictures decoded by the player library on its decode thread.

#include "decodedvideo.h"
#include "glsurface.h"
#include "gltestsupport.h"
#include "openglrender.h"
#include "openglrender2.h"
#include "renderclock.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// The picture fills the viewport of a widget one pixel larger (the surface
// is the widget less one pixel), so picture pixel (x, y) is image pixel
// (x, y + 1): GL counts rows from the bottom.
QColor pictureColor(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y + 1);
}


// The frame index drawn in the picture, read back from the screen.
int counterOnScreen(const QImage &image)
{
    std::vector<uint8_t> luma(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            luma[size_t(y) * kWidth + x] = uint8_t(qGray(image.pixel(x, y + 1)));
    return devsim::TestVideo::readCounter(luma.data(), kWidth, kWidth, kHeight);
}


} // namespace

class TestOpenglRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsDecodedPictures();
    void drawsOldestAndReplacesNewestWaiting();
    void ignoresPicturesWhileStoppedOrBeforeSetup();
    void stopDiscardsWaitingPictures();
    void silenceShowsSpinnerAndReportsTimeoutOnce();
    void snapshot_data();
    void snapshot();
    void selectionBorder();
    void newTopLevelWindowRebuildsGl();
    void sharedSurfaceDrawsEachInItsRectangle();
    void oddSizesKeepTheirColours_data();
    void oddSizesKeepTheirColours();

private:
    std::unique_ptr<OpenglRender> m_render;
};

void TestOpenglRender::initTestCase()
{
    QCOMPARE(LM_Init(), LM_OK);
    renderclock::setNowFunction(&FakeRenderClock::read);
}

void TestOpenglRender::cleanupTestCase()
{
    renderclock::setNowFunction(nullptr);
    LM_Cleanup();
}

void TestOpenglRender::init()
{
    m_render = std::make_unique<OpenglRender>();
    m_render->resize(kWidth + 1, kHeight + 1);
    m_render->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_render.get()));
    QTRY_VERIFY_WITH_TIMEOUT(m_render->isGlReady(), 20000);
}

void TestOpenglRender::cleanup()
{
    m_render.reset();
}

void TestOpenglRender::showsDecodedPictures()
{
    DecodedVideo source(kWidth, kHeight, m_render.get());
    QVERIFY(source.isValid());
    m_render->setStop(false);
    // A started pane without a picture shows the spinner at its first paint.
    m_render->grabFramebuffer();
    QVERIFY(!m_render->isWaitingHidden());

    QVERIFY(source.decode(0, 1));
    const QImage image = m_render->grabFramebuffer();
    QVERIFY(m_render->isWaitingHidden());
    QCOMPARE(m_render->frameWidth(), kWidth);
    QCOMPARE(m_render->frameHeight(), kHeight);
    QCOMPARE(counterOnScreen(image), 0);
    const devsim::MarkerRect marker = source.video().marker(0);
    const QColor atMarker = pictureColor(image, marker.centreX(), marker.centreY());
    QVERIFY2(isMarkerRed(atMarker), qPrintable(atMarker.name()));
    // Left of the marker lies the dark band.
    const QColor band = pictureColor(image, marker.x + marker.size + 20, marker.centreY());
    QVERIFY2(band.red() < 80 && band.green() < 80, qPrintable(band.name()));
}

void TestOpenglRender::drawsOldestAndReplacesNewestWaiting()
{
    DecodedVideo source(kWidth, kHeight, m_render.get());
    QVERIFY(source.isValid());
    m_render->setStop(false);
    // Four pictures between two paints: the first two are drawn in order, the
    // fourth replaced the third.
    QVERIFY(source.decode(0, 4));
    QCOMPARE(source.counters(), QVector<int>({0, 1, 2, 3}));
    QCOMPARE(counterOnScreen(m_render->grabFramebuffer()), 0);
    QCOMPARE(counterOnScreen(m_render->grabFramebuffer()), 1);
    QCOMPARE(counterOnScreen(m_render->grabFramebuffer()), 3);
    // Nothing waits any more: the last picture stays on screen.
    QCOMPARE(counterOnScreen(m_render->grabFramebuffer()), 3);
    QCOMPARE(m_render->framesDrawn(), quint64(3));
}

void TestOpenglRender::ignoresPicturesWhileStoppedOrBeforeSetup()
{
    // Before the GL setup: a renderer never shown.
    OpenglRender hidden;
    hidden.setStop(false);
    TestPicture picture = TestPicture::packed(0, kWidth, kHeight);
    hidden.pushYuvFrame(&picture.frame, 1);
    QVERIFY(!hidden.isGlReady());

    // Stopped: dropped, the surface stays black.
    m_render->pushYuvFrame(&picture.frame, 1);
    m_render->pushYuvFrame(nullptr, 1);
    m_render->setStop(false);
    QImage image = m_render->grabFramebuffer();
    QCOMPARE(m_render->framesDrawn(), quint64(0));
    QCOMPARE(pictureColor(image, 320, 180), QColor(Qt::black));
    // A Y line size below the width is dropped too.
    picture.frame.lineSize[0] = kWidth - 2;
    m_render->pushYuvFrame(&picture.frame, 1);
    m_render->grabFramebuffer();
    QCOMPARE(m_render->framesDrawn(), quint64(0));
}

void TestOpenglRender::stopDiscardsWaitingPictures()
{
    DecodedVideo source(kWidth, kHeight, m_render.get());
    QVERIFY(source.isValid());
    m_render->setStop(false);
    QVERIFY(source.decode(0, 2));
    m_render->setStop(true);
    QCOMPARE(m_render->frameWidth(), 0);
    m_render->setStop(false);
    const QImage image = m_render->grabFramebuffer();
    QCOMPARE(m_render->framesDrawn(), quint64(0));
    QVERIFY(!m_render->isWaitingHidden());
    QCOMPARE(pictureColor(image, 320, 180), QColor(Qt::black));
}

void TestOpenglRender::silenceShowsSpinnerAndReportsTimeoutOnce()
{
    DecodedVideo source(kWidth, kHeight, m_render.get());
    QVERIFY(source.isValid());
    m_render->m_paneIndex = 5;
    QSignalSpy timeouts(m_render.get(), &OpenglRender::renderTimeout);
    m_render->setStop(false);
    // No picture yet: the spinner, but no time-out (nothing was drawn).
    FakeRenderClock::now() += 60000;
    m_render->grabFramebuffer();
    QVERIFY(!m_render->isWaitingHidden());
    QCOMPARE(timeouts.count(), 0);

    QVERIFY(source.decode(0, 1));
    m_render->grabFramebuffer();
    QVERIFY(m_render->isWaitingHidden());
    FakeRenderClock::now() += 10000;
    m_render->grabFramebuffer();
    QVERIFY(m_render->isWaitingHidden()); // not more than 10 s yet
    QCOMPARE(timeouts.count(), 0);
    FakeRenderClock::now() += 1;
    m_render->grabFramebuffer();
    QVERIFY(!m_render->isWaitingHidden());
    QCOMPARE(timeouts.count(), 1);
    QCOMPARE(timeouts.at(0).at(0).toInt(), 5);
    FakeRenderClock::now() += 30000;
    m_render->grabFramebuffer();
    QCOMPARE(timeouts.count(), 1); // once per silent stretch

    // Pictures again: the spinner goes, and the next silence is reported.
    QVERIFY(source.decode(1, 1));
    m_render->grabFramebuffer();
    QVERIFY(m_render->isWaitingHidden());
    FakeRenderClock::now() += 10001;
    m_render->grabFramebuffer();
    QCOMPARE(timeouts.count(), 2);
}

void TestOpenglRender::snapshot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lineY");
    QTest::addColumn<int>("lineC");
    QTest::newRow("image") << "shot.png" << false << 640 << 360 << 640 << 320;
    // The decoder's padded rows (704 wide in rows of 768): the conversion
    // must read the packed copy with the copy's line sizes.
    QTest::newRow("image of a padded picture") << "cif.png" << false << 704 << 576 << 768 << 384;
    QTest::newRow("raw by extension") << "shot.yuv" << true << 640 << 360 << 640 << 320;
    QTest::newRow("raw by folder name") << "yuvshots/shot.png" << true << 704 << 576 << 768 << 384;
}

void TestOpenglRender::snapshot()
{
    QFETCH(QString, name);
    QFETCH(bool, raw);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lineY);
    QFETCH(int, lineC);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("yuvshots")));
    const QString path = dir.filePath(name);
    QStringList captured;
    connect(m_render.get(), &OpenglRender::captured, this,
            [&captured](char *saved) { captured.append(QString::fromLocal8Bit(saved)); });
    m_render->setStop(false);
    TestPicture picture(30, width, height, lineY, lineC);
    QVERIFY(m_render->capturePicture(path.toLocal8Bit().constData()));
    m_render->pushYuvFrame(&picture.frame, 1);
    m_render->grabFramebuffer();
    QFile file(path);
    QVERIFY(file.exists());
    if (raw) {
        QCOMPARE(captured.count(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), width * height * 3 / 2);
        // Packed Y rows, no padding.
        QCOMPARE(uint8_t(bytes[width]), picture.y[size_t(lineY)]);
        QVERIFY(!bytes.contains(QByteArray(4, char(0xEE))));
        return;
    }
    QCOMPARE(captured, QStringList{path});
    const QImage image(path);
    QCOMPARE(image.size(), QSize(width, height));
    const devsim::MarkerRect marker = devsim::TestVideo::markerFor(30, width, height);
    QVERIFY2(isMarkerRed(image.pixelColor(marker.centreX(), marker.centreY())),
             qPrintable(image.pixelColor(marker.centreX(), marker.centreY()).name()));
    // The last column is the picture's, not padding read as pixels.
    const QColor edge = image.pixelColor(width - 1, height - 2);
    QVERIFY2(edge.red() < 60 && edge.green() < 60 && edge.blue() < 60, qPrintable(edge.name())); // black bar
}

void TestOpenglRender::selectionBorder()
{
    QSignalSpy checked(m_render.get(), &OpenglRender::checked);
    QTest::mouseClick(m_render.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(checked.count(), 1);
    QCOMPARE(m_render->isChecked(), 1);
    // The border's left edge, within the first columns of the widget.
    const auto leftEdgeGreen = [](const QImage &image) {
        for (int x = 0; x < 3; ++x) {
            if (image.pixelColor(x, 100) == QColor(Qt::green))
                return true;
        }
        return false;
    };
    QVERIFY(leftEdgeGreen(m_render->grabFramebuffer()));
    // Unchecked: gone at the next paint, also without a new picture.
    m_render->setChecked(false);
    QVERIFY(!leftEdgeGreen(m_render->grabFramebuffer()));
}

void TestOpenglRender::newTopLevelWindowRebuildsGl()
{
    // Full screen moves a pane into another window: its GL context goes,
    // the pane stops, and the owner starts it again in the new one.
    QWidget first, second;
    // The windows must not delete the pane the fixture owns.
    const auto giveBack = qScopeGuard([this] { m_render->setParent(nullptr); });
    first.resize(700, 400);
    m_render->setParent(&first);
    m_render->show();
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QTRY_VERIFY_WITH_TIMEOUT(m_render->isGlReady(), 20000);
    m_render->setStop(false);
    TestPicture picture = TestPicture::packed(12, kWidth, kHeight);
    m_render->pushYuvFrame(&picture.frame, 1);
    m_render->grabFramebuffer();
    QCOMPARE(m_render->framesDrawn(), quint64(1));

    second.resize(700, 400);
    m_render->setParent(&second);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    m_render->show();
    QTRY_VERIFY_WITH_TIMEOUT(m_render->isGlReady(), 20000);
    QVERIFY(m_render->isStopped());
    m_render->setStop(false);
    m_render->pushYuvFrame(&picture.frame, 1);
    const QImage image = m_render->grabFramebuffer();
    QCOMPARE(m_render->framesDrawn(), quint64(2));
    const devsim::MarkerRect marker = devsim::TestVideo::markerFor(12, kWidth, kHeight);
    QVERIFY(isMarkerRed(pictureColor(image, marker.centreX(), marker.centreY())));
}

void TestOpenglRender::sharedSurfaceDrawsEachInItsRectangle()
{
    // Two panes side by side on one surface under them, as the live grid
    // places them; the gap between them shows the owner's background.
    QWidget owner;
    QPalette palette = owner.palette();
    palette.setColor(QPalette::Window, QColor(75, 75, 75));
    owner.setPalette(palette);
    const int gap = 10;
    owner.resize(2 * (kWidth + 1) + gap, kHeight + 1);
    auto *surface = new GlSurface(&owner);
    surface->setGeometry(owner.rect());
    OpenglRender *panes[2];
    for (int i = 0; i < 2; ++i) {
        panes[i] = new OpenglRender(&owner);
        panes[i]->setSharedSurface(surface);
        panes[i]->setGeometry(i * (kWidth + 1 + gap), 0, kWidth + 1, kHeight + 1);
    }
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QTRY_VERIFY_WITH_TIMEOUT(panes[0]->isGlReady() && panes[1]->isGlReady(), 20000);

    const int pictures[2] = {12, 40};
    TestPicture left = TestPicture::packed(pictures[0], kWidth, kHeight);
    TestPicture right = TestPicture::packed(pictures[1], kWidth, kHeight);
    for (OpenglRender *pane : panes)
        pane->setStop(false);
    panes[0]->pushYuvFrame(&left.frame, 1);
    panes[1]->pushYuvFrame(&right.frame, 1);
    const QImage whole = surface->grabFramebuffer();
    // One paint of the surface draws one picture in every pane.
    QCOMPARE(panes[0]->framesDrawn(), quint64(1));
    QCOMPARE(panes[1]->framesDrawn(), quint64(1));
    for (int i = 0; i < 2; ++i) {
        const QImage image = panes[i]->grabFramebuffer();
        QCOMPARE(image.size(), QSize(kWidth + 1, kHeight + 1));
        const devsim::MarkerRect own = devsim::TestVideo::markerFor(pictures[i], kWidth, kHeight);
        const devsim::MarkerRect other = devsim::TestVideo::markerFor(pictures[1 - i], kWidth, kHeight);
        QVERIFY2(isMarkerRed(pictureColor(image, own.centreX(), own.centreY())), qPrintable(QString::number(i)));
        QVERIFY(!isMarkerRed(pictureColor(image, other.centreX(), other.centreY())));
    }
    QCOMPARE(whole.pixelColor(kWidth + 1 + gap / 2, kHeight / 2), QColor(75, 75, 75));

    // A stopped pane clears its own rectangle only.
    panes[0]->setStop(true);
    const QImage stopped = panes[0]->grabFramebuffer();
    const devsim::MarkerRect marker = devsim::TestVideo::markerFor(pictures[0], kWidth, kHeight);
    QCOMPARE(pictureColor(stopped, marker.centreX(), marker.centreY()), QColor(Qt::black));
    // A grab of the window (screenshots) shows it black too, not the owner's
    // background through a transparent clear.
    QCOMPARE(owner.grab().toImage().pixelColor(kWidth / 2, kHeight / 2), QColor(Qt::black));
    const devsim::MarkerRect still = devsim::TestVideo::markerFor(pictures[1], kWidth, kHeight);
    QVERIFY(isMarkerRed(pictureColor(panes[1]->grabFramebuffer(), still.centreX(), still.centreY())));

    // A pane that goes away leaves the others drawing.
    delete panes[0];
    panes[1]->pushYuvFrame(&left.frame, 1);
    QVERIFY(isMarkerRed(pictureColor(panes[1]->grabFramebuffer(), marker.centreX(), marker.centreY())));
}

void TestOpenglRender::oddSizesKeepTheirColours_data()
{
    QTest::addColumn<bool>("playback");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("twoPlanes");
    QTest::addColumn<int>("pad");
    QTest::addColumn<bool>("levels"); // black and white instead of red and blue
    for (const bool playback : {false, true}) {
        const char *who = playback ? "playback" : "live";
        for (const QSize size : {QSize(641, 361), QSize(642, 362)}) {
            for (const bool two : {false, true}) {
                const QByteArray name = QByteArray(who) + " " + QByteArray::number(size.width()) + "x"
                    + QByteArray::number(size.height()) + (two ? " two planes" : " three planes");
                QTest::newRow(name.constData()) << playback << size.width() << size.height() << two << 0 << false;
                QTest::newRow((name + " padded").constData())
                    << playback << size.width() << size.height() << two << 13 << false;
            }
        }
        QTest::newRow((QByteArray(who) + " video range").constData()) << playback << 641 << 361 << false << 0 << true;
    }
}

// Odd-sized pictures (the chroma planes half the size rounded up), packed
// rows or padded ones, two planes or three: every part of the picture keeps
// its colour; video-range black and white are shown as black and white.
void TestOpenglRender::oddSizesKeepTheirColours()
{
    QFETCH(bool, playback);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, twoPlanes);
    QFETCH(int, pad);
    QFETCH(bool, levels);
    std::unique_ptr<OpenglRender> render;
    if (playback)
        render = std::make_unique<OpenglRender2>();
    else
        render = std::make_unique<OpenglRender>();
    render->resize(kWidth + 1, kHeight + 1);
    render->show();
    QVERIFY(QTest::qWaitForWindowExposed(render.get()));
    QTRY_VERIFY_WITH_TIMEOUT(render->isGlReady(), 20000);
    render->setStop(false);
    const uint8_t *left = levels ? kYuvBlack : kYuvRed;
    const uint8_t *right = levels ? kYuvWhite : kYuvBlue;
    SplitPicture picture(width, height, twoPlanes, left, right, pad);
    render->pushYuvFrame(&picture.frame, twoPlanes ? 0 : 1);
    const QImage image = render->grabFramebuffer();
    QCOMPARE(render->frameWidth(), width);
    // The playback renderer lowers two-plane luma a little: a margin covers it.
    for (const double fy : {0.05, 0.5, 0.95}) {
        for (const double fx : {0.05, 0.2, 0.4, 0.6, 0.8, 0.95}) {
            const QPoint at(int(fx * kWidth), 1 + int(fy * (kHeight - 1)));
            const QColor c = image.pixelColor(at);
            QVERIFY2(looksLike(c, fx < 0.5 ? left : right),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(at.x()).arg(at.y())));
        }
    }
}

int main(int argc, char **argv)
{
    // OpenGL needs a display (the suite runs under Xvfb).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    keepGlDriverLoaded();
    QApplication app(argc, argv);
    TestOpenglRender test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gui_openglrender.moc"
