/*
 * Encodes and decodes the messages of a replay or download connection, and builds and checks the
 * fixed-layout record messages of platform replay and search. Each encode and its decode walk the
 * same fields in the same order, so a field added to one must go to the same place in the other.
 * The build functions start from a zero-filled block and write texts and numbers at fixed offsets.
 * sanitizeRecordPayload is their counterpart for received payloads: it checks the size first and
 * then terminates the texts in place.
 */
#include "dravik_wire_replay.h"

#include <algorithm>
#include <cstring>

namespace dravik::wire {

void ReplayOpen::encode(Writer &w) const
{
    w.str(user).str(password).u64(session).i32(kind).i32(channel1).i32(lens).str(start).str(end).i32(mask);
}
// The reader is asked once, after the last field, whether all reads succeeded. A kind other than 1
// or 2 is refused; the remaining numbers are passed on as they came, so the user of the message
// checks their ranges.
bool ReplayOpen::decode(Reader &r)
{
    user = r.str();
    password = r.str();
    session = r.u64();
    kind = r.i32();
    channel1 = r.i32();
    lens = r.i32();
    start = r.str(64);
    end = r.str(64);
    mask = r.i32();
    return r.ok() && (kind == int32_t(ReplayKind::Replay) || kind == int32_t(ReplayKind::Download));
}

void ReplayReply::encode(Writer &w) const { w.i32(result); }
bool ReplayReply::decode(Reader &r)
{
    result = r.i32();
    return r.ok();
}

void ReplayControl::encode(Writer &w) const { w.i32(command).i32(value).i32(frameMode).i64(position); }
bool ReplayControl::decode(Reader &r)
{
    command = r.i32();
    value = r.i32();
    frameMode = r.i32();
    position = r.i64();
    return r.ok();
}

void ReplayEnd::encode(Writer &w) const { w.i32(result); }
bool ReplayEnd::decode(Reader &r)
{
    result = r.i32();
    return r.ok();
}

namespace {

void putText(std::string &out, size_t offset, size_t size, std::string_view text)
{
    copyText(&out[offset], size, text);
}

// The caller makes sure that four bytes exist at offset; the string is not grown here.
void putI32(std::string &out, size_t offset, int32_t v)
{
    std::memcpy(&out[offset], &v, 4);  // little-endian hosts only, as the records are
}

// Cuts the text that starts at `from` at its first NUL.
void cutText(std::string &s, size_t from)
{
    // Without a NUL the text simply runs to the end of the payload and stays as it is.
    const size_t nul = s.find('\0', from);
    if (nul != std::string::npos)
        s.resize(nul);
}

}  // namespace

bool isRecordMessage(uint32_t t)
{
    return t == kMsgDayMinutes || t == kMsgReplayHeader || t == kMsgReplayResult || t == kMsgMonthDays ||
           t == kMsgDownloadResult || t == kMsgDownloadProgress || t == kMsgDaySlices;
}

// Does not test the type itself: one that isRecordMessage does not list would be treated as text
// at 36.
bool sanitizeRecordPayload(uint32_t t, std::string &p)
{
    if (t == kMsgReplayHeader) {
        if (p.size() != kStreamInfoSize)
            return false;
        // The last byte of the 32-byte id; the next line does the same for the path, which fills
        // bytes 32 to 1035.
        p[31] = '\0';
        p[kStreamInfoHeaderOffset - 1] = '\0';
        return true;
    }
    const size_t textAt = t == kMsgDaySlices ? kSlicesOffset : kRecordTextOffset;
    if (p.size() < textAt || p.size() > textAt + kMaxText)
        return false;
    // The size check above guarantees at least 36 bytes, so this index exists.
    p[31] = '\0';
    cutText(p, textAt);
    return true;
}

std::string buildRecordAnswer(std::string_view devId, int32_t result, std::string_view text)
{
    // With an empty text the answer is exactly these 36 bytes, the shortest that
    // sanitizeRecordPayload accepts.
    std::string out(kRecordTextOffset, '\0');
    putText(out, 0, 32, devId);
    putI32(out, 32, result);
    out.append(text);
    return out;
}

std::string buildStreamInfo(std::string_view devId, std::string_view path, const uint8_t *header1360)
{
    std::string out(kStreamInfoSize, '\0');
    putText(out, 0, 32, devId);
    putText(out, kStreamInfoPathOffset, kStreamInfoHeaderOffset - kStreamInfoPathOffset, path);
    // A null header leaves its 848 bytes zero; otherwise at least that many must be readable.
    if (header1360)
        std::memcpy(&out[kStreamInfoHeaderOffset], header1360, kStreamInfoHeaderSize);
    return out;
}

std::string buildSliceAnswer(std::string_view devId, std::string_view slices)
{
    std::string out(kSlicesOffset, '\0');
    putText(out, 0, 32, devId);
    out.append(slices);
    return out;
}

}  // namespace dravik::wire
