#include "ccountdowndlg.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

CCountDownDlg::CCountDownDlg(QWidget *parent, int seconds)
    : QDialog(parent)
    , m_remaining(seconds)
{
    setObjectName(QStringLiteral("CCountDownDlg"));
    setWindowTitle(tr("Searching"));
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &CCountDownDlg::tick);
    m_label->setText(tr("Searching for devices, %1 s left").arg(m_remaining));
    m_timer->start();
}

void CCountDownDlg::tick()
{
    --m_remaining;
    m_label->setText(tr("Searching for devices, %1 s left").arg(m_remaining));
    if (m_remaining <= 0) {
        m_timer->stop();
        done(1);
    }
}
