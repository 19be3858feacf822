/*
 * Shows a centred notice in place of a replay: the label is a child of the window and is stretched
 * over it at each resize, and stopAllReplay does nothing.
 */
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

RecordWnd::RecordWnd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RecordWnd"));
    m_notice = makeNotice(this, tr("The device video playback is not available yet"));
}

RecordWnd::~RecordWnd() = default;

void RecordWnd::stopAllReplay()
{
}

void RecordWnd::showUp()
{
    window()->activateWindow();
    window()->raise();
}

void RecordWnd::resizeEvent(QResizeEvent *)
{
    m_notice->setGeometry(rect());
}
