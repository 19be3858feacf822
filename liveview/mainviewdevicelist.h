#ifndef PAVOLEN_LIVEVIEW_MAINVIEWDEVICELIST_H
#define PAVOLEN_LIVEVIEW_MAINVIEWDEVICELIST_H

// The device tree on the left of the live-view page: the root "Device
// List", one item per device group, the devices of each group and the
// channels of NVRs and dual-lens cameras, each with an icon and colour for
// its state. Below it the "PTZ Control" button shows or hides the PTZ panel.
//
// Every item holds a DeviceTreeNode (role kDeviceTreeNodeRole) that the
// tree allocates and frees with the item. Device and channel items are
// found through m_deviceItemMap by "<devId>" or "<devId>-CH-<n>"; group
// items through m_groupItemMap. The tree never owns a device record.

#include <QIcon>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class MainView;
class QAction;
struct DeviceTreeNode;
class MainviewPTZWidget;
class QLineEdit;
class QMenu;
class QNvrWebMessageBox;
class RemoteConfigWait;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class QTreeView;
struct DRV_DEV_INFO;

class MainviewDeviceList : public QWidget
{
    Q_OBJECT
public:
    explicit MainviewDeviceList(QWidget *parent = nullptr);
    ~MainviewDeviceList() override;

    // ---- Items (results as listed per call: 0 done, negative refused) ----
    int addGroupItem(const QString &name);
    int addDeviceItem(DRV_DEV_INFO *record);
    void addNvrChannelItems(DRV_DEV_INFO *parent);
    int removeDeviceItem(DRV_DEV_INFO *record);
    int updateDeviceItemName(DRV_DEV_INFO *record);
    int updateDeviceItem(DRV_DEV_INFO *record);
    int updateNvrChannelItems(DRV_DEV_INFO *parent);
    QList<DRV_DEV_INFO *> getAllDevices() const;
    // The NVR's answer to the channel-list request refreshes the protocol and
    // name of its channel records: -1 null text or no NVR with that log-in
    // handle; else 0.
    int updateNvrChannelsFromList(int64_t handle, const char *text);
    int getChannelItemCount(DRV_DEV_INFO *record) const;
    void sortDefaultGroup();
    void relayout();
    void setTreeEnabled(bool enabled);
    void showHint(const QString &text);
    int getMainView(MainView **out) const;

    // ---- Interaction ----
    int selectDevice(DRV_DEV_INFO *record);
    int openDevicePreview(QWidget *parent, DRV_DEV_INFO *record);
    int openDeviceInPane(DRV_DEV_INFO *record, int n);
    void playDefaultGroup();
    // Clears the play-all mark of every group and stores it.
    void clearGroupPlayFlags();
    // Stores the marks of every group.
    void saveGroupFlags();
    // Called before the devices are removed: a group all of whose devices go
    // loses both marks (not stored here).
    void onDevicesDeleted(DRV_DEV_INFO *records, int n);
    void queryPtzLists(DRV_DEV_INFO *record);
    // The abilities of a device (or of the camera a lens belongs to) came:
    // an open panel on it shows its tabs and asks its lists again.
    void onPtzAbilities(DRV_DEV_INFO *record);
    void refreshPtzPanel();

    QTreeView *treeView() const { return m_treeDevlist; }
    // Sets the column's width to its contents (runs after item changes).
    void fitColumnToContents();
    QStandardItemModel *model() const { return m_model; }
    QStandardItem *rootItem() const { return m_rootItem; }
    QStandardItem *groupItem(const QString &name) const { return m_groupItemMap.value(name); }
    QStandardItem *deviceItem(const QString &key) const { return m_deviceItemMap.value(key); }
    MainviewPTZWidget *ptzWidget() const { return m_ptzWidget; }
    bool isPtzShown() const { return m_ptzShown; }
    QLineEdit *searchEdit() const { return m_ledtSearch; }
    QPushButton *ptzButton() const { return m_btnPTZ; }
    QNvrWebMessageBox *hintBox() const { return m_hintBox; }
    QMenu *rootMenu() const { return m_menuRoot; }
    QMenu *groupMenu() const { return m_menuGroup; }
    QMenu *parentMenu() const { return m_menuParent; }
    QMenu *deviceMenu() const { return m_menuDevice; }
    QMenu *channelMenu() const { return m_menuChannel; }
    QMenu *cameraChannelMenu() const { return m_menuCameraChannel; }
    // The wait of "Remote configuration" for the camera's answer; null
    // before the first request.
    RemoteConfigWait *remoteConfigWait() const { return m_remoteConfigWait; }
    // The main window has the answer 300 of this log-in: the wait is over.
    void endRemoteConfigWait(int64_t loginHandle);
    // The context menu of an item, made ready to open (captions and hidden
    // entries set); null when the item has none.
    QMenu *menuFor(const QModelIndex &index);
    // Every question or notice box of the device commands goes through this
    // (tests answer it): returns true for "yes"; `question` false is a notice.
    using MessageHook = std::function<bool(const QString &title, const QString &text, bool question)>;
    static void setMessageHook(const MessageHook &hook);
    // The file name of the icon an item shows (tests and the look of it).
    static QString iconName(const QStandardItem *item);

signals:
    // A device's state was refreshed (a preview or manual recording started
    // or stopped, it came online or went offline): the playback pages show
    // the same state in their trees.
    void deviceStateChanged(DRV_DEV_INFO *record);

public slots:
    void SearchEditFilter();
    void on_m_treeDevlist_clicked(const QModelIndex &index);
    void on_m_treeDevlist_doubleClicked(const QModelIndex &index);
    void on_m_btnPTZ_clicked();
    // A record strategy was started (true) or stopped (false): a stop clears
    // the recording mark of every group item (not stored here).
    void onRecordScheduleStateChanged(const QString &schName, bool running);

    // ---- Groups (their menu entries: groupMenu / rootMenu) ----
    void onMenuAddGroup();
    void FinishEdit();
    void onMenuRenameGroup();
    void GroupFinishEdit();
    void onMenuDelGroup();
    void onMenuAllPlay();
    void onMenuAllRecord();
    void onMenuAscOrder();
    void onMenuDesOrder();

    // ---- Device context menu and maintenance ----
    void on_m_treeDevlist_customContextMenuRequested(const QPoint &pos);
    void onMenuDevRename();
    void DevFinishEdit();
    void onMenuNvrChannelRename();
    void NvrChannelFinishEdit();
    void onMenuDevAllPlay();
    void onMenuDevDel();
    void onMenuDevRemote();
    void onMenuDevReboot();
    void onMenuDevRestore();
    void onMenuDevVideoManage();
    void onMenuDevHardWareRestore();
    void onMenuDevResetAgingTime();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Icon column of a record in the tree's icon table.
    enum IconState { Online, Offline, Play, Record, PlayRecord, ErrPw, Dormant, StateCount };
    enum IconVariant { Plain, Gun, Ball, VariantCount };

    // Shared by the tree's files.
    static DRV_DEV_INFO *findRecord(const QString &key);
    static bool hasChannels(const DRV_DEV_INFO *record); // NVR or dual-lens camera
    static DeviceTreeNode *nodeOf(const QStandardItem *item);
    // Runs `followUp` with the record's log-in handle after the pause that a
    // device wants between a command and the next, unless the device was
    // deleted or logged in anew by then.
    void afterPause(DRV_DEV_INFO *record, const std::function<void(int64_t handle)> &followUp);

    void loadIcons();
    QStandardItem *makeItem(const QString &text, int kind, DRV_DEV_INFO *record, const QIcon &icon, const QString &iconFile);
    void setItemIcon(QStandardItem *item, IconState state, IconVariant variant, bool red);
    void setItemIcon(QStandardItem *item, const char *file, bool red = false);
    bool isDormant(const DRV_DEV_INFO *record) const;
    // The state of an online leaf with viewers: play / record / both / online.
    static IconState streamState(const DRV_DEV_INFO *record, bool *red);
    void freeNodes(QStandardItem *item);
    void selectIndex(const QModelIndex &index);
    static QString nodeName(const QStandardItem *item, bool channel);
    // The device of the grid's selected, playing pane: 0; -1 no page; -2 none.
    int selectedPaneDevice(DRV_DEV_INFO **out) const;
    // The context menus, made once with the tree for the log-in type and
    // factory mode of that moment.
    void buildMenus();
    DRV_DEV_INFO *currentRecord() const;
    // Opens the current item's inline editor for a rename.
    void openNameEditor(void (MainviewDeviceList::*finished)());
    // Closes it; the edited item, null when there is none.
    QStandardItem *closeNameEditor(void (MainviewDeviceList::*finished)());
    static bool ask(const QString &text);
    static void tell(const QString &title, const QString &text, bool warning = false);
    // Groups.
    // Hands the group's online cameras and online channels, in row order, to
    // `open` with a running pane number, as many as the grid has panes: the
    // number handed.
    int playGroup(QStandardItem *group, const std::function<void(DRV_DEV_INFO *, int)> &open);
    QStandardItem *currentGroupItem() const;
    // Moves the stored rows of a group's devices to another group: false
    // (every row as it was) when one could not be changed.
    bool moveGroupDeviceRows(QStandardItem *group, const QByteArray &from, const QByteArray &to);
    // Stores a group's row with these marks (and keeps the registry's copy
    // in step): the database's result, -1 for a group the registry lacks.
    int storeGroupRow(const QString &name, bool recordAll, bool playAll);

    QLineEdit *m_ledtSearch = nullptr;
    QPushButton *m_btnSearch = nullptr;
    QTreeView *m_treeDevlist = nullptr;
    QTimer *m_columnFit = nullptr; // fits the column once the changes of a pass are done
    QPushButton *m_btnPTZ = nullptr;
    MainView *m_mainView = nullptr;
    MainviewPTZWidget *m_ptzWidget = nullptr;
    bool m_ptzShown = false;
    QNvrWebMessageBox *m_hintBox = nullptr;
    QString m_editGroupName;
    QPersistentModelIndex m_editGroupIndex; // the group being renamed
    QStandardItemModel *m_model = nullptr;
    QStandardItem *m_rootItem = nullptr;
    QMap<QString, QStandardItem *> m_groupItemMap;
    QMap<QString, QStandardItem *> m_deviceItemMap;
    QMap<QString, QIcon> m_icons; // by file name
    QMenu *m_menuRoot = nullptr;
    QMenu *m_menuGroup = nullptr;
    QAction *m_actOpenAllPreview = nullptr;
    QAction *m_actCloseAllPreview = nullptr;
    QAction *m_actOpenAllRecord = nullptr;
    QAction *m_actCloseAllRecord = nullptr;
    QMenu *m_menuParent = nullptr;
    QMenu *m_menuDevice = nullptr;
    QMenu *m_menuChannel = nullptr;
    QMenu *m_menuCameraChannel = nullptr;
    QAction *m_actDevRemote = nullptr;
    RemoteConfigWait *m_remoteConfigWait = nullptr;
    QAction *m_actHardwareRestore = nullptr; // factory mode only
    QPersistentModelIndex m_editDeviceIndex; // the device or channel being renamed
};

#endif // PAVOLEN_LIVEVIEW_MAINVIEWDEVICELIST_H
