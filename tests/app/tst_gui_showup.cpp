// What the running client does when a second start wakes it: the window
// the user works in comes to the front, whatever state it was left in.

#include "startup.h"

#include <QtTest>
#include <QWidget>

class TestShowUp : public QObject
{
    Q_OBJECT

private slots:
    void windowComesToTheFront_data()
    {
        QTest::addColumn<QString>("left"); // how the user left the window
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("behind another window") << "behind";
        QTest::newRow("maximised, then minimised") << "maximised";
    }
    void windowComesToTheFront()
    {
        QFETCH(QString, left);
        QWidget window;
        window.resize(400, 300);
        QWidget other;
        other.resize(200, 100);
        if (left == "maximised")
            window.showMaximized();
        else
            window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        if (left != "behind")
            window.setWindowState(window.windowState() | Qt::WindowMinimized);

        bringToFront(&window);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        QCOMPARE(window.isMaximized(), left == "maximised");
        QTRY_VERIFY(window.isActiveWindow());
    }

    void nothingToShowIsNoFault() { bringToFront(nullptr); }
};

QTEST_MAIN(TestShowUp)
#include "tst_gui_showup.moc"
