// The local settings page: its navigation labels, page switching that
// reloads from the store, and the basic and path pages validating and
// saving to the real database file.
#include "csysbasicconfig.h"
#include "csyspathconfig.h"
#include "csystemconfig.h"
#include "csystimeconfig.h"
#include "loginfixture.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "qsysconfiglabel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

// Records the navigation events a label posts.
class Receiver : public QWidget
{
public:
    QList<QPair<int, int>> events; // type, id
protected:
    void customEvent(QEvent *event) override
    {
        // The check has to come before the cast, since customEvent() receives events of any user
        // type, not just this class.
        if (PavolenEvent::isPavolenEvent(event))
            events.append({int(event->type()), int(static_cast<PavolenEvent *>(event)->intData())});
    }
};

// The border lines and their state show only in the palette's Window colour, so the tests read
// that instead of grabbing pixels.
QColor windowColour(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// Simulates the mouse moving onto a widget without touching the real pointer. The widget's handler
// has run when this returns, but an event it posts in turn is still waiting in the queue.
void enter(QWidget *w)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(w, &event);
}

// Reads the settings held in memory; a test that wants the file's content calls loadSysConfig()
// first. The record starts as zeros, so no field is ever uninitialised.
BasicConfig storedBasic()
{
    BasicConfig config{};
    getSysConfig(CfgBasic, &config);
    return config;
}

PathConfig storedPaths()
{
    PathConfig config{};
    getSysConfig(CfgPath, &config);
    return config;
}

// Clears the whole field first, so no tail of a longer earlier path remains and the text ends in a
// zero byte. The length is not checked: the folder may take at most 299 bytes in UTF-8, which for
// accented letters is more than its number of characters. An empty string leaves the field empty.
void setFolder(char (&field)[300], const QString &folder)
{
    std::memset(field, 0, sizeof field);
    const QByteArray utf8 = folder.toUtf8();
    std::memcpy(field, utf8.constData(), size_t(utf8.size()));
}

} // namespace

class TestLocalSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void labelPostsByGroup_data();
    void labelPostsByGroup();
    void labelGeometryAndBorders();
    void hoverSwitchesPageAndReloads();
    void unknownIdHidesEveryPage();
    void platformLoginHidesTimePage();
    void basicSaveValidates_data();
    void basicSaveValidates();
    void basicHwAccelCouplingAndDisable();
    void basicShowsPatrolZeroAsTen();
    void pathPageOpenButtonsAndBrowse();
    void pathSaveValidates();
    void timeFieldsRefuseOutOfRange();

private:
    QTemporaryDir m_dir;
};

void TestLocalSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loginfixture::useFolder(m_dir); // a fresh database: no record stored yet
}

// The login type is a global that platformLoginHidesTimePage() changes, and message boxes are
// answered with 1 by the responder, so no test waits for a click or sees another test's notices.
void TestLocalSettings::init()
{
    loginType = 0;
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QNvrWebMessageBox::clearTestRecords();
}

void TestLocalSettings::cleanup()
{
    QNvrWebMessageBox::clearTestResponder();
    QNvrWebMessageBox::clearTestRecords();
    // The choosers capture locals of their test by reference, so they must be dropped before those
    // could be used again.
    CSysPathConfig::setFolderChooser({});
    loginType = 0;
}

void TestLocalSettings::labelPostsByGroup_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("eventType");
    // Ids 5 and 17 announce a page item (1013), 0 and 4 a group header (1012). An expected type of
    // 0 stands for no event, as for id 25, which belongs to no group.
    QTest::newRow("page item 17") << 17 << 1013;
    QTest::newRow("page item 5") << 5 << 1013;
    QTest::newRow("group header 0") << 0 << 1012;
    QTest::newRow("group header 4") << 4 << 1012;
    QTest::newRow("no group 25") << 25 << 0;
}

void TestLocalSettings::labelPostsByGroup()
{
    QFETCH(int, id);
    QFETCH(int, eventType);
    Receiver receiver;
    // Created on the heap with the receiver as parent, which both gets the label's events and
    // deletes it at the end of the row.
    auto *label = new QSysConfigLabel(id, QStringLiteral("Caption"), QString(), QString(), &receiver);
    enter(label);
    // Posted: nothing arrives before the event loop runs.
    QVERIFY(receiver.events.isEmpty());
    // Delivers just what is queued for the receiver, so the result does not depend on timing or on
    // other widgets' events.
    QCoreApplication::sendPostedEvents(&receiver);
    if (eventType)
        QCOMPARE(receiver.events, (QList<QPair<int, int>>{{eventType, id}}));
    else
        QVERIFY(receiver.events.isEmpty());
    // Every entry turns orange and larger under the mouse.
    QCOMPARE(label->caption()->palette().color(QPalette::WindowText), QColor(236, 108, 0));
    QCOMPARE(label->caption()->font().pointSize(), 12);
}

void TestLocalSettings::labelGeometryAndBorders()
{
    QWidget parent;
    QSysConfigLabel item(17, QStringLiteral("Basic"), QString(), QString(), &parent);
    // The lines are one pixel wide and lie inside the label: 150 x 50 leaves 148 x 48 for the
    // caption at (1, 1), puts the right line at x = 149 and the bottom line at y = 49.
    item.setLabelGeometry(100, 100, 150, 50);
    QCOMPARE(item.geometry(), QRect(100, 100, 150, 50));
    QCOMPARE(item.caption()->geometry(), QRect(1, 1, 148, 48));
    QCOMPARE(item.rightLine()->geometry(), QRect(149, 0, 1, 50));
    QCOMPARE(item.bottomLine()->geometry(), QRect(1, 49, 148, 1));
    QCOMPARE(windowColour(item.rightLine()), QColor(Qt::black));
    QCOMPARE(windowColour(item.leftLine()), QColor(Qt::white));

    QSysConfigLabel header(0, QStringLiteral("General"), QString(), QString(), &parent);
    header.setLabelGeometry(0, 0, 100, 30);
    // A group header is marked off below, a page item on its right, so black and white swap
    // between the two kinds.
    QCOMPARE(windowColour(header.bottomLine()), QColor(Qt::black));
    QCOMPARE(windowColour(header.rightLine()), QColor(Qt::white));

    // Selected borders hide the unset lines in the background colour.
    item.setSelectedBorders(1, 1, 0, 1);
    // Only the third flag is 0, and the right line is the one that takes the background colour;
    // the left line, white until now, turns black.
    QCOMPARE(windowColour(item.rightLine()), QColor(235, 235, 235));
    QCOMPARE(windowColour(item.leftLine()), QColor(Qt::black));
}

void TestLocalSettings::hoverSwitchesPageAndReloads()
{
    PathConfig paths{};
    setFolder(paths.videoFolder, m_dir.path() + "/video");
    setFolder(paths.pictureFolder, m_dir.path() + "/picture");
    setFolder(paths.recordFolder, m_dir.path() + "/record");
    // Stored before the pages are opened, because the path page is expected to show these folders
    // when it is switched to, without being handed them here.
    QCOMPARE(setSysConfig(CfgPath, &paths), 0);

    QWidget window;
    window.resize(1200, 700);
    CSystemConfig config(&window);
    config.setGeometry(1, 82, 1198, 600);
    // The window must be shown before the layout is checked: isVisible() is false for a child as
    // long as its parent is hidden, whichever page is selected.
    window.show();
    config.initLayout();
    QVERIFY(config.basicPage()->isVisible());
    QVERIFY(!config.pathPage()->isVisible());
    const QString storedPatrol = config.basicPage()->patrolEdit()->text();
    // An edit left behind on purpose: coming back to this page must show the stored interval
    // again, not 77.
    config.basicPage()->patrolEdit()->setText(QStringLiteral("77")); // not saved

    enter(config.label(CSystemConfig::kPathId));
    // The label posts its event, so the switch happens only once the event loop runs; the macro
    // keeps it running until the page appears. The checks after it can then be immediate.
    QTRY_VERIFY(config.pathPage()->isVisible());
    QVERIFY(!config.basicPage()->isVisible());
    QCOMPARE(config.pathPage()->manualRecordEdit()->text(), m_dir.path() + "/video");
    QCOMPARE(config.pathPage()->recordBackupEdit()->text(), m_dir.path() + "/record");
    // The selected entry turns green and the one left goes back to black, so only one looks
    // chosen.
    QCOMPARE(config.label(CSystemConfig::kPathId)->caption()->palette().color(QPalette::WindowText),
             QColor(28, 169, 54));
    QCOMPARE(config.label(CSystemConfig::kBasicId)->caption()->palette().color(QPalette::WindowText),
             QColor(Qt::black));

    enter(config.label(CSystemConfig::kBasicId));
    QTRY_VERIFY(config.basicPage()->isVisible());
    QCOMPARE(config.basicPage()->patrolEdit()->text(), storedPatrol);

    // A relayout returns to the basic page.
    enter(config.label(CSystemConfig::kTimeId));
    QTRY_VERIFY(config.timePage()->isVisible());
    config.initLayout();
    QVERIFY(config.basicPage()->isVisible());
    QVERIFY(!config.timePage()->isVisible());
}

void TestLocalSettings::unknownIdHidesEveryPage()
{
    QWidget window;
    CSystemConfig config(&window);
    config.resize(1100, 600);
    window.show();
    config.initLayout();
    // A posted event belongs to the queue, which deletes it after delivery, so it must come from
    // the heap, unlike the stack events passed to sendEvent(). Id 42 matches none of the three
    // pages 17, 18 and 19.
    QCoreApplication::postEvent(&config, PavolenEvent::withInt(PE_NavLabelItem, 42));
    QTRY_VERIFY(!config.basicPage()->isVisible());
    QVERIFY(!config.pathPage()->isVisible());
    QVERIFY(!config.timePage()->isVisible());
    for (int id : {17, 18, 19})
        QCOMPARE(config.label(id)->caption()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestLocalSettings::platformLoginHidesTimePage()
{
    // Set before the configuration widget is built, since the layout of its labels and pages
    // depends on the login type.
    loginType = 1;
    QWidget window;
    CSystemConfig config(&window);
    config.resize(1100, 600);
    window.show();
    config.initLayout();
    QVERIFY(!config.label(CSystemConfig::kTimeId)->isVisible());
    // Asks for the page directly, without its hidden label, to show that the page itself is kept
    // back too.
    config.selectPage(CSystemConfig::kTimeId);
    QVERIFY(!config.timePage()->isVisible());
    // Play mode fixed to "Delay"; no fast-frame or adaptation rows; Save 62 below the patrol row.
    CSysBasicConfig *basic = config.basicPage();
    QCOMPARE(basic->playModeBox()->currentIndex(), 0);
    QVERIFY(!basic->playModeBox()->isEnabled());
    QVERIFY(!basic->fastFrameBox()->isVisible());
    QVERIFY(!basic->networkAdaptionBox()->isVisible());
    QCOMPARE(basic->saveButton()->geometry(), QRect(490, 260 + 62, 100, 23));
}

void TestLocalSettings::basicSaveValidates_data()
{
    QTest::addColumn<QString>("patrol");
    QTest::addColumn<QString>("message");
    // A refused value is named with what it may be.
    const QString refused = QStringLiteral("Save failure\nPatrol interval time(seconds): a whole number above 0");
    QTest::newRow("not a number") << "abc" << refused;
    QTest::newRow("zero") << "0" << refused;
    QTest::newRow("negative") << "-5" << refused;
    QTest::newRow("valid") << "15" << "Save successfully";
}

void TestLocalSettings::basicSaveValidates()
{
    QFETCH(QString, patrol);
    QFETCH(QString, message);
    BasicConfig before = storedBasic();
    // 30 occurs in no row, so finding 30 afterwards proves the old value was kept and finding 15
    // proves the new one was written.
    before[BasicPatrolInterval] = 30;
    QCOMPARE(setSysConfig(CfgBasic, &before), 0);

    CSysBasicConfig page;
    page.initLayout();
    page.setBasicConfig(&before);
    QSignalSpy saved(&page, &CSysBasicConfig::patrolSettingsSaved);
    page.patrolEdit()->setText(patrol);
    // A second, valid change made along with the interval: when the interval is refused, this one
    // must not be stored either, so a save takes all fields or none.
    page.videoOutputBox()->setCurrentIndex(1);
    page.saveButton()->click();

    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList(message));
    // Taken before the reload below replaces the settings in memory, so a refused save is checked
    // both in memory and in the file.
    const BasicConfig after = storedBasic();
    // What a later start reads: the database file itself.
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
    const BasicConfig reloaded = storedBasic();
    if (message == "Save successfully") {
        QCOMPARE(reloaded[BasicPatrolInterval], patrol.toInt());
        QCOMPARE(reloaded[BasicVideoOutput], 1);
        QCOMPARE(saved.count(), 1);
    } else {
        QCOMPARE(after[BasicPatrolInterval], 30);
        QCOMPARE(reloaded[BasicVideoOutput], before[BasicVideoOutput]);
        QCOMPARE(saved.count(), 0);
    }
}

void TestLocalSettings::basicHwAccelCouplingAndDisable()
{
    CSysBasicConfig page;
    BasicConfig config = storedBasic();
    config[BasicPatrolInterval] = 12;
    config[BasicHwAccel] = 0;
    config[BasicMultiThreadDecode] = 1;
    page.setBasicConfig(&config);

    // Hardware acceleration excludes multithread decoding: switching it on sets that box to 0 and
    // locks it, switching it off unlocks the box and brings back the earlier 1.
    page.hwaccelBox()->setCurrentIndex(1);
    QCOMPARE(page.multiThreadBox()->currentIndex(), 0);
    QVERIFY(!page.multiThreadBox()->isEnabled());
    page.hwaccelBox()->setCurrentIndex(0);
    QCOMPARE(page.multiThreadBox()->currentIndex(), 1);
    QVERIFY(page.multiThreadBox()->isEnabled());

    // The player's failing decoder switches acceleration off and stores what the page shows.
    page.hwaccelBox()->setCurrentIndex(1);
    page.languageBox()->setCurrentIndex(1);
    // Works without a click on Save and without a notice. It stores the whole page, so the
    // language picked just before is saved too, and multithread decoding returns to 1 with
    // acceleration off.
    page.disableHwAccel();
    QVERIFY(QNvrWebMessageBox::testNotices().isEmpty());
    const BasicConfig stored = storedBasic();
    QCOMPARE(stored[BasicHwAccel], 0);
    QCOMPARE(stored[BasicMultiThreadDecode], 1);
    QCOMPARE(stored[BasicLanguage], 1);
    QCOMPARE(stored[BasicPatrolInterval], 12);
}

void TestLocalSettings::basicShowsPatrolZeroAsTen()
{
    CSysBasicConfig page;
    BasicConfig config{};
    config[BasicHwAccel] = 1;
    config[BasicMultiThreadDecode] = 1;
    page.setBasicConfig(&config);
    QCOMPARE(page.patrolEdit()->text(), QStringLiteral("10"));
    // The replacement is more than display text: the configuration read back from the page holds
    // 10 as well, not the 0 it was given.
    QCOMPARE(page.shownConfig()[BasicPatrolInterval], 10);
    // The stored multithread value is shown even though acceleration changed it on the way.
    QCOMPARE(page.multiThreadBox()->currentIndex(), 1);
}

void TestLocalSettings::pathPageOpenButtonsAndBrowse()
{
    const QString existing = m_dir.path() + "/exists";
    QVERIFY(QDir().mkpath(existing));
    PathConfig paths{};
    // One folder that is not on disk and one that is: a path's open button is enabled only if its
    // folder exists.
    setFolder(paths.videoFolder, m_dir.path() + "/missing");
    setFolder(paths.pictureFolder, existing);
    setFolder(paths.recordFolder, existing);
    CSysPathConfig page;
    page.setPathConfig(&paths);
    QVERIFY(!page.openManualRecord()->isEnabled());
    QVERIFY(page.openScreenShot()->isEnabled());
    QVERIFY(!page.manualRecordEdit()->isEnabled()); // chosen, never typed

    QString offered;
    // The chooser stands in for the folder dialog. It is offered the current path as its starting
    // point, and the empty string it returns means cancelled, which must leave both the path and
    // the button as they were.
    CSysPathConfig::setFolderChooser([&offered](const QString &start) {
        offered = start;
        return QString(); // cancelled
    });
    page.manualRecordBrowse()->click();
    QCOMPARE(offered, m_dir.path() + "/missing");
    QCOMPARE(page.manualRecordEdit()->text(), m_dir.path() + "/missing");
    QVERIFY(!page.openManualRecord()->isEnabled());

    CSysPathConfig::setFolderChooser([&existing](const QString &) { return existing; });
    page.manualRecordBrowse()->click();
    QCOMPARE(page.manualRecordEdit()->text(), existing);
    // The button follows the new path at once, without a save.
    QVERIFY(page.openManualRecord()->isEnabled());
}

void TestLocalSettings::pathSaveValidates()
{
    PathConfig before = storedPaths();
    CSysPathConfig page;
    PathConfig shown = before;
    // One bad and one good path together: the empty picture folder refuses the save, and the new
    // video folder must then not reach the store either.
    setFolder(shown.pictureFolder, QString());
    setFolder(shown.videoFolder, m_dir.path() + "/new video");
    page.setPathConfig(&shown);
    page.saveButton()->click();
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList("The path address can not be empty"));
    QCOMPARE(QByteArray(storedPaths().videoFolder), QByteArray(before.videoFolder));

    // Without this the list would still hold the first refusal, and the comparison with a single
    // "Save successfully" would fail.
    QNvrWebMessageBox::clearTestRecords();
    CSysPathConfig::setFolderChooser([this](const QString &) { return m_dir.path() + "/pictures é"; });
    // The slot is called by name through the meta-object, so renaming it still compiles; the
    // picture path would then stay empty and the save below would be refused.
    QMetaObject::invokeMethod(&page, "OnScreenShotBtnClicked");
    page.saveButton()->click();
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList("Save successfully"));
    QCOMPARE(loadSysConfig(m_dir.path()), 0);
    const PathConfig after = storedPaths();
    // The space and the accented letter, two bytes in UTF-8, check that paths come back from the
    // database file unchanged.
    QCOMPARE(QString::fromUtf8(after.videoFolder), m_dir.path() + "/new video");
    QCOMPARE(QString::fromUtf8(after.pictureFolder), m_dir.path() + "/pictures é");
    QCOMPARE(after.extra, 0);
}

void TestLocalSettings::timeFieldsRefuseOutOfRange()
{
    CSysTimeConfig page;
    QLineEdit *interval = page.intervalEdit();
    interval->clear();
    // The keys arrive one at a time and each is checked against the limit: 8640 is accepted, the
    // final 1 would make 86401 and is dropped. 86400 itself goes in whole.
    QTest::keyClicks(interval, QStringLiteral("86401"));
    QCOMPARE(interval->text(), QStringLiteral("8640"));
    interval->clear();
    QTest::keyClicks(interval, QStringLiteral("86400"));
    QCOMPARE(interval->text(), QStringLiteral("86400"));
    page.maxErrorEdit()->clear();
    // Same rule with a smaller limit: 30 is accepted and the last digit, which would make 301, is
    // refused.
    QTest::keyClicks(page.maxErrorEdit(), QStringLiteral("301"));
    QCOMPARE(page.maxErrorEdit()->text(), QStringLiteral("30"));
}

QTEST_MAIN(TestLocalSettings)
#include "tst_gui_localsettings.moc"
