// The main window's navigation tab: pictures and captions by log-in type,
// layout, selection, and the page-switch event it posts to its receiver.

#include "pavolenevent.h"
#include "toolpage.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

namespace {

// Stands in for the main window: records the events posted to it.
class Receiver : public QWidget
{
public:
    QList<QPair<int, intptr_t>> events;

protected:
    // Qt routes events here only when their type is QEvent::User (1000) or above. The type check
    // must come before the cast, because static_cast tests nothing at run time; other custom
    // events are dropped.
    void customEvent(QEvent *event) override
    {
        if (PavolenEvent::isPavolenEvent(event)) {
            auto *e = static_cast<PavolenEvent *>(event);
            events.append(qMakePair(int(e->type()), e->intData()));
        }
    }
};

// Counts the Pavolen events delivered to any object of the application.
class PostedEventCounter : public QObject
{
public:
    int pavolenEvents = 0;

protected:
    // Installed on the application object, this runs before the target of each event sees it.
    // Returning the base result, which is false, lets the event go on to its receiver, so counting
    // changes nothing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (PavolenEvent::isPavolenEvent(event))
            ++pavolenEvents;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestToolPage : public QObject
{
    Q_OBJECT

private slots:
    // The same index means different pages by log-in type: 1 is the device page for type 0 but
    // remote playback for type 1. Type 0 knows 0 to 5 and type 1 stops at 2, so 6, -1 and platform
    // 3 fall back to the main view.
    void pictureAndCaption_data()
    {
        QTest::addColumn<int>("loginType");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("caption");
        QTest::newRow("local 0") << 0 << 0 << "tp_MainView.png" << "Main View";
        QTest::newRow("local 1") << 0 << 1 << "tp_DeviceManagement.png" << "Device Manage";
        QTest::newRow("local 2") << 0 << 2 << "tp_Playback.png" << "Local Video Playback";
        QTest::newRow("local 3") << 0 << 3 << "tp_RemotePlayback.png" << "Device Video Playback";
        QTest::newRow("local 4") << 0 << 4 << "tp_RecordSchedule.png" << "Record Schedule";
        QTest::newRow("local 5") << 0 << 5 << "tp_SystemConfiguration.png" << "Sys.Setting";
        QTest::newRow("local out of range") << 0 << 6 << "tp_MainView.png" << "Main View";
        QTest::newRow("local negative") << 0 << -1 << "tp_MainView.png" << "Main View";
        QTest::newRow("platform 1") << 1 << 1 << "tp_RemotePlayback.png" << "Device Video Playback";
        QTest::newRow("platform 2") << 1 << 2 << "tp_SystemConfiguration.png" << "Sys.Setting";
        QTest::newRow("platform 3") << 1 << 3 << "tp_MainView.png" << "Main View";
    }

    void pictureAndCaption()
    {
        QFETCH(int, loginType);
        QFETCH(int, index);
        QFETCH(QString, image);
        QFETCH(QString, caption);
        // The constructor takes the index first and the log-in type second, the reverse of the
        // column order; both are int, so a swap would still compile.
        ToolPage tab(index, loginType, nullptr);
        QCOMPARE(tab.imageName(), image);
        QCOMPARE(tab.caption(), caption);
        // The index is kept as given even when the picture falls back: 6 stays 6.
        QCOMPARE(tab.pageIndex(), index);
        // Every picture the tabs use is installed beside the program.
        QVERIFY2(!QPixmap(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Default/MainWinodw/") + image).isNull(),
                 qPrintable(image));
    }

    // Each label is centred by (tab width - label width) / 2 in integers. At 80 the 140 wide
    // caption starts at -30 and the 40 wide picture at 20; at 125 the halves -7.5 and 42.5 are cut
    // towards zero, to -7 and 42.
    void relayoutCentresLabels()
    {
        ToolPage tab(0, nullptr);
        tab.resize(80, 90);
        // The tab is never shown, and Qt holds back the resize event of a hidden widget, so the
        // layout is asked for directly.
        tab.relayout();
        QCOMPARE(tab.textLabel()->geometry(), QRect(-30, 60, 140, 20));
        QCOMPARE(tab.imageLabel()->geometry(), QRect(20, 12, 40, 40));
        tab.resize(125, 90);
        tab.relayout();
        QCOMPARE(tab.textLabel()->x(), -7);
        QCOMPARE(tab.imageLabel()->x(), 42);
    }

    void selectionShowsPictureAndBackground()
    {
        ToolPage tab(4, nullptr);
        tab.setSelected(false);
        QVERIFY(!tab.imageLabel()->pixmap(Qt::ReturnByValue).isNull());
        // A null texture means the background brush carries no picture; only selection gives it
        // one.
        QVERIFY(tab.palette().brush(QPalette::Window).texture().isNull());
        tab.setSelected(true);
        QVERIFY(!tab.palette().brush(QPalette::Window).texture().isNull());
    }

    void leftClickPostsPageSwitch()
    {
        Receiver mainWindow;
        auto *tab = new ToolPage(3, &mainWindow);
        tab->resize(125, 90);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

        QTest::mouseClick(tab, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseClick(tab, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // Posted, not sent: nothing arrives before the event loop runs.
        QVERIFY(mainWindow.events.isEmpty());
        // Had the right or middle click posted too, their events would arrive in the same pass and
        // the count would go past 1.
        QTRY_COMPARE(mainWindow.events.size(), 1);
        QCOMPARE(mainWindow.events.first().first, 1001);
        QCOMPARE(mainWindow.events.first().second, intptr_t(3));

        // The index is read at the click, so a changed one shows in the next event.
        tab->setPageIndex(5);
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTRY_COMPARE(mainWindow.events.size(), 2);
        QCOMPARE(mainWindow.events.last().second, intptr_t(5));
    }

    // A tab without a receiver posts nothing, to anyone.
    void noReceiverPostsNothing()
    {
        PostedEventCounter counter;
        qApp->installEventFilter(&counter);
        {
            // The counter sees a tab's event when there is a receiver.
            Receiver mainWindow;
            auto *tab = new ToolPage(2, &mainWindow);
            tab->resize(125, 90);
            QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            // Waiting for delivery leaves a settled count of 1 to compare with after the second
            // click.
            QTRY_COMPARE(counter.pavolenEvents, 1);
        }
        ToolPage tab(1, nullptr);
        tab.resize(125, 90);
        QTest::mouseClick(&tab, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // Delivers whatever the click may have posted while the filter is still installed;
        // otherwise a stray event would go uncounted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&counter);
        QCOMPARE(counter.pavolenEvents, 1);
        QCOMPARE(tab.pageIndex(), 1);
    }
};

QTEST_MAIN(TestToolPage)
#include "tst_gui_toolpage.moc"
