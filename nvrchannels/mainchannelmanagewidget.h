#ifndef PAVOLEN_NVRCHANNELS_MAINCHANNELMANAGEWIDGET_H
#define PAVOLEN_NVRCHANNELS_MAINCHANNELMANAGEWIDGET_H

// The "Video Management" dialog of one NVR. The upper half lists the
// cameras the NVR's own LAN search finds (mainchannelmanagewidget_search.cpp),
// the lower half mirrors the NVR's channel list, polled every 3 seconds
// (mainchannelmanagewidget_channels.cpp). Every change goes to the NVR
// through the channel commands; the dialog stores nothing locally. It is
// made once by the live view's video widget and opened for one NVR at a
// time.

#include "dropshadowwidget.h"
#include "nvrchannelrecords.h"

#include <QList>
#include <QModelIndex>

#include <cstdint>
#include <functional>

class AddChannelDevDlg;
class ChannelEditDevDlg;
class ChannelManagerHost;
class ChannelModifyAllIPDlg;
class ChannelModifyIPDlg;
class EditChannelNameDlg;
class QCheckBox;
class QHeaderView;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
struct DRV_DEV_INFO;

class MainChannelManageWidget : public DropShadowWidget
{
    Q_OBJECT
public:
    // host: the video widget's services (may be null: then the delete
    // buttons and NVR Network Set do nothing).
    explicit MainChannelManageWidget(QWidget *parent = nullptr, ChannelManagerHost *host = nullptr);
    ~MainChannelManageWidget() override;

    // ---- Opening (the live view calls these in order, then exec)
    int setDevice(DRV_DEV_INFO *nvr);
    void startSearch();
    void prepareShow();
    DRV_DEV_INFO *device() const { return m_nvr; }
    // True when the answer's log-in handle is the managed NVR's.
    bool isManagedHandle(int64_t loginHandle) const;

    // ---- The NVR's pauses (mainchannelmanagewidget_pauses.cpp)
    // Asks the NVR for its channel list and, after the pause the NVR wants,
    // binds the dialog to it, starts the search, prepares the dialog and
    // runs `show` (placement and the modal loop); the GUI goes on meanwhile.
    // False (nothing sent) while the dialog is open or another opening
    // waits. The opening is dropped when the NVR is no longer registered
    // under the same log-in at the end of the pause.
    bool openAfterListRequest(DRV_DEV_INFO *nvr, std::function<void()> show);
    bool isOpening() const;
    // For `ms` after a command no further command of the dialog goes out:
    // its command controls are off and a list poll falling due waits for
    // the end of the pause.
    void holdCommands(int ms);
    bool isHoldingCommands() const;

    // ---- Answers forwarded by the live view
    int parseChannelList(int64_t loginHandle, const char *text);   // 3803
    int onOverlayResponse(const char *text);                        // 2550
    int parseSearchResult(const char *text);                        // 3801
    int onModifyIpResponse(int64_t loginHandle, const char *text); // 3809
    int onBatchModifyIpResponse(const char *text);                  // 3810

    // ---- Operations of the channel dialogs
    int addChannels(const NvrChannelRecord *records, int count);
    bool isChannelAdded(const NvrChannelRecord *record) const;
    bool isAddressInChannelTable(const QString &address) const;
    int deleteChannel(int channel);
    int deleteChannels(const int *channels, int count);
    void refreshSearchView();
    void restoreSearchRow(const QString &address);
    bool updateSearchRow(const QString &address, const QString &name, const QString &version);
    int checkIpAvailable(char *out, const char *address);
    void batchModifyIp(const QString &startAddress, const QString &netmask, const QString &gateway);
    int sendBatchModifyIp(const NvrIpModifyRecord *records, int count);
    void applyIpChange(const NvrIpModifyRecord &record);
    void setControlsEnabled(bool enabled);

    // ---- For the live view's tests and screenshots
    QTableWidget *channelTable() const { return m_AddDevTableWidget; }
    QTableView *searchView() const { return m_SearchDevTableView; }
    const QList<NvrCameraInfo *> &searchList() const { return m_searchList; }
    AddChannelDevDlg *addChannelDialog() const { return m_addDlg; }
    ChannelEditDevDlg *editDialog() const { return m_editDlg; }
    ChannelModifyIPDlg *modifyIpDialog() const { return m_modifyIpDlg; }
    ChannelModifyAllIPDlg *modifyAllIpDialog() const { return m_modifyAllIpDlg; }
    EditChannelNameDlg *channelNameDialog() const { return m_nameDlg; }
    bool isSearching() const;
    // Whether the channel list is asked for every 3 seconds.
    bool isPollingChannels() const;

    // Every way out (close button, Escape, the window system) runs the
    // close steps: the poll stops, the rows go and the live view learns.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onSearchDevTableViewSort(int index);
    void SearchViewAllChkBoxStateChanged();
    void SearchViewTableItemClicked(QModelIndex index);
    void AddWidgetHeaderSectionPress(int logicalIndex);
    void AddWidgetAllChkBoxStateChanged();
    void AddWidgetTableItemClicked(QTableWidgetItem *item);
    void onbtnCloseclicked();
    void onSearchDevTableViewDoubleClicked(QModelIndex index);
    void onDelBtnClicked();
    void OnDevSearchTimer();
    void OnCheckDevSearchRecvFinshTimer();
    void OnGetNVRListTimer();
    void onSearchDevBtnClicked();
    void onModifyIPBtnClicked();
    void onModifyAllIPBtnClicked();
    void onAddDevBtnClicked();
    void onAddAllDevBtnClicked();
    void onAddDevTableWidgetDoubleClicked(QModelIndex index);
    void onDelDevBtnClicked();
    void onEditDevBtnClicked();
    void onNVRNetBtnClicked();
    void onEditChannelBtnClicked();
    void onOpenPauseEnd();
    void onHoldEnd();

private:
    void buildForm();
    void buildChannelTable();
    void buildSearchView();
    // search half
    NvrCameraInfo *searchEntry(const QString &address) const;
    int searchRowOf(const QString &address) const;
    void appendSearchRow(const NvrCameraInfo &camera);
    void sortByAddress();
    void clearSearchList();
    void applyIpAnswer(bool changed, const QByteArray &oldAddress, const QByteArray &newAddress,
                       const QByteArray &netmask, const QByteArray &gateway);
    // channel half
    QString rowAddress(int row) const;
    // The record the row's address cell carries; false for none.
    bool rowRecord(int row, NvrChannelRecord *out) const;
    void setRowRecord(int row, const NvrChannelRecord &record);
    bool rowChecked(int row) const;
    int occupiedRows() const;
    // The row the Edit and channel-name buttons act on: the first selected
    // row, else the first ticked one; -1 when there is neither.
    int chosenRow() const;
    // A notice in a box of its own over the dialog.
    void tellOperator(const QString &text);
    NvrChannelRecord recordFromEntry(const NvrCameraInfo &entry, int channel) const;
    void stopChannelPreview(int row);
    void clearChannelRows();
    void openEditDialog(int row);
    void setAllRowsChecked(bool checked);
    int64_t nvrHandle() const;

    ChannelManagerHost *m_host = nullptr;
    ChannelModifyIPDlg *m_modifyIpDlg = nullptr;
    ChannelModifyAllIPDlg *m_modifyAllIpDlg = nullptr;
    ChannelEditDevDlg *m_editDlg = nullptr;
    AddChannelDevDlg *m_addDlg = nullptr;
    EditChannelNameDlg *m_nameDlg = nullptr;
    QStandardItemModel *m_searchModel = nullptr;
    QHeaderView *m_searchHeader = nullptr;
    DRV_DEV_INFO *m_nvr = nullptr;
    QList<NvrCameraInfo *> m_searchList;
    int m_lastCheckedSize = 0;
    QTimer *m_searchTimer = nullptr;
    QTimer *m_recvFinishTimer = nullptr;
    QTimer *m_listTimer = nullptr;
    int m_addressSortState = 1;
    int m_otherSortState = 1;
    // The NVR's pauses.
    QTimer *m_openPause = nullptr;
    DRV_DEV_INFO *m_openNvr = nullptr;
    int64_t m_openHandle = 0;
    std::function<void()> m_openShow;
    QTimer *m_holdTimer = nullptr;
    bool m_listDue = false;         // a list poll fell due during a hold
    bool m_controlsWanted = true;   // what setControlsEnabled asked for last

    QLabel *m_lblTextTitle = nullptr;
    QPushButton *m_btnClose = nullptr;
    QLabel *m_lblSearchTitle = nullptr;
    QTableView *m_SearchDevTableView = nullptr;
    QCheckBox *m_SearchViewAllChkBox = nullptr;
    QLabel *m_lblAddTitle = nullptr;
    QTableWidget *m_AddDevTableWidget = nullptr;
    QCheckBox *m_AddWidgetAllChkBox = nullptr;
    QPushButton *m_SearchDevBtn = nullptr;
    QPushButton *m_ModifyIPBtn = nullptr;
    QPushButton *m_ModifyAllIPBtn = nullptr;
    QPushButton *m_AddDevBtn = nullptr;
    QPushButton *m_AddAllDevBtn = nullptr;
    QPushButton *m_DelDevBtn = nullptr;
    QPushButton *m_EditDevBtn = nullptr;
    QPushButton *m_NVRNetBtn = nullptr;
    QPushButton *m_EditChannelBtn = nullptr;
};

#endif
