// The main window's part in the record schedule page: the storage stops of
// the schedule threads reach the page's onRecordScheduleToStop queued into
// the GUI thread, and the page's starts and stops reach the live view's
// device tree.

#include "mainwindow.h"

#include "recordschedule.h"

#include <QPointer>

void MainWindow::connectRecordSchedule()
{
    connect(this, &MainWindow::recordScheduleToStop, m_recordSchedule, &RecordSchedule::onRecordScheduleToStop);
    QPointer<MainWindow> self(this);
    RecordSchedule::setStateListener([self](const QString &schName, bool running) {
        if (self)
            self->m_live.onRecordScheduleStateChanged(schName, running);
    });
}
