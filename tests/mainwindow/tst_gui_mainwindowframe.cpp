// The main window's own frame: the 2-pixel edge bands, dragging by the
// header, resizing within the limits, maximise and restore.
#include "loginfixture.h"
#include "mainwindow.h"
#include "toolpage.h"
#include "windowframe.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Delivers one synthetic event at once through sendEvent, so its effect can be checked on the next
// line. The point is given in global coordinates and mapped to the widget at the moment of
// sending, which matters once a drag has moved the window.
void mouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    // A move carries no changed button but does report `button` as held, and a release reports
    // none held. With the default argument even a hover move therefore arrives with the left
    // button down; only a preceding press event sets a drag apart from it.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(w->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

// Drives a real MainWindow with synthetic mouse events and button clicks. The band test needs no
// window and asks WindowFrame directly; the others give the window fixed screen sizes before init,
// and the expected geometry follows from those sizes.
class TestMainWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void edgeBands_data();
    void edgeBands();
    void maximisedWindowIgnoresTheMouse();
    void restoreThenDragByHeaderOnly();
    void resizeKeepsLimits();
    void narrowScreenKeepsMaximised();
    void restoreOnSecondaryScreen();

private:
    void restored(MainWindow &window);
    QTemporaryDir m_dir;
    // Area the window fills when maximised. It is 40 pixels lower than the 1920x1080 desktop
    // passed beside it, and 1040 also serves as the height limit in the resize test.
    const QRect m_screen{0, 0, 1920, 1040};
};

void TestMainWindowFrame::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loginfixture::useFolder(m_dir);
}

void TestMainWindowFrame::edgeBands_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("cursor");
    // Inner rectangle (100, 100)-(1099, 899).
    QTest::newRow("top-left 3x3 is the corner") << QPoint(102, 102) << 4 << int(Qt::SizeFDiagCursor);
    // The rectangle is inclusive, so (1099, 899) is its last pixel. Edge codes in these rows: 0
    // top, 1 bottom, 2 left, 3 right, 4 top-left, 5 bottom-left, 6 bottom-right, 7 top-right, 8
    // none.
    QTest::newRow("bottom-right") << QPoint(1099, 899) << 6 << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-left") << QPoint(100, 897) << 5 << int(Qt::SizeBDiagCursor);
    QTest::newRow("top-right") << QPoint(1097, 100) << 7 << int(Qt::SizeBDiagCursor);
    QTest::newRow("left") << QPoint(101, 500) << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("right") << QPoint(1098, 500) << 3 << int(Qt::SizeHorCursor);
    QTest::newRow("top") << QPoint(500, 100) << 0 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(500, 899) << 1 << int(Qt::SizeVerCursor);
    // One pixel further in than the first row on both axes: 102 still counts as the corner, 103 no
    // longer does.
    QTest::newRow("just inside the band") << QPoint(103, 103) << 8 << int(Qt::ArrowCursor);
}

void TestMainWindowFrame::edgeBands()
{
    QFETCH(QPoint, point);
    QFETCH(int, edge);
    QFETCH(int, cursor);
    const QRect inner(QPoint(100, 100), QPoint(1099, 899));
    QCOMPARE(int(WindowFrame::edgeAt(inner, point)), edge);
    QCOMPARE(int(WindowFrame::cursorFor(edge)), cursor);
}

// Brings a window to the state the drag and resize tests start from: shown maximised, then
// restored by one click on the maximise button.
void TestMainWindowFrame::restored(MainWindow &window)
{
    window.setAvailableSize(m_screen.width(), m_screen.height());
    window.setFrameScreens(m_screen, QSize(1920, 1080));
    window.init(0);
    window.show();
    QVERIFY(window.isMaximizedByFrame());
    window.maxButton()->click();
    QVERIFY(!window.isMaximizedByFrame());
}

void TestMainWindowFrame::maximisedWindowIgnoresTheMouse()
{
    MainWindow window;
    window.setAvailableSize(m_screen.width(), m_screen.height());
    window.setFrameScreens(m_screen, QSize(1920, 1080));
    window.init(0);
    window.show();
    const QRect before = window.geometry();
    const QPoint header = window.mapToGlobal(QPoint(600, 40));
    mouse(&window, QEvent::MouseButtonPress, header);
    mouse(&window, QEvent::MouseMove, header + QPoint(50, 50));
    mouse(&window, QEvent::MouseButtonRelease, header + QPoint(50, 50));
    QCOMPARE(window.geometry(), before);
    // Hovering over the left border, which would give edge 2 on a restored window, must still
    // report 8 (none).
    mouse(&window, QEvent::MouseMove, window.mapToGlobal(QPoint(0, 500)));
    QCOMPARE(window.resizeEdge(), 8);
}

void TestMainWindowFrame::restoreThenDragByHeaderOnly()
{
    MainWindow window;
    restored(window);
    QCOMPARE(window.size(), QSize(1176, 664));
    // The position is centred for a 1280x720 box, not for the 1176x664 size checked above: (320,
    // 160).
    QCOMPARE(window.pos(), QPoint((1920 - 1280) / 2, (1040 - 720) / 2));
    QCOMPARE(window.tab(1)->geometry(), QRect(230 + 120, 0, 120, 80));
    QCOMPARE(window.page(0)->geometry(), QRect(1, 82, 1176 - 7, 664 - 87));

    // Below the header a drag moves nothing.
    QPoint start = window.pos();
    QPoint p = window.mapToGlobal(QPoint(500, 300));
    mouse(&window, QEvent::MouseButtonPress, p);
    mouse(&window, QEvent::MouseMove, p + QPoint(40, 20));
    mouse(&window, QEvent::MouseButtonRelease, p + QPoint(40, 20));
    QCOMPARE(window.pos(), start);

    // In the header it follows the pointer.
    p = window.mapToGlobal(QPoint(500, 40));
    mouse(&window, QEvent::MouseButtonPress, p);
    mouse(&window, QEvent::MouseMove, p + QPoint(40, 20));
    // Offsets count from the press point, not from the previous move, so the window ends 70, 25
    // away and not 110, 45.
    mouse(&window, QEvent::MouseMove, p + QPoint(70, 25));
    mouse(&window, QEvent::MouseButtonRelease, p + QPoint(70, 25));
    QCOMPARE(window.pos(), start + QPoint(70, 25));

    // Right button: the base handler, no drag.
    start = window.pos();
    p = window.mapToGlobal(QPoint(500, 40));
    mouse(&window, QEvent::MouseButtonPress, p, Qt::RightButton);
    // This move reports the left button as held, so the test also shows that the press decides
    // whether a drag begins.
    mouse(&window, QEvent::MouseMove, p + QPoint(40, 20));
    QCOMPARE(window.pos(), start);
}

void TestMainWindowFrame::resizeKeepsLimits()
{
    MainWindow window;
    restored(window);
    // At position (320, 160) the right edge pixel is then 320 + 1199 = 1519.
    window.resize(1200, 800);
    const QRect start = window.geometry();
    const QPoint rightEdge = window.mapToGlobal(QPoint(window.width() - 1, 300));
    mouse(&window, QEvent::MouseMove, rightEdge); // hover: edge and cursor
    QCOMPARE(window.resizeEdge(), 3);
    QCOMPARE(window.cursor().shape(), Qt::SizeHorCursor);

    mouse(&window, QEvent::MouseButtonPress, rightEdge);
    mouse(&window, QEvent::MouseMove, rightEdge + QPoint(100, 0));
    // The new width runs from the left edge to the pointer.
    QCOMPARE(window.width(), rightEdge.x() + 100 - start.left());
    QCOMPARE(window.pos(), start.topLeft());
    // Under 1024 wide nothing changes, but the layout is still redone.
    window.page(0)->setGeometry(0, 0, 10, 10);
    // The pointer is now at 1219, which would make the width 1219 - 320 = 899. The window stays at
    // 1299, from the earlier 1619 - 320, and the page spoiled above must get its geometry back.
    mouse(&window, QEvent::MouseMove, rightEdge + QPoint(-300, 0));
    QCOMPARE(window.width(), 1299);
    QCOMPARE(window.page(0)->geometry(), QRect(1, 82, 1299 - 7, 800 - 87));
    mouse(&window, QEvent::MouseButtonRelease, rightEdge);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

    // Bottom edge past the desktop height minus the task bar: refused.
    const QPoint bottom = window.mapToGlobal(QPoint(600, window.height() - 1));
    mouse(&window, QEvent::MouseMove, bottom);
    QCOMPARE(window.resizeEdge(), 1);
    mouse(&window, QEvent::MouseButtonPress, bottom);
    // Asks for a height of 1050, above the 1040 available. The drag stays active after the
    // refusal, so the next move to 900 is accepted without a new press.
    mouse(&window, QEvent::MouseMove, QPoint(bottom.x(), window.y() + 1050));
    QCOMPARE(window.height(), 800);
    mouse(&window, QEvent::MouseMove, QPoint(bottom.x(), window.y() + 900));
    QCOMPARE(window.height(), 900);
    QCOMPARE(window.width(), 1299);
    mouse(&window, QEvent::MouseButtonRelease, bottom);

    // The top-left corner moves both edges.
    const QRect before = window.geometry();
    const QPoint corner = window.mapToGlobal(QPoint(1, 1));
    mouse(&window, QEvent::MouseMove, corner);
    QCOMPARE(window.resizeEdge(), 4);
    mouse(&window, QEvent::MouseButtonPress, corner);
    mouse(&window, QEvent::MouseMove, corner - QPoint(20, 10));
    mouse(&window, QEvent::MouseButtonRelease, corner - QPoint(20, 10));
    // The press was one pixel inside the corner and the new corner lands on the pointer, hence 19
    // and 9 rather than 20 and 10.
    QCOMPARE(window.geometry().topLeft(), before.topLeft() - QPoint(19, 9));
    QCOMPARE(window.geometry().bottomRight(), before.bottomRight());
}

void TestMainWindowFrame::narrowScreenKeepsMaximised()
{
    MainWindow window;
    window.setAvailableSize(1024, 768);
    window.setFrameScreens(QRect(0, 0, 1024, 768), QSize(1024, 768));
    window.init(0);
    window.show();
    const QRect before = window.geometry();
    // The same click that restores the window on the wide screen must leave it maximised here,
    // with its geometry untouched.
    window.maxButton()->click();
    QVERIFY(window.isMaximizedByFrame());
    QCOMPARE(window.geometry(), before);
}

void TestMainWindowFrame::restoreOnSecondaryScreen()
{
    MainWindow window;
    restored(window);
    // Maximise on a second screen right of and below the first.
    const QRect second(1920, 200, 1920, 1040);
    // The desktop size spans both screens: 1920 + 1920 wide and 200 + 1040 high. The window is
    // still restored here; the click below takes it to the new screen.
    window.setFrameScreens(second, QSize(3840, 1240));
    window.maxButton()->click();
    QVERIFY(window.isMaximizedByFrame());
    QCOMPARE(window.geometry(), second);
    // Tabs are 145 wide when maximised and 120 when restored, so the third one starts at 520.
    QCOMPARE(window.tab(2)->geometry(), QRect(230 + 2 * 145, 0, 145, 80));
    window.maxButton()->click();
    // The centring is offset by the second screen's origin, giving (2240, 360).
    QCOMPARE(window.pos(), QPoint(1920 + (1920 - 1280) / 2, 200 + (1040 - 720) / 2));
}

QTEST_MAIN(TestMainWindowFrame)
#include "tst_gui_mainwindowframe.moc"
