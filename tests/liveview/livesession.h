// The set-up the live view's end-to-end tests share: the simulator on the
// default scenario (ephemeral ports), the SDK core of a LAN log-in whose
// posted events go to the test's stand-in for the main window, the
// live-view page, and the scenario's devices registered and logged in the
// way the main window does it. A test class derives from QObject and then
// from LiveSession, and calls startSession / makePage in init() and
// stopSession in cleanup().
#pragma once

#include "devsimlogin.h"
#include "mainview.h"
#include "mainviewdevicelist.h"
#include "mainviewvideowidget.h"

#include <dravik.h>
#include <tessaro.h>

#include <QtTest>

#include <functional>
#include <memory>

namespace livetest {

using devsimlogin::kWaitMs;

// The base of the tests' stand-ins for the main window: notes the devices'
// log-ins, then hands every event to handle() with its payload untaken.
using SessionReceiver = devsimlogin::LoginWatcher;

class LiveSession
{
protected:
    using ScenarioEdit = devsimlogin::ScenarioEdit;

    // The simulator (the default scenario after `edit`) and the SDK core;
    // false, with the reason in the log, when either does not start.
    bool startSession(SessionReceiver *receiver, const ScenarioEdit &edit = {})
    {
        QString error;
        m_sim = devsimlogin::startSimulator(&error, QString(), edit);
        if (!m_sim) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        m_receiver = receiver;
        m_owner = std::make_unique<QObject>();
        SdkCore::setEventReceiver(receiver);
        m_core = std::make_unique<SdkCore>(m_owner.get());
        if (m_core->init(0) != 0)
            return false;
        m_core->registry()->setSession("admin", 0);
        g_sdkCore = m_core.get();
        return true;
    }

    // A new live-view page, shown at the size of the main window's page;
    // desktopWidth 0 leaves the page's own choice. False when it never shows.
    bool makePage(int desktopWidth = 0)
    {
        m_page.reset();
        m_page = std::make_unique<MainView>();
        if (desktopWidth > 0)
            m_page->setDesktopWidth(desktopWidth);
        m_page->resize(1229, 640);
        m_page->show();
        if (!QTest::qWaitForWindowExposed(m_page.get()))
            return false;
        m_page->relayout();
        return true;
    }

    // The LAN core is replaced by one of a platform log-in to the
    // simulator's account. The page stays.
    bool startPlatformCore()
    {
        g_sdkCore = nullptr;
        m_core->uninit();
        m_core = std::make_unique<SdkCore>(m_owner.get());
        if (m_core->init(1) != 0)
            return false;
        g_sdkCore = m_core.get();
        const devsim::Endpoint platform = m_sim->platformEndpoint();
        return QX_Login("demo@pavolen.test", "cloud-demo", platform.address.toLatin1().constData(), platform.port,
                        "Pavolen_test", "", "")
            == 0;
    }

    void stopSession()
    {
        m_page.reset();
        g_sdkCore = nullptr;
        if (m_core)
            m_core->uninit();
        m_core.reset();
        SdkCore::setEventReceiver(nullptr);
        m_receiver = nullptr;
        m_owner.reset();
        m_sim.reset();
        m_added.clear();
    }

    // The "Default" group, stored and known to the registry.
    bool addDefaultGroup()
    {
        DeviceGroupRecord group{};
        qstrncpy(group.name, "Default", sizeof group.name);
        if (cms_db_saveDeviceGroup("admin", &group, 1) != 0)
            return false;
        m_core->registry()->addGroup(group);
        return true;
    }

    // The scenario's device `id` in the registry, in the "Default" group, not
    // logged in; null when its key is taken.
    DRV_DEV_INFO *addDevice(const QString &id, int kind)
    {
        std::unique_ptr<DRV_DEV_INFO> fresh = devsimlogin::newRecord(*m_sim, id, kind);
        setFieldText(fresh->serialId, id.toLatin1());
        setFieldText(fresh->groupName, "Default");
        DRV_DEV_INFO *record = devsimlogin::addToRegistry(*m_core, std::move(fresh));
        if (record)
            m_added.append(record);
        return record;
    }

    // Logs the record in and waits for the device's answer; online then.
    bool login(DRV_DEV_INFO *record)
    {
        if (!devsimlogin::login(*m_core, record, *m_receiver))
            return false;
        record->online = 1;
        return true;
    }

    DRV_DEV_INFO *onlineDevice(const QString &id, int kind = DeviceKindIpc)
    {
        DRV_DEV_INFO *record = addDevice(id, kind);
        return record && login(record) ? record : nullptr;
    }

    // A device named by its id with its item in the device tree; logged in
    // unless `logIn` is false.
    DRV_DEV_INFO *treeDevice(const QString &id, int kind, bool logIn = true)
    {
        DRV_DEV_INFO *record = addDevice(id, kind);
        if (!record)
            return nullptr;
        setFieldText(record->name, id.toLatin1());
        tree()->addDeviceItem(record);
        return !logIn || login(record) ? record : nullptr;
    }

    MainviewVideoWidget *grid() const { return m_page->videoWidget(); }
    MainviewDeviceList *tree() const { return m_page->deviceList(); }

    std::unique_ptr<devsim::Simulator> m_sim;
    std::unique_ptr<SdkCore> m_core;
    std::unique_ptr<MainView> m_page;
    QList<DRV_DEV_INFO *> m_added; // the records addDevice made, in order

private:
    SessionReceiver *m_receiver = nullptr;
    std::unique_ptr<QObject> m_owner;
};

} // namespace livetest
