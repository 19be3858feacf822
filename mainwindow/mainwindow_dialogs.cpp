// The dialogs the main window's menu runs: each is built with the window as
// parent, run modally and destroyed when it returns.
#include "mainwindow.h"

#include "aboutwidget.h"
#include "lockscreenwidget.h"
#include "logger.h"
#include "passwordmodifydlg.h"
#include "systemconfigstore.h"

void MainWindow::runLockScreen()
{
    // Stored while it is up: a client killed or crashed meanwhile (or ended
    // by its watchdog) comes back locked.
    SystemConfigStore &store = SystemConfigStore::instance();
    if (store.setScreenLocked(true) != 0)
        writeLog(0, "runLockScreen: the locked state could not be stored");
    LockScreenWidget lock(this);
    if (lock.exec() == QDialog::Accepted)
        store.setScreenLocked(false);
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
