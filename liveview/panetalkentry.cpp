// The talk entry points the pane button bar calls. The talk itself (the
// device request, the capture) comes with the talkback work; until then a
// talk cannot be started here and the grid only ends what runs.

#include "livepane.h"
#include "mainviewvideowidget.h"

int LivePane::startTalk()
{
    return -1;
}

bool MainviewVideoWidget::isAnyPaneTalking() const
{
    for (const LivePane *p : m_panes) {
        if (p && p->isTalkActive())
            return true;
    }
    return false;
}

void MainviewVideoWidget::stopAllTalk()
{
    for (LivePane *p : m_panes) {
        if (p && p->isTalkActive() && p->device())
            p->stopTalk();
    }
}
