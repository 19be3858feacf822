// The NVR's channel list refreshes its channel records: the protocol each
// channel is reached by, and the name the tree shows (a locally stored
// name, else "CH_" and the channel number).

#include "mainviewdevicelist.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "nvrchannellist.h"
#include "sdkcore.h"

int MainviewDeviceList::updateNvrChannelsFromList(int64_t handle, const char *text)
{
    DeviceRegistry *reg = g_sdkCore ? g_sdkCore->registry() : nullptr;
    DRV_DEV_INFO *nvr = nullptr;
    if (!text || !reg || reg->findByHandle(handle, &nvr) != 0 || !nvr)
        return -1;

    QMap<int, QByteArray> storedNames;
    reg->readChannelNames(fieldText(nvr->serialId), &storedNames);

    // The channel number in each element picks both the record and its name,
    // so a list in any order labels every channel right.
    for (const NvrChannelListEntry &entry : parseNvrChannelList(QByteArray(text))) {
        if (entry.channelId < 1)
            continue;
        DRV_DEV_INFO *channel = findRecord(channelKey(nvr, entry.channelId));
        if (!channel)
            continue;
        if (entry.protocol >= 0)
            channel->protocol = entry.protocol;
        const QByteArray name = storedNames.contains(entry.channelId)
            ? storedNames.value(entry.channelId)
            : QByteArray("CH_") + QByteArray::number(entry.channelId).rightJustified(2, '0');
        setFieldText(channel->name, name);
        updateDeviceItemName(channel);
    }
    return 0;
}
