/*
 * Shows devices as a tree of groups, devices and channels, held in a source model and viewed
 * through a filtering proxy. A device update finds or creates its row through m_itemMap, which
 * holds group names and serial ids side by side, then picks icon, text colour and name from the
 * device's state and the registry. Rows store only a device's address; m_devices pairs that
 * address with a weak pointer, which tells whether the object still exists. View indexes belong to
 * the proxy, so they are mapped to the source model before an item is looked up, and back again to
 * expand or select.
 */
#include "devicetree.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "global.h"
#include "sdkcore.h"
#include "skinhelper.h"

#include <QMouseEvent>
#include <QStandardItemModel>

namespace {

// The constructor loads exactly these files, and setIcon looks them up by name. A name used
// elsewhere but absent here yields an empty QIcon without any error.
const char *const kTreeIconFiles[] = {
    "icnOnline.png",        "icnOffline.png",       "icnService.png",       "icnGroup.png",
    "icnNvrDev.png",        "icnRecord.png",        "icnPlay.png",          "icnPlayRecord.png",
    "icnAlarm.png",         "icnErrPwNvrDev.png",   "icnErrPwCamera.png",   "icn4gDormancy.png",
    "icnGunBall.png",       "icnGunBallErrPw.png",  "icn4GGunBallDormancy.png", "icnGunOnline.png",
    "icnGunOffline.png",    "icnGunPlay.png",       "icnGunRecord.png",     "icnGunPlayRecord.png",
    "icnGunErrPw.png",      "icn4GGunDormancy.png", "icnBallOnline.png",    "icnBallOffline.png",
    "icnBallPlay.png",      "icnBallRecord.png",    "icnBallPlayRecord.png", "icnBallErrPw.png",
    "icn4GBallDormancy.png"};

// The icon names of one device state: a plain camera or NVR channel, the
// first lens (Gun) and the second lens (Ball) of a dual-lens camera.
struct TreeStateIcons
{
    const char *plain;
    const char *gun;
    const char *ball;
};

const TreeStateIcons kAsleepIcons = {"icn4gDormancy.png", "icn4GGunDormancy.png", "icn4GBallDormancy.png"};
const TreeStateIcons kErrPwIcons = {"icnErrPwCamera.png", "icnGunErrPw.png", "icnBallErrPw.png"};
const TreeStateIcons kOfflineIcons = {"icnOffline.png", "icnGunOffline.png", "icnBallOffline.png"};
const TreeStateIcons kPlayRecordIcons = {"icnPlayRecord.png", "icnGunPlayRecord.png", "icnBallPlayRecord.png"};
const TreeStateIcons kPlayIcons = {"icnPlay.png", "icnGunPlay.png", "icnBallPlay.png"};
const TreeStateIcons kRecordIcons = {"icnRecord.png", "icnGunRecord.png", "icnBallRecord.png"};
const TreeStateIcons kOnlineIcons = {"icnOnline.png", "icnGunOnline.png", "icnBallOnline.png"};

// Without `lens` the channel index is ignored. With it, index 0 gives the Gun icon and any other
// index gives the Ball icon.
const char *pickIcon(const TreeStateIcons &icons, bool lens, int channelIndex)
{
    if (!lens)
        return icons.plain;
    return channelIndex == 0 ? icons.gun : icons.ball;
}

// The state row of a device's own flags (live view, recording, online):
// the icon set and whether the text is red.
const TreeStateIcons &flagIcons(const PlayerDevice *dev, bool *red)
{
    *red = false;
    // The combined case must come first, or a device that is both playing and recording would show
    // as playing only. Both flags outrank `online`, and red text goes with recording, alone or
    // combined, but not with live view alone.
    if (dev->previewFlag && dev->recordFlag) {
        *red = true;
        return kPlayRecordIcons;
    }
    if (dev->previewFlag)
        return kPlayIcons;
    if (dev->recordFlag) {
        *red = true;
        return kRecordIcons;
    }
    return dev->online ? kOnlineIcons : kOfflineIcons;
}

// Lists the item itself first, then everything below it, skipping empty cells.
void collectItems(QStandardItem *item, QList<QStandardItem *> &out)
{
    out << item;
    for (int r = 0; r < item->rowCount(); ++r) {
        if (QStandardItem *child = item->child(r))
            collectItems(child, out);
    }
}

// True when every row below `item` already stands where sortChildren would
// put it: the sort is stable, so it would move nothing.
bool childrenInOrder(const QStandardItem *item)
{
    const QStandardItem *previous = nullptr;
    for (int r = 0; r < item->rowCount(); ++r) {
        const QStandardItem *child = item->child(r);
        if (!child)
            return false; // empty cells go last: leave that to the sort
        // Only a strictly smaller row breaks the order. Equal keys pass, because a stable sort
        // leaves them where they are.
        if (previous && *child < *previous)
            return false;
        // sortChildren works through all levels, so a deeper level out of order also calls for the
        // sort.
        if (child->hasChildren() && !childrenInOrder(child))
            return false;
        previous = child;
    }
    return true;
}

// The caller chooses the decoding: updateContainer reads channel names as local 8-bit text, while
// updateSingle reads device names as UTF-8.
QString registryName(const DRV_DEV_INFO *record, bool local8Bit)
{
    const QByteArray name = fieldText(record->name);
    return local8Bit ? QString::fromLocal8Bit(name) : QString::fromUtf8(name);
}

} // namespace

// The registry's first record (in key order, as findByDevIdAndChannel
// looks) of every device id and channel, for the length of one walk.
class DeviceTree::WalkIndex
{
public:
    // Builds a hash so that a walk over many rows doesn't search the registry for each one. Walks
    // may nest: only the outermost index fills the hash and sets m_walkIndex, and only that one
    // clears it again. The hash holds the registry's own record pointers, not copies.
    explicit WalkIndex(DeviceTree *tree) : m_tree(tree)
    {
        DeviceRegistry *names = tree->registry();
        if (tree->m_walkIndex || !names)
            return; // an outer walk's index serves, or there is nothing to name
        DeviceRegistry::DeviceMap all;
        names->getDevices(all);
        m_index.reserve(all.size());
        for (DRV_DEV_INFO *record : qAsConst(all)) {
            const QPair<QByteArray, int> key(fieldText(record->devId), int(record->channel));
            if (!m_index.contains(key))
                m_index.insert(key, record);
        }
        // The tree now points into this object, so it must outlive each lookup of the walk. That
        // is also why copying is disabled.
        tree->m_walkIndex = &m_index;
        m_owner = true;
    }
    ~WalkIndex()
    {
        if (m_owner)
            m_tree->m_walkIndex = nullptr;
    }
    WalkIndex(const WalkIndex &) = delete;
    WalkIndex &operator=(const WalkIndex &) = delete;

private:
    DeviceTree *m_tree;
    bool m_owner = false;
    QHash<QPair<QByteArray, int>, DRV_DEV_INFO *> m_index;
};

// A row with children is always accepted, whatever its text, so a match further down stays
// reachable. Rows without children, an empty group included, must match the filter themselves.
bool MySortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (sourceModel()->rowCount(index) > 0)
        return true;
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

DeviceTree::DeviceTree(QWidget *parent) : QTreeView(parent)
{
    // Registering the type by name lets queued signal and slot connections carry a PlayerDevicePtr
    // argument.
    qRegisterMetaType<PlayerDevicePtr>("PlayerDevicePtr");
    const QString folder = skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/");
    for (const char *file : kTreeIconFiles)
        m_icons.insert(QLatin1String(file), QIcon(folder + QLatin1String(file)));

    m_model = new QStandardItemModel(this);
    m_model->setSortRole(kSortRole);
    m_proxy = new MySortFilterProxyModel(this);
    m_proxy->setSortRole(kSortRole);
    m_proxy->setFilterRole(Qt::DisplayRole);
    m_proxy->setSourceModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(m_proxy);
}

DeviceTree::~DeviceTree() = default;

// m_registrySet separates "never set" from "set to null": after setRegistry(nullptr) the tree uses
// no registry at all instead of falling back to the one in g_sdkCore.
void DeviceTree::setRegistry(DeviceRegistry *registry)
{
    m_registry = registry;
    m_registrySet = true;
}

DeviceRegistry *DeviceTree::registry() const
{
    if (m_registrySet)
        return m_registry;
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

// Uses the hash while a WalkIndex is active and asks the registry directly otherwise. Null means
// no such record, no registry, no id or a negative channel, so callers have to check the result.
DRV_DEV_INFO *DeviceTree::namedRecord(DeviceRegistry *names, const char *devId, int channel) const
{
    if (!names || !devId || channel < 0)
        return nullptr;
    if (m_walkIndex)
        return m_walkIndex->value(qMakePair(QByteArray(devId), channel), nullptr);
    DRV_DEV_INFO *record = nullptr;
    names->findByDevIdAndChannel(devId, channel, &record);
    return record;
}

QString DeviceTree::iconName(const QStandardItem *item)
{
    return item ? item->data(kIconFileRole).toString() : QString();
}

quint32 DeviceTree::sortKeyOf(const QString &id)
{
    const QStringList parts = id.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0xFFFFFFFFu;
    quint32 value = 0;
    for (const QString &part : parts) {
        // At most three characters per part keeps toInt far from overflow; the largest value to
        // reach the octet check is 999.
        if (part.isEmpty() || part.size() > 3)
            return 0xFFFFFFFFu;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return 0xFFFFFFFFu;
        }
        const int octet = part.toInt();
        if (octet > 255)
            return 0xFFFFFFFFu;
        value = (value << 8) | quint32(octet);
    }
    return value;
}

// The text is also kept in m_filterText, because updateContainer must know whether a filter is
// active before it skips a sort.
void DeviceTree::setFilterText(const QString &text)
{
    m_filterText = text;
    m_proxy->setFilterFixedString(text);
}

QStandardItem *DeviceTree::itemAt(const QModelIndex &proxyIndex) const
{
    return m_model->itemFromIndex(m_proxy->mapToSource(proxyIndex));
}

// The value is the device's address as a number, and it may outlive the device. Use devicePtrAt to
// get a usable object.
QVariant DeviceTree::deviceAt(const QModelIndex &proxyIndex) const
{
    const QStandardItem *item = itemAt(proxyIndex);
    return item ? item->data(kDeviceRole) : QVariant();
}

// Returns an owning pointer, or null when the row carries no device or the device is gone.
PlayerDevicePtr DeviceTree::devicePtrAt(const QModelIndex &proxyIndex) const
{
    const QVariant value = deviceAt(proxyIndex);
    if (!value.isValid())
        return PlayerDevicePtr();
    return m_devices.value(quintptr(value.toULongLong())).lock();
}

QStandardItem *DeviceTree::itemById(const QString &key) const
{
    return m_itemMap.value(key, nullptr);
}

// A null device clears the selection, while a device without a row leaves it as it is.
void DeviceTree::selectDevice(const PlayerDevicePtr &dev)
{
    if (!dev) {
        clearSelection();
        return;
    }
    if (QStandardItem *item = m_itemMap.value(dev->serialId, nullptr))
        setCurrentIndex(m_proxy->mapFromSource(item->index()));
}

// Turns the stored address back into a pointer only after the weak pointer shows that the object
// still exists. The result owns nothing, so don't keep it beyond the current call.
PlayerDevice *DeviceTree::liveDevice(const QStandardItem *item) const
{
    if (!item)
        return nullptr;
    const QVariant value = item->data(kDeviceRole);
    if (!value.isValid())
        return nullptr;
    const auto it = m_devices.constFind(quintptr(value.toULongLong()));
    if (it == m_devices.constEnd() || it->expired())
        return nullptr;
    return reinterpret_cast<PlayerDevice *>(it.key());
}

// The device must be owned by a shared_ptr; otherwise weak_from_this gives an empty pointer and
// liveDevice treats the row as having no device. Inserting replaces an older entry, which matters
// when a new object lands on the address of a deleted one.
void DeviceTree::setDeviceData(QStandardItem *item, PlayerDevice *dev)
{
    const quintptr key = quintptr(dev);
    m_devices.insert(key, dev->weak_from_this());
    item->setData(QVariant::fromValue(qulonglong(key)), kDeviceRole);
}

// The file name is stored next to the icon because a QIcon can't be asked for it later; iconName
// reads it back.
void DeviceTree::setIcon(QStandardItem *item, const char *file)
{
    const QString name = QLatin1String(file);
    item->setIcon(m_icons.value(name));
    item->setData(name, kIconFileRole);
}

// Sets the colour in both cases, so a row that was red turns black again once the state changes.
void DeviceTree::setStateIcon(QStandardItem *item, const char *file, bool red)
{
    setIcon(item, file);
    item->setForeground(QBrush(red ? Qt::red : Qt::black));
}

// All conditions must hold together. An offline device is therefore never asleep, and neither is
// one seen under a loginType other than 1.
bool DeviceTree::isAsleep(const PlayerDevice *dev) const
{
    return Global::instance()->loginType == 1 && dev->online && dev->netWorkMode == 2
           && (dev->devSubType == 3 || dev->devSubType == 6) && isDataPlanBlocked(dev->remind);
}

QStandardItem *DeviceTree::addGroupItem(const QString &name)
{
    auto *group = new QStandardItem(name);
    group->setEditable(false);
    setIcon(group, "icnGroup.png");
    m_model->appendRow(group);
    m_itemMap.insert(name, group);
    return group;
}

// Unlike addGroupItem, which adds a row unconditionally, this ignores a name already in the map,
// so a repeated call adds no second row.
void DeviceTree::onAddGroupItem(const QString &name)
{
    if (m_itemMap.contains(name))
        return;
    QStandardItem *group = addGroupItem(name);
    expand(m_proxy->mapFromSource(group->index()));
}

void DeviceTree::onDelGroupItem(const QString &name)
{
    if (QStandardItem *item = m_itemMap.value(name, nullptr))
        removeItemRow(item);
}

// Removes a row with its whole subtree. The map entries go first, because removeRow deletes the
// items and m_itemMap would be left with dangling pointers.
void DeviceTree::removeItemRow(QStandardItem *item)
{
    QList<QStandardItem *> doomed;
    collectItems(item, doomed);
    for (auto it = m_itemMap.begin(); it != m_itemMap.end();) {
        if (doomed.contains(it.value()))
            it = m_itemMap.erase(it);
        else
            ++it;
    }
    // A top-level item has no parent item, so its row has to be removed through the model.
    if (QStandardItem *parent = item->parent())
        parent->removeRow(item->row());
    else
        m_model->removeRow(item->row());
}

// Removes every row whose text equals `text`, ignoring case. Null or empty text does nothing.
void DeviceTree::onRemoveItem(const char *text)
{
    if (!text || !*text)
        return;
    const QString wanted = QString::fromUtf8(text);
    // Top-down: a matching row goes with everything below it.
    QList<QStandardItem *> pending;
    for (int r = 0; r < m_model->rowCount(); ++r)
        pending << m_model->item(r);
    // Matches are gathered first and removed afterwards, so rows don't shift during the search. As
    // nothing below a match is searched, no match lies inside another and removing one can't
    // delete the next.
    QList<QStandardItem *> matches;
    while (!pending.isEmpty()) {
        QStandardItem *item = pending.takeFirst();
        if (item->text().compare(wanted, Qt::CaseInsensitive) == 0) {
            matches << item;
            continue;
        }
        for (int r = 0; r < item->rowCount(); ++r)
            pending << item->child(r);
    }
    for (QStandardItem *item : matches)
        removeItemRow(item);
}

void DeviceTree::onRemoveItem(PlayerDevicePtr dev)
{
    if (!dev)
        return;
    if (QStandardItem *item = m_itemMap.value(dev->serialId, nullptr))
        removeItemRow(item);
}

void DeviceTree::onDataChange()
{
    // Lets the name lookups of all updates below share one registry snapshot.
    const WalkIndex index(this);
    const std::shared_ptr<Global> global = Global::instance();
    // The map is a local copy whose shared pointers keep the devices alive until the loop ends.
    const QMap<QString, PlayerDevicePtr> devices = m_registryKind == 0 ? global->localDevices() : global->devices();
    for (const PlayerDevicePtr &dev : devices)
        onUpdateItem(dev);
}

// Children come before their parent, so the parent has the last word: a channel may first get an
// icon from its own flags, then updateContainer replaces it when the whole device is offline,
// asleep or not allowed.
void DeviceTree::refreshTree(QStandardItem *item)
{
    for (int r = 0; r < item->rowCount(); ++r) {
        if (QStandardItem *child = item->child(r))
            refreshTree(child);
    }
    if (PlayerDevice *dev = liveDevice(item))
        onUpdateItem(item, dev);
}

void DeviceTree::onStatusChange()
{
    const WalkIndex index(this);
    for (int r = 0; r < m_model->rowCount(); ++r)
        refreshTree(m_model->item(r));
}

// Creates the group and the row when they are missing. An existing row is found by serial id alone
// and stays under its present parent, even if groupName has changed.
void DeviceTree::onUpdateItem(PlayerDevicePtr dev)
{
    if (!dev)
        return;
    QStandardItem *group = m_itemMap.value(dev->groupName, nullptr);
    if (!group)
        group = addGroupItem(dev->groupName);
    QStandardItem *item = m_itemMap.value(dev->serialId, nullptr);
    if (!item) {
        item = new QStandardItem(dev->displayName());
        item->setEditable(false);
        // The sort key is set only when the row is created; later updates here don't change it.
        item->setData(sortKeyOf(QString::fromUtf8(dev->connInfo.address)), kSortRole);
        m_itemMap.insert(dev->serialId, item);
        group->appendRow(item);
    }
    // A device added again (its serial arrived, the platform listed it
    // anew) is a new object: the row and a click on it follow that one.
    setDeviceData(item, dev.get());
    onUpdateItem(item, dev.get());
    // Comes after the update, which appends the channel rows that expanding is meant to show. NVR
    // rows are not expanded here.
    if (dev->isDualChannelCamera())
        expand(m_proxy->mapFromSource(item->index()));
}

// Finds the row by the old object's address, not by serial id. With no such row, old_dev is added
// or updated as a single device; with a null `dev`, the row and its children are redrawn from the
// devices they already hold.
void DeviceTree::onUpdateItem(PlayerDevicePtr old_dev, PlayerDevicePtr dev)
{
    if (!old_dev)
        return;
    QStandardItem *found = nullptr;
    for (int r = 0; r < m_model->rowCount() && !found; ++r)
        found = findByDevice(m_model->item(r), old_dev.get());
    if (!found) {
        onUpdateItem(old_dev);
        return;
    }
    if (!dev) {
        refreshTree(found);
        return;
    }
    // A row can't stay under the wrong group, so it is removed. It isn't rebuilt here: the
    // single-device overload creates it under the new group when it is next called with the
    // device.
    if (old_dev->groupName != dev->groupName)
        removeItemRow(found);
    else
        onUpdateItem(found, dev.get());
}

// Searches depth first, children before the item itself. Addresses are only compared, never
// followed, so a stale one in a row does no harm.
QStandardItem *DeviceTree::findByDevice(QStandardItem *parent, const PlayerDevice *dev) const
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        if (QStandardItem *child = parent->child(r)) {
            if (QStandardItem *found = findByDevice(child, dev))
                return found;
        }
    }
    const QVariant value = parent->data(kDeviceRole);
    return value.isValid() && quintptr(value.toULongLong()) == quintptr(dev) ? parent : nullptr;
}

void DeviceTree::onUpdateItem(QStandardItem *item, PlayerDevice *dev)
{
    if (!item || !dev)
        return;
    if (dev->isNvr() || dev->isDualChannelCamera())
        updateContainer(item, dev);
    else
        updateSingle(item, dev);
}

// Draws the device's own row and then its channels, adding rows for channels not yet in the map.
// Channels missing from channels() keep their rows.
void DeviceTree::updateContainer(QStandardItem *item, PlayerDevice *dev)
{
    const bool dual = dev->isDualChannelCamera();
    setIcon(item, dual ? "icnGunBall.png" : "icnNvrDev.png");
    // Every device answer updates its row: a sort that moves nothing would
    // still have the filter and the view lay the whole tree out again. With
    // a filter set, the sort also re-applies it, so it always runs then.
    if (!m_filterText.isEmpty() || !childrenInOrder(item))
        item->sortChildren(0, Qt::AscendingOrder);
    const bool asleep = isAsleep(dev);
    if (asleep) {
        // Replaces the default icon set above. Sleep is tested before `allowed`, so a device that
        // is both asleep and not allowed shows the sleep icon.
        setIcon(item, "icn4GGunBallDormancy.png");
    } else if (!dev->allowed) {
        setStateIcon(item, dual ? "icnGunBallErrPw.png" : "icnErrPwNvrDev.png", false);
    }
    if (dev->channelIndex == -1) {
        item->setText(dev->displayName());
        item->setToolTip(dev->displayName());
    }

    DeviceRegistry *names = registry();
    const bool platform = Global::instance()->loginType == 1;
    for (const auto &entry : dev->channels()) {
        const PlayerDevicePtr &channel = entry.second;
        if (!channel)
            continue;
        QStandardItem *row = m_itemMap.value(channel->serialId, nullptr);
        if (!row) {
            row = new QStandardItem(channel->displayName());
            row->setEditable(false);
            m_itemMap.insert(channel->serialId, row);
            item->appendRow(row);
        }
        setDeviceData(row, channel.get());

        const int index = channel->channelIndex;
        bool red = false;
        const TreeStateIcons *icons = nullptr;
        // The device's own state decides first and covers all of its channels. Only when it is
        // awake, allowed and online do a channel's own flags count, and only then can the text
        // turn red.
        if (asleep)
            icons = &kAsleepIcons;
        else if (!dev->allowed)
            icons = &kErrPwIcons;
        else if (!dev->online)
            icons = &kOfflineIcons;
        else
            icons = &flagIcons(channel.get(), &red);
        setStateIcon(row, pickIcon(*icons, dual, index), red);

        if (!names)
            continue;
        QByteArray id = channel->connInfo.address;
        // Registry channels count from 1 while channelIndex counts from 0. With loginType 1 the id
        // carries the channel too: address "ABC" with index 0 is looked up as "ABC-CH-1", channel
        // 1. Otherwise the plain address is used with channel 1.
        if (platform)
            id = QStringLiteral("%1-CH-%2").arg(QString::fromUtf8(id)).arg(index + 1).toUtf8();
        const DRV_DEV_INFO *record = namedRecord(names, id.constData(), index + 1);
        if (!record)
            continue;
        const QString name = registryName(record, true);
        if (!name.isEmpty()) {
            row->setText(name);
            row->setToolTip(name);
            // Stores the name in the channel object as well, so that it isn't held by the row
            // alone.
            channel->setChannelName(name);
        } else {
            row->setText(channel->displayName());
            row->setToolTip(channel->displayName());
        }
    }
}

// Handles plain cameras and also channel rows that refreshTree reaches on its own. Here `allowed`
// is tested before sleep.
void DeviceTree::updateSingle(QStandardItem *item, PlayerDevice *dev)
{
    const bool lens = dev->isDualChannelChannel();
    bool red = false;
    const TreeStateIcons *icons = nullptr;
    if (!dev->allowed)
        icons = &kErrPwIcons;
    else if (isAsleep(dev))
        icons = &kAsleepIcons;
    else
        icons = &flagIcons(dev, &red);
    setStateIcon(item, pickIcon(*icons, lens, dev->channelIndex), red);

    // Channel rows stop here, since updateContainer names them. A device's own record is looked up
    // under channel 0.
    if (dev->channelIndex != -1)
        return;
    const DRV_DEV_INFO *record = namedRecord(registry(), dev->connInfo.address.constData(), 0);
    if (!record)
        return;
    const QString name = registryName(record, false);
    const QString text = name.isEmpty() ? dev->displayName() : name;
    item->setText(text);
    item->setToolTip(text);
}

void DeviceTree::sortCurrent(Qt::SortOrder order)
{
    QStandardItem *current = itemAt(currentIndex());
    if (!current)
        return;
    // sortChildren also sorts the deeper levels in the given order. The loop then puts those back
    // to ascending, so a descending sort reverses the devices of a group but not the channels
    // below them.
    current->sortChildren(0, order);
    for (int r = 0; r < current->rowCount(); ++r) {
        if (QStandardItem *child = current->child(r))
            child->sortChildren(0, Qt::AscendingOrder);
    }
}

void DeviceTree::onGroupAscOrder()
{
    sortCurrent(Qt::AscendingOrder);
}

void DeviceTree::onGroupDesOrder()
{
    sortCurrent(Qt::DescendingOrder);
}

void DeviceTree::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // indexAt gives an invalid index over empty space, which passes through itemAt and
        // liveDevice as null. A row whose device object is gone ends the same way.
        PlayerDevice *dev = liveDevice(itemAt(indexAt(event->pos())));
        if (!dev)
            return; // empty space or a group: the selection stays
        ++dev->traceCount;
    }
    QTreeView::mousePressEvent(event);
}
