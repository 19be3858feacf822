// The PTZ tabs without a device on the network: which presets they list,
// the stay-time and track-time lists a device's numbers give (bad numbers
// included), row counts a device reports, and the number dialogs of a
// platform log-in.
#include "deviceregistry.h"
#include "devinfo.h"
#include "mainviewptzwidget.h"
#include "presetdialogs.h"
#include "ptzcruiseeditwidget.h"
#include "ptzcontroller.h"
#include "ptzcruisewidget.h"
#include "ptzlocatewidget.h"
#include "ptzorbitwidget.h"
#include "ptzpresetwidget.h"
#include "platformfont.h"
#include "ptztabsupport.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "watchpresetdlg.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

#include <climits>
#include <memory>

// Drives the real PTZ panel and its pages through the calls a device reply would make, then
// compares models, combo boxes, dialogs and recorded notices with fixed expectations. Tests that
// need a core call startCore first, which builds core and panel and publishes the core through
// g_sdkCore; addCamera then registers a record, and m_selected decides what the panel's device
// source hands out. The filter, row-name, stay-time and tab-text tests run without that set-up.
// QtTest calls cleanup after each data row, so no row sees the core, panel or selection of the one
// before. The metatype declaration lets locateCfg_data keep whole reply structs in a test column.
Q_DECLARE_METATYPE(PTZ_LOCATE_CFG)

class TestGuiPtzTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void presetFilter_data();
    void presetFilter();
    void presetNameOfRow_data();
    void presetNameOfRow();
    void trackStayTimes_data();
    void trackStayTimes();
    void locateCfg_data();
    void locateCfg();
    void reportedCountsAreBounded();
    void runWithoutRoute();
    void noSelection_data();
    void noSelection();
    void watchGuardNumbers();
    void tabTextsWhole_data();
    void tabTextsWhole();

private:
    void startCore(int loginType);
    DRV_DEV_INFO *addCamera(int kind);

    // Handed to SdkCore when it is built, so it has to outlive m_core; cleanup resets it last.
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<MainviewPTZWidget> m_panel;
    // Not owned here. It points at a record addCamera put in the registry, so it is nulled before
    // the core goes down.
    DRV_DEV_INFO *m_selected = nullptr;
};

void TestGuiPtzTabs::initTestCase()
{
    installPtzControllerForSdk();
    // Answers every message box with 1 whatever its text, so no test waits for a user. The texts
    // are read back through testNotices.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

// Login type 1 is the platform log-in and 0 the local one, as the rows of noSelection name them.
// Call it before addCamera, which uses the registry of the core built here.
void TestGuiPtzTabs::startCore(int loginType)
{
    m_owner = std::make_unique<QObject>();
    m_core = std::make_unique<SdkCore>(m_owner.get());
    QCOMPARE(m_core->init(loginType), 0);
    m_core->registry()->setSession("admin", loginType);
    // Set before the panel is built and cleared only after the panel is gone, so a panel made here
    // has a core for its whole life.
    g_sdkCore = m_core.get();
    m_panel = std::make_unique<MainviewPTZWidget>(nullptr);
    // Reads m_selected at call time, so a test may choose its camera after startCore. With none
    // chosen the source returns -2 and leaves the out pointer untouched.
    m_panel->setDeviceSource([this](DRV_DEV_INFO **out) {
        if (!m_selected)
            return -2;
        *out = m_selected;
        return 0;
    });
    // Drops notices recorded earlier, so that the exact counts and lists compared later belong to
    // the current row alone.
    QNvrWebMessageBox::clearTestRecords();
}

// Tears down in the reverse order of startCore: panel, global pointer, core, owner. It also runs
// after tests that never called startCore, which is why uninit is guarded; resetting an empty
// unique_ptr does nothing.
void TestGuiPtzTabs::cleanup()
{
    m_panel.reset();
    m_selected = nullptr;
    g_sdkCore = nullptr;
    if (m_core)
        m_core->uninit();
    m_core.reset();
    m_owner.reset();
}

// The tab buttons show their whole texts, inside the panel, in each
// language and at the widths the device list gives the panel.
void TestGuiPtzTabs::tabTextsWhole_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("width");
    for (const char *file : {"pavolen_en.qm", "pavolen_zh.qm", "pavolen_turkey.qm"}) {
        for (int width : {209, 222, 300})
            QTest::addRow("%s, %d", file, width) << QString::fromLatin1(file) << width;
    }
}

void TestGuiPtzTabs::tabTextsWhole()
{
    QFETCH(QString, translation);
    QFETCH(int, width);
    applyPlatformFont();
    QTranslator translator;
    QVERIFY(translator.load(QCoreApplication::applicationDirPath() + QLatin1Char('/') + translation));
    // tr() looks a text up when it is called, so the translator has to be in place before the
    // panel is built.
    QCoreApplication::installTranslator(&translator);
    // Placed as the device list places it: a child given its rectangle,
    // whatever its layout would ask for.
    QWidget list;
    list.resize(width, 400);
    // The parent widget on the stack deletes the panel, also when a check below returns early.
    auto &panel = *new MainviewPTZWidget(&list);
    QCoreApplication::removeTranslator(&translator);
    panel.setGeometry(0, 0, width, 400);
    list.show();
    // Widths are read only after the window is exposed, when the layout has placed the buttons.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QStringList cut;
    for (const char *name : {"m_btnPreset", "m_btnOrbit", "m_btnCruise", "m_btnAdvanced"}) {
        const auto *button = panel.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button);
        QStyleOptionButton option;
        option.initFrom(button);
        // Style margin and frame width count on both sides. With a margin of 6 and a frame of 2
        // this is 16 pixels, so a text 50 pixels wide needs a button of at least 66.
        const int frame = 2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                               + button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button));
        const int need = button->fontMetrics().horizontalAdvance(button->text()) + frame;
        // A button fails in two ways: its text needs more than its width, or its rectangle leaves
        // the panel. In a panel 209 wide, a button 60 wide at x 160 ends at 220 and is reported
        // even if its text fits.
        if (need > button->width() || !panel.rect().contains(button->geometry()))
            cut << QStringLiteral("%1 (%2 > %3 at %4)")
                       .arg(button->text())
                       .arg(need)
                       .arg(button->width())
                       .arg(button->x());
    }
    // Cut buttons are gathered first, so one failure names all of them with their measurements.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(", "))));
}

// The key is computed from the record, so the id has to be filled in before addDevice. On success
// the record stays with the registry and the caller must not delete it; on failure it is deleted
// here and null comes back.
DRV_DEV_INFO *TestGuiPtzTabs::addCamera(int kind)
{
    auto *record = new DRV_DEV_INFO;
    record->reset();
    record->kind = kind;
    setFieldText(record->devId, kind == DeviceKindIpc ? "127.0.0.99" : "100200300099");
    setFieldText(record->sharePermissions, "001,005");
    if (m_core->registry()->addDevice(deviceKey(record), record) != 0) {
        delete record;
        return nullptr;
    }
    return record;
}

void TestGuiPtzTabs::presetFilter_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("listed");
    // Listed names, except "#s", which sits here to show that a leading # is not enough. Case
    // counts: "S2" is listed, "s1" below is not.
    for (const char *name : {"1", "S2", "#3", "#3#", "12", "O7", "#s"})
        QTest::newRow(name) << QByteArray(name) << (qstrcmp(name, "#s") != 0);
    // Unlisted names, except the empty one, which is listed. It gets the row name "empty" because
    // a data row needs a readable tag.
    for (const char *name : {"s1", "o2", "3#", "1o", "pos", ""})
        QTest::newRow(*name ? name : "empty") << QByteArray(name) << (*name == '\0');
}

void TestGuiPtzTabs::presetFilter()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, listed);
    QCOMPARE(PtzTabs::isListedPreset(name), listed);
}

// The name is what follows the last colon, without the watch mark. A colon in first place counts
// as no colon, so ":7" gives an empty name, not "7". The mark's spelling has to match the row text
// exactly.
void TestGuiPtzTabs::presetNameOfRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Preset point:3" << "3";
    QTest::newRow("colon in the name") << "Preset point:a:b" << "b";
    QTest::newRow("watch mark") << "Preset point:2(watch postion)" << "2";
    QTest::newRow("colon first") << ":7" << "";
    QTest::newRow("no colon") << "7" << "";
}

void TestGuiPtzTabs::presetNameOfRow()
{
    QFETCH(QString, row);
    QFETCH(QString, name);
    QCOMPARE(PtzTabs::presetNameOfRow(row), name);
}

// Times run from min in steps up to max, both included when hit. A zero or negative step leaves
// min alone, provided min is not above max; otherwise the list is empty.
void TestGuiPtzTabs::trackStayTimes_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("times");
    QTest::newRow("10-30 step 10") << 10 << 30 << 10 << QList<int>{10, 20, 30};
    QTest::newRow("no reply yet") << 0 << 0 << 0 << QList<int>{0};
    QTest::newRow("zero step") << 5 << 30 << 0 << QList<int>{5};
    QTest::newRow("negative step") << 5 << 30 << -5 << QList<int>{5};
    QTest::newRow("min above max") << 40 << 30 << 10 << QList<int>{};
    QTest::newRow("min above max, zero step") << 40 << 30 << 0 << QList<int>{};
    QTest::newRow("negative limits") << -10 << 0 << 5 << QList<int>{-10, -5, 0};
    // After INT_MAX - 1 the next time would be INT_MAX + 3, which overflows int, so the list has
    // to end before that sum is formed.
    QTest::newRow("near the int limit") << INT_MAX - 5 << INT_MAX << 4 << QList<int>{INT_MAX - 5, INT_MAX - 1};
}

void TestGuiPtzTabs::trackStayTimes()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, step);
    QFETCH(QList<int>, times);
    PTZ_ORBIT_LIMITS limits;
    limits.track_time_min = min;
    limits.track_time_max = max;
    limits.tarck_time_step = step;
    QCOMPARE(PTZCruiseEditWidget::trackStayTimes(limits), times);

    // A huge range is cut to what a list can show.
    limits.track_time_min = 0;
    limits.track_time_max = INT_MAX;
    limits.tarck_time_step = 1;
    QCOMPARE(PTZCruiseEditWidget::trackStayTimes(limits).size(), PtzTabs::kMaxRows);
}

void TestGuiPtzTabs::locateCfg_data()
{
    QTest::addColumn<PTZ_LOCATE_CFG>("cfg");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("locateStatus");
    // Seeded into the combo box so that a reply which leaves the list alone can be told from one
    // that empties it.
    const QStringList before = {"1", "2"}; // what an earlier reply left
    QTest::newRow("open 5-30 at 15") << PTZ_LOCATE_CFG{1, 5, 30, 5, 15} << "open"
                                     << QStringList({"5", "10", "15", "20", "25", "30"}) << "15" << 1;
    // 25 + 5 is 30, past the limit of 28, so the list ends at 25 and the maximum itself is not
    // added.
    QTest::newRow("5-28 ends at 25") << PTZ_LOCATE_CFG{1, 5, 28, 5, 15} << "open"
                                     << QStringList({"5", "10", "15", "20", "25"}) << "15" << 1;
    // A time that is not in the list falls back to the first entry, 5. The trailing space in
    // "close " is part of the compared text.
    QTest::newRow("17 is not offered") << PTZ_LOCATE_CFG{0, 5, 30, 5, 17} << "close "
                                       << QStringList({"5", "10", "15", "20", "25", "30"}) << "5" << 0;
    QTest::newRow("no reply yet") << PTZ_LOCATE_CFG{0, 0, 0, 0, 0} << "close " << before << "1" << 7;
    // A step that is not positive still updates the status box, but the times and the camera's
    // locateStatus stay as they were.
    QTest::newRow("negative step") << PTZ_LOCATE_CFG{1, 5, 30, -5, 15} << "open" << before << "1" << 7;
    // With a valid step the reply is taken: the old times go, nothing replaces them, and the
    // status is stored.
    QTest::newRow("min above max") << PTZ_LOCATE_CFG{1, 30, 5, 5, 15} << "open" << QStringList() << "" << 1;
}

void TestGuiPtzTabs::locateCfg()
{
    QFETCH(PTZ_LOCATE_CFG, cfg);
    QFETCH(QString, status);
    QFETCH(QStringList, times);
    QFETCH(QString, selected);
    QFETCH(int, locateStatus);
    startCore(0);
    DRV_DEV_INFO *camera = addCamera(DeviceKindIpc);
    PTZLocateWidget *tab = m_panel->locatePage();
    tab->m_cbbTrackTime->addItems({"1", "2"});
    // 7 occurs in no reply row, so finding it afterwards proves the record was not written.
    camera->locateStatus = 7;
    tab->setDevice(camera);
    tab->setLocateCfg(&cfg);
    QCOMPARE(tab->m_cbbLocateStatus->currentText(), status);
    QStringList shown;
    for (int i = 0; i < tab->m_cbbTrackTime->count(); ++i)
        shown << tab->m_cbbTrackTime->itemText(i);
    QCOMPARE(shown, times);
    QCOMPARE(tab->m_cbbTrackTime->currentText(), selected);
    QCOMPARE(camera->locateStatus, locateStatus);
}

void TestGuiPtzTabs::reportedCountsAreBounded()
{
    startCore(0);
    m_panel->orbitPage()->updateRouteList(INT_MAX);
    QCOMPARE(m_panel->orbitPage()->routeModel()->rowCount(), PtzTabs::kMaxRows);
    // A negative count also has to clear the rows of the previous report, here a full list.
    m_panel->orbitPage()->updateRouteList(-4);
    QCOMPARE(m_panel->orbitPage()->routeModel()->rowCount(), 0);
    PTZ_ORBIT_LIMITS limits;
    // A negative count is taken as 0 before the two kinds are added; a plain sum of -3 + 2 would
    // lose both tracking rows.
    limits.normal_line_max = -3;
    limits.track_line_max = 2;
    m_panel->cruisePage()->updateRouteList(limits);
    QCOMPARE(m_panel->cruisePage()->routeModel()->rowCount(), 2);
    QCOMPARE(m_panel->cruisePage()->routeModel()->item(0)->text(), QStringLiteral("Tracking cruise:1"));
    limits.normal_line_max = INT_MAX;
    limits.track_line_max = INT_MAX;
    m_panel->cruisePage()->updateRouteList(limits);
    // Each kind is capped separately, hence twice the limit. Adding the raw counts first would
    // overflow int.
    QCOMPARE(m_panel->cruisePage()->routeModel()->rowCount(), 2 * PtzTabs::kMaxRows);
}

void TestGuiPtzTabs::runWithoutRoute()
{
    // No route reported (or none selected): Run says so and sends nothing.
    startCore(0);
    m_selected = addCamera(DeviceKindIpc);
    m_panel->switchPage(2);
    QCOMPARE(m_panel->orbitPage()->routeModel()->rowCount(), 0);
    // Emits the button's signal directly, so the panel need not be shown. The slots run before the
    // call returns, and the notices can be compared at once.
    QMetaObject::invokeMethod(m_panel->orbitPage()->m_btnOrbitRun, "clicked");
    m_panel->switchPage(3);
    QMetaObject::invokeMethod(m_panel->cruisePage()->m_btnCruiseRun, "clicked");
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList({"Please select a orbit route", "Please select a cruise route"}));
}

// Number dialogs open only for a platform log-in with an empty list. In the other rows Run and
// Delete each give a notice instead, which makes the 2 expected below.
void TestGuiPtzTabs::noSelection_data()
{
    QTest::addColumn<int>("loginType");
    QTest::addColumn<bool>("emptyList");
    QTest::addColumn<bool>("dialogs");
    QTest::newRow("platform, empty list") << 1 << true << true;
    QTest::newRow("platform, listed presets") << 1 << false << false;
    QTest::newRow("local, empty list") << 0 << true << false;
}

void TestGuiPtzTabs::noSelection()
{
    QFETCH(int, loginType);
    QFETCH(bool, emptyList);
    QFETCH(bool, dialogs);
    startCore(loginType);
    m_selected = addCamera(loginType == 1 ? DeviceKindPlatformCamera : DeviceKindIpc);
    m_panel->switchPage(1);
    PTZPresetWidget *tab = m_panel->presetPage();
    VEC_PTZPRESET list(emptyList ? 0 : 1);
    if (!emptyList)
        qstrcpy(list[0].name, "4");
    tab->updatePresetList(list);
    QMetaObject::invokeMethod(tab->m_btnPresetRun, "clicked");
    QMetaObject::invokeMethod(tab->m_btnPresetDelte, "clicked");
    QCOMPARE(tab->runDialog()->isVisible(), dialogs);
    QCOMPARE(tab->delDialog()->isVisible(), dialogs);
    QCOMPARE(QNvrWebMessageBox::testNotices().size(), dialogs ? 0 : 2);
    if (!dialogs)
        return;
    // Without a platform connection the call is not sent: the dialog says
    // so and stays open for the next number.
    tab->runDialog()->m_cbxPreset->setCurrentIndex(6);
    QMetaObject::invokeMethod(tab->runDialog()->m_btnRun, "clicked");
    QVERIFY(tab->runDialog()->isVisible());
    QVERIFY(tab->runDialog()->m_lbTextInfo->text().contains(QLatin1String("did not take")));
    // Closing also clears the message, so the failure text does not greet the next use of the
    // dialog.
    QMetaObject::invokeMethod(tab->runDialog()->m_btnClose, "clicked");
    QVERIFY(!tab->runDialog()->isVisible());
    QVERIFY(tab->runDialog()->m_lbTextInfo->text().isEmpty());
}

void TestGuiPtzTabs::watchGuardNumbers()
{
    // The device's guard number marks the first row of exactly that name;
    // a number no row has leaves none marked.
    startCore(0);
    WatchPresetDlg *dlg = m_panel->presetPage()->watchDialog();
    VEC_PTZPRESET list(4);
    const char *names[] = {"12", "2", "s2", "2"};
    for (int i = 0; i < 4; ++i)
        qstrcpy(list[i].name, names[i]);
    dlg->loadPresets(addCamera(DeviceKindIpc), list);
    // "s2" is filtered out, which leaves the rows 12, 2 and 2.
    QCOMPARE(dlg->model()->rowCount(), 3);
    // The order matters: 0 follows 2 and -1 follows 12, so each number without a row must also
    // remove the mark set before it. Guard 2 marks one row only, neither its duplicate nor "12".
    for (int guard : {2, 0, 12, -1}) {
        dlg->showWatchGuard(guard);
        QStringList marked;
        for (int r = 0; r < dlg->model()->rowCount(); ++r) {
            if (dlg->model()->item(r)->text().endsWith(QLatin1String("(watch postion)")))
                marked << dlg->model()->item(r)->text();
        }
        const QStringList expected = guard == 2    ? QStringList{"Preset point:2(watch postion)"}
                                   : guard == 12 ? QStringList{"Preset point:12(watch postion)"}
                                                 : QStringList();
        QCOMPARE(marked, expected);
    }
    // After -1 no row text carries the mark, yet markedItem still returns row 0, marked for 12. It
    // tells the last marked row, not whether a mark is showing.
    QCOMPARE(dlg->markedItem(), dlg->model()->item(0)); // the last one marked stays the marked row
}

// Creates the application object the widgets need and runs the slots. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestGuiPtzTabs)
#include "tst_gui_ptztabs.moc"
