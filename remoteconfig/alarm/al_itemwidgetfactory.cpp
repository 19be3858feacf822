/*
 * Builds and arranges the controls of one analysis rule and turns their state into values and
 * texts for its page. buildItem() runs the create and init routines of the kind, then layoutItem()
 * places whatever members are non-null, so a kind leaves a control out by leaving its pointer
 * null. The preview runs on a record the caller passes in, not on the copy that setDeviceInfo()
 * keeps. Time slots have no model behind them: the label texts in the table cells are the data,
 * reached by their position in the cell's layout. The handlers at the end keep read-outs, editable
 * columns and the drawn shape in step with the controls.
 */
#include "al_itemwidgetfactory.h"

#include "devicecapability.h"
#include "edittimeslotwidget.h"
#include "flowrow.h"
#include "hrx_videoview_rmcfg.h"
#include "mylabel.h"
#include "pushbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// A slot whose start and end both equal this exact text counts as unused. The comparison is by
// string, so the two-digit form matters.
const char *const kEmptyTime = "00:00:00";

// The five sensitivity steps: the name shown and the value a device gets.
struct SensitivityStep
{
    const char *name;
    int value;
};
// The slider position is the index into this table, so its order and its five entries must match
// the 0 to 4 range used below. The names are only marked for translation here; sensitivityText()
// translates them when they are shown.
const SensitivityStep kSensitivitySteps[] = {
    {QT_TRANSLATE_NOOP("AL_ItemWidgetFactory", "low"), 3},
    {QT_TRANSLATE_NOOP("AL_ItemWidgetFactory", "low+"), 9},
    {QT_TRANSLATE_NOOP("AL_ItemWidgetFactory", "standard"), 25},
    {QT_TRANSLATE_NOOP("AL_ItemWidgetFactory", "standard+"), 65},
    {QT_TRANSLATE_NOOP("AL_ItemWidgetFactory", "high"), 100},
};

// Wraps a slider and its read-out into one widget, so that layoutItem() can treat the pair as a
// single control. Both become children of the box. The edit gets a tenth of the stretch but never
// less than the untranslated "standard+" needs plus 8 pixels.
QWidget *sliderBox(QWidget *parent, QSlider *slider, QLineEdit *edit)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(slider, 9);
    row->addWidget(edit, 1);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("standard+")) + 8);
    return box;
}

} // namespace

// Creates no controls: the item stays blank until buildItem() and then layoutItem() are called.
AL_ItemWidgetFactory::AL_ItemWidgetFactory(int kind, QWidget *page, int channel)
    : page(page)
    , channel(channel)
    , m_kind(kind)
{
}

// Only the capability copy needs deleting by hand; Qt deletes the child widgets with the item.
AL_ItemWidgetFactory::~AL_ItemWidgetFactory()
{
    delete deviceInfo;
}

// Copies the capability into a record this item owns, allocated on the first call and overwritten
// on later ones. Null leaves an earlier copy as it was.
void AL_ItemWidgetFactory::setDeviceInfo(const DeviceCapability *capability)
{
    if (!capability)
        return;
    if (!deviceInfo)
        deviceInfo = new DeviceCapability;
    *deviceInfo = *capability;
    // The assignment also brought over the source's stream handles. They are zeroed so that this
    // copy never refers to a stream opened through the other record.
    for (CapStreamSlot &slot : deviceInfo->streamSlots)
        slot.streamHandle = 0;
}

// Each create routine runs before its init routine, because the controls must exist before they
// can be filled and connected. Nothing is placed yet; that is left to layoutItem().
void AL_ItemWidgetFactory::buildItem()
{
    switch (m_kind) {
    case Face:
        createFaceControls();
        initFaceControls();
        break;
    case Plate:
        createPlateControls();
        initPlateControls();
        break;
    case Human:
        createHumanControls();
        initHumanControls();
        break;
    case HumanoidAlarm:
        createHumanoidAlarmControls();
        initHumanoidAlarmControls();
        break;
    case Parabola:
        createParabolaControls();
        initParabolaControls();
        break;
    case RegionA:
        createRegionControls();
        initRegionControls();
        break;
    case CrossA:
        createCrossControls();
        initCrossControls();
        break;
    case RegionB:
        createRegionV1Controls();
        initRegionV1Controls();
        break;
    case CrossB:
        createCrossV1Controls();
        initCrossV1Controls();
        break;
    case VehicleRegion:
        createVehicleRegionControls();
        initVehicleRegionControls();
        break;
    case VehicleCross:
        createVehicleCrossControls();
        initVehicleCrossControls();
        break;
    default:
        break;   // no such kind: the item stays empty
    }
}

// Call it once, after buildItem(): controls created later would not be placed, and a widget
// accepts only one top-level layout. The label rows go to the left, the preview to the right, and
// the time table with the options below.
void AL_ItemWidgetFactory::layoutItem()
{
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    grid->addWidget(new QLabel(this), 0, 0);
    int row = 1;
    // A row is used up only when both widgets exist, so a missing pair leaves no gap. A caption
    // needing 60 pixels may range from 60 to 100; one needing 130 is held at exactly 130.
    const auto place = [&](QLabel *label, QWidget *control) {
        if (!label || !control)
            return;
        // Up to 100 pixels, wider where the caption needs it: no cut texts.
        label->setMinimumWidth(qMax(50, label->sizeHint().width()));
        label->setMaximumWidth(qMax(100, label->sizeHint().width()));
        control->setMinimumWidth(170);   // a slider row keeps room for its slider
        control->setMaximumWidth(200);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };
    // All three parts are checked before sliderBox() is called, since it uses the slider and the
    // edit without testing them.
    const auto placeSlider = [&](QLabel *label, QSlider *slider, QLineEdit *edit) {
        if (label && slider && edit)
            place(label, sliderBox(this, slider, edit));
    };
    place(titleLabel, enableCombo);
    place(directionLabel, directionCombo);
    place(detectionModeLabel, detectionModeCombo);
    placeSlider(sensitivityLabel, sensitivitySlider, sensitivityEdit);
    // The two time edits and their separator share one box, so they take a single grid row like
    // any other control.
    if (alarmTimeLabel && alarmStartEdit && alarmTimeSepLabel && alarmEndEdit) {
        auto *box = new QWidget(this);
        auto *times = new QHBoxLayout(box);
        times->setContentsMargins(0, 0, 0, 0);
        times->addWidget(alarmStartEdit, 4);
        times->addWidget(alarmTimeSepLabel, 1);
        times->addWidget(alarmEndEdit, 4);
        place(alarmTimeLabel, box);
    }
    place(lightAlarmLabel, lightAlarmCombo);
    placeSlider(lightDurationLabel, lightDurationSlider, lightDurationEdit);
    place(lightArmingLabel, lightArmingCombo);
    place(audioAlarmLabel, audioAlarmCombo);
    placeSlider(audioTimesLabel, audioTimesSlider, audioTimesEdit);
    place(audioArmingLabel, audioArmingCombo);
    place(pushArmingLabel, pushArmingCombo);
    place(redBlueArmingLabel, redBlueArmingCombo);
    place(trackArmingLabel, trackArmingCombo);
    placeSlider(alarmDurationLabel, alarmDurationSlider, alarmDurationEdit);
    placeSlider(strongLightLabel, strongLightSlider, strongLightEdit);

    auto *left = new QVBoxLayout;
    left->addLayout(grid);
    left->addStretch(4);

    auto *previewColumn = new QVBoxLayout;
    previewColumn->setSpacing(5);
    auto *caption = new QHBoxLayout;
    caption->addStretch();
    if (drawHintLabel)
        caption->addWidget(drawHintLabel);
    caption->addStretch();
    previewColumn->addLayout(caption, 1);
    // Kinds without a preview get only the caption line in this column.
    if (QWidget *view = previewView()) {
        view->setFixedSize(315, 200);
        previewColumn->addWidget(view, 8);
        previewColumn->addStretch(4);
    }

    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addStretch();
    top->addLayout(previewColumn);
    top->addStretch();

    auto *tableBlock = new QGridLayout;
    if (timeSlotTable) {
        // The table's size is fixed from its present column widths, so widths must have been set
        // before this point.
        fitTableToColumns();
        tableBlock->addWidget(timeSlotTable, 0, 0, 1, 2);
    }

    auto *options = new QGridLayout;
    options->setContentsMargins(5, 0, 0, 0);
    bool optionsUsed = false;
    // Also records whether anything was placed. That decides further down whether the options grid
    // joins the layout or is deleted.
    const auto option = [&](QWidget *w, int r, int c) {
        if (!w)
            return;
        options->addWidget(w, r, c);
        optionsUsed = true;
    };
    option(redrawButton, 0, 0);
    option(humanoidTrackCheck, 0, 1);
    option(showIdentifyBoxCheck, 1, 0);
    // The check boxes move up when an earlier one is missing. With both the identify-box and
    // warning-line checks present, r is 1, the warning line goes to row 2, s is 2 and the
    // label/combo block starts at row 3.
    const int r = showIdentifyBoxCheck ? 1 : 0;
    option(alarmPushCheck, r, 1);
    option(showWarningLineCheck, r + 1, 0);
    const int s = showWarningLineCheck ? r + 1 : r;
    option(redBlueLightCheck, s, 1);
    int blockRow = s == 0 ? 0 : s + 1;
    const QPair<QLabel *, QComboBox *> block[] = {{humanoidTrackLabel, humanoidTrackCombo},
                                                  {humanoidTraceLabel, humanoidTraceCombo},
                                                  {alarmPushLabel, alarmPushCombo},
                                                  {redBlueLightLabel, redBlueLightCombo}};
    for (const auto &entry : block) {
        if (!entry.first || !entry.second)
            continue;
        option(entry.first, blockRow, 0);
        option(entry.second, blockRow, 1);
        // An empty label fills the third column, which takes a share of the stretch and keeps the
        // combo from spreading over the full width.
        option(new QLabel(this), blockRow, 2);
        ++blockRow;
    }

    // Installing the layout on the item makes it the parent of the widgets in the nested layouts,
    // including those created without a parent.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);   // the group box or tab around the item pads it
    layout->addLayout(top, 5);
    if (alarmPushCombo || timeSlotTable) {
        options->setColumnStretch(0, 1);
        options->setColumnStretch(1, 2);
        if (alarmPushCombo)
            options->setColumnStretch(2, 2);
        if (optionsUsed) {
            // A wide table leaves the options no room beside it: they go
            // below. Each block starts at the top left of its place, only as
            // large as it needs.
            tableBlock->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            options->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // A style may answer -1 when it has no single spacing value; the clamp turns that into
            // 0.
            const int spacing = qMax(0, style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
            auto *blocks = new FlowRow(spacing, spacing);
            blocks->addRowLayout(tableBlock, 4);
            blocks->addStretch(1);
            blocks->addRowLayout(options, 2);
            layout->addLayout(blocks, 2);
        } else {
            layout->addLayout(tableBlock, 2);
        }
    } else {
        options->setColumnStretch(0, 1);
        options->setColumnStretch(1, 2);
        options->setColumnStretch(2, 2);
        // Without a table, an empty label holds the left half, so the options stay in the right
        // half instead of moving across.
        tableBlock->addWidget(new QLabel(this), 0, 0, 1, 2);
        auto *bottom = new QHBoxLayout;
        bottom->addLayout(tableBlock, 2);
        if (optionsUsed)
            bottom->addLayout(options, 2);
        layout->addLayout(bottom, 2);
    }
    // An unused grid was never added to a parent layout, so nothing else would free it. It holds
    // no widgets at this point.
    if (!optionsUsed)
        delete options;
}

// The view the item made, whatever renderMode says now: a stop must reach
// the stream that view opened, or its frames would outlive the record.
QWidget *AL_ItemWidgetFactory::previewView() const
{
    if (d3dView)
        return d3dView;
    return glView;
}

// Makes the same choice as previewView(), with the view seen as its drawing interface. The two
// must stay in agreement, or shapes would go to a view that is not the one displayed. Null when
// the item has no preview.
AnalysisOverlay *AL_ItemWidgetFactory::overlay() const
{
    if (d3dView)
        return d3dView;
    return glView;
}

// The D3D view decides alone when it exists; the other view is asked only without it. An item with
// no view reports false.
bool AL_ItemWidgetFactory::isPreviewPlaying() const
{
    return d3dView ? d3dView->isPlaying() : glView && glView->isPlaying();
}

// A start while the view is already playing is ignored, so a running stream is not opened a second
// time. To change the slot, stop first.
void AL_ItemWidgetFactory::startPreview(DeviceCapability *record, int slot)
{
    if (!record || isPreviewPlaying())
        return;
    if (d3dView)
        d3dView->startVideo(record, slot);
    else if (glView)
        glView->startVideo(record, slot);
}

// Pass the record and slot that were used for the start. Since isPreviewPlaying() is true only
// when a view exists, the else branch can use glView without a null test.
void AL_ItemWidgetFactory::stopPreview(DeviceCapability *record, int slot)
{
    if (!record || !isPreviewPlaying())
        return;
    if (d3dView)
        d3dView->stopVideo(record, slot);
    else
        glView->stopVideo(record, slot);
}

// Lets a caller tell a kind without this row from a real setting, as sensitivityValue() answers 0
// in that case.
bool AL_ItemWidgetFactory::hasSensitivity() const
{
    return sensitivitySlider != nullptr;
}

// Translates the slider position into the device's value: position 2 gives 25, position 4 gives
// 100. The smallest real value is 3, so 0 can only mean that there is no slider.
int AL_ItemWidgetFactory::sensitivityValue() const
{
    if (!sensitivitySlider)
        return 0;
    const int step = qBound(0, sensitivitySlider->value(), 4);
    return kSensitivitySteps[step].value;
}

// Maps a device value to the nearest band, not back to the exact number. A stored 50 selects step
// 3, and reading it again with sensitivityValue() gives 65.
void AL_ItemWidgetFactory::setSensitivityValue(int value)
{
    if (!sensitivitySlider)
        return;
    // Read-back thresholds: 66 to 70 still count as the fourth step.
    const int step = value <= 3 ? 0 : value <= 9 ? 1 : value <= 25 ? 2 : value <= 70 ? 3 : 4;
    // Once initSensitivityRow() has connected the slider, a changed step also refreshes the
    // read-out. An unchanged step emits no signal, but then the text already matches.
    sensitivitySlider->setValue(step);
}

// Without a slider the answer is the name of step 1, the same step initSensitivityRow() starts the
// slider on.
QString AL_ItemWidgetFactory::sensitivityText() const
{
    const int step = sensitivitySlider ? qBound(0, sensitivitySlider->value(), 4) : 1;
    return tr(kSensitivitySteps[step].name);
}

void AL_ItemWidgetFactory::initSensitivityRow()
{
    if (sensitivityLabel)
        sensitivityLabel->setText(tr("Sensitivity"));
    if (sensitivitySlider) {
        sensitivitySlider->setOrientation(Qt::Horizontal);
        sensitivitySlider->setRange(0, 4);
        sensitivitySlider->setValue(1);
        sensitivitySlider->setTickInterval(1);
        sensitivitySlider->setSingleStep(1);
        sensitivitySlider->setPageStep(1);
        sensitivitySlider->setTickPosition(QSlider::TicksAbove);
        connect(sensitivitySlider, &QSlider::valueChanged, this, &AL_ItemWidgetFactory::onSetSensitivityValue);
    }
    // The slider got its value before the connection was made, so no signal has filled the
    // read-out and the first text is set here.
    if (sensitivityEdit) {
        sensitivityEdit->setText(sensitivityText());
        sensitivityEdit->setReadOnly(true);
    }
}

// Hides the whole time table along with the light and audio rows, so any further output columns
// disappear too. Sliders and edits are listed singly because the boxes around them are not kept as
// members.
void AL_ItemWidgetFactory::setLightAudioRowsVisible(bool visible)
{
    const QList<QWidget *> rows = {lightAlarmLabel,   lightAlarmCombo,  lightDurationLabel, lightDurationSlider,
                                   lightDurationEdit, lightArmingLabel, lightArmingCombo,   audioAlarmLabel,
                                   audioAlarmCombo,   audioTimesLabel,  audioTimesSlider,   audioTimesEdit,
                                   audioArmingLabel,  audioArmingCombo, timeSlotTable};
    for (QWidget *w : rows) {
        if (w)
            w->setVisible(visible);
    }
}

void AL_ItemWidgetFactory::setTrackRowsVisible(bool visible)
{
    // The casts give the list one element type; labels and combos mixed would not let the compiler
    // deduce it.
    for (QWidget *w : {static_cast<QWidget *>(humanoidTrackLabel), static_cast<QWidget *>(humanoidTrackCombo),
                       static_cast<QWidget *>(humanoidTraceLabel), static_cast<QWidget *>(humanoidTraceCombo)}) {
        if (w)
            w->setVisible(visible);
    }
}

namespace {

// Finds the n-th layout entry of a slot cell. A null cell, a cell without a layout, an index out
// of range and an entry that is not a widget all give null, so callers need only one test.
QWidget *cellEntry(QWidget *cell, int n)
{
    if (!cell || !cell->layout())
        return nullptr;
    QLayoutItem *entry = cell->layout()->itemAt(n);
    return entry ? entry->widget() : nullptr;
}

} // namespace

// Does nothing when the entry is missing or is not a label, for example when n points at the add
// button.
void AL_ItemWidgetFactory::setSlotCellText(QWidget *cell, int n, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(cellEntry(cell, n)))
        label->setText(text);
}

QString AL_ItemWidgetFactory::slotCellText(QWidget *cell, int n) const
{
    auto *label = qobject_cast<QLabel *>(cellEntry(cell, n));
    return label ? label->text() : QString();
}

// Switches only what is visible; the label texts stay. The list and bounds texts are read from
// those labels even when hidden, so clearing a slot also means setting both times to 00:00:00, as
// setSlotCell() does.
void AL_ItemWidgetFactory::showSlotCellEmpty(QWidget *cell)
{
    if (!cell || !cell->layout() || cell->layout()->count() < 4)
        return;
    // All three labels are checked before any is hidden, so an incomplete cell is left untouched
    // instead of half changed.
    for (int n = 0; n < 3; ++n) {
        if (!cellEntry(cell, n))
            return;
    }
    for (int n = 0; n < 3; ++n)
        cellEntry(cell, n)->hide();
    if (QWidget *add = cellEntry(cell, 3))
        add->show();
}

// The reverse of showSlotCellEmpty(), with the same completeness check: the three labels appear
// and the add button goes.
void AL_ItemWidgetFactory::showSlotCellFilled(QWidget *cell)
{
    if (!cell || !cell->layout() || cell->layout()->count() < 4)
        return;
    for (int n = 0; n < 3; ++n) {
        if (!cellEntry(cell, n))
            return;
    }
    for (int n = 0; n < 3; ++n)
        cellEntry(cell, n)->show();
    if (QWidget *add = cellEntry(cell, 3))
        add->hide();
}

// Needs an existing table, which setSlotColumnWidth() tests first. Polishing comes before
// measuring so that the style's font is the one measured. Column 0 only has to fit its heading;
// the others must also fit a full time range plus 24 pixels.
int AL_ItemWidgetFactory::slotColumnMinimum(int column) const
{
    QTableWidget *t = timeSlotTable;
    t->ensurePolished();
    const int heading = t->horizontalHeader()->sectionSizeHint(column);
    if (column == 0)
        return heading;
    const QFontMetrics metrics(t->font());
    return qMax(heading, metrics.horizontalAdvance(QStringLiteral("00:00:00 - 00:00:00")) + 24);
}

// Call it before layoutItem(), which fixes the table's width to the sum of its columns. Column
// numbers outside the table, including the -1 of an absent optional column, are ignored.
void AL_ItemWidgetFactory::setSlotColumnWidth(int column, int width)
{
    if (!timeSlotTable || column < 0 || column >= timeSlotTable->columnCount())
        return;
    timeSlotTable->setColumnWidth(column, qMax(width, slotColumnMinimum(column)));
}

// The table exactly as large as its columns and four rows: nothing scrolls,
// nothing is cut, and no row grows into empty space.
void AL_ItemWidgetFactory::fitTableToColumns()
{
    // Example: columns of 80, 150 and 150 pixels with a 1-pixel frame give a width of 382. The
    // height is the header plus four default rows plus the frame at top and bottom, so a fifth row
    // would be out of sight.
    QTableWidget *t = timeSlotTable;
    t->ensurePolished();
    int width = 2 * t->frameWidth();
    for (int c = 0; c < t->columnCount(); ++c)
        width += t->columnWidth(c);
    t->setFixedWidth(width);
    t->setFixedHeight(t->horizontalHeader()->sizeHint().height() + 4 * t->verticalHeader()->defaultSectionSize() +
                      2 * t->frameWidth());
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Stores the texts first and then picks the view from them. 00:00:00 to 08:00:00 is a filled slot,
// since both ends must be 00:00:00 for it to count as empty.
void AL_ItemWidgetFactory::setSlotCell(int row, int column, const QString &start, const QString &end)
{
    QWidget *cell = timeSlotTable ? timeSlotTable->cellWidget(row, column) : nullptr;
    if (!cell)
        return;
    setSlotCellText(cell, 0, start);
    setSlotCellText(cell, 2, end);
    if (start == QLatin1String(kEmptyTime) && end == QLatin1String(kEmptyTime))
        showSlotCellEmpty(cell);
    else
        showSlotCellFilled(cell);
}

// Lists only the used slots of a column, in row order, each in brackets with a comma after it, the
// last one too. With "-" as separator text, one slot reads [08:00:00-12:00:00], including that
// comma. The count, if asked for, is reset first, so it is valid even without a table.
QString AL_ItemWidgetFactory::timeSlotListText(int column, int *count) const
{
    if (count)
        *count = 0;
    if (!timeSlotTable)
        return QString();
    QString text = QLatin1String("");
    for (int row = 0; row < 4; ++row) {
        QWidget *cell = timeSlotTable->cellWidget(row, column);
        if (!cellEntry(cell, 0) || !cellEntry(cell, 1) || !cellEntry(cell, 2))
            continue;
        const QString start = slotCellText(cell, 0);
        const QString end = slotCellText(cell, 2);
        // Use is judged by the texts and not by which widgets are visible, so the result does not
        // depend on the item being shown.
        if (start == QLatin1String(kEmptyTime) && end == QLatin1String(kEmptyTime))
            continue;
        text += QLatin1Char('[') + start + slotCellText(cell, 1) + end + QLatin1String("],");
        if (count)
            ++*count;
    }
    return text;
}

// Unlike timeSlotListText(), this keeps unused slots, so a complete row adds two fields whatever
// its times are. Two rows with only the first used give 08:00:00,12:00:00,00:00:00,00:00:00, with
// the comma at the end. Rows past the end of the table have no cell and add nothing.
QString AL_ItemWidgetFactory::timeSlotBoundsText(int column, int rows) const
{
    if (!timeSlotTable)
        return QString();
    QString text = QLatin1String("");
    for (int row = 0; row < rows; ++row) {
        QWidget *cell = timeSlotTable->cellWidget(row, column);
        if (!cellEntry(cell, 0) || !cellEntry(cell, 2))
            continue;
        text += slotCellText(cell, 0) + QLatin1Char(',') + slotCellText(cell, 2) + QLatin1Char(',');
    }
    return text;
}

void AL_ItemWidgetFactory::onSetSensitivityValue(int)
{
    if (sensitivityEdit)
        sensitivityEdit->setText(sensitivityText());
}

namespace {

// Reads the slider itself, which is why the handlers below leave their signal argument unnamed.
// With either widget missing, nothing happens.
void showSliderValue(QSlider *slider, QLineEdit *edit)
{
    if (slider && edit)
        edit->setText(QString::number(slider->value()));
}

} // namespace

void AL_ItemWidgetFactory::onSetAlarmDurationValue(int)
{
    showSliderValue(alarmDurationSlider, alarmDurationEdit);
}

void AL_ItemWidgetFactory::onSetStrongLightSupprSensValue(int)
{
    showSliderValue(strongLightSlider, strongLightEdit);
}

void AL_ItemWidgetFactory::onSetLightAlarmDurationValue(int)
{
    showSliderValue(lightDurationSlider, lightDurationEdit);
}

void AL_ItemWidgetFactory::onSetAudioAlarmTimesValue(int)
{
    showSliderValue(audioTimesSlider, audioTimesEdit);
}

// Works on whole cells, so the labels and the add button in them are enabled or disabled together.
// A negative column means the output has no column in this table and is skipped.
void AL_ItemWidgetFactory::setColumnEnabled(int column, bool enabled)
{
    if (!timeSlotTable || column < 0)
        return;
    for (int row = 0; row < timeSlotTable->rowCount(); ++row) {
        if (QWidget *cell = timeSlotTable->cellWidget(row, column))
            cell->setEnabled(enabled);
    }
}

// Only custom arming makes an output's slots editable.
void AL_ItemWidgetFactory::onLightAlarmArmingModeChanged(int iIndex)
{
    // Light and audio have the fixed columns 1 and 2; the three handlers after them use column
    // numbers kept in members, because those columns are optional. Index 2 is the custom entry,
    // and any other index locks the column.
    setColumnEnabled(1, iIndex == 2);
}

void AL_ItemWidgetFactory::onAudioAlarmArmingModeChanged(int iIndex)
{
    setColumnEnabled(2, iIndex == 2);
}

void AL_ItemWidgetFactory::onAlarmPushArmingModeChanged(int iIndex)
{
    setColumnEnabled(pushColumn, iIndex == 2);
}

void AL_ItemWidgetFactory::onRedBlueLightAlarmArmingModeChanged(int iIndex)
{
    setColumnEnabled(ioColumn, iIndex == 2);
}

void AL_ItemWidgetFactory::onTrackAlarmArmingModeChanged(int iIndex)
{
    setColumnEnabled(trackColumn, iIndex == 2);
}

// Puts the overlay into drawing mode for the kind's shape, removes the present shape and then has
// the page reset its own. Kinds without a drawable shape return before the page is called.
void AL_ItemWidgetFactory::onReDrawLineBtnClicked()
{
    AnalysisOverlay *shapes = overlay();
    if (!page || !shapes)
        return;
    // Name of the page method to run at the end. Only the region kinds replace it.
    const char *reset = "setDefaultShape";
    switch (m_kind) {
    case RegionA:
    case RegionB:
    case VehicleRegion:
        shapes->setRegionDrawing(1);
        shapes->clearRegion();
        reset = "setDefaultRegionShape";
        break;
    case CrossA:
    case CrossB:
    case VehicleCross:
        shapes->setCrossLineDrawing(1);
        shapes->clearCrossLine();
        break;
    case Face:
        shapes->setFaceAreaDrawing(1);
        shapes->clearFaceArea();
        break;
    case Plate:
        shapes->setPlateAreaDrawing(1);
        shapes->clearPlateArea();
        break;
    case Parabola:
        shapes->setParabolaAreaDrawing(1);
        shapes->clearParabolaArea();
        break;
    default:
        return;
    }
    // The page is known only as a QWidget, so the call goes by name: the method must be a slot or
    // invokable and take no arguments. A direct connection runs it before this handler returns. A
    // page lacking the method is not reported to the caller, as the result is not used.
    QMetaObject::invokeMethod(page, reset, Qt::DirectConnection);
}

// Only the line kinds pass the combo index on to the overlay as the line's direction; for other
// kinds a change here draws nothing.
void AL_ItemWidgetFactory::onDerection_currentindexChanged(int index)
{
    if (m_kind != CrossA && m_kind != CrossB && m_kind != VehicleCross)
        return;
    if (AnalysisOverlay *shapes = overlay())
        shapes->setLineDirection(index);
}

// Must be reached through a signal, because sender() is null on a plain call and the handler then
// returns. It serves both the cell's button and its labels.
void AL_ItemWidgetFactory::onTimeSoltEditWidgetClicked()
{
    QObject *from = sender();
    if (!qobject_cast<QPushButton *>(from) && !qobject_cast<MyLabel *>(from))
        return;
    // The clicked widget has to be a direct child of the cell, since its parent is taken to be the
    // cell being edited.
    auto *cell = qobject_cast<QWidget *>(from->parent());
    if (!cell)
        return;
    // The editor gets the cell itself to work on. exec() blocks until it is closed and the dialog
    // then deletes itself, so the pointer must not be used afterwards.
    auto *editor = new EditTimeSlotWidget(cell, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->exec();
}
