/*
 * Runs one stream's life in a pane: opening, switching, stopping, retrying, and choosing what to
 * show without video. The record, stream number and playing flag are the central state; slot()
 * turns the first two into the shared stream slot, whose error codes other threads may write,
 * hence the atomic access. Painting drives the recovery: idleDisplay calls checkDataPlan and
 * checkStreamStatus, which stop or resume the renderer and arm the retry timer. initPane must run
 * first, since later methods use the menu and timers without a null check. Activities are ended
 * while the old record and stream are still set.
 */
#include "livepane.h"

#include "liveclock.h"
#include "liveviewaccess.h"

#include "devinfo.h"
#include "errortext.h"
#include "framesink.h"
#include "logger.h"
#include "mainview.h"
#include "mainviewdevicelist.h"
#include "mainviewvideowidget.h"
#include "panemenu.h"
#include "pavolenevent.h"
#include "ptzcommands.h"
#include "ptzcontroller.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "skinhelper.h"
#include "videoformconsole.h"
#include "videorecordstatus.h"

#include <dravik.h>

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kRetryMs = 10000;

// These codes make checkStreamStatus stop the renderer and show a message; another nonzero code
// only arms the retry.
bool isPreviewsFull(int code)
{
    return code == -101 || code == -14 || code == -8 || code == -7;
}

// The status strip sits above the button bar, two lines high at most.
QRect statusStripRect(const QSize &size, int lineHeight)
{
    constexpr int kBarHeight = 20;
    // For a pane 240 high with 16 px lines this gives min(80, 36) = 36, so the strip starts at 240
    // - 20 - 36 = 184. A pane 60 high gets a strip of 20, starting at 20.
    const int h = qMin(size.height() / 3, 2 * lineHeight + 4);
    return QRect(0, qMax(0, size.height() - kBarHeight - h), size.width(), h);
}

// Hands a PTZ command text to the device of the record (an NVR channel
// through its NVR). 0 when the library took it.
int sendPtzText(const DRV_DEV_INFO *record, const QByteArray &text)
{
    const PtzController *controller = ptzController();
    return controller ? controller->ptzControlEx(record, text.constData()) : -1;
}

} // namespace

// Only stores its arguments: the renderer hooks are pure virtual and cannot be called until the
// derived pane class is being constructed, so the rest waits for initPane.
LivePane::LivePane(MainviewVideoWidget *grid, int index)
    : m_index(index)
    , m_grid(grid)
{
}

LivePane::~LivePane() = default;

QNvrWebMessageBox *LivePane::messageBox()
{
    if (!m_messageBox)
        m_messageBox = new QNvrWebMessageBox(paneWidget());
    return m_messageBox;
}

void LivePane::initPane(Qt::WindowFlags barFlags)
{
    QWidget *self = paneWidget();
    m_menu = new PaneMenu(this, liveLoginType(), self);
    m_retryTimer = new QTimer(self);
    m_retryTimer->setObjectName(QStringLiteral("retryTimer"));
    m_retryTimer->setSingleShot(true);
    // The pane widget is the context object, so the connection ends with the widget and the lambda
    // cannot run on a destroyed pane.
    QObject::connect(m_retryTimer, &QTimer::timeout, self, [this] { retryPreview(); });
    m_recordWatch = new QTimer(self);
    m_recordWatch->setObjectName(QStringLiteral("recordWatchTimer"));
    // The watch is only configured here, not started; endActivities stops it.
    m_recordWatch->setInterval(1000);
    QObject::connect(m_recordWatch, &QTimer::timeout, self, [this] { checkManualRecord(); });
    initTalk();
    setIdleImage(QStringLiteral("video_logo.png"));
    m_console = new VideoFormConsole(this, self, barFlags);
    m_console->hide();
    m_statusBar = new VideoRecordStatus(self, barFlags);
    m_statusBar->hide();
}

MainView *LivePane::page() const
{
    return m_grid ? m_grid->page() : nullptr;
}

DevStreamSlot *LivePane::slot() const
{
    // m_stream is used as an array index, which is why startPreview, selectStream and setStreamNo
    // accept only the two known streams. Callers must have a record before they dereference the
    // result.
    return m_device ? &m_device->streams[m_stream] : nullptr;
}

void *LivePane::viewer()
{
    return viewerKey(frameSink());
}

void LivePane::updateDeviceItem()
{
    if (MainviewDeviceList *tree = m_grid ? m_grid->deviceList() : nullptr)
        tree->updateDeviceItem(m_device);
}

// ---- Opening and stopping ----

int LivePane::startPreview(DRV_DEV_INFO *record, int stream)
{
    if (!record || (stream != kMainStream && stream != kSubStream))
        return -1;
    // A pane shows one stream: what it showed before leaves its viewer list.
    if (m_playing && m_device)
        stopPreview();
    renderStop(false);
    hideLogo();
    m_device = record;
    m_stream = stream;

    int result;
    // After the stopPreview above m_playing is false, so this call only answers whether the plan
    // blocks; it neither suspends the pane nor reopens a stream.
    if (checkDataPlan()) {
        slot()->previewing = 1;
        result = -1;
    } else {
        // Clears a refusal left by an earlier attempt. This has to come before startRealPlay,
        // because a new refusal may be stored from another thread as soon as the request is out,
        // and a later clear would erase it.
        __atomic_store_n(&slot()->streamError, int32_t(0), __ATOMIC_RELAXED);
        result = g_sdkCore ? g_sdkCore->startRealPlay(record, viewer(), stream) : -1;
    }
    // The answer tells the PTZ panel whether 3D positioning is on.
    if (record->ptzOrbitLocusLocate) {
        result = sendPtzText(record, PtzCommands::getLocateCfg());
        if (result != 0)
            writeLog(0, "ptzControlEx return error code=%d,", result);
    }
    // Set even when the open failed or the plan blocked it: checkStreamStatus and the resume in
    // checkDataPlan act only on a playing pane, so the stream can still come up later.
    m_playing = true;
    if (isPlatformDevice(record) && result == 0)
        renderShowWaiting();
    if (MainviewDeviceList *tree = m_grid ? m_grid->deviceList() : nullptr) {
        tree->refreshPtzPanel();
        tree->queryPtzLists(record);
    }
    updateDeviceItem();
    return result;
}

int LivePane::stopPreview()
{
    // The order matters: ending the recording, clearing the slot's error, leaving the viewer list
    // and updating the tree item all need m_device, so it is cleared only after them. m_stream
    // keeps its value.
    if (!m_playing || !m_device)
        return -1;
    endActivities();
    resetZoom();
    setIdleImage(QStringLiteral("video_logo.png"));
    __atomic_store_n(&slot()->streamError, int32_t(0), __ATOMIC_RELAXED);
    m_retryTimer->stop();
    if (g_sdkCore)
        g_sdkCore->stopRealPlay(m_device, viewer(), m_stream);
    updateDeviceItem();
    m_playing = false;
    m_device = nullptr;
    renderStop(true);
    return 0;
}

bool LivePane::stopManualRecording()
{
    DevStreamSlot *s = slot();
    if (!s || !s->manualRecording || !g_sdkCore)
        return false;
    // Stopped also when its files had stopped being written.
    const int rc = g_sdkCore->stopManualRecord(m_device, m_stream);
    // A write failure also counts as stopped, so that endActivities clears the recording marks in
    // that case too.
    return rc == 0 || rc == QX_ERR_WRITE_FAILED;
}

void LivePane::endActivities()
{
    m_recordWatch->stop();
    if (stopManualRecording()) {
        m_menu->setRecordingChecked(false);
        m_statusBar->setStatus(VideoRecordStatus::Recording, false);
    }
    // The grid's flag is cleared only when this pane was the one playing, so another pane's sound
    // keeps its mark.
    if (m_soundOn) {
        stopSound();
        m_grid->m_soundPlaying = false;
    }
    // A talk still waiting for the device's answer is closed too, so no
    // request outlives the stream.
    stopTalk();
    m_statusBar->setStatus(VideoRecordStatus::Clear, false);
    m_statusBar->hide();
}

int LivePane::toggleStream()
{
    if (!m_device)
        return -1;
    endActivities();
    // Asked before m_stream changes, because a block detaches the pane through the old stream
    // number. The result is then 0 although no switch took place.
    if (checkDataPlan())
        return 0;
    const int next = m_stream != kSubStream ? kSubStream : kMainStream;
    if (g_sdkCore)
        g_sdkCore->switchStream(m_device, viewer(), next);
    m_menu->setStreamChecked(next);
    m_stream = next;
    updateDeviceItem();
    return 0;
}

int LivePane::selectStream(int stream)
{
    if (!m_device || stream == m_stream || (stream != kMainStream && stream != kSubStream))
        return -1;
    endActivities();
    resetZoom();
    // As in toggleStream, the check must see the old stream number, and a blocked plan returns 0
    // with m_stream unchanged.
    if (checkDataPlan())
        return 0;
    renderStop(false);
    hideLogo();
    m_stream = stream;
    m_playing = true;
    if (g_sdkCore)
        g_sdkCore->switchStream(m_device, viewer(), stream);
    updateDeviceItem();
    return 0;
}

// ---- Data plan, refusals and idle display ----

bool LivePane::checkDataPlan()
{
    if (liveLoginType() != 1 || !m_device || (m_device->devSubType != 3 && m_device->devSubType != 6))
        return false;
    const DRV_DEV_INFO &d = *m_device;
    // With comboType 1, a nonzero tstcard and netWorkMode 2 are enough to block. Otherwise remind
    // must be a blocking value as well, and the device must have online 0 or netWorkMode 2: online
    // 1 with netWorkMode 1 is not blocked, whatever remind says.
    const bool blocked = d.comboType == 1
        ? (d.tstcard != 0 && d.netWorkMode == 2)
        : (d.tstcard != 0 && isDataPlanBlocked(d.remind) && (d.online == 0 || d.netWorkMode == 2));
    if (blocked) {
        // Acts only on the change from running to stopped. This runs at each paint, and without
        // the test every repaint would suspend the pane again.
        if (m_playing && !renderStopped()) {
            renderStop(true);
            suspend(true);
            slot()->previewing = 1;
        }
        return true;
    }
    // Resumes a pane that the plan had stopped. The suspend took it off the viewer list, so the
    // stream has to be opened again. With a refusal in the slot the renderer is left to
    // checkStreamStatus.
    if (__atomic_load_n(&slot()->streamError, __ATOMIC_RELAXED) == 0 && m_playing && renderStopped()) {
        renderStop(false);
        if (g_sdkCore)
            g_sdkCore->startRealPlay(m_device, viewer(), m_stream);
    }
    return false;
}

// Unlike stopPreview this keeps m_device and m_playing, so the pane can resume by itself. Without
// detach it also stays a viewer and keeps the error code and the retry timer, which a refused
// stream needs for its next attempt.
void LivePane::suspend(bool detach)
{
    if (!m_device)
        return;
    endActivities();
    if (m_console)
        m_console->hide();
    if (detach) {
        __atomic_store_n(&slot()->streamError, int32_t(0), __ATOMIC_RELAXED);
        m_retryTimer->stop();
        if (g_sdkCore)
            g_sdkCore->stopRealPlay(m_device, viewer(), m_stream);
    }
}

int LivePane::checkStreamStatus()
{
    if (!m_playing || !m_device) {
        m_retryTimer->stop();
        return 0;
    }
    // Read once, so that all decisions below rest on the same value even if another thread changes
    // it meanwhile.
    const int status = __atomic_load_n(&slot()->streamError, __ATOMIC_RELAXED); // set on the SDK threads too
    if (status == 0) {
        m_retryTimer->stop();
        if (renderStopped())
            renderStop(false);
        return 0;
    }
    // Started only when idle: this runs at each paint, and restarting it every time would keep
    // pushing the retry back so that it might never fire.
    if (!m_retryTimer->isActive())
        m_retryTimer->start(kRetryMs);
    if (isPreviewsFull(status)) {
        if (!renderStopped()) {
            renderStop(true);
            suspend(false);
        }
        return status;
    }
    // For other codes the caller gets 0 and idleDisplay stays with the video, while the retry
    // timer runs on.
    if (renderStopped())
        renderStop(false);
    return 0;
}

void LivePane::setStreamStatus(int code)
{
    if (m_device)
        __atomic_store_n(&slot()->streamError, int32_t(code), __ATOMIC_RELAXED);
    if (code == -12) {
        renderStop(true);
        setIdleImage(QStringLiteral("No_Authority.png"));
    }
    // The repaint leads to idleDisplay, where checkStreamStatus acts on the stored code.
    paneWidget()->update();
}

void LivePane::resumeDisplay()
{
    setIdleImage(QStringLiteral("video_logo.png"));
    paneWidget()->update();
    renderStop(false);
    hideLogo();
}

QString LivePane::statusText() const
{
    if (!m_playing || !m_device)
        return QString();
    // The device's state is tested before the open error, as it explains more: a record with
    // online 0 and a timeout in openError is reported as offline, not as unanswered.
    if (m_device->online == 2)
        return QCoreApplication::translate("VideoForm", "The device refused the user name or password");
    if (m_device->online != 1)
        return QCoreApplication::translate("VideoForm", "The device is offline");
    const int error = __atomic_load_n(&slot()->openError, __ATOMIC_RELAXED); // set on the opener's threads
    if (error == 0)
        return QString();
    if (isPreviewsFull(error))
        return previewFullText(error);
    if (error == QX_ERR_TIMEOUT)
        return QCoreApplication::translate("VideoForm", "The device does not answer. Trying again...");
    return QCoreApplication::translate("VideoForm", "The video could not be opened. Trying again...");
}

void LivePane::refreshStatus()
{
    if (statusText() != m_shownStatus)
        paneWidget()->update();
}

LivePane::IdleDisplay LivePane::idleDisplay(const QSize &size)
{
    IdleDisplay display;
    // Both checks come before the renderStopped test below because they may stop or restart the
    // renderer. A blocked plan skips the refusal check, so its own message is shown.
    const bool blocked = checkDataPlan();
    const int code = blocked ? 0 : checkStreamStatus();
    const int w = size.width();
    const int h = size.height();
    if (!renderStopped()) {
        display.video = true;
        display.status = statusText();
        if (!display.status.isEmpty())
            display.statusRect = statusStripRect(size, paneWidget()->fontMetrics().height());
    } else if (blocked || code != 0) {
        display.message = code != 0 || !m_device
            ? previewFullText(code)
            : dataPlanStatusText(m_device->remind, m_device->isBinder, m_device->comboType);
        // The message gets three quarters of the height, centred: a pane 400 high gives a band of
        // 300 starting at 50.
        display.rect = QRect(0, (h - 3 * h / 4) / 2, w, 3 * h / 4);
    } else if (!m_idleImage.isNull() && h > 0) {
        // Scales the picture to fit a third of the pane in both directions. In a 600 x 300 pane
        // (aspect 2) a picture of aspect 1.5 is scaled to height 100, so it is 150 wide inside the
        // 200 x 100 rectangle at (200, 100). Testing h first avoids a division by zero.
        display.picture = float(w) / float(h) > m_idleAspect
            ? m_idleImage.scaledToHeight(h / 3, Qt::SmoothTransformation)
            : m_idleImage.scaledToWidth(w / 3, Qt::SmoothTransformation);
        display.rect = QRect((w - w / 3) / 2, (h - h / 3) / 2, w / 3, h / 3);
    }
    m_shownStatus = display.status;
    return display;
}

void LivePane::retryPreview()
{
    // Copied first because stopPreview clears m_device. Without a record both calls return -1 and
    // nothing happens.
    DRV_DEV_INFO *record = m_device;
    const int stream = m_stream;
    stopPreview();
    startPreview(record, stream);
}

void LivePane::retryPreviewSoon()
{
    // Replaces a wait already running. A stopPreview before the event loop gets to it cancels the
    // retry; the next refusal passes kRetryMs again, so the zero interval does not stick.
    m_retryTimer->start(0);
}

// ---- Swapping ----

int LivePane::handOverStream(LivePane *other)
{
    if (!m_device || !other)
        return -1;
    // An idle target takes over the display and this pane goes idle. If both play, only the viewer
    // entry changes. The target's record, stream number and playing flag are not set here; the
    // plain setters are there for that.
    if (!other->isPlaying()) {
        renderStop(true);
        m_playing = false;
        other->renderStop(false);
    }
    if (g_sdkCore)
        g_sdkCore->replaceViewer(m_device, viewer(), other->viewer(), m_stream);
    return 0;
}

void LivePane::restoreSoundState(bool soundOn)
{
    m_soundOn = soundOn;
    if (soundOn)
        m_grid->m_soundPlaying = true;
    if (m_device) {
        // Read from the slot, not from the pane, because a manual recording belongs to the stream
        // and goes on when the stream changes panes.
        const bool recording = slot()->manualRecording != 0;
        m_menu->setRecordingChecked(recording);
        m_menu->setSoundChecked(m_soundOn);
        if (m_statusBar)
            m_statusBar->setVisible(recording);
    } else {
        m_grid->m_soundPlaying = soundOn;
        m_menu->setRecordingChecked(false);
        m_menu->setSoundChecked(false);
        if (m_statusBar)
            m_statusBar->hide();
    }
}

void LivePane::setTalkStateValue(int state)
{
    // States 0 and 3 go through setTalking; 2 starts the answer time-out and any other value the
    // cool-down.
    m_talkState = state;
    if (state == 0)
        setTalking(false);
    else if (state == 3)
        setTalking(true);
    else // a request waits for its answer, a cool-down runs on
        (state == 2 ? m_talkTimeoutTimer : m_talkCooldownTimer)->start();
}

void LivePane::setIdleImage(const QString &fileName)
{
    m_idleImage = QPixmap(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/") + fileName);
    // A picture that cannot be loaded has height 0; the aspect then falls back to 1 and
    // idleDisplay leaves the picture out.
    m_idleAspect = m_idleImage.height() > 0 ? float(m_idleImage.width()) / float(m_idleImage.height()) : 1.0f;
    idleImageChanged();
}

// ---- Accessors ----

int LivePane::getDevice(DRV_DEV_INFO **out) const
{
    if (out)
        *out = m_device;
    return 0;
}

int LivePane::getGroupName(QString *out) const
{
    if (!m_device)
        return -1;
    if (out)
        *out = QString::fromUtf8(fieldText(m_device->groupName));
    return 0;
}

int LivePane::getStreamNo(int *out) const
{
    // Still holds the last stream after a stop, so it does not tell whether the pane is playing.
    if (out)
        *out = m_stream;
    return 0;
}

int LivePane::getSoundState(bool *out) const
{
    if (out)
        *out = m_soundOn;
    return 0;
}

int LivePane::setDevice(DRV_DEV_INFO *record)
{
    // A bare assignment: it neither joins nor leaves a stream, so the caller must keep the viewer
    // list in step, as with handOverStream.
    m_device = record;
    return 0;
}

int LivePane::setPlaying(bool playing)
{
    m_playing = playing;
    return 0;
}

int LivePane::setStreamNo(int stream)
{
    // Another value is ignored, yet 0 is returned; this keeps m_stream a valid index for slot().
    if (stream == kMainStream || stream == kSubStream)
        m_stream = stream;
    return 0;
}

// ---- Mouse ----

bool LivePane::paneLeftPressed()
{
    m_grid->setPaneDragging(true);
    // Posted rather than called, so the grid handles the selection after this mouse handler has
    // returned.
    QCoreApplication::postEvent(m_grid, PavolenEvent::withInt(PE_SelectPane, m_index));
    return true;
}

bool LivePane::paneRightPressed(const QPoint &globalPos)
{
    if (page() && page()->isFullScreen())
        return false;
    const bool hasRecord = m_device != nullptr;
    // The marks are set just before the menu opens, as recording, talk and sound can change while
    // it is closed.
    m_menu->setStreamChecked(hasRecord ? m_stream : -1);
    m_menu->setRecordingChecked(hasRecord && slot()->manualRecording);
    m_menu->setTalkChecked(m_talkState != 0);
    m_menu->setSoundChecked(m_soundOn);
    m_menu->setChannelManageVisible(isNvrDevice(m_device));
    m_menu->popupAt(globalPos);
    return true;
}

bool LivePane::paneDoubleClicked()
{
    // The first press of the double click had set the dragging flag.
    m_grid->setPaneDragging(false);
    MainView *view = page();
    if (!view)
        return true;
    if (view->isFullScreen()) {
        QCoreApplication::postEvent(view, PavolenEvent::withInt(PE_FullScreen, 0));
        return false;
    }
    if (!m_grid->isSinglePane()) {
        // Remembers the layout for the way back: from 9 panes this saves 9 and asks for 1, and the
        // next double click asks for 9 and resets the value to 0. A single pane with nothing saved
        // stays as it is.
        m_grid->m_savedSplitCount = m_grid->getLayoutNumber();
        QCoreApplication::postEvent(view, PavolenEvent::withInt(PE_GridLayout, 1));
    } else if (m_grid->m_savedSplitCount > 0) {
        QCoreApplication::postEvent(view, PavolenEvent::withInt(PE_GridLayout, m_grid->m_savedSplitCount));
        m_grid->m_savedSplitCount = 0;
    }
    return true;
}

void LivePane::paneEntered()
{
    // The bar appears only over a playing pane that is neither blocked nor refused. The checks may
    // themselves suspend or resume the pane.
    if (m_console && m_playing && !checkDataPlan() && checkStreamStatus() == 0)
        m_console->show();
}

void LivePane::paneLeft()
{
    if (m_console)
        m_console->hide();
}
