/*
 * Checks IPv4 text by pattern and tests an address, netmask and gateway against each other as
 * 32-bit values.
 */
#include "channeladdress.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <arpa/inet.h>

namespace ChannelAddress {

QString ipv4Pattern()
{
    // Each part is 0 to 255 and may have leading zeros: "001" matches, "256" does not.
    return QStringLiteral("^([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\."
                          "([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])$");
}

bool isIpv4(const QString &text)
{
    static const QRegularExpression pattern(ipv4Pattern());
    return pattern.match(text).hasMatch();
}

uint32_t networkValue(const QString &text)
{
    const QByteArray bytes = text.toLatin1().left(63);
    return ::inet_addr(bytes.constData());
}

QString subnetError(const QString &address, const QString &netmask, const QString &gateway)
{
    const uint32_t a = networkValue(address);
    const uint32_t m = networkValue(netmask);
    const uint32_t g = networkValue(gateway);
    if ((a & m) != (g & m))
        return QCoreApplication::translate("ChannelAddress", "IP and Subnet mask is inconsistent,now use old settings!");
    // A zero host part names the subnet, an all-ones one its broadcast
    // address: neither can be a camera's.
    if ((a & ~m) == 0 || (a & ~m) == ~m)
        return QCoreApplication::translate("ChannelAddress", "IP address is invalid");
    return QString();
}

} // namespace ChannelAddress
