#include "dravik_wire_replay.h"

namespace dravik::wire {

void ReplayOpen::encode(Writer &w) const
{
    w.str(user).str(password).u64(session).i32(kind).i32(channel1).i32(lens).str(start).str(end).i32(mask);
}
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

}  // namespace dravik::wire
