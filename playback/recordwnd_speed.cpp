// Controls of a running replay in the remote playback window: fast and slow
// speeds, the single frame step, previous and next record, a time picked on
// the time line, sound, full screen and the single-pane view, electronic
// zoom.

#include "recordwnd.h"

#include "asciitime.h"
#include "global.h"
#include "timeline.h"
#include "videownd.h"

#include "audioplayer.h"
#include "systemconfigstore.h"

#include <QDateTime>
#include <QDebug>
#include <QPushButton>
#include <QSlider>

#include <cstdlib>

// Speed 0, the normal speed, gives an empty text; 4 gives "4X", and a negative speed keeps its
// sign, so -4 gives "-4X".
QString RecordWnd::speedText(int speed)
{
    return speed == 0 ? QString() : QStringLiteral("%1X").arg(speed, 0, 10, QLatin1Char(' '));
}

void RecordWnd::onBtnFastClicked(bool)
{
    const PlayerDevicePtr dev = m_selectedDevice;
    if (!isDeviceUsable(dev))
        return;
    const bool platform = Global::instance()->loginType == 1;
    // From a slow speed the ladder starts again at 2x.
    int speed = dev->speed > 0 ? dev->speed * 2 : 2;
    // Each click doubles the speed: 2, 4, 8, 16, 32. The step past the limit returns to 0, normal
    // speed, so 32 wraps after 64 is computed; with loginType 1 the wrap already comes after 16.
    if (speed > (platform ? 16 : 32))
        speed = 0;
    // Only the other login types set frameMode here. Below 4x, which includes the return to normal
    // speed, it takes the configured value, or 0 when that cannot be read; from 4x up it is 1.
    if (!platform) {
        int fastFrames = 0;
        if (getSysConfig(CfgNvrFastFrames, &fastFrames) != 0)
            fastFrames = 0;
        dev->frameMode = speed < 4 ? fastFrames : 1;
    }
    dev->speed = speed;
    dev->controlReplay(3, speed);
    setCellInfoText(deviceCell(dev), speedText(speed));
    // Sound is on only at normal speed, so the wrap to 0 also brings it back.
    dev->setAudioMuted(speed != 0);
    syncChannelSpeedText(dev);
}

void RecordWnd::onBtnSlowClicked(bool)
{
    const PlayerDevicePtr dev = m_selectedDevice;
    if (!isDeviceUsable(dev))
        return;
    // Slow speeds are kept as negative numbers: the first click gives -2, then -4 and so on to
    // -32. The next step would be -64, which is below the limit and returns to 0 with the sound
    // on.
    int speed = dev->speed == 0 ? -2 : -2 * std::abs(dev->speed.load());
    if (speed < -32) {
        speed = 0;
        dev->setAudioMuted(false);
    } else {
        dev->setAudioMuted(true);
    }
    dev->speed = speed;
    dev->controlReplay(4, speed);
}

void RecordWnd::onBtnFrameSkipClicked(bool)
{
    const PlayerDevicePtr dev = m_selectedDevice;
    if (!isDeviceUsable(dev))
        return;
    // Stepping leaves any fast or slow speed, so the next speed click starts its ladder from the
    // beginning.
    dev->speed = 0;
    // setChecked emits toggled but not clicked, so a slot connected to clicked does not run and
    // the button only changes its look.
    m_btnPlay->setChecked(false);
    m_btnPlay->setToolTip(tr("Play"));
    for (const char *name : {"btn_prev", "btn_next", "btn_fast", "btn_capture", "btn_manual_record"})
        setButtonEnabled(name, false);
    dev->setAudioMuted(true);
    dev->controlReplay(6, 0);
}

void RecordWnd::onBtnPrevClicked(bool)
{
    const PlayerDevicePtr dev = m_selectedDevice;
    if (!dev || dev->type != 0)
        return;
    // At the first record, or with no current one, previousRecord gives null and the click does
    // nothing. The jump goes through selectRecordAt, which looks the start time up again: if a
    // record earlier in the list also holds that time, that one is chosen.
    if (const ArchiveRecordPtr r = m_timeLine->previousRecord(dev->currentIndex()))
        m_timeLine->selectRecordAt(r->startTime());
}

void RecordWnd::onBtnNextClicked(bool)
{
    const PlayerDevicePtr dev = m_selectedDevice;
    if (!dev || dev->type != 0)
        return;
    // An index of -1 leads to the first record, and at the last record the result is null and
    // nothing happens.
    if (const ArchiveRecordPtr r = m_timeLine->nextRecord(dev->currentIndex()))
        m_timeLine->selectRecordAt(r->startTime());
}

void RecordWnd::onTimeLineRecordSelected(ArchiveRecordPtr record, int index, qint64 time)
{
    setFocus(Qt::OtherFocusReason);
    if (!record)
        return;
    const PlayerDevicePtr dev = Global::instance()->findDevice(record->deviceId);
    if (!isDeviceUsable(dev))
        return;
    // A choice for the device held in m_downloadDevice is ignored, before its cell or record is
    // touched.
    if (m_downloadDevice && m_downloadDevice->serialId == dev->serialId)
        return;
    QWidget *cell = paneCell(m_selectedPane);
    if (!cell)
        return;
    setDeviceCell(dev, cell);
    dev->audioId = m_selectedPane;
    m_selectedDevice = dev;
    AudioPlayer::instance()->setPlayIdentity(m_selectedPane);
    dev->setCurrentRecord(record, index);
    // The base is the record's start, not the time picked inside it.
    dev->replayBase = double(record->startTime());
    const QString text = asciitime::text(QDateTime::fromMSecsSinceEpoch(time), QStringLiteral("yyyyMMddHHmmss"));
    // In these states a seek is not sent: a replay still marked as playing is stopped, and a new
    // one starts directly at the picked time.
    if (dev->playState < 0 || dev->playState == 7) {
        if (dev->replayPlaying)
            stopReplay(dev);
        dev->audioId = m_selectedPane;
        startReplay(m_selectedPane, record, time);
        if (dev->type == 1)
            qDebug("replay seek: time=%s", qPrintable(text));
        return;
    }
    // State 1 goes through the play button's handler first, so that the seek command comes after
    // it.
    if (dev->playState == 1)
        onBtnPlayClicked(true);
    qDebug("replay seek: time=%s", qPrintable(text));
    // The seek takes the time as one number of 14 digits, yyyyMMddHHmmss, which needs 64 bits.
    dev->controlReplay(5, text.toLongLong());
}

void RecordWnd::onBtnVolumeClicked(bool checked)
{
    // A checked button means muted. Unmuting sets the slider to 100, not to the level it had
    // before.
    AudioPlayer::instance()->setVolumeEnable(!checked);
    m_sldVolume->setValue(checked ? 0 : 100);
}

void RecordWnd::onVolumeChanged(int value)
{
    AudioPlayer::instance()->setVolume(value * 0.01);
    QPushButton *volume = button("btn_volume");
    if (!volume)
        return;
    // The button follows the slider: reaching 0 checks it and leaving 0 unchecks it. It is touched
    // only when the two disagree.
    if (volume->isChecked() && value != 0)
        volume->setChecked(false);
    else if (!volume->isChecked() && value == 0)
        volume->setChecked(true);
}

void RecordWnd::onVolumeEnable(bool enable)
{
    if (QPushButton *volume = button("btn_volume"))
        volume->setChecked(!enable);
}

void RecordWnd::onBtnFullScreenClicked(bool)
{
    setFullScreen(true);
}

void RecordWnd::onRenderMouseDoubleClick()
{
    // Leaving full screen also ends the single-pane view. Otherwise the double click toggles
    // between the selected pane alone and, with index -1, no maximized pane.
    if (m_fullScreen) {
        setFullScreen(false);
        m_videoWnd->setMaximizedIndex(-1);
    } else if (m_videoWnd->maximizedIndex() < 0) {
        m_videoWnd->setMaximizedIndex(m_selectedPane);
    } else {
        m_videoWnd->setMaximizedIndex(-1);
    }
}

void RecordWnd::onRenderFullScreen(bool)
{
}

void RecordWnd::onRenderMousePress(QMouseEvent *)
{
}
