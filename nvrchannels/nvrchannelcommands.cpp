/*
 * Turns channel records into the request texts for the NVR and reads its answers back into
 * records. Text fields of a request pass through attribute(), which escapes them, and a list is
 * written as elements in a row without a root. On the way back QDom does the parsing; list answers
 * first get an artificial root from wrappedRoot, since XML allows just one. Camera names travel as
 * hex digits of their GBK bytes. Sending is left to the callers, and apart from the codec looked
 * up once the functions share no state.
 */
#include "nvrchannelcommands.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTextCodec>

#include <cstddef>

// The memcpy calls below need the same layout in both structs. A field put before rtspSubPath in
// just one of them shifts its offset and stops the build here.
static_assert(offsetof(NvrCameraInfo, rtspSubPath) == offsetof(NvrIpModifyRecord, rtspSubPath),
              "the address change starts with the camera's fields");

// Copies everything ahead of addState as raw bytes, so those fields must stay plain data without
// pointers to owned memory. The rest of the record is not touched, which is why callers zero it
// first.
void copyCameraFields(NvrIpModifyRecord *to, const NvrCameraInfo &from)
{
    std::memcpy(to, &from, offsetof(NvrCameraInfo, addState));
}

// The reverse copy leaves addState and whatever follows it in the camera as they were.
void copyCameraFields(NvrCameraInfo *to, const NvrIpModifyRecord &from)
{
    std::memcpy(to, &from, offsetof(NvrCameraInfo, addState));
}

QString NvrChannelListEntry::address() const
{
    // Only RTSP falls back to the domain; an entry of another protocol without an address gives an
    // empty string.
    if (protocol == NvrProtocolRtsp && ipAddr.isEmpty())
        return QString::fromLatin1(rtspDomain);
    return ipAddr;
}

namespace NvrChannelText {

namespace {

// Limit in decoded bytes, so at most 508 hex digits of a name are used.
constexpr int kMaxNameBytes = 254;

QTextCodec *gbk()
{
    // The codec is looked up once and belongs to Qt. It is null when Qt has no GBK support, so
    // each caller needs a fallback.
    static QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec;
}

// Works through the value once, character by character, so an ampersand it has just written is not
// escaped again: R&D becomes R&amp;D. Single quotes can stay because attribute() encloses values
// in double quotes.
QByteArray escaped(const QByteArray &value)
{
    QByteArray out;
    out.reserve(value.size());
    for (const char c : value) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// One attribute line of a request: Name="value" and the line end.
void attribute(QByteArray &out, const char *name, const QByteArray &value, const char *end = "\n")
{
    out += name;
    out += "=\"";
    out += escaped(value);
    out += '"';
    out += end;
}

void attribute(QByteArray &out, const char *name, int value, const char *end = "\n")
{
    attribute(out, name, QByteArray::number(value), end);
}

// Wraps a root-less list so that a DOM parser reads it; a parse error
// leaves an empty document.
QDomElement wrappedRoot(const QString &text, QDomDocument *doc)
{
    if (!doc->setContent(QStringLiteral("<MESSAGE_BODY>") + text + QStringLiteral("</MESSAGE_BODY>")))
        doc->clear();
    // After a parse error this is a null element. Its firstChildElement is null as well, so the
    // callers' loops end at once and their lists stay empty.
    return doc->documentElement();
}

// A missing attribute or text that is no decimal number gives 0, so callers cannot tell either
// from a real 0.
int number(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name)).toInt();
}

// The parsers that use this decode the answer as Latin-1, one character per byte, so converting
// back yields the NVR's original bytes.
QByteArray latin1(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name)).toLatin1();
}

// Counterpart for parseOverlays, which decodes its answer as UTF-8.
QByteArray utf8(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name)).toUtf8();
}

NvrIpChangeAnswer ipChangeFrom(const QDomElement &e)
{
    NvrIpChangeAnswer a;
    // Exactly "1" counts as changed; a missing attribute or another value means no change.
    a.changed = e.attribute(QStringLiteral("IsChangIP")) == QLatin1String("1");
    a.oldAddress = latin1(e, "IPAddressOld");
    a.newAddress = latin1(e, "IPAddressNew");
    a.netmask = latin1(e, "Netmask");
    a.gateway = latin1(e, "Gateway");
    return a;
}

// Accepts both cases: 'b' gives 11, and so does 'B'. -1 marks a character that is no hex digit.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString protocolName(int protocol)
{
    switch (protocol) {
    case NvrProtocolOnvif: return QStringLiteral("ONVIF");
    case NvrProtocolRtsp: return QStringLiteral("RTSP");
    // Unknown numbers are named HRX, matching protocolFromText, which maps unknown text to HRX.
    default: return QStringLiteral("HRX");
    }
}

// The comparison is case-sensitive, so "onvif" in lower case counts as HRX.
int protocolFromText(const QString &text)
{
    if (text == QLatin1String("ONVIF"))
        return NvrProtocolOnvif;
    if (text == QLatin1String("RTSP"))
        return NvrProtocolRtsp;
    return NvrProtocolHrx;
}

const char *statusText(int status)
{
    // The status value is the index into this table, so the order of the texts must not change and
    // a new one belongs at the end. The macro only marks them for translation; the caller has to
    // translate them in the context MainChannelManageWidget.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "not connected"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "connecting"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "connection succeed"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "Connection failed: username or password is error"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "Connection failure: network limit"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "Connection failed: communication error"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "Connection failed: other errors"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "Has been disconnected"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "Get configuration failed"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "Disconnected from the network"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "IP conflict"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "lack of resources"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "Bit stream exception"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "main stream disconnect"),
        QT_TRANSLATE_NOOP("MainChannelManageWidget", "sub stream disconnect"),
    };
    // With 15 texts, 14 gives "sub stream disconnect" and 15 already gives "unknown".
    if (status < 0 || status >= int(sizeof texts / sizeof texts[0]))
        return QT_TRANSLATE_NOOP("MainChannelManageWidget", "unknown");
    return texts[status];
}

// Two digits per byte: "A1" becomes 4131. A Chinese character takes two bytes in GBK and therefore
// four digits.
QByteArray toHexName(const QString &name)
{
    QTextCodec *codec = gbk();
    const QByteArray bytes = codec ? codec->fromUnicode(name) : name.toUtf8();
    return bytes.toHex();
}

// Decodes pair by pair until the input ends, maxBytes is reached or a zero byte appears.
// 43414d0031 gives "CAM": the pair 00 ends the name and 31 is not read.
QByteArray bytesFromHex(const QByteArray &hex, int maxBytes)
{
    QByteArray out;
    if (hex.size() % 2 != 0)
        return out;
    for (int i = 0; i + 1 < hex.size() && out.size() < maxBytes; i += 2) {
        const int hi = hexDigit(hex.at(i));
        const int lo = hexDigit(hex.at(i + 1));
        // One bad digit discards the bytes decoded so far as well, so a damaged name comes out
        // empty instead of half right.
        if (hi < 0 || lo < 0)
            return QByteArray();
        // The pair 4d gives 4 * 16 + 13 = 77, the letter M.
        const char byte = char(hi * 16 + lo);
        // The decoded names are stored as zero-terminated text, so nothing after a zero byte could
        // be used.
        if (byte == '\0')
            break;
        out += byte;
    }
    return out;
}

QString fromHexName(const QByteArray &hex)
{
    const QByteArray bytes = bytesFromHex(hex, kMaxNameBytes);
    QTextCodec *codec = gbk();
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

QByteArray addChannels(const NvrChannelRecord *records, int count)
{
    QByteArray out;
    // Null records or a count of 0 give an empty text; the null test in the loop condition keeps
    // records[i] from being reached.
    for (int i = 0; records && i < count; ++i) {
        const NvrChannelRecord &r = records[i];
        out += "<ChannelInfo\n";
        attribute(out, "ChannelId", r.channelId);
        // The stream attributes go out for RTSP alone. Address, control port and login follow for
        // every protocol, so an RTSP channel carries both the domain and the IPAddress attribute.
        if (r.protocol == NvrProtocolRtsp) {
            attribute(out, "Protocol", "RTSP");
            attribute(out, "RtspDomain", textOf(r.rtspDomain));
            attribute(out, "RtspMainResPort", r.rtspMainPort);
            attribute(out, "RtspMainResPath", textOf(r.rtspMainPath));
            attribute(out, "RtspSubResPort", r.rtspSubPort);
            attribute(out, "RtspSubResPath", textOf(r.rtspSubPath));
        } else {
            // Any value other than RTSP and ONVIF is sent as HRX, as in protocolName.
            attribute(out, "Protocol", r.protocol == NvrProtocolOnvif ? "ONVIF" : "HRX");
        }
        attribute(out, "IPAddress", textOf(r.ipAddress));
        attribute(out, "CtrlPort", r.ctrlPort);
        attribute(out, "Username", textOf(r.userName));
        attribute(out, "Password", textOf(r.password));
        out += "/>\n";
    }
    return out;
}

// A single deletion uses a REQUEST_PARAM element, the list form ChannelInfo elements. The number
// needs no escaping and is inserted directly.
QByteArray deleteChannel(int channel)
{
    return "<REQUEST_PARAM \nChannelId=\"" + QByteArray::number(channel) + "\"\n/>";
}

QByteArray deleteChannels(const int *channels, int count)
{
    QByteArray out;
    for (int i = 0; channels && i < count; ++i) {
        out += "<ChannelInfo\n";
        attribute(out, "ChannelId", channels[i]);
        out += "/>\n";
    }
    return out;
}

namespace {

// The address-change attributes of forms C and 3809, one line each.
void ipChangeAttributes(QByteArray &out, const NvrIpModifyRecord &r)
{
    // Everything but HRX is written as ONVIF here, RTSP included. The same flag picks the port in
    // the last line, so protocol and port stay in step.
    const bool onvif = r.protocol != NvrProtocolHrx;
    attribute(out, "Protocol", onvif ? "ONVIF" : "HRX");
    attribute(out, "IPAddressOld", textOf(r.ipAddress));
    attribute(out, "IPAddressNew", textOf(r.newIpAddress));
    attribute(out, "Username", textOf(r.userName));
    attribute(out, "Password", textOf(r.password));
    attribute(out, "SN", textOf(r.serialNumber));
    attribute(out, "MacAddress", textOf(r.macAddress));
    attribute(out, "Netmask", textOf(r.netmask));
    attribute(out, "Gateway", textOf(r.gateway));
    attribute(out, "DNS1", textOf(r.dns1));
    attribute(out, "DNS2", textOf(r.dns2));
    attribute(out, "CtrlPort", onvif ? r.onvifPort : r.hrxPort);
}

} // namespace

// The result contains the passwords in plain text; pass it through withoutPasswords before logging
// it.
QByteArray batchModifyIp(const NvrIpModifyRecord *records, int count)
{
    QByteArray out;
    for (int i = 0; records && i < count; ++i) {
        out += "<ChannelInfo\n";
        ipChangeAttributes(out, records[i]);
        out += "/>\n";
    }
    return out;
}

QByteArray modifyIp(const NvrCameraInfo &camera, const QByteArray &newAddress, const QByteArray &netmask,
                    const QByteArray &gateway, const QByteArray &userName, const QByteArray &password)
{
    NvrIpModifyRecord r = zeroRecord<NvrIpModifyRecord>();
    // The copy has to come before the putText calls, since it would otherwise overwrite the new
    // netmask, gateway and login with the camera's old ones. The camera passed in is not changed;
    // that happens when the answer is applied.
    copyCameraFields(&r, camera);
    putText(r.newIpAddress, newAddress);
    putText(r.netmask, netmask);
    putText(r.gateway, gateway);
    putText(r.userName, userName);
    putText(r.password, password);
    QByteArray out = "<REQUEST_PARAM \n";
    ipChangeAttributes(out, r);
    out += "/>";
    return out;
}

QByteArray overlayRequest(int channel)
{
    // Channel 255 is written in hex as 0xff, any other in decimal: 3 stays 3.
    const QByteArray id = channel == 255 ? QByteArray("0xff") : QByteArray::number(channel);
    return "<REQUEST_PARAM\r\nChannelId=\"" + id + "\"\r\n/>";
}

// Every block receives the same title, which the caller passes already hex-encoded. Lines end in
// CR LF here, unlike the plain line feeds of the channel requests.
QByteArray osdTitleBody(const QVector<NvrOsdBlock> &blocks, const QByteArray &titleHex)
{
    const char *crlf = "\r\n";
    // The count line stands before the elements and is taken from the same vector, so it agrees
    // with the number of Overlay elements.
    QByteArray out = "ChannelCount=" + QByteArray::number(blocks.size()) + crlf;
    for (const NvrOsdBlock &b : blocks) {
        out += "<Overlay\r\n";
        attribute(out, "ChannelId", b.channelId, crlf);
        attribute(out, "Enable", b.enable, crlf);
        attribute(out, "Transparency", b.transparency, crlf);
        out += ">\r\n<TimeOverlay\r\n";
        attribute(out, "PosX", b.timePosX, crlf);
        attribute(out, "PosY", b.timePosY, crlf);
        attribute(out, "Format", b.timeFormat, crlf);
        out += "/>\r\n<TitleOverlay\r\n";
        attribute(out, "PosX", b.titlePosX, crlf);
        attribute(out, "PosY", b.titlePosY, crlf);
        attribute(out, "OsdTitle", titleHex, crlf);
        out += "/>\r\n</Overlay>\r\n";
    }
    return out;
}

// Relies on escaped(): a quote inside a password is written as &quot;, so the first plain quote
// really ends the value and no remainder is left in the log. Going through Latin-1 and back leaves
// the other bytes as they are.
QByteArray withoutPasswords(const QByteArray &request)
{
    QString text = QString::fromLatin1(request);
    text.replace(QRegularExpression(QStringLiteral("Password=\"[^\"]*\"")), QStringLiteral("Password=\"\""));
    return text.toLatin1();
}

bool parseCamera(const QByteArray &text, NvrCameraInfo *out)
{
    QDomDocument doc;
    // Until both checks have passed, out is not written, so the caller's record survives a false
    // return.
    if (!out || !doc.setContent(QString::fromLatin1(text)))
        return false;
    const QDomElement e = doc.documentElement();
    if (e.tagName() != QLatin1String("IPCINFO") || !e.hasAttribute(QStringLiteral("Protocol")))
        return false;
    *out = zeroRecord<NvrCameraInfo>();
    // Any protocol text but HRX counts as ONVIF here, whereas protocolFromText treats unknown text
    // as HRX. The control port goes into the field of the chosen protocol, and the other port
    // stays 0 from the zeroed record.
    out->protocol = e.attribute(QStringLiteral("Protocol")) == QLatin1String("HRX") ? NvrProtocolHrx
                                                                                     : NvrProtocolOnvif;
    putText(out->ipAddress, latin1(e, "IPAddress"));
    putText(out->serialNumber, latin1(e, "SN"));
    // Kept as decoded GBK bytes; converting them to text is left to the display code.
    putText(out->osdName, bytesFromHex(latin1(e, "OsdName"), kMaxNameBytes));
    putText(out->userName, latin1(e, "Username"));
    putText(out->password, latin1(e, "Password"));
    (out->protocol == NvrProtocolHrx ? out->hrxPort : out->onvifPort) = number(e, "CtrlPort");
    putText(out->macAddress, latin1(e, "MacAddress"));
    putText(out->netmask, latin1(e, "Netmask"));
    putText(out->gateway, latin1(e, "Gateway"));
    putText(out->dns1, latin1(e, "DNS1"));
    putText(out->dns2, latin1(e, "DNS2"));
    putText(out->ipcVersion, latin1(e, "IpcVer"));
    return true;
}

QVector<NvrChannelListEntry> parseChannelList(const QByteArray &text)
{
    // The NVR writes ampersands of RTSP paths raw; one that already starts
    // an entity is left as it is.
    QString prepared = QString::fromLatin1(text);
    // In a path such as /live?a=1&b=2 the ampersand starts no entity and is escaped; an existing
    // &amp; is skipped by the lookahead. Without this step one such path would make the whole
    // answer unparseable and the list empty.
    prepared.replace(QRegularExpression(QStringLiteral("&(?!(amp|lt|gt|quot|apos|#[0-9]+|#x[0-9A-Fa-f]+);)")),
                     QStringLiteral("&amp;"));
    QDomDocument doc;
    QVector<NvrChannelListEntry> list;
    for (QDomElement e = wrappedRoot(prepared, &doc).firstChildElement(QStringLiteral("ChannelInfo")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ChannelInfo"))) {
        NvrChannelListEntry c;
        c.channelId = number(e, "ChannelId");
        c.ipAddr = e.attribute(QStringLiteral("IpAddr"));
        c.protocolText = e.attribute(QStringLiteral("Protocol"));
        // protocolText keeps what the NVR wrote, while protocol turns unknown text into HRX.
        c.protocol = protocolFromText(c.protocolText);
        c.name = fromHexName(latin1(e, "ChannnelName"));
        c.status = number(e, "Status");
        c.userName = latin1(e, "Username");
        c.password = latin1(e, "Password");
        c.ctrlPort = number(e, "CtrlPort");
        c.rtspDomain = latin1(e, "RtspDomain");
        c.rtspMainPort = number(e, "RtspMainResPort");
        c.rtspMainPath = latin1(e, "RtspMainResPath");
        c.rtspSubPort = number(e, "RtspSubResPort");
        c.rtspSubPath = latin1(e, "RtspSubResPath");
        list.append(c);
    }
    return list;
}

// True means that the text had the expected form, not that the address changed; for that the
// caller must look at out->changed. On false, out keeps its old content.
bool parseIpChange(const QByteArray &text, NvrIpChangeAnswer *out)
{
    QDomDocument doc;
    if (!out || !doc.setContent(QString::fromLatin1(text)))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("REQUEST_PARAM"))
        return false;
    *out = ipChangeFrom(root);
    return true;
}

QVector<NvrIpChangeAnswer> parseIpChangeList(const QByteArray &text)
{
    QDomDocument doc;
    QVector<NvrIpChangeAnswer> list;
    // Sibling elements with other names are passed over, and text that cannot be parsed gives an
    // empty list.
    for (QDomElement e = wrappedRoot(QString::fromLatin1(text), &doc).firstChildElement(QStringLiteral("REQUEST_PARAM"));
         !e.isNull(); e = e.nextSiblingElement(QStringLiteral("REQUEST_PARAM")))
        list.append(ipChangeFrom(e));
    return list;
}

QVector<NvrOverlayAnswer> parseOverlays(const QByteArray &text)
{
    QDomDocument doc;
    QVector<NvrOverlayAnswer> list;
    // Decoded as UTF-8, unlike the other answers, which is why the text fields below are read with
    // utf8().
    for (QDomElement e = wrappedRoot(QString::fromUtf8(text), &doc).firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("Overlay"))
            continue;
        NvrOverlayAnswer o;
        o.channelId = number(e, "ChannelId");
        o.enable = number(e, "Enable");
        o.transparency = number(e, "Transparency");
        // The order of the child elements does not matter. hasTime and hasTitle separate a missing
        // element from one at position 0, 0; if an element appears twice, the later one wins.
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (c.tagName() == QLatin1String("TimeOverlay")) {
                o.hasTime = true;
                o.timePosX = number(c, "PosX");
                o.timePosY = number(c, "PosY");
                o.timeFormat = utf8(c, "Format");
            } else if (c.tagName() == QLatin1String("TitleOverlay")) {
                o.hasTitle = true;
                o.titlePosX = number(c, "PosX");
                o.titlePosY = number(c, "PosY");
                // Handed on as received; a title in hex is not decoded here.
                o.osdTitle = utf8(c, "OsdTitle");
                o.defaultOsdTitle = utf8(c, "DefaultOsdTitle");
            }
        }
        list.append(o);
    }
    return list;
}

} // namespace NvrChannelText
