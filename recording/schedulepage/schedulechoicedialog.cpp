/*
 * Asks the user for one name out of a list in a combo box. The caller fills the list, calls run()
 * and, when that returns 1, reads currentSchedule() while the dialog still exists. Cancel and
 * closing the window both end in reject(), which gives 0.
 */
#include "schedulechoicedialog.h"

#include "ui_schedulechoicedialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QListView>

namespace {
ScheduleChoiceDialog::Runner &runnerHook()
{
    static ScheduleChoiceDialog::Runner runner;
    return runner;
}
} // namespace

ScheduleChoiceDialog::ScheduleChoiceDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ScheduleChoiceDialog)
{
    ui->setupUi(this);
    ui->comboBox_scheduleList->setView(new QListView(ui->comboBox_scheduleList));
    setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/pavolen.ico")));
}

ScheduleChoiceDialog::~ScheduleChoiceDialog()
{
    delete ui;
}

void ScheduleChoiceDialog::setScheduleList(const QStringList &names)
{
    ui->comboBox_scheduleList->clear();
    ui->comboBox_scheduleList->addItems(names);
}

QString ScheduleChoiceDialog::currentSchedule() const
{
    return ui->comboBox_scheduleList->currentText();
}

QComboBox *ScheduleChoiceDialog::comboBox() const
{
    return ui->comboBox_scheduleList;
}

void ScheduleChoiceDialog::setRunner(Runner runner)
{
    runnerHook() = std::move(runner);
}

int ScheduleChoiceDialog::run()
{
    // An empty runner counts as false, so passing an empty function to setRunner() brings back the
    // real modal loop.
    return runnerHook() ? runnerHook()(*this) : exec();
}

void ScheduleChoiceDialog::closeEvent(QCloseEvent *event)
{
    reject();
    event->accept();
}

void ScheduleChoiceDialog::on_pushButton_ok_clicked()
{
    accept();
}

void ScheduleChoiceDialog::on_pushButton_cancel_clicked()
{
    reject();
}
