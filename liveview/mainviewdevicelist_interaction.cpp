// What the operator does with the device tree: search, click, double
// click, opening previews, the default group and the PTZ button.

#include "mainviewdevicelist.h"

#include "deviceregistry.h"
#include "devicetreenode.h"
#include "devinfo.h"
#include "livepane.h"
#include "liveviewaccess.h"
#include "logger.h"
#include "mainview.h"
#include "mainviewptzwidget.h"
#include "mainviewvideowidget.h"
#include "playeroptions.h"
#include "ptzcommands.h"
#include "ptzcontroller.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstring>

namespace {

// The node pointer travels through the model as a 64-bit integer under kDeviceTreeNodeRole and is
// turned back into a pointer here. An invalid index or a row without that role yields 0, hence
// nullptr, so callers test the result before using it.
DeviceTreeNode *nodeAt(const QModelIndex &index)
{
    return reinterpret_cast<DeviceTreeNode *>(quintptr(index.data(kDeviceTreeNodeRole).toULongLong()));
}

// Blocks in exec() until the operator closes the box. tr() is called through MainviewDeviceList
// because a free function has no translation context of its own.
void refuse(QWidget *parent, const QString &text)
{
    QNvrWebMessageBox box(parent);
    box.setTitle(MainviewDeviceList::tr("Error"));
    box.setText(text);
    box.exec();
}

} // namespace

// Returns 0 and fills *out only when the selected pane is playing, has a device and passes
// renderChecked(). -1 means there is no video grid, -2 that the pane does not qualify; in both
// cases *out is left untouched, so callers must look at the result first.
int MainviewDeviceList::selectedPaneDevice(DRV_DEV_INFO **out) const
{
    if (!m_mainView || !m_mainView->videoWidget())
        return -1;
    LivePane *pane = nullptr;
    m_mainView->videoWidget()->getSelectedPane(&pane, nullptr);
    if (!pane || !pane->isPlaying() || !pane->device() || !pane->renderChecked())
        return -2;
    *out = pane->device();
    return 0;
}

// ---- Search ----

void MainviewDeviceList::SearchEditFilter()
{
    const QString text = m_ledtSearch->text();
    QList<DeviceGroupRecord> groups;
    if (g_sdkCore && g_sdkCore->registry())
        g_sdkCore->registry()->getGroups(groups);
    if (text.isEmpty() || groups.isEmpty())
        return;
    // Under a platform login each group is looked up as "Default", whatever name the registry
    // holds, so the map key must be that same word.
    const bool platform = liveLoginType() == 1;
    for (const DeviceGroupRecord &group : qAsConst(groups)) {
        const QString name = platform ? QStringLiteral("Default") : QString::fromUtf8(fieldText(group.name));
        const QStandardItem *groupItem = m_groupItemMap.value(name);
        if (!groupItem)
            continue;
        // Within a group the search ends at the first hit in row order. A device's own name is
        // tried before its channels, so a device that matches hides matches among its channels.
        bool found = false;
        for (int row = 0; row < groupItem->rowCount() && !found; ++row) {
            const QStandardItem *device = groupItem->child(row);
            if (nodeName(device, false).contains(text, Qt::CaseSensitive)) {
                selectIndex(device->index());
                found = true;
                break;
            }
            for (int ch = 0; ch < device->rowCount(); ++ch) {
                if (nodeName(device->child(ch), true).contains(text, Qt::CaseSensitive)) {
                    selectIndex(device->child(ch)->index());
                    found = true;
                    break;
                }
            }
        }
    }
}

// Makes the row current, opens its children and scrolls it to the top of the view, so that the
// channels of a device that was found appear below it.
void MainviewDeviceList::selectIndex(const QModelIndex &index)
{
    m_treeDevlist->setCurrentIndex(index);
    m_treeDevlist->expand(index);
    m_treeDevlist->scrollTo(index, QAbstractItemView::PositionAtTop);
}

// ---- Clicks and selection ----

void MainviewDeviceList::on_m_treeDevlist_clicked(const QModelIndex &index)
{
    const DeviceTreeNode *node = nodeAt(index);
    if (node && node->kind == DeviceTreeNode::Device && m_mainView)
        m_mainView->videoWidget()->selectPaneByDevice(node->device);
}

// A null record clears the selection and gives -1, as does a group that has no item in the tree.
// An empty group name counts as "Default". The result 0 says only that the group was there, not
// that a row matched.
int MainviewDeviceList::selectDevice(DRV_DEV_INFO *record)
{
    if (!record) {
        m_treeDevlist->clearSelection();
        return -1;
    }
    QByteArray group = fieldText(record->groupName);
    if (group.isEmpty())
        group = "Default";
    const QStandardItem *groupItem = m_groupItemMap.value(QString::fromUtf8(group));
    if (!groupItem)
        return -1;
    // Under a platform login the channel part is removed from the id first, because the rows
    // compared below are devices; their channels are child rows.
    const QString id = liveLoginType() == 1 ? deviceIdWithoutChannel(record->devId) : deviceKey(record);
    for (int row = 0; row < groupItem->rowCount(); ++row) {
        const QStandardItem *item = groupItem->child(row);
        const DeviceTreeNode *node = nodeOf(item);
        if (!node || !node->device || deviceKey(node->device) != id)
            continue;
        QModelIndex index = item->index();
        if (hasChannels(node->device)) {
            // Channels count from 1 and child rows from 0, so channel 3 is row 2. If there is no
            // such row the index stays invalid, and the tree is left without a current item.
            const QStandardItem *channel = item->child(record->channel - 1);
            index = channel ? channel->index() : QModelIndex();
        }
        m_treeDevlist->setCurrentIndex(index);
        refreshPtzPanel();
        queryPtzLists(record);
        return 0;
    }
    return 0;
}

void MainviewDeviceList::on_m_treeDevlist_doubleClicked(const QModelIndex &index)
{
    const DeviceTreeNode *node = nodeAt(index);
    if (!node || node->kind != DeviceTreeNode::Device || !node->device)
        return;
    DRV_DEV_INFO *record = node->device;
    // A device with channels is opened channel by channel, so its own row (channel 0) does not
    // start a preview on a double click.
    const bool leaf = !hasChannels(record) || record->channel != 0;
    // Platform cameras of sub type 3 or 6 may be opened while online is 0; other devices must be
    // online.
    const bool sleeping4G = record->kind == DeviceKindPlatformCamera && (record->devSubType == 3 || record->devSubType == 6);
    if (leaf && (record->online != 0 || sleeping4G))
        openDevicePreview(this, record);
}

// ---- Opening ----

int MainviewDeviceList::openDevicePreview(QWidget *parent, DRV_DEV_INFO *record)
{
    // One running stream, main or sub, is enough to refuse, so a repeated double click does not
    // open the same record twice. This case returns without a message, unlike a missing
    // permission.
    if (!record || record->streams[0].previewing || record->streams[1].previewing)
        return -1;
    if (!mayPreview(record)) {
        refuse(parent, tr("No video preview permission"));
        return -1;
    }
    if (m_mainView)
        m_mainView->videoWidget()->openDevice(record);
    return 0;
}

// Stops whatever plays in pane n, then opens the record through the usual permission check.
// openDevice() receives the record but not n, and a refused preview is not reported: the result is
// 0 either way.
int MainviewDeviceList::openDeviceInPane(DRV_DEV_INFO *record, int n)
{
    if (!m_mainView)
        return 0;
    LivePane *pane = m_mainView->videoWidget()->pane(n);
    if (pane && pane->isPlaying())
        pane->stopPreview();
    openDevicePreview(this, record);
    return 0;
}

// Calls open once for each online camera or channel, with pane numbers that run on without gaps,
// and returns how many it opened. With 4 panes, a recorder whose channel 2 of 3 is offline fills
// panes 0 and 1, and an online camera after it gets pane 2: the result is 3.
int MainviewDeviceList::playGroup(QStandardItem *group, const std::function<void(DRV_DEV_INFO *, int)> &open)
{
    if (!group || !m_mainView)
        return 0;
    const int paneCount = m_mainView->videoWidget()->getPaneCount();
    int i = 0;
    for (int row = 0; row < group->rowCount() && i < paneCount; ++row) {
        const DeviceTreeNode *node = nodeOf(group->child(row));
        DRV_DEV_INFO *device = node ? node->device : nullptr;
        if (!device)
            continue;
        if (hasChannels(device)) {
            // The channel count comes from the device record, so it is capped at kMaxChannels
            // before it drives the loop.
            for (int n = 1; n <= qMin(device->channelCount, int(DeviceRegistry::kMaxChannels)) && i < paneCount; ++n) {
                DRV_DEV_INFO *channel = findRecord(channelKey(device, n));
                if (channel && channel->online == 1)
                    open(channel, i++);
            }
        } else if (isCameraKind(device) && device->online == 1) {
            open(device, i++);
        }
    }
    return i;
}

void MainviewDeviceList::playDefaultGroup()
{
    QStandardItem *group = m_groupItemMap.value(QStringLiteral("Default"));
    DeviceTreeNode *groupNode = nodeOf(group);
    if (!groupNode || !m_mainView)
        return;
    // playGroup() hands out the pane numbers; openDeviceInPane() clears each pane before its
    // device opens.
    playGroup(group, [this](DRV_DEV_INFO *device, int pane) { openDeviceInPane(device, pane); });
    groupNode->playAll = true;
}

// ---- PTZ ----

void MainviewDeviceList::on_m_btnPTZ_clicked()
{
    // The flag is switched before the checks because queryPtzLists() below does nothing while it
    // is false. Each refusal therefore has to set it back, and needs no relayout() since the
    // layout has not changed yet.
    m_ptzShown = !m_ptzShown;
    if (!m_ptzShown) {
        relayout();
        return;
    }
    LivePane *pane = nullptr;
    if (m_mainView)
        m_mainView->videoWidget()->getSelectedPane(&pane, nullptr);
    if (!pane || !pane->isPlaying() || !pane->device()) {
        m_ptzShown = false;
        return;
    }
    if (!mayControlPtz(pane->device())) {
        refuse(this, tr("No PTZ control permission"));
        m_ptzShown = false;
        return;
    }
    queryPtzLists(pane->device());
    if (m_ptzWidget) {
        m_ptzWidget->showPresetPage();
        m_ptzWidget->switchPage(1);
    }
    relayout();
}

void MainviewDeviceList::queryPtzLists(DRV_DEV_INFO *record)
{
    const PtzController *controller = ptzController();
    // A device selected while the panel is open is asked only with the PTZ
    // right, like every other PTZ command.
    if (!m_ptzShown || !record || !controller || !mayControlPtz(record))
        return;
    // The command text is a temporary that lives until the end of this statement, so its pointer
    // is valid for the call only.
    controller->ptzControlEx(record, PtzCommands::getPresetList().constData());
    // Presets are asked of each device that gets this far. The track, orbit and locate lists
    // follow only if the device reports that ability and is not controlled through iotPtzControl.
    if (!record->ptzOrbitLocusLocate || record->iotPtzControl)
        return;
    for (const QByteArray &text : {PtzCommands::getLocusList(), PtzCommands::getOrbitList(), PtzCommands::getLocateCfg()}) {
        const int result = controller->ptzControlEx(record, text.constData());
        // A failed query is logged and the loop goes on, so one unsupported list does not hold
        // back the others.
        if (result != 0)
            writeLog(0, "ptzControlEx return error code=%d,", result);
    }
}

void MainviewDeviceList::onPtzAbilities(DRV_DEV_INFO *record)
{
    if (!m_ptzShown || !record || !m_mainView)
        return;
    LivePane *pane = nullptr;
    m_mainView->videoWidget()->getSelectedPane(&pane, nullptr);
    DRV_DEV_INFO *shown = pane && pane->isPlaying() ? pane->device() : nullptr;
    // Compared by login handle, not by record address: the abilities may arrive on another record
    // of the session that the selected pane shows. The lists are then asked for the pane's own
    // record.
    if (!shown || shown->loginHandle != record->loginHandle)
        return;
    refreshPtzPanel();
    queryPtzLists(shown);
}

void MainviewDeviceList::refreshPtzPanel()
{
    if (m_ptzWidget)
        m_ptzWidget->showPresetPage();
}
