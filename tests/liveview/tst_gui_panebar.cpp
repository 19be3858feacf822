// The pane's button bar and state icons as real widgets: which icon sits in
// which slot for every order of state changes, where the buttons go, and
// how the sound and talk buttons keep the grid's one audio activity.

#include "devinfo.h"
#include "fakeaudio.h"
#include "livepane.h"
#include "mainview.h"
#include "mainviewvideowidget.h"
#include "rendermode.h"
#include "skinhelper.h"
#include "systemconfigstore.h"
#include "videoformconsole.h"
#include "videorecordstatus.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The icon a label shows: "rec", "snd", "talk", or "" for none.
QString iconOf(const QLabel *label)
{
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return QString();
    const QString folder = skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/");
    const struct {
        const char *name;
        const char *file;
    } icons[] = {{"rec", "vc_recordA.png"}, {"snd", "vc_voiceA.png"}, {"talk", "vc_talkA.png"}};
    for (const auto &icon : icons) {
        if (QPixmap(folder + QLatin1String(icon.file)).toImage() == shown.toImage())
            return QLatin1String(icon.name);
    }
    return QStringLiteral("?");
}

// "slot1 slot2" with "-" for a hidden slot.
QString shownIcons(const VideoRecordStatus &status)
{
    const QString one = status.slot1()->isVisibleTo(&status) ? iconOf(status.slot1()) : QStringLiteral("-");
    const QString two = status.slot2()->isVisibleTo(&status) ? iconOf(status.slot2()) : QStringLiteral("-");
    return one + QLatin1Char(' ') + two;
}

} // namespace

class TestGuiPaneBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { setAudioBackend(nullptr); }
    void statusIcons_data();
    void statusIcons();
    void buttonsFollowTheBarWidth();
    void soundAndTalkButtonsKeepOneAudioActivity();
    void barsFloatOverDirect3DPanes_data();
    void barsFloatOverDirect3DPanes();
    void idlePictureKeepsItsAspect_data();
    void idlePictureKeepsItsAspect();

private:
    FakeAudioBackend m_card; // a sound card whatever the machine has
};

void TestGuiPaneBar::initTestCase()
{
    setAudioBackend(&m_card);
    // The skin images are drawn beside the programs, tests included.
    QVERIFY2(QFile::exists(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/vc_recordA.png")),
             qPrintable(skinApplicationFolder()));
}

void TestGuiPaneBar::statusIcons_data()
{
    QTest::addColumn<QString>("steps"); // type and on/off: "1+ 2+" ...
    QTest::addColumn<QString>("shown");

    QTest::newRow("record") << "1+" << "rec -";
    QTest::newRow("record then sound") << "1+ 2+" << "snd rec";
    QTest::newRow("record, sound, sound off") << "1+ 2+ 2-" << "rec -";
    QTest::newRow("sound then record") << "2+ 1+" << "rec snd";
    QTest::newRow("sound, record, record off") << "2+ 1+ 1-" << "snd -";
    QTest::newRow("talk then record") << "3+ 1+" << "rec talk";
    QTest::newRow("record then talk, talk off") << "1+ 3+ 3-" << "rec -";
    QTest::newRow("talk alone off") << "3+ 3-" << "- -";
    QTest::newRow("clear hides both") << "1+ 2+ 0-" << "- -";
    QTest::newRow("clear, then record") << "1+ 2+ 0- 1+" << "rec -";
    QTest::newRow("unknown type") << "1+ 7+" << "rec -";
    // All three on: the third leaves the icons as they were.
    QTest::newRow("record, sound, talk") << "1+ 2+ 3+" << "snd rec";
    QTest::newRow("sound, talk, record") << "2+ 3+ 1+" << "rec snd";
}

void TestGuiPaneBar::statusIcons()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QWidget pane;
    pane.resize(400, 300);
    VideoRecordStatus status(&pane);
    status.setGeometry(0, 3, 400, 20);
    QCOMPARE(shownIcons(status), QStringLiteral("- -"));
    for (const QString &step : steps.split(QLatin1Char(' ')))
        QCOMPARE(status.setStatus(step.left(1).toInt(), step.endsWith(QLatin1Char('+'))), 0);
    QCOMPARE(shownIcons(status), shown);
    // The icons sit at the top-right corner, slot 1 rightmost.
    QCOMPARE(status.slot1()->geometry().topLeft(), QPoint(378, -2));
    QCOMPARE(status.slot2()->geometry().topLeft(), QPoint(356, -2));
}

void TestGuiPaneBar::buttonsFollowTheBarWidth()
{
    QWidget pane;
    VideoFormConsole bar(nullptr, &pane);
    bar.setGeometry(0, 0, 200, 20);
    bar.relayoutButtons();
    QCOMPARE(bar.closeButton()->geometry(), QRect(180, 0, 20, 20));
    QCOMPARE(bar.snapButton()->x(), 159);
    QCOMPARE(bar.voiceButton()->x(), 138);
    QCOMPARE(bar.talkButton()->x(), 117);
    QCOMPARE(bar.recordButton()->x(), 96);
    QCOMPARE(bar.recordButton()->toolTip(), QStringLiteral("Record"));
    QCOMPARE(bar.talkButton()->toolTip(), QStringLiteral("Intercom"));
    QCOMPARE(bar.voiceButton()->toolTip(), QStringLiteral("sound"));
    // The skins come with the bar's first polish (its first showing).
    bar.ensurePolished();
    QVERIFY(bar.snapButton()->styleSheet().contains(QStringLiteral("vc_snapA.png")));
    QVERIFY(bar.closeButton()->text().isEmpty());
}

// Without an SDK core the panes keep their audio states only, which is what
// the buttons decide on.
void TestGuiPaneBar::soundAndTalkButtonsKeepOneAudioActivity()
{
    renderMode = RenderModeD3D9;
    MainView page;
    renderMode = RenderModeOpenGL;
    MainviewVideoWidget *grid = page.videoWidget();
    DRV_DEV_INFO records[3];
    for (int i = 0; i < 3; ++i) {
        records[i].reset();
        records[i].kind = DeviceKindIpc;
        records[i].audioSupport = 1;
        grid->pane(i)->setDevice(&records[i]);
        grid->pane(i)->setPlaying(true);
    }

    // Sound in pane 0; the talk button of pane 1 only ends that sound.
    grid->pane(0)->console()->voiceButton()->click();
    QCOMPARE(grid->pane(0)->soundState(), 1);
    QVERIFY(grid->m_soundPlaying);
    grid->pane(1)->console()->talkButton()->click();
    QCOMPARE(grid->pane(0)->soundState(), 0);
    QVERIFY(!grid->m_soundPlaying);
    QVERIFY(!grid->pane(1)->isTalkActive());

    // Pane 2 talks; the sound button of pane 1 asks every talk to end and
    // starts no sound. These records have no device behind them, so the
    // stop is refused and the talk stays (the device side of the stop runs
    // against the simulator in the talk tests); once it has ended, the next
    // press starts the sound.
    grid->pane(2)->setTalkStateValue(3);
    QVERIFY(grid->isAnyPaneTalking());
    grid->pane(1)->console()->voiceButton()->click();
    QCOMPARE(grid->pane(1)->soundState(), 0);
    grid->pane(2)->setTalkStateValue(0);
    grid->pane(1)->console()->voiceButton()->click();
    QCOMPARE(grid->pane(1)->soundState(), 1);

    // The close button stops the pane.
    grid->pane(1)->console()->closeButton()->click();
    QVERIFY(!grid->pane(1)->isPlaying());
    for (int i = 0; i < 3; ++i)
        grid->pane(i)->stopPreview();
}

// Over a Direct3D pane the bars are windows of their own, tied to the
// pane, that take no focus and cover only their buttons and icons; over an
// OpenGL pane they are plain children.
void TestGuiPaneBar::barsFloatOverDirect3DPanes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("windows");
    QTest::newRow("Direct3D") << int(RenderModeD3D9) << true;
    QTest::newRow("OpenGL") << int(RenderModeOpenGL) << false;
}

void TestGuiPaneBar::barsFloatOverDirect3DPanes()
{
    QFETCH(int, mode);
    QFETCH(bool, windows);
    renderMode = mode;
    MainView page;
    renderMode = RenderModeOpenGL;
    LivePane *pane = page.videoWidget()->pane(0);
    const Qt::WindowFlags floating = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    for (QWidget *bar : {static_cast<QWidget *>(pane->console()), static_cast<QWidget *>(pane->statusIcons())}) {
        QCOMPARE(bar->isWindow(), windows);
        QCOMPARE((bar->windowFlags() & floating) == floating, windows);
        QCOMPARE(bar->testAttribute(Qt::WA_ShowWithoutActivating), windows);
        QCOMPARE(bar->parentWidget(), pane->paneWidget());
        QVERIFY(bar->isHidden());
    }
    pane->console()->resize(200, 20);
    pane->console()->relayoutButtons();
    pane->statusIcons()->resize(200, 20);
    pane->statusIcons()->updateIcons();
    if (windows) {
        QCOMPARE(pane->console()->mask().rectCount(), 5);
        QVERIFY(pane->console()->mask().contains(pane->console()->closeButton()->geometry()));
        QVERIFY(!pane->statusIcons()->mask().intersects(pane->statusIcons()->rect()));
    } else {
        QVERIFY(pane->console()->mask().isEmpty());
        QVERIFY(pane->statusIcons()->mask().isEmpty());
    }
}

// The idle picture (240 x 80) is a third of the pane high on a pane wider
// than the picture's proportions, else a third of the pane wide, centred.
void TestGuiPaneBar::idlePictureKeepsItsAspect_data()
{
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<bool>("byHeight");
    QTest::addColumn<int>("side");

    QTest::newRow("wide") << QSize(900, 200) << true << 66;
    QTest::newRow("tall") << QSize(200, 600) << false << 66;
    QTest::newRow("square") << QSize(300, 300) << false << 100;
}

void TestGuiPaneBar::idlePictureKeepsItsAspect()
{
    QFETCH(QSize, pane);
    QFETCH(bool, byHeight);
    QFETCH(int, side);
    renderMode = RenderModeD3D9;
    MainView page;
    renderMode = RenderModeOpenGL;
    const LivePane::IdleDisplay shown = page.videoWidget()->pane(0)->idleDisplay(pane);
    QVERIFY(!shown.video);
    QVERIFY(shown.message.isEmpty());
    QCOMPARE(byHeight ? shown.picture.height() : shown.picture.width(), side);
    // The picture keeps its 3:1 proportions.
    QVERIFY(qAbs(shown.picture.width() - 3 * shown.picture.height()) <= 3);
    const int w = pane.width(), h = pane.height();
    QCOMPARE(shown.rect, QRect((w - w / 3) / 2, (h - h / 3) / 2, w / 3, h / 3));
}

QTEST_MAIN(TestGuiPaneBar)
#include "tst_gui_panebar.moc"
