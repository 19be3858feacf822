// Device lists from outside: the import of a finished LAN search, the device
// rows of the local database, the adding of one platform device, and the
// platform online state of devices and NVR channels spread to every view.
#include "mainwindow.h"

#include "asciitime.h"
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
#include "steadyclock.h"
#include "systemconfigstore.h"

#include <dravik.h>
#include <tessaro.h>

#include <QDateTime>
#include <QFile>
#include <QMap>

#include <cstring>
#include <vector>

namespace {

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

// A found device that the client knows keeps what the operator gave it:
// name, group, log-in, layout and database row. A name that was only the
// device's old address becomes the new one.
void keepKnownDevice(DRV_DEV_INFO *found, const DRV_DEV_INFO &stored)
{
    if (fieldText(stored.name) != fieldText(stored.devId))
        copyField(found->name, stored.name);
    copyField(found->groupName, stored.groupName);
    copyField(found->userName, stored.userName);
    copyField(found->password, stored.password);
    copyField(found->recentPlayText, stored.recentPlayText);
    found->recentPlayCode = stored.recentPlayCode;
    found->videoPort = stored.videoPort;
    found->dbId = stored.dbId;
}

DeviceRegistry *registryOfCore()
{
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

// The device record (not a channel) registered under `key`.
DRV_DEV_INFO *deviceAt(DeviceRegistry *registry, const QByteArray &key)
{
    DRV_DEV_INFO *record = nullptr;
    if (registry)
        registry->findDevice(QString::fromUtf8(key), &record);
    return record && record->channel == 0 ? record : nullptr;
}

// The device record with the database row `dbId`.
DRV_DEV_INFO *deviceOfRow(DeviceRegistry *registry, int dbId)
{
    DeviceRegistry::DeviceMap devices;
    if (registry && dbId > 0)
        registry->getDevices(devices);
    for (DRV_DEV_INFO *record : qAsConst(devices))
        if (record && record->channel == 0 && record->dbId == dbId)
            return record;
    return nullptr;
}

QString deviceLabel(const DRV_DEV_INFO &record)
{
    // A device added by hand has no serial until it told it.
    if (!isRealSerialId(record.serialId))
        return shownDeviceText(fieldText(record.name));
    return QStringLiteral("%1 (%2)").arg(shownDeviceText(fieldText(record.name)),
                                         shownDeviceText(fieldText(record.serialId)));
}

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
    return clockHook() ? clockHook()() : steadyclock::nowMs();
}

int MainWindow::importLanSearch(DRV_DEV_INFO **records, int *count)
{
    std::vector<NetAdapterInfo> interfaces;
    readLocalNetInfo(interfaces);
    LanImport import;
    CDeviceManagement *devices = deviceManagement();
    DeviceManageWidget *page = devices ? devices->widget() : nullptr;
    LanExistingDevice existing;
    if (page)
        existing = [page](const LanSearchEntry &entry, QByteArray *, QByteArray *) { page->addSearchEntry(entry); };
    const int result = importLanResults(
        QX_GetSearchDeviceCount(),
        [](int index, QX_LanSearchResult *out) {
            std::memset(out, 0, sizeof *out);
            return QX_GetSearchDeviceInfo(index, out);
        },
        interfaces, SystemConfigStore::instance().defaultDevicePassword().toUtf8(), existing, &import);
    if (result != 1)
        return result;
    DeviceRegistry *registry = registryOfCore();
    m_importLeftOut.clear();
    for (const LanSearchEntry &e : qAsConst(import.notAddresses))
        m_importLeftOut << tr("%1 answered with the address \"%2\", which is no IPv4 address: not added")
                               .arg(shownDeviceText(fieldText(e.result.deviceId)),
                                    shownDeviceText(fieldText(e.result.net.ip)));
    for (int i = 0; i < import.count; ++i) {
        DRV_DEV_INFO *found = &import.records[size_t(i)];
        const DRV_DEV_INFO *known = registry ? registry->findKnownDevice(found->serialId, found->devId) : nullptr;
        if (known)
            keepKnownDevice(found, *known);
        // A listed device of another identity holds the address: the found
        // one is offered a new address like two found devices sharing one.
        const DRV_DEV_INFO *holder = deviceAt(registry, fieldText(found->devId));
        const LanSearchEntry &entry = import.entries[i];
        bool listed = false;
        for (const LanSearchEntry &c : qAsConst(import.conflicts))
            listed = listed || c.index == entry.index;
        if (holder && holder != known && !listed)
            import.conflicts.append(entry);
    }
    for (int index : qAsConst(import.skipped))
        writeLog(2, "LAN search result %d skipped", index);
    m_otherSegment = import.otherSegment;
    m_conflicts = import.conflicts;
    *count = import.count;
    *records = import.records.release();
    return 1;
}

int MainWindow::addImportedDevices(DRV_DEV_INFO *records, int count)
{
    DeviceRegistry *registry = registryOfCore();
    if (!records || count < 1 || !registry)
        return 0;
    // Each device once, and never over another: a known device keeps its
    // record (moved when its address changed); a device at an address that
    // a listed device or an earlier found one has is left out.
    std::unique_ptr<DRV_DEV_INFO[]> added(new DRV_DEV_INFO[size_t(count)]);
    int n = 0;
    QMap<QByteArray, const DRV_DEV_INFO *> taken;
    QMap<QByteArray, const DRV_DEV_INFO *> takenSerials;
    QList<QPair<DRV_DEV_INFO *, const DRV_DEV_INFO *>> moves;
    for (int i = 0; i < count; ++i) {
        DRV_DEV_INFO &r = records[i];
        const QByteArray address = fieldText(r.devId);
        const QByteArray serial = fieldText(r.serialId);
        DRV_DEV_INFO *known = deviceOfRow(registry, r.dbId);
        const DRV_DEV_INFO *holder = deviceAt(registry, address);
        if (holder == known)
            holder = nullptr;
        if (!holder)
            holder = taken.value(address, nullptr);
        if (holder) {
            r.storeResult = -1;
            if (known)
                m_importLeftOut << tr("%1 now at %2 keeps its old address %3 in the list: %4")
                                       .arg(deviceLabel(*known), shownDeviceText(address),
                                            QString::fromUtf8(fieldText(known->devId)),
                                            tr("the address belongs to %1").arg(deviceLabel(*holder)));
            else
                m_importLeftOut << tr("%1 at %2 was not added: the address belongs to %3")
                                       .arg(shownDeviceText(serial), shownDeviceText(address), deviceLabel(*holder));
            continue;
        }
        // One device, one row: a serial the search heard twice (a device
        // answering on two addresses) is added once.
        if (const DRV_DEV_INFO *twin = isRealSerialId(serial.constData()) ? takenSerials.value(serial) : nullptr) {
            r.storeResult = -1;
            m_importLeftOut << tr("%1 at %2 was not added: the same device answered at %3")
                                   .arg(shownDeviceText(serial), shownDeviceText(address),
                                        shownDeviceText(fieldText(twin->devId)));
            continue;
        }
        taken.insert(address, &r);
        takenSerials.insert(serial, &r);
        if (known && fieldText(known->devId) != address)
            moves.append(qMakePair(known, static_cast<const DRV_DEV_INFO *>(&r)));
        else
            added[size_t(n++)].copyFieldsFrom(r);
    }
    // Stored first: only the devices the database took are registered.
    if (n > 0) {
        saveDevicesToDb(added.get(), n);
        handleDevicesAdded(added.get(), n);
    }
    for (const auto &move : qAsConst(moves))
        moveKnownDevice(move.first, *move.second);
    return n + moves.size();
}

void MainWindow::moveKnownDevice(DRV_DEV_INFO *known, const DRV_DEV_INFO &found)
{
    // The device page stores the move and tells this window as an edit of
    // the device's address: one record, logged in again there.
    const QString address = QString::fromUtf8(fieldText(found.devId));
    CDeviceManagement *devices = deviceManagement();
    DeviceManageWidget *page = devices ? devices->widget() : nullptr;
    QString why = tr("no device page");
    if (!page || page->moveDevice(known, address, QString::fromUtf8(fieldText(found.name)), &why) != 0)
        m_importLeftOut << tr("%1 now at %2 keeps its old address %3 in the list: %4")
                               .arg(deviceLabel(*known), shownDeviceText(address.toUtf8()),
                                    QString::fromUtf8(fieldText(known->devId)), why);
}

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
        auto *box = new QNvrWebMessageBox(this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTitle(tr("Hint"));
        box->setText(tr("The device list could not be saved: %1").arg(error));
        box->show();
    }
    return result;
}

bool MainWindow::setUnreadableDevicesAside()
{
    DeviceRegistry *registry = registryOfCore();
    const int32_t read = registry ? registry->devicesReadResult() : 0;
    const QString file = SystemConfigStore::instance().databasePath();
    const QString copy = file + QStringLiteral(".unreadable-")
        + asciitime::text(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd-hhmmss"));
    writeLog(0, "the device list of %s could not be read (%d)", registry ? registry->user().constData() : "",
             read);
    QNvrWebMessageBox ask(this);
    ask.setTitle(tr("Hint"));
    ask.setCancelVisible(true);
    ask.setText(tr("The device list in %1 could not be read (%2).\n"
                   "The client has started without devices and has changed nothing in the file.\n\n"
                   "OK: start a new device list with the devices that can still be read;\n"
                   "a copy of the whole file is kept as %3.\n"
                   "Cancel: keep the file as it is, to restore it from a backup;\n"
                   "until the client starts again no device is stored.")
                    .arg(file, QString::fromUtf8(tessaro_error_text(read)), copy));
    if (ask.exec() != 1)
        return false;
    int32_t rescued = 0;
    const int32_t result = cms_db_setDamagedDevicesAside(QFile::encodeName(copy).constData(), &rescued);
    QNvrWebMessageBox told(this);
    told.setTitle(tr("Hint"));
    if (result != 0) {
        writeLog(0, "the device list was not set aside (%d)", result);
        told.setText(tr("The device list could not be set aside (%1); the file is as it was.")
                         .arg(QString::fromUtf8(tessaro_error_text(result))));
        told.exec();
        return false;
    }
    registry->loadAll();
    DeviceRegistry::DeviceMap devices;
    registry->getDevices(devices);
    for (DRV_DEV_INFO *record : qAsConst(devices)) {
        if (record->channel != 0)
            continue;
        m_live.addGroupItem(QString::fromUtf8(fieldText(record->groupName)));
        m_live.addDeviceItem(record);
    }
    if (m_deviceManagement)
        m_deviceManagement->reloadDeviceTable();
    // Read before the pass goes on (an empty list is searched for at once).
    told.setText(tr("A new device list was started; %1 of the stored devices could still be read.\n"
                    "The copy of the old file: %2").arg(rescued).arg(copy));
    told.exec();
    return registry->devicesReadResult() == 0;
}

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
    // The list of a new platform log-in names devices the registry holds.
    const bool known = registryRecord(deviceKey(record)) != nullptr;
    handleDevicesAdded(record, 1);
    saveDevicesToDb(record, 1);
    DRV_DEV_INFO *stored = registryRecord(deviceKey(record));
    if (stored && stored != record) {
        // The list says whether the device is online; the registry's copy
        // starts offline and would stay so until the next notice.
        stored->online = record->online;
        stored->nvrOnline = record->nvrOnline;
        // A known NVR takes its channels' states, a known dual-lens camera
        // gives its lenses its own.
        if (known && stored->kind == DeviceKindPlatformNvr) {
            copyField(stored->channelOnline, record->channelOnline);
        } else if (known && isDualChannelCamera(stored)) {
            std::memset(stored->channelOnline, stored->online == 1 ? '1' : '0', 2);
            updateChannelStates(stored);
        }
    }
    // The player-device layer takes the device with the list's online
    // state, so that remote playback accepts it at once.
    if (stored)
        Global::instance()->addDevice(stored);
    if (stored && stored->kind == DeviceKindPlatformNvr) {
        // A known NVR's channels are there already, unless the tree lost them.
        if (!known || m_live.getChannelItemCount(stored) < 1)
            addChannelRecords(stored);
        updateChannelStates(stored);
    }
    if (known)
        refreshDeviceViews(stored); // the playback trees show the state too
    else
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
    if (isNvrDevice(record) && !text.contains("-CH-"))
        setNvrOnline(key, online);
    else
        setDeviceOnline(key, online);
}

void MainWindow::setNvrOnline(const char *key, bool online)
{
    DRV_DEV_INFO *record = registryRecord(QString::fromUtf8(key));
    if (!record)
        return;
    record->online = online ? 1 : 0;
    if (!online) {
        std::memset(record->channelOnline, '0', size_t(qBound(0, record->channelCount, kChannelOnlineSize)));
        updateChannelStates(record);
    }
    // Remote playback takes the NVR and its channels by the player device.
    PlayerDevicePtr player = Global::instance()->findDevice(QString::fromUtf8(key));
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
        if (nvr && n <= kChannelOnlineSize)
            nvr->channelOnline[n - 1] = state;
    } else if (isDualChannelCamera(record) && record->channel == 0) {
        record->channelOnline[0] = state;
        record->channelOnline[1] = state;
        updateChannelStates(record);
    } else {
        record->channelOnline[0] = state;
    }
    if (const PlayerDevicePtr player = Global::instance()->findDevice(QString::fromUtf8(text))) {
        player->online = online ? 1 : 0;
        if (player->isDualChannelCamera()) {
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

void MainWindow::refreshDeviceViews(DRV_DEV_INFO *record)
{
    if (!record)
        return;
    m_live.updateDeviceItem(record);
    CLocalVideoPlayback::updateDeviceState(record);
    CDeviceVideoPlayback::updateDeviceState(record);
}

void MainWindow::publishLearntSerial(DRV_DEV_INFO *record, const QByteArray &previous)
{
    if (!record || record->channel != 0)
        return;
    // The player device published under the old id gives way to one under
    // the serial, as the next start would publish it.
    DRV_DEV_INFO before;
    before.copyFieldsFrom(*record);
    setFieldText(before.serialId, previous);
    Global::instance()->removeDevice(&before);
    Global::instance()->addDevice(record);
    // Its channels or lenses and their states, as the log-in told the old one.
    if (isNvrDevice(record) || isDualChannelCamera(record)) {
        const int n = qBound(0, record->channelCount, kChannelOnlineSize - 1);
        Global::instance()->postDeviceEvent(record->loginHandle, 50, QByteArray::number(n).constData());
        Global::instance()->postDeviceEvent(record->loginHandle, 51,
                                            QByteArray(record->channelOnline, n).constData());
    }
    refreshDeviceViews(record);
}
