#ifndef PAVOLEN_REMOTECONFIG_DEVICECAPABILITY_H
#define PAVOLEN_REMOTECONFIG_DEVICECAPABILITY_H

#include <QByteArray>
#include <QMap>
#include <QMutex>

#include <cstdint>
#include <memory>

// The capability record of one device: its capability string and the
// connection data the configuration pages need. This build keeps the
// string and the connection part; the per-page flags and the algorithm
// list come with the configuration pages.
struct DeviceCapability
{
    DeviceCapability();

    // Takes the SystemConfigString of a 1020 answer. 0, or -1 when the
    // answer carries none.
    int parseSystemConfig(int64_t loginHandle, const QByteArray &answer);
    // Keeps the algorithm-list answer (1428). 0.
    int parseAlgorithmList(int64_t loginHandle, const QByteArray &answer);
    bool has(const char *key) const { return systemConfig.contains(key); }

    int64_t loginHandle = -1;
    QByteArray systemConfig;
    QByteArray algorithmList;

    // Connection part, filled by the main window from the device record.
    struct Connection
    {
        int32_t kind = 0;
        char address[64] = {};
        char serialId[32] = {};
        char user[64] = {};
        char password[64] = {};
        char group[256] = {};
        char name[64] = {};
        int32_t one = 0;
        int32_t mediaPort = 0;
        int32_t devicePort = 0;
        int32_t channelCount = 0;
        int32_t channel = 0;
        int64_t feature = 0;
    } connection;
};

// Every device's capability record by log-in handle; guard with mutex().
class DeviceCapabilityMap
{
public:
    QMutex &mutex() { return m_mutex; }
    QMap<int64_t, std::shared_ptr<DeviceCapability>> &map() { return m_map; }
    std::shared_ptr<DeviceCapability> find(int64_t loginHandle);
    void insert(int64_t loginHandle, std::shared_ptr<DeviceCapability> capability);

private:
    QMutex m_mutex;
    QMap<int64_t, std::shared_ptr<DeviceCapability>> m_map;
};

DeviceCapabilityMap &deviceCapabilityMap();

#endif
