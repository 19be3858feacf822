// The configuration of one simulated device: its answer documents keyed by
// command code (loaded from the fixture files, with the device's own values
// filled in), the sets it received, and the state those sets change.
// Not thread-safe: its owner serialises access.
#pragma once

#include "nvrchannelosd.h"
#include "nvrmediaconfig.h"
#include "scenario.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace devsim {

struct SetRule;

// How a command reached the device.
// Ptz: a PTZ command text (code 0).
enum class CommandKind { Get, Set, SystemControl, HardwareConfig, Ptz };

// One text the device received, in arrival order.
struct ReceivedText
{
    CommandKind kind = CommandKind::Get;
    int code = 0;
    int channel = -1;
    QByteArray text;
    int result = 0;             // what the device answered
};

// What the device answers to one command.
struct CommandAnswer
{
    int result = 0;             // signed result for the high byte of the answer code
    QByteArray text;            // answer document (may be empty)
    bool reboot = false;        // the device restarts after answering
    bool channelsChanged = false; // NVR channel list changed: states should be announced
    QList<QByteArray> laterAnswers; // further answers of the command, sent on their own (NVR search)
};

class DeviceConfig
{
public:
    // Loads the documents of the device's kind from fixtureDir and fills in
    // the device's values. Returns false with *error naming the file on a
    // missing folder, an unreadable file or an unknown placeholder.
    bool load(const DeviceSpec &spec, const QString &fixtureDir, QString *error);

    // Answers one command and records its text. Sets are checked (well-formed
    // XML) and applied to the documents they concern.
    CommandAnswer handle(CommandKind kind, int code, int channel, const QByteArray &text);

    // An NVR's system information (3000) as the platform relays it:
    // <RESPONSE_PARAM .../> with DeviceIdentify added (deviceconfig_nvr.cpp).
    QByteArray platformSystemInfo() const;
    // The current answer document of a command code (empty when none).
    QByteArray document(int code) const;
    bool hasDocument(int code) const { return m_docs.contains(code) || isGenerated(code); }
    void setDocument(int code, const QByteArray &text) { m_docs.insert(code, text); }

    const QList<ReceivedText> &received() const { return m_received; }
    // Keeps a text the device received, without acting on it.
    void record(CommandKind kind, int code, int channel, const QByteArray &text, int result);
    void clearReceived() { m_received.clear(); }

    // The accounts that may log in: the configured ones until a set changed
    // the account list (203), then its enabled accounts (deviceconfig_system.cpp).
    QList<Account> loginAccounts(const QList<Account> &configured) const;
    // The NVR's channel, platform-access and storage settings (NVRs only).
    NvrMediaConfig &nvrMedia() { return m_nvrMedia; }

    const QList<ChannelSpec> &channels() const { return m_channels; }
    // Returns true when the state of that (0-based) channel changed.
    bool setChannelOnline(int index, bool online);
    // One state character per channel: '1' online, '0' offline.
    QByteArray channelStates() const;
    QByteArray channelList() const;   // the channel-list answer
    const NvrChannelModel &nvrChannels() const { return m_nvrChannels; }

    // Fills ${NAME} placeholders of a fixture; unknown names fail.
    static bool substitute(const QByteArray &in, const QMap<QString, QString> &values,
                           QByteArray *out, QString *unknown);
    static QMap<QString, QString> valuesFor(const DeviceSpec &spec);
    static QByteArray xmlEscape(const QString &value);
    // Checks that a set text is well-formed: one element, or a list of
    // elements without a root (bare ampersands allowed as devices send them).
    static bool isWellFormed(const QByteArray &text);

private:
    bool isGenerated(int code) const;
    CommandAnswer applySet(int code, const QByteArray &text);
    // Full and hardware recovery, and the zone of a clock set; false for
    // other commands (deviceconfig_system.cpp).
    bool applySystemControl(int code, const QByteArray &text);
    void mergeInto(int code, const QByteArray &setText);
    void applyRule(const SetRule &rule, int get, const QByteArray &setText);
    // 0, or the set's refusal: no such channel, or values the NVR cannot keep.
    int applyChannelChange(int code, const QByteArray &text);
    // The NVR's search and its channels' on-screen display (deviceconfig_nvrchannels.cpp).
    bool handleNvrChannelCommand(CommandKind kind, int code, const QByteArray &text, CommandAnswer *answer);
    void restoreDefaults();
    // Media controls the camera carries out (deviceconfig_media.cpp).
    bool applyMediaControl(int code, const QByteArray &text, CommandAnswer *answer);

    // The NVR's own settings (deviceconfig_nvr.cpp): true when it handled
    // the command.
    bool handleNvrSetting(CommandKind kind, int code, const QByteArray &text, CommandAnswer *answer);

    DeviceSpec m_spec;
    QMap<int, QByteArray> m_defaults;
    QMap<int, QByteArray> m_docs;
    QList<ChannelSpec> m_channels;
    NvrChannelModel m_nvrChannels;
    NvrChannelOsd m_nvrOsd;
    QList<ReceivedText> m_received;
    NvrMediaConfig m_nvrMedia;
    qint64 m_nvrClockOffset = 0; // seconds the NVR's clock runs ahead of the host's
};

} // namespace devsim
