/*
 * Builds and runs the button bar of the live-view page. The constructor creates the widgets,
 * partly from one table of layout buttons, then skins them and connects the slots by object name;
 * relayout places them for the current width. Layout, full-screen and preset clicks go through
 * postToPage and reach the page later, as events. Patrol, zoom and display mode are flags flipped
 * by their click slots, which act on the video grid at once and redress the button. Without a page
 * or grid the flags and buttons still change and the grid's part is left out.
 */
#include "mainviewconsoleform.h"

#include "liveviewaccess.h"
#include "mainview.h"
#include "mainviewdevicelist.h"
#include "mainviewvideowidget.h"
#include "pavolenevent.h"
#include "skinhelper.h"
#include "systemconfigstore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kButton = 32;
constexpr int kButtonY = 3;

// The layout buttons, left to right; the last one sits 47 pixels from the
// bar's right edge, the others 36 pixels apart.
struct LayoutButton
{
    // A pointer to member, so that buildForm, the constructor and relayout can run over one table
    // instead of naming fourteen buttons each.
    QPushButton *MainViewConsoleForm::*member;
    // Becomes the object name; connectSlotsByName finds on_m_btn1_clicked through the name m_btn1,
    // so a rename has to cover both.
    const char *name;
    const char *image;       // normal image
    const char *activeImage; // pressed and hover image
};

const LayoutButton kLayoutButtons[] = {
    {&MainViewConsoleForm::m_btn1, "m_btn1", "mvc_1.png", "mvc_1A.png"},
    {&MainViewConsoleForm::m_btn2, "m_btn2", "mvc_2.png", "mvc_2A.png"},
    {&MainViewConsoleForm::m_btn2LR, "m_btn2LR", "mvc_2_lr.png", "mvc_2A_lr.png"},
    {&MainViewConsoleForm::m_btn4, "m_btn4", "mvc_4.png", "mvc_4A.png"},
    {&MainViewConsoleForm::m_btn6, "m_btn6", "mvc_6.png", "mvc_6A.png"},
    {&MainViewConsoleForm::m_btn8, "m_btn8", "mvc_8.png", "mvc_8A.png"},
    {&MainViewConsoleForm::m_btn9, "m_btn9", "mvc_9.png", "mvc_9A.png"},
    {&MainViewConsoleForm::m_btn10, "m_btn10", "mvc_10.png", "mvc_10A.png"},
    {&MainViewConsoleForm::m_btn13, "m_btn13", "mvc_13.png", "mvc_13A.png"},
    {&MainViewConsoleForm::m_btn16, "m_btn16", "mvc_16.png", "mvc_16A.png"},
    {&MainViewConsoleForm::m_btn25, "m_btn25", "mvc_25.png", "mvc_25A.png"},
    {&MainViewConsoleForm::m_btn36, "m_btn36", "mvc_36.png", "mvc_36A.png"},
    {&MainViewConsoleForm::m_btn49, "m_btn49", "mvc_49.png", "mvc_49A.png"},
    {&MainViewConsoleForm::m_btn64, "m_btn64", "mvc_64.png", "mvc_64A.png"},
};
constexpr int kLayoutButtonCount = int(sizeof kLayoutButtons / sizeof kLayoutButtons[0]);

// A button of the bar: its normal image, and the active one when pressed or
// hovered (or for all three while its function is on).
void skin(QPushButton *button, const char *image, const char *activeImage, bool on = false)
{
    const QString active = QLatin1String(activeImage);
    setButtonSkin(button, SkinMainWindow, on ? active : QLatin1String(image), active, active);
}

// The parent owns the button and deletes it. The name must be set before connectSlotsByName runs
// at the end of the constructor.
QPushButton *makeButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->resize(kButton, kButton);
    return button;
}

// Factory mode: any of the low four bits of the mode flags.
bool factoryMode()
{
    // A failed read counts as no factory mode. Flags of 0x12 pass the test (0x12 & 0xF is 2), 0x10
    // does not.
    int32_t flags = 0;
    return getSysConfig(CfgModeFlags, &flags) == 0 && (flags & 0xF) != 0;
}

} // namespace

MainViewConsoleForm::MainViewConsoleForm(MainView *page)
    : QWidget(page)
    , m_page(page)
{
    buildForm();
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(236, 236, 236));
    setPalette(pal);
    // Without this a child widget does not fill its background, and the palette colour set above
    // would not show.
    setAutoFillBackground(true);

    skin(m_btnFull, "mvc_full.png", "mvc_fullA.png");
    skin(m_btnStop, "mvc_stop.png", "mvc_stopA.png");
    skin(m_btnPatrol, "mvc_patrol.png", "mvc_patrolA.png");
    skin(m_btnZoom, "mvc_zoom.png", "mvc_zoomA.png");
    skin(m_btnDisplayMode, "mvc_custom.png", "mvc_customA.png");
    for (const LayoutButton &b : kLayoutButtons)
        skin(this->*b.member, b.image, b.activeImage);
    m_btnFull->setToolTip(tr("Full screen"));
    m_btnStop->setToolTip(tr("Stop All"));
    m_btnPatrol->setToolTip(tr("Start Patrol"));
    m_btnZoom->setToolTip(tr("Start Elect Zoom"));
    m_btnDisplayMode->setToolTip(tr("Custom display"));

    QPalette labelPalette = m_labPatrol->palette();
    labelPalette.setColor(QPalette::WindowText, QColor(28, 169, 54));
    m_labPatrol->setPalette(labelPalette);
    QFont font(QStringLiteral("Timers"), 10, QFont::Bold);
    m_labPatrol->setFont(font);
    m_labPatrol->hide();

    // The button is only hidden: relayout still keeps its place, so the other layout buttons stay
    // where they are.
    if (liveLoginType() == 1)
        m_btn64->hide();
    for (int n = 1; n <= 255; ++n)
        m_CmbPreset->addItem(QString::number(n));
    // The flags are read once, at construction; relayout places the three preset widgets but
    // leaves their visibility alone.
    const bool factory = factoryMode();
    lb_Preset->setVisible(factory);
    m_CmbPreset->setVisible(factory);
    m_BtnCall->setVisible(factory);
    // Needs the finished children with their object names: a widget created or named later would
    // stay unconnected.
    QMetaObject::connectSlotsByName(this);
}

MainViewConsoleForm::~MainViewConsoleForm() = default;

void MainViewConsoleForm::buildForm()
{
    setObjectName(QStringLiteral("MainViewConsoleForm"));
    resize(881, 30);
    m_btnFull = makeButton(this, "m_btnFull");
    m_btnDisplayMode = makeButton(this, "m_btnDisplayMode");
    m_btnStop = makeButton(this, "m_btnStop");
    m_btnPatrol = makeButton(this, "m_btnPatrol");
    m_btnZoom = makeButton(this, "m_btnZoom");
    m_labPatrol = new QLabel(this);
    m_labPatrol->setObjectName(QStringLiteral("m_labPatrol"));
    m_labPatrol->resize(100, 16);
    lb_Preset = new QLabel(this);
    lb_Preset->setObjectName(QStringLiteral("lb_Preset"));
    lb_Preset->resize(48, 16);
    m_CmbPreset = new QComboBox(this);
    m_CmbPreset->setObjectName(QStringLiteral("m_CmbPreset"));
    m_BtnCall = new QPushButton(this);
    m_BtnCall->setObjectName(QStringLiteral("m_BtnCall"));
    for (const LayoutButton &b : kLayoutButtons)
        this->*b.member = makeButton(this, b.name);
    retranslateUi();
}

void MainViewConsoleForm::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_labPatrol->setText(tr("Patroling..."));
    // The caption's source text in the form is Chinese; English is its
    // translation.
    lb_Preset->setText(tr("预置点："));
    m_BtnCall->setText(tr("call"));
}

void MainViewConsoleForm::relayout()
{
    const int W = width();
    m_btnFull->setGeometry(15, kButtonY, kButton, kButton);
    m_btnDisplayMode->setGeometry(51, kButtonY, kButton, kButton);
    m_btnStop->setGeometry(87, kButtonY, kButton, kButton);
    m_btnPatrol->setGeometry(135, kButtonY, kButton, kButton);
    // Left edge for what follows the zoom button's place. When that button is shown, the label and
    // the preset widgets move 36 pixels right, from 171 to 207.
    int a = 171;
    const MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr;
    if (grid && grid->usesDirect3D()) {
        m_btnZoom->setGeometry(171, kButtonY, kButton, kButton);
        m_btnZoom->show();
        a = 207;
    } else {
        m_btnZoom->hide();
    }
    m_labPatrol->move(a + 4, 15);
    lb_Preset->move(a + 72, 15);
    m_CmbPreset->setGeometry(a + 140, kButtonY, 64, kButton);
    m_BtnCall->setGeometry(a + 208, kButtonY, 64, kButton);
    // Counted from the right edge: with fourteen buttons and W = 881 the last one (i = 13) is at x
    // 834, the first (i = 0) at 881 - 47 - 468 = 366.
    for (int i = 0; i < kLayoutButtonCount; ++i)
        (this->*kLayoutButtons[i].member)->setGeometry(W - 47 - 36 * (kLayoutButtonCount - 1 - i), kButtonY, kButton, kButton);
}

// ---- Posted commands ----

void MainViewConsoleForm::postToPage(int type, int number)
{
    // The event queue takes ownership of a posted event, so it is not deleted here. The page gets
    // it after the click, not during it.
    if (m_page)
        QCoreApplication::postEvent(m_page, PavolenEvent::withInt(type, number));
}

void MainViewConsoleForm::postTwoPaneLayout(int number)
{
    // The slot flips the flag, so it is called only while the flag is false. It sets the grid's
    // display mode at once, before the page handles the posted layout.
    if (!pavedDisplay)
        on_m_btnDisplayMode_clicked();
    postToPage(PE_GridLayout, number);
}

void MainViewConsoleForm::on_m_btn1_clicked() { postToPage(PE_GridLayout, 1); }
void MainViewConsoleForm::on_m_btn2_clicked() { postTwoPaneLayout(2); }
// 3 names the second arrangement of two panes; it is not a pane count.
void MainViewConsoleForm::on_m_btn2LR_clicked() { postTwoPaneLayout(3); }
void MainViewConsoleForm::on_m_btn4_clicked() { postToPage(PE_GridLayout, 4); }
void MainViewConsoleForm::on_m_btn6_clicked() { postToPage(PE_GridLayout, 6); }
void MainViewConsoleForm::on_m_btn8_clicked() { postToPage(PE_GridLayout, 8); }
void MainViewConsoleForm::on_m_btn9_clicked() { postToPage(PE_GridLayout, 9); }
void MainViewConsoleForm::on_m_btn10_clicked() { postToPage(PE_GridLayout, 10); }
void MainViewConsoleForm::on_m_btn13_clicked() { postToPage(PE_GridLayout, 13); }
void MainViewConsoleForm::on_m_btn16_clicked() { postToPage(PE_GridLayout, 16); }
void MainViewConsoleForm::on_m_btn25_clicked() { postToPage(PE_GridLayout, 25); }
void MainViewConsoleForm::on_m_btn36_clicked() { postToPage(PE_GridLayout, 36); }
void MainViewConsoleForm::on_m_btn49_clicked() { postToPage(PE_GridLayout, 49); }
void MainViewConsoleForm::on_m_btn64_clicked() { postToPage(PE_GridLayout, 64); }
void MainViewConsoleForm::on_m_btnFull_clicked() { postToPage(PE_FullScreen, 1); }

void MainViewConsoleForm::on_m_BtnCall_clicked()
{
    // A text that is not a number calls preset 0.
    postToPage(PE_PresetChosen, m_CmbPreset->currentText().toInt(nullptr, 10));
}

// ---- Toggles ----

void MainViewConsoleForm::on_m_btnStop_clicked()
{
    // With the flag forced to true, the toggle below can only switch patrol off, whatever its
    // state was. It runs before the panes are stopped, so patrol has ended by then.
    patrolOn = true;
    on_m_btnPatrol_clicked();
    MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr;
    if (grid) {
        grid->stopPreview(QString());
        grid->ClearRecentlyPlayStatus(1, QString());
    }
    if (MainviewDeviceList *tree = m_page ? m_page->deviceList() : nullptr)
        tree->clearGroupPlayFlags();
}

void MainViewConsoleForm::on_m_btnPatrol_clicked()
{
    // The flag is flipped before everything else; label, skin and tool tip follow it even when
    // there is no grid.
    patrolOn = !patrolOn;
    m_labPatrol->setVisible(patrolOn);
    skin(m_btnPatrol, "mvc_patrol.png", "mvc_patrolA.png", patrolOn);
    m_btnPatrol->setToolTip(patrolOn ? tr("Stop Patrol") : tr("Start Patrol"));
    MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr;
    if (!grid)
        return;
    if (patrolOn) {
        // Patrol gets the devices the tree holds at this moment; devices added later are not
        // passed on here. Without a tree the grid gets an empty list.
        const MainviewDeviceList *tree = m_page->deviceList();
        QVector<DRV_DEV_INFO *> devices;
        if (tree) {
            const QList<DRV_DEV_INFO *> all = tree->getAllDevices();
            devices = QVector<DRV_DEV_INFO *>(all.cbegin(), all.cend());
        }
        grid->startPatrol(devices);
    } else {
        grid->stopPatrol();
    }
}

void MainViewConsoleForm::on_m_btnZoom_clicked()
{
    zoomOn = !zoomOn;
    skin(m_btnZoom, "mvc_zoom.png", "mvc_zoomA.png", zoomOn);
    m_btnZoom->setToolTip(zoomOn ? tr("Stop Elect Zoom") : tr("Start Elect Zoom"));
    if (MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr) {
        if (zoomOn)
            grid->enableElectronicZoom();
        else
            grid->disableElectronicZoom();
    }
    // Sent after the grid has switched, and also when there is no grid, so that listeners follow
    // the button's state.
    emit electronicZoomChanged(zoomOn);
}

void MainViewConsoleForm::on_m_btnDisplayMode_clicked()
{
    pavedDisplay = !pavedDisplay;
    if (MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr)
        grid->setDisplayMode(pavedDisplay);
    // The tool tip names the mode now in force, while the tips of patrol and zoom name what the
    // next click will do.
    if (pavedDisplay) {
        skin(m_btnDisplayMode, "mvc_fill.png", "mvc_fillA.png");
        m_btnDisplayMode->setToolTip(tr("Paved display"));
    } else {
        skin(m_btnDisplayMode, "mvc_custom.png", "mvc_customA.png");
        m_btnDisplayMode->setToolTip(tr("Custom display"));
    }
}
