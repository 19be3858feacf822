// The remote playback window's pictures, manual recordings and pane menu.

#include "recordwnd.h"

#include "global.h"
#include "panecellref.h"
#include "playbackpaths.h"
#include "qnvrwebmessagebox.h"
#include "replaycapture.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// Takes still pictures and manual recordings of a replay and serves the pane's context menu. The
// button handlers act on m_selectedDevice, while the menu's picture and display mode actions act
// on m_menuDevice, which the menu request must have set first. Target folders are created before
// the device is asked for anything, and a failure there ends the action with a hint. A picture is
// only requested here; its frame is written when onCaptured receives it.
void RecordWnd::capturePane(const PlayerDevicePtr &dev)
{
    if (!dev)
        return;
    const QString path = remoteSnapshotPath(Global::instance()->pictureDir, dev, Global::instance()->loginType,
                                            captureFormatSetting(), QDateTime::currentDateTime());
    // mkpath also succeeds when the folder already exists, so only a real failure stops the
    // capture.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        showMessage(tr("Hint"), tr("Failed to create file directory"));
        return;
    }
    dev->capturePicture(path);
}

void RecordWnd::onBtnCaptureClicked(bool)
{
    capturePane(m_selectedDevice);
}

void RecordWnd::onActCapture()
{
    capturePane(m_menuDevice);
}

void RecordWnd::onCaptured(char *path, int width, int height, int *lineSizes, int format, char *data, int size)
{
    // The path arrives as bytes in the local 8-bit encoding, so it is decoded as such to keep
    // non-ASCII folder names intact.
    const QString file = QString::fromLocal8Bit(path);
    showCaptureResult(m_msgBox, file, saveCapturedFrame(file, width, height, lineSizes, format, data, size));
}

void RecordWnd::onBtnManualRecordClicked(bool)
{
    if (m_selectedDevice)
        toggleManualRecord();
}

int RecordWnd::toggleManualRecord()
{
    const PlayerDevicePtr dev = m_selectedDevice;
    if (!dev)
        return -1;
    const QString folder =
        manualRecordFolder(videoFolderSetting(), dev, Global::instance()->loginType, QDate::currentDate());
    if (!QDir().mkpath(folder)) {
        showMessage(tr("Hint"), tr("Failed to create file directory"));
        return -1;
    }
    int ret = -1;
    if (dev->manualRecording) {
        if (stopManualRecord(dev) == 0)
            showMessage(tr("Hint"), tr("Save path:%1").arg(folder));
    } else {
        ret = startReplayRecording(dev, folder);
        if (ret == 0)
            PaneCellRef(deviceCell(dev)).setRecordStatusVisible(true);
    }
    // Sent after a start or a stop alike, even a failed one.
    Global::instance()->notifyDeviceStatus(dev);
    return ret;
}

int RecordWnd::stopManualRecord(const PlayerDevicePtr &dev)
{
    const int ret = stopReplayRecording(dev);
    // The cell's record mark goes only after a successful stop (0); otherwise it stays visible.
    if (ret == 0)
        PaneCellRef(deviceCell(dev)).setRecordStatusVisible(false);
    return ret;
}

void RecordWnd::onRenderCustomContextMenuRequested(const QPoint &pos)
{
    auto *cell = qobject_cast<QWidget *>(sender());
    if (!cell)
        return;
    // Kept in a member because the menu actions carry no pane of their own.
    m_menuDevice = paneDevice(paneIndexOfCell(cell));
    if (!m_menuDevice || !deviceCell(m_menuDevice))
        return;
    const bool browse = m_menuDevice->recordSource == 0 && m_selectedDevice && m_selectedDevice->currentRecord();
    execPaneMenu(this, PaneCellRef(deviceCell(m_menuDevice)).displayMode(), browse,
                 cell->mapToGlobal(pos));
}

void RecordWnd::onActFullMode()
{
    // The cell is looked up when the action runs, so the mode reaches whichever cell the device
    // draws into by then.
    if (m_menuDevice)
        PaneCellRef(deviceCell(m_menuDevice)).setDisplayMode(3);
}

void RecordWnd::onActStandardMode()
{
    if (m_menuDevice)
        PaneCellRef(deviceCell(m_menuDevice)).setDisplayMode(4);
}

void RecordWnd::onOpenDirectory()
{
    const ArchiveRecordPtr record = m_selectedDevice ? m_selectedDevice->currentRecord() : ArchiveRecordPtr();
    if (!record)
        return;
    const QFileInfo info(record->filePath);
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::List);
    dialog.setDirectory(info.path());
    dialog.selectFile(info.fileName());
    // The dialog only shows the file in its folder; the user's choice is not used.
    dialog.exec();
}
