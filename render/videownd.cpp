/*
 * Builds the playback grid and hides from its callers which renderer the cells use. Each map entry
 * is a pair with the OpenGL cell first and the Direct3D cell second, and only the half for the
 * render mode at construction is filled. Later lookups read renderMode again, so the mode has to
 * stay the same for the grid's lifetime; after a change they would find the empty half and return
 * null. Signals are wired once in the constructor, while setChecked, stopAll and updateAll reach
 * the cells through the lookups.
 */
#include "videownd.h"

#include "rendermode.h"
#include "videowidget.h"
#include "videowidget_d3d.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMetaMethod>

// Shared by all grids, unlike m_cellCount, which belongs to one grid and bounds its own loops.
int VideoWnd::s_cellCount = 4;

namespace {

// Connects `signal` of `sender` to the receiver's slot of that signature
// when the receiver has one.
void connectByName(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    if (!receiver)
        return;
    // SLOT() puts a code digit before the signature. The meta-object lookup needs the text without
    // it, whereas connect() below needs it kept.
    const QByteArray signature = QMetaObject::normalizedSignature(slot + 1);
    if (receiver->metaObject()->indexOfSlot(signature.constData()) < 0)
        return;
    QObject::connect(sender, signal, receiver, slot);
}

} // namespace

VideoWnd::VideoWnd(QWidget *owner, int registryKind, int) : QWidget(owner), m_owner(owner), m_registryKind(registryKind)
{
    s_cellCount = 4;
    m_cellCount = 4;
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(75, 75, 75, 255));
    setPalette(palette);
    setFocusPolicy(Qt::StrongFocus);

    const bool d3d = renderMode == RenderModeD3D9;
    for (int i = 0; i < m_cellCount; ++i) {
        QWidget *cell = nullptr;
        if (d3d) {
            auto *c = new VideoWidget_D3D(this);
            c->m_paneIndex = i;
            // The cell picks its device registry by this value, so it must match the window that
            // owns the grid.
            c->m_registryKind = registryKind;
            connect(c, &D3DRender2::savePausePictue, c, &D3DRender2::onSavePausePicture);
            m_cells[i] = {nullptr, c};
            cell = c;
        } else {
            auto *c = new VideoWidget(this);
            c->m_paneIndex = i;
            m_cells[i] = {c, nullptr};
            cell = c;
        }
        // Cells fill the grid row by row: index 1 goes to row 0, column 1 and index 2 to row 1,
        // column 0.
        m_layout->addWidget(cell, i / 2, i % 2);
        connectCell(cell, d3d);
    }
    connectByName(this, SIGNAL(escPressed()), m_owner, SLOT(onRenderMouseDoubleClick()));
}

VideoWnd::~VideoWnd() = default;

void VideoWnd::connectCell(QWidget *cell, bool d3d)
{
    connectByName(cell, SIGNAL(checked()), m_owner, SLOT(onRenderChecked()));
    connectByName(cell, SIGNAL(captured(char *, int, int, int *, int, char *, int)), m_owner,
                  SLOT(onCaptured(char *, int, int, int *, int, char *, int)));
    connectByName(cell, SIGNAL(customContextMenuRequested(QPoint)), m_owner,
                  SLOT(onRenderCustomContextMenuRequested(QPoint)));
    if (!d3d)
        connectByName(cell, SIGNAL(renderTimeout(int)), m_owner, SLOT(onRenderTimeout(int)));
    connectByName(cell, SIGNAL(mouseDoubleClick()), m_owner, SLOT(onRenderMouseDoubleClick()));
}

QWidget *VideoWnd::renderAt(int index) const
{
    // find() leaves the map unchanged for an unknown index, where operator[] would insert an empty
    // pair.
    const auto it = m_cells.find(index);
    if (it == m_cells.end())
        return nullptr;
    if (renderMode == RenderModeD3D9)
        return it->second.second;
    return it->second.first;
}

VideoWidget *VideoWnd::glCell(int index) const
{
    return renderMode == RenderModeD3D9 ? nullptr : qobject_cast<VideoWidget *>(renderAt(index));
}

VideoWidget_D3D *VideoWnd::d3dCell(int index) const
{
    return renderMode == RenderModeD3D9 ? qobject_cast<VideoWidget_D3D *>(renderAt(index)) : nullptr;
}

ReplayRender *VideoWnd::replayRenderAt(int index) const
{
    // Both cell types convert to ReplayRender here; with neither present the null from d3dCell()
    // is returned.
    if (VideoWidget *gl = glCell(index))
        return gl;
    return d3dCell(index);
}

void VideoWnd::setChecked(unsigned index, bool checked)
{
    // The index is unsigned, so a caller's -1 arrives as a huge value and is turned away by this
    // one test.
    if (index >= unsigned(m_cellCount))
        return;
    if (VideoWidget *gl = glCell(int(index)))
        gl->setChecked(checked);
    else if (VideoWidget_D3D *d3d = d3dCell(int(index)))
        d3d->setChecked(checked);
}

void VideoWnd::stopAll()
{
    for (int i = 0; i < m_cellCount; ++i) {
        if (VideoWidget *gl = glCell(i)) {
            gl->setChecked(false);
            if (gl->isPlaying()) {
                // The stop state is set before repaint(), which paints at once, so the stopped
                // cell is redrawn before the loop moves on.
                gl->setStop(true);
                gl->repaint();
            }
        } else if (VideoWidget_D3D *d3d = d3dCell(i)) {
            d3d->setChecked(false);
            if (d3d->isPlaying()) {
                d3d->setStop(true);
                d3d->repaint();
            }
        }
    }
}

void VideoWnd::updateAll()
{
    for (int i = 0; i < m_cellCount; ++i) {
        if (QWidget *cell = renderAt(i))
            cell->update();
    }
}

void VideoWnd::setMaximizedIndex(int index)
{
    m_maximizedIndex = index;
    // Cells were added to the layout in index order, so item i is cell i. The layout gives hidden
    // cells no room, which lets the one left visible fill the grid. An index outside the grid,
    // such as 7, hides all four.
    for (int i = 0; i < m_cellCount && i < m_layout->count(); ++i) {
        if (QWidget *w = m_layout->itemAt(i)->widget())
            w->setVisible(i == index || index == -1);
    }
}

void VideoWnd::paintEvent(QPaintEvent *event)
{
    // The owner repaints the grid every 40 ms: that paces the OpenGL cells.
    if (renderMode != RenderModeD3D9)
        updateAll();
    QWidget::paintEvent(event);
}

void VideoWnd::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit escPressed();
    else
        event->ignore();
}
