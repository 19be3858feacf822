/*
 * Runs the log-ins and live streams of player devices through the SDK and remembers which device
 * each handle belongs to, so that code given only a handle can find its device. login or
 * registerLoginHandle enters a device in loginMap, and startRealPlay uses that log-in and enters
 * the stream in playMap; logout, unregisterLoginHandle and stopRealPlay take the entries out
 * again. One mutex guards these maps and portMap, and the SDK calls are made without holding it.
 * SDK events reach Global through the hooks installed at the end, until uninit raises the stop
 * flag.
 */
#include "dravikimpl.h"

#include "global.h"

#include "logger.h"
#include "sdkcore.h"

#include <QMutexLocker>

#include <cstring>

#include <tessaro.h>

// Atomic because an SDK callback may read it while another thread runs init or uninit.
std::atomic<bool> DravikImpl::s_stop{false};

std::shared_ptr<DravikImpl> DravikImpl::instance()
{
    // A function-local static is created once even when two threads ask first.
    static const std::shared_ptr<DravikImpl> one = std::make_shared<DravikImpl>();
    return one;
}

int DravikImpl::init()
{
    s_stop = false;
    const QByteArray path = Global::instance()->databasePath.toUtf8();
    // The caller sees -1 for whatever the database reports; the actual code is only in the log.
    // The replay callback and the command below are skipped in that case.
    const int ret = cms_db_init(path.constData(), 0);
    if (ret != 0) {
        writeLog(0, "player layer: cms_db_init return error code=%d", ret);
        return -1;
    }
    QX_Loc_SetReplayDataCallBack(&DravikImpl::ReplayData_CB_Entry, this);
    Global::instance()->postCommand(1, nullptr, 0, 0);
    return 0;
}

int DravikImpl::uninit()
{
    // Raised before the callback is withdrawn, so events arriving in between are already dropped.
    // Log-ins, streams and the maps are left as they are.
    s_stop = true;
    QX_Loc_SetReplayDataCallBack(nullptr, this);
    return 0;
}

// Returns -1 when the device is refused before the SDK is asked, and 0 when the SDK gives no
// handle; neither changes the device or loginMap.
int64_t DravikImpl::login(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    // Stays -1 except for a type 0 device that is a channel of a dual-channel one, which passes
    // its own index.
    int channel = -1;
    if (device->type == 0) {
        if (device->isDualChannelChannel())
            channel = device->channelIndex;
    } else if (device->type == 1) {
        if (device->connInfo.address.isEmpty())
            return -1;
    } else {
        return -1;
    }
    // The credentials go whole, not cut to a fixed field.
    const PlayerConnInfo &c = device->connInfo;
    const int64_t handle = QX_Loc_Login(c.address.constData(), c.devicePort, c.user.constData(),
                                        c.password.constData(), 0, "", channel);
    if (handle == 0)
        return 0;
    device->loginHandle = handle;
    QMutexLocker lock(&m_mutex);
    // The map holds a shared pointer, so a logged-in device stays alive until its entry is erased,
    // even if nobody else keeps it.
    loginMap[handle] = device;
    return handle;
}

int DravikImpl::logout(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    // Stays -1 for types without an SDK log-out. The entry and the handle are cleared in any case,
    // also when the SDK call fails.
    int ret = -1;
    if (device->type == 0 || device->type == 1)
        ret = QX_Loc_Logout(device->loginHandle);
    {
        QMutexLocker lock(&m_mutex);
        // The handle is the map key, so the entry has to go before the handle is zeroed below.
        loginMap.erase(device->loginHandle);
    }
    device->loginHandle = 0;
    return ret;
}

void DravikImpl::registerLoginHandle(int64_t handle, const PlayerDevicePtr &device)
{
    if (!device)
        return;
    device->loginHandle = handle;
    // Marks a handle obtained elsewhere. unregisterLoginHandle is the counterpart: it forgets the
    // handle without logging out, so the log-in stays usable for its owner.
    device->loginBorrowed = 1;
    QMutexLocker lock(&m_mutex);
    loginMap[handle] = device;
}

void DravikImpl::unregisterLoginHandle(const PlayerDevicePtr &device)
{
    if (!device)
        return;
    {
        QMutexLocker lock(&m_mutex);
        // Only the device's own entry: another object may hold the key now.
        auto it = loginMap.find(device->loginHandle);
        // If A and then B registered handle 7, the entry points to B; unregistering A must leave
        // it there.
        if (it != loginMap.end() && it->second == device)
            loginMap.erase(it);
    }
    device->loginHandle = 0;
    device->loginBorrowed = 0;
}

PlayerDevicePtr DravikImpl::deviceByLoginHandle(int64_t handle) const
{
    QMutexLocker lock(&m_mutex);
    auto it = loginMap.find(handle);
    // The shared pointer is copied under the lock, so the caller's device stays valid even if the
    // entry is erased right afterwards.
    return it == loginMap.end() ? PlayerDevicePtr() : it->second;
}

PlayerDevicePtr DravikImpl::deviceByPort(int64_t port) const
{
    QMutexLocker lock(&m_mutex);
    auto it = portMap.find(port);
    return it == portMap.end() ? PlayerDevicePtr() : it->second;
}

// `present` tells an unknown handle from one mapped to a null device, as both return null. It is
// written on each call and must not be null.
PlayerDevicePtr DravikImpl::deviceByPlayHandle(int64_t handle, bool *present) const
{
    QMutexLocker lock(&m_mutex);
    auto it = playMap.find(handle);
    *present = it != playMap.end();
    return *present ? it->second : PlayerDevicePtr();
}

size_t DravikImpl::portCount() const
{
    QMutexLocker lock(&m_mutex);
    return portMap.size();
}

size_t DravikImpl::playCount() const
{
    QMutexLocker lock(&m_mutex);
    return playMap.size();
}

void DravikImpl::mapPlay(int64_t handle, const PlayerDevicePtr &device)
{
    QMutexLocker lock(&m_mutex);
    playMap[handle] = device;
}

void DravikImpl::unmapPlay(int64_t handle)
{
    QMutexLocker lock(&m_mutex);
    playMap.erase(handle);
}

void DravikImpl::closePort(const PlayerDevicePtr &device, std::atomic<int64_t> &portField)
{
    // Takes the port and leaves -1 in one step, so of two threads closing the same field only one
    // stops and frees the port; the other returns below.
    const int64_t port = portField.exchange(-1);
    if (port < 0)
        return;
    // LM_Stop joins the decode thread: no decode callback runs afterwards.
    LM_Stop(int(port));
    // The port is freed only after its decoding has stopped. The mutex is taken later still: held
    // during LM_Stop, it would hang the join if a decode callback were waiting for it.
    LM_FreePort(int(port));
    QMutexLocker lock(&m_mutex);
    portMap.erase(port);
    Q_UNUSED(device)
}

int64_t DravikImpl::startRealPlay(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    int64_t handle = 0;
    QX_StreamParam param{};
    param.mediaPort = device->connInfo.mediaPort;
    param.one = 1;
    param.user = this;
    param.channel = -1;
    if (device->type == 0) {
        // Reset before the SDK call, since data may arrive before that call returns and a later
        // reset would undo what the callback set.
        device->uiSynced = 0;
        param.streamCode = device->streamIndex;
        handle = QX_Loc_RealPlay(device->loginHandle, &DravikImpl::RealData_CB_Entry, &param);
    } else if (device->type == 1) {
        device->uiSynced = 0;
        // The channel index shares the stream code with a fixed bit: channel 3 gives 0x20003.
        param.streamCode = device->channelIndex | 0x20000;
        // A named local, because constData points into it and must stay valid through the call
        // below.
        const QByteArray target = "hrx://" + device->connInfo.address;
        handle = QX_Loc_RealPlayEx(device->loginHandle, target.constData(), device->connInfo.user.constData(),
                                   device->connInfo.password.constData(), &DravikImpl::RealData_CB_Entry,
                                   &param, "");
    } else if (device->type == 2) {
        // Type 2 is watched by its serial id and needs no log-in handle; the result of QX_AddWatch
        // goes back unchanged.
        return QX_AddWatch(device->serialId.toUtf8().constData(), device->streamIndex, device->watchExtra, 1);
    } else {
        return -1;
    }
    if (handle == 0)
        return 0;
    device->livePlaying = 1;
    device->playHandle = handle;
    mapPlay(handle, device);
    return handle;
}

int DravikImpl::stopRealPlay(const PlayerDevicePtr &device)
{
    if (!device)
        return -1;
    const int64_t handle = device->playHandle;
    // -1 marks a device that is not playing, so stopping twice returns 0 without another SDK call.
    if (handle < 0)
        return 0;
    int ret;
    if (device->type == 0 || device->type == 1)
        ret = QX_Loc_StopRealPlay(handle);
    else if (device->type == 2)
        ret = QX_DelWatch(device->serialId.toUtf8().constData());
    else
        return -1;
    // The state is cleared only after the stream really stopped. On failure the handle and its
    // playMap entry remain, so the stop can be tried again.
    if (ret == 0) {
        unmapPlay(handle);
        closePort(device, device->livePort);
        device->stopAudio();
        device->livePlaying = 0;
        device->frameShown = 0;
        device->uiSynced = 0;
        device->playHandle = -1;
    }
    return ret;
}

int DravikImpl::yuvToRgb(int width, int height, const void *frame, void *rgb)
{
    return LM_ConvertToRGB(width, height, frame, rgb);
}

int DravikImpl::yuvToRgbStrided(int width, int height, int lineSizes[4], const void *planes, void *rgb, int bits)
{
    if (lineSizes[0] > width) {
        lineSizes[0] = width;
        lineSizes[1] = width / 2;
        lineSizes[2] = width / 2;
        lineSizes[3] = 0;
    }
    return LM_ConvertPlanesToRGB(width, height, lineSizes, planes, rgb, bits);
}

int DravikImpl::forwardDeviceResponse(int64_t handle, int code, const char *text, void *)
{
    // After uninit the answer is dropped, yet the SDK still gets 0, as it does for a forwarded
    // one.
    if (!s_stop)
        Global::instance()->postAuxResponse(handle, code, text);
    return 0;
}

int DravikImpl::forwardDeviceEvent(int64_t handle, int type, const char *payload, void *)
{
    if (!s_stop)
        Global::instance()->postDeviceEvent(handle, type, payload);
    return 0;
}

namespace {

// The hooks are plain function pointers and carry no object, so these functions fetch the shared
// instance themselves, creating it if an event comes first.
int hookDeviceEvent(int64_t handle, int32_t type, const char *data, void *user)
{
    return DravikImpl::instance()->forwardDeviceEvent(handle, type, data, user);
}

int hookDeviceResponse(int64_t handle, int32_t code, const char *text, void *user)
{
    return DravikImpl::instance()->forwardDeviceResponse(handle, code, text, user);
}

bool hookAbilityMissing(const char *devId)
{
    const PlayerDevicePtr device = Global::instance()->findDevice(QString::fromUtf8(devId ? devId : ""));
    // True only for a known device whose ability text is empty; an unknown or null id gives false
    // unless findDevice returns a device for it.
    return device && device->abilityText().isEmpty();
}

} // namespace

void installPlayerLayerHooks()
{
    PlayerLayerHooks hooks;
    hooks.deviceEvent = &hookDeviceEvent;
    hooks.deviceResponse = &hookDeviceResponse;
    hooks.platformMessage = &DravikImpl::Message_CB_Entry;
    hooks.abilityMissing = &hookAbilityMissing;
    // The table is filled completely before it is handed over, so the SDK core never receives a
    // partly set one.
    SdkCore::setPlayerLayerHooks(hooks);
}
