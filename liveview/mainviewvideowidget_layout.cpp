// The grid's layouts: placing, showing and hiding the panes and moving
// them to the stream their place asks for.

#include "gridlayout.h"
#include "livepane.h"
#include "liveviewaccess.h"
#include "mainview.h"
#include "mainviewvideowidget.h"

int MainviewVideoWidget::setSplitCount(int n)
{
    // A count that is no layout (stored data, a caller's mistake) would
    // walk past the pane slots: it is refused and the layout stays.
    if (!GridLayout::isLayout(n))
        return -1;
    // Layout 1 remembers how many panes may still carry video (the talk
    // notices search them); applying it again keeps that number.
    m_activeCount = n == 1 ? (m_singlePane ? m_activeCount : m_paneCount) : n;
    m_paneCount = GridLayout::paneCount(n);
    m_layoutNumber = n;
    m_singlePane = n == 1;

    const int loginType = liveLoginType();
    const bool layoutOnly = m_page && m_page->takeLayoutOnly();
    const QVector<QRect> rects = placePanes();

    if (n == 1) {
        for (int i = 0; i < kPaneSlots; ++i) {
            if (i != m_selectedPane)
                showPane(i, false);
        }
        showPane(m_selectedPane, true);
        if (!layoutOnly)
            pane(m_selectedPane)->selectStream(GridLayout::kMain);
        return 0;
    }

    for (int i = 0; i < kPaneSlots; ++i) {
        showPane(i, i < rects.size());
        // Entering or leaving full screen moves panes but switches no
        // stream.
        if (layoutOnly)
            continue;
        const int stream = GridLayout::streamFor(n, i, loginType);
        if (stream != GridLayout::kKeepStream)
            pane(i)->selectStream(stream);
    }
    return 0;
}

QVector<QRect> MainviewVideoWidget::placePanes()
{
    const QVector<QRect> rects = GridLayout::paneRects(m_layoutNumber, width(), height(), liveLoginType());
    if (m_singlePane) {
        if (!rects.isEmpty())
            paneWidget(m_selectedPane)->setGeometry(rects[0]);
        return rects;
    }
    for (int i = 0; i < rects.size(); ++i)
        paneWidget(i)->setGeometry(rects[i]);
    return rects;
}

void MainviewVideoWidget::showPane(int slot, bool show)
{
    QWidget *w = paneWidget(slot);
    if (!w)
        return;
    w->setVisible(show);
    if (show && !m_d3d)
        w->repaint();
}

void MainviewVideoWidget::relayout()
{
    setSplitCount(m_layoutNumber);
    updatePaneOverlays();
}

void MainviewVideoWidget::updatePaneOverlays()
{
    for (int i = 0; i < kPaneSlots; ++i) {
        if (LivePane *p = pane(i))
            p->layoutOverlays();
    }
}
