#ifndef PAVOLEN_REMOTECONFIG_NETWORK_NETWORKPAGE_H
#define PAVOLEN_REMOTECONFIG_NETWORK_NETWORKPAGE_H

#include "remotecfg_widget.h"

// A page whose save changes the camera's network (Ethernet, cloud host,
// media stream, GB28181). It keeps its own capability copy; once the camera
// has taken the set, the dialog shows the wait page and calls
// restartNetwork, which sends system control 1027 on the page's channel.
class NetworkPage : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    using RemoteCfg_Widget::RemoteCfg_Widget;

    int setDeviceInfo(DeviceCapability *capability) override;

public slots:
    void restartNetwork();

protected:
    // Sends a set on the page's channel (or `channel`) and shows its result
    // box; the camera's answer leads the dialog to the network restart.
    int64_t sendSet(int command, const QByteArray &text);
    int64_t sendSetOn(int command, int channel, const QByteArray &text);
};

#endif
