// The PTZ state a scenario gives a device (every NVR channel starts from its
// NVR's): presets, the watch position, orbit routes (loci), cruise routes
// and the 3D-locate settings. The scenario's "ptz" object:
//
//   "ptz": {
//     "presets": ["1", "2", "5"],          // names in list order
//     "guard": 0,                          // watch position, 0: none
//     "loci": ["1,1,2", "2,0,1"],          // id,flags,type per orbit route
//     "locusMax": 2,                       // route count (default: loci)
//     "orbitLimits": {"time_min": 5, "time_max": 60, "track_time_min": 5,
//                     "track_time_max": 30, "tarck_time_step": 5,
//                     "preset_max": 255, "normal_line_max": 1,
//                     "track_line_max": 1},
//     "normalRoutes": ["1[1:10],[2:15]"],  // cruise routes, id[preset:time],...
//     "trackRoutes": ["1[5:20]"],          // tracking cruise routes
//     "locate": {"status": 0, "time_min": 5, "time_max": 60,
//                "time_step": 5, "time_now": 15}
//   }
//
// Every key is optional; a missing one keeps the default shown.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QJsonValue;

namespace devsim {

struct PtzLocus
{
    int id = 0;
    int flags = 0;   // bit 0: humanoid tracking may be switched
    int type = 1;    // 1 plain, 2 humanoid tracking
};

struct PtzCruisePoint
{
    int preset = 0;
    int seconds = 0;
};

struct PtzRoute
{
    int id = 0;
    QList<PtzCruisePoint> points;
};

struct PtzSpec
{
    QStringList presets{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")};
    int guard = 0;
    int locusMax = 2;
    QList<PtzLocus> loci{{1, 1, 2}, {2, 0, 1}};
    // time_min, time_max, track_time_min, track_time_max, tarck_time_step,
    // preset_max, normal_line_max, track_line_max, as the reply names them.
    int orbitLimits[8] = {5, 60, 5, 30, 5, 255, 1, 1};
    QList<PtzRoute> normalRoutes{{1, {{1, 10}, {2, 15}}}};
    QList<PtzRoute> trackRoutes{{1, {{5, 20}}}};
    // status, time_min, time_max, time_step, time_now.
    int locate[5] = {0, 5, 60, 5, 15};

    static const char *const kOrbitLimitNames[8];
    static const char *const kLocateNames[5];

    // Reads a scenario's "ptz" object over the defaults. On failure returns
    // false with *error naming the entry (`where`) and the key.
    static bool fromJson(const QJsonValue &value, const QString &where, PtzSpec *out, QString *error);
    // "id[preset:time],[preset:time]": false for any other form.
    static bool parseRoute(const QByteArray &line, PtzRoute *out);
    static QByteArray routeLine(const PtzRoute &route);
};

} // namespace devsim
