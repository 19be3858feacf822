#include "devicecapability.h"

#include <QDomDocument>
#include <QDomElement>

DeviceCapability::DeviceCapability() = default;

int DeviceCapability::parseSystemConfig(int64_t handle, const QByteArray &answer)
{
    loginHandle = handle;
    QDomDocument doc;
    if (!doc.setContent(QString::fromLatin1(answer)))
        return -1;
    const QDomElement root = doc.documentElement();
    if (!root.hasAttribute(QStringLiteral("SystemConfigString")))
        return -1;
    systemConfig = root.attribute(QStringLiteral("SystemConfigString")).toLatin1();
    return 0;
}

int DeviceCapability::parseAlgorithmList(int64_t, const QByteArray &answer)
{
    algorithmList = answer;
    return 0;
}

std::shared_ptr<DeviceCapability> DeviceCapabilityMap::find(int64_t loginHandle)
{
    QMutexLocker lock(&m_mutex);
    return m_map.value(loginHandle);
}

void DeviceCapabilityMap::insert(int64_t loginHandle, std::shared_ptr<DeviceCapability> capability)
{
    QMutexLocker lock(&m_mutex);
    m_map.insert(loginHandle, std::move(capability));
}

DeviceCapabilityMap &deviceCapabilityMap()
{
    static DeviceCapabilityMap map;
    return map;
}
