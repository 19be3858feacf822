/*
 * Compares the typed text with loggedInPassword and slows down repeated wrong guesses.
 * onOKBtnClicked() counts the failures and gets the wait from delayUnitsAfter(); onDelayTick()
 * then counts m_remainingUnits down, one per timer tick, and gives OK back at zero. The failure
 * count returns to zero only with the right password, so the waits keep growing while the same
 * screen is up. The key and close handlers refuse the usual ways of dismissing a dialog.
 */
#include "lockscreenwidget.h"

#include "dialogform.h"
#include "loginsession.h"
#include "skinhelper.h"
#include "titlestrip.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>

namespace {

// Shared by all lock screens of the process and read when a wait starts, so a change takes effect
// with the next wait.
int delayUnitMs = 1000;

} // namespace

// ---- LockScreenWidget

int LockScreenWidget::delayUnitsAfter(int failures)
{
    if (failures < kFreeAttempts)
        return 0;
    // With three free attempts, 3 failures give 1 unit, 4 give 2, 5 give 4 and 8 give 32; 9 would
    // give 64 and is capped at 60. Limiting the exponent to 6 also keeps the shift from
    // overflowing after a long run of failures.
    const int doublings = qMin(failures - kFreeAttempts, 6);
    return qMin(1 << doublings, kMaxDelayUnits);
}

void LockScreenWidget::setDelayUnitMs(int ms)
{
    delayUnitMs = qMax(1, ms);
}

LockScreenWidget::LockScreenWidget(QWidget *parent)
    : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("LockScreenWidget"));
    setFixedSize(385, 187);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("LockScreenWidget"));
    m_title = formLabel(this, "m_title", tr("Please enter a password"), QRect(80, 40, 231, 21));
    m_title->setAlignment(Qt::AlignCenter);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("m_password"));
    m_password->setGeometry(90, 70, 211, 20);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(31);
    m_btnOk = formButton(this, "m_btnOk", tr("OK"), QRect(150, 110, 75, 23));
    m_btnClose = formButton(this, "m_btnClose", QString(), QRect(360, 0, 20, 21));
    m_lblHint = formLabel(this, "m_lblHint", QString(), QRect(20, 145, 345, 20));
    m_lblHint->setAlignment(Qt::AlignCenter);
    m_delayTimer = new QTimer(this);
    connect(m_delayTimer, &QTimer::timeout, this, &LockScreenWidget::onDelayTick);

    connect(m_btnOk, &QPushButton::clicked, this, &LockScreenWidget::onOKBtnClicked);
    skinCloseButton(m_btnClose, QStringLiteral("mw_closA.png"));
    connect(m_btnClose, &QPushButton::clicked, this, &LockScreenWidget::onbtnCloseclicked);
    m_btnClose->hide();
}

LockScreenWidget::~LockScreenWidget() = default;

void LockScreenWidget::onOKBtnClicked()
{
    // The counter keeps the wait, not just the disabled button: a call that arrives meanwhile is
    // neither checked nor counted.
    if (m_remainingUnits > 0)
        return;
    const QByteArray typed = m_password->text().toUtf8();
    // The comparison is made on UTF-8 bytes, and qstrnlen() keeps the read inside the array.
    if (typed == QByteArray(loggedInPassword, int(qstrnlen(loggedInPassword, sizeof loggedInPassword)))) {
        m_failures = 0;
        accept();
        return;
    }
    ++m_failures;
    shakePassword();
    m_lblHint->setText(tr("The password error"));
    m_remainingUnits = delayUnitsAfter(m_failures);
    if (m_remainingUnits > 0) {
        m_btnOk->setEnabled(false);
        m_lblHint->setText(tr("Wrong password. Try again in %n second(s).", nullptr, m_remainingUnits));
        m_delayTimer->start(delayUnitMs);
    }
}

void LockScreenWidget::onDelayTick()
{
    // The first tick comes one full unit after the failure. With 2 units left it shows 1, and the
    // next tick stops the timer and enables OK.
    if (--m_remainingUnits > 0) {
        m_lblHint->setText(tr("Wrong password. Try again in %n second(s).", nullptr, m_remainingUnits));
        return;
    }
    m_delayTimer->stop();
    m_lblHint->setText(tr("The password error"));
    m_btnOk->setEnabled(true);
}

void LockScreenWidget::shakePassword()
{
    auto *animation = new QPropertyAnimation(m_password, "geometry", this);
    const QRect start = m_password->geometry();
    animation->setDuration(500);
    animation->setStartValue(start);
    // Nine key frames swing the field 4 pixels left on odd steps and 4 right on even ones; the end
    // value puts it back where it was.
    for (int i = 1; i <= 9; ++i)
        animation->setKeyValueAt(i / 10.0, start.translated(i % 2 ? -4 : 4, 0));
    animation->setEndValue(start);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void LockScreenWidget::onbtnCloseclicked()
{
    QDialog::reject();
}

void LockScreenWidget::keyPressEvent(QKeyEvent *event)
{
    // Every key, Escape and Return included, is swallowed.
    event->accept();
}

void LockScreenWidget::closeEvent(QCloseEvent *event)
{
    // Only the right password ends the lock.
    if (result() != QDialog::Accepted)
        event->ignore();
}

void LockScreenWidget::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

