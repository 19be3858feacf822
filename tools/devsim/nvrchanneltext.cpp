/*
 * Reads the request and block texts of the NVR's channel pages for the classes that keep the
 * settings.
 */
#include "nvrchanneltext.h"

#include <QDomDocument>

namespace devsim {

// A missing ChannelId reads as empty text, fails toInt() and gives -1, just like an index outside
// 0..channelCount-1.
int requestedNvrChannel(const QByteArray &text, int channelCount)
{
    QDomDocument doc;
    if (!doc.setContent(QString::fromUtf8(text)))
        return -1;
    const QString id = doc.documentElement().attribute(QStringLiteral("ChannelId"));
    if (id.compare(QLatin1String("0xff"), Qt::CaseInsensitive) == 0)
        return kEveryNvrChannel;
    bool ok = false;
    const int channel = id.toInt(&ok);
    return ok && channel >= 0 && channel < channelCount ? channel : -1;
}

int refusedNvrRequest(const QByteArray &text)
{
    // A plain text search, so a request that does not parse but mentions ChannelId also gets -24.
    return text.contains("ChannelId") ? kNvrTextNoSuchChannel : kNvrTextMalformed;
}

// Appends to *out and compares its whole size with the count, so the caller must pass an empty
// list.
bool parseNvrBlocks(const QByteArray &text, const QString &tag, QList<QDomElement> *out)
{
    QByteArray body = text;
    int expected = -1;
    if (body.startsWith("ChannelCount=")) {
        const int end = body.indexOf('\n');
        bool ok = false;
        // 13 is the length of "ChannelCount="; trimming drops the "\r" of a CRLF line end.
        expected = body.mid(13, (end < 0 ? body.size() : end) - 13).trimmed().toInt(&ok);
        if (!ok)
            return false;
        body = end < 0 ? QByteArray() : body.mid(end + 1);
    }
    QDomDocument doc;
    // The blocks are siblings, and XML allows one root, so they are wrapped before parsing.
    if (!doc.setContent(QString::fromUtf8("<MESSAGE_BODY>" + body + "</MESSAGE_BODY>")))
        return false;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == tag)
            out->append(e);
    }
    return !out->isEmpty() && (expected < 0 || expected == out->size());
}

int nvrIntAttribute(const QDomElement &e, const char *name, bool *ok)
{
    bool good = false;
    const int v = e.attribute(QLatin1String(name)).toInt(&good);
    // Only ever clears *ok, so a caller can set it true once, read several attributes and test it
    // at the end.
    if (!good)
        *ok = false;
    return v;
}

} // namespace devsim
