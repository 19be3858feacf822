// Platform notices (event 1018) after a platform log-in: the account's
// device list, share permissions, data plans, network mode, capability
// strings, online and offline notices, and the data-plan query timer.
#include "mainwindow.h"

#include "global.h"

#include "clouddevicelist.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "pavolenevent.h"
#include "platformnotices.h"
#include "playbackpages.h"
#include "sdkcore.h"

#include <dravik.h>

#include <QDebug>

#include <memory>

using namespace PlatformNotices;

// Takes ownership of the message, which is freed on every way out, so the handlers may use it only
// during their call. Returns -1 without an SDK core and 0 otherwise, also for types it does not
// know and for notices dropped while closing. Device list and share permissions need the live
// pages; until those exist the text is stored, and a later notice of the same type replaces it.
int MainWindow::handlePlatformNotice(PlatformMsg *message)
{
    std::unique_ptr<PlatformMsg> owned(message);
    if (!g_sdkCore)
        return -1;
    if (!message || m_closing)
        return 0;
    QByteArray text;
    message->readText(0, message->length(), &text);
    switch (message->type) {
    case QX_PMSG_SYSTEM_INFO:
        m_live.forwardToNvrConfig(text, 3030);
        break;
    case QX_PMSG_CAPABILITY:
        handlePlatformCapability(message);
        break;
    case QX_PMSG_NETWORK_MODE:
        handleNetWorkMode(message);
        break;
    case QX_PMSG_DEVICE_LIST:
        if (m_live.exists())
            loadCloudDeviceList(message);
        else
            m_storedDeviceList = text;
        break;
    case QX_PMSG_STREAM_ANSWER:
        m_live.updatePaneByDeviceId(text.left(31).constData());
        break;
    case QX_PMSG_PTZ_ANSWER: {
        // This handler gets the raw data instead of text, because the sender's id lies behind the
        // text's terminating zero.
        DeviceEventMsg ptz;
        ptz.type = 21;
        ptz.data = message->data; // the text, its zero, the sender's device id
        ptz.hasData = true;
        m_live.onPtzResponse(&ptz, true);
        break;
    }
    case QX_PMSG_TALK_OPENED:
    case QX_PMSG_TALK_CLOSED:
        m_live.onTalkbackNotify(message);
        break;
    case QX_PMSG_DEVICE_ONLINE:
    case QX_PMSG_DEVICE_ONLINE2:
        handlePlatformDeviceStatus(text.constData(), true);
        break;
    case QX_PMSG_DEVICE_OFFLINE:
    case QX_PMSG_DEVICE_OFFLINE2:
    case QX_PMSG_DEVICE_OFFLINE3:
        handlePlatformDeviceStatus(text.constData(), false);
        break;
    case QX_PMSG_COMBO_INFO:
        handleComboInfo(message);
        break;
    case QX_PMSG_PLATFORM_LOST:
        onPlatformLost(text);
        break;
    case QX_PMSG_SHARE_PERMISSIONS:
        if (m_live.exists())
            applySharePermissions(message);
        else
            m_storedSharePermissions = text;
        break;
    default:
        break;
    }
    return 0;
}

// Works on a fresh notice or, with a null message, on the list stored before the live pages
// existed. The stored text is cleared as it is taken, so it is loaded once; an empty one ends the
// call.
void MainWindow::loadCloudDeviceList(const PlatformMsg *message)
{
    QByteArray text;
    if (message) {
        message->readText(0, message->length(), &text);
    } else {
        text = m_storedDeviceList;
        m_storedDeviceList.clear();
        if (text.isEmpty())
            return;
    }
    std::vector<CloudDeviceEntry> entries;
    QStringList errors;
    // A failed parse is logged but does not end the load: the entries read up to then are still
    // added.
    if (!parseCloudDeviceList(text, &entries, &errors))
        writeLog(1, "platform device list not fully read");
    for (const QString &error : qAsConst(errors))
        writeLog(1, "%s", error.toUtf8().constData());
    // The entry keeps ownership of its record; addCloudDevice gets a plain pointer, and the
    // entries are destroyed when this method ends.
    for (CloudDeviceEntry &entry : entries)
        addCloudDevice(entry.record.get(), entry.channelCount);
    m_live.sortDefaultGroup();
    if (g_sdkCore && g_sdkCore->registry())
        g_sdkCore->registry()->freeDeviceDbCache();
    // Permissions that arrived before the pages existed apply now.
    if (!message && !m_storedSharePermissions.isEmpty()) {
        // The stored text is wrapped as a notice to go the same way as a fresh one. This has to
        // follow the adding of the devices, because applySharePermissions skips serials the
        // registry does not know.
        PlatformMsg stored;
        stored.type = QX_PMSG_SHARE_PERMISSIONS;
        stored.data = m_storedSharePermissions;
        m_storedSharePermissions.clear();
        applySharePermissions(&stored);
    }
}

// Writes the permissions into the device records and, where a device has channels of its own, into
// those too. With a null message it reads the stored text and leaves it stored. Without a registry
// or with unreadable text nothing changes, and the recovery timer is not started.
void MainWindow::applySharePermissions(const PlatformMsg *message)
{
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    QByteArray text;
    if (message)
        message->readText(0, message->length(), &text);
    else
        text = m_storedSharePermissions;
    QList<SharePermission> entries;
    if (!registry || !parseSharePermissions(text, &entries))
        return;
    for (const SharePermission &entry : qAsConst(entries)) {
        DRV_DEV_INFO *record = nullptr;
        if (registry->findBySerial(entry.devId.constData(), &record) != 0 || !record)
            continue;
        setFieldText(record->sharePermissions, entry.permissions);
        const bool dualLens = isDualChannelCamera(record);
        if (entry.devTypeId == "200" || entry.devTypeId == "201" || dualLens) {
            // Channels count from 1, and the upper limit is the smaller of the notice's count and
            // kMaxChannels, so a large number in the notice cannot stretch the loop.
            for (int j = 1; j <= entry.channelCount && j <= DeviceRegistry::kMaxChannels; ++j) {
                DRV_DEV_INFO *channel = nullptr;
                if (registry->findBySerialAndChannel(entry.devId.constData(), j, &channel) != 0 || !channel)
                    continue;
                // A channel that is not shared is zeroed, so permissions from an earlier notice do
                // not linger. With four channels of which 1 and 3 are shared, 2 and 4 end up
                // empty; on a dual-lens camera each channel found takes the device's permissions.
                if (dualLens || channelShared(entry, j))
                    copyField(channel->sharePermissions, record->sharePermissions);
                else
                    std::memset(channel->sharePermissions, 0, sizeof channel->sharePermissions);
                // The channel number turns into a zero-based index here: channel 1 is updated as
                // 0.
                Global::instance()->updateChannel(channel, j - 1);
            }
        }
        Global::instance()->updateDevice(record);
    }
    // Live recovery waits for the permissions and then runs from timerEvent. Stopping the timer
    // first leaves one pending recovery when notices follow each other within 10 ms.
    stopTimer(m_recoverPlayTimer);
    m_recoverPlayTimer = startTimer(10, Qt::CoarseTimer);
}

// A notice that cannot be read is logged, while one for a device not in the registry is dropped
// silently. A dual-lens camera's channels have records of their own, so they get the same plan
// data as the device.
void MainWindow::handleComboInfo(const PlatformMsg *message)
{
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    ComboInfo info;
    if (!registry || !message || !parseComboInfo(*message, &info)) {
        writeLog(1, "data-plan notice ignored: too short or not understood");
        return;
    }
    DRV_DEV_INFO *record = nullptr;
    if (registry->findByDevSn(info.devSn.constData(), &record) != 0 || !record)
        return;
    setComboInfo(record, info.tstcard, info.remind, info.comboType);
    if (isDualChannelCamera(record)) {
        for (int j = 1; j <= record->channelCount; ++j)
            setComboInfo(registryRecord(channelKey(record, j)), info.tstcard, info.remind, info.comboType);
    }
}

void MainWindow::handleNetWorkMode(const PlatformMsg *message)
{
    QByteArray text, id, value;
    if (message)
        message->readText(0, message->length(), &text);
    if (!parseDevIdNotice(text, &id, "NetWorkMode", &value))
        return;
    DRV_DEV_INFO *record = registryRecord(QString::fromUtf8(id));
    if (!record)
        return;
    // The old mode is read before the record is passed on, since a comparison made afterwards
    // could already see the new value.
    const int32_t old = record->netWorkMode;
    // Surrounding blanks are cut off, and text that is no number gives mode 0.
    const int32_t mode = value.trimmed().toInt();
    m_live.setNetWorkMode(record, mode);
    CDeviceVideoPlayback::setNetworkMode(record, mode);
    // Both setters above run for each notice; only the redrawing of the views is saved when the
    // mode is the same. A dual-lens camera has its channels redrawn too.
    if (mode != old) {
        refreshDeviceViews(record);
        if (isDualChannelCamera(record)) {
            for (int j = 1; j <= record->channelCount; ++j)
                refreshDeviceViews(registryRecord(channelKey(record, j)));
        }
    }
}

// The device must be known to the player layer first: if it is not, the registry record is left
// alone as well.
void MainWindow::handlePlatformCapability(const PlatformMsg *message)
{
    QByteArray text, id, capabilities;
    if (message)
        message->readText(0, message->length(), &text);
    if (!parseDevIdNotice(text, &id, "SystemConfigString", &capabilities))
        return;
    // The player-device layer keeps the ability text of the device; the
    // record takes the PTZ flags.
    const PlayerDevicePtr player = Global::instance()->findDevice(QString::fromUtf8(id));
    if (!player)
        return;
    player->setAbilityText(QString::fromUtf8(capabilities));
    DRV_DEV_INFO *record = registryRecord(QString::fromUtf8(id));
    if (!record)
        return;
    // The flags are only ever raised here: a later capability text without these words does not
    // reset them to 0.
    if (capabilities.contains("iot_ptz_control"))
        record->iotPtzControl = 1;
    if (capabilities.contains("iot_ptz_232_support"))
        record->iotPtz232Support = 1;
}

// Goes over the device records, leaving out channels and devices whose last query is too recent by
// comboQueryDue. The time is taken once before the loop, so the devices queried in one round carry
// the same stamp.
void MainWindow::onGetComboInfoTimer()
{
    qDebug() << "MainWindow::onGetComboInfoTimer() Enter===";
    if (!g_sdkCore || !g_sdkCore->registry())
        return;
    DeviceRegistry::DeviceMap devices;
    g_sdkCore->registry()->getDevices(devices);
    const int64_t now = nowMs();
    for (DRV_DEV_INFO *record : qAsConst(devices)) {
        if (!record || record->channel != 0 || !comboQueryDue(record, now))
            continue;
        QX_QueryComboInfo(fieldText(record->devSn).constData(), "4g", "");
        // The stamp is what comboQueryDue can measure from at the next tick; without it the
        // device's query time would not move on.
        record->comboQueryTime = now;
    }
}
