// The dialogs the main window's menu runs: each is built with the window as
// parent, run modally and destroyed when it returns.
#include "mainwindow.h"

#include "aboutwidget.h"
#include "lockscreenwidget.h"
#include "passwordmodifydlg.h"

void MainWindow::runLockScreen()
{
    LockScreenWidget lock(this);
    lock.exec();
}

void MainWindow::runPasswordModify()
{
    PasswordModifyDlg dialog(this);
    dialog.exec();
}

void MainWindow::runAbout()
{
    AboutWidget about(this);
    about.exec();
}
