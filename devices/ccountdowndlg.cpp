/*
 * Counts down once per timer tick and closes itself with accept at the end, while the close button
 * rejects. The timer starts in the constructor, so the count runs from creation and not from the
 * moment the dialog is shown.
 */
#include "ccountdowndlg.h"

#include "deviceseams.h"
#include "dialogform.h"
#include "titlestrip.h"

#include <QTimer>

CCountDownDlg::CCountDownDlg(QWidget *parent)
    : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("CCountDownDlg"));
    setWindowTitle(tr("CCountDownDlg"));
    resize(520, 186);
    m_btnClose = formButton(this, "m_btnClose", QString(), QRect(500, 0, 20, 21));
    m_lblTextInfo = formLabel(this, "m_lblTextInfo", QString(), QRect(30, 50, 471, 41));
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CCountDownDlg::OnTimeCountTimer);
    skinCloseButton(m_btnClose, QStringLiteral("mw_closA.png"));
    connect(m_btnClose, &QPushButton::clicked, this, &CCountDownDlg::onbtnCloseclicked);
    m_timer->start(DeviceSeams::waitMs(1000));
}

void CCountDownDlg::OnTimeCountTimer()
{
    // Decremented before it is shown: the first tick displays 9, and the tenth displays 0 and
    // accepts. The label is empty until the first tick.
    --m_remaining;
    m_lblTextInfo->setText(tr("Searching devices, please wait.....") + QString::number(m_remaining));
    if (m_remaining < 1) {
        m_timer->stop();
        accept();
    }
}

void CCountDownDlg::onbtnCloseclicked()
{
    close();
    reject();
}

void CCountDownDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}
