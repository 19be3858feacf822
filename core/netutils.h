#pragma once

#include "netadapters.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

class IcmpProber;
struct DRV_DEV_INFO;

// Local IPv4 interfaces and the search for free addresses (addresses that do
// not answer an ICMP echo).

// Clears list, then one entry per IPv4 address of every LAN interface.
void getLocalNetInfo(std::vector<NetAdapterInfo> &list);

// True when address/netmask lies in the subnet of one of the entries.
bool isInLocalSubnet(const QString &address, const QString &netmask, const std::vector<NetAdapterInfo> &list);

// True when one of the first count records has devId == address and a
// serialId other than serial. False when either text is empty.
bool isAddressUsedByOther(const char *address, const char *serial, const DRV_DEV_INFO *records, int count);

// 0 the address (network byte order) answered an echo, 1 it never answered,
// -1 the probe could not be made (no ICMP socket, or a target outside
// 127.0.0.0/8 while AllowLanDevices is off).
// With stop, the probe ends early (as 1) once *stop is set.
int pingHost(uint32_t addressNetworkOrder, const std::atomic<bool> *stop = nullptr);

// The AllowLanDevices setting as the probes see it (off until set).
void setAllowLanDevices(bool allow);
bool allowLanDevices();

// Replaces the real probe (tests); null restores it. Not owned.
void setIcmpProber(IcmpProber *prober);

// The bounds and the progress of one search for free addresses. A subnet
// wider than a /24 is not walked whole (a 255.0.0.0 netmask holds 16 million
// addresses, hours of probing): a search ends after maxProbes probes or
// maxMs milliseconds, whichever comes first, and says which end it met. One
// object may serve several calls; the bounds then hold for them together.
// The searching thread writes the progress; another thread may read it and
// set stop, which ends the search within a few milliseconds.
struct FreeIpSearch
{
    static constexpr int kMaxProbes = 1024;
    static constexpr int kMaxMs = 60000;

    enum End {
        Running,     // not ended yet
        Complete,    // the wanted number found, or every candidate probed
        BudgetSpent, // maxProbes or maxMs reached first
        Stopped,     // stop was set
        ProbeFailed, // no probe could be made (no ICMP socket, address refused)
    };

    int maxProbes = kMaxProbes;
    int maxMs = kMaxMs;
    std::atomic<bool> stop{false};
    std::atomic<int> probed{0};    // addresses probed so far
    std::atomic<int> elapsedMs{0}; // since the first probe
    std::atomic<int> end{Running};

    // Probes one candidate (host byte order) within the bounds: 0 it
    // answered, 1 it is free, -1 it could not be probed, -2 the search is
    // over (bounds reached or stopped; `end` says which).
    int probe(quint32 address);

private:
    qint64 m_startedMs = -1; // monotonic clock; the searching thread only
};

// Appends up to n free addresses at or above start in start's subnet to out
// ({address, netmask, gateway, ""}); returns out's size. Without a gateway
// text, network + 1 stands for it and the scan begins at network + 2. The
// scan stops early when a probe cannot be made at all, and within the
// bounds of `search` (the default bounds without one).
int findFreeIps(const QString &start, const QString &netmask, const QString &gateway, int n,
                std::vector<NetAdapterInfo> &out, FreeIpSearch *search = nullptr);

// Up to n free addresses from the subnets of the given (or the local)
// interfaces, highest address first; returns out's size. In a subnet wider
// than a /24 the interface's own /24 comes first, then the rest of the
// subnet from the top, within the bounds of `search`.
int findFreeIpPerInterface(int n, std::vector<NetAdapterInfo> &out);
int findFreeIpPerInterface(int n, std::vector<NetAdapterInfo> &out, const std::vector<NetAdapterInfo> &local,
                           FreeIpSearch *search = nullptr);
