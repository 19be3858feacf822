#ifndef PAVOLEN_NVRCHANNELS_CHANNELADDRESS_H
#define PAVOLEN_NVRCHANNELS_CHANNELADDRESS_H

// Address checks of the channel dialogs.

#include <QString>

#include <cstdint>

namespace ChannelAddress {

// The dotted IPv4 pattern the address fields accept and check (exact).
QString ipv4Pattern();
bool isIpv4(const QString &text);
// The text as a 32-bit value in network byte order, as inet_addr reads it
// (short forms included; all ones for text that is no address).
uint32_t networkValue(const QString &text);
// The subnet tests of the address dialogs in their order: address and
// gateway in different subnets under the netmask, host part zero, host part
// all ones (the subnet's broadcast address). Empty when none fails.
QString subnetError(const QString &address, const QString &netmask, const QString &gateway);

} // namespace ChannelAddress

#endif
