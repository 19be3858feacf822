#ifndef PAVOLEN_LIVEVIEW_RECENTPLAYCODEC_H
#define PAVOLEN_LIVEVIEW_RECENTPLAYCODEC_H

// The two forms of the recently played layout in a device record:
//  - a single device: recentPlayText is the layout value ("%d") and
//    recentPlayCode (stream kind << 16) | pane slot, kind 2 main, 3 sub;
//  - an NVR or dual-lens camera: recentPlayCode is the layout value and
//    recentPlayText "NN:" followed by one "channel,slot,stream-" entry per
//    pane (stream 1 sub, 0 main), for example "02:1,0,1-3,1,1-".

#include <QByteArray>
#include <QList>

namespace RecentPlayCodec {

struct ChannelEntry {
    int channel = 0;
    int slot = 0;
    int stream = 0;
};

// The code of a single device shown in `slot` on `stream` (0 main, 1 sub).
int singleCode(int slot, int stream);
// Slot and stream of a single device's code; false when the code holds no
// pane (a stream kind other than 2 or 3, or a slot outside 0..63).
bool decodeSingleCode(int code, int *slot, int *stream);

// The channel list with one more entry.
QByteArray appendChannelEntry(const QByteArray &text, int channel, int slot, int stream);
// The entries of a channel list; a malformed entry ends the list, and an
// entry whose slot lies outside 0..63 is passed over.
QList<ChannelEntry> channelEntries(const QByteArray &text);

} // namespace RecentPlayCodec

#endif // PAVOLEN_LIVEVIEW_RECENTPLAYCODEC_H
