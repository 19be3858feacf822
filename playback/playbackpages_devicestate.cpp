// What the main window tells the playback pages about a device: its live
// view and recording state, its 4G data plan and its network mode. These
// work on the player-device layer alone and need no page.

#include "playbackpages.h"

#include "global.h"
#include "playerdevice.h"

#include "devinfo.h"

namespace {

// The player device of a record in one registry. The layer holds a device
// under its serial id, or under its address while the serial is unknown; a
// device published before its serial arrived stays under its address.
PlayerDevicePtr registered(const DRV_DEV_INFO *record, bool local)
{
    if (!record)
        return {};
    const auto global = Global::instance();
    auto find = [&global, local](const QString &id) {
        return id.isEmpty() ? PlayerDevicePtr() : local ? global->findLocalDevice(id) : global->findDevice(id);
    };
    if (PlayerDevicePtr d = find(QString::fromUtf8(fieldText(record->serialId))))
        return d;
    const QString address = QString::fromUtf8(fieldText(record->devId));
    const PlayerDevicePtr d = find(address);
    if (d && !d->hasParent() && QString::fromUtf8(d->connInfo.address) == address)
        return d;
    return {};
}

int updateState(const DRV_DEV_INFO *record, bool local)
{
    PlayerDevicePtr d = registered(record, local);
    // The record of channel n stands for the device's channel n - 1.
    if (d && record->channel > 0)
        d = d->channel(record->channel - 1);
    if (!d)
        return -1;
    bool preview = false;
    bool recording = false;
    for (const DevStreamSlot &slot : record->streams) {
        preview = preview || slot.previewing;
        recording = recording || slot.manualRecording || slot.scheduleRecording;
    }
    d->previewFlag = preview ? 1 : 0;
    d->recordFlag = recording ? 1 : 0;
    if (local)
        Global::instance()->notifyLocalDeviceStatus(d);
    else
        Global::instance()->notifyDeviceStatus(d);
    return 0;
}

} // namespace

int CDeviceVideoPlayback::updateDeviceState(DRV_DEV_INFO *record)
{
    return updateState(record, false);
}

int CLocalVideoPlayback::updateDeviceState(DRV_DEV_INFO *record)
{
    return updateState(record, true);
}

void CDeviceVideoPlayback::setDeviceComboInfo(DRV_DEV_INFO *record, int32_t tstcard, int32_t remind, int32_t comboType)
{
    const PlayerDevicePtr d = registered(record, false);
    if (!d)
        return;
    d->remind = remind;
    d->tstcard = tstcard;
    d->comboType = comboType;
    ReplayRender *pane = d->activeRender();
    if (!pane)
        return;
    if (isDataPlanBlocked(remind) && d->replayPlaying && !pane->isStopped()) {
        if (PlaybackWindowLink *window = Global::instance()->recordWnd())
            window->stopDeviceReplay(d);
    }
    pane->refresh();
}

void CDeviceVideoPlayback::setNetworkMode(DRV_DEV_INFO *record, int32_t mode)
{
    const PlayerDevicePtr d = registered(record, false);
    if (!d)
        return;
    d->netWorkMode = mode;
    if (!d->isDualChannelCamera())
        return;
    const int lenses = int(qstrnlen(d->channelStates, sizeof d->channelStates));
    for (int i = 0; i < lenses; ++i) {
        if (const PlayerDevicePtr lens = d->channel(i))
            lens->netWorkMode = mode;
    }
}
