#ifndef PAVOLEN_RECORDING_RECORDSCHEDULE_H
#define PAVOLEN_RECORDING_RECORDSCHEDULE_H

// The "Record Schedule" page: the operator keeps the strategies (record
// schemes), picks each one's devices, draws its week's time ranges, opens
// its advanced settings and switches it on and off. The page holds the
// shown strategy as a working copy and writes every change back through the
// record manager (its list, the running job and the local database).
//
// Switching on and off, start/stop all, the restart at start-up, full-disk
// stops, deleted devices and group recording live in
// recordschedule_switching.cpp.

#include "recordmanager.h"
#include "schedulechoicedialog.h"

#include <tessaro.h>

#include <QIcon>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QNvrWebMessageBox;
class QRadioButton;
class QStandardItem;
class QStandardItemModel;
class QTableWidgetItem;
class TimeRangeCtrl;
struct DRV_DEV_INFO;
namespace Ui {
class RecordSchedule;
}

class RecordSchedule : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maxDevices = 20;

    explicit RecordSchedule(QWidget *parent = nullptr);
    ~RecordSchedule() override;

    // The page the main window builds (tests install their own).
    using Factory = std::function<RecordSchedule *(QWidget *parent)>;
    static void setFactory(Factory factory);
    static RecordSchedule *create(QWidget *parent);
    // Told after each start and stop with the strategy's name and the new
    // state (the live view's device tree).
    using StateListener = std::function<void(const QString &schName, bool running)>;
    static void setStateListener(StateListener listener);

    virtual void adjustLayout();
    int showScheme(const RecordScheme *scheme);
    int loadScheme(const QString &name);
    void removeEntries(RecordScheme &scheme, const QList<RecordSchemeDevice> &entries);
    void removeAllDevices();

    // ---- Switching and membership ----
    void stopSchedule(const RecordScheme &scheme);
    // Stops every strategy's job; the stored running flags stay.
    virtual void stopAllSchedules();
    void fillDefaultStrategy(RecordScheme &scheme);
    QList<DRV_DEV_INFO *> devicesOfGroup(const QString &group) const;
    // Stops and stores as off every running strategy that holds a device
    // of the group.
    virtual void stopDeviceSchedules(const QString &group);
    virtual int countDevicesInOtherSchedules(const QString &group, const QString &schedule);
    virtual void removeDevicesFromOtherSchedules(const QString &group, const QString &schedule);
    virtual bool selectSchedule(const QString &schedule);
    // Adds the group's online devices to the shown strategy (at most 20)
    // and switches it: {added, devices of the group}.
    virtual void addDevicesToSchedule(QPair<int, int> &result, const QString &group);

    // ---- State (tests and the main window) ----
    QString shownSchemeName() const { return m_strSchName; }
    const RecordScheme &workingCopy() const { return m_schCurrent; }
    bool isMarkedRunning(const QString &name) const;
    TimeRangeCtrl *dayRow(int day) const { return m_rows[day]; }
    // The line beside the on/off button: what the shown strategy does now,
    // or why it stopped or did not start.
    QString stateText() const;
    // Each device cell's text (or tool tip, ...), in entry order.
    QStringList deviceCells(int role = Qt::DisplayRole) const;

public slots:
    virtual void onRecordScheduleToStop(QString schName, int reason);
    void onDelDevice(DRV_DEV_INFO *dev);

signals:
    void delDevice(DRV_DEV_INFO *dev);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_m_treeRecordSchedule_clicked(QModelIndex index);
    void onCustomContextMenuRequested(QPoint pos);
    void onStartAllSchedule();
    void onStopAllSchedule();
    void on_m_btnAddSchedule_clicked();
    void on_m_btnDelSchedule_clicked();
    void on_m_btnAddDevices_clicked();
    void on_m_btnDelDevices_clicked();
    void on_m_btnAdvance_clicked();
    void on_m_btnSave_clicked();
    void on_m_btnOn_clicked();
    void onBtnEveryDayClicked(bool);
    void onBtnWorkDayClicked(bool);
    void onBtnCustomClicked(bool);
    void onBtnSaveTimeClicked(bool);
    void onTimeRangeChanged(int);
    // The record manager's notices (recordschedule_state.cpp).
    void onStatusChanged(const QString &schName);
    void onEntriesRepaired(const QStringList &schNames);

private:
    void buildTimeArea();
    void buildStrategyTree();
    void fillStrategyTree();
    QStandardItem *addStrategyItem(const QString &name);
    void showStoredRanges(const RecordScheme &scheme);
    void fillDeviceTable(const RecordScheme &scheme);
    QString entryLabel(const RecordSchemeDevice &entry) const;
    // ---- State display (recordschedule_state.cpp) ----
    void buildStateDisplay();
    // Icons and tool tips of the device cells, the state line and the tree
    // item of the strategy; notices for what went wrong since the last look.
    void showState(const QString &name);
    void showEntryStates();
    QString statusText(const QString &name) const;
    // A notice without waiting for the operator (the page's one notice box).
    void notify(const QString &text);
    // Why a strategy stopped or did not start, shown until it starts again.
    void setNote(const QString &name, const QString &note);
    // A copy taken before a dialog ran gets the serials its entries were
    // given meanwhile (the dialogs never change an entry's device).
    void takeRepairedSerials(RecordScheme &copy) const;
    QList<QTableWidgetItem *> collectSelectedItems() const;
    void entriesOfItems(const QList<QTableWidgetItem *> &items);
    bool deleteSelectedDevices(bool withMessages);
    // updateScheme, applyRecordSchedule, saveScheme.
    void writeBack(const RecordScheme &scheme);
    void setMark(const QString &name, bool running);
    void setOnText(const QString &name, bool running);
    void tellState(const QString &name, bool running);
    // Stores iTurnOn (list and database; the working copy follows).
    void storeTurnOn(RecordScheme &scheme, int on);
    // Marks, starts or stops, sets the on/off text, tells the live view and
    // stores iTurnOn.
    void switchOn(RecordScheme &scheme, bool on);
    void resetShown(const QString &name);
    void restartAtStartup();
    bool hasRoomToStart(const RecordScheme &scheme) const;

    Ui::RecordSchedule *ui;
    QPixmap m_pixTitle;
    QString m_strSchName;
    QIcon m_iconSchedule;
    QStandardItemModel *m_modelSchedule = nullptr;
    QStandardItem *m_itemRoot = nullptr;
    RecordScheme m_schCurrent;
    QList<RecordSchemeDevice> m_listDevEntries;
    bool m_bRestartPending = false;
    QMap<QByteArray, bool> m_mapSchRunning;
    bool m_bAllRunning = false;
    TimeRangeCtrl *m_rows[7] = {};
    QRadioButton *m_btnEveryDay = nullptr;
    QRadioButton *m_btnWorkDay = nullptr;
    QRadioButton *m_btnCustom = nullptr;
    QLabel *m_lblState = nullptr;
    QNvrWebMessageBox *m_noticeBox = nullptr;
    QMap<QByteArray, QString> m_notes;
    // What the last look found, per strategy: notices tell what is new.
    QMap<QByteArray, RecordManager::ScheduleState> m_lastStates;
    QMap<QByteArray, QList<RecordManager::EntryState>> m_lastEntryStates;
};

#endif
