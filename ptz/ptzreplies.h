#ifndef PAVOLEN_PTZ_PTZREPLIES_H
#define PAVOLEN_PTZ_PTZREPLIES_H

// The PTZ lists and settings a device reports, and the parser of its reply
// texts (preset list, orbit routes, cruise routes, 3D-locate settings and
// the watch position). The parser changes nothing outside what it returns.

#include <QVector>

#include <cstdint>

struct PTZPRESET {
    char name[64] = {}; // NUL-terminated, at most 63 bytes of UTF-8
};
using VEC_PTZPRESET = QVector<PTZPRESET>;

struct PTZ_LOCUS_LINE {
    int32_t id = 0;    // 1-based route number
    int32_t flags = 0; // bit 0: the route may use humanoid tracking
    int32_t type = 0;  // 1 plain, 2 humanoid tracking
};
using VEC_LOCUS_LINE = QVector<PTZ_LOCUS_LINE>;

struct PTZ_CRUISE_POINT {
    int32_t orbit_id = 0;
    int32_t preset_id = 0;
    int32_t time = 0; // stay time in seconds
};
using VEC_CRUISE_POINT = QVector<PTZ_CRUISE_POINT>;

struct PTZ_ORBIT_LIMITS {
    int32_t time_min = 0;
    int32_t time_max = 0;
    int32_t track_time_min = 0;
    int32_t track_time_max = 0;
    int32_t tarck_time_step = 0;
    int32_t preset_max = 0;
    int32_t normal_line_max = 0;
    int32_t track_line_max = 0;
};

struct PTZ_LOCATE_CFG {
    int32_t status = 0;
    int32_t time_min = 0;
    int32_t time_max = 0;
    int32_t time_step = 0;
    int32_t time_now = 0;
};

// What the panel keeps from the replies.
struct PtzLists {
    int32_t locusCount = 0;
    PTZ_ORBIT_LIMITS orbitLimits;
    PTZ_LOCATE_CFG locateCfg;
    VEC_LOCUS_LINE locusLines;
    VEC_CRUISE_POINT normalPoints;
    VEC_CRUISE_POINT trackPoints;
};

class PtzReplyParser
{
public:
    enum Kind { Unknown, LocateCfg, LocusList, OrbitList, PresetList };

    struct Outcome {
        int result = -1;             // 0 parsed; -1 null; -2 no '^'; -3 no LF
        Kind kind = Unknown;
        bool locateRootMatched = false; // a GetLocateCfg document whose root is GetLocateCfg
        bool hasGuard = false;       // a <guard> element was found
        int guard = 0;
    };

    // Parses one reply. Lists of the recognised kind are replaced in `lists`
    // or `presets`; everything else stays as it was.
    static Outcome parse(const char *text, PtzLists &lists, VEC_PTZPRESET &presets);

    // Pieces of the cruise line "id[preset:time],[preset:time],...".
    static void parseCruiseLine(const QByteArray &line, VEC_CRUISE_POINT &out);
};

#endif // PAVOLEN_PTZ_PTZREPLIES_H
