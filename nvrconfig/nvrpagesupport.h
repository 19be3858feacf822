#ifndef PAVOLEN_NVRCONFIG_NVRPAGESUPPORT_H
#define PAVOLEN_NVRCONFIG_NVRPAGESUPPORT_H

#include <QByteArray>
#include <QString>

class QLabel;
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

// Attribute value of a set text: the value with &, <, > and " escaped, so a
// typed text can neither end its attribute nor add one.
QByteArray xmlValue(const QString &value);

// Integer of a text read like C's atoi: leading blanks, a sign, the digits
// that follow; 0 without digits.
int leadingInt(const QString &text);

// A grey one-pixel separator (the pages' split lines).
void makeSplitLine(QLabel *line);

// Copies at most size - 1 bytes into a zero-filled field, never cutting a
// UTF-8 sequence.
void copyField(char *field, int size, const QByteArray &value);

} // namespace nvrpage

#endif
