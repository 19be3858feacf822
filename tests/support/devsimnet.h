// An in-process simulator's scenario on the test program's own addresses
// (testnet.h): where it listens (devices, platform, discovery service)
// moves from 127.0.x.y to 127.<n>.x.y.
#pragma once

#include "testnet.h"

#include <devsim.h>

inline devsim::Scenario &relocateToTestNet(devsim::Scenario &scenario)
{
    scenario.mapAddresses([](const QString &address) { return testAddress(address); });
    return scenario;
}
