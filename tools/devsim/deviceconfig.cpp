#include "deviceconfig.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>

#include <algorithm>

namespace devsim {

// How a set reaches the documents its gets answer with, where that is not
// "the get is the set minus 20, and the same section in every document".
enum class SetEffect {
    MergeSections,   // the set's elements into the same-named sections
    RootAttributes,  // the set's root attributes onto the document's root
    ReplaceSection,  // the named section replaced whole
    ReplaceDocument, // the set text is the new document
};

struct SetRule
{
    int set;
    int gets[2];           // 0: unused
    SetEffect effect;
    const char *section;   // ReplaceSection only
};

namespace {

constexpr qint64 kMaxFixtureBytes = 1024 * 1024;
constexpr int kMaxReceived = 10000;

// Commands the device carries out rather than answering with a document.
constexpr int kReboot = 1007;
constexpr int kNvrReboot = 3010;
constexpr int kResetDefaults = 1096;
constexpr int kNvrResetDefaults = 3022;
constexpr int kSetClock = 1005;
constexpr int kRestartNetwork = 1027;
constexpr int kAgingReset = 1205;
constexpr int kAgingQuery = 207;
constexpr int kHardwareReset = 1206;
constexpr int kChannelList = 3803;
constexpr int kChannelAdd = 3804;
constexpr int kChannelDelete = 3805;
constexpr int kChannelIpChange = 3809;
constexpr int kChannelBatchIpChange = 3810;
constexpr int kChannelsDelete = 3811;
constexpr int kAlgorithmRule = 1429;
constexpr int kOsdGet = 2550;

// Results devices answer with (the library's error codes).
constexpr int kMalformedDocument = -2;
constexpr int kUnknownCommand = -20;
constexpr int kNoSuchChannel = -24;

QString fixtureFolder(DeviceKind kind)
{
    return kind == DeviceKind::Nvr ? QStringLiteral("nvr") : QStringLiteral("camera");
}

QByteArray hexName(const QString &name)
{
    return name.toUtf8().toHex();
}

// Devices write attribute values raw; escape the ampersands that do not
// start an entity so the text parses.
QByteArray escapeBareAmpersands(const QByteArray &text)
{
    static const QRegularExpression bare(
        QStringLiteral("&(?!(amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);)"));
    QString s = QString::fromLatin1(text);
    s.replace(bare, QStringLiteral("&amp;"));
    return s.toLatin1();
}

bool parseList(const QByteArray &text, QDomDocument *doc)
{
    const QByteArray wrapped = "<MESSAGE_BODY>" + escapeBareAmpersands(text) + "</MESSAGE_BODY>";
    return doc->setContent(QString::fromLatin1(wrapped));
}

void mergeAttributes(QDomElement target, const QDomElement &source)
{
    const QDomNamedNodeMap attrs = source.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        target.setAttribute(a.name(), a.value());
    }
}

constexpr SetRule kSetRules[] = {
    {522, {500, 501}, SetEffect::MergeSections, nullptr},  // audio encode
    {523, {500, 501}, SetEffect::MergeSections, nullptr},  // video encode
    {524, {500, 501}, SetEffect::MergeSections, nullptr},  // video capture
    {525, {500, 501}, SetEffect::MergeSections, nullptr},  // overlay
    {526, {500, 501}, SetEffect::MergeSections, nullptr},  // JPEG
    {527, {500, 501}, SetEffect::MergeSections, nullptr},  // capture and playback volume
    {528, {500, 501}, SetEffect::MergeSections, nullptr},
    {529, {500, 501}, SetEffect::MergeSections, nullptr},  // privacy mask
    {314, {314, 0}, SetEffect::RootAttributes, nullptr},   // PPTP: one code for get and set
    {326, {306, 300}, SetEffect::MergeSections, nullptr},  // Wi-Fi, its encryption nested two deep
    {720, {700, 0}, SetEffect::ReplaceDocument, nullptr},  // a whole RecordConfig
    {223, {203, 0}, SetEffect::ReplaceDocument, nullptr},  // the whole account list
    {822, {800, 0}, SetEffect::ReplaceSection, "MotionDetectAlarm"},
    {826, {800, 0}, SetEffect::ReplaceSection, "InputAlarm"},
    {1301, {1300, 0}, SetEffect::RootAttributes, nullptr},
    {1403, {1402, 0}, SetEffect::MergeSections, nullptr},
    {1405, {1404, 0}, SetEffect::RootAttributes, nullptr},
    {1408, {1407, 0}, SetEffect::RootAttributes, nullptr},
    {1413, {1412, 0}, SetEffect::MergeSections, nullptr},
    {1416, {1417, 0}, SetEffect::MergeSections, nullptr},
    {1430, {1429, 0}, SetEffect::MergeSections, nullptr},
    {1521, {1520, 0}, SetEffect::RootAttributes, nullptr},  // through the extended configuration call
    {1523, {1522, 0}, SetEffect::MergeSections, nullptr},   // through the extended configuration call
    {1200, {1201, 0}, SetEffect::RootAttributes, nullptr},  // through the hardware configuration call
};

const SetRule *setRule(int code)
{
    for (const SetRule &rule : kSetRules) {
        if (rule.set == code)
            return &rule;
    }
    return nullptr;
}

// The first element named tag: element itself or one below it.
QDomElement findSection(const QDomElement &element, const QString &tag)
{
    if (element.tagName() == tag)
        return element;
    return element.elementsByTagName(tag).item(0).toElement();
}

// Schedules are lists: a set sends the whole list.
bool isList(const QDomElement &element)
{
    return element.tagName() == QLatin1String("EnableTimeList");
}

// The child of target that stands for source: the same tag and, for the
// per-stream elements, the same stream.
QDomElement matchingChild(const QDomElement &target, const QDomElement &source)
{
    const QString stream = QStringLiteral("Stream");
    for (QDomElement c = target.firstChildElement(source.tagName()); !c.isNull();
         c = c.nextSiblingElement(source.tagName())) {
        if (!source.hasAttribute(stream) || c.attribute(stream) == source.attribute(stream))
            return c;
    }
    return QDomElement();
}

// Takes source's attributes onto target, and its children into target's
// children of the same name (added when target has none; lists replaced).
void mergeTree(QDomElement target, const QDomElement &source)
{
    mergeAttributes(target, source);
    for (QDomElement child = source.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        QDomElement match = matchingChild(target, child);
        const QDomNode copy = target.ownerDocument().importNode(child, true);
        if (match.isNull())
            target.appendChild(copy);
        else if (isList(child))
            target.replaceChild(copy, match);
        else
            mergeTree(match, child);
    }
}

} // namespace

QByteArray DeviceConfig::xmlEscape(const QString &value)
{
    QByteArray out;
    for (const char c : value.toUtf8()) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

bool DeviceConfig::substitute(const QByteArray &in, const QMap<QString, QString> &values,
                              QByteArray *out, QString *unknown)
{
    QByteArray result;
    result.reserve(in.size());
    int pos = 0;
    while (pos < in.size()) {
        const int start = in.indexOf("${", pos);
        if (start < 0) {
            result += in.mid(pos);
            break;
        }
        const int end = in.indexOf('}', start + 2);
        if (end < 0) {
            *unknown = QStringLiteral("unterminated ${");
            return false;
        }
        result += in.mid(pos, start - pos);
        const QString name = QString::fromLatin1(in.mid(start + 2, end - start - 2));
        const auto it = values.constFind(name);
        if (it == values.constEnd()) {
            *unknown = name;
            return false;
        }
        // Raw values (marked with a leading '@' in the map) are XML already.
        const auto raw = values.constFind(QLatin1Char('@') + name);
        result += raw != values.constEnd() ? raw->toUtf8() : xmlEscape(*it);
        pos = end + 1;
    }
    *out = result;
    return true;
}

QMap<QString, QString> DeviceConfig::valuesFor(const DeviceSpec &spec)
{
    QMap<QString, QString> v;
    v.insert(QStringLiteral("SERIAL"), spec.serial);
    v.insert(QStringLiteral("CLOUD_ID"), spec.cloudId);
    // Only a device with a cloud ID can be logged in to the cloud.
    v.insert(QStringLiteral("CLOUD_LOGIN"), spec.cloudId.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    v.insert(QStringLiteral("MODEL"), spec.model);
    v.insert(QStringLiteral("KERNEL_VERSION"), spec.kernelVersion);
    v.insert(QStringLiteral("FS_VERSION"), spec.fileSystemVersion);
    v.insert(QStringLiteral("FS_ID"), spec.fileSystemId);
    v.insert(QStringLiteral("SOFTWARE_VERSION"), spec.softwareVersion);
    v.insert(QStringLiteral("CAPABILITIES"), spec.capabilities);
    v.insert(QStringLiteral("FUNC_CODES"), spec.funcCodes);
    v.insert(QStringLiteral("ADDRESS"), spec.address);
    v.insert(QStringLiteral("PORT"), QString::number(spec.effectivePort()));
    v.insert(QStringLiteral("MAC"), spec.mac);
    v.insert(QStringLiteral("NETMASK"), spec.netmask);
    v.insert(QStringLiteral("GATEWAY"), spec.gateway);
    v.insert(QStringLiteral("NAME"), spec.name);
    v.insert(QStringLiteral("NAME_HEX"), QString::fromLatin1(hexName(spec.name)));
    v.insert(QStringLiteral("FEATURE"), spec.dualLens ? QStringLiteral("1") : QStringLiteral("0"));
    v.insert(QStringLiteral("IPC_TYPE"), QString::number(spec.ipcType));
    v.insert(QStringLiteral("DEV_M_TYPE"), QString::number(spec.devMType));
    v.insert(QStringLiteral("CHANNEL_COUNT"), QString::number(spec.streamChannelCount()));
    // The account list names the log-in account with its own password, as a camera does.
    v.insert(QStringLiteral("ACCOUNT_USER"), spec.accounts.value(0).user);
    v.insert(QStringLiteral("ACCOUNT_PASSWORD"), spec.accounts.value(0).password);
    return v;
}

bool DeviceConfig::load(const DeviceSpec &spec, const QString &fixtureDir, QString *error)
{
    m_spec = spec;
    m_channels = spec.channels;
    m_nvrChannels.reset(spec.lanCameras);
    m_nvrOsd.reset(spec.channels.size());
    m_docs.clear();
    m_received.clear();
    const QDir dir(QDir(fixtureDir).filePath(fixtureFolder(spec.kind)));
    if (!dir.exists()) {
        *error = QStringLiteral("fixture folder %1 does not exist").arg(dir.path());
        return false;
    }
    const QMap<QString, QString> values = valuesFor(spec);
    const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        bool ok = false;
        const int code = name.chopped(4).toInt(&ok);
        if (!ok || code <= 0 || code > 0xFFFFFF)
            continue; // not a command document
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFixtureBytes) {
            *error = QStringLiteral("cannot read fixture %1").arg(file.fileName());
            return false;
        }
        QByteArray text;
        QString unknown;
        if (!substitute(file.readAll().trimmed(), values, &text, &unknown)) {
            *error = QStringLiteral("fixture %1: unknown placeholder \"%2\"").arg(file.fileName(), unknown);
            return false;
        }
        m_docs.insert(code, text);
    }
    for (auto it = spec.config.constBegin(); it != spec.config.constEnd(); ++it) {
        QByteArray text;
        QString unknown;
        if (!substitute(it.value(), values, &text, &unknown)) {
            *error = QStringLiteral("device \"%1\" config %2: unknown placeholder \"%3\"")
                         .arg(spec.id).arg(it.key()).arg(unknown);
            return false;
        }
        m_docs.insert(it.key(), text);
    }
    m_defaults = m_docs;
    if (spec.kind == DeviceKind::Nvr)
        m_nvrMedia.load(spec);
    return true;
}

bool DeviceConfig::isGenerated(int code) const
{
    return m_spec.kind == DeviceKind::Nvr
           && (code == kChannelList || code == kOsdGet || m_nvrMedia.hasDocument(code));
}

QByteArray DeviceConfig::document(int code) const
{
    if (isGenerated(code)) {
        if (code == kChannelList)
            return channelList();
        return code == kOsdGet ? m_nvrOsd.document(m_channels) : m_nvrMedia.document(code);
    }
    return m_docs.value(code);
}

QByteArray DeviceConfig::channelStates() const
{
    QByteArray states;
    if (m_spec.kind == DeviceKind::Nvr) {
        for (const ChannelSpec &c : m_channels)
            states += (c.online && !c.ipAddress.isEmpty()) ? '1' : '0';
    } else {
        states = QByteArray(m_spec.streamChannelCount(), '1');
    }
    return states;
}

QByteArray DeviceConfig::channelList() const
{
    // One ChannelInfo element per channel, no root; values as the NVR writes
    // them (raw, names in hexadecimal).
    QByteArray out;
    for (int i = 0; i < m_channels.size(); ++i) {
        const ChannelSpec &c = m_channels.at(i);
        const bool used = !c.ipAddress.isEmpty();
        out += "<ChannelInfo\n";
        out += "ChannelId=\"" + QByteArray::number(i + 1) + "\"\n";
        // An RTSP source given by name has no address of its own.
        const bool byName = c.protocol == QLatin1String("RTSP") && QHostAddress(c.ipAddress).isNull();
        out += "IpAddr=\"" + (byName ? QByteArray() : c.ipAddress.toLatin1()) + "\"\n";
        out += "Protocol=\"" + c.protocol.toLatin1() + "\"\n";
        out += "ChannnelName=\"" + m_nvrOsd.titleHex(i, c.name) + "\"\n";
        // 0 not connected, 2 connection succeed, 7 has been disconnected.
        out += "Status=\"" + QByteArray(used ? (c.online ? "2" : "7") : "0") + "\"\n";
        out += "Username=\"" + c.user.toLatin1() + "\"\n";
        out += "Password=\"" + c.password.toLatin1() + "\"\n";
        out += "CtrlPort=\"" + QByteArray::number(c.ctrlPort) + "\"\n";
        out += "RtspDomain=\"" + QByteArray(c.protocol == QLatin1String("RTSP") ? c.ipAddress.toLatin1() : "") + "\"\n";
        out += "RtspMainResPort=\"554\"\nRtspMainResPath=\"/main\"\n";
        out += "RtspSubResPort=\"554\"\nRtspSubResPath=\"/sub\"\n";
        out += "/>\n";
    }
    return out;
}

bool DeviceConfig::isWellFormed(const QByteArray &text)
{
    if (text.trimmed().isEmpty())
        return false;
    QDomDocument doc;
    if (!parseList(text, &doc))
        return false;
    // At least one element, and no stray text between elements.
    bool hasElement = false;
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            hasElement = true;
        else if (n.isText() && !n.nodeValue().trimmed().isEmpty())
            return false;
    }
    return hasElement;
}

CommandAnswer DeviceConfig::handle(CommandKind kind, int code, int channel, const QByteArray &text)
{
    CommandAnswer answer;
    if (m_spec.kind == DeviceKind::Nvr) {
        bool handled = m_nvrMedia.handles(kind, code);
        if (handled)
            answer = m_nvrMedia.handle(kind, code, text);
        else
            handled = handleNvrSetting(kind, code, text, &answer) || handleNvrChannelCommand(kind, code, text, &answer);
        if (handled) {
            record(kind, code, channel, text, answer.result);
            return answer;
        }
    }
    // The extended and hardware configuration calls carry sets too.
    const bool extendedSet = kind != CommandKind::Get && (code == 1521 || code == 1523 || code == 1200);
    if (kind == CommandKind::Set || extendedSet) {
        answer = applySet(code, text);
    } else if (kind != CommandKind::Get && applySystemControl(code, text)) {
        // recoveries and the clock's zone (deviceconfig_system.cpp)
    } else if (code == kAlgorithmRule && !text.contains("algorithmId")) {
        // The rule of an installed algorithm is asked for by its id.
        answer.result = kMalformedDocument;
    } else if (code == kReboot || code == kNvrReboot) {
        answer.reboot = true;
    } else if (code == kResetDefaults || code == kNvrResetDefaults) {
        restoreDefaults();
    } else if (code == kSetClock) {
        // the simulated clock follows the host's
    } else if (code == kRestartNetwork) {
        // nothing to do: the simulated network never changes
    } else if (code == kAgingReset) {
        QDomDocument doc;
        if (doc.setContent(QString::fromLatin1(m_docs.value(kAgingQuery)))) {
            QDomElement root = doc.documentElement();
            root.setAttribute(QStringLiteral("TSENSOR_TIME"), QStringLiteral("0"));
            root.setAttribute(QStringLiteral("MAX_UPTIME"), QStringLiteral("0"));
            m_docs.insert(kAgingQuery, doc.toString(-1).toLatin1());
        }
    } else if (code == kHardwareReset) {
        restoreDefaults();
    } else if (applyMediaControl(code, text, &answer)) {
        // carried out
    } else if (hasDocument(code)) {
        answer.text = document(code);
    } else {
        answer.result = kUnknownCommand;
    }
    record(kind, code, channel, text, answer.result);
    return answer;
}

void DeviceConfig::record(CommandKind kind, int code, int channel, const QByteArray &text, int result)
{
    ReceivedText r;
    r.kind = kind;
    r.code = code;
    r.channel = channel;
    r.text = text;
    r.result = result;
    m_received.append(r);
    // A device running for days keeps the most recent texts only.
    if (m_received.size() > kMaxReceived)
        m_received.erase(m_received.begin(), m_received.begin() + (m_received.size() - kMaxReceived));
}

CommandAnswer DeviceConfig::applySet(int code, const QByteArray &text)
{
    CommandAnswer answer;
    if (!isWellFormed(text)) {
        answer.result = kMalformedDocument;
        return answer;
    }
    if (m_spec.kind == DeviceKind::Nvr
        && (code == kChannelAdd || code == kChannelDelete || code == kChannelsDelete)) {
        answer.result = applyChannelChange(code, text);
        answer.channelsChanged = answer.result == 0;
        return answer;
    }
    if (m_spec.kind == DeviceKind::Nvr && (code == kChannelIpChange || code == kChannelBatchIpChange)) {
        // Every camera named in the request takes its new address.
        QDomDocument doc;
        parseList(text, &doc);
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement()) {
            const QString oldIp = e.attribute(QStringLiteral("IPAddressOld"));
            const QString newIp = e.attribute(QStringLiteral("IPAddressNew"));
            bool changed = false;
            for (ChannelSpec &c : m_channels) {
                if (!oldIp.isEmpty() && c.ipAddress == oldIp && !newIp.isEmpty()) {
                    c.ipAddress = newIp;
                    changed = true;
                }
            }
            changed = m_nvrChannels.changeAddress(oldIp, newIp, e.attribute(QStringLiteral("Netmask")),
                                                  e.attribute(QStringLiteral("Gateway")))
                      || changed;
            answer.text += "<REQUEST_PARAM IsChangIP=\"" + QByteArray(changed ? "1" : "0")
                           + "\" IPAddressOld=\"" + xmlEscape(oldIp) + "\" IPAddressNew=\""
                           + xmlEscape(newIp) + "\" Netmask=\""
                           + xmlEscape(e.attribute(QStringLiteral("Netmask"))) + "\" Gateway=\""
                           + xmlEscape(e.attribute(QStringLiteral("Gateway"))) + "\"/>";
        }
        return answer;
    }
    if (const SetRule *rule = setRule(code)) {
        for (const int get : rule->gets) {
            if (get != 0)
                applyRule(*rule, get, text);
        }
        return answer;
    }
    // A set is mostly its get plus 20; a document with the same element
    // name takes the set's values too.
    mergeInto(code - 20, text);
    mergeInto(code, text);
    // A named section (LANConfig, WIFIConfig, ...) is the same section in
    // every answer that reports it.
    QDomDocument set;
    parseList(text, &set);
    const QString tag = set.documentElement().firstChildElement().tagName();
    if (tag != QLatin1String("RESPONSE_PARAM") && tag != QLatin1String("REQUEST_PARAM")
        && tag != QLatin1String("SystemInfo")) {
        const QList<int> codes = m_docs.keys();
        for (int other : codes) {
            if (other != code && other != code - 20)
                mergeInto(other, text);
        }
    }
    return answer;
}

void DeviceConfig::mergeInto(int code, const QByteArray &setText)
{
    if (!m_docs.contains(code))
        return;
    QDomDocument set;
    if (!parseList(setText, &set))
        return;
    const QDomElement source = set.documentElement().firstChildElement();
    if (source.isNull())
        return;
    QDomDocument doc;
    if (!doc.setContent(QString::fromLatin1(m_docs.value(code))))
        return;
    QDomElement root = doc.documentElement();
    bool merged = false;
    if (root.tagName() == source.tagName()) {
        mergeAttributes(root, source);
        // Nested sections of the same name take their values as well.
        for (QDomElement child = source.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            QDomElement target = root.firstChildElement(child.tagName());
            if (!target.isNull())
                mergeAttributes(target, child);
        }
        merged = true;
    } else {
        QDomElement target = root.firstChildElement(source.tagName());
        if (!target.isNull()) {
            mergeAttributes(target, source);
            merged = true;
        }
    }
    if (merged)
        m_docs.insert(code, doc.toString(-1).toLatin1());
}

void DeviceConfig::applyRule(const SetRule &rule, int get, const QByteArray &setText)
{
    if (rule.effect == SetEffect::ReplaceDocument) {
        m_docs.insert(get, setText.trimmed());
        return;
    }
    QDomDocument set;
    QDomDocument doc;
    if (!parseList(setText, &set) || !doc.setContent(QString::fromLatin1(m_docs.value(get))))
        return;
    QDomElement root = doc.documentElement();
    for (QDomElement source = set.documentElement().firstChildElement(); !source.isNull();
         source = source.nextSiblingElement()) {
        if (rule.effect == SetEffect::RootAttributes) {
            mergeAttributes(root, source);
        } else if (rule.effect == SetEffect::ReplaceSection) {
            const QDomElement section = findSection(source, QLatin1String(rule.section));
            if (section.isNull())
                continue;
            const QDomNode copy = doc.importNode(section, true);
            const QDomElement old = findSection(root, QLatin1String(rule.section));
            if (old.isNull())
                root.appendChild(copy);
            else
                old.parentNode().replaceChild(copy, old);
        } else {
            const QDomElement target = findSection(root, source.tagName());
            if (!target.isNull())
                mergeTree(target, source);
        }
    }
    m_docs.insert(get, doc.toString(-1).toLatin1());
}

namespace {

// A value the NVR keeps in a channel's fixed field and writes back raw into
// its channel list: no quote, angle bracket or control character, which a
// raw attribute cannot carry.
bool storableChannelValue(const QString &value)
{
    return std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') || c.unicode() < 0x20;
    });
}

bool storableChannel(const QDomElement &e)
{
    static const QStringList protocols = {QStringLiteral("HRX"), QStringLiteral("ONVIF"), QStringLiteral("RTSP")};
    if (!protocols.contains(e.attribute(QStringLiteral("Protocol"), QStringLiteral("HRX"))))
        return false;
    for (const char *name : {"IPAddress", "RtspDomain", "Username", "Password"}) {
        if (!storableChannelValue(e.attribute(QLatin1String(name))))
            return false;
    }
    return true;
}

} // namespace

int DeviceConfig::applyChannelChange(int code, const QByteArray &text)
{
    QDomDocument doc;
    if (!parseList(text, &doc))
        return kNoSuchChannel;
    // All or nothing: a request naming a channel the NVR does not have, or
    // adding one with a protocol it does not know or a value it cannot
    // keep, is refused whole.
    QList<QPair<int, QDomElement>> items;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        bool ok = false;
        const int index = e.attribute(QStringLiteral("ChannelId")).toInt(&ok);
        if (!ok || index < 0 || index >= m_channels.size())
            return kNoSuchChannel;
        if (code == kChannelAdd && !storableChannel(e))
            return kMalformedDocument;
        items.append({index, e});
    }
    bool any = false;
    for (const auto &item : qAsConst(items)) {
        const QDomElement &e = item.second;
        ChannelSpec &c = m_channels[item.first];
        if (code == kChannelAdd) {
            c.ipAddress = e.attribute(QStringLiteral("IPAddress"));
            if (c.ipAddress.isEmpty())
                c.ipAddress = e.attribute(QStringLiteral("RtspDomain"));
            c.protocol = e.attribute(QStringLiteral("Protocol"), QStringLiteral("HRX"));
            c.user = e.attribute(QStringLiteral("Username"));
            c.password = e.attribute(QStringLiteral("Password"));
            c.ctrlPort = e.attribute(QStringLiteral("CtrlPort")).toInt();
            c.online = !c.ipAddress.isEmpty();
            if (const LanCameraSpec *found = m_nvrChannels.camera(c.ipAddress))
                c.name = found->name;
        } else {
            c.ipAddress.clear();
            c.online = false;
        }
        any = true;
    }
    return any ? 0 : kNoSuchChannel;
}

bool DeviceConfig::setChannelOnline(int index, bool online)
{
    if (index < 0 || index >= m_channels.size() || m_channels.at(index).online == online)
        return false;
    m_channels[index].online = online;
    return true;
}

void DeviceConfig::restoreDefaults()
{
    m_docs = m_defaults;
    m_channels = m_spec.channels;
    m_nvrChannels.reset(m_spec.lanCameras);
    m_nvrOsd.reset(m_spec.channels.size());
    if (m_spec.kind == DeviceKind::Nvr)
        m_nvrMedia.load(m_spec);
}

} // namespace devsim
