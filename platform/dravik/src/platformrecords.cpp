// Replays and record searches of cloud-platform devices. The platform
// answers with messages: 8227 (replay result), 8218 (the replay's stream
// header), 8217 (a day's minute map), 8249 (a day's time slices), 8229 (a
// month's record days); replay frames come on the real-data callback under
// the serial id.
#include "dravik.h"

#include "dravik_wire_replay.h"
#include "library.h"
#include "platformrecording.h"
#include "platformsession.h"

#include <cstring>

using namespace dravik;
using wire::PlatformRecordOp;

namespace {

// Reads one character more than the limit, so that a text over it comes back too long and fails
// the caller's size check instead of being cut to a valid one: a time of 20 digits with limit 14
// comes back as 15 characters, which digits() refuses. Null gives an empty string.
std::string arg(const char *p, size_t limit)
{
    return p ? std::string(p, strnlen(p, limit + 1)) : std::string();
}

bool digits(const std::string &s, size_t minLength, size_t maxLength)
{
    if (s.size() < minLength || s.size() > maxLength)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Sends one request without waiting for the platform's reply, so QX_OK does not mean that the
// platform has accepted it. `after` runs only on QX_OK and gets the checked id.
int32_t send(PlatformRecordOp op, const char *serialId, int a, int b, const std::string &text,
             void (*after)(PlatformSession &, const std::string &) = nullptr)
{
    const std::string id = arg(serialId, wire::kMaxShortText);
    if (id.empty() || id.size() > wire::kMaxShortText)
        return QX_ERR_INVALID_ARG;
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    auto p = lib->platform();
    if (!p || !p->online())
        return QX_PERR_SOCKET;
    const int r = p->request(wire::PlatformOp(op), id, a, b, 0, text, false);
    if (r == QX_OK && after)
        after(*p, id);
    return r;
}

// Only the digits and their number are checked, not the calendar. Anything from minDigits to 14
// digits goes out as it is, so a full time stamp passes where a day or a month is asked for.
int32_t query(PlatformRecordOp op, const char *serialId, const char *date, size_t minDigits)
{
    const std::string d = arg(date, 14);
    if (!digits(d, minDigits, 14))
        return QX_ERR_INVALID_ARG;
    return send(op, serialId, 0, 0, d);
}

}  // namespace

extern "C" {

int32_t QX_ReplayByTime(const char *serialId, const char *time, int32_t mask, int32_t /*flag*/)
{
    const std::string t = arg(time, 14);
    if (!digits(t, 14, 14))
        return QX_ERR_INVALID_ARG;
    // The replay's frames come like a watched stream's.
    return send(PlatformRecordOp::Replay, serialId, mask, 0, t,
                [](PlatformSession &p, const std::string &id) { p.watch(id, true); });
}

int32_t QX_ControlReplay(const char *serialId, int32_t command, int32_t value, int64_t position)
{
    // Command 3 also takes the id off the watched set, once the request is out; media packets that
    // still arrive for it are then dropped by onFrame().
    if (command == 3)
        return send(PlatformRecordOp::ControlReplay, serialId, command, value, std::to_string(position),
                    [](PlatformSession &p, const std::string &id) { p.watch(id, false); });
    return send(PlatformRecordOp::ControlReplay, serialId, command, value, std::to_string(position));
}

// Despite its name this asks for a single day: the same request as QX_QueryDayRecords.
int32_t QX_QueryRecordMonth(const char *serialId, const char *day)
{
    return query(PlatformRecordOp::DayMinutes, serialId, day, 8);
}

int32_t QX_QueryDayRecords(const char *serialId, const char *day)
{
    return query(PlatformRecordOp::DayMinutes, serialId, day, 8);
}

int32_t QX_QueryRecordMonthSec(const char *serialId, const char *day)
{
    return query(PlatformRecordOp::DaySlices, serialId, day, 8);
}

int32_t QX_QueryDayRecordsSec(const char *serialId, const char *day)
{
    return query(PlatformRecordOp::DaySlices, serialId, day, 8);
}

// Asks for the record days of a month, whatever its name says; `day` needs only its first six
// digits.
int32_t QX_QueryRecordDay(const char *serialId, const char *day, int32_t /*type*/)
{
    return query(PlatformRecordOp::MonthDays, serialId, day, 6);
}

int32_t QX_QueryMonthRecordDays(const char *serialId, const char *month, int32_t /*deviceType*/)
{
    return query(PlatformRecordOp::MonthDays, serialId, month, 6);
}

int32_t QX_StartRecord(const char *devId, const char *path, int32_t fileMs)
{
    const std::string id = arg(devId, wire::kMaxShortText);
    if (id.empty() || id.size() > wire::kMaxShortText)
        return QX_ERR_INVALID_ARG;
    if (!Library::get())
        return QX_ERR_NOT_INITIALIZED;
    // Rounded up to whole seconds: 1500 ms gives 2 and 1 ms gives 1. Zero or a negative length is
    // passed on as 0.
    return platformrecording::startRecord(id, arg(path, 4096), fileMs > 0 ? (fileMs + 999) / 1000 : 0);
}

int32_t QX_StopRecord(const char *devId)
{
    return platformrecording::stopRecord(arg(devId, wire::kMaxShortText));
}

int32_t QX_DownloadByTime(const char *serialId, const char *start, const char *end, const char *targetFile)
{
    const std::string from = arg(start, 14), to = arg(end, 14), target = arg(targetFile, 4096);
    const std::string id = arg(serialId, wire::kMaxShortText);
    if (!digits(from, 14, 14) || !digits(to, 14, 14) || target.empty() || target.size() > 4096 || id.empty())
        return QX_ERR_INVALID_ARG;
    // Set up before the request goes out, so that the first message or packet of the download
    // already finds its recording. When the request cannot be sent, it is taken down again below.
    const int r = platformrecording::startDownload(id, target);
    if (r != QX_OK)
        return r;
    // Both times travel in one text, such as 20240101000000-20240101013000.
    const int sent = send(PlatformRecordOp::Download, serialId, 0, 0, from + "-" + to);
    if (sent != QX_OK)
        platformrecording::stopDownload(id);
    return sent;
}

int32_t QX_StopDownload(const char *serialId)
{
    // The local side ends first and gives the result. The platform is told afterwards, and a
    // failure of that request is ignored, so a download can be stopped while the session is
    // offline.
    const int r = platformrecording::stopDownload(arg(serialId, wire::kMaxShortText));
    send(PlatformRecordOp::StopDownload, serialId, 0, 0, std::string());
    return r;
}

}  // extern "C"
