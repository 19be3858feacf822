// The device groups of the tree: adding, renaming and deleting them inline,
// opening or closing the previews and the recording of a whole group, and
// sorting its devices. The groups are stored per user in the local database
// and kept in the registry; "Default" always exists.

#include "mainviewdevicelist.h"

#include "deviceregistry.h"
#include "devicetreenode.h"
#include "devinfo.h"
#include "global.h"
#include "logger.h"
#include "mainview.h"
#include "mainviewvideowidget.h"
#include "pavolenevent.h"
#include "playerdevice.h"
#include "sdkcore.h"

#include <tessaro.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstring>
#include <memory>

namespace {

// Carries out the group commands of the tree's menus and keeps the tree item, m_groupItemMap, the
// registry and the database in step. Adding and renaming come in two halves: the menu slot opens
// an inline editor, and the slot tied to its editingFinished checks the name and stores it. The
// database is changed first, and a refusal there ends the command before the registry follows.
// Changes to a group's devices reach the main window as events that carry copies of the records.
const char kDefaultGroup[] = "Default"; // stored and compared untranslated
// 42 UTF-16 units take at most 42 x 3 = 126 bytes in UTF-8, so a name typed within this limit fits
// the byte limit below.
constexpr int kMaxNameChars = 42;       // what the inline editors accept
constexpr int kMaxNameBytes = 127;      // what a group row stores

DeviceRegistry *groupsRegistry()
{
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

// The UTF-8 form of a name cut to what a row stores, never inside a character.
QByteArray storedName(const QString &name)
{
    QString cut = name;
    // Shortens from the end and measures again each time. A low surrogate goes together with its
    // high half. Fifty characters of three bytes each (150 bytes) end as 42 characters, 126 bytes,
    // since 43 would need 129.
    while (cut.toUtf8().size() > kMaxNameBytes)
        cut.chop(cut.size() > 1 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
    return cut.toUtf8();
}

// Also false when there is no registry, so a false result alone does not allow a store; the
// callers test the registry themselves.
bool groupKnown(const QByteArray &name)
{
    DeviceGroupRecord row{};
    return groupsRegistry() && groupsRegistry()->findGroup(name, &row);
}

// Delivers a device-list event to the main window before returning, so the
// copies it carries may be freed afterwards.
void sendToMainWindow(int type, void *data, int64_t value)
{
    QObject *target = SdkCore::eventReceiver();
    // Without a receiver the event is dropped and the caller is not told.
    if (!target)
        return;
    PavolenEvent event(type, data, value);
    QCoreApplication::sendEvent(target, &event);
}

// The device records of a group's items, in row order.
QList<DRV_DEV_INFO *> groupDevices(const QStandardItem *group)
{
    QList<DRV_DEV_INFO *> out;
    for (int row = 0; group && row < group->rowCount(); ++row) {
        const QVariant node = group->child(row)->data(kDeviceTreeNodeRole);
        // The item's data holds the node's address as an integer; an item without that role yields
        // 0 and thus a null node, which is skipped. The class's own nodeOf is private and out of
        // reach for this free function.
        const auto *n = reinterpret_cast<const DeviceTreeNode *>(quintptr(node.toULongLong()));
        if (n && n->device)
            out.append(n->device);
    }
    return out;
}

} // namespace

// Null for the root, a device, a channel and a new group's row still being named, which has no
// node yet. The callers rely on this to ignore a command given on another item, and may use the
// node of a returned item without a check.
QStandardItem *MainviewDeviceList::currentGroupItem() const
{
    QStandardItem *item = m_model->itemFromIndex(m_treeDevlist->currentIndex());
    const DeviceTreeNode *node = nodeOf(item);
    return node && node->kind == DeviceTreeNode::Group ? item : nullptr;
}

// ---- Adding ----

void MainviewDeviceList::onMenuAddGroup()
{
    const QString placeholder = tr("NewGroupName");
    if (m_groupItemMap.value(placeholder) || !m_rootItem)
        return;
    for (int row = 0; row < m_rootItem->rowCount(); ++row) {
        if (!nodeOf(m_rootItem->child(row)))
            return; // one new group at a time
    }
    // This row gets no node on purpose: the missing node marks it as provisional, both for the
    // loop above and for FinishEdit when it looks for the row.
    auto *item = new QStandardItem(placeholder);
    setItemIcon(item, "icnGroup.png");
    m_rootItem->appendRow(item);
    item->setEditable(true);
    m_treeDevlist->setCurrentIndex(item->index());
    auto *edit = new QLineEdit(this);
    edit->setMaxLength(kMaxNameChars);
    edit->setPlaceholderText(placeholder);
    edit->setText(placeholder);
    // 12 is the length of the untranslated "NewGroupName", so the first key typed replaces it.
    edit->setSelection(0, 12);
    m_treeDevlist->setIndexWidget(item->index(), edit);
    edit->setFocus();
    connect(edit, &QLineEdit::editingFinished, this, &MainviewDeviceList::FinishEdit);
}

void MainviewDeviceList::FinishEdit()
{
    // The new group's row is the one that holds the editor that finished,
    // wherever the current item has moved meanwhile.
    auto *edit = qobject_cast<QLineEdit *>(sender());
    QStandardItem *item = nullptr;
    for (int row = 0; m_rootItem && row < m_rootItem->rowCount(); ++row) {
        QStandardItem *child = m_rootItem->child(row);
        auto *widget = qobject_cast<QLineEdit *>(m_treeDevlist->indexWidget(child->index()));
        // When the slot was not called by a line edit, the first row with an editor and no node is
        // taken.
        if (widget && !nodeOf(child) && (!edit || widget == edit)) {
            item = child;
            edit = widget;
            break;
        }
    }
    if (!item)
        return;
    const QModelIndex index = item->index();
    item->setEditable(false);
    // The editor goes first: losing its focus must not end the edit twice.
    disconnect(edit, &QLineEdit::editingFinished, this, &MainviewDeviceList::FinishEdit);
    // The text has to be read before the next line, which takes the editor away from the view.
    const QString text = edit->text().trimmed();
    m_treeDevlist->setIndexWidget(index, nullptr);
    // The provisional row goes whatever was typed; the lasting item comes from addGroupItem once
    // the database has accepted the group.
    m_rootItem->removeRow(item->row());

    // An empty name or the untouched placeholder counts as giving up, without a message.
    if (text.isEmpty() || text == tr("NewGroupName"))
        return;
    const QByteArray name = storedName(text);
    // Compared in the cut form, because two long names that differ only past the byte limit would
    // be stored as the same group.
    if (groupKnown(name) || m_groupItemMap.value(QString::fromUtf8(name))) {
        showHint(tr("The group has been added!"));
        return;
    }
    DeviceRegistry *reg = groupsRegistry();
    if (!reg)
        return;
    DeviceGroupRecord row{};
    std::memcpy(row.name, name.constData(), size_t(name.size()));
    const int32_t result = cms_db_saveDeviceGroup(reg->user().constData(), &row, 1);
    if (result != 0) {
        writeLog(0, "cms_db_saveDeviceGroup return error code=%d", result);
        return;
    }
    reg->addGroup(row);
    addGroupItem(QString::fromUtf8(name));
    m_treeDevlist->setCurrentIndex(m_groupItemMap.value(QString::fromUtf8(name))->index());
}

// ---- Renaming ----

void MainviewDeviceList::onMenuRenameGroup()
{
    QStandardItem *item = currentGroupItem();
    if (!item)
        return;
    // The editor changes the item's text, so the old name is kept here for GroupFinishEdit. The
    // index beside it is persistent and still finds the row when others are inserted or removed
    // meanwhile.
    m_editGroupName = item->text();
    m_editGroupIndex = item->index();
    item->setEditable(true);
    m_treeDevlist->openPersistentEditor(item->index());
    if (auto *edit = qobject_cast<QLineEdit *>(m_treeDevlist->indexWidget(item->index()))) {
        edit->setMaxLength(kMaxNameChars);
        edit->setFocus();
        connect(edit, &QLineEdit::editingFinished, this, &MainviewDeviceList::GroupFinishEdit);
    }
}

// Changes the rows one by one and undoes the finished ones when one fails, since there is no
// single call for the whole group here. It touches only the database, not the device records or
// the tree.
bool MainviewDeviceList::moveGroupDeviceRows(QStandardItem *group, const QByteArray &from, const QByteArray &to)
{
    DeviceRegistry *reg = groupsRegistry();
    if (!reg)
        return false;
    QList<DeviceDbRow> moved;
    bool ok = true;
    for (DRV_DEV_INFO *device : groupDevices(group)) {
        // The rows keep everything else they hold (the recently played
        // layout among it): only the group changes.
        DeviceDbRow current{};
        if (DeviceRegistry::toDeviceDbRow(device, &current) != 0) {
            ok = false;
            break;
        }
        // `current` has to describe the row as it is stored, so its group is set to the old name
        // whatever the record says.
        setFieldText(current.groupName, from);
        DeviceDbRow changed = current;
        setFieldText(changed.groupName, to);
        const int32_t result = cms_db_modifyDevice(reg->user().constData(), &current, &changed, 0);
        if (result != 0 && result != TESSARO_E_NOT_FOUND) { // a device never stored has no row to move
            writeLog(0, "cms_db_modifyDevice %s return error code=%d", device->devId, result);
            ok = false;
            break;
        }
        // Only rows that really changed are noted; a device without a stored row must not take
        // part in the undo.
        if (result == 0)
            moved.append(current);
    }
    if (ok)
        return true;
    // The same call with the two rows swapped. If the third of three devices fails, the first two
    // go back to `from`.
    for (const DeviceDbRow &current : qAsConst(moved)) {
        DeviceDbRow changed = current;
        setFieldText(changed.groupName, to);
        cms_db_modifyDevice(reg->user().constData(), &changed, &current, 0);
    }
    return false;
}

void MainviewDeviceList::GroupFinishEdit()
{
    QStandardItem *item = m_model->itemFromIndex(m_editGroupIndex);
    // Acts only when the tree itself has the focus. The name is empty when no rename is under way,
    // and it is cleared below, so a repeated signal ends here.
    if (!m_treeDevlist->hasFocus() || !item || m_editGroupName.isEmpty())
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(m_treeDevlist->indexWidget(item->index())))
        disconnect(edit, &QLineEdit::editingFinished, this, &MainviewDeviceList::GroupFinishEdit);
    m_treeDevlist->closePersistentEditor(item->index());
    item->setEditable(false);
    const QString oldName = m_editGroupName;
    m_editGroupName.clear();
    const QByteArray newName = storedName(item->text().trimmed());
    const QString newText = QString::fromUtf8(newName);
    // The new name was read from the item itself, so the item already shows it, and each refusal
    // below has to put the old text back.
    auto restore = [&] { item->setText(oldName); };

    if (newName.isEmpty() || newText == oldName) {
        restore();
        return;
    }
    DeviceRegistry *reg = groupsRegistry();
    if (groupKnown(newName) || m_groupItemMap.value(newText)) {
        showHint(tr("This group already exists!"));
        restore();
        return;
    }
    DeviceGroupRecord old{};
    if (!reg || !reg->findGroup(oldName.toUtf8(), &old)) {
        restore();
        return;
    }
    // The new row takes over the marks of the old one, and both rows exist while the devices move.
    DeviceGroupRecord row = old;
    row.id = 0;
    // Clears the longer old name first: "Hall" copied over "Entrance" would otherwise read
    // "Hallance".
    std::memset(row.name, 0, sizeof row.name);
    std::memcpy(row.name, newName.constData(), size_t(newName.size()));
    const int32_t result = cms_db_saveDeviceGroup(reg->user().constData(), &row, 1);
    if (result != 0) {
        writeLog(0, "cms_db_saveDeviceGroup return error code=%d", result);
        restore();
        return;
    }
    // The devices' rows move first: when one cannot, the group keeps its
    // old name and the new row goes again, so no device is left behind.
    if (!moveGroupDeviceRows(item, oldName.toUtf8(), newName)) {
        cms_db_removeDeviceGroup(reg->user().constData(), row.name);
        restore();
        showHint(tr("The devices of the group could not be moved; the group keeps its name."));
        return;
    }

    reg->addGroup(row);
    Global::instance()->addTreeGroup(newText);
    // The item is now listed under both names, so a lookup made while the event below is handled
    // finds it by either.
    m_groupItemMap.insert(newText, item);
    item->setText(newText);
    if (DeviceTreeNode *node = nodeOf(item)) {
        std::memset(node->name, 0, sizeof node->name);
        std::memcpy(node->name, newName.constData(), size_t(newName.size()));
    }
    const QList<DRV_DEV_INFO *> devices = groupDevices(item);
    if (!devices.isEmpty()) {
        // The tree's records are not written here; the new group name travels in the copies.
        // Fields not copied below keep what initDeviceInfo gave them.
        std::unique_ptr<DRV_DEV_INFO[]> copies(new DRV_DEV_INFO[size_t(devices.size())]);
        for (int i = 0; i < devices.size(); ++i) {
            DRV_DEV_INFO &copy = copies[size_t(i)];
            const DRV_DEV_INFO *device = devices.at(i);
            DeviceRegistry::initDeviceInfo(&copy);
            copyField(copy.devId, device->devId);
            copyField(copy.serialId, device->serialId);
            copyField(copy.name, device->name);
            copyField(copy.userName, device->userName);
            copyField(copy.password, device->password);
            copy.kind = device->kind;
            copy.channel = device->channel;
            copy.channelCount = device->channelCount;
            copy.loginHandle = device->loginHandle;
            copy.videoPort = device->videoPort;
            setFieldText(copy.groupName, newName);
        }
        sendToMainWindow(PE_DevicesEdited, copies.get(), devices.size());
    }
    // Must come before addGroupItem below: after "Default" was renamed, its key still points to
    // the renamed item, and removing the key later would drop the new "Default" instead.
    m_groupItemMap.remove(oldName);
    Global::instance()->delTreeGroup(oldName);

    if (oldName != QLatin1String(kDefaultGroup)) {
        // The old row goes last, when the stored rows of the devices already name the new group.
        cms_db_removeDeviceGroup(reg->user().constData(), old.name);
        reg->removeGroup(oldName.toUtf8());
    } else {
        // "Default" always stays: the renamed group holds its devices, and
        // an empty "Default" takes its place.
        addGroupItem(QLatin1String(kDefaultGroup));
    }
}

// ---- Deleting ----

void MainviewDeviceList::onMenuDelGroup()
{
    QStandardItem *item = currentGroupItem();
    DeviceRegistry *reg = groupsRegistry();
    if (!item || !reg)
        return;
    DeviceTreeNode *node = nodeOf(item);
    // Matters most for "Default", whose item outlives this command.
    node->playAll = false;
    node->recordAll = false;
    const QString name = item->text();

    const QList<DRV_DEV_INFO *> devices = groupDevices(item);
    if (!devices.isEmpty()) {
        std::vector<DeviceDbRow> rows(size_t(devices.size()));
        std::unique_ptr<DRV_DEV_INFO[]> copies(new DRV_DEV_INFO[size_t(devices.size())]);
        for (int i = 0; i < devices.size(); ++i) {
            const DRV_DEV_INFO *device = devices.at(i);
            DeviceRegistry::toDeviceDbRow(device, &rows[size_t(i)]);
            // A copy stays readable whatever the handler of the event does to the tree's records.
            // It holds only the identity, kind and channel fields; the rest is left as
            // initDeviceInfo set it.
            DRV_DEV_INFO &copy = copies[size_t(i)];
            DeviceRegistry::initDeviceInfo(&copy);
            copyField(copy.devId, device->devId);
            copyField(copy.serialId, device->serialId);
            copy.kind = device->kind;
            copy.channel = device->channel;
            copy.channelCount = device->channelCount;
        }
        const int32_t result = cms_db_delDevices(reg->user().constData(), rows.data(), int32_t(rows.size()));
        if (result != 0) {
            // The group stays with its devices rather than leave rows behind
            // that no group holds.
            writeLog(0, "cms_db_delDevices return error code=%d", result);
            showHint(tr("The devices of the group could not be deleted."));
            return;
        }
        sendToMainWindow(PE_DevicesDeleted, copies.get(), devices.size());
    }

    // "Default" loses its devices only; its item, row and registry entry stay.
    if (name == QLatin1String(kDefaultGroup))
        return;
    const int32_t result = cms_db_removeDeviceGroup(reg->user().constData(), name.toUtf8().constData());
    // On failure the group, by now without stored devices, stays in the tree and the registry,
    // matching the row that is still there.
    if (result != 0) {
        writeLog(0, "cms_db_removeDeviceGroup return error code=%d", result);
        return;
    }
    // The nodes go before the row: removeRow deletes the items, and with them the only addresses
    // through which the nodes are reached here. The name was copied earlier for the same reason.
    freeNodes(item);
    m_groupItemMap.remove(name);
    m_rootItem->removeRow(item->row());
    m_model->submit();
    reg->removeGroup(name.toUtf8());
    Global::instance()->delTreeGroup(name);
}

// ---- Previews and recording of a whole group ----

void MainviewDeviceList::onMenuAllPlay()
{
    QStandardItem *item = currentGroupItem();
    if (!item)
        return;
    DeviceTreeNode *node = nodeOf(item);
    MainviewVideoWidget *grid = m_mainView ? m_mainView->videoWidget() : nullptr;
    // Both menu entries share this slot and are told apart by the sender; a call from elsewhere
    // changes nothing.
    if (sender() == m_actCloseAllPreview) {
        if (grid) {
            grid->stopPreview(item->text());
            grid->ClearRecentlyPlayStatus(1, item->text());
        }
        node->playAll = false;
    } else if (sender() == m_actOpenAllPreview) {
        if (grid)
            playGroup(item, [this](DRV_DEV_INFO *device, int) { openDevicePreview(this, device); });
        // The mark records the command, not the result: it is set even when there is no grid or
        // when the group has more cameras than the grid has panes.
        node->playAll = true;
    } else {
        return;
    }
    storeGroupRow(item->text(), node->recordAll, node->playAll);
    if (grid)
        grid->markPlayStateDirty();
}

void MainviewDeviceList::onMenuAllRecord()
{
    QStandardItem *item = currentGroupItem();
    const bool on = sender() == m_actOpenAllRecord;
    if (!item || (!on && sender() != m_actCloseAllRecord))
        return;
    // This copy serves twice: its buffer is what the event carries, and the lookup afterwards goes
    // by it, never by the old item pointer.
    const QByteArray name = item->text().toUtf8();
    sendToMainWindow(PE_GroupRecording, const_cast<char *>(name.constData()), on ? 1 : 0);
    // The item may have gone while the main window asked for a schedule.
    item = m_groupItemMap.value(QString::fromUtf8(name));
    if (DeviceTreeNode *node = nodeOf(item)) {
        node->recordAll = on;
        storeGroupRow(QString::fromUtf8(name), node->recordAll, node->playAll);
    }
}

// ---- Sorting ----

void MainviewDeviceList::onMenuAscOrder()
{
    // The sort is recursive, so one call orders the channels below each device as well. The kind
    // of the item is not checked: the children of whichever item is current are sorted.
    if (QStandardItem *item = m_model->itemFromIndex(m_treeDevlist->currentIndex()))
        item->sortChildren(0, Qt::AscendingOrder);
}

void MainviewDeviceList::onMenuDesOrder()
{
    QStandardItem *item = m_model->itemFromIndex(m_treeDevlist->currentIndex());
    if (!item)
        return;
    // The devices end in descending order, every device's channels ascending.
    item->sortChildren(0, Qt::DescendingOrder);
    // The descending sort above also reached the channels, so A, B, C became C, B, A; this turns
    // each device's channels back and leaves the order of the devices alone.
    for (int row = 0; row < item->rowCount(); ++row)
        item->child(row)->sortChildren(0, Qt::AscendingOrder);
}
