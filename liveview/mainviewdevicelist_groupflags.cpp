// The marks of the device groups (all devices previewed, all recorded) that
// the tree keeps in its group nodes and stores in the group rows.

#include "mainviewdevicelist.h"

#include "deviceregistry.h"
#include "devicetreenode.h"
#include "logger.h"
#include "sdkcore.h"

#include <tessaro.h>

#include <QStandardItem>

void MainviewDeviceList::clearGroupPlayFlags()
{
    DeviceRegistry *reg = g_sdkCore ? g_sdkCore->registry() : nullptr;
    for (auto it = m_groupItemMap.cbegin(); it != m_groupItemMap.cend(); ++it) {
        DeviceTreeNode *node = nodeOf(it.value());
        if (!node)
            continue;
        node->playAll = false;
        DeviceGroupRecord row{};
        if (!reg || !reg->findGroup(it.key().toUtf8(), &row))
            continue;
        row.playAll = 0;
        const int32_t result = cms_db_saveDeviceGroup(reg->user().constData(), &row, 1);
        if (result != 0)
            writeLog(0, "cms_db_saveDeviceGroup return error code=%d", result);
    }
}
