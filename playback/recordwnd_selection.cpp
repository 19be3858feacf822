// Which device the remote playback window works on and which pane shows
// which device: tree clicks, pane clicks, the pane map, removal of a device
// and the speed label of platform NVR channels.

#include "recordwnd.h"

#include "devicetree.h"
#include "dravikimpl.h"
#include "global.h"
#include "mycalendar.h"
#include "timeline.h"
#include "videownd.h"

#include "audioplayer.h"
#include "devinfo.h"
#include "qnvrwebmessagebox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QTimer>

namespace {

// Ties devices to the four panes and decides which device the time line, calendar and buttons
// serve. A click in the tree finds a pane for the device and arms a short query timer; a click on
// a pane goes through selectPane, which reads the device back from the pane map. The map is read
// and changed under m_paneMutex, while a device's audioId holds the pane number in the other
// direction. Removal and reset stop the replay and clear what the pane showed of it. The release
// callback kept here is shared by all windows.
std::function<void()> &liveViewRelease()
{
    static std::function<void()> release;
    return release;
}

} // namespace

// Replaces the earlier callback. An empty function switches it off, as onDeviceItemClicked tests
// it before the call.
void RecordWnd::setLiveViewRelease(std::function<void()> release)
{
    liveViewRelease() = std::move(release);
}

bool RecordWnd::isDeviceUsable(const PlayerDevicePtr &dev) const
{
    if (!dev || !dev->online)
        return false;
    // These limits apply only under loginType 1; with other login types an online device is
    // usable.
    if (Global::instance()->loginType == 1 && dev->tstcard == 1 && dev->netWorkMode == 2
        && (dev->comboType == 1 || isDataPlanBlocked(dev->remind)))
        return false;
    return true;
}

// Returns a shared pointer taken under the lock, so the device stays alive for the caller after
// the lock is gone. An empty pane gives null.
PlayerDevicePtr RecordWnd::paneDevice(int pane) const
{
    QMutexLocker lock(&m_paneMutex);
    return m_paneDevices.value(pane);
}

void RecordWnd::assignPane(int pane, const PlayerDevicePtr &dev)
{
    {
        // The block ends the lock before the selection is looked at.
        QMutexLocker lock(&m_paneMutex);
        m_paneDevices.insert(pane, dev);
    }
    // Re-selects from the pane once the caller is done with it.
    if (pane == m_selectedPane && dev != m_selectedDevice)
        QTimer::singleShot(1, this, &RecordWnd::onRenderChecked);
}

void RecordWnd::clearPane(int pane)
{
    QMutexLocker lock(&m_paneMutex);
    m_paneDevices.remove(pane);
}

// Channels read as name(display name), other devices as the name alone.
QString RecordWnd::currentDeviceText(const PlayerDevice &dev)
{
    if (dev.isNvrChannel() || dev.isDualChannelChannel())
        return dev.name + QLatin1Char('(') + dev.displayName() + QLatin1Char(')');
    return dev.name;
}

void RecordWnd::showCurrentDevice(const PlayerDevice &dev)
{
    const QString text = currentDeviceText(dev);
    // The label is cut to 150 pixels; the tooltip keeps the full text.
    m_lblCurrentDevice->setText(QFontMetrics(font()).elidedText(text, Qt::ElideRight, 150));
    m_lblCurrentDevice->setToolTip(text);
}

void RecordWnd::onDeviceItemClicked(const QModelIndex &index)
{
    // The tree hands the device over as a number holding its address. NVRs and dual-channel
    // cameras are passed over, since their channels are what plays.
    auto *clicked = reinterpret_cast<PlayerDevice *>(m_deviceTree->deviceAt(index).toULongLong());
    if (!clicked || clicked->isNvr() || clicked->isDualChannelCamera())
        return;
    if (!clicked->online) {
        // A silent click looked like a dead tree: say why nothing plays.
        showMessage(tr("prompt"), tr("The device is offline"));
        return;
    }
    if (!clicked->allowed)
        return;
    if (Global::instance()->loginType == 1 && liveViewRelease())
        liveViewRelease()();
    const QDate day = m_calendar->selectedDate();
    m_calendar->setCurrentPage(day.year(), day.month());
    m_selectedId = clicked->serialId;
    const PlayerDevicePtr dev = Global::instance()->findDevice(m_selectedId);
    if (!dev)
        return;
    showCurrentDevice(*dev);
    m_cbxSource->setCurrentIndex(0);
    for (QComboBox *c : {m_cbxRecordType, m_cbxMediaType, m_cbxStream})
        c->setEnabled(false);
    if (dev == m_selectedDevice)
        return;
    // A device already shown in a pane selects that pane, as a click on it.
    if ((dev->livePlaying || dev->replayPlaying) && paneIndexOfCell(deviceCell(dev)) >= 0) {
        selectPane(paneIndexOfCell(deviceCell(dev)));
        return;
    }
    // Takes the lowest free pane. With all four in use, the selected device gives up its own.
    int pane = -1;
    for (int i = 0; i < 4 && pane < 0; ++i) {
        if (!paneDevice(i))
            pane = i;
    }
    if (pane < 0) {
        const PlayerDevicePtr old = m_selectedDevice;
        if (!old)
            return;
        if (old->livePlaying) {
            DravikImpl::instance()->stopRealPlay(old);
            clearPane(old->audioId);
        }
        // Read before the stop below, which sets audioId to -1.
        pane = old->audioId;
        m_timeLine->clear();
        onBtnStopClicked(false);
        onUpdatePlayButtons();
        setDeviceCell(old, nullptr);
        if (pane < 0)
            pane = m_selectedPane;
    } else if (pane != m_selectedPane) {
        setCellChecked(paneCell(m_selectedPane), false);
    }
    QWidget *cell = paneCell(pane);
    if (!cell)
        return;
    // Set before assignPane, which would otherwise see a different selected device and schedule a
    // re-selection.
    m_selectedDevice = dev;
    dev->audioId = pane;
    dev->replayPlaying = 0;
    dev->speed = 0;
    dev->streamIndex = 0;
    dev->watchExtra = 0;
    m_timeLine->clear();
    m_selectedPane = pane;
    setDeviceCell(dev, cell);
    setCellInfoText(cell, QString());
    setCellDeviceId(cell, dev->serialId);
    setCellChecked(cell, true);
    if (!isDeviceUsable(dev)) {
        cell->update();
        dev->replayPlaying = 1;
        assignPane(pane, dev);
    } else {
        if (!dev->isLoggedIn())
            dev->login();
        onUpdatePlayButtons();
        if (Global::instance()->loginType == 1 && !dev->sharePermissions.contains(QLatin1String("002"))
            && dev->isBinder == 0) {
            QNvrWebMessageBox box(this);
            box.setTitle(tr("Error"));
            box.setText(tr("No video playback permission"));
            box.exec();
        } else {
            assignPane(pane, dev);
            // Each such click restarts the 300 ms timer, so of several quick clicks only the last
            // one's timer fires.
            if (m_queryTimerId)
                killTimer(m_queryTimerId);
            m_queryTimerId = startTimer(300);
        }
    }
    Global::instance()->notifyDeviceStatus(dev);
    updateDownloadControls(dev);
}

void RecordWnd::onRenderChecked()
{
    selectPane(paneIndexOfCell(sender()));
}

// Makes a pane current and loads its device into the label, tree, time line and calendar. In full
// screen only the focus changes.
void RecordWnd::selectPane(int index)
{
    setFocus(Qt::OtherFocusReason);
    if (m_fullScreenWnd)
        return;
    // A negative index keeps the current pane but reloads its device. The delayed call from
    // assignPane relies on this, as its sender is no pane cell.
    if (index >= 0) {
        if (index == m_selectedPane)
            return;
        setCellChecked(paneCell(m_selectedPane), false);
        setCellChecked(paneCell(index), true);
        m_selectedPane = index;
    }
    m_timeLine->clear();
    m_timeLine->setCurrentTime(0);
    // Silences the old device while m_selectedDevice still points to it.
    if (m_selectedDevice)
        m_selectedDevice->stopAudio();
    AudioPlayer::instance()->setPlayIdentity(m_selectedPane);
    m_selectedDevice = paneDevice(m_selectedPane);
    if (const PlayerDevicePtr dev = m_selectedDevice) {
        m_selectedId = dev->serialId;
        showCurrentDevice(*dev);
        m_deviceTree->selectDevice(dev);
        const QDate day = QDate::fromString(dev->queryDate, QStringLiteral("yyyyMMdd"));
        if (day.isValid()) {
            m_timeLine->setDate(QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch());
            m_timeLine->setRecords(dev->dayRecords());
            m_calendar->setSelectedDate(day);
        }
        dev->setAudioFormat(&dev->audioFormat);
        // The month of the device's last query, or the calendar's date when it has none.
        const QDate month = day.isValid() ? day : m_calendar->selectedDate();
        queryMonthMarks(dev, month.year(), month.month());
    } else {
        m_selectedId.clear();
        m_deviceTree->selectDevice(PlayerDevicePtr());
    }
    onUpdatePlayButtons();
    if (m_selectedDevice)
        updateDownloadControls(m_selectedDevice);
}

void RecordWnd::removeDevice(const PlayerDevicePtr &dev)
{
    if (!dev)
        return;
    dev->setChannelName(QString());
    // The registry may have closed the device's streams already: a device
    // still in a pane counts as replaying.
    const int pane = dev->audioId;
    if (dev->replayPlaying || (pane >= 0 && paneDevice(pane) == dev)) {
        dev->speed = 0;
        // Done before stopReplay, while the pane number still leads to the right cell.
        setCellInfoText(pane >= 0 ? paneCell(pane) : deviceCell(dev), QString());
        stopReplay(dev);
        if (dev == m_selectedDevice) {
            m_timeLine->clear();
            m_timeLine->setCurrentTime(0);
        }
        onUpdatePlayButtons();
    }
    // Sent even when the device was in no pane.
    emit removeDev(dev);
}

// The full reset behind the stop button, a new query, a refusal and the end of the records.
// Siblings stop first, then the device, and the buttons change only when it is the selected one.
void RecordWnd::resetPlayState(const PlayerDevicePtr &dev)
{
    if (!dev)
        return;
    stopSiblingChannelReplays(dev);
    stopReplay(dev);
    if (dev == m_selectedDevice)
        resetSelectedButtons();
    dev->speed = 0;
    QWidget *cell = deviceCell(dev);
    setCellDeviceId(cell, QString());
    setCellInfoText(cell, QString());
}

void RecordWnd::resetSelectedButtons()
{
    m_btnPlay->setChecked(false);
    m_btnPlay->setToolTip(tr("Play"));
    setButtonEnabled("btn_fast", false);
    setButtonEnabled("btn_capture", false);
    setButtonEnabled("btn_manual_record", false);
    m_timeLine->setCurrentTime(0);
}

// Copies the speed of one channel to its replaying siblings and redraws their labels. No command
// goes out to them from here.
void RecordWnd::syncChannelSpeedText(const PlayerDevicePtr &dev)
{
    if (!dev || dev->type != 3)
        return;
    const PlayerDevicePtr parent = dev->parentDevice();
    if (!parent)
        return;
    for (const auto &entry : parent->channels()) {
        const PlayerDevicePtr c = entry.second;
        if (!c || c == dev || !c->replayPlaying)
            continue;
        c->speed = dev->speed.load();
        setCellInfoText(deviceCell(c), speedText(c->speed));
    }
}
