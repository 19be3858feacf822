// Configuration files, restart, reset to defaults and time synchronisation
// of the batch dialog.
#include "batchoperationdlg.h"

#include "asciitime.h"
#include "configfileowner.h"
#include "devinfo.h"
#include "dravik.h"
#include "qnvrwebmessagebox.h"
#include "upgradefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// These are the positions of the two entries in m_cbxFileType, so reordering the entries in
// buildForm means changing these values too.
constexpr int kPlainConfig = 0;
constexpr int kCompressedConfig = 1;

// The restart and reset commands are used in both directions: they go out through
// QX_Loc_DVRSystemControl, and restartReplied recognises a refusal by the same number negated.
constexpr int kIpcRestart = 1007;
constexpr int kNvrRestart = 3010;
constexpr int kIpcReset = 1096;
constexpr int kNvrReset = 3022;
constexpr int kSetClock = 1005;

// A device's address or id as a file name that stays inside the chosen
// folder: anything but letters, digits, '.', '-' and '_' becomes '_', and a
// name of dots only is no name.
QString safeFileName(const char *devId, size_t size)
{
    // strnlen stops at the end of the array, so an id that fills it without a terminator is not
    // read past. The size has to be that of the array itself, not of a pointer to it.
    QString name = QString::fromLatin1(devId, int(strnlen(devId, size)));
    for (QChar &c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
                           || c == QLatin1Char('-') || c == QLatin1Char('_');
        // Path separators are replaced here too, so "cam:7/a" becomes "cam_7_a" and cannot name a
        // subfolder.
        if (!plain)
            c = QLatin1Char('_');
    }
    // An empty name passes this test as well, since 0 dots equal a length of 0, and becomes
    // "device"; ".." becomes "device__".
    if (name.count(QLatin1Char('.')) == name.size())
        name = QStringLiteral("device") + name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name;
}

// The system-control command of a device kind, 0 for kinds without one.
int commandFor(int kind, int ipcCommand, int nvrCommand)
{
    // The callers test for 0 before they call the device and show the row as failed.
    return kind == DeviceKindIpc ? ipcCommand : kind == DeviceKindNvr ? nvrCommand : 0;
}

} // namespace

// Runs on each change of the file type, the first time while buildForm is still adding entries, so
// every widget touched here must exist by then. The download row is left alone, and an index of -1
// (no entry) changes nothing.
void BatchOperationDlg::onFileTypeComboBoxClicked(int index)
{
    const QList<QWidget *> uploadRow = {m_lblUplodeTitle, m_UploadFilelineEdit, m_UploadFileBtn, m_UploadBtn};
    bool showUpload = false;
    bool showLock = false;
    if (index == kPlainConfig) {
        showUpload = true;
    } else if (index == kCompressedConfig) {
        // Compressed configurations only go to devices in factory mode.
        showUpload = showLock = m_isFactoryMode && m_isFactoryMode();
    } else {
        return;
    }
    // The lock box is hidden for plain files because onUploadBtnClicked passes m_lockParameter on
    // only with a compressed one.
    m_ckbLockParameter->setVisible(showLock);
    for (QWidget *w : uploadRow)
        w->setVisible(showUpload);
}

void BatchOperationDlg::onckbLockParameterClicked()
{
    // Kept in a member so that the upload loop reads the user's last choice, also while the box is
    // hidden.
    m_lockParameter = m_ckbLockParameter->isChecked();
}

void BatchOperationDlg::onUploadFileBtnClicked()
{
    const int index = m_cbxFileType->currentIndex();
    if (index != kPlainConfig && index != kCompressedConfig)
        return;
    // The filter follows the chosen type because onUploadBtnClicked picks the upload call by the
    // type, not by the file's extension.
    QFileDialog dialog(nullptr, tr("Open"), QStringLiteral("."),
                       index == kPlainConfig ? tr("File(*.xml)") : tr("File(*.tgz)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_UploadFilelineEdit->setText(dialog.selectedFiles().first());
    m_UploadFilelineEdit->update();
}

// Starts one upload for each ticked online device and returns without waiting. The outcome arrives
// later through configNoticed or configReplied, which also take the handle out of m_uploadHandles.
void BatchOperationDlg::onUploadBtnClicked()
{
    const QByteArray path = m_UploadFilelineEdit->text().toLocal8Bit();
    if (path.isEmpty()) {
        showInformation(tr("Please select the config file!"));
        return;
    }
    // This has to come before startOnTicked, which wipes the last verdicts of the ticked devices;
    // a refused click leaves them readable.
    if (refuseWhenBusy(BusyAll))
        return;
    const int index = m_cbxFileType->currentIndex();
    if (index != kPlainConfig && index != kCompressedConfig)
        return;
    const QList<DRV_DEV_INFO *> devices = startOnTicked();
    // A "no" stops the upload for all the ticked devices, not just for the foreign ones. With
    // nothing ticked the check passes, and the message after the loop is shown instead.
    if (index == kPlainConfig && !confirmConfigTargets(m_UploadFilelineEdit->text(), devices))
        return;
    for (DRV_DEV_INFO *d : devices) {
        const int rc = index == kPlainConfig
                           ? QX_Loc_UploadConfigFile(d->loginHandle, path.constData())
                           : QX_Loc_UploadConfigFileEx(d->loginHandle, path.constData(), m_lockParameter ? 1 : 0);
        // A failed call concerns this device alone. Its handle is not recorded, so nothing waits
        // for an end that will not be reported.
        if (rc != 0) {
            setRowStatus(d->loginHandle, tr("Upload config file failed"));
            continue;
        }
        setRowStatus(d->loginHandle, tr("Config file upload..."));
        // The value is the start time in milliseconds. As long as the map holds an entry,
        // refuseWhenBusy turns down actions that ask for BusyUpload.
        m_uploadHandles.insert(d->loginHandle, m_tick());
    }
    if (devices.isEmpty())
        showNothingTicked();
    startTracking();
}

void BatchOperationDlg::onDownloadFileBtnClicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QString(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (!folder.isEmpty())
        chooseDownloadFolder(folder);
}

// The root of a drive is refused with a text in the error label, and a folder chosen earlier stays
// in the field.
void BatchOperationDlg::chooseDownloadFolder(const QString &folder)
{
    if (upgradefile::isDriveRoot(folder)) {
        m_lblErrorTitle->setText(tr("Disable selection of hard disk root directory"));
        return;
    }
    m_DownloadFilelineEdit->setText(folder);
    m_DownloadFilelineEdit->update();
}

// Each ticked online device gets its own file, named after its id: with the folder "D:/cfg" and
// the plain type, the id "cam:7" is saved as "D:/cfg/cam_7.xml".
void BatchOperationDlg::onDownloadBtnClicked()
{
    const QString folder = m_DownloadFilelineEdit->text();
    if (folder.isEmpty()) {
        showInformation(tr("Please select save path!"));
        return;
    }
    if (refuseWhenBusy(BusyAll))
        return;
    // The download call receives only a handle and a path, so the extension is the one place where
    // the chosen type enters the request.
    const QString extension = m_cbxFileType->currentIndex() == kPlainConfig ? QStringLiteral(".xml")
                                                                            : QStringLiteral(".tgz");
    const QList<DRV_DEV_INFO *> devices = startOnTicked();
    for (DRV_DEV_INFO *d : devices) {
        const QByteArray target =
            (folder + QLatin1Char('/') + safeFileName(d->devId, sizeof d->devId) + extension).toLocal8Bit();
        if (QX_Loc_DownloadConfigFile(d->loginHandle, target.constData()) != 0) {
            setRowStatus(d->loginHandle, tr("Download config file failed"));
            continue;
        }
        setRowStatus(d->loginHandle, tr("Config file download..."));
        m_downloadHandles.insert(d->loginHandle, m_tick());
    }
    if (devices.isEmpty())
        showNothingTicked();
    startTracking();
}

// An entry in m_restartHandles means that the call was accepted, not that the device has
// restarted. onDeviceStatus removes it when the device goes away or comes back, restartReplied
// when the device refuses.
void BatchOperationDlg::OnbtnRestartClicked()
{
    if (refuseWhenBusy(BusyAll))
        return;
    const QList<DRV_DEV_INFO *> devices = startOnTicked();
    for (DRV_DEV_INFO *d : devices) {
        const int command = commandFor(d->kind, kIpcRestart, kNvrRestart);
        if (!command || QX_Loc_DVRSystemControl(d->loginHandle, command, 0, "", -1) != 0) {
            setRowStatus(d->loginHandle, tr("Device restart failed"));
            continue;
        }
        setRowStatus(d->loginHandle, tr("Device restart..."));
        m_restartHandles.insert(d->loginHandle, m_tick());
    }
    if (devices.isEmpty())
        showNothingTicked();
    startTracking();
}

// A reset is followed up as a restart: two commands go out, and the row waits in m_restartHandles
// for the device to go away.
void BatchOperationDlg::OnbtnResetClicked()
{
    if (refuseWhenBusy(BusyAll))
        return;
    const QList<DRV_DEV_INFO *> devices = startOnTicked();
    for (DRV_DEV_INFO *d : devices) {
        const int command = commandFor(d->kind, kIpcReset, kNvrReset);
        if (!command || QX_Loc_DVRSystemControl(d->loginHandle, command, 0, "", -1) != 0) {
            setRowStatus(d->loginHandle, tr("Device reset failed"));
            continue;
        }
        setRowStatus(d->loginHandle, tr("Device reset.."));
        // Sent without waiting for the reply to the reset. That reply can therefore arrive while
        // the restart is pending, which is why restartReplied keeps the mark when only the reset
        // is refused.
        QX_Loc_DVRSystemControl(d->loginHandle, commandFor(d->kind, kIpcRestart, kNvrRestart), 0, "", -1);
        m_restartHandles.insert(d->loginHandle, m_tick());
    }
    if (devices.isEmpty())
        showNothingTicked();
    startTracking();
}

// The outcome is taken from the call's return value, so no handle is recorded and no tracking
// starts. The text is written to the row only and is not kept as a verdict.
void BatchOperationDlg::OnbtnSynTimeClicked()
{
    if (refuseWhenBusy(BusyAll))
        return;
    const QList<DRV_DEV_INFO *> devices = startOnTicked();
    for (DRV_DEV_INFO *d : devices) {
        // Other kinds get no zone, which skips the call and reports the row as failed.
        const char *zone = d->kind == DeviceKindIpc ? "4800" : d->kind == DeviceKindNvr ? "1200" : nullptr;
        bool ok = false;
        if (zone) {
            // Read anew for each device, so a slow call to one does not hand an old time to the
            // next.
            const QString now = asciitime::text(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd hh:mm:ss"));
            const QByteArray request = "<REQUEST_PARAM\r\nTime=\"" + now.toUtf8() + "\"\r\nTimeZone=\"" + zone
                                       + "\"\r\n/>";
            ok = QX_Loc_DVRSystemControl(d->loginHandle, kSetClock, 0, request.constData(), -1) == 0;
        }
        setRowStatus(d->loginHandle,
                     ok ? tr("Successful synchronization time") : tr("Synchronization system time failed"));
    }
    if (devices.isEmpty())
        showNothingTicked();
}

// Returns true when the upload may go on: the file names no owner, all targets are the owner, or
// the user agrees. It asks once for the whole list.
bool BatchOperationDlg::confirmConfigTargets(const QString &path, const QList<DRV_DEV_INFO *> &devices)
{
    const ConfigFileOwner owner = ConfigFileOwner::fromFile(path);
    if (owner.serial.isEmpty() && owner.address.isEmpty())
        return true;
    // A configuration carries the device's own address: on another device it
    // makes a second device with the first one's address.
    QStringList others;
    for (const DRV_DEV_INFO *d : devices) {
        const QByteArray serial(d->serialId, int(strnlen(d->serialId, sizeof d->serialId)));
        const QByteArray address(d->devId, int(strnlen(d->devId, sizeof d->devId)));
        // The serial decides when both sides have one, so the owner is recognised even after its
        // address has changed. If either serial is missing, the addresses must match.
        const bool same = !owner.serial.isEmpty() && !serial.isEmpty() ? owner.serial == serial
                                                                        : owner.address == address;
        if (!same)
            others << QString::fromLatin1(address);
    }
    if (others.isEmpty())
        return true;
    const QString from = QString::fromUtf8(owner.address.isEmpty() ? owner.serial : owner.address);
    QNvrWebMessageBox box(this);
    box.setTitle(tr("Pavolen"));
    box.setCancelVisible(true);
    box.setText(tr("The configuration file belongs to the device %1. Upload it to %2 as well?")
                    .arg(from, others.join(QStringLiteral(", "))));
    return box.exec() == 1;
}

// Returns true when the code was one of the four transfer results, so the caller knows it is dealt
// with. Each result ends the tracking of its own direction only.
bool BatchOperationDlg::configNoticed(DRV_DEV_INFO *device, int code)
{
    const qint64 handle = device->loginHandle;
    switch (code) {
    case 14:
        setVerdict(handle, tr("Upload finish"));
        m_uploadHandles.remove(handle);
        return true;
    case 15:
        setVerdict(handle, tr("Upload failed"));
        m_uploadHandles.remove(handle);
        return true;
    case 16:
        setVerdict(handle, tr("Download finish"));
        m_downloadHandles.remove(handle);
        return true;
    case 17:
        setVerdict(handle, tr("Download failed"));
        m_downloadHandles.remove(handle);
        return true;
    default:
        return false;
    }
}

// The sign carries the outcome, as built in onDeviceResponse: 1001 is an accepted upload, -1001 a
// refused one. Either ends the tracking.
bool BatchOperationDlg::configReplied(DRV_DEV_INFO *device, int command)
{
    if (command != 1001 && command != -1001)
        return false;
    setVerdict(device->loginHandle, command > 0 ? tr("Config file upload success") : tr("Config file upload failed"));
    m_uploadHandles.remove(device->loginHandle);
    return true;
}

bool BatchOperationDlg::restartReplied(DRV_DEV_INFO *device, int command)
{
    // An accepted restart ends when the device goes away; a refused one
    // ends here. A refused reset still restarts when the restart after it
    // is accepted.
    const qint64 handle = device->loginHandle;
    switch (command) {
    case -kIpcRestart:
    case -kNvrRestart:
        // remove() returns the number of entries taken out, so a refusal that arrives after the
        // mark has gone does not overwrite the row.
        if (m_restartHandles.remove(handle))
            setVerdict(handle, tr("The device refused to restart"));
        return true;
    case -kIpcReset:
    case -kNvrReset:
        setVerdict(handle, tr("The device refused to reset"));
        return true;
    default:
        return false;
    }
}
