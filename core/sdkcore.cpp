#include "sdkcore.h"

#include "deviceregistry.h"
#include "logger.h"
#include "pavolenevent.h"
#include "playeroptions.h"
#include "sdkcore_p.h"
#include "streamopener.h"
#include "systemconfigstore.h"

#include <QCoreApplication>
#include <QList>
#include <QtGlobal>

#include <cstring>
#include <memory>

SdkCore *g_sdkCore = nullptr;

namespace {

using namespace sdkcore_detail;

std::atomic<SdkCore *> s_activeCore{nullptr};

QMutex s_receiverMutex;
QObject *s_receiver = nullptr; // guarded by s_receiverMutex

QMutex s_hookMutex;
PlayerLayerHooks s_hooks; // guarded by s_hookMutex

PlayerLayerHooks hooks()
{
    QMutexLocker lock(&s_hookMutex);
    return s_hooks;
}

// Registries of finished sessions: their records may still be named by a
// late queued event or a pane, so they are kept until the process ends.
struct RegistryKeeper
{
    ~RegistryKeeper()
    {
        QMutexLocker lock(&mutex);
        qDeleteAll(registries);
        registries.clear();
    }
    QMutex mutex;
    QList<DeviceRegistry *> registries;
};

RegistryKeeper &registryKeeper()
{
    static RegistryKeeper keeper;
    return keeper;
}

// Posts a message to the receiver, or frees it when there is none.
template <typename T>
void postMessage(int type, std::unique_ptr<T> message)
{
    QMutexLocker lock(&s_receiverMutex);
    if (!s_receiver || !QCoreApplication::instance())
        return; // the message is freed here
    QCoreApplication::postEvent(s_receiver, PavolenEvent::withPayload(type, message.release()),
                                Qt::NormalEventPriority);
}

bool goesToPlayerLayer(uint32_t type)
{
    switch (type) {
    case 3500:
    case 8217:
    case 8218:
    case 8227:
    case 8229:
    case 8235:
    case 8236:
    case 8237:
    case 8249:
        return true;
    default:
        return false;
    }
}

// The device library's warnings and errors (a record file that cannot be
// written, a refused stream) go to the client's log.
void libraryLog(int32_t level, const char *text)
{
    if (text)
        writeLog(level, "device library: %s", text);
}

// A platform payload larger than this is refused (no real message is near).
constexpr uint32_t kMaxPlatformPayload = 64u * 1024u * 1024u;

// How often the streams that are watched but have no stream are opened again.
constexpr int kReopenIntervalMs = 3000;

} // namespace

PlayerLayerHooks currentPlayerLayerHooks()
{
    return hooks();
}

SdkCore *sdkcore_detail::activeCore()
{
    return s_activeCore.load(std::memory_order_acquire);
}

namespace {

// The log-in type the player options and the settings follow: the running
// core's.
int activeLoginType()
{
    const SdkCore *core = sdkcore_detail::activeCore();
    return core ? core->loginType() : 0;
}

} // namespace

// ---- AudioPlayerHolder ----

AudioPlayerHolder::AudioPlayerHolder()
{
    if (auto make = sdkServiceFactories().audio) {
        player = make();
        if (player)
            player->setPlayIdentity(1);
    }
}

AudioPlayerHolder::~AudioPlayerHolder()
{
    // The player is freed with its holder: nothing else refers to it once
    // the player library has been cleaned up.
    delete player;
}

// ---- SdkCore ----

SdkCore::SdkCore(QObject *owner)
    : m_owner(owner)
{
    m_audio = new AudioPlayerHolder;
    m_registry = new DeviceRegistry;
    if (auto make = sdkServiceFactories().ptz)
        m_ptz = make();
    if (auto make = sdkServiceFactories().recorder)
        m_recorder = make();
}

SdkCore::~SdkCore()
{
    if (m_initialised)
        uninit();
    // Between uninit() and here the holder, registry and PTZ object are gone
    // already; a core that was never started still owns them.
    releaseSessionObjects();
    delete m_recorder;
    m_recorder = nullptr;
}

int SdkCore::init(int loginType)
{
    setLogLevel(8);
    m_loginType = loginType;
    m_initialised = true;
    s_activeCore.store(this, std::memory_order_release);
    setPlayerOptionsLoginType(&activeLoginType);
    // The settings keep the stored play mode while a platform log-in, which
    // always plays with mode 0, saves the basic settings.
    SystemConfigStore::instance().setLoginTypeProvider(&activeLoginType);

    QX_Cleanup();
    QX_Init();
    // Devices beyond this machine are reached only when the operator allows it.
    QX_SetAllowLanDevices(SystemConfigStore::instance().allowLanDevices() ? 1 : 0);
    if (!m_opener)
        m_opener = new StreamOpener([this] { reopenLostStreams(); }, kReopenIntervalMs);
    if (loginType == 0) {
        QX_SetWorkMode(6);
        QX_Loc_SetStatusCallBack(&SdkCore::onDeviceEvent, m_owner);
        QX_Loc_SetMessageCallBack(&SdkCore::onDeviceResponse, m_owner);
        QX_Loc_SetOption(0);
    } else if (loginType == 1) {
        const int testMode = SystemConfigStore::instance().testMode();
        QX_SetWorkMode(testMode != 0 ? 99 : 0);
        QX_SetMessageCallBack(&SdkCore::onPlatformMessage);
        QX_SetRealDataCallBack(&SdkCore::platformRealDataCallBack);
        QX_SetOption(0);
    }
    QX_SetLogCallBack(&libraryLog, 1);
    LM_SetLogCallBack(&SdkCore::onSdkLog, nullptr);
    return LM_Init();
}

void SdkCore::releaseSessionObjects()
{
    delete m_audio;
    m_audio = nullptr;
    if (m_registry) {
        RegistryKeeper &keeper = registryKeeper();
        QMutexLocker lock(&keeper.mutex);
        keeper.registries.append(m_registry);
        m_registry = nullptr;
    }
    delete m_ptz;
    m_ptz = nullptr;
}

void SdkCore::uninit()
{
    // Callbacks still in flight find no core from here on; the clean-up
    // calls below join the libraries' threads, so none runs afterwards and
    // only then is anything they could reach freed.
    SdkCore *expected = this;
    s_activeCore.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
    QX_Loc_SetStatusCallBack(nullptr, m_owner);
    QX_Loc_SetMessageCallBack(nullptr, m_owner);
    QX_SetMessageCallBack(nullptr);
    QX_SetRealDataCallBack(nullptr);
    // Opens in flight end before the library goes.
    if (m_opener)
        m_opener->waitForDone();
    QX_Cleanup();
    LM_Cleanup();
    delete m_opener;
    m_opener = nullptr;
    m_initialised = false;

    releaseSessionObjects();
    // The recording engine stays until the core itself is deleted.
}

void SdkCore::setEventReceiver(QObject *receiver)
{
    QMutexLocker lock(&s_receiverMutex);
    s_receiver = receiver;
}

QObject *SdkCore::eventReceiver()
{
    QMutexLocker lock(&s_receiverMutex);
    return s_receiver;
}

void SdkCore::setPlayerLayerHooks(const PlayerLayerHooks &h)
{
    QMutexLocker lock(&s_hookMutex);
    s_hooks = h;
}

// ---- Callbacks ----

int SdkCore::onDeviceEvent(int64_t handle, int32_t type, const char *data, void *user)
{
    SdkCore *core = activeCore();
    if (!core)
        return 0;
    {
        // Nothing of another device's log-in reaches the record it answered for.
        QMutexLocker lock(&core->m_contextMutex);
        if (core->m_otherDeviceLogins.contains(handle))
            return 0;
    }
    // A stream that ends names its own handle; a log-in that comes back
    // brings its lost streams back.
    if (type == QX_EV_DISCONNECTED || type == QX_EV_PROTOCOL_ERROR)
        core->streamLost(handle);
    if (type == QX_EV_LOGGED_IN && core->answersForAnotherDevice(handle, data)) {
        {
            QMutexLocker lock(&core->m_contextMutex);
            core->m_otherDeviceLogins.insert(handle);
        }
        auto message = std::make_unique<DeviceEventMsg>();
        message->handle = handle;
        message->type = kEventOtherDeviceAnswers;
        message->user = user;
        message->hasData = true;
        message->data = QByteArray(data, int(strnlen(data, sizeof DRV_DEV_INFO::serialId)));
        postMessage(PE_DeviceEvent, std::move(message));
        return 0;
    }
    if (type == QX_EV_LOGGED_IN && core->m_opener)
        core->m_opener->soon();
    if (auto hook = hooks().deviceEvent)
        hook(handle, type, data, user);
    auto message = std::make_unique<DeviceEventMsg>();
    message->handle = handle;
    message->type = type;
    message->user = user;
    if (data) {
        message->hasData = true;
        if (type == QX_EV_NOTICE_BLOCK || type == QX_EV_NOTICE_BLOCK2)
            message->data = QByteArray(data, QX_NOTICE_BLOCK_SIZE);
        else
            message->data = QByteArray(data);
    }
    postMessage(PE_DeviceEvent, std::move(message));
    return 0;
}

bool SdkCore::answersForAnotherDevice(int64_t handle, const char *serial) const
{
    if (!serial || !m_registry)
        return false;
    DRV_DEV_INFO *record = nullptr;
    if (m_registry->findByHandle(handle, &record) != 0 || !record)
        return false;
    const QByteArray reported(serial, int(strnlen(serial, sizeof record->serialId)));
    return m_registry->otherHolderOfSerial(reported, record) != nullptr;
}

int SdkCore::onDeviceResponse(int64_t handle, int32_t code, const char *text, void *user)
{
    if (!activeCore())
        return 0;
    if (auto hook = hooks().deviceResponse)
        hook(handle, code, text, user);
    writeLog(3, "nType = %d", code);
    auto message = std::make_unique<DeviceResponseMsg>();
    message->handle = handle;
    message->code = code;
    message->text = text ? QByteArray(text) : QByteArray("");
    message->user = user;
    postMessage(PE_DeviceResponse, std::move(message));
    return 0;
}

int SdkCore::onPlatformMessage(uint32_t type, const char *payload, uint32_t length)
{
    if (!activeCore())
        return 0;
    if (length > kMaxPlatformPayload) {
        writeLog(0, "onPlatformMessage, type=%u: payload of %u bytes refused", type, length);
        return 0;
    }
    if (!payload)
        length = 0;
    if (goesToPlayerLayer(type)) {
        if (auto hook = hooks().platformMessage)
            hook(type, payload, length);
    }
    auto message = std::make_unique<PlatformMsg>();
    message->type = int32_t(type);
    message->data = length > 0 ? QByteArray(payload, int(length)) : QByteArray("");
    if (type == QX_PMSG_STREAM_ANSWER)
        openPlatformDecoder(payload, length);
    postMessage(PE_PlatformMessage, std::move(message));
    return 0;
}

int SdkCore::onPlayerEvent(int port, int type, long long value, int value2, void *user)
{
    auto *record = static_cast<DRV_DEV_INFO *>(user);
    if (!record || port < 1 || !activeCore())
        return -1;
    bool used = false;
    for (const DevStreamSlot &slot : record->streams)
        used = used || slot.playPort == port;
    if (!used)
        return -1;
    auto message = std::make_unique<PlayerEventMsg>();
    message->port = port;
    message->type = type;
    message->value = value;
    message->value2 = value2;
    message->device = record;
    postMessage(PE_PlayerEvent, std::move(message));
    return 0;
}

void SdkCore::onSdkLog(int level, const char *text)
{
    if (!text)
        return;
    writeLog(level, "%s", text);
    switch (level) {
    case 0:
        qCritical("%s", text);
        break;
    case 1:
        qWarning("%s", text);
        break;
    case 2:
        qInfo("%s", text);
        break;
    default:
        qDebug("%s", text);
        break;
    }
}
