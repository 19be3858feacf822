// The NVR of the in-process device simulator, logged in through the real
// device library, and the video-management dialog bound to it. A router
// plays the main window: it hands the NVR's answers to the dialog and asks
// for the channel list again after adds and deletes.
#pragma once

#include "mainchannelmanagewidget.h"
#include "nvrchannelcommands.h"
#include "nvrchannelseams.h"

#include "devsimmarker.h"
#include "systemconfigstore.h"

#include <tessaro.h>

#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include "testnet.h"

namespace channeltest {

// Builds a complete NVR session for a test: a simulator with a shaped NVR, the device library
// logged in to it, and the management dialog on top. Fixture::start() sets these up in order of
// dependence and stop() takes them down in reverse. The NVR's answers reach Router, which passes
// them on by command number to the dialog; Host stands for the main window and records what the
// dialog asks of it. Tests then work on the dialog's table and search list, and compare them with
// the commands the simulator received.
constexpr int kWaitMs = devsimlogin::kWaitMs;
const QString kNvr = QStringLiteral("nvr-1");

class Router : public devsimlogin::LoginWatcher
{
public:
    MainChannelManageWidget *dialog = nullptr;
    // Commands in the order of their answers, including answers whose handle the dialog does not
    // manage.
    QList<int> answered;
    bool listAfterChanges = true; // asks for the channel list after adds and deletes

protected:
    void handle(PavolenEvent *e) override
    {
        if (e->eventType() != PE_DeviceResponse)
            return;
        auto msg = e->takePayload<DeviceResponseMsg>();
        // Answers that come while no dialog is set, as during login, are dropped and not recorded.
        if (!msg || !dialog)
            return;
        const int command = msg->command();
        answered.append(command);
        // A missing text is passed on as a null pointer, so the dialog can tell it from an empty
        // one.
        const char *text = msg->text.isNull() ? nullptr : msg->text.constData();
        // The list answer 3803 is passed on with its handle whether or not this is true; the other
        // answers to the dialog need it.
        const bool ours = dialog->isManagedHandle(msg->handle);
        switch (command) {
        case 3803: dialog->parseChannelList(msg->handle, text); break;
        case 3801: if (ours) dialog->parseSearchResult(text); break;
        case 3809: if (ours) dialog->onModifyIpResponse(msg->handle, text); break;
        case 3810: if (ours) dialog->onBatchModifyIpResponse(text); break;
        case 2550: if (ours) dialog->onOverlayResponse(text); break;
        case 3804:
        case 3805:
        case 3811:
            // The reply to this request comes back through handle() as 3803 and refreshes the
            // dialog's list. Tests that want the state before the refresh switch the flag off.
            if (listAfterChanges)
                QX_Loc_GetDVRConfig(msg->handle, 3803, 0, nullptr, 0, nullptr, -1);
            break;
        default: break;
        }
    }
};

class Host : public ChannelManagerHost
{
public:
    // Borrowed pointers to channel records, in the order the dialog asked for their preview to
    // stop.
    QList<DRV_DEV_INFO *> stopped;
    // Starts as true so that a test can see the dialog report its closing.
    bool dialogOpen = true;
    int networkRuns = 0;

    int stopDevicePreview(DRV_DEV_INFO *channel) override
    {
        stopped.append(channel);
        return 0;
    }
    void setDialogOpen(bool open) override { dialogOpen = open; }
    void runNvrNetworkConfig(DRV_DEV_INFO *, int) override { ++networkRuns; }
};

// The NVR's channels: 1 holds the camera at 127.0.0.12, 6 an ONVIF camera;
// the rest are free. Its search finds six cameras, two of them channels.
inline void shapeNvr(devsim::DeviceSpec &nvr)
{
    // Drops the channels the scenario came with, so that index i is channel i + 1 from here on.
    nvr.channels.clear();
    for (int i = 0; i < 8; ++i) {
        devsim::ChannelSpec c;
        c.ipAddress.clear();
        c.name = QStringLiteral("Camera %1").arg(i + 1);
        nvr.channels.append(c);
    }
    nvr.channels[0].ipAddress = testAddress(QStringLiteral("127.0.0.12"));
    nvr.channels[0].name = QStringLiteral("Yard");
    // Index 5 is channel 6. Its address, like that of channel 1, is also among the cameras the
    // search finds.
    nvr.channels[5].ipAddress = testAddress(QStringLiteral("127.0.0.31"));
    nvr.channels[5].protocol = QStringLiteral("ONVIF");
    nvr.channels[5].ctrlPort = 80;
    const auto camera = [](const char *ip, const char *name, const char *protocol, bool onvifToo) {
        devsim::LanCameraSpec c;
        c.ip = QLatin1String(ip);
        c.name = QLatin1String(name);
        c.protocol = QLatin1String(protocol);
        // HRX cameras listen on 8091, the others on 80; the protocol must be set before this line.
        c.ctrlPort = c.protocol == QLatin1String("HRX") ? 8091 : 80;
        c.onvifToo = onvifToo;
        c.serial = QStringLiteral("SN-") + c.ip;
        // The last part of the address ends the MAC, so .11 gives 00:1A:2B:00:00:11. The last
        // parts must differ to keep the MACs distinct.
        c.mac = QStringLiteral("00:1A:2B:00:00:") + c.ip.section(QLatin1Char('.'), 3);
        c.version = QStringLiteral("V2.6.1");
        return c;
    };
    nvr.lanCameras = {camera(testAddress("127.0.0.11"), "Gate", "HRX", false), camera(testAddress("127.0.0.12"), "Yard", "HRX", false),
                      camera(testAddress("127.0.0.13"), "Twin", "HRX", true),  camera(testAddress("127.0.0.14"), "Hall", "HRX", false),
                      camera(testAddress("127.0.0.31"), "Door", "ONVIF", false), camera(testAddress("127.0.1.40"), "Dock", "ONVIF", false)};
    nvr.lanCamerasGiven = true;
}

class Fixture
{
public:
    // Members are destroyed from the bottom up. The dialog holds a pointer to host and works
    // through core, so it must stay declared after both.
    QTemporaryDir dir;
    std::unique_ptr<devsim::Simulator> sim;
    std::unique_ptr<QObject> owner;
    std::unique_ptr<Router> router;
    std::unique_ptr<SdkCore> core;
    Host host;
    std::unique_ptr<MainChannelManageWidget> dialog;
    // Points to the record that the core's registry took over in start(); it is not deleted here.
    DRV_DEV_INFO *nvr = nullptr;

    // Starts the simulator and logs in to the NVR; the channel records are
    // online and registered.
    bool start()
    {
        const QByteArray db = QFile::encodeName(dir.path() + QLatin1String("/" TESSARO_DB_FILE_NAME));
        if (!dir.isValid() || cms_db_init(db.constData(), 1) != 0)
            return false;
        SystemConfigStore::instance().setApplicationFolder(dir.path());
        QString error;
        sim = devsimlogin::startSimulator(&error, QString(), [](devsim::Scenario &scenario) {
            for (devsim::DeviceSpec &d : scenario.devices) {
                if (d.id == kNvr)
                    shapeNvr(d);
            }
        });
        if (!sim)
            return false;
        // Set before the dialog exists, so its first search already runs with these times.
        NvrChannelSeams::setSearchTiming(1500, 700);
        owner = std::make_unique<QObject>();
        router = std::make_unique<Router>();
        // The receiver is in place before the core starts, so that no event of the login is
        // missed.
        SdkCore::setEventReceiver(router.get());
        core = std::make_unique<SdkCore>(owner.get());
        if (core->init(0) != 0)
            return false;
        core->registry()->setSession("admin", 0);
        g_sdkCore = core.get();

        auto record = devsimlogin::newRecord(*sim, kNvr, DeviceKindNvr);
        // Must agree with the eight channels of shapeNvr() and with the loop below, and be set
        // before the registry creates the channel records.
        record->channelCount = 8;
        record->supportRtspAdd = 1;
        nvr = devsimlogin::addToRegistry(*core, std::move(record));
        if (!nvr)
            return false;
        core->registry()->addNvrChannels(nvr);
        for (int n = 1; n <= 8; ++n) {
            if (DRV_DEV_INFO *c = channelRecord(n))
                c->online = 1;
        }
        if (!devsimlogin::login(*core, nvr, *router))
            return false;
        nvr->online = 1;
        host = Host(); // what the main window saw belongs to one test
        dialog = std::make_unique<MainChannelManageWidget>(nullptr, &host);
        // From here on answers reach the dialog; the ones before it were dropped by the router.
        router->dialog = dialog.get();
        return true;
    }

    void stop()
    {
        // Cut first, so that an answer arriving during the teardown does not reach a deleted
        // dialog.
        if (router)
            router->dialog = nullptr;
        dialog.reset();
        // The factory is global; an empty one keeps a test's own selector from reaching the next
        // test.
        NvrChannelSeams::setSelectorFactory({});
        // A start() that failed early leaves no core, so stop() can follow it.
        if (core) {
            core->logout(nvr);
            core->uninit();
        }
        // Cleared before the core is destroyed, so the global never points to a deleted object.
        g_sdkCore = nullptr;
        core.reset();
        // The receiver is taken out before the router it points to is deleted.
        SdkCore::setEventReceiver(nullptr);
        router.reset();
        owner.reset();
        sim.reset();
    }

    DRV_DEV_INFO *channelRecord(int n) const
    {
        DRV_DEV_INFO *c = nullptr;
        core->registry()->findDevice(channelKey(nvr, n), &c);
        return c;
    }

    // Opens the dialog as the live view does (without the modal loop) and
    // waits for the first channel list and the end of the camera search.
    bool open()
    {
        MainChannelManageWidget *d = dialog.get();
        // If the dialog refuses to open, the wait is skipped. Otherwise both must hold: a first
        // table row exists and the search has ended.
        return d->openAfterListRequest(nvr, [d] { d->show(); })
               && waitFor([&] { return table()->item(0, 1) && !dialog->isSearching(); });
    }

    QList<int> receivedCodes() const { return devsimlogin::receivedCodes(*sim, kNvr); }

    template <typename F>
    bool waitFor(F condition) const
    {
        // Events are processed while waiting, which the answers need to arrive; false means
        // kWaitMs ran out.
        return QTest::qWaitFor(condition, kWaitMs);
    }

    QTableWidget *table() const { return dialog->channelTable(); }
    QAbstractItemModel *searchModel() const { return dialog->searchView()->model(); }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = table()->item(row, column);
        return item ? item->text() : QString();
    }
    QStringList searchAddresses() const
    {
        QStringList out;
        for (int r = 0; r < searchModel()->rowCount(); ++r)
            out << searchModel()->index(r, 0).data().toString();
        return out;
    }
    // Gives -1 for an address that was not found.
    int searchRow(const QString &address) const { return searchAddresses().indexOf(address); }
    void tickSearchRow(const QString &address)
    {
        // The cast relies on the view showing a QStandardItemModel directly, without a proxy. The
        // address must be in the list, as there is no item to tick for row -1.
        auto *model = static_cast<QStandardItemModel *>(searchModel());
        model->item(searchRow(address), 0)->setCheckState(Qt::Checked);
    }

    // The texts of one command the NVR received, in order.
    QList<QByteArray> sent(int code) const
    {
        QList<QByteArray> out;
        for (const devsim::ReceivedText &r : sim->received(kNvr)) {
            if (r.code == code)
                out.append(r.text);
        }
        return out;
    }
    bool waitSent(int code, int count) const
    {
        // Satisfied by more than count as well; a test for an exact number has to compare sent()
        // itself.
        return waitFor([&] { return sent(code).size() >= count; });
    }
};

} // namespace channeltest
