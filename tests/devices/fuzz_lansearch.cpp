// Fuzz target: arbitrary bytes as the record of a device found by the LAN
// search, as the device page's table and the main window's LAN import read
// it. The first byte sets the flags (bit 0 extension marker, 1 DHCP, 2 full
// netcom supported, 3 full netcom on, 4 dual-lens); then one line each for
// device id, device type, MAC, address, netmask, gateway, DNS 1, DNS 2,
// cloud id, hexadecimal channel name and version. A line longer than its
// field fills the whole field, without a terminator, as a device may send
// it. The import reads the record twice, as two devices on one address.
#include "devinfo.h"
#include "fuzzsupport.h"
#include "lanimport.h"
#include "lansearchtexts.h"

#include <QList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

template <size_t N>
void fill(char (&field)[N], const QByteArray &line)
{
    std::memcpy(field, line.constData(), std::min(N, size_t(line.size())));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const uint8_t flags = data[0];
    const QList<QByteArray> lines = fuzzsupport::text(data + 1, size - 1).split('\n');
    auto line = [&lines](int i) { return i < lines.size() ? lines.at(i) : QByteArray(); };

    QX_LanSearchResult r;
    std::memset(&r, 0, sizeof r);
    fill(r.deviceId, line(0));
    fill(r.deviceType, line(1));
    fill(r.net.mac, line(2));
    fill(r.net.ip, line(3));
    fill(r.net.netmask, line(4));
    fill(r.net.gateway, line(5));
    fill(r.net.dns1, line(6));
    fill(r.net.dns2, line(7));
    fill(r.cloudId, line(8));
    fill(r.channelNameHex, line(9));
    fill(r.fsVersion, line(10));
    r.extMarker = (flags & 1) ? QX_LAN_EXT_MARKER : 0;
    r.net.dhcp = (flags >> 1) & 1;
    r.net.fullNetcomSupport = (flags & 4) ? 255 : 0;
    r.net.fullNetcomState = (flags >> 3) & 1;
    r.feature = (flags >> 4) & 1;

    const LanSearchTexts texts = lanSearchTexts(r);
    ipv4Key(texts.ip);

    NetAdapterInfo local;
    local.address = QStringLiteral("127.0.5.1");
    local.netmask = QStringLiteral("255.255.255.0");
    local.gateway = QStringLiteral("127.0.5.254");
    local.name = QStringLiteral("lo");
    NetAdapterInfo moved;
    subnetAddressFor(local, texts.ip, &moved);
    gatewayOrFirstHost(QString::fromLatin1(line(5)), texts.ip);

    LanImport import;
    importLanResults(
        2, [&r](int, QX_LanSearchResult *out) { *out = r; return 0; }, {local}, QByteArrayLiteral("admin"),
        LanExistingDevice(), &import);
    readdressWorkList(import.otherSegment, import.conflicts);
    return 0;
}
