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

// Appends up to n free addresses at or above start in start's subnet to out
// ({address, netmask, gateway, ""}); returns out's size. Without a gateway
// text, network + 1 stands for it and the scan begins at network + 2. The
// scan stops early when a probe cannot be made at all, and within a few
// milliseconds once *stop (when given) is set.
int findFreeIps(const QString &start, const QString &netmask, const QString &gateway, int n,
                std::vector<NetAdapterInfo> &out, const std::atomic<bool> *stop = nullptr);

// Up to n free addresses from the subnets of the given (or the local)
// interfaces, highest address first; returns out's size.
int findFreeIpPerInterface(int n, std::vector<NetAdapterInfo> &out);
int findFreeIpPerInterface(int n, std::vector<NetAdapterInfo> &out, const std::vector<NetAdapterInfo> &local,
                           const std::atomic<bool> *stop = nullptr);
