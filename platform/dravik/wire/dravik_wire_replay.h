// Replay and download connections of the device protocol (PROTOCOL.md,
// "LAN replay and download connection").
#pragma once

#include "dravik_wire.h"

namespace dravik::wire {

enum class ReplayKind : int32_t { Replay = 1, Download = 2 };

// Control commands of a replay (QX_Loc_ControlReplay).
enum class ReplayCommand : int32_t {
    Resume = 1,
    Pause = 2,
    Stop = 3,
    Fast = 4,     // value = speed (0 normal, n: n times faster)
    Slow = 5,     // value = speed (-n or n: n times slower)
    Seek = 6,     // position: 14 digits = local time, fewer = seconds from the replay's start
    OneFrame = 7,
};

struct ReplayOpen {
    static constexpr MsgType kType = MsgType(0x0210);
    std::string user;
    std::string password;
    uint64_t session = 0;
    int32_t kind = int32_t(ReplayKind::Replay);
    int32_t channel1 = 0;         // NVR channel, 1-based; 0 the device itself
    int32_t lens = -1;            // lens of a dual-lens camera, else -1
    std::string start;            // "yyyyMMddHHmmss", local time
    std::string end;              // download: end of the span; replay: empty
    int32_t mask = 0;             // record types (bits as the record-type mask)
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

// First answer: 0 (header and frames follow), -15 no video at or after the
// start, -12 no permission, -14 / -8 / -7 limits.
struct ReplayReply {
    static constexpr MsgType kType = MsgType(0x0211);
    int32_t result = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

struct ReplayControl {
    static constexpr MsgType kType = MsgType(0x0212);
    int32_t command = 0;
    int32_t value = 0;
    int32_t frameMode = 0;        // 1: key frames only
    int64_t position = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

// The device has nothing further: -16 end of the data.
struct ReplayEnd {
    static constexpr MsgType kType = MsgType(0x0213);
    int32_t result = 0;
    void encode(Writer &w) const;
    bool decode(Reader &r);
};

}  // namespace dravik::wire
