// The OpenGL playback renderer and its cell grid on a real GL context (Xvfb
// and Mesa), fed with pictures decoded by the player library on its decode
// thread: pause, the no-frame check, snapshots handed over as bytes, the
// two-plane luma term, and the grid relaying a cell's signals to its owner.

#include "decodedvideo.h"
#include "glsurface.h"
#include "gltestsupport.h"
#include "loglistener.h"
#include "openglrender2.h"
#include "renderclock.h"
#include "rendermode.h"
#include "videowidget.h"
#include "videownd.h"

#include <QLabel>
#include <QMovie>
#include <QOpenGLContext>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

int counterOnScreen(const QImage &image)
{
    std::vector<uint8_t> luma(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            luma[size_t(y) * kWidth + x] = uint8_t(qGray(image.pixel(x, y + 1)));
    return devsim::TestVideo::readCounter(luma.data(), kWidth, kWidth, kHeight);
}

double meanGray(const QImage &image)
{
    double sum = 0;
    for (int y = 1; y <= kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (double(kWidth) * kHeight);
}

// A playback window as the grid sees it: the slots it connects by name.
class GridOwner : public QWidget
{
    Q_OBJECT
public:
    QVector<int> timeouts;
    int checks = 0;
    int doubleClicks = 0;
    QObject *lastSender = nullptr;

public slots:
    void onRenderChecked()
    {
        ++checks;
        lastSender = sender();
    }
    void onRenderTimeout(int index) { timeouts << index; }
    void onRenderMouseDoubleClick() { ++doubleClicks; }
};

} // namespace

class TestPlaybackRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pauseKeepsLastPicture();
    void noFrameCheck();
    void snapshotAfterResume();
    void twoPlanePicturesDrawnDarker();
    void gridOfGlCells();
    void ownLogLinesAndSurface();

private:
    std::unique_ptr<OpenglRender2> m_render;
};

void TestPlaybackRender::initTestCase()
{
    keepGlDriverLoaded();
    QCOMPARE(LM_Init(), LM_OK);
    renderclock::setNowFunction(&FakeRenderClock::read);
}

void TestPlaybackRender::cleanupTestCase()
{
    renderclock::setNowFunction(nullptr);
    LM_Cleanup();
}

void TestPlaybackRender::init()
{
    m_render = std::make_unique<OpenglRender2>();
    m_render->m_aspectMode = 3;
    m_render->resize(kWidth + 1, kHeight + 1);
    m_render->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_render.get()));
    QTRY_VERIFY_WITH_TIMEOUT(m_render->isGlReady(), 20000);
}

void TestPlaybackRender::cleanup()
{
    m_render.reset();
}

void TestPlaybackRender::pauseKeepsLastPicture()
{
    DecodedVideo source(kWidth, kHeight, m_render.get());
    QVERIFY(source.isValid());
    QVERIFY(m_render->isStopped());
    m_render->setStop(false);
    QVERIFY(m_render->isPlaying());
    QVERIFY(source.decode(0, 1));
    QCOMPARE(counterOnScreen(m_render->grabFramebuffer()), 0);

    m_render->setPause(true);
    QVERIFY(m_render->isPause());
    QVERIFY(!m_render->isPlaying());
    QVERIFY(source.decode(1, 2));
    QCOMPARE(counterOnScreen(m_render->grabFramebuffer()), 0);
    QCOMPARE(m_render->framesDrawn(), quint64(1));

    m_render->setPause(false);
    QVERIFY(source.decode(3, 1));
    QCOMPARE(counterOnScreen(m_render->grabFramebuffer()), 3);

    // Through the layer's interface: stop shows black until a new picture.
    ReplayRender *replay = m_render.get();
    replay->setStop(true);
    QVERIFY(replay->isStopped());
    replay->setStop(false);
    const QImage image = m_render->grabFramebuffer();
    QCOMPARE(image.pixelColor(320, 180), QColor(Qt::black));
}

void TestPlaybackRender::noFrameCheck()
{
    DecodedVideo source(kWidth, kHeight, m_render.get());
    QVERIFY(source.isValid());
    m_render->m_paneIndex = 2;
    QSignalSpy timeouts(m_render.get(), &OpenglRender::renderTimeout);
    m_render->setStop(false); // restarts the clock
    QVERIFY(source.decode(0, 1));
    m_render->grabFramebuffer();

    FakeRenderClock::now() += 10001;
    m_render->grabFramebuffer();
    QVERIFY(!m_render->isWaitingHidden()); // the spinner after 10 s
    // It is the playback skin's, and it plays.
    QMovie *spinner = nullptr;
    for (QLabel *label : m_render->findChildren<QLabel *>()) {
        if (label->isVisible() && label->movie())
            spinner = label->movie();
    }
    QVERIFY(spinner);
    QVERIFY(spinner->fileName().endsWith(QLatin1String("/Skin/Default/Playback/wait.gif")));
    QVERIFY(spinner->isValid());
    QCOMPARE(spinner->state(), QMovie::Running);
    QCOMPARE(timeouts.count(), 0);
    FakeRenderClock::now() += 5000;
    m_render->grabFramebuffer();
    QCOMPARE(timeouts.count(), 1); // the report after 15 s
    QCOMPARE(timeouts.at(0).at(0).toInt(), 2);
    FakeRenderClock::now() += 60000;
    m_render->grabFramebuffer();
    QCOMPARE(timeouts.count(), 1); // once, until a picture is drawn

    // With the check off (a paused replay): no spinner, no report.
    QVERIFY(source.decode(1, 1));
    m_render->grabFramebuffer();
    QVERIFY(m_render->isWaitingHidden());
    m_render->setTimeoutCheck(false);
    FakeRenderClock::now() += 100000;
    m_render->grabFramebuffer();
    QVERIFY(m_render->isWaitingHidden());
    QCOMPARE(timeouts.count(), 1);

    // Turned on again: the clock starts afresh.
    m_render->setTimeoutCheck(true);
    FakeRenderClock::now() += 15000;
    m_render->grabFramebuffer();
    QCOMPARE(timeouts.count(), 1);
    FakeRenderClock::now() += 1;
    m_render->grabFramebuffer();
    QCOMPARE(timeouts.count(), 2);
}

void TestPlaybackRender::snapshotAfterResume()
{
    DecodedVideo source(kWidth, kHeight, m_render.get());
    QVERIFY(source.isValid());
    struct Shot
    {
        QString path;
        int width = 0, height = 0, format = -1, size = 0;
        int lineSize[4] = {};
        QByteArray data;
    };
    QVector<Shot> shots;
    connect(m_render.get(), &OpenglRender2::captured, this,
            [&shots](char *path, int w, int h, int *lines, int format, char *data, int size) {
                Shot s;
                s.path = QString::fromLocal8Bit(path);
                s.width = w;
                s.height = h;
                s.format = format;
                s.size = size;
                std::copy(lines, lines + 4, s.lineSize);
                s.data = QByteArray(data, size);
                shots << s;
            });
    m_render->setStop(false);
    QVERIFY(source.decode(0, 1));
    m_render->grabFramebuffer();
    m_render->setPause(true);
    m_render->capturePicture(QStringLiteral("/tmp/shot.jpg"));
    QVERIFY(source.decode(1, 1));
    m_render->grabFramebuffer();
    QCOMPARE(shots.count(), 0); // nothing drawn while paused

    m_render->setPause(false);
    QVERIFY(source.decode(2, 1));
    m_render->grabFramebuffer();
    QCOMPARE(shots.count(), 1);
    const Shot &shot = shots.first();
    QCOMPARE(shot.path, QStringLiteral("/tmp/shot.jpg"));
    QCOMPARE(shot.width, kWidth);
    QCOMPARE(shot.height, kHeight);
    QCOMPARE(shot.format, 1);
    QCOMPARE(shot.size, kWidth * kHeight * 3 / 2);
    QCOMPARE(shot.lineSize[0], source.lineSize(0)); // the decoder's, as they were
    // The picture of the resume, packed without padding.
    QCOMPARE(devsim::TestVideo::readCounter(reinterpret_cast<const uint8_t *>(shot.data.constData()), kWidth, kWidth,
                                            kHeight),
             2);
}

void TestPlaybackRender::twoPlanePicturesDrawnDarker()
{
    m_render->setStop(false);
    TestPicture three = TestPicture::packed(20, kWidth, kHeight, false);
    m_render->pushYuvFrame(&three.frame, 1);
    const double threeGray = meanGray(m_render->grabFramebuffer());
    TestPicture two = TestPicture::packed(20, kWidth, kHeight, true);
    m_render->pushYuvFrame(&two.frame, 0);
    const double twoGray = meanGray(m_render->grabFramebuffer());
    // 0.063 of the luma range is about 16 grey levels.
    QVERIFY2(threeGray - twoGray > 8 && threeGray - twoGray < 20,
             qPrintable(QStringLiteral("%1 vs %2").arg(threeGray).arg(twoGray)));
}

void TestPlaybackRender::gridOfGlCells()
{
    renderMode = RenderModeOpenGL;
    GridOwner owner;
    owner.resize(2 * kWidth + 1, 2 * kHeight + 1);
    auto *grid = new VideoWnd(&owner, 1);
    grid->setGeometry(owner.rect());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    for (int i = 0; i < 4; ++i)
        QVERIFY(grid->glCell(i));
    QVERIFY(!grid->renderAt(4));
    QVERIFY(!grid->d3dCell(0));
    VideoWidget *cell = grid->glCell(3);
    QTRY_VERIFY_WITH_TIMEOUT(cell->isGlReady(), 20000);
    QCOMPARE(cell->m_paneIndex, 3);
    QCOMPARE(grid->replayRenderAt(3), static_cast<ReplayRender *>(cell));

    // A stalled cell reaches the owner with its index.
    cell->setStop(false);
    TestPicture picture = TestPicture::packed(5, kWidth, kHeight);
    cell->pushYuvFrame(&picture.frame, 1);
    cell->grabFramebuffer();
    FakeRenderClock::now() += 15001;
    cell->grabFramebuffer();
    QCOMPARE(owner.timeouts, QVector<int>({3}));

    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(owner.checks, 1);
    QCOMPARE(owner.lastSender, static_cast<QObject *>(cell));
    QTest::mouseDClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(owner.doubleClicks, 1);

    // The cell's own pause state is kept apart from the renderer's.
    cell->setPause(true);
    QVERIFY(cell->isPause());
    cell->OpenglRender2::setPause(false);
    QVERIFY(cell->isPause());
}

// The renderer's own lines about its context and program, and a surface
// with depth and stencil buffers.
void TestPlaybackRender::ownLogLinesAndSurface()
{
    m_render.reset();
    LogListener log;
    for (const char *name : {"Version", "Vendor", "Renderer", "Extensions"})
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^GL %1 = ").arg(QLatin1String(name))));
    init();
    auto *surface = m_render->findChild<GlSurface *>();
    QVERIFY(surface && surface->context());
    const QSurfaceFormat format = surface->context()->format();
    QVERIFY2(format.depthBufferSize() >= 24, qPrintable(QString::number(format.depthBufferSize())));
    QVERIFY2(format.stencilBufferSize() >= 8, qPrintable(QString::number(format.stencilBufferSize())));
    if (!log.isBound())
        QSKIP("log port busy: the log lines were not checked");
    QVERIFY(log.waitFor("OpenGL:GL_VERSION "));
    // A new size finds the program built and says nothing.
    m_render->resize(kWidth / 2, kHeight / 2);
    QTRY_VERIFY(surface->size() == m_render->size());
    surface->grabFramebuffer(); // paints at the new size
    QCOMPARE(log.count("setupGraphics:m_program already exists"), 0);
}

QTEST_MAIN(TestPlaybackRender)
#include "tst_gui_playbackrender.moc"
