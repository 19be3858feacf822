// The device list of the main window: devices added, deleted and edited by
// the pages, the log-in pass after a local log-in, and the device events of
// the SDK (online, offline, refused, channel counts and states) with the
// follow-up commands sent when a device logs in.
//
// Records stay allocated for the whole run: removing one from the registry
// only forgets its key, so a pane, recorder or late SDK callback that still
// holds the pointer never touches freed memory.
#include "mainwindow.h"

#include "dravikimpl.h"
#include "global.h"

#include "cdevicemanagement.h"
#include "devicemanagewidget.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "lanloginqueue.h"
#include "logger.h"
#include "pavolenevent.h"
#include "recordschedule.h"
#include "sdkcore.h"

#include <dravik.h>

#include <QTimer>

#include <cstring>
#include <memory>

namespace {

// A non-null result also means g_sdkCore is set, so the entry points below test only this before
// they call login or logout on the core.
DeviceRegistry *registryOfCore()
{
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

// True only for the device's own record (channel 0). A channel record gives false, so the loops
// over 1 to channelCount never start from a lens or an NVR channel.
bool isMultiChannelDevice(const DRV_DEV_INFO *record)
{
    return record && record->channel == 0 && (isNvrDevice(record) || isDualChannelCamera(record));
}

// The struct starts as zeros, so a setting that getSysConfig does not fill in reads as 0.
TimeSyncConfig timeSyncSettings()
{
    TimeSyncConfig sync{};
    getSysConfig(CfgTimeSync, &sync);
    return sync;
}

// One character per channel, '0' to '2', with zero bytes behind the text. A text as long as the
// field leaves no terminating zero, so readers must bound the length themselves, as the strnlen
// for event 51 does.
void setChannelOnlineText(DRV_DEV_INFO *record, const char *states)
{
    std::memset(record->channelOnline, 0, sizeof record->channelOnline);
    std::memcpy(record->channelOnline, states, strnlen(states, sizeof record->channelOnline));
}

// The remote player device of a record: under its serial, or under its
// address while the layer holds it there.
PlayerDevicePtr playerDeviceOf(const DRV_DEV_INFO *record)
{
    PlayerDevicePtr player = Global::instance()->findDevice(QString::fromUtf8(fieldText(record->serialId)));
    return player ? player : Global::instance()->findDevice(deviceKey(record));
}

// Read when a retry timer is set, so a new value applies from the next refusal on and leaves a
// pending retry as it is.
int s_otherDeviceRetryMs = MainWindow::kOtherDeviceRetryMs;

void stopRecording(DRV_DEV_INFO *record)
{
    if (g_sdkCore && g_sdkCore->recorder())
        g_sdkCore->recorder()->stopDeviceRecord(record);
}

// A deleted device leaves every record schedule.
void leaveSchedules(RecordSchedule *page, DRV_DEV_INFO *record)
{
    if (page && record)
        emit page->delDevice(record);
}

} // namespace

// Hands out the registry's own record, not a copy: what a caller writes to it is what the rest of
// the window sees. An unknown key or a missing registry gives null.
DRV_DEV_INFO *MainWindow::registryRecord(const QString &key) const
{
    DRV_DEV_INFO *record = nullptr;
    if (DeviceRegistry *registry = registryOfCore())
        registry->findDevice(key, &record);
    return record;
}

// The log-in comes first because the steps after it use its outcome: the status row reads
// loginHandle, and event 50 is posted under it. addTreeItem is passed as true where an edit has
// taken the tree item away; the other callers look after the item themselves.
void MainWindow::logInAndPublish(DRV_DEV_INFO *record, const TimeSyncConfig &sync, bool addTreeItem)
{
    g_sdkCore->login(record);
    // A log-in the library refuses at once sends no event: its row says why now.
    if (record->loginHandle < 0 && m_deviceManagement)
        m_deviceManagement->updateDeviceStatus(record);
    g_sdkCore->setTimeSync(record, sync.enabled, sync.maxError, sync.interval);
    if (addTreeItem)
        m_live.addDeviceItem(record);
    Global::instance()->addDevice(record);
    // A dual-lens camera has a fixed pair of channels, so its channel records are made here at
    // once instead of waiting for a channel count from the device.
    if (isDualChannelCamera(record) && record->channel == 0) {
        addChannelRecords(record);
        // The player-device layer learns the camera's two lenses.
        Global::instance()->postDeviceEvent(record->loginHandle, 50, "2");
        m_live.updateDeviceItem(record);
    }
}

// Returns -1 only when there is nothing to work on. Entries that are skipped one by one do not
// change the result, so 0 does not mean that every device was added.
int MainWindow::handleDevicesAdded(DRV_DEV_INFO *records, int count)
{
    if (!records || count < 1)
        return -1;
    DeviceRegistry *registry = registryOfCore();
    if (!registry)
        return -1;
    const TimeSyncConfig sync = timeSyncSettings();
    // One read of the stored rows gives every new device its row id.
    DeviceRegistry::StoredRowsBatch storedRows(registry);
    for (int i = 0; i < count; ++i) {
        // A row the database refused is not in the list: registering it
        // would show a device that is gone at the next start.
        if (records[i].storeResult != 0) {
            writeLog(1, "handleDevicesAdded: entry %d was not stored, left out", i);
            continue;
        }
        DRV_DEV_INFO *record = nullptr;
        const int added = registry->addOrUpdateDevice(&records[i], &record);
        if (added != 0) {
            // Any result but 0 skips the tree items and the log-in; -3, the answer for a device
            // already listed, does so without a log line.
            if (added != -3)
                writeLog(1, "handleDevicesAdded: entry %d refused (%d)", i, added);
            continue; // a known device only took the new user, password and name
        }
        // The group item is made before the device item, the same order as after a group change in
        // handleDevicesEdited.
        m_live.addGroupItem(QString::fromUtf8(fieldText(record->groupName)));
        m_live.addDeviceItem(record);
        logInAndPublish(record, sync);
    }
    return 0;
}

// Channels run from 1 and their keys are built from the device, so this has to run while the
// device still has the address they were registered under. Numbers without a record are passed
// over.
void MainWindow::removeChannelRecords(DRV_DEV_INFO *device, int count)
{
    DeviceRegistry *registry = registryOfCore();
    for (int j = 1; j <= count; ++j) {
        const QString key = channelKey(device, j);
        DRV_DEV_INFO *channel = registryRecord(key);
        if (!channel)
            continue;
        // Recording and preview end before the log-out because they run on the log-in. The
        // registry entry goes last; the record itself stays allocated.
        stopRecording(channel);
        m_live.stopDevicePreview(channel);
        g_sdkCore->logout(channel);
        registry->removeChannel(key);
    }
}

// The records passed in serve only to build keys. All work is done on the registry's own records,
// and a device that is not listed is skipped without an error.
int MainWindow::handleDevicesDeleted(const DRV_DEV_INFO *records, int count)
{
    if (!records || count < 1)
        return -1;
    DeviceRegistry *registry = registryOfCore();
    if (!registry)
        return -1;
    for (int i = 0; i < count; ++i) {
        DRV_DEV_INFO *record = registryRecord(deviceKey(&records[i]));
        if (!record)
            continue;
        // Channels go before their device: their keys and their number both come from the device
        // record. They leave the schedules first, while the registry can still find them.
        if (isMultiChannelDevice(record)) {
            for (int j = 1; j <= record->channelCount; ++j)
                leaveSchedules(m_recordSchedule, registryRecord(channelKey(record, j)));
            removeChannelRecords(record, record->channelCount);
        }
        leaveSchedules(m_recordSchedule, record);
        stopRecording(record);
        Global::instance()->removeDevice(record);
        m_live.stopDevicePreview(record);
        m_live.removeDeviceItem(record);
        g_sdkCore->logout(record);
        // From here the key finds nothing, yet the log line below may still read the record, since
        // removal does not free it.
        registry->removeDevice(deviceKey(record));
        writeLog(3, "device %s deleted", fieldText(record->devId).constData());
        // A stale second record of the same device (a list written before
        // known devices were moved) took the live one's player device along.
        DRV_DEV_INFO *twin = nullptr;
        // This search runs after the removal, so it cannot return the record just deleted. Without
        // a real serial there is nothing to tell a twin by.
        if (isRealSerialId(record->serialId) && registry->findBySerial(record->serialId, &twin) == 0 && twin)
            Global::instance()->addDevice(twin);
    }
    return 0;
}

// Returns the record that stands for the device from now on: the replacement, or the old record if
// the new address is empty, unusable or taken. The caller must go on with the returned pointer;
// with the old record it simply logs in again at the old address.
DRV_DEV_INFO *MainWindow::replaceForNewAddress(DRV_DEV_INFO *record, const DRV_DEV_INFO &edited, bool multiChannel)
{
    DeviceRegistry *registry = registryOfCore();
    auto *replacement = new DRV_DEV_INFO;
    DeviceRegistry::initDeviceInfo(replacement);
    replacement->kind = record->kind;
    copyField(replacement->serialId, record->serialId);
    copyField(replacement->name, record->name);
    copyField(replacement->groupName, record->groupName);
    copyField(replacement->userName, record->userName);
    copyField(replacement->password, record->password);
    replacement->channel = record->channel;
    replacement->channelCount = record->channelCount;
    replacement->loginHandle = record->loginHandle;
    replacement->videoPort = record->videoPort;
    replacement->devicePort = record->devicePort;
    replacement->devSubType = record->devSubType;
    replacement->remind = record->remind;
    replacement->comboQueryTime = record->comboQueryTime;
    replacement->dbId = record->dbId;
    // The recently played layout goes with the device.
    copyField(replacement->recentPlayText, record->recentPlayText);
    replacement->recentPlayCode = record->recentPlayCode;
    std::memcpy(replacement->netInfo, record->netInfo, sizeof replacement->netInfo);
    // The caller has already stored the edited feature value in the old record. For a
    // single-channel device the value set by initDeviceInfo stays.
    if (multiChannel)
        replacement->feature = record->feature;
    if (!setFieldText(replacement->devId, fieldText(edited.newAddress)) || replacement->devId[0] == '\0') {
        writeLog(1, "edit of %s: the new address is not usable", fieldText(record->devId).constData());
        // Deleting is allowed here because the replacement was never registered, so nothing else
        // can hold its pointer.
        delete replacement;
        return record;
    }
    const QString newKey = deviceKey(replacement);
    // The new key is added before the old one is removed. If the address is taken, the old record
    // is still registered and the device does not drop out of the list.
    if (registry->addDevice(newKey, replacement) != 0) {
        writeLog(1, "edit of %s: address %s is taken by another device", fieldText(record->devId).constData(),
                 newKey.toUtf8().constData());
        delete replacement;
        return record;
    }
    // The old record is only forgotten: whatever still points at it stays valid.
    registry->removeDevice(deviceKey(record));
    replacement->online = 0;
    return replacement;
}

// Each entry is compared with the registry's record in three steps: name, group, connection. Only
// a changed connection leads to a log-out and a new log-in; a changed name or group leaves a
// running stream alone.
int MainWindow::handleDevicesEdited(const DRV_DEV_INFO *records, int count)
{
    if (!records || count < 1)
        return -1;
    if (!registryOfCore())
        return -1;
    const TimeSyncConfig sync = timeSyncSettings();
    for (int i = 0; i < count; ++i) {
        const DRV_DEV_INFO &edited = records[i];
        // The key is still the one of the old address, as a changed address travels separately in
        // newAddress. With a login type other than 1, an entry for channel 3 is looked up under
        // the device's channel key 3; otherwise the device key is used.
        const QString key = (m_loginType == 1 || edited.channel < 1)
            ? deviceKey(&edited)
            : channelKey(deviceKey(&edited), edited.channel);
        DRV_DEV_INFO *record = registryRecord(key);
        if (!record)
            continue;

        if (fieldText(edited.name) != fieldText(record->name)) {
            copyField(record->name, edited.name);
            m_live.updateDeviceItemName(record);
            if (m_deviceManagement && m_deviceManagement->widget())
                m_deviceManagement->widget()->updateDeviceAddress(record);
            Global::instance()->updateDevice(record);
        }
        if (fieldText(edited.groupName) != fieldText(record->groupName)) {
            // The item is taken out while the record still names the old group, and it is put back
            // only after the new name is stored and the new group's item exists.
            m_live.removeDeviceItem(record);
            copyField(record->groupName, edited.groupName);
            m_live.addGroupItem(QString::fromUtf8(fieldText(record->groupName)));
            m_live.addDeviceItem(record);
            m_live.updateDeviceItem(record);
            if (isMultiChannelDevice(record)) {
                // Each channel record has a group name of its own and needs the new one too. The
                // channel items are then added again under the moved device, and
                // updateChannelStates gives them back their states.
                for (int j = 1; j <= record->channelCount; ++j) {
                    if (DRV_DEV_INFO *channel = registryRecord(channelKey(record, j)))
                        copyField(channel->groupName, edited.groupName);
                }
                m_live.addNvrChannelItems(record);
                updateChannelStates(record);
            }
            Global::instance()->updateDeviceGroup(record);
        }

        // addressChanged is a flag set in the entry; the addresses are not compared here.
        const bool sameConnection = fieldText(edited.userName) == fieldText(record->userName)
            && fieldText(edited.password) == fieldText(record->password) && edited.videoPort == record->videoPort
            && edited.addressChanged == 0;
        if (sameConnection)
            continue;

        if (record->streams[kMainStream].previewing || record->streams[kSubStream].previewing)
            m_live.stopDevicePreview(record);
        if (isMultiChannelDevice(record)) {
            removeChannelRecords(record, edited.channelCount);
            m_live.removeDeviceItem(record);
            Global::instance()->removeDevice(record);
            record->channelCount = edited.channelCount;
            // The character '0', not a zero byte, so all channels count as offline until the
            // device reports its states again.
            std::memset(record->channelOnline, '0', sizeof record->channelOnline);
            g_sdkCore->logout(record);
            copyField(record->userName, edited.userName);
            copyField(record->password, edited.password);
            record->videoPort = edited.videoPort;
            record->feature = edited.feature;
            // The management page is told about the old record before it is replaced, because
            // afterwards the variable may point to another object.
            if (edited.addressChanged) {
                record->online = 0;
                if (m_deviceManagement)
                    m_deviceManagement->updateDeviceStatus(record);
                record = replaceForNewAddress(record, edited, true);
            }
            logInAndPublish(record, sync, true);
        } else {
            stopRecording(record);
            Global::instance()->removeDevice(record);
            g_sdkCore->logout(record);
            copyField(record->userName, edited.userName);
            copyField(record->password, edited.password);
            record->videoPort = edited.videoPort;
            // The tree item is exchanged only here, where another record may take the device over.
            // With an unchanged address the item stays and is only refreshed below.
            if (edited.addressChanged) {
                record->online = 0;
                if (m_deviceManagement)
                    m_deviceManagement->updateDeviceStatus(record);
                m_live.removeDeviceItem(record);
                record = replaceForNewAddress(record, edited, false);
                m_live.addDeviceItem(record);
            }
            logInAndPublish(record, sync);
            m_live.updateDeviceItem(record);
        }
    }
    return 0;
}

void MainWindow::loginLanDevices()
{
    stopTimer(m_lanLoginTimer);
    DeviceRegistry *registry = registryOfCore();
    if (!registry)
        return;
    // An unread list is not an empty one: nothing is found and stored over
    // it unless the operator sets it aside.
    if (registry->devicesReadResult() != 0 && !setUnreadableDevicesAside())
        return;
    DeviceRegistry::DeviceMap devices;
    registry->getDevices(devices);
    // With an empty list there is nothing to log in, so the tree is not disabled and no layout
    // restore is scheduled; the address repair runs instead.
    if (devices.isEmpty()) {
        int count = 0;
        repairLanAddresses(&count);
        return;
    }
    const TimeSyncConfig sync = timeSyncSettings();
    QStringList keys;
    // Only device records are queued. Channel records share their device's log-in and would
    // otherwise be logged in a second time.
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (it.value() && it.value()->channel == 0)
            keys << it.key();
    }
    m_live.setTreeEnabled(false);
    stopTimer(m_recoverPlayTimer);
    // A few devices per pass of the event loop; the layout of the last
    // session is restored 2.5 s after the last of them.
    if (!m_lanLogins) {
        // The queue is made once and kept, so finished is connected once. A connection on every
        // pass would run the handler several times per pass.
        m_lanLogins = new LanLoginQueue(this);
        connect(m_lanLogins, &LanLoginQueue::finished, this, [this] {
            stopTimer(m_recoverPlayTimer);
            m_recoverPlayTimer = startTimer(2500, Qt::CoarseTimer);
        });
    }
    // sync is captured by value because the queue calls this after the function has returned.
    m_lanLogins->start(registry, keys, [this, sync](DRV_DEV_INFO *record) { logInAndPublish(record, sync); });
}

// Does nothing and returns -1 unless the device is an NVR or has bit 0 of feature set: 5 (binary
// 101) passes, 4 (binary 100) does not. The records are registered before the tree items are
// added.
int MainWindow::addChannelRecords(DRV_DEV_INFO *device)
{
    if (!device || !(isNvrDevice(device) || (device->feature & 1)))
        return -1;
    if (DeviceRegistry *registry = registryOfCore())
        registry->addNvrChannels(device);
    m_live.addNvrChannelItems(device);
    return 0;
}

int MainWindow::updateChannelStates(DRV_DEV_INFO *device)
{
    if (!device || !(isNvrDevice(device) || isDualChannelCamera(device)))
        return -1;
    // The state text has room for kChannelOnlineSize channels; a larger channelCount must not read
    // past it. Channels beyond that keep their state.
    const int channels = qMin(device->channelCount, kChannelOnlineSize);
    for (int i = 1; i <= channels; ++i) {
        DRV_DEV_INFO *channel = registryRecord(channelKey(device, i));
        if (!channel)
            continue;
        // Channel 1 is at index 0. The text "102" sets channel 1 to 1, channel 2 to 0 and channel
        // 3 to 2; any other character, a zero byte included, counts as 0.
        const char state = device->channelOnline[i - 1];
        channel->online = (state >= '0' && state <= '2') ? state - '0' : 0;
    }
    m_live.updateNvrChannelItems(device);
    if (device->kind == DeviceKindPlatformNvr)
        updatePlayerChannelStates(device, channels);
    return 0;
}

// A platform NVR's channel states reach the playback tree only from here:
// its channels stream through the platform, no device event tells them.
void MainWindow::updatePlayerChannelStates(const DRV_DEV_INFO *device, int channels)
{
    const PlayerDevicePtr player = playerDeviceOf(device);
    if (!player)
        return;
    // One byte less than the target holds, so its last byte is left untouched. channels is already
    // limited to the size of the source.
    const int n = qMin(channels, int(sizeof player->channelStates) - 1);
    std::memcpy(player->channelStates, device->channelOnline, size_t(n));
    player->updateChannelStates();
    Global::instance()->syncChannels(player);
}

// Asks mostly for what the record does not know yet. The answers arrive in handleConfigResponse,
// which stores the serial (1019, 3000), the model (1012) and the function codes (1700), so a later
// log-in has less to ask.
void MainWindow::sendLoginFollowUps(DRV_DEV_INFO *record)
{
    const int64_t h = record->loginHandle;
    if (record->kind == DeviceKindIpc)
        QX_Loc_DVRSystemControl(h, 1030, 0, nullptr, -1);
    if (record->kind == DeviceKindNvr && record->channel == 0)
        QX_Loc_GetDVRConfig(h, 3803, 0, nullptr, 0, nullptr, -1);
    if (!isRealSerialId(fieldText(record->serialId).constData())) {
        if (record->kind == DeviceKindIpc)
            QX_Loc_DVRSystemControl(h, 1019, 0, "", -1);
        else if (record->kind == DeviceKindNvr)
            QX_Loc_DVRSystemControl(h, 3000, 0, "", -1);
    }
    if (record->model[0] == '\0')
        QX_Loc_DVRSystemControl(h, 1012, 0, "", -1);
    if (record->funcCodes.isEmpty())
        QX_Loc_DVRSystemControl(h, 1700, 0, "", -1);
}

void MainWindow::setOtherDeviceRetryMs(int ms)
{
    s_otherDeviceRetryMs = ms;
}

// Reached in two ways: from the SDK event for another device answering, and from a serial answer
// (1019 or 3000) that belongs to another listed record. The record stays in the list as offline
// and is tried again later.
void MainWindow::refuseOtherDevice(DRV_DEV_INFO *record, const QByteArray &serial)
{
    DeviceRegistry *registry = registryOfCore();
    const DRV_DEV_INFO *holder = registry ? registry->otherHolderOfSerial(serial, record) : nullptr;
    writeLog(1, "device %s: the device answering there reports the serial %s of %s; not taken as this device",
             fieldText(record->devId).constData(), serial.constData(),
             holder ? fieldText(holder->devId).constData() : "another device");
    // Cut so that a terminating zero still fits. A non-empty text here is also the mark that the
    // refusal still stands, which the retry below tests.
    setFieldText(record->answeringSerial, serial.left(int(sizeof record->answeringSerial) - 1));
    // Nothing of the other device reaches this record: no log-in, no
    // stream, no command; its panes wait for its own device.
    g_sdkCore->logoutKeepingViewers(record);
    record->online = 0;
    record->clearVersionTexts();
    if (isMultiChannelDevice(record)) {
        // Channel records carry a copy of the device's log-in handle, so each copy must be cleared
        // as well or a channel would go on using the ended log-in. The release store lets a thread
        // that loads the handle with acquire see the writes made before it.
        for (int j = 1; j <= record->channelCount; ++j)
            if (DRV_DEV_INFO *channel = registryRecord(channelKey(record, j)))
                __atomic_store_n(&channel->loginHandle, int64_t(0), __ATOMIC_RELEASE);
        // Two characters are enough for any channel count: the rest of the field becomes zero
        // bytes, which updateChannelStates also reads as offline. On a 16-channel NVR, channels 3
        // to 16 go offline this way.
        setChannelOnlineText(record, "00");
        updateChannelStates(record);
    }
    if (const PlayerDevicePtr player = playerDeviceOf(record)) {
        DravikImpl::instance()->unregisterLoginHandle(player);
        player->online = 0;
        Global::instance()->notifyDeviceStatus(player);
    }
    m_live.updateDeviceItem(record);
    if (m_deviceManagement)
        m_deviceManagement->updateDeviceStatus(record);
    // Its own device may come back there: the record logs in again later.
    const QString key = deviceKey(record);
    // A single shot: if the wrong device answers again, the next refusal sets the next timer. The
    // key is kept as text because the record may have lost its place in the registry by then, and
    // with this as context the call is dropped if the window is gone.
    QTimer::singleShot(s_otherDeviceRetryMs, this, [this, key, record] {
        // Deleted, moved or logged in again by an edit meanwhile.
        if (registryRecord(key) != record || record->loginHandle != 0 || record->answeringSerial[0] == '\0')
            return;
        logInAgain(record);
    });
}

// Less than logInAndPublish does, because a refusal leaves the tree items, channel records and
// player device in place. Only the new handle has to be handed out, to the channels and to the
// player layer, so the log-in must come first.
void MainWindow::logInAgain(DRV_DEV_INFO *record)
{
    g_sdkCore->login(record);
    const TimeSyncConfig sync = timeSyncSettings();
    g_sdkCore->setTimeSync(record, sync.enabled, sync.maxError, sync.interval);
    if (isMultiChannelDevice(record)) {
        for (int j = 1; j <= record->channelCount; ++j)
            if (DRV_DEV_INFO *channel = registryRecord(channelKey(record, j)))
                __atomic_store_n(&channel->loginHandle, record->loginHandle, __ATOMIC_RELEASE);
    }
    if (const PlayerDevicePtr player = playerDeviceOf(record))
        DravikImpl::instance()->registerLoginHandle(record->loginHandle, player);
}

// Takes ownership of the message and frees it on every return path, the early ones included.
// Returns -1 without a registry or message, -2 if no record matches the handle, and otherwise 0,
// even for codes it does not handle.
int MainWindow::handleDeviceEvent(DeviceEventMsg *message)
{
    std::unique_ptr<DeviceEventMsg> owned(message);
    DeviceRegistry *registry = registryOfCore();
    if (!registry || !message)
        return -1;
    const int code = message->type;
    DRV_DEV_INFO *record = nullptr;
    // These two talkback events are looked up among all handles of a record, the other codes by
    // the log-in handle only.
    if (code == 24 || code == 76)
        registry->findByAnyHandle(message->handle, &record);
    else
        registry->findByHandle(message->handle, &record);
    if (!record)
        return -2;

    const bool dualLens = isDualChannelCamera(record) && record->channel == 0;
    auto refresh = [&] {
        m_live.updateDeviceItem(record);
        if (m_deviceManagement)
            m_deviceManagement->updateDeviceStatus(record);
    };
    // lensStates matters only for a dual-lens camera, which takes its channel states from the
    // device's own. An NVR's channels get theirs from event 51.
    auto setState = [&](int online, const char *lensStates) {
        record->online = online;
        if (dualLens) {
            setChannelOnlineText(record, lensStates);
            updateChannelStates(record);
        }
        refresh();
    };

    // Whatever the device says now, the one another device answered for is
    // past (a refusal, a loss, or the log-in of its own device).
    if (code == 2 || code == 3 || code == 4 || code == 5 || code == 31)
        std::memset(record->answeringSerial, 0, sizeof record->answeringSerial);
    switch (code) {
    case SdkCore::kEventOtherDeviceAnswers:
        refuseOtherDevice(record, message->data);
        break;
    case 2:
    case 3:
    case 5:
        record->clearVersionTexts();
        writeLog(2, "device %s connection lost (event %d)", fieldText(record->devId).constData(), code);
        // State 2 means refused credentials and outlasts a lost connection: after event 31, a
        // following event 2 leaves it at 2, so the list still shows why the device is not logged
        // in. Event 4 replaces it with 1.
        if (record->online != 2)
            setState(0, "00");
        break;
    case 4:
        writeLog(3, "device %s logged in", fieldText(record->devId).constData());
        setState(1, "11");
        sendLoginFollowUps(record);
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 24:
    case 76:
        m_live.onTalkbackStatus(record, message);
        break;
    case 21:
        m_live.onPtzResponse(message, false);
        break;
    case 23:
    case 79: {
        int32_t kind = 0;
        // The value is a 4-byte integer at offset 28, so the data needs at least 28 + 4 = 32
        // bytes; shorter data is ignored. For 48 and 50 the capabilities are asked for again, and
        // the 1020 answer replaces the stored ones.
        if (message->data.size() >= 32) {
            std::memcpy(&kind, message->data.constData() + 28, sizeof kind);
            if (kind == 48 || kind == 50)
                QX_Loc_DVRSystemControl(record->loginHandle, 1020, 0, nullptr, -1);
        }
        break;
    }
    case 31:
        writeLog(2, "device %s refused the user name or password", fieldText(record->devId).constData());
        setState(2, "22");
        break;
    case 50:
        record->online = 1;
        // The count is taken only while the record has none or the tree shows no channels, so a
        // repeated event does not build them again. "16" gives 16, text that is not a number gives
        // 0, and the bounds keep the value within what the registry takes.
        if (record->channelCount < 1 || m_live.getChannelItemCount(record) < 1) {
            const int channels = QByteArray(message->text() ? message->text() : "").trimmed().toInt();
            record->channelCount = qBound(0, channels, DeviceRegistry::kMaxChannels);
            addChannelRecords(record);
        }
        m_live.updateDeviceItem(record);
        break;
    case 51: {
        const QByteArray states = QByteArray(message->text() ? message->text() : "").left(kChannelOnlineSize);
        // The stored text may fill the whole field without a terminating zero, hence the bounded
        // length. A report equal to it is dropped, which spares the tree a refresh.
        const QByteArray stored(record->channelOnline, int(strnlen(record->channelOnline, kChannelOnlineSize)));
        writeLog(3, "device %s channel states %s", fieldText(record->devId).constData(), states.constData());
        if (states != stored) {
            setChannelOnlineText(record, states.constData());
            updateChannelStates(record);
        }
        break;
    }
    default:
        break;
    }
    // Runs after the switch, so the batch dialog hears of an event once the record already shows
    // the new state. The message is still owned here and is freed on return.
    if (m_deviceManagement)
        m_deviceManagement->notifyBatchDeviceStatus(message);
    recheckRecentPlayDevices();
    return 0;
}
