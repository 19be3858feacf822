// devsim cameras on a loopback subnet of their own, found through the
// client's LAN search, with a free-address prober that answers from a
// table.
#pragma once

#include "devicepagefixture.h"
#include "lansearchentry.h"
#include "netutils.h"

#include <devsim.h>
#include <devsimnet.h>
#include <dravik.h>
#include <fakeicmpprober.h>

#include <QtTest>

#include <cstring>
#include <memory>

namespace devicepage {

constexpr int kWait = 20000;

// Cameras cam-1.. at 127.0.<subnet>.11.., netmask 255.255.255.0.
inline devsim::Scenario camerasScenario(int count, int subnet)
{
    devsim::Scenario s;
    QString error;
    if (!devsim::Scenario::fromFile(devsim::defaultScenarioPath(), &s, &error))
        qFatal("%s", qPrintable(error));
    QList<devsim::DeviceSpec> devices;
    for (devsim::DeviceSpec d : qAsConst(s.devices)) {
        if (d.kind != devsim::DeviceKind::Camera || d.dualLens || devices.size() == count)
            continue;
        d.address = testAddress(QStringLiteral("127.0.%1.%2").arg(subnet).arg(11 + devices.size()));
        d.netmask = QStringLiteral("255.255.255.0");
        d.gateway = testAddress(QStringLiteral("127.0.%1.1").arg(subnet));
        devices << d;
    }
    s.devices = devices;
    s.platform.enabled = false;
    s.platform.accounts.clear();
    s.ephemeralPorts = true;
    return s;
}

class LanSim
{
public:
    // The simulator on `scenario` moved to the program's own addresses.
    bool start(devsim::Scenario scenario, QString *error)
    {
        sim = std::make_unique<devsim::Simulator>(relocateToTestNet(scenario));
        if (!sim->start(error))
            return false;
        const devsim::Endpoint ep = sim->discoveryEndpoint();
        setIcmpProber(&prober);
        return QX_SetDiscoveryTargets(QStringLiteral("%1:%2").arg(ep.address).arg(ep.port).toLatin1().constData())
            == 0;
    }
    ~LanSim()
    {
        QThreadPool::globalInstance()->waitForDone();
        QX_StopSearchDevice();
        setIcmpProber(nullptr);
        sim.reset();
    }

    // Runs a search until `count` devices answered; their entries in the
    // library's order.
    QList<LanSearchEntry> search(int count)
    {
        QX_StartSearchDevice();
        if (!QTest::qWaitFor([count] { return QX_GetSearchDeviceCount() >= count; }, kWait))
            qWarning("search: fewer than %d devices answered", count);
        QX_StopSearchDevice();
        QList<LanSearchEntry> entries;
        for (int i = 0; i < QX_GetSearchDeviceCount(); ++i) {
            LanSearchEntry e;
            std::memset(&e.result, 0, sizeof e.result);
            if (QX_GetSearchDeviceInfo(i, &e.result) == 0) {
                e.index = i;
                entries << e;
            }
        }
        return entries;
    }

    std::unique_ptr<devsim::Simulator> sim;
    FakeIcmpProber prober{1};
};

} // namespace devicepage
