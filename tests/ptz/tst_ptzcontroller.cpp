// The PTZ command object: the texts it composes and the commands it refuses.

#include "devinfo.h"
#include "ptzcontroller.h"

#include <QtTest>

// Checks how a PTZ command text is prefixed for its target device and which calls are turned down
// before they are sent. composedText runs composeCommand over a table of device kinds and
// channels, and refusedCommands walks one device record through a series of states and checks the
// return codes. That record is changed step by step, so the order of its lines matters.
class TestPtzController : public QObject
{
    Q_OBJECT

private slots:
    void composedText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray stop = "<xml><cmd>stop</cmd></xml>";
        // The channel id sent is the channel minus one: channel 3 becomes 2, and 0, the NVR
        // itself, becomes -1. Camera kinds get no prefix at all.
        QTest::newRow("NVR channel 3") << int(DeviceKindNvr) << 3 << "<channelid>2</channelid>\n" + stop;
        QTest::newRow("NVR itself") << int(DeviceKindNvr) << 0 << "<channelid>-1</channelid>\n" + stop;
        QTest::newRow("platform NVR channel 1") << int(DeviceKindPlatformNvr) << 1
                                                << "<channelid>0</channelid>\n" + stop;
        QTest::newRow("camera") << int(DeviceKindIpc) << 0 << stop;
        QTest::newRow("platform camera") << int(DeviceKindPlatformCamera) << 0 << stop;
    }

    void composedText()
    {
        QFETCH(int, kind);
        QFETCH(int, channel);
        QFETCH(QByteArray, expected);
        DRV_DEV_INFO device;
        device.reset();
        device.kind = kind;
        device.channel = channel;
        char buffer[512];
        QVERIFY(PtzController::composeCommand(&device, "<xml><cmd>stop</cmd></xml>", buffer));
        QCOMPARE(QByteArray(buffer), expected);
    }

    void refusedCommands()
    {
        PtzController ptz;
        DRV_DEV_INFO device;
        device.reset();
        QCOMPARE(ptz.ptzControlEx(nullptr, "<xml/>"), -1);
        QCOMPARE(ptz.ptzControlEx(&device, nullptr), -1);
        QCOMPARE(ptz.ptzControl(nullptr, 1, 1), -1);
        QCOMPARE(ptz.ptzControlAux(nullptr, 1, 1), -1);

        // Of a dual-lens camera only channel 2 takes PTZ commands.
        device.kind = DeviceKindIpc;
        device.feature = 1;
        device.channel = 0;
        QCOMPARE(ptz.ptzControlEx(&device, "<xml/>"), -2);
        device.channel = 1;
        QCOMPARE(ptz.ptzControlEx(&device, "<xml/>"), -2);
        device.channel = 2;
        // Only the dual-lens refusal is ruled out, because the library's own result is not fixed
        // here.
        QVERIFY(ptz.ptzControlEx(&device, "<xml/>") != -2); // reaches the library

        // A text that does not fit with the NVR prefix is refused whole.
        device.feature = 0;
        // Clearing feature above keeps the dual-lens setting out of this last check.
        device.kind = DeviceKindNvr;
        device.channel = 1;
        // The prefix <channelid>0</channelid> with its line feed takes 25 characters, so 500
        // becomes 525, more than a 512-byte buffer such as the one in composedText holds.
        QCOMPARE(ptz.ptzControlEx(&device, QByteArray(500, 'x').constData()), -3);
    }
};

QTEST_MAIN(TestPtzController)
#include "tst_ptzcontroller.moc"
