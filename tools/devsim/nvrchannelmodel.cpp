/*
 * Holds the cameras a simulated LAN search finds and renders them as IPCINFO elements. The list
 * comes from the scenario's camera devices through defaultLanCameras() or from any other caller of
 * reset(). Searches read it in order, and changeAddress() edits it in place, so later searches and
 * lookups see the new address.
 */
#include "nvrchannelmodel.h"

#include "nvrchannelosd.h"
#include "scenario.h"

namespace devsim {

namespace {

// Ends in Latin-1, so text beyond that range does not survive; ipcInfo() therefore passes the
// camera's name as hexadecimal digits.
QByteArray attr(const char *name, const QString &value)
{
    QString v = value.toHtmlEscaped();
    return QByteArray(" ") + name + "=\"" + v.toLatin1() + "\"";
}

// An ONVIF answer gives port 80 whatever the camera's ctrlPort is; the other fields are the same
// for both protocols.
QByteArray ipcInfo(const LanCameraSpec &c, bool onvif)
{
    return "<IPCINFO" + attr("Protocol", onvif ? QStringLiteral("ONVIF") : QStringLiteral("HRX"))
           + attr("IPAddress", c.ip) + attr("SN", c.serial)
           + attr("OsdName", QString::fromLatin1(NvrChannelOsd::nameHex(c.name))) + attr("Username", c.user)
           + attr("Password", c.password) + attr("CtrlPort", QString::number(onvif ? 80 : c.ctrlPort))
           + attr("MacAddress", c.mac) + attr("Netmask", c.netmask) + attr("Gateway", c.gateway)
           + attr("DNS1", QStringLiteral("127.0.0.1")) + attr("DNS2", QString()) + attr("IpcVer", c.version)
           + "/>";
}

} // namespace

QList<LanCameraSpec> defaultLanCameras(const Scenario &scenario)
{
    QList<LanCameraSpec> cameras;
    for (const DeviceSpec &d : scenario.devices) {
        if (d.kind != DeviceKind::Camera)
            continue;
        LanCameraSpec c;
        c.ip = d.address;
        c.name = d.name;
        c.serial = d.serial;
        c.mac = d.mac;
        c.netmask = d.netmask;
        c.gateway = d.gateway;
        c.version = d.fileSystemVersion;
        c.ctrlPort = d.effectivePort();
        // Without an account the user and password defaults of LanCameraSpec stand, as protocol
        // and onvifToo do in every case here.
        if (!d.accounts.isEmpty()) {
            c.user = d.accounts.first().user;
            c.password = d.accounts.first().password;
        }
        cameras.append(c);
    }
    return cameras;
}

// The pointer leads into the model's own list, so do not keep it across reset(). Null when no
// camera has the address.
const LanCameraSpec *NvrChannelModel::camera(const QString &ip) const
{
    for (const LanCameraSpec &c : m_cameras) {
        if (c.ip == ip)
            return &c;
    }
    return nullptr;
}

QList<QByteArray> NvrChannelModel::searchAnswers() const
{
    QList<QByteArray> answers;
    for (const LanCameraSpec &c : m_cameras) {
        const bool onvif = c.protocol == QLatin1String("ONVIF");
        // A HRX camera with onvifToo yields two answers, ONVIF first; one whose protocol is
        // already ONVIF yields a single answer.
        if (c.onvifToo && !onvif)
            answers.append(ipcInfo(c, true));
        answers.append(ipcInfo(c, onvif));
    }
    return answers;
}

bool NvrChannelModel::changeAddress(const QString &oldIp, const QString &newIp, const QString &netmask,
                                    const QString &gateway)
{
    for (LanCameraSpec &c : m_cameras) {
        // An empty old or new address matches nothing, and the first match ends the search. An
        // empty netmask or gateway keeps the camera's present one.
        if (!oldIp.isEmpty() && c.ip == oldIp && !newIp.isEmpty()) {
            c.ip = newIp;
            if (!netmask.isEmpty())
                c.netmask = netmask;
            if (!gateway.isEmpty())
                c.gateway = gateway;
            return true;
        }
    }
    return false;
}

} // namespace devsim
