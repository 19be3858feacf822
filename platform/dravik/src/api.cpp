// The QX_* entry points: argument checks, the address policy and the hand-off
// to the sessions. Nothing here blocks without a deadline.
#include "dravik.h"

#include "filetransfer.h"
#include "lansearch.h"
#include "library.h"
#include "loginsession.h"
#include "platformsession.h"
#include "replaysession.h"
#include "streamsession.h"

#include <cstring>

using namespace dravik;
using wire::Op;
using wire::PlatformOp;

namespace {

// A C text read with a length limit; null reads as empty.
std::string text(const char *p, size_t limit = wire::kMaxText)
{
    // At most limit bytes are looked at, so the caller's text needs no terminator within them.
    // Longer text is cut without an error, which is why entry points that must refuse it call
    // tooLong() first.
    return p ? std::string(p, strnlen(p, limit)) : std::string();
}

// Scans one byte past the limit to tell a text that just fits from one that does not. With limit
// 255, a text of 255 characters gives 255 and passes, while one of 256 or more gives 256 and is
// refused. Null is not too long, so pointers that must be present need their own check.
bool tooLong(const char *p, size_t limit = wire::kMaxShortText)
{
    return p && strnlen(p, limit + 1) > limit;
}

// Runs fn on the session of a log-in handle.
template <class F>
int32_t onLogin(int64_t handle, F &&fn)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    // QX_Loc_Login returns either a handle or an error code in the same value, so zero and
    // negative numbers are turned away before the lookup.
    if (handle <= 0)
        return QX_ERR_INVALID_HANDLE;
    auto s = lib->login(handle);
    if (!s)
        return QX_ERR_INVALID_HANDLE;
    return fn(*s);
}

// Runs fn on the current platform session. No session at all and a session that is offline both
// give QX_PERR_SOCKET, so a caller cannot tell the two apart by the code.
template <class F>
int32_t onPlatform(F &&fn)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    auto p = lib->platform();
    if (!p || !p->online())
        return QX_PERR_SOCKET;
    return fn(*p);
}

// Shared path of the device requests that go through the platform. The id is checked before the
// library, so a bad id gives QX_ERR_INVALID_ARG even before QX_Init. What a, b and c carry depends
// on op: a channel, for instance, goes in a, b or not at all. A null t is sent as empty text.
int32_t platformRequest(PlatformOp op, const char *devId, int a, int b, int c, const char *t, bool wait = false)
{
    if (!devId || !*devId || tooLong(devId))
        return QX_ERR_INVALID_ARG;
    return onPlatform([&](PlatformSession &p) { return p.request(op, text(devId), a, b, c, text(t), wait); });
}

// A length of 0 is valid with or without data; any other length needs a data pointer. Negative
// lengths must fail here because the callers cast the length to size_t, which would turn -1 into a
// huge size. The upper bound is 65536 bytes, inclusive.
bool validPacket(const QX_SpeakPacket *p)
{
    return p && p->length >= 0 && p->length <= 64 * 1024 && (p->length == 0 || p->data);
}

// The sets among the extended and hardware configuration commands: like
// QX_Loc_SetDVRConfig they wait for the device and return its result.
bool isSetCommand(Op op, int32_t command)
{
    // The same number can be a set in one family and not in the other, so op is compared first:
    // 1521 counts as a set under ConfigEx but not under HardwareConfig.
    if (op == Op::ConfigEx)
        return command == 1521 || command == 1523;
    return op == Op::HardwareConfig && command == 1200;
}

}  // namespace

extern "C" {

// ----------------------------------------------------------- start, settings

int32_t QX_Init(void)
{
    return Library::init();
}

int32_t QX_Cleanup(void)
{
    return Library::cleanup();
}

// The mode is stored as given, with no range check.
int32_t QX_SetWorkMode(int32_t mode)
{
    updateSettings([mode](Settings &s) { s.workMode = mode; });
    logf(3, "work mode %d", mode);
    return QX_OK;
}

int32_t QX_Loc_SetOption(int32_t)
{
    return QX_OK;
}

int32_t QX_SetOption(int32_t)
{
    return QX_OK;
}

// The function and its level are replaced within one updateCallbacks() call, so they are changed
// as a pair.
int32_t QX_SetLogCallBack(QX_LogCallBack callBack, int32_t level)
{
    updateCallbacks([&](Callbacks &c) {
        c.log = callBack;
        c.logLevel = level;
    });
    return QX_OK;
}

// The user pointer is stored beside the function and must stay usable for as long as the callback
// is registered; nothing here takes ownership of it.
int32_t QX_Loc_SetStatusCallBack(QX_StatusCallBack callBack, void *user)
{
    updateCallbacks([&](Callbacks &c) {
        c.status = callBack;
        c.statusUser = user;
    });
    return QX_OK;
}

int32_t QX_Loc_SetMessageCallBack(QX_MessageCallBack callBack, void *user)
{
    updateCallbacks([&](Callbacks &c) {
        c.message = callBack;
        c.messageUser = user;
    });
    return QX_OK;
}

int32_t QX_SetMessageCallBack(QX_PlatformMessageCallBack callBack)
{
    updateCallbacks([&](Callbacks &c) { c.platformMessage = callBack; });
    return QX_OK;
}

int32_t QX_SetRealDataCallBack(QX_PlatformRealDataCallBack callBack)
{
    updateCallbacks([&](Callbacks &c) { c.platformData = callBack; });
    return QX_OK;
}

int32_t QX_Loc_SetReplayDataCallBack(QX_ReplayDataCallBack callBack, void *user)
{
    updateCallbacks([&](Callbacks &c) {
        c.replay = callBack;
        c.replayUser = user;
    });
    return QX_OK;
}

// The setting is read when an address is checked, in QX_Loc_Login, QX_Login and
// QX_SetDiscoveryTargets. Changing it here does not end sessions that are already open.
int32_t QX_SetAllowLanDevices(int32_t allow)
{
    updateSettings([allow](Settings &s) { s.allowLan = allow != 0; });
    logf(2, "LAN devices %s", allow ? "allowed" : "limited to loopback");
    return QX_OK;
}

// Replaces the whole list of targets. Null or empty text clears it, and a refused text leaves the
// earlier list in place because parsing fills a local vector first. The LAN setting in force at
// this moment decides, so QX_SetAllowLanDevices has to come before LAN targets are given.
int32_t QX_SetDiscoveryTargets(const char *targets)
{
    std::vector<sockaddr_in> parsed;
    if (targets && *targets) {
        if (tooLong(targets) || !LanSearch::parseTargets(targets, settings().allowLan, parsed))
            return QX_ERR_ADDRESS_NOT_ALLOWED;
    }
    updateSettings([&](Settings &s) { s.discoveryTargets = parsed; });
    return QX_OK;
}

// The time-out must be longer than the interval, so that at least one keep-alive falls within it:
// 1000 and 3000 pass, 3000 and 3000 do not. The two are set together because each is only valid
// relative to the other.
int32_t QX_SetKeepAlive(int32_t intervalMs, int32_t timeoutMs)
{
    if (intervalMs < 10 || timeoutMs <= intervalMs || timeoutMs > 600000)
        return QX_ERR_INVALID_ARG;
    updateSettings([&](Settings &s) {
        s.keepAliveIntervalMs = intervalMs;
        s.keepAliveTimeoutMs = timeoutMs;
    });
    return QX_OK;
}

// Accepts 0 to 600000 ms; unlike the request time-out, zero is allowed here.
int32_t QX_SetReconnectInterval(int32_t intervalMs)
{
    if (intervalMs < 0 || intervalMs > 600000)
        return QX_ERR_INVALID_ARG;
    updateSettings([&](Settings &s) { s.reconnectIntervalMs = intervalMs; });
    return QX_OK;
}

// Accepts 10 to 600000 ms, both ends included, and leaves the old value in place when it refuses.
int32_t QX_SetRequestTimeout(int32_t timeoutMs)
{
    if (timeoutMs < 10 || timeoutMs > 600000)
        return QX_ERR_INVALID_ARG;
    updateSettings([&](Settings &s) { s.requestTimeoutMs = timeoutMs; });
    return QX_OK;
}

int32_t QX_GetRequestTimeout(void)
{
    return settings().requestTimeoutMs;
}

// The session's stored error and the errors of the handle lookup come back through the same return
// value, so QX_ERR_INVALID_HANDLE may be about this call itself.
int32_t QX_Loc_GetLastError(int64_t loginHandle)
{
    return onLogin(loginHandle, [](LoginSession &s) { return s.lastError(); });
}

// --------------------------------------------------------------- LAN log-in

int64_t QX_Loc_Login(const char *address, int32_t port, const char *user, const char *password, int32_t,
                     const char *, int32_t channel)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    // Only the address is required. A null user or password passes tooLong() and is sent on as
    // empty text.
    if (!address || !*address || tooLong(address, 255) || tooLong(user) || tooLong(password))
        return QX_ERR_INVALID_ARG;
    sockaddr_in addr{};
    // The address policy is applied before a handle or session exists, so a refusal leaves nothing
    // to undo. The session is given the resolved addr that was checked.
    const int rc = checkTarget(text(address), port, settings().allowLan, addr);
    if (rc != QX_OK) {
        logf(1, "login to %.64s:%d refused: %d", address, port, rc);
        return rc;
    }
    LoginSession::Params p;
    p.address = text(address);
    p.port = port;
    p.user = text(user);
    p.password = text(password);
    p.channel = channel;
    const int64_t h = lib->newHandle();
    auto s = std::make_shared<LoginSession>(h, std::move(p), addr);
    // The thread exists before the session is published: a log-out on
    // another thread stops what it finds.
    s->start();
    lib->addLogin(h, s);
    // The handle says that the session was started, not that the device accepted the log-in;
    // QX_Loc_RealPlayEx therefore asks online() for itself.
    return h;
}

int32_t QX_Loc_Logout(int64_t loginHandle)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    // Taking the session out of the library comes first: from here on other calls no longer find
    // the handle, and a second log-out gets QX_ERR_INVALID_HANDLE instead of stopping everything
    // twice.
    auto s = lib->takeLogin(loginHandle);
    if (!s)
        return QX_ERR_INVALID_HANDLE;
    // Streams and replays that depend on the log-in are stopped before the log-in itself. A stream
    // still being opened is not in this list; addStream() in QX_Loc_RealPlayEx catches that case.
    for (auto &st : lib->takeStreamsOf(loginHandle))
        st->stop();
    replays::stopAll(loginHandle);
    s->logout();
    // A transfer of the log-in ends with it: its thread is joined, not
    // left behind for each log-in the client ever made.
    transfers::stop(loginHandle);
    return QX_OK;
}

int32_t QX_Loc_SetTimeSync(int64_t loginHandle, int32_t enabled, int32_t maxErrorSeconds, int32_t intervalSeconds)
{
    return onLogin(loginHandle,
                   [&](LoginSession &s) { return s.setTimeSync(enabled, maxErrorSeconds, intervalSeconds); });
}

// --------------------------------------------------------------------- live

int64_t QX_Loc_RealPlayEx(int64_t loginHandle, const char *target, const char *user, const char *password,
                          QX_RealDataCallBack callBack, const QX_StreamParam *param, const char *)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    // param is read further down and so must be present. user and password may be null, which
    // selects those of the log-in.
    if (!param || !target || !*target || tooLong(target, 255) || tooLong(user) || tooLong(password))
        return QX_ERR_INVALID_ARG;
    auto login = loginHandle > 0 ? lib->login(loginHandle) : nullptr;
    if (!login)
        return QX_ERR_INVALID_HANDLE;
    if (!login->online())
        return QX_ERR_NOT_CONNECTED;
    wire::StreamOpen rq;
    // Null and empty differ here: null takes over the log-in's user, while an empty string is sent
    // as an empty user. The password follows the same rule.
    rq.user = user ? text(user) : login->params().user;
    rq.password = password ? text(password) : login->params().password;
    rq.target = text(target);
    rq.streamCode = param->streamCode;
    rq.channel = param->channel;
    rq.mediaPort = param->mediaPort;
    rq.session = login->session();
    rq.kind = 0;
    const int64_t h = lib->newHandle();
    auto s = std::make_shared<StreamSession>(h, loginHandle, callBack, param->user, param->channel);
    // The connection goes to the address the log-in already uses, which passed checkTarget(); the
    // caller's target travels as text inside the request and is not connected to from here.
    const int rc = s->open(login->address(), rq);
    if (rc != QX_OK) {
        logf(1, "stream %s code 0x%x on login %lld refused: %d", rq.target.c_str(), unsigned(rq.streamCode),
             static_cast<long long>(loginHandle), rc);
        return rc;
    }
    s->start();
    // A log-out can run between the online() check and this line, after it has already collected
    // the streams to stop. addStream() then refuses, and the new stream has to be stopped here
    // because no handle to it will ever reach the client.
    if (!lib->addStream(h, s)) {
        logf(1, "stream %s on login %lld ended: logged out while it opened", rq.target.c_str(),
             static_cast<long long>(loginHandle));
        s->stop();
        return QX_ERR_INVALID_HANDLE;
    }
    return h;
}

int64_t QX_Loc_RealPlay(int64_t loginHandle, QX_RealDataCallBack callBack, const QX_StreamParam *param)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    auto login = loginHandle > 0 ? lib->login(loginHandle) : nullptr;
    if (!login)
        return QX_ERR_INVALID_HANDLE;
    const std::string target = "hrx://" + login->params().address;
    return QX_Loc_RealPlayEx(loginHandle, target.c_str(), nullptr, nullptr, callBack, param, "");
}

int32_t QX_Loc_StopRealPlay(int64_t streamHandle)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    // The stream leaves the library before it is stopped, so of two calls with the same handle
    // only one gets it.
    auto s = streamHandle > 0 ? lib->takeStream(streamHandle) : nullptr;
    if (!s)
        return QX_ERR_INVALID_HANDLE;
    // The close message is sent while the connection is still up, hence before stop(). A call made
    // on the stream's own thread, as from a callback running there, skips the message and goes
    // straight to stop().
    if (!s->onOwnThread()) {
        wire::StreamClose c;
        s->send(s->nextSeq(), c);
    }
    s->stop();
    return QX_OK;
}

int32_t QX_Loc_RequestKeyFrame(int64_t loginHandle, int32_t stream, int32_t channel, int32_t)
{
    return onLogin(loginHandle,
                   [&](LoginSession &s) { return s.request(Op::KeyFrame, stream, channel, 0, std::string(), false); });
}

// ------------------------------------------------------------ configuration

int32_t QX_Loc_GetDVRConfig(int64_t loginHandle, int32_t command, int32_t, const char *request, int32_t length,
                            int32_t *out, int32_t channel)
{
    // Cleared before any check, so the caller never reads a stale count after an error. The
    // request below does not wait for the answer, and the value stays 0 on success as well.
    if (out)
        *out = 0;
    // A positive length bounds the read, though a zero byte ends the text earlier. With a length
    // of 0 or less the text is read up to its terminator, or to kMaxText.
    const std::string t = (request && length > 0) ? text(request, size_t(length)) : text(request);
    return onLogin(loginHandle, [&](LoginSession &s) { return s.request(Op::GetConfig, command, channel, 0, t, false); });
}

int32_t QX_Loc_SetDVRConfig(int64_t loginHandle, int32_t command, int32_t, const char *document, int32_t length,
                            int32_t channel)
{
    // The sign is tested before the cast, since a negative length would wrap to a large size_t. A
    // document over the limit is refused rather than cut, as half a configuration must not reach
    // the device.
    if (!document || length < 0 || size_t(length) > wire::kMaxText)
        return QX_ERR_INVALID_ARG;
    // A length of 0 means an empty document here, unlike in QX_Loc_GetDVRConfig, where it means
    // reading up to the terminator.
    const std::string t = text(document, size_t(length));
    return onLogin(loginHandle, [&](LoginSession &s) { return s.request(Op::SetConfig, command, channel, 0, t, true); });
}

// command, channel and argument go into the request in that order, not in the order of the
// parameters. It does not wait for the device.
int32_t QX_Loc_DVRSystemControl(int64_t loginHandle, int32_t command, int32_t argument, const char *t,
                                int32_t channel)
{
    return onLogin(loginHandle, [&](LoginSession &s) {
        return s.request(Op::SystemControl, command, channel, argument, text(t), false);
    });
}

int32_t QX_Loc_DVRConfigEx(int64_t loginHandle, int32_t command, int32_t, const char *t, int32_t channel)
{
    // Decides whether the request waits: 1521 and 1523 do and return the device's result, while
    // 1522 is only sent.
    const bool set = isSetCommand(Op::ConfigEx, command);
    return onLogin(loginHandle,
                   [&](LoginSession &s) { return s.request(Op::ConfigEx, command, channel, 0, text(t), set); });
}

// There is no channel parameter, so -1 is passed in its place, as in the other requests that
// concern the whole device.
int32_t QX_Loc_HardwareConfig(int64_t loginHandle, int32_t command, int32_t, const char *t)
{
    const bool set = isSetCommand(Op::HardwareConfig, command);
    return onLogin(loginHandle,
                   [&](LoginSession &s) { return s.request(Op::HardwareConfig, command, -1, 0, text(t), set); });
}

// Waits for the device, so the return value is the outcome of the reboot request and not just of
// sending it.
int32_t QX_Loc_RebootDevice(int64_t loginHandle)
{
    return onLogin(loginHandle, [](LoginSession &s) { return s.request(Op::Reboot, 0, -1, 0, std::string(), true); });
}

int32_t QX_Loc_RestoreDefault(int64_t loginHandle)
{
    return onLogin(loginHandle,
                   [](LoginSession &s) { return s.request(Op::RestoreDefault, 0, -1, 0, std::string(), true); });
}

// ------------------------------------------------------------- PTZ and talk

int32_t QX_Loc_PTZControlEx(int64_t loginHandle, const char *t)
{
    // Only null is refused; an empty text is passed on to the device.
    if (!t)
        return QX_ERR_INVALID_ARG;
    return onLogin(loginHandle, [&](LoginSession &s) { return s.request(Op::PtzText, 0, -1, 0, text(t), false); });
}

int32_t QX_Loc_PTZControl(int64_t loginHandle, int32_t command, int32_t value)
{
    return onLogin(loginHandle,
                   [&](LoginSession &s) { return s.request(Op::PtzCommand, command, -1, value, std::string(), false); });
}

int32_t QX_Loc_PTZControlAux(int64_t loginHandle, int32_t command, int32_t value)
{
    return onLogin(loginHandle,
                   [&](LoginSession &s) { return s.request(Op::PtzAux, command, -1, value, std::string(), false); });
}

int32_t QX_Loc_StartSpeak(int64_t loginHandle, int32_t channel)
{
    return onLogin(loginHandle,
                   [&](LoginSession &s) { return s.request(Op::StartSpeak, 0, channel, 0, std::string(), false); });
}

int32_t QX_Loc_InputSpeakData(int64_t loginHandle, const QX_SpeakPacket *packet)
{
    // Checked before the handle is looked up, so a bad packet gives QX_ERR_INVALID_ARG whatever
    // the handle. The lambda below relies on it when it reads the packet and casts its length.
    if (!validPacket(packet))
        return QX_ERR_INVALID_ARG;
    return onLogin(loginHandle, [&](LoginSession &s) {
        return s.sendTalk(packet->sequence, packet->timeMs, packet->data, size_t(packet->length));
    });
}

int32_t QX_Loc_StopSpeak(int64_t loginHandle, int32_t channel)
{
    return onLogin(loginHandle,
                   [&](LoginSession &s) { return s.request(Op::StopSpeak, 0, channel, 0, std::string(), false); });
}

// --------------------------------------------------------------- LAN search

int32_t QX_StartSearchDevice(void)
{
    auto lib = Library::get();
    return lib ? lib->search().start(std::string(), true) : QX_ERR_NOT_INITIALIZED;
}

// A null local address is accepted and becomes the same empty text that QX_StartSearchDevice
// passes; the two calls then differ only in the flag given to start().
int32_t QX_StartSearchDeviceEx(const char *localAddress, const char *)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    if (tooLong(localAddress, 255))
        return QX_ERR_INVALID_ARG;
    return lib->search().start(text(localAddress), false);
}

int32_t QX_StopSearchDevice(void)
{
    auto lib = Library::get();
    return lib ? lib->search().stop() : QX_ERR_NOT_INITIALIZED;
}

// Gives 0 and not an error code when the library is not initialised, so a loop over the results
// simply does not run.
int32_t QX_GetSearchDeviceCount(void)
{
    auto lib = Library::get();
    return lib ? lib->search().count() : 0;
}

int32_t QX_GetSearchDeviceInfo(int32_t index, QX_LanSearchResult *result)
{
    auto lib = Library::get();
    return lib ? lib->search().info(index, result) : QX_ERR_NOT_INITIALIZED;
}

int32_t QX_ModifyDeviceNetParam(int32_t index, const QX_LanSearchResult *result, const uint8_t *modifyTag)
{
    auto lib = Library::get();
    return lib ? lib->search().modify(index, result, modifyTag) : QX_ERR_NOT_INITIALIZED;
}

int32_t QX_RestoreSearchDevice(int32_t index, const QX_LanSearchResult *result)
{
    auto lib = Library::get();
    return lib ? lib->search().restore(index, result) : QX_ERR_NOT_INITIALIZED;
}

// ----------------------------------------------------------------- platform

int32_t QX_Login(const char *user, const char *password, const char *host, int32_t port, const char *clientId,
                 const char *extra1, const char *extra2)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    // user, password and host must be present but may be empty; clientId and the two extras may
    // also be null and are then sent as empty text.
    if (!user || !password || !host || tooLong(user) || tooLong(password) || tooLong(host, 255) ||
        tooLong(clientId) || tooLong(extra1) || tooLong(extra2))
        return QX_ERR_INVALID_ARG;
    sockaddr_in addr{};
    const int rc = checkTarget(text(host), port, settings().allowLan, addr);
    if (rc != QX_OK) {
        logf(1, "platform log-in to %.64s:%d refused: %d", host, port, rc);
        // A bad address gets the platform's own code, which tells it apart from the
        // QX_ERR_INVALID_ARG returned above for bad arguments. Other refusals pass through
        // unchanged.
        return rc == QX_ERR_INVALID_ARG ? QX_PERR_INVALID_ADDR : rc;
    }
    // There is one platform session at a time, and the old one is logged out before the new one
    // tries. If the new log-in fails, the client is left without a session; a refused address
    // returns earlier and leaves the old one running.
    if (auto old = lib->takePlatform())
        old->logout();
    wire::PlatformLogin rq;
    rq.user = text(user);
    rq.password = text(password);
    rq.clientId = text(clientId);
    rq.extra1 = text(extra1);
    rq.extra2 = text(extra2);
    auto p = std::make_shared<PlatformSession>();
    const int result = p->login(addr, rq);
    logf(2, "platform log-in of %.64s at %s: %d", rq.user.c_str(), addressText(addr).c_str(), result);
    // The session is published only after a successful log-in, so onPlatform() does not find one
    // that is still logging in. A failed one is logged out here, as nothing else refers to it.
    if (result == QX_OK)
        lib->setPlatform(p);
    else
        p->logout();
    return result;
}

// Returns QX_OK even when there was no session to log out, so it can be called repeatedly.
int32_t QX_Logout(void)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    if (auto p = lib->takePlatform())
        p->logout();
    return QX_OK;
}

int32_t QX_RequestDeviceList(const char *filter)
{
    return onPlatform(
        [&](PlatformSession &p) { return p.request(PlatformOp::DeviceList, std::string(), 0, 0, 0, text(filter), false); });
}

// Each of the three buffers must hold 256 bytes, since that size is assumed and cannot be checked.
// The values are fetched into local strings first and copied out afterwards.
int32_t QX_GetAccountInfo(char *accountName, char *accountId, char *accountKey)
{
    return onPlatform([&](PlatformSession &p) {
        std::string n, i, k;
        p.accountInfo(n, i, k);
        wire::copyText(accountName, 256, n);
        wire::copyText(accountId, 256, i);
        wire::copyText(accountKey, 256, k);
        return QX_OK;
    });
}

int32_t QX_AddWatch(const char *devId, int32_t stream, int32_t extra, int32_t flag)
{
    if (!devId || !*devId || tooLong(devId))
        return QX_ERR_INVALID_ARG;
    return onPlatform([&](PlatformSession &p) {
        // The device is marked as watched before the request leaves, so the mark is already there
        // when the platform reacts. If the request fails the mark is taken back.
        p.watch(text(devId), true);
        const int rc = p.request(PlatformOp::AddWatch, text(devId), stream, extra, flag, std::string(), false);
        if (rc != QX_OK)
            p.watch(text(devId), false);
        return rc;
    });
}

// The mark goes first and stays off even if the request to the platform fails.
int32_t QX_DelWatch(const char *devId)
{
    if (!devId || !*devId || tooLong(devId))
        return QX_ERR_INVALID_ARG;
    return onPlatform([&](PlatformSession &p) {
        p.watch(text(devId), false);
        return p.request(PlatformOp::DelWatch, text(devId), 0, 0, 0, std::string(), false);
    });
}

int32_t QX_ChannelSystemControl(const char *devId, int32_t command, const char *t, int32_t channel)
{
    return platformRequest(PlatformOp::ChannelSystemControl, devId, command, channel, 0, t);
}

int32_t QX_DVRSystemControl(const char *devId, int32_t command, const char *t)
{
    return platformRequest(PlatformOp::DvrSystemControl, devId, command, -1, 0, t);
}

// The name is held to the short-text limit here, because platformRequest() checks only the length
// of the id and would cut an overlong text. This request waits for the result.
int32_t QX_ModifyDeviceName(const char *devId, const char *name, int32_t flag)
{
    if (!name || tooLong(name))
        return QX_ERR_INVALID_ARG;
    return platformRequest(PlatformOp::ModifyDeviceName, devId, flag, 0, 0, name, true);
}

int32_t QX_QueryComboInfo(const char *devSn, const char *kind, const char *)
{
    return platformRequest(PlatformOp::QueryComboInfo, devSn, 0, 0, 0, kind);
}

// Sends -1 where QX_PTZChannelControlEx sends its channel; the operation is the same.
int32_t QX_PTZControlEx(const char *devId, const char *t)
{
    if (!t)
        return QX_ERR_INVALID_ARG;
    return platformRequest(PlatformOp::PtzText, devId, 0, -1, 0, t);
}

int32_t QX_PTZChannelControlEx(const char *devId, const char *t, int32_t channel)
{
    if (!t)
        return QX_ERR_INVALID_ARG;
    return platformRequest(PlatformOp::PtzText, devId, 0, channel, 0, t);
}

int32_t QX_PTZControl(const char *devId, int32_t command, int32_t value)
{
    return platformRequest(PlatformOp::PtzCommand, devId, command, value, 0, nullptr);
}

int32_t QX_StartSpeak(const char *devId)
{
    return platformRequest(PlatformOp::StartSpeak, devId, 0, 0, 0, nullptr);
}

int32_t QX_InputSpeakData(const char *devId, const QX_SpeakPacket *packet)
{
    // Repeats the id check of platformRequest(), because talk data goes through sendTalk() and not
    // through that helper.
    if (!devId || !*devId || tooLong(devId) || !validPacket(packet))
        return QX_ERR_INVALID_ARG;
    return onPlatform([&](PlatformSession &p) {
        return p.sendTalk(text(devId), packet->sequence, packet->timeMs, packet->data, size_t(packet->length));
    });
}

int32_t QX_StopSpeak(const char *devId, int32_t channel)
{
    return platformRequest(PlatformOp::StopSpeak, devId, channel, 0, 0, nullptr);
}

}  // extern "C"
