/*
 * Simulates the media side of an NVR: stream encoding, encoding capabilities, GB28181 settings,
 * storage policy and disks. load() fills in built-in values and then lays the scenario's documents
 * over them; it has to run before commands are answered. handles() tells a caller which kind and
 * code pairs belong here, and handle() relies on that choice, since past the Get branch it looks
 * at the code alone. Sets change the same members that later answers are rendered from. Disks are
 * listed apart from handle(), through withDisks(), which also moves a running format forward.
 */
#include "nvrmediaconfig.h"

#include "deviceconfig.h"
#include "nvrchanneltext.h"

#include <QDomDocument>
#include <QDomElement>

namespace devsim {

namespace {

// The encode and capability requests (2560, 2561) carry a text naming a channel and so arrive as
// Set commands, although they change nothing; see handles().
constexpr int kEncodeGet = 2560;
constexpr int kCapabilityGet = 2561;
constexpr int kEncodeSet = 2565;
constexpr int kGbGet = 2015;
constexpr int kGbSet = 2035;
constexpr int kDiskList = 3500;
constexpr int kDiskFormat = 3501;
constexpr int kPolicyGet = 3502;
constexpr int kPolicySet = 3503;
constexpr int kRecordPlanGet = 3600;

constexpr int kMalformed = kNvrTextMalformed;
constexpr int kNoSuchChannel = kNvrTextNoSuchChannel;

// Main: 1080p and 720p in H.264, 1080p in H.265; sub: D1 and CIF. The first
// entry of each stream is its default.
const char kDefaultCapList[] =
    "1920*1080,H.264,0,4096,512,8192,25,1,25,0,1;"
    "1920*1080,H.265,0,2048,256,6144,25,1,25,0,0;"
    "1280*720,H.264,0,2048,256,4096,25,1,25,0,0;"
    "704*576,H.264,1,512,64,2048,15,1,25,0,1;"
    "352*288,H.264,1,256,32,1024,15,1,25,0,0";

// Replaces a value in place and appends an unknown name at the end, so the list keeps its order
// and holds each name set through here once.
void setAttribute(QList<QPair<QString, QString>> *list, const QString &name, const QString &value)
{
    for (auto &p : *list) {
        if (p.first == name) {
            p.second = value;
            return;
        }
    }
    list->append({name, value});
}

// Values are escaped but names are written as they are, so names must already be valid XML
// attribute names.
QByteArray attributeText(const QList<QPair<QString, QString>> &list)
{
    QByteArray out;
    for (const auto &p : list)
        out += p.first.toUtf8() + "=\"" + DeviceConfig::xmlEscape(p.second) + "\"\r\n";
    return out;
}

} // namespace

// Rebuilds all state, so calling it again drops whatever earlier sets changed. The built-in values
// must be in place before the scenario's documents are read, because those may name just some of
// the fields.
void NvrMediaConfig::load(const DeviceSpec &spec)
{
    const int count = spec.streamChannelCount();
    m_channels = QVector<NvrChannelMedia>(count);
    for (int i = 0; i < count; ++i) {
        NvrChannelMedia &c = m_channels[i];
        // These defaults repeat the first main and the first sub entry of kDefaultCapList (4096
        // and 25, 512 and 15); change both places together.
        c.main = {QStringLiteral("1920*1080"), QStringLiteral("H.264"), QStringLiteral("CBR"), 50, 4096, 25};
        c.sub = {QStringLiteral("704*576"), QStringLiteral("H.264"), QStringLiteral("CBR"), 50, 512, 15};
    }
    m_capList = QString::fromLatin1(kDefaultCapList);
    m_bestParameters.clear();
    // Decides only whether gb28181Document() shows the alarm inputs; their values are kept and
    // updated either way.
    m_alarmInputs = spec.capabilities.contains(QLatin1String("GB28181_ALARM_INPUT"));
    m_gbConfig = {
        {QStringLiteral("Enable"), QStringLiteral("1")},
        {QStringLiteral("ProtoCol"), QStringLiteral("0")},
        {QStringLiteral("StreamType"), QStringLiteral("0")},
        {QStringLiteral("DefaultLanIndex"), QStringLiteral("0")},
        {QStringLiteral("LocalPort"), QStringLiteral("5060")},
        {QStringLiteral("SipServerID"), QStringLiteral("34020000002000000001")},
        {QStringLiteral("SipServerDomain"), QStringLiteral("3402000000")},
        {QStringLiteral("SipServerIP"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("SipServerPort"), QStringLiteral("5060")},
        {QStringLiteral("SipUserID"), QStringLiteral("34020000001110000001")},
        {QStringLiteral("SipUserPassword"), QStringLiteral("12345678")},
        {QStringLiteral("SipRegExpires"), QStringLiteral("3600")},
        {QStringLiteral("SipHeartBeatCycle"), QStringLiteral("60")},
        {QStringLiteral("SipHeartBeatTimeOutNum"), QStringLiteral("3")},
        {QStringLiteral("ch_SipDeviceReport"), QString(count, QLatin1Char('1'))},
    };
    // The number is padded to seven digits, which makes every ID 20 digits long: channel 12 gets
    // 3402000000131 followed by 0000012. These entries are numbered from 1, unlike the 0-based
    // ChannelId of the encode texts.
    for (int i = 1; i <= count; ++i)
        m_gbConfig.append({QStringLiteral("ch%1_SipDeviceID").arg(i),
                           QStringLiteral("3402000000131%1").arg(i, 7, 10, QLatin1Char('0'))});
    m_gbAlarm = {{QStringLiteral("AlarmInputIDNum"), QStringLiteral("2")},
                 {QStringLiteral("AlarmIn_SipDeviceReport"), QStringLiteral("10")},
                 {QStringLiteral("AlarmIn_1"), QStringLiteral("34020000001340000001")},
                 {QStringLiteral("AlarmIn_2"), QStringLiteral("34020000001340000002")}};
    m_disks = {
        {0, QStringLiteral("sata-1"), 953869, 1024, 1, 1, 7101, 0},
        {1, QStringLiteral("sata-2"), 0, 0, 2, 0, 7102, 0},
        {2, QStringLiteral("sata-3"), 476940, 1023, 0, 1, 7103, 0},
    };
    m_storageCapSet = QStringLiteral("0,1,2");
    m_storagePolicy = 0;

    // The scenario's documents replace the built-in ones.
    QDomDocument doc;
    // A document that does not parse leaves the built-in list. One without a VideoCap CapList
    // keeps it too, while a missing VideoBestParameter leaves that text empty and
    // capabilityAnswer() then omits the element.
    if (spec.config.contains(kCapabilityGet)
        && doc.setContent(QString::fromUtf8(spec.config.value(kCapabilityGet)))) {
        const QDomElement root = doc.documentElement();
        m_capList = root.firstChildElement(QStringLiteral("VideoCap")).attribute(QStringLiteral("CapList"), m_capList);
        m_bestParameters = root.firstChildElement(QStringLiteral("VideoBestParameter")).attribute(QStringLiteral("CapList"));
    }
    // Merges into the built-in fields: names the document lacks keep their values, new ones are
    // added. The result is not looked at, so a malformed document simply leaves the defaults.
    if (spec.config.contains(kGbGet))
        applyGb28181(spec.config.value(kGbGet));
    // A missing or non-numeric StoragePolicy becomes 0 here, and the value is not compared with
    // the set of policies as applyPolicy() does.
    if (spec.config.contains(kPolicyGet) && doc.setContent(QString::fromUtf8(spec.config.value(kPolicyGet)))) {
        m_storageCapSet = doc.documentElement().attribute(QStringLiteral("StorageCapSet"), m_storageCapSet);
        m_storagePolicy = doc.documentElement().attribute(QStringLiteral("StoragePolicy")).toInt();
    }
}

// A code counts only together with its kind: 2560 is accepted as a Set but not as a Get, and 3501
// only as a SystemControl. A new code needs an entry here as well as a branch in handle().
bool NvrMediaConfig::handles(CommandKind kind, int code) const
{
    switch (kind) {
    case CommandKind::Set:
        return code == kEncodeGet || code == kCapabilityGet || code == kEncodeSet || code == kGbSet
               || code == kPolicySet;
    case CommandKind::Get:
        return code == kGbGet || code == kPolicyGet || code == kRecordPlanGet;
    case CommandKind::SystemControl:
        return code == kDiskFormat;
    default:
        return false;
    }
}

// Lists the codes for which document() can build a text without a request. The record plan is not
// among them, as handle() answers it directly.
bool NvrMediaConfig::hasDocument(int code) const
{
    return code == kEncodeGet || code == kGbGet || code == kPolicyGet;
}

// The encode document is a run of sibling Encode elements without a common root, one per channel
// in index order. A code without a document gives empty text.
QByteArray NvrMediaConfig::document(int code) const
{
    QByteArray out;
    switch (code) {
    case kEncodeGet:
        for (int i = 0; i < m_channels.size(); ++i)
            out += encodeElement(i, m_channels.at(i));
        break;
    case kGbGet:
        out = gb28181Document();
        break;
    case kPolicyGet:
        out = "<StrategyConfig StorageCapSet=\"" + m_storageCapSet.toLatin1() + "\" StoragePolicy=\""
              + QByteArray::number(m_storagePolicy) + "\" />";
        break;
    default:
        break;
    }
    return out;
}

CommandAnswer NvrMediaConfig::handle(CommandKind kind, int code, const QByteArray &text)
{
    CommandAnswer answer;
    if (kind == CommandKind::Get) {
        // The record plan is asked for but no client page reads it.
        answer.text = code == kRecordPlanGet ? QByteArray("<RecordPlan ChannelId=\"0\" RecordMode=\"0\" />")
                                             : document(code);
        return answer;
    }
    switch (code) {
    case kEncodeGet:
    case kCapabilityGet: {
        // A channel is an index from 0, kEveryNvrChannel (-2) for "0xff", or -1 when the request
        // names none that exists.
        const int channel = requestedNvrChannel(text, m_channels.size());
        // Capabilities are answered for one channel at a time, so "0xff" is malformed there, while
        // the encode request accepts it. Past this test a capability request has a valid index,
        // and so does an encode request unless it asks for every channel.
        if (channel == -1 || (channel == kEveryNvrChannel && code == kCapabilityGet)) {
            answer.result = channel == -1 ? refusedNvrRequest(text) : kMalformed;
            return answer;
        }
        if (code == kCapabilityGet)
            answer.text = capabilityAnswer(channel);
        else if (channel == kEveryNvrChannel)
            answer.text = document(code);
        else
            answer.text = encodeElement(channel, m_channels.at(channel));
        return answer;
    }
    case kEncodeSet:
        answer.result = applyEncode(text);
        return answer;
    case kGbSet:
        answer.result = applyGb28181(text);
        return answer;
    case kPolicySet:
        answer.result = applyPolicy(text);
        return answer;
    case kDiskFormat:
        answer.result = applyFormat(text);
        return answer;
    default:
        answer.result = kMalformed;
        return answer;
    }
}

// Writes both streams each time, main as Stream 1 and sub as Stream 2. applyEncode() maps the
// numbers back the same way, so the order of the pair below matters.
QByteArray NvrMediaConfig::encodeElement(int channel, const NvrChannelMedia &c)
{
    QByteArray out = "<Encode ChannelId=\"" + QByteArray::number(channel) + "\" LockPara=\""
                     + QByteArray::number(c.lockPara) + "\">";
    int stream = 1;
    for (const NvrStreamSettings *s : {&c.main, &c.sub}) {
        out += "<EncodeConfig Stream=\"" + QByteArray::number(stream++) + "\" Resolution=\""
               + DeviceConfig::xmlEscape(s->resolution) + "\" EncodeFormat=\"" + DeviceConfig::xmlEscape(s->format)
               + "\" BitRateControl=\"" + DeviceConfig::xmlEscape(s->bitRateControl) + "\" Initquant=\""
               + QByteArray::number(s->initquant) + "\" BitRate=\"" + QByteArray::number(s->bitRate)
               + "\" FrameRate=\"" + QByteArray::number(s->frameRate) + "\" />";
    }
    return out + "</Encode>";
}

// The capability list is shared by all channels; the channel number is merely echoed. It stands in
// the element's text, as ChannelId="n"; and not as an attribute, so an XML reader finds it among
// the character data.
QByteArray NvrMediaConfig::capabilityAnswer(int channel) const
{
    QByteArray out = "<ChannelInfo>ChannelId=\"" + QByteArray::number(channel) + "\";<VideoCap CapList=\""
                     + DeviceConfig::xmlEscape(m_capList) + "\" /><AudioCap CapList=\"G711A\" />";
    if (!m_bestParameters.isEmpty())
        out += "<VideoBestParameter CapList=\"" + DeviceConfig::xmlEscape(m_bestParameters) + "\" />";
    return out + "</ChannelInfo>";
}

// Gives one or two sibling elements without a common root, a form applyGb28181() can read back
// because it wraps its input.
QByteArray NvrMediaConfig::gb28181Document() const
{
    QByteArray out = "<GB28181Config\r\n" + attributeText(m_gbConfig) + "/>";
    if (m_alarmInputs)
        out += "\r\n<AlarmInputID\r\n" + attributeText(m_gbAlarm) + "/>";
    return out;
}

// Returns 0, -2 for a malformed text or -24 for a channel out of range. The first bad block
// decides: a wrong channel in block 1 gives -24 even if block 2 is malformed.
int NvrMediaConfig::applyEncode(const QByteArray &text)
{
    QList<QDomElement> blocks;
    if (!parseNvrBlocks(text, QStringLiteral("Encode"), &blocks))
        return kMalformed;
    // All or nothing: check every block before changing a channel.
    QList<QPair<int, NvrChannelMedia>> changes;
    for (const QDomElement &e : qAsConst(blocks)) {
        bool ok = true;
        const int channel = nvrIntAttribute(e, "ChannelId", &ok);
        if (!ok || channel < 0 || channel >= m_channels.size())
            return kNoSuchChannel;
        // Works on a copy of the stored settings, so a block with just Stream 1 keeps the sub
        // stream. Two blocks for one channel do not add up: both start from the stored state and
        // the later one replaces the earlier.
        NvrChannelMedia c = m_channels.at(channel);
        c.lockPara = nvrIntAttribute(e, "LockPara", &ok);
        for (QDomElement s = e.firstChildElement(QStringLiteral("EncodeConfig")); !s.isNull();
             s = s.nextSiblingElement(QStringLiteral("EncodeConfig"))) {
            // A missing Stream reads as 0, which is neither main nor sub, so the whole text is
            // refused.
            const int stream = nvrIntAttribute(s, "Stream", &ok);
            NvrStreamSettings *target = stream == 1 ? &c.main : stream == 2 ? &c.sub : nullptr;
            if (!target)
                return kMalformed;
            target->resolution = s.attribute(QStringLiteral("Resolution"));
            target->format = s.attribute(QStringLiteral("EncodeFormat"));
            target->bitRateControl = s.attribute(QStringLiteral("BitRateControl"));
            target->initquant = nvrIntAttribute(s, "Initquant", &ok);
            target->bitRate = nvrIntAttribute(s, "BitRate", &ok);
            target->frameRate = nvrIntAttribute(s, "FrameRate", &ok);
            // Resolution and format must be present and both rates positive; they are not compared
            // with the capability list. Initquant only has to be a number.
            if (target->resolution.isEmpty() || target->format.isEmpty() || target->bitRate <= 0
                || target->frameRate <= 0)
                ok = false;
        }
        // ok gathers the failures of every attribute read in this block, LockPara included, so a
        // block without LockPara is refused.
        if (!ok || (c.lockPara != 0 && c.lockPara != 1))
            return kMalformed;
        changes.append({channel, c});
    }
    // Reached only when all blocks passed, which is what keeps a refused set from changing some of
    // the channels.
    for (const auto &change : qAsConst(changes))
        m_channels[change.first] = change.second;
    return 0;
}

// Merges the attributes of GB28181Config, which is required, and of AlarmInputID, which is
// optional. Values are stored as text without a check, so unknown names are kept and sent back by
// gb28181Document().
int NvrMediaConfig::applyGb28181(const QByteArray &text)
{
    QDomDocument doc;
    // The text may hold two sibling elements; the wrapper gives them the single root XML needs.
    if (!doc.setContent(QString::fromUtf8("<MESSAGE_BODY>" + text + "</MESSAGE_BODY>")))
        return kMalformed;
    const QDomElement config = doc.documentElement().firstChildElement(QStringLiteral("GB28181Config"));
    if (config.isNull())
        return kMalformed;
    const auto take = [](const QDomElement &element, QList<QPair<QString, QString>> *list) {
        const QDomNamedNodeMap attrs = element.attributes();
        for (int i = 0; i < attrs.count(); ++i)
            setAttribute(list, attrs.item(i).nodeName(), attrs.item(i).nodeValue());
    };
    take(config, &m_gbConfig);
    // Without an AlarmInputID element this is a null element with no attributes, and the alarm
    // list stays as it is.
    take(doc.documentElement().firstChildElement(QStringLiteral("AlarmInputID")), &m_gbAlarm);
    return 0;
}

// Takes over the policy alone; a StorageCapSet in the text is ignored, so a client cannot change
// which policies are on offer.
int NvrMediaConfig::applyPolicy(const QByteArray &text)
{
    QDomDocument doc;
    if (!doc.setContent(QString::fromUtf8(text)) || doc.documentElement().tagName() != QLatin1String("StrategyConfig"))
        return kMalformed;
    bool ok = false;
    const int policy = doc.documentElement().attribute(QStringLiteral("StoragePolicy")).toInt(&ok);
    // The number is looked up in the text of the set: with the built-in "0,1,2" a policy of 2 is
    // taken and 3 is refused.
    if (!ok || !m_storageCapSet.contains(QString::number(policy)))
        return kMalformed;
    m_storagePolicy = policy;
    return 0;
}

// Starts a format and returns at once; withDisks() carries it on. The caller has to send back the
// VerifyMark that withDisks() listed for the disk.
int NvrMediaConfig::applyFormat(const QByteArray &text)
{
    QDomDocument doc;
    if (!doc.setContent(QString::fromUtf8(text)))
        return kMalformed;
    bool ok = true;
    const int index = nvrIntAttribute(doc.documentElement(), "DevIndex", &ok);
    const int mark = nvrIntAttribute(doc.documentElement(), "VerifyMark", &ok);
    for (NvrDisk &d : m_disks) {
        // ok is tested here and not earlier, so a missing index or mark matches no disk and ends
        // in the malformed result. So does a disk with a total of 0.
        if (ok && d.devIndex == index && d.verifyMark == mark && d.total > 0) {
            d.status = 6;
            // Counts answers, not time. It has to be at least 1, since withDisks() ends the format
            // on the step from 1 to 0. A second request during a format starts the count again.
            d.busyPolls = formatPolls;
            return 0;
        }
    }
    return kMalformed;
}

// Extends an existing DiskNum answer with the disks. Each call that lists them counts as one poll
// of every formatting disk, so call it once per answer sent and not for logging or comparing.
QByteArray NvrMediaConfig::withDisks(const QByteArray &diskNumAnswer)
{
    QDomDocument doc;
    // Text that does not parse, or has no positive DiskNum, is handed back unchanged and does not
    // advance a format. From a usable answer only DiskNum is carried over.
    const QString diskNum = doc.setContent(QString::fromUtf8(diskNumAnswer))
                                ? doc.documentElement().attribute(QStringLiteral("DiskNum"))
                                : QString();
    if (diskNum.toInt() <= 0)
        return diskNumAnswer;
    // The record searches' DiskNum stays; the disks follow as children.
    QByteArray out = "<RESPONSE_PARAM DiskNum=\"" + diskNum.toLatin1() + "\">";
    // The element is written before the counter drops, so the last counted answer still shows the
    // format. With a count of 2, two answers show status 6 and the third shows status 0 with
    // nothing used.
    for (NvrDisk &d : m_disks) {
        out += "<Disk DevIndex=\"" + QByteArray::number(d.devIndex) + "\" DevName=\"" + DeviceConfig::xmlEscape(d.name)
               + "\" Used=\"" + QByteArray::number(d.used) + "\" Total=\"" + QByteArray::number(d.total)
               + "\" Status=\"" + QByteArray::number(d.status) + "\" Mounted=\"" + QByteArray::number(d.mounted)
               + "\" VerifyMark=\"" + QByteArray::number(d.verifyMark) + "\" />";
        // A formatting disk shows as such in formatPolls answers, then empty.
        if (d.busyPolls > 0 && --d.busyPolls == 0) {
            d.status = 0;
            d.used = 0;
        }
    }
    return out + "</RESPONSE_PARAM>";
}

} // namespace devsim
