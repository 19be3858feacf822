/*
 * Reads values out of platform notices and works out when a camera's data-plan query is due. The
 * parsers return false for a notice they cannot use, while a missing number inside a usable one
 * reads as 0. comboQueryDue joins the other two schedule functions: wantsComboQuery filters the
 * record, comboQueryInterval gives the wait, and the record's last query time decides. Records are
 * read and not changed, so storing comboQueryTime after a query is up to the caller.
 */
#include "platformnotices.h"

#include "devinfo.h"
#include "pavolenevent.h"

#include <QDomDocument>
#include <QDomElement>

namespace PlatformNotices {

namespace {

constexpr int kMaxPermissionBytes = 127;
constexpr int kMaxSerialBytes = 31;

// The caller supplies the document so that the tree outlives this call. Text that does not parse
// gives a null element.
QDomElement parseRoot(const QByteArray &text, QDomDocument *doc)
{
    if (!doc->setContent(text))
        return QDomElement();
    return doc->documentElement();
}

int decimal(const QByteArray &text)
{
    // Empty, non-numeric or overflowing text gives 0: " 12 " reads as 12, "3x" as 0.
    return text.trimmed().toInt();
}

} // namespace

QByteArray childText(const QDomElement &parent, const char *name)
{
    return parent.firstChildElement(QLatin1String(name)).text().toUtf8();
}

bool parseSharePermissions(const QByteArray &text, QList<SharePermission> *entries)
{
    QDomDocument doc;
    const QDomElement root = parseRoot(text, &doc);
    if (root.isNull())
        return false;
    // Entries are appended to what the list already holds, and a root without any "ls" still
    // counts as success.
    for (QDomElement ls = root.firstChildElement(QStringLiteral("ls")); !ls.isNull();
         ls = ls.nextSiblingElement(QStringLiteral("ls"))) {
        SharePermission entry;
        entry.devId = childText(ls, "DevID");
        entry.permissions = childText(ls, "SharePermissions").left(kMaxPermissionBytes);
        entry.devTypeId = childText(ls, "DevTypeID");
        entry.channelPermissions = QString::fromUtf8(childText(ls, "ChannelPermissions")).split(QLatin1Char(','));
        entry.channelCount = decimal(childText(ls, "DevChannelCount"));
        entries->append(entry);
    }
    return true;
}

bool channelShared(const SharePermission &entry, int channel)
{
    // Compares whole items: "1,12" shares channels 1 and 12 but not 2. Items are not trimmed, so
    // "1, 3" does not share channel 3.
    return entry.channelPermissions.contains(QString::number(channel));
}

bool parseComboInfo(const PlatformMsg &msg, ComboInfo *info)
{
    QByteArray xml;
    // The serial is read first, so devSn may be filled even when the result is false.
    if (!msg.readText(0, kMaxSerialBytes, &info->devSn)
        || !msg.readText(kComboXmlOffset, msg.length() - kComboXmlOffset, &xml))
        return false;
    QDomDocument doc;
    const QDomElement root = parseRoot(xml, &doc);
    const QDomElement flow = root.firstChildElement(QStringLiteral("flow"));
    if (flow.isNull())
        return false;
    info->tstcard = decimal(childText(flow, "tstcard"));
    info->remind = decimal(childText(flow, "remind"));
    info->comboType = decimal(childText(flow, "comboType"));
    return true;
}

bool parseDevIdNotice(const QByteArray &text, QByteArray *devId, const char *attribute, QByteArray *value,
                      bool *hasValue)
{
    // The id and RESPONSE_PARAM are separate elements with no common root, which an XML parser
    // refuses as one document. The id is therefore cut out by text search and the parser gets the
    // text from RESPONSE_PARAM on.
    const int open = text.indexOf("<DevId>");
    const int close = text.indexOf("</DevId>");
    if (open < 0 || close < open)
        return false;
    *devId = text.mid(open + 7, close - open - 7).trimmed();
    const int at = text.indexOf("<RESPONSE_PARAM");
    if (devId->isEmpty() || at < 0)
        return false;
    QDomDocument doc;
    const QDomElement root = parseRoot(text.mid(at), &doc);
    // Catches a failed parse too, as a null element has an empty tag name, and longer names that
    // merely begin with RESPONSE_PARAM.
    if (root.tagName() != QLatin1String("RESPONSE_PARAM"))
        return false;
    *value = root.attribute(QLatin1String(attribute)).toUtf8();
    // A missing attribute and an empty one both give an empty value; hasValue tells them apart.
    if (hasValue)
        *hasValue = root.hasAttribute(QLatin1String(attribute));
    return true;
}

int64_t comboQueryInterval(bool online, int32_t remind)
{
    constexpr int64_t minute = 60000;
    // While offline the remind code is ignored, so even a code that means never when online gives
    // one minute.
    if (!online)
        return minute;
    switch (remind) {
    case 1:
    case 2:
    case 5:
        return minute;
    case 3:
        return 2 * minute;
    case 4:
        return 60 * minute;
    case 0:
        return 360 * minute;
    default:
        return -1;
    }
}

bool wantsComboQuery(const DRV_DEV_INFO *record)
{
    return record && record->kind == DeviceKindPlatformCamera && (record->devSubType == 3 || record->devSubType == 6)
        && isRealSerialId(fieldText(record->devSn).constData());
}

bool comboQueryDue(const DRV_DEV_INFO *record, int64_t nowMs)
{
    if (!wantsComboQuery(record))
        return false;
    const bool online = record->online == 1;
    // The network mode matters just for online records; an offline one goes on to the one-minute
    // wait.
    if (online && record->netWorkMode != 2)
        return false;
    const int64_t interval = comboQueryInterval(online, record->remind);
    if (interval < 0)
        return false;
    // A time of 0 makes the query due at once. Otherwise an offline record last asked at 100000 is
    // due from 160000.
    return record->comboQueryTime == 0 || nowMs - record->comboQueryTime >= interval;
}

} // namespace PlatformNotices
