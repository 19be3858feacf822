#include "replaywindows.h"

#include <QLabel>

namespace {
QLabel *makeNotice(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

LocalVideoReplayWnd::LocalVideoReplayWnd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LocalVideoReplayWnd"));
    m_notice = makeNotice(this, tr("The local video playback is not available yet"));
}

LocalVideoReplayWnd::~LocalVideoReplayWnd() = default;

void LocalVideoReplayWnd::stopAllReplay()
{
}

void LocalVideoReplayWnd::showUp()
{
    window()->activateWindow();
    window()->raise();
}

void LocalVideoReplayWnd::resizeEvent(QResizeEvent *)
{
    m_notice->setGeometry(rect());
}
