#ifndef PAVOLEN_DEVICELAYER_GLOBAL_H
#define PAVOLEN_DEVICELAYER_GLOBAL_H

// The application-wide object of the player-device layer: the program's
// folders and database path, the two task queues (A: remote playback, B:
// local playback), and two registries of player devices fed from the device
// records (remote objects, and separate local-playback copies). Windows hear
// of every change through their PlaybackWindowLink.
//
// Threads: everything runs on the GUI thread except findDevice (SDK
// threads) and the post* calls; the maps are guarded by one mutex that is
// never held while a window or device is called.

#include "draviktask.h"
#include "playerdevice.h"

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

#include "systemconfigstore.h"

struct DRV_DEV_INFO;

class Global
{
public:
    static std::shared_ptr<Global> instance();
    ~Global();

    QString appDir;
    QString databasePath;
    QString pictureDir;
    QString recordDir;
    QString videoDir;
    DravikTask *taskA = nullptr;
    DravikTask *taskB = nullptr;
    // 0 local, 1 platform log-in; set by the log-in flow.
    int loginType = 0;

    bool init();
    void uninit();
    bool setPathConfig(const PathConfig &paths);
    bool makeFolders();

    PlayerDevicePtr findDevice(const QString &id) const;
    PlayerDevicePtr findLocalDevice(const QString &id) const;
    QMap<QString, PlayerDevicePtr> devices() const;
    QMap<QString, PlayerDevicePtr> localDevices() const;
    QMap<QString, PlayerDevicePtr> remoteChannels() const;
    QMap<QString, PlayerDevicePtr> localChannels() const;

    void addDevice(const DRV_DEV_INFO *record);
    void removeDevice(const DRV_DEV_INFO *record);
    void updateDevice(const DRV_DEV_INFO *record);
    void updateDeviceGroup(const DRV_DEV_INFO *record);
    void updateChannel(const DRV_DEV_INFO *record, int n);
    void addRemoteDevice(const PlayerDevicePtr &device, bool notify);
    void addLocalDevice(const PlayerDevicePtr &device, bool notify);
    void removeRemoteDevice(const PlayerDevicePtr &device);
    void removeLocalDevice(const PlayerDevicePtr &device);
    // Erases the channel ids of a device from the remote or local channel map.
    void forgetChannels(const QStringList &ids, bool local);
    void syncChannels(const PlayerDevicePtr &device);
    int createChannels(const PlayerDevicePtr &device, int count);
    void addTreeGroup(const QString &name);
    void delTreeGroup(const QString &name);
    void notifyDeviceStatus(const PlayerDevicePtr &device);
    void announceToWindows(const PlayerDevicePtr &device) const;
    void notifyLocalDeviceStatus(const PlayerDevicePtr &device);
    void setRecordWnd(PlaybackWindowLink *window);
    void setLocalReplayWnd(PlaybackWindowLink *window);
    PlaybackWindowLink *recordWnd() const { return m_recordWnd; }
    PlaybackWindowLink *localReplayWnd() const { return m_localReplayWnd; }

    void postAuxResponse(int64_t handle, int code, const char *text);
    void postDeviceEvent(int64_t handle, int code, const char *text);
    void postSdkMessage(int type, const char *payload, int length);
    void postCommand(int command, const char *devId, int64_t value1, int64_t value2);
    void postLocalCommand(int command, const char *devId, int64_t value1, int64_t value2, const char *text);

    // Back to a fresh state (tests): empty maps, no windows, tasks running.
    void resetForTest();

    Global(const Global &) = delete;
    Global &operator=(const Global &) = delete;

private:
    Global();
    static void fillFromRecord(PlayerDevice &device, const DRV_DEV_INFO &record);
    static void copyIdentity(PlayerDevice &to, const PlayerDevice &from);
    // The id the registries hold the record's device under.
    QString registeredId(const DRV_DEV_INFO &record) const;

    std::unique_ptr<PathConfig> m_pathBlock;
    PlaybackWindowLink *m_recordWnd = nullptr;
    PlaybackWindowLink *m_localReplayWnd = nullptr;
    mutable QMutex m_mapMutex;
    QMap<QString, PlayerDevicePtr> m_remoteDevices;
    QMap<QString, PlayerDevicePtr> m_remoteChannels;
    QMap<QString, PlayerDevicePtr> m_localDevices;
    QMap<QString, PlayerDevicePtr> m_localChannels;
};

#endif
