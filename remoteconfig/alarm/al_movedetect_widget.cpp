/*
 * Runs a settings page for camera motion detection: it reads values from RemoteConfigStore into
 * controls, lets the user change them and sends them back as one XML document. The controls and
 * the preview are built on the first onRefreshUI, so slots that can run earlier test uiBuilt or
 * m_view. After that the controls hold the edited state: configText reads them when saving, while
 * the watched cells come from the preview overlay or the stored text. The block-count box ties the
 * pieces together, as its entry text gives the grid size to the overlay, the refit after enabling
 * and the save. The schedule lives in the table model, where each added span is first checked
 * against the rows present.
 */
#include "al_movedetect_widget.h"

#include "asciitime.h"
#include "maskoverlay.h"
#include "mediapreview.h"
#include "pagewidgets.h"
#include "pavolenevent.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"
#include "rendermode.h"
#include "weekperiods.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// getRemoteConfigCmd asks for both documents; the save goes out under kSetMotionAlarm.
constexpr int kMotionGetRecordConfig = 700;
constexpr int kMotionGetAlarmConfig = 800;
constexpr int kSetMotionAlarm = 822;
// Item data role on the day column that keeps the day number, 0 to 7, beside the shown day name.
// Comparing and saving use this number, so they do not depend on the label text.
constexpr int kDayRole = Qt::UserRole + 1;
constexpr int kPreviewSlot = 1;  // the sub stream

struct BlockSize
{
    int columns;
    int rows;
};
// The order must match fillBlockList, because selectBlockCount uses the position found here as the
// index in the box. Sizes are looked up by their product, which works because the products 396,
// 16, 12, 9, 6, 4 and 1 all differ.
const BlockSize kBlocks22x18[] = {{22, 18}, {4, 4}, {4, 3}, {3, 3}, {3, 2}, {2, 2}, {1, 1}};
const BlockSize kBlocks[] = {{4, 4}, {4, 3}, {3, 3}, {3, 2}, {2, 2}, {1, 1}};

// "1hhmmss" as a number: times compare to the second.
int timeKey(const QString &time)
{
    // Parts that cannot be read stay 0, so "08:30" gives 1083000, the same as "08:30:00".
    int h = 0, m = 0, s = 0;
    std::sscanf(time.toLatin1().constData(), "%2d:%2d:%2d", &h, &m, &s);
    return 1000000 + h * 10000 + m * 100 + s;
}

// Brings a time to two digits per part, so "8:5:0" becomes "08:05:00" and stored spans look the
// same in the table as typed ones.
QString timeText(const QString &time)
{
    int h = 0, m = 0, s = 0;
    std::sscanf(time.toLatin1().constData(), "%2d:%2d:%2d", &h, &m, &s);
    return QString::asprintf("%02d:%02d:%02d", h, m, s);
}

QDateTimeEdit *timeEditor(QWidget *parent, const QString &format, QTime time, int width)
{
    auto *edit = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
    edit->setDisplayFormat(format);
    // An invalid time, such as a default QTime(), leaves the current clock time in the editor.
    if (time.isValid())
        edit->setTime(time);
    if (width > 0)
        edit->setFixedWidth(width);
    return edit;
}

// The items are translated in the "QWidget" context, so callers must mark their texts with
// QT_TRANSLATE_NOOP under that same context or they will not be found. A width of 0 leaves the
// size to the layout.
QComboBox *motionChoice(QWidget *parent, std::initializer_list<const char *> items, int width = 0)
{
    auto *combo = new QComboBox(parent);
    for (const char *item : items)
        combo->addItem(QCoreApplication::translate("QWidget", item));
    if (width > 0)
        combo->setFixedWidth(width);
    return combo;
}

// The cells of `count` blocks: "0" stays unwatched, anything else and the
// blocks past the end of the text are watched.
std::string fittedCells(std::string cells, int count)
{
    // Cuts a long text and pads a short one with watched cells: "0120" fitted to 6 becomes
    // "011011".
    cells.resize(size_t(count), '1');
    for (char &c : cells)
        c = c == '0' ? '0' : '1';
    return cells;
}

// Cell texts through the view: 495 characters, or a larger grid's own size
// (the square sizes reach 32 * 32).
int cellLimit(int cells)
{
    // A 22 x 18 grid has 396 cells and gets the limit 495; a 32 x 32 grid has 1024 and gets 1024.
    return qMax(int(AL_MoveDetect_Widget::kMaxCells), cells);
}

} // namespace

AL_MoveDetect_Widget::AL_MoveDetect_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
    // The 60 ms tick drives the repainting in timerEvent for the whole life of the page, whether
    // or not a preview runs.
    startTimer(60);
}

AL_MoveDetect_Widget::~AL_MoveDetect_Widget()
{
    // Stopping has to happen in the body, while m_view and m_deviceCap still exist; the members
    // are destroyed only afterwards.
    stopPreview();
}

// Returns -1 for a null capability and 0 when a copy is already held; otherwise the result of
// keepDeviceInfo. A later call therefore does not replace the capability that the preview was
// started with.
int AL_MoveDetect_Widget::setDeviceInfo(DeviceCapability *capability)
{
    if (!capability)
        return -1;
    if (m_deviceCap)
        return 0;  // the first copy serves the page's life
    return keepDeviceInfo(capability);
}

void AL_MoveDetect_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    // Stored before the requests, as mappedCapability later uses this handle as the key into the
    // capability map.
    m_loginHandle = loginHandle;
    requestGet(kMotionGetAlarmConfig);
    requestGet(kMotionGetRecordConfig);
}

// Finds the capability by login handle and falls back to the page's own copy. The result can be
// null when neither exists, so callers test it. They also use it at once and do not keep the
// pointer, since it may point into the shared map.
const DeviceCapability *AL_MoveDetect_Widget::mappedCapability() const
{
    const QMap<int64_t, DeviceCapability> &map = deviceCapabilityMap();
    const auto it = map.constFind(m_loginHandle);
    // The page's own copy describes the same device: without it in the map
    // the box would stay empty and a save would write a 1*1 grid.
    return it == map.constEnd() ? m_deviceCap.get() : &it.value();
}

// Once initUI has connected the box, clearing and refilling it changes the current index and so
// runs onCbxBlockCount_currentIndexChanged, which resets the overlay to all cells watched. Anyone
// who refills the list must set the wanted cells afterwards, as onRefreshUI does.
void AL_MoveDetect_Widget::fillBlockList(bool with22x18)
{
    blockCountCombo->clear();
    if (with22x18)
        blockCountCombo->addItem(QStringLiteral("22*18"));
    for (const char *size : {"4*4", "4*3", "3*3", "3*2", "2*2", "1*1"})
        blockCountCombo->addItem(QString::fromLatin1(size));
}

// Builds all controls once, called from the first onRefreshUI. The login handle and capability
// should be known by then, because they decide the block list and whether the alarm output group
// is shown.
void AL_MoveDetect_Widget::initUI()
{
    const DeviceCapability *mapped = mappedCapability();

    // Motion alarm: the settings beside the preview.
    QGroupBox *motion = makeGreenGroup(tr("Motion Alarm"), this);
    const QRegExp percent(QStringLiteral("[1-9][0-9]|100"));
    const auto percentEdit = [this, &percent] {
        auto *edit = new QLineEdit(this);
        edit->setValidator(new QRegExpValidator(percent, edit));
        return edit;
    };
    enableCombo = motionChoice(this, {QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")});
    sensitivityEdit = percentEdit();
    thresholdEdit = percentEdit();
    blockCountCombo = new QComboBox(this);
    // Without a capability the box stays empty, and blockSizeOfEntry then answers 1 x 1.
    if (mapped)
        fillBlockList(mapped->MOTION_DETECT_22X18_BLOCK_ADD);
    nightCombo = motionChoice(this, {QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")});
    nightStartEdit = timeEditor(this, QStringLiteral("hh:mm:ss"), QTime(), 0);
    nightEndEdit = timeEditor(this, QStringLiteral("hh:mm:ss"), QTime(), 0);
    nightSensitivityEdit = percentEdit();
    nightThresholdEdit = percentEdit();
    auto *settings = new QGridLayout;
    settings->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<QString, QWidget *>> rows = {
        {tr("Motion Alarm"), enableCombo},
        {tr("Sensitivity(1-100)"), sensitivityEdit},
        {tr("Alarm Threshold(1-100)"), thresholdEdit},
        {tr("Block Count"), blockCountCombo},
        {tr("Enable Night Time"), nightCombo},
        {tr("Night Start Time"), nightStartEdit},
        {tr("Night End Time"), nightEndEdit},
        {tr("Night Sensitivity(1-100) "), nightSensitivityEdit},
        {tr("Night Alarm Threshold(1-100)"), nightThresholdEdit},
    };
    for (int r = 0; r < rows.size(); ++r) {
        settings->addWidget(new QLabel(rows[r].first, this), r, 0);
        settings->addWidget(rows[r].second, r, 2);
    }
    settings->setColumnMinimumWidth(1, 10);
    m_view = std::make_unique<MediaPreview>(this, m_channel, 0);
    m_view->widget()->setFixedSize(315, 200);
    m_view->masks()->setMotionGridEnabled(1);
    auto *viewGrid = new QGridLayout;
    viewGrid->setContentsMargins(0, 0, 0, 0);
    viewGrid->addWidget(m_view->widget(), 0, 0, Qt::AlignCenter);
    auto *motionRow = new QHBoxLayout(motion);
    motionRow->addLayout(settings);
    motionRow->addStretch();
    motionRow->addLayout(viewGrid);
    motionRow->addStretch();

    // The weekly schedule.
    QGroupBox *schedule = makeGreenGroup(tr("Motion Detection Alarm Schedule"), this);
    dayCombo = new QComboBox(this);
    weekperiods::fillDayChoice(dayCombo);
    dayCombo->setFixedWidth(100);
    // The two defaults span the whole day, 00:00:00 to 23:59:59, so Add without further editing
    // gives a full-day span.
    fromEdit = timeEditor(this, QStringLiteral("HH:mm:ss"), QTime(0, 0, 0), 100);
    toEdit = timeEditor(this, QStringLiteral("HH:mm:ss"), QTime(23, 59, 59), 100);
    addButton = makeSkinButton(tr("Add"), this);
    deleteButton = makeSkinButton(tr("Delete"), this);
    auto *editRow = new QHBoxLayout;
    editRow->addWidget(new QLabel(tr("Period"), this));
    editRow->addSpacing(10);
    editRow->addWidget(dayCombo);
    editRow->addSpacing(10);
    editRow->addWidget(new QLabel(tr("From"), this));
    editRow->addWidget(fromEdit);
    editRow->addWidget(new QLabel(tr("To"), this));
    editRow->addWidget(toEdit);
    editRow->addSpacing(10);
    editRow->addWidget(addButton);
    editRow->addSpacing(10);
    editRow->addWidget(deleteButton);
    editRow->addStretch();
    spanModel = new QStandardItemModel(this);
    spanTable = new QTableView(this);
    weekperiods::setUpTable(spanTable, spanModel);
    spanTable->setFixedSize(500, 100);
    const int widths[] = {70, 120, 150, 150};
    for (int c = 0; c < 4; ++c)
        spanTable->setColumnWidth(c, widths[c]);
    spanTable->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    auto *scheduleBox = new QVBoxLayout(schedule);
    scheduleBox->addLayout(editRow);
    scheduleBox->addWidget(spanTable);

    // The alarm output.
    outputGroup = makeGreenGroup(tr("Alarm Output"), this);
    outputCombo =
        motionChoice(this, {QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")}, 120);
    portCombo = motionChoice(this, {QT_TRANSLATE_NOOP("QWidget", "Port 1")}, 120);
    triggerTypeCombo =
        motionChoice(this, {QT_TRANSLATE_NOOP("QWidget", "High"), QT_TRANSLATE_NOOP("QWidget", "Low")}, 120);
    durationEdit = new QLineEdit(this);
    durationEdit->setObjectName(QStringLiteral("durationEdit"));
    durationEdit->setFixedWidth(120);
    // The validator still lets the field be left empty, which is why onSaveBtnClicked tests for
    // that itself.
    durationEdit->setValidator(new QIntValidator(0, 60, durationEdit));
    auto *outputGrid = new QGridLayout;
    const QList<QPair<QString, QWidget *>> outputRows = {{tr("Alarm Output"), outputCombo},
                                                         {tr("Alarm Output Port"), portCombo},
                                                         {tr("Alarm Output Type"), triggerTypeCombo},
                                                         {tr("Alarm Duration(0-60)"), durationEdit}};
    for (int r = 0; r < outputRows.size(); ++r) {
        outputGrid->addWidget(new QLabel(outputRows[r].first, this), r, 0);
        outputGrid->addWidget(outputRows[r].second, r, 1);
    }
    outputGrid->setColumnStretch(3, 1);
    auto *outputBox = new QVBoxLayout(outputGroup);
    outputBox->addLayout(outputGrid);
    outputBox->addStretch();

    saveButton = makeSkinButton(tr("Save"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(motion);
    layout->addWidget(schedule);
    // The group is a child of the page either way, so when it is not in the layout it must be
    // hidden or it would show unplaced. Its controls still exist, and configText reads them for
    // devices without an output too.
    if (mapped && mapped->gpio_output)
        layout->addWidget(outputGroup);
    else
        outputGroup->hide();
    layout->addWidget(saveButton);
    layout->addStretch();

    // Connected last, so that filling the boxes above does not run the slots while controls are
    // still being created.
    connect(enableCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AL_MoveDetect_Widget::onCbxStartUp_currentIndexChanged);
    connect(nightCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AL_MoveDetect_Widget::onCbxDaynightSwitch_currentIndexChanged);
    connect(outputCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AL_MoveDetect_Widget::onCbxOutputStartUp_currentIndexChanged);
    connect(blockCountCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AL_MoveDetect_Widget::onCbxBlockCount_currentIndexChanged);
    connect(saveButton, &PushButton::clicked, this, &AL_MoveDetect_Widget::onSaveBtnClicked);
    connect(addButton, &PushButton::clicked, this, &AL_MoveDetect_Widget::onAddTimeBtnClicked);
    connect(deleteButton, &PushButton::clicked, this, &AL_MoveDetect_Widget::onDeleteTimeBtnClicked);
    connect(spanTable, &QTableView::clicked, this, &AL_MoveDetect_Widget::onTableViewClicked);
}

// Selects the entry for a grid size in the box, rebuilding the list first if it is not the one
// this device uses. The sizes passed in may be changed, so the caller must go on with the values
// it gets back. Without a capability nothing is touched and the plain product is returned.
int AL_MoveDetect_Widget::selectBlockCount(int *columns, int *rows)
{
    const DeviceCapability *mapped = mappedCapability();
    if (!mapped)
        return *columns * *rows;
    const int product = *columns * *rows;
    // Looks for the first size with the same number of cells: 4 x 3 gives 12, which is index 1 in
    // kBlocks and index 2 in kBlocks22x18.
    const auto select = [&](const BlockSize *list, int count, int fallback) {
        for (int i = 0; i < count; ++i) {
            if (list[i].columns * list[i].rows == product) {
                blockCountCombo->setCurrentIndex(i);
                return;
            }
        }
        *columns = 4;
        blockCountCombo->setCurrentIndex(fallback);
    };
    if (mapped->MOTION_DETECT_22X18_BLOCK_ADD) {
        // Refilled only when the number of entries differs, because a refill loses the selection
        // and resets the overlay.
        if (blockCountCombo->count() != int(std::size(kBlocks22x18)))
            fillBlockList(true);
        select(kBlocks22x18, int(std::size(kBlocks22x18)), 1);
    } else if (mapped->MOTION_DETECT_MORE_BLOCK_SET) {
        // Square sizes only, so the row count alone decides. Entry i reads (i+1)*(i+1): 5 rows
        // select index 4, "5*5". Row counts above 32 select the last entry, and 0 leaves the first
        // one selected.
        blockCountCombo->clear();
        for (int n = 1; n <= 32; ++n)
            blockCountCombo->addItem(QStringLiteral("%1*%2").arg(n).arg(n));
        *columns = *rows;
        if (*rows > 0)
            blockCountCombo->setCurrentIndex(qMin(*rows, 32) - 1);
    } else {
        if (blockCountCombo->count() != int(std::size(kBlocks)))
            fillBlockList(false);
        select(kBlocks, int(std::size(kBlocks)), 0);
    }
    return *columns * *rows;
}

// Reads the grid size from the text of the current entry and returns the number of cells: "22*18"
// gives 22, 18 and 396. It can be called before initUI, as a null box is treated like an empty
// one.
int AL_MoveDetect_Widget::blockSizeOfEntry(int *columns, int *rows) const
{
    // The entry says the size ("columns*rows"), so every list the box may
    // hold, the square sizes too, goes out as shown. No entry: 1 x 1.
    *columns = 1;
    *rows = 1;
    const QStringList parts = blockCountCombo ? blockCountCombo->currentText().split(QLatin1Char('*')) : QStringList();
    bool columnsOk = false, rowsOk = false;
    const int c = parts.size() == 2 ? parts[0].toInt(&columnsOk) : 0;
    const int r = parts.size() == 2 ? parts[1].toInt(&rowsOk) : 0;
    if (columnsOk && rowsOk && c > 0 && r > 0) {
        *columns = c;
        *rows = r;
    }
    return *columns * *rows;
}

// A new size starts with every cell watched. The cells painted before are dropped, since the same
// position in the text means another block in a grid of another shape.
void AL_MoveDetect_Widget::onCbxBlockCount_currentIndexChanged(int)
{
    if (!m_view)
        return;
    int columns = 1, rows = 1;
    const int cells = blockSizeOfEntry(&columns, &rows);
    m_view->masks()->setMotionGrid(columns, rows, std::string(size_t(cells), '1').c_str());
}

// Handles the event that onCbxStartUp_currentIndexChanged posts when detection is switched on. It
// shows the grid again and refits the overlay's present cells to the selected size, so painted
// blocks survive as far as the text reaches.
void AL_MoveDetect_Widget::customEvent(QEvent *event)
{
    if (!PavolenEvent::isPavolenEvent(event))
        return;
    auto *e = static_cast<PavolenEvent *>(event);
    if (e->eventType() != PE_MotionAlarmOn || e->intData() != 1 || !m_view)
        return;
    MaskGridOverlay *grid = m_view->masks();
    grid->setMotionGridEnabled(1);
    int columns = 1, rows = 1;
    const int count = blockSizeOfEntry(&columns, &rows);
    const std::string cells = fittedCells(grid->motionGrid(), count);
    grid->setMotionGrid(columns, rows, cells.c_str());
}

// Only the OpenGL mode with a running preview needs this periodic repaint; in other cases the tick
// does nothing.
void AL_MoveDetect_Widget::timerEvent(QTimerEvent *)
{
    if (renderMode == RenderModeOpenGL && m_deviceCap && m_view && m_view->isPlaying()) {
        update();
        m_view->repaint();
    }
}

// Does nothing until a capability has been set and the first refresh has created the view, so a
// caller has to ask again after that.
void AL_MoveDetect_Widget::startPreview()
{
    if (m_deviceCap && m_view)
        m_view->start(m_deviceCap.get(), kPreviewSlot);
}

// Uses the same capability and slot as startPreview, so that it stops the stream that was started
// there.
void AL_MoveDetect_Widget::stopPreview()
{
    if (m_deviceCap && m_view)
        m_view->stop(m_deviceCap.get(), kPreviewSlot);
}

bool AL_MoveDetect_Widget::isPreviewPlaying() const
{
    return m_view && m_view->isPlaying();
}

// Copies the stored settings into the controls, overwriting edits that were not saved. The order
// matters: the block size comes before the cells, and the enabling of controls comes last, when
// all the switches it looks at are set.
void AL_MoveDetect_Widget::onRefreshUI()
{
    if (!uiBuilt) {
        initUI();
        uiBuilt = true;
    }
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    const bool on = s.m_Enable_ac_mda == "1";
    enableCombo->setCurrentIndex(on ? 1 : 0);
    sensitivityEdit->setText(storeText(s.m_Sensitivity_ac_mda));
    thresholdEdit->setText(storeText(s.m_AlarmThreshold_ac_mda));
    // BlockCount packs the columns in the upper 16 bits and the rows in the lower 16: 1441810 is
    // 22 * 65536 + 18, so 22 columns and 18 rows. configText packs it the same way.
    const unsigned blockCount = unsigned(leadingNumber(s.m_BlockCount_ac_mda));
    int columns = int(blockCount >> 16);
    int rows = int(blockCount & 0xFFFF);
    selectBlockCount(&columns, &rows);
    if (m_view) {
        // Must follow selectBlockCount, which can change the sizes and, through the box's signal,
        // set all cells to watched. The stored pattern written here replaces that.
        const std::string cells = s.m_BlockConfig_ac_mda.substr(0, size_t(cellLimit(columns * rows)));
        m_view->masks()->setMotionGrid(columns, rows, cells.c_str());
        m_view->masks()->setMotionGridEnabled(on ? 1 : 0);
    }
    nightCombo->setCurrentIndex(s.m_DayNightSwitch_ac_mda == "1" ? 1 : 0);
    nightSensitivityEdit->setText(storeText(s.m_NightSensitivity_ac_mda));
    nightThresholdEdit->setText(storeText(s.m_NightAlarmThreshold_ac_mda));
    for (const auto &night : {std::make_pair(nightStartEdit, &s.m_NightStartTime_ac_mda),
                              std::make_pair(nightEndEdit, &s.m_NightEndTime_ac_mda)}) {
        const QTime time = QTime::fromString(storeText(*night.second), QStringLiteral("hh:mm:ss"));
        // A stored time that cannot be parsed leaves the editor as it was.
        if (time.isValid())
            night.first->setTime(time);
    }
    fillSpanTable();
    outputCombo->setCurrentIndex(s.m_Enable_ac_mda_aoa == "1" ? 1 : 0);
    portCombo->setCurrentIndex(0);
    // Every stored value other than "HIGH" is shown as Low.
    triggerTypeCombo->setCurrentIndex(s.m_TriggerType_ac_mda_aoa == "HIGH" ? 0 : 1);
    durationEdit->setText(storeText(s.m_Duration_ac_mda_aoa));
    // Called directly because setCurrentIndex gives no signal when the index stays the same. With
    // detection off, this also puts the night and output switches back to Disable after the lines
    // above have loaded them.
    onCbxStartUp_currentIndexChanged(on ? 1 : 0);
}

// Enables or disables the rest of the page to suit the main switch. Switching off also sets the
// night and output boxes to Disable, so a save made then writes both as 0, and switching on again
// does not bring their earlier choice back.
void AL_MoveDetect_Widget::onCbxStartUp_currentIndexChanged(int index)
{
    if (!uiBuilt)
        return;
    // Posted rather than called, so the grid is refitted from the event loop after the current
    // work, such as a whole onRefreshUI, has finished.
    if (index == 1)
        QCoreApplication::postEvent(this, PavolenEvent::withInt(PE_MotionAlarmOn, 1));
    const bool on = index != 0;
    setAllEnabled({sensitivityEdit, thresholdEdit, blockCountCombo, nightCombo}, on);
    const QList<QWidget *> night = {nightStartEdit, nightEndEdit, nightSensitivityEdit, nightThresholdEdit};
    if (on) {
        // The night and output fields follow their own switches here, not just the main one.
        setAllEnabled(night, nightCombo->currentIndex() != 0);
    } else {
        nightCombo->setCurrentIndex(0);
        setAllEnabled(night, false);
    }
    setAllEnabled({dayCombo, fromEdit, toEdit, addButton, deleteButton, spanTable}, on);
    outputCombo->setEnabled(on);
    const QList<QWidget *> output = {portCombo, triggerTypeCombo, durationEdit};
    if (on) {
        setAllEnabled(output, outputCombo->currentIndex() != 0);
    } else {
        outputCombo->setCurrentIndex(0);
        setAllEnabled(output, false);
    }
}

void AL_MoveDetect_Widget::onCbxDaynightSwitch_currentIndexChanged(int index)
{
    setAllEnabled({nightStartEdit, nightEndEdit, nightSensitivityEdit, nightThresholdEdit}, index != 0);
}

void AL_MoveDetect_Widget::onCbxOutputStartUp_currentIndexChanged(int index)
{
    setAllEnabled({portCombo, triggerTypeCombo, durationEdit}, index != 0);
}

void AL_MoveDetect_Widget::onTableViewClicked(QModelIndex)
{
}

// Tells whether a span can be added without overlapping a row. Start and end are timeKey values.
// Day 7 is compared with rows of every day, and a row of day 7 with every new span; other days
// only meet their own rows.
bool AL_MoveDetect_Widget::spanFits(int day, int start, int end) const
{
    for (int r = 0; r < spanModel->rowCount(); ++r) {
        const int rowDay = spanModel->item(r, 1)->data(kDayRole).toInt();
        if (rowDay != day && rowDay != 7 && day != 7)
            continue;
        const int s = timeKey(spanModel->item(r, 2)->text());
        const int e = timeKey(spanModel->item(r, 3)->text());
        // The ends are inclusive, so touching spans clash: beside 08:00:00 to 12:00:00, a span
        // starting at 12:00:00 is refused and one starting at 12:00:01 fits. The last two tests
        // catch a new span that encloses the row, such as 07:00:00 to 13:00:00.
        if ((s <= start && start <= e) || (s <= end && end <= e) || (start <= s && s <= end) ||
            (start <= e && e <= end))
            return false;
    }
    return true;
}

// Adds the row without any check, so callers must have tested the span with spanFits and its order
// of times. The label is made from the row count before the append, which is the zero-based
// position of the new row. The model takes ownership of the items.
void AL_MoveDetect_Widget::appendSpan(int day, const QString &start, const QString &end)
{
    auto *dayItem = new QStandardItem(dayCombo->itemText(day));
    dayItem->setData(day, kDayRole);
    spanModel->appendRow({new QStandardItem(weekperiods::periodLabel(spanModel->rowCount())), dayItem,
                          new QStandardItem(start), new QStandardItem(end)});
}

// Adds one span given as text and returns false when it is refused: a day above 7, an overlap, or
// a start not before the end. A null argument adds nothing yet returns true.
bool AL_MoveDetect_Widget::AddSpanTime(const char *pWeekDay, const char *pTimeStart, const char *pTimeStop)
{
    if (!pWeekDay || !pTimeStart || !pTimeStop)
        return true;
    // As unsigned, a negative day becomes a huge number and is caught by the same test as days
    // above 7.
    const unsigned day = unsigned(leadingNumber(pWeekDay));
    if (day > 7)
        return false;
    const QString start = QString::fromLatin1(pTimeStart);
    const QString end = QString::fromLatin1(pTimeStop);
    if (!spanFits(int(day), timeKey(start), timeKey(end)) || timeKey(start) >= timeKey(end))
        return false;
    appendSpan(int(day), timeText(start), timeText(end));
    return true;
}

// Rebuilds the table from stored entries of the form "day;start;end", for example
// "1;08:00:00;12:00:00". Entries with fewer than three fields and spans that AddSpanTime refuses
// are left out without a message. The return value counts the stored entries, not the rows added.
int AL_MoveDetect_Widget::fillSpanTable()
{
    // Old rows must go first, or the reloaded spans would clash with their own earlier copies.
    spanModel->removeRows(0, spanModel->rowCount());
    const QStringList &spans = RemoteConfigStore::instance().m_EnableTimeList_ac_mda;
    for (const QString &entry : spans) {
        const QStringList f = entry.split(QLatin1Char(';'));
        if (f.size() >= 3)
            AddSpanTime(f[0].toLatin1().constData(), f[1].toLatin1().constData(), f[2].toLatin1().constData());
    }
    return spans.size();
}

void AL_MoveDetect_Widget::notify(const QString &title, const QString &text)
{
    showNotice(this, title, text);
}

void AL_MoveDetect_Widget::onAddTimeBtnClicked()
{
    // The index in the box is the day number. An empty box has index -1, which becomes day 0.
    const int day = qMax(0, dayCombo->currentIndex());
    const QString start = asciitime::editText(fromEdit);
    const QString end = asciitime::editText(toEdit);
    if (timeKey(start) >= timeKey(end)) {
        notify(QString(), tr("Add failed, please confirm if the time conflicts!"));
        return;
    }
    // With 24 rows present, the next one typed by the user is refused.
    if (spanModel->rowCount() >= kMaxSpans) {
        notify(QString(), tr("No more than 24 time slots!"));
        return;
    }
    if (!spanFits(day, timeKey(start), timeKey(end))) {
        notify(QString(), tr("Add failed, please confirm if the time conflicts!"));
        return;
    }
    appendSpan(day, start, end);
}

void AL_MoveDetect_Widget::onDeleteTimeBtnClicked()
{
    // The row is -1 when no cell is current, and then nothing is deleted.
    const int row = spanTable->currentIndex().row();
    if (row < 0)
        return;
    spanModel->removeRow(row);
    // The period labels were made from the positions at the time of adding, so removing a row
    // would leave a gap in them.
    weekperiods::renumber(spanModel);
}

// Writes the document from the controls as they stand; checking for empty fields is up to
// onSaveBtnClicked. The cells are passed in because they may come from the overlay or from the
// store. Free text goes through the builder's escape before it enters an attribute.
QByteArray AL_MoveDetect_Widget::configText(const QByteArray &cells) const
{
    const auto v = [](const QString &value) { return ConfigTextBuilder::escape(value); };
    int columns = 1, rows = 1;
    blockSizeOfEntry(&columns, &rows);
    const bool on = enableCombo->currentIndex() != 0;
    // Columns go in the upper 16 bits of BlockCount: a 4 x 3 grid is written as 4 * 65536 + 3 =
    // 262147.
    QByteArray text = "<MotionDetectAlarm Enable=\"" + QByteArray(on ? "1" : "0") + "\"\nBlockCount=\"" +
                      QByteArray::number(columns * 65536 + rows) + "\"\nBlockConfig=\"" + v(QString::fromLatin1(cells)) +
                      "\"\nSensitivity=\"" + v(sensitivityEdit->text()) + "\"\nAlarmThreshold=\"" +
                      v(thresholdEdit->text()) + "\"\nNightSensitivity=\"" + v(nightSensitivityEdit->text()) +
                      "\"\nNightAlarmThreshold=\"" + v(nightThresholdEdit->text()) + "\"\nNightStartTime=\"" +
                      v(asciitime::editText(nightStartEdit)) + "\"\nNightEndTime=\"" + v(asciitime::editText(nightEndEdit)) +
                      "\"\nDayNightSwitch=\"" + QByteArray(nightCombo->currentIndex() != 0 ? "1" : "0") +
                      "\">\n<EnableTimeList>";
    // Goes through the table once per day so that spans come out sorted by day, and in table order
    // within a day. Each span gets its own Workday element, so two spans on one day give two
    // elements with the same number.
    for (int day = 0; day <= 7; ++day) {
        for (int r = 0; r < spanModel->rowCount(); ++r) {
            if (spanModel->item(r, 1)->data(kDayRole).toInt() != day)
                continue;
            text += "\n<Workday Day=\"" + QByteArray::number(day) + "\">\n<TimeSpan StartTime=\"" +
                    v(spanModel->item(r, 2)->text()) + "\"\nEndTime=\"" + v(spanModel->item(r, 3)->text()) +
                    "\"/>\n</Workday>";
        }
    }
    text += "\n</EnableTimeList>\n<AlarmAction>\n<AlarmOutputAction Enable=\"" +
            QByteArray::number(outputCombo->currentIndex()) + "\"\nPortIndex=\"1\"\nChannelType=\"alarmoutput1\"" +
            "\nTriggerType=\"" + QByteArray(triggerTypeCombo->currentIndex() == 0 ? "HIGH" : "LOW") +
            "\"\nDuration=\"" + v(durationEdit->text()) + "\"/>\n</AlarmAction>\n</MotionDetectAlarm>";
    return text;
}

// Checks the required fields, chooses the source of the cells and sends the document. The fields
// are only required while detection is on; with it off, empty ones go out as they are. Any failed
// check returns before anything is sent.
void AL_MoveDetect_Widget::onSaveBtnClicked()
{
    const bool on = enableCombo->currentIndex() != 0;
    if (on && sensitivityEdit->text().isEmpty()) {
        notify(QString(), tr("please input Sensitivity value!"));
        return;
    }
    if (on && thresholdEdit->text().isEmpty()) {
        notify(QString(), tr("please input Threshold value!"));
        return;
    }
    int columns = 1, rows = 1;
    const int count = blockSizeOfEntry(&columns, &rows);
    std::string cells;
    // The overlay's cells count only while the preview plays and detection is on. Otherwise the
    // stored pattern is sent again, so saving without a picture does not replace it with whatever
    // the overlay holds.
    if (m_view && m_view->isPlaying() && on) {
        cells = m_view->masks()->motionGrid().substr(0, size_t(cellLimit(count)));
    } else {
        const std::string &stored = RemoteConfigStore::instance().m_BlockConfig_ac_mda;
        cells = stored;
        // Bounded by both the grid and the text, so a short text is not overrun. Within the grid,
        // anything but "0" becomes "1"; characters past it are sent as stored.
        for (int i = 0; i < count && i < int(cells.size()); ++i)
            cells[size_t(i)] = cells[size_t(i)] == '0' ? '0' : '1';
    }
    const bool night = nightCombo->currentIndex() != 0;
    if (on && night && nightSensitivityEdit->text().isEmpty()) {
        notify(QString(), tr("please input night sensitivity value!"));
        return;
    }
    if (on && night && nightThresholdEdit->text().isEmpty()) {
        notify(QString(), tr("please input night threshold value!"));
        return;
    }
    // The duration is demanded only from devices with an output, because on others the group is
    // hidden and the user could not fill it in.
    if (on && outputCombo->currentIndex() != 0 && durationEdit->text().isEmpty() && m_deviceCap &&
        m_deviceCap->gpio_output) {
        notify(QString(), tr("please input ouput duration value!"));
        return;
    }
    saveConfig(kSetMotionAlarm, configText(QByteArray::fromStdString(cells)));
}
