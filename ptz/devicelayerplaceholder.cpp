/*
 * Keeps one shared registry, created on first use, of group names without duplicates and player
 * devices by serial id; inserting a known id replaces its entry, and a null device is ignored.
 */
#include "devicelayerplaceholder.h"

std::shared_ptr<Global> Global::instance()
{
    static const std::shared_ptr<Global> global = std::make_shared<Global>();
    return global;
}

void Global::addTreeGroup(const QString &name)
{
    if (!m_groups.contains(name))
        m_groups.append(name);
}

void Global::delTreeGroup(const QString &name)
{
    m_groups.removeAll(name);
}

PlayerDevicePtr Global::findDevice(const QString &serialId) const
{
    return m_devices.value(serialId);
}

void Global::insertDevice(const PlayerDevicePtr &device)
{
    if (device)
        m_devices.insert(device->serialId, device);
}
