#include "netutils.h"

#include "devinfo.h"
#include "icmpprober.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>

namespace {

std::atomic<bool> g_allowLan{false};
std::atomic<IcmpProber *> g_prober{nullptr};

bool parseIpv4(const QString &text, quint32 *value)
{
    // Dotted quads only: the resolver would also take "10.0.0" or "10".
    static const QRegularExpression quad(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    if (!quad.match(text.trimmed()).hasMatch())
        return false;
    QHostAddress address;
    if (!address.setAddress(text.trimmed()) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    *value = address.toIPv4Address();
    return true;
}

QString ipv4Text(quint32 value)
{
    return QHostAddress(value).toString();
}

// Probe in host byte order: -1 ends a scan, since every other address of
// the subnet would fail the same way.
int probe(quint32 address, const std::atomic<bool> *stop)
{
    return pingHost(htonl(address), stop);
}

bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load();
}

} // namespace

void getLocalNetInfo(std::vector<NetAdapterInfo> &list)
{
    list = NetAdapters::collect(NetAdapters::systemInterfaces());
}

bool isInLocalSubnet(const QString &address, const QString &netmask, const std::vector<NetAdapterInfo> &list)
{
    quint32 ip = 0, mask = 0;
    if (!parseIpv4(address, &ip) || !parseIpv4(netmask, &mask))
        return false;
    for (const NetAdapterInfo &entry : list) {
        quint32 entryIp = 0, entryMask = 0;
        if (!parseIpv4(entry.address, &entryIp) || !parseIpv4(entry.netmask, &entryMask))
            continue;
        if ((ip & mask) == (entryIp & entryMask))
            return true;
    }
    return false;
}

bool isAddressUsedByOther(const char *address, const char *serial, const DRV_DEV_INFO *records, int count)
{
    if (!address || !*address || !serial || !*serial || !records)
        return false;
    for (int i = 0; i < count; ++i) {
        const DRV_DEV_INFO &r = records[i];
        if (strncmp(r.devId, address, sizeof r.devId) == 0 && strncmp(r.serialId, serial, sizeof r.serialId) != 0)
            return true;
    }
    return false;
}

void setAllowLanDevices(bool allow)
{
    g_allowLan = allow;
}

bool allowLanDevices()
{
    return g_allowLan;
}

void setIcmpProber(IcmpProber *prober)
{
    g_prober = prober;
}

int pingHost(uint32_t addressNetworkOrder, const std::atomic<bool> *stop)
{
    const quint32 address = ntohl(addressNetworkOrder);
    if (IcmpProber *fake = g_prober.load())
        return fake->probeUntil(address, stop);
    // One prober per call: the searches run on several worker threads.
    SocketIcmpProber prober(g_allowLan);
    return prober.probeUntil(address, stop);
}

int findFreeIps(const QString &start, const QString &netmask, const QString &gateway, int n,
                std::vector<NetAdapterInfo> &out, const std::atomic<bool> *stop)
{
    quint32 startIp = 0, mask = 0;
    if (!parseIpv4(start, &startIp) || !parseIpv4(netmask, &mask))
        return int(out.size());
    const quint32 network = startIp & mask;
    const quint32 broadcast = startIp | ~mask;
    QString gatewayText = gateway;
    qint64 first = qint64(network) + 1;
    if (gatewayText.isEmpty()) {
        gatewayText = ipv4Text(network + 1);
        first = qint64(network) + 2;
    }
    // 64-bit bounds: a /31 or /32 has no host to propose.
    // Addresses below start are skipped, so the walk can begin there.
    for (qint64 a = qMax(first, qint64(startIp)); a <= qint64(broadcast) - 1 && int(out.size()) < n; ++a) {
        const quint32 candidate = quint32(a);
        const QString text = ipv4Text(candidate);
        if (text == gatewayText)
            continue;
        const int result = probe(candidate, stop);
        if (result < 0 || stopped(stop))
            break;
        if (result == 1)
            out.push_back({text, netmask, gatewayText, QString()});
    }
    return int(out.size());
}

int findFreeIpPerInterface(int n, std::vector<NetAdapterInfo> &out, const std::vector<NetAdapterInfo> &local,
                           const std::atomic<bool> *stop)
{
    for (const NetAdapterInfo &entry : local) {
        if (int(out.size()) >= n)
            break;
        quint32 ip = 0, mask = 0;
        if (!parseIpv4(entry.address, &ip) || !parseIpv4(entry.netmask, &mask))
            continue;
        const quint32 network = ip & mask;
        const quint32 broadcast = ip | ~mask;
        const QString firstHost = ipv4Text(network + 1);
        for (qint64 a = qint64(broadcast) - 1; a >= qint64(network) + 2 && int(out.size()) < n; --a) {
            const QString text = ipv4Text(quint32(a));
            if (text == entry.address)
                continue;
            const int result = probe(quint32(a), stop);
            if (stopped(stop))
                return int(out.size());
            if (result < 0)
                break;
            if (result == 1)
                out.push_back({text, entry.netmask, firstHost, entry.name});
        }
    }
    return int(out.size());
}

int findFreeIpPerInterface(int n, std::vector<NetAdapterInfo> &out)
{
    std::vector<NetAdapterInfo> local;
    getLocalNetInfo(local);
    return findFreeIpPerInterface(n, out, local);
}
