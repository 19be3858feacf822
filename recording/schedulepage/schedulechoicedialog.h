#ifndef PAVOLEN_RECORDING_SCHEDULECHOICEDIALOG_H
#define PAVOLEN_RECORDING_SCHEDULECHOICEDIALOG_H

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
namespace Ui {
class ScheduleChoiceDialog;
}

// Modal choice of one strategy name (group recording); run() 1 = accepted.
class ScheduleChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ScheduleChoiceDialog(QWidget *parent = nullptr);
    ~ScheduleChoiceDialog() override;
    void setScheduleList(const QStringList &names);
    QString currentSchedule() const;
    QComboBox *comboBox() const;

    // Tests answer the dialog instead of running it.
    using Runner = std::function<int(ScheduleChoiceDialog &dialog)>;
    static void setRunner(Runner runner);
    int run();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

private:
    Ui::ScheduleChoiceDialog *ui;
};

#endif
