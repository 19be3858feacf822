// Firmware upgrade of the batch dialog: package checks, uploads through the
// device SDK, progress polling and the supervision of the devices' own
// package checks.
#include "batchoperationdlg.h"

#include "devinfo.h"
#include "dravik.h"
#include "upgradefile.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

constexpr int kProgressIntervalMs = 20;
// The slower timer drives the time-outs and the seconds shown during a package check, so a
// time-out is noticed up to about a second late.
constexpr int kCheckIntervalMs = 1000;
// How long a device may check its package, and how long an upload or a
// configuration transfer may go without news before it counts as failed.
constexpr quint32 kCheckTimeoutMs = 260000;
// How long a device told to restart may take to go away.
constexpr quint32 kRestartTimeoutMs = 60000;

// Cameras are checked against a package before it goes to them.
bool checkedKind(int kind)
{
    // Only the single-package action asks this; upgradeFromCatalog checks the package for whatever
    // device it is given.
    return kind == DeviceKindIpc || kind == DeviceKindPlatformCamera || kind == 4;
}

} // namespace

// A task in Rebooting no longer counts as upgrading: by then the device is in m_restartHandles,
// which isRestarting reports.
bool BatchOperationDlg::isUpgrading() const
{
    for (const UpgradeTask *t : m_upgradeTasks) {
        if (t->state == UpgradeTask::Uploading || t->state == UpgradeTask::Checking)
            return true;
    }
    return false;
}

// A negative state matches a task in any state. The pointer still belongs to m_upgradeTasks and
// dangles once stopUpgradeTracking has run.
UpgradeTask *BatchOperationDlg::taskOf(qint64 handle, int state)
{
    for (UpgradeTask *t : qAsConst(m_upgradeTasks)) {
        if (t->handle == handle && (state < 0 || t->state == state))
            return t;
    }
    return nullptr;
}

// The row is written even when the device has no task. The copy in the task matters as well,
// because pollProgress reads it to recognise a finished transfer.
void BatchOperationDlg::setTaskStatus(qint64 handle, const QString &text)
{
    setRowStatus(handle, text);
    if (UpgradeTask *t = taskOf(handle))
        t->status = text;
}

// The task stays in the list, so callers may end tasks while looping over it. Leaving Uploading or
// Checking is what makes the supervision drop it.
void BatchOperationDlg::endTask(UpgradeTask *task, int state, const QString &verdict)
{
    task->state = state;
    task->status = verdict;
    setVerdict(task->handle, verdict);
}

// The checker is made on first use and then shared by the devices of one action, until
// stopUpgradeTracking deletes it.
int BatchOperationDlg::checkUpgradeFile(const DRV_DEV_INFO *device, const QByteArray &path)
{
    if (!m_checker)
        m_checker = new upgradefile::Checker;
    return m_checker->check(device, path);
}

// Invalidates every UpgradeTask pointer and stops both timers, so an action that begins with it
// has to finish with startTracking.
void BatchOperationDlg::stopUpgradeTracking()
{
    stopTimers();
    qDeleteAll(m_upgradeTasks);
    m_upgradeTasks.clear();
    // Each action verifies its packages afresh: they may have changed.
    delete m_checker;
    m_checker = nullptr;
}

bool BatchOperationDlg::startUpload(DRV_DEV_INFO *device, const QByteArray &path)
{
    // Any result but 0 means the upload was not accepted. No task is made then, so nothing is
    // polled or timed for this device.
    if (QX_Loc_UpgradeFirmware(device->loginHandle, path.constData()) != 0) {
        setVerdict(device->loginHandle, tr("Upload failed"));
        return false;
    }
    auto *t = new UpgradeTask;
    t->handle = device->loginHandle;
    // The silence is counted from now. Left at 0, a clock already at 500000 would put the upload
    // past the 260000 ms limit at the first supervision.
    t->heard = m_tick();
    m_upgradeTasks.append(t);
    setTaskStatus(device->loginHandle, tr("Firmware Uploading..."));
    return true;
}

// Can be called after any change of state: a timer id of 0 means not running, so a running timer
// is never started twice. The fast timer serves uploads alone, the slow one also checks,
// configuration transfers and restarts.
void BatchOperationDlg::startTracking()
{
    bool uploading = false;
    bool checking = false;
    for (const UpgradeTask *t : qAsConst(m_upgradeTasks)) {
        uploading = uploading || t->state == UpgradeTask::Uploading;
        checking = checking || t->state == UpgradeTask::Checking;
    }
    if (uploading && !m_progressTimerId)
        m_progressTimerId = startTimer(kProgressIntervalMs, Qt::CoarseTimer);
    if ((uploading || checking || isTransferringConfig() || isRestarting()) && !m_checkTimerId)
        m_checkTimerId = startTimer(kCheckIntervalMs, Qt::CoarseTimer);
}

void BatchOperationDlg::onOneUpgradeFileBtnClicked()
{
    QFileDialog dialog(nullptr, tr("Open"), QStringLiteral("."),
                       tr("File(*.bin);;File(*.gz);;All Files(*.*)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setViewMode(QFileDialog::Detail);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_OneUpgradeFilelineEdit->setText(dialog.selectedFiles().first());
    m_OneUpgradeFilelineEdit->update();
}

void BatchOperationDlg::onOneUpgradeBtnClicked()
{
    m_lblErrorTitle->clear();
    const QString path = m_OneUpgradeFilelineEdit->text();
    if (path.isEmpty()) {
        showInformation(tr("Please select file to be upgraded!"));
        return;
    }
    if (refuseWhenBusy(BusyUpgrade | BusyUpload | BusyDownload))
        return;
    // Has to follow the busy test, since it deletes the tasks and an upload still running would no
    // longer be followed.
    stopUpgradeTracking();
    const QByteArray local = path.toLocal8Bit();
    const QList<DRV_DEV_INFO *> devices = startOnTicked();
    for (DRV_DEV_INFO *d : devices) {
        if (checkedKind(d->kind)) {
            const int result = checkUpgradeFile(d, local);
            // A mismatch rules out this device alone; the loop goes on with the others.
            if (result != upgradefile::Match) {
                setVerdict(d->loginHandle, tr("Upgrade file match failed(%1), Stop upgrad").arg(result));
                continue;
            }
        }
        startUpload(d, local);
    }
    if (devices.isEmpty())
        showNothingTicked();
    // Needed even when no upload began: a pending restart does not block this action, and its
    // time-out relies on the check timer that stopUpgradeTracking has just stopped.
    startTracking();
}

void BatchOperationDlg::onUpgradeFileBtnClicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QString(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // Cancelling the dialog keeps the packages found earlier; the message appears only when there
    // are none.
    if (!folder.isEmpty()) {
        chooseUpgradeFolder(folder);
        return;
    }
    if (m_upgradeFiles.isEmpty())
        m_lblErrorTitle->setText(tr("This directory does not upgrade firmware, please confirm"));
}

void BatchOperationDlg::chooseUpgradeFolder(const QString &folder)
{
    // Cleared before the folder is judged, so a refused drive root leaves no packages of the
    // previous folder in the list.
    m_upgradeFiles.clear();
    if (upgradefile::isDriveRoot(folder)) {
        m_lblErrorTitle->setText(tr("Disable selection of hard disk root directory"));
        return;
    }
    m_upgradeFiles = upgradefile::collectFirmwareFiles(folder);
    m_UpgradeFilelineEdit->setText(folder);
    m_UpgradeFilelineEdit->update();
    if (m_upgradeFiles.isEmpty())
        m_lblErrorTitle->setText(tr("This directory does not upgrade firmware, please confirm"));
    else
        upgradefile::keepNewest(m_upgradeFiles);
}

void BatchOperationDlg::onUpgradeBtnClicked()
{
    m_lblErrorTitle->clear();
    if (m_UpgradeFilelineEdit->text().isEmpty()) {
        showInformation(tr("Please select file to be upgraded!"));
        return;
    }
    if (refuseWhenBusy(BusyUpgrade | BusyUpload | BusyDownload))
        return;
    stopUpgradeTracking();
    const QList<DRV_DEV_INFO *> devices = startOnTicked();
    for (DRV_DEV_INFO *d : devices) {
        // Recorders are turned away before any package is checked for them.
        if (isNvrKind(d->kind))
            setVerdict(d->loginHandle, tr("NVR does not support batch upgrades"));
        else
            upgradeFromCatalog(d);
    }
    if (devices.isEmpty())
        showNothingTicked();
    startTracking();
}

// Tries the packages in list order and uploads the first that matches. With an empty list, or when
// none matches, the closing verdict replaces the code of the last mismatch on the row.
bool BatchOperationDlg::upgradeFromCatalog(DRV_DEV_INFO *device)
{
    for (const QString &path : qAsConst(m_upgradeFiles)) {
        const QByteArray local = path.toLocal8Bit();
        const int result = checkUpgradeFile(device, local);
        if (result != upgradefile::Match) {
            setVerdict(device->loginHandle, tr("Upgrade file match failed(%1), Stop upgrad").arg(result));
            continue;
        }
        // The first match decides: if the SDK refuses this upload, no later package is tried.
        return startUpload(device, local);
    }
    setVerdict(device->loginHandle, tr("Failure to match firmware files with devices"));
    return false;
}

void BatchOperationDlg::pollProgress()
{
    bool polling = false;
    for (UpgradeTask *t : qAsConst(m_upgradeTasks)) {
        // At 100 percent the task stays in Uploading until the device's notice arrives, so the
        // text set below is what keeps it from being polled again.
        if (t->state != UpgradeTask::Uploading || t->status == tr("Upgrading..."))
            continue;
        const int p = QX_Loc_GetUpgradeProgress(t->handle);
        // Only a changed value counts as news. An upload stuck at 37 keeps its old tick and is
        // ended by superviseChecks after 260000 ms. Progress starts at -2, so a first 0 counts
        // too.
        if (p >= 0 && p != t->progress) {
            t->progress = p;
            t->heard = m_tick();
        }
        // Polling is not requested here; upgradeNoticed moves the task on to Checking.
        if (p == 100) {
            setTaskStatus(t->handle, tr("Upgrading..."));
        } else if (p == 0) {
            setTaskStatus(t->handle, tr("Firmware Uploading"));
            polling = true;
        } else if (p > 0) {
            setTaskStatus(t->handle, tr("Firmware Uploading") + QString::asprintf("(%d%%)", p));
            polling = true;
        } else if (p == -1) {
            endTask(t, UpgradeTask::Failed, tr("Upload failed!"));
        } else {
            polling = true;  // no news yet
        }
    }
    // Stops the fast timer once no upload needs asking; startTracking starts it again for the next
    // one.
    if (!polling && m_progressTimerId) {
        killTimer(m_progressTimerId);
        m_progressTimerId = 0;
    }
}

void BatchOperationDlg::superviseChecks()
{
    const quint32 now = m_tick();
    bool following = superviseTransfers(now);
    for (UpgradeTask *t : qAsConst(m_upgradeTasks)) {
        if (t->state == UpgradeTask::Uploading) {
            // The unsigned difference stays right when the tick count wraps: heard at 4294967000
            // and now at 704 gives 1000 ms. The wait for the device's notice after 100 percent
            // counts as silence too.
            if (now - t->heard >= kCheckTimeoutMs) {
                // The transfer stalled: the device never said it ended.
                endTask(t, UpgradeTask::Failed, tr("Upload failed"));
                continue;
            }
            following = true;
        }
        if (t->state != UpgradeTask::Checking)
            continue;
        const quint32 elapsed = now - t->tick;
        if (elapsed < kCheckTimeoutMs) {
            // Whole seconds, rounded down: 12345 ms shows as 12(s).
            setTaskStatus(t->handle, tr("Checking file") + QStringLiteral("%1(s)").arg(elapsed / 1000));
            following = true;
        } else {
            endTask(t, UpgradeTask::TimedOut, tr("Checking file timeout, upgrade failed"));
        }
    }
    // The timer also serves transfers and restarts, so it stops only when superviseTransfers has
    // nothing left to follow either.
    if (!following && m_checkTimerId) {
        killTimer(m_checkTimerId);
        m_checkTimerId = 0;
    }
}

bool BatchOperationDlg::superviseTransfers(quint32 now)
{
    // One loop serves the three tables. QT_TR_NOOP only marks the texts for translation; tr()
    // looks them up when a verdict is set.
    const struct {
        QHash<qint64, quint32> *handles;
        quint32 timeoutMs;
        const char *failed;
    } kinds[] = {{&m_uploadHandles, kCheckTimeoutMs, QT_TR_NOOP("Upload failed")},
                 {&m_downloadHandles, kCheckTimeoutMs, QT_TR_NOOP("Download failed")},
                 {&m_restartHandles, kRestartTimeoutMs, QT_TR_NOOP("Device restart timeout, restart failed")}};
    bool following = false;
    for (const auto &kind : kinds) {
        for (auto it = kind.handles->begin(); it != kind.handles->end();) {
            if (now - it.value() >= kind.timeoutMs) {
                // The key is read before the erase, which invalidates the iterator and returns the
                // next one. That is why the loop header does not advance it.
                setVerdict(it.key(), tr(kind.failed));
                it = kind.handles->erase(it);
            } else {
                following = true;
                ++it;
            }
        }
    }
    return following;
}

// Returns true when the notice was used up here. Codes 14 and 15 count only while the device has a
// task in Uploading; otherwise the notice is left to the caller.
bool BatchOperationDlg::upgradeNoticed(DRV_DEV_INFO *device, int code)
{
    UpgradeTask *t = taskOf(device->loginHandle, UpgradeTask::Uploading);
    if (!t || (code != 14 && code != 15))
        return false;
    if (code == 15) {
        endTask(t, UpgradeTask::Failed, tr("Upload failed"));
        return true;
    }
    setTaskStatus(device->loginHandle, tr("Upload finish"));
    // The camera reports its new version after the restart.
    if (device->kind == DeviceKindIpc || device->kind == DeviceKindPlatformCamera) {
        device->model[0] = '\0';
        device->fileSystemId[0] = '\0';
    }
    t->state = UpgradeTask::Checking;
    // The check's time-out and the seconds on the row count from this tick, not from the start of
    // the upload.
    t->tick = m_tick();
    startTracking();
    return true;
}

bool BatchOperationDlg::upgradeReplied(DRV_DEV_INFO *device, int command)
{
    const qint64 handle = device->loginHandle;
    switch (command) {
    case 1009:
        if (UpgradeTask *t = taskOf(handle, UpgradeTask::Checking))
            t->state = UpgradeTask::Rebooting;
        setTaskStatus(handle, tr("Rebooting devices......"));
        // The 60000 ms restart limit takes over here, as superviseChecks does not time a task in
        // Rebooting. A repeated reply replaces the tick and starts the wait again.
        m_restartHandles.insert(handle, m_tick());
        startTracking();
        return true;
    case -1009:
    case -1022:
        // For devices other than recorders this reply is used up without touching the task or the
        // row.
        if (command == -1022 && !isNvrKind(device->kind))
            return true;
        for (UpgradeTask *t : qAsConst(m_upgradeTasks)) {
            // Tasks that have already ended or are rebooting keep their state.
            if (t->handle == handle && (t->state == UpgradeTask::Uploading || t->state == UpgradeTask::Checking))
                t->state = UpgradeTask::Failed;
        }
        setTaskStatus(handle, tr("The file can not upgrade"));
        // setTaskStatus does not store a verdict, so it is kept here separately.
        m_verdicts.insert(handle, tr("The file can not upgrade"));
        return true;
    default:
        return false;
    }
}

void BatchOperationDlg::deviceLeft(qint64 handle)
{
    // Only this device's transfers end, each with its verdict for the row
    // that comes back with the device; the rest of the batch goes on.
    for (UpgradeTask *t : qAsConst(m_upgradeTasks)) {
        if (t->handle != handle)
            continue;
        // A task in Rebooting is left alone, since going offline is expected of a restarting
        // device.
        if (t->state == UpgradeTask::Uploading)
            endTask(t, UpgradeTask::Failed, tr("Upload failed"));
        else if (t->state == UpgradeTask::Checking)
            endTask(t, UpgradeTask::Failed, tr("Device offline, upgrade failed"));
    }
    // remove() returns 0 when the device had no such transfer, and its earlier verdict then stays
    // as it was.
    if (m_uploadHandles.remove(handle))
        m_verdicts.insert(handle, tr("Upload failed"));
    if (m_downloadHandles.remove(handle))
        m_verdicts.insert(handle, tr("Download failed"));
}
