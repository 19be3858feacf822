// The local playback window's pictures and pane menu: capture of a pane,
// the file a pane delivered, display modes and the record's folder.

#include "localvideoreplaywnd.h"

#include "global.h"
#include "playbackpaths.h"
#include "qnvrwebmessagebox.h"
#include "replaycapture.h"
#include "videownd.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// Turns the user's actions on a pane into calls on a device, a cell or the message box. The
// capture slots share capturePane, which makes the target folder before asking the device for a
// picture; onCaptured then writes the delivered frame and shows the result. The context menu
// stores its pane's device in m_menuDevice, and the menu's capture and display mode slots read it
// later, while the folder dialog works on m_selectedDevice.
void LocalVideoReplayWnd::capturePane(const PlayerDevicePtr &device)
{
    if (!device)
        return;
    const QString path = localSnapshotPath(Global::instance()->pictureDir, device, captureFormatSetting(),
                                           QDateTime::currentDateTime());
    if (!QDir().mkpath(QFileInfo(path).path())) {
        m_msgBox->setTitle(tr("Hint"));
        m_msgBox->setText(tr("Failed to create file directory"));
        m_msgBox->show();
        return;
    }
    device->capturePicture(path);
}

void LocalVideoReplayWnd::onBtnCaptureClicked(bool)
{
    capturePane(m_selectedDevice);
}

void LocalVideoReplayWnd::onActCapture()
{
    capturePane(m_menuDevice);
}

void LocalVideoReplayWnd::onCaptured(char *path, int width, int height, int *pLineSize, int frame_format, char *data,
                                     int size)
{
    // The path arrives as bytes in the local 8-bit encoding, so reading it as UTF-8 could garble a
    // non-ASCII folder name.
    const QString file = QString::fromLocal8Bit(path);
    const bool saved = saveCapturedFrame(file, width, height, pLineSize, frame_format, data, size);
    showCaptureResult(m_msgBox, file, saved);
}

void LocalVideoReplayWnd::onRenderCustomContextMenuRequested(const QPoint &pos)
{
    const PaneCellRef cell(qobject_cast<QWidget *>(sender()));
    // No menu opens in full screen, or when the sender is not a pane cell.
    if (!cell || m_fullScreen)
        return;
    // Set before the menu runs, because capture and the display modes act on this device and not
    // on the selected one.
    m_menuDevice = paneDevice(cell.index());
    if (!m_menuDevice || !deviceCell(*m_menuDevice))
        return;
    // Every record of this window is a local file.
    const bool browse = m_selectedDevice && m_selectedDevice->currentRecord();
    execPaneMenu(this, deviceCell(*m_menuDevice).displayMode(), browse,
                 cell.widget()->mapToGlobal(pos));
}

void LocalVideoReplayWnd::onActFullMode()
{
    if (m_menuDevice)
        if (const PaneCellRef cell = deviceCell(*m_menuDevice))
            cell.setDisplayMode(3);
}

void LocalVideoReplayWnd::onActStandardMode()
{
    if (m_menuDevice)
        if (const PaneCellRef cell = deviceCell(*m_menuDevice))
            cell.setDisplayMode(4);
}

void LocalVideoReplayWnd::onOpenDirectory()
{
    // Takes the selected device's record, matching the browse flag the menu was opened with.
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
    dialog.exec();
}
