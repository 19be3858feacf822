// A live stream from the in-process simulator through the SDK core and the
// player library into an OpenGL renderer; the device stalls, the renderer
// reports the silence once and shows the spinner, and recovers when the
// device sends again.

#include "devsimlogin.h"
#include "gltestsupport.h"
#include "openglrender.h"
#include "renderclock.h"

#include <testvideo.h>

#include <QtTest>

#include <atomic>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;

std::atomic<qint64> s_now{1700000000000};
qint64 fakeNow()
{
    return s_now.load();
}

} // namespace

class TestE2eRenderStall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void silenceReportedOnceAndRecovered();

private:
    std::unique_ptr<devsim::Simulator> m_sim;
};

void TestE2eRenderStall::initTestCase()
{
    QString error;
    m_sim = devsimlogin::startSimulator(&error);
    QVERIFY2(m_sim, qPrintable(error));
    renderclock::setNowFunction(&fakeNow);
}

void TestE2eRenderStall::cleanupTestCase()
{
    renderclock::setNowFunction(nullptr);
    m_sim.reset();
}

void TestE2eRenderStall::silenceReportedOnceAndRecovered()
{
    QObject owner;
    devsimlogin::LoginWatcher receiver;
    SdkCore::setEventReceiver(&receiver);
    auto core = std::make_unique<SdkCore>(&owner);
    QCOMPARE(core->init(0), 0);

    DRV_DEV_INFO *cam
        = devsimlogin::addAndLogin(*core, *m_sim, QStringLiteral("cam-1"), DeviceKindIpc, receiver, kWaitMs);
    QVERIFY(cam);

    OpenglRender pane;
    pane.resize(321, 181);
    pane.m_paneIndex = 3;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QTRY_VERIFY_WITH_TIMEOUT(pane.isGlReady(), kWaitMs);
    QSignalSpy timeouts(&pane, &OpenglRender::renderTimeout);
    // The grid's pacing: a repaint every 40 ms. While the device is silent,
    // one second of the renderer's clock passes per repaint; while it sends,
    // the clock stands, so a slow machine cannot fake a silence.
    QTimer pacer;
    bool silent = false;
    int ticks = 0;
    connect(&pacer, &QTimer::timeout, &pane, [&] {
        if (silent)
            s_now += 1000;
        ++ticks;
        pane.update();
    });
    pacer.start(40);

    pane.setStop(false);
    QCOMPARE(core->startRealPlay(cam, viewerKey(&pane), kSubStream), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pane.framesDrawn() >= 10, kWaitMs);
    QCOMPARE(pane.frameWidth(), 320);
    QVERIFY(pane.isWaitingHidden());
    QCOMPARE(timeouts.count(), 0);

    m_sim->setStalled(QStringLiteral("cam-1"), true);
    silent = true;
    QTRY_COMPARE_WITH_TIMEOUT(timeouts.count(), 1, kWaitMs);
    QCOMPARE(timeouts.at(0).at(0).toInt(), 3);
    QVERIFY(!pane.isWaitingHidden());
    // Still silent for another fifteen seconds of the clock: no second report.
    const quint64 drawn = pane.framesDrawn();
    const int tick = ticks;
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= tick + 15, kWaitMs);
    if (pane.framesDrawn() == drawn) // no late picture started a new silence
        QCOMPARE(timeouts.count(), 1);

    silent = false;
    m_sim->setStalled(QStringLiteral("cam-1"), false);
    QTRY_VERIFY_WITH_TIMEOUT(pane.framesDrawn() > drawn + 5, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(pane.isWaitingHidden(), kWaitMs);

    pacer.stop();
    QCOMPARE(core->stopRealPlay(cam, viewerKey(&pane), kSubStream), 0);
    pane.setStop(true);
    core->uninit();
    core.reset();
    SdkCore::setEventReceiver(nullptr);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    keepGlDriverLoaded();
    QApplication app(argc, argv);
    TestE2eRenderStall test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_renderstall.moc"
