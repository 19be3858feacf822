// The main window's part in local recording: a schedule thread that must
// stop its scheme (full disks) tells the window, whose recordScheduleToStop
// reaches the record schedule page queued into the GUI thread; the device
// item refreshes that recording asks for on its threads reach the live view
// the same way.

#include "mainwindow.h"

#include "logger.h"
#include "recordmanager.h"
#include "sdkcore.h"

#include <atomic>

namespace {
std::atomic<MainWindow *> s_recordingWindow{nullptr};
} // namespace

void MainWindow::connectRecordManager()
{
    s_recordingWindow.store(this);
    SdkCore::setDeviceItemRefresher(&MainWindow::refreshDeviceItemQueued);
    RecordManager::setStopNotifier([this](const QString &schName, int reason) {
        writeLog(0, "recordScheduleToStop, schName=%s, reason=%d", schName.toUtf8().constData(), reason);
        emit recordScheduleToStop(schName, reason);
    });
}

void MainWindow::disconnectRecordManager()
{
    MainWindow *self = this;
    if (s_recordingWindow.compare_exchange_strong(self, nullptr)) {
        SdkCore::setDeviceItemRefresher(nullptr);
        RecordManager::setStopNotifier(nullptr);
    }
}

void MainWindow::refreshDeviceItemQueued(DRV_DEV_INFO *record)
{
    MainWindow *window = s_recordingWindow.load();
    if (!window || !record)
        return;
    QMetaObject::invokeMethod(
        window, [window, record] { window->m_live.updateDeviceItem(record); }, Qt::QueuedConnection);
}
