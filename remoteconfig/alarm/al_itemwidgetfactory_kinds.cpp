// The controls of the single-purpose kinds: face, licence plate, human form,
// humanoid alarm linkage and high-altitude parabola.
#include "al_itemwidgetfactory.h"

#include "devicecapability.h"
#include "hrx_videoview_rmcfg.h"
#include "mylabel.h"
#include "pushbutton.h"
#include "rendermode.h"
#include "skinhelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableWidget>

namespace {

// The position in this list is the combo index: 0 is all day, 1 is night, 2 is custom. initArming
// selects its starting entry by these numbers, so a reordering here must be matched there. The
// macro just marks the texts for translation; tr() looks them up when the combo is filled.
const char *const kArmingModes[] = {QT_TRANSLATE_NOOP("AL_ItemWidgetFactory", "All day arming"),
                                    QT_TRANSLATE_NOOP("AL_ItemWidgetFactory", "Night arming"),
                                    QT_TRANSLATE_NOOP("AL_ItemWidgetFactory", "Custom arming")};

// Captions reach the init helpers as untranslated text marked with QT_TR_NOOP inside the class.
// Looking them up under the class name gives the same context they were marked in.
QString itemText(const char *source)
{
    return QCoreApplication::translate("AL_ItemWidgetFactory", source);
}

} // namespace

// ---- construction helpers -------------------------------------------------

void AL_ItemWidgetFactory::createTitle()
{
    // The create helpers build a widget just when its pointer is still null, so kinds can share
    // members and a repeated call keeps the existing widget. That relies on the pointers starting
    // out as null. The parent passed here owns the widget and deletes it.
    if (!titleLabel)
        titleLabel = new QLabel(this);
    if (!enableCombo)
        enableCombo = new QComboBox(this);
}

// Takes the addresses of the member pointers, so the new widgets are written straight back into
// the members. Label and combo are tested separately, so a half-built pair is completed.
void AL_ItemWidgetFactory::createCombo(QLabel **label, QComboBox **combo)
{
    if (!*label)
        *label = new QLabel(this);
    if (!*combo)
        *combo = new QComboBox(this);
}

// Same scheme as createCombo, for a row of three: caption, slider and the edit that displays its
// number. initSlider later gives the row its range and slot.
void AL_ItemWidgetFactory::createSlider(QLabel **label, QSlider **slider, QLineEdit **edit)
{
    if (!*label)
        *label = new QLabel(this);
    if (!*slider)
        *slider = new QSlider(Qt::Horizontal, this);
    if (!*edit)
        *edit = new QLineEdit(this);
}

void AL_ItemWidgetFactory::createSensitivity()
{
    createSlider(&sensitivityLabel, &sensitivitySlider, &sensitivityEdit);
}

void AL_ItemWidgetFactory::createPreview()
{
    if (!drawHintLabel)
        drawHintLabel = new QLabel(this);
    // One view is built per call, picked by the render mode, and the other pointer is left alone.
    // Code that needs the preview therefore can't count on a particular one of the two being set.
    if (renderMode == RenderModeD3D9) {
        if (!d3dView)
            d3dView = new HRX_VideoView_RmCfg_D3D(this, channel);
    } else if (!glView) {
        glView = new HRX_VideoView_RmCfg(this, channel);
    }
    if (!redrawButton)
        redrawButton = new PushButton(this);
}

void AL_ItemWidgetFactory::createCheck(QCheckBox **check)
{
    if (!*check)
        *check = new QCheckBox(this);
}

// ---- init steps -----------------------------------------------------------

void AL_ItemWidgetFactory::initSwitch(QLabel *label, const char *caption, QComboBox *combo)
{
    // The title row passes null for label and caption, because its text is set directly on
    // titleLabel. The test on the label also keeps the null caption from being looked up.
    if (label)
        label->setText(itemText(caption));
    if (combo) {
        // The entry order carries meaning: index 0 is off and 1 is on, and the licence plate page
        // loads and saves the index itself as the number. Entries are appended, so a second call
        // on the same combo would leave four of them.
        combo->addItem(QIcon(), tr("Forbidden"));
        combo->addItem(QIcon(), tr("Enable"));
        combo->setCurrentIndex(0);
    }
}

// Prepares a slider that runs from 1 to maximum and its read-only number field. The slot is a
// member function pointer, so one helper serves rows that each react differently.
void AL_ItemWidgetFactory::initSlider(QLabel *label, const char *caption, QSlider *slider, QLineEdit *edit,
                                      int maximum, void (AL_ItemWidgetFactory::*slot)(int))
{
    if (label)
        label->setText(itemText(caption));
    if (slider) {
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(1, maximum);
        // The value is set before the connection, so the slot does not run during setup. That is
        // why the edit gets its matching "1" by hand below.
        slider->setValue(1);
        connect(slider, &QSlider::valueChanged, this, slot);
    }
    if (edit) {
        edit->setText(QStringLiteral("1"));
        edit->setReadOnly(true);
    }
}

// Fills an arming combo with the three modes and wires it to its slot. connectFirst decides both
// the starting mode and whether the slot already runs during setup.
void AL_ItemWidgetFactory::initArming(QLabel *label, const char *caption, QComboBox *combo,
                                      void (AL_ItemWidgetFactory::*slot)(int), bool connectFirst)
{
    if (label)
        label->setText(itemText(caption));
    if (!combo)
        return;
    // The first entry added to an empty combo becomes current by itself, so the index is 0 when
    // the loop ends. No slot is connected yet, so that change goes unnoticed.
    for (const char *mode : kArmingModes)
        combo->addItem(QIcon(), tr(mode));
    // Light, audio and push arming start on custom arming, connected first;
    // the others start on all-day arming and are connected afterwards.
    if (connectFirst) {
        // Going from index 0 to 2 emits currentIndexChanged, so the slot is called once with 2
        // right here. The callers do this before initTable, so at that moment the slot meets a
        // table whose rows and columns are not set up yet.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, slot);
        combo->setCurrentIndex(2);
    } else {
        // The index is already 0, and the connection comes later, so the slot stays silent until
        // the mode is changed.
        combo->setCurrentIndex(0);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, slot);
    }
}

void AL_ItemWidgetFactory::initRedrawButton()
{
    if (!redrawButton)
        return;
    redrawButton->setImage(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/mw_button"));
    redrawButton->setText(tr("ReDrawLine"));
    // The text has to be set first, as the width is measured on it. The 16 extra pixels leave room
    // around the text, and qMax keeps a button that is already larger. A text of 120 pixels on a
    // button 100 wide gives 136; a text of 60 leaves it at 100.
    const int textWidth = redrawButton->fontMetrics().horizontalAdvance(redrawButton->text()) + 16;
    redrawButton->setFixedSize(qMax(redrawButton->width(), textWidth), qMax(redrawButton->height(), 23));
    connect(redrawButton, &QPushButton::clicked, this, &AL_ItemWidgetFactory::onReDrawLineBtnClicked);
}

// Builds one period cell: a start time, a dash, an end time and an add button. The cell starts
// with the times hidden, so an unused slot shows just the button. The labels and the button all
// report to the same slot.
QWidget *AL_ItemWidgetFactory::makeSlotCell()
{
    auto *cell = new QWidget(this);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    // The labels and the button are made without a parent. Adding them to the row layout, which is
    // installed on the cell, makes the cell their parent, so they are deleted with it.
    auto *start = new MyLabel;
    start->setText(QStringLiteral("00:00:00"));
    start->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *separator = new MyLabel;
    separator->setText(QStringLiteral("-"));
    separator->setAlignment(Qt::AlignCenter);
    auto *end = new MyLabel;
    end->setText(QStringLiteral("00:00:00"));
    end->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *add = new QPushButton;
    add->setFixedSize(16, 16);
    setButtonSkin(add, SkinMainWindow, QStringLiteral("add.png"), QStringLiteral("addA.png"), QStringLiteral("addA.png"));
    // Start, end and button share the width equally at stretch 132, while the dash keeps its own
    // size. Hidden widgets take no space in a layout, so at first the button has the row to
    // itself.
    row->addWidget(start, 132);
    row->addWidget(separator, 0, Qt::AlignCenter);
    row->addWidget(end, 132);
    row->addWidget(add, 132);
    for (MyLabel *label : {start, separator, end}) {
        label->hide();
        connect(label, &MyLabel::clicked, this, &AL_ItemWidgetFactory::onTimeSoltEditWidgetClicked);
    }
    connect(add, &QPushButton::clicked, this, &AL_ItemWidgetFactory::onTimeSoltEditWidgetClicked);
    return cell;
}

// Sets up the schedule table from two parallel lists, one heading and one width per column. Column
// 0 holds the slot number and each further column holds period cells. Any earlier rows are
// replaced.
void AL_ItemWidgetFactory::initTable(const QStringList &headers, const QList<int> &widths, bool stretchLast)
{
    QTableWidget *t = timeSlotTable;
    if (!t)
        return;
    t->setColumnCount(headers.size());
    // The headings first: the column widths are measured on them.
    t->setHorizontalHeaderLabels(headers);
    // The item texts can't be typed over; the periods are handled through the cell widgets
    // instead.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setHighlightSections(false);
    t->verticalHeader()->setVisible(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));
    // A column widened, narrowed, hidden or shown again: the table follows.
    connect(t->horizontalHeader(), &QHeaderView::sectionResized, this, &AL_ItemWidgetFactory::fitTableToColumns,
            Qt::UniqueConnection);
    // The resize signal is connected before this loop, so width changes made here already reach
    // fitTableToColumns. A missing width, or one of 0 or less, falls back to the column's current
    // width: {50, 150, 0} gives 50, 150 and whatever the third column has now.
    for (int c = 0; c < headers.size(); ++c)
        setSlotColumnWidth(c, c < widths.size() && widths[c] > 0 ? widths[c] : t->columnWidth(c));
    // The table is exactly as wide as its columns (fitTableToColumns): a
    // stretched last column would only feed its own growth.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The vertical header is hidden but still governs the row heights, 21 pixels each.
    t->verticalHeader()->setDefaultSectionSize(21);
    // This is the vertical header, so stretchLast concerns the last row, which fills the height
    // left over. It has nothing to do with the last column.
    if (stretchLast)
        t->verticalHeader()->setStretchLastSection(true);
    // Dropping the old rows lets the loop below insert its four again, so a second call does not
    // end up with eight.
    t->clearContents();
    t->setRowCount(0);
    // Column 0 has to go first, because its pass inserts the four rows, numbered 1 to 4. The later
    // columns put their cells into rows that must already exist.
    for (int c = 0; c < headers.size(); ++c) {
        for (int r = 0; r < 4; ++r) {
            if (c == 0) {
                t->insertRow(r);
                auto *number = new QTableWidgetItem(QString::number(r + 1));
                number->setTextAlignment(Qt::AlignCenter);
                t->setItem(r, 0, number);
            } else {
                // The table takes over ownership of the cell from here, so removing the row also
                // disposes of its cell.
                t->setCellWidget(r, c, makeSlotCell());
            }
        }
    }
}

// ---- the kinds ------------------------------------------------------------

void AL_ItemWidgetFactory::createFaceControls()
{
    // Each create step goes with an init step that uses most of these pointers without testing
    // them. The create step must therefore have run first, and a control dropped here must be
    // dropped there too.
    createTitle();
    createSensitivity();
    createCombo(&lightAlarmLabel, &lightAlarmCombo);
    createCombo(&audioAlarmLabel, &audioAlarmCombo);
    createSlider(&alarmDurationLabel, &alarmDurationSlider, &alarmDurationEdit);
    if (!timeSlotTable)
        timeSlotTable = new QTableWidget(this);
    createPreview();
    createCheck(&showIdentifyBoxCheck);
    createCheck(&showWarningLineCheck);
}

namespace {

// Enables the overlay shape that belongs to the kind and sets its drawing flag to 0. A missing
// overlay or another kind is passed over silently; the region and crossing kinds do the same job
// in initRegionLineTail.
void showShape(AnalysisOverlay *shapes, int kind)
{
    if (!shapes)
        return;
    if (kind == AL_ItemWidgetFactory::Face) {
        shapes->setFaceAreaEnabled(1);
        shapes->setFaceAreaDrawing(0);
    } else if (kind == AL_ItemWidgetFactory::Plate) {
        shapes->setPlateAreaEnabled(1);
        shapes->setPlateAreaDrawing(0);
    } else if (kind == AL_ItemWidgetFactory::Parabola) {
        shapes->setParabolaAreaEnabled(1);
        shapes->setParabolaAreaDrawing(0);
    }
}

} // namespace

void AL_ItemWidgetFactory::initFaceControls()
{
    titleLabel->setText(tr("Face recognition"));
    initSwitch(nullptr, nullptr, enableCombo);
    initSensitivityRow();
    initSwitch(lightAlarmLabel, QT_TR_NOOP("LightAlarm"), lightAlarmCombo);
    initSwitch(audioAlarmLabel, QT_TR_NOOP("AudioAlarm"), audioAlarmCombo);
    // The last number is the slider's upper end, so the duration can be set from 1 to 60 and
    // starts at 1.
    initSlider(alarmDurationLabel, QT_TR_NOOP("AlarmDuration"), alarmDurationSlider, alarmDurationEdit, 60,
               &AL_ItemWidgetFactory::onSetAlarmDurationValue);
    timeSlotTable->setColumnCount(4);
    // Headings and widths correspond by position, and the number of headings sets the final column
    // count. The columns add up to 50 + 3 * 150 = 500 pixels.
    initTable({tr("Time slot"), tr("Face recognition period"), tr("Light alarm period"), tr("Audible alarm period")},
              {50, 150, 150, 150}, true);
    drawHintLabel->setText(tr("DrawLine Region"));
    showShape(overlay(), m_kind);
    initRedrawButton();
    showIdentifyBoxCheck->setText(tr("ShowIdentifyBox"));
    showWarningLineCheck->setText(tr("ShowWarningLine"));
}

void AL_ItemWidgetFactory::createPlateControls()
{
    // This kind has no sensitivity row and no identify box. It has a detection mode and a strong
    // light slider instead.
    createTitle();
    createCombo(&detectionModeLabel, &detectionModeCombo);
    createCombo(&lightAlarmLabel, &lightAlarmCombo);
    createCombo(&audioAlarmLabel, &audioAlarmCombo);
    createSlider(&alarmDurationLabel, &alarmDurationSlider, &alarmDurationEdit);
    createSlider(&strongLightLabel, &strongLightSlider, &strongLightEdit);
    if (!timeSlotTable)
        timeSlotTable = new QTableWidget(this);
    createPreview();
    createCheck(&showWarningLineCheck);
}

void AL_ItemWidgetFactory::initPlateControls()
{
    titleLabel->setText(tr("License Plate Recognition"));
    initSwitch(nullptr, nullptr, enableCombo);
    detectionModeLabel->setText(tr("Detection mode"));
    // AL_LicensePlate_Widget puts the stored VirtualLoopEnable number straight into this index and
    // saves it back the same way. Real-time must stay 0 and coil must stay 1.
    detectionModeCombo->addItem(QIcon(), tr("Real-time mode"));
    detectionModeCombo->addItem(QIcon(), tr("Coil mode"));
    initSwitch(lightAlarmLabel, QT_TR_NOOP("LightAlarm"), lightAlarmCombo);
    initSwitch(audioAlarmLabel, QT_TR_NOOP("AudioAlarm"), audioAlarmCombo);
    initSlider(alarmDurationLabel, QT_TR_NOOP("AlarmDuration"), alarmDurationSlider, alarmDurationEdit, 60,
               &AL_ItemWidgetFactory::onSetAlarmDurationValue);
    // 1 to 100 is a starting range. The licence plate page replaces it when the store holds a
    // range with two numbers.
    initSlider(strongLightLabel, QT_TR_NOOP("Strong light suppression"), strongLightSlider, strongLightEdit, 100,
               &AL_ItemWidgetFactory::onSetStrongLightSupprSensValue);
    timeSlotTable->setColumnCount(4);
    initTable({tr("Time slot"), tr("License plate recognition period"), tr("Light alarm period"),
               tr("Audible alarm period")},
              {50, 150, 150, 150}, true);
    drawHintLabel->setText(tr("DrawLine Region"));
    showShape(overlay(), m_kind);
    initRedrawButton();
    showWarningLineCheck->setText(tr("ShowWarningLine"));
}

void AL_ItemWidgetFactory::createHumanControls()
{
    // No preview is created for this kind, so its init step neither touches the overlay nor sets
    // up a redraw button.
    createTitle();
    createSensitivity();
    createCombo(&lightAlarmLabel, &lightAlarmCombo);
    createSlider(&lightDurationLabel, &lightDurationSlider, &lightDurationEdit);
    createCombo(&lightArmingLabel, &lightArmingCombo);
    createCombo(&audioAlarmLabel, &audioAlarmCombo);
    createSlider(&audioTimesLabel, &audioTimesSlider, &audioTimesEdit);
    createCombo(&audioArmingLabel, &audioArmingCombo);
    createCheck(&showIdentifyBoxCheck);
    if (!timeSlotTable)
        timeSlotTable = new QTableWidget(this);
}

void AL_ItemWidgetFactory::initHumanControls()
{
    titleLabel->setText(tr("Human"));
    initSwitch(nullptr, nullptr, enableCombo);
    initSensitivityRow();
    initSwitch(lightAlarmLabel, QT_TR_NOOP("LightAlarm"), lightAlarmCombo);
    initSlider(lightDurationLabel, QT_TR_NOOP("Light Alarm Duration"), lightDurationSlider, lightDurationEdit, 60,
               &AL_ItemWidgetFactory::onSetLightAlarmDurationValue);
    // The final true connects the slot first and then selects custom arming, so the slot runs once
    // while the page is still being set up.
    initArming(lightArmingLabel, QT_TR_NOOP("LightAlarmArmingMode"), lightArmingCombo,
               &AL_ItemWidgetFactory::onLightAlarmArmingModeChanged, true);
    initSwitch(audioAlarmLabel, QT_TR_NOOP("AudioAlarm"), audioAlarmCombo);
    initSlider(audioTimesLabel, QT_TR_NOOP("AudioAlarmTimes"), audioTimesSlider, audioTimesEdit, 10,
               &AL_ItemWidgetFactory::onSetAudioAlarmTimesValue);
    initArming(audioArmingLabel, QT_TR_NOOP("AudioAlarmArmingMode"), audioArmingCombo,
               &AL_ItemWidgetFactory::onAudioAlarmArmingModeChanged, true);
    showIdentifyBoxCheck->setText(tr("ShowIdentifyBox"));
    timeSlotTable->setColumnCount(3);
    initTable({tr("Time slot"), tr("Light alarm period"), tr("Audible alarm period")}, {50, 180, 180}, true);
}

void AL_ItemWidgetFactory::createHumanoidAlarmControls()
{
    // Like the human kind this has no preview, but it adds arming modes for push, red-blue light
    // and tracking, and four more switches. These switches are combos here, while the region
    // variants use check boxes for the like.
    createTitle();
    createSensitivity();
    createCombo(&lightAlarmLabel, &lightAlarmCombo);
    createSlider(&lightDurationLabel, &lightDurationSlider, &lightDurationEdit);
    createCombo(&lightArmingLabel, &lightArmingCombo);
    createCombo(&audioAlarmLabel, &audioAlarmCombo);
    createSlider(&audioTimesLabel, &audioTimesSlider, &audioTimesEdit);
    createCombo(&audioArmingLabel, &audioArmingCombo);
    createCombo(&pushArmingLabel, &pushArmingCombo);
    createCombo(&redBlueArmingLabel, &redBlueArmingCombo);
    createCombo(&trackArmingLabel, &trackArmingCombo);
    if (!timeSlotTable)
        timeSlotTable = new QTableWidget(this);
    createCombo(&humanoidTrackLabel, &humanoidTrackCombo);
    createCombo(&humanoidTraceLabel, &humanoidTraceCombo);
    createCombo(&alarmPushLabel, &alarmPushCombo);
    createCombo(&redBlueLightLabel, &redBlueLightCombo);
}

void AL_ItemWidgetFactory::initHumanoidAlarmControls()
{
    titleLabel->setText(tr("humanoid alarm"));
    initSwitch(nullptr, nullptr, enableCombo);
    initSensitivityRow();
    initSwitch(lightAlarmLabel, QT_TR_NOOP("LightAlarm"), lightAlarmCombo);
    initSlider(lightDurationLabel, QT_TR_NOOP("Light Alarm Duration"), lightDurationSlider, lightDurationEdit, 60,
               &AL_ItemWidgetFactory::onSetLightAlarmDurationValue);
    initArming(lightArmingLabel, QT_TR_NOOP("LightAlarmArmingMode"), lightArmingCombo,
               &AL_ItemWidgetFactory::onLightAlarmArmingModeChanged, true);
    initSwitch(audioAlarmLabel, QT_TR_NOOP("AudioAlarm"), audioAlarmCombo);
    initSlider(audioTimesLabel, QT_TR_NOOP("AudioAlarmTimes"), audioTimesSlider, audioTimesEdit, 10,
               &AL_ItemWidgetFactory::onSetAudioAlarmTimesValue);
    initArming(audioArmingLabel, QT_TR_NOOP("AudioAlarmArmingMode"), audioArmingCombo,
               &AL_ItemWidgetFactory::onAudioAlarmArmingModeChanged, true);
    initArming(pushArmingLabel, QT_TR_NOOP("AlarmPushArmingMode"), pushArmingCombo,
               &AL_ItemWidgetFactory::onAlarmPushArmingModeChanged, true);
    // With false, these two modes start on all-day arming and their slots are not called during
    // setup.
    initArming(redBlueArmingLabel, QT_TR_NOOP("RedBlueLightAlarmArmingMode"), redBlueArmingCombo,
               &AL_ItemWidgetFactory::onRedBlueLightAlarmArmingModeChanged, false);
    initArming(trackArmingLabel, QT_TR_NOOP("TrackAlarmArmingMode"), trackArmingCombo,
               &AL_ItemWidgetFactory::onTrackAlarmArmingModeChanged, false);
    // The table holds untranslated captions, which itemText translates in the loop below at run
    // time.
    const QPair<QLabel *, const char *> switches[] = {{humanoidTrackLabel, QT_TR_NOOP("humanoid track")},
                                                      {humanoidTraceLabel, QT_TR_NOOP("humanoid trace")},
                                                      {alarmPushLabel, QT_TR_NOOP("alarm push")},
                                                      {redBlueLightLabel, QT_TR_NOOP("red and blue lights alarm")}};
    for (const auto &s : switches)
        s.first->setText(itemText(s.second));
    // These entries are in lower case and so are different translation keys from those in
    // initSwitch, which is why that helper does not fit. The order is the same, 0 off and 1 on,
    // and the first entry added becomes the current one.
    for (QComboBox *combo : {humanoidTrackCombo, humanoidTraceCombo, alarmPushCombo, redBlueLightCombo}) {
        combo->addItem(QIcon(), tr("forbidden"));
        combo->addItem(QIcon(), tr("enable"));
    }

    QStringList headers = {tr("Time slot"), tr("Light alarm period"), tr("Audible alarm period")};
    QList<int> widths = {50, 150, 150};
    // This must come before initTable, which builds the columns from the finished lists.
    appendOptionalColumns(&headers, &widths);
    initTable(headers, widths, false);
}

// The optional period columns follow the device's capabilities.
void AL_ItemWidgetFactory::appendOptionalColumns(QStringList *headers, QList<int> *widths)
{
    // The index is read before the heading is added, so it equals the number of the new column.
    // After three fixed headings, a device with push and tracking but no IO alarm gets pushColumn
    // 3 and trackColumn 4, while ioColumn keeps its earlier value.
    const auto append = [&](const QString &header, int *index) {
        *index = headers->size();
        *headers << header;
        *widths << 150;
    };
    // The push column needs both the capability flag and this device type. Without device
    // information none of the three columns is added.
    if (deviceInfo && deviceInfo->OfflinePushMsg && devMType == 101)
        append(tr("Alarm push peroid"), &pushColumn);
    if (deviceInfo && deviceInfo->SUPPORT_IOALARM)
        append(tr("IO alarm period"), &ioColumn);
    if (deviceInfo && deviceInfo->iot_ptz_track)
        append(tr("Track alram period"), &trackColumn);
}

void AL_ItemWidgetFactory::createParabolaControls()
{
    // This kind has neither alarm rows nor a schedule table, just the switch, the sensitivity, the
    // preview and two check boxes.
    createTitle();
    createSensitivity();
    createPreview();
    createCheck(&showIdentifyBoxCheck);
    createCheck(&showWarningLineCheck);
}

void AL_ItemWidgetFactory::initParabolaControls()
{
    titleLabel->setText(tr("High altitude parabola"));
    initSwitch(nullptr, nullptr, enableCombo);
    initSensitivityRow();
    drawHintLabel->setText(tr("DrawLine Region"));
    showShape(overlay(), m_kind);
    initRedrawButton();
    // The identify box member is reused here with another caption: for this kind it stands for the
    // track line.
    showIdentifyBoxCheck->setText(tr("ShowTrackLine"));
    showWarningLineCheck->setText(tr("ShowWarningLine"));
}
