// The set-up the main window's end-to-end tests share: a simulator scenario
// loaded for this program's own addresses, the SDK core and the main window
// as a local or platform log-in leaves them, the registry's records, and the
// orderly stop. Pages that run without the main window log their devices in
// through the core alone (loginDevice). A test class derives from QObject
// and then from ClientSession.
#pragma once

#include "devicecapability.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "devsimlogin.h"
#include "global.h"
#include "livepane.h"
#include "liveviewbridge.h"
#include "loginfixture.h"
#include "mainview.h"
#include "mainviewdevicelist.h"
#include "mainviewvideowidget.h"
#include "mainwindow.h"
#include "sdkcore.h"

#include <devsim.h>
#include <devsimnet.h>
#include <dravik.h>
#include <tessaro.h>

#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace clientsession {

constexpr int kWait = 30000; // generous: the whole client logs in under load

// A scenario file, the default one when `path` is empty; a file that does
// not load ends the test program.
inline devsim::Scenario loadScenario(const QString &path = QString())
{
    devsim::Scenario s;
    QString error;
    if (!devsim::Scenario::fromFile(path.isEmpty() ? devsim::defaultScenarioPath() : path, &s, &error))
        qFatal("%s", qPrintable(error));
    return s;
}

// Keeps the scenario's devices named in `addresses`, in their order, each
// moved to its address there.
inline void keepDevices(devsim::Scenario &s, const QMap<QString, QString> &addresses)
{
    QList<devsim::DeviceSpec> kept;
    for (devsim::DeviceSpec d : qAsConst(s.devices)) {
        if (!addresses.contains(d.id))
            continue;
        d.address = addresses.value(d.id);
        kept << d;
    }
    s.devices = kept;
}

// Counts, by log-in handle, the answers to `command` that reach the object
// it watches (the main window) from its start on. Once a log-in's count
// rises, the object has handled that answer and all its device sent before.
class AnswerTap : public QObject
{
public:
    AnswerTap(QObject *watched, int command) : m_command(command) { watched->installEventFilter(this); }
    int count(int64_t handle) const { return m_handles.count(handle); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!PavolenEvent::isPavolenEvent(event))
            return false;
        auto *e = static_cast<PavolenEvent *>(event);
        const DeviceResponseMsg *m = e->eventType() == PE_DeviceResponse ? e->payload<DeviceResponseMsg>() : nullptr;
        if (m && m->command() == m_command)
            m_handles.append(m->handle);
        return false;
    }

private:
    int m_command;
    QList<int64_t> m_handles;
};

// Runs steps from a timer, so they run inside whichever modal loop is on
// (a dialog that a device's answer opens runs its own).
class Steps : public QObject
{
public:
    std::function<bool()> step; // true when done
    bool done = false;
    void start() { m_timer = startTimer(20); }

protected:
    void timerEvent(QTimerEvent *) override
    {
        if (!done && step())
            done = true;
        if (done)
            killTimer(m_timer);
    }

private:
    int m_timer = 0;
};

class ClientSession
{
protected:
    // The simulator on `scenario` moved to the program's own addresses
    // (testnet.h); false, with the reason in the log, when it does not start.
    bool startSimulator(devsim::Scenario scenario)
    {
        m_sim = std::make_unique<devsim::Simulator>(relocateToTestNet(scenario));
        QString error;
        if (m_sim->start(&error))
            return true;
        qWarning("%s", qPrintable(error));
        return false;
    }

    // The SDK core after a log-in of `type` (0 local, 1 platform) as `user`.
    void startCore(int type, const char *user)
    {
        loginType = type;
        qstrncpy(loggedInUser, user, sizeof loggedInUser);
        m_owner = std::make_unique<QObject>();
        g_sdkCore = new SdkCore(m_owner.get());
        g_sdkCore->init(type);
        g_sdkCore->registry()->setSession(user, type);
    }

    // The platform log-in to the simulator's cloud; QX_Login's result.
    int loginPlatform(const char *user, const char *password)
    {
        const devsim::Endpoint platform = m_sim->platformEndpoint();
        return QX_Login(user, password, platform.address.toLatin1().constData(), platform.port, "test", "", "");
    }

    // The main window of a local log-in, and its pass over the devices.
    void startLocalWindow()
    {
        m_window = std::make_unique<MainWindow>();
        m_window->init(0);
        m_window->loginLanDevices();
    }

    // A local log-in as "admin"; `loadStored`: the registry first loads the
    // devices and groups of the database, as the log-in dialog does.
    void startLocalClient(bool loadStored)
    {
        startCore(0, "admin");
        if (loadStored)
            g_sdkCore->registry()->loadAll();
        startLocalWindow();
    }

    // For a page that runs without the main window: the default scenario on
    // free ports and the SDK core of a local log-in as "admin", its devices
    // then logged in with loginDevice(). False when the simulator does not
    // start.
    bool startWithoutWindow()
    {
        devsim::Scenario scenario = loadScenario();
        scenario.ephemeralPorts = true;
        if (!startSimulator(scenario))
            return false;
        startCore(0, "admin");
        return true;
    }

    // The scenario's device `id` in the registry and logged in by the core
    // alone, the session's watcher taking the core's events in place of a
    // main window; null when the log-in is not reported in time.
    DRV_DEV_INFO *loginDevice(const QString &id, int kind)
    {
        SdkCore::setEventReceiver(&m_watcher);
        return devsimlogin::addAndLogin(*g_sdkCore, *m_sim, id, kind, m_watcher);
    }

    void stopClient()
    {
        m_window.reset(); // stops everything that is left
        loginfixture::releaseSdkCore();
        // As after the program ends: the next client starts without this
        // one's player devices.
        Global::instance()->resetForTest();
        // The next client's device library hands out the same log-in
        // handles again: no capability record of this one may answer them.
        deviceCapabilityMap().clear();
        if (SdkCore::eventReceiver() == &m_watcher)
            SdkCore::setEventReceiver(nullptr);
        m_owner.reset();
    }

    // Every pane stopped and the recently played layout cleared, so that
    // the next window restores nothing.
    void clearPanes()
    {
        if (!m_window || !m_window->liveView().page())
            return;
        grid()->stopPreview(QString());
        grid()->ClearRecentlyPlayStatus(1, QString());
    }

    // The database keeps rows between test functions: this deletes the
    // stored devices of "admin".
    static void deleteStoredDevices()
    {
        DeviceRegistry registry;
        registry.setSession("admin", 0);
        registry.loadDevices();
        DeviceRegistry::DeviceMap rows;
        registry.getDevices(rows);
        std::vector<DeviceDbRow> stored(rows.size());
        int i = 0;
        for (DRV_DEV_INFO *r : qAsConst(rows))
            DeviceRegistry::toDeviceDbRow(r, &stored[size_t(i++)]);
        if (i > 0)
            cms_db_delDevices("admin", stored.data(), i);
    }

    // The registry's record under `key`; null when there is none.
    DRV_DEV_INFO *record(const QString &key) const
    {
        DRV_DEV_INFO *r = nullptr;
        if (g_sdkCore && g_sdkCore->registry())
            g_sdkCore->registry()->findDevice(key, &r);
        return r;
    }

    // Whether the registry holds `key` and its log-in finished: the
    // condition the tests wait on after handing devices to the window.
    bool isOnline(const QString &key) const
    {
        const DRV_DEV_INFO *r = record(key);
        return r && r->online == 1;
    }

    // Whether stream `n` of the record `key` has its player port open: the
    // stream's thread sets the flag under the slot's lock.
    bool streamOpened(const QString &key, int n) const
    {
        DRV_DEV_INFO *r = record(key);
        if (!r)
            return false;
        QMutexLocker lock(&r->streams[n].mutex);
        return r->streams[n].opened != 0;
    }

    // For a wait on the record `key`: its state, and what the simulator's
    // device at its address (a channel key names its NVR) sees.
    QString stateOf(const QString &key) const
    {
        QString text = devsimlogin::deviceState(record(key));
        const QString address = key.section(QStringLiteral("-CH-"), 0, 0);
        for (const devsim::DeviceSpec &d : m_sim ? m_sim->scenario().devices : QList<devsim::DeviceSpec>()) {
            if (m_sim->endpoint(d.id).address == address)
                text += QLatin1Char('\n') + devsimlogin::simState(*m_sim, d.id);
        }
        return text;
    }

    // The live-view page's parts; the page must exist.
    MainviewDeviceList *tree() const { return m_window->liveView().page()->deviceList(); }
    MainviewVideoWidget *grid() const { return m_window->liveView().page()->videoWidget(); }

    // The pane that plays `r`; null when none does.
    LivePane *paneOf(const DRV_DEV_INFO *r) const
    {
        for (int i = 0; i < grid()->getPaneCount(); ++i) {
            LivePane *p = grid()->pane(i);
            if (p->isPlaying() && p->device() == r)
                return p;
        }
        return nullptr;
    }

    std::unique_ptr<devsim::Simulator> m_sim;
    std::unique_ptr<MainWindow> m_window;

private:
    std::unique_ptr<QObject> m_owner;
    devsimlogin::LoginWatcher m_watcher;
};

} // namespace clientsession
