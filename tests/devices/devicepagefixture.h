// Helpers of the device page tests: a fresh application folder with its
// database, the process-wide SDK core with a local user's registry, and a
// stand-in for the main window that keeps what the pages send it.
#pragma once

#include "deviceregistry.h"
#include "deviceseams.h"
#include "devinfo.h"
#include "loginfixture.h"
#include "pavolenevent.h"
#include "sdkcore.h"

#include <QtTest>

#include <memory>

namespace devicepage {

// Takes events 1007 (and frees their arrays), 1008 and 1021.
class MainWindowStandIn : public QObject
{
public:
    QList<QByteArray> addedAddresses; // devId of every record of every 1007
    QList<QByteArray> addedSerials;
    QList<QByteArray> deletedAddresses;
    QList<QByteArray> editedAddresses; // newAddress when changed, else devId
    int repairs = 0;

protected:
    void customEvent(QEvent *event) override
    {
        if (!PavolenEvent::isPavolenEvent(event))
            return;
        auto *e = static_cast<PavolenEvent *>(event);
        if (e->eventType() == PE_DevicesAdded) {
            std::unique_ptr<DRV_DEV_INFO[]> records(static_cast<DRV_DEV_INFO *>(e->data()));
            for (int i = 0; i < int(e->value()); ++i) {
                addedAddresses << fieldText(records[i].devId);
                addedSerials << fieldText(records[i].serialId);
            }
        } else if (e->eventType() == PE_DevicesDeleted) {
            auto *records = static_cast<const DRV_DEV_INFO *>(e->data());
            for (int i = 0; i < int(e->value()); ++i)
                deletedAddresses << fieldText(records[i].devId);
        } else if (e->eventType() == PE_DevicesEdited) {
            auto *record = static_cast<const DRV_DEV_INFO *>(e->data());
            editedAddresses << (record->addressChanged ? fieldText(record->newAddress) : fieldText(record->devId));
        } else if (e->eventType() == PE_LanAddressRepair) {
            ++repairs;
        }
    }
};

// One test function's world: folder, database, SDK core, local user.
class Session
{
public:
    explicit Session(const QVariantMap &ini = {}, int pacePercent = 2)
    {
        QVERIFY(dir.isValid());
        loginfixture::useFolder(dir, ini);
        g_sdkCore = new SdkCore(&owner);
        g_sdkCore->init(0);
        g_sdkCore->registry()->setSession("admin", 0);
        g_sdkCore->registry()->loadAll();
        DeviceSeams::setEventTarget(&mainWindow);
        DeviceSeams::setPacePercent(pacePercent);
    }
    ~Session()
    {
        QThreadPool::globalInstance()->waitForDone();
        DeviceSeams::setEventTarget(nullptr);
        DeviceSeams::setLocalNetProvider({});
        DeviceSeams::setPacePercent(100);
        loginfixture::releaseSdkCore();
    }

    DeviceRegistry *registry() const { return g_sdkCore->registry(); }

    // A device record in the registry (and, when `stored`, in the database).
    DRV_DEV_INFO *addDevice(const char *address, const char *serial, int kind = DeviceKindIpc,
                            const char *name = nullptr, bool stored = true)
    {
        auto *r = new DRV_DEV_INFO;
        r->reset();
        r->kind = kind;
        setFieldText(r->devId, address);
        setFieldText(r->serialId, serial);
        setFieldText(r->name, name ? name : address);
        setFieldText(r->userName, "admin");
        setFieldText(r->password, "secret");
        setFieldText(r->groupName, "Default");
        if (registry()->addDevice(deviceKey(r), r) != 0) {
            delete r;
            return nullptr;
        }
        if (stored) {
            DRV_DEV_INFO *list[] = {r};
            if (registry()->saveDevices(list, 1) != 0)
                return nullptr;
        }
        return r;
    }

    QTemporaryDir dir;
    QObject owner;
    MainWindowStandIn mainWindow;
};

inline QStringList column(const QStandardItemModel *model, int c)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->item(r, c)->text();
    return out;
}

} // namespace devicepage
