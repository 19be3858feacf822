#include "netadapters.h"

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
            out.push_back({entry.ip().toString(), entry.netmask().toString(), QString(), iface.name});
        }
    }
    return out;
}

} // namespace NetAdapters
