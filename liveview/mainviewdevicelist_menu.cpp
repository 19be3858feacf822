// The context menus of the device tree and the device commands behind them:
// renaming a device or an NVR channel, deleting a device, rebooting it,
// restoring its factory settings or hardware defaults, resetting its aging
// time, its remote configuration and opening all of its channels.

#include "mainviewdevicelist.h"

#include "deviceregistry.h"
#include "devicetreenode.h"
#include "devinfo.h"
#include "liveclock.h"
#include "logger.h"
#include "mainview.h"
#include "mainviewvideowidget.h"
#include "pavolenevent.h"
#include "remoteconfighelper.h"
#include "remoteconfigwait.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <dravik.h>
#include <tessaro.h>

#include <QCoreApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxEditChars = 16;       // what the rename editors accept
constexpr int kMaxRowNameBytes = 63;    // what a device row stores of a name
constexpr int kNetworkConfig = 300;     // get: the network settings
constexpr int kIpcUptime = 207;         // get: an IPC's uptime after a reset
constexpr int kAgingReset = 1205;       // config: reset the aging time
constexpr int kHardwareReset = 1206;    // hardware config: maintenance restore
constexpr int kSysPrepare = 1002;       // system control: hardware recovery steps
constexpr int kSysRecover = 1100;
constexpr int kSysRestart = 1007;
constexpr int kPauseMs = 100;           // between a command and its follow-up (on the live clock)

// A function-local static, created at first use, so the hook can be set before any window exists.
// It is returned by reference because setMessageHook() assigns through it.
MainviewDeviceList::MessageHook &messageHook()
{
    static MainviewDeviceList::MessageHook hook;
    return hook;
}

// Null until the SDK core exists, so each command that needs the registry checks this before it
// changes anything.
DeviceRegistry *menuRegistry()
{
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

bool platformLogin()
{
    return g_sdkCore && g_sdkCore->loginType() == 1;
}

// Factory mode: any of the low four bits of the stored mode flags.
bool menusInFactoryMode()
{
    int32_t flags = 0;
    // If the setting cannot be read the answer is no. Flags of 0x12 leave 2 after the mask and
    // count as factory mode; 0x10 leaves 0 and does not.
    return getSysConfig(CfgModeFlags, &flags) == 0 && (flags & 0xF) != 0;
}

// Delivered before returning: the copy it carries is freed afterwards.
void deliverToMainWindow(int type, void *data, int64_t value)
{
    // Without a receiver the event is dropped silently. sendEvent() runs the handler inside this
    // call, which is why the event may live on the stack.
    if (QObject *target = SdkCore::eventReceiver()) {
        PavolenEvent event(type, data, value);
        QCoreApplication::sendEvent(target, &event);
    }
}

// The lens a command addresses: a dual-lens camera's channel record names
// its lens, everything else the whole device.
int channelIndex(const DRV_DEV_INFO *record)
{
    // Channel 2 of a dual-lens camera gives lens 1. A channel of 0, or a device of another type,
    // gives -1.
    return isDualChannelCamera(record) && record->channel > 0 ? record->channel - 1 : -1;
}

// UTF-8 cut to `bytes`, never inside a character.
QByteArray cutUtf8(const QString &text, int bytes)
{
    QString cut = text;
    // Drops one character at a time until the encoded size fits. A surrogate pair counts as one
    // character and goes as two units. With a limit of 3, "aéé" takes 5 bytes and becomes "aé",
    // exactly 3. The empty string has size 0, so the loop ends.
    while (cut.toUtf8().size() > bytes)
        cut.chop(cut.size() > 1 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
    return cut.toUtf8();
}

// The working copy a rename sends to the main window.
void makeWorkingCopy(const DRV_DEV_INFO *from, DRV_DEV_INFO *to)
{
    // Initialised first, because just the fields listed below are copied; the rest keep their
    // initial values and must not be read as the device's real state. Callers overwrite the name
    // afterwards.
    DeviceRegistry::initDeviceInfo(to);
    copyField(to->devId, from->devId);
    copyField(to->serialId, from->serialId);
    copyField(to->name, from->name);
    copyField(to->groupName, from->groupName);
    copyField(to->userName, from->userName);
    copyField(to->password, from->password);
    to->kind = from->kind;
    to->channel = from->channel;
    to->channelCount = from->channelCount;
    to->loginHandle = from->loginHandle;
    to->videoPort = from->videoPort;
    to->feature = from->feature;
}

// The pane layout that shows c channels.
int layoutFor(int c)
{
    // Ordered from small to large, because the first step that is big enough wins: 5 channels get
    // 6 panes, 10 get 16. Above 49 the result is 64, and a count of 0 gives a single pane.
    static const int kSteps[][2] = {{1, 1}, {2, 2}, {4, 4}, {6, 6}, {9, 9}, {16, 16}, {25, 25}, {36, 36}, {49, 49}};
    for (const auto &step : kSteps) {
        if (c <= step[0])
            return step[1];
    }
    return 64;
}

// Whether the registry still holds the record: a deleted device is
// forgotten there (its record stays allocated).
bool stillRegistered(const DRV_DEV_INFO *record)
{
    DeviceRegistry *reg = menuRegistry();
    if (!reg)
        return false;
    DeviceRegistry::DeviceMap devices;
    reg->getDevices(devices);
    // Looks for the address itself and does not read through the pointer. Without a registry the
    // answer is no, which makes afterPause() drop its follow-up.
    return std::find(devices.cbegin(), devices.cend(), record) != devices.cend();
}

// The request that resets a device's aging time.
QByteArray agingResetText()
{
    return QByteArrayLiteral("<REQUEST_PARAM\r\nMaxUptimeConfig=\"2\"\r\n/>");
}

} // namespace

// While a hook is set, ask() and tell() call it instead of opening a message box. Setting an empty
// hook brings the boxes back.
void MainviewDeviceList::setMessageHook(const MessageHook &hook)
{
    messageHook() = hook;
}

// True only for the "yes" button; closing the box in another way counts as no. The hook's third
// argument is true here because an answer is wanted, and false in tell().
bool MainviewDeviceList::ask(const QString &text)
{
    const QString title = tr("Tips");
    if (messageHook())
        return messageHook()(title, text, true);
    QMessageBox box(QMessageBox::Warning, title, text);
    QPushButton *yes = box.addButton(tr("yes"), QMessageBox::YesRole);
    box.addButton(tr("no"), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
}

// The warning flag chooses the icon only and is not passed to the hook, whose answer is ignored.
void MainviewDeviceList::tell(const QString &title, const QString &text, bool warning)
{
    if (messageHook()) {
        messageHook()(title, text, false);
        return;
    }
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, title, text);
    box.exec();
}

// ---- The menus ----

void MainviewDeviceList::buildMenus()
{
    // The login type is read once and decides which entries exist, so it must be known before the
    // menus are built; a later change does not alter them.
    const bool platform = platformLogin();
    m_menuRoot = new QMenu(this);
    m_menuGroup = new QMenu(this);
    m_menuParent = new QMenu(this);
    m_menuDevice = new QMenu(this);
    m_menuChannel = new QMenu(this);
    m_menuCameraChannel = new QMenu(this);
    // The action belongs to this widget and not to a menu, so the same action can be put into
    // several menus and stays connected to its slot once.
    auto make = [this](const QString &text, void (MainviewDeviceList::*slot)()) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    auto add = [&](QMenu *menu, const QString &text, void (MainviewDeviceList::*slot)()) {
        QAction *action = make(text, slot);
        menu->addAction(action);
        return action;
    };

    m_actOpenAllPreview = add(m_menuGroup, tr("Open all video preview"), &MainviewDeviceList::onMenuAllPlay);
    m_actCloseAllPreview = add(m_menuGroup, tr("Close all video preview"), &MainviewDeviceList::onMenuAllPlay);
    if (!platform) {
        add(m_menuRoot, tr("Add group"), &MainviewDeviceList::onMenuAddGroup);
        m_actOpenAllRecord = add(m_menuGroup, tr("Open all video record"), &MainviewDeviceList::onMenuAllRecord);
        m_actCloseAllRecord = add(m_menuGroup, tr("Close all video record"), &MainviewDeviceList::onMenuAllRecord);
        add(m_menuGroup, tr("Rename the group"), &MainviewDeviceList::onMenuRenameGroup);
        add(m_menuGroup, tr("Delete the group"), &MainviewDeviceList::onMenuDelGroup);
    }
    add(m_menuGroup, tr("Ascending sort"), &MainviewDeviceList::onMenuAscOrder);
    add(m_menuGroup, tr("Descending sort"), &MainviewDeviceList::onMenuDesOrder);

    QAction *rename = make(tr("Rename device"), &MainviewDeviceList::onMenuDevRename);
    QAction *channelRename = make(tr("Rename NVR channel"), &MainviewDeviceList::onMenuNvrChannelRename);
    m_menuChannel->addAction(channelRename);
    m_menuCameraChannel->addAction(channelRename);
    m_menuParent->addAction(rename);
    m_menuDevice->addAction(rename);
    // A platform login ends here, without delete, remote configuration, reboot or restore entries.
    // m_actDevRemote and m_actHardwareRestore are not created on this path, which is why other
    // methods test them for null.
    if (platform) {
        add(m_menuParent, tr("Open all video preview"), &MainviewDeviceList::onMenuDevAllPlay);
        return;
    }
    QAction *del = make(tr("Delete device"), &MainviewDeviceList::onMenuDevDel);
    // One action shared by three menus: hiding it for one device hides it in all of them until it
    // is shown again.
    m_actDevRemote = make(tr("Remote configuration"), &MainviewDeviceList::onMenuDevRemote);
    QAction *reboot = make(tr("Reboot device"), &MainviewDeviceList::onMenuDevReboot);
    QAction *restore = make(tr("Restore factory"), &MainviewDeviceList::onMenuDevRestore);
    QAction *aging = make(tr("Reset the aging time"), &MainviewDeviceList::onMenuDevResetAgingTime);
    m_menuParent->addActions({del, m_actDevRemote, reboot, restore});
    add(m_menuParent, tr("Video Manage"), &MainviewDeviceList::onMenuDevVideoManage);
    m_menuParent->addAction(aging);
    m_menuDevice->addActions({del, m_actDevRemote, reboot, restore});
    // Factory mode is looked up while building, so switching it later does not add or remove this
    // entry.
    if (menusInFactoryMode()) {
        m_actHardwareRestore = add(m_menuDevice, tr("HWDefRecovery"), &MainviewDeviceList::onMenuDevHardWareRestore);
    }
    m_menuDevice->addAction(aging);
    m_menuCameraChannel->addAction(m_actDevRemote);
}

QMenu *MainviewDeviceList::menuFor(const QModelIndex &index)
{
    QStandardItem *item = m_model->itemFromIndex(index);
    DeviceTreeNode *node = nodeOf(item);
    if (!node)
        return nullptr;
    // Undoes the hiding that an earlier call may have done for a dual-lens camera, since the
    // action is shared.
    if (m_actDevRemote)
        m_actDevRemote->setVisible(true);
    if (node->kind == DeviceTreeNode::Root)
        return m_menuRoot;
    if (node->kind == DeviceTreeNode::Group) {
        // A group that has lost its last device has nothing left to play or record, so flags set
        // earlier must not survive into the next menu.
        if (!item->hasChildren()) {
            node->playAll = false;
            node->recordAll = false;
        }
        return m_menuGroup;
    }
    const DRV_DEV_INFO *r = node->device;
    if (node->kind != DeviceTreeNode::Device || !r)
        return nullptr;
    const bool dual = isDualChannelCamera(r);
    // Checked before the other kinds: a recorder row gets the parent menu, its channel rows
    // (channel not 0) the channel menu.
    if (isNvrDevice(r))
        return r->channel != 0 ? m_menuChannel : m_menuParent;
    if (r->kind == DeviceKindPlatformCamera) {
        if (!dual)
            return m_menuDevice;
        return r->channel != 0 ? m_menuChannel : m_menuParent;
    }
    // Everything below needs a local login. It uses m_actDevRemote without a test, which relies on
    // the login type being the same as when buildMenus() ran.
    if (platformLogin())
        return nullptr;
    // The text is set each time the menu is chosen, because one action serves devices with and
    // without the maintenance restore.
    if (m_actHardwareRestore)
        m_actHardwareRestore->setText(r->supportMaintainRestore ? tr("Factory hardware restored") : tr("HWDefRecovery"));
    if (dual && r->channel != 0)
        return m_menuCameraChannel;
    // The whole dual-lens camera does not offer remote configuration; its channel rows do, through
    // m_menuCameraChannel, so that the request can name a lens.
    if (dual)
        m_actDevRemote->setVisible(false);
    return m_menuDevice;
}

void MainviewDeviceList::on_m_treeDevlist_customContextMenuRequested(const QPoint &pos)
{
    const QModelIndex index = m_treeDevlist->indexAt(pos);
    QMenu *menu = menuFor(index);
    if (!menu || menu->isEmpty())
        return;
    // The menu commands find their device through currentRecord(), so the clicked row must be
    // current before the menu runs. exec() returns after the menu has closed.
    m_treeDevlist->setCurrentIndex(index);
    menu->exec(QCursor::pos());
    if (m_actDevRemote)
        m_actDevRemote->setVisible(true);
}

DRV_DEV_INFO *MainviewDeviceList::currentRecord() const
{
    // Gives a record for device and channel rows alike; for the root, a group or no current row
    // the result is null, and the commands then do nothing.
    const DeviceTreeNode *node = nodeOf(m_model->itemFromIndex(m_treeDevlist->currentIndex()));
    return node && node->kind == DeviceTreeNode::Device ? node->device : nullptr;
}

// ---- Renaming ----

void MainviewDeviceList::openNameEditor(void (MainviewDeviceList::*finished)())
{
    QStandardItem *item = m_model->itemFromIndex(m_treeDevlist->currentIndex());
    if (!currentRecord() || !item)
        return;
    // Kept as a persistent index, which follows its row if others are inserted or removed while
    // the name is being edited.
    m_editDeviceIndex = item->index();
    item->setEditable(true);
    m_treeDevlist->openPersistentEditor(item->index());
    if (auto *edit = qobject_cast<QLineEdit *>(m_treeDevlist->indexWidget(item->index()))) {
        edit->setMaxLength(kMaxEditChars);
        edit->setFocus();
        // The caller passes its own finishing slot, which lets device and channel renames share
        // this method. closeNameEditor() must be given the same slot to undo the connection.
        connect(edit, &QLineEdit::editingFinished, this, finished);
    }
}

QStandardItem *MainviewDeviceList::closeNameEditor(void (MainviewDeviceList::*finished)())
{
    QStandardItem *item = m_model->itemFromIndex(m_editDeviceIndex);
    // Returns null while the tree lacks the focus; the editor then stays open and connected, so a
    // later signal can still finish the edit. Callers treat null as nothing to do.
    if (!m_treeDevlist->hasFocus() || !item)
        return nullptr;
    // Disconnected before the editor closes: closing can take the focus from the field, which
    // emits editingFinished again and would run the rename a second time.
    if (auto *edit = qobject_cast<QLineEdit *>(m_treeDevlist->indexWidget(item->index())))
        disconnect(edit, &QLineEdit::editingFinished, this, finished);
    m_treeDevlist->closePersistentEditor(item->index());
    item->setEditable(false);
    // With the index cleared, a further call finds no item and ends early.
    m_editDeviceIndex = QPersistentModelIndex();
    return item;
}

void MainviewDeviceList::onMenuDevRename()
{
    openNameEditor(&MainviewDeviceList::DevFinishEdit);
}

void MainviewDeviceList::DevFinishEdit()
{
    QStandardItem *item = closeNameEditor(&MainviewDeviceList::DevFinishEdit);
    const DeviceTreeNode *node = nodeOf(item);
    DRV_DEV_INFO *r = node ? node->device : nullptr;
    DeviceRegistry *reg = menuRegistry();
    if (!r || !reg)
        return;
    const QString oldName = QString::fromUtf8(fieldText(r->name));
    if (item->text().isEmpty()) {
        item->setText(oldName);
        item->setToolTip(oldName);
    }
    // The editor's limit of 16 UTF-16 units makes at most 48 bytes of UTF-8, below the 63 a row
    // stores. The cut matters for longer text that did not come through that limit.
    const QByteArray name = cutUtf8(item->text(), kMaxRowNameBytes);
    // Starts as a failure, so a record that cannot be turned into a database row takes the same
    // path as a refused change.
    int32_t result = -1;
    if (isPlatformDevice(r)) {
        result = QX_ModifyDeviceName(r->devId, name.constData(), 1);
    } else {
        // Both rows come from the record, so the rest of what the row holds
        // (its id, port, recently played layout) stays as stored.
        DeviceDbRow current{};
        if (DeviceRegistry::toDeviceDbRow(r, &current) == 0) {
            DeviceDbRow changed = current;
            // Only the name differs between the two rows, so the old row says what to look for and
            // the new one what to store.
            setFieldText(changed.name, name);
            result = cms_db_modifyDevice(reg->user().constData(), &current, &changed, 0);
        }
    }
    if (result != 0) {
        writeLog(0, "rename of device %s failed, code=%d", r->devId, result);
        item->setText(oldName); // the tree never shows a name that was not taken
        item->setToolTip(oldName);
        return;
    }
    // The record itself is not changed here; the new name reaches the main window in this copy. It
    // lives on the stack, which works because the event is handled before deliverToMainWindow()
    // returns.
    DRV_DEV_INFO copy;
    makeWorkingCopy(r, &copy);
    setFieldText(copy.name, name);
    deliverToMainWindow(PE_DevicesEdited, &copy, 1);
}

void MainviewDeviceList::onMenuNvrChannelRename()
{
    openNameEditor(&MainviewDeviceList::NvrChannelFinishEdit);
}

void MainviewDeviceList::NvrChannelFinishEdit()
{
    QStandardItem *item = closeNameEditor(&MainviewDeviceList::NvrChannelFinishEdit);
    const DeviceTreeNode *node = nodeOf(item);
    DRV_DEV_INFO *r = node ? node->device : nullptr;
    DeviceRegistry *reg = menuRegistry();
    if (!r || !reg)
        return;
    // Channel names are read and stored in the local 8-bit encoding, while device names are UTF-8.
    // Mixing the two would garble names outside ASCII.
    const QString oldName = QString::fromLocal8Bit(fieldText(r->name));
    if (item->text().isEmpty()) {
        item->setText(oldName);
        item->setToolTip(oldName);
        return;
    }
    // An unchanged name needs neither a database write nor an event.
    if (item->text() == oldName)
        return;
    NvrChannelNameRecord row{};
    const QByteArray owner = reg->channelNameOwner();
    // qstrncpy() cuts to the size of the field and always ends it with a zero byte.
    qstrncpy(row.owner, owner.constData(), sizeof row.owner);
    qstrncpy(row.serialId, r->serialId, sizeof row.serialId);
    row.channel = r->channel;
    const QByteArray name = item->text().toLocal8Bit();
    qstrncpy(row.name, name.constData(), sizeof row.name);
    const int32_t result = cms_db_saveNVRChannelName(&row);
    if (result != 0) {
        writeLog(0, "cms_db_saveNVRChannelName %s channel %d failed, code=%d", r->serialId, r->channel, result);
        item->setText(oldName);
        item->setToolTip(oldName);
        return;
    }
    DRV_DEV_INFO copy;
    makeWorkingCopy(r, &copy);
    // Takes the name from the row rather than from the editor, so a name cut to the field's size
    // is shown just as it was stored.
    setFieldText(copy.name, QByteArray(row.name));
    deliverToMainWindow(PE_DevicesEdited, &copy, 1);
}

// ---- Deleting ----

void MainviewDeviceList::onMenuDevDel()
{
    DRV_DEV_INFO *r = currentRecord();
    DeviceRegistry *reg = menuRegistry();
    if (!r || !reg)
        return;
    // One mis-click must not take a device and its settings out of the list.
    if (!ask(tr("Delete the device %1 from the list?").arg(QString::fromUtf8(fieldText(r->name)))))
        return;
    // Built from the record alone. Each text is cut to one byte less than its field, leaving room
    // for the final zero; the name goes through cutUtf8() so that no character is split.
    DeviceDbRow row{};
    row.id = r->dbId;
    setFieldText(row.name, cutUtf8(QString::fromUtf8(fieldText(r->name)), int(sizeof row.name) - 1));
    row.kind = r->kind;
    setFieldText(row.devId, fieldText(r->devId).left(int(sizeof row.devId) - 1));
    setFieldText(row.serialId, fieldText(r->serialId).left(int(sizeof row.serialId) - 1));
    setFieldText(row.userName, fieldText(r->userName).left(int(sizeof row.userName) - 1));
    setFieldText(row.password, fieldText(r->password).left(int(sizeof row.password) - 1));
    setFieldText(row.groupName, fieldText(r->groupName).left(int(sizeof row.groupName) - 1));
    const int32_t result = cms_db_delDevices(reg->user().constData(), &row, 1);
    // On failure the tree and the record stay as they are. The event goes out only after the
    // database has dropped the device, and r must not be used once it has been delivered.
    if (result != 0) {
        writeLog(0, "cms_db_delDevices %s failed, code=%d", r->devId, result);
        return;
    }
    // The main window updates the device page, the groups and the panes,
    // removes the item and frees the record.
    deliverToMainWindow(PE_DevicesDeleted, r, 1);
}

// ---- Maintenance ----

void MainviewDeviceList::onMenuDevReboot()
{
    // Sent at once and without a question, unlike the restore commands; the result is not looked
    // at.
    if (DRV_DEV_INFO *r = currentRecord())
        QX_Loc_RebootDevice(r->loginHandle);
}

void MainviewDeviceList::onMenuDevRestore()
{
    DRV_DEV_INFO *r = currentRecord();
    // A factory restore wipes the device's whole configuration: ask first.
    if (!r || !ask(tr("Restore the factory settings of %1? All its settings will be lost.")
                       .arg(QString::fromUtf8(fieldText(r->name)))))
        return;
    QX_Loc_RestoreDefault(r->loginHandle);
    // The reboot follows 100 ms after the restore command, and only if the device is still
    // registered under the same login.
    afterPause(r, [](int64_t handle) { QX_Loc_RebootDevice(handle); });
}

void MainviewDeviceList::onMenuDevHardWareRestore()
{
    DRV_DEV_INFO *r = currentRecord();
    if (!r || !ask(tr("Is the default recovery of hardware parameters?")))
        return;
    const bool face = r->funcCodes.contains(QStringLiteral("4"));
    const bool plate = r->funcCodes.contains(QStringLiteral("5"));
    // Devices with the maintenance restore need just this one command. A face or plate code rules
    // it out even when the device supports it: those devices take the three steps below, after a
    // second question.
    if (r->supportMaintainRestore && !face && !plate) {
        QX_Loc_HardwareConfig(r->loginHandle, kHardwareReset, 0, "");
        showHint(tr("Reseting..."));
        return;
    }
    if (face || plate) {
        // The recovery clears the face or plate lists too: the operator
        // confirms once more before anything goes out.
        const QString warning = face && plate ? tr("dev contain humanface and licesplate funcode, please confirm")
            : face                            ? tr("dev contain humanface funcode, please confirm")
                                              : tr("dev contain licesplate funcode, please confirm");
        if (!ask(warning))
            return;
    }
    RemoteConfigHelper &helper = RemoteConfigHelper::instance();
    // The order matters: prepare, recover, restart. Only the recover step decides the outcome; if
    // it fails no restart is sent. The results of the other two are not checked.
    helper.getNetDVRSystemControl(r->loginHandle, kSysPrepare, 0, "", -1);
    if (helper.getNetDVRSystemControl(r->loginHandle, kSysRecover, 0, "", -1) < 0) {
        tell(tr("Error"), tr("Configuration failure"));
        return;
    }
    helper.getNetDVRSystemControl(r->loginHandle, kSysRestart, 0, "", -1);
    tell(tr("Successe"), tr("Configuration successe"));
}

void MainviewDeviceList::onMenuDevResetAgingTime()
{
    DRV_DEV_INFO *r = currentRecord();
    if (!r || !ask(tr("Are you sure to reset the aging time?")))
        return;
    // Only recorders are tested for this ability; other kinds get the request and answer for
    // themselves through its result.
    if (r->kind == DeviceKindNvr && !r->agingDataReset) {
        tell(tr("Tips"), tr("The current device firmware does not support this function"), true);
        return;
    }
    // Held in a local variable so that the buffer behind constData() lives until the request has
    // returned.
    const QByteArray text = agingResetText();
    if (QX_Loc_DVRConfigEx(r->loginHandle, kAgingReset, 0, text.constData(), channelIndex(r)) < 0) {
        tell(tr("Error"), tr("Configuration failure"));
        return;
    }
    // Reads the uptime back after a pause, for an IPC only. The -1 asks for the whole device even
    // when the reset went to one lens.
    if (r->kind == DeviceKindIpc)
        afterPause(r, [](int64_t handle) { QX_Loc_GetDVRConfig(handle, kIpcUptime, 0, nullptr, 0, nullptr, -1); });
}

void MainviewDeviceList::afterPause(DRV_DEV_INFO *record, const std::function<void(int64_t)> &followUp)
{
    // The GUI goes on meanwhile; the follow-up goes only to the session
    // that took the first command, and not to a device deleted since.
    auto *pause = new LiveTimer(kPauseMs, this);
    // The handle is captured by value, as it is when the first command goes out. A new login in
    // the meantime gives the record another handle, and the comparison below then fails.
    const int64_t handle = record->loginHandle;
    connect(pause, &LiveTimer::timeout, this, [pause, record, handle, followUp] {
        // Deleted later and not at once, because this code runs inside the timer's own signal.
        pause->deleteLater();
        if (stillRegistered(record) && record->loginHandle == handle)
            followUp(handle);
        else
            writeLog(2, "follow-up command for device %s dropped: deleted or logged in again meanwhile",
                     fieldText(record->devId).constData());
    });
    pause->start();
}

// ---- Configuration windows ----

void MainviewDeviceList::onMenuDevRemote()
{
    DRV_DEV_INFO *r = currentRecord();
    if (r && r->kind == DeviceKindNvr) {
        // An NVR on the LAN: its own configuration window, channel 1, once
        // it can be asked (offline, the window would show old values).
        if (r->online != 1) {
            showHint(tr("The device is offline"));
            return;
        }
        // The recorder's own record is looked up first, since the current row may be one of its
        // channels.
        if (MainviewVideoWidget *grid = m_mainView ? m_mainView->videoWidget() : nullptr)
            grid->openNvrConfig(MainviewVideoWidget::nvrRecordOf(r), 1, 0);
        return;
    }
    if (!r || r->kind != DeviceKindIpc)
        return;
    // -1 for a single-lens camera; for a dual-lens one, the lens of the chosen channel row.
    const int lens = channelIndex(r);
    // The main window keeps the lens for the dialog that the answer opens.
    deliverToMainWindow(PE_LensIndex, reinterpret_cast<void *>(intptr_t(lens)), 0);
    // The device's answer opens the dialog: a device that cannot be asked says so.
    if (QX_Loc_GetDVRConfig(r->loginHandle, kNetworkConfig, 0, nullptr, 0, nullptr, lens) < 0) {
        // A negative result means that the request did not go out, so no wait is started and only
        // the hint appears.
        showHint(tr("The device is offline"));
        return;
    }
    // Until it comes the tree shows that it waits, and says so when it ends
    // without an answer.
    if (!m_remoteConfigWait) {
        // Created on the first request and kept for later ones, so the signal below is connected
        // only once. Its hints are shown through this widget.
        m_remoteConfigWait = new RemoteConfigWait(this, [this](const QString &text) { showHint(text); });
        connect(this, &MainviewDeviceList::deviceStateChanged, m_remoteConfigWait, &RemoteConfigWait::deviceChanged);
    }
    // Runs for each request that went out; endRemoteConfigWait() passes the answer on by login
    // handle.
    m_remoteConfigWait->begin(r);
}

void MainviewDeviceList::endRemoteConfigWait(int64_t loginHandle)
{
    // Before the first request there is no wait object, so an answer that arrives then has nothing
    // to end.
    if (m_remoteConfigWait)
        m_remoteConfigWait->answered(loginHandle);
}

void MainviewDeviceList::onMenuDevVideoManage()
{
    // The current record is passed on as it is, null included.
    if (MainviewVideoWidget *grid = m_mainView ? m_mainView->videoWidget() : nullptr)
        grid->openChannelManager(currentRecord());
}

// ---- Opening all channels ----

void MainviewDeviceList::onMenuDevAllPlay()
{
    DRV_DEV_INFO *r = currentRecord();
    MainviewVideoWidget *grid = m_mainView ? m_mainView->videoWidget() : nullptr;
    DeviceRegistry *reg = menuRegistry();
    if (!r || !grid || !reg)
        return;
    // Running previews are stopped before the split changes, so the channels below start in an
    // empty grid.
    grid->stopPreview(QString());
    grid->ClearRecentlyPlayStatus(1, QString());
    const int c = r->channelCount;
    // A recorder with 8 channels gets 9 panes. The split is set only if it differs from the
    // present one.
    const int panes = layoutFor(c);
    if (panes != grid->getPaneCount())
        grid->setSplitCount(panes);
    grid->updatePaneOverlays();
    if (hasChannels(r)) {
        int i = 0;
        // 64 is the largest layout, so no pane number beyond 63 is used. Offline channels are
        // skipped without leaving a gap: if channels 2 and 5 of 8 are offline, the other six go to
        // panes 0 to 5.
        for (int n = 1; n <= c && i < 64; ++n) {
            // Null before each lookup, so a channel found in an earlier round is not carried over
            // into this one.
            DRV_DEV_INFO *channel = nullptr;
            reg->findDevice(channelKey(r, n), &channel);
            if (channel && channel->online == 1) {
                openDeviceInPane(channel, i);
                ++i;
            }
        }
    }
    grid->markPlayStateDirty();
}
