// The NVR's pauses in the video-management dialog: the opening waits a
// pause after the channel-list request, and some commands hold the next
// ones back for a while. Both run on timers: the GUI thread is never
// blocked, and what is due after a pause checks that it still applies.
#include "mainchannelmanagewidget.h"

#include "nvrchannelcommands.h"
#include "nvrchannelseams.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"

#include <dravik.h>

#include <QTimer>

namespace {
constexpr int kOpenPauseMs = 100; // between the channel-list request and the opening

QTimer *makePauseTimer(QObject *owner)
{
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}
} // namespace

bool MainChannelManageWidget::openAfterListRequest(DRV_DEV_INFO *nvr, std::function<void()> show)
{
    if (!nvr || isVisible() || isOpening())
        return false;
    if (!m_openPause) {
        m_openPause = makePauseTimer(this);
        connect(m_openPause, &QTimer::timeout, this, &MainChannelManageWidget::onOpenPauseEnd);
    }
    QX_Loc_GetDVRConfig(nvr->loginHandle, NvrCommand::ChannelList, 0, nullptr, 0, nullptr, -1);
    m_openNvr = nvr;
    m_openHandle = nvr->loginHandle;
    m_openShow = std::move(show);
    m_openPause->start(kOpenPauseMs);
    return true;
}

bool MainChannelManageWidget::isOpening() const
{
    return m_openPause && m_openPause->isActive();
}

void MainChannelManageWidget::onOpenPauseEnd()
{
    DRV_DEV_INFO *nvr = m_openNvr;
    const std::function<void()> show = std::move(m_openShow);
    m_openNvr = nullptr;
    m_openShow = nullptr;
    DeviceRegistry *registry = NvrChannelSeams::registry();
    DRV_DEV_INFO *registered = nullptr;
    if (!registry || m_openHandle <= 0 || registry->findByHandle(m_openHandle, &registered) != 0
        || registered != nvr || nvr->loginHandle != m_openHandle) {
        writeLog(2, "video management of NVR %s not opened: it logged out or was deleted meanwhile",
                 nvr ? textOf(nvr->devId).constData() : "");
        return;
    }
    setDevice(nvr);
    startSearch();
    prepareShow();
    if (show)
        show();
}

void MainChannelManageWidget::holdCommands(int ms)
{
    if (!m_holdTimer) {
        m_holdTimer = makePauseTimer(this);
        connect(m_holdTimer, &QTimer::timeout, this, &MainChannelManageWidget::onHoldEnd);
    }
    if (m_holdTimer->isActive() && m_holdTimer->remainingTime() >= ms)
        return;
    m_holdTimer->start(ms);
    setControlsEnabled(m_controlsWanted);
}

bool MainChannelManageWidget::isHoldingCommands() const
{
    return m_holdTimer && m_holdTimer->isActive();
}

void MainChannelManageWidget::onHoldEnd()
{
    setControlsEnabled(m_controlsWanted);
    // The poll that fell due goes out now, unless the dialog closed meanwhile.
    const bool due = m_listDue;
    m_listDue = false;
    if (due && m_listTimer->isActive())
        OnGetNVRListTimer();
}
