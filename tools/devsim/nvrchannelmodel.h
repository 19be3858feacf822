// What a simulated NVR keeps for its channel management beyond the channel
// list: the cameras its LAN search finds (loopback addresses only), and the
// OSD overlay of each channel with the title the client last set.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

namespace devsim {

struct ChannelSpec;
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

struct ChannelOverlay
{
    int enable = 1;
    int transparency = 0;
    int timePosX = 16;
    int timePosY = 16;
    QByteArray timeFormat = "YYYY-MM-DD hh:mm:ss";
    int titlePosX = 16;
    int titlePosY = 540;
    QByteArray titleHex;  // set by the client (2555); empty: the channel's name
    bool titleSet = false;
};

// The cameras an NVR finds when its scenario names none: the scenario's
// cameras at their loopback addresses.
QList<LanCameraSpec> defaultLanCameras(const Scenario &scenario);

class NvrChannelModel
{
public:
    void reset(const QList<LanCameraSpec> &cameras, int channelCount);
    const QList<LanCameraSpec> &cameras() const { return m_cameras; }
    const LanCameraSpec *camera(const QString &ip) const;
    // One IPCINFO answer per search answer, in the order the NVR sends them.
    QList<QByteArray> searchAnswers() const;
    // The Overlay answer of one 0-based channel; empty for no such channel.
    QByteArray overlay(int channel, const ChannelSpec &spec) const;
    // A channel's name as the channel list sends it (hexadecimal).
    QByteArray titleHex(int channel, const QString &name) const;
    // Applies an OSD title request ("ChannelCount=N" and Overlay blocks);
    // false when it carries no block or names a channel the NVR lacks.
    bool applyTitles(const QByteArray &body);
    // Moves a found camera to a new address; false when none has the old one.
    bool changeAddress(const QString &oldIp, const QString &newIp, const QString &netmask, const QString &gateway);

    static QByteArray hexOf(const QString &name);

private:
    QList<LanCameraSpec> m_cameras;
    QVector<ChannelOverlay> m_overlays;
};

} // namespace devsim
