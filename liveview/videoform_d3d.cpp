/*
 * Runs a Direct3D live pane: mouse, hover, paint and geometry events go to the shared pane logic,
 * to the renderer base class, or to both. While no video is shown, paintEvent draws the message or
 * picture that idleDisplay hands it. The button bar and the status bar are top-level windows and
 * don't follow the pane by themselves, so layoutOverlays puts them back in screen coordinates
 * after a move or resize, and hideEvent hides them. The status bar comes up through
 * slotCheckShown, which polls until the pane's centre is uncovered.
 */
#include "videoform_d3d.h"

#include "devinfo.h"
#include "mainviewvideowidget.h"
#include "videoformconsole.h"
#include "videorecordstatus.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

VideoForm_D3D::VideoForm_D3D(MainviewVideoWidget *grid, int index)
    : D3DRender(grid)
    , LivePane(grid, index)
{
    setObjectName(QStringLiteral("VideoForm_D3D"));
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    m_checkShownTimer = new QTimer(this);
    m_checkShownTimer->setSingleShot(true);
    // The timer is single shot, so slotCheckShown arms it again after a failed check: one look
    // every 100 ms while the pane is covered.
    m_checkShownTimer->setInterval(100);
    connect(m_checkShownTimer, &QTimer::timeout, this, &VideoForm_D3D::slotCheckShown);
    // The bars float over the presented picture as windows of their own.
    // They are built as windows: made windows afterwards, each would style
    // all its buttons again (64 panes at start).
    initPane(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    for (QWidget *bar : {static_cast<QWidget *>(m_console), static_cast<QWidget *>(m_statusBar)})
        bar->setAttribute(Qt::WA_ShowWithoutActivating);
}

VideoForm_D3D::~VideoForm_D3D() = default;

void VideoForm_D3D::layoutOverlays()
{
    if (!m_console)
        return; // still being built
    m_console->resize(width(), 20);
    // move() of a top-level window takes screen coordinates, hence mapToGlobal. In a pane 240 high
    // the bar starts at pane row 220 and ends at the bottom edge.
    m_console->move(mapToGlobal(QPoint(0, height() - 20)));
    // Must follow the resize, because the buttons are placed from the bar's current width and
    // height.
    m_console->relayoutButtons();
    m_statusBar->resize(width(), 20);
    m_statusBar->move(mapToGlobal(QPoint(0, 3)));
    m_statusBar->updateIcons();
}

void VideoForm_D3D::onWindowMoved()
{
    if (isVisible())
        layoutOverlays();
}

// The status icons are shown only once the pane's centre is really on
// screen (not covered by another window).
void VideoForm_D3D::slotCheckShown()
{
    // With no talk, sound or manual recording the check ends without arming the timer, so polling
    // rests until the next call.
    const bool busy = m_talkState != 0 || m_soundOn || (slot() && slot()->manualRecording);
    if (!busy || !m_statusBar)
        return;
    m_checkShownTimer->stop();
    const QPoint centre = mapToGlobal(rect().center());
    for (QWidget *w = QApplication::widgetAt(centre); w; w = w->parentWidget()) {
        if (w == this) {
            m_statusBar->show();
            return;
        }
    }
    m_checkShownTimer->start();
}

void VideoForm_D3D::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        paneLeftPressed();
        locatePressed(event);
    } else if (event->button() == Qt::RightButton && !paneRightPressed(event->globalPos())) {
        return;
    }
    D3DRender::mousePressEvent(event);
}

void VideoForm_D3D::mouseReleaseEvent(QMouseEvent *event)
{
    locateReleased(event);
    // Left unaccepted, so Qt passes the release on to the parent widget.
    event->ignore();
}

void VideoForm_D3D::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (paneDoubleClicked())
        D3DRender::mouseDoubleClickEvent(event);
}

void VideoForm_D3D::mouseMoveEvent(QMouseEvent *event)
{
    locateMoved(event);
    D3DRender::mouseMoveEvent(event);
}

void VideoForm_D3D::enterEvent(QEvent *event)
{
    paneEntered();
    D3DRender::enterEvent(event);
}

// Moving onto the floating button bar must not hide it.
void VideoForm_D3D::leaveEvent(QEvent *event)
{
    // Entering the bar's window also raises a leave event here, so the cursor position decides
    // whether the pane was really left.
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        paneLeft();
    D3DRender::leaveEvent(event);
}

void VideoForm_D3D::paintEvent(QPaintEvent *event)
{
    D3DRender::paintEvent(event);
    const IdleDisplay display = idleDisplay(size());
    m_logoHidden = display.video || display.picture.isNull();
    if (!display.status.isEmpty()) {
        // This painter must end with its block: Qt allows one active painter on a widget, and
        // another is opened below.
        QPainter strip(this);
        strip.fillRect(display.statusRect, QColor(0, 0, 0, 160));
        strip.setPen(Qt::white);
        strip.drawText(display.statusRect, Qt::AlignCenter | Qt::TextWordWrap, display.status);
    }
    if (display.video || isPaintOnScreen())
        return;
    QPainter painter(this);
    if (!display.message.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(display.rect, Qt::AlignCenter | Qt::TextWordWrap, display.message);
    } else if (!display.picture.isNull()) {
        // Centres the picture: one 100 wide in a rectangle 300 wide starts 100 pixels from the
        // left.
        const QRect target(display.rect.topLeft() + QPoint((display.rect.width() - display.picture.width()) / 2,
                                                            (display.rect.height() - display.picture.height()) / 2),
                           display.picture.size());
        painter.drawPixmap(target, display.picture);
    }
}

void VideoForm_D3D::idleImageChanged()
{
    update();
}

void VideoForm_D3D::moveEvent(QMoveEvent *event)
{
    D3DRender::moveEvent(event);
    layoutOverlays();
}

void VideoForm_D3D::resizeEvent(QResizeEvent *event)
{
    D3DRender::resizeEvent(event);
    // Runs after the resize event is over. With the pane as context object the call is dropped if
    // the pane is destroyed first.
    QTimer::singleShot(1, this, &VideoForm_D3D::layoutOverlays);
}

void VideoForm_D3D::showEvent(QShowEvent *event)
{
    D3DRender::showEvent(event);
    slotCheckShown();
}

void VideoForm_D3D::hideEvent(QHideEvent *event)
{
    D3DRender::hideEvent(event);
    if (m_console)
        m_console->hide();
    if (m_statusBar)
        m_statusBar->hide();
    // A pending check would otherwise keep polling for a pane that is not on screen.
    m_checkShownTimer->stop();
}
