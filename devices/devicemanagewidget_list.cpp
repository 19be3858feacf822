// The device page's operations that move devices into, within and out of
// the client's list: adding searched devices, deleting, editing, and the
// re-store of a camera whose channel layout turned out different.
#include "devicemanagewidget.h"

#include "batchoperationdlg.h"
#include "deviceregistry.h"
#include "deviceseams.h"
#include "devinfo.h"
#include "editclientdevdlg.h"
#include "lansearchtexts.h"
#include "logger.h"
#include "netutils.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "systemconfigstore.h"

#include <tessaro.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QXmlStreamReader>

#include <memory>

namespace {

constexpr int kMaxDevices = 512;

const LanSearchEntry *rowEntryOf(const QStandardItemModel *model, int row)
{
    const QStandardItem *item = model->item(row, 0);
    return item ? reinterpret_cast<const LanSearchEntry *>(item->data(kEntryRole).toLongLong()) : nullptr;
}

// One device being added: its record, and the stored device it replaces.
struct Prepared
{
    int searchRow = -1;
    DRV_DEV_INFO *replaces = nullptr;
};

} // namespace

void DeviceManageWidget::sendToMainWindow(int type, DRV_DEV_INFO *records, int count)
{
    PavolenEvent event(type, records, count);
    if (QObject *target = DeviceSeams::eventTarget(this))
        QCoreApplication::sendEvent(target, &event);
}

void DeviceManageWidget::onAddDevToClientBtnClicked()
{
    const QList<int> rows = tickedSearchRows();
    if (!rows.isEmpty())
        addSearchedDevices(rows);
}

DRV_DEV_INFO *DeviceManageWidget::takeExistingDevice(const QX_LanSearchResult &result, QString *name, QString *group)
{
    *group = QStringLiteral("Default");
    *name = QString::fromLatin1(fieldText(result.net.ip));
    const QString id = QString::fromLatin1(fieldText(result.deviceId));
    bool shown = false;
    for (int r = 0; r < m_addedModel->rowCount() && !shown; ++r)
        shown = m_addedModel->item(r, 2)->text() == id;
    DeviceRegistry *devices = registry();
    DRV_DEV_INFO *stored = nullptr;
    if (!shown || !devices || devices->findBySerial(fieldText(result.deviceId).constData(), &stored) != 0 || !stored)
        return nullptr;
    if (fieldText(stored->name) != fieldText(stored->devId))
        *name = QString::fromUtf8(fieldText(stored->name));
    *group = QString::fromUtf8(fieldText(stored->groupName));
    return stored;
}

void DeviceManageWidget::addSearchedDevices(const QList<int> &rows)
{
    const int n = rows.size();
    DeviceRegistry *devices = registry();
    if (n == 0 || !devices)
        return;
    if (m_addedModel->rowCount() >= kMaxDevices) {
        showHint(tr("The maximum number of device management has been reached"));
        return;
    }
    std::vector<NetAdapterInfo> local;
    DeviceSeams::readLocalNets(local);

    QSet<QString> otherSegment, seen, duplicateIds;
    for (int r : rows) {
        const LanSearchEntry *e = rowEntryOf(m_searchModel, r);
        if (!e)
            continue;
        const QString ip = QString::fromLatin1(fieldText(e->result.net.ip));
        if (!local.empty()
            && !isInLocalSubnet(ip, QString::fromLatin1(fieldText(e->result.net.netmask)), local))
            otherSegment << ip;
        if (seen.contains(ip))
            duplicateIds << QString::fromLatin1(fieldText(e->result.deviceId));
        else
            seen << ip;
    }
    int32_t adapt = 0;
    getSysConfig(CfgNetSegmentAdapt, &adapt);
    if (adapt == 0 && !otherSegment.isEmpty()
        && askOperator(tr("There are different network segment, modify these device's IP?")))
        adapt = 1;

    std::unique_ptr<DRV_DEV_INFO[]> records(new DRV_DEV_INFO[size_t(n)]);
    std::vector<Prepared> prepared;
    int notMoved = 0;
    const QByteArray password = SystemConfigStore::instance().defaultDevicePassword().toUtf8();
    const NetAdapterInfo firstLocal = local.empty() ? NetAdapterInfo{} : local.front();
    for (int k = n - 1; k >= 0; --k) {
        const int r = rows[k];
        const LanSearchEntry *rowCopy = rowEntryOf(m_searchModel, r);
        if (!rowCopy)
            continue;
        LanSearchEntry e = *rowCopy;
        QString ip = QString::fromLatin1(fieldText(e.result.net.ip));
        const QString id = QString::fromLatin1(fieldText(e.result.deviceId));
        QList<int> same;
        if (findAddedRow(ip, id, same) != -1) {
            m_searchModel->removeRow(r);
            if (n == 1) {
                showHint(tr("The device has been added"));
                return;
            }
            continue;
        }
        QString name, group;
        DRV_DEV_INFO *replaces = takeExistingDevice(e.result, &name, &group);
        const bool reAddress = isAddressInDeviceTable(ip) || (adapt == 1 && otherSegment.contains(ip))
            || duplicateIds.contains(id);
        if (reAddress) {
            // A device that cannot move keeps its clashing address: it is not
            // added under an address it does not have, nor twice under one.
            NetAdapterInfo fallback;
            const bool stuck = freeAddressPool().isEmpty()
                && (!subnetAddressFor(firstLocal, ip, &fallback) || fallback.address == ip);
            if (stuck || moveDeviceToLocalSubnet(e, e.index, firstLocal, r) != 0) {
                ++notMoved;
                continue;
            }
            ip = QString::fromLatin1(fieldText(e.result.net.ip));
            name = ip;
            if (auto *copy = const_cast<LanSearchEntry *>(rowEntryOf(m_searchModel, r)))
                *copy = e;
        }
        DRV_DEV_INFO &d = records[prepared.size()];
        DeviceRegistry::initDeviceInfo(&d);
        d.dbId = 0;
        const QByteArray type = fieldText(e.result.deviceType);
        d.kind = deviceKindFromSearchType(type.constData());
        if (d.kind == DeviceKindNvr)
            setFieldText(d.model, type.left(int(sizeof d.model) - 1));
        setFieldText(d.userName, QByteArrayLiteral("admin"));
        setFieldText(d.password, password);
        d.feature = e.result.feature;
        d.devicePort = d.kind == DeviceKindNvr ? 555 : 8091;
        if (d.kind != DeviceKindNvr && (d.feature & 1))
            d.channelCount = 2;
        std::memcpy(d.netInfo, &e.result.net, sizeof d.netInfo);
        setFieldText(d.devId, ip.toUtf8());
        setFieldText(d.serialId, id.toLatin1());
        // Names and groups come from the device's own earlier record or its
        // address: both fit the record.
        setFieldText(d.name, name.toUtf8().left(int(sizeof DeviceDbRow::name) - 1));
        setFieldText(d.groupName, group.toUtf8().left(int(sizeof DeviceDbRow::groupName) - 1));
        prepared.push_back({r, replaces});
    }

    int m = int(prepared.size());
    const int listed = m_addedModel->rowCount();
    QString limitText;
    if (m + listed >= kMaxDevices) {
        m = qMax(0, kMaxDevices - listed);
        limitText = tr("Only %1 devices can be added, the maximum device allows %2 devices").arg(m).arg(kMaxDevices);
        showHint(limitText);
    }
    if (m == 0) {
        if (notMoved > 0)
            showHint(tr("%1 devices could not be given a free address and were not added").arg(notMoved));
        return;
    }
    std::vector<DRV_DEV_INFO *> list;
    for (int i = 0; i < m; ++i)
        list.push_back(&records[i]);
    QString why;
    devices->saveDevices(list.data(), m, &why);
    int stored = 0;
    for (int i = 0; i < m; ++i)
        stored += records[i].storeResult == 0 ? 1 : 0;
    if (stored == 0) {
        writeLog(0, "addSearchedDevices: nothing stored: %s", why.toUtf8().constData());
        showHint(tr("Add device failure"));
        return;
    }
    // The devices replaced by a new address go only now that their new
    // record is stored.
    for (int i = 0; i < m; ++i) {
        const DRV_DEV_INFO *old = prepared[size_t(i)].replaces;
        if (records[i].storeResult != 0 || !old)
            continue;
        const QString oldAddress = QString::fromUtf8(fieldText(old->devId));
        const QString id = QString::fromLatin1(fieldText(old->serialId));
        for (int r = m_addedModel->rowCount() - 1; r >= 0; --r)
            if (m_addedModel->item(r, 1)->text() == oldAddress && m_addedModel->item(r, 2)->text() == id)
                m_addedModel->removeRow(r);
        deleteDevice(old);
    }
    for (int i = 0; i < m; ++i) {
        if (records[i].storeResult != 0)
            continue;
        addDeviceRow(&records[i]);
        removeSearchRows(&records[i], 1);
    }
    sendToMainWindow(PE_DevicesAdded, records.release(), m);
    m_SearchAllChkBox->setChecked(false);
    if (stored < m)
        showHint(tr("Add device success") + QLatin1Char('\n')
                 + tr("%1 of %2 devices could not be stored").arg(m - stored).arg(m));
    else if (notMoved > 0)
        showHint(tr("Add device success") + QLatin1Char('\n')
                 + tr("%1 devices could not be given a free address and were not added").arg(notMoved));
    else
        showHint(tr("Add device success"));
}

void DeviceManageWidget::onDelDevBtnClicked()
{
    DeviceRegistry *devices = registry();
    QList<int> ticked;
    for (int r = 0; r < m_addedModel->rowCount(); ++r)
        if (m_addedModel->item(r, 0)->checkState() == Qt::Checked)
            ticked << r;
    if (ticked.isEmpty() || !devices)
        return;
    const int t = ticked.size();
    std::unique_ptr<DeviceDbRow[]> rows(new DeviceDbRow[size_t(t)]());
    std::unique_ptr<DRV_DEV_INFO[]> records(new DRV_DEV_INFO[size_t(t)]);
    int n = 0;
    for (int r : qAsConst(ticked)) {
        const QString key = m_addedModel->item(r, 1)->text();
        QByteArray id = m_addedModel->item(r, 2)->text().toLatin1();
        if (id.isEmpty()) {
            DRV_DEV_INFO *stored = nullptr;
            devices->findDevice(key, &stored);
            if (stored)
                id = fieldText(stored->serialId);
        }
        if (id.isEmpty())
            continue;
        DRV_DEV_INFO &d = records[size_t(n)];
        DeviceRegistry::initDeviceInfo(&d);
        if (!setFieldText(d.devId, key.toUtf8()) || !setFieldText(d.serialId, id)
            || !setFieldText(rows[size_t(n)].devId, key.toUtf8()) || !setFieldText(rows[size_t(n)].serialId, id))
            continue;
        ++n;
    }
    if (n == 0)
        return;
    // One mis-click must not take devices out of the list.
    if (!askOperator(tr("Delete %1 device(s) from the list?").arg(n)))
        return;
    const int result = cms_db_delDevices(devices->user().constData(), rows.get(), n);
    if (result != 0) {
        writeLog(0, "onDelDevBtnClicked: %d devices not deleted (%d)", n, result);
        showHint(tr("Delete device failure"));
        return;
    }
    sendToMainWindow(PE_DevicesDeleted, records.get(), n);
    removeDevices(records.get(), n);
    m_AddAllChkBox->setChecked(false);
}

void DeviceManageWidget::onEditDevBtnClicked()
{
    const QModelIndexList selected = m_AddDevTableView->selectionModel()
        ? m_AddDevTableView->selectionModel()->selectedRows(0)
        : QModelIndexList();
    DeviceRegistry *devices = registry();
    // The first selected row, else the first ticked one.
    int row = selected.isEmpty() ? -1 : selected.first().row();
    for (int r = 0; row < 0 && r < m_addedModel->rowCount(); ++r)
        if (m_addedModel->item(r, 0)->checkState() == Qt::Checked)
            row = r;
    if (row < 0 || !devices) {
        showHint(tr("Please select the device for this operation"));
        return;
    }
    DRV_DEV_INFO *stored = nullptr;
    devices->findDevice(m_addedModel->item(row, 1)->text(), &stored);
    if (!stored)
        return;
    auto edited = std::make_unique<DRV_DEV_INFO>();
    DeviceRegistry::initDeviceInfo(edited.get());
    copyField(edited->devId, stored->devId);
    copyField(edited->serialId, stored->serialId);
    copyField(edited->name, stored->name);
    copyField(edited->groupName, stored->groupName);
    copyField(edited->userName, stored->userName);
    copyField(edited->password, stored->password);
    edited->kind = stored->kind;
    edited->channel = stored->channel;
    edited->channelCount = stored->channelCount;
    edited->loginHandle = stored->loginHandle;
    edited->videoPort = stored->videoPort;
    edited->devicePort = stored->devicePort;
    edited->feature = stored->feature;
    edited->dbId = stored->dbId; // the database row to change
    EditClientDevDlg dialog(this);
    dialog.setDevice(edited.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString address = QString::fromUtf8(edited->addressChanged ? fieldText(edited->newAddress)
                                                                     : fieldText(edited->devId));
    // The dialog ran modally: the row may have moved while it was open.
    for (int r = 0; r < m_addedModel->rowCount(); ++r) {
        if (m_addedModel->item(r, 1)->text() != QString::fromUtf8(fieldText(edited->devId)))
            continue;
        setAddedName(r, QString::fromUtf8(fieldText(edited->name)));
        m_addedModel->item(r, 1)->setText(address);
        m_addedModel->item(r, 1)->setData(ipv4Key(address), kSortRole);
        break;
    }
    sendToMainWindow(PE_DevicesEdited, edited.get(), 1);
}

int DeviceManageWidget::onConfigResponse(const DeviceResponseMsg *response)
{
    if (!response)
        return -1;
    if (response->command() != 1030) {
        // Only the batch dialog's work waits for these; before it was first
        // opened nothing can be running.
        if (m_batchDlg)
            m_batchDlg->onDeviceResponse(response->handle, response->code, response->text);
        return 0;
    }
    DeviceRegistry *devices = registry();
    DRV_DEV_INFO *stored = nullptr;
    if (response->text.isEmpty() || !devices || devices->findByHandle(response->handle, &stored) != 0 || !stored)
        return -1;
    QXmlStreamReader xml(response->text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("RESPONSE_PARAM"))
        return -1;
    const bool dual = (xml.attributes().value(QLatin1String("Feature")).toLongLong() & 1) != 0;
    if ((stored->channelCount == 2) == dual)
        return 0;
    return restoreWithLayout(stored, dual);
}

int DeviceManageWidget::restoreWithLayout(DRV_DEV_INFO *stored, bool dual)
{
    DeviceRegistry *devices = registry();
    auto copy = std::make_unique<DRV_DEV_INFO>();
    DeviceDbRow unused{};
    fillDeviceDbRow(stored, copy.get(), &unused);
    copy->devicePort = stored->devicePort;
    copy->videoPort = stored->videoPort;
    copy->feature = dual ? (copy->feature | 1) : (copy->feature & ~int64_t(1));
    copy->channelCount = dual ? 2 : 0;
    // The new layout replaces the stored row of the same address in one
    // step: a refused store leaves the device as it was.
    DRV_DEV_INFO *list[] = {copy.get()};
    QString why;
    if (devices->saveDevices(list, 1, &why) != 0) {
        writeLog(0, "device %s keeps its channel layout: %s", stored->devId, why.toUtf8().constData());
        return 0;
    }
    const QString address = QString::fromUtf8(fieldText(stored->devId));
    for (int r = m_addedModel->rowCount() - 1; r >= 0; --r)
        if (m_addedModel->item(r, 1)->text() == address)
            m_addedModel->removeRow(r);
    auto gone = std::make_unique<DRV_DEV_INFO>();
    fillDeviceDbRow(stored, gone.get(), &unused);
    sendToMainWindow(PE_DevicesDeleted, gone.get(), 1);
    addDeviceRow(copy.get());
    auto *handed = new DRV_DEV_INFO[1];
    fillDeviceDbRow(copy.get(), handed, &unused);
    handed->devicePort = copy->devicePort;
    handed->videoPort = copy->videoPort;
    handed->dbId = copy->dbId;
    sendToMainWindow(PE_DevicesAdded, handed, 1);
    return 0;
}
