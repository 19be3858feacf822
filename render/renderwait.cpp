#include "renderwait.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

void createWaitSpinner(QWidget *owner, QLabel **label, QMovie **movie)
{
    auto *layout = new QHBoxLayout(owner);
    *label = new QLabel(owner);
    (*label)->setFixedSize(40, 40);
    (*label)->setStyleSheet(QStringLiteral("QLabel {background: transparent; border:none}"));
    *movie = new QMovie(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Default/MainWinodw/wait.gif"),
                        QByteArray(), owner);
    (*movie)->setScaledSize(QSize(32, 32));
    (*label)->setMovie(*movie);
    layout->addWidget(*label);
    (*label)->hide();
}
