#ifndef PAVOLEN_LIVEVIEW_NVRCHANNELLIST_H
#define PAVOLEN_LIVEVIEW_NVRCHANNELLIST_H

// The NVR's answer to the channel-list request: a sequence of ChannelInfo
// elements without a common root, one per channel, e.g.
//   <ChannelInfo ChannelId="1" IpAddr=".." Protocol="ONVIF" ChannnelName=".." Status="1"/>
// The tree reads the channel number and the protocol of each.

#include <QByteArray>
#include <QList>

struct NvrChannelListEntry {
    int channelId = 0; // the ChannelId attribute; 0 when it is not a number
    int protocol = -1; // 0 "HRX", 1 "ONVIF", 2 "RTSP"; -1 any other value
};

// The ChannelInfo elements in document order (other elements are skipped).
// A text that does not parse yields none.
QList<NvrChannelListEntry> parseNvrChannelList(const QByteArray &text);

// The protocol code of a Protocol attribute (exact, case-sensitive): 0, 1,
// 2, or -1 for anything else.
int nvrChannelProtocol(const QString &name);

#endif // PAVOLEN_LIVEVIEW_NVRCHANNELLIST_H
