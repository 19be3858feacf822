// The remote playback window on the offscreen platform, fed with the
// player-device layer's event copies as the layer posts them: platform
// messages, month caches, the usability rules and the frame's widgets.

#include "global.h"
#include "gltestsupport.h"
#include "layertestutil.h"
#include "mycalendar.h"
#include "playbackpages.h"
#include "recordwnd.h"
#include "timeline.h"

#include "devicetree.h"
#include "dravikevent.h"
#include "videowidget.h"
#include "qnvrwebmessagebox.h"

#include <tessaro.h>

#include <QLabel>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// A platform message record: the device id at 0, an int32 at 32, a text
// from 36.
QByteArray platformRecord(const QByteArray &devId, int32_t result, const QByteArray &text = QByteArray())
{
    // The id is cut to 31 bytes, so byte 31 stays zero and ends the text even for a long id. The
    // result is copied in the machine's own byte order. With no text the record is 37 bytes long:
    // the 36-byte head and one closing zero.
    QByteArray record(36, '\0');
    std::memcpy(record.data(), devId.constData(), size_t(qMin(devId.size(), 31)));
    std::memcpy(record.data() + 32, &result, sizeof result);
    return record + text + QByteArray(1, '\0');
}

// Delivers one layer event and returns only after the window has handled it, so a test can check
// the outcome on the next line. The event must come from the heap, because postEvent takes
// ownership of it and the queue deletes it after delivery.
void post(QObject *window, int type, int code, const QVariant &value)
{
    auto *e = new QDravikEvent(type);
    e->code = code;
    e->value = value;
    QCoreApplication::postEvent(window, e);
    QCoreApplication::sendPostedEvents(window);
}

} // namespace

// Qt Test runs the private slots in order and pairs a test with the _data slot of the same name.
// init and cleanup run around each data row, so each row gets a new page and window, while the
// folder and the message box responder last for the whole run.
class TestGuiRecordWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void frameWidgets();
    void recordTypeLabelsWhole_data();
    void recordTypeLabelsWhole();
    void platformMonthText_data();
    void platformMonthText();
    void platformMessagesShown_data();
    void platformMessagesShown();
    void usability_data();
    void usability();
    void currentDeviceText();
    void closedWindowForgotten();
    void groupMenuOnGroupsOnly();
    void unusableDeviceOnlyFlipsPlay();
    void platformNvrChannelsShareSpeedAndStop_data();
    void platformNvrChannelsShareSpeedAndStop();

private:
    // Removed from disk when the test object is destroyed, which is after cleanupTestCase.
    QTemporaryDir m_dir;
    // Owned by the test: built in init and deleted in cleanup.
    CDeviceVideoPlayback *m_page = nullptr;
    // Borrowed from m_page and fetched anew in init; the test never deletes it. It must not be
    // used once closeReplayWindow has been called.
    RecordWnd *m_wnd = nullptr;
};

void TestGuiRecordWnd::initTestCase()
{
    QVERIFY(useLayerFolder(m_dir.path()));
    // Answers 1 to any message box text, so a test never waits for a user.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestGuiRecordWnd::cleanupTestCase()
{
    QNvrWebMessageBox::clearTestResponder();
}

// The shared state and the recorded notices are cleared before the page is built, so the new
// window starts without devices or messages left from the previous row.
void TestGuiRecordWnd::init()
{
    Global::instance()->resetForTest();
    QNvrWebMessageBox::clearTestRecords();
    m_page = new CDeviceVideoPlayback;
    m_page->resize(1280, 800);
    m_page->show();
    m_wnd = m_page->replayWindow();
}

// The page goes first, while the shared state it was built on is still in place. loginType is put
// back by hand because several tests set it to 1 and the others count on 0.
void TestGuiRecordWnd::cleanup()
{
    delete m_page;
    Global::instance()->resetForTest();
    Global::instance()->loginType = 0;
}

void TestGuiRecordWnd::frameWidgets()
{
    // QCOMPARE needs the same type on both sides, hence the cast to the interface that Global
    // hands out.
    QCOMPARE(Global::instance()->recordWnd(), static_cast<PlaybackWindowLink *>(m_wnd));
    QCOMPARE(m_wnd->calendar()->objectName(), QStringLiteral("remote_calendar"));
    // No device: every control is off, pane 0 is the selected pane.
    for (const char *name : {"btn_play", "btn_stop", "btn_fast", "btn_capture", "btn_full_screen"})
        QVERIFY2(!m_wnd->findChild<QPushButton *>(name)->isEnabled(), name);
    QCOMPARE(m_wnd->selectedPane(), 0);
    // The hidden controls are built but never shown.
    for (const char *name : {"btn_slow", "btn_frame_skip", "btn_prev", "btn_next", "btn_query"})
        QVERIFY2(m_wnd->findChild<QPushButton *>(name)->isHidden(), name);
    // The nine record-type buttons start checked.
    int checked = 0;
    // Counting instead of checking one by one means the test reports only the total: a failure
    // shows 8 against 9, not which button was off.
    for (const char *name : {"btn_ordinary", "btn_move", "btn_alarm", "btn_vehicle_shape", "btn_human_shape",
                             "btn_license_plate", "btn_human_face", "btn_animal", "btn_high_parabola"})
        checked += m_wnd->findChild<QPushButton *>(name)->isChecked() ? 1 : 0;
    QCOMPARE(checked, 9);
    // A close request is refused; a query without a device asks for one.
    QVERIFY(!m_wnd->close());
    m_wnd->onBtnQueryClicked(false);
    // The whole list is compared, so this also proves that building the window and refusing to
    // close raised no notice of their own.
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList{"Please select the device to operate"});
    // The layer's start-up command changes nothing.
    post(m_wnd, QDravikEvent::Command, 1, QVariant());
    QVERIFY(!m_wnd->selectedDevice());
}

void TestGuiRecordWnd::recordTypeLabelsWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines"); // of the record-type row
    QTest::newRow("narrow window") << 1024 << 2;
    QTest::newRow("common laptop") << 1280 << 2;
    QTest::newRow("full hd") << 1920 << 1;
}

void TestGuiRecordWnd::recordTypeLabelsWhole()
{
    QFETCH(int, width);
    QFETCH(int, lines);
    m_page->resize(width, 800);
    // A resize only queues the layout request. Delivering that one event type to every receiver
    // applies the new geometry now, without running the event loop; otherwise the checks below
    // could read the old positions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Each record type's box sits before its label, which shows its whole
    // text inside the window; on a narrow window the row takes a second line.
    QSet<int> tops;
    // Starts as a null rectangle, which intersects nothing, so the first label passes the overlap
    // check.
    QRect last;
    for (const char *name : {"btn_ordinary", "btn_move", "btn_alarm", "btn_vehicle_shape", "btn_human_shape",
                             "btn_license_plate", "btn_human_face", "btn_animal", "btn_high_parabola"}) {
        // Only direct children are searched, so the box geometry is in the window's own
        // coordinates and can be compared with the window rectangle.
        const QWidget *box = m_wnd->findChild<QPushButton *>(name, Qt::FindDirectChildrenOnly);
        // Skipping three characters drops "btn" and keeps the underscore: "btn_move" gives "_move"
        // and so "lbl_move". A button and its label must keep this shared ending.
        const QLabel *label = m_wnd->findChild<QLabel *>(QByteArray("lbl") + (name + 3));
        QVERIFY2(box && label, name);
        // right() is the last pixel inside the box, so a label that touches it differs by 1. The
        // accepted differences of 1 to 9 mean 0 to 8 free pixels between the two.
        QVERIFY2(label->x() > box->geometry().right() && label->x() - box->geometry().right() < 10, name);
        QVERIFY2(label->y() <= box->y() && label->geometry().bottom() >= box->geometry().bottom(), name);
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
        QVERIFY2(m_wnd->rect().contains(label->geometry()), name);
        QVERIFY2(!label->geometry().intersects(last), name);
        last = label->geometry();
        // Boxes on the same line share one y, so the size of the set is the number of lines. A box
        // moved by a single pixel would count as a line of its own.
        tops << box->y();
    }
    QCOMPARE(tops.size(), lines);
    // The time line above keeps its room.
    QVERIFY(m_wnd->timeLine()->height() > 20);
}

// The part before the colon is the key under which the device keeps the month, and the part after
// it is the value: "202603:0101" stores "0101" under "202603". Without a colon the same text
// serves as both.
void TestGuiRecordWnd::platformMonthText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("days");
    QTest::newRow("key and days") << QByteArray("202603:0101") << "202603" << "0101";
    QTest::newRow("no colon: the whole text") << QByteArray("0110") << "0110" << "0110";
    QTest::newRow("empty days") << QByteArray("202603:") << "202603" << "";
}

void TestGuiRecordWnd::platformMonthText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QString, days);
    const PlayerDevicePtr cam = device("P100", 2);
    Global::instance()->addRemoteDevice(cam, false);
    post(m_wnd, QDravikEvent::SdkMessage, 8229, platformRecord("P100", 0, text));
    QCOMPARE(cam->configValue(key), days);
    // An unknown device or an empty id stores nothing anywhere.
    post(m_wnd, QDravikEvent::SdkMessage, 8229, platformRecord("nobody", 0, "202604:1"));
    post(m_wnd, QDravikEvent::SdkMessage, 8229, platformRecord("", 0, "202605:1"));
    QVERIFY(cam->configValue("202605").isEmpty());
    // The device was added but never selected, so its month goes into its own cache and the
    // calendar stays empty.
    QVERIFY(m_wnd->calendar()->month().isEmpty()); // not the selected device
}

// The payload is a QVariant because the messages differ in form: 8236 and 8227 carry a byte
// record, 3500 an XML text. A result without a notice, such as -9, and a record without an id must
// stay silent.
void TestGuiRecordWnd::platformMessagesShown_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("payload");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("download -8") << 8236 << QVariant(platformRecord("P100", -8))
                                 << QStringList{"The maximum number of connections has been reached"};
    QTest::newRow("download -10") << 8236 << QVariant(platformRecord("P100", -10)) << QStringList{"No record!"};
    QTest::newRow("download -9") << 8236 << QVariant(platformRecord("P100", -9)) << QStringList{};
    QTest::newRow("download, no id") << 8236 << QVariant(platformRecord("", -8)) << QStringList{};
    QTest::newRow("no disk") << 3500 << QVariant(QStringLiteral("<DevId DiskNum=\"0\">P100</DevId>"))
                             << QStringList{"The device is not connected to a hard disk"};
    QTest::newRow("disk, no digit") << 3500 << QVariant(QStringLiteral("<DevId DiskNum=\"x\">P100</DevId>"))
                                    << QStringList{"The device is not connected to a hard disk"};
    QTest::newRow("disk present") << 3500 << QVariant(QStringLiteral("<DevId DiskNum=\"2\">P100</DevId>"))
                                  << QStringList{};
    QTest::newRow("disk, not XML") << 3500 << QVariant(QStringLiteral("<DevId DiskNum=\"0\">")) << QStringList{};
    QTest::newRow("replay -12") << 8227 << QVariant(platformRecord("P100", -12))
                                << QStringList{"No remote permissions, the logged in user does not have "
                                               "corresponding remote permissions"};
    QTest::newRow("replay 0") << 8227 << QVariant(platformRecord("P100", 0)) << QStringList{};
    // Four bytes end long before offset 32, so there is no result to read and the message must
    // change nothing.
    QTest::newRow("replay, short") << 8227 << QVariant(QByteArray("P100")) << QStringList{};
}

void TestGuiRecordWnd::platformMessagesShown()
{
    QFETCH(int, type);
    QFETCH(QVariant, payload);
    Global::instance()->loginType = 1;
    const PlayerDevicePtr cam = device("P100", 2);
    cam->online = 1;
    Global::instance()->addRemoteDevice(cam, false);
    post(m_wnd, QDravikEvent::SdkMessage, type, payload);
    QTEST(QNvrWebMessageBox::testNotices(), "notices");
    QVERIFY(!m_page->isDownloading());
    // The device keeps -1 for a result of -12, not the number itself; the other replay rows leave
    // 0. Comparing with a QByteArray compares the characters of the tag, not two pointers.
    if (type == 8227)
        QCOMPARE(cam->replayError, QTest::currentDataTag() == QByteArray("replay -12") ? -1 : 0);
}

// The plan values count only when loginType is 1, tstcard is 1 and netWorkMode is 2. The LAN, wire
// and no-card rows each break one of these and stay usable despite remind 2. With all three met,
// comboType 0 is refused at remind 2 and accepted at 3, and comboType 1 is refused at remind 0.
void TestGuiRecordWnd::usability_data()
{
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("tstcard");
    QTest::addColumn<int>("netWorkMode");
    QTest::addColumn<int>("comboType");
    QTest::addColumn<int>("remind");
    QTest::addColumn<bool>("usable");
    QTest::newRow("offline") << 0 << 0 << 0 << 0 << 0 << 0 << false;
    QTest::newRow("online LAN") << 0 << 1 << 1 << 2 << 1 << 2 << true;
    QTest::newRow("4G plan stopped") << 1 << 1 << 1 << 2 << 0 << 2 << false;
    QTest::newRow("4G plan 3") << 1 << 1 << 1 << 2 << 0 << 3 << true;
    QTest::newRow("4G combo 1") << 1 << 1 << 1 << 2 << 1 << 0 << false;
    QTest::newRow("4G on wire") << 1 << 1 << 1 << 1 << 1 << 2 << true;
    QTest::newRow("no 4G card") << 1 << 1 << 0 << 2 << 1 << 2 << true;
}

void TestGuiRecordWnd::usability()
{
    QFETCH(int, loginType);
    QFETCH(int, online);
    const PlayerDevicePtr cam = device("P4G", 2);
    Global::instance()->loginType = loginType;
    cam->online = uint8_t(online);
    QFETCH(int, tstcard);
    QFETCH(int, netWorkMode);
    QFETCH(int, comboType);
    QFETCH(int, remind);
    cam->tstcard = tstcard;
    cam->netWorkMode = netWorkMode;
    cam->comboType = comboType;
    cam->remind = remind;
    QTEST(m_wnd->isDeviceUsable(cam), "usable");
    // A null device is simply not usable, whatever the login type, so callers may ask without a
    // check of their own.
    QVERIFY(!m_wnd->isDeviceUsable(PlayerDevicePtr()));
}

void TestGuiRecordWnd::currentDeviceText()
{
    const PlayerDevicePtr nvr = device("HXN", 1);
    nvr->name = QStringLiteral("Hall");
    Global::instance()->addRemoteDevice(nvr, false);
    Global::instance()->createChannels(nvr, 2);
    const PlayerDevicePtr channel = nvr->channel(1);
    channel->name = QStringLiteral("Hall");
    // A channel without a name of its own is shown by number, counted from one and padded to two
    // digits: index 1 gives CH_02. Once setChannelName is called, that name takes the place of the
    // number.
    QCOMPARE(RecordWnd::currentDeviceText(*channel), QStringLiteral("Hall(CH_02)"));
    channel->setChannelName(QStringLiteral("Door"));
    QCOMPARE(RecordWnd::currentDeviceText(*channel), QStringLiteral("Hall(Door)"));
    QCOMPARE(RecordWnd::currentDeviceText(*nvr), QStringLiteral("Hall"));
}

void TestGuiRecordWnd::closedWindowForgotten()
{
    m_page->closeReplayWindow();
    QVERIFY(!m_page->replayWindow());
    QVERIFY(!Global::instance()->recordWnd());
    QVERIFY(!m_page->isDownloading());
    // The page outlives its replay window, so these calls must cope with having none. They have no
    // result to compare; the test passes if they return.
    m_page->startElectronicZoom();
    m_page->moveOverlays();
    m_page->stopAllReplay();
}

void TestGuiRecordWnd::groupMenuOnGroupsOnly()
{
    const PlayerDevicePtr cam = device("C1", 0);
    cam->groupName = QStringLiteral("Lobby");
    Global::instance()->addRemoteDevice(cam, true);
    DeviceTree *tree = m_wnd->deviceTree();
    QVERIFY(tree->itemById("C1"));
    // A row inside a collapsed group has no visible rectangle, so without this the camera's
    // position below would not point at its row.
    tree->expandAll();
    auto *menu = m_wnd->findChild<QMenu *>();
    QVERIFY(menu);
    const QModelIndex group = tree->model()->index(0, 0);
    const QModelIndex camera = tree->model()->index(0, 0, group);
    QVERIFY(camera.isValid());
    // A device row opens nothing; a group row becomes current and opens the
    // two sort entries.
    m_wnd->onGroupMenu(tree->visualRect(camera).center());
    QVERIFY(!menu->isVisible());
    m_wnd->onGroupMenu(tree->visualRect(group).center());
    QVERIFY(menu->isVisible());
    QCOMPARE(tree->currentIndex(), group);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Ascending sort"));
    // An open popup would otherwise still be showing when cleanup deletes the page.
    menu->hide();
}

void TestGuiRecordWnd::unusableDeviceOnlyFlipsPlay()
{
    // A 4G camera whose plan is used up takes a pane but searches nothing.
    Global::instance()->loginType = 1;
    const PlayerDevicePtr cam = device("P4G", 2);
    cam->online = 1;
    cam->tstcard = 1;
    cam->netWorkMode = 2;
    cam->remind = 2;
    cam->isBinder = 1;
    Global::instance()->addRemoteDevice(cam, true);
    DeviceTree *tree = m_wnd->deviceTree();
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(tree->model());
    // The item's index belongs to the source model, while the view works with the proxy's indexes,
    // so it is mapped before the click is emitted. Emitting the signal stands in for a mouse click
    // on the row.
    emit tree->clicked(proxy->mapFromSource(tree->itemById("P4G")->index()));
    QCOMPARE(m_wnd->selectedDevice(), cam);
    QCOMPARE(m_wnd->paneDevice(0), cam);
    QVERIFY(cam->replayPlaying);
    auto *play = m_wnd->findChild<QPushButton *>("btn_play");
    // A real click toggles the button before its handler runs. The handler is called directly
    // here, so the checked state is set first; the handler must then take it back and leave
    // playState at -1, the value of a device that is not replaying.
    play->setChecked(true);
    m_wnd->onBtnPlayClicked(true);
    QVERIFY(!play->isChecked());
    QCOMPARE(cam->playState, -1);
}

// Stopping one channel stops its replaying siblings only if its own replay had started. With
// replayError -1 just the failed channel gives up its pane.
void TestGuiRecordWnd::platformNvrChannelsShareSpeedAndStop_data()
{
    QTest::addColumn<int>("replayError");
    QTest::addColumn<bool>("siblingsStop");
    QTest::newRow("started") << 0 << true;
    QTest::newRow("start failed") << -1 << false;
}

void TestGuiRecordWnd::platformNvrChannelsShareSpeedAndStop()
{
    QFETCH(int, replayError);
    QFETCH(bool, siblingsStop);
    Global::instance()->loginType = 1;
    const PlayerDevicePtr nvr = device("PN", 3);
    Global::instance()->addRemoteDevice(nvr, false);
    Global::instance()->createChannels(nvr, 3);
    // Channels 1 and 2 replay in panes 0 and 1; channel 3 is idle.
    for (int i = 0; i < 2; ++i) {
        const PlayerDevicePtr c = nvr->channel(i);
        c->openglRender = RecordWnd::cellRender(m_wnd->paneCell(i));
        c->replayPlaying = 1;
        c->playState = 0;
        c->audioId = i;
        // Puts the channel in the pane whose render it was given above, so the pane number, the
        // render and audioId all agree.
        m_wnd->assignPane(i, c);
    }
    const PlayerDevicePtr first = nvr->channel(0);
    first->speed = 8;
    // The speed of 8 spreads to the sibling that is replaying and appears in its pane as "8X"; the
    // idle third channel keeps 0.
    m_wnd->syncChannelSpeedText(first);
    QCOMPARE(nvr->channel(1)->speed.load(), 8);
    QCOMPARE(static_cast<VideoWidget *>(m_wnd->paneCell(1))->infoText(), QStringLiteral("8X"));
    QCOMPARE(nvr->channel(2)->speed.load(), 0);

    first->replayError = replayError;
    m_wnd->resetPlayState(first);
    // The channel itself ends in state 7 and leaves its pane in both rows; only the sibling's
    // outcome depends on replayError. The idle channel stays at -1 either way.
    QCOMPARE(first->playState, 7);
    QVERIFY(!m_wnd->paneDevice(0));
    QCOMPARE(nvr->channel(1)->playState, siblingsStop ? 7 : 0);
    QCOMPARE(bool(m_wnd->paneDevice(1)), !siblingsStop);
    QCOMPARE(nvr->channel(2)->playState, -1);
    // Global still holds these channels when cleanup deletes the page, so they let go of the pane
    // renders while the window exists.
    for (int i = 0; i < 3; ++i)
        nvr->channel(i)->openglRender = nullptr;
}

// The panes draw with OpenGL when the suite runs under Xvfb; the driver stays
// loaded so that the leak check can name what it keeps. All contexts share,
// as in the program.
int main(int argc, char **argv)
{
    keepGlDriverLoaded();
    // Qt reads this attribute when the application object is created, so it must be set before
    // that.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Declared after the application, so it is destroyed first, while Qt is still running.
    TestGuiRecordWnd test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gui_recordwnd.moc"
