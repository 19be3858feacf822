// LAN one-click add and address repair: a ten-second LAN search over every
// local interface behind a count-down, the import of what it found, the
// offer to re-address devices in another network segment or with a
// conflicting address, and the adding of the devices.
#include "mainwindow.h"

#include "cautomodifyipdlg.h"
#include "ccountdowndlg.h"
#include "cdevicemanagement.h"
#include "devinfo.h"
#include "lanimport.h"
#include "logger.h"
#include "qnvrwebmessagebox.h"

#include <dravik.h>

#include <QTimer>

#include <memory>

namespace {

// The replacement for the count-down lives in a function-local static, so one runner serves the
// whole process and not one window. While it is empty, runCountDown falls back to the real dialog.
MainWindow::CountDownRunner &countDownHook()
{
    static MainWindow::CountDownRunner runner;
    return runner;
}

MainWindow::ReaddressRunner &readdressHook()
{
    static MainWindow::ReaddressRunner runner;
    return runner;
}

// Blocks until the count-down ends and hands back its result; repairLanAddresses takes 0 as "stop
// here". The search timer fires inside the dialog's event loop, so a runner set in its place must
// also let events run, or slotSearchTimeout is not called.
int runCountDown(QWidget *parent)
{
    if (countDownHook())
        return countDownHook()(parent);
    CCountDownDlg dialog(parent);
    return dialog.exec();
}

// The two counts differ: work holds just the devices to re-address, while count is the length of
// the whole records array.
void runReaddress(QWidget *parent, const QString &title, const QList<LanSearchEntry> &work, DRV_DEV_INFO *records,
                  int count)
{
    if (readdressHook()) {
        readdressHook()(parent, title, work, records, count);
        return;
    }
    CAutoModifyIPDlg dialog(parent);
    dialog.setTitleText(title);
    dialog.setDevices(work, records, count);
    dialog.exec();
}

} // namespace

// Passing an empty runner brings the built-in dialog back.
void MainWindow::setCountDownRunner(CountDownRunner runner)
{
    countDownHook() = std::move(runner);
}

void MainWindow::setReaddressRunner(ReaddressRunner runner)
{
    readdressHook() = std::move(runner);
}

// Returns true only after devices were handed on for adding, and sets *count to the number found
// then; on every false return *count stays 0. The count pointer must not be null. Dialogs run
// inside this call, so other events of the window are handled before it returns.
bool MainWindow::repairLanAddresses(int *count)
{
    *count = 0;
    // The position must be back at 0 before the timer starts, because slotSearchTimeout picks the
    // next network from it.
    m_searchPosition = 0;
    readLocalNetInfo(m_localNets);
    if (m_localNets.empty()) {
        // A search goes out through the computer's networks: with loopback
        // alone it reaches nobody.
        writeLog(1, "LAN search not started: no network interface but loopback");
        showSearchFailure(-2);
        return false;
    }
    QX_StartSearchDevice();
    if (!m_searchTimer) {
        m_searchTimer = new QTimer(this);
        m_searchTimer->setSingleShot(true);
    }
    // The timer object is kept between runs while the connection is made and cut per run.
    // UniqueConnection keeps one time-out from starting two search steps.
    connect(m_searchTimer, &QTimer::timeout, this, &MainWindow::slotSearchTimeout, Qt::UniqueConnection);
    m_searchTimer->start(1);
    const int finished = runCountDown(this);
    disconnect(m_searchTimer, &QTimer::timeout, this, &MainWindow::slotSearchTimeout);
    m_searchTimer->stop();
    QX_StopSearchDevice();
    if (finished == 0)
        return false;

    // A conflict list handled by the second dialog below is not emptied there, so leftovers of an
    // earlier run go here, before the import.
    m_otherSegment.clear();
    m_conflicts.clear();
    DRV_DEV_INFO *raw = nullptr;
    int found = 0;
    const int imported = importLanSearch(&raw, &found);
    if (imported != 1) {
        showSearchFailure(imported);
        return false;
    }
    std::unique_ptr<DRV_DEV_INFO[]> records(raw);
    if (found == 0) {
        showImportLeftOut();
        return false;
    }

    // Accepting the re-addressing builds one work list from both lists and then empties them, so
    // the conflict dialog below does not open as well. With two devices in another segment and one
    // conflict, "Yes" leads to one dialog; "No" skips it and still offers the one conflict.
    if (!m_otherSegment.isEmpty()) {
        int adapt = 0;
        getSysConfig(CfgNetSegmentAdapt, &adapt);
        bool readdress = adapt != 0;
        if (!readdress) {
            QNvrWebMessageBox box;
            box.setTitle(tr("Pavolen"));
            box.setCancelVisible(true);
            box.setButtonTexts(tr("Yes"), tr("No"));
            box.setText(tr("There are different network segment, modify these device's IP?"));
            readdress = box.exec() == 1;
        }
        if (readdress) {
            const QList<LanSearchEntry> work = readdressWorkList(m_otherSegment, m_conflicts);
            m_otherSegment.clear();
            m_conflicts.clear();
            runReaddress(this, tr("modify different network segment devices"), work, records.get(), found);
        }
    }
    if (!m_conflicts.isEmpty()) {
        const QList<LanSearchEntry> work = m_conflicts;
        runReaddress(this, tr("modify conflict ip devices"), work, records.get(), found);
    }

    addImportedDevices(records.get(), found);
    showImportLeftOut();
    if (CDeviceManagement *devices = deviceManagement()) {
        devices->reloadDeviceTable();
        devices->updateSearchEntries(records.get(), found);
    }
    // The device tree stays locked for 2.5 seconds, until timerEvent plays the default group and
    // unlocks it. Stopping the timer first makes a second run within that time start the wait
    // anew.
    m_live.setTreeEnabled(false);
    stopTimer(m_defaultGroupTimer);
    m_defaultGroupTimer = startTimer(2500, Qt::CoarseTimer);
    *count = found;
    return true;
}

void MainWindow::showSearchFailure(int result)
{
    // The box is shown without waiting, so it must outlive this method: it sits on the heap and
    // deletes itself on closing.
    auto *box = new QNvrWebMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTitle(tr("Hint"));
    box->setText(result == -2 ? tr("No device can be searched: the computer has no network connection but "
                                   "loopback. Add the devices by their address.")
                              : tr("No device was found in the local network."));
    box->show();
}

void MainWindow::showImportLeftOut()
{
    if (m_importLeftOut.isEmpty())
        return;
    auto *box = new QNvrWebMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTitle(tr("Hint"));
    box->setText(m_importLeftOut.join(QLatin1Char('\n')));
    box->show();
}

// Searches one local network per call and arms the timer for the next. With three networks the
// steps start about 1, 3001 and 6001 ms after the timer's first start; the third does not arm it
// again and its search runs on until repairLanAddresses stops it. Called directly, not through the
// timer's signal, it does nothing, since sender() is then null.
void MainWindow::slotSearchTimeout()
{
    auto *timer = qobject_cast<QTimer *>(sender());
    if (!timer)
        return;
    const int p = m_searchPosition;
    if (p < 0 || p >= int(m_localNets.size()))
        return;
    QX_StopSearchDevice();
    m_searchPosition = p + 1;
    QX_StartSearchDeviceEx(m_localNets[size_t(p)].address.toLatin1().constData(), "");
    if (p + 1 != int(m_localNets.size()))
        timer->start(3000);
}

// With m_manyDevices set, this makes the same pair of calls as recoverLiveLayout does for a saved
// patrol. The timer is stopped first because a timer from startTimer repeats.
void MainWindow::onRepairPatrolTimer()
{
    stopTimer(m_repairPatrolTimer);
    m_live.setConsolePatrolRunning(!m_manyDevices);
    m_live.togglePatrol();
}
