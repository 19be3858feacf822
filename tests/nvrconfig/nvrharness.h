// Drives the NVR configuration window against devsim's NVR: the NVR logged
// in through the SDK core, the window bound and shown as the live view opens
// it (without the modal loop), and every answer handed to it through the
// real 1010 path while it is visible, as the main window does.
#pragma once

#include "cnvrconfig.h"
#include "devsimmarker.h"
#include "nvrconfigpage.h"
#include "qnvrwebmessagebox.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace nvrtest {

constexpr int kWaitMs = devsimlogin::kWaitMs;
const QString kNvr = QStringLiteral("nvr-1");
const QString kNvr2 = QStringLiteral("nvr-2");

// The default scenario with a second NVR beside nvr-1: four channels, its
// own address, serial and cloud ID, the same fixtures.
inline void addSecondNvr(devsim::Scenario &scenario)
{
    const devsim::DeviceSpec *first = scenario.device(kNvr);
    if (!first)
        return;
    devsim::DeviceSpec second = *first;
    second.id = kNvr2;
    second.address = QStringLiteral("127.0.0.16");
    second.serial = QStringLiteral("HXN8A0000000016");
    second.cloudId = QStringLiteral("100200300016");
    second.mac = QStringLiteral("00:1A:2B:00:00:16");
    second.name = QStringLiteral("Annex");
    second.channels = second.channels.mid(0, 4);
    scenario.devices.append(second);
}

class AnswerRouter : public devsimlogin::LoginWatcher
{
public:
    CNVRConfig *window = nullptr;
    QList<int> answers; // answer words, in arrival order
    // Sees every answer as well, for parts outside the window.
    std::function<void(const DeviceResponseMsg &)> tap;

    int count(int command) const
    {
        int n = 0;
        for (int word : answers)
            n += (word & 0xFFFFFF) == command;
        return n;
    }

protected:
    void handle(PavolenEvent *e) override
    {
        if (e->eventType() != PE_DeviceResponse)
            return;
        const std::unique_ptr<DeviceResponseMsg> m = e->takePayload<DeviceResponseMsg>();
        if (!m)
            return;
        if (window && window->isVisible())
            window->onConfigResponse(m->text.isNull() ? nullptr : m->text.constData(), m->code);
        if (tap)
            tap(*m);
        answers.append(m->code);
    }
};

class Harness
{
public:
    explicit Harness(const devsimlogin::ScenarioEdit &edit = {})
    {
        QString error;
        sim = devsimlogin::startSimulator(&error, QString(), edit);
        if (!sim)
            qFatal("%s", qPrintable(error));
        SdkCore::setEventReceiver(&router);
        core = std::make_unique<SdkCore>(&coreOwner);
        core->init(0);
        QNvrWebMessageBox::setTestResponder([this](const QString &) { return confirmAnswer; });
        QNvrWebMessageBox::clearTestRecords();
        window = std::make_unique<CNVRConfig>(&owner);
        window->layoutUi();
        router.window = window.get();
    }
    ~Harness()
    {
        router.window = nullptr;
        window.reset();
        if (nvr.loginHandle > 0)
            core->logout(&nvr);
        if (nvr2.loginHandle > 0)
            core->logout(&nvr2);
        core->uninit();
        core.reset();
        SdkCore::setEventReceiver(nullptr);
        QNvrWebMessageBox::clearTestResponder();
    }

    // Logs in to the NVR; its record carries the capability flags devsim's
    // NVR reports. False on failure.
    bool login()
    {
        setUp(&nvr, kNvr, 8);
        nvr.gb28181Nvr = 1;
        nvr.multipleIp = 1;
        nvr.dateFormatV2 = 1;
        return devsimlogin::login(*core, &nvr, router, kWaitMs);
    }

    // Logs in to the second NVR (a harness built with addSecondNvr).
    bool loginSecond()
    {
        setUp(&nvr2, kNvr2, 4);
        return devsimlogin::login(*core, &nvr2, router, kWaitMs);
    }

    // A fresh online NVR record of the simulator's device `id`.
    void setUp(DRV_DEV_INFO *record, const QString &id, int channels)
    {
        record->reset();
        record->kind = DeviceKindNvr;
        devsimlogin::setEndpoint(record, *sim, id);
        record->channelCount = channels;
        record->online = 1;
    }

    // Binds, selects the tab and shows the window as its openers do.
    void open(int tab, DRV_DEV_INFO *device = nullptr, int channel = 1)
    {
        window->setDevice(device ? device : &nvr, channel);
        window->setTabIndex(-1);
        window->setCurrentTab(tab);
        window->show();
    }

    // Shows a page as entering its item label does, and waits for `answers`
    // more answers of the command.
    bool showAndWait(int pageId, int command)
    {
        const int before = router.count(command);
        window->showPage(pageId);
        return QTest::qWaitFor([&] { return router.count(command) > before; }, kWaitMs);
    }

    QList<devsim::ReceivedText> received(int code, const QString &id = kNvr) const
    {
        QList<devsim::ReceivedText> out;
        for (const devsim::ReceivedText &r : sim->received(id)) {
            if (r.code == code)
                out.append(r);
        }
        return out;
    }
    QList<int> receivedCodes() const { return devsimlogin::receivedCodes(*sim, kNvr); }

    // What the NVR received up to a marker sent now, which stands last:
    // all the client sent before (even from the event loop's pending work)
    // stands ahead of it. Empty when the marker is not answered.
    static constexpr int kMarker = devsimlogin::Marker::kCode;
    QList<int> heardUntilMarker()
    {
        devsimlogin::Marker marker(router);
        return marker.postAndWait(nvr.loginHandle) ? receivedCodes() : QList<int>();
    }
    static QString lastNotice()
    {
        const QStringList n = QNvrWebMessageBox::testNotices();
        return n.isEmpty() ? QString() : n.last();
    }
    template <class T> T *page(int id) const { return window->pageAs<T>(id); }

    QWidget owner;
    QObject coreOwner;
    AnswerRouter router;
    std::unique_ptr<devsim::Simulator> sim;
    std::unique_ptr<SdkCore> core;
    std::unique_ptr<CNVRConfig> window;
    DRV_DEV_INFO nvr;
    DRV_DEV_INFO nvr2;
    int confirmAnswer = 1;
};

template <class T> T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

} // namespace nvrtest
