// The NVR's own channel management commands beyond the channel list: the
// LAN search (3801 start, 3802 stop), and each channel's on-screen display
// (2550 read, 2555 written), which the preview page and the channel
// manager's name dialog share.
#include "deviceconfig.h"

namespace devsim {

namespace {
constexpr int kSearchStart = 3801;
constexpr int kSearchStop = 3802;
constexpr int kOsdRead = 2550;
constexpr int kOsdWrite = 2555;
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
    if (kind == CommandKind::Set && code == kOsdRead) {
        answer->result = m_nvrOsd.answerRequest(text, m_channels, &answer->text);
        return true;
    }
    if (kind == CommandKind::Set && code == kOsdWrite) {
        answer->result = m_nvrOsd.apply(text);
        return true;
    }
    return false;
}

} // namespace devsim
