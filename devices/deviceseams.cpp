/*
 * Keeps three process-wide settings behind the functions below; while nothing is set, waits run at
 * 100 percent, addresses come from getLocalNetInfo and events go to the page's window.
 */
#include "deviceseams.h"

#include "netutils.h"

#include <QPointer>
#include <QWidget>

#include <atomic>

namespace {

std::atomic<int> g_pace{100};

DeviceSeams::LocalNetProvider &localNetHook()
{
    static DeviceSeams::LocalNetProvider provider;
    return provider;
}

QPointer<QObject> &targetHook()
{
    // QPointer turns null when its object is destroyed, so eventTarget then falls back to the
    // window.
    static QPointer<QObject> target;
    return target;
}

} // namespace

namespace DeviceSeams {

int waitMs(int ms)
{
    // Multiplied in 64 bits so that a large wait does not overflow; 50 ms at 25 percent gives 12.
    return qMax(1, int(qint64(ms) * g_pace.load() / 100));
}

void setPacePercent(int percent)
{
    g_pace = qMax(1, percent);
}

void readLocalNets(std::vector<NetAdapterInfo> &list)
{
    if (localNetHook())
        localNetHook()(list);
    else
        getLocalNetInfo(list);
}

void setLocalNetProvider(LocalNetProvider provider)
{
    localNetHook() = std::move(provider);
}

QObject *eventTarget(QWidget *page)
{
    if (targetHook())
        return targetHook();
    return page ? page->window() : nullptr;
}

void setEventTarget(QObject *target)
{
    targetHook() = target;
}

} // namespace DeviceSeams
