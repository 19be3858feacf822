/*
 * Keeps one display record per channel, renders the records as Overlay elements and takes them
 * back from a set text. Titles are stored and sent as hexadecimal text; until one is set, the
 * title is worked out from the channel name passed in with each call. reset() fixes the number of
 * channels, and requests and sets are checked against it. apply() collects its changes first and
 * stores them at the end, so a refused text leaves the records alone.
 */
#include "nvrchannelosd.h"

#include "deviceconfig.h"
#include "nvrchanneltext.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace devsim {

namespace {

// Digits must come in pairs: "4E" passes, "4E5" does not. Empty text passes too, which lets a set
// blank the title.
bool isHexText(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    return hex.match(text).hasMatch();
}

// The channel list may be shorter than the display records; an empty name then makes titleHex()
// fall back to "CHn".
QString channelName(const QList<ChannelSpec> &channels, int channel)
{
    return channel < channels.size() ? channels.at(channel).name : QString();
}

} // namespace

QByteArray NvrChannelOsd::nameHex(const QString &name)
{
    // Qt may be built without the GBK codec; UTF-8 then stands in, which gives the same digits for
    // ASCII names ("CH1" is 434831).
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    return (gbk ? gbk->fromUnicode(name) : name.toUtf8()).toHex();
}

void NvrChannelOsd::reset(int channelCount)
{
    m_channels = QVector<ChannelOsd>(qMax(0, channelCount));
}

QByteArray NvrChannelOsd::titleHex(int channel, const QString &name) const
{
    // titleSet decides, not the text, so a title set to empty stays empty. Channel numbers are
    // 0-based: channel 0 without a name becomes "CH1".
    if (channel >= 0 && channel < m_channels.size() && m_channels.at(channel).titleSet)
        return m_channels.at(channel).titleHex;
    return nameHex(name.isEmpty() ? QStringLiteral("CH%1").arg(channel + 1) : name);
}

// The channel must be a valid index, since at() does not tolerate others; the callers check it or
// count within range. OsdTitle is hexadecimal while DefaultOsdTitle is plain text.
QByteArray NvrChannelOsd::overlay(int channel, const QString &name) const
{
    const ChannelOsd &c = m_channels.at(channel);
    return "<Overlay ChannelId=\"" + QByteArray::number(channel) + "\" Enable=\"" + QByteArray::number(c.enable)
           + "\" Transparency=\"" + QByteArray::number(c.transparency) + "\"><TimeOverlay PosX=\""
           + QByteArray::number(c.timePosX) + "\" PosY=\"" + QByteArray::number(c.timePosY) + "\" Format=\""
           + DeviceConfig::xmlEscape(c.timeFormat) + "\" WeekDisplayEn=\"" + QByteArray::number(c.weekDisplay)
           + "\" /><TitleOverlay PosX=\"" + QByteArray::number(c.titlePosX) + "\" PosY=\""
           + QByteArray::number(c.titlePosY) + "\" OsdTitle=\"" + titleHex(channel, name) + "\" DefaultOsdTitle=\"CH"
           + QByteArray::number(channel + 1) + "\" /></Overlay>";
}

QByteArray NvrChannelOsd::document(const QList<ChannelSpec> &channels) const
{
    QByteArray out;
    for (int i = 0; i < m_channels.size(); ++i)
        out += overlay(i, channelName(channels, i));
    return out;
}

int NvrChannelOsd::answerRequest(const QByteArray &text, const QList<ChannelSpec> &channels,
                                 QByteArray *answer) const
{
    const int channel = requestedNvrChannel(text, m_channels.size());
    // kEveryNvrChannel is negative as well, so it has to be tested before the refusal below. A
    // refused request leaves *answer untouched.
    if (channel == kEveryNvrChannel) {
        *answer = document(channels);
        return 0;
    }
    if (channel < 0)
        return refusedNvrRequest(text);
    *answer = overlay(channel, channelName(channels, channel));
    return 0;
}

int NvrChannelOsd::apply(const QByteArray &text)
{
    QList<QDomElement> blocks;
    if (!parseNvrBlocks(text, QStringLiteral("Overlay"), &blocks))
        return kNvrTextMalformed;
    // All or nothing: every block is checked before a channel changes.
    QList<QPair<int, ChannelOsd>> changes;
    for (const QDomElement &e : qAsConst(blocks)) {
        bool ok = true;
        const int channel = nvrIntAttribute(e, "ChannelId", &ok);
        if (!ok || channel < 0 || channel >= m_channels.size())
            return kNvrTextNoSuchChannel;
        // Starts from the stored record, so what the block leaves out is kept. If a channel comes
        // twice, both copies start here and the later one wins whole.
        ChannelOsd c = m_channels.at(channel);
        const QDomElement time = e.firstChildElement(QStringLiteral("TimeOverlay"));
        const QDomElement title = e.firstChildElement(QStringLiteral("TitleOverlay"));
        if (time.isNull() || title.isNull())
            return kNvrTextMalformed;
        // nvrIntAttribute() clears ok but does not set it again, so the single test further down
        // covers all these reads.
        c.enable = nvrIntAttribute(e, "Enable", &ok);
        c.transparency = nvrIntAttribute(e, "Transparency", &ok);
        c.timePosX = nvrIntAttribute(time, "PosX", &ok);
        c.timePosY = nvrIntAttribute(time, "PosY", &ok);
        c.timeFormat = time.attribute(QStringLiteral("Format"));
        if (time.hasAttribute(QStringLiteral("WeekDisplayEn")))
            c.weekDisplay = nvrIntAttribute(time, "WeekDisplayEn", &ok);
        c.titlePosX = nvrIntAttribute(title, "PosX", &ok);
        c.titlePosY = nvrIntAttribute(title, "PosY", &ok);
        const QString hex = title.attribute(QStringLiteral("OsdTitle"));
        if (!ok || c.timeFormat.isEmpty() || !isHexText(hex))
            return kNvrTextMalformed;
        // Lower case matches what nameHex() produces, so set and derived titles read alike.
        c.titleHex = hex.toLatin1().toLower();
        c.titleSet = true;
        changes.append({channel, c});
    }
    for (const auto &change : qAsConst(changes))
        m_channels[change.first] = change.second;
    return 0;
}

} // namespace devsim
