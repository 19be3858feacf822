#ifndef PAVOLEN_DEVICES_DEVICEMANAGEWIDGET_H
#define PAVOLEN_DEVICES_DEVICEMANAGEWIDGET_H

#include "lansearchentry.h"

#include <netadapters.h>

#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QHeaderView;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;
class QNvrWebMessageBox;
class DeviceRegistry;
class BatchOperationDlg;
struct DeviceDbRow;
struct DeviceResponseMsg;
struct DRV_DEV_INFO;

// The device page: above, the devices a LAN search finds round by round over
// the computer's addresses (without those already added); below, the
// client's own devices.
class DeviceManageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceManageWidget(QWidget *parent = nullptr);
    ~DeviceManageWidget() override;

    // ---- Added devices
    void adjustLayout();
    void reloadDeviceTable();
    int addDeviceRow(DRV_DEV_INFO *record);
    void removeDevices(const DRV_DEV_INFO *records, int count);
    void deleteDevice(const DRV_DEV_INFO *record);
    void fillDeviceDbRow(const DRV_DEV_INFO *source, DRV_DEV_INFO *out, DeviceDbRow *row);
    int updateDeviceVersion(const DRV_DEV_INFO *record);
    // -1 for a null text or an id that does not fit the 31-byte field.
    int setDeviceId(const char *newId, const char *address);
    // The name column of the device's row (found by its address), after a
    // rename; channel records have no row.
    void updateDeviceAddress(const DRV_DEV_INFO *record);
    bool isAddressInDeviceTable(const QString &address) const;
    // The address of a device of the client's list (table or registry).
    bool isAddressListed(const QString &address) const;
    int findAddedRow(const QString &address, const QString &id, QList<int> &rows) const;
    void updateDeviceStatus(const DRV_DEV_INFO *record);
    int onConfigResponse(const DeviceResponseMsg *response);
    // Device status notices for the batch maintenance dialog's running work.
    void notifyBatchDeviceStatus(qint64 loginHandle, int code);
    // Whether the client runs in factory mode (decides the compressed
    // configuration upload of the batch dialog).
    void setFactoryModeQuery(std::function<bool()> query) { m_factoryModeQuery = std::move(query); }
    BatchOperationDlg *batchDialog();

    // ---- LAN search
    int searchRound(int start);
    void refreshSearchResults();
    void addSearchRow(const QX_LanSearchResult &result, int index);
    int updateSearchRow(const QX_LanSearchResult &result, int index);
    void clearSearchTable();
    void addSearchEntry(const LanSearchEntry &entry);
    void updateSearchEntries(const DRV_DEV_INFO *records, int count);
    void applySearchEntries(QList<LanSearchEntry> entries);
    int restoreSearchRow(const DRV_DEV_INFO *record);
    void removeSearchRows(const DRV_DEV_INFO *records, int count);
    bool isAddressInSearchTable(const QString &address) const;
    // 0 the device took the new address; -1 no usable local address (nothing
    // sent); else the SDK's result.
    int moveDeviceToLocalSubnet(LanSearchEntry &entry, int index, NetAdapterInfo local, int row);
    // Whether a found device may take `target`: a host address of its subnet
    // that is neither the computer's nor the gateway's, and that no listed
    // or found device has.
    bool isAddressFreeFor(const NetAdapterInfo &target) const;
    // Runs on the global thread pool; touches only the shared pool.
    struct FreeAddressPool
    {
        QMutex mutex;
        QVector<NetAdapterInfo> addresses;
        bool refilling = false; // the search is on: a finished job may fill the pool
        bool jobRunning = false; // a collector runs: the next one waits for its end
    };
    static void freeAddressJob(const std::shared_ptr<FreeAddressPool> &pool, int rows,
                               const std::vector<NetAdapterInfo> &local);
    void addSearchedDevices(const QList<int> &rows);
    // The stored device with the search result's id, when the list shows
    // it (at another address: the caller moves it to the found one). Gives
    // the name (kept unless it was only the old address) and the group.
    DRV_DEV_INFO *takeExistingDevice(const QX_LanSearchResult &result, QString *name, QString *group);
    // Moves a listed device to `address` under `name`: its stored row (id,
    // log-in, group and layout stay), its table row, and the main window's
    // record as an edit of its address. 0, or the database's code with
    // `error` saying why (nothing changed).
    int moveDevice(const DRV_DEV_INFO *stored, const QString &address, const QString &name, QString *error);
    // The table row of `record` shows `address` and `name`.
    void showNewAddress(const DRV_DEV_INFO *record, const QString &address, const QString &name);
    // Full-netcom mode (1 open, 0 close) and DHCP off of the ticked rows.
    void setFullNetcom(int state);
    void setDhcp(int state);
    void applyNetSwitch(int32_t QX_NetParams::*field, int state, int column, const char *what,
                        const std::function<bool(const LanSearchEntry &)> &offers);

    bool isSearching() const { return m_searching; }
    const QList<LanSearchEntry> &searchList() const { return m_searchList; }
    QVector<NetAdapterInfo> freeAddressPool();
    QStandardItemModel *addedModel() const { return m_addedModel; }
    QStandardItemModel *searchModel() const { return m_searchModel; }

public slots:
    void onSearchDevBtnClicked();
    void onAddDevBtnClicked();
    void onOneClickAddBtnClicked();
    void slotGetFreeIPTimeout();
    void OnDevSearchTimer();
    int onBatchUpgradeBtnClicked();

private slots:
    void onAddDevToClientBtnClicked();
    void onModifyIPBtnClicked();
    void onModifyAllIPBtnClicked();
    void slotCloseDHCPBtnClicked();
    void onOpenAllNetBtnClicked();
    void onCloseAllNetBtnClicked();
    void onRestoreBtnClicked();
    void onDelDevBtnClicked();
    void onEditDevBtnClicked();
    void slotModifyIPCompleted(int finishCnt, int totalCnt);
    void onSearchDevTableViewSort(int column);
    void onAddDevTableViewSort(int column);
    void SearchAllChkBoxStateChanged();
    void SearchViewTableItemClicked(const QModelIndex &index);
    void SearchDevTableViewDoubleClicked(const QModelIndex &index);
    void AddAllChkBoxStateChanged();
    void AddViewTableItemClicked(const QModelIndex &index);

private:
    BatchOperationDlg *m_batchDlg = nullptr; // made on first use, then kept
    std::function<bool()> m_factoryModeQuery;
    void setupForm();
    void initTables();
    void connectSignals();
    void setAddedName(int row, const QString &name);
    void sortSearchTable(Qt::SortOrder order);
    int searchRowOfId(const QString &id) const;
    int searchListIndexOfId(const QByteArray &id) const;
    void freeRowEntries(const QModelIndex &parent, int first, int last);
    void sendToMainWindow(int type, DRV_DEV_INFO *records, int count);
    int restoreWithLayout(DRV_DEV_INFO *stored, bool dual);
    QList<int> tickedSearchRows() const;
    bool askOperator(const QString &question);
    void pauseSearch();
    void resumeSearch();
    void showHint(const QString &text);
    static DeviceRegistry *registry();

    QNvrWebMessageBox *m_hintBox = nullptr;
    QStandardItemModel *m_addedModel = nullptr;
    QStandardItemModel *m_searchModel = nullptr;
    QHeaderView *m_searchHeader = nullptr;
    QHeaderView *m_addedHeader = nullptr;
    QList<LanSearchEntry> m_searchList;
    QTimer *m_searchTimer = nullptr;
    int m_searchIpSort = 0;
    int m_searchOtherSort = 0;
    int m_addedNameSort = 0;
    int m_addedOtherSort = 0;
    bool m_searching = false;
    int m_nextAddress = 0;
    std::vector<NetAdapterInfo> m_localNets;
    QTimer *m_freeIpTimer = nullptr;
    std::shared_ptr<FreeAddressPool> m_freePool;

public:
    // Form widgets (object names as the form gives them).
    QLabel *m_lblSearchTitle = nullptr;
    QLabel *m_lbSearchDevNum = nullptr;
    QPushButton *m_SearchDevBtn = nullptr;
    QPushButton *m_AddDevToClientBtn = nullptr;
    QPushButton *m_OneClickAddBtn = nullptr;
    QPushButton *m_ModifyIPBtn = nullptr;
    QPushButton *m_CloseDHCPBtn = nullptr;
    QPushButton *m_OpenAllNetBtn = nullptr;
    QPushButton *m_CloseAllNetBtn = nullptr;
    QPushButton *m_RestoreBtn = nullptr;
    QPushButton *m_ModifyAllIPBtn = nullptr;
    QTableView *m_SearchDevTableView = nullptr;
    QCheckBox *m_SearchAllChkBox = nullptr;
    QLabel *m_lblAddTitle = nullptr;
    QPushButton *m_AddDevBtn = nullptr;
    QPushButton *m_DelDevBtn = nullptr;
    QPushButton *m_EditDevBtn = nullptr;
    QPushButton *m_BatchUpgradeBtn = nullptr;
    QPushButton *m_UpLoadConfigBtn = nullptr;
    QTableView *m_AddDevTableView = nullptr;
    QCheckBox *m_AddAllChkBox = nullptr;
};

#endif
