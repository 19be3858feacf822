// A live pane's device commands against the in-process device simulator:
// the positioning rectangle dragged over a PTZ camera's picture, the clock
// set from the pane menu (an NVR channel sets its NVR's clock) and the
// remote configuration request of a camera and of a dual-lens camera's lens.

#include "liveclock.h"
#include "livefolder.h"
#include "livepane.h"
#include "livesession.h"
#include "panemenu.h"
#include "ptzcommands.h"
#include "ptzcontroller.h"
#include "rendermode.h"

#include <QMenu>

using namespace livetest;

namespace {

const QString kCam = QStringLiteral("cam-1");

// Plays the main window's part: keeps the lens index of the next remote
// configuration.
class Receiver : public SessionReceiver
{
public:
    // One entry for each lens event, in order of arrival. init() makes a new Receiver, so the list
    // starts empty and comparing it with a one-element list also proves the event came exactly
    // once.
    QList<int> lensIndexes;

protected:
    void handle(PavolenEvent *event) override
    {
        if (event->eventType() == PE_LensIndex)
            lensIndexes << int(event->intData());
    }
};

// Goes through sendEvent(), so the widget's handler has run before this returns; the calls of a
// drag need no waits between them.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    // Qt's convention: button() names what changed and buttons() what is held afterwards. A left
    // press gives Left/Left, a move NoButton/Left, a release Left/NoButton.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so each row gets its own session,
// receiver and page; only the folder and the render mode last for the whole run.
class TestE2ePaneCommands : public QObject, private LiveSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragPositionsTheCamera_data();
    void dragPositionsTheCamera();
    void recordChangedDuringTheDrag();
    void syncTime_data();
    void syncTime();
    void remoteSetting_data();
    void remoteSetting();

private:
    // The PTZ texts and the commands of a kind the device received.
    QList<devsim::ReceivedText> received(const QString &id, devsim::CommandKind kind) const;
    // Sends a marker PTZ text and waits until the device has it, so that
    // every text sent before it has arrived too.
    bool flushPtz(DRV_DEV_INFO *record, const QString &id);
    void triggerMenu(LivePane *pane, const char *text);

    QTemporaryDir m_dir;
    // Owned here while the session is given the raw pointer, so it has to outlive the session.
    std::unique_ptr<Receiver> m_receiver;
};

void TestE2ePaneCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(useLiveFolder(m_dir.path()));
    renderMode = RenderModeD3D9;
    installPtzControllerForSdk();
}

void TestE2ePaneCommands::init()
{
    m_receiver = std::make_unique<Receiver>();
    QVERIFY(startSession(m_receiver.get()));
    QVERIFY(makePage(1920));
    QCOMPARE(grid()->setSplitCount(1), 0);
}

void TestE2ePaneCommands::cleanup()
{
    // The session goes first because it was started with a pointer to the receiver.
    stopSession();
    m_receiver.reset();
}

// Keeps the order of the simulator's list, so first() and last() on the result mean the earliest
// and the latest text of that kind.
QList<devsim::ReceivedText> TestE2ePaneCommands::received(const QString &id, devsim::CommandKind kind) const
{
    QList<devsim::ReceivedText> out;
    for (const devsim::ReceivedText &t : m_sim->received(id)) {
        if (t.kind == kind)
            out << t;
    }
    return out;
}

// False when the controller refuses the marker or it does not arrive within kWaitMs. The marker
// stays in the received list, so callers count one text more than the pane sent. Clear the list
// before the action under test: a marker left from an earlier flush would end the wait at once.
bool TestE2ePaneCommands::flushPtz(DRV_DEV_INFO *record, const QString &id)
{
    if (ptzController()->ptzControlEx(record, PtzCommands::stop().constData()) != 0)
        return false;
    return QTest::qWaitFor(
        [&] {
            const QList<devsim::ReceivedText> ptz = received(id, devsim::CommandKind::Ptz);
            return !ptz.isEmpty() && ptz.last().text == PtzCommands::stop();
        },
        kWaitMs);
}

// The text must match exactly, and the first match is triggered synchronously.
void TestE2ePaneCommands::triggerMenu(LivePane *pane, const char *text)
{
    for (QAction *action : pane->menu()->menu()->actions()) {
        if (action->text() == QLatin1String(text)) {
            action->trigger();
            return;
        }
    }
    // QFAIL leaves only this helper: the test is marked failed, but the calling function carries
    // on with its next line.
    QFAIL(text);
}

void TestE2ePaneCommands::dragPositionsTheCamera_data()
{
    QTest::addColumn<int>("locate");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    // status, left, top, right, bottom; empty: nothing is sent
    QTest::addColumn<QVector<int>>("sent");
    // The first number is 1 for a drag down and right and 2 for one up and left. The corners are
    // sorted either way: pressing at (300, 200) and releasing at (100, 80) still gives 100, 80,
    // 300, 200.
    QTest::newRow("down and right") << 1 << QPoint(100, 80) << QPoint(300, 200) << QVector<int>{1, 100, 80, 300, 200};
    QTest::newRow("up and left") << 1 << QPoint(300, 200) << QPoint(100, 80) << QVector<int>{2, 100, 80, 300, 200};
    QTest::newRow("a level drag names no area") << 1 << QPoint(100, 80) << QPoint(300, 80) << QVector<int>{};
    // The release is clamped to the 640x360 pane: (900, 500) becomes (640, 360). In the next row
    // (-30, -20) becomes (0, 0).
    QTest::newRow("past the right and bottom edges")
        << 1 << QPoint(500, 300) << QPoint(900, 500) << QVector<int>{1, 500, 300, 640, 360};
    QTest::newRow("past the left and top edges")
        << 1 << QPoint(50, 40) << QPoint(-30, -20) << QVector<int>{2, 0, 0, 50, 40};
    QTest::newRow("a click does not move the camera") << 1 << QPoint(100, 80) << QPoint(100, 80) << QVector<int>{};
    QTest::newRow("positioning off") << 0 << QPoint(100, 80) << QPoint(300, 200) << QVector<int>{};
}

void TestE2ePaneCommands::dragPositionsTheCamera()
{
    QFETCH(int, locate);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QVector<int>, sent);
    DRV_DEV_INFO *cam = onlineDevice(kCam, DeviceKindIpc);
    QVERIFY(cam);
    cam->ptzOrbitLocusLocate = 1; // from the camera's ability text
    LivePane *pane = grid()->pane(0);
    QCOMPARE(pane->startPreview(cam, kSubStream), 0);
    // The pane asked the camera whether positioning is on; the PTZ panel
    // writes the answer into the record.
    QTRY_VERIFY_WITH_TIMEOUT(!received(kCam, devsim::CommandKind::Ptz).isEmpty(), kWaitMs);
    QCOMPARE(received(kCam, devsim::CommandKind::Ptz).first().text, PtzCommands::getLocateCfg());
    // The test gives the panel's answer itself: 1 for on, 0 for off.
    cam->locateStatus = locate;
    QWidget *w = pane->paneWidget();
    // A fixed size, because it is both the clamping limit of the data rows and the last two
    // arguments of the expected command.
    w->resize(640, 360);
    // Drops the locate query checked above, so the counts below start with the drag.
    m_sim->clearReceived(kCam);

    sendMouse(w, QEvent::MouseButtonPress, press, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, (press + release) / 2, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, release, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, release, Qt::LeftButton);
    // A right click afterwards is no drag.
    sendMouse(w, QEvent::MouseButtonRelease, press, Qt::RightButton);
    // Makes "nothing was sent" provable: once the marker is there, a text sent by the drag would
    // be there too.
    QVERIFY(flushPtz(cam, kCam));

    const QList<devsim::ReceivedText> texts = received(kCam, devsim::CommandKind::Ptz);
    // The marker alone, or the positioning command followed by the marker.
    QCOMPARE(texts.size(), sent.isEmpty() ? 1 : 2);
    if (!sent.isEmpty())
        QCOMPARE(texts.first().text, PtzCommands::manualLocate(sent[0], sent[1], sent[2], sent[3], sent[4], 640, 360));
    QVERIFY(grid()->pane(0)->isPlaying()); // the drag moved no pane content
}

// The press happens on one camera's picture and the release on another's. Neither camera may be
// sent a rectangle, since its corners would come from two different pictures.
void TestE2ePaneCommands::recordChangedDuringTheDrag()
{
    const QString other = QStringLiteral("cam-2");
    DRV_DEV_INFO *first = onlineDevice(kCam, DeviceKindIpc);
    DRV_DEV_INFO *second = onlineDevice(other, DeviceKindIpc);
    QVERIFY(first && second);
    first->locateStatus = second->locateStatus = 1;
    LivePane *pane = grid()->pane(0);
    QCOMPARE(pane->startPreview(first, kSubStream), 0);
    QWidget *w = pane->paneWidget();
    sendMouse(w, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    // Patrol moves the pane on to the next camera before the release.
    QCOMPARE(pane->startPreview(second, kSubStream), 0);
    // Cleared after the switch, so texts the two previews have already caused are not counted.
    m_sim->clearReceived(kCam);
    m_sim->clearReceived(other);
    sendMouse(w, QEvent::MouseButtonRelease, QPoint(200, 150), Qt::LeftButton);
    QVERIFY(flushPtz(first, kCam) && flushPtz(second, other));
    // One text for each camera: its own marker.
    QCOMPARE(received(kCam, devsim::CommandKind::Ptz).size(), 1);
    QCOMPARE(received(other, devsim::CommandKind::Ptz).size(), 1);
}

void TestE2ePaneCommands::syncTime_data()
{
    QTest::addColumn<bool>("nvrChannel");
    QTest::newRow("camera sets its own clock") << false;
    QTest::newRow("NVR channel sets the NVR's clock") << true;
}

void TestE2ePaneCommands::syncTime()
{
    QFETCH(bool, nvrChannel);
    // The device whose received texts are checked. For the NVR row that is the NVR, although the
    // pane shows the record of channel 3.
    const QString id = nvrChannel ? QStringLiteral("nvr-1") : kCam;
    DRV_DEV_INFO *device = onlineDevice(id, nvrChannel ? DeviceKindNvr : DeviceKindIpc);
    QVERIFY(device);
    DRV_DEV_INFO *shown = device;
    if (nvrChannel) {
        device->channelCount = 8;
        QCOMPARE(m_core->registry()->addNvrChannels(device), 0);
        m_core->registry()->findDevice(channelKey(device, 3), &shown);
        QVERIFY(shown);
        shown->online = 1; // the channel record holds no log-in of its own
    }
    LivePane *pane = grid()->pane(0);
    // Device and playing state are set directly, without startPreview(), so this test opens no
    // stream itself.
    pane->setDevice(shown);
    pane->setPlaying(true);
    // Single-digit month, day and time fields make the zero padding visible: 4 March 2026, 5:06:07
    // has to appear as "20260304 05:06:07".
    const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
    ManualLiveClock clock(at.toMSecsSinceEpoch());
    m_sim->clearReceived(id);

    triggerMenu(pane, "Sync.time");
    QTRY_COMPARE_WITH_TIMEOUT(received(id, devsim::CommandKind::SystemControl).size(), 1, kWaitMs);
    const devsim::ReceivedText sent = received(id, devsim::CommandKind::SystemControl).first();
    QCOMPARE(sent.code, 1005);
    // -1 in both rows: even from channel 3 the command addresses the device as a whole.
    QCOMPARE(sent.channel, -1);
    // Compared byte for byte, including the bare \n before the closing "/>" where the other breaks
    // are \r\n.
    QCOMPARE(sent.text, QByteArray("<REQUEST_PARAM\r\nTime=\"20260304 05:06:07\"\r\nTimeZone=\"1200\"\n/>"));
    pane->setPlaying(false);
    pane->setDevice(nullptr);
}

// The expected channel is the lens number less one, so lens 2 gives 1 and lens 1 gives 0, while
// the camera itself gives -1. As -1 is a real value here, -2 marks the row that sends nothing.
void TestE2ePaneCommands::remoteSetting_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("lens"); // 0: the camera itself
    QTest::addColumn<bool>("dialogOpen");
    QTest::addColumn<int>("channel"); // -2: nothing is sent
    QTest::newRow("camera") << kCam << 0 << false << -1;
    QTest::newRow("dual-lens camera, lens 2") << QStringLiteral("cam-3") << 2 << false << 1;
    QTest::newRow("dual-lens camera, lens 1") << QStringLiteral("cam-3") << 1 << false << 0;
    QTest::newRow("while a configuration dialog is open") << kCam << 0 << true << -2;
}

void TestE2ePaneCommands::remoteSetting()
{
    QFETCH(QString, id);
    QFETCH(int, lens);
    QFETCH(bool, dialogOpen);
    QFETCH(int, channel);
    DRV_DEV_INFO *cam = onlineDevice(id, DeviceKindIpc);
    QVERIFY(cam);
    DRV_DEV_INFO *shown = cam;
    // Lenses are registered the way NVR channels are: with a channel count of 2, channelKey(cam,
    // 2) finds the record of lens 2.
    if (lens > 0) {
        cam->feature = 1;
        cam->channelCount = 2;
        QCOMPARE(m_core->registry()->addNvrChannels(cam), 0);
        m_core->registry()->findDevice(channelKey(cam, lens), &shown);
        QVERIFY(shown);
        // The lens record takes over the camera's log-in handle, so both records refer to the same
        // log-in.
        shown->loginHandle = cam->loginHandle;
    }
    LivePane *pane = grid()->pane(0);
    pane->setDevice(shown);
    pane->setPlaying(true);
    grid()->setDialogOpen(dialogOpen);
    m_sim->clearReceived(id);

    triggerMenu(pane, "Remote Setting");
    if (channel == -2) {
        // Nothing asked: a marker command is the first text the device gets.
        QVERIFY(flushPtz(cam, id));
        // Counts texts of every kind, not just PTZ, so a configuration request would show up here
        // as a second one.
        QCOMPARE(m_sim->received(id).size(), 1);
        QVERIFY(m_receiver->lensIndexes.isEmpty());
    } else {
        // Checked without a wait: the lens index must have reached the receiver by the time the
        // menu action returns. Only the request to the device needs time to arrive.
        QCOMPARE(m_receiver->lensIndexes, QList<int>{channel});
        QTRY_COMPARE_WITH_TIMEOUT(received(id, devsim::CommandKind::Get).size(), 1, kWaitMs);
        QCOMPARE(received(id, devsim::CommandKind::Get).first().code, 300);
        // The device must be asked for the same channel that was announced to the receiver.
        QCOMPARE(received(id, devsim::CommandKind::Get).first().channel, channel);
    }
    grid()->setDialogOpen(false);
    pane->setPlaying(false);
    pane->setDevice(nullptr);
}

QTEST_MAIN(TestE2ePaneCommands)
#include "tst_e2e_panecommands.moc"
