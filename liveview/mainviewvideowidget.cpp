/*
 * Runs a grid of 64 live panes that share one interface, whichever renderer draws them. Devices
 * are opened into a visible pane, while stopping also searches the hidden panes, because these may
 * still play. Selection, opening and the save tick share the selected index, the visible count and
 * a dirty flag: opening a device sets the flag, and a timer later writes the layout. Direct3D
 * panes refresh their own status at the repaint tick, whereas OpenGL panes are drawn by one update
 * of their common surface.
 */
#include "mainviewvideowidget.h"

#include "devinfo.h"
#include "glsurface.h"
#include "gridlayout.h"
#include "livepane.h"
#include "liveviewaccess.h"
#include "mainview.h"
#include "mainviewdevicelist.h"
#include "pavolenevent.h"
#include "rendermode.h"
#include "sdkcore.h"
#include "systemconfigstore.h"
#include "videoform.h"
#include "videoform_d3d.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include <cstring>

namespace {

// 1000 / 40 allows up to 25 repaint ticks a second; the timer is coarse, so the spacing may drift
// slightly.
constexpr int kRepaintMs = 40;
constexpr int kSaveMs = 1000;

// Channels of one NVR can share a devId, so the channel must match too. The compare is bounded by
// the field size and so copes with an id that fills the field without a terminator. A null on
// either side never matches.
bool sameDevice(const DRV_DEV_INFO *a, const DRV_DEV_INFO *b)
{
    return a && b && std::strncmp(a->devId, b->devId, sizeof a->devId) == 0 && a->channel == b->channel;
}

} // namespace

MainviewVideoWidget::MainviewVideoWidget(QWidget *parent)
    : QWidget(parent)
    , m_page(qobject_cast<MainView *>(parent))
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(75, 75, 75));
    setPalette(pal);
    setAutoFillBackground(true);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainviewVideoWidget"));
    resize(400, 300);
    setAcceptDrops(false);
    setWindowTitle(tr("Form"));
    setFocusPolicy(Qt::StrongFocus);

    // Read once here: the choice decides which pane array is filled, and the other one stays all
    // null for the grid's life.
    m_d3d = renderMode == 1;
    if (!m_d3d) {
        // Made before the panes, since Qt stacks later siblings on top; created after them, the
        // surface would cover them.
        m_glSurface = new GlSurface(this);
        m_glSurface->setGeometry(rect());
    }
    // Every slot of m_panes is filled here, which is why later loops over it use the pointers
    // without a null check.
    for (int i = 0; i < kPaneSlots; ++i) {
        if (m_d3d) {
            m_d3dPanes[size_t(i)] = new VideoForm_D3D(this, i);
            m_d3dPanes[size_t(i)]->m_paneIndex = i;
            m_panes[size_t(i)] = m_d3dPanes[size_t(i)];
        } else {
            m_glPanes[size_t(i)] = new VideoForm(this, i);
            m_glPanes[size_t(i)]->m_paneIndex = i;
            m_glPanes[size_t(i)]->setSharedSurface(m_glSurface);
            m_panes[size_t(i)] = m_glPanes[size_t(i)];
        }
        m_panes[size_t(i)]->paneWidget()->hide();
    }
    m_messageBox = new QMessageBox(this);
    m_messageBox->setWindowModality(Qt::NonModal);
    m_repaintTimerId = startTimer(kRepaintMs, Qt::CoarseTimer);
    m_saveTimerId = startTimer(kSaveMs, Qt::CoarseTimer);
}

MainviewVideoWidget::~MainviewVideoWidget()
{
    // Panes leave their streams before they go, so no picture reaches a
    // destroyed renderer.
    for (LivePane *p : m_panes) {
        if (p)
            p->stopPreview();
    }
}

LivePane *MainviewVideoWidget::pane(int slot) const
{
    return slot >= 0 && slot < kPaneSlots ? m_panes[size_t(slot)] : nullptr;
}

QWidget *MainviewVideoWidget::paneWidget(int slot) const
{
    LivePane *p = pane(slot);
    return p ? p->paneWidget() : nullptr;
}

MainviewDeviceList *MainviewVideoWidget::deviceList() const
{
    return m_page ? m_page->deviceList() : nullptr;
}

int MainviewVideoWidget::getSelectedPane(LivePane **out, int *index) const
{
    if (out)
        *out = pane(m_selectedPane);
    if (index)
        *index = m_selectedPane;
    return 0;
}

// ---- Selection ----

void MainviewVideoWidget::selectPane(int index)
{
    // Selecting the current pane again is ignored, except for pane 0, which is selected at start
    // without having been marked or announced to the tree.
    if (index < 0 || index >= kPaneSlots || (index == m_selectedPane && index != 0))
        return;
    // The old pane loses its mark unless pane 0 is being selected again: going from 3 to 5 unmarks
    // 3, going from 0 to 0 keeps the mark.
    if (LivePane *old = pane(m_selectedPane))
        old->renderSetChecked(index == 0 && m_selectedPane == 0);
    m_selectedPane = index;
    pane(index)->renderSetChecked(true);
    if (MainviewDeviceList *tree = deviceList()) {
        tree->refreshPtzPanel();
        tree->selectDevice(pane(index)->isPlaying() ? pane(index)->device() : nullptr);
    }
}

int MainviewVideoWidget::selectPaneByDevice(DRV_DEV_INFO *device)
{
    if (!device)
        return -1;
    // For an NVR or dual-lens record the channel must match as well; for other devices the devId
    // alone identifies the pane.
    const bool withChannel = isNvrDevice(device) || isDualChannelCamera(device);
    int match = -1;
    for (int i = 0; i < m_paneCount && match < 0; ++i) {
        const DRV_DEV_INFO *shown = m_panes[size_t(i)]->isPlaying() ? m_panes[size_t(i)]->device() : nullptr;
        if (!shown || std::strncmp(shown->devId, device->devId, sizeof shown->devId) != 0)
            continue;
        if (!withChannel || shown->channel == device->channel)
            match = i;
    }
    if (match >= 0) {
        pane(m_selectedPane)->renderSetChecked(false);
        m_selectedPane = match;
        pane(match)->renderSetChecked(true);
        update();
    } else {
        // With no match the visible panes lose their mark, but m_selectedPane keeps its value, and
        // the result is still 0.
        for (int i = 0; i < m_paneCount; ++i)
            m_panes[size_t(i)]->renderSetChecked(false);
    }
    if (MainviewDeviceList *tree = deviceList()) {
        tree->refreshPtzPanel();
        tree->queryPtzLists(device);
    }
    return 0;
}

// ---- Opening and stopping ----

int MainviewVideoWidget::visiblePaneShowing(const DRV_DEV_INFO *device) const
{
    for (int i = 0; i < m_paneCount; ++i) {
        const LivePane *p = m_panes[size_t(i)];
        if (p->isPlaying() && sameDevice(p->device(), device))
            return i;
    }
    return -1;
}

int MainviewVideoWidget::openDevice(DRV_DEV_INFO *device)
{
    if (!device)
        return -1;
    const int shown = visiblePaneShowing(device);
    if (shown >= 0) {
        m_selectedPane = shown;
        update();
        return 0;
    }
    int target = m_selectedPane;
    // With several panes the first idle one is taken, and the selected pane is replaced only when
    // all are busy. With four panes where 0, 1 and 3 play, the target is 2; if all four play and 1
    // is selected, pane 1 is stopped and reused.
    if (m_paneCount != 1) {
        for (int i = 0; i < m_paneCount; ++i) {
            if (!m_panes[size_t(i)]->isPlaying()) {
                target = i;
                break;
            }
        }
    }
    LivePane *p = pane(target);
    if (p->isPlaying())
        p->stopPreview();
    const int loginType = liveLoginType();
    // The stream to open depends on the layout and the target slot, so the target must be settled
    // first.
    p->startPreview(device, GridLayout::openStreamFor(m_paneCount, m_layoutNumber, target, loginType));
    m_playStateDirty = true;
    return 0;
}

void MainviewVideoWidget::stopPreview(const QString &group)
{
    // Goes through all 64 slots, not just the visible ones. With a group given, a pane whose group
    // name can't be read is left playing.
    for (LivePane *p : m_panes) {
        QString name;
        if (!p->isPlaying() || (!group.isEmpty() && (p->getGroupName(&name) != 0 || name != group)))
            continue;
        p->stopPreview();
        p->paneWidget()->repaint();
    }
}

int MainviewVideoWidget::stopDevicePreview(DRV_DEV_INFO *device)
{
    if (!device)
        return -1;
    for (LivePane *p : m_panes) {
        const DRV_DEV_INFO *shown = p->device();
        // The kind must match too, so a record of another kind with the same devId and channel
        // doesn't stop this pane. Only the first match is stopped.
        if (p->isPlaying() && shown && shown->kind == device->kind && sameDevice(shown, device)) {
            p->stopPreview();
            p->paneWidget()->repaint();
            return 0;
        }
    }
    return -2;
}

void MainviewVideoWidget::updatePaneByDeviceId(const char *devId)
{
    if (!devId)
        return;
    for (LivePane *p : m_panes) {
        // The channel is ignored here, and only the first playing pane with this devId is updated.
        if (p->isPlaying() && p->device() && std::strncmp(p->device()->devId, devId, sizeof p->device()->devId) == 0) {
            p->paneWidget()->update();
            return;
        }
    }
}

void MainviewVideoWidget::repaintPanes()
{
    if (m_d3d)
        return;
    for (int i = 0; i < m_paneCount; ++i)
        m_panes[size_t(i)]->paneWidget()->repaint();
}

void MainviewVideoWidget::onWindowMoved()
{
    // In OpenGL mode these entries are all null, so the call does nothing; the same holds for both
    // zoom methods.
    for (VideoForm_D3D *p : m_d3dPanes) {
        if (p)
            p->onWindowMoved();
    }
}

void MainviewVideoWidget::enableElectronicZoom()
{
    for (VideoForm_D3D *p : m_d3dPanes) {
        if (p)
            p->setElectronicZoom(true);
    }
}

void MainviewVideoWidget::disableElectronicZoom()
{
    for (VideoForm_D3D *p : m_d3dPanes) {
        if (p)
            p->setElectronicZoom(false);
    }
}

// ---- Display mode and view state ----

void MainviewVideoWidget::setDisplayMode(bool paved)
{
    m_pavedDisplay = paved;
    // Gives 4 for paved and 3 otherwise. Hidden panes get the mode as well, so a later layout
    // change shows them with the right one.
    const int mode = 3 + (paved ? 1 : 0);
    for (int i = 0; i < kPaneSlots; ++i) {
        if (m_glPanes[size_t(i)])
            m_glPanes[size_t(i)]->m_aspectMode = mode;
        if (m_d3dPanes[size_t(i)])
            m_d3dPanes[size_t(i)]->m_aspectMode = mode;
    }
    saveViewState();
}

void MainviewVideoWidget::saveViewState()
{
    // The stored state is read first and written back only if one of the three values differs. If
    // the read fails, nothing is written.
    LiveViewState stored{};
    if (getSysConfig(CfgLiveView, &stored) != 0 || !m_page)
        return;
    const LiveViewState now{{m_page->isFullScreen() ? 1 : 0, m_patrolRunning ? 1 : 0, m_pavedDisplay ? 1 : 0}};
    if (now.values[0] != stored.values[0] || now.values[1] != stored.values[1] || now.values[2] != stored.values[2])
        setSysConfig(CfgLiveView, &now);
}

void MainviewVideoWidget::onTalkbackStatus(DRV_DEV_INFO *device, DeviceEventMsg *msg)
{
    // Stream events are offered first and end here once handled; of the rest, only types 6 to 9 go
    // on to the talk handling, and only with a record.
    if (onStreamEvent(device, msg))
        return;
    if (device && msg && msg->type >= 6 && msg->type <= 9)
        onTalkEvent(device, msg);
}

// ---- Flags and messages ----

void MainviewVideoWidget::setPaneDragging(bool dragging)
{
    if (m_page)
        m_page->setPaneDragPending(dragging);
}

void MainviewVideoWidget::showMessage(const QString &text)
{
    // The box is non-modal, so this returns at once, and a second message replaces the text of one
    // still open.
    m_messageBox->setText(text);
    m_messageBox->show();
}

// ---- Events ----

void MainviewVideoWidget::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    if (id == m_repaintTimerId) {
        if (m_d3d) {
            // A pane without pictures is painted only when what it says changes.
            for (LivePane *p : m_panes) {
                if (p->isPlaying())
                    p->refreshStatus();
            }
            return;
        }
        // One repaint of the GL surface draws every pane on it; it leaves
        // the window's other widgets alone, so they are not painted and
        // composed again at every tick.
        for (LivePane *p : m_panes) {
            if (p->isPlaying()) {
                m_glSurface->update();
                break;
            }
        }
    } else if (id == m_saveTimerId) {
        // Saved on this thread: the panes and records it reads belong to
        // it, so nothing else writes them meanwhile.
        if (m_playStateDirty && !m_patrolRunning) {
            // Cleared before saving, so a mark set during the save leads to another save at the
            // next tick instead of being wiped.
            m_playStateDirty = false;
            if (g_sdkCore && g_sdkCore->loginType() == 1)
                SaveRecentlyPlayStatus_Cloud();
            else
                SaveRecentlyPlayStatus();
        }
    }
}

void MainviewVideoWidget::customEvent(QEvent *event)
{
    // The cast below is valid only after this check, as other custom events may arrive here too.
    if (!PavolenEvent::isPavolenEvent(event))
        return;
    auto *e = static_cast<PavolenEvent *>(event);
    if (e->eventType() == PE_SelectPane)
        selectPane(int(e->intData()));
}

void MainviewVideoWidget::keyPressEvent(QKeyEvent *event)
{
    // Posted rather than called, so the page handles it from the event loop after this key event
    // has returned.
    if (event->key() == Qt::Key_Escape && m_page)
        QCoreApplication::postEvent(m_page, PavolenEvent::withInt(PE_FullScreen, 0));
}

// A new size (the page's layout, full screen) moves the panes; which panes
// show and their streams change only with the layout.
void MainviewVideoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The surface takes the new size before the panes are placed over it; the overlays come last
    // because they follow the panes' new positions.
    if (m_glSurface)
        m_glSurface->setGeometry(rect());
    placePanes();
    updatePaneOverlays();
}
