/*
 * Converts pane positions to and from the two stored forms: a packed integer for a single device
 * and a counted text list for channels. Writers do not check the slot; the readers do, and drop
 * what lies outside the pane range.
 */
#include "recentplaycodec.h"

namespace RecentPlayCodec {

namespace {

constexpr int kSlots = 64;
constexpr int kMainKind = 2;
constexpr int kSubKind = 3;

bool validSlot(int slot)
{
    return slot >= 0 && slot < kSlots;
}

} // namespace

int singleCode(int slot, int stream)
{
    // The slot takes the low 16 bits and the stream kind the bits above: slot 5 on the sub stream
    // gives 5 + 3 * 65536 = 196613.
    return slot | ((stream == 1 ? kSubKind : kMainKind) << 16);
}

bool decodeSingleCode(int code, int *slot, int *stream)
{
    const int kind = code >> 16;
    const int s = code & 0xFFFF;
    // The outputs are written only after both checks pass, so a rejected code leaves the caller's
    // values alone.
    if ((kind != kMainKind && kind != kSubKind) || !validSlot(s))
        return false;
    *slot = s;
    *stream = kind == kSubKind ? 1 : 0;
    return true;
}

QByteArray appendChannelEntry(const QByteArray &text, int channel, int slot, int stream)
{
    const QByteArray entry = QByteArray::number(channel) + ',' + QByteArray::number(slot) + ','
        + (stream == 1 ? "1" : "0") + '-';
    const int colon = text.indexOf(':');
    if (text.isEmpty() || colon < 0)
        return "01:" + entry;
    // The count is raised along with the list: "01:1,0,1-" plus channel 3, slot 1, stream 1
    // becomes "02:1,0,1-3,1,1-".
    const int count = text.left(colon).toInt() + 1;
    return QByteArray::number(count).rightJustified(2, '0') + text.mid(colon) + entry;
}

QList<ChannelEntry> channelEntries(const QByteArray &text)
{
    QList<ChannelEntry> entries;
    const int colon = text.indexOf(':');
    if (colon < 0)
        return entries;
    const int count = text.left(colon).toInt();
    QByteArray rest = text.mid(colon + 1);
    for (int i = 0; i < count && i < kSlots; ++i) {
        const int hyphen = rest.indexOf('-');
        if (hyphen < 1)
            break;
        const QList<QByteArray> parts = rest.left(hyphen).split(',');
        if (parts.size() < 3)
            break;
        // The entry is consumed before its numbers are checked, so a bad number or slot skips just
        // this entry, though it still uses up one of the count.
        rest = rest.mid(hyphen + 1);
        ChannelEntry e;
        bool okChannel = false, okSlot = false;
        e.channel = parts[0].toInt(&okChannel);
        e.slot = parts[1].toInt(&okSlot);
        e.stream = parts[2].toInt() == 1 ? 1 : 0;
        if (okChannel && okSlot && validSlot(e.slot))
            entries.append(e);
    }
    return entries;
}

} // namespace RecentPlayCodec
