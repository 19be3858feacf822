// The grid's share of sound and talkback: the devices' answers to talk
// requests (events 6 to 9, platform messages 8198 and 8199) reach the pane
// concerned, the microphone capture starts in the announced format, and
// the helpers keep one audio activity at a time.

#include "mainviewvideowidget.h"

#include "audioinput.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "livepane.h"
#include "logger.h"
#include "pavolenevent.h"
#include "sdkcore.h"
#include "talkformat.h"

#include <dravik.h>

namespace {

// Results of parseAudioFormat beyond the text's own.
constexpr int kAbsurdFormat = -3;
constexpr int kRateUnavailable = -4;

} // namespace

AudioInput *MainviewVideoWidget::audioInput()
{
    if (!m_audioInput)
        m_audioInput = new AudioInput(this);
    return m_audioInput;
}

bool MainviewVideoWidget::isAnyPaneTalking() const
{
    for (LivePane *p : m_panes) {
        if (p->getTalkState() >= 2)
            return true;
    }
    return false;
}

void MainviewVideoWidget::stopAllTalk()
{
    for (LivePane *p : m_panes) {
        if (p->getTalkState() < 2 || !p->device())
            continue;
        audioInput()->stopAudio();
        p->stopTalk();
    }
}

void MainviewVideoWidget::stopSound()
{
    for (LivePane *p : m_panes) {
        if (p->soundState() == 0)
            continue;
        if (p->device()) {
            p->stopSound();
            m_soundPlaying = false;
            if (g_sdkCore)
                g_sdkCore->stopAudio();
        }
        return;
    }
}

void MainviewVideoWidget::onSoundOutputFailed()
{
    for (LivePane *p : m_panes)
        p->onSoundOutputFailed();
}

int MainviewVideoWidget::parseAudioFormat(DRV_DEV_INFO *target, const char *text)
{
    TalkAudioFormat f;
    const int rc = parseTalkAudioFormat(text, &f);
    if (rc != 0) {
        writeLog(0, "parseAudioFormat, talk audio text unreadable (%d)", rc);
        return rc;
    }
    switch (audioInput()->initializeAudio(target, 1, f.audiotype, f.samplerate, f.bits, f.channels)) {
    case AudioInput::Started:
        return 0;
    case AudioInput::RateUnavailable:
        return kRateUnavailable;
    default:
        return kAbsurdFormat;
    }
}

bool MainviewVideoWidget::refuseTalkWithoutCapture(LivePane *pane, int rc)
{
    if (rc != kRateUnavailable)
        return false;
    // A talk the microphone cannot feed is no talk: it never shows as
    // open, and the device closes it again.
    pane->stopTalk();
    if (pane->getTalkState() != 0)
        pane->setTalking(false);
    showMessage(tr("Enable talkback failure!"));
    return true;
}

void MainviewVideoWidget::endTalk(LivePane *pane)
{
    // A pane cooling down closed the talk itself: the cool-down runs on.
    if (pane->getTalkState() != 1)
        pane->setTalking(false);
}

// The pane a device's talk event is for: the first of the active panes
// that shows a record of the device, for an NVR the one talking to that
// channel, for a dual-lens camera's events 6 to 8 only its second lens.
LivePane *MainviewVideoWidget::talkEventPane(const DRV_DEV_INFO *device, int type) const
{
    const bool nvr = isNvrKind(device->kind);
    for (int i = 0; i < m_activeCount && i < kPaneSlots; ++i) {
        LivePane *p = m_panes[size_t(i)];
        const DRV_DEV_INFO *record = p->device();
        if (!record || record->loginHandle != device->loginHandle)
            continue;
        if (nvr && p->talkChannel() != record->channel)
            continue;
        if (type != QX_EV_TALK_CLOSE_FAILED && isDualChannelCamera(record) && record->channel != 2)
            continue;
        if (type == QX_EV_TALK_CLOSE_FAILED && (!device->hasAudio() || !p->isTalkActive()))
            continue;
        return p;
    }
    return nullptr;
}

void MainviewVideoWidget::onTalkEvent(DRV_DEV_INFO *device, DeviceEventMsg *msg)
{
    LivePane *pane = talkEventPane(device, msg->type);
    if (!pane)
        return;
    switch (msg->type) {
    case QX_EV_TALK_OPENED:
        if (!refuseTalkWithoutCapture(pane, parseAudioFormat(pane->device(), msg->text())))
            pane->setTalking(true);
        break;
    case QX_EV_TALK_FAILED:
        if (!device->hasAudio())
            return;
        pane->setTalking(false);
        showMessage(tr("Failed to open the talkback!"));
        break;
    case QX_EV_TALK_CLOSED:
        endTalk(pane);
        break;
    case QX_EV_TALK_CLOSE_FAILED:
        showMessage(tr("Close the talkback failed!"));
        break;
    default:
        break;
    }
}

void MainviewVideoWidget::onTalkbackNotify(PlatformMsg *msg)
{
    if (!msg || (msg->type != QX_PMSG_TALK_OPENED && msg->type != QX_PMSG_TALK_CLOSED))
        return;
    TalkAnswer answer;
    if (!parseTalkAnswer(msg->data, &answer)) {
        writeLog(0, "talk answer %d of %d bytes ignored", msg->type, msg->length());
        return;
    }
    DRV_DEV_INFO *found = nullptr;
    if (g_sdkCore && g_sdkCore->registry())
        g_sdkCore->registry()->findDevice(QString::fromUtf8(answer.devId), &found);
    if (!found)
        return;
    LivePane *pane = nullptr;
    for (LivePane *p : m_panes) {
        const DRV_DEV_INFO *record = p->device();
        if (record && fieldText(record->devId) == fieldText(found->devId)
            && (!isNvrKind(found->kind) || p->talkChannel() == record->channel)) {
            pane = p;
            break;
        }
    }
    if (!pane)
        return;
    if (msg->type == QX_PMSG_TALK_OPENED) {
        if (answer.result != 0) {
            pane->setTalking(false);
            showMessage(tr("Failed to open the talkback!"));
            return;
        }
        const TalkAudioFormat &f = answer.format;
        const int rc = audioInput()->initializeAudio(found, 1, f.audiotype, f.samplerate, f.bits, f.channels);
        if (!refuseTalkWithoutCapture(pane, rc == AudioInput::RateUnavailable ? kRateUnavailable : rc))
            pane->setTalking(true);
        return;
    }
    if (answer.result == 0)
        endTalk(pane);
    else
        showMessage(tr("Close the talkback failed!"));
}
