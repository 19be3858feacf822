// LAN devices of the in-process simulator logged in through the client's
// own SDK core (the process-wide one the pages use).
#pragma once

#include "deviceregistry.h"
#include "devinfo.h"
#include "pavolenevent.h"
#include "sdkcore.h"

#include <devsim.h>

#include <QSet>
#include <QtTest>

#include <memory>

namespace devsimfixture {

// Remembers which log-in handles reported "logged in".
class LoginWatcher : public QObject
{
public:
    QSet<qint64> loggedIn;

protected:
    void customEvent(QEvent *event) override
    {
        if (!PavolenEvent::isPavolenEvent(event))
            return;
        auto *e = static_cast<PavolenEvent *>(event);
        if (e->eventType() != PE_DeviceEvent)
            return;
        std::unique_ptr<DeviceEventMsg> message = e->takePayload<DeviceEventMsg>();
        if (message && message->type == QX_EV_LOGGED_IN)
            loggedIn.insert(message->handle);
    }
};

class LanSession
{
public:
    bool start(QString *error)
    {
        devsim::Scenario scenario;
        if (!devsim::Scenario::fromFile(devsim::defaultScenarioPath(), &scenario, error))
            return false;
        scenario.ephemeralPorts = true;
        sim = std::make_unique<devsim::Simulator>(scenario);
        if (!sim->start(error))
            return false;
        SdkCore::setEventReceiver(&watcher);
        g_sdkCore = new SdkCore(&owner);
        return g_sdkCore->init(0) == 0;
    }

    ~LanSession()
    {
        if (g_sdkCore) {
            g_sdkCore->uninit();
            delete g_sdkCore;
            g_sdkCore = nullptr;
        }
        SdkCore::setEventReceiver(nullptr);
        sim.reset();
    }

    // Adds the scenario's device to the registry and logs it in; null when
    // the log-in is not reported within the limit.
    DRV_DEV_INFO *addAndLogin(const QString &id, int kind)
    {
        const devsim::Endpoint ep = sim->endpoint(id);
        auto *record = new DRV_DEV_INFO;
        record->reset();
        record->kind = kind;
        setFieldText(record->devId, ep.address.toLatin1());
        record->devicePort = ep.port;
        setFieldText(record->userName, "admin");
        setFieldText(record->password, "724063");
        if (g_sdkCore->registry()->addDevice(deviceKey(record), record) != 0) {
            delete record;
            return nullptr;
        }
        if (g_sdkCore->login(record) != 0 || record->loginHandle <= 0)
            return nullptr;
        QElapsedTimer timer;
        timer.start();
        while (!watcher.loggedIn.contains(record->loginHandle)) {
            if (timer.elapsed() > 20000)
                return nullptr;
            QTest::qWait(10);
        }
        return record;
    }

    std::unique_ptr<devsim::Simulator> sim;
    QObject owner;
    LoginWatcher watcher;
};

} // namespace devsimfixture
