// The device page's LAN search: rounds over the computer's addresses, the
// merge of what the search found into the table (without the devices the
// client already has), and the moving of a found device into the
// computer's subnet.
#include "devicemanagewidget.h"

#include "deviceregistry.h"
#include "deviceseams.h"
#include "devinfo.h"
#include "lansearchtexts.h"
#include "logger.h"

#include <dravik.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMutexLocker>
#include <QStandardItemModel>
#include <QTimer>

#include <cstring>

namespace {

// Runs the LAN search and keeps its results in two places: m_searchList remembers found devices by
// id, and the table shows those offered for adding, with a heap copy of the entry owned by the
// row. OnDevSearchTimer has refreshSearchResults merge what was found, then searchRound goes on to
// the next local address if there are several. The merge updates known devices first, then decides
// by registry and client table whether a row appears, stays or goes. moveDeviceToLocalSubnet
// interrupts the search to give a device a free local address and updates both places.
QStandardItem *keyedItem(const QString &text, const QVariant &key)
{
    return new SortKeyItem(text, key);
}

// An unset role reads as 0 and so gives null; after freeRowEntries has cleared the role, the freed
// entry can no longer be reached.
LanSearchEntry *rowEntry(const QStandardItem *item)
{
    return item ? reinterpret_cast<LanSearchEntry *>(item->data(kEntryRole).toLongLong()) : nullptr;
}

void setIpCell(QStandardItem *item, const QString &ip)
{
    item->setText(ip);
    item->setData(ipv4Key(ip), kSortRole);
}

void setTextCell(QStandardItemModel *model, int row, int column, const QString &text)
{
    QStandardItem *item = model->item(row, column);
    item->setText(text);
    item->setData(text, kSortRole);
}

} // namespace

// Any value but 1 stops the search. Otherwise each call takes the next local address in turn: with
// three, 0, 1, 2 and then 0 again. With no local address nothing starts and 0 is returned.
int DeviceManageWidget::searchRound(int start)
{
    if (start != 1)
        return QX_StopSearchDevice();
    if (m_localNets.empty())
        return 0;
    // The modulo also covers a list that has shrunk: a saved 2 with two addresses left gives 0.
    const int at = m_nextAddress % int(m_localNets.size());
    m_nextAddress = (at + 1) % int(m_localNets.size());
    return QX_StartSearchDeviceEx(m_localNets[size_t(at)].address.toLatin1().constData(), "");
}

void DeviceManageWidget::OnDevSearchTimer()
{
    // With fewer than two addresses the running search simply goes on. With more, the results are
    // collected before the round is stopped and the next address gets its turn.
    if (m_localNets.size() < 2) {
        refreshSearchResults();
        return;
    }
    m_searchTimer->stop();
    refreshSearchResults();
    QX_StopSearchDevice();
    if (m_searching) {
        searchRound(1);
        m_searchTimer->start(DeviceSeams::waitMs(5000));
    }
}

int DeviceManageWidget::searchRowOfId(const QString &id) const
{
    for (int r = 0; r < m_searchModel->rowCount(); ++r)
        if (m_searchModel->item(r, 2)->text() == id)
            return r;
    return -1;
}

int DeviceManageWidget::searchListIndexOfId(const QByteArray &id) const
{
    for (int i = 0; i < m_searchList.size(); ++i)
        if (fieldText(m_searchList[i].result.deviceId) == id)
            return i;
    return -1;
}

void DeviceManageWidget::refreshSearchResults()
{
    // More results than any LAN holds would only keep the GUI thread busy.
    constexpr int kMaxResults = 4096;
    const int n = qMin(QX_GetSearchDeviceCount(), kMaxResults);
    DeviceRegistry *devices = registry();
    for (int i = 0; i < n; ++i) {
        QX_LanSearchResult result;
        std::memset(&result, 0, sizeof result);
        if (QX_GetSearchDeviceInfo(i, &result) != 0)
            continue;
        const QByteArray id = fieldText(result.deviceId);
        const QString ip = QString::fromLatin1(fieldText(result.net.ip));
        const int row = updateSearchRow(result, i);
        if (row < 0 && searchListIndexOfId(id) < 0) {
            LanSearchEntry entry;
            entry.result = result;
            entry.index = i;
            m_searchList.append(entry);
            DRV_DEV_INFO *atAddress = nullptr;
            DRV_DEV_INFO *withId = nullptr;
            if (devices) {
                devices->findDevice(ip, &atAddress);
                devices->findBySerial(id.constData(), &withId);
            }
            // Counts as added only if the record at this address and the record with this id have
            // the same serial. A known device at a new address, or another device at a known
            // address, still gets a row.
            const bool added = atAddress && withId
                && fieldText(atAddress->serialId) == fieldText(withId->serialId);
            if (!added)
                addSearchRow(result, i);
        } else if (row < 0) {
            // Found before but not shown: the row comes back only if the client has this device
            // under another address, so that it can be moved.
            DRV_DEV_INFO *withId = nullptr;
            if (devices)
                devices->findBySerial(id.constData(), &withId);
            if (withId && QString::fromUtf8(fieldText(withId->devId)) != ip)
                addSearchRow(result, i);
        } else {
            // Shown until now: once the client's table has the device, its search row goes.
            QList<int> rows;
            if (findAddedRow(ip, QString::fromLatin1(id), rows) >= 0) {
                const int shown = searchRowOfId(QString::fromLatin1(id));
                if (shown >= 0)
                    m_searchModel->removeRow(shown);
            }
        }
    }
    if (n >= 1)
        sortSearchTable(m_searchOtherSort == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_lbSearchDevNum->setText(QString::number(m_searchModel->rowCount()));
}

void DeviceManageWidget::sortSearchTable(Qt::SortOrder order)
{
    m_searchModel->setSortRole(kSortRole);
    m_searchModel->sort(0, order);
    m_searchHeader->setSortIndicatorShown(true);
    m_searchHeader->setSortIndicator(0, order);
}

void DeviceManageWidget::addSearchRow(const QX_LanSearchResult &result, int index)
{
    const LanSearchTexts t = lanSearchTexts(result);
    auto *ip = keyedItem(t.ip, t.ipKey);
    ip->setCheckable(true);
    auto *copy = new LanSearchEntry;
    copy->result = result;
    copy->index = index;
    ip->setData(qlonglong(reinterpret_cast<quintptr>(copy)), kEntryRole);
    // Other code relies on this column order: searchRowOfId reads the id in column 2,
    // updateSearchRow writes columns 4 to 7 and applyNetSwitch is called for 4 and 5.
    m_searchModel->appendRow({ip, keyedItem(t.kind, t.kind), keyedItem(t.deviceId, t.deviceId),
                              keyedItem(t.cloudId, t.cloudId), keyedItem(t.dhcp, t.dhcp),
                              keyedItem(t.fullNetcom, t.fullNetcom), keyedItem(t.channelName, t.channelName),
                              keyedItem(t.version, t.version)});
}

// Renews the m_searchList entry even when there is no row to update. Returns the row, or -1 if the
// id is not shown.
int DeviceManageWidget::updateSearchRow(const QX_LanSearchResult &result, int index)
{
    const QByteArray id = fieldText(result.deviceId);
    const int listed = searchListIndexOfId(id);
    if (listed >= 0) {
        m_searchList[listed].result = result;
        // The index is the device's position in the latest results and is handed to
        // QX_ModifyDeviceNetParam later, so an old one must not stay.
        m_searchList[listed].index = index;
    }
    const int row = searchRowOfId(QString::fromLatin1(id));
    if (row < 0)
        return -1;
    const LanSearchTexts t = lanSearchTexts(result);
    QStandardItem *ip = m_searchModel->item(row, 0);
    setIpCell(ip, t.ip);
    if (LanSearchEntry *copy = rowEntry(ip)) {
        copy->result = result;
        copy->index = index;
    }
    setTextCell(m_searchModel, row, 4, t.dhcp);
    setTextCell(m_searchModel, row, 5, t.fullNetcom);
    setTextCell(m_searchModel, row, 6, t.channelName);
    setTextCell(m_searchModel, row, 7, t.version);
    return row;
}

// Has to run while the rows still exist, since it reads their items. Rows below a parent are
// ignored, as entries are attached to top-level rows.
void DeviceManageWidget::freeRowEntries(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    for (int r = first; r <= last; ++r) {
        QStandardItem *item = m_searchModel->item(r, 0);
        delete rowEntry(item);
        if (item)
            item->setData(QVariant(), kEntryRole);
    }
}

// Empties only the table; m_searchList keeps what was found.
void DeviceManageWidget::clearSearchTable()
{
    m_searchModel->removeRows(0, m_searchModel->rowCount());
}

// Replaces an entry with the same id, so a device is not listed twice.
void DeviceManageWidget::addSearchEntry(const LanSearchEntry &entry)
{
    const int at = searchListIndexOfId(fieldText(entry.result.deviceId));
    if (at >= 0)
        m_searchList[at] = entry;
    else
        m_searchList.append(entry);
}

void DeviceManageWidget::updateSearchEntries(const DRV_DEV_INFO *records, int count)
{
    if (!records)
        return;
    static_assert(sizeof(QX_NetParams) == sizeof DRV_DEV_INFO::netInfo, "network block");
    for (int i = 0; i < count; ++i) {
        const int at = searchListIndexOfId(fieldText(records[i].serialId));
        if (at >= 0)
            std::memcpy(&m_searchList[at].result.net, records[i].netInfo, sizeof(QX_NetParams));
    }
}

// The first pass updates rows, the second the list, so a device without a row still has its list
// entry renewed. Only result is taken; the index stays as the search last set it.
void DeviceManageWidget::applySearchEntries(QList<LanSearchEntry> entries)
{
    for (const LanSearchEntry &entry : qAsConst(entries)) {
        const int row = searchRowOfId(QString::fromLatin1(fieldText(entry.result.deviceId)));
        if (row < 0)
            continue;
        QStandardItem *ip = m_searchModel->item(row, 0);
        if (LanSearchEntry *copy = rowEntry(ip))
            copy->result = entry.result;
        setIpCell(ip, QString::fromLatin1(fieldText(entry.result.net.ip)));
    }
    m_searchModel->setSortRole(kSortRole);
    for (const LanSearchEntry &entry : qAsConst(entries)) {
        const int at = searchListIndexOfId(fieldText(entry.result.deviceId));
        if (at >= 0)
            m_searchList[at].result = entry.result;
    }
}

// Shows a device again from its m_searchList entry. One that is already shown or not in the list
// is no error and gives 0; only a null record gives -1.
int DeviceManageWidget::restoreSearchRow(const DRV_DEV_INFO *record)
{
    if (!record)
        return -1;
    const int at = searchListIndexOfId(fieldText(record->serialId));
    if (at < 0)
        return 0;
    if (searchRowOfId(QString::fromLatin1(fieldText(record->serialId))) >= 0)
        return 0;
    const LanSearchEntry entry = m_searchList[at];
    addSearchRow(entry.result, entry.index);
    sortSearchTable(m_searchIpSort == 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    return 0;
}

// Removes at most one row per record, the first with its address. The inner loop must stop there,
// as the removal shifts the rows after it.
void DeviceManageWidget::removeSearchRows(const DRV_DEV_INFO *records, int count)
{
    if (!records)
        return;
    for (int i = 0; i < count; ++i) {
        const QString address = QString::fromUtf8(fieldText(records[i].devId));
        for (int r = 0; r < m_searchModel->rowCount(); ++r) {
            if (m_searchModel->item(r, 0)->text() == address) {
                m_searchModel->removeRow(r);
                break;
            }
        }
    }
    m_lbSearchDevNum->setText(QString::number(m_searchModel->rowCount()));
}

bool DeviceManageWidget::isAddressInSearchTable(const QString &address) const
{
    for (int r = 0; r < m_searchModel->rowCount(); ++r)
        if (m_searchModel->item(r, 0)->text() == address)
            return true;
    return false;
}

bool DeviceManageWidget::isAddressFreeFor(const NetAdapterInfo &target) const
{
    // An address that answers no probe may still belong to a listed device
    // that is switched off, or to a found one: such an address is never free.
    std::vector<NetAdapterInfo> computer;
    DeviceSeams::readLocalNets(computer);
    if (!isAssignableAddress(target, computer) || isAddressListed(target.address)
        || isAddressInSearchTable(target.address))
        return false;
    // A found device without a row, such as one already added, is still in m_searchList and has to
    // be checked there.
    for (const LanSearchEntry &found : m_searchList)
        if (QString::fromLatin1(fieldText(found.result.net.ip)) == target.address)
            return false;
    return true;
}

// Returns 0 when the device took the address, -1 when no usable one was found, else the library's
// code. entry already holds the new address when the device refuses, so callers should pass a copy
// they can drop.
int DeviceManageWidget::moveDeviceToLocalSubnet(LanSearchEntry &entry, int index, NetAdapterInfo local, int row)
{
    NetAdapterInfo target;
    bool fromPool = false;
    {
        // Addresses are taken out of the pool under the lock, usable or not, so none is handed out
        // from it twice.
        QMutexLocker lock(&m_freePool->mutex);
        while (!fromPool && !m_freePool->addresses.isEmpty()) {
            target = m_freePool->addresses.takeFirst();
            fromPool = isAddressFreeFor(target);
        }
    }
    const QString currentIp = QString::fromLatin1(fieldText(entry.result.net.ip));
    // The fallback keeps the host part: for a device that must leave its
    // address (a clash) that is no new address at all, and another device
    // with the same last number may have been given it already.
    if (!fromPool
        && (!subnetAddressFor(local, currentIp, &target) || target.address == currentIp
            || !isAddressFreeFor(target))) {
        writeLog(1, "moveDeviceToLocalSubnet: no usable local address for %s",
                 fieldText(entry.result.deviceId).constData());
        return -1;
    }
    QX_NetParams &net = entry.result.net;
    // The device is given a fixed address, so DHCP goes off along with it.
    net.dhcp = 0;
    setFieldText(net.netmask, target.netmask.toLatin1());
    setFieldText(net.ip, target.address.toLatin1());
    setFieldText(net.gateway, gatewayOrFirstHost(target.gateway, target.address).toLatin1());

    QX_StopSearchDevice();
    m_searchTimer->stop();
    const int result = QX_ModifyDeviceNetParam(index, &entry.result, entry.result.modifyTag);
    // Restarted before the result is looked at, so a refusal does not leave the search stopped.
    if (m_searching) {
        searchRound(1);
        m_searchTimer->start(DeviceSeams::waitMs(5000));
    }
    if (result != 0) {
        writeLog(1, "moveDeviceToLocalSubnet: %s refused %s (%d)", fieldText(entry.result.deviceId).constData(),
                 target.address.toLatin1().constData(), result);
        return result;
    }
    // removeSearchRows finds rows by this text, so it has to follow the new address.
    if (QStandardItem *ip = m_searchModel->item(row, 0))
        ip->setText(target.address);
    const int at = searchListIndexOfId(fieldText(entry.result.deviceId));
    if (at >= 0) {
        QX_NetParams &listed = m_searchList[at].result.net;
        std::memcpy(listed.ip, net.ip, sizeof listed.ip);
        std::memcpy(listed.netmask, net.netmask, sizeof listed.netmask);
        std::memcpy(listed.gateway, net.gateway, sizeof listed.gateway);
    }
    return 0;
}

void DeviceManageWidget::SearchDevTableViewDoubleClicked(const QModelIndex &index)
{
    // A single row makes n 1 in addSearchedDevices, so a device that is already listed brings its
    // own hint instead of being skipped silently.
    if (index.isValid())
        addSearchedDevices({index.row()});
}
