// The main window's own frame: title buttons, dragging by the header,
// resizing on 2-pixel edge bands, maximise and restore, the header picture.
#include "mainwindow.h"

#include "mainview.h"
#include "playbackpages.h"
#include "skinpaths.h"
#include "systemutils.h"
#include "toolpage.h"
#include "windowframe.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

// Draws and drives the frame of a window that has no system title bar. Mouse moves with no button
// held choose the resize edge, a left press turns that choice into a resize or a header drag,
// later moves carry it out, and the release ends it. While m_maximized is set, all three mouse
// handlers return at once. Geometry is set directly, so the children are laid out by explicit
// layoutWidgets calls.
void MainWindow::onBtnCloseClicked()
{
    close();
}

void MainWindow::onBtnMinClicked()
{
    showMinimized();
}

// Default-built arguments are invalid and bring back the real screens; the two values are tested
// separately.
void MainWindow::setFrameScreens(const QRect &available, const QSize &desktop)
{
    m_frameScreen = available;
    m_frameDesktop = desktop;
}

QRect MainWindow::screenUnderPointer() const
{
    if (m_frameScreen.isValid())
        return m_frameScreen;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int index = screenIndexAt(QCursor::pos());
    QScreen *screen = index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize MainWindow::desktopSize() const
{
    if (m_frameDesktop.isValid())
        return m_frameDesktop;
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualSize() : QSize();
}

void MainWindow::onBtnMaxClicked()
{
    if (m_availableWidth < 1280)
        return;
    const QRect s = screenUnderPointer();
    int tabWidth = 145;
    // m_maximized alone records the state: the window is sized with setGeometry, not
    // showMaximized, so Qt's own window state does not follow.
    if (m_maximized) {
        setGeometry(0, 0, 1176, 664);
        // Centred on the screen under the pointer, also on a screen that
        // does not start at the top of the desktop.
        move(s.left() + (s.width() - 1280) / 2, s.top() + (s.height() - 720) / 2);
        tabWidth = 120;
        m_maximized = false;
    } else {
        setGeometry(s);
        m_maximized = true;
    }
    // Tabs start 230 pixels in: the third (i = 2) lies at 520 when maximised and at 470 when
    // restored.
    for (int i = 0; i < tabCount(); ++i) {
        if (ToolPage *t = tab(i)) {
            t->setGeometry(230 + i * tabWidth, 0, tabWidth, kHeaderHeight);
            t->relayout();
        }
    }
    layoutWidgets();
}

QRect MainWindow::innerGlobalRect() const
{
    // QRect's bottom right is inclusive, as the two-point constructor expects, so the size is
    // kept.
    return QRect(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
}

void MainWindow::hitTestEdge(const QPoint &globalPos)
{
    m_resizeEdge = WindowFrame::edgeAt(innerGlobalRect(), globalPos);
    setCursor(WindowFrame::cursorFor(m_resizeEdge));
}

void MainWindow::applyWindowFlags()
{
    // Replaces the whole flag set, hence stay-on-top is added afterwards; Qt hides a visible
    // window here until it is shown again.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    if (m_liveView.values[0] == 1)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Without tracking, moves arrive only with a button held and hovering could not choose an
    // edge.
    m_centralWidget->setMouseTracking(true);
    m_leftPressed = false;
    m_resizeEdge = WindowFrame::None;
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (m_maximized)
        return;
    if (event->button() != Qt::LeftButton) {
        QMainWindow::mousePressEvent(event);
        return;
    }
    m_leftPressed = true;
    if (m_resizeEdge != WindowFrame::None)
        grabMouse();
    else
        m_pressOffset = event->globalPos() - frameGeometry().topLeft();
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_maximized)
        return;
    if (!m_leftPressed) {
        hitTestEdge(event->globalPos());
    } else if (m_resizeEdge == WindowFrame::None) {
        // The offset dates from the press, so this tests where the drag began, not where the
        // pointer is now.
        if (m_pressOffset.y() <= kHeaderHeight) {
            move(event->globalPos() - m_pressOffset);
            // Child widgets get no move event when their window moves, so the pages are told here.
            if (m_mainView)
                m_mainView->onWindowMoved();
            if (m_localPlayback)
                m_localPlayback->moveOverlays();
            if (m_remotePlayback)
                m_remotePlayback->moveOverlays();
        }
        event->accept();
    } else {
        const QRect r = WindowFrame::resized(m_resizeEdge, innerGlobalRect(), event->globalPos(), minimumSize());
        if (WindowFrame::acceptable(r, desktopSize()))
            setGeometry(r);
        layoutWidgets();
    }
    QMainWindow::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_maximized || event->button() != Qt::LeftButton)
        return;
    // m_resizeEdge stays set until the next move without a button tests the edges again.
    m_leftPressed = false;
    if (m_resizeEdge != WindowFrame::None) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
    }
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (painter.isActive())
        painter.drawPixmap(QRect(0, 0, width(), kHeaderHeight),
                           QPixmap(SkinPaths::mainWindowFolder() + QStringLiteral("mw_title.png")));
}

// Lays out nothing: code that resizes the window calls layoutWidgets itself, as onBtnMaxClicked
// and mouseMoveEvent do.
void MainWindow::resizeEvent(QResizeEvent *)
{
}
