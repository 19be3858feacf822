#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QString>

#include <vector>

// One IPv4 address of a local interface, or a proposed address: texts of
// the address, netmask, gateway and interface name (index 0 to 3).
struct NetAdapterInfo
{
    QString address;
    QString netmask;
    QString gateway;
    QString name;

    QString &operator[](int i) { return i == 0 ? address : i == 1 ? netmask : i == 2 ? gateway : name; }
    const QString &operator[](int i) const
    {
        return i == 0 ? address : i == 1 ? netmask : i == 2 ? gateway : name;
    }
    bool operator==(const NetAdapterInfo &o) const
    {
        return address == o.address && netmask == o.netmask && gateway == o.gateway && name == o.name;
    }
};

// What the adapter list needs of one interface, so tests can describe
// interfaces that the machine does not have.
struct InterfaceSnapshot
{
    QString name;
    QString hardwareAddress;
    QNetworkInterface::InterfaceFlags flags;
    QList<QNetworkAddressEntry> entries;
};

namespace NetAdapters {

QList<InterfaceSnapshot> systemInterfaces();

// One entry per IPv4 address of every interface that is up, running, can
// broadcast and multicast, is not loopback, and is not one of the host-side
// adapters of a common virtual-machine product. The gateway stays empty.
std::vector<NetAdapterInfo> collect(const QList<InterfaceSnapshot> &interfaces);

// The gateway of each interface's default route, by interface name, from
// the text of the kernel's routing table (/proc/net/route); a route with
// the lowest metric wins. Lines that do not parse are passed over.
QHash<QString, QString> routeGateways(const QByteArray &routeTable);
// The same from the running system (empty when the table cannot be read).
QHash<QString, QString> systemGateways();

} // namespace NetAdapters
