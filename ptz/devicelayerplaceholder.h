#ifndef PAVOLEN_PTZ_DEVICELAYERPLACEHOLDER_H
#define PAVOLEN_PTZ_DEVICELAYERPLACEHOLDER_H

// Stand-in for the player-device layer (Global and PlayerDevice) until that
// layer is in the build: the calls the device tree and the PTZ panel make,
// with the layer's own names. Global keeps the tree's groups and a map of
// player devices by serial id that tests fill; nothing else.

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class PlayerDevice
{
public:
    QString serialId;
    QString abilityText; // ability keywords, searched as plain substrings
};
using PlayerDevicePtr = std::shared_ptr<PlayerDevice>;

class Global
{
public:
    static std::shared_ptr<Global> instance();

    // Both playback pages add or drop a device group.
    void addTreeGroup(const QString &name);
    void delTreeGroup(const QString &name);
    // The player device of a serial id; empty when absent.
    PlayerDevicePtr findDevice(const QString &serialId) const;

    // Placeholder only: what the tree told it and a way to add devices.
    QStringList treeGroups() const { return m_groups; }
    void insertDevice(const PlayerDevicePtr &device);
    void clearDevices() { m_devices.clear(); }

private:
    QStringList m_groups;
    QMap<QString, PlayerDevicePtr> m_devices;
};

#endif // PAVOLEN_PTZ_DEVICELAYERPLACEHOLDER_H
