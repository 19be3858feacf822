#ifndef PAVOLEN_PLAYBACK_DEVICETREE_H
#define PAVOLEN_PLAYBACK_DEVICETREE_H

// The device list on the left of both replay windows: the playback registry
// as groups, devices and channels, one icon per device state and red text
// for recorded devices. The windows forward the registry's change calls to
// its slots, filter it with their filter box, ask it for the device of a
// clicked row and select the row of the device a pane shows.
//
// Rows carry the device as a number (role 257) and the sort key (role 258:
// an IPv4 id as a number, any other id after all of them). The tree keeps a
// weak reference beside every number it hands out, so a row whose device
// is gone yields no device instead of a dangling pointer.
//
// GUI thread only.

#include "playerdevice.h"

#include <QHash>
#include <QIcon>
#include <QMap>
#include <QPair>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <memory>

class DeviceRegistry;
struct DRV_DEV_INFO;
class QStandardItem;
class QStandardItemModel;

// Rows with children (groups, NVRs, dual-lens cameras) always stay; the
// others by the fixed-string filter on their text.
class MySortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

class DeviceTree : public QTreeView
{
    Q_OBJECT
public:
    static constexpr int kDeviceRole = 257;
    static constexpr int kSortRole = 258;
    // The skin file of the row's icon (for tests and diagnostics).
    static constexpr int kIconFileRole = 259;

    explicit DeviceTree(QWidget *parent = nullptr);
    ~DeviceTree() override;

    void setFilterText(const QString &text);
    // Role 257 of the row behind a view index.
    QVariant deviceAt(const QModelIndex &proxyIndex) const;
    QStandardItem *itemAt(const QModelIndex &proxyIndex) const;
    // The device of a view index while it lives; empty otherwise.
    PlayerDevicePtr devicePtrAt(const QModelIndex &proxyIndex) const;
    // Makes the device's row current; an empty pointer clears the selection.
    void selectDevice(const PlayerDevicePtr &dev);
    QStandardItem *itemById(const QString &key) const;
    QStandardItemModel *sourceModel() const { return m_model; }

    // The registry that names devices and channels (default: the SDK
    // core's); null names nothing.
    void setRegistry(DeviceRegistry *registry);
    // Which playback registry onDataChange lists: 1 the remote one (the
    // default), 0 the local one (the local playback window's tree).
    void setRegistryKind(int kind) { m_registryKind = kind; }
    int registryKind() const { return m_registryKind; }
    static QString iconName(const QStandardItem *item);
    // The sort key of a device id: a dotted IPv4 address as a number,
    // 0xFFFFFFFF for anything else.
    static quint32 sortKeyOf(const QString &id);

public slots:
    void onDataChange();
    void onStatusChange();
    void onRemoveItem(const char *text);
    void onRemoveItem(PlayerDevicePtr dev);
    void onUpdateItem(QStandardItem *item, PlayerDevice *dev);
    void onUpdateItem(PlayerDevicePtr dev);
    void onUpdateItem(PlayerDevicePtr old_dev, PlayerDevicePtr dev);
    void onAddGroupItem(const QString &name);
    void onDelGroupItem(const QString &name);
    void onGroupAscOrder();
    void onGroupDesOrder();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QStandardItem *addGroupItem(const QString &name);
    // The device of an item while it lives (null for none or a gone one).
    PlayerDevice *liveDevice(const QStandardItem *item) const;
    void setDeviceData(QStandardItem *item, PlayerDevice *dev);
    void setIcon(QStandardItem *item, const char *file);
    void setStateIcon(QStandardItem *item, const char *file, bool red);
    bool isAsleep(const PlayerDevice *dev) const;
    void updateContainer(QStandardItem *item, PlayerDevice *dev);
    void updateSingle(QStandardItem *item, PlayerDevice *dev);
    // Removes the row and its map keys (and those of every row below it).
    void removeItemRow(QStandardItem *item);
    // Depth-first, children before their parent.
    QStandardItem *findByDevice(QStandardItem *parent, const PlayerDevice *dev) const;
    void refreshTree(QStandardItem *item);
    void sortCurrent(Qt::SortOrder order);
    DeviceRegistry *registry() const;
    // The record DeviceRegistry::findByDevIdAndChannel gives. A walk over
    // the whole tree (every device answer starts one) looks it up in an
    // index of the registry made once for the walk, not in the whole
    // registry once per row.
    DRV_DEV_INFO *namedRecord(DeviceRegistry *names, const char *devId, int channel) const;
    class WalkIndex;

    QStandardItemModel *m_model = nullptr;
    MySortFilterProxyModel *m_proxy = nullptr;
    QMap<QString, QStandardItem *> m_itemMap;
    QMap<QString, QIcon> m_icons;
    QString m_filterText;
    QHash<quintptr, std::weak_ptr<PlayerDevice>> m_devices;
    DeviceRegistry *m_registry = nullptr;
    bool m_registrySet = false;
    const QHash<QPair<QByteArray, int>, DRV_DEV_INFO *> *m_walkIndex = nullptr;
    int m_registryKind = 1;
};

#endif // PAVOLEN_PLAYBACK_DEVICETREE_H
