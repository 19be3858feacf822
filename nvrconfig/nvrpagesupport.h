#ifndef PAVOLEN_NVRCONFIG_NVRPAGESUPPORT_H
#define PAVOLEN_NVRCONFIG_NVRPAGESUPPORT_H

#include "nvranswer.h"

#include <QByteArray>
#include <QString>

struct DRV_DEV_INFO;

// Helpers the NVR channel and storage pages share.
namespace nvrpage {

// The channel request of the stream and preview pages: ChannelId as a
// decimal index, or "0xff" (all channels) for 255.
QByteArray channelRequest(int channel);

// Why the NVR's channel (0-based index) refuses per-channel settings, as an
// untranslated source text of the "NvrChannelRefusal" context, or null when
// the channel may be set (no record, or online on the private protocol).
const char *channelRefusal(const DRV_DEV_INFO *nvr, int channel);
QString channelRefusalText(const char *refusal);

// An attribute's number: its leading digits (and sign), 0 for none.
inline int leadingInt(const QString &text)
{
    return NvrAnswer::leadingInt(text.toUtf8());
}

// Copies at most size - 1 bytes into a zero-filled field, never cutting a
// UTF-8 sequence.
void copyField(char *field, int size, const QByteArray &value);

} // namespace nvrpage

#endif
