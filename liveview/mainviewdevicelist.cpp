/*
 * Shows the device tree of the live-view page, with a search field above it and a PTZ panel that
 * can open below. Groups are rows under one root, devices rows under their group, channels rows
 * under their NVR or dual-channel camera. An item carries a DeviceTreeNode that this list
 * allocates and frees; the node only points to the device record. Two maps, by group name and by
 * device or channel key, lead to the rows and have to change together with the model.
 * updateDeviceItem and updateNvrChannelItems turn a record's state into icon and text colour.
 */
#include "mainviewdevicelist.h"

#include "deviceregistry.h"
#include "devicetreenode.h"
#include "devinfo.h"
#include "global.h"
#include "playerdevice.h"
#include "mainview.h"
#include "mainviewptzwidget.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "skinhelper.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// The icon file an item shows, kept beside its icon.
constexpr int kIconFileRole = Qt::UserRole + 2;

// The row is the IconState, the column the IconVariant; setItemIcon uses both as plain array
// indexes. Rows and columns must therefore stay in the order of the two enums.
const char *const kStateIcons[][3] = {
    {"icnOnline.png", "icnGunOnline.png", "icnBallOnline.png"},
    {"icnOffline.png", "icnGunOffline.png", "icnBallOffline.png"},
    {"icnPlay.png", "icnGunPlay.png", "icnBallPlay.png"},
    {"icnRecord.png", "icnGunRecord.png", "icnBallRecord.png"},
    {"icnPlayRecord.png", "icnGunPlayRecord.png", "icnBallPlayRecord.png"},
    {"icnErrPwCamera.png", "icnGunErrPw.png", "icnBallErrPw.png"},
    {"icn4gDormancy.png", "icn4GGunDormancy.png", "icn4GBallDormancy.png"},
};
// Icons outside the state table. A file name has to be in one of these two tables, or loadIcons
// does not load it and m_icons.value gives an empty icon.
const char *const kOtherIcons[] = {"icnNvrDev.png", "icnGunBall.png", "icnErrPwNvrDev.png", "icnGunBallErrPw.png",
                                   "icn4GGunBallDormancy.png", "icnService.png", "icnGroup.png"};

DeviceRegistry *registry()
{
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

bool isPlatformLogin()
{
    return g_sdkCore && g_sdkCore->loginType() == 1;
}

// The slots are looked at one after the other, each under its own mutex, so this function never
// holds two of the locks at once.
bool hasViewers(const DRV_DEV_INFO *record)
{
    for (const DevStreamSlot &slot : record->streams) {
        QMutexLocker lock(&slot.mutex);
        if (!slot.viewers.isEmpty())
            return true;
    }
    return false;
}

void copyName(DeviceTreeNode *node, const QByteArray &name)
{
    // Clearing first and copying at most size - 1 bytes keeps the last byte zero: a name too long
    // for the field is cut, not left without a terminator.
    std::memset(node->name, 0, sizeof node->name);
    std::memcpy(node->name, name.constData(), size_t(qMin(name.size(), int(sizeof node->name) - 1)));
}

// Channel names are in the local 8-bit code page, device names UTF-8.
QString displayName(const DRV_DEV_INFO *record)
{
    // strnlen stops at the end of the field, so a name that fills it without a terminator is not
    // read past it.
    const QByteArray name(record->name, int(strnlen(record->name, sizeof record->name)));
    return record->channel > 0 ? QString::fromLocal8Bit(name) : QString::fromUtf8(name);
}

} // namespace

DRV_DEV_INFO *MainviewDeviceList::findRecord(const QString &key)
{
    DRV_DEV_INFO *record = nullptr;
    if (DeviceRegistry *reg = registry())
        reg->findDevice(key, &record);
    return record;
}

bool MainviewDeviceList::hasChannels(const DRV_DEV_INFO *record)
{
    return isNvrDevice(record) || isDualChannelCamera(record);
}

DeviceTreeNode *MainviewDeviceList::nodeOf(const QStandardItem *item)
{
    // An item without the role data, such as the model's invisible root or one freeNodes has been
    // through, yields 0 and so a null node.
    return item ? reinterpret_cast<DeviceTreeNode *>(quintptr(item->data(kDeviceTreeNodeRole).toULongLong())) : nullptr;
}

MainviewDeviceList::MainviewDeviceList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainviewDeviceList"));
    setWindowTitle(tr("Form"));
    resize(209, 481);
    m_ledtSearch = new QLineEdit(this);
    m_ledtSearch->setObjectName(QStringLiteral("m_ledtSearch"));
    m_ledtSearch->setGeometry(10, 10, 151, 20);
    m_btnSearch = new QPushButton(this);
    m_btnSearch->setObjectName(QStringLiteral("m_btnSearch"));
    m_btnSearch->setGeometry(170, 10, 31, 23);
    m_treeDevlist = new QTreeView(this);
    m_treeDevlist->setObjectName(QStringLiteral("m_treeDevlist"));
    m_treeDevlist->setGeometry(10, 40, 191, 391);
    m_btnPTZ = new QPushButton(tr("PTZ Control"), this);
    m_btnPTZ->setObjectName(QStringLiteral("m_btnPTZ"));
    m_btnPTZ->setGeometry(10, 450, 190, 30);

    // Null when the parent is not a MainView; getMainView hands that null on.
    m_mainView = qobject_cast<MainView *>(parent);
    m_ptzShown = false;
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(236, 236, 236));
    setPalette(pal);
    setAutoFillBackground(true);
    m_btnSearch->hide();
    m_treeDevlist->setContextMenuPolicy(Qt::CustomContextMenu);
    m_treeDevlist->header()->hide();
    // The column fits its contents. A header in ResizeToContents mode would
    // measure every shown row again at each item change (each log-in or state
    // change of a device): with hundreds of devices that is seconds of the GUI
    // thread. The fit runs after changes that can change the width, once per
    // pass of the event loop.
    m_treeDevlist->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_treeDevlist->header()->setStretchLastSection(false);
    m_columnFit = new QTimer(this);
    m_columnFit->setSingleShot(true);
    m_columnFit->setInterval(0);
    connect(m_columnFit, &QTimer::timeout, this, &MainviewDeviceList::fitColumnToContents);
    connect(m_treeDevlist, &QTreeView::expanded, m_columnFit, qOverload<>(&QTimer::start));
    connect(m_treeDevlist, &QTreeView::collapsed, m_columnFit, qOverload<>(&QTimer::start));
    m_treeDevlist->setDragEnabled(true);
    m_treeDevlist->setDragDropMode(QAbstractItemView::DragOnly);
    m_treeDevlist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to come before the first makeItem call, whose icon is taken from m_icons.
    loadIcons();
    connect(m_ledtSearch, &QLineEdit::textChanged, this, &MainviewDeviceList::SearchEditFilter);
    connect(m_ledtSearch, &QLineEdit::editingFinished, this, &MainviewDeviceList::SearchEditFilter);

    m_ptzWidget = new MainviewPTZWidget(this);
    m_ptzWidget->hide();
    // The callback captures this list, so the panel must not outlive it; the destructor deletes
    // the panel first.
    m_ptzWidget->setDeviceSource([this](DRV_DEV_INFO **out) { return selectedPaneDevice(out); });
    m_hintBox = new QNvrWebMessageBox(this);

    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Device List")});
    m_rootItem = makeItem(tr("Device List"), DeviceTreeNode::Root, nullptr, m_icons.value(QStringLiteral("icnService.png")),
                          QStringLiteral("icnService.png"));
    m_model->appendRow(m_rootItem);
    m_treeDevlist->setModel(m_model);
    const auto fitLater = qOverload<>(&QTimer::start);
    connect(m_model, &QStandardItemModel::rowsInserted, m_columnFit, fitLater);
    connect(m_model, &QStandardItemModel::rowsRemoved, m_columnFit, fitLater);
    connect(m_model, &QStandardItemModel::rowsMoved, m_columnFit, fitLater);
    connect(m_model, &QStandardItemModel::layoutChanged, m_columnFit, fitLater);
    connect(m_model, &QStandardItemModel::modelReset, m_columnFit, fitLater);
    // Texts and fonts change the width; a state's icon, colour or tool tip
    // does not (every state icon has the same size).
    connect(m_model, &QStandardItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QVector<int> &roles) {
                static const QVector<int> widthRoles{Qt::DisplayRole, Qt::EditRole, Qt::FontRole, Qt::SizeHintRole};
                // An empty role list means that anything may have changed, so it starts a fit as
                // well.
                if (roles.isEmpty() || std::any_of(roles.begin(), roles.end(),
                                                   [](int role) { return widthRoles.contains(role); }))
                    m_columnFit->start();
            });
    m_treeDevlist->expand(m_rootItem->index());

    // Groups come first: addDeviceItem refuses a record whose group has no item yet.
    if (DeviceRegistry *reg = registry()) {
        QList<DeviceGroupRecord> groups;
        reg->getGroups(groups);
        for (const DeviceGroupRecord &group : qAsConst(groups)) {
            const QString name = QString::fromUtf8(fieldText(group.name));
            addGroupItem(name);
            // The result of addGroupItem is not needed. A name met twice leads to the first item,
            // whose flags then take the later record's values; an empty name finds no item.
            if (DeviceTreeNode *node = nodeOf(m_groupItemMap.value(name))) {
                node->recordAll = group.recordAll != 0;
                node->playAll = group.playAll != 0;
            }
        }
        DeviceRegistry::DeviceMap devices;
        reg->getDevices(devices);
        for (DRV_DEV_INFO *record : qAsConst(devices))
            addDeviceItem(record);
    }
    // Sorting moves rows but keeps the item objects, so the pointers in the two maps stay valid.
    m_model->sort(0, Qt::AscendingOrder);
    buildMenus();
    QMetaObject::connectSlotsByName(this);
}

void MainviewDeviceList::fitColumnToContents()
{
    // The widest shown item; the root item's text is the hidden header's.
    m_treeDevlist->resizeColumnToContents(0);
}

MainviewDeviceList::~MainviewDeviceList()
{
    // Deleted here because its callback reaches into this object; the base class would delete it
    // only after this class's members are gone.
    delete m_ptzWidget;
    m_ptzWidget = nullptr;
    // The items do not own their nodes, so the nodes must go while the model still holds their
    // addresses.
    freeNodes(m_model->invisibleRootItem());
}

void MainviewDeviceList::freeNodes(QStandardItem *item)
{
    // Children first, then the item's own node. The device records the nodes point to are left
    // alone.
    for (int row = 0; row < item->rowCount(); ++row)
        freeNodes(item->child(row));
    delete nodeOf(item);
    // Clearing the address makes nodeOf return null from now on, so a second pass cannot delete
    // the node again.
    item->setData(QVariant(), kDeviceTreeNodeRole);
}

void MainviewDeviceList::loadIcons()
{
    const QString folder = skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/");
    auto load = [&](const char *file) {
        QIcon icon;
        icon.addFile(folder + QLatin1String(file));
        m_icons.insert(QLatin1String(file), icon);
    };
    for (const auto &row : kStateIcons)
        for (const char *file : row)
            load(file);
    for (const char *file : kOtherIcons)
        load(file);
}

QStandardItem *MainviewDeviceList::makeItem(const QString &text, int kind, DRV_DEV_INFO *record, const QIcon &icon,
                                            const QString &iconFile)
{
    auto *item = new QStandardItem(icon, text);
    item->setEditable(false);
    // Ownership is split: the item passes to the model with appendRow, the node stays with this
    // list until freeNodes deletes it.
    auto *node = new DeviceTreeNode;
    node->kind = kind;
    node->device = record;
    // A device's name is copied as raw bytes, in the record's own encoding; other texts are stored
    // as UTF-8. nodeName has to decode accordingly.
    copyName(node, kind == DeviceTreeNode::Device && record ? QByteArray(record->name, int(strnlen(record->name, sizeof record->name)))
                                                            : text.toUtf8());
    // The address is stored as an integer; a reader must convert it back through quintptr, as
    // nodeOf does.
    item->setData(QVariant::fromValue(qulonglong(quintptr(node))), kDeviceTreeNodeRole);
    item->setData(iconFile, kIconFileRole);
    if (kind == DeviceTreeNode::Device)
        item->setToolTip(text);
    return item;
}

QString MainviewDeviceList::iconName(const QStandardItem *item)
{
    return item ? item->data(kIconFileRole).toString() : QString();
}

void MainviewDeviceList::setItemIcon(QStandardItem *item, const char *file, bool red)
{
    const QString name = QLatin1String(file);
    item->setIcon(m_icons.value(name));
    // Has to change with the icon, because iconName reads this role and not the QIcon.
    item->setData(name, kIconFileRole);
    // The colour is written on every call, so a call without red also takes away an earlier red.
    item->setForeground(QBrush(red ? Qt::red : Qt::black));
}

void MainviewDeviceList::setItemIcon(QStandardItem *item, IconState state, IconVariant variant, bool red)
{
    setItemIcon(item, kStateIcons[state][variant], red);
}

QString MainviewDeviceList::nodeName(const QStandardItem *item, bool channel)
{
    const DeviceTreeNode *node = nodeOf(item);
    if (!node)
        return QString();
    const QByteArray name(node->name, int(strnlen(node->name, sizeof node->name)));
    // The node does not note its encoding, so the caller has to say whether the item is a channel.
    return channel ? QString::fromLocal8Bit(name) : QString::fromUtf8(name);
}

// ---- Adding and removing ----

int MainviewDeviceList::addGroupItem(const QString &name)
{
    // Returns -1 for an empty name, -2 for a name already in the tree and 0 when the group was
    // added.
    if (name.isEmpty())
        return -1;
    if (m_groupItemMap.value(name))
        return -2;
    QStandardItem *item = makeItem(name, DeviceTreeNode::Group, nullptr, m_icons.value(QStringLiteral("icnGroup.png")),
                                   QStringLiteral("icnGroup.png"));
    (m_rootItem ? m_rootItem : m_model->invisibleRootItem())->appendRow(item);
    m_groupItemMap.insert(name, item);
    Global::instance()->addTreeGroup(name);
    return 0;
}

int MainviewDeviceList::addDeviceItem(DRV_DEV_INFO *record)
{
    // Returns -1 for a null record, -2 when its group has no item, and 0 when the device was added
    // or was there already.
    if (!record)
        return -1;
    // A record without a group name belongs to Default. removeDeviceItem applies the same rule,
    // and the two must agree.
    QByteArray group = fieldText(record->groupName);
    if (group.isEmpty())
        group = "Default";
    QStandardItem *groupItem = m_groupItemMap.value(QString::fromUtf8(group));
    if (!groupItem)
        return -2;
    const QString key = deviceKey(record);
    // Compares keys with the direct rows of the group only; channel rows below a device are not
    // searched.
    for (int row = 0; row < groupItem->rowCount(); ++row) {
        const DeviceTreeNode *node = nodeOf(groupItem->child(row));
        if (node && node->device && deviceKey(node->device) == key)
            return 0;
    }
    // The first icon does not depend on the record's online state; updateDeviceItem brings the row
    // up to date.
    const char *icon = "icnOffline.png";
    if (isNvrDevice(record) && record->channel == 0)
        icon = "icnNvrDev.png";
    else if (isDualChannelCamera(record))
        icon = record->channel == 0 ? "icnGunBall.png" : record->channel == 1 ? "icnGunOffline.png" : "icnBallOffline.png";
    const QString file = QLatin1String(icon);
    QStandardItem *item = makeItem(displayName(record), DeviceTreeNode::Device, record, m_icons.value(file), file);
    groupItem->appendRow(item);
    m_deviceItemMap.insert(key, item);
    m_treeDevlist->expand(groupItem->index());
    return 0;
}

void MainviewDeviceList::addNvrChannelItems(DRV_DEV_INFO *parent)
{
    if (!parent || parent->channelCount < 1)
        return;
    // The parent's row must already be in the tree, and it should have no channel rows yet:
    // nothing below looks for existing ones.
    QStandardItem *parentItem = m_deviceItemMap.value(deviceKey(parent));
    if (!parentItem)
        return;
    const bool dual = isDualChannelCamera(parent);
    const int count = qMin(parent->channelCount, int(DeviceRegistry::kMaxChannels));
    // Channel numbers start at 1, as 0 stands for the parent itself. A number without a record is
    // skipped and the loop goes on.
    for (int n = 1; n <= count; ++n) {
        const QString key = channelKey(parent, n);
        DRV_DEV_INFO *channel = findRecord(key);
        if (!channel)
            continue;
        const QString file = QLatin1String(!dual ? "icnOffline.png" : n == 1 ? "icnGunOffline.png" : "icnBallOffline.png");
        QStandardItem *item = makeItem(displayName(channel), DeviceTreeNode::Device, channel, m_icons.value(file), file);
        item->setText(QString::fromLocal8Bit(fieldText(channel->name)));
        item->setToolTip(item->text());
        parentItem->appendRow(item);
        m_deviceItemMap.insert(key, item);
    }
    // A dual-channel camera is opened to show its channels; an NVR is left as it is.
    if (dual)
        m_treeDevlist->expand(parentItem->index());
}

int MainviewDeviceList::removeDeviceItem(DRV_DEV_INFO *record)
{
    // Returns -1 for a null record, -2 for an unknown group, -3 when the group is empty or the
    // device has no row, and 0 after removal.
    if (!record)
        return -1;
    QByteArray group = fieldText(record->groupName);
    if (group.isEmpty())
        group = "Default";
    QStandardItem *groupItem = m_groupItemMap.value(QString::fromUtf8(group));
    if (!groupItem)
        return -2;
    const QString key = deviceKey(record);
    QStandardItem *item = m_deviceItemMap.value(key);
    if (groupItem->rowCount() == 0 || !item)
        return -3;
    // The channel items go with the device's row: their nodes and keys too,
    // whatever the record's channel count says now.
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem *channel = item->child(row);
        const DeviceTreeNode *node = nodeOf(channel);
        if (!node || !node->device)
            continue;
        // The key is dropped only if it still leads to this row; an entry that points to another
        // item stays.
        const auto it = m_deviceItemMap.find(channelKey(record, node->device->channel));
        if (it != m_deviceItemMap.end() && it.value() == channel)
            m_deviceItemMap.erase(it);
    }
    // Must come before removeRow, which deletes the items and with them the stored addresses of
    // the nodes.
    freeNodes(item);
    m_deviceItemMap.remove(key);
    (item->parent() ? item->parent() : groupItem)->removeRow(item->row());
    return 0;
}

int MainviewDeviceList::updateDeviceItemName(DRV_DEV_INFO *record)
{
    if (!record)
        return -1;
    // Under a platform login a channel is keyed like a device; otherwise channel 3, say, is found
    // under channelKey(record, 3). updateDeviceItem makes the same choice.
    const QString key = isPlatformLogin() || record->channel < 1 ? deviceKey(record) : channelKey(record, record->channel);
    QStandardItem *item = m_deviceItemMap.value(key);
    if (!item)
        return -3;
    // The name is held twice: nodeName reads the node, the tree shows the item's text. Both have
    // to change.
    if (DeviceTreeNode *node = nodeOf(item))
        copyName(node, fieldText(record->name));
    item->setText(displayName(record));
    item->setToolTip(item->text());
    return 0;
}

int MainviewDeviceList::getChannelItemCount(DRV_DEV_INFO *record) const
{
    if (!record)
        return 0;
    const QStandardItem *item = m_deviceItemMap.value(deviceKey(record));
    return item ? item->rowCount() : 0;
}

QList<DRV_DEV_INFO *> MainviewDeviceList::getAllDevices() const
{
    QList<DRV_DEV_INFO *> out;
    std::function<void(const QStandardItem *)> walk = [&](const QStandardItem *item) {
        // Only items without rows are collected. An NVR with four channel rows gives the four
        // channels and not itself; one without rows gives itself. The kind check drops an empty
        // group.
        if (item->rowCount() == 0) {
            const DeviceTreeNode *node = nodeOf(item);
            if (node && node->kind == DeviceTreeNode::Device && node->device)
                out.append(node->device);
            return;
        }
        for (int row = 0; row < item->rowCount(); ++row)
            walk(item->child(row));
    };
    walk(m_model->invisibleRootItem());
    return out;
}

void MainviewDeviceList::sortDefaultGroup()
{
    // Enabling sorting makes the view sort at once by the header's current section and order, so
    // the Default group is put in ascending order after it.
    m_treeDevlist->setSortingEnabled(true);
    if (QStandardItem *group = m_groupItemMap.value(QStringLiteral("Default")))
        group->sortChildren(0, Qt::AscendingOrder);
}

// ---- State icons ----

bool MainviewDeviceList::isDormant(const DRV_DEV_INFO *record) const
{
    // All the conditions must hold together; under any other login the answer is false whatever
    // the record contains.
    return isPlatformLogin() && record->netWorkMode == 2 && (record->devSubType == 3 || record->devSubType == 6)
        && isDataPlanBlocked(record->remind);
}

MainviewDeviceList::IconState MainviewDeviceList::streamState(const DRV_DEV_INFO *record, bool *red)
{
    bool previewing = false;
    bool recording = false;
    // The flags are merged over the streams: a preview on one and a recording on another give
    // PlayRecord. The red text follows recording alone.
    for (const DevStreamSlot &slot : record->streams) {
        previewing = previewing || slot.previewing;
        recording = recording || slot.manualRecording || slot.scheduleRecording;
    }
    *red = recording;
    if (previewing)
        return recording ? PlayRecord : Play;
    return recording ? Record : Online;
}

int MainviewDeviceList::updateDeviceItem(DRV_DEV_INFO *record)
{
    if (!record)
        return -1;
    // Sent before the lookup, so listeners hear of the record even when it has no row and -2 is
    // returned.
    emit deviceStateChanged(record);
    const bool dual = isDualChannelCamera(record);
    QString key;
    if (isCameraKind(record) && !dual)
        key = deviceKey(record);
    else if (!isNvrDevice(record) && !dual)
        return -2;
    else if (isPlatformLogin() || record->channel == 0)
        key = deviceKey(record);
    else
        key = channelKey(record, record->channel);
    QStandardItem *item = m_deviceItemMap.value(key);
    if (!item)
        return -2;
    // Parent rows use icons of their own, so the variant below matters only for single cameras and
    // channels.
    const bool parent = hasChannels(record) && record->channel == 0;
    const IconVariant variant = !dual ? Plain : record->channel == 1 ? Gun : Ball;
    // A value other than 0, 1 or 2 leaves the row as it was and still returns 0.
    switch (record->online) {
    case 1:
        if (parent) {
            // A dormant parent keeps red text if it has it; any other colour becomes black.
            if (isDormant(record))
                setItemIcon(item, "icn4GGunBallDormancy.png", item->foreground().color() == Qt::red);
            else
                setItemIcon(item, isNvrDevice(record) ? "icnNvrDev.png" : "icnGunBall.png");
        } else if (isDormant(record)) {
            setItemIcon(item, Dormant, variant, false);
        } else if (hasViewers(record)) {
            // The stream flags are consulted only while a slot has viewers; without viewers the
            // row shows plain online.
            bool red = false;
            const IconState state = streamState(record, &red);
            setItemIcon(item, state, variant, red);
        } else {
            setItemIcon(item, Online, variant, false);
        }
        break;
    case 2:
        if (parent)
            setItemIcon(item, isNvrDevice(record) ? "icnErrPwNvrDev.png" : "icnGunBallErrPw.png");
        else
            setItemIcon(item, ErrPw, variant, false);
        break;
    case 0:
        if (parent) {
            // The parent's own icon is not changed here. Its channels turn offline, in the row and
            // in the record; a channel without a row is passed over, record included.
            const int count = qMin(record->channelCount, int(DeviceRegistry::kMaxChannels));
            for (int n = 1; n <= count; ++n) {
                QStandardItem *channel = m_deviceItemMap.value(channelKey(record, n));
                if (!channel)
                    continue;
                setItemIcon(channel, Offline, !dual ? Plain : n == 1 ? Gun : Ball, false);
                if (const DeviceTreeNode *node = nodeOf(channel); node && node->device)
                    node->device->online = 0;
            }
            // The fill is the character '0', not a zero byte, and runs to the last byte, so the
            // field has no terminator.
            std::memset(record->channelOnline, '0', sizeof record->channelOnline); // every channel offline
        } else {
            setItemIcon(item, Offline, variant, false);
        }
        break;
    default:
        break;
    }
    return 0;
}

int MainviewDeviceList::updateNvrChannelItems(DRV_DEV_INFO *parent)
{
    if (!hasChannels(parent))
        return -1;
    if (parent->channel >= 1)
        return -2;
    const bool dual = isDualChannelCamera(parent);
    const int count = qMin(parent->channelCount, int(DeviceRegistry::kMaxChannels));
    for (int n = 1; n <= count; ++n) {
        const QString key = channelKey(parent, n);
        DRV_DEV_INFO *channel = findRecord(key);
        if (!channel)
            continue;
        QStandardItem *item = m_deviceItemMap.value(key);
        // A channel without a record is skipped, but one with a record and no row ends the loop:
        // lower channels are updated by then, higher ones are not.
        if (!item)
            return -2;
        const IconVariant variant = !dual ? Plain : n == 1 ? Gun : Ball;
        if (channel->online == 1) {
            // Viewers are checked first, so a channel without any shows online even when its
            // parent is dormant. Dormancy is read from the parent's record, not the channel's.
            if (!hasViewers(channel)) {
                setItemIcon(item, Online, variant, false);
            } else if (isDormant(parent)) {
                setItemIcon(item, Dormant, variant, false);
            } else {
                bool red = false;
                const IconState state = streamState(channel, &red);
                setItemIcon(item, state, variant, red);
            }
        } else {
            // A parent in state 2 passes its error icon to the channels that are not online;
            // otherwise they show offline.
            setItemIcon(item, parent->online == 2 ? ErrPw : Offline, variant, false);
        }
    }
    return 0;
}

// ---- Panel ----

void MainviewDeviceList::relayout()
{
    const int W = width();
    const int H = height();
    m_ledtSearch->setGeometry(0, 2, W, 20);
    const QString image = m_ptzShown ? QStringLiteral("dl_btnDown.png") : QStringLiteral("dl_btnUp.png");
    setButtonSkin(m_btnPTZ, SkinPtz, image, image, image);
    if (m_ptzShown) {
        // With H = 600 the tree covers y 23 to 160, the button 160 to 194 and the panel 194 to
        // 594, which leaves 6 pixels at the bottom.
        m_treeDevlist->setGeometry(0, 23, W, H - 463);
        m_btnPTZ->setGeometry(0, H - 440, W, 34);
        m_ptzWidget->setGeometry(0, H - 406, W, 400);
        m_ptzWidget->show();
    } else {
        // With H = 600 the tree now reaches from y 23 to 560 and the button from 560 to 594, the
        // same bottom edge as the open panel.
        m_treeDevlist->setGeometry(0, 23, W, H - 63);
        m_btnPTZ->setGeometry(0, H - 40, W, 34);
        m_ptzWidget->hide();
    }
}

void MainviewDeviceList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The children are placed by hand, not by a Qt layout, so a new size has to run relayout; a
    // change of m_ptzShown needs it too.
    relayout();
}

void MainviewDeviceList::setTreeEnabled(bool enabled)
{
    m_treeDevlist->setEnabled(enabled);
}

void MainviewDeviceList::showHint(const QString &text)
{
    if (!m_hintBox)
        return;
    m_hintBox->close();
    m_hintBox->setTitle(tr("Hint"));
    m_hintBox->setText(text);
    m_hintBox->show();
}

int MainviewDeviceList::getMainView(MainView **out) const
{
    // The result is 0 even when the pointer handed out is null, so a caller has to test the
    // pointer.
    if (out)
        *out = m_mainView;
    return 0;
}

