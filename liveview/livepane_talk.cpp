// The live pane's sound and talkback: listening to the device's audio and
// the talk with the device (open, confirm, close, cool-down, time-out).

#include "livepane.h"

#include "audiodevices.h"
#include "audioinput.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "liveclock.h"
#include "liveviewaccess.h"
#include "logger.h"
#include "mainviewvideowidget.h"
#include "panemenu.h"
#include "qnvrwebmessagebox.h"
#include "videorecordstatus.h"
#include "sdkcore.h"

#include <dravik.h>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QWidget>

namespace {

// A pane whose talk was closed stays in state 1 for this long before it can ask again.
constexpr int kTalkCooldownMs = 3000;
// A talk request the device leaves unanswered this long is withdrawn.
constexpr int kTalkAnswerMs = 10000;
// Icon types passed to the status bar's setStatus(); the bar also carries the recording mark.
constexpr int kStatusSound = 2;
constexpr int kStatusTalk = 3;

QString talkText(const char *text)
{
    return QCoreApplication::translate("VideoForm", text);
}

// Opens (start) or closes the device's talk channel; the library's result.
int speak(DRV_DEV_INFO *target, bool start)
{
    // The platform log-in addresses a device by its id, the local one by its log-in handle. The id
    // is held in a local byte array so that the pointer passed on stays valid for the whole call.
    if (liveLoginType() == 1) {
        const QByteArray id = fieldText(target->devId);
        return start ? QX_StartSpeak(id.constData()) : QX_StopSpeak(id.constData(), 0);
    }
    return start ? QX_Loc_StartSpeak(target->loginHandle, 0) : QX_Loc_StopSpeak(target->loginHandle, 0);
}

void restartAudioOutput(DRV_DEV_INFO *record)
{
    // The output is stopped before the format of this record is set, so that startAudio() opens it
    // with the new format.
    if (!g_sdkCore)
        return;
    g_sdkCore->stopAudio();
    g_sdkCore->setAudioFormat(record);
    g_sdkCore->startAudio();
}

} // namespace

void LivePane::initTalk()
{
    // Must run before any talk call: startTalk(), stopTalk() and setTalking() use both timers
    // without a null check. The pane's widget is the context of both connections, so neither
    // handler runs once it is gone.
    QWidget *self = paneWidget();
    m_talkCooldownTimer = new LiveTimer(kTalkCooldownMs, self);
    QObject::connect(m_talkCooldownTimer, &LiveTimer::timeout, self, [this] { onTalkCooldown(); });
    m_talkTimeoutTimer = new LiveTimer(kTalkAnswerMs, self);
    QObject::connect(m_talkTimeoutTimer, &LiveTimer::timeout, self, [this] { onTalkTimeout(); });
}

DRV_DEV_INFO *LivePane::talkTarget()
{
    if (!m_device)
        return nullptr;
    // Channels of an NVR, and of a platform camera with feature bit 0 set, do not talk through
    // their own record. The record registered under the device key is looked up instead, and the
    // result is null when it is not registered. A pane on channel 3 of an NVR thus keeps 3 in
    // m_talkChannel and returns the NVR's record. Other devices talk through the pane's own record
    // if they are cameras.
    const bool platformLens = m_device->kind == DeviceKindPlatformCamera && (m_device->feature & 1);
    if ((isNvrDevice(m_device) || platformLens) && m_device->channel != 0) {
        m_talkChannel = m_device->channel;
        DRV_DEV_INFO *target = nullptr;
        if (g_sdkCore && g_sdkCore->registry())
            g_sdkCore->registry()->findDevice(deviceKey(m_device), &target);
        if (target)
            __atomic_store_n(&target->audioSupport, uint8_t(1), __ATOMIC_RELAXED); // an NVR talks for its channels
        return target;
    }
    return isCameraKind(m_device) ? m_device : nullptr;
}

void LivePane::showHint(const QString &text)
{
    // The title is set each time because the pane's message box is shared with the recording and
    // snapshot hints. show() returns at once, unlike the exec() in showError().
    messageBox()->setTitle(talkText(QT_TRANSLATE_NOOP("VideoForm", "Hint")));
    messageBox()->setText(text);
    messageBox()->show();
}

void LivePane::showError(const QString &text)
{
    // The error box is made on first use and kept for later errors. exec() holds the caller until
    // the operator closes it.
    if (!m_errorBox) {
        m_errorBox = new QNvrWebMessageBox(paneWidget());
        m_errorBox->setCancelVisible(false);
    }
    m_errorBox->setTitle(talkText(QT_TRANSLATE_NOOP("VideoForm", "Error")));
    m_errorBox->setText(text);
    m_errorBox->exec();
}

void LivePane::setStatusIcon(int type, bool on)
{
    if (!m_statusBar)
        return;
    // Switching an icon off leaves the bar visible, since another icon, such as the recording
    // mark, may still be on.
    m_statusBar->setStatus(type, on);
    if (on)
        m_statusBar->show();
}

// ---- Talk ----

int LivePane::startTalk()
{
    if (!m_device)
        return -1;
    // The talk states are 0 idle, 2 asked, 3 talking and 1 cooling down. In any state but 0
    // nothing is sent and the call still returns 0, so a result of 0 does not prove that a new
    // request went out.
    if (m_talkState != 0)
        return 0;
    if (dataPlanBlocksMedia(m_device))
        return -1;
    // Channel 1 of a dual-channel camera is refused before talkTarget() runs, with -2 to tell this
    // case from the other refusals.
    if (isDualChannelCamera(m_device) && m_device->channel == 1) {
        showError(talkText(QT_TRANSLATE_NOOP("VideoForm", "This channel does not support intercom")));
        return -2;
    }
    DRV_DEV_INFO *target = talkTarget();
    if (!target)
        return -1;
    // Under the platform log-in the account must own the device or hold code "004". The target's
    // record is checked, so for an NVR channel the rights of the NVR count.
    if (liveLoginType() == 1 && !fieldText(target->sharePermissions).contains("004") && target->isBinder == 0) {
        showError(talkText(QT_TRANSLATE_NOOP("VideoForm", "No intercom permission")));
        return -1;
    }
    if (!target->hasAudio()) {
        showHint(talkText(QT_TRANSLATE_NOOP("VideoForm", "The device does not support audio!")));
        return -1;
    }
    if (!audioBackend()->hasInputDevice()) {
        // Without a microphone the device is not asked for a talk that
        // could carry no voice.
        writeLog(0, "talk with %s not opened: no microphone", fieldText(target->devId).constData());
        showHint(talkText(QT_TRANSLATE_NOOP("VideoForm", "Enable talkback failure!")));
        return -1;
    }
    // The output is reopened in the format of the pane's own record before the device is asked to
    // talk.
    restartAudioOutput(m_device);
    const int rc = speak(target, true);
    if (rc == 0) {
        // Success means only that the request went out. The pane waits in state 2 until
        // setTalking() is called or the time-out withdraws the request.
        m_talkState = 2;
        m_talkTimeoutTimer->start();
        return 0;
    }
    // The failed request is closed as well, and its result is ignored because the first code is
    // the one to report. setTalking(false) also clears the channel that talkTarget() stored.
    speak(target, false);
    setTalking(false);
    writeLog(0, "QX_Loc_StartSpeak return error code=%d,", rc);
    showHint(talkText(QT_TRANSLATE_NOOP("VideoForm", "Enable talkback failure!")));
    return rc;
}

int LivePane::stopTalk()
{
    if (!m_device)
        return -1;
    if (m_talkState == 2) {
        // Asked and not answered yet: the request is withdrawn.
        DRV_DEV_INFO *target = talkTarget();
        const int rc = target ? speak(target, false) : -1;
        setTalking(false);
        return rc;
    }
    // Idle and cooling-down panes have nothing to close, which counts as success.
    if (m_talkState != 3)
        return 0;
    DRV_DEV_INFO *target = talkTarget();
    if (!target || !target->hasAudio())
        return -1;
    if (m_grid && m_grid->m_audioInput)
        m_grid->m_audioInput->stopAudio();
    // The SDK threads read the flag for every audio packet.
    __atomic_store_n(&m_device->streams[m_stream].audioOn, uint8_t(0), __ATOMIC_RELAXED);
    // The target may be another record than the pane's own, as with an NVR channel, so the flag is
    // cleared in both. For a plain camera both stores hit the same flag.
    __atomic_store_n(&target->streams[m_stream].audioOn, uint8_t(0), __ATOMIC_RELAXED);
    if (g_sdkCore)
        g_sdkCore->stopAudio();
    const int rc = speak(target, false);
    // On failure the state stays 3, so a later stopTalk() runs the whole close again.
    if (rc != 0) {
        writeLog(0, "QX_Loc_StopSpeak return error code=%d,", rc);
        showHint(talkText(QT_TRANSLATE_NOOP("VideoForm", "Close the talkback failed!")));
        return rc;
    }
    // The talk icon and menu mark stay on during the cool-down; onTalkCooldown() clears them.
    m_talkState = 1;
    m_talkCooldownTimer->start();
    return 0;
}

void LivePane::setTalking(bool talking)
{
    // Both timers stop first, so that a time-out or cool-down from the previous state cannot act
    // on the new one.
    m_talkCooldownTimer->stop();
    m_talkTimeoutTimer->stop();
    if (talking) {
        m_talkState = 3;
        setStatusIcon(kStatusTalk, true);
        m_menu->setTalkChecked(true);
        return;
    }
    // The capture belongs to the one talk that runs.
    if (m_talkState == 3 && m_grid && m_grid->m_audioInput)
        m_grid->m_audioInput->stopAudio();
    m_talkChannel = -1;
    m_talkState = 0;
    m_menu->setTalkChecked(false);
    setStatusIcon(kStatusTalk, false);
}

void LivePane::onTalkCooldown()
{
    m_talkChannel = -1;
    m_talkState = 0;
    m_menu->setTalkChecked(false);
    setStatusIcon(kStatusTalk, false);
}

void LivePane::onTalkTimeout()
{
    // A time-out counts only while the request is still open; in state 3 it would close a running
    // talk.
    if (m_talkState != 2)
        return;
    writeLog(0, "talk request of %s unanswered, closed", m_device ? fieldText(m_device->devId).constData() : "");
    stopTalk();
    showHint(talkText(QT_TRANSLATE_NOOP("VideoForm", "Enable talkback failure!")));
}

// ---- Sound ----

int LivePane::startSound()
{
    if (!m_device)
        return -1;
    // Sound already playing in the grid is stopped before this pane starts its own, even if one of
    // the checks below then refuses.
    if (m_grid->m_soundPlaying)
        m_grid->stopSound();
    if (dataPlanBlocksMedia(m_device))
        return -1;
    if (!m_device->hasAudio()) {
        showHint(talkText(QT_TRANSLATE_NOOP("VideoForm", "The device does not support audio!")));
        return 0;
    }
    DevStreamSlot *s = slot();
    if (s->audioOn)
        return 0;
    if (!audioBackend()->hasOutputDevice()) {
        // Nothing could play it: the pane says so rather than show a
        // speaker that stays silent.
        writeLog(0, "sound of %s not started: no audio output device", fieldText(m_device->devId).constData());
        showHint(talkText(QT_TRANSLATE_NOOP("VideoForm", "Failure!")));
        return -1;
    }
    m_soundOn = true;
    __atomic_store_n(&s->audioOn, uint8_t(1), __ATOMIC_RELAXED); // read by the SDK threads
    if (g_sdkCore) {
        // The SDK core keeps this handler and may outlive the grid, so the grid is held by a
        // QPointer that turns null on its destruction. It is installed before the output restarts,
        // so a failure while opening is reported too.
        g_sdkCore->setAudioFailureHandler([grid = QPointer<MainviewVideoWidget>(m_grid)] {
            if (grid)
                grid->onSoundOutputFailed();
        });
    }
    restartAudioOutput(m_device);
    m_grid->m_soundPlaying = true;
    setStatusIcon(kStatusSound, true);
    m_menu->setSoundChecked(true);
    return 0;
}

int LivePane::stopSound()
{
    if (!m_device)
        return -1;
    if (!m_device->hasAudio() || !slot()->audioOn)
        return 0;
    // Only the pane's own marks are cleared here. The grid's m_soundPlaying is left to the
    // callers.
    m_soundOn = false;
    __atomic_store_n(&slot()->audioOn, uint8_t(0), __ATOMIC_RELAXED);
    if (g_sdkCore)
        g_sdkCore->stopAudio();
    setStatusIcon(kStatusSound, false);
    m_menu->setSoundChecked(false);
    return 0;
}

void LivePane::onSoundOutputFailed()
{
    if (!m_soundOn)
        return;
    writeLog(0, "sound of %s stopped: the audio output failed",
             m_device ? fieldText(m_device->devId).constData() : "");
    // stopSound() returns early without a device or when the stream's flag is already off, and
    // then leaves m_soundOn set; the next line clears it in those cases.
    stopSound();
    m_soundOn = false;
    m_grid->m_soundPlaying = false;
    showHint(talkText(QT_TRANSLATE_NOOP("VideoForm", "Failure!")));
}

// ---- Menu ----

void LivePane::onMenuTalkOpen()
{
    qDebug() << m_index << " on Menu onTalk";
    if (m_talkState != 0)
        return;
    // Sound and any other pane's talk are ended first, so the new talk does not share the audio
    // output or the microphone with them.
    if (m_grid->m_soundPlaying)
        m_grid->stopSound();
    if (m_grid->isAnyPaneTalking())
        m_grid->stopAllTalk();
    startTalk();
}

void LivePane::onMenuTalkClose()
{
    if (m_talkState == 0)
        return;
    if (m_grid->m_soundPlaying)
        m_grid->stopSound();
    else if (m_grid->isAnyPaneTalking())
        m_grid->stopAllTalk();
}

void LivePane::onMenuSoundOpen()
{
    qDebug() << m_index << " on Menu onVoice";
    if (!m_soundOn)
        startSound();
}

void LivePane::onMenuSoundClose()
{
    qDebug() << m_index << " on Menu onVoice";
    if (!m_soundOn)
        return;
    stopSound();
    // Left set, this flag would make the next startSound() stop a sound that has already ended.
    m_grid->m_soundPlaying = false;
}
