/*
 * Builds the devices, the UDP discovery service and the platform server from one scenario and
 * drives their periodic work from one timer. start() loads all devices, prepares the shared media
 * loops, then opens the device listeners, discovery and platform, and starts the timer last. The
 * first failure returns false and leaves what exists for stop() to delete. The sockets and the
 * timer are created in start(), not in the constructor, so they belong to the thread that calls
 * it; stop() has to run on that same thread.
 */
#include "simcore.h"

#include "device.h"
#include "platformserver.h"
#include "stdtext.h"

#include <QHostAddress>
#include <QNetworkDatagram>

namespace devsim {

namespace wire = dravik::wire;

namespace {
constexpr int kTickMs = 5;
constexpr int kMainWidth = 640, kMainHeight = 360;
constexpr int kSubWidth = 320, kSubHeight = 180;
constexpr int kAudioPacketMs = 40;
constexpr int kRestoreDefaultHardware = 1206;

// The first device whose spec holds `value` in `field`.
Device *findDevice(const QList<Device *> &devices, QString DeviceSpec::*field, const QString &value)
{
    for (Device *d : devices) {
        if (d->spec().*field == value)
            return d;
    }
    return nullptr;
}
} // namespace

SimCore::SimCore(const Scenario &scenario)
    : m_scenario(scenario)
{
}

SimCore::~SimCore() = default;

bool SimCore::start(QString *error)
{
    // Started before anything else because nowMs() reads it, and elapsed() has no meaning on a
    // timer that was never started.
    m_clock.start();
    const QString fixtures = m_scenario.fixtureDir.isEmpty() ? defaultFixtureDir() : m_scenario.fixtureDir;
    for (const DeviceSpec &spec : qAsConst(m_scenario.devices)) {
        // The parent makes the device one of the children that stop() deletes. It joins the list
        // before load(), so a device that fails to load is shut down there too.
        auto *device = new Device(spec, this);
        m_devices.append(device);
        if (!device->load(fixtures, error))
            return false;
    }
    // The loops are encoded once per process; do it before the first client.
    if (m_scenario.realisticVideo) {
        m_main = TestVideo::get(TestVideo::kRealisticMainWidth, TestVideo::kRealisticMainHeight,
                                TestVideo::Codec::H264, TestVideo::kRealisticMainKbps);
        m_sub = TestVideo::get(TestVideo::kRealisticSubWidth, TestVideo::kRealisticSubHeight, TestVideo::Codec::H264,
                               TestVideo::kRealisticSubKbps);
    } else {
        m_main = TestVideo::get(kMainWidth, kMainHeight);
        m_sub = TestVideo::get(kSubWidth, kSubHeight);
    }
    m_audio = TestAudio::get(kAudioPacketMs);
    if (!m_main || !m_sub || !m_audio) {
        *error = QStringLiteral("the test video could not be encoded (is the H.264 encoder installed?)");
        return false;
    }
    // A loop of its own, so that no device accepts a client until every device has loaded and the
    // media loops exist.
    for (Device *device : qAsConst(m_devices)) {
        if (!device->listen(m_scenario.ephemeralPorts, error))
            return false;
    }
    if (m_scenario.discovery.enabled) {
        m_discovery = new QUdpSocket(this);
        const quint16 port = m_scenario.ephemeralPorts ? 0 : m_scenario.discovery.port;
        if (!m_discovery->bind(QHostAddress(m_scenario.discovery.address), port)) {
            *error = QStringLiteral("discovery cannot bind %1:%2: %3")
                         .arg(m_scenario.discovery.address).arg(port).arg(m_discovery->errorString());
            return false;
        }
        // localPort() gives the port really bound, which matters when port 0 left the choice to
        // the system. Without discovery the endpoint is never filled in.
        m_discoveryEndpoint = {m_scenario.discovery.address, m_discovery->localPort()};
        connect(m_discovery, &QUdpSocket::readyRead, this, &SimCore::onDiscoveryDatagram);
    }
    if (m_scenario.platform.enabled) {
        m_platform = new PlatformServer(this);
        if (!m_platform->listen(m_scenario.ephemeralPorts, error))
            return false;
    }
    m_tick = new QTimer(this);
    m_tick->setTimerType(Qt::PreciseTimer);
    connect(m_tick, &QTimer::timeout, this, &SimCore::tick);
    m_tick->start(kTickMs);
    return true;
}

// The timer goes first so that no tick reaches a device that is shutting down. The platform object
// outlives the devices' shutDown(), so deviceAvailability() still has a valid pointer meanwhile.
// The null checks let this run after a start() that failed halfway.
void SimCore::stop()
{
    if (m_tick)
        m_tick->stop();
    for (Device *device : qAsConst(m_devices))
        device->shutDown();
    if (m_platform)
        m_platform->shutDown();
    if (m_discovery)
        m_discovery->close();
    // Connections delete themselves later; delete everything now instead so
    // that nothing outlives the thread.
    qDeleteAll(children());
    // These pointers refer to objects just deleted; clearing them makes lookups return null and a
    // second stop() harmless.
    m_devices.clear();
    m_platform = nullptr;
    m_discovery = nullptr;
    m_tick = nullptr;
}

Device *SimCore::device(const QString &id) const
{
    return findDevice(m_devices, &DeviceSpec::id, id);
}

Device *SimCore::deviceByCloudId(const QString &cloudId) const
{
    // Devices that are not on the platform have an empty cloud id, so a search for an empty one
    // would return the first of them.
    return cloudId.isEmpty() ? nullptr : findDevice(m_devices, &DeviceSpec::cloudId, cloudId);
}

Device *SimCore::deviceBySerial(const QString &serial) const
{
    return serial.isEmpty() ? nullptr : findDevice(m_devices, &DeviceSpec::serial, serial);
}

std::shared_ptr<const TestVideo> SimCore::video(int streamIndex) const
{
    // Only index 1 selects the sub-stream; 0 and every other value get the main loop.
    return streamIndex == 1 ? m_sub : m_main;
}

// The platform is created after the devices start listening, so reports made during that part of
// start() are dropped here.
void SimCore::deviceAvailability(Device *device, bool up)
{
    if (m_platform)
        m_platform->deviceAvailability(device, up);
}

void SimCore::tick()
{
    // Read once per round, so that all devices and the platform work against the same instant
    // however long the round takes.
    const qint64 now = nowMs();
    for (Device *device : qAsConst(m_devices))
        device->serviceStreams(now);
    if (m_platform)
        m_platform->serviceWatches(now);
}

void SimCore::onDiscoveryDatagram()
{
    // One readyRead() can stand for several datagrams, so the socket is drained before returning.
    while (m_discovery && m_discovery->hasPendingDatagrams()) {
        // The extra byte keeps an oversized datagram longer than the limit; cut to exactly
        // kMaxDatagram it would look like one of legal size.
        const QNetworkDatagram datagram = m_discovery->receiveDatagram(wire::kMaxDatagram + 1);
        const QByteArray data = datagram.data();
        wire::FrameView frame;
        if (wire::decodeDatagram(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), frame)
            != wire::DecodeError::None)
            continue; // a bad datagram is ignored
        // Only loopback senders are answered.
        if ((datagram.senderAddress().toIPv4Address() >> 24) != 127)
            continue;
        auto reply = [&](const std::vector<uint8_t> &bytes) {
            m_discovery->writeDatagram(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()),
                                       datagram.senderAddress(), quint16(datagram.senderPort()));
        };
        const auto type = static_cast<wire::MsgType>(frame.header.type);
        if (type == wire::MsgType::DiscoverRequest) {
            wire::DiscoverRequest request;
            if (!wire::decodeFrame(frame, request))
                continue;
            // Recorded once per decoded request, before the devices are asked, so it counts even
            // if no device is up to answer.
            discoveryRequests << QString::fromStdString(request.localAddress);
            // Each running device sends a datagram of its own: three devices up give three
            // replies, all with the request's nonce and sequence number so that the sender can
            // match them.
            for (Device *device : qAsConst(m_devices)) {
                if (!device->isUp())
                    continue;
                const DeviceSpec &spec = device->spec();
                wire::DiscoverReply r;
                r.nonce = request.nonce;
                r.deviceId = toStd(spec.serial);
                r.deviceType = toStd(device->deviceType());
                r.ip = device->searchAddress().toStdString();
                r.netmask = toStd(spec.netmask);
                r.gateway = toStd(spec.gateway);
                r.dns1 = "127.0.0.1";
                r.dns2 = "127.0.0.1";
                r.mac = toStd(spec.mac);
                // Taken from the endpoint because the spec's port may be 0, which stands for the
                // kind's default.
                r.devicePort = device->endpoint().port;
                r.httpPort = 80;
                r.dhcp = 0;
                r.fullNetcomSupport = 255;
                r.fullNetcomState = 0;
                r.cloudId = toStd(spec.cloudId);
                r.channelName = toStd(spec.name);
                r.fsVersion = toStd(spec.fileSystemVersion);
                r.feature = spec.dualLens ? 1 : 0;
                reply(wire::encodeFrame(frame.header.seq, r));
            }
        } else if (type == wire::MsgType::ModifyNetRequest) {
            wire::ModifyNetRequest request;
            if (!wire::decodeFrame(frame, request))
                continue;
            wire::ModifyNetReply r;
            r.nonce = request.nonce;
            Device *device = deviceBySerial(QString::fromStdString(request.deviceId));
            const QString ip = QString::fromStdString(request.ip);
            QString error;
            if (!device)
                r.result = -24;
            else if (device->refusesModify())
                r.result = -1;
            else if (ip == device->spec().address)
                r.result = 0;
            else if ((QHostAddress(ip).toIPv4Address() >> 24) != 127 || request.dhcp != 0)
                r.result = -2; // devsim plays on loopback only
            else
                r.result = device->moveTo(ip, &error) ? 0 : -1;
            // Applied after the address was accepted, unchanged addresses included, so a request
            // can alter the netmask and gateway alone.
            if (device && r.result == 0)
                device->setNetmaskGateway(QString::fromStdString(request.netmask),
                                          QString::fromStdString(request.gateway));
            // Refused requests and unknown serials are recorded too, with the result that the
            // reply carries.
            modifyRequests << ModifyRequest{QString::fromStdString(request.deviceId), ip,
                                            QString::fromStdString(request.netmask),
                                            QString::fromStdString(request.gateway), request.dhcp,
                                            request.fullNetcomState, r.result};
            reply(wire::encodeFrame(frame.header.seq, r));
        } else if (type == wire::MsgType::RestoreRequest) {
            wire::RestoreRequest request;
            if (!wire::decodeFrame(frame, request))
                continue;
            wire::RestoreReply r;
            r.nonce = request.nonce;
            Device *device = deviceBySerial(QString::fromStdString(request.deviceId));
            // Recorded before the outcome is known, so the list also holds requests for unknown or
            // refusing devices.
            restoreRequests << QString::fromStdString(request.deviceId);
            if (!device) {
                r.result = -24;
            } else if (device->refusesModify()) {
                r.result = -1;
            } else {
                device->config().handle(CommandKind::HardwareConfig, kRestoreDefaultHardware, -1, QByteArray());
            }
            reply(wire::encodeFrame(frame.header.seq, r));
        }
    }
}

} // namespace devsim
