// What a simulated NVR keeps for its channel management beyond the channel
// list: the cameras its LAN search finds (loopback addresses only). The
// channels' titles are NvrChannelOsd's.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace devsim {

struct Scenario;

// One camera the NVR's search finds (scenario key "lanCameras").
struct LanCameraSpec
{
    QString ip;
    QString protocol = QStringLiteral("HRX"); // HRX or ONVIF
    QString name;
    QString user = QStringLiteral("admin");
    QString password = QStringLiteral("724063");
    int ctrlPort = 8091;
    QString serial;
    QString mac;
    QString netmask = QStringLiteral("255.0.0.0");
    QString gateway = QStringLiteral("127.0.0.1");
    QString version;
    bool onvifToo = false; // answers the search over ONVIF first, then over HRX
};

// The cameras an NVR finds when its scenario names none: the scenario's
// cameras at their loopback addresses.
QList<LanCameraSpec> defaultLanCameras(const Scenario &scenario);

class NvrChannelModel
{
public:
    void reset(const QList<LanCameraSpec> &cameras) { m_cameras = cameras; }
    const QList<LanCameraSpec> &cameras() const { return m_cameras; }
    const LanCameraSpec *camera(const QString &ip) const;
    // One IPCINFO answer per search answer, in the order the NVR sends them.
    QList<QByteArray> searchAnswers() const;
    // Moves a found camera to a new address; false when none has the old one.
    bool changeAddress(const QString &oldIp, const QString &newIp, const QString &netmask, const QString &gateway);

private:
    QList<LanCameraSpec> m_cameras;
};

} // namespace devsim
