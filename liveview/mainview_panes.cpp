// What the live-view page does with the panes under the mouse: opening a
// device dropped from the device tree, and moving or swapping the content
// of two panes when one is dragged onto the other.

#include "devicetreenode.h"
#include "devinfo.h"
#include "gridlayout.h"
#include "livepane.h"
#include "liveviewaccess.h"
#include "mainview.h"
#include "mainviewvideowidget.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>

namespace {

constexpr int kSwapSettleMs = 100;

} // namespace

bool MainView::paneAt(const QPoint &pos, LivePane **pane, int *index) const
{
    MainviewVideoWidget *grid = m_videoWidget;
    if (grid->isSinglePane())
        return grid->getSelectedPane(pane, index) == 0 && *pane;
    for (int i = 0; i < grid->getPaneCount(); ++i) {
        const QWidget *w = grid->paneWidget(i);
        const QPoint topLeft = grid->pos() + w->pos();
        // Edges belong to the pane.
        if (pos.x() >= topLeft.x() && pos.x() <= topLeft.x() + w->width() && pos.y() >= topLeft.y()
            && pos.y() <= topLeft.y() + w->height()) {
            *pane = grid->pane(i);
            *index = i;
            return true;
        }
    }
    return false;
}

// ---- Drops from the device tree ----

void MainView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!qobject_cast<QTreeView *>(event->source()))
        return;
    event->setDropAction(Qt::MoveAction);
    event->acceptProposedAction();
}

void MainView::dropEvent(QDropEvent *event)
{
    dropFromTree(qobject_cast<QTreeView *>(event->source()), event->pos());
}

void MainView::dropFromTree(QTreeView *source, const QPoint &pos)
{
    if (!source)
        return;
    const auto *node = reinterpret_cast<const DeviceTreeNode *>(
        quintptr(source->currentIndex().data(kDeviceTreeNodeRole).toULongLong()));
    if (!node || node->kind != DeviceTreeNode::Device || !node->device)
        return;
    DRV_DEV_INFO *record = node->device;
    // An NVR itself is not shown (its channels are), and a device already
    // shown is not opened twice.
    if ((isNvrDevice(record) && record->channel == 0) || record->streams[0].previewing
        || record->streams[1].previewing)
        return;
    // A shared platform device needs the preview right, as from the tree.
    if (!mayPreview(record))
        return;
    LivePane *pane = nullptr;
    int index = -1;
    if (!paneAt(pos, &pane, &index) || record->online != 1)
        return;
    if (pane->isPlaying())
        pane->stopPreview();
    int stream = GridLayout::kSub;
    if (liveLoginType() == 0 && m_videoWidget->getPaneCount() <= 4) {
        stream = GridLayout::kMain;
        pane->setStreamNo(stream);
    }
    pane->startPreview(record, stream);
    m_videoWidget->selectPaneByDevice(record);
    m_videoWidget->markPlayStateDirty();
}

// ---- Mouse on the page and pane swaps ----

void MainView::mousePressEvent(QMouseEvent *event)
{
    LivePane *pane = nullptr;
    int index = -1;
    // Only the first pane takes a press that reaches the page itself.
    if (!m_videoWidget->isSinglePane() && paneAt(event->pos(), &pane, &index) && index == 0) {
        QMouseEvent forwarded(event->type(), pane->paneWidget()->mapFrom(this, event->pos()), event->windowPos(),
                              event->screenPos(), event->button(), event->buttons(), event->modifiers());
        QCoreApplication::sendEvent(pane->paneWidget(), &forwarded);
    }
}

void MainView::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void MainView::mouseMoveEvent(QMouseEvent *)
{
}

void MainView::mouseReleaseEvent(QMouseEvent *event)
{
    paneReleased(event->pos());
}

void MainView::paneReleased(const QPoint &pos)
{
    if (!paneDragPending)
        return;
    paneDragPending = false;
    // The press posted the selection of the pressed pane; a quick click's
    // release can come before the grid had it, and the old selection would
    // then be swapped into the clicked pane.
    QCoreApplication::sendPostedEvents(m_videoWidget);
    LivePane *t = nullptr;
    int ti = -1;
    LivePane *s = nullptr;
    int si = -1;
    if (!paneAt(pos, &t, &ti) || m_videoWidget->getSelectedPane(&s, &si) != 0 || !s || ti == si)
        return;
    if (t->isPlaying()) {
        if (s->device() && t->device())
            swapPlayingPanes(s, t);
    } else if (s->device()) {
        movePaneContent(s, t);
    }
    if (m_videoWidget->usesDirect3D()) {
        s->paneWidget()->repaint();
        t->paneWidget()->repaint();
    }
    m_videoWidget->markPlayStateDirty();
}

// Both panes show a device: each takes the other's stream, device, sound
// and talk state; the wait spinner moves with the content.
void MainView::swapPlayingPanes(LivePane *s, LivePane *t)
{
    const bool tWaiting = !t->renderWaitingHidden();
    const bool sWaiting = !s->renderWaitingHidden();
    DRV_DEV_INFO *td = t->device();
    DRV_DEV_INFO *sd = s->device();
    const int tStream = t->stream();
    const int sStream = s->stream();
    bool tSound = false, sSound = false;
    t->getSoundState(&tSound);
    s->getSoundState(&sSound);
    const int tTalk = t->getTalkState();
    const int sTalk = s->getTalkState();

    // A refusal picture goes with the content it belongs to.
    const bool tIdle = !t->isIdleImageHidden();
    const bool sIdle = !s->isIdleImageHidden();
    if (!tIdle && sIdle) {
        s->renderStop(false);
        t->setIdleImage(QStringLiteral("No_Authority.png"));
        t->renderStop(true);
    } else if (tIdle && !sIdle) {
        t->renderStop(false);
        s->setIdleImage(QStringLiteral("No_Authority.png"));
        s->renderStop(true);
    }
    // Two panes of one stream both stay its viewers.
    if (td != sd || tStream != sStream) {
        t->handOverStream(s);
        s->handOverStream(t);
    }
    t->setStreamNo(sStream);
    t->setDevice(sd);
    t->restoreSoundState(sSound);
    s->setStreamNo(tStream);
    s->setDevice(td);
    s->restoreSoundState(tSound);
    m_videoWidget->selectPane(t->paneIndex());
    if (tSound)
        s->startSound();
    else
        s->stopSound();
    s->setTalkStateValue(tTalk);
    if (sSound)
        t->startSound();
    else
        t->stopSound();
    t->setTalkStateValue(sTalk);

    t->renderStop(true);
    s->renderStop(true);
    QTimer::singleShot(kSwapSettleMs, this, [s, t, sWaiting, tWaiting] {
        t->renderStop(false);
        s->renderStop(false);
        if (tWaiting)
            s->renderShowWaiting();
        if (sWaiting)
            t->renderShowWaiting();
    });
}

// The pressed pane's content moves to an empty pane; the pressed pane
// becomes idle.
void MainView::movePaneContent(LivePane *s, LivePane *t)
{
    DRV_DEV_INFO *sd = s->device();
    const int sStream = s->stream();
    bool sSound = false;
    s->getSoundState(&sSound);
    const int sTalk = s->getTalkState();
    const int tTalk = t->getTalkState();

    s->handOverStream(t);
    s->setDevice(nullptr);
    s->restoreSoundState(false);
    s->setPlaying(false);
    s->setIdleImage(QStringLiteral("video_logo.png"));
    s->renderStop(true);
    t->setStreamNo(sStream);
    t->setDevice(sd);
    t->restoreSoundState(sSound);
    t->setPlaying(true);
    s->setTalkStateValue(tTalk);
    if (sSound)
        t->startSound();
    else
        t->stopSound();
    t->setTalkStateValue(sTalk);
    m_videoWidget->selectPane(t->paneIndex());
}
