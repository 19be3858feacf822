// The main window's part in local recording: a schedule thread that must
// stop its scheme (full disks) tells the window, whose recordScheduleToStop
// reaches the record schedule page queued into the GUI thread.

#include "mainwindow.h"

#include "logger.h"
#include "recordmanager.h"

void MainWindow::connectRecordManager()
{
    RecordManager::setStopNotifier([this](const QString &schName, int reason) {
        writeLog(0, "recordScheduleToStop, schName=%s, reason=%d", schName.toUtf8().constData(), reason);
        emit recordScheduleToStop(schName, reason);
    });
}

void MainWindow::disconnectRecordManager()
{
    RecordManager::setStopNotifier(nullptr);
}
