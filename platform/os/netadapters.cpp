/*
 * Lists the machine's usable IPv4 addresses and, separately, the default gateway of each
 * interface. Both halves pair a function that reads the system with one that works on its argument
 * alone: systemInterfaces() supplies what collect() filters, and systemGateways() hands the
 * kernel's table to routeGateways(). The results are not joined here; the interface name is what
 * they have in common.
 */
#include "netadapters.h"

#include <QFile>
#include <QtEndian>

namespace NetAdapters {

QList<InterfaceSnapshot> systemInterfaces()
{
    QList<InterfaceSnapshot> result;
    const auto all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all)
        result.append({iface.humanReadableName(), iface.hardwareAddress(), iface.flags(), iface.addressEntries()});
    return result;
}

std::vector<NetAdapterInfo> collect(const QList<InterfaceSnapshot> &interfaces)
{
    std::vector<NetAdapterInfo> out;
    // All four flags must be set at once, hence the comparison with the whole mask below instead
    // of a test for non-zero.
    const QNetworkInterface::InterfaceFlags required = QNetworkInterface::IsUp | QNetworkInterface::IsRunning
                                                     | QNetworkInterface::CanBroadcast
                                                     | QNetworkInterface::CanMulticast;
    for (const InterfaceSnapshot &iface : interfaces) {
        if ((iface.flags & required) != required || (iface.flags & QNetworkInterface::IsLoopBack))
            continue;
        if (iface.hardwareAddress.compare(QLatin1String("00:50:56:C0:00:01"), Qt::CaseInsensitive) == 0
            || iface.hardwareAddress.compare(QLatin1String("00:50:56:C0:00:08"), Qt::CaseInsensitive) == 0)
            continue;
        for (const QNetworkAddressEntry &entry : iface.entries) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            // An interface with two IPv4 addresses gives two entries of the same name; one with
            // only IPv6 addresses gives none.
            out.push_back({entry.ip().toString(), entry.netmask().toString(), QString(), iface.name});
        }
    }
    return out;
}

QHash<QString, QString> routeGateways(const QByteArray &routeTable)
{
    // Columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...;
    // addresses in hexadecimal, in the byte order of the machine.
    constexpr int kRouteUp = 0x1;
    constexpr int kRouteGateway = 0x2;
    QHash<QString, QString> gateways;
    QHash<QString, qint64> metrics;
    const QList<QByteArray> lines = routeTable.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].simplified().split(' ');
        // Field 7 is the last one read below; the empty piece after the final newline is dropped
        // here too.
        if (f.size() < 8)
            continue;
        bool ok[5] = {};
        const quint32 destination = f[1].toUInt(&ok[0], 16);
        const quint32 gateway = f[2].toUInt(&ok[1], 16);
        const int flags = f[3].toInt(&ok[2], 16);
        const qint64 metric = f[6].toLongLong(&ok[3]);
        const quint32 mask = f[7].toUInt(&ok[4], 16);
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4] || destination != 0 || mask != 0 || gateway == 0
            || (flags & (kRouteUp | kRouteGateway)) != (kRouteUp | kRouteGateway))
            continue;
        const QString name = QString::fromLocal8Bit(f[0]);
        // On equal metrics the earlier line stays: 600 followed by 100 replaces the gateway, 100
        // followed by 100 does not.
        if (metrics.contains(name) && metrics.value(name) <= metric)
            continue;
        metrics.insert(name, metric);
        gateways.insert(name, QHostAddress(qFromBigEndian(gateway)).toString());
    }
    return gateways;
}

QHash<QString, QString> systemGateways()
{
    QFile file(QStringLiteral("/proc/net/route"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return routeGateways(file.read(1024 * 1024));
}

} // namespace NetAdapters
