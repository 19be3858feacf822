/*
 * Builds and runs the page for an alarm input, its weekly periods and the alarm output it
 * triggers. RemoteConfigStore is the working copy: a refresh loads the controls from it, Add and
 * Del change its period list at once, and Save writes the other controls into it before composing
 * the document for command 826. The interface is created on the first refresh, so the slots and
 * helpers that touch controls rely on that having happened. Switching the input off also switches
 * the output off and disables the controls of both.
 */
#include "al_ioinput_widget.h"

#include "asciitime.h"
#include "configtextbuilder.h"
#include "pagewidgets.h"
#include "pushbutton.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"
#include "weekperiods.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kInputGetRecordConfig = 700;
constexpr int kInputGetAlarmConfig = 800;
constexpr int kSetInputAlarm = 826;

// Seconds of the day of "hh:mm:ss"; 0 for fewer than three fields.
int daySeconds(const QString &time)
{
    const QStringList f = time.split(QLatin1Char(':'));
    // "08:30:00" gives 8 * 3600 + 30 * 60 + 0 = 30600. A field that is not a number counts as 0,
    // because toInt returns 0 on failure.
    return f.size() < 3 ? 0 : f[0].toInt() * 3600 + f[1].toInt() * 60 + f[2].toInt();
}

// The grid has no parent yet; the box layout it is added to takes ownership. Column 3 absorbs the
// spare width, which keeps labels, fields and units together on the left.
QGridLayout *formGrid()
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 60, 0);
    grid->setColumnStretch(3, 1);
    return grid;
}

QComboBox *choice(QWidget *parent, const QStringList &items, int width)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(items);
    combo->setFixedWidth(width);
    return combo;
}

QDateTimeEdit *timeEdit(QWidget *parent)
{
    auto *edit = new QDateTimeEdit(parent);
    edit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    edit->setTime(QTime(0, 0));
    return edit;
}

} // namespace

AL_IOInput_Widget::AL_IOInput_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

AL_IOInput_Widget::~AL_IOInput_Widget() = default;

// The handle is stored first because the requests do not receive it as an argument.
void AL_IOInput_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    requestGet(kInputGetRecordConfig);
    requestGet(kInputGetAlarmConfig);
}

// Must run only once, which uiCreated in onRefreshUI ensures. The signals are connected at the
// very end, so filling the combo boxes here does not run the slots.
void AL_IOInput_Widget::initUI()
{
    // Alarm input.
    QGroupBox *input = makeGreenGroup(tr("IO Input Alarm"), this);
    QGridLayout *inputGrid = formGrid();
    // Position carries the meaning: 0 is off and 1 is on, and in the trigger box below 0 stands
    // for HIGH-LOW. Refresh and Save work with these indexes and never with the translated texts,
    // so reordering the items would change what is saved.
    comboBoxInputEnable = choice(this, {tr("Disable"), tr("Enable")}, 200);
    comboBoxInputPort = choice(this, {tr("Port 1")}, 200);
    comboBoxTriggerType = choice(this, {tr("Normally Closed"), tr("Normally Open")}, 200);
    const QList<QPair<QString, QWidget *>> inputRows = {{tr("Input Alarm"), comboBoxInputEnable},
                                                        {tr("Alarm Input Port"), comboBoxInputPort},
                                                        {tr("Trigger Type"), comboBoxTriggerType}};
    for (int r = 0; r < inputRows.size(); ++r) {
        inputGrid->addWidget(new QLabel(inputRows[r].first, this), r, 0);
        inputGrid->addWidget(inputRows[r].second, r, 1);
    }
    auto *inputBox = new QVBoxLayout(input);
    inputBox->addLayout(inputGrid);

    // Weekly periods.
    QGroupBox *periods = makeGreenGroup(tr("Alarm Input Time"), this);
    comboBoxWeek = new QComboBox(this);
    // The index of this box is stored as the day of a period, and checkTimeSpan treats day 7 as
    // every day, so the order of the entries matters.
    weekperiods::fillDayChoice(comboBoxWeek);
    comboBoxWeek->setFixedWidth(100);
    startTimeEdit = timeEdit(this);
    endTimeEdit = timeEdit(this);
    addTimeBtn = makeSkinButton(tr("Add"), this);
    deleteTimeBtn = makeSkinButton(tr("Del"), this);
    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(new QLabel(tr("Period"), this));
    periodRow->addWidget(comboBoxWeek);
    periodRow->addWidget(new QLabel(tr("From"), this), 0, Qt::AlignCenter);
    periodRow->addWidget(startTimeEdit);
    periodRow->addWidget(new QLabel(tr("To"), this), 0, Qt::AlignCenter);
    periodRow->addWidget(endTimeEdit);
    periodRow->addWidget(addTimeBtn);
    periodRow->addWidget(deleteTimeBtn);
    periodRow->addStretch();
    timeModel = new QStandardItemModel(this);
    tableView = new QTableView(this);
    weekperiods::setUpTable(tableView, timeModel);
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Three periods in sight at least, more where the page has room; a longer list scrolls.
    tableView->ensurePolished();
    // Header, three rows and the frame at top and bottom: with a header of 24, rows of 30 and a
    // frame of 1 this is 24 + 90 + 2 = 116. The polish before it applies the style, on which these
    // sizes depend.
    tableView->setMinimumHeight(tableView->horizontalHeader()->sizeHint().height() +
                                3 * tableView->verticalHeader()->defaultSectionSize() + 2 * tableView->frameWidth());
    auto *periodGrid = formGrid();
    periodGrid->addLayout(periodRow, 0, 0, 1, 4);
    periodGrid->addWidget(tableView, 1, 0, 1, 4);
    auto *periodBox = new QVBoxLayout(periods);
    periodBox->addLayout(periodGrid);

    // Alarm output.
    QGroupBox *output = makeGreenGroup(tr("Alarm Output"), this);
    QGridLayout *outputGrid = formGrid();
    comboBoxOutputEnable = choice(this, {tr("Disable"), tr("Enable")}, 200);
    comboBoxOutputPort = choice(this, {tr("Port 1")}, 200);
    comboBoxOutputType = choice(this, {tr("High"), tr("Low")}, 200);
    durationEdit = new QLineEdit(this);
    durationEdit->setObjectName(QStringLiteral("durationEdit"));
    durationEdit->setMaxLength(31);
    durationEdit->setFixedWidth(200);
    const QList<QPair<QString, QWidget *>> outputRows = {{tr("Alarm Output"), comboBoxOutputEnable},
                                                         {tr("Alarm Output Port"), comboBoxOutputPort},
                                                         {tr("Alarm Output Type"), comboBoxOutputType},
                                                         {tr("Alarm Duration(0-60)"), durationEdit}};
    for (int r = 0; r < outputRows.size(); ++r) {
        outputGrid->addWidget(new QLabel(outputRows[r].first, this), r, 0);
        outputGrid->addWidget(outputRows[r].second, r, 1);
    }
    // Row 3 is the duration row of the list above; the unit has to move if the rows are reordered.
    outputGrid->addWidget(new QLabel(tr("Second(s)"), this), 3, 2);
    auto *outputBox = new QVBoxLayout(output);
    outputBox->addLayout(outputGrid);

    saveBtn = makeSkinButton(tr("Save"), this, 85, 23);
    auto *holder = new QWidget(this);
    holder->setFixedSize(200, 50);
    auto *holderBox = new QHBoxLayout(holder);
    holderBox->addWidget(saveBtn);
    holderBox->addStretch(16);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(periods);
    layout->addWidget(output);
    layout->addWidget(holder);
    layout->addSpacing(20);
    layout->addStretch();

    // QOverload picks the int form of the signal, which Qt 5 also offers with a text. The signal
    // is emitted for changes made by code as well, so a refresh can run these slots too.
    connect(comboBoxInputEnable, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AL_IOInput_Widget::onClickedComboBoxInputEnable);
    connect(comboBoxOutputEnable, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AL_IOInput_Widget::onClickedComboBoxOutputEnable);
    connect(addTimeBtn, &PushButton::clicked, this, &AL_IOInput_Widget::onAddTimeBtnClicked);
    connect(deleteTimeBtn, &PushButton::clicked, this, &AL_IOInput_Widget::onDeleteTimeBtnClicked);
    connect(saveBtn, &PushButton::clicked, this, &AL_IOInput_Widget::onSaveBtnClicked);
    connect(tableView, &QTableView::clicked, this, &AL_IOInput_Widget::onTableViewClicked);
}

// The controls that need the input alarm to be on. The output switch is among them, but the output
// details are not: they depend on that switch as well and have their own list.
QList<QWidget *> AL_IOInput_Widget::inputDependents() const
{
    return {comboBoxInputPort, comboBoxTriggerType, comboBoxWeek, startTimeEdit, endTimeEdit, addTimeBtn,
            deleteTimeBtn,     tableView,           tableView->horizontalHeader(), comboBoxOutputEnable};
}

QList<QWidget *> AL_IOInput_Widget::outputDependents() const
{
    return {comboBoxOutputPort, comboBoxOutputType, durationEdit};
}

void AL_IOInput_Widget::onRefreshUI()
{
    if (!uiCreated) {
        initUI();
        uiCreated = true;
    }
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    // Setting an index runs the connected slot only if the index changes. A new box already at 0
    // that is set to 0 emits nothing, so the enabled states are set explicitly further down
    // instead of being left to the slots.
    comboBoxInputEnable->setCurrentIndex(store.m_Enable_ac_ia_ac == "1" ? 1 : 0);
    comboBoxTriggerType->setCurrentIndex(store.m_TriggerType_ac_ia_ac == "HIGH-LOW" ? 0 : 1);
    comboBoxInputPort->setCurrentIndex(0);
    comboBoxOutputPort->setCurrentIndex(0);
    comboBoxOutputType->setCurrentIndex(store.m_TriggerType_ac_aa_aoa == "HIGH" ? 0 : 1);
    durationEdit->setText(storeText(store.m_Duration_ac_aa_aoa));
    refreshTimeTable();
    const bool inputOff = store.m_Enable_ac_ia_ac == "0";
    setAllEnabled(inputDependents(), !inputOff);
    // An input that is off forces the output off. With input "0" and output "1" in the store the
    // output box shows Disable, and a Save would then store "0" for the output.
    const bool outputOff = inputOff || store.m_Enable_ac_aa_aoa == "0";
    comboBoxOutputEnable->setCurrentIndex(outputOff ? 0 : 1);
    setAllEnabled(outputDependents(), !outputOff);
}

// Off disables both groups and resets the output switch. On enables the input group alone; that
// includes the output switch, now at Disable, so the output details stay disabled until the user
// turns the output on.
void AL_IOInput_Widget::onClickedComboBoxInputEnable(int index)
{
    if (index == 0) {
        setAllEnabled(inputDependents() + outputDependents(), false);
        comboBoxOutputEnable->setCurrentIndex(0);
    } else {
        setAllEnabled(inputDependents(), true);
    }
}

void AL_IOInput_Widget::onClickedComboBoxOutputEnable(int index)
{
    setAllEnabled(outputDependents(), index != 0);
}

void AL_IOInput_Widget::onTableViewClicked(QModelIndex)
{
}

void AL_IOInput_Widget::refreshTimeTable()
{
    weekperiods::fillTable(timeModel, RemoteConfigStore::instance().m_EnableTimeList_ac_ia_ac);
}

// Accepts a new period only if it runs forward and shares no second with a stored period of the
// same day. The bounds are inclusive: against a stored 08:00:00 to 12:00:00, a period starting at
// 12:00:00 is refused and one from 12:00:01 is accepted.
bool AL_IOInput_Widget::checkTimeSpan(const QString &day, const QString &start, const QString &end,
                                      const QStringList &periods)
{
    const int from = daySeconds(start);
    const int to = daySeconds(end);
    // Equal times are refused, and so is a span over midnight: 22:00:00 to 06:00:00 gives 79200 >=
    // 21600. Such a span has to be entered as two periods.
    if (from >= to)
        return false;
    const bool everyDay = day == QLatin1String("7");
    for (const QString &entry : periods) {
        const QStringList f = entry.split(QLatin1Char(';'));
        // An entry without day, start and end cannot be compared and does not block the new
        // period.
        if (f.size() < 3)
            continue;
        // Day 7 on either side matches every day; otherwise only entries of the same day are
        // compared.
        if (!everyDay && f[0] != QLatin1String("7") && f[0] != day)
            continue;
        const int s = daySeconds(f[1]);
        const int e = daySeconds(f[2]);
        // The three cases are a start inside the stored period, an end inside it, and a new period
        // that encloses it. The last is needed for 07:00:00 to 13:00:00 against 08:00:00 to
        // 12:00:00, where neither new bound lies inside.
        if ((s <= from && from <= e) || (s <= to && to <= e) || (from <= s && e <= to))
            return false;
    }
    return true;
}

void AL_IOInput_Widget::notify(const QString &title, const QString &text)
{
    showNotice(this, title, text);
}

void AL_IOInput_Widget::onAddTimeBtnClicked()
{
    // A reference to the stored list, so the append below changes the store itself. The device
    // learns of it only with Save.
    QStringList &periods = RemoteConfigStore::instance().m_EnableTimeList_ac_ia_ac;
    if (periods.size() >= kMaxPeriods) {
        notify(tr("Error"), tr("Time entry must not exceed 24"));
        return;
    }
    const QString day = QString::number(comboBoxWeek->currentIndex());
    const QString start = asciitime::editText(startTimeEdit);
    const QString end = asciitime::editText(endTimeEdit);
    if (!checkTimeSpan(day, start, end, periods)) {
        notify(tr("Error"), tr("Add failure, please confirm whether the time conflicts!"));
        return;
    }
    // The form is day;start;end, for example 2;08:00:00;12:00:00, which checkTimeSpan splits at
    // the semicolons. The table is rebuilt from the list afterwards so that the two agree.
    periods.append(day + QLatin1Char(';') + start + QLatin1Char(';') + end);
    refreshTimeTable();
}

void AL_IOInput_Widget::onDeleteTimeBtnClicked()
{
    // Gets the table, its model and the stored list together, so the removal concerns both the
    // view and the data that Save sends. A false result leads to the request to select a period.
    if (!weekperiods::removeSelected(tableView, timeModel, &RemoteConfigStore::instance().m_EnableTimeList_ac_ia_ac))
        notify(tr("Error"), tr("Please select a period of time"));
}

// Copies the controls into the store and then builds the text from the store alone. Values without
// a usable control here, such as the channel types, port indexes and the PTZ action, therefore go
// back as the store holds them. The store keeps the new values whatever the outcome of the
// request.
void AL_IOInput_Widget::onSaveBtnClicked()
{
    RemoteConfigStore &s = RemoteConfigStore::instance();
    s.m_Enable_ac_ia_ac = comboBoxInputEnable->currentIndex() == 1 ? "1" : "0";
    s.m_TriggerType_ac_ia_ac = comboBoxTriggerType->currentIndex() == 0 ? "HIGH-LOW" : "LOW-HIGH";
    s.m_Enable_ac_aa_aoa = comboBoxOutputEnable->currentIndex() == 0 ? "0" : "1";
    s.m_TriggerType_ac_aa_aoa = comboBoxOutputType->currentIndex() == 0 ? "HIGH" : "LOW";
    s.m_Duration_ac_aa_aoa = durationEdit->text().toStdString();

    // Escapes each stored value before it is put between quotes, so that a quote or an angle
    // bracket in it cannot break the document.
    const auto v = [](const std::string &value) { return ConfigTextBuilder::escape(storeText(value)); };
    // An empty interval is sent as "0"; the store itself is not changed.
    const std::string interval = s.m_Interval_ac_aa_ptz.empty() ? "0" : s.m_Interval_ac_aa_ptz;
    const QByteArray text = "<InputAlarm>\n<AlarmChannel\nTriggerType=\"" + v(s.m_TriggerType_ac_ia_ac) +
                            "\"\nPortIndex=\"" + v(s.m_PortIndex_ac_ia_ac) + "\"\nEnable=\"" + v(s.m_Enable_ac_ia_ac) +
                            "\"\nChannelType=\"" + v(s.m_ChannelType_ac_ia_ac) + "\" >\n<EnableTimeList>" +
                            weekperiods::workdays(s.m_EnableTimeList_ac_ia_ac) +
                            "\n</EnableTimeList>\n<AlarmAction>\n<AlarmOutputAction\nEnable=\"" +
                            v(s.m_Enable_ac_aa_aoa) + "\"\nPortIndex=\"" + v(s.m_PortIndex_ac_aa_aoa) +
                            "\"\nChannelType=\"" + v(s.m_ChannelType_ac_aa_aoa) + "\"\nTriggerType=\"" +
                            v(s.m_TriggerType_ac_aa_aoa) + "\"\nDuration=\"" + v(s.m_Duration_ac_aa_aoa) +
                            "\" />\n<PTZAction\nEnable=\"" + v(s.m_Enable_ac_aa_ptz) + "\"\nActionType=\"" +
                            v(s.m_ActionType_ac_aa_ptz) + "\" >\n<PresetPosition\nInterval=\"" + v(interval) +
                            "\" >\n<PTZPosition\nPositionIndex=\"" + v(s.m_PositionIndex1_ac_aa_ptz) +
                            "\" />\n</PresetPosition>\n</PTZAction>\n</AlarmAction>\n</AlarmChannel>\n</InputAlarm>";
    saveConfig(kSetInputAlarm, text);
}
