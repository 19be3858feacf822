// The local playback window's panes: opening a device from the tree into
// a pane, selecting a pane, the full-screen grid and a device leaving the
// registry.

#include "localvideoreplaywnd.h"

#include "devicetree.h"
#include "dravikimpl.h"
#include "global.h"
#include "mycalendar.h"
#include "timeline.h"
#include "videownd.h"

#include "audioplayer.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

// Keeps three things in step: the pane grid, the device that each pane holds, and the selected
// pane with its device. Opening a device picks a pane, ties device and cell to each other and then
// asks for the day's records; checking a pane moves the selection, the sound and the time line to
// that pane's device. Full screen builds a second grid and points the playing devices at its
// cells, then points them back before that grid is deleted. cellAt gives an empty cell for a
// negative pane, so callers test the result.
PaneCellRef LocalVideoReplayWnd::cellAt(int pane) const
{
    return pane < 0 ? PaneCellRef() : PaneCellRef(m_videoWnd->renderAt(pane));
}

PaneCellRef LocalVideoReplayWnd::deviceCell(const PlayerDevice &device)
{
    return PaneCellRef::of(device.activeRender());
}

void LocalVideoReplayWnd::setDeviceCell(PlayerDevice &device, const PaneCellRef &cell)
{
    // Writes the one render member that the render choice names; deviceCell later asks the device
    // for it through activeRender.
    if (PlayerDevice::renderChoice() == 0)
        device.openglRender = cell.render();
    else
        device.d3dRender = cell.render();
}

void LocalVideoReplayWnd::showDeviceLabel(const PlayerDevicePtr &d, bool bracketDualChannel)
{
    const bool channel = d->isNvrChannel() || (bracketDualChannel && d->isDualChannelChannel());
    const QString text = channel ? d->name + QLatin1Char('(') + d->displayName() + QLatin1Char(')') : d->name;
    // The text is cut to 150 pixels; the tooltip keeps it whole.
    m_lblCurrentDevice->setText(fontMetrics().elidedText(text, Qt::ElideRight, 150));
    m_lblCurrentDevice->setToolTip(text);
}

void LocalVideoReplayWnd::onDeviceItemClicked(QModelIndex index)
{
    const PlayerDevicePtr clicked = m_deviceTree->devicePtrAt(index);
    // These rows return before anything changes, so the current selection and the calendar page
    // stay.
    if (!clicked || (clicked->type == 1 && !clicked->hasParent()) || clicked->isDualChannelCamera())
        return;
    m_calendar->setCurrentPage(m_calendar->selectedDate().year(), m_calendar->selectedDate().month());
    m_selectedId = clicked->serialId;
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(m_selectedId);
    if (!d)
        return;
    showDeviceLabel(d, true);
    m_cbxSource->setCurrentIndex(0);
    for (QComboBox *combo : {m_cbxRecordType, m_cbxMediaType, m_cbxStream})
        combo->setEnabled(false);
    if (d == m_selectedDevice)
        return;
    // A device that already plays in a cell gets that cell selected instead of a second pane.
    if ((d->livePlaying || d->replayPlaying) && deviceCell(*d)) {
        deviceCell(*d).select();
        return;
    }
    // Blocks further clicks while the day is scanned; onLocalDayScanned turns the tree on again,
    // as do the exits without a cell or for a kind without records.
    m_deviceTree->setEnabled(false);
    int pane = -1;
    for (int i = 0; i < playbackPaneCount && pane < 0; ++i) {
        if (!paneDevice(i))
            pane = i;
    }
    if (pane < 0) {
        // Every pane is busy: the selected device gives its pane up.
        if (m_selectedDevice) {
            // Read first, because onBtnStopClicked calls stopReplay, which sets audioId to -1.
            pane = m_selectedDevice->audioId;
            if (m_selectedDevice->livePlaying) {
                DravikImpl::instance()->stopRealPlay(m_selectedDevice);
                clearPane(pane);
            }
            m_timeLine->clear();
            onBtnStopClicked(true);
            onUpdatePlayButtons();
        }
        if (m_openedDevice && m_openedDevice != m_selectedDevice) {
            if (m_openedDevice->livePlaying) {
                DravikImpl::instance()->stopRealPlay(m_openedDevice);
                if (m_selectedDevice)
                    clearPane(m_selectedDevice->audioId);
            }
            m_timeLine->clear();
            onUpdatePlayButtons();
        }
    } else if (pane != m_selectedPane) {
        if (const PaneCellRef old = cellAt(m_selectedPane))
            old.setChecked(false);
    }
    m_openedDevice = m_selectedDevice = d;
    const PaneCellRef cell = cellAt(pane);
    setDeviceCell(*d, cell);
    // Also reached with pane still -1, when all panes are busy and no device is selected.
    if (!cell) {
        m_deviceTree->setEnabled(true);
        return;
    }
    cell.setPause(false);
    cell.setInfoText(QString());
    cell.setDeviceId(d->serialId);
    cell.setChecked(true);
    d->audioId = pane;
    d->speed = 0;
    m_timeLine->clear();
    onUpdatePlayButtons();
    // Must precede queryRecords, which copies m_selectedPane into the device's audioId.
    m_selectedPane = pane;
    assignPane(pane, d);
    queryRecords();
}

void LocalVideoReplayWnd::onRenderChecked()
{
    setFocus(Qt::OtherFocusReason);
    if (m_fullScreenWnd)
        return;
    const PaneCellRef cell(qobject_cast<QWidget *>(sender()));
    if (!cell)
        return;
    const int pane = cell.index();
    if (pane == m_selectedPane)
        return;
    if (const PaneCellRef old = cellAt(m_selectedPane))
        old.setChecked(false);
    cell.setChecked(true);
    m_selectedPane = pane;
    m_timeLine->clear();
    m_timeLine->setCurrentTime(0);
    // The old device is silenced before m_selectedDevice changes; afterwards it could no longer be
    // reached through that member.
    if (m_selectedDevice)
        m_selectedDevice->stopAudio();
    AudioPlayer::instance()->setPlayIdentity(pane);
    m_selectedDevice = paneDevice(pane);
    if (m_selectedDevice) {
        m_selectedId = m_selectedDevice->serialId;
        showDeviceLabel(m_selectedDevice, false);
        m_deviceTree->selectDevice(m_selectedDevice);
        showDayOnTimeLine(m_selectedDevice);
        // Brings the calendar back to the day this device was last searched for; without a valid
        // date it stays where it is.
        const QDate day = QDate::fromString(m_selectedDevice->queryDate, QStringLiteral("yyyyMMdd"));
        if (day.isValid()) {
            queryMonthMarks(day.year(), day.month());
            m_calendar->setSelectedDate(day);
        }
        m_selectedDevice->setAudioFormat(&m_selectedDevice->audioFormat);
    } else {
        m_selectedId.clear();
        m_deviceTree->selectDevice(PlayerDevicePtr());
    }
    onUpdatePlayButtons();
}

void LocalVideoReplayWnd::setFullScreen(bool on)
{
    if (on) {
        if (m_fullScreenWnd)
            return;
        m_fullScreenWnd = new VideoWnd(this, 0, playbackPaneCount);
        m_fullScreenWnd->setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
        // Opens on the screen under the mouse cursor; screenAt returns null when the cursor is on
        // no screen.
        QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        m_fullScreenWnd->setGeometry(screen->availableGeometry());
        m_fullScreenWnd->show();
        m_fullScreen = true;
        int visiblePlaying = 0;
        for (int i = 0; i < playbackPaneCount; ++i) {
            const PaneCellRef normal = cellAt(i);
            if (!normal || !normal.isPlaying())
                continue;
            if (normal.widget()->isVisible())
                ++visiblePlaying;
            const PlayerDevicePtr d = Global::instance()->findLocalDevice(normal.deviceId());
            const PaneCellRef full = PaneCellRef(m_fullScreenWnd->renderAt(i));
            if (!d || !full)
                continue;
            // The pause also marks the cell: on the way back, only paused cells get their device
            // again.
            normal.setPause(true);
            full.setStop(false);
            full.setDisplayMode(normal.displayMode());
            full.setDeviceId(d->serialId);
            setDeviceCell(*d, full);
            full.setInfoText(d->speed != 0 ? QStringLiteral("%1X").arg(d->speed.load()) : QString());
        }
        // The large view is carried over only when exactly one visible pane plays and the normal
        // grid has a maximized pane.
        if (visiblePlaying == 1 && m_videoWnd->maximizedIndex() >= 0)
            m_fullScreenWnd->setMaximizedIndex(m_selectedPane);
        return;
    }
    if (!m_fullScreenWnd)
        return;
    for (int i = 0; i < playbackPaneCount; ++i) {
        const PaneCellRef normal = cellAt(i);
        if (!normal || !normal.isPause())
            continue;
        const PlayerDevicePtr d = Global::instance()->findLocalDevice(normal.deviceId());
        if (!d)
            continue;
        normal.setPause(false);
        // Must happen before the delete below, or the device would keep a render that no longer
        // exists.
        setDeviceCell(*d, normal);
    }
    delete m_fullScreenWnd;
    m_fullScreenWnd = nullptr;
    m_fullScreen = false;
}

void LocalVideoReplayWnd::removeDevice(const PlayerDevicePtr &dev)
{
    if (!dev)
        return;
    dev->setChannelName(QString());
    // The layer may have closed the file already: a device still in a pane
    // counts as replaying.
    const bool inPane = dev->audioId >= 0 && paneDevice(dev->audioId) == dev;
    if (dev->replayPlaying || inPane) {
        dev->speed = 0;
        if (const PaneCellRef cell = deviceCell(*dev))
            cell.setInfoText(QString());
        // Sets audioId to -1 and playState to 7, so inPane had to be worked out earlier.
        stopReplay(dev);
        if (dev == m_selectedDevice) {
            m_timeLine->clear();
            m_timeLine->setCurrentTime(0);
        }
        onUpdatePlayButtons();
    }
    // Emitted for an idle device too, after any replay has been stopped.
    emit removeDev(dev);
}
