// Patrol: the grid cycles the live view through the device tree's online
// cameras and NVR channels, one screenful per tick.

#include "mainviewvideowidget.h"

#include "devinfo.h"
#include "liveclock.h"
#include "liveviewaccess.h"
#include "logger.h"
#include "pavolenevent.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <QCoreApplication>

namespace {

constexpr int kDefaultPatrolSeconds = 10;

} // namespace

bool MainviewVideoWidget::isPatrolCandidate(const DRV_DEV_INFO *record)
{
    if (!record)
        return false;
    bool shown;
    if (isCameraKind(record))
        shown = !isDualChannelCamera(record) || record->channel != 0;
    else
        shown = isNvrDevice(record) && record->channel != 0;
    return shown && mayPreview(record);
}

void MainviewVideoWidget::startPatrol(QVector<DRV_DEV_INFO *> &devices)
{
    m_patrolRunning = true;
    m_lastPatrolled = nullptr;
    patrolNext(devices);
    // A patrol that is on always ticks: without readable settings it runs
    // at the default interval.
    BasicConfig basic{};
    int seconds = kDefaultPatrolSeconds;
    if (getSysConfig(CfgBasic, &basic) != 0)
        writeLog(0, "patrol: the basic settings cannot be read, patrolling every %d s", seconds);
    else if (basic[BasicPatrolInterval] > 0)
        seconds = basic[BasicPatrolInterval];
    if (!m_patrolTimer) {
        m_patrolTimer = new LiveTimer(seconds * 1000, this);
        connect(m_patrolTimer, &LiveTimer::timeout, this, &MainviewVideoWidget::onPatrolTick);
    }
    m_patrolTimer->setInterval(seconds * 1000);
    m_patrolTimer->start();
    saveViewState();
}

void MainviewVideoWidget::stopPatrol()
{
    if (!m_patrolRunning)
        return;
    m_patrolRunning = false;
    if (m_patrolTimer)
        m_patrolTimer->stop();
    saveViewState();
}

int MainviewVideoWidget::patrolIntervalMs() const
{
    return m_patrolTimer && m_patrolTimer->isActive() ? m_patrolTimer->interval() : 0;
}

void MainviewVideoWidget::onPatrolTick()
{
    if (!m_patrolRunning)
        return;
    m_patrolTimer->start(); // the next tick; the main window may stop patrol meanwhile
    if (QObject *receiver = SdkCore::eventReceiver()) {
        PavolenEvent step(PE_PatrolStep, nullptr, 0);
        QCoreApplication::sendEvent(receiver, &step);
    }
}

int MainviewVideoWidget::patrolPass(const QVector<DRV_DEV_INFO *> &devices, int start)
{
    int opened = 0;
    for (int i = start; i < devices.size() && opened < m_paneCount; ++i) {
        DRV_DEV_INFO *record = devices.at(i);
        if (!isPatrolCandidate(record))
            continue;
        // An offline candidate is passed over but still counts as reached,
        // so the next step starts after it.
        m_lastPatrolled = record;
        if (record->online == 1 && openDevice(record) == 0)
            ++opened;
    }
    return opened;
}

void MainviewVideoWidget::patrolNext(QVector<DRV_DEV_INFO *> &devices)
{
    const int n = devices.size();
    if (n == 0)
        return;
    stopPreview(QString());
    int start = 0;
    if (m_lastPatrolled) {
        // Records stay allocated for the whole run, so a deleted one still
        // compares; it is no longer in the list (position n).
        const int p = devices.indexOf(m_lastPatrolled);
        start = ((p < 0 ? n : p) + 1) % n;
    }
    if (patrolPass(devices, start) == 0 && start > 0)
        patrolPass(devices, 0);
}
