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

// ------------------------------------- platform replay, search, download

// Platform requests of replays and searches (PlatformRequest.op); devId is
// the serial id ("<id>" or "<id>-CH-n").
enum class PlatformRecordOp : int32_t {
    Replay = 12,         // a = mask, text = "yyyyMMddHHmmss"; 8227, then 8218 and media
    ControlReplay = 13,  // a = command, b = value, text = position (decimal)
    DayMinutes = 14,     // text = "yyyyMMdd"; 8217
    DaySlices = 15,      // text = "yyyyMMdd"; 8249
    MonthDays = 16,      // text = "yyyyMM..."; 8229
    Download = 17,       // text = "start-end" (two 14-digit times); 8237 progress, 8236 result
    StopDownload = 18,
};

// Message types and fixed layouts.
constexpr uint32_t kMsgDayMinutes = 8217;     // id @0, result @32, minute map @36
constexpr uint32_t kMsgReplayHeader = 8218;   // StreamInfoRecord, exactly 1884 bytes
constexpr uint32_t kMsgReplayResult = 8227;   // id @0, result @32
constexpr uint32_t kMsgMonthDays = 8229;      // id @0, result @32, "yyyyMM:flags" @36
constexpr uint32_t kMsgDownloadResult = 8236; // id @0, result @32
constexpr uint32_t kMsgDownloadProgress = 8237; // id @0, result @32, XML @36
constexpr uint32_t kMsgDaySlices = 8249;      // id @0, slice list @296
constexpr size_t kRecordTextOffset = 36;
constexpr size_t kStreamInfoSize = 1884;
constexpr size_t kStreamInfoPathOffset = 32;
constexpr size_t kStreamInfoHeaderOffset = 1036;
constexpr size_t kStreamInfoHeaderSize = 848;
constexpr size_t kSlicesOffset = 296;

bool isRecordMessage(uint32_t msgType);
// Checks a record message's layout and terminates its texts; false when it
// is too short (or, for 8218, not exactly its size).
bool sanitizeRecordPayload(uint32_t msgType, std::string &payload);

// id @0, result @32, text @36 (8217, 8227, 8229, 8236, 8237).
std::string buildRecordAnswer(std::string_view devId, int32_t result, std::string_view text);
// 8218: id @0, path @32, the first 848 bytes of a stream header @1036.
std::string buildStreamInfo(std::string_view devId, std::string_view path, const uint8_t *header1360);
// 8249: id @0, slice list @296.
std::string buildSliceAnswer(std::string_view devId, std::string_view slices);

}  // namespace dravik::wire
