#ifndef PAVOLEN_NVRCHANNELS_NVRCHANNELSEAMS_H
#define PAVOLEN_NVRCHANNELS_NVRCHANNELSEAMS_H

// What the NVR channel dialogs take from outside: the video widget that
// owns them, the channel selector of the NVR configuration, and the device
// registry.

#include <functional>

class DeviceRegistry;
class QString;
class QWidget;
struct DRV_DEV_INFO;

// What the live view's video widget does for the video-management dialog.
class ChannelManagerHost
{
public:
    virtual ~ChannelManagerHost() = default;
    // Stops any pane that shows the channel record.
    virtual int stopDevicePreview(DRV_DEV_INFO *channel) = 0;
    virtual void setDialogOpen(bool open) = 0;
    // Runs the NVR configuration window modally on its network tab for the
    // NVR and channel; does nothing while that window does not exist.
    virtual void runNvrNetworkConfig(DRV_DEV_INFO *nvr, int channel) = 0;
};

// The channel selection dialog the channel-name dialog opens to pick the
// channels its name is copied to. The dialog calls its owner's
// getChannelMap and marks the ticked channels' records.
class ChannelCopySelector
{
public:
    virtual ~ChannelCopySelector() = default;
    virtual void setChannelCount(int count, int current) = 0;
    virtual void setCopyType(int type) = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual void show() = 0;
};

namespace NvrChannelSeams {

// Makes the selector of a channel-name dialog (owner = the dialog, which
// deletes it). Without a factory the dialog has no selector and Copy does
// nothing.
using SelectorFactory = std::function<ChannelCopySelector *(QWidget *owner)>;
void setSelectorFactory(SelectorFactory factory);
ChannelCopySelector *makeSelector(QWidget *owner);

// The camera search's timing: answers are collected for collectMs
// (10000), then the search ends at the first quietMs tick (3000) that
// brought no new camera. Tests shorten both.
int searchCollectMs();
int searchQuietMs();
void setSearchTiming(int collectMs, int quietMs);

// The registry of the running SDK core, or the one a test set.
DeviceRegistry *registry();
void setRegistry(DeviceRegistry *registry);

} // namespace NvrChannelSeams

#endif
