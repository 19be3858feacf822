// Replays in the remote playback window: start, stop, pause and resume, the
// stalled pane, the end of the day, the devices' refusals and the control
// buttons' rules.

#include "recordwnd.h"

#include "asciitime.h"
#include "devicetree.h"
#include "dravikimpl.h"
#include "global.h"
#include "mycalendar.h"
#include "timeline.h"
#include "videownd.h"

#include "audioplayer.h"
#include "qnvrwebmessagebox.h"

#include <QDateTime>
#include <QDebug>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace {

// Moves a device's replay through start, pause, resume and stop, and keeps the pane map, the time
// line and the buttons in step with it. In playState, 0 is playing, 1 is paused and 7 is stopped.
// startReplay enters the device in the pane map, stopReplay takes it out again, and
// onUpdatePlayButtons works out the buttons from playState afterwards. A stalled replay is stopped
// and started again by a timer kept in m_stallRestarts, which startReplay and stopReplay drop
// before they talk to the device. The refusal codes known here end in a reset of the play state
// and a message.
constexpr int kStallRestartPauseMs = 300; // between a stalled replay's stop and its new start

// Object names that onUpdatePlayButtons switches on or off as one group. The play button is
// handled apart, through m_btnPlay.
const char *const kControlButtons[] = {"btn_frame_skip", "btn_stop", "btn_prev", "btn_next", "btn_slow",
                                       "btn_fast", "btn_capture", "btn_manual_record", "btn_full_screen",
                                       "btn_volume"};

} // namespace

// Plays the record in the pane from timeMs, in milliseconds since the epoch. A running download
// blocks it with a message, while a null record or an unusable device returns silently. For local
// playback the whole file is handed over by path, and timeMs only sets the time line.
void RecordWnd::startReplay(int pane, const ArchiveRecordPtr &record, int64_t timeMs)
{
    if (m_downloadDevice) {
        showMessage(tr("Hint"), tr("Video is downloading, please stop downloading video first."));
        return;
    }
    if (!record)
        return;
    const PlayerDevicePtr dev = Global::instance()->findDevice(record->deviceId);
    if (!isDeviceUsable(dev))
        return;
    // A restart still waiting from a stall would compete with this start. The restart callback
    // comes through here too, and has taken its own timer out of the map by then.
    cancelStallRestart(dev.get());
    AudioPlayer::instance()->setPlayIdentity(m_selectedPane);
    AudioPlayer::instance()->setPause(false);
    int ret;
    if (dev->localPlayback) {
        ret = dev->playLocalFile(pane, record->filePath);
        if (ret != 0) {
            QNvrWebMessageBox box(this);
            box.setTitle(tr("Hint"));
            box.setText(tr("Local video playback failed"));
            box.setCancelVisible(true);
            box.exec();
        }
    } else {
        dev->replayBase = double(record->startTime());
        // The start time goes out as local time text: 08:30:00 on 31 January 2024 becomes
        // 20240131083000.
        const QString text = asciitime::text(QDateTime::fromMSecsSinceEpoch(timeMs), QStringLiteral("yyyyMMddHHmmss"));
        qDebug("startReplay:time=%s", qPrintable(text));
        ret = dev->startReplay(pane, text);
    }
    // The map gets its entry only after a return of 0. On failure the pane in dev->audioId is
    // freed; playDayRecords and the stall restart pass that same number as the pane.
    if (ret != 0) {
        clearPane(dev->audioId);
        dev->audioId = -1;
        dev->playState = 7;
        return;
    }
    assignPane(pane, dev);
    dev->playState = 0;
    // The time line and buttons serve the selected pane only, so a start in another pane must not
    // move them.
    if (pane == m_selectedPane) {
        m_timeLine->setCurrentTime(timeMs);
        onUpdatePlayButtons();
    }
}

// Ends the replay and detaches the device from its pane, with speed and zoom back at their
// defaults. It leaves the play buttons alone: callers follow with onUpdatePlayButtons or go
// through resetPlayState.
void RecordWnd::stopReplay(const PlayerDevicePtr &dev)
{
    if (!dev)
        return;
    qDebug("stopReplay:devId=%s", qPrintable(dev->serialId));
    cancelStallRestart(dev.get());
    stopManualRecord(dev);
    dev->playState = 7;
    dev->stopReplay();
    dev->replayPlaying = 0;
    dev->speed = 0;
    dev->zoomInfo = ReplayZoomInfo();
    clearPane(dev->audioId);
    Global::instance()->notifyDeviceStatus(dev);
    setCellInfoText(deviceCell(dev), QString());
    // Cleared last, because clearPane above still needs the pane number.
    dev->audioId = -1;
}

// Stops the other replaying channels under the same parent and leaves dev itself to the caller.
void RecordWnd::stopSiblingChannelReplays(const PlayerDevicePtr &dev)
{
    // onPlatformReplayResult sets replayError to -1 before the reset, so a refused channel does
    // not take its playing siblings down with it.
    if (!dev || dev->type != 3 || dev->replayError != 0)
        return;
    const PlayerDevicePtr parent = dev->parentDevice();
    if (!parent)
        return;
    for (const auto &entry : parent->channels()) {
        if (entry.second && entry.second != dev && entry.second->replayPlaying)
            stopReplay(entry.second);
    }
}

void RecordWnd::onBtnStopClicked(bool)
{
    resetPlayState(m_selectedDevice);
}

// The selected device takes the longer way, which also resets the buttons and the time line and
// stops sibling channels.
void RecordWnd::stopDeviceReplay(const PlayerDevicePtr &dev)
{
    if (dev && dev == m_selectedDevice)
        resetPlayState(dev);
    else
        stopReplay(dev);
}

void RecordWnd::stopAllReplay()
{
    for (int i = 0; i < 4; ++i)
        stopReplay(paneDevice(i));
    // A device waiting for its restart has already left the pane map, so the loop above misses it.
    // Null drops every waiting timer.
    cancelStallRestart(nullptr);
    m_videoWnd->stopAll();
    m_videoWnd->setChecked(0, true);
    AudioPlayer::instance()->stopPlay(m_selectedPane);
    m_timeLine->setCurrentTime(0);
    m_timeLine->clear();
    m_calendar->setRecordDays(QString(), QString());
    m_selectedPane = 0;
    m_selectedDevice.reset();
    m_selectedId.clear();
    m_deviceTree->selectDevice(PlayerDevicePtr());
    onUpdatePlayButtons();
    // Releases m_downloadDevice, which would otherwise keep startReplay blocked.
    onBtnEndDownoadClicked(true);
    updateDownloadControls(PlayerDevicePtr());
    update();
}

// Checked means play or resume, unchecked means pause.
void RecordWnd::onBtnPlayClicked(bool checked)
{
    const PlayerDevicePtr dev = m_selectedDevice;
    if (!dev)
        return;
    if (!isDeviceUsable(dev)) {
        // The button has already toggled itself when the click arrives, so its old state is put
        // back.
        m_btnPlay->setChecked(!checked);
        return;
    }
    // Both play and pause first return a changed speed to normal, and the speed labels of sibling
    // channels follow.
    if (dev->speed != 0) {
        dev->speed = 0;
        dev->controlReplay(3, 0);
        setCellInfoText(deviceCell(dev), QString());
        syncChannelSpeedText(dev);
    }
    if (!dev->currentRecord())
        dev->setCurrentRecord(m_timeLine->firstRecord(), 0);
    const ArchiveRecordPtr current = dev->currentRecord();
    if (!current)
        return;
    for (const char *name : {"btn_stop", "btn_prev", "btn_next", "btn_fast", "btn_capture", "btn_manual_record"})
        setButtonEnabled(name, true);
    // After a stop there is nothing to resume, so the record is chosen on the time line by its
    // start time instead.
    if (dev->playState == 7) {
        m_timeLine->selectRecordAt(current->startTime());
        return;
    }
    QWidget *cell = deviceCell(dev);
    if (checked) {
        if (dev->isReplayAtEnd())
            return;
        dev->playState = 0;
        setCellPause(cell, false);
        dev->controlReplay(2, 0);
        dev->setAudioMuted(false);
        m_btnPlay->setChecked(true);
        m_btnPlay->setToolTip(tr("Pause"));
    } else {
        dev->playState = 1;
        setCellPause(cell, true);
        dev->controlReplay(1, 0);
        dev->setAudioMuted(true);
        m_btnPlay->setChecked(false);
        m_btnPlay->setToolTip(tr("Play"));
        // These were enabled above for both cases and are taken back while paused.
        for (const char *name : {"btn_capture", "btn_manual_record", "btn_fast"})
            setButtonEnabled(name, false);
    }
}

void RecordWnd::onTimestampOverAllRecord()
{
    resetPlayState(m_selectedDevice);
}

// Handles a pane whose picture has stalled. A live stream is stopped and started at once; a replay
// is stopped and started again after a pause, or ended when no record follows.
void RecordWnd::onRenderTimeout(int index)
{
    const PlayerDevicePtr dev = paneDevice(index);
    if (!dev)
        return;
    if (dev->livePlaying) {
        dev->stopRealPlay();
        dev->startRealPlay(index);
        return;
    }
    if (!dev->replayPlaying || !isDeviceUsable(dev))
        return;
    if (Global::instance()->loginType == 1 && dev->isNvrChannel())
        return;
    if (dev->localPlayback && dev->localControl == 6)
        return;
    // Kept in a local because stopReplay sets the speed to 0 before the callback needs it.
    const int speed = dev->speed;
    int64_t restartAt;
    if (dev->isReplayAtEnd()) {
        if (!dev->nextRecord()) {
            dev->speed = 0;
            setCellInfoText(deviceCell(dev), QString());
            stopReplay(dev);
            onUpdatePlayButtons();
            return;
        }
        restartAt = dev->currentRecord()->startTime();
    } else {
        const ArchiveRecordPtr current = dev->currentRecord();
        const int64_t shown = dev->replayPositionMs();
        // Goes on from the last position shown. A position of 0 falls back to the start of the
        // current record.
        restartAt = shown > 0 ? shown : (current ? current->startTime() : 0);
    }
    // Read before stopReplay, which sets audioId to -1.
    const int pane = dev->audioId;
    stopReplay(dev);
    // The device takes the stop first; the new replay follows after a pause
    // that leaves the window free. It is dropped when the replay was stopped
    // or started anew meanwhile, or the pane went to another device.
    auto *pause = new QTimer(this);
    pause->setSingleShot(true);
    pause->setTimerType(Qt::PreciseTimer);
    // The callback holds a reference to the device, so the raw pointer used as key stays valid
    // while the timer waits. stopReplay above has dropped an earlier timer for it.
    m_stallRestarts.insert(dev.get(), pause);
    connect(pause, &QTimer::timeout, this, [this, pause, dev, pane, restartAt, speed] {
        // Must come before startReplay: its cancelStallRestart would otherwise delete this timer
        // while its own callback runs. deleteLater waits for the same reason.
        m_stallRestarts.remove(dev.get());
        pause->deleteLater();
        if (dev->replayPlaying || paneDevice(pane) || !isDeviceUsable(dev)) {
            qDebug("stalled replay of %s not restarted: the pane or device changed meanwhile",
                   qPrintable(dev->serialId));
            return;
        }
        dev->audioId = pane;
        startReplay(pane, dev->currentRecord(), restartAt);
        if (speed != 0) {
            dev->speed = speed;
            dev->controlReplay(3, speed);
            setCellInfoText(deviceCell(dev), speedText(speed));
        }
    });
    pause->start(kStallRestartPauseMs);
}

// Drops the waiting restart of one device, or of all devices when dev is null.
void RecordWnd::cancelStallRestart(const PlayerDevice *dev)
{
    for (auto it = m_stallRestarts.begin(); it != m_stallRestarts.end();) {
        if (dev && it.key() != dev) {
            ++it;
            continue;
        }
        delete it.value();
        it = m_stallRestarts.erase(it);
    }
}

// Turns a refusal code into a message and resets the device. Other codes return before any state
// is touched.
void RecordWnd::showReplayRefusal(const PlayerDevicePtr &dev, int result)
{
    QString text;
    switch (result) {
    case -16:
        text = tr("The playback data has ended and the video has been broadcast to the last time / latest time of "
                  "the video on that day");
        break;
    case -15:
        text = tr("Failed to get playback data, locate and play a video at a certain time on a certain day, no "
                  "video at that time and no video at subsequent times.");
        break;
    case -14:
        text = dev->isNvrChannel() ? tr("The total number of playback channels is full. The number of remote "
                                        "playback channels supported by the current NVR model has reached the "
                                        "upper limit.")
                                   : tr("The maximum number of connections has been reached");
        break;
    case -12:
        text = tr("No remote permissions, the logged in user does not have corresponding remote permissions");
        break;
    case -8:
        text = tr("The device support simultaneous playback channels number is full");
        break;
    case -7:
        text = tr("The current number of previews is full");
        break;
    default:
        return;
    }
    resetPlayState(dev);
    if (dev == m_selectedDevice)
        onUpdatePlayButtons();
    showMessage(tr("Hint"), text);
}

void RecordWnd::resendSpeed(const PlayerDevicePtr &dev)
{
    // A speed set again right after a restart goes out before the device
    // took the replay and is lost: it is sent once more when it did.
    const int speed = dev->speed;
    // Command 3 carries positive speeds and 4 negative ones: 2 is sent as (3, 2), -2 as (4, -2).
    if (speed != 0 && dev->replayPlaying)
        dev->controlReplay(speed > 0 ? 3 : 4, speed);
}

// Bytes 0 to 31 hold the device id and bytes 32 to 35 the result in the machine's byte order.
// Shorter messages are dropped.
void RecordWnd::onPlatformReplayResult(const QByteArray &message)
{
    if (message.size() < 36)
        return;
    const QString id = payloadText(message, 0, 32);
    int32_t result = 0;
    std::memcpy(&result, message.constData() + 32, sizeof result);
    const PlayerDevicePtr dev = Global::instance()->findDevice(id);
    if (!dev)
        return;
    switch (result) {
    case -16: case -15: case -14: case -12: case -8: case -7:
        dev->replayError = -1;
        showReplayRefusal(dev, result);
        break;
    default:
        break;
    }
}

void RecordWnd::onUpdatePlayButtons()
{
    const PlayerDevicePtr dev = m_selectedDevice;
    // With no device, a negative playState or a stopped replay the whole group is off; playing and
    // paused both leave it on.
    const bool disabled = !dev || dev->playState < 0 || dev->playState == 7;
    m_btnPlay->setChecked(false);
    m_btnPlay->setEnabled(!disabled);
    for (const char *name : kControlButtons)
        setButtonEnabled(name, !disabled);
    // The volume button is checked when the sound is off.
    if (QPushButton *volume = button("btn_volume"))
        volume->setChecked(!AudioPlayer::instance()->isVolumeEnable());
    if (dev) {
        const bool playing = dev->playState == 0;
        m_btnPlay->setChecked(playing);
        m_btnPlay->setToolTip(playing ? tr("Pause") : tr("Play"));
    }
}
