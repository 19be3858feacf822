// The controls of the video capture page: the IR-cut block, the image
// block, the analog video pane, the advanced pane and the two layouts.
#include "md_videocollect_widget.h"

#include "mediapagekit.h"
#include "mediapreview.h"
#include "pushbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// The smallest width a combo box gets here, and the exact width of the night and DRC time edits. A
// box created without choices stays at this width until fitComboWidth() is called on it.
constexpr int kCaptureComboWidth = 120;
const char *const kGreenTitle = "QGroupBox::title{color:green;}";

// Texts of the lists, translated in the QWidget context.
QString item(const char *text)
{
    // tr() returns the source text when no translation is loaded, so unmarked texts such as "60HZ"
    // or "1/25" still appear as written. The mode names in buildIrcutGrid() are marked for the
    // same "QWidget" context, which is what lets this lookup find them.
    return QWidget::tr(text);
}

// The lists' common width, or wider where a choice would be cut. The combo
// box measures its choices once, so this runs after they are all in.
void fitComboWidth(QComboBox *box)
{
    box->setFixedWidth(qMax(kCaptureComboWidth, box->sizeHint().width()));
}

// Both ends are included: numbers(0, 15) gives 16 entries and numbers(1, 15) gives 15. With first
// greater than last the list is empty.
QStringList numbers(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::number(n);
    return out;
}

// The two shutter lists are matched by position with each other and with kExposureCodes, so an
// entry added, removed or moved in one has to change in all three. Position 2, for example, is
// "1/50" here and "1/60" in the other list, and both carry code 2.
const char *const kShutter50[] = {"Auto",   "1/25",   "1/50",   "1/100",  "1/125",  "1/200",
                                  "1/250",  "1/500",  "1/1000", "1/1250", "1/2000", "1/3000",
                                  "1/5000", "1/6000", "1/8000", "1/10000"};
const char *const kShutter60[] = {"Auto",   "1/30",   "1/60",   "1/120",  "1/125",  "1/200",
                                  "1/300",  "1/600",  "1/1200", "1/1500", "1/2400", "1/3600",
                                  "1/6000", "1/7200", "1/9600", "1/12000"};

} // namespace

// Maps a list position to the code stored as that entry's item data. The codes do not follow the
// list order: positions 4 and 5 ("1/125" and "1/200") carry 14 and 15, after which position 6
// resumes at 4 and position 15 ends at 13. Each code from 0 to 15 occurs once, so a code leads
// back to exactly one position. Use the item data and not the index when exchanging a shutter
// value.
const int MD_VideoCollect_Widget::kExposureCodes[16] = {0, 1, 2, 3, 14, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The fixed width is set first so that an empty list still gives a box of the common width.
// Callers that pass {} add their choices afterwards and have to call fitComboWidth() themselves if
// a choice may be wider.
QComboBox *MD_VideoCollect_Widget::combo(const QStringList &items)
{
    auto *box = new QComboBox(this);
    box->setFixedWidth(kCaptureComboWidth);
    if (!items.isEmpty()) {
        box->addItems(items);
        fitComboWidth(box);
    }
    return box;
}

// A horizontal slider with its disabled value box; moving it writes the
// value into the box, letting it go saves the whole page.
QSlider *MD_VideoCollect_Widget::slider(int maximum, const QString &initial, bool fixedWidth)
{
    // The page is the parent at first; adding the finished grid to a group box's layout later
    // moves the slider and its value box into that group.
    auto *s = new QSlider(Qt::Horizontal, this);
    s->setRange(0, maximum);
    // Fixed-width sliders take sliderWidth, which initUI() has to set before any builder runs.
    if (fixedWidth)
        s->setFixedWidth(sliderWidth);
    else
        s->setMinimumWidth(40); // the picture rows give way to the settings column
    auto *box = new QLineEdit(initial, this);
    box->setEchoMode(QLineEdit::Normal);
    box->setMaxLength(20);
    box->setFixedWidth(30);
    box->setEnabled(false);
    // Remembers which box belongs to the slider, so that addRow() can place it in the same row
    // without the caller passing it.
    m_valueBoxes.insert(s, box);
    // Runs for every change of value, including setValue() from code, so filling in the page's
    // values updates the boxes too.
    connect(s, &QSlider::valueChanged, box, [box](int value) { box->setText(QString::number(value)); });
    // Only the end of a drag emits sliderReleased. A setValue() call from code therefore does not
    // trigger a save, and a drag leads to one save instead of one per step.
    connect(s, &QSlider::sliderReleased, this, &MD_VideoCollect_Widget::saveCaptureConfig);
    return s;
}

// Qt layouts give no space to hidden widgets, so the label occupies a grid cell without being
// seen. Placeholders are never recorded in m_rows; otherwise setRowShown() would make them
// visible.
QLabel *MD_VideoCollect_Widget::placeholder()
{
    auto *label = new QLabel(this);
    label->hide();
    return label;
}

// Places the label in column 0, the control in column 2 and an optional companion in column 3,
// then records the real widgets under the control as key. That record is what setRowShown() and
// isRowShown() work from.
void MD_VideoCollect_Widget::addRow(QGridLayout *grid, int row, const QString &label, QWidget *control,
                                    QWidget *third)
{
    QList<QWidget *> widgets;
    // Only a null string leaves the label out; an empty but non-null string still creates one.
    if (!label.isNull()) {
        auto *l = new QLabel(label, this);
        grid->addWidget(l, row, 0);
        widgets << l;
    }
    grid->addWidget(placeholder(), row, 1);
    grid->addWidget(control, row, 2);
    widgets << control;
    // For a slider the value box always takes column 3, replacing whatever the caller passed as
    // third.
    if (auto *s = qobject_cast<QSlider *>(control))
        third = m_valueBoxes.value(s);
    grid->addWidget(third ? third : placeholder(), row, 3);
    if (third)
        widgets << third;
    // The label, when there is one, comes first in the list. showAdvanceConfigUI() depends on that
    // order to get hold of the shutter row's label.
    m_rows.insert(control, widgets);
}

void MD_VideoCollect_Widget::setRowShown(QWidget *control, bool shown)
{
    // Some controls exist only on devices with the matching capability, so a null pointer is
    // accepted and ignored.
    if (!control)
        return;
    // A control without a record falls back to a list holding just itself, so it is switched
    // alone, without any label beside it.
    for (QWidget *w : m_rows.value(control, {control}))
        w->setVisible(shown);
}

// A row counts as shown only if all its recorded widgets are. isVisibleTo() asks whether a widget
// would appear if the page did, so the answer is also right before the page is on screen, and a
// row inside a hidden group box counts as not shown.
bool MD_VideoCollect_Widget::isRowShown(const QWidget *control) const
{
    if (!control)
        return false;
    const QList<QWidget *> widgets = m_rows.value(control);
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(const_cast<MD_VideoCollect_Widget *>(this)))
            return false;
    }
    // Reached with an empty list only when the control has no record; its own visibility then
    // decides.
    return !widgets.isEmpty() || control->isVisibleTo(const_cast<MD_VideoCollect_Widget *>(this));
}

void MD_VideoCollect_Widget::fillShutterList(bool fiftyHz)
{
    const char *const *texts = fiftyHz ? kShutter50 : kShutter60;
    // Clearing and refilling changes the current index, ending on "Auto" at index 0. Once the box
    // is connected these changes reach onClickedComboBoxExposureTime(), and a selection that
    // should survive the refill has to be restored by the caller.
    cbbox_exposuretime->clear();
    for (int i = 0; i < 16; ++i)
        cbbox_exposuretime->addItem(item(texts[i]), kExposureCodes[i]);
}

void MD_VideoCollect_Widget::initUI(const DeviceCapability *cap)
{
    sliderWidth = 160;
    // The builders install the page's top-level layout, and a widget can have only one, so a
    // finished page must not be built again. Without a capability there is nothing to choose the
    // controls by.
    if (uiBuilt || !cap)
        return;
    // Kept as a member because showAnalogUI() needs it later to keep the analog pane hidden.
    m_advancedLayout = cap->MEDIA_ADVANCE_CONFIG_SUPPORT;
    QGridLayout *ircut = buildIrcutGrid(cap);
    QGridLayout *image = buildImageGrid(cap);

    // Both layouts place these two buttons, so they have to exist before either is built.
    btn_default = mediapage::skinButton(tr("Default"), this);
    btn_save = mediapage::skinButton(tr("Save"), this);
    connect(btn_default, &QPushButton::clicked, this, &MD_VideoCollect_Widget::onDefualtParBtnClicked);
    connect(btn_save, &QPushButton::clicked, this, &MD_VideoCollect_Widget::onSaveBtnClicked);

    // The analog controls are created for both layouts, so their pointers are valid either way.
    // Deleting the grid in the advanced case removes only the layout: the widgets belong to the
    // page and stay hidden.
    QGridLayout *analog = initAnalogUI(cap);
    if (m_advancedLayout) {
        // The advanced layout has no place for the analog pane.
        delete analog;
        buildAdvancedLayout(cap, ircut, image);
    } else {
        buildNormalLayout(cap, ircut, image, analog);
    }
}

QGridLayout *MD_VideoCollect_Widget::buildIrcutGrid(const DeviceCapability *cap)
{
    cbbox_workmode = combo({});
    // Runs parallel to the combo box: entry i holds the mode value of list index i. The offered
    // modes depend on the device, so index and value can differ. With WITHOUT_ACTIVE_IRCUT set,
    // index 0 is "day and night" with value 1; with ircut_yaotouji set, the only entry is
    // "passive" with value 2.
    m_workModeValues.clear();
    const auto addMode = [this](const char *text, int value) {
        cbbox_workmode->addItem(item(text));
        m_workModeValues << value;
    };
    if (cap->ircut_yaotouji) {
        addMode(QT_TRANSLATE_NOOP("QWidget", "passive"), 2);
    } else {
        if (!cap->WITHOUT_ACTIVE_IRCUT)
            addMode(QT_TRANSLATE_NOOP("QWidget", "active"), 0);
        addMode(QT_TRANSLATE_NOOP("QWidget", "day and night"), 1);
        addMode(QT_TRANSLATE_NOOP("QWidget", "passive"), 2);
        addMode(QT_TRANSLATE_NOOP("QWidget", "Manual mode"), 3);
        addMode(QT_TRANSLATE_NOOP("QWidget", "Inverse passive"), 4);
        if (cap->Soft_Photoresistance_Sensitivity)
            addMode(QT_TRANSLATE_NOOP("QWidget", "Soft photosensitive"), 5);
    }
    // The box was created empty, so it is measured here, after its last mode is in.
    fitComboWidth(cbbox_workmode);
    const QStringList lowCenterHigh = {QWidget::tr("Low"), QWidget::tr("Center"), QWidget::tr("High")};
    cbbox_softluma = combo(lowCenterHigh);
    cbbox_ircutluma = combo({QWidget::tr("Disable")});
    cbbox_softsensitivity = combo(lowCenterHigh);
    // The index equals the delay here, but not in the next list, which starts at 1: there index 0
    // means 1 and index 14 means 15.
    cbbox_ircutdelay = combo(numbers(0, 15));
    cbbox_softresdelay = combo(numbers(1, 15));
    btn_daymodel = mediapage::skinButton(tr("Day Model"), this);
    btn_nightmodel = mediapage::skinButton(tr("Night Model"), this);
    time_nightstart = new QTimeEdit(QTime(0, 0), this);
    time_nightend = new QTimeEdit(QTime(0, 0), this);
    for (QTimeEdit *t : {time_nightstart, time_nightend}) {
        t->setDisplayFormat(QStringLiteral("hh:mm:ss"));
        t->setFixedWidth(kCaptureComboWidth);
    }

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This grid has three columns instead of addRow()'s four, so its rows are recorded in m_rows
    // here, again with the label first.
    const auto row = [&](int r, const QString &label, QWidget *control) {
        auto *l = new QLabel(label, this);
        grid->addWidget(l, r, 0);
        grid->addWidget(control, r, 1);
        grid->addWidget(placeholder(), r, 2);
        m_rows.insert(control, {l, control});
    };
    row(0, tr("IRCUT Mode"), cbbox_workmode);
    grid->addWidget(btn_daymodel, 1, 0);
    grid->addWidget(btn_nightmodel, 1, 1);
    grid->addWidget(placeholder(), 1, 2);
    // Both buttons share one record under btn_daymodel, so setRowShown(btn_daymodel, ...) switches
    // the pair. The night button is no key of its own.
    m_rows.insert(btn_daymodel, {btn_daymodel, btn_nightmodel});
    row(2, tr("Color to black"), cbbox_softluma);
    row(3, tr("Color to black"), cbbox_ircutluma);
    row(4, tr("Black to color"), cbbox_softsensitivity);
    row(5, tr("IRcut Delay(0-15)"), cbbox_ircutdelay);
    row(6, tr("IRcut Delay(1-15)"), cbbox_softresdelay);
    // The night time rows put a label across columns 0 and 1 and the edit in column 2. They get no
    // record in m_rows, so setRowShown() on one of these edits would leave its label as it is.
    grid->addWidget(new QLabel(tr("Start time of Night"), this), 7, 0, 1, 2);
    grid->addWidget(time_nightstart, 7, 2);
    grid->addWidget(new QLabel(tr("End time of Night"), this), 8, 0, 1, 2);
    grid->addWidget(time_nightend, 8, 2);

    // Connected after the list is filled, so adding the modes does not call the slot.
    connect(cbbox_workmode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCollect_Widget::onClickedComboBoxWorkMode);
    connect(btn_daymodel, &QPushButton::clicked, this, &MD_VideoCollect_Widget::onBtnDayModelClicked);
    connect(btn_nightmodel, &QPushButton::clicked, this, &MD_VideoCollect_Widget::onBtnNightModelClicked);
    return grid;
}

QGridLayout *MD_VideoCollect_Widget::buildImageGrid(const DeviceCapability *cap)
{
    const QString initial = tr("128");
    slider_brightness = slider(255, initial, false);
    slider_contrast = slider(255, initial, false);
    slider_saturation = slider(255, initial, false);
    slider_sharpness = slider(255, initial, false);
    slider_backlight = slider(255, initial, false);
    const QStringList disableEnable = {QWidget::tr("Disable"), QWidget::tr("Enable")};
    cbbox_tvsystem = combo({item("60HZ"), item("50HZ")});
    cbbox_daynight = combo({QWidget::tr("Night"), QWidget::tr("Day")});
    cbbox_whitebalance = combo({QWidget::tr("Auto"), QWidget::tr("Indoor"), QWidget::tr("outdoor")});
    cbbox_switch2a = combo(disableEnable);
    cbbox_binningskip = combo({item("BINNING"), item("SKIP")});
    cbbox_hflip = combo(disableEnable);
    cbbox_vflip = combo(disableEnable);
    // Created only for devices with video_rotation. The pointer is tested below before row 12 is
    // added, and other code using it has to allow for null as well.
    if (cap->video_rotation)
        cbbox_rotation = combo(disableEnable);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignTop);
    addRow(grid, 0, tr("Brightness(0-255)"), slider_brightness);
    addRow(grid, 1, tr("Contrast(0-255)"), slider_contrast);
    addRow(grid, 2, tr("Saturation(0-255)"), slider_saturation);
    addRow(grid, 3, tr("Sharpness(0-255)"), slider_sharpness);
    addRow(grid, 4, tr("Backlight(0-255)"), slider_backlight);
    addRow(grid, 5, tr("Video Format"), cbbox_tvsystem);
    addRow(grid, 6, tr("Night and day"), cbbox_daynight);
    addRow(grid, 7, tr("White balance"), cbbox_whitebalance);
    addRow(grid, 8, tr("Automatic exposure white balance"), cbbox_switch2a);
    addRow(grid, 9, tr("Image acquisition mode"), cbbox_binningskip);
    addRow(grid, 10, tr("Horizon Flip"), cbbox_hflip);
    addRow(grid, 11, tr("Vertical Flip"), cbbox_vflip);
    if (cbbox_rotation)
        addRow(grid, 12, tr("Corridor Mode"), cbbox_rotation);
    // The list starts on "60HZ" at index 0 and "50HZ" is index 1; connecting this late keeps the
    // initial selection from reaching the slot.
    connect(cbbox_tvsystem, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCollect_Widget::onClickedComboBoxTVSystem);
    return grid;
}

QGridLayout *MD_VideoCollect_Widget::initAnalogUI(const DeviceCapability *cap)
{
    if (!cap)
        return nullptr;
    const QString initial = tr("50");
    cbbox_videoproduction = combo({item("PAL"), item("NTSC")});
    slider_n_brightness = slider(255, initial, true);
    slider_n_saturationcb = slider(255, initial, true);
    slider_n_saturationcr = slider(255, initial, true);
    slider_n_contrast = slider(255, initial, true);
    // Both offset lists start at 0, so the index is the offset itself.
    cbbox_xoffset = combo(numbers(0, 16));
    cbbox_yoffset = combo(numbers(0, 8));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    addRow(grid, 0, tr("Video production"), cbbox_videoproduction);
    addRow(grid, 1, tr("Brightness(0-255)"), slider_n_brightness);
    addRow(grid, 2, tr("CB Saturation(0-255)"), slider_n_saturationcb);
    addRow(grid, 3, tr("CR Saturation(0-255)"), slider_n_saturationcr);
    addRow(grid, 4, tr("Contrast(0-255)"), slider_n_contrast);
    addRow(grid, 5, tr("Horizon migration(0-16)"), cbbox_xoffset);
    addRow(grid, 6, tr("Vertical migration(0-8)"), cbbox_yoffset);
    // Collects the labels, controls and value boxes of all seven rows so that the pane can be
    // switched as a whole. The casts give the braced list one element type, which the loop cannot
    // deduce from a mix of combo boxes and sliders.
    for (QWidget *control : {static_cast<QWidget *>(cbbox_videoproduction), static_cast<QWidget *>(slider_n_brightness),
                             static_cast<QWidget *>(slider_n_saturationcb), static_cast<QWidget *>(slider_n_saturationcr),
                             static_cast<QWidget *>(slider_n_contrast), static_cast<QWidget *>(cbbox_xoffset),
                             static_cast<QWidget *>(cbbox_yoffset)})
        m_analogWidgets << m_rows.value(control);
    for (QWidget *w : qAsConst(m_analogWidgets))
        w->hide();
    return grid;
}

// Creates the advanced controls and the still empty group_advance, and returns the grid without an
// owner. buildAdvancedLayout() hands the grid to the scroll area's content widget and gives the
// group its layout.
QGridLayout *MD_VideoCollect_Widget::showAdvanceConfigUI(const DeviceCapability *cap)
{
    if (!cap)
        return nullptr;
    slider_aestep = slider(100, tr("50"), true);
    slider_aetolerance = slider(100, tr("50"), true);
    cbbox_exposuremode = combo({QWidget::tr("Auto"), QWidget::tr("Manual"), item("IDC")});
    qDebug("cbbox_exposuretime 0000");
    cbbox_exposuretime = combo({});
    // Filled before the box is connected further down, so the slot does not run while the other
    // advanced controls are still missing.
    fillShutterList(true);
    chk_longestexposure = new QCheckBox(tr("Longest exposure time"), this);
    slider_daygain = slider(100, tr("50"), true);
    slider_nightgain = slider(100, tr("50"), true);
    cbbox_awbmode = combo({QWidget::tr("Auto White Balance"), QWidget::tr("Locke White Balance"),
                           QWidget::tr("Incandescent lamp"), QWidget::tr("Diurnal lamp"),
                           QWidget::tr("Warm light lamp"), QWidget::tr("Tungsten lamp"),
                           QWidget::tr("Manual White Balance")});
    slider_awbrgain = slider(100, tr("50"), true);
    slider_awbbgain = slider(100, tr("51"), true);
    cbbox_drmode = combo({QWidget::tr("Auto"), QWidget::tr("Manual"), QWidget::tr("According To Time")});
    slider_strenthtarget = slider(100, tr("50"), true);
    time_drcstart = new QTimeEdit(QTime::currentTime(), this);
    time_drcend = new QTimeEdit(QTime::currentTime(), this);
    for (QTimeEdit *t : {time_drcstart, time_drcend}) {
        t->setDisplayFormat(QStringLiteral("hh:mm:ss"));   // as the camera takes them
        t->setFixedWidth(kCaptureComboWidth);
    }
    cbbox_ldcenable = combo({QWidget::tr("Disable"), QWidget::tr("Enable")});
    slider_centorx = slider(100, tr("0"), true);
    slider_centory = slider(100, tr("0"), true);
    slider_ratio = slider(100, tr("0"), true);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    addRow(grid, 0, tr("AE Step"), slider_aestep);
    addRow(grid, 1, tr("AE Tolerance"), slider_aetolerance);
    addRow(grid, 2, tr("Exposure mode"), cbbox_exposuremode);
    addRow(grid, 3, tr("Electronic shutter"), cbbox_exposuretime, chk_longestexposure);
    // Takes the label back out of the record that addRow() has just made, where it is the first
    // entry.
    m_exposureLabel = qobject_cast<QLabel *>(m_rows.value(cbbox_exposuretime).first());
    // Replaces the record with one that leaves out chk_longestexposure. setRowShown() then
    // switches the label and the list, while the check box keeps its own visibility.
    m_rows.insert(cbbox_exposuretime, {m_exposureLabel, cbbox_exposuretime});
    addRow(grid, 4, tr("Daytime gain intensity"), slider_daygain);
    addRow(grid, 5, tr("Night gain intensity"), slider_nightgain);
    addRow(grid, 6, tr("AWB Mode"), cbbox_awbmode);
    addRow(grid, 7, tr("AWB Red Gain"), slider_awbrgain);
    addRow(grid, 8, tr("AWB Blue Gain"), slider_awbbgain);
    addRow(grid, 9, tr("WDR Mode"), cbbox_drmode);
    addRow(grid, 10, tr("Strenth Target"), slider_strenthtarget);
    addRow(grid, 11, tr("DRC Start Time"), time_drcstart);
    addRow(grid, 12, tr("DRC End Time"), time_drcend);
    addRow(grid, 13, tr("IDC Enable"), cbbox_ldcenable);
    addRow(grid, 14, tr("IDC CenterX"), slider_centorx);
    addRow(grid, 15, tr("IDC CenterY"), slider_centory);
    addRow(grid, 16, tr("IDC Ratio"), slider_ratio);
    // Optional rows follow on without gaps. With both features the star light row is 17 and the
    // defog rows are 18 and 19; without star light the defog rows are 17 and 18.
    int row = 17;
    // Level 0 means no such row and leaves cbbox_starlight unassigned here; level 2 only changes
    // the label, the two choices stay the same.
    if (cap->starlightLevel != 0) {
        cbbox_starlight = combo({QWidget::tr("Disable"), QWidget::tr("Enable")});
        addRow(grid, row++, cap->starlightLevel == 2 ? tr("Super black light") : tr("Star light"), cbbox_starlight);
    }
    if (cap->video_defog) {
        cbbox_defogmode = combo({QWidget::tr("Auto"), QWidget::tr("Manual")});
        slider_defogintensity = slider(255, tr("0"), true);
        addRow(grid, row++, tr("Through Fog Mode"), cbbox_defogmode);
        addRow(grid, row++, tr("Through Fog Mode"), slider_defogintensity);
        connect(cbbox_defogmode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MD_VideoCollect_Widget::onClickedComboBoxDefogMode);
    }
    grid->setAlignment(Qt::AlignTop);
    group_advance = new QGroupBox(tr("Advaced config"), this);

    connect(cbbox_exposuremode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCollect_Widget::onClickedComboBoxExposureMode);
    connect(cbbox_exposuretime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCollect_Widget::onClickedComboBoxExposureTime);
    connect(cbbox_awbmode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCollect_Widget::onClickedComboBoxAWBmode);
    connect(cbbox_drmode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCollect_Widget::onClickedComboBoxDRmode);
    connect(cbbox_ldcenable, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCollect_Widget::onClickedComboBoxLDCenable);
    return grid;
}

void MD_VideoCollect_Widget::buildAdvancedLayout(const DeviceCapability *cap, QGridLayout *ircut,
                                                 QGridLayout *image)
{
    qDebug("showAdvanceConfigUI");
    // Has to come first: it creates group_advance, which is given its layout below.
    QGridLayout *advanced = showAdvanceConfigUI(cap);
    m_view = std::make_unique<MediaPreview>(this, m_channel, 0);
    // The picture takes the column's width, whatever it is.
    m_view->widget()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *previewGrid = new QGridLayout;
    previewGrid->setContentsMargins(0, 0, 0, 0);
    previewGrid->addWidget(m_view->widget(), 0, 0);

    group_capture = new QGroupBox(tr("Video Capture"), this);
    auto *captureBox = new QVBoxLayout(group_capture);
    captureBox->setContentsMargins(15, 0, 15, 0);
    captureBox->setAlignment(Qt::AlignTop);
    captureBox->addLayout(image);
    captureBox->addLayout(previewGrid);
    group_capture->setStyleSheet(QString::fromLatin1(kGreenTitle));

    auto *buttonBox = new QHBoxLayout;
    buttonBox->setContentsMargins(15, 0, 15, 0);
    buttonBox->addWidget(btn_default);
    buttonBox->addWidget(btn_save);

    auto *advanceBox = new QVBoxLayout(group_advance);
    advanceBox->setContentsMargins(15, 0, 5, 5);
    // The rows scroll inside the group, so a long list of advanced settings does not force the
    // page to grow in height.
    auto *scroll = new QScrollArea(group_advance);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    content->setLayout(advanced);
    scroll->setWidget(content);
    advanceBox->addWidget(scroll);
    group_advance->setContentsMargins(0, 15, 0, 0);
    group_advance->setStyleSheet(QString::fromLatin1(kGreenTitle));

    group_ircut = new QGroupBox(tr("IRCut Setting"), this);
    auto *ircutBox = new QVBoxLayout(group_ircut);
    ircutBox->setContentsMargins(15, 5, 15, 5);
    ircutBox->addLayout(ircut);
    group_ircut->setStyleSheet(QString::fromLatin1(kGreenTitle));
    // Measured while all the IR-cut rows are still shown, so hiding some of them later cannot
    // narrow the settings column.
    group_ircut->setMinimumWidth(group_ircut->sizeHint().width());
    // The group is hidden but still built, so its controls exist on devices without the IR-cut
    // settings too.
    group_ircut->setVisible(cap->ircut_setting);
    group_advance->setVisible(!cap->iot_video_capture);

    auto *right = new QVBoxLayout;
    right->addWidget(group_ircut, 2);
    right->addWidget(group_advance, 25);
    right->addStretch(1);
    right->addLayout(buttonBox);
    // Runs once all rows are recorded and sets which of them this device type starts with.
    showAnalogUI(cap, m_ipcType == 100);

    auto *top = new QHBoxLayout(this);
    top->setContentsMargins(5, 0, 5, 10); // narrower than the form's 15: the two columns need the room
    auto *left = new QVBoxLayout;
    left->addWidget(group_capture);
    // The settings column needs more room than the picture rows.
    top->addLayout(left, 2);
    top->addLayout(right, 3);
}

void MD_VideoCollect_Widget::buildNormalLayout(const DeviceCapability *cap, QGridLayout *ircut, QGridLayout *image,
                                               QGridLayout *analog)
{
    auto *buttons = new QGridLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    // An empty label across columns 0 to 5 keeps the two buttons to the right, in columns 6 and 7.
    buttons->addWidget(new QLabel(this), 0, 0, 1, 6);
    buttons->addWidget(btn_default, 0, 6);
    buttons->addWidget(btn_save, 0, 7);

    group_ircut = new QGroupBox(tr("IRCut Setting"), this);
    auto *ircutBox = new QVBoxLayout(group_ircut);
    ircutBox->setContentsMargins(15, 0, 15, 0);
    ircutBox->addLayout(ircut);
    ircutBox->addStretch(1);
    ircutBox->addLayout(new QGridLayout);

    m_view = std::make_unique<MediaPreview>(this, m_channel, 0);
    m_view->widget()->setFixedSize(560, 420);
    auto *previewGrid = new QGridLayout;
    previewGrid->setContentsMargins(0, 0, 0, 0);
    previewGrid->addWidget(m_view->widget(), 0, 0);

    group_capture = new QGroupBox(tr("Video Capture"), this);
    auto *captureBox = new QHBoxLayout(group_capture);
    captureBox->addLayout(image, 1); // the rows take what the picture leaves
    captureBox->addLayout(analog);
    captureBox->addLayout(previewGrid);

    group_buttons = new QGroupBox(QString(), this);
    group_buttons->setStyleSheet(QStringLiteral("QGroupBox {border:none;}"));
    auto *buttonBox = new QVBoxLayout(group_buttons);
    buttonBox->addLayout(buttons);
    group_ircut->setStyleSheet(QString::fromLatin1(kGreenTitle));
    group_capture->setStyleSheet(QString::fromLatin1(kGreenTitle));

    auto *top = new QVBoxLayout(this);
    if (cap->ircut_setting) {
        top->addWidget(group_ircut, 30);
        top->addWidget(group_capture, 60);
        top->addWidget(group_buttons, 10);
    } else {
        // Hidden widgets do not share in the stretch, so the 40 has no effect and the capture
        // group, the buttons and the filler at the end divide the height 50:10:50. The filler
        // keeps the capture group from taking the room left by the IR-cut group.
        group_ircut->hide();
        top->addWidget(group_ircut, 40);
        top->addWidget(group_capture, 50);
        top->addWidget(group_buttons, 10);
        top->addWidget(new QWidget(this), 50);
    }
    showAnalogUI(cap, m_ipcType == 100);
}

// Sets the visibility of the image and analog rows from the device type and capabilities. It
// changes no values and can be called again when the type changes. The rotation row is not
// touched.
void MD_VideoCollect_Widget::showAnalogUI(const DeviceCapability *cap, bool analog)
{
    if (!cap)
        return;
    // Reads m_ipcType itself instead of the analog argument, so callers should set the type before
    // calling and pass a matching flag, as both layouts do with m_ipcType == 100.
    const bool boardRows = !(m_ipcType == 100 || cap->MEDIA_ADVANCE_CONFIG_SUPPORT);
    for (QWidget *c : {cbbox_switch2a, cbbox_binningskip, cbbox_daynight, cbbox_whitebalance})
        setRowShown(c, boardRows);
    // The advanced layout has no place for the analog pane.
    for (QWidget *w : qAsConst(m_analogWidgets))
        w->setVisible(analog && !m_advancedLayout);
    for (QWidget *c : {static_cast<QWidget *>(slider_brightness), static_cast<QWidget *>(slider_contrast),
                       static_cast<QWidget *>(slider_saturation), static_cast<QWidget *>(slider_sharpness),
                       static_cast<QWidget *>(cbbox_tvsystem), static_cast<QWidget *>(cbbox_hflip),
                       static_cast<QWidget *>(cbbox_vflip)})
        setRowShown(c, !analog);
    // Backlight has one condition more than the other picture rows: it also stays hidden on
    // iot_video_capture devices.
    setRowShown(slider_backlight, !analog && !cap->iot_video_capture);
}
