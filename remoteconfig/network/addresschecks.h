#ifndef PAVOLEN_REMOTECONFIG_NETWORK_ADDRESSCHECKS_H
#define PAVOLEN_REMOTECONFIG_NETWORK_ADDRESSCHECKS_H

#include <QString>

// The address rules of the network pages, without a widget.
namespace addresschecks {

// 17 characters of hexadecimal digits and colons, each colon after exactly
// two digits counted from the start or the previous colon.
bool isValidMac(const QString &text);
// 7 to 15 characters read as four dot-separated decimal numbers (missing
// trailing numbers read 0): the first 1..255, the others at most 255, the
// last not 0 unless allowZeroLast.
bool isValidAddress(const QString &text, bool allowZeroLast);
// The address and the gateway lie in the same subnet of the mask, each read
// as the C library's inet_addr reads dotted text.
bool inSameSubnet(const QString &address, const QString &gateway, const QString &mask);
// A host a device can reach by name or number: four dot-separated numbers
// 0..255 (a text of digits and dots is read as an address, never as a
// name), or a host name of letters, digits and hyphens in labels of 1 to
// 63 characters, none starting or ending with a hyphen, at most 253 in all.
bool isValidHost(const QString &text);
// The whole text matches kIpv4Pattern.
bool matchesAddressPattern(const QString &text);

} // namespace addresschecks

#endif
