/*
 * Builds an animated label in the owner's layout and switches movie and label together. Both are
 * children of the owner, which deletes them, so the spinner must not be used after the owner is
 * gone.
 */
#include "renderwait.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

WaitSpinner::WaitSpinner(QWidget *owner)
{
    auto *layout = new QHBoxLayout(owner);
    m_waitLabel = new QLabel(owner);
    m_waitLabel->setFixedSize(40, 40);
    m_waitLabel->setStyleSheet(QStringLiteral("QLabel {background: transparent; border:none}"));
    m_waitMovie = new QMovie(owner);
    setSkinFolder(QStringLiteral("MainWinodw"));
    m_waitMovie->setScaledSize(QSize(32, 32));
    m_waitLabel->setMovie(m_waitMovie);
    layout->addWidget(m_waitLabel);
    m_waitLabel->hide();
}

void WaitSpinner::setSkinFolder(const QString &folder)
{
    m_waitMovie->setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Default/") + folder
                             + QStringLiteral("/wait.gif"));
}

void WaitSpinner::start()
{
    m_waitMovie->start();
    m_waitLabel->show();
}

void WaitSpinner::stop()
{
    m_waitMovie->stop();
    m_waitLabel->hide();
}

bool WaitSpinner::isHidden() const
{
    // Reflects the label's own hide or show, so it stays false after start() even if the owner is
    // not visible.
    return m_waitLabel->isHidden();
}
