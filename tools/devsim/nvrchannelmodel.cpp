#include "nvrchannelmodel.h"

#include "scenario.h"

#include <QDomDocument>

namespace devsim {

namespace {

QByteArray attr(const char *name, const QString &value)
{
    QString v = value.toHtmlEscaped();
    return QByteArray(" ") + name + "=\"" + v.toLatin1() + "\"";
}

QByteArray ipcInfo(const LanCameraSpec &c, bool onvif)
{
    return "<IPCINFO" + attr("Protocol", onvif ? QStringLiteral("ONVIF") : QStringLiteral("HRX"))
           + attr("IPAddress", c.ip) + attr("SN", c.serial)
           + attr("OsdName", QString::fromLatin1(NvrChannelModel::hexOf(c.name))) + attr("Username", c.user)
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
        if (!d.accounts.isEmpty()) {
            c.user = d.accounts.first().user;
            c.password = d.accounts.first().password;
        }
        cameras.append(c);
    }
    return cameras;
}

QByteArray NvrChannelModel::hexOf(const QString &name)
{
    return name.toUtf8().toHex();
}

void NvrChannelModel::reset(const QList<LanCameraSpec> &cameras, int channelCount)
{
    m_cameras = cameras;
    m_overlays = QVector<ChannelOverlay>(channelCount);
}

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
        if (c.onvifToo && !onvif)
            answers.append(ipcInfo(c, true));
        answers.append(ipcInfo(c, onvif));
    }
    return answers;
}

QByteArray NvrChannelModel::titleHex(int channel, const QString &name) const
{
    if (channel >= 0 && channel < m_overlays.size() && m_overlays.at(channel).titleSet)
        return m_overlays.at(channel).titleHex;
    return hexOf(name);
}

QByteArray NvrChannelModel::overlay(int channel, const ChannelSpec &spec) const
{
    if (channel < 0 || channel >= m_overlays.size())
        return QByteArray();
    const ChannelOverlay &o = m_overlays.at(channel);
    const QString n = QString::number(channel);
    return "<Overlay ChannelId=\"" + n.toLatin1() + "\" Enable=\"" + QByteArray::number(o.enable)
           + "\" Transparency=\"" + QByteArray::number(o.transparency) + "\"><TimeOverlay PosX=\""
           + QByteArray::number(o.timePosX) + "\" PosY=\"" + QByteArray::number(o.timePosY) + "\" Format=\""
           + o.timeFormat + "\"/><TitleOverlay PosX=\"" + QByteArray::number(o.titlePosX) + "\" PosY=\""
           + QByteArray::number(o.titlePosY) + "\" OsdTitle=\"" + titleHex(channel, spec.name)
           + "\" DefaultOsdTitle=\"" + hexOf(spec.name) + "\"/></Overlay>";
}

bool NvrChannelModel::applyTitles(const QByteArray &body)
{
    // The request starts with a count line, then Overlay blocks.
    const int start = body.indexOf('<');
    if (!body.startsWith("ChannelCount=") || start < 0)
        return false;
    QDomDocument doc;
    if (!doc.setContent(QStringLiteral("<B>") + QString::fromLatin1(body.mid(start)) + QStringLiteral("</B>")))
        return false;
    QList<QPair<int, QDomElement>> blocks;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("Overlay")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Overlay"))) {
        bool ok = false;
        const int channel = e.attribute(QStringLiteral("ChannelId")).toInt(&ok);
        if (!ok || channel < 0 || channel >= m_overlays.size())
            return false;
        blocks.append({channel, e});
    }
    if (blocks.isEmpty() || body.mid(13, body.indexOf('\r') - 13).toInt() != blocks.size())
        return false;
    for (const auto &b : qAsConst(blocks)) {
        ChannelOverlay &o = m_overlays[b.first];
        const QDomElement time = b.second.firstChildElement(QStringLiteral("TimeOverlay"));
        const QDomElement title = b.second.firstChildElement(QStringLiteral("TitleOverlay"));
        o.enable = b.second.attribute(QStringLiteral("Enable")).toInt();
        o.transparency = b.second.attribute(QStringLiteral("Transparency")).toInt();
        o.timePosX = time.attribute(QStringLiteral("PosX")).toInt();
        o.timePosY = time.attribute(QStringLiteral("PosY")).toInt();
        o.timeFormat = time.attribute(QStringLiteral("Format")).toLatin1();
        o.titlePosX = title.attribute(QStringLiteral("PosX")).toInt();
        o.titlePosY = title.attribute(QStringLiteral("PosY")).toInt();
        o.titleHex = title.attribute(QStringLiteral("OsdTitle")).toLatin1().toLower();
        o.titleSet = true;
    }
    return true;
}

bool NvrChannelModel::changeAddress(const QString &oldIp, const QString &newIp, const QString &netmask,
                                    const QString &gateway)
{
    for (LanCameraSpec &c : m_cameras) {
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
