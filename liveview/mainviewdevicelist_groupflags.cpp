// The marks of the device groups (all devices previewed, all recorded) that
// the tree keeps in its group nodes and stores in the group rows.

#include "mainviewdevicelist.h"

#include "deviceregistry.h"
#include "devicetreenode.h"
#include "devinfo.h"
#include "logger.h"
#include "sdkcore.h"

#include <tessaro.h>

#include <QStandardItem>

#include <cstring>

// Moves the play-all and record-all marks between the node of each group item, the group's
// database row and the registry's copy of that row. The helper that stores a row starts from the
// registry's copy, so the fields other than the two marks survive, and it updates that copy only
// after the database returned 0. A stopped record schedule and deleted devices clear marks in the
// nodes alone; the rows keep the old values until a later store.
int MainviewDeviceList::storeGroupRow(const QString &name, bool recordAll, bool playAll)
{
    DeviceRegistry *reg = g_sdkCore ? g_sdkCore->registry() : nullptr;
    DeviceGroupRecord row{};
    if (!reg || !reg->findGroup(name.toUtf8(), &row))
        return -1;
    row.recordAll = recordAll ? 1 : 0;
    row.playAll = playAll ? 1 : 0;
    const int32_t result = cms_db_saveDeviceGroup(reg->user().constData(), &row, 1);
    if (result != 0) {
        writeLog(0, "cms_db_saveDeviceGroup return error code=%d", result);
        return result;
    }
    reg->addGroup(row);
    return 0;
}

void MainviewDeviceList::saveGroupFlags()
{
    for (auto it = m_groupItemMap.cbegin(); it != m_groupItemMap.cend(); ++it) {
        if (const DeviceTreeNode *node = nodeOf(it.value()))
            storeGroupRow(it.key(), node->recordAll, node->playAll);
    }
}

void MainviewDeviceList::clearGroupPlayFlags()
{
    DeviceRegistry *reg = g_sdkCore ? g_sdkCore->registry() : nullptr;
    for (auto it = m_groupItemMap.cbegin(); it != m_groupItemMap.cend(); ++it) {
        DeviceTreeNode *node = nodeOf(it.value());
        if (!node)
            continue;
        node->playAll = false;
        DeviceGroupRecord row{};
        // The record mark comes from the registry's row, not from the node: a record mark cleared
        // only in the node stays as it was stored.
        if (reg && reg->findGroup(it.key().toUtf8(), &row))
            storeGroupRow(it.key(), row.recordAll != 0, false);
    }
}

void MainviewDeviceList::onRecordScheduleStateChanged(const QString &, bool running)
{
    if (running || !m_rootItem)
        return;
    for (int row = 0; row < m_rootItem->rowCount(); ++row) {
        DeviceTreeNode *node = nodeOf(m_rootItem->child(row));
        if (!node)
            break;
        node->recordAll = false;
    }
}

void MainviewDeviceList::onDevicesDeleted(DRV_DEV_INFO *records, int n)
{
    if (!records || n < 1)
        return;
    // A group loses its marks when every device it holds is among the
    // deleted ones (an empty group too).
    for (auto it = m_groupItemMap.cbegin(); it != m_groupItemMap.cend(); ++it) {
        QStandardItem *group = it.value();
        DeviceTreeNode *node = nodeOf(group);
        if (!node)
            continue;
        int deleted = 0;
        for (int row = 0; row < group->rowCount(); ++row) {
            const DeviceTreeNode *child = nodeOf(group->child(row));
            if (!child || !child->device)
                continue;
            for (int i = 0; i < n; ++i) {
                if (std::strncmp(child->device->devId, records[i].devId, sizeof records[i].devId) == 0) {
                    ++deleted;
                    // One match is enough, so a device listed twice in `records` still counts
                    // once.
                    break;
                }
            }
        }
        // With three rows and two of them deleted, 2 != 3 keeps the marks. A row without a device
        // is never counted and so keeps them too.
        if (deleted == group->rowCount()) {
            node->playAll = false;
            node->recordAll = false;
        }
    }
}
