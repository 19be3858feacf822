/*
 * Places the page's device list, video grid and console by hand and turns page-wide commands into
 * calls on them. relayout() derives all positions from the page size and deviceListShown, but
 * leaves the grid alone in full screen, where it is a window of its own. customEvent() receives
 * layout, full-screen and preset commands. After a decode failure funcEventCallBack() saves what
 * is playing, stops it, reopens it from the saved state and then restores the saved view modes.
 * Changes of a device's data plan or network mode are written straight into the shared device
 * records.
 */
#include "mainview.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "livepane.h"
#include "liveviewaccess.h"
#include "logger.h"
#include "mainviewconsoleform.h"
#include "mainviewdevicelist.h"
#include "mainviewvideowidget.h"
#include "pavolenevent.h"
#include "ptzcommands.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "skinhelper.h"
#include "systemconfigstore.h"
#include "systemutils.h"

#include <dravik.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// Height in pixels of the console bar at the bottom; the grid gets the rest.
constexpr int kConsoleHeight = 40;
constexpr int kWideDesktop = 2048;

void skinLeftButton(QPushButton *button, const char *image)
{
    const QString name = QLatin1String(image);
    setButtonSkin(button, SkinMainWindow, name, name, name);
}

} // namespace

MainView::MainView(QWidget *parent)
    : QWidget(parent)
    , m_parent(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainView"));
    resize(682, 457);
    setWindowTitle(tr("Form"));
    m_btnLeftShow = new QPushButton(this);
    m_btnLeftShow->setObjectName(QStringLiteral("m_btnLeftShow"));
    m_btnLeftShow->setGeometry(96, 200, 16, 23);
    connect(m_btnLeftShow, &QPushButton::clicked, this, &MainView::on_m_btnLeftShow_clicked);

    m_hintBox = new QNvrWebMessageBox(this);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(235, 235, 235));
    setPalette(pal);
    // Without this a plain child widget would not paint the window colour set above.
    setAutoFillBackground(true);
    setAcceptDrops(true);

    m_deviceList = new MainviewDeviceList(this);
    m_videoWidget = new MainviewVideoWidget(this);
    m_console = new MainViewConsoleForm(this);
    connect(m_videoWidget, &MainviewVideoWidget::sig_stop_all_preview, this, &MainView::on_stop_all_preview);
    skinLeftButton(m_btnLeftShow, "mv_leftShow.png");
}

MainView::~MainView()
{
    // The views are deleted here, while the page's own members still exist, and not later by the
    // QWidget destructor. A deleted child leaves its parent's list, so none is deleted twice.
    delete m_deviceList;
    m_deviceList = nullptr;
    delete m_videoWidget;
    m_videoWidget = nullptr;
    delete m_console;
    m_console = nullptr;
}

bool MainView::takeLayoutOnly()
{
    // Serves one reader per switch: the first call after it returns true, the next one false.
    const bool was = m_layoutOnly;
    m_layoutOnly = false;
    return was;
}

// ---- Layout ----

void MainView::relayout()
{
    const int W = width();
    const int H = height();
    int desktop = m_desktopWidth;
    // Without a width set by the caller or a primary screen the width is 0, which selects the
    // narrow list.
    if (desktop <= 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        desktop = screen ? screen->availableGeometry().width() : 0;
    }
    int toggleX = 0;
    if (deviceListShown) {
        // Only a desktop wider than 2048 gets the wide list. At 1920 the list starts at 4 and is
        // 217 wide, so the button sits at 221 and the grid starts at 229; in a page 1000 wide the
        // grid is then 1000 - 229 - 4 = 767 wide. With the list hidden the grid starts at 8.
        const bool wide = desktop > kWideDesktop;
        m_deviceList->setGeometry(4, 0, wide ? 434 : 217, H);
        m_deviceList->show();
        skinLeftButton(m_btnLeftShow, "mv_leftShow.png");
        toggleX = wide ? 438 : 221;
    } else {
        m_deviceList->hide();
        skinLeftButton(m_btnLeftShow, "mv_leftHide.png");
    }
    m_deviceList->relayout();
    m_btnLeftShow->setGeometry(toggleX, (H - kConsoleHeight) / 2 - 10, 8, 8);
    const int x = toggleX + 8;
    // In full screen the grid is a top-level window, and page coordinates would shrink and move
    // it.
    if (!fullScreen) {
        m_videoWidget->setGeometry(x, 0, W - x - 4, H - kConsoleHeight);
        m_videoWidget->relayout();
    }
    m_console->setGeometry(x, H - kConsoleHeight, W - x - 4, kConsoleHeight);
    m_console->relayout();
}

void MainView::on_m_btnLeftShow_clicked()
{
    deviceListShown = !deviceListShown;
    m_btnLeftShow->setText(QString());
    relayout();
}

// ---- Full screen ----

void MainView::setFullScreen(bool on)
{
    if (on) {
        // Both flags are set before the window changes, so a layout pass triggered by the switch
        // already sees them. setWindowFlags() hides the widget, which is why a show call has to
        // follow.
        fullScreen = true;
        m_layoutOnly = true;
        m_videoWidget->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        moveToCursorScreen(m_videoWidget);
        m_videoWidget->showFullScreen();
        m_videoWidget->relayout();
        return;
    }
    if (!fullScreen)
        return;
    // Cleared before relayout(), which would otherwise skip the grid and leave it without its
    // place in the page.
    fullScreen = false;
    m_layoutOnly = true;
    m_videoWidget->setWindowFlags(Qt::SubWindow);
    m_videoWidget->showNormal();
    relayout();
}

// ---- Page-wide commands ----

void MainView::customEvent(QEvent *event)
{
    if (!PavolenEvent::isPavolenEvent(event))
        return;
    auto *e = static_cast<PavolenEvent *>(event);
    const int value = int(e->intData());
    switch (e->eventType()) {
    case PE_GridLayout:
        m_videoWidget->setSplitCount(value);
        m_videoWidget->updatePaneOverlays();
        m_videoWidget->markPlayStateDirty();
        break;
    case PE_FullScreen:
        setFullScreen(value != 0);
        m_videoWidget->update();
        m_videoWidget->markPlayStateDirty();
        break;
    case PE_PresetChosen:
        callPresetOnAllDevices(value);
        break;
    default:
        break;
    }
}

void MainView::callPresetOnAllDevices(int preset)
{
    DeviceRegistry *reg = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!reg)
        return;
    // The command text carries the preset number and is built once, since it is the same for each
    // device; only the log-in handle differs.
    const QByteArray text = PtzCommands::callPresetOnEveryDevice(QByteArray::number(preset));
    DeviceRegistry::DeviceMap devices;
    reg->getDevices(devices);
    for (DRV_DEV_INFO *record : qAsConst(devices)) {
        if (record->kind == 0 || record->kind == 2 || record->kind == 4)
            QX_Loc_PTZControlEx(record->loginHandle, text.constData());
    }
}

// ---- Stopping, saving and the decoder failure ----

void MainView::on_stop_all_preview()
{
    // Goes through the console's stop button handler, while stopAllPreview() stops the grid
    // directly.
    m_console->on_m_btnStop_clicked();
}

void MainView::stopAllPreview()
{
    m_videoWidget->stopPreview(QString());
}

void MainView::saveRecentlyPlayed()
{
    m_deviceList->saveGroupFlags();
    if (liveLoginType() == 1)
        m_videoWidget->SaveRecentlyPlayStatus_Cloud();
    else
        m_videoWidget->SaveRecentlyPlayStatus();
}

void MainView::saveAndStopAllPreview()
{
    saveRecentlyPlayed();
    stopAllPreview();
}

void MainView::funcEventCallBack(const PlayerEventMsg *message)
{
    if (!message || message->type != 9)
        return;
    writeLog(0, "funcEventCallBack() EVENT_PLAYER_VIDEO_DECODE_THREAD_ABNORMAL nPort=%d,", message->port);
    // One failure at a time, until the operator closed the hint.
    if (m_hintBox->isVisible())
        return;
    // Saving has to come before stopping, because the recovery below reopens what was playing at
    // this moment.
    saveRecentlyPlayed();
    stopAllPreview();

    // The tree is disabled while the panes reopen, so the operator cannot open a device from it in
    // between.
    m_deviceList->setTreeEnabled(false);
    if (liveLoginType() == 1)
        m_videoWidget->RecoverRecentlyPlayStatus_Cloud(0);
    else
        m_videoWidget->RecoverRecentlyPlayStatus();
    m_deviceList->setTreeEnabled(true);

    LiveViewState state{};
    // Each mode is switched on only if it was saved as 1 and is not on already. If the settings
    // cannot be read, the modes stay as they are.
    if (getSysConfig(CfgLiveView, &state) == 0) {
        if (state.values[0] == 1 && !fullScreen)
            setFullScreen(true);
        if (state.values[1] == 1 && !m_console->patrolOn)
            m_console->on_m_btnPatrol_clicked();
        if (state.values[2] == 1 && !m_console->pavedDisplay)
            m_console->on_m_btnDisplayMode_clicked();
    }
    m_hintBox->setTitle(tr("Hint"));
    m_hintBox->setText(tr("The current graphics card performance may be too low, hardware acceleration has been "
                          "disabled"));
    m_hintBox->show();
}

// ---- Notices from the main window ----

int MainView::updateDeviceItem(DRV_DEV_INFO *record)
{
    return m_deviceList->updateDeviceItem(record);
}

void MainView::setDeviceComboInfo(DRV_DEV_INFO *dev, int tstcard, int remind, int comboType)
{
    if (!dev)
        return;
    dev->tstcard = tstcard;
    dev->remind = remind;
    dev->comboType = comboType;
    // Panes showing one of the device's streams are found through the viewer lists and repainted.
    // The device's own record in such a list is passed over.
    for (const DevStreamSlot &slot : dev->streams) {
        for (void *viewer : slot.viewerSnapshot()) {
            if (viewer == static_cast<void *>(dev))
                continue;
            for (int i = 0; i < MainviewVideoWidget::kPaneSlots; ++i) {
                LivePane *p = m_videoWidget->pane(i);
                if (p->viewer() == viewer)
                    p->paneWidget()->update();
            }
        }
    }
}

void MainView::setNetWorkMode(DRV_DEV_INFO *dev, int mode)
{
    if (!dev)
        return;
    dev->netWorkMode = mode;
    DeviceRegistry *reg = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!isDualChannelCamera(dev) || !reg)
        return;
    // Channel records hold their own copy of the mode, and dataPlanBlocksMedia() reads it from the
    // record it is given. Channels count from 1, so a channelCount of 2 looks up channels 1 and 2;
    // those not registered are skipped.
    for (int ch = 1; ch <= dev->channelCount; ++ch) {
        DRV_DEV_INFO *channel = nullptr;
        reg->findDevice(channelKey(dev, ch), &channel);
        if (channel)
            channel->netWorkMode = mode;
    }
}

void MainView::onWindowMoved()
{
    m_videoWidget->onWindowMoved();
}

void MainView::updatePaneByDeviceId(const char *devId)
{
    m_videoWidget->updatePaneByDeviceId(devId);
}

void MainView::repaintPanes()
{
    m_videoWidget->repaintPanes();
}
