/*
 * Combines the rendering widget with the LivePane logic: Qt events are passed to the pane's
 * handlers and, in most cases, on to OpenglRender. Three labels lie over the picture for logo,
 * message and status. Both paint handlers call updateIdleDisplay(), which asks idleDisplay() what
 * the pane should show and sets the labels to match, so their state follows painting rather than
 * separate notifications.
 */
#include "videoform.h"

#include "mainviewvideowidget.h"
#include "videoformconsole.h"
#include "videorecordstatus.h"

#include <QLabel>
#include <QMouseEvent>

VideoForm::VideoForm(MainviewVideoWidget *grid, int index)
    : OpenglRender(grid)
    , LivePane(grid, index)
{
    setObjectName(QStringLiteral("VideoForm"));
    resize(198, 129);
    setAcceptDrops(true);
    setWindowTitle(tr("Form"));
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    m_logoLabel = new QLabel(this);
    m_logoLabel->setAlignment(Qt::AlignCenter);
    // The labels let mouse events through, so presses and drags over them still reach the pane's
    // own handlers.
    m_logoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_logoLabel->hide();
    m_messageLabel = new QLabel(this);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setStyleSheet(QStringLiteral("QLabel {color: white; background: transparent}"));
    m_messageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_messageLabel->hide();
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setStyleSheet(QStringLiteral("QLabel {color: white; background: rgba(0, 0, 0, 160)}"));
    m_statusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_statusLabel->hide();
    initPane();
}

VideoForm::~VideoForm() = default;

bool VideoForm::isIdleImageHidden() const
{
    return m_logoLabel->isHidden();
}

void VideoForm::layoutOverlays()
{
    // Only m_console is tested, so m_statusBar must exist whenever m_console does.
    if (!m_console)
        return; // still being built
    // The console is a strip along the bottom edge: a pane 129 high puts it at y 109.
    m_console->setGeometry(0, height() - 20, width(), 20);
    m_console->relayoutButtons();
    m_statusBar->setGeometry(0, 3, width(), 20);
    m_statusBar->updateIcons();
}

void VideoForm::resizeEvent(QResizeEvent *event)
{
    OpenglRender::resizeEvent(event);
    layoutOverlays();
}

void VideoForm::hideLogo()
{
    if (!m_logoLabel->isHidden())
        m_logoLabel->hide();
}

void VideoForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        paneLeftPressed();
        locatePressed(event);
    } else if (event->button() == Qt::RightButton && !paneRightPressed(event->globalPos())) {
        return;
    }
    OpenglRender::mousePressEvent(event);
}

// The release of a press goes on to the page, which moves the pane's
// content when the release lands on another pane.
void VideoForm::mouseReleaseEvent(QMouseEvent *event)
{
    locateReleased(event);
    // Ignoring the event is what makes Qt offer it to the parent widget; OpenglRender's release
    // handler is not called.
    event->ignore();
}

void VideoForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The pane decides first, and the base class sees the double click only when it returns true.
    if (paneDoubleClicked())
        OpenglRender::mouseDoubleClickEvent(event);
}

void VideoForm::mouseMoveEvent(QMouseEvent *event)
{
    locateMoved(event);
    OpenglRender::mouseMoveEvent(event);
}

void VideoForm::enterEvent(QEvent *event)
{
    paneEntered();
    OpenglRender::enterEvent(event);
}

void VideoForm::leaveEvent(QEvent *event)
{
    paneLeft();
    OpenglRender::leaveEvent(event);
}

void VideoForm::paintEvent(QPaintEvent *event)
{
    OpenglRender::paintEvent(event);
    updateIdleDisplay();
}

// The grid's repaint tick paints the GL surface, not the panes: a playing
// pane follows its stream's state at each of its pictures' paints.
void VideoForm::paintGL()
{
    OpenglRender::paintGL();
    // A pane that is not playing is brought up to date by paintEvent alone.
    if (isPlaying())
        updateIdleDisplay();
}

void VideoForm::updateIdleDisplay()
{
    const IdleDisplay display = idleDisplay(size());
    // The status label is handled apart from the rest, so it can be shown over video, message or
    // logo alike.
    if (display.status.isEmpty()) {
        m_statusLabel->hide();
    } else {
        // This runs while painting, so a text that has not changed is not set again.
        if (m_statusLabel->text() != display.status)
            m_statusLabel->setText(display.status);
        m_statusLabel->setGeometry(display.statusRect);
        m_statusLabel->show();
    }
    // Exactly one of three states applies: video hides both labels, a message hides the logo, and
    // otherwise the logo replaces the message.
    if (display.video) {
        hideLogo();
        // A message still showing marks the change from refusal to video. Hiding it means later
        // paints skip this branch, so the retry is asked for once per change and not at every
        // picture.
        if (!m_messageLabel->isHidden()) {
            m_messageLabel->hide();
            // The refusal is over: open the stream afresh, from the retry
            // timer and not from inside painting.
            if (m_playing && m_device)
                retryPreviewSoon();
        }
    } else if (!display.message.isEmpty()) {
        hideLogo();
        m_messageLabel->setText(display.message);
        m_messageLabel->setGeometry(display.rect);
        m_messageLabel->show();
    } else {
        // With neither video nor a message, the idle picture is set afresh at each call, since
        // picture and rectangle are computed for the current pane size.
        m_messageLabel->hide();
        m_logoLabel->setPixmap(display.picture);
        m_logoLabel->setGeometry(display.rect);
        m_logoLabel->show();
    }
}
