// Device lists from outside: the import of a finished LAN search, the device
// rows of the local database, the adding of one platform device, and the
// platform online state of devices and NVR channels spread to every view.
#include "mainwindow.h"

#include "global.h"

#include "cdevicemanagement.h"
#include "devicemanagewidget.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "lanimport.h"
#include "logger.h"
#include "netutils.h"
#include "playbackpages.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"

#include <dravik.h>

#include <QDateTime>

#include <cstring>
#include <vector>

namespace {

// A function-local static is built on first use, so a clock can be installed before any other
// static of the program exists. The reference lets setClock() replace it in place.
std::function<int64_t()> &clockHook()
{
    static std::function<int64_t()> clock;
    return clock;
}

MainWindow::LocalNetProvider &localNetHook()
{
    static MainWindow::LocalNetProvider provider;
    return provider;
}

// A found device that the client already holds under its address keeps
// what the operator gave it: name, group, log-in, layout and database row.
// A different device that now answers at that address (another real
// serial id) is not the stored one.
void keepKnownDevice(DRV_DEV_INFO *found, const DRV_DEV_INFO &stored)
{
    // Two serials are compared only when the stored one is real. A stored device without a real
    // serial id counts as the same device on the strength of its address alone, and its settings
    // carry over.
    const QByteArray storedSerial = fieldText(stored.serialId);
    if (isRealSerialId(storedSerial.constData()) && storedSerial != fieldText(found->serialId))
        return;
    copyField(found->name, stored.name);
    copyField(found->groupName, stored.groupName);
    copyField(found->userName, stored.userName);
    copyField(found->password, stored.password);
    copyField(found->recentPlayText, stored.recentPlayText);
    found->recentPlayCode = stored.recentPlayCode;
    found->videoPort = stored.videoPort;
    found->dbId = stored.dbId;
}

// Gives the channel number behind "-CH-", or 0 when the marker is absent or no number follows it.
// "ABC-CH-12" has the marker at 3, so the text from 7 on gives 12; "ABC" and "ABC-CH-x" both give
// 0. Callers take 0 as "not a channel key".
int channelNumberOf(const QByteArray &key)
{
    const int at = key.indexOf("-CH-");
    if (at < 0)
        return 0;
    bool ok = false;
    const int n = key.mid(at + 4).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// Passing an empty function brings the system clock back, since nowMs() tests the hook on each
// call. A clock installed here has to count in milliseconds since the epoch, as the system one
// does.
void MainWindow::setClock(std::function<int64_t()> clock)
{
    clockHook() = std::move(clock);
}

void MainWindow::setLocalNetProvider(LocalNetProvider provider)
{
    localNetHook() = std::move(provider);
}

void MainWindow::readLocalNetInfo(std::vector<NetAdapterInfo> &list)
{
    if (localNetHook())
        localNetHook()(list);
    else
        getLocalNetInfo(list);
}

int64_t MainWindow::nowMs()
{
    return clockHook() ? clockHook()() : QDateTime::currentMSecsSinceEpoch();
}

// Returns 1 on success, and the caller then owns the array in *records. On any other result
// *records, *count and the window's segment and conflict members keep their former values.
int MainWindow::importLanSearch(DRV_DEV_INFO **records, int *count)
{
    std::vector<NetAdapterInfo> interfaces;
    readLocalNetInfo(interfaces);
    LanImport import;
    DeviceManageWidget *page = m_deviceManagement ? m_deviceManagement->widget() : nullptr;
    LanExistingDevice existing;
    if (page) {
        // More than a lookup: each entry is first entered into the management page's search list,
        // then the name and group stored there are fetched for it. Without a page the callback
        // stays unset.
        existing = [page](const LanSearchEntry &entry, QByteArray *name, QByteArray *group) {
            page->addSearchEntry(entry);
            QString storedName, storedGroup;
            page->takeExistingDevice(entry.result, &storedName, &storedGroup);
            *name = storedName.toUtf8();
            *group = storedGroup.toUtf8();
        };
    }
    const int result = importLanResults(
        QX_GetSearchDeviceCount(),
        [](int index, QX_LanSearchResult *out) {
            // Cleared first, so that fields the SDK leaves unwritten read as zero and not as
            // leftovers of an earlier entry.
            std::memset(out, 0, sizeof *out);
            return QX_GetSearchDeviceInfo(index, out);
        },
        interfaces, SystemConfigStore::instance().defaultDevicePassword().toUtf8(), existing, &import);
    if (result != 1)
        return result;
    // Runs after the import so that the stored log-in has the last word over the default password
    // handed in above.
    for (int i = 0; i < import.count; ++i) {
        DRV_DEV_INFO *found = &import.records[size_t(i)];
        if (const DRV_DEV_INFO *stored = registryRecord(QString::fromUtf8(fieldText(found->devId))))
            keepKnownDevice(found, *stored);
    }
    for (int index : qAsConst(import.skipped))
        writeLog(2, "LAN search result %d skipped", index);
    m_otherSegment = import.otherSegment;
    m_conflicts = import.conflicts;
    *count = import.count;
    *records = import.records.release();
    return 1;
}

// Returns 0 on success and -1 when there is nothing to save or no registry. Any other value comes
// from the registry. Only a failure reported by the registry itself is logged and shown to the
// operator.
int MainWindow::saveDevicesToDb(DRV_DEV_INFO *records, int count)
{
    if (!records || count < 1)
        return -1;
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!registry)
        return -1;
    std::vector<DRV_DEV_INFO *> list;
    for (int i = 0; i < count; ++i)
        list.push_back(&records[i]);
    QString error;
    const int result = registry->saveDevices(list.data(), count, &error);
    if (result != 0) {
        writeLog(0, "saveDevicesToDb: %d device(s), result %d: %s", count, result, error.toUtf8().constData());
        // show() does not wait for the operator, so the result goes back to the caller at once;
        // the box deletes itself when closed.
        auto *box = new QNvrWebMessageBox(this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTitle(tr("Hint"));
        box->setText(tr("The device list could not be saved: %1").arg(error));
        box->show();
    }
    return result;
}

// Order matters here: groups and database extras are filled in before the record is handed on and
// saved, and only afterwards is the registry's own copy looked up. From there on the work is done
// on that copy, not on the caller's record.
void MainWindow::addCloudDevice(DRV_DEV_INFO *record, int channelCount)
{
    if (!record || !g_sdkCore || !g_sdkCore->registry())
        return;
    DeviceRegistry *registry = g_sdkCore->registry();
    if (record->kind == DeviceKindPlatformCamera && (record->devSubType == 3 || record->devSubType == 6)
        && isRealSerialId(fieldText(record->devSn).constData())) {
        QX_QueryComboInfo(fieldText(record->devSn).constData(), "4g", "");
        record->comboQueryTime = nowMs();
    }
    registry->loadGroups();
    registry->fillDeviceDbExtras(record);
    record->channelCount = channelCount;
    handleDevicesAdded(record, 1);
    saveDevicesToDb(record, 1);
    DRV_DEV_INFO *stored = registryRecord(deviceKey(record));
    if (stored && stored != record) {
        // The list says whether the device is online; the registry's copy
        // starts offline and would stay so until the next notice.
        stored->online = record->online;
        stored->nvrOnline = record->nvrOnline;
    }
    // The player-device layer takes the device with the list's online
    // state, so that remote playback accepts it at once.
    if (stored)
        Global::instance()->addDevice(stored);
    if (stored && stored->kind == DeviceKindPlatformNvr) {
        addChannelRecords(stored);
        updateChannelStates(stored);
    }
    m_live.updateDeviceItem(stored);
}

void MainWindow::handlePlatformDeviceStatus(const char *key, bool online)
{
    if (!key)
        return;
    const QByteArray text(key, int(strnlen(key, 256)));
    DRV_DEV_INFO *record = registryRecord(QString::fromUtf8(text));
    if (!record)
        return; // the player-device layer holds no device the registry lacks
    // A key with the channel marker goes to setDeviceOnline() even if its record counts as an NVR,
    // because setNvrOnline() would mark every channel offline along with it.
    if (isNvrDevice(record) && !text.contains("-CH-"))
        setNvrOnline(key, online);
    else
        setDeviceOnline(key, online);
}

// Going offline takes all channels down too. Coming online changes the NVR's own flag only; its
// channels follow through their own notices in setDeviceOnline().
void MainWindow::setNvrOnline(const char *key, bool online)
{
    DRV_DEV_INFO *record = registryRecord(QString::fromUtf8(key));
    if (!record)
        return;
    record->online = online ? 1 : 0;
    if (!online) {
        // States are the characters '0' and '1', not numbers. The bound turns a negative channel
        // count into an empty fill and keeps a large one inside the array.
        std::memset(record->channelOnline, '0', size_t(qBound(0, record->channelCount, kChannelOnlineSize)));
        updateChannelStates(record);
    }
    // Remote playback takes the NVR and its channels by the player device.
    PlayerDevicePtr player = Global::instance()->findDevice(QString::fromUtf8(key));
    // The player layer may hold the NVR under its serial id instead of the key.
    if (!player)
        player = Global::instance()->findDevice(QString::fromUtf8(fieldText(record->serialId)));
    if (player) {
        player->online = online ? 1 : 0;
        if (!online) {
            const int n = qBound(0, record->channelCount, int(sizeof player->channelStates) - 1);
            std::memset(player->channelStates, '0', size_t(n));
            player->updateChannelStates();
        }
    }
    refreshDeviceViews(record);
}

void MainWindow::setDeviceOnline(const char *key, bool online)
{
    const QByteArray text(key);
    DRV_DEV_INFO *record = registryRecord(QString::fromUtf8(text));
    if (!record)
        return;
    record->online = online ? 1 : 0;
    const char state = online ? '1' : '0';
    const int n = channelNumberOf(text);
    if (isNvrKind(record->kind) && n >= 1) {
        DRV_DEV_INFO *nvr = registryRecord(QString::fromUtf8(text.left(text.indexOf("-CH-"))));
        // Channels count from 1 and the array from 0: a key ending in "-CH-3" sets index 2 of the
        // parent NVR's states.
        if (nvr && n <= kChannelOnlineSize)
            nvr->channelOnline[n - 1] = state;
    } else if (isDualChannelCamera(record) && record->channel == 0) {
        // The key of channel 0 speaks for the whole camera, so both channels get the same state.
        record->channelOnline[0] = state;
        record->channelOnline[1] = state;
        updateChannelStates(record);
    } else {
        record->channelOnline[0] = state;
    }
    if (const PlayerDevicePtr player = Global::instance()->findDevice(QString::fromUtf8(text))) {
        player->online = online ? 1 : 0;
        if (player->isDualChannelCamera()) {
            // Copies two characters without a terminating zero; the rest of the array stays as it
            // was.
            std::memcpy(player->channelStates, online ? "11" : "00", 2);
            player->updateChannelStates();
        } else {
            player->channelStates[0] = state;
        }
    }
    refreshDeviceViews(record);
}

void MainWindow::setComboInfo(DRV_DEV_INFO *record, int32_t tstcard, int32_t remind, int32_t comboType)
{
    if (!record)
        return;
    m_live.setDeviceComboInfo(record, tstcard, remind, comboType);
    CDeviceVideoPlayback::setDeviceComboInfo(record, tstcard, remind, comboType);
    refreshDeviceViews(record);
}

void MainWindow::updateDeviceNetworkMode(DRV_DEV_INFO *record, int32_t mode)
{
    if (!record)
        return;
    m_live.setNetWorkMode(record, mode);
    CDeviceVideoPlayback::setNetworkMode(record, mode);
}

// Spreads a changed record to live view and both playback pages. The playback calls are static, so
// they need no check for pages that were not created.
void MainWindow::refreshDeviceViews(DRV_DEV_INFO *record)
{
    if (!record)
        return;
    m_live.updateDeviceItem(record);
    CLocalVideoPlayback::updateDeviceState(record);
    CDeviceVideoPlayback::updateDeviceState(record);
}

// Expects the record to carry the new serial already, with the old id in `previous`. Only the
// record of channel 0 is published anew.
void MainWindow::publishLearntSerial(DRV_DEV_INFO *record, const QByteArray &previous)
{
    if (!record || record->channel != 0)
        return;
    // The player device published under the old id gives way to one under
    // the serial, as the next start would publish it.
    DRV_DEV_INFO before;
    // A copy with the old id put back, since the record itself can no longer name the player
    // device to remove.
    before.copyFieldsFrom(*record);
    setFieldText(before.serialId, previous);
    Global::instance()->removeDevice(&before);
    Global::instance()->addDevice(record);
    // Its channels, as the log-in told the old one.
    if (isNvrDevice(record)) {
        const int n = qBound(0, record->channelCount, kChannelOnlineSize - 1);
        // The count goes first, then the states, one character per channel: with 4 channels, event
        // 50 carries "4" and event 51 something like "1011".
        Global::instance()->postDeviceEvent(record->loginHandle, 50, QByteArray::number(n).constData());
        Global::instance()->postDeviceEvent(record->loginHandle, 51,
                                            QByteArray(record->channelOnline, n).constData());
    } else if (isDualChannelCamera(record)) {
        Global::instance()->postDeviceEvent(record->loginHandle, 50, "2");
    }
    refreshDeviceViews(record);
}
