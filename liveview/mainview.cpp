#include "mainview.h"

#include "pavolenevent.h"

#include <QLabel>

MainView::MainView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainView"));
    m_notice = new QLabel(tr("The live view is not available yet"), this);
    m_notice->setAlignment(Qt::AlignCenter);
    relayout();
}

MainView::~MainView() = default;

void MainView::relayout()
{
    m_notice->setGeometry(rect());
}

void MainView::onWindowMoved()
{
}

void MainView::setFullScreen(bool on)
{
    if (!on && !m_fullScreen)
        return;
    m_fullScreen = on;
}

void MainView::stopAllPreview()
{
}

void MainView::saveAndStopAllPreview()
{
    stopAllPreview();
}

void MainView::funcEventCallBack(PlayerEventMsg *)
{
}

void MainView::updateDeviceItem(DRV_DEV_INFO *)
{
}

void MainView::repaintPanes()
{
}

void MainView::customEvent(QEvent *event)
{
    if (!PavolenEvent::isPavolenEvent(event))
        return;
    auto *e = static_cast<PavolenEvent *>(event);
    switch (e->eventType()) {
    case PE_GridLayout:
        m_paneCount = int(e->intData());
        break;
    case PE_FullScreen:
        setFullScreen(e->intData() == 1);
        break;
    case PE_PresetChosen:
        break;
    default:
        break;
    }
}
