// Drives the configuration dialog against simulated cameras: a camera of
// devsim's configuration scenario logged in through the SDK core, its
// capability record filled from its real 1020 (and 1428) answers, the dialog
// opened as the main window opens it but shown without a modal loop, and
// every answer handed to it through the real 1010 path with its sender.
#pragma once

#include "devicecapability.h"
#include "devsimlogin.h"
#include "hrx_wait_widge.h"
#include "qnvrwebmessagebox.h"
#include "remotecfg_widget.h"
#include "remoteconfiggeometry.h"
#include "remoteconfigsetting.h"
#include "remoteconfigstore.h"

#include <QStackedWidget>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <vector>

namespace harness {

constexpr int kWaitMs = 20000;

inline QString scenarioPath()
{
    return devsimlogin::scenarioFile(QStringLiteral("remoteconfig.json"));
}

// Plays the main window's part for the answers (event 1010).
class AnswerRouter : public devsimlogin::LoginWatcher
{
public:
    RemoteConfigSetting *dialog = nullptr;
    QList<QPair<int64_t, int>> answers;   // (handle, command), in arrival order

    int count(int64_t handle, int command) const { return answers.count({handle, command}); }

protected:
    void handle(PavolenEvent *e) override
    {
        if (e->eventType() != PE_DeviceResponse)
            return;
        const std::unique_ptr<DeviceResponseMsg> m = e->takePayload<DeviceResponseMsg>();
        if (!m)
            return;
        const char *text = m->text.isNull() ? nullptr : m->text.constData();
        if (m->command() == 1020) {
            DeviceCapability capability;
            capability.parseSystemConfig(m->handle, text);
            deviceCapabilityMap().insert(m->handle, capability);
        } else if (m->command() == 1428 && deviceCapabilityMap().contains(m->handle)) {
            deviceCapabilityMap()[m->handle].parseAlgorithmList(m->handle, text);
        }
        if (dialog)
            dialog->onConfigResponse(text, m->code, m->handle);
        answers.append({m->handle, m->command()});
    }
};

class Harness
{
public:
    Harness()
    {
        QString error;
        sim = devsimlogin::startSimulator(&error, scenarioPath());
        if (!sim)
            qFatal("%s", qPrintable(error));
        SdkCore::setEventReceiver(&router);
        core = std::make_unique<SdkCore>(&owner);
        core->init(0);
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
        QNvrWebMessageBox::clearTestRecords();
    }
    ~Harness()
    {
        router.dialog = nullptr;
        dialog.reset();
        for (const auto &record : records)
            core->logout(record.get());
        core->uninit();
        core.reset();
        SdkCore::setEventReceiver(nullptr);
        QNvrWebMessageBox::clearTestResponder();
    }

    // Logs in to the camera and waits for its capability record. -1 on failure.
    int64_t login(const QString &id)
    {
        records.push_back(devsimlogin::newRecord(*sim, id, DeviceKindIpc));
        if (!devsimlogin::login(*core, records.back().get(), router, kWaitMs))
            return -1;
        const int64_t handle = records.back()->loginHandle;
        QX_Loc_DVRSystemControl(handle, 1020, 0, nullptr, -1);
        if (!QTest::qWaitFor([&] { return router.count(handle, 1020) > 0; }, kWaitMs))
            return -1;
        return handle;
    }

    // Waits until the device has answered `command` `times` times in all.
    bool waitAnswer(int64_t handle, int command, int times = 1)
    {
        return QTest::qWaitFor([&] { return router.count(handle, command) >= times; }, kWaitMs);
    }

    // Opens the dialog as the main window does, shown without a modal loop.
    RemoteConfigSetting *open(int64_t handle, int channel = -1, const QRect &screen = QRect(0, 0, 1366, 728))
    {
        router.dialog = nullptr;
        dialog = std::make_unique<RemoteConfigSetting>(nullptr, handle, channel);
        dialog->hide();
        dialog->setGeometry(remoteConfigGeometry(screen));
        dialog->setDevice(handle, channel);
        router.dialog = dialog.get();
        dialog->show();
        return dialog.get();
    }

    // The device's received texts of one code.
    QList<devsim::ReceivedText> received(const QString &id, int code) const
    {
        QList<devsim::ReceivedText> out;
        for (const devsim::ReceivedText &r : sim->received(id)) {
            if (r.code == code)
                out << r;
        }
        return out;
    }
    bool waitReceived(const QString &id, int code, int times = 1) const
    {
        return QTest::qWaitFor([&] { return received(id, code).size() >= times; }, kWaitMs);
    }

    // Waits until the device has taken every request sent before this call:
    // a marker request goes the same way and is received after them.
    bool settle(int64_t handle, const QString &id) const
    {
        const int before = received(id, 1012).size();
        QX_Loc_DVRSystemControl(handle, 1012, 0, "", -1);
        return waitReceived(id, 1012, before + 1);
    }

    // Chooses a page in the tree as the operator does.
    bool select(int pageId)
    {
        const QModelIndex index = dialog->pageIndex(pageId);
        if (!index.isValid())
            return false;
        dialog->onTreeViewTreeClicked(index);
        return true;
    }
    bool waitShown(int pageId)
    {
        return QTest::qWaitFor([&] { return dialog->page(pageId) && dialog->shownWidget() == dialog->page(pageId); },
                               kWaitMs);
    }
    bool waitingShown() const { return dialog->shownWidget() == dialog->waitPage(); }

    QObject owner;
    AnswerRouter router;
    std::unique_ptr<devsim::Simulator> sim;
    std::unique_ptr<SdkCore> core;
    std::vector<std::unique_ptr<DRV_DEV_INFO>> records;
    std::unique_ptr<RemoteConfigSetting> dialog;
};

} // namespace harness
