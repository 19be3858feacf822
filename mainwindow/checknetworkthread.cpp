/*
 * Runs one reachability probe on its own thread and posts the outcome to the receiver as an event.
 */
#include "checknetworkthread.h"

#include "pingprobe.h"
#include "systemconfigstore.h"

#include <QCoreApplication>
#include <QMutex>

namespace {

QMutex probeMutex;
CheckNetworkThread::Probe testProbe;

} // namespace

CheckNetworkThread::CheckNetworkThread(QObject *receiver)
    : m_receiver(receiver)
{
}

CheckNetworkThread::~CheckNetworkThread()
{
    // A QThread must not be destroyed while it runs, so this blocks until the probe has returned.
    wait();
}

void CheckNetworkThread::setProbe(Probe probe)
{
    QMutexLocker lock(&probeMutex);
    testProbe = std::move(probe);
}

void CheckNetworkThread::run()
{
    // Copied under the lock but called without it, so a slow probe never holds up setProbe.
    Probe probe;
    {
        QMutexLocker lock(&probeMutex);
        probe = testProbe;
    }
    const bool online = probe ? probe() : PingProbe::probe(SystemConfigStore::instance().speechProbeHost());
    QCoreApplication::postEvent(m_receiver, new MyEvent(MyEvent::kType, online ? 1 : 0));
}
