#ifndef PAVOLEN_DEVICES_BATCHOPERATIONDLG_H
#define PAVOLEN_DEVICES_BATCHOPERATIONDLG_H

#include "dropshadowwidget.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <functional>

class DeviceRegistry;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
struct DRV_DEV_INFO;

namespace upgradefile {
class Checker;
}

// One firmware upload the device SDK accepted, followed until the device
// has checked the package and restarted.
struct UpgradeTask
{
    // Failed also stands for an upload the dialog stopped following when it
    // was opened anew.
    enum State { Uploading = 0, Checking = 1, Rebooting = 2, TimedOut = 3, Failed = 4, Upgraded = 5 };
    int state = Uploading;
    quint32 tick = 0;       // tick count when the check began
    quint32 heard = 0;      // tick count of the upload's last news
    int progress = -2;      // the last progress the SDK gave
    qint64 handle = 0;      // the device's log-in handle
    QString status;         // the row's last text
};

// Maintains the ticked online devices at once: firmware upgrade from one
// package or from a folder's newest packages, configuration upload and
// download, restart, reset to defaults and time synchronisation. Each row's
// last column follows the action on that device.
//
// The device page makes it once with the client's device registry, forwards
// device status notices to onDeviceStatus and replies to onDeviceResponse,
// and opens it with prepareToShow() and exec().
class BatchOperationDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit BatchOperationDlg(DeviceRegistry *registry, QWidget *parent = nullptr);
    ~BatchOperationDlg() override;

    // Whether the client runs in factory mode (compressed configuration
    // uploads); off until set.
    void setFactoryModeQuery(std::function<bool()> query) { m_isFactoryMode = std::move(query); }
    // Milliseconds of a monotonic clock for the package-check time-out.
    void setTickSource(std::function<quint32()> tick) { m_tick = std::move(tick); }

    int prepareToShow();
    void onDeviceStatus(qint64 handle, int code);
    int onDeviceResponse(qint64 handle, int code, const QByteArray &text);
    int updateDeviceVersion(DRV_DEV_INFO *device);
    int addDeviceRow(DRV_DEV_INFO *device);
    int removeDeviceRow(DRV_DEV_INFO *device);
    void setRowStatus(qint64 loginHandle, const QString &text);

    // After a folder was chosen (the folder dialogs hand their choice here).
    void chooseUpgradeFolder(const QString &folder);
    void chooseDownloadFolder(const QString &folder);
    const QStringList &upgradeFiles() const { return m_upgradeFiles; }

    // 1 when the package may go to the device, else a code of upgradefile.
    int checkUpgradeFile(const DRV_DEV_INFO *device, const QByteArray &path);
    bool upgradeFromCatalog(DRV_DEV_INFO *device);
    void stopUpgradeTracking();

    bool isUpgrading() const;
    bool isRestarting() const { return !m_restartHandles.isEmpty(); }
    bool isTransferringConfig() const { return !m_uploadHandles.isEmpty() || !m_downloadHandles.isEmpty(); }
    QStandardItemModel *model() const { return m_model; }
    // The last information box's text.
    QString lastMessage() const;

public slots:
    void onbtnCloseclicked();
    void onbtnCancleClicked();
    void onOneUpgradeFileBtnClicked();
    void onOneUpgradeBtnClicked();
    void onUpgradeFileBtnClicked();
    void onUpgradeBtnClicked();
    void onUploadFileBtnClicked();
    void onUploadBtnClicked();
    void onDownloadFileBtnClicked();
    void onDownloadBtnClicked();
    void onFileTypeComboBoxClicked(int index);
    void BatchAllChkBoxStateChanged();
    void onckbLockParameterClicked();
    void OnbtnRestartClicked();
    void OnbtnResetClicked();
    void OnbtnSynTimeClicked();
    void BatchViewTableItemClicked(const QModelIndex &index);
    void onDevTableViewSort(int column);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum Busy { BusyUpgrade = 1, BusyUpload = 2, BusyRestart = 4, BusyDownload = 8, BusyAll = 15 };

    void buildForm();
    void initDeviceTable();
    void loadOnlineDevices();
    int rowOfDevId(const QByteArray &devId) const;
    int rowOfHandle(qint64 handle) const;
    // The ticked rows whose device is online, from the top.
    QList<DRV_DEV_INFO *> tickedDevices() const;
    bool anyRowTicked() const;
    // What an action says when no online device is ticked.
    void showNothingTicked();
    // The row's connection state, or how the device's last action ended.
    QString connectStateText(const DRV_DEV_INFO *device) const;
    void showConnectState(const DRV_DEV_INFO *device);
    // The ticked devices of an action that starts now: their last verdicts
    // give way to it.
    QList<DRV_DEV_INFO *> startOnTicked();
    // Writes the row's status and keeps it as the device's verdict.
    void setVerdict(qint64 handle, const QString &text);
    // Refuses with the busy text when one of the flags is set.
    bool refuseWhenBusy(int flags);
    void showInformation(const QString &text);
    // Stops the progress and check timers.
    void stopTimers();
    QString rowStatus(qint64 handle) const;

    // Firmware upgrade (batchupgrade.cpp).
    UpgradeTask *taskOf(qint64 handle, int state = -1);
    bool startUpload(DRV_DEV_INFO *device, const QByteArray &path);
    void setTaskStatus(qint64 handle, const QString &text);
    // Ends the task in the state with the verdict on its row.
    void endTask(UpgradeTask *task, int state, const QString &verdict);
    void startTracking();
    void pollProgress();
    void superviseChecks();
    bool upgradeNoticed(DRV_DEV_INFO *device, int code);
    bool upgradeReplied(DRV_DEV_INFO *device, int command);
    void deviceLeft(qint64 handle);
    // Ends the transfers and restarts that have heard nothing for their
    // time-out.
    bool superviseTransfers(quint32 now);

    // Configuration files, restart, reset, time (batchconfigfiles.cpp).
    bool configNoticed(DRV_DEV_INFO *device, int code);
    bool configReplied(DRV_DEV_INFO *device, int command);
    bool restartReplied(DRV_DEV_INFO *device, int command);
    // Whether the configuration file may go to the ticked devices: a file
    // that names another device asks the operator first.
    bool confirmConfigTargets(const QString &path, const QList<DRV_DEV_INFO *> &devices);

    DeviceRegistry *m_registry;
    std::function<bool()> m_isFactoryMode;
    std::function<quint32()> m_tick;

    QStandardItemModel *m_model = nullptr;
    QHeaderView *m_header = nullptr;
    int m_sortToggle = 1;
    int m_progressTimerId = 0;
    int m_checkTimerId = 0;
    QHash<qint64, quint32> m_uploadHandles;    // configuration uploads not ended yet, with their start tick
    QHash<qint64, quint32> m_downloadHandles;  // configuration downloads not ended yet, with their start tick
    QHash<qint64, quint32> m_restartHandles;  // told to restart, not yet gone or back, with the request's tick
    QHash<qint64, QString> m_verdicts;        // each device's last verdict
    bool m_lockParameter = true;
    bool m_tableNeedsUpdate = false;
    QStringList m_upgradeFiles;
    QList<UpgradeTask *> m_upgradeTasks;
    upgradefile::Checker *m_checker = nullptr;  // packages verified by the running action

    QLabel *m_lblTextTitle = nullptr;
    QPushButton *m_btnClose = nullptr;
    QTableView *m_DevTableView = nullptr;
    QCheckBox *m_BatchAllChkBox = nullptr;
    QGroupBox *m_DeviceUpgradeGroupBox = nullptr;
    QLineEdit *m_OneUpgradeFilelineEdit = nullptr;
    QPushButton *m_OneUpgradeFileBtn = nullptr;
    QPushButton *m_OneUpgradeBtn = nullptr;
    QLineEdit *m_UpgradeFilelineEdit = nullptr;
    QPushButton *m_UpgradeFileBtn = nullptr;
    QPushButton *m_UpgradeBtn = nullptr;
    QGroupBox *m_FileUpDownloadGroupBox = nullptr;
    QComboBox *m_cbxFileType = nullptr;
    QCheckBox *m_ckbLockParameter = nullptr;
    QLabel *m_lblUplodeTitle = nullptr;
    QLineEdit *m_UploadFilelineEdit = nullptr;
    QPushButton *m_UploadFileBtn = nullptr;
    QPushButton *m_UploadBtn = nullptr;
    QLineEdit *m_DownloadFilelineEdit = nullptr;
    QPushButton *m_DownloadFileBtn = nullptr;
    QPushButton *m_DownloadBtn = nullptr;
    QPushButton *m_btnRestart = nullptr;
    QPushButton *m_btnReset = nullptr;
    QPushButton *m_btnSynTime = nullptr;
    QLabel *m_lblExplainTitle = nullptr;
    QLabel *m_lblErrorTitle = nullptr;
    QPushButton *m_CancelBtn = nullptr;
    QMessageBox *m_infoBox = nullptr;
};

#endif
