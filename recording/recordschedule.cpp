/*
 * Supplies a placeholder page that shows one centred label, and a dialog that picks one schedule
 * name from a combo box. Both can be replaced through function objects kept in function-local
 * statics: create() and run() ask their hook first and otherwise use the built-in page or exec().
 * Among the page's operations, just stopAllSchedules reaches the record manager; the others do
 * nothing or report zero or false.
 */
#include "recordschedule.h"

#include "recordmanager.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

RecordSchedule::Factory &factoryHook()
{
    static RecordSchedule::Factory factory;
    return factory;
}

ScheduleChoiceDialog::Runner &runnerHook()
{
    static ScheduleChoiceDialog::Runner runner;
    return runner;
}

} // namespace

RecordSchedule::RecordSchedule(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RecordSchedule"));
    m_notice = new QLabel(tr("The record schedule is not available yet"), this);
    m_notice->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
}

RecordSchedule::~RecordSchedule() = default;

void RecordSchedule::setFactory(Factory factory)
{
    factoryHook() = std::move(factory);
}

RecordSchedule *RecordSchedule::create(QWidget *parent)
{
    // An empty std::function tests false, so passing an empty factory to setFactory brings the
    // built-in page back.
    return factoryHook() ? factoryHook()(parent) : new RecordSchedule(parent);
}

void RecordSchedule::adjustLayout()
{
}

void RecordSchedule::stopAllSchedules()
{
    if (RecordManager *manager = RecordManager::fromSdk())
        manager->stopAllSchedules();
}

void RecordSchedule::stopDeviceSchedules(const QString &)
{
}

int RecordSchedule::countDevicesInOtherSchedules(const QString &, const QString &)
{
    return 0;
}

void RecordSchedule::removeDevicesFromOtherSchedules(const QString &, const QString &)
{
}

bool RecordSchedule::selectSchedule(const QString &)
{
    return false;
}

void RecordSchedule::addDevicesToSchedule(QPair<int, int> &result, const QString &)
{
    // The pair is written even though nothing is added, so the caller does not read numbers left
    // from before.
    result = {0, 0};
}

void RecordSchedule::onRecordScheduleToStop(QString, int)
{
}

ScheduleChoiceDialog::ScheduleChoiceDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ScheduleChoiceDialog"));
    setWindowTitle(tr("Record schedule"));
    m_combo = new QComboBox(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_combo);
    layout->addWidget(buttons);
}

void ScheduleChoiceDialog::setScheduleList(const QStringList &names)
{
    // Clearing first makes a second call replace the names instead of adding to them.
    m_combo->clear();
    m_combo->addItems(names);
}

QString ScheduleChoiceDialog::currentSchedule() const
{
    return m_combo->currentText();
}

void ScheduleChoiceDialog::setRunner(Runner runner)
{
    runnerHook() = std::move(runner);
}

int ScheduleChoiceDialog::run()
{
    // The runner gets the dialog itself, so it can set the combo box before it returns the result
    // code that exec() would give.
    return runnerHook() ? runnerHook()(*this) : exec();
}
