// The live-view page, its grid and panes as real widgets, without devices:
// layout of the page, the grid's layouts on real panes, refused pane counts,
// selection, double click, full screen and the pane menu.

#include "gltestsupport.h"
#include "gridlayout.h"
#include "livepane.h"
#include "liveviewaccess.h"
#include "devinfo.h"
#include "videoform.h"
#include "mainview.h"
#include "mainviewconsoleform.h"
#include "mainviewdevicelist.h"
#include "mainviewvideowidget.h"
#include "panemenu.h"
#include "pavolenevent.h"
#include "rendermode.h"
#include "sdkcore.h"

#include <QtTest>

#include "testshard.h"

#include <memory>

namespace {

// Posts the event and delivers it at once, so its effect can be checked on the next line. The
// queue takes ownership of the event. Only events for this receiver are delivered; what a handler
// posts to another object stays queued.
void post(QObject *receiver, int type, int value)
{
    QCoreApplication::postEvent(receiver, PavolenEvent::withInt(type, value));
    QCoreApplication::sendPostedEvents(receiver);
}

// Lists the texts of the top level in order, without going into submenus. Asking for the menu also
// builds it if it does not exist yet.
QStringList topLevelEntries(const LivePane *pane)
{
    QStringList texts;
    for (QAction *action : pane->menu()->menu()->actions())
        texts << action->text();
    return texts;
}

} // namespace

// Each test function or data row gets a new page from init. Tests drive it with events sent
// through post or with real mouse and key input, then read the state of the grid and its panes.
// Tests that need another render mode or a core replace the page through makePage.
class TestGuiLiveView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { keepGlDriverLoaded(); }
    void init();
    void cleanup();

    void pageLayout_data();
    void pageLayout();
    void panesFollowTheLayout_data();
    void panesFollowTheLayout();
    void refusedPaneCountKeepsTheLayout_data();
    void refusedPaneCountKeepsTheLayout();
    void layoutOneAndBackKeepsTheActiveCount();
    void selection();
    void doubleClickMaximisesAndRestores();
    void fullScreenInAndOut();
    void escapeAsksToLeaveFullScreen();
    void menuByLoginType_data();
    void menuByLoginType();
    void menuMarksWheneverBuilt_data();
    void menuMarksWheneverBuilt();
    void previewRight_data();
    void previewRight();

private:
    // Owns the page and with it the grid and panes, so pointers taken from grid() are void once
    // the page is reset or remade.
    std::unique_ptr<MainView> m_page;
    MainviewVideoWidget *grid() const { return m_page->videoWidget(); }
    void makePage(int mode);
};

void TestGuiLiveView::init()
{
    makePage(RenderModeOpenGL);
}

// The page goes first and the global render mode is restored after it, so a row that ran with
// Direct3D panes does not affect the next one.
void TestGuiLiveView::cleanup()
{
    m_page.reset();
    renderMode = RenderModeOpenGL;
}

// The old page is destroyed before the global mode changes, and the new one is created after it,
// so no page ever lives under two modes.
void TestGuiLiveView::makePage(int mode)
{
    m_page.reset();
    renderMode = mode;
    m_page = std::make_unique<MainView>();
    // A fixed desktop width keeps the tree's width independent of the screen the test runs on;
    // 1920 is below the limit for the wide tree.
    m_page->setDesktopWidth(1920);
    m_page->resize(1229, 840);
    m_page->show();
    // Lays the page out directly, so positions can be read without waiting for the resize event.
    m_page->relayout();
}

// The tree doubles from 217 to 434 when the desktop passes 2048. The grid starts after a margin of
// 4, the tree and the 8 wide button: 4 + 217 + 8 = 229 and 4 + 434 + 8 = 446. With the tree hidden
// only the 8 remain.
void TestGuiLiveView::pageLayout_data()
{
    QTest::addColumn<int>("desktop");
    QTest::addColumn<bool>("treeShown");
    QTest::addColumn<int>("treeWidth");
    QTest::addColumn<int>("gridX");
    QTest::newRow("desktop 2048") << 2048 << true << 217 << 229;
    QTest::newRow("desktop 2049: wide tree") << 2049 << true << 434 << 446;
    QTest::newRow("tree hidden") << 2049 << false << 0 << 8;
}

void TestGuiLiveView::pageLayout()
{
    QFETCH(int, desktop);
    QFETCH(bool, treeShown);
    QFETCH(int, treeWidth);
    QFETCH(int, gridX);
    m_page->setDesktopWidth(desktop);
    if (!treeShown)
        m_page->leftShowButton()->click();
    m_page->relayout();
    // The expected places are worked out from the page's real size. At 1229 × 840 with gridX 229
    // the grid is 1229 - 229 - 4 = 996 wide and 840 - 40 = 800 high, the console takes the last 40
    // rows, and the button sits at y = 400 - 10 = 390.
    const int W = m_page->width(), H = m_page->height();
    QCOMPARE(m_page->deviceList()->isVisible(), treeShown);
    if (treeShown)
        QCOMPARE(m_page->deviceList()->geometry(), QRect(4, 0, treeWidth, H));
    QCOMPARE(m_page->leftShowButton()->geometry(), QRect(gridX - 8, (H - 40) / 2 - 10, 8, 8));
    QCOMPARE(grid()->geometry(), QRect(gridX, 0, W - gridX - 4, H - 40));
    QCOMPARE(m_page->consoleForm()->geometry(), QRect(gridX, H - 40, W - gridX - 4, 40));
}

void TestGuiLiveView::panesFollowTheLayout_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("OpenGL panes") << int(RenderModeOpenGL);
    QTest::newRow("Direct3D panes") << int(RenderModeD3D9);
}

// The grid's panes take the places the layout arithmetic gives, and only
// the layout's panes are shown.
void TestGuiLiveView::panesFollowTheLayout()
{
    QFETCH(int, mode);
    makePage(mode);
    // As a window of its own the grid can be exactly 800 × 600, whatever the page's layout says.
    // Changing the flags hides a widget, hence the show below.
    grid()->setWindowFlags(Qt::Window);
    grid()->resize(800, 600);
    grid()->show();
    // The counts go up and down on purpose: after 64 the step to 3 must hide panes that were
    // visible.
    for (int n : {13, 8, 64, 3}) {
        QCOMPARE(grid()->setSplitCount(n), 0);
        const QVector<QRect> rects = GridLayout::paneRects(n, 800, 600, 0);
        for (int i = 0; i < MainviewVideoWidget::kPaneSlots; ++i) {
            QCOMPARE(grid()->paneWidget(i)->isVisible(), i < rects.size());
            if (i < rects.size())
                QCOMPARE(grid()->paneWidget(i)->geometry(), rects[i]);
        }
    }
    // A layout's number is not always its number of panes: layout 3 has 2.
    QCOMPARE(grid()->getPaneCount(), 2);
    QCOMPARE(grid()->getLayoutNumber(), 3);
    QCOMPARE(grid()->paneWidget(5)->geometry().isValid(), true); // hidden panes keep a place
}

void TestGuiLiveView::refusedPaneCountKeepsTheLayout_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("5") << 5;
    QTest::newRow("12") << 12;
    QTest::newRow("0") << 0;
    QTest::newRow("100 from a stored row") << 100;
    QTest::newRow("-1") << -1;
}

// A count outside the fourteen layouts, from the console, a double click or
// stored data, changes nothing: no count walks past the 64 panes.
void TestGuiLiveView::refusedPaneCountKeepsTheLayout()
{
    QFETCH(int, count);
    // Starts from 16 rather than the 9 a new page has, so a fall back to the initial layout would
    // be noticed as well.
    post(m_page.get(), PE_GridLayout, 16);
    const QRect pane15 = grid()->paneWidget(15)->geometry();
    QCOMPARE(grid()->setSplitCount(count), -1);
    // The same count again by way of the page's event, which has no return value; the checks below
    // show that nothing moved.
    post(m_page.get(), PE_GridLayout, count);
    QCOMPARE(grid()->getPaneCount(), 16);
    QCOMPARE(grid()->getLayoutNumber(), 16);
    QCOMPARE(grid()->getActiveCount(), 16);
    QCOMPARE(grid()->paneWidget(15)->geometry(), pane15);
    QVERIFY(grid()->paneWidget(15)->isVisible());
    QVERIFY(!grid()->paneWidget(16)->isVisible());
    grid()->relayout(); // stored count re-applied: still the 16 layout
    QCOMPARE(grid()->getPaneCount(), 16);
}

void TestGuiLiveView::layoutOneAndBackKeepsTheActiveCount()
{
    // Selecting pane 4 first shows that layout 1 enlarges the selected pane and not simply the
    // first.
    post(grid(), PE_SelectPane, 4);
    post(m_page.get(), PE_GridLayout, 1);
    QVERIFY(grid()->isSinglePane());
    // The active count stays at 9 while one pane is shown, so there is a layout to go back to.
    QCOMPARE(grid()->getActiveCount(), 9);
    QVERIFY(grid()->paneWidget(4)->isVisible());
    QVERIFY(!grid()->paneWidget(0)->isVisible());
    // The single pane leaves one pixel free on each side: it starts at (1, 1) and is 2 smaller
    // than the grid both ways.
    QCOMPARE(grid()->paneWidget(4)->geometry(), QRect(QPoint(1, 1), grid()->size() - QSize(2, 2)));
    grid()->relayout(); // a resize applies layout 1 again
    QCOMPARE(grid()->getActiveCount(), 9);
    post(m_page.get(), PE_GridLayout, 9);
    QVERIFY(!grid()->isSinglePane());
    for (int i = 0; i < 9; ++i)
        QVERIFY(grid()->paneWidget(i)->isVisible());
}

void TestGuiLiveView::selection()
{
    // isChecked is compared with 0 to get a plain bool for the checks below.
    auto checked = [this](int i) { return static_cast<VideoForm *>(grid()->paneWidget(i))->isChecked() != 0; };
    QCOMPARE(grid()->getSelectedIndex(), 0);
    // A left press on pane 7 selects it and unmarks pane 0.
    QTest::mousePress(grid()->paneWidget(7), Qt::LeftButton);
    QTest::mouseRelease(grid()->paneWidget(7), Qt::LeftButton);
    QTRY_COMPARE(grid()->getSelectedIndex(), 7);
    QVERIFY(checked(7));
    QVERIFY(!checked(0));
    QVERIFY(!m_page->isPaneDragPending()); // the release on the same pane ends the drag
    // Selecting the pane that is already selected must leave its mark on, not toggle it.
    post(grid(), PE_SelectPane, 7);
    QVERIFY(checked(7));
    post(grid(), PE_SelectPane, 0);
    QVERIFY(checked(0));
    QVERIFY(!checked(7));
    post(grid(), PE_SelectPane, 0); // pane 0 again: marked again
    QVERIFY(checked(0));
    QCOMPARE(grid()->getSelectedIndex(), 0);
}

void TestGuiLiveView::doubleClickMaximisesAndRestores()
{
    post(m_page.get(), PE_GridLayout, 16);
    QWidget *pane = grid()->paneWidget(5);
    QTest::mouseDClick(pane, Qt::LeftButton);
    // The double click reaches the page as a posted event, so it is delivered here before the
    // result is read.
    QCoreApplication::sendPostedEvents(m_page.get());
    QVERIFY(grid()->isSinglePane());
    // While one pane is maximised the layout to return to is kept here; 0 means there is none, as
    // after the second double click.
    QCOMPARE(grid()->m_savedSplitCount, 16);
    QTest::mouseDClick(pane, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(m_page.get());
    QCOMPARE(grid()->getLayoutNumber(), 16);
    QCOMPARE(grid()->m_savedSplitCount, 0);

    // In full screen a double click leaves full screen instead.
    post(m_page.get(), PE_FullScreen, 1);
    QVERIFY(m_page->isFullScreen());
    // ... and a right press opens no menu.
    QTest::mousePress(pane, Qt::RightButton);
    QVERIFY(!grid()->pane(5)->menu()->menu()->isVisible());
    QTest::mouseDClick(pane, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(m_page.get());
    QVERIFY(!m_page->isFullScreen());
    // Leaving full screen this way must not also maximise the pane, so the layout is still 16.
    QCOMPARE(grid()->getLayoutNumber(), 16);
}

void TestGuiLiveView::fullScreenInAndOut()
{
    // Remembered to check that the grid comes back to exactly this place in the page.
    const QRect inPage = grid()->geometry();
    post(m_page.get(), PE_FullScreen, 0); // not full screen: nothing changes
    QVERIFY(!m_page->isFullScreen());
    QCOMPARE(grid()->geometry(), inPage);

    post(m_page.get(), PE_FullScreen, 1);
    QVERIFY(m_page->isFullScreen());
    // Full screen detaches the grid and makes it a window of its own; leaving turns it back into a
    // child of the page.
    QVERIFY(grid()->isWindow());
    // Polled because the window system may apply the state only after the call has returned.
    QTRY_VERIFY(grid()->windowState() & Qt::WindowFullScreen);
    QVERIFY(grid()->paneWidget(8)->isVisible());

    post(m_page.get(), PE_FullScreen, 0);
    QVERIFY(!m_page->isFullScreen());
    QVERIFY(!grid()->isWindow());
    QCOMPARE(grid()->parentWidget(), m_page.get());
    QCOMPARE(grid()->geometry(), inPage);
    QVERIFY(grid()->isVisible());
}

void TestGuiLiveView::escapeAsksToLeaveFullScreen()
{
    post(m_page.get(), PE_FullScreen, 1);
    QVERIFY(m_page->isFullScreen());
    // The key goes to the grid, which is the window in full screen. The page changes only when its
    // posted event is delivered on the next line.
    QTest::keyClick(grid(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(m_page.get());
    QVERIFY(!m_page->isFullScreen());
}

void TestGuiLiveView::menuByLoginType_data()
{
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("entries");
    QTest::newRow("local") << 0 << 10;
    QTest::newRow("platform") << 1 << 7;
}

void TestGuiLiveView::menuByLoginType()
{
    QFETCH(int, loginType);
    QFETCH(int, entries);
    // Declared before the core so that it is destroyed after it.
    QObject owner;
    SdkCore core(&owner);
    QCOMPARE(core.init(loginType), 0);
    g_sdkCore = &core;
    // The page from init was built without a core. This one is made with g_sdkCore set, so its
    // menus match the login type.
    makePage(RenderModeOpenGL);
    LivePane *pane = grid()->pane(2);
    const QStringList texts = topLevelEntries(pane);
    QCOMPARE(texts.size(), entries);
    QCOMPARE(texts.first(), QStringLiteral("Stream"));
    // Index 6 exists in both menus; in the platform's menu of 7 entries it is the last.
    QCOMPARE(texts.at(6), QStringLiteral("Sound"));
    // With no record neither stream is marked.
    QTest::mousePress(grid()->paneWidget(2), Qt::RightButton);
    const QList<QAction *> stream = pane->menu()->menu()->actions().first()->menu()->actions();
    QVERIFY(!stream[0]->isChecked());
    QVERIFY(!stream[1]->isChecked());
    pane->menu()->menu()->hide();
    QCOMPARE(pane->stopPreview(), -1); // an idle pane has nothing to stop
    QCOMPARE(pane->toggleStream(), -1);
    // The page has to go while the core still exists: the core is a local variable and would be
    // gone by the time cleanup resets the page.
    m_page.reset();
    g_sdkCore = nullptr;
    core.uninit();
}

// A pane's menu is built the first time it is needed; the marks set before
// that show in it as in a menu built at once.
void TestGuiLiveView::menuMarksWheneverBuilt_data()
{
    QTest::addColumn<bool>("builtFirst");
    QTest::addColumn<int>("stream");
    QTest::addColumn<bool>("on"); // recording and intercom on, sound off; or the reverse
    QTest::addColumn<bool>("channelManage");
    // Three states of the marks, each with the menu built before and after they are set, make six
    // rows; both orders must look the same.
    for (bool builtFirst : {true, false}) {
        const char *when = builtFirst ? "built first" : "built on opening";
        QTest::addRow("%s: sub-stream, recording", when) << builtFirst << 1 << true << false;
        QTest::addRow("%s: main stream, sound", when) << builtFirst << 0 << false << true;
        QTest::addRow("%s: no record", when) << builtFirst << -1 << false << true;
    }
}

void TestGuiLiveView::menuMarksWheneverBuilt()
{
    QFETCH(bool, builtFirst);
    QFETCH(int, stream);
    QFETCH(bool, on);
    QFETCH(bool, channelManage);
    makePage(RenderModeOpenGL);
    LivePane *pane = grid()->pane(3);
    // No QMenu may exist yet, or the rows "built on opening" would not test late building.
    QVERIFY(pane->paneWidget()->findChildren<QMenu *>().isEmpty());
    PaneMenu *menu = pane->menu();
    if (builtFirst)
        QVERIFY(menu->menu());
    menu->setStreamChecked(stream);
    menu->setRecordingChecked(on);
    menu->setTalkChecked(on);
    menu->setSoundChecked(!on);
    menu->setChannelManageVisible(channelManage);

    // In the rows "built on opening" this is where the QMenu is first built, after all the marks
    // were set.
    const QList<QAction *> entries = menu->menu()->actions();
    QCOMPARE(topLevelEntries(pane),
             QStringList({"Stream", "Stop preview", "Stop all preview", "Manual recording", "Capture", "Intercom",
                          "Sound", "Remote Setting", "Sync.time", "Video Manage"}));
    // Turns one submenu into a string with a digit per action, so "10" means the first of two is
    // checked and the second is not.
    auto marks = [&entries](int index) {
        QString text;
        for (QAction *action : entries.at(index)->menu()->actions())
            text += action->isChecked() ? '1' : '0';
        return text;
    };
    // A stream of -1 stands for no record and marks neither entry. The indexes 0, 3, 5 and 6
    // follow the list of texts compared above.
    QCOMPARE(marks(0), stream == 0 ? "10" : stream == 1 ? "01" : "00");
    QCOMPARE(marks(3), on ? "10" : "00");
    QCOMPARE(marks(5), on ? "10" : "00");
    QCOMPARE(marks(6), on ? "00" : "10");
    QCOMPARE(entries.at(9)->isVisible(), channelManage);
    // However often the menu was asked for, the pane has just one.
    QCOMPARE(pane->paneWidget()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

// Under login type 1 the preview needs code 001, at any place in the list, or ownership. Login
// type 0 allows it even with an empty list.
void TestGuiLiveView::previewRight_data()
{
    QTest::addColumn<int>("loginType");
    QTest::addColumn<QByteArray>("permissions");
    QTest::addColumn<int>("isBinder");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("local: no check") << 0 << QByteArray() << 0 << true;
    QTest::newRow("platform: owner") << 1 << QByteArray() << 1 << true;
    QTest::newRow("platform: shared with preview") << 1 << QByteArray("005,001") << 0 << true;
    QTest::newRow("platform: shared, PTZ only") << 1 << QByteArray("005") << 0 << false;
    QTest::newRow("platform: shared, nothing") << 1 << QByteArray() << 0 << false;
}

// Under the platform log-in a shared device without the preview right is
// neither opened by a drop nor restored.
void TestGuiLiveView::previewRight()
{
    QFETCH(int, loginType);
    QFETCH(QByteArray, permissions);
    QFETCH(int, isBinder);
    QFETCH(bool, allowed);
    QObject owner;
    SdkCore core(&owner);
    QCOMPARE(core.init(loginType), 0);
    g_sdkCore = &core;
    // A local record that is never registered; mayPreview is given it directly.
    DRV_DEV_INFO record;
    record.reset();
    record.kind = loginType == 1 ? DeviceKindPlatformCamera : DeviceKindIpc;
    setFieldText(record.sharePermissions, permissions);
    record.isBinder = isBinder;
    QCOMPARE(mayPreview(&record), allowed);
    // Null is refused in every row, also under the local login, where nothing else is checked.
    QVERIFY(!mayPreview(nullptr));
    g_sdkCore = nullptr;
    core.uninit();
}

// As the program does: all GL contexts share, so a pane that moves to the
// full-screen window keeps its textures and keeps drawing.
int main(int argc, char **argv)
{
    // Qt reads this attribute when the application object is created, so it has to be set before
    // that line.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestGuiLiveView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, testshard::arguments(test, argc, argv));
}
#include "tst_gui_liveview.moc"
