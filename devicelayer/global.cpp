/*
 * Keeps the device registries in step with incoming device records, sets up the output folders,
 * and passes notices to the playback windows and task queues. addDevice turns a record into a
 * remote object and a separate local-playback copy; later records find their device through
 * registeredId. Channels belong to their parent device, and syncChannels mirrors them into the
 * channel maps and onto the local copy. Locks are held only around map access, because closing a
 * device comes back here through forgetChannels and takes the same mutex.
 */
#include "global.h"

#include "dravikimpl.h"

#include "devinfo.h"
#include "playeroptions.h"
#include "systemconfigstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>

#include <cstring>

#include <tessaro.h>

namespace {

// Reading stops at the terminator or at size, whichever comes first, so a completely filled field
// is not overrun. A separator is added only where none is there: "D:/rec" becomes "D:/rec/". An
// empty text would become "/", which is why makeFolders tests the first byte before calling.
QString folderWithSlash(const char *text, int size)
{
    const QString folder = QString::fromUtf8(text, int(qstrnlen(text, uint(size))));
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

QByteArray field(const char *text, size_t size)
{
    return QByteArray(text, int(qstrnlen(text, uint(size))));
}

// A LAN device learns its serial only when it answers the serial query after
// log-in; until then its address is its id, so that devices without a serial
// do not share one empty id.
QString playerDeviceId(const DRV_DEV_INFO &r)
{
    const QByteArray serial = field(r.serialId, sizeof r.serialId);
    return QString::fromUtf8(serial.isEmpty() ? field(r.devId, sizeof r.devId) : serial);
}

} // namespace

std::shared_ptr<Global> Global::instance()
{
    // The function-local static is built once even if several threads make the first call. The
    // private constructor rules out make_shared. A QCoreApplication must exist by then, since the
    // constructor asks it for the program's folder.
    static const std::shared_ptr<Global> one(new Global);
    return one;
}

Global::Global()
{
    appDir = QCoreApplication::applicationDirPath();
    // One database name for the whole program; the file keeps the owner-only
    // mode the database library gives it.
    databasePath = isSysConfigLoaded() ? SystemConfigStore::instance().databasePath()
                                       : appDir + QLatin1Char('/') + QLatin1String(TESSARO_DB_FILE_NAME);
    pictureDir = appDir + QStringLiteral("/picture");
    recordDir = appDir + QStringLiteral("/record");
    videoDir = appDir + QStringLiteral("/video");
    taskA = new DravikTask;
    taskB = new DravikTask;
    // A zeroed block holds empty folder texts, so makeFolders keeps the defaults above until a
    // path is configured.
    m_pathBlock = std::make_unique<PathConfig>();
    std::memset(m_pathBlock.get(), 0, sizeof(PathConfig));
}

Global::~Global()
{
    // The registries let go of their devices before the queues are deleted: a device freed here
    // waits for its playback thread, which may still post its end to taskB.
    QMutexLocker lock(&m_mapMutex);
    m_remoteDevices.clear();
    m_remoteChannels.clear();
    m_localDevices.clear();
    m_localChannels.clear();
    lock.unlock();
    delete taskA;
    delete taskB;
}

bool Global::init()
{
    taskA->start();
    taskB->start();
    // uninit drops the block, so a later init has to make a new one.
    if (!m_pathBlock) {
        m_pathBlock = std::make_unique<PathConfig>();
        std::memset(m_pathBlock.get(), 0, sizeof(PathConfig));
    }
    getSysConfig(CfgPath, m_pathBlock.get());
    // The program's database is the settings store's once it has a folder
    // (the layer's own open must never switch the program to another file).
    const QString storeDatabase = SystemConfigStore::instance().databasePath();
    if (!storeDatabase.isEmpty())
        databasePath = storeDatabase;
    return makeFolders();
}

bool Global::setPathConfig(const PathConfig &paths)
{
    if (!m_pathBlock)
        m_pathBlock = std::make_unique<PathConfig>();
    *m_pathBlock = paths;
    return makeFolders();
}

bool Global::makeFolders()
{
    if (!m_pathBlock)
        return false;
    const PathConfig &p = *m_pathBlock;
    // An empty configured folder leaves the current one in place, be it the default or the last
    // one configured; it does not bring the default back.
    if (p.pictureFolder[0])
        pictureDir = folderWithSlash(p.pictureFolder, sizeof p.pictureFolder);
    if (p.recordFolder[0])
        recordDir = folderWithSlash(p.recordFolder, sizeof p.recordFolder);
    if (p.videoFolder[0])
        videoDir = folderWithSlash(p.videoFolder, sizeof p.videoFolder);
    // mkpath also succeeds for a folder that already exists. The first failure ends the loop, and
    // the three members keep their new values even though a folder may be missing.
    for (const QString &dir : {pictureDir, recordDir, videoDir}) {
        if (!QDir().mkpath(dir))
            return false;
    }
    return true;
}

void Global::uninit()
{
    // The loops run over copies without the lock: closeAll calls forgetChannels, which locks
    // m_mapMutex, and locking a QMutex twice on one thread deadlocks. Channels are closed first
    // because closing a device detaches its channels.
    const QList<PlayerDevicePtr> channels = remoteChannels().values();
    for (const PlayerDevicePtr &c : channels)
        c->closeAll();
    const QList<PlayerDevicePtr> devs = devices().values();
    for (const PlayerDevicePtr &d : devs)
        d->closeAll();
    taskA->stop();
    taskB->stop();
    m_pathBlock.reset();
}

PlayerDevicePtr Global::findDevice(const QString &id) const
{
    // A device id wins over a channel id; the second lookup serves ids such as "SN1-CH-1". The
    // returned pointer shares ownership, so the device survives a removal that happens while an
    // SDK thread still uses it.
    QMutexLocker lock(&m_mapMutex);
    PlayerDevicePtr d = m_remoteDevices.value(id);
    return d ? d : m_remoteChannels.value(id);
}

PlayerDevicePtr Global::findLocalDevice(const QString &id) const
{
    QMutexLocker lock(&m_mapMutex);
    PlayerDevicePtr d = m_localDevices.value(id);
    return d ? d : m_localChannels.value(id);
}

QMap<QString, PlayerDevicePtr> Global::devices() const
{
    // Returned by value, so callers can loop over it and call windows or devices without the lock.
    // The map is a snapshot, but the devices in it are the shared objects.
    QMutexLocker lock(&m_mapMutex);
    return m_remoteDevices;
}

QMap<QString, PlayerDevicePtr> Global::localDevices() const
{
    QMutexLocker lock(&m_mapMutex);
    return m_localDevices;
}

QMap<QString, PlayerDevicePtr> Global::remoteChannels() const
{
    QMutexLocker lock(&m_mapMutex);
    return m_remoteChannels;
}

QMap<QString, PlayerDevicePtr> Global::localChannels() const
{
    QMutexLocker lock(&m_mapMutex);
    return m_localChannels;
}

void Global::fillFromRecord(PlayerDevice &d, const DRV_DEV_INFO &r)
{
    // Without a serial in the record this holds the address, while connInfo.serial below stays
    // empty, so the two are not interchangeable.
    d.serialId = playerDeviceId(r);
    d.name = QString::fromUtf8(field(r.name, sizeof r.name));
    d.userName = QString::fromUtf8(field(r.userName, sizeof r.userName));
    d.password = QString::fromUtf8(field(r.password, sizeof r.password));
    d.type = r.kind;
    d.groupName = QString::fromUtf8(field(r.groupName, sizeof r.groupName));
    d.online = r.online == 1 ? 1 : 0;
    d.feature = r.feature;
    d.devSubType = r.devSubType;
    d.comboQueryTime = r.comboQueryTime;
    d.connInfo.serial = field(r.serialId, sizeof r.serialId);
    d.connInfo.address = field(r.devId, sizeof r.devId);
    d.connInfo.user = field(r.userName, sizeof r.userName);
    d.connInfo.password = field(r.password, sizeof r.password);
    d.connInfo.devicePort = r.devicePort;
    d.connInfo.mediaPort = r.videoPort;
}

// Leaves out online, remind, the combo fields, channelIndex and the login handle; callers copy
// those they need. A new PlayerDevice field has to be handled either here or at each caller.
void Global::copyIdentity(PlayerDevice &to, const PlayerDevice &from)
{
    to.connInfo = from.connInfo;
    to.type = from.type;
    to.name = from.name;
    to.groupName = from.groupName;
    to.serialId = from.serialId;
    to.feature = from.feature;
    to.devSubType = from.devSubType;
}

QString Global::registeredId(const DRV_DEV_INFO &record) const
{
    // A device added before its serial was known stays under its address.
    const QString id = playerDeviceId(record);
    const QString address = QString::fromUtf8(field(record.devId, sizeof record.devId));
    // For serial S and address A the answer is S if S is registered, else A if a device is
    // registered under A and really has that address. For an unknown device it is S, and the
    // caller's lookup then finds nothing.
    if (id == address || devices().contains(id))
        return id;
    const PlayerDevicePtr byAddress = devices().value(address);
    if (byAddress && QString::fromUtf8(byAddress->connInfo.address) == address)
        return address;
    return id;
}

void Global::addDevice(const DRV_DEV_INFO *record)
{
    if (!record)
        return;
    // A device first seen without a serial is registered under its address A. When a record with
    // serial S and the same address follows, id is S and address is A, and the entries under A are
    // removed so that the device is not listed twice.
    const QString id = playerDeviceId(*record);
    const QString address = QString::fromUtf8(field(record->devId, sizeof record->devId));
    if (id != address) {
        // The serial has arrived: the entries kept under the address give way.
        const PlayerDevicePtr byAddress = devices().value(address);
        if (byAddress && QString::fromUtf8(byAddress->connInfo.address) == address) {
            byAddress->stopReplay();
            DravikImpl::instance()->unregisterLoginHandle(byAddress);
            removeRemoteDevice(byAddress);
        }
        const PlayerDevicePtr localByAddress = findLocalDevice(address);
        if (localByAddress && QString::fromUtf8(localByAddress->connInfo.address) == address)
            removeLocalDevice(localByAddress);
    }
    // With the old entry gone, addRemoteDevice below inserts the new object instead of merging it
    // into the old one. createChannels and registerLoginHandle rely on that, as they work on
    // remote itself.
    if (const PlayerDevicePtr old = devices().value(id)) {
        old->stopReplay();
        DravikImpl::instance()->unregisterLoginHandle(old);
        removeRemoteDevice(old);
    }
    auto remote = std::make_shared<PlayerDevice>();
    fillFromRecord(*remote, *record);
    remote->isBinder = record->isBinder;
    remote->remind = record->remind;
    remote->comboType = record->comboType;
    remote->loginHandle = record->loginHandle;
    addRemoteDevice(remote, true);
    // With loginType 1, createChannels is called for each record and itself turns away devices
    // that are neither NVR nor dual-channel. Otherwise only a dual-channel device whose record has
    // channel 0 gets its channels here.
    if (loginType == 1)
        createChannels(remote, record->channelCount);
    else if (isDualChannelPlayerDevice(remote) && record->channel == 0)
        createChannels(remote, record->channelCount);
    DravikImpl::instance()->registerLoginHandle(record->loginHandle, remote);

    // Unlike the remote object, an existing local copy is refilled in place, so pointers held to
    // it stay valid. Its playback is stopped before the fields change.
    PlayerDevicePtr local = findLocalDevice(id);
    const bool isNew = !local;
    if (isNew)
        local = std::make_shared<PlayerDevice>();
    local->stopLocalReplay();
    DravikImpl::instance()->unregisterLoginHandle(local);
    fillFromRecord(*local, *record);
    // The session belongs to the remote object; this flag makes closeAll skip the log-out for the
    // copy. localPlayback sends its stop and control calls to the file player instead of the
    // device.
    local->loginBorrowed = 1;
    local->localPlayback = 1;
    addLocalDevice(local, true);
}

void Global::addRemoteDevice(const PlayerDevicePtr &d, bool notify)
{
    if (!d)
        return;
    // Lookup and insert share one lock, so two calls with the same id cannot both insert.
    QMutexLocker lock(&m_mapMutex);
    const PlayerDevicePtr existing = m_remoteDevices.value(d->serialId);
    if (!existing)
        m_remoteDevices.insert(d->serialId, d);
    lock.unlock();
    if (existing) {
        // The window is told before copyIdentity runs, while existing still holds the old data, so
        // it can compare the two. The registered object stays the same one; d itself is not
        // stored.
        if (m_recordWnd)
            m_recordWnd->devDataChange(existing, d);
        copyIdentity(*existing, *d);
        existing->online = d->online.load();
        existing->remind = d->remind;
        existing->comboType = d->comboType;
        existing->comboQueryTime = d->comboQueryTime;
    } else if (notify && m_recordWnd) {
        m_recordWnd->devDataChange(d, PlayerDevicePtr());
    }
}

void Global::addLocalDevice(const PlayerDevicePtr &d, bool notify)
{
    if (!d)
        return;
    QMutexLocker lock(&m_mapMutex);
    const PlayerDevicePtr existing = m_localDevices.value(d->serialId);
    if (!existing)
        m_localDevices.insert(d->serialId, d);
    lock.unlock();
    if (existing) {
        // addDevice passes the registered object itself when the local copy already existed. There
        // is nothing to merge then, and no window is told.
        if (existing == d)
            return;
        if (m_localReplayWnd)
            m_localReplayWnd->devDataChange(existing, d);
        copyIdentity(*existing, *d);
    } else if (notify) {
        announceToWindows(d);
    }
}

void Global::removeDevice(const DRV_DEV_INFO *record)
{
    if (!record)
        return;
    // The id is worked out once, before either removal, because registeredId reads the remote map.
    // For a device kept under its address, asking again after the remote removal would give the
    // serial and miss the local copy.
    const QString id = registeredId(*record);
    removeRemoteDevice(findDevice(id));
    removeLocalDevice(findLocalDevice(id));
}

void Global::removeRemoteDevice(const PlayerDevicePtr &d)
{
    if (!d)
        return;
    // The device is closed and reported while it is still registered, so a window can look it up
    // during these calls. The lock comes last because closeAll takes it too.
    d->closeAll();
    notifyDeviceStatus(d);
    if (m_recordWnd)
        m_recordWnd->removeDevice(d);
    QMutexLocker lock(&m_mapMutex);
    // findDevice can also hand over a channel, so the id is taken out of both maps.
    m_remoteChannels.remove(d->serialId);
    m_remoteDevices.remove(d->serialId);
}

void Global::removeLocalDevice(const PlayerDevicePtr &d)
{
    if (!d)
        return;
    d->closeAll();
    notifyLocalDeviceStatus(d);
    if (m_localReplayWnd)
        m_localReplayWnd->removeDevice(d);
    QMutexLocker lock(&m_mapMutex);
    m_localChannels.remove(d->serialId);
    m_localDevices.remove(d->serialId);
}

void Global::forgetChannels(const QStringList &ids, bool local)
{
    QMutexLocker lock(&m_mapMutex);
    for (const QString &id : ids)
        (local ? m_localChannels : m_remoteChannels).remove(id);
}

void Global::updateDevice(const DRV_DEV_INFO *record)
{
    if (!record)
        return;
    const QString id = registeredId(*record);
    const PlayerDevicePtr d = devices().value(id);
    if (!d)
        return;
    // One lambda serves the remote object and the local copy, so a field added to it reaches both.
    // The fields set after apply(*d) go to the remote object alone.
    auto apply = [record](PlayerDevice &x) {
        x.connInfo.user = field(record->userName, sizeof record->userName);
        x.connInfo.password = field(record->password, sizeof record->password);
        x.userName = QString::fromUtf8(x.connInfo.user);
        x.password = QString::fromUtf8(x.connInfo.password);
        x.name = QString::fromUtf8(field(record->name, sizeof record->name));
        x.groupName = QString::fromUtf8(field(record->groupName, sizeof record->groupName));
        x.online = record->online == 1 ? 1 : 0;
        // Records count channels from 1 and indexes count from 0: channel 3 gives index 2, and
        // channel 0 gives -1.
        x.channelIndex = record->channel - 1;
        x.feature = record->feature;
        x.devSubType = record->devSubType;
    };
    apply(*d);
    d->sharePermissions = QString::fromUtf8(field(record->sharePermissions, sizeof record->sharePermissions));
    d->isBinder = record->isBinder;
    d->remind = record->remind;
    d->comboType = record->comboType;
    d->comboQueryTime = record->comboQueryTime;
    if (const PlayerDevicePtr l = findLocalDevice(id)) {
        apply(*l);
        announceToWindows(l);
    }
}

void Global::updateDeviceGroup(const DRV_DEV_INFO *record)
{
    if (!record)
        return;
    const QString id = registeredId(*record);
    const QString group = QString::fromUtf8(field(record->groupName, sizeof record->groupName));
    const PlayerDevicePtr d = devices().value(id);
    if (!d)
        return;
    // The channels and then the device leave the window while groupName still names the old group.
    // The status notice is sent only once the new group is set.
    auto move = [&group](const PlayerDevicePtr &x, PlaybackWindowLink *window) {
        if (window) {
            for (const auto &c : x->channels())
                window->removeDevice(c.second);
            window->removeDevice(x);
        }
        x->groupName = group;
    };
    move(d, m_recordWnd);
    notifyDeviceStatus(d);
    if (const PlayerDevicePtr l = findLocalDevice(id)) {
        move(l, m_localReplayWnd);
        notifyLocalDeviceStatus(l);
    }
}

void Global::updateChannel(const DRV_DEV_INFO *record, int n)
{
    if (!record)
        return;
    const PlayerDevicePtr d = devices().value(registeredId(*record));
    if (!isNvrPlayerDevice(d) && !isDualChannelPlayerDevice(d))
        return;
    // An existing channel is updated in place, so pointers to it stay valid. A new one needs its
    // serialId before addChannel, which uses it as the key; device "SN1" with n 1 gives
    // "SN1-CH-2".
    PlayerDevicePtr c = d->channel(n);
    const bool isNew = !c;
    if (isNew)
        c = std::make_shared<PlayerDevice>();
    c->connInfo = d->connInfo;
    c->type = d->type;
    c->name = d->name;
    c->groupName = d->groupName;
    c->serialId = PlayerDevice::channelKey(d->serialId, n);
    c->channelIndex = n;
    c->isBinder = d->isBinder;
    c->sharePermissions = QString::fromUtf8(field(record->sharePermissions, sizeof record->sharePermissions));
    c->feature = record->feature;
    c->devSubType = record->devSubType;
    c->remind = record->remind;
    c->comboType = record->comboType;
    c->comboQueryTime = record->comboQueryTime;
    // A permission update says nothing about whether the channel streams:
    // it keeps the state its device last reported.
    c->online = n >= 0 && n < int(sizeof d->channelStates) && d->channelStates[n] == '1' ? 1 : 0;
    if (isNew)
        d->addChannel(c);
    syncChannels(d);
}

void Global::syncChannels(const PlayerDevicePtr &d)
{
    if (!d)
        return;
    // This only adds: entries already in the maps are kept, and channels the device no longer has
    // are not taken out here. forgetChannels does that.
    const auto list = d->channels();
    {
        QMutexLocker lock(&m_mapMutex);
        for (const auto &entry : list) {
            if (!m_remoteChannels.contains(entry.first))
                m_remoteChannels.insert(entry.first, entry.second);
        }
    }
    if (m_recordWnd)
        m_recordWnd->devDataChange();
    notifyDeviceStatus(d);
    const PlayerDevicePtr l = localDevices().value(d->serialId);
    if (!l)
        return;
    for (const auto &entry : list) {
        const PlayerDevicePtr &c = entry.second;
        // The local device gets channel objects of its own under the same ids, since copyIdentity
        // takes over serialId before addChannel uses it as the key.
        PlayerDevicePtr lc = l->channel(c->channelIndex);
        const bool isNew = !lc;
        if (isNew)
            lc = std::make_shared<PlayerDevice>();
        copyIdentity(*lc, *c);
        lc->channelIndex = c->channelIndex;
        lc->online = c->online.load();
        lc->remind = c->remind;
        lc->comboType = c->comboType;
        lc->comboQueryTime = c->comboQueryTime;
        lc->localPlayback = 1;
        lc->loginBorrowed = 1;
        if (isNew)
            l->addChannel(lc);
    }
    {
        QMutexLocker lock(&m_mapMutex);
        for (const auto &entry : l->channels()) {
            if (!m_localChannels.contains(entry.first))
                m_localChannels.insert(entry.first, entry.second);
        }
    }
    if (m_localReplayWnd) {
        m_localReplayWnd->devDataChange();
        m_localReplayWnd->devStatusChange();
    }
}

int Global::createChannels(const PlayerDevicePtr &p, int count)
{
    if (!isNvrPlayerDevice(p) && !isDualChannelPlayerDevice(p))
        return 0;
    for (int j = 0; j < count; ++j) {
        PlayerDevicePtr c = p->channel(j);
        const bool isNew = !c;
        if (isNew)
            c = std::make_shared<PlayerDevice>();
        c->connInfo = p->connInfo;
        // Has to follow the connInfo copy, which would otherwise overwrite these marks with the
        // parent's.
        std::fill(std::begin(c->connInfo.channelMark), std::end(c->connInfo.channelMark), uint8_t(1));
        c->type = p->type;
        c->name = p->name;
        c->groupName = p->groupName;
        c->serialId = PlayerDevice::channelKey(p->serialId, j);
        c->channelIndex = j;
        c->isBinder = p->isBinder;
        c->feature = p->feature;
        c->devSubType = p->devSubType;
        // Channels that already existed are set offline as well, until updateChannel or
        // updateChannelStates applies a reported state.
        c->online = 0;
        if (isNew)
            p->addChannel(c);
    }
    syncChannels(p);
    return 0;
}

void Global::addTreeGroup(const QString &name)
{
    if (m_recordWnd)
        m_recordWnd->addGroup(name);
    if (m_localReplayWnd)
        m_localReplayWnd->addGroup(name);
}

void Global::delTreeGroup(const QString &name)
{
    if (m_recordWnd)
        m_recordWnd->delGroup(name);
    if (m_localReplayWnd)
        m_localReplayWnd->delGroup(name);
}

// Both playback windows learn of a device (a new one, or one whose data changed).
void Global::announceToWindows(const PlayerDevicePtr &d) const
{
    if (m_localReplayWnd)
        m_localReplayWnd->devDataChange(d, PlayerDevicePtr());
    if (m_recordWnd)
        m_recordWnd->devDataChange(d, PlayerDevicePtr());
}

void Global::notifyDeviceStatus(const PlayerDevicePtr &d)
{
    if (d && m_recordWnd)
        m_recordWnd->devStatusChange(d);
}

void Global::notifyLocalDeviceStatus(const PlayerDevicePtr &d)
{
    if (d && m_localReplayWnd)
        m_localReplayWnd->devStatusChange(d);
}

void Global::setRecordWnd(PlaybackWindowLink *window)
{
    // The window is not owned. It has to be replaced or cleared with nullptr before it is
    // destroyed, or later notices reach a dead object; passing nullptr also detaches taskA's
    // receiver.
    m_recordWnd = window;
    taskA->setReceiver(window ? window->eventReceiver() : nullptr);
}

void Global::setLocalReplayWnd(PlaybackWindowLink *window)
{
    m_localReplayWnd = window;
    taskB->setReceiver(window ? window->eventReceiver() : nullptr);
}

void Global::postAuxResponse(int64_t handle, int code, const char *text)
{
    taskA->postAuxResponse(handle, code, text);
}

void Global::postDeviceEvent(int64_t handle, int code, const char *text)
{
    taskA->postDeviceEvent(handle, code, text);
}

void Global::postSdkMessage(int type, const char *payload, int length)
{
    // A negative length becomes 0 before the cast; -1 would otherwise turn into 4294967295.
    taskA->postSdkMessage(uint32_t(type), payload, uint32_t(std::max(length, 0)));
}

void Global::postCommand(int command, const char *devId, int64_t value1, int64_t value2)
{
    taskA->postCommand(command, devId, value1, value2, nullptr);
}

void Global::postLocalCommand(int command, const char *devId, int64_t value1, int64_t value2, const char *text)
{
    // Queue B delivers to the local playback window's receiver. PlayerDevice::postLocalEnd sends
    // its file number through value2.
    taskB->postCommand(command, devId, value1, value2, text);
}

void Global::resetForTest()
{
    {
        // The maps are emptied without closeAll, so no window is told; a device held nowhere else
        // stops its thread in its destructor.
        QMutexLocker lock(&m_mapMutex);
        m_remoteDevices.clear();
        m_remoteChannels.clear();
        m_localDevices.clear();
        m_localChannels.clear();
    }
    setRecordWnd(nullptr);
    setLocalReplayWnd(nullptr);
    taskA->start();
    taskB->start();
}
