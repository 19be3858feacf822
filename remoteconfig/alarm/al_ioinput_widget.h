#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_IOINPUT_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_IOINPUT_WIDGET_H

#include "remotecfg_widget.h"

#include <QModelIndex>

class PushButton;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// "IO Input Alarm": whether the camera's alarm input raises alarms, its
// trigger type, the weekly periods it is armed in, and the alarm output it
// drives (answer 800, set 826). The controls are built on the first answer.
class AL_IOInput_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit AL_IOInput_Widget(QWidget *parent = nullptr);
    ~AL_IOInput_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    // The page keeps no capability copy.
    int setDeviceInfo(DeviceCapability *) override { return 0; }

    // True when day;start;end (to the second) shares no instant with a
    // period of the list of the same day, or of day "7"; day "7" is
    // checked against all. An empty or backwards period never fits.
    static bool checkTimeSpan(const QString &day, const QString &start, const QString &end,
                              const QStringList &periods);
    static constexpr int kMaxPeriods = 24;

public slots:
    void onRefreshUI();
    void onAddTimeBtnClicked();
    void onDeleteTimeBtnClicked();
    void onSaveBtnClicked();
    void onClickedComboBoxInputEnable(int index);
    void onClickedComboBoxOutputEnable(int index);
    void onTableViewClicked(QModelIndex index);

private:
    void initUI();
    void refreshTimeTable();
    QList<QWidget *> inputDependents() const;
    QList<QWidget *> outputDependents() const;
    void notify(const QString &title, const QString &text);

    QComboBox *comboBoxInputEnable = nullptr;
    QComboBox *comboBoxInputPort = nullptr;
    QComboBox *comboBoxTriggerType = nullptr;
    QComboBox *comboBoxWeek = nullptr;
    QDateTimeEdit *startTimeEdit = nullptr;
    QDateTimeEdit *endTimeEdit = nullptr;
    PushButton *addTimeBtn = nullptr;
    PushButton *deleteTimeBtn = nullptr;
    QStandardItemModel *timeModel = nullptr;
    QTableView *tableView = nullptr;
    QComboBox *comboBoxOutputEnable = nullptr;
    QComboBox *comboBoxOutputPort = nullptr;
    QComboBox *comboBoxOutputType = nullptr;
    QLineEdit *durationEdit = nullptr;
    PushButton *saveBtn = nullptr;
    bool uiCreated = false;
};

#endif
