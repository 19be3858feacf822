// The live-view console bar on a real live-view page: where its buttons sit
// for each renderer, log-in type and mode, what its layout, full-screen and
// preset buttons make the page do, and its three toggles.

#include "gltestsupport.h"
#include "livefolder.h"
#include "mainview.h"
#include "mainviewconsoleform.h"
#include "mainviewvideowidget.h"
#include "pavolenevent.h"
#include "rendermode.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <tessaro.h>

#include <cstring>

#include <memory>

namespace {

// Keeps the preset calls the bar posts to the page (the page itself has no
// devices to send them to here).
class PresetCallWatcher : public QObject
{
public:
    QList<int> presets;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (PavolenEvent::isPavolenEvent(event)) {
            const auto *e = static_cast<PavolenEvent *>(event);
            if (e->eventType() == PE_PresetChosen)
                presets << int(e->intData());
        }
        return false;
    }
};

} // namespace

class TestGuiConsoleBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void placement_data();
    void placement();
    void layoutButtons_data();
    void layoutButtons();
    void twoPaneLayoutsSwitchToPaved();
    void patrolAndStopAll();
    void electronicZoom();
    void presetCallInFactoryMode();

private:
    void makePage(int mode, int loginType = 0, int modeFlags = 0);
    MainViewConsoleForm *bar() const { return m_page->consoleForm(); }
    MainviewVideoWidget *grid() const { return m_page->videoWidget(); }

    QTemporaryDir m_dir;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<MainView> m_page;
};

void TestGuiConsoleBar::initTestCase()
{
    keepGlDriverLoaded();
    QVERIFY(m_dir.isValid());
    // A settings database with an empty settings record: the mode flags and
    // the view state live there.
    QVERIFY(useLiveFolder(m_dir.path()));
}

void TestGuiConsoleBar::cleanup()
{
    m_page.reset();
    if (g_sdkCore) {
        g_sdkCore->uninit();
        delete g_sdkCore;
        g_sdkCore = nullptr;
    }
    m_owner.reset();
    renderMode = RenderModeOpenGL;
}

void TestGuiConsoleBar::makePage(int mode, int loginType, int modeFlags)
{
    int32_t flags = modeFlags;
    QCOMPARE(setSysConfig(CfgModeFlags, &flags), 0);
    m_owner = std::make_unique<QObject>();
    g_sdkCore = new SdkCore(m_owner.get());
    QCOMPARE(g_sdkCore->init(loginType), 0);
    renderMode = mode;
    m_page = std::make_unique<MainView>();
    m_page->setDesktopWidth(1920);
    // The bar is as wide as the page minus the tree (221) and the margins.
    m_page->resize(881 + 229 + 4, 700);
    m_page->show();
    m_page->relayout();
    QCOMPARE(bar()->width(), 881);
}

void TestGuiConsoleBar::placement_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("modeFlags");
    QTest::addColumn<int>("a"); // where the patrol label and the preset group start
    QTest::newRow("OpenGL, local") << int(RenderModeOpenGL) << 0 << 0 << 171;
    QTest::newRow("Direct3D, local, factory mode") << int(RenderModeD3D9) << 0 << 0x4 << 207;
    QTest::newRow("OpenGL, platform, other mode bits") << int(RenderModeOpenGL) << 1 << 0x10 << 171;
}

void TestGuiConsoleBar::placement()
{
    QFETCH(int, mode);
    QFETCH(int, loginType);
    QFETCH(int, modeFlags);
    QFETCH(int, a);
    makePage(mode, loginType, modeFlags);
    MainViewConsoleForm *b = bar();
    QCOMPARE(b->m_btnFull->geometry(), QRect(15, 3, 32, 32));
    QCOMPARE(b->m_btnDisplayMode->geometry(), QRect(51, 3, 32, 32));
    QCOMPARE(b->m_btnStop->geometry(), QRect(87, 3, 32, 32));
    QCOMPARE(b->m_btnPatrol->geometry(), QRect(135, 3, 32, 32));
    QCOMPARE(b->m_btnZoom->isVisible(), mode == RenderModeD3D9);
    if (mode == RenderModeD3D9)
        QCOMPARE(b->m_btnZoom->geometry(), QRect(171, 3, 32, 32));
    QCOMPARE(b->m_labPatrol->pos(), QPoint(a + 4, 15));
    QVERIFY(!b->m_labPatrol->isVisible());
    QCOMPARE(b->lb_Preset->pos(), QPoint(a + 72, 15));
    QCOMPARE(b->m_CmbPreset->geometry(), QRect(a + 140, 3, 64, 32));
    QCOMPARE(b->m_BtnCall->geometry(), QRect(a + 208, 3, 64, 32));
    const bool factory = (modeFlags & 0xF) != 0;
    QCOMPARE(b->lb_Preset->isVisible(), factory);
    QCOMPARE(b->m_CmbPreset->isVisible(), factory);
    QCOMPARE(b->m_BtnCall->isVisible(), factory);
    QCOMPARE(b->m_CmbPreset->count(), 255);
    QCOMPARE(b->m_CmbPreset->itemText(0), QStringLiteral("1"));
    QCOMPARE(b->m_CmbPreset->itemText(254), QStringLiteral("255"));

    // The layout buttons from the right edge, 36 pixels apart; under the
    // platform log-in the 64-pane button keeps its place, hidden.
    QCOMPARE(b->m_btn1->geometry(), QRect(366, 3, 32, 32));
    QCOMPARE(b->m_btn2LR->x(), 881 - 443);
    QCOMPARE(b->m_btn16->x(), 881 - 191);
    QCOMPARE(b->m_btn64->geometry(), QRect(834, 3, 32, 32));
    QCOMPARE(b->m_btn64->isVisible(), loginType != 1);
    QCOMPARE(b->m_btn49->isVisible(), true);
}

void TestGuiConsoleBar::layoutButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("panes");
    QTest::addColumn<int>("layout");
    const struct { const char *name; int panes; int layout; } rows[] = {
        {"m_btn1", 1, 1}, {"m_btn2", 2, 2}, {"m_btn2LR", 2, 3}, {"m_btn4", 4, 4}, {"m_btn6", 6, 6},
        {"m_btn8", 8, 8}, {"m_btn9", 9, 9}, {"m_btn10", 10, 10}, {"m_btn13", 13, 13}, {"m_btn16", 16, 16},
        {"m_btn25", 25, 25}, {"m_btn36", 36, 36}, {"m_btn49", 49, 49}, {"m_btn64", 64, 64}};
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.panes << r.layout;
}

// A click posts the layout to the page; the grid shows it once the page's
// event loop ran.
void TestGuiConsoleBar::layoutButtons()
{
    QFETCH(QString, button);
    QFETCH(int, panes);
    QFETCH(int, layout);
    // The software-drawn panes: showing 64 of them costs little.
    makePage(RenderModeD3D9);
    // Start from another layout than the one asked.
    grid()->setSplitCount(layout == 9 ? 16 : 9);
    auto *b = bar()->findChild<QPushButton *>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(grid()->getLayoutNumber() != layout);
    QTRY_COMPARE_WITH_TIMEOUT(grid()->getLayoutNumber(), layout, 10000);
    QCOMPARE(grid()->getPaneCount(), panes);
}

void TestGuiConsoleBar::twoPaneLayoutsSwitchToPaved()
{
    makePage(RenderModeOpenGL);
    QVERIFY(!bar()->pavedDisplay);
    QCOMPARE(bar()->m_btnDisplayMode->toolTip(), QStringLiteral("Custom display"));
    QTest::mouseClick(bar()->m_btn2, Qt::LeftButton);
    QVERIFY(bar()->pavedDisplay);
    QVERIFY(grid()->isPavedDisplay());
    QCOMPARE(bar()->m_btnDisplayMode->toolTip(), QStringLiteral("Paved display"));
    QVERIFY(bar()->m_btnDisplayMode->styleSheet().contains(QLatin1String("mvc_fill.png")));
    QTRY_COMPARE_WITH_TIMEOUT(grid()->getLayoutNumber(), 2, 10000);

    // Already paved: the side-by-side layout only posts.
    QTest::mouseClick(bar()->m_btn2LR, Qt::LeftButton);
    QVERIFY(bar()->pavedDisplay);
    QTRY_COMPARE_WITH_TIMEOUT(grid()->getLayoutNumber(), 3, 10000);

    // Other layouts leave the display mode alone; the mode button toggles.
    QTest::mouseClick(bar()->m_btn4, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(grid()->getLayoutNumber(), 4, 10000);
    QVERIFY(grid()->isPavedDisplay());
    QTest::mouseClick(bar()->m_btnDisplayMode, Qt::LeftButton);
    QVERIFY(!bar()->pavedDisplay && !grid()->isPavedDisplay());
    QCOMPARE(bar()->m_btnDisplayMode->toolTip(), QStringLiteral("Custom display"));
    QVERIFY(bar()->m_btnDisplayMode->styleSheet().contains(QLatin1String("mvc_custom.png")));

    // Full screen is posted too.
    QTest::mouseClick(bar()->m_btnFull, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_page->isFullScreen(), 10000);
    m_page->setFullScreen(false);
}

void TestGuiConsoleBar::patrolAndStopAll()
{
    makePage(RenderModeOpenGL);
    MainViewConsoleForm *b = bar();
    QCOMPARE(b->m_btnPatrol->toolTip(), QStringLiteral("Start Patrol"));
    QTest::mouseClick(b->m_btnPatrol, Qt::LeftButton);
    QVERIFY(b->patrolOn);
    QVERIFY(grid()->isPatrolRunning());
    QVERIFY(b->m_labPatrol->isVisible());
    QCOMPARE(b->m_btnPatrol->toolTip(), QStringLiteral("Stop Patrol"));
    // While on, the button shows its active image in every state.
    QVERIFY(!b->m_btnPatrol->styleSheet().contains(QLatin1String("mvc_patrol.png")));

    // Stop all stops patrol ...
    QTest::mouseClick(b->m_btnStop, Qt::LeftButton);
    QVERIFY(!b->patrolOn);
    QVERIFY(!grid()->isPatrolRunning());
    QVERIFY(!b->m_labPatrol->isVisible());
    QCOMPARE(b->m_btnPatrol->toolTip(), QStringLiteral("Start Patrol"));
    QVERIFY(b->m_btnPatrol->styleSheet().contains(QLatin1String("mvc_patrol.png")));
    // ... and never starts it.
    QTest::mouseClick(b->m_btnStop, Qt::LeftButton);
    QVERIFY(!b->patrolOn);
    QVERIFY(!grid()->isPatrolRunning());
}

void TestGuiConsoleBar::electronicZoom()
{
    makePage(RenderModeD3D9);
    QSignalSpy spy(bar(), &MainViewConsoleForm::electronicZoomChanged);
    QCOMPARE(bar()->m_btnZoom->toolTip(), QStringLiteral("Start Elect Zoom"));
    QTest::mouseClick(bar()->m_btnZoom, Qt::LeftButton);
    QVERIFY(bar()->zoomOn);
    QCOMPARE(bar()->m_btnZoom->toolTip(), QStringLiteral("Stop Elect Zoom"));
    // Every Direct3D pane, shown or not, zooms on the wheel (cross cursor).
    QCOMPARE(grid()->paneWidget(0)->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(grid()->paneWidget(63)->cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(bar()->m_btnZoom, Qt::LeftButton);
    QVERIFY(!bar()->zoomOn);
    QCOMPARE(grid()->paneWidget(0)->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(bar()->m_btnZoom->toolTip(), QStringLiteral("Start Elect Zoom"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

void TestGuiConsoleBar::presetCallInFactoryMode()
{
    makePage(RenderModeOpenGL, 0, 0x1);
    PresetCallWatcher watcher;
    m_page->installEventFilter(&watcher);
    bar()->m_CmbPreset->setCurrentIndex(11);
    QTest::mouseClick(bar()->m_BtnCall, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.presets, QList<int>{12}, 10000);
    m_page->removeEventFilter(&watcher);
}

QTEST_MAIN(TestGuiConsoleBar)
#include "tst_gui_consolebar.moc"
