// The NVR's own channel management commands beyond the channel list: the
// LAN search (3801 start, 3802 stop), the overlay of a channel (2550) and
// the OSD titles (2555).
#include "deviceconfig.h"

#include <QDomDocument>

namespace devsim {

namespace {
constexpr int kSearchStart = 3801;
constexpr int kSearchStop = 3802;
constexpr int kOverlay = 2550;
constexpr int kOsdTitles = 2555;
constexpr int kAllChannels = 255;
constexpr int kRefusedText = -23;
constexpr int kUnknownChannel = -24;
} // namespace

bool DeviceConfig::handleNvrChannelCommand(CommandKind kind, int code, const QByteArray &text,
                                           CommandAnswer *answer)
{
    if (kind == CommandKind::Get && code == kSearchStart) {
        answer->laterAnswers = m_nvrChannels.searchAnswers();
        return true;
    }
    if (kind == CommandKind::Get && code == kSearchStop)
        return true;
    if (kind == CommandKind::Set && code == kOverlay) {
        QDomDocument doc;
        if (!doc.setContent(QString::fromLatin1(text)) || doc.documentElement().tagName() != QLatin1String("REQUEST_PARAM")) {
            answer->result = kRefusedText;
            return true;
        }
        const QString id = doc.documentElement().attribute(QStringLiteral("ChannelId"));
        bool ok = false;
        const int channel = id == QLatin1String("0xff") ? kAllChannels : id.toInt(&ok);
        if (channel == kAllChannels) {
            for (int i = 0; i < m_channels.size(); ++i)
                answer->text += m_nvrChannels.overlay(i, m_channels.at(i));
        } else if (ok && channel >= 0 && channel < m_channels.size()) {
            answer->text = m_nvrChannels.overlay(channel, m_channels.at(channel));
        } else {
            answer->result = kUnknownChannel;
        }
        return true;
    }
    if (kind == CommandKind::Set && code == kOsdTitles) {
        if (!m_nvrChannels.applyTitles(text))
            answer->result = kRefusedText;
        return true;
    }
    return false;
}

} // namespace devsim
