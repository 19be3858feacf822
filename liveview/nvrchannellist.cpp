/*
 * Turns the device's rootless run of ChannelInfo elements into channel numbers and protocol codes,
 * with nvrChannelProtocol supplying the code of each entry.
 */
#include "nvrchannellist.h"

#include <QDomDocument>

int nvrChannelProtocol(const QString &name)
{
    if (name == QLatin1String("HRX"))
        return 0;
    if (name == QLatin1String("ONVIF"))
        return 1;
    if (name == QLatin1String("RTSP"))
        return 2;
    return -1;
}

QList<NvrChannelListEntry> parseNvrChannelList(const QByteArray &text)
{
    QList<NvrChannelListEntry> out;
    QDomDocument doc;
    // XML allows a single root element, so the text is wrapped in one; without it a second
    // ChannelInfo would make the whole text fail to parse.
    if (!doc.setContent(QByteArray("<MESSAGE_BODY>") + text + QByteArray("</MESSAGE_BODY>")))
        return out;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("ChannelInfo"))
            continue;
        NvrChannelListEntry entry;
        bool ok = false;
        const int id = e.attribute(QStringLiteral("ChannelId")).toInt(&ok, 10);
        entry.channelId = ok ? id : 0;
        entry.protocol = nvrChannelProtocol(e.attribute(QStringLiteral("Protocol")));
        out.append(entry);
    }
    return out;
}
