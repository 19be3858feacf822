// The live pane's manual recording and snapshots.

#include "livepane.h"

#include "devinfo.h"
#include "liveclock.h"
#include "liveviewaccess.h"
#include "logger.h"
#include "mediafolder.h"
#include "panemenu.h"
#include "qnvrwebmessagebox.h"
#include "renderclock.h"
#include "sdkcore.h"
#include "systemconfigstore.h"
#include "systemutils.h"
#include "videorecordstatus.h"

#include <dravik.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QStorageInfo>
#include <QTimer>
#include <QWidget>

namespace {

// A stop, or a new start, within this time of the last start is refused.
constexpr qint64 kShortestRecordingMs = 10000;
// A start needs this much room on the recording folder's disk.
constexpr qint64 kLeastFreeBytes = 64ll << 20;

QString paneText(const char *text)
{
    return QCoreApplication::translate("VideoForm", text);
}

// A 4G platform device whose data plan is used up gets no recording or
// snapshot while it is offline or on the mobile network.
QDate recordingDay()
{
    return QDateTime::fromMSecsSinceEpoch(renderclock::nowMs()).date();
}

// The record's folder for today under the recording or picture base,
// created; empty when it cannot be built or created.
QString preparedFolder(const DRV_DEV_INFO *record, bool pictures)
{
    const QString folder = mediafolder::folderFor(mediafolder::baseFolder(pictures), record, recordingDay());
    if (folder.isEmpty() || !makePath(QFile::encodeName(folder).constData())) {
        writeLog(0, "live pane: cannot create the folder %s for %s", qPrintable(folder),
                 fieldText(record->devId).constData());
        return QString();
    }
    return folder;
}

} // namespace

int LivePane::toggleManualRecord()
{
    if (!m_device || dataPlanBlocksMedia(m_device))
        return -1;
    // Measured on the monotonic clock: a step of the wall clock neither
    // holds a recording for an hour nor lets it stop at once.
    const qint64 now = liveclock::steadyMs();
    if (m_recordStartMs != 0 && now - m_recordStartMs <= kShortestRecordingMs) {
        QNvrWebMessageBox error(paneWidget());
        error.setTitle(paneText(QT_TRANSLATE_NOOP("VideoForm", "Error")));
        error.setText(paneText(QT_TRANSLATE_NOOP("VideoForm", "The recording time is too short. Please stop after 10 seconds")));
        error.exec();
        return -1;
    }

    messageBox()->setTitle(paneText(QT_TRANSLATE_NOOP("VideoForm", "Hint")));
    DevStreamSlot *s = slot();
    int result = -1;
    if (s->manualRecording) {
        // Stopping touches no folder: the recording goes on in the one it
        // started in, whatever has become of the base since.
        if (g_sdkCore)
            result = g_sdkCore->stopManualRecord(m_device, m_stream);
        // A pane that took the stream over from another one names the
        // folder the recording started in by the same rule.
        const QString folder = !m_recordFolder.isEmpty()
            ? m_recordFolder
            : mediafolder::folderFor(mediafolder::baseFolder(false), m_device, recordingDay());
        if (result == 0) {
            messageBox()->setText(paneText(QT_TRANSLATE_NOOP("VideoForm", "Save Path: %1")).arg(folder));
            endManualRecordMarks();
        } else if (result == QX_ERR_WRITE_FAILED) {
            messageBox()->setText(writeFailedText(folder));
            endManualRecordMarks();
        } else {
            writeLog(0, "live pane %d: stopping the manual recording of %s failed, code=%d", m_index,
                     fieldText(m_device->devId).constData(), result);
            messageBox()->setText(paneText(QT_TRANSLATE_NOOP("VideoForm", "Failure!")));
        }
        messageBox()->show();
        m_recordStartMs = 0;
    } else {
        const QString folder = preparedFolder(m_device, false);
        if (folder.isEmpty()) {
            messageBox()->setText(paneText(QT_TRANSLATE_NOOP("VideoForm", "Failed to create file directory")));
            messageBox()->show();
            return -1;
        }
        const QStorageInfo volume(folder);
        if (volume.isValid() && volume.bytesAvailable() >= 0 && volume.bytesAvailable() < kLeastFreeBytes) {
            writeLog(0, "live pane %d: no room to record in %s, %lld bytes free", m_index, qPrintable(folder),
                     static_cast<long long>(volume.bytesAvailable()));
            messageBox()->setText(
                paneText(QT_TRANSLATE_NOOP("VideoForm", "Not enough free space on the disk to record in %1"))
                    .arg(folder));
            messageBox()->show();
            return -1;
        }
        // The recording should open on a key frame.
        if (liveLoginType() == 0)
            QX_Loc_RequestKeyFrame(m_device->loginHandle, m_device->streams[kMainStream].playPort > 0 ? 0 : 1,
                                   m_device->channel - 1, 0);
        if (g_sdkCore)
            result = g_sdkCore->startManualRecord(m_device, m_stream, folder.toUtf8().constData());
        if (result == 0) {
            m_recordFolder = folder;
            m_menu->setRecordingChecked(true);
            m_statusBar->setStatus(VideoRecordStatus::Recording, true);
            m_statusBar->show();
            m_recordWatch->start();
            m_recordStartMs = now;
        } else {
            writeLog(0, "live pane %d: starting the manual recording of %s failed, code=%d", m_index,
                     fieldText(m_device->devId).constData(), result);
            messageBox()->setText(paneText(QT_TRANSLATE_NOOP("VideoForm", "Failure!")));
            messageBox()->show();
        }
    }
    updateDeviceItem();
    return result;
}

void LivePane::endManualRecordMarks()
{
    m_recordWatch->stop();
    m_menu->setRecordingChecked(false);
    m_statusBar->setStatus(VideoRecordStatus::Recording, false);
    m_recordFolder.clear();
}

QString LivePane::writeFailedText(const QString &folder)
{
    return paneText(QT_TRANSLATE_NOOP("VideoForm",
                                      "Recording stopped: the file could not be written (the disk is full or "
                                      "refuses files). Saved so far: %1"))
        .arg(folder);
}

void LivePane::checkManualRecord()
{
    if (!m_device || !g_sdkCore) {
        m_recordWatch->stop();
        return;
    }
    const int state = g_sdkCore->manualRecordState(m_device, m_stream);
    if (state == 0)
        return;
    const QString folder = m_recordFolder;
    messageBox()->setTitle(paneText(QT_TRANSLATE_NOOP("VideoForm", "Hint")));
    if (state == QX_ERR_WRITE_FAILED) {
        g_sdkCore->stopManualRecord(m_device, m_stream);
        writeLog(0, "live pane %d: the manual recording of %s could not be written and stopped", m_index,
                 fieldText(m_device->devId).constData());
        messageBox()->setText(writeFailedText(folder));
    } else {
        writeLog(0, "live pane %d: the manual recording of %s ended with its stream", m_index,
                 fieldText(m_device->devId).constData());
        messageBox()->setText(
            paneText(QT_TRANSLATE_NOOP("VideoForm",
                                       "Recording stopped: the stream was lost and the recording could not go on. "
                                       "Saved so far: %1"))
                .arg(folder));
    }
    endManualRecordMarks();
    m_recordStartMs = 0;
    messageBox()->show();
    updateDeviceItem();
}

int LivePane::snapshot()
{
    if (!m_device || dataPlanBlocksMedia(m_device))
        return -1;
    messageBox()->setTitle(paneText(QT_TRANSLATE_NOOP("VideoForm", "Hint")));
    const QString folder = preparedFolder(m_device, true);
    if (folder.isEmpty()) {
        messageBox()->setText(paneText(QT_TRANSLATE_NOOP("VideoForm", "Failed to create file directory")));
        messageBox()->show();
        return -1;
    }
    PathConfig paths{};
    const int pictureType = getSysConfig(CfgPath, &paths) == 0 ? paths.extra : 0;
    const int result = g_sdkCore ? g_sdkCore->capturePicture(m_device, m_stream, pictureType, folder.toUtf8().constData())
                                 : -1;
    messageBox()->setText(result == 0 ? paneText(QT_TRANSLATE_NOOP("VideoForm", "Save Path: %1")).arg(folder) : paneText(QT_TRANSLATE_NOOP("VideoForm", "Failure!")));
    messageBox()->show();
    return result;
}
