#ifndef PAVOLEN_DEVICES_LANSEARCHTEXTS_H
#define PAVOLEN_DEVICES_LANSEARCHTEXTS_H

// The texts of the device page's tables, built from LAN search records and
// address texts. Every field of a search record is read within its width,
// whatever the device put there.

#include <dravik.h>
#include <netadapters.h>

#include <QStandardItem>
#include <QString>

#include <vector>

constexpr int kSortRole = 256;  // item data: the cell's sort key
constexpr int kEntryRole = 257; // item data: the search row's own LanSearchEntry copy

// A table cell that sorts by its key (kSortRole): numbers (addresses) in
// numeric order before texts, texts in text order, whatever mix a column
// holds.
class SortKeyItem : public QStandardItem
{
public:
    explicit SortKeyItem(const QString &text, const QVariant &key);
    bool operator<(const QStandardItem &other) const override;
};

// The cells of one search table row.
struct LanSearchTexts
{
    QString ip;
    quint32 ipKey = 0xFFFFFFFF;
    QString kind;        // "IPC", "NVR", "DVS", "Decoder"
    QString deviceId;
    QString cloudId;     // empty unless the extension marker is set
    QString dhcp;        // "Open" / "Close"
    QString fullNetcom;  // "Open" / "Close" / "Not Support"
    QString channelName; // empty when the hex text is odd, not hex or too long
    QString version;
};

LanSearchTexts lanSearchTexts(const QX_LanSearchResult &result);

// The search table's kind text of a device type text.
QString searchKindText(const QByteArray &type);

// True for four decimal numbers 0..255 joined by dots (leading zeros
// allowed, nothing else).
bool isIpv4Text(const QString &text);
// The address as a 32-bit number in host order; 0xFFFFFFFF for any other
// text.
quint32 ipv4Key(const QString &text);

// The channel name of a search record: at most 255 bytes from at most 510
// hex digits, in the local 8-bit code. False (and an empty text) for an odd
// number of digits or a character that is no hex digit.
bool decodeChannelName(const char (&hex)[256], QString *out);

// The address a found device gets next to `local` when no free address was
// found: the local subnet's prefix with the device's last number, the local
// netmask and gateway. False when the local address, its netmask or the
// device's address is no IPv4 text (nothing to build).
bool subnetAddressFor(const NetAdapterInfo &local, const QString &deviceIp, NetAdapterInfo *out);

// `gateway` when it is not empty, else `address` with its last number 1.
QString gatewayOrFirstHost(const QString &gateway, const QString &address);

// Whether a device may be given `target` (address, netmask, gateway): a host
// address of its subnet (neither the network nor the broadcast address),
// none of the computer's own addresses, and not the gateway the device is
// given with it.
bool isAssignableAddress(const NetAdapterInfo &target, const std::vector<NetAdapterInfo> &computer);

#endif
