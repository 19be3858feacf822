// The texts of an NVR's channel pages as devsim reads them: the channel
// request of a get that rides on a set (2550, 2560, 2561) and the
// "ChannelCount=N" block lists of their sets (2555, 2565).
#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QString>

namespace devsim {

// What the NVR answers to a channel text it cannot use.
constexpr int kNvrTextMalformed = -2;
constexpr int kNvrTextNoSuchChannel = -24;

// A channel request's "0xff": every channel.
constexpr int kEveryNvrChannel = -2;

// The channel a request (`<REQUEST_PARAM ChannelId="n"/>`) names: its
// 0-based index, kEveryNvrChannel, or -1 for none of the NVR's.
int requestedNvrChannel(const QByteArray &text, int channelCount);
// The result for a request that names no channel: -24 when it names one
// the NVR lacks, else -2.
int refusedNvrRequest(const QByteArray &text);

// The `tag` elements of a set text; a leading "ChannelCount=N" line is
// checked against their number. False when it does not parse or holds none.
bool parseNvrBlocks(const QByteArray &text, const QString &tag, QList<QDomElement> *out);

// An integer attribute; clears *ok when it is missing or not a number.
int nvrIntAttribute(const QDomElement &e, const char *name, bool *ok);

} // namespace devsim
