// The description of what devsim plays: LAN devices with their accounts,
// identity and channels, and the cloud platform with its accounts.
#pragma once

#include "ptzspec.h"

#include "nvrchannelmodel.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace devsim {

enum class DeviceKind {
    Camera,      // IP camera (dual-lens cameras are cameras with dualLens set)
    Nvr,         // network video recorder with channels
    VideoServer, // video server, listens like a camera
    Decoder,     // decoder, listens like a camera
};

QString deviceKindName(DeviceKind kind);

struct Account
{
    QString user;
    QString password;
};

// One channel of an NVR as its channel list reports it.
struct ChannelSpec
{
    QString ipAddress;          // camera behind the channel; empty for a free channel
    QString protocol = QStringLiteral("HRX");
    QString name;               // shown name; sent hex-encoded in the channel list
    QString user = QStringLiteral("admin");
    QString password;
    int ctrlPort = 8091;
    bool online = true;
};

struct DeviceSpec
{
    QString id;                 // scenario key (also used by the control API)
    DeviceKind kind = DeviceKind::Camera;
    QString address;            // loopback address the device listens on
    quint16 port = 0;           // device port; 0 = the kind's default (8091, NVRs 555)
    QList<Account> accounts;
    QString serial;             // device serial number / search id
    QString cloudId;            // platform id; empty = not on the platform
    QString model;              // product model
    QString kernelVersion;
    QString fileSystemVersion;
    QString fileSystemId;
    QString softwareVersion;    // NVR software version
    QString capabilities;       // capability string of answer 1020
    QString funcCodes;          // comma-separated function codes of answer 1700
    QString mac;
    QString netmask = QStringLiteral("255.0.0.0");
    QString gateway = QStringLiteral("127.0.0.1");
    QString name;               // channel / OSD name
    bool dualLens = false;
    bool audio = true;          // streams carry G.711 audio (and the header says so)
    int ipcType = 101;
    int devMType = 0;
    int devType = 100;          // platform DevType ("200"/"201" for NVRs)
    int devSubType = 0;         // platform DevSubType (3 and 6: cellular)
    QList<ChannelSpec> channels;
    // NVR: the cameras its LAN search finds ("lanCameras"); when the key
    // is absent, the scenario's cameras.
    QList<LanCameraSpec> lanCameras;
    bool lanCamerasGiven = false;
    // Per-device documents that replace the fixture of a command code.
    QHash<int, QByteArray> config;
    // PTZ state of the device and of each NVR channel ("ptz", ptzspec.h).
    PtzSpec ptz;

    quint16 effectivePort() const;
    // Channels that carry a stream: NVR channels, the two lenses, or 1.
    int streamChannelCount() const;
};

struct PlatformAccount
{
    QString user;
    QString password;
    QStringList owned;          // device ids (scenario keys) the account owns
    QStringList shared;         // device ids shared to the account
    QString sharePermissions = QStringLiteral("001,002,005");
    // Permissions of single devices (scenario key "permissions": device id
    // to its codes), in place of sharePermissions; "002" alone, say, is a
    // share that may neither preview ("001") nor steer ("005").
    QHash<QString, QString> devicePermissions;
    int loginResult = 0;        // forced platform log-in result (0 = check password)
    // Whether the device list is followed by the share-permission notice
    // (8261), as the platform does; false leaves it out.
    bool shareNotice = true;
};

struct PlatformSpec
{
    bool enabled = true;
    QString address = QStringLiteral("127.0.0.2");
    quint16 port = 18080;
    QList<PlatformAccount> accounts;
};

struct DiscoverySpec
{
    bool enabled = true;
    QString address = QStringLiteral("127.0.0.1");
    quint16 port = 18093;
};

struct Scenario
{
    QList<DeviceSpec> devices;
    PlatformSpec platform;
    DiscoverySpec discovery;
    // Every listener binds port 0 and the simulator reports the real ports
    // (tests that run side by side).
    bool ephemeralPorts = false;
    // Stream the realistic loops (moving texture; sub-stream 640x360 near
    // 512 kbit/s, main stream 1920x1080 near 4 Mbit/s) instead of the light
    // test loops (640x360 and 320x180, nearly static). For benchmarks.
    bool realisticVideo = false;
    QString fixtureDir;         // empty = the fixtures shipped beside the sources
    // Recordings of every device, channel and lens: the last recordingDays
    // days (today included) each hold these "HH:MM-HH:MM:L" segments
    // (letters A to M; empty: the built-in day).
    int recordingDays = 7;
    QStringList recordingSegments;

    const DeviceSpec *device(const QString &id) const;
    const DeviceSpec *deviceByCloudId(const QString &cloudId) const;

    // Parses a scenario document. On failure returns false and sets *error to a
    // message naming the offending entry; *out is left untouched.
    static bool fromJson(const QByteArray &json, Scenario *out, QString *error,
                         const QString &baseDir = QString());
    static bool fromFile(const QString &path, Scenario *out, QString *error);
    // Checks the cross-references and addresses of a scenario built in code.
    bool validate(QString *error) const;
    // Replaces every address the simulator listens on (the devices, the
    // platform, the discovery service) by map(address): tests move a
    // scenario into loopback addresses of their own. Addresses the devices
    // only report (gateways, DNS servers, the cameras an NVR lists or
    // finds, when given) stay.
    void mapAddresses(const std::function<QString(const QString &)> &map);
};

// Folder of the fixtures shipped with devsim (compiled in).
QString defaultFixtureDir();
// Path of the default scenario shipped with devsim (compiled in).
QString defaultScenarioPath();

} // namespace devsim
