#ifndef PAVOLEN_LIVEVIEW_DEVICETREENODE_H
#define PAVOLEN_LIVEVIEW_DEVICETREENODE_H

#include <QtGlobal>

#include <cstdint>

struct DRV_DEV_INFO;

// The record behind every item of the live view's device tree, stored under
// item data role kDeviceTreeNodeRole as its address (an unsigned 64-bit
// integer). The tree allocates a node with its item and frees it with it.
struct DeviceTreeNode {
    enum Kind : int32_t { Root = 0, Group = 1, Device = 2 };

    int32_t kind = Root;
    char name[128] = {};           // the item's name, NUL-terminated
    DRV_DEV_INFO *device = nullptr; // device or channel record (kind 2 only); not owned
    bool recordAll = false;        // group: all its devices are recorded
    bool playAll = false;          // group: all its devices are previewed
};

constexpr int kDeviceTreeNodeRole = Qt::UserRole + 1; // 257

#endif // PAVOLEN_LIVEVIEW_DEVICETREENODE_H
