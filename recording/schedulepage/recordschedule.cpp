/*
 * Runs the page on which record strategies are listed, edited, started and stopped. The
 * constructor builds the tree and the time rows, then loads the strategy named by m_strSchName;
 * choosing another goes through resetShown and loadScheme to showScheme, which copies it into
 * m_schCurrent and refreshes the display. Edits are made in m_schCurrent or a copy of it and reach
 * the record manager through writeBack. m_mapSchRunning holds run marks keyed by UTF-8 name, and
 * m_bRestartPending carries changed advanced settings to the next Save, which stops a running
 * strategy and then calls the On button's handler.
 */
#include "recordschedule.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "recordadddevicesdlg.h"
#include "recordmanager.h"
#include "scheduledialogs.h"
#include "scheduletimes.h"
#include "sdkcore.h"
#include "skinhelper.h"
#include "timerangectrl.h"
#include "ui_recordschedule.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QRadioButton>
#include <QStandardItemModel>

#include <cstring>

namespace {

constexpr uint32_t kRangeColour = 0xffb9cc88;

RecordSchedule::Factory &factoryHook()
{
    static RecordSchedule::Factory factory;
    return factory;
}

RecordSchedule::StateListener &listenerHook()
{
    static RecordSchedule::StateListener listener;
    return listener;
}

QString skinFile(const char *folder, const char *name)
{
    return skinApplicationFolder() + QStringLiteral("/Skin/Default/") + QLatin1String(folder) + QLatin1Char('/')
           + QLatin1String(name);
}

} // namespace

RecordSchedule::RecordSchedule(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RecordSchedule)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("RecordSchedule"));
    ui->m_treeRecordSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_strSchName = QString::fromLatin1(ScheduleMembers::defaultStrategy);
    // Until a strategy is loaded the handlers find a zeroed scheme, with no devices and no storage
    // paths, and not random memory.
    std::memset(&m_schCurrent, 0, sizeof m_schCurrent);
    connect(this, &RecordSchedule::delDevice, this, &RecordSchedule::onDelDevice);
    connect(ui->m_treeRecordSchedule, &QWidget::customContextMenuRequested, this,
            &RecordSchedule::onCustomContextMenuRequested);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(235, 235, 235));
    setPalette(pal);
    setAutoFillBackground(true);

    for (QPushButton *button : {ui->m_btnAddSchedule, ui->m_btnDelSchedule, ui->m_btnAddDevices, ui->m_btnDelDevices,
                                ui->m_btnAdvance, ui->m_btnSave, ui->m_btnOn})
        setButtonSkin(button, SkinMainWindow, QStringLiteral("btnCommon.png"), QStringLiteral("btnCommonA.png"),
                      QStringLiteral("btnCommonA.png"));

    m_pixTitle = QPixmap(skinFile("MainWinodw", "DevManage.png"));
    QFont font = ui->m_lblSchTime->font();
    font.setPointSize(11);
    ui->m_lblSchTime->setFont(font);
    ui->m_lblSchDevice->setFont(font);

    QTableWidget *table = ui->m_tableDevice;
    table->setColumnCount(5);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The radio buttons and time rows must exist before loadScheme runs below, because showScheme
    // writes to them.
    buildTimeArea();

    buildStrategyTree();
    fillStrategyTree();
    // Making a row current emits no clicked signal, so this just highlights the first strategy;
    // the loadScheme call below fills the page.
    if (m_itemRoot->rowCount() > 0)
        ui->m_treeRecordSchedule->setCurrentIndex(m_itemRoot->child(0)->index());
    buildStateDisplay();
    restartAtStartup();
    m_bRestartPending = false;
    loadScheme(m_strSchName);
    // The button is hidden, but its handler stays in use: on_m_btnAdvance_clicked calls it once
    // the advanced settings are accepted.
    ui->m_btnSave->hide();
}

RecordSchedule::~RecordSchedule()
{
    delete ui;
}

void RecordSchedule::setFactory(Factory factory)
{
    factoryHook() = std::move(factory);
}

RecordSchedule *RecordSchedule::create(QWidget *parent)
{
    return factoryHook() ? factoryHook()(parent) : new RecordSchedule(parent);
}

void RecordSchedule::setStateListener(StateListener listener)
{
    listenerHook() = std::move(listener);
}

void RecordSchedule::tellState(const QString &name, bool running)
{
    if (listenerHook())
        listenerHook()(name, running);
}

void RecordSchedule::buildTimeArea()
{
    auto *title = new QHBoxLayout(ui->m_lblSchTime);
    title->setContentsMargins(0, 0, 0, 0);
    title->addWidget(new QLabel(tr("  Record time"), ui->m_lblSchTime));
    title->addSpacing(20);
    // The three radio buttons share one parent, which makes Qt treat them as exclusive: checking
    // one clears the others.
    m_btnEveryDay = new QRadioButton(tr("All day"), ui->m_lblSchTime);
    m_btnEveryDay->setObjectName(QStringLiteral("btn_every_day"));
    m_btnWorkDay = new QRadioButton(tr("Workday"), ui->m_lblSchTime);
    m_btnWorkDay->setObjectName(QStringLiteral("btn_work_day"));
    m_btnCustom = new QRadioButton(tr("Custom"), ui->m_lblSchTime);
    m_btnCustom->setObjectName(QStringLiteral("btn_custom"));
    for (QRadioButton *button : {m_btnEveryDay, m_btnWorkDay, m_btnCustom})
        title->addWidget(button);
    title->addSpacing(20);
    auto *save = new QPushButton(tr("Save"), ui->m_lblSchTime);
    save->setObjectName(QStringLiteral("btn_save_time"));
    setButtonSkin(save, SkinMainWindow, QStringLiteral("btnCommon.png"), QStringLiteral("btnCommonA.png"),
                  QStringLiteral("btnCommonA.png"));
    save->setFixedSize(75, 23);
    title->addWidget(save);
    title->addStretch();
    // The handlers hang on clicked and not on toggled. setChecked in showScheme therefore does not
    // run them, and showing a strategy cannot overwrite its ranges with a preset.
    connect(m_btnEveryDay, &QRadioButton::clicked, this, &RecordSchedule::onBtnEveryDayClicked);
    connect(m_btnWorkDay, &QRadioButton::clicked, this, &RecordSchedule::onBtnWorkDayClicked);
    connect(m_btnCustom, &QRadioButton::clicked, this, &RecordSchedule::onBtnCustomClicked);
    connect(save, &QPushButton::clicked, this, &RecordSchedule::onBtnSaveTimeClicked);

    ui->m_tableTime->setStyleSheet(QStringLiteral("#m_tableTime{border:1px solid rgb(130,135,144)}"));
    ui->m_tableTime->setAttribute(Qt::WA_StyledBackground);
    auto *grid = new QGridLayout(ui->m_tableTime);
    const QString days[7] = {tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"),
                             tr("Friday"), tr("Saturday"), tr("Sunday")};
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(new QLabel(days[i], ui->m_tableTime), i, 0);
        auto *row = new TimeRangeCtrl(ui->m_tableTime);
        row->setObjectName(QStringLiteral("timeRow%1").arg(i));
        // Row 0 is Monday, and the same index is used for m_rows and for the days array of a
        // scheme, so the order of the labels must not change alone.
        row->setIdentify(i);
        QPalette pal = row->palette();
        pal.setColor(QPalette::Window, QColor(160, 160, 160));
        row->setPalette(pal);
        row->setAutoFillBackground(true);
        row->setToolTip(tr("Drag up the time period for removal"));
        row->setMaxRanges(ScheduleTimes::maxDayRanges);
        connect(row, &TimeRangeCtrl::timeRangeChanged, this, &RecordSchedule::onTimeRangeChanged);
        grid->addWidget(row, i, 1, 1, 20);
        m_rows[i] = row;
    }
}

void RecordSchedule::buildStrategyTree()
{
    QTreeView *tree = ui->m_treeRecordSchedule;
    tree->setHeaderHidden(true);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_iconSchedule = QIcon(skinFile("Playback", "icnGroup.png"));
    m_modelSchedule = new QStandardItemModel(tree);
    m_modelSchedule->setHorizontalHeaderLabels({tr("Record strategy")});
    m_itemRoot = new QStandardItem(QIcon(skinFile("Playback", "icnService.png")), tr("Record strategy"));
    m_itemRoot->setEditable(false);
    m_modelSchedule->appendRow(m_itemRoot);
    tree->setModel(m_modelSchedule);
}

void RecordSchedule::fillStrategyTree()
{
    QList<RecordScheme> schemes;
    // Without a record manager the list stays empty and the tree shows just its root.
    if (RecordManager *manager = RecordManager::fromSdk())
        manager->getSchemes(schemes);
    for (const RecordScheme &s : qAsConst(schemes))
        addStrategyItem(QString::fromUtf8(fieldText(s.schName)));
    ui->m_treeRecordSchedule->expandAll();
}

QStandardItem *RecordSchedule::addStrategyItem(const QString &name)
{
    // An empty name gets no item and the result is null, which is why on_m_btnAddSchedule_clicked
    // tests the item before selecting it.
    if (name.isEmpty())
        return nullptr;
    auto *item = new QStandardItem(m_iconSchedule, name);
    item->setEditable(false);
    // The tree is narrow: a long name ends in an ellipsis, whole here.
    item->setToolTip(name);
    m_itemRoot->appendRow(item);
    ui->m_treeRecordSchedule->expandAll();
    return item;
}

void RecordSchedule::adjustLayout()
{
    const int w = width();
    const int h = height();
    // The right-hand part starts at x 235 and leaves 10 pixels at the right edge, hence 245. The
    // heights are counted from the bottom: at h = 700 the device table covers 68 to 192, the time
    // title starts at 202, the time table covers 237 to 657 and the buttons start at 667. A change
    // to one offset has to be carried through the others.
    const int a = w - 245;
    ui->m_btnAddSchedule->setGeometry(5, 5, 107, 23);
    ui->m_btnDelSchedule->setGeometry(115, 5, 107, 23);
    ui->m_treeRecordSchedule->setGeometry(5, 33, 217, h - 38);
    ui->m_lblSchDevice->setGeometry(235, 5, a, 30);
    ui->m_btnAddDevices->setGeometry(235, 40, 75, 23);
    ui->m_btnDelDevices->setGeometry(315, 40, 75, 23);
    ui->m_tableDevice->setGeometry(235, 68, a, h - 576);
    // Four of the five columns get a fifth of the width each; the last one stretches over the
    // remainder, as set in the constructor.
    for (int c = 0; c < 4; ++c)
        ui->m_tableDevice->setColumnWidth(c, ui->m_tableDevice->width() / 5);
    ui->m_lblSchTime->setGeometry(235, h - 498, a, 30);
    ui->m_tableTime->setGeometry(235, h - 463, a, 420);
    // The buttons grow to their texts (a translation may be longer); the
    // skin draws no margins of its own, so the text keeps some room from
    // the button's edges.
    constexpr int margins = 2 * 6;
    const int advance = qMax(75, ui->m_btnAdvance->sizeHint().width() + margins);
    ui->m_btnAdvance->setGeometry(235, h - 33, advance, 23);
    const int on = qMax(75, ui->m_btnOn->sizeHint().width() + margins);
    ui->m_btnOn->setGeometry(235 + advance + 5, h - 33, on, 23);
    // The state label begins 10 pixels after the On button, wherever the button texts push it:
    // with both buttons at 75 pixels it starts at 400. The qMax below keeps its width from going
    // negative on a narrow page.
    const int state = 235 + advance + 5 + on + 10;
    m_lblState->setGeometry(state, h - 33, qMax(0, w - state - 10), 23);
}

void RecordSchedule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(ui->m_lblSchDevice->geometry(), m_pixTitle);
    painter.drawPixmap(ui->m_lblSchTime->geometry(), m_pixTitle);
}

// ---- Showing a strategy ----

int RecordSchedule::showScheme(const RecordScheme *scheme)
{
    if (!scheme)
        return -1;
    // Callers may pass m_schCurrent itself to refresh the page; memcpy must not be given
    // overlapping memory, so the copy is skipped then.
    if (&m_schCurrent != scheme)
        std::memcpy(&m_schCurrent, scheme, sizeof m_schCurrent);
    const QString name = QString::fromUtf8(fieldText(m_schCurrent.schName));
    RecordManager *manager = RecordManager::fromSdk();
    // The button text and the mark follow what the manager reports as running, not the stored
    // iTurnOn flag, so showing a strategy also brings its mark up to date.
    const bool running = manager && manager->isScheduleRunning(m_schCurrent);
    m_mapSchRunning[name.toUtf8()] = running;
    ui->m_btnOn->setText(running ? tr("Stop") : tr("Start"));
    showStoredRanges(m_schCurrent);
    const ScheduleTimes::TimeMode mode = ScheduleTimes::timeModeOf(m_schCurrent);
    QRadioButton *checked = mode == ScheduleTimes::TimeMode::AllDay    ? m_btnEveryDay
                            : mode == ScheduleTimes::TimeMode::Workday ? m_btnWorkDay
                                                                       : m_btnCustom;
    checked->setChecked(true);
    // Ranges can be edited just in custom mode; in the two preset modes the rows are for display.
    for (TimeRangeCtrl *row : m_rows)
        row->setEnabled(mode == ScheduleTimes::TimeMode::Custom);
    fillDeviceTable(m_schCurrent);
    showState(name);
    return 0;
}

void RecordSchedule::showStoredRanges(const RecordScheme &scheme)
{
    for (int i = 0; i < 7; ++i) {
        // Ranges are added one at a time, so the row has to be emptied first or the old strategy's
        // ranges would remain beside the new ones.
        m_rows[i]->clearRanges();
        for (const TimeRangePtr &range : ScheduleTimes::rangesOfDay(scheme.days[i], m_rows[i]->dayStart()))
            m_rows[i]->addTimeRange(range);
    }
}

int RecordSchedule::loadScheme(const QString &name)
{
    RecordManager *manager = RecordManager::fromSdk();
    RecordScheme scheme;
    std::memset(&scheme, 0, sizeof scheme);
    // An unknown name or a missing manager gives -1 and leaves the page as it was; resetShown
    // clears m_schCurrent beforehand for that reason.
    if (!manager || manager->getScheme(name.toUtf8(), &scheme) != 0)
        return -1;
    return showScheme(&scheme);
}

void RecordSchedule::fillDeviceTable(const RecordScheme &scheme)
{
    QTableWidget *table = ui->m_tableDevice;
    table->clearContents();
    const int count = qBound(0, scheme.iDevCount, 256);
    // Five devices stand in a row and the division rounds up: 7 entries give (7 + 4) / 5 = 2 rows,
    // and 0 entries give none.
    table->setRowCount((count + 4) / 5);
    for (int k = 0; k < count; ++k) {
        auto *item = new QTableWidgetItem(entryLabel(scheme.devices[k]));
        item->setTextAlignment(Qt::AlignCenter);
        // The item carries its index into the devices array, and entriesOfItems depends on it to
        // find the entry again. Entry 7, for example, sits in row 1, column 2.
        item->setData(Qt::UserRole, k);
        table->setItem(k / 5, k % 5, item);
    }
}

// The device's name, and for a channel of an NVR or a lens of a dual-lens
// camera the channel's own name (as the live view's tree shows it).
QString RecordSchedule::entryLabel(const RecordSchemeDevice &entry) const
{
    RecordManager *manager = RecordManager::fromSdk();
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    const DRV_DEV_INFO *record = manager ? manager->findRecord(entry) : nullptr;
    // When no record can be found, the label is made from what the entry itself stores, its serial
    // and channel, so the entry stays visible and can still be selected for deletion.
    if (!record || !registry) {
        const QByteArray id = fieldText(entry.serialId);
        qDebug("not found device by id, id=%s,ch=%d", id.constData(), entry.channel);
        const QString device = id.isEmpty() ? tr("Unknown device") : QString::fromUtf8(id);
        return entry.channel > 0 ? tr("%1 - channel %2").arg(device).arg(entry.channel) : device;
    }
    const QString name = QString::fromUtf8(fieldText(record->name));
    if (record->channel == 0)
        return name;
    // A channel is labelled with its device's name in front. If the device is not found, the
    // channel record's devId stands in, and a channel without a name shows its number, as in "Gate
    // - channel 3".
    DRV_DEV_INFO *parent = nullptr;
    registry->findDevice(deviceKey(record), &parent);
    const QString device = parent ? QString::fromUtf8(fieldText(parent->name)) : QString::fromUtf8(fieldText(record->devId));
    return tr("%1 - %2").arg(device, name.isEmpty() ? tr("channel %1").arg(record->channel) : name);
}

// ---- Time modes ----

void RecordSchedule::onBtnEveryDayClicked(bool)
{
    // This changes just the rows on screen; m_schCurrent keeps its old days until
    // onBtnSaveTimeClicked reads the rows.
    for (TimeRangeCtrl *row : m_rows) {
        row->clearRanges();
        row->fillWholeDay(0, kRangeColour);
        row->setEnabled(false);
    }
}

void RecordSchedule::onBtnWorkDayClicked(bool)
{
    for (int i = 0; i < 7; ++i) {
        TimeRangeCtrl *row = m_rows[i];
        row->clearRanges();
        row->setEnabled(false);
        // Rows 5 and 6 are Saturday and Sunday. They have been cleared and locked by now and stay
        // empty.
        if (i >= 5)
            continue;
        auto range = std::make_shared<_TimeRangeRecord>();
        range->start = row->timeOfDay(8, 0, 0);
        range->end = row->timeOfDay(17, 59, 59);
        range->colour = kRangeColour;
        row->addTimeRange(range);
    }
}

void RecordSchedule::onBtnCustomClicked(bool)
{
    // Going back to custom shows the ranges last held in m_schCurrent, so a preset that was
    // clicked but not saved is dropped.
    showStoredRanges(m_schCurrent);
    m_btnCustom->setChecked(true);
    for (TimeRangeCtrl *row : m_rows)
        row->setEnabled(true);
}

void RecordSchedule::onBtnSaveTimeClicked(bool)
{
    // The rows are the source here: every day of m_schCurrent is rebuilt from what its row shows,
    // whichever mode is checked.
    for (int i = 0; i < 7; ++i)
        m_schCurrent.days[i] = ScheduleTimes::dayOfRanges(m_rows[i]->timeRanges(), m_rows[i]->dayStart(), i);
    writeBack(m_schCurrent);
}

void RecordSchedule::onTimeRangeChanged(int)
{
    // Edits reach the strategy only through Save.
}

void RecordSchedule::writeBack(const RecordScheme &scheme)
{
    RecordManager *manager = RecordManager::fromSdk();
    if (!manager)
        return;
    // The manager's copy is updated before the schedule is applied and saved. m_schCurrent is not
    // touched, so a caller that passes another scheme must also call showScheme to bring the page
    // in line.
    manager->updateScheme(&scheme);
    manager->applyRecordSchedule(scheme);
    manager->saveScheme(scheme);
}

// ---- Strategies ----

void RecordSchedule::on_m_treeRecordSchedule_clicked(QModelIndex index)
{
    // The root item has no valid parent, so a click on it, or on empty space, changes nothing.
    if (!index.isValid() || !index.parent().isValid())
        return;
    const QString name = index.data().toString();
    // Clicking the strategy already shown does not reload it, which keeps time edits that have not
    // been saved.
    if (name != m_strSchName)
        resetShown(name);
}

void RecordSchedule::resetShown(const QString &name)
{
    m_strSchName = name;
    // A pending restart and collected entries belong to the strategy being left; kept, they would
    // act on the next one.
    m_bRestartPending = false;
    m_listDevEntries.clear();
    std::memset(&m_schCurrent, 0, sizeof m_schCurrent);
    loadScheme(name);
}

void RecordSchedule::on_m_btnAddSchedule_clicked()
{
    QString text;
    AddstrategyDlg dialog(&text, this);
    if (ScheduleDialogs::run(dialog) != QDialog::Accepted)
        return;
    const QString name = text.trimmed();
    RecordManager *manager = RecordManager::fromSdk();
    // An empty name or one already in use ends the action without a message and leaves the page
    // unchanged.
    if (name.isEmpty() || !manager || manager->containsScheme(name.toUtf8()))
        return;
    // The limit counts UTF-8 bytes, not characters, so ten three-byte characters count as 30. A
    // name exactly as long as the field is refused too, because the terminator needs the last
    // byte.
    if (name.toUtf8().size() >= int(sizeof(RecordScheme::schName))) {
        ScheduleDialogs::hint(tr("The strategy name is too long, please enter a shorter name"));
        return;
    }
    m_btnEveryDay->setChecked(true);
    if (manager->addScheme(name) != 0)
        return;
    QStandardItem *item = addStrategyItem(name);
    m_strSchName = name;
    // Selecting the new item further down emits no clicked signal, so the strategy has to be
    // loaded here explicitly.
    loadScheme(name);
    if (item)
        ui->m_treeRecordSchedule->setCurrentIndex(item->index());
    ui->m_treeRecordSchedule->setFocus(Qt::OtherFocusReason);
}

void RecordSchedule::on_m_btnDelSchedule_clicked()
{
    // The strategy to delete is the tree's current item and not m_strSchName, so the two may
    // differ.
    const QString name = ui->m_treeRecordSchedule->currentIndex().data().toString();
    RecordManager *manager = RecordManager::fromSdk();
    if (name == QLatin1String(ScheduleMembers::defaultStrategy) || !manager)
        return;
    const QByteArray key = name.toUtf8();
    RecordScheme scheme;
    if (manager->getScheme(key, &scheme) != 0)
        return;
    // The stronger warning needs both the stored flag and the run mark; a strategy that is turned
    // on but not marked as running gets the plain question.
    const QString question = scheme.iTurnOn && isMarkedRunning(name)
                                 ? tr("The strategy is in the record, are you sure you want to delete it?")
                                 : tr("Are you sure you want to delete this strategy?");
    if (ScheduleDialogs::hint(question) != 1)
        return;
    // Recording is stopped while the key still names a stored strategy; after deleteScheme there
    // would be nothing left to look up.
    manager->stopRecordSchedule(key);
    ui->m_btnOn->setText(tr("Enable"));
    if (manager->deleteScheme(key) != 0)
        return;
    // The mark goes with the strategy, or a new one given the same name would inherit it.
    m_mapSchRunning.remove(key);
    for (int row = 0; row < m_itemRoot->rowCount(); ++row) {
        if (m_itemRoot->child(row)->text() == name) {
            m_itemRoot->removeRow(row);
            break;
        }
    }
    // Removing the row makes the view choose another current item. Treating that item as clicked
    // loads it, so the page no longer shows the deleted strategy; if the root became current,
    // nothing is loaded.
    on_m_treeRecordSchedule_clicked(ui->m_treeRecordSchedule->currentIndex());
}

// ---- Devices ----

void RecordSchedule::on_m_btnAddDevices_clicked()
{
    // The dialog appends to a copy, so cancelling it leaves m_schCurrent unchanged.
    RecordScheme copy = m_schCurrent;
    recordAddDevicesDlg dialog(&copy, this);
    if (ScheduleDialogs::run(dialog) != QDialog::Accepted)
        return;
    takeRepairedSerials(copy);
    // This makes the copy the current scheme, which the next line writes back, and refreshes the
    // run mark that the test below reads.
    showScheme(&copy);
    writeBack(m_schCurrent);
    // A strategy stored as turned on but not marked as running is started now that its devices
    // have been chosen; one already running gets its new entries through writeBack.
    if (copy.iTurnOn && !isMarkedRunning(m_strSchName)) {
        setMark(m_strSchName, true);
        if (RecordManager *manager = RecordManager::fromSdk())
            manager->startRecordSchedule(m_strSchName.toUtf8());
        ui->m_btnOn->setText(tr("Stop"));
        setNote(m_strSchName, QString());
    }
}

void RecordSchedule::removeEntries(RecordScheme &scheme, const QList<RecordSchemeDevice> &entries)
{
    const auto listed = [&entries](const RecordSchemeDevice &d) {
        for (const RecordSchemeDevice &e : entries) {
            // Serial and channel must both match. Removing one channel of an NVR leaves its other
            // channels in place, while duplicates of the same pair are all removed.
            if (fieldText(e.serialId) == fieldText(d.serialId) && e.channel == d.channel)
                return true;
        }
        return false;
    };
    const int count = qBound(0, scheme.iDevCount, 256);
    // The entries are packed in place. kept never runs ahead of i, so no entry is overwritten
    // before it is read: from A, B, C, D without B and C, D moves to slot 1 and kept ends at 2.
    int kept = 0;
    for (int i = 0; i < count && kept < 256; ++i) {
        if (!listed(scheme.devices[i]))
            scheme.devices[kept++] = scheme.devices[i];
    }
    // The freed slots are cleared, or the moved entries would remain as stale copies behind the
    // new count.
    for (int i = kept; i < 256; ++i)
        std::memset(&scheme.devices[i], 0, sizeof scheme.devices[i]);
    scheme.iDevCount = kept;
}

QList<QTableWidgetItem *> RecordSchedule::collectSelectedItems() const
{
    QList<QTableWidgetItem *> items;
    for (const QTableWidgetSelectionRange &range : ui->m_tableDevice->selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
                // The last row may be only partly filled, and its cells without an item return
                // null.
                if (QTableWidgetItem *item = ui->m_tableDevice->item(row, column))
                    items << item;
            }
        }
    }
    return items;
}

void RecordSchedule::entriesOfItems(const QList<QTableWidgetItem *> &items)
{
    const int count = qBound(0, m_schCurrent.iDevCount, 256);
    for (QTableWidgetItem *item : items) {
        if (item->text().isEmpty())
            continue;
        bool ok = false;
        // The stored index refers to m_schCurrent, so this must run before the page takes over a
        // scheme with entries removed. A missing or outdated index is ignored.
        const int k = item->data(Qt::UserRole).toInt(&ok);
        if (ok && k >= 0 && k < count)
            m_listDevEntries << m_schCurrent.devices[k];
    }
}

bool RecordSchedule::deleteSelectedDevices(bool withMessages)
{
    const QString message = tr("Please select the device you want to delete!");
    const QList<QTableWidgetItem *> items = collectSelectedItems();
    if (items.isEmpty()) {
        if (withMessages)
            ScheduleDialogs::hint(message);
        return false;
    }
    // The removal is made in a copy; m_schCurrent must stay as it is while entriesOfItems looks up
    // the selected indices in it.
    RecordScheme copy = m_schCurrent;
    entriesOfItems(items);
    if (m_listDevEntries.isEmpty()) {
        if (withMessages)
            ScheduleDialogs::hint(message);
        return false;
    }
    removeEntries(copy, m_listDevEntries);
    writeBack(copy);
    if (RecordManager *manager = RecordManager::fromSdk()) {
        // The recordings are stopped from the collected list because the scheme written back no
        // longer contains these entries.
        for (const RecordSchemeDevice &entry : qAsConst(m_listDevEntries))
            manager->stopSchemeDeviceRecord(entry);
    }
    m_listDevEntries.clear();
    // Showing the copy clears the table, which deletes its items, so the pointers in items must
    // not be used from here on.
    showScheme(&copy);
    // When the last device is gone, a strategy still marked as running has nothing left to record
    // and is stopped as a whole.
    if (copy.iDevCount == 0 && isMarkedRunning(QString::fromUtf8(fieldText(copy.schName))))
        stopSchedule(copy);
    return true;
}

void RecordSchedule::on_m_btnDelDevices_clicked()
{
    deleteSelectedDevices(true);
}

void RecordSchedule::removeAllDevices()
{
    // Deleting everything takes the same path as deleting a selection, but without messages, so an
    // empty table is passed over silently.
    ui->m_tableDevice->selectAll();
    deleteSelectedDevices(false);
}

// ---- Advanced settings and Save ----

void RecordSchedule::on_m_btnAdvance_clicked()
{
    RecordScheme copy = m_schCurrent;
    recordAdvanceConfigDlg dialog(&copy, this);
    if (ScheduleDialogs::run(dialog) != QDialog::Accepted)
        return;
    takeRepairedSerials(copy);
    // The flag has to be set before the Save handler is called below, as that is where it is used.
    // A strategy that is not running needs no restart and leaves it alone.
    if (isMarkedRunning(m_strSchName))
        m_bRestartPending = dialog.changed;
    m_schCurrent = copy;
    on_m_btnSave_clicked();
}

void RecordSchedule::on_m_btnSave_clicked()
{
    // Both checks come before any write: a refused Save stores nothing, and m_bRestartPending
    // stays set for the next attempt.
    if (m_schCurrent.iDevCount <= 0) {
        ScheduleDialogs::hint(tr("Please add at least one device"));
        return;
    }
    if (m_schCurrent.iStoragePathCount <= 0) {
        ScheduleDialogs::hint(tr("Please add at least one video save path"));
        return;
    }
    // This takes the time rows into m_schCurrent, so Save also stores time edits for which the
    // time area's own button was not pressed.
    onBtnSaveTimeClicked(false);
    bool restart = false;
    if (m_bRestartPending && isMarkedRunning(m_strSchName)) {
        // The flag is cleared as it is used, so one change of settings causes one restart and a
        // later Save does not interrupt the recording again.
        m_bRestartPending = false;
        stopSchedule(m_schCurrent);
        restart = true;
    }
    // The write stands between the stop and the On handler, so the manager holds the new settings
    // before that handler runs.
    writeBack(m_schCurrent);
    if (restart)
        on_m_btnOn_clicked();
}
