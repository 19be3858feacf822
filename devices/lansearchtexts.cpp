/*
 * Turns raw LAN search records into display texts and sort keys, and derives addresses for found
 * devices. lanSearchTexts builds a whole row from the smaller helpers; its ipKey suits
 * SortKeyItem, which orders cells by key instead of by visible text. isIpv4Text is the gate for
 * the address arithmetic: ipv4Key and subnetAddressFor test their input with it before splitting
 * or masking.
 */
#include "lansearchtexts.h"

#include "devinfo.h"
#include "systemutils.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>

namespace {

// The search table's texts belong to the device page.
QString pageText(const char *text)
{
    return QCoreApplication::translate("DeviceManageWidget", text);
}

} // namespace

SortKeyItem::SortKeyItem(const QString &text, const QVariant &key)
    : QStandardItem(text)
{
    setData(key, kSortRole);
}

bool SortKeyItem::operator<(const QStandardItem &other) const
{
    const QVariant mine = data(kSortRole);
    const QVariant theirs = other.data(kSortRole);
    const bool myNumber = mine.userType() == QMetaType::UInt;
    const bool theirNumber = theirs.userType() == QMetaType::UInt;
    if (myNumber != theirNumber)
        return myNumber;
    if (myNumber)
        return mine.toUInt() < theirs.toUInt();
    return mine.toString() < theirs.toString();
}

QString searchKindText(const QByteArray &type)
{
    if (type.startsWith("DVS") || type == "KVS4-DM365")
        return QStringLiteral("DVS");
    if (type == "KVD-DM365" || type == "KVM-DM365")
        return QStringLiteral("Decoder");
    if (type.startsWith("NVR"))
        return QStringLiteral("NVR");
    // An unknown or empty type also ends up here, so IPC is the default and not proof of a camera.
    return QStringLiteral("IPC");
}

bool isIpv4Text(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\."
        "([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])$"));
    return pattern.match(text).hasMatch();
}

quint32 ipv4Key(const QString &text)
{
    if (!isIpv4Text(text))
        return 0xFFFFFFFF;
    quint32 value = 0;
    for (const QString &part : text.split(QLatin1Char('.')))
        value = value << 8 | part.toUInt();
    return value;
}

bool decodeChannelName(const char (&hex)[256], QString *out)
{
    out->clear();
    // The device may fill the whole field without a NUL, so the length is bounded here and the
    // digits are copied into a buffer one byte longer, which keeps a terminator for hexToBytes.
    // "4142" decodes to "AB".
    const size_t digits = strnlen(hex, sizeof hex);
    if (digits == 0)
        return true;
    if (digits % 2 != 0 || digits > 2 * 255)
        return false;
    char bounded[sizeof hex + 1] = {};
    std::memcpy(bounded, hex, digits);
    char name[256] = {};
    if (hexToBytes(bounded, name, int(sizeof name)) != 0)
        return false;
    *out = QString::fromLocal8Bit(name, int(strnlen(name, sizeof name)));
    return true;
}

LanSearchTexts lanSearchTexts(const QX_LanSearchResult &r)
{
    LanSearchTexts t;
    t.ip = QString::fromLatin1(fieldText(r.net.ip));
    t.ipKey = ipv4Key(t.ip);
    t.kind = searchKindText(fieldText(r.deviceType));
    t.deviceId = QString::fromLatin1(fieldText(r.deviceId));
    if (r.extMarker == QX_LAN_EXT_MARKER)
        t.cloudId = QString::fromLatin1(fieldText(r.cloudId));
    t.dhcp = pageText(r.net.dhcp != 0 ? QT_TRANSLATE_NOOP("DeviceManageWidget", "Open")
                                      : QT_TRANSLATE_NOOP("DeviceManageWidget", "Close"));
    // Needs t.kind set above. The state is looked at only for an IPC whose support byte is exactly
    // 255; other records read "Not Support".
    if (t.kind != QLatin1String("IPC") || r.net.fullNetcomSupport != 255)
        t.fullNetcom = pageText(QT_TRANSLATE_NOOP("DeviceManageWidget", "Not Support"));
    else
        t.fullNetcom = pageText(r.net.fullNetcomState != 0 ? QT_TRANSLATE_NOOP("DeviceManageWidget", "Open")
                                                           : QT_TRANSLATE_NOOP("DeviceManageWidget", "Close"));
    // The result can be ignored because a failed decode leaves the name empty.
    decodeChannelName(r.channelNameHex, &t.channelName);
    t.version = QString::fromLatin1(fieldText(r.fsVersion));
    return t;
}

bool subnetAddressFor(const NetAdapterInfo &local, const QString &deviceIp, NetAdapterInfo *out)
{
    if (!isIpv4Text(local.address) || !isIpv4Text(local.netmask) || !isIpv4Text(deviceIp))
        return false;
    const quint32 network = ipv4Key(local.address) & ipv4Key(local.netmask);
    const quint32 first = network + 1;
    const QString firstText = QStringLiteral("%1.%2.%3.%4")
                                  .arg(first >> 24).arg((first >> 16) & 0xFF).arg((first >> 8) & 0xFF).arg(first & 0xFF);
    const QString prefix = firstText.left(firstText.lastIndexOf(QLatin1Char('.')));
    out->address = prefix + deviceIp.mid(deviceIp.lastIndexOf(QLatin1Char('.')));
    out->netmask = local.netmask;
    out->gateway = local.gateway;
    out->name = local.name;
    return true;
}

QString gatewayOrFirstHost(const QString &gateway, const QString &address)
{
    if (!gateway.isEmpty())
        return gateway;
    return address.left(address.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".1");
}
