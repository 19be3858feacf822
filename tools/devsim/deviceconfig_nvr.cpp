// An NVR's own settings as its configuration window reads and writes them:
// general display settings (2500/2520), time (2505/2525), accounts
// (2510/2530), cloud password (2515/2535), Ethernet (2005/2025) and the timed
// reboot (3020/3025), with the simple recovery (3022) that keeps the network
// and the cloud password. Sets are checked as the NVR checks them; a refused
// one changes nothing and answers a negative result.
#include "deviceconfig.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTextStream>

#include <cstring>

namespace devsim {

namespace {

// Answers an NVR's settings commands from the documents kept in m_docs, which are stored under the
// number of the command that reads them. A set is parsed with the DOM and checked attribute by
// attribute, then copied into a text copy of the stored document by findTag and setAttributes.
// That copy goes back into m_docs as the last step, so a refusal on the way leaves the store as it
// was. The time is the exception: the clock is kept as an offset from the host's in
// m_nvrClockOffset, and the Time attribute is worked out when it is read.
constexpr int kGeneralGet = 2500;
constexpr int kGeneralSet = 2520;
constexpr int kTimeGet = 2505;
constexpr int kTimeSet = 2525;
constexpr int kUsersGet = 2510;
constexpr int kUsersSet = 2530;
constexpr int kCloudGet = 2515;
constexpr int kCloudSet = 2535;
constexpr int kLanGet = 2005;
constexpr int kLanSet = 2025;
constexpr int kRebootPlanGet = 3020;
constexpr int kRebootPlanSet = 3025;
constexpr int kSimpleRecovery = 3022;

constexpr int kRefusedValue = -2;     // QX_ERR_INVALID_ARG
constexpr int kRefusedByNvr = -23;    // QX_ERR_DEVICE_REFUSED
constexpr int kNoSuchAccount = -24;   // QX_ERR_NOT_FOUND
// Zones are numbered from 0, so the time set below accepts 0 to 33.
constexpr int kTimeZones = 34;

const char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

// The NVR's documents may hold several top-level elements: they are read
// and written inside a wrapper.
bool readWrapped(const QByteArray &text, QDomDocument *doc)
{
    // XML allows one root, so LANConfig, NetworkLanMode and LAN1Config side by side parse only
    // with this added one. After parsing, documentElement() is the wrapper, and the real elements
    // are its children.
    return doc->setContent(QByteArray("<NVR>") + text + "</NVR>");
}

// Both bounds are included. Text that is missing, empty, not a number or too large for an int
// clears ok, so an absent attribute is refused even where 0 lies in the range.
bool isInt(const QString &text, int low, int high, int *value = nullptr)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    // This is written even when the check fails: toInt gives 0 for text it cannot read, so callers
    // must look at the return value first.
    if (value)
        *value = v;
    return ok && v >= low && v <= high;
}

bool isIpv4(const QString &text)
{
    QHostAddress a;
    return a.setAddress(text) && a.protocol() == QAbstractSocket::IPv4Protocol
           && text.count(QLatin1Char('.')) == 3;
}

// The length is exact, because each position in an authority string is a flag of its own: nine for
// local rights and ten for remote ones in the account set.
bool isBits(const QString &text, int length)
{
    static const QRegularExpression bits(QStringLiteral("^[01]*$"));
    return text.size() == length && bits.match(text).hasMatch();
}

// 8 to 16 letters and digits with both kinds in it.
bool isStrongPassword(const QString &text)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9]{8,16}$"));
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    // The first pattern fixes the alphabet and the length, and the other two need one hit each:
    // abcd1234 passes, abcdefgh has no digit, and abc123 is too short.
    return allowed.match(text).hasMatch() && letter.match(text).hasMatch() && digit.match(text).hasMatch();
}

// "month:week:weekday:HH:MM" of a daylight-saving rule.
bool isRule(const QString &text)
{
    const QStringList f = text.split(QLatin1Char(':'));
    // The size test comes first so that f[0] to f[4] exist when they are read. For example
    // 3:5:0:02:00 passes, while 13:1:0:02:00 fails on the month.
    return f.size() == 5 && isInt(f[0], 1, 12) && isInt(f[1], 1, 5) && isInt(f[2], 0, 6) && isInt(f[3], 0, 23)
           && isInt(f[4], 0, 59);
}

// The NVR's documents are edited as text, so that attributes keep the
// order the pages read them in (a DOM writes them in hash order).
struct TagSpan
{
    // Offsets count bytes of the UTF-8 document, not characters; -1 means that no tag was found.
    // An edit earlier in the document makes a span stale.
    int start = -1;
    int end = -1; // one past the tag's '>'
};

// The start tag of the first element named tag (and, when key is given,
// carrying key="keyValue").
TagSpan findTag(const QByteArray &doc, const QByteArray &tag, const QByteArray &key = QByteArray(),
                const QString &keyValue = QString())
{
    // Whitespace or the closing bracket must follow the name, so a search for Account passes over
    // a longer name that begins the same way.
    const QRegularExpression re(QStringLiteral("<%1(\\s[^>]*)?>").arg(QString::fromLatin1(tag)));
    const QString text = QString::fromUtf8(doc);
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The value is escaped before comparing because the document holds it in escaped form; a
        // name with an ampersand would not be found otherwise.
        if (!key.isEmpty()
            && !m.captured(0).contains(QString::fromLatin1(key) + QStringLiteral("=\"")
                                       + QString::fromUtf8(DeviceConfig::xmlEscape(keyValue)) + QLatin1Char('"')))
            continue;
        TagSpan span;
        // The regular expression counts UTF-16 units while the callers cut bytes, so the text
        // before the match is converted back and measured. With one two-byte letter ahead of the
        // tag, character 10 becomes byte 11.
        span.start = text.left(m.capturedStart()).toUtf8().size();
        span.end = span.start + m.captured(0).toUtf8().size();
        return span;
    }
    return TagSpan();
}

// Sets the attributes of the tag at span, in place or appended.
void setAttributes(QByteArray *doc, TagSpan span, const QDomElement &source, const QStringList &names)
{
    // A tag that was not found leaves the document unchanged.
    if (span.start < 0)
        return;
    QByteArray tag = doc->mid(span.start, span.end - span.start);
    for (const QString &n : names) {
        // An attribute the request leaves out keeps its stored value instead of being emptied.
        if (!source.hasAttribute(n))
            continue;
        // The DOM hands out decoded values, so they must be escaped again before they go into the
        // text.
        const QByteArray value = DeviceConfig::xmlEscape(source.attribute(n));
        // The leading whitespace keeps a short name from matching the tail of a longer one, such
        // as Time inside WeekStartTime. It is part of the match, which is why attr starts with a
        // space to put it back.
        const QRegularExpression re(QStringLiteral("\\s%1=\"[^\"]*\"").arg(n));
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(tag));
        const QByteArray attr = ' ' + n.toUtf8() + "=\"" + value + '"';
        if (m.hasMatch()) {
            const QString t = QString::fromUtf8(tag);
            tag = (t.left(m.capturedStart()) + QString::fromUtf8(attr) + t.mid(m.capturedEnd())).toUtf8();
        } else {
            // A new attribute goes in front of the tag's end, which is two characters long for a
            // self-closing tag and one otherwise. The space added after it keeps the value apart
            // from the slash.
            const int close = tag.endsWith("/>") ? tag.size() - 2 : tag.size() - 1;
            tag.insert(close, attr + ' ');
        }
    }
    // The tag may have grown or shrunk, so callers that edit several tags call findTag anew for
    // each.
    doc->replace(span.start, span.end - span.start, tag);
}

} // namespace

// Builds its text from the stored document 3000: the SystemInfo tag gets a DeviceIdentify made of
// model and software version joined by a hyphen, then is renamed. The result is empty when there
// is no such tag, and m_docs is not changed.
QByteArray DeviceConfig::platformSystemInfo() const
{
    QByteArray text = m_docs.value(3000);
    const TagSpan span = findTag(text, "SystemInfo");
    if (span.start < 0)
        return QByteArray();
    QDomDocument d;
    QDomElement identify = d.createElement(QStringLiteral("I"));
    identify.setAttribute(QStringLiteral("DeviceIdentify"), m_spec.model + QLatin1Char('-') + m_spec.softwareVersion);
    setAttributes(&text, span, identify, {QStringLiteral("DeviceIdentify")});
    // The start offset still holds after setAttributes, because that edit happens inside the tag,
    // behind its name. Just the name is replaced, so the attributes keep their places.
    text.replace(span.start, int(std::strlen("<SystemInfo")), "<RESPONSE_PARAM");
    return text;
}

// Returns true when the command was dealt with here, even if it was refused; the refusal is in
// answer->result. False means that the command is not one of these and leaves the answer
// untouched.
bool DeviceConfig::handleNvrSetting(CommandKind kind, int code, const QByteArray &text, CommandAnswer *answer)
{
    const bool set = kind == CommandKind::Set;
    const bool control = kind == CommandKind::SystemControl;
    if (kind == CommandKind::Get && code == kTimeGet) {
        // The NVR's clock runs on from the host's by what the last set moved it.
        QByteArray doc = m_docs.value(kTimeGet);
        QDomDocument time;
        QDomElement now = time.createElement(QStringLiteral("T"));
        now.setAttribute(QStringLiteral("Time"), QDateTime::currentDateTime()
                                                     .addSecs(m_nvrClockOffset)
                                                     .toString(QLatin1String(kTimeFormat)));
        // This changes a local copy. The stored document keeps its old Time, as each read works it
        // out afresh.
        setAttributes(&doc, findTag(doc, "TimeConfig"), now, {QStringLiteral("Time")});
        answer->text = doc;
        return true;
    }
    if (control && code == kSimpleRecovery) {
        // Both documents must be taken out before restoreDefaults() replaces them, then put back
        // over the defaults.
        const QByteArray lan = m_docs.value(kLanGet);
        const QByteArray cloud = m_docs.value(kCloudGet);
        restoreDefaults();
        m_docs.insert(kLanGet, lan);
        m_docs.insert(kCloudGet, cloud);
        // The offset lives outside m_docs, so it is reset by hand to bring the clock back to the
        // host's time.
        m_nvrClockOffset = 0;
        return true;
    }
    const bool nvrSet = set && (code == kGeneralSet || code == kTimeSet || code == kUsersSet || code == kCloudSet
                                || code == kLanSet);
    if (!nvrSet && !(control && code == kRebootPlanSet))
        return false;
    // A set's number is 20 above that of its get, such as 2520 for 2500 and 2025 for 2005. The
    // reboot plan differs by 5 and is named outright.
    const int target = control ? kRebootPlanGet : code - 20;

    QDomDocument request;
    if (!readWrapped(text, &request)) {
        answer->result = kRefusedValue;
        return true;
    }
    // For the one-element requests this is the element with the settings. The Ethernet request has
    // three and looks them up by name instead.
    const QDomElement in = request.documentElement().firstChildElement();
    QByteArray doc = m_docs.value(target);
    // Returns true so that a case can leave with one statement; the command counts as handled, and
    // the insert at the end is skipped.
    const auto refuse = [answer](int result) {
        answer->result = result;
        return true;
    };
    const auto attrOf = [&doc](const QByteArray &tag, const char *name) {
        QDomDocument d;
        const TagSpan span = findTag(doc, tag);
        if (span.start < 0)
            return QString();
        QByteArray open = doc.mid(span.start, span.end - span.start);
        // A start tag alone is not well-formed XML, so an open one is made self-closing before
        // parsing. The DOM then also decodes the attribute's value.
        if (!open.endsWith("/>"))
            open.insert(open.size() - 1, '/');
        d.setContent(open);
        return d.documentElement().attribute(QLatin1String(name));
    };

    switch (code) {
    case kGeneralSet: {
        // The choice of resolutions comes from the stored document, not from the request. Empty
        // parts are dropped, so a request without a Resolution cannot match a stray comma in the
        // list.
        const QStringList resolutions = attrOf("GeneralConfig", "ResolutionList").split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (!isInt(in.attribute(QStringLiteral("Transparency")), 0, 2)
            || !isInt(in.attribute(QStringLiteral("GuideEnable")), 0, 1)
            || !resolutions.contains(in.attribute(QStringLiteral("Resolution"))))
            return refuse(kRefusedValue);
        // The device ID is the NVR's own; it does not change.
        setAttributes(&doc, findTag(doc, "GeneralConfig"), in,
                      {QStringLiteral("Language"), QStringLiteral("Transparency"), QStringLiteral("Resolution"),
                       QStringLiteral("GuideEnable")});
        break;
    }
    case kTimeSet: {
        // This is the highest format number, not a count: 0 to 5 with DateFormat_V2 and 0 to 3
        // without it.
        const int formats = m_spec.capabilities.contains(QLatin1String("DateFormat_V2")) ? 5 : 3;
        const QDateTime time = QDateTime::fromString(in.attribute(QStringLiteral("Time")), QLatin1String(kTimeFormat));
        const QDomElement dst = in.firstChildElement(QStringLiteral("SummerTime"));
        int offset = 0;
        if (!isInt(in.attribute(QStringLiteral("Timezone")), 0, kTimeZones - 1)
            || !isInt(in.attribute(QStringLiteral("Format")), 0, formats) || !time.isValid() || dst.isNull()
            || !isInt(dst.attribute(QStringLiteral("Enable")), 0, 1)
            || !isInt(dst.attribute(QStringLiteral("OffSet")), -60, 60, &offset)
            || (offset == 0 && dst.attribute(QStringLiteral("Enable")) == QLatin1String("1"))
            || !isRule(dst.attribute(QStringLiteral("WeekStartTime")))
            || !isRule(dst.attribute(QStringLiteral("WeekEndTime"))))
            return refuse(kRefusedValue);
        // Time is left out of the list on purpose: it is kept as an offset and not as text.
        setAttributes(&doc, findTag(doc, "TimeConfig"), in, {QStringLiteral("Timezone"), QStringLiteral("Format")});
        setAttributes(&doc, findTag(doc, "SummerTime"), dst,
                      {QStringLiteral("Enable"), QStringLiteral("OffSet"), QStringLiteral("WeekStartTime"),
                       QStringLiteral("WeekEndTime")});
        // Seconds from the host's present time to the requested one. If the host says 10:00:00 and
        // the request 12:30:00 on the same day, the offset is 9000; an earlier time gives a
        // negative offset.
        m_nvrClockOffset = QDateTime::currentDateTime().secsTo(time);
        break;
    }
    case kUsersSet: {
        const QDomElement account = in.firstChildElement(QStringLiteral("Account"));
        const QString name = account.attribute(QStringLiteral("Username"));
        // A missing or unreadable operation becomes 0, which falls through to the final refusal.
        const int op = account.attribute(QStringLiteral("OperationType")).toInt();
        QDomDocument users;
        // The DOM copy is for looking up accounts and counting them; changes are made to the text
        // in doc.
        readWrapped(doc, &users);
        const QDomElement root = users.documentElement().firstChildElement();
        QDomElement existing;
        int count = 0;
        for (QDomElement a = root.firstChildElement(); !a.isNull(); a = a.nextSiblingElement()) {
            ++count;
            if (a.attribute(QStringLiteral("Username")) == name)
                existing = a;
        }
        const QString password = account.attribute(QStringLiteral("Password"));
        const QString local = account.attribute(QStringLiteral("LocalAuthority"));
        const QString remote = account.attribute(QStringLiteral("RemoteAuthority"));
        // A null element gives an empty state, so an unknown account counts as not online, and the
        // operations below test for existence themselves.
        const QString state = existing.attribute(QStringLiteral("LoginStat"));
        const bool online = state == QLatin1String("3") || state == QLatin1String("4");
        const TagSpan span = findTag(doc, "Account", "Username", name);
        if (name.isEmpty() || name.size() > 15)
            return refuse(kRefusedValue);
        // Adds an account. A taken name or a full list is tested before the password and the
        // rights, so a taken name with a weak password answers -23 and not -2.
        if (op == 1) {
            if (!existing.isNull() || count >= root.attribute(QStringLiteral("MaxUserNum")).toInt())
                return refuse(kRefusedByNvr);
            if (!isStrongPassword(password) || !isBits(local, 9) || !isBits(remote, 10))
                return refuse(kRefusedValue);
            // The empty Username fixes that attribute's place at the front; setAttributes fills it
            // and appends the others in list order.
            QByteArray added = "<Account Username=\"\" />";
            setAttributes(&added, findTag(added, "Account"), account,
                          {QStringLiteral("Username"), QStringLiteral("Password"), QStringLiteral("LoginStat"),
                           QStringLiteral("Status"), QStringLiteral("Email"), QStringLiteral("LocalAuthority"),
                           QStringLiteral("RemoteAuthority")});
            // A new account is not logged in anywhere.
            QDomDocument d;
            QDomElement idle = d.createElement(QStringLiteral("A"));
            idle.setAttribute(QStringLiteral("LoginStat"), QStringLiteral("0"));
            // This second pass overwrites a LoginStat the request may have carried, so it has to
            // come after the first.
            setAttributes(&added, findTag(added, "Account"), idle, {QStringLiteral("LoginStat")});
            // Placed right before the closing tag, the new account becomes the last in the list.
            doc.insert(doc.lastIndexOf("</UserConfig>"), added + '\n');
        } else if (op == 2) {
            if (existing.isNull())
                return refuse(kNoSuchAccount);
            if (online || name == QLatin1String("admin"))
                return refuse(kRefusedByNvr);
            // The line break after the tag goes with it, so that no empty line stays behind.
            int cut = span.end;
            if (cut < doc.size() && doc.at(cut) == '\n')
                ++cut;
            doc.remove(span.start, cut - span.start);
        } else if (op == 3) {
            if (existing.isNull())
                return refuse(kNoSuchAccount);
            // The text is the whole account: the password it carries is the
            // account's from now on, so an empty one is a (refused) weak
            // password, as on a real NVR; the account's own password sent
            // back unchanged passes whatever its form.
            const bool samePassword = password == existing.attribute(QStringLiteral("Password"));
            if ((!samePassword && !isStrongPassword(password)) || !isBits(local, 9) || !isBits(remote, 10))
                return refuse(kRefusedValue);
            // Username and LoginStat are not in the list: an edit can neither rename an account
            // nor change its login state.
            setAttributes(&doc, span, account,
                          {QStringLiteral("Password"), QStringLiteral("Status"), QStringLiteral("Email"),
                           QStringLiteral("LocalAuthority"), QStringLiteral("RemoteAuthority")});
        } else {
            return refuse(kRefusedValue);
        }
        break;
    }
    case kCloudSet: {
        if (!isStrongPassword(in.attribute(QStringLiteral("Passwd"))))
            return refuse(kRefusedValue);
        // QDomElement copies share one node, so this also changes the parsed request, which is
        // local and not read again. PasswdEncode is forced to 0 because the password is stored as
        // it came.
        QDomElement plain = in;
        plain.setAttribute(QStringLiteral("PasswdEncode"), QStringLiteral("0"));
        setAttributes(&doc, findTag(doc, "CloudConfig"), plain, {QStringLiteral("PasswdEncode"), QStringLiteral("Passwd")});
        break;
    }
    case kLanSet: {
        const QDomElement lan1 = request.documentElement().firstChildElement(QStringLiteral("LANConfig"));
        const QDomElement mode = request.documentElement().firstChildElement(QStringLiteral("NetworkLanMode"));
        const QDomElement lan2 = request.documentElement().firstChildElement(QStringLiteral("LAN1Config"));
        // With DHCP on, the addresses are not looked at; otherwise address, mask and gateway must
        // all be full IPv4 forms.
        const auto addressesOk = [](const QDomElement &e) {
            return e.attribute(QStringLiteral("DHCP")) == QLatin1String("1")
                   || (isIpv4(e.attribute(QStringLiteral("IPAddress"))) && isIpv4(e.attribute(QStringLiteral("Netmask")))
                       && isIpv4(e.attribute(QStringLiteral("Gateway"))));
        };
        // All three elements must be present in both modes, but the second port's addresses are
        // checked just when Mode is 1.
        if (lan1.isNull() || mode.isNull() || lan2.isNull() || !addressesOk(lan1)
            || !isInt(lan1.attribute(QStringLiteral("MTU")), 500, 1500)
            || !isInt(mode.attribute(QStringLiteral("Mode")), 0, 1)
            || !isInt(mode.attribute(QStringLiteral("DefaultGateWayIndex")), 0, 1)
            || (mode.attribute(QStringLiteral("Mode")) == QLatin1String("1") && !addressesOk(lan2)))
            return refuse(kRefusedValue);
        // The MAC address, cloud ID and cloud state are the NVR's own.
        const QStringList port = {QStringLiteral("DHCP"), QStringLiteral("IPAddress"), QStringLiteral("Netmask"),
                                  QStringLiteral("Gateway"), QStringLiteral("ConflictSelfAda")};
        setAttributes(&doc, findTag(doc, "LANConfig"), lan1,
                      port + QStringList{QStringLiteral("DNS1"), QStringLiteral("DNS2"), QStringLiteral("MTU")});
        setAttributes(&doc, findTag(doc, "NetworkLanMode"), mode,
                      {QStringLiteral("Mode"), QStringLiteral("DefaultGateWayIndex")});
        setAttributes(&doc, findTag(doc, "LAN1Config"), lan2, port);
        break;
    }
    case kRebootPlanSet: {
        // Hours run from 00 to 23 and need two digits: 07:30 passes, while 7:30 and 24:00 do not.
        static const QRegularExpression hhmm(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
        if (!isInt(in.attribute(QStringLiteral("Enable")), 0, 1) || !isInt(in.attribute(QStringLiteral("Day")), 0, 8)
            || !hhmm.match(in.attribute(QStringLiteral("Time"))).hasMatch())
            return refuse(kRefusedValue);
        setAttributes(&doc, findTag(doc, "REQUEST_PARAM"), in,
                      {QStringLiteral("Enable"), QStringLiteral("Day"), QStringLiteral("Time")});
        break;
    }
    default:
        return false;
    }
    // The one place where a set reaches the store; refusals have returned before it.
    m_docs.insert(target, doc);
    return true;
}

} // namespace devsim
