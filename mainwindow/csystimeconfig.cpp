/*
 * Edits the clock synchronisation settings: a switch, an interval and a permitted error.
 * setTimeSyncConfig fills the controls from the store's values, and the controls alone hold the
 * state until OK is pressed. OnSaveBtnClicked then checks the lower limits, writes the store and,
 * only if that worked, passes the values on to the registered devices. The validators limit what
 * can be typed, while the save handler catches what they let through, such as an empty field, 0 or
 * 1.
 */
#include "csystimeconfig.h"

#include "deviceregistry.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Digits only, and never a number above the top: QIntValidator lets a
// number of the top's length through as "intermediate".
class BoundedIntValidator : public QIntValidator
{
public:
    BoundedIntValidator(int bottom, int top, QObject *parent)
        : QIntValidator(bottom, top, parent)
    {
    }
    // Intermediate lets typing go on, so an empty field can be cleared and refilled; Invalid
    // rejects the keystroke. With a top of 300, "30" is Acceptable and "301" Invalid. A number too
    // long for int fails in toInt and is Invalid as well. Both fields use a bottom of 0, and as a
    // minus sign is no digit, no value falls below it.
    State validate(QString &input, int &) const override
    {
        if (input.isEmpty())
            return Intermediate;
        for (QChar c : qAsConst(input))
            if (!c.isDigit())
                return Invalid;
        bool ok = false;
        const int value = input.toInt(&ok);
        if (!ok || value > top())
            return Invalid;
        return value < bottom() ? Intermediate : Acceptable;
    }
};

} // namespace

CSysTimeConfig::CSysTimeConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CSysTimeConfig"));
    resize(860, 435);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setHorizontalSpacing(6);
    // Has to follow setSpacing, which sets both directions and would overwrite the 10.
    grid->setVerticalSpacing(10);
    // A margin of -1 keeps the style's default on the right and at the bottom.
    grid->setContentsMargins(60, 40, -1, -1);

    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setSpacing(6);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(20);

    // Returns the row for the form and hands the line edit back through the pointer, so the member
    // is set before the validators below are attached.
    auto numberRow = [this](const char *editName, const QString &range, QLineEdit **edit) {
        auto *row = new QHBoxLayout;
        *edit = new QLineEdit(this);
        (*edit)->setObjectName(QLatin1String(editName));
        (*edit)->setMinimumSize(0, 0);
        (*edit)->setMaximumWidth(100);
        row->addWidget(*edit);
        row->addWidget(new QLabel(range, this));
        row->addStretch(1);
        return row;
    };
    form->addRow(new QLabel(tr("Synchronization interval"), this),
                 numberRow("m_leSynInterval", tr("(2-86400)s"), &m_leSynInterval));
    form->addRow(new QLabel(tr("Maximum time error permitted"), this),
                 numberRow("m_leMaxTimeError", tr("(2-300)s"), &m_leMaxTimeError));
    m_leMaxTimeError->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_cbxSynTime = new QCheckBox(tr("Synchronization system time"), this);
    m_cbxSynTime->setObjectName(QStringLiteral("m_cbxSynTime"));
    // The two addRow calls took rows 0 and 1. A row added above this one must also raise the
    // index.
    form->setWidget(2, QFormLayout::LabelRole, m_cbxSynTime);
    grid->addLayout(form, 0, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    buttons->addWidget(m_btnOK);
    grid->addLayout(buttons, 1, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    grid->setRowStretch(2, 1);

    m_leSynInterval->setValidator(new BoundedIntValidator(0, 86400, this));
    m_leMaxTimeError->setValidator(new BoundedIntValidator(0, 300, this));
    connect(m_btnOK, &QPushButton::clicked, this, &CSysTimeConfig::OnSaveBtnClicked);
    m_messageBox = new QNvrWebMessageBox(this);
}

CSysTimeConfig::~CSysTimeConfig() = default;

void CSysTimeConfig::setTimeSyncConfig(const TimeSyncConfig *config)
{
    if (!config)
        return;
    m_cbxSynTime->setChecked(config->enabled != 0);
    // setText does not run the validator, so a stored 0 is shown as it is and refused at the next
    // save.
    m_leSynInterval->setText(QString::number(config->interval));
    m_leMaxTimeError->setText(QString::number(config->maxError));
}

void CSysTimeConfig::showMessage(const QString &text)
{
    m_messageBox->setTitle(tr("Hint"));
    m_messageBox->setText(text);
    m_messageBox->show();
}

void CSysTimeConfig::OnSaveBtnClicked()
{
    const bool enabled = m_cbxSynTime->isChecked();
    const int interval = m_leSynInterval->text().toInt();
    const int maxError = m_leMaxTimeError->text().toInt();
    // toInt gives 0 for an empty field, so this test covers that too. Both numbers are checked
    // even when the switch is off, because they are stored either way.
    if (interval <= 1) {
        showMessage(tr("The sync interval input is incorrect. Please enter a correct value."));
        return;
    }
    if (maxError <= 1) {
        showMessage(tr("The Maximum time error permitted input is incorrect. Please enter a correct value."));
        return;
    }
    TimeSyncConfig config{};
    config.enabled = enabled ? 1 : 0;
    config.interval = interval;
    config.maxError = maxError;
    if (setSysConfig(CfgTimeSync, &config) != 0) {
        showMessage(tr("Save failure"));
        return;
    }
    // Comes after the store has accepted the values, so a failed save leaves the devices alone.
    // Without a core or a registry the settings are still stored and reported as saved.
    if (g_sdkCore && g_sdkCore->registry()) {
        DeviceRegistry::DeviceMap devices;
        g_sdkCore->registry()->getDevices(devices);
        // The call below passes the error before the interval. Both are ints, so swapping them
        // would compile unnoticed.
        for (DRV_DEV_INFO *record : qAsConst(devices)) {
            if (record)
                g_sdkCore->setTimeSync(record, config.enabled, maxError, interval);
        }
    }
    showMessage(tr("Save successfully"));
}
