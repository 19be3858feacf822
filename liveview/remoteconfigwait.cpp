/*
 * Shows a sign over the tree while one device request is outstanding, and ends the wait by answer,
 * time-out or device change. begin() stores the record and its log-in handle; a non-null record is
 * what marks the wait as active. answered() closes it silently, while the deadline and
 * deviceChanged() go through fail(), which also logs and reports. Both ways pass through end(),
 * which resets the state and the display.
 */
#include "remoteconfigwait.h"

#include "devinfo.h"
#include "liveclock.h"
#include "logger.h"
#include "skinhelper.h"

#include <dravik.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QWidget>

namespace {

constexpr int kSignWidth = 220;
constexpr int kSignHeight = 48;

} // namespace

RemoteConfigWait::RemoteConfigWait(QWidget *tree, std::function<void(const QString &)> tell)
    : QObject(tree)
    , m_tree(tree)
    , m_tell(std::move(tell))
{
    m_sign = new QWidget(tree);
    m_sign->setObjectName(QStringLiteral("remoteConfigWait"));
    m_sign->setAttribute(Qt::WA_StyledBackground);
    m_sign->setStyleSheet(QStringLiteral("QWidget#remoteConfigWait {background: rgba(0, 0, 0, 170); border-radius: 4px}"
                                         "QLabel {color: white; background: transparent}"));
    auto *layout = new QHBoxLayout(m_sign);
    layout->setContentsMargins(8, 4, 8, 4);
    m_spinner = new QLabel(m_sign);
    m_spinner->setFixedSize(32, 32);
    m_movie = new QMovie(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/wait.gif"), QByteArray(),
                         m_sign);
    m_movie->setScaledSize(QSize(32, 32));
    m_spinner->setMovie(m_movie);
    layout->addWidget(m_spinner);
    auto *text = new QLabel(tr("Waiting for the device..."), m_sign);
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    m_sign->hide();
    m_deadline = new LiveTimer(QX_GetRequestTimeout(), this);
    connect(m_deadline, &LiveTimer::timeout, this,
            [this] { fail(tr("The device did not answer in time. Please try again later")); });
    // The sign is not in a layout of the tree, so it has to watch the tree's resizes to stay
    // centred.
    tree->installEventFilter(this);
}

RemoteConfigWait::~RemoteConfigWait() = default;

void RemoteConfigWait::begin(DRV_DEV_INFO *record)
{
    if (!record)
        return;
    m_record = record;
    // The handle is copied because the record's own may change; deviceChanged() compares the two
    // to notice a new log-in.
    m_loginHandle = record->loginHandle;
    // The device library gives a device this long for an answer it waits for.
    m_deadline->setInterval(QX_GetRequestTimeout());
    m_deadline->start();
    // Resizes are ignored while the sign is hidden, so its place is worked out afresh before it is
    // shown.
    placeSign();
    m_sign->raise();
    m_sign->show();
    m_movie->start();
    m_tree->setCursor(Qt::BusyCursor);
}

void RemoteConfigWait::answered(int64_t loginHandle)
{
    if (m_record && loginHandle == m_loginHandle)
        end();
}

void RemoteConfigWait::deviceChanged(DRV_DEV_INFO *record)
{
    // Once this passes, record equals the non-null m_record and can be dereferenced.
    if (!m_record || record != m_record)
        return;
    if (record->online != 1)
        fail(tr("The device is offline"));
    else if (record->loginHandle != m_loginHandle)
        fail(tr("The device did not answer in time. Please try again later"));
}

void RemoteConfigWait::end()
{
    m_record = nullptr;
    m_loginHandle = 0;
    m_deadline->stop();
    m_movie->stop();
    m_sign->hide();
    m_tree->unsetCursor();
}

void RemoteConfigWait::fail(const QString &text)
{
    // With no wait running there is nothing to report, and m_record is needed for the log line
    // below.
    if (!m_record)
        return;
    writeLog(1, "remote configuration of %s: %s", fieldText(m_record->devId).constData(), text.toUtf8().constData());
    // end() clears m_record, so it follows the log line; it precedes m_tell so that a new wait
    // begun from the callback is not wiped out.
    end();
    if (m_tell)
        m_tell(text);
}

void RemoteConfigWait::placeSign()
{
    // A tree 300 wide gives the full 220 at x 40; one 150 wide gives 142 at x 4.
    const int w = qMin(kSignWidth, m_tree->width() - 8);
    m_sign->setGeometry((m_tree->width() - w) / 2, (m_tree->height() - kSignHeight) / 2, w, kSignHeight);
}

bool RemoteConfigWait::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree && event->type() == QEvent::Resize && !m_sign->isHidden())
        placeSign();
    return QObject::eventFilter(watched, event);
}
