#ifndef PAVOLEN_RECORDING_RECORDSCHEDULE_H
#define PAVOLEN_RECORDING_RECORDSCHEDULE_H

// The "Record Config" page and the dialog that picks a record schedule.
// This build has the page's interface as the main window uses it; the
// schedule editor comes with the recording pages, so the page says it is
// not available and its operations change nothing, except that
// stopAllSchedules stops whatever the record manager runs (shut-down).

#include <QDialog>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
struct DRV_DEV_INFO;

class RecordSchedule : public QWidget
{
    Q_OBJECT
public:
    explicit RecordSchedule(QWidget *parent = nullptr);
    ~RecordSchedule() override;

    // The page the main window builds (tests install their own).
    using Factory = std::function<RecordSchedule *(QWidget *parent)>;
    static void setFactory(Factory factory);
    static RecordSchedule *create(QWidget *parent);

    virtual void adjustLayout();
    // Stops every schedule's recording; the stored running flags stay.
    virtual void stopAllSchedules();
    // Stops and stores as not running every running schedule that records
    // the device or group named by key.
    virtual void stopDeviceSchedules(const QString &key);
    virtual int countDevicesInOtherSchedules(const QString &key, const QString &schedule);
    virtual void removeDevicesFromOtherSchedules(const QString &key, const QString &schedule);
    virtual bool selectSchedule(const QString &schedule);
    // Adds the named devices to the current schedule (at most 20 per
    // schedule): {added, named}.
    virtual void addDevicesToSchedule(QPair<int, int> &result, const QString &key);

public slots:
    virtual void onRecordScheduleToStop(QString schedule, int reason);

signals:
    void delDevice(DRV_DEV_INFO *record);

private:
    QLabel *m_notice = nullptr;
};

// Modal choice of one schedule name; exec() 1 = accepted.
class ScheduleChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ScheduleChoiceDialog(QWidget *parent = nullptr);
    void setScheduleList(const QStringList &names);
    QString currentSchedule() const;
    QComboBox *comboBox() const { return m_combo; }

    // Tests answer the dialog instead of running it.
    using Runner = std::function<int(ScheduleChoiceDialog &dialog)>;
    static void setRunner(Runner runner);
    int run();

private:
    QComboBox *m_combo = nullptr;
};

#endif
