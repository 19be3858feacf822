/*
 * Adds the recording icons and the data-plan message to the OpenGL playback renderer. Each paint
 * lets the renderer finish and then works out the message again, so a change in the device's state
 * shows at the next paint without any signal. The icon strip is placed again on moves, on resizes
 * and when recording is switched on. The Direct3D cell takes its text from playbackCellMessage
 * too, so both kinds of cell agree.
 */
#include "videowidget.h"

#include "errortext.h"
#include "global.h"
#include "videorecordstatus.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

QString playbackCellMessage(const QString &deviceId)
{
    if (deviceId.isEmpty())
        return QString();
    const std::shared_ptr<Global> global = Global::instance();
    const PlayerDevicePtr dev = global->findDevice(deviceId);
    if (!dev || global->loginType != 1 || dev->tstcard == 0)
        return QString();
    // An online device passes only in network mode 2; an offline one goes on to the plan check
    // whatever its mode.
    if (dev->online && dev->netWorkMode != 2)
        return QString();
    if (!isDataPlanBlocked(dev->remind) && dev->comboType != 1)
        return QString();
    return dataPlanStatusText(dev->remind, dev->isBinder, dev->comboType);
}

VideoWidget::VideoWidget(QWidget *parent) : OpenglRender2(parent)
{
    m_recordStatus = new VideoRecordStatus(this);
    m_messageLabel = new QLabel(this);
    QPalette palette = m_messageLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_messageLabel->setPalette(palette);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->hide();
}

VideoWidget::~VideoWidget() = default;

void VideoWidget::setPause(bool pause)
{
    m_cellPaused = pause;
    OpenglRender2::setPause(pause);
}

void VideoWidget::setRecordStatusVisible(bool on)
{
    m_recordStatusVisible = on;
    m_recordStatus->setStatus(VideoRecordStatus::Recording, on);
    if (on) {
        placeStrip();
        m_recordStatus->show();
    }
}

// isHidden() reports the label's own hidden state, so the text is still returned while the cell
// itself is not on screen.
QString VideoWidget::messageText() const
{
    return m_messageLabel->isHidden() ? QString() : m_messageLabel->text();
}

void VideoWidget::updateMessage()
{
    const QString text = playbackCellMessage(deviceId());
    if (text.isEmpty()) {
        m_messageLabel->hide();
        return;
    }
    // The message takes the middle three quarters of the cell: at a height of 400 the band is 300
    // high and starts at 50.
    const int band = height() * 3 / 4;
    m_messageLabel->setText(text);
    m_messageLabel->setGeometry(0, (height() - band) / 2, width(), band);
    m_messageLabel->show();
    m_messageLabel->raise();
}

void VideoWidget::paintEvent(QPaintEvent *event)
{
    OpenglRender2::paintEvent(event);
    updateMessage();
}

void VideoWidget::placeStrip()
{
    m_recordStatus->setGeometry(0, 3, width(), 20);
    m_recordStatus->updateIcons();
}

void VideoWidget::moveEvent(QMoveEvent *event)
{
    OpenglRender2::moveEvent(event);
    placeStrip();
}

void VideoWidget::resizeEvent(QResizeEvent *event)
{
    OpenglRender2::resizeEvent(event);
    QPointer<VideoWidget> self(this);
    // The strip is placed from the event loop, after this event has returned.
    QTimer::singleShot(1, this, [self] {
        if (self)
            self->placeStrip();
    });
}
