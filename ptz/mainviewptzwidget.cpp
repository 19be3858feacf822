/*
 * Builds a panel of PTZ controls, turns its buttons into command texts for the selected device,
 * and files that device's replies into the lists the tab pages show. The device is looked up anew
 * through getSelectedDevice for each send, tab switch and reply. A command goes from a slot
 * through sendToSelected to the PTZ controller; a reply enters at onPtzResponse, which checks the
 * sender, and AnalyzeData parses it into m_lists and m_presets. Slots are wired by object name, so
 * the form must be built and named before the constructor ends with connectSlotsByName.
 */
#include "mainviewptzwidget.h"

#include "devinfo.h"
#include "flowrow.h"
#include "logger.h"
#include "pavolenevent.h"
#include "playeroptions.h"
#include "ptzcontroller.h"
#include "ptzcruisewidget.h"
#include "ptzlocatewidget.h"
#include "ptzorbitwidget.h"
#include "ptzpresetwidget.h"
#include "sdkcore.h"
#include "skinhelper.h"
#include "systemutils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Without an SDK core the type counts as 0, so the special cases for log-in type 1 do not apply.
int ptzLoginType()
{
    return g_sdkCore ? g_sdkCore->loginType() : 0;
}

// The object name is functional: connectSlotsByName joins a button named m_btnUp to
// on_m_btnUp_pressed, so a changed name leaves the button dead.
QPushButton *makeButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(36, 25);
    return button;
}

QString ptzSkinPath(const char *image)
{
    return skinApplicationFolder() + QStringLiteral("/Skin/Default/PTZ/") + QLatin1String(image);
}

} // namespace

// buildForm has to come first, because the widget pointers are null until it has run and the rest
// of the constructor uses them.
MainviewPTZWidget::MainviewPTZWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(236, 236, 236));
    setPalette(pal);
    // A child widget does not paint its own Window colour unless asked to, so the grey set above
    // would not show without this.
    setAutoFillBackground(true);

    // The tips are only marked for translation here and translated by tr() in the loop. A null tip
    // leaves the button without a tooltip; the middle lens buttons are captions and use one image
    // for both states.
    const struct { QPushButton *button; const char *normal; const char *active; const char *tip; } skins[] = {
        {m_btnLeftUp, "ptz_leftUp.png", "ptz_leftUpA.png", QT_TR_NOOP("Upper left")},
        {m_btnUp, "ptz_up.png", "ptz_upA.png", QT_TR_NOOP("Up")},
        {m_btnRightUp, "ptz_rightUp.png", "ptz_rightUpA.png", QT_TR_NOOP("Upper right")},
        {m_btnLeft, "ptz_left.png", "ptz_leftA.png", QT_TR_NOOP("Left")},
        {m_btnAuto, "ptz_auto.png", "ptz_autoA.png", QT_TR_NOOP("Auto")},
        {m_btnRight, "ptz_right.png", "ptz_rightA.png", QT_TR_NOOP("Right")},
        {m_btnLeftDown, "ptz_leftDown.png", "ptz_leftDownA.png", QT_TR_NOOP("Left lower")},
        {m_btnDown, "ptz_down.png", "ptz_downA.png", QT_TR_NOOP("Down")},
        {m_btnRightDown, "ptz_rightDown.png", "ptz_rightDownA.png", QT_TR_NOOP("Low right")},
        {m_btnLightAdd, "ptz_increase.png", "ptz_increaseA.png", QT_TR_NOOP("Exposure+")},
        {m_btnLight, "ptz_light.png", "ptz_light.png", nullptr},
        {m_btnLightSub, "ptz_decrease.png", "ptz_decreaseA.png", QT_TR_NOOP("Exposure-")},
        {m_btnFocusAdd, "ptz_increase.png", "ptz_increaseA.png", QT_TR_NOOP("Focus+")},
        {m_btnFocus, "ptz_focus.png", "ptz_focus.png", nullptr},
        {m_btnFocusSub, "ptz_decrease.png", "ptz_decreaseA.png", QT_TR_NOOP("Focus-")},
        {m_btnRangeAdd, "ptz_increase.png", "ptz_increaseA.png", QT_TR_NOOP("Aperture+")},
        {m_btnRange, "ptz_range.png", "ptz_range.png", nullptr},
        {m_btnRangeSub, "ptz_decrease.png", "ptz_decreaseA.png", QT_TR_NOOP("Aperture-")},
        {m_btnAdvancePtz, "ActionBtn.png", "ActionBtnA.png", nullptr},
    };
    for (const auto &skin : skins) {
        const QString active = QLatin1String(skin.active);
        setButtonSkin(skin.button, SkinPtz, QLatin1String(skin.normal), active, active);
        if (skin.tip)
            skin.button->setToolTip(tr(skin.tip));
    }

    m_btnPreset->setText(tr("Preset point"));
    m_btnOrbit->setText(tr("Orbit"));
    m_btnCruise->setText(tr("cruise"));
    m_btnAdvanced->setText(tr("Advanced"));
    QFont font = m_btnAdvanced->font();
    // Three eighths of the button height, so 30 gives 11 (90 / 8, rounded down). The lower bound
    // of 1 is there because Qt refuses a pixel size of 0.
    font.setPixelSize(qMax(1, m_btnAdvanced->height() * 3 / 8));
    m_btnAdvanced->setFont(font);

    m_sldSpeed->setFocusPolicy(Qt::NoFocus);
    m_sldSpeed->setRange(1, 10);
    m_sldSpeed->setValue(5);
    // Connected only after the range and start value are set, so these do not reach the slot.
    // m_speed therefore keeps its own initial 5, and the two defaults must stay equal.
    connect(m_sldSpeed, &QSlider::valueChanged, this, &MainviewPTZWidget::setsldSpeedValue);

    // The pages join the stack behind the two blank ones from buildForm, which leaves a blank page
    // in front until a tab or showPresetPage selects another. They are selected by pointer, not by
    // index.
    m_presetPage = new PTZPresetWidget(this);
    m_orbitPage = new PTZOrbitWidget(this);
    m_cruisePage = new PTZCruiseWidget(this);
    m_locatePage = new PTZLocateWidget(this);
    for (QWidget *page : {static_cast<QWidget *>(m_presetPage), static_cast<QWidget *>(m_orbitPage),
                          static_cast<QWidget *>(m_cruisePage), static_cast<QWidget *>(m_locatePage)})
        m_PTZStackedWidget->addWidget(page);

    // This is only the starting state: showPresetPage sets the visibility of these tabs again from
    // the abilities of the selected device.
    if (ptzLoginType() == 1) {
        m_btnOrbit->hide();
        m_btnCruise->hide();
    }

    // The position of a caption is the index that on_m_btnAdvancePtz_clicked hands to
    // PtzCommands::advanced, so the order here must follow the command order there. More captions
    // than kAdvancedCount do not compile; fewer leave null entries at the end.
    static const char *const captions[PtzCommands::kAdvancedCount] = {
        QT_TR_NOOP("Black and white mode"), QT_TR_NOOP("Color mode"), QT_TR_NOOP("Mirror off"),
        QT_TR_NOOP("Mirror on"), QT_TR_NOOP("Image freeze off"), QT_TR_NOOP("Image freeze on"),
        QT_TR_NOOP("Digital zoom off"), QT_TR_NOOP("Digital zoom on"), QT_TR_NOOP("Screen off"),
        QT_TR_NOOP("Screen on"), QT_TR_NOOP("Low illumination off"), QT_TR_NOOP("Low illumination on"),
        QT_TR_NOOP("Backlight compensation off"), QT_TR_NOOP("Backlight compensation on"),
        QT_TR_NOOP("Camera reset"), QT_TR_NOOP("Self-balancing"), QT_TR_NOOP("Self-balancing manual"),
        QT_TR_NOOP("White balance R"), QT_TR_NOOP("White balance B"), QT_TR_NOOP("White balance M"),
        QT_TR_NOOP("White balance G"), QT_TR_NOOP("default setting"), QT_TR_NOOP("Control the menu"),
        QT_TR_NOOP("Patrol"), QT_TR_NOOP("The tour stop"), QT_TR_NOOP("Line sweep start point"),
        QT_TR_NOOP("Line sweep end point"), QT_TR_NOOP("Line sweep on"), QT_TR_NOOP("Line sweep off"),
        QT_TR_NOOP("Turn on automatic tracking"), QT_TR_NOOP("Turn off automatic tracking"),
        QT_TR_NOOP("Open the mode path"), QT_TR_NOOP("Set the mode path"), QT_TR_NOOP("Wipers 1 on"),
        QT_TR_NOOP("Wipers 1 off"), QT_TR_NOOP("Wipers 2 on"), QT_TR_NOOP("Wipers 2 off"),
        QT_TR_NOOP("Color black and white automatic"), QT_TR_NOOP("Wide dynamic open"),
        QT_TR_NOOP("Wide dynamic off")};
    m_cbBAdvancePtz->clear();
    for (const char *caption : captions)
        m_cbBAdvancePtz->addItem(tr(caption));
    m_cbBAdvancePtz->setCurrentIndex(0);

    m_lblAdvancePtz->hide();
    m_cbBAdvancePtz->hide();
    m_btnAdvancePtz->hide();
    // Looks up the child objects by name, so it must follow the creation and naming of all widgets
    // above.
    QMetaObject::connectSlotsByName(this);
}

// Deleting a page takes it out of its parent, so the QWidget destructor does not delete it a
// second time. The pages go while m_lists still exists, which matters as the locate page was given
// the address of its locateCfg.
MainviewPTZWidget::~MainviewPTZWidget()
{
    delete m_presetPage;
    delete m_orbitPage;
    delete m_cruisePage;
    delete m_locatePage;
}

void MainviewPTZWidget::buildForm()
{
    setObjectName(QStringLiteral("MainviewPTZWidget"));
    setWindowTitle(tr("Form"));
    resize(229, 405);
    auto *vertical = new QVBoxLayout(this);
    vertical->setSpacing(2);
    vertical->setContentsMargins(0, 0, 0, 0);

    auto *pads = new QHBoxLayout;
    pads->setSpacing(4);
    auto *directionGrid = new QGridLayout;
    auto *lensGrid = new QGridLayout;
    directionGrid->setSpacing(0);
    lensGrid->setSpacing(0);
    // Pointers to the member pointers let one loop both create the buttons and fill the members.
    // Each name list must keep the order of its pointer list, or a button would get the slots of
    // another.
    QPushButton **direction[] = {&m_btnLeftUp, &m_btnUp, &m_btnRightUp, &m_btnLeft, &m_btnAuto,
                                 &m_btnRight, &m_btnLeftDown, &m_btnDown, &m_btnRightDown};
    const char *directionNames[] = {"m_btnLeftUp", "m_btnUp", "m_btnRightUp", "m_btnLeft", "m_btnAuto",
                                    "m_btnRight", "m_btnLeftDown", "m_btnDown", "m_btnRightDown"};
    QPushButton **lens[] = {&m_btnLightAdd, &m_btnLight, &m_btnLightSub, &m_btnFocusAdd, &m_btnFocus,
                            &m_btnFocusSub, &m_btnRangeAdd, &m_btnRange, &m_btnRangeSub};
    const char *lensNames[] = {"m_btnLightAdd", "m_btnLight", "m_btnLightSub", "m_btnFocusAdd", "m_btnFocus",
                               "m_btnFocusSub", "m_btnRangeAdd", "m_btnRange", "m_btnRangeSub"};
    for (int i = 0; i < 9; ++i) {
        *direction[i] = makeButton(this, directionNames[i]);
        // Fills row by row in threes: index 5, the right button, lands in row 1, column 2.
        directionGrid->addWidget(*direction[i], i / 3, i % 3);
        *lens[i] = makeButton(this, lensNames[i]);
        lensGrid->addWidget(*lens[i], i / 3, i % 3);
    }
    pads->addLayout(directionGrid);
    pads->addLayout(lensGrid);
    vertical->addLayout(pads, 4);

    auto *speedRow = new QHBoxLayout;
    speedRow->setObjectName(QStringLiteral("hLayoutSldSpeed"));
    // The margins leave room for the slider's background and end images. paintEvent uses the same
    // 30 and 4, so both places have to change together.
    speedRow->setContentsMargins(30, 4, 30, 4);
    m_sldSpeed = new QSlider(Qt::Horizontal, this);
    m_sldSpeed->setObjectName(QStringLiteral("m_sldSpeed"));
    speedRow->addWidget(m_sldSpeed);
    vertical->addLayout(speedRow, 1);

    auto *advancedRow = new QHBoxLayout;
    m_lblAdvancePtz = new QLabel(tr(" Advanced"), this);
    m_lblAdvancePtz->setObjectName(QStringLiteral("m_lblAdvancePtz"));
    m_cbBAdvancePtz = new QComboBox(this);
    m_cbBAdvancePtz->setObjectName(QStringLiteral("m_cbBAdvancePtz"));
    m_btnAdvancePtz = new QPushButton(this);
    m_btnAdvancePtz->setObjectName(QStringLiteral("m_btnAdvancePtz"));
    advancedRow->addWidget(m_lblAdvancePtz);
    advancedRow->addWidget(m_cbBAdvancePtz);
    advancedRow->addWidget(m_btnAdvancePtz);
    // The expanding spacer takes the spare width, which keeps the label, box and button together
    // on the left.
    advancedRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vertical->addLayout(advancedRow, 1);

    // The panel is as narrow as the device list: tabs whose texts do not
    // share one line go on in a second one rather than being cut.
    auto *tabRow = new FlowRow(2, 2);
    QPushButton **tabs[] = {&m_btnPreset, &m_btnOrbit, &m_btnCruise, &m_btnAdvanced};
    const char *tabNames[] = {"m_btnPreset", "m_btnOrbit", "m_btnCruise", "m_btnAdvanced"};
    for (int i = 0; i < 4; ++i) {
        *tabs[i] = new QPushButton(this);
        (*tabs[i])->setObjectName(QLatin1String(tabNames[i]));
        tabRow->addRowWidget(*tabs[i], 1);
    }
    vertical->addLayout(tabRow, 1);

    m_PTZStackedWidget = new QStackedWidget(this);
    m_PTZStackedWidget->setObjectName(QStringLiteral("m_PTZStackedWidget"));
    auto *page3 = new QWidget;
    page3->setObjectName(QStringLiteral("page_3"));
    auto *page4 = new QWidget;
    page4->setObjectName(QStringLiteral("page_4"));
    // Two blank pages; page_4 is what the panel shows until a tab page is chosen.
    m_PTZStackedWidget->addWidget(page3);
    m_PTZStackedWidget->addWidget(page4);
    m_PTZStackedWidget->setCurrentWidget(page4);
    vertical->addWidget(m_PTZStackedWidget, 4);
}

// ---- The selected device ----

int MainviewPTZWidget::getSelectedDevice(DRV_DEV_INFO **out) const
{
    // A panel that was never given a source behaves as one without a live view.
    if (!m_deviceSource)
        return -1;
    DRV_DEV_INFO *device = nullptr;
    const int result = m_deviceSource(&device);
    // An error of the source is passed on as it is; success without a record is turned into -2, so
    // a result of 0 guarantees a device.
    if (result != 0 || !device)
        return result != 0 ? result : -2;
    // The PTZ right is checked for whichever device is selected now, not only
    // when the panel was opened.
    if (ptzLoginType() == 1 && !device->isBinder && !fieldText(device->sharePermissions).contains("005"))
        return -3;
    // The caller's pointer is written only on success. Callers start it at nullptr and may ignore
    // the result, since the pointer then still tells whether there is a device. Passing a null out
    // just asks whether one is usable.
    if (out)
        *out = device;
    return 0;
}

// Returns -1 both when no usable device is selected and when there is no controller; otherwise the
// result comes from ptzControlEx. The device lookup is repeated here, so a slot does not have to
// check first unless it needs the record or must skip other work.
int MainviewPTZWidget::sendToSelected(const QByteArray &text)
{
    DRV_DEV_INFO *device = nullptr;
    if (getSelectedDevice(&device) != 0)
        return -1;
    const PtzController *controller = ptzController();
    return controller ? controller->ptzControlEx(device, text.constData()) : -1;
}

// ---- Direction, zoom, focus and iris ----

void MainviewPTZWidget::on_m_btnUp_pressed() { sendToSelected(PtzCommands::direction(PtzCommands::Up, m_speed)); }
// The direction buttons work while held: the press starts the movement and the release sends the
// stop. The speed is read at the press, so moving the slider counts from the next press on.
void MainviewPTZWidget::on_m_btnDown_pressed() { sendToSelected(PtzCommands::direction(PtzCommands::Down, m_speed)); }
void MainviewPTZWidget::on_m_btnLeft_pressed() { sendToSelected(PtzCommands::direction(PtzCommands::Left, m_speed)); }
void MainviewPTZWidget::on_m_btnRight_pressed() { sendToSelected(PtzCommands::direction(PtzCommands::Right, m_speed)); }
void MainviewPTZWidget::on_m_btnLeftUp_pressed() { sendToSelected(PtzCommands::direction(PtzCommands::LeftUp, m_speed)); }
void MainviewPTZWidget::on_m_btnLeftDown_pressed() { sendToSelected(PtzCommands::direction(PtzCommands::LeftDown, m_speed)); }
void MainviewPTZWidget::on_m_btnRightUp_pressed() { sendToSelected(PtzCommands::direction(PtzCommands::RightUp, m_speed)); }
void MainviewPTZWidget::on_m_btnRightDown_pressed() { sendToSelected(PtzCommands::direction(PtzCommands::RightDown, m_speed)); }
// One stop command ends direction, zoom, focus and iris alike, so these slots need not know what
// was started.
void MainviewPTZWidget::on_m_btnUp_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnDown_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnLeft_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnRight_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnLeftUp_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnLeftDown_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnRightUp_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnRightDown_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnLightAdd_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnLightSub_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnFocusAdd_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnFocusSub_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnRangeAdd_released() { sendToSelected(PtzCommands::stop()); }
void MainviewPTZWidget::on_m_btnRangeSub_released() { sendToSelected(PtzCommands::stop()); }
// Focus and iris commands carry no speed, so the slider has no effect on them.
void MainviewPTZWidget::on_m_btnFocusAdd_pressed() { sendToSelected(PtzCommands::lens(PtzCommands::FocusFar)); }
void MainviewPTZWidget::on_m_btnFocusSub_pressed() { sendToSelected(PtzCommands::lens(PtzCommands::FocusNear)); }
void MainviewPTZWidget::on_m_btnRangeAdd_pressed() { sendToSelected(PtzCommands::lens(PtzCommands::IrisOpen)); }
void MainviewPTZWidget::on_m_btnRangeSub_pressed() { sendToSelected(PtzCommands::lens(PtzCommands::IrisClose)); }

// The Light buttons send zoom commands, and the text depends on the kind of device. The record is
// therefore fetched here first, before sendToSelected resolves the device again for sending.
void MainviewPTZWidget::on_m_btnLightAdd_pressed()
{
    DRV_DEV_INFO *device = nullptr;
    if (getSelectedDevice(&device) == 0)
        sendToSelected(PtzCommands::zoomButton(true, device->kind));
}

void MainviewPTZWidget::on_m_btnLightSub_pressed()
{
    DRV_DEV_INFO *device = nullptr;
    if (getSelectedDevice(&device) == 0)
        sendToSelected(PtzCommands::zoomButton(false, device->kind));
}

// A toggle: with m_auto false a click starts the automatic pan at the current speed, and the next
// click sends the stop. Without a usable device it returns before the flip, so the flag keeps its
// state.
void MainviewPTZWidget::on_m_btnAuto_clicked()
{
    if (getSelectedDevice(nullptr) != 0)
        return;
    sendToSelected(m_auto ? PtzCommands::stop() : PtzCommands::autoPan(m_speed));
    m_auto = !m_auto;
}

// The argument is ignored and the slider read instead, so m_speed stays within the slider's range
// of 1 to 10 whatever value a direct caller passes.
void MainviewPTZWidget::setsldSpeedValue(int)
{
    m_speed = m_sldSpeed->value();
}

void MainviewPTZWidget::on_m_btnAdvancePtz_clicked()
{
    const QByteArray text = PtzCommands::advanced(m_cbBAdvancePtz->currentIndex());
    // An index without a command gives an empty text; nothing is logged or sent then.
    if (text.isEmpty())
        return;
    // Logged before the device check, so this line shows that the button was used, not that a
    // command went out.
    writeLog(0, "Action: advance ptz, PtzCmd=%s", text.constData());
    // Checked separately so that a missing device ends quietly and is not logged below as a failed
    // send.
    if (getSelectedDevice(nullptr) != 0)
        return;
    const int result = sendToSelected(text);
    if (result != 0)
        writeLog(0, "ptzControlEx return error code=%d,", result);
}

// ---- Tabs ----

void MainviewPTZWidget::switchPage(int page)
{
    // Page numbers 1 to 4 follow the tab buttons and are not stack indexes; other numbers change
    // nothing. Each page is given the device first and then the data the replies have left so far.
    // Without a usable device the pointer stays null, and the page is told so instead of keeping
    // the previous device.
    DRV_DEV_INFO *device = nullptr;
    switch (page) {
    case 1:
        m_PTZStackedWidget->setCurrentWidget(m_presetPage);
        getSelectedDevice(&device);
        m_presetPage->setDevice(device);
        m_presetPage->updatePresetList(m_presets);
        break;
    case 2:
        m_PTZStackedWidget->setCurrentWidget(m_orbitPage);
        getSelectedDevice(&device);
        m_orbitPage->setDevice(device);
        m_orbitPage->updateRouteList(m_lists.locusCount);
        break;
    case 3:
        m_PTZStackedWidget->setCurrentWidget(m_cruisePage);
        getSelectedDevice(&device);
        m_cruisePage->setDevice(device);
        m_cruisePage->updateRouteList(m_lists.orbitLimits);
        break;
    case 4:
        m_PTZStackedWidget->setCurrentWidget(m_locatePage);
        getSelectedDevice(&device);
        m_locatePage->setDevice(device);
        // Passes an address inside m_lists rather than a copy, so m_lists must not be replaced by
        // an object elsewhere while the page may use it.
        m_locatePage->setLocateCfg(&m_lists.locateCfg);
        break;
    default:
        break;
    }
}

void MainviewPTZWidget::on_m_btnPreset_clicked() { switchPage(1); }
void MainviewPTZWidget::on_m_btnOrbit_clicked() { switchPage(2); }
void MainviewPTZWidget::on_m_btnCruise_clicked() { switchPage(3); }
void MainviewPTZWidget::on_m_btnAdvanced_clicked() { switchPage(4); }

// The preset tab is left out on purpose of the call: it stays reachable when a device lacks the
// other three functions.
void MainviewPTZWidget::setTabButtonsVisible(bool visible)
{
    m_btnOrbit->setVisible(visible);
    m_btnCruise->setVisible(visible);
    m_btnAdvanced->setVisible(visible);
}

void MainviewPTZWidget::showPresetPage()
{
    // Emptied before the page is filled, so the presets of the previously selected device are not
    // shown for this one.
    m_presets.clear();
    m_PTZStackedWidget->setCurrentWidget(m_presetPage);
    DRV_DEV_INFO *device = nullptr;
    getSelectedDevice(&device);
    m_presetPage->setDevice(device);
    m_presetPage->updatePresetList(m_presets);
    // With no device the list is already empty, and the tab buttons keep the visibility they had.
    if (!device)
        return;
    if (device->kind == DeviceKindIpc || device->kind == DeviceKindNvr) {
        // For these kinds the device record itself holds the abilities. The three tabs need the
        // orbit, locus and locate ability and iotPtzControl at 0; a value of 1 there brings up the
        // watch button instead.
        setTabButtonsVisible(device->ptzOrbitLocusLocate == 1 && device->iotPtzControl == 0);
        m_presetPage->m_btnPresetWatch->setVisible(device->iotPtzControl == 1);
    } else if (isPlatformDevice(device)) {
        // Dropped first, so that a failed lookup below cannot leave the abilities of an earlier
        // device in use.
        m_playerDevice.reset();
        const QString serial = QString::fromUtf8(fieldText(device->serialId));
        // An NVR channel shares the NVR's serial id, but its abilities are
        // asked for and kept on the channel's own player device.
        if (!serial.isEmpty() && device->kind == DeviceKindPlatformNvr && device->channel > 0)
            m_playerDevice = Global::instance()->findDevice(PlayerDevice::channelKey(serial, device->channel - 1));
        // Channels count from 1 in the record and from 0 in the key, so channel 3 was looked up as
        // channelKey(serial, 2). If that found nothing, or the device is not such a channel, the
        // entry under the plain serial id serves.
        if (!serial.isEmpty() && !m_playerDevice)
            m_playerDevice = Global::instance()->findDevice(serial);
        // When no player device is known, the tabs and the watch button stay as they were.
        if (m_playerDevice) {
            const QString ability = m_playerDevice->abilityText();
            // The abilities are keywords in one text, matched as case-sensitive substrings. The
            // iot keyword hides the three tabs even when the orbit keyword is present too.
            const bool iot = ability.contains(QLatin1String("iot_ptz_control"));
            setTabButtonsVisible(ability.contains(QLatin1String("Ptz_Orbit_Locus_Locate")) && !iot);
            m_presetPage->m_btnPresetWatch->setVisible(iot);
        }
    }
}

// ---- Replies ----

void MainviewPTZWidget::onPtzResponse(DeviceEventMsg *message, bool force)
{
    // Messages without data are dropped before the lookup, as there is nothing to parse.
    if (!message || !message->hasData)
        return;
    DRV_DEV_INFO *device = nullptr;
    if (getSelectedDevice(&device) != 0)
        return;
    // Every reply names its sender: the log-in handle of a device event, the
    // device id after the text's zero of a platform message. Another
    // device's reply (a late one of the previously selected pane) must not
    // fill this device's lists.
    const int textEnd = message->data.indexOf('\0');
    // Splits at the first zero: data of "abc", a zero and "dev1" gives the text "abc" and the
    // sender "dev1". Data without a zero is text as a whole.
    QByteArray text = textEnd < 0 ? message->data : message->data.left(textEnd);
    if (force) {
        // Reads on to the next zero, at the latest the one QByteArray keeps behind its data. A
        // message with no zero, or with nothing after it, has no sender and is rejected.
        const QByteArray sender = textEnd < 0 ? QByteArray() : QByteArray(message->data.constData() + textEnd + 1);
        if (sender.isEmpty() || QString::fromUtf8(sender) != deviceIdWithoutChannel(device->devId))
            return;
    } else if (message->type != 21 || device->loginHandle != message->handle) {
        // A device event must have type 21 and the log-in handle of the selected device; forced
        // messages are matched by device id alone.
        return;
    }
    // text is a local copy that data() detaches, so whatever the parser writes into the buffer
    // does not change the message.
    AnalyzeData(text.data(), m_presets);
}

// Fills m_lists and vecPreset from the text, updates the page that the kind of reply concerns, and
// returns the parser's result. The preset page is refreshed from m_presets, the vector
// onPtzResponse passes in.
int MainviewPTZWidget::AnalyzeData(char *pData, VEC_PTZPRESET &vecPreset)
{
    const PtzReplyParser::Outcome outcome = PtzReplyParser::parse(pData, m_lists, vecPreset);
    DRV_DEV_INFO *device = nullptr;
    switch (outcome.kind) {
    case PtzReplyParser::LocateCfg:
        // Copies the status into the device's own record, so it is at hand there after this reply
        // has been handled. This happens only if the parser matched the root and a device is still
        // selected.
        if (outcome.locateRootMatched && getSelectedDevice(&device) == 0) {
            m_presetPage->setDevice(device);
            device->locateStatus = m_lists.locateCfg.status;
        }
        break;
    case PtzReplyParser::PresetList:
        // An arriving preset list brings the preset page to the front, whichever tab is open at
        // that moment.
        m_PTZStackedWidget->setCurrentWidget(m_presetPage);
        getSelectedDevice(&device);
        m_presetPage->setDevice(device);
        m_presetPage->updatePresetList(m_presets);
        break;
    default:
        break;
    }
    // Tested outside the switch because guard data may come with any kind of reply.
    if (outcome.hasGuard)
        m_presetPage->showWatchGuard(outcome.guard);
    return outcome.result;
}

// Draws the slider's background into the margins around it. Child widgets paint after their
// parent, so the slider itself appears on top.
void MainviewPTZWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (!painter.isActive())
        return;
    const QRect g = m_sldSpeed->geometry();
    // The slider's last pixel column. In a panel 229 wide the slider starts at 30 and is 169 wide,
    // so r is 198 and the plus image covers 198 to 227.
    const int r = g.left() + g.width() - 1;
    // The track covers the slider and its margins, in the same example x = 0 with a width of 169 +
    // 60 = 229. It has to be drawn first, since the two end images lie over its ends.
    painter.drawPixmap(QRect(g.left() - 30, g.top() - 4, g.width() + 60, g.height() + 8),
                       QPixmap(ptzSkinPath("ptz_speedg_bk.png")));
    painter.drawPixmap(QRect(g.left() - 30, g.top() - 4, 30, g.height() + 8), QPixmap(ptzSkinPath("ptz_speedg_bkSub.png")));
    painter.drawPixmap(QRect(r, g.top() - 4, 30, g.height() + 8), QPixmap(ptzSkinPath("ptz_speedg_bkAdd.png")));
}
