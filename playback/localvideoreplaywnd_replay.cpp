// The local playback window's replay control: starting and stopping a
// record file in a pane, the control buttons, the cursor that follows the
// replay, the next file at the end of one, a pane without frames, picking a
// time on the time line, speeds, sound and the single-pane view.

#include "localvideoreplaywnd.h"

#include "devicetree.h"
#include "global.h"
#include "qnvrwebmessagebox.h"
#include "timeline.h"
#include "videownd.h"
#include "videowidget_d3d.h"

#include "audioplayer.h"

#include <QDateTime>
#include <QPushButton>
#include <QSlider>

namespace {

// A replay state the buttons act on: playing (0) or paused (1).
bool isActive(const PlayerDevice &d)
{
    // 7 is what stopReplay stores, and a negative state is ruled out as well: 0 and 1 give true, 7
    // and -1 give false.
    return d.playState >= 0 && d.playState != 7;
}

} // namespace

// Opens the record's file in the pane and returns 0, -1 when the record or its device is missing,
// or the error code of playLocalFile. timeMs only places the time line cursor, and only for the
// selected pane; seeking inside the file is a separate controlReplay command, as in
// onTimeLineRecordSelected. After stopReplay a caller sets audioId back to the pane, because the
// failure branch clears the pane named there.
int LocalVideoReplayWnd::startReplay(int pane, const ArchiveRecordPtr &record, int64_t timeMs)
{
    if (!record)
        return -1;
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(record->deviceId);
    if (!d)
        return -1;
    int ret = 0;
    if (d->localPlayback || d->type == 0) {
        d->replayBase = double(record->startTime());
        ret = d->playLocalFile(pane, record->filePath);
        if (ret != 0) {
            m_msgBox->setTitle(tr("Hint"));
            m_msgBox->setText(tr("Local video playback failed"));
            m_msgBox->show();
        }
    }
    if (ret != 0) {
        clearPane(d->audioId);
        d->audioId = -1;
        d->playState = 7;
        return ret;
    }
    assignPane(pane, d);
    d->playState = 0;
    if (pane == m_selectedPane) {
        m_timeLine->setCurrentTime(timeMs);
        onUpdatePlayButtons();
    }
    return 0;
}

// Ends the replay and frees its pane. Speed, zoom and audioId are reset here, so playNextRecord
// and onRenderTimeout save the pane number, and the latter the speed, before calling it. clearPane
// needs the number, so audioId is reset last.
void LocalVideoReplayWnd::stopReplay(const PlayerDevicePtr &d)
{
    if (!d)
        return;
    qDebug("stopReplay:devId=%s", qPrintable(d->serialId));
    d->playState = 7;
    d->stopReplay();
    d->speed = 0;
    d->zoomInfo = ReplayZoomInfo();
    clearPane(d->audioId);
    Global::instance()->notifyLocalDeviceStatus(d);
    if (const PaneCellRef cell = deviceCell(*d))
        cell.setInfoText(QString());
    d->audioId = -1;
}

void LocalVideoReplayWnd::onBtnStopClicked(bool)
{
    if (!m_selectedDevice)
        return;
    stopReplay(m_selectedDevice);
    QPushButton *play = button("btn_play");
    play->setChecked(false);
    play->setToolTip(tr("Play"));
    button("btn_fast")->setEnabled(false);
    button("btn_capture")->setEnabled(false);
    m_timeLine->setCurrentTime(0);
    m_selectedDevice->speed = 0;
}

void LocalVideoReplayWnd::stopAllReplay()
{
    for (int i = 0; i < playbackPaneCount; ++i) {
        const PlayerDevicePtr d = paneDevice(i);
        if (d && d->replayPlaying)
            stopReplay(d);
    }
    m_videoWnd->stopAll();
    m_videoWnd->setChecked(0, true);
    // Uses the old pane number, so it has to run before m_selectedPane becomes 0.
    AudioPlayer::instance()->stopPlay(m_selectedPane);
    m_timeLine->setCurrentTime(0);
    m_timeLine->clear();
    m_selectedPane = 0;
    m_selectedDevice.reset();
    m_selectedId.clear();
    m_menuDevice.reset();
    m_deviceTree->selectDevice(PlayerDevicePtr());
    onUpdatePlayButtons();
    update();
}

// Moves on to the device's next record in the same pane, or pauses when there is none: the state
// becomes 1, not 7, so the device keeps its pane. Returns false only for an unknown id.
bool LocalVideoReplayWnd::playNextRecord(const QString &serialId)
{
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(serialId);
    if (!d)
        return false;
    if (d->nextRecord()) {
        const int pane = d->audioId;
        stopReplay(d);
        d->audioId = pane;
        const ArchiveRecordPtr record = d->currentRecord();
        startReplay(pane, record, record->startTime());
        return true;
    }
    d->playState = 1;
    if (const PaneCellRef cell = deviceCell(*d))
        cell.setStop(true);
    d->controlReplay(1, 0);
    if (d == m_selectedDevice) {
        QPushButton *play = button("btn_play");
        play->setChecked(false);
        play->setToolTip(tr("Play"));
    }
    return true;
}

void LocalVideoReplayWnd::onBtnPlayClicked(bool checked)
{
    const PlayerDevicePtr d = m_selectedDevice;
    if (!d)
        return;
    if (d->speed != 0) {
        d->speed = 0;
        if (const PaneCellRef cell = deviceCell(*d))
            cell.setInfoText(QString());
    }
    // Without a current record, Play begins with the first one on the time line.
    if (!d->currentRecord()) {
        const ArchiveRecordPtr first = m_timeLine->firstRecord();
        if (!first)
            return;
        d->setCurrentRecord(first, 0);
    }
    for (const char *name : {"btn_stop", "btn_prev", "btn_next", "btn_fast", "btn_capture"})
        button(name)->setEnabled(true);
    QPushButton *play = button("btn_play");
    // A stopped replay is not resumed by a command; its record is picked on the time line at its
    // start time.
    if (d->playState == 7) {
        m_timeLine->selectRecordAt(d->currentRecord()->startTime());
        return;
    }
    const PaneCellRef cell = deviceCell(*d);
    if (checked) {
        if (d->isReplayAtEnd())
            return;
        d->playState = 0;
        if (cell)
            cell.setPause(false);
        d->controlReplay(2, 0);
        d->setAudioMuted(false);
        play->setChecked(true);
        play->setToolTip(tr("Pause"));
    } else {
        d->playState = 1;
        if (cell)
            cell.setPause(true);
        // Command 1 pauses and command 2 above resumes, in step with the play states set beside
        // them.
        d->controlReplay(1, 0);
        d->setAudioMuted(true);
        play->setChecked(false);
        play->setToolTip(tr("Play"));
        button("btn_capture")->setEnabled(false);
        button("btn_fast")->setEnabled(false);
    }
}

// Sets the button row from the selected device's play state, so a caller must change that state
// first.
void LocalVideoReplayWnd::onUpdatePlayButtons()
{
    const bool disabled = !m_selectedDevice || !isActive(*m_selectedDevice);
    QPushButton *play = button("btn_play");
    play->setChecked(false);
    play->setEnabled(!disabled);
    for (const char *name : {"btn_frame_skip", "btn_stop", "btn_prev", "btn_next", "btn_slow", "btn_fast",
                             "btn_capture", "btn_full_screen", "btn_volume"})
        button(name)->setEnabled(!disabled);
    // Checked means muted, hence the negation.
    button("btn_volume")->setChecked(!AudioPlayer::instance()->isVolumeEnable());
    if (!m_selectedDevice)
        return;
    const bool playing = m_selectedDevice->playState == 0;
    play->setChecked(playing);
    play->setToolTip(playing ? tr("Pause") : tr("Play"));
}

void LocalVideoReplayWnd::onUpdateSurface()
{
    const PlayerDevicePtr d = m_selectedDevice;
    if (!d || !m_timeLine)
        return;
    if (d->playState == 0) {
        int64_t base = 0;
        if (d->localPlayback || d->type == 0 || d->type == 1) {
            const ArchiveRecordPtr r = d->currentRecord();
            base = r ? r->startTime() : 0;
        }
        const double position = d->lastFrameTime.load();
        if (position > 0) {
            // lastFrameTime counts milliseconds from the start of the record: a record starting at
            // 1000000 with 5000 played gives 1005000. A position of 0 leaves the cursor alone.
            m_timeCursor = base + int64_t(position);
            m_timeLine->setCurrentTime(m_timeCursor);
        }
    }
    // uiSynced lets this run once after a first frame; later calls leave the button to the other
    // slots.
    if (!d->uiSynced && d->replayPlaying && d->lastFrameTime.load() > 0) {
        d->uiSynced = 1;
        if (QPushButton *play = button("btn_play"))
            play->setChecked(true);
    }
}

void LocalVideoReplayWnd::onRenderTimeout(int index)
{
    const PlayerDevicePtr d = paneDevice(index);
    if (!d)
        return;
    if (d->livePlaying) {
        d->stopRealPlay();
        d->startRealPlay(index);
        return;
    }
    // 6 is also the command sent by onBtnFrameSkipClicked; a pane in that state is left as it is.
    if (!d->replayPlaying || d->localControl == 6)
        return;
    // Speed, restart time and pane are read before stopReplay, which resets the speed and the pane
    // number.
    const int speed = d->speed;
    int64_t restart;
    if (d->isReplayAtEnd()) {
        if (!d->nextRecord()) {
            d->speed = 0;
            if (const PaneCellRef cell = deviceCell(*d))
                cell.setInfoText(QString());
            stopReplay(d);
            onUpdatePlayButtons();
            return;
        }
        restart = d->currentRecord()->startTime();
    } else {
        // Before the end, the same record is opened again and the cursor goes to the last frame's
        // time.
        const ArchiveRecordPtr r = d->currentRecord();
        restart = (r ? r->startTime() : 0) + int64_t(d->lastFrameTime.load());
    }
    const int pane = d->audioId;
    stopReplay(d);
    d->audioId = pane;
    startReplay(pane, d->currentRecord(), restart);
    if (speed != 0) {
        d->speed = speed;
        d->controlReplay(3, speed);
        if (const PaneCellRef cell = deviceCell(*d))
            cell.setInfoText(QStringLiteral("%1X").arg(speed));
    }
}

void LocalVideoReplayWnd::onTimeLineRecordSelected(ArchiveRecordPtr record, int index, qint64 time)
{
    setFocus(Qt::OtherFocusReason);
    if (!record)
        return;
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(record->deviceId);
    if (!d)
        return;
    const PaneCellRef cell = cellAt(m_selectedPane);
    if (!cell)
        return;
    setDeviceCell(*d, cell);
    // Kept before setCurrentRecord replaces it, to tell a jump within the record from a change of
    // record.
    const ArchiveRecordPtr previous = d->currentRecord();
    d->audioId = m_selectedPane;
    m_selectedDevice = d;
    AudioPlayer::instance()->setPlayIdentity(m_selectedPane);
    d->setCurrentRecord(record, index);
    // Offset into the record in whole seconds: a time 150500 ms after its start becomes 150.
    const int64_t seconds = (time - record->startTime()) / 1000;
    // A record that is already open and active is only sent to the new position; anything else
    // opens the file anew.
    if (!isActive(*d) || previous != record) {
        if (d->replayPlaying)
            stopReplay(d);
        d->audioId = m_selectedPane;
        startReplay(m_selectedPane, record, time);
    } else if (d->playState == 1) {
        onBtnPlayClicked(true);
    }
    // playLocalFile receives only a pane and a path, so the position is sent afterwards as command
    // 5.
    if (seconds > 0)
        d->controlReplay(5, seconds);
}

void LocalVideoReplayWnd::onBtnFastClicked(bool)
{
    const PlayerDevicePtr d = m_selectedDevice;
    if (!d)
        return;
    // Steps through 2, 4, 8, 16, 32 and then 0, which is normal speed. From a slow speed such as
    // -4 it starts at 2.
    int speed = d->speed <= 0 ? 2 : d->speed * 2;
    if (speed > 32)
        speed = 0;
    d->speed = speed;
    d->controlReplay(3, speed);
    const PaneCellRef cell = deviceCell(*d);
    if (cell)
        cell.setInfoText(speed != 0 ? QStringLiteral("%1X").arg(speed) : QString());
    d->setAudioMuted(speed != 0);
}

void LocalVideoReplayWnd::onBtnSlowClicked(bool)
{
    const PlayerDevicePtr d = m_selectedDevice;
    if (!d)
        return;
    // Slow speeds are negative: 0 gives -2, -2 gives -4, and -32 gives -64, which passes the limit
    // and returns to 0.
    int speed = d->speed == 0 ? -2 : -2 * qAbs(d->speed.load());
    if (speed < -32)
        speed = 0;
    d->setAudioMuted(speed != 0);
    d->speed = speed;
    d->controlReplay(4, speed);
}

void LocalVideoReplayWnd::onBtnFrameSkipClicked(bool)
{
    const PlayerDevicePtr d = m_selectedDevice;
    if (!d)
        return;
    d->speed = 0;
    QPushButton *play = button("btn_play");
    play->setChecked(false);
    play->setToolTip(tr("Play"));
    // onBtnPlayClicked or onUpdatePlayButtons can enable these again.
    for (const char *name : {"btn_prev", "btn_next", "btn_fast", "btn_capture"})
        button(name)->setEnabled(false);
    d->setAudioMuted(true);
    d->controlReplay(6, 0);
}

void LocalVideoReplayWnd::onBtnPrevClicked(bool)
{
    if (!m_selectedDevice || m_selectedDevice->type != 0)
        return;
    // An empty result leaves the replay as it is.
    if (const ArchiveRecordPtr r = m_timeLine->previousRecord(m_selectedDevice->currentIndex()))
        m_timeLine->selectRecordAt(r->startTime());
}

void LocalVideoReplayWnd::onBtnNextClicked(bool)
{
    if (!m_selectedDevice || m_selectedDevice->type != 0)
        return;
    if (const ArchiveRecordPtr r = m_timeLine->nextRecord(m_selectedDevice->currentIndex()))
        m_timeLine->selectRecordAt(r->startTime());
}

void LocalVideoReplayWnd::onBtnFullScreenClicked(bool)
{
    setFullScreen(true);
}

void LocalVideoReplayWnd::onRenderMouseDoubleClick()
{
    if (m_fullScreen) {
        // Leaving full screen also returns the window to the whole grid; outside it, a
        // double-click switches between the selected pane alone and the grid.
        setFullScreen(false);
        m_videoWnd->setMaximizedIndex(-1);
    } else if (m_videoWnd->maximizedIndex() < 0) {
        m_videoWnd->setMaximizedIndex(m_selectedPane);
    } else {
        m_videoWnd->setMaximizedIndex(-1);
    }
}

void LocalVideoReplayWnd::onBtnVolumeClicked(bool checked)
{
    // Checked means muted; the slider jumps to 0 or 100 and the earlier level is not kept.
    AudioPlayer::instance()->setVolumeEnable(!checked);
    findChild<QSlider *>(QStringLiteral("sld_volume"))->setValue(checked ? 0 : 100);
}

void LocalVideoReplayWnd::onVolumeChanged(int value)
{
    // The slider value is scaled to a fraction: 55 becomes 0.55.
    AudioPlayer::instance()->setVolume(value * 0.01);
    QPushButton *volume = button("btn_volume");
    // Keeps button and slider in agreement: 0 checks the mute button, another value unchecks it.
    // setChecked emits toggled but not clicked, so it does not count as a user's click.
    if (volume->isChecked() && value != 0)
        volume->setChecked(false);
    else if (!volume->isChecked() && value == 0)
        volume->setChecked(true);
}

void LocalVideoReplayWnd::onVolumeEnable(bool enable)
{
    button("btn_volume")->setChecked(!enable);
}

void LocalVideoReplayWnd::setElectronicZoom(bool on)
{
    for (int i = 0; i < playbackPaneCount; ++i) {
        // Panes without a D3D widget are skipped.
        if (VideoWidget_D3D *cell = m_videoWnd->d3dCell(i))
            cell->setZoomMode(on);
    }
}

void LocalVideoReplayWnd::moveOverlays()
{
    for (int i = 0; i < playbackPaneCount; ++i) {
        if (VideoWidget_D3D *cell = m_videoWnd->d3dCell(i))
            cell->updateOverlayPosition();
    }
}
