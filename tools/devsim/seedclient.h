// Puts the scenario's LAN devices into the client's device list once, as a
// user adding them one by one would: a device row per camera, NVR, video
// server and decoder (address, name, "Default" group, the device's first
// account) for one local user. Used by scripts/run so that a fresh client
// finds the simulator's devices after its first log-in.
#pragma once

#include "scenario.h"

#include <QByteArray>
#include <QString>

namespace devsim {

enum class SeedResult { Seeded, AlreadySeeded, Failed };

// Seeds <folder>/pavolen.db for `user` unless it was seeded before (a
// marker file beside the database) or the user has devices already: what
// the user changed later is kept. *message says what happened.
SeedResult seedClientDatabase(const Scenario &scenario, const QString &folder, const QByteArray &user,
                              QString *message);

// The marker file that records the seeding.
QString seedMarkerPath(const QString &folder);

} // namespace devsim
