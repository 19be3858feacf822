// The device page's operations that move devices into, within and out of
// the client's list: adding searched devices, deleting, editing, and the
// re-store of a camera whose channel layout turned out different.
#include "devicemanagewidget.h"

#include "batchoperationdlg.h"
#include "channellayoutanswer.h"
#include "deviceregistry.h"
#include "deviceseams.h"
#include "devinfo.h"
#include "editclientdevdlg.h"
#include "lanimport.h"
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

#include <memory>

namespace {

// Moves devices between the search table, the client's table (m_addedModel) and the stored records
// behind registry(). Adding reads the ticked search rows, gives clashing or foreign-subnet devices
// a new address, saves new devices as records and passes already listed ones to moveDevice.
// Adding, moving, deleting and re-storing change the store first; the client's table and the main
// window follow only when it succeeded. Editing works on a copy and hands that to the main window.
// onConfigResponse passes layout answers on to restoreWithLayout and other answers to the batch
// dialog.
constexpr int kMaxDevices = 512;

// The column 0 item of a search row holds a pointer to its LanSearchEntry as an integer. A missing
// item or unset role gives null, and the pointer is dead once the row is removed.
const LanSearchEntry *rowEntryOf(const QStandardItemModel *model, int row)
{
    const QStandardItem *item = model->item(row, 0);
    return item ? reinterpret_cast<const LanSearchEntry *>(item->data(kEntryRole).toLongLong()) : nullptr;
}

// A listed device found at another address, and what it becomes there.
struct Moved
{
    const DRV_DEV_INFO *device = nullptr;
    QString address;
    QString name;
};

} // namespace

// sendEvent delivers before it returns, so a caller may pass records it owns and free them
// afterwards, as the edit and delete paths do. The PE_DevicesAdded senders instead give up their
// array and do not touch it again. Without an event target nothing is sent.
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

// Fills name and group in every case, first with the address and "Default", then with the stored
// values if the device is known. A record is returned only if its id is shown in the client's
// table and the registry finds it by serial; null makes addSearchedDevices treat the device as
// new.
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
    // A stored name equal to the stored address is no real name, so the name stays the address the
    // device has now. A device listed as "Gate" keeps "Gate".
    if (fieldText(stored->name) != fieldText(stored->devId))
        *name = QString::fromUtf8(fieldText(stored->name));
    *group = QString::fromUtf8(fieldText(stored->groupName));
    return stored;
}

// Returns 0 on success, -1 without a record or registry, else the code from storeNewAddress. The
// store comes first, so its refusal leaves the table and the main window alone.
int DeviceManageWidget::moveDevice(const DRV_DEV_INFO *stored, const QString &address, const QString &name,
                                   QString *error)
{
    DeviceRegistry *devices = registry();
    if (!stored || !devices)
        return -1;
    const QByteArray shownName = name.toUtf8().left(int(sizeof DeviceDbRow::name) - 1);
    const int result = devices->storeNewAddress(stored, address.toUtf8(), shownName, error);
    if (result != 0)
        return result;
    // As an edit of its address: the main window logs it in again there.
    auto edited = std::make_unique<DRV_DEV_INFO>();
    edited->copyFieldsFrom(*stored);
    edited->addressChanged = 1;
    setFieldText(edited->newAddress, address.toUtf8());
    setFieldText(edited->name, shownName);
    showNewAddress(stored, address, QString::fromUtf8(shownName));
    sendToMainWindow(PE_DevicesEdited, edited.get(), 1);
    return 0;
}

// Finds the row by the record's devId, so the record must still hold the old address when this is
// called. Only the first match is changed, and no match leaves the table alone.
void DeviceManageWidget::showNewAddress(const DRV_DEV_INFO *record, const QString &address, const QString &name)
{
    for (int r = 0; r < m_addedModel->rowCount(); ++r) {
        if (m_addedModel->item(r, 1)->text() != QString::fromUtf8(fieldText(record->devId)))
            continue;
        setAddedName(r, name);
        m_addedModel->item(r, 1)->setText(address);
        m_addedModel->item(r, 1)->setData(ipv4Key(address), kSortRole);
        break;
    }
}

void DeviceManageWidget::addSearchedDevices(const QList<int> &ticked)
{
    DeviceRegistry *devices = registry();
    if (ticked.isEmpty() || !devices)
        return;
    if (m_addedModel->rowCount() >= kMaxDevices) {
        showHint(tr("The maximum number of device management has been reached"));
        return;
    }
    // A device that answered with something other than an address can never
    // be reached there.
    QStringList refused;
    QList<int> rows;
    for (int r : ticked) {
        const LanSearchEntry *e = rowEntryOf(m_searchModel, r);
        if (e && !isIpv4Text(QString::fromLatin1(fieldText(e->result.net.ip)))) {
            refused << tr("%1 answered with the address \"%2\", which is no IPv4 address: not added")
                           .arg(shownDeviceText(fieldText(e->result.deviceId)),
                                shownDeviceText(fieldText(e->result.net.ip)));
            continue;
        }
        rows << r;
    }
    const int n = rows.size();
    if (n == 0) {
        showHint(refused.join(QLatin1Char('\n')));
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
        // The first device with an address keeps it and only later ones are marked. If A and B
        // answer with the same address and A's row comes first, only B's id lands in duplicateIds,
        // so only B is moved for the clash.
        if (seen.contains(ip))
            duplicateIds << QString::fromLatin1(fieldText(e->result.deviceId));
        else
            seen << ip;
    }
    int32_t adapt = 0;
    getSysConfig(CfgNetSegmentAdapt, &adapt);
    // A setting of 1 moves foreign devices without asking. At 0 the operator decides once for the
    // whole batch; after a no, those devices keep their present address unless it clashes.
    if (adapt == 0 && !otherSegment.isEmpty()
        && askOperator(tr("There are different network segment, modify these device's IP?")))
        adapt = 1;

    std::unique_ptr<DRV_DEV_INFO[]> records(new DRV_DEV_INFO[size_t(n)]);
    int m = 0; // records prepared
    std::vector<Moved> moves;
    int notMoved = 0;
    const QByteArray password = SystemConfigStore::instance().defaultDevicePassword().toUtf8();
    const NetAdapterInfo firstLocal = local.empty() ? NetAdapterInfo{} : local.front();
    // Runs from the last row to the first, because removeRow shifts the rows below it. With rows 2
    // and 5 ticked, removing 5 leaves 2 valid, while removing 2 first would turn 5 into 4.
    for (int k = n - 1; k >= 0; --k) {
        const int r = rows[k];
        const LanSearchEntry *rowCopy = rowEntryOf(m_searchModel, r);
        if (!rowCopy)
            continue;
        // A copy, because the row's entry goes away with its row and moveDeviceToLocalSubnet
        // changes its argument even when the device then refuses.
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
        DRV_DEV_INFO *known = takeExistingDevice(e.result, &name, &group);
        // Three reasons force a new address: the device table already has this one, the device is
        // in a foreign subnet and moving was agreed, or an earlier ticked row answered with the
        // same address.
        const bool reAddress = isAddressInDeviceTable(ip) || (adapt == 1 && otherSegment.contains(ip))
            || duplicateIds.contains(id);
        if (reAddress) {
            // A device that cannot move keeps its clashing address: it is not
            // added under an address it does not have, nor twice under one.
            if (moveDeviceToLocalSubnet(e, e.index, firstLocal, r) != 0) {
                ++notMoved;
                continue;
            }
            const QString moved = QString::fromLatin1(fieldText(e.result.net.ip));
            if (name == ip)
                name = moved; // a name that was only the address follows it
            ip = moved;
            if (auto *copy = const_cast<LanSearchEntry *>(rowEntryOf(m_searchModel, r)))
                *copy = e;
        }
        if (known) {
            // The device the list has under another address moves there
            // whole: its name, group, log-in and layout stay.
            moves.push_back({known, ip, name});
            continue;
        }
        DRV_DEV_INFO &d = records[size_t(m)];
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
        // Bit 0 of feature goes with a channel count of 2; restoreWithLayout sets the same pair
        // and onConfigResponse compares the count with a new answer.
        if (d.kind != DeviceKindNvr && (d.feature & 1))
            d.channelCount = 2;
        // The network block is copied byte for byte; updateSearchEntries asserts at compile time
        // that both blocks have the same size.
        std::memcpy(d.netInfo, &e.result.net, sizeof d.netInfo);
        setFieldText(d.devId, ip.toUtf8());
        setFieldText(d.serialId, id.toLatin1());
        // Names and groups come from the device's own earlier record or its
        // address: both fit the record.
        setFieldText(d.name, name.toUtf8().left(int(sizeof DeviceDbRow::name) - 1));
        setFieldText(d.groupName, group.toUtf8().left(int(sizeof DeviceDbRow::groupName) - 1));
        ++m;
    }

    const int listed = m_addedModel->rowCount();
    // With 510 listed and 5 prepared, 515 passes 512 and m is cut to 2. Records are filled from
    // the last ticked row upwards, so the ones cut off belong to the upper rows. Moves are not
    // counted, as those devices are already listed.
    if (m > 0 && m + listed >= kMaxDevices) {
        m = qMax(0, kMaxDevices - listed);
        showHint(tr("Only %1 devices can be added, the maximum device allows %2 devices").arg(m).arg(kMaxDevices));
    }
    int stored = 0;
    if (m > 0) {
        std::vector<DRV_DEV_INFO *> list;
        for (int i = 0; i < m; ++i)
            list.push_back(&records[i]);
        QString why;
        devices->saveDevices(list.data(), m, &why);
        for (int i = 0; i < m; ++i)
            stored += records[i].storeResult == 0 ? 1 : 0;
        if (stored == 0)
            writeLog(0, "addSearchedDevices: nothing stored: %s", why.toUtf8().constData());
    }
    int moved = 0;
    for (const Moved &move : moves) {
        QString why;
        if (moveDevice(move.device, move.address, move.name, &why) == 0) {
            ++moved;
            // Looked up again by serial id, because rows removed above have shifted the numbers
            // collected at the start.
            const int row = searchRowOfId(QString::fromLatin1(fieldText(move.device->serialId)));
            if (row >= 0)
                m_searchModel->removeRow(row);
            m_lbSearchDevNum->setText(QString::number(m_searchModel->rowCount()));
        } else {
            refused << tr("%1 keeps its address %2 in the list: %3")
                           .arg(QString::fromUtf8(fieldText(move.device->name)),
                                QString::fromUtf8(fieldText(move.device->devId)), why);
        }
    }
    if (notMoved > 0)
        refused << tr("%1 devices could not be given a free address and were not added").arg(notMoved);
    if (stored + moved == 0) {
        showHint(m > 0 ? tr("Add device failure") : refused.join(QLatin1Char('\n')));
        return;
    }
    for (int i = 0; i < m; ++i) {
        if (records[i].storeResult != 0)
            continue;
        addDeviceRow(&records[i]);
        // Matches on the address in devId, which equals the cell text even after a move, because
        // moveDeviceToLocalSubnet rewrote that cell.
        removeSearchRows(&records[i], 1);
    }
    // Ownership of the whole array passes on here, so this has to stay behind the loops that read
    // records. Refused records go along too, told apart by their storeResult.
    if (stored > 0)
        sendToMainWindow(PE_DevicesAdded, records.release(), m);
    m_SearchAllChkBox->setChecked(false);
    if (stored < m)
        refused.prepend(tr("%1 of %2 devices could not be stored").arg(m - stored).arg(m));
    refused.prepend(tr("Add device success"));
    showHint(refused.join(QLatin1Char('\n')));
}

// Two arrays run in parallel: rows is the key list for the database, records goes to the main
// window and to removeDevices. The database is asked first, and a failure there leaves both
// untouched.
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
        // If a text is not taken, n stays put and the next device reuses the slot, so the first n
        // slots of both arrays hold complete pairs.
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
    // A working copy, so cancelling the dialog leaves the registry's record untouched.
    // showNewAddress later finds the row by this copy's devId.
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
    showNewAddress(edited.get(), address, QString::fromUtf8(fieldText(edited->name)));
    sendToMainWindow(PE_DevicesEdited, edited.get(), 1);
}

// Returns 0 when the answer was passed on, acted on or changes nothing, and -1 when the response
// is null or a layout answer has no text, fits no device by its handle or cannot be read.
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
    const ChannelLayoutAnswer::Layout layout = ChannelLayoutAnswer::read(response->text);
    if (layout == ChannelLayoutAnswer::NotAnAnswer)
        return -1;
    const bool dual = layout == ChannelLayoutAnswer::DualLens;
    // A layout that already fits ends here, so repeated answers cause no re-store. A count of 0
    // with an answer that is not dual-lens compares false with false and stops; a count of 0 with
    // a dual-lens answer goes on.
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
    // Only bit 0 changes: a feature of 6 becomes 7 for dual, and 7 goes back to 6 otherwise. The
    // channel count has to follow it.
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
    // The old record is reported from a copy, and before the new one is announced. stored is not
    // read after this event, so nothing below depends on it outliving the deletion.
    auto gone = std::make_unique<DRV_DEV_INFO>();
    fillDeviceDbRow(stored, gone.get(), &unused);
    sendToMainWindow(PE_DevicesDeleted, gone.get(), 1);
    addDeviceRow(copy.get());
    // A second copy on the heap, because this array is given away while copy is freed on return.
    // The ports and dbId are set after the fill, from the copy that was saved.
    auto *handed = new DRV_DEV_INFO[1];
    fillDeviceDbRow(copy.get(), handed, &unused);
    handed->devicePort = copy->devicePort;
    handed->videoPort = copy->videoPort;
    handed->dbId = copy->dbId;
    sendToMainWindow(PE_DevicesAdded, handed, 1);
    return 0;
}
