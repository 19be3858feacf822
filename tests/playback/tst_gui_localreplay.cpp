// The local playback window as its user drives it: record files written by
// the device library's record writer into the day folders of a drive
// letter mapped to a temporary folder, found for the day and the month,
// listed on the time line and played with decoded pictures in the panes;
// pane selection, capture, removal and the window's frame.

#include "devicetree.h"
#include "dravikevent.h"
#include "dravikimpl.h"
#include "global.h"
#include "localvideoreplaywnd.h"
#include "mycalendar.h"
#include "playerdevice.h"
#include "qnvrwebmessagebox.h"
#include "timeline.h"
#include "videownd.h"
#include "videowidget.h"

#include "../platform/dravik/recordtestutil.h"
#include "../render/gltestsupport.h"

#include "rendermode.h"
#include "volumetable.h"

#include <tessaro.h>

#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWaitMs = 20000;
const QDate kDay(2026, 1, 5);

// `frames` pictures of the test loop with audio, written by the record writer.
QString writeRecording(const QString &folder, int frames)
{
    const auto v = devsim::TestVideo::get(320, 180);
    if (!v || !QDir().mkpath(folder))
        return QString();
    const QX_StreamHeader h = rectest::header(*v, true);
    rectest::Names names;
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h),
                                               folder.toLocal8Bit().constData(), 600, -1, 0,
                                               &rectest::Names::callback, &names);
    if (w <= 0)
        return QString();
    const bool fed = rectest::feedFrames(w, *v, frames, true);
    if (QX_Loc_StopRecordStream(w) != QX_OK || !fed)
        return QString();
    return folder + "/f0.mp4";
}

// Keeps the window's end-of-file notices until they are handed on, as a
// GUI thread too busy to take them at once would.
class EndNoticeHold : public QObject
{
public:
    std::vector<std::unique_ptr<QDravikEvent>> held;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Type(QDravikEvent::Command))
            return false;
        const auto *notice = static_cast<const QDravikEvent *>(event);
        if (notice->command != 3)
            return false;
        held.emplace_back(notice->answer(notice->result));
        return true;
    }
};

QtMessageHandler previousHandler = nullptr;

// The replay writes a line per frame: left in, it buries a failure's message.
void dropFrameLines(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtDebugMsg && text.startsWith(QLatin1String("Local replay: duration=")))
        return;
    previousHandler(type, context, text);
}

} // namespace

class TestLocalReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowFrame();
    void groupMenu();
    void dayFoundListedAndPlayed();
    void shortFileHandsOverOnce();
    void emptyDayFreesThePane();
    void shownAgainListsWhatWasRecordedMeanwhile();
    void kindsWithoutRecordingsKeepTheTree_data();
    void kindsWithoutRecordingsKeepTheTree();
    void paneSelection();
    void fifthDeviceTakesTheSelectedPane();
    void captureWritesAPicture();
    void controls();
    void fullScreenAndBack();
    void paneMenu();
    void removingTheReplayingDevice();

private:
    void place(const QString &key, const QDate &day, const QString &name, const QByteArray &index = QByteArray());
    PlayerDevicePtr addDevice(const QString &serial, const QString &address);
    QModelIndex rowOf(const QString &serial) const;
    void open(const QString &serial);

    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<LocalVideoReplayWnd> m_window;
};

void TestLocalReplay::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropFrameLines);
    keepGlDriverLoaded();
    renderMode = RenderModeOpenGL;
    PlayerDevice::setRenderChoice(0);
    QVERIFY(m_dir.isValid());
    QCOMPARE(cms_db_init(QFile::encodeName(m_dir.filePath(TESSARO_DB_FILE_NAME)).constData(), 1), 0);
    Global::instance()->databasePath = m_dir.filePath(TESSARO_DB_FILE_NAME);
    QCOMPARE(DravikImpl::instance()->init(), 0);
    m_file = writeRecording(m_dir.filePath("src"), 6 * 25);
    QVERIFY(!m_file.isEmpty());
    // 127.0.0.26: a file of five pictures, listed as 0 s long, then a long one.
    const QString shortFile = writeRecording(m_dir.filePath("short"), 5);
    QVERIFY(!shortFile.isEmpty());
    place("127.0.0.26", kDay, "070010-av-0.mp4");
    const QString shortFolder = m_dir.filePath("D/record/127.0.0.26/" + kDay.toString("yyyyMMdd"));
    QVERIFY(QDir().mkpath(shortFolder));
    QVERIFY(QFile::copy(shortFile, shortFolder + "/070000-av-0.mp4"));
    VolumeTable::instance().setVolume('D', m_dir.filePath("D"));
    VolumeTable::instance().setVolume('F', m_dir.filePath("F"));
    // 127.0.0.21: two files of the day on two drives, one ordinary and one
    // motion recording by the day's index, and one file on the 20th.
    QByteArray index(1440, 'C');
    index[9 * 60 + 30] = 'A';
    index[10 * 60] = 'B';
    place("127.0.0.21", kDay, "100000-vv-1.mp4", index);
    place("127.0.0.21", kDay, "093000-av-0.mp4", index);
    place("127.0.0.21", kDay.addDays(15), "120000-av-0.mp4");
    for (const char *address : {"127.0.0.22", "127.0.0.23", "127.0.0.24", "127.0.0.25"})
        place(address, kDay, "080000-av-0.mp4");
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    Global::instance()->pictureDir = m_dir.filePath("pictures") + "/";
}

void TestLocalReplay::cleanupTestCase()
{
    QNvrWebMessageBox::clearTestResponder();
    Global::instance()->resetForTest();
    qInstallMessageHandler(previousHandler);
}

void TestLocalReplay::init()
{
    Global::instance()->resetForTest();
    QNvrWebMessageBox::clearTestRecords();
    m_window = std::make_unique<LocalVideoReplayWnd>();
    m_window->resize(1200, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->calendar()->setSelectedDate(kDay);
}

void TestLocalReplay::cleanup()
{
    m_window->stopAllReplay();
    for (const PlayerDevicePtr &d : Global::instance()->localDevices())
        d->closeAll();
    m_window.reset();
    Global::instance()->resetForTest();
}

void TestLocalReplay::place(const QString &key, const QDate &day, const QString &name, const QByteArray &index)
{
    // The first file of a day goes to F, the others to D: one day spread
    // over two drives.
    const QString dayText = day.toString("yyyyMMdd");
    const char letter = QDir(m_dir.filePath("F/record/" + key + "/" + dayText)).exists() ? 'D' : 'F';
    const QString folder = m_dir.filePath(QStringLiteral("%1/record/%2/%3").arg(QLatin1Char(letter)).arg(key, dayText));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(m_file, folder + "/" + name));
    if (!index.isEmpty()) {
        QFile idx(folder + "/record.idx");
        QVERIFY(idx.open(QIODevice::WriteOnly) && idx.write(index) == index.size());
    }
}

PlayerDevicePtr TestLocalReplay::addDevice(const QString &serial, const QString &address)
{
    auto d = std::make_shared<PlayerDevice>();
    d->serialId = serial;
    d->name = serial;
    d->groupName = QStringLiteral("Default group");
    d->connInfo.address = address.toLatin1();
    d->localPlayback = 1;
    d->loginBorrowed = 1;
    Global::instance()->addLocalDevice(d, true);
    return d;
}

QModelIndex TestLocalReplay::rowOf(const QString &serial) const
{
    DeviceTree *tree = m_window->deviceTree();
    const QModelIndexList hits = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, serial, 1,
                                                      Qt::MatchRecursive | Qt::MatchExactly);
    return hits.value(0);
}

void TestLocalReplay::open(const QString &serial)
{
    const QModelIndex row = rowOf(serial);
    QVERIFY2(row.isValid(), qPrintable(serial));
    emit m_window->deviceTree()->clicked(row);
}

void TestLocalReplay::windowFrame()
{
    QCOMPARE(m_window->selectedPane(), 0);
    QVERIFY(PaneCellRef(m_window->videoWnd()->renderAt(0)).widget());
    QVERIFY(m_window->videoWnd()->glCell(0)->isChecked());
    QVERIFY(!m_window->videoWnd()->glCell(1)->isChecked());
    QCOMPARE(m_window->calendar()->objectName(), QStringLiteral("local_calendar"));
    // A close request leaves the window open.
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    // Without a device every control is off; the query asks for one.
    QVERIFY(!m_window->findChild<QPushButton *>("btn_play")->isEnabled());
    emit m_window->findChild<QPushButton *>("btn_query")->clicked(false);
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList{"Please select the device to operate"});
}

void TestLocalReplay::groupMenu()
{
    addDevice("CAM-A", "127.0.0.21");
    // The tree is expanded shortly after the window is built: a window built
    // with the device listed (the one init() built may have expanded its tree
    // before the device came, on a busy machine).
    m_window = std::make_unique<LocalVideoReplayWnd>();
    m_window->resize(1200, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    DeviceTree *tree = m_window->deviceTree();
    const QModelIndex group = tree->model()->index(0, 0);
    QVERIFY(group.isValid());
    QTRY_VERIFY_WITH_TIMEOUT(tree->isExpanded(group), kWaitMs);
    const QModelIndex device = rowOf("CAM-A");
    // A device row gets no menu; a group row the two sort entries.
    emit tree->customContextMenuRequested(tree->visualRect(device).center());
    QVERIFY(!m_window->groupMenu()->isVisible());
    emit tree->customContextMenuRequested(tree->visualRect(group).center());
    QTRY_VERIFY(m_window->groupMenu()->isVisible());
    QStringList entries;
    for (QAction *a : m_window->groupMenu()->actions())
        entries << a->text();
    QCOMPARE(entries, (QStringList{"Ascending sort", "Descending sort"}));
    m_window->groupMenu()->hide();
}

void TestLocalReplay::kindsWithoutRecordingsKeepTheTree_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("DVS") << 5;
    QTest::newRow("decoder") << 6;
    QTest::newRow("multi-decoder") << 7;
}

// A row the scan has nothing for leaves the tree usable: the next device
// opens and plays.
void TestLocalReplay::kindsWithoutRecordingsKeepTheTree()
{
    QFETCH(int, kind);
    const PlayerDevicePtr other = addDevice("BOX-1", "127.0.0.30");
    other->type = kind;
    const PlayerDevicePtr cam = addDevice("CAM-A", "127.0.0.21");
    open("BOX-1");
    QVERIFY(m_window->deviceTree()->isEnabled());
    QVERIFY(m_window->calendar()->isEnabled());
    QVERIFY(!m_window->paneDevice(0));
    QVERIFY(m_window->timeLine()->records().isEmpty());
    open("CAM-A");
    QTRY_COMPARE_WITH_TIMEOUT(m_window->timeLine()->records().size(), 2, kWaitMs);
    QVERIFY(m_window->deviceTree()->isEnabled());
    QVERIFY(cam->replayPlaying);
}

void TestLocalReplay::dayFoundListedAndPlayed()
{
    const PlayerDevicePtr d = addDevice("CAM-A", "127.0.0.21");
    open("CAM-A");
    QCOMPARE(m_window->selectedId(), QStringLiteral("CAM-A"));
    QVERIFY(!m_window->deviceTree()->isEnabled());
    // The day's two files, from two drives, in start order, typed by the index.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->timeLine()->records().size(), 2, kWaitMs);
    QVERIFY(m_window->deviceTree()->isEnabled());
    const QList<ArchiveRecordPtr> list = m_window->timeLine()->records();
    QCOMPARE(list[0]->startTime(), QDateTime(kDay, QTime(9, 30)).toMSecsSinceEpoch());
    QCOMPARE(list[0]->typeCode, QStringLiteral("0"));
    QCOMPARE(list[0]->colour, 0x0000FF);
    QCOMPARE(list[1]->typeCode, QStringLiteral("1"));
    QCOMPARE(list[1]->colour, 0x00FF00);
    QVERIFY(list[0]->filePath.contains("/D/record/"));
    QVERIFY(list[1]->filePath.contains("/F/record/"));
    // The first file starts with the list (a slow machine may be past it
    // once pictures are counted below).
    QVERIFY(d->replayPlaying);
    QCOMPARE(d->currentRecord(), list[0]);
    // The month: the 5th and the 20th are marked.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->calendar()->isMarked(kDay), kWaitMs);
    QVERIFY(m_window->calendar()->isMarked(kDay.addDays(15)));
    QVERIFY(!m_window->calendar()->isMarked(kDay.addDays(1)));
    QCOMPARE(d->configValue("202601").size(), kDay.daysInMonth());

    // The first file plays in pane 0 with decoded pictures, the cursor follows.
    VideoWidget *cell = m_window->videoWnd()->glCell(0);
    QTRY_VERIFY_WITH_TIMEOUT(cell->framesDrawn() >= 5, kWaitMs);
    QCOMPARE(cell->deviceId(), QStringLiteral("CAM-A"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<QPushButton *>("btn_play")->isChecked(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->timeLine()->playTime() > list[0]->startTime(), kWaitMs);

    // At the end of the first file the second one follows.
    QTRY_COMPARE_WITH_TIMEOUT(d->currentRecord(), list[1], kWaitMs);
    const quint64 drawn = cell->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(cell->framesDrawn() > drawn + 5, kWaitMs);
    // After the last one the pane keeps its picture, paused.
    QTRY_COMPARE_WITH_TIMEOUT(d->playState, 1, kWaitMs);
    QVERIFY(!m_window->findChild<QPushButton *>("btn_play")->isChecked());
}

// A file too short to list a length ends twice: its decoded pictures pass
// the listed 0 s, and its reader runs out. The next file plays on from its
// start, however late the window hears of the two.
void TestLocalReplay::shortFileHandsOverOnce()
{
    const PlayerDevicePtr d = addDevice("CAM-S", "127.0.0.26");
    EndNoticeHold hold;
    m_window->installEventFilter(&hold);
    open("CAM-S");
    QTRY_COMPARE_WITH_TIMEOUT(m_window->timeLine()->records().size(), 2, kWaitMs);
    const QList<ArchiveRecordPtr> list = m_window->timeLine()->records();
    QCOMPARE(list[0]->duration(), int64_t(0));
    QCOMPARE(d->currentRecord(), list[0]);
    QTRY_COMPARE_WITH_TIMEOUT(int(hold.held.size()), 2, kWaitMs);
    m_window->removeEventFilter(&hold);
    for (const auto &notice : hold.held)
        QCoreApplication::sendEvent(m_window.get(), notice.get());
    QCOMPARE(d->currentRecord(), list[1]);
    QTRY_VERIFY_WITH_TIMEOUT(d->replayPositionMs() > list[1]->startTime() + 500, kWaitMs);
    QCOMPARE(d->playState, 0);
    QVERIFY(m_window->findChild<QPushButton *>("btn_play")->isChecked());
}

void TestLocalReplay::emptyDayFreesThePane()
{
    const PlayerDevicePtr d = addDevice("CAM-A", "127.0.0.21");
    open("CAM-A");
    QTRY_COMPARE_WITH_TIMEOUT(m_window->timeLine()->records().size(), 2, kWaitMs);
    QCOMPARE(m_window->paneDevice(0), d);
    // A calendar day without files: nothing plays, the pane is free again.
    m_window->calendar()->setSelectedDate(kDay.addDays(2));
    emit m_window->calendar()->clicked(kDay.addDays(2));
    QVERIFY(!m_window->calendar()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m_window->calendar()->isEnabled(), kWaitMs);
    QVERIFY(m_window->timeLine()->records().isEmpty());
    QVERIFY(!m_window->paneDevice(0));
    QVERIFY(!d->replayPlaying);
    // The month's marks come from the stored flags, without a new scan.
    QVERIFY(m_window->calendar()->isMarked(kDay));
}

// The page is left while a recording is written: shown again, it lists it
// without another click, and starts nothing by itself.
void TestLocalReplay::shownAgainListsWhatWasRecordedMeanwhile()
{
    place("127.0.0.27", kDay, "080000-av-0.mp4");
    const PlayerDevicePtr d = addDevice("CAM-N", "127.0.0.27");
    open("CAM-N");
    QTRY_COMPARE_WITH_TIMEOUT(m_window->timeLine()->records().size(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(d->replayPlaying, kWaitMs);
    m_window->findChild<QPushButton *>("btn_stop")->click();
    QVERIFY(!d->replayPlaying);
    m_window->hide();
    place("127.0.0.27", kDay, "090000-av-0.mp4");
    m_window->show();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->timeLine()->records().size(), 2, kWaitMs);
    QCOMPARE(m_window->selectedDevice(), d);
    QCOMPARE(m_window->timeLine()->records().last()->startTime(), QDateTime(kDay, QTime(9, 0)).toMSecsSinceEpoch());
    QVERIFY(!d->replayPlaying);
    QVERIFY(m_window->deviceTree()->isEnabled());
}

void TestLocalReplay::paneSelection()
{
    const PlayerDevicePtr a = addDevice("CAM-A", "127.0.0.21");
    const PlayerDevicePtr b = addDevice("CAM-B", "127.0.0.22");
    open("CAM-A");
    QTRY_VERIFY_WITH_TIMEOUT(a->replayPlaying, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->deviceTree()->isEnabled(), kWaitMs);
    open("CAM-B");
    QTRY_VERIFY_WITH_TIMEOUT(b->replayPlaying, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->deviceTree()->isEnabled(), kWaitMs);
    QCOMPARE(m_window->selectedPane(), 1);
    QCOMPARE(m_window->paneDevice(1), b);
    QVERIFY(!m_window->videoWnd()->glCell(0)->isChecked());
    QVERIFY(m_window->videoWnd()->glCell(1)->isChecked());
    QCOMPARE(m_window->timeLine()->records().size(), 1);

    // Opening a device that plays already selects its pane.
    open("CAM-A");
    QCOMPARE(m_window->selectedPane(), 0);
    QCOMPARE(m_window->selectedDevice(), a);
    QCOMPARE(m_window->timeLine()->records().size(), 2);
    QCOMPARE(m_window->deviceTree()->devicePtrAt(m_window->deviceTree()->currentIndex()), a);

    // An empty pane: no selected device, no tree selection, an empty day.
    emit m_window->videoWnd()->glCell(3)->checked();
    QCOMPARE(m_window->selectedPane(), 3);
    QVERIFY(!m_window->selectedDevice());
    QVERIFY(m_window->selectedId().isEmpty());
    QVERIFY(m_window->timeLine()->records().isEmpty());
    QVERIFY(!m_window->findChild<QPushButton *>("btn_play")->isEnabled());
}

void TestLocalReplay::fifthDeviceTakesTheSelectedPane()
{
    QList<PlayerDevicePtr> devices;
    for (int i = 0; i < 5; ++i) {
        const QString serial = QStringLiteral("CAM-%1").arg(i);
        devices << addDevice(serial, QStringLiteral("127.0.0.%1").arg(21 + i));
        open(serial);
        QTRY_VERIFY_WITH_TIMEOUT(devices.last()->replayPlaying, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->deviceTree()->isEnabled(), kWaitMs);
    }
    // The fourth device's pane (the selected one) went to the fifth, whose
    // replay runs there; the fourth was stopped.
    QCOMPARE(m_window->selectedPane(), 3);
    QCOMPARE(m_window->paneDevice(3), devices[4]);
    QCOMPARE(m_window->selectedDevice(), devices[4]);
    QVERIFY(!devices[3]->replayPlaying);
    QCOMPARE(devices[3]->playState, 7);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m_window->paneDevice(i), devices[i]);
        QVERIFY(devices[i]->replayPlaying);
    }
}

void TestLocalReplay::captureWritesAPicture()
{
    const PlayerDevicePtr d = addDevice("CAM-A", "127.0.0.21");
    open("CAM-A");
    VideoWidget *cell = m_window->videoWnd()->glCell(0);
    QTRY_VERIFY_WITH_TIMEOUT(cell->framesDrawn() >= 2, kWaitMs);
    m_window->findChild<QPushButton *>("btn_capture")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!QNvrWebMessageBox::testNotices().isEmpty(), kWaitMs);
    const QString notice = QNvrWebMessageBox::testNotices().last();
    QVERIFY2(notice.startsWith("Save path:" + m_dir.filePath("pictures/127.0.0.21/")), qPrintable(notice));
    const QImage picture(notice.mid(int(qstrlen("Save path:"))));
    QCOMPARE(picture.size(), QSize(320, 180));
}

void TestLocalReplay::controls()
{
    const PlayerDevicePtr d = addDevice("CAM-A", "127.0.0.21");
    open("CAM-A");
    VideoWidget *cell = m_window->videoWnd()->glCell(0);
    QTRY_VERIFY_WITH_TIMEOUT(cell->framesDrawn() >= 2, kWaitMs);
    auto *play = m_window->findChild<QPushButton *>("btn_play");
    auto *fast = m_window->findChild<QPushButton *>("btn_fast");
    QTRY_VERIFY_WITH_TIMEOUT(play->isChecked(), kWaitMs);

    // The fast ladder: 2x to 32x, then normal again.
    for (int speed : {2, 4, 8, 16, 32, 0}) {
        fast->click();
        QCOMPARE(d->speed.load(), speed);
        QCOMPARE(cell->infoText(), speed ? QStringLiteral("%1X").arg(speed) : QString());
    }
    // Pause holds the picture; play goes on from there.
    play->click();
    QCOMPARE(d->playState, 1);
    QVERIFY(cell->isPause());
    QVERIFY(!fast->isEnabled());
    QCOMPARE(play->toolTip(), QStringLiteral("Play"));
    play->click();
    QCOMPARE(d->playState, 0);
    QVERIFY(!cell->isPause());
    QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
    const quint64 drawn = cell->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(cell->framesDrawn() > drawn, kWaitMs);

    // Stop: the file closes and the pane is free; play starts the record again.
    m_window->findChild<QPushButton *>("btn_stop")->click();
    QCOMPARE(d->playState, 7);
    QVERIFY(!d->replayPlaying);
    QVERIFY(!m_window->paneDevice(0));
    QVERIFY(!play->isChecked());
    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(d->replayPlaying, kWaitMs);
    QCOMPARE(m_window->paneDevice(0), d);
}

void TestLocalReplay::fullScreenAndBack()
{
    const PlayerDevicePtr d = addDevice("CAM-A", "127.0.0.21");
    open("CAM-A");
    VideoWidget *cell = m_window->videoWnd()->glCell(0);
    QTRY_VERIFY_WITH_TIMEOUT(cell->framesDrawn() >= 2, kWaitMs);
    m_window->findChild<QPushButton *>("btn_fast")->click();
    m_window->findChild<QPushButton *>("btn_full_screen")->click();
    QVERIFY(m_window->isFullScreen());
    VideoWnd *full = m_window->fullScreenWnd();
    QVERIFY(full && full->isVisible());
    // The picture moves to the full-screen pane with its speed label; the
    // normal pane waits paused.
    VideoWidget *big = full->glCell(0);
    QVERIFY(cell->isPause());
    QCOMPARE(big->infoText(), QStringLiteral("2X"));
    QTRY_VERIFY_WITH_TIMEOUT(big->framesDrawn() >= 2, kWaitMs);
    // While it is open, pane clicks select nothing.
    emit m_window->videoWnd()->glCell(2)->checked();
    QCOMPARE(m_window->selectedPane(), 0);
    // A double click leaves full screen and gives the pane back.
    emit big->mouseDoubleClick();
    QVERIFY(!m_window->isFullScreen());
    QVERIFY(!m_window->fullScreenWnd());
    QVERIFY(!cell->isPause());
    const quint64 drawn = cell->framesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(cell->framesDrawn() > drawn, kWaitMs);
    // A double click in the grid shows the selected pane alone, another all.
    emit cell->mouseDoubleClick();
    QCOMPARE(m_window->videoWnd()->maximizedIndex(), 0);
    emit cell->mouseDoubleClick();
    QCOMPARE(m_window->videoWnd()->maximizedIndex(), -1);
}

void TestLocalReplay::paneMenu()
{
    addDevice("CAM-A", "127.0.0.21");
    // An empty pane has no menu.
    QStringList entries;
    auto readMenu = [&entries] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            for (QAction *a : popup->actions())
                entries << a->text();
            popup->close();
        }
    };
    QTimer::singleShot(0, readMenu);
    emit m_window->videoWnd()->glCell(0)->customContextMenuRequested(QPoint(10, 10));
    QVERIFY(entries.isEmpty());
    open("CAM-A");
    QTRY_VERIFY_WITH_TIMEOUT(m_window->videoWnd()->glCell(0)->framesDrawn() >= 2, kWaitMs);
    VideoWidget *cell = m_window->videoWnd()->glCell(0);
    const bool keepsProportions = cell->m_aspectMode == 4;
    const QString first = keepsProportions ? "Full screen display" : "Standard display";
    QTimer::singleShot(0, readMenu);
    emit cell->customContextMenuRequested(QPoint(10, 10));
    QCOMPARE(entries, (QStringList{first, "Capture", "Browse the catalog"}));
    // The first entry switches between filling the pane (3) and keeping the
    // picture's proportions (4); the menu then offers the other one.
    QTimer::singleShot(0, [] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menu->actions().first()->trigger();
            menu->close();
        }
    });
    emit cell->customContextMenuRequested(QPoint(10, 10));
    QCOMPARE(cell->m_aspectMode, keepsProportions ? 3 : 4);
    entries.clear();
    QTimer::singleShot(0, readMenu);
    emit cell->customContextMenuRequested(QPoint(10, 10));
    QCOMPARE(entries.first(), keepsProportions ? QStringLiteral("Standard display") : QStringLiteral("Full screen display"));
}

void TestLocalReplay::removingTheReplayingDevice()
{
    const PlayerDevicePtr d = addDevice("CAM-A", "127.0.0.21");
    open("CAM-A");
    QTRY_VERIFY_WITH_TIMEOUT(d->replayPlaying, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->timeLine()->records().isEmpty(), kWaitMs);
    Global::instance()->removeLocalDevice(d);
    QVERIFY(!d->replayPlaying);
    QVERIFY(m_window->timeLine()->records().isEmpty());
    QVERIFY(!rowOf("CAM-A").isValid());
}

QTEST_MAIN(TestLocalReplay)
#include "tst_gui_localreplay.moc"
