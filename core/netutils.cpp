/*
 * Lists local interfaces, checks addresses against them and against device records, and searches
 * subnets for addresses that do not answer an echo. Both searches generate candidates in their own
 * order and pass each one to FreeIpSearch::probe, which applies the stop flag and the budget
 * around pingHost. Text is parsed to host byte order for the arithmetic and turned to network
 * order only for pingHost. The LAN setting and the replacement prober are process-wide atomics,
 * read anew by each probe.
 */
#include "netutils.h"

#include "devinfo.h"
#include "icmpprober.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <functional>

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
    // The pattern lets octets such as 999 through; setAddress rejects those. On any failure *value
    // keeps what it held.
    if (!address.setAddress(text.trimmed()) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    *value = address.toIPv4Address();
    return true;
}

QString ipv4Text(quint32 value)
{
    return QHostAddress(value).toString();
}

qint64 monotonicMs()
{
    // The static is initialized once, even with several threads calling, so all searches measure
    // from the same origin. Readings are never negative, which lets m_startedMs use -1 for "not
    // started".
    static const QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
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
        // The comparison is bounded by the field sizes, so it never reads past a record's field
        // even if that has no terminator.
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
    // A replacement prober takes precedence and gets the address in host order, like the real one.
    // It is not owned, so it must outlive every probe that may still be using it.
    if (IcmpProber *fake = g_prober.load())
        return fake->probeUntil(address, stop);
    // One prober per call: the searches run on several worker threads.
    SocketIcmpProber prober(g_allowLan);
    return prober.probeUntil(address, stop);
}

int FreeIpSearch::probe(quint32 address)
{
    if (stop.load()) {
        end = Stopped;
        return -2;
    }
    // The clock starts with the first probe, not with the object, and is not reset, so later calls
    // with the same object use up the same time budget.
    if (m_startedMs < 0)
        m_startedMs = monotonicMs();
    elapsedMs = int(monotonicMs() - m_startedMs);
    // The budget is tested only before a probe: with maxProbes at 1024 the 1025th call returns -2,
    // and a probe begun just before maxMs still runs to its end.
    if (probed.load() >= maxProbes || elapsedMs.load() >= maxMs) {
        end = BudgetSpent;
        return -2;
    }
    const int result = pingHost(htonl(address), &stop);
    ++probed;
    elapsedMs = int(monotonicMs() - m_startedMs);
    // A probe cut short by stop reports 1, the same as a free address. Without this second test an
    // address that was never fully probed would be offered as free.
    if (stop.load()) {
        end = Stopped;
        return -2;
    }
    return result;
}

int findFreeIps(const QString &start, const QString &netmask, const QString &gateway, int n,
                std::vector<NetAdapterInfo> &out, FreeIpSearch *search)
{
    FreeIpSearch own;
    FreeIpSearch &s = search ? *search : own;
    quint32 startIp = 0, mask = 0;
    if (!parseIpv4(start, &startIp) || !parseIpv4(netmask, &mask)) {
        s.end = FreeIpSearch::Complete;
        return int(out.size());
    }
    const quint32 network = startIp & mask;
    const quint32 broadcast = startIp | ~mask;
    QString gatewayText = gateway;
    qint64 first = qint64(network) + 1;
    if (gatewayText.isEmpty()) {
        gatewayText = ipv4Text(network + 1);
        first = qint64(network) + 2;
    }
    // 64-bit bounds: a /31 or /32 has no host to propose.
    // Addresses below start are skipped, so the walk can begin there; the
    // rest of start's /24 comes first, then the next ones up to the bounds.
    for (qint64 a = qMax(first, qint64(startIp)); a <= qint64(broadcast) - 1 && int(out.size()) < n; ++a) {
        const quint32 candidate = quint32(a);
        const QString text = ipv4Text(candidate);
        if (text == gatewayText)
            continue;
        const int result = s.probe(candidate);
        // probe has already recorded in s.end why the search is over, so it must not be
        // overwritten here.
        if (result == -2)
            return int(out.size());
        if (result < 0) {
            s.end = FreeIpSearch::ProbeFailed;
            return int(out.size());
        }
        if (result == 1)
            out.push_back({text, netmask, gatewayText, QString()});
    }
    s.end = FreeIpSearch::Complete;
    return int(out.size());
}

namespace {

// The candidates of one interface's subnet in the order they are probed:
// its own /24 (the whole subnet when it is no wider) from the top, then the
// rest of the subnet from the top. False from `visit` ends the walk.
bool walkInterfaceSubnet(quint32 own, quint32 mask, const std::function<bool(quint32)> &visit)
{
    const quint32 network = own & mask;
    const quint32 broadcast = own | ~mask;
    // network + 1 is left out because the caller proposes it as the gateway.
    const qint64 low = qint64(network) + 2;
    const qint64 high = qint64(broadcast) - 1;
    const qint64 blockBase = qint64(own & 0xFFFFFF00u);
    const qint64 blockTop = blockBase + 255;
    for (qint64 a = qMin(high, blockTop - 1); a >= qMax(low, blockBase + 1); --a)
        if (!visit(quint32(a)))
            return false;
    for (qint64 a = high; a >= low; --a) {
        if (a >= blockBase && a <= blockTop) {
            a = blockBase; // the loop's decrement goes below the block
            continue;
        }
        if (!visit(quint32(a)))
            return false;
    }
    return true;
}

} // namespace

int findFreeIpPerInterface(int n, std::vector<NetAdapterInfo> &out, const std::vector<NetAdapterInfo> &local,
                           FreeIpSearch *search)
{
    FreeIpSearch own;
    // One search object serves all interfaces, so a wide first subnet can use up the budget before
    // the later ones are reached.
    FreeIpSearch &s = search ? *search : own;
    bool failed = false;
    for (const NetAdapterInfo &entry : local) {
        if (int(out.size()) >= n)
            break;
        quint32 ip = 0, mask = 0;
        if (!parseIpv4(entry.address, &ip) || !parseIpv4(entry.netmask, &mask))
            continue;
        const QString firstHost = ipv4Text((ip & mask) + 1);
        bool over = false;
        // A false from the lambda only ends the walk of this subnet. The flags tell the outer loop
        // why: over ends the whole search, while failed lets it go on with the next interface.
        walkInterfaceSubnet(ip, mask, [&](quint32 a) {
            if (int(out.size()) >= n)
                return false;
            const QString text = ipv4Text(a);
            if (text == entry.address)
                return true;
            const int result = s.probe(a);
            if (result == -2) {
                over = true;
                return false;
            }
            if (result < 0) {
                failed = true; // the next interface may still be probed
                return false;
            }
            if (result == 1)
                out.push_back({text, entry.netmask, firstHost, entry.name});
            return true;
        });
        if (over)
            return int(out.size());
    }
    // A failed interface counts only if the others could not make up the wanted number.
    s.end = failed && int(out.size()) < n ? FreeIpSearch::ProbeFailed : FreeIpSearch::Complete;
    return int(out.size());
}

int findFreeIpPerInterface(int n, std::vector<NetAdapterInfo> &out)
{
    std::vector<NetAdapterInfo> local;
    getLocalNetInfo(local);
    return findFreeIpPerInterface(n, out, local);
}
