// The live pane's manual recording and snapshots.

#include "livepane.h"

#include "devinfo.h"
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
#include <QWidget>

namespace {

// A stop, or a new start, within this time of the last start is refused.
constexpr qint64 kShortestRecordingMs = 10000;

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
    const qint64 now = renderclock::nowMs();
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
        if (result == 0) {
            m_menu->setRecordingChecked(false);
            m_statusBar->setStatus(VideoRecordStatus::Recording, false);
            // A pane that took the stream over from another one names the
            // folder the recording started in by the same rule.
            const QString folder = !m_recordFolder.isEmpty()
                ? m_recordFolder
                : mediafolder::folderFor(mediafolder::baseFolder(false), m_device, recordingDay());
            messageBox()->setText(paneText(QT_TRANSLATE_NOOP("VideoForm", "Save Path: %1")).arg(folder));
            m_recordFolder.clear();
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
        }
        m_recordStartMs = now;
    }
    updateDeviceItem();
    return result;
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
