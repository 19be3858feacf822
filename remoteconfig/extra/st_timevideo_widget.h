#ifndef PAVOLEN_REMOTECONFIG_EXTRA_ST_TIMEVIDEO_WIDGET_H
#define PAVOLEN_REMOTECONFIG_EXTRA_ST_TIMEVIDEO_WIDGET_H

#include "storagepage.h"

#include <QModelIndex>

class QComboBox;
class QDateTimeEdit;
class QHeaderView;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// "Schedule Record": recording or snapshots by a weekly table of up to 24
// periods. A period may not begin or end within another one, nor, while
// motion detection is armed, within one of its arming periods.
class ST_TimeVideo_Widget : public StoragePage
{
    Q_OBJECT
public:
    explicit ST_TimeVideo_Widget(QWidget *parent = nullptr);
    ~ST_TimeVideo_Widget() override;

    int setDeviceInfo(DeviceCapability *capability) override;

    void onRefreshUI();
    void updateTimeTable();
    bool checkTimeSpan(const QString &day, const QString &start, const QString &end, QStringList periods) const;

    static constexpr int kMaxPeriods = 24;

public slots:
    void onAddTimeBtnClicked();
    void onDeleteTimeBtnClicked();
    void onSaveBtnClicked();
    void onClickedComboBoxEnable(int index);
    void onClickedComboBoxTimeRecordEnable(int index);
    void onTableViewClicked(QModelIndex index);

private:
    QList<QWidget *> dependents() const;
    QList<QWidget *> snapshotControls() const;
    // The motion-conflict notice; false when a period collides with an
    // arming period while both are on.
    bool fitsMotionArming(const QString &day, const QString &start, const QString &end);

    QComboBox *m_enableCombo = nullptr;
    QComboBox *m_streamCombo = nullptr;
    QComboBox *m_videoFormatCombo = nullptr;
    QComboBox *m_mediaTypeCombo = nullptr;
    QLineEdit *m_snapIntervalEdit = nullptr;
    QComboBox *m_ftpUploadCombo = nullptr;
    QComboBox *m_emailUploadCombo = nullptr;
    QComboBox *m_dayCombo = nullptr;
    QDateTimeEdit *m_startTimeEdit = nullptr;
    QDateTimeEdit *m_endTimeEdit = nullptr;
    PushButton *m_addButton = nullptr;
    PushButton *m_deleteButton = nullptr;
    QStandardItemModel *m_timeModel = nullptr;
    QTableView *m_timeTable = nullptr;
    QHeaderView *m_timeTableHeader = nullptr;
};

#endif
