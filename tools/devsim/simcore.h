// The simulator's inside: devices, discovery, platform and the media clock,
// all on one I/O thread.
#pragma once

#include "devsim.h"
#include "testvideo.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

namespace devsim {

class Device;
class PlatformServer;

class SimCore : public QObject
{
    Q_OBJECT
public:
    explicit SimCore(const Scenario &scenario);
    ~SimCore() override;

    bool start(QString *error);
    void stop();

    const Scenario &scenario() const { return m_scenario; }
    qint64 nowMs() const { return m_clock.elapsed(); }

    Device *device(const QString &id) const;
    Device *deviceByCloudId(const QString &cloudId) const;
    Device *deviceBySerial(const QString &serial) const;
    const QList<Device *> &devices() const { return m_devices; }
    PlatformServer *platform() const { return m_platform; }
    Endpoint discoveryEndpoint() const { return m_discoveryEndpoint; }

    // The shared media loops: stream 0 main (640x360), 1 sub (320x180).
    std::shared_ptr<const TestVideo> video(int streamIndex) const;
    std::shared_ptr<const TestAudio> audio() const { return m_audio; }

    // What the discovery service received (Simulator::discoveryRequests,
    // Simulator::modifyRequests).
    QStringList discoveryRequests;
    QList<ModifyRequest> modifyRequests;
    QStringList restoreRequests; // Simulator::restoreRequests

    // A device stopped or started listening (restart, reboot).
    void deviceAvailability(Device *device, bool up);

private:
    void tick();
    void onDiscoveryDatagram();

    Scenario m_scenario;
    QList<Device *> m_devices;
    PlatformServer *m_platform = nullptr;
    QUdpSocket *m_discovery = nullptr;
    Endpoint m_discoveryEndpoint;
    QTimer *m_tick = nullptr;
    QElapsedTimer m_clock;
    std::shared_ptr<const TestVideo> m_main;
    std::shared_ptr<const TestVideo> m_sub;
    std::shared_ptr<const TestAudio> m_audio;
};

} // namespace devsim
