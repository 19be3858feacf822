// Replays, replay recording and downloads of LAN devices.
#include "dravik.h"

#include "library.h"
#include "loginsession.h"
#include "replaysession.h"

#include <cstring>

using namespace dravik;

namespace {

// Reads at most 64 bytes of the caller's text. Null becomes an empty string, which msAfterMidnight
// turns into -1.
std::string timeArg(const char *p)
{
    return p ? std::string(p, strnlen(p, 64)) : std::string();
}

// Starts a replay or download of a logged-in device.
int32_t open(int64_t login, int32_t channel1, const char *start, const char *end, int32_t mask, int32_t lens,
             wire::ReplayKind kind, const std::string &target)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    // Handles of zero or less are never looked up; they end as an invalid handle.
    auto s = login > 0 ? lib->login(login) : nullptr;
    if (!s)
        return QX_ERR_INVALID_HANDLE;
    if (!s->online())
        return QX_ERR_NOT_CONNECTED;
    wire::ReplayOpen rq;
    rq.kind = int32_t(kind);
    rq.start = timeArg(start);
    rq.end = timeArg(end);
    const bool download = kind == wire::ReplayKind::Download;
    // A replay may leave its end empty, so the end is checked only for a download. Channel 0
    // passes, negative channels do not.
    if (channel1 < 0 || msAfterMidnight(rq.start) < 0 || (download && msAfterMidnight(rq.end) < 0))
        return QX_ERR_INVALID_ARG;
    rq.user = s->params().user;
    rq.password = s->params().password;
    rq.session = s->session();
    rq.channel1 = channel1;
    // Every negative lens becomes -1, because the lens is part of the table key and the control
    // and stop calls fold it the same way before they look the session up.
    rq.lens = lens < 0 ? -1 : lens;
    rq.mask = mask;
    auto r = std::make_shared<ReplaySession>(login, s->address(), rq, target);
    r->start();  // before it is published, where a log-out can stop it
    // If the same login, channel, lens and kind already has a session, add() finishes that one.
    // QX_OK below only means that the thread was started; the device's verdict comes later as an
    // answer from run().
    replays::add(r);
    return QX_OK;
}

}  // namespace

extern "C" {

int32_t QX_Loc_ReplayByTime(int64_t loginHandle, int32_t channel1, const char *time, int32_t mask,
                            int32_t trailingChannel)
{
    return open(loginHandle, channel1, time, nullptr, mask, trailingChannel, wire::ReplayKind::Replay, {});
}

int32_t QX_Loc_ControlReplay(int64_t loginHandle, int32_t channel1, int32_t command, int32_t value,
                             int32_t frameMode, int64_t position, int32_t trailingChannel)
{
    const int lens = trailingChannel < 0 ? -1 : trailingChannel;
    if (command == int32_t(wire::ReplayCommand::Stop)) {
        // Stop takes the session out of the table first, so a later control gets QX_ERR_NOT_FOUND,
        // and then hands the command to finish() as the last one sent.
        auto r = replays::take(loginHandle, channel1, lens, false);
        if (!r)
            return QX_ERR_NOT_FOUND;
        wire::ReplayControl c{};
        c.command = command;
        r->finish(&c);
        return QX_OK;
    }
    auto r = replays::find(loginHandle, channel1, lens, false);
    if (!r)
        return QX_ERR_NOT_FOUND;
    wire::ReplayControl c{};
    c.command = command;
    c.value = value;
    c.frameMode = frameMode;
    c.position = position;
    // QX_OK also covers a command that was only queued because the request has not gone out yet.
    return r->control(c) ? QX_OK : QX_ERR_NOT_CONNECTED;
}

int32_t QX_Loc_StartReplayRecord(int64_t loginHandle, const char *folder)
{
    const std::string dir = folder ? std::string(folder, strnlen(folder, 4096)) : std::string();
    if (!writableFolder(dir))
        return QX_ERR_INVALID_ARG;
    // Lists replays only; downloads of the same login are left alone.
    const auto running = replays::of(loginHandle);
    if (running.empty())
        return QX_ERR_NOT_FOUND;
    // Each replay gets a recording object of its own, so the frames of two channels never meet in
    // one tap.
    for (const auto &r : running)
        r->setTap(std::make_shared<FolderRecording>(dir, 1800));
    return QX_OK;
}

int32_t QX_Loc_StopReplayRecord(int64_t loginHandle)
{
    const auto running = replays::of(loginHandle);
    if (running.empty())
        return QX_ERR_NOT_FOUND;
    for (const auto &r : running)
        r->setTap(nullptr);  // the recording closes its file as it goes
    return QX_OK;
}

int32_t QX_Loc_DownloadByTime(int64_t loginHandle, int32_t channel1, const char *start, const char *end,
                              const char *targetFile, int32_t trailingChannel)
{
    const std::string target = targetFile ? std::string(targetFile, strnlen(targetFile, 4096)) : std::string();
    // A download without a target is refused before a session is made.
    if (target.empty())
        return QX_ERR_INVALID_ARG;
    return open(loginHandle, channel1, start, end, -1, trailingChannel, wire::ReplayKind::Download, target);
}

int32_t QX_Loc_StopDownload(int64_t loginHandle, int32_t channel1, int32_t trailingChannel)
{
    // The last argument selects downloads, so a replay of the same channel keeps running.
    auto r = replays::take(loginHandle, channel1, trailingChannel < 0 ? -1 : trailingChannel, true);
    if (!r)
        return QX_ERR_NOT_FOUND;
    r->finish();
    return QX_OK;
}

}  // extern "C"
