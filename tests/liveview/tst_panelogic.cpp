// The widget-free logic behind the live panes' tools: where recordings and
// snapshots go (and that a device id can never lead outside the base
// folder), the arithmetic of the electronic zoom, and the one clock that
// panes, renderers and timers read.

#include "devinfo.h"
#include "electroniczoom.h"
#include "liveclock.h"
#include "mediafolder.h"
#include "renderclock.h"

#include <QtTest>

class TestPaneLogic : public QObject
{
    Q_OBJECT

private slots:
    void mediaFolder_data();
    void mediaFolder();
    void zoomInAtTheCentreStopsAtOnePointNine();
    void zoomOutNearTheCornerStaysInsideTheFrame();
    void zoomStartsFromTheWholeFrameAndReturnsToIt();
    void manualClockIsTheClientsClock();
};

void TestPaneLogic::mediaFolder_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("feature");
    QTest::addColumn<QByteArray>("devId");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("expected");

    const QString day = QStringLiteral("20260314/");
    QTest::newRow("camera") << "/data/Video" << int(DeviceKindIpc) << 0 << QByteArray("127.0.0.11") << 0
                            << "/data/Video/127.0.0.11/" + day;
    QTest::newRow("base ending in a slash") << "/data/Video/" << int(DeviceKindIpc) << 0 << QByteArray("cam") << 0
                                            << "/data/Video/cam/" + day;
    QTest::newRow("LAN NVR channel 3") << "/v" << int(DeviceKindNvr) << 0 << QByteArray("127.0.0.15") << 3
                                       << "/v/127.0.0.15/" + day + "CH_03/";
    QTest::newRow("platform NVR channel 12") << "/v" << int(DeviceKindPlatformNvr) << 0
                                             << QByteArray("100200300015-CH-12") << 12
                                             << "/v/100200300015/" + day + "CH_12/";
    QTest::newRow("dual-lens lens 2") << "/v" << int(DeviceKindIpc) << 1 << QByteArray("127.0.0.13") << 2
                                      << "/v/127.0.0.13/" + day + "CH_02/";
    // Hostile ids stay one folder name below the base.
    QTest::newRow("parent id") << "/v" << int(DeviceKindIpc) << 0 << QByteArray("..") << 0 << "/v/_/" + day;
    QTest::newRow("path id") << "/v" << int(DeviceKindIpc) << 0 << QByteArray("../../etc") << 0
                             << "/v/.._.._etc/" + day;
    QTest::newRow("backslash and colon") << "/v" << int(DeviceKindIpc) << 0 << QByteArray("C:\\x") << 0
                                         << "/v/C__x/" + day;
    QTest::newRow("control character") << "/v" << int(DeviceKindIpc) << 0 << QByteArray("a\nb") << 0
                                       << "/v/a_b/" + day;
    QTest::newRow("empty id") << "/v" << int(DeviceKindIpc) << 0 << QByteArray() << 0 << "/v/_/" + day;
    QTest::newRow("NVR id of dots") << "/v" << int(DeviceKindNvr) << 0 << QByteArray(".") << 1
                                    << "/v/_/" + day + "CH_01/";
    QTest::newRow("no base") << QString() << int(DeviceKindIpc) << 0 << QByteArray("cam") << 0 << QString();
}

void TestPaneLogic::mediaFolder()
{
    QFETCH(QString, base);
    QFETCH(int, kind);
    QFETCH(int, feature);
    QFETCH(QByteArray, devId);
    QFETCH(int, channel);
    QFETCH(QString, expected);

    DRV_DEV_INFO record;
    record.reset();
    record.kind = kind;
    record.feature = feature;
    record.channel = channel;
    setFieldText(record.devId, devId);
    const QString folder = mediafolder::folderFor(base, &record, QDate(2026, 3, 14));
    QCOMPARE(folder, expected);
    if (!folder.isEmpty())
        QVERIFY(QDir::cleanPath(folder).startsWith(QDir::cleanPath(base) + QLatin1Char('/')));
    QVERIFY(mediafolder::folderFor(base, nullptr, QDate(2026, 3, 14)).isEmpty());
}

// Ten steps in at the centre of a 400 x 300 pane over a 640 x 360 frame:
// nine take effect, the tenth is undone, and the shown part is the tenth
// of the frame around its centre.
void TestPaneLogic::zoomInAtTheCentreStopsAtOnePointNine()
{
    ZoomState zoom;
    for (int i = 0; i < 10; ++i)
        electroniczoom::step(zoom, QSize(400, 300), QSize(640, 360), QPoint(200, 150), true);
    QVERIFY(qAbs(zoom.scaleRadio - 1.9) < 1e-6);
    QCOMPARE(zoom.downPoint, QPoint(200, 150));
    QCOMPARE(zoom.downdisPoint, QPointF(320, 180));
    const QRectF &r = zoom.disRect;
    QVERIFY2(qAbs(r.left() - 288) < 0.01 && qAbs(r.right() - 352) < 0.01, qPrintable(QString::number(r.left())));
    QVERIFY(qAbs(r.top() - 162) < 0.01 && qAbs(r.bottom() - 198) < 0.01);
}

void TestPaneLogic::zoomOutNearTheCornerStaysInsideTheFrame()
{
    ZoomState zoom;
    // Zoom in at the centre, then out with the cursor at the pane's upper
    // left: the part grows mostly to the left and up and is pushed back in.
    for (int i = 0; i < 5; ++i)
        electroniczoom::step(zoom, QSize(400, 300), QSize(640, 360), QPoint(200, 150), true);
    for (int i = 0; i < 3; ++i) {
        electroniczoom::step(zoom, QSize(400, 300), QSize(640, 360), QPoint(2, 2), false);
        const QRectF &r = zoom.disRect;
        QVERIFY(r.left() >= 0 && r.top() >= 0 && r.right() <= 640.001 && r.bottom() <= 360.001);
    }
    QVERIFY(qAbs(zoom.scaleRadio - 1.2) < 1e-6);
    // Each step out adds a tenth of the frame; what the left edge could not
    // take went to the right.
    QVERIFY(qAbs(zoom.disRect.width() - 640 * 0.8) < 0.01);
    QVERIFY(qAbs(zoom.disRect.height() - 360 * 0.8) < 0.01);
}

void TestPaneLogic::zoomStartsFromTheWholeFrameAndReturnsToIt()
{
    ZoomState zoom; // empty rectangle: the whole frame
    electroniczoom::step(zoom, QSize(100, 100), QSize(640, 360), QPoint(0, 0), true);
    // At the upper-left corner the whole tenth comes off the right and
    // bottom: the corner stays put.
    QCOMPARE(zoom.disRect, QRectF(0, 0, 576, 324));
    electroniczoom::step(zoom, QSize(100, 100), QSize(640, 360), QPoint(0, 0), false);
    QCOMPARE(zoom.scaleRadio, 1.0);
    QCOMPARE(zoom.disRect, QRectF(0, 0, 640, 360));
    // A step out at 1.0 stays there; nothing happens without a frame.
    electroniczoom::step(zoom, QSize(100, 100), QSize(640, 360), QPoint(50, 50), false);
    QCOMPARE(zoom.scaleRadio, 1.0);
    electroniczoom::step(zoom, QSize(100, 100), QSize(), QPoint(50, 50), true);
    QCOMPARE(zoom.scaleRadio, 1.0);
}

// A manual clock stands the renderers' clock still as well, fires its timers
// when their time comes, and hands back the clock it replaced.
void TestPaneLogic::manualClockIsTheClientsClock()
{
    renderclock::setNowFunction([]() -> qint64 { return 5000; });
    {
        ManualLiveClock clock(1000);
        QCOMPARE(renderclock::nowMs(), qint64(1000));
        LiveTimer timer(100);
        int fired = 0;
        connect(&timer, &LiveTimer::timeout, this, [&] {
            ++fired;
            QCOMPARE(renderclock::nowMs(), qint64(1100)); // at its due time, not at the end of the step
        });
        timer.start();
        QCOMPARE(clock.pendingTimers(), 1);
        clock.advance(99);
        QCOMPARE(fired, 0);
        clock.advance(500);
        QCOMPARE(fired, 1);
        QCOMPARE(renderclock::nowMs(), qint64(1599));
        QCOMPARE(clock.pendingTimers(), 0);
    }
    QCOMPARE(renderclock::nowMs(), qint64(5000));
    renderclock::setNowFunction(nullptr);
}

QTEST_GUILESS_MAIN(TestPaneLogic)
#include "tst_panelogic.moc"
